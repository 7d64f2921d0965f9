// The Vaisala AED high-density file: one line per time step, its columns fixed by the four
// decimal points p1..p4 of the file's first line (1-based):
//   1-4 minutes and 5-7 seconds since launch, p1-10..p1-6 height (m), p1-4..p1+1 pressure (mb),
//   p2-4..p2+1 temperature, p3-4..p3+1 dew point (deg C), p4-8..p4-6 direction, p4-3..p4+1
//   speed (m/s). A pressure of 0 ends the data.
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

void Levels(const std::vector<std::string>& lines, long items, const std::array<long, 5>& p) {
    for (long k = 1; k <= items; ++k) {
        if (k > static_cast<long>(lines.size())) vb::Raise(vb::err::InputPastEnd, "Vaisala AED line");
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        const double t = 60 * vb::CDbl(vb::Mid(line, 1, 4)) + vb::CDbl(vb::Mid(line, 5, 3));
        const double pressure = vb::Val(vb::Mid(line, p[1] - 4, 6));
        if (pressure == 0) break;
        const double temperature = vb::Val(vb::Mid(line, p[2] - 4, 6));
        const double dew = vb::Val(vb::Mid(line, p[3] - 4, 6));
        // The second level is taken whatever its pressure and height.
        if (Snd.PresLvl > 1 && !frame::BelowLastPressure(pressure)) continue;
        const long at = AddLevel(Snd.PresLvl);
        Snd.PRS(at) = vb::CSng(pressure);
        Snd.TMP(at) = vb::CSng(temperature);
        Snd.DPT(at) = vb::CSng(dew);
        const double height = vb::CDbl(vb::Mid(line, p[1] - 10, 5));
        const double direction = frame::Direction360(vb::Val(vb::Mid(line, p[4] - 8, 3)));
        const double knots = frame::Knots(vb::Val(vb::Mid(line, p[4] - 3, 5)));
        if (Snd.WindLvl > 1 && !frame::AboveLastHeight(height)) {
            --Snd.PresLvl;
            continue;
        }
        const long w = AddLevel(Snd.WindLvl);
        if (w == 1) Snd.ElevM = vb::CSng(height);
        Snd.HGT(w) = height;
        Snd.DIR(w) = vb::CInt(direction);
        Snd.SPD(w) = vb::CSng(knots);
        LevelTrack.LevelSeconds(Snd.PresLvl) = t;
    }
}

}  // namespace

bool HiDensityHead(const std::string& line1) {
    return (Contains(line1, "0 00") || Contains(line1, "0  0")) && FindCharacters(line1, ".") == 4;
}

void LoadHiDensity() {
    WHATSUB("LoadHiDensity");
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
        Levels(lines, items, p);
        frame::TrimLevels(frame::PT | frame::Winds);
    } catch (const vb::RuntimeError&) {
        // The levels read so far stay, their arrays untrimmed.
    }
    LevelTrack.LevelTimeMode = 2;
    CommonLevelsWinds();
}

}  // namespace velt
