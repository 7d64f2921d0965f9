#include "app/ui/CustomViewLinks.h"

#include "app/startup/WorkFiles.h"
#include "automation/batch/BatchWindows.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "diagram/WaveDiagram.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/WindowSwitch.h"
#include "platform/Forms.h"
#include "tools/customview/ui/FusionWindow.h"
#include "xsection/LiveCycle.h"
#include "xsection/SectionMenus.h"
#include "xsection/ui/AppendSoundingsForm.h"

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
    // The view's Real-Time item opens the Real-Time Display Options window.
    FusionLinks.InstallLiveOptions = InstallAppendSoundings;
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
    // The toolbar's right click on a panel: the view's Program Options at the toolbar's page.
    ToolbarHosts.FusionProgramOptions = [] {
        FileCmd.ToolbarTab = Tool.OptionsTab;
        OnWindow([](Fusion& w) { w.mnuProgram_Click(); });
    };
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
    // The batch processor goes to sounding SoundingNum + 1 through the view's step.
    b.SequenceFusion = [] { OnWindow([](Fusion& w) { w.SequenceFusion(39); }); };
    b.FusionTitles = [] { OnWindow([](Fusion& w) { w.Titles(); }); };
    // The image of the view; its path is left in F$ for the upload.
    b.FusionSaveImage = [] { OnWindow([](Fusion& w) { w.mnuSaveImage_Click(); }); };
    b.OpenCustomView = mnuCustom_Click;
}

}  // namespace velt
