// The profile graph of the Soundingram column: one quantity per level drawn against the
// diagram's own pressure scale in the Analyses box, with its horizontal axis, labels, title and
// line sample, and the ducting bands of the refractivity profile.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"
#include "diagram/HodoState.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr float kMissing = -999.0f;
constexpr long kGridGrey = 20, kDuctPink = 63, kGroundLine = 8;

bool On(int16_t v) { return v != 0; }
int PenBase() { return Pgm.ThickLines; }
long TextColor() { return Draw.ForeColorNum; }

// The axis stays still while a loop keeps its first scale and while a point is dragged; the
// first graph of a program run always computes one, since the cache holds nothing before.
ProfileScale AxisOf(const vb::Array<float>& values, const vb::Array<double>& pressures, double left, double right) {
    const bool loop = On(Pgm.LoopNoReScaling) && !HodoView.LoopRun_s.empty();
    if ((loop || On(Modes.DragEdit)) && On(Tool.ScaleComputed)) return Tool.ScaleCache;
    Tool.ScaleCache = ToolbarHosts.ProfileAxis(values, pressures, left, right);
    Tool.ScaleComputed = -1;
    return Tool.ScaleCache;
}

void ClearBox(double X0, double W) {
    const double top = Layout.DiagTop, bottom = Layout.DiagBottom;
    ToolbarHosts.PosiLineExit();
    ScreenSurface().SetDrawWidth(PenBase() + 1);
    Lines(X0 - 5, top, X0 + W, bottom + 10, Draw.BackColorNum, 2);
    Lines(X0 - 10, bottom + 5, X0 + W + 55, bottom + 500, Draw.BackColorNum, 2);
    if (Snd.DataForm_s != "SigmaSpace" && On(Cfg.ShadeGroundBlock) && (Snd.PresLvl > 1 || Snd.WindLvl > 1)) {
        const long ground = Pgm.ScreenColor == 15 ? 39 : 40;
        ColorSet(static_cast<double>(ground));
        Lines(X0, Layout.SurfaceY, X0 + W, bottom, ground, 2);
        Lines(X0, Layout.SurfaceY, X0 + W, Layout.SurfaceY, kGroundLine, 0);
    }
    ScreenSurface().SetFillStyle(platform::fillstyle::Transparent);
    if (!Printing()) Lines(X0, top, X0 + W, bottom, TextColor(), 1);
    const vb::Array<int16_t>& grid = HeightAxis.HgtLineY;
    if (grid.ubound() < 1) return;
    const long colour = grid(0);
    ColorSet(static_cast<double>(colour));
    for (long k = 1; k <= grid.ubound(); ++k) Lines(X0, grid(k), X0 + W, grid(k), colour, 0);
}

// The label of a value that repeated additions brought near zero: "1.490116E-08" has no use on
// an axis, so such a value is rounded by the size of its exponent.
float WithoutResidue(float value) {
    if (std::fabs(value) >= 1) return value;
    const std::string text = vb::Str(value);
    const std::size_t e = text.find('E');
    if (e == std::string::npos) return value;
    const std::string digits = text.substr(text.size() - 2);
    const int last = std::atoi(digits.c_str());
    const int decimals = last >= 1 && last <= 3 ? last : 4;
    const double factor = std::pow(10.0, decimals);
    return static_cast<float>(std::round(value * factor) / factor);
}

std::string LabelText(const ProfileScale& s, long n, float value) {
    if (s.Min != 0 || s.Max > 1) return vb::Trim(vb::Str(value));
    std::string mask = "0.0";
    if (s.Max <= 0.1f) mask = ".00";
    if (s.Max <= 0.01f) mask = ".000";
    if (mask == ".000" && n == 1) return "0";
    return vb::Trim(vb::Format(static_cast<double>(n - 1) * s.MajorStep, mask));
}

void Axis(const ProfileScale& s, double X0, double W) {
    const double top = Layout.DiagTop, bottom = Layout.DiagBottom;
    Fontz(Fonts.FontArial5);
    ColorSet(static_cast<double>(kGridGrey));
    PenWidth(PenBase() + 1, 1);
    const bool noTicks = On(Modes.DragEdit) && On(ToolReplay.EditFirstRedraw);
    if (!noTicks) {
        for (long i = 1; i <= static_cast<long>(s.MinorCount); ++i) {
            const double x = X0 + (i - 1) * s.MinorStep * s.MinorXScale;
            Lines(x, bottom, x, bottom - 35, TextColor(), 0);
        }
    }
    const long labels = vb::CLng(s.MajorCount);
    float value = s.Min - s.MajorStep;
    for (long n = 1; n <= labels; ++n) {
        const double x = X0 + (n - 1) * s.MajorSpacing;
        value = WithoutResidue(value + s.MajorStep);
        if (n > 1 && n < labels) Lines(x, top, x, bottom, kGridGrey, 0);
        if (n == labels) Lines(x, bottom, x, top, TextColor(), 0);
        if (!noTicks) Lines(x, bottom, x, bottom - 60, TextColor(), 0);
        const std::string text = LabelText(s, n, value);
        double lx = x;
        if (n > 1) lx -= PrintSizer(text).Width * (n == labels ? 0.6 : 0.5);
        Prints(lx, bottom + 40, text, TextColor());
    }
    Lines(X0, top, X0 + W, top, TextColor(), 0);
}

// The narrowest wide area that holds a graph with its axis labels apart, in drawing units. The
// stretch of a main window that is not maximised leaves the wide area no room at all (its right
// edge lies left of its left one); a maximised one leaves it more than 1000 units.
constexpr double kNarrowestGraph = 300;

// The title under the box with a sample of the curve's line (and of the duct bands).
void TitleBlock(const std::string& mode, double X0, double W, long kolor) {
    const bool duct = mode == "duct";
    const double cx = X0 + W / 2, ty = Layout.DiagBottom + 150;
    Fontz(Printing() ? Fonts.FontArial5 : Fonts.FontArial6);
    const std::string& title = Words.MSG;
    if (duct) Prints(X0 + 150, ty, title, TextColor());
    else CenterText(title, static_cast<int16_t>(vb::CInt(cx)), static_cast<int16_t>(vb::CInt(ty)), TextColor());
    const TextSize size = PrintSizer(title);
    double x;
    if (duct) {
        x = X0 + 150 + size.Width + 30;
    } else {
        // The offset is the title's width in the toolbar window's twips (on the printer in the
        // page's units), which puts the sample just right of the centred title. Without the
        // window the sample starts 30 units after the title.
        platform::Surface* toolbar = Printing() ? nullptr : ToolSurface();
        if (toolbar) x = cx + toolbar->TextWidth(title) / (On(Tool.HostNotSounding) ? 2 : 3);
        else if (Printing()) x = cx + size.Width / 3;
        else x = cx + size.Width / 2 + 30;
    }
    const double y = ty + size.Height / 3;
    const int w = Styles.ProfileWidth(Tool.igTool);
    PenWidth(w + PenBase(), 4 * w);
    Lines(x, y, x + 300, y, kolor, 0);
    if (!duct) return;
    const std::string ducting = "Ducting:  ";
    const double tx = x + 300 + 150;
    Prints(tx, ty, ducting, TextColor());
    PenWidth(3 * w, 8 * w);
    ColorSet(static_cast<double>(kDuctPink));
    const double dx = tx + PrintSizer(ducting).Width;
    Lines(dx, y, dx + 300, y, kDuctPink, 0);
}

void Curve(const ProfileScale& s, const vb::Array<float>& values, const vb::Array<double>& pressures, double X0,
           long kolor) {
    const int w = Styles.ProfileWidth(Tool.igTool);
    PenWidth(w + PenBase(), 4 * w);
    const double L = Cfg.MBLimit;
    const float topY = Skew(L, "");
    const bool question = Words.MSG == "?";
    const long last = std::min(pressures.ubound(), values.ubound());
    for (long i = 1; i <= last - 1; ++i) {
        if (values(i) == kMissing || values(i + 1) == kMissing) continue;
        if (pressures(i) == 0 || pressures(i + 1) == 0) break;
        const double y1 = Skew(pressures(i), ""), y2 = Skew(pressures(i + 1), "");
        if (question ? pressures(i) < L : y2 < topY) continue;
        const double x1 = (values(i) - s.Min) * s.XScale + X0, x2 = (values(i + 1) - s.Min) * s.XScale + X0;
        Lines(x1, y1, x2, y2, kolor, 0);
    }
}

void Finish() {
    PenWidth(PenBase() + 1, 1);
    ScreenSurface().SetDrawWidth(PenBase() + 1);
    Tool.ProfileClicked = 0;
}

}  // namespace

void DISPLAYwide(const std::string& mode, const vb::Array<float>& values, const vb::Array<double>& pressures) {
    LogCheck("ToolSkewT:DISPLAYwide:100");
    ToolReplay.WideGraphDrawn = -1;
    const double X0 = Layout.ToolLeft, W = Layout.ToolRight - Layout.ToolLeft;
    const ProfileScale s = AxisOf(values, pressures, X0, X0 + W);
    if (W < kNarrowestGraph) {
        // No graph where it cannot be read: the strip shows what it shows without one.
        ToolReplay.WideGraphDrawn = 0;
        Finish();
        return;
    }

    LogCheck("ToolSkewT:DISPLAYwide:200");
    if (Tool.ProfileReplay == -1 && !On(Layout.WideBoxActive)) Tool.ProfileReplay = 0;  // the redraw cleared it
    else ClearBox(X0, W);

    LogCheck("ToolSkewT:DISPLAYwide:300");
    // The curve's colour is an RGB value, handed over negated.
    const long kolor = -static_cast<long>(Styles.ProfileColor(Tool.igTool));
    if (Words.MSG.rfind("CAPE", 0) == 0 && Analysis.CAPEplus == 0 && Analysis.CINval == 0) {
        Words.MSG = "No CAPE";
        TitleBlock(mode, X0, W, kolor);
        Finish();
        return;
    }

    LogCheck("ToolSkewT:DISPLAYwide:400");
    if (mode == "duct") {
        ColorSet(static_cast<double>(kDuctPink));
        for (const AnalyzeToolbarState::DuctBand& d : Tool.DuctLayers)
            Lines(X0 + 15, d.upperY, Layout.ToolRight - 10, d.lowerY, kDuctPink, 2);
    }

    LogCheck("ToolSkewT:DISPLAYwide:500");
    // After the first redraw of a drag only the curve follows the pointer.
    const bool dragging = On(Modes.DragEdit) && !On(ToolReplay.EditFirstRedraw);
    if (!dragging) {
        Axis(s, X0, W);
        LogCheck("ToolSkewT:DISPLAYwide:600");
        TitleBlock(mode, X0, W, kolor);
    }

    LogCheck("ToolSkewT:DISPLAYwide:700");
    Curve(s, values, pressures, X0, kolor);
    Finish();
}

}  // namespace velt
