#pragma once
// The small drawing steps of the section window's cursor lines: the blinking vertical line of
// interpolation mode and the readout of the position under it (distance, elevation, latitude
// and longitude along a distance section, the time along a time-section), the removal of the
// horizontal cursor line that follows the pointer, the underline and reprint of the title
// while the pointer is over it, and the clearing of the margins around the section frame that
// a colour fill may have painted. Everything draws through the drawing primitives on
// Draw.DrawSurface; the marks are drawn in invert or not-xor mode so that a second drawing
// takes them away again.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

struct SectionCursorDrawState {
    // The x at which the interpolation line was last drawn (-1: not drawn since the window
    // opened). Whether it shows now is XInterp.InterpLineShown.
    float InterpLineX = -1;
    // The readout under the line: the rounded CursorX when it was written (-1: none on the
    // picture), and the x and y it was written at.
    int ReadoutAnchor = -1;
    float ReadoutX = 0, ReadoutY = 0;
    // The horizontal cursor line of a single panel: shown, its y and the x it runs to.
    int16_t PosiLineShown = 0;
    int PosiLineY = 0;
    float PosiLineEnd = 0;
    // The width of the "Interpolate New Sounding" button in twips (the window sets it).
    int ButtonWidth = 1800;
    // The progress bar of the "Interpolate New Sounding" build: shown, and the build's step.
    bool ProgressVisible = false;
    int ProgressValue = 0;
    // Its place under the diagram in window twips: the diagram's left edge and width, 700 under
    // its bottom.
    int ProgressLeft = 0, ProgressTop = 0, ProgressWidth = 0;
};
inline SectionCursorDrawState XCursorDraw;

struct SectionCursorLinks {
    // The window's ProgressBar1 shown, placed and advanced as XCursorDraw and XInterp say.
    std::function<void()> ShowProgress;
};
inline SectionCursorLinks XCursorLinks;

// The bottom of the lowest panel: the frame's bottom with one panel, else panel 2, 3 or 4's.
int LowestPanelBottom();

// One tick of Timer1 (530 ms): the interpolation line blinks.
void Timer1_Timer();
// The interpolation line moved to CursorX (the old one erased first) and toggled; after a move
// it is always visible. Drawn in invert mode from the frame's top to the lowest panel's bottom.
void InterpLineBlink();
// The blink restarted with the line at CursorX, the readout of the position written beside
// it, CursorLeft/CursorRight/CursorFraction set and the button moved under the line. With no
// pair of soundings around the cursor nothing is written and no pair is kept.
void CursorReadout();
// The horizontal cursor line taken away when it is drawn.
void CrossSection_PosiLineExitX();
// The title's underline drawn while XInput.TitleHot is 1, else erased (the title printed again
// so that no letter stays cut).
void TitleUnderline();
// The title printed again where the titles put it (nothing in compare mode).
void TitleReprint();
// The bands around the frame of the panel drawn now (GraphTop..GraphBottom) filled with the
// background colour: 350 twips wide with one panel, 250 with two, 150 with three or four.
void ClearFrameMargins();

// The steps above as the input's and the drawing's hooks.
void InstallCursorDrawing();
void RemoveCursorDrawing();

}  // namespace velt
