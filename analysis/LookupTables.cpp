/*
 * Computes two tables of temperature against pressure and writes each as an item file. Both
 * writers nest the same loops: a start temperature per curve, then upward level by level, the
 * temperature found at one pressure being the first guess at the next. The pressure lists must
 * therefore stay in order, with 1050 mb first, where the start temperatures apply. Saving is the
 * last step, so an error raised in a search leaves before the shared file is touched.
 */
#include "analysis/LookupTables.h"

#include <cmath>
#include <string>

#include "analysis/Adiabats.h"
#include "analysis/EngineState.h"
#include "analysis/Moisture.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"

namespace velt {

namespace {

struct WetLine {
    float w;           // g/kg
    float firstGuess;  // deg C at 1050 mb
};
constexpr std::array<WetLine, 40> kWetLines{{
    {0.1f, -41}, {0.2f, -34}, {0.4f, -27}, {0.6f, -22}, {0.8f, -19}, {1, -17},  {1.5f, -12}, {2, -8},
    {2.5f, -5},  {3, -3},     {4, 1},      {5, 5},      {6, 7},      {7, 9},    {8, 11},     {9, 13},
    {10, 15},    {12, 17},    {14, 20},    {16, 22},    {18, 24},    {20, 26},  {24, 29},    {28, 31},
    {32, 33},    {36, 35},    {40, 37},    {44, 39},    {48, 40},    {52, 42},  {56, 43},    {60, 44},
    {68, 47},    {76, 49},    {84, 50},    {94, 52},    {104, 54},   {116, 56}, {128, 58},   {140, 59},
}};

// First guesses at 1050 mb of the adiabats of -22.5, -20, ... 55 deg C.
constexpr std::array<float, 32> kSatFirstGuesses{-19, -17, -14, -12, -10, -7, -5, -2, 0,  3,  5,  7,  10, 12, 15, 17,
                                                 19,  22,  24,  27,  29,  32, 34, 36, 39, 42, 44, 46, 49, 51, 54, 56};

double SaturationMixRatio(double p, double T) { return 1000 * Moisture(p, T).w; }  // g/kg

std::string TablePath(std::string_view name) { return Paths.DriveAllUsers + std::string(name); }

}  // namespace

// f is the wanted minus the actual mixing ratio. Each step goes to where the line through the last
// two points crosses zero, s being the change of T per change of f; the opening s of 1 only serves
// to get a second point.
double MixRatioTemperature(double p, double w, double T) {
    double f0 = w - SaturationMixRatio(p, T);
    double s = 1;
    const double tolerance = w / 1000;
    // No real residual yet: 1 lets the loop start, as the table's tolerances are far smaller (0.14
    // for 140 g/kg).
    double f1 = 1;
    // A NaN compares false with the tolerance and would end the search as if settled; kept in the
    // loop, it spreads to T and raises the error.
    for (int step = 0; std::fabs(f1) >= tolerance || std::isnan(f1); ++step) {
        if (step == kMaxMixRatioSteps || !std::isfinite(T))
            vb::Raise(vb::err::Overflow, "no temperature with " + vb::CStr(w) + " g/kg at " + vb::CStr(p) + " mb");
        const double T1 = T - f0 * s;
        f1 = w - SaturationMixRatio(p, T1);
        if (f1 - f0 == 0) break;  // flat: T keeps its last value
        s = (T1 - T) / (f1 - f0);
        T = T1;
        f0 = f1;
    }
    return T;
}

float SaturatedAdiabatAt(float thetaW, float p, double guess) {
    Engine.x = guess;
    // Saturated air at 1000 mb and thetaW lies on the wanted adiabat, so its thetaE names the
    // curve to follow to p.
    const float T = LiftSat(Moisture(1000, thetaW).thetaE, p);
    if (Words.MSG == word::LiftSatError)
        vb::Raise(vb::err::Overflow, "no saturated adiabat of " + vb::CStr(thetaW) + " deg C at " + vb::CStr(p) + " mb");
    return T;
}

float TableValue(double T) { return static_cast<float>(vb::RoundAsFormatted(T, 2)); }

void MakeWETFile() {
    WHATSUB("MakeWETFile");
    if (Paths.ServerPC != -1) return;
    vb::ItemWriter out;
    out.writeWhole(static_cast<long long>(kWetLines.size())).endLine();
    for (const WetLine& line : kWetLines) {
        out.writeSingle(line.w).writeWhole(static_cast<long long>(kWetTablePressures.size())).endLine();
        double T = line.firstGuess;
        for (float p : kWetTablePressures) {
            // T goes on unrounded to the next pressure; only the written copy is rounded.
            T = MixRatioTemperature(p, line.w, T);
            out.writeSingle(TableValue(T));
        }
        out.endLine();
    }
    out.save(TablePath(kWetTableName));
}

void MakeSATFile() {
    WHATSUB("MakeSATFile");
    if (Paths.ServerPC != -1) return;
    KeepParcelLevel kept;
    Engine.LPLindex = kNoParcelLevel;
    vb::ItemWriter out;
    out.writeWhole(static_cast<long long>(kSatFirstGuesses.size())).endLine();
    for (std::size_t k = 0; k < kSatFirstGuesses.size(); ++k) {
        // k = 0 gives -22.5, k = 9 gives 0 and k = 31 gives 55, so the first guesses must keep
        // this order and step.
        const float thetaW = -22.5f + 2.5f * static_cast<float>(k);
        out.writeSingle(thetaW).writeWhole(static_cast<long long>(kSatTablePressures.size())).endLine();
        double guess = kSatFirstGuesses[k];
        for (float p : kSatTablePressures) {
            guess = SaturatedAdiabatAt(thetaW, p, guess);
            out.writeSingle(TableValue(guess));
        }
        out.endLine();
    }
    out.save(TablePath(kSatTableName));
}

}  // namespace velt
