// SkyProbe files: comma-separated lines in US units after the last line holding "Date" (the
// column names). Fields: 1 date and 2 time (first line only), 3 relative humidity (%), 4
// temperature (deg F), 6 pressure (inches of mercury), 12 latitude and 13 longitude ("N 4012.34":
// the hemisphere letter, a blank, degrees and minutes with two decimals), 14 wind speed (mph),
// 15 altitude (feet above sea level). Every field read must be followed by a comma. The file
// gives no wind direction: it is the course of the sonde's drift from the level below, turned
// round, since the wind blows from the side opposite the drift.
#include <cmath>
#include <string>
#include <vector>

#include "analysis/GreatCircle.h"
#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/SondeTrackDecoders.h"
#include "diagram/Transforms.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kHectopascalsPerInchHg = 33.8639;
constexpr double kMphPerKnot = 1.15155;

// Field n, ended by its comma (error 5 for a field without one).
std::string Field(const std::string& line, long n) {
    const long end = frame::NthOf(line, ",", n);
    if (end == 0) vb::Raise(vb::err::InvalidCall, "SkyProbe field " + std::to_string(n) + " has no comma after it");
    const long start = n == 1 ? 1 : frame::NthOf(line, ",", n - 1) + 1;
    return frame::Span(line, start, end - start);
}

// A position text: the hemisphere letter (kept in `hemisphere`), then, two characters on, the
// degrees followed by the minutes in their last five characters ("4012.34" is 40 degrees 12.34
// minutes); negative for the letter `negative`.
double Position(const std::string& field, const char* negative, std::string& hemisphere) {
    const std::string text = vb::Trim(field);
    hemisphere = vb::Left(text, 1);
    const std::string rest = vb::Mid(text, 3);
    const long point = vb::InStr(rest, ".");
    const double degrees = vb::CDbl(vb::Left(rest, point - 3)) + vb::CDbl(vb::Right(rest, 5)) / 60;
    return hemisphere == negative ? -degrees : degrees;
}

// Two positions closer than 0.1 km have no course: the distance then stands in `out` (nautical
// miles) and the course is 0.
bool NoCourse(const GreatCircle& gc) {
    return gc.km == 0 && gc.ij == 0 && static_cast<float>(kNauticalMilesToKm * gc.out) < 0.1f;
}

struct Place {
    double lat = 0, lon = 0;
};

// An empty field is no value: it takes from its line what it carried and nothing else (read
// strictly it failed the whole file).
bool Given(const std::string& line, long n) { return !frame::BlankField(Field(line, n)); }

// The levels and winds of the lines so far. A line gives its level with a pressure and a
// temperature, its wind with an altitude, a speed and a position (the direction is the course
// of the drift from the last wind's position); a line whose whole hectopascal does not fall
// below the last level's, or whose altitude does not rise above the last one kept, is dropped.
struct Read {
    long levels = 0, winds = 0;
    bool paired = true, first = true, elevation = false, heightKept = false;
    double lastHeight = 0;
    Place previous;
};

void DataLine(const std::string& line, Read& r) {
    const bool pressureGiven = Given(line, 6);
    const double p = pressureGiven ? vb::CLng(vb::CDbl(Field(line, 6)) * kHectopascalsPerInchHg) : 0;
    if (pressureGiven && r.levels > 0 && p >= Snd.PRS(r.levels)) return;
    const bool altitudeGiven = Given(line, 15);
    const double altitude = altitudeGiven ? vb::CLng(vb::CDbl(Field(line, 15)) * kFeetToMetres) : 0;
    if (altitudeGiven && !r.elevation) {
        Snd.ElevM = vb::CSng(altitude);
        r.elevation = true;
    }
    const double height = altitude - Snd.ElevM;
    if (altitudeGiven && r.heightKept && height <= r.lastHeight) return;
    const bool level = pressureGiven && Given(line, 4);
    const bool position = Given(line, 12) && Given(line, 13);
    const bool wind = altitudeGiven && position && Given(line, 14);
    if (!level && !wind) return;
    if (level) {
        const long i = ++r.levels;
        Snd.PRS(i) = vb::CSng(p);
        Snd.TMP(i) = vb::CSng(TempFC(vb::CDbl(Field(line, 4))));
        const double rh = Given(line, 3) ? vb::CDbl(Field(line, 3)) : 0;
        Snd.DPT(i) = rh <= 0 ? kMissingDewPoint : frame::DewPointFromRH(p, Snd.TMP(i), rh);
    }
    if (altitudeGiven) {
        r.lastHeight = height;
        r.heightKept = true;
    }
    if (position) {
        const Place here{Position(Field(line, 12), "S", Snd.LatHem), Position(Field(line, 13), "W", Snd.LonHem)};
        if (r.first) {
            Snd.LatDM = std::fabs(here.lat);
            Snd.LonDM = std::fabs(here.lon);
            Snd.LatLonFormat = "dec";
        }
        if (wind) {
            const long w = ++r.winds;
            Snd.HGT(w) = height;
            Snd.SPD(w) = vb::CSng(vb::CDbl(Field(line, 14)) / kMphPerKnot);
            Snd.DIR(w) = 0;
            if (w > 1) {
                const GreatCircle gc = GreatCircleDistance(r.previous.lat, r.previous.lon, here.lat, here.lon);
                long d;
                if (NoCourse(gc)) {
                    // No drift to take a course from: the level keeps the direction below it.
                    d = w == 2 ? 360 : Snd.DIR(w - 1);
                } else {
                    d = gc.ij + 180;
                    if (d > 360) d -= 360;
                }
                Snd.DIR(w) = static_cast<int16_t>(d);
                if (w == 2) Snd.DIR(1) = Snd.DIR(2);
                if (Snd.SPD(w) == 0) Snd.DIR(w) = 360;
            }
            r.previous = here;
        }
    }
    if (r.first) {
        Snd.SoundingDTG2 = frame::DTG2(frame::DateText(Field(line, 1)) + " " + TimeOfDayText(Field(line, 2)));
        Snd.VELTINFO = Snd.SoundingDTG2;
    }
    r.first = false;
    if (level != wind) r.paired = false;
}

}  // namespace

void LoadSkyProbe() {
    frame::Enter("LoadSkyProbe");
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const long n = static_cast<long>(lines.size());
        long names = 0;
        for (long k = 1; k <= n; ++k)
            if (Contains(lines[static_cast<std::size_t>(k - 1)], "Date")) names = k;
        if (names > 0) {
            frame::WriteRetrieveLines(std::vector<std::string>(lines.begin() + (names - 1), lines.end()));
            frame::SizeLevels(n, frame::PT | frame::Winds);
            const std::vector<std::string> block = frame::FileLines(frame::RetrievePath());
            Read r;
            for (std::size_t k = 1; k < block.size(); ++k) {
                // A blank line ends the data: an empty line left after it (an editor's last
                // line break) must not cost the whole sounding.
                if (vb::Trim(block[k]).empty()) break;
                DataLine(block[k], r);
            }
            Snd.PresLvl = vb::CInt(static_cast<double>(r.levels));
            Snd.WindLvl = vb::CInt(static_cast<double>(r.winds));
            frame::TrimLevels(frame::PT | frame::Winds);
            // Winds not of their levels' lines stand at their own heights.
            if (r.paired) CommonLevelsWinds();
        }
    } catch (const vb::RuntimeError&) {
        // The counts are set only after the last line: a fault leaves no level.
    }
    Load.TextArray.erase();
    if (Snd.PresLvl == 0) Snd.VELTINFO = Snd.VELTNAME;
}

}  // namespace velt
