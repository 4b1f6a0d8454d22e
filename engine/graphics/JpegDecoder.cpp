#include "engine/graphics/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace engine {
namespace {

/// Larger sides are left to the general decoder; no device takes them anyway.
constexpr JDIMENSION kMostSide = 16384;

/// The library reports a fault by calling `error_exit`, which must not return: it jumps back to the decoder.
struct ErrorJump {
    jpeg_error_mgr manager{};
    std::jmp_buf back{};
};

[[noreturn]] void jumpBack(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<ErrorJump*>(decoder->err)->back, 1);
}

void stayQuiet(j_common_ptr, int) {}

}  // namespace

std::optional<Bitmap> decodeJpeg(std::span<const std::uint8_t> bytes) {
    jpeg_decompress_struct decoder{};
    ErrorJump error;
    decoder.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = &jumpBack;
    // Warnings about a damaged stream go to the general decoder's log, if it refuses the picture too.
    error.manager.emit_message = &stayQuiet;
    // Made before the jump point, so that a fault leaves nothing to free but the decoder.
    Bitmap bitmap;
    if (setjmp(error.back) != 0) {
        jpeg_destroy_decompress(&decoder);
        return std::nullopt;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&decoder, TRUE);
    const bool colour = decoder.jpeg_color_space == JCS_YCbCr || decoder.jpeg_color_space == JCS_RGB ||
                        decoder.jpeg_color_space == JCS_GRAYSCALE;
    if (!colour || decoder.image_width == 0 || decoder.image_height == 0 || decoder.image_width > kMostSide ||
        decoder.image_height > kMostSide) {
        jpeg_destroy_decompress(&decoder);
        return std::nullopt;
    }
    decoder.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&decoder);
    bitmap.width = static_cast<int>(decoder.output_width);
    bitmap.height = static_cast<int>(decoder.output_height);
    const std::size_t rowBytes = static_cast<std::size_t>(decoder.output_width) * 4;
    bitmap.pixels.resize(rowBytes * decoder.output_height);
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = bitmap.pixels.data() + decoder.output_scanline * rowBytes;
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return bitmap;
}

}  // namespace engine
