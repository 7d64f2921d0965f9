// The Custom View's section panels: the Cross-Section panel that draws the loaded dataset into
// its panel and leaves the plot's geometry behind, the marker line of the current sounding on
// every section panel, and the step that makes one sounding of the dataset current.

#include <algorithm>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "diagram/AnalysisLayout.h"
#include "mainwindow/MergeCommands.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/ProfileCache.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/ui/FusionWindow.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionPlacement.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

// Where each sounding stands on section panel `panel` as the panel drew it: the plot of its
// geometry file (just read), narrowed on a meteogram panel that shows a projection frame. The
// renderer's own positions are those of the panel drawn last.
std::vector<float> PanelPositions(int panel, bool meteogram) {
    const SectionRenderState& d = XDraw;
    SectionGeometry g;
    g.EdgeLeft = vb::CInt(d.GraphLeft);
    g.base = d.base;
    if (meteogram && XMeteo.ProjectionPanels[size_t(panel)] && FusionWin.ProjDataWidth[size_t(panel)] > 0)
        g.base = FusionWin.ProjDataWidth[size_t(panel)];
    const int n = Section.iSetX;
    std::vector<float> axis(size_t(std::max(n, 0)) + 1, 0.0f);
    // A dataset opened since the last drawing may have no sounding positions yet.
    const long stored = XData.PosX.allocated() ? XData.PosX.ubound() : 0;
    for (int i = 1; i <= n && i <= stored; ++i) axis[size_t(i)] = XData.PosX(i);
    const bool time = Section.Method == section::Time;
    return PlaceSoundings(axis, n, time, time && Section.Direction_s == section::Reverse, g).PosX;
}

}  // namespace

void Fusion::SetPanelSectionFonts() {
    // The section's text keeps the size the section gives it at the program's font ratio; the
    // panel's ratio, which shrinks text with the panel, would print it a few pixels high.
    const float panelRatio = Screen.FontRatio;
    Screen.FontRatio = FusionWin.KeptFontRatio;
    SetSectionFonts();
    Screen.FontRatio = panelRatio;
}

void Fusion::CrossSectionPanel(int panel) {
    FusionWindowState& f = FusionWin;
    PreparePanel(panel);
    PanelFontScale(panel);
    PanelFrame();
    if (!f.SectionView) Words.DataSet_s.clear();
    XWin.FusionPanel_s = f.PanelTag;
    XAnal.PanelNum_s = f.PanelTag;  // the panel's own terrain file
    XWin.FusionView_s = Modes.CustomViewSuffix;
    XDraw.FusionPanel = static_cast<int16_t>(panel);
    XDraw.FusionSuffix = Modes.CustomViewSuffix;
    // A section panel has no projection frame, whatever a meteogram panel of this index had.
    XMeteo.ProjectionPanels[size_t(panel)] = 0;
    GetCrossSection(f.PanelTag);
    const std::string kept = Words.MSG;
    Words.MSG.clear();
    // Without the section window the section is drawn straight into the panel.
    const auto keptGraphX = XForm.GraphX;
    if (!keptGraphX)
        XForm.GraphX = [](const std::string& word) {
            SetPanelSectionFonts();
            XDraw.GX_s = word;
            CrossSection_GraphX(word);
        };
    try {
        CrossSection_LoadCode();
    } catch (...) {
        XForm.GraphX = keptGraphX;
        throw;
    }
    XForm.GraphX = keptGraphX;
    if (Words.MSG.empty()) Words.MSG = kept;
    SaveSectionGeometry(f.PanelTag);
    RessetBosXC(f.PanelTag);
    const int16_t chosen = SectionAnalyses.BosXC;
    xtool::EraseXBoxes();
    SectionAnalyses.BosXC = chosen;
    if (!Words.DataSet_s.empty() && chosen > 0) BossXPlot();
}

void Fusion::HighlightSectionLine(int16_t k, const std::string& range) {
    FusionWindowState& f = FusionWin;
    // 1. Only a section view with a panel that shows the current sounding gets markers.
    if (!f.HasSoundingPanel || f.ArrangeMode || Words.DataSet_s.empty()) return;
    // 2.
    const double n = range.empty() ? 0 : vb::Val(range);
    const bool plus = range.empty() || n > 0;
    const int entry = static_cast<int>(n < 0 ? -n : n);
    // 3.
    const auto pass = [&](const vb::Array<int16_t>& list, int16_t count, bool meteogram) -> bool {
        if (plus && k == f.HighlightedSounding) return false;
        int from = 1, to = count;
        if (!range.empty()) {
            from = entry;
            if (plus) to = std::min<int>(entry, count);
        }
        for (int e = from; e <= to; ++e) {
            const int p = list(e);
            Draw.DrawSurface = &Picture1[p]->surface();
            GetSectionGeometry(vb::Trim(vb::Str(p + 1)));
            const SectionRenderState& d = XDraw;
            const std::vector<float> x = PanelPositions(p, meteogram);
            const int last = static_cast<int>(x.size()) - 1;
            const int16_t old = f.HighlightedSounding;
            if (plus && old > 0 && old != k && old <= last)
                CrossSection_LineHighlight(0, x[size_t(old)], d.GraphTop, d.GraphBottom, 0);
            if (k >= 1 && k <= last) CrossSection_LineHighlight(0, x[size_t(k)], d.GraphTop, d.GraphBottom, 0);
            f.LineHighlighted = -1;
        }
        return true;
    };
    if (!pass(f.SectionPanelList, f.SectionPanelCount, false)) {
        Draw.DrawSurface = &WindowSurface();
        return;
    }
    if (!pass(f.MeteogramPanelList, f.MeteogramPanelCount, true)) {
        Draw.DrawSurface = &WindowSurface();
        return;
    }
    // 4.
    f.HighlightedSounding = plus ? k : static_cast<int16_t>(-1);
    // 5.
    Draw.DrawSurface = &WindowSurface();
}

void Fusion::SectionSounding(int16_t k) {
    // 1. A live run builds the section again first and reopens it.
    if (Modes.TimerActive) {
        Section.AutoTimeSection = -1;
        if (!MergeWindows.CrossSectionX) vb::Raise(vb::err::FileNotFound, "the dataset builder is not installed");
        MergeWindows.CrossSectionX();
        CrossSection_Initialize();
    }
    // 2.
    CrossSection_LoadMiniData(k);
    // 3.
    Snd.VELTNAME = Words.DataSet_s;
    std::string work = "Interactive.dat";
    SaveRAWquick(work);
    Snd.DataForm_s.clear();
    velt::Load.DataFormX.clear();
    Snd.PresLvlX = 0;
    velt::Load.BufrLevelWinds = 0;
    VeltCalc(0);
    // 4.
    if (FusionWin.HasSoundingram) LoadSounding(1);
}

}  // namespace velt
