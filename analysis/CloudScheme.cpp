/*
 * Turns the current sounding into a list of cloud layers by way of a grid whose level i lies i *
 * 100 ft above the ground. CloudPrecipAnalysis runs the steps in a fixed order: key levels, grid,
 * moist layers and saturation bases, the layer search in CloudPipe, several adjusting passes, and
 * CloudCover, which folds the levels into bases, tops and amounts. The steps hand data on through
 * Analysis, CloudRun and Snd instead of arguments, so a step sees what earlier ones left there.
 * Cover is a category from 0 (clear) to 4 (overcast), judged mainly from the dew-point depression,
 * where a smaller value means more cloud.
 */
#include "analysis/CloudScheme.h"

#include <algorithm>
#include <cmath>

#include "analysis/BatteryNeighbours.h"
#include "analysis/CloudGrid.h"
#include "analysis/CloudLayers.h"
#include "analysis/DewPoint.h"
#include "analysis/EngineState.h"
#include "analysis/ParcelLevels.h"
#include "analysis/ParcelSelection.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WetBulb.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Marks a missing value in the dew-point lookup and in the relative-humidity lookup alike. It is a
// float, so double results are narrowed to float before they are compared with it.
constexpr float kMissingDew = 999.9f;
constexpr long kLayerCapacity = 99;    // cloud layers 1..99
constexpr long kTableCapacity = 100;   // moist layers and saturation bases

// ---- Checked grid reads ------------------------------------------------------------------------
using cloudgrid::Cloud;
using cloudgrid::D;
using cloudgrid::InGrid;
using cloudgrid::Moist;
using cloudgrid::N;
using cloudgrid::RH;
using cloudgrid::SD;
using cloudgrid::SetCloud;
using cloudgrid::T;
double S(long i) { return T(i) - SD(i); }  // saturation temperature
int16_t Cat(double lvl, double dd) { return CoverFromDD(lvl, dd); }
int16_t CatAt(long i) { return CoverFromDD(static_cast<double>(i), D(i)); }
// a > b > c with all three levels inside the grid.
bool Rising3(long i) { return InGrid(i + 2) && D(i + 2) > D(i + 1) && D(i + 1) > D(i); }

double Nearest01(double x) { return vb::RoundAsFormatted(x, 1); }
double Nearest0001(double x) { return vb::RoundAsFormatted(x, 3); }
// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; the level arithmetic below
// depends on this.
long NInt(double x) { return static_cast<long>(vb::RoundEven(x)); }

// Both ends count, so the divisor is to - from + 1 and to must not be less than from.
double Mean(long from, long to) {
    double sum = 0;
    for (long k = from; k <= to; ++k) sum += D(k);
    return sum / static_cast<double>(to - from + 1);
}

// The parcel settings the key levels change, put back however the step ends.
class KeepParcelSettings {
public:
    // Takes the three settings as they are at construction, so the object must be created before
    // KeyLevels overwrites them.
    KeepParcelSettings() : depth_(Pgm.CCLMeanLayer), mode_(Pgm.CAPETempBase), level_(Engine.LPLindex) {}
    ~KeepParcelSettings() {
        Pgm.CCLMeanLayer = depth_;
        Pgm.CAPETempBase = mode_;
        Engine.LPLindex = level_;
    }
    // A copy would write the saved values back a second time at the end of its own life, so
    // copying is off.
    KeepParcelSettings(const KeepParcelSettings&) = delete;
    KeepParcelSettings& operator=(const KeepParcelSettings&) = delete;

private:
    int16_t depth_;
    float mode_;
    float level_;
};

}  // namespace

// ---- Helpers ------------------------------------------------------------------------------------

int32_t FtToGridLvl(double hft) { return static_cast<int32_t>(vb::RoundEven(hft / 100)); }

// Subtracts the station elevation first, as grid levels count from the ground. A height of 5230 ft
// over a station at 1000 ft gives 42.3, hence level 42.
int32_t PrsToGridLvl(double p) { return FtToGridLvl(static_cast<double>(GetHeight(p)) - Snd.ElevF); }

// Adds 0.1 for each threshold passed, two for temperature and seven for height, so the result runs
// from 0 to 0.9. With tw = 12 at 1600 ft it passes 10 degrees and 500, 1000 and 1500 ft, which
// gives 0.4.
float WetBulbBias(float tw, double hft) {
    int n = 0;
    n += tw > 10;
    n += tw > 20;
    for (double h : {500.0, 1000.0, 1500.0, 2000.0, 3000.0, 4000.0, 5000.0}) n += hft > h;
    return 0.1f * static_cast<float>(n);
}

// A category outside 0 to 4 reads as "SKC" rather than running off the table.
const char* CoverWord(int16_t category) {
    static const char* const words[] = {"SKC", "FEW", "SCT", "BKN", "OVC"};
    return category >= 0 && category <= 4 ? words[category] : words[0];
}

// Works out the largest depression allowed for each cover category at this level, then picks the
// category for dd. The limits shift with temperature near the ground, shrink towards floors below
// level 30 and widen above level 150. From level 250 up they are 2, 4, 6.5 and 8, so a depression
// of 3 there gives 3, broken.
int16_t CoverFromDD(double lvl, double dd, CoverLimits* limits) {
    CoverLimits t{0.5, 1.6, 3, 5.05};
    const double temp = T(static_cast<long>(vb::RoundEven(lvl)));
    double tc = temp;
    if (temp > 25)
        tc = 25;
    else if (temp >= -5 && temp <= 5)
        tc = 5;
    else if (temp < -25)
        tc = -25;
    // Between -5 and 5 degrees tc was set to 5, so a is 0 and nothing is taken off. It grows to 20
    // at 25 degrees or beyond on either side, and hf fades the effect from full at the ground to
    // none at level 20.
    const double a = std::abs(tc) - 5;
    const double hf = std::max(0.0, 1 - lvl / 20);
    t.OVC -= a * 0.3 / 20 * hf;
    t.BKN -= a * 0.6 / 20 * hf;
    t.SCT -= a * 1 / 20 * hf;
    t.FEW -= a * 1.6 / 20 * hf;
    if (lvl < 10) {
        t.OVC *= 0.9;
        t.BKN *= 0.9;
        t.SCT *= 0.9;
        t.FEW *= 0.9;
    }
    if (lvl <= 30) {
        // Scales the part of a limit above its floor by lvl / 30, so the limit equals the floor at
        // level 0 and joins the unscaled value without a jump at level 30. A limit of 1.2 with
        // floor 0.3 at level 10 becomes 0.6. A limit already at or under its floor stays as it is.
        auto floorPull = [lvl](double& v, double f) {
            const double r = (v - f) / 30;
            if (r > 0) v = f + r * lvl;
        };
        floorPull(t.OVC, 0.1);
        floorPull(t.BKN, 0.3);
        floorPull(t.SCT, 0.9);
        floorPull(t.FEW, 2.6);
    }
    // The weight is 0 up to level 150 and 1 from level 250, so in between the limits move linearly
    // to their high-level values.
    const double w = (std::clamp(lvl, 150.0, 250.0) - 150) / 100;
    t.OVC += (2 - t.OVC) * w;
    t.BKN += (4 - t.BKN) * w;
    t.SCT += (6.5 - t.SCT) * w;
    t.FEW += (8 - t.FEW) * w;
    if (limits) *limits = t;
    // Tested from the tightest limit to the widest, so the first match is the greatest cover the
    // depression allows; a value equal to a limit still counts.
    if (dd <= t.OVC) return 4;
    if (dd <= t.BKN) return 3;
    if (dd <= t.SCT) return 2;
    if (dd <= t.FEW) return 1;
    return 0;
}

// Besides answering, a hit leaves marks in CloudRun. SatBaseHit opens the restart test in
// CloudPipe, and FirstSatBase keeps the first hit until a caller zeroes it. Some callers ignore
// the result and want just the marks, so such a call can't be dropped as unused.
bool IsSatBase(long lvl) {
    auto& r = CloudRun;
    for (long j = 1; j <= r.SatBaseCount; ++j) {
        if (r.SatBaseLvls(j) == lvl) {
            r.SatBaseHit = true;
            if (r.FirstSatBase == 0) r.FirstSatBase = static_cast<int32_t>(lvl);
            return true;
        }
    }
    return false;
}

// ---- Key levels and the grid ---------------------------------------------------------------------

void KeyLevels() {
    auto& r = CloudRun;
    auto& a = Analysis;
    {
        // The inner block ends right after LCL(), which puts the parcel settings back before
        // anything else runs, while the LCL results stay in Analysis.
        KeepParcelSettings kept;
        Pgm.CAPETempBase = 1;
        Pgm.CCLMeanLayer = 100;
        Engine.LPLindex = 1;
        Lower100();
        // Set again so that LCL() starts from 1 whatever Lower100() did to the index.
        Engine.LPLindex = 1;
        LCL();
    }
    // An LCL below the station elevation would give a negative level, so it counts as the ground.
    r.LclLvl = std::max(0, FtToGridLvl(static_cast<double>(a.LCLhgt) - Snd.ElevF));
    r.LclTemp = a.LCLtemp;
    // A tropopause index beyond the sounding is dropped to 0, and 0 makes the next line use the
    // top level. TropoGridLvl therefore gets a value even without a tropopause.
    if (a.TropoLvl > Snd.PresLvl) a.TropoLvl = 0;
    r.TropoGridLvl = PrsToGridLvl(Snd.PRS(a.TropoLvl != 0 ? a.TropoLvl : Snd.PresLvl));
}

// Fills the grid from the ground up and stops at the first level with no temperature, or with no
// dew point at or below it to interpolate from. GridLvl counts the filled levels. KeyLevels must
// have run before, since LclLvl and LclTemp are used at the end to set LclSide.
void LevelGrid() {
    auto& r = CloudRun;
    auto& a = Analysis;
    WetBulb();
    for (auto* g : {&a.GridT, &a.GridDD, &a.GridSatDep, &a.GridRH, &r.GridTw, &r.GridDDTrend}) g->redim(kGridLvlMax);
    a.GridCloud.redim(kGridLvlMax);
    a.GridCover.redim(kGridLvlMax);
    r.GridMoist.redim(kGridLvlMax);
    a.GridLvl = 0;
    const long top = Snd.PresLvl;
    // The profile stays as it is while the grid is built: its levels are walked up with it.
    const ProfileLookup look;
    const PressureLookup pressureAt;
    for (long i = 0; i <= kGridLvlMax; ++i) {
        const double hft = 100.0 * static_cast<double>(i);
        // The pressure lookup takes metres, so level 10, at 1000 ft, is asked for as ElevM +
        // 304.8.
        const double P = pressureAt(Snd.ElevM + 0.3048 * hft);
        a.GridT(i) = static_cast<float>(look(P, quantity::Temperature, 1));
        if (a.GridT(i) == kMissingTemp) break;
        r.GridTw(i) = static_cast<float>(look(P, quantity::WetBulb, 1));
        double td = look(P, quantity::DewPoint, 1);
        double dd = 0;
        if (static_cast<float>(td) != kMissingDew) {
            // A dew point above the temperature is capped, so the depression can't turn negative.
            if (td > a.GridT(i)) td = a.GridT(i);
            dd = a.GridT(i) - td;
        } else {
            // Linear in pressure between the nearest dew points below and above; toward a
            // depression of 100 at the top level when none lies above, the wet-bulb
            // temperature then staying at its value below.
            long k = top;
            while (k >= 1 && !(Snd.PRS(k) >= P && Snd.DPT(k) != kMissingDew)) --k;
            // Without a dew point at or below this pressure there is nothing to interpolate from,
            // and the grid ends here.
            if (k < 1) break;
            const double p1 = Snd.PRS(k), d1 = Snd.TMP(k) - Snd.DPT(k), w1 = a.WetBulbT(k);
            long m = k;
            while (m <= top && !(Snd.PRS(m) < P && Snd.DPT(m) != kMissingDew)) ++m;
            double p2 = Snd.PRS(top), d2 = 100, w2 = w1;
            if (m <= top) {
                p2 = Snd.PRS(m);
                d2 = Snd.TMP(m) - Snd.DPT(m);
                w2 = a.WetBulbT(m);
            }
            // At 350 between 400 below and 300 above, f is 0.5, so depressions of 20 and 30 give
            // 25. The pressures can be equal only when no dew point lies above and the lower level
            // shares the top pressure; the lower values are then used unchanged.
            const double f = p2 != p1 ? (P - p1) / (p2 - p1) : 0.0;
            dd = Nearest01(d1 + (d2 - d1) * f);
            r.GridTw(i) = static_cast<float>(w1 + (w2 - w1) * f);
        }
        if (dd < 0) dd = 0;
        a.GridDD(i) = static_cast<float>(Nearest0001(dd));
        const float tdGrid = a.GridT(i) - a.GridDD(i);
        // Above a dew point of 0 the saturation temperature is the wet bulb plus a bias, otherwise
        // it comes from the frost routine. The bias lets saturated warm air go below zero deficit:
        // T and wet bulb both 12 at level 16 give a deficit of -0.4. The later tests for SD < 0
        // count on that.
        const double sat = tdGrid > 0 ? r.GridTw(i) + WetBulbBias(r.GridTw(i), hft) : FrostMaker(tdGrid);
        a.GridSatDep(i) = static_cast<float>(Nearest0001(a.GridT(i) - sat));
        // A deficit below -100 is replaced by the value one level down plus 0.05, or by 5 at the
        // ground, so one bad level doesn't look deeply saturated.
        if (a.GridSatDep(i) < -100) a.GridSatDep(i) = i == 0 ? 5.0f : a.GridSatDep(i - 1) + 0.05f;
        if (i > 0) r.GridDDTrend(i) = a.GridDD(i) >= a.GridDD(i - 1) ? 1.0f : -1.0f;
        double rh = look(P, quantity::RelHumidity, 1);
        // A missing humidity falls by 5 percent of the value below, so 80 gives 76, and starts at
        // 90 at the ground. GridRH holds percent while rh is a fraction, hence the division by
        // 100.
        if (static_cast<float>(rh) == kMissingDew) rh = i == 0 ? 0.9 : a.GridRH(i - 1) * 0.95 / 100;
        a.GridRH(i) = static_cast<float>(100 * rh);
        ++a.GridLvl;
    }
    // A loop that runs to the end counts level 0 as well and so comes to kGridLvlMax + 1, one past
    // the last valid index.
    if (a.GridLvl > kGridLvlMax) a.GridLvl = kGridLvlMax;
    // Level 0 has nothing below it to compare with, so it takes the trend of level 1.
    r.GridDDTrend(0) = r.GridDDTrend(1);
    for (auto* g : {&a.GridT, &a.GridDD, &a.GridSatDep, &a.GridRH}) g->redimPreserve(a.GridLvl);
    if (a.GridLvl == 0) {
        r.LclLvl = 0;
    } else if (r.LclLvl > a.GridLvl) {
        // No grid values at an LCL above the grid: the tests on the LCL's side do not apply.
        r.LclSide = "left";
    } else {
        const double t = a.GridT(r.LclLvl), td = t - a.GridDD(r.LclLvl);
        // Places the LCL temperature against the grid at the same level. With T = 10 and a dew
        // point of 7, an LCL at 6 is "left", 8 is "middle" and 11 is "right". FindCloudBase skips
        // its LCL tests when this is "left".
        r.LclSide = r.LclTemp < td ? "left" : r.LclTemp > t ? "right" : "middle";
    }
}

// ---- Moist layers and saturation bases -----------------------------------------------------------

void MoistLayers() {
    auto& r = CloudRun;
    // Each row from 1 up holds a run length, a base level and a top level, and row 0 is a summary
    // filled at the end. The scan opens a layer where temperature and dew point fall at nearly the
    // same rate, and closes it when the depression or the lapse strays too far from its start.
    auto& tab = r.MoistLayerTab;
    tab.redim(kTableCapacity, 2);
    r.MoistLayerCount = 0;
    auto Td = [](long i) { return T(i) - D(i); };
    bool in = false;
    long k = 0, n = 0, b = 0;
    double c = 0, L0 = 0, D0 = 0;
    for (long i = 0; i <= N() - 10; ++i) {
        const long j = i + 1;
        if (!in) {
            // No layer may open within 20 levels of the tropopause or above it, though one already
            // open can run on past that point.
            if (i >= r.TropoGridLvl - 20) break;
            const double L = T(i) - T(j);
            // The difference of the two lapses is just the change in depression from i to j, so a
            // small e means temperature and dew point run parallel.
            const double e = std::abs(L - (Td(i) - Td(j)));
            double m = i < 5 ? 3 : i < 25 ? 4 : i < 50 ? 5 : i < 100 ? 6 : i < 200 ? 6.5 : i < 300 ? 7 : 8;
            // From level 50 up the limit loses a quarter unless the depression holds or falls over
            // the next two levels, so 6 becomes 4.5.
            if (m > 5 && !(D(i + 2) <= D(i + 1) && D(i + 1) <= D(i))) m *= 0.75;
            if (!((D(i) <= m && e < 0.051) || (e < 0.06 && D(i) < 2.5))) continue;
            const double g = D(j) - D(i);
            // Moistening faster than 0.035 per level bars a start only where the depression is
            // already under 2.5; a slow drying of 0.04 to 0.06 is let through.
            if ((g > 0.04 || g < -0.035) && (g > 0.06 || (g < -0.035 && D(i) < 2.5))) continue;
            if (!(D(i) > 0.1) || (D(i) > 1 && i < 5)) continue;
            if (e == 0) {
                // A dry spike: the depression is smaller below and not larger above.
                const double x = D(i);
                long q = i - 1;
                while (q >= 1 && D(q) == x) --q;
                if (q >= 1 && D(q) < x) {
                    long u = i;
                    while (u <= N() - 1 && D(u) == x) ++u;
                    if (!(u <= N() - 1 && D(u) > x)) continue;
                }
            }
            b = i;
            D0 = D(i);
            // The floor of 0.4 keeps the closing limit 4 * c at 1.6 or more, so a nearly saturated
            // layer doesn't close on a tiny rise.
            c = std::max(D(i), 0.4);
            L0 = L;
            in = true;
        }
        if (D(i) < c) c = std::max(D(i), 0.4);
        const double q = std::abs(D0 - D(j));
        const double h = L0 - (T(i) - T(j));
        const double rise = D(i + 2) - D(i);
        // The drift allowed from the starting depression grows by 1 for each 50 levels, so 25
        // levels above the base it is 1.5.
        const bool ends = D(i) > 4 * c || rise > 0.14 || q > 1 + static_cast<double>(i - b) / 50 || h > 0.06 ||
                          h < -0.07;
        if (!ends) {
            ++k;
            continue;
        }
        // k is the number of levels passed since the base. A run closing above level 20 needs 12
        // of them, a lower one 10; shorter runs are forgotten without a mark in GridMoist.
        const long need = i > 20 ? 12 : 10;
        if (k >= need && n < kTableCapacity) {
            // Must be read before the marking loop below. A marked level just under b means the
            // last stored layer ended there and the two runs belong together.
            const bool touches = n >= 1 && Moist(b - 1);
            ++n;
            tab(n, 0) = static_cast<int32_t>(k);
            tab(n, 1) = static_cast<int32_t>(b);
            tab(n, 2) = static_cast<int32_t>(i);
            for (long x = b; x <= i; ++x) r.GridMoist(x) = 1;
            if (touches) {
                // The joint is a notch when it is more than 0.3 drier than the levels about five
                // away on both sides. The earlier part is then unmarked and the row restarts at b;
                // otherwise the row keeps its old base and gets the new top.
                const bool notch = InGrid(b - 5) && D(b - 5) + 0.3 < D(b - 1) && D(b + 5) + 0.3 < D(b + 1);
                --n;
                if (notch) {
                    for (long x = tab(n, 1); x <= tab(n, 2); ++x) r.GridMoist(x) = 0;
                    tab(n, 1) = static_cast<int32_t>(b);
                }
                tab(n, 2) = static_cast<int32_t>(i);
            }
        }
        in = false;
        k = 0;
    }
    r.MoistLayerCount = static_cast<int32_t>(n);
    long best = 0;
    for (long q = 1; q <= n; ++q) {
        if (tab(q, 1) > 100) break;
        // The strict comparison keeps the lower layer on a tie. Rows are in rising order, so the
        // first base above level 100 ends the search.
        if (best == 0 || tab(q, 0) > tab(best, 0)) best = q;
    }
    if (best > 0) {
        // SetLayerCover falls back on row 0 when no stored layer holds its level.
        tab(0, 1) = tab(best, 1);
        tab(0, 2) = tab(best, 2);
        tab(0, 0) = tab(0, 2) - tab(0, 1);
    }
}

// Lists the levels where the saturation deficit turns negative on the way up, in rising order and
// at least 10 levels apart. IsSatBase searches this list, so it has to be filled before the cloud
// search starts.
void SatBases() {
    auto& r = CloudRun;
    long k = 0;
    r.SatBaseLvls.redim(kTableCapacity);
    long i = 1;
    while (i <= N() - 2) {
        bool base = false;
        // Covers air that is already saturated from below, where no crossing can be seen. It can
        // supply the first entry only.
        if (k == 0 && SD(i) < 0 && SD(i - 1) < 0 && D(i + 2) - D(i) < 0.3) {
            // A true crossing has to be clear of zero by 0.05 three levels away on both sides, so
            // small wobbles around zero don't count.
            base = true;
        } else if (i >= 3 && i <= N() - 3 && SD(i) < 0 && SD(i - 1) >= 0 && SD(i + 3) < -0.05 && SD(i - 3) > 0.05 &&
                   SD(i - 2) - SD(i + 2) >= 0.05) {
            base = true;
            double m = D(i);
            for (long j = i + 1; j <= i + 3; ++j) {
                if (D(j) < m) m = D(j);
                // The next three levels may not rise more than 0.05 above the lowest depression so
                // far: 1.0, 0.9, 0.97 fails, since 0.97 exceeds 0.95.
                if (D(j) > m + 0.05) {
                    base = false;
                    break;
                }
            }
        }
        if (base && k < kTableCapacity) {
            ++k;
            r.SatBaseLvls(k) = static_cast<int32_t>(i);
            i += 10;
        } else {
            ++i;
        }
    }
    r.SatBaseCount = static_cast<int32_t>(k);
    r.SatBaseLvls.redimPreserve(k);
}

// ---- Cloud top and base --------------------------------------------------------------------------

long FindCloudTop(long b) {
    // The tests read as far as j + 6, in the check on drying after saturation, so the scan stops
    // six levels short of the grid top.
    const long top = N() - 6;
    for (long j = b + 1; j <= top; ++j) {
        // 1. Deep dryness.
        const double lim = std::clamp(4 + static_cast<double>(j - 10) / 10, 4.0, 7.0);
        if (SD(j) + D(j) > lim) {
            const double thr = j <= 200 ? 5 : j <= 400 ? 6 : 7;
            if (D(j) > thr && SD(j + 1) > SD(j) + 0.05) return j;
        }
        // 2. Drying after saturation.
        if (j > 7 && SD(j - 4) <= 0 && D(j + 3) > D(j) + 0.15 && D(j) > 2) {
            // Seven levels around j must have a positive deficit that is larger again three levels
            // higher, so one dry level isn't taken for the top.
            bool all = true;
            for (long k = j - 3; k <= j + 3 && all; ++k) all = SD(k) > 0 && SD(k + 3) > SD(k);
            if (all) return j;
        }
        // 3. End of saturation.
        if (SD(j - 1) < 0 && SD(j + 1) > 0) {
            const double x = D(j + 2) - D(j - 2), y = SD(j + 1) - SD(j - 1);
            // Very sharp drying puts the top at j itself, a milder change one level higher.
            if (D(j) > 2 && y > 0.12 && x > 0.5) return x > 3 && y > 2 ? j : j + 1;
        }
        // 4. Near the ground.
        if (j < 15 && D(j + 2) > 3 && D(j + 2) - D(j) > 0.22) return j + 1;
        // 5. Above the tropopause.
        if (D(j) > 9 && j > CloudRun.TropoGridLvl) return j;
        // 6. Rising saturation deficit.
        if (SD(j + 2) - SD(j - 2) > 0 && SD(j) > 0 && SD(j) > SD(j - 1)) {
            const bool dryLow = D(j) > 5 && j < 300;
            const bool drying = D(j) > D(j - 1) + 0.12 || dryLow;
            // The next level is hardly drier than the one below j, so the rise at j is a passing
            // bump and doesn't end the cloud, unless the air is already dry below level 300.
            const bool recovering = D(j - 1) + 0.25 > D(j + 1) && !dryLow;
            if (drying && !recovering) {
                if (SD(j) > 0.5 && j <= 15) return j;
                const double x = D(j + 1) - D(j - 2);
                if (SD(j + 1) > SD(j) && SD(j) > SD(j - 1) && SD(j - 1) > 0 && (x > 1 || SD(j - 2) < 0) && D(j) > 1.5 &&
                    x > 0.6)
                    return j;
                // With saturation still two levels below, both the deficit and the depression must
                // be large; otherwise either one is enough.
                if (SD(j - 2) <= 0) {
                    if (SD(j) > 1 && D(j) > 3) return j;
                } else if (D(j) > 5 || SD(j) > 1) {
                    return j;
                }
            }
        }
    }
    // No test fired, so the cloud reaches the grid top; CloudPipe's Setup step clips this to N() -
    // 1 before using it.
    return N();
}

// Tests whether a cloud base can be found from level L. True comes with a level in base, or with
// -999 when a moist layer decides the matter. False means the caller goes on from stop + 1, and as
// stop stays at L, that is the next level even if the scan looked much higher.
bool FindCloudBase(long L, long& base, long& stop) {
    auto& r = CloudRun;
    stop = L;
    base = 0;
    enum class Go { Thresholds, Fallback, Refine, Result };
    Go go = Go::Thresholds;
    if (Moist(L)) {
        if (L != 1) {
            base = -999;
            return true;
        }
        // At level 1 a moist start is accepted outright only if the air doesn't dry over the next
        // two levels. With levels 2 to 5 moist as well, the base moves up to 6.
        if (!(D(3) > D(1))) {
            base = Moist(2) && Moist(3) && Moist(4) && Moist(5) ? 6 : -999;
            return true;
        }
    }
    const double thr = L <= 10 ? 4 : L <= 20 ? 4.5 : L <= 150 ? 5 : L <= 250 ? 5.5 : 6;
    // The extra part adds 0 up to level 150 and 2 from level 250. Level 200 gives 5.5 + 1 = 6.5.
    const float lim = static_cast<float>(thr + 2 * (std::clamp<double>(static_cast<double>(L), 150, 250) - 150) / 100);
    if (D(L) > lim + 0.1) {
        if (!(D(L) - D(L - 1) > 0.9 && D(L - 1) >= thr)) return false;
        long j = L - 1;
        while (j >= 1 && !(D(j) > thr)) --j;
        if (j < 1) return false;
        base = j + 1;
        go = Go::Result;
    } else {
        if (D(L + 1) - D(L) > 0.5 && D(L + 2) - D(L + 1) > 0.5) return false;
        if (D(L + 2) - D(L) > 0.8 || D(L + 2) - D(L) < -1.5) return false;
        const double a1 = D(L) - D(L + 1), a2 = D(L + 1) - D(L + 2);
        // Steady moistening goes to the scan: depressions of 3.00, 2.95 and 2.88 fall by 0.05 and
        // 0.07, which differ by 0.02. An uneven profile goes to the single-level tests instead.
        go = a1 > 0.01 && a2 > 0.02 && std::abs(a2 - a1) <= 0.04 ? Go::Refine : Go::Fallback;
        if (go == Go::Refine) {
            // The moistening scan.
            double x = Nearest01(a1);
            r.FirstSatBase = 0;
            bool found = false;
            for (long m = L + 1; !found; ++m) {
                if (m > N() - 2) {
                    go = Go::Fallback;
                    break;
                }
                double y = Nearest01(D(m) - D(m + 1));
                // A step that rounds to zero without a real rise is nudged to 0.01, so flat
                // stretches don't end the scan as stopped moistening.
                if (y == 0 && D(m + 1) - D(m) < 0.05) y = 0.01;
                const double z = Nearest01(x - y);
                IsSatBase(m);
                if (D(m) <= 0.2) {
                    base = m + 1;
                    if (r.FirstCloudBase == 0) r.FirstCloudBase = static_cast<int32_t>(base);
                    break;
                }
                if (Moist(m)) {
                    base = -999;
                    return true;
                }
                if (RH(m) > 90 && m > 15) {
                    base = m;
                    break;
                }
                // Past the LCL a depression under 2 is enough for a base; while the air is drying
                // at or below level 100 the limit is 4.
                double q = y >= 0 ? 2 : 4;
                if (q == 4 && m > 100) q = 2;
                if (r.LclSide != "left" && m > r.LclLvl && D(m) < q) {
                    if (r.LclSide != "right" && SD(m) > 0) {
                        // With the LCL between dew point and temperature, looks up to 15 levels
                        // higher for the point where saturation begins and moves m there; it gives
                        // up once the deficit grows.
                        const long t = std::min(m + 15, N() - 3);
                        for (long j = m; j <= t; ++j) {
                            if (SD(j - 1) > 0 && SD(j + 1) < 0 && SD(j + 3) < SD(j + 2)) {
                                m = j;
                                break;
                            }
                            if (Moist(j + 2) || RH(j) > 96) {
                                m = j;
                                break;
                            }
                            if (SD(j + 1) > SD(j)) break;
                        }
                    }
                    if (m - L > 3) m = m - 1;
                    base = m;
                    if (m - r.LclLvl < 25 && r.FirstCloudBase == 0) r.FirstCloudBase = static_cast<int32_t>(base);
                    break;
                }
                // The saturation temperature jumps up by more than 0.4 in one level, and the base
                // is set just under the jump.
                if (S(m + 1) - S(m) > 0.4) {
                    base = m;
                    if (r.FirstCloudBase == 0 && m > r.LclLvl) r.FirstCloudBase = static_cast<int32_t>(base);
                    break;
                }
                if (z == 0) continue;
                if (z < 0) {
                    x = y;
                    continue;
                }
                if (y == 0) {
                    base = D(m + 2) > D(m) ? m - 2 : m;
                    break;
                }
                if (y < 0) {
                    // Sharp drying within three levels of the start means there was no real
                    // moistening trend, so the single-level tests decide.
                    if (y < -0.1 && m - L < 3) {
                        go = Go::Fallback;
                        break;
                    }
                    // Drying has begun, so the base is put three levels back but not below L. If
                    // that level is clear it moves up one; otherwise it may go down two, and comes
                    // back if the lower level is clear.
                    base = std::max({m - 3, 1L, L});
                    if (CatAt(base) == 0) {
                        base = base + 1;
                    } else if (base > 10 && D(base - 2) - D(base) < 0.5) {
                        base = base - 2;
                        if (CatAt(base) == 0) base = base + 2;
                    }
                    break;
                }
                x = y;
            }
        }
    }
    // A base chosen where the air is drying upward slides down past the moistest level. With 1.5,
    // 1.2, 1.4 and 1.6 at levels 20 to 23 and a base of 22, k stops at 20 and the base becomes 19.
    if (go == Go::Refine && base >= 1 && D(base + 1) > D(base) && D(base) > D(base - 1)) {
        long k = base;
        while (k >= 1 && D(k) < D(k + 1)) --k;
        if (k >= 1) {
            if (r.FirstCloudBase == base) r.FirstCloudBase = static_cast<int32_t>(k - 1);
            base = k - 1;
        }
    }
    if (go == Go::Fallback) {
        // True when L lies above the LCL and no cloud has been set from the LCL up to L, which
        // keeps the LCL test from adding a base over existing cloud.
        bool clearFromLcl = L > r.LclLvl;
        for (long k = r.LclLvl; k <= L && clearFromLcl; ++k) clearFromLcl = Cloud(k) == 0;
        if (D(L) < 0.03 && D(L + 1) <= D(L)) {
            base = L;
        } else if (L > 15 && S(L - 3) - S(L) > 3.75 && std::abs(SD(L) - SD(L + 3)) < 0.3) {
            base = L;
            // Asks CloudPipe's Setup step to raise the starting cover by one category; Setup
            // clears the flag when it uses it.
            if (T(L + 3) < T(L)) r.BasePromote = true;
        } else if (r.LclSide != "left" && L > r.LclLvl && D(L) < 2.5 && clearFromLcl) {
            base = L;
            if (r.FirstCloudBase == 0) r.FirstCloudBase = static_cast<int32_t>(L);
        } else if ((RH(L) >= 80 && RH(L + 1) >= RH(L) && L >= 20) || (RH(L) >= 84 && RH(L + 1) >= RH(L) && L >= 9) ||
                   (RH(L) >= 96 && RH(L + 2) >= 97)) {
            base = L;
        } else {
            return false;
        }
    }
    if (base < 1) {
        base = 0;
        return false;
    }
    return true;
}

// ---- The layer search ------------------------------------------------------------------------------

bool LayerDrying(long i, float& a) {
    auto& r = CloudRun;
    // Compares level i with the mean of the lowest quarter of the cloud: for a base of 40 and i =
    // 80 that is levels 40 to 50. If i is more than 0.2 drier there is no estimate and the stored
    // progress stays as it was.
    const long q = NInt(static_cast<double>(i - r.PipeBase) * 0.25);
    if (D(i) - Mean(r.PipeBase, r.PipeBase + q) > 0.2) return false;
    const double rate = std::clamp(static_cast<double>(i) / 1000, 0.03, 0.1);
    const double r1 = rate / 0.3, r2 = rate / 0.03;
    long s = r.PipeBase;
    double v = D(r.PipeBase);
    // Goes on from the level and value the last successful call stored, so the profile isn't
    // summed again from the base. CloudPipe's Setup zeroes DryLvl to start afresh, while a walk
    // resumed without Setup keeps the progress.
    if (r.DryLvl != 0) {
        s = r.DryLvl;
        v = r.DryLeft;
    }
    bool cut = false;
    for (long x = s; x <= i - 1; ++x) {
        // The step above x counts in full and the one below by half. Moderate moistening takes off
        // more than the basic rate, three times as much at g = -0.3. Slight drying takes off less,
        // half at 0.015, and past 0.03 the step turns negative and raises v.
        const double g = (D(x) - D(x - 1)) / 2 + (D(x + 1) - D(x));
        double step;
        if (g >= -0.1 && g <= 0)
            step = rate;
        else if (g < -0.4 || g > 0.05)
            step = 0.01;
        else if (g < -0.1)
            step = rate + r1 * 2 * std::abs(g);
        else
            step = rate - r2 * g;
        if (x < i - 2 && D(x + 2) - D(x) > 0.02) step = 0;
        v -= step;
        // The first saturation base above level 5 cuts what is left to 45 percent, once per call.
        if (x > 5 && !cut && IsSatBase(x)) {
            v *= 0.45;
            cut = true;
        }
        if (v < 0) {
            v = 0;
            break;
        }
    }
    r.DryLvl = i;
    r.DryLeft = static_cast<float>(v);
    a = r.DryLeft;
    return true;
}

// Sets the cover inside the moist layer that holds L, then climbs it with a shrinking depression x
// and raises the cover one category at a time. Hands back the layer top and the cover reached,
// from which CloudPipe decides whether the cloud goes on above.
void SetLayerCover(long L, int16_t current, long& top, int16_t& cat) {
    auto& r = CloudRun;
    const auto& tab = r.MoistLayerTab;
    long row = 0;
    for (long q = 1; q <= r.MoistLayerCount; ++q) {
        if (tab(q, 1) <= L && L <= tab(q, 2)) {
            row = q;
            break;
        }
    }
    top = tab(row, 2);
    cat = CatAt(L);
    // Takes away the cover set earlier from just above the layer up to the cloud top; CloudPipe
    // sets it again if the cloud continues.
    SetCloud(top + 1, r.PipeTop, 0);
    if (cat >= current) SetCloud(L, top, cat);
    if (cat == 4) return;
    // Where the air dries off the base with nothing beneath, the walk starts 14 levels higher, and
    // the levels skipped are cleared if it is still drying there.
    if (InGrid(L + 2) && D(L) < D(L + 2) && Cloud(L - 1) == 0 && D(L + 2) - D(L) > 0.06) {
        const long L0 = L;
        L = L0 + 14;
        SetCloud(L0, L0, 0);
        if (InGrid(L + 1) && D(L + 1) > D(L)) SetCloud(L0 + 1, L - 1, 0);
    }
    // Run for the SatBaseHit mark; FirstSatBase is zeroed just below, so the walk can take its own
    // first hit.
    for (long u = L + 1; u <= top; ++u) IsSatBase(u);
    if (cat < Cloud(L)) cat = Cloud(L);
    if (Cloud(L - 1) == 0 && cat == 1 && top - L < 15) SetCloud(L, top, 0);
    r.FirstSatBase = 0;
    // The walk stops at the top of the grid.
    if (!InGrid(L + 2)) return;
    double x = (D(L) + D(L + 2)) / 2;
    const long last = std::min(top, N() - 1);
    for (long u = L + 1; u <= last; ++u) {
        const double y = D(u + 1) - D(u);
        double d;
        if (y > -0.02 && y <= 0)
            d = 0.1;
        else if (y > -0.03 && y <= -0.02)
            d = 0.06;
        else if (y <= -0.03)
            d = 0.03;
        else if (y > 0.08)
            d = 0.001;
        else if (y > 0.04)
            d = 0.003;
        else if (y > 0.02)
            d = 0.006;
        else if (y > 0.01)
            d = 0.009;
        else
            d = 0.011;
        if (u < L + 15 && D(u) > 3) d = 0;
        x -= d;
        // Testing FirstSatBase first means a single hit: once IsSatBase sets it, x isn't cut by a
        // quarter again.
        if (r.FirstSatBase == 0 && u > 10 && IsSatBase(u)) {
            if (std::abs(SD(u + 1) - SD(u - 1)) > 0.01) x = 0.75 * x;
        }
        // Keeps x from exceeding the measured depression, so moist air counts at once.
        if (D(u) < x) x = D(u);
        if (Cat(static_cast<double>(u), x) <= cat) continue;
        ++cat;
        bool accept = true;
        if (cat > 1) {
            const long n = NInt(static_cast<double>(top - u) / 3);
            const double mean = Mean(u, std::min(u + n, N()));
            const long h = NInt(static_cast<double>(top + u) / 3);
            CoverLimits lim;
            const int16_t c2 = CoverFromDD(static_cast<double>(h), mean, &lim);
            const double t = cat == 2 ? lim.SCT : cat == 3 ? lim.BKN : lim.OVC;
            const double base = cat == 2 ? 1 : cat == 3 ? (u < 30 ? 1 : 1.1) : (u < 30 ? 2.1 : 2.2);
            // The allowance over the limit grows by 1 per 200 levels climbed. For broken cover at
            // u = 60 with L = 40 it is 1.1 + 0.1 = 1.2, so a limit of 3 accepts a mean depression
            // up to 3.6.
            const double f = base + static_cast<double>(u - L) / 200;
            if (f * t < mean) accept = false;
            if (cat == 4 && c2 < 3) accept = false;
            // Cover may run at most one category ahead of what the level's own depression
            // supports.
            if (cat - CatAt(u) > 1) accept = false;
        }
        if (accept) {
            SetCloud(u, top, cat);
            if (cat == 4) return;
        } else {
            // A refused raise is undone, so the next level can try the same category again.
            --cat;
        }
    }
}

// Runs as a small state machine. Search finds the next base, Setup sets a first cover up to the
// cloud top, Walk climbs the cloud and raises or ends that cover, and Close finds the highest
// cloud set so far before the next search. It ends when Search comes within five levels of the
// grid top or Close finds no cloud.
void CloudPipe() {
    auto& r = CloudRun;
    r.SatBaseHit = false;
    r.FirstSatBase = 0;
    r.BasePromote = false;
    r.FirstCloudBase = 0;
    long layers = 0, extra = 0, T0 = 0, B = 0;
    bool restarted = false;
    enum class Step { Search, Setup, Walk, Close };
    Step step = Step::Search;
    long walkFrom = 0;
    for (;;) {
        switch (step) {
        case Step::Search: {
            r.PipeBase = 0;
            restarted = false;
            long k = 1;
            if (layers != 0) {
                const double x = std::clamp<double>(static_cast<double>(r.PipeTop), 100, 200);
                long g = extra + 10;
                const long L = std::min(r.PipeTop + g, N());
                // The cloudier the level above the last top, the smaller the gap before searching
                // again. With a top at 100, extra at 0 and little cover, the start is 100 + 10 +
                // 1.43, which rounds to 111.
                const int16_t c = CatAt(L);
                if (c > 1) g = 7;
                if (c > 2) g = 5;
                if (c > 3) g = 3;
                k = NInt(static_cast<double>(r.PipeTop + g) + 10 * (x - 50) / 350);
            }
            for (long i = k;;) {
                if (i >= N() - 5) return;
                if (IsSatBase(i) && CatAt(i) > 0) {
                    r.PipeBase = i;
                    break;
                }
                long stop = i;
                if (FindCloudBase(i, B, stop)) {
                    const long v = B > 0 ? B : i;
                    // A candidate needs some cover of its own or a moist layer, and a top at least
                    // two levels higher.
                    if ((CatAt(v) > 0 || B == -999) && FindCloudTop(v) > v + 1) {
                        r.PipeBase = v;
                        break;
                    }
                }
                i = stop + 1;
            }
            step = Step::Setup;
            break;
        }
        case Step::Setup: {
            const long pb0 = r.PipeBase;
            r.PipeTop = std::min(FindCloudTop(pb0), N() - 1);
            int16_t c = CatAt(pb0);
            // A moist layer too dry for any category still counts as few, and that cover is set up
            // to the last level of the moist run.
            if (c == 0 && B == -999) {
                c = 1;
                long e = pb0;
                while (e <= N() && !(e + 1 <= kGridLvlMax && !Moist(e + 1))) ++e;
                if (e <= N()) SetCloud(pb0, e, 1);
            }
            if (c < 4 && r.BasePromote) {
                ++c;
                r.BasePromote = false;
            }
            if (c == 4 && D(pb0) > 0.1 && Rising3(pb0)) c = 3;
            // A broken or overcast base within three levels of the ground is lifted to where the
            // drying stops. If that would reach the cloud top, the cover drops by one category
            // instead.
            if (c >= 3 && r.PipeBase <= 3) {
                if (D(0) == 0 && D(1) == 0 && D(2) == 0 && D(3) == 0) {
                    r.PipeBase = 3;
                } else if (D(r.PipeBase) > D(r.PipeBase - 1)) {
                    double m = D(r.PipeBase);
                    long j = r.PipeBase + 1;
                    while (j <= 3 && D(j) > m) m = D(j++);
                    if (j < r.PipeTop) {
                        r.PipeBase = j;
                        if (r.PipeTop - r.PipeBase < 2 && r.PipeBase >= 2) --r.PipeBase;
                    } else {
                        --c;
                    }
                }
            }
            SetCloud(r.PipeBase, r.PipeTop, c);
            // Overcast can't be raised further, so the walk is skipped.
            if (c == 4) {
                step = Step::Close;
                break;
            }
            r.SatBaseHit = false;
            r.DryLvl = 0;
            walkFrom = r.PipeBase;
            step = Step::Walk;
            break;
        }
        case Step::Walk: {
            // Close is the default when the loop runs out; branches that want another step set it
            // before leaving the loop. The breaks inside leave the for loop, not the switch.
            step = Step::Close;
            for (long i = walkFrom; i <= r.PipeTop; ++i) {
                if (Moist(i)) {
                    long t = 0;
                    int16_t s = 0;
                    SetLayerCover(i, Cloud(i), t, s);
                    if (t >= r.PipeTop && InGrid(t + 1) && D(t + 1) > D(t)) break;
                    const int16_t c = CatAt(r.PipeTop);
                    const bool goesOn = s >= c || (InGrid(t + 2) && D(t + 2) < D(t) && s > 0);
                    // The cloud ends with the moist layer when its cover is weaker than the
                    // depression at the old top supports and the air above isn't moister. The next
                    // search then starts from the layer's top.
                    if (!goesOn) {
                        r.PipeTop = t + 1;
                        ++layers;
                        step = Step::Search;
                        break;
                    }
                    r.PipeBase = t + 1;
                    r.PipeTop = FindCloudTop(r.PipeBase);
                    SetCloud(r.PipeBase, r.PipeTop, s);
                    if (s != 4) {
                        walkFrom = r.PipeBase;
                        step = Step::Walk;
                    }
                    break;
                }
                float a = 0;
                if (!LayerDrying(i, a)) continue;
                // Runs at most once per search and not for the first layer. If levels 2 to i show
                // no clear gap, or nothing above scattered, the cloud run down from i is wiped and
                // Setup starts again at i + 1.
                if (layers > 0 && r.SatBaseHit && !restarted) {
                    bool anyClear = false, anyStrong = false;
                    for (long k = i; k >= 2; --k) {
                        anyClear = anyClear || Cloud(k) == 0;
                        anyStrong = anyStrong || Cloud(k) > 2;
                    }
                    if (!anyClear || !anyStrong) {
                        for (long k = i; k >= 0 && Cloud(k) >= 1; --k) Analysis.GridCloud(k) = 0;
                        r.PipeBase = i + 1;
                        restarted = true;
                        step = Step::Setup;
                        break;
                    }
                }
                CoverLimits o;
                int16_t j = CoverFromDD(static_cast<double>(i), a, &o);
                const int16_t m = CatAt(i);
                // The level's own cover wins over a lower estimate unless the air dries clearly
                // over the next levels.
                if (m > j && i < N() - 2) {
                    const bool dries = Rising3(i) || (D(i + 1) > D(i) + 0.2 && D(i + 2) > D(i + 1) + 0.2 &&
                                                      D(i + 3) > D(i + 2) + 0.2);
                    if (!dries) j = m;
                }
                // A jump of two categories above the level's own cover is held to one.
                if (j - m == 2) j = static_cast<int16_t>(m + 1);
                if (D(i) <= 0) j = 4;
                bool ok = true;
                if (j >= 2) {
                    // Overcast needs depth: the moistest of the next five levels is taken, and if
                    // the air two levels above or below it is more than 0.1 drier, the dip is too
                    // narrow and the cover becomes broken.
                    if (j == 4 && i > 2 && i < N() - 5) {
                        long n = 0;
                        for (long u = i + 1; u <= i + 5; ++u)
                            if (D(u) < D(i) && (n == 0 || D(u) < D(n))) n = u;
                        if (n + 2 > r.PipeTop) n = r.PipeTop - 2;
                        if (n >= 1) {
                            if ((InGrid(n + 2) && D(n + 2) - 0.1 > D(n)) || (n >= 2 && D(n - 2) - 0.1 > D(n))) j = 3;
                        } else if (Rising3(i)) {
                            j = 3;
                        }
                    }
                    // Tolerance on the limits, rising from 1 at level 10 to 1.5 at level 50; level
                    // 30 gives 1.25.
                    const double f = 1 + 0.5 * (std::clamp<double>(static_cast<double>(i), 10, 50) - 10) / 40;
                    if (j == 4) {
                        if (D(i) > f * o.OVC) j = 3;
                    } else if (j == 3) {
                        if (D(i) > f * o.BKN) j = 2;
                    } else {
                        if (D(i) > f * o.SCT) ok = false;
                        if (i + 2 <= r.PipeTop && Rising3(i)) j = 1;
                    }
                }
                if (j > Cloud(i) && ok) {
                    // Averages the lower half of the remaining cloud, or nine tenths of it above
                    // level 100. For i = 40 under a top of 80 that is levels 40 to 60.
                    const long e = i + (i > 100 ? NInt(static_cast<double>(r.PipeTop - i) * 0.9)
                                                : NInt(static_cast<double>(r.PipeTop - i) * 0.5));
                    const double d = std::min(Mean(i, std::min(e, N())), D(i));
                    CoverLimits t;
                    CoverFromDD(static_cast<double>(i), d, &t);
                    const double limit = j == 4 ? 1.2 * t.OVC : j == 3 ? 1.1 * t.BKN : 1.0 * t.SCT;
                    if (r.PipeTop - i > 2 && limit > d) {
                        // Since j exceeds the cover already at i, each repeat of the walk starts
                        // with more cover than before, and overcast ends it.
                        SetCloud(i, r.PipeTop, j);
                        if (j != 4) {
                            r.PipeBase = i;
                            walkFrom = i;
                            step = Step::Walk;
                        }
                        break;
                    }
                }
            }
            break;
        }
        case Step::Close: {
            long h = std::min(N(), kGridLvlMax);
            while (h >= 1 && Cloud(h) <= 0) --h;
            if (h < 1) return;
            r.PipeTop = h;
            // The same top as last time means the search brought nothing higher, so the next one
            // starts 10 levels further up instead of repeating itself.
            if (h == T0) {
                extra += 10;
            } else {
                T0 = h;
                ++layers;
                extra = 0;
            }
            step = Step::Search;
            break;
        }
        }
    }
}

// ---- The cloud-layer list ------------------------------------------------------------------------

void CloudCover() {
    auto& a = Analysis;
    // The category tests below read GridCloud through Cloud(), so the final cover has to be copied
    // there first.
    for (long i = 1; i <= a.GridLvl; ++i) a.GridCloud(i) = a.GridCover(i);
    Snd.CloudBase.redim(kLayerCapacity);
    Snd.CloudTop.redim(kLayerCapacity);
    Snd.CloudType.redim(kLayerCapacity);
    Snd.CloudAmount.redim(kLayerCapacity);
    // Levels above the grid count as clear.
    auto cover = [](long i) { return i <= a.GridLvl ? Cloud(i) : int16_t{0}; };
    long k = 0;
    long i = 1;
    while (i < a.GridLvl - 1 && k < kLayerCapacity) {
        long next = i + 1;
        const int16_t c = cover(i);
        if (c > 0) {
            ++k;
            long j = i + 1;
            while (cover(j) == c) ++j;
            next = j;
            Snd.CloudBase(k) = static_cast<int32_t>(100 * i);
            // A layer followed by clear air ends at its last cloudy level, while one followed by
            // other cover ends where that begins. Few at 20 to 29 and scattered at 30 to 39 give
            // 2000 to 3000 ft and 3000 to 3900 ft.
            Snd.CloudTop(k) = static_cast<int32_t>(100 * (cover(j) == 0 ? j - 1 : j));
            Snd.CloudAmount(k) = c == 1 ? "FEW" : c == 2 ? "SCT" : c == 3 ? "BKN" : "OVC";
            const auto& genus = CloudRun.LayerGenus;
            Snd.CloudType(k) = genus.allocated() && k <= genus.ubound() ? genus(k) : std::string();
        }
        i = next;
    }
    Snd.CloudCount = static_cast<int16_t>(k);
    // The value that stands when no layer is broken or overcast. Layers are in rising order, so
    // the first match is the lowest.
    a.Ceiling = -999;
    for (long q = 1; q <= k; ++q) {
        if (Snd.CloudAmount(q) == "OVC" || Snd.CloudAmount(q) == "BKN") {
            a.Ceiling = Snd.CloudBase(q);
            break;
        }
    }
    // The types belong to this run's layer numbers and are dropped once copied.
    CloudRun.LayerGenus.erase();
}

void CloudPrecipAnalysis() {
    TraceCall("CloudPrecipAnalysis");
    auto& a = Analysis;
    auto& r = CloudRun;
    // Every call: the parcel searches, the downdraft CAPE and the 850-mb wet-bulb value read
    // the wet-bulb temperatures, which the battery leaves to this step while it is on.
    WetBulb();
    // Cleared before the level check, so a sounding too short to analyse doesn't keep the
    // precipitation result of the last one.
    a.PrecipTypeText.clear();
    a.PrecipIntensity.clear();
    a.PrecipTypeIdx = -999;
    a.PrecipTypeLower.clear();
    a.PrecipTypeUpper.clear();
    a.PrecipTypeMix = -999;
    if (Snd.PresLvl >= 3) {
        // The order matters: LevelGrid needs the LCL from KeyLevels, MoistLayers and SatBases read
        // the finished grid, and CloudPipe reads both of their tables. CloudCover takes GridCover
        // and LayerGenus, so the steps that fill them must come before it.
        KeyLevels();
        LevelGrid();
        MoistLayers();
        SatBases();
        CloudPipe();
        LclAdjust();
        CloudTopTrim();
        CloudLayerRules();
        CoverTopDemote();
        ThinLayerDrop();
        FogLevelCheck();
        CloudGapBridge();
        CloudTypes();
        CloudCover();
        CloudFind();
        bool precipitating = false;
        for (long k = 1; k <= Snd.CloudCount; ++k)
            precipitating = precipitating || Snd.CloudAmount(k) == "OVC" || Snd.CloudAmount(k) == "BKN";
        if (precipitating) {
            PrecipStrength();
            PrecipTypes();
        }
    }
    // Working arrays of this run are released here; the Analysis grids are kept.
    r.GridMoist.erase();
    r.MoistLayerTab.erase();
    r.GridDDTrend.erase();
    r.GridTw.erase();
    const long n = Snd.CloudCount;
    // The lists were sized for 99 layers and are cut down to the number found.
    Snd.CloudBase.redimPreserve(n);
    Snd.CloudTop.redimPreserve(n);
    Snd.CloudType.redimPreserve(n);
    Snd.CloudAmount.redimPreserve(n);
}

}  // namespace velt
