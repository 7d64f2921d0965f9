#include "xsection/SectionOpen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "xsection/CrxFile.h"
#include "xsection/LiveSectionDates.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDates.h"
#include "xsection/SectionMessages.h"
#include "xsection/SectionState.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr std::string_view kOldestStamp = "5600";
constexpr std::string_view kNewerStamp = "7000";
constexpr const char* kOpenFilter =
    "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.wmo|*.wmo|*.upr|*.upr|*.00z|*.00z|*.06z|*.06z|"
    "*.12z|*.12z|*.18z|*.18z";

std::string Join(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : std::string(vb::CrLf2)) + p;
    return text;
}

// StatusMSG "error", no dataset: the window shows no section.
void CommonRefusal() {
    Section.StatusMSG = "error";
    Words.DataSet_s.clear();
}

void NotADataset() {
    SectionOpenBox(Join({"This is not a Cross-Section DataSet file.",
                         "Be sure your Cross-Section data directory is different from your Sounding data directory.",
                         "This is your current Cross-Section data directory ...  " + Paths.DriveX,
                         "To edit your data directories, click OK then press F9."}),
                   st::OKOnly, Words.DataSet_s);
}

void BadDataFile() {
    SectionOpenBox("Dataset  '" + Words.DataSet_s + "'  has missing or corrupt data, or\r" +
                       "it was created by an older version of the VELT program.",
                   st::Exclamation, "Bad data file.");
}

// One segment too few, or the file ends inside a segment: the whole segments found open.
void FileContentProblem(long announced, long found) {
    SectionOpenBox(Join({"The header lines for Dataset  '" + Words.DataSet_s + "'  indicate that the file contains" +
                             vb::Str(announced) + " soundings.",
                         " However, only" + vb::Str(found) + " soundings were found.", "Press Ok to continue."}),
                   st::Information, "File content problem");
}

bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// The time of an information line written hh:mm:ss after its "DTG: " (or after ": "): one good
// end of a time section.
bool WellFormedTime(const std::string& info) {
    long p = vb::InStr(info, "DTG: ");
    if (p > 0) p += 4;
    else if (const long q = vb::InStr(info, ": "); q > 0) p = q + 5;
    if (p == 0 || p > vb::Len(info)) return false;
    const long c1 = vb::InStr(p + 1, info, ":");
    if (c1 == 0 || c1 >= vb::Len(info)) return false;
    const long c2 = vb::InStr(c1 + 1, info, ":");
    return c2 - c1 == 3;
}

// What the first pass found beyond the capacities: the segments it read whole and, of those,
// the ones the section keeps (their file positions, names and information lines).
struct FirstPassResult {
    long whole = 0;
    std::vector<long> keptAt;
    std::vector<std::string> names, infos;
};

// An outcome of the first pass that ends the opening after its message.
enum class Ending { None, Refused, Quiet };

struct FirstPass {
    FirstPassResult result;
    Ending ending = Ending::None;
    int goodEnds = 0;         // 2: the date-times stand in the information lines
    bool firstTimed = false;  // the first information line holds a well-formed time
    bool untyped = true;      // every segment read so far has the time value 0
};

// The date-time of each kept profile at the place the first profile's text has it.
struct ProfileTimes {
    const std::vector<std::string>& texts;
    long at;
    std::optional<long long> Seconds(long p) const {
        if (at == 0) return std::nullopt;
        const auto when = ReadProfileDTG(vb::Mid(texts[static_cast<std::size_t>(p - 1)], at, 19));
        if (!when) return std::nullopt;
        return std::llround(*when * 86400.0);
    }
};

// A zoomed view keeps only the soundings ZoomFirst..ZoomLast of those the section would
// hold (counted after the hours window): the window narrowed to their file positions.
void ZoomWindow(const FirstPassResult& r) {
    SectionDatasetState& x = XData;
    const SectionWindowWords& w = XWin;
    if (!w.ZoomedTF || w.ZoomCount <= 0 || w.ZoomFirst < 1 || w.ZoomLast < w.ZoomFirst) return;
    std::vector<long> held;
    for (long f : r.keptAt)
        if (x.WinCountX == 0 || (x.WinFirstX <= f && f <= x.WinLastX)) held.push_back(f);
    if (held.empty()) return;
    const long first = std::min<long>(w.ZoomFirst, static_cast<long>(held.size()));
    const long last = std::min<long>(w.ZoomLast, static_cast<long>(held.size()));
    x.WinFirstX = static_cast<int16_t>(held[static_cast<std::size_t>(first - 1)]);
    x.WinLastX = static_cast<int16_t>(held[static_cast<std::size_t>(last - 1)]);
    x.WinCountX = static_cast<int16_t>(last - first + 1);
}

// Step 16: the profiles of the last LastHours hours, counted among the profiles kept.
void HoursWindow(const FirstPassResult& r) {
    SectionDatasetState& x = XData;
    x.WinCountX = x.WinFirstX = x.WinLastX = 0;
    const long kept = static_cast<long>(r.keptAt.size());
    if (x.LastHours <= 0 || Section.Method == section::Distance || x.DTGsource.empty() || kept == 0) return;
    const std::vector<std::string>& texts = x.DTGsource == "info" ? r.infos : r.names;
    const ProfileTimes times{texts, ProfileDTGPosition(texts.front())};
    const auto first = times.Seconds(1), last = times.Seconds(kept);
    // A last profile without a readable date-time leaves the section whole.
    if (!last) return;
    if (first) x.FirstDTGX = static_cast<double>(*first) / 86400.0;
    x.LastDTGX = static_cast<double>(*last) / 86400.0;
    const long long start = *last - static_cast<long long>(x.LastHours) * 3600;
    x.WinStartX = static_cast<double>(start) / 86400.0;
    long firstIn = 1;
    for (long p = kept; p >= 1; --p) {
        const auto t = times.Seconds(p);
        if (!t || *t < start) {
            firstIn = p + 1;
            break;
        }
    }
    x.WinFirstX = static_cast<int16_t>(r.keptAt[static_cast<std::size_t>(firstIn - 1)]);
    x.WinLastX = static_cast<int16_t>(r.keptAt.back());
    x.WinCountX = static_cast<int16_t>(kept - firstIn + 1);
}

// Step 14: every segment i = 1..n read once, its checks made and its sizes noted. A file that
// ends early raises 62 with `pass` holding what was counted before.
void CountSegments(vb::ItemReader& in, long n, FirstPass& pass) {
    SectionDatasetState& x = XData;
    const std::string& v = x.XVersion;
    const bool time = Section.Method != section::Distance;
    std::string previous;  // file name and information line of the segment before
    CrxSegment s;
    for (long i = 1; i <= n; ++i) {
        s = CrxSegment{};
        ReadSegmentNames(in, s);
        if (s.DataForm.empty() && 1 < i && i < n) {
            SectionOpenBox(Join({"There is an error just prior to sounding segment #" + vb::Str(i),
                                 "The last good sounding segment contained the following information...", previous,
                                 "A common error is caused by human datafile editing by adding a blank line between two "
                                 "sounding segments.  Inspect datafile for blank lines after the above sounding segment "
                                 "information."}),
                           st::Exclamation, "Data Format Sequence Error");
            pass.ending = Ending::Refused;
            return;
        }
        ReadSegmentRecords(in, v, s);
        if (StampAfter(v, "6335")) x.NameDTG = s.Composite ? -1 : 0;

        // Where the profiles' date-times are found. The saver writes the time value 0 for
        // soundings that carry their own date-times, and nothing in the file says so: a time
        // section whose values are all 0 takes them from the information lines of both ends,
        // also when it is reopened at a later start, where the create dialog's flag is down.
        // A typed hour (a value above 0) keeps the hours as typed. A distance section holds
        // distances there and follows the flag alone.
        pass.untyped = pass.untyped && s.AxisValue == 0;
        if (i == 1) pass.firstTimed = WellFormedTime(s.Info);
        if (i == n && n > 1 && pass.firstTimed && WellFormedTime(s.Info) && (time ? pass.untyped : Section.DTGfromInfo != 0))
            pass.goodEnds = 2;
        const int goodEnds = pass.goodEnds;
        const std::string& form = s.DataForm;
        if (form == "Radiometric" || form == "Radiometric/Composite" || goodEnds == 2) {
            Section.DTGfound = -1;
            if (form == "Radiometric" && !x.NameDTG) x.DTGsource = "info";
            if (form == "Radiometric/Composite" || x.NameDTG) x.DTGsource = "name";
            if (StartsWith(form, "Leosp") || StartsWith(form, "Lidar") || StartsWith(form, "Sodar")) x.DTGsource = "info";
            if (x.DTGsource.empty() && goodEnds == 2) x.DTGsource = "info";
            if (x.DTGsource.empty()) {
                SectionOpenBox(Join({"Please send your dataset file to NIV for assistance.", "Dataset = " + Words.DataSet_s}),
                               st::Exclamation, "DTG data problem");
                pass.ending = Ending::Refused;
                return;
            }
        }
        if (form.empty() && (i == 1 || i == n)) {
            SectionOpenBox(Join({"First line of data segment contains null filename value.", "Contact NIV for assistance."}),
                           st::Exclamation, "Cross-Section DataSet Error");
            pass.ending = Ending::Quiet;
            return;
        }
        x.MaxPTLvlX = std::max(x.MaxPTLvlX, s.PresLvl);
        x.MaxWindLvlX = std::max(x.MaxWindLvlX, s.WindLvl);
        x.MaxAllLvlX = std::max(x.MaxAllLvlX, s.AllLvl);
        x.MaxCapeRowsX = std::max(x.MaxCapeRowsX, s.MillibarRows);
        if (StampAfter(v, "5900")) x.MaxShearRowsX = std::max(x.MaxShearRowsX, s.ShearRows);
        try {
            ReadSegmentBody(in, v, s);
        } catch (const CrxMeteogramMissing&) {
            SectionOpenBox(Join({"Cross-Section Initialization Error.", "Contact NIV for assistance."}), st::Exclamation,
                           "File problem");
            pass.ending = Ending::Refused;
            return;
        }
        pass.result.whole = i;
        // The section keeps what the second pass will store: the slots and the axis hold no
        // empty sounding.
        if (x.KeepEmptyX || s.PresLvl > 0 || s.WindLvl > 0) {
            pass.result.keptAt.push_back(i);
            if (time) {
                pass.result.names.push_back(s.Name);
                pass.result.infos.push_back(s.Info);
            }
        }
        previous = s.Name + "\r" + s.Info;
    }
}

}  // namespace

void CrossSection_Initialize(std::string& PanelWord) {
    WHATSUB("Initialize");
    LogCheck("CrossSection:Initialize:500");
    SectionDatasetState& x = XData;
    SectionViewState& view = SectionView;
    Section.StatusMSG.clear();

    // 1.-2. The colour bar and the panels: the drawing of the section keeps neither yet, and
    // the window shows one panel.
    if (view.SectionPanels > 1) view.ColorizeTF = -1;
    (void)PanelWord;
    // 3. What belonged to the section before.
    EraseSectionExtras();
    // 5.
    Cfg.HeightMode_s = "MSL";
    view.HeightModeX = "MSL";
    if (!view.WideSkewTOn) view.PresBoxLeft = view.PresBoxTop = -500;
    // 6.
    LiveDates.DTGMarker.clear();
    x.WindWOnly = 0;
    x.SNRFlag = 0;
    if (Words.DataSet_s.empty()) return;
    // 7.
    if (!view.WideSkewTOn) Words.MSG = "Loading";
    LogCheck("CrossSection:Initialize:200");

    try {
        // 8.
        vb::ItemReader in = DatasetReader();
        x.XProgram = in.readString();
        const std::string title = in.readString();
        x.XVersion = in.readString();
        // 9.
        if (vb::Left(x.XProgram, 4) != "VELT" || vb::InStr(title, "CROSS-SECTION") == 0) {
            NotADataset();
            CommonRefusal();
            return;
        }
        // 10.
        if (x.XVersion < kOldestStamp) {
            SectionOpenBox("Dataset  '" + Words.DataSet_s + "' was created by an older version of VELT.", st::Information,
                           "Incorrect dataset format");
            Words.DataSet_s.clear();
            return;
        }
        if (x.XVersion >= kNewerStamp) {
            SectionOpenBox(Join({"Selected dataset was produced by the " + x.XProgram + " program.",
                                 "You are using the older " + std::string(ProgramTitle) + " program.",
                                 "You must upgrade your VELT program in order to use selected dataset."}),
                           st::OKOnly, Words.DataSet_s);
            CommonRefusal();
            return;
        }
        // 11.
        if (StampFrom(x.XVersion, "6618")) in.skipItem();
        in.skipItem();
        x.SectionDataDir = in.readString();
        Section.Description_s = in.readString();
        in.skipItem();
        Section.Method = in.readString();
        in.skipItem();
        x.FilesIncluded = in.readString();
        x.CoordWaiver = in.readInteger();
        // 12.
        const long n = std::labs(static_cast<long>(vb::Val(vb::Right(x.FilesIncluded, 4))));
        Section.iSetX = static_cast<int16_t>(n);
        if (n == 0) {
            BadDataFile();
            CommonRefusal();
            return;
        }
        // 13.
        x.TimeMode = in.readString();
        view.HeightModeX = Section.Method == section::Distance ? "MSL" : view.SectionHeightMode;
        x.MaxPTLvlX = x.MaxWindLvlX = 0;
        x.MaxAllLvlX = 0;
        x.MaxCapeRowsX = x.MaxShearRowsX = 0;
        x.WinFirstX = x.WinLastX = x.WinCountX = 0;
        Section.DTGfound = 0;
        x.DTGsource.clear();
        x.NameDTG = 0;
        for (long k = 1; k <= 3; ++k) x.ExtraName(k).clear(), x.ExtraSet(k).clear(), x.ExtraUnit(k).clear();
        for (long k = 1; k <= 6; ++k) x.UserIdxName(k).clear(), x.UserIdxUnit(k).clear();

        // 14. The first pass; a file that ends early opens with the whole segments it holds.
        FirstPass pass;
        long segments = n;
        try {
            CountSegments(in, n, pass);
        } catch (const vb::RuntimeError& e) {
            if (e.number() != vb::err::InputPastEnd) throw;
            FileContentProblem(n, pass.result.whole);
            segments = pass.result.whole;
        }
        if (pass.ending == Ending::Refused) {
            CommonRefusal();
            return;
        }
        if (pass.ending == Ending::Quiet) {
            Section.iSetX = 0;
            Words.DataSet_s.clear();
            return;
        }
        // 15.
        if (view.SectionPanels > 1) view.ColorizeTF = -1;
        // 16.-17. The hours window, and the soundings the section holds.
        HoursWindow(pass.result);
        ZoomWindow(pass.result);
        Section.iSetX = static_cast<int16_t>(x.WinCountX > 0 ? x.WinCountX : static_cast<long>(pass.result.keptAt.size()));
        x.SegmentsX = segments;
        SectionOrder();
        // 18.
        SizeSectionArrays();
        // 19. The second pass; the date-field positions are found again.
        LiveDates.YearPos = 0;
        Words.ErrorMSG.clear();
        CrossSection_LoadDataSet();
        if (Words.ErrorMSG == "cancel section") CommonRefusal();
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (const vb::RuntimeError&) {
        // Any other read error, in the header or in either pass.
        BadDataFile();
        CommonRefusal();
    }
}

std::string CrossSection_LoadXFile() {
    WHATSUB("LoadXFile");
    SectionViewState& view = SectionView;
    platform::FileDialogRequest request;
    request.title = "Open";
    request.filter = kOpenFilter;
    request.filterIndex = view.XFilterIndex;
    request.initialFolder = Paths.DriveX;
    request.fileName = Words.DataSet_s;
    request.overwritePrompt = false;
    // The file type the user picks from is offered first by the next open dialog.
    int chosenFilter = view.XFilterIndex;
    request.chosenFilterIndex = &chosenFilter;
    platform::SetProgramPointer(platform::kDefaultPointer);
    std::vector<std::string> chosen;
    try {
        chosen = platform::CurrentPrompts().OpenFiles(request);
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (...) {
        chosen.clear();
    }
    if (chosen.empty() || chosen.front().empty()) return {};
    const std::string& path = chosen.front();
    const SplitPathResult parts = SplitPath(path);
    Paths.DriveX = parts.folder;
    view.XFilterIndex = chosenFilter;
    const long p = view.ComparePanel > 0 ? view.ComparePanel : 0;
    view.PanelPathX(p) = path;
    view.PanelDirX(p) = parts.folder;
    view.PanelFileX(p) = parts.name;
    return parts.name;
}

}  // namespace velt
