#include "output/export/ClassicRun.h"

#include <cstdio>

#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "output/export/ClassicReports.h"
#include "output/export/DumpOptions.h"
#include "sounding/CurrentSounding.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

void AppendBytes(const std::string& path, const std::string& bytes, bool fresh) {
    std::FILE* f = std::fopen(path.c_str(), fresh ? "wb" : "ab");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

}  // namespace

void OpenNextSounding(const ClassicRunServices& s) {
    Words.ErrorFlag = 0;
    ++DumpRun.Counter;
    if (DumpRun.Counter <= DumpLog.Soundings) {
        if (s.Progress) s.Progress("Processing: " + vb::Str(DumpRun.Counter) + " of" + vb::Str(DumpLog.Soundings));
        Modes.TimerMode = -1;
        Modes.MultiFileRun = -1;
        Index.SoundingNum = DumpRun.Counter;
        Words.MSG.clear();
        Words.StoredError.clear();
        if (s.OpenSounding) s.OpenSounding();
        if (s.DoEvents) s.DoEvents();
        RejectedSounding(s);
    }
    Modes.MultiFileRun = 0;
    Modes.TimerMode = 0;
}

void RejectedSounding(const ClassicRunServices& s) {
    // A sounding at the file's last position is counted like any other: leaving it out would
    // report it among the soundings processed.
    const bool nothingRead = Words.MSG == "NoSounding";
    if ((Words.MSG != "BadSounding" && !nothingRead) || DumpRun.Counter > DumpLog.Soundings) return;
    ++DumpRun.Rejected;
    if (s.RejectedCount) s.RejectedCount(DumpRun.Rejected);
    // After "NoSounding" the information line and retrieve.dat still hold the previous
    // sounding's: the line names the sounding by its number and no raw text is copied.
    const std::string who = nothingRead ? "Sounding" + vb::Str(DumpRun.Counter) : Snd.VELTINFO;
    const std::string line = std::string(vb::CrLf) + " " + who + "    Error = " + Words.StoredError;
    DumpLog.RejectLog += line;
    AppendBytes(Paths.DriveUser + std::string(kRejectFileName), line, false);
    // The export leaves the sounding out: a run nobody watches says so and ends as for any
    // output it did not make.
    RunOutputs.DidNotWrite("Sounding" + vb::Str(DumpRun.Counter) + " of " + Snd.VELTNAME + " was not exported: " +
                           (Words.StoredError.empty() ? std::string("it could not be read") : Words.StoredError));
    if (nothingRead) {
        Words.MSG = "BadSounding";  // the reports write no block for it
        return;
    }
    std::string raw;
    try {
        raw = vb::ReadFileBytes(Paths.DriveUser + std::string(kRetrieveFileName));
    } catch (const vb::RuntimeError&) {
    }
    const std::string bad = Paths.DriveD + "BAD_" + Snd.VELTNAME;
    AppendBytes(bad, raw + std::string(vb::CrLf), !DumpLog.BadFileStarted);
    // The file of the refused soundings is one of the run's files, named once.
    if (!DumpLog.BadFileStarted) {
        RunOutputs.Wrote(bad);
        DumpLog.BadFile = bad;
    }
    DumpLog.BadFileStarted = true;
}

bool RangeValid(const std::string& from, const std::string& to, long soundings, long& first, long& last) {
    if (!vb::IsNumeric(from) || !vb::IsNumeric(to)) return false;
    const double f = vb::RoundEven(vb::Val(from)), t = vb::RoundEven(vb::Val(to));
    if (t < f || f < 1 || t > soundings) return false;
    first = static_cast<long>(f);
    last = static_cast<long>(t);
    return true;
}

std::string ClassicBatchPath() {
    const std::string& name = Snd.VELTNAME;
    const std::size_t dot = name.find('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string ext = Dump.DumpFormat_s == "Textfile" ? ".txt" : ".csv";
    const std::string stem = Paths.DriveDump + base + "_data";
    if (Sys.DownloadDumpFileMode_s != "increment") return stem + ext;
    for (long n = 1;; ++n) {
        std::string number = std::to_string(n);
        if (number.size() < 4) number.insert(0, 4 - number.size(), '0');
        if (!vb::FileExists(stem + number + ext)) return stem + number + ext;
    }
}

std::string ClosingText() {
    const std::string count = Dump.DumpCount == 1
                                  ? vb::Str(Dump.DumpCount) + " sounding processed."
                                  : vb::Str(DumpRun.Last - DumpRun.First + 1 - DumpRun.Rejected) + " soundings processed.";
    std::string text = "File " + DumpRun.ExportPath + " has been created with" + count;
    if (DumpRun.Rejected > 0)
        text += std::string(vb::CrLf2) + "Note:" + vb::Str(DumpRun.Rejected) +
                " soundings were not processed, which will be displayed next.";
    return text;
}

}  // namespace velt
