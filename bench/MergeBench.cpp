// A day of the merge utility's time merge: 1,440 temperature and 1,440 wind work soundings
// (one a minute, 60 levels each) merged every 5 minutes in interpolation mode, the 288 merged
// singles written. Each iteration runs the whole merge over the same work files.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "automation/batch/BatchState.h"
#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "merge/MergeState.h"
#include "merge/MergeTime.h"

namespace {

namespace fs = std::filesystem;

// A temperature file holds -999, its missing value, for wind and speed; a wind file holds it for
// pressure, temperature and dew point, so a full sounding needs one of each.
std::string WorkText(bool temperature, long minute) {
    std::string s = "VELT/CSV,  bench\r\nLAT,  35.18, N\r\nLON,  97.44, W\r\nELEV,  357, m\r\nMISSING, -999\r\n";
    s += "VELT/DATA\r\nPRES, TEMP, TD, WIND, SPEED, GPM\r\n";
    // The drift climbs through each hour and drops back at the next, so neighbouring files differ:
    // minute 30 gives 0.5 and a lowest temperature of 20.5.
    const double drift = static_cast<double>(minute % 60) / 60.0;
    for (int i = 0; i < 60; ++i) {
        // Temperature heights run from 357 to 3307 m in steps of 50; the wind lines add 25, giving
        // 382 to 3332, so the two kinds of file share no height.
        const double h = 357 + 50.0 * i;
        if (temperature)
            s += vb::Format(1000.0 - 5.5 * i, "0.0") + ", " + vb::Format(20.0 - 0.3 * i + drift, "0.0") + ", " +
                 vb::Format(12.0 - 0.4 * i, "0.0") + ", -999, -999, " + vb::Format(h, "0") + "\r\n";
        else
            s += "-999, -999, -999, " + std::to_string(180 + i) + ", " + vb::Format(10.0 + 0.2 * i + drift, "0.0") +
                 ", " + vb::Format(h + 25, "0") + "\r\n";
    }
    return s;
}

void Fill(velt::MergeInputState::MergeList& list, const std::string& folder, bool temperature, long first) {
    list.redim(1440);
    for (long k = 0; k < 1440; ++k) {
        const long t = first + k;
        // The file name and the list's minute come from the same t, so they stay in step. The list
        // counts from 1: entry 62 is the file 61 minutes after the first.
        const std::string name = vb::FormatDate(velt::MergeMinuteDate(t), "yyyy-mm-dd hh-nn-ss") + ".CSV";
        vb::WriteFileAtomic(folder + name, WorkText(temperature, t));
        list.File(k + 1) = name;
        list.Minutes(k + 1) = static_cast<double>(t);
    }
    list.count = 1440;
}

void BM_MergeDayInterpolated(benchmark::State& state) {
    using namespace velt;
    const std::string root = velt::bench::ScratchFolder("velt-merge-bench");
    Paths.DriveUser = Paths.DriveAllUsers = Paths.DriveConfigs = root;
    MakeWETFile();
    MakeSATFile();
    Modes.MergeMode = -1;
    SetMergeWorkFolders(root);
    MergeSet.SinglePath = root + "single/";
    // The two work folders must exist before Fill writes its files into them.
    for (const std::string& f : {MergeSet.TempWorkFolder, MergeSet.WindWorkFolder, MergeSet.SinglePath})
        fs::create_directories(f);
    const long first = WorkFileMinutes("2018-12-01 00-00-00");
    Fill(MergeInput.TempMergeList, MergeSet.TempWorkFolder, true, first);
    Fill(MergeInput.WindMergeList, MergeSet.WindWorkFolder, false, first);
    // One merge every 5 minutes over 1,440 minutes gives 1440 / 5 = 288, the count checked after
    // each run.
    MergeSet.MergeInterval = 5;
    MergeSet.BothOnly = -1;
    MergeSet.TimeInterpolation = -1;
    for (auto _ : state) {
        MergeNow();
        if (MergeRun.NumMerged != 288) state.SkipWithError("the day did not give 288 merged soundings");
    }
    state.counters["merged"] = static_cast<double>(MergeRun.NumMerged);
    fs::remove_all(root);
    // MergeMode is program-wide state, so it is cleared for whatever benchmark runs next in the
    // same process.
    Modes.MergeMode = 0;
}
BENCHMARK(BM_MergeDayInterpolated)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
