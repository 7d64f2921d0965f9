#include "app/ui/SpecialDataLinks.h"

#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "formats/SnrThreshold.h"
#include "formats/ui/SpecialDataForms.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/ToolCommands.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"

namespace velt {

void RefreshSnrDisplay() {
    if (Start.SoundingShown == -1 && !Modes.LidarWindowOpen) {
        VeltCalc(0);
        EraseBoxes(0);
        ResetBosX("");
        Grapher(false);
        if (Display.BosX > 0) ReplayAnalyses();
    } else if (Modes.NoDataChecks == -1) {
        // The refresh empties the section's side panel; the analyses chosen are drawn again.
        const int16_t chosen = XAnal.BosXC;
        mnuRefresh_Click();
        XAnal.BosXC = chosen;
        if (XView.SectionPanels != 1) {
            ColorPanels();
        } else if (chosen > 0) {
            BossXPlot();
        }
        XTitles.Items["mnuRefresh"].enabled = true;
        if (XTitles.Apply) XTitles.Apply();
    } else if (Modes.LidarWindowOpen && LidarSnrRedraw) {
        LidarSnrRedraw();
    }
}

void InstallSpecialDataLinks(bool headless) {
    RegisterSpecialDataWindows();
    auto modal = [](const char* name) { return [name] { platform::Forms::Show(name, true); }; };
    ToolWindows.ToolSNR = modal("ToolSNR");
    XMenu.ToolSNR = modal("ToolSNR");
    MergeWindows.VaisalaOzoneMerge = modal("VaisalaOzoneMerge");
    // A sounding without pressure levels has nothing to put a surface under: as "Skip". Without
    // a display nobody can enter a surface either: the open goes on as after "Skip", and the
    // run's output says so.
    CommandWindows.Dialogs["ACARSform"] = [headless] {
        if (Snd.PresLvl < 1) return;
        if (headless) {
            platform::CurrentPrompts().MsgBox("No surface level was added to this aircraft sounding: nobody can enter "
                                              "one in a run without a display (the dialog's \"Skip\").",
                                              platform::style::Information, "  ACARS Sounding:  " + Snd.VELTNAME);
            return;
        }
        platform::Forms::Show("ACARSform", true);
    };
    RefreshSnrDisplays = RefreshSnrDisplay;
}

}  // namespace velt
