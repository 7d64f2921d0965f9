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

// The line as level i; false when it is dropped (its pressure does not fall below the level
// below's whole hectopascal, or its altitude does not rise).
bool Level(const std::string& line, long i, Place& previous) {
    const double p = vb::CLng(vb::CDbl(Field(line, 6)) * kHectopascalsPerInchHg);
    if (i > 1 && p >= Snd.PRS(i - 1)) return false;
    Snd.PRS(i) = vb::CSng(p);
    Snd.TMP(i) = vb::CSng(TempFC(vb::CDbl(Field(line, 4))));
    const double rh = vb::CDbl(Field(line, 3));
    Snd.DPT(i) = rh <= 0 ? kMissingDewPoint : frame::DewPointFromRH(p, Snd.TMP(i), rh);
    const double altitude = vb::CLng(vb::CDbl(Field(line, 15)) * kFeetToMetres);
    if (i == 1) Snd.ElevM = vb::CSng(altitude);
    Snd.HGT(i) = altitude - Snd.ElevM;
    if (i > 1 && Snd.HGT(i) <= Snd.HGT(i - 1)) return false;
    Snd.SPD(i) = vb::CSng(vb::CDbl(Field(line, 14)) / kMphPerKnot);
    const Place here{Position(Field(line, 12), "S", Snd.LatHem), Position(Field(line, 13), "W", Snd.LonHem)};

    if (i == 1) {
        Snd.LatDM = std::fabs(here.lat);
        Snd.LonDM = std::fabs(here.lon);
        Snd.LatLonFormat = "dec";
    } else {
        const GreatCircle gc = GreatCircleDistance(previous.lat, previous.lon, here.lat, here.lon);
        long d;
        if (NoCourse(gc)) {
            // No drift to take a course from: the level keeps the direction below it.
            d = i == 2 ? 360 : Snd.DIR(i - 1);
        } else {
            d = gc.ij + 180;
            if (d > 360) d -= 360;
        }
        Snd.DIR(i) = static_cast<int16_t>(d);
        if (i == 2) Snd.DIR(1) = Snd.DIR(2);
        if (Snd.SPD(i) == 0) Snd.DIR(i) = 360;
    }
    previous = here;

    if (i == 1) {
        Snd.SoundingDTG2 = frame::DTG2(frame::DateText(Field(line, 1)) + " " + TimeOfDayText(Field(line, 2)));
        Snd.VELTINFO = Snd.SoundingDTG2;
    }
    return true;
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
            long i = 0;
            Place previous;
            for (std::size_t k = 1; k < block.size(); ++k) {
                // A blank line ends the data: an empty line left after it (an editor's last
                // line break) must not cost the whole sounding.
                if (vb::Trim(block[k]).empty()) break;
                if (Level(block[k], i + 1, previous)) ++i;
            }
            Snd.PresLvl = Snd.WindLvl = vb::CInt(static_cast<double>(i));
            frame::TrimLevels(frame::PT | frame::Winds);
            CommonLevelsWinds();
        }
    } catch (const vb::RuntimeError&) {
        // The counts are set only after the last line: a fault leaves no level.
    }
    Load.TextArray.erase();
    if (Snd.PresLvl == 0) Snd.VELTINFO = Snd.VELTNAME;
}

}  // namespace velt
