#include "diagram/DrawText.h"

#include <algorithm>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"

namespace velt {

namespace {

// Upright text further down the printed page than this is left out.
constexpr double kPrintTextLimitY = 6000;

// Printed text sits a little left (portrait) or right (landscape) of where the screen puts it.
constexpr double kPortraitTextShift = -10;
constexpr double kLandscapeTextShift = 5;

// Where Prints notes the boxes of the texts it sets on paper; none while nothing notes them.
std::vector<TextBox>* gPrintedTexts = nullptr;

// Turned text, on the printer placed by device pixels, which is where the page margin of a
// wide analyses box shows.
void PrintTurned(double x, double Y, const std::string& text, long Color, int16_t Angle, double Size) {
    Draw.RotFont.Escapement = Angle * 10;
    Draw.RotFont.FaceName = "Arial";
    if (Size > 0) Draw.RotFont.Height = vb::CLng(Printing() ? Size * 5 : Size);
    const double degrees = Draw.RotFont.Escapement / 10.0;
    if (Printing()) {
        platform::Surface& p = DrawTarget();
        const double keepX = p.CurrentX(), keepY = p.CurrentY();
        p.SetCurrentX(p.FromPixelX(vb::CLng(x * Draw.PixPerUnitX + Draw.PageOffsetX)));
        p.SetCurrentY(p.FromPixelY(vb::CLng(Y * Draw.PixPerUnitY + Draw.PageOffsetY)));
        // The printer's text colour stays as it is.
        p.PrintRotated(text, degrees, Draw.RotFont.Height, Draw.RotFont.FaceName);
        p.SetCurrentX(keepX);
        p.SetCurrentY(keepY);
        return;
    }
    platform::Surface& s = ScreenSurface();
    s.SetForeColor(ResolveColor(Color));
    s.SetCurrentX(x);
    s.SetCurrentY(Y);
    s.PrintRotated(text, degrees, Draw.RotFont.Height, Draw.RotFont.FaceName);
}

// Width of a text in the nominal units callers lay out x in, before the wide-screen divide.
// The screen and the page alike measure in their own units, which that divide makes narrower
// than a nominal x (the page is 7000 / ws units across), so both widths are multiplied back:
// a text placed beside another by its width stays clear of it on paper as on the screen, at
// any divide.
double NominalWidth(const std::string& s) {
    return Screen.ws * (Printing() ? DrawTarget() : ScreenSurface()).TextWidth(s);
}

std::vector<std::string> SplitAtBlanks(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        words.emplace_back(text.substr(start, blank == std::string_view::npos ? std::string_view::npos : blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return words;
}

}  // namespace

void Prints(double X, double Y, std::string_view Text, long Color, int16_t Angle, double Size) {
    WHATSUB("Prints");
    const double x = X / Screen.ws;
    const std::string text(Text);
    if (Angle > 0) {
        PrintTurned(x, Y, text, Color, Angle, Size);
        return;
    }
    if (Printing()) {
        if (Y > kPrintTextLimitY) return;
        platform::Surface& p = DrawTarget();
        p.SetForeColor(ResolveColor(Color));
        const bool portrait = Draw.Printer->Orientation() == kPortrait;
        const double shift = portrait ? kPortraitTextShift : kLandscapeTextShift;
        p.SetCurrentX(x + shift);
        p.SetCurrentY(Y);
        p.Print(text);
        if (gPrintedTexts) {
            const double left = X + shift * Screen.ws;
            gPrintedTexts->push_back({left, Y, left + NominalWidth(text), Y + p.TextHeight(text)});
        }
        return;
    }
    platform::Surface& s = ScreenSurface();
    s.SetForeColor(ResolveColor(Color));
    s.SetCurrentX(x);
    s.SetCurrentY(Y);
    s.Print(text);
}

NotePrintedTexts::NotePrintedTexts(std::vector<TextBox>& into) : kept_(gPrintedTexts) { gPrintedTexts = &into; }

NotePrintedTexts::~NotePrintedTexts() { gPrintedTexts = kept_; }

void Fontz(const platform::Font& font) {
    WHATSUB("Fontz");
    platform::Surface& s = ScreenSurface();
    s.SetFont(font);
    if (Printing()) {
        platform::Surface& p = DrawTarget();
        p.SetFontName(s.Font().name);
        p.SetFontSize(s.Font().size - Draw.PrintFontReduce);
        p.SetFontItalic(s.Font().italic);
        p.SetFontBold(s.Font().bold);
    }
}

void TransY() {
    WHATSUB("TransY");
    DrawTarget().SetFontTransparent(true);
}

void TransN() {
    WHATSUB("TransN");
    DrawTarget().SetFontTransparent(false);
}

TextSize PrintSizer(std::string_view Text) {
    WHATSUB("PrintSizer");
    const std::string text(Text);
    platform::Surface& t = DrawTarget();
    return TextSize{NominalWidth(text), t.TextHeight(text)};
}

namespace {
constexpr double kRowFill = 1.15, kSmallestPrintedType = 5;
}

void FitPrintedTypeToRows(double rowStep) {
    if (!Printing()) return;
    platform::Surface& page = DrawTarget();
    while (page.TextHeight("Xg") > kRowFill * rowStep && page.Font().size > kSmallestPrintedType)
        page.SetFontSize(page.Font().size - 0.25);
}

void FitPrintedType(const std::vector<std::pair<std::string, double>>& textsAndRooms, double rowStep) {
    if (!Printing()) return;
    if (rowStep > 0) FitPrintedTypeToRows(rowStep);
    platform::Surface& page = DrawTarget();
    const auto tooWide = [&] {
        for (const auto& [text, room] : textsAndRooms)
            if (NominalWidth(text) > room) return true;
        return false;
    };
    while (tooWide() && page.Font().size > kSmallestPrintedType) page.SetFontSize(page.Font().size - 0.25);
}

void FitPrintedTypeToPage(const std::vector<std::string>& texts, double x) {
    if (!Printing()) return;
    constexpr double kRightMargin = 50;
    const platform::Surface& page = DrawTarget();
    const double room = (page.ScaleLeft() + page.ScaleWidth() - kRightMargin) * Screen.ws - x;
    std::vector<std::pair<std::string, double>> rooms;
    for (const std::string& t : texts) rooms.push_back({t, room});
    FitPrintedType(rooms);
}

double PrintedTextLeftLimit() {
    if (!Printing() || !Draw.Printer) return 0;
    const double shift = Draw.Printer->Orientation() == kPortrait ? kPortraitTextShift : kLandscapeTextShift;
    return std::max(0.0, -shift) * Screen.ws;
}

int16_t CenteredLeft(std::string_view Text, int16_t CenterX) {
    const int16_t left = vb::CInt(CenterX - NominalWidth(vb::Trim(Text)) / 2);
    return left < 0 ? int16_t{1} : left;
}

int16_t CenterText(std::string_view Text, int16_t CenterX, int16_t Y, int32_t Color) {
    WHATSUB("CenterText");
    const int16_t left = CenteredLeft(Text, CenterX);
    Prints(left, Y, vb::Trim(Text), Color, 0);
    return left;
}

void CenterTextWrap(std::string_view Text, int16_t CenterX, int16_t TopY, int16_t MaxWidth, int32_t Color) {
    WHATSUB("CenterTextWrap");
    platform::Surface& t = DrawTarget();
    const std::string text(Text);
    const double h = vb::CInt(t.TextHeight(text));
    // Greedy filling, measured in the target's own units (without the wide-screen factor).
    std::vector<std::string> lines;
    double width = 0;
    for (const std::string& word : SplitAtBlanks(Text)) {
        if (lines.empty()) {
            lines.push_back(word);
            width = t.TextWidth(word);
            continue;
        }
        const double more = t.TextWidth(" " + word);
        if (width + more <= MaxWidth) {
            lines.back() += " " + word;
            width += more;
        } else {
            lines.push_back(word);
            width = t.TextWidth(word);
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto y = vb::CInt(TopY + h * 0.9 * static_cast<double>(i));
        CenterText(lines[i], CenterX, y, Color);
    }
}

void PrintRightShift(int16_t RightX, int16_t Y, std::string_view Text, int32_t Color) {
    WHATSUB("PrintRightShift");
    const std::string s = vb::Trim(Text);
    const int32_t w = vb::CLng(NominalWidth(s));
    Prints(RightX - w, Y, s, Color, 0);
}

void OverlayPrint() {
    WHATSUB("OverlayPrint");
    constexpr int kRowStep = 112;
    const auto rowY = [](int j) { return Layout.DiagTop + 10 + kRowStep * (5 - j); };
    TransN();
    Fontz(FontCourierF);
    // On paper each line ends before the diagram's right edge and before the height scale's
    // headings and labels beside its row, in a smaller type where it must: the printer's type is
    // wider against the drawing than the screen's, and a line's opaque ground would blank the
    // scale's texts it ran over.
    if (Printing()) {
        constexpr double kGap = 30;
        const double start = Layout.DiagLeft + 50;
        const double edge = Layout.DiagLeft + std::min(Layout.DiagWidth, Layout.DiagFrameWidth);
        const double tall = PrintSizer("Xg").Height;
        std::vector<std::pair<std::string, double>> rooms;
        for (int j = 5; j >= Overlays.OverlayFirst; --j) {
            const double end = std::min(edge, PrintedHeightTextsLeft(rowY(j), rowY(j) + tall, edge) - kGap);
            rooms.push_back({"   " + Overlays.OverlayTitles(j), end - start});
        }
        FitPrintedType(rooms);
    }
    for (int j = 5; j >= Overlays.OverlayFirst; --j) {
        const double y = rowY(j);
        Prints(Layout.DiagLeft + 50, y, "   " + Overlays.OverlayTitles(j), OverlayColor(j), 0);
        // The colour key sits over the three leading blanks.
        Lines(Layout.DiagLeft + 75, y + 35, Layout.DiagLeft + 125, y + 75, OverlayColor(j), 2);
    }
}

}  // namespace velt
