// The Doppler radar wind-profiler listing: a title line beginning "PROFILER D", the information
// line after it, then the date line ("hhmm   dd mon ... yy"); the units line " GEOM  DEG" comes
// two lines before the data (the last one before the end counts), and "TERMINAT" ends the
// profile. Data lines in fixed columns (1-based): 1-6 height (m), 8-10 direction, 13-16
// horizontal speed (m/s), 22-28 vertical wind (m/s). Speeds are kept in knots unrounded.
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
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

double Column(const std::string& line, long start, long count) { return vb::CDbl(vb::Trim(frame::Span(line, start, count))); }
bool Blank(const std::string& line, long start, long count) { return vb::Trim(frame::Span(line, start, count)).empty(); }

// "20yy-mm-dd hh:nn:00" from the date line; the month name in any case.
std::string DateGroup(const std::string& line) {
    int16_t month = 0;
    MonthTable_s(month, vb::UCase(vb::Mid(line, 11, 3)));
    return "20" + vb::Right(line, 2) + "-" + vb::Format(month, "00") + "-" + vb::Mid(line, 8, 2) + " " + vb::Mid(line, 1, 2) + ":" +
           vb::Mid(line, 3, 2) + ":00";
}

void Decode() {
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    long first = 0, last = 0, infoLine = 0, titleLine = 0;
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n - 1)];
        if (vb::Left(line, 10) == " GEOM  DEG") first = n + 2;
        if (infoLine == 0) {
            if (titleLine == 0 && vb::Left(line, 10) == "PROFILER D") {
                titleLine = n;
            } else if (titleLine > 0) {
                infoLine = n;
                Snd.VELTINFO = line;
            }
        } else if (n == infoLine + 1) {
            const std::string group = DateGroup(line);
            Snd.SoundingDTG2 = frame::DTG2(group);
            Snd.VELTINFO += " / " + group;
        }
        if (vb::Left(line, 8) == "TERMINAT") {
            last = n - 1;
            break;
        }
    }
    // Without a units line there is no first data line: nothing to read, as for a short profile.
    const long count = first > 0 ? last - first + 1 : 0;
    if (count < 2) {
        DecoderNotice("Decoder found no data.", platform::style::Exclamation, "Data file error");
        return;
    }
    frame::SizeProfilerWinds(count);
    for (long n = first; n <= last; ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n - 1)];
        // A gate whose height, direction or speed is blank gives no wind (read as 0 it was a
        // wind at the ground, a north wind or a calm the file never gave).
        if (Blank(line, 1, 6) || Blank(line, 8, 3) || Blank(line, 13, 4)) continue;
        const long w = Snd.WindLvl + 1;
        Snd.HGT(w) = vb::CInt(Column(line, 1, 6));
        Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(Column(line, 8, 3))));
        Snd.SPD(w) = static_cast<float>(frame::Knots(Column(line, 13, 4)));
        Snd.VVEL(w) = Blank(line, 22, 7) ? 0.0f : static_cast<float>(frame::Knots(Column(line, 22, 7)));
        Snd.WindLvl = static_cast<int16_t>(w);
    }
    // A lowest gate at 10 m or below stands for the surface: a level at the ground with half
    // its speed and no vertical wind goes under it. At the gate's own height the added level
    // was a second wind there, and the measured one was the wind dropped; a gate at the ground
    // is the surface itself.
    if (Snd.WindLvl > 0 && Snd.HGT(1) <= 10) {
        if (Snd.HGT(1) > 0) {
            frame::InsertSurfaceWind(100);
            Snd.HGT(1) = 0;
            Snd.SPD(1) = Snd.SPD(2) / 2;
        }
    } else {
        Modes.GroundBlockOff = -1;
    }
    frame::TrimProfilerWinds();
    Snd.CSVLevelSource = 2;
    Snd.WindWFlag = -1;
}

}  // namespace

void LoadDRWP() {
    frame::Enter("LoadDRWP");
    Snd.VELTINFO.clear();
    Snd.ElevUnknown = 1;
    Snd.ElevM = 0;
    Snd.ElevF = 0;
    try {
        Decode();
    } catch (const vb::RuntimeError&) {
        // No message: the profile loads without levels.
        Snd.WindLvl = 0;
    }
}

}  // namespace velt
