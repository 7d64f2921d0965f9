/*
 * Runs the wave analysis for one or two mountains and turns the result into the numbers the wave
 * diagram and its readout need. FilterWave fills the per-level results, PeakWave picks one level
 * from them, LoadWaveLevel copies that level's wave into WaveDraw, and WaveReadoutAt evaluates it
 * at a position. Data passes between these steps through the globals Snd, Analysis, Waves and
 * WaveDraw, so a level has to be chosen after the recompute and loaded after it is chosen.
 */
#include "analysis/MountainWaveResults.h"

#include <algorithm>
#include <cmath>

#include "analysis/LowLevelWinds.h"
#include "analysis/Turbulence.h"
#include "analysis/WaveSettings.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// The levels 1..n that both the results and the arrays cover.
long Covered(const vb::Array<float>& a) {
    // The smaller of the two bounds keeps a loop inside the array when AllLvl is larger; an
    // unallocated array gives 0, so the loop does not run.
    return a.allocated() ? std::min<long>(Analysis.AllLvl, a.ubound()) : 0;
}

bool TwoMountains() { return Snd.MtnFlag(1) == 2; }

// Puts the mountain-1 values back when it goes out of scope.
class Mountain1Kept {
public:
    Mountain1Kept() : height_(Snd.MtnData.Height1), width_(Snd.MtnData.HalfWidth1), axis_(Snd.MtnData.Axis1) {}
    // As a destructor this also runs when a recompute throws, so mountain 2's values cannot stay
    // behind in the mountain-1 slots.
    ~Mountain1Kept() {
        Snd.MtnData.Height1 = height_;
        Snd.MtnData.HalfWidth1 = width_;
        Snd.MtnData.Axis1 = axis_;
    }
    Mountain1Kept(const Mountain1Kept&) = delete;
    Mountain1Kept& operator=(const Mountain1Kept&) = delete;

private:
    int16_t height_;
    float width_;
    int16_t axis_;
};

void Recompute() {
    Turbulence();
    FroudeCalc();
}

}  // namespace

void PeakWave() {
    Waves.WaveLevel = 0;
    Waves.WaveNumber = 0;
    float longest = 0;
    int16_t count = 0;
    const long n = Covered(Analysis.WaveLenLvl);
    for (long i = 1; i <= n; ++i) {
        const float len = Analysis.WaveLenLvl(i);
        // Counts wave levels from the bottom, so lengths 0, 3, 0, 5, 5 give WaveLevel 4 and
        // WaveNumber 2: the second 5 is counted but is not longer.
        if (len > 0) ++count;
        if (len > longest) {
            longest = len;
            Waves.WaveLevel = static_cast<int16_t>(i);
            Waves.WaveNumber = count;
        }
    }
}

void CheckWavesPresent() {
    Waves.WavesPresent = 0;
    const auto& cat = Analysis.WAVEcat_s;
    const long n = cat.allocated() ? std::min<long>(Analysis.AllLvl, cat.ubound()) : 0;
    for (long i = 1; i <= n; ++i)
        if (!cat(i).empty()) {
            Waves.WavesPresent = -1;
            return;
        }
}

void DimensionMountain2() {
    // A negative AllLvl is raised to 0, which keeps the dimension valid.
    const long n = std::max<long>(Analysis.AllLvl, 0);
    Waves.WAVEcat2_s.redim(n);
    Waves.WAVElength2.redim(n);
    Waves.WAVEamplitude2.redim(n);
    Waves.WAVEvertical2.redim(n);
}

void FilterWave() {
    WHATSUB("FilterWave");
    auto& a = Analysis;
    auto& w = Waves;
    const bool two = TwoMountains();
    w.Mtn2HasWaves = 0;
    {
        // The inner scope ends before the second Recompute, which needs mountain 1's own values
        // back in the slots.
        Mountain1Kept kept;
        if (two) {
            Snd.MtnData.Height1 = Snd.MtnData.Height2;
            Snd.MtnData.HalfWidth1 = Snd.MtnData.HalfWidth2;
            Snd.MtnData.Axis1 = Snd.MtnData.Axis2;
            Recompute();
            if (w.WAVEcat2_s.ubound() < a.AllLvl) DimensionMountain2();
            for (long i = 1; i <= a.AllLvl; ++i) {
                // Copied now because the recompute for mountain 1 overwrites these Analysis
                // arrays.
                w.WAVEcat2_s(i) = a.WAVEcat_s(i);
                w.WAVElength2(i) = a.WaveLenLvl(i);
                w.WAVEamplitude2(i) = a.WaveAmpLvl(i);
                w.WAVEvertical2(i) = a.WaveVVLvl(i);
                // Set before the levels are filtered, so it can be -1 even if no mountain-2 wave
                // remains afterwards.
                if (!w.WAVEcat2_s(i).empty()) w.Mtn2HasWaves = -1;
            }
        }
    }
    Recompute();
    CheckWavesPresent();
    if (!two) return;
    // Only the levels where both mountains raise a wave are shown; WavesPresent stays as found.
    for (long i = 1; i <= a.AllLvl; ++i) {
        // Equal emptiness means both mountains have a wave here or neither does; in both cases
        // nothing needs clearing.
        if (a.WAVEcat_s(i).empty() == w.WAVEcat2_s(i).empty()) continue;
        w.WAVEcat2_s(i).clear();
        a.WAVEcat_s(i).clear();
        w.WAVElength2(i) = w.WAVEamplitude2(i) = w.WAVEvertical2(i) = 0;
        a.WaveLenLvl(i) = a.WaveAmpLvl(i) = a.WaveVVLvl(i) = a.WaveIdxLvl(i) = 0;
    }
}

double NmToUnits(double nm, const std::string& unit) {
    if (unit == "km") return nm * 1.852;
    if (unit == "mi") return nm * 1.15078;
    return nm;
}

double WavelengthToUnits(double nm, const std::string& unit) {
    if (unit == "km") return nm / 0.539593;
    if (unit == "mi") return nm / 0.868391;
    return nm;
}

void LoadWaveLevel() {
    const long L = Waves.WaveLevel;
    // With no level chosen, or one beyond the current arrays, WaveDraw keeps its previous
    // contents.
    if (L <= 0 || L > Covered(Analysis.WaveLenLvl)) return;
    // Feet per nautical mile.
    constexpr double kFeetPerNm = 6076.115;
    WaveDraw.WaveLenNm = Analysis.WaveLenLvl(L);
    // A stored height of 0.2 nautical miles becomes 0.2 * 6076.115 / 2, about 608 feet either side
    // of the rest level.
    WaveDraw.Amp1 = static_cast<float>(Analysis.WaveAmpLvl(L) * kFeetPerNm / 2);
    WaveDraw.VV1 = Analysis.WaveVVLvl(L);
    if (TwoMountains() && L <= Waves.WAVEamplitude2.ubound()) {
        WaveDraw.Amp2 = static_cast<float>(Waves.WAVEamplitude2(L) * kFeetPerNm / 2);
        WaveDraw.VV2 = Waves.WAVEvertical2(L);
    }
}

int16_t WaveTopForCrest(double h) {
    struct Row {
        double below;
        int16_t top;
    };
    static constexpr Row kRows[] = {{8000, 700},  {10000, 600}, {13000, 500}, {18000, 400}, {24000, 300},
                                    {30000, 200}, {40000, 100}, {50000, 50},  {60000, 10},  {75000, 5}};
    // The first match wins, so the rows must stay in ascending order. The limit itself belongs to
    // the next row: 8000 feet gives 600 mb.
    for (const Row& r : kRows)
        if (h < r.below) return r.top;
    return 1;
}

WaveRangeAxis WaveDistanceAxis(double waveLenUnits, double halfWidth, bool twoMountains, int16_t range,
                               bool autoRange) {
    WaveRangeAxis axis;
    axis.range = range;
    auto pass = [&] {
        // Starting from 0 selects the 5-unit interval, whatever range was passed in.
        if (autoRange) axis.range = 0;
        axis.interval = axis.range < 100 ? 5 : axis.range < 300 ? 50 : 100;
        if (axis.range == 0 || autoRange) {
            double L = waveLenUnits >= halfWidth ? 2.5 * waveLenUnits : 1.5 * halfWidth;
            if (twoMountains && waveLenUnits > 0) L = 3 * waveLenUnits;
            const long R = vb::CLng(L);
            // An exact multiple still gains one interval: wavelength 10 and half-width 4 give L =
            // 25 and a range of 5 * (1 + 5) = 30.
            axis.range = static_cast<int16_t>(axis.interval * (1 + R / axis.interval));
        }
    };
    pass();
    if (twoMountains) pass();
    axis.intervals = axis.range / axis.interval;
    return axis;
}

double WaveDecayK(bool on, int pct, int at, double waveLenUnits) {
    if (!on || at * waveLenUnits == 0) return 0;
    // Negative for pct below 100, so exp(k * distance) shrinks: 50 percent at 2 wavelengths of 10
    // units gives ln(0.5) / 20, and the factor is 0.5 at 20 units.
    return std::log(pct / 100.0) / (at * waveLenUnits);
}

WaveReadout WaveReadoutAt(double pos) {
    const auto& d = WaveDraw;
    const auto& c = WaveCfg;
    WaveReadout r;
    const double k = WaveDecayK(c.WaveDecay != 0, c.WaveDecayPct, c.WaveDecayAt, d.WaveLenUnits);
    const double per = d.XPerUnit != 0 ? d.XPerUnit : 1;
    r.d1 = (pos - d.Crest1X) / per;
    r.distance = vb::Format(r.d1, "#0.00") + " " + c.WaveDistUnit_s;
    // Characters beyond the four of "0.00"; each moves the text start 50 further left, so "12.34"
    // adds 50.
    const long n = std::max<long>(static_cast<long>(vb::Format(r.d1, "#0.00").size()) - 4, 0);
    double j = 0;
    if (TwoMountains()) {
        // Distance from mountain 2's crest, found by taking the offset between the two wave starts
        // off the distance from mountain 1's.
        const double d2 = (pos - d.Crest1X - (d.Wave2X - d.Wave1X)) / per;
        // The two waves are summed; the minus sign makes the air sink just downwind of a crest.
        r.v = -std::sin(d2 * d.WaveNumD) * d.VV2 - std::sin(r.d1 * d.WaveNumD) * d.VV1;
        if (pos < vb::CLng(d.Wave2X)) r.v = 0;
        r.distance += " (" + vb::Format(r.d1 - d.SepUnits, "#0.00") + " " + c.WaveDistUnit_s + ")";
        j = 400;
    } else {
        r.v = -std::sin(r.d1 * d.WaveNumD) * d.VV1;
        if (r.d1 < 0.01) r.v = 0;
    }
    // One decay factor, measured from mountain 1's crest, applies to the sum of both waves.
    r.v *= std::exp(r.d1 * k);
    std::string t = c.WaveVVUnit_s == "m/s" ? vb::Format(r.v * 0.00508, "######0.0") : vb::Format(r.v, "######0");
    if (r.v > 0) t = "+" + t;
    // Padding follows the sign, so the "+" counts towards the six characters: 250 becomes "+250"
    // with two spaces before it.
    if (t.size() < 6) t = std::string(6 - t.size(), ' ') + t;
    r.velocity = t + " " + c.WaveVVUnit_s;
    r.distanceX = pos - 250 - j - 50.0 * n;
    r.velocityX = pos - 350;
    return r;
}

}  // namespace velt
