#include "core/toolbox/MemoryImageFile.h"

namespace morvo {
namespace {

/// Names are drawn below this.
constexpr int kNameRange = 1'000'000'000;

}  // namespace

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
    fileName_ = std::to_string(randomInt(0, kNameRange - 1));
    return true;
}

bool MemoryImageFile::initWithFile(std::string_view path, ImageFormat format) {
    const std::optional<Bytes> bytes = files().readBytes(path);
    return bytes && initWithData(*bytes, format);
}

}  // namespace morvo
