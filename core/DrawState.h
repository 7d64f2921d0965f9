#pragma once
// The drawing state every display shares: which surface the primitives draw on (the window
// or picture area the display set, or the printer while PrintFlag is on), the colours of the
// diagram, the pixel ratios of the page, the custom colour and the polygon of FillPolygon.
// A display sets what it needs immediately before the primitive that uses it; tests reset
// the whole group with `Draw = {}`. Display state: it lives in core/ because the analysis reads
// it too (a comparison drawn on the printer prepares its sounding differently).

#include <cstdint>
#include <functional>
#include <string>

#include "core/VbArray.h"
#include "platform/Surface.h"

namespace velt {

// The printer as the drawing code sees it: the page it draws on and its orientation. The
// print commands wrap their printer surface in one (SurfacePrinter below).
class PrinterTarget {
public:
    virtual ~PrinterTarget() = default;
    virtual platform::Surface& Page() = 0;
    virtual int Orientation() const = 0;  // 1 portrait, 2 landscape
};

// Any surface with an Orientation() (the Qt printer surface, a test surface) as a printer.
template <class PageSurface>
class SurfacePrinter : public PrinterTarget {
public:
    explicit SurfacePrinter(PageSurface& page) : page_(page) {}
    platform::Surface& Page() override { return page_; }
    int Orientation() const override { return page_.Orientation(); }

private:
    PageSurface& page_;
};

inline constexpr int kPortrait = 1;
inline constexpr int kLandscape = 2;

// The part of the Windows font record that rotated text fills: the height survives from one
// rotated text to the next (0, the font's own height, before the first); the face is Arial.
struct RotatedFont {
    int32_t Height = 0;      // logical units of the target
    int32_t Escapement = 0;  // tenths of a degree, counter-clockwise
    std::string FaceName = "Arial";
};

struct DrawState {
    platform::Surface* DrawSurface = nullptr;  // the current screen surface (not owned)
    // The main sounding window's picture: a build for the main window draws there. Nothing
    // set: the build keeps the DrawSurface its caller chose.
    platform::Surface* MainWindowSurface = nullptr;
    int16_t PrintFlag = 0;                     // -1 while a display is drawn on the printer
    // The scale factor of the drawing primitives: 1 for the full diagram and while a window
    // small or modal draws over it (the sounding choice keeps and restores it).
    float DrawScale = 1;
    PrinterTarget* Printer = nullptr;          // the printer of the print command (not owned)

    // Colour numbers of the 16-colour palette, chosen by ReverseColors from ScreenColor.
    int16_t ForeColorNum = 0;   // lines and text
    int16_t BackColorNum = 15;  // background
    int16_t ShadeColor = 7;     // two greys
    int16_t ShadeColor2 = 8;
    // Colour code of the drawing now in progress, handed from one layer to the next (the
    // height grid and scale, the tephigram isobars).
    int32_t ColorNumber = 0;

    // The custom colour of every colour code 16 and above, set by ColorSet or LongColorToRGB.
    int16_t CustomRed = 0;
    int16_t CustomGreen = 0;
    int16_t CustomBlue = 0;
    // Shared scratch text; "Darker" makes ColorSet pick the darker variants (printing with
    // the darker-print option).
    std::string Shade_s;

    // The logical page and its pixel ratios, set by Frame.
    float PageWidth = 6440;
    float PageHeight = 4800;
    float PixPerUnitX = 0;  // device pixels per page unit
    float PixPerUnitY = 0;
    float PixRatioX = 0;    // copies read by the windows' resize, print and hodograph code
    float PixRatioY = 0;
    float PixRatioX0 = 0;   // the ratios of the last screen build
    float PixRatioY0 = 0;
    float PageOffsetX = 0;  // printer margin in device pixels; 0 on the screen
    float PageOffsetY = 0;

    // What the windows tell Frame: the displaying window's state (1 minimised) and that the
    // cross-section window redraws without clearing.
    int16_t LastWindowState = 0;
    int16_t NoClear = 0;

    // Printing and image saving.
    int16_t PrintFontReduce = 0;         // points taken off every font copied to the printer
    std::string PrintResolution = "BitMap";  // print method: "BitMap" or "MetaFile"
    int16_t ImageSaveMode = 0;           // -1 while an image-save command captures a window
    std::string ScreenTitle_s;           // title of the display now shown

    RotatedFont RotFont;
    // The polygon of FillPolygon, from 1, in device pixels of the target: callers size it and
    // put each diagram point (X, Y) at x = round((X * PixPerUnitX + PageOffsetX) / ws),
    // y = round(Y * PixPerUnitY + PageOffsetY).
    vb::Array<platform::PixelPoint> PolyPoints;
    // 10 while the main window draws in not-xor mode during a mouse drag, otherwise 0.
    int16_t MouseDrawMode = 0;
    // y of every 100 height units above ground, from 0, filled by the grid drawing.
    vb::Array<float> HeightYTable;
    // The palette code OverlayColor gave last; an unknown slot answers it again.
    int16_t LastOverlayColor = 0;
};
inline DrawState Draw;

// The soundings overlaid on the diagram: slot 5 holds the first, each added sounding the next
// lower slot; OverlayFirst is the lowest slot in use (5 = only the first; every diagram build
// puts it back to 5).
struct OverlaySoundings {
    vb::Array<std::string> OverlayTitles{5};  // also spelled OverlayNames
    int16_t OverlayFirst = 5;
};
inline OverlaySoundings Overlays;

// The numbers box of the sequence player, where MovieText shows the hold time of a loop.
struct SequencerBox {
    int16_t NumBoxLeft = 0;
    int16_t NumBoxRight = 0;
    int16_t NumBoxTop = 0;
    int16_t NumBoxHeight = 0;
    float MovieTime = 0;  // seconds each image is held
    // Draws the box with its numbers (the main window's NumbersBox); empty: nothing to draw.
    std::function<void()> NumbersBox;
};
inline SequencerBox Sequencer;

}  // namespace velt
