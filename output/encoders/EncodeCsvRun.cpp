/*
 * Turns a range of soundings from the open file into one CSV text and hands it to the data editor,
 * or to a save dialog when no editor is installed. StartCsvEncoding first settles the range in
 * CsvRun, then RunCsvEncoding runs EncodeRange and passes CsvRun.Text on through Export.A_s.
 * Words.MSG carries the result of the loads: "cancel" ends the run, and "BadSounding" passes over
 * one sounding. The box checks change the stored range or mask only when they accept the input.
 */
#include "output/encoders/EncodeCsvRun.h"

#include "analysis/VeltCalc.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeCSV.h"
#include "output/encoders/EncodedTextSave.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

namespace st = platform::style;

// A whole number typed in a box; nothing for a text that is no number.
bool WholeNumber(const std::string& text, long& value) {
    // value is left untouched on refusal, so callers must test the result first. Fractions are
    // rounded, with halves going to the even number: "2.5" gives 2 and "3.5" gives 4.
    if (!vb::IsNumeric(text)) return false;
    value = static_cast<long>(vb::RoundEven(vb::Val(text)));
    return true;
}

// A radiometer's date and time "mm/dd/yy hh:nn:ss" as "yyyy-mm-dd hh:nn:ss" (two-digit years
// below 30 are this century's); any other text is given back as it is.
std::string IsoMoment(const std::string& t) {
    if (vb::Len(t) != 17 || t[2] != '/' || t[5] != '/' || t[8] != ' ' || t[11] != ':' || t[14] != ':') return t;
    for (int i : {0, 1, 3, 4, 6, 7, 9, 10, 12, 13, 15, 16})
        if (t[static_cast<std::size_t>(i)] < '0' || t[static_cast<std::size_t>(i)] > '9') return t;
    const int yy = static_cast<int>(vb::Val(t.substr(6, 2)));
    // "07/04/29 12:00:00" becomes "2029-07-04 12:00:00", while year 30 becomes 1930.
    const std::string year = vb::CStr(yy < 30 ? 2000 + yy : 1900 + yy);
    return year + "-" + t.substr(0, 2) + "-" + t.substr(3, 2) + " " + t.substr(9);
}

}  // namespace

bool AcceptCsvRange(const std::string& fromText, const std::string& toText) {
    long from = 0, to = 0;
    const bool numbers = WholeNumber(fromText, from) && WholeNumber(toText, to);
    if (!numbers || from > to || from < 1 || to > Index.NumVelts || from == to) {
        EncoderNotice(CsvEncoderHooks, "Selected sounding range is not valid.", Snd.VELTNAME);
        return false;
    }
    CsvRun.From = from;
    CsvRun.To = to;
    return true;
}

std::string CsvDateBoxProblem(int box, const std::string& text) {
    struct Limit {
        long low, high;
        const char* name;
    };
    static constexpr Limit kLimits[] = {{1111, 3333, "Year"}, {1, 12, "Month"},   {1, 31, "Day"},
                                        {0, 23, "Hour"},      {0, 59, "Minutes"}, {0, 59, "Seconds"}};
    // box indexes the table directly, so it must be 0 to 5 and the rows must keep the order of the
    // boxes. Each box is judged alone.
    const Limit& l = kLimits[box];
    long value = 0;
    if (!WholeNumber(text, value) || value < l.low || value > l.high)
        return std::string("Correct the ") + l.name + " value.";
    return {};
}

bool AcceptCsvDateBox(int box, const std::string& text) {
    const std::string problem = CsvDateBoxProblem(box, text);
    if (problem.empty()) return true;
    platform::CurrentPrompts().MsgBox(problem, st::Information, "Date/Time error");
    return false;
}

bool AcceptCsvMask(const std::string& mask) {
    if (!FileMaskAccepted(mask)) return false;
    Sys.CSVFileMask_s = mask;
    return true;
}

void EncodeRange() {
    WHATSUB("EncodeRange");
    Words.MSG.clear();
    CsvRun.Running = true;
    CsvRun.Text.clear();
    const long saved = Index.NumVelts;
    const bool plottedOnly = Sys.SoundingRangeOption == 1;
    // One below From, because it is raised before each load. For the plotted sounding it is not
    // raised at all, so the separator test below uses Index.SoundingNum instead.
    long counter = CsvRun.From - 1;
    std::string text;
    for (long n = CsvRun.From; n <= CsvRun.To; ++n) {
        // Cleared on each turn, or one bad sounding would make the following ones be skipped too.
        Encoders.BadSoundingFlag = 0;
        if (!plottedOnly) {
            ++counter;
            LoadForEncoding(CsvEncoderHooks, counter, saved, n == CsvRun.To, &Encoders.CsvEncodeRun);
        }
        if (Words.MSG == "cancel") {
            Index.NumVelts = saved;
            CsvRun.Text.clear();
            return;
        }
        if (Words.MSG == "BadSounding" || Encoders.BadSoundingFlag || Paths.DataFileName.empty()) continue;
        if (Snd.DataForm_s == "Radiometric" && Load.FileFormat == "RadioCSVscans" && vb::Len(Snd.VELTINFO) >= 17) {
            // The moment is the last 17 characters of the text. A converted moment no longer has
            // slashes in the tested places, so encoding the plotted sounding twice does not alter
            // it again.
            const std::string when = vb::Right(Snd.VELTINFO, 17);
            const long at = vb::InStr(Snd.VELTINFO, when);
            Snd.VELTINFO = vb::Left(Snd.VELTINFO, at - 1) + IsoMoment(when) + vb::Mid(Snd.VELTINFO, at + 17);
        }
        if (Snd.DataForm_s == "CODED") {
            Sys.CSVInfoLine1_s = Snd.StationPlace;
            Snd.SoundingDTG2 = CsvRun.CodedDtg;
        }
        std::string block;
        EncodeCSV writer;
        writer.EncodeCSVheader(block, Sys.CSVInfoLine1_s, Sys.CSVInfoLine2_s, "", "");
        writer.EncodeCSVdata(block, "", "");
        const long number = plottedOnly ? Index.SoundingNum : counter;
        // In a file of 5 soundings, blocks 1 to 4 get the separator and block 5 gets none.
        if (number < saved) block += "\r";
        text += block;
    }
    Index.NumVelts = saved;
    // Stored only after the whole loop, so a cancelled run never leaves a partial text.
    CsvRun.Text = text;
}

bool SaveCsvText(const std::string& text) {
    const std::string name = Paths.DataFileName.empty() ? Snd.VELTNAME : Paths.DataFileName;
    // Only the last extension is replaced: "a.b.dat" is offered as "a.b.csv", and a name without a
    // dot just gains ".csv".
    const long dot = vb::InStrRev(name, ".");
    return SaveTextAs(text, "*.csv|*.csv|*.*|*.*", (dot > 0 ? vb::Left(name, dot - 1) : name) + ".csv");
}

bool ChooseCsvRange(const std::string& fromText, const std::string& toText) {
    if (Sys.SoundingRangeOption == -1) return AcceptCsvRange(fromText, toText);
    if (Sys.SoundingRangeOption == 1) {
        // A single sounding is valid here, though the typed range refuses From = To. A number
        // below 1 counts as 1, so the loop runs exactly once.
        CsvRun.From = CsvRun.To = Index.SoundingNum < 1 ? 1 : Index.SoundingNum;
    } else {
        CsvRun.From = 1;
        // With no soundings To is 0, the loop does not run and the text stays empty.
        CsvRun.To = Index.NumVelts;
    }
    return true;
}

bool StartCsvEncoding(const std::string& fromText, const std::string& toText) {
    if (!ChooseCsvRange(fromText, toText)) return false;
    RunCsvEncoding();
    return true;
}

void RunCsvEncoding() {
    Encoders.CSVPending = -1;
    EncodeRange();
    // After a cancel Export.A_s keeps what it held and neither the editor nor the save dialog
    // opens.
    if (Words.MSG != "cancel") {
        Export.A_s = CsvRun.Text;
        if (CsvEncoderHooks.DataEditor) CsvEncoderHooks.DataEditor(Sys.PreviewBeforeSave != 0);
        else SaveCsvText(Export.A_s);
    }
    Encoders.CSVPending = 0;
}

}  // namespace velt
