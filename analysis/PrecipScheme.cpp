// The precipitation under broken or overcast cloud, from the cloud scheme's 100-ft grid: how
// strong it is (a METAR-style intensity mark) and what reaches the ground (METAR weather
// words, the direction of the type on the winter dial and the share of a two-type mixture).
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/CloudGrid.h"
#include "analysis/CloudScheme.h"
#include "analysis/ProfileLookups.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using cloudgrid::Cover;
using cloudgrid::D;
using cloudgrid::N;
using cloudgrid::RH;
using cloudgrid::T;

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool Begins(const std::string& s, const char* part) { return s.rfind(part, 0) == 0; }
// PrecipMark's moderate mark is a single blank, so removing blanks turns it into the empty sign
// that moderate weather carries in the text.
std::string NoBlanks(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

}  // namespace

// ---- Intensity ----------------------------------------------------------------------------------

std::string PrecipMark(const PrecipMeasures& m) {
    // The tests run from strongest to weakest and the first match wins, so each later test sees
    // just what the stronger ones rejected. P 500 with H 12 and T 3.8 gives "++", while P 450 with
    // the same depths gives "+".
    const double P = m.P, H = m.H, S99 = m.S99, S90 = m.S90, Ts = m.T, Dp = m.Dp;
    if ((H >= 12 && Ts >= 3.8 && P >= 450) || (H >= 16 && Ts >= 3.7 && P >= 400) || (H >= 20 && Ts >= 3.6 && P >= 350))
        return P >= 500 ? "++" : "+";
    // Moderate is a single blank, not an empty string: the empty string at the end means no
    // precipitation, and PrecipMarkedText tests for it before it removes blanks.
    if ((P >= 300 && (H >= 12 || Ts >= 2.5)) || (P >= 200 && S99 >= 6 && H >= 8) || (P >= 200 && S99 >= 5 && H >= 10) ||
        (P >= 200 && S99 >= 4 && H >= 12))
        return " ";
    const bool light = (P >= 8 && Dp >= 175) || (P >= 10 && Dp >= 100) || (P >= 12 && S90 >= 2 && Dp >= 25) ||
                       (P >= 25 && S90 >= 4 && Dp >= 15) || (P >= 50 && S90 >= 2 && Dp >= 15) || (P >= 40 && H >= 5) ||
                       (P >= 50 && H >= 4) || (P >= 65 && H >= 3.5) || (P >= 80 && H >= 3) || (H >= 2 && Dp >= 200) ||
                       (H >= 2 && S90 >= 5 && Dp >= 15) || (H >= 2 && S90 >= 7 && P >= 25) || (H >= 2 && S90 >= 13) ||
                       (P >= 8 && S90 >= 4 && H >= 6) || (P >= 40 && S90 >= 5) || (P >= 15 && S90 >= 5 && Dp >= 50) ||
                       (S90 >= 2 && Dp >= 70) || (S90 >= 10 && Dp >= 45);
    if (light) return "-";
    if ((P > 10 && Dp > 10) || S90 > 4) return "--";
    return "";
}

// Turns the grid's humidity profile into the measures PrecipMark judges, by walking from the top
// down and keeping a running total P that moist levels raise and dry ones lower. It must run
// before PrecipTypes, which reads PrecipIntensity for its text.
void PrecipStrength() {
    WHATSUB("PrecipStrength");
    auto& a = Analysis;
    const auto& r = CloudRun;
    a.PrecipIntensity.clear();
    const long n = N();
    long o = 0;
    // The lowest overcast level. It stays 0 when there is none, and then no level counts as below
    // the overcast.
    for (long i = 1; i <= n; ++i)
        if (Cover(i) == 4) {
            o = i;
            break;
        }
    double P = 0, y = 3;
    long c100 = 0, c99 = 0, c98 = 0, c90 = 0, stretch = 0, thickest = 0;
    for (long i = n - 1; i >= 0; --i) {
        // From 95 up to just under 97 percent none of the tests below assigns y, so the level
        // reuses the value of the level above it; the first level starts from 3.
        const float rh = a.GridRH(i);
        P += rh * r.GridDDTrend(i) / 100.0;
        if (rh >= 97) y = 0.5;
        if (rh >= 98) y = 1;
        if (rh >= 99) y = 3;
        if (rh == 100) y = 5;
        // Drying costs far more below the overcast than elsewhere: at 90 percent a level there
        // takes -2 (10 / 5), while one at or above it takes 0 (10 / 25 rounds to nothing).
        if (rh < 95) y = -vb::RoundEven((100 - rh) / (i < o ? 5.0 : 25.0));
        // The gain or loss is halved where the air is no warmer than the level above it, as in an
        // inversion or an isothermal layer.
        P += a.GridT(i + 1) >= a.GridT(i) ? y / 2 : y;
        // The total restarts from zero after a dry layer, so a deep dry layer aloft leaves no debt
        // for moist levels lower down to pay off.
        if (P < 0) P = 0;
        c100 += rh == 100;
        c99 += rh >= 99;
        c98 += rh >= 98;
        c90 += rh >= 90;
        if (a.GridDD(i) == 0.0f) {
            ++stretch;
        } else if (stretch > 0) {
            thickest = std::max(thickest, stretch);
            stretch = 0;
        }
    }
    PrecipMeasures m;
    m.P = P;
    // The counts are nested: a level at 100 percent is in all three and weighs three times one at
    // 98. Dividing by 10 turns 100-ft levels into thousands of feet, so ten levels at 100 percent
    // give H 3 and S99 1.
    m.H = static_cast<double>(c100 + c99 + c98) / 10;
    m.S99 = static_cast<double>(c99) / 10;
    m.S90 = static_cast<double>(c90) / 10;
    m.T = static_cast<double>(thickest) / 10;
    m.Dp = r.MoistLayerTab.allocated() ? r.MoistLayerTab(0, 0) : 0;
    a.PrecipIntensity = PrecipMark(m);
}

// ---- Type ---------------------------------------------------------------------------------------

double IcePercent(float& T) {
    WHATSUB("IcePercent");
    // Linear from 0 at -4 to 1 at -20, so -12 gives (12 - 4) / 16 = 0.5. Nothing caps it below
    // -20; StartingPhase calls it only from -20 to -4.
    return T > -4 ? 0.0 : (std::abs(static_cast<double>(T)) - 4) / 16;
}

namespace {

// The grid temperature of level i; at the grid's last level, where the grid stopped at the top
// of the data and holds the missing marker, the level below it.
double TempAt(long i) {
    if (i == N() && i > 0 && Analysis.GridT(i) == 9999.0f) return T(i - 1);
    return T(i);
}

// The first level from min(s, 200) down to 10 where precipitation starts; -1 when none.
long TopSearch(long s) {
    // The limits are grid levels of 100 ft, so the search covers 1,000 to 20,000 ft. Levels above
    // the grid's last are skipped before anything is read from them.
    for (long j = std::min(s, 200L); j >= 10; --j) {
        if (j > N()) continue;
        if (RH(j) >= 90 || Cover(j) == 4) return j;
        // A moist broken level counts only if the broken cloud continues down without a gap to an
        // overcast level, or for more than 30 levels (3,000 ft) counting this one.
        if (Cover(j) == 3 && RH(j) > 80) {
            long count = 0, k = j;
            bool ovc = false;
            for (; k >= 10; --k) {
                if (Cover(k) == 4) {
                    ovc = true;
                    break;
                }
                if (Cover(k) != 3) break;
                ++count;
            }
            if (ovc || count > 30) return j;
        }
    }
    return -1;
}

// value runs from 0 (liquid) to -1 (frozen); flag is 1 for a start above freezing and -1
// otherwise.
struct StartPhase {
    double value = 0;
    int flag = -1;
};

// The phase of the precipitation leaving a top at level t, from the mean wet bulb of the
// eleven levels t .. t - 10.
StartPhase StartingPhase(long t) {
    // TopSearch returns no level below 10, so t - 10 never falls below the grid's level 0.
    double sum = 0;
    for (long j = t; j >= t - 10; --j) {
        double tw = GetTEMP(GetPRESS(Snd.ElevM + 0.3048 * 100 * static_cast<double>(j)), quantity::WetBulb, 1);
        // 999.9 marks a wet bulb that could not be looked up; the grid temperature takes its
        // place, so the divisor can stay 11.
        if (static_cast<float>(tw) == 999.9f) tw = TempAt(j);
        sum += tw;
    }
    float M = static_cast<float>(sum / 11);
    StartPhase p;
    // Between -4 and 0 the precipitation starts liquid (value 0) although the flag is already -1:
    // supercooled drops.
    if (M > -4) {
        p.value = 0;
        p.flag = M > 0 ? 1 : -1;
    } else if (M >= -20) {
        p.value = -IcePercent(M);
    } else {
        p.value = -1;
    }
    return p;
}

double Clamp(double v) { return std::clamp(v, -1.0, 0.0); }

// The state carried down the levels. v is the phase, 0 liquid to -1 frozen; warm sums the
// temperatures of the warm levels up to 10; cold sums the refreezing since the last warm level.
// upperV and upperW follow the upper layer's precipitation separately once a lower cloud takes
// over.
struct Descent {
    double v = 0, warm = 0, cold = 0;
    int flag = -1;
    bool warmToCold = false, snow = false, pellet = false, twoLayer = false, noLowerCloud = false;
    double upperV = 0, upperW = 0;
};

// The upper words (the precipitation from an upper layer).
std::string UpperWord(double x, double W, double T0) {
    // Without any warmth on the way down nothing has melted, so it is snow whatever the phase
    // value says.
    if (W == 0) return "SN";
    if (x > -0.4) return x < 0 || T0 <= 0 ? "FZRA" : "RA";
    if (x < -0.6) return "PL";
    // The tests depend on their order: -0.55 reaches this one and gives "PL FZRA", while -0.45
    // falls through to "FZRA PL".
    if (x < -0.5) return "PL FZRA";
    return "FZRA PL";
}

// The sounding has a level warmer than 0 deg C more than 100 mb above its first level.
bool WarmAloft() {
    for (long k = 1; k <= Snd.PresLvl; ++k)
        if (Snd.PRS(1) - Snd.PRS(k) > 100 && Snd.TMP(k) > 0) return true;
    return false;
}

}  // namespace

// Joins mark and type words into the text. It also edits w: the words may become FZDZ or be
// cleared, and twoLayer is dropped when both layers bring the same type, so the caller must copy
// the words back.
std::string PrecipMarkedText(PrecipWords& w, const std::string& I) {
    if (I.empty()) {
        w.lower.clear();
        return "";
    }
    // Very light precipitation reads four dashes before the type; the weather group of the
    // METAR-style line turns it into drizzle or light snow.
    if (I == "--") return "----" + w.lower;
    std::string s = NoBlanks(I);
    if (Begins(w.lower, "PL") && s == "-") s.clear();
    // Snow, pellets and freezing rain are drawn one step lighter; light freezing rain is
    // freezing drizzle.
    if ((w.lower == "FZRA" || Has(w.lower, "PL") || Has(w.lower, "SN")) && !Begins(w.lower, "PL")) {
        // After this step "++" with SN reads "+SN", "+" reads "SN" and moderate reads "-SN"; light
        // snow keeps its "-".
        if (s == "-" && w.lower == "FZRA") {
            s.clear();
            w.lower = "FZDZ";
        } else if (s.empty()) {
            s = "-";
        } else if (s == "++") {
            s = "+";
        } else if (s == "+") {
            s.clear();
        }
    }
    if (s == "++") s = "+";
    const std::string lowerText = s + w.lower;
    std::string upperText;
    if (w.twoLayer) {
        std::string u = NoBlanks(I);
        if (w.upper == "FZRA" && u == "-") {
            u.clear();
            w.upper = "FZDZ";
        } else {
            // The upper layer's sign does not follow the lower one's: moderate gives "-", and
            // every other mark gives none.
            u = u.empty() ? "-" : "";
        }
        upperText = u + w.upper;
        // Both layers bring the same kind, so naming the upper one would only repeat it.
        if ((Has(w.lower, "SN") && Has(w.upper, "SN")) || (Has(w.lower, "RA") && Has(w.upper, "RA")) ||
            (Has(w.lower, "PL") && Has(w.upper, "PL")))
            w.twoLayer = false;
    }
    if (!w.twoLayer || lowerText == upperText) return lowerText;
    // A freezing type goes first, set off by a blank; otherwise the groups are joined directly, as
    // in "RA-SN" for moderate rain under snow.
    if (!Has(lowerText, "FZ") && !Has(upperText, "FZ")) return lowerText + upperText;
    if (Has(lowerText, "FZ")) return lowerText + " " + upperText;
    return upperText + " " + lowerText;
}

// Follows the precipitation from its top to the ground, one grid level at a time, then reads the
// type from the final phase, the warmth met and the surface temperature and wet bulb. On the dial
// RA lies at 90, FZRA at 180, PL at 270 and SN at 0 or 360; -999 means no direction.
void PrecipTypes() {
    WHATSUB("PrecipTypes");
    auto& a = Analysis;
    const auto& grid = CloudRun;
    a.PrecipTypeText.clear();
    a.PrecipTypeLower.clear();
    a.PrecipTypeUpper.clear();
    a.PrecipTypeIdx = -999;
    a.PrecipTypeMix = -999;
    if (a.Ceiling > 18000) return;
    const long n = N();
    long start = n;
    Descent d;
    bool restart = true;
    while (restart) {
        restart = false;
        // Only these two flags survive a restart; the rest of the state belongs to precipitation
        // that has evaporated.
        const bool pellet = d.pellet, noLower = d.noLowerCloud;
        d = Descent{};
        d.pellet = pellet;
        d.noLowerCloud = noLower;
        const long top = TopSearch(start);
        if (top < 0) return;
        const StartPhase s0 = StartingPhase(top);
        d.v = s0.value;
        d.flag = s0.flag;
        for (long i = top; i >= 0; --i) {
            // Dry layer under the precipitation: evaporated, negligible, or separating an upper
            // precipitation from a lower cloud.
            if (grid.GridTw(i) < 0 && RH(i) < 80 && Cover(i) < 3 && i > 10 && !d.noLowerCloud) {
                bool dry = true;
                // Five dry levels in a row are needed. The i > 10 condition above keeps k well
                // inside the grid.
                for (long k = i; k >= i - 4; --k) dry = dry && RH(k) < 80;
                if (dry) {
                    d.twoLayer = false;
                    double S = 0;
                    bool warmMet = false, stopped = false;
                    long ij = i;
                    for (; ij >= 10; --ij) {
                        if (T(ij) > 0) warmMet = true;
                        if (RH(ij) > 80) {
                            stopped = true;
                            break;
                        }
                        S += D(ij);
                    }
                    // A loop that ran out leaves ij at 9, so it is put back to the lowest level
                    // examined.
                    if (!stopped) ij = 10;
                    const double R = S / 600;
                    // The sum over the dry layer decides: 60 levels with D of 10 give R = 1, so
                    // all has evaporated and the search resumes at ij. That lies below i, so every
                    // restart begins lower and the loop ends.
                    if (R > 0.85) {
                        start = ij;
                        restart = true;
                        break;
                    }
                    if (R < 0.2) {
                        // A negligible dry layer is jumped over: the levels between i and ij add
                        // neither melting nor refreezing.
                        i = ij;
                    } else {
                        const long t2 = TopSearch(ij);
                        if (t2 < 0) {
                            // With no further cloud below, the flag keeps the dry-layer test from
                            // repeating, and the same precipitation falls on.
                            d.noLowerCloud = true;
                        } else {
                            const StartPhase s2 = StartingPhase(t2);
                            d.flag = s2.flag;
                            d.upperV = d.v;
                            d.upperW = d.warm;
                            // The lower cloud's own starting phase is taken only if the dry layer
                            // had a level above freezing; otherwise the phase so far carries on.
                            if (warmMet) d.v = s2.value;
                            d.warm = d.cold = 0;
                            i = ij;
                            d.twoLayer = true;
                            d.pellet = d.snow = false;
                        }
                    }
                }
            }
            // The level step: melting at warm levels, refreezing where the air gets colder
            // downward.
            double Tcur = T(i), Tabove = i < n ? T(i + 1) : T(i);
            // The last level may hold the missing marker instead of a temperature, so the level
            // below supplies the current one.
            if (i == n) {
                Tcur = n > 0 ? T(i - 1) : T(i);
                Tabove = T(i);
            }
            double x = 0;
            if (Tcur >= 0) {
                d.cold = 0;
                // Each level melts a tenth of its temperature: five levels at 2 degrees bring v
                // from -1 to 0.
                x = 0.1 * TempAt(i);
                d.warm = std::min(d.warm + TempAt(i), 10.0);
                if (d.flag == -1) d.flag = 1;
                // A warm level melts pellets again, except at the lowest two levels, where too
                // little fall remains and the pellet flag stands.
                if (i > 1) d.pellet = false;
            } else {
                if (Tcur >= Tabove)
                    x = 0;
                else if (Tcur >= -4 && d.warm == 0)
                    x = 0.007 * Tcur * std::abs(Tcur) / 4;
                else
                    x = 0.007 * Tcur;
                // x is zero or negative here, so cold grows. At -10, in air colder than the level
                // above, each level adds 0.07, and seven of them pass the 0.45 that pellets need.
                d.cold -= x;
                if (d.flag == 1) {
                    d.flag = -1;
                    d.warmToCold = true;
                }
            }
            d.v += x;
            if (d.v < -0.8 || Tcur < -15) d.snow = true;
            d.v = Clamp(d.v);
            if (d.cold > 0.45 && d.warm > 1) d.pellet = true;
            if (d.twoLayer) {
                const double tc = T(i), ta = i < n ? T(i + 1) : T(i);
                double ux = 0;
                if (tc < 0) {
                    // The upper precipitation refreezes as above but melts by the wet bulb, so a
                    // level above freezing with a wet bulb below it leaves upperV unchanged.
                    ux = tc >= ta ? 0 : 0.007 * tc;
                } else if (grid.GridTw(i) >= 0) {
                    ux = 0.1 * grid.GridTw(i);
                    d.upperW += grid.GridTw(i);
                }
                d.upperV = Clamp(d.upperV + ux);
            }
        }
    }

    const double T0 = T(0), Tw0 = grid.GridTw(0);
    // The share-drawn mixtures: their angle lies between the two types' directions.
    enum class Share { None, RainPellets, FreezingSnow } share = Share::None;
    // Snow that reaches warm surface air without having refrozen: v alone gives the degree of
    // melting. At -0.6 it reads SNRA at (1 - 0.6) * 90 = 36 degrees.
    if (T0 > 0 && !d.warmToCold && d.snow) {
        const double v = d.v;
        a.PrecipTypeLower = v < -0.7 ? "SN" : v > -0.3 ? "RA" : v < -0.5 ? "SNRA" : "RASN";
        d.twoLayer = false;
        a.PrecipTypeIdx = static_cast<float>((v + 1) * 90);
    } else {
        // Rounding to two decimals first lets the comparisons with -0.4, -0.6 and -1 work on the
        // rounded phase.
        auto formatted = [](double v) { return static_cast<float>(vb::Val(vb::Format(v, "0.00"))); };
        const double x = formatted(d.v);
        const double W = d.warm;
        std::string word;
        double A = -999;
        if (d.pellet) {
            if (T0 > 0) {
                if (Tw0 > 0) {
                    word = "RA", A = 90;
                } else {
                    // The share of pellets grows with the wet bulb's depth below freezing: Tw0 -1
                    // with T0 3 gives 0.25, "RA -PL", and 90 + 180 * 0.25 = 135 degrees. T0 is
                    // above 0 here, so the divisor cannot be zero.
                    const double m = std::abs(Tw0) / (std::abs(Tw0) + T0);
                    a.PrecipTypeMix = static_cast<float>(m);
                    word = m < 0.5 ? "RA -PL" : "PL -RA";
                    share = Share::RainPellets;
                }
            } else if (x > -0.6) {
                // At x -0.3 the angle is 225 and freezing rain still leads; -0.45 gives 247.5 and
                // pellets lead.
                A = 180 + 90 * std::abs(x) / 0.6;
                word = A > 225 ? "PL -FZRA" : "FZRA -PL";
            } else {
                // The floor of -0.9 holds the angle at 337.5 or less, short of pure snow at 360.
                const double g = std::max(x, -0.9);
                A = 270 + 90 * (1 - (g + 1) / 0.4);
                word = A > 315 ? "SNPL" : "PLSN";
            }
        } else if (x >= -0.4) {
            if (Tw0 > 0) {
                word = "RA", A = 90;
            } else if (T0 < 0) {
                word = "FZRA", A = 180;
            } else {
                const double sum = std::abs(Tw0) + T0;
                // Both at exactly 0 would divide by zero; the share is then 0, which gives 90
                // degrees and "RA -FZRA".
                const double r = sum == 0 ? 0 : std::abs(Tw0) / sum;
                A = 90 + 90 * r;
                word = A < 135 ? "RA -FZRA" : "FZRA -RA";
            }
        } else if (W < 9 || x <= -0.6) {
            if (x > -1 || W == 0) {
                if (x <= -1 || (x <= -0.95 && d.snow && W == 0) || !WarmAloft()) {
                    word = "SN", A = 360;
                } else {
                    // The share is that of freezing rain: x -0.45 gives 0.55 and "FZRA -SN".
                    a.PrecipTypeMix = static_cast<float>(x + 1);
                    word = x > -0.5 ? "FZRA -SN" : "SN -FZRA";
                    share = Share::FreezingSnow;
                }
            } else if (W > 5) {
                word = "PL", A = 270;
            } else {
                a.PrecipTypeMix = static_cast<float>(W / 5);
                word = W > 2.5 ? "FZRA -SN" : "SN -FZRA";
                share = Share::FreezingSnow;
            }
        } else {
            // Here x lies between -0.6 and -0.4 after strong warmth (W of 9 or more): -0.45 gives
            // 202.5 and "FZRA -PL", -0.55 gives 247.5 and "PL -FZRA".
            A = 180 + 90 * (std::abs(x) - 0.4) / 0.2;
            word = A > 225 ? "PL -FZRA" : "FZRA -PL";
        }
        a.PrecipTypeIdx = static_cast<float>(A);
        a.PrecipTypeLower = word;
        if (d.twoLayer) a.PrecipTypeUpper = UpperWord(formatted(d.upperV), d.upperW, T0);
    }
    // Limiting the share to 0.2 through 0.8 keeps the angle clear of either pure type; -999 must
    // stay untouched, as it means no mixture. The angles below need the limited share, so this
    // comes first.
    if (a.PrecipTypeMix > -999) a.PrecipTypeMix = std::clamp(a.PrecipTypeMix, 0.2f, 0.8f);
    if (share == Share::RainPellets) a.PrecipTypeIdx = 90 + 180 * a.PrecipTypeMix;
    if (share == Share::FreezingSnow) a.PrecipTypeIdx = 360 - 180 * a.PrecipTypeMix;

    // The intensity mark in front of the type words.
    PrecipWords w{a.PrecipTypeLower, a.PrecipTypeUpper, d.twoLayer};
    // The call may change the words in w, so both are stored back afterwards.
    a.PrecipTypeText = PrecipMarkedText(w, a.PrecipIntensity);
    a.PrecipTypeLower = w.lower;
    a.PrecipTypeUpper = w.upper;
    // Without an intensity nothing falls, so the direction worked out above is withdrawn to match
    // the empty text.
    if (a.PrecipIntensity.empty()) a.PrecipTypeIdx = -999;
}

}  // namespace velt
