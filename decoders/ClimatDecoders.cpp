// CLIMAT TEMP messages (monthly means at the standard levels) and surface-layer CLIMAT tables.

#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/LoadCsv.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kKnot = 0.514444;  // metres per second in a knot
constexpr long kMostGroups = 50;
constexpr long kLevelRoom = 50;

// A number read strictly from a text cut out of a group or a cell: blanks around allowed,
// anything else (an empty text among it) is a type mismatch.
double Number(const std::string& text) { return vb::CDbl(text); }

void SizeLevels(long upper) {
    Snd.PRS.redim(upper);
    Snd.TMP.redim(upper);
    Snd.DPT.redim(upper);
    Snd.HGT.redim(upper);
    Snd.DIR.redim(upper);
    Snd.SPD.redim(upper);
}

void CutLevels(long n) {
    Snd.PRS.redimPreserve(n);
    Snd.TMP.redimPreserve(n);
    Snd.DPT.redimPreserve(n);
    Snd.HGT.redimPreserve(n);
    Snd.DIR.redimPreserve(n);
    Snd.SPD.redimPreserve(n);
}

// The station of the list by the number `wmo` (read strictly): its name and region, and the
// station header of the sounding filled; nothing changes when the list does not hold it.
struct FoundStation {
    std::string name, region;
};
FoundStation LookUp(const std::string& wmo) {
    const auto s = FindStation(vb::CLng(Number(wmo)));
    if (!s) return {};
    Snd.StationID = s->id;
    Snd.ElevM = s->elevM;
    Snd.LatDM = s->lat;
    Snd.LatHem = s->latHem;
    Snd.LonDM = s->lon;
    Snd.LonHem = s->lonHem;
    ConvertCoord2();
    return {s->name, s->region};
}

// The groups of one message line: "CLIMAT TEMP" and "=" removed, trimmed, L / 6 groups
// (halves to even), group k the five characters from 6k - 5.
std::vector<std::string> LineGroups(const std::string& line) {
    const std::string text = vb::Trim(vb::Replace(vb::Replace(line, "CLIMAT TEMP", ""), "=", ""));
    const long count = vb::CLng(static_cast<double>(vb::Len(text)) / 6.0);
    std::vector<std::string> groups;
    for (long k = 1; k <= count; ++k) groups.push_back(vb::Mid(text, 6 * k - 5, 5));
    return groups;
}

}  // namespace

void LoadClimatTemp() {
    WHATSUB("LoadClimatTemp");
    SizeLevels(kLevelRoom);
    Snd.WMO_s.clear();
    std::vector<std::string> groups;
    bool knots = false;
    std::string timeText;
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    int messages = 0;
    for (const std::string& line : lines) {
        if (BeginsWith(line, "CLIMAT TEMP ") && ++messages == 2) break;  // the first message only
        for (const std::string& g : LineGroups(line)) {
            if (static_cast<long>(groups.size()) >= kMostGroups) vb::Raise(vb::err::SubscriptOutOfRange, "CLIMAT TEMP group 51");
            groups.push_back(g);
            if (groups.size() == 1) {
                int16_t month = vb::CInt(Number(vb::Mid(g, 1, 2)));
                if (month >= 50) {
                    month = static_cast<int16_t>(month - 50);
                    knots = true;
                }
                const long digits = vb::CLng(Number(vb::Mid(g, 3, 3)));
                const long year = digits <= 500 ? digits + 2000 : digits + 1000;
                timeText = MonthTable_s(month, "") + " " + vb::CStr(year);
            } else if (groups.size() == 2) {
                Snd.WMO_s = g;
            } else if (groups.size() == 3) {
                const int16_t code = vb::CInt(Number(vb::Mid(g, 1, 1)));
                const char* hour = code == 2 ? "1200" : code == 4 ? "0600" : code == 5 ? "1800" : "0000";
                timeText = std::string(hour) + "Z " + timeText;
                Snd.VELTINFO = "Station: " + Snd.WMO_s + " / " + timeText;
            }
        }
    }
    const long count = static_cast<long>(groups.size());
    if (count >= 2) {
        const FoundStation s = LookUp(Snd.WMO_s);
        if (!s.name.empty() && !s.region.empty()) Snd.VELTINFO = s.name + " " + s.region + " / " + timeText;
    }
    if (count < 4) {
        Index.NumVelts = 0;
        return;
    }
    auto group = [&](long k) -> const std::string& { return groups[static_cast<std::size_t>(k - 1)]; };

    // The surface.
    float p = static_cast<float>(Number(vb::Mid(group(3), 2, 3)));
    Snd.PRS(1) = p < 500 ? p + 1000 : p;
    float t = static_cast<float>(Number(vb::Mid(group(3), 5, 1)) * 10 + Number(vb::Mid(group(4), 1, 2)) / 10);
    if (t >= 50) t = -(t - 50);
    Snd.TMP(1) = t;
    const std::string depression = vb::Mid(group(4), 3, 3);
    Snd.DPT(1) = depression == "///" ? kMissingDewPoint : t - static_cast<float>(Number(depression) / 10);
    Snd.DIR(1) = 0;
    Snd.SPD(1) = 0;

    // The standard levels, one block of four groups each.
    static constexpr float kLevels[] = {850, 700, 500, 300, 200, 150, 100, 50, 30};
    long n = 1;
    bool everyWind = true;
    const long blocks = (count - 4) / 4;
    for (long b = 1; b <= blocks && b <= 9; ++b) {
        const long L = ++n;
        const float P = kLevels[b - 1];
        const std::string& height = group(4 * b + 1);
        const std::string& temperature = group(4 * b + 2);
        const std::string& dew = group(4 * b + 3);
        const std::string& wind = group(4 * b + 4);
        Snd.PRS(L) = P;
        // Heights come as their last four digits: the ten-thousands follow from the level below.
        double h = Number(vb::Mid(height, 1, 4)) - Snd.ElevM;
        if (h < Snd.HGT(L - 1)) h += 10000;
        if (h < Snd.HGT(L - 1)) h += 10000;
        Snd.HGT(L) = h;
        const float code = static_cast<float>(Number(vb::Mid(temperature, 2, 3)) / 10);
        Snd.TMP(L) = code >= 50 ? -(code - 50) : P < 400 ? -(code + 50) : code;
        const std::string tens = vb::Mid(temperature, 5, 1), units = vb::Mid(dew, 1, 2);
        if (tens != "/" && units != "//")
            Snd.DPT(L) = Snd.TMP(L) - static_cast<float>(Number(tens) * 10 + Number(units) / 10);
        else
            Snd.DPT(L) = kMissingDewPoint;
        if (wind == "/////") {
            everyWind = false;
        } else {
            double direction = Number(vb::Mid(wind, 1, 3));
            if (direction >= 500) direction -= 500;
            Snd.DIR(L) = vb::CInt(direction);
            Snd.SPD(L) = static_cast<float>(Number(vb::Mid(wind, 4, 2)));
        }
    }
    Snd.PresLvl = static_cast<int16_t>(n);
    Snd.WindLvl = static_cast<int16_t>(n);
    for (long i = 1; i <= n; ++i)
        if (Snd.DPT(i) != kMissingDewPoint && Snd.DPT(i) > Snd.TMP(i)) Snd.DPT(i) = Snd.TMP(i);
    if (!knots)
        for (long i = 1; i <= n; ++i) Snd.SPD(i) = static_cast<float>(Snd.SPD(i) / kKnot);
    CutLevels(n);
    if (everyWind) CommonLevelsWinds();
}

void LoadClimatTempSurface(const std::string& obsPoint) {
    WHATSUB("LoadClimatTemp");
    Snd.SoundingDTG2.clear();
    // The "ObsPoint" line: "(number)", the station text up to "Times", the period after the
    // last ":" up to the last "/".
    const long open = vb::InStr(obsPoint, "("), close = vb::InStr(obsPoint, ")");
    if (open == 0 || close <= open) vb::Raise(vb::err::InvalidCall, "ObsPoint line without its station number");
    Snd.WMO_s = vb::Mid(obsPoint, open + 1, close - open - 1);
    const FoundStation s = LookUp(Snd.WMO_s);
    const long colon = vb::InStr(obsPoint, ":"), times = vb::InStr(obsPoint, "Times");
    if (colon == 0 || times <= colon) vb::Raise(vb::err::InvalidCall, "ObsPoint line without its station text");
    const std::string station = vb::Replace(vb::Trim(vb::Mid(obsPoint, colon + 1, times - colon - 1)), " ", "");
    const long lastColon = vb::InStrRev(obsPoint, ":"), slash = vb::InStrRev(obsPoint, "/");
    if (slash <= lastColon) vb::Raise(vb::err::InvalidCall, "ObsPoint line without its period");
    const std::string period = vb::Trim(vb::Mid(obsPoint, lastColon + 1, slash - lastColon - 1));
    Snd.VELTINFO = Snd.WMO_s + " / " + s.name + " " + s.region + " / " + station + " Times:" + period;

    SizeLevels(kLevelRoom);
    std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    if (lines.size() > 100) vb::Raise(vb::err::SubscriptOutOfRange, "surface-layer table of more than 100 lines");
    lines.insert(lines.begin(), std::string());  // line 0: the row a block does not have

    enum Row { Pressure, Height, Temperature, Dew, Speed, Direction, kRows };
    auto kind = [](const std::string& line, int row) {
        switch (row) {
            case Pressure: return vb::Left(line, 7) == "Surface";
            case Height: return vb::Left(line, 8) == "Altitude";
            case Temperature: return vb::Left(line, 4) == "Temp";
            case Dew: return vb::Left(line, 3) == "Dew";
            case Speed: return vb::Left(line, 4) == "Wind";
            default: return vb::Mid(line, 6, 6) == "direct";
        }
    };
    auto rowsFrom = [&](std::size_t first) {
        std::vector<std::size_t> rows(kRows, 0);
        for (int r = 0; r < kRows; ++r)
            for (std::size_t k = first; k < lines.size() && rows[static_cast<std::size_t>(r)] == 0; ++k)
                if (kind(lines[k], r)) rows[static_cast<std::size_t>(r)] = k;
        return rows;
    };
    // A cell: the seven characters from 34 + 8c, trimmed.
    auto cell = [&](std::size_t row, long c) { return vb::Trim(vb::Mid(lines[row], 34 + 8 * c, 7)); };

    // An empty cell is no value: a column without its pressure or temperature gives no level
    // (an empty temperature ended the block, every level above lost), one without its speed or
    // direction no wind (an empty one was a fault that refused the file), one without its
    // depression no dew point. A wind stands on its level.
    long n = 0;
    bool everyWind = true;
    std::vector<float> windPressure, windDirection, windSpeed;
    std::vector<std::size_t> rows = rowsFrom(1);
    for (int block = 1; block <= 2; ++block) {
        if (block == 2) rows = rowsFrom(rows[Direction] + 2);
        for (long c = 1; c <= 13; ++c) {
            const bool surface = block == 1 && c == 1;
            const std::string p = surface ? cell(rows[Height], 1) : cell(rows[Pressure], c);
            const std::string t = cell(rows[Temperature], c);
            if (p.empty() || t.empty()) continue;
            ++n;
            Snd.PRS(n) = static_cast<float>(Number(p));
            Snd.TMP(n) = static_cast<float>(Number(t));
            const std::string d = rows[Dew] != 0 ? cell(rows[Dew], c) : std::string();
            if (!d.empty()) {
                const float dew = Snd.TMP(n) - static_cast<float>(Number(d));
                Snd.DPT(n) = dew > Snd.TMP(n) ? Snd.TMP(n) : dew;
            } else {
                Snd.DPT(n) = kMissingDewPoint;
            }
            const std::string h = cell(rows[Height], c), speed = cell(rows[Speed], c), direction = cell(rows[Direction], c);
            Snd.HGT(n) = surface || h.empty() ? 0.0 : static_cast<double>(vb::CLng(Number(h)));
            if (speed.empty() || direction.empty()) {
                everyWind = false;
                continue;
            }
            Snd.SPD(n) = static_cast<float>(Number(speed) / kKnot);
            // 0 degrees is north with its speed, and with none a calm (kept as 0 it was no wind).
            Snd.DIR(n) = vb::CInt(Number(direction));
            if (Snd.DIR(n) == 0) Snd.DIR(n) = 360;
            windPressure.push_back(Snd.PRS(n));
            windDirection.push_back(Snd.DIR(n));
            windSpeed.push_back(Snd.SPD(n));
        }
    }
    Snd.PresLvl = static_cast<int16_t>(n);
    Snd.WindLvl = static_cast<int16_t>(n);
    CutLevels(n);
    if (everyWind) {
        CommonLevelsWinds();
        return;
    }
    // Not every level has its wind: the winds alone, each on its level's pressure, as the
    // common levels give them.
    const long w = static_cast<long>(windPressure.size());
    Snd.WindLvl = Snd.WindLvlBase = Snd.WindLvlSave = Snd.PresLvlX = static_cast<int16_t>(w);
    Snd.PWindPRS.redim(w);
    Snd.PWindDIR.redim(w);
    Snd.PWindSPD.redim(w);
    Snd.HT.redim(w);
    long k = 0;
    for (long i = 1; i <= n && k < w; ++i) {
        if (Snd.PRS(i) != windPressure[static_cast<std::size_t>(k)]) continue;
        ++k;
        Snd.HGT(k) = Snd.HGT(i);
        Snd.DIR(k) = static_cast<int16_t>(windDirection[static_cast<std::size_t>(k - 1)]);
        Snd.SPD(k) = windSpeed[static_cast<std::size_t>(k - 1)];
        Snd.HT(k) = Snd.PWindPRS(k) = windPressure[static_cast<std::size_t>(k - 1)];
        Snd.PWindDIR(k) = windDirection[static_cast<std::size_t>(k - 1)];
        Snd.PWindSPD(k) = windSpeed[static_cast<std::size_t>(k - 1)];
    }
    Snd.HGT.redimPreserve(w);
    Snd.DIR.redimPreserve(w);
    Snd.SPD.redimPreserve(w);
}

}  // namespace velt
