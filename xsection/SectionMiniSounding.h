#pragma once
// The mini sounding of the section window without its window: one column of the section made
// the current sounding (CrossSection.LoadMiniData), the small diagram of a column, of a sounding
// interpolated at the window's cursor, of one made on the composite map, or of the current
// sounding of the mountain-wave or Soundingram display (CrossSection.MiniSoundingPlot), and the
// progress counter of the section steps (CrossSection.Progresso).
//
// The column under the pointer is XInput.PointedSounding (after an interpolation it holds the
// x, in twips, of the interpolated position). The modal window SoundingMini is opened through
// XMiniLinks.ShowMini; it reads XMini.MiniLeft, XMini.MiniTop and its mode word in Words.MSG
// when it loads and leaves "ExpandMiniSounding" in Words.MSG when the user expands the sounding.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

// The name the column's sounding takes, and its RAW copy in the data folder.
inline constexpr const char* kMiniSoundingName = "MiniVELT";
// The mode word the window reads as an interpolated sounding, and the word its expand leaves.
inline constexpr const char* kMiniInterpolated = "Interpolated";
inline constexpr const char* kExpandMiniSounding = "ExpandMiniSounding";
// What the composite map leaves in MSG before it shows its new sounding.
inline constexpr const char* kMiniFromAreaMap = "InterpolatedArea";
// A progress counter at this value moves no progress bar.
inline constexpr long kNoProgress = -9999;

struct MiniSoundingState {
    // Where the window opens (twips of the screen); it reads them when it loads.
    int MiniLeft = 0, MiniTop = 0;
    // -1 while the window is open.
    int16_t MiniShowing = 0;
    // The folder of the stored column sounding (the data folder when it was written).
    std::string MiniFolder;
    // The section window's current sounding name ("MiniVELT" after a column was shown).
    std::string SoundingName;
    // The dataset builder's progress bar: its maximum; the counter starts again at 0 past it.
    long BuilderProgressMax = 0;
    // The folder the window saved its last interpolated sounding in.
    std::string MiniSaveFolder;
    // Handed over with an expanded sounding: its information line (the header the full-size
    // load reuses) and its name.
    std::string ModeMSG, AutoHeader;
};
inline MiniSoundingState XMini;

struct MiniSoundingLinks {
    // The modal mini sounding window; returns when it closes.
    std::function<void()> ShowMini;
    // The progress bars of the Custom View and of the dataset builder (merge mode) set to a
    // value. The bar of the current drawing surface is XSounding.Progresso.
    std::function<void(long)> CustomViewProgress, BuilderProgress;
};
inline MiniSoundingLinks XMiniLinks;

// Sounding k (1..iSetX) of the open dataset made the current sounding: its name, information
// line, levels, elevation and position, its optional columns with their flags and the
// section's user columns. A sounding without pressure levels gets the one pressure of its
// elevation in the standard atmosphere (two decimals); a wind height equal to the one below it
// is raised by 0.1 m.
void CrossSection_LoadMiniData(int16_t k);

// Shows the mini sounding for the request that MSG, XInput.PointedSounding and the mountain-wave
// and Soundingram modes say. The compact diagram settings are put in place for the window and
// the user's settings given back after it. True when the user expanded the sounding: the
// composite map and the outside displays also find "ExpandMiniSounding" in MSG; an
// interpolated sounding is opened in the main window here
// (XInputLinks.ExpandSounding); a column is left to the caller.
bool CrossSection_MiniSoundingPlot();

// The progress counter advanced by one and shown on the bar of the step that runs.
void CrossSection_Progresso();

}  // namespace velt
