/*
 * Turns a run of soundings into one BUFKIT text and hands it on for saving. AcceptBufkitBoxes puts
 * the checked date group, identifier and range into Bufkit and BufkitRun, which the run then
 * reads, so it has to succeed first. RunBufkitEncoding calls EncodeBUFKITrange, which gathers the
 * block of each usable sounding through Export.A_s, and then passes the text to the data editor or
 * straight to the save dialog. Words.MSG carries a cancel from the loading step back to both.
 */
#include "output/encoders/EncodeBufkitRun.h"

#include "core/DiagramLayout.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/DateToText.h"
#include "output/encoders/EncodeBUFKIT.h"
#include "output/encoders/EncodedTextSave.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// "DTG: yyyy-mm-dd hh:nn..." as "YYMMDD/HHMM".
std::string FromDtgText(const std::string& t) {
    // Columns count from 1: "DTG: 2011-05-22 12:00" has its two-digit year at 8 and its hour at
    // 17, giving "110522/1200".
    return vb::Mid(t, 8, 2) + vb::Mid(t, 11, 2) + vb::Mid(t, 14, 2) + "/" + vb::Mid(t, 17, 2) + vb::Mid(t, 20, 2);
}

// A whole number typed in a box; nothing for a text that is no number.
bool WholeNumber(const std::string& text, long& value) {
    if (!vb::IsNumeric(text)) return false;
    // Halves go to the even neighbour: "2.5" becomes 2, "3.5" becomes 4.
    value = static_cast<long>(vb::RoundEven(vb::Val(text)));
    return true;
}

}  // namespace

std::string ProposeBufkitDtg() {
    if (!Snd.SoundingDTG2.empty()) return FromDtgText(Snd.SoundingDTG2);
    if (!Snd.SoundingDTG.empty()) return Snd.SoundingDTG;
    const std::string& coded = Load.DecodedDTG_s;
    if (!coded.empty()) {
        const long month = MonthConverter(vb::Mid(coded, 8, 3));
        // "12Z 22 MAY 11" becomes "110522/1200"; the coded date has no minutes, hence the fixed
        // "00".
        return vb::Right(coded, 2) + vb::Format(month, "00") + vb::Mid(coded, 5, 2) + "/" + vb::Left(coded, 2) + "00";
    }
    // The prefix shifts the date to the columns FromDtgText reads.
    return FromDtgText("DTG: " + DateToText(vb::Int(vb::Now())));
}

bool AcceptBufkitBoxes(const std::string& dtg, const std::string& from, const std::string& to,
                       const std::string& identifier) {
    const std::string group = vb::Trim(dtg);
    if (!CheckBUFKITdtg(group)) {
        EncoderNotice(BufkitEncoderHooks, "The DTG value format is incorrect.", Snd.VELTNAME);
        return false;
    }
    if (Sys.SoundingRangeOption == -1) {
        long first = 0, last = 0;
        const bool numbers = WholeNumber(from, first) && WholeNumber(to, last);
        // Equal ends are refused too: 3 to 4 passes, 3 to 3 does not.
        if (!numbers || last < first || first <= 0 || last > Index.NumVelts || first == last) {
            EncoderNotice(BufkitEncoderHooks, "Selected sounding range is not valid.", Snd.VELTNAME);
            return false;
        }
        BufkitRun.First = first;
        BufkitRun.Last = last;
    }
    const bool blank = vb::Trim(identifier).empty();
    if (!blank && vb::Len(identifier) != 4) {
        EncoderNotice(BufkitEncoderHooks, "The ICAO text must be 4 characters long (or blank).", identifier);
        return false;
    }
    // Stored only once every check has passed, so a refusal leaves the previous group and
    // identifier in place.
    Bufkit.DTG = group;
    Bufkit.Identifier = blank ? std::string() : vb::UCase(identifier);
    return true;
}

void EncodeBUFKITrange() {
    WHATSUB("EncodeBUFKITrange");
    BufkitEncoderRun& r = BufkitRun;
    long counter = r.First - 1;
    Words.MSG.clear();
    // The header step adds the interval before writing, so the first period gets 0: with an
    // interval of 3 the counter runs -3, 0, 3.
    Bufkit.PeriodCounter = -Bufkit.Interval;
    Bufkit.SurfaceText.clear();
    r.Started = true;
    r.Text.clear();
    const long kept = Index.NumVelts;
    const bool current = Sys.SoundingRangeOption == 1;
    std::string text;
    for (long n = r.First; n <= r.Last; ++n) {
        // Cleared for each sounding, or one bad sounding would make the later ones be skipped as
        // well.
        Encoders.BadSoundingFlag = 0;
        if (!current) {
            ++counter;
            LoadForEncoding(BufkitEncoderHooks, counter, kept, n == r.Last, &Encoders.BufkitEncodeRun);
        }
        if (Words.MSG == "cancel") {
            Index.NumVelts = kept;
            return;
        }
        // A skipped sounding advances neither date nor counter: with an interval of 3 and the
        // second of three unusable, the third is written as hour 3, not 6.
        if (Words.MSG == "BadSounding" || Encoders.BadSoundingFlag || Paths.DataFileName.empty()) continue;
        // Has to come first, as it replaces Export.A_s, to which the level rows are then appended.
        EncodeBUFKITheader();
        EncodeBUFKITdata();
        EncodeBUFKITsurface();
        // Compared with the file's count, not the range's end: for 2 to 4 of 10 soundings, the
        // block of 4 gets the return too.
        if (n < Index.NumVelts) Export.A_s += "\r";
        text += Export.A_s;
    }
    text += Bufkit.SurfaceText + std::string(vb::CrLf);
    Export.A_s = text;
    r.Text = text;
    Index.NumVelts = kept;
}

std::string BufkitFileName() {
    return "nam_" + vb::LCase(Bufkit.Identifier.empty() ? std::string("XXXX") : Bufkit.Identifier) + ".buf";
}

bool SaveBufkitText(const std::string& text) {
    const std::string& name = Snd.VELTNAME;
    const long dot = vb::InStrRev(name, ".");
    // Only the last extension is replaced: "a.b.csv" becomes "a.b.buf".
    return SaveTextAs(text, "*.buf|*.buf|*.*|*.*", (dot > 0 ? vb::Left(name, dot) : name + ".") + "buf");
}

bool RunBufkitEncoding() {
    EncodeBUFKITrange();
    if (Words.MSG == "cancel") return false;
    Encoders.BUFKITPending = -1;
    // Cleared beforehand so that a nonzero value after the hand-over means the text was plotted
    // meanwhile.
    Layout.DiagramDrawn = 0;
    const std::string keptName = Snd.VELTNAME;
    // Lent to the save step, which derives the dialog's file name from VELTNAME.
    Snd.VELTNAME = BufkitFileName();
    Export.A_s = BufkitRun.Text;
    if (BufkitEncoderHooks.DataEditor) BufkitEncoderHooks.DataEditor(Sys.PreviewBeforeSave != 0);
    else SaveBufkitText(Export.A_s);
    // A saved text that was plotted at once has become the sounding shown.
    if (!Layout.DiagramDrawn) Snd.VELTNAME = keptName;
    Encoders.BUFKITPending = 0;
    // True means the run finished; a save dialog that was cancelled gives true as well.
    return true;
}

}  // namespace velt
