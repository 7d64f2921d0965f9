/*
 * Scores the loaded sounding for waterspouts in three independent ways, reading the levels in Snd
 * and storing each score back into Analysis. Each routine first writes its no-result value and
 * then returns early when an input it needs is absent, so a score left over from an earlier
 * sounding cannot survive. None of them computes the stability indices, layer heights or transport
 * wind it takes from Analysis, so those have to be filled in for the same sounding beforehand. The
 * lake index also depends on the water temperature setting and on a table read from disk at each
 * calculation that gets that far.
 */
#include "analysis/Waterspouts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/BatteryNeighbours.h"
#include "analysis/ClassicIndices.h"
#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/LayerHelpers.h"
#include "analysis/Moisture.h"
#include "analysis/ProfileLookups.h"
#include "analysis/StormMotion.h"
#include "analysis/WetBulb.h"
#include "analysis/WindLookups.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Wind directions are in degrees, while std::sin takes radians.
constexpr double kRadPerDeg = 3.14159265358979 / 180.0;

// Points of a wind speed (knots): calm air favours waterspouts.
int WindPoints(double s) { return s > 15 ? 0 : s > 9 ? 2 : s >= 5 ? 6 : 9; }

// Points of the WINDEX (knots): the weaker the downburst gusts the better.
int WindexPoints(double w) { return w >= 50 ? 0 : w >= 35 ? 1 : w >= 20 ? 2 : 3; }

}  // namespace

// Adds up points from one ingredient after another and stores the total only at the very end. An
// early return therefore leaves WSpout1 at -999 and the percentage at 0, never a partial sum.
void WaterSpoutCalc() {
    WHATSUB("WaterSpoutCalc");
    TraceCall("WaterSpoutCalc");
    auto& a = Analysis;
    a.WSpout1 = -999;
    a.WSpout1Pct = 0;
    const long n = Snd.PresLvl;
    if (n <= 2) return;

    // This mean is a result in its own right: it stays set even when a later check gives up on the
    // checklist.
    a.ThetaWsfc900 = -999;
    // The layer ends at 900 mb, or at the sounding's top if that lies lower. A surface pressure
    // under 900 mb leaves the loop without a pass, and the mean becomes 0, which earns no points.
    const long top = std::max<long>(900, static_cast<long>(vb::Int(Snd.PRS(n))));
    double sum = 0;
    long count = 0;
    const ProfileLookup at;
    // Each millibar's lift to 1000 mb starts from the one below it.
    bool below = false;
    for (long p = static_cast<long>(vb::Int(Snd.PRS(1))); p >= top; --p) {
        const float P = static_cast<float>(p);
        const float Tw = static_cast<float>(at(P, quantity::WetBulb));
        // The value in Engine.x is handed on only when the preceding millibar succeeded; after a
        // failure the lift starts afresh.
        const float tw = below ? WetBulbTheta(P, Tw, Engine.x) : WetBulbTheta(P, Tw);
        below = tw != -999;
        if (tw == -999) continue;
        sum += tw;
        ++count;
    }
    // The mean is moved to kelvin because the point limits below are in kelvin. A mean of 21
    // degrees C is about 294 K and earns 2 points.
    a.ThetaWsfc900 = count > 0 ? static_cast<float>(sum / count + KelvinOffset) : 0.0f;
    int total = a.ThetaWsfc900 > 295 ? 3 : a.ThetaWsfc900 > 293 ? 2 : a.ThetaWsfc900 >= 291 ? 1 : 0;

    if (Snd.WindLvl < 3) return;
    total += WindPoints(Snd.SPD(1));
    int16_t used = 0;
    float u = 0, v = 0;
    MeanWind(3, 0, used, u, v, "");
    total += WindPoints(UV(u, v).spd);
    const double pw = a.Water.allocated() ? a.Water(0) : 0;
    total += pw >= 2 ? 3 : pw >= 1.5 ? 2 : pw >= 1 ? 1 : 9;

    // The rest needs the sounding to reach 850 mb, whatever part of it the diagram shows.
    if (Snd.PRS(n) > 850 || MissingDew(a.Td850)) return;
    const double dpd = a.T850 - a.Td850;
    total += dpd > 7 ? 0 : dpd >= 5 ? 1 : dpd >= 2 ? 2 : 3;
    // Moisture is given the dew point in place of the temperature, so w is the mixing ratio the
    // air really holds; the factor 1000 turns it into g/kg.
    const double w = 1000 * Moisture(850, a.Td850).w;
    total += w > 16 ? 3 : w >= 14 ? 2 : w >= 11 ? 1 : 0;

    // Looks for the lowest level whose dew point spread exceeds 5 degrees. If that level is at 800
    // mb, the moist layer earns 2 points. A missing dew point matters only when it is met before
    // that level, because the loop stops there.
    double moistTop = 1100;
    for (long i = 1; i <= n; ++i) {
        if (Snd.DPT(i) == kMissingDewPoint) return;  // no moisture profile to judge
        if (Snd.TMP(i) - Snd.DPT(i) > 5) {
            moistTop = Snd.PRS(i);
            break;
        }
    }
    total += moistTop > 950 ? 0 : moistTop >= 751 ? 2 : moistTop >= 600 ? 4 : 6;

    // Several scales peak in the middle instead of rising throughout: a KI of 33 earns 3 points,
    // but 36 earns only 1.
    total += a.KI >= 35 ? 1 : a.KI >= 31 ? 3 : a.KI >= 26 ? 2 : a.KI >= 15 ? 1 : 0;
    total += a.LIval > 0 ? 0 : a.LIval >= -2 ? 1 : a.LIval >= -7 ? 2 : 3;
    total += a.SBCAPE >= 2000 ? 2 : a.SBCAPE >= 1500 ? 3 : a.SBCAPE >= 1000 ? 2 : a.SBCAPE >= 500 ? 1 : 0;
    total += a.SBCAPExkm >= 175 ? 3 : a.SBCAPExkm >= 125 ? 4 : a.SBCAPExkm >= 75 ? 3 : a.SBCAPExkm >= 40 ? 2 : 0;
    // LFChgt is in feet and the limits are in metres. A zero LFCprs means no level of free
    // convection and must be tested too, since a height of 0 would otherwise earn the full 6
    // points.
    const double lfc = a.LFChgt * 0.3048;
    total += a.LFCprs == 0 || lfc > 2200 ? 0 : lfc >= 1700 ? 2 : lfc >= 1200 ? 4 : 6;
    total += a.EHI > 0.5 ? 0 : a.EHI >= 0.3 ? 2 : a.EHI >= 0.2 ? 3 : 4;
    total += a.SRH3km > 45 ? 0 : a.SRH3km >= 30 ? 2 : a.SRH3km >= 10 ? 4 : 6;
    total += a.LLtempDiff > -5.1 ? 0 : a.LLtempDiff >= -5.5 ? 1 : a.LLtempDiff >= -6 ? 2 : 3;
    const double t900 = GetTEMP(900, quantity::Temperature, 0), t600 = GetTEMP(600, quantity::Temperature, 0);
    const double dt = MissingTemp(t900) || MissingTemp(t600) ? 0.0 : t900 - t600;
    total += dt > -5.1 ? 0 : dt >= -5.5 ? 2 : dt >= -6 ? 3 : 1;
    const double dcape = a.DCAPE;
    total += dcape < 240 || dcape > 1249 ? 0 : dcape >= 1000 ? 1 : dcape >= 500 ? 3 : 2;
    total += WindexPoints(a.WindEXval);

    a.WSpout1 = static_cast<int16_t>(total);
    // The percentage is taken against 85 points and held at 100: a total of 51 gives 60.
    a.WSpout1Pct = static_cast<int16_t>(std::min<long>(100, vb::CLng(100.0 * std::max(total, 0) / 85)));
}

// Keeps two outcomes apart: 0 says the conditions rule waterspouts out (850 mb wind over 40, water
// colder than the air at 850 mb, negative cloud depth), while -999 says the index could not be
// worked out.
void WaterSpoutSWIcalc() {
    WHATSUB("WaterSpoutSWIcalc");
    TraceCall("WaterSpoutSWIcalc");
    auto& a = Analysis;
    a.WSpout2 = -999;
    if (Snd.PresLvl < 3) return;
    int16_t d850 = 0;
    float s850 = 0;
    double unused = 0;
    GetWIND(850, 0, d850, s850, unused, "");
    if (s850 > 40) {
        a.WSpout2 = 0;
        return;
    }
    // The setting may be in Fahrenheit, but the difference from the 850 mb temperature has to be
    // in Celsius.
    double tw = Pgm.SST;
    if (Pgm.SSTunits_s != "C") tw = (tw - 32) * 5 / 9;
    const double dT = tw - GetTEMP(850, quantity::Temperature, 0);
    if (dT < 0) {
        a.WSpout2 = 0;
        return;
    }
    // These values mark an absent equilibrium or condensation level and must not enter the
    // subtraction as heights.
    if (a.ELhgt == 99999 || a.ELhgt == -999 || a.LCLhgt == 0) return;
    const double dc = static_cast<double>(Snd.ElevF) + a.ELhgt - a.LCLhgt;
    if (dc < 0) {
        a.WSpout2 = 0;
        return;
    }
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveP + kWaterspoutTable));
    const long rows = in.readLong();
    std::vector<double> zero, ten;
    // The leading number is the last row's index, not the row count, hence the <=. Each row's own
    // first number is skipped, so rows are found purely by their position.
    for (long k = 0; k <= rows; ++k) {
        in.readLong();
        zero.push_back(in.readLong());
        ten.push_back(in.readLong());
    }
    // Places the cloud depth on a row's scale, where depth A is index 0 and depth B is index 10.
    // With A = 4000 and B = 24000, a depth of 14000 gives 5 and a depth of 2000 gives -5. Negative
    // values are kept so that blending two rows stays linear; dc is at least 0 here, so a row with
    // A = 0 never reaches the division by A.
    auto rowIndex = [&](long k) {
        if (k < 0 || k >= static_cast<long>(zero.size())) vb::Raise(vb::err::SubscriptOutOfRange, "VELT.SWI row");
        const double A = zero[static_cast<std::size_t>(k)], B = ten[static_cast<std::size_t>(k)];
        return dc >= A ? 10 * (dc - A) / (B - A) : 10 * (dc - A) / A;
    };
    // Blends the rows on either side of dT: at 12.25 with row values 4 and 6 the result is 4.5.
    // The row stops at 39 so that its neighbour 40 is the last one needed; a larger dT
    // extrapolates from those two until the clamp holds it to 0..10.
    const long k = std::min<long>(static_cast<long>(vb::Int(dT)), 39);
    const double s1 = rowIndex(k), s2 = rowIndex(std::min<long>(k + 1, 40));
    double s = s1 + (s2 - s1) * (dT - k);
    s = std::clamp(s, 0.0, 10.0);
    a.WSpout2 = static_cast<float>(vb::RoundAsFormatted(s, 1));
}

// Here 0 stands both for a negligible probability and for a sounding that lacks the needed data,
// so a caller cannot tell the two apart.
void WaterSpoutKeyWestCalc() {
    WHATSUB("WaterSpoutKeyWestCalc");
    TraceCall("WaterSpoutKeyWestCalc");
    auto& a = Analysis;
    a.WSpout3 = 0;
    if (Snd.PresLvl < 1 || Snd.PRS(Snd.PresLvl) > 700 || Snd.WindLvl == 0) return;
    const double t100 = GetTEMP(100, quantity::Temperature, 0);
    if (MissingTemp(t100)) return;
    const LayerThickness th = Thickness(1000, 700);
    if (th.metres == 0) return;
    const double G = th.lapseRate;
    int16_t used = 0;
    float u = 0, v = 0;
    MeanWind(0.9144, 0, used, u, v, "");
    if (used == 0) return;
    const double v3 = UV(u, v).spd;
    int16_t d100 = 0;
    float s100 = 0;
    double unused = 0;
    GetWIND(100, 0, d100, s100, unused, "");
    if (d100 == kNoWindDir) return;
    // The east-west parts: an easterly (u > 0) counts -1, a westerly +1.
    const double east100 = s100 * std::sin(d100 * kRadPerDeg);
    // A missing transport wind gives a sign of 0, which drops its term from the regression instead
    // of ending the calculation. A missing TT is treated likewise below.
    const double eastTr =
        a.TransportDirM == -999 ? 0.0 : a.TransportSpdM * std::sin(a.TransportDirM * kRadPerDeg);
    const double sig100 = -vb::Sgn(east100), sigTr = -vb::Sgn(eastTr);
    u = v = 0;
    MeanWind(3.048, 0, used, u, v, "");
    if (used == 0) return;
    const double sigN = -vb::Sgn(v);
    const double tt = a.TT == -999 ? 0.0 : a.TT;
    const double A = 0.06079 * t100 - 0.89533 - 0.4789 * G + 0.02848 * a.CravenIdx + 0.0443 * tt - 0.09754 * v3 +
                     0.22928 * sig100 + 0.211 * sigTr - 0.37632 * sigN;
    // The logistic curve turns A into a percentage: A = 0 gives 50 and A = -2 gives 12.
    const double e = std::exp(A);
    a.WSpout3 = static_cast<int16_t>(std::clamp<long>(vb::CLng(100 * e / (e + 1)), 0, 100));
}

}  // namespace velt
