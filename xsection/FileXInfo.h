#pragma once
// FileXInfo " Properties for . . .": the read-only summary of the open section dataset that the
// section window's Properties command shows, as its window sees it: the value labels and the
// grid Grid1 (row 0 the headings, one row per sounding, seven columns). The window shows the
// model and hands it the width of the file column when the user changes it.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

inline constexpr int kFileXInfoColumns = 7;

struct FileXInfoState {
    // Prepared by the caller: per sounding 1..NumVelts the pressure-level count, the levels
    // with a dew point, the pressure of the top level, the wind-level count and the height of
    // the top wind level (m above sea level), columns 1..5.
    vb::Array2<float> PropertiesX;

    std::string Caption = " Properties for . . .";
    std::string NameValue, DirectoryValue, CreatedValue, SizeValue, TypeValue, ContentsValue, DescriptionValue;
    // Grid1: its rows (row 0 the headings), row 0's height and the column widths (twips).
    std::vector<std::array<std::string, kFileXInfoColumns>> Cells;
    int Row0Height = 500;
    std::array<int, kFileXInfoColumns> ColWidth{2000, 5000, 600, 600, 500, 600, 900};
    int Row = 0, Col = 0;  // the grid's current cell
};
inline FileXInfoState FileXInfo;

// The properties table of the open section (soundings 1..iSetX).
void FillPropertiesTable();

// The window's loading: the labels and the grid.
void FileXInfo_Load();
// Grid1 filled from the table (the file column by its width).
void FillFileXInfoGrid();
// Column 0 of Grid1 now has this width (twips): the file names are cut to it again.
// The width of the file column (twips) at which it shows every file name of the table whole.
int FileXInfo_WholeNamesWidth();
void FileXInfo_FileColumnWidth(int twips);
// F2, Esc and the space bar close the window.
bool FileXInfo_ClosingKey(int keyCode);

}  // namespace velt
