// Decoding every profile of a generated DeTect file of 1,000 wind profiles of 100 levels (listed
// once, as the load lists it), and every observation of a generated radiometer scan file of
// 10,000 lines (20 observations of 4 scan modes, 58 heights) from the line buffer the listing
// keeps.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchScratch.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/ProfilerDecoders.h"
#include "decoders/RadiometerDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextListings.h"

namespace {

using namespace velt;

constexpr int kProfiles = 1000;
constexpr int kWindLevels = 100;

// Every argument is passed whatever the format holds, and printf ignores the surplus, so "%.3f"
// prints a alone. A longer format must take them in the order double, double, int, double, and
// text past 95 characters is cut.
std::string Printed(const char* format, double a, double b, int c, double d) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

// Profiles of the other layout: height (km) from the ground up, speed, direction, vertical wind.
std::string DeTectFile() {
    std::string text;
    for (int p = 0; p < kProfiles; ++p) {
        // One profile a minute, so no two share a time stamp: p = 999 gives day 1, 16:39. The day
        // would move on only from p = 1440.
        const int minute = p % 60, hour = (p / 60) % 24, day = 1 + p / 1440;
        text += "KBOU profiler\r\nWINDS rev 4.1\r\n39.50 -105.20 1650\r\n";
        char date[40];
        std::snprintf(date, sizeof date, "19 07 %02d %02d %02d 00\r\n", day, hour, minute);
        text += date;
        text += "30 minute consensus\r\n  HT   SPD   DIR  RAD  SNR\r\n";
        // Heights run from 0.000 to 5.940 km in steps of 0.06. Speeds cycle through 5 to 11 and
        // directions stay within 180 to 359, so each field keeps its printed width.
        for (int i = 0; i < kWindLevels; ++i)
            text += Printed("%5.3f %6.1f %3d %4.1f   12\r\n", i * 0.06, 5.0 + (i % 7), 180 + (i * 7) % 180, 0.1 * (i % 5));
        // Closes the profile. With the six lines above the levels, each profile takes 107 lines,
        // or 107,000 for the whole file.
        text += "$\r\n";
    }
    return text;
}

void BM_DeTectEveryProfile(benchmark::State& state) {
    const std::string folder = bench::ScratchFolder("velt-bench-detect");
    Paths.DriveUser = folder;
    Paths.DataFileName = "profiles.txt";
    Snd.VELTNAME = "profiles.txt";
    const std::string text = DeTectFile();
    const std::vector<std::string> head = SplitLines(text, kHeaderLines);
    Load.DeTectKind = "other";
    Snd.DataForm_s = "DeTect";
    // The listing runs once, ahead of the timed loop, which takes its bound from Index.NumVelts
    // and picks each profile through Index.SoundingNum.
    ListTextFormat("DeTect", text, head);
    long levels = 0;
    for (auto _ : state) {
        // Reset on every pass, so the counter reports the levels of one pass and not a sum that
        // grows with the iteration count. The text holds 1,000 x 100 = 100,000 level lines to
        // compare it with.
        levels = 0;
        for (long n = 1; n <= Index.NumVelts; ++n) {
            Index.SoundingNum = n;
            LoadDeTect("other");
            levels += Snd.WindLvl;
        }
        benchmark::DoNotOptimize(levels);
    }
    state.counters["profiles"] = static_cast<double>(Index.NumVelts);
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_DeTectEveryProfile)->Unit(benchmark::kMillisecond);

constexpr int kObservations = 20;
constexpr int kHeights = 58;
constexpr long kScanLines = 10000;
// The mode loop finds records by searching for these names as plain text, so no name may be
// contained in another.
const char* const kModes[] = {"Zenith", "Angle20A", "Angle20N", "Angle30S"};

// The values run linearly from base + step to base + 58 * step. A 401 record with base 288.15 and
// step -0.4 goes from 287.750 down to 264.950.
std::string Record(const std::string& head, int code, const char* mode, double base, double step) {
    std::string s = head + "," + std::to_string(code) + "," + mode;
    for (int c = 1; c <= kHeights; ++c) s += "," + Printed("%.3f", base + step * c, 0, 0, 0);
    return s;
}

// The scan file's lines: per observation its GPS, surface, profile (401 to 405 of each mode) and
// integrated records, then other records up to 500 lines.
std::vector<std::string> ScanLines() {
    std::vector<std::string> l = {"Record,Date/Time,Code,Tamb(K),Rh(%),Pres(mb),Tir(K),Rain,Quality",
                                  "Record,Date/Time,30,GPS Status Quality"};
    std::string heights = "Record,Date/Time,400,LV2 Processor";
    for (int c = 1; c <= kHeights; ++c) heights += "," + Printed("%.3f", (c - 1) * 0.05, 0, 0, 0);
    l.push_back(heights + ",DataQuality");
    // Integer division gives 9997 / 20 = 499 lines for each observation, and the remainder is left
    // to the last one.
    const long each = (kScanLines - 3) / kObservations;
    for (int o = 0; o < kObservations; ++o) {
        const long first = static_cast<long>(l.size());
        char stamp[32];
        // Observations are ten minutes apart, six to the hour: o = 19 is stamped 03:10:00.
        std::snprintf(stamp, sizeof stamp, "01/31/11 %02d:%02d:00", o / 6, (o % 6) * 10);
        const std::string head = std::to_string(o) + "," + stamp;
        l.push_back(head + ",31,GPS,-3412.50,15030.00,x,x,x,x,120");
        l.push_back(head + ",201,290.0,50.0,1000.0,263.15,0.5");
        for (const char* mode : kModes) {
            l.push_back(Record(head, 401, mode, 288.15, -0.4));
            l.push_back(Record(head, 402, mode, 8.0, -0.1));
            l.push_back(Record(head, 403, mode, 0.0, 0.01));
            l.push_back(Record(head, 404, mode, 40.0, 0.5));
            l.push_back(Record(head, 405, mode, 1000.0, -10.0));
        }
        l.push_back(head + ",301,1.25,0.10,-1,2,0");
        // The last observation runs to the full line count: it starts after 3 + 19 * 499 = 9,484
        // lines and so takes 516. The others fill their 23 real records up to 499 with 101
        // records.
        const long end = o + 1 == kObservations ? kScanLines : first + each;
        while (static_cast<long>(l.size()) < end) l.push_back(head + ",101,20.1,20.2,20.3,20.4");
    }
    return l;
}

void BM_RadiometerScanEveryObservation(benchmark::State& state) {
    const std::string folder = bench::ScratchFolder("velt-bench-radiometer");
    Paths.DriveUser = folder;
    Snd.VELTNAME = "scans.csv";
    Pgm.RDXElevFlag = 0;
    const std::vector<std::string> lines = ScanLines();
    ClearLineBuffer();
    for (const std::string& line : lines) StoreLine(line, 1000);
    Load.RDXFirst31 = 4;
    Load.RDX91Seen = 0;
    Load.FileFormat = "RadioCSVscans";
    long levels = 0;
    for (auto _ : state) {
        levels = 0;
        for (const char* mode : kModes) {
            // The listing of the mode: its 401 records.
            Load.RadioScanDataType_s = mode;
            Load.RDXLevels = 0;
            Index.NumVelts = 0;
            Load.SoundingStartLines.redim(kObservations);
            // This search is part of the timed work: each pass reads the whole buffer once per
            // mode, 40,000 line visits in all, besides the 80 decodes.
            for (long i = 1; i <= Load.StoredLineCount; ++i) {
                const std::string& line = Load.StoredLines(i);
                // The commas keep 401 from matching inside another number, and the profile values
                // carry three decimals, so none of them reads as ",401,". Each observation has one
                // such record per mode, which fills the 20 slots exactly.
                if (line.find(",401,") != std::string::npos && line.find(mode) != std::string::npos)
                    Load.SoundingStartLines(++Index.NumVelts) = i;
            }
            for (long n = 1; n <= Index.NumVelts; ++n) {
                Index.SoundingNum = n;
                LoadRadiometricScans();
                levels += Snd.PresLvl;
            }
        }
        benchmark::DoNotOptimize(levels);
    }
    state.counters["lines"] = static_cast<double>(Load.StoredLineCount);
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_RadiometerScanEveryObservation)->Unit(benchmark::kMillisecond);

}  // namespace
