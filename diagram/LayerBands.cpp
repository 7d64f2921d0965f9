/*
 * Turns the pressures of analysed layers into plot heights and draws each as a shaded band or a
 * boxed label, as the mode asks. The public procedures hand exceptions to Errors() and pass the
 * work to the routines for each kind of layer. On the tephigram the band pass stores the y where a
 * top isobar enters the plot, so it has to run before the label pass that reads it.
 * SetOverlaySwitches comes before Overlap, and Overlap before PlotFrontLayer, since each reads
 * what the one before it set. y grows downward: a layer's top has the smaller y.
 */
#include "diagram/LayerBands.h"

#include <algorithm>
#include <string>

#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HodoFront.h"
#include "diagram/PlotLayers.h"
#include "diagram/Tephigram.h"
#include "diagram/Transforms.h"
#include "diagram/WindSymbol.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;
constexpr double kTopMargin = 100;      // a layer whose top lies closer to the top edge is not drawn
constexpr double kMainBandRight = 5100; // right end of the inversion band on the main diagram
constexpr double kFogRight = 4800;
constexpr double kFrontRight = 5000;
constexpr double kFrontShift = 600;     // the frontal layer beside an inversion it overlaps
constexpr double kInversionLabelStep = 200;
constexpr double kFrontLabelFloor = 9800;
constexpr float kNoTephiY = 99;         // the isobar never entered the plot
constexpr long kGreen = 2, kBlue = 1, kRed = 4, kLightCyan = 11;
constexpr long kInversionBand = 50;
constexpr long kWarmBand = 51, kColdBandWhite = 29, kColdBandDark = 42;

bool On(int16_t flag) { return flag != 0; }
bool Tephi() { return Cfg.DiagramType == 2; }
bool WhiteScreen() { return Pgm.ScreenColor == 15; }

// Nothing is drawn while a comparison's first sounding is flagged, without a sounding name, or in
// scan mode.
bool Refused() { return On(PlotState.CompareFirst) || Snd.VELTNAME.empty() || On(Modes.ScanMode); }

// The labels' font: the small one while printing in portrait orientation.
void LabelFont() {
    const bool portrait = Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait;
    Fontz(portrait ? Fonts.FontArial3 : Fonts.FontArial5);
}

// Layers in a list whose element (0, 0) is the count and whose rows carry `columns` columns.
long ListCount(const vb::Array2<float>& t, long columns) {
    // A table that is unallocated or too narrow counts as empty, so callers may read up to column
    // `columns` without a check of their own.
    if (!t.allocated() || t.ubound(2) < columns) return 0;
    const long n = vb::CInt(t(0, 0));
    // The stored count is held to the rows that exist: 12 in a table whose last row is 10 gives
    // 10, and a negative count gives 0.
    return std::clamp(n, 0L, t.ubound(1));
}

// Whether a layer's top lies too close to the plot's top edge: it and every later layer of
// its list are not drawn.
bool TooHigh(double yTop) { return yTop - kTopMargin < Layout.DiagTop; }

// The height of a layer's top for its label: column 2 (feet above sea level) in the unit and
// reference of the thermodynamic readouts, without decimals.
std::string HeightText(float feet) {
    double H = feet;
    // The station elevation is in feet too, so it comes off before the change to metres. A top at
    // 5000 ft over a station at 1000 ft, shown as M and AGL, is 4000 ft, then 1219.2 m, and reads
    // "1219 m, AGL".
    if (Cfg.ThermoRef_s == "AGL") H -= Snd.ElevF;
    std::string unit = " ft, ";
    if (Cfg.ThermoUnits_s == "M") {
        H *= kFoot;
        unit = " m, ";
    }
    return vb::Trim(vb::Str(vb::Int(H))) + unit + Cfg.ThermoRef_s;
}

// The tephigram's band: the isobars from the top pressure down to the base, one a millibar,
// in the band colour, then the top isobar in the line colour. Gives the y where the top's
// isobar enters the plot.
float TephiBand(float top, float base, long band, long line) {
    // TephiPresPlot takes its colour from Draw.ColorNumber, so the code is set before the calls
    // and again before the closing line.
    Draw.ColorNumber = band;
    float firstY = kNoTephiY;
    // Pressure rises toward the ground, so the loop runs downward from the top: 850 to 870 gives
    // 21 isobars. With a fractional top the steps keep its fraction, and the last one may stop
    // short of the base.
    for (float p = top; p <= base; p += 1) {
        // The exact comparison of floats holds here because p starts as a copy of top; it is true
        // on the first turn, which asks for the entry y.
        if (p == top) {
            const TephiIsobar first = TephiPresPlot(p, IsobarRequest::FirstSegmentOnly);
            if (first.firstY) firstY = *first.firstY;
        } else {
            TephiPresPlot(p);
        }
    }
    // Drawn last, or the band's own isobars would cover the line.
    Draw.ColorNumber = line;
    TephiPresPlot(top);
    return firstY;
}

// A filled band and the line at its top on the emagram and the skew-T.
void FlatBand(double left, double right, double lineLeft, double lineRight, double yTop, double yBase, long band,
              long line) {
    // The last argument selects the shape: 2 a filled box, 0 a line, 1 an outline. The fill goes
    // first so that the top line stays visible; the line has its own ends because it runs on to
    // the left over the space kept for the label.
    Lines(left, yTop, right, yBase, band, 2);
    Lines(lineLeft, yTop, lineRight, yTop, line, 0);
}

// Blanks the label box and draws its outline.
void LabelBox(double right, double y, double fillHeight, double outlineHeight, long colour) {
    // `right` is a position on the plot, not a width. The blanking comes first so that traces and
    // band do not show through the text, and on the printer the fill is turned off before the
    // outline, which would otherwise be filled as well.
    const double left = Layout.DiagLeft + 10;
    Lines(left, y, right, y + fillHeight, Draw.BackColorNum, 2);
    if (Printing()) DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(left, y, right, y + outlineHeight, colour, 1);
}

std::string InversionName(long type) {
    switch (type) {
        case 1: return "Radiation Inv.";
        case 2: return "Frontal Inv.";
        case 3: return "Subsidence Inv.";
        case 4: return "Trop Inv.";
        default: return "Unknown Inv.";
    }
}

std::string FogName(long type) {
    switch (type) {
        case 3: return " Wet Fog";
        case 2: return " Frz Fog";
        case 1: return " Ice Fog";
        default: return "";
    }
}

// ---- Inversions ------------------------------------------------------------------------------

void InversionBands(long n, float rightEnd) {
    // Columns used from this table: 1 the top's pressure, 2 its height in feet, 3 the type, 5 the
    // base's pressure. The fog table differs in keeping its base in column 4.
    const auto& t = Analysis.XInversions;
    const bool wave = On(Bands.WaveHazards);
    // The hazard strip stores no label places, so it leaves the list of the main diagram as it is.
    if (Tephi() && !wave) Bands.TephiLabelY.redim(n);
    double right = kMainBandRight;
    if (On(WindColumn.WideSkewT)) right = Layout.DiagLeft + Layout.DiagWidth - 100;
    for (long k = 1; k <= n; ++k) {
        const float top = t(k, 1), base = t(k, 5);
        const double yTop = Skew(top, ""), yBase = Skew(base, "");
        if (TooHigh(yTop)) return;
        ColorSet(kInversionBand);
        if (wave) {
            TransY();
            FlatBand(Layout.DiagLeft, rightEnd, Layout.DiagLeft, rightEnd, yTop, yBase, kInversionBand, kGreen);
            Prints(Layout.DiagLeft + Layout.ColumnWidth - 100, yTop + 10, "Inv.", kGreen);
        } else if (Tephi()) {
            Bands.TephiLabelY(k) = TephiBand(top, base, kInversionBand, kGreen);
            // The next inversion's isobars take this code, which still draws the band's colour.
            Draw.ColorNumber = WhiteScreen() ? kColdBandWhite : kColdBandDark;
        } else {
            FlatBand(Layout.DiagLeft + 600, right, Layout.DiagLeft, right, yTop, yBase, kInversionBand, kGreen);
        }
    }
}

// Places the labels from the first inversion upward, pushing one up when it would come too close
// to the label before it. Tops at y 7000, 6900 and 6000 give labels at 7000, 6800 and 6000.
void InversionLabels(long n) {
    const auto& t = Analysis.XInversions;
    // The starting value also limits the first label: it cannot lie lower than 10000 - 200 = 9800.
    double previous = 10000;
    for (long k = 1; k <= n; ++k) {
        const double yTop = Skew(t(k, 1), "");
        if (TooHigh(yTop)) return;
        double y = yTop;
        // The size check covers a list the band pass has not filled that far; the label then takes
        // the Skew height.
        if (Tephi() && Bands.TephiLabelY.ubound() >= k) y = Bands.TephiLabelY(k);
        // Each label at least 200 above the one below it.
        y = std::min(y, previous - kInversionLabelStep);
        // Keeps the moved y, not the layer's own, so that a push carries on to the labels above.
        previous = y;
        const std::string first = InversionName(vb::CInt(t(k, 3)));
        const std::string second = HeightText(t(k, 2));
        const TextSize a = PrintSizer(first), b = PrintSizer(second);
        const double w = std::max(a.Width, b.Width);
        // The box is at least 600 wide. Text 640 wide gives 700: it starts 30 inside the plot's
        // edge and so keeps 30 free on its right.
        const double width = w > 600 ? w + 60 : 600;
        LabelBox(Layout.DiagLeft + width, y, 2.1 * a.Height, 2.1 * a.Height, kGreen);
        Prints(Layout.DiagLeft + 30, y + 10, first, kGreen);
        Prints(Layout.DiagLeft + 30, y + 10 + a.Height, second, kGreen);
    }
}

// ---- Fog layers ------------------------------------------------------------------------------

long FogLine(long type) {
    // A type outside the colour table falls back to the foreground colour here and to the
    // background colour in FogFill. Table entries have their sign turned, so an entry of -12 is
    // used as 12.
    if (type < 1 || type > FogLayers.FogLineColor.ubound()) return Draw.ForeColorNum;
    return -static_cast<long>(FogLayers.FogLineColor(type));
}

long FogFill(long type) {
    if (type < 1 || type > FogLayers.FogFillColor.ubound()) return Draw.BackColorNum;
    return -static_cast<long>(FogLayers.FogFillColor(type));
}

void FogBands(long n) {
    const auto& t = Analysis.FogLayerTable;
    // Sized before the loop; layers after an early return have a place in the list but no y from
    // this pass.
    if (Tephi()) Bands.TephiFogLabelY.redim(n);
    for (long k = 1; k <= n; ++k) {
        const float top = t(k, 1), base = t(k, 4);
        const long type = vb::CInt(t(k, 3));
        const double yTop = Skew(top, ""), yBase = Skew(base, "");
        if (TooHigh(yTop)) return;
        if (Tephi()) {
            Bands.TephiFogLabelY(k) = TephiBand(top, base, FogFill(type), FogLine(type));
        } else {
            FlatBand(Layout.DiagLeft + 500, kFogRight, Layout.DiagLeft, kFogRight, yTop, yBase, FogFill(type),
                     FogLine(type));
        }
    }
}

// Unlike the inversions, fog labels are not pushed apart: each stays at its own layer's top. The
// width follows the second line, the height text.
void FogLabels(long n) {
    const auto& t = Analysis.FogLayerTable;
    for (long k = 1; k <= n; ++k) {
        const double yTop = Skew(t(k, 1), "");
        if (TooHigh(yTop)) return;
        double y = yTop;
        if (Tephi() && Bands.TephiFogLabelY.ubound() >= k) y = Bands.TephiFogLabelY(k);
        const long type = vb::CInt(t(k, 3));
        const std::string first = FogName(type);
        const std::string second = " " + HeightText(t(k, 2)) + " ";
        const TextSize b = PrintSizer(second);
        const double width = b.Width > 500 ? b.Width + 60 : 500;
        LabelBox(Layout.DiagLeft + width, y, 2.1 * b.Height, 2.2 * b.Height, FogLine(type));
        Prints(Layout.DiagLeft + 30, y + 10, first, FogLine(type));
        Prints(Layout.DiagLeft + 30, y + 1.2 * b.Height, second, FogLine(type));
    }
}

// ---- Frontal layer ---------------------------------------------------------------------------

// The frontal layer the hodograph's front pass picked: top and base in whole mb (0 none),
// "Cold" or "Warm", and the number of layers it listed.
struct Front {
    // The initialisers copy HodoFront whenever a Front is made, so a local object is a snapshot
    // that stays the same for the whole call.
    int16_t FrontTop = HodoFront.FrontPres1;
    int16_t FrontBase = HodoFront.FrontPres2;
    std::string FrontType_s = HodoFront.FrontKind_s;
    int16_t HodoFrontCount = HodoFront.FrontsFound;
};

// Puts the plot's left edge back however the frontal layer's drawing ends.
class KeepLeft {
public:
    // Takes the edge before any shift. The destructor restores it on each return and when an
    // exception passes through; without that, one shift would add to the next and move everything
    // drawn afterwards. Copying is off so that one object does the restoring.
    KeepLeft() : left_(Layout.DiagLeft) {}
    ~KeepLeft() { Layout.DiagLeft = left_; }
    KeepLeft(const KeepLeft&) = delete;
    KeepLeft& operator=(const KeepLeft&) = delete;

private:
    float left_;
};

void FrontLayer(int16_t mode) {
    const Front a;
    if (Snd.WindLvl < 2 || Refused()) return;
    KeepLeft keep;
    const long inversions = ListCount(Analysis.XInversions, 5);
    // Shifting the layout's own left edge moves band, line and label together, as they are all
    // placed from it. The right end stays fixed: with the edge at 1000 the top line runs from 1600
    // to 5000 instead of from 1000.
    if (inversions >= 1 && Display.InversionOn == 1 && On(Bands.FrontOverlap) && !Tephi())
        Layout.DiagLeft = static_cast<float>(Layout.DiagLeft + kFrontShift);
    if (a.FrontTop == 0 || a.FrontBase == 0) return;

    // Anything but "Warm" takes the cold colours.
    const bool warm = a.FrontType_s == "Warm";
    const long band = warm ? kWarmBand : (WhiteScreen() ? kColdBandWhite : kColdBandDark);
    const long label = warm ? kRed : (WhiteScreen() ? kBlue : kLightCyan);
    const double yTop = Skew(a.FrontTop, ""), yBase = Skew(a.FrontBase, "");
    if (TooHigh(yTop)) return;
    ColorSet(band);
    if (mode == 1) {
        if (Tephi()) {
            // The band colour is passed for the line as well, so on the tephigram the front's top
            // isobar does not stand out from its band.
            Bands.FrontLabelY = TephiBand(a.FrontTop, a.FrontBase, band, band);
        } else {
            FlatBand(Layout.DiagLeft + 600, kFrontRight, Layout.DiagLeft, kFrontRight, yTop, yBase, band, label);
        }
        return;
    }
    double y = Tephi() ? Bands.FrontLabelY : yTop;
    // Keeps a low front's label up in the plot: a top at y 9950 is labelled at 9800.
    y = std::min(y, kFrontLabelFloor);
    const double left = Layout.DiagLeft + 10;
    Lines(left, y, Layout.DiagLeft + 600, y + 100, Draw.BackColorNum, 2);
    const std::string text = " " + a.FrontType_s + " Front ";
    const TextSize size = PrintSizer(text);
    const double width = size.Width > 600 ? size.Width + 30 : 600;
    if (Printing()) DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    const double bottom = y + size.Height + 20;
    Lines(left, y, Layout.DiagLeft + width, bottom, label, 1);
    Prints(Layout.DiagLeft + 30, y + 10, text, label);
    Display.FrontBox[0] = vb::CLng(left);
    Display.FrontBox[1] = vb::CLng(Layout.DiagLeft + width);
    Display.FrontBox[2] = vb::CLng(y);
    Display.FrontBox[3] = vb::CLng(bottom);
}

}  // namespace

void SetOverlaySwitches(const std::vector<int>& codes) {
    auto listed = [&](int code) -> int16_t {
        return std::find(codes.begin(), codes.end(), code) != codes.end() ? 1 : 0;
    };
    // The switches are set to 1, not -1, and Overlap and FrontLayer compare with 1. Codes {17, 26}
    // turn on inversions and fog, turn the other four off, and give BosX 2 with 17 and 26 in
    // ActiveList(1) and ActiveList(2).
    Display.InversionOn = listed(kInversionCode);
    Display.FrontOn = listed(kFrontCode);
    Display.FogOn = listed(kFogCode);
    Display.TropoOn = listed(kTropoCode);
    Display.FreezeOn = listed(kFreezeCode);
    Display.MixingOn = listed(kMixingCode);
    Display.BosX = static_cast<int16_t>(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        Display.ActiveList(static_cast<long>(i) + 1) = static_cast<int16_t>(codes[i]);
}

void Overlap() {
    WHATSUB("Overlap");
    try {
        // Cleared first, so that each early return below means no collision.
        Bands.FrontOverlap = 0;
        const Front a;
        if (Display.InversionOn != 1 || Display.FrontOn != 1 || a.HodoFrontCount <= 0) return;
        const auto& t = Analysis.XInversions;
        const long n = ListCount(t, 5);
        for (long k = 1; k <= n; ++k) {
            const float top = t(k, 1), base = t(k, 5);
            // Inside means a higher top pressure and a lower base pressure: a front from 800 to
            // 820 mb lies inside an inversion from 790 to 850. The comparisons are strict, so
            // layers sharing a top or a base do not count in this test.
            const bool frontInside = a.FrontTop > top && a.FrontBase < base;
            const bool inversionInside = top > a.FrontTop && base < a.FrontBase;
            if (frontInside || inversionInside) {
                Bands.FrontOverlap = -1;
                return;
            }
        }
        if (a.FrontTop <= 0) return;
        const double y1 = Skew(a.FrontTop, "");
        for (long k = 1; k <= n; ++k) {
            const double yi = Skew(t(k, 1), "");
            // An inversion's label is taken as 200 high and the front's as 100, tested at its two
            // ends. With an inversion top at y 5000, a front at 4950 collides because 5050 falls
            // inside; one at 5200 does not.
            auto inside = [&](double y) { return y > yi && y < yi + kInversionLabelStep; };
            if (inside(y1) || inside(y1 + 100)) {
                Bands.FrontOverlap = -1;
                return;
            }
        }
    } catch (...) {
        Errors();
    }
}

void PlotInversions(int16_t mode, float& rightEnd) {
    WHATSUB("PlotInversions");
    try {
        if (Refused()) return;
        const long n = ListCount(Analysis.XInversions, 5);
        if (n == 0) return;
        // Set before either pass because the label sizes are measured in the current font.
        LabelFont();
        if (mode == 1) {
            InversionBands(n, rightEnd);
        } else {
            InversionLabels(n);
        }
    } catch (...) {
        Errors();
    }
}

void PlotFogs(int16_t mode) {
    WHATSUB("PlotFogs");
    try {
        if (Refused()) return;
        const long n = ListCount(Analysis.FogLayerTable, 4);
        if (n == 0) return;
        LabelFont();
        if (mode == 1) {
            FogBands(n);
        } else {
            FogLabels(n);
        }
    } catch (...) {
        Errors();
    }
}

void PlotFrontLayer(int16_t mode) {
    WHATSUB("PlotFrontLayer");
    try {
        LabelFont();
        FrontLayer(mode);
    } catch (...) {
        Errors();
    }
}

}  // namespace velt
