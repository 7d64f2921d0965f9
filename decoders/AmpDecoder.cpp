// The AMP profile table: tab-separated, its header the first line holding "H(km)", the line
// after it passed over, then one gate per line: field 1 height (km), 4 vertical wind (m/s),
// 5 horizontal speed (m/s), 6 direction (its last two characters are not part of it). A line
// shorter than 5 characters after the first gate ends the table. Level 1 is kept for the
// surface: the lowest direction and half the lowest speed at 0 m.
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

// The text between tab `after` (0: the line start) and the next tab, or to `end` for the last.
std::string TabField(const std::string& line, long after, long end = 0) {
    const long start = after == 0 ? 1 : frame::NthOf(line, "\t", after) + 1;
    if (after > 0 && start == 1) vb::Raise(vb::err::InvalidCall, "field");
    const long stop = end > 0 ? end : frame::NthOf(line, "\t", after + 1);
    if (stop == 0) vb::Raise(vb::err::InvalidCall, "field");
    return vb::Mid(line, start, stop - start);
}

void Decode() {
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long total = static_cast<long>(lines.size());
    long first = 0;
    for (long n = 1; n <= total && first == 0; ++n)
        if (vb::InStr(lines[static_cast<std::size_t>(n - 1)], "H(km)") > 0) first = n + 2;
    if (first == 0) {
        DecoderNotice("Decoder found no data.", platform::style::Exclamation, "Data file error");
        return;
    }
    frame::SizeProfilerWinds(total - first + 3);
    Snd.VELTINFO.clear();
    Snd.WindLvl = 1;
    for (long n = first; n <= total; ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n - 1)];
        // A line of blanks ends the table too, however long: read as a gate it cost the profile
        // all its winds.
        if (n > first && (vb::Len(line) < 5 || vb::Trim(line).empty())) break;
        const long w = Snd.WindLvl + 1;
        const std::string height = vb::Trim(TabField(line, 0)), vertical = vb::Trim(TabField(line, 3)), speed = vb::Trim(TabField(line, 4));
        const std::string direction = vb::Trim(TabField(line, 5, vb::Len(line) - 1));
        // A gate whose height, speed or direction is blank gives no wind (read strictly, the blank
        // cost the table all its gates); a blank vertical wind is none.
        if (height.empty() || speed.empty() || direction.empty()) continue;
        Snd.HGT(w) = vb::CDbl(height) * 1000;
        Snd.VVEL(w) = vertical.empty() ? 0.0f : static_cast<float>(frame::Knots(vb::CDbl(vertical)));
        Snd.SPD(w) = static_cast<float>(frame::Knots(vb::CDbl(speed)));
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(vb::CDbl(direction))));
        Snd.WindLvl = static_cast<int16_t>(w);
    }
    Snd.HGT(1) = 0;
    Snd.VVEL(1) = 0;
    Snd.DIR(1) = Snd.DIR(2);
    Snd.SPD(1) = Snd.SPD(2) / 2;
    frame::TrimProfilerWinds();
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
    Snd.WindWFlag = -1;
}

}  // namespace

void LoadAMP() {
    frame::Enter("LoadAMP");
    try {
        Decode();
    } catch (const vb::RuntimeError&) {
        // No message: the table loads without levels.
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
