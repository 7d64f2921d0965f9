#include "diagram/ProgressText.h"

#include "analysis/SearchProgress.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "platform/Surface.h"

#include <algorithm>
#include <vector>

namespace velt {

namespace {

constexpr double kBoxTop = 2000;
constexpr double kBoxWidth = 3500;
constexpr double kBoxHeight = 300;
constexpr long kOutlineColor = 2;

// The pixels under the progress texts of the running search, kept before the first text is
// drawn: the display keeps its drawing, so the texts stay until something paints over them.
struct CoveredBand {
    platform::Surface* surface = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<long> pixels;
};
std::vector<CoveredBand> covered;

// Keeps the band from (x, y) to the right edge of the surface, `height` units high. The texts
// grow by a dot each step, so the band takes the whole width to the right. x is a layout x,
// which the drawing divides by the wide-screen stretch, so the band does too: a maximised
// window's box starts left of the undivided x.
void KeepUnder(double x, double y, double height) {
    platform::Surface& s = *Draw.DrawSurface;
    // What another surface left (a search that never ended) is no longer ours to put back.
    std::erase_if(covered, [&s](const CoveredBand& b) { return b.surface != &s; });
    const double shown = Screen.ws > 0 ? x / Screen.ws : x;
    const int left = std::max(0, s.ToPixelX(shown) - 2), top = std::max(0, s.ToPixelY(y));
    const int right = s.PixelWidth(), bottom = std::min(s.PixelHeight(), s.ToPixelY(y + height) + 2);
    if (left >= right || top >= bottom) return;
    for (const CoveredBand& b : covered)
        if (b.left == left && b.top == top) return;
    CoveredBand band{&s, left, top, right - left, bottom - top, {}};
    band.pixels.reserve(static_cast<std::size_t>(band.width) * static_cast<std::size_t>(band.height));
    for (int py = top; py < bottom; ++py)
        for (int px = left; px < right; ++px) {
            const long rgb = s.Point(s.FromPixelX(px), s.FromPixelY(py));
            if (rgb < 0) return;  // a surface that cannot be read (a printer) keeps what it printed
            band.pixels.push_back(rgb);
        }
    covered.push_back(std::move(band));
}

}  // namespace

void ClearDiagramProgress() {
    platform::Surface* s = Draw.DrawSurface;
    std::vector<CoveredBand> bands;
    bands.swap(covered);
    if (s == nullptr) return;
    const int mode = s->DrawMode();
    s->SetDrawMode(platform::drawmode::CopyPen);
    // The last band kept first: an earlier one holds what lay under a later one's texts.
    for (auto b = bands.rbegin(); b != bands.rend(); ++b) {
        if (b->surface != s) continue;
        for (int row = 0; row < b->height; ++row) {
            const long* line = b->pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(b->width);
            const double y = s->FromPixelY(b->top + row);
            for (int run = 0; run < b->width;) {
                int end = run;
                while (end + 1 < b->width && line[end + 1] == line[run]) ++end;
                s->Line(s->FromPixelX(b->left + run), y, s->FromPixelX(b->left + end), y, line[run],
                        platform::Shape::FilledBox);
                run = end + 1;
            }
        }
    }
    s->SetDrawMode(mode);
}

bool DiagramProgressShown() { return Draw.DrawSurface != nullptr && Draw.PrintFlag == 0; }

void DrawProgressBox(const std::string& line, const std::string& hint) {
    if (!DiagramProgressShown()) return;
    Draw.DrawSurface->SetFillStyle(platform::fillstyle::Transparent);
    const double x = Layout.DiagLeft + 100, y = kBoxTop;
    // Large texts (a maximised window) reach below the box: the band takes them too.
    platform::Surface& s = *Draw.DrawSurface;
    Fontz(FontDual);
    const double hintBottom = 190 + s.TextHeight("X");
    Fontz(Fonts.FontArial7Bold);
    const double lineBottom = 50 + s.TextHeight("X");
    KeepUnder(x, y, std::max({kBoxHeight, hintBottom, lineBottom}));
    SearchProgress.OnDiagram = true;
    Fontz(Fonts.FontArial7Bold);
    Lines(x, y, x + kBoxWidth, y + kBoxHeight, Draw.BackColorNum, 2);
    Lines(x, y, x + kBoxWidth, y + kBoxHeight, kOutlineColor, 1);
    Prints(x + 100, y + 50, line, Draw.ForeColorNum);
    Fontz(FontDual);
    Prints(x + 120, y + 190, hint, Draw.ShadeColor2);
}

void DrawInflowProgress(const std::string& text, const std::string& line, const std::string& hint) {
    if (!(Modes.CompareMode || Display.MultiLifting)) return DrawProgressBox(line, hint);

    Draw.DrawSurface->SetFillStyle(platform::fillstyle::Transparent);
    const double x = Layout.DiagLeft + 100, y = Layout.DiagBottom + 50, d = 50;
    Fontz(FontArialF);
    KeepUnder(x + 100, y + 100, d + 140 + 2 * Draw.DrawSurface->TextHeight("X"));
    SearchProgress.OnDiagram = true;
    Prints(x + 100, y + 100, text + std::string(kMaxInflowDots, '.'), Draw.BackColorNum);
    Prints(x + 100, y + d + 50, line, Draw.ForeColorNum);
    Fontz(FontDual);
    Prints(x + 120, y + d + 190, hint, Draw.ShadeColor2);
}

}  // namespace velt
