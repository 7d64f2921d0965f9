// The upper-air table of the NASA Space Shuttle weather office: two header lines above the first
// blank line (the second ending in the launch time "HHMMZ DD MON YY"), a column-name line
// ("ALT  DIR   SPD  SHR  TEMP ... ABHUM"), then one line per altitude from the first line
// holding " .000 " to the end line ("EOT" or "TERMINATION"). With q = (position of the line's
// first ".") - 15, the columns (1-based, width) are:
//   altitude 1 (6) feet above sea level (the line's leading number); direction 8+q (3), 999
//   for none; speed 12+q (5) knots; temperature 23+q (5) and dew point 29+q (5) deg C, 99.9 for
//   none; pressure 35+q (7) hPa.
#include <string>
#include <vector>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/LevelCount.h"
#include "decoders/ResearchDecoders.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kRunOnLength = 1000;
constexpr double kNoDirection = 999;
constexpr float kMissingDew = 99.9f;
// A zero altitude ends the data only past this many lines (the surface line may read 0).
constexpr long kSurfaceLines = 30;

bool EndLine(const std::string& line) { return Contains(line, "EOT") || Contains(line, "TERMINATION"); }
// Empty, or blanks only (one or more).
bool BlankLine(const std::string& line) { return vb::Trim(line).empty(); }
// The altitude field, the line's leading number. Read within its six columns: Val passes over
// blanks, so the whole line would run the altitude into the direction and speed fields.
double Altitude(const std::string& line) { return vb::Val(vb::Mid(line, 1, 6)); }

// The file read line by line as its sequential input: past the last line, error 62.
class LineInput {
public:
    explicit LineInput(const std::vector<std::string>& lines) : lines_(lines) {}
    const std::string& Next() {
        if (at_ >= lines_.size()) vb::Raise(vb::err::InputPastEnd, "NASA Space Shuttle table");
        return lines_[at_++];
    }
    void Skip(long n) {
        for (long k = 0; k < n; ++k) Next();
    }

private:
    const std::vector<std::string>& lines_;
    std::size_t at_ = 0;
};

// The station: the altitude of the table's lowest line, whatever its wind (taken from the first
// wind it moved the whole sounding up by the lowest layer when the surface line had none).
struct Station {
    bool placed = false;
};

void DataLine(const std::string& line, Station& station) {
    const long q = vb::InStr(line, ".") - 15;
    const bool altitudeGiven = !frame::BlankField(line, 1, 6);
    const double altitude = Altitude(line);
    if (altitudeGiven && !station.placed) {
        Snd.ElevF = vb::CSng(altitude);
        Snd.ElevM = vb::CInt(Snd.ElevF * kFeetToMetres);
        station.placed = true;
    }
    // A blank field is no value: without its pressure or temperature the line gives no PT level
    // (read as 0 it was one at 0 mb or 0 deg C), without its dew point a missing one, without
    // its direction no wind.
    if (!frame::BlankField(line, 35 + q, 7) && !frame::BlankField(line, 23 + q, 5)) {
        const long p = AddLevel(Snd.PresLvl);
        Snd.PRS(p) = vb::CSng(frame::Rounded(vb::Val(vb::Mid(line, 35 + q, 7)), 2));
        Snd.TMP(p) = vb::CSng(vb::Val(vb::Mid(line, 23 + q, 5)));
        const float dew = vb::CSng(frame::LenientOr(line, 29 + q, 5, kMissingDew));
        Snd.DPT(p) = dew == kMissingDew ? kMissingDewPoint : dew;
    }
    const double direction = frame::Direction360(frame::LenientOr(line, 8 + q, 3, kNoDirection));
    const double speed = vb::Val(vb::Mid(line, 12 + q, 5));
    // Without its altitude a wind has no place to stand (read as 0 it stood below the ground).
    if (direction == kNoDirection || !altitudeGiven) return;
    const long w = AddLevel(Snd.WindLvl);
    Snd.DIR(w) = vb::CInt(direction);
    Snd.SPD(w) = vb::CSng(speed);
    Snd.HGT(w) = frame::Rounded((altitude - Snd.ElevF) * kFeetToMetres, 1);
}

// "HHMMZ DD MON YY" at the end of VELTINFO into SoundingDTG2; a month name other than JAN to DEC
// leaves it as it was. Then VELTINFO up to its last comma and the date-time group.
void LaunchTime() {
    const std::string t = vb::Right(Snd.VELTINFO, 18);
    const long z = vb::InStr(t, "Z");
    if (z > 0) {
        const long length = vb::Len(t);
        int16_t month = 0;
        MonthTable_s(month, vb::Mid(t, length - 5, 3));
        const std::string day = vb::Mid(t, length - 8, 2);
        if (month > 0)
            Snd.SoundingDTG2 = frame::DTG2("20" + vb::Right(t, 2) + "-" + vb::Format(month, "00") + "-" + vb::Format(vb::Val(day), "00") + " " +
                                           vb::Mid(t, z - 4, 2) + ":" + vb::Mid(t, z - 2, 2) + ":00");
    }
    Snd.VELTINFO = vb::Left(Snd.VELTINFO, vb::InStrRev(Snd.VELTINFO, ",")) + " " + Snd.SoundingDTG2;
}

}  // namespace

void LoadNASAshuttle() {
    WHATSUB("LoadNASAshuttle");
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    long n = 0, first = 0, blank = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (i == 0 && vb::Len(line) > kRunOnLength) {
            // A file whose line ends were lost reads as one long line.
            DecoderNotice("Fix by resaving the file with " + std::string(TextEditorName) + ".", platform::style::Information, "Run-on file problem");
            Paths.DataFileName.clear();
            return;
        }
        if (EndLine(line)) break;
        ++n;
        if (BlankLine(line) && blank == 0) blank = n;
        if (first == 0 && Contains(line, " .000 ")) first = n;
    }
    if (first == 0) return;
    const long m = n - first + 1;
    if (m < 1) return;

    LineInput header(lines);
    header.Skip(blank >= 4 ? blank - 3 : 0);
    const std::string h1 = header.Next();
    const std::string h2 = header.Next();
    Snd.VELTINFO = h1 + ",  " + h2;
    if (const long comma = vb::InStr(h1, ","); comma > 1) Snd.StationID = vb::Left(h1, comma - 1);

    LineInput data(lines);
    data.Skip(first - 1);
    frame::SizeLevels(m, frame::PT | frame::Winds);
    Snd.PWindPRS.redim(m);
    Snd.PWindDIR.redim(m);
    Snd.PWindSPD.redim(m);
    Snd.PresLvl = Snd.WindLvl = Snd.PresLvlX = 0;
    Station station;
    // One turn more than there are lines before the end line: the end line ends the data, and a
    // table without one reads past the end of the file.
    for (long i = first; i <= first + m; ++i) {
        std::string line = data.Next();
        // A line of blanks between the data and the end line is passed over as an empty one is;
        // read as a data line it failed the load.
        if (BlankLine(line)) line = data.Next();
        if (EndLine(line)) break;
        if (Altitude(line) == 0 && i > kSurfaceLines) break;
        if (BlankLine(line)) continue;
        DataLine(line, station);
    }

    Snd.WindLvlBase = 0;
    Snd.PresLvlX = 0;
    frame::TrimLevels(frame::PT | frame::Winds);
    Snd.PWindPRS.redimPreserve(0);
    Snd.PWindDIR.redimPreserve(0);
    Snd.PWindSPD.redimPreserve(0);
    Snd.ElevUnknown = 0;
    Snd.CSVLevelSource = 2;
    LaunchTime();
}

}  // namespace velt
