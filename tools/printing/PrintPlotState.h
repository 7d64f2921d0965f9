#pragma once
// What the print dialog keeps for the print command and the drawing code: the option flags
// of its boxes (PrintTitle and Darklines with their remembered copies live in the system
// settings), the two header boxes the text printers read, the orientation of the last display
// print, the stop request of a cancelled print, and the printer choice of the run.

#include <cstdint>
#include <functional>
#include <string>

namespace velt::printing {

struct PrintPlotState {
    int16_t ThickPrintLines = 0;   // thicker temperature and dew-point traces on paper
    int16_t PrintAllListings = 0;  // for one dialog: all nine listings
    // The two boxes of a text print as the text printers read them: SSCheck3 the data-type
    // line, SSCheck2 the station coordinates line of the title block.
    int16_t SSCheck3 = 0;
    int16_t SSCheck2 = 0;
    // Set by the first display print of the run: the next dialog opens in its orientation.
    int16_t OrientationKept = 0;
    int KeptOrientation = 1;
    // Raised by the progress panel's Cancel: the text printers and the print command stop at
    // the next line; cleared when a print begins.
    int16_t StopRequest = 0;
    // Set while the lidar scan window is open: the dialog only chooses the printer.
    int16_t PrintSetupOnly = 0;
    // -1 once OK closed such a dialog (Cancel and Esc leave it 0: nothing is printed).
    int16_t SetupChosen = 0;
    // What the data text editor shows, for its print: "VELT.STN" or "VELT.MTN" (the station
    // or mountain list, printed as one block), "EntireFile" (a whole data file), or empty.
    std::string C_s;
    // Lets the windows run once per printed line, so that the progress panel's Cancel is
    // served (installed by the dialog; nothing in unattended runs).
    std::function<void()> Yield;
    // The dialog's progress face and its unloading after a print (installed by the dialog).
    std::function<void()> ShowProgressFace;
    std::function<void()> UnloadDialog;
};
inline PrintPlotState PrintPlot;

// The printer of the start (the platform's default printer when the start window was
// activated, "none" without one) is Start.PrinterName; PrinterChanged is set once the user
// chose another printer in the print dialog and stays set.
struct PrinterControlState {
    bool PrinterChanged = false;
};
inline PrinterControlState PrinterControl;

// The tab of a listing word (kPrinterNames of the listings window); -1 for any other word.
int ListingTab(const std::string& word);
// A word the diagram builds: "Sounding", "Hodofront", "Hodograph", "Overlay", "Compare".
bool DiagramWord(const std::string& word);

}  // namespace velt::printing
