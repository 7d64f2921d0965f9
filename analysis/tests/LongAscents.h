#pragma once
// The real one-second Vaisala MW41 ascent of the shared test data, thinned to a long but quick
// input for the tests that pin what a road writes over thousands of levels, in its two shapes:
// - as the file reader gives it: the export's every n-th row, in the export's own layout, opened
//   as a batch step opens a named file, each level with its temperature and its wind at one
//   pressure;
// - as pressure levels and winds apart (every n-th level where the pressure falls, and the winds
//   of the rows halfway between them where the height rises), written as a RAW file and opened:
//   the merged levels alternate between levels with a pressure and winds between them.
// The caller wires the hooks as the program does (a WIRED test), installs the prompts, and gives
// a scratch folder; each helper is false (the test to skip) without the shared file.

#include <cmath>
#include <string>
#include <vector>

#include "analysis/tests/RealSoundings.h"
#include "analysis/tests/VaisalaEdt.h"
#include "core/ProgramState.h"
#include "core/tests/support/TestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"

namespace velt::test {

inline std::string Mw41Sample() { return RealSample(kMw41Export.sample); }

// The export's every `every`-th row, opened through the program's load.
inline bool OpenThinnedMw41(long every, const TempDir& scratch) {
    const std::string path = Mw41Sample();
    if (path.empty()) return false;
    const std::string copy = scratch.file("mw41_every" + std::to_string(every) + ".txt");
    WriteThinnedEdt(path, copy, every);
    return OpenRealSounding(copy, std::string(VELT_SOURCE_DIR) + "/share/", scratch.path() + "/");
}

// Every `every`-th pressure level of the ascent and the winds halfway between them, written as a
// RAW file and opened.
inline bool OpenMw41LevelsAndWinds(long every, const TempDir& scratch) {
    const std::string path = Mw41Sample();
    if (path.empty()) return false;
    Snd = {};
    Analysis = {};
    Paths.DriveP = std::string(VELT_SOURCE_DIR) + "/share/";
    Paths.DriveUser = Paths.DriveConfigs = scratch.path() + "/";
    const std::vector<EdtRow> rows = ReadEdt(path);
    FillAscent(rows, every);
    std::vector<EdtRow> winds;
    for (std::size_t k = static_cast<std::size_t>(every / 2); k < rows.size(); k += static_cast<std::size_t>(every))
        if (winds.empty() || rows[k].height > winds.back().height) winds.push_back(rows[k]);
    const long m = static_cast<long>(winds.size()) + 1;
    Snd.WindLvl = static_cast<int16_t>(m);
    Snd.HGT.redim(m);
    Snd.DIR.redim(m);
    Snd.SPD.redim(m);
    for (long i = 1; i <= m; ++i) {
        // The surface wind first, then the winds between the pressure levels.
        const EdtRow& r = i == 1 ? rows[0] : winds[static_cast<std::size_t>(i - 2)];
        Snd.HGT(i) = std::round((r.height - rows[0].height) * 10) / 10;
        const int16_t dir = static_cast<int16_t>(std::lround(r.dir));
        Snd.DIR(i) = dir == 0 ? 360 : dir;
        Snd.SPD(i) = static_cast<float>(r.speed / 0.514444);
    }
    Snd.VELTINFO = "MW41 RS41-SGP 2020-02-18 22:19";
    const std::string file = scratch.file("MW41.RAW");
    if (!SaveRAW(file, 0, 0, 0, 0, 0)) return false;
    Snd = {};
    Paths.DriveFileName = file;
    LoadRAW("");
    Snd.VELTNAME = Paths.DataFileName = "MW41.RAW";
    return Snd.PresLvl > 0 && Snd.WindLvl > 0;
}

}  // namespace velt::test
