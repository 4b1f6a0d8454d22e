/*
 * Keeps a private copy of an encoded picture together with its format and a random name. Both
 * factories end in initWithData, the file one after reading the whole file, and turn a failed init
 * into null. Nothing is decoded here: the format comes from the caller or from the leading bytes.
 */
#include "core/widgets/MemoryImageFile.h"

#include <algorithm>
#include <array>

namespace morvo {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::array<std::uint8_t, 3> kJpegSignature{0xff, 0xd8, 0xff};
/// Names run from 0 to this, less one.
constexpr int kNameRange = 1'000'000'000;

template <std::size_t N>
bool startsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& signature) {
    // The length is checked first, so input shorter than the signature is refused without reading
    // past its end.
    return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

}  // namespace

ImageFormat detectImageFormat(std::span<const std::uint8_t> bytes) {
    if (startsWith(bytes, kPngSignature)) return ImageFormat::Png;
    if (startsWith(bytes, kJpegSignature)) return ImageFormat::Jpeg;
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
    // A format named by the caller wins and is not compared with the bytes. Bytes that match
    // neither signature are still accepted, as Unknown.
    fileType_ = format == ImageFormat::Unknown ? detectImageFormat(bytes) : format;
    // Copied, so the caller's buffer may go away afterwards; initWithFile relies on this, as its
    // bytes are local.
    data_.assign(bytes.begin(), bytes.end());
    fileName_ = std::to_string(randomInt(0, kNameRange - 1));
    return true;
}

bool MemoryImageFile::initWithFile(std::string_view path, ImageFormat format) {
    const std::optional<Bytes> bytes = files().readBytes(path);
    return bytes && initWithData(*bytes, format);
}

}  // namespace morvo
