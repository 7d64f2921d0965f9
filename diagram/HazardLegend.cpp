// The legend of the hazard column, below the diagram's bottom edge: for every word the symbols
// appended, a small sample of the symbol and its name; six entries a row.
#include <algorithm>
#include <string>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HazardColumn.h"
#include "platform/Surface.h"

namespace velt {

namespace {

constexpr int kBrown = 6, kLightCyan = 11, kLightRed = 12, kWhite = 15;
constexpr int kLegendSky = 49;  // RGB(100, 200, 255)

enum class Sample { Streaks, FreezingStreaks, Snow, Pellets, Fog, Hail, Shear, Gust, Burst };

struct Entry {
    const char* word;
    const char* shown;
    double d;  // where the name starts, from the entry's x
    Sample sample;
};

// The first string is the key and must equal the appended word letter for letter; the second is
// what the reader sees, so "ZR" appears as "Frz-Rain", 100 units right of its sample.
constexpr Entry kEntries[] = {
    {"Rain", "Rain", 90, Sample::Streaks},     {"Drizzle", "Drizzle", 90, Sample::Streaks},
    {"ZR", "Frz-Rain", 100, Sample::FreezingStreaks}, {"Snow", "Snow", 70, Sample::Snow},
    {"IP", "IP/Sleet", 70, Sample::Pellets},    {"Fog", "Fog", 90, Sample::Fog},
    {"Hail", "Hail", 80, Sample::Hail},         {"LLWS", "LLWS", 120, Sample::Shear},
    {"Gust", "Gust", 120, Sample::Gust},        {"Burst", "Microburst", 130, Sample::Burst},
};

// Returns null for a word not in the table; both loops of PlotHazardLegend test for that and skip
// the word.
const Entry* Find(const std::string& word) {
    for (const Entry& e : kEntries)
        if (word == e.word) return &e;
    return nullptr;
}

void Style(int style) { DrawTarget().SetDrawStyle(style); }

void Disc(double x, double y, float radius, long colour) {
    float aspect = 1;
    Circles(x, y, colour, radius, platform::fillstyle::Solid, aspect);
}

void Arc(double x, double y, float radius, float aspect, float start, float end, long colour) {
    Circles(x, y, colour, radius, platform::fillstyle::Transparent, aspect, start, end);
}

// Each sample is placed relative to the entry's x and y. Those made of lines or discs set the draw
// style themselves, because the one before may have left it dotted. Some also change the font,
// which the caller therefore sets again before printing the name.
void DrawSample(Sample sample, double x, double y) {
    const long fore = Draw.ForeColorNum;
    switch (sample) {
        case Sample::Streaks:
            Style(platform::drawstyle::Dot);
            // Three dotted streaks 25 units apart, each 80 high, with the lower end 20 further
            // left.
            for (int k = 0; k <= 2; ++k) Lines(x + 20 + 25 * k, y, x + 25 * k, y + 80, fore, 0);
            break;
        case Sample::FreezingStreaks:
            Style(platform::drawstyle::Dot);
            // The step of 2 leaves out the middle streak. The glyph offsets -7 and 43 differ by
            // 50, the same distance as between the two streaks left.
            for (int k = 0; k <= 2; k += 2) {
                Lines(x + 10 + 25 * k, y, x + 2 + 25 * k, y + 60, fore, 0);
                const double o = k == 0 ? -7 : 43;
                Fontz(Fonts.FontArial6);
                Prints(x + o, y + 22, "^", kLightCyan);
                Prints(x + o + 2, y - 17, ".", kLightCyan);
            }
            break;
        case Sample::Snow:
        case Sample::Pellets:
            Style(platform::drawstyle::Solid);
            ColorSet(kLegendSky);
            // The disc has to come first, since the white glyph is printed on top of it and would
            // not show on a white background.
            Disc(x + 18, y + 43, 30, kLegendSky);
            Fontz(Fonts.FontArial8Bold);
            if (sample == Sample::Snow) {
                Prints(x + 1, y, "*", kWhite);
            } else {
                // A full stop sits at the foot of its text line, so the text is raised by 50 to
                // bring the dot onto the disc.
                Prints(x + 7, y - 50, ".", kWhite);
            }
            break;
        case Sample::Fog:
            Fontz(Fonts.FontCourier5);
            Prints(x - 32, y - 25, "~~", kBrown);
            Prints(x - 12, y + 5, "~~", kBrown);
            break;
        case Sample::Hail:
            Style(platform::drawstyle::Solid);
            Disc(x + 18, y + 43, 30, kLightCyan);
            // A smaller disc in the background colour turns the first into a ring. Its centre is
            // about 10 units off and 10 + 18 is below 30, so the ring stays closed, thickest at
            // the lower left.
            Disc(x + 22, y + 34, 18, Draw.BackColorNum);
            break;
        case Sample::Shear:
            Style(platform::drawstyle::Solid);
            // Linex is given one point only and runs on from the end of the line before, so each
            // shaft must be drawn towards its head: the upper one ends at the left, the lower one
            // at the right.
            Lines(x + 90, y + 30, x, y + 30, kLightRed, 0);
            Linex(x + 35, y + 5, kLightRed);
            Lines(x, y + 45, x + 90, y + 45, kLightRed, 0);
            Linex(x + 55, y + 70, kLightRed);
            break;
        case Sample::Gust:
            Style(platform::drawstyle::Solid);
            Lines(x, y + 30, x + 60, y + 30, fore, 0);
            Arc(x + 60, y + 19, 20, 0.5f, 4.6f, 2.0f, fore);
            Lines(x, y + 45, x + 50, y + 45, fore, 0);
            Arc(x + 50, y + 52, 18, 0.5f, 4.6f, 2.0f, fore);
            break;
        case Sample::Burst:
            Style(platform::drawstyle::Solid);
            Lines(x + 20, y + 10, x + 20, y + 55, fore, 0);
            // The outer shafts curl away to the left and right, while the middle one goes straight
            // down and ends in an arrowhead.
            Arc(x, y + 45, 20, 1, 4.2f, 0.1f, fore);
            Lines(x - 10, y + 60, x + 5, y + 55, fore, 0);
            Lines(x - 10, y + 60, x, y + 75, fore, 0);
            Lines(x + 40, y + 10, x + 40, y + 70, fore, 0);
            Lines(x + 40, y + 70, x + 25, y + 55, fore, 0);
            Lines(x + 40, y + 70, x + 55, y + 55, fore, 0);
            Lines(x + 60, y + 10, x + 60, y + 55, fore, 0);
            Arc(x + 80, y + 45, 20, 1, 3.0f, 5.5f, fore);
            Lines(x + 93, y + 60, x + 80, y + 50, fore, 0);
            Lines(x + 93, y + 60, x + 80, y + 75, fore, 0);
            break;
    }
}

}  // namespace

void PlotHazardLegend() {
    WHATSUB("PlotHazardLegend");
    TransY();
    Fontz(Fonts.FontArial3);
    const auto& words = HazardColumn.HazardLegend;
    const int n = static_cast<int>(words.size());
    // Each entry short of six moves the start 170 to the right: six words start at ToolLeft + 50,
    // two at ToolLeft + 730.
    double x = Layout.ToolLeft + 50 + 170.0 * (6 - n);
    // A short legend starts further right, though not so far that its first row runs into the
    // height scale's word that stands on its line right of the column (a narrow column, the wide
    // Analyses Box on a small screen): it then starts where it ends a blank before the word.
    if (Layout.HeightWordRight > 0) {
        // Measures the first row before anything is drawn, with the same advance of width plus 200
        // as the drawing loop; the two must stay alike. The last entry ends with its name, so its
        // 200 is replaced by the name's offset d: "Rain" alone ends at x + 90 plus its width.
        double rowEnd = x;
        for (int i = 1; i <= n && i <= 6; ++i) {
            const Entry* e = Find(words[static_cast<std::size_t>(i - 1)]);
            if (!e) continue;
            rowEnd += PrintSizer(e->shown).Width + 200;
            if (i == std::min(n, 6)) rowEnd += e->d - 200;
        }
        const double limit = Layout.HeightWordLeft - PrintSizer("  ").Width;
        // Moves the row left by its overrun, but not past ToolLeft + 50: from ToolLeft + 730, an
        // overrun of 100 gives 630 and one of 900 gives 50.
        if (rowEnd > limit) x = std::max(std::min<double>(x, Layout.ToolLeft + 50), x - (rowEnd - limit));
    }
    for (int i = 1; i <= n; ++i) {
        // The row changes by position in the word list, so a skipped word still takes up one of
        // the six places. LegendRow must be 1 on entry, as PlotHazards sets it.
        if (i == 7) {
            HazardColumn.LegendRow = 2;
            x = Layout.ToolLeft + 50;
        }
        const double y = Layout.DiagBottom + 50 + (HazardColumn.LegendRow - 1) * 110.0;
        // A word the symbols never append has no sample and no name: it is left out.
        const Entry* e = Find(words[static_cast<std::size_t>(i - 1)]);
        if (!e) continue;
        Fontz(Fonts.FontArial3);
        // Measured while FontArial3 is set, since DrawSample may leave another font behind.
        const double w = PrintSizer(e->shown).Width;
        DrawSample(e->sample, x, y);
        Fontz(Fonts.FontArial3);
        Prints(x + e->d, y, e->shown, Draw.ForeColorNum);
        // The 200 covers the sample and the gap: the largest d is 130, so at least 70 units stay
        // between a name and the next entry's x.
        x += w + 200;
    }
}

}  // namespace velt
