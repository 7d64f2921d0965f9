#include "sounding/CsvPreScan.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr long kLineStep = 1000;       // the line buffer grows by this many lines
constexpr long kFirstLines = 10000;    // and starts with room for this many
constexpr long kFirstSoundings = 500;  // the listing starts with room for this many
constexpr long kGroupLength = 19;      // "yyyy-mm-dd hh:nn:ss"
constexpr long kStationWidth = 45;     // the "WMO - ICAO - INFO" part of a station line
constexpr int kDescriptorHelpTopic = 1620;

long Commas(const std::string& line) { return static_cast<long>(std::count(line.begin(), line.end(), ',')); }

// The value of a header record: its second comma-separated field, trimmed.
std::string RecordValue(const std::string& record) {
    const long comma = vb::InStr(record, ",");
    if (comma == 0) return {};
    std::string value = vb::Mid(record, comma + 1);
    const long next = vb::InStr(value, ",");
    if (next > 0) value = vb::Left(value, next - 1);
    return vb::Trim(value);
}

// Whether `line` ends with `marker` followed by a date-time group.
bool EndsWithGroup(const std::string& line, std::string_view marker) {
    const long at = vb::Len(line) - kGroupLength - static_cast<long>(marker.size()) + 1;
    return at >= 1 && vb::Mid(line, at, static_cast<long>(marker.size())) == marker;
}

// The header line with its date-time group, unless it carries one already.
std::string WithGroup(const std::string& header, const std::string& group) {
    if (group.empty() || EndsWithGroup(header, "DTG: ") || EndsWithGroup(header, "Date/Time: ")) return header;
    return header + " DTG: " + group;
}

// A rejection: a box where someone watches; in unattended runs the text is kept for the run's
// log, so that a batch, timer or merge run does not stop at a box nobody answers.
void Reject(const std::string& text, const std::string& title, int helpTopic) {
    Words.MSG = "error";
    if (Modes.unattended()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
        return;
    }
    platform::MessageBoxRequest box;
    box.text = text;
    box.style = st::Exclamation | (helpTopic != 0 ? st::HelpButton : 0);
    box.title = title;
    box.helpContext = helpTopic;
    platform::CurrentPrompts().MsgBox(box);
}

// The records of one sounding's header block that make its listing line.
struct HeaderRecords {
    std::string header;  // the "VELT/CSV" line as read
    std::string group, wmo, icao, info;
    std::string line;    // the listing line so far
};

// The station form of a same-time collection: WMO - ICAO - INFO in 45 characters, " - " and
// the group. Without their records, the group and the INFO value come from the header line:
// the group after its word " at " (up to a comma), the INFO value between the last "-" before
// " at " and " at " when the line holds exactly two "-". Empty when a value is still missing.
std::string StationLine(const HeaderRecords& r) {
    const std::string& h = r.header;
    const long at = vb::InStr(h, " at ");
    std::string group = r.group, info = r.info;
    if (group.empty() && at > 0) {
        group = vb::Mid(h, at + 4);
        const long comma = vb::InStr(group, ",");
        if (comma > 0) group = vb::Left(group, comma - 1);
        group = vb::Trim(group);
    }
    if (info.empty() && at > 0 && std::count(h.begin(), h.end(), '-') == 2) {
        const long dash = static_cast<long>(h.rfind('-', static_cast<std::size_t>(at - 1))) + 1;
        if (dash > 0) info = vb::Trim(vb::Mid(h, dash + 1, at - dash - 1));
    }
    if (r.wmo.empty() || r.icao.empty() || info.empty()) return {};
    std::string s = vb::Left(r.wmo + " - " + r.icao + " - " + info, kStationWidth);
    s += vb::Space(kStationWidth - vb::Len(s));
    return s + " - " + group;
}

}  // namespace

void DataFileScan() {
    WHATSUB("DataFileScan");
    Words.MSG.clear();
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    if (!lines.empty() && vb::Len(lines.front()) > kRunOnLength) {
        Reject("Datafile:  " + Paths.DataFileName + std::string(vb::CrLf2) +
                   "This file contains run-on characters.  This can be seen by opening the datafile in a Text Editor, "
                   "such as " + std::string(TextEditorName) + ".",
               "Run-on datafile problem", 0);
        return;
    }

    ClearLineBuffer();
    Load.StoredLines.redim(kFirstLines);
    Index.NumVelts = 0;
    Index.SoundingList.redim(kFirstSoundings);
    bool sameTime = true;
    std::string previousGroup, firstLat, firstLon, lat, lon;
    std::string firstLine;  // the first sounding's header line with its group
    bool awaitingDescriptor = false;

    const std::size_t n = lines.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::string& line = lines[k];
        if (awaitingDescriptor && Commas(line) > 6 && vb::Right(vb::RTrim(line), 1) != ",") {
            if (vb::UCase(vb::Left(vb::LTrim(line), 1)) != "P") {
                Reject("The 'Data Column Descriptor Line' must follow the 'VELT/DATA' line." + std::string(vb::CrLf2) +
                           "The Descriptor line identifies the data type for each data column." +
                           std::string(vb::CrLf2) + "Problem exists with sounding #" + vb::Str(Index.NumVelts),
                       "Missing Data Column Desciptor Line", kDescriptorHelpTopic);
                return;
            }
            awaitingDescriptor = false;
        }
        StoreLine(line, kLineStep);
        if (!Contains(line, "VELT/CSV")) continue;

        // The sounding's header block, up to its "VELT/DATA" line.
        const long headerLine = Load.StoredLineCount;
        const bool firstTwo = Index.NumVelts < 2;
        HeaderRecords r;
        r.header = line;
        r.line = line;
        bool dataLine = false;
        while (!dataLine && ++k < n) {
            const std::string& record = lines[k];
            StoreLine(record, kLineStep);
            const std::string t = vb::Trim(record);
            const std::string head3 = vb::UCase(vb::Left(t, 3));
            if (firstTwo && head3 == "LAT") lat = RecordValue(t);
            if (firstTwo && head3 == "LON") lon = RecordValue(t);
            if (BeginsWith(t, "DTG,") && vb::Len(t) > 22) {
                r.group = vb::Right(t, kGroupLength);
                if (!previousGroup.empty() && r.group != previousGroup) sameTime = false;
                previousGroup = r.group;
                r.line = WithGroup(r.header, r.group);
            }
            if (sameTime) {
                if (BeginsWith(t, "WMO")) r.wmo = RecordValue(t);
                if (BeginsWith(t, "ICAO")) r.icao = RecordValue(t);
                if (BeginsWith(t, "INFO:1")) r.info = RecordValue(t);
            }
            if (!Contains(record, "VELT/DATA")) continue;
            dataLine = true;
            if (Index.NumVelts == 0) {
                firstLat = lat;
                firstLon = lon;
            } else if (lat == firstLat && lon == firstLon) {
                // Soundings at one place are a time series, not a collection of stations. From
                // the third sounding on the second one's position is compared: the records are
                // no longer read.
                sameTime = false;
            }
            if (sameTime) {
                const std::string station = StationLine(r);
                if (!station.empty()) r.line = station;
            }
        }
        if (!AddListingLine(r.line)) break;  // the index is full: the limit is told
        StoreStartLine(Index.NumVelts, headerLine);
        if (Index.NumVelts == 1) firstLine = WithGroup(r.header, r.group);
        awaitingDescriptor = dataLine;
    }

    TrimListing();
    if (Index.NumVelts >= 1 && (Index.NumVelts == 1 || !sameTime)) Index.SoundingList(1) = firstLine;
    if (sameTime && Index.NumVelts > 1) Index.MultiStationList = -1;
}

}  // namespace velt
