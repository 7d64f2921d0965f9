/*
 * Decides, without touching a window, what the merge program accepts, when it runs a cycle and
 * what it tells the user. The checks return a Refusal that is empty when the entry is good, so a
 * caller can test it directly and show its text and title; a check that finds several problems
 * returns the first. The schedule keeps its own clock readings between ticks, while the
 * time-section hand-over reads the outcome of the last merge from the shared MergeRun. That
 * hand-over therefore has to follow a merge that has filled in MultiFile and NumMerged.
 */
#include "merge/CorvelRules.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "core/InputChecks.h"
#include "core/FolderAccess.h"
#include "core/OutsidePrograms.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "merge/MergeState.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

namespace velt {

namespace {

namespace st = platform::style;
const std::string kBlankLine(vb::CrLf2);

// A notice of the hand-over: a box for a person, the quiet-mode store in a run nobody watches.
void Notice(bool quiet, const std::string& text, int style, const std::string& title) {
    if (quiet)
        MergeNotice(text, style, title);
    else
        platform::CurrentPrompts().MsgBox(text, style, title);
}

}  // namespace

Refusal CutQuestionMark(std::string& pattern, long& caret) {
    caret = -1;
    const std::size_t at = pattern.find('?');
    if (at == std::string::npos) return {};
    pattern.erase(at, 1);
    caret = static_cast<long>(at);
    return {"?" + std::string(" is not a valid mask character.") + kBlankLine + "Only the asterisk (*) is allowed.",
            "Wildcard character error"};
}

Refusal CheckSearchPattern(const std::string& pattern) {
    const auto stars = std::count(pattern.begin(), pattern.end(), '*');
    if (stars > 2) return {"No more than 2 asterisks (*) are allowed.", "Wildcard character error"};
    if (stars == 0) return {"You must use at least one asterisk (*)", "Search pattern error"};
    return {};
}

// The scan stops at the first character refused and names it. Without needsTokens an empty mask
// passes; with it, an empty mask is refused for lacking @Y.
Refusal CheckFileMask(const std::string& mask, bool needsTokens) {
    for (char c : mask) {
        if (c == '.' || FileCharCheck(c)) continue;
        return {"The  " + std::string(1, c) + "  character can not be used in the filename.", "Bad character found"};
    }
    if (!needsTokens) return {};
    const std::string upper = vb::UCase(mask);
    // The first token missing in this order is the one named: "@y@m@d@h" passes four rounds and is
    // refused for @N.
    for (const char* token : {"@Y", "@M", "@D", "@H", "@N"})
        if (upper.find(token) == std::string::npos)
            return {"The " + std::string(token) + " token is missing.", "Date/Time Token Error"};
    return {};
}

Refusal CheckMergePaths(const MergeSettings& s) {
    std::error_code ec;
    // An empty entry counts as missing. The error_code overload makes a folder that cannot be
    // examined come back as false, hence as missing too, instead of throwing.
    auto missing = [&](const std::string& folder) { return folder.empty() || !std::filesystem::is_directory(folder, ec); };
    if (!s.CoupletOption && missing(s.AutoMergePath1_s))
        return {"The Temperature data path does not exist.", "Input Temp Data Path Error"};
    if (missing(s.AutoMergePath2_s)) return {"The Wind data path does not exist.", "Input Wind Data Path Error"};
    if (missing(s.SinglePath))
        return {"The output Single Sounding path does not exist.", "Output Single Sounding File Path Error"};
    if (missing(s.MultiPath))
        return {"The output Multi-Sounding path does not exist.", "Output Multi-Sounding File Path Error"};
    // Also with the timer off: the period is checked whatever the timer switch says.
    if (s.TimerHours == 0 && s.TimerMinutes == 0)
        return {"Timer HOURS and MINUTES can not both equal zero (0).", "Timer Setting Error"};
    return {};
}

Refusal CheckOutputWritable(const std::string& folder) {
    // The name is joined without a separator. Given "/data/out" with no final slash, the test
    // would write "/data/outVELT_Merge_Test.txt" and so try the parent folder, not the one asked
    // about.
    if (CreateAndDeleteTestFile(folder + "VELT_Merge_Test.txt")) return {};
    return {"Problem path = " + folder + kBlankLine + "Write/Read permission is required for the above Path.",
            "Output file Path problem"};
}

bool StartsTimer(const std::string& commandLine) {
    return vb::UCase(vb::Trim(commandLine)).find("START-TIMER") != std::string::npos;
}

// Whole hours come off first, then whole minutes, and the rest is seconds: 3725 gives 1 hour,
// (3725 - 3600) / 60 = 2 minutes and 5 seconds, shown as 01:02:05.
std::string CountdownText(long R) {
    const long H = R / 3600;
    const long M = (R - 3600 * H) / 60;
    const long S = R - 3600 * H - 60 * M;
    return "Next Merge: " + vb::Format(H, "00") + ":" + vb::Format(M, "00") + ":" + vb::Format(S, "00");
}

bool MergeSchedule::Tick(double now) {
    // The first tick claims that a full period has already passed, so a cycle starts at once
    // instead of one period later. With a period of 5, ElapsedSeconds becomes 300, and 300 / 60.0
    // is not below 5.
    if (ElapsedSeconds == kFirstTick) {
        CycleStart = now;
        ElapsedSeconds = MergePeriod * 60;
    } else {
        // Rounded down, so a cycle never starts early: 299.9 seconds count as 299, which is still
        // under 5 minutes. The value is left as it is when a cycle falls due, so Remaining()
        // starts afresh only at the next tick.
        ElapsedSeconds = static_cast<long>(std::floor(now - CycleStart));
    }
    if (ElapsedSeconds / 60.0 < static_cast<double>(MergePeriod)) return false;
    CycleStart = now;
    return true;
}

std::string MergeCulprit(long tempCount, long windCount, bool coupletOption) {
    std::string culprit;
    // With couplets on, an empty temperature list is no fault and is not blamed. The wind test
    // comes second so that it overwrites the first answer.
    if (!coupletOption && tempCount == 0) culprit = "Temperature data.";
    if (windCount == 0) culprit = "Wind data.";
    return culprit;
}

std::string MergeProblemText(const std::string& culprit) {
    // The culprit brings its own full stop, so none is added after it.
    return "There is a problem with the " + culprit + kBlankLine +
           "You should be able to find the problem by running it through the main VELT program to produce a sounding "
           "profile." +
           kBlankLine +
           "If VELT does not provide a diagnostic message, then send the data file to NIV for evaluation.";
}

std::string MergeResultText(long numMerged, bool surfaceAdded, const std::string& dataMode) {
    std::string text = "Merged soundings processed:" + vb::Str(numMerged);
    if (surfaceAdded) text += "\rNote: Some surface temperatures were extrapolated.";
    // An extrapolated surface brings the data mode line even when dataMode is empty; without
    // extrapolation an empty mode drops the line.
    if (!dataMode.empty() || surfaceAdded) text += "\rUsing data mode: " + dataMode;
    return text;
}

void WaitSeconds(float seconds) {
    // Blocks the calling thread, so no window event is handled meanwhile. Fractions of a
    // millisecond are cut off; 0.5 gives 500.
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<long>(seconds * 1000.0f)));
}

void LaunchTimeSection(bool quiet, const std::function<void()>& pump) {
    WHATSUB("LaunchTimeSection");
    const std::string& file = MergeRun.MultiFile;
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        if (file.empty())
            Notice(quiet, std::string(kNothingMerged) + kBlankLine + "Be sure DTG of both input files overlap.",
                   st::Information, "Path/File error");
        else
            Notice(quiet, file + " does not exist.", st::Information, "Path/File error");
        return;
    }
    platform::Services& services = platform::CurrentServices();
    if (services.ProgramWindowExists("VELT")) {
        services.CloseProgramWindow("VELT");
        // Events are run before the wait, because the wait itself lets none through.
        if (pump) pump();
        WaitSeconds(0.5f);
    }
    if (MergeRun.NumMerged > 1) {
        // The path travels as one element of the argument vector: no shell ever sees it.
        StartCompanionProgram("VELT", " Time-Section," + file, quiet ? CompanionNotices::Quiet : CompanionNotices::Ask);
        return;
    }
    Notice(quiet,
           "At least 2 merged soundings must be created before a Time-Section diagram can be produced." + kBlankLine +
               "Try reducing the Time Interval between merged soundings.",
           st::Information, "Insufficient data");
}

}  // namespace velt
