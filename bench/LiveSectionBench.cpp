// A live section's cycle: the search and sort of a data folder of 32,000 names that fit the file
// mask (the most a search lists, and it lists them on every cycle), and one extension of a
// live dataset of 2,999 soundings by one new file of the Norman sounding to the 3,000 a section
// holds: the file loaded and analysed, its block appended and the dataset rewritten.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bench/BenchScratch.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "xsection/CrxFile.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveSearch.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"

namespace {

namespace fs = std::filesystem;

std::string Name(long k) {
    // One file a minute from 2007-08-25 00:00.
    const vb::Date t = vb::DateSerial(2007, 8, 25) + k / 1440.0;
    return vb::FormatDate(t, "yyyymmdd_hhnn") + ".CSV";
}

void BM_LiveSearch32000(benchmark::State& state) {
    const std::string folder = velt::bench::ScratchFolder("velt-live-search");
    for (long k = 0; k < velt::kMaxAppendFiles; ++k) std::ofstream(folder + Name(k)).put('x');
    velt::XView.AppendFolder_s = folder;
    velt::XView.AppendMask_s = "YYYYMMDD#HHNN####";
    velt::XView.AppendKind = 0;
    velt::Live = {};
    velt::Live.RTstopShown = -1;
    // As the countdown runs it: the full list's notice is kept for the log.
    velt::Live.RTtimerCall = -1;
    velt::Words.DataSet_s = "live.crx";
    for (auto _ : state) {
        velt::CrossSection_AppendSearch();
        benchmark::DoNotOptimize(velt::Live.AppendCount);
    }
    if (velt::Live.AppendCount != velt::kMaxAppendFiles) state.SkipWithError("not every name was listed");
    fs::remove_all(folder);
}
BENCHMARK(BM_LiveSearch32000)->Unit(benchmark::kMillisecond);

void BM_LiveExtensionAt3000(benchmark::State& state) {
    const std::string sample = std::string(VELT_TESTDATA_DIR) + "/wyoming/OUN_2011052212.txt";
    if (!fs::exists(sample)) {
        state.SkipWithError("the Norman sounding is missing");
        return;
    }
    const std::string root = velt::bench::ScratchFolder("velt-live-extend");
    const std::string data = root + "data/";
    fs::create_directories(data);
    velt::Paths.DriveUser = root;
    velt::Paths.DriveX = root;
    velt::Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    velt::Words.DataSet_s = "live.crx";
    velt::XView = {};
    velt::XView.AppendFolder_s = data;
    velt::XView.AppendMask_s = "YYYYMMDD#HHNN####";
    velt::XView.PlotLastHours = 999;
    velt::Live = {};
    velt::Live.RTstopShown = -1;
    const vb::Date now = vb::DateSerial(2007, 8, 27) + vb::TimeSerial(2, 0, 0);
    velt::LiveClock.Local = [now] { return now; };

    // One sounding appended the way a rebuild does, then its block repeated to 2,999 soundings.
    fs::copy_file(sample, data + Name(0));
    vb::WriteFileAtomic(root + "live.crx", velt::EmptyTimeSectionHeader(data, now));
    velt::CrossSection_AppendSearch();
    velt::CrossSection_AppendProcessorS();
    if (velt::Section.iSetX != 1) {
        state.SkipWithError("the first sounding was not appended");
        return;
    }
    const std::string one = vb::ReadFileBytes(root + "live.crx");
    const std::string header = velt::HeaderRecords(one);
    std::string block = one.substr(header.size());
    std::string text = header;
    constexpr long kHeld = 2999;
    velt::XData.SourceFileX.redim(kHeld);
    for (long k = 1; k <= kHeld; ++k) {
        std::string b = block;
        b.replace(b.find(Name(0)), Name(0).size(), Name(k - 1));
        text += b;
        velt::XData.SourceFileX(k) = Name(k - 1);
    }
    text = velt::OverwriteField(text, "Files included = ", velt::FilesIncludedText(kHeld));
    const auto names = velt::XData.SourceFileX;
    fs::remove(data + Name(0));
    fs::copy_file(sample, data + Name(kHeld));
    velt::Live.RTrunning = -1;
    velt::Live.RTtimerCall = -1;
    for (auto _ : state) {
        state.PauseTiming();
        vb::WriteFileAtomic(root + "live.crx", text);
        velt::XData.SourceFileX = names;
        velt::Section.iSetX = kHeld;
        state.ResumeTiming();
        velt::CrossSection_AppendSearch();
        velt::CrossSection_AppendProcessorS();
    }
    if (velt::Section.iSetX != kHeld + 1) state.SkipWithError("the new file was not appended");
    velt::LiveClock = {};
    fs::remove_all(root);
}
BENCHMARK(BM_LiveExtensionAt3000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
