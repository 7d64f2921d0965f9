// The tower, NASA wind-profiler and Leosphere decoders on generated files: the last time of a
// tower file of 20,000 data lines (the decoder reads the whole file and searches it for the
// chosen line), every profile of a NASA file of 200 profiles of 500 gates, and every profile of
// a Leosphere export of 5,000 profiles of 100 altitudes (each decode passes its header again).
#include <benchmark/benchmark.h>

#include <utility>

#include <string>
#include <vector>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/WindProfilerDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace {

using namespace velt;

// At one line a minute, 20,000 lines reach into the 14th day, so the month in the generated dates
// stays 1.
constexpr long kTowerLines = 20000;
constexpr long kNasaProfiles = 200, kNasaGates = 500;
constexpr long kLeoProfiles = 5000, kLeoAltitudes = 100;

// Points the path settings at one scratch file and then writes it. The folder and the name are
// joined as they stand, so the folder text has to end in its separator. The three benchmarks call
// this once, before their timed loops, so writing the file is not part of the measured time.
void Folder(const std::string& name, const std::string& text) {
    const std::string folder = bench::ScratchFolder("velt-bench-windprofiler");
    Paths.DriveUser = folder;
    Paths.DriveFileName = folder + name;
    Paths.DataFileName = name;
    vb::WriteFileAtomic(Paths.DriveFileName, text);
}

// The line buffer of a listed file: its lines, each profile's first line and list line.
void Buffer(const std::vector<std::string>& lines, const std::vector<long>& starts, const std::vector<std::string>& titles) {
    // The old lines are dropped first, then the new sizes are set; the lists need their size
    // before the loop below fills them by index.
    ClearLineBuffer();
    Load.StoredLines.redim(static_cast<long>(lines.size()));
    for (const std::string& line : lines) StoreLine(line, 1000);
    const long n = static_cast<long>(starts.size());
    Index.NumVelts = n;
    Index.SoundingList.redim(n);
    Load.SoundingStartLines.redim(n);
    // The program's lists count from 1 and the vectors from 0, hence i - 1. The titles must be at
    // least as many as the starts.
    for (long i = 1; i <= n; ++i) {
        Index.SoundingList(i) = titles[static_cast<std::size_t>(i - 1)];
        StoreStartLine(i, starts[static_cast<std::size_t>(i - 1)]);
    }
}

// Builds the file once and loads the same time from it in each iteration. After the building loop,
// key still holds the date and time of the last line, and that is the entry put up for loading.
void BM_TowerLastTime(benchmark::State& state) {
    std::string text = "Date,Time,Level #1 (2 m),,,,,Level #2 (10 m),,,,,Level #3 (30 m),,,,,Level #4 (60 m),,,,\r\nDate,Time\r\n"
                       "Date,Time,WS (m/s),WD (deg),T (C),RH (%),P (hPa),WS (m/s),WD (deg),T (C),RH (%),P (hPa),WS (m/s),WD (deg),"
                       "T (C),RH (%),P (hPa),WS (m/s),WD (deg),T (C),RH (%),P (hPa)\r\n";
    std::string key;
    for (long i = 0; i < kTowerLines; ++i) {
        // One line a minute: 1440 lines make a day and 40320 (28 days) a month. For the last i,
        // 19999, the day is 1 + 13 and the month 1 + 0, with 1279 minutes left over, which gives
        // 14/1/2019,21:19.
        key = std::to_string(1 + i / 1440 % 28) + "/" + std::to_string(1 + i / 40320) + "/2019," + std::to_string(i % 1440 / 60) + ":" +
              vb::Format(i % 60, "00");
        text += key + ",5.0,0,20.0,50,1000.0,6.0,10,19.5,50,999.0,7.0,20,19.0,50,997.0,8.0,30,18.5,50,994.0\r\n";
    }
    Folder("tower.csv", text);
    Pgm = {};
    Index.NumVelts = kTowerLines;
    // Only the chosen entry is filled in, at position 1, although NumVelts gives the count of the
    // whole file.
    Index.SoundingList.redim(1);
    Index.SoundingList(1) = key;
    Index.SoundingNum = 1;
    for (auto _ : state) {
        // Emptied before every load, so that nothing the previous load left here carries over into
        // the next.
        Load.c_s.clear();
        LoadTower();
        benchmark::DoNotOptimize(std::as_const(Snd.PresLvl));
    }
    state.counters["levels"] = Snd.PresLvl;
}
BENCHMARK(BM_TowerLastTime)->Unit(benchmark::kMillisecond);

// The profiles are blocks of 500 lines below one heading line. An iteration loads all 200 in turn
// by moving SoundingNum, so the time shown is for the whole pass, not for one profile.
void BM_NasaEveryProfile(benchmark::State& state) {
    std::vector<std::string> lines = {"UTC Date,UTC Time,Altitude,Direction,Speed,SNR,W,Flag"};
    std::vector<long> starts;
    std::vector<std::string> titles;
    for (long p = 0; p < kNasaProfiles; ++p) {
        const std::string time = vb::Format(p / 60, "00") + ":" + vb::Format(p % 60, "00") + ":00";
        // Taken before the gates are added, so it is the 1-based number of the profile's first
        // line: 2 for the first profile, 502 for the second.
        starts.push_back(static_cast<long>(lines.size()) + 1);
        titles.push_back("DTG: 2016-05-11 " + time);
        for (long g = 1; g <= kNasaGates; ++g)
            lines.push_back("05/11/2016," + time + "," + std::to_string(100 + 30 * g) + "," + std::to_string(g % 360) + ",7.5,3," +
                            "-0.12,q");
    }
    // The file on disk stays empty; the profiles are handed over in the line buffer filled next.
    Folder("nasa.csv", "");
    Buffer(lines, starts, titles);
    long levels = 0;
    for (auto _ : state) {
        // Reset for each pass, so that the counter reports the levels of one pass however many
        // iterations run.
        levels = 0;
        for (long n = 1; n <= kNasaProfiles; ++n) {
            Index.SoundingNum = n;
            LoadNASAwinds();
            levels += Snd.WindLvl;
        }
        benchmark::DoNotOptimize(levels);
    }
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_NasaEveryProfile)->Unit(benchmark::kMillisecond);

// Here a profile is a single line with three columns for each altitude, in the order of the column
// names: Vhm, Dir, wm. As above, an iteration is one pass over all the profiles.
void BM_LeosphereEveryProfile(benchmark::State& state) {
    std::string altitudes = "Altitudes", columns = "Timestamp";
    for (long a = 1; a <= kLeoAltitudes; ++a) {
        altitudes += "\t" + std::to_string(40 + 20 * a);
        columns += "\tVhm" + std::to_string(a) + "\tDir" + std::to_string(a) + "\twm" + std::to_string(a);
    }
    std::vector<std::string> lines = {"HeaderSize=5", "ID System\tWLS7-123", "ID Client\tX", altitudes, columns};
    std::vector<long> starts;
    std::vector<std::string> titles;
    for (long p = 0; p < kLeoProfiles; ++p) {
        // Ten profiles in a row share a minute: p = 4999 gives hour 8 and minute 499 % 60 = 19.
        std::string line = "13/05/2019 " + vb::Format(p / 600 % 24, "00") + ":" + vb::Format(p / 10 % 60, "00");
        // The values vary with the altitude only: a = 100 gives 7.25, 100 and -0.15 in every
        // profile.
        for (long a = 1; a <= kLeoAltitudes; ++a) line += "\t" + std::to_string(5 + a % 7) + ".25\t" + std::to_string(a % 360) + "\t-0.15";
        line += "\t";
        starts.push_back(static_cast<long>(lines.size()) + 1);
        titles.push_back("Profile DTG: 2019-05-13 09:05:00");
        lines.push_back(line);
    }
    Folder("leo.sta", "");
    Buffer(lines, starts, titles);
    Snd.DataForm_s = "Leosphere";
    long levels = 0;
    for (auto _ : state) {
        levels = 0;
        for (long n = 1; n <= kLeoProfiles; ++n) {
            Index.SoundingNum = n;
            LoadLeosphere();
            levels += Snd.WindLvl;
        }
        benchmark::DoNotOptimize(levels);
    }
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_LeosphereEveryProfile)->Unit(benchmark::kMillisecond);

}  // namespace
