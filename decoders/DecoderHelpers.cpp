/*
 * Gives the decoders their shared decisions and small text conversions, passing results through
 * program-wide state rather than return values. Whether a message is shown or stored depends on
 * the run: an unattended one stores the text and answers OK, so that no box waits for a user. The
 * wind procedures edit the current sounding's arrays in place and need room for one more level
 * before the shift. The elevation procedure remembers its last file and value between loads, so
 * its result depends on what was loaded before. The text helpers at the end work from their
 * argument alone.
 */
#include "decoders/DecoderHelpers.h"
#include "core/InputPrompt.h"

#include <algorithm>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderState.h"
#include "decoders/DecoderWarnings.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt {

namespace {

namespace st = platform::style;

// Marks that no elevation is remembered yet; it is compared exactly, so it must be stored as this
// same value.
constexpr float kNoElevation = -999.0f;
constexpr int kDataProcessingTab = 5;

// Grows an array to hold element `n`, keeping its contents.
template <class T>
void Hold(vb::Array<T>& a, long n) {
    // The bound is asked for only once the array is allocated. A larger array is left alone, so
    // its upper bound can exceed the level count.
    if (!a.allocated() || a.ubound() < n) a.redimPreserve(n);
}

}  // namespace

bool DecoderUnattended() {
    return Modes.quiet() || Modes.TimerActive || Modes.BatchActive || Modes.MergeMode || Modes.MergeOneRun ||
           Helpers.MultiViewRun == -1;
}

// Unattended, a later notice replaces the earlier text in StoredError, and ErrorFlag marks the
// load as failed. MsgAnswer is set on both paths, so a caller can test it without knowing the kind
// of run.
void DecoderNotice(const std::string& text, int style, const std::string& title) {
    if (DecoderUnattended()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
        Words.MsgAnswer = platform::answer::OK;
        return;
    }
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(text, style, title);
}

// Unlike DecoderNotice, the unattended path leaves StoredError and ErrorFlag alone, so the
// sounding is not refused.
void DecoderWarning(const std::string& text, int style, const std::string& title) {
    if (DecoderUnattended()) {
        DecoderWarnings.Keep(title + " " + text);
        Words.MsgAnswer = platform::answer::OK;
        return;
    }
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(text, style, title);
}

void AddSurfaceWind() {
    const long levels = Snd.WindLvl;
    if (levels < 3) return;
    if (!(Snd.HGT(1) > 2.0 && Pgm.SodarOption == -1)) return;
    const long n = levels + 1;
    // All four arrays must reach n before the shift, which writes element WindLvl + 1 in each of
    // them.
    Hold(Snd.DIR, n);
    Hold(Snd.SPD, n);
    Hold(Snd.VVEL, n);
    Hold(Snd.HGT, n);
    OpenGroundWindLevel();
    // Must follow the shift: SPD(2) is now the former lowest speed. With SurfaceWindPct 50 and a
    // lowest speed of 20, level 1 gets 10.
    Snd.SPD(1) = static_cast<float>(Pgm.SurfaceWindPct) * Snd.SPD(2) / 100.0f;
}

void OpenGroundWindLevel() {
    const long levels = Snd.WindLvl;
    // Runs from the top down so that each level is copied before it is overwritten; upwards, level
    // 1 would be repeated through the whole profile.
    for (long i = levels; i >= 1; --i) {
        Snd.DIR(i + 1) = Snd.DIR(i);
        Snd.SPD(i + 1) = Snd.SPD(i);
        Snd.VVEL(i + 1) = Snd.VVEL(i);
        Snd.HGT(i + 1) = Snd.HGT(i);
    }
    Snd.WindLvl = static_cast<int16_t>(levels + 1);
    Snd.HGT(1) = 0;
    // Level 2 now holds what was level 1, so this is the former lowest direction.
    Snd.DIR(1) = Snd.DIR(2);
    Snd.VVEL(1) = 0;
}

void DupeDataPreProcessor(long duplicatePressureLevels, long duplicateWindLevels) {
    WHATSUB("DupeDataPreProcessor");
    // Runs that nobody watches, or that must not stop, remove the duplicates.
    const bool unattended = Modes.quiet() || Modes.TimerActive || Modes.BatchActive || Modes.MergeMode;
    // Any one of these conditions settles the matter without a question; DupeAnswer then keeps its
    // earlier value.
    if (!Modes.ScrollKey.empty() || Helpers.ActivationFlag || Modes.DownloadMode || Modes.ScanMode ||
        Words.LoadType_s == "VELTmultiCROS" || Snd.PresLvl > 1000 || unattended ||
        Snd.DataForm_s == "University of Wyoming") {
        Helpers.DupeAction = 0;
        return;
    }
    if (DuplicateReportWindow) {
        // The decoder deletes them unless the report says otherwise.
        Helpers.DupeAction = 0;
        DuplicateReportWindow(duplicatePressureLevels, duplicateWindLevels);
        return;
    }
    // vb::Str writes a blank before a number that is not negative, so the labels end at the colon.
    const std::string text = "Duplicate pressure/temperature levels:" + vb::Str(duplicatePressureLevels) + std::string(vb::CrLf) +
                             "Duplicate height/wind levels:" + vb::Str(duplicateWindLevels) + std::string(vb::CrLf2) +
                             "Remove the duplicate levels?  (No keeps them.)";
    const int answer = platform::CurrentPrompts().MsgBox(text, st::YesNo | st::Question, " " + Snd.DataForm_s + " Data -- Duplicate Level Report");
    if (answer == platform::answer::Yes) {
        Helpers.DupeAction = 0;
        Helpers.DupeAnswer = 1;
    } else {
        Helpers.DupeAction = -1;
        Helpers.DupeAnswer = 2;
    }
}

bool RDXelevation() {
    WHATSUB("RDXelevation");
    // A repeated load of the same file takes the remembered value and asks nothing.
    if (Helpers.RDXlastFile == Snd.VELTNAME) {
        Snd.ElevM = Helpers.RDXlastElev;
        return true;
    }
    const bool batch = Modes.BatchActive || Modes.TimerActive;
    if (Helpers.RDXlastElev != kNoElevation && (Helpers.RDXlastFile == "startup" || batch || Helpers.RealTimerRun == -1)) {
        Snd.ElevM = Helpers.RDXlastElev;
        return true;
    }
    const std::string proposal = Helpers.RDXlastElev != kNoElevation ? vb::CStr(Helpers.RDXlastElev) : "0";
    float elevation = 0;
    // The elevation configured for radiometer files without GPS elevation (the Data
    // Processing options); RDXElevFlag/RDXElevM override a GPS elevation and are not for these.
    if (Pgm.RDXOption) {
        elevation = static_cast<float>(Pgm.RDXValue);
    } else if (Helpers.MultiViewRun) {
        // Nobody can answer a prompt here. The file is left out of the display; the rest of
        // the session goes on.
        const std::string text =
            "Filename:  " + Snd.VELTNAME + std::string(vb::CrLf2) + "The above radiometer file does not contain GPS station elevation." +
            std::string(vb::CrLf2) +
            "Therefore, you must enter the station elevation value in the Program Configurations (F9) 'Data Processing' Tab (for "
            "RDX Data) prior to auto-loading this type of data file." +
            std::string(vb::CrLf2) + "Press OK to access this configuration tab . . .";
        // DecoderUnattended would not do here: it is true whenever MultiViewRun is -1, and the box
        // would then never be shown.
        if (Modes.quiet() || Modes.TimerActive || Modes.BatchActive) {
            Words.StoredError = text;
            Words.ErrorFlag = -1;
        } else {
            platform::CurrentPrompts().MsgBox(text, st::Exclamation, "Program Abort");
            // Recorded before Open is tested, so the requested tab is kept even when no window is
            // installed.
            ProgramOptionsAt.lastTab = kDataProcessingTab;
            if (ProgramOptionsAt.Open) ProgramOptionsAt.Open(kDataProcessingTab);
        }
        // Cleared after the message text was built from VELTNAME. The remembered elevation and
        // file stay as they were.
        Snd.VELTNAME.clear();
        Paths.DataFileName.clear();
        Load.c_s = "NODATA";
        return false;
    } else {
        // The prompt has no Cancel: closing it any other way keeps the proposal. Only whole
        // metres are taken: a decimal or a word is asked again instead of becoming a rounded or
        // zero elevation.
        InputRequest ask{"Enter station elevation", "meters", proposal};
        ask.noCancel = true;
        ask.numeric = true;
        const std::optional<std::string> typed = AskInput(ask);
        // A number outside the range of CInt raises error 6 here, before ElevM or the remembered
        // values change.
        elevation = static_cast<float>(vb::CInt(vb::Val(typed ? *typed : proposal)));
    }
    // Remembering both lets a reload of this file skip the question and gives the next file its
    // proposal.
    Snd.ElevM = elevation;
    Helpers.RDXlastElev = elevation;
    Helpers.RDXlastFile = Snd.VELTNAME;
    return true;
}

std::string RemoveCHR10s_s(const std::string& path) {
    WHATSUB("RemoveCHR10s$");
    const std::string bytes = vb::ReadFileBytes(vb::ResolvePath(path));
    std::string result;
    // A line ends at CR or CR LF; line feeds inside it split it further.
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t cr = bytes.find('\r', start);
        const std::size_t end = cr == std::string::npos ? bytes.size() : cr;
        const std::string line = bytes.substr(start, end - start);
        std::size_t from = 0;
        // Each line feed closes a piece, even an empty one: "a\n\nb" gives "a", a blank line and
        // "b".
        for (std::size_t lf = line.find('\n'); lf != std::string::npos; lf = line.find('\n', from)) {
            result += line.substr(from, lf - from) + std::string(vb::CrLf);
            from = lf + 1;
        }
        // Writes the rest after the last line feed. An empty rest adds nothing, so "a\n" gives one
        // line, and an empty line ended by CR LF is dropped.
        if (from < line.size()) result += line.substr(from) + std::string(vb::CrLf);
        start = end + 1;
        // Skips the line feed of a CR LF pair; otherwise it would open the next line and add a
        // blank one.
        if (cr != std::string::npos && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return result;
}

std::string UnitsTransform(const std::string& unit) {
    WHATSUB("UnitsTransform");
    const long p = vb::InStr(unit, "^");
    // The first "^" decides. In "m/s^2" the text after it is "2", so it is converted; "m^2/s"
    // leaves "2/s" and stays unchanged.
    if (p == 0 || p == vb::Len(unit)) return unit;
    const std::string after = vb::Mid(unit, p + 1);
    // One Windows-1252 byte, not UTF-8, so the result is one character shorter than the unit.
    if (after == "2") return vb::Replace(unit, "^2", "\xB2");
    if (after == "3") return vb::Replace(unit, "^3", "\xB3");
    return unit;
}

std::string AutoScale(const vb::Array<float>& values) {
    WHATSUB("AutoScale");
    long most = 0;
    if (values.allocated())
        for (long i = 1; i <= values.ubound(); ++i) {
            // Decimals are counted in the written text: 12.25 has its point at 3 of 5 characters,
            // giving 2 and the format "0.00".
            const std::string text = vb::Trim(vb::Str(values(i)));
            const long point = vb::InStr(text, ".");
            most = std::max(most, point == 0 ? 0L : vb::Len(text) - point);
        }
    // An unallocated array also ends here with "0"; more than three decimals fall through to
    // "0.000".
    if (most == 0) return "0";
    if (most == 1) return "0.0";
    if (most == 2) return "0.00";
    return "0.000";
}

}  // namespace velt
