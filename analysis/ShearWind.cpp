/*
 * Samples the wind at equal height steps from the ground towards the highest wind level and stores
 * the vector difference of neighbouring samples as a layer's shear. Each wind found can serve as
 * the top of one layer and the bottom of the next. The arrays are emptied first, so too few winds
 * leave an empty profile, not the previous one.
 */
#include "analysis/ShearWind.h"

#include <cmath>
#include <string>

#include "analysis/Constants.h"
#include "analysis/WindLookups.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SoundingramSettings.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

void ShearWind() {
    WHATSUB("ShearWind");
    if (Words.MSG == "x-Section") {
        Words.MSG.clear();
        Gram.ShearDepthUnit_s = "feet";
        Gram.ShearDepth = 1000;
    }
    auto& lvl = Analysis.ShearLvl;
    auto& hgt = Shear.ShearHgt;
    Shear.ShearCount = 0;
    lvl.redim(0);
    hgt.redim(0);
    if (Snd.WindLvl < 2) return;
    if (Gram.ShearDepth < 1) Gram.ShearDepth = 1000;
    const double D = Gram.ShearDepthUnit_s == "feet" ? Gram.ShearDepth * kFeetToMetres : Gram.ShearDepth;
    const double top = Snd.HGT(Snd.WindLvl);
    // Reserves more slots than there can be layers and trims them at the end: a top of 3100 m in
    // steps of 304.8 m gives 12 for 10 layers.
    const long n = vb::CInt(vb::RoundEven(top / D)) + 2L;
    lvl.redim(n);
    hgt.redim(n);
    const bool metric = Cfg.WindUnits_s == "M/S";

    bool bottom = false;  // a wind is remembered as the bottom of the next layer
    double d0 = 0, s0 = 0;
    // Starts one step below ground so that the first height is 0; a remainder above the last whole
    // step gets no layer.
    for (double h = -D; h < top;) {
        h += D;
        if (h > top) break;
        int16_t dir = kNoWindDir;
        float spd = kNoWindSpd;
        double unused = 0;
        GetWIND(0, h, dir, spd, unused, "");
        if (dir == kNoWindDir) {
            bottom = false;
            continue;
        }
        const double d = dir, s = spd;
        if (bottom) {
            const double du = s0 * std::sin(d0 / DegPerRad) - s * std::sin(d / DegPerRad);
            const double dv = s0 * std::cos(d0 / DegPerRad) - s * std::cos(d / DegPerRad);
            double shear = std::sqrt(du * du + dv * dv);
            if (metric) shear *= kKnotsToMetresPerSecond;
            ++Shear.ShearCount;
            lvl(Shear.ShearCount) = static_cast<float>(shear);
            hgt(Shear.ShearCount) = vb::CLng(h - D / 2);
        }
        d0 = d;
        s0 = s;
        bottom = true;
    }
    lvl.redimPreserve(Shear.ShearCount);
    hgt.redimPreserve(Shear.ShearCount);
}

}  // namespace velt
