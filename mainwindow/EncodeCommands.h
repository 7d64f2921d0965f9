#pragma once
// File > "Encode Sounding As..." and File > "Export Sounding Data...": each item opens its
// encoder window modally, marks which encoder is open (the data editors opened from inside an
// encoder read the mark), shows the no-drop pointer over the main window meanwhile, and moves
// the reference folder when the sounding just encoded is the reference sounding.
//
// The encoder windows belong to the output and format parts; each installs itself in
// EncoderWindows, and the program installs all of them. In a run without one (a test) its item
// answers with NotInThisVersion.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// The mouse pointer the commands show over the main window while an encoder is up.
inline constexpr int kNoDropPointer = 12;

struct EncoderWindowSet {
    std::function<void()> EncodeBUFKIT, EncodeGSD, BUFRform, EncodeNetCDF, EncodeSTANAG, EncodeVSF;
    // The export road: the export list or the data dump (by Pgm.ExportMode), then the current
    // sounding of a multi-sounding file reloaded.
    std::function<void()> ExportAndDump;
};
inline EncoderWindowSet EncoderWindows;

// The export road's stop request, tested after its run. (The encoder windows keep their own
// marks: the CSV encoder's is Encoders.CSVPending in sounding/EncoderFlags.h, the WMO encoder's
// Modes.EncodingWMO.)
struct EncoderOpenMarks {
    int16_t StopLoop = 0;
};
inline EncoderOpenMarks EncoderOpen;

// The main window's own pointer (0 the default, 11 the hourglass, 12 no-drop); the window
// installs Show while it exists.
struct MainPointerState {
    int Pointer = 0;
    std::function<void(int)> Show;
};
inline MainPointerState MainPointer;
void SetMainWindowPointer(int pointer);

// The reference sounding was just encoded: the reference folder becomes its folder.
void ReferenceFolderRule();

// An encoder window opened from the File menu: the no-drop pointer over the main window, the
// mark raised while `show` runs the window modally, then the pointer back, the sounding shown
// before read again when the run left another sounding of the file current, and the reference
// rule. Without a window the item answers with NotInThisVersion.
void EncodeWithWindow(int16_t& mark, const std::function<void()>& show, const std::string& caption);
// The same for a window that keeps no mark of its own.
void EncodeWithWindow(const std::function<void()>& show, const std::string& caption);

void EncodeRAW();           // mnuRAW
void EncodeGSD();           // mnuGSD
void ExportSoundingData();  // mnuDataDump

// Puts the encode and export commands into MainMenuCommands (a command another part installed
// stays).
void InstallEncodeCommands();

}  // namespace velt
