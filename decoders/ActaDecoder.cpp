// One profile of an ACTA listing from the line buffer. Level lines in fixed columns (1-based):
// 1-6 pressure (hPa), 8-13 height (ft), 15-20 temperature, 24-29 dew point (deg C), 32-36 speed
// (kt), 39-41 direction. The profile ends at a dashed line or at a line of 43 characters or
// more or shorter than 32. Heights are kept in metres above the first level. A blank field is
// no value: a line without its temperature gives no temperature level, one without its height,
// speed or direction no wind, one without its dew point a level whose dew point is missing.
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/WindProfilerDecoders.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kShortestLine = 32;
constexpr long kLongestLine = 42;

std::string Text(const std::string& line, long start, long count) { return vb::Trim(frame::Span(line, start, count)); }

void Decode() {
    const std::vector<std::string> lines = frame::ListedSounding();
    frame::SizeLevels(static_cast<long>(lines.size()), frame::PT | frame::Winds);
    if (!vb::FileExists(vb::ResolvePath(Paths.DriveFileName))) vb::Raise(vb::err::FileNotFound, Paths.DriveFileName);
    std::string raw;
    // The file height of the last line that gave one, and its height above the first level.
    bool based = false;
    double lastFeet = 0, lastHeight = 0;
    for (const std::string& line : lines) {
        if (vb::Left(line, 5) == "-----" || vb::Len(line) > kLongestLine || vb::Len(line) < kShortestLine) break;
        const std::string pressure = Text(line, 1, 6), feet = Text(line, 8, 6), temperature = Text(line, 15, 6);
        const std::string dew = Text(line, 24, 6), speed = Text(line, 32, 5), direction = Text(line, 39, 3);
        double height = 0;
        if (!feet.empty()) {
            const double ft = vb::CDbl(feet);
            height = based ? lastHeight + frame::FeetToMetres(ft - lastFeet) : 0.0;
            based = true;
            lastFeet = ft;
            lastHeight = height;
        }
        if (!pressure.empty() && !temperature.empty()) {
            const long n = Snd.PresLvl + 1;
            Snd.PRS(n) = vb::CSng(vb::CDbl(pressure));
            Snd.TMP(n) = vb::CSng(vb::CDbl(temperature));
            Snd.DPT(n) = dew.empty() ? kMissingDewPoint : vb::CSng(vb::CDbl(dew));
            Snd.PresLvl = static_cast<int16_t>(n);
        }
        if (!feet.empty() && !speed.empty() && !direction.empty()) {
            const long w = Snd.WindLvl + 1;
            Snd.HGT(w) = height;
            Snd.SPD(w) = vb::CSng(vb::CDbl(speed));
            Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(vb::CDbl(direction))));
            Snd.WindLvl = static_cast<int16_t>(w);
        }
        raw += line + "\r";
    }
    frame::TrimLevels(frame::PT | frame::Winds);
    frame::WriteRetrieveJoined(raw);
    // The list line "DTG: yyyy-mm-dd hh:nn:00" is the profile's date-time group.
    if (vb::Left(Snd.VELTINFO, 4) == "DTG:" && vb::Len(Snd.VELTINFO) == 24) Snd.SoundingDTG2 = Snd.VELTINFO;
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
}

}  // namespace

void LoadACTA() {
    frame::Enter("LoadACTA");
    try {
        Decode();
    } catch (const vb::RuntimeError&) {
        // No message: the profile loads without levels.
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
