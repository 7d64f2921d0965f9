// The Vaisala AED high-density file: one line per time step, its columns fixed by the four
// decimal points p1..p4 of the file's first line (1-based):
//   1-4 minutes and 5-7 seconds since launch, p1-10..p1-6 height (m), p1-4..p1+1 pressure (mb),
//   p2-4..p2+1 temperature, p3-4..p3+1 dew point (deg C), p4-8..p4-6 direction, p4-3..p4+1
//   speed (m/s). A pressure of 0 ends the data. The wind levels' heights are kept above the
//   first level's, the station's.
#include <array>
#include <string>
#include <vector>

#include "core/Procedure.h"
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

// The items a line holds as item-by-item input reads them: one, and one more per comma outside
// quotes.
long ItemsOf(const std::string& line) {
    long items = 1;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) ++items;
    }
    return items;
}

// The layout has no missing mark: a blank field is no value. Read leniently it was 0 (a 0 deg C
// level, a saturated dew point, a north wind, a calm), and a blank height failed the rest of the
// file. A line without its temperature gives no level; one without its dew point keeps its
// level without it; one without its height or wind keeps its level without a wind (marked in
// `noWind`, taken out of the winds at the end).
void Levels(const std::vector<std::string>& lines, long items, const std::array<long, 5>& p, std::vector<bool>& noWind) {
    bool based = false;
    double lastHeight = 0;
    for (long k = 1; k <= items; ++k) {
        if (k > static_cast<long>(lines.size())) vb::Raise(vb::err::InputPastEnd, "Vaisala AED line");
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        const double t = 60 * vb::CDbl(vb::Mid(line, 1, 4)) + vb::CDbl(vb::Mid(line, 5, 3));
        const double pressure = vb::Val(vb::Mid(line, p[1] - 4, 6));
        if (pressure == 0) break;
        const std::string temperature = vb::Mid(line, p[2] - 4, 6), dew = vb::Mid(line, p[3] - 4, 6);
        if (frame::BlankField(temperature)) continue;
        // The second level is taken whatever its pressure and height.
        if (Snd.PresLvl > 1 && !frame::BelowLastPressure(pressure)) continue;
        const long at = AddLevel(Snd.PresLvl);
        Snd.PRS(at) = vb::CSng(pressure);
        Snd.TMP(at) = vb::CSng(vb::Val(temperature));
        Snd.DPT(at) = frame::BlankField(dew) ? kMissingDewPoint : vb::CSng(vb::Val(dew));
        const std::string heightField = vb::Mid(line, p[1] - 10, 5), dir = vb::Mid(line, p[4] - 8, 3), speed = vb::Mid(line, p[4] - 3, 5);
        const bool hasHeight = !frame::BlankField(heightField);
        const double height = hasHeight ? vb::CDbl(heightField) : 0;
        if (Snd.WindLvl > 1 && hasHeight && !(height > lastHeight)) {
            --Snd.PresLvl;
            continue;
        }
        const bool wind = hasHeight && !frame::BlankField(dir) && !frame::BlankField(speed);
        const long w = AddLevel(Snd.WindLvl);
        // The station stands at the first level's height; the winds above it, as every decoder
        // keeps them (kept above sea level, a wind placed by its height stood the station's
        // elevation too high).
        if (!based && hasHeight) {
            Snd.ElevM = vb::CSng(height);
            based = true;
        }
        Snd.HGT(w) = height - static_cast<double>(Snd.ElevM);
        Snd.DIR(w) = wind ? vb::CInt(frame::Direction360(vb::Val(dir))) : int16_t{0};
        Snd.SPD(w) = wind ? vb::CSng(frame::Knots(vb::Val(speed))) : 0.0f;
        if (static_cast<std::size_t>(w) >= noWind.size()) noWind.resize(static_cast<std::size_t>(w) + 1, false);
        noWind[static_cast<std::size_t>(w)] = !wind;
        if (hasHeight) lastHeight = height;
        LevelTrack.LevelSeconds(Snd.PresLvl) = t;
    }
}

}  // namespace

bool HiDensityHead(const std::string& line1) {
    return (Contains(line1, "0 00") || Contains(line1, "0  0")) && FindCharacters(line1, ".") == 4;
}

void LoadHiDensity() {
    WHATSUB("LoadHiDensity");
    std::vector<bool> noWind;
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        if (lines.empty()) vb::Raise(vb::err::InputPastEnd, "Vaisala AED first line");
        Load.TextArray.redim(1);
        Load.TextArray(1) = lines.front();
        Snd.PresLvl = Snd.WindLvl = 0;
        Snd.LatHem.clear();
        Snd.LonHem.clear();
        Snd.ElevM = kMissing;
        long items = 0;
        for (const std::string& line : lines) items += ItemsOf(line);
        frame::SizeLevels(items, frame::PT | frame::Winds | frame::Time);
        std::array<long, 5> p{};
        for (std::size_t k = 1; k <= 4; ++k) p[k] = frame::NextOf(Load.TextArray(1), p[k - 1] + 1, ".");
        Levels(lines, items, p, noWind);
        frame::DropMarkedWinds(noWind);
        frame::TrimLevels(frame::PT | frame::Winds);
    } catch (const vb::RuntimeError&) {
        // The levels read so far stay, their arrays untrimmed.
        frame::DropMarkedWinds(noWind);
    }
    LevelTrack.LevelTimeMode = 2;
    CommonLevelsWinds();
}

}  // namespace velt
