// The Catalonia sounding table. Its data lines, after the unit line ("min  s") and one line
// more, in fixed columns (1-based): 18-22 height above sea level (m), 26-31 pressure (mb), 34-38
// temperature, 45-49 dew point (deg C), 52-54 direction, 57-60 speed (m/s), 61-66 longitude and
// 68-73 latitude (signed decimal degrees; like the longitude it carries three decimals, so a
// latitude of 10 degrees or more fills six characters).
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/RadiosondeDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

double Field(const std::string& line, long start, long length) { return vb::CDbl(vb::Mid(line, start, length)); }
// A field of blanks is no value: it takes from its line what it carried and nothing else (read
// strictly it failed the whole table).
bool Given(const std::string& line, long start, long length) { return !frame::BlankField(line, start, length); }

// The levels and winds of the lines read so far; `paired` while every line gave both its level
// (pressure and temperature) and its wind (height, direction and speed), or neither.
struct Table {
    int16_t levels = 0, winds = 0;
    bool paired = true;
    bool heightKept = false;
    double lastHeight = 0;
};

// One data line. The first line with a height is the station's. A line whose pressure does not
// fall below the last level's, or whose height does not rise above the last kept one, is
// dropped whole.
void DataLine(const std::string& line, Table& t) {
    const bool level = Given(line, 26, 6) && Given(line, 34, 5);
    const bool height = Given(line, 18, 5);
    const bool wind = height && Given(line, 52, 3) && Given(line, 57, 4);
    if (!level && !wind) return;
    const double pressure = level ? Field(line, 26, 6) : 0;
    if (level && t.levels > 0 && !(pressure < Snd.PRS(t.levels))) return;
    const double h = height ? Field(line, 18, 5) : 0;
    if (height && !t.heightKept) Snd.ElevM = vb::CSng(h);
    if (height && t.heightKept && !(h - Snd.ElevM > t.lastHeight)) return;
    if (level) {
        const int16_t i = AddLevel(t.levels);
        Snd.PRS(i) = vb::CSng(pressure);
        Snd.TMP(i) = vb::CSng(Field(line, 34, 5));
        Snd.DPT(i) = Given(line, 45, 5) ? vb::CSng(frame::CapDewPoint(Field(line, 45, 5), Snd.TMP(i))) : kMissingDewPoint;
    }
    if (wind) {
        const int16_t w = AddLevel(t.winds);
        Snd.HGT(w) = h - Snd.ElevM;
        Snd.DIR(w) = vb::CInt(frame::Direction360(Field(line, 52, 3)));
        Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(Field(line, 57, 4)), 1));
    }
    // The station's position is the first line's that gives one.
    if (Snd.LatHem.empty() && Given(line, 61, 6) && Given(line, 68, 6)) {
        frame::SetLongitude(Field(line, 61, 6));
        frame::SetLatitude(Field(line, 68, 6));
    }
    if (height) {
        t.heightKept = true;
        t.lastHeight = h - Snd.ElevM;
    }
    if (level != wind) t.paired = false;
}

}  // namespace

void Catalonia() {
    frame::Enter("Catalonia");
    Snd.VELTINFO.clear();
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const long n = static_cast<long>(lines.size());
        long start = 0;
        for (long k = 1; k <= n; ++k)
            if (Contains(lines[static_cast<std::size_t>(k - 1)], "min  s")) start = k + 1;
        if (start > 0) {
            const std::vector<std::string> block(lines.begin() + (start - 1), lines.end());
            frame::WriteRetrieveLines(block);
            frame::SizeLevels(n, frame::PT | frame::Winds);
            Table t;
            Snd.LatHem.clear();
            for (std::size_t k = 1; k < block.size(); ++k) {
                // A blank line ends the table: an empty line left after the data (an editor's
                // last line break) must not cost the whole sounding.
                if (vb::Trim(block[k]).empty()) break;
                DataLine(block[k], t);
            }
            Snd.PresLvl = t.levels;
            Snd.WindLvl = t.winds;
            frame::TrimLevels(frame::PT | frame::Winds);
            // Winds not of their levels' lines stand at their own heights.
            if (t.paired) CommonLevelsWinds();
        }
    } catch (const vb::RuntimeError&) {
        // The counts are set only after the last line: a fault leaves no level.
    }
    Load.TextArray.erase();
    if (Snd.PresLvl == 0) Snd.VELTINFO = Snd.VELTNAME;
}

}  // namespace velt
