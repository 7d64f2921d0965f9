/*
 * Finds the data a live section can append and leaves it in Live.AppendList, from index 1, with
 * the number in AppendCount. CrossSection_AppendSearch runs GetAppendFiles for files that fit the
 * mask, or GetAppendFilex for the soundings of the newest radiometer file, and then sorts the
 * list. Requests travel in shared words such as MSG and OtherMSG, so these must be set just before
 * the call that reads them. An ij of 0 means nothing was found and leads to an ErrorMSG.
 */
#include "xsection/LiveSearch.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadRequest.h"
#include "sounding/SoundingIndex.h"
#include "xsection/LiveSectionDates.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

struct Listed {
    std::string name;
    bool folder = false;
};

// The folder's entries other than hidden ones, by name; nothing (and false) when it cannot be
// listed.
bool ListFolder(const std::string& folder, std::vector<Listed>& out) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    if (ec) return false;
    for (; it != end; it.increment(ec)) {
        if (ec) return false;
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.') continue;
        std::error_code e2;
        out.push_back({name, it->is_directory(e2)});
    }
    // A directory is listed in no particular order; sorting settles which files are kept at the
    // limit and which of two equally new files is chosen.
    std::sort(out.begin(), out.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
    return true;
}

// The text of the path problem of the running search (empty when the folder could be listed).
std::string pathProblemText;

// Keeps the text besides passing it to LiveBox, so that CrossSection_AppendSearch can put it in
// front of its own message.
void PathProblem(const std::string& folder) {
    pathProblemText = "The following PATH could not be found or accessed ..." + std::string(vb::CrLf2) + folder;
    LiveBox(pathProblemText, platform::style::Exclamation, "Path problem");
}

// The leading digits of a field as a number (0 when it starts with none).
long LeadingNumber(const std::string& field) {
    // Stops at the first character that is not a digit, so "12ab" gives 12. The 0 of a field
    // without leading digits lies below the year, month and day ranges.
    long v = 0;
    for (char c : field) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        v = v * 10 + (c - '0');
    }
    return v;
}

void KeepList(const std::vector<std::string>& names) {
    Live.AppendList.redim(static_cast<long>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) Live.AppendList(static_cast<long>(i) + 1) = names[i];
}

std::string Upper(std::string t) {
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

}  // namespace

std::string WithSeparator(const std::string& folder) {
    // An empty folder stays empty, since a slash alone would mean the root.
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + "/";
}

// Counts the files that fit the mask, and keeps their names when MSG is "Save all files" on entry.
// MSG is cleared at the end, so a caller that wants the names must set it before each call;
// otherwise AppendList ends up empty although AppendCount holds the number.
void GetAppendFiles(const std::string& mode) {
    LogCheck("CrossSection:GetAppendFiles:100");
    const bool keep = Words.MSG == "Save all files";
    std::vector<std::string> names;
    if (keep) names.reserve(static_cast<std::size_t>(kAppendRoom));
    Live.ij = 0;
    const std::string folder = WithSeparator(XView.AppendFolder_s);
    std::vector<Listed> entries;
    const bool listed = ListFolder(folder, entries);
    if (!listed || entries.empty()) {
        PathProblem(folder);
    } else {
        LogCheck("CrossSection:GetAppendFiles:200");
        // OtherMSG has to be set before GetMask runs, and the positions are read from Live after
        // it.
        if (mode == "masktest") Words.OtherMSG = "masktest";
        else Words.OtherMSG.clear();
        GetMask(0);
        const LiveSectionState& m = Live;
        LogCheck("CrossSection:GetAppendFiles:300  Mask1 =" + vb::Str(m.Mask1));
        LogCheck("CrossSection:GetAppendFiles:300  Mask2 =" + vb::Str(m.Mask2));
        LogCheck("CrossSection:GetAppendFiles:300  Mask3 =" + vb::Str(m.Mask3));
        LogCheck("CrossSection:GetAppendFiles:300  Mask4 =" + vb::Str(m.Mask4));
        LogCheck("CrossSection:GetAppendFiles:300  Mask5 =" + vb::Str(m.Mask5));
        struct Field {
            int16_t at;
            long len, low, high;
        };
        const Field fields[] = {{m.Mask1, 4, 1000, 3000}, {m.Mask2, 2, 1, 12}, {m.Mask3, 2, 1, 31},
                                {m.Mask4, 2, 0, 23},      {m.Mask5, 2, 0, 59}};
        long wanted = 0;
        // A field at position 0 is not asked for: with Mask5 at 0, the other four have to be
        // valid. If no field has a position, the length alone decides.
        for (const Field& f : fields) wanted += f.at > 0 ? 1 : 0;
        const std::size_t length = XView.AppendMask_s.size();
        long read = 0;
        for (const Listed& e : entries) {
            ++read;
            LogCheck("CrossSection:GetAppendFiles:800  File_Name =" + e.name);
            LogCheck("CrossSection:GetAppendFiles:801  File_Read  =" + vb::Str(read));
            // The name must be exactly as long as the mask, file type included:
            // "YYYYMMDD#HHNN####" and "20240506_1230.txt" both have 17 characters.
            if (e.folder || e.name.size() != length) continue;
            long valid = 0;
            for (const Field& f : fields) {
                if (f.at <= 0) continue;
                const long v = LeadingNumber(vb::Mid(e.name, f.at, f.len));
                valid += v >= f.low && v <= f.high ? 1 : 0;
            }
            if (valid != wanted) continue;
            ++Live.ij;
            if (keep) names.push_back(e.name);
            if (Live.ij >= kMaxAppendFiles) {
                LiveBox("32000 file limit reached.  Contact NIV for assistance.", platform::style::Exclamation,
                        "File access problem");
                break;
            }
        }
    }
    LogCheck("CrossSection:GetAppendFiles:999  ij =" + vb::Str(Live.ij));
    Words.MSG.clear();
    // AppendCount has 16 bits, so the number is capped instead of wrapping to a negative one.
    Live.AppendCount = static_cast<int16_t>(std::min<long>(Live.ij, 32767));
    if (keep) KeepList(names);
    else Live.AppendList.redim(0);
}

void GetAppendFilex() {
    // The folder gets its separator as the single-file search gives it one.
    const std::string folder = WithSeparator(XView.AppendFolder_s);
    LogCheck("TimerCode:GetAppendFilex:100  path= " + folder);
    // A value other than 0 tells CrossSection_AppendSearch that data was found. It is no count:
    // for radiometer data the number is in AppendCount.
    Live.ij = -99;
    std::string chosen;
    fs::file_time_type newest{};
    std::vector<Listed> entries;
    ListFolder(folder, entries);
    for (const Listed& e : entries) {
        const std::string up = Upper(e.name);
        // The length is tested first, because the subtraction would wrap for names shorter than
        // the 8 characters of "_LV2.CSV".
        if (e.folder || up.size() < 8 || up.compare(up.size() - 8, 8, "_LV2.CSV") != 0) continue;
        std::error_code ec;
        const fs::file_time_type t = fs::last_write_time(folder + e.name, ec);
        if (ec) continue;
        // The test is strict, so of files with equal times the first by name stays chosen.
        if (chosen.empty() || t > newest) {
            chosen = e.name;
            newest = t;
        }
    }
    LogCheck("TimerCode:GetAppendFilex:200");
    if (chosen.empty()) {
        Live.ij = 0;
        return;
    }
    Paths.DataFileName = chosen;
    // LoadData gets its request through these shared values, so they are set before the call;
    // NumVelts is cleared here and read back afterwards as the number of soundings.
    Index.NumVelts = 0;
    Paths.DriveFileName = folder + chosen;
    Words.OtherMSG = "RadioData";
    LogCheck("TimerCode:GetAppendFilex:300");
    LoadData();
    LogCheck("TimerCode:GetAppendFilex:400");
    const long n = Index.NumVelts;
    Live.AppendList.redim(n);
    // The list holds the date text of each sounding here, not file names.
    for (long i = 1; i <= n; ++i) Live.AppendList(i) = DTG_RadioScans(Index.SoundingList(i)).text;
    Live.AppendCount = static_cast<int16_t>(n);
    LogCheck("TimerCode:GetAppendFilex:600");
}

void CrossSection_AppendSearch() {
    WHATSUB("AppendSearch");
    Words.ErrorMSG.clear();
    // GetAppendFiles keeps the names on this word; without it there would be a count but no list
    // to sort.
    Words.MSG = "Save all files";
    LogCheck("TimerCode:AppendSearch:100");
    pathProblemText.clear();
    if (XView.AppendKind != 0) GetAppendFilex();
    else GetAppendFiles("");
    LogCheck("TimerCode:AppendSearch:200");
    if (Live.ij == 0) {
        Words.ErrorMSG = "Date File Error";
        const std::string cr(vb::CrLf2);
        std::string text = "There are no data files in " + XView.AppendFolder_s + cr;
        if (XView.AppendKind != 0)
            text += "The source sounding profile data must in the original Radiometrics (RDX LV2) CSV format." + cr +
                    "Be sure the data path and file types are correct.";
        else
            text += "The data file mask (" + XView.AppendMask_s + ") may be incorrect.";
        LiveBox(text, platform::style::Exclamation, "Date File Error");
        // Kept instead of shown: the missing folder, the cause, stays first in the stored text.
        if (Words.StoredError == text && !pathProblemText.empty())
            Words.StoredError = pathProblemText + std::string(vb::CrLf2) + text;
        return;
    }
    LogCheck("TimerCode:AppendSearch:300");
    // Ascending by character codes (std::string compares its bytes as unsigned).
    const long n = std::min<long>(Live.AppendCount, static_cast<long>(Live.AppendList.size()) - 1);
    if (n > 1) {
        std::vector<std::string> v;
        v.reserve(static_cast<std::size_t>(n));
        for (long i = 1; i <= n; ++i) v.push_back(Live.AppendList(i));
        // File names already arrive sorted from ListFolder, so this step matters for the
        // radiometer date texts. Character order is also time order where fields of fixed width
        // run from year down to minute.
        std::sort(v.begin(), v.end());
        for (long i = 1; i <= n; ++i) Live.AppendList(i) = v[static_cast<std::size_t>(i - 1)];
    }
    LogCheck("TimerCode:AppendSearch:400");
}

}  // namespace velt
