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

// One data line at index i; false when the gate drops it (its values are overwritten by the
// next line).
bool Level(const std::string& line, long i) {
    const double pressure = Field(line, 26, 6);
    if (i > 1 && !(pressure < Snd.PRS(i - 1))) return false;
    Snd.PRS(i) = vb::CSng(pressure);
    Snd.TMP(i) = vb::CSng(Field(line, 34, 5));
    Snd.DPT(i) = vb::CSng(frame::CapDewPoint(Field(line, 45, 5), Snd.TMP(i)));
    const double height = Field(line, 18, 5);
    if (i == 1) Snd.ElevM = vb::CSng(height);
    Snd.HGT(i) = height - Snd.ElevM;
    if (i > 1 && !(Snd.HGT(i) > Snd.HGT(i - 1))) return false;
    Snd.DIR(i) = vb::CInt(frame::Direction360(Field(line, 52, 3)));
    Snd.SPD(i) = vb::CSng(frame::Rounded(frame::Knots(Field(line, 57, 4)), 1));
    if (i == 1) {
        frame::SetLongitude(Field(line, 61, 6));
        frame::SetLatitude(Field(line, 68, 6));
    }
    return true;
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
            int16_t i = 0;
            for (std::size_t k = 1; k < block.size(); ++k) {
                // A blank line ends the table: an empty line left after the data (an editor's
                // last line break) must not cost the whole sounding.
                if (vb::Trim(block[k]).empty()) break;
                AddLevel(i);
                if (!Level(block[k], i)) --i;
            }
            Snd.PresLvl = Snd.WindLvl = i;
            frame::TrimLevels(frame::PT | frame::Winds);
            CommonLevelsWinds();
        }
    } catch (const vb::RuntimeError&) {
        // The counts are set only after the last line: a fault leaves no level.
    }
    Load.TextArray.erase();
    if (Snd.PresLvl == 0) Snd.VELTINFO = Snd.VELTNAME;
}

}  // namespace velt
