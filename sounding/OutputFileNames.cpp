#include "sounding/OutputFileNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <initializer_list>

#include "core/DiagnosticLog.h"
#include "core/settings/ProgramPreferences.h"
#include "core/Vb.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

std::string Two(int n) { return vb::Format(n, "00"); }

// A value read from a data file or a download, made fit to stand inside a file name: it can
// name no other folder. The user's mask itself is left as it is.
std::string NameSafeValue(std::string value) {
    for (char& c : value)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) c = '_';
    if (value == "." || value == "..") value = "_";
    return value;
}

// The name after the last "/" or "\" and before the last ".".
std::string BaseName(const std::string& path) {
    std::string name = path;
    const long slash = std::max(vb::InStrRev(name, "/"), vb::InStrRev(name, "\\"));
    if (slash > 0) name = vb::Mid(name, slash + 1);
    const long dot = vb::InStrRev(name, ".");
    if (dot > 0) name = vb::Left(name, dot - 1);
    return name;
}

// A coded sounding's date text in its long form, "12Z 05 Jan 2019", fills the date parts the
// decoder could not (an unknown month name leaves the month unknown).
void DateFromCodedText() {
    const std::string& dtg = Load.DecodedDTG_s;
    if (vb::Len(dtg) != 15 || Snd.SndDay != -1) return;
    Snd.SndYear = vb::CInt(vb::Val(vb::Right(dtg, 4)));
    int16_t month = -1;
    MonthTable_s(month, vb::Mid(dtg, 8, 3));
    Snd.SndMonth = month;
    Snd.SndDay = vb::CInt(vb::Val(vb::Mid(dtg, 5, 2)));
    Snd.SndHour = vb::CInt(vb::Val(vb::Mid(dtg, 1, 2)));
}

char Mid1(const std::string& text, long at) { return text[static_cast<std::size_t>(at - 1)]; }

}  // namespace

SoundingTime SoundingDateParts() {
    SoundingTime t;
    // "DTG: yyyy-mm-dd hh:nn:ss" (some readers leave "mm/dd/yyyy hh:nn:ss"): its last 19 characters.
    const std::string tail = vb::Right(Snd.SoundingDTG2, 19);
    const auto number = [&](long at, long n) { return static_cast<int>(vb::Val(vb::Mid(tail, at, n))); };
    const auto digits = [&](std::initializer_list<std::pair<long, long>> fields) {
        for (const auto& [at, n] : fields)
            for (long i = at; i < at + n; ++i)
                if (!std::isdigit(static_cast<unsigned char>(tail[static_cast<std::size_t>(i - 1)]))) return false;
        return true;
    };
    if (vb::Len(tail) == 19 && Mid1(tail, 11) == ' ' && Mid1(tail, 14) == ':' && Mid1(tail, 17) == ':') {
        if (Mid1(tail, 5) == '-' && Mid1(tail, 8) == '-' && digits({{1, 4}, {6, 2}, {9, 2}, {12, 2}, {15, 2}, {18, 2}})) {
            t.year = number(1, 4), t.month = number(6, 2), t.day = number(9, 2);
        } else if (Mid1(tail, 3) == '/' && Mid1(tail, 6) == '/' &&
                   digits({{1, 2}, {4, 2}, {7, 4}, {12, 2}, {15, 2}, {18, 2}})) {
            t.month = number(1, 2), t.day = number(4, 2), t.year = number(7, 4);
        }
        if (t.year >= 0) {
            t.hour = number(12, 2), t.minute = number(15, 2), t.second = number(18, 2);
            return t;
        }
    }
    t.year = Snd.SndYear, t.month = Snd.SndMonth, t.day = Snd.SndDay;
    t.hour = Snd.SndHour, t.minute = Snd.SndMinute, t.second = Snd.SndSecond;
    const bool coded = Snd.DataForm_s == "CODED" || Snd.DataForm_s == "DropSonde";
    if (coded && t.day < 0 && Coded.ObsDay >= 1 && Coded.ObsHour >= 0) {
        // The date group gives the day and the hour of the observation.
        t.day = Coded.ObsDay;
        t.hour = Coded.ObsHour;
        t.minute = 0;
        t.second = 0;
        const bool monthKnown = Coded.ObsDateFlag == -1 || Pgm.MonthYearOption != 0;
        if (monthKnown && Coded.ObsMonth >= 1 && Coded.ObsMonth <= 12 && Coded.ObsYear > 0) {
            t.month = Coded.ObsMonth;
            t.year = Coded.ObsYear;
        }
    }
    return t;
}

SoundingTime SoundingDateOrNow() {
    SoundingTime t = SoundingDateParts();
    const vb::Date now = FileNames.Clock ? FileNames.Clock() : vb::Now();
    if (t.year < 0) t.year = vb::Year(now);
    else if (t.year < 100) t.year += 2000;  // a year known with two digits
    if (t.month < 0) t.month = vb::Month(now);
    if (t.day < 0) t.day = vb::Day(now);
    if (t.hour < 0) t.hour = vb::Hour(now);
    if (t.minute < 0) t.minute = vb::Minute(now);
    if (t.second < 0) t.second = vb::Second(now);
    return t;
}

std::string DTGandICAOcreator(const std::string& mask) {
    LogCheck("Sounding/DTGandICAOcreator:100");
    DateFromCodedText();
    const SoundingTime t = SoundingDateOrNow();

    std::string name = mask;
    // The year grows the name by two characters, so it goes first.
    if (const long p = vb::InStr(vb::UCase(name), "@Y"); p > 0)
        name = vb::Left(name, p - 1) + vb::Format(t.year, "0000") + vb::Mid(name, p + 2);
    // The two-digit parts overwrite their tokens in place: every position found stays valid.
    const std::pair<const char*, int> parts[] = {{"@M", t.month}, {"@D", t.day},    {"@H", t.hour},
                                                 {"@N", t.minute}, {"@S", t.second}};
    long at[5];
    for (int i = 0; i < 5; ++i) at[i] = vb::InStr(name, parts[i].first);
    for (int i = 0; i < 5; ++i)
        if (at[i] > 0) name.replace(static_cast<std::size_t>(at[i] - 1), 2, Two(parts[i].second));
    if (const long p = vb::InStr(name, "@ICAO"); p > 0) {
        name = Snd.StationID.empty() ? vb::Left(name, p - 1) + vb::Mid(name, p + 6)
                                     : vb::Left(name, p - 1) + NameSafeValue(Snd.StationID) + vb::Mid(name, p + 5);
    }
    if (const long p = vb::InStr(name, "@FILENAME"); p > 0) {
        LogCheck("Sounding/DTGandICAOcreator:500  DownloadSselection$ = " + FileNames.DownloadedSourceFile);
        name = vb::Left(name, p - 1) + NameSafeValue(BaseName(FileNames.DownloadedSourceFile)) + vb::Mid(name, p + 9);
    }
    FileNames.DayHour = Two(t.day) + Two(t.hour);
    FileNames.F_s = name;
    LogCheck("Sounding/DTGandICAOcreator:900  F$ = " + name);
    return name;
}

namespace {

// Whether `path` is the file the run is reading: the data file, or the binary file a sounding
// was decoded from.
bool IsTheInput(const std::string& path, const std::string& input) {
    auto is = [&](const std::string& file) {
        std::error_code ec;
        return !file.empty() && std::filesystem::equivalent(path, file, ec);
    };
    return is(input) || (!Load.SourceFileName.empty() && is(Load.SourceDrive + Load.SourceFileName));
}

}  // namespace

std::string NumberedBatchPath(BatchFileNames& names, const std::string& input, long sounding,
                              const std::string& folder, const std::string& name) {
    if (names.Input != input) {
        names.Input = input;
        names.Written.clear();
    }
    const long dot = vb::InStrRev(name, ".");
    const std::string stem = dot > 0 ? vb::Left(name, dot - 1) : name;
    const std::string extension = dot > 0 ? vb::Mid(name, dot) : std::string();
    std::string path = folder + name;
    for (long n = 2;; ++n) {
        // An input named as the run names its outputs (a GSD file written by an earlier run, in
        // the folder the outputs go to) is read, not replaced.
        const auto it = names.Written.find(path);
        if ((it == names.Written.end() || it->second == sounding) && !IsTheInput(path, input)) break;
        path = folder + stem + "_" + vb::Format(n, "0000") + extension;
    }
    names.Written[path] = sounding;
    return path;
}

}  // namespace velt
