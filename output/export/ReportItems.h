#pragma once
// What the items of the parameter report share: the line of one item (its label, values and
// unit texts in the text form; one cell per value, named in the header row, in the
// spreadsheet form), the height conversion and the unit conversions of the report options.

#include <string>
#include <vector>

#include "output/export/ParameterReport.h"

namespace velt::report {

inline constexpr long kCellMissing = -999;
inline constexpr double kInchesToCm = 2.54;

bool Sheet();

// One item. In the text form value() and unit() collect the fields of the line that end()
// appends; in the spreadsheet form value() stores the cell at once and unit() does nothing.
class Item {
public:
    Item() = default;  // a line that starts with its first value
    explicit Item(std::string label);
    Item& value(ReportCell v, const std::string& column);
    Item& unit(const std::string& text);
    void end();

private:
    std::vector<ReportCell> fields_;
};

// A height of the analysis (whole feet, above ground when aboveGround) in the report's unit and
// reference, rounded to a whole number.
long ReportedHeight(double feet, bool aboveGround);

// Degrees Celsius in the report's temperature unit, rounded to one decimal.
double ReportedTemp(double celsius);
// Knots in the report's wind unit, converted straight to a whole number.
long ReportedSpeed(double knots);
// Knots in the report's wind unit, rounded to one decimal.
double ReportedSpeedTenths(double knots);

// A value rounded by a format pattern of `decimals` places, or -999 when missing.
ReportCell Rounded(double x, int decimals, bool missing);

}  // namespace velt::report
