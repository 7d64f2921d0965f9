#pragma once
// The program's printer after a print set-up, and pictures fitted to the page. On Linux the
// print set-up never changes the system's default printer, so putting the printer of the
// start back concerns the program alone: ResetDefaultPrinter makes the printer recorded at
// start-up (Start.PrinterName) the program's printer again when the user chose another.

#include <string>

namespace velt::printing {

// Called by the top-level windows when they close for good; nothing unless PrinterChanged.
void ResetDefaultPrinter();
// The installed printer whose device name is name (exact, letter case counts) becomes the
// program's printer; no change when none is.
void UsePrinter(const std::string& name);

// Orientation for a picture: landscape (2) when it is wider than high, else portrait (1).
int PictureOrientation(double width, double height);

struct FittedSize {
    double width = 0, height = 0;
};
// The largest size of a picture of the given proportions on a page, keeping its proportions.
FittedSize FitToPage(double pictureWidth, double pictureHeight, double pageWidth, double pageHeight);

}  // namespace velt::printing
