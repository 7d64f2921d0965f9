/*
 * Paints the sky of the loaded sounding as discs and then runs the hazard symbols over it.
 * PlotHazards draws a sun when there are no cloud layers, else it passes the layers in index order
 * to DrawCloudLayer. That function turns heights into y, chooses puff size and row count, takes
 * the horizontal plan from LayoutOf and lays the rows from the top down. Grey loads the shared
 * custom colour that Disc then paints with, so it has to run first. One Bulges object serves all
 * layers of a call.
 */
#include "diagram/HazardColumn.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HeightAxes.h"
#include "diagram/LayerBands.h"
#include "diagram/SequencePlot.h"
#include "platform/Colors.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr int kYellow = 14;
constexpr int kSkyColour = 82;   // RGB(100, 160, 255)
constexpr int kPuffColour = 16;  // the custom colour, loaded with each puff's grey

bool On(int16_t flag) { return flag != 0; }

double PlotFloor() { return Layout.DiagTop + Layout.DiagHeight; }

// The diagram y of a cloud height (feet above ground); 0 when the height has no place.
double CloudY(double heightAgl) {
    // Cloud heights are above ground, so on an axis above sea level the station elevation has to
    // be added before the lookup.
    if (Cfg.HeightMode_s == "MSL") heightAgl += Snd.ElevF;
    const HeightPlace p = HeightScaler(heightAgl, "FEET", "");
    return p.y == kNoHeightPlace ? 0 : p.y;
}

bool KnownCloudType(const std::string& type) {
    static const std::array<const char*, 8> kTypes = {"AC", "AS", "CB", "CI", "CU", "NS", "SC", "ST"};
    return std::any_of(kTypes.begin(), kTypes.end(), [&](const char* t) { return type == t; });
}

// The bulge picks of one column: a uniform number in [0, 1) from the layer's generator, and
// the previous picks, which run on from layer to layer.
struct Bulges {
    std::mt19937 gen;
    int q1 = 0, q2 = 0;        // the overcast bulges of the previous row
    int bkn1 = 0, bkn2 = 0;    // the broken bulges of each cluster, last drawn
    // Called once per layer. With PuffSeed set, the picks of a layer no longer depend on the
    // clock, so a drawing can be repeated exactly.
    void Seed(int layer) {
        const uint32_t seed =
            HazardColumn.PuffSeed
                ? HazardColumn.PuffSeed(layer)
                : static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
        gen.seed(seed);
    }
    // The generator yields 0 to 4294967295, so dividing by 2^32 never reaches 1.
    double Rnd() { return static_cast<double>(gen()) / 4294967296.0; }
    // A pick that equals the previous one is drawn once more.
    int Pick(double span, double offset, int& previous) {
        // With span 7 and offset 2 the rounded result lies in 2 to 9. The second draw is taken as
        // it comes, so a repeat is made rarer but not ruled out.
        int v = vb::CInt(span * Rnd() + offset);
        if (v == previous) v = vb::CInt(span * Rnd() + offset);
        previous = v;
        return v;
    }
};

void Disc(double x, double y, float radius) {
    float aspect = 1;
    Circles(x, y, kPuffColour, radius, platform::fillstyle::Solid, aspect);
}

// The grey stays in force for all discs up to the next call, which is how the corner discs, the
// bulges and the second cluster match their puff.
void Grey(double grey) {
    const int g = vb::CInt(grey);
    Draw.CustomRed = Draw.CustomGreen = Draw.CustomBlue = static_cast<int16_t>(g);
}

void DrawSun() {
    const double W = Layout.ToolRight - Layout.ToolLeft;
    const double L = Layout.ToolLeft;
    DrawTarget().SetDrawWidth(2);
    const double cx = L + 0.85 * W, cy = Layout.DiagTop + 300;
    // The ray ends are fixed diagram y values.
    if (!On(Modes.MountainWaveMode)) Lines(cx, cy, L + 0.4 * W, 700, kYellow, 0);
    Lines(cx, cy, L + 0.5 * W, 1100, kYellow, 0);
    Lines(cx, cy, L + 0.65 * W, 1400, kYellow, 0);
    Lines(cx, cy, cx, 1500, kYellow, 0);
    ColorSet(kSkyColour);
    float aspect = 1;
    // Order matters: the sky-coloured disc of radius 250 wipes out the inner ends of the rays, and
    // the yellow one of 150 then leaves a gap of 100 between sun and rays.
    Circles(cx, cy, kSkyColour, 250, platform::fillstyle::Solid, aspect);
    Circles(cx, cy, kYellow, 150, platform::fillstyle::Solid, aspect);
    DrawTarget().SetDrawWidth(Pgm.ThickLines + 1);
}

// The horizontal layout of a cover class.
struct Clusters {
    double first = 0, second = 0;  // x of each cluster's first puff
    bool twoClusters = true;
    int n = 0;                     // puffs in a row of one cluster
    double limit = 0;              // the last puff's right edge at most here
    double e = 1.0;                // factor of the last bottom puff
};

// Neighbouring puffs are 0.65 P apart and so overlap. For classes 1 to 3 the two clusters mirror
// each other about the column's middle: class 1 spans 0.22 to 0.35 of the width and 0.65 to 0.78.
// Class 4 is one cluster from 0.03 to 0.97; with W = 1000 and P = 100 it has floor(950 / 65) = 14
// puffs in a row.
Clusters LayoutOf(int cover, double P) {
    const double W = Layout.ToolRight - Layout.ToolLeft;
    const double L = Layout.ToolLeft, R = Layout.ToolRight;
    const double step = 0.65 * P;
    Clusters c;
    switch (cover) {
        case 1:
            c.first = L + 0.22 * W + P / 2;
            c.second = R - 0.35 * W + P / 2;
            c.n = vb::CInt(((0.26 * W - P / 2) / step) / 2);
            c.limit = L + 0.35 * W;
            break;
        case 2:
            c.first = L + 0.17 * W + P / 2;
            c.second = R - 0.40 * W + P / 2;
            c.n = vb::CInt(std::floor((0.46 * W - P / 2) / step) / 2);
            c.limit = L + 0.40 * W;
            break;
        case 3:
            c.first = L + 0.11 * W + P / 2;
            c.second = R - 0.45 * W + P / 2;
            c.n = vb::CInt(std::floor((0.70 * W - P / 2) / step) / 2);
            c.limit = L + 0.45 * W;
            break;
        default:
            c.first = L + 0.03 * W + P / 2;
            c.twoClusters = false;
            c.n = static_cast<int>(std::floor((W - P / 2) / step));
            c.limit = L + 0.97 * W;
            c.e = 1.75;
            break;
    }
    return c;
}

// One cloud layer. False when its type is none of the eight: the drawing ends there.
bool DrawCloudLayer(int L, Bulges& bulges) {
    const int count = Snd.CloudCount;
    const bool highest = L == count;
    const int cover = CoverClass(Snd.CloudAmount(L));
    double topY = CloudY(Snd.CloudTop(L));
    double baseY = CloudY(Snd.CloudBase(L));
    double P = 200;
    // y grows downward, so base less top is the thickness. Thin layers get smaller puffs: 500
    // units give 150, 150 units give 100.
    if (baseY - topY < 600) P = 150;
    if (baseY - topY < 200) P = 100;
    if (!KnownCloudType(Snd.CloudType(L))) return false;
    // A cover word outside the four, or a base without a place on the diagram, draws nothing.
    if (cover == 0 || baseY == 0) return true;
    const double top = Layout.DiagTop;
    if (topY >= PlotFloor()) return true;

    if (topY < top + 4) topY = top + 4;
    if (baseY > PlotFloor()) baseY = PlotFloor();
    // A layer too thin to see is widened to 10 units: top 100 and base 102 become 95 and 105.
    if (std::abs(baseY - topY) < 5) {
        baseY = topY + 5;
        topY = baseY - 10;
    }
    const double D = baseY - topY;
    int rows;
    // Rows overlap like the puffs in a row: D = 500 with P = 150 gives 500 / 97.5, rounded to 5
    // rows. A layer hardly thicker than one puff gets a single row whose puffs are as high as the
    // layer, so D = 90 gives P = 90.
    if (D > 1.03 * P) {
        rows = vb::CInt(D / (0.65 * P));
    } else {
        P = vb::CInt(D);
        rows = 1;
    }
    bool merging = false;
    double nextTopY = 0;
    if (!highest) {
        // The layer above starts exactly at this top and covers more sky, so one more row is added
        // to close the seam between them.
        if (Snd.CloudTop(L) == Snd.CloudBase(L + 1) && CoverClass(Snd.CloudAmount(L + 1)) > cover) {
            ++rows;
            merging = true;
        }
        nextTopY = CloudY(Snd.CloudTop(L + 1));
    }

    // G is the lightest grey, used at the top. The highest layer gets full white; a lower one gets
    // 195, as if shaded, unless no layer from here up is overcast and the gap is wide. BKN topped
    // at 5000 ft under SCT based at 10000 ft gets 255, under another BKN 195.
    double G = 255;
    if (!highest) {
        G = 195;
        const long gap = static_cast<long>(Snd.CloudBase(L + 1)) - Snd.CloudTop(L);
        bool overcast = false;
        for (int k = L; k <= count; ++k) overcast = overcast || Snd.CloudAmount(k) == "OVC";
        if (!overcast && gap > 4000 && (CoverClass(Snd.CloudAmount(L + 1)) < cover || gap > 6500)) G = 255;
    }
    // B is the grey the base tends to; it is lighter when the layer below covers more sky.
    double B = 100;
    if (L > 1 && count > 1 && CoverClass(Snd.CloudAmount(L - 1)) > cover) B = 140;

    bulges.Seed(L);
    const Clusters c = LayoutOf(cover, P);
    const int n = c.n;
    const double step = 0.65 * P;
    const bool overcastLayer = cover == 4, broken = cover == 3;
    // r counts from the base, so the loop paints the top row first and the darker base row last,
    // over the others. Row 0 has its puffs' lower edges exactly on baseY.
    for (int r = rows - 1; r >= 0; --r) {
        double y = baseY - P / 2 - step * r;
        if (merging) {
            if (y - P / 2 <= nextTopY) y = nextTopY + P / 2;
        } else if (r == rows - 1 && rows > 1 && !highest) {
            if (y - P / 2 < topY) y = topY + P / 2;
        }
        double S;
        if (merging) {
            S = G - ((rows - 1) - r / 2.5) * (G - B) / rows;
        } else {
            // The shade falls evenly from the top row down: 5 rows with G = 255 and B = 100 give
            // 255 at r = 4 and 255 - 4 * 155 / 5 = 131 at r = 0.
            const long product = static_cast<long>(rows - 1 - r) * static_cast<long>(G - B);
            S = rows < 3 ? G : G - static_cast<double>(product) / rows;
        }
        S = std::min(S, G);
        const int q1 = bulges.Pick(n - 5, 2, bulges.q1);
        const int q2 = bulges.Pick(n - 5, 2, bulges.q2);
        // Leaves out the base row and the two top rows, so 5 rows can bulge at r = 1 and r = 2
        // only.
        const bool bulgeRow = r > 0 && r < rows - 2 && rows > 3;

        double H = 255;
        double e = c.e;
        for (int i = 0; i < n; ++i) {
            const double x = c.first + step * i;
            double k = 0;
            bool last = i == n - 1;
            if (overcastLayer && x > Layout.ToolLeft + 0.95 * (Layout.ToolRight - Layout.ToolLeft)) {
                last = true;
                e = 1.0;
            }
            // k pulls the last puff back so that its right edge meets the limit. The second
            // cluster is equally wide and uses the same k.
            if (last && x + P / 2 > c.limit) k = x + P / 2 - c.limit;
            double grey;
            if (i == 0) {
                grey = S;
                H = 255 - (255 - S) / 3;
            } else {
                // The row brightens to the right, from S towards H. With S = 131, H is about
                // 213.7, and puff 1 of 10 gets about 147.5.
                grey = H - (H - S) * (n - 1 - i) / n;
            }
            if (merging) grey = H - (H - S) * (n - 1 - i) / n - 30;
            Grey(grey);
            // Ends just this row; the rows nearer the base are still tried.
            if (y < 1.2 * top || y < top + 40) break;
            Disc(x - k, y, static_cast<float>(P / 2));
            if (r == 0) {
                // Quarter-size discs fill the rounded lower corners and flatten the base: with P =
                // 100 their centre is 25 above the base and their radius 25, so they touch the
                // same line as the big puffs.
                if (i == 0) Disc(x - P / 4 - k, y + P / 4, static_cast<float>(P / 4));
                if (last) Disc(x + e * P / 4 - k, y + P / 4, static_cast<float>(P / 4));
            }
            const bool bulgeHere = bulgeRow && y > top + 200;
            // The pick stands last in the condition, so it is drawn only for puffs that may bulge.
            // It is drawn anew for each of them, so a row can show several bulges or none.
            if (broken && bulgeHere && i > 0 && bulges.Pick(n - 1, 0, bulges.bkn1) == i)
                Disc(x - 80, y, static_cast<float>(0.8 * P));
            if (c.twoClusters) {
                const double x2 = c.second + step * i;
                Disc(x2 - k, y, static_cast<float>(P / 2));
                if (r == 0) {
                    if (i == 0) Disc(x2 - P / 4 - k, y + P / 4, static_cast<float>(P / 4));
                    if (last) Disc(x2 + e * P / 4 - k, y + P / 4, static_cast<float>(P / 4));
                }
            }
            if (overcastLayer && bulgeHere && (i == q1 || i == q2)) {
                // Only the q1 bulge grows to 1.5 P, and only deep in a thick layer: with 8 rows at
                // r = 2 and r = 3.
                double f = (r > rows - 5 || r == 1) ? 1.0 : 1.5;
                if (i != q1) f = 1.0;
                Disc(x - k - 25, y, static_cast<float>(f * P));
            }
            if (broken && bulgeHere && i > 0 && bulges.Pick(n - 1, 0, bulges.bkn2) == i)
                Disc(c.second + step * i - 80, y, static_cast<float>(0.8 * P));
            if (last) break;
        }
    }
    return true;
}

}  // namespace

// The classes rise with the cover, and DrawCloudLayer relies on that when it compares neighbouring
// layers.
int CoverClass(const std::string& amount) {
    if (amount == "FEW") return 1;
    if (amount == "SCT") return 2;
    if (amount == "BKN") return 3;
    if (amount == "OVC") return 4;
    return 0;
}

void PlotHazards(float& waveRight) {
    WHATSUB("PlotHazards");
    if (Snd.PresLvl == 0) return;
    HazardColumn.HazardLegend.clear();
    HazardColumn.LegendRow = 1;
    const bool wave = On(Bands.WaveHazards);
    SequenceLine();
    // The inversions come before the clouds, so puffs cover them where they meet.
    if (wave) PlotInversions(1, waveRight);
    if (Snd.CloudCount == 0) {
        DrawSun();
        return;
    }
    Bulges bulges;
    for (int L = 1; L <= Snd.CloudCount; ++L)
        if (!DrawCloudLayer(L, bulges)) return;

    TransY();
    HazardColumn.MicroburstDrawn = 0;
    const float keptSurface = Layout.SurfaceY;
    if (wave) {
        Layout.SurfaceY = Layout.DiagBottom;
        PlotFogSymbol();
        PlotPrecip();
        PlotHail();
        return;
    }
    // PlotMicroburst has to precede PlotPrecip, which chooses its band by MicroburstDrawn.
    // PlotHazardLegend comes after all the symbols because it shows the words they have appended.
    PlotBolt();
    PlotFogSymbol();
    PlotMicroburst();
    PlotPrecip();
    PlotHail();
    PlotLLWS();
    PlotGust();
    PlotHazardLegend();
    DrawTarget().SetDrawStyle(platform::drawstyle::Solid);
    DrawTarget().SetFillStyle(platform::fillstyle::Solid);
    Layout.SurfaceY = keptSurface;
}

}  // namespace velt
