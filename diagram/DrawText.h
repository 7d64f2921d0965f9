#pragma once
// Text on the current drawing target (the printer while printing, else DrawSurface): printing
// at a nominal x, centred, wrapped and right-aligned text, measurement, the font and the
// background mode, and the legend of overlaid soundings. Texts are Windows-1252 bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Surface.h"

namespace velt {

// Text with its top-left corner at (X, Y) in the colour code Color. Angle above 0 turns it
// counter-clockwise in Arial, Size (above 0) giving its height, else the height of the last
// turned text. While printing, upright text below y 6000 of the page is left out.
void Prints(double X, double Y, std::string_view Text, long Color, int16_t Angle = 0, double Size = 0);

// The box of a text on paper, in the drawing's units (x before the wide-screen divide, as
// Prints takes it; y down).
struct TextBox {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// While one lives, Prints adds the box of every upright text it sets on paper to `into`: what
// a page draws later can then keep clear of the texts a block printed, whatever their type.
// Nothing is noted on the screen.
class NotePrintedTexts {
public:
    explicit NotePrintedTexts(std::vector<TextBox>& into);
    ~NotePrintedTexts();
    NotePrintedTexts(const NotePrintedTexts&) = delete;
    NotePrintedTexts& operator=(const NotePrintedTexts&) = delete;

private:
    std::vector<TextBox>* kept_;
};

// Makes font the font of DrawSurface and, while printing, of the printer too, less
// PrintFontReduce points.
void Fontz(const platform::Font& font);
// Text from now on leaves (TransY) or hides (TransN) what lies under it.
void TransY();
void TransN();

struct TextSize {
    double Width = 0;   // nominal units, before the wide-screen divide of x, on screen and paper
    double Height = 0;
};
// The size of Text in the target's font.
TextSize PrintSizer(std::string_view Text);

// Prints the trimmed Text centred on CenterX and returns its left edge (1 where it would
// start left of 0).
int16_t CenterText(std::string_view Text, int16_t CenterX, int16_t Y, int32_t Color);
// The left edge CenterText gives Text, without printing it.
int16_t CenteredLeft(std::string_view Text, int16_t CenterX);
// Breaks Text at its blanks into lines no wider than MaxWidth (a longer word stands alone)
// and prints them centred on CenterX from TopY down.
void CenterTextWrap(std::string_view Text, int16_t CenterX, int16_t TopY, int16_t MaxWidth, int32_t Color);
// Prints the trimmed Text so that it ends at RightX.
void PrintRightShift(int16_t RightX, int16_t Y, std::string_view Text, int32_t Color);

// While printing: the printer's current type made smaller, in quarter points down to 5 points,
// until a line of it (its letters with the font's own spacing) is at most 1.15 times rowStep:
// the letters of rows that far apart then stand clear of each other on paper, where type sized
// for the screen's rows made them touch.
void FitPrintedTypeToRows(double rowStep);
// While printing: the printer's current type made smaller in the same way until each text is at
// most its room wide (in the drawing's units) and, with rowStep above 0, its lines fit rows that
// far apart: a block laid out for the screen's type keeps to its place on paper, where the
// printer's larger type would run its columns over the next block.
void FitPrintedType(const std::vector<std::pair<std::string, double>>& textsAndRooms, double rowStep = 0);
// While printing: the type made smaller in the same way until each text, set at the nominal x,
// ends short of the page's right edge.
void FitPrintedTypeToPage(const std::vector<std::string>& texts, double x);
// The least x (in the drawing's units) at which a text printed by Prints starts right of the
// printed diagram's blanked left margin (the page's x 0), after the printer's own shift of
// printed text; 0 on the screen. Captions laid out left of a panel by their widths keep right
// of it on paper, where the printer's type is wider against the drawing than the screen's.
double PrintedTextLeftLimit();

// The legend of the overlaid soundings at the top left of the diagram: each name in its
// overlay colour behind a small box of that colour.
void OverlayPrint();

}  // namespace velt
