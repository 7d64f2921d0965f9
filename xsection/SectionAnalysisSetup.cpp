#include "xsection/SectionAnalysisSetup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisLayout.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionColorize.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayers.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionLegends.h"
#include "xsection/SectionMeteogram.h"
#include "xsection/SectionParameters.h"
#include "xsection/SectionPlacement.h"
#include "xsection/SectionState.h"
#include "xsection/SectionStore.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWeatherRow.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {
namespace {

bool TimeSection() { return Section.Method == section::Time; }

// The axis the analysis grids on: the layout of the panel being drawn.
SectionAxis AnalysisAxis() {
    SectionAxis a;
    a.Geometry = SectionGraphXset(XAnal.Contour.Opt.GridResolution, XAnal.Contour.Opt.SectionPanels);
    a.Geometry.GraphTop = XAnal.Contour.Area.GraphTop;
    a.TopPressure = SectionView.TopPressure;
    a.BottomPressure = SectionBottomPressure(TimeSection(), XData.MaxSfcPrs);
    return a;
}

// The storing of one parameter: made at its first sounding, kept for the others.
std::unique_ptr<SectionStore> gStore;

bool StoreColumn(int s, std::vector<float>& column, std::string& msg, int& topRow, StoredExtremes& e) {
    if (s == 1 || !gStore) {
        StoreRequest request;
        request.GX_s = XAnal.GX_s;
        request.ParamCode = XAnal.ParamCode;
        request.IntervalX = XAnal.IntervalX;
        request.XInterval.assign(XAnal.Contour.Intervals.XInterval.begin(), XAnal.Contour.Intervals.XInterval.end());
        StoreOptions options;
        options.Units.TempUnit_s = XAnal.TempUnit_s;
        options.Units.ThetaUnit_s = XView.ThetaUnit_s;
        options.WindUnit_s = XView.XWindUnits_s;
        options.WUnit_s = XView.WUnits_s;
        options.PWUnit_s = XView.WaterUnit_s;
        options.CrossWindDir = XStore.CrossWindDirection;
        options.Units.PVUDamp = XStore.PVULimitTF != 0;
        options.ThermalBoost = XStore.MagnifyNegativeTF != 0;
        options.XOzoneUnit_s = XStore.OzoneUnit_s;
        gStore = std::make_unique<SectionStore>(XData, std::move(request), AnalysisAxis(), std::move(options));
    }
    const bool found = gStore->StoreData(s, column, msg, topRow);
    e = gStore->Extremes();
    return found;
}

// The first entry of code taken off the window's chosen analyses; the later ones move up.
void DropChosenAnalysis(int16_t code) {
    SectionAnalysisList& list = SectionAnalyses;
    const int last = std::min<int>(list.BosXC, list.BosXCodes.ubound());
    for (int k = 1; k <= last; ++k) {
        if (list.BosXCodes(k) != code) continue;
        for (int m = k; m < last; ++m) list.BosXCodes(m) = list.BosXCodes(m + 1);
        list.BosXCodes(last) = 0;
        --list.BosXC;
        return;
    }
}

}  // namespace

void PrepareSectionAnalysis() {
    SectionAnalysisState& x = XAnal;
    SectionContouring& c = x.Contour;
    // Nobody answers the driver's boxes in a time-section batch, a batch or timer run, the
    // quiet modes and the live section's redraws: their texts go to the run's log.
    x.AutoRunX = x.NoPrompts = SectionWindowUnattended() || XDraw.RealTimeSection != 0 || XDraw.TimerRedraw != 0;
    c.Opt.GridResolution = XOpts.GridResolution;
    c.Opt.SectionPanels = std::max<int>(1, SectionView.SectionPanels);
    c.Opt.LabelSize_s = XOpts.ContourLabels_s;
    // The view settings of the analyses: the colour fill of the first one, the framed labels,
    // the smoothing passes and the temperature unit the values are stored and named in.
    c.Opt.ColorFill = SectionView.ColorizeTF != 0;
    c.Opt.FrameLabels = XView.LabelBoxTF != 0;
    x.GrdSmo = XView.GridSmoothing;
    x.TempUnit_s = XView.TempUnit_s;
    x.SoundingLines = XView.SoundingLinesTF != 0;
    SectionDrawArea& a = c.Area;
    a.GraphLeft = XDraw.GraphLeft;
    a.base = XDraw.base;
    a.GraphTop = XDraw.GraphTop;
    a.GraphHeight = XDraw.GraphHeight;
    a.StripHeight = XDraw.StripHeight;
    x.UpperMb = SectionView.TopPressure;
    x.Checks.TopPressure = SectionView.TopPressure;
    // The window's conditions the data checks follow: a busy section and a zoom take the
    // warnings as answered, cropped analyses need no upper-level wind test, the toolbar's
    // series of redraws asks nothing again.
    x.Checks.SectionBusy = XDraw.SectionBusy != 0;
    x.Checks.ZoomMode = XWin.ZoomedTF != 0;
    x.Checks.CropTF = XView.CropTF != 0;
    x.Checks.RedrawWord = xtool::XTool.RedrawXWord;
    x.Checks.ResizeRedraw = XWin.ResizeRedraw != 0;
    x.Checks.AutoSection = Section.AutoTimeSection != 0;
    x.Checks.AutoOpened = XWin.AutoOpened != 0;
    x.Checks.PressureUnits_s = Pgm.PressureUnits_s;
    x.SNRthresh = XOpts.SNRthresh;
    x.CropTF = XView.CropTF != 0;
    x.LegendMode = XView.LegendX;
    for (int k = 0; k <= kLastSectionParameter && k <= XStore.XInterval.ubound(); ++k) {
        c.Intervals.XInterval[size_t(k)] = XStore.XInterval(k);
        c.Intervals.ParamColor[size_t(k)] = XStore.XColor(k);
        c.Intervals.ParamStyle[size_t(k)] = XStore.XStyle(k);
        c.Intervals.ParamWidth[size_t(k)] = XStore.XThickness(k);
    }

    // The soundings where the last drawing put them.
    x.iSetX = Section.iSetX;
    x.SndX.assign(size_t(std::max<int>(x.iSetX, 0)) + 1, a.GraphLeft);
    std::vector<float> elevation(x.SndX.size(), 0.0f);
    for (int s = 1; s <= x.iSetX; ++s) {
        if (XDraw.PosX.allocated() && s <= XDraw.PosX.ubound()) x.SndX[size_t(s)] = XDraw.PosX(s);
        if (XData.ElevXM.allocated() && s <= XData.ElevXM.ubound()) elevation[size_t(s)] = XData.ElevXM(s);
    }
    // Where the section top and each sounding's highest wind level stand on the panel: a wind
    // profile that stops well below the top limits the wind analyses there.
    const SectionAxis axis = AnalysisAxis();
    x.Checks.TopY = float(SectionSkew(axis.TopPressure, axis));
    x.Checks.WindTopY.assign(size_t(std::max<int>(x.iSetX, 0)) + 1, x.Checks.TopY);
    for (int s = 1; s <= x.iSetX; ++s) {
        const int top = XData.WindLvlX.allocated() && s <= XData.WindLvlX.ubound() ? XData.WindLvlX(s) : 0;
        if (top < 1 || !XData.HGTx.allocated() || XData.HGTx.ubound(1) < s || XData.HGTx.ubound(2) < top) continue;
        x.Checks.WindTopY[size_t(s)] = float(SectionScaler(XData.HGTx(s, top), "METER", axis));
    }
    const TerrainTables land = LandGrid(x.SndX, elevation, x.iSetX, TimeSection(), axis);
    x.SoundingCol = land.ColX;
    c.LandRow = land.TerrainRow;
}

void AnalyseSectionParameter(int16_t code) {
    const ParameterLookup look = SectionParameterWord(code, XAnal.Names);
    if (look.GX_s.empty()) return;
    PrepareSectionAnalysis();
    // The driver's list is the window's chosen analyses up to this one.
    XAnal.BosXCodes.assign(1, 0);
    XAnal.BosXC = 0;
    // The toolbar's toggle has just appended its analysis: the whole list, the new entry last
    // (a colour-filled analysis clicked again is listed twice and gets its contour lines).
    const bool toggling = xtool::XTool.XAnalysing != 0;
    bool firstMeteogram = code >= 56 && code <= XStore.LastMeteoSlot;
    for (int k = 1; k <= SectionAnalyses.BosXC && k <= SectionAnalyses.BosXCodes.ubound(); ++k) {
        const int16_t c = SectionAnalyses.BosXCodes(k);
        XAnal.BosXCodes.push_back(c);
        ++XAnal.BosXC;
        if (c == code && (!toggling || k == SectionAnalyses.BosXC)) break;
        if (c >= 56 && c <= XStore.LastMeteoSlot) firstMeteogram = false;
    }
    // The meteogram strips of a single panel are stacked from the top by the first of them.
    if (firstMeteogram) XDraw.MeteoCount = 0;
    XAnal.ij = code;
    XAnal.HandedInterval = XAnal.Contour.Intervals.XInterval[size_t(std::clamp<int>(code, 0, kLastSectionParameter))];
    Words.MSG = look.GX_s;
    gStore.reset();
    CrossSection_GridX();
    gStore.reset();
    // An analysis that drew nothing leaves the window's list, so that its notice does not come
    // back with every redraw. The toolbar's toggle undoes its own append on the answer.
    if (Words.OtherMSG == "UndoAnal" && !toggling) {
        Words.OtherMSG.clear();
        DropChosenAnalysis(code);
        if (XAnal.ColorFillName == look.GX_s) XAnal.ColorFillName.clear();
    }
}

void RedrawChosenAnalyses() {
    PrepareSectionAnalysis();
    XAnal.BosXCodes.assign(1, 0);
    XAnal.BosXC = 0;
    for (int k = 1; k <= SectionAnalyses.BosXC && k <= SectionAnalyses.BosXCodes.ubound(); ++k) {
        XAnal.BosXCodes.push_back(SectionAnalyses.BosXCodes(k));
        ++XAnal.BosXC;
    }
    gStore.reset();
    CrossSection_GridX();
    gStore.reset();
}

void InstallSectionAnalysis() {
    XAnalysisLinks.StoreData = StoreColumn;
    XAnalysisLinks.GraphX = [](const std::string& word) {
        if (XForm.GraphX) XForm.GraphX(word);
    };
    XForm.GridX = AnalyseSectionParameter;
    XForm.RedrawAnalyses = RedrawChosenAnalyses;
    // The drawing colours the winds by speed through the fill's colour bar alone.
    XDrawHooks.Colorize = [](const std::string& mode, int code, float maxK, float minK) {
        PrepareSectionAnalysis();
        SectionColorFill f;
        f.GX_s = "WND";
        f.ParamIndex = code;
        f.MaxK = maxK;
        f.MinK = minK;
        f.Area = XAnal.Contour.Area;
        f.SectionPanels = XAnal.Contour.Opt.SectionPanels;
        f.ColorBarVertical = XOpts.ColorbarVerticalTF != 0;
        f.Unattended = XAnal.AutoRunX;
        f.GetNames = [](int n) { return CrossSectionGetNames(n, XAnal.TempUnit_s); };
        if (XAnalysisLinks.ColorBarSet)
            XAnalysisLinks.ColorBarSet(f.Gradient, "winds", 0);
        else
            DefaultColorBarSet(f.Gradient, "winds", 0);
        Colorize(f, mode);
    };
    // What the colour fill covers is drawn again over it: the terrain, the winds (and merged
    // side scales) of the panel; the split screen's cursor line is taken off first.
    XAnal.Fill.Land = RedrawFillTerrain;
    XAnal.Fill.RedrawOverlays = [] { RedrawFillOverlays(XDraw.PanelX); };
    XAnal.Fill.SplitCursor = RedrawFillCursor;
    // The layers of the panels and the legends after each analysis.
    XDrawHooks.Land = Land;
    XDrawHooks.PlotSectionWinds = PlotSectionWinds;
    XDrawHooks.WindsPlotLabel = SectionWindsPlotLabel;
    XDrawHooks.WeatherSymbols = WeatherSymbolRow;
    XAnalysisLinks.Legends = [] {
        XLegend.BarTitleX = XAnal.Fill.BarTitleX;
        XLegend.BarTitleY = XAnal.Fill.BarTitleY;
        XLegend.ContourLabelMode = XAnal.Contour.EmbeddedLabels ? 0 : -1;
        SectionLegends();
    };
    XAnalysisLinks.CategoryLegend = CategoryLegend;
    XAnalysisLinks.GraphMeteo = GraphMeteo;
    // The cursor line of the pointed sounding, drawn by inversion: the driver takes it off and
    // puts it back around what it draws over it.
    XAnalysisLinks.LineHighlight = [] {
        const SectionRenderState& d = XDraw;
        if (d.LastCursorSounding < 1 || d.LastCursorSounding > Section.iSetX) return;
        if (long(d.PosX.size()) <= d.LastCursorSounding) return;
        CrossSection_LineHighlight(d.LastCursorSounding, d.PosX(d.LastCursorSounding), d.GraphTop, d.GraphBottom, 1);
    };
    // After a fault the driver resets its list and the window draws the section afresh.
    XAnalysisLinks.MnuRefresh = mnuRefresh_Click;
}

void RemoveSectionAnalysis() {
    XForm.GridX = nullptr;
    XForm.RedrawAnalyses = nullptr;
    XAnal.Fill.Land = nullptr;
    XAnal.Fill.RedrawOverlays = nullptr;
    XAnal.Fill.SplitCursor = nullptr;
    XAnalysisLinks.StoreData = nullptr;
    XAnalysisLinks.GraphX = nullptr;
    XDrawHooks.Colorize = nullptr;
    XDrawHooks.Land = nullptr;
    XDrawHooks.PlotSectionWinds = nullptr;
    XDrawHooks.WindsPlotLabel = nullptr;
    XDrawHooks.WeatherSymbols = nullptr;
    XAnalysisLinks.Legends = nullptr;
    XAnalysisLinks.LineHighlight = nullptr;
    XAnalysisLinks.MnuRefresh = nullptr;
    XAnalysisLinks.CategoryLegend = nullptr;
    XAnalysisLinks.GraphMeteo = nullptr;
}

}  // namespace velt
