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

// One table row at index j; false when the gate drops it.
bool Row(const std::string& line, long j) {
    Snd.PRS(j) = vb::CSng(frame::Rounded(Field(line, 26, 7), 2));
    Snd.TMP(j) = vb::CSng(frame::Rounded(Field(line, 50, 7), 1));
    const double speed = Field(line, 98, 4);
    Snd.SPD(j) = vb::CSng(frame::Knots(speed));
    double dir = frame::Rounded(Field(line, 104, 3), 0);
    const double lon = Field(line, 121, 11), lat = Field(line, 135, 9);
    LevelTrack.LevelLon(j) = lon;
    LevelTrack.LevelLat(j) = lat;
    LevelTrack.LevelSeconds(j) = Field(line, 1, 8);
    const double height = Field(line, 146, 6);
    Snd.DPT(j) = vb::CSng(frame::Rounded(Field(line, 152, 5), 1));
    Snd.DPT(j) = static_cast<float>(frame::CapDewPoint(Snd.DPT(j), Snd.TMP(j)));
    // A calm level keeps direction 0.
    dir = frame::Direction360(frame::CapDirection(dir));
    if (speed == 0) dir = 0;
    Snd.DIR(j) = vb::CInt(dir);
    // The hemisphere letters follow every row; the station is the first row's.
    Snd.LonHem = lon < 0 ? "W" : "E";
    Snd.LatHem = lat < 0 ? "S" : "N";
    if (j == 1) {
        Snd.LatDM = std::abs(lat);
        Snd.LonDM = std::abs(lon);
        Snd.ElevM = vb::CSng(height);
    }
    Snd.HGT(j) = height - Snd.ElevM;
    return j == 1 || (Snd.PRS(j) < Snd.PRS(j - 1) && Snd.HGT(j) > Snd.HGT(j - 1));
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
        int16_t j = 0;
        for (long k = first; k <= n; ++k) {
            const std::string& line = lines[static_cast<std::size_t>(k - 1)];
            // A line of blanks is passed over like an empty one; read as a row it failed the table.
            if (vb::Trim(line).empty()) continue;
            if (Contains(line, "Tropopauses:")) break;
            AddLevel(j);
            if (!Row(line, j)) --j;  // the next row takes its index
        }
        Snd.PresLvl = Snd.WindLvl = j;
        LevelTrack.HasLevelPositions = -1;
        LevelTrack.LevelTimeMode = 2;
        frame::TrimLevels(frame::PT | frame::Winds);
        CommonLevelsWinds();
    } catch (const vb::RuntimeError&) {
        // Counts are set only once the table is read: a fault leaves no level.
    }
}

}  // namespace velt
