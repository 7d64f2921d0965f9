// The mountain-wave diagram: layout, scales, profile, streamlines, winds panel and title.

#include "diagram/WaveDiagram.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/MountainWaveResults.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/WaveSettings.h"
#include "analysis/LowLevelWinds.h"
#include "analysis/Turbulence.h"
#include "core/DiagramLayout.h"
#include "core/Hooks.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/ConfigTitle.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Frame.h"
#include "diagram/HazardColumn.h"
#include "diagram/HeightAxes.h"
#include "diagram/ToolPanels.h"
#include "diagram/Transforms.h"
#include "diagram/WaveTrace.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kFootMetre = 0.3048;
// Added to 500 on the screen or 550 on paper in GraphWave, which puts the diagram's top at 620 or
// 670.
constexpr double kGraphTopMargin = 120;
// Feet per nautical mile of the legend (the diagram's own factor is in LoadWaveLevel).
constexpr double kLegendFeetPerNm = 6076.118;

// The colours of the screen scheme.
long TextColor() { return Draw.ForeColorNum; }
long PaperColor() { return Draw.BackColorNum; }
long ShadeColor() { return Draw.ShadeColor; }
long DimColor() { return Draw.ShadeColor2; }
bool WhiteScreen() { return Pgm.ScreenColor == 15; }
int BaseDrawWidth() { return Pgm.ThickLines; }

bool Fusion() { return Modes.CustomViewMode != 0; }
bool TwoMountains() { return Snd.MtnFlag(1) == 2; }
// An unset hook counts as not looping, so the diagram also draws where no wave window has
// installed its functions.
bool Looping() { return WaveWindow.Looping && WaveWindow.Looping(); }

// Converts to metres for GetPRESS and rounds to a whole 16-bit pressure, so two nearby heights can
// share one value.
int16_t PressureAtHeightFt(double ft) { return vb::CInt(GetPRESS(ft * kFootMetre)); }

// Sets the shown level's pressure from its height.
void SetWaveLvlPress() {
    // For level 0 or a level beyond the heights the old pressure stays as it was. Callers must
    // therefore set WaveLevel first and check it before they rely on WaveLvlPress.
    const long L = Waves.WaveLevel;
    if (L > 0 && L <= Snd.HT.ubound()) WaveDraw.WaveLvlPress = PressureAtHeightFt(Snd.HT(L));
}

// MBLimit is the wave diagram's top while a part of it draws; put back afterwards.
class WaveLimit {
public:
    // Scaler reaches Skew, which reads Cfg.MBLimit at each call, so swapping the value is enough
    // to rescale what follows. The destructor also restores it when an exception leaves the scope,
    // and nested limits unwind in reverse order, as when the background draws the side scales.
    WaveLimit() : kept_(Cfg.MBLimit) { Cfg.MBLimit = WaveCfg.WaveTopPress; }
    ~WaveLimit() { Cfg.MBLimit = kept_; }
    WaveLimit(const WaveLimit&) = delete;
    WaveLimit& operator=(const WaveLimit&) = delete;

private:
    float kept_;
};

double Right() { return Layout.DiagLeft + Layout.DiagWidth; }

void Box(double x1, double y1, double x2, double y2, long color) { Lines(x1, y1, x2, y2, color, 2); }

// ---- Side scales -----------------------------------------------------------------------------

struct Side {
    bool left;
    bool labelsOnly;
    double x;
};

// The side and the labels-only pass arrive through the shared words MSG and OtherMSG, not as
// arguments. LeftScale and RightScale set MSG before they call an axis; a word other than "left"
// means the right side. The scale line stands 100 units outside the diagram.
Side ScaleSide() {
    Side s;
    s.left = Words.MSG == "left";
    s.labelsOnly = Words.OtherMSG == "LabelsOnly";
    s.x = s.left ? Layout.DiagLeft - 100 : Right() + 100;
    return s;
}

void ScaleLine(const Side& s) { Lines(s.x, Layout.DiagTop, s.x, Layout.DiagBottom, TextColor(), 0); }

void Tick(const Side& s, double y, bool grid) {
    // The left scale alone rules the grid, so two scales in different units do not cross each
    // other's lines. With the grid switched off the line is still drawn, in the paper colour,
    // which wipes one left from before.
    if (grid && s.left && !s.labelsOnly) {
        const long c = WaveCfg.WaveGridLines(0) ? ShadeColor() : PaperColor();
        Lines(Layout.DiagLeft, y, Right(), y, c, 0);
    }
    const double toward = s.left ? 60 : -60;
    Lines(s.x, y, s.x + toward, y, TextColor(), 0);
}

void Label(const Side& s, double y, const std::string& text) {
    // Half the type's height centres the text on its tick. The left label is anchored 50 units
    // outside its scale line, the right one begins 40 units outside.
    const double h = PrintSizer("x").Height;
    const double top = y - h / 2;
    if (s.left)
        PrintRightShift(static_cast<int16_t>(vb::CInt(Layout.DiagLeft - 150)), static_cast<int16_t>(vb::CInt(top)),
                        text, TextColor());
    else
        Prints(Right() + 140, top, text, TextColor());
}

// A pressure as the scale writes it: no blanks, the decimals it has.
std::string PressureText(double p) { return vb::Trim(vb::Str(p)); }

void WaveHeightScale(bool feet) {
    WaveLimit limit;
    const Side s = ScaleSide();
    ScaleLine(s);
    if (feet)
        Prints(s.x - 130, Layout.DiagTop - 150, "ft (x1000)", TextColor());
    else
        Prints(s.x, Layout.DiagTop - 150, "km", TextColor());
    const int16_t topP = WaveCfg.WaveTopPress;
    // GPM answers in metres, so topH is brought to the unit in which q counts.
    double topH = GPM(topP, 1013.25f);
    if (feet) topH /= kFootMetre;
    double step = 1000;
    if (!feet && topP < 100) step = 5000;
    // The order of these tests matters: a top below 50 mb passes both and must end with 10000. In
    // feet, a top of 700 mb steps by 1000, one of 300 mb by 5000.
    if (feet && topP < 500) step = 5000;
    if (feet && topP < 50) step = 10000;
    const char* unit = feet ? "FEET" : "METER";
    double shift = 0;
    for (double q = 0; q <= topH; q += step) {
        double y = HeightScaler(q, unit, "Wave").y;
        // The first pass fixes the shift that all later heights reuse. With "AGL" the y of height
        // 0 is moved onto DiagBottom; otherwise the y of the station's elevation is, so sea level
        // falls below the frame.
        if (q == 0) {
            // Height 0 (above ground) or the station's height on the bottom of the frame.
            const double zero = WaveCfg.WaveHgtRef_s == "AGL" ? y : Scaler(Snd.ElevM, "METER", "");
            shift = zero - Layout.DiagBottom;
        }
        y -= shift;
        // Greater heights only lie farther up, so the loop can end here. Heights under the frame
        // are skipped instead, because later ones may still fall inside it.
        if (y < Layout.DiagTop + 10) break;
        if (y > Layout.DiagBottom) continue;
        Tick(s, y, true);
        Label(s, y, vb::Str(q / 1000));
    }
    if (s.left)
        Prints(Layout.DiagLeft - 400, Layout.DiagBottom + 200, WaveCfg.WaveHgtRef_s, TextColor());
    else
        Prints(Right() + 220, Layout.DiagBottom + 60, WaveCfg.WaveHgtRef_s, TextColor());
}

void LeftScale() {
    Words.MSG = "left";
    const std::string& u = WaveCfg.WaveLeftScale_s;
    // A unit other than "mb" and "km" gives the feet scale on this side, whereas RightScale draws
    // nothing for a word it does not know. Both leave Words.MSG set, so their callers clear it
    // afterwards.
    if (u == "mb") WavePressureAxis();
    else if (u == "km") WaveKmAxis();
    else WaveFeetAxis();
}

void RightScale() {
    Words.MSG = "right";
    const std::string& u = WaveCfg.WaveRightScale_s;
    if (u == "mb") WavePressureAxis();
    else if (u == "km") WaveKmAxis();
    else if (u == "ft") WaveFeetAxis();
}

// ---- Profile ---------------------------------------------------------------------------------

// The y of a height (feet MSL) and the pressure there, on the sounding.
HeightPlace AtFeet(double ft) { return HeightScaler(ft, "FEET", "skip"); }

void FillPoints(std::initializer_list<std::pair<double, double>> points, long color) {
    platform::Surface& s = DrawTarget();
    // FillPolygon gets only the count and finds the corners in the shared Draw.PolyPoints, which
    // is filled from index 1. The array is sized anew so that corners of an earlier, larger shape
    // do not remain.
    Draw.PolyPoints.redim(static_cast<long>(points.size()));
    long k = 0;
    for (auto [x, y] : points) Draw.PolyPoints(++k) = {s.ToPixelX(x / Screen.ws), s.ToPixelY(y)};
    ColorSet(color);
    s.SetForeColor(ResolveColor(color));
    FillPolygon(static_cast<int16_t>(k), color, s);
}

struct DrawnMountain {
    double midY = 0, baseY = 0, topY = 0, topPress = 0, left = 0, right = 0;
};

// A given mountain: the upper triangle to half height and the quadrilateral below it, widening
// so that the half-width is the width at half height.
DrawnMountain GivenMountain(double crest, double half, double topFt, long color) {
    // XPerUnit turns half-widths in axis units into surface units, so DistanceAxis must have run
    // before a mountain is drawn.
    const double X = WaveDraw.XPerUnit, elevM = Snd.ElevM;
    const HeightPlace top = AtFeet(topFt);
    const double midM = elevM + (topFt * kFootMetre - elevM) / 2;
    DrawnMountain m;
    m.topY = top.y;
    m.topPress = top.pressure;
    m.midY = WaveLogPHeight(GetPRESS(midM));
    // The word holds for this one call and is then emptied, so a word the caller had set does not
    // survive GivenMountain.
    Words.MSG = "Wave";
    m.baseY = WaveLogPHeight(HeightScaler(elevM, "METER", "skip").pressure);
    Words.MSG.clear();
    // Full height and the upper half of it, in the same unit, so the factor cancels in the ratio.
    // The upper part is half of the whole, so b is twice the half-width: 1.5 units at mid-height
    // become 3 at the base. A crest at station level has no upper part and keeps the plain
    // half-width instead of dividing by zero.
    const double H = (topFt - Snd.ElevF) * kFootMetre / 1000 * 0.539593;
    const double Hhalf = (topFt * kFootMetre - midM) / 1000 * 0.539593;
    const double b = Hhalf != 0 ? half * H / Hhalf : half;
    // The two shapes share the edge at mid-height. Each corner's y comes from its own pressure, so
    // the slopes may bend there, which a single triangle from crest to base would not show.
    FillPoints({{crest + half * X, m.midY}, {crest - half * X, m.midY}, {crest, m.topY}}, color);
    FillPoints({{crest + half * X, m.midY}, {crest - half * X, m.midY}, {crest - b * X, m.baseY}, {crest + b * X, m.baseY}},
               color);
    m.left = crest - b * X;
    m.right = crest + b * X;
    return m;
}

// The half-widths are drawn on the distance axis in its own unit.
double HalfWidthUnits(double nm) { return NmToUnits(nm, WaveCfg.WaveDistUnit_s); }

}  // namespace

// ---- Scales --------------------------------------------------------------------------------------

void WavePressureAxis() {
    WaveLimit limit;
    const Side s = ScaleSide();
    ScaleLine(s);
    Prints(s.x, Layout.DiagTop - 150, Pgm.PressureUnits_s, TextColor());
    const int16_t top = WaveCfg.WaveTopPress;
    auto level = [&](double p) {
        const double y = WaveLogPHeight(p);
        Tick(s, y, true);
        Label(s, y, PressureText(p));
    };
    // The tests add up as the top rises: a top of 1 draws every group down to 90 mb, a top of 10
    // starts at 10, and a top of 50 draws only 50 to 90. The hundreds follow in the loop below.
    if (top == 1)
        for (double p : {1, 2, 3, 4}) level(p);
    if (top <= 5)
        for (double p = 5; p <= 9; ++p) level(p);
    if (top <= 10)
        for (double p : {10, 20, 30, 40}) level(p);
    if (top <= 50)
        for (double p : {50, 60, 70, 80, 90}) level(p);
    const double sfc = Snd.PRS(1);
    const double sfcY = WaveLogPHeight(sfc);
    Tick(s, sfcY, false);
    // The surface pressure is marked even when it is no round number; with a top of 50 mb or less
    // the tick stays without its label.
    if (top > 50) Label(s, sfcY, PressureText(sfc));
    for (double p = 100; p <= 1000; p += 100) {
        if (p < top) continue;
        const double y = WaveLogPHeight(p);
        if (y > Layout.DiagBottom) break;
        Tick(s, y, true);
        // A label within 50 units of the surface's would print over it. The tick is already drawn
        // by then, and higher pressures lie lower still, so the loop ends.
        if (y > sfcY - 50) break;
        Label(s, y, PressureText(p));
    }
    Label(s, WaveLogPHeight(top), PressureText(top));
}

void WaveKmAxis() { WaveHeightScale(false); }
void WaveFeetAxis() { WaveHeightScale(true); }

// ---- Profile and streamlines ---------------------------------------------------------------------

void DrawMountainProfile() {
    auto& d = WaveDraw;
    auto& m = Snd.MtnData;
    const bool given = Snd.MtnFlag(1) > 0;
    // A given mountain lower than the station is not drawn, and the positions in WaveDraw keep
    // their earlier values.
    if (m.Height1 < Snd.ElevF && given) return;
    const bool hover = Waves.MtnHover != 0;
    const double X = d.XPerUnit;
    DrawnMountain one;
    if (!given) {
        // Without a given mountain a default one stands 1000 m above the station, half a unit wide
        // to each side. Its height is written back to the sounding's data in whole feet: a station
        // at 500 ft gets Height1 = 3781. Later readers of Height1 therefore see the default as if
        // it had been entered.
        d.Mtn1TopFt = static_cast<float>(Snd.ElevF + 1000 / kFootMetre);
        m.Height1 = vb::CInt(d.Mtn1TopFt);
        d.Mtn1Half = 0.5f;
        const HeightPlace top = AtFeet(d.Mtn1TopFt);
        const double sfcY = WaveLogPHeight(Snd.PRS(1));
        const double c = d.Crest1X;
        FillPoints({{c + 0.5 * X, sfcY}, {c - 0.5 * X, sfcY}, {c, top.y}}, hover ? 10 : 2);
        one.topY = top.y;
        one.topPress = top.pressure;
        one.midY = sfcY;
        one.baseY = sfcY;
        one.left = c - 0.5 * X;
        one.right = c + 0.5 * X;
    } else {
        d.Mtn1TopFt = m.Height1;
        d.Mtn2TopFt = m.Height2;
        d.Mtn1Half = static_cast<float>(HalfWidthUnits(m.HalfWidth1));
        d.Mtn2Half = static_cast<float>(HalfWidthUnits(m.HalfWidth2));
        // Needs SepUnits from GraphWave and XPerUnit from DistanceAxis, both in the distance unit
        // now chosen.
        d.Crest2X = static_cast<float>(d.Crest1X + d.SepUnits * X);
        double left2 = 0, right2 = 0;
        if (TwoMountains()) {
            // The second mountain goes first so that the first one covers it where they overlap.
            GivenMountain(d.Crest2X, d.Mtn2Half, d.Mtn2TopFt, hover ? 9 : 1);
            left2 = d.Crest2X - d.Mtn2Half * X;
            right2 = d.Crest2X + d.Mtn2Half * X;
        }
        one = GivenMountain(d.Crest1X, d.Mtn1Half, d.Mtn1TopFt, hover ? 10 : 2);
        if (TwoMountains()) {
            // The horizontal extent grows to take in the second mountain, measured by its
            // half-width at mid-height. The top and base kept below remain those of the first.
            one.left = std::min(one.left, left2);
            one.right = std::max(one.right, right2);
        }
    }
    d.MtnTopY = static_cast<float>(one.topY);
    d.MtnTopPress = static_cast<float>(one.topPress);
    d.MtnHoverTop = d.MtnTopY;
    d.MtnHoverBase = static_cast<float>(one.baseY);
    d.MtnLeftX = static_cast<float>(one.left);
    d.MtnRightX = static_cast<float>(one.right);
    bool marker = false;
    if (given && !Looping() && WaveWindow.ShowMarker) {
        const double sfcY = WaveLogPHeight(Snd.PRS(1));
        WaveWindow.ShowMarker(d.Crest1X, one.midY, d.Crest1X + d.Mtn1Half * X, sfcY);
        marker = true;
    }
    if (Analysis.CrossRidgeWind > 0 && WaveCfg.WaveWide) {
        // With the marker shown the barb sits at half the mountain's height; otherwise halfway
        // between the crest and the bottom of the frame.
        const double y = marker ? one.midY : (d.MtnTopY + Layout.DiagBottom) / 2.0;
        const double kept = WindColumn.WindX;
        // WindBarbs takes its x from the shared WindColumn.WindX, so the wind column's own
        // position is saved and put back. The direction is fixed at 270 because the flow is drawn
        // from left to right across the ridge.
        WindColumn.WindX = d.Crest1X - 100;
        WindBarbs(270, Analysis.CrossRidgeWind, y, TextColor());
        WindColumn.WindX = kept;
        float aspect = 1;
        Circles(d.Crest1X - 100, y, TextColor(), 10, 0, aspect);
    }
}

void DrawStreamline(float startX, long color, float A) {
    // A positive A draws one wave that begins at startX. With A at zero or less the waves of both
    // mountains are summed, each counted from its own crest, and only then are MaxDisp and MaxVV
    // measured.
    auto& d = WaveDraw;
    WaveLimit limit;
    platform::Surface& s = DrawTarget();
    const bool printing = Printing();
    int width = printing ? 15 : 5;
    if (Words.MSG == "thin" && Waves.AllWaveMode) width = printing ? 4 : 1 + BaseDrawWidth();
    s.SetDrawWidth(width);
    constexpr double pi = 22.0 / 7.0;
    // One full turn per wavelength, in surface units: 5 units at 500 each make 2500, and 22/7 /
    // 1250 = 0.002514. A zero wavelength gives a flat line instead of a division by zero.
    d.WaveNumX = d.WaveLenUnits * d.XPerUnit != 0 ? pi / (d.WaveLenUnits * d.XPerUnit / 2) : 0;
    d.WaveNumD = d.WaveLenUnits != 0 ? pi / d.WaveLenUnits * 2 : 0;
    d.MaxDisp = 0;
    d.MaxVV = 0;
    d.DecayK = static_cast<float>(WaveDecayK(WaveCfg.WaveDecay != 0, WaveCfg.WaveDecayPct, WaveCfg.WaveDecayAt,
                                             d.WaveLenUnits));
    ColorSet(color);
    // Colour 12 marks the main line, joined from points 1 unit apart; other colours are drawn as
    // dots 50 units apart.
    const double step = color == 12 ? 1 : 50;
    const double span = Layout.DiagLeft + Layout.DiagWidth - startX;
    const double top = Layout.DiagTop, bottom = Layout.DiagBottom;
    // Once for the screen at once and once for the kept picture, as the window always drew it.
    for (int pass = 0; pass < 2; ++pass) {
        double offset = 0, prevX = 0, prevY = 0;
        for (double i = 0; i <= span; i += step) {
            const double x = startX + i, phase = d.WaveNumX * i, dist = d.XPerUnit != 0 ? i / d.XPerUnit : 0;
            double D = 0;
            if (A > 0) {
                D = A * std::cos(phase);
            } else {
                D = d.Amp1 * std::cos(d.WaveNumX * (x - d.Wave1X)) + d.Amp2 * std::cos(phase);
                // The largest upward displacement, taken before the factor and the decay are
                // applied. The legend doubles it for the full height from trough to crest.
                if (D > d.MaxDisp) d.MaxDisp = static_cast<float>(D);
                const double V = std::fabs(d.VV1 * std::sin(d.WaveNumX * (x - d.Wave1X)) + d.VV2 * std::sin(phase));
                if (V > d.MaxVV) d.MaxVV = static_cast<float>(V);
            }
            D = D * 1.065 * std::exp(dist * d.DecayK);
            // Scaler places a displacement as a height above sea level. The offset, found once at
            // the first point, moves height 0 onto the level's own y, so a displacement of 0 falls
            // on the wave level and a positive one above it.
            if (i == 0) offset = WaveLogPHeight(d.WaveLvlPress) - Scaler(0, "FEET", "");
            const double y = Scaler(D, "FEET", "") + offset;
            if (color == 12) {
                // The test looks at the previous point, so a line may run past the top or bottom
                // by one step before it breaks off.
                if (i > 0 && prevY > top && prevY < bottom) Lines(prevX, prevY, x, y, color, 0);
                prevX = x;
                prevY = y;
            } else if (y > top && y < bottom) {
                float aspect = 1;
                Circles(x, y, color, 1, platform::fillstyle::Solid, aspect);
            }
        }
    }
    // Puts back the normal pen, because the width belongs to the surface and later lines would
    // otherwise inherit it.
    s.SetDrawWidth(1 + BaseDrawWidth());
}

void DrawWave() {
    auto& d = WaveDraw;
    if (Waves.WaveLevel == 0) return;
    d.Wave1X = d.Crest1X;
    d.Wave2X = d.XPerUnit * d.SepUnits + d.Crest1X;
    // One mountain has a single wave and needs no sum. With two, the separate waves appear as dots
    // unless all levels are shown at once.
    if (!TwoMountains()) {
        DrawStreamline(d.Wave1X, 12, d.Amp1);
        return;
    }
    if (!Waves.AllWaveMode) {
        DrawStreamline(d.Wave1X, 10, d.Amp1);
        DrawStreamline(d.Wave2X, 45, d.Amp2);
    }
    // The sum starts at the second crest, since both waves exist only downwind of it; the
    // amplitude 0 is what selects the sum in DrawStreamline.
    DrawStreamline(d.Wave2X, 12, 0);
}

// ---- Background ----------------------------------------------------------------------------------

namespace {

void DistanceAxis() {
    auto& d = WaveDraw;
    auto& w = WaveCfg;
    d.WaveLenUnits = static_cast<float>(WavelengthToUnits(d.WaveLenNm, w.WaveDistUnit_s));
    const WaveRangeAxis axis = WaveDistanceAxis(d.WaveLenUnits, HalfWidthUnits(Snd.MtnData.HalfWidth1), TwoMountains(),
                                                w.WaveRange, w.WaveAutoRange != 0);
    // The chosen range goes back into the settings, so the next redraw starts from it.
    w.WaveRange = axis.range;
    // The axis has its zero at the first crest, not at the frame's left edge. With 4000 units to
    // the right edge, a range of 40 and 8 intervals, the lines stand 500 apart and XPerUnit is
    // 100.
    const double across = Right() - d.Crest1X;
    const double spacing = axis.intervals > 0 ? across / axis.intervals : across;
    d.XPerUnit = axis.range != 0 ? static_cast<float>(across / axis.range) : 0;
    // Leaves only after the scale is set, so a redraw under the pointer skips the lines and labels
    // but still has a valid XPerUnit.
    if (Words.MSG == "nolines" || Waves.MtnHover) return;
    for (long k = 0; k <= axis.intervals; ++k) {
        const double x = d.Crest1X + k * spacing;
        if (w.WaveGridLines(1)) Lines(x, Layout.DiagTop, x, Layout.DiagBottom, ShadeColor(), 0);
        const long label = k * axis.interval;
        // Shifts each number left by about half its width, chosen by its count of digits, to
        // centre it under its line.
        const double off = label < 10 ? 35 : label < 100 ? 50 : 65;
        Prints(x - off, Layout.DiagBottom + 50, std::to_string(label), TextColor());
    }
    Prints(d.Crest1X - 200, Layout.DiagBottom + 50, w.WaveDistUnit_s, TextColor());
}

void Marker(const std::string& text, double p) {
    const double y = WaveLogPHeight(p);
    const double x = WaveDraw.Crest1X - 600;
    Prints(x, y - 100, text, TextColor());
    Lines(x, y, WaveDraw.Crest1X, y, TextColor(), 0);
}

}  // namespace

void DrawWaveBackground() {
    if (Analysis.AllLvl == 0) return;
    auto& m = Snd.MtnData;
    const bool below = m.Height1 < Snd.ElevF && Snd.MtnFlag(1) > 0;
    {
        WaveLimit limit;
        if (WaveWindow.HideMarker) WaveWindow.HideMarker();
        // Must come before the mountains, which are placed with the XPerUnit it sets.
        DistanceAxis();
        if (!below) {
            DrawMountainProfile();
            if (WaveCfg.WaveWide) {
                if (Analysis.LCLprs > 0) Marker("LCL", Analysis.LCLprs);
                const auto& f = Analysis.FrzgList;
                // The zero-degree level is marked only when it lies below the diagram's top;
                // MBLimit is the wave diagram's top inside this block.
                if (f.allocated() && f.ubound() >= 1 && f(0) > 0 && f(1) > Cfg.MBLimit)
                    Marker(std::string("0") + static_cast<char>(0xB0) + "C", f(1));
                Box(0, Layout.DiagBottom, WaveDraw.HazardX2, Layout.DiagBottom + 600, PaperColor());
            }
        }
    }
    // Mountain bases can reach past the frame, so both margins are painted over and their scales
    // drawn again. "LabelsOnly" stops Tick from ruling the grid a second time across the
    // mountains.
    Box(-500, 1, Layout.DiagLeft, Layout.DiagBottom + 50, PaperColor());
    Words.OtherMSG = "LabelsOnly";
    LeftScale();
    Box(Right(), 1, Right() + 350, Layout.DiagBottom + 55, PaperColor());
    RightScale();
    Words.OtherMSG.clear();
    Words.MSG.clear();
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(Layout.DiagLeft, Layout.DiagTop, Right(), Layout.DiagBottom, TextColor(), 1);
    DrawNormalWinds();
    Titler();
    // DrawMountainProfile has by now raised a default mountain above the station, so this notice
    // concerns a given one.
    if (m.Height1 < Snd.ElevF)
        Prints(WaveDraw.Crest1X + 450, Layout.DiagBottom - 500, kBelowStationText, 12);
}

void DrawNormalWinds() {
    if (!Cfg.WindShafts) return;
    WaveLimit limit;
    const int16_t keptMode = Modes.MountainWaveMode;
    // PlotWinds works on the sounding itself. The mode, the column's x and both wind arrays are
    // therefore changed in place for the second column and must be put back on every way out.
    Modes.MountainWaveMode = -1;
    const double keptX = WindColumn.WindX;
    const long c1 = WhiteScreen() ? 5 : 13, c2 = WhiteScreen() ? 1 : 9;
    const double bottom = Layout.DiagBottom;
    const auto dir = Snd.DIR;
    const auto spd = Snd.SPD;
    auto restore = [&] {
        Snd.DIR = dir;
        Snd.SPD = spd;
        WindColumn.WindX = keptX;
        Modes.MountainWaveMode = keptMode;
    };
    try {
        WindColumn.WindX = 300;
        PlotWinds(c1, 0);
        // The observed winds' caption ends two blanks left of the modified winds' one, which
        // starts at 550: the printer's type is wider than the screen's, and the two would run
        // together.
        const double k = Fusion() ? 250 : 155;
        const double left = std::min(300 - k, 550 - PrintSizer("Sounding").Width - PrintSizer("  ").Width);
        Prints(left, bottom + 80, "Sounding", c1);
        Prints(left + 10, bottom + 180, "  Winds  ", c1);
        const double across = Analysis.WaveDir;
        for (long j = 1; j <= Snd.WindLvl; ++j) {
            // Axis1 at 0 stands for a ridge at any angle, and the full speed is then kept as the
            // normal wind.
            if (Snd.MtnData.Axis1 > 0) {
                if (Snd.SPD(j) != 0 && across != 0) {
                    double a = Snd.DIR(j), b = across;
                    double D = std::fabs(a - b);
                    // Takes the shorter way round the compass: for 350 and 10 degrees the
                    // difference is 340, the smaller becomes 370 and the difference 20.
                    if (D > 180) {
                        (a < b ? a : b) += 360;
                        D = std::fabs(a - b);
                    }
                    // The sine of 90 - D is the cosine of the angle off the normal: 30 kt at 20
                    // degrees leaves 28.2. A wind more than 90 degrees off comes from the other
                    // side and counts as zero.
                    Snd.SPD(j) = D > 90 ? 0.0f
                                        : static_cast<float>(std::fabs(Snd.SPD(j) * std::sin((90 - D) / 57.29578)));
                } else {
                    Snd.SPD(j) = 0;
                }
            }
            Snd.DIR(j) = 270;
        }
        WindColumn.WindX = 900;
        if (Snd.MtnData.Height1 >= Snd.ElevF) PlotWinds(c2, 0);
        Prints(550, bottom + 80, "Winds Normal to", c2);
        Prints(550, bottom + 180, "the Mountain Axis", c2);
        Prints(475, bottom + 330, Cfg.WindUnits_s == "KNOTS" ? "kts" : "m/s", TextColor());
        if (Pgm.WindPlotRatioX > 0) Prints(50, bottom + 430, "Winds filtered for better display.", DimColor());
    } catch (...) {
        // Without this an error during plotting would leave the sounding with the reduced speeds
        // and every direction at 270.
        restore();
        throw;
    }
    restore();
}

// ---- The whole diagram ---------------------------------------------------------------------------

void SizeGraph() {
    auto& w = Waves;
    if (Words.MSG != "MultiWave") {
        // KeepWave at -1 is a request for one redraw: it keeps the level shown and is used up
        // here. Otherwise PeakWave chooses the level before LoadWaveLevel fetches its values.
        if (w.KeepWave == -1) w.KeepWave = 0;
        else PeakWave();
        LoadWaveLevel();
        if (!WaveCfg.WaveAutoTop) return;
    }
    // Without a wave there is no crest to make room for, so a top of 100 mb is used.
    if (w.WaveLevel == 0) {
        WaveCfg.WaveTopPress = 100;
        return;
    }
    // The level's height and the amplitude are both in feet, so their sum is the height the
    // streamline's crest reaches.
    WaveCfg.WaveTopPress = WaveTopForCrest(Snd.HT(w.WaveLevel) + WaveDraw.Amp1);
}

void GraphWave(int skip) {
    WHATSUB("GraphWave");
    auto& w = Waves;
    auto& d = WaveDraw;
    auto& c = WaveCfg;
    const bool printing = Printing();
    // 1-2.
    platform::SetProgramPointer(platform::kBusyPointer);
    if (Fusion() && skip == -1) w.KeepWave = -1;
    w.LevelAdjusted = 0;
    const float keptLimit = static_cast<float>(vb::CInt(Cfg.MBLimit));
    Cfg.MBLimit = c.WaveTopPress;
    // Coming from the menu, the level is chosen anew only if a recalculation is pending; otherwise
    // the present one is kept.
    if (Words.MSG == "from WaveDiagramMenu") {
        w.KeepWave = w.RecalcWaves == -1 ? 0 : -1;
        Words.MSG.clear();
    }
    // 3.
    Fontz(Fonts.FontArial4);
    TransY();
    // 4.
    if (Layout.ColumnWidth == 0) ToolSettings();
    const double boss = Layout.ColumnWidth;
    Layout.DiagTop = static_cast<int16_t>(kGraphTopMargin + (printing ? 550 : 500));
    Layout.DiagHeight = Fusion() ? 3850 : 3500;
    Layout.DiagBottom = static_cast<int16_t>(Layout.DiagTop + Layout.DiagHeight);
    // The room at the left holds the two wind columns at x 300 and 900; a panel without wind
    // shafts can begin at 500.
    Layout.DiagLeft = Fusion() && !Cfg.WindShafts ? 500 : 1300;
    Layout.DiagWidth = 4700;
    if (c.WaveWide) Layout.DiagWidth = Fusion() ? 3700 : 6800;
    // Stands last because it overrides the wide layout's width in a panel without wind shafts.
    if (Fusion() && !Cfg.WindShafts) Layout.DiagWidth = 5400;
    Layout.MBbase = Snd.PRS(1);
    // With a left edge of 1300 and a column width of 310 the crest is at 4288 in the wide layout
    // and at 1920 otherwise. The 2058 is the width of the hazard column set below, so the two
    // figures must agree.
    d.Crest1X = static_cast<float>(c.WaveWide ? Layout.DiagLeft + 3 * boss + 2058 : Layout.DiagLeft + 2 * boss);
    // 5.
    if (!w.MtnHover) Frame();
    if (c.WaveWide) {
        d.HazardX1 = vb::CInt(boss + Layout.DiagLeft);
        d.HazardX2 = static_cast<int16_t>(d.HazardX1 + 2058);
    } else if (Looping()) {
        Box(0, Layout.DiagTop, Right() + 400, Layout.DiagBottom + 400, PaperColor());
    }
    // 6-7.
    if (!Fusion() && WaveWindow.PlaceScroll) WaveWindow.PlaceScroll(Layout.DiagBottom + 175);
    d.SepUnits = TwoMountains() ? static_cast<float>(NmToUnits(Snd.MtnData.Distance, c.WaveDistUnit_s)) : 0.0f;
    // 8.
    if (!printing) {
        // On paper the level, its waves and the top stay as they were last worked out for the
        // screen.
        FilterWave();
        if (TwoMountains() && w.Mtn2HasWaves == 0) w.WaveLevel = 0;
    }
    // 9.
    if (!w.MiniShown && !w.MtnEdited && !w.MtnHover && !printing) {
        if (w.AllWaveMode) {
            // Searches from the top down, so the highest level that has a wavelength is loaded.
            for (long j = Analysis.AllLvl; j >= 1; --j)
                if (Analysis.WaveLenLvl(j) > 0) {
                    w.WaveLevel = static_cast<int16_t>(j);
                    break;
                }
            LoadWaveLevel();
        }
        SizeGraph();
        // SizeGraph may have moved the top, and the limit set at the start must follow it.
        Cfg.MBLimit = c.WaveTopPress;
    }
    // The mark serves a single redraw; the next one chooses its level and top as usual.
    w.MtnEdited = 0;
    // 10.
    SetWaveLvlPress();
    // 11. The top of the diagram stays above the higher mountain.
    if (Snd.MtnData.Height1 > 0) {
        const double hm = std::max<double>(Snd.MtnData.Height1, Snd.MtnData.Height2);
        const int16_t ptop = PressureAtHeightFt(hm);
        // Pressure falls with height, so a top pressure at or above the crest's means the crest
        // touches or passes the frame. Each redraw then takes 50 mb off: with a crest at 700 mb a
        // top of 700 becomes 650. The notice at the end follows only while a recalculation is
        // pending.
        if (c.WaveTopPress >= ptop && !w.MiniShown) {
            if (!printing) c.WaveTopPress = static_cast<int16_t>(c.WaveTopPress - 50);
            if (w.RecalcWaves == -1) w.LevelAdjusted = -1;
        }
        w.MiniShown = 0;
    }
    Cfg.MBLimit = c.WaveTopPress;
    // 12.
    LeftScale();
    RightScale();
    Words.MSG.clear();
    // 13.
    if (c.WaveWide) {
        float x = d.Crest1X;
        PlotHazards(x);
    }
    // 14.
    SetWaveLvlPress();
    if (c.WaveLevelLine && !w.AllWaveMode && w.WaveLevel > 0) {
        ColorSet(22);
        const double y = WaveLogPHeight(d.WaveLvlPress);
        Lines(Layout.DiagLeft, y, Right(), y, 22, 0);
    }
    // 15.
    Words.MSG = "AllWave";
    if (w.WavesPresent) {
        WaveTraceOnGraph();
        if (!w.AllWaveMode) WaveTraceOnGraph();
        Cfg.MBLimit = keptLimit;
    }
    Words.MSG.clear();
    // 16.
    DrawWaveBackground();
    // 17.
    if (w.AllWaveMode) {
        if (!Fusion() && WaveWindow.ShowScroll) WaveWindow.ShowScroll(false);
        // Counts the levels that have waves, not all levels, so that n can be compared with
        // WaveNumber; the match is drawn thick as the predominant wave.
        long n = 0;
        for (long j = 1; j <= Analysis.AllLvl; ++j) {
            if (!(Analysis.WaveLenLvl(j) > 0)) continue;
            ++n;
            w.WaveLevel = static_cast<int16_t>(j);
            LoadWaveLevel();
            // WaveLevel, the loaded values and the level's pressure must change together in this
            // order, because DrawWave reads them all from shared state.
            SetWaveLvlPress();
            // A wave at or above the diagram's top is left out. For the others the wavelength just
            // loaded is in nautical miles and must be converted before DrawStreamline uses it.
            if (c.WaveTopPress < d.WaveLvlPress) {
                d.WaveLenUnits = static_cast<float>(WavelengthToUnits(d.WaveLenNm, c.WaveDistUnit_s));
                Words.MSG = n == w.WaveNumber ? "thick" : "thin";
                DrawWave();
                Words.MSG.clear();
                if (w.WavesPresent) WaveTraceOnGraph();
                if (WaveWindow.ProcessEvents) WaveWindow.ProcessEvents();
            }
        }
    } else if (w.WaveLevel > 0) {
        DrawWave();
        if (!Fusion()) {
            // The scroll control appears only for a wave level inside the diagram, and not during
            // a loop.
            const bool show = !Looping() && c.WaveTopPress < d.WaveLvlPress;
            if (WaveWindow.ShowScroll) WaveWindow.ShowScroll(show);
            if (show && WaveWindow.Scroll) WaveWindow.Scroll();
        }
    }
    // 18-19.
    Titler();
    platform::SetProgramPointer(platform::kDefaultPointer);
    if (w.LevelAdjusted == -1) {
        // A message box would hold up an unattended run, so the text is stored instead.
        if (Modes.unattended()) {
            Words.StoredError = kPressureNoticeText;
        } else {
            platform::CurrentPrompts().MsgBox(kPressureNoticeText, platform::style::Information, kPressureNoticeTitle);
        }
    }
}

void WaveStarter(const std::string& panelTag) {
    WHATSUB("WaveStarter");
    DimensionMountain2();
    // While looping, the settings in use carry over from one sounding to the next instead of being
    // loaded again.
    if (!Looping()) WaveConfigLoad(panelTag);
    WaveListConfigLoad();
    CheckWavesPresent();
    GraphWave(0);
}

void MountainEdits(const std::string& reCalc) {
    WHATSUB("MountainEdits");
    auto& w = Waves;
    // The word "skip" goes straight to the redraw without the dialog; in other cases a missing
    // dialog hook raises an error before anything is changed.
    if (reCalc != "skip") {
        if (!WaveDialogs.Mountains) throw HookMissing("WaveDialogs.Mountains");
        Words.OtherMSG = "Mountains";
        WaveDialogs.Mountains();
        Words.OtherMSG.clear();
    }
    if (w.RecalcWaves == -1) {
        w.MtnHover = 0;
        w.KeepWave = 0;
        // The results build on the edited mountain, so they are worked out before a level is
        // picked and loaded. The request flag is cleared only after the last step, so an error on
        // the way leaves it pending.
        Turbulence();
        FroudeCalc();
        FilterWave();
        PeakWave();
        CheckWavesPresent();
        LoadWaveLevel();
        w.RecalcWaves = 0;
    } else {
        w.KeepWave = -1;
    }
    w.MtnEdited = -1;
    // The dialog may have drawn elsewhere; the redraw goes into the panel the edit was asked from.
    if (Fusion() && WaveCustomView.UseCurrentPanel) WaveCustomView.UseCurrentPanel();
    GraphWave(0);
}

// ---- Title and legend ----------------------------------------------------------------------------

namespace {

// The title line takes the small type in a Custom View panel and on a portrait page.
const platform::Font& TitleFont() {
    const bool portrait = Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait;
    return Fusion() || portrait ? Fonts.FontVerdana3Bold : Fonts.FontVerdana5Bold;
}

// What follows the mountain lines keeps the full type on a portrait page: only a Custom View
// panel takes the small one.
const platform::Font& LegendFont() { return Fusion() ? Fonts.FontVerdana3Bold : Fonts.FontVerdana5Bold; }

// The number's text without its blank, padded to n.
std::string RightIn(long value, long n) { return Spacex(vb::Trim(vb::Str(value)), n); }
std::string Pad(const std::string& s, std::size_t n) { return s.size() >= n ? s : std::string(n - s.size(), ' ') + s; }

void MountainLine(const std::string& label, double e, double half, int16_t axis, double x, double y, long color) {
    const std::string& unit = Sys.MountainHeightUnits_s;
    const bool metres = unit == "meters";
    // Heights arrive in feet, as does the station's elevation, and are converted only for the
    // text.
    const double f = metres ? kFootMetre : 1;
    std::string t = label + RightIn(vb::CLng(e * f), 5) + " " + unit + ", MSL";
    t += "    " + RightIn(vb::CLng((e - Snd.ElevF) * f), 5) + " " + unit + ", AGL";
    if (Snd.MtnFlag(2) != 0) {
        const std::string& du = Sys.MountainDistUnits_s;
        double h = half;
        // Half-widths are held in nautical miles: 5 become 5.76 mi or 9.27 km.
        if (du == "mi") h /= 0.868391;
        if (du == "km") h /= 0.539593;
        // Formatting to one decimal and reading the text back drops a trailing zero, so 5.0 prints
        // as 5.
        const double shown = vb::Val(vb::Format(h, "##0.0"));
        t += "       Half-width: " + Spacex(vb::Trim(vb::Str(shown)), 6) + " " + du + "        Ridge Axis: " +
             (axis == 0 ? std::string(" any angle") : vb::Format(axis, "##0") + " degrees");
    } else {
        t += "      Mountain parameters set to default for maximum wave.";
    }
    FitPrintedTypeToPage({t}, x);
    Prints(x, y, t, color);
    if (Snd.MtnFlag(1) == 1) Prints(WaveCfg.WaveWide ? 5850 : 4300, y + 110, "(at mid-height)", color);
}

std::string Velocity(float fpm) {
    // The speed comes in feet per minute: 1000 gives "5.1" in m/s.
    if (WaveCfg.WaveVVUnit_s == "m/s") return vb::Format(fpm * 0.00508, "###0.0");
    return vb::Format(fpm, "#####0");
}

std::string Amplitude(double nm) {
    const bool ft = WaveCfg.WaveAmpUnit_s == "ft";
    // The amplitude comes in nautical miles: 0.1 prints as 608 ft or 185 m.
    return vb::Str(vb::CLng(nm * (ft ? kLegendFeetPerNm : 1852)));
}

void LegendBox(double left, double bottom, long k) {
    Box(left, Layout.DiagTop + 20, Right() - 20, bottom, k);
    DrawTarget().SetDrawWidth(BaseDrawWidth() + 1);
    Lines(left, Layout.DiagTop + 20, Right() - 20, bottom, 7, 1);
}

void FlowRegime(long k) {
    const double P = Layout.DiagLeft + Layout.ColumnWidth, top = Layout.DiagTop;
    Box(P + 100, top + 20, P + 2800, top + 530, k);
    Lines(P + 100, top + 20, P + 2800, top + 530, 7, 1);
    const double F = Analysis.FroudeNo;
    Prints(P + 200, top + 75, "Froude Number = " + vb::Format(F, "0.00"), TextColor());
    Fontz(Fonts.FontVerdana3Bold);
    struct Regime {
        const char *first, *second, *third;
    };
    static constexpr Regime kRegimes[] = {
        {"Flow subcritical & blocked  (Frd# < 0.5)",
         "Upslope clouds/precip backed farther upwind of and up to Mtn crest.", "Gap winds likely."},
        {"Flow subcritical & blocked  (Frd# 0.5 to < 1)",
         "Upslope clouds/precip falls immediately upwind of Mtn crest.", "Gap winds possible."},
        {"Flow is critical  (Frd# 1 to < 2)", "If a Mountian wave is present, then downslope winds are likely.",
         "Precip advances to Mountain ridge(s) and on to the lee side."},
        {"Flow supercritical & unblocked  (Frd# >= 2)", "Air flows freely over mountainous terrain.",
         "Persistent upslope precip not favored.  Scattered precip likely."},
    };
    // A value on a boundary belongs to the higher class: 0.5 takes the second text, 1 the third
    // and 2 the fourth.
    const Regime& r = kRegimes[F < 0.5 ? 0 : F < 1 ? 1 : F < 2 ? 2 : 3];
    Prints(P + 1300, top + 95, r.first, TextColor());
    Prints(P + 200, top + 240, r.second, TextColor());
    Prints(P + 200, top + 360, r.third, TextColor());
    Fontz(TitleFont());
    const double b = Layout.DiagBottom;
    const std::string deg(1, static_cast<char>(0xB0));
    Prints(P, b + 70, "Mean mountain normal wind speed = " + vb::Format(Analysis.CrossRidgeWind, "0.0") + " kts",
           TextColor());
    Prints(P, b + 170,
           "Mean mountain relative humidity = " +
               (Analysis.MtnLayerRH == -999 ? std::string("N/A") : vb::Format(Analysis.MtnLayerRH, "0") + "%"),
           TextColor());
    const double water = Analysis.Water.allocated() ? Analysis.Water(0) : 0;
    Prints(P, b + 270, "Total column water = " + vb::Format(water, "0.00") + " inches", TextColor());
    // The lapse rate needs the top inside the sounding and a mountain above the station.
    const bool given = Snd.MtnFlag(2) != 0;
    // MtnTopPress is left by DrawMountainProfile, so the profile must be drawn before this legend.
    const double topT = GetTEMP(WaveDraw.MtnTopPress, quantity::Temperature, 0);
    const double depth = given ? (Snd.MtnData.Height1 - Snd.ElevF) * kFootMetre / 1000 : 1;
    std::string lapse = "N/A";
    // Degrees lost per kilometre between the first level and the crest: from 15 to 2 over 2 km
    // gives 6.5. The default mountain counts as 1 km deep.
    if (topT != kMissingTemp && depth > 0) lapse = vb::Format((Snd.TMP(1) - topT) / depth, "0.0") + " " + deg + "C/Km";
    Prints(P, b + 370, "Mountain lapse-rate = " + lapse, TextColor());
    Prints(P, b + 470, "Mean mountain Brunt-Vaisala frequency (N) = " + vb::Format(Analysis.MeanBVfreq, "0.0000") + " /s",
           TextColor());
}

// The box of a multi-sounding file at the top left: the sounding's number and the buttons of
// the first, back, loop back, step back, step on, loop on and last sounding, greyed while the
// sounding is altered (then only RESTORE works).
void SoundingScrollBox() {
    if (Looping() || Index.NumVelts <= 1) return;
    SequencerBox& b = Sequencer;
    // These bounds repeat the frame drawn below, from 50 to 775 across and 75 to 200 down; if one
    // moves, the other must too.
    b.NumBoxLeft = 50;
    b.NumBoxRight = 775;
    b.NumBoxTop = 75;
    b.NumBoxHeight = 125;
    Box(15, 15, 4, 400, PaperColor());
    const bool altered = WaveWindow.SoundingAltered && WaveWindow.SoundingAltered();
    const long c = altered ? ShadeColor() : WhiteScreen() ? 1 : 14;
    Fontz(Fonts.FontArial7Bold);
    TransY();
    ColorSet(27);
    platform::Surface& s = DrawTarget();
    s.SetFillColor(ResolveColor(Printing() ? 15 : PaperColor()));
    Lines(50, 75, 775, 200, c, 1);
    Box(50, 215, 775, 340, c);
    struct Mark {
        double x, y;
        std::string text;
    };
    const Mark marks[] = {{65, 215, "|"},  {85, 220, "<"},  {210, 215, std::string(1, static_cast<char>(171))},
                          {330, 215, "<"}, {460, 215, ">"}, {575, 215, std::string(1, static_cast<char>(187))},
                          {695, 220, ">"}, {740, 215, "|"}};
    for (const Mark& m : marks) Prints(m.x, m.y, m.text, PaperColor());
    for (double x : {170, 290, 414, 535, 655}) Lines(x, 215, x, 340, PaperColor(), 0);
    if (b.NumbersBox) b.NumbersBox();
    Words.MSG.clear();
    if (altered) {
        Words.MSG = "restoremode";
        TransN();
        Fontz(Fonts.FontArial5Bold);
        Prints(55, 225, "RESTORE to activate", WhiteScreen() ? 4 : 14);
        TransY();
    }
}

}  // namespace

void Titler() {
    WHATSUB("Titler");
    auto& d = WaveDraw;
    auto& w = Waves;
    auto& c = WaveCfg;
    const bool looping = Looping();
    // 1.
    if (!Fusion() && WaveWindow.Caption) WaveWindow.Caption("VELT Mountain-Wave for:  " + Snd.VELTNAME);
    if (looping) MovieText();
    if (WaveWindow.LoopMenus) WaveWindow.LoopMenus(looping);
    // 2.
    Fontz(TitleFont());
    const double w80 = PrintSizer(std::string(80, 'x')).Width;
    // In the wide layout the title moves left when needed so that 80 characters still end at the
    // right edge.
    const double x = c.WaveWide ? std::min<double>(Layout.DiagLeft + 300, Right() - w80) : Layout.DiagLeft;
    const bool metres = Sys.MountainHeightUnits_s == "meters";
    const double elevation = metres ? Snd.ElevM : Snd.ElevF;
    Draw.ScreenTitle_s = RemoveBlankExtras_s(Snd.VELTNAME + " / " + Snd.VELTINFO);
    const std::string heading = "VELT: " + Draw.ScreenTitle_s + std::string(20, ' ') + "Station Elevation:" +
                                vb::Str(elevation) + " " + Sys.MountainHeightUnits_s;
    FitPrintedTypeToPage({heading}, x);
    Prints(x, 75, heading, TextColor());
    const double X = c.WaveWide ? x + 1500 : Layout.DiagLeft + 300;
    // 3-4.
    const auto& m = Snd.MtnData;
    // A height of 0 means none was entered, and the text then shows the default of 3281 ft above
    // the station.
    const double e1 = m.Height1 == 0 ? Snd.ElevF + 3281 : m.Height1;
    if (Snd.MtnFlag(2) == 0 || Snd.MtnFlag(1) == 1) {
        MountainLine("Mountain Elevation:   ", e1, m.HalfWidth1, m.Axis1, X, 225, TextColor());
    } else {
        MountainLine("Mountain #1    Elevation: ", e1, m.HalfWidth1, m.Axis1, X, 225, WhiteScreen() ? 2 : 10);
        MountainLine("Mountain #2    Elevation: ", m.Height2, m.HalfWidth2, m.Axis2, X, 350, WhiteScreen() ? 1 : 9);
        Prints(X + 625, 475, "Mountain separation:   " + vb::Format(d.SepUnits, "##0.0") + " " + c.WaveDistUnit_s,
               DimColor());
    }
    Fontz(LegendFont());
    if (c.WaveDecay == -1)
        Prints(X + 2750, 475,
               "Wave decay =" + vb::Str(static_cast<long>(c.WaveDecayPct)) + "% at wavelength #" +
                   vb::Str(static_cast<long>(c.WaveDecayAt)),
               DimColor());
    // 5.
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    const long k = WhiteScreen() ? 37 : 20;
    const double top = Layout.DiagTop;
    // 6.
    if (w.AllWaveMode == -1) {
        ColorSet(k);
        const double L = Right() - 1500 - (Fusion() ? 500 : 0);
        Box(L, top + 20, Right() - 20, 1050, k);
        Lines(L, top + 20, Right() - 20, 1050, 7, 1);
        DrawTarget().SetDrawWidth(Printing() ? 10 : 3);
        Lines(L + 100, top + 150, L + 500, top + 150, 12, 0);
        Prints(L + 600, top + 100, "Predominant Wave", TextColor());
        DrawTarget().SetDrawWidth(Printing() ? 5 : BaseDrawWidth() + 1);
        Lines(L + 100, top + 300, L + 500, top + 300, 12, 0);
        Prints(L + 600, top + 250, "Subordinate Waves", TextColor());
        DrawTarget().SetDrawWidth(1 + BaseDrawWidth());
        return;
    }
    // 7-8.
    if (!Fusion() && !looping && WaveWindow.WaveCommands) WaveWindow.WaveCommands(true);
    const long L = w.WaveLevel;
    // A level beyond the analysed ones is treated like none, which also protects the array reads
    // further down.
    if (L == 0 || L > Analysis.AllLvl) {
        if (!Fusion() && WaveWindow.WaveCommands) WaveWindow.WaveCommands(false);
        Fontz(Fonts.FontArial10Bold);
        Prints(Fusion() ? 1800 : d.Crest1X + 500, 700, "There are no waves present.", 12);
    } else {
        // 9.
        const bool two = Snd.MtnFlag(1) > 1;
        const double left = two ? (c.WaveWide ? d.Crest1X + 500 : 2800) : (c.WaveWide ? d.Crest1X + 1800 : 4000);
        const double bottom = top + (two ? 700 : 530);
        TransY();
        ColorSet(k);
        LegendBox(left, bottom, k);
        const double x0 = left + 750;
        double y = top + 100;
        const double len = NmToUnits(Analysis.WaveLenLvl(L), c.WaveDistUnit_s);
        const std::string& au = c.WaveAmpUnit_s;
        const std::string& vu = c.WaveVVUnit_s;
        const std::string wavelength = (two ? std::string(37, ' ') : std::string()) + "Wavelength: " +
                                       Pad(vb::Format(len, "0.00"), 8) + " " + c.WaveDistUnit_s;
        const std::string amplitude = "   Amplitude: " + Pad(Amplitude(Analysis.WaveAmpLvl(L)), 9) + " " + au;
        const std::string velocity = "Maximum Vertical Velocity: " + Pad(Velocity(Analysis.WaveVVLvl(L)), 8) + " " + vu;
        // On paper the values stay inside their box.
        {
            const double room = Right() - 20 - 50 - x0;
            // Each text is paired with the room up to its neighbour. The velocity line starts 600
            // left of x0, hence the 600 added; its second column starts at x0 + 1170, which leaves
            // 1770. The five nines stand for the widest harmonic value.
            std::vector<std::pair<std::string, double>> widest{
                {wavelength, room}, {amplitude, two ? 1150 : room}, {velocity, two ? 1170 + 600 : room + 600}};
            if (two) widest.push_back({Pad(vb::Str(99999), 8) + " " + vu, room - 1850});
            FitPrintedType(widest);
        }
        Prints(x0, y, wavelength, TextColor());
        if (two) {
            Lines(left + 1350, y + 110, left + 3100, y + 110, TextColor(), 0);
            y += 170;
            Prints(x0 + 700, y, "Mtn #1", 2);
            Lines(x0 + 700, y + 110, x0 + 1000, y + 110, 2, 0);
            Prints(x0 + 1300, y, "Mtn #2", 1);
            Lines(x0 + 1300, y + 110, x0 + 1600, y + 110, 5, 0);
            Prints(x0 + 1900, y, "Harmonic", 12);
            Lines(x0 + 1900, y + 110, x0 + 2300, y + 110, 12, 0);
            y += 150;
        } else {
            y += 125;
        }
        Prints(x0, y, amplitude, TextColor());
        if (two) {
            Prints(x0 + 1150, y, Pad(Amplitude(Waves.WAVEamplitude2(L)), 9) + " " + au, TextColor());
            // MaxDisp is in feet and measures from the rest level to the crest; 900 therefore
            // shows as 1800 ft or 549 m.
            const double h = 2 * d.MaxDisp * (au == "ft" ? 1 : kFootMetre);
            Prints(x0 + 1850, y, Pad(vb::Str(vb::CLng(h)), 8) + " " + au, TextColor());
        }
        y += 125;
        Prints(x0 - 600, y, velocity, TextColor());
        if (two) {
            Prints(x0 + 1170, y, Pad(Velocity(Waves.WAVEvertical2(L)), 8) + " " + vu, TextColor());
            Prints(x0 + 1850, y, Pad(Velocity(d.MaxVV), 8) + " " + vu, TextColor());
        }
        // 10.
        const double L2 = two ? d.Crest1X - 110 : d.Crest1X + 300;
        Box(L2, top + 20, L2 + 1250, top + 530, k);
        Lines(L2, top + 20, L2 + 1250, top + 530, 7, 1);
        const double t = Fusion() ? 25 : 150, y0 = top + 100;
        Prints(L2 + t, y0, "Wave Interface Level", TextColor());
        Prints(L2 + t, y0 + 125, "Pressure = " + vb::Str(static_cast<long>(d.WaveLvlPress)) + " " + Pgm.PressureUnits_s,
               TextColor());
        const double alt = Snd.HT(L) * (c.WaveHgtUnit_s == "meters" ? kFootMetre : 1);
        Prints(L2 + t, y0 + 250, "Altitude = " + vb::Str(vb::CLng(alt)) + " " + c.WaveHgtUnit_s, TextColor());
        // 11.
        if (c.WaveWide) FlowRegime(k);
        // 12.
        Fontz(Fonts.FontArial4);
        std::string note;
        // The remark on default parameters takes precedence; the one on the local mountain appears
        // only when parameters were given.
        if (Snd.MtnFlag(2) == 0)
            note = "Note: Default mountain parameters are used, which always produces maximum wave potential.";
        else if (Pgm.MountainTurbulence)
            note = "Note: the 'Local Mountain' parameters are in effect.";
        if (!note.empty()) {
            FitPrintedTypeToPage({note}, d.Crest1X + 800);
            Prints(d.Crest1X + 800, Layout.DiagBottom + 550, note, DimColor());
        }
        // The level lies above the frame and its streamline cannot be seen, so the text says at
        // which pressure the view ends.
        if (d.WaveLvlPress < c.WaveTopPress) {
            Fontz(Fonts.FontArial10Bold);
            Prints(Fusion() ? 1800 : d.Crest1X + 500, 1700,
                   "Waves exist above" + vb::Str(static_cast<long>(c.WaveTopPress)) + " " + Pgm.PressureUnits_s, 12);
        }
        if (!Fusion()) PrintConfig("");
    }
    // 13.
    SoundingScrollBox();
}

}  // namespace velt
