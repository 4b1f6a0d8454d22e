/*
 * Judges a name by its bytes alone, without looking at the disk.
 */
#include "core/toolbox/SafeName.h"

#include <algorithm>

namespace morvo {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool isControl(char character) {
    // Where char is signed, a UTF-8 byte such as 0xE4 is negative; without the cast it would
    // compare below 0x20 and be refused.
    const auto byte = static_cast<unsigned char>(character);
    return byte < kFirstPrintable || byte == kDelete;
}

}  // namespace

bool isSafePathName(std::string_view name) {
    return !name.empty() && name != "." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos && std::ranges::none_of(name, isControl);
}

}  // namespace morvo
