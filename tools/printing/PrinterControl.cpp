/*
 * Puts the start-up printer back and works out how a picture lies on the page.
 */
#include "tools/printing/PrinterControl.h"

#include <algorithm>

#include "core/StartupState.h"
#include "tools/printing/PrintDevice.h"
#include "tools/printing/PrintPlotState.h"

namespace velt::printing {

// A start name that is no longer installed leaves the current printer in use, because UsePrinter
// ignores it.
void ResetDefaultPrinter() {
    if (!PrinterControl.PrinterChanged) return;
    const std::string& startup = Start.PrinterName;
    if (startup.empty() || startup == "none") return;
    if (Printer().DeviceName() != startup) UsePrinter(startup);
}

void UsePrinter(const std::string& name) {
    PrintDevice& printer = Printer();
    const std::vector<std::string> installed = printer.Installed();
    if (std::find(installed.begin(), installed.end(), name) != installed.end()) printer.Select(name);
}

int PictureOrientation(double width, double height) { return height < width ? 2 : 1; }

// The heights must not be zero. On a 10000 by 7500 page, 2000 by 1000 becomes 10000 by 5000, and
// 600 by 800 becomes 5625 by 7500.
FittedSize FitToPage(double pictureWidth, double pictureHeight, double pageWidth, double pageHeight) {
    const double picture = pictureWidth / pictureHeight;
    const double page = pageWidth / pageHeight;
    if (picture >= page) return {pageWidth, pageWidth / picture};
    return {pageHeight * picture, pageHeight};
}

}  // namespace velt::printing
