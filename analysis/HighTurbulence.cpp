// The high-level clear-air turbulence above the first tropopause: mixing layers (temperature
// falling with height) set between stable S-layers, rated by the 'S' Layer Advance Turbulence
// factor SLAT, and the report HighTurb.Doc that the toolbar's Hi-CAT button shows.
#include <string>
#include <vector>

#include "analysis/BatteryNeighbours.h"
#include "analysis/Turbulence.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kNoTropopause = 200;  // mb: where the search starts without a tropopause
constexpr long kTolerance = 50;        // ft: one level without cooling is kept below this depth
constexpr long kLeastLayer = 100;      // ft: the least mixing-layer depth rated
constexpr long kLeastSpan = 2500;      // ft: the least depth of the two S-layers together

struct Category {
    double least;
    const char* shortName;
    const char* longName;
};
// Ordered from the highest threshold down, because the lookup takes the first row whose least
// value is reached: 4.3 passes over 6 and 5 and gives SVR.
constexpr Category kCategories[] = {
    {6, "XTR", "EXTREME"}, {5, "S-X", "SVR-XTR"},  {4, "SVR", "SEVERE"}, {3, "M-S", "MOD-SVR"},
    {2, "MOD", "MODERATE"}, {1, "L-M", "LGT-MOD"}, {0, "LGT", "LIGHT"},
};

// deg C per foot from pressure level a up to b; 0 for a layer of no depth.
double Lapse(long a, long b) {
    // Heights are in feet and b is the upper level, so a positive result means warming with height
    // and a mixing layer comes out negative.
    const long dz = Analysis.LvlHgt(b) - Analysis.LvlHgt(a);
    if (dz == 0) return 0;
    return (static_cast<double>(Snd.TMP(b)) - Snd.TMP(a)) / dz;
}

// Pads but never cuts, so a value wider than its column pushes the rest of the row to the right.
std::string Right(const std::string& s, std::size_t w) {
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
}
std::string Left(const std::string& s, std::size_t w) {
    return s.size() >= w ? s : s + std::string(w - s.size(), ' ');
}

// The column titles are spaced by hand to match the field widths in HighTurbLine; change the two
// together.
std::string Header() {
    const std::string nl = "\r\n";
    std::string h;
    h += nl;
    // The system's short date form (month/day/year).
    h += " VELT: High Level Turbulence Derived Data               " + vb::FormatDate(vb::Now(), "m/d/yyyy") + nl;
    h += nl;
    h += " " + Snd.VELTNAME + " / " + Snd.VELTINFO + nl;
    h += nl;
    h += " SLAT = 'S' Layer Advance Turbulence (warning) factor." + nl;
    h += " _____________________________________________________" + nl;
    h += nl + nl;
    h += "                            Mixing-Layer Data  (Units: C & ft,MSL)                   S-Layer Data" + nl;
    h += "                            --------------------------------------    "
         "--------------------------------------------" + nl;
    h += " Layer  SLAT  Category      Top   Bottom     dz     dT   LapseRate         Top   Bottom     dz     dT"
         "    LapseRate" + nl;
    h += " " + std::string(113, '-') + nl;
    return h;
}

}  // namespace

const char* HighTurbCategory(double slat, bool longName) {
    for (const auto& c : kCategories)
        if (slat >= c.least) return longName ? c.longName : c.shortName;
    return longName ? kCategories[6].longName : kCategories[6].shortName;
}

std::string HighTurbLine(long n, double slat, const std::string& category, long top, long bottom, double dT,
                         long sTop, long sBottom, double sdT) {
    std::string s = (n < 10 ? "  " : " ") + vb::Str(static_cast<int>(n)) + " ";
    s += Right(vb::Format(slat, "##0.00"), 7);
    s += Right(category, 10);
    s += Right(vb::CStr(static_cast<int>(top)), 9);
    s += Right(vb::CStr(static_cast<int>(bottom)), 9);
    s += Right(vb::CStr(static_cast<int>(top - bottom)), 8);
    s += Right(vb::Format(dT, "##0.0"), 7);
    s += "  ";
    s += Left(vb::Format(top - bottom == 0 ? 0.0 : dT / (top - bottom), "0.######"), 9);
    s += "   ";
    s += Right(vb::CStr(static_cast<int>(sTop)), 9);
    s += Right(vb::CStr(static_cast<int>(sBottom)), 9);
    s += Right(vb::CStr(static_cast<int>(sTop - sBottom)), 8);
    s += Right(vb::Format(sdT, "##0.0"), 7);
    s += "   ";
    const double sLapse = sTop - sBottom == 0 ? 0.0 : sdT / (sTop - sBottom);
    // The blank stands where a minus sign would, so the digits line up for either sign.
    s += (sLapse >= 0 ? " " : "") + vb::Format(sLapse, "0.######");
    return s;
}

void HiTurb() {
    WHATSUB("HiTurb");
    TraceCall("HiTurb");
    auto& a = Analysis;
    a.HiTurbCat_s.redim(0, 0);
    a.HiTurbTop.redim(0, 0);
    a.HiTurbBot.redim(0, 0);
    a.HiTurbFlag = 0;
    // The request is read from Words.MSG and cleared at the end, so it serves a single run. The
    // report is written only when at least two mixing layers are found.
    const bool print = Words.MSG == "PrintHiTurb";
    const long P = Snd.PresLvl;
    const double ref = a.TropoLvl != 0 ? static_cast<double>(Snd.PRS(a.TropoLvl)) : kNoTropopause;

    // The mixing layers upward from the reference pressure.
    std::vector<long> tops, bottoms;
    long f = 0;
    // Finds the lowest level at or above the reference. The topmost level is left out, as nothing
    // lies over it to scan.
    for (long l = 1; l <= P - 1; ++l)
        if (Snd.PRS(l) <= ref) {
            f = l;
            break;
        }
    if (f != 0 && f + 1 != P) {
        long i = f;
        int marker = 0;
        while (i < P) {
            ++i;
            if (!(Snd.TMP(i) < Snd.TMP(i - 1))) continue;
            const long bottom = i - 1;
            bool open = false;
            for (;;) {
                ++i;
                if (i > P) {
                    open = true;
                    break;
                }
                if (Snd.TMP(i) < Snd.TMP(i - 1)) {
                    marker = 0;
                    continue;
                }
                if (marker == 1) break;
                // A level without cooling ends the layer once it is 50 ft or more above the
                // bottom. With the bottom at 40000 ft, one at 40040 is let through and sets the
                // marker, while one at 40060 ends the layer.
                if (a.LvlHgt(i) - a.LvlHgt(bottom) >= kTolerance) break;
                marker = 1;
            }
            if (open) break;  // a layer still cooling at the top is dropped
            // Steps back to the level below the one that ended the layer, which becomes its top;
            // the outer loop then resumes at the ending level.
            --i;
            tops.push_back(i);
            bottoms.push_back(bottom);
        }
    }

    if (tops.size() >= 2) {
        std::string report = print ? Header() : std::string();
        long n = 0;
        // Runs from the highest layer down, so number 1 in the arrays and the report is the
        // topmost rated layer.
        for (std::size_t t = tops.size(); t-- > 0;) {
            const long ii = tops[t], jj = bottoms[t];
            // A layer is rated only if the step just beneath its bottom warms with height, which
            // gives it a stable layer below.
            if (!(Snd.TMP(jj) - Snd.TMP(jj - 1) > 0) || a.LvlHgt(ii) - a.LvlHgt(jj) < kLeastLayer) continue;
            long nu = 1;
            double r = Lapse(ii, ii + 1);
            for (long j = ii + 1; j <= P - 1; ++j) {
                const double x = Lapse(j, j + 1);
                // The upper S-layer grows while each step's temperature gradient is at least that
                // of the step before: 0.001, 0.002, 0.0015 deg C per foot stops after two steps.
                if (x < r) break;
                ++nu;
                r = x;
            }
            long nd = 1;
            r = Lapse(jj - 1, jj);
            // The same test downward; stopping at j = 2 keeps sBottom at level 1 or higher.
            for (long j = jj - 1; j >= 2; --j) {
                const double x = Lapse(j - 1, j);
                if (x < r) break;
                ++nd;
                r = x;
            }
            const long sTop = ii + nu, sBottom = jj - nd;
            // The span is measured from the foot of the lower S-layer to the head of the upper
            // one, with the mixing layer included.
            if (a.LvlHgt(sTop) - a.LvlHgt(sBottom) < kLeastSpan) continue;
            const double Lu = Lapse(ii, sTop), Lm = Lapse(jj, ii), Ll = Lapse(sBottom, jj);
            const double D = Lm - (Ll + Lu);
            const double E = 20000 - static_cast<double>(a.LvlHgt(ii) - a.LvlHgt(jj));
            const double Q = 10 - (static_cast<double>(Snd.TMP(sTop)) - Snd.TMP(sBottom));
            // A mixing layer of 1000 ft cooling 2 deg C, between S-layers of 1500 ft each warming
            // 1.5, gives D = -0.004, E = 19000 and Q = 9, so SLAT is about 1.27, category L-M. Q
            // shrinks as the net warming across the span nears 10 deg C, which raises SLAT.
            const double slat = Q == 0 ? 0.0 : -0.15 * D * E / Q;
            // With D negative and E positive, a net warming above 10 deg C makes Q and so SLAT
            // negative, and the layer is skipped without using up a number.
            if (slat < 0) continue;
            ++n;
            a.HiTurbFlag = -1;
            a.HiTurbCat_s.redimPreserve(n);
            a.HiTurbTop.redimPreserve(n);
            a.HiTurbBot.redimPreserve(n);
            a.HiTurbCat_s(n) = HighTurbCategory(slat, false);
            // The arrays keep the layer's limits as pressures, whereas the report line gives them
            // as heights in feet.
            a.HiTurbTop(n) = Snd.PRS(ii);
            a.HiTurbBot(n) = Snd.PRS(jj);
            if (print)
                report += HighTurbLine(n, slat, HighTurbCategory(slat, true), a.LvlHgt(ii), a.LvlHgt(jj),
                                       static_cast<double>(Snd.TMP(ii)) - Snd.TMP(jj), a.LvlHgt(sTop),
                                       a.LvlHgt(sBottom),
                                       static_cast<double>(Snd.TMP(sTop)) - Snd.TMP(sBottom)) +
                          "\r\n";
        }
        if (print) vb::WriteFileAtomic(Paths.DriveUser + kHighTurbReport, report);
    }
    if (print) Words.MSG.clear();
}

}  // namespace velt
