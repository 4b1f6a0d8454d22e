#pragma once

#include <span>
#include <string_view>

#include "assets/builder/Canvas.h"
#include "assets/builder/Recipe.h"

namespace package {

/// Paints one picture on a canvas of the recipe's size; false, with a log line, when the options are unusable.
using PaintFunction = bool (*)(Canvas& canvas, const Options& options);

struct Painter {
    std::string_view name;
    PaintFunction paint;
    /// The size when the recipe gives none; zero when it must give one.
    PointSize defaultSize;
};

/// The kit, by recipe name: panel, button, chip, card, badge, ribbon, word, emoji, the scenery painters and the
/// casino's own.
const Painter* findPainter(std::string_view name);

// Each subject file of the kit lists its painters here.
std::span<const Painter> basicPainters();
std::span<const Painter> cardPainters();
std::span<const Painter> scenePainters();
std::span<const Painter> casinoPainters();
std::span<const Painter> slotPainters();

}  // namespace package
