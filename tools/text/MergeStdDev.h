#pragma once
// How far the source soundings of a composite spread around it: for temperature, dew point and
// wind speed, at 21 standard pressures and the composite's surface, the composite's value and
// the standard deviation of the sources about it. Shown as the report StdDev.Doc of the user
// folder or drawn as bars of plus and minus one deviation around the composite's traces.
//
// The sources are the merge files 1..Section.iSetX that the composite command left; the
// composite is the current sounding, analysed.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/SmallMath.h"
#include "core/VbArray.h"

namespace velt {

// One merge file read into storage of its own; the current sounding is not touched.
struct MergeSource {
    int16_t PresLvl = 0, WindLvl = 0;
    int32_t ElevM = 0;  // whole metres
    float Latitude = 0, Longitude = 0;
    std::string LatHem, LonHem;
    vb::Array<float> PRS, TMP, DPT;
    vb::Array<double> HGT;  // metres above ground
    vb::Array<int16_t> DIR;
    vb::Array<float> SPD;
};

// Merge file n; a missing or unreadable file raises its run-time error.
MergeSource ReadMergeSource(long n);

// Merge files 1..Section.iSetX into `sources`; false after the message that names the first
// file that is missing or cannot be read.
bool ReadMergeSources(std::vector<MergeSource>& sources);

// One level of the table: the composite's value ("mean") and the deviation of each quantity
// (0 temperature, 1 dew point, 2 wind speed); kNoStdDev (-9999) where missing.
struct StdDevLevel {
    float pressure = 0;
    std::array<float, 3> mean{}, sd{};
};

// The 22 levels: 1 to 1000 mb, then the composite's first level.
std::vector<StdDevLevel> MergeStdDevTable(const std::vector<MergeSource>& sources);

// The text of StdDev.Doc, CR LF line ends.
std::string StdDevReportText(const std::vector<StdDevLevel>& levels);

// The bars on the current diagram: dew point then temperature at each level, in the trace
// colours at width 3, then in colour 15 at the diagram's line width + 1.
void DrawStdDevBars(const std::vector<StdDevLevel>& levels);

// The entry point of the supplemental editor: MSG "bars only" draws the bars and leaves MSG as
// it is; otherwise StdDev.Doc is written, MSG becomes "S.D." and the report window shows it.
// A merge file that cannot be read is reported by name and nothing is written or drawn.
void MergeStandardDeviations();

}  // namespace velt
