// The sounding listings that older Vaisala ground systems print: the DigiCORA listing (elapsed
// time and GPS position on every line, heights in hundreds of feet), the RS listing (relative
// humidity in mode 0, dew point in mode 1) and the RS92 listing (fixed columns in the units its
// units line declares). Their columns are found from the units line under the column header,
// except the RS92's, which stand fixed.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/VaisalaDecoders.h"
#include "decoders/VaisalaListing.h"
#include "diagram/Transforms.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

using namespace listing;
namespace st = platform::style;

void NoData(const std::string& kind) { DecoderNotice(kind + " decoder found no data.", st::Exclamation, "Data file error"); }

bool HoldsAny(const std::string& line, const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        if (Contains(line, key)) return true;
    return false;
}

struct Field {
    long start = 0, width = 0;
    std::string of(const std::string& line) const { return frame::Span(line, start, width); }
};

const std::vector<std::string> kHumidityKeys = {"hPa  degC   % deg", "hPa   degC   %"};
const std::vector<std::string> kDewPointKeys = {"hPa    degC      %"};

}  // namespace

void LoadVaisalaDigicora() {
    frame::Enter("LoadVaisalaDigicora");
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    Lines lines(frame::FileLines(Paths.DriveFileName));
    const Table table = FindTable(lines.all(), kHumidityKeys, 2);
    if (table.start == 0) return NoData("Vaisala Digicora");
    const unsigned groups = frame::PT | frame::Winds | frame::Track;
    frame::SizeLevels(table.n, groups);
    Field minutes{1, 4}, seconds{5, 4}, height, pressure, temperature, humidity, direction, speed, lat, lon;
    long counter = 0;
    while (!lines.atEnd()) {
        const std::string* line = &lines.next();
        if (vb::Len(*line) < 50 && Snd.PresLvl > 1) break;
        ++counter;
        ListingHeader(*line);
        if (Contains(*line, "Lon AscRa Hgt/MS")) {
            line = &lines.next();
            ++counter;
            const std::string& units = *line;
            if (!Contains(units, "100ft")) {
                DecoderNotice("Unknown Hgt/MS height factor detected" + std::string(vb::CrLf2) + "Send datafile to NIV for resolution.",
                              st::Exclamation, "Vaisala Digicora decoder problem");
                return;
            }
            if (!Contains(units, "deg  kts")) {
                DecoderNotice("Unknown wind speed units detected" + std::string(vb::CrLf2) + "Send datafile to NIV for resolution.",
                              st::Exclamation, "Vaisala Digicora decoder problem");
                return;
            }
            height = {vb::InStr(units, "100ft") - 2, 7};
            pressure = {vb::InStr(units, "hPa") - 3, 6};
            temperature = {vb::InStr(units, "degC") - 1, 5};
            humidity = {vb::InStr(units, "%") - 2, 3};
            direction = {vb::InStr(units, "deg  kts"), 3};
            speed = {direction.start + 5, 3};
            lat = {frame::NthDot(units, 1) - 3, 5};
            lon = {frame::NthDot(units, 2) - 4, 6};
        }
        if (counter < table.start) continue;
        // A repeated units line and the line under it.
        if (HoldsAny(*line, kHumidityKeys)) {
            lines.next();
            continue;
        }
        // A blank temperature is none: the line keeps no level, its wind still counts.
        const std::optional<double> temp = NumberOrBlank(temperature.of(*line));
        const float t = temp ? vb::CSng(frame::Rounded(*temp, 1)) : 0.0f;
        const float p = vb::CSng(frame::Rounded(Number(pressure.of(*line)), 2));
        const Accept accepted = AcceptPressure(p, t, DewPointOfHumidity(humidity.of(*line), p, t), temp.has_value());
        if (accepted == Accept::End) break;
        if (accepted == Accept::Drop) continue;
        // The time and position of the last kept level, also from a line below 1 hPa that kept
        // none (not from one without its temperature, which is no level's).
        const long k = Snd.PresLvl;
        if (temp) {
            LevelTrack.LevelSeconds(k) = 60 * Number(minutes.of(*line)) + Number(seconds.of(*line));
            // A line without its position keeps its level with the position unknown (0), and
            // the station keeps the "Location :" line's.
            const std::optional<double> latitude = NumberOrBlank(lat.of(*line)), longitude = NumberOrBlank(lon.of(*line));
            const bool placed = latitude && longitude;
            LevelTrack.LevelLat(k) = placed ? *latitude : 0;
            LevelTrack.LevelLon(k) = placed ? *longitude : 0;
            if (k == 1 && placed) {
                frame::SetLatitude(LevelTrack.LevelLat(1));
                frame::SetLongitude(LevelTrack.LevelLon(1));
            }
        }
        // Hundreds of feet; a line without its height has no wind to place.
        const std::optional<double> hundreds = NumberOrBlank(height.of(*line));
        const std::string dir = vb::Trim(direction.of(*line)), spd = vb::Trim(speed.of(*line));
        if (!hundreds || IsMissing(dir, {"///", "//"}) || IsMissing(spd, {"///", "//"})) continue;
        const double metres = static_cast<double>(vb::CLng(*hundreds * 100 * 0.3048));
        // The surface line's wind stands at the ground (its height in hundreds of feet may read
        // below the station's); any other at its height above the station, the first wind too:
        // put at the ground, the first wind of a surface without one was drawn there.
        const bool surface = accepted == Accept::Stored && Snd.PresLvl == 1;
        AddWind(surface ? 0 : metres - static_cast<double>(Snd.ElevM), vb::CDbl(dir), vb::CDbl(spd), false);
    }
    if (Snd.PresLvl == 0) return;
    Finish(groups);
    UtcDate();
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 0;
}

void LoadVaisalaRS(int mode) {
    frame::Enter("LoadVaisalaRS");
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    Lines lines(frame::FileLines(Paths.DriveFileName));
    const std::vector<std::string>& keys = mode == 1 ? kDewPointKeys : kHumidityKeys;
    const Table table = FindTable(lines.all(), keys, 2);
    if (table.start == 0) return NoData("Vaisala RS");
    const unsigned groups = frame::PT | frame::Winds;
    frame::SizeLevels(table.n, groups);
    Field height, pressure, temperature, moisture, direction, speed;
    bool metresPerSecond = false, shifted = false;
    long counter = 0;
    while (!lines.atEnd()) {
        const std::string* line = &lines.next();
        if (vb::Len(*line) < 50 && Snd.PresLvl > 1) break;
        ++counter;
        ListingHeader(*line);
        const bool header = mode == 1 ? Contains(*line, "Time AscRate  Hgt/MSL")
                                      : Contains(*line, "Time Hgt/MS Hgt/M") || Contains(*line, "Time AscRate Hgt/MSL");
        if (header) {
            line = &lines.next();
            ++counter;
            const std::string& units = *line;
            if (mode == 1) {
                height = {vb::InStr(units, " m ") - 4, 7};
                pressure = {vb::InStr(units, "hPa") - 4, 6};
                temperature = {vb::InStr(units, "degC") - 2, 5};
                moisture = {vb::InStr(temperature.start + 4, units, "degC") - 3, 7};
            } else {
                height = {vb::InStr(units, " m ") - 3, 5};
                pressure = {vb::InStr(units, "hPa") - 3, 6};
                temperature = {vb::InStr(units, "degC") - 1, 5};
                moisture = {vb::InStr(units, "%") - 2, 3};
            }
            direction = {vb::InStr(units, "deg "), 3};
            // The first "m/s" is the ascent rate; the wind's unit follows it.
            const long s = vb::InStr(units, "m/s");
            const long knots = vb::InStr(s > 0 ? s : 1, units, "kts");
            metresPerSecond = knots == 0;
            speed = {(knots > 0 ? knots : vb::InStr(s + 1, units, "m/s")) - 2, 5};
        }
        if (counter < table.start) continue;
        if (HoldsAny(*line, keys)) {
            lines.next();
            continue;
        }
        // A blank field is no value: a line without its temperature keeps no level, one without
        // its dew point keeps its level without it, one without its height or wind no wind.
        const std::optional<double> h = NumberOrBlank(height.of(*line));
        // Heights of five digits push the columns right of them one place.
        if (mode == 1 && h && *h >= 10000 && !shifted) {
            shifted = true;
            for (Field* f : {&temperature, &moisture, &direction, &speed}) ++f->start;
        }
        const std::optional<double> temp = NumberOrBlank(temperature.of(*line));
        const float t = temp ? vb::CSng(frame::Rounded(*temp, 1)) : 0.0f;
        const float p = vb::CSng(frame::Rounded(Number(pressure.of(*line)), 2));
        const std::optional<double> dew = mode == 1 ? NumberOrBlank(moisture.of(*line)) : std::nullopt;
        const float td = mode == 1 ? (dew ? vb::CSng(frame::Rounded(*dew, 1)) : kMissingDewPoint) : DewPointOfHumidity(moisture.of(*line), p, t);
        const Accept accepted = AcceptPressure(p, t, td, temp.has_value());
        if (accepted == Accept::End) break;
        if (accepted == Accept::Drop) continue;
        const std::string dir = vb::Trim(direction.of(*line)), spd = vb::Trim(speed.of(*line));
        if (!h || IsMissing(dir, {"//"}) || IsMissing(spd, {"////"})) continue;
        AddWind(*h - static_cast<double>(Snd.ElevM), vb::CDbl(dir), vb::CDbl(spd), metresPerSecond);
    }
    if (Snd.PresLvl == 0) return;
    Finish(groups);
    UtcDate();
    Snd.CSVLevelSource = 2;
}

void LoadVaisalaRS92() {
    frame::Enter("LoadVaisalaRS92");
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    Lines lines(frame::FileLines(Paths.DriveFileName));
    const Table table = FindTable(lines.all(), {"(MB)"}, 3);
    if (table.start == 0) return NoData("Vaisala RS92");
    const unsigned groups = frame::PT | frame::Winds;
    frame::SizeLevels(table.n, groups);
    bool metric = false, aboveSurface = false;
    long counter = 0, headerCount = 0;
    while (!lines.atEnd()) {
        const std::string* line = &lines.next();
        if (vb::Len(*line) < 50 && Snd.PresLvl > 1) break;
        ++counter;
        if (Contains(*line, "Station Name:")) {
            const long colon = vb::InStr(*line, ":"), rad = vb::InStr(*line, "Rad");
            std::string station = vb::Trim(frame::Span(*line, colon + 1, rad - colon - 2));
            if (vb::Right(station, 1) == "\t") station.pop_back();
            Snd.VELTINFO = station;
            Snd.WMO_s.clear();
        }
        if (Contains(*line, "Started on:")) {
            AppendToInfo(vb::Trim(vb::Mid(*line, vb::InStr(*line, "on:") + 3)), "  //  ");
            const long c = frame::NthOf(*line, ":", 2), u = c > 0 ? vb::InStr(c, *line, "UTC") : 0;
            Snd.VELTINFO += " " + vb::Trim(frame::Span(*line, c - 2, u + 2 - (c - 2) + 1));
        }
        bool counted = false;
        if (Contains(*line, "Latitude:")) {
            const double lat = vb::Val(frame::Span(*line, vb::InStr(*line, ".") - 3, 6));
            Snd.LatDM = std::abs(lat);
            Snd.LatHem = lat >= 0 ? "N" : "S";
            counted = true;
        }
        if (Contains(*line, "Longitude:")) {
            const double lon = vb::Val(frame::Span(*line, vb::InStr(*line, ".") - 4, 7));
            Snd.LonDM = std::abs(lon);
            Snd.LonHem = lon >= 0 ? "E" : "W";
            counted = true;
        }
        if (Contains(*line, "Meters)")) {
            const long open = vb::InStr(*line, "("), met = open > 0 ? vb::InStr(open, *line, "Met") : 0;
            Snd.ElevM = vb::CSng(Number(frame::Span(*line, open + 1, met - open - 1)));
            counted = true;
        }
        if (counted) ++headerCount;
        if (headerCount == 3) {
            Snd.ElevF = static_cast<float>(vb::CInt(Snd.ElevM / 0.3048));
            Snd.ElevUnknown = 0;
        }
        if (Contains(*line, "Altitude     Press")) {
            const std::string& units = lines.next();
            metric = Contains(units, "M above");
            aboveSurface = Contains(units, "above sfc");
            line = &lines.next();
        }
        if (counter < table.start) continue;
        // A dashed rule: the data go on five lines further.
        if (vb::Left(*line, 10) == "----------")
            for (int i = 0; i < 5; ++i) line = &lines.next();
        const float p = vb::CSng(frame::Rounded(Number(frame::Span(*line, 16, 6)), 2));
        // A blank field is no value: a line without its temperature keeps no level, one without
        // its dew point keeps its level without it, one without its height or wind no wind.
        const std::optional<double> t = NumberOrBlank(frame::Span(*line, 25, 6));
        const float temperature = t ? vb::CSng(frame::Rounded(metric ? *t : TempFC(*t), 1)) : 0.0f;
        const std::string dew = vb::Trim(frame::Span(*line, 39, 6));
        const float dewPoint = dew == "999.9" || dew.empty() ? kMissingDewPoint : vb::CSng(metric ? Number(dew) : TempFC(Number(dew)));
        const Accept accepted = AcceptPressure(p, temperature, dewPoint, t.has_value());
        if (accepted == Accept::End) break;
        if (accepted == Accept::Drop) continue;
        const std::optional<double> height = NumberOrBlank(frame::Span(*line, 1, 10));
        const std::string dir = vb::Trim(frame::Span(*line, 61, 5)), spd = vb::Trim(frame::Span(*line, 72, 5));
        if (!height || IsMissing(dir, {"999.9", "/////"}) || IsMissing(spd, {"999.9", "/////"})) continue;
        double h = *height;
        if (!metric) h *= 0.3048;
        if (!aboveSurface) h -= static_cast<double>(Snd.ElevM);
        AddWind(static_cast<double>(vb::CInt(h)), vb::CDbl(dir), vb::CDbl(spd), metric);
    }
    if (Snd.PresLvl == 0) return;
    Finish(groups);
    // "Station  //  dd mmm yy ..." with the time before "UTC".
    const long k = vb::InStrRev(Snd.VELTINFO, "//"), u = vb::InStr(Snd.VELTINFO, "UTC");
    if (k > 0 && u > k) {
        int16_t month = 0;
        MonthTable_s(month, frame::Span(Snd.VELTINFO, k + 7, 3));
        if (month != 0)
            Snd.SoundingDTG2 = frame::DTG2("20" + frame::Span(Snd.VELTINFO, k + 11, 2) + "-" + vb::Format(month, "00") + "-" +
                                           frame::Span(Snd.VELTINFO, k + 4, 2) + " " + vb::Format(vb::Val(frame::Span(Snd.VELTINFO, u - 6, 2)), "00") +
                                           frame::Span(Snd.VELTINFO, u - 4, 3) + ":00");
    }
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
