#pragma once
// The netCDF writer's radiometer layout: the soundings of a range of a microwave radiometer file
// as one CDL text with a dimension `velts` for the soundings and `levels` for the retrieval
// levels, the times in whole seconds from the first sounding, and the station values of the
// first one. The encoder window runs the range (EncodeRDXrange) and hands the text to
// MakeNetCDFfile.
//
// The header and the opening of the lists come from the first sounding of the range that
// loaded, the lists are closed after the last one that loaded, and `velts` is the number of
// soundings written, so that the dimension and the lists always agree. A range in which no
// sounding loaded makes no text.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velt::netcdf {

// Which soundings the encoder window writes: 1 the plotted sounding only, NumVelts all of the
// file, -1 a selected range.
struct NetCdfRangeState {
    long RangeMode = 1;
};
inline NetCdfRangeState NetCdfRange;

// The radiometer run: the encoder window's state that the layout reads and writes.
struct RdxRunState {
    long From = 1, To = 1, Count = 1, Current = 0;
    int Written = 0;
    int16_t Busy = 0;  // -1 while the range runs: the window's Cancel is then a stop request
    int16_t CancelRequested = 0;  // that request: the loop ends after the load under way
    std::string DTG;   // the base time "YYYY-MM-DD HH:NN:SS" of the first sounding written
    // 0 the header, 1 the time list, 2 pres, 3 tdry, 4 td, 5 z.
    std::array<std::string, 21> Pieces;
    // One entry per sounding written: its time and its value list of each quantity.
    std::vector<std::string> Times;
    std::array<std::vector<std::string>, 4> Values;  // pres, tdry, td, z
};
inline RdxRunState Rdx;

// The main window's services for the range: the quiet open of sounding SoundingNum of the loaded
// file, the window's progress line and the handling of pending events (where a Cancel click
// lands). Installed by the program; a missing one raises an error naming it.
struct RdxHookSet {
    std::function<void()> OpenSounding;
    std::function<void(const std::string&)> Progress;
    std::function<void()> DoEvents;
};
inline RdxHookSet RdxHooks;

// Text piece 0 for the loaded sounding, with `velts` soundings: the header, the variables and
// the single-valued data lines; sets the base time.
void EncodeRDXheader(long velts);
// Adds the loaded sounding's time and values.
void EncodeRDXdata();
// Closes the lists: text pieces 1 to 5 from the soundings written.
void CloseRDXlists();

// The range from..to of the loaded file (rangeMode 1: the sounding shown, nothing loaded): the
// whole CDL text, or nothing when the run was cancelled ("cancel" in MSG) or no sounding loaded.
std::optional<std::string> EncodeRDXrange(long from, long to, long rangeMode);

}  // namespace velt::netcdf
