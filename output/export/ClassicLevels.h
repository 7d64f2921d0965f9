#pragma once
// The level records of the two classic reports, one per merged level of the analysed
// sounding. The two differ on purpose: a level without its own wind gets -999 in the old DOS
// report and the profile's wind in the default report; theta-e is cut at 1000 K in the one
// and at 3000 K in the other.

#include <array>

#include "core/ItemFile.h"
#include "output/export/DumpOptions.h"

namespace velt {

inline constexpr double kReportMissing = -999;

// PR, HT, T, Td, DD, FF, PT, ePT, RH, MixR, Water, Den, VirT, WetBulb, Shr, Ri, rounded as
// written.
std::array<double, 16> DosLevelValues(long level, const DumpOptions& o);
// PR, HT, T, Td, DD, FF, PT, ePT, VT, vPT, RH, RefrN, RefrK, rounded as written.
std::array<double, 13> DefaultLevelValues(long level, const DumpOptions& o);

// The level's height in the report's unit and reference, whole.
double ReportHeight(long level, const DumpOptions& o);

// One record of report numbers.
template <std::size_t N>
void WriteValues(vb::ItemWriter& w, const std::array<double, N>& values) {
    for (double v : values) w.writeSingle(static_cast<float>(v));
    w.endLine();
}

}  // namespace velt
