#include "formats/BufrReader.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderWarnings.h"
#include "formats/BufrDescriptors.h"
#include "formats/BufrSounding.h"
#include "formats/BufrState.h"
#include "formats/BufrTables.h"
#include "formats/BufrUnpack.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"

namespace velt::bufr {

namespace st = platform::style;

namespace {

const std::string kCrLf2(vb::CrLf2);
constexpr const char* kProblem = "BUFR decoder problem ...";
constexpr const char* kSendFile = "Send data file to NIV for assistance.";
constexpr const char* kTableUpdates[] = {"Table_A_Updates.txt", "Table_B_Updates.txt", "Table_D_Updates.txt"};

bool Failed() { return Bufr.BUFRerror_s == "error"; }

void Delete(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Section 1 octet k of the message at p (section 1 begins at p + 8).
long Section1Octet(long p, int k) { return p + 7 + k; }

// Whatever becomes of the run, the tables of the file are forgotten and the counts of the
// start-up come back (a raised count would have the next run read rows the files lack), and
// the cloud fractions the run kept per level go, so that the sounding loaded next is written
// with its own.
class RunEnd {
public:
    RunEnd() : b_(Tables.NumTableB), d_(Tables.NumTableD) {}
    ~RunEnd() {
        TableState& t = Tables;
        t.NumTableB = b_;
        t.NumTableD = d_;
        Bufr.DecodeSec3Sets_s.erase();
        t.TableD_s.erase();
        t.TableB_s.erase();
        TablesChanged();
        Assembly.FcstBaseSet = 0;
        Bufr.Bytes.clear();
        Bufr.Bytes.shrink_to_fit();
        Analysis.AllCLOUD.erase();
    }
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;

private:
    int b_, d_;
};

// The last box of a file that gave no sounding. Where nobody sees the boxes the run keeps one
// text for its report: the reason of a refusal before it (an undefined descriptor, a category
// of other data) comes first, as its box came first, and this general one after it.
void NoSoundingData() {
    const std::string reason = Failed() && DecoderUnattended() ? Words.StoredError : std::string();
    Refuse("This BUFR file had no or non-standard sounding data." + kCrLf2 + "Please send sample file to NIV for evaluation.",
           st::Information, "Data problem");
    if (!reason.empty() && reason != Words.StoredError) Words.StoredError = reason + kCrLf2 + Words.StoredError;
}

}  // namespace

void StartDecoding() {
    ReaderState& b = Bufr;
    AssemblyState& a = Assembly;
    b.StationAcq_s.clear();
    b.ObserverID_s.clear();
    Tables.NumTableA = 0;
    Tables.TableA_s.erase();
    // A Table A text, a centre and a position belong to the file they came from.
    b.TableAEntry_s.clear();
    b.CentreText_s.clear();
    b.CentreIndex = 0;
    a.SavedLat = a.SavedLon = 0;
    a.SavedLatHem_s.clear();
    a.SavedLonHem_s.clear();
    a.SavedElev = 0;
    b.ExpandedSets_s.clear();
    b.ScaleChange = b.WidthChange = 0;
    b.RefFactor = 1;
    b.SoundingFound = 0;
    b.DecodedText_s.clear();
    b.AssocBits = 0;
    Snd.PresLvl = Snd.WindLvl = 0;
    Snd.VELTINFO.clear();
    a.FcstBaseSet = 0;
    b.MultiSound = {0, 0};
    b.LevelBase = 0;
    b.HeaderDone = b.RangeReset = b.WindsDone = 0;
    b.HTsized = 0;
    b.Nesting = 0;
    Load.BufrLevelWinds = 0;
    AnalysisResults& r = Analysis;
    for (vb::Array<float>* array :
         {&r.AllPRS, &r.AllTMP, &r.AllDPT, &r.LvlDir, &r.LvlSpd, &r.AllOMEGA, &r.AllCLOUD, &r.AllVVEL})
        array->redim(1);
    Snd.HT.redim(1);
    // The work file of an earlier run is never taken for this one's.
    b.DecodedWritten = false;
    b.OutFileOpen = false;
    b.OutFileText.clear();
    Delete(Paths.DriveUser + kDecodedFile);
}

void DecodeBUFR() {
    WHATSUB("DecodeBUFR");
    ReaderState& b = Bufr;
    b.BufrFile_s = Paths.DriveFileName;
    StartDecoding();
    {
        const RunEnd end;
        LoadTableB();
        LoadTableD();
        FindMessages();
        if (!Failed()) {
            SetFloodType(FrontFloodBar(), 1);
            b.Progress = 0;
            for (long m = 1; m <= b.NumMessages; ++m) {
                b.MessageIndex = m;
                StartMessage(m);
                ReadSection1();
                if (Failed()) break;
                ReadSection2();
                ReadSection3();
                if (Failed()) break;
                ReadSection4();
                if (Failed()) break;
            }
        }
    }
    if (b.SoundingFound == 0) NoSoundingData();
    if (Failed()) {
        Words.MSG = "error";
    } else if (!b.Compressed) {
        Words.MSG = "good";
        vb::WriteFileAtomic(Paths.DriveUser + kDecodedFile, b.DecodedText_s + std::string(vb::CrLf));
        b.DecodedWritten = true;
    } else if (!b.DecodedWritten) {
        // The compressed 1-second forms fill the arrays but write no sounding.
        NoSoundingData();
        Words.MSG = "error";
    }
}

void FindMessages() {
    ReaderState& b = Bufr;
    b.BUFRerror_s.clear();
    b.Bytes = vb::ReadFileBytes(b.BufrFile_s);
    for (const char* name : kTableUpdates) Delete(Paths.DriveUser + name);
    const long length = static_cast<long>(b.Bytes.size());
    b.MessageStart.redim(kMaxMessages);
    b.NumMessages = 0;
    auto byte = [&](long p) { return static_cast<unsigned char>(b.Bytes[static_cast<std::size_t>(p - 1)]); };
    long i = 1;
    while (i <= length - 10) {
        if (b.Bytes.compare(static_cast<std::size_t>(i - 1), 4, "BUFR") != 0) {
            ++i;
            continue;
        }
        const long size = (byte(i + 4) << 16) | (byte(i + 5) << 8) | byte(i + 6);
        ++b.NumMessages;
        b.MessageStart(b.NumMessages) = i;
        // A length of 0 would find the same tag again.
        i += size > 0 ? size : 4;
    }
    if (b.NumMessages == 0)
        Refuse("Can not find any BUFR sounding data.", st::Exclamation, b.BufrFile_s + " error");
}

void StartMessage(long m) {
    ReaderState& b = Bufr;
    const long p = b.MessageStart(m);
    const long length = static_cast<long>(b.Bytes.size());
    b.MessageEnd = length;
    const long size = OctetsAt(p + 4, 3);
    b.MessageEnd = std::min(length, p + size - 1);
    b.FilePos = p;
    b.BitPos = 0;
}

void ReadSection1() {
    ReaderState& b = Bufr;
    const long p = b.FilePos;
    b.TableUpdate = 0;
    ClearLevelRecord();
    ResetBUFRsounding();
    b.BufrEdition = ByteAt(p + 7);
    const long length = OctetsAt(p + 8, 3);
    const bool four = b.BufrEdition >= 4;
    const int c = ByteAt(four ? Section1Octet(p, 11) : Section1Octet(p, 9));
    const bool known = c == 2 || c == 3 || c == 11 || (four && c == 13 && ByteAt(Section1Octet(p, 12)) == 255);
    if (c == 0 || c == 1) {
        Refuse("This file only contains Surface data (land or sea)." + kCrLf2 + "VELT will only decode vertical sounding data.",
               st::Exclamation, kProblem);
        return;
    }
    if (c >= 4 && c <= 10) {
        Refuse("This file does not contain vertical sounding data." + kCrLf2 + "Cocntact NIV for assistance.",
               st::Exclamation, kProblem);
        return;
    }
    if (!known) {
        CheckTableA(vb::CStr(c));
        if (Failed()) return;
    }
    if (c == 11) b.TableUpdate = -1;
    b.FilePos = p + 7 + length;
    const long centre = four ? OctetsAt(Section1Octet(p, 5), 2) : ByteAt(Section1Octet(p, 6));
    if (centre >= 0 && centre < 255) {
        if (const auto name = CentreName(centre)) {
            b.CentreText_s = "Data Center: " + *name;
            b.CentreIndex = centre;
        }
    }
}

void ReadSection2() {
    ReaderState& b = Bufr;
    const long p = b.MessageStart(b.MessageIndex);
    const int flags = ByteAt(Section1Octet(p, b.BufrEdition >= 4 ? 10 : 8));
    if ((flags & 0x80) == 0 && (flags & 0x01) == 0) return;
    const long length = OctetsAt(b.FilePos + 1, 3);
    std::string tag;
    for (int k = 5; k <= 8; ++k) tag += static_cast<char>(ByteAt(b.FilePos + k));
    b.FilePos += length;
    if (tag != "VELT")
        DecoderWarning("Section #2 contains unknown binary coded data." + kCrLf2 + "The originator of this datafile must provide NIV" +
                   "\r" + "data format and decode information for processing.",
               st::Exclamation, "BUFR decoder warning ...");
}

std::string ReadDescriptor(long q) {
    const int first = ByteAt(q + 1), second = ByteAt(q + 2);
    Bufr.FilePos += 2;
    return vb::CStr(first >> 6) + vb::Format(first & 63, "00") + vb::Format(second, "000");
}

void ReadSection3() {
    ReaderState& b = Bufr;
    const long s = b.FilePos;
    b.BUFRerror_s.clear();
    b.InSection4 = 0;
    const long length = OctetsAt(s + 1, 3);
    b.DataSubsets = OctetsAt(s + 5, 2);
    b.Compressed = (ByteAt(s + 7) & 0x40) ? -1 : 0;
    const long n = std::max(1L, (length - 7) / 2);
    b.SeqDepth = 0;
    b.Is309070 = b.Is309064 = b.Is309065 = b.Is309066 = 0;
    b.FilePos = s + 7;
    // Read first, then sized: a length the message cannot hold ends at its last byte.
    std::vector<std::string> read;
    for (long i = 1; i <= n; ++i) {
        const std::string d = ReadDescriptor(b.FilePos);
        read.push_back(d);
        b.ExpandedSets_s.push_back(d);
        if (d[0] == '3') {
            ExpandTableD(d);
            if (Failed()) break;
        }
        const bool single = b.Compressed && n == 1;
        if (d == "309070") {
            b.Is309070 = -1;
            Assembly.PresList.redim(1000);
            // The CSV reader then takes the winds as winds of the temperature levels.
            Load.BufrLevelWinds = -1;
        } else if (d == "309064" && single) {
            b.Is309064 = -1;
            b.MultiSound[0] = -1;
        } else if (d == "309065" && single) {
            b.Is309065 = -1;
            if (!b.HTsized) {
                b.MultiSound[1] = 0;
                b.LevelBase = 0;
                b.HTsized = -1;
                Snd.HT.redim(99999);
            }
        } else if (d == "309066" && single) {
            b.Is309066 = -1;
            b.MultiSound[0] = 0;
            b.HeaderDone = 0;
            Snd.CSVLevelSource = 1;
            std::string text;
            Assembly.Csv.EncodeCSVdata(text, "0.00", "yes");
            b.DecodedText_s += text;
            // The file is written anew with the text so far and a blank line, then kept open for
            // the soundings appended to it.
            b.OutFileText = b.DecodedText_s + std::string(vb::CrLf) + std::string(vb::CrLf2);
            vb::WriteFileAtomic(Paths.DriveUser + kDecodedFile, b.OutFileText);
            b.OutFileOpen = true;
        }
    }
    b.DecodeSec3Sets_s.redim(static_cast<long>(read.size()));
    for (std::size_t i = 0; i < read.size(); ++i) b.DecodeSec3Sets_s(static_cast<long>(i + 1)) = read[i];
    if (Failed()) return;
    if (b.FilePos != s + length) b.FilePos = s + length;
    std::erase_if(b.ExpandedSets_s, [](const std::string& d) { return !d.empty() && d[0] == '3'; });
    CheckTableB();
}

void ExpandTableD(const std::string& d) {
    ReaderState& b = Bufr;
    ++b.SeqDepth;
    const long row = TableDRowOf(d);
    if (row == 0) {
        Refuse("Table D data descriptor " + d + " is not defined." + kCrLf2 + kSendFile, st::Exclamation, kProblem);
        return;
    }
    const TableDRow& r = Tables.TableD_s(row);
    const long count = vb::CLng(vb::Val(r.Members));
    if (count == 0) {
        Refuse("Data Table D is corrupt.", st::Exclamation, kProblem);
        return;
    }
    for (long i = 1; i <= count; ++i) b.ExpandedSets_s.push_back(TableDMember(r.List, i));
}

void CheckTableB() {
    ReaderState& b = Bufr;
    b.BUFRerror_s.clear();
    vb::ItemWriter listing;
    bool started = false;
    for (std::size_t i = 0; i < b.ExpandedSets_s.size(); ++i) {
        const std::string& p = b.ExpandedSets_s[i];
        const char f = p.empty() ? ' ' : p[0];
        long row = 0;
        const bool accepted = f == '1' || f == '2' || p == "001003" || (row = TableBRowOf(p)) != 0;
        if (!accepted) {
            Refuse("Table B data descriptor " + p + " is not defined." + kCrLf2 + kSendFile, st::Exclamation, kProblem);
            break;
        }
        if (!started) {
            started = true;
            const std::string dashes(32, '-');
            for (const std::string& line : {b.BufrFile_s, dashes, std::string("Table-D entries are not listed. "), dashes,
                                            std::string(" ")})
                listing.writeText(line).endLine();
        }
        std::string line;
        if (f == '1') line = p + "  Replication factor";
        else if (f == '2') line = p + "  Table C factor";
        else if (row == 0) line = p;
        else line = Tables.TableB_s(row).Descriptor;
        listing.writeText(line).endLine();
    }
    if (started) listing.save(Paths.DriveUser + kListingFile);
}

void ReadSection4() {
    ReaderState& b = Bufr;
    b.BitPos = 0;
    b.BUFRerror_s.clear();
    b.InSection4 = -1;
    b.TableUpdateState = 0;
    b.AssocBits = 0;
    // A hand-up that reached the top of the last message is not consumed by this one.
    if (Words.MSG == "replicate") Words.MSG.clear();
    const long length = OctetsAt(b.FilePos + 1, 3);
    const long end = b.FilePos + length;
    b.FilePos += 5;
    if (!b.Compressed) {
        DecodeSec4Data(1, b.DecodeSec3Sets_s.ubound(), b.DataSubsets);
    } else if (b.Is309064 || b.Is309065 || b.Is309066) {
        if (b.CompressLoop == 0) b.CompressLoop = -1;
        if (b.MultiSound[0]) {
            b.RangeReset = -1;
            b.WindsDone = 0;
        }
        DecodeSec4Data(1, 1, 1);
        if (!b.MultiSound[0]) b.CompressLoop = 0;
    } else {
        b.FilePos = end;
        b.Progress += 1;
        if (b.Progress > 100) b.Progress = 0.01f;
        SetFloodPercent(FrontFloodBar(), b.Progress);
    }
}

void InstallBufrReader() { RegisterReader(std::string(form::Bufr), DecodeBUFR); }

}  // namespace velt::bufr
