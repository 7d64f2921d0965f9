// One profile of an ACTA listing from the line buffer. Level lines in fixed columns (1-based):
// 1-6 pressure (hPa), 8-13 height (ft), 15-20 temperature, 24-29 dew point (deg C), 32-36 speed
// (kt), 39-41 direction. The profile ends at a dashed line or at a line of 43 characters or
// more or shorter than 32. Heights are kept in metres above the first level.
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

double Column(const std::string& line, long start, long count) { return vb::CDbl(vb::Trim(frame::Span(line, start, count))); }

void Decode() {
    const std::vector<std::string> lines = frame::ListedSounding();
    frame::SizeLevels(static_cast<long>(lines.size()), frame::PT | frame::Winds);
    if (!vb::FileExists(vb::ResolvePath(Paths.DriveFileName))) vb::Raise(vb::err::FileNotFound, Paths.DriveFileName);
    std::string raw;
    double lastFeet = 0;
    for (const std::string& line : lines) {
        if (vb::Left(line, 5) == "-----" || vb::Len(line) > kLongestLine || vb::Len(line) < kShortestLine) break;
        const long n = Snd.PresLvl + 1;
        const double feet = Column(line, 8, 6);
        Snd.PRS(n) = vb::CSng(Column(line, 1, 6));
        Snd.HGT(n) = n == 1 ? 0.0 : Snd.HGT(n - 1) + frame::FeetToMetres(feet - lastFeet);
        Snd.TMP(n) = vb::CSng(Column(line, 15, 6));
        Snd.DPT(n) = vb::CSng(Column(line, 24, 6));
        Snd.SPD(n) = vb::CSng(Column(line, 32, 5));
        Snd.DIR(n) = static_cast<int16_t>(frame::Direction360(vb::CInt(Column(line, 39, 3))));
        lastFeet = feet;
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.WindLvl = static_cast<int16_t>(n);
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
