#pragma once
// The rows of the full analysis box (diagram/AnalysisBox.h): the state one drawing of the box
// carries from item to item, the rules every row shares (unit words, severe-table colours) and
// the row routines by item key. Used by ThermoDatam and by the tests of single rows.

#include <string>
#include <string_view>

namespace velt {

// Windows-1252 signs of the box texts.
inline constexpr char kDegree = '\xB0';       // 176
inline constexpr char kSquared = '\xB2';      // 178
inline constexpr char kCubed = '\xB3';        // 179
inline constexpr char kOneHalf = '\xBD';      // 189
inline constexpr std::string_view kMissingText = "--";

struct BoxRowState {
    long i = 0;               // the current item of ThermoBox.ThermoItems
    std::string key;          // ThermoItems(i)
    std::string unit;         // its unit word (ThermoItemOption(i))
    std::string option;       // its option word (ThermoItemParam(i))
    double BoxLeft = 0;       // x of the row labels
    double x = 0;             // x of the current row (BoxLeft at every item)
    double y = 0;             // y of the last row drawn
    double RowStep = 80;
    double ColOffset = 0;     // 0 in column 1, the column-2 offset in column 2
    double CharWidth = 0;     // width of "x" on the surface
    bool compare = false;     // two soundings are compared side by side
    bool second = false;      // the second of them is drawn
    long TextColor = 0;
    long RowColor = 0;
    std::string HgtUnit, RefWord;

    // The first pass of a comparison: labels and values, no units.
    bool FirstPass() const { return compare && !second; }
};

// HgtUnit and RefWord of the current item.
void UnitWords(BoxRowState& s);
// The severe-table row (1..SvrWxNum) switched on whose long name contains key; 0 for none.
long SvrLookup(std::string_view key);
// The row colour for value v by the two thresholds of severe row ii (Level1 the upper field,
// Level2 the lower field of the table); the text colour when ii is 0 or no coloured band
// applies.
long SvrColor(double v, double Level1, double Level2, long ii, long textColor);
// SvrColor through the row of key.
long SevereColor(std::string_view key, double v, long textColor);

// Draws the row(s) of the current item; false when no routine knows its key.
bool DrawBoxItem(BoxRowState& s);

}  // namespace velt
