// The MW41 XML export of an RS41 flight: one element per line, every line holding "Pres" a data
// row whose values are attributes (name="value") found by the first occurrence of their key.
// -32768 is the missing mark, as an empty value is; a row lacking pressure or temperature is
// dropped whole, one lacking humidity keeps the level without a dew point, one lacking its wind
// or height the level without a wind. The reading ends at the end of the file or at the exact
// line "</SynchronizedSoundingData>" (a closing tag with blanks around it is read past, as the
// system's exports never write one).
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/VaisalaDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissingMark = -32768;

// The value of an attribute: from the key's first position plus the offset (the name's length
// and the two characters =") to the next double quote. Error 13 for a key the row lacks.
std::string Value(const std::string& line, const char* key, long offset) {
    const long at = vb::InStr(line, key);
    if (at == 0) vb::Raise(vb::err::TypeMismatch, std::string("no ") + key + " in the row");
    const long start = at + offset;
    const long quote = vb::InStr(start, line, "\"");
    return quote == 0 ? vb::Mid(line, start) : vb::Mid(line, start, quote - start);
}
// An empty value is the missing mark: no value, where read as a number it failed the file.
double Number(const std::string& line, const char* key, long offset) {
    const std::string value = vb::Trim(Value(line, key, offset));
    return value.empty() ? kMissingMark : vb::CDbl(value);
}

// Seconds of the day of the row's server time: hours:minutes:seconds before the fractional part
// (the value's last eight characters, a dot and seven digits).
double TimeOfDay(const std::string& line) {
    const std::string value = Value(line, "SrvTime", 20);
    const std::string hms = vb::Left(value, std::max<long>(vb::Len(value) - 8, 0));
    return vb::CDbl(vb::Left(hms, 2)) * 3600 + vb::CDbl(vb::Mid(hms, 4, 2)) * 60 + vb::CDbl(vb::Right(hms, 2));
}

// What a row gave: nothing (a missing mark in its pressure or temperature, or a row that does
// not climb), a level with its wind, or a level without it (its wind or height missing).
enum class Kept { None, Level, LevelWithoutWind };

// The row into slot k; `lastHeight` is the height of the last kept level that gave one.
Kept StoreRow(const std::string& line, long k, bool merge, double lastHeight) {
    if (k == 1) {
        std::string group = vb::Left(Value(line, "DataSrvTime", 13), 19);
        for (char& c : group)
            if (c == 'T') c = ' ';
        Snd.SoundingDTG2 = frame::DTG2(group);
        Snd.VELTINFO = Snd.SoundingDTG2;
    }
    if (merge) {
        LevelTrack.MergeTime(k) = vb::CSng(frame::Rounded(Number(line, "TimePk", 8), 1));
        OzoneMergeDecodeProgress(0, static_cast<long>(LevelTrack.MergeTime.ubound()), k);
    }
    double t = TimeOfDay(line);
    if (k > 1 && t < LevelTrack.LevelSeconds(k - 1)) t += 86400;  // past midnight
    LevelTrack.LevelSeconds(k) = t;
    const double lat = Number(line, "Latitude", 10), lon = Number(line, "Longitude", 11);
    LevelTrack.LevelLat(k) = lat;
    LevelTrack.LevelLon(k) = lon;
    if (k == 1) {
        frame::SetLatitude(lat);
        frame::SetLongitude(lon);
    }
    const double pressure = Number(line, "Pres", 10);
    if (pressure == kMissingMark) return Kept::None;
    Snd.PRS(k) = vb::CSng(frame::Rounded(pressure, 2));
    const double kelvin = Number(line, "Temp", 13);
    if (kelvin == kMissingMark) return Kept::None;
    Snd.TMP(k) = vb::CSng(frame::Rounded(frame::Celsius(kelvin), 1));
    const double humidity = Number(line, "Humi", 10);
    Snd.DPT(k) = humidity == kMissingMark ? 999.9f : frame::DewPointFromRH(Snd.PRS(k), Snd.TMP(k), humidity, true);
    // A row without its wind or its height keeps its pressure, temperature and humidity: dropped
    // whole it lost the level, and a surface without its wind put the station at the next row.
    const double dir = Number(line, "WindDir", 9), speed = Number(line, "WindSpe", 11), metres = Number(line, "Height", 8);
    const bool wind = dir != kMissingMark && speed != kMissingMark && metres != kMissingMark;
    if (dir != kMissingMark) Snd.DIR(k) = vb::CInt(frame::Direction360(frame::Rounded(dir, 0)));
    if (speed != kMissingMark) Snd.SPD(k) = vb::CSng(frame::Rounded(frame::Knots(frame::Rounded(speed, 3)), 1));
    if (metres != kMissingMark) {
        const double height = frame::Rounded(metres, 0);
        if (k == 1) Snd.ElevM = vb::CSng(height);
        Snd.HGT(k) = height - static_cast<double>(Snd.ElevM);
    }
    const bool climbs = k == 1 || (Snd.PRS(k) < Snd.PRS(k - 1) && (metres == kMissingMark || Snd.HGT(k) > lastHeight));
    if (!climbs) return Kept::None;
    return wind ? Kept::Level : Kept::LevelWithoutWind;
}

}  // namespace

void LoadVaisalaRS41() {
    frame::Enter("LoadVaisalaRS41");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    if (lines.empty()) {
        DecoderNotice("Vaisala41 decoder found no data.", platform::style::Exclamation, "Data file error");
        return;
    }
    const unsigned groups = frame::PT | frame::Winds | frame::Track;
    const long m = static_cast<long>(lines.size());
    frame::SizeLevels(m, groups);
    const bool merge = Modes.OzoneMergeRun != 0;
    if (merge) {
        LevelTrack.MergeTime.redim(0, m);
        OzoneMergeDecodeProgress(0, m, 0);
    }
    long k = 0;
    // The levels without a wind, taken out of the wind levels at the end; the height gate runs
    // on the last level that gave a height.
    std::vector<bool> noWind(lines.size() + 2, false);
    double lastHeight = 0;
    for (const std::string& line : lines) {
        if (line == "</SynchronizedSoundingData>") break;
        if (!Contains(line, "Pres")) continue;
        ++k;
        const Kept kept = StoreRow(line, k, merge, lastHeight);
        if (kept == Kept::None) {
            --k;
            continue;
        }
        noWind[static_cast<std::size_t>(k)] = kept == Kept::LevelWithoutWind;
        if (Number(line, "Height", 8) != kMissingMark) lastHeight = Snd.HGT(k);
    }
    Snd.PresLvl = vb::CInt(static_cast<double>(k));
    Snd.WindLvl = Snd.PresLvl;
    frame::DropMarkedWinds(noWind);
    frame::TrimLevels(groups);
    if (merge) LevelTrack.MergeTime.redimPreserve(k);
    CommonLevelsWinds();
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 0;
}

}  // namespace velt
