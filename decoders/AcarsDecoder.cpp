// The ACARS aircraft profile listing: leading empty lines, an information line, the column
// header " P_alt   mb" (or " P_alt    mb", which moves every later column one place right) and
// two lines under it, then one report per line in fixed columns (1-based, c the offset):
//   1-6 pressure altitude (ft), 8+c-11+c pressure (hPa), 13+c-17+c temperature, 19+c-23+c dew
//   point ("-----" missing), 28+c-30+c direction ("---": no wind), 33+c-35+c speed (kt).
// The aircraft gives no surface level and no station elevation: level 1 is not the ground.
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "decoders/AircraftDecoders.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LevelCount.h"
#include "sounding/AircraftSurface.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

const char* const kHeader3 = " P_alt   mb";
const char* const kHeader4 = " P_alt    mb";

// Reports outside this pressure range (both ends excluded) end the profile.
constexpr double kLowestPressure = 100, kHighestPressure = 1050;

float Number(const std::string& line, long start, long count) { return vb::CSng(vb::CDbl(frame::Span(line, start, count))); }

// `complete`: the reports read whole (pressure, temperature, dew point and, where given, wind),
// -1 when the listing has no column header.
void Decode(long& complete) {
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long count = static_cast<long>(lines.size());
    frame::SizeLevels(count, frame::PT | frame::Winds);
    Load.FileFormat = "RAW";
    Snd.PresLvlX = 0;
    long n = 0;
    while (n < count && vb::Trim(lines[static_cast<std::size_t>(n)]).empty()) ++n;
    if (n < count) {
        const std::string& first = lines[static_cast<std::size_t>(n)];
        Snd.VELTINFO = Contains(first, "P_alt") ? "ACARS data of unknown location" : first;
    }
    long c = -1;
    for (; n < count; ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n)];
        if (BeginsWith(line, kHeader3) || BeginsWith(line, kHeader4)) {
            c = BeginsWith(line, kHeader4) ? 1 : 0;
            break;
        }
    }
    if (c < 0) {
        Words.MSG = "error";
        complete = -1;
        return;
    }
    // The two lines under the column header (units and a rule) are read past.
    if (n + 2 >= count) vb::Raise(vb::err::InputPastEnd, "ACARS column header");
    n += 3;
    Modes.GroundBlockOff = -1;
    for (; n < count; ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n)];
        const double pressure = vb::Val(frame::Span(line, 8 + c, 4));
        if (!(pressure > kLowestPressure && pressure < kHighestPressure)) break;
        // A blank field is no value: the report loses what it carried (its level, its dew point,
        // its wind) and keeps the rest; read strictly it ended the profile and nothing loaded.
        const auto blank = [&](long start, long width) { return frame::BlankField(line, start, width); };
        const bool level = !blank(13 + c, 5);
        if (level) {
            const long p = AddLevel(Snd.PresLvl);
            Snd.PRS(p) = static_cast<float>(pressure);
            Snd.TMP(p) = Number(line, 13 + c, 5);
            const std::string dew = frame::Span(line, 19 + c, 5);
            Snd.DPT(p) = vb::Trim(dew) == "-----" || blank(19 + c, 5) ? 999.9f : Number(line, 19 + c, 5);
            // Of two reports at one pressure the later stands.
            if (p >= 2 && Snd.PRS(p) == Snd.PRS(p - 1)) {
                Snd.PRS(p - 1) = Snd.PRS(p);
                Snd.TMP(p - 1) = Snd.TMP(p);
                Snd.DPT(p - 1) = Snd.DPT(p);
                --Snd.PresLvl;
            }
        }
        if (vb::Trim(frame::Span(line, 28 + c, 3)) == "---" || blank(28 + c, 3) || blank(33 + c, 3) || blank(1, 6)) {
            // A report that gave neither a level nor a wind is no report of the profile.
            if (level) ++complete;
            continue;
        }
        const long w = AddLevel(Snd.WindLvl);
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(vb::CDbl(frame::Span(line, 28 + c, 3)))));
        Snd.SPD(w) = Number(line, 33 + c, 3);
        Snd.HGT(w) = frame::Rounded(frame::FeetToMetres(vb::CDbl(frame::Span(line, 1, 6))), 1);
        // Of two reports at one height the later stands.
        if (w >= 2 && Snd.HGT(w) == Snd.HGT(w - 1)) {
            Snd.DIR(w - 1) = Snd.DIR(w);
            Snd.SPD(w - 1) = Snd.SPD(w);
            Snd.HGT(w - 1) = Snd.HGT(w);
            --Snd.WindLvl;
        }
        ++complete;
    }
    Snd.ElevM = Snd.ElevF = 0;
    Snd.ElevUnknown = 0;
    Snd.PresLvlX = 0;
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.HT.redim(1);
    // The launch height is the first wind's: reports without their winds give none.
    Snd.LaunchHeight = Snd.WindLvl > 0 ? vb::CInt(Snd.HGT(1)) : 0;
    Snd.CSVLevelSource = 1;
}

}  // namespace

void LoadACARS() {
    frame::Enter("LoadACARS");
    Words.MSG.clear();
    AircraftSurface.SurfaceAdded = 0;
    long complete = 0;
    try {
        Decode(complete);
    } catch (const vb::RuntimeError&) {
        // The recogniser's handling of "error" tells the load nothing was read; the counts stay
        // as reached.
        Words.MSG = "error";
    }
    // A listing with a column header and no report read whole gives no level to draw: the
    // refusal says why instead of leaving the user with "nothing loaded".
    if (complete != 0) return;
    Words.MSG = "error";
    if (Words.LoadType_s != "VELTmultiCROS")
        DecoderNotice("The ACARS listing " + Snd.VELTNAME +
                          " holds no complete report under its column header (pressure altitude, pressure, "
                          "temperature, dew point and wind in their columns): no sounding was read from it.",
                      platform::style::Exclamation, "ACARS Decoder Error");
}

}  // namespace velt
