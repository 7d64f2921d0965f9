// The EDT listing of the Vaisala sounding systems ("Vaisala EDT", "Vaisala EDTarchive"): header
// lines, a line of 18 asterisks, then one 9-character-column line per time step two lines below
// it (kelvin, -32768 missing). Temperature and wind levels are counted apart: a line without
// temperature or pressure gives neither, one without wind keeps its temperature level. The
// position columns move 10 characters right in listings whose "El" column stands below the first
// dashed line. A second "Information" block is a second sounding, which is not read.
#include <cmath>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LevelCount.h"
#include "decoders/VaisalaDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissingMark = -32768;
constexpr double kNoPosition = 32768;

double Field(const std::string& line, long start, long width = 9) { return vb::CDbl(vb::Trim(frame::Span(line, start, width))); }

// The header text after the first colon and the character after it.
std::string AfterColon(const std::string& line) { return vb::Mid(line, vb::InStr(line, ":") + 2); }

// A line holding "El" anywhere after the first dashed line: the wide position columns.
long PositionShift(const std::vector<std::string>& lines) {
    bool dashed = false;
    for (const std::string& line : lines) {
        if (dashed && Contains(line, "El")) return 10;
        dashed = dashed || Contains(line, "----------");
    }
    return 0;
}

}  // namespace

void LoadVaisalaEDT() {
    frame::Enter("LoadVaisalaEDT");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    long mark = 0;
    for (std::size_t n = 0; n < lines.size() && mark == 0; ++n)
        if (Contains(lines[n], "******************")) mark = static_cast<long>(n) + 1;
    if (mark == 0) {
        DecoderNotice("Vaisala EDT decoder found no data.", platform::style::Exclamation, "Data file error");
        return;
    }
    const long dataStart = mark + 2;
    const long m = static_cast<long>(lines.size()) - mark + 1;
    const unsigned groups = frame::PT | frame::Winds | frame::Track;
    frame::SizeLevels(m, groups);
    const bool merge = Modes.OzoneMergeRun != 0;
    if (merge) {
        LevelTrack.MergeTime.redim(0, m);
        OzoneMergeDecodeProgress(0, m, 0);
    }
    const long shift = PositionShift(lines);
    bool track = true;
    Snd.VELTINFO.clear();
    for (long n = 1; n <= static_cast<long>(lines.size()); ++n) {
        const std::string& line = lines[static_cast<std::size_t>(n - 1)];
        if (line.empty()) continue;
        if (Snd.VELTINFO.empty()) {
            if (Contains(line, "RS-Number")) Snd.VELTINFO = AfterColon(line);
            else if (Contains(line, "Station")) Snd.VELTINFO = vb::Trim(AfterColon(line));
        }
        if (n < dataStart) continue;
        double elapsed = 0;
        if (merge) {
            elapsed = Field(line, 1);
            OzoneMergeDecodeProgress(0, m, Snd.PresLvl);
        }
        if (n == dataStart && Contains(line, "time")) continue;  // the units line
        if (Contains(line, "Information")) {
            DecoderNotice("File contains more than one sounding." + std::string(vb::CrLf2) + "Only the 1st sounding will be processed.",
                          platform::style::Exclamation, "EDT Decoder Restriction");
            break;
        }
        const double kelvin = Field(line, 21);
        if (kelvin == kMissingMark) continue;
        const double pressure = Field(line, 71);
        if (pressure == kMissingMark) continue;
        const double dewKelvin = Field(line, 81);
        const float temperature = vb::CSng(frame::Rounded(frame::Celsius(kelvin), 2));
        // No dew point: missing, or 0 K.
        const float dewPoint = dewKelvin == kMissingMark || dewKelvin == 0
                                   ? 999.9f
                                   : vb::CSng(frame::CapDewPoint(frame::Rounded(frame::Celsius(dewKelvin), 2), temperature));
        const float prs = vb::CSng(frame::Rounded(pressure, 2));
        // A pressure that does not fall gives no temperature level, but its wind still counts:
        // the sonde's minutes on the ground before launch keep one level and every wind.
        bool first = false;
        if (prs >= 1 && (Snd.PresLvl == 0 || prs < Snd.PRS(Snd.PresLvl))) {
            const long j = AddLevel(Snd.PresLvl);
            Snd.PRS(j) = prs;
            Snd.TMP(j) = temperature;
            Snd.DPT(j) = dewPoint;
            if (merge) LevelTrack.MergeTime(j) = vb::CSng(elapsed);
            LevelTrack.LevelSeconds(j) = static_cast<double>(vb::CLng(Field(line, 1)));
            const double lon = Field(line, 142 + shift, 8), lat = Field(line, 152 + shift, 8);
            LevelTrack.LevelLon(j) = lon;
            LevelTrack.LevelLat(j) = lat;
            if (j == 1) {
                first = true;
                frame::SetLatitude(lat);
                frame::SetLongitude(lon);
            }
            if (lat == kNoPosition) track = false;
        }
        const double height = static_cast<double>(vb::CLng(Field(line, 61)));
        // The station height is that of the line that made temperature level 1; the wind-only
        // lines on the ground after it are heights above it.
        if (first) {
            Snd.ElevM = vb::CSng(height);
            Snd.ElevF = static_cast<float>(vb::CLng(height / 0.3048));
            Snd.ElevUnknown = 0;
        }
        const double dir = Field(line, 101);
        if (dir == kMissingMark) continue;
        const double speed = Field(line, 111);
        if (speed == kMissingMark) continue;
        if (height > -500) {
            const long w = AddLevel(Snd.WindLvl);
            Snd.HGT(w) = height - static_cast<double>(Snd.ElevM);
            Snd.DIR(w) = vb::CInt(frame::Direction360(vb::RoundEven(dir)));
            Snd.SPD(w) = vb::CSng(frame::Rounded(frame::Knots(speed), 1));
        }
    }
    if (Snd.PresLvl == 0) return;
    frame::TrimLevels(groups);
    if (merge) LevelTrack.MergeTime.redimPreserve(Snd.PresLvl);
    CommonLevelsWinds();
    if (Snd.WindLvl == 0) Snd.ElevUnknown = 1;
    Snd.LevelMode = 2;
    LevelTrack.HasLevelPositions = track ? -1 : 0;
    if (Snd.WindLvl == Snd.PresLvl) LevelTrack.LevelTimeMode = 2;
}

}  // namespace velt
