#pragma once
// The cloud and precipitation scheme: the sounding resampled on a grid of levels 100 ft apart
// from the station up (level i is i x 100 ft above the station, levels 0..1500), the deep moist
// layers and the levels where saturation begins, a cloud-layer search that writes a cover
// category (0 none, 1 FEW, 2 SCT, 3 BKN, 4 OVC) per grid level, and the cloud-layer list of the
// sounding with its ceiling made from those categories.
//
// The results other analyses read (Analysis.GridT, GridDD, GridSatDep, GridRH, GridCover,
// GridCloud, GridLvl and the precipitation words) are analysis results, so a sounding reset
// clears them; the working values of one run live in CloudRun. Every grid read is checked: a
// level outside the grid raises run-time error 9, except in the tests that look a few levels
// ahead near the top of the grid, which count such a level as not meeting the test. None of
// the steps traps an error: a failure reaches the trap of the analysis run.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr long kGridLvlMax = 1500;

// Working values of one run of the scheme; the steps pass their intermediate results through
// them, each value reset by the step that owns it.
struct CloudRunState {
    vb::Array<float> GridTw;        // wet-bulb temperature, deg C, 0..1500
    vb::Array<float> GridDDTrend;   // +1 where the depression does not fall from the level below
    vb::Array<uint8_t> GridMoist;   // 1 at the levels of the moist layers, 0..1500
    // Moist layers: row r (1..MoistLayerCount) = (levels followed, base, top); row 0 the main one.
    vb::Array2<int32_t> MoistLayerTab;
    int32_t MoistLayerCount = 0;
    vb::Array<int32_t> SatBaseLvls;  // 1..SatBaseCount: levels where saturation begins
    int32_t SatBaseCount = 0;
    vb::Array<std::string> LayerGenus;  // 0..99: the genus of each cloud run, "" until typed

    long PipeBase = 0, PipeTop = 0;
    bool SatBaseHit = false;
    int32_t FirstSatBase = 0;
    bool BasePromote = false;
    int32_t FirstCloudBase = 0;
    long DryLvl = 0;
    float DryLeft = 0;

    int32_t LclLvl = 0;
    float LclTemp = 0;
    std::string LclSide;  // "left", "middle" or "right"
    int32_t TropoGridLvl = 0;
};
inline CloudRunState CloudRun;

// The four limits (deg C) between the cover categories at a grid level.
struct CoverLimits {
    double OVC = 0, BKN = 0, SCT = 0, FEW = 0;
};

// The whole scheme on the current sounding: the wet-bulb temperatures always; with three or
// more pressure levels the grid, the layer search, the cloud-layer list (Snd.CloudCount ...)
// and Analysis.Ceiling; then the layer arrays are cut to 0..CloudCount.
void CloudPrecipAnalysis();

// Grid level of a height in feet above the station, halves to the even level.
int32_t FtToGridLvl(double hft);
// Grid level of a pressure (mb) of the loaded sounding.
int32_t PrsToGridLvl(double p);
// The bias (deg C) between the wet-bulb and the saturation temperature: 0.1 for each of
// tw > 10, tw > 20 and hft above 500, 1000, 1500, 2000, 3000, 4000, 5000 ft.
float WetBulbBias(float tw, double hft);

// The steps, in the order the scheme runs them.
void KeyLevels();
void LevelGrid();
void MoistLayers();
void SatBases();
void CloudPipe();
// The LCL moved onto the saturated layer nearest below it and first-guess cloud below the
// lowest plausible base removed; single stronger top levels of cloud runs trimmed.
void LclAdjust();
void CloudTopTrim();
// The first guess copied into GridCover and reworked run by run.
void CloudLayerRules();
// The cover profile rework: thin stronger tops lowered, thin FEW/SCT runs from 15,000 ft up
// dropped, overcast at levels 1 and 2 over a saturated station checked, gaps bridged.
void CoverTopDemote();
void ThinLayerDrop();
void FogLevelCheck();
void CloudGapBridge();
// The genus of each run of equal cover, into LayerGenus (1..99).
void CloudTypes();
void CloudCover();
// The precipitation intensity mark under broken or overcast cloud, and the type with its dial
// direction and share.
void PrecipStrength();
void PrecipTypes();
// The ice fraction of a cloud top at T deg C: 0 above -4, else (|T| - 4) / 16.
double IcePercent(float& T);

// The measures the intensity mark is decided from: the index P, the weighted depth of very
// humid air H, the depths at 99 % and 90 % (thousands of feet), the thickest saturated stretch
// T (thousands of feet) and the depth of the main moist layer Dp (levels).
struct PrecipMeasures {
    double P = 0, H = 0, S99 = 0, S90 = 0, T = 0, Dp = 0;
};
std::string PrecipMark(const PrecipMeasures& m);
// The type words of the lower (or only) precipitation and of an upper layer's, and whether the
// two-layer text still applies; the text with the intensity mark I in front. An empty mark
// gives no text and empties the lower type; light freezing rain becomes "FZDZ".
struct PrecipWords {
    std::string lower, upper;
    bool twoLayer = false;
};
std::string PrecipMarkedText(PrecipWords& w, const std::string& I);

// The cover category of depression dd at grid level lvl (a fractional level takes the
// temperature of the nearest level, halves to even); the limits of the level in *limits.
int16_t CoverFromDD(double lvl, double dd, CoverLimits* limits = nullptr);
// "SKC", "FEW", "SCT", "BKN", "OVC".
const char* CoverWord(int16_t category);
// Whether lvl is a saturation base; a hit sets SatBaseHit and, while it is 0, FirstSatBase.
bool IsSatBase(long lvl);
// The top of the layer based at b: the first level a drying pattern ends it, else GridLvl.
long FindCloudTop(long b);
// Whether a layer begins at or near L (1 <= L <= GridLvl - 6): base the level (-999 when the
// search met a moist layer, 0 when false); stop is L.
bool FindCloudBase(long L, long& base, long& stop);
// The layer depression carried up to level i of the current layer; false when the layer has
// dried out there (a unchanged).
bool LayerDrying(long i, float& a);
// The first-guess cover of the moist layer containing L: its top and final category.
void SetLayerCover(long L, int16_t current, long& top, int16_t& cat);

}  // namespace velt
