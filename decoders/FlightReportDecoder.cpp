// The flight report with a profile table ("Decoder1"). The table's columns (1-based):
//   1-8 seconds since launch, 26-32 pressure (mb), 50-56 temperature (deg C), 98-101 wind speed
//   (m/s), 104-106 direction, 121-131 longitude and 135-143 latitude (signed decimal degrees),
//   146-151 height above sea level (m), 152-156 dew point (deg C).
#include <cmath>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/RadiosondeDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kNoPosition = -999;  // a row without its GPS position

// The information line of a "Launch Date:" line: the date from two characters after its first
// comma to four past its second (the year), the time from two characters before its third colon.
std::string LaunchText(const std::string& line) {
    const long c1 = frame::NthOf(line, ",", 1), c2 = frame::NthOf(line, ",", 2);
    const long k3 = frame::NthOf(line, ":", 3), k4 = frame::NthOf(line, ":", 4);
    const std::string date = vb::Trim(frame::Span(line, c1 + 2, c2 + 4 - c1));
    const std::string time = vb::Trim(frame::Span(line, k3 - 2, k4 - k3 + 8));
    return date + " @ " + time;
}

double Field(const std::string& line, long start, long length) { return vb::CDbl(vb::Mid(line, start, length)); }
// A field of blanks is no value: it takes from its row what it carried and nothing else (read
// strictly it failed the whole table).
bool Given(const std::string& line, long start, long length) { return !frame::BlankField(line, start, length); }

// The levels and winds of the rows read so far; `paired` while every row gave both its level
// (pressure and temperature) and its wind (speed, direction and height), or neither.
struct Table {
    int16_t levels = 0, winds = 0;
    bool paired = true, first = true;
    double lastHeight = 0;
    bool heightKept = false;
};

// One table row. The first row with a height is the station's; a row whose pressure does not
// fall below the last level's, or whose height does not rise above the last kept one, is
// dropped (the next row takes its place).
void Row(const std::string& line, Table& t) {
    const bool level = Given(line, 26, 7) && Given(line, 50, 7);
    const bool height = Given(line, 146, 6);
    const bool wind = height && Given(line, 98, 4) && Given(line, 104, 3);
    if (!level && !wind) return;
    const double p = level ? frame::Rounded(Field(line, 26, 7), 2) : 0;
    const double h = height ? Field(line, 146, 6) : 0;
    if (height && !t.heightKept) Snd.ElevM = vb::CSng(h);
    const bool falls = !level || t.levels == 0 || vb::CSng(p) < Snd.PRS(t.levels);
    const bool rises = !height || !t.heightKept || h - Snd.ElevM > t.lastHeight;
    if (!falls || !rises) return;
    const bool position = Given(line, 121, 11) && Given(line, 135, 9);
    const double lon = position ? Field(line, 121, 11) : 0, lat = position ? Field(line, 135, 9) : 0;
    if (level) {
        const int16_t j = AddLevel(t.levels);
        Snd.PRS(j) = vb::CSng(p);
        Snd.TMP(j) = vb::CSng(frame::Rounded(Field(line, 50, 7), 1));
        Snd.DPT(j) = Given(line, 152, 5) ? vb::CSng(frame::CapDewPoint(vb::CSng(frame::Rounded(Field(line, 152, 5), 1)), Snd.TMP(j)))
                                         : kMissingDewPoint;
        LevelTrack.LevelLon(j) = position ? lon : kNoPosition;
        LevelTrack.LevelLat(j) = position ? lat : kNoPosition;
        LevelTrack.LevelSeconds(j) = Given(line, 1, 8) ? Field(line, 1, 8) : 0;
    }
    if (wind) {
        const int16_t w = AddLevel(t.winds);
        const double speed = Field(line, 98, 4);
        Snd.SPD(w) = vb::CSng(frame::Knots(speed));
        // 0 degrees is north, and with no speed a calm: both stored as 360.
        Snd.DIR(w) = vb::CInt(frame::Direction360(frame::CapDirection(frame::Rounded(Field(line, 104, 3), 0))));
        Snd.HGT(w) = h - Snd.ElevM;
    }
    // The hemisphere letters follow every row with a position; the station is the first row's.
    if (position) {
        Snd.LonHem = lon < 0 ? "W" : "E";
        Snd.LatHem = lat < 0 ? "S" : "N";
        if (t.first) {
            Snd.LatDM = std::abs(lat);
            Snd.LonDM = std::abs(lon);
        }
    }
    t.first = false;
    if (height) {
        t.lastHeight = h - Snd.ElevM;
        t.heightKept = true;
    }
    if (level != wind) t.paired = false;
}

}  // namespace

void Decoder1() {
    frame::Enter("Decoder1");
    Load.FileFormat = "RAW";
    Snd.ElevM = 0;
    Snd.VELTINFO.clear();
    Snd.SoundingDTG2.clear();
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const long n = static_cast<long>(lines.size());
        long first = 0;
        for (long k = 1; k <= n; ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k - 1)];
            if (Contains(line, "Launch Date:")) {
                Snd.SoundingDTG2.clear();
                Snd.VELTINFO = LaunchText(line);
            }
            if (Contains(line, "Profile Data:")) first = k + 3;
        }
        if (first == 0) return;
        frame::SizeLevels(n, frame::PT | frame::Winds | frame::Track);
        Table t;
        for (long k = first; k <= n; ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k - 1)];
            // A line of blanks is passed over like an empty one; read as a row it failed the table.
            if (vb::Trim(line).empty()) continue;
            if (Contains(line, "Tropopauses:")) break;
            Row(line, t);
        }
        Snd.PresLvl = t.levels;
        Snd.WindLvl = t.winds;
        LevelTrack.HasLevelPositions = -1;
        LevelTrack.LevelTimeMode = 2;
        frame::TrimLevels(frame::PT | frame::Winds);
        // Winds not of their levels' rows stand at their own heights.
        if (t.paired) CommonLevelsWinds();
    } catch (const vb::RuntimeError&) {
        // Counts are set only once the table is read: a fault leaves no level.
    }
}

}  // namespace velt
