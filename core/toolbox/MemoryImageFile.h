#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace morvo {

/// The kind of picture that bytes hold, as far as their reader has told.
enum class ImageFormat { Unknown, Png, Jpeg };

/// What the first bytes of a downloaded picture say it is.
ImageFormat detectImageFormat(std::span<const std::uint8_t> bytes);

/// The bytes of a picture downloaded into memory, such as a player's photo or a banner, kept until a layer turns them
/// into a texture under the file's name.
class MemoryImageFile : public Object {
public:
    /// Null when there are no bytes.
    static Ref<MemoryImageFile> fileWithData(std::span<const std::uint8_t> bytes,
                                             ImageFormat format = ImageFormat::Unknown);

    /// Null, silently, when the file is missing or empty.
    static Ref<MemoryImageFile> fileWithFile(std::string_view path, ImageFormat format = ImageFormat::Unknown);

    /// False, leaving the object as it was, when there are no bytes.
    bool initWithData(std::span<const std::uint8_t> bytes, ImageFormat format);
    bool initWithFile(std::string_view path, ImageFormat format);

    std::span<const std::uint8_t> getData() const { return data_; }
    std::size_t getFileLength() const { return data_.size(); }
    ImageFormat getFileType() const { return fileType_; }
    void setFileType(ImageFormat format) { fileType_ = format; }

    /// A random decimal name, drawn when the bytes are set; nothing looks pictures up by it but the texture cache.
    const std::string& getFileName() const { return fileName_; }

private:
    std::string fileName_;
    Bytes data_;
    ImageFormat fileType_ = ImageFormat::Unknown;
};

}  // namespace morvo
