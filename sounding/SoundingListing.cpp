#include "sounding/SoundingListing.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LevelSort.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"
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

// ---- The listing as it fills -------------------------------------------------------------

namespace {

// How far the listing array and the start lines grow at a time.
constexpr long kListingStep = 100;

}  // namespace

bool AddListingLine(const std::string& line) {
    if (Index.NumVelts >= kMaxSoundings) {
        MaxSoundingsNotice();
        return false;
    }
    const long n = ++Index.NumVelts;
    if (!Index.SoundingList.allocated() || n > Index.SoundingList.ubound())
        Index.SoundingList.redimPreserve(n + kListingStep);
    Index.SoundingList(n) = line;
    return true;
}

void ClearLineBuffer() {
    Load.StoredLines.erase();
    Load.StoredLineCount = 0;
    Load.SoundingStartLines.erase();
}

void StoreLine(const std::string& line, long step) {
    const long n = ++Load.StoredLineCount;
    if (!Load.StoredLines.allocated() || n > Load.StoredLines.ubound()) {
        Load.StoredLines.redimPreserve(n + std::max(step, 1L));
        LogCheck("LoadSave:LoadData:124   lines = " + vb::CStr(Load.StoredLines.ubound()));
    }
    Load.StoredLines(n) = line;
}

void StoreStartLine(long n, long line) {
    if (!Load.SoundingStartLines.allocated() || n > Load.SoundingStartLines.ubound())
        Load.SoundingStartLines.redimPreserve(n + kListingStep);
    Load.SoundingStartLines(n) = line;
}

void TrimListing() {
    EraseDATM();
    Load.StoredLines.redimPreserve(Load.StoredLineCount);
    Load.SoundingStartLines.redimPreserve(std::max(Index.NumVelts, 0L));
}

std::string NormaliseCodedLine(const std::string& line, const std::string& previous) {
    if (line.empty()) return previous;
    std::string s = static_cast<unsigned char>(line[0]) < '0' ? line.substr(1) : line;
    if (vb::Len(s) < KeyWidth) s += vb::Space(KeyWidth - vb::Len(s));
    return s;
}

bool ListedStationIs(const std::string& entry, const std::string& wanted) {
    const std::string e = vb::LTrim(entry);
    if (vb::Left(e, 5) == wanted) return true;
    if (!BeginsWith(e, kUnknownStationField)) return false;
    // The key's groups: the identifier among the first three, the date group after it, then
    // the station group; an identifier in the second group has the station in the first.
    std::vector<std::string> groups;
    std::string group;
    for (char c : vb::Mid(e, KeyWidth + 21) + " ") {
        if (c != ' ') {
            group += c;
        } else if (!group.empty()) {
            groups.push_back(group);
            group.clear();
        }
    }
    for (std::size_t k = 0; k < 3 && k < groups.size(); ++k) {
        const std::string head = vb::Left(groups[k], 2);
        if (head != "TT" && head != "PP") continue;
        const std::size_t station = k == 1 ? 0 : k + 2;
        return station < groups.size() && groups[station] == wanted;
    }
    return false;
}

// ---- ListDATA ---------------------------------------------------------------------------------

namespace {

// Types whose first listing may take the first or last sounding by the time-series rule.
bool TimeSeriesType(int type) {
    switch (type) {
        case 4: case 7: case 8: case 10: case 11: case 12: case 14: case 15: case 18: case 22: case 24:
            return true;
        default:
            return (type >= 26 && type <= 32) || (type >= 36 && type <= 41);
    }
}

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// The formats whose soundings the load lists before the call: nothing is read here.
bool ListedByTheLoad(const std::string& form) {
    return OneOf(form, {"CARDS 6300", "CARDS 6200", "Tower", "IGRA", "KMA", "CSV", "LAP", "University of Wyoming",
                        "FCST", "Scintec", "GSD", "Radiometric", "DeTect", "NCAR/4DWX Virtual Sounding", "Tephis",
                        "NASA wind profiler", "NCDC UA Standard", "TLP", "ACTA", "Lidar", "Leosphere", "Mitsubishi",
                        "RemTech", "BOM-II", "German", "Sodar/ASC/CSV", "Sodar/ASC/TBL", "Composite", "ECMWF Winds",
                        "Wxcaster", "Iowa State University"}) ||
           BeginsWith(form, "Ombrix") || BeginsWith(form, "HALO/");
}

// While a section dataset is built from files of these types (the type of its first file), the
// load has listed the file and the listing goes straight to the choice.
bool SectionSourceListedByTheLoad() {
    if (Modes.SectionBuild != -1 || !Load.SectionTypes.allocated() || Load.SectionTypes.ubound() < 1) return false;
    const std::string& type = Load.SectionTypes(1);
    return BeginsWith(type, "BUFKIT") || OneOf(type, {"RUC", "MAPS", "FCST", "GSD", "Radiometric", "DeTect",
                                                      "Mitsubishi", "RemTech", "Tower"});
}

// A line written in the record form ("...") without its enclosing quotes; any other as it is.
std::string WithoutEnclosingQuotes(const std::string& line) {
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') return line.substr(1, line.size() - 2);
    return line;
}

// Line 1 of a header file of the user folder as written; "" when there is none.
std::string FirstLineAsWritten(std::string_view name) {
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveUser + std::string(name)));
        if (in.eof()) return {};
        return in.lineInput();
    } catch (const vb::RuntimeError&) {
        return {};
    }
}

// Line 1 of a header file of the user folder; "" when there is none. A line that the auto-load
// command wrote in the record form ("...") loses its enclosing quotes.
std::string FirstLineOf(std::string_view name) { return WithoutEnclosingQuotes(FirstLineAsWritten(name)); }

// Writes one line as the only line of a work file of the user folder; a failure is logged.
void WriteHeaderFile(std::string_view name, const std::string& line) {
    try {
        vb::ItemWriter out;
        out.printLine(line);
        out.save(Paths.DriveUser + std::string(name));
    } catch (const vb::RuntimeError&) {
        LogCheck("LoadSave:ListDATA:610  " + std::string(name) + " not written");
    }
}

// A listing line as the selector may show it, without the display suffix after " || ".
std::string WithoutDisplaySuffix(const std::string& line) {
    const long suffix = vb::InStr(line, " || ");
    return suffix > 0 ? vb::Left(line, suffix - 1) : line;
}

// Whether listing line `entry` is the sounding named by `wanted`.
bool SameSounding(const std::string& entry, const std::string& wanted, bool coded) {
    if (coded) return vb::Right(NormaliseCodedLine(entry), KeyWidth) == vb::Right(NormaliseCodedLine(wanted), KeyWidth);
    std::string e = vb::LTrim(entry);
    const std::string w = vb::LTrim(wanted);
    // A listing line may carry a display suffix the kept line lacks.
    const long suffix = vb::InStr(e, " || (");
    if (suffix > 0 && vb::Len(w) < vb::Len(e)) e = vb::RTrim(vb::Left(e, suffix - 1));
    return e == w;
}

// The automatic reload: the sounding the auto-load settings or a window's hand-over name. 0
// when the file does not hold it.
long AutomaticChoice(const std::string& reloadText) {
    const std::string& form = Snd.DataForm_s;
    if (Words.LoadType_s != "VELTmultiCROS" && Index.ReuseHeader == -1) Index.MultiFetch_s.clear();
    std::string c;
    if (Index.MultiFetch_s == "multi") {
        Index.HeaderLine = FirstLineOf(kNextHeaderFileName);
        Index.MultiFetch_s.clear();
        c = Index.HeaderLine;
    } else if (form == form::Coded) {
        if (Index.SoundingNum == 0 || Index.SoundingNum > Index.NumVelts) {
            Index.HeaderLine = FirstLineOf(kHeaderFileName);
            c = Index.HeaderLine;
        } else {
            c = vb::LTrim(Index.SoundingList(Index.SoundingNum));
        }
    } else {
        c = Index.HeaderLine;
        if (form == form::Csv) {
            // A listing line of a CSV file is its sounding's header line, which may itself be
            // quoted: it is taken as written.
            Index.HeaderLine = FirstLineAsWritten(kHeaderFileName);
            c = Index.HeaderLine;
        }
    }
    // An auto-load name carries its sounding's listing line after ".multiple.".
    const long multiple = vb::InStr(reloadText, ".multiple.");
    if (c.empty() && multiple > 0) c = vb::Mid(reloadText, multiple + 10);
    Index.AutoloadDone = 1;
    if (BeginsWith(form, "Ombrix")) return 1;
    if (c.empty()) return 0;
    for (long i = 1; i <= Index.NumVelts; ++i)
        if (SameSounding(Index.SoundingList(i), c, form == form::Coded)) return i;
    // A line a hand-over wrote in the record form names its sounding without the quotes.
    if (const std::string bare = WithoutEnclosingQuotes(c); bare != c)
        for (long i = 1; i <= Index.NumVelts; ++i)
            if (SameSounding(Index.SoundingList(i), bare, form == form::Coded)) return i;
    return 0;
}

// The batch choice: the first or last sounding, or the station the batch names.
void UnattendedChoice() {
    const std::string& option = Sys.MultipleSoundingsOption_s;
    if (option == "All") {
        // The run steps through the soundings itself.
        if (Index.SoundingNum < 1 || Index.SoundingNum > Index.NumVelts) Index.SoundingNum = 1;
        return;
    }
    long w = option == "First" ? 1 : Index.NumVelts;
    if ((Snd.DataForm_s == form::Coded && Sys.WMOnumOption == -1) || Index.BatchWMO > 0) {
        // A batch line's station group chooses for this run only: the stored station stays.
        const long wmo = Index.BatchWMO > 0 ? Index.BatchWMO : Sys.DownloadWMO;
        const std::string key = vb::Format(wmo, "00000");
        long found = 0;
        for (long i = 1; i <= Index.NumVelts && found == 0; ++i)
            if (ListedStationIs(Index.SoundingList(i), key)) found = i;
        if (found == 0) {
            // An unattended run asks nobody: it goes on with the first sounding and keeps the
            // notice for its log.
            Words.StoredError = key + " could not be found...  The first sounding found will be processed.";
            LogCheck("LoadSave:ListDATA:506  " + Words.StoredError);
            found = 1;
        }
        w = found;
    }
    Index.SoundingNum = w;
}

// What the choice changes for its duration and puts back afterwards: the window whose panel
// shows progress, the name shown for the file, the drawing scale, the window asked.
class ChoiceScene {
public:
    ChoiceScene() : mainWindow_(Progress.ProgressForm), name_(Snd.VELTNAME), scale_(Draw.DrawScale) {
        // A file converted to a work file is offered under the name of the file it came from.
        if (!Load.SourceFileName.empty()) Snd.VELTNAME = Load.SourceFileName;
        Draw.DrawScale = 1;
    }
    ~ChoiceScene() {
        LogCheck("LoadSave:ListDATA:507");
        Draw.DrawScale = scale_;
        Snd.VELTNAME = name_;
        Progress.ProgressForm = mainWindow_;
        Index.SelectorWindow.clear();
    }
    ChoiceScene(const ChoiceScene&) = delete;
    ChoiceScene& operator=(const ChoiceScene&) = delete;

private:
    ProgressListener* mainWindow_;
    std::string name_;
    float scale_;
};

// The stations the listing's soundings were made at, told apart as the station map tells them:
// by the first five characters of each listing line (the station number).
long StationsListed() {
    std::vector<std::string> stations;
    for (long i = 1; i <= Index.NumVelts; ++i) {
        const std::string station = vb::Left(vb::LTrim(Index.SoundingList(i)), 5);
        if (std::find(stations.begin(), stations.end(), station) == stations.end()) stations.push_back(station);
    }
    return static_cast<long>(stations.size());
}

// The user's choice: on the station map, by the time-series rule of a file's first listing,
// or in the selector.
SelectorAnswer InteractiveChoice(int type) {
    LogCheck("LoadSave:ListDATA:505");
    ChoiceScene scene;
    const std::string& form = Snd.DataForm_s;
    const bool coded = Contains(form, form::Coded) || form == "TLP";
    const bool stations = Index.MultiStationList == -1 && (form == form::Csv || BeginsWith(form, "Ombrix"));
    if (coded || stations) Index.MapSoundingList = Index.SoundingList;
    if (!Modes.XSAutoBuild) HideProcessPanel();
    // The station map when the user prefers it, for station collections and coded bulletins
    // (not while the merge or the Soundingram loads them); never for an Ogimet page.
    bool mapSelect = Pgm.FileListMode_s == "MAP" &&
                     (stations || (coded && !Modes.MergeMode && !Modes.SoundingramMode));
    if (Load.OgimetPage) mapSelect = false;
    // A time section that builds itself where nobody watches has nobody to pick its station on
    // the map, which would wait for the click: it takes the soundings of a file of one station
    // as the selector lists them, and refuses a file of several.
    if (mapSelect && Modes.XSAutoBuild && !platform::CurrentPrompts().PersonAnswers()) {
        if (const long stations = StationsListed(); stations > 1) {
            Words.StoredError = "the file holds soundings of" + vb::Str(stations) +
                                " stations; a time section is built from one station's soundings";
            return {};
        }
        mapSelect = false;
    }
    if (mapSelect) {
        Index.SelectorWindow = "WorldLoad";
        if (LoadHooks.WorldLoad) return LoadHooks.WorldLoad(Snd.VELTNAME);
        return CurrentSelector().ChooseSounding(Snd.VELTNAME);
    }
    SelectorAnswer answer;
    const std::string& rule = Pgm.TimeSeriesRule_s;
    if (Snd.VELTNAME != Index.LastListedFile && !Modes.XSAutoBuild && rule != "all" && TimeSeriesType(type)) {
        answer.soundingNum = rule == "first" ? 1 : Index.NumVelts;
    } else {
        Index.SelectorReturn = -1;
        Index.SelectorWindow = "FileList";
        answer = CurrentSelector().ChooseSounding(Snd.VELTNAME);
    }
    Index.LastListedFile = Snd.VELTNAME;
    return answer;
}

// The block of the chosen sounding copied by the copier the readers of the copying formats
// install ("Weather Network", "WSI"); without them there is nothing to copy for.
void RunRetrieverX() {
    if (CodedHooks.RetrieverX) CodedHooks.RetrieverX();
}

// The closing step: the listing cut to its count, unless a section dataset is being built.
void CloseListing() {
    LogCheck("LoadSave:ListDATA:999");
    if (Modes.SectionBuild != -1) EraseDATM();
}

// The first field of the data file that is not empty (a field read: leading blanks skipped,
// quotes removed), with the reader behind it; none when the file cannot be read.
struct FirstField {
    std::string text;
    vb::ItemReader rest;
};
std::optional<FirstField> ReadFirstField() {
    std::string path = Paths.DriveD + Snd.VELTNAME;
    if (Load.OgimetPage) path = Paths.DriveUser + "OgimetCoded.txt";
    else if (Paths.DriveFileName == Paths.DriveUser + "retrieve.dat") path = Paths.DriveFileName;
    try {
        FirstField f{{}, vb::ItemReader::FromFile(vb::ResolvePath(path))};
        while (f.text.empty() && !f.rest.atEndOfItems()) f.text = f.rest.readString();
        return f;
    } catch (const vb::RuntimeError&) {
        return std::nullopt;
    }
}

// The program's own sounding file met where listed data were expected: its header gives the
// information line, the position and the elevation; the file is read as one sounding.
void TakeOwnFileHeader(vb::ItemReader& in) {
    Snd.VELTINFO = in.readString();
    in.readInteger();
    Snd.LatDM = in.readDouble();
    Snd.LatHem = in.readString();
    Snd.LonDM = in.readDouble();
    Snd.LonHem = in.readString();
    Snd.ElevM = in.readSingle();
    Snd.ElevF = static_cast<float>(vb::CInt(Snd.ElevM / kFeetToMetres));
    in.skipItem();
    ConvertCoord2();
}

// The coded listing: each line normalised, cut to the key width and matched with its station;
// -2 when the file is then read as one set of messages, 0 to go on.
long CodedListing() {
    std::string previous;
    Index.CodedHeaders.redim(Index.NumVelts);
    for (long i = 1; i <= Index.NumVelts; ++i) {
        previous = NormaliseCodedLine(Index.SoundingList(i), previous);
        Index.SoundingList(i) = vb::Left(previous, KeyWidth);
        Index.CodedHeaders(i) = vb::Left(previous, 65);
    }
    if (Index.NumVelts > 1) {
        Progress.ProgressText = "Matching WMO #s with Station Information . . .";
        Snd.VELTINFO = "Determining number of soundings in datafile . . .";
        StatusUpdate();
        Snd.VELTINFO.clear();
    }
    if (CodedHooks.Locator) CodedHooks.Locator();
    Index.CodedHeaders.erase();
    if (CodedHooks.LocatorEdit) CodedHooks.LocatorEdit();
    if (Index.NumVelts == 1 || Load.ListMode == "VELTPLOT") return kCodedWhole;
    return 0;
}

// The listing before the choice. Returns 0 to go on to the choice, or the call's answer when
// it ends here; `writeIndex` says whether DATM.LST is written.
long ListingStep(int type, bool& writeIndex) {
    const std::string& form = Snd.DataForm_s;
    LogCheck("LoadSave:ListDATA:105  DataForm = " + form);
    bool codedOrNetwork = false;
    if (ListedByTheLoad(form) || OneOf(form, {"FSL", "MAPS", "RUC"})) {
        Progress.ProgressText = "Loading data files ...";
        StatusUpdate();
    } else if (form != "WXBRIEF" && form != "WSI" && !BeginsWith(form, "BUFKIT")) {
        codedOrNetwork = true;
    }
    if (codedOrNetwork) {
        if (auto first = ReadFirstField(); first && vb::Left(first->text, 4) == "VELT") {
            // The program's own file: one sounding, neither listed nor chosen.
            TakeOwnFileHeader(first->rest);
            CloseListing();
            return kCodedWhole;
        }
        if (Words.LoadType_s == "PLOT" && type == 1) {
            CloseListing();
            return kCodedWhole;
        }
        // One sounding, or lines that agree in their first 50 characters (parts of one
        // report): chosen as they are, without a new index.
        bool alike = true;
        for (long i = 2; i <= Index.NumVelts && alike; ++i)
            alike = vb::Left(Index.SoundingList(i), 50) == vb::Left(Index.SoundingList(1), 50);
        if (Index.NumVelts == 1) Snd.VELTINFO = Index.SoundingList(1);
        if (Index.NumVelts == 1 || alike) {
            writeIndex = false;
            return 0;
        }
    }
    if (type != 1 && (type < 7 || type > 42)) {
        if (Modes.SectionBuild == -1) {
            SetCrossSectionStep(20);
        }
        if (form == "WXBRIEF" || form == "WSI") {
            SortData("");
        } else if (form != "FSL") {
            const long whole = CodedListing();
            if (whole == kCodedWhole) {
                CloseListing();
                return kCodedWhole;
            }
        }
    }
    return 0;
}

}  // namespace

long ListDATA(bool reuseIndex, long x) {
    WHATSUB("ListDATA");
    LogCheck("LoadSave:ListDATA:100");
    if (x == 1) Snd.DataForm_s = "Weather Network";
    if (x == 2) Snd.DataForm_s = std::string(form::Coded);
    if (reuseIndex) {
        if (!ReadIndexFile()) return kChoiceCancelled;
    } else if (!SectionSourceListedByTheLoad()) {
        bool writeIndex = true;
        const long ended = ListingStep(DataTypeNumber(Snd.DataForm_s), writeIndex);
        if (ended != 0) return ended;
        const bool appendingToSection =
            Modes.RealTimeMode == -1 && Modes.MultiFileRun == -1 && Load.SectionAppend == -1 && Index.SoundingNum > 1;
        if (writeIndex) {
            LogCheck("LoadSave:ListDATA:200");
            if (!appendingToSection) WriteIndexFile();
            // A section dataset being built takes the listing alone.
            if (Modes.SectionBuild == -1) return kListingKept;
        }
    }
    const int type = DataTypeNumber(Snd.DataForm_s);

    LogCheck("LoadSave:ListDATA:300");
    LogCheck("LoadSave:ListDATA:400");
    Progress.ProgressText = "Please standby . . . retrieving data file . . .";
    Snd.VELTINFO = "Datafile contains" + vb::Str(Index.NumVelts) + " soundings.";
    StatusUpdate();
    Snd.VELTINFO.clear();
    StatusUpdate();

    const std::string reloadText = Index.ReuseHeader ? Sys.AutoloadHeader : Sys.Autoload;
    long chosen = 0;
    if (!reloadText.empty() && Index.AutoloadDone == 0) chosen = AutomaticChoice(reloadText);
    std::string line;  // the chosen listing line
    if (chosen > 0) {
        Index.SoundingNum = chosen;
    } else {
        LogCheck("LoadSave:ListDATA:500");
        EraseDATM();
        if (Modes.MultiFileRun) {
            // The run steps through the soundings itself: SoundingNum is its current one.
        } else if (Modes.DownloadMode && !Modes.CrossSectionFlag) {
            UnattendedChoice();
        } else if (Index.NumVelts == 1 && !platform::CurrentPrompts().PersonAnswers()) {
            // Where nobody can answer, a choice of one is no choice: the file's one sounding is
            // read, as a file that is not listed is (the question ended the open with nothing
            // loaded). A person still sees its line in the selector before it loads.
            Index.SoundingNum = 1;
        } else {
            const SelectorAnswer answer = InteractiveChoice(type);
            const bool nothing = !answer.multiSelect && (answer.soundingNum < 1 || answer.soundingNum > Index.NumVelts);
            if (answer.multiSelect || nothing) {
                // A file converted to a work file goes back to its own folder.
                if (!Load.SourceFileName.empty()) Paths.DriveD = Load.SourceDrive;
                CloseListing();
                if (answer.multiSelect) {
                    Words.OtherMSG = "MultiSelect";
                    return 0;
                }
                Words.LoadType_s.clear();
                return kChoiceCancelled;
            }
            Index.SoundingNum = answer.soundingNum;
            line = answer.line;
        }
    }
    if (Index.SoundingNum < 1 || Index.SoundingNum > Index.NumVelts) return kChoiceCancelled;
    if (line.empty()) line = vb::LTrim(Index.SoundingList(Index.SoundingNum));
    // The chosen sounding replaces whatever the grid map was showing.
    if (LoadHooks.CloseGridMap) LoadHooks.CloseGridMap();

    // The retrieval.
    if (Modes.ScanMode) {
        Progress.StatusHidden = -1;
        HideProcessPanel();
    }
    Index.ReuseHeader = 0;
    Index.SelectedHeader = vb::LTrim(WithoutDisplaySuffix(line));
    Snd.VELTINFO = Index.SelectedHeader;
    StatusUpdate();
    Progress.ProgressText = "Now retrieving selected sounding data . . .";
    // The chosen sounding's line goes to Header.Dat; while a second sounding is loaded for a
    // comparison, to Temp1, so that the first one's files stay.
    WriteHeaderFile(Modes.CompareMode || Modes.OverlayMode ? "Temp1" : kHeaderFileName, Index.SelectedHeader);
    if (type == 34) {
        CloseListing();
        return 0;
    }
    if (type == 6) {
        // The WSI block is copied now; the listing stays as it is.
        RunRetrieverX();
        return 0;
    }
    if (type == 1) {
        // The network block is copied here (not in a scan).
        Snd.VELTINFO = vb::Left(Snd.VELTINFO, 54);
        if (!Modes.ScanMode) RunRetrieverX();
    }
    // A coded sounding's parts are copied by the coded reader, which finds them by the key at
    // the end of the chosen line; the information line is its beginning.
    if (type == 2) Snd.VELTINFO = vb::Left(Index.SelectedHeader, 40);
    CloseListing();
    return 0;
}

Selection SelectSounding(bool alwaysChoose) {
    if (Load.LiveUpdate == -1) return Selection::ListingOnly;
    Snd.VELTNAME = Paths.DataFileName;
    if (Index.NumVelts < 2 && !alwaysChoose) {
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
    if (x == kListingKept) {
        // Listed for a section dataset being built: no sounding is read from it here.
        Paths.DataFileName.clear();
        return Selection::ListingOnly;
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

// ---- Radiometers ------------------------------------------------------------------------------

namespace {

constexpr std::size_t kMaxScanModes = 256;
// The line buffer of a radiometer file grows by this many lines at a time.
constexpr long kRadiometerLineStep = 1000;

// The fields between the commas of a record: field 3 its type, field 4 its scan mode.
std::string CommaField(const std::string& line, int n) {
    long from = 1;
    for (int k = 1; k < n; ++k) {
        const long comma = vb::InStr(from, line, ",");
        if (comma == 0) return {};
        from = comma + 1;
    }
    const long to = vb::InStr(from, line, ",");
    return to == 0 ? std::string() : vb::Mid(line, from, to - from);
}

// A run nobody watches (batch, timer, a section collecting files) keeps the warning for its
// log and goes on; an interactive load shows it.
void ScanModeNotice(const std::string& text, const std::string& title) {
    if (Modes.quiet() || Modes.CrossSectionFlag)
        Words.StoredError = text;
    else
        platform::CurrentPrompts().MsgBox(text, st::Exclamation, title);
}

std::string ChooseScanMode(const std::vector<std::string>& modes) {
    if (!Load.AutoScanMode_s.empty())
        for (const auto& m : modes)
            if (m == Load.AutoScanMode_s) return m;
    if (!Load.KeptScanMode_s.empty()) return Load.KeptScanMode_s;
    if (!Modes.quiet() && !Modes.CrossSectionFlag) {
        // The user picks; nothing picked is no scan mode.
        std::string chosen = CurrentSelector().ChooseScanMode(Paths.DataFileName, modes);
        if (chosen.empty()) Words.OtherMSG = "NoScan";
        return chosen;
    }
    // Unattended: the mode the batch names, else the first.
    const std::string wanted = vb::UCase(Start.BatchRDXscan_s);
    std::string chosen = modes.front();
    if (!wanted.empty())
        for (const auto& m : modes)
            if (vb::UCase(m) == wanted) chosen = m;
    return chosen;
}

// The first lines of the file as the load keeps them.
std::vector<std::string> HeaderLines() {
    std::vector<std::string> head;
    if (!Load.TextArray.allocated()) return head;
    for (long i = std::max(Load.TextArray.lbound(), 1L); i <= Load.TextArray.ubound(); ++i) head.push_back(Load.TextArray(i));
    return head;
}

// The date-time of the file's first record; a text that is no date is reported once.
void FirstRecordTime(const std::string& line) {
    const RadioDTG t = DTG_RadioScans(line);
    if (!t.valid) ReportRadioDTG(t);
}

}  // namespace

void RadioScanTypes(const std::vector<std::string>& head) {
    WHATSUB("RadioScanTypes");
    Words.OtherMSG.clear();
    std::vector<std::string> modes;
    bool emptyLineMet = false;
    for (std::size_t i = 0; i < head.size() && i < static_cast<std::size_t>(kHeaderLines); ++i) {
        const std::string& line = head[i];
        if (line.empty()) {
            emptyLineMet = true;
            break;
        }
        if (CommaField(line, 3) != "401") continue;
        const std::string mode = CommaField(line, 4);
        if (std::find(modes.begin(), modes.end(), mode) == modes.end() && modes.size() < kMaxScanModes)
            modes.push_back(mode);
    }
    if (!emptyLineMet) {
        for (const auto& m : modes) {
            if (m.find('\t') == std::string::npos) continue;
            ScanModeNotice(
                "The following Scan Mode has embedded spaces..." + std::string(vb::CrLf2) + m + std::string(vb::CrLf2) +
                    "You must use a TEXT editor (such as the Window's NOTEPAD.EXE program) to detect/see this problem.",
                "Scan Mode Error");
            return;
        }
    }
    WriteScanModes(modes);
    Load.RadioScanDataType_s.clear();
    if (modes.size() < 2) {
        if (!modes.empty()) Load.RadioScanDataType_s = modes.front();
        return;
    }
    if (Pgm.RDXPreselectScanFlag == -1) {
        for (const auto& m : modes)
            if (vb::UCase(m) == vb::UCase(Pgm.RDXPreselectScanmode_s)) {
                Load.RadioScanDataType_s = m;
                return;
            }
        ScanModeNotice("Press Ok to see list of available scan modes." + std::string(vb::CrLf2) +
                           "Use the next screen's Configuration Button to alter Scan Mode selection.",
                       "RDX Scan Mode  " + Pgm.RDXPreselectScanmode_s + "  was not found");
    }
    Load.RadioScanDataType_s = ChooseScanMode(modes);
}

RadiometerListing ListRadiometerFile(std::string_view text, long headerLine, bool scanFile, bool holdScanType,
                                     const std::string& request) {
    Index.NumVelts = 0;
    // The scan decoder counts the heights of each newly listed file again.
    Load.RDXLevels = 0;
    // The position record is looked for in this file, not taken from the one listed before.
    Load.RDXFirst31 = 0;
    if (!holdScanType) Load.RadioScanDataType_s.clear();
    ClearLineBuffer();
    Index.SoundingList.redim(1000);
    Load.FileFormat = vb::InStr(Load.TextArray(headerLine), "P(mb)") > 0 ? "RadioTXT" : "RadioCSV";

    const std::vector<std::string> lines = SplitLines(text);
    bool scoredHeader = false;
    bool scanCountWritten = false;
    bool scanTypesAsked = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        StoreLine(line, kRadiometerLineStep);
        const long lineNumber = Load.StoredLineCount;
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
                    WriteScanModes({});
                }
            } else {
                if (Load.RadioScanDataType_s.empty() && !scanTypesAsked && n == 0) {
                    Progress.ProgressText = "Determining data file contents . . .";
                    StatusUpdate();
                }
                if (Load.RDXFirst31 == 0 && (vb::InStr(line, ",31,") > 0 || vb::InStr(line, ", 31,") > 0))
                    Load.RDXFirst31 = lineNumber;
                const bool scanRecord = vb::InStr(line, ",401,") > 0;
                if (scanRecord && !scanTypesAsked) {
                    scanTypesAsked = true;
                    if (Load.RadioScanDataType_s.empty()) {
                        RadioScanTypes(HeaderLines());
                        if (Load.RadioScanDataType_s.empty()) {
                            // No scan mode, nothing to list.
                            Snd.VELTNAME.clear();
                            Paths.DataFileName.clear();
                            TrimListing();
                            return RadiometerListing::NothingEnd;
                        }
                    }
                }
                if (vb::Left(line, 1) == "0" && vb::InStr(line, ",91,") > 0) {
                    Load.RDX91Seen = -1;
                    record = true;
                } else if (!Load.RDX91Seen && scanRecord) {
                    record = vb::InStr(line, Load.RadioScanDataType_s) > 0;
                }
            }
        }
        if (!record) continue;
        if (!AddListingLine(Load.RDX91Seen ? Record91Line(line) : vb::Left(line, 46))) break;
        if (Index.NumVelts == 1) FirstRecordTime(line);
        StoreStartLine(Index.NumVelts, lineNumber);
    }
    Snd.DataForm_s = "Radiometric";
    // The coded TEMP of a radiometer profile names its system after 31313.
    Snd.SondeGroup_s = "00400";
    TrimListing();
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

std::string KeptListingLine(long n) {
    const vb::Array<std::string>& list = Index.SoundingList;
    if (n < 1 || n > Index.NumVelts || !list.allocated() || n > list.ubound()) return {};
    return vb::LTrim(WithoutDisplaySuffix(Index.SoundingList(n)));
}

void ShowChoosingHandedOverSounding(const std::string& handedOver, const std::function<void()>& show) {
    const std::string kept = Sys.Autoload;
    Sys.Autoload = handedOver;
    Index.AutoloadDone = 0;
    try {
        show();
    } catch (...) {
        Sys.Autoload = kept;
        throw;
    }
    Sys.Autoload = kept;
}

}  // namespace velt
