/*
 * Works out how far a front line reaches on the hodograph, which side its symbols face and its
 * bearing, and draws it with semicircles or triangles. PreFrontSymbols is the entry point and
 * works in one of three ways, chosen by shared state: the side alone when Words.MSG is
 * kManualFrontMsg, the bearing alone when FrontMeasureOnly is set, and otherwise the full drawing.
 * FrontHalfLength and FrontSide supply its geometry. Inputs and results pass through FrontSymbols,
 * Words and ThermalWind, so callers set those fields before the call.
 */
#include "diagram/FrontSymbols.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Constants.h"
#include "analysis/HodoGeometry.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ThermalWindFronts.h"
#include "analysis/WindLayers.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Frame.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoFrame.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoOverlays.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/DiagramLayers.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using namespace frontcol;

bool On(int16_t flag) { return flag != 0; }

// Raises error 9, VB's subscript out of range, for a bad row or column. The negative test comes
// first because the cast would turn -1 into a huge index.
double Cell(long row, std::size_t column) {
    const auto& rows = FrontLayers.Rows;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || column >= rows[row].size()) vb::Raise(9);
    return rows[static_cast<std::size_t>(row)][column];
}

// Takes off one turn at most, and 360 itself stays 360 instead of becoming 0.
double Wrap360(double d) { return d > 360 ? d - 360 : d; }

// The main window works for another window (a Custom View panel, the section builder).
bool WorkingForAnother() {
    return On(Modes.CustomViewMode) || On(HodoView.FusionMode) || Display.SoundingOpener_s.rfind("xsection", 0) == 0;
}

void RefreshFrontPanel() {
    if (!WorkingForAnother() && FrontPanel.Apply) FrontPanel.Apply();
}

// A point of the hodograph for a direction and a speed in knots, or in m/s on the m/s display.
HodoXY PointOf(double dir, double speed) {
    if (Cfg.WindUnits_s == "M/S") speed /= kHodoKnotsToMs;
    return ReverseWind(dir, speed);
}

// The direction the cold-front triangles point at: a quarter turn from end A toward the side.
double ApexDirection(double a, const std::string& side) {
    // Naming the front by either end gives the same result: for side N, 60 + 90 = 150, and 240 +
    // 270 = 510, which wraps to 150.
    const bool plus90 = (side == "N" && a < 180) || (side == "S" && a >= 180);
    return Wrap360(a + (plus90 ? 90 : 270));
}

}  // namespace

double FrontHalfLength(double d) {
    const HodoGeometryState& g = HodoGeo;
    const double S = g.HodoRingStep;
    struct Range {
        double from, to;
        int16_t first, second;
        double axisFirstSmaller, axisSecondSmaller;
    };
    // North-east, south-east, south-west and north-west halves; a later range holding d wins.
    const Range ranges[] = {{180, 270, g.HodoRingsUp, g.HodoRingsRight, 270, 180},
                            {270, 360, g.HodoRingsRight, g.HodoRingsDown, 360, 270},
                            {0, 90, g.HodoRingsLeft, g.HodoRingsDown, 0, 90},
                            {90, 180, g.HodoRingsLeft, g.HodoRingsUp, 180, 90}};
    double length = 0;
    for (const Range& r : ranges) {
        if (d < r.from || d > r.to) continue;
        if (r.first == r.second) {
            length = r.first * S;
            continue;
        }
        const double axis = r.first < r.second ? r.axisFirstSmaller : r.axisSecondSmaller;
        // Starts from the smaller ring count and adds a ring at each threshold as d nears the
        // longer side. With 4 rings left, 6 up and a step of 10, d = 100 is 80 from the axis and
        // gives 40, while d = 170 is 10 from it and gives 40 + 30 = 70, before the cap at
        // HodoMaxSpeed.
        const double angle = std::fabs(d - axis);
        length = std::min(r.first, r.second) * S;
        for (const double threshold : {45.0, 30.0, 15.0})
            if (angle < threshold) length += S;
    }
    if (length > g.HodoMaxSpeed) length = g.HodoMaxSpeed;
    return vb::RoundEven(length);
}

std::string FrontSide(long row, double a, double b) {
    double north = a >= 270 || a <= 90 ? a : b;
    double south = north == a ? b : a;
    // North is compared as 360: with ends 0 and 180, a w of 1 to 180 then counts as N.
    if (north == 0) north = 360;
    if (south == 0) south = 360;
    const long level = vb::CInt(Cell(row, Bottom));
    const auto& copy = ThermalWind.FrontDirCopy;
    // The row's Bottom cell is a level number into the direction copy; a level outside it counts
    // as direction 0. A wind of 200 turned round becomes 20, and for ends 300 and 120 that is not
    // above 120, so the side is N.
    double w = level >= 1 && static_cast<std::size_t>(level) < copy.size() ? copy(level) : 0;
    w = Wrap360(w + 180);
    const bool n = north >= 270 ? (w >= north || w <= south) : (w <= north || w >= south);
    return n ? "N" : "S";
}

void PreFrontSymbols(int16_t& position) {
    WHATSUB("PreFront");
    FrontSymbolState& s = FrontSymbols;
    HodoFrontState& f = HodoFront;
    if (position == 0) return;
    if (FrontLayers.FrontLayerCount == 0 || f.FrontLayerPick < 1) {
        RefreshFrontPanel();
        return;
    }
    if (!On(Hodo.DrawFronts) || On(FrontButtons.FrontTableRebuild)) return;
    const bool sideQuery = Words.MSG == kManualFrontMsg;
    // In a side query position is already a row of FrontLayers; otherwise it is a place, counted
    // from 1, in FrontCandidates, whose entry is the row.
    long r = position;
    if (!sideQuery) {
        if (position < 1 || position > f.FrontCandidateCount) return;
        r = f.FrontCandidates(position);
    }
    const bool warm = Cell(r, Warm) == 1;
    const long colour = warm ? 12 : 9;
    if (sideQuery) {
        Words.MSG.clear();
        s.Side_s = FrontSide(r, vb::RoundEven(s.ScratchDir), vb::RoundEven(s.ScratchDir2));
        return;
    }
    const double A = vb::RoundEven(Cell(r, Orientation));
    const double B = vb::RoundEven(Wrap360(Cell(r, Orientation) + 180));
    const double LA = FrontHalfLength(A), LB = FrontHalfLength(B);
    const bool measure = On(s.FrontMeasureOnly);
    const HodoGeometryState& g = HodoGeo;
    const bool shown = On(Layout.HodoShown);
    double size = 25;
    if (!measure) {
        platform::Surface& target = DrawTarget();
        if (Words.OtherMSG != "preFront" && shown) {
            // The front goes to the main window's screen only, over its kept picture: the next
            // drawing kept there (the next layer's table) takes it away again.
            s.FrontTempDrawn = -1;
            target.SetPersistent(false);
            target.SetDrawMode(platform::drawmode::CopyPen);
        }
        s.HodoFrontOn = 0;
        Words.MSG = "front";
        HodoVectorMarks(g.HodoOriginX, g.HodoOriginY, A, LA, colour, "kts");
        HodoVectorMarks(g.HodoOriginX, g.HodoOriginY, B, LB, colour, "kts");
        const int width = Hodo.HodoLineWidth;
        size = shown ? 35 : 25;
        if (shown) PenWidth(width + 2, width + 4);
        else PenWidth(width + 1, width + 2);
    }
    const std::string side = FrontSide(r, A, B);
    ThermalWindState& t = ThermalWind;
    double arcStart = 0, arcEnd = 0, apex = 0;
    if (warm) {
        // With B 240 and side N, tt is 60, the bearing is 150 and the arc runs from 30 to 210
        // degrees, so both its ends lie on the front line.
        const double tt = B > 180 ? B - 180 : B;
        double bearing = side == "N" ? tt + 90 : tt - 90;
        double a = (side == "N" ? 90 - tt : 270 - tt) + 360;
        if (a > 360) a -= 360;
        if (bearing > 360) bearing -= 360;
        if (bearing < 0) bearing += 360;
        double b = a - 180;
        if (b < 0) b += 360;
        arcStart = a / DegPerRad;
        arcEnd = b / DegPerRad;
        t.FrontBearing = vb::CInt(bearing);
    } else {
        // The bearing is the triangles' direction turned round, whether or not the half of end A
        // is long enough to carry a triangle.
        apex = ApexDirection(A, side);
        t.FrontBearing = static_cast<int16_t>(Wrap360(vb::CInt(apex) + 180.0));
    }
    // Both branches have set FrontBearing by now, which is what a measuring call is for; the pen
    // has not been touched.
    if (measure) return;

    const double S = g.HodoRingStep;
    struct Spot {
        double dir, speed;
    };
    std::vector<Spot> spots;
    // Without a positive step the loops would never end. With S 10 and LA 70 the symbols stand at
    // 10 to 60, leaving the outer end bare.
    if (S > 0) {
        for (double sp = S; sp <= LA - S; sp += S) spots.push_back({A, sp});
        for (double sp = S; sp <= LB - S; sp += S) spots.push_back({B, sp});
    }
    // The centre belongs to both halves, so it is added once, under end A.
    spots.push_back({A, warm ? 0.01 : 0.0});
    float one = 1;
    const double h = g.HodoMaxSpeed / 40.0;
    for (const Spot& p : spots) {
        const HodoXY P = p.speed == 0 ? HodoXY{g.HodoOriginX, g.HodoOriginY} : PointOf(p.dir, p.speed);
        if (warm) {
            for (const double k : {1.0, 0.75, 0.5, 0.25})
                Circles(P.x, P.y, colour, static_cast<float>(size * k), 0, one, static_cast<float>(arcStart),
                        static_cast<float>(arcEnd));
            continue;
        }
        // The tip is found as an offset from the origin, a quarter turn off the line, and then
        // moved to P. With HodoMaxSpeed 80, h is 2, so a triangle at speed 20 has its base from 19
        // to 21.
        const HodoXY tip = PointOf(apex, h);
        const HodoXY corner{P.x + tip.x - g.HodoOriginX, P.y + tip.y - g.HodoOriginY};
        const HodoXY b1 = PointOf(p.dir, p.speed + h / 2);
        const HodoXY b2 = p.speed - h / 2 == 0 ? HodoXY{g.HodoOriginX, g.HodoOriginY} : PointOf(p.dir, p.speed - h / 2);
        platform::Surface& target = DrawTarget();
        Draw.PolyPoints.redim(3);
        Draw.PolyPoints(1) = {target.ToPixelX(corner.x / Screen.ws), target.ToPixelY(corner.y)};
        Draw.PolyPoints(2) = {target.ToPixelX(b1.x / Screen.ws), target.ToPixelY(b1.y)};
        Draw.PolyPoints(3) = {target.ToPixelX(b2.x / Screen.ws), target.ToPixelY(b2.y)};
        FillPolygon(3, colour, target);
    }
    if (Hodo.HodoLineWidth > 1) PenWidth(Pgm.ThickLines + 1, 1);
    if (Words.OtherMSG != "preFront" && shown) {
        PenWidth(Pgm.ThickLines + 1, Pgm.ThickLines + 1);
        DrawTarget().SetDrawMode(platform::drawmode::CopyPen);
    }
    // HodoFrontOn was 0 throughout the drawing and is set now that the front is complete.
    s.HodoFrontOn = -1;
    Words.MSG.clear();
    RefreshFrontPanel();
}

}  // namespace velt
