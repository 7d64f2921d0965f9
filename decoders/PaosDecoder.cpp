#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/LoadCsv.h"
#include "decoders/LevelCount.h"
#include "decoders/NationalDecoders.h"
#include "sounding/CurrentSounding.h"
#include "sounding/MountainParameters.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// A PAOS level line: fixed columns, numbers read leniently. A blank field is no value: a blank
// pressure or temperature gives no pressure level (the line can still give its wind), a blank
// dew point is missing, a blank direction or speed gives no wind.
struct PaosLine {
    explicit PaosLine(const std::string& line)
        : pressure(vb::Val(vb::Mid(line, 5, 4))),
          height(vb::Val(vb::Mid(line, 10, 7))),
          temperature(vb::Val(vb::Mid(line, 16, 5))),
          dewPointText(vb::Mid(line, 22, 5)),
          directionText(vb::Mid(line, 43, 3)),
          speed(vb::Val(vb::Mid(line, 47, 3))),
          noPressure(frame::BlankField(line, 5, 4)),
          noTemperature(frame::BlankField(line, 16, 5)),
          noSpeed(frame::BlankField(line, 47, 3)) {}
    double pressure, height, temperature;
    std::string dewPointText, directionText;
    double speed;
    bool noPressure, noTemperature, noSpeed;
};

// The highest pressure a level may have; above it (a missing pressure written as 9999, for
// example) the line gives no pressure level.
constexpr double kHighestPressure = 1050;

// The number in the position lines: decimal degrees, negative for south and west.
void Position(const std::string& line, double& degrees, std::string& hemisphere, const char* positive,
              const char* negative) {
    const double v = vb::Val(vb::Mid(line, 11, 7));
    hemisphere = v < 0 ? negative : positive;
    degrees = std::abs(v);
}

class PaosReader {
public:
    explicit PaosReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    void Read() {
        for (next_ = 0; next_ < lines_.size();) {
            const std::string& line = lines_[next_++];
            // A line of blanks ends the levels as an empty one does; read as a level it added one
            // of no values.
            if ((vb::Trim(line).empty() && started_) || Contains(line, "TRP") || Contains(line, "WND")) break;
            if (!started_) Header(line);
            if (!started_ && Contains(line, "SFC ")) {
                started_ = true;
                Snd.VELTINFO = station_ + (wmo_.empty() ? std::string() : " -" + wmo_ + " -") + date_;
            }
            if (started_ && !Contains(line, "Press return")) Level(line);
        }
    }

    bool standardDate() const { return standard_; }

    // Every pressure level i and wind level i came from one line: only then are the winds the
    // pressure levels' own. Equal counts alone would lay the wind of a line without a
    // temperature on the pressure of a line without a wind.
    bool everyWindOnItsLine() const {
        if (Snd.PresLvl != Snd.WindLvl) return false;
        for (long i = 1; i <= Snd.PresLvl; ++i)
            if (!both_.contains({Snd.PRS(i), Snd.HGT(i) + Snd.ElevM})) return false;
        return true;
    }

private:
    // The next line, which must be there.
    const std::string& Following() {
        if (next_ >= lines_.size()) vb::Raise(vb::err::InputPastEnd, "PAOS position line");
        return lines_[next_++];
    }

    void Header(const std::string& line) {
        if (Contains(line, "Date: ")) {
            standard_ = vb::Mid(line, 11, 1) == "Z";
            date_ = standard_ ? vb::Mid(line, 6, 16) : vb::Mid(line, 6);
        }
        if (Contains(line, "Station: ")) station_ = vb::Trim(vb::Mid(line, 10));
        if (Contains(line, "WMO")) {
            wmo_ = vb::Mid(line, 12, 6);
            Snd.WMO_s = wmo_;
            Position(Following(), Snd.LatDM, Snd.LatHem, "N", "S");
            Position(Following(), Snd.LonDM, Snd.LonHem, "E", "W");
            Snd.LatLonFormat = "dec";
        }
        if (Contains(line, "Latitude") && Snd.WMO_s.empty()) {
            Position(line, Snd.LatDM, Snd.LatHem, "N", "S");
            Position(Following(), Snd.LonDM, Snd.LonHem, "E", "W");
            Snd.LatLonFormat = "dec";
        }
    }

    void Level(const std::string& text) {
        const PaosLine l(text);
        const bool pressureLevel = l.pressure <= kHighestPressure && !l.noPressure && !l.noTemperature;
        if (pressureLevel) {
            const long p = AddLevel(Snd.PresLvl);
            Snd.PRS(p) = static_cast<float>(l.pressure);
            Snd.TMP(p) = static_cast<float>(l.temperature);
            Snd.DPT(p) = vb::Trim(l.dewPointText).empty() ? kMissingDewPoint : static_cast<float>(vb::Val(l.dewPointText));
        }
        if (Snd.PresLvl == 1) Snd.ElevM = static_cast<float>(l.height);
        if (l.height > 0 && !frame::BlankField(l.directionText) && !l.noSpeed) {
            const long k = AddLevel(Snd.WindLvl);
            Snd.HGT(k) = l.height - Snd.ElevM;
            int16_t dir = vb::CInt(vb::Val(l.directionText));
            if (dir == 0) dir = 360;
            Snd.DIR(k) = dir;
            Snd.SPD(k) = static_cast<float>(l.speed);
            Snd.WindLvlBase = Snd.WindLvl;
            if (pressureLevel) both_.insert({Snd.PRS(Snd.PresLvl), l.height});
        }
        // A repeated level goes again, with the wind its line gave.
        if (Snd.PresLvl > 1 && Snd.PRS(Snd.PresLvl) == Snd.PRS(Snd.PresLvl - 1)) {
            --Snd.PresLvl;
            if (Snd.WindLvl >= 2) --Snd.WindLvl;
        }
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    bool started_ = false, standard_ = false;
    std::string date_, station_, wmo_;
    std::set<std::pair<float, double>> both_;  // pressure and height of each line with both levels
};

// The standard date form ends the information line: "hhmmZ dd Mon yy".
void DateTimeText() {
    const std::string tail = vb::Right(Snd.VELTINFO, 18);
    const long z = vb::InStr(tail, "Z");
    if (z == 0) return;
    constexpr long L = 18;
    int16_t month = 0;
    MonthTable_s(month, vb::Mid(tail, L - 5, 3));
    const std::string day = vb::Mid(tail, L - 8, 2), year = vb::Right(tail, 2);
    const std::string hour = z > 4 ? vb::Mid(tail, z - 4, 2) : std::string();
    const std::string minute = z > 2 ? vb::Mid(tail, z - 2, 2) : std::string();
    Snd.SoundingDTG2 = "DTG: 20" + year + "-" + vb::Format(month, "00") + "-" + vb::Format(vb::Val(day), "00") + " " +
                       hour + ":" + minute + ":00";
}

}  // namespace

void LoadPAOS() {
    WHATSUB("LoadPAOS");
    std::vector<std::string> lines = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
    Snd.WMO_s.clear();
    const long n = static_cast<long>(lines.size());
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.HT.redim(0);
    PaosReader reader(std::move(lines));
    reader.Read();
    // A missing dew point stays missing: the mean of its neighbours was a humidity the line
    // never gave.
    if (Snd.PresLvl == 0) return;
    const bool common = reader.everyWindOnItsLine();
    if (common) CommonLevelsWinds();
    if (reader.standardDate()) DateTimeText();
    Mountain();
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redimPreserve(Snd.PresLvl);
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    Snd.ElevUnknown = 0;
    // The levels are written back line by line only when each wind came with its level.
    Snd.CSVLevelSource = common ? 2 : 1;
}

}  // namespace velt
