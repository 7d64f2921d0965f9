#pragma once
// Readying the drawing target for a diagram build, the title line of a printout and the hold
// time of a sounding loop.

namespace velt {

// Readies DrawSurface (or the printer while printing) for a build. The screen is cleared
// (unless NoClear), scaled to the logical page of 6440 x 4800 units and set to opaque text,
// no fill, solid lines and the background colour BackColorNum. The printer page is scaled to
// 7000/ws x 9000 units (portrait) or 7500/ws x 5500 (landscape) with a margin of 400 or 500
// units (no left margin with the wide analyses box). Both set the pixel ratios the primitives
// use. Nothing happens while soundings are scrolled or the window is minimised. A printer
// failure is reported as error 482 and leaves "error" in MSG.
void Frame();

// The title line above the diagram of a printout, "VELT  -  " and the display's title, when
// the print window asks for it; always selects the title font while printing.
void PrintTitles();

// Frames the numbers box of the sequence player and prints the loop's hold time in it.
void MovieText();

}  // namespace velt
