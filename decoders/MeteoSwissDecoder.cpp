#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LevelCount.h"
#include "decoders/NationalDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/MountainParameters.h"
#include "sounding/StationLookup.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// The listing's marker of a missing temperature or dew point, and of a level without wind.
// The marker 9999.9 is wider than the five characters of the temperature field, which then
// reads 9999. (or 999.9): any temperature read from 999.9 up is the marker.
constexpr float kNoValue = 9999.9f;
constexpr float kNoTemperature = 999.9f;
constexpr double kNoWind = 999;

double Number(const std::string& line, long at, long length) { return vb::Val(vb::Mid(line, at, length)); }
// A blank field is the column's marker: read as 0 it was a level at 0 hPa or 0 deg C, or a wind.
double Number(const std::string& line, long at, long length, double marker) {
    return frame::LenientOr(line, at, length, marker);
}

// One level line. Columns: end test 1-4, pressure 2-6, height 10-14, temperature 18-22, dew
// point 25-30, direction 35-37, speed 43-45.
// False when the line ends the data. `based` is set once a line has given the station's height.
bool Level(const std::string& line, bool& based) {
    if (Number(line, 1, 4) < 1 && Snd.PresLvl > 1) return false;
    long p = AddLevel(Snd.PresLvl);
    Snd.PRS(p) = static_cast<float>(Number(line, 2, 5));
    Snd.TMP(p) = static_cast<float>(Number(line, 18, 5, kNoValue));
    const float dew = static_cast<float>(Number(line, 25, 6, kNoValue));
    Snd.DPT(p) = dew == kNoValue ? kMissingDewPoint : dew;
    if (p > 1 && Snd.PRS(p) == Snd.PRS(p - 1)) p = --Snd.PresLvl;
    if (Snd.TMP(p) >= kNoTemperature || frame::BlankField(line, 2, 5)) --Snd.PresLvl;

    // Heights are taken above the sounding's lowest line, whatever its wind (the first line with
    // a wind put the station, and every height, a layer too high under a surface without one); a
    // line without a height or a speed gives no wind.
    const bool noHeight = frame::BlankField(line, 10, 5);
    const double height = Number(line, 10, 5);
    if (!based && !noHeight) {
        Snd.ElevM = static_cast<float>(height);
        based = true;
    }
    const double direction = noHeight || frame::BlankField(line, 43, 3) ? kNoWind : Number(line, 35, 3, kNoWind);
    const long k = AddLevel(Snd.WindLvl);
    Snd.HGT(k) = height - Snd.ElevM;
    if (direction == kNoWind) {
        --Snd.WindLvl;
    } else {
        int16_t dir = vb::CInt(direction);
        if (dir == 0) dir = 360;
        Snd.DIR(k) = dir;
        Snd.SPD(k) = static_cast<float>(Number(line, 43, 3));
        if (k >= 2 && Snd.HGT(k) == Snd.HGT(k - 1)) --Snd.WindLvl;
    }
    Snd.WindLvlBase = Snd.WindLvl;
    return true;
}

// The station from the first "MeteoSwiss" line, then its date line: the first later line
// holding both "Z" and "-".
void Header(const std::vector<std::string>& lines) {
    std::size_t i = 0;
    while (i < lines.size() && !Contains(lines[i], "MeteoSwiss")) ++i;
    if (i == lines.size()) return;
    const std::string& line = lines[i];
    const long paren = vb::InStr(line, "(");
    const long number = vb::CLng(vb::CDbl(vb::Mid(line, paren + 1, 5)));
    Snd.VELTINFO.clear();
    Snd.WMO_s = vb::Format(number, "00000");
    Station();
    Snd.VELTINFO = vb::Mid(line, paren + 8);
    Mountain();
    for (++i; i < lines.size(); ++i)
        if (Contains(lines[i], "Z") && Contains(lines[i], "-")) {
            Snd.VELTINFO += ",  " + lines[i];
            break;
        }
}

// The date line ends "dd.mm.yyyy  hhZ".
void DateTimeText() {
    const std::string& v = Snd.VELTINFO;
    const long L = vb::Len(v);
    if (L <= 10 || vb::Right(v, 1) != "Z") return;
    Snd.SoundingDTG2 =
        "DTG: " + vb::Mid(v, L - 8, 4) + "-" + vb::Mid(v, L - 11, 2) + "-" + vb::Mid(v, L - 14, 2) + vb::Mid(v, L - 3, 3) + ":00:00";
}

}  // namespace

void LoadMeteoSwiss() {
    WHATSUB("LoadMeteoSwiss");
    const std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    const long n = static_cast<long>(lines.size());
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.ElevUnknown = 0;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.HT.redim(0);
    bool started = false, based = false;
    for (const std::string& line : lines) {
        if (!started) {
            started = vb::Left(line, 10) == "----------";
            continue;
        }
        if (!Level(line, based)) break;
    }
    if (Snd.PresLvl == 0) return;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    Header(lines);
    DateTimeText();
    if (Snd.WindLvl == 0) Snd.ElevUnknown = 1;
    Snd.CSVLevelSource = 2;
}

}  // namespace velt
