/*
 * Recognises PNG and JPEG by their first bytes and wraps image data from memory or from a file.
 * The file route reads everything and then joins `initWithData`, so both refuse empty data, and
 * the factories turn a failed init into null. The format is stored as the caller gives it, without
 * a look at the bytes.
 */
#include "core/toolbox/MemoryImageFile.h"

#include <algorithm>
#include <array>

namespace morvo {
namespace {

/// Names are drawn below this.
constexpr int kNameRange = 1'000'000'000;

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 2> kJpegStart{0xFF, 0xD8};

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> start) {
    // The size test must come first, since `first` requires that many bytes; data of three bytes
    // can match the JPEG start but never the PNG signature.
    return bytes.size() >= start.size() && std::ranges::equal(bytes.first(start.size()), start);
}

}  // namespace

ImageFormat detectImageFormat(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, kPngSignature)) return ImageFormat::Png;
    if (startsWith(bytes, kJpegStart)) return ImageFormat::Jpeg;
    return ImageFormat::Unknown;
}

Ref<MemoryImageFile> MemoryImageFile::fileWithData(std::span<const std::uint8_t> bytes, ImageFormat format) {
    Ref<MemoryImageFile> file = make<MemoryImageFile>();
    return file->initWithData(bytes, format) ? file : nullptr;
}

Ref<MemoryImageFile> MemoryImageFile::fileWithFile(std::string_view path, ImageFormat format) {
    Ref<MemoryImageFile> file = make<MemoryImageFile>();
    return file->initWithFile(path, format) ? file : nullptr;
}

bool MemoryImageFile::initWithData(std::span<const std::uint8_t> bytes, ImageFormat format) {
    if (bytes.empty()) return false;
    fileType_ = format;
    data_.assign(bytes.begin(), bytes.end());
    // The name is drawn at random and does not come from the path.
    fileName_ = std::to_string(randomInt(0, kNameRange - 1));
    return true;
}

bool MemoryImageFile::initWithFile(std::string_view path, ImageFormat format) {
    const std::optional<Bytes> bytes = files().readBytes(path);
    return bytes && initWithData(*bytes, format);
}

}  // namespace morvo
