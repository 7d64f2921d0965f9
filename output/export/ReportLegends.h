#pragma once
// The column legends of the two classic reports. The data-dump reader takes the units of the
// levels from the words inside "HT(", "T(" and "FF(" of the first legend record.

#include <string>

#include "output/export/DumpOptions.h"

namespace velt {

// The default report's legend: DATA:  PR(mb),HT(ft,MSL),T(C),...
std::string DefaultReportLegend(const DumpOptions& o);
// The old DOS report's three legend records.
struct DosLegend {
    std::string data, moisture, shear;
};
DosLegend DosReportLegend(const DumpOptions& o);

}  // namespace velt
