/*
 * Turns the view options into twip boxes and grid factors for the section drawing, then lays the
 * shared diagram frame over the panel being drawn. ComputeSectionLayout works on a plain copy of
 * the options and returns its result, while CrossSection_GraphXset gathers that copy and stores
 * the outcome in XDraw. SectionScale reads the graph box from XDraw and the top pressure from
 * SectionView, so both must be set before a guard is made, and Refresh must follow any later
 * change. SectionY and SectionHeightY depend on such a guard being alive.
 */
#include "xsection/SectionLayout.h"

#include <cmath>

#include "analysis/StandardAtmosphere.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/Transforms.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

// Top and bottom of each panel of a multi-panel section, by panel count (index 2..4).
struct PanelRows {
    // Each bottom equals its top plus height: with three panels 400 + 1100 = 1500, then a gap of
    // 250 up to 1750. The relation must hold in all three tables, because GraphHeight is taken
    // from height but the edges from the arrays.
    int height;
    std::array<int, 5> top, bottom;
};
const PanelRows& PanelTable(int panels) {
    static const PanelRows two{1700, {0, 400, 2500, 0, 0}, {0, 2100, 4200, 0, 0}};
    static const PanelRows three{1100, {0, 400, 1750, 3100, 0}, {0, 1500, 2850, 4200, 0}};
    static const PanelRows four{765, {0, 400, 1415, 2430, 3445}, {0, 1165, 2180, 3195, 4210}};
    if (panels >= 4) return four;
    if (panels == 3) return three;
    return two;
}

void Checkpoint(const std::string& text) {
    if (Log.LogFlag == -1) LogWrite("CrossSection:GraphXset:" + text);
}

}  // namespace

SectionLayout ComputeSectionLayout(const SectionLayoutInputs& in) {
    SectionLayout g;
    g.GraphTop = in.TopMargin + 150;
    if (in.Printing) g.GraphTop += 50;
    g.GraphHeight = 3700;
    // The bar's room comes off the top and the bottom stays: a horizontal bar moves the top from
    // 270 to 770 and cuts the height from 3700 to 3200, still ending at 3970. In the Custom View
    // the unequal 200 and 160 lift the bottom by 40.
    if (in.ColorizeFirst) {
        const int room = in.ColorBarVertical ? 300 : 500;
        g.GraphTop += room;
        g.GraphHeight -= room;
        if (in.CustomViewMode) {
            g.GraphTop -= 200;
            g.GraphHeight += 160;
        }
    }
    if (in.DataSetKind == "RT") {
        g.GraphTop += 200;
        g.GraphHeight -= 200;
    }
    const bool time = in.Method == section::Time;
    // The strip is taken out of the height before GraphBottom is set, so StripBottom lands where
    // the graph would have ended: 270 + 3250 = 3520, plus 450 = 3970.
    if (in.WeatherSymbols && in.SectionPanels == 1) {
        g.StripHeight = 450;
        const bool taller = time ? in.WindsOn : (in.LabelType != 0 || in.WindsOn);
        if (taller) g.StripHeight += 150;
        g.GraphHeight -= g.StripHeight;
    }
    g.GraphBottom = g.GraphTop + g.GraphHeight;
    g.StripBottom = g.GraphBottom + g.StripHeight;
    g.GraphLeft = 600;
    g.base = in.CustomViewMode ? 5350.0f : 5400.0f;
    g.PanelTop[1] = g.GraphTop;
    g.PanelBottom[1] = g.GraphBottom;

    int panels = in.SectionPanels;
    if (in.SectionPanels > 1 || in.CompareX > 0) {
        if (panels < 2) panels = 2;
        const PanelRows& rows = PanelTable(panels);
        g.GraphLeft = 1500;
        g.base = 5600 - g.GraphLeft;
        g.GraphHeight = rows.height;
        g.PanelTop = rows.top;
        g.PanelBottom = rows.bottom;
        // The lower compare panel sits 200 twips further down than in the table but keeps the
        // height of 1700, so the row scale below fits both panels.
        if (panels == 2 && in.CompareX > 0) {
            g.PanelTop[2] = 2700;
            g.PanelBottom[2] = 4400;
        }
        g.GraphTop = g.PanelTop[1];
        g.GraphBottom = g.PanelBottom[1];
    }

    // The bar's 250 twips come off before the widening and are scaled with the rest. With both
    // widescreen and split screen on, base is neither widened nor cut by 1000.
    if (in.ColorizeFirst && in.ColorBarVertical && in.SectionPanels == 1) g.base -= 250;
    if (in.Widescreen && !in.SplitScreen) g.base *= in.WideScreenRatio;
    if (!in.CustomViewMode && !in.Widescreen && in.SplitScreen) g.base -= 1000;
    g.EdgeLeft = vb::CInt(g.GraphLeft);
    g.EdgeRight = vb::CInt(g.GraphLeft + g.base);

    // Returns with GridSized still false, which tells CrossSection_GraphXset to keep the grid size
    // and factors already in XDraw.
    if (in.CustomViewMode && in.MeteogramXmode) {
        int b = 4700;
        if (time) {
            if (!in.MeteoNoLabels) b = in.DTGLabels ? 4200 : 4400;
        } else if (in.LabelType > 0) {
            b = 4400;
        }
        g.GraphTop = 130;
        g.GraphBottom = b;
        g.GraphHeight = b - 130;
        return g;
    }

    g.PreliminaryCols = in.GridResolution - 50 * (in.SectionPanels - 1);
    g.GridSized = true;
    g.iMax = in.GridResolution;
    // The rows are shared among the panels but the columns are not: resolution 300 with two panels
    // gives 300 columns and 150 rows for each panel, or 1700 / 150 = 11.3 twips a row.
    g.jMax = vb::CInt(double(in.GridResolution) / std::max<int>(1, in.SectionPanels));
    g.ColsPerTwip = float(g.iMax) / g.base;
    g.TwipsPerCol = 1.0f / g.ColsPerTwip;
    const double rows = double(g.jMax) / double(g.GraphHeight);
    g.RowsPerTwip = float(rows);
    g.TwipsPerRow = float(1.0 / rows);
    return g;
}

SectionLayoutInputs CurrentLayoutInputs() {
    // TopMargin is not filled in here and keeps its default of 120.
    SectionLayoutInputs in;
    in.SectionPanels = SectionView.SectionPanels;
    in.CompareX = XDraw.CompareX;
    in.GridResolution = XOpts.GridResolution;
    in.Printing = Printing();
    in.ColorizeFirst = SectionView.ColorizeTF != 0;
    in.ColorBarVertical = XOpts.ColorbarVerticalTF != 0;
    in.CustomViewMode = Modes.CustomViewMode != 0;
    in.MeteogramXmode = XDraw.MeteogramXmode != 0;
    in.MeteoNoLabels = XDraw.MeteoNoLabels != 0;
    in.DTGLabels = XOpts.DTGLabelsTF != 0;
    in.DataSetKind = XData.XKind;
    in.WeatherSymbols = XOpts.WeatherSymTF != 0;
    in.Method = Section.Method;
    in.LabelType = XOpts.LabelType;
    in.WindsOn = XOpts.PlotWindsTF != 0;
    in.Widescreen = XOpts.WidescreenTF != 0;
    in.SplitScreen = SectionView.WideSkewTOn != 0;
    in.WideScreenRatio = Screen.ws;
    return in;
}

void CrossSection_GraphXset() {
    WHATSUB("GraphXset");
    Checkpoint("100");
    const SectionLayoutInputs in = CurrentLayoutInputs();
    const SectionLayout g = ComputeSectionLayout(in);
    SectionRenderState& d = XDraw;
    d.GraphLeft = g.GraphLeft;
    d.base = g.base;
    d.GraphTop = g.GraphTop;
    d.GraphHeight = g.GraphHeight;
    d.GraphBottom = g.GraphBottom;
    d.PanelTop = g.PanelTop;
    d.PanelBottom = g.PanelBottom;
    d.StripHeight = g.StripHeight;
    d.StripBottom = g.StripBottom;
    d.EdgeLeft = g.EdgeLeft;
    d.EdgeRight = g.EdgeRight;
    if (!g.GridSized) return;
    Checkpoint("200  GridResolution =" + vb::Str(int(in.GridResolution)));
    Checkpoint("201  SectionPanels =" + vb::Str(int(in.SectionPanels)));
    int cols = g.PreliminaryCols;
    Checkpoint("300  iMax =" + vb::Str(cols));
    // The adjusted count goes only to the log; XDraw.PreliminaryCols receives the unadjusted one.
    if (cols == 50) cols = 90;
    else if (cols == 0) cols = 80;
    else if (cols < 0) cols = 70;
    Checkpoint("301  iMax =" + vb::Str(cols));
    Checkpoint("302  GraphHeight =" + vb::Str(g.GraphHeight));
    Checkpoint("303  base =" + vb::Str(g.base));
    d.PreliminaryCols = g.PreliminaryCols;
    d.iMax = g.iMax;
    d.jMax = g.jMax;
    d.ColsPerTwip = g.ColsPerTwip;
    d.TwipsPerCol = g.TwipsPerCol;
    d.RowsPerTwip = g.RowsPerTwip;
    d.TwipsPerRow = g.TwipsPerRow;
    Checkpoint("400  jMax =" + vb::Str(g.jMax));
}

void MBAutoSelectX() {
    WHATSUB("MBAutoSelectX");
    const SectionDatasetState& x = XData;
    const int n = Section.iSetX;
    double p = 9999;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= x.PTLvlX(i); ++j)
            if (x.PRSx(i, j) < p) p = vb::CInt(x.PRSx(i, j));
    double w = 9999;
    for (int i = 1; i <= n; ++i) {
        // A sounding with fewer than two wind levels has no say in the top. For the others the
        // elevation is added first, since the pressure is looked up from the height above sea
        // level.
        if (x.WindLvlX(i) <= 1) continue;
        const double top = x.HGTx(i, x.WindLvlX(i)) + x.ElevXM(i);
        const double pw = StandardPressure(top, "METER");
        if (pw < w) w = std::floor(pw);
    }
    double t = w < p ? w : p;
    // 9999 means that neither data nor winds gave a pressure. Otherwise the top is rounded down to
    // a step that depends on its range: 857 becomes 850, 137 becomes 100, 30 becomes 10 and 7
    // becomes 5.
    if (t == 9999) t = 850;
    else if (t < 1) t = 0.1;
    else if (t < 5) t = 1;
    else if (t < 10) t = 5;
    else if (t > 800) {
        const int tens = vb::CInt(t) / 10;
        if (t > 10.0 * tens) t = 10.0 * tens;
    } else {
        const int fifties = vb::CInt(t) / 50;
        if (t > 50.0 * fifties) t = 50.0 * fifties;
        if (t < 50) t = 10;
    }
    SectionView.TopPressure = float(t);
}

void PanelControls(bool show) {
    if (XDraw.CompareX > 0 || !XPanelLinks.SetPanelVisible) return;
    if (!show) {
        for (int p = 1; p <= 4; ++p) XPanelLinks.SetPanelVisible(p, false);
        return;
    }
    XPanelLinks.SetPanelVisible(1, true);
    XPanelLinks.SetPanelVisible(2, true);
    if (SectionView.SectionPanels != 2) XPanelLinks.SetPanelVisible(3, true);
    if (SectionView.SectionPanels != 3) XPanelLinks.SetPanelVisible(4, true);
}

SectionScale::SectionScale()
    : top_(Layout.DiagTop), height_(Layout.DiagHeight), bottom_(Layout.DiagBottom), mbLimit_(Cfg.MBLimit), mbBase_(Layout.MBbase),
      tableOff_(Layout.HeightTableOff != 0) {
    Refresh();
}

SectionScale::~SectionScale() {
    // Guards may be nested as long as they end in reverse order, since each puts back the values
    // it found.
    Layout.DiagTop = int16_t(top_);
    Layout.DiagHeight = int16_t(height_);
    Layout.DiagBottom = int16_t(bottom_);
    Cfg.MBLimit = float(mbLimit_);
    Layout.MBbase = float(mbBase_);
    Layout.HeightTableOff = tableOff_ ? -1 : 0;
}

void SectionScale::Refresh() {
    Layout.DiagTop = int16_t(XDraw.GraphTop);
    Layout.DiagHeight = int16_t(XDraw.GraphBottom - XDraw.GraphTop);
    // The wind plotter keeps its symbols inside DiagTop..DiagBottom.
    Layout.DiagBottom = int16_t(XDraw.GraphBottom);
    Cfg.MBLimit = SectionView.TopPressure;
    Layout.MBbase = XDraw.BottomPressure;
    Layout.HeightTableOff = 0;
}

float SectionY(double p) { return Skew(p, "nullStable"); }

float SectionHeightY(double h, const char* unit) { return Scaler(h, unit, ""); }

}  // namespace velt
