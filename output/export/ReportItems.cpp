/*
 * Turns a report item into a text line or into spreadsheet cells, and converts analysis values to
 * the units of the report options. In the text form an Item gathers its fields and nothing reaches
 * DumpList.Lines before end(), so an item without end() is lost. In the spreadsheet form value()
 * passes straight to StoreCell, so the order of the calls sets the columns.
 */
#include "output/export/ReportItems.h"

#include "core/Vb.h"
#include "diagram/Transforms.h"
#include "output/export/DumpOptions.h"
#include "sounding/CurrentSounding.h"

namespace velt::report {

bool Sheet() { return Dump.DumpFormat_s == "Spreadsheet"; }

Item::Item(std::string label) {
    if (!Sheet()) fields_.emplace_back(std::move(label));
}

Item& Item::value(ReportCell v, const std::string& column) {
    if (Sheet()) StoreCell(std::move(v), column);
    else fields_.push_back(std::move(v));
    return *this;
}

Item& Item::unit(const std::string& text) {
    if (!Sheet()) fields_.emplace_back(text);
    return *this;
}

void Item::end() {
    if (Sheet()) return;
    auto& w = DumpList.Lines;
    for (const ReportCell& c : fields_) WriteReportCell(w, c);
    w.endLine();
    fields_.clear();
}

long ReportedHeight(double feet, bool aboveGround) {
    // The reference is shifted while the height is still in feet, the unit of ElevF. With ElevF at
    // 500, 1000 ft above ground is 1500 for "MSL" and stays 1000 for "AGL".
    double h = feet;
    if (aboveGround && Dump.DumpHeightMode_s == "MSL") h += Snd.ElevF;
    if (!aboveGround && Dump.DumpHeightMode_s == "AGL") h -= Snd.ElevF;
    if (Dump.DumpHeight_s == "M") h *= kFeetToMetres;
    return vb::CLng(h);
}

double ReportedTemp(double celsius) {
    return vb::RoundAsFormatted(Dump.DumpTemp_s != "C" ? TempCF(celsius) : celsius, 1);
}

long ReportedSpeed(double knots) {
    return vb::CLng(Dump.DumpWind_s != "KNOTS" ? knots * kKnotsToMetresPerSecond : knots);
}

double ReportedSpeedTenths(double knots) {
    return vb::RoundAsFormatted(Dump.DumpWind_s == "M/S" ? knots * kKnotsToMetresPerSecond : knots, 1);
}

ReportCell Rounded(double x, int decimals, bool missing) {
    // The marker is a long, so it is written as a whole number.
    if (missing) return kCellMissing;
    return vb::RoundAsFormatted(x, decimals);
}

}  // namespace velt::report
