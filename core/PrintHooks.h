#pragma once
// Printing as the windows reach it. A window that prints leaves its caller word in MSG
// ("Sounding", "CrossSection", "NotePad", a listing word, ...) and opens the print dialog, or,
// in an unattended run, calls the print command at once. The dialog and the command live with
// the printing tools above every window; the program installs them here at start-up, and the
// merge utility installs a dialog that is an empty window and a command that prints nothing.
//
// What a window draws on the printer for its word, and the text a text window holds, are
// registered here by the window that owns them: the print command draws a display by calling
// the job of its word while the drawing state points at the printer (Draw.PrintFlag).

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velt {

struct PrintHookSet {
    std::function<void()> ShowDialog;       // the print dialog, modal, for the word in MSG
    std::function<void()> ThePrintCommand;  // prints what the word in MSG names
    // The printer of the start made the program's printer again after the user chose another;
    // the top-level windows call it when they close for good (nothing when not installed).
    std::function<void()> ResetDefaultPrinter;
    // The listing printer of a listings tab (0 to 8), printing or, with "ToBeFiled" in MSG,
    // filing its listing in the user folder.
    std::function<void(int tab)> ListingPrinter;
};
inline PrintHookSet PrintHooks;

// The print dialog for the word in MSG; throws HookMissing when none is installed.
void ShowPrintDialog();
// The print command without the dialog; throws HookMissing when none is installed.
void RunPrintCommand();
// The listing printer of a listings tab; throws HookMissing when none is installed.
void RunListingPrinter(int tab);

struct PrintSourceSet {
    // Drawing jobs by caller word: each draws its window's display on the current drawing
    // target and leaves "error" in MSG when it cannot.
    std::map<std::string, std::function<void()>> DrawingJobs;
    // Texts of the text windows by name ("NotePad", "Notes", "WaveListing", and "NoteRawInfo",
    // the raw data editor's information line) as the printer's text output shows them:
    // Windows-1252, a character the code page lacks kept as its UTF-8 bytes; and what the data
    // text editor shows ("NotePadTag": "VELT.STN" or "VELT.MTN" for the station or mountain
    // list, which print as one block, "EntireFile" for a whole data file, else empty).
    std::map<std::string, std::function<std::string()>> Texts;
    // The listings window's grids by name ("Grid1" summary, "Grid3" interval, "Grid2" CAPE):
    // its cells, [row][column], row 0 the titles, row 1 the units, data from row 3.
    std::map<std::string, std::function<std::vector<std::vector<std::string>>()>> Grids;
    // The rows of the interval and CAPE grids (ListRows).
    std::function<long()> ListRows;
    // The listings window's open tab, and selecting a tab (which rebuilds its listing).
    std::function<int()> ListingTab;
    std::function<void(int tab)> SelectListingTab;
    // The raw data editor: its grids written back into the sounding (PrepSave), and its units
    // ("°C"/"°F", "Tenths"/"Integer", "(m)"/"(ft)", "(kts)"/"(m/s)"). Empty: the sounding as
    // it stands, in deg C, tenths, metres and knots.
    std::function<void()> PrepSave;
    std::function<std::vector<std::string>()> RawUnits;
};
inline PrintSourceSet PrintSources;

// "Print to file": while not empty, printouts are written to this PDF file instead of going to
// the program's printer (the runs without a display, and the tests).
inline std::string PrintToFile;

}  // namespace velt
