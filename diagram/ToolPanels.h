#pragma once
// The column right of the diagram where the graphic analyses stack their profile panels.

namespace velt {

// Sets the panels' step (ColumnWidth 310) and x bounds (ToolLeft, ToolRight) from the columns
// of the last layout: 15 units inside the stability bars and the analyses strip, or up to the
// diagram's right edge plus the wide box shift when the analyses box is shown in both widths
// outside the layer analyzer. A bound beyond the 16-bit range raises error 6.
void ToolSettings();

}  // namespace velt
