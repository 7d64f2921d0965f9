// The InterMet SLW file: keyed header lines ("Pressure:", "Altitude:", "Station Name:", each
// value after the line's first comma), a column header line holding "date", then one
// comma-separated row per observation from the first line after it that holds ":". Fields
// (1-based, between commas): 1 date and 2 time (first row only), 5 elapsed minutes, 6 altitude
// (km), 7 pressure (mb), 8 temperature (deg C), 10 relative humidity (%), 21 latitude and 22
// longitude (signed decimal degrees), 26 wind speed (m/s), 27 direction.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "decoders/DecoderFrame.h"
#include "decoders/IntermetReport.h"
#include "decoders/SondeFileDecoders.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kMostRows = 32767;

// Field n of a row: after its (n-1)-th comma up to the comma after that, trimmed. A row with
// fewer commas takes the positions FindCharacterN gives.
std::string FieldText(const std::string& row, long n) {
    const long before = frame::NthOf(row, ",", n - 1);
    const long after = frame::NextOf(row, before + 1, ",");
    return vb::Trim(frame::Span(row, before + 1, after - before - 1));
}
// The field read strictly.
double Field(const std::string& row, long n) { return vb::CDbl(FieldText(row, n)); }
// An empty field is no value: it takes from its row what it carried and nothing else (read
// strictly it failed the whole file).
bool Given(const std::string& row, long n) { return !FieldText(row, n).empty(); }

// The text between the line's first comma and the first "[" after it, trimmed, read strictly.
double HeaderValue(const std::string& line) {
    const long comma = vb::InStr(line, ",");
    const long bracket = vb::InStr(comma + 1, line, "[");
    return vb::CDbl(vb::Trim(frame::Span(line, comma + 1, bracket - comma - 1)));
}

enum class Part { Header, AfterHeader, Data };

// The date of the sounding from the first data row: fields 1 and 2 joined as they stand.
std::string RowDate(const std::string& row) {
    const long c1 = frame::NthOf(row, ",", 1), c2 = frame::NthOf(row, ",", 2);
    Snd.SoundingDTG = frame::Span(row, 1, c1 - 1) + frame::Span(row, c1 + 1, c2 - c1 - 1);
    const imet::DateTime d = imet::ReadDateTime(Snd.SoundingDTG);
    Snd.SndYear = static_cast<int16_t>(d.year);
    Snd.SndMonth = static_cast<int16_t>(d.month);
    Snd.SndDay = static_cast<int16_t>(d.day);
    return vb::FormatDate(vb::DateSerial(d.year, d.month, d.day) + vb::TimeSerial(d.hour, d.minute, d.second), "yyyy/mm/dd hh:nn:ss");
}

// A dew point above the temperature becomes the temperature (a missing one stays missing), and
// a calm level gets direction 360.
void Fixes(long k, long w) {
    if (k > 0 && Snd.DPT(k) != kMissingDewPoint) Snd.DPT(k) = static_cast<float>(frame::CapDewPoint(Snd.DPT(k), Snd.TMP(k)));
    if (w > 0 && Snd.SPD(w) == 0) Snd.DIR(w) = 360;
}

// The levels and winds of the rows so far: a row gives its level with a pressure and a
// temperature, its wind with an altitude, a speed and a direction. The gates take the last
// pressure and the last height any kept row gave.
struct Kept {
    int16_t levels = 0, winds = 0;
    bool any = false;  // a row was kept, or the last row before the launch was read
    double lastPressure = 0, lastHeight = 0;
    bool pressureKnown = false, heightKnown = false;
};

// The rows from `first` on.
Kept SlwRows(const frame::LineStore& store, long first, bool launchKnown, double launchPressure) {
    Kept kept;
    for (long i = first; i <= store.count(); ++i) {
        const std::string& row = store(i);
        // A blank line ends the rows: an empty line left after them (an editor's last line
        // break) must not cost the whole sounding.
        if (vb::Trim(row).empty()) break;
        const bool level = Given(row, 7) && Given(row, 8);
        const bool altitude = Given(row, 6);
        const bool wind = altitude && Given(row, 26) && Given(row, 27);
        const bool pressureGiven = Given(row, 7);
        const double pressure = pressureGiven ? static_cast<double>(vb::CSng(frame::Rounded(Field(row, 7), 2))) : 0;
        const double height = altitude ? std::max(0.0, Field(row, 6) * 1000 - static_cast<double>(Snd.ElevM)) : 0;
        // Rows before the launch: dropped however early; the last of them is what the first
        // launched row must fall below and rise above.
        if (launchKnown && pressureGiven && pressure > launchPressure) {
            if (!kept.any) {
                kept.lastPressure = pressure;
                kept.lastHeight = height;
                kept.pressureKnown = true;
                kept.heightKnown = altitude;
            }
            continue;
        }
        if (!level && !wind) continue;
        const bool gated = i > first;
        const bool dropped = gated && ((pressureGiven && kept.pressureKnown && !(pressure < kept.lastPressure)) ||
                                       (altitude && kept.heightKnown && !(height > kept.lastHeight)));
        // The levels now on top (this row's, or the ones before when this row went) get their
        // fixes.
        if (dropped) {
            Fixes(kept.levels, kept.winds);
            continue;
        }
        if (level) {
            const int16_t k = ++kept.levels;
            Snd.PRS(k) = vb::CSng(pressure);
            Snd.TMP(k) = vb::CSng(Field(row, 8));
            if (Given(row, 10)) {
                double humidity = Field(row, 10);
                if (humidity > 100) humidity = 100;
                Snd.DPT(k) = frame::DewPointFromRH(Snd.PRS(k), Snd.TMP(k), humidity);
            } else {
                Snd.DPT(k) = kMissingDewPoint;
            }
            const bool position = Given(row, 21) && Given(row, 22);
            LevelTrack.LevelSeconds(k) = Given(row, 5) ? Field(row, 5) * 60 : 0;
            LevelTrack.LevelLat(k) = position ? Field(row, 21) : kMissing;
            LevelTrack.LevelLon(k) = position ? Field(row, 22) : kMissing;
            if (k == 1 && position) {
                frame::SetLatitude(LevelTrack.LevelLat(1));
                frame::SetLongitude(LevelTrack.LevelLon(1));
            }
        }
        if (wind) {
            const int16_t w = ++kept.winds;
            Snd.HGT(w) = height;
            Snd.DIR(w) = vb::CInt(frame::Direction360(frame::Rounded(Field(row, 27), 0)));
            Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(frame::Rounded(Field(row, 26), 2)), 1));
        }
        if (gated) Fixes(level ? kept.levels : 0, wind ? kept.winds : 0);
        kept.any = true;
        if (pressureGiven && level) {
            kept.lastPressure = pressure;
            kept.pressureKnown = true;
        }
        if (altitude) {
            kept.lastHeight = height;
            kept.heightKnown = true;
        }
    }
    return kept;
}

}  // namespace

void LoadIMET_SLW() {
    frame::Enter("LoadIMET_SLW");
    // Nothing of an earlier sounding: the file's own header gives the start of the
    // information line and the station elevation.
    Snd.VELTINFO.clear();
    Snd.ElevM = 0;
    std::string dateText;
    try {
        Snd.WMO_s.clear();
        frame::CopyToRetrieve(Paths.DriveFileName);
        frame::LineStore store;
        Part part = Part::Header;
        bool launchKnown = false;
        double launchPressure = 0;
        long first = 0;
        for (std::string& line : frame::FileLines(Paths.DriveFileName)) {
            store.add(std::move(line));
            const std::string& l = store(store.count());
            if (part == Part::Header) {
                if (Contains(l, "Pressure:")) {
                    launchPressure = frame::Rounded(HeaderValue(l), 2);
                    launchKnown = true;
                }
                if (Contains(l, "Altitude:")) Snd.ElevM = static_cast<float>(frame::Rounded(HeaderValue(l), 0));
                if (Contains(l, "Station Name:")) {
                    const long c1 = frame::NthOf(l, ",", 1), c2 = frame::NthOf(l, ",", 2);
                    const std::string name = vb::Trim(frame::Span(l, c1 + 1, c2 - c1 - 1));
                    Snd.VELTINFO = name.empty() ? std::string() : "Station: " + name;
                }
            } else if (part == Part::AfterHeader && Contains(l, ":")) {
                part = Part::Data;
                first = store.count();
                dateText = RowDate(l);
            }
            if (Contains(l, "date")) part = Part::AfterHeader;
        }
        const long c = store.count();
        if (c > kMostRows) vb::Raise(vb::err::Overflow, "rows " + std::to_string(c));
        frame::SizeLevels(c, frame::PT | frame::Winds | frame::Track);
        const Kept k = first > 0 ? SlwRows(store, first, launchKnown, launchPressure) : Kept{};
        Snd.PresLvl = k.levels;
        Snd.WindLvl = k.winds;
        frame::TrimLevels(frame::PT | frame::Winds | frame::Track);
        LevelTrack.HasLevelPositions = -1;
        LevelTrack.LevelTimeMode = 2;
    } catch (const vb::RuntimeError&) {
        // No level: the counts stay as the entry left them.
    }
    Snd.CSVLevelSource = 2;
    Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
    ConvertCoord2();
    Snd.VELTINFO += " - DTG: " + dateText;
    frame::DTG2FromInfo();
}

}  // namespace velt
