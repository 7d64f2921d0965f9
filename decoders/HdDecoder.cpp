// The HD sounding table: a header line of bracketed column names ("time[sec]  prs[hpa]",
// "agl[gpm]", "lat[deg]", ...), then one line per sample whose first "." is the pressure's, in
// column 19. The columns (1-based, width):
//   elapsed time 1 (10) s; pressure 15 (6) hPa; height above ground 24 (7) gpm; temperature 35
//   (6) and dew point 55 (6) deg C (a dew-point field without "." is missing); wind speed 65 (6)
//   m/s; direction 75 (6); GPS latitude 128 (8) and longitude 142 (9), signed degrees.
// The file carries no station elevation: the user is asked for it.
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderWarnings.h"
#include "decoders/DecoderState.h"
#include "core/InputPrompt.h"
#include "decoders/LevelCount.h"
#include "decoders/ResearchDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kPressurePoint = 19;
constexpr long kShortLine = 62;

// The station elevation in whole metres. A run nobody watches cannot ask: it takes the prompt's
// initial 0, and its report says so.
float StationElevation() {
    const std::string initial = "0";
    if (DecoderUnattended()) {
        DecoderWarning(Paths.DataFileName + ":  the HD file holds no station elevation; " + initial +
                          " meters was taken, since nobody could be asked.",
                      platform::style::Information, "Enter station elevation");
        return 0;
    }
    std::string typed = AskInput({"Enter station elevation", "meters", initial, true, true}).value_or(initial);
    if (vb::Trim(typed).empty()) typed = "0";
    return vb::CInt(vb::Val(typed));
}

// A field of blanks is no value: it takes from its line what it carried and nothing else (read
// strictly it failed the load).
bool Given(const std::string& line, long start, long count) { return !frame::BlankField(line, start, count); }

// What the lines read so far gave: `paired` falls once a line gave its level or its wind alone.
struct Lines {
    bool paired = true;
};

// One data line; false when it ends the data. A line gives its level with a temperature (and a
// pressure of 1 or more), its wind with a height, a direction and a speed.
bool DataLine(const std::string& line, Lines& read) {
    const double pressure = frame::Rounded(vb::CDbl(vb::Mid(line, 15, 6)), 2);
    const bool temperatureGiven = Given(line, 35, 6);
    const double temperature = temperatureGiven ? frame::Rounded(vb::CDbl(vb::Mid(line, 35, 6)), 1) : 0;
    const std::string dewField = vb::Mid(line, 55, 6);
    const float dew = Contains(dewField, ".") ? vb::CSng(frame::Rounded(vb::CDbl(dewField), 1)) : kMissingDewPoint;
    if (Snd.PresLvl > 1) {
        // The descent after the burst is not read; a repeated pressure passes over the line.
        if (pressure > Snd.PRS(Snd.PresLvl)) return false;
        if (pressure == Snd.PRS(Snd.PresLvl)) return true;
    }
    const bool level = pressure >= 1 && temperatureGiven;
    if (level) {
        const long p = AddLevel(Snd.PresLvl);
        Snd.PRS(p) = vb::CSng(pressure);
        Snd.TMP(p) = vb::CSng(temperature);
        Snd.DPT(p) = dew;
    }
    const bool heightGiven = Given(line, 24, 7);
    const bool wind = heightGiven && Given(line, 65, 6) && Given(line, 75, 6);
    if (level != wind) read.paired = false;
    if (!heightGiven) return true;
    const double height = vb::CLng(vb::CDbl(vb::Mid(line, 24, 7)));
    if (Snd.PresLvl > 1 && Snd.WindLvl > 1) {
        if (height < Snd.HGT(Snd.WindLvl)) return false;
        // A repeated height keeps the PT level just added, without wind, position or time.
        if (height == Snd.HGT(Snd.WindLvl)) return true;
    }
    if (wind) {
        const double direction = frame::CapDirection(vb::CDbl(vb::Trim(vb::Mid(line, 75, 6))));
        const double knots = frame::Rounded(frame::Knots(vb::CDbl(vb::Trim(vb::Mid(line, 65, 6)))), 1);
        const long w = AddLevel(Snd.WindLvl);
        Snd.HGT(w) = height;
        Snd.DIR(w) = vb::CInt(frame::Direction360(vb::CInt(direction)));
        Snd.SPD(w) = vb::CSng(knots);
    }
    if (Snd.PresLvl == 0) return true;
    const double lat = vb::CDbl(vb::Mid(line, 128, 8));
    const double lon = vb::CDbl(vb::Mid(line, 142, 9));
    LevelTrack.LevelLat(Snd.PresLvl) = lat;
    LevelTrack.LevelLon(Snd.PresLvl) = lon;
    if (Snd.PresLvl == 1) {
        frame::SetLatitude(lat);
        frame::SetLongitude(lon);
    }
    LevelTrack.LevelSeconds(Snd.PresLvl) = vb::CLng(vb::CDbl(vb::Mid(line, 1, 10)));
    return true;
}

// A surface level under a profile whose lowest height lies above the station: its pressure
// extrapolated from the two lowest levels, the lowest level's temperatures, the lowest wind's
// direction and SurfaceWindPct percent of its speed at height 0.
void SurfaceLevel() {
    if (Snd.HGT(1) == 0) {
        Snd.ElevM = 0;
        return;
    }
    if (!(Snd.HGT(1) > 0 && Snd.HGT(1) > Snd.ElevM)) return;
    const double p1 = Snd.PRS(1), p2 = Snd.PRS(2), h1 = Snd.HGT(1), h2 = Snd.HGT(2);
    const long n = Snd.PresLvl + 1, w = Snd.WindLvl + 1;
    Snd.PRS.redimPreserve(n);
    Snd.TMP.redimPreserve(n);
    Snd.DPT.redimPreserve(n);
    for (long i = n - 1; i >= 1; --i) {
        Snd.PRS(i + 1) = Snd.PRS(i);
        Snd.TMP(i + 1) = Snd.TMP(i);
        Snd.DPT(i + 1) = Snd.DPT(i);
    }
    Snd.PRS(1) = vb::CSng(p1 - vb::Div(h1, h2) * (p2 - p1));
    Snd.HGT.redimPreserve(w);
    Snd.DIR.redimPreserve(w);
    Snd.SPD.redimPreserve(w);
    for (long i = w - 1; i >= 1; --i) {
        Snd.HGT(i + 1) = Snd.HGT(i);
        Snd.DIR(i + 1) = Snd.DIR(i);
        Snd.SPD(i + 1) = Snd.SPD(i);
    }
    Snd.HGT(1) = 0;
    Snd.SPD(1) = static_cast<float>(Pgm.SurfaceWindPct) * Snd.SPD(2) / 100.0f;
    Snd.PresLvl = static_cast<int16_t>(n);
    Snd.WindLvl = static_cast<int16_t>(w);
}

}  // namespace

void LoadHD() {
    frame::Enter("LoadHD");
    Recogniser.x = 0;
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    const long count = static_cast<long>(lines.size());
    frame::SizeLevels(count, frame::PT | frame::Winds | frame::Track);
    const std::string& first = lines.empty() ? std::string() : lines.front();
    if (!Contains(first, "agl[gpm]")) {
        DecoderNotice("This sounding format is different than others encountered.  Please send a copy of this data file to NIV for assistance.",
                      platform::style::Information, "Format problem");
        Recogniser.x = -1;
        return;
    }
    Snd.ElevM = StationElevation();

    Lines read;
    for (long i = 2; i <= count; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i - 1)];
        if (vb::Len(line) < kShortLine && Snd.PresLvl > 1) break;
        if (vb::InStr(line, ".") != kPressurePoint) continue;
        if (!DataLine(line, read)) break;
    }

    if (Snd.PresLvl == 0) return;
    frame::TrimLevels(frame::PT | frame::Winds);
    // The added surface level takes its pressure from the two lowest levels at the two lowest
    // winds' heights: only where every line gave both. A surface line without its wind is no
    // sounding that starts above the ground.
    if (Pgm.SodarOption && Snd.PresLvl > 1 && read.paired) SurfaceLevel();
    // Winds not of their levels' lines stand at their own heights.
    if (read.paired) CommonLevelsWinds();
    LevelTrack.HasLevelPositions = -1;
    LevelTrack.LevelTimeMode = 0;
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = Snd.WindLvl == 0 ? 1 : 0;
}

}  // namespace velt
