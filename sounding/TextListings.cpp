#include "sounding/TextListings.h"

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/HeaderBuilders.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

// Most lines the whole-file listings keep.
constexpr long kLargeFileLines = 200000;
constexpr long kTableFileLines = 32000;
// Steps of the line buffer.
constexpr long kBufferStep = 1000;
// A long listing yields to the windows after this many soundings.
constexpr long kYieldEvery = 100;

// Line n (from 1) of `lines`; "" beyond them.
const std::string& LineAt(const std::vector<std::string>& lines, long n) {
    static const std::string none;
    return n >= 1 && n <= static_cast<long>(lines.size()) ? lines[static_cast<std::size_t>(n - 1)] : none;
}

// The file's lines, at most `most`, kept in the line buffer as they are returned.
std::vector<std::string> KeepLines(std::string_view text, long most) {
    std::vector<std::string> lines = SplitLines(text, most);
    for (const auto& line : lines) StoreLine(line, kBufferStep);
    return lines;
}

// A sounding starting at line `n` of the buffer, with its listing line; false at the limit.
bool AddSounding(const std::string& line, long n) {
    if (!AddListingLine(line)) return false;
    StoreStartLine(Index.NumVelts, n);
    return true;
}

// ---- The formats --------------------------------------------------------------------------

void ListDeTect(std::string_view text) {
    const std::vector<std::string> lines = KeepLines(text, -1);
    const std::string& kind = Load.DeTectKind;
    for (long i = 1; i <= static_cast<long>(lines.size()); ++i) {
        const std::string& line = LineAt(lines, i);
        const std::string trimmed = vb::Trim(line);
        const bool start = kind == "other" ? Contains(line, " rev ")
                                           : BeginsWith(trimmed, kind == "asd/temp" ? "temperature " : "wind ");
        if (!start) continue;
        // The site stands on the line before the block's header, the position and the date-time
        // on the two lines after it.
        if (!AddSounding(MakeDeTect(LineAt(lines, i - 1), line, 1, i + 1, 0, kind).line, i - 1)) break;
    }
}

void ListForecast(std::string_view text) {
    const std::vector<std::string> lines = KeepLines(text, kTableFileLines);
    std::vector<long> titleLines;
    const std::vector<std::string> titles = FCSTmaker(lines, &titleLines, &Snd.FcstStation_s);
    // Each forecast time is read from the line after its title line.
    for (std::size_t k = 0; k < titles.size(); ++k)
        if (!AddSounding(titles[k], titleLines[k])) break;
}

void ListBufkit(std::string_view text) {
    const std::vector<std::string> lines = SplitLines(text);
    std::string member;  // the label line of the ensemble member being read
    for (long i = 1; i <= static_cast<long>(lines.size()); ++i) {
        const std::string& line = LineAt(lines, i);
        if (Contains(line, "SNPARM = PRES;") && vb::Len(LineAt(lines, i - 1)) > 1) member = LineAt(lines, i - 1);
        if (!Contains(line, "STID")) continue;
        if (!AddListingLine(BUFKITinfo(member, line, LineAt(lines, i + 1), LineAt(lines, i + 2)).line)) break;
    }
    if (!member.empty()) Snd.DataForm_s = "BUFKIT SREF";
}

void ListWxcaster(const std::vector<std::string>& head) {
    const long hours = NumberOfCharacters(vb::Trim(LineAt(head, 4)), "h");
    for (long n = 1; n <= hours; ++n)
        if (!AddListingLine(WxcasterLine(head, n))) break;
}

const char* const kWyomingColumns = "PRES   HGHT   TEMP   DWPT   RELH";
const char* const kWyomingUnits = "hPa     m      C      C      %";

void ListWyoming(std::string_view text) {
    const std::vector<std::string> lines = KeepLines(text, kLargeFileLines);
    const long count = static_cast<long>(lines.size());
    // Saved from its rule line on, a listing has no title two lines above its header: it still
    // holds its sounding, listed under what its station block names.
    const long rule = WyomingRuleStart(lines);
    if (rule >= 0) AddSounding(WyomingBlockInfo(lines, static_cast<std::size_t>(rule) + 4), rule + 1);
    for (long i = 1; i <= count - 10; ++i) {
        if (i == rule) continue;  // the blank line above that header is no title
        if (!Contains(LineAt(lines, i + 2), kWyomingColumns) || !Contains(LineAt(lines, i + 3), kWyomingUnits))
            continue;
        // The title stands two lines above the column header, or one more above a short line.
        const long title = vb::Len(LineAt(lines, i)) < 11 && i > 1 ? i - 1 : i;
        if (!AddSounding(LineAt(lines, title), title)) break;
    }
}

}  // namespace

long WyomingRuleStart(const std::vector<std::string>& lines) {
    std::size_t i = 0;
    while (i < lines.size() && vb::Trim(lines[i]).empty()) ++i;
    if (i + 2 >= lines.size()) return -1;
    const std::string rule = vb::Trim(lines[i]);
    if (rule.size() < 10 || rule.find_first_not_of('-') != std::string::npos) return -1;
    if (!Contains(lines[i + 1], kWyomingColumns) || !Contains(lines[i + 2], kWyomingUnits)) return -1;
    return static_cast<long>(i);
}

std::string WyomingBlockInfo(const std::vector<std::string>& lines, std::size_t from) {
    std::string id, number, time;
    bool block = false;
    for (std::size_t i = from; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!block) {
            block = Contains(line, "Station");
            if (!block) continue;
        } else if (vb::Trim(line).empty()) {
            break;  // the block ends at its first empty line
        }
        const std::size_t colon = line.find(':');
        const std::string value = colon == std::string::npos ? std::string() : vb::Trim(line.substr(colon + 1));
        if (Contains(line, "Station identifier") && id.empty()) id = value;
        else if (Contains(line, "Station number") && number.empty()) number = value;
        else if (Contains(line, "Observation time") && time.empty()) time = value;
    }
    std::string info;
    for (const std::string& part : {id, number, time})
        if (!part.empty()) info += (info.empty() ? "" : " ") + part;
    return info;
}

namespace {

void ListBom2(std::string_view text) {
    Progress.ProgressText = "Scanning datafile . . .";
    StatusUpdate();
    const std::vector<std::string> lines = KeepLines(text, kTableFileLines);
    const BomColumns columns = GetBOM2Format(lines);
    long header = 0;
    for (long i = 1; i <= static_cast<long>(lines.size()) && header == 0; ++i)
        if (BeginsWith(LineAt(lines, i), "ua,Station Number")) header = i;
    if (header == 0) return;
    // Data rows are exactly as long as the first one.
    const long rowLength = vb::Len(LineAt(lines, header + 1));
    std::string station, when;
    bool first = true;
    for (long i = header + 1; i <= static_cast<long>(lines.size()); ++i) {
        const std::string& row = LineAt(lines, i);
        if (vb::Len(row) != rowLength) continue;
        // A sounding is one ascent: a later ascent of the same station starts its own, or a file
        // of one station's ascents would list one sounding and its reader mix their rows.
        const std::string here = Bom2Station(row, columns);
        const std::string hereWhen = Bom2When(row, columns);
        if (!first && here == station && hereWhen == when) continue;
        first = false;
        station = here;
        when = hereWhen;
        if (!AddSounding(GetBOM2Title_s(row, columns), i)) break;
    }
}

void ListComposite(std::string_view text) {
    const std::vector<std::string> lines = KeepLines(text, kLargeFileLines);
    for (long i = 1; i <= static_cast<long>(lines.size()) - 10; ++i)
        if (Contains(LineAt(lines, i), "VELTS") && !AddSounding(LineAt(lines, i), i)) break;
}

bool Cards6200Start(const std::string& line) {
    const std::string c = vb::Mid(line, 13, 1);
    return c == "N" || c == "S";
}

// Every 100 soundings the windows get their turn; Esc there may stop the listing.
bool CardsListingGoesOn() {
    Words.OtherMSG = "Don't Unload";
    Words.MSG.clear();
    if (LoadHooks.DoEvents) LoadHooks.DoEvents();
    if (Words.MSG == "EscapeKey") {
        Words.MSG.clear();
        const int answer = platform::CurrentPrompts().MsgBox("Cancel data loading process ?", st::YesNo | st::Question,
                                                             Paths.DataFileName);
        if (answer == platform::answer::Yes) return false;
    }
    Snd.VELTINFO = "Press ESC to stop loading process.";
    Progress.ProgressText = "Creating a listing of soundings ..." + vb::Str(Index.NumVelts) + " and counting . . .";
    StatusUpdate();
    return true;
}

ListingResult ListCards(std::string_view text, bool cards6300) {
    Load.ListingInProgress = -1;
    // The main window's menus stay greyed while the listing runs, and come back however it ends.
    const bool menusOff = !Modes.NoDataChecks && !Modes.GramLoading && !Modes.CustomViewMode && LoadHooks.MenusOff;
    if (menusOff) LoadHooks.MenusOff();
    ListingResult result = ListingResult::Listed;
    const std::vector<std::string> lines = SplitLines(text);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const bool start = cards6300 ? BeginsWith(line, "#") : Cards6200Start(line);
        if (!start) continue;
        if (Index.NumVelts >= kMaxSoundings) {
            platform::CurrentPrompts().MsgBox("Divide the data file into smaller sizes.", st::Exclamation,
                                              "Maximum sounding limit reached.");
            break;
        }
        if (cards6300) {
            AddListingLine(CARDSinfo6300(line).line);
        } else {
            // The elevation is the height of the sounding's first record, read behind the header
            // as the decoder reads it.
            const bool record = n + 1 < lines.size() && !Cards6200Start(lines[n + 1]);
            AddListingLine(CARDSinfo6200(record ? line + lines[n + 1] : line).line);
        }
        if (Index.NumVelts % kYieldEvery == 0 && !CardsListingGoesOn()) {
            Index.NumVelts = 0;
            result = ListingResult::Stopped;
            break;
        }
    }
    Load.ListingInProgress = 0;
    Words.OtherMSG.clear();
    if (menusOff && LoadHooks.MenusOn) LoadHooks.MenusOn();
    return result;
}

void ListNcdc(std::string_view text) {
    const std::vector<std::string> lines = KeepLines(text, kTableFileLines);
    for (long i = 1; i < static_cast<long>(lines.size()); ++i) {
        if (!Contains(LineAt(lines, i), "   WMO     LAT") || !Contains(LineAt(lines, i + 1), "NUMBER     DEG")) continue;
        // The station line follows the pair; a short one means it stands before it.
        const std::string& after = LineAt(lines, i + 2);
        const std::string& station = vb::Len(after) < 51 ? LineAt(lines, i - 1) : after;
        if (!AddSounding(INFO_NCDCstandard(station).line, i)) break;
    }
}

// The comma-delimited items of a page as the item reader gives them.
std::vector<std::string> PageItems(std::string_view text) {
    std::vector<std::string> items;
    vb::ItemReader in{std::string(text)};
    while (!in.atEndOfItems()) items.push_back(in.readString());
    return items;
}

void ListWsi(std::string_view text) {
    const std::vector<std::string> items = PageItems(text);
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (!BeginsWith(items[k], "UPPER AIR DATA FOR:")) continue;
        const std::string next = k + 1 < items.size() ? items[k + 1] : std::string();
        if (!AddListingLine("    " + items[k] + ",  " + next)) break;
    }
}

void ListWxbrief(std::string_view text) {
    std::vector<std::string> seen;
    for (const auto& item : PageItems(text)) {
        if (vb::Mid(item, 16, 12) != "Z  VELT DATA") continue;
        if (std::find(seen.begin(), seen.end(), item) != seen.end()) continue;
        seen.push_back(item);
        if (!AddListingLine(item)) break;
    }
}

}  // namespace

std::string WxcasterLine(const std::vector<std::string>& head, long n) {
    const std::string& l1 = LineAt(head, 1);
    const std::string& l2 = LineAt(head, 2);
    const long lat = vb::InStr(l1, "Lat:");
    const std::string station = lat > 0 ? vb::Left(l1, lat - 1) : l1;
    const long run = vb::InStr(l2, "Run:");
    const std::string runText = run > 0 ? vb::Left(l2, run + 3) : l2;
    // The run time closes line 2: "18Z Mar 15, 2024".
    const std::string t = vb::Trim(vb::Right(l2, 17));
    const long z = vb::InStr(t, "Z");
    const long comma = vb::InStr(t, ",");
    int16_t month = 0;
    MonthTable_s(month, vb::Mid(t, z + 2, 3));
    // A field too large for a whole number ("48E8") counts as one that holds no number.
    const auto field = [](const std::string& text) { return FieldWhole(vb::Val(text)).value_or(0); };
    const vb::Date runTime = vb::DateSerial(field(vb::Right(t, 4)), month, comma > 2 ? field(vb::Mid(t, comma - 2, 2)) : 0) +
                             vb::TimeSerial(z > 1 ? field(vb::Left(t, z - 1)) : 0, 0, 0);
    const std::string column = vb::Mid(LineAt(head, 4), 9 + 7 * n, 7);
    const double hours = vb::Val(vb::Left(column, std::max(vb::Len(column) - 2, 0L)));
    const std::string valid = vb::FormatDate(runTime + hours / 24.0, "yyyy-mm-dd hh:nn:ss");
    return station + " -  " + runText + "  " + column + "  -  " + valid;
}

ListingResult ListTextFormat(const std::string& dataForm, std::string_view text, const std::vector<std::string>& head) {
    Index.NumVelts = 0;
    Index.SoundingList.redim(kListCapacity);
    ClearLineBuffer();
    ListingResult result = ListingResult::Listed;
    if (dataForm == "DeTect") ListDeTect(text);
    else if (dataForm == "FCST") ListForecast(text);
    else if (BeginsWith(dataForm, "BUFKIT")) ListBufkit(text);
    else if (dataForm == "Wxcaster") ListWxcaster(head);
    else if (dataForm == "University of Wyoming") ListWyoming(text);
    else if (dataForm == "BOM-II") ListBom2(text);
    else if (dataForm == "Composite") ListComposite(text);
    else if (dataForm == "CARDS 6200") result = ListCards(text, false);
    else if (dataForm == "CARDS 6300") result = ListCards(text, true);
    else if (dataForm == "NCDC UA Standard") ListNcdc(text);
    else if (dataForm == "WSI") ListWsi(text);
    else if (dataForm == "WXBRIEF") ListWxbrief(text);
    TrimListing();
    if (Index.NumVelts > 0) Snd.VELTINFO = Index.SoundingList(Index.NumVelts);
    LogCheck("LoadSave:LoadData:130   " + dataForm + " soundings = " + vb::CStr(Index.NumVelts));
    return result;
}

}  // namespace velt
