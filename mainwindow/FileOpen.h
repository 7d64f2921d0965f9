#pragma once
// File > Open and the data access behind it: the one road by which a data file becomes the
// current sounding of the main window, for the user, the start-up and the batch processor.
// OpenSounding prepares the window and the multi-sounding index, DataAccess has the file
// loaded, checked and analysed and reacts to the analysis' outcome word, and OpenSounding then
// brings the window into line with the new sounding.

#include <functional>
#include <string>

namespace velt {

inline constexpr const char* kInteractiveFile = "Interactive.dat";
inline constexpr const char* kIndexAsideFile = "DATN.LST";
inline constexpr const char* kDataErrorTitle = " Data Error Options . . .";

// The Click of mnuOpen.
void OpenSounding();
// Sounding `number` of the listed file read, analysed and shown through File > Open, without the
// sounding list: a command that opened other soundings of the file brings back the one it showed.
void OpenListedSounding(long number);
// The sounding of a listed file on display, kept before a command that reads other soundings of
// the file as the current sounding, drawing none of them. GiveBack reads the kept one again
// through OpenListedSounding, raising no weather alert, when the command left another sounding
// of the same file current, or with `always` whatever the command left; it answers whether it
// did. A file no longer current, or another count of soundings, is left as the command left it.
class ShownSounding {
public:
    ShownSounding();
    bool GiveBack(bool always = false) const;

private:
    long count_, number_;
    std::string name_, folder_;
};
// Loads what the user asked for, analyses it and shows it or leaves the window empty.
void DataAccess();
// After the analysis: in the timer mode a load that gave nothing with a level (a lidar scan,
// which the analysis leaves as it is) is refused as the analysis refuses a sounding: the reason
// goes to Words.StoredError and the file's name is dropped. True when it was refused.
bool RefuseLevellessLoad();
// Redraws the main window's diagram.
void Grapher(bool SkipGraph = false);
// The scroll box below the diagram of a multi-sounding file: its place (MainWin.ScrollLeft ..
// ScrollBottom), frame and ticks (one per sounding, at most 100), and the thumb on the current
// sounding in grey. Dragging the thumb belongs to the scanner and sequencer.
void ScanBoxSetup();
void ScanScrollBoxTicks();
void ScanScrollBox();
inline constexpr long kScrollThumbColor = 8;
inline constexpr long kMaxScrollTicks = 100;
// The counter "n of N" in the box at the window's top left (its text left in MSG).
void NumbersBox();
// Keeps the sounding as loaded and as the interactive editing works on it.
void LoadOld();
// Lists the files of the data folder for stepping with the arrow keys.
void FileFinder();
// Opens the file at MainWin.FolderPos of that list.
void FileGetter();
// Records the current sounding as the one to show at the next start (`Mode` "") or as the
// sounding the cross-section or Soundingram window hands back to ("soundingram" from the
// Soundingram). Leaves the notice in MSG.
void AutoLoadCode(const std::string& Mode);
// Offers a changed sounding for saving; leaves MSG "Cancel", "No" or "" (saved).
void SaveAlteredSounding();

// The data-error options window after an analysis reported "QC-ERROR": the answer of its
// button (1 source editor, 2 decoded editor, 3 cancel, 4 T/Td fix, 9 stop loop; 0 closed).
// Installed by the window; until then the choice is asked with an input box.
inline std::function<int()> DataErrorWindow;
// Asks DataErrorWindow, or through an input box until it is installed.
int DataErrorDialog();

}  // namespace velt
