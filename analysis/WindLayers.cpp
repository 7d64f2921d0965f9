/*
 * Derives hodograph quantities from the loaded winds and the storm-motion text: drawing points,
 * shear turning, storm-relative layer winds and the critical angle. HodoOffsets does the scaling
 * for both point functions, and the critical angle is measured between such points, so the
 * hodograph geometry must be set first. The storm routines share SplitMotion and leave their
 * results in Analysis. Shear and storm-relative vectors are turned into bearing and speed by UV.
 */
#include "analysis/WindLayers.h"

#include <cmath>
#include <string>

#include "analysis/BatteryNeighbours.h"
#include "analysis/HodoGeometry.h"
#include "analysis/StormMotion.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kRad = 1 / kHodoDegPerRad;

// A storm-motion text split at its first "/"; false when it holds none (such a text counts as
// no storm motion).
bool SplitMotion(const std::string& text, double& dir, double& spd) {
    // "240/35" gives 240 and 35. When there is no slash both outputs keep the caller's values.
    const std::size_t slash = text.find('/');
    if (text.empty() || slash == std::string::npos) return false;
    dir = vb::Val(text.substr(0, slash));
    spd = vb::Val(text.substr(slash + 1));
    return true;
}

}  // namespace

HodoXY HodoOffsets(double dir, double spd) {
    const HodoGeometryState& g = HodoGeo;
    // A wind is named by where it comes from, so half a turn is added to point downwind.
    double a = dir + 180;
    if (a > 360) a -= 360;
    a /= kHodoDegPerRad;
    // A wind of HodoMaxSpeed reaches the full radius: with radius 200 and maximum 60, a 270 degree
    // wind of 30 lies 100 to the right. A maximum of 0 would divide by zero, so the speed itself
    // then serves as the length.
    double r = g.HodoMaxSpeed != 0 ? g.HodoRadius * spd / g.HodoMaxSpeed : spd;
    if (Cfg.WindUnits_s == "M/S") r *= kHodoKnotsToMs;
    return {r * std::sin(a), g.HodoAspect * std::cos(a) * r};
}

HodoXY HodoWindXY(double dir, double spd) {
    const HodoXY o = HodoOffsets(dir, spd);
    // The offset is rounded, not the sum, and y is subtracted because drawing coordinates grow
    // downward while the offset grows upward.
    return {HodoGeo.HodoOriginX + vb::RoundEven(o.x), HodoGeo.HodoOriginY - vb::RoundEven(o.y)};
}

HodoXY ReverseWind(double dir, double spd) {
    const HodoGeometryState& g = HodoGeo;
    if (spd == 0) return {g.HodoOriginX + kCalmOffset, g.HodoOriginY - kCalmOffset};
    const HodoXY o = HodoOffsets(dir, spd);
    return {g.HodoOriginX + o.x, g.HodoOriginY - o.y};
}

std::string CompassName(double direction) {
    static const char* const kNames[16] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                           "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    if (direction < 11.25 || direction >= 348.75) return "N";
    // The test above leaves 11.25 up to just under 348.75, so the index runs from 1 to 15. For 100
    // degrees, 88.75 / 22.5 floors to 3 and index 4 is "E".
    const int sector = static_cast<int>(std::floor((direction - 11.25) / 22.5)) + 1;
    return kNames[sector];
}

TurningSums TurningShear(double bottomKm, double topKm) {
    WHATSUB("TurningShear");
    // A turn needs two segments, so the first one's magnitude waits and joins the side to which
    // the second turns. In the northern sense, shears of 10, 8 and 5 with bearings 200, 230 and
    // 220 give positive 18 and negative 5.
    TurningSums sums;
    const long n = Snd.WindLvl;
    if (n <= 1) return sums;
    const double bottom = bottomKm * 1000, top = topKm * 1000;
    long counted = 0;
    double previous = 0, firstMagnitude = 0;
    // The level at which the loop broke off; 0 when it ran to the end.
    long stoppedAt = 0;
    // Downwind components (towards where the wind blows).
    auto du = [](double d, double s) { return -s * std::sin(d * kRad); };
    auto dv = [](double d, double s) { return -s * std::cos(d * kRad); };
    for (long i = 1; i <= n - 1; ++i) {
        if (Snd.HGT(i) < bottom) continue;
        if (Snd.HGT(i) > top) {
            stoppedAt = i;
            break;
        }
        double endDir = 0, endSpd = 0;
        // A segment that crosses the top is cut there, using the wind interpolated at that height.
        // Pressure 0 makes GetWIND look up by height.
        if (Snd.HGT(i + 1) <= top) {
            endDir = Snd.DIR(i + 1);
            endSpd = Snd.SPD(i + 1);
        } else {
            int16_t d = 0;
            float s = 0;
            double unused = 0;
            GetWIND(0, top, d, s, unused, "");
            if (d == kNoWindDir || s == kNoWindSpd) {
                stoppedAt = i;
                break;
            }
            endDir = vb::CInt(d);
            endSpd = s;
        }
        const double d0 = Snd.DIR(i), s0 = Snd.SPD(i);
        // Lower minus upper wind, so the bearing is opposite to the shear vector. Only differences
        // between bearings are used, and a constant half turn drops out of them.
        const WindVector shear = UV(du(d0, s0) - du(endDir, endSpd), dv(d0, s0) - dv(endDir, endSpd));
        ++counted;
        // Brought into -180 to 180: from 350 to 10 the raw difference is -340, which becomes a
        // turn of 20.
        double turn = shear.dir - previous;
        if (turn > 180) turn -= 360;
        if (turn < -180) turn += 360;
        turn *= Analysis.HemiSign;
        previous = shear.dir;
        // The first segment has no predecessor, so its turn, measured from the initial 0, is
        // discarded.
        if (counted == 1) {
            firstMagnitude = shear.spd;
            continue;
        }
        // An unchanged bearing counts as positive.
        float& sum = turn >= 0 ? sums.positive : sums.negative;
        if (counted == 2) sum += static_cast<float>(firstMagnitude);
        sum += static_cast<float>(shear.spd);
    }
    // Leaving at level 2 means at most one segment was counted, so no turn has placed its
    // magnitude. With more than three wind levels it is credited to the positive side.
    if (stoppedAt == 2 && 2 < n - 1 && sums.positive == 0 && sums.negative == 0)
        sums.positive = static_cast<float>(firstMagnitude);
    return sums;
}

void StormRelativeWinds() {
    WHATSUB("StormRelativeWinds");
    auto& a = Analysis;
    // Cleared first, so an unusable motion or a layer without wind leaves empty texts rather than
    // those of the previous sounding.
    a.SRWind02_s.clear();
    a.SRWind46_s.clear();
    a.SRWind911_s.clear();
    double dir = 0, spd = 0;
    if (!SplitMotion(Snd.StormMotion, dir, spd)) return;
    dir = vb::RoundEven(dir);
    // These components carry no minus sign, unlike those in TurningShear: they point to where the
    // motion comes from. The subtraction below needs the mean wind in the same sense.
    const double us = spd * std::sin(dir * kRad), vs = spd * std::cos(dir * kRad);
    struct Layer {
        double bottom, top;
        std::string* text;
    };
    const Layer layers[] = {{0, 2, &a.SRWind02_s}, {4, 6, &a.SRWind46_s}, {9, 11, &a.SRWind911_s}};
    for (const Layer& l : layers) {
        // A layer without wind data gets no mean wind, and no text.
        constexpr float kUnset = -99999;
        float u = kUnset, v = kUnset;
        int16_t count = 0;
        MeanWind(l.top, l.bottom, count, u, v, "");
        if (u == kUnset || v == kUnset) continue;
        const WindVector w = UV(u - us, v - vs);
        double d = w.dir, s = w.spd;
        // A relative wind under half a knot is written "0/0", since its bearing means nothing.
        if (vb::RoundEven(d) < 0.5 || s < 0.5) d = s = 0;
        *l.text = vb::CStr(vb::CInt(d)) + "/" + vb::CStr(vb::CInt(s));
    }
}

void ManualStormMotion() {
    TraceCall("ManualStormMotion");
    StormRelativeWinds();
}

void CriticalAngleWinds() {
    WHATSUB("CriticalAngleWinds");
    TraceCall("CriticalAngleWinds");
    auto& a = Analysis;
    if (a.StormMotionNA == -1 || Hodo.PrintCriticalAngle == 0) return;
    int16_t d10 = 0, d500 = 0;
    float s10 = 0, s500 = 0;
    double unused = 0;
    GetWIND(0, 10, d10, s10, unused, "");
    GetWIND(0, 500, d500, s500, unused, "");
    // Returning here keeps the previous CritAngle, whereas a calm wind or a still storm further
    // down sets it to -999.
    if (d10 == kNoWindDir || d500 == kNoWindDir) return;
    double dir = 0, spd = 0;
    if (!SplitMotion(Snd.StormMotion, dir, spd)) return;
    // Stored before the calm test, so both whole numbers are updated even when no angle results.
    a.StormDirInt = vb::CInt(dir);
    a.StormSpdInt = vb::CInt(spd);
    // A calm wind has no bearing on the hodograph: no angle can be measured from it.
    if (s10 == 0 || s500 == 0 || a.StormSpdInt == 0) {
        a.CritAngle = -999;
        return;
    }
    // All three points carry the drawing's scale and aspect, so the angle is the one seen on the
    // hodograph.
    const HodoXY p10 = ReverseWind(d10, s10), p500 = ReverseWind(d500, s500);
    const HodoXY ps = ReverseWind(a.StormDirInt, a.StormSpdInt);
    // Drawing coordinates: y grows downward.
    const double a1 = std::atan2(ps.y - p10.y, ps.x - p10.x) * kHodoDegPerRad;
    const double a2 = std::atan2(p500.y - p10.y, p500.x - p10.x) * kHodoDegPerRad;
    // With the storm point directly right of the 10 m point and the 500 m point directly above it,
    // a1 is 0 and a2 is -90, giving 90.
    a.CritAngle = vb::CInt(a1 - a2);
}

void SelectFrontLayer(int16_t row) {
    WHATSUB("SelectFrontLayer");
    const FrontLayerTableState& f = FrontLayers;
    // Error 9 is Visual Basic's "Subscript out of range". Both lookups are checked before use, so
    // a bad row leaves IntervalPicked unchanged.
    if (row < 0 || static_cast<std::size_t>(row) >= f.RowMap.size()) vb::Raise(9);
    const int16_t tableRow = f.RowMap[static_cast<std::size_t>(row)];
    if (tableRow < 0 || static_cast<std::size_t>(tableRow) >= f.Rows.size() || f.Rows[tableRow].empty()) vb::Raise(9);
    // With a RowMap of {0, 2}, picking row 1 reads column 0 of table row 2.
    FrontLayers.IntervalPicked = vb::CInt(f.Rows[static_cast<std::size_t>(tableRow)][0]);
}

}  // namespace velt
