// The NUCAPS satellite profile text and the AWIPS sounding text, which share their level lines:
//   line 1  the header: "LAT=<lat>; ", "LON=<lon>" three characters before the line's end, the
//           date-time yymmdd/hh just before the first "(", and "STNID=<text>;" when a station
//           is named;
//   line 2  the column header;
//   then    one level per line: pressure, height, temperature, dew point, direction, speed, each
//           field ended by a separator and a blank ("1000.00, 110.00, 25.30, ..."); -9999 is
//           missing. The first line without a blank ends the levels.
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/AircraftDecoders.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderState.h"
#include "decoders/LevelCount.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissing = -9999;

// A number field as the line holds it: blanks around it are not part of the number, and an
// empty field is no value, as -9999 is. Anything else that is no number is error 13.
double Number(std::string text) {
    text = vb::Trim(text);
    return text.empty() ? kMissing : vb::CDbl(text);
}

// Reads the fields of one level line in turn: the numbers between its commas. (Found by the
// blanks after the commas, a field written without its blank, such as ",0," for a north wind,
// or an empty one, made the line unreadable and the file with it.) A line without a blank
// holds no level.
class LevelFields {
public:
    explicit LevelFields(const std::string& line) : any_(vb::InStr(line, " ") > 0) {
        std::size_t from = 0;
        for (;;) {
            const std::size_t comma = line.find(',', from);
            fields_.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
    }
    bool any() const { return any_; }
    double pressure() const { return Number(fields_.front()); }
    double next() {
        if (++next_ >= fields_.size()) vb::Raise(vb::err::InvalidCall, "level field");
        return Number(fields_[next_]);
    }

private:
    bool any_;
    std::vector<std::string> fields_;
    std::size_t next_ = 0;
};

// The text of a header key: from the second character after it up to two characters before the
// first blank after that start.
std::string KeyText(const std::string& header, const char* key) {
    const long at = vb::InStr(header, key);
    if (at == 0) vb::Raise(vb::err::InvalidCall, key);
    const long start = at + 4;
    const long blank = vb::InStr(start, header, " ");
    if (blank == 0) vb::Raise(vb::err::InvalidCall, key);
    return vb::Mid(header, start, blank - start - 1);
}

void Levels(const std::vector<std::string>& lines) {
    bool first = true;  // the sounding's lowest line: the station stands at its height
    for (std::size_t n = 2; n < lines.size(); ++n) {
        // A line of blanks ends the levels as an empty line does; taken as a level line it
        // added a level of no values before its fault.
        if (vb::Trim(lines[n]).empty()) break;
        LevelFields f(lines[n]);
        if (!f.any()) break;
        const long p = AddLevel(Snd.PresLvl);
        Snd.PRS(p) = static_cast<float>(frame::Rounded(f.pressure(), 2));
        double height = vb::RoundEven(f.next());
        if (p == 1 && height == kMissing) height = 0;
        // Whatever its wind (the first line with a wind put the station, and every height, a
        // layer too high under a surface without one).
        if (first) Snd.ElevM = static_cast<float>(height);
        first = false;
        const double temperature = frame::Rounded(f.next(), 1);
        const double dew = frame::Rounded(f.next(), 1);
        // A missing temperature is no temperature level: -9999 deg C would be drawn and
        // analysed as a value. The level's wind still counts.
        if (temperature == kMissing) {
            --Snd.PresLvl;
        } else {
            Snd.TMP(p) = static_cast<float>(temperature);
            Snd.DPT(p) = dew == kMissing ? 999.9f : static_cast<float>(dew);
        }
        const double direction = vb::RoundEven(f.next());
        if (direction == kMissing) continue;
        // A wind needs its speed and its height too.
        const double speed = frame::Rounded(f.next(), 1);
        if (speed == kMissing || height == kMissing) continue;
        const long w = AddLevel(Snd.WindLvl);
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(direction)));
        Snd.SPD(w) = static_cast<float>(speed);
        Snd.HGT(w) = height - Snd.ElevM;
    }
}

void Header() {
    const std::string& header = frame::FirstLine(1);
    const double latitude = vb::CDbl(KeyText(header, "LAT"));
    const long lon = vb::InStr(header, "LON");
    if (lon == 0) vb::Raise(vb::err::InvalidCall, "LON");
    const long lonLength = vb::Len(header) - 3 - (lon + 4) + 1;
    if (lonLength < 0) vb::Raise(vb::err::InvalidCall, "LON");
    const double longitude = vb::CDbl(vb::Mid(header, lon + 4, lonLength));
    frame::SetLatitude(latitude);
    frame::SetLongitude(longitude);
    const long bracket = vb::InStr(header, "(");
    const std::string when = vb::Mid(header, bracket - 9, 9);  // yymmdd/hh
    Snd.SoundingDTG2 = frame::DTG2("20" + vb::Left(when, 2) + "-" + vb::Mid(when, 3, 2) + "-" + vb::Mid(when, 5, 2) + " " +
                                   vb::Mid(when, 8, 2) + ":00:00");
    std::string station;
    if (const long at = vb::InStr(header, "STNID"); at > 0) {
        const long semicolon = vb::InStr(at + 2, header, ";");
        if (semicolon == 0) vb::Raise(vb::err::InvalidCall, "STNID");
        station = vb::Mid(header, at, semicolon - at) + " / ";
    }
    Snd.VELTINFO = station + Snd.SoundingDTG2;
    Snd.CSVLevelSource = 1;
}

void Decode() {
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    frame::SizeLevels(static_cast<long>(lines.size()), frame::PT | frame::Winds);
    Load.FileFormat = "RAW";
    Snd.PresLvlX = 0;
    Levels(lines);
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.PresLvlX = 0;
    Header();
}

}  // namespace

void LoadNUCAPS() {
    frame::Enter("LoadNUCAPS");
    try {
        Decode();
        Recogniser.x = 1;
    } catch (const vb::RuntimeError&) {
        // No message; the levels already stored stay. The AWIPS entry reads x.
        Words.MSG = "error";
        Recogniser.x = -1;
    }
}

}  // namespace velt
