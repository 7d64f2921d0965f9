#pragma once
// The analysis column: the scheme every column analysis of the Analyze toolbar follows. A
// column's Click runs ColumnBegin (the switch-off, the swatch, the list, the next column and its
// open-topped frame), then its bars through ClipBar, then ColumnEnd (the labels and the
// tephigram notice).

#include <string>

namespace velt {

// Whether the Click goes on to its bars: false when it switched itself off, when it only
// repainted its swatch (already on outside the redraw cycle) or in the "BossExit" pass (frame
// only). Sets the title word and the label font first (a null title keeps both). A lower colour of 0 or more fills the
// lower part of the swatch (from the button's top + 160) in that colour.
bool ColumnBegin(const std::string& button, int code, const char* title, long color, long lower = -1);

enum class ColumnBar { Draw, Skip, End };
// A bar between the y values top and base, clipped to the plot: Skip when its top is at or
// below the plot's bottom, End when its base is above the top (the pass stops), otherwise the
// clipped y values in Tool.BarTopY and Tool.BarBaseY.
ColumnBar ClipBar(float top, float base);

// "NO" and the label above the column (the label alone when something was found), unless a
// point is being dragged outside the forecast mode; then the tephigram notice.
void ColumnEnd(const char* label, double labelX, long color);

}  // namespace velt
