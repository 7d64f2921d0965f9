/*
 * Holds small helpers the merge steps share: the work folder paths, notices to the user, and the
 * change between dates and whole minutes since the start of 2000. The folders must be set before a
 * cycle starts, because its first steps empty them.
 */
#include "merge/MergeState.h"

#include <cmath>

#include "automation/batch/BatchState.h"
#include "core/DateTexts.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "platform/Prompts.h"

namespace velt {

void SetMergeWorkFolders(const std::string& configFolder) {
    std::string base = configFolder;
    if (!base.empty() && base.back() != '/') base += '/';
    MergeSet.TempWorkFolder = base + "Merger1/";
    MergeSet.WindWorkFolder = base + "Merger2/";
    MergeSet.CoupletWorkFolder = base + "Merger3/";
}

void MergeNotice(const std::string& text, int style, const std::string& title) {
    if (CurrentMergeHost && CurrentMergeHost->PersonWatches()) {
        platform::CurrentPrompts().MsgBox(text, style, title);
        return;
    }
    // With nobody watching, the flag is raised just for this call so that BatchNotice treats it as
    // a timed run, then put back.
    const int16_t kept = Batch.TimerTickRun;
    Batch.TimerTickRun = -1;
    BatchNotice(text, style, title);
    Batch.TimerTickRun = kept;
    if (CurrentMergeHost) CurrentMergeHost->StatusText(title + ": " + text);
}

long WorkFileMinutes(const std::string& name) {
    // 2000-01-02 01:30 is 1.0625 days, or minute 1530. Seconds are cut off, not rounded.
    const vb::Date when = TextToDate(vb::Left(name, 19));
    // The small allowance keeps a whole minute whole through the serial's fraction.
    return static_cast<long>(std::floor((when - vb::DateSerial(2000, 1, 1)) * 1440.0 + 1e-6));
}

// The way back: minute 1530 gives 1.0625 days after the start of 2000.
double MergeMinuteDate(long minute) { return vb::DateSerial(2000, 1, 1) + static_cast<double>(minute) / 1440.0; }

}  // namespace velt
