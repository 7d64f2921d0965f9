// The cloud scheme's rework of the per-level cover after the layer search: the LCL adjustment
// and the top trimming of the first guess (GridCloud), the layer rules that copy it into the
// working profile (GridCover), the cover rework of that profile and the genus of each run.
// A test that would read a level outside the grid counts as not met.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/CloudGrid.h"
#include "analysis/CloudScheme.h"
#include "core/Vb.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using cloudgrid::Cloud;
using cloudgrid::Cover;
using cloudgrid::D;
using cloudgrid::InGrid;
using cloudgrid::Moist;
using cloudgrid::N;
using cloudgrid::SD;
using cloudgrid::SetCloud;
using cloudgrid::SetCover;
using cloudgrid::T;

constexpr long kGenusCapacity = 99;  // as many genera as the layer list has layers

double Td(long i) { return T(i) - D(i); }
// Halves go to the even number: 2.5 gives 2 and 3.5 gives 4. The midpoints worked out below depend
// on this.
long NInt(double x) { return static_cast<long>(vb::RoundEven(x)); }
std::string Word(long lvl, double dd) { return CoverWord(CoverFromDD(static_cast<double>(lvl), dd)); }

// The first level from `from` up to N whose cover satisfies `pred`; -1 when none.
template <class Pred>
long FirstUp(long from, Pred pred) {
    // Cover codes run 0 clear, 1 FEW, 2 SCT, 3 BKN, 4 OVC. The search includes `from` itself, and
    // a negative start is raised to 0.
    for (long k = std::max(from, 0L); k <= N(); ++k)
        if (pred(Cover(k))) return k;
    return -1;
}

}  // namespace

// ---- LCL adjustment and top trimming -----------------------------------------------------------

void LclAdjust() {
    auto& r = CloudRun;
    const long n = N();
    long L = r.LclLvl;
    // A grid this short has no levels to follow, and an LCL above the grid nothing to move.
    if (n < 3 || L > n || L < 0) return;
    if (Analysis.LCLhgt == 0) return;
    if (Analysis.GridT(0) == 9999.0f && L == 0) return;
    // The first guess is left alone when the lowest 200 ft warm by more than 3 deg C, or when the
    // dew point climbs sharply in the first 100 ft.
    if (T(2) - T(0) > 3) return;
    const double a = Td(1) - Td(0);
    const double b = D(0) - D(1);
    if (a > 1.6 || (b > 1 && a > 1)) return;

    // A depression that grows quickly across the LCL, by more than 10 over four levels or 1.8 over
    // two, moves the level down 1000 ft, but not below level 1.
    if (L + 2 <= n && L > 2 && (D(L + 2) - D(L - 2) > 10 || D(L + 1) - D(L - 1) > 1.8)) L = std::max(L - 10, 1L);
    // The two searches run in sequence. From a positive value L drops to the nearest negative one,
    // and from there to the nearest positive one below: with 12 to 10 positive, 9 to 7 negative
    // and 6 positive, L goes 12, 9, 6. A search that finds nothing leaves L in place.
    if (SD(L) > 0) {
        for (long k = L; k >= 1; --k)
            if (SD(k) < 0) {
                L = k;
                break;
            }
    }
    if (SD(L) < 0) {
        for (long k = L; k >= 1; --k)
            if (SD(k) > 0) {
                L = k;
                break;
            }
    }
    r.LclLvl = static_cast<int32_t>(L);
    // The cut is at most 1500 ft up. In air colder than 10 deg C a lower saturated base pulls it
    // halfway down: base 6 and cut 11 give 8.5, rounded to 8. First-guess cloud below the cut is
    // then removed.
    long c = std::min(L, 15L);
    if (r.FirstSatBase > 0 && r.FirstSatBase < c && T(c) < 10) c = NInt((r.FirstSatBase + c) / 2.0);
    SetCloud(1, c - 1, 0);
    // A run starting at the cut level gets one more level on top.
    if (Cloud(c + 2) == 0 && Cloud(c + 1) > 0 && Cloud(c) > 0) SetCloud(c + 2, c + 2, Cloud(c + 1));
    if (r.FirstCloudBase == 0) r.FirstCloudBase = static_cast<int32_t>(c);
}

void CloudTopTrim() {
    if (N() < 3) return;
    long i = N() - 1;
    while (i >= 1) {
        // Looks for a cloud top, a cloudy level with a clear one above. Level 1 is passed over
        // because trimming reads two levels down.
        if (!(Cloud(i + 1) == 0 && Cloud(i) > 0) || i == 1) {
            --i;
            continue;
        }
        const long d = i < 25 ? 1 : 2;
        // A top denser than the cloud one level below (two from 2500 ft up) is cut off, and the
        // level beneath takes the cover of the one under it. Covers 2, 2, 3 at 41 to 43 become 2,
        // 2, 0, and 42 is tested next.
        if (Cloud(i - d) < Cloud(i)) {
            SetCloud(i, i, 0);
            SetCloud(i - 1, i - 1, Cloud(i - 2));
            --i;  // the new top is examined again
            continue;
        }
        long z = 0;
        for (long k = i - 1; k >= 2; --k)
            if (Cloud(k) == 0) {
                z = k;
                break;
            }
        // The top stands, so the scan jumps past this layer to the level under the next clear one,
        // which may be another top.
        i = z > 0 ? z - 1 : i - 1;
    }
}

// ---- Layer rules --------------------------------------------------------------------------------

namespace {

// State of one cloud run while its rules work on it. The rules move c upward, and CloudLayerRules
// resumes from there. F and K are the depth limits, in levels, that OvcRules applies to a FEW foot
// and a BKN foot.
struct RunRules {
    long b = 0;  // base of the run
    long c = 0;  // current level
    long F = 0, K = 0;
};

// FEW-only run based at b with top `top`; returns the level where the scan goes on.
long FewRules(long b, long top) {
    // A FEW layer of one or two levels is dropped outright.
    if (top - b + 1 < 3) {
        SetCover(b, top, 0);
        return top + 1;
    }
    const long A0 = b, A1 = top;
    long j = -1;
    for (long k = b - 1; k >= 0; --k)
        if (Cover(k) > 0) {
            j = k;
            break;
        }
    // Only a FEW level as the nearest cloud below can cause removal of this layer.
    if (j < 0 || Cover(j) != 1) return top + 1;
    for (long jj = j; jj >= 1; --jj) {
        if (Cover(jj) > 1) break;
        // Removes the upper layer when it is drier than the lower one at both top and base and its
        // top is less than 30 levels above the clear level jj. A denser level met on the way down
        // ends the search.
        if (Cover(jj) == 0 && A1 - jj < 30 && D(j) < D(A1) && D(jj - 1) < D(A0)) {
            SetCover(A0, A1, 0);
            break;
        }
    }
    return top + 1;
}

void SctRules(const RunRules& run) {
    const long b = run.b;
    if (Cover(b) != 1) return;
    const long s = FirstUp(b, [](int16_t w) { return w == 2; });
    if (s < 0) return;
    const long z = FirstUp(s, [](int16_t w) { return w == 0; });
    const long t = z < 0 ? N() : z - 1;
    const long f = s - b, p = t - s;
    const double r = 100.0 * static_cast<double>(p) / static_cast<double>(f);
    // Compares the depth above the first SCT level with the FEW foot below it. A foot of 8 and 2
    // levels above give 25 percent, so the SCT becomes FEW. Otherwise a foot of 1 or 2 is raised
    // to SCT, one of 3 or 4 is cleared, and a deeper one stays.
    if (r <= 25)
        SetCover(s, t, 1);
    else if (f <= 2)
        SetCover(b, s, 2);
    else if (f == 3 || f == 4)
        SetCover(b, s - 1, 0);
}

void BknRules(RunRules& run) {
    const auto& r = CloudRun;
    long& c = run.c;
    if (Cover(c) == 1) {
        const long u = FirstUp(c, [](int16_t w) { return w > 1; });
        if (u >= 0) {
            const long f = u - c;
            // Clearing the FEW foot comes first because the SCT rules below read the cover under
            // c: a cleared foot makes them see clear air, a kept one FEW.
            if (f < 3 || (run.b > 200 && f <= 10)) SetCover(c, u - 1, 0);
            c = u;
        }
    }
    if (Cover(c) != 2) return;
    const long v = FirstUp(c, [](int16_t w) { return w == 3; });
    if (v < 0) return;
    const long s = v - c;
    if (s == 1) {
        SetCover(c, c, 3);
    } else if (s == 2) {
        // Two SCT levels take the cover beneath them, so they vanish over clear air and become FEW
        // over FEW.
        SetCover(c, v - 1, Cover(c - 1));
    } else if (Cover(c - 1) == 0 && s < 5 && c > 300) {
        SetCover(c, v - 1, 0);
    } else if (Cover(c - 1) > 0 && s < 30 && c > 100 && v < N()) {
        SetCover(c, v - 1, 1);
    } else if (s < 7 && Cover(c - 1) == 0) {
        // Halves the SCT foot of a layer with clear air below. With c 120 and s 5, h is 122:
        // levels 120 to 124 are cleared, then 122 up to v become BKN if the depression at 122
        // calls for it.
        long h = c + NInt(static_cast<double>(s) / 2);
        if (r.FirstCloudBase != c) SetCover(c, v - 1, 0);
        const std::string word = Word(h, D(h));
        // The word is read at the midpoint before h moves back to c, so the lowest cloud base
        // keeps its height but is still judged by the middle of the foot.
        if (r.FirstCloudBase == c) h = c;
        if ((s < 5 && c < 15) || word == "BKN") SetCover(h, v, 3);
        c = v + 1;
    } else {
        if (s < 4) SetCover(c, v, 3);
        c = v + 1;
    }
}

// The OVC part measured from w up (at most five levels, below N); when a clear level ends it
// after 1 to 4 levels whose mean depression does not give overcast, they become BKN.
void DemoteThinOvc(long w) {
    long n = 0;
    bool clearMet = false;
    for (long l = w; l <= N() - 1; ++l) {
        if (Cover(l) == 0) {
            clearMet = true;
            break;
        }
        // Five levels count as thick enough. Leaving here keeps clearMet false, so the sheet is
        // not demoted; one still unbroken just below N is also left.
        if (++n == 5) break;
    }
    if (!clearMet || n < 1 || n > 4) return;
    double sum = 0;
    for (long l = w; l <= w + n - 1; ++l) sum += D(l);
    if (Word(w, sum / static_cast<double>(n)) != "OVC") SetCover(w, w + n - 1, 3);
}

// Returns false when the run ended early (no surface rule).
bool OvcRules(RunRules& run) {
    const auto& r = CloudRun;
    long& c = run.c;
    if (Cover(c) == 1) {
        const long u = FirstUp(c, [](int16_t w) { return w > 1; });
        if (u >= 0) {
            const long f = u - c;
            // For a base at 60, F is 24: a FEW foot of 23 levels is cleared, while one of 24 stays
            // unless its first level is flagged moist.
            if (run.b > 25 && f < run.F)
                SetCover(c, u - 1, 0);
            else if (f <= 2 || Moist(c))
                SetCover(c, u - 1, 0);
            c = u;
        }
    }
    if (Cover(c) == 2) {
        const long v = FirstUp(c, [](int16_t w) { return w == 3; });
        if (v >= 0) {
            const long s = v - c;
            if (s == 1) {
                // Raising the single level to BKN lets the BKN rules further down treat it as part
                // of their foot, since c has not moved.
                SetCover(c, c, 3);
            } else if (s == 2 || s == 3) {
                // c stays on the changed levels, which are now clear or FEW, so the BKN rules are
                // skipped on this pass.
                SetCover(c, v - 1, Cover(c - 1));
            } else if (Cover(c - 1) == 0 && c > 110 && s < 6) {
                SetCover(c, v, 0);
            } else {
                // d is the distance down to the nearest BKN or OVC. A SCT part under 7 levels deep
                // with such cloud at most 19 levels below v is raised to BKN.
                long d = 0;
                for (long k = v - 1; k >= 1; --k)
                    if (Cover(k) == 3 || Cover(k) == 4) {
                        d = v - k;
                        break;
                    }
                if (s < 7 && d >= 1 && d <= 19) SetCover(c, v - 1, 3);
                c = v;
            }
        }
    }
    if (Cover(c) == 3) {
        const long w = FirstUp(c, [](int16_t x) { return x == 4; });
        if (w >= 0) {
            const long k = w - c;
            // A BKN foot deeper than K is kept as it is, and the surface rule is skipped as well.
            if (k > run.K) {
                c = w + 1;
                return false;
            }
            if (k == 1) {
                SetCover(c, c, 4);
            } else {
                const bool both = InGrid(c - 1) && InGrid(c + 1);
                const double g = both ? D(c - 1) - D(c + 1) : 0;
                // A depression falling by more than 4 across the base marks a sharp cloud edge, so
                // a foot of more than 3 levels is kept.
                if (!(k > 3 && both && g > 4)) {
                    // A nearly saturated overcast base gets the fixed ratio 2.1, which avoids
                    // dividing by almost zero and passes the 1.7 test.
                    const double q = Analysis.GridDD(w) < 0.001f ? 2.1 : D(c) / D(w);
                    if (k < 8 && c > 200 && q > 1.7 && Cover(c - 1) == 0) {
                        // With c 210 and w 215, h is 213: the foot is cleared first, then 213 to
                        // 215 become OVC, leaving 210 to 212 clear. The reverse order would wipe
                        // out the new overcast.
                        const long h = c + 1 + NInt(static_cast<double>(k) / 2);
                        SetCover(c, w - 1, 0);
                        SetCover(h, w, 4);
                    } else if ((c > 10 && k < 3) || Word(c, D(c)) == "OVC") {
                        SetCover(c, w, 4);
                    } else {
                        // The depth at which a foot survives depends on height: 3 levels below
                        // 1200 ft, 9 above 20000 ft and 4 between. The lowest cloud base is
                        // exempt.
                        const long z = c < 12 ? 3 : c > 200 ? 9 : 4;
                        if (r.FirstCloudBase != c && k < z) {
                            SetCover(c, w - 1, Cover(c - 1));
                            // Without its foot the overcast may be only a thin sheet, so it is
                            // checked again.
                            DemoteThinOvc(w);
                        } else if (r.FirstCloudBase != c && w > 50 && k < 7) {
                            SetCover(c, w - 1, Cover(c - 1));
                        }
                    }
                    c = w + 1;
                }
            }
        }
    }
    // Surface rule: overcast from the ground over a station that is not saturated.
    if (Analysis.GridDD(0) > 0.1f && Cover(1) == 4 && Cover(2) == 4 && Cover(3) == 4 && Cover(4) == 4)
        SetCover(1, 1, 0);
    return true;
}

}  // namespace

void CloudLayerRules() {
    auto& a = Analysis;
    const long n = N();
    // The rules edit this copy, so GridCloud keeps the first guess.
    for (long i = 1; i <= n; ++i) a.GridCover(i) = a.GridCloud(i);
    long scan = 1;
    while (true) {
        const long b = FirstUp(std::max(scan, 1L), [](int16_t w) { return w > 0; });
        if (b < 0) return;
        // The densest cover found anywhere in the run decides which rule set handles it.
        int16_t m = Cover(b);
        long top = n;
        for (long k = b + 1; k <= n; ++k) {
            if (Cover(k) == 0) {
                top = k - 1;
                break;
            }
            m = std::max(m, Cover(k));
        }
        if (m == 1) {
            scan = FewRules(b, top);
            continue;
        }
        RunRules run;
        run.b = run.c = b;
        if (b > 150) {
            run.F = 26, run.K = 15;
        } else if (b > 50) {
            run.F = 24, run.K = 10;
        } else if (b > 20) {
            run.F = 22, run.K = 7;
        } else {
            run.F = 20, run.K = 5;
        }
        if (m == 2)
            SctRules(run);
        else if (m == 3)
            BknRules(run);
        else
            OvcRules(run);
        // If the rules cleared run.c itself, this stops there at once and what remains above is
        // handled as a run of its own.
        const long k = FirstUp(run.c, [](int16_t w) { return w == 0; });
        if (k < 0) return;
        scan = k;
    }
}

// ---- Cover rework -------------------------------------------------------------------------------

void CoverTopDemote() {
    long i = N() - 1;
    while (i >= 50) {
        const int16_t c = Cover(i);
        if (c <= 1) {
            --i;
            continue;
        }
        bool done = false;
        for (long j = i; j >= 10 && !done; --j) {
            if (Cover(j) >= c) continue;
            long z = 0;
            for (long k = j; k >= 10; --k)
                if (Cover(k) == 0) {
                    z = k;
                    break;
                }
            if (z == 0) continue;
            // top is the depth of the dense cap and depth that of the whole cloud. With i 120, j
            // 116 and z 100 the cap is 4 of 20 levels, within 25 percent, so it takes the cover
            // below it. A cap directly over clear air is the whole cloud and never qualifies.
            const long depth = i - z, top = i - j;
            const long L = j > 250 ? 33 : 25;
            if (top < 8 && 100 * top <= L * depth) SetCover(j + 1, i, Cover(j));
            i = z - 1;
            done = true;
        }
        if (!done) --i;
    }
}

void ThinLayerDrop() {
    const long n = N();
    long a = 150;
    // If 15000 ft lies inside cloud, the scan starts at the clear level beneath, so that this
    // cloud is seen from its base.
    if (Cover(150) > 0) {
        for (long k = 150; k >= 1; --k)
            if (Cover(k) == 0) {
                a = k;
                break;
            }
    }
    while (true) {
        long i = -1;
        for (long k = a; k <= n; ++k)
            if (Cover(k) == 1 || Cover(k) == 2) {
                i = k;
                break;
            }
        if (i < 0) return;
        long j = -1;
        for (long k = i; k <= n; ++k)
            if (Cover(k) == 0) {
                j = k;
                break;
            }
        if (j < 0) return;
        // FEW at 180 and 181 with 182 clear gives j - i = 2, so 179 to 182 are set clear. The
        // level under i goes too, whatever its cover.
        if (Cover(j - 1) == 1 && j - i <= 2) SetCover(i - 1, j, 0);
        a = j + 1;
    }
}

void FogLevelCheck() {
    auto& a = Analysis;
    for (long i = 1; i <= 2; ++i) {
        if (!InGrid(i)) return;
        // Ground at exact saturation with an unsaturated overcast level just above is treated as
        // shallow fog: that level is cleared, and the next one too if it is drier still.
        if (Cover(i) == 4 && a.GridDD(0) == 0.0f && a.GridDD(i) > 0.0f) {
            SetCover(i, i, 0);
            if (InGrid(i + 1) && a.GridDD(i + 1) > a.GridDD(i)) SetCover(i + 1, i + 1, 0);
            return;
        }
    }
}

void CloudGapBridge() {
    const long n = N();
    long i = 25;
    while (i <= n - 2) {
        if (Cover(i) < 1) {
            ++i;
            continue;
        }
        long j = -1;
        for (long k = i; k <= n - 2; ++k)
            if (Cover(k) == 0) {
                j = k;
                break;
            }
        // Cloud reaches the end of the search range, so there is no gap above to bridge.
        if (j < 0) {
            ++i;
            continue;
        }
        long k = -1;
        for (long l = j; l <= n - 2; ++l)
            if (Cover(l) > 0) {
                k = l;
                break;
            }
        if (k < 0) return;
        const long g = k - j;
        const int16_t b = Cover(j - 1), h = Cover(k);
        if (g <= 40) {
            // t is the depression still accepted as moist in the gap, set by the top of the lower
            // cloud. Later lines override earlier ones: 2.5 gives 4.7 and 3.5 gives 6.1. Values
            // over 6 are then capped near the ground, so 6.1 at level 100 becomes 5.5.
            const double x = D(j - 1);
            double t = x + 1.5;
            if (x > 1) t = 3.1;
            if (x > 2) t = 4.7;
            if (x > 3) t = 6.1;
            if (x > 4) t = 6.3;
            if (x > 5) t = 7;
            if (x > 6) t = 8;
            if (t > 6) {
                if (j < 200) t = 6;
                if (j < 125) t = 5.5;
                if (j < 50) t = 5;
            }
            // Denser cloud above demands a moister gap: 5.5 under BKN becomes 4.4.
            if (h == 4)
                t *= 0.5;
            else if (h == 3)
                t *= 0.8;
            else if (h == 2)
                t *= 0.96;
            if (h == 1 && t < 4.5) t = 4.5;
            // The base of the upper cloud is part of the test below, so t is raised until that
            // level passes.
            if (D(k) > t) t = D(k);
            bool moist = true, notDry = true;
            double m = 0;
            for (long l = j; l <= k; ++l) {
                if (D(l) > t) {
                    moist = false;
                    m = std::max(m, D(l));
                }
                if (D(l) > 4.5) notDry = false;
            }
            bool fill = true;
            if (h < b && moist) {
                long z = 0;
                for (long q = j - 1; q >= 1; --q)
                    if (Cover(q) == 0) {
                        z = q;
                        break;
                    }
                // A lower cloud that is shallow for the gap is not extended up to thinner cloud: j
                // 60, z 55 and g 12 give 3 / 13 = 0.23, under the limit.
                if (static_cast<double>(j - z - 2) / static_cast<double>(g + 1) < 0.25) fill = false;
            }
            if (fill) {
                if (moist) {
                    // The fill starts at the top level of the lower cloud, so that level also
                    // takes the lesser of the two covers.
                    SetCover(j - 1, k - 1, std::min(b, h));
                } else if ((h >= 3 && b >= 3) || g <= 4) {
                    // A drier gap is filled only if it is short or lies between BKN or OVC layers.
                    // The wettest case wins: a largest excess depression m of 2.4 gives SCT, 1.9
                    // gives BKN.
                    int16_t v = 0;
                    if (g <= 4) v = 1;
                    if (m < 3) v = 2;
                    if (m < 2) v = 3;
                    if (v == 0 && notDry) v = 1;
                    if (v > 0) SetCover(j - 1, k - 1, v);
                }
            }
        }
        i = k + 1;
    }
}

// ---- Genus --------------------------------------------------------------------------------------

namespace {

// The genus of the run from level i to level j (its top H = 100 j ft).
std::string Genus(long i, long j) {
    // Lapse in deg C per 1000 ft; a single level counts as 0 and so as "ST". From level 15 at 15
    // deg C to level 110 at -6 it is -2.2, which with a base of 1500 ft and a top of 11000 ft
    // makes "CB".
    const double G = j == i ? 0.0 : 1000.0 * (T(j) - T(i)) / (100.0 * static_cast<double>(j - i));
    const double B = 100.0 * static_cast<double>(i), H = 100.0 * static_cast<double>(j), M = (B + H) / 2;
    std::string g;
    if (G < -1.8) {
        g = "CU";
        if (B < 2000 && H > 10000)
            g = "CB";
        else if (M > 6500)
            g = "AC";
    } else {
        g = "ST";
        if (B < 2000 && H > 4000)
            g = "NS";
        else if (M > 6500)
            g = "AS";
    }
    if (g != "CB" && g != "NS" && M > 23000) g = "CI";
    return g;
}

}  // namespace

void CloudTypes() {
    auto& r = CloudRun;
    const long n = N();
    r.LayerGenus.redim(kGenusCapacity);
    Snd.CloudCount = 0;
    auto record = [](long i, long j) {
        // Further layers are ignored once the array is full, which keeps the index in bounds.
        if (Snd.CloudCount >= kGenusCapacity) return;
        ++Snd.CloudCount;
        r.LayerGenus(Snd.CloudCount) = Genus(i, j);
    };
    long s = 1;
    while (true) {
        long i = -1;
        // Stopping two levels short of the top keeps the read of Cover(j + 1) below inside the
        // grid.
        for (long k = s; k <= n - 2; ++k)
            if (Cover(k) > 0) {
                i = k;
                break;
            }
        if (i < 0) return;
        const int16_t c = Cover(i);
        long j = i;
        while (j < n - 2 && Cover(j) == c) ++j;
        // j is normally the first level past the run, so the genus is judged from its base to the
        // height where the cover changes.
        record(i, j);
        // A run of one level at j, directly above this run and under another category, is a
        // layer of its own in the layer list: it gets its own genus, so the genera stay in step
        // with the layers.
        if (Cover(j) != c && Cover(j) > 0 && Cover(j + 1) != Cover(j)) record(j, j + 1);
        s = j + 1;
    }
}

}  // namespace velt
