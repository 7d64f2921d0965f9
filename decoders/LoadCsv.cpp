#include "decoders/LoadCsv.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "analysis/DewPoint.h"
#include "analysis/Hypsometric.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/WindLookups.h"
#include "core/DiagnosticLog.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderState.h"
#include "decoders/DecoderWarnings.h"
#include "decoders/VaisalaDecoders.h"
#include "diagram/PlotLayers.h"
#include "diagram/Transforms.h"
#include "platform/Prompts.h"
#include "platform/Text1252.h"
#include "sounding/CsvPreScan.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LevelSort.h"
#include "sounding/LoadState.h"
#include "sounding/MountainParameters.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "sounding/StationLookup.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr int16_t kFormatHelpTopic = 1620;
constexpr int16_t kMinimumDataHelpTopic = 920;
const std::string kCrLf2 = "\r\n\r\n";

// A fault while reading: the reading ends and the steps after the data follow.
struct ReadFault {};
// The load stops here (the check has done its clearing).
struct LoadStop {};

void Check(const std::string& text) { LogCheck("LoadSave:LoadCSV:" + text); }

// Runs nobody watches: every box goes to the stored error.
bool Unattended() {
    return Modes.quiet() || Modes.TimerActive || Modes.BatchActive || Modes.MergeMode;
}

// The quiet condition of the checks that name it: a batch run, or a loop that skips bad
// soundings.
bool Quiet() {
    return Modes.BatchActive || Modes.TimerActive || (!Modes.ScrollKey.empty() && Pgm.Skiploop == -1);
}

void Box(const std::string& text, int style, const std::string& title, int16_t help = 0) {
    if (Unattended()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
        return;
    }
    platform::MessageBoxRequest box;
    box.text = text;
    box.style = style | (help ? st::HelpButton : 0);
    box.title = title;
    box.helpContext = help;
    platform::CurrentPrompts().MsgBox(box);
}

[[noreturn]] void ErrorExit() {
    Paths.DataFileName.clear();
    Snd.VELTNAME.clear();
    Index.NumVelts = 0;
    PlotState.PlotCount = 0;
    throw LoadStop{};
}

// A check whose box is left out under the quiet condition; the load stops either way. Quiet,
// the text is still kept as the refusal's reason, so that the run can say why nothing loaded.
[[noreturn]] void QuietAwareExit(const std::string& text, const std::string& title, int16_t help = 0) {
    if (!Quiet()) {
        Box(text, st::Information, title, help);
    } else if (Unattended()) {
        Words.StoredError = text;
        Words.ErrorFlag = -1;
    }
    ErrorExit();
}

[[noreturn]] void KeywordError(const std::string& text) {
    Check("999");
    QuietAwareExit(text + kCrLf2 + "Contact NIV for assistance.", "CSV data format error");
}

// A name or unit longer than its field is told and keeps its first characters; a letter the
// file writes in UTF-8 counts as one character, so the cut never leaves half of it. True when
// it was cut.
bool CutTooLong(const std::string& kind, const std::string& what, std::string& text, long limit) {
    const auto most = static_cast<std::size_t>(limit);
    if (platform::CharacterCount(text) <= most) return false;
    // The reading goes on with the cut text: a run nobody attends keeps the notice for its
    // report instead of taking it for a refusal.
    DecoderWarning(kind + " " + what + " '" + text + "' can only be " + vb::CStr(limit) +
                       " characters long.  It will therefore be truncated.",
                   st::Information, "Too long");
    text = platform::LeftCharacters(text, most);
    return true;
}

// ---- Lines -------------------------------------------------------------------------------

// Lines as the file's line input gives them: ended by CR, CR LF; a line feed alone stays in
// the line. An empty rest after the last line end is no line.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r') {
            lines.push_back(line);
            line.clear();
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// A line of items each bare or wholly in double quotes loses those quotes (the short form of
// the forecast writer quotes its texts). Any other line is left as it is.
std::string UnquoteItems(const std::string& line) {
    if (line.find('"') == std::string::npos) return line;
    std::string out;
    std::size_t i = 0;
    while (true) {
        std::size_t j = i;
        while (j < line.size() && line[j] == ' ') ++j;
        if (j < line.size() && line[j] == '"') {
            const std::size_t close = line.find('"', j + 1);
            if (close == std::string::npos) return line;
            std::size_t k = close + 1;
            while (k < line.size() && line[k] == ' ') ++k;
            if (k < line.size() && line[k] != ',') return line;
            out += line.substr(j + 1, close - j - 1);
            if (k >= line.size()) return out;
            out += ',';
            i = k + 1;
        } else {
            const std::size_t comma = line.find(',', j);
            const std::string item = line.substr(i, comma == std::string::npos ? std::string::npos : comma - i);
            if (item.find('"') != std::string::npos) return line;
            out += item;
            if (comma == std::string::npos) return out;
            out += ',';
            i = comma + 1;
        }
    }
}

std::string CleanLine(std::string line, long& removed) {
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
    const long most = vb::Len(line) - 4;
    for (removed = 0; removed < most && !line.empty() && line.back() == ','; ++removed) line.pop_back();
    line.erase(std::remove(line.begin(), line.end(), '\t'), line.end());
    return line;
}

// Whether a line holds a field whose value is not 0: the fields after "VELT/DATA" are column
// names up to the first such field, which is the first data value.
bool HoldsNumber(const std::string& line) {
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = line.find(',', from);
        if (vb::Val(vb::Trim(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from))) != 0)
            return true;
        if (comma == std::string::npos) return false;
        from = comma + 1;
    }
}

// ---- Fields ------------------------------------------------------------------------------

// The text read as one stream of comma-separated fields; blank lines give none.
class FieldStream {
public:
    explicit FieldStream(const std::vector<std::string>& lines) {
        for (std::size_t n = 0; n < lines.size(); ++n) {
            if (vb::Trim(lines[n]).empty()) continue;
            std::size_t from = 0;
            while (true) {
                const std::size_t comma = lines[n].find(',', from);
                fields_.push_back({vb::Trim(lines[n].substr(from, comma == std::string::npos ? std::string::npos
                                                                                            : comma - from)),
                                   static_cast<long>(n)});
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
        }
    }
    bool atEnd() const { return next_ >= fields_.size(); }
    // The next field; reading past the end is a fault.
    std::string text() {
        if (atEnd()) throw ReadFault{};
        return fields_[next_++].text;
    }
    // The next field as a number: empty reads `empty`, any other text that is no number is a
    // fault.
    double number(double empty = 0) {
        const std::string t = text();
        if (t.empty()) return empty;
        if (!vb::IsNumeric(t)) throw ReadFault{};
        return vb::Val(t);
    }
    long lineOfLast() const { return next_ == 0 ? 0 : fields_[next_ - 1].line; }

private:
    struct Field {
        std::string text;
        long line;
    };
    std::vector<Field> fields_;
    std::size_t next_ = 0;
};

// ---- The reading -------------------------------------------------------------------------

enum class Column { Ozone, Omega, Cloud, LiquidWater, VaporDensity, VerticalWind, User1, User2, User3 };

struct Keywords {
    std::string temperature = "C";
    std::string moisture = "TD";
    bool metresPerSecond = false, uv = false, mils = false;
    std::string gpmReference = "MSL";
    bool gpmFeet = false;
    double missing = -999;
    bool sort = true;
    bool ozoneDeclared = false, omegaDeclared = false, cloudDeclared = false;
};

struct Candidate {
    float t = 0, m = 0;
    double height = 0;
    bool dewPoint = false;  // m holds the dew point of a humidity already
};

// The dew point of a candidate's relative humidity, in the file's temperature unit; missing
// when the humidity is, and when the humidity has no dew point.
float HumidityDewPoint(const Candidate& c, float pressure, bool kelvin) {
    if (c.m == kMissingDewPoint) return c.m;
    const double tc = kelvin ? c.t - 273.15 : c.t;
    double dp = DewPointCalc(pressure, tc, c.m, 0, "RH");
    if (dp == -999) return kMissingDewPoint;
    if (kelvin) dp += 273.15;
    return static_cast<float>(dp);
}

// A temperature and a dew point as the analysis gets them, in deg C after the Kelvin step; a
// missing dew point stays missing.
float Celsius(float t, bool kelvin) { return kelvin ? static_cast<float>(t - 273.15) : t; }
float DewPointCelsius(float td, bool kelvin) { return td == kMissingDewPoint ? td : Celsius(td, kelvin); }

// A data line that gave both a pressure and a height, in reading order: the heights a pressure
// wind without its own may be placed between.
struct HeightAnchor {
    long line = 0;
    double pressure = 0, height = 0;  // height in the frame of HGT (above ground for MSL files)
};

// A wind level made from a pressure without a height, with the data line it came from.
struct PressureWind {
    long level = 0, line = 0;
    double pressure = 0;
};

class CsvReading {
public:
    void run();

private:
    void readText();
    void headerPass();
    void fieldPass(FieldStream& in);
    bool columnPass(FieldStream& in);
    void columnChecks();
    void dataPass(FieldStream& in);
    void afterData();
    void sizeArrays();
    void duplicates();
    void placePressureWinds();
    void listedElevation();
    void dropRepeatedHeights(bool windsAligned);

    std::vector<std::string> lines_;
    std::vector<long> trailingCommas_;  // the trailing commas the cleaning took from each line
    std::string multiDtg_;
    bool multiDtgTaken_ = false;
    long dataHeader_ = -1;    // line index of "VELT/DATA"
    long descriptor_ = -1;    // of the column-description line, of "VELT/DATA" without one
    bool columnLine_ = false;
    std::string columnText_;
    long dataLines_ = 0;
    Keywords k_;
    std::vector<Column> optional_;
    bool threeColumns_ = false;
    double firstPressure_ = 0;
    std::vector<Candidate> candidates_;
    // The column the pressures of the temperatures by height are taken from: its last level is
    // the last stored level with a height (a line with its own pressure and height starts it
    // again there).
    std::optional<MeasuredHeightColumn> column_;
    std::vector<HeightAnchor> anchors_;
    std::vector<PressureWind> pressureWinds_;
    // Whether every line kept gave a temperature level and a wind level together: only then are
    // wind level i and temperature level i one level of the file.
    bool windsOnTheirLines_ = true;
    // Columns that received a value other than the missing marker or an empty field.
    bool got_[9] = {};
    // User columns whose name was cut to its 15 characters: their titles keep the whole name.
    bool extraCut_[4] = {};
    std::vector<std::string> afterHeaderFields_;
    // The ELEV keyword gave the station's elevation (not "ELEVATED", not an empty field): the
    // heights of the file are measured from it.
    bool ownElevation_ = false;
};

void CsvReading::readText() {
    Check("100");
    if (Index.NumVelts == 1) {
        lines_ = SplitLines(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveFileName)));
    } else {
        const long n = Index.SoundingNum == 0 ? 1 : Index.SoundingNum;
        const long from = Load.SoundingStartLines(n);
        long to = Load.StoredLineCount;
        for (long i = from + 1; i <= Load.StoredLineCount; ++i)
            if (vb::InStr(Load.StoredLines(i), "VELT/CSV") > 0) {
                to = i - 1;
                break;
            }
        for (long i = from; i <= to; ++i) lines_.push_back(Load.StoredLines(i));
        if (Words.LoadType_s == "VELTmultiCROS" && lines_.size() > 1 && vb::InStr(lines_[1], "VELT:DTG:") > 0) {
            multiDtg_ = vb::Mid(lines_[1], 17, 24);
            multiDtgTaken_ = true;
        }
    }
    Check("150");
    if (lines_.size() == 1 && lines_[0].find('\n') != std::string::npos) {
        // Line feeds alone: one piece per line. A last line without its line end is still a
        // line (files from Linux tools often end so); only an empty rest is none.
        const std::string whole = lines_[0];
        lines_.clear();
        std::size_t from = 0;
        while (true) {
            const std::size_t lf = whole.find('\n', from);
            const std::string piece = vb::Trim(whole.substr(from, lf == std::string::npos ? std::string::npos : lf - from));
            if (lf == std::string::npos) {
                if (!piece.empty()) lines_.push_back(piece);
                break;
            }
            lines_.push_back(piece);
            from = lf + 1;
        }
    }
    Check("200");
    std::string retrieve;
    long blank = 0, filled = 0;
    const std::string retrievePath = Paths.DriveUser + "retrieve.dat";
    for (std::string& line : lines_) {
        long removed = 0;
        line = CleanLine(UnquoteItems(line), removed);
        trailingCommas_.push_back(removed);
        retrieve += line + "\r\n";
        if (line.find('"') != std::string::npos) {
            vb::WriteFileAtomic(retrievePath, retrieve);
            Box("Embedded Quote characters were found in the data file." + kCrLf2 +
                    "Quote characters can cause data processing errors." + kCrLf2 +
                    "The following data line contains a Quote character:" + kCrLf2 + line,
                st::Information, "CSV Format Problem");
            ErrorExit();
        }
        (vb::Trim(line).empty() ? blank : filled) += 1;
    }
    vb::WriteFileAtomic(retrievePath, retrieve);
    if (blank >= filled - 3) {
        Box("Data file contains blank data lines." + kCrLf2 + "Open with a text editor to see problem.",
            st::Information, "CSV Format Problem");
        ErrorExit();
    }
}

void CsvReading::headerPass() {
    Check("250");
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        const std::string& line = lines_[n];
        if (dataHeader_ < 0 && vb::InStr(vb::UCase(line), "VELT/DATA") > 0) {
            if (n > 0 && lines_[n - 1] == "VELT/CSV")
                QuietAwareExit("The VELT/DATA header must immediately preceed the Data Column Descriptions line.",
                               "VELT/DATA format error", kFormatHelpTopic);
            dataHeader_ = static_cast<long>(n);
            descriptor_ = static_cast<long>(n);
            // The column-description line: the lines the pre-scan passes over before it (empty
            // ones, blanks, commas, words without a number) are passed over here too, so that
            // both read the file in the same columns. The first line with a number is data.
            for (std::size_t m = n + 1; m < lines_.size(); ++m) {
                if (vb::InStr(vb::UCase(lines_[m]), "PRES") > 0) {
                    columnLine_ = true;
                    columnText_ = lines_[m];
                    descriptor_ = static_cast<long>(m);
                    break;
                }
                if (HoldsNumber(lines_[m])) break;
            }
            continue;
        }
        if (dataHeader_ < 0) {
            if (vb::UCase(vb::Left(line, 7)) == "SCALAR#" && std::count(line.begin(), line.end(), ',') != 3) {
                Box("The following header line should only have 3 commas..." + kCrLf2 + line + kCrLf2 +
                        "Below is a valid example line..." + kCrLf2 + "SCALAR#1, FlightLVL, 5000, Feet AGL",
                    st::Information, "SCALAR data format error", kFormatHelpTopic);
                ErrorExit();
            }
        } else if (static_cast<long>(n) > descriptor_ && !vb::Trim(line).empty()) {
            ++dataLines_;
        }
    }
    if (dataHeader_ < 0 && dataLines_ == 0)
        Box("The 'VELT/DATA' header line is missing.", st::Information, "CSV Header Problem");
    if (columnLine_ && vb::Mid(columnText_, 5, 2) == ",,") {
        Box("The DATA header line contains too many commas as shown below." + kCrLf2 + columnText_ + kCrLf2 +
                "There should only be one (1) comma between each data column.",
            st::Exclamation, "CSV Format Error");
        ErrorExit();
    }
}

void CsvReading::fieldPass(FieldStream& in) {
    Check("300");
    Snd.PresLvl = Snd.WindLvl = Snd.PresLvlX = 0;
    Snd.VELTINFO = "CSV datafile";
    Snd.LatHem.clear();
    Snd.LonHem.clear();
    Snd.WMO_s.clear();
    Snd.StationID.clear();
    Snd.StationPlace.clear();
    Snd.ElevUnknown = 1;
    Snd.ElevM = Snd.ElevF = 0;
    Helpers.DupeAction = 0;
    Snd.LatLonFormat = "dec";
    Snd.OzoneFlag = Snd.LiquidWaterFlag = Snd.VaporDensityFlag = Snd.OmegaFlag = Snd.CloudFracFlag = Snd.WindWFlag = 0;
    // What the keywords give is this sounding's own: nothing stays from the sounding before.
    Snd.SoundingDTG2.clear();
    Snd.OzoneUnitName.clear();  // an ozone column without its OZONE line is in nbar
    Snd.ElevatedFlag = 0;
    Snd.LvlCount3 = 0;
    for (long e = 1; e <= 3; ++e) Snd.ExtraName(e).clear(), Snd.ExtraUnit(e).clear();
    for (long s = 1; s <= 6; ++s) Snd.ScalarName(s).clear(), Snd.ScalarUnit(s).clear(), Snd.Scalar(s) = 0;
    Check("350  " + Paths.DriveUser);
    Check("351");
    while (!in.atEnd()) {
        std::string f = in.text();
        LogCheck("LoadSave:LoadCSV:ABC: " + f);
        bool info = false;
    retest:
        const std::string u = vb::UCase(f);
        auto starts = [&](const char* key, long shorter) {
            return u.rfind(key, 0) == 0 && vb::Len(f) < shorter;
        };
        bool matched = false;
        if (!info && vb::Left(f, 8) == "VELT/CSV") {
            const std::string text = in.text();
            Snd.VELTINFO = text == "-999" ? "CSV data file" : text;
            Check("410  " + Snd.VELTINFO);
            f = text;
            info = true;
            goto retest;
        }
        if (starts("LAT", 5) || starts("LON", 5)) {
            const bool lat = u[2] == 'T';
            const double value = std::fabs(in.number());
            std::string hem = vb::UCase(in.text());
            if (hem.empty()) hem = lat ? "N" : "W";
            if (lat) {
                Snd.LatDM = value;
                Snd.LatHem = hem;
            } else {
                Snd.LonDM = value;
                Snd.LonHem = hem;
            }
            Check((lat ? "420  " : "430  ") + hem);
            if (lat ? (hem != "N" && hem != "S") : (hem != "E" && hem != "W"))
                QuietAwareExit("Missing or incorrect hemisphere designator." + kCrLf2 +
                                   "Correct format example follows:" + kCrLf2 + "LAT,  40.00, N\rLON, 120.00, W",
                               "Lat/Lon coordinates error", kFormatHelpTopic);
            matched = true;
        } else if (starts("ELEV", 6)) {
            const std::string value = in.text();
            if (vb::UCase(value) == "ELEVATED") {
                Snd.ElevatedFlag = -1;
            } else {
                if (!value.empty() && !vb::IsNumeric(value)) throw ReadFault{};
                const std::string unit = vb::UCase(in.text());
                if (unit == "ELEVATED") {
                    Snd.ElevatedFlag = -1;
                } else {
                    Snd.ElevUnknown = 0;
                    ownElevation_ = !value.empty();
                    if (unit == "F") {
                        Snd.ElevF = static_cast<float>(vb::RoundEven(vb::Val(value)));
                        Snd.ElevM = static_cast<float>(vb::RoundEven(Snd.ElevF * kFeetToMetres));
                    } else {
                        Snd.ElevM = static_cast<float>(vb::RoundEven(vb::Val(value)));
                        Snd.ElevF = static_cast<float>(vb::RoundEven(Snd.ElevM / kFeetToMetres));
                    }
                }
            }
            Check("440  " + vb::CStr(Snd.ElevM));
            matched = true;
        } else if (starts("ICAO", 6)) {
            Snd.StationID = in.text();
            Check("485  " + Snd.StationID);
            matched = true;
        } else if (starts("WMO", 5)) {
            Snd.WMO_s = in.text();
            if (Snd.WMO_s == "/////") Snd.WMO_s.clear();
            Check("480  " + Snd.WMO_s);
            matched = true;
        } else if (starts("TEMPERATURE", 15)) {
            k_.temperature = vb::UCase(vb::Trim(in.text()));
            Check("460  " + k_.temperature);
            if (k_.temperature != "C" && k_.temperature != "K") KeywordError("Temperature units be must be 'C' or 'K'");
            matched = true;
        } else if (starts("MOISTURE", 10)) {
            k_.moisture = vb::UCase(in.text());
            Check("470  " + k_.moisture);
            matched = true;
        } else if (starts("WIND", 6)) {
            const std::string unit = vb::UCase(in.text());
            k_.metresPerSecond = vb::InStr(unit, "M/S") > 0;
            k_.uv = vb::InStr(unit, "U/V") > 0;
            k_.mils = vb::InStr(unit, "MILS") > 0;
            Snd.WindUnitMS = k_.metresPerSecond ? 1 : 0;
            Check("490  " + unit);
            matched = true;
        } else if (starts("GPM", 5)) {
            const std::string reference = vb::UCase(in.text());
            k_.gpmReference = reference == "AGL" ? "AGL" : "MSL";
            Check("500  " + k_.gpmReference);
            std::string unit = in.text();
            if (vb::UCase(unit) == "F" || vb::UCase(unit) == "M") {
                k_.gpmFeet = vb::UCase(unit) == "F";
                matched = true;
            } else {
                // No unit: heights stay in metres and the field is the next keyword's.
                f = unit;
                info = false;
                goto retest;
            }
        } else if (starts("DTG", 5)) {
            const std::string value = in.text();
            Check("505  " + value);
            if (vb::Len(value) != 19 || std::count(value.begin(), value.end(), '-') != 2 ||
                std::count(value.begin(), value.end(), ':') != 2)
                KeywordError("The DTG value must be in this format:  YYYY-MM-DD HH:NN:SS" + kCrLf2 +
                             ". . .  Here is a sample of your data: " + value + kCrLf2 +
                             "The DTG value must also be in UTC (or Zulu) time.");
            Snd.SoundingDTG2 = "DTG: " + value;
            matched = true;
        } else if (starts("MISS", 8)) {
            const std::string value = in.text();
            Check("510  " + value);
            if (value.empty()) KeywordError("The MISSING value can not be 'null'.");
            if (!NumberCheck(value) || !vb::IsNumeric(value)) {
                Box("Your Missing data indicator is: " + value + kCrLf2 + "Only numbers (+ or -) are allowed.",
                    st::Information, "Missing data indicator problem");
                ErrorExit();
            }
            if (std::fabs(vb::Val(value)) > 32000) {
                Box("The " + value + " missing value declaration is too large." + kCrLf2 + "It must be within +/-32000",
                    st::Information, "Missing value problem");
                ErrorExit();
            }
            k_.missing = vb::Val(value);
            matched = true;
        } else if (starts("SORT", 6)) {
            const std::string value = vb::UCase(in.text());
            Check("520  " + value);
            if (value == "YES" || value == "Y") k_.sort = true;
            else if (value == "NO" || value == "N") k_.sort = false;
            else
                KeywordError("Problem is with your CSV file header information." + kCrLf2 +
                             "The SORT option must be YES or NO.");
            matched = true;
        } else if (starts("OZONE", 7)) {
            const std::string unit = vb::UCase(in.text());
            Check("530  " + unit);
            if (unit == "NBAR") Snd.OzoneUnitName = "nbar";
            else if (unit == "MPA") Snd.OzoneUnitName = "mPa";
            else if (unit == "PPB") Snd.OzoneUnitName = "ppb";
            else {
                Snd.OzoneUnitName.clear();
                Box("Ozone units must be 'nbar' or 'mPa' or 'ppb'", 0, "Ozone data problem...");
            }
            if (!columnLine_) k_.ozoneDeclared = true;
            matched = true;
        }
        if (!matched) {
            for (long s = 1; s <= 6 && !matched; ++s) {
                if (!starts(("SCALAR#" + vb::CStr(s)).c_str(), 10)) continue;
                std::string name = in.text();
                const float value = static_cast<float>(in.number());
                std::string unit = in.text();
                CutTooLong("Scalar", "Name", name, 10);
                CutTooLong("Scalar", "Units", unit, 7);
                Snd.ScalarName(s) = name;
                Snd.Scalar(s) = value;
                Snd.ScalarUnit(s) = UnitsTransform(unit);
                matched = true;
            }
        }
        if (!matched && !columnLine_ && u.rfind("OMEGA", 0) == 0) {
            k_.omegaDeclared = true;
            Check("540");
            matched = true;
        }
        if (!matched && !columnLine_ && u.rfind("CFRL", 0) == 0) {
            k_.cloudDeclared = true;
            Check("550");
            matched = true;
        }
        if (!matched && !info) {
            for (long e = 1; e <= 3 && !matched; ++e) {
                if (u != "EXTRA#" + vb::CStr(e) && f != "#" + vb::CStr(e)) continue;
                std::string name = in.text();
                std::string unit = in.text();
                if (CutTooLong("Extra", "Name", name, 15)) extraCut_[e] = true;
                CutTooLong("Extra", "Units", unit, 7);
                Snd.ExtraName(e) = name;
                Snd.ExtraUnit(e) = UnitsTransform(unit);
                matched = true;
            }
        }
        if (!matched && u.rfind("VELT/DATA", 0) == 0) return;
        if (!matched && !info) Check("401  " + f);
    }
}

bool CsvReading::columnPass(FieldStream& in) {
    Check("900");
    while (!in.atEnd()) {
        const std::string f = in.text();
        if (vb::Val(f) != 0) {
            firstPressure_ = vb::Val(f);
            return true;
        }
        afterHeaderFields_.push_back(f);
    }
    Check("910");
    return false;
}

void CsvReading::columnChecks() {
    Check("400");
    for (long e = 1; e <= 3; ++e) {
        const std::string& name = Snd.ExtraName(e);
        if (name.empty()) continue;
        const auto titled = [&](const std::string& title) {
            return title == name || (extraCut_[e] && title.rfind(name, 0) == 0);
        };
        if (std::none_of(afterHeaderFields_.begin(), afterHeaderFields_.end(), titled)) {
            Box("Data Item #" + vb::CStr(e) + " >> " + name + " << could not be found in the VELT/DATA header line." +
                    kCrLf2 + "Contact NIV for assistance.",
                st::Exclamation, "CSV Supplemental data error");
            ErrorExit();
        }
    }
    if (!columnLine_) {
        if (k_.ozoneDeclared) optional_.push_back(Column::Ozone);
        if (k_.omegaDeclared) optional_.push_back(Column::Omega);
        if (k_.cloudDeclared) optional_.push_back(Column::Cloud);
        return;
    }
    std::vector<std::string> names;
    {
        std::size_t from = 0;
        while (true) {
            const std::size_t comma = columnText_.find(',', from);
            names.push_back(columnText_.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
            if (comma == std::string::npos) break;
            from = comma + 1;
        }
    }
    auto name = [&](std::size_t i) { return i < names.size() ? vb::UCase(names[i]) : std::string(); };
    if (vb::Trim(names.size() > 2 ? names[2] : std::string()) != k_.moisture) {
        Box("Your data header lines specify this moisture variable ..." + kCrLf2 + "     MOISTURE," + k_.moisture +
                kCrLf2 + "However, your data header line indicates something different ..." + kCrLf2 + "     " +
                columnText_,
            st::Information, "CSV Data Header Inconsistency", kFormatHelpTopic);
        ErrorExit();
    }
    auto has = [](const std::string& s, const char* t) { return s.find(t) != std::string::npos; };
    const char* missing = nullptr;
    if (!has(name(1), "TEMP")) missing = "TEMP";
    else if (has(name(2), "TD") == has(name(2), "RH")) missing = "TD or RH";
    else if (!has(name(3), "WIND") && !has(name(3), "UU")) missing = "WIND or UU";
    else if (!has(name(4), "SPEED") && !has(name(4), "VV")) missing = "SPEED or VV";
    else if (!has(name(5), "GPM")) missing = "GPM";
    if (missing)
        KeywordError("There is an error with the mandatory data header line." + kCrLf2 + "Data column:  " + missing +
                     "  is missing.");
    if (has(columnText_, "UU") && has(columnText_, "VV")) k_.uv = true;

    // The optional columns after the sixth, in the order they stand.
    const std::string upper = vb::UCase(columnText_);
    std::size_t sixthStart = 0;
    for (int c = 0; c < 5; ++c) sixthStart = upper.find(',', sixthStart) + 1;
    const std::size_t sixthEnd = sixthStart + names[5].size();
    std::vector<std::pair<std::size_t, Column>> found;
    auto find = [&](const std::string& token, Column c, std::size_t from) {
        const std::size_t at = upper.find(token, from);
        if (!token.empty() && at != std::string::npos) found.push_back({at, c});
    };
    find("OZONE", Column::Ozone, sixthEnd);
    find("OMEGA", Column::Omega, sixthEnd);
    find("CFRL", Column::Cloud, sixthStart);
    find("LIQWAT", Column::LiquidWater, sixthEnd);
    find("VAPDEN", Column::VaporDensity, sixthEnd);
    find("WSPEED", Column::VerticalWind, sixthEnd);
    for (long e = 1; e <= 3; ++e)
        if (!Snd.ExtraName(e).empty())
            find(vb::UCase(Snd.ExtraName(e)), static_cast<Column>(static_cast<int>(Column::User1) + e - 1), sixthEnd);
    std::stable_sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& f : found) optional_.push_back(f.second);
}

void CsvReading::sizeArrays() {
    const long n = kCsvLevelCapacity;
    for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD, &Snd.VVEL, &Snd.OZONE, &Snd.OMEGA, &Snd.CLOUDFRAC,
                    &Snd.LIQW, &Snd.VDEN})
        a->redim(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.HT.redim(n);
    for (long e = 1; e <= 3; ++e) {
        Snd.ExtraData(e).redim(n);
        Snd.ExtraSet(e) = "W";
    }
    if (Modes.MergeMode) CsvRead.LvlHgt.redim(n);
}

void CsvReading::dataPass(FieldStream& in) {
    sizeArrays();
    const double miss = k_.missing;
    const bool msl = k_.gpmReference == "MSL";
    const bool kelvin = k_.temperature == "K";
    const bool rh = k_.moisture == "RH";
    threeColumns_ = !columnLine_ && dataHeader_ >= 0 && [&] {
        // The first data line: the first non-blank line after the data header.
        for (std::size_t n = static_cast<std::size_t>(dataHeader_) + 1; n < lines_.size(); ++n)
            if (!vb::Trim(lines_[n]).empty()) return std::count(lines_[n].begin(), lines_[n].end(), ',') == 2;
        return false;
    }();
    double windBase = 0;
    bool profile = false;
    for (long line = 1; line <= dataLines_ && (line == 1 || !in.atEnd()); ++line) {
        // The ozone merge window shows how far its result has been read.
        if (Modes.OzoneMergeRun) OzoneMergeDecodeProgress(0, dataLines_, line);
        // 1. Pressure, temperature, moisture.
        double P;
        bool pNumber = true;
        if (line == 1) {
            P = firstPressure_;
        } else {
            const std::string text = in.text();
            if (text.empty()) break;
            pNumber = vb::IsNumeric(text);
            P = pNumber ? vb::Val(text) : miss;
        }
        if (P == 0 && pNumber) break;
        // An empty field of a data line is no value, as the missing value is (read as 0 it was
        // a 0 deg C level, a saturated dew point, a north wind or a calm the file never gave).
        const double T = in.number(miss);
        double M = in.number(miss);
        bool storedPressure = false, storedWind = false, candidate = false, pressureWind = false;
        const int16_t pres0 = Snd.PresLvl, wind0 = Snd.WindLvl;
        const std::size_t cand0 = candidates_.size();
        const std::optional<MeasuredHeightColumn> column0 = column_;
        Candidate cand;
        if (P == miss || T == miss) {
            // 2. A temperature without pressure may get one from its height.
            if (P == miss && T != miss) {
                candidate = true;
                cand.t = static_cast<float>(T);
                cand.m = M == miss ? kMissingDewPoint : static_cast<float>(M);
            }
        } else {
            // 3. A pressure level.
            for (long e = 1; e <= 3; ++e) Snd.ExtraSet(e) = "P";
            if (Snd.PresLvl >= kCsvLevelCapacity) throw ReadFault{};
            const long i = ++Snd.PresLvl;
            storedPressure = true;
            if (M == miss) M = kMissingDewPoint;
            Snd.PRS(i) = static_cast<float>(P);
            Snd.TMP(i) = static_cast<float>(T);
            if (M != kMissingDewPoint && static_cast<float>(M) != kMissingDewPoint && rh) {
                const double tc = kelvin ? T - 273.15 : T;
                double dp = DewPointCalc(P, tc, static_cast<float>(M), 0, "RH");
                if (dp == -999) ErrorExit();
                if (kelvin) dp += 273.15;
                if (dp > Snd.TMP(i)) dp = Snd.TMP(i);
                M = dp;
            }
            Snd.DPT(i) = static_cast<float>(M);
        }
        // 4. Wind and height.
        double D = miss, S = miss, H = miss;
        if (!threeColumns_) {
            D = in.number(miss);
            S = in.number(miss);
            H = in.number(miss);
            if (k_.gpmFeet && H != miss) H *= kFeetToMetres;
            if (Modes.MergeMode && storedPressure)
                CsvRead.LvlHgt(Snd.PresLvl) = static_cast<int32_t>(vb::RoundEven(H) - (msl ? Snd.ElevM : 0));
        }
        const bool heightGiven = H != miss;
        if (candidate && heightGiven) cand.height = vb::RoundEven(H) - (msl ? Snd.ElevM : 0);
        // 5. A wind level.
        if ((D != miss && S != miss) || candidate) {
            if (D != miss && S != miss) {
                if (k_.uv) {
                    // Components of the air's motion: the wind comes from the opposite bearing.
                    const WindVector w = UV(-D, -S);
                    D = w.dir;
                    S = w.spd;
                } else if (D == 0 && S > 0) {
                    // A wind from the north written as 0: north with its speed, as every other
                    // reader takes it. In mils north is 6400, which the conversion after the data
                    // turns into 360 degrees (360 set here would end as 20).
                    D = k_.mils ? 6400 : 360;
                } else if (D == 0 || S == 0) {
                    D = 360;
                    S = 0;
                }
                if (k_.metresPerSecond && S > 0) S = vb::Round(S / kKnotsToMetresPerSecond, 1);
            }
            if (S < 0 && S != miss) {
                Box("Some wind data contain negative speeds.", st::Information, "Wind data problem");
            } else if (P != miss && !heightGiven) {
                if (Snd.WindLvl >= kCsvLevelCapacity) throw ReadFault{};
                const long w = ++Snd.WindLvl;
                Snd.DIR(w) = vb::CInt(D);
                Snd.SPD(w) = static_cast<float>(S);
                Snd.HGT(w) = vb::RoundEven(GPM(static_cast<float>(P), 0)) - Snd.ElevM;
                if (w == 1) windBase = vb::RoundEven(Snd.HGT(1));
                Snd.HGT(w) -= windBase;
                Snd.HT(w) = P;
                if (D < 0 || S < 0) --Snd.WindLvl;
                else pressureWind = true;
            } else if (!heightGiven) {
                Box("Some wind data have no Pressure or Height values.  Winds must either have an associated Pressure "
                    "or Height value.",
                    st::Information, "Data Problem");
                candidate = false;  // no height: no temperature level either
            } else {
                if (Snd.WindLvl >= kCsvLevelCapacity) throw ReadFault{};
                const long w = ++Snd.WindLvl;
                double h = vb::RoundEven(H) - (msl ? Snd.ElevM : 0);
                if (h < 0 && w == 1) h = 0;
                Snd.HGT(w) = h;
                Snd.DIR(w) = vb::CInt(D);
                Snd.SPD(w) = static_cast<float>(S);
                if (D < 0 || S < 0) --Snd.WindLvl;
            }
            // A temperature by height becomes a pressure level: at the pressure the hypsometric
            // step on the temperatures gives from the last stored level with a height (a line's
            // own pressure, or one made so), or at the standard pressure of its height while
            // there is none, so that the analysis integrates it back to its own height. (The
            // standard pressure of every height, to a whole hPa, put such levels metres to tens
            // of metres from their heights.)
            if (candidate) {
                candidates_.push_back(cand);
                if (Snd.WindLvl >= 1) {
                    const long i = ++Snd.PresLvl;
                    storedPressure = true;
                    Snd.PRS(i) = static_cast<float>(vb::RoundEven(Scaler(cand.height + Snd.ElevM, "METER", "P")));
                    Snd.TMP(i) = cand.t;
                    float m = cand.m;
                    if (rh) {
                        // A humidity the dew point cannot be found for leaves the dew point
                        // missing; the candidate keeps the dew point for a sounding of
                        // heights alone.
                        m = HumidityDewPoint(cand, Snd.PRS(i), kelvin);
                        candidates_.back().m = m;
                        candidates_.back().dewPoint = true;
                    }
                    Snd.DPT(i) = m;
                    const float t = Celsius(cand.t, kelvin), td = DewPointCelsius(m, kelvin);
                    if (column_) Snd.PRS(i) = column_->Above(cand.height, t, td);
                    else column_.emplace(Snd.PRS(i), cand.height, t, td);
                    const long w = Snd.WindLvl;
                    if (Snd.DIR(w) == miss || Snd.SPD(w) == miss) --Snd.WindLvl;
                }
            }
            if (Snd.ElevatedFlag && !candidate && Snd.HGT(0) == 0 && Snd.WindLvl == 1) Snd.HGT(0) = Snd.HGT(1);
        }
        storedWind = Snd.WindLvl > wind0;
        // 6. An elevated sounding's base from the heights of lines without wind.
        if (!storedWind && Snd.ElevatedFlag) {
            if (line == 1 && !heightGiven) {
                Box("Since you did not specify a GPM Height value for the 1st data level, VELT will assign a value of "
                    "ZERO meters.",
                    st::Information, "Elevated Sounding Warning");
                Snd.HGT(1) = 0;
            } else if (heightGiven) {
                // Above the station, as the winds' heights are.
                const double h = vb::RoundEven(H) - (msl ? Snd.ElevM : 0);
                Snd.HGT(0) = line == 1 ? h : std::min(Snd.HGT(0), h);
            }
        }
        // 7. The optional columns.
        for (const Column c : optional_) {
            const std::string text = in.text();
            double v = text.empty() ? 0 : (vb::IsNumeric(text) ? vb::Val(text) : throw ReadFault{});
            const bool value = !text.empty() && v != miss;
            const int ci = static_cast<int>(c);
            if (c >= Column::User1) {
                const long e = ci - static_cast<int>(Column::User1) + 1;
                if (e == 1 && !profile && Snd.PresLvl == 0 && Snd.WindLvl == 0) profile = true;
                if (profile && e == 1) {
                    const long w = ++Snd.WindLvl;
                    Snd.HGT(w) = H;
                    storedWind = true;
                }
                const long at = storedPressure && !profile ? Snd.PresLvl : Snd.WindLvl;
                if (at >= 1) Snd.ExtraData(e)(at) = text.empty() ? 0.0f : (v == miss ? -999.0f : static_cast<float>(v));
                got_[ci] = got_[ci] || value;
                continue;
            }
            if (!value) v = 0;
            if (c == Column::VerticalWind) {
                if (storedWind) {
                    Snd.VVEL(Snd.WindLvl) = static_cast<float>(v);
                    got_[ci] = got_[ci] || value;
                }
                continue;
            }
            if (!storedPressure) continue;
            const long i = Snd.PresLvl;
            got_[ci] = got_[ci] || value;
            switch (c) {
                case Column::Ozone: Snd.OZONE(i) = static_cast<float>(vb::Round(v, 2)); break;
                case Column::Omega: Snd.OMEGA(i) = static_cast<float>(vb::Round(v, 1)); break;
                case Column::Cloud: Snd.CLOUDFRAC(i) = static_cast<float>(vb::RoundEven(v)); break;
                case Column::LiquidWater: Snd.LIQW(i) = static_cast<float>(v); break;
                case Column::VaporDensity: Snd.VDEN(i) = static_cast<float>(v); break;
                default: break;
            }
        }
        // 8. Files that must not be sorted lose the levels out of order (only this line's).
        if (!k_.sort) {
            const bool pressureBack = storedPressure && Snd.PresLvl >= 2 && Snd.PRS(Snd.PresLvl) >= Snd.PRS(Snd.PresLvl - 1);
            const bool heightBack = storedWind && Snd.WindLvl >= 2 && Snd.HGT(Snd.WindLvl) <= Snd.HGT(Snd.WindLvl - 1);
            if (pressureBack || heightBack) {
                Snd.PresLvl = pres0;
                Snd.WindLvl = wind0;
                candidates_.resize(cand0);
                column_ = column0;
                continue;
            }
        }
        if (storedPressure != storedWind) windsOnTheirLines_ = false;
        if (P != miss && heightGiven && P > 0) anchors_.push_back({line, P, vb::RoundEven(H) - (msl ? Snd.ElevM : 0)});
        // A pressure level with its height: the temperatures by height above it go on from it.
        if (storedPressure && !candidate && heightGiven) {
            const long i = Snd.PresLvl;
            column_.emplace(Snd.PRS(i), vb::RoundEven(H) - (msl ? Snd.ElevM : 0), Celsius(Snd.TMP(i), kelvin),
                            DewPointCelsius(Snd.DPT(i), kelvin));
        }
        if (pressureWind && Snd.WindLvl > wind0) pressureWinds_.push_back({wind0 + 1, line, P});
    }
    Snd.ProfileOnly = profile ? -1 : 0;
    placePressureWinds();
}

// A pressure wind read without a height lies on the standard atmosphere, measured from the
// first pressure wind. Between two lines that give their heights that guess can fall far from
// both (a level 130 m below its neighbours, under the ground): there it takes its height from
// them instead, linearly in the logarithm of pressure. The next height is known only once the
// file is read, so this waits for the last data line.
void CsvReading::placePressureWinds() {
    if (anchors_.empty() || pressureWinds_.empty()) return;
    std::size_t next = 0;  // the first anchor after the wind's line
    for (const PressureWind& w : pressureWinds_) {
        while (next < anchors_.size() && anchors_[next].line < w.line) ++next;
        if (next == 0 || next >= anchors_.size() || w.level > Snd.WindLvl) continue;
        const HeightAnchor& below = anchors_[next - 1];
        const HeightAnchor& above = anchors_[next];
        const double lo = std::min(below.pressure, above.pressure), hi = std::max(below.pressure, above.pressure);
        if (!(lo < w.pressure && w.pressure < hi)) continue;
        const double share = std::log(below.pressure / w.pressure) / std::log(below.pressure / above.pressure);
        Snd.HGT(w.level) = vb::RoundEven(below.height + share * (above.height - below.height));
    }
}

void CsvReading::duplicates() {
    Check("800");
    if (!WriteDuplicateReport()) return;
    Check("890  test1=" + vb::Str(CsvRead.test1) + "  test2=" + vb::Str(CsvRead.DupeHeightCount));

    if (Helpers.DupeAnswer == 0) DupeDataPreProcessor(CsvRead.test1, CsvRead.DupeHeightCount);
    else Helpers.DupeAction = Helpers.DupeAnswer == 1 ? 0 : -1;
    if (Helpers.DupeAction == -1) return;

    // The earlier of two equal levels goes, with every value kept per level.
    long k = 0;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        if (i < Snd.PresLvl && Snd.PRS(i) == Snd.PRS(i + 1)) continue;
        ++k;
        Snd.PRS(k) = Snd.PRS(i);
        Snd.TMP(k) = Snd.TMP(i);
        Snd.DPT(k) = Snd.DPT(i);
        for (auto* a : {&Snd.OZONE, &Snd.OMEGA, &Snd.CLOUDFRAC, &Snd.VDEN, &Snd.LIQW})
            if (a->allocated() && i <= a->ubound()) (*a)(k) = (*a)(i);
        for (long e = 1; e <= 3; ++e)
            if (Snd.ExtraSet(e) == "P" && Snd.ExtraData(e).allocated() && i <= Snd.ExtraData(e).ubound())
                Snd.ExtraData(e)(k) = Snd.ExtraData(e)(i);
        if (Modes.MergeMode && CsvRead.LvlHgt.allocated() && i <= CsvRead.LvlHgt.ubound()) CsvRead.LvlHgt(k) = CsvRead.LvlHgt(i);
    }
    Snd.PresLvl = static_cast<int16_t>(k);
    k = 0;
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        if (i < Snd.WindLvl && Snd.HGT(i) == Snd.HGT(i + 1)) continue;
        ++k;
        Snd.HGT(k) = Snd.HGT(i);
        Snd.DIR(k) = Snd.DIR(i);
        Snd.SPD(k) = Snd.SPD(i);
        if (Snd.HT.allocated() && i <= Snd.HT.ubound()) Snd.HT(k) = Snd.HT(i);
        if (Snd.VVEL.allocated() && i <= Snd.VVEL.ubound()) Snd.VVEL(k) = Snd.VVEL(i);
        for (long e = 1; e <= 3; ++e)
            if (Snd.ExtraSet(e) != "P" && Snd.ExtraData(e).allocated() && i <= Snd.ExtraData(e).ubound())
                Snd.ExtraData(e)(k) = Snd.ExtraData(e)(i);
    }
    Snd.WindLvl = static_cast<int16_t>(k);
}

// The elements 1..count of `a` whose drop mark (0-based) is clear, moved down in their order.
template <class A>
void CompactLevels(A& a, const std::vector<bool>& drop, long count) {
    if (!a.allocated()) return;
    long k = 0;
    for (long i = 1; i <= count && i <= a.ubound(); ++i) {
        if (drop[static_cast<std::size_t>(i - 1)]) continue;
        a(++k) = a(i);
    }
}

// Two lines of temperatures by height alone at one height would be two levels at one pressure
// that no pressure of the column can tell apart: they are one level, the later line's, as of
// two equal levels of any sounding, and the user is told. With `windsAligned` each line also
// stored its wind (and its columns) at its own place, which go with it.
void CsvReading::dropRepeatedHeights(bool windsAligned) {
    const std::size_t n = candidates_.size();
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return candidates_[a].height < candidates_[b].height; });
    std::vector<bool> drop(n, false);
    std::string heights;
    long dropped = 0;
    for (std::size_t k = 1; k < n; ++k) {
        const Candidate &earlier = candidates_[order[k - 1]], &later = candidates_[order[k]];
        if (earlier.height != later.height) continue;
        // Equal heights stand in file order: the earlier line goes.
        drop[order[k - 1]] = true;
        ++dropped;
        const double asGiven = later.height + (k_.gpmReference == "MSL" ? Snd.ElevM : 0);
        const std::string text = vb::CStr(asGiven) + " m";
        if (heights.find(text) == std::string::npos) heights += (heights.empty() ? "" : ", ") + text;
    }
    if (dropped == 0) return;
    std::vector<Candidate> kept;
    for (std::size_t i = 0; i < n; ++i)
        if (!drop[i]) kept.push_back(candidates_[i]);
    candidates_ = std::move(kept);
    if (windsAligned) {
        const long count = static_cast<long>(n);
        CompactLevels(Snd.HGT, drop, count);
        CompactLevels(Snd.DIR, drop, count);
        CompactLevels(Snd.SPD, drop, count);
        CompactLevels(Snd.HT, drop, count);
        CompactLevels(Snd.VVEL, drop, count);
        for (auto* a : {&Snd.OZONE, &Snd.OMEGA, &Snd.CLOUDFRAC, &Snd.LIQW, &Snd.VDEN}) CompactLevels(*a, drop, count);
        for (long e = 1; e <= 3; ++e) CompactLevels(Snd.ExtraData(e), drop, count);
        Snd.WindLvl = static_cast<int16_t>(Snd.WindLvl - dropped);
        Snd.PresLvl = static_cast<int16_t>(Snd.PresLvl - dropped);
    }
    DecoderWarning("Temperatures are given twice at one height (" + heights + ")." + kCrLf2 +
                       "VELT keeps the later line of each such height as the level there.",
                   st::Information, "Repeated height");
}

// A file that gives no elevation of its own stands on its station's in the station list. The
// data lines take their heights above sea level to heights above the station, and place the
// levels of heights alone at the pressures of theirs, as they are read: the elevation must be
// known before them (learned from the list after them, every height above sea level stood that
// elevation too high). The list's other station items come after the data, as before.
void CsvReading::listedElevation() {
    const std::string wmo = vb::Trim(Snd.WMO_s);
    if (wmo.empty() || !vb::IsNumeric(wmo)) return;
    try {
        if (const std::optional<StationRecord> s = FindStationNumbered(wmo)) {
            Snd.ElevM = s->elevM;
            Snd.ElevF = static_cast<float>(vb::CLng(s->elevM / kFeetToMetres));
        }
    } catch (const vb::RuntimeError&) {
        // No usable station list: the station step after the data says so.
    }
}

// Arrays cut to their counts (an empty count leaves an empty array).
template <class A>
void Cut(A& a, long n) {
    if (n > 0) a.redimPreserve(n);
    else a.erase();
}

void CsvReading::afterData() {
    Check("450");
    // 1. Temperatures by height alone.
    long cands = static_cast<long>(candidates_.size());
    const bool alone = Snd.PresLvl == 0 && Snd.WindLvl == 0;
    const bool heightTemps = cands > 0 && (alone || (Snd.PresLvl == Snd.WindLvl && Snd.WindLvl == cands));
    if (heightTemps) {
        dropRepeatedHeights(!alone);
        cands = static_cast<long>(candidates_.size());
        Snd.LvlCount3 = static_cast<int16_t>(cands);
        Snd.PresLvl = 0;
    }
    // 2. Too few levels.
    if (!Modes.MergeMode && Snd.PresLvl < 2 && Snd.WindLvl < 2 && Snd.LvlCount3 < 2) {
        if (Encoders.WmoEncodeRun || Encoders.CsvEncodeRun || Encoders.BufkitEncodeRun || Encoders.BufrEncodeRun ||
            Modes.SectionBuild || Helpers.MultiViewRun) {
            Encoders.BadSoundingFlag = -1;
            throw LoadStop{};
        }
        Box("VELT found" + vb::Str(static_cast<long>(Snd.PresLvl)) + " levels of Pressure/Temperature data, and\r" +
                "and found" + vb::Str(static_cast<long>(Snd.WindLvl)) + " levels of Height/Wind data." + kCrLf2 +
                "You must have at least 2 levels of either Pres/Temp data, or 2 levels of Hgt/Wind data for VELT to "
                "create a sounding profile." +
                kCrLf2 +
                "Also note that any other (or special) data will be ignored if beyond the vertical extent of the "
                "Pressure and Height ranges." +
                kCrLf2 +
                "If your data contains the required minimum data and you still get this error, then your data most "
                "likely contains values beyond normal thermodynamic limits.  Use a text editor to inspect data.",
            st::Exclamation, "Minimum data problem", kMinimumDataHelpTopic);
        ErrorExit();
    }
    // 3.-4. Arrays cut to the counts.
    try {
        const long p = Snd.PresLvl, w = Snd.WindLvl;
        if (Snd.ProfileOnly) {
            Cut(Snd.HGT, w);
            Cut(Snd.HT, w);
        } else {
            for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) Cut(*a, p);
            if (Modes.MergeMode) Cut(CsvRead.LvlHgt, p);
            Cut(Snd.HGT, w);
            Cut(Snd.DIR, w);
            Cut(Snd.SPD, w);
            Cut(Snd.HT, w);
            Snd.PWindPRS.erase();
            Snd.PWindDIR.erase();
            Snd.PWindSPD.erase();
        }
        if (heightTemps) {
            const long n = cands;
            for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) a->redim(n);
            Snd.HGT.redim(n);
            // A humidity becomes the level's dew point here when no line made it one (a line
            // without a wind gives no level while the file is read).
            const bool rh = k_.moisture == "RH";
            for (long i = 1; i <= n; ++i) {
                const Candidate& c = candidates_[static_cast<std::size_t>(i - 1)];
                Snd.TMP(i) = c.t;
                Snd.DPT(i) = rh && !c.dewPoint
                                 ? HumidityDewPoint(c, Scaler(c.height + Snd.ElevM, "METER", "P"), k_.temperature == "K")
                                 : c.m;
                Snd.HGT(i) = c.height;
            }
            // The lowest level at the standard pressure of its height above sea level; each
            // level above, in the order of the heights, at the pressure the hypsometric step on
            // the temperatures gives from the one below it, so that the analysis integrates the
            // levels back to their own heights.
            std::vector<long> up(static_cast<std::size_t>(n));
            for (long i = 1; i <= n; ++i) up[static_cast<std::size_t>(i - 1)] = i;
            std::stable_sort(up.begin(), up.end(), [](long a, long b) { return Snd.HGT(a) < Snd.HGT(b); });
            const bool kelvin = k_.temperature == "K";
            const long lowest = up.front();
            Snd.PRS(lowest) = Scaler(Snd.HGT(lowest) + Snd.ElevM, "METER", "P");
            MeasuredHeightColumn column(Snd.PRS(lowest), Snd.HGT(lowest), Celsius(Snd.TMP(lowest), kelvin),
                                        DewPointCelsius(Snd.DPT(lowest), kelvin));
            for (std::size_t k = 1; k < up.size(); ++k) {
                const long i = up[k];
                Snd.PRS(i) = column.Above(Snd.HGT(i), Celsius(Snd.TMP(i), kelvin), DewPointCelsius(Snd.DPT(i), kelvin));
            }
            Snd.PresLvl = static_cast<int16_t>(n);
        }
        const long pn = Snd.PresLvl;
        Snd.OzoneFlag = std::count(optional_.begin(), optional_.end(), Column::Ozone) ? -1 : 0;
        Snd.OmegaFlag = std::count(optional_.begin(), optional_.end(), Column::Omega) ? -1 : 0;
        Snd.CloudFracFlag = std::count(optional_.begin(), optional_.end(), Column::Cloud) ? -1 : 0;
        Snd.LiquidWaterFlag = std::count(optional_.begin(), optional_.end(), Column::LiquidWater) ? -1 : 0;
        Snd.VaporDensityFlag = std::count(optional_.begin(), optional_.end(), Column::VaporDensity) ? -1 : 0;
        Snd.WindWFlag = std::count(optional_.begin(), optional_.end(), Column::VerticalWind) ? -1 : 0;
        auto cutColumn = [&](vb::Array<float>& a, int16_t flag, long n) {
            if (flag) Cut(a, n);
            else a.erase();
        };
        cutColumn(Snd.OZONE, Snd.OzoneFlag, pn);
        cutColumn(Snd.OMEGA, Snd.OmegaFlag, pn);
        cutColumn(Snd.CLOUDFRAC, Snd.CloudFracFlag, pn);
        cutColumn(Snd.LIQW, Snd.LiquidWaterFlag, pn);
        cutColumn(Snd.VDEN, Snd.VaporDensityFlag, pn);
        cutColumn(Snd.VVEL, Snd.WindWFlag, Snd.WindLvl);
        if (Snd.OzoneUnitName.empty() && Snd.OzoneFlag) Snd.OzoneUnitName = "nbar";
        for (long e = 1; e <= 3; ++e) {
            if (Snd.ExtraName(e).empty()) Snd.ExtraData(e).erase();
            else Cut(Snd.ExtraData(e), pn > 0 ? pn : Snd.WindLvl);
        }
    } catch (const vb::RuntimeError&) {
        // A fault here goes on at the Kelvin step.
    }
    // 5. The sounding's own levels are written back line by line (wind level i beside temperature
    // level i) only when each wind came with its level; otherwise the merged levels are.
    Snd.WindLvlSave = Snd.WindLvl;
    Snd.CSVLevelSource = windsOnTheirLines_ ? 2 : 1;
    // 6. Kelvin to Celsius.
    if (k_.temperature == "K") {
        for (long i = 1; i <= Snd.PresLvl; ++i) {
            Snd.TMP(i) = static_cast<float>(Snd.TMP(i) - 273.15);
            if (Snd.DPT(i) != kMissingDewPoint) Snd.DPT(i) = static_cast<float>(Snd.DPT(i) - 273.15);
            if (Snd.DPT(i) != kMissingDewPoint && Snd.DPT(i) > Snd.TMP(i)) Snd.DPT(i) = Snd.TMP(i);
        }
    }
    // 7. The station list gives position and elevation.
    if (!Snd.WMO_s.empty()) {
        const std::string own = Snd.VELTINFO;
        // The heights above were taken from the file's own elevation: the list's (which may
        // differ by metres to tens of metres) would move every one of them.
        const float elevM = Snd.ElevM, elevF = Snd.ElevF;
        Station();
        if (ownElevation_) {
            Snd.ElevM = elevM;
            Snd.ElevF = elevF;
            Snd.ElevUnknown = 0;
        }
        if (!(own.empty() && !Snd.VELTINFO.empty())) Snd.VELTINFO = own;
        if (Words.MSG == "error") Words.MSG.clear();
        Mountain();
    }
    // 8.
    for (long i = 1; i <= Snd.WindLvl; ++i)
        if (Snd.DIR(i) == 0) Snd.DIR(i) = 360;
    // 9.
    if (k_.sort && !Snd.ProfileOnly) SortData("yes");
    // 10.
    if (Snd.ElevatedFlag) Snd.LaunchHeight = vb::CInt(Snd.HGT(0));
    // 11.
    duplicates();
    Cut(Snd.PRS, Snd.PresLvl);
    Cut(Snd.TMP, Snd.PresLvl);
    Cut(Snd.DPT, Snd.PresLvl);
    if (!Snd.ProfileOnly) {
        Cut(Snd.DIR, Snd.WindLvl);
        Cut(Snd.SPD, Snd.WindLvl);
    }
    Cut(Snd.HGT, Snd.WindLvl);
    Cut(Snd.HT, Snd.WindLvl);
    for (auto* a : {&Snd.OZONE, &Snd.OMEGA, &Snd.CLOUDFRAC, &Snd.LIQW, &Snd.VDEN})
        if (a->allocated()) Cut(*a, Snd.PresLvl);
    if (Snd.VVEL.allocated()) Cut(Snd.VVEL, Snd.WindLvl);
    Snd.WindLvlSave = Snd.WindLvl;
    // 12. Columns without a value are dropped.
    auto unused = [&](Column c) { return !got_[static_cast<int>(c)]; };
    if (unused(Column::Ozone)) Snd.OzoneFlag = 0;
    if (unused(Column::Omega)) Snd.OmegaFlag = 0;
    if (unused(Column::Cloud)) Snd.CloudFracFlag = 0;
    if (unused(Column::LiquidWater)) Snd.LiquidWaterFlag = 0;
    if (unused(Column::VaporDensity)) Snd.VaporDensityFlag = 0;
    if (unused(Column::VerticalWind)) Snd.WindWFlag = 0;
    for (long e = 1; e <= 3; ++e)
        if (unused(static_cast<Column>(static_cast<int>(Column::User1) + e - 1))) {
            Snd.ExtraName(e).clear();
            Snd.ExtraUnit(e).clear();
            Snd.ExtraData(e).erase();
        }
    // 13. A surface wind under winds that start above the ground.
    if (Pgm.SodarOption && Snd.WindLvl > 0 && Snd.PresLvl == 0 && !Snd.ProfileOnly && Snd.HGT(1) > 0) {
        const long n = Snd.WindLvl + 1;
        Snd.HGT.redimPreserve(n);
        Snd.DIR.redimPreserve(n);
        Snd.SPD.redimPreserve(n);
        if (!Snd.VVEL.allocated()) Snd.VVEL.redim(n);
        else Snd.VVEL.redimPreserve(n);
        for (long i = n; i >= 2; --i) {
            Snd.HGT(i) = Snd.HGT(i - 1);
            Snd.DIR(i) = Snd.DIR(i - 1);
            Snd.SPD(i) = Snd.SPD(i - 1);
            Snd.VVEL(i) = Snd.VVEL(i - 1);
        }
        Snd.HGT(1) = 0;
        Snd.SPD(1) = static_cast<float>(vb::RoundEven(Pgm.SurfaceWindPct * Snd.SPD(2) / 100.0));
        Snd.VVEL(1) = 0;
        Snd.WindLvl = Snd.WindLvlSave = static_cast<int16_t>(n);
    }
    // 14.
    if (!k_.sort) Helpers.DupeAction = -1;
    // 15. Directions in mils.
    if (k_.mils)
        for (long i = 1; i <= Snd.WindLvl; ++i) Snd.DIR(i) = vb::CInt(Snd.DIR(i) * 0.05625);
    // 16. Winds of the temperature levels of a converted BUFR message.
    if (Load.SourceForm_s == "BUFR" && Load.BufrLevelWinds) {
        const long n = Snd.WindLvl;
        Snd.PresLvl = Snd.PresLvlX = Snd.WindLvlSave = static_cast<int16_t>(n);
        Snd.PWindPRS.redim(n);
        Snd.PWindDIR.redim(n);
        Snd.PWindSPD.redim(n);
        Snd.HT.redim(n);
        for (long i = 1; i <= n && i <= Snd.PRS.ubound(); ++i) {
            Snd.PWindPRS(i) = Snd.PRS(i);
            Snd.PWindDIR(i) = Snd.DIR(i);
            Snd.PWindSPD(i) = Snd.SPD(i);
            Snd.HT(i) = Snd.PRS(i);
        }
        Snd.WindLvl = 0;
    }
    // 17.
    for (long e = 1; e <= 3; ++e)
        if (!Snd.ExtraName(e).empty()) Snd.ExtraScale(e) = AutoScale(Snd.ExtraData(e));
    // 18.-19. The date and time.
    if (vb::Len(Snd.VELTINFO) > 15 && vb::InStr(Snd.VELTINFO, "DTG:") > 0)
        Snd.SoundingDTG2 = vb::Mid(Snd.VELTINFO, vb::InStr(Snd.VELTINFO, "DTG:"));
    if (multiDtgTaken_) Snd.VELTINFO = multiDtg_;
    else if (!Snd.SoundingDTG2.empty() && vb::Len(Snd.VELTINFO) <= 29)
        Snd.VELTINFO = Snd.VELTINFO + " // " + Snd.SoundingDTG2;
    // 20. Equal counts make the winds those of the temperature levels only when each came with
    // its level: a file with as many wind-only lines as lines without a wind would otherwise
    // have every wind above the first such line moved onto another level (step 5 likewise).
    if (windsOnTheirLines_) CommonLevelsWinds();
}

void CsvReading::run() {
    try {
        readText();
        headerPass();
        // A data line's trailing commas are its empty last fields (a blank height): the fields
        // are one stream, so without them the next line's pressure would be read as this
        // line's height and every field after it would shift by one. Only the fields the
        // column line names come back: a spreadsheet pads every line with commas to its widest
        // row, and those would shift the stream the other way.
        if (columnLine_) {
            const auto fields = [](const std::string& l) { return static_cast<long>(std::count(l.begin(), l.end(), ',')) + 1; };
            const long columns = fields(lines_[static_cast<std::size_t>(descriptor_)]);
            for (std::size_t n = static_cast<std::size_t>(descriptor_) + 1; n < lines_.size(); ++n) {
                if (vb::Trim(lines_[n]).empty()) continue;
                const long back = std::min(trailingCommas_[n], columns - fields(lines_[n]));
                if (back > 0) lines_[n] += std::string(static_cast<std::size_t>(back), ',');
            }
        }
        FieldStream in(lines_);
        fieldPass(in);
        if (!ownElevation_) listedElevation();
        if (dataHeader_ >= 0 && !in.atEnd()) {
            if (!columnPass(in)) return;
            columnChecks();
            dataPass(in);
        }
    } catch (const ReadFault&) {
    } catch (const vb::RuntimeError&) {
    }
    afterData();
}

}  // namespace

bool WriteDuplicateReport() {
    long pressureDupes = 0, heightDupes = 0;
    for (long i = 2; i <= Snd.PresLvl; ++i)
        if (Snd.PRS(i) == Snd.PRS(i - 1)) ++pressureDupes;
    for (long i = 2; i <= Snd.WindLvl; ++i)
        if (Snd.HGT(i) == Snd.HGT(i - 1)) ++heightDupes;
    if (pressureDupes + heightDupes == 0) return false;

    auto zones = [](const std::vector<std::string>& items) {
        std::string s;
        for (std::size_t i = 0; i < items.size(); ++i) {
            s += items[i];
            if (i + 1 < items.size()) s += vb::Space(14 - (vb::Len(s) % 14));
        }
        return s + "\r\n";
    };
    auto num = [](double x) { return vb::Str(static_cast<float>(x)); };
    std::string report = "FILE: " + Snd.VELTNAME + "\r\n \r\nPressure/Temp data ...\r\n \r\n";
    report += zones({"Level#", "Pressure", "Temperature", "Dewpoint"});
    report += zones({"------", "------", "------", "------"}) + " \r\n";
    CsvRead.test1 = CsvRead.DupeHeightCount = 0;
    for (long i = 2; i <= Snd.PresLvl; ++i) {
        if (Snd.PRS(i) != Snd.PRS(i - 1)) continue;
        ++CsvRead.test1;
        for (long j : {i - 1, i}) report += zones({vb::Str(j), num(Snd.PRS(j)), num(Snd.TMP(j)), num(Snd.DPT(j))});
        report += " \r\n";
    }
    report += "Height/Wind data ...\r\n \r\n";
    report += zones({"Level#", "Height", "Wind", "Speed"});
    report += zones({"------", "------", "------", "------"}) + " \r\n";
    for (long i = 2; i <= Snd.WindLvl; ++i) {
        if (Snd.HGT(i) != Snd.HGT(i - 1)) continue;
        ++CsvRead.DupeHeightCount;
        for (long j : {i - 1, i}) report += zones({vb::Str(j), num(Snd.HGT(j)), num(Snd.DIR(j)), num(Snd.SPD(j))});
        report += " \r\n";
    }
    vb::WriteFileAtomic(Paths.DriveUser + "CSVerrors.txt", report);
    return true;
}

void LoadCSV() {
    WHATSUB("LoadCSV");
    try {
        CsvReading reading;
        reading.run();
    } catch (const LoadStop&) {
    }
}

void ReadCsvSounding() {
    if (Index.NumVelts == 0) {
        // The load road's first call: the pre-scan lists the soundings and keeps the lines.
        DataFileScan();
        if (Words.MSG == "error") {
            Paths.DataFileName.clear();
            return;
        }
        if (Index.NumVelts < 2) {
            Index.NumVelts = 1;
            Index.SoundingNum = 1;
        } else {
            switch (SelectSounding()) {
                case Selection::Cancelled:
                case Selection::ListingOnly:
                    return;
                case Selection::Read:
                    break;
            }
        }
    }
    LoadCSV();
}

void InstallCsvReader() { RegisterReader("CSV", ReadCsvSounding); }

}  // namespace velt
