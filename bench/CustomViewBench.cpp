// A Custom View of twenty "Sounding" panels of the OUN 2011-05-22 12Z sounding rendered with
// Fusion.Fuser on a 1280 x 960 window (offscreen): the step of every sounding of a Custom View
// batch run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "analysis/LookupTables.h"
#include "bench/BenchScratch.h"
#include "core/Monitors.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/ReferenceCurves.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionWindow.h"

namespace {

namespace fs = std::filesystem;

// Reports a fixed screen size, so the result does not depend on the display of the machine.
class BenchScreen : public velt::ScreenProvider {
public:
    velt::ScreenFacts Facts() const override {
        velt::ScreenFacts f;
        f.widthPixels = 1280;
        f.heightPixels = 960;
        return f;
    }
};

// The layout is filled in memory and saved, the window is shown, and the sounding is opened
// through the window's own menu handler. Only the repeated Fuser call is timed.
void BM_CustomViewTwentySoundingPanels(benchmark::State& state) {
    using namespace velt;
    const std::string oun = std::string(VELT_TESTDATA_DIR) + "/wyoming/OUN_2011052212.txt";
    if (!fs::exists(oun)) {
        state.SkipWithError("the real OUN sounding is not here");
        return;
    }
    const std::string root = velt::bench::ScratchFolder("velt-customview-bench");
    Paths.DriveP = std::string(VELT_SHARE_DIR) + "/";
    Paths.DriveUser = Paths.DriveConfigs = root;
    Paths.DriveAllUsers = root;
    MakeWETFile();
    MakeSATFile();
    Curves();
    BenchScreen screen;
    // The provider is a local object, so the previous one is kept here and put back before the
    // function returns.
    ScreenProvider* kept = SetScreenProvider(&screen);
    platform::ScriptedPrompts prompts(false);
    platform::ScopedPrompts scoped(prompts);
    // Twenty panels of 4 x 5, each 3000 x 2700 twips.
    CustomViewLayout& l = CVLayout;
    l = {};
    // PanelMax is the highest index and DiagramCount the number of panels: the panels run from 0
    // to 19.
    l.PanelMax = 19;
    l.DiagramCount = 20;
    l.PanelDisplay.redim(19);
    l.PanelPlace.redim(19, 2);
    l.PanelSize.redim(19, 2);
    for (int i = 0; i <= 19; ++i) {
        l.PanelDisplay(i) = "Sounding";
        // i % 4 is the column and i / 4 the row. Panel 19 is in column 3, row 4, at 100 + 3 * 4700
        // = 14200 across and 100 + 4 * 2700 = 10900 down. The size is 100 less than the step each
        // way, which leaves a gap between neighbours.
        l.PanelPlace(i, 1) = 100 + (i % 4) * 4700.0f;
        l.PanelPlace(i, 2) = 100 + (i / 4) * 2700.0f;
        l.PanelSize(i, 1) = 4600;
        l.PanelSize(i, 2) = 2600;
    }
    GetViewers();
    SaveFusion("");
    RegisterFusionWindow();
    Words.MSG = "from Timer";
    platform::Forms::Show(kFusionFormName);
    Fusion* w = FusionWindow();
    // parent_path() drops the trailing separator, so it is added back; the queue below holds the
    // bare file name.
    Paths.DriveD = fs::path(oun).parent_path().string() + "/";
    Start.LoadQueue = "OUN_2011052212.txt";
    Words.MSG = "from Timer";
    w->mnuOpen_Click();
    // An empty name means the load failed. There is no return here, because the window, the screen
    // provider and the folder must still be released below.
    if (Snd.VELTNAME.empty()) {
        state.SkipWithError("the OUN sounding did not load");
    } else {
        for (auto _ : state) {
            w->Fuser();
            benchmark::DoNotOptimize(w->Picture1[19]->surface().image().constBits());
        }
    }
    Words.OtherMSG = "unloader";
    platform::Forms::Unload(kFusionFormName);
    Words.OtherMSG.clear();
    SetScreenProvider(kept);
    fs::remove_all(root);
}
BENCHMARK(BM_CustomViewTwentySoundingPanels)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
