#include "app/ui/CustomViewLinks.h"

#include "app/startup/WorkFiles.h"
#include "automation/batch/BatchWindows.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "diagram/WaveDiagram.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/WindowSwitch.h"
#include "platform/Forms.h"
#include "tools/customview/ui/FusionWindow.h"
#include "xsection/LiveCycle.h"
#include "xsection/SectionMenus.h"

namespace velt {

namespace {

// The loaded window, for an entry that needs one.
template <class F>
void OnWindow(F&& f) {
    if (Fusion* w = FusionWindow()) f(*w);
}

}  // namespace

void InstallCustomView() {
    RegisterFusionWindow();
    FusionLinks.ExitCleanUp = SecurityChecker;
    FusionLinks.EndProgram = [] {
        if (MainView.EndProgram) MainView.EndProgram();
    };
    // A mountain-wave panel shows the wave diagram with the panel's own wave settings.
    FusionLinks.WaveStarter = [] { WaveStarter(FusionWin.PanelTag); };
    WaveCustomView.PanelTag = [] { return FusionWin.PanelTag; };
    // A mountain edit redraws the current panel.
    WaveCustomView.UseCurrentPanel = [] {
        OnWindow([](Fusion& w) { Draw.DrawSurface = &w.Picture1[FusionWin.FusionPanel]->surface(); });
    };
    ToolbarHosts.ViewSounding = [](int panel) { OnWindow([panel](Fusion& w) { w.ViewSounding(panel); }); };
    // The section window's command: MSG holds "from CrossSection".
    XMenu.Fusion = [] { platform::Forms::Show(kFusionFormName); };
    // A live section drawn in the view is redrawn and titled by the view.
    LiveCycleUi.CustomViewFuser = [] { OnWindow([](Fusion& w) { w.Fuser(); }); };
    LiveCycleUi.CustomViewTitles = [] { OnWindow([](Fusion& w) { w.Titles(); }); };

    BatchWindowSet& b = BatchWindows;
    b.CustomViewLoaded = [] { return FusionWindow() != nullptr; };
    b.LoadCustomView = [] {
        if (!FusionWindow()) platform::Forms::Show(kFusionFormName);
    };
    b.UnloadCustomView = [] {
        if (FusionWindow()) platform::Forms::Unload(kFusionFormName);
    };
    b.FusionOpen = [] { OnWindow([](Fusion& w) { w.mnuOpen_Click(); }); };
    b.Fuser = [] { OnWindow([](Fusion& w) { w.Fuser(); }); };
    b.FusionTitles = [] { OnWindow([](Fusion& w) { w.Titles(); }); };
    // The image of the view; its path is left in F$ for the upload.
    b.FusionSaveImage = [] { OnWindow([](Fusion& w) { w.mnuSaveImage_Click(); }); };
    b.OpenCustomView = mnuCustom_Click;
}

}  // namespace velt
