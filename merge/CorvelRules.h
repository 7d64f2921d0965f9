#pragma once
// The rules of the merge window that need no window: the search-pattern and file-name-mask
// checks, the timer's schedule and countdown, the culprit of a failed cycle, the result line,
// the command line, and the hand-over of the multi-sounding file to the main program as a
// time-section.

#include <functional>
#include <string>

namespace velt {

// A refusal: the box's text and title; empty text when the entry is good.
struct Refusal {
    std::string text, title;
    explicit operator bool() const { return !text.empty(); }
};

// The first "?" of a search pattern as it is typed: cut out, with its box. `caret` is the
// position it stood at (-1 when there was none).
Refusal CutQuestionMark(std::string& pattern, long& caret);
// A search pattern must hold one or two asterisks.
Refusal CheckSearchPattern(const std::string& pattern);
// Every character but "." must be allowed in a file name; the single-sounding mask must also
// hold the date and time tokens @Y @M @D @H @N (letter case ignored).
Refusal CheckFileMask(const std::string& mask, bool needsTokens);
struct MergeSettings;
// The folders of a merge exist (the temperature folder only without couplets) and the timer's
// hours and minutes are not both 0 (also with the timer off).
Refusal CheckMergePaths(const MergeSettings& s);
// "VELT_Merge_Test.txt" written, read back and deleted in the folder (ending with "/").
Refusal CheckOutputWritable(const std::string& folder);

// "START-TIMER" anywhere in the trimmed, upper-cased command line.
bool StartsTimer(const std::string& commandLine);

// "Next Merge: HH:MM:SS" for the seconds left.
std::string CountdownText(long remainingSeconds);

// The schedule of Timer1. Clock: seconds on a steady clock (tests set their own).
struct MergeSchedule {
    static constexpr long kFirstTick = -999;
    long ElapsedSeconds = kFirstTick;
    double CycleStart = 0;
    long MergePeriod = 0;  // minutes; 0 runs one cycle at the first tick
    // One tick at `now`: true when a cycle is due (CycleStart is then set to now, so the next
    // cycle is due one period after this one started).
    bool Tick(double now);
    long Remaining() const { return MergePeriod * 60 - ElapsedSeconds; }
};

// The input whose work list stayed empty after a failed cycle ("Temperature data." or
// "Wind data.", the wind winning when both are empty); empty when both have rows.
std::string MergeCulprit(long tempCount, long windCount, bool coupletOption);
std::string MergeProblemText(const std::string& culprit);

// The status line after a good cycle: the count, the extrapolation note and the data mode.
std::string MergeResultText(long numMerged, bool surfaceAdded, const std::string& dataMode);

// Closes a running main program, waits half a second and starts it with the time-section
// command line of the last multi-sounding file (at least two merged soundings). In an
// unattended run (quiet) its notices go to the quiet-mode store instead of boxes. `pump` runs
// the window events after the close request.
void LaunchTimeSection(bool quiet, const std::function<void()>& pump = {});

// Returns after that many seconds of elapsed time.
void WaitSeconds(float seconds);

}  // namespace velt
