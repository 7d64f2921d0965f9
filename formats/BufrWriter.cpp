/*
 * Builds three messages, each section by section, in one memory buffer and writes the file at the
 * end. EncodeBUFR resets Writer and runs the section functions in order; they read
 * Writer.MessageNum to choose their content, append to Writer.Out and leave start positions in
 * Writer so that lengths and counts can be filled in later. Values pass through PutDataValue,
 * which takes the number or text from the current sounding and its scale and width from GetTableB,
 * using the fields of Bufr shared with the reader. A refusal sets Writer.BUFRerror_s, which the
 * callers test to unwind before anything reaches the disk.
 */
#include "formats/BufrWriter.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "formats/BufrDescriptors.h"
#include "formats/BufrState.h"
#include "formats/BufrTables.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/SoundingIndex.h"

namespace velt::bufr {

namespace {

// Marks an absent value in the sounding arrays as well as in this code. It is a whole number that
// a float holds exactly, so the == tests stay reliable after widening to double.
constexpr double kMissing = -999;
constexpr double kFeetToMetres = 0.3048;
constexpr double kKnotsToMs = 0.514444;
constexpr double kKelvin = 273.15;
// The edition of the messages and the version of the master tables they name.
constexpr int kEdition = 3;
constexpr int kMasterTables = 12;

// The three local Table B entries of message 1, each 112 characters in the order F, X, Y, name
// (two lines of 32), unit (24), scale sign, scale (3), reference sign, reference (10), width (3).
constexpr const char* kLocalEntries[3] = {
    "0" "01" "019" "LSTN     TABLE B ENTRY - LONG ST" "ATION OR SITE NAME              "
    "CCITT IA5               " "+" "0  " "+" "0         " "480",
    "0" "01" "096" "STAQ     TABLE B ENTRY - ORIGINA" "TING OFFICE                     "
    "CCITT IA5               " "+" "0  " "+" "0         " "320",
    "0" "11" "002" "WSPD     WIND SPEED             " "                                "
    "m/s                     " "+" "2  " "+" "0         " "13 "};

// PutSoundings writes the station values in this order, while PutSection3 spells out the same four
// descriptors itself. Both lists must change together, or a reader takes the bits of one element
// for another.
const char* const kStationDescriptors[] = {"001019", "005002", "006002", "007001"};
// One list serves the replication factor, the descriptors of section 3 and the values of section
// 4, so those three agree. An element added here also needs a branch in ValueOf, which otherwise
// yields 0 for it.
const char* const kLevelDescriptors[] = {"007004", "010009", "012001", "012003",
                                         "011001", "011002", "011006", "020198"};

template <class F>
const F& Hook(const F& f, const char* name) {
    if (!f) throw std::logic_error(std::string("BUFR encoder hook not installed: ") + name);
    return f;
}

// An array that was not allocated, or is shorter than the level count, gives the missing value
// instead of an error.
double At(const vb::Array<float>& a, long k) {
    return a.allocated() && k >= 0 && k <= a.ubound() ? static_cast<double>(a(k)) : kMissing;
}

// A section's length into the three octets after `start`, padded to even when asked.
void CloseSection(bool even) {
    WriterState& w = Writer;
    // Section 3 of message 2 shows the padding: 4 octets of opening, 3 of count and flags and 4 of
    // descriptors make 11, so a zero octet is added and 12 is stored. The stored length includes
    // the padding.
    long length = w.Out.FilePos() - w.SectionStart;
    if (even && length % 2 != 0) {
        w.Out.PutByte(0);
        ++length;
    }
    w.Out.PutNumberAt(w.SectionStart + 1, length, 3);
}

// Starts a section with three zero octets that hold the place of the length until CloseSection,
// then one reserved octet. SectionStart is a single field, so a section must be closed before the
// next is opened.
void OpenSection() {
    WriterState& w = Writer;
    w.SectionStart = w.Out.FilePos();
    for (int i = 0; i < 3; ++i) w.Out.PutByte(0);
    w.Out.PutByte(0);
}

struct Value {
    double number = kMissing;
    std::string text;
    bool isText = false;
};

// Gives the value in the unit of the table element, before scaling: kelvin, m/s and metres from
// the Celsius, knots and feet of the sounding. South latitudes and west longitudes come out
// negative.
Value ValueOf(const std::string& d, long k) {
    const auto& s = Snd;
    const auto& a = Analysis;
    const auto& c = BufrChoices;
    Value v;
    v.number = 0;
    auto text = [&](const std::string& t) {
        v.isText = true;
        v.text = t;
    };
    // A direction of 0 stands for a level without wind, so the speed and the vertical velocity of
    // that level go out as missing too.
    const double dir = At(a.LvlDir, k);
    if (d == "001019") text(s.VELTINFO);
    else if (d == "001095") text(c.ObserverID_s);
    else if (d == "001096") text(c.StationAcq_s);
    else if (d == "005002") v.number = !HemisphereKnown(s.LatHem) ? kMissing : (s.LatHem == "S" ? -s.LatDM : s.LatDM);
    else if (d == "006002") v.number = !HemisphereKnown(s.LonHem) ? kMissing : (s.LonHem == "W" ? -s.LonDM : s.LonDM);
    else if (d == "007001") v.number = s.ElevM;
    else if (d == "007004") {
        const double p = At(a.AllPRS, k);
        v.number = p == 0 ? kMissing : p;
    } else if (d == "010009") {
        const double ht = s.HT.allocated() && k <= s.HT.ubound() ? s.HT(k) : kMissing;
        // Heights are held in feet and go out in whole metres: 1000 ft is 304.8 m and becomes 305.
        // The missing mark is tested first, since converting it would turn it into an ordinary
        // number.
        v.number = ht == kMissing ? kMissing : vb::RoundEven(ht * kFeetToMetres);
    } else if (d == "011001") v.number = dir == 0 ? kMissing : dir;
    else if (d == "011002") v.number = dir == 0 ? kMissing : At(a.LvlSpd, k) * kKnotsToMs;
    else if (d == "011006") v.number = dir != 0 && s.WindWFlag ? At(a.AllVVEL, k) * kKnotsToMs : kMissing;
    else if (d == "012001" || d == "012003") {
        // A merged level that carries only a wind has no temperature: its 0 is not 0 C.
        const bool temperature = At(a.AllPRS, k) > 0;
        if (d == "012001") {
            const double t = At(a.AllTMP, k);
            v.number = !temperature || t == kMissing ? kMissing : t + kKelvin;
        } else {
            // Both 999.9 and -999 mean no dew point. The comparison stays in float because 999.9
            // has no exact binary form, and a float never equals the double constant.
            const float td = a.AllDPT.allocated() && k <= a.AllDPT.ubound() ? a.AllDPT(k) : 999.9f;
            v.number = !temperature || td == 999.9f || td == -999 ? kMissing : static_cast<double>(td) + kKelvin;
        }
    } else if (d == "020198") {
        if (s.CloudFracFlag) {
            double cover = kMissing;
            // Cover merged by level comes first; without that array, AllToPT leads from the merged
            // level to its entry in CLOUDFRAC, and an index of 0 or less means the level has none.
            if (a.AllCLOUD.allocated()) cover = At(a.AllCLOUD, k);
            else if (a.AllToPT.allocated() && k <= a.AllToPT.ubound() && a.AllToPT(k) > 0)
                cover = At(s.CLOUDFRAC, a.AllToPT(k));
            v.number = cover == kMissing ? kMissing : vb::RoundEven(cover);
        }
    }
    return v;
}

// Message 3: the station values and the levels of each sounding of the range.
void PutSoundings() {
    WriterState& w = Writer;
    // Each load replaces the current sounding and moves SoundingNum, so the user's position is
    // kept here and put back after the loop.
    const long keptNum = Index.SoundingNum, keptVelts = Index.NumVelts;
    for (long i = w.EncodeFrom; i <= w.EncodeTo; ++i) {
        LoadEncodeSounding(i, keptVelts);
        if (Words.MSG == "cancel") {
            w.BUFRerror_s = "error";
            return;
        }
        // Skipped before a bit is written, so the subsets stay contiguous and SubsetsWritten
        // counts only those present.
        if (Words.MSG == "BadSounding") continue;
        for (const char* d : kStationDescriptors) {
            PutDataValue(d, 0);
            if (w.BUFRerror_s == "error") return;
        }
        const long levels = Analysis.AllLvl;
        w.Out.PutBits(levels, 16, "I");
        for (long k = 1; k <= levels; ++k) {
            for (const char* d : kLevelDescriptors) {
                PutDataValue(d, k);
                if (w.BUFRerror_s == "error") return;
                // Unlike a bad sounding, which is passed over, this ends the whole run.
                if (Snd.PresLvl == 0) {
                    platform::CurrentPrompts().MsgBox("Sounding data requires both Pressure & Temperature data.",
                                                      platform::style::Information, "Insufficient data");
                    w.BUFRerror_s = "error";
                    return;
                }
            }
        }
        ++w.SubsetsWritten;
    }
    Index.SoundingNum = keptNum;
    Index.NumVelts = keptVelts;
    // Only a file with several soundings had its current one replaced, so only then is the
    // original loaded again.
    if (keptVelts > 1) {
        ClearData();
        Words.MSG = "restore data";
        LoadEncodeSounding(keptNum, keptVelts);
    }
}

}  // namespace

// Packs F into the top two bits and X into the lower six of the first octet, with Y in the second:
// 309066 gives 3 * 64 + 9 = 201, then 66.
void PutDescriptor(const std::string& d) {
    const int f = static_cast<int>(vb::Val(vb::Left(d, 1)));
    const int x = static_cast<int>(vb::Val(vb::Mid(d, 2, 2)));
    const int y = static_cast<int>(vb::Val(vb::Mid(d, 4, 3)));
    Writer.Out.PutByte(f * 64 + x);
    Writer.Out.PutByte(y);
}

void PutSection0() {
    WriterState& w = Writer;
    w.MessageStart = w.Out.FilePos();
    w.Out.PutChars("BUFR");
    // Room for the total message length, which PutSection5 fills in once the end is known.
    for (int i = 0; i < 3; ++i) w.Out.PutByte(0);
    w.Out.PutByte(kEdition);
}

void PutSection1() {
    WriterState& w = Writer;
    const EncoderChoices& c = BufrChoices;
    const bool first = w.MessageNum == 1;
    w.Out.PutByte(0);
    w.Out.PutByte(0);
    // The section has a fixed length of 18 octets, counting these three; an octet added or removed
    // below must change it.
    w.Out.PutByte(18);
    w.Out.PutByte(0);  // master table
    w.Out.PutByte(0);  // sub-centre
    w.Out.PutByte(c.CentreText_s.empty() ? 255 : static_cast<int>(vb::Val(c.CentreText_s)));
    w.Out.PutByte(0);  // update sequence number
    // 128 announces the optional section 2. It must agree with EncodeBUFR, which calls PutSection2
    // for message 1 alone.
    w.Out.PutByte(first ? 128 : 0);
    w.Out.PutByte(first ? 11 : c.DataCategory);
    w.Out.PutByte(first ? 0 : c.DataSubCategory);
    w.Out.PutByte(kMasterTables);
    w.Out.PutByte(0);  // local tables
    // The time stamped on the message is that of the encoding, not that of the sounding.
    const vb::Date now = vb::Now();
    w.Out.PutByte(vb::Year(now) % 100);
    w.Out.PutByte(vb::Month(now));
    w.Out.PutByte(vb::Day(now));
    w.Out.PutByte(vb::Hour(now));
    w.Out.PutByte(vb::Minute(now));
    w.Out.PutByte(0);
}

void PutSection2() {
    WriterState& w = Writer;
    w.Out.PutByte(0);
    w.Out.PutByte(0);
    // Sixteen octets: four of opening, then three groups of four characters. VersionCode must
    // therefore be exactly four characters long.
    w.Out.PutByte(16);
    w.Out.PutByte(0);
    w.Out.PutChars("VELT");
    w.Out.PutChars(VersionCode);
    w.Out.PutChars("    ");
}

void PutSection3() {
    WriterState& w = Writer;
    OpenSection();
    auto descriptors = [](std::initializer_list<const char*> list) {
        for (const char* d : list) PutDescriptor(d);
    };
    if (w.MessageNum == 3) {
        // Positions given to PutNumberAt count from 1, while FilePos is the number of octets
        // already out, hence the + 1.
        w.SubsetCountPos = w.Out.FilePos() + 1;
        const long subsets = w.EncodeTo - w.EncodeFrom + 1;
        w.Out.PutByte(static_cast<int>((subsets >> 8) & 0xFF));
        w.Out.PutByte(static_cast<int>(subsets & 0xFF));
    } else {
        w.Out.PutByte(0);
        w.Out.PutByte(1);
    }
    w.Out.PutByte(128);  // observed data, not compressed
    if (w.MessageNum == 1) {
        // One descriptor, 300004, repeated as often as the count read through 031001 says; that
        // count is the 3 that PutSection4 writes ahead of the entries.
        descriptors({"101000", "031001", "300004"});
    } else if (w.MessageNum == 2) {
        descriptors({"001095", "001096"});
    } else {
        descriptors({"001019", "005002", "006002", "007001"});
        // The replication of the eight level elements, its factor in the 16-bit 031002.
        PutDescriptor("1" + vb::Format(static_cast<int>(std::size(kLevelDescriptors)), "00") + "000");
        PutDescriptor("031002");
        for (const char* d : kLevelDescriptors) PutDescriptor(d);
    }
    CloseSection(true);
}

void PutSection4() {
    WriterState& w = Writer;
    OpenSection();
    // Values are packed bit by bit with no alignment between elements or subsets, so bits left
    // over from earlier output would shift everything after them.
    w.Out.ClearBits();
    if (w.MessageNum == 1) {
        w.Out.PutByte(3);
        for (const char* entry : kLocalEntries) w.Out.PutChars(entry);
    } else if (w.MessageNum == 2) {
        PutDataValue("001095", 0);
        if (w.BUFRerror_s != "error") PutDataValue("001096", 0);
    } else {
        PutSoundings();
        if (w.BUFRerror_s == "error") return;
        // Soundings skipped as bad: the count says what follows.
        w.Out.PutNumberAt(w.SubsetCountPos, w.SubsetsWritten, 2);
    }
    if (w.BUFRerror_s == "error") return;
    // The last partly filled octet has to be out before CloseSection measures the length.
    w.Out.FlushBits();
    CloseSection(true);
}

void PutSection5() {
    WriterState& w = Writer;
    w.Out.PutChars("7777");
    // The length sits in octets 5 to 7, right after "BUFR", and covers the whole message including
    // the closing "7777".
    w.Out.PutNumberAt(w.MessageStart + 5, w.Out.FilePos() - w.MessageStart, 3);
}

void PutDataValue(const std::string& d, long k) {
    WriterState& w = Writer;
    const Value v = ValueOf(d, k);
    GetTableB(d);
    if (Bufr.BUFRerror_s == "error") {
        w.BUFRerror_s = "error";
        return;
    }
    ReaderState& b = Bufr;
    // The widths and scale of the local entries in message 1 override what the table lookup gave,
    // because a reader that took in message 1 decodes with those. 480 bits hold 60 characters and
    // 320 hold 40.
    if (d == "001019") b.ElemBits = 480;
    else if (d == "001096") b.ElemBits = 320;
    else if (d == "011002") {
        b.ElemScale = 2;
        b.ElemBits = 13;
    }
    const std::string unit = vb::UCase(b.ElemUnit_s);
    if (vb::Left(unit, 5) == "CCITT" || vb::Left(unit, 5) == "ASCII") {
        w.Out.PutBits(0, b.ElemBits, "C", vb::Left(v.text, b.ElemBits / 8));
        return;
    }
    double n = kMissing;
    if (v.number != kMissing) {
        double scaled = v.number;
        // The inverse of the reader's conversion: with scale 2 a speed of 51.44 m/s becomes 5144,
        // and with scale -1 a pressure of 850 becomes 8500, which the reader divides by 10 again.
        if (b.ElemScale > 0) scaled *= std::pow(10.0, b.ElemScale);
        else if (b.ElemScale < 0) scaled /= std::pow(10.0, b.ElemScale);
        n = vb::RoundEven(scaled) - b.ElemRef;
        // A number the field cannot hold is written as missing rather than as its low bits.
        if (n < 0 || n >= std::ldexp(1.0, b.ElemBits) - 1) n = kMissing;
    }
    w.Out.PutBits(n, b.ElemBits, "I");
}

void LoadEncodeSounding(long k, long n) {
    // A file of one sounding (counted 0 or 1) is the sounding shown.
    if (n <= 1) return;
    // The flags set from here on hold only while the sounding is opened; the outcome comes back in
    // Words.MSG, which is cleared first so that an old text is not taken for a result.
    Words.ErrorFlag = 0;
    Hook(BufrEncoderHooks.Progress, "Progress")("Processing: " + vb::Str(k) + " of" + vb::Str(n));
    Modes.TimerMode = -1;
    Modes.MultiFileRun = -1;
    Index.SoundingNum = k;
    Words.StoredError.clear();
    Words.MSG.clear();
    // The readers flag a sounding too short to encode instead of asking about it.
    Encoders.BadSoundingFlag = 0;
    Encoders.BufrEncodeRun = -1;
    Hook(BufrEncoderHooks.OpenSounding, "OpenSounding")();
    Encoders.BufrEncodeRun = 0;
    if (Encoders.BadSoundingFlag) Words.MSG = "BadSounding";
    Hook(BufrEncoderHooks.DoEvents, "DoEvents")();
    // Tested after the pending events have run, so a Cancel pressed during the load counts at
    // once, and it replaces a BadSounding result.
    if (Writer.CancelRequested) Words.MSG = "cancel";
    Modes.MultiFileRun = 0;
    Modes.TimerMode = 0;
}

bool EncodeBUFR(long from, long to) {
    WriterState& w = Writer;
    // Clears the output buffer, the error and any cancel request of an earlier run.
    w = {};
    w.EncodeFrom = from;
    w.EncodeTo = to;
    LoadTableB();
    Words.MSG.clear();
    // The dialog's choice belongs in BufrFile_s alone. The name and folder of the loaded file are
    // put back even after a cancel, as later loads read from that file.
    const std::string keptName = Snd.VELTNAME, keptFolder = Paths.DriveD, keptPath = Paths.DriveFileName;
    const std::optional<std::string> chosen = Hook(BufrEncoderHooks.SaveAs, "SaveAs")(kBufrSaveFilter, std::string());
    Snd.VELTNAME = keptName;
    Paths.DriveD = keptFolder;
    Paths.DriveFileName = keptPath;
    if (!chosen || chosen->empty()) {
        Words.MSG.clear();
        return false;
    }
    w.BufrFile_s = *chosen;
    // The reader's operator changes must not touch what the writer looks up.
    Bufr.ScaleChange = Bufr.WidthChange = 0;
    Bufr.RefFactor = 1;
    Bufr.BUFRerror_s.clear();
    for (w.MessageNum = 1; w.MessageNum <= 3; ++w.MessageNum) {
        PutSection0();
        PutSection1();
        if (w.MessageNum == 1) PutSection2();
        PutSection3();
        PutSection4();
        if (w.BUFRerror_s == "error") return false;
        PutSection5();
    }
    vb::WriteFileAtomic(w.BufrFile_s, w.Out.Bytes());
    return true;
}

}  // namespace velt::bufr
