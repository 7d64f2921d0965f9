#pragma once
// Results of the analysis of the current sounding. Everything here is cleared when the
// sounding is reset (`AnalysisResults{}` is the state before any analysis); state of the engine
// that a reset must not touch (parcel choice, scratch cells) lives elsewhere.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct AnalysisResults {
    int32_t AllLvl = 0;  // merged pressure and wind levels

    // Per merged level, 1..AllLvl. LvlPrs <= 0 marks a level without temperature data,
    // LvlDir <= 0 one without wind; LvlDpt 999.9 is a missing dew point.
    vb::Array<float> LvlPrs, LvlTmp, LvlDpt, LvlDir, LvlSpd;
    vb::Array<float> LvlHgt, MixRatio, RHpct, VirtTemp, Density, ShearLvl, RiLvl, RefracN, WetBulbT;
    vb::Array<float> Theta, ThetaE, ThetaV, IceUSAF, IceLvl, LWC, ContrailLvl, PVU;
    vb::Array<std::string> BOLTcat_s, CATcat_s, LLWScat_s, WAVEcat_s;
    vb::Array<float> Water{0L};

    // Per pressure level, 1..PresLvl: potential refractivity in K-units.
    vb::Array<int16_t> RefracK;

    // Scalar results; 9999 and -9999 mark results not yet computed.
    float TropoLvl = 0;
    float IWV = 0;
    float LWP = 0;
    float MeanMixRat = 0;
    float FrzgPrs = 0;
    float WCD = 9999;
    float DownRushT = 9999;
    int16_t Hgt1000mb = -9999;  // whole metres

    // Wet-bulb zero: pressure (mb, 0 for none) and height (feet above mean sea level, -999 for none).
    float WBZprs = 0;
    float WBZhgt = -999;

    // Frontal-zone mode of the icing analysis.
    std::string FrontalZoneMode = "AUTO";
};
inline AnalysisResults Analysis;

}  // namespace velt
