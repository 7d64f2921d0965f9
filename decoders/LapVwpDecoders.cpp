// Two radar wind profiles.
//
// The LAP wind-profiler text: a header part (its "Elevation" and "Lat" lines within the first
// 25 lines give the station), then one block per time: a header line (hhmm in columns 1-4, the
// number of level lines in columns 5-14) and its level lines in fixed columns (1-based):
//   1-2 flag (0: a level to use), 6-11 height above ground (m), 14-18 speed (m/s),
//   21-25 direction, 41-46 vertical wind (m/s).
// An empty line or a line of one blank ends a block early. The listing keeps the file's lines
// in the line buffer and each block header's line number.
//
// The NEXRAD VAD wind profile (VWP) saved with its WMO heading: line 1 "SDUS3..." (the issuing
// station in characters 8-11), line 3 "NVW..." the product, whose wind table runs from the
// first "VAD" to "ADAPTABLE": the date mm/dd/yy at 23 and the time hh:mm at 33 of that text,
// then after the first "nm" one row per "P " marker, from the marker at p: the height in
// hundreds of feet above sea level at p+5, the direction at p+35, the speed in knots at p+41,
// each 3 characters, "NA" missing.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ItemFile.h"
#include "core/Vb.h"
#include "decoders/AircraftDecoders.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/ProfilerSteps.h"
#include "decoders/ServiceStations.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// ---- LAP ---------------------------------------------------------------------------------

constexpr long kStationLines = 25;

double Field(const std::string& line, long start, long count) { return vb::CDbl(vb::Trim(frame::Span(line, start, count))); }

// The station of the header part: the first "Elevation" line and the last "Lat" line of the
// first stored lines.
void LapStation() {
    const long last = std::min(kStationLines, Load.StoredLineCount);
    bool elevation = false;
    for (long n = 1; n <= last; ++n) {
        const std::string& line = Load.StoredLines(n);
        if (!elevation && BeginsWith(line, "Elevation")) {
            Snd.ElevM = static_cast<float>(vb::RoundEven(Field(line, 23, 6)));
            elevation = true;
        }
        if (BeginsWith(line, "Lat")) {
            Snd.LatDM = frame::Rounded(Field(line, 23, 6), 3);
            Snd.LatHem = vb::Trim(frame::Span(line, 32, 5));
            Snd.LonDM = frame::Rounded(Field(line, 59, 9), 3);
            Snd.LonHem = vb::Trim(vb::Right(line, 3));
        }
    }
}

void DecodeLap() {
    const long s = Load.SoundingStartLines(Index.SoundingNum);
    const long e = Index.SoundingNum < Index.NumVelts ? Load.SoundingStartLines(Index.SoundingNum + 1) : Load.StoredLineCount + 1;
    frame::SizeProfilerWinds(e - s);
    // The profile as retrieve.dat keeps it: the four lines before the first block, the block.
    std::string text;
    const long first = Load.SoundingStartLines(1);
    for (long n = first - 4; n <= first - 1; ++n) text += Load.StoredLines(n) + "\r";
    const std::string& head = Load.StoredLines(s);
    text += head + "\r";
    const long k = vb::CLng(Field(head, 5, 10));
    long w = 0;
    for (long n = s + 1; n <= s + k; ++n) {
        const std::string& line = Load.StoredLines(n);
        text += line + "\r";
        // Any line of blanks ends the block, not only one of a single blank: read as a row it
        // cost the profile all its winds.
        if (vb::Trim(line).empty()) break;
        if (Field(line, 1, 2) != 0) continue;
        // A gate whose height, speed or direction is blank gives no wind (read strictly, a blank
        // field cost the profile every wind and its station).
        if (frame::BlankField(line, 6, 6) || frame::BlankField(line, 14, 5) || frame::BlankField(line, 21, 5)) continue;
        ++w;
        Snd.HGT(w) = vb::RoundEven(Field(line, 6, 6));
        Snd.SPD(w) = frame::ProfilerSpeed(Field(line, 14, 5));
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(Field(line, 21, 5))));
        Snd.VVEL(w) = frame::BlankField(line, 41, 6) ? 0.0f : frame::ProfilerVertical(Field(line, 41, 6));
    }
    Snd.WindLvl = static_cast<int16_t>(w);
    AddSurfaceWind();
    LapStation();
    // The listing line of the time; a file of one time is decoded without the selector.
    if (Index.SoundingList.allocated() && Index.SoundingNum <= Index.SoundingList.ubound())
        Snd.VELTINFO = Index.SoundingList(Index.SoundingNum);
    Snd.VELTINFO = vb::Replace(Snd.VELTINFO, "/", "-");
    Snd.SoundingDTG2 = vb::Right(Snd.VELTINFO, 24);
    frame::TrimProfilerWinds();
    frame::WriteRetrieveJoined(text);
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
    Snd.WindWFlag = -1;
}

// ---- NEXRAD VWP --------------------------------------------------------------------------

constexpr long kMostRows = 100;
// A "VAD" this close after a row marker is the heading of the next page.
constexpr long kPageHeading = 115;

// The text cut at each line end: a CR LF pair, or a line feed alone, as a product saved on a
// system whose lines end that way has them (cut only at CR LF, such a file was one line and
// gave no table). A lone CR stays inside its line.
std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
        const std::size_t end = at > from && text[at - 1] == '\r' ? at - 1 : at;
        parts.push_back(text.substr(from, end - from));
    }
    parts.push_back(text.substr(from));
    return parts;
}

struct Row {
    std::string height, direction, speed;
};

// The table rows of the product text, the page breaks passed over.
std::vector<Row> TableRows(const std::string& table) {
    std::vector<Row> rows;
    long at = vb::InStr(table, "nm");
    if (at == 0) return rows;
    long previous = 0, spacing = 0;
    std::vector<long> markers;
    while (static_cast<long>(rows.size()) < kMostRows) {
        long marker = vb::InStr(at + (markers.empty() ? 0 : 1), table, "P ");
        if (marker == 0) break;
        if (markers.size() >= 3) {
            const long heading = vb::InStr(marker, table, "VAD");
            if (heading > 0 && heading - previous < kPageHeading && heading - previous > spacing) {
                const long page = vb::InStr(marker, table, "nm");
                if (page == 0) break;
                marker = vb::InStr(page, table, "P ");
                if (marker == 0) break;
            }
        }
        markers.push_back(marker);
        if (markers.size() == 3) spacing = markers[2] - markers[1];
        rows.push_back({vb::Trim(frame::Span(table, marker + 5, 3)), vb::Trim(frame::Span(table, marker + 35, 3)),
                        vb::Trim(frame::Span(table, marker + 41, 3))});
        previous = at = marker;
    }
    return rows;
}

void StationMissing(const std::string& id) {
    DecoderNotice("The data file does not contain station Elevation.  Therefore, you must add  " + id +
                      "  to the VELT.STN station locator file." + std::string(vb::CrLf2) +
                      "Use VELT's  EDIT Menu, 'Edit Station Locator File' option.",
                  platform::style::Information, "Elevation data is missing");
    Snd.WindLvl = 0;
    Paths.DataFileName.clear();
}

void DecodeVwp() {
    Snd.HGT.redim(kMostRows);
    Snd.DIR.redim(kMostRows);
    Snd.SPD.redim(kMostRows);
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.VVEL}) a->redim(0);
    Snd.HT.redim(0);
    const std::string w = vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName));
    const std::vector<std::string> lines = SplitCrLf(w);
    Load.TextArray.redim(0, static_cast<long>(lines.size()) - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) Load.TextArray(static_cast<long>(i)) = lines[i];
    Load.TextArray(0) = w;
    const std::string& product = Load.TextArray(2);
    const long vad = vb::InStr(product, "VAD"), end = vb::InStr(product, "ADAPTABLE");
    if (vad == 0 || end == 0) vb::Raise(vb::err::InvalidCall, "VWP table");
    const std::string table = vb::Mid(product, vad, end - vad);
    const std::string date = frame::Span(table, 23, 8);  // mm/dd/yy
    const std::string time = frame::Span(table, 33, 5);  // hh:mm
    Snd.SoundingDTG2 = frame::DTG2("20" + vb::Mid(date, 7, 2) + "/" + vb::Left(date, 2) + "/" + vb::Mid(date, 4, 2) + " " + time + ":00");
    Snd.VELTINFO = vb::Left(w, 18) + " // " + Snd.SoundingDTG2;
    // A row with any field missing gives no level and leaves the levels before it as they are;
    // a blank field is missing as "NA" is (read as a number, it cost the product all its rows).
    long n = 0;
    for (const Row& row : TableRows(table)) {
        const auto missing = [](const std::string& field) { return field == "NA" || field.empty(); };
        if (missing(row.height) || missing(row.direction) || missing(row.speed)) continue;
        ++n;
        Snd.HGT(n) = vb::RoundEven(frame::FeetToMetres(vb::CDbl(row.height) * 100));
        Snd.DIR(n) = static_cast<int16_t>(frame::Direction360(vb::CInt(vb::CDbl(row.direction))));
        Snd.SPD(n) = vb::CSng(vb::CDbl(row.speed));
    }
    Snd.WindLvl = static_cast<int16_t>(n);
    Snd.StationID = vb::Mid(w, 8, 4);
    // The heading names the office by its four letters; the station list writes a station of the
    // United States by the three after the "K" (KOUN is OUN), and such a product found none.
    std::optional<ListedStation> station = FindListedStation([](const std::string& id) { return id == Snd.StationID; });
    if (!station && vb::Left(Snd.StationID, 1) == "K" && vb::Len(vb::Trim(Snd.StationID)) == 4)
        station = FindListedStation([](const std::string& id) { return id == vb::Mid(Snd.StationID, 2, 3); });
    if (!station) {
        StationMissing(Snd.StationID);
        return;
    }
    Snd.ElevM = station->elevM;
    Snd.LatDM = station->lat;
    Snd.LatHem = station->latHem;
    Snd.LonDM = station->lon;
    Snd.LonHem = station->lonHem;
    for (long i = 1; i <= Snd.WindLvl; ++i) Snd.HGT(i) -= Snd.ElevM;
    Snd.LatLonFormat = "dec";
    ConvertCoord2();
    Snd.LatDMS = MinSec(1, Snd.LatDM);
    Snd.LonDMS = MinSec(2, Snd.LonDM);
    AddSurfaceWind();
    frame::TrimLevels(frame::Winds);
    Snd.CSVLevelSource = 2;
    Snd.WindWFlag = 0;
}

}  // namespace

void LoadLAP() {
    frame::Enter("LoadLAP");
    try {
        DecodeLap();
    } catch (const vb::RuntimeError&) {
        // No message: the time loads without levels.
        Snd.WindLvl = 0;
    }
}

void LoadVWP() {
    frame::Enter("LoadVWP");
    try {
        DecodeVwp();
    } catch (const vb::RuntimeError&) {
        // No message: the profile loads without levels.
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
