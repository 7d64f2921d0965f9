// The SHARP family's text files, read as list input: an item ends at a comma or at the end of its
// line, its leading blanks dropped, so a line without commas is one item (an empty line an empty
// item). -999 (-9999 in the newer files) marks a missing value.
#include "decoders/SharpDecoders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderContract.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderState.h"
#include "decoders/LevelCount.h"
#include "decoders/ServiceStations.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kSharpMissing = -999;

// The file's items in order; reading past the last is the read-past-end fault.
class ItemList {
public:
    explicit ItemList(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            std::size_t from = 0;
            for (;;) {
                const std::size_t comma = line.find(',', from);
                items_.push_back(vb::Trim(std::string_view(line).substr(from, comma == std::string::npos ? std::string::npos : comma - from)));
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
        }
    }
    bool atEnd() const { return next_ >= items_.size(); }
    const std::string& read() {
        if (atEnd()) vb::Raise(vb::err::InputPastEnd, "SHARP file");
        return items_[next_++];
    }
    // An item read as a number: error 13 for a text that is none.
    double number() { return vb::CDbl(read()); }
    // Reads up to and including the first item that begins with `key`; false at the end.
    bool skipTo(std::string_view key) {
        while (!atEnd())
            if (BeginsWith(read(), key)) return true;
        return false;
    }

private:
    std::vector<std::string> items_;
    std::size_t next_ = 0;
};

// A record of eight items of the older file; none at its "%END%" item.
struct SharpRecord {
    double pressure = 0, height = 0, temperature = 0, dewPoint = 0, direction = 0, speed = 0;
};
std::optional<SharpRecord> ReadSharpRecord(ItemList& in) {
    const std::string& first = in.read();
    if (BeginsWith(first, "%END%")) return std::nullopt;
    // An empty item is no value, as -999 is (read strictly it ended the load with an error).
    const auto value = [&] {
        const std::string& item = in.read();
        return item.empty() ? kSharpMissing : vb::CDbl(item);
    };
    SharpRecord r;
    r.pressure = vb::CDbl(first);
    r.height = value();
    r.temperature = value();
    r.dewPoint = value();
    in.read();
    in.read();
    r.direction = value();
    r.speed = value();
    return r;
}

// A record of the NSHARP %RAW% section: six numbers, then the omega item of the layout that has
// one (not used).
struct NsharpRecord {
    double pressure = 0, height = 0, temperature = 0, dewPoint = 0, direction = 0, speed = 0;
};
enum class RecordRead { Record, End, Cut };
// The next record; End at its "%END%" item; Cut where one of the six items is not a number or
// the file ends before them (a cut or damaged file), which ends the table as "%END%" does.
RecordRead ReadNsharpRecord(ItemList& in, bool omega, NsharpRecord& r) {
    if (in.atEnd()) return RecordRead::Cut;
    const std::string first = in.read();
    if (BeginsWith(first, "%END%")) return RecordRead::End;
    double v[6] = {};
    for (int i = 0; i < 6; ++i) {
        if (i > 0 && in.atEnd()) return RecordRead::Cut;
        const std::string item = i == 0 ? first : in.read();
        // An empty item after the pressure is no value, as -9999 is (taken for a damaged record
        // it ended the table there, every level above lost).
        if (i > 0 && item.empty()) {
            v[i] = -9999;
            continue;
        }
        if (!vb::IsNumeric(item)) return RecordRead::Cut;
        v[i] = vb::CDbl(item);
    }
    if (omega && !in.atEnd()) in.read();
    r = {v[0], v[1], v[2], v[3], v[4], v[5]};
    return RecordRead::Record;
}

// The warning of a file without its data section; MSG then holds the answer.
void Incomplete(const std::string& text) {
    Words.MSG = text;
    DecoderNotice(text, platform::style::Exclamation, "WARNING ...");
    Words.MSG = std::to_string(Words.MsgAnswer);
}

// The station of VELT.STN whose identifier is `key`: number, information line and position.
bool ListedStationByKey(const std::string& key) {
    const std::optional<ListedStation> s = FindListedStation([&](const std::string& id) { return id == key; });
    if (!s) return false;
    Snd.WMO_s = vb::LTrim(s->number);
    Snd.VELTINFO = Snd.WMO_s + " - " + s->id + " - " + s->name + ", " + s->region;
    Snd.LatDM = s->lat;
    Snd.LatHem = s->latHem;
    Snd.LonDM = s->lon;
    Snd.LonHem = s->lonHem;
    ConvertCoord2();
    return true;
}

// Room for level n in the arrays of a decoder whose capacity grows with the records.
void Room(long n, long& capacity, long step, bool pressureWinds) {
    if (n <= capacity) return;
    capacity += step;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redimPreserve(capacity);
    Snd.HGT.redimPreserve(capacity);
    Snd.DIR.redimPreserve(capacity);
    if (pressureWinds)
        for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redimPreserve(capacity);
}

float FeetOf(float metres) { return static_cast<float>(vb::RoundEven(metres / kFeetToMetres)); }

// The blank-separated words of a text.
std::vector<std::string> BlankSeparated(const std::string& text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// The date-time text of an NSHARP title ("140616/1900"): its word that holds a "/", else its
// last 13 characters.
std::string TitleDateTime(const std::string& title) {
    for (const std::string& w : BlankSeparated(title))
        if (Contains(w, "/")) return w;
    return vb::Trim(vb::Right(title, 13));
}

// The date-time of an NSHARP title written yymmdd/hhmm ("140616/1900"), as "DTG: 2014-06-16
// 19:00:00"; empty when the text is no valid date and time. Two-digit years above 40 are of the
// 1900s, as in the BUFKIT files of the same family.
std::string TitleDTG(const std::string& text) {
    if (text.size() != 11 || text[6] != '/') return {};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != 6 && !std::isdigit(static_cast<unsigned char>(text[i]))) return {};
    const auto two = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const int yy = two(0), month = two(2), day = two(4), hour = two(7), minute = two(9);
    const int year = yy > 40 ? 1900 + yy : 2000 + yy;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || hour > 23 || minute > 59) return {};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day < 1 || day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) return {};
    char out[48];  // room for any int the compiler cannot rule out
    std::snprintf(out, sizeof out, "DTG: %04d-%02d-%02d %02d:%02d:00", year, month, day, hour, minute);
    return out;
}

// A title's position written as latitude, comma, longitude ("36.25,-86.56"): the two numbers
// either side of the first comma that has a number on each side, and where the latitude starts.
struct TitlePosition {
    double lat = 0, lon = 0;
    long latStart = 0;  // 1-based; 0 when the title has none
};
TitlePosition CommaPosition(const std::string& line) {
    TitlePosition p;
    for (std::size_t comma = line.find(','); comma != std::string::npos; comma = line.find(',', comma + 1)) {
        std::size_t end = comma;
        while (end > 0 && line[end - 1] == ' ') --end;
        std::size_t start = end;
        while (start > 0 && line[start - 1] != ' ') --start;
        std::size_t from = line.find_first_not_of(' ', comma + 1);
        if (from == std::string::npos) from = line.size();
        const std::size_t to = std::min(line.find(' ', from), line.size());
        const std::string lat = line.substr(start, end - start), lon = line.substr(from, to - from);
        if (lat.empty() || lon.empty() || !vb::IsNumeric(lat) || !vb::IsNumeric(lon)) continue;
        p.lat = vb::Val(lat);
        p.lon = vb::Val(lon);
        p.latStart = static_cast<long>(start) + 1;
        return p;
    }
    return p;
}

}  // namespace

void LoadSHARP(std::string& stationKey) {
    WHATSUB("LoadSHARP");
    Snd.HT.redim(0);
    Recogniser.x = -1;
    ItemList in(frame::FileLines(Paths.DriveFileName));
    if (!in.skipTo("SMOOTHED")) {
        Incomplete("This SHARP data file is incomplete.");
        return;
    }
    Recogniser.x = 1;
    constexpr long kStep = 100;
    long capacity = kStep;
    frame::SizeLevels(capacity, frame::PT | frame::Winds);
    for (auto* a : {&Snd.PWindPRS, &Snd.PWindDIR, &Snd.PWindSPD}) a->redim(capacity);
    Snd.PresLvl = 0;
    Snd.PresLvlX = 0;
    bool first = true;
    while (const std::optional<SharpRecord> r = ReadSharpRecord(in)) {
        if (first) {
            Snd.ElevM = static_cast<float>(r->height);
            Snd.ElevF = FeetOf(Snd.ElevM);
            first = false;
        }
        // A record without its temperature gives no level (-999 deg C was drawn as one), nor
        // its wind, which stands on the level.
        if (r->temperature == kSharpMissing) continue;
        const int16_t t = AddLevel(Snd.PresLvl);
        Room(t, capacity, kStep, true);
        Snd.PRS(t) = static_cast<float>(r->pressure);
        Snd.TMP(t) = static_cast<float>(r->temperature);
        Snd.DPT(t) = r->dewPoint == kSharpMissing ? kMissingDewPoint : static_cast<float>(r->dewPoint);
        // A direction of 0 is north with its speed, and with no speed a calm, as in the wind
        // section (kept as 0 it was no wind at all); a wind needs its speed.
        if (r->direction != kSharpMissing && r->speed != kSharpMissing) {
            const int16_t x = AddLevel(Snd.PresLvlX);
            Snd.PWindPRS(x) = Snd.PRS(t);
            Snd.PWindDIR(x) = static_cast<float>(frame::Direction360(vb::CInt(r->direction)));
            Snd.PWindSPD(x) = vb::CInt(r->speed);
        }
    }
    Recogniser.x = 0;
    // Without a wind section no wind level is decoded: a count kept from the sounding before
    // would stand over the emptied wind arrays.
    Snd.WindLvl = 0;
    if (in.skipTo("WINDS")) {
        Recogniser.x = 1;
        if (ReadSharpRecord(in)) {
            while (const std::optional<SharpRecord> r = ReadSharpRecord(in)) {
                const int16_t w = AddLevel(Snd.WindLvl);
                Room(w, capacity, kStep, true);
                Snd.HGT(w) = r->height - Snd.ElevM;
                Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(r->direction)));
                Snd.SPD(w) = vb::CInt(r->speed);
            }
        }
    }
    Snd.WindLvlBase = Snd.WindLvl;
    ListedStationByKey(stationKey);
    Snd.DataForm_s = "SHARP";
    Snd.StationID = stationKey;
}

void LoadSHARP_N() {
    WHATSUB("LoadSHARP_N");
    const std::string title = frame::FirstLine(2);
    // The station as "K" and the title's three letters, or as the title writes it ("OAX"), which
    // is how the shipped station list holds the upper-air stations.
    const std::string key = "K" + vb::Mid(title, 2, 3);
    const std::vector<std::string> titleWords = BlankSeparated(title);
    const std::string ownKey = titleWords.empty() ? std::string() : titleWords.front();
    Snd.HT.redim(0);
    Recogniser.x = -1;
    Snd.ElevUnknown = 0;
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    ItemList in(lines);
    bool omega = false, raw = false;
    while (!raw && !in.atEnd()) {
        const std::string& item = in.read();
        if (Contains(item, "LEVEL") && Contains(item, "OMEG")) omega = true;
        raw = vb::Trim(vb::Left(item, 8)) == "%RAW%";
    }
    if (!raw) {
        Incomplete("This NSHARP data file is incomplete.");
        return;
    }
    Recogniser.x = 1;
    frame::SizeLevels(static_cast<long>(lines.size()), frame::PT | frame::Winds);
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    bool based = false;  // the station stands at the first kept level (or wind) with a height
    for (long record = 1;; ++record) {
        NsharpRecord r;
        const RecordRead read = ReadNsharpRecord(in, omega, r);
        if (read == RecordRead::End) break;
        if (read == RecordRead::Cut) {
            LogCheck("LoadSave:LoadSHARP_N:800  the table ends at record " + std::to_string(record) +
                     ", which is not all numbers");
            break;
        }
        const double pressure = r.pressure, height = r.height, temperature = r.temperature, dewPoint = r.dewPoint,
                     direction = r.direction, speed = r.speed;
        const bool noneKept = Snd.PresLvl == 0;
        const int16_t t = AddLevel(Snd.PresLvl);
        Snd.PRS(t) = static_cast<float>(pressure);
        Snd.TMP(t) = static_cast<float>(temperature);
        if (noneKept) {
            // The station stands at the first kept wind once there is one (below).
            if (Snd.WindLvl == 0) Snd.ElevM = static_cast<float>(height);
            Snd.ElevF = FeetOf(static_cast<float>(height));
        }
        // A record without a temperature gives no temperature level, but its wind stands at the
        // record's own height as every other wind does (one without a height either gives none).
        const bool withTemperature = temperature > kSharpMissing;
        if ((t > 1 && Snd.PRS(t) >= Snd.PRS(t - 1)) || (!withTemperature && height <= kSharpMissing)) {
            --Snd.PresLvl;
            continue;
        }
        const double h = vb::RoundEven(height);
        if (withTemperature) {
            Snd.DPT(t) = dewPoint <= kSharpMissing ? kMissingDewPoint : static_cast<float>(dewPoint);
            // The lowest kept level is the surface, whatever its wind (the first kept wind put
            // the station, and every height, a layer too high under a surface without one).
            if (!based && height > kSharpMissing) {
                Snd.ElevM = static_cast<float>(h);
                based = true;
            }
        } else {
            --Snd.PresLvl;
        }
        // A wind needs its direction, its speed and its height.
        if (direction < -998 || speed <= kSharpMissing || height <= kSharpMissing) continue;
        const int16_t w = AddLevel(Snd.WindLvl);
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(direction)));
        Snd.SPD(w) = static_cast<float>(vb::RoundEven(speed));
        if (!based) {
            Snd.ElevM = static_cast<float>(h);
            based = true;
        }
        Snd.HGT(w) = h - Snd.ElevM;
    }
    if (Snd.PresLvl == 0) return;
    // The sounding's own date and time: coded messages and the names of the files written from
    // it carry them, not the clock's.
    if (const std::string dtg = TitleDTG(TitleDateTime(title)); !dtg.empty()) Snd.SoundingDTG2 = dtg;
    std::string listed;
    if (ListedStationByKey(key)) {
        listed = key;
    } else if (!ownKey.empty() && ownKey != key && ListedStationByKey(ownKey)) {
        listed = ownKey;
    }
    if (!listed.empty()) {
        Snd.StationID = listed;
        Snd.VELTINFO += " - " + TitleDateTime(title);
    } else {
        const std::string line = vb::Trim(title);
        const long dot = vb::InStr(line, ".");
        if (dot == 0) {
            if (vb::Len(title) > 10) Snd.VELTINFO = title;
            if (vb::Len(frame::FirstLine(3)) > 10) Snd.VELTINFO = frame::FirstLine(3);
        } else {
            // The name stops before the latitude's first character (its sign or blank).
            Snd.VELTINFO = vb::Trim(vb::Left(line, std::max(0L, dot - 4)));
            const long semi = vb::InStr(line, ";");
            const TitlePosition comma = CommaPosition(line);
            double lat = 0, lon = 0;
            if (comma.latStart > 0) {
                // Latitude and longitude joined by a comma, whatever their digits.
                Snd.VELTINFO = vb::Trim(vb::Left(line, comma.latStart - 1));
                lat = comma.lat;
                lon = comma.lon;
            } else if (semi > 0) {
                lon = vb::Val(vb::Mid(line, semi + 1));
                const long lastDot = vb::InStrRev(vb::Left(line, semi - 1), ".");
                const long from = std::max(1L, lastDot - 3);
                lat = vb::Val(frame::Span(line, from, semi - from));
            } else {
                lat = vb::Val(frame::Span(line, std::max(1L, dot - 3), 6));
                lon = vb::Val(frame::Span(line, std::max(1L, vb::InStrRev(line, ".") - 4), 7));
            }
            Snd.LatHem = lat < 0 ? "S" : "N";
            Snd.LonHem = lon < 0 ? "W" : "E";
            Snd.LatDM = std::abs(lat);
            Snd.LonDM = std::abs(lon);
        }
    }
    Snd.DataForm_s = "NSHARP";
    frame::TrimLevels(frame::PT | frame::Winds);
}

namespace {

// The token of a level line that starts at the first non-blank character at or after `from`
// and ends before the next blank; `from` moves past it.
std::string NextToken(const std::string& line, long& from) {
    while (from <= vb::Len(line) && line[static_cast<std::size_t>(from - 1)] == ' ') ++from;
    const long blank = vb::InStr(from, line, " ");
    const long end = blank == 0 ? vb::Len(line) + 1 : blank;
    std::string token = frame::Span(line, from, end - from);
    from = end;
    return token;
}

// The header item "OBS BUFRUA KOAX 140616/1900 LAT= 41.32 LON= -96.37".
void ReadBufruaHeader(const std::string& item) {
    const long second = frame::NthOf(item, " ", 2), equals = frame::NthOf(item, "=", 1), equals2 = frame::NthOf(item, "=", 2);
    const std::string text = vb::Trim(second > 0 && equals - 4 >= second ? frame::Span(item, second, equals - 4 - second + 1) : std::string());
    const long blank = vb::InStr(text, " ");
    const std::string station = blank == 0 ? text : vb::Left(text, blank - 1);
    const std::string dateTime = blank == 0 ? std::string() : vb::Trim(vb::Mid(text, blank + 1));
    Snd.VELTINFO = station + "  " + frame::DTG2(dateTime);
    Snd.SoundingDTG2 = frame::DTG2(dateTime);
    const double lat = equals > 0 && equals2 - 5 > equals ? vb::Val(frame::Span(item, equals + 1, equals2 - 5 - equals)) : 0;
    const double lon = equals2 > 0 ? vb::Val(vb::Mid(item, equals2 + 1)) : 0;
    Snd.LatHem = lat >= 0 ? "N" : "S";
    Snd.LonHem = lon >= 0 ? "E" : "W";
    Snd.LatDM = std::abs(lat);
    Snd.LonDM = std::abs(lon);
}

}  // namespace

void LoadSHARP_N2() {
    WHATSUB("LoadSHARP_N2");
    Snd.VELTINFO.clear();
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.ElevUnknown = 0;
    double lastPressure = 9999.0, lastHeight = -9999;
    constexpr long kStep = 200;
    long capacity = kStep;
    frame::SizeLevels(capacity, frame::PT | frame::Winds);
    ItemList in(frame::FileLines(Paths.DriveFileName));
    bool columns = false;
    bool based = false;  // the station stands at the first level (or wind) line's height
    while (!in.atEnd()) {
        const std::string item = in.read();
        if (Contains(item, " BUFRUA ")) ReadBufruaHeader(item);
        if (columns) {
            if (item.empty()) break;
            const long blank = vb::InStr(item, " ");
            const std::string first = blank == 0 ? item : vb::Left(item, blank - 1);
            const double pressure = frame::Rounded(vb::Val(first), 2);
            if (pressure > 0) {
                // The height is found by its decimal point: the pressure's own point comes first
                // when it has one.
                const long dot = frame::NthDot(item, Contains(first, ".") ? 2 : 1);
                long at = std::max(1L, dot - 5);
                const double height = frame::Rounded(vb::Val(frame::Span(item, at, 8)), 0);
                at += 8;
                const double temperature = frame::Rounded(vb::Val(NextToken(item, at)), 1);
                const double dewPoint = frame::Rounded(vb::Val(NextToken(item, at)), 1);
                const double direction = frame::Rounded(vb::Val(NextToken(item, at)), 0);
                const double speed = frame::Rounded(vb::Val(NextToken(item, at)), 0);
                if (pressure < lastPressure) {
                    lastPressure = pressure;
                    if (temperature > -9999) {
                        const int16_t t = AddLevel(Snd.PresLvl);
                        Room(t, capacity, kStep, false);
                        Snd.PRS(t) = static_cast<float>(pressure);
                        Snd.TMP(t) = static_cast<float>(temperature);
                        Snd.DPT(t) = dewPoint == -9999 ? kMissingDewPoint : static_cast<float>(dewPoint);
                        // The lowest level is the surface, whatever its wind (the first wind
                        // put the station a layer too high under a surface without one).
                        if (!based) {
                            Snd.ElevM = static_cast<float>(height);
                            based = true;
                        }
                    }
                }
                if (height > lastHeight) {
                    lastHeight = height;
                    if (direction >= 0 && direction < 999 && speed >= 0 && speed < 999) {
                        const int16_t w = AddLevel(Snd.WindLvl);
                        Room(w, capacity, kStep, false);
                        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(direction));
                        Snd.SPD(w) = static_cast<float>(speed);
                        if (!based) {
                            Snd.ElevM = static_cast<float>(height);
                            based = true;
                        }
                        Snd.HGT(w) = height - Snd.ElevM;
                    }
                }
            }
        }
        if (Contains(item, "PRESSURE")) columns = true;
    }
    Snd.DataForm_s = "NSHARP2";
    frame::TrimLevels(frame::PT | frame::Winds);
}

void InstallSharpDecoders() {
    RegisterDecoder("LoadSHARP", [](const DecoderCall& call) {
        std::string key = call.stationID;
        LoadSHARP(key);
    });
    RegisterDecoder("LoadSHARP_N", [](const DecoderCall&) { LoadSHARP_N(); });
    RegisterDecoder("LoadSHARP_N2", [](const DecoderCall&) { LoadSHARP_N2(); });
}

}  // namespace velt
