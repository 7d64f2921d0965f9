#pragma once
// The open-file dialogs of the program in one place: MultiGetter for the load (one or several
// data files), FindDataFile for option dialogs and batch settings that need one data file,
// FindImageFile for the pictures of the Custom View panels. A cancelled dialog is an answer,
// not an error; none of them shows an error message.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr long kMaxFileSelections = 2000;

// The dialog filters: each entry shows its own pattern as its description.
inline constexpr const char* kDataFileFilter =
    "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.wmo|*.wmo|*.upr|*.upr|*.00z|*.00z|*.06z|*.06z|"
    "*.12z|*.12z|*.18z|*.18z";
inline constexpr const char* kImageFileFilter =
    "*.*|*.*|*.bmp; *.jpg; *.png; *.gif; *.tif|*.bmp; *.jpg; *.png;*.gif; *.tif|*.jpg|*.jpg|*.gif|*.gif|*.png|*.png|"
    "*.tif|*.tif";

struct FilePickerState {
    // MultiGetter's answer; the caller sizes it 0..kMaxFileSelections. Entry 0 is the file to
    // use, entries 1..SelectCount what the dialog returned: one full path, or the folder
    // followed by the names chosen in it.
    vb::Array<std::string> FileSelections;
    int16_t SelectCount = 0;
    std::string e_s;  // "error" when MultiGetter was cancelled or failed, else empty
    std::string F_s;  // FindImageFile's answer
};
inline FilePickerState Pickers;

// The multi-select open dialog of the load, proposing `fileName`, opening in DriveD (the
// lidar data folder while the lidar scan window is in use).
void MultiGetter(const std::string& fileName);
// One existing data file: its full path, or "" when cancelled. The current file's name
// (DataFileName) is left alone.
std::string FindDataFile();
// One picture file into Pickers.F_s (and returned); "" when cancelled.
std::string FindImageFile();

}  // namespace velt
