// The Soundingram's scanner over the real GTS bulletin file, offscreen: Open 1st Sounding in
// scanner mode with every sounding of the file chosen (each loaded, analysed and cached), then
// the scan of the temperature onto the window's 1288 x 960 picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMenuBar>
#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "bench/BenchScratch.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "sounding/LoadDriver.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/Renderer.h"
#include "soundingram/ui/SoundingramForm.h"

namespace {

namespace fs = std::filesystem;

// The listing's count of soundings, answered with the first.
struct Counting : velt::SoundingSelector {
    long count = 0;
    // Reads the count at the moment the choice is asked for, when the listing has found the
    // soundings. It stays 0 if the question is never put.
    velt::SelectorAnswer ChooseSounding(const std::string&) override {
        count = velt::Index.NumVelts;
        return {1, false};
    }
    // The empty list is tested first because front() on an empty vector is undefined.
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>& names) override {
        return names.empty() ? std::string() : names.front();
    }
};

// The file is opened once outside the timing to learn how many soundings it holds. That count then
// forms the range typed in on each timed pass, which opens the file through the menu and draws the
// scan.
void BM_GramScannerPrepareAndScanGts(benchmark::State& state) {
    using namespace velt;
    const std::string gts = std::string(VELT_TESTDATA_DIR) + "/temp/gts_TEMP_PILOT_part1.txt";
    if (!fs::exists(gts)) {
        state.SkipWithError("the real GTS bulletin file is not here");
        return;
    }
    const std::string root = velt::bench::ScratchFolder("velt-gram-bench");
    fs::create_directories(root + "user");
    fs::create_directories(root + "tables");
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveConfigs = root + "user/";
    Paths.DriveAllUsers = root + "tables/";
    Paths.SettingsWritable = -1;
    MakeWETFile();
    MakeSATFile();
    Pgm.ScreenColor = 15;
    Start.PrinterName = "none";
    platform::ScriptedPrompts prompts(false);
    platform::ScopedPrompts scoped(prompts);

    Counting counting;
    {
        // The selector is in force for this block only, so it serves the counting load and not the
        // timed opens.
        ScopedSelector scope{counting};
        prompts.answerFiles({gts});
        VeltLoad();
    }
    Gram = {};
    // The value -1 selects scanner mode. It is saved before the window is registered and shown.
    Gram.GramSoundings = -1;
    std::string view;
    SaveSoundingG(view);
    RegisterSoundingram();
    platform::Forms::Show(kGramFormName);
    auto& w = platform::Forms::Load<Soundingram>(kGramFormName);
    // The menu bar takes its height from the window, so it is added to leave 960 for the picture:
    // a bar of 22 gives a window height of 982.
    w.resize(1288, 960 + w.menuBar()->sizeHint().height());
    QApplication::processEvents();

    long prepared = 0;
    for (auto _ : state) {
        // Both answers are supplied again on each pass, before the action that asks for them.
        prompts.answerFiles({gts});
        // The range covers the whole file: a count of 12 gives "1-12".
        prompts.answerText("1-" + std::to_string(counting.count));
        w.mnuOpen[1]->trigger();
        // Read straight after the trigger, so it holds the number of soundings this pass cached.
        prepared = GramNow.GramLoaded;
        Gram.GramItems(1, 1) = 1;
        Gram.GramItemCount(1) = 1;
        gram::BossGPlot(0);
        benchmark::DoNotOptimize(w.surface().image().constBits());
    }
    // Fewer than two cached soundings would not exercise the scan, so the result is marked as an
    // error. The cleanup below still runs.
    if (prepared < 2) state.SkipWithError("the scanner prepared no soundings");
    state.counters["soundings"] = static_cast<double>(prepared);
    Modes.CustomViewMode = -1;  // closed without saving settings or ending the run
    platform::Forms::Unload(kGramFormName);
    Modes.CustomViewMode = 0;
    fs::remove_all(root);
}
// The number of passes is fixed at three instead of being chosen by the library from the run time.
BENCHMARK(BM_GramScannerPrepareAndScanGts)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
