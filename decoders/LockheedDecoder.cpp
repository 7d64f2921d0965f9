// The column files of a Lockheed Martin sounding system: a PTU file (kind "Temp") or a wind
// file (kind "Wind"). A line holding "Time" is a column header: the starting places of its
// labels fix the columns up to the next such line; two lines under it are skipped. Columns:
//   PTU:  pressure 9 characters from "Press", temperature 12 from "Tempe", dew point 10 from
//         "Dew P", geopotential height 13 from "Geopo";
//   wind: height 12 characters from 4 before "Heigh", direction 10 from "Direc", speed (m/s)
//         6 from "Speed".
// -99 or less marks a missing temperature or dew point.
#include <array>
#include <string>
#include <vector>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LevelCount.h"
#include "decoders/RadiosondeDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr double kMissingReading = -99;
// What level 0 holds for the comparison with the first line.
constexpr float kTopPressure = 9999;
constexpr double kBottomHeight = -9999;

class LockheedReading {
public:
    explicit LockheedReading(bool wind) : wind_(wind) {}

    // The labels' places in a column-header line; false when one is missing.
    bool Columns(const std::string& line) {
        static const std::array<const char*, 4> temp = {"Press", "Tempe", "Dew P", "Geopo"};
        static const std::array<const char*, 3> winds = {"Heigh", "Direc", "Speed"};
        const std::size_t count = wind_ ? winds.size() : temp.size();
        for (std::size_t k = 0; k < count; ++k) {
            col_[k] = vb::InStr(line, wind_ ? winds[k] : temp[k]);
            if (col_[k] == 0) return false;
        }
        return true;
    }

    void Data(const std::string& line) {
        const int16_t before = i_;
        AddLevel(i_);
        if (wind_ ? !Wind(line) : !Temperature(line)) i_ = before;
    }

    int16_t count() const { return i_; }
    // The lowest height a wind file's lines give, a line without its wind included (the
    // station stands at the lowest line, whatever its wind); none when no line gave one.
    bool lowestGiven() const { return lowestGiven_; }
    double lowest() const { return lowest_; }

private:
    // A field of blanks is no value (read strictly it refused the whole file): a missing
    // pressure, temperature, height, direction or speed discards the line as its missing mark
    // does, a missing dew point or geopotential height is missing.
    static constexpr double kBlank = -1e30;
    double Field(const std::string& line, long start, long length) const {
        const std::string field = frame::Span(line, start, length);
        return frame::BlankField(field) ? kBlank : vb::CDbl(field);
    }

    bool Temperature(const std::string& line) {
        const double pressure = Field(line, col_[0], 9), temperature = Field(line, col_[1], 12);
        const double dew = Field(line, col_[2], 10), height = Field(line, col_[3], 13);
        if (pressure < 0 || pressure > Snd.PRS(i_ - 1)) return false;
        if (pressure == Snd.PRS(i_ - 1)) --i_;  // takes that level's place
        if (temperature <= kMissingReading) return false;
        Snd.PRS(i_) = vb::CSng(pressure);
        Snd.TMP(i_) = vb::CSng(temperature);
        Snd.DPT(i_) = dew <= kMissingReading ? kMissingDewPoint : vb::CSng(dew);
        if (i_ == 1 && height > kMissingReading) Snd.ElevM = vb::CSng(vb::RoundEven(height));
        return true;
    }

    bool Wind(const std::string& line) {
        const double height = Field(line, col_[0] - 4, 12);
        const double directionRead = Field(line, col_[1], 10), speed = Field(line, col_[2], 6);
        if (height < -999 || height < Snd.HGT(i_ - 1)) return false;
        if (!lowestGiven_ || height < lowest_) lowest_ = height;
        lowestGiven_ = true;
        if (directionRead == kBlank || speed == kBlank) return false;
        const double direction = frame::Direction360(vb::CInt(directionRead));
        if (height == Snd.HGT(i_ - 1)) --i_;
        if (direction < 1) return false;
        Snd.HGT(i_) = height;
        Snd.DIR(i_) = vb::CInt(direction);
        Snd.SPD(i_) = vb::CSng(frame::Rounded(frame::Knots(speed), 1));
        return true;
    }

    bool wind_;
    std::array<long, 4> col_{};
    int16_t i_ = 0;
    bool lowestGiven_ = false;
    double lowest_ = 0;
};

}  // namespace

void LoadLockheed(const std::string& kind) {
    WHATSUB("LoadLockheed");
    if (kind.empty()) {
        DecoderNotice("Lockheed input error.", platform::style::Exclamation, "Data Error");
        return;
    }
    const bool wind = kind == "Wind";
    try {
        const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
        const long n = static_cast<long>(lines.size());
        // The counts keep what the load reset them to until the file has been read.
        const int16_t pres = Snd.PresLvl, winds = Snd.WindLvl;
        frame::SizeLevels(n, frame::PT | frame::Winds);
        Snd.PresLvl = pres;
        Snd.WindLvl = winds;
        Snd.PRS(0) = kTopPressure;
        Snd.HGT(0) = kBottomHeight;

        LockheedReading reading(wind);
        std::string raw;
        long k = 0;
        auto next = [&]() -> const std::string& {
            if (k >= n) vb::Raise(vb::err::InputPastEnd, "Lockheed column header");
            const std::string& line = lines[static_cast<std::size_t>(k++)];
            raw += line;
            raw += '\r';
            return line;
        };
        bool headed = false;
        while (k < n) {
            const std::string& line = next();
            if (Contains(line, "Time")) {
                if (!reading.Columns(line)) return;
                headed = true;
                next();
                next();
                reading.Data(next());
            } else if (headed && !vb::Trim(line).empty()) {
                // A blank line (between blocks, or left after the data by an editor) is no data
                // line; read as one it failed the whole file.
                reading.Data(line);
            }
        }

        frame::WriteRetrieveJoined(raw);
        Snd.PresLvl = wind ? 0 : reading.count();
        Snd.WindLvl = wind ? reading.count() : 0;
        frame::TrimLevels(frame::PT | frame::Winds);
        if (wind) {
            Words.OtherMSG = "wind only";
            SortData("");
            Snd.ElevM = vb::CSng(Snd.WindLvl > 0 ? Snd.HGT(1) : 0);
            if (reading.lowestGiven() && (Snd.WindLvl == 0 || reading.lowest() < Snd.HGT(1))) Snd.ElevM = vb::CSng(reading.lowest());
            for (long i = 1; i <= Snd.WindLvl; ++i) Snd.HGT(i) -= Snd.ElevM;
        }
        Snd.CSVLevelSource = 2;
        Snd.ElevF = vb::CSng(Snd.ElevM / kFeetToMetres);
    } catch (const vb::RuntimeError&) {
        // The file ends the decoding where it failed: no counts, no retrieve.dat.
    }
}

}  // namespace velt
