/*
 * Works out the column widths and left edges that the headers and rows share, each edge summing
 * the widths before it.
 */
#include "lobby/pages/RoomSort.h"

namespace morvo {

void RoomColumns::measure(float extraWidth) {
    for (std::size_t column = 0; column < widths.size(); ++column)
        widths[column] = kBaseWidths[column] + extraWidth / 4;
}

float RoomColumns::start(int column) const {
    float start = 0;
    for (int before = 0; before < column; ++before) start += width(before);
    return start;
}

}  // namespace morvo
