#pragma once
// The state of a live time section: the date-time positions of its soundings' texts, the
// candidates of the data-folder search and the flags of the update cycle. The settings that
// the user chooses (folder, mask, content, window, interval, images) are view settings
// (XView, SectionViewFiles.h).

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct LiveSectionState {
    // 1-based positions of year, month, day, hour, minute and second in a sounding's text
    // (0: the field is absent). YR2000_s "20": the year has two digits, read as 20yy.
    int16_t Mask1 = 0, Mask2 = 0, Mask3 = 0, Mask4 = 0, Mask5 = 0, Mask6 = 0;
    std::string YR2000_s;
    // "DTG:" or "Time:" when the positions count from such a marker of the first sounding's
    // information line, and where that marker stands there.
    std::string DTGmarker;
    int16_t DTGmarkerPos = 0;
    // The last date-time text that converted (shown when a later one does not).
    std::string LastGoodDTG;
    // -1 when the section's soundings are a time series whose texts carry their date-times.
    int16_t DTGseries = 0;

    // The update cycle: -1 while the stop button of live updating is shown, while the cycle
    // has run once, while a cycle runs, and while the countdown (not a person) started it.
    int16_t RTstopShown = 0;
    int16_t RTrunning = 0;
    int16_t RTbusy = 0;
    int16_t RTtimerCall = 0;

    // The candidates of the last search, 1..AppendCount, and the count of matching files
    // (-99 after a radiometer search that found a file).
    vb::Array<std::string> AppendList{0L};
    int16_t AppendCount = 0;
    long ij = 0;

    // The append runs: the relative base time and the clock time the first relative run began
    // (0: not set), the dataset text while a rebuild collects it, whether a rebuild runs, and
    // the last creation and count texts written.
    double BaseTime = 0, RunStartTime = 0;
    // The relative base date and time as typed in the options window.
    std::string BaseDateText, BaseTimeText;
    std::string DatasetText;
    bool Rebuilding = false;
    std::string CreatedText, FilesIncludedText;
    // The radiometer file the section was last built from.
    std::string LastRadiometerFile;

    // The cycle: the open section is live ("RT"), its dataset, a new diagram waits for its
    // image, the countdown's start (seconds after midnight) and seconds left, the snapshot of
    // the last cycle, the Custom View's refresh, the running number of sequence images, and the
    // weather-warning check after each new diagram.
    std::string SectionRT, RTdataSet;
    int16_t RTimagePending = 0;
    long RTstartTime = 0, RTsecondsLeft = 0;
    int16_t RTlastCount = 0;
    std::string RTlastFirstFile, RTlastLastFile, RTlastFirstEntry, RTlastLastEntry;
    int16_t CustomViewRefresh = 0;
    int16_t RTimageCount = 0;
    int16_t RTwarnings = 0;
    // The information line of the sounding that raised the last alert.
    std::string LastAlertInfo;
};
inline LiveSectionState Live;

// A message box of live updating: shown, or, in a cycle the countdown started (nobody need be
// at the screen) and in the other unattended runs, kept for the log (StoredError, ErrorFlag,
// the diagnostic log) and answered OK (No for a Yes/No question) so that the cycle goes on.
int LiveBox(const std::string& text, int style, const std::string& title);

}  // namespace velt
