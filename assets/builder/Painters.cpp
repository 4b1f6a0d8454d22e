/*
 * Finds a painter by searching the kit's five tables in turn; the first entry with the exact name
 * wins.
 */
#include "assets/builder/Painters.h"

namespace package {

const Painter* findPainter(std::string_view name) {
    for (const auto group : {basicPainters(), cardPainters(), scenePainters(), casinoPainters(), slotPainters()}) {
        for (const Painter& painter : group) {
            if (painter.name == name) return &painter;
        }
    }
    return nullptr;
}

}  // namespace package
