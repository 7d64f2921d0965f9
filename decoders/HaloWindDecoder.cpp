// The HALO lidar wind-profile file: line 1 the number of rows (its first field; 0: no data),
// then one row per height (1-based columns): 1-4 height (m), 6-11 direction, the last 7
// characters the speed (m/s). A north wind, written 360 or 0, is kept as 360: a direction of 0
// is no wind to the rest of the program. Rows after the first with direction and speed both 0
// are no measurement; a row with a blank field is none either.
#include <algorithm>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/ProfilerSteps.h"
#include "decoders/WindProfilerDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// The user is told, and the file is dropped.
void NoData() {
    DecoderNotice(Snd.VELTNAME + " contains no or bad data.", platform::style::Information, Snd.DataForm_s + " data problem");
    Snd.VELTNAME.clear();
    Paths.DataFileName.clear();
}

// False when the file holds no rows.
bool Decode() {
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    if (lines.empty()) vb::Raise(vb::err::InputPastEnd, Paths.DriveFileName);
    const std::string& first = lines.front();
    const long comma = vb::InStr(first, ",");
    const std::string count = vb::Trim(comma > 0 ? vb::Left(first, comma - 1) : first);
    if (count == "0") return false;
    // The count only makes room: never more than the rows the file holds, so a damaged count
    // cannot claim memory the file has no rows for.
    const double announced = vb::CDbl(count);
    if (announced < 0) vb::Raise(vb::err::SubscriptOutOfRange, "row count");
    const long rows = vb::CLng(std::min(announced, static_cast<double>(lines.size() - 1)));
    Snd.HGT.redim(rows);
    Snd.DIR.redim(rows);
    Snd.SPD.redim(rows);
    long w = 0;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // A blank line (an editor's last line break) is no row; read as one it lost the
        // whole profile.
        if (vb::Trim(line).empty()) continue;
        const std::string h = vb::Trim(frame::Span(line, 1, 4)), d = vb::Trim(frame::Span(line, 6, 6)), s = vb::Trim(vb::Right(line, 7));
        if (h.empty() || d.empty() || s.empty()) continue;
        const double height = vb::CInt(vb::CDbl(h));
        int16_t direction = vb::CInt(vb::CDbl(d));
        if (direction == 0) direction = 360;
        const float speed = frame::ProfilerSpeed(vb::CDbl(s));
        if (w >= 1 && direction == 360 && speed == 0) continue;
        ++w;
        Snd.HGT(w) = height;
        Snd.DIR(w) = direction;
        Snd.SPD(w) = speed;
    }
    Snd.WindLvl = static_cast<int16_t>(w);
    Snd.HGT.redimPreserve(w);
    Snd.DIR.redimPreserve(w);
    Snd.SPD.redimPreserve(w);
    Snd.ElevM = 0;
    Snd.ElevF = 0;
    Snd.ElevUnknown = 0;
    return true;
}

}  // namespace

void LoadHaloWindProfile() {
    frame::Enter("LoadHaloWindProfile");
    Snd.VELTINFO.clear();
    bool loaded = false;
    try {
        loaded = Decode();
    } catch (const vb::RuntimeError&) {
        Snd.WindLvl = 0;
    }
    if (!loaded) NoData();
}

}  // namespace velt
