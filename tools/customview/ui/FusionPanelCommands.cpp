// The Custom View's panel pop-up commands: the options dialog of the panel's kind beside the
// panel, the analyses toolbar, the parameter selector, the data listings, the parameter-list
// views, and the full-screen hand-over to the window of the panel's display.
#include <QApplication>
#include <stdexcept>

#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "analysis/WaveSettings.h"
#include "analysis/MountainWaveResults.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "core/InputPrompt.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/FontPalette.h"
#include "diagram/HodoState.h"
#include "diagram/LayerUtilities.h"
#include "diagram/WaveDiagram.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/HodoOptions.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/ThermoList.h"
#include "output/listings/ui/ListVelt.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/ui/SoundingramForm.h"
#include "tools/text/ui/ReportWindows.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/diagram/MeteogramOptionRules.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

// The size of the diagram options dialog, which places every option dialog of a panel, when
// the dialog is not loaded to be asked (twips).
constexpr double kDiagramDialogWidth = 7000, kDiagramDialogHeight = 7300;

// A window of another part by its name; the program's notice where no such window is registered.
void ShowModalByName(const char* name) {
    platform::Forms::Unload(name);
    try {
        platform::Forms::Show(name, true);
    } catch (const std::out_of_range&) {
        NotInThisVersion(name);
    }
}

void OpenHook(const std::function<void()>& f, const std::string& what) {
    if (f)
        f();
    else
        NotInThisVersion(what);
}

bool IsWeatherKind(const std::string& k, std::string& mode) {
    if (k == "Hail / No-Hail" || k == "Storm Category" || k == "Storm Character" || k == "Dry Microburst Potential")
        mode = "Severe";
    else if (k == "Precip Type" || k == "Thermogram")
        mode = "Winter";
    else if (k == "Fire Danger" || k == "Dust Storm Threat" || k == "Pollution Potential" || k == "Fog Probability" ||
             k == "Ozone Concentration" || k == "Air Comfort")
        mode = "Fire";
    else
        return false;
    return true;
}

// The page of the Fire / air-quality options for a nomogram kind (0: none of them).
int16_t FireAQPage(const std::string& k) {
    const char* kinds[] = {"Fire Danger", "Dust Storm Threat", "Pollution Potential",
                           "Ozone Concentration", "Fog Probability", "Air Comfort"};
    for (int16_t p = 0; p < 6; ++p)
        if (k == kinds[p]) return static_cast<int16_t>(p + 1);
    return 0;
}

// The main window's information text of a weather panel, asked as an embedded caller.
void EmbeddedHotInfo() {
    const int16_t kept = MainWin.EmbeddedDiagram;
    MainWin.EmbeddedDiagram = -1;
    try {
        HotInfo(0);
    } catch (...) {
        MainWin.EmbeddedDiagram = kept;
        throw;
    }
    MainWin.EmbeddedDiagram = kept;
}

// The sizes (twips) of the windows the rules below place: the analyses toolbar and the
// parameter catalogue.
constexpr double kToolbarWidth = 1860, kToolbarWideWidth = 3660, kToolbarHeight = 7500;
constexpr double kCatalogueWidth = 5145, kCatalogueHeight = 6600;

// The toolbar placement rule: left of the panel, or right of it when that is off the window,
// never past the window's right edge; from the panel's top, within 95 % of the window height.
std::pair<int16_t, int16_t> ToolbarPlace(const Fusion& w, int p, double width, double height) {
    const CustomViewLayout& l = CVLayout;
    const double windowW = w.width() * Screen.TwipsX, windowH = w.height() * Screen.TwipsY;
    double left = l.PanelPlace(p, 1) - 2000;
    if (left < 0) left = l.PanelSize(p, 1) + 1000;
    if (left > windowW - width) left = windowW - width;
    double top = l.PanelPlace(p, 2);
    if (top < 0) top = 0;
    if (top > 0.95 * windowH - height) top = 0.95 * windowH - height;
    return {static_cast<int16_t>(vb::CInt(left)), static_cast<int16_t>(vb::CInt(top))};
}

}  // namespace

// A kind the command does not serve: the program error of the Custom View.
static void PanelKindError(Fusion& w, const char* title) {
    platform::CurrentPrompts().MsgBox("Index =" + vb::Str(FusionWin.FusionPanel), platform::style::Critical, title);
    w.mnuClear_Click();
    if (FusionLinks.EndProgram) FusionLinks.EndProgram();
}

// ---- Diagram Options ----------------------------------------------------------------------------

void Fusion::mnuPopupFusion_Diag_Click() {
    FusionWindowState& f = FusionWin;
    const CustomViewLayout& l = CVLayout;
    const int p = f.FusionPanel;
    const std::string kind = l.PanelDisplay(p);
    if (kind == "-") return;
    TimersOff();
    Picture2->hide();
    f.PanelTag = std::to_string(p + 1);
    const std::string& tag = f.PanelTag;
    // 1.
    platform::Forms::Unload("ToolSkewT");
    GetConfig(tag);
    // 2. Beside the panel, by the size of the diagram options dialog.
    double dw = kDiagramDialogWidth, dh = kDiagramDialogHeight;
    if (platform::Form* d = platform::Forms::Find("Diagram")) dw = d->width() * Screen.TwipsX, dh = d->height() * Screen.TwipsY;
    const double windowW = width() * Screen.TwipsX, windowH = height() * Screen.TwipsY;
    double left = l.PanelPlace(p, 1) + l.PanelSize(p, 1) + 100;
    if (left > windowW - dw - 100) left = l.PanelPlace(p, 1) - dw - 200;
    double top = l.PanelPlace(p, 2);
    if (top > 0.95 * windowH - dh) top = 0.95 * windowH - dh;
    if (top < 0) top = 0;
    Sys.DiagramDlgLeft = static_cast<int32_t>(std::lround(left));
    Sys.DiagramDlgTop = static_cast<int32_t>(std::lround(top));
    // 3.
    ClearDialogChange();
    if (kind == "Sounding") {
        if (CommandWindows.DiagramForPanel)
            CommandWindows.DiagramForPanel(tag);
        else
            OpenHook(CommandWindows.Diagram, "Diagram Options");
        if (DialogChanged()) {
            SaveConfig(tag);
            ViewSounding(p);
        }
    } else if (kind == "Hodograph") {
        GetThermo(tag);
        HodoOptions.ViewPanelName = tag;
        OpenHook(CommandWindows.Hodogram, "Hodograph Options");
        if (DialogChanged() || HodoOptions.ApplyPressed) {
            if (!Snd.VELTNAME.empty() && HodoOptions.StormChanged) {
                LoadRAWquick(kInteractiveFile);
                HodoOptions.StormChanged = 0;
                // The new storm motion needs no second data check.
                Engine.RecalcMode = 10;
                VeltCalc(0);
            }
            SaveThermo(tag);
            HodographPanel(p);
        }
        HodoOptions.ApplyPressed = 0;
    } else if (kind == "Mountain-Wave") {
        // The dialog shows the panel's own wave settings; its Apply writes them back to the
        // panel's file and asks for the waves to be computed again.
        WaveConfigLoad(tag);
        Waves.RecalcWaves = 0;
        ShowModalByName("DiagramM");
        if (DialogChanged() || Waves.RecalcWaves == -1) {
            SaveConfig(tag);
            MountainWavePanel(p);
        }
    } else if (kind == "Soundingram") {
        std::string name = tag;
        GetSoundingG(name);
        ShowModalByName("DiagramG");
        if (DialogChanged()) {
            name = tag;
            SaveSoundingG(name);
            SoundingramPanel(p);
        }
    } else if (kind == "Meteogram") {
        // The options window reads the panel's meteogram settings and writes them after Apply.
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "-1");
        if (MeteoOptionLinks.ShowPanelOptions) {
            bool projection = XMeteo.ProjectionPanels.at(size_t(p)) != 0;
            const bool redraw = MeteoOptionLinks.ShowPanelOptions(tag, projection);
            XMeteo.ProjectionPanels.at(size_t(p)) = projection ? -1 : 0;
            if (redraw) MeteogramPanel(p);
        } else {
            NotInThisVersion("Meteogram Options");
        }
        f.HighlightedSounding = 0;
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "");
    } else if (kind == "Cross-Section") {
        GetCrossSection(tag);
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "-1");
        ShowModalByName("DiagramX");
        if (DialogChanged()) {
            SetBosXC(tag);
            CrossSection_GraphXset();
            SaveCrossSection(tag);
            CrossSectionPanel(p);
            f.HighlightedSounding = 0;
        }
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "");
    } else if (kind == "Thermogram") {
        InputRequest r;
        r.OtherMSG = "Thermogram";
        r.caption = "Thermogram Height Selector";
        r.label = "KM (1-9)";
        r.initial = vb::Trim(vb::Str(DisplayOpts.ThermogramKm));
        const std::optional<std::string> a = AskInput(r);
        if (a && !vb::Trim(*a).empty()) {
            DisplayOpts.ThermogramKm = vb::CInt(vb::Val(*a));
            SaveSounding();
            NomogramPanel(p);
        }
    } else if (const int16_t page = FireAQPage(kind); page) {
        FileCmd.OptionsTab = page;
        ShowModalByName("FireAQoptions");
        ClearDialogChange();
        NomogramPanel(p);
    } else {
        PanelKindError(*this, "Fusion Diagram Error");
        return;
    }
    ClearDialogChange();
    // 4.
    Draw.DrawSurface = &Picture1[0]->surface();
    Titles();
    TimersOn();
}

// ---- Full Screen --------------------------------------------------------------------------------

void Fusion::mnuPopupFusion_Full_Click() {
    FusionWindowState& f = FusionWin;
    const int p = f.FusionPanel;
    const std::string kind = CVLayout.PanelDisplay(p);
    if (kind == "-") return;
    // 1.
    f.FullScreenCall = -1;
    const bool sectionData = f.SectionView && !Words.DataSet_s.empty();
    // 4. The section's current sounding, written where the full window reads it.
    const auto sectionSounding = [&] {
        Snd.VELTNAME = Words.DataSet_s + "_Sounding";
        Start.LoadQueue = Snd.VELTNAME;
        Paths.DriveD = Paths.DriveX;
        Paths.DataFileName = Paths.DriveX + Snd.VELTNAME;
        Paths.DriveFileName = Paths.DataFileName;
        SaveRAW(Paths.DataFileName, 0, 0, 0, 0, 0);
    };
    // The display values this window changed while it was open, as it found them.
    const auto restoreScale = [] {
        Cfg.MBLimit = f.KeptMBlimit;
        Cfg.MBLimitInt = f.KeptMBlimit;
        Draw.DrawScale = f.KeptDrawScale;
    };
    const auto restorePlaces = [] {
        Screen.FontRatio = f.KeptFontRatio;
        Tool.ToolbarLeft = f.KeptToolbarLeft;
        Tool.ToolbarTop = f.KeptToolbarTop;
        Sys.DiagramDlgLeft = f.KeptDialogLeft;
        Sys.DiagramDlgTop = f.KeptDialogTop;
    };
    const auto restoreFonts = [] {
        Screen.FontRatio = f.KeptFontRatio;
        SetFonts();
        Draw.DrawScale = f.KeptDrawScale;
    };
    // The main window draws as itself again: its hodograph is no panel's (a panel's wind points
    // are drawn larger).
    const auto showMain = [] {
        Modes.CustomViewMode = 0;
        HodoView.FusionMode = 0;
        platform::Forms::Show("Sounding");
    };
    const auto leave = [] {
        // The full window took over: this window goes without ending the program.
        FusionWin.FullScreenCall = -1;
        if (platform::Forms::IsLoaded(kFusionFormName)) platform::Forms::Unload(kFusionFormName);
    };
    std::string mode;
    if (kind == "Sounding" || IsWeatherKind(kind, mode)) {
        // 2.
        Display.DisplayMode_s = kind == "Sounding" ? "Sounding" : mode;
        // 3.
        Words.MSG.clear();
        Start.SoundingShown = -1;
        Display.BosX = 0;
        restoreScale();
        // The main window opens as the return from this view, in the weather mode of a
        // nomogram panel.
        MainWin.FusionMode = -1;
        MainWin.ReturnToMain = kind == "Sounding" ? 0 : -1;
        Start.LoadQueue.clear();
        // The main window's readouts follow the pointer over the sounding at once, not only
        // after its first focus event.
        if (!Snd.VELTNAME.empty()) MainWin.ReadoutReady = -1;
        if (!MainWin.AutoLoadName.empty()) {
            Snd.VELTNAME = MainWin.AutoLoadName;
            MainWin.AutoLoadName.clear();
        }
        // The toolbar's analysis boxes go with the view's panel; the main window lays out its own.
        if (ToolWindows.EraseBoxes) ToolWindows.EraseBoxes();
        platform::Forms::Unload("ToolSkewT");
        GetThermo("");
        GetHodo("");
        if (sectionData) sectionSounding();
        restorePlaces();
        showMain();
        leave();
    } else if (kind == "Hodograph") {
        Words.MSG.clear();
        restoreScale();
        // The main window's level filter, when its test asks for it.
        FilterTest();
        if (Words.MSG == "filter") mnuFilter_Click();
        if (Cfg.HeightMode_s == "AGL" && Snd.PresLvl > 0) Layout.MBbase = Snd.PRS(1);
        HodoView.HeightLineX = 5710;
        HodoView.WindBarbX = 6120;
        MainWin.HodoView_s = "Hodograph";
        if (sectionData) sectionSounding();
        Words.MSG = "HODOentry";
        restorePlaces();
        showMain();
        leave();
    } else if (kind == "Mountain-Wave") {
        platform::Forms::Unload("MountainWave");
        Modes.CustomViewMode = 0;
        restoreFonts();
        if (sectionData) sectionSounding();
        Words.MSG = "from Fusion";
        platform::Forms::Show("MountainWave");
        leave();
    } else if (kind == "Soundingram") {
        std::string none;
        SaveSoundingG(none);
        // The window starts afresh from the current sounding, not from what the panel kept.
        GramWin.GramKeepData = 0;
        platform::Forms::Unload("Soundingram");
        Modes.CustomViewMode = 0;
        restoreFonts();
        if (sectionData) sectionSounding();
        Words.MSG = "from Fusion";
        platform::Forms::Show("Soundingram");
        leave();
    } else if (kind == "Cross-Section") {
        platform::Forms::Unload("CrossSection");
        Modes.CustomViewMode = 0;
        restoreFonts();
        Words.MSG = "from Fusion";
        Start.LoadQueue.clear();
        platform::Forms::Show("CrossSection");
        leave();
    } else {
        PanelKindError(*this, "Fusion Full Error");
    }
}

// ---- Analyses Toolbar ---------------------------------------------------------------------------

void Fusion::mnuPopupFusion_Tool_Click() {
    FusionWindowState& f = FusionWin;
    const CustomViewLayout& l = CVLayout;
    const int p = f.FusionPanel;
    const std::string kind = l.PanelDisplay(p);
    // 1. Only with data: a sounding in a sounding view, a dataset in a section view.
    const int16_t wholeLimit = static_cast<int16_t>(vb::CInt(Cfg.MBLimit));
    Picture2->hide();
    const bool loaded = f.SectionView ? !Words.DataSet_s.empty() : !Snd.VELTNAME.empty();
    if (!loaded || kind == "-") return;
    TimersOff();
    f.PanelTag = std::to_string(p + 1);
    const std::string& tag = f.PanelTag;
    if (kind == "Sounding") {
        Words.MSG.clear();
        FilterTest();
        if (Words.MSG == "filter") mnuFilter_Click();
        GetConfigPreserve();
        Draw.DrawSurface = &Picture1[p]->surface();
        LoadRAWquick(kInteractiveFile);
        VeltCalc(0);
        PanelFontScale(p);
        const auto [left, top] = ToolbarPlace(*this, p, Cfg.AnalysesBoxBoth ? kToolbarWideWidth : kToolbarWidth, kToolbarHeight);
        Tool.ToolbarLeft = left;
        Tool.ToolbarTop = top;
        platform::Forms::Unload("ToolSkewT");
        ResetBosX(tag);
        ViewSounding(p);
        // The toolbar serves this panel: its redraws go to the panel, not to the main diagram.
        Tool.HostNotSounding = -1;
        Tool.HostCrossSection = 0;
        Tool.CurrentPanel = static_cast<int16_t>(p);
        ShowModalByName("ToolSkewT");
        Draw.DrawScale = 1;
        SetBosX(tag);
    } else if (kind == "Mountain-Wave") {
        Words.MSG = "WaveListView";
        ShowModalByName("MountainList");
        Words.MSG.clear();
        // The wave the list left chosen, drawn on the panel with its own settings.
        Draw.DrawSurface = &Picture1[p]->surface();
        PanelFontScale(p);
        PanelFrame();
        GetConfig(tag);
        WaveConfigLoad(tag);
        GraphWave(-1);
    } else if (kind == "Soundingram") {
        PanelFontScale(p);
        const auto [left, top] = ToolbarPlace(*this, p, kToolbarWidth, kToolbarHeight);
        Gram.GramToolLeft = left;
        Gram.GramToolTop = top;
        Words.MSG = "PositionCheck";
        platform::Forms::Unload(kGramToolbarName);
        // The panel's soundingram runs in its hidden window, made by the panel's drawing.
        auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
        if (!gram) {
            SoundingramPanel(p);
            gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName));
            Words.MSG = "PositionCheck";
        }
        if (!gram) {
            NotInThisVersion(kGramFormName);
        } else {
            platform::Surface* panel = &Picture1[p]->surface();
            Draw.DrawSurface = panel;
            if (f.SectionView && GramNow.GramLoaded == 0) {
                GramNow.GramLoaded = 1;
                LoadSounding(1);
            }
            // The toolbar's analyses are the panel's and are drawn on it, not on the window.
            const int16_t keptMode = Modes.SoundingramMode;
            Modes.SoundingramMode = -1;
            GramTool.FusionPicture = panel;
            GramTool.FusionPanelName = tag;
            const auto after = [keptMode] {
                GramTool.FusionPicture = nullptr;
                GramTool.FusionPanelName.clear();
                Modes.SoundingramMode = keptMode;
            };
            try {
                std::string name = tag;
                GetSoundingG(name);
                gram->mnuAnalyze_Click();
                name = tag;
                SaveSoundingG(name);
            } catch (...) {
                after();
                throw;
            }
            after();
        }
        if (Words.MSG == "PositionCheck") Words.MSG.clear();
        Draw.DrawScale = 1;
    } else if (kind == "Meteogram") {
        // The parameter selector of the meteogram at its own place for the view.
        platform::Forms::Unload(xtool::kMeteoSelectorForm);
        xtool::XTool.MeteogramXmode = -1;
        const auto [left, top] = ToolbarPlace(*this, p, kToolbarWidth, kToolbarHeight);
        xtool::XTool.ViewToolLeft = left;
        xtool::XTool.ViewToolTop = top;
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "-1");
        CrossSection_GetXIntervals(tag);
        try {
            ShowModalByName(xtool::kMeteoSelectorForm);
        } catch (...) {
            xtool::XTool.MeteogramXmode = 0;
            throw;
        }
        CrossSection_SaveXIntervals(tag);
        MeteogramPanel(p);
        xtool::XTool.MeteogramXmode = 0;
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "");
    } else if (kind == "Cross-Section") {
        Draw.DrawSurface = &Picture1[p]->surface();
        PanelFrame();
        PanelFontScale(p);
        const auto [left, top] = ToolbarPlace(*this, p, kToolbarWidth, kToolbarHeight);
        Gram.GramToolLeft = left;
        Gram.GramToolTop = std::max<int16_t>(top, 0);
        platform::Forms::Unload("ToolXSection");
        RessetBosXC(tag);
        if (SectionAnalyses.BosXC > 0) Words.OtherMSG = "Redraw XBoxes";
        GetCrossSection(tag);
        Cfg.MBLimit = wholeLimit;
        CrossSection_GraphXset();
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "-1");
        CrossSection_GetXIntervals(tag);
        // The toolbar draws on the panel as the panel was drawn last: its plot area and scale.
        if (vb::FileExists(SectionGeometryFile(tag))) GetSectionGeometry(tag);
        xtool::XTool.ViewPanelMode = -1;
        xtool::XTool.ViewPanelIndex = static_cast<int16_t>(p);
        // The toolbar's Refresh: the panel's section drawn again from its own settings.
        xtool::XToolLinks.RedrawViewPanel = [this, tag](int16_t panel) {
            Draw.DrawSurface = &Picture1[static_cast<std::size_t>(panel)]->surface();
            GetCrossSection(tag);
            CrossSection_GraphXset();
            SetPanelSectionFonts();
            XDraw.GX_s.clear();
            CrossSection_GraphX("");
        };
        const auto done = [] {
            xtool::XTool.ViewPanelMode = 0;
            xtool::XTool.ViewPanelIndex = 0;
            xtool::XToolLinks.RedrawViewPanel = nullptr;
        };
        try {
            ShowModalByName("ToolXSection");
        } catch (...) {
            done();
            throw;
        }
        done();
        if (Words.OtherMSG == "Redraw XBoxes") Words.OtherMSG.clear();
        CrossSection_SaveXIntervals(tag);
        SetBosXC(tag);
        HighlightSectionLine(static_cast<int16_t>(Index.SoundingNum), "");
        Draw.DrawScale = 1;
        SetBosXC(tag);
    } else {
        PanelKindError(*this, "Fusion Tool Error");
        return;
    }
    Draw.DrawSurface = &Picture1[0]->surface();
    TimersOn();
}

// ---- Parameter Selector -------------------------------------------------------------------------

void Fusion::mnuPopupFusion_Param_Click() {
    FusionWindowState& f = FusionWin;
    const int p = f.FusionPanel;
    const std::string kind = CVLayout.PanelDisplay(p);
    if (kind == "-") return;
    TimersOff();
    Picture2->hide();
    f.PanelTag = std::to_string(p + 1);
    const std::string& tag = f.PanelTag;
    if (kind == "Sounding") {
        platform::Forms::Unload("ThermoList");
        GetConfig(tag);
        GetThermo(tag);
        {
            const CustomViewLayout& l = CVLayout;
            const double windowW = width() * Screen.TwipsX, windowH = height() * Screen.TwipsY;
            double left = l.PanelSize(p, 1) / 3 + l.PanelPlace(p, 1) - 4000;
            if (left < 0) left = l.PanelSize(p, 1) + l.PanelPlace(p, 1) + 500;
            if (left > windowW - kCatalogueWidth) left = windowW - kCatalogueWidth;
            double top = l.PanelPlace(p, 2);
            if (top < 0) top = 0;
            if (top > 0.95 * windowH - kCatalogueHeight) top = 0.95 * windowH - kCatalogueHeight;
            ThermoListLinks.TextW = vb::CInt(left);
            ThermoListLinks.TextH = vb::CInt(top);
        }
        ShowThermoList();
        SaveThermo(tag);
        SaveConfig(tag);
        ViewSounding(p);
    } else if (kind == "Mountain-Wave") {
        platform::Forms::Unload("Mountains");
        // The wave routines draw for this panel, from the diagram's lowest pressure.
        Draw.DrawSurface = &Picture1[p]->surface();
        Modes.MountainWaveMode = -1;
        Layout.MBbase = 1050;
        try {
            MountainEdits("");
        } catch (...) {
            Modes.MountainWaveMode = 0;
            throw;
        }
        Modes.MountainWaveMode = 0;
        PanelFontScale(p);
    } else {
        PanelKindError(*this, "Fusion Param Error");
        return;
    }
    Draw.DrawSurface = &Picture1[0]->surface();
    TimersOn();
}

// ---- Data Listings ------------------------------------------------------------------------------

void Fusion::mnuPopupFusion_List_Click() {
    FusionWindowState& f = FusionWin;
    const int p = f.FusionPanel;
    const std::string kind = CVLayout.PanelDisplay(p);
    if (kind == "-") return;
    TimersOff();
    Picture2->hide();
    if (kind == "Sounding" || kind == "Hodograph" || kind == "Storm Category") {
        ShowListVeltForPanel(kind == "Storm Category");
    } else if (kind == "Mountain-Wave") {
        ShowModalByName("WaveListing");
    } else if (kind == "Hail / No-Hail" || kind == "Storm Character" || kind == "Dry Microburst Potential") {
        Hot.EmbeddedPanel_s = kind == "Hail / No-Hail" ? "Hail" : kind == "Storm Character" ? "Character" : "Micro";
        EmbeddedHotInfo();
        QLabel* label = Picture1[p]->Label1;
        label->setText(platform::ToQString(Hot.EmbeddedPanel_s));
        label->setWordWrap(true);
        label->setGeometry(0, 0, Picture1[p]->width(), Picture1[p]->height());
        label->show();
    } else if (kind == "Precip Type") {
        Hot.EmbeddedPanel_s = "Precip";
        EmbeddedHotInfo();
        NotesState.A_s = Hot.EmbeddedPanel_s;
        Words.MSG = "Precip Type";
        OpenHook(CommandWindows.Notes, "Precip Type");
    } else {
        PanelKindError(*this, "Fusion List Error");
        return;
    }
    Draw.DrawSurface = &Picture1[0]->surface();
    TimersOn();
}

// ---- Parameter lists ----------------------------------------------------------------------------

static void ListView(Fusion& w, int16_t type) {
    FusionWin.PanelTag = std::to_string(FusionWin.FusionPanel + 1);
    GetConfig(FusionWin.PanelTag);
    Cfg.ThermoDisplayType = type;
    SaveConfig(FusionWin.PanelTag);
    w.ParamListPanel(FusionWin.FusionPanel);
}

void Fusion::mnuPopupFusionParam_Classic_Click() { ListView(*this, 1); }

void Fusion::mnuPopupFusionParam_Custom_Click() { ListView(*this, 2); }

void Fusion::mnuPopupFusionParam_EditCustom_Click() {
    FusionWindowState& f = FusionWin;
    const int p = f.FusionPanel;
    TimersOff();
    f.PanelTag = std::to_string(p + 1);
    // 1.
    GetThermo(f.PanelTag);
    // 2.
    {
        const CustomViewLayout& l = CVLayout;
        const double windowW = width() * Screen.TwipsX, windowH = height() * Screen.TwipsY;
        double left = l.PanelPlace(p, 1) - 6000;
        if (left < 1) left = 0.2 * windowW;
        double top = l.PanelPlace(p, 2);
        if (top + kCatalogueHeight > windowH) top = windowH - kCatalogueHeight;
        ThermoListLinks.TextW = vb::CInt(left);
        ThermoListLinks.TextH = vb::CInt(top);
    }
    // 3.
    platform::Forms::Unload("ThermoList");
    ShowThermoList();
    // 4.
    const vb::Array<std::string>& items = ThermoBox.ThermoItems;
    const long n = items.allocated() ? items.ubound() : 0;
    if (n == 0 || (n == 1 && items(1) == "Column2")) {
        platform::CurrentPrompts().MsgBox("This panel will therefore display the Classic view.",
                                          platform::style::Information, "No parameters were selected");
        mnuPopupFusionParam_Classic_Click();
    } else {
        SaveThermo(f.PanelTag);
        ParamListPanel(p);
    }
    TimersOn();
}

}  // namespace velt
