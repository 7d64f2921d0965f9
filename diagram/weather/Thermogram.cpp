#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/weather/WeatherPanels.h"
#include "diagram/weather/PanelDrawing.h"
#include "diagram/weather/WinterPanels.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

using namespace weather;
void Pen(int width) { PrinterPenOne(width); }

constexpr double kKmPerFoot = 0.0003048;
constexpr const char* kDegree = "\xB0";  // the degree sign of the program's text encoding
constexpr const char* kRhProblem = "Thermogram RH problem.";
constexpr const char* kRhProblemTitle = "VELT error";


// One boundary of the band list: its height above ground (km) and whether the band that ends
// there is at or above 0 deg C.
struct Boundary {
    double km;
    bool warm;
};

struct Bands {
    std::vector<Boundary> list;
    long lastLevel = 0;  // the highest level the humidity curve may use
};

double LevelKm(long i) { return (Analysis.LvlHgt(i) - Snd.ElevF) * kKmPerFoot; }
bool Warm(long i) { return Snd.TMP(i) >= 0; }

// Walks the levels up to H km, adding a boundary at every 0 deg C crossing.
Bands BandWalk(int H) {
    Bands b;
    const long n = Snd.PresLvl;
    b.lastLevel = n;
    if (n < 1) return b;
    bool c = Warm(1);
    b.list.push_back({0, c});
    for (long i = 2; i <= n; ++i) {
        if (Warm(i) == Warm(i - 1)) {
            if (LevelKm(i) > H || i == n) {
                b.list.push_back({static_cast<double>(H), c});
                b.lastLevel = i - 1;
                return b;
            }
            continue;
        }
        const double z0 = Analysis.LvlHgt(i - 1), z1 = Analysis.LvlHgt(i);
        const double t0 = Snd.TMP(i - 1), t1 = Snd.TMP(i);
        const double h0 = z0 + (0 - t0) * (z1 - z0) / (t1 - t0);
        const double zc = (h0 - Snd.ElevF) * kKmPerFoot;
        b.list.push_back({zc, c});
        if (zc > H) {
            b.list.back().km = H;
            b.lastLevel = i - 1;
            return b;
        }
        c = Warm(i);
    }
    return b;
}

// A height that cannot be found: the box where someone watches, the kept text in unattended
// runs. The display and the program go on.
void ReportRhProblem() {
    if (Modes.unattended()) {
        Words.StoredError = kRhProblem;
        Words.ErrorFlag = -1;
        return;
    }
    platform::CurrentPrompts().MsgBox(kRhProblem, platform::style::Exclamation, kRhProblemTitle);
}

}  // namespace

void Thermogram(int top) {
    const bool fusion = WeatherPanels.FusionMode != 0;
    ThermoRect& box = WinterPanels.ThermoBox;
    box = {static_cast<int16_t>(top), static_cast<int16_t>(top + 1000), 300, 900};
    const double T = box.top, B = box.bottom, L = box.left, R = box.right;
    const double xc = L + (R - L) / 2;
    // The panel divides by the height; one outside the prompt's range is drawn as its nearest end.
    const int H = std::clamp<int>(DisplayOpts.ThermogramKm, 1, 9);
    auto yOf = [&](double km) { return B - km / H * (B - T); };

    // Frame, titles and scales.
    Pen(2);
    Lines(L, T, R, B, Draw.BackColorNum, 2);
    if (!fusion) {
        Fontz(Fonts.FontArial6);
        Prints(L + 60, T - 210, "Thermogram", Fore());
    }
    Fontz(fusion ? Fonts.FontArial4Bold : Fonts.FontArial5Bold);
    Prints(L + 40, T - 100, std::string("< 0 ") + kDegree + "C", 9);
    Prints(xc + 60, T - 100, std::string("> 0 ") + kDegree + "C", 12);
    Prints(L + 210, B + 20, "RH%", 2);
    Fontz(Fonts.FontArial2Bold);
    Prints(L, B + 20, "0", 2);
    Prints(R - 80, B + 20, "100", 2);
    Pen(ContentPen());
    Lines(xc, T, xc, B, Fore(), 0);
    double h1 = 18, h2 = 13, k = 0;
    if (fusion) {
        k = 60;
        h1 = vb::CInt(h1 * 0.75 * Screen.FontRatio);
        h2 = vb::CInt(h2 * 0.75 * Screen.FontRatio);
    }
    Prints(L - 250 - k, T + 650, "KM, AGL", Fore(), 90, h1);
    Prints(R + 230, T + 525, "(x1000)", Fore(), 90, h2);
    Prints(R + 200, T + 650, "FT", Fore(), 90, h1);
    Fontz(Fonts.FontArial4);
    const double w = PrintSizer("XXX").Width;
    const double km = (B - T) / (4.0 * H);
    for (int n = 0; n <= 4 * H; ++n) {
        const double y = B - km * n;
        if (n % 4 == 0) {
            Lines(L - 5, y, L - 55, y, Fore(), 0);
            Prints(L - 5 - w, y - 40, vb::Str(n / 4), Fore());
        } else {
            Lines(L - 5, y, L - 35, y, Fore(), 0);
        }
    }
    const double f = H / 0.3048;
    const int N = static_cast<int>(std::floor(f));
    const double ft = (B - T) / f;
    for (int i = 0; i <= N; ++i) {
        if (H > 3 && i % 2 != 0) continue;
        const double y = B - ft * i;
        Lines(R, y, R + 50, y, Fore(), 0);
        Prints(R + 60, y - 40, vb::Str(i), Fore());
    }
    Fontz(Fonts.FontArial6);

    // The bands: warm ones on the right half, cold ones on the left, over the centre line.
    const Bands bands = BandWalk(H);
    for (std::size_t m = 1; m < bands.list.size(); ++m) {
        const double ya = yOf(bands.list[m - 1].km), yb = yOf(bands.list[m].km);
        if (bands.list[m].warm) {
            ColorSet(63);
            Lines(xc, yb, R, ya, 63, 2);
        } else {
            ColorSet(64);
            Lines(L, yb, xc, ya, 64, 2);
        }
    }

    // The humidity curve, 0 % at the left edge to 100 % at the right; its last point is taken
    // at the panel's top height.
    const long K = bands.lastLevel;
    bool started = false;
    double px = 0, py = 0;
    auto yOfFeet = [&](double h) { return B - (B - T) * ((h - Snd.ElevF) * kKmPerFoot / H); };
    for (long i = 1; i <= K; ++i) {
        if (Snd.DPT(i) >= 999.9f) continue;
        double x = L + Analysis.RHpct(i) * (R - L);
        if (!started) {
            px = x;
            py = yOfFeet(GetHeight(Snd.PRS(i)));
            started = true;
            continue;
        }
        double p = Snd.PRS(i);
        if (i == K) {
            p = GetPRESS(H * 1000.0 + Snd.ElevM);
            const double rh = GetTEMP(p, quantity::RelHumidity, 0);
            if (std::fabs(rh - 999.9) < 0.01) continue;
            x = L + rh * (R - L);
        }
        const int32_t h = GetHeight(p);
        if (h == kNoHeight) {
            ReportRhProblem();
            break;
        }
        const double y = yOfFeet(h);
        Pen(3);
        Lines(px, py, x, y, 10, 0);
        Pen(ContentPen());
        Lines(px, py, x, y, 2, 0);
        px = x;
        py = y;
    }

    // Closing.
    if (fusion) {
        Fontz(Fonts.FontArial3);
        CenterText("Thermogram", static_cast<int16_t>(R - L), static_cast<int16_t>(T + 10), Fore());
    }
    Pen(2);
    Lines(L - 5, T - 5, R + 5, T - 5, Fore(), 1);
    Linex(R + 5, B + 5, Fore());
    Linex(L - 5, B + 5, Fore());
    Linex(L - 5, T - 5, Fore());
    Pen(ContentPen());
}

}  // namespace velt
