#pragma once
// The bookkeeping of a classic export run over the soundings of the loaded file: opening the
// next sounding, the soundings that could not be read (the reject log, RejectFile and the
// BAD_ copy of their raw text), the range check, the batch run's file name and the closing
// text.

#include <functional>
#include <string>

namespace velt {

// What the run calls of the main window: its open command (loads and analyses the sounding
// SoundingNum, leaving "BadSounding" or "NoSounding" in MSG), one turn of the event loop, and
// the progress and rejected-count labels of the export window.
struct ClassicRunServices {
    std::function<void()> OpenSounding;
    std::function<void()> DoEvents;
    std::function<void(const std::string&)> Progress;
    std::function<void(long)> RejectedCount;
};

struct ClassicRunLog {
    long Soundings = 0;    // in the file when the window opened
    std::string RejectLog;  // the text the notes window shows after the run
    bool BadFileStarted = false;
    std::string BadFile;  // where the raw text of the refused soundings was written
};
inline ClassicRunLog DumpLog;

inline constexpr std::string_view kRejectFileName = "RejectFile";

void OpenNextSounding(const ClassicRunServices& s);
// After an open, or when the parameter report failed: counts, logs and copies a sounding left
// as "BadSounding"; a "NoSounding" (nothing read) is counted and logged under its number.
void RejectedSounding(const ClassicRunServices& s);

// The range typed into "From:" and "To:": whole numbers (halves to even), 1 <= from <= to <=
// the soundings of the file. A text that is not a number makes the range invalid.
bool RangeValid(const std::string& from, const std::string& to, long soundings, long& first, long& last);

// DriveDump + the base of VELTNAME + "_data" + ".txt" or ".csv"; with "increment" the first
// free number from 0001 up.
std::string ClassicBatchPath();

// "File <path> has been created with n soundings processed." and the note on the rejected.
std::string ClosingText();

}  // namespace velt
