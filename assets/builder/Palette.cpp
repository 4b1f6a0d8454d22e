/*
 * Translates the colour names used in recipes into colours, by a plain search through one fixed
 * table. parseColor asks here before it tries to read a hex code.
 */
#include "assets/builder/Palette.h"

#include <array>
#include <utility>

namespace package {
namespace {

// Recipes name these; the extra hues are for chips, chairs and the table variants of the rooms.
constexpr std::array<std::pair<std::string_view, Color>, 23> kNamed{{
    {"navyDeep", palette::kNavyDeep}, {"navy", palette::kNavy},   {"navyLight", palette::kNavyLight},
    {"feltDeep", palette::kFeltDeep}, {"felt", palette::kFelt},   {"feltLight", palette::kFeltLight},
    {"goldDeep", palette::kGoldDeep}, {"gold", palette::kGold},   {"goldLight", palette::kGoldLight},
    {"ivory", palette::kIvory},       {"paper", palette::kPaper}, {"ruby", palette::kRuby},
    {"ink", palette::kInk},           {"white", rgb(0xf3efe6)},   {"red", rgb(0xd23a36)},
    {"blue", rgb(0x2f6ed6)},          {"green", rgb(0x2c9c52)},   {"black", rgb(0x2b2b33)},
    {"purple", rgb(0x8840c8)},        {"orange", rgb(0xe07a22)},  {"teal", rgb(0x17807a)},
    {"wine", rgb(0x8e1f2e)},          {"royal", rgb(0x1f3f8c)},
}};

}  // namespace

// Names must match exactly, including case. The pointer leads into the static table and stays
// valid; an unknown name gives null.
const Color* findPaletteColor(std::string_view name) {
    // Bound by reference, so the address returned is the table's entry and not that of a loop
    // copy.
    for (const auto& [key, color] : kNamed) {
        if (key == name) return &color;
    }
    return nullptr;
}

}  // namespace package
