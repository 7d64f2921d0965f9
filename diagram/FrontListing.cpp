// The front listing and the settings summary of the frontal-analysis display, and the hook-up
// of the thermal-wind analysis to the hodograph.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Constants.h"
#include "analysis/HodoGeometry.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ThermalWindFronts.h"
#include "analysis/WindLayers.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Frame.h"
#include "diagram/FrontSymbols.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoFrame.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"

namespace velt {

namespace {

using namespace frontcol;

// Flags are 16-bit numbers here, and any value but 0 counts as set, -1 as well as 1.
bool On(int16_t flag) { return flag != 0; }

constexpr const char* kNoFront = "No front found.";
constexpr double kKnotsToMph = 1.15155;
constexpr double kKmToMiles = 0.6214;
constexpr double kMetresPerNm = 1852;

// Reads one value of a front layer with both indexes checked; rows and columns count from 0. An
// index outside the table raises error 9, subscript out of range, instead of reading past the
// vectors.
double Cell(long row, std::size_t column) {
    const auto& rows = FrontLayers.Rows;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || column >= rows[row].size()) vb::Raise(9);
    return rows[static_cast<std::size_t>(row)][column];
}

// The last wind level to work on. A WindLastShown of 0 means no limit has been set, so all levels
// count. The result is capped at WindLvl because a limit may be left from a longer sounding: 60
// shown with 40 levels gives 40.
long LastLevel() {
    const long last = HodoWork.WindLastShown > 0 ? HodoWork.WindLastShown : Snd.WindLvl;
    return std::min<long>(last, Snd.WindLvl);
}

// Levels count from 1. One without an entry in the thermal-wind table gives pressure 0 rather than
// an access out of range.
double LevelPressure(long i) {
    const ThermalWindState& t = ThermalWind;
    return i >= 1 && i <= t.TWLvlCount ? t.TWLvlPres(i) : 0;
}

// Sets both forms together, so the text on the panel and the plain one cannot describe different
// fronts.
void StoreTexts(const std::string& plain, const std::string& label) {
    ThermalWind.FrontTextPlain = plain;
    HodoFront.FrontText = label;
}

}  // namespace

// Prints the settings in two columns of three rows, 110 units apart, below the hodograph on paper
// and near the top of the screen. The slope comes from the caller, since the listing may have
// chosen it by front type, and it is only read here.
void FrontConfigSummary(int16_t& slope) {
    WHATSUB("FrontConfigSummary");
    const HodoGeometryState& g = HodoGeo;
    const long colour = Draw.ForeColorNum;
    Fontz(FontLabel);
    TransY();
    const double y = Printing() ? g.HodoBoxBottom + 75 : 130;
    const double left = g.HodoBoxLeft + 200, right = g.HodoBoxLeft + 1700;
    const std::string& unit = Pgm.PressureUnits_s;
    const int16_t interval = vb::CInt(Hodo.ThermalWindInterval);
    // The window's caption leads with blanks; drawn with them the line would run into the
    // right column, so the diagram draws the words alone.
    const std::string words = "Thermal wind mode = " + Hodo.ThermalWindMode_s;
    // An interval of 101 is shown as 100. Str puts a blank before a positive number, which is why
    // no blank follows the equals sign; the slope is trimmed so that it reads 1/80 and not 1/ 80.
    const std::string leftColumn[3] = {
        "Thermal wind interval =" + (interval == 101 ? std::string(" 100 ") : vb::Str(interval) + " ") + unit, words,
        "Frontal slope = 1/" + vb::Trim(vb::Str(slope))};
    // The degree sign stands in a literal of its own because C is also a hexadecimal digit and
    // would be read as part of the escape.
    const std::string rightColumn[3] = {
        "Gradient threshold = " + vb::Format(Hodo.FrontGradientMin, "0.000") + " \xB0" "C/nm",
        "Lower frontal limit =" + vb::Str(Hodo.FrontMinHeight) + " m, AGL",
        "Angular threshold =" + vb::Str(Hodo.ThermalWindAngle) + " degrees"};
    // On paper the left column ends before the right one, the right one inside the hodograph.
    std::vector<std::pair<std::string, double>> widest;
    // The left column's room is 1700 - 200 - 50 = 1450 units, which leaves a gap of 50 before the
    // right column.
    for (const std::string& t : leftColumn) widest.push_back({t, right - left - 50});
    for (const std::string& t : rightColumn) widest.push_back({t, g.HodoBoxRight - right});
    FitPrintedType(widest, 110);
    Prints(left, y, leftColumn[0], colour);
    Prints(left, y + 110, leftColumn[1], colour);
    FrontPanel.ModeCaption = std::string(60, ' ') + words;
    if (FrontPanel.Apply) FrontPanel.Apply();
    Prints(left, y + 220, leftColumn[2], colour);
    for (int i = 0; i < 3; ++i) Prints(right, y + 110 * i, rightColumn[i], colour);
}

// Describes the front at a 1-based position among the candidates. It first resolves each level's
// wind across the front, then averages these winds below and above the frontal zone, and derives
// character, speed, lift, time to precipitation and distance from the two means. The texts are
// stored even when no hodograph is shown; only the drawing depends on that.
void FrontListingFull(int16_t position) {
    WHATSUB("FrontListing");
    HodoFrontState& f = HodoFront;
    ThermalWindState& t = ThermalWind;
    // While the table is being rebuilt nothing is touched, not even the stored texts.
    if (On(FrontButtons.FrontTableRebuild)) return;
    const bool shown = On(Layout.HodoShown);
    if (position < 1) {
        // A sounding without a front never shows the front of the one before.
        StoreTexts(kNoFront, kNoFront);
        if (!shown) return;
        constexpr long kRed = 4;
        Fontz(Fonts.FontCourier8Bold);
        Prints(100, 3900, "No Fronts Found", kRed);
        Prints(100, 4000, "---------------", kRed);
        Fontz(Fonts.FontCourier6Bold);
        Prints(100, 4100, "Use the AUTOMATIC button (above), or", kRed);
        Prints(100, 4200, "press F8 to adjust the frontal and", kRed);
        Prints(100, 4300, "thermal wind configuration options.", kRed);
        return;
    }
    // With no layers, or a position past the last candidate, the call ends before any lookup and
    // the texts of the previous listing stay.
    if (FrontLayers.FrontLayerCount == 0) return;
    if (position > f.FrontCandidateCount) return;
    const long r = f.FrontCandidates(position);
    const double o = Cell(r, Orientation);
    const double k = t.FrontBearing;
    const bool cold = Cell(r, Warm) != 1;
    const long last = LastLevel();
    t.NormalWind.redim(Snd.WindLvl);
    std::string table = "PRS  -  Vn\r\n\r\n";
    for (long i = 1; i <= last; ++i) {
        double d = Snd.DIR(i);
        const double diff = std::max(d, o) - std::min(d, o);
        // The wind's component across the front. With an orientation of 30, a wind from 300 at 40
        // knots differs by 270 degrees, whose sine has magnitude 1, so all 40 knots count. The
        // magnitude is taken here because the sign is settled separately below.
        const double magnitude = std::fabs(std::sin(diff / DegPerRad) * Snd.SPD(i));
        // Moves the direction by a full turn where the half circle around the bearing crosses
        // north. For a bearing of 350 a wind from 20 becomes 380 and falls within 260 to 440; for
        // a bearing of 10 a wind from 340 becomes -20 and falls within -80 to 100.
        if (k + 90 > 360 && d < 180) d += 360;
        if (k - 90 < 1 && d > 180) d -= 360;
        double sign = k - 90 <= d && d <= k + 90 ? 1 : -1;
        if (Cell(r, Warm) == -1) sign = -sign;
        t.NormalWind(i) = static_cast<float>(sign * magnitude);
        table += vb::Format(LevelPressure(i), "###0") + " - " + vb::Format(t.NormalWind(i), "##0.0") + "\r";
    }
    // A caller that leaves this word in MSG wants only the NormalWind array. The word is cleared
    // so that the next call gives the full listing, and NormalWindText keeps its earlier content.
    if (Words.MSG == "NormalJump") {
        Words.MSG.clear();
        return;
    }
    t.NormalWindText = table;

    double lower = 0, upper = 0;
    long nLower = 0, nUpper = 0;
    for (long i = 1; i <= last; ++i) {
        const double p = LevelPressure(i);
        // Pressure falls with height, so the first test collects the levels below the front and
        // the second those above. With limits of 700 and 850, a level at 900 is lower, one at 500
        // is upper and one at 800 enters neither mean.
        if (p >= f.FrontPres2) lower += t.NormalWind(i), ++nLower;
        if (p <= f.FrontPres1) upper += t.NormalWind(i), ++nUpper;
    }
    // A side without levels gets a mean of 0 instead of a division by zero.
    const double VL = nLower > 0 ? lower / nLower : 0, VU = nUpper > 0 ? upper / nUpper : 0;
    std::string character;
    double v = 0;
    // The difference is taken the other way round for warm fronts, so that v is never negative for
    // an anabatic front and never positive for a katabatic one. A cold front with VL 20 and VU 12
    // is anabatic with v = 8. Equal means give v = 0, which an anabatic warm front can have too.
    if (!cold) {
        character = VL > VU ? "Katabatic Warm Front" : "Anabatic Warm Front";
        v = VU - VL;
    } else {
        character = VL > VU ? "Anabatic Cold Front" : "Katabatic Cold Front";
        v = VL - VU;
    }
    const bool anabatic = character.rfind("Anabatic", 0) == 0;
    const bool behind = character == "Anabatic Cold Front";

    const bool feet = Cfg.ThermoUnits_s == "F";
    double speed = VL;
    std::string speedUnit = " kts";
    if (Cfg.ThermoUnits_s != "M") speed *= kKnotsToMph, speedUnit = " mph";
    // A cold front moves along the bearing, a warm front against it: a bearing of 300 gives 480,
    // wrapped to 120.
    double motion = cold ? k : k + 180;
    if (motion > 360) motion -= 360;
    const std::string line2 =
        speed > 2 ? vb::Format(speed, "##0") + speedUnit + " towards the " + CompassName(motion) : "Quasi-stationary";

    // The slope is kept as the denominator of 1/slope. Unless set by hand it is 120 for a warm
    // front, 80 for an anabatic cold front and 40 for a katabatic one.
    int16_t slope = 0;
    if (Hodo.FrontSlopeMode_s == "Manual") slope = Hodo.FrontSlope;
    else slope = !cold ? 120 : behind ? 80 : 40;
    // Knots become metres per hour and are divided by the slope: v = 8 at 1/80 gives 8 x 1852 / 80
    // = 185.2 metres per hour.
    const double w = v * kMetresPerNm / slope;
    const std::string line4 = feet ? vb::Format(w / 0.3048, "####0") + " feet/hour" : vb::Format(w, "####0") + " meters/hour";

    std::string line5 = "--";
    const long bottom = vb::CInt(Cell(r, BottomP));
    // Without lift there is no time to precipitation.
    if (anabatic && bottom > 600 && w != 0) {
        double sumT = 0, sumTd = 0;
        long count = 0;
        // Samples every 25 from 600 down to the front's bottom pressure, so a bottom of 850 gives
        // 11 samples.
        for (long p = 600; p <= bottom; p += 25) {
            const double T = GetTEMP(p, quantity::Temperature, 0), Td = GetTEMP(p, quantity::DewPoint, 0);
            // A level lacking either value is left out of both sums, which keeps the two means
            // comparable. The dew point is narrowed to float because 999.9 has no exact binary
            // form and the double would not equal the float marker.
            if (T == 9999 || static_cast<float>(Td) == 999.9f) continue;
            sumT += T, sumTd += Td, ++count;
        }
        // Each degree of mean spread counts as 100 metres of lift: a spread of 4 at 185.2 metres
        // per hour gives 2.2 hours.
        if (count > 0) line5 = vb::Format(100 * ((sumT - sumTd) / count) / w, "##0.0") + " hours";
    }

    const int32_t h = GetHeight(Cell(r, TopP));
    double distance = 0;
    std::string distanceUnit;
    if (h != kNoHeight) {
        const double km = (h - Snd.ElevF) * 0.3048 / 1000;
        // Height above the station times the slope. A top at 10000 feet over a station at 1000 is
        // 2.743 km up, which at 1/80 gives 219 km. The rounding to whole kilometres comes before
        // the change to miles.
        distance = vb::CLng(km * slope);
        if (feet) distance *= kKmToMiles, distanceUnit = " miles";
        else distanceUnit = " km";
    }
    const std::string line3 =
        "Frontal distance: " + vb::Format(distance, "####0") + distanceUnit + " to the " + CompassName(k);

    const std::string lines[6] = {"Front character: " + character,
                                  "Frontal speed: " + line2,
                                  line3,
                                  "Vertical motion: " + line4,
                                  "Precipitation formation: " + line5,
                                  std::string("Clouds & precip ") + (behind ? "behind" : "ahead") + " surface front"};
    if (shown) {
        Fontz(FontFixed);
        // On paper the six lines keep inside their frame.
        std::vector<std::pair<std::string, double>> widest;
        for (const std::string& l : lines) widest.push_back({l, 2110 - 110 - 30});
        FitPrintedType(widest, 115);
        platform::Surface& target = DrawTarget();
        target.SetFillStyle(platform::fillstyle::Transparent);
        const double y0 = f.FrontTableY;
        const long back = Draw.BackColorNum;
        // The fill goes first, as it would otherwise cover the outline drawn next. The sixth line
        // starts at 25 + 5 x 115 = 600, inside the frame's 720.
        Lines(50, y0, 2110, y0 + 720, Printing() ? 15 : back, 2);
        Lines(50, y0, 2110, y0 + 720, Draw.ForeColorNum, 1);
        for (int i = 0; i < 6; ++i) Prints(110, y0 + 25 + 115 * i, lines[i], Draw.ForeColorNum);
    }
    std::string plain, label;
    for (int i = 0; i < 5; ++i) plain += lines[i] + "\r";
    // The label form doubles the ampersand, since a label control commonly takes a single one as a
    // shortcut mark; the plain form keeps one.
    label = plain + std::string("Clouds && precip ") + (behind ? "behind" : "ahead") + " surface front";
    plain += lines[5];
    StoreTexts(plain, label);
    if (shown) FrontConfigSummary(slope);
}

namespace {

// The frontal hodograph: the square of 3000 units at (2200, 500), its scale from the level set,
// the floating step with the centre kept, and in automatic mode a fresh frame.
void FrontalLayout(bool frame) {
    // The centre x is 2200 + 3000 / 2 = 3700, and the radius of 1450 leaves 50 units free on each
    // side. The y centre follows the aspect: 2000 at an aspect of 1.
    HodoGeometryState& g = HodoGeo;
    g.HodoCenterX = 3700;
    g.HodoCenterY = static_cast<float>(500 + 3000 * g.HodoAspect / 2);
    g.HodoRadius = (3000 - 100) / 2;
    g.HodoOriginX = g.HodoCenterX;
    g.HodoOriginY = g.HodoCenterY;
    HodoDepth();
    HodoRingInterval();
    // A ring step of 0 would divide by zero, so the old count stays in that case.
    if (g.HodoRingStep > 0) g.HodoRingCount = vb::CInt(g.HodoMaxSpeed / g.HodoRingStep);
    const float cx = g.HodoCenterX, cy = g.HodoCenterY;
    HodoFloatPlot();
    g.HodoCenterX = cx;
    g.HodoCenterY = cy;
    g.HodoOriginX = cx;
    g.HodoOriginY = cy;
    if (!frame) return;
    Frame();
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    PenWidth(Pgm.ThickLines + 1, 1);
    // Grid type 2 draws the frame without ring labels, types above 2 draw both, and types below 2
    // draw labels only.
    if (Hodo.HodoGridType >= 2) HodoFrame();
    if (Hodo.HodoGridType != 2) HodoRingLabels();
    HodoLines();
}

// The levels the hodograph shows, kept over a run and put back with the winds.
int16_t keptFirst = 1, keptLast = 0;

}  // namespace

// Fills the hooks through which the analysis reaches the drawing code; it has to run before they
// are used. The lambdas capture nothing and work on the shared state when called.
void InstallFrontAnalysis() {
    // There is a single pair of kept levels, so Save has to come before Restore, and a second Save
    // in between would overwrite the first.
    FrontView.Save = [] {
        keptFirst = HodoWork.WindFirstShown;
        keptLast = HodoWork.WindLastShown;
        HodoWork.WindFirstShown = 1;
    };
    FrontView.Layout = [](bool frame) {
        HodoWork.WindFirstShown = 1;
        HodoWork.WindLastShown = Snd.WindLvl;
        // The hodograph's own plot lays out its frontal panel itself.
        if (!On(HodoFront.FrontPlotting)) FrontalLayout(frame);
    };
    FrontView.DataTable = [] {
        if (On(HodoFront.FrontPlotting)) return;
        int16_t code = 0;
        HodoDataTable(code);
    };
    // The point arrays are erased along with the return to the kept levels, so no point from the
    // run is left to be used with them.
    FrontView.Restore = [] {
        HodoWork.WindFirstShown = keptFirst;
        HodoWork.WindLastShown = keptLast;
        HodoWork.HodoPointX.erase();
        HodoWork.HodoPointY.erase();
    };
    FrontAnalysis.ManualHodoFront = [] {
        ThermalWind.HodoTopLevel = HodoFront.FrontTopMB;
        ManualHodoFront();
    };
    FrontAnalysis.PreFront = [](int16_t& position) { PreFrontSymbols(position); };
    FrontAnalysis.FrontListing = [](int16_t position) { FrontListingFull(position); };
    FrontAnalysis.FrontDraw = [](int16_t position) { FrontDraw(position); };
    FrontAnalysis.FrontComposite = [] {
        FrontButtons.ManualFrontResult = 0;
        if (Flood.ScreenPointer) Flood.ScreenPointer(11);
        AutoFrontInterval();
    };
    DiagramLayers.RestoreHodoWinds = [] { RestoreHodoWinds(); };
}

}  // namespace velt
