/*
 * Supplies the steps that sounding decoders share: sizing and trimming the level arrays, cutting
 * fields out of text lines, converting units and dates, and writing retrieve.dat. The work goes
 * through global state, chiefly Snd, whose PresLvl and WindLvl count the levels filled so far. The
 * level steps depend on order: Enter zeroes the counts, SizeLevels makes room, the caller fills
 * levels from index 1 and raises the counts, DropMarkedWinds thins the winds, and TrimLevels cuts
 * the arrays to the final counts. The text helpers use 1-based positions and field numbers, and
 * bad input either yields an empty or missing value or raises a VB-style error.
 */
#include "decoders/DecoderFrame.h"

#include <cctype>
#include <cmath>

#include "analysis/DewPoint.h"
#include "core/DateTexts.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "decoders/DecoderHelpers.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"

namespace velt {

// Acts only when the pressure and wind counts are equal and above zero, since one index then
// serves both sets of arrays. In any other case nothing is touched, so the counts must be final
// before the call.
void CommonLevelsWinds() {
    const long n = Snd.PresLvl;
    if (n <= 0 || Snd.WindLvl <= 0 || Snd.WindLvl != n) return;
    Snd.WindLvlBase = Snd.PresLvl;
    // The VELT/CSV reader keeps the same count under the name it was written with.
    Snd.WindLvlSave = Snd.PresLvl;
    Snd.PresLvlX = Snd.PresLvl;
    Snd.PWindPRS.redim(n);
    Snd.PWindDIR.redim(n);
    Snd.PWindSPD.redim(n);
    Snd.HT.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.PWindPRS(i) = Snd.PRS(i);
        Snd.PWindDIR(i) = Snd.DIR(i);
        Snd.PWindSPD(i) = Snd.SPD(i);
        Snd.HT(i) = Snd.PRS(i);
    }
}

void LoadAVAPS() {
    WHATSUB("LoadAVAPS");
    DecoderNotice("VELT does not yet decode AVAPS data." + std::string(vb::CrLf2) + "Contact NIV for more information.",
                  platform::style::Information, "Data limitation");
}

namespace frame {

// Zero counts matter beyond tidiness: BelowLastPressure and AboveLastHeight accept any first level
// only while their count is 0, so counts left from an earlier sounding would make them reject good
// levels.
void Enter(const char* name) {
    WHATSUB(name);
    Snd.PresLvl = 0;
    Snd.WindLvl = 0;
}

// `groups` is a bit mask, and arrays of groups not named keep their old size and content. Old
// values in the named arrays are discarded, so this belongs before the first level is stored. `n`
// must cover the highest index the caller will write.
void SizeLevels(long n, unsigned groups) {
    if (groups & PT) {
        Snd.PRS.redim(n);
        Snd.TMP.redim(n);
        Snd.DPT.redim(n);
    }
    if (groups & Winds) {
        Snd.HGT.redim(n);
        Snd.DIR.redim(n);
        Snd.SPD.redim(n);
    }
    if (groups & Track) {
        LevelTrack.LevelLat.redim(n);
        LevelTrack.LevelLon.redim(n);
    }
    // The seconds array serves both groups, so either bit sizes it; TrimLevels repeats the same
    // condition.
    if (groups & (Track | Time)) LevelTrack.LevelSeconds.redim(n);
    if (groups & Ozone) Snd.OZONE.redim(n);
    Snd.HT.redim(0);
}

// Pass the same groups as to SizeLevels. Track, seconds and ozone are cut to the pressure count,
// not the wind count, so they must have been filled with the pressure level's index.
void TrimLevels(unsigned groups) {
    const long p = Snd.PresLvl, w = Snd.WindLvl;
    if (groups & PT) {
        Snd.PRS.redimPreserve(p);
        Snd.TMP.redimPreserve(p);
        Snd.DPT.redimPreserve(p);
    }
    if (groups & Winds) {
        Snd.HGT.redimPreserve(w);
        Snd.DIR.redimPreserve(w);
        Snd.SPD.redimPreserve(w);
    }
    if (groups & Track) {
        LevelTrack.LevelLat.redimPreserve(p);
        LevelTrack.LevelLon.redimPreserve(p);
    }
    if (groups & (Track | Time)) LevelTrack.LevelSeconds.redimPreserve(p);
    if (groups & Ozone) Snd.OZONE.redimPreserve(p);
}

// Compacts the wind arrays in place. `noWind` is indexed by level number, so element 0 is unused,
// and levels beyond its end are kept. With four winds and level 2 marked, levels 1, 3 and 4 move
// to 1, 2 and 3 and the count becomes 3. The write index never passes the read index, so no unread
// level is overwritten.
void DropMarkedWinds(const std::vector<bool>& noWind) {
    long w = 0;
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        if (static_cast<std::size_t>(i) < noWind.size() && noWind[static_cast<std::size_t>(i)]) continue;
        ++w;
        Snd.HGT(w) = Snd.HGT(i);
        Snd.DIR(w) = Snd.DIR(i);
        Snd.SPD(w) = Snd.SPD(i);
    }
    Snd.WindLvl = static_cast<int16_t>(w);
}

// The notice appears on every call made at or above the limit, so a reading loop should stop at
// the first true.
bool LevelLimitReached() {
    if (Snd.PresLvl < kLevelLimit) return false;
    DecoderNotice("Data exceeds 10,000 levels." + std::string(vb::CrLf2) + "Send datafile to NIV for assistance.",
                  platform::style::Exclamation, "Data problem");
    return true;
}

std::vector<std::string> FileLines(const std::string& path) { return SplitLines(vb::ReadFileBytes(vb::ResolvePath(path))); }

// Returns a reference to a shared empty string when the array is unallocated or `n` is outside its
// bounds, so callers can probe lines of a short file without testing first.
const std::string& FirstLine(long n) {
    static const std::string none;
    const vb::Array<std::string>& a = Load.TextArray;
    if (!a.allocated() || n < a.lbound() || n > a.ubound()) return none;
    return a(n);
}

LineStore::LineStore() : capacity_(10000) { lines_.reserve(static_cast<std::size_t>(capacity_)); }

// Growing the store may move the strings, so a reference obtained from operator() must not be kept
// across an add.
void LineStore::add(std::string line) {
    if (count() == capacity_) {
        capacity_ += 1000;
        lines_.reserve(static_cast<std::size_t>(capacity_));
    }
    lines_.push_back(std::move(line));
}

const std::string& LineStore::operator()(long n) const {
    if (n < 1 || n > count()) vb::Raise(vb::err::SubscriptOutOfRange, "line " + std::to_string(n));
    return lines_[static_cast<std::size_t>(n - 1)];
}

std::vector<std::string> ListedSounding() {
    const long n = Index.SoundingNum;
    const vb::Array<long>& starts = Load.SoundingStartLines;
    if (!starts.allocated() || n < 1 || n > starts.ubound() || n > Index.NumVelts)
        vb::Raise(vb::err::SubscriptOutOfRange, "sounding " + std::to_string(n));
    const long first = starts(n);
    const long last = n < Index.NumVelts && n < starts.ubound() ? starts(n + 1) - 1 : Load.StoredLineCount;
    std::vector<std::string> lines;
    for (long i = first; i <= last; ++i) lines.push_back(Load.StoredLines(i));
    return lines;
}

std::string Span(std::string_view line, long start, long count) {
    if (count < 0) vb::Raise(vb::err::InvalidCall, "Mid length " + std::to_string(count));
    return vb::Mid(line, start, count);
}

bool BlankField(std::string_view field) {
    for (char c : field)
        if (c != ' ' && c != '\t') return false;
    return true;
}

bool BlankField(std::string_view line, long start, long count) { return BlankField(Span(line, start, count)); }

// Only an empty or blank field gives `missing`. Other text goes through Val, which reads a leading
// number, so a field of slashes gives 0 and not `missing`.
double LenientOr(std::string_view line, long start, long count, double missing) {
    const std::string field = Span(line, start, count);
    return BlankField(field) ? missing : vb::Val(field);
}

// Adjacent separators enclose an empty field: in "a,,c" field 2 is empty and field 3 is "c". Field
// 4 does not exist and is also returned empty, so the caller cannot tell the two cases apart.
std::string NthField(std::string_view line, long n, char separator) {
    if (n < 1) return {};
    std::size_t from = 0;
    for (long k = 1; k < n; ++k) {
        const std::size_t at = line.find(separator, from);
        if (at == std::string_view::npos) return {};
        from = at + 1;
    }
    const std::size_t end = line.find(separator, from);
    return std::string(line.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

namespace {

// The text helpers name themselves in WhatSub; a decoder's fault must name the decoder.
class KeepWhatSub {
public:
    KeepWhatSub() : kept_(Proc.WhatSub) {}
    // Restoring in the destructor also covers a helper that throws: the decoder's name is back
    // before the error reaches a handler further up.
    ~KeepWhatSub() { Proc.WhatSub = std::move(kept_); }
    KeepWhatSub(const KeepWhatSub&) = delete;
    KeepWhatSub& operator=(const KeepWhatSub&) = delete;

private:
    std::string kept_;
};

}  // namespace

long NthOf(std::string_view line, std::string_view character, long n) {
    KeepWhatSub keep;
    return FindCharacterN(line, character, n, 0);
}

long NthDot(std::string_view line, long n) { return NthOf(line, ".", n); }

long NextOf(std::string_view line, long start, std::string_view character) {
    KeepWhatSub keep;
    return FindNextCharacter(line, static_cast<double>(start), character);
}

// Returns 0 when no character follows `after`; a negative position is searched as 0.
long NextBlank(std::string_view line, long after) {
    KeepWhatSub keep;
    if (after >= vb::Len(line)) return 0;
    // The position is a 16-bit whole number there: a longer line overflows (error 6).
    return FindNextSpace(line, vb::CInt(static_cast<double>(after < 0 ? 0 : after)), 0);
}

double Rounded(double x, int decimals) { return vb::RoundAsFormatted(x, decimals); }
double Knots(double metresPerSecond) { return metresPerSecond / kKnotsToMetresPerSecond; }
double Celsius(double kelvin) { return kelvin - 273.15; }
double FeetToMetres(double feet) { return feet * kFeetToMetres; }
double Direction360(double degrees) { return degrees == 0 ? 360 : degrees; }
// Cuts to 360 and does not wrap: 370 becomes 360, not 10.
double CapDirection(double degrees) { return degrees > 360 ? 360 : degrees; }
double CapDewPoint(double dewPoint, double temperature) { return dewPoint > temperature ? temperature : dewPoint; }

// The calculation's own missing marker is translated to the dew-point one, so callers need to test
// for only kMissingDewPoint.
float DewPointFromRH(double pressure, double temperature, double humidity, bool capAtTemperature) {
    float td = DewPointCalc(pressure, temperature, vb::CSng(humidity), 0, "RH");
    if (capAtTemperature && td > temperature) td = vb::CSng(temperature);
    return td == kMissing ? kMissingDewPoint : td;
}

// Turns a three-part date into yyyy-mm-dd and raises a type mismatch for anything else. Empty
// parts are dropped, so "Jan. 5, 2021" still splits into exactly three.
std::string DateText(std::string_view text) {
    std::vector<std::string> parts;
    std::string part;
    // The added blank closes the last part, which would otherwise never be stored.
    for (char c : std::string(text) + " ") {
        if (c == '/' || c == '-' || c == ' ' || c == ',' || c == '.') {
            if (!part.empty()) parts.push_back(std::move(part));
            part.clear();
        } else {
            part += c;
        }
    }
    auto fail = [&text]() -> std::string { vb::Raise(vb::err::TypeMismatch, std::string(text)); };
    if (parts.size() != 3) return fail();
    auto number = [&](const std::string& p) {
        // Digits only, four at most: signs, decimals and exponents that IsNumeric might accept are
        // refused, and the value cannot overflow an int.
        if (p.size() > 4 || !vb::IsNumeric(p) || p.find_first_not_of("0123456789") != std::string::npos) fail();
        return static_cast<int>(vb::Val(p));
    };
    int year = 0, month = 0, day = 0;
    bool fourDigitYear = false;
    auto named = [](const std::string& p) { return !p.empty() && std::isalpha(static_cast<unsigned char>(p[0])); };
    // A month name may stand first or second, as in "March 5 2021" or "5 Mar 2021"; its first
    // three letters decide. If both parts are names, the day fails in `number`.
    if (named(parts[0]) || named(parts[1])) {
        const std::size_t m = named(parts[0]) ? 0 : 1;
        int16_t found = 0;
        MonthTable_s(found, vb::Left(parts[m], 3));
        if (found == 0) return fail();
        month = found;
        day = number(parts[m == 0 ? 1 : 0]);
        fourDigitYear = parts[2].size() == 4;
        year = number(parts[2]);
    } else if (parts[0].size() == 4) {
        fourDigitYear = true;
        year = number(parts[0]);
        month = number(parts[1]);
        day = number(parts[2]);
    } else {
        // With numbers alone and no leading four-digit year, the month comes first: "03/04/21"
        // becomes 2021-03-04.
        month = number(parts[0]);
        day = number(parts[1]);
        fourDigitYear = parts[2].size() == 4;
        year = number(parts[2]);
    }
    // Two-digit years split at 30: 29 becomes 2029 and 30 becomes 1930.
    if (!fourDigitYear) year += year < 30 ? 2000 : 1900;
    // The month is checked before DaysInMonth is asked about it. The day limit depends on the
    // year, so 29 February 2021 is refused.
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > vb::DaysInMonth(year, month)) return fail();
    return vb::FormatDate(vb::DateSerial(year, month, day), "yyyy-mm-dd");
}

bool BelowLastPressure(double pressure) { return Snd.PresLvl == 0 || pressure < Snd.PRS(Snd.PresLvl); }
bool AboveLastHeight(double height) { return Snd.WindLvl == 0 || height > Snd.HGT(Snd.WindLvl); }

std::string RetrievePath() { return Paths.DriveUser + "retrieve.dat"; }

void WriteRetrieveJoined(std::string_view text) {
    std::string bytes(text);
    bytes += vb::CrLf;
    vb::WriteFileAtomic(RetrievePath(), bytes);
}

void WriteRetrieveLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& l : lines) {
        bytes += l;
        bytes += vb::CrLf;
    }
    vb::WriteFileAtomic(RetrievePath(), bytes);
}

void CopyToRetrieve(const std::string& path) { vb::WriteFileAtomic(RetrievePath(), vb::ReadFileBytes(vb::ResolvePath(path))); }

std::string DTG2(std::string_view dateTime) { return "DTG: " + std::string(dateTime); }

// Keeps the marker in the copied text, unlike ListLineDTG, and leaves SoundingDTG2 unchanged when
// the marker is absent or the line has 15 characters or fewer.
void DTG2FromInfo() {
    const long at = vb::InStr(Snd.VELTINFO, "DTG:");
    if (at > 0 && vb::Len(Snd.VELTINFO) > 15) Snd.SoundingDTG2 = vb::Mid(Snd.VELTINFO, at);
}

void ListLineDTG() {
    const long at = vb::InStr(Snd.VELTINFO, "DTG: ");
    // The offset of 5 skips the marker with its blank, so "DTG: 2021-03-04 12:00" leaves
    // "2021-03-04 12:00". The separate date fields below are taken from this same text, which
    // keeps them in step with it.
    Snd.SoundingDTG = at > 0 ? vb::Mid(Snd.VELTINFO, at + 5) : std::string();
    const vb::Date d = TextToDate(Snd.SoundingDTG);
    Snd.SndYear = static_cast<int16_t>(vb::Year(d));
    Snd.SndMonth = static_cast<int16_t>(vb::Month(d));
    Snd.SndDay = static_cast<int16_t>(vb::Day(d));
    Snd.SndHour = static_cast<int16_t>(vb::Hour(d));
    Snd.SndMinute = static_cast<int16_t>(vb::Minute(d));
    Snd.SndSecond = static_cast<int16_t>(vb::Second(d));
}

// The sign moves into the hemisphere letter and the degrees are stored without it: -33.9 becomes
// 'S' and 33.9. Zero counts as north here and as east in SetLongitude.
void SetLatitude(double signedDegrees) {
    Snd.LatHem = signedDegrees < 0 ? 'S' : 'N';
    Snd.LatDM = std::fabs(signedDegrees);
}

void SetLongitude(double signedDegrees) {
    Snd.LonHem = signedDegrees < 0 ? 'W' : 'E';
    Snd.LonDM = std::fabs(signedDegrees);
}

void Status(const std::string& text) {
    // The text must be set first, because StatusUpdate receives no argument.
    Progress.ProgressText = text;
    StatusUpdate();
}

}  // namespace frame
}  // namespace velt
