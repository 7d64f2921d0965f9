/*
 * Computes hodograph winds from the loaded sounding and draws two small marks. GetWINDhodo
 * interpolates the wind at a height, and HodoShearVector calls it for both ends of a layer and
 * subtracts the results. The drawing routines read the view's shared state, and ManualStormMark
 * also records where its box was put.
 */
#include "diagram/HodoRoutines.h"

#include <cmath>
#include <string>

#include "analysis/HodoGeometry.h"
#include "analysis/WindLookups.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoState.h"
#include "diagram/Hodogram3D.h"
#include "platform/Colors.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }

// A balloon is taken to rise at 5 m/s.
constexpr double kBalloonRise = 5;
constexpr double kMetresToMiles = 0.0006213;
// Degrees per radian of the shear vector (the other hodograph routines use 57.29578).
constexpr double kRadian = 180 / 3.14159265358979;

}  // namespace

// A 3000 m layer takes 600 s; at 20 kt, about 10.3 m/s, the drift is some 6.2 km or 3.8 miles.
double HodoDriftDistance(double depthM, double speedKt) {
    const double seconds = depthM / kBalloonRise;
    const double drift = kHodoKnotsToMs * speedKt * seconds;
    return Hodo3D.Hodo3DScale_s == "km" ? drift / 1000 : drift * kMetresToMiles;
}

HodoWindValue GetWINDhodo(double heightKm) {
    WHATSUB("GetWIND");
    HodoWindValue out;
    const double h = vb::CLng(1000 * heightKm);
    const long n = Snd.WindLvl;
    long upper = 0, lower = 0;
    // The scans rely on heights rising with the index and skip levels whose direction is not above
    // 0. A level exactly at the height counts as the upper one, so the fraction becomes 1 and its
    // own wind is returned.
    for (long j = 1; j <= n; ++j)
        if (Snd.HGT(j) >= h && Snd.DIR(j) > 0) {
            upper = j;
            break;
        }
    for (long j = n; j >= 1; --j)
        if (Snd.HGT(j) < h && Snd.DIR(j) > 0) {
            lower = j;
            break;
        }
    if (upper == 0) return out;
    // Below the lowest usable level both ends are the same level; the fraction is then 0, which
    // also avoids dividing by zero.
    if (lower == 0) lower = upper;
    const double hl = Snd.HGT(lower), hu = Snd.HGT(upper);
    const double f = std::fabs(hu - hl) < 1 ? 0 : (h - hl) / (hu - hl);
    out.spd = vb::Val(vb::Format(Snd.SPD(lower) + (Snd.SPD(upper) - Snd.SPD(lower)) * f, "##0.0"));
    double dl = Snd.DIR(lower), du = Snd.DIR(upper);
    // Across north the short way: 350 and 10 meet at 360, not at 180.
    if (std::fabs(du - dl) > 180) {
        // From 350 to 10 the upper end becomes 370; halfway gives 360, and three quarters gives
        // 365, which is brought back to 5 below.
        if (dl < du) dl += 360;
        else du += 360;
    }
    double d = dl + (du - dl) * f;
    if (d > 360) d -= 360;
    out.dir = vb::CInt(d);
    return out;
}

HodoWindValue HodoShearVector(double lowKm, double highKm, int16_t unitFlag) {
    const HodoWindValue low = GetWINDhodo(lowKm), high = GetWINDhodo(highKm);
    // A shear needs both ends; a missing one answers the no-wind marker, not a vector of 999s.
    if (low.dir == kNoHodoWind || high.dir == kNoHodoWind) return {};
    // The minus signs turn the direction the wind comes from into components of the flow: 20 kt
    // from 270 gives u = 20, v = 0. Swapping low and high in the differences would turn the result
    // by 180 degrees.
    auto u = [](const HodoWindValue& w) { return -w.spd * std::sin(w.dir / kRadian); };
    auto v = [](const HodoWindValue& w) { return -w.spd * std::cos(w.dir / kRadian); };
    const WindVector s = UV(u(low) - u(high), v(low) - v(high));
    HodoWindValue out;
    out.dir = s.dir;
    out.spd = unitFlag == 2 ? s.spd * kHodoKnotsToMs : s.spd;
    return out;
}

void Hodo3DNorthRing() {
    const HodoGeometryState& g = HodoGeo;
    const Hodogram3DState& s = Hodo3DState;
    LongColorToRGB(platform::RGB(170, 170, 170));
    const double x = g.HodoCenterX, y = s.Hodo3DBottomY, r = g.HodoRadius3D;
    // The radius toward north; the plane's own ellipse is drawn by the frame.
    Lines(x, y, x + r * std::cos(s.Hodo3DNorthRad), y - g.HodoCircleAspect * g.HodoAspect * r * std::sin(s.Hodo3DNorthRad),
          16, 0);
}

void ManualStormMark() {
    if (Printing() || !On(Cfg.PlotStormMotion) || Snd.StormMode != "MANUAL" || On(HodoView.HodoFrontMode)) return;
    const bool expanded = On(HodoView.HodoExpandedNow);
    const int16_t x = expanded ? 610 : 2480, y = expanded ? 500 : 300;
    // Stored only when the box is really drawn; after the early return the former position
    // remains.
    StormReset.StormResetX = x;
    StormReset.StormResetY = y;
    constexpr long kBlue = 1;
    Lines(x, y, x + 400, y + 140, kBlue, 2);
    Lines(x - 15, y - 10, x + 415, y + 150, kBlue, 1);
    Fontz(FontLabel);
    TransY();
    Prints(x + 75, y + 25, "RESET", Draw.BackColorNum);
}

}  // namespace velt
