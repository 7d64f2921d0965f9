// The tab-separated file of a Meteomodem ground system: a heading line, then one line per time
// step (at least 100 characters; a shorter one ends the data, a line "999999" is skipped).
// Fields (between tabs, field 1 from the start of the line): 1 time of day hhmmss, 2 height (m),
// 3 latitude and 4 longitude (signed degrees), 8 wind speed (m/s), 9 direction, 13 temperature
// (deg C), 14 relative humidity (%), 16 pressure (mb). The launch date and time stand in the
// file's name from its third character: yyyymmddhhnn. No trap: a field that does not read as a
// number ends the load with the run-time error, naming the decoder.
#include <cmath>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/SondeClock.h"
#include "decoders/SondeTrackDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"

namespace velt {

namespace {

constexpr long kShortestDataLine = 100;

std::string Tab(const std::string& line, long n) { return frame::NthField(line, n, '\t'); }
// A field written with a pattern of that many decimals and read back.
double Formatted(const std::string& line, long n, int decimals) { return frame::Rounded(vb::CDbl(Tab(line, n)), decimals); }

double ClockSeconds(const std::string& line) {
    return vb::CLng(3600 * vb::CDbl(vb::Mid(line, 1, 2)) + 60 * vb::CDbl(vb::Mid(line, 3, 2)) + vb::CDbl(vb::Mid(line, 5, 2)));
}

// The line at slot i; the slot the line leaves for the next one (i itself, or the slot below
// when the line's pressure does not fall or its height does not rise).
long DataLine(const std::string& line, long i) {
    Snd.PRS(i) = vb::CSng(Formatted(line, 16, 2));
    Snd.TMP(i) = vb::CSng(Formatted(line, 13, 1));
    Snd.DPT(i) = frame::DewPointFromRH(Snd.PRS(i), Snd.TMP(i), vb::CDbl(Tab(line, 14)), true);
    Snd.SPD(i) = vb::CSng(frame::Rounded(frame::Knots(Formatted(line, 8, 2)), 1));
    Snd.DIR(i) = vb::CInt(frame::Direction360(Formatted(line, 9, 0)));
    if (Snd.SPD(i) == 0) Snd.DIR(i) = 360;
    Snd.HGT(i) = Formatted(line, 2, 0);
    if (i > 1 && (Snd.PRS(i) >= Snd.PRS(i - 1) || Snd.HGT(i) <= Snd.HGT(i - 1))) --i;

    // A dropped line's time and position go to the level kept below it.
    const double clock = ClockSeconds(line);
    LevelTrack.LevelSeconds(i) = i > 1 ? sondeclock::ClockAfter(clock, LevelTrack.LevelSeconds(i - 1)) : clock;
    LevelTrack.LevelLat(i) = vb::CDbl(Tab(line, 3));
    LevelTrack.LevelLon(i) = vb::CDbl(Tab(line, 4));
    if (i == 1) {
        frame::SetLatitude(LevelTrack.LevelLat(1));
        frame::SetLongitude(LevelTrack.LevelLon(1));
        const std::string& name = Snd.VELTNAME;
        Snd.SoundingDTG2 = frame::DTG2(vb::Mid(name, 3, 4) + "-" + vb::Mid(name, 7, 2) + "-" + vb::Mid(name, 9, 2) + " " +
                                       vb::Mid(name, 11, 2) + ":" + vb::Mid(name, 13, 2) + ":00");
        Snd.VELTINFO = Snd.SoundingDTG2;
    }
    return i;
}

}  // namespace

void LoadMeteomodem() {
    frame::Enter("LoadMeteomodem");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long n = static_cast<long>(lines.size());
    if (n <= 1) {
        DecoderNotice("Meteomodem decoder found no data.", platform::style::Exclamation, "Data file error");
        return;
    }
    frame::SizeLevels(n, frame::PT | frame::Winds | frame::Track);
    Snd.VELTINFO.clear();
    long i = 0;
    for (long k = 2; k <= n; ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        if (line == "999999") continue;
        if (vb::Len(line) < kShortestDataLine) break;
        i = DataLine(line, i + 1);
    }
    Snd.PresLvl = Snd.WindLvl = vb::CInt(static_cast<double>(i));
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    sondeclock::SecondsSinceFirstLevel(i);
    CommonLevelsWinds();
    Snd.LaunchHeightFlag = -1;
    if (i >= 1) Snd.ElevM = vb::CSng(Snd.HGT(1));
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 2;
}

}  // namespace velt
