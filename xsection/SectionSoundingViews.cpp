#include "xsection/SectionSoundingViews.h"

#include <cmath>
#include <ctime>
#include <utility>

#include "analysis/VeltCalc.h"
#include "core/DiagramDisplay.h"
#include "core/DrawState.h"
#include "core/Hooks.h"
#include "core/ItemFile.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/FontPalette.h"
#include "diagram/PlotLayers.h"
#include "diagram/WindSymbol.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "xsection/CompositeMap.h"
#include "xsection/LiveCycle.h"
#include "xsection/LiveSectionDates.h"
#include "xsection/LiveSectionState.h"
#include "xsection/LiveTimeLabels.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionKeys.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionLegends.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionSoundingCommands.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWideSkewT.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

constexpr const char* kMiniName = "MiniVELT";
constexpr const char* kInteractive = "Interactive.dat";
constexpr const char* kRadiometric = "Ombrix (Radiometric)";
// The section's reference layout: a 4:3 screen of 6440 by 4800 logical units.
constexpr float kSectionRight = 6440, kSectionBottom = 4800;

void Run(const std::function<void()>& f) {
    if (f) f();
}

// The current sounding as the RAW file "MiniVELT" in the data folder, queued for the main
// window.
void WriteMiniVELT() {
    Snd.VELTINFO = Snd.VELTNAME + " - " + Snd.VELTINFO;
    Snd.VELTNAME = XViews.MiniMode_s = kMiniName;
    XViews.KeepFolder_s = Paths.DriveD;
    SaveRAW("", Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag, Snd.WindWFlag);
    XWin.KeepSectionTF = -1;
    XViews.MiniExpandTF = -1;
    platform::SetProgramPointer(platform::kBusyPointer);
    XViews.AppendLoadTF = 0;
    XViews.ReloadName = kMiniName;
    XViews.ReloadTF = -1;
}


}  // namespace

// ---- Sounding Main Diagram --------------------------------------------------------------------

void mnuXSounding_Click() {
    WHATSUB("mnuXSounding");
    // A zoomed section reopens whole on return.
    if (XWin.ZoomedTF) {
        Words.MSG = "pre-restore";
        mnuRestore_Click();
    }
    Index.NumVelts = 0;
    XWin.CompareX = 0;
    XWin.CompareOn = 0;
    XViews.SoundingInSectionTF = 0;
    XViews.ToolLeft = 500;
    XViews.ToolTop = 400;
    if (XWin.SavedFontRatio > 0) Screen.FontRatio = XWin.SavedFontRatio;
    // The wide skew-T's analyses go with it: the main diagram comes up with none of them chosen
    // or switched on (a main window that starts with a file named reads no selection of its
    // own, and would draw the skew-T's).
    Display.BosX = 0;
    EraseBoxes(0);
    const bool expanding = Words.MSG == "ExpandMiniSounding";
    // A sounding to show has been written to its file, which the main window loads; without
    // one the main window comes back with the sounding it showed when it handed over (a
    // sounding of a multi-sounding file is named with ".multiple." and its listing line: the
    // main window cuts the name, and its listing chooses that line).
    Snd.PresLvl = Snd.WindLvl = 0;
    if (!XViews.ReloadName.empty() && XViews.ReloadTF) {
        Start.LoadQueue = XViews.ReloadName;
        if (!XViews.KeepFolder_s.empty()) Paths.DriveD = XViews.KeepFolder_s;
    } else if (MainWin.CrossSectionVisited && !MainWin.HandOverName.empty()) {
        Start.LoadQueue = MainWin.HandOverName;
        if (!MainWin.HandOverDrive.empty()) Paths.DriveD = MainWin.HandOverDrive;
    } else if (Start.CommandLineFolder.empty()) {
        // A file named on the command line of a start that opened this window first stays
        // queued: the main window loads it, from its folder, the first time it opens.
        Start.LoadQueue.clear();
    }
    if (!expanding) {
        Cfg.MBLimit = PlotState.SavedMBlimit;
        Snd.VELTNAME.clear();
        Words.LoadType_s.clear();
    } else {
        Words.LoadType_s = "RAW";
        Words.OtherMSG = Words.MSG;
        XWin.ReturnDataSet_s = Words.DataSet_s;
        XWin.ReturnXCount = SectionAnalyses.BosXC;
    }
    if (Cfg.MBLimit == 0) Cfg.MBLimit = 100;
    const float top = Cfg.MBLimit;
    GetConfig("");
    // The diagram settings keep the top the hand-over chose.
    Cfg.MBLimit = top;
    platform::SetProgramPointer(platform::kDefaultPointer);
    Words.MSG = "TransferToSounding";
    if (!Words.DataSet_s.empty() || XWin.KeepSectionTF) {
        if (Snd.DataForm_s == kRadiometric && XViews.RadiometricReturnTF) {
            Start.LoadQueue.clear();
            Index.NumVelts = Index.SoundingNum = 0;
            XInput.SoundingNum = 0;
            Snd.VELTNAME.clear();
            XViews.ReloadTF = 0;
            XViews.RadiometricReturnTF = 0;
        } else {
            XWin.ReturnDataSet_s = Words.DataSet_s;
            XWin.ReturnXCount = SectionAnalyses.BosXC;
            Modes.NoDataChecks = -1;
            Words.OtherMSG = "ExpandMiniSounding";
            XViews.ReloadTF = -1;
            XWin.ReturnToSectionTF = -1;
        }
    }
    LogCheck("CrossSection:mnuXSounding:900  LoadQueue = " + Start.LoadQueue);
    if (Start.LoadQueue.find(".multiple.") != std::string::npos)
        ShowChoosingHandedOverSounding(Start.LoadQueue, [] { Run(XViewLinks.ShowMainWindow); });
    else
        Run(XViewLinks.ShowMainWindow);
    // Once shown, the main window has taken what it loads.
    XViews.ReloadName.clear();
    XViews.ReloadTF = 0;
}

// ---- The wide skew-T's sounding ---------------------------------------------------------------

void mnuPopupX_Full_Click() {
    WHATSUB("mnuPopupX_Full");
    CrossSection_LoadMiniData(XInput.SoundingNum);
    WriteMiniVELT();
    mnuXSounding_Click();
}

void ExpandMiniSounding() {
    WHATSUB("ExpandMiniSounding");
    WriteMiniVELT();
    Words.MSG = "ExpandMiniSounding";
    mnuXSounding_Click();
}

void mnuPopupX_List_Click() {
    WHATSUB("mnuPopupX_List");
    const auto load = [] { LoadRAWquick(kInteractive); };
    if (XViewLinks.ListVelt) {
        XViewLinks.ListVelt(load);
        return;
    }
    load();
    VeltCalc(0);
}

void mnuAnalyzeSound_Click() {
    WHATSUB("mnuAnalyzeSound");
    XViews.SoundingInSectionTF = -1;
    LoadRAWquick(kInteractive);
    VeltCalc(0);
    Screen.FontRatio = 1.2f;
    SetFonts();
    float width = 0, height = 0;
    if (XViewLinks.WindowSize) XViewLinks.WindowSize(width, height);
    XViews.ToolTop = vb::CInt(0.1 * height);
    XViews.ToolLeft = vb::CInt(0.6 * width);
    {
        // The toolbar starts from the skew-T's own analysis selection, not the main window's.
        const int16_t kept = WindColumn.WideSkewT;
        WindColumn.WideSkewT = -1;
        ResetBosX("");
        WindColumn.WideSkewT = kept;
    }
    XMenuWords.ToolResetTF = -1;
    if (XInputLinks.WideSkewTplot) XInputLinks.WideSkewTplot(99);
    const int16_t fusion = XWin.FusionMode;
    XWin.FusionMode = -1;
    try {
        // The program installs the sounding toolbar; a build without it fails loudly.
        if (!XViewLinks.ToolSkewT) throw HookMissing("XViewLinks.ToolSkewT");
        XViewLinks.ToolSkewT();
    } catch (...) {
        XWin.FusionMode = fusion;
        throw;
    }
    XWin.FusionMode = fusion;
    SetBosX("");
    if (XWin.DialogChangedTF) {
        XWin.DialogChangedTF = 0;
        if (XInputLinks.WideSkewTplot) XInputLinks.WideSkewTplot(99);
    }
    Run(XViewLinks.MakeCurrentSurface);
    GetXKyes();
    if (XViewLinks.SetCoordinates) XViewLinks.SetCoordinates(0, 0, kSectionRight, kSectionBottom);
    Run(XViewLinks.Focus);
}

void mnuDiagramSound_Click() {
    WHATSUB("mnuDiagramSound");
    XViews.SoundingInSectionTF = -1;
    // These are the skew-T's own diagram settings: read from and written to its file, never
    // the main window's.
    const auto skewTSettings = [](const std::function<void()>& f) {
        const int16_t kept = Modes.CrossSectionFlag;
        Modes.CrossSectionFlag = -1;
        try {
            f();
        } catch (...) {
            Modes.CrossSectionFlag = kept;
            throw;
        }
        Modes.CrossSectionFlag = kept;
    };
    skewTSettings([] { GetConfig(""); });
    XWin.DialogChangedTF = 0;
    // The program installs the sounding diagram options; a build without them fails loudly.
    if (!XViewLinks.Diagram) throw HookMissing("XViewLinks.Diagram");
    XViewLinks.Diagram();
    if (XWin.DialogChangedTF) {
        XWin.DialogChangedTF = 0;
        skewTSettings([] { SaveConfig(""); });
        XInput.ReloadSkewT = -1;
        --XInput.SoundingNum;
        // One step on shows the same sounding again, drawn with the new settings.
        if (XInputLinks.WideSkewTplot) XInputLinks.WideSkewTplot(39);
    }
    GetCrossSection("");
    Run(XViewLinks.Focus);
}

// ---- Composite Sounding Map -------------------------------------------------------------------

void mnuSectionMap_Click() {
    WHATSUB("mnuMap");
    const int bottom = XDraw.GraphBottom;
    if (XView.WideSkewT) Run(XViewLinks.LineHighlight);
    CompositeSoundingMapCommand([] {
        if (XViewLinks.ShowCompositeMap) XViewLinks.ShowCompositeMap();
    });
    Display.SurfaceName_s = "xsection";
    XDraw.GraphBottom = bottom;
    if (Words.MSG == "ExpandMiniSounding") {
        ExpandMiniSounding();
        return;
    }
    // The section is drawn again with its analyses before a hand-over takes the window away,
    // so that the return finds them.
    const bool transfer = Words.MSG == "TransferToSounding";
    const int16_t kept = SectionAnalyses.BosXC;
    GetCrossSection("");
    mnuRefresh_Click();
    SectionAnalyses.BosXC = kept;
    BossXPlot();
    SectionLegends();
    if (transfer) {
        Words.MSG.clear();
        mnuXSounding_Click();
    }
}

// ---- Real time ---------------------------------------------------------------------------------

void mnuReal_Click() {
    WHATSUB("mnuReal");
    XWin.CompareX = 0;
    XWin.CompareOn = 0;
    platform::SetProgramPointer(platform::kDefaultPointer);
    CrossSectionRealTimer();
}

void RealTimeResumed() {
    if (XViewLinks.Timer3) {
        XViewLinks.Timer3(false);
        XViewLinks.Timer3(true);
    }
    Live.RTstartTime = static_cast<long>(std::llround(LiveSecondsOfDay() + 1));
    if (XViewLinks.Label2) XViewLinks.Label2(false, "");
    if (XViewLinks.StopVisible) XViewLinks.StopVisible(false);
    if (XView.SectionPanels > 1) ColorPanels();
    else BossXPlot();
    if (XViewLinks.StopVisible) XViewLinks.StopVisible(XViews.RealTimeButtonTF != 0);
    if (XViewLinks.Label2) XViewLinks.Label2(XWin.RealTimeSectionTF != 0, "");
    platform::SetProgramPointer(platform::kDefaultPointer);
}


// ---- Installation ------------------------------------------------------------------------------

void InstallSectionSoundingViews() {
    SectionMenuCommands["mnuXSounding"] = mnuXSounding_Click;
    SectionMenuCommands["mnuPopupX_Full"] = mnuPopupX_Full_Click;
    SectionMenuCommands["mnuPopupX_List"] = mnuPopupX_List_Click;
    SectionMenuCommands["mnuAnalyzeSound"] = mnuAnalyzeSound_Click;
    SectionMenuCommands["mnuDiagramSound"] = mnuDiagramSound_Click;
    SectionMenuCommands["mnuReal"] = mnuReal_Click;
    XInputLinks.ExpandSounding = ExpandMiniSounding;
    XInputLinks.CompositeMap = [] {
        if (SectionSoundingCommandsAvailable(1)) mnuSectionMap_Click();
    };
    XInterpLinks.RealTimeUpdate = mnuReal_Click;
    XViewLinks.LineHighlight = [] { ToggleSelectedColumn(XDraw.GraphTop, XDraw.GraphBottom); };
    // A live section's time axis carries its soundings' date-times; other time sections keep
    // their numeric labels.
    XDrawHooks.RealTimeLabels = [] {
        if (LiveMasksInUse()) CrossSection_RealTimeLabels();
        else NumericTimeLabels();
    };
}

void RemoveSectionSoundingViews() {
    for (const char* name :
         {"mnuXSounding", "mnuPopupX_Full", "mnuPopupX_List", "mnuAnalyzeSound", "mnuDiagramSound", "mnuReal"})
        SectionMenuCommands.erase(name);
    // The sounding diagram options and the sounding toolbar are the program's, installed once
    // at start-up: they stay for the next section window.
    SectionViewsLinks kept;
    kept.Diagram = std::move(XViewLinks.Diagram);
    kept.ToolSkewT = std::move(XViewLinks.ToolSkewT);
    XViewLinks = std::move(kept);
    XDrawHooks.RealTimeLabels = nullptr;
}

}  // namespace velt
