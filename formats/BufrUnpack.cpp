#include "formats/BufrUnpack.h"

#include <cmath>

#include "analysis/WindLookups.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "formats/BufrDescriptors.h"
#include "formats/BufrReader.h"
#include "formats/BufrSounding.h"
#include "formats/BufrState.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"

namespace velt::bufr {

namespace st = platform::style;

namespace {

const std::string kCrLf2(vb::CrLf2);
constexpr const char* kSendFile = "Send this data file to NIV for assistance.";
constexpr const char* kWarning = "BUFR decoder warning ...";
constexpr const char* kReplicate = "replicate";
constexpr double kKelvin = 273.15;

using List = vb::Array<std::string>;

bool Failed() { return Bufr.BUFRerror_s == "error"; }

void Refusal(const std::string& text) { Refuse(text + kCrLf2 + kSendFile, st::Exclamation, kWarning); }

void StepProgress() {
    float& p = Bufr.Progress;
    p += 0.01f;
    if (p > 100) p = 0.01f;
    SetFloodPercent(FrontFloodBar(), p);
}

// Entries 1..last of the working list, to be put back after a nested call.
List Copy(long last) {
    const List& list = Bufr.DecodeSec3Sets_s;
    List copy;
    copy.redim(last);
    for (long i = 1; i <= last; ++i) copy(i) = list(i);
    return copy;
}

// Index + 1, refused past the end of the range.
bool Advance(long& index, long last) {
    if (++index > last) {
        Refusal("This file's descriptor count is excessive.");
        return false;
    }
    return true;
}

// A raw value j in the element's units: a positive scale divides, a negative one divides as
// well (scale -1 gives j / 10, so a pressure of table B in Pa with scale -1 comes out in hPa).
double Converted(double j, int scale) {
    if (scale > 0) return j / std::pow(10.0, scale);
    if (scale < 0) return j * std::pow(10.0, scale);
    return j;
}

bool IsCharacterUnit(const std::string& unit) {
    const std::string u = vb::UCase(vb::Left(unit, 5));
    return u == "ASCII" || u == "CCITT";
}

// The sounding of a 309066 file, written when its last level has its wind.
void WriteConsolidated() {
    ReaderState& b = Bufr;
    Snd.CSVLevelSource = 1;
    std::string text;
    Assembly.Csv.EncodeCSVdata(text, "0.00", "");
    b.DecodedText_s += text;
    if (!b.OutFileOpen) vb::Raise(vb::err::BadFileName, kDecodedFile);  // written once per message
    b.OutFileText += b.DecodedText_s + std::string(vb::CrLf);
    vb::WriteFileAtomic(Paths.DriveUser + kDecodedFile, b.OutFileText);
    b.OutFileOpen = false;
    b.DecodedWritten = true;
    // The levels written are the sounding data the run found.
    b.SoundingFound = Analysis.AllLvl;
}

// Value v of subset s into the all-level arrays of the compressed forms.
void StoreCompressed(const std::string& d, long s, double v, const std::string& out) {
    ReaderState& b = Bufr;
    AnalysisResults& r = Analysis;
    if (d == "007004" && !b.Is309065) {
        r.AllPRS(s) = vb::CSng(Hectopascals(v, b.ElemScale));
    } else if (d == "012101" && !b.Is309065) {
        r.AllTMP(s) = vb::CSng(v - kKelvin);
    } else if (d == "012103" && !b.Is309065) {
        if (out == "-999") {
            r.AllDPT(s) = -999;
        } else {
            float dew = vb::CSng(v - kKelvin);
            if (dew > r.AllTMP(s)) dew = dew - r.AllTMP(s) > 1 ? -999.0f : r.AllTMP(s);
            r.AllDPT(s) = dew;
        }
    } else if (d == "010009" || d == "007007") {
        // Feet the writer turns into whole metres: beyond a 32-bit whole number they overflow.
        const double feet = v / kFeetToMetres;
        if (!(std::fabs(feet) <= 2147483647.0)) vb::Raise(vb::err::Overflow, "height of level " + vb::CStr(s));
        Snd.HT(s) = feet;
    } else if (d == "011002" && b.Is309066) {
        r.LvlSpd(s) = vb::CSng(v);
    } else if (d == "011001" && b.Is309066) {
        r.LvlDir(s) = vb::CSng(v);
        if (r.LvlDir(s) > 360) {
            // A direction above 360 repeats the level below; the first level has none.
            r.LvlDir(s) = s > 1 ? r.LvlDir(s - 1) : -999.0f;
            r.LvlSpd(s) = s > 1 ? r.LvlSpd(s - 1) : -999.0f;
        }
        if (s == b.DataSubsets) WriteConsolidated();
    } else if (d == "011003" && b.Is309065) {
        r.LvlDir(s) = vb::CSng(v);
    } else if (d == "011004" && b.Is309065) {
        r.LvlSpd(s) = vb::CSng(v);
        const double u = r.LvlDir(s);
        if (u != -999 && v != -999) {
            const WindVector w = UV(-u, -v);
            r.LvlDir(s) = w.dir;
            r.LvlSpd(s) = vb::CSng(w.spd);
        } else {
            r.LvlDir(s) = r.LvlSpd(s) = -999;
        }
        if (s == b.SubsetLast) b.WindsDone = -1;
    }
}

// The first 007007 of a compressed message: the header, and the arrays sized for the levels.
void CompressedHeader() {
    ReaderState& b = Bufr;
    const AssemblyState& a = Assembly;
    b.HeaderDone = -1;
    b.DecodedText_s.clear();
    Snd.VELTINFO = Snd.WMO_s + " - " + Snd.StationID;
    // A message without a position of its own takes the one of the last header of the file.
    if (Snd.LatHem.empty() || Snd.LonHem.empty()) {
        Snd.LatDM = a.SavedLat;
        Snd.LonDM = a.SavedLon;
        Snd.LatHem = a.SavedLatHem_s;
        Snd.LonHem = a.SavedLonHem_s;
        Snd.ElevM = a.SavedElev;
    }
    MakeBUFRheader();
    AnalysisResults& r = Analysis;
    r.AllLvl = b.MultiSound[0] ? static_cast<int32_t>(kMultiSoundLevels) : vb::CLng(static_cast<double>(b.DataSubsets));
    for (vb::Array<float>* array : {&r.AllPRS, &r.AllTMP, &r.AllDPT, &r.LvlSpd, &r.LvlDir}) array->redim(r.AllLvl);
    Snd.HT.redim(r.AllLvl);
    r.AllDPT.fill(-999);
}

// One element of a compressed message, for all its subsets: the reference value (already
// read and converted into x), the width of the increments, then one increment per subset.
void CompressedElement(const std::string& d) {
    ReaderState& b = Bufr;
    const double x0 = b.x;
    const int scale = b.ElemScale, bits = b.ElemBits;
    b.ElemScale = 0;
    b.ElemBits = 6;
    b.ElemRef = 0;
    const long nbinc = static_cast<long>(ReadFileData(6, "I").number);
    if (Failed()) return;
    b.ElemScale = scale;  // the increments keep the scale but have no reference value
    std::string out;
    if (b.Is309066) {
        b.SubsetFirst = 1;
        b.SubsetLast = b.DataSubsets;
    } else if (b.Is309064 || b.Is309065) {
        if (b.MultiSound[1] == 0) {
            b.MultiSound[1] = -1;
            b.RangeReset = 0;
            b.SubsetFirst = 1;
            b.SubsetLast = b.DataSubsets;
        }
        if (b.RangeReset == -1) {
            b.RangeReset = 0;
            b.SubsetFirst = b.LevelBase + 1;
            b.SubsetLast = b.LevelBase + b.DataSubsets;
        }
    }
    StepProgress();
    // Without a subset range (it was cleared and not set again) the subsets are read and
    // nothing is stored in the arrays.
    const bool ranged = b.SubsetFirst != 0;
    const long from = ranged ? b.SubsetFirst : 1;
    const long to = ranged ? b.SubsetLast : b.DataSubsets;
    if (nbinc > 0) {
        for (long s = from; s <= to; ++s) {
            const double k = ReadFileData(nbinc, "I").number;
            if (Failed()) return;
            const double v = x0 + Converted(k, b.ElemScale);
            PutElementData(d, vb::CSng(v), b.A_s, b.FirstPass_s, out);
            if (b.HeaderDone == -1 && ranged) StoreCompressed(d, s, v, out);
        }
    } else if (from <= to) {
        PutElementData(d, vb::CSng(x0), b.A_s, b.FirstPass_s, out);
    }
    b.ElemBits = bits;
    if (d == "007007" && b.HeaderDone == 0) CompressedHeader();
    if (b.MultiSound[0] && d == "033015") {
        AnalysisResults& r = Analysis;
        const bool levelsDone = b.Is309064 ? Snd.HT(b.SubsetLast) > 0 : b.Is309065 && b.WindsDone == -1;
        if (levelsDone) {
            b.LevelBase += b.DataSubsets;
            r.AllLvl = vb::CLng(static_cast<double>(b.LevelBase));
        }
    }
}

// Element d: read, converted and handed on.
void Element(const std::string& d, long pass, long passes) {
    ReaderState& b = Bufr;
    GetTableB(d);
    if (Failed()) return;
    if (IsCharacterUnit(b.ElemUnit_s)) {
        b.A_s = ReadFileData(b.ElemBits, "C").text;
        if (Failed()) return;
        // Some files fill a text with NULs: control characters are blanks, trimmed with the rest.
        for (char& c : b.A_s)
            if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
    } else if (vb::Left(b.ElemUnit_s, 6) == "Table#") {
        ReadFileData(b.ElemBits, "I");
        return;
    } else {
        if (d != "031021" && b.AssocBits > 0) {
            ReadFileData(b.AssocBits, "I");  // the associated field is dropped
            if (Failed()) return;
        }
        const double k = ReadFileData(b.ElemBits, "I").number;
        if (Failed()) return;
        b.x = Converted(b.ElemRef + k, b.ElemScale);
    }
    if (b.TableUpdate) {
        PutTableData(d, pass, passes);
    } else if (!b.Compressed) {
        std::string out;
        PutElementData(d, vb::CSng(b.x), b.A_s, b.FirstPass_s, out);
    } else {
        CompressedElement(d);
    }
}

enum class Walk { On, Stop, HandUp };

// Replication 1XXYYY at `index`: the group of X descriptors after it (after the count
// descriptor of a delayed replication, Y = 0) walked count times.
Walk Replication(const std::string& d, long& index, long last) {
    ReaderState& b = Bufr;
    const long size = static_cast<long>(vb::Val(vb::Mid(d, 2, 2)));
    long count = static_cast<long>(vb::Val(vb::Mid(d, 4, 3)));
    if (count == 0) {
        if (!Advance(index, last)) return Walk::Stop;
        const std::string c = b.DecodeSec3Sets_s(index);
        if (vb::Left(c, 3) != "031") {
            Refusal("This file has a replictor sequence error.");
            return Walk::Stop;
        }
        GetTableB(c);
        if (Failed()) return Walk::Stop;
        const double n = ReadFileData(b.ElemBits, "I").number;
        if (Failed()) return Walk::Stop;
        count = vb::CLng(n);
        b.ReplCount = count;
    }
    if (index == last) {
        Words.MSG = kReplicate;
        b.test1 = size;
        b.ReplCount = count;
        return Walk::HandUp;
    }
    if (!Advance(index, last)) return Walk::Stop;
    const List copy = Copy(last);
    DecodeSec4Data(index, index + size - 1, count);
    b.DecodeSec3Sets_s = copy;
    if (Failed()) return Walk::Stop;
    index = index + size - 1;
    return Walk::On;
}

// Sequence 3XXYYY at `index`: its members walked, then any group its last replication handed
// up from the descriptors that follow it here.
Walk Sequence(const std::string& d, long& index, long last) {
    ReaderState& b = Bufr;
    const List copy = Copy(last);
    b.SeqDepth = 0;
    b.ExpandedSets_s.clear();
    ExpandTableD(d);
    if (Failed()) return Walk::Stop;
    const long n = static_cast<long>(b.ExpandedSets_s.size());
    List members;
    members.redim(n);
    for (long i = 1; i <= n; ++i) members(i) = b.ExpandedSets_s[static_cast<std::size_t>(i - 1)];
    b.DecodeSec3Sets_s = std::move(members);
    DecodeSec4Data(1, n, 1);
    b.DecodeSec3Sets_s = copy;
    if (Failed()) return Walk::Stop;
    while (Words.MSG == kReplicate) {
        if (!Advance(index, last)) return Walk::Stop;
        Words.MSG.clear();
        const long size = b.test1, count = b.ReplCount;
        DecodeSec4Data(index, index + size - 1, count);
        b.DecodeSec3Sets_s = copy;
        if (Failed()) return Walk::Stop;
        index = index + size - 1;
    }
    return Walk::On;
}

struct Nested {
    Nested() {
        if (++Bufr.Nesting > kMaxNesting) {
            --Bufr.Nesting;
            vb::Raise(vb::err::OutOfStackSpace, "BUFR descriptors nested deeper than " + vb::CStr(kMaxNesting));
        }
    }
    ~Nested() { --Bufr.Nesting; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
};

}  // namespace

void DecodeSec4Data(long first, long last, long passes) {
    const Nested nested;
    ReaderState& b = Bufr;
    for (long pass = 1; pass <= passes; ++pass) {
        StepProgress();
        if (passes > 1 && pass == 1) b.FirstPass_s = "yes";
        const long startPos = b.FilePos;
        const int startBit = b.BitPos;
        for (long index = first; index <= last; ++index) {
            const std::string d = b.DecodeSec3Sets_s(index);
            if (d == "303051") b.FirstPass_s.clear();  // the wind-shear group makes no levels
            const char f = d.empty() ? ' ' : d[0];
            Walk next = Walk::On;
            if (f == '0') {
                Element(d, pass, passes);
            } else if (f == '1') {
                next = Replication(d, index, last);
            } else if (f == '2') {
                TableCOperator(d);
            } else if (f == '3') {
                next = Sequence(d, index, last);
            } else {
                Refusal("Unexpected data descriptor encountered - " + d);
            }
            if (next == Walk::HandUp) return;
            if (next == Walk::Stop || Failed()) return;
        }
        // A pass that read no bit (operators alone, empty groups) is the same every time: the
        // passes left would change nothing.
        if (b.FilePos == startPos && b.BitPos == startBit) break;
    }
}

void CheckTableA(const std::string& code) {
    ReaderState& b = Bufr;
    b.BUFRerror_s.clear();
    const double c = vb::Val(code);
    const TableState& t = Tables;
    for (long i = 1; i <= t.NumTableA; ++i)
        if (vb::Val(t.TableA_s(i)) == c) return;
    Refuse("Table A data descriptor" + vb::Str(c) + " is not defined." + kCrLf2 +
               "This file contains proprietary decoding information as generated by the data source." + kCrLf2 +
               "Therefore, VELT is not able to process this data.",
           st::Exclamation, "BUFR decoder problem ...");
}

}  // namespace velt::bufr
