#pragma once
// The soaring forecast of the loaded sounding: the dry thermal of a forecast maximum
// temperature with the rebuilt well-mixed layer below its top, the trigger temperature of a
// trigger height, the thermal-index (TI) equations, the Soaring Index and CCL-based lifts, the
// total profile CAPE+ and the boundary-layer energy; the thermal index at a height, the rows of
// the thermal-index chart and of the guidance report, and the report text itself.
//
// Heights are whole feet (MSL for level heights, AGL where said), lifts feet per minute unless
// the soaring height unit is "Meters" (then m/s, x 0.00508). The potential-temperature exponent
// is 0.2856 throughout. Both Kelvin offsets appear, 273.15 and 273.16, each where the original
// formulas had it: the results that files and forecasters compare rest on them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

// The Soaring window's variables: the results of the last calculation (kept between
// calculations; a step that is not reached keeps its previous value) and the copy of the
// loaded sounding that the window puts back before each calculation and on closing.
struct SoaringState {
    // Inputs, deg C.
    float FcstTemp = 0, FcstDew = 999.9f;
    float OrigTemp = 0, OrigDew = 999.9f;

    // The thermal.
    float ThermTheta = 0;  // K, three decimals
    int16_t TopPrs = 0;    // mb
    int16_t TopLvl = 0;    // level of the top in the rebuilt arrays (0 none)
    float TopTemp = 0, TopDew = 999.9f, TopEnvTemp = 0;
    int32_t ThermHgt = 0;  // feet AGL; -1 the thermal rises above the sounding
    vb::Array<int32_t> ThermLvlHgt;  // level heights before the rebuild, with the inserted top
    vb::Array<float> EnvTMP;         // sounding temperature of every rebuilt level before the rebuild

    // Trigger and lifts.
    float TrigEnvTemp = 0, TrigTheta = 0, TrigTemp = 0;
    int16_t TrigPrs = 0;
    std::string TIeqName;
    int32_t EstAltitude = 0;  // feet, AGL or MSL after HeightMode_s
    float EstMaxLift = 0;
    float SIliftFpm = 0, SIlift = 0;
    float CCLliftFpm = 0, CCLlift = 0;  // CCLlift -1: no CCL
    float SoarCCLprs = 0, SoarCCLtemp = 0;
    int32_t ProfileCAPE = 0;  // J/kg
    float BLenergy = 0;       // J/kg
    float TIminus3Hgt = -999; // display unit and height reference; -999 not found

    // The trigger-temperature box as the calculation fills it.
    std::string Text5;

    // Window flags.
    bool Calculated = false, CloudsShown = false, CCLshown = false;
    int16_t SoundingCount = 0;
    // The print path's copy of the calculation: the forecast maximum, "Clouds" when the cloud
    // column was shown, "CCL" when the CCL mark was; A_s also holds the last report's text.
    float PrintFcstTemp = 0;
    std::string A_s, C_s;

    // The saved sounding.
    int16_t OrigLvls = 0, OrigWindLvls = 0;
    vb::Array<float> OrigPRS, OrigTMP, OrigDPT, OrigVirt, OrigTheta, OrigSatVap;
    // The humidity and wet-bulb profiles, which the rebuild moves with the levels.
    vb::Array<float> OrigRH, OrigWetBulb;
    vb::Array<int32_t> OrigHgt;
    vb::Array<double> OrigWindHGT, OrigHT;
    vb::Array<float> OrigDIR, OrigSPD;

    // The display options as they were before the window changed them.
    int16_t SavedDiagramType = 0, SavedCAPEtempBase = 1, SavedAnalysesBox = 0, SavedAnalysesMain = 0,
            SavedAnalysesCAPE = 0, SavedAnalysesFog = 0, SavedCursorSounding = 0, SavedCursorGrid = 0;
    bool DisplaySaved = false;  // the saved options hold the user's own until closing
};
inline SoaringState Soar;

namespace soaring {

inline constexpr float kFpmToMs = 0.00508f;
inline constexpr std::string_view kTIdata = "TIdata";
inline constexpr int32_t kNoCCLHeight = 99999;

// The loaded sounding into the saved copy (clears CloudsShown and CCLshown), and back.
void SaveSounding();
void RestoreSounding();
// The display options the window forces (skew-T for a tephigram, dry CAPE base, analyses box
// on, the classic panels and the cursor readouts off), kept to be put back. A second set-up
// (Refresh, another sounding) forces them again but keeps the user's own options saved.
void SaveDisplayOptions();
void RestoreDisplayOptions();

// The thermal of a forecast maximum maxTemp (deg C) and the rebuild of the levels below its
// top. ThermHgt -1: the thermal rises above the sounding and no array changed.
void Thrml(float maxTemp);

// The trigger temperature of TriggerHgt on the saved sounding (deg C), or nothing when the
// height is above it. With MSG "TIdata" only the value is given; otherwise TrigTemp, TrigPrs,
// TrigTheta, TrigEnvTemp and Text5 are set.
std::optional<double> TriggerTemp();
void LiftEquation();
void SoaringIndexLift();
void CCLbasedLift();
void ProfileCAPEcalc();
// The boundary-layer energy of the thermal's 1-mb step from p to p - 1 (J/kg).
double BLenergyStep(double p);

// The thermal at height H (display unit, the height reference of HeightMode_s; `off` the
// station elevation in the display unit for "AGL", else 0; f 1 for feet, 0.3048 for metres).
struct ThermalIndex {
    double P = 0, Tp = 0, Te = 0, TI = 0;
};
std::optional<ThermalIndex> ThermalIndexAt(double H, double off, double f);

// The settings the soaring displays share.
bool Meters();               // SoarHgtMode "Meters"
double StationInDisplayUnit();  // ElevF or ElevM as a whole number
double HeightFactor();       // 1 for feet, 0.3048 for metres

// The thermal index read back from DecimalFormat(TI, 5, 1).
double TIreadBack(double ti);

// The heights of the thermal-index chart, top row first, and its step.
struct ChartRows {
    double step = 0;
    std::vector<double> heights;
};
ChartRows TIchartRows();

// One report row: its height and the step that serves it.
struct ListingRow {
    double H = 0, step = 0;
};
std::vector<ListingRow> TIlistingRows();

// The guidance report: the whole text with lines ended by eol (no line end after the last).
// waveLevel is the level of the predominant mountain wave (0 none), metar the METAR-style
// report of the cloud and precipitation scheme.
std::string SoaringReport(const std::string& eol, int16_t waveLevel, const std::string& metar);
// The report's temperature-gradient text of its layer (empty when a temperature is missing or
// the layer has no depth).
std::string GradientText(double bottomMSL, double topMSL);
// The layer's text, padded with "." to 18 characters, and one blank.
std::string LayerText(double bottomAGL, double topAGL);
// A lift in the report's form; its category by fpm.
std::string LiftForm(double lift);
std::string LiftCategory(double fpm);
std::string ReportTemperature(double tC);

}  // namespace soaring
}  // namespace velt
