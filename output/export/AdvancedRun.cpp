// The run of an advanced export over the chosen soundings of the loaded file: the file name of
// a batch run, the save dialog's proposal, the range, the loop that reopens each sounding and
// hands it to the record writer, the reject list, the assembly of the export file from the
// work file and the closing report.
#include <cstdio>
#include <string>

#include "core/DateTexts.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "mainwindow/EncodeCommands.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "output/export/AdvancedExport.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt::xport {

namespace {

constexpr std::string_view kTempDump = "TempDump";
constexpr std::string_view kRejectFile = "RejectFile";

std::string UserFile(std::string_view name) { return Paths.DriveUser + std::string(name); }

// The sounding's file as the user gave it: a sounding decoded from a binary file (BUFR, netCDF)
// is named after that file, not the work file it was read from.
const std::string& GivenName() { return Load.SourceFileName.empty() ? Snd.VELTNAME : Load.SourceFileName; }

std::string BaseName() {
    const std::string& name = GivenName();
    const std::size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool SheetCsv() { return XL.Set.ExportType == "Spreadsheet" && XL.Set.SheetFormat == "CSV"; }

void Append(const std::string& path, std::string_view bytes, bool fresh) {
    std::FILE* f = std::fopen(path.c_str(), fresh ? "wb" : "ab");
    if (!f) vb::Raise(75, path);
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) != 0 || !ok) vb::Raise(61, path);
}

std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string BatchExportPath() {
    const std::string ext = SheetCsv() ? ".csv" : ".txt";
    const std::string folder =
        WithSlash(XW.BatchExport == -1 ? (XW.BatchExportFolder.empty() ? Paths.DriveD : XW.BatchExportFolder)
                                       : Paths.DriveDump);
    const std::string stem = folder + BaseName() + "_data";
    const std::string& mode = Sys.DownloadDumpFileMode_s;
    if (mode == "increment") {
        for (long n = 1;; ++n) {
            const std::string candidate = stem + vb::Format(static_cast<double>(n), "0000") + ext;
            if (!vb::FileExists(candidate)) return candidate;
        }
    }
    if (mode == "appendDate" || mode == "appendDTG") {
        const vb::Date now = XW.Clock ? XW.Clock() : vb::Now();
        DTG.DTGyear = static_cast<int16_t>(vb::Year(now));
        DTG.DTGmonth = static_cast<int16_t>(vb::Month(now));
        DTG.DTGday = static_cast<int16_t>(vb::Day(now));
        DTG.DTGhour = static_cast<int16_t>(vb::Hour(now));
        DTG.DTGminute = static_cast<int16_t>(vb::Minute(now));
        DTG.DTGsecond = static_cast<int16_t>(vb::Second(now));
        std::string stamp = DTGtext();
        if (mode == "appendDate") stamp = stamp.substr(0, 10);
        else stamp = vb::Replace(vb::Replace(stamp, " ", "_"), ":", "-");
        return stem + "_" + stamp + ext;
    }
    return stem + ext;
}

std::string ProposedExportName() {
    const std::string& name = GivenName();
    const std::size_t dot = name.find('.');
    const bool sheet = XL.Set.ExportType == "Spreadsheet";
    const std::string sheetExt = XL.Set.SheetFormat == "CSV" ? ".csv" : ".txt";
    if (dot == std::string::npos) return name + "_data" + (sheet ? sheetExt : "");
    if (sheet) return BaseName() + "_data" + sheetExt;
    return BaseName() + "_data." + name.substr(dot + 1);
}

std::string ExportFilter() {
    if (XL.Set.ExportType != "Spreadsheet") return "*.txt|*.txt|*.dat|*.dat|*.doc|*.doc|*.*|*.*";
    if (XL.Set.SheetFormat == "CSV") return "*.csv|*.csv|*.txt|*.txt|*.*|*.*";
    return "*.txt|*.txt|*.*|*.*";
}

bool ReadRange(const std::string& from, const std::string& to, const std::string& start, const std::string& step,
               long soundings) {
    XL.SoundingStep = 1;
    const bool range = XL.Set.RangeMode == "range";
    const std::string& a = range ? from : start;
    if (!vb::IsNumeric(a) || (range ? !vb::IsNumeric(to) : !vb::IsNumeric(step))) return false;
    const double first = vb::RoundEven(vb::Val(a));
    const double last = range ? vb::RoundEven(vb::Val(to)) : double(soundings);
    const double every = range ? 1 : vb::RoundEven(vb::Val(step));
    if (last < first || first < 1 || last > soundings || every < 1) return false;
    XL.FirstSounding = static_cast<int32_t>(first);
    XL.LastSounding = static_cast<int32_t>(last);
    XL.SoundingStep = static_cast<int32_t>(every);
    return true;
}

void SetBatchRange(long numVelts) {
    const auto n = static_cast<int32_t>(numVelts);
    if (XW.BatchExport) {
        if (XW.BatchExportWhich == "All") {
            XL.Set.ExportCount = n;
            XL.FirstSounding = 1;
        } else {
            // The options tab's sounding choice is hidden in this configuration: "Last" is the
            // last sounding of the file, opened like any other, not the one on display.
            XL.Set.ExportCount = -1;
            XL.FirstSounding = n;
        }
        XL.LastSounding = n;
        return;
    }
    // A file of one sounding: the one on display is it, read as the batch read it; opened again
    // it would be chosen anew through the open dialog, which nobody answers.
    if (n <= 1) {
        XL.Set.ExportCount = 1;
        XL.FirstSounding = XL.LastSounding = 1;
        return;
    }
    const std::string& which = Sys.MultipleSoundingsOption_s;
    if (which == "All") {
        XL.Set.ExportCount = n;
        XL.FirstSounding = 1;
        XL.LastSounding = n;
    } else if (which == "First") {
        XL.Set.ExportCount = -1;
        XL.FirstSounding = XL.LastSounding = 1;
    } else {
        XL.Set.ExportCount = -1;
        XL.FirstSounding = XL.LastSounding = n;
    }
}

void OpenNextSounding(long n, const RunServices& s) {
    Words.ErrorFlag = 0;
    if (s.ShowProgressFrame) s.ShowProgressFrame();
    ++XL.ProgressCount;
    if (XL.ProgressCount <= XL.LoadedCount) {
        if (s.Progress) s.Progress("Processing: " + vb::Str(long(XL.ProgressCount)) + " of" + vb::Str(long(XL.LoadedCount)));
        Modes.TimerMode = -1;
        Modes.MultiFileRun = -1;
        Index.SoundingNum = n;
        Words.MSG.clear();
        Words.StoredError.clear();
        if (s.OpenSounding) s.OpenSounding();
        if (XW.BatchExport == 0 && s.DoEvents) s.DoEvents();
        // A sounding of which nothing was read leaves the previous one loaded: its record would
        // repeat another sounding's values, so it is rejected like a bad one.
        if (Words.MSG == "NoSounding") {
            Words.MSG = "BadSounding";
            XL.RejectWho = "Sounding" + vb::Str(n);
        }
        LogRejectedSounding(s);
    }
    Modes.MultiFileRun = 0;
    Modes.TimerMode = 0;
}

void LogRejectedSounding(const RunServices& s) {
    // Counted at every position, the file's last one included.
    if (Words.MSG != "BadSounding") return;
    ++XL.RejectCount;
    if (s.RejectedCount) s.RejectedCount(XL.RejectCount);
    const std::string who = XL.RejectWho.empty() ? Snd.VELTINFO : XL.RejectWho;
    XL.RejectWho.clear();
    const std::string entry = std::string(vb::CrLf) + " " + who + "    Error = " + Words.StoredError;
    XL.RejectText += entry;
    try {
        Append(UserFile(kRejectFile), entry + std::string(vb::CrLf), false);
    } catch (const vb::RuntimeError&) {
        // The list in the report still names it.
    }
}

void ExportSoundings(const RunServices& s) {
    XL.ProgressCount = XL.FirstSounding - 1;
    std::string work;  // the work file's records, also written to TempDump as they come
    const std::string tempDump = UserFile(kTempDump);
    Append(tempDump, "", true);
    XL.SoundingCounter = 0;
    XL.WrittenCount = 0;
    XL.FailedRecords = 0;
    Paths.DriveFileName = Paths.DriveD + Snd.VELTNAME;
    // The plotted sounding is not reopened: an outcome word left from before must not skip it.
    Words.MSG.clear();
    for (long n = XL.FirstSounding; n <= XL.LastSounding; n += XL.SoundingStep) {
        if (XL.Set.ExportCount != 1) OpenNextSounding(n, s);
        if (EncoderOpen.StopLoop == -1) return;
        if (Words.MSG == "BadSounding") continue;
        std::string record;
        if (XL.Set.ExportType != "Spreadsheet") {
            vb::ItemWriter w;
            w.writeText("*** Export Data ***").endLine();
            record = w.bytes();
        }
        DataExporter(record);
        ++XL.WrittenCount;
        Append(tempDump, record, false);
        work += record;
        if (Words.MSG == "error") {
            // Counted once, among the rejected, and not among the records written.
            ++XL.FailedRecords;
            XL.LastSounding = static_cast<int32_t>(n);
            Words.MSG = "BadSounding";
            LogRejectedSounding(s);
            break;
        }
    }
    std::string body;
    if (XL.Set.ExportType != "Spreadsheet") {
        vb::ItemWriter w;
        const vb::Date today = XW.Clock ? XW.Clock() : vb::Now();
        w.writeText(std::string(ProgramTitle) + "  " + vb::FormatDate(today, "mm-dd-yyyy")).endLine();
        body = w.bytes();
    }
    if (work.size() > 2) work.resize(work.size() - 2);
    body += work;
    body += vb::CrLf;
    try {
        vb::WriteFileAtomic(XL.ExportPath, body);
    } catch (const vb::RuntimeError&) {
        Notice("VELT is not able to create the export file in this path..." + std::string(vb::CrLf2) + XL.ExportPath +
                   std::string(vb::CrLf2) +
                   "This path/folder no longer exists, or you don't have sufficient administrative authority to "
                   "create files at this location.",
               platform::style::Exclamation, "Export drive/path problem");
        EncoderOpen.StopLoop = -1;
    }
    std::remove(tempDump.c_str());
}

void RunExport(const RunServices& s) {
    XL.RejectText.clear();
    if (Modes.BatchActive == 0 && Index.NumVelts > 1) {
        Start.LoadQueue.clear();
        XL.RejectText = std::string(vb::CrLf2) + " " + Snd.VELTNAME + " soundings not processed." + std::string(vb::CrLf2);
    }
    XL.ExportRunning = -1;
    try {
        Append(UserFile(kRejectFile), XL.RejectText + std::string(vb::CrLf), true);
    } catch (const vb::RuntimeError&) {
    }
    Modes.ExportRun = -1;
    try {
        ExportSoundings(s);
    } catch (...) {
        Modes.ExportRun = 0;
        XL.ExportRunning = 0;
        throw;
    }
    Modes.ExportRun = 0;
    XL.ExportRunning = 0;
}

std::string ReportText() {
    const std::string count = XL.Set.ExportCount == 1
                                  ? vb::Str(long(XL.WrittenCount - XL.FailedRecords)) + " sounding processed."
                                  : vb::Str(long(XL.WrittenCount - XL.FailedRecords)) + " soundings processed.";
    std::string text = "File " + XL.ExportPath + " has been created with" + count;
    if (XL.RejectCount > 0)
        text += std::string(vb::CrLf2) + "Note:" + vb::Str(long(XL.RejectCount)) +
                " soundings were not processed, which will be displayed next.";
    return text;
}

}  // namespace velt::xport
