#pragma once
// Merge input files for the tests: VELT/CSV multi-sounding files as the CSV writer writes them.

#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "analysis/tests/PipelineTestSupport.h"
#include "output/encoders/EncodeCSV.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt::test {

// A station of `elev` metres, temperatures from `t0`, winds from `dir`, one sounding on
// 1 December 2018 at each hh:mm.
inline std::string MergeInputFile(const std::vector<std::string>& times, double elev, float t0, int16_t dir) {
    struct Builder : PipelineTest {
        using PipelineTest::SetSounding;
    };
    std::string text;
    for (const std::string& hhmm : times) {
        Builder::SetSounding({{1000, t0, t0 - 6}, {900, t0 - 8, t0 - 14}, {850, t0 - 12, t0 - 18},
                              {700, t0 - 20, t0 - 30}, {500, t0 - 35, t0 - 45}},
                             {{0, dir, 10}, {500, dir, 15}, {1000, dir, 20}, {2000, dir, 25}},
                             static_cast<float>(elev), "RAW");
        Snd.StationID = "KOUN";
        Snd.WMO_s.clear();
        Snd.SoundingDTG2 = "DTG: 2018-12-01 " + hhmm + ":00";
        Snd.VELTINFO = "Input DTG: 2018-12-01 " + hhmm + ":00";
        VeltCalc(0);
        EncodeCSV writer;
        std::string one;
        writer.EncodeCSVheader(one, "", "", "", "");
        writer.EncodeCSVdata(one, "", "");
        text += one + "\r\n";
    }
    ClearData();
    Snd = {};
    Analysis = {};
    return text;
}

}  // namespace velt::test
