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

// Field n of a row: after its (n-1)-th comma up to the comma after that, trimmed and read
// strictly. A row with fewer commas takes the positions FindCharacterN gives.
double Field(const std::string& row, long n) {
    const long before = frame::NthOf(row, ",", n - 1);
    const long after = frame::NextOf(row, before + 1, ",");
    return vb::CDbl(vb::Trim(frame::Span(row, before + 1, after - before - 1)));
}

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
void Fixes(long k) {
    if (Snd.DPT(k) != kMissingDewPoint) Snd.DPT(k) = static_cast<float>(frame::CapDewPoint(Snd.DPT(k), Snd.TMP(k)));
    if (Snd.SPD(k) == 0) Snd.DIR(k) = 360;
}

// The rows from `first` on; the count of kept rows.
int16_t SlwRows(const frame::LineStore& store, long first, bool launchKnown, double launchPressure) {
    int16_t k = 0;
    double lastPressure = 0, lastHeight = 0;
    for (long i = first; i <= store.count(); ++i) {
        const std::string& row = store(i);
        // A blank line ends the rows: an empty line left after them (an editor's last line
        // break) must not cost the whole sounding.
        if (vb::Trim(row).empty()) break;
        ++k;
        const double pressure = frame::Rounded(Field(row, 7), 2);
        Snd.PRS(k) = vb::CSng(pressure);
        Snd.TMP(k) = vb::CSng(Field(row, 8));
        double humidity = Field(row, 10);
        if (humidity > 100) humidity = 100;
        Snd.DPT(k) = frame::DewPointFromRH(Snd.PRS(k), Snd.TMP(k), humidity);
        Snd.HGT(k) = std::max(0.0, Field(row, 6) * 1000 - static_cast<double>(Snd.ElevM));
        Snd.DIR(k) = vb::CInt(frame::Direction360(frame::Rounded(Field(row, 27), 0)));
        Snd.SPD(k) = vb::CSng(frame::Rounded(frame::Knots(frame::Rounded(Field(row, 26), 2)), 1));
        // Rows before the launch: dropped however early; the last of them is what the first
        // launched row must fall below and rise above.
        if (launchKnown && Snd.PRS(k) > launchPressure) {
            if (k == 1) {
                lastPressure = Snd.PRS(1);
                lastHeight = Snd.HGT(1);
            }
            --k;
            continue;
        }
        if (i > first) {
            const bool dropped = !(Snd.PRS(k) < lastPressure) || !(Snd.HGT(k) > lastHeight);
            if (dropped) --k;
            // The level now on top (this row, or the one before when this row went) gets its
            // two fixes.
            if (k > 0) Fixes(k);
            if (dropped) continue;
        }
        lastPressure = Snd.PRS(k);
        lastHeight = Snd.HGT(k);
        LevelTrack.LevelSeconds(k) = Field(row, 5) * 60;
        LevelTrack.LevelLat(k) = Field(row, 21);
        LevelTrack.LevelLon(k) = Field(row, 22);
        if (k == 1) {
            frame::SetLatitude(LevelTrack.LevelLat(1));
            frame::SetLongitude(LevelTrack.LevelLon(1));
        }
    }
    return k;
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
        const int16_t k = first > 0 ? SlwRows(store, first, launchKnown, launchPressure) : int16_t{0};
        Snd.PresLvl = Snd.WindLvl = k;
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
