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
// An empty field is no value: it takes from its line what it carried and nothing else (read
// strictly it refused the whole file).
bool Given(const std::string& line, long n) { return !frame::BlankField(Tab(line, n)); }
// A field written with a pattern of that many decimals and read back.
double Formatted(const std::string& line, long n, int decimals) { return frame::Rounded(vb::CDbl(Tab(line, n)), decimals); }

double ClockSeconds(const std::string& line) {
    return vb::CLng(3600 * vb::CDbl(vb::Mid(line, 1, 2)) + 60 * vb::CDbl(vb::Mid(line, 3, 2)) + vb::CDbl(vb::Mid(line, 5, 2)));
}

// The levels and winds read so far: each line gives its PT level (pressure and temperature)
// and its wind (speed, direction and height) where it has them. `paired` stays while every line
// gave both or neither: the winds then stand at their levels' pressures.
struct Read {
    long levels = 0, winds = 0;
    bool paired = true;
    double lastHeight = 0;  // of the last line kept with a height
    bool heightKept = false;
    double surfaceHeight = 0;  // of the line of the first PT level
    bool surface = false;
};

// One data line. A line whose pressure does not fall below the last level's, or whose height
// does not rise above the last height kept, gives nothing; its time and position go to the last
// level, as the next line takes its place.
void DataLine(const std::string& line, Read& r) {
    const bool level = Given(line, 16) && Given(line, 13);
    const bool height = Given(line, 2);
    const bool wind = height && Given(line, 8) && Given(line, 9);
    const double p = level ? vb::CSng(Formatted(line, 16, 2)) : 0;
    const double h = height ? Formatted(line, 2, 0) : 0;
    const bool falls = !level || r.levels == 0 || p < Snd.PRS(r.levels);
    const bool rises = !height || !r.heightKept || h > r.lastHeight;
    const bool kept = falls && rises && (level || wind);
    if (kept && level) {
        const long i = ++r.levels;
        Snd.PRS(i) = vb::CSng(p);
        Snd.TMP(i) = vb::CSng(Formatted(line, 13, 1));
        Snd.DPT(i) = Given(line, 14) ? frame::DewPointFromRH(Snd.PRS(i), Snd.TMP(i), vb::CDbl(Tab(line, 14)), true) : kMissingDewPoint;
        if (!r.surface && height) r.surfaceHeight = h;
        r.surface = true;
    }
    if (kept && wind) {
        const long w = ++r.winds;
        Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(Formatted(line, 8, 2)), 1));
        Snd.DIR(w) = vb::CInt(frame::Direction360(Formatted(line, 9, 0)));
        if (Snd.SPD(w) == 0) Snd.DIR(w) = 360;
        Snd.HGT(w) = h;
    }
    if (kept && height) {
        r.lastHeight = h;
        r.heightKept = true;
    }
    if (kept && level != wind) r.paired = false;

    // A dropped line's time and position go to the level kept below it.
    const long i = r.levels;
    if (i == 0 || !(level || !kept)) return;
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
    Read r;
    for (long k = 2; k <= n; ++k) {
        const std::string& line = lines[static_cast<std::size_t>(k - 1)];
        if (line == "999999") continue;
        if (vb::Len(line) < kShortestDataLine) break;
        DataLine(line, r);
    }
    Snd.PresLvl = vb::CInt(static_cast<double>(r.levels));
    Snd.WindLvl = vb::CInt(static_cast<double>(r.winds));
    frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
    sondeclock::SecondsSinceFirstLevel(r.levels);
    Snd.LaunchHeightFlag = -1;
    // The station stands at the sounding's lowest line, whatever its wind.
    if (r.surface) Snd.ElevM = vb::CSng(r.surfaceHeight);
    if (r.paired) {
        CommonLevelsWinds();
    } else {
        // Winds not of the levels' lines stand at their own heights above the station.
        for (long w = 1; w <= r.winds; ++w) Snd.HGT(w) -= Snd.ElevM;
    }
    Snd.CSVLevelSource = 2;
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 2;
}

}  // namespace velt
