/*
 * Carries out the section window's own menu entries and writes the batch-load file. A command
 * usually puts its inputs into shared state such as Words.MSG, calls a window or dialog through a
 * link in XMenu, then reads the answer back from shared state and redraws when needed.
 * XWin.XRedrawBusy stands at -1 around several of the longer commands and has to return to 0 on
 * each way out of them. A link may be empty, so it is tested before the call: some commands then
 * fall back or do nothing, others throw HookMissing.
 */
#include "xsection/SectionMenus.h"

#include <algorithm>
#include <optional>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/FolderAccess.h"
#include "core/Hooks.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/MakerAddresses.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "sounding/CurrentSounding.h"
#include "diagram/AnalysisLayout.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/ImageSave.h"
#include "xsection/SectionCursorDrawing.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionState.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

// The text is taken from Words.MSG, so a caller sets that before the call. Title and text stay in
// XMenuWords, and the answer goes to Words.MsgAnswer.
void Info(const std::string& title) {
    XMenuWords.InfoTitle = title;
    XMenuWords.InfoText = Words.MSG;
    Words.MsgAnswer = SectionWindowBox(Words.MSG, platform::style::Information, title);
}

void Titles() {
    if (XForm.Titles) XForm.Titles();
    else CrossSection_Titles();
}

// The maker's site without its closing "/".
std::string MakerSite() {
    std::string site(MakerHomePage);
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site;
}

// The special quantities the section's soundings carry.
void MenuFlagsFromData() {
    SectionMenuWords& w = XMenuWords;
    const SectionDatasetState& d = XData;
    // Arrays are 1-based. An unallocated array counts as no flags, and the scan stops at the
    // smaller of the sounding count and the array's upper bound, so a short array is not read past
    // its end.
    auto any = [](const vb::Array<int16_t>& a, long n) {
        for (long j = 1; a.allocated() && j <= n && j <= a.ubound(); ++j)
            if (a(j)) return true;
        return false;
    };
    const long n = Section.iSetX;
    if (any(d.OzoneFlagX, n)) w.OzoneFlag = -1;
    if (any(d.LiquidWaterFlagX, n)) w.LiquidWaterFlag = -1;
    if (any(d.VaporDensityFlagX, n)) w.VaporDensityFlag = -1;
    if (any(d.OmegaFlagX, n)) w.OmegaFlag = -1;
    if (any(d.WindWFlagX, n)) w.WindWFlag = -1;
    if (any(d.BackscatterFlagX, n)) w.BackscatterAvailable = -1;
    if (any(d.SNRFlagX, n)) w.SNRAvailable = -1;
}

void Run(const std::function<void()>& link, const std::function<void()>& fallback) {
    if (link) link();
    else fallback();
}

// A window of another part that the program installs; a build without it fails loudly.
void Open(const std::function<void()>& link, const char* name) {
    if (!link) throw HookMissing(name);
    link();
}

}  // namespace

// A name without a dot comes back whole, "a.b.c" gives "a", and a name that begins with a dot
// gives an empty string.
std::string SectionImageName(const std::string& dataSet) {
    const std::size_t dot = dataSet.find('.');
    return dot == std::string::npos ? dataSet : dataSet.substr(0, dot);
}

// Folder and file name are joined as they are, so Paths.DriveP has to end with its separator.
void PlayProgramSound(const std::string& wav) { platform::CurrentServices().PlaySound(Paths.DriveP + wav, true); }

void WriteBatchAuto() {
    vb::ItemWriter w;
    w.writeWhole(SectionAnalyses.BosXC).endLine();
    for (int k = 1; k <= SectionAnalyses.BosXC; ++k) w.writeWhole(SectionAnalyses.BosXCodes(k)).endLine();
    // Empty, non-numeric and out-of-range texts all become 0, because the exceptions of stoll are
    // caught. Leading digits are enough: "12 km" gives 12.
    const auto number = [](const std::string& s) -> long long {
        try {
            return s.empty() ? 0 : std::stoll(vb::Trim(s));
        } catch (const std::exception&) {
            return 0;
        }
    };
    // The 50 entries of the batch panel list, one a line: per panel a number, a switch, a
    // number and two texts; entries 21 to 50 are empty lines.
    const vb::Array<std::string>& b = XMenuWords.BatchPanels;
    for (int k = 1; k <= 50; ++k) {
        if (k > 20) {
            w.writeEmpty().endLine();
            continue;
        }
        // The remainder is the item's place within its panel, in the order mnuBatchLoad_Click
        // fills them. For k = 8 it is 7 % 5 = 2, the third item of panel 2, written as a whole
        // number.
        switch ((k - 1) % 5) {
            case 0:
            case 2: w.writeWhole(number(b(k))); break;
            case 1: w.writeBool(number(b(k)) != 0); break;
            default: w.writeText(b(k)); break;
        }
        w.endLine();
    }
    w.save(Paths.DriveUser + "BatchXauto" + Paths.CFGnum_s + ".txt");
}

// The form's own menu procedures: the main window has procedures of the same names.
namespace section {

void mnuMain_Click() { ShowHelp(1380); }
void mnuContents_Click() { ShowHelp(0); }
void mnuSupport_Click() { ShowHelp(1080); }
void mnuStdVid_Click() { platform::CurrentServices().OpenWebAddress(MakerSite() + "/videos/StandardCrossSection.mp4"); }
void mnuAdvVid_Click() { platform::CurrentServices().OpenWebAddress(MakerSite() + "/videos/AdvancedCrossSection.mp4"); }
void mnuLicense_Click() { platform::CurrentServices().OpenDocument(Paths.DriveP + "License_VELT_CD.pdf"); }
void mnuWeb_Click() {
    // WebLogon takes no argument: the word left in Words.MSG is what sets the three web entries
    // apart.
    Words.MSG = "Main";
    WebLogon();
}
void mnuDownload_Click() {
    Words.MSG = "Update";
    WebLogon();
}
void mnuVideos_Click() {
    Words.MSG = "Videos";
    WebLogon();
}
void mnuAbout_Click() {
    Run(XMenu.AboutVELT, [] {
        platform::CurrentPrompts().MsgBox(std::string(ProgramTitle), platform::style::Information, "About VELT");
    });
}
void mnuExit_Click() {
    if (XMenu.Exit) XMenu.Exit();
}

void mnuAutoLoad_Click() {
    Sys.Autoload = Words.DataSet_s;
    Sys.AutoDrive = Paths.DriveX;
    // Name and drive are already stored here. A properties run stops at that, and a live section
    // sets its own type without touching the tick or showing a box.
    if (XWin.PropertiesRun) return;
    if (XWin.RealTimeSectionTF) {
        Sys.AutoType = "XSectionRT";
        return;
    }
    Sys.AutoType = "XSection";
    // A second click withdraws the choice: the name stored above is emptied again, which also
    // selects the blank-section message below.
    if (XTitles.AutoLoadTicked) {
        XTitles.AutoLoadTicked = false;
        Sys.Autoload.clear();
    } else {
        XTitles.AutoLoadTicked = true;
    }
    XTitles.Items["mnuAutoLoad"].checked = XTitles.AutoLoadTicked;
    if (XTitles.Apply) XTitles.Apply();
    std::string title;
    if (Sys.Autoload.empty()) {
        title = "VELT";
        Words.MSG = "A blank cross-section will be automicatlly displayed next time VELT is activated.";
    } else {
        title = Words.DataSet_s + " / " + Section.Description_s;
        Words.MSG = "This cross-section will be automicatlly displayed next time VELT is activated.";
    }
    Info(title);
}

void mnuBatchLoad_Click() {
    // A fresh array leaves entries 21 to 50 empty. Panel 3, for example, starts at (3 - 1) * 5 =
    // 10 and fills entries 11 to 15.
    XMenuWords.BatchPanels = vb::Array<std::string>(50);
    for (int p = 1; p <= 4; ++p) {
        const int at = (p - 1) * 5;
        XMenuWords.BatchPanels(at + 1) = std::to_string(XWin.PanelCode(p));
        XMenuWords.BatchPanels(at + 2) = std::to_string(XWin.OverlayTF(p));
        XMenuWords.BatchPanels(at + 3) = std::to_string(XWin.MeteoPos(p));
        XMenuWords.BatchPanels(at + 4) = XWin.PanelName_s(p);
        XMenuWords.BatchPanels(at + 5) = XWin.MeteoName_s(p);
    }
    if (!XMenu.CrossSectionBatch) throw HookMissing("XMenu.CrossSectionBatch");
    XMenu.CrossSectionBatch();
}

void mnuPrint_Click() {
    // These two values are put back before the redraw, so that it starts from what was set before
    // printing, whatever the print left in them.
    const int16_t keptCode = XMenuWords.LastCode;
    const float keptInterval = XMenuWords.LastInterval;
    XWin.XRedrawBusy = -1;
    Words.MSG = "CrossSection";
    Run(XMenu.PrintPlot, [] {
        if (!platform::CurrentPrompts().ChoosePrinter(platform::PrinterChoice{Start.PrinterName, true, 1, {}}))
            Words.AbortMSG = "Cancel";
    });
    // A cancelled print or an empty dataset needs no redraw; on that path the abort word is
    // cleared so that it can't be taken for a later cancel.
    if (Words.AbortMSG != "Cancel" && !Words.DataSet_s.empty()) {
        if (XForm.GraphX) XForm.GraphX("");
        Words.OtherMSG = "Redraw Analyses";
        XWin.KeepSectionTF = -1;
        XMenuWords.LastCode = keptCode;
        XMenuWords.LastInterval = keptInterval;
        XDraw.Colorized = 0;
        if (SectionView.SectionPanels == 1) {
            BossXPlot();
        } else {
            ColorPanels();
        }
        Titles();
    } else {
        Words.AbortMSG.clear();
    }
    XWin.XRedrawBusy = 0;
}

void mnuImage_Click() {
    XWin.XRedrawBusy = -1;
    const std::string name = SectionImageName(Words.DataSet_s);
    // "hide" is set for a section of several panels only. It is removed after the save if nothing
    // has replaced it, so that it does not reach a later reader of Words.MSG.
    if (SectionView.SectionPanels > 1) Words.MSG = "hide";
    PictureWindow* w = XMenu.Picture ? XMenu.Picture() : nullptr;
    if (w) SaveImageBMPorJPG(*w, name);
    if (Words.MSG == "hide") Words.MSG.clear();
    XWin.XRedrawBusy = 0;
}

void mnuCopy_Click() {
    const float keptWs = Screen.ws;
    XWin.XRedrawBusy = -1;
    // The scale is 1 just for the capture. The kept value must come back afterwards, since later
    // drawing reads Screen.ws.
    if (XOpts.WidescreenTF || XView.WideSkewT) Screen.ws = 1;
    if (XMenu.CopyToClipboard) XMenu.CopyToClipboard();
    Screen.ws = keptWs;
    Words.MSG = "Image has been saved to your ClipBoard";
    Info("VELT");
    XWin.XRedrawBusy = 0;
}

void mnuCustom_Click() {
    if (XMenuWords.PlotBusyTF) return;
    if (Modes.TimerActive) {
        Words.MsgAnswer = platform::CurrentPrompts().MsgBox("End the timer before proceeding.", platform::style::OKOnly,
                                                            "Download Timer is Running");
        return;
    }
    Snd.VELTNAME.clear();
    Words.MSG = "from CrossSection";
    XWin.CompareX = 0;
    XWin.CompareOn = 0;
    Open(XMenu.Fusion, "XMenu.Fusion");
}

void mnuAnalyze_Click() {
    LogCheck("CrossSection:mnuAnalyze:100");
    // The entry stands in the menu bar itself: no menu opens before it that would have taken
    // the horizontal cursor line away.
    if (XInputLinks.PosiLineExit) XInputLinks.PosiLineExit();
    else CrossSection_PosiLineExitX();
    XWin.XRedrawBusy = -1;
    // The live section's button is only put aside while the toolbar is up: it keeps its
    // caption (End or Resume) for when it comes back.
    if (XViewLinks.StopVisible) XViewLinks.StopVisible(false);
    if (XViewLinks.Label2) XViewLinks.Label2(false, "");
    MenuFlagsFromData();
    XMenuWords.ToolResetTF = 0;
    Words.OtherMSG = XData.XVersion;
    LogCheck("CrossSection:mnuAnalyze:200");
    // The program installs the Analyze toolbar; a build without it fails loudly.
    if (!XMenu.ToolXSection) throw HookMissing("XMenu.ToolXSection");
    XMenu.ToolXSection();
    LogCheck("CrossSection:mnuAnalyze:300");
    XWin.XRedrawBusy = 0;
    LogCheck("CrossSection:mnuAnalyze:400");
    Titles();
    LogCheck("CrossSection:mnuAnalyze:500");
    // The button returns for a live section and for real-time mode, the countdown label for a live
    // section alone.
    if ((XWin.RealTimeSectionTF || Modes.RealTimeMode) && XViewLinks.StopVisible) XViewLinks.StopVisible(true);
    // The countdown comes back while the section updates (its text with the next tick).
    if (XWin.RealTimeSectionTF && XViewLinks.Label2) XViewLinks.Label2(true, "");
    LogCheck("CrossSection:mnuAnalyze:999");
}

void mnuDiagram_Click() {
    // While a comparison is on, the command goes ahead only if the caller has put "CompareMode"
    // into Words.MSG; otherwise it shows the advice and stops.
    if (XWin.CompareX > 0 && Words.MSG != "CompareMode") {
        Words.MSG = "When using the Compare mode, you can only access Diagram options by right-clicking the mouse over "
                    "the Diagram of interest." +
                    std::string(vb::CrLf2) + "This is because both Diagrams are independently configured.";
        Info("Compare mode");
        Words.MSG.clear();
        return;
    }
    // The options dialog answers through XWin.DialogChangedTF (-1 after Apply).
    if (!XMenu.DiagramX) throw HookMissing("XMenu.DiagramX");
    const int16_t keptPanels = SectionView.SectionPanels;
    XWin.XRedrawBusy = -1;
    // Cleared first, because a value left from an earlier dialog would look like an Apply.
    XWin.DialogChangedTF = 0;
    XMenu.DiagramX();
    if (!XWin.DialogChangedTF) {
        XWin.XRedrawBusy = 0;
        return;
    }
    // A different number of panels drops the chosen analyses, the colour fill mark and the four
    // panel names, which belonged to the old layout.
    if (SectionView.SectionPanels != keptPanels) {
        SectionAnalyses.BosXC = 0;
        XDraw.Colorized = 0;
        for (int p = 1; p <= 4; ++p) XWin.PanelName_s(p).clear();
    }
    if (!Words.DataSet_s.empty()) PlotNewDiagram();
    Titles();
    XWin.XRedrawBusy = 0;
}

void mnuProgram_Click() {
    XWin.XRedrawBusy = -1;
    XWin.DialogChangedTF = 0;
    // The word has to be read before Words.MSG is cleared. With "Tool" the tab number is taken
    // over from XMenuWords.ii.
    const bool fromTool = Words.MSG == "Tool";
    if (fromTool) XMenuWords.ConfigTab = XMenuWords.ii;
    Words.MSG.clear();
    Open(XMenu.Config, "XMenu.Config");
    // After a call with "Tool", DialogChangedTF is left as the dialog set it and nothing is
    // redrawn here, so the caller can still see the change.
    if (XWin.DialogChangedTF && !fromTool) {
        XWin.DialogChangedTF = 0;
        GetCrossSection("");
        GetCrossSectionSys();
        mnuRefresh_Click();
    }
    XWin.XRedrawBusy = 0;
}

void mnuColorize_Click() {
    PlayProgramSound("click_menu.wav");
    const int16_t before = XView.ColorizeTF;
    // Any non-zero value counts as on and goes to 0; 0 goes to -1. The result is copied into
    // SectionView so that both states agree.
    XView.ColorizeTF = XView.ColorizeTF ? 0 : -1;
    SectionView.ColorizeTF = XView.ColorizeTF;
    XTitles.Items["mnuColorize"].checked = XView.ColorizeTF != 0;
    if (XTitles.Apply) XTitles.Apply();
    if (XView.ColorizeTF != before) mnuRefresh_Click();
}

void mnuEditor_Click() {
    // The program installs the gradient editor; a build without it fails loudly.
    if (!XMenu.GradientEditor) throw HookMissing("XMenu.GradientEditor");
    XMenu.GradientEditor();
}

void mnuSNR_Click() {
    Open(XMenu.ToolSNR, "XMenu.ToolSNR");
}

void mnuDiagLog_Click() {
    LogStart("", CurrentLogStartFacts());
}

void mnuSet_Click() { ExportSetFile(); }

}  // namespace section

}  // namespace velt

namespace velt {

void RunSectionMenuCommand(const std::string& name, const std::string& caption) {
    const auto c = SectionMenuCommands.find(name);
    // An entry whose function is empty is treated like one that isn't in the map: both end in
    // HookMissing with the entry's name and caption.
    if (c != SectionMenuCommands.end() && c->second) {
        c->second();
        return;
    }
    // Every entry's command is installed while the section window is loaded.
    throw HookMissing("SectionMenuCommands." + name + " (" + caption + ")");
}

}  // namespace velt
