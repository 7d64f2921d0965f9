// The DGPS report of a Sippican GPS ground system: keyed header lines whose values stand at
// their right ends, the "ElpsTime" column header, one line skipped, then one data line per time
// step. The columns are anchored on the decimal points of the first data line and every line
// is read at those places (n-th point = the first data line's n-th "."):
//   1-12 elapsed time; pressure 4 before the 2nd point (6), temperature 4 before the 3rd (6),
//   dew point 4 before the 5th (6), height above sea level 5 before the 6th (7), direction 3
//   before the 7th (5), speed (m/s) 3 before the 8th (5), latitude 3 before the 12th (9),
//   longitude 4 before the 13th (10). -999 marks a missing value, a latitude of 999 no fix.
#include <array>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LevelCount.h"
#include "decoders/RadiosondeDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/QuickFiles.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissingValue = -999;
constexpr double kNoFix = 999;

struct Anchors {
    // The positions of the 1st to 13th "." of the first data line (those the columns use).
    std::array<long, 14> dot{};
};

Anchors AnchorsOf(const std::string& line) {
    Anchors a;
    long p = 0;
    for (long n = 1; n <= 8; ++n) {
        p = frame::NextOf(line, p + 1, ".");
        a.dot[static_cast<std::size_t>(n)] = p;
    }
    a.dot[12] = frame::NthDot(line, 12);
    a.dot[13] = frame::NthDot(line, 13);
    return a;
}

// The field `before` characters before the anchor, `length` long, read strictly; a field of
// blanks is as missing as -999 (read strictly it refused the whole file).
double At(const std::string& line, long dot, long before, long length) {
    const std::string field = frame::Span(line, dot - before, length);
    return frame::BlankField(field) ? kMissingValue : vb::CDbl(field);
}

// One data line: its PT level with a temperature, its wind with a height, a direction and a
// speed, each where the line has them. A line without its GPS fix keeps its level without a
// position (-999, none), as one without its wind keeps it without a wind.
void DataLine(const std::string& line, const Anchors& a) {
    const double elapsed = vb::CLng(vb::CDbl(vb::Left(line, 12)));
    const double pressure = At(line, a.dot[2], 4, 6);
    const double temperature = At(line, a.dot[3], 4, 6);
    const double dew = At(line, a.dot[5], 4, 6);
    const double height = vb::CLng(At(line, a.dot[6], 5, 7));
    const double direction = vb::CInt(At(line, a.dot[7], 3, 5));
    const double speed = At(line, a.dot[8], 3, 5);
    const double lat = At(line, a.dot[12], 3, 9);
    const double lon = At(line, a.dot[13], 4, 10);
    const bool fix = lat != kNoFix && lat != kMissingValue && lon != kMissingValue;

    if (temperature != kMissingValue && pressure != kMissingValue) {
        const long p = AddLevel(Snd.PresLvl);
        Snd.PRS(p) = vb::CSng(pressure);
        Snd.TMP(p) = vb::CSng(temperature);
        Snd.DPT(p) = dew == kMissingValue ? kMissingDewPoint : vb::CSng(dew);
        LevelTrack.LevelSeconds(p) = elapsed;
        LevelTrack.LevelLat(p) = fix ? lat : kMissingValue;
        LevelTrack.LevelLon(p) = fix ? lon : kMissingValue;
        if (p == 1 && fix) {
            frame::SetLatitude(lat);
            frame::SetLongitude(lon);
        }
    }
    if (height == kMissingValue || direction == kMissingValue || speed == kMissingValue) return;
    const long w = AddLevel(Snd.WindLvl);
    if (w == 1) Snd.ElevM = vb::CSng(height);
    Snd.HGT(w) = height - Snd.ElevM;
    Snd.DIR(w) = vb::CInt(frame::Direction360(direction));
    Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(speed), 1));
}

// A header position: the last 15 characters, rounded to two decimals.
double HeaderDegrees(const std::string& line) { return frame::Rounded(vb::CDbl(vb::Trim(vb::Right(line, 15))), 2); }

}  // namespace

void LoadSippicanDGPS() {
    frame::Enter("LoadSippicanDGPS");
    Snd.VELTINFO.clear();
    Snd.LatDM = 0;
    Snd.LonDM = 0;
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long n = static_cast<long>(lines.size());
    frame::SizeLevels(n, frame::PT | frame::Winds | frame::Track);

    std::string launchDate, launch, flight;
    long k = 0;
    auto next = [&]() -> const std::string& {
        if (k >= n) vb::Raise(vb::err::InputPastEnd, "Sippican DGPS column header");
        return lines[static_cast<std::size_t>(k++)];
    };
    bool header = false;
    while (k < n) {
        const std::string& line = next();
        if (line.empty()) continue;
        if (Contains(line, "Date:")) launchDate = frame::DateText(vb::Trim(vb::Right(line, 12)));
        if (Contains(line, "UTC Time at Flight Launch:")) launch = launchDate + " " + vb::Trim(vb::Right(line, 10));
        if (Contains(line, "Flight Identifier:")) flight = vb::Trim(vb::Right(line, 20));
        if (Contains(line, "Latitude:")) {
            const double lat = HeaderDegrees(line);
            Snd.LatDM = std::abs(lat);
            Snd.LatHem = lat >= 0 ? "N" : "S";
        }
        if (Contains(line, "Longitude:")) {
            const double lon = HeaderDegrees(line);
            Snd.LonDM = std::abs(lon);
            Snd.LonHem = lon >= 0 ? "E" : "W";
        }
        if (Contains(line, "ElpsTime")) {
            if (!Contains(line, "Speed [m/s]")) {
                DecoderNotice("Unknown wind speed units detected" + std::string(vb::CrLf2) + "Send datafile to NIV for resolution.",
                              platform::style::Exclamation, "Sippican DGPS decoder problem");
                return;
            }
            header = true;
            break;
        }
    }
    if (header) {
        Snd.VELTINFO = "Flight: " + flight + " // " + launch;
        next();
        const std::string& first = next();
        const Anchors anchors = AnchorsOf(first);
        DataLine(first, anchors);
        while (k < n) {
            const std::string& line = next();
            // A line of blanks is no data line either: read as one it failed the load.
            if (!vb::Trim(line).empty()) DataLine(line, anchors);
        }
    }

    // Each remaining level keeps its own line's time and position.
    DupePressureChecker();
    DupeHeightChecker();
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 0;
    const long at = vb::InStr(Snd.VELTINFO, "//");
    if (at > 10 && vb::Len(Snd.VELTINFO) - at > 19) Snd.SoundingDTG2 = frame::DTG2(vb::Right(Snd.VELTINFO, 19));
}

}  // namespace velt
