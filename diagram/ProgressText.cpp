#include "diagram/ProgressText.h"

#include "analysis/SearchProgress.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "platform/Surface.h"

namespace velt {

namespace {

constexpr double kBoxTop = 2000;
constexpr double kBoxWidth = 3500;
constexpr double kBoxHeight = 300;
constexpr long kOutlineColor = 2;

}  // namespace

bool DiagramProgressShown() { return Draw.DrawSurface != nullptr && Draw.PrintFlag == 0; }

void DrawProgressBox(const std::string& line, const std::string& hint) {
    if (!DiagramProgressShown()) return;
    Draw.DrawSurface->SetFillStyle(platform::fillstyle::Transparent);
    const double x = Layout.DiagLeft + 100, y = kBoxTop;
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
    Prints(x + 100, y + 100, text + std::string(kMaxInflowDots, '.'), Draw.BackColorNum);
    Prints(x + 100, y + d + 50, line, Draw.ForeColorNum);
    Fontz(FontDual);
    Prints(x + 120, y + d + 190, hint, Draw.ShadeColor2);
}

}  // namespace velt
