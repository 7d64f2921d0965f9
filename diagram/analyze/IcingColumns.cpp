// The icing columns of the toolbar: structural icing (code 6) with its readout below the
// diagram, rotor icing (21) and carburettor icing (22). Each icing layer is one filled polygon:
// up the right side through the level points, along the top to the column's left edge, down
// that edge to the layer's base and back.

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/IcingTexts.h"
#include "analysis/LayerHelpers.h"
#include "analysis/LayerMeans.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalysisColumn.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t v) { return v != 0; }
bool LabelsShown() { return !On(Modes.DragEdit) || On(Modes.ForecastMode); }
bool WhiteChart() { return Pgm.ScreenColor == 15; }

// The layer states kept in Tool.ColumnClipped.
constexpr int16_t kNoLayer = 0, kLayerOpen = 1, kTopReached = 9;

// Collects one layer at a time and fills it. The points live in device pixels of the target;
// the list grows with the layer, so a layer of any number of levels is filled whole.
struct LayerBuilder {
    bool compress = true;  // tephigram pressures above 500 mb squeezed (not for rotor icing)
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, baseY = 0, surfaceY = 0;
    long color = 0;
    int n = 0;
    std::vector<platform::PixelPoint> points;
    // The colour a fill is drawn in while a modified sounding is shown.
    long (*editColor)(long) = nullptr;

    float Y(double p) const {
        if (compress && Cfg.DiagramType == 2) p = HeightCompress(p);
        return Skew(p, "");
    }
    void Add(double x, double y) {
        platform::Surface& t = DrawTarget();
        points.push_back({t.ToPixelX(x / Screen.ws), t.ToPixelY(y)});
    }
    // A layer opened on an icing level: its base 3 units below the level.
    void OpenAt(double p) {
        Tool.ColumnClipped = kLayerOpen;
        Tool.ColumnFound = 1;
        y0 = Y(p) + 3;
        if (y0 > Layout.DiagBottom) y0 = Layout.DiagBottom;
        baseY = y0;
    }
    // A new layer where the kind changes: it starts 1 unit above the last level, its bottom
    // edge reaching to the last level's right edge.
    void Restart(long newColor) {
        Close();
        y0 -= 1;
        baseY = y0;
        color = newColor;
        Add(ToolReplay.ColumnX, y0);
        Add(x1, y0);
        n = 1;
        Tool.ColumnClipped = kLayerOpen;
    }
    // The point of a level; false when the top was reached and the pass ends.
    bool Vertex(double p, double right) {
        y1 = Y(p);
        if (y1 < Layout.DiagTop + 4) {
            y1 = Layout.DiagTop + 4;
            Tool.ColumnClipped = kTopReached;
        }
        if (p > Layout.MBbase) {
            y1 = Layout.DiagBottom;
            Tool.ColumnClipped = kNoLayer;
        }
        x1 = right;
        ++n;
        // A layer of one level would be a line: it is given 20 units below it.
        if (n < 2 && std::abs(vb::CLng(y0) - vb::CLng(y1)) <= 10) {
            y0 += 20;
            if (y0 > surfaceY) y0 = surfaceY;
            baseY = y0;
            if (baseY < Layout.DiagTop + 4) baseY = Layout.DiagTop + 4;
        }
        Add(x1, y1);
        if (Tool.ColumnClipped == kTopReached) {
            Close();
            return false;
        }
        x0 = x1;
        y0 = y1;
        return true;
    }
    void Close() {
        Add(ToolReplay.ColumnX, y1);
        Add(ToolReplay.ColumnX, baseY);
        if (y1 + 1 <= baseY) {
            Draw.PolyPoints.redim(static_cast<long>(points.size()));
            for (std::size_t k = 0; k < points.size(); ++k) Draw.PolyPoints(static_cast<long>(k + 1)) = points[k];
            const long fill = On(Modes.DragEdit) && editColor ? editColor(color) : color;
            FillPolygon(static_cast<int16_t>(points.size()), fill, DrawTarget());
        }
        n = 0;
        points.clear();
    }
    void Finish() {
        if (Tool.ColumnClipped == kLayerOpen && n > 0) Close();
        Draw.PolyPoints.erase();
    }
};

bool Counts(long i) { return Analysis.AllPRS(i) > 0 && Analysis.AllPRS(i) >= Cfg.MBLimit; }

// The Smith-Feddes pass over IceLvl, or the USAF pass over IceUSAF with its layer-base
// markers. right gives a level's right edge; kindColor the fill of a sign (-1 clear, 1 rime).
template <class Right>
void SignedPass(LayerBuilder& b, const vb::Array<float>& values, bool usaf, Right right, long (*kindColor)(int)) {
    int sign = 0;
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        if (!Counts(i)) continue;
        const float v = values(i);
        if (v == 0) {
            if (Tool.ColumnClipped == kLayerOpen) b.Close();
            Tool.ColumnClipped = kNoLayer;
            continue;
        }
        if (usaf && v < -999) {
            if (Tool.ColumnClipped == kLayerOpen) b.Close();
            long j = i + 1;
            while (j <= Analysis.AllLvl && !(Analysis.AllPRS(j) > 0)) ++j;
            // A base with no level above it opens no layer.
            if (j > Analysis.AllLvl) return;
            sign = values(j) < 0 ? -1 : 1;
            b.color = kindColor(sign);
            Tool.ColumnFound = 1;
            const int16_t base = BasePres(v);
            if (base <= Cfg.MBLimit) {
                Tool.ColumnClipped = kNoLayer;
                return;
            }
            Tool.ColumnClipped = kLayerOpen;
            b.y0 = b.Y(base);
            if (b.y0 > Layout.DiagBottom) b.y0 = Layout.DiagBottom;
            b.baseY = b.y0;
            b.n = 0;
            continue;
        }
        const int s = v < 0 ? -1 : 1;
        if (Tool.ColumnClipped != kLayerOpen) {
            // Also a USAF value with no base marker before it: the layer opens at its level.
            sign = s;
            b.color = kindColor(s);
            b.OpenAt(Analysis.AllPRS(i));
        } else if (s != sign) {
            sign = s;
            b.Restart(kindColor(s));
        }
        if (!b.Vertex(Analysis.AllPRS(i), right(i))) return;
    }
}

// ---- Structural icing ---------------------------------------------------------------------

long StructuralColor(int sign) { return sign < 0 ? 9 : 10; }
long StructuralEditColor(long c) {
    switch (c) {
        case 9: return 14;
        case 10: return 13;
        case 11: return 12;
        default: return c;
    }
}
long MixedColor() { return WhiteChart() ? 48 : 60; }
long ClearLabelColor() { return WhiteChart() ? 9 : 61; }
long RimeLabelColor() { return WhiteChart() ? 2 : 10; }

double QuarterEdge(int16_t n) { return ToolReplay.ColumnX + Layout.ColumnWidth * n / 4.0; }

void AfgwcPass(LayerBuilder& b) {
    ColorSet(static_cast<double>(MixedColor()));
    const auto typeColor = [](int16_t type) { return type == 1 ? 10L : type == 2 ? 9L : MixedColor(); };
    int16_t kind = 0;
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        if (!Counts(i)) continue;
        if (Analysis.IceLvl(i) == 0) {
            if (Tool.ColumnClipped == kLayerOpen) b.Close();
            Tool.ColumnClipped = kNoLayer;
            continue;
        }
        const IcingTexts t = IceVELT(i);
        if (Tool.ColumnClipped != kLayerOpen) {
            kind = t.Type;
            b.color = typeColor(t.Type);
            b.OpenAt(Analysis.AllPRS(i));
        } else if (t.Type != kind) {
            kind = t.Type;
            b.Restart(typeColor(t.Type));
        }
        const int16_t product = static_cast<int16_t>(t.Intensity * Layout.ColumnWidth);
        if (!b.Vertex(Analysis.AllPRS(i), ToolReplay.ColumnX + product / 3.0)) return;
    }
}

LayerBuilder StartLayers(bool compress) {
    LayerBuilder b;
    b.compress = compress;
    Tool.ColumnClipped = kNoLayer;
    b.surfaceY = b.Y(Snd.PRS(1));
    return b;
}

void ReadoutOn() { ToolbarHosts.SetIceReadoutOn(OnFlag(6)); }

// The readout's last steps after a column's labels.
void DrawReadout() {
    TransY();
    WarnTephi();
    ReadoutOn();
    Tool.A_s = "set";
    TransN();
    HotIce("set", ToolbarHosts.IceReadoutHover());
}

}  // namespace

void cmdICE_Click() {
    if (Snd.PresLvl < 2) return;
    if (!ColumnBegin("cmdICE", 6, "Icing", 9, 10)) {
        ReadoutOn();
        return;
    }
    LayerBuilder b = StartLayers(true);
    b.editColor = StructuralEditColor;
    const auto right = [](long i) { return QuarterEdge(Ice(i).Category); };
    if (Pgm.IceType == 1) {
        SignedPass(b, Analysis.IceUSAF, true, right, StructuralColor);
    } else if (Pgm.IceType == 2) {
        AfgwcPass(b);
    } else {
        SignedPass(b, Analysis.IceLvl, false, right, StructuralColor);
    }
    b.Finish();
    if (LabelsShown()) {
        const double x = ToolReplay.ColumnX, h = PrintSizer("x").Height;
        const double top = Layout.DiagTop;
        if (Tool.ColumnFound == 1) {
            Prints(x + 20, top + 10, "Rime", RimeLabelColor());
            if (Pgm.IceType == 2) {
                Prints(x + 20, top + 1.1 * h, "Mixed", MixedColor());
                Prints(x + 20, top + 2.2 * h, "Clear", ClearLabelColor());
            } else {
                Prints(x + 20, top + 1.1 * h, "Clear", ClearLabelColor());
            }
            Prints(x + 60, Layout.DiagBottom - 150, "Ice", ClearLabelColor());
        } else {
            Prints(x + 90, top + 10, "NO", ClearLabelColor());
            Prints(x + 60, top + 1.1 * h, "Ice", ClearLabelColor());
        }
    }
    DrawReadout();
}

void HotIce(const std::string& look, int hover) {
    if (Pgm.IceType == 2) return;
    const bool main = !On(Tool.HostNotSounding);
    Fontz(main ? Fonts.FontCourier6 : Fonts.FontCourier5);
    const bool white = WhiteChart();
    const long back = Draw.BackColorNum;
    long text = white ? 1 : 10, underline = back;
    if (look != "set") {
        text = white ? 9 : 11;
        underline = text;
    }
    const bool usaf = Pgm.IceType == 1;
    const std::string first =
        usaf ? "Icing Threshold:" + vb::Str(Pgm.IcingRH) + "% RH" : "Precipitating: " + Snd.PrecipResult;
    const double left = Layout.DiagLeft, y = Layout.DiagBottom + 150;
    const double f = usaf ? 0.65 : 0.35;
    Lines(left - 50, y, left + f * Layout.DiagWidth, Layout.DiagBottom + 280, back, 2);
    if (!usaf || hover == 0 || hover == 1) {
        Prints(left + 30, y, first, text);
        if (main) Lines(left + 30, Layout.DiagBottom + 240, left + (usaf ? 1200 : 900), Layout.DiagBottom + 240, underline, 0);
    }
    if (usaf && (hover == 0 || hover == 2)) {
        const double w = PrintSizer(first).Width;
        Prints(left + w + 200, y, "Frontal zone: " + Analysis.FrontalZone, text);
        if (main) Lines(left + w + 200, Layout.DiagBottom + 240, left + w + 1060, Layout.DiagBottom + 240, underline, 0);
    }
}

// ---- Rotor icing ----------------------------------------------------------------------------

namespace {

long RotorColor(int sign) { return sign < 0 ? 1 : 2; }
long RotorEditColor(long c) { return c == 1 ? 14 : c == 2 ? 13 : c; }

// The rotor word of a level: "TRC ", "LGT ", "MDT ", "SVR " a quarter of the column each.
double RotorEdge(long i) {
    static const char* const words[] = {"TRC ", "LGT ", "MDT ", "SVR "};
    const std::string w = Ice(i).Lowered;
    int16_t n = 1;
    for (int16_t k = 0; k < 4; ++k)
        if (w == words[k]) n = static_cast<int16_t>(k + 1);
    return QuarterEdge(n);
}

}  // namespace

void cmdRICE_Click() {
    if (Snd.PresLvl <= 1) return;
    if (!ColumnBegin("cmdRICE", 21, "Rotor Icing", 1, 2)) return;
    // The AFGWC method has no rotor intensity: the column keeps its frame only.
    if (Pgm.IceType == 2) return;
    LayerBuilder b = StartLayers(false);
    b.editColor = RotorEditColor;
    if (Pgm.IceType == 1) {
        SignedPass(b, Analysis.IceUSAF, true, RotorEdge, RotorColor);
    } else {
        SignedPass(b, Analysis.IceLvl, false, RotorEdge, RotorColor);
    }
    b.Finish();
    if (LabelsShown()) {
        const double x = ToolReplay.ColumnX, top = Layout.DiagTop, bottom = Layout.DiagBottom;
        if (Tool.ColumnFound == 1) {
            Prints(x + 40, top + 10, "Rime", 2);
            Prints(x + 40, top + 110, "Clear", 1);
            Prints(x + 30, bottom - 250, "Rotor", 1);
            Prints(x + 60, bottom - 150, "Ice", 1);
        } else {
            Prints(x + 90, top + 10, "NO", 1);
            Prints(x + 60, top + 110, "Ice", 1);
        }
    }
    DrawReadout();
    ReadoutOn();
}

// ---- Carburettor icing ----------------------------------------------------------------------

void cmdCBI_Click() {
    if (Snd.PresLvl <= 1) return;
    constexpr long color = 3;
    if (!ColumnBegin("cmdCBI", 22, "Carburetor Icing", color)) return;
    LayerBuilder b = StartLayers(true);
    b.color = color;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        // A level without a dew point neither opens nor closes a layer.
        if (Snd.DPT(i) == 999.9f || Snd.PRS(i) < Cfg.MBLimit) continue;
        const int16_t n = CBIcalc(Snd.TMP(i), Snd.DPT(i));
        if (n == 0) {
            if (Tool.ColumnClipped == kLayerOpen) b.Close();
            Tool.ColumnClipped = kNoLayer;
            continue;
        }
        if (Tool.ColumnClipped != kLayerOpen) b.OpenAt(Snd.PRS(i));
        const int16_t product = static_cast<int16_t>(n * Layout.ColumnWidth);
        if (!b.Vertex(Snd.PRS(i), ToolReplay.ColumnX + product / 4.0)) break;
    }
    b.Finish();
    if (LabelsShown()) {
        const long label = WhiteChart() ? 1 : 11;
        const double x = ToolReplay.ColumnX, h = PrintSizer("x").Height, top = Layout.DiagTop;
        Prints(x + (Tool.ColumnFound == 1 ? 50 : 90), top + 10, Tool.ColumnFound == 1 ? "Carb" : "NO", label);
        Prints(x + 60, top + 1.1 * h, Tool.ColumnFound == 1 ? "Ice" : "CBI", label);
    }
    TransY();
    WarnTephi();
}

}  // namespace velt
