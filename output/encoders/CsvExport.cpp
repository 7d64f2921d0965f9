#include "output/encoders/CsvExport.h"

#include <filesystem>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/EncodeCSV.h"
#include "platform/Prompts.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

namespace st = platform::style;

// Replaces every occurrence of `token`, in any letter case, by `with`; `dropNext` also removes
// the character after each occurrence.
std::string ReplaceToken(std::string text, const std::string& token, const std::string& with, bool dropNext = false) {
    long from = 1;
    while (true) {
        const long p = vb::InStr(from, vb::UCase(text), token);
        if (p == 0) return text;
        const long cut = vb::Len(token) + (dropNext ? 1 : 0);
        text = vb::Left(text, p - 1) + with + vb::Mid(text, p + cut);
        from = p + vb::Len(with);
        if (from > vb::Len(text)) return text;
    }
}

std::string Two(int n) { return vb::Format(n, "00"); }

// The name without folder and extension.
std::string BareName(const std::string& path) {
    std::string name = path;
    const long slash = std::max(vb::InStrRev(name, "/"), vb::InStrRev(name, "\\"));
    if (slash > 0) name = vb::Mid(name, slash + 1);
    const long dot = vb::InStrRev(name, ".");
    if (dot > 0) name = vb::Left(name, dot - 1);
    return name;
}

}  // namespace

SoundingTime SoundingDateParts() {
    SoundingTime t;
    const std::string& dtg = Snd.SoundingDTG2;  // "DTG: yyyy-mm-dd hh:nn:ss"
    if (vb::Len(dtg) == 24 && vb::Left(dtg, 5) == "DTG: " && vb::IsNumeric(vb::Mid(dtg, 6, 4))) {
        t.year = static_cast<int>(vb::Val(vb::Mid(dtg, 6, 4)));
        t.month = static_cast<int>(vb::Val(vb::Mid(dtg, 11, 2)));
        t.day = static_cast<int>(vb::Val(vb::Mid(dtg, 14, 2)));
        t.hour = static_cast<int>(vb::Val(vb::Mid(dtg, 17, 2)));
        t.minute = static_cast<int>(vb::Val(vb::Mid(dtg, 20, 2)));
        t.second = static_cast<int>(vb::Val(vb::Mid(dtg, 23, 2)));
        return t;
    }
    const bool coded = Snd.DataForm_s == "CODED" || Snd.DataForm_s == "DropSonde";
    if (coded && Coded.ObsDay >= 1 && Coded.ObsHour >= 0) {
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

std::string BatchExportPath(const std::string& folder, const std::string& name) {
    ExportState& e = Export;
    if (!Modes.TimerMode || Modes.MergeMode) return folder + name;
    if (e.BatchInput != Paths.DriveFileName) {
        e.BatchInput = Paths.DriveFileName;
        e.BatchWritten.clear();
    }
    const long sounding = Index.SoundingNum;
    const long dot = vb::InStrRev(name, ".");
    const std::string stem = dot > 0 ? vb::Left(name, dot - 1) : name;
    const std::string extension = dot > 0 ? vb::Mid(name, dot) : std::string();
    std::string path = folder + name;
    for (long n = 2;; ++n) {
        const auto it = e.BatchWritten.find(path);
        if (it == e.BatchWritten.end() || it->second == sounding) break;
        path = folder + stem + "_" + vb::Format(n, "0000") + extension;
    }
    e.BatchWritten[path] = sounding;
    return path;
}

SoundingTime SoundingDateOrNow() {
    SoundingTime t = SoundingDateParts();
    const vb::Date now = vb::Now();
    if (t.year < 0) t.year = vb::Year(now);
    if (t.month < 0) t.month = vb::Month(now);
    if (t.day < 0) t.day = vb::Day(now);
    if (t.hour < 0) t.hour = vb::Hour(now);
    if (t.minute < 0) t.minute = vb::Minute(now);
    if (t.second < 0) t.second = vb::Second(now);
    if (t.year < 100) t.year += 2000;  // a year known with two digits
    return t;
}

namespace {

// A value read from a data file or a download, made fit to stand inside a file name: it can
// name no other folder ("/", backslash and control characters become "_", "." and ".." become
// "_"). The user's template itself is left as it is.
std::string NameSafeValue(std::string value) {
    for (char& c : value)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 32 || c == 127) c = '_';
    if (value == "." || value == "..") value = "_";
    return value;
}

}  // namespace

std::string DTGandICAOcreator(const std::string& mask) {
    const SoundingTime t = SoundingDateOrNow();
    const int year = t.year, month = t.month, day = t.day, hour = t.hour, minute = t.minute, second = t.second;
    std::string name = ReplaceToken(mask, "@FILENAME", NameSafeValue(BareName(Export.DownloadedSourceFile)));
    name = Snd.StationID.empty() ? ReplaceToken(name, "@ICAO", "", true)
                                 : ReplaceToken(name, "@ICAO", NameSafeValue(Snd.StationID));
    name = ReplaceToken(name, "@Y", vb::CStr(year));
    name = ReplaceToken(name, "@M", Two(month));
    name = ReplaceToken(name, "@D", Two(day));
    name = ReplaceToken(name, "@H", Two(hour));
    name = ReplaceToken(name, "@N", Two(minute));
    name = ReplaceToken(name, "@S", Two(second));
    Export.DayHour = Two(day) + Two(hour);
    return name;
}

void ExportAndEncodeCSV(const std::string& folder) {
    WHATSUB("ExportAndEncodeCSV");
    std::string target = folder.empty() ? Sys.CSVEncodeFolder : folder;
    if (!Modes.TimerMode && !Modes.MergeMode && !std::filesystem::is_directory(target)) {
        platform::CurrentPrompts().MsgBox("Path = " + target, st::Information, "Encoded file path does not exist");
        return;
    }
    if (!target.empty() && target.back() != '/') target += '/';
    const std::string name = DTGandICAOcreator(Sys.CSVFileMask_s);
    if (Modes.MergeMode) Snd.VELTINFO = name;
    Encoders.CSVPending = -1;
    Export.A_s.clear();
    EncodeCSV writer;
    writer.EncodeCSVheader(Export.A_s, Sys.CSVInfoLine1_s, Sys.CSVInfoLine2_s, "", "");
    writer.EncodeCSVdata(Export.A_s, "", "");
    const std::string path = BatchExportPath(target, name);
    try {
        // One print statement: the text and a line end.
        vb::WriteFileAtomic(path, Export.A_s + "\r\n");
    } catch (...) {
        Encoders.CSVPending = 0;
        throw;
    }
    Encoders.CSVPending = 0;
    Words.MSG = vb::Mid(path, vb::Len(target) + 1);
    Export.LastCsvPath = path;
}

}  // namespace velt
