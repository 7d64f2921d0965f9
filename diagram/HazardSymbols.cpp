// The hazard symbols of the hazard column: lightning bolts, precipitation, fog, hail,
// microburst, low-level wind shear and gust.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "analysis/ProfileLookups.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HazardSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HazardColumn.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "platform/Colors.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Colours are passed to the drawing calls as numbers like these; DrawBolt turns them into RGB with
// QBColor for its flood fill.
constexpr int kBlack = 0, kBlue = 1, kLightCyan = 11, kYellow = 14, kWhite = 15;
constexpr int kShearRed = 24;  // RGB(220, 0, 0)
constexpr double kFeetToMetres = 0.3048;

bool On(int16_t flag) { return flag != 0; }

// The halving is done in floating point, so a column of odd width keeps its half unit.
double Centre() { return Layout.ToolLeft + (Layout.ToolRight - Layout.ToolLeft) / 2.0; }
double Ground() { return Layout.SurfaceY; }

void Legend(const char* word) { HazardColumn.HazardLegend.emplace_back(word); }

// The pen width stays on the draw target after the symbol is finished, so a routine that calls
// Width must end with DefaultWidth or later symbols inherit its pen.
void Width(int pixels) { DrawTarget().SetDrawWidth(pixels); }
void DefaultWidth() { DrawTarget().SetDrawWidth(Pgm.ThickLines + 1); }

// The y of a cloud base (feet above ground) through the pressure at that height.
double BaseY(double baseFeet) { return Skew(GetPRESS(baseFeet * kFeetToMetres + Snd.ElevM), ""); }

// The first layer of the cover word whose base lies below the height (feet); 0 for none.
int FirstDeck(const char* amount, long below) {
    // Layers count from 1, which leaves 0 free to mean that no layer matched. A base exactly at
    // the limit does not qualify.
    for (int L = 1; L <= Snd.CloudCount; ++L)
        if (Snd.CloudAmount(L) == amount && Snd.CloudBase(L) < below) return L;
    return 0;
}

// The start and end of the arc come before the colour here, while Circles wants them last, after
// the aspect. The fill is transparent so that what lies inside the curve stays visible.
void Arc(double x, double y, float radius, float aspect, float start, float end, long colour) {
    Circles(x, y, colour, radius, platform::fillstyle::Transparent, aspect, start, end);
}

void FilledDisc(double x, double y, float radius, long colour) {
    float aspect = 1;
    Circles(x, y, colour, radius, platform::fillstyle::Solid, aspect);
}

// ---- Lightning ------------------------------------------------------------------------------

// The bolt's outline as offsets from its top-left corner, before scaling: the top edge, then
// round to the tip at the lower left and back.
constexpr std::array<std::pair<double, double>, 12> kBolt = {{{44, 0},
                                                               {70, 0},
                                                               {38, 25},
                                                               {60, 25},
                                                               {25, 50},
                                                               {43, 50},
                                                               {0, 75},
                                                               {18, 55},
                                                               {6, 55},
                                                               {29, 30},
                                                               {16, 30},
                                                               {44, 0}}};

// Converts diagram coordinates to the device pixels that PolyPoints holds. The page offset is
// added before the division by Screen.ws, and only x is divided.
platform::PixelPoint Pixel(double x, double y) {
    return {vb::CLng((x * Draw.PixPerUnitX + Draw.PageOffsetX) / Screen.ws),
            vb::CLng(y * Draw.PixPerUnitY + Draw.PageOffsetY)};
}

// Draws one bolt with its box corner at x0, y0 and every offset of kBolt multiplied by s, so it is
// 70 * s wide and 75 * s high. Paper gets the fill first and the outline over it; the screen gets
// the outline first, because the flood needs a closed border.
void DrawBolt(double x0, double y0, double s) {
    if (Printing()) {
        // The printer has no flood fill: the bolt is a filled polygon.
        Draw.PolyPoints.redim(static_cast<long>(kBolt.size()) - 1);
        // The twelfth point repeats the first, so the eleven corners before it are enough for the
        // polygon. They are stored from index 1, leaving element 0 unused.
        for (std::size_t k = 0; k + 1 < kBolt.size(); ++k)
            Draw.PolyPoints(static_cast<long>(k) + 1) = Pixel(x0 + kBolt[k].first * s, y0 + kBolt[k].second * s);
        // Filling before the outline is drawn keeps the black edge on top of the yellow.
        FillPolygon(static_cast<int16_t>(kBolt.size() - 1), kYellow, DrawTarget());
    }
    // Lines sets both ends of the top edge; each Linex then carries on from the last end, so the
    // points must be taken in table order. The repeated first point closes the shape.
    Lines(x0 + kBolt[0].first * s, y0 + kBolt[0].second * s, x0 + kBolt[1].first * s, y0 + kBolt[1].second * s, kBlack, 0);
    for (std::size_t k = 2; k < kBolt.size(); ++k) Linex(x0 + kBolt[k].first * s, y0 + kBolt[k].second * s, kBlack);
    // The flood starts at offset (44, 10), where the outline spans roughly 35 to 57, so the seed
    // lies inside at any scale. At s = 2.5 it is 110 right of and 25 below the corner. A gap in
    // the black border would let the yellow run out.
    if (!Printing())
        PaintFlood(DrawTarget(), static_cast<float>((x0 + 44 * s) / Screen.ws), static_cast<float>(y0 + 10 * s),
                   static_cast<int32_t>(platform::QBColor(kYellow)), platform::fillstyle::Solid,
                   static_cast<int32_t>(platform::QBColor(kBlack)), 0);
}

// Whether the charge layer (bottom hb, top ht) and the cloud body (base cb, top ct) overlap;
// all feet above ground. Touching at one height is no overlap.
bool Overlaps(double cb, double ct, double hb, double ht) {
    // The four cases are: layer inside the cloud, cloud inside the layer, layer bottom inside the
    // cloud, layer top inside the cloud. With a cloud from 5000 to 10000 and a charge layer from
    // 10000 to 12000 each of them fails, so the two only touch.
    return (cb <= hb && ht <= ct) || (ht >= ct && hb <= cb) || (cb <= hb && hb < ct) || (cb < ht && ht < ct);
}

// ---- Precipitation ----------------------------------------------------------------------------

struct PrecipRun {
    int mode = 1;          // 1 under an overcast deck, 2 under a broken one
    double yB = 0;         // y of the precipitating cloud base
    bool F = false;        // freezing
    bool M = false;        // rain and freezing rain mixed
    // Changes only when M is set; otherwise it stays true and each streak gets its mark.
    bool markOn = true;    // the next freezing mark is drawn
};

// Draws the mark at the foot of one streak, as a caret with a point 30 above it.
void FreezingMark(PrecipRun& run, double x) {
    if (run.markOn) {
        Prints(x - 95, Ground() - 40, "^", kLightCyan);
        Prints(x - 95, Ground() - 70, ".", kLightCyan);
    }
    // In a mix the flag flips on each call, drawn or not, so marks go to the first, third and
    // fifth streak and the others stand for plain rain.
    if (run.M) run.markOn = !run.markOn;
}

// Freezing wins over the kind of rain: with F set, "DZ" also gives "ZR". PlotPrecip clears F
// before its last call to get the plain word.
const char* RainWord(const PrecipRun& run, const std::string& code) {
    if (run.F) return "ZR";
    return code == "DZ" ? "Drizzle" : "Rain";
}

// Draws slanted dotted streaks from the cloud base to the ground. MicroburstDrawn decides their
// place and length, so PlotMicroburst must have run before. The intensity is a reference: a value
// raised here also holds for the caller's next code.
void RainStreaks(PrecipRun& run, const std::string& code, int& intensity) {
    Fontz(Fonts.FontCourier6Bold);
    const bool burst = On(HazardColumn.MicroburstDrawn);
    double gy = Ground();
    if (burst) {
        // Beside a microburst light rain is drawn as moderate, and the streaks end 200 above the
        // ground.
        if (intensity == 1) intensity = 2;
        gy = Ground() - 200;
    }
    DrawTarget().SetDrawStyle(platform::drawstyle::Dot);
    // Spacing is 150, 100 or 50 for intensity 1, 2 or 3. The intensity must stay within that
    // range: at 4 the step would be 0 and the loops below would not end.
    const int sx = 200 - 50 * intensity;
    const double d = burst ? 0 : 75;
    double a = 0, b = 0;
    // Alternates the start of the streaks between the cloud base itself and a point 20 lower and 5
    // further left, so that neighbouring dotted lines do not begin level.
    auto next = [&] {
        const bool first = a == 0;
        a = first ? 20 : 0;
        b = first ? 5 : 0;
    };
    // An overcast deck has streaks over the column's width, or over its middle when a microburst
    // is drawn. The 50 added to the right limit admits a last streak that falls just past it.
    if (run.mode == 1) {
        double xl = Layout.ToolLeft + 125, xr = Layout.ToolRight - 125;
        if (burst) {
            xl = Layout.ToolLeft + 655;
            xr = Layout.ToolRight - 725;
        }
        for (double x = xl; x <= xr + 50; x += sx) {
            Lines(x - b, run.yB + a, x - d, gy, kBlack, 0);
            if (run.F) FreezingMark(run, x);
            next();
        }
    } else {
        // A broken deck has two groups of streaks, the second 920 to the right of the first, with
        // a clear gap between them. At a spacing of 100 each group holds seven, from 270 to 870.
        for (double x = Layout.ToolLeft + 270; x <= Layout.ToolLeft + 870; x += sx) {
            Lines(x - b, run.yB + a, x - d, Ground(), kBlack, 0);
            if (run.F) FreezingMark(run, x);
            Lines(x - b + 920, run.yB + a, x - d + 920, Ground(), kBlack, 0);
            if (run.F) FreezingMark(run, x + 920);
            next();
        }
    }
    // The dotted style belongs to the draw target, so it has to be put back or the symbols drawn
    // next would be dotted too.
    DrawTarget().SetDrawStyle(platform::drawstyle::Solid);
    Legend(RainWord(run, code));
}

// Fills the space between cloud base and ground with rows of symbols, each followed by a second
// row half a step lower and half a step to the right. At intensity 2 the steps are 100 across and
// 200 down.
void SnowRows(const PrecipRun& run, const std::string& code, int intensity) {
    Fontz(Fonts.FontCourier5);
    const bool snow = code == "SN";
    const char* symbol = snow ? "*" : ".";
    const double e = snow ? 0 : 25;
    const double yL = Ground() - (snow ? 40 : 80);
    // Comes to 185 above the ground for both symbols (40 + 145 or 80 + 105). The staggered row
    // lies up to 150 lower than y, at intensity 1, so it still ends above the ground.
    const double stagger = yL - (snow ? 145 : 105);
    const int sx = 200 - 50 * intensity, sy = 400 - 100 * intensity;
    double xl = Layout.ToolLeft + 75, xr = Layout.ToolRight - 125;
    if (run.mode == 2) {
        xl = Layout.ToolLeft + 225;
        xr = Layout.ToolRight - 275;
    }
    for (double y = run.yB; y <= Ground(); y += sy) {
        if (y < yL)
            for (double x = xl; x <= xr + 25; x += sx) Prints(x, y + e, symbol, kWhite);
        if (y < stagger)
            for (double x = xl; x <= xr - 25; x += sx) Prints(x + sx / 2.0, y + sy / 2.0 + e, symbol, kWhite);
    }
    Legend(snow ? "Snow" : "IP");
}

// Takes the code by value because "SZ" is rewritten to share the snow symbols. A code that matches
// neither group, the empty one included, draws nothing and adds no legend word.
void DrawPrecipCode(PrecipRun& run, std::string code, int& intensity) {
    if (code == "SZ") code = "SN";
    if (code == "RA" || code == "DZ") RainStreaks(run, code, intensity);
    if (code == "SN" || code == "PL") SnowRows(run, code, intensity);
}

// The precipitating deck: the first layer of the cover word (below 18,000 ft for "OVC"),
// replaced by the first later one below 18,000 ft that is more than 2,500 ft deep.
int PrecipDeck(const char* amount, bool baseLimit) {
    // Keeps the first candidate while looking for a deeper one further on. With overcast layers
    // from 3000 to 4000 and from 6000 to 10000 the second is returned, being 4000 deep; had it
    // ended at 8000, the first would stand.
    int found = 0;
    for (int L = 1; L <= Snd.CloudCount; ++L) {
        if (Snd.CloudAmount(L) != amount) continue;
        const bool low = Snd.CloudBase(L) < 18000;
        if (found == 0) {
            if (!baseLimit || low) found = L;
        } else if (low && Snd.CloudTop(L) - Snd.CloudBase(L) > 2500) {
            return L;
        }
    }
    return found;
}

// Matches anywhere in the text, so "RA" is also found in "FZRA".
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// ---- Wind shear ------------------------------------------------------------------------------

int LevelStrength(const std::string& category) {
    // The analysis and the setting spell their words differently; both are brought to one scale of
    // 1 to 4 so that PlotLLWS can compare them.
    if (category == "LIGHT") return 1;
    if (category == "MODRT") return 2;
    if (category == "STRNG") return 3;
    if (category == "SEVER") return 4;
    return 0;
}

int SettingStrength(const std::string& setting) {
    if (setting == "Light") return 1;
    if (setting == "Moderate") return 2;
    if (setting == "Strong") return 3;
    if (setting == "Severe") return 4;
    // An unknown setting gives 0, which lets a level of any known category count as shear.
    return 0;
}

// ---- Gust ----------------------------------------------------------------------------------

void GustMark(double r, double y, const std::string& speed) {
    // Three horizontal wind lines, each running into a curl at its right end, with the speed
    // printed beyond them. The lines start at r - 300, so r marks the right side of the symbol,
    // not its middle.
    Arc(r - 170, y - 55, 45, 0.5f, 4.8f, 1.3f, kBlue);
    Lines(r - 300, y - 30, r - 160, y - 30, kBlue, 0);
    Arc(r - 150, y - 57, 60, 0.7f, 4.8f, 0.8f, kBlue);
    Lines(r - 300, y - 11, r - 150, y - 11, kBlue, 0);
    Arc(r - 190, y + 26, 35, 0.5f, 4.8f, 1.9f, kBlue);
    Lines(r - 300, y + 8, r - 200, y + 8, kBlue, 0);
    Prints(r - 110, y - 25, speed, kBlue);
}

}  // namespace

// Draws two bolts when the charge layer in ToolReplay is deep enough and meets a cloud body of
// sufficient cover. Size and height come from the layer's y values, the overlap test from its
// pressures turned into feet.
void PlotBolt() {
    WHATSUB("PlotBolt");
    if (Snd.CloudCount == 0) return;
    double s = 2.5;
    // Run before the checks below, so that whatever it changes in ToolReplay is what they see.
    if (AnalyzeToolbar.cmdBolt) AnalyzeToolbar.cmdBolt();
    const ToolbarReplayState& t = ToolReplay;
    if (t.LtngBaseY == 0) return;
    const double h = t.LtngBaseY - t.LtngTopY;
    if (h < 200) s = 2;
    if (h < 50) s = 1;
    // Centres the bolt on the layer: 40 * s is about half its height of 75 * s. For y values 1000
    // and 900 the depth is 100, s is 2 and y0 is 950 - 80 = 870.
    double y0 = (t.LtngBaseY + t.LtngTopY) / 2 - 40 * s;
    if (y0 < Layout.DiagTop) y0 = Layout.DiagTop;
    // The tallest bolt is 187.5 high, so 300 keeps it clear of the bottom edge.
    if (y0 > Layout.DiagBottom - 300) y0 = Layout.DiagBottom - 300;
    if (t.LtngBasePrs - t.LtngTopPrs < Haz.HazLightningDepth) return;
    const int32_t baseHgt = GetHeight(t.LtngBasePrs), topHgt = GetHeight(t.LtngTopPrs);
    if (baseHgt == kNoHeight || topHgt == kNoHeight) return;
    // GetHeight counts from sea level while the cloud layers count from the ground, hence the
    // elevation is taken off before they are compared.
    const double hb = baseHgt - Snd.ElevF, ht = topHgt - Snd.ElevF;
    const int c = CoverClass(Haz.HazLightningSky_s);

    // The cloud bodies: runs of layers of at least the least cover, each layer's base on the
    // top of the one before. A layer of another cover word counts as cover 0.
    bool pending = false, found = false;
    double cb = 0, ct = 0;
    // Checks the body collected so far and marks it as dealt with. It is called wherever a body
    // ends: at a layer of too little cover, at a gap, and after the last layer.
    auto test = [&] {
        found = Overlaps(cb, ct, hb, ht);
        pending = false;
    };
    for (int L = 1; L <= Snd.CloudCount && !found; ++L) {
        const double base = Snd.CloudBase(L), top = Snd.CloudTop(L);
        if (CoverClass(Snd.CloudAmount(L)) < c) {
            if (pending) test();
            continue;
        }
        // Only an exact match of base and previous top extends the body. Layers 3000 to 5000, 5000
        // to 9000 and 12000 to 14000 make two bodies, 3000 to 9000 and 12000 to 14000.
        if (pending && base == ct) {
            ct = top;
            continue;
        }
        if (pending) test();
        // Leaves before cb and ct are overwritten, since ct of the body that matched is needed
        // below.
        if (found) break;
        pending = true;
        cb = base;
        ct = top;
    }
    // A body that reaches the last layer has not been tested inside the loop.
    if (!found && pending) test();
    if (!found) return;

    // The bolt must not start above the top of the cloud it belongs to.
    const double yc = BaseY(ct);
    if (y0 < yc) y0 = yc;
    const double xm = Centre();
    // Moves smaller bolts to the right to make up for their width: 10 at s = 2.5, 20 at 2 and 40
    // at 1.
    const double shift = 60 - 20 * s;
    DrawBolt(Layout.ToolLeft + (xm - Layout.ToolLeft) / 2.3 + shift, y0, s);
    DrawBolt(Layout.ToolRight - (Layout.ToolRight - xm) / 1.5 + shift, y0, s);
}

// Splits the precipitation text into up to three two-letter codes, finds the cloud base they fall
// from and draws each code. "-RA FZRA" gives intensity 1, first code "RA", third code "RA", and
// the mixed flag.
void PlotPrecip() {
    WHATSUB("PlotPrecip");
    const std::string& word = Analysis.PrecipTypeText;
    if (word.empty()) return;
    int I = 2;
    if (word[0] == '-') I = 1;
    if (word[0] == '+') I = 3;
    const std::string w = I == 2 ? word : word.substr(1);
    if (Has(w, "SZ") || Has(w, "DZ")) I = 1;
    PrecipRun run;
    run.F = Has(word, "FZRA") || Has(word, "FZDZ");
    std::string first = w, second;
    bool hasSecond = false;
    if (const std::size_t blank = w.find(' '); blank != std::string::npos) {
        first = w.substr(0, blank);
        second = w.substr(blank + 1);
        hasSecond = true;
    }
    run.M = (Has(first, "RA") && Has(second, "FZRA")) || (Has(second, "RA") && Has(first, "FZRA"));
    std::string c1, c2;
    if (first.size() == 2) {
        c1 = first;
    } else {
        // A longer first word is read as two codes, its first and last two letters: "RASN" gives
        // "RA" and "SN".
        c1 = first.substr(0, 2);
        c2 = first.size() >= 2 ? first.substr(first.size() - 2) : first;
    }
    // "FZ" is a prefix and not something to draw; run.F already holds it, so the code after it
    // moves up. "FZRA" becomes "RA".
    if (c1 == "FZ") {
        c1 = c2;
        c2.clear();
    }
    std::string c3;
    int I3 = 2;
    if (hasSecond) {
        // The second word has its own intensity, read from a sign anywhere in it and independent
        // of I.
        I3 = Has(second, "+") ? 3 : Has(second, "-") ? 1 : 2;
        c3 = second.size() >= 2 ? second.substr(second.size() - 2) : second;
    }

    run.mode = 1;
    int deck = PrecipDeck("OVC", true);
    if (deck == 0) {
        run.mode = 2;
        deck = PrecipDeck("BKN", false);
    }
    double height = deck == 0 ? 0 : Snd.CloudBase(deck);
    // Cloud bases count from the ground; in the sea-level mode HeightScaler is given the height
    // with the elevation added.
    if (Cfg.HeightMode_s == "MSL") height += Snd.ElevF;
    const HeightPlace place = HeightScaler(height, "FEET", "");
    // A base at or above the top of the diagram has no place, so the precipitation then starts at
    // the top.
    run.yB = place.y == kNoHeightPlace ? Layout.DiagTop : place.y;
    run.yB = std::max(run.yB, static_cast<double>(Layout.DiagTop) + 10);
    // The room left for a microburst exists only in the first mode, so this must follow the choice
    // of deck.
    if (On(HazardColumn.MicroburstDrawn)) run.mode = 1;

    if (c1 == "--") c1.clear();
    if (c2 == "--") c2.clear();
    // With no first code the second takes its place, so it is drawn first.
    if (c1.empty()) std::swap(c1, c2);
    DrawPrecipCode(run, c1, I);
    DrawPrecipCode(run, c2, I);
    if (run.M) {
        // The second word only names the plain rain of the mix: its marks are on the streaks.
        run.F = false;
        Legend(RainWord(run, c3));
        return;
    }
    DrawPrecipCode(run, c3, I3);
}

// Fills the fog layer with staggered rows of "~". Element (0, 0) of the table holds the number of
// layers; an unallocated table counts as none. Reaching either the radiation or the advection
// limit is enough.
void PlotFogSymbol() {
    WHATSUB("PlotFogSymbol");
    const auto& fog = Analysis.FogLayerTable;
    const int n = fog.allocated() ? static_cast<int>(fog(0, 0)) : 0;
    if (n < 1) return;
    if (Analysis.FogRadiat < Haz.HazFogRadiat && Analysis.FogAdvect < Haz.HazFogAdvect) return;
    const double yT = Skew(fog(n, 1), "") - 25;
    const double yF = Skew(fog(1, 4), "");
    const double g = Ground();
    Fontz(Fonts.FontCourier5);
    TransY();
    const double L = Layout.ToolLeft, R = Layout.ToolRight;
    bool printed = false;
    for (double y = yT; y <= yF - 35; y += 60) {
        if (y < g - 49) {
            for (double x = L + 50; x <= R - 75; x += 50) Prints(x, y, "~", kYellow);
            printed = true;
        }
        // The second row sits 30 lower and 25 to the right, and has its own test against the
        // ground because it may no longer fit when the first does.
        if (y + 30 < g - 49) {
            for (double x = L + 75; x <= R - 100; x += 50) Prints(x, y + 30, "~", kYellow);
            printed = true;
        }
    }
    // A layer too shallow or too low for any row still gets one, just above the ground, so the
    // legend word has a symbol to go with it.
    if (!printed)
        for (double x = L + 50; x <= R - 75; x += 50) Prints(x, g - 60, "~", kYellow);
    Legend("Fog");
}

// Draws hail under the first overcast deck below 18,000 ft when size, CAPE and the two further
// limits are met.
void PlotHail() {
    WHATSUB("PlotHail");
    const AnalysisResults& a = Analysis;
    const int deck = FirstDeck("OVC", 18000);
    const double ratio = a.CloudDepthRatio, frzg = a.FrzgPrs;
    if (a.HailVal < Haz.HazHailSize || a.CAPEplus < Haz.HazHailCAPE || deck == 0) return;
    if (ratio < 0.1 || ratio > 0.6 || frzg < 540 || frzg > 700) return;
    // Both sides run from 0 to 1 over the ranges checked above, so this cuts off one side of the
    // diagonal. A ratio of 0.3 gives 0.4 and needs frzg of about 604 or more; a ratio of 0.6 needs
    // 700.
    if ((ratio - 0.1) * 2 > (frzg - 540) / 160) return;
    const double g = Ground();
    const double yH = BaseY(Snd.CloudBase(deck));
    double e = 0;
    // Starting no lower than g - 30 ensures one row even under a very low cloud base.
    for (double y = std::min(yH + 70, g - 30); y <= g - 30; y += 150) {
        for (double x = Layout.ToolLeft + 200; x <= Layout.ToolRight - 200; x += 300) {
            // The smaller white disc goes on second, slightly up and to the right, leaving a cyan
            // rim. In the other order it would be covered.
            FilledDisc(x + e, y, 30, kLightCyan);
            FilledDisc(x + e + 5, y - 5, 20, kWhite);
        }
        // Every second row is shifted by half the spacing of 300.
        e = e == 0 ? 150 : 0;
    }
    Legend("Hail");
}

void PlotMicroburst() {
    WHATSUB("PlotMicroburst");
    // Cleared before any return, so a microburst from an earlier drawing cannot affect the rain
    // streaks.
    HazardColumn.MicroburstDrawn = 0;
    const AnalysisResults& a = Analysis;
    const bool index = a.HeatBurst >= Haz.HazHBI || a.DMPI >= Haz.HazDMPI || a.WMSI >= Haz.HazWMSI ||
                       a.WindEXval >= Haz.HazWindEx;
    if (!index) return;
    // An overcast deck is preferred even when a broken one lies lower.
    int deck = FirstDeck("OVC", 20000);
    if (deck == 0) deck = FirstDeck("BKN", 20000);
    if (deck == 0) return;
    double yB = 50 + BaseY(Snd.CloudBase(deck));
    if (yB < Layout.DiagTop) yB = Layout.DiagTop;
    // The symbol reaches 915 either side of the column's centre; a narrower column (the wide
    // Analyses Box of a small screen) takes it smaller, about the foot of its downdraft, so that
    // the outflow ends inside the column.
    constexpr double kReach = 915, kInside = 40;
    const double room = (Layout.ToolRight - Layout.ToolLeft) / 2.0 - kInside;
    // The symbol has full size from a column width of 1910 up. At a width of 1540 the room is 770
    // - 40 = 730 and k about 0.8. The lower limit keeps k positive in a very narrow column.
    const double k = std::clamp(room / kReach, 0.1, 1.0);
    const double cx = Centre(), g = Ground(), j = g - 550 * k;
    Width(2);
    // Under a low cloud base the shaft starts at j instead, so it is at least 400 * k long.
    Lines(cx, std::min(yB, j), cx, g - 150 * k, kBlue, 0);
    Lines(cx, g - 150 * k, cx + 30 * k, g - 180 * k, kBlue, 0);
    Lines(cx, g - 150 * k, cx - 30 * k, g - 180 * k, kBlue, 0);
    // One branch of the outflow: centre, radius and angles of its arc, the vertical line leading
    // into it, and the tip and two barb ends of its arrow. The arc and the line's lower end are
    // placed from j, the arrow from g.
    struct Curl {
        double arcX, radius, start, end, lineX, lineEnd, tipX, tipY, x1, y1, x2, y2;
    };
    // The outflow: right outer, right inner, left outer, left inner (offsets from cx and g).
    const Curl curls[] = {{655, 500, 3.2, 5.2, 155, 25, 880, -75, 840, -85, 860, -35},
                          {594, 300, 3.2, 5.2, 295, 25, 730, -260, 690, -280, 700, -220},
                          {-665, 500, 4.2, 6.25, -165, 15, -915, -86, -875, -86, -893, -46},
                          {-640, 300, 4.2, 6.25, -340, 15, -790, -270, -750, -280, -770, -230}};
    for (const Curl& c : curls) {
        Arc(cx + k * c.arcX, j, static_cast<float>(k * c.radius), 1, static_cast<float>(c.start),
            static_cast<float>(c.end), kBlue);
        // The line meets the side of its arc: for the first curl 655 - 500 = 155. It is left out
        // when the cloud base is not above j.
        if (yB < j) Lines(cx + k * c.lineX, yB, cx + k * c.lineX, j + k * c.lineEnd, kBlue, 0);
        Lines(cx + k * c.tipX, g + k * c.tipY, cx + k * c.x1, g + k * c.y1, kBlue, 0);
        Lines(cx + k * c.tipX, g + k * c.tipY, cx + k * c.x2, g + k * c.y2, kBlue, 0);
    }
    DefaultWidth();
    // Set only once the symbol is drawn; PlotPrecip and RainStreaks read it to make room.
    HazardColumn.MicroburstDrawn = -1;
    Legend("Burst");
}

// Draws the shear symbol when at least one level reaches the strength chosen in the settings. The
// search stops at the first such level.
void PlotLLWS() {
    WHATSUB("PlotLLWS");
    const int r = SettingStrength(Haz.HazLLWS_s);
    bool shear = false;
    const auto& categories = Analysis.LLWScat_s;
    // A level the wind-shear analysis has not categorised has no category.
    const long last = categories.allocated() ? std::min<long>(Analysis.AllLvl - 1, categories.ubound()) : 0;
    for (long i = 1; i <= last && !shear; ++i) {
        const int s = LevelStrength(categories(i));
        // The test for s > 0 matters when r is 0: without it a level of no known category would
        // count as shear.
        shear = s > 0 && s >= r;
    }
    if (!shear) return;
    const double cx = Centre(), g = Ground();
    Width(3);
    ColorSet(kShearRed);
    // Two opposed arrows with one barb each. Linex continues from the end of the line before it,
    // so the direction of each line decides which end gets the barb: right for the lower arrow,
    // left for the upper.
    Lines(cx - 100, g - 50, cx + 100, g - 50, kShearRed, 0);
    Linex(cx + 70, g - 10, kShearRed);
    Lines(cx + 100, g - 80, cx - 100, g - 80, kShearRed, 0);
    Linex(cx - 70, g - 120, kShearRed);
    DefaultWidth();
    Legend("LLWS");
}

// Draws the same mark twice, each with the transport wind speed as a whole number. It needs more
// than one wind level and a first level that is not calm.
void PlotGust() {
    WHATSUB("PlotGust");
    if (Snd.WindLvl <= 1 || Snd.SPD(1) == 0 || Analysis.TransportSpdM < Haz.HazGust) return;
    const std::string speed = vb::Format(Analysis.TransportSpdM, "0");
    TransY();
    Fontz(Fonts.FontArial3Bold);
    Width(2);
    const double cx = Centre(), y = Ground() - 50;
    GustMark(cx - 270, y, speed);
    GustMark(cx + 650, y, speed);
    DefaultWidth();
    Legend("Gust");
}

}  // namespace velt
