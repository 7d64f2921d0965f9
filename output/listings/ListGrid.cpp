/*
 * Implements the listing table's sizing and clearing, classifies selections for the popup menu,
 * and turns the selected block or the whole table into tab-separated text.
 */
#include "output/listings/ListGrid.h"

namespace velt {

// Kept columns retain their width and alignment. The selection is not adjusted, so after shrinking
// it must be set again before GridCopyText, whose cell access is bounds-checked.
void ListGrid::Resize(long rows, long cols) {
    Rows = rows;
    Cols = cols;
    Cells.resize(static_cast<std::size_t>(rows));
    for (auto& r : Cells) r.resize(static_cast<std::size_t>(cols));
    ColWidth.resize(static_cast<std::size_t>(cols), 0);
    ColAlign.resize(static_cast<std::size_t>(cols), CellAlign::Right);
    FixedAlign.resize(static_cast<std::size_t>(cols), CellAlign::Right);
    RowHeight.resize(static_cast<std::size_t>(rows), 0);
}

void ListGrid::Clear() {
    for (auto& r : Cells)
        for (auto& c : r) c.clear();
}

int GridPopupState(const ListGrid& g) {
    const long n = (g.Bottom() - g.Top() + 1) * (g.Right() - g.Left() + 1);
    // Tested before the full count, because with 4 rows and 2 columns the data area is also one
    // cell.
    if (n == 1 && g.Top() == 1 && g.Left() == 1) return popup::Nothing;
    if (n == (g.Cols - 1) * (g.Rows - 3)) return popup::All;
    return popup::Part;
}

int TextPopupState(long selectedLength, long wholeLength) {
    // Comes first so that an empty text gives Nothing, not All.
    if (selectedLength == 0) return popup::Nothing;
    if (selectedLength == wholeLength) return popup::All;
    return popup::Part;
}

std::string GridCopyText(const ListGrid& g) {
    std::string out;
    for (long r = g.Top(); r <= g.Bottom(); ++r) {
        for (long c = g.Left(); c <= g.Right(); ++c) {
            if (c > g.Left()) out += '\t';
            out += g.Text(r, c);
        }
        out += '\n';
    }
    return out;
}

// Expects at least one data row; the block then has the cell count GridPopupState reports as All.
void GridSelectAll(ListGrid& g) { g.Select(3, 1, g.Rows - 1, g.Cols - 1); }

std::string GridFilingText(const ListGrid& g) {
    std::string out;
    for (long r = 0; r < g.Rows; ++r) {
        for (long c = 0; c < g.Cols; ++c) {
            if (c > 0) out += '\t';
            out += g.Text(r, c);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace velt
