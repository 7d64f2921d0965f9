#include "diagram/Frame.h"

#include <algorithm>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "platform/Colors.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr int kPrinterError = 482;
constexpr int kMinimised = 1;

// Every printed page keeps 400 units at the top; the left margin is 400 (portrait) or 500.
constexpr float kPrintTopMargin = 400;
// The smallest type a printed title that is too long for the page is set in.
constexpr double kSmallestTitleType = 5;

void FramePrinter() {
    if (!Draw.Printer) vb::Raise(kPrinterError, "no printer is set");
    platform::Surface& p = Draw.Printer->Page();
    p.ScaleReset();
    const bool portrait = Draw.Printer->Orientation() == kPortrait;
    const float across = (portrait ? 7000.0f : 7500.0f) / Screen.ws;
    const float down = portrait ? 9000.0f : 5500.0f;
    const float margin = portrait ? 400.0f : 500.0f;
    Draw.PixPerUnitX = static_cast<float>(p.ScaleWidth() / p.TwipsPerPixelX() / across);
    Draw.PixPerUnitY = static_cast<float>(p.ScaleHeight() / p.TwipsPerPixelY() / down);
    // The wide analyses box needs the page's left margin for itself.
    const float left = Cfg.AnalysesBoxWide ? 0.0f : -margin;
    p.Scale(left, -kPrintTopMargin, left + across, down - kPrintTopMargin);
    Draw.PageOffsetX = margin * Draw.PixPerUnitX;
    Draw.PageOffsetY = kPrintTopMargin * Draw.PixPerUnitY;
    Draw.PixRatioX = Draw.PixPerUnitX;
    Draw.PixRatioY = Draw.PixPerUnitY;
    p.SetFontTransparent(false);
    p.SetForeColor(0);
    p.SetFillStyle(platform::fillstyle::Transparent);
    p.SetDrawStyle(platform::drawstyle::Solid);
}

void FrameScreen() {
    if (Draw.LastWindowState == kMinimised) return;
    platform::Surface& s = ScreenSurface();
    Draw.PageOffsetX = 0;
    Draw.PageOffsetY = 0;
    if (!Draw.NoClear) s.Cls();
    Words.MSG = "sizing";
    s.ScaleReset();
    Draw.PixPerUnitX = static_cast<float>(s.ScaleWidth() / Screen.TwipsX / platform::kNominalPageWidth);
    Draw.PixPerUnitY = static_cast<float>(s.ScaleHeight() / Screen.TwipsY / platform::kNominalPageHeight);
    Draw.PixRatioX = Draw.PixRatioX0 = Draw.PixPerUnitX;
    Draw.PixRatioY = Draw.PixRatioY0 = Draw.PixPerUnitY;
    Draw.PageWidth = static_cast<float>(platform::kNominalPageWidth);
    Draw.PageHeight = static_cast<float>(platform::kNominalPageHeight);
    s.Scale(0, 0, platform::kNominalPageWidth, platform::kNominalPageHeight);
    s.SetFontTransparent(false);
    s.SetFillStyle(platform::fillstyle::Transparent);
    s.SetDrawStyle(platform::drawstyle::Solid);
    // A new background colour clears the surface: a redraw without clearing keeps its drawing
    // when the colour stays.
    const long back = platform::QBColor(Draw.BackColorNum);
    if (!Draw.NoClear || s.BackColor() != back) s.SetBackColor(back);
}

}  // namespace

void Frame() {
    WHATSUB("Frame");
    if (!Modes.ScrollKey.empty()) return;
    if (!Printing()) {
        FrameScreen();
        return;
    }
    bool failed = false;
    try {
        FramePrinter();
    } catch (...) {
        failed = true;
    }
    // Reported after the handler, so that the printer's own number is the one shown.
    if (failed) {
        Errors(kPrinterError);
        Words.MSG = "error";
    }
}

void PrintTitles() {
    WHATSUB("PrintTitles");
    if (Draw.PrintFlag != -1) return;
    Fontz(FontTitle);
    // The print dialog's " Print a title above the diagram".
    if (Sys.PrintTitle != -1) return;
    Words.MSG = Snd.VELTNAME.empty() ? std::string() : "VELT  -  " + Draw.ScreenTitle_s;
    // Fontz has made sure the printer is there.
    const bool portrait = Draw.Printer->Orientation() == kPortrait;
    int x = portrait ? 1300 + (Modes.SoaringActive ? 400 : 0) : 1550 + (Modes.SoaringActive ? 300 : 0);
    // A long information line takes the room from the left.
    if (vb::Len(Snd.VELTINFO) > 50) x = 1300;
    int above = 150;
    if (Layout.HodoShown) above = Layout.HodoExtraBox == -1 ? 400 : 300;
    if (Layout.HodogramShown) {
        above = 300;
        x += 800;
    }
    // A sounding diagram moved right for the weather panels beside it has its pressure labels
    // where the title would start: the title starts over the diagram, as the screen's does.
    const bool diagramPage = !Layout.HodoShown && !Layout.HodogramShown;
    if (diagramPage) x = std::max(x, static_cast<int>(Layout.DiagLeft));
    // A title longer than the page has room for takes smaller type rather than run off the
    // paper; the next drawing's type is its own again. Over a sounding diagram the room ends
    // at the diagram's right edge, where the height scale's headings and labels begin, and at
    // the diagram's top, under which the overlay legend's first line stands.
    platform::Surface& page = Draw.Printer->Page();
    const platform::Font kept = page.Font();
    double right = page.ScaleLeft() + page.ScaleWidth();
    if (diagramPage) {
        const double edge = Layout.DiagLeft + std::min(Layout.DiagWidth, Layout.DiagFrameWidth);
        right = std::min(right, edge / Screen.ws);
    }
    const auto tooLarge = [&] {
        const TextSize size = PrintSizer(Words.MSG);
        return (x + size.Width) / Screen.ws > right || (diagramPage && size.Height > above);
    };
    while (tooLarge() && page.Font().size > kSmallestTitleType) page.SetFontSize(page.Font().size - 0.5);
    Prints(x, Layout.DiagTop - above, Words.MSG, 0, 0);
    page.SetFont(kept);
}

void MovieText() {
    WHATSUB("MovieText");
    if (Layout.XSectionMode) return;
    if (Sequencer.NumbersBox) Sequencer.NumbersBox();
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    const SequencerBox& b = Sequencer;
    Lines(b.NumBoxLeft, b.NumBoxTop, b.NumBoxRight, b.NumBoxTop + b.NumBoxHeight, Draw.ForeColorNum, 1);
    Fontz(FontArialC);
    Words.MSG = "Image hold time: " + vb::Format(b.MovieTime, "0.0") + " seconds.";
    Prints(b.NumBoxLeft, b.NumBoxTop + 170, Words.MSG, 1, 0);
}

}  // namespace velt
