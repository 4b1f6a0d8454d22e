#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace morvo {

enum class ImageFormat { Unknown, Png, Jpeg };

/// What the first bytes of a picture say it is.
ImageFormat detectImageFormat(std::span<const std::uint8_t> bytes);

/// The bytes of a picture downloaded into memory (a player's photo, a banner), kept until a layer makes a texture of
/// them under `getFileName`.
class MemoryImageFile : public Object {
public:
    /// Null for no bytes. An unknown format is read from the bytes.
    static Ref<MemoryImageFile> fileWithData(std::span<const std::uint8_t> bytes,
                                             ImageFormat format = ImageFormat::Unknown);
    /// Null when the file cannot be read or is empty.
    static Ref<MemoryImageFile> fileWithFile(std::string_view path, ImageFormat format = ImageFormat::Unknown);

    bool initWithData(std::span<const std::uint8_t> bytes, ImageFormat format);
    bool initWithFile(std::string_view path, ImageFormat format);

    std::span<const std::uint8_t> getData() const { return data_; }
    std::size_t getFileLength() const { return data_.size(); }
    ImageFormat getFileType() const { return fileType_; }
    void setFileType(ImageFormat format) { fileType_ = format; }

    /// A random decimal name, unique enough to key a texture.
    const std::string& getFileName() const { return fileName_; }

private:
    std::string fileName_;
    std::vector<std::uint8_t> data_;
    ImageFormat fileType_ = ImageFormat::Unknown;
};

}  // namespace morvo
