/*
 * Rates turbulence level by level from wind shear, stability and mountain waves, and finds the
 * pressure up to which surface heating can lift air. Turbulence runs the passes in a fixed order,
 * and they hand results on through the shared Analysis arrays. The stability pass fills LvlVSF,
 * the wind pass divides it by the squared shear for the Richardson number and stores that shear in
 * ShearSecLvl, and the mountain-wave pass needs both arrays. The wind pass can also raise its
 * shear index with boundary-layer turbulence, converted from kinetic energy to the scale of the
 * chosen category table. The thermal top uses only the pressure levels and does not depend on the
 * other passes.
 */
#include "analysis/Turbulence.h"

#include <algorithm>
#include <cmath>

#include "analysis/BatteryNeighbours.h"
#include "analysis/Constants.h"
#include "analysis/WindLookups.h"
#include "core/Vb.h"
#include "core/Procedure.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/MountainParameters.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;         // m
constexpr double kFootKm = 0.0003048;    // km
constexpr double kKnot = 0.514444;       // m/s
constexpr double kPblKnot = 0.51444;     // m/s: the boundary-layer term's own, shorter factor
constexpr double kNauticalMile = 1.852;  // km
constexpr double kE = 2.718282;
// 2 x 3.2808399 / 100: gravity in cm/s2 over a height difference in feet gives N2 in 1/s2.
constexpr double kStabilityFactor = 0.06561679;
constexpr double kLlwsBand = 2000;        // ft above the station
constexpr double kLeastShearDepth = 1000;  // ft
constexpr double kLeastLlwsDepth = 30;     // m
constexpr double kDefaultMountain = 1000;  // m above the station
constexpr double kDefaultMountainFt = 3281;
// Far above any pressure in mb, so it cannot be mistaken for a real thermal top.
constexpr int16_t kNoThermalTop = 9999;

// FAA: the shear index alone.
const char* FaaCategory(double s) {
    // The bounds are tested from the highest down and belong to the upper class: 6 gives MDT, 5.9
    // gives LGT, and below 3 the text is empty.
    if (s >= 15) return "XTR";
    if (s >= 10) return "SVR";
    if (s >= 6) return "MDT";
    if (s >= 3) return "LGT";
    return "";
}

// USAF: shear bands (rows) against speed bands (columns), each band holding its lower bound.
const char* UsafCategory(double s, double v) {
    static const double kShear[] = {3, 7, 10, 20, 30, 50};
    static const double kSpeed[] = {10, 15, 20, 40, 60};
    static const char* const kCell[6][6] = {
        {"", "", "", "LGT", "LGT", "L-M"},       // 3 <= s < 7
        {"", "", "L-M", "L-M", "L-M", "MDT"},    // 7 <= s < 10
        {"", "L-M", "L-M", "L-M", "MDT", "M-S"}, // 10 <= s < 20
        {"", "MDT", "MDT", "MDT", "M-S", "SVR"}, // 20 <= s < 30
        {"", "M-S", "M-S", "M-S", "SVR", "S-X"}, // 30 <= s < 50
        {"", "SVR", "SVR", "SVR", "S-X", "XTR"}, // s >= 50
    };
    // Both loops stop at the first bound not reached, so the bounds must stay in ascending order.
    // Speeds under 10 use column 0, which is empty in each row. Example: s = 12 and v = 25 give
    // row 2 and column 3, L-M.
    int row = -1;
    for (int r = 0; r < 6 && s >= kShear[r]; ++r) row = r;
    if (row < 0) return "";
    int col = 0;
    for (int c = 0; c < 5 && v >= kSpeed[c]; ++c) col = c + 1;
    return kCell[row][col];
}

// The θ of the stability: virtual with the virtual temperature base, else dry.
const vb::Array<float>& StabilityTheta() {
    return Pgm.CAPETempBase == 2 ? Analysis.AllThetaV : Analysis.AllTheta;
}

// Every per-level result of the run starts empty, whatever the run before left.
void ClearLevelResults() {
    auto& a = Analysis;
    // ShearLvl is missing here because Turbulence redimensions it, and LvlLSP because
    // MountainWaves assigns it at each level.
    for (auto* v : {&a.LvlVSF, &a.ShearSecLvl, &a.RiLvl, &a.WaveIdxLvl, &a.WaveLenLvl, &a.WaveAmpLvl, &a.WaveVVLvl})
        v->fill(0);
    for (auto* v : {&a.CATcat_s, &a.LLWScat_s, &a.WAVEcat_s}) v->fill(std::string());
}

// Walks pairs of neighbouring levels that have a potential temperature and gives the layer between
// them one squared buoyancy frequency. Levels with θ of 0 in between are bridged and get the
// layer's value; above the last level with θ the cleared 0 remains.
void StaticStability() {
    auto& a = Analysis;
    const long n = a.AllLvl;
    const auto& th = StabilityTheta();
    long i = 1;
    while (i <= n - 1) {
        if (th(i) <= 0) {
            ++i;
            continue;
        }
        long j = i + 1;
        while (j <= n && th(j) == 0) ++j;
        if (j > n) return;
        const double dz = Snd.HT(j) - Snd.HT(i);
        const double ti = th(i), tj = th(j);
        const float v = dz == 0 ? 0.0f
                                : static_cast<float>(a.Gravity * kStabilityFactor / (tj + ti) * (tj - ti) / dz);
        // Level j is included although it starts the next layer: the next pair overwrites it, and
        // the topmost level with θ keeps the value of the layer below it.
        for (long l = i; l <= j; ++l) a.LvlVSF(l) = v;
        i = j;
    }
}

// The wind-level pairs: shear, CAT and low-level wind-shear categories, Richardson numbers and
// the low-level wind-shear index.
void WindPairs() {
    auto& a = Analysis;
    const long n = a.AllLvl;
    double llwsSum = 0;
    long llwsCount = 0;
    long start = 1;
    for (;;) {
        long i = start;
        while (i <= n - 1 && !(a.LvlDir(i) > 0)) ++i;
        if (i > n - 1) break;
        long j = i + 1;
        while (j <= n && a.LvlDir(j) == 0) ++j;
        if (j > n) break;
        // The pair's shear and categories are stored at the level just below the upper wind, not
        // at the lower wind. With winds at levels 3 and 6 they go to level 5; MountainWaves relies
        // on this placement.
        const long k = j - 1;
        // Two identical winds have no shear: the results at k stay cleared and the pair does not
        // count in the low-level index.
        if (!(a.LvlDir(i) == a.LvlDir(j) && a.LvlSpd(i) == a.LvlSpd(j))) {
            const double di = a.LvlDir(i) / DegPerRad, dj = a.LvlDir(j) / DegPerRad;
            const double du = a.LvlSpd(j) * std::sin(dj) - a.LvlSpd(i) * std::sin(di);
            const double dv = a.LvlSpd(j) * std::cos(dj) - a.LvlSpd(i) * std::cos(di);
            const double dV = std::sqrt(du * du + dv * dv);
            const double dz = Snd.HT(j) - Snd.HT(i);
            if (dz != 0) {
                const double dzm = dz * kFoot;
                a.ShearSecLvl(k) = static_cast<float>(dV * kKnot / dzm);
                // Knots per 1000 ft, with layers thinner than 1000 ft treated as that deep so that
                // small height steps do not inflate the index: 10 kt over 500 ft gives 10, not 20.
                a.ShearLvl(k) = static_cast<float>(dV * 1000 / std::max(dz, kLeastShearDepth));
                double s = a.ShearLvl(k);
                // Inside the mixed layer the turbulence index is weighted from 1 at the station
                // down to 0 at MixHgt, and it replaces the shear index only where it is larger.
                // ShearLvl itself keeps the pure shear value.
                if (Pgm.IncludePBLTKE != 0 && Snd.HT(k) < a.MixHgt) {
                    const float p = PBLTurbulence(a.LvlSpd(k), Snd.HT(k));
                    const double za = std::max(0.0, Snd.HT(k) - Snd.ElevF);
                    const double ha = a.MixHgt - static_cast<double>(Snd.ElevF);
                    if (ha > 0) {
                        const double t = (1 - za / ha) * p;
                        if (t > s) s = t;
                    }
                }
                if (s > 0) {
                    const char* cat = nullptr;
                    if (Pgm.CATtype == 1) {
                        cat = FaaCategory(s);
                    } else {
                        // Level k may be a level without wind between the two; the mean speed of
                        // the pair then selects the column.
                        const double v = a.LvlSpd(k) != 0 ? a.LvlSpd(k) : (a.LvlSpd(j) + a.LvlSpd(i)) / 2.0;
                        cat = UsafCategory(s, v);
                    }
                    if (*cat != '\0') a.CATcat_s(k) = cat;
                }
                if (Snd.HT(k) > 0 && Snd.HT(k) - Snd.ElevF <= kLlwsBand) {
                    // Counted before the strength is known, so pairs of 1 or less add nothing to
                    // the sum but still lower the mean.
                    ++llwsCount;
                    // Knots per 30 m, with thinner layers taken as 30 m deep: 20 kt over 60 m
                    // gives 10, STRNG.
                    const double r = dV * kLeastLlwsDepth / std::max(dzm, kLeastLlwsDepth);
                    if (r > 12) {
                        a.LLWScat_s(k) = "SEVER";
                        llwsSum += r > 16 ? 180 : 80;
                    } else if (r > 8) {
                        a.LLWScat_s(k) = "STRNG";
                        llwsSum += 60;
                    } else if (r > 4) {
                        a.LLWScat_s(k) = "MODRT";
                        llwsSum += 40;
                    } else if (r > 1) {
                        a.LLWScat_s(k) = "LIGHT";
                        llwsSum += 20;
                    }
                }
            }
        }
        const double sh = a.ShearSecLvl(k);
        // The levels from i to k share one shear but keep their own stability. With LvlVSF 0.0001
        // and shear 0.01 the number is 1; without shear, or beyond 999 either way, 0 is stored.
        for (long l = i; l <= k; ++l) {
            double ri = 0;
            if (sh != 0) {
                ri = a.LvlVSF(l) / (sh * sh);
                if (ri < -999 || ri > 999) ri = 0;
            }
            a.RiLvl(l) = static_cast<float>(ri);
        }
        // This is level j, so the upper wind of this pair becomes the lower wind of the next.
        start = k + 1;
    }
    a.LLWSindex = llwsCount != 0 ? static_cast<float>(llwsSum / llwsCount) : 0.0f;
}

// The automatic Local Mountain for a sounding without a mountain, read from the mountain list
// once and restored afterwards; a "00000" station without it loses its mountain block.
void MountainRecord() {
    auto& m = Snd.MtnData;
    if (m.Height1 == 0 && Pgm.MountainTurbulence != 0) {
        // A saved height of 0 means nothing has been stored yet. If the lookup also leaves the
        // height at 0, it is tried again on the next run.
        if (MtnSaved.MtnData.Height1 == 0) {
            MountainLocal("skip");
            MtnSaved.MtnData = Snd.MtnData;
            MtnSaved.MtnFlag = Snd.MtnFlag;
        } else {
            Snd.MtnData = MtnSaved.MtnData;
            Snd.MtnFlag = MtnSaved.MtnFlag;
        }
    } else if (Snd.WMO_s == kLocalMountainStation && Pgm.MountainTurbulence == 0) {
        m.Height1 = 0;
        m.Axis1 = 0;
        m.HalfWidth1 = 0;
        m.Height2 = 0;
        m.Axis2 = 0;
        m.HalfWidth2 = 0;
        m.Distance = 0;
        Snd.MtnFlag(2) = 0;
    }
}

// The wind level index nearest to `from` in the direction `step` within [lo, hi]; 0 none.
long WindLevel(long from, long step, long lo, long hi) {
    // The bounds are checked before the array is read, so a start outside them returns 0; callers
    // rely on this when they step past either end. Levels count from 1, which leaves 0 free for
    // none.
    for (long l = from; l >= lo && l <= hi; l += step)
        if (Analysis.LvlDir(l) > 0) return l;
    return 0;
}

// Builds the Scorer parameter at each level, then treats each level where it drops as the boundary
// between two layers and solves for a trapped wave there: its wavelength, vertical speed and
// amplitude.
void MountainWaves() {
    auto& a = Analysis;
    const auto& m = Snd.MtnData;
    const long n = a.AllLvl;
    // Must come before the height and axis are read: m refers to Snd.MtnData, which this call may
    // replace or clear.
    MountainRecord();

    // The direction across the ridge from the wind at the mountain top.
    const double h = m.Height1 == 0 ? kDefaultMountain : (m.Height1 - static_cast<double>(Snd.ElevF)) * kFoot;
    int16_t d0 = kNoWindDir;
    float spd = 0;
    double hOut = 0;
    GetWIND(0, h, d0, spd, hOut, "");
    a.WaveDir = CrossRidgeDirection(m.Axis1, d0);

    vb::Array<float> cross(n), stab(n), curv(n);
    for (long i = 1; i <= n; ++i) {
        // Without a ridge axis the whole wind speed counts as crossing the ridge.
        if (m.Axis1 <= 0) {
            cross(i) = a.LvlSpd(i);
        } else if (a.LvlSpd(i) != 0 && a.WaveDir != 0) {
            // Folds the difference into 0 to 180 degrees, so 350 against 10 is 20. The sine below
            // equals the cosine of that angle: 20 kt at 60 degrees gives 10 kt, and beyond 90
            // degrees nothing.
            double d = std::fabs(a.LvlDir(i) - static_cast<double>(a.WaveDir));
            if (d > 180) d = 360 - d;
            cross(i) = d <= 90 ? static_cast<float>(std::fabs(std::sin((d - 90) / DegPerRad) * a.LvlSpd(i))) : 0.0f;
        }
    }

    // Stability term per segment of consecutive wind levels (the two highest levels never).
    long s0 = WindLevel(1, 1, 1, n - 1);
    while (s0 != 0) {
        const long s1 = WindLevel(s0 + 1, 1, 1, n - 1);
        if (s1 == 0) break;
        const double u = (a.LvlSpd(s0) + a.LvlSpd(s1)) / 2.0 * kKnot;
        const double u2 = u * u;
        // Per square km: LvlVSF 0.0001 at 10 m/s gives 1. Mean winds under about 1.4 m/s give 0,
        // since the division would blow the term up. Level s1 is left to the next segment.
        for (long i = s0; i < s1; ++i) stab(i) = u2 >= 2 ? static_cast<float>(1e6 * a.LvlVSF(i) / u2) : 0.0f;
        s0 = s1;
    }

    // Curvature term: the shear difference between the sheared levels around each wind level.
    const long first = WindLevel(1, 1, 1, n - 1);
    // Starts at the second wind level, the first one with a wind pair below it. With winds at
    // levels 1, 4 and 7 the shears lie at 3 and 6, so levels 4 to 6 use the difference between
    // those two.
    long w = first != 0 ? WindLevel(first + 1, 1, 1, n - 1) : 0;
    if (w != 0) {
        long lo = 0, hi = 0;
        for (long l = w; l >= 1; --l)
            if (a.ShearSecLvl(l) > 0) {
                lo = l;
                break;
            }
        long K = w;
        bool searchHi = true;
        for (;;) {
            if (searchHi) {
                for (long l = w; l <= n; ++l)
                    if (a.ShearSecLvl(l) > 0) {
                        hi = l;
                        break;
                    }
                // When no sheared level lies at or above w, hi keeps its old value, which equals
                // lo after the first round, and the loop ends here.
                if (lo == hi) break;
            }
            curv(K) = a.LvlSpd(w) == 0 ? 0.0f
                                       : static_cast<float>(1000 * (static_cast<double>(a.ShearSecLvl(hi)) -
                                                                    a.ShearSecLvl(lo)) /
                                                            (a.LvlSpd(w) * kKnot));
            ++K;
            if (K > n) break;
            // A level without wind reuses w, lo and hi from the wind level below it.
            if (a.LvlDir(K) == 0) {
                searchHi = false;
            } else {
                w = K;
                lo = hi;
                searchHi = true;
            }
        }
    }

    for (long i = 1; i <= n; ++i) a.LvlLSP(i) = stab(i) - curv(i);

    // Trapped lee waves where the Scorer parameter falls with height enough.
    const double limit = m.Height1 == 0 ? Snd.ElevF + kDefaultMountainFt : m.Height1;
    auto clear = [&](long L) {
        a.WAVEcat_s(L).clear();
        a.WaveIdxLvl(L) = 0;
        a.WaveLenLvl(L) = 0;
        a.WaveAmpLvl(L) = 0;
        a.WaveVVLvl(L) = 0;
    };
    // Highest level with a positive shear: a level above it has no shear left over it.
    long topShear = 0;
    for (long l = n; l >= 1; --l)
        if (a.ShearSecLvl(l) > 0) {
            topShear = l;
            break;
        }
    if (n >= 1) a.WaveIdxLvl(1) = 0;
    for (long L = 2; L <= n; ++L) {
        a.WaveIdxLvl(L) = 0;
        // A trapped wave needs a smaller Scorer parameter here than at the level below.
        if (!(a.LvlLSP(L) < a.LvlLSP(L - 1)) || topShear < L) continue;
        const double z = Snd.HT(L) * kFootKm;
        const double dL = static_cast<double>(a.LvlLSP(L - 1)) - a.LvlLSP(L);
        if (!(z > 0)) continue;
        // The drop must exceed the square of π / 2z for a wave to be trapped under height z: at 3
        // km that is about 0.27 per square km.
        const double c = std::pow(PiApprox / (2 * z), 2);
        if (!(dL > c)) continue;
        // The drop test above keeps q over about 1.57, and in each of the three ranges the fitted
        // angle A then stays below 90 degrees, so its cosine is positive. For q = 3 it is about 49
        // degrees.
        const double q = std::sqrt(std::fabs(dL)) * z;
        int mode = 0;
        double A = 0;
        if (q < 4.71) {
            mode = 1;
            A = 133.8 * std::pow(q, -0.91);
        } else if (q <= 7.84) {
            mode = 2;
            A = 485.1 * std::pow(q, -1.15);
        } else {
            mode = 3;
            A = 1275 * std::pow(q, -1.335);
        }
        const double th = A / DegPerRad;
        const double kc = std::cos(th) * std::sqrt(dL);
        const double k2 = kc * kc + a.LvlLSP(L);
        // A zero or negative square gives no real wave number, hence no wavelength.
        if (!(k2 > 0)) continue;
        const double k = std::sqrt(k2);
        const double lam = 2 * PiApprox / k;
        double M = 0;
        if (Snd.MtnFlag(2) == 1) {
            const double hm = (m.Height1 - static_cast<double>(Snd.ElevF)) * kFootKm;
            const double am = m.HalfWidth1 * kNauticalMile;
            M = 2 * PiApprox * hm * am / std::exp(am * k);
        } else {
            // Equals the formula above for a mountain 1 km high whose half-width is 1 / k, the
            // width with the strongest response at this wavelength.
            M = lam / kE;
        }
        // Takes the second wind level counting down from L, or the only one if there is no second.
        // With winds at 2, 5 and 8, L = 6 uses level 2 for the flow below.
        const long below = WindLevel(L, -1, 1, L);
        long m1 = below != 0 ? WindLevel(below - 1, -1, 1, L) : 0;
        if (m1 == 0) m1 = below;
        const long m2 = WindLevel(L + 1, 1, L + 1, n - 1);
        // Higher levels would find no wind above them either, so the search ends; their results
        // are still cleared from the start of the run.
        if (m2 == 0) break;
        const double F = std::pow(std::sin(th), 2) / (std::tan(th) + mode * PiApprox - th);
        const double wv = dL * cross(m1) * M * F;
        const double W = wv * 101.2598;
        // Without a crossing wind above, the amplitude is 0 and the level fails the test below.
        const double eta = cross(m2) == 0 ? 0.0 : wv / (k * cross(m2));
        const double x = lam / kNauticalMile, y = eta / kNauticalMile;
        if (W > 50 && y > 0.025 && x >= 2 && x <= 17) {
            // The class limits grow with the wavelength in km: at 10 km they are about 5.9, 9.8
            // and 18.7. The index runs on without a jump at each limit, with wv = 8 giving 1.54
            // and SEVERE lying above 3.
            const double ln = kE * std::log(lam);
            const double t1 = 0.737 * ln + 1.252, t2 = 1.174 * ln + 2.486, t3 = 2.545 * ln + 2.809;
            if (wv <= t1) {
                a.WAVEcat_s(L) = "LIGHT";
                a.WaveIdxLvl(L) = static_cast<float>(wv / t1);
            } else if (wv <= t2) {
                a.WAVEcat_s(L) = "LT-MD";
                a.WaveIdxLvl(L) = static_cast<float>((wv - t1) / (t2 - t1) + 1);
            } else if (wv <= t3) {
                a.WAVEcat_s(L) = "MD-SV";
                a.WaveIdxLvl(L) = static_cast<float>((wv - t2) / (t3 - t2) + 2);
            } else {
                a.WAVEcat_s(L) = "SEVERE";
                a.WaveIdxLvl(L) = static_cast<float>(wv / t3 + 2);
            }
            a.WaveLenLvl(L) = static_cast<float>(x);
            a.WaveAmpLvl(L) = static_cast<float>(y);
            a.WaveVVLvl(L) = static_cast<float>(W);
            // A wave below the mountain top, or below the default height above the station, is
            // dropped after all.
            if (Snd.HT(L) < limit) clear(L);
        } else {
            clear(L);
        }
    }
}

// The pressure at which the potential temperature regains its surface value over a
// superadiabatic surface layer.
void ThermalTop() {
    auto& a = Analysis;
    a.ThermTopPrs = kNoThermalTop;
    const long P = Snd.PresLvl;
    // A cooling step above the surface is required first, then some level with a θ below the
    // surface value.
    if (P < 2 || !(Snd.TMP(2) < Snd.TMP(1))) return;
    const double ths = a.Theta(1);
    bool superadiabatic = false;
    for (long l = 1; l <= P; ++l)
        if (a.Theta(l) > 0 && a.Theta(l) < ths) superadiabatic = true;
    if (!superadiabatic) return;
    long i = 3;
    while (i <= P && !(a.Theta(i) > ths)) ++i;
    if (i > P) return;
    const long j = i - 1;
    const double d1 = ths - a.Theta(j), d2 = static_cast<double>(a.Theta(i)) - a.Theta(j);
    // Linear in θ between the levels around the surface value: for a surface θ of 300, 299 at 900
    // mb and 301 at 850 mb give 875 mb.
    const double p = d2 == 0 ? Snd.PRS(j) : (static_cast<double>(Snd.PRS(i)) - Snd.PRS(j)) * d1 / d2 + Snd.PRS(j);
    const int16_t top = vb::CInt(p);
    a.ThermTopPrs = top >= Snd.PRS(1) ? kNoThermalTop : top;
}

}  // namespace

// Returns a direction at right angles to the ridge axis, or 0 when the wind or axis is absent or
// the wind blows along the ridge from either end.
int16_t CrossRidgeDirection(int16_t axis, int16_t windDir) {
    if (windDir == kNoWindDir || windDir == 0 || axis == 0) return 0;
    int a = axis;
    // An axis names a line, so adding or taking 180 changes nothing; kept within 91 to 270, a plus
    // or minus 90 stays within 1 to 360.
    if (a < 91) a += 180;
    if (a > 270) a -= 180;
    const int z = a - windDir;
    int sign = z > 0 ? 1 : -1;
    if (std::abs(z) > 180) sign = -sign;
    int dir = z == 0 ? 0 : sign * 90 + a;
    const int along = std::abs(axis - windDir);
    if (along == 180 || along == 0) dir = 0;
    return static_cast<int16_t>(dir);
}

// A saturating curve: it starts at b for zero energy and levels off towards d. With CATtype 1,
// energy 1 gives about 3.4. Another CATtype than 1 or 2 leaves the constants at 0 and the result
// is 0, as it is for a power or quotient that is not finite.
float TKEtoCAT(float energy) {
    double e = 0, c = 0, d = 0, b = 0;
    if (Pgm.CATtype == 1) {
        e = 0.428774979789;
        c = 8.44144768169;
        d = 32.4124338351;
        b = -0.0510695550669;
    } else if (Pgm.CATtype == 2) {
        e = 1.03429061396;
        c = 16.9792144283;
        d = 67.1257240024;
        b = -0.419181153761;
    }
    const double xe = std::pow(static_cast<double>(energy), e);
    const double r = (xe * d + c * b) / (xe + c);
    if (!std::isfinite(r) || !std::isfinite(xe)) return 0;
    return static_cast<float>(r);
}

// Treats the speed in knots as a 10 m wind, gets the friction velocity from the logarithmic wind
// profile and scales three wind variances with it. They fade to zero at the top of the mixed
// layer; above it, or without a mixed layer, the result is 0. Height is in feet.
float PBLTurbulence(float speed, double height) {
    const double u = speed * kPblKnot;
    const double z = std::max(0.0, (height - Snd.ElevF) * kFoot);
    const double h = std::max(0.0, Analysis.MixHgt * kFoot - Snd.ElevM);
    if (h == 0) return 0;
    const double f = 1 - z / h;
    if (f < 0) return 0;
    const double ln = std::log(10 / static_cast<double>(Pgm.RoughnessLength));
    const double c = 0.4 * 0.4 / (ln * ln);
    const double ustar = std::sqrt(u * u * c);
    const double fp = std::pow(f, 0.75);
    const double su = 2.0 * ustar * fp, sv = 2.2 * ustar * fp, sw = 1.73 * ustar * fp;
    // Half the sum of the variances. A 10 m/s wind over roughness 0.1 gives a friction velocity of
    // 0.87 m/s and an energy of about 4.5 at the ground.
    const double tke = (su * su + sv * sv + sw * sw) / 2;
    return TKEtoCAT(static_cast<float>(tke));
}

void Turbulence() {
    WHATSUB("Turbulence");
    TraceCall("Turbulence");
    auto& a = Analysis;
    // With no levels the results of the previous run stay in place.
    if (a.AllLvl == 0) return;
    a.ShearLvl.redim(0, a.ShearSecLvl.ubound());
    ClearLevelResults();
    StaticStability();
    WindPairs();
    MountainWaves();
    ThermalTop();
}

}  // namespace velt
