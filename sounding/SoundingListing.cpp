#include "sounding/SoundingListing.h"

#include <array>
#include <utility>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/VsfFile.h"

namespace velt {

namespace {

namespace st = platform::style;

PromptSelector defaultSelector;
SoundingSelector* currentSelector = nullptr;

// A whole number from 1 to `count` typed into a box; 0 for anything else.
long ChosenNumber(const std::string& typed, long count) {
    const std::string t = vb::Trim(typed);
    if (!vb::IsNumeric(t)) return 0;
    const double v = vb::Val(t);
    if (v != vb::Int(v) || v < 1 || v > static_cast<double>(count)) return 0;
    return static_cast<long>(v);
}

}  // namespace

SelectorAnswer PromptSelector::ChooseSounding(const std::string& fileName) {
    const long n = Index.NumVelts;
    std::string prompt = "Datafile contains" + vb::Str(n) + " soundings." + std::string(vb::CrLf2) +
                         "Number of the sounding to load (1 to" + vb::Str(n) + "):";
    auto typed = platform::CurrentPrompts().InputBox(prompt, vb::UCase(fileName), "1");
    if (!typed) return {};
    return {ChosenNumber(*typed, n), false};
}

std::string PromptSelector::ChooseScanMode(const std::string& fileName, const std::vector<std::string>& names) {
    std::string prompt = "Available data scans";
    for (std::size_t k = 0; k < names.size(); ++k) prompt += std::string(vb::CrLf) + vb::Str(static_cast<long>(k + 1)) + "  " + names[k];
    auto typed = platform::CurrentPrompts().InputBox(prompt, vb::UCase(fileName), "1");
    if (!typed) return {};
    for (const auto& name : names)
        if (name == *typed) return name;
    const long k = ChosenNumber(*typed, static_cast<long>(names.size()));
    return k == 0 ? std::string() : names[static_cast<std::size_t>(k - 1)];
}

SoundingSelector& CurrentSelector() { return currentSelector ? *currentSelector : defaultSelector; }

SoundingSelector* SetSelector(SoundingSelector* s) { return std::exchange(currentSelector, s); }

int DataTypeNumber(std::string_view dataForm) {
    static const std::array<std::pair<std::string_view, int>, 38> exact = {{
        {"Weather Network", 1}, {"CODED", 2}, {"FSL", 4}, {"WXBRIEF", 5}, {"WSI", 6}, {"MAPS", 8}, {"RUC", 9},
        {"CARDS 6300", 10}, {"CARDS 6200", 11}, {"IGRA", 12}, {"KMA", 13}, {"University of Wyoming", 14},
        {"FCST", 15}, {"CSV", 16}, {"GSD", 17}, {"Radiometric", 18}, {"TLP", 19}, {"NCAR/4DWX Virtual Sounding", 20},
        {"NCDC UA Standard", 21}, {"Tephis", 22}, {"BOM-II", 23}, {"DeTect", 24}, {"German", 25},
        {"Sodar/ASC/CSV", 26}, {"Sodar/ASC/TBL", 27}, {"ACTA", 28}, {"Lidar", 29}, {"Leosphere", 30},
        {"Mitsubishi", 31}, {"RemTech", 32}, {"Composite", 33}, {"ECMWF Winds", 36}, {"Wxcaster", 37}, {"LAP", 38},
        {"Scintec", 39}, {"NASA wind profiler", 40}, {"Tower", 41}, {"Iowa State University", 42},
    }};
    if (dataForm.substr(0, 6) == "BUFKIT") return 7;
    if (dataForm.substr(0, 6) == "Ombrix") return 34;
    if (dataForm.substr(0, 5) == "HALO/") return 35;
    for (const auto& [word, number] : exact)
        if (dataForm == word) return number;
    return 0;
}

void WriteIndexFile() {
    vb::ItemWriter out;
    out.writeText(Paths.DriveD)
        .writeText(Snd.VELTNAME)
        .writeWhole(Index.NumVelts)
        .writeText(Load.FileFormat)
        .writeWhole(DataTypeNumber(Snd.DataForm_s))
        .writeText(Snd.DataForm_s)
        .writeText(Load.DataFormX)
        .endLine();
    for (long i = 1; i <= Index.NumVelts; ++i) out.writeText(Index.SoundingList(i)).endLine();
    out.save(Paths.DriveUser + std::string(kIndexFileName));
}

bool ReadIndexFile() {
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveUser + std::string(kIndexFileName));
        std::string folder = in.readString();
        std::string name = in.readString();
        const long count = in.readLong();
        std::string fileFormat = in.readString();
        in.skipItem();  // the type number follows from the format word
        std::string dataForm = in.readString();
        std::string dataFormX = in.atEndOfItems() ? std::string() : in.readString();
        if (count < 0 || count > kMaxSoundings) return false;
        vb::Array<std::string> list(count);
        for (long i = 1; i <= count; ++i) list(i) = in.readString();
        Paths.DriveD = std::move(folder);
        Snd.VELTNAME = std::move(name);
        Load.FileFormat = std::move(fileFormat);
        Snd.DataForm_s = std::move(dataForm);
        Load.DataFormX = std::move(dataFormX);
        Index.NumVelts = count;
        Index.SoundingList = std::move(list);
        return true;
    } catch (const vb::RuntimeError&) {
        return false;
    }
}

namespace {

// The sounding of an unattended run: first, last or (for "All") the one the run is at.
void UnattendedChoice() {
    const std::string& option = Sys.MultipleSoundingsOption_s;
    if (option == "All") {
        if (Index.SoundingNum < 1 || Index.SoundingNum > Index.NumVelts) Index.SoundingNum = 1;
    } else {
        Index.SoundingNum = option == "Last" ? Index.NumVelts : 1;
    }
}

void WriteChosenHeader() {
    try {
        vb::ItemWriter out;
        out.printLine(Index.SoundingList(Index.SoundingNum));
        out.save(Paths.DriveUser + std::string(kHeaderFileName));
    } catch (const vb::RuntimeError&) {
        LogCheck("LoadSave:ListDATA:610  Header.Dat not written");
    }
}

}  // namespace

long ListDATA(bool reuseIndex) {
    WHATSUB("ListDATA");
    LogCheck("LoadSave:ListDATA:100");
    if (reuseIndex) {
        if (!ReadIndexFile()) return kChoiceCancelled;
    } else {
        LogCheck("LoadSave:ListDATA:105  DataForm = " + Snd.DataForm_s);
        const bool appendingToSection =
            Modes.RealTimeMode == -1 && Modes.MultiFileRun == -1 && Load.SectionAppend == -1 && Index.SoundingNum > 1;
        if (!appendingToSection) WriteIndexFile();
    }

    LogCheck("LoadSave:ListDATA:400");
    Progress.ProgressText = "Please standby . . . retrieving data file . . .";
    Snd.VELTINFO = "Datafile contains" + vb::Str(Index.NumVelts) + " soundings.";
    StatusUpdate();
    Snd.VELTINFO.clear();
    StatusUpdate();
    Index.SoundingList.redimPreserve(Index.NumVelts);

    LogCheck("LoadSave:ListDATA:500");
    if (Modes.MultiFileRun) {
        // The run steps through the soundings itself: SoundingNum is its current one.
    } else if (Modes.DownloadMode) {
        UnattendedChoice();
    } else {
        LogCheck("LoadSave:ListDATA:505");
        SelectorAnswer answer = CurrentSelector().ChooseSounding(Snd.VELTNAME);
        LogCheck("LoadSave:ListDATA:507");
        if (answer.multiSelect) {
            Words.OtherMSG = "MultiSelect";
            return 0;
        }
        if (answer.soundingNum < 1 || answer.soundingNum > Index.NumVelts) {
            Words.LoadType_s.clear();
            return kChoiceCancelled;
        }
        Index.SoundingNum = answer.soundingNum;
    }
    if (Index.SoundingNum < 1 || Index.SoundingNum > Index.NumVelts) return kChoiceCancelled;
    WriteChosenHeader();
    Snd.VELTINFO = Index.SoundingList(Index.SoundingNum);
    Progress.ProgressText = "Now retrieving selected sounding data . . .";
    LogCheck("LoadSave:ListDATA:999");
    EraseDATM();
    return 0;
}

Selection SelectSounding() {
    if (Load.LiveUpdate == -1) return Selection::ListingOnly;
    Snd.VELTNAME = Paths.DataFileName;
    if (Index.NumVelts < 2) {
        Index.SoundingNum = 1;
        return Selection::Read;
    }
    Load.SoundingsListed = -1;
    if (Load.ListMode == "VELTPLOT") return Selection::ListingOnly;
    const long x = ListDATA();
    if (x == kChoiceCancelled) {
        EraseDATM();
        Paths.DataFileName.clear();
        return Selection::Cancelled;
    }
    if (Words.OtherMSG == "MultiSelect") return Selection::ListingOnly;
    return Selection::Read;
}

namespace {

// A piece of a line cut or padded with blanks to `width`.
std::string Fit(std::string_view piece, long width) {
    std::string s = vb::Left(piece, width);
    return s + vb::Space(width - vb::Len(s));
}

// The listing line of a record-91 line: four pieces, the commas counted from character 5 on.
std::string Record91Line(const std::string& line) {
    std::vector<long> commas;
    for (long p = 5; p <= vb::Len(line); ++p)
        if (line[static_cast<std::size_t>(p - 1)] == ',') commas.push_back(p);
    auto between = [&](std::size_t a, std::size_t b) -> std::string {
        if (commas.size() <= a) return {};
        const long from = commas[a] + 1;
        if (commas.size() <= b) return vb::Mid(line, from);
        return vb::Mid(line, from, commas[b] - from);
    };
    return Fit(between(1, 2), 45) + Fit(between(2, 3), 25) + Fit(between(3, 4), 13) + Fit(between(4, 99), 13);
}

// Points of the record-type header line of a radiometer CSV file: 3 for one full group, one
// more for a scan file.
int RecordHeaderScore(const std::string& header, bool scanFile) {
    int a = 0, b = 0;
    for (const char* key : {"80", "ID", "SNR"}) a += vb::InStr(header, key) > 0;
    for (const char* key : {"GPS", "Status", "Quality"}) b += vb::InStr(header, key) > 0;
    int score = (a == 3 || b == 3) ? 3 : 0;
    if (score == 3 && scanFile) ++score;
    return score;
}

// What the log keeps of a radiometer file in which no record was found: it goes to the log
// folder with every other checkpoint.
void LogRadiometerHead(const std::vector<std::string>& lines) {
    if (Log.LogFlag != -1) return;
    LogWrite("VELTNAME " + Snd.VELTNAME);
    LogWrite("Filename$ " + Paths.DataFileName);
    const long head = Load.TextArray.allocated() ? std::min(Load.TextArray.ubound(), 50L) : 0;
    for (long i = 1; i <= head; ++i) LogWrite(Load.TextArray(i));
    LogWrite("DriveFileName$ " + Paths.DriveFileName);
    for (std::size_t i = 0; i < lines.size() && i < 50; ++i) LogWrite(lines[i]);
}

}  // namespace

RadiometerListing ListRadiometerFile(std::string_view text, long headerLine, bool scanFile, bool holdScanType,
                                     const std::string& request) {
    Index.NumVelts = 0;
    if (!holdScanType) Load.RadioScanDataType_s.clear();
    Index.SoundingList.redim(1000);
    Load.FileFormat = vb::InStr(Load.TextArray(headerLine), "P(mb)") > 0 ? "RadioTXT" : "RadioCSV";

    const std::vector<std::string> lines = SplitLines(text);
    bool scoredHeader = false;
    bool scanCountWritten = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const long lineNumber = static_cast<long>(n) + 1;
        bool record = false;
        if (Load.FileFormat == "RadioTXT") {
            record = vb::Left(line, 1) == "T" && vb::Mid(line, 4, 1) == "/";
        } else {
            if (!scoredHeader) {
                scoredHeader = true;
                if (lines.size() > 1 && RecordHeaderScore(lines[1], scanFile) == 4) Load.FileFormat = "RadioCSVscans";
            }
            if (Load.FileFormat == "RadioCSV") {
                const long second = vb::InStr(vb::InStr(line, ",") + 1, line, ",");
                record = vb::InStr(line, ",") > 0 && second > 0 && vb::Mid(line, second + 1, 2) == "11";
                if (record && !scanCountWritten) {
                    scanCountWritten = true;
                    try {
                        vb::ItemWriter out;
                        out.writeWhole(0).endLine();
                        out.save(Paths.DriveUser + std::string(kScanModesFileName));
                    } catch (const vb::RuntimeError&) {
                    }
                }
            } else {
                if (Load.RDXFirst31 == 0 && (vb::InStr(line, ",31,") > 0 || vb::InStr(line, ", 31,") > 0))
                    Load.RDXFirst31 = lineNumber;
                if (vb::Left(line, 1) == "0" && vb::InStr(line, ",91,") > 0) {
                    Load.RDX91Seen = -1;
                    record = true;
                } else if (!Load.RDX91Seen && vb::InStr(line, ",401,") > 0) {
                    // Scan records: the scan mode is chosen when the file is read.
                    record = Load.RadioScanDataType_s.empty() || vb::InStr(line, Load.RadioScanDataType_s) > 0;
                }
            }
        }
        if (!record) continue;
        if (Index.NumVelts >= kMaxSoundings) {
            MaxSoundingsNotice();
            break;
        }
        const long i = ++Index.NumVelts;
        if (i > Index.SoundingList.ubound()) Index.SoundingList.redimPreserve(Index.SoundingList.ubound() + 100);
        Index.SoundingList(i) = Load.RDX91Seen ? Record91Line(line) : vb::Left(line, 46);
    }
    Snd.DataForm_s = "Radiometric";
    EraseDATM();
    if (Index.NumVelts > 0) {
        Snd.VELTNAME = Paths.DataFileName;
        return RadiometerListing::Records;
    }
    const bool quiet = request == "for x-Section" || Modes.TimerMode;
    if (!quiet)
        platform::CurrentPrompts().MsgBox(
            "Insufficient data found.  Visually inspect both header and data lines for blank lines and/or incomplete "
            "data items." +
                std::string(vb::CrLf2) + "File:  " + Paths.DataFileName + std::string(vb::CrLf2) +
                "For assistance, send file to NIV.",
            st::Exclamation, "RDX data problem #444");
    LogRadiometerHead(lines);
    if (quiet) return RadiometerListing::NothingQuiet;
    Snd.VELTNAME.clear();
    Paths.DataFileName.clear();
    return RadiometerListing::NothingEnd;
}

}  // namespace velt
