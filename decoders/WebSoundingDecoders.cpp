// Model soundings saved as text from web services: the TwisterData "Text Sounding" page (a
// title line, then a tab-separated table), the Meteociel table (French labels, units written
// behind each value, levels from the top down to the ground "(Sol)") and the Wxcaster forecast
// table (one 7-character column per forecast hour, surface rows, then one block of rows per
// pressure level).
#include <optional>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/ServiceStations.h"
#include "decoders/WebModelDecoders.h"
#include "diagram/Transforms.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The fixed capacity of the TwisterData and Wxcaster tables.
constexpr long kWebLevels = 100;
// The system's km/h-to-knots factor (kept as it has always been, not 0.539957).
constexpr double kKnotsPerKmh = 0.539593;

// A number field converted strictly (error 13 for a text that is no number) as a 32-bit value.
float Number(std::string_view text) { return vb::CSng(vb::CDbl(text)); }

// ---- TwisterData ------------------------------------------------------------------------

// The title line "NAM Text Sounding | 12 UTC Sun 15 Mar 2024 | Lat: 40.00 | Lon: -105.00|":
// VELTINFO, SoundingDTG and the position.
void TwisterTitle(const std::string& line) {
    const long bar1 = frame::NthOf(line, "|", 1), bar3 = frame::NthOf(line, "|", 3);
    const std::string title = frame::Span(line, 1, bar1 - 2);
    const long utc = vb::InStr(line, "UTC");
    const std::string hour = frame::Span(line, utc - 3, 2);
    const std::string date = frame::Span(line, utc + 8, 11);  // "15 Mar 2024"
    const int16_t month = MonthConverter(vb::Mid(date, 4, 3));
    Snd.SoundingDTG = vb::Mid(date, 8, 4) + "-" + vb::Format(month, "00") + "-" + vb::Left(date, 2) + " " + hour + ":00:00";
    Snd.VELTINFO = title + " DTG: " + Snd.SoundingDTG;
    const long colon1 = frame::NthOf(line, ":", 1), colon2 = frame::NthOf(line, ":", 2);
    const double lat = Number(vb::Trim(frame::Span(line, colon1 + 1, bar3 - colon1 - 1)));
    const double lon = Number(vb::Trim(frame::Span(line, colon2 + 1, vb::Len(line) - colon2 - 1)));
    frame::SetLatitude(lat);
    frame::SetLongitude(lon);
}

// Field n of a data line: the text before its n-th tab.
std::string TabField(const std::string& line, long n) {
    const long before = n == 1 ? 0 : frame::NthOf(line, "\t", n - 1);
    const long tab = frame::NthOf(line, "\t", n);
    if (tab == 0) vb::Raise(vb::err::InvalidCall, "TwisterData field " + std::to_string(n));
    return frame::Span(line, before + 1, tab - before - 1);
}

// ---- Meteociel ----------------------------------------------------------------------------

// Position of the first `what` at or after `from`; error 5 when there is none, as the cuts
// that follow would fail.
long NextAt(const std::string& line, long from, std::string_view what) {
    const long p = vb::InStr(from, line, what);
    if (p == 0) vb::Raise(vb::err::InvalidCall, "Meteociel unit " + std::string(what));
    return p;
}

// The values of one level line "150 m (Sol) 1000 hPa 20.0 C 17.0 C 18.5 C 15.0 C 80 % 270 / 36
// km/h", each found by the unit written behind it; an empty one is no value.
struct MeteocielValues {
    std::optional<double> height, pressure, temperature, dewPoint, direction, speed;
};

std::optional<double> Given(const std::string& text) {
    if (vb::Trim(text).empty()) return std::nullopt;
    return Number(vb::Trim(text));
}

MeteocielValues MeteocielLevel(const std::string& line) {
    MeteocielValues v;
    const long m = NextAt(line, 1, "m");
    v.height = Given(frame::Span(line, 1, m - 1));
    const long sol = vb::InStr(line, "(Sol)");
    const long pFrom = sol > 0 ? sol + 5 : m + 1;
    v.pressure = Given(frame::Span(line, pFrom, NextAt(line, pFrom, "h") - pFrom));
    const long tFrom = NextAt(line, 1, "hPa") + 3;
    const long c1 = NextAt(line, tFrom, "C");
    v.temperature = Given(frame::Span(line, tFrom, c1 - tFrom));
    const long c2 = NextAt(line, c1 + 1, "C");
    const long c3 = NextAt(line, c2 + 3, "C");
    const long c4 = NextAt(line, c3 + 2, "C");
    v.dewPoint = Given(frame::Span(line, c3 + 2, c4 - c3 - 2));
    const long percent = NextAt(line, 1, "%"), slash = NextAt(line, 1, "/");
    v.direction = Given(frame::Span(line, percent + 1, slash - percent - 1));
    const long km = NextAt(line, 1, "km");
    v.speed = Given(frame::Span(line, slash + 1, km - slash - 1));
    return v;
}

// The levels from the ground up: a line without its pressure or temperature gives no level,
// one without its height, direction or speed no wind (read as a fault, an empty value cost the
// sounding every level); the heights stand above the ground line's.
void MeteocielLevels(const std::vector<MeteocielValues>& topDown) {
    long n = 0, w = 0;
    bool based = false;
    for (auto v = topDown.rbegin(); v != topDown.rend(); ++v) {
        if (!based && v->height) {
            Snd.ElevM = static_cast<float>(*v->height);
            based = true;
        }
        if (v->pressure && v->temperature) {
            ++n;
            Snd.PRS(n) = static_cast<float>(*v->pressure);
            Snd.TMP(n) = static_cast<float>(*v->temperature);
            Snd.DPT(n) = v->dewPoint ? static_cast<float>(frame::CapDewPoint(static_cast<float>(*v->dewPoint), Snd.TMP(n))) : kMissingDewPoint;
        }
        if (v->height && v->direction && v->speed) {
            ++w;
            Snd.HGT(w) = static_cast<float>(*v->height) - Snd.ElevM;
            Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(static_cast<float>(*v->direction))));
            Snd.SPD(w) = vb::CSng(static_cast<float>(*v->speed) * kKnotsPerKmh);
        }
    }
    Snd.PresLvl = static_cast<int16_t>(n);
    Snd.WindLvl = static_cast<int16_t>(w);
}

// The first pass: the first and last data line numbers, and VELTINFO from the line above the
// column header.
struct MeteocielSpan {
    long first = 0, last = 0;
};

MeteocielSpan MeteocielCount(const std::vector<std::string>& lines) {
    MeteocielSpan s;
    bool forecast = false;
    std::string previous;
    long n = 0;
    for (const std::string& line : lines) {
        ++n;
        if (vb::Left(line, 7) == "Station") forecast = vb::Left(line, 11) == "Station Run";
        if (vb::Left(line, 8) == "Altitude") {
            s.first = n + 1;
            const long tab = vb::InStrRev(previous, "\t");
            Snd.VELTINFO = vb::Trim(vb::Mid(previous, tab + 1));
        }
        previous = line;
        s.last = n;
        if (s.first == 0 || n < s.first) continue;
        if (forecast) {
            if (Contains(line, "(Sol)")) return s;
            if (Contains(line, "Niveaux")) {
                s.last = n - 1;
                return s;
            }
        } else if (vb::Trim(line).empty() && n > 3) {  // a line of blanks ends the table too
            s.last = n - 1;
            return s;
        }
    }
    return s;
}

// ---- Wxcaster -----------------------------------------------------------------------------

// The next item whose first characters, upper-cased, are the label.
std::string FindRow(vb::ItemReader& in, const std::string& label) {
    for (;;) {
        std::string item = in.readString();
        if (vb::UCase(vb::Left(item, vb::Len(label))) == label) return item;
    }
}

// The station line "Station ID: KDEN Lat: 39.87 Long: -104.67 Elev: 1656"; false when it has no
// elevation of its own.
bool WxcasterStation(const std::string& line) {
    const long id = vb::InStr(line, "ID:"), lat = vb::InStr(line, "Lat:"), lon = vb::InStr(line, "Long:");
    Snd.StationID = vb::Trim(frame::Span(line, id + 4, lat - id - 4));
    const double latitude = Number(vb::Trim(frame::Span(line, lat + 5, lon - lat - 5)));
    const long elev = vb::InStr(line, "Elev");
    double longitude = 0;
    if (elev > 0) {
        longitude = Number(vb::Trim(frame::Span(line, lon + 5, elev - lon - 5)));
        Snd.ElevM = vb::CInt(vb::CDbl(vb::Mid(line, vb::InStr(elev, line, ":") + 2)));
    } else {
        longitude = Number(vb::Trim(vb::Mid(line, lon + 6)));
    }
    frame::SetLatitude(frame::Rounded(latitude, 2));
    frame::SetLongitude(frame::Rounded(longitude, 2));
    return elev > 0;
}

}  // namespace

void LoadTwisterData() {
    frame::Enter("LoadTwisterData");
    try {
        frame::SizeLevels(kWebLevels, frame::PT | frame::Winds);
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        bool inData = false, based = false;
        long n = 0, w = 0, rows = 0;
        for (const std::string& line : lines) {
            if (!inData) {
                if (Contains(line, "Text Sounding")) TwisterTitle(line);
                const long pres = vb::InStr(line, "PRES");
                const long tab = pres > 0 ? vb::InStr(pres, line, "\t") : 0;
                inData = tab > 0 && vb::InStr(tab, line, "HGHT") > 0;
                continue;
            }
            // A line of blanks ends the table as an empty one does; read as a row it cost the
            // sounding all its levels.
            if (vb::Trim(line).empty()) break;
            // An empty field is no value: the row loses what it carried (its level, its dew
            // point, its wind) and keeps the rest; read as a fault it cost the sounding every
            // level. A wind stands at its row's height.
            if (++rows > kWebLevels) vb::Raise(vb::err::SubscriptOutOfRange, "TwisterData rows");
            const std::string p = TabField(line, 1), h = TabField(line, 2), t = TabField(line, 3), td = TabField(line, 4),
                              dir = TabField(line, 7), spd = TabField(line, 8);
            const auto given = [](const std::string& field) { return !vb::Trim(field).empty(); };
            const float height = given(h) ? Number(h) : 0;
            if (!based && given(h)) {
                Snd.ElevM = height;
                based = true;
            }
            if (given(p) && given(t)) {
                ++n;
                Snd.PRS(n) = Number(p);
                Snd.TMP(n) = Number(t);
                Snd.DPT(n) = given(td) ? Number(td) : kMissingDewPoint;
            }
            if (given(h) && given(dir) && given(spd)) {
                ++w;
                Snd.HGT(w) = height - Snd.ElevM;
                Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(Number(dir))));
                Snd.SPD(w) = Number(spd);
            }
        }
        Snd.PresLvl = static_cast<int16_t>(n);
        Snd.WindLvl = static_cast<int16_t>(w);
        frame::TrimLevels(frame::PT | frame::Winds);
        frame::CopyToRetrieve(Paths.DriveFileName);
        CommonLevelsWinds();
        frame::DTG2FromInfo();
        Snd.CSVLevelSource = 2;
        Snd.ElevUnknown = 0;
    } catch (const vb::RuntimeError&) {
        // Quietly nothing.
        Snd.PresLvl = Snd.WindLvl = 0;
    }
}

void LoadMeteociel() {
    frame::Enter("LoadMeteociel");
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const MeteocielSpan span = MeteocielCount(lines);
        const long count = span.first > 0 ? span.last - span.first + 1 : 0;
        if (count >= 2) {
            frame::SizeLevels(count, frame::PT | frame::Winds);
            Snd.PresLvl = Snd.WindLvl = static_cast<int16_t>(count);
            // A fault here would leave the levels below the failing line empty: nothing stands.
            try {
                std::vector<MeteocielValues> topDown;
                bool header = true, first = true, refused = false;
                for (const std::string& line : lines) {
                    if (Contains(line, "Niveaux") || static_cast<long>(topDown.size()) == count) break;
                    if (header) {
                        header = vb::Left(line, 8) != "Altitude";
                        continue;
                    }
                    if (first && FindCharacters(line, "/") == 1) {
                        DecoderNotice("Data does not contain Wind Direction values.", platform::style::Exclamation,
                                      "Data problem");
                        Snd.PresLvl = Snd.WindLvl = 0;
                        refused = true;
                        break;
                    }
                    first = false;
                    topDown.push_back(MeteocielLevel(line));
                    if (Contains(line, "(Sol)")) break;
                }
                if (!refused) {
                    MeteocielLevels(topDown);
                    if (Snd.PresLvl > 0) CommonLevelsWinds();
                }
            } catch (const vb::RuntimeError&) {
                Snd.PresLvl = Snd.WindLvl = 0;
            }
        }
    } catch (const vb::RuntimeError&) {
        // The counts are still those of the first pass.
    }
    if (Snd.PresLvl == 0) Snd.VELTINFO = Snd.VELTNAME;
}

void LoadWxcaster() {
    frame::Enter("LoadWxcaster");
    const std::string listLine = Snd.VELTINFO;
    frame::SizeLevels(kWebLevels, frame::PT | frame::Winds);
    frame::CopyToRetrieve(Paths.DriveFileName);
    vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveFileName);
    if (!WxcasterStation(in.readString())) {
        const std::string id = Snd.StationID;
        const auto station = FindListedStation([&id](const std::string& listed) { return listed == id; });
        if (!station) {
            DecoderNotice("The data file does not contain station Elevation.  Therefore, you must add  " + id +
                              "  to the VELT.STN station locator file." + std::string(vb::CrLf2) +
                              "Use VELT's  EDIT Menu, 'Edit Station Locator File' option.",
                          platform::style::Information, "Wxcaster Elevation data missing");
            Paths.DataFileName.clear();
            return;
        }
        Snd.ElevM = station->elevM;
    }
    Snd.LatLonFormat = "dec";
    ConvertCoord2();
    Snd.LatDMS = MinSec(kLatitude, Snd.LatDM);
    Snd.LonDMS = MinSec(kLongitude, Snd.LonDM);

    const std::string model = vb::Trim(in.readString());
    Snd.VELTINFO = Snd.StationID + " - " + vb::Left(model, vb::InStr(model, "Model") + 5);
    const long hr = vb::InStr(listLine, "hr");
    const std::string label = " " + vb::Trim(frame::Span(listLine, hr - 3, 5));
    Snd.VELTINFO += label + " - ";
    Snd.SoundingDTG2 = frame::DTG2(vb::Right(listLine, 19));
    Snd.VELTINFO += Snd.SoundingDTG2;
    in.readString();
    in.readString();
    const std::string hours = in.readString();
    // The label stands right-aligned in its 7-character column.
    const long k = vb::InStr(hours, label) - (7 - vb::Len(label));

    // A blank cell is no value: the level loses what it carried (its level, its dew point, its
    // wind) and keeps the rest; read strictly it ended the load with an error. A wind stands at
    // its block's height, the surface's at the ground; 0 degrees is north with its speed and a
    // calm with none, at the surface as aloft (kept as 0 there, it was no wind at all).
    const auto cell = [](const std::string& row, long from, long width) { return vb::Trim(frame::Span(row, from, width)); };
    Snd.PRS(1) = Number(frame::Span(FindRow(in, "SFC PRS"), k, 7));
    Snd.TMP(1) = Number(frame::Span(FindRow(in, "2M AGL T"), k, 7));
    const std::string surfaceDew = cell(FindRow(in, "2M AGL D"), k + 1, 6);
    const std::string surfaceDir = cell(FindRow(in, "10M AGL "), k + 1, 6), surfaceSpeed = cell(FindRow(in, "10M AGL S"), k + 1, 6);
    Snd.DPT(1) = surfaceDew.empty() ? kMissingDewPoint : static_cast<float>(TempFC(frame::CapDewPoint(Number(surfaceDew), Snd.TMP(1))));
    Snd.TMP(1) = static_cast<float>(TempFC(Snd.TMP(1)));
    long n = 1, w = 0;
    if (!surfaceDir.empty() && !surfaceSpeed.empty()) {
        w = 1;
        Snd.HGT(1) = 0;
        Snd.DIR(1) = static_cast<int16_t>(frame::Direction360(vb::CInt(Number(surfaceDir))));
        Snd.SPD(1) = Number(surfaceSpeed);
    }

    bool aboveGround = false;  // a block stood above the ground
    while (!in.atEndOfItems()) {
        const std::string heightRow = in.readString();
        const long gph = vb::InStr(heightRow, "mb GPH (m):");
        if (gph < 2) continue;
        const std::string tRow = in.readString();
        if (tRow.empty()) continue;
        const std::string dRow = in.readString();
        in.readString();
        const std::string dirRow = in.readString();
        const std::string spdRow = in.readString();
        const float p = vb::CInt(vb::CDbl(vb::Left(heightRow, gph - 1)));
        const std::string h = cell(heightRow, k + 1, 7), t = cell(tRow, k + 1, 7), td = cell(dRow, k + 1, 7), dir = cell(dirRow, k + 1, 7),
                          spd = cell(spdRow, k + 2, 6);
        const float height = h.empty() ? 0 : Number(h);
        // Levels under the ground: at or above the surface pressure, or below the station.
        if ((!aboveGround && Snd.PRS(1) <= p) || (!h.empty() && height < Snd.ElevM)) continue;
        aboveGround = true;
        if (!t.empty()) {
            ++n;
            Snd.PRS(n) = p;
            Snd.TMP(n) = Number(t);
            Snd.DPT(n) = td.empty() ? kMissingDewPoint : static_cast<float>(frame::CapDewPoint(Number(td), Snd.TMP(n)));
        }
        if (!h.empty() && !dir.empty() && !spd.empty()) {
            ++w;
            Snd.HGT(w) = height - Snd.ElevM;
            Snd.DIR(w) = static_cast<int16_t>(frame::Direction360(vb::CInt(Number(dir))));
            Snd.SPD(w) = Number(spd);
        }
    }
    Snd.PresLvl = static_cast<int16_t>(n);
    Snd.WindLvl = static_cast<int16_t>(w);
    frame::TrimLevels(frame::PT | frame::Winds);
    CommonLevelsWinds();
    Snd.CSVLevelSource = 2;
    Snd.ElevUnknown = 0;
}

}  // namespace velt
