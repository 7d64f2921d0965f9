// The ASC sodar files, one observation time each, found in the file by its listing line.
//
// Table layout: a profile header line per time, beginning with the profile key (the listing
// line's first word) and holding the date and time after it; an optional "3 COMP ... TEMPC: t"
// surface temperature line; the column header "HT    SPD  DIR"; then data lines in fixed
// columns (1-based): 1-5 height above ground (m), 7-12 speed (m/s, "99.99" missing), 14-17
// direction ("999" missing), 18-24 vertical wind (m/s, "99.99" missing). The profile ends at
// the next line beginning with the key, a line holding "TC" and "RH", or the end of the file.
//
// CSV layout: a column header line ("date", "time", "ws<height>", "wd<height>", others not
// read) and one row per time; only fields 1 to n - 1 are read, n the header's comma count.
//
// Both hold at most 200 levels; a level missing its speed or direction is removed.
#include <algorithm>
#include <string>
#include <vector>

#include "core/DateTexts.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "decoders/DecoderFrame.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/ProfilerDecoders.h"
#include "decoders/ProfilerSteps.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelSort.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr long kAscLevels = 200;
constexpr double kMissing = -999;
constexpr const char* kRefreshFile = "refresh.dat";

// A profile without its data: the caller sees no file.
struct NoData {};

void NoDataNotice() {
    DecoderNotice(Snd.VELTNAME + " contains no or bad data.", platform::style::Information, Snd.DataForm_s + " data problem");
    Snd.VELTNAME.clear();
    Paths.DataFileName.clear();
}

// The listing line of the chosen time, left-trimmed, as the selector leaves it in C$; a file of
// a single time is decoded at its only listing line.
void ChosenListLine() {
    const long n = Index.SoundingNum;
    if (Index.SoundingList.allocated() && n >= 1 && n <= Index.SoundingList.ubound() && n <= std::max<long>(Index.NumVelts, 1))
        Load.c_s = vb::LTrim(Index.SoundingList(n));
}

// "h:m[:s]" as "hh:mm:ss"; error 13 for a part that is no number.
std::string TimeText(const std::string& text) {
    int parts[3] = {0, 0, 0};
    for (long k = 1; k <= 3; ++k) {
        const std::string part = frame::NthField(text, k, ':');
        if (part.empty() && k > 1) break;
        parts[k - 1] = vb::CInt(vb::CDbl(vb::Trim(part)));
    }
    return vb::FormatDate(vb::TimeSerial(parts[0], parts[1], parts[2]), "hh:nn:ss");
}

// Removes every level whose speed or direction is missing; the others keep their order.
long RemoveMissing(long count) {
    long kept = 0;
    for (long i = 1; i <= count; ++i) {
        if (Snd.SPD(i) == kMissing || Snd.DIR(i) == kMissing) continue;
        ++kept;
        Snd.HGT(kept) = Snd.HGT(i);
        Snd.DIR(kept) = Snd.DIR(i);
        Snd.SPD(kept) = Snd.SPD(i);
        Snd.VVEL(kept) = Snd.VVEL(i);
    }
    return kept;
}

// The ground level: a lowest level at 3 m or less is at 0 m; the station at 0 m.
void Ground() {
    if (Snd.WindLvl > 0 && Snd.HGT(1) <= 3) Snd.HGT(1) = 0;
    Snd.ElevM = 0;
    Snd.ElevF = 0;
    Snd.ElevUnknown = 0;
}

// Knots to one decimal of a speed in m/s written with one decimal first.
float TableSpeed(double metresPerSecond) { return static_cast<float>(frame::Rounded(frame::Rounded(metresPerSecond, 1) / 0.514444, 1)); }

void DecodeTable() {
    // The main window's refresh reads the data file itself again at its first time.
    if (Paths.DriveFileName == Paths.DriveUser + kRefreshFile) {
        Paths.DriveFileName = Paths.DriveD + Paths.DataFileName;
        const std::vector<std::string> all = frame::FileLines(Paths.DriveFileName);
        Load.c_s = all.empty() ? std::string() : all.front();
    } else {
        ChosenListLine();
    }
    const std::string key_s = Load.c_s;
    const long blank = vb::InStr(key_s, " ");
    if (blank == 0) throw NoData{};
    const std::string key = vb::Left(key_s, blank - 1);
    const long keyLength = vb::Len(key);
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    std::size_t at = 0;
    while (at < lines.size() && !Contains(lines[at], key_s)) ++at;
    if (at == lines.size()) throw NoData{};
    const std::string header = lines[at];
    std::vector<std::string> raw = {header};
    frame::SizeProfilerWinds(kAscLevels);
    Snd.VELTINFO.clear();
    long n = 0;
    bool data = false;
    for (std::size_t i = at + 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (vb::Left(line, keyLength) == key || (Contains(line, "TC") && Contains(line, "RH"))) break;
        raw.push_back(line);
        if (vb::Left(line, 6) == "3 COMP") {
            const long p = vb::InStr(line, "TEMPC:");
            long q = p + 6;
            while (q <= vb::Len(line) && vb::Mid(line, q, 1) == " ") ++q;
            const std::string t = q <= vb::Len(line) ? frame::Span(line, p + 6, q + 3 - (p + 6) + 1) : vb::Mid(line, p + 6);
            frame::SizeLevels(1, frame::PT);
            Snd.TMP(1) = vb::CSng(vb::CDbl(vb::Trim(t)));
            Snd.DPT(1) = 999.9f;
            Snd.PRS(1) = 1013;
            Snd.PresLvl = 1;
            Snd.HT.redim(0);
        } else if (!data) {
            data = Contains(line, "HT    SPD  DIR");
        } else {
            ++n;
            const std::string speed = vb::Trim(frame::Span(line, 7, 6)), direction = vb::Trim(frame::Span(line, 14, 4));
            const std::string vertical = vb::Trim(frame::Span(line, 18, 7));
            // A blank gate height is no height (read as 0 it put the gate's wind at the ground),
            // a blank speed or direction no wind: such a gate is missing.
            const bool height = !vb::Trim(frame::Span(line, 1, 5)).empty();
            Snd.HGT(n) = vb::Val(frame::Span(line, 1, 5));
            Snd.SPD(n) = !height || speed == "99.99" || speed.empty() ? static_cast<float>(kMissing) : TableSpeed(vb::CDbl(speed));
            Snd.DIR(n) = direction == "999" || direction.empty()
                             ? static_cast<int16_t>(kMissing)
                             : static_cast<int16_t>(frame::Direction360(frame::Rounded(vb::CDbl(direction), 0)));
            Snd.VVEL(n) = vertical == "99.99" || vertical.empty() ? 0.0f : TableSpeed(vb::CDbl(vertical));
        }
    }
    frame::WriteRetrieveLines(raw);
    // The date runs from the key to the first blank after it, the time to the next blank.
    const long dateEnd = frame::NextOf(header, keyLength + 2, " ");
    if (dateEnd == 0) vb::Raise(vb::err::TypeMismatch, "profile date");
    const std::string date = frame::DateText(vb::Trim(frame::Span(header, keyLength + 1, dateEnd - keyLength)));
    const long timeEnd = frame::NextOf(header, dateEnd + 1, " ");
    const std::string time = TimeText(timeEnd == 0 ? vb::Mid(header, dateEnd + 1) : frame::Span(header, dateEnd + 1, timeEnd - dateEnd - 1));
    Snd.SoundingDTG = date + " " + time;
    if (Pgm.LocalTimeOption == -1) {
        Snd.SoundingDTG = DateToText(TextToDate(Snd.SoundingDTG) - Pgm.UTCoffset / 24.0);
        Snd.SoundingDTG2 = frame::DTG2(Snd.SoundingDTG);
    }
    Snd.VELTINFO = key + " / " + frame::DTG2(Snd.SoundingDTG);
    frame::ListLineDTG();
    Snd.WindLvl = static_cast<int16_t>(RemoveMissing(n));
    Snd.WindWFlag = -1;
    SortData("");
    Ground();
    frame::TrimProfilerWinds();
    if (Pgm.SodarOption == -1 && Snd.WindLvl > 0) {
        if (frame::MergeUtilityRun()) Load.LowestWindHeight = static_cast<float>(Snd.HGT(1));
        if (Snd.HGT(1) > 0) frame::InsertSurfaceWind(Pgm.SurfaceWindPct);
    }
    frame::DTG2FromInfo();
}

struct LevelProblem {};

void DecodeCsv() {
    ChosenListLine();
    const std::vector<std::string> lines = frame::FileLines(Paths.DriveFileName);
    if (lines.empty()) throw NoData{};
    const std::string& header = lines.front();
    std::size_t r = 1;
    while (r < lines.size() && vb::Left(lines[r], 50) != Load.c_s) ++r;
    if (r == lines.size()) throw NoData{};
    const std::string& row = lines[r];
    frame::WriteRetrieveLines({header, row});
    frame::SizeProfilerWinds(kAscLevels);
    Snd.VELTINFO.clear();
    long commas = 0;
    for (char c : header) commas += c == ',';
    long s = 0, d = 0;
    for (long k = 1; k <= commas - 1; ++k) {
        const std::string name = frame::NthField(header, k, ','), value = frame::NthField(row, k, ',');
        if (k == 1 && name == "date") {
            Snd.VELTINFO = frame::DTG2(frame::DateText(value));
        } else if (name == "time") {
            Snd.VELTINFO += " " + TimeText(value);
        } else if (BeginsWith(name, "ws")) {
            ++s;
            Snd.HGT(s) = vb::CDbl(vb::Mid(name, 3));
            Snd.SPD(s) = value.empty() ? static_cast<float>(kMissing) : static_cast<float>(frame::Rounded(vb::CDbl(value) / 0.514444, 1));
        } else if (BeginsWith(name, "wd")) {
            ++d;
            Snd.HGT(s) = vb::CDbl(vb::Mid(name, 3));
            Snd.DIR(d) = value.empty() ? static_cast<int16_t>(kMissing) : static_cast<int16_t>(frame::Direction360(vb::CInt(vb::CDbl(value))));
        }
    }
    if (d != s) throw LevelProblem{};
    Snd.WindLvl = static_cast<int16_t>(RemoveMissing(s));
    Ground();
    if (Pgm.SodarOption == -1 && Snd.WindLvl > 0 && Snd.HGT(1) > 0) frame::InsertSurfaceWind(Pgm.SurfaceWindPct);
    frame::TrimProfilerWinds();
    if (BeginsWith(Snd.VELTINFO, "DTG: ")) frame::ListLineDTG();
    frame::DTG2FromInfo();
}

// Runs a decode; a profile it cannot read is told and the file dropped.
template <class Decode>
void Guarded(const char* name, Decode decode) {
    frame::Enter(name);
    try {
        decode();
        return;
    } catch (const NoData&) {
    } catch (const LevelProblem&) {
        DecoderNotice(Snd.VELTNAME + " contains different speed and direction levels.", platform::style::Information, "Data level problem");
    } catch (const vb::RuntimeError&) {
    }
    Snd.WindLvl = 0;
    NoDataNotice();
}

}  // namespace

void LoadSodarASC_TBL() { Guarded("LoadSodarASC_TBL", DecodeTable); }

void LoadSodarASC_CSV() { Guarded("LoadSodarASC_CSV", DecodeCsv); }

}  // namespace velt
