// The InterMet ozonesonde file, and the date texts the InterMet comma files write.
//
// The header holds date lines ("Date" and "=", the date in the last 10 characters) and then the
// time line ("Time" and "=", the time in the last 8); the first line after it with "Time," is the
// column header, and the data rows begin three lines below it. Each value stands in the window
// that its column name fixes in the column header line (the comma before the name to the comma
// after it, see Windows); the elapsed minutes are the first eight characters of a row.
#include <string>
#include <string_view>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/IntermetReport.h"
#include "decoders/LevelCount.h"
#include "decoders/SondeFileDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace imet {

namespace {

std::vector<std::string> DateParts(std::string_view text) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : std::string(text) + " ") {
        if (c == '/' || c == '-' || c == '.' || c == ' ') {
            if (!part.empty()) parts.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    return parts;
}

[[noreturn]] void NoDate(std::string_view text) { vb::Raise(vb::err::TypeMismatch, std::string(text)); }

// A number of one or two digits within low..high.
int TimePart(const std::string& p, int high, std::string_view text) {
    if (p.empty() || p.size() > 2 || p.find_first_not_of("0123456789") != std::string::npos) NoDate(text);
    const int v = static_cast<int>(vb::Val(p));
    if (v > high) NoDate(text);
    return v;
}

}  // namespace

std::string DayFirstDate(std::string_view text) {
    const std::vector<std::string> parts = DateParts(text);
    if (parts.size() == 3 && parts[0].size() != 4) {
        // Day first; the system's reading (month first) when that gives no date.
        try {
            return frame::DateText(parts[1] + "/" + parts[0] + "/" + parts[2]);
        } catch (const vb::RuntimeError&) {
        }
    }
    return frame::DateText(text);
}

DateTime ReadDateTime(std::string_view text) {
    const std::string t = vb::Trim(text);
    const long blank = vb::InStr(t, " ");
    if (blank == 0) NoDate(text);
    const std::string date = DayFirstDate(vb::Left(t, blank - 1));
    const std::string time = vb::Trim(vb::Mid(t, blank + 1));
    std::vector<std::string> hms;
    std::string part;
    for (char c : time + ":") {
        if (c == ':') {
            hms.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    if (hms.size() < 2 || hms.size() > 3) NoDate(text);
    DateTime d;
    d.year = static_cast<int>(vb::Val(vb::Left(date, 4)));
    d.month = static_cast<int>(vb::Val(vb::Mid(date, 6, 2)));
    d.day = static_cast<int>(vb::Val(vb::Mid(date, 9, 2)));
    d.hour = TimePart(hms[0], 23, text);
    d.minute = TimePart(hms[1], 59, text);
    d.second = hms.size() == 3 ? TimePart(hms[2], 59, text) : 0;
    return d;
}

}  // namespace imet

namespace {

// A value's place in the rows: from `start` (1-based; 0 when its column name is missing, which
// fails at the first row), `length` characters.
struct Window {
    long start = 0;
    long length = 0;
};

// The window of a column name in the column header line: from the comma before the name (or
// one after it) to `back` characters before the next comma, or to one before the line's end.
// A missing name fails at once where `required`, else at the first row.
Window ColumnWindow(const std::string& header, const char* key, bool onComma, long back, bool required, bool toLineEnd = false) {
    const long k = vb::InStr(header, key);
    if (k == 0) {
        if (required) vb::Raise(vb::err::InvalidCall, std::string("no column ") + key);
        return {};
    }
    const long before = vb::InStrRev(header, ",", k);
    const long next = vb::InStr(k, header, ",");
    const long start = onComma ? before : before + 1;
    const long end = toLineEnd ? vb::Len(header) - 1 : next - back;
    return {start, end - start + 1};
}

struct Windows {
    Window pressure, temperature, humidity, altitude, speed, direction, ozone, lat, lon;
};

Windows ColumnWindows(const std::string& header) {
    Windows w;
    w.pressure = ColumnWindow(header, "Press", false, 1, true);
    w.temperature = ColumnWindow(header, "Temp,", false, 1, true);
    w.humidity = ColumnWindow(header, "RH,", false, 1, true);
    w.altitude = ColumnWindow(header, "Alt,", false, 1, true);
    w.speed = ColumnWindow(header, "Wind,", true, 1, false);
    w.direction = ColumnWindow(header, "Wind Dir", true, 0, false, true);
    w.ozone = ColumnWindow(header, "O3 P,", true, 1, true);
    w.lat = ColumnWindow(header, "GPS lat,", true, 2, true);
    w.lon = ColumnWindow(header, "GPS lon,", true, 2, true);
    return w;
}

std::string Cut(const std::string& row, const Window& w) { return frame::Span(row, w.start, w.length); }

// A window with nothing but blanks before its number's comma (the comma it may start on set
// aside) is no value: read leniently it was 0 (a level at 0 deg C, a north wind or a calm, a
// wind at the ground).
bool Blank(const std::string& row, const Window& w) {
    std::string text = Cut(row, w);
    if (!text.empty() && text.front() == ',') text.erase(0, 1);
    return frame::BlankField(text.substr(0, text.find(',')));
}

// What the rows so far gave: the first row with an altitude places the station.
struct Rows {
    bool elevation = false;
};

// One data row; its PT and wind level are counted only once every value of the row is stored.
// A row gives its PT level with a pressure and a temperature, its wind with a speed, a
// direction and an altitude, and its position with both GPS texts: what its blank windows take
// it does not give.
void OzoneRow(const std::string& row, const Windows& win, Rows& rows) {
    const long n = Snd.PresLvl + 1;
    const bool level = !Blank(row, win.pressure) && !Blank(row, win.temperature);
    const bool altitude = !Blank(row, win.altitude);
    const bool wind = altitude && !Blank(row, win.speed) && !Blank(row, win.direction);
    const double z = altitude ? vb::RoundEven(frame::Rounded(vb::Val(Cut(row, win.altitude)) * 1000, 1)) : 0;
    if (altitude && !rows.elevation) {
        Snd.ElevM = static_cast<float>(z);
        rows.elevation = true;
    }
    if (level) {
        Snd.PRS(n) = vb::CSng(frame::Rounded(vb::Val(Cut(row, win.pressure)), 2));
        Snd.TMP(n) = vb::CSng(frame::Rounded(vb::Val(Cut(row, win.temperature)), 1));
        const double humidity = Blank(row, win.humidity) ? 0 : vb::Val(Cut(row, win.humidity));
        Snd.DPT(n) = humidity > 0 && humidity <= 100 ? frame::DewPointFromRH(Snd.PRS(n), Snd.TMP(n), humidity) : kMissingDewPoint;
        LevelTrack.LevelSeconds(n) = static_cast<double>(vb::CLng(vb::CDbl(vb::Left(row, 8)))) * 60;
        const double ozone = frame::Rounded(vb::Val(Cut(row, win.ozone)), 2);
        Snd.OZONE(n) = ozone == 99999 || Blank(row, win.ozone) ? kMissing : vb::CSng(ozone);
        const bool position = !Blank(row, win.lat) && !Blank(row, win.lon);
        const std::string latText = Cut(row, win.lat), lonText = Cut(row, win.lon);
        LevelTrack.LevelLat(n) = position ? vb::CDbl(latText) : kMissing;
        LevelTrack.LevelLon(n) = position ? vb::CDbl(lonText) : kMissing;
        if (n == 1 && position) {
            frame::SetLatitude(vb::Val(latText));
            frame::SetLongitude(vb::Val(lonText));
        }
    }
    long w = Snd.WindLvl + 1;
    if (wind) {
        Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(vb::Val(Cut(row, win.speed))), 1));
        Snd.DIR(w) = vb::CInt(frame::Direction360(vb::Val(Cut(row, win.direction))));
        // A negative speed or direction: the row has no wind level.
        if (Snd.SPD(w) < 0 || Snd.DIR(w) < 0) --w;
        if (w > Snd.WindLvl) Snd.HGT(w) = z - static_cast<double>(Snd.ElevM);
    } else {
        --w;
    }
    if (level) Snd.PresLvl = static_cast<int16_t>(n);
    Snd.WindLvl = static_cast<int16_t>(w);
    if (wind && Snd.WindLvl > 1 && Snd.HGT(Snd.WindLvl) <= Snd.HGT(Snd.WindLvl - 1)) --Snd.WindLvl;
    if (level && Snd.PresLvl >= 2 && Snd.PRS(Snd.PresLvl) >= Snd.PRS(Snd.PresLvl - 1)) --Snd.PresLvl;
}

enum class Part { Header, Columns, Data };

}  // namespace

void LoadIMET_Ozone() {
    frame::Enter("LoadIMET_Ozone");
    Snd.PresLvlX = 0;
    Snd.VELTINFO.clear();
    try {
        frame::SizeLevels(frame::kLevelLimit, frame::PT | frame::Winds | frame::Ozone | frame::Track);
        Snd.ElevM = kMissing;
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        Part part = Part::Header;
        std::string date;
        Windows windows;
        Rows rows;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            if (part == Part::Header) {
                if (Contains(line, "Date") && Contains(line, "=")) {
                    date = vb::Right(line, 10);
                } else if (Contains(line, "Time") && Contains(line, "=")) {
                    Snd.VELTINFO = "DTG: " + imet::DayFirstDate(date) + " " + vb::Right(line, 8);
                    part = Part::Columns;
                }
            } else if (part == Part::Columns) {
                if (!Contains(line, "Time,")) continue;
                windows = ColumnWindows(line);
                k += 2;  // two lines under the column names
                part = Part::Data;
            } else if (!vb::Trim(line).empty()) {  // a line of blanks is no row either
                if (frame::LevelLimitReached()) break;
                OzoneRow(line, windows, rows);
            }
        }
    } catch (const vb::RuntimeError&) {
        // The rows completed before the fault stay; the arrays keep their working size.
        return;
    }
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track | frame::Ozone);
    bool complete = true;
    for (long i = 1; i <= Snd.PresLvl; ++i)
        if (Snd.OZONE(i) == kMissing) complete = false;
    if (complete) {
        Snd.OzoneUnitName = "mPa";
        Snd.OzoneFlag = -1;
        Snd.OzoneName = "Ozone";
    } else {
        Snd.OZONE.redim(0);
    }
    Load.FileFormat = "RAW";
    Snd.DataForm_s = "IMETozone";
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 0;
    frame::DTG2FromInfo();
}

}  // namespace velt
