/*
 * Scores advection and radiation fog from 0 to 100, as weighted means of predictor scores taken
 * from the tables in FogTbl. FogIndexes walks table 1 (advection) and table 2 (radiation):
 * MeasurePredictor turns a predictor name into a value and a curve, ScoreFogPredictor turns those
 * into a zone and a score, and the hour, month and wind sections look their scores up by bin.
 * MRiCalc and FogCalc must run first, because a result of theirs left at -999 drops its predictor
 * from the mean. Results go to Analysis, while the bins used are written back into FogTbl.
 */
#include "analysis/FogIndexes.h"

#include <algorithm>
#include <optional>

#include "analysis/BatteryNeighbours.h"
#include "analysis/ClassicIndices.h"
#include "analysis/WindLookups.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/FogTables.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// The score scale is cut in thirds: zone 1 spans 0 to 33.3, zone 2 up to 66.7 and zone 3 up to
// 100, so a score runs on without a jump where V crosses a limit.
constexpr float kThird = 100.0f / 3, kTwoThirds = 200.0f / 3;

}  // namespace

// Divides the temperature excess of the mixing level over the surface by the squared wind speed
// there: 12 against 10 degrees with a speed of 5 gives 2 / 25 = 0.08. The result stays -999 unless
// there are three pressure levels, a wind level and a mixing level.
void MRiCalc() {
    WHATSUB("MRiCalc");
    TraceCall("MRiCalc");
    auto& a = Analysis;
    a.MRi = -999;
    if (a.MixPrs == -999 || Snd.PresLvl < 3 || Snd.WindLvl == 0) return;
    int16_t dir = 0;
    float spd = 0;
    double unused = 0;
    GetWIND(a.MixPrs, 0, dir, spd, unused, "");
    // A calm wind counts as missing, since the speed squared is the divisor below.
    if (spd == kNoWindSpd || spd == 0) return;
    a.MRi = static_cast<float>((a.MixTmp - static_cast<double>(Snd.TMP(1))) / (static_cast<double>(spd) * spd));
}

// Interpolates linearly inside the zone V falls in. Rising expects Z < L < R < F and Falling the
// reverse, F < R < L < Z. Falling with L = 10, R = 4, Z = 16 and F = -2 scores V = 13 as 33.3 * (1
// - 3/6) = 16.7 in zone 1, and V = 1 as 66.7 + 33.3 * 3/6 = 83.3 in zone 3.
FogScore ScoreFogPredictor(FogCurve curve, double V, double L, double R, double Z, double F, double L0, double R0) {
    using vb::Div;
    int zone = 0;
    double S = 0;
    switch (curve) {
        case FogCurve::Rising:
            if (V < L) zone = 1, S = kThird * Div(V - Z, L - Z);
            else if (V > R) zone = 3, S = kTwoThirds + kThird * Div(V - R, F - R);
            else zone = 2, S = kThird + kThird * Div(V - L, R - L);
            break;
        case FogCurve::Falling:
            if (V < R) zone = 3, S = kTwoThirds + kThird * Div(R - V, R - F);
            else if (V > L) zone = 1, S = kThird * (1 - Div(V - L, Z - L));
            else zone = 2, S = kThird + kThird * (1 - Div(V - R, L - R));
            break;
        case FogCurve::Band: {
            double s = 0;
            if (L <= V && V <= R) {
                zone = 3;
                // The band peaks at its midpoint and falls to 66.7 at either limit: with L = 2 and
                // R = 6, V = 4 scores 100 and V = 5 scores 83.3.
                const double M = L + (R - L) / 2;
                s = V > M ? 1 - Div(V - M, R - M) : 1 - Div(M - V, M - L);
                S = kTwoThirds + kThird * s;
            } else if (L0 <= V && V <= R0) {
                zone = 2;
                s = V < L ? Div(V - L0, L - L0) : 1 - Div(V - R, R0 - R);
                S = kThird + kThird * s;
            } else {
                zone = 1;
                s = V < L0 ? Div(V - Z, L0 - Z) : 1 - Div(V - R0, F - R0);
                S = kThird * s;
            }
            break;
        }
    }
    // A value beyond Z or F extrapolates past the scale and is held at 0 or 100; the zone is
    // unaffected.
    return {zone, static_cast<float>(std::clamp(S, 0.0, 100.0))};
}

int FogHourBin(int hour) {
    // One day's correction is enough for an hour plus a UTC offset: hour 3 with offset -6 gives
    // -3, then 21, which is bin 11.
    if (hour < 0) hour += 24;
    if (hour >= 24) hour -= 24;
    if (hour == 0) hour = 24;
    return std::clamp((hour + 1) / 2, 1, 12);
}

// Sectors start at their lower edge, so 0 to 29 is sector 1 and 330 to 359 sector 12. The clamp
// pulls 360, which would give 13, back to 12.
int FogWindSector(int dir) { return std::clamp(dir / 30 + 1, 1, 12); }

namespace {

// Where the scoring stood, for the problem report.
struct FogProgress {
    long table = 0, predictor = 0;
    double value = 0, L = 0, R = 0;
    int weight = 0;
};

// What ScoreFogPredictor needs besides the table's limits: the value V, the zero point Z, the full
// point F and the curve.
struct Measured {
    double V, Z, F;
    FogCurve curve;
};

// The value and curve of standard predictor j of table t, found by the first keyword its name
// holds; nothing when the value is missing or the name holds no keyword.
std::optional<Measured> MeasurePredictor(long t, const std::string& name, double L, double R) {
    const auto& a = Analysis;
    const auto& s = Snd;
    auto has = [&name](const char* k) { return name.find(k) != std::string::npos; };
    // Places the zero and full points as far outside the limits as the limits lie apart, making
    // the three zones equally wide: L = 10 and R = 4 give 16 and -2. It also works for a rising
    // pair, where L = 20 and R = 50 put the full point at 80.
    const double wideZ = L + (L - R), wideF = R - (L - R);
    if (has("Cover")) return Measured{static_cast<double>(a.CloudCoverMax), 4, 0, FogCurve::Falling};
    if (has("FSI")) {
        if (!(a.FogFSI > -999)) return std::nullopt;
        return Measured{a.FogFSI, wideZ, wideF, FogCurve::Falling};
    }
    if (has("Threat")) {
        if (!(a.FogThreat > -999)) return std::nullopt;
        return Measured{a.FogThreat, wideZ, wideF, FogCurve::Falling};
    }
    if (has("Lapse")) {
        if (a.Tdiff3000ft == -999) return std::nullopt;
        return Measured{a.Tdiff3000ft, -5, 5, FogCurve::Rising};
    }
    if (has("MRi")) {
        if (!(a.MRi > -999)) return std::nullopt;
        return Measured{a.MRi, 0, 2 * R, FogCurve::Rising};
    }
    if (has("RH%")) {
        if (!(a.RH3000ft > -999)) return std::nullopt;
        return Measured{a.RH3000ft, 0, 100, FogCurve::Rising};
    }
    if (has("Speed (kt)")) {
        if (!(s.WindLvl > 0)) return std::nullopt;
        // Surface wind favours advection fog the stronger it is, but radiation fog only within a
        // band; total water below likewise changes direction with the table.
        return Measured{s.SPD(1), 0, 20, t == 1 ? FogCurve::Rising : FogCurve::Band};
    }
    if (has("T-Td")) {
        if (s.PresLvl < 1 || MissingDew(s.DPT(1)) || !(s.DPT(1) < 999.9f)) return std::nullopt;
        return Measured{s.TMP(1) - static_cast<double>(s.DPT(1)), wideZ, 0, FogCurve::Falling};
    }
    if (has("Theta")) {
        if (!(a.ThetaE4000ft > -999)) return std::nullopt;
        return Measured{a.ThetaE4000ft, 0, 75, FogCurve::Rising};
    }
    if (has("Total")) {
        if (!(s.PresLvl > 1)) return std::nullopt;
        if (t == 1) return Measured{a.Water(0), 0, wideF, FogCurve::Rising};
        return Measured{a.Water(0), wideZ, 0, FogCurve::Falling};
    }
    return std::nullopt;
}

// A whole-number product as the tables' 16-bit cells form it: past their range it overflows.
int16_t WholeProduct(long x) {
    if (x > 32767 || x < -32768) throw vb::RuntimeError(6);
    return static_cast<int16_t>(x);
}

// The bin a binned predictor takes for this sounding, nothing when its input is missing.
std::optional<int> HourBin() {
    const auto& s = Snd;
    int hour = 0;
    // A known local launch hour wins; otherwise the hour is read from the sounding's date text and
    // shifted by the UTC offset, which may leave 0-23 until FogHourBin wraps it.
    if (s.LaunchHourLocal >= 0) hour = s.LaunchHourLocal;
    else if (!s.SoundingDTG2.empty()) hour = vb::CInt(vb::Val(vb::Mid(s.SoundingDTG2, 17, 2))) + Pgm.UTCoffset;
    else return std::nullopt;
    return FogHourBin(hour);
}
std::optional<int> MonthBin() {
    if (Snd.SoundingDTG2.empty()) return std::nullopt;
    // The clamp keeps the column inside the twelve months, so a month text that reads as 0 takes
    // bin 1.
    return std::clamp<int>(vb::CInt(vb::Val(vb::Mid(Snd.SoundingDTG2, 11, 2))), 1, 12);
}
std::optional<int> WindBin() {
    if (Snd.WindLvl < 1) return std::nullopt;
    return FogWindSector(Snd.DIR(1));
}

std::string FogProblemText(const FogProgress& p) {
    const auto& f = FogTbl;
    const std::string end = "\n\r";
    std::string text = kFogIndexProblem;
    text += vb::CrLf2;
    text += "Contact NIV for assistance.";
    text += vb::CrLf2;
    text += "Fog: " + vb::CStr(p.table) + end;
    text += "Predictor: " + f.FogPredictorName(p.table, p.predictor) + end;
    text += "Value: " + vb::CStr(p.value) + end;
    text += "Left: " + vb::CStr(p.L) + end;
    text += "Right: " + vb::CStr(p.R) + end;
    text += "Weight: " + vb::CStr(p.weight);
    return text;
}

}  // namespace

// Both indexes start at -999 and keep it when there are no levels. Missing predictors add neither
// score nor weight, so the mean covers just the inputs at hand: scores 80 and 20 with weights 3
// and 1 give 260 / 4 = 65.
void FogIndexes() {
    WHATSUB("FogIndexes");
    TraceCall("FogIndexes");
    auto& a = Analysis;
    a.FogRadiat = a.FogAdvect = -999;
    if (Snd.PresLvl == 0) return;
    auto& f = FogTbl;
    FogProgress at;
    try {
        const long n = f.FogPredictorCount;
        // The three arrays hold the value, the zone and the score, each by table and predictor. A
        // value of -999 marks a predictor that was not scored.
        for (auto& s : a.FogScores) s.redim(2, n);
        for (long t = 1; t <= 2; ++t) {
            at = {};
            at.table = t;
            float sum = 0;
            int16_t weights = 0;
            bool scored = false;
            for (long j = 1; j <= n; ++j) {
                at.predictor = j;
                a.FogScores[0](t, j) = -999;
                const double L = f.FogThreshold1(t, j), R = f.FogThreshold2(t, j);
                // Recorded before the predictor is measured and scored, so that the problem report
                // shows the limits and weight in use if either step throws.
                at.L = L, at.R = R, at.weight = f.FogPredictorWeight(t, j);
                const auto m = MeasurePredictor(t, f.FogPredictorName(t, j), L, R);
                if (!m) continue;
                scored = true;
                at.value = m->V;
                a.FogScores[0](t, j) = static_cast<float>(m->V);
                const FogScore sc = ScoreFogPredictor(m->curve, m->V, L, R, m->Z, m->F, f.FogThreshold1(t, 0),
                                                      f.FogThreshold2(t, 0));
                a.FogScores[1](t, j) = static_cast<float>(sc.zone);
                sum += sc.score * f.FogPredictorWeight(t, j);
                weights = WholeProduct(weights + static_cast<long>(f.FogPredictorWeight(t, j)));
                a.FogScores[2](t, j) = sc.score;
            }
            struct Binned {
                const char* keyword;
                vb::Array2<int16_t>& row;
                std::optional<int> (*bin)();
            };
            // Sections are matched by a keyword in their title, not by position. In each row
            // column 0 is the weight and columns 1 to 12 the bin scores; two further columns
            // receive the bin used and its score.
            const Binned binned[] = {{"Hours", f.FogHourWeight, HourBin},
                                     {"Monthly", f.FogMonthWeight, MonthBin},
                                     {"Wind", f.FogWindDirWeight, WindBin}};
            for (long k = 1; k <= 3; ++k) {
                at.predictor = k;
                const std::string& title = f.FogSectionTitle(k);
                for (const Binned& b : binned) {
                    if (title.find(b.keyword) == std::string::npos) continue;
                    b.row(t, kFogBinUsed) = -999;
                    const auto bin = b.bin();
                    if (!bin) continue;
                    scored = true;
                    const int16_t W = b.row(t, 0), score = b.row(t, *bin);
                    at.weight = W;
                    at.value = score;
                    // Bin scores count tenfold, and the weighted product must still fit 16 bits: a
                    // score of 10 becomes 100, which a weight of 327 takes to 32700, while 328
                    // overflows and ends the whole calculation.
                    const int16_t tenfold = WholeProduct(10L * score);
                    sum += WholeProduct(static_cast<long>(tenfold) * W);
                    weights = WholeProduct(weights + static_cast<long>(W));
                    b.row(t, kFogBinUsed) = static_cast<int16_t>(*bin);
                    b.row(t, kFogBinScore) = tenfold;
                }
            }
            // A table that names no predictor at all (fog tables never filled) gives no index;
            // it is not a failed computation to report.
            if (!scored) continue;
            // Rounding to a whole number comes before the clamp, so the stored index is a whole
            // number from 0 to 100.
            const double index = std::clamp<double>(vb::CInt(vb::Div(sum, weights)), 0, 100);
            (t == 1 ? a.FogAdvect : a.FogRadiat) = static_cast<float>(index);
        }
    } catch (const vb::RuntimeError&) {
        const std::string text = FogProblemText(at);
        // An unattended run must not wait on a message box, so the text is stored and flagged
        // instead.
        if (Modes.unattended()) {
            Words.StoredError = text;
            Words.ErrorFlag = -1;
        } else {
            platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation, kFogDataProblemTitle);
        }
        // A failure in either table voids both indexes, even if the advection index was already
        // stored.
        a.FogRadiat = a.FogAdvect = -999;
    }
}

}  // namespace velt
