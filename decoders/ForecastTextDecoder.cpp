// Forecast sounding texts and NOAA READY texts: a header line with the date and the position
// ("LAT.:", "LON.:"), then a table under a "PRESS HGT" column header whose columns are found
// from the decimal points of its first data line: pressure (hPa), height (m above sea level),
// temperature and dew point (deg C), wind direction (degrees) and speed (m/s).
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderWarnings.h"
#include "decoders/WebModelDecoders.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

// Most levels of one table.
constexpr long kTableLevels = 400;
// Metres per second to knots, as the model texts have always been converted.
constexpr double kKnotsPerMs = 1.943846;
constexpr float kUnsetElevation = -999.0f;

enum class Kind { Forecast, Ready };

// The position read from a line holding "LAT.:" and "LON.:" (signed, south and west negative).
void ReadPosition(const std::string& line) {
    frame::SetLatitude(vb::Val(vb::Mid(line, vb::InStr(line, "LAT.:") + 5)));
    frame::SetLongitude(vb::Val(vb::Mid(line, vb::InStr(line, "LON.:") + 5)));
}

// The data lines of one table, cut at the columns of its first data line that holds all six
// decimal points (a surface line without its wind holds four: its columns taken, every field
// after the dew point was cut in the wrong place and the table lost).
class Table {
public:
    explicit Table(Kind kind) : kind_(kind) {}

    // The line the columns are taken from, before the first data line is added.
    void layout(const std::string& line) { layout_ = line; }

    // Adds the data line as the next level; false when the table ends with it. A blank field is
    // no value: a line without its temperature gives no level, and its wind goes with it; one
    // without its dew point keeps its level without it; one without its height, direction or
    // speed gives no wind (read as 0 they were a 0 deg C level, a saturated dew point, a north
    // wind, a calm, or a height that did not rise, which dropped the level).
    bool add(const std::string& line) {
        const long n = ++n_;
        if (n > kTableLevels) {
            n_ = kTableLevels;
            return false;
        }
        if (n == 1) {
            // The layout line's columns serve only a first line each of whose own points stands
            // at one of the layout's (a first line written otherwise keeps its own).
            const long points = std::count(line.begin(), line.end(), '.');
            bool same = !layout_.empty() && points > 2 && points < 6;
            for (long k = 1; same && k <= points; ++k) {
                const long at = frame::NthDot(line, k);
                same = at <= vb::Len(layout_) && layout_[static_cast<std::size_t>(at - 1)] == '.';
            }
            const std::string& columns = same ? layout_ : line;
            for (long k = 1; k <= 6; ++k) dot_[k] = frame::NthDot(columns, k);
            twoDots_ = std::count(columns.begin(), columns.end(), '.') == 2;
        }
        Snd.PRS(n) = static_cast<float>(vb::Val(frame::Span(line, dot_[1] - 4, 6)));
        if (kind_ == Kind::Forecast && n > 1 && Snd.PRS(n) == Snd.PRS(n - 1)) return drop();
        if (Snd.PRS(n) < 1) {
            --n_;
            return false;
        }
        const bool ready = kind_ == Kind::Ready;
        const auto field = [&](long dot, long back, long width) { return frame::Span(line, dot - back, width); };
        const std::string heightText = field(dot_[2], 5, 6), tText = field(dot_[3], 3, ready ? 6 : 5),
                          dewText = field(dot_[4], 4, ready ? 7 : 6), dirText = field(dot_[5], 3, 5), speedText = field(dot_[6], 3, 5);
        const bool heightGiven = !frame::BlankField(heightText) || !based_;
        const double height = vb::Val(heightText);
        double above = 0;
        if (!based_) {
            Snd.ElevUnknown = 0;
            if (Snd.ElevM == kUnsetElevation) Snd.ElevM = static_cast<float>(height);
            Snd.ElevF = vb::CInt(Snd.ElevM / 0.3048);
            firstHeight_ = height;
            based_ = true;
        } else if (heightGiven) {
            above = height - firstHeight_;
            if (above <= lastHeight_) {
                DecoderWarning("Level #" + vb::Str(n) + " is vertically inconsistent and will be skipped.",
                              platform::style::OKOnly, "Height problem . . .");
                return drop();
            }
        }
        if (twoDots_ || frame::BlankField(tText)) return drop();
        if (heightGiven) lastHeight_ = above;
        const double t = vb::Val(tText);
        Snd.TMP(n) = static_cast<float>(ready ? frame::Rounded(t, 1) : t);
        const double dew = vb::Val(dewText);
        if ((!ready && vb::Trim(dewText) == "NaN") || frame::BlankField(dewText) || dew <= -273) Snd.DPT(n) = kMissingDewPoint;
        else Snd.DPT(n) = static_cast<float>(ready ? frame::Rounded(dew, 1) : dew);
        if (!heightGiven || frame::BlankField(dirText) || frame::BlankField(speedText)) return true;
        const long w = ++w_;
        Snd.HGT(w) = above;
        Snd.DIR(w) = vb::CInt(vb::Val(dirText));
        Snd.SPD(w) = vb::CInt(vb::Val(speedText) * kKnotsPerMs);
        if (Snd.SPD(w) == 0 || Snd.DIR(w) == 0) Snd.DIR(w) = 360;
        windPressure_.push_back(Snd.PRS(n));
        return true;
    }
    long count() const { return n_; }
    long winds() const { return w_; }
    // The pressure of each wind's level.
    const std::vector<float>& windPressures() const { return windPressure_; }

private:
    bool drop() {
        --n_;
        return true;
    }
    Kind kind_;
    std::string layout_;
    long n_ = 0, w_ = 0;
    long dot_[7] = {};
    bool twoDots_ = false, based_ = false;
    double firstHeight_ = 0, lastHeight_ = -1;
    std::vector<float> windPressure_;
};

// The first line of the table from `from` on that holds the six decimal points of its columns;
// empty when none does.
std::string LayoutLine(const std::vector<std::string>& lines, std::size_t from) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (std::count(lines[i].begin(), lines[i].end(), '.') >= 6) return lines[i];
    return {};
}

// The decoded text: each line followed by a carriage return.
void AddLine(std::string& text, const std::string& line) {
    text += line;
    text += '\r';
}

// The lines a call reads, and the line read before them (the title line of a listed time).
struct Input {
    std::vector<std::string> lines;
    std::string before;
};

Input ForecastInput() {
    Input in;
    if (Index.NumVelts >= 2) {
        in.lines = frame::ListedSounding();
        in.before = in.lines.front();
        in.lines.erase(in.lines.begin());
    } else {
        in.lines = frame::FileLines(Paths.DriveFileName);
    }
    return in;
}

// The number between two date keys of the information line ("YR: 19 MON: 6"); error 5 when
// the closing key is missing.
double Between(const std::string& info, long from, std::string_view closing) {
    return vb::Val(frame::Span(info, from, vb::InStr(info, closing) - from));
}

// The date of the forecast time from the keys of VELTINFO.
void ForecastDate() {
    const std::string& info = Snd.VELTINFO;
    const long y = vb::InStr(info, "YR:"), m = vb::InStr(info, "MON:"), d = vb::InStr(info, "DAY:"),
               h = vb::InStr(info, "HOUR:");
    // A key whose number is too long for its field makes no date of the keys.
    std::optional<int16_t> year, month, day, hour;
    bool whole = true;
    const auto key = [&whole](double value) {
        const std::optional<int16_t> n = FieldWhole(value);
        whole = whole && n.has_value();
        return n;
    };
    if (y > 0) {
        year = key(Between(info, y + 3, "MON:"));
        if (m > 0) month = key(Between(info, m + 4, "DAY:"));
    }
    if (d > 0) day = key(Between(info, d + 4, "HOUR:"));
    if (h > 0) hour = key(vb::Val(vb::Mid(info, h + 5, 4)));
    if (whole) {
        if (year) Snd.SndYear = static_cast<int16_t>(*year < 1900 ? *year + (*year > 40 ? 1900 : 2000) : *year);
        if (month) Snd.SndMonth = *month;
        if (day) Snd.SndDay = *day;
        if (hour) Snd.SndHour = *hour;
    }
    frame::DTG2FromInfo();
    if (whole && Snd.SoundingDTG2.empty() && Snd.SndYear > 1900)
        Snd.SoundingDTG2 = frame::DTG2(vb::CStr(Snd.SndYear) + "-" + vb::Format(Snd.SndMonth, "00") + "-" +
                                       vb::Format(Snd.SndDay, "00") + " " + vb::Format(Snd.SndHour, "00") + ":00:00");
}

// The second level set: every wind also registered by its level's pressure.
void CopyToSecondSet(const Table& table) {
    const long n = table.winds();
    Snd.PresLvlX = Snd.WindLvlBase = static_cast<int16_t>(n);
    Snd.PWindPRS.redim(n);
    Snd.PWindDIR.redim(n);
    Snd.PWindSPD.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.PWindPRS(i) = table.windPressures()[static_cast<std::size_t>(i - 1)];
        Snd.PWindDIR(i) = Snd.DIR(i);
        Snd.PWindSPD(i) = Snd.SPD(i);
    }
}

void SetCounts(const Table& table) {
    Snd.PresLvl = static_cast<int16_t>(table.count());
    Snd.WindLvl = static_cast<int16_t>(table.winds());
    Snd.HT.redim(0);
    frame::TrimLevels(frame::PT | frame::Winds);
}

}  // namespace

void LoadFCST() {
    frame::Enter("LoadFCST");
    const Input in = ForecastInput();
    try {
        frame::SizeLevels(kTableLevels, frame::PT | frame::Winds);
        Snd.ElevM = kUnsetElevation;
        Snd.LatHem.clear();
        Snd.SoundingDTG2.clear();
        std::string text;
        AddLine(text, in.before);
        const std::string& fallback = in.before;
        Table table(Kind::Forecast);
        long skip = 0;
        bool inTable = false;
        for (std::size_t i = 0; i < in.lines.size(); ++i) {
            AddLine(text, in.lines[i]);
            const std::string* line = &in.lines[i];
            if (Contains(*line, "Sounding for location:")) {
                Snd.StationID = vb::Trim(vb::Mid(*line, vb::InStr(*line, ":") + 1));
                Snd.FcstStation_s = Snd.StationID + ",   ";
                // The two lines after it are read without joining the decoded text.
                if (i + 2 >= in.lines.size()) vb::Raise(vb::err::InputPastEnd, "forecast text");
                i += 2;
                line = &in.lines[i];
                if (Contains(*line, "elevation:")) {
                    const long from = vb::InStr(*line, "ion:") + 4;
                    const long metres = vb::InStr(from, *line, "m");
                    Snd.ElevM = static_cast<float>(vb::Val(frame::Span(*line, from, metres - from)));
                }
            }
            if (skip > 0) {
                --skip;
                continue;
            }
            if (Contains(*line, "LAT.:")) {
                Snd.VELTINFO = Snd.FcstStation_s + vb::Left(*line, 40);
                if (Contains(*line, "LON.:")) ReadPosition(*line);
            } else if (Contains(*line, "PRESS HGT")) {
                inTable = true;
                skip = 3;
                table.layout(LayoutLine(in.lines, i + 4));
            } else if (inTable && !table.add(*line)) {
                break;
            }
        }
        SetCounts(table);
        CopyToSecondSet(table);
        if (Snd.LatHem.empty() && Contains(fallback, "LAT.:") && Contains(fallback, "LON.:")) ReadPosition(fallback);
        frame::WriteRetrieveJoined(text);
        ForecastDate();
        Load.FileFormat = "RAW";
        Snd.DataForm_s = "FCST";
        Snd.CSVLevelSource = 2;
    } catch (const vb::RuntimeError&) {
        // Ends quietly; what was stored stays. The counts are set only once the table is read.
    }
}

void LoadNOAAREADY() {
    frame::Enter("LoadNOAAREADY");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    try {
        frame::SizeLevels(kTableLevels, frame::PT | frame::Winds);
        Snd.ElevM = kUnsetElevation;
        Snd.LatHem.clear();
        Table table(Kind::Ready);
        long skip = 0;
        bool inTable = false;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (skip > 0) {
                --skip;
                continue;
            }
            if (Contains(line, "DATE/TIME:") || Contains(line, "LAT.:")) {
                // The information line is the date-time line's; a position written on a line of
                // its own gives the position only.
                if (Contains(line, "DATE/TIME:")) {
                    Snd.VELTINFO = vb::Left(line, 21);
                    if (Contains(line, "LAT.:")) Snd.VELTINFO += " at " + vb::Mid(line, vb::InStr(line, "LAT.:"));
                }
                if (Contains(line, "LAT.:") && Contains(line, "LON.:")) ReadPosition(line);
            } else if (Contains(line, "PRESS HGT")) {
                inTable = true;
                skip = 2;
                table.layout(LayoutLine(lines, i + 3));
            } else if (inTable && !table.add(line)) {
                break;
            }
        }
        SetCounts(table);
        Snd.LatDMS = MinSec(kLatitude, Snd.LatDM);
        Snd.LonDMS = MinSec(kLongitude, Snd.LonDM);
        // "DATE/TIME:yymmdd hhmm": the century is always 20.
        const std::string& info = Snd.VELTINFO;
        const long t = vb::InStr(info, "/TIME:");
        if (t > 0 && vb::InStr(t, info, "at") > 0)
            Snd.SoundingDTG2 = "DTG: 20" + vb::Mid(info, t + 6, 2) + "-" + vb::Mid(info, t + 8, 2) + "-" +
                               vb::Mid(info, t + 10, 2) + vb::Mid(info, t + 12, 3) + ":" + vb::Mid(info, t + 15, 2) + ":00";
        Load.FileFormat = "RAW";
        Snd.DataForm_s = "NOAAREADY";
        Snd.CSVLevelSource = 2;
    } catch (const vb::RuntimeError&) {
        // Ends quietly, as the forecast texts do.
    }
}

}  // namespace velt
