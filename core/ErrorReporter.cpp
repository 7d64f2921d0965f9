#include "core/ErrorReporter.h"

#include <cstdio>
#include <exception>
#include <new>

#include "core/CoreHooks.h"
#include "core/DiagnosticLog.h"
#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr int kOutOfMemory = 7;
constexpr int kInternalError = 51;
constexpr int kAnalysesBoxHelpTopic = 1780;

std::string Crlf2() { return std::string(vb::CrLf2); }

// The bad-sounding text (2224) for the caller's situation.
std::string BadSoundingText() {
    const std::string shortText = "Non-standard format and/or bad data.";
    if (Modes.TimerMode) {
        Words.StoredError = shortText;
        return shortText;
    }
    if (Modes.NoDataChecks == -1)
        return Paths.DataFileName + "  /  " + CoreHooks.SoundingInfo() + Crlf2() +
               "This sounding has bad data or a non-standard format." + "\r" +
               "This sounding will not be used for this dataset." + Crlf2() +
               "For more information about this error, load this file into" + "\r" +
               "VELT's main Sounding (Skew-T) screen for processing.";
    if (Modes.DownloadMode) return shortText;
    std::string text = "File: " + Paths.DataFileName + Crlf2() + "Info: " + CoreHooks.SoundingInfo() + Crlf2();
    if (CoreHooks.SoundingCount() > 1) text += "Problem profile is  #" + vb::Str(CoreHooks.SoundingNumber()) + Crlf2();
    return text + "This sounding has bad data or a non-standard format." + "\r" +
           "Resulting data calculations are not reliable." + Crlf2() +
           "Correct the data error or send the datafile to NIV for assistance.";
}

// MSG and MsgStyle for an error number; the unexpected ones also drop the sounding, and name
// `file` when the failure happened while it was read.
void ComposeMessage(int number, float x, const std::string& file) {
    std::string& msg = Words.MSG;
    int style = st::Exclamation;
    switch (number) {
        case 9:
            msg = "Source contains bad data";
            break;
        case 52:
            LogCheck("ErrorCode:Errors:100  DriveFileName$ = " + Paths.DriveFileName);
            msg = "Incorrect Path and/or Filename." + Crlf2() + Paths.DriveFileName;
            break;
        case 53:
            msg = (file.empty() ? Paths.DriveD + Paths.DataFileName : file) + " does not exist.";
            CoreHooks.HideProcessPanel();
            break;
        case 58:
            msg = Paths.DataFileName + " already exists." + Crlf2() + "Replace existing file?";
            style = st::Question | st::YesNo;
            break;
        case 61:
            msg = "Disk is probably full.";
            style = st::Critical;
            break;
        case 62:
            msg = msg == "autoload" ? "Data for " + CoreHooks.SoundingInfo() + " can not be found."
                                    : "Data file is corrupt, incomplete, or has incorrect format.";
            style = st::Critical;
            break;
        case 68:
            msg = "Selected device is not available.";
            break;
        case 71:
            msg = "Destination DRIVE does not exist, or" + Crlf2() + "Insert a disk in the drive and close the door.";
            style = st::Exclamation | st::OKCancel;
            break;
        case 75:
        case 76:
            LogCheck("ErrorCode:Errors:100");
            msg = "Drive and/or File Path does not exist.";
            CoreHooks.HideProcessPanel();
            break;
        case 380:
            msg = "Invalid keyboard entry.";
            break;
        case 482:
            msg = "Printer Problem.";
            style = st::Critical;
            break;
        case progerr::RawFormatProblem:
            msg = "Warning ...  " + Paths.DriveFileName + "\r" + "has a RAW Data format problem." + Crlf2() +
                  "Please e-mail this data file to NIV for assistance.";
            break;
        case progerr::NonStandardFormat:
            msg = "Data format is probably non-standard.";
            break;
        case progerr::UnusualTemperature:
            msg = "Data contains unusual temperature values at" + vb::Str(x) + " " + Pgm.PressureUnits_s;
            break;
        case progerr::SurfacePressure:
            msg = "Reported TTAA surface pressure is" + vb::Str(x) + " " + Pgm.PressureUnits_s;
            style = st::Critical;
            break;
        case progerr::TooFewLevels:
            msg = "Data file must have at least 2 Pressure/Temperature levels.";
            style = st::Critical;
            break;
        case progerr::FirstWindHeight:
            msg = "The first Wind data level Height must equal 0 meters.";
            style = st::Critical;
            break;
        case progerr::BadSounding:
            msg = BadSoundingText();
            break;
        case progerr::BadUrl:
            msg = "The URL is bad.";
            style = st::Critical;
            break;
        default:
            msg = "Unexpected error from " + Proc.WhatSub + " error = " + vb::CStr(number);
            if (!file.empty()) msg += Crlf2() + "File: " + file;
            style = st::Critical;
            // The reset below would take unsaved edits with it: the sounding as it stands
            // goes to recover.raw in the user folder first.
            CoreHooks.SaveRecovery();
            CoreHooks.DropSounding();
            if (Modes.MultiFileRun == -1) Words.ErrorFlag = -1;
            break;
    }
    Words.MsgStyle = vb::CStr(style);
}

}  // namespace

int PendingErrorNumber() {
    std::exception_ptr pending = std::current_exception();
    if (!pending) return 0;
    try {
        std::rethrow_exception(pending);
    } catch (const platform::UnexpectedPrompt&) {
        throw;  // a question a test did not script: the test fails, nothing is reported
    } catch (const HookMissing&) {
        throw;  // wiring app/ forgot: the start or the test fails, nothing is reported
    } catch (const vb::RuntimeError& e) {
        return e.number();
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    } catch (...) {
        return kInternalError;
    }
}

void Errors() { Errors(0); }

void Errors(int number, float x) { ErrorsOnFile(number, x, {}); }

void ErrorsOnFile(int number, float x, const std::string& file) {
    platform::SetProgramPointer(platform::kDefaultPointer);
    int pending = PendingErrorNumber();
    if (pending != 0) number = pending;
    ComposeMessage(number, x, file);
    if (Modes.quiet()) {
        Words.StoredError = Words.MSG;
        Words.ErrorFlag = -1;
        return;
    }
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(Words.MSG, static_cast<int>(vb::Val(Words.MsgStyle)),
                                                        std::string(ProgramTitle));
}

std::optional<int> ReportEventFailure() {
    try {
        throw;
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (const ProgramHalt& halt) {
        return halt.exitCode;
    } catch (const HookMissing& e) {
        // Wiring forgotten: named where the developer and the user both see it.
        platform::SetProgramPointer(platform::kDefaultPointer);
        const std::string text = "Unexpected error from " + Proc.WhatSub + ": " + e.what();
        LogWrite(text);
        std::fprintf(stderr, "%s\n", text.c_str());
        std::fflush(stderr);
        if (!Modes.quiet()) platform::CurrentPrompts().MsgBox(text, st::Critical, std::string(ProgramTitle));
    } catch (...) {
        Errors();
    }
    return std::nullopt;
}

void AnalysesBoxNotice() {
    platform::MessageBoxRequest box;
    box.text = "The 'Analyses Box' option must be turn ON in order to analyse this data." + Crlf2() +
               "Do this in the Diagram Options, Tab 1 (Format) configuration screen.";
    box.style = st::OKOnly | st::HelpButton;
    box.title = Words.MsgTitle;
    box.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
    box.helpContext = kAnalysesBoxHelpTopic;
    platform::CurrentPrompts().MsgBox(box);
    Words.MsgTitle.clear();
}

void MaxSoundingsNotice() {
    // The listing that stops here runs under the hourglass; the notice is read with the arrow.
    platform::SetProgramPointer(platform::kDefaultPointer);
    platform::CurrentPrompts().MsgBox(
        "VELT can only load a maximum of 32,000 soundings at a time.  Any remaining data will not be processed.",
        st::Exclamation, "Maximum limit reached");
}

}  // namespace velt
