/*
 * Runs the GSD encoder over a range of soundings and takes the joined blocks to the data editor or
 * a save dialog. AcceptGsdStart settles the range and checks the boxes, then RunGsdEncoding copies
 * the boxes into Gsd.Header and calls EncodeRange, which builds one block per sounding. Gsd holds
 * the range, header and text between these steps, while Export.A_s carries first each single block
 * and finally the whole text. SaveGsdOptions uses the same header checks to store the replacement
 * station identifier and WMO number.
 */
#include "output/encoders/EncodeGsdRun.h"


#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodedTextSave.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

bool WholeNumber(const std::string& text, long& value) {
    if (!vb::IsNumeric(text)) return false;
    value = static_cast<long>(vb::RoundEven(vb::Val(text)));
    return true;
}

bool AcceptGsdRange(const std::string& from, const std::string& to) {
    long first = 0, last = 0;
    const bool numbers = WholeNumber(from, first) && WholeNumber(to, last);
    // A refusal leaves the earlier range in Gsd. With 8 soundings, 3 to 8 passes, but 3 to 9 and 3
    // to 3 do not.
    if (!numbers || last < first || first < 1 || last > Index.NumVelts || first == last) {
        EncoderNotice(GsdEncoderHooks, "Selected sounding range is not valid.", Snd.VELTNAME);
        return false;
    }
    Gsd.FirstSounding = first;
    Gsd.LastSounding = last;
    return true;
}

}  // namespace

bool ShowGsdProblem(const GsdProblem& problem) {
    if (problem.field == GsdField::None) return true;
    platform::CurrentPrompts().MsgBox(problem.text, platform::style::Exclamation, problem.title);
    return false;
}

namespace gsd {

bool EncodeRange() {
    WHATSUB("EncodeRange");
    Words.MSG.clear();
    Gsd.RunStarted = -1;
    Gsd.Text.clear();
    const long kept = Index.NumVelts;
    const bool plottedOnly = Sys.SoundingRangeOption == 1;
    std::string text;
    // The header data of each sounding are its own, taken quietly as in a timer run right after
    // its load and shown in the header boxes before the window's events are handled.
    EncoderServices services = GsdEncoderHooks;
    // Only this local copy of the services is changed, so the window's own hook stays as
    // installed. That hook runs first, because the header data are read from the sounding it
    // opens.
    services.OpenSounding = [] {
        if (GsdEncoderHooks.OpenSounding) GsdEncoderHooks.OpenSounding();
        const int16_t keptMode = Modes.TimerMode;
        // In timer mode LoadGSDheaderData replaces a data type word that is too long with
        // kGsdOwnWord instead of showing a message and returning false, so its result needs no
        // test here.
        Modes.TimerMode = -1;
        LoadGSDheaderData();
        Modes.TimerMode = keptMode;
        if (ShowGsdHeaderBoxes) ShowGsdHeaderBoxes();
    };
    for (long n = Gsd.FirstSounding; n <= Gsd.LastSounding; ++n) {
        Encoders.BadSoundingFlag = 0;
        // The plotted sounding is not loaded again, so its block keeps the header values that
        // RunGsdEncoding copied from the boxes.
        if (!plottedOnly) LoadForEncoding(services, n, kept, n == Gsd.LastSounding, nullptr);
        if (Words.MSG == "cancel") {
            Index.NumVelts = kept;
            return false;
        }
        if (Words.MSG == "BadSounding" || Encoders.BadSoundingFlag || Paths.DataFileName.empty()) continue;
        // This does not affect the block's date, which EncodeGSDheader takes from Gsd.Header.
        if (Snd.DataForm_s == "CODED") Snd.SoundingDTG2.clear();
        Export.A_s.clear();
        try {
            // A sounding without merged levels gives no block.
            if (!EncodeGSDdata()) continue;
            // Must follow EncodeGSDdata, since the header states the line count and appends the
            // data lines. With 20 records LastLineIndex is 19 and the count is 24: the type line,
            // three identification lines and 20 data lines.
            EncodeGSDheader();
        } catch (...) {
            // One failing sounding ends the whole run. Blocks already made are dropped, and the
            // caller reports the same outcome as for a cancel.
            Errors();
            Index.NumVelts = kept;
            Export.A_s.clear();
            return false;
        }
        // The data lines already end with a line end, so one more leaves an empty line before the
        // next block.
        if (n < Index.NumVelts) Export.A_s += vb::CrLf;
        text += Export.A_s;
    }
    // EncodeGSDheader overwrites Export.A_s for each sounding, so the joined text can go there
    // only after the loop.
    Export.A_s = text;
    Gsd.Text = text;
    Index.NumVelts = kept;
    return true;
}

}  // namespace gsd

GsdOutcome StartGsdEncoding(const std::string& from, const std::string& to, const GsdBoxes& boxes) {
    if (!AcceptGsdStart(from, to, boxes)) return GsdOutcome::Refused;
    return RunGsdEncoding(boxes);
}

bool AcceptGsdStart(const std::string& from, const std::string& to, const GsdBoxes& boxes) {
    Gsd.Refused = GsdField::None;
    if (Sys.SoundingRangeOption == -1) {
        // The range is checked before the boxes. When it is refused, Gsd.Refused stays None, as no
        // header field is at fault.
        if (!AcceptGsdRange(from, to)) return false;
    } else if (Sys.SoundingRangeOption == 1) {
        Gsd.FirstSounding = Gsd.LastSounding = Index.SoundingNum < 1 ? 1 : Index.SoundingNum;
    } else {
        Gsd.FirstSounding = 1;
        Gsd.LastSounding = Index.NumVelts;
    }
    const GsdProblem problem = gsd::HeaderProblem(boxes, false);
    Gsd.Refused = problem.field;
    return ShowGsdProblem(problem);
}

GsdOutcome RunGsdEncoding(const GsdBoxes& boxes) {
    const long kept = Index.NumVelts;
    Encoders.GSDPending = -1;
    GsdHeaderData& h = Gsd.Header;
    h.HeaderDataType = boxes.dataType;
    h.HeaderStation = boxes.station;
    h.HeaderWMO = boxes.wmo;
    h.HeaderYear = boxes.year;
    h.HeaderMonth = boxes.month;
    h.HeaderDay = boxes.day;
    h.HeaderHour = boxes.hour;
    h.HeaderMinute = boxes.minute;
    if (!gsd::EncodeRange()) {
        Encoders.GSDPending = 0;
        Index.NumVelts = kept;
        return GsdOutcome::Cancelled;
    }
    // Reset before the editor opens, because the flag is read afterwards to tell a cancelled
    // editor from a finished one.
    Encoders.EditorCancelled = 0;
    if (GsdEncoderHooks.DataEditor) GsdEncoderHooks.DataEditor(Sys.PreviewBeforeSave != 0);
    else Encoders.EditorCancelled = SaveGsdText(Export.A_s) ? 0 : -1;
    Encoders.GSDPending = 0;
    if (Encoders.EditorCancelled) return GsdOutcome::EditorCancelled;
    // Reached only when the text was dealt with; after a cancelled editor the text stays in
    // Export.A_s.
    Export.A_s.clear();
    Index.NumVelts = kept;
    return GsdOutcome::Done;
}

bool SaveGsdOptions(const GsdBoxes& boxes) {
    const GsdProblem problem = gsd::HeaderProblem(boxes, true);
    // The station identifier is stored when it passes, whatever the WMO number's check says.
    if (problem.field != GsdField::Station) Sys.GSDOptional1_s = boxes.station;
    if (problem.field == GsdField::None) Sys.GSDOptional2_s = boxes.wmo;
    return ShowGsdProblem(problem);
}

bool SaveGsdText(const std::string& text) {
    const std::string name = Paths.DataFileName.empty() ? Snd.VELTNAME : Paths.DataFileName;
    const long dot = vb::InStrRev(name, ".");
    // "flight.dat" is offered as "flight_GSD.txt".
    return SaveTextAs(text, "*.txt|*.txt|*.*|*.*", (dot > 0 ? vb::Left(name, dot - 1) : name) + "_GSD.txt");
}

}  // namespace velt
