#include "output/encoders/CsvExport.h"

#include <filesystem>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/EncodeCSV.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"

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

std::string DTGandICAOcreator(const std::string& mask) {
    int year, month, day, hour, minute, second;
    const std::string& dtg = Snd.SoundingDTG2;  // "DTG: yyyy-mm-dd hh:nn:ss"
    if (vb::Len(dtg) == 24 && vb::Left(dtg, 5) == "DTG: " && vb::IsNumeric(vb::Mid(dtg, 6, 4))) {
        year = static_cast<int>(vb::Val(vb::Mid(dtg, 6, 4)));
        month = static_cast<int>(vb::Val(vb::Mid(dtg, 11, 2)));
        day = static_cast<int>(vb::Val(vb::Mid(dtg, 14, 2)));
        hour = static_cast<int>(vb::Val(vb::Mid(dtg, 17, 2)));
        minute = static_cast<int>(vb::Val(vb::Mid(dtg, 20, 2)));
        second = static_cast<int>(vb::Val(vb::Mid(dtg, 23, 2)));
    } else {
        const vb::Date now = vb::Now();
        year = vb::Year(now);
        month = vb::Month(now);
        day = vb::Day(now);
        hour = vb::Hour(now);
        minute = vb::Minute(now);
        second = vb::Second(now);
    }
    if (year < 100) year += 2000;  // a year known with two digits
    std::string name = ReplaceToken(mask, "@FILENAME", BareName(Export.DownloadedSourceFile));
    name = Snd.StationID.empty() ? ReplaceToken(name, "@ICAO", "", true) : ReplaceToken(name, "@ICAO", Snd.StationID);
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
    try {
        // One print statement: the text and a line end.
        vb::WriteFileAtomic(target + name, Export.A_s + "\r\n");
    } catch (...) {
        Encoders.CSVPending = 0;
        throw;
    }
    Encoders.CSVPending = 0;
    Words.MSG = name;
    Export.LastCsvPath = target + name;
}

}  // namespace velt
