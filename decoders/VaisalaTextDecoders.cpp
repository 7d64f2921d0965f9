// Further text files of Vaisala ground systems: the header-less text listing in its 62- and
// 36-character layouts, the tab-separated Text92 table under its "Time[" header, and the UMQ
// (heights in feet above ground, dew points) and PTU (no wind) listings on the listing frame.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/VaisalaDecoders.h"
#include "decoders/VaisalaListing.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

using namespace listing;
namespace st = platform::style;

// The text listing's columns: the shortest data line, then the starts of height (5 wide),
// pressure (6), temperature (5), humidity (3), direction (3) and speed (5).
struct TextLayout {
    long minimum, height, pressure, temperature, humidity, direction, speed;
};
constexpr TextLayout kTextLayouts[] = {{62, 12, 20, 30, 41, 50, 57}, {36, 7, 12, 19, 25, 28, 32}};

// The UMQ and PTU listings look for the hemisphere letter followed by a blank.
const Hemispheres kSpacedLetters{"N ", "S ", "E ", "W "};

}  // namespace

void LoadVaisalaText(int layout) {
    frame::Enter("LoadVaisalaText");
    const TextLayout& c = kTextLayouts[layout == 2 ? 1 : 0];
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const unsigned groups = frame::PT | frame::Winds;
    frame::SizeLevels(static_cast<long>(lines.size()), groups);
    // The reference height: the sounding's lowest line, the first that gives a level or a wind.
    bool based = false;
    for (const std::string& line : lines) {
        if (vb::Len(line) < c.minimum && Snd.PresLvl > 1) break;
        // Header and comment lines have no "." four characters into the pressure.
        if (vb::InStr(line, ".") != c.pressure + 4) continue;
        const float p = vb::CSng(frame::Rounded(Number(frame::Span(line, c.pressure, 6)), 2));
        // A blank temperature is none: the line keeps no level, its wind still counts.
        const std::optional<double> temperature = NumberOrBlank(frame::Span(line, c.temperature, 5));
        const float t = temperature ? vb::CSng(frame::Rounded(*temperature, 1)) : 0.0f;
        const std::string humidity = frame::Span(line, c.humidity, 3);
        // A blank humidity is as missing as its slashes: read as 0 it gave the dew point of a
        // dry 0 %.
        const float td =
            humidity == "///" || frame::BlankField(humidity) ? kMissingDewPoint : frame::DewPointFromRH(p, t, vb::Val(humidity));
        const Accept accepted = AcceptPressure(p, t, td, temperature.has_value());
        if (accepted == Accept::End) break;
        if (accepted == Accept::Drop) continue;
        // A line without its height keeps its level; its wind has no height to stand at.
        const std::optional<double> height = NumberOrBlank(frame::Span(line, c.height, 5));
        if (!height) continue;
        const std::string dir = vb::Trim(frame::Span(line, c.direction, 3)), spd = vb::Trim(frame::Span(line, c.speed, 5));
        const bool wind = !IsMissing(dir, {"///"}) && !IsMissing(spd, {"/////"});
        // The lowest line is the reference height whatever its wind: taken from the first wind
        // it put a surface without one at the height of the level above.
        if (!based && (accepted == Accept::Stored || wind)) {
            Snd.ElevM = vb::CSng(*height);
            based = true;
        }
        if (Snd.PresLvl > 1 && Snd.WindLvl > 1) {
            const double above = *height - static_cast<double>(Snd.ElevM);
            if (above < Snd.HGT(Snd.WindLvl)) break;
            if (above == Snd.HGT(Snd.WindLvl)) continue;
        }
        if (!wind) continue;
        AddWind(*height - static_cast<double>(Snd.ElevM), vb::CDbl(dir), vb::CDbl(spd), true);
    }
    if (Snd.PresLvl == 0) return;
    Finish(groups);
    Snd.CSVLevelSource = 2;
}

void LoadVaisalaText92() {
    frame::Enter("LoadVaisalaText92");
    // Whatever fails in the file leaves nothing of it loaded.
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const long n = static_cast<long>(lines.size());
        const unsigned groups = frame::PT | frame::Winds | frame::Track;
        frame::SizeLevels(n, groups);
        std::string date;
        long first = 0;  // the first data line
        for (long i = 1; i <= n && (first == 0 || i <= first); ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i - 1)];
            if (Contains(line, "Date:")) date = line;
            if (first == 0 && Contains(line, "Time[")) first = i + 1;
        }
        long k = 0;
        // A level without its height or its wind keeps its pressure, temperature and dew point;
        // its wind slot is taken out at the end. The height gate runs on the last level that
        // gave one.
        std::vector<bool> noWind(static_cast<std::size_t>(n) + 2, false);
        double lastHeight = 0;
        for (long i = first; first > 0 && i <= n; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i - 1)];
            // A line of blanks ends the table as an empty one does; read as a level it cost the
            // sounding all its levels.
            if (vb::Trim(line).empty()) break;
            ++k;
            LevelTrack.LevelSeconds(k) = 60 * Number(vb::Mid(line, 1, 3)) + Number(vb::Mid(line, 5, 2));
            // Field j lies between the tab that opens it and the next one. Two tabs side by side
            // are an empty field, no value: searched from two characters after the last tab,
            // such a field shifted every field after it and the file was lost.
            std::vector<std::string> fields(13);
            long tab = frame::NextOf(line, 5, "\t");
            for (long j = 2; j <= 12; ++j) {
                const long close = tab > 0 ? frame::NextOf(line, tab + 1, "\t") : 0;
                fields[static_cast<std::size_t>(j)] = frame::Span(line, tab + 1, close - tab - 1);
                tab = close;
            }
            const auto field = [&fields](std::size_t j) { return NumberOrBlank(fields[j]); };
            const std::optional<double> pressure = field(2), temperature = field(3), speed = field(5), direction = field(6),
                                        height = field(7), dew = field(9), lat = field(11), lon = field(12);
            // A line without its pressure or temperature is no level; its wind goes with it.
            if (!pressure || !temperature) {
                --k;
                continue;
            }
            Snd.PRS(k) = vb::CSng(*pressure);
            Snd.TMP(k) = vb::CSng(*temperature);
            if (speed) Snd.SPD(k) = vb::CSng(*speed);
            if (direction) Snd.DIR(k) = vb::CInt(frame::Direction360(vb::RoundEven(*direction)));
            if (height) {
                if (k == 1) Snd.ElevM = vb::CSng(*height);
                Snd.HGT(k) = *height - static_cast<double>(Snd.ElevM);
            }
            Snd.DPT(k) = dew ? vb::CSng(*dew) : kMissingDewPoint;
            // A level without its position keeps it unknown (0), as the other sonde files do.
            const bool placed = lat && lon;
            LevelTrack.LevelLat(k) = placed ? *lat : 0;
            LevelTrack.LevelLon(k) = placed ? *lon : 0;
            if (k == 1 && placed) {
                frame::SetLatitude(LevelTrack.LevelLat(1));
                frame::SetLongitude(LevelTrack.LevelLon(1));
            }
            if (k > 1 && !(Snd.PRS(k) < Snd.PRS(k - 1) && (!height || Snd.HGT(k) > lastHeight))) {
                --k;
                continue;
            }
            if (height) lastHeight = Snd.HGT(k);
            noWind[static_cast<std::size_t>(k)] = !height || !speed || !direction;
        }
        Snd.PresLvl = Snd.WindLvl = static_cast<int16_t>(k);
        frame::DropMarkedWinds(noWind);
        frame::TrimLevels(groups);
        frame::CopyToRetrieve(Paths.DriveFileName);
        CommonLevelsWinds();
        // "Date: dd.mm.yyyy" with the time at character 28.
        Snd.VELTINFO = "DTG: " + vb::Mid(date, 12, 4) + "-" + vb::Mid(date, 9, 2) + "-" + vb::Mid(date, 6, 2) + " " + vb::Mid(date, 28, 8);
        Snd.SoundingDTG2 = Snd.VELTINFO;
        Snd.CSVLevelSource = 2;
        LevelTrack.HasLevelPositions = -1;
        if (Snd.PresLvl == Snd.WindLvl) LevelTrack.LevelTimeMode = 2;
        Snd.ElevUnknown = 0;
    } catch (const vb::RuntimeError&) {
        Snd.PresLvl = Snd.WindLvl = 0;
    }
}

void LoadVaisalaUMQ() {
    frame::Enter("LoadVaisalaUMQ");
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    const std::string key = "ft     hPa     degC   degC";
    Lines lines(frame::FileLines(Paths.DriveFileName));
    const Table table = FindTable(lines.all(), {key}, 2);
    if (table.start == 0) {
        DecoderNotice("Vaisala UMQ decoder found no data.", st::Exclamation, "Data file error");
        return;
    }
    const unsigned groups = frame::PT | frame::Winds;
    frame::SizeLevels(table.n, groups);
    long counter = 0;
    while (!lines.atEnd()) {
        const std::string& line = lines.next();
        if (vb::Len(line) < 50 && Snd.PresLvl > 1) break;
        ++counter;
        ListingHeader(line, kSpacedLetters);
        if (counter < table.start || Contains(line, "Time Hgt/Gnd Pressur")) continue;
        if (Contains(line, key)) {
            lines.next();
            continue;
        }
        const float p = vb::CSng(frame::Rounded(Number(frame::Span(line, 20, 4)), 2));
        // A blank field is no value: a line without its temperature keeps no level, one without
        // its dew point keeps its level without it, one without its height or wind no wind.
        const std::optional<double> temperature = NumberOrBlank(frame::Span(line, 27, 6));
        const float t = temperature ? vb::CSng(frame::Rounded(*temperature, 1)) : 0.0f;
        const std::string dew = frame::Span(line, 34, 6);
        const float td =
            vb::Right(dew, 2) == "//" || frame::BlankField(dew) ? kMissingDewPoint : vb::CSng(frame::Rounded(Number(dew), 1));
        const Accept accepted = AcceptPressure(p, t, td, temperature.has_value());
        if (accepted == Accept::End) break;
        if (accepted == Accept::Drop) continue;
        const std::optional<double> feet = NumberOrBlank(frame::Span(line, 11, 5));
        const std::string dir = vb::Trim(frame::Span(line, 41, 3)), spd = vb::Trim(frame::Span(line, 47, 4));
        if (!feet || IsMissing(dir, {"//"}) || IsMissing(spd, {"////"})) continue;
        // Feet above the ground: no station height comes off.
        AddWind(static_cast<double>(vb::CLng(0.3048 * *feet)), vb::CDbl(dir), vb::CDbl(spd), false);
    }
    if (Snd.PresLvl == 0) return;
    Finish(groups);
    UtcDate();
    Snd.CSVLevelSource = 2;
}

void LoadVaisalaPTU() {
    frame::Enter("LoadVaisalaPTU");
    Snd.ElevM = 0;
    Snd.VELTINFO.clear();
    Snd.WMO_s.clear();
    std::string station, start;
    const std::string key = "min  s      hPa";
    Lines lines(frame::FileLines(Paths.DriveFileName));
    const Table table = FindTable(lines.all(), {key}, 2);
    if (table.start == 0) {
        DecoderNotice("Vaisala PTU decoder found no data.", st::Exclamation, "Data file error");
        return;
    }
    frame::SizeLevels(table.n, frame::PT);
    long counter = 0;
    while (!lines.atEnd()) {
        const std::string& line = lines.next();
        if (vb::Len(line) < 50 && Snd.PresLvl > 1) break;
        ++counter;
        if (Contains(line, "Station  :")) Snd.WMO_s = station = AfterColon(line);
        if (Contains(line, "Started at")) start = vb::Trim(vb::Mid(vb::Mid(line, vb::InStr(line, " at ") + 4), 2));
        if (Contains(line, "Location :")) LocationLine(line, kSpacedLetters);
        if (counter < table.start) continue;
        if (Contains(line, key)) {
            lines.next();
            continue;
        }
        const std::string pressure = frame::Span(line, 10, 7);
        if (Contains(pressure, "/")) continue;
        const float p = vb::CSng(frame::Rounded(Number(pressure), 2));
        // A blank temperature keeps no level; a blank humidity is as missing as its slashes.
        const std::optional<double> temperature = NumberOrBlank(frame::Span(line, 30, 6));
        const float t = temperature ? vb::CSng(frame::Rounded(*temperature, 1)) : 0.0f;
        const std::string humidity = frame::Span(line, 40, 3);
        const float td = Contains(humidity, "/") || frame::BlankField(humidity) ? kMissingDewPoint
                                                                                : frame::DewPointFromRH(p, t, Number(humidity), true);
        if (AcceptPressure(p, t, td, temperature.has_value()) == Accept::End) break;
    }
    if (Snd.PresLvl == 0) return;
    if (const long u = vb::InStr(start, "UTC"); u > 0) DateBeforeUtc(start, u);
    Snd.VELTINFO = station.empty() ? start : station + " // " + start;
    frame::TrimLevels(frame::PT);
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
