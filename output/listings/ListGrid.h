#pragma once
// The grids of the listings (summary, interval, CAPE) as plain tables: cells of text, column
// widths in twips, alignments and row heights, filled by the listings and shown by the window.
// Rows 0 and 1 are the headers, row 2 a thin separator, data from row 3; column 0 holds the
// level numbers. The selection is a block of rows and columns, as a grid control keeps it.

#include <algorithm>
#include <string>
#include <vector>

namespace velt {

enum class CellAlign { Left, Center, Right };

struct ListGrid {
    long Rows = 0, Cols = 0;
    std::vector<std::vector<std::string>> Cells;  // [row][col]
    std::vector<int> ColWidth;                     // twips
    std::vector<CellAlign> ColAlign;               // data cells of the column
    std::vector<CellAlign> FixedAlign;             // header cells of the column
    std::vector<int> RowHeight;                    // twips; 0 the default height
    // The selection, as the grid keeps it (the resting position is row 1, column 1).
    long Row = 1, Col = 1, RowSel = 1, ColSel = 1;

    // Sets the size: new cells are empty, kept cells keep their text.
    void Resize(long rows, long cols);
    std::string& Text(long row, long col) { return Cells.at(row).at(col); }
    const std::string& Text(long row, long col) const { return Cells.at(row).at(col); }
    void Clear();  // every cell empty
    // The selection's corners in order.
    long Top() const { return std::min(Row, RowSel); }
    long Bottom() const { return std::max(Row, RowSel); }
    long Left() const { return std::min(Col, ColSel); }
    long Right() const { return std::max(Col, ColSel); }
    void Select(long row, long col, long rowSel, long colSel) {
        Row = row;
        Col = col;
        RowSel = rowSel;
        ColSel = colSel;
    }
};

// Popup menu states: nothing selected, a part, everything.
namespace popup {
inline constexpr int Nothing = 0, Part = 1, All = 2;
}

// The popup state of a grid's selection: nothing at the resting cell (row 1, column 1) alone,
// everything when the selection has as many cells as the data area, else a part.
int GridPopupState(const ListGrid& g);
// The popup state of a text selection against the whole text.
int TextPopupState(long selectedLength, long wholeLength);

// The selected cells as text: the cells of a row separated by tabs, each row ended by a line
// feed alone.
std::string GridCopyText(const ListGrid& g);
// Selects the data area (rows 3 to the last, columns 1 to the last).
void GridSelectAll(ListGrid& g);

// Every cell of the grid, row by row: cells separated by tabs, rows ended by CR LF. The form in
// which a grid listing is filed.
std::string GridFilingText(const ListGrid& g);

}  // namespace velt
