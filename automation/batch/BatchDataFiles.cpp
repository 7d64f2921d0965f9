/*
 * Turns each analysed sounding of a batch run into coded TEMP, CSV and GSD files, and keeps
 * account of what was written and what was not. DownloadTimerProcessor calls WriteBatchDataFiles
 * once per sounding and FinishBatchDataFiles after the input's last one; the DataFileRun passed
 * between them carries the consolidated files' names and the previous date-time. The encoders hand
 * back their results through shared state (Words.MSG, Net.F_s and their own last-path fields), so
 * each result is read before the next step runs. Steps that may fail go through ResumeNext, which
 * keeps the reason that NoteOutput then reports.
 */
#include "automation/batch/BatchDataFiles.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/internet/InternetState.h"
#include "core/DateTexts.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeGSD.h"
#include "output/encoders/EncodeWmoRun.h"
#include "output/export/ClassicReports.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

void Checkpoint(const std::string& step) { LogCheck("TimerCode:DownloadTimerProcessor:" + step); }

// The error code is taken and ignored, so a file that does not exist, or cannot be deleted, does
// not stop the caller.
void Remove(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// A file moved, across file systems too.
void Move(const std::string& from, const std::string& to) {
    // A rename cannot cross file systems, so its failure leads to a copy followed by a delete.
    // Those two calls take no error code and throw filesystem_error; the callers run inside
    // ResumeNext, which turns that into a skipped step. The source is deleted only after the copy
    // has succeeded.
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    fs::remove(from);
}

// One sounding's file added to the consolidated file of its input, assembled in
// DriveAllUsersAlt(). `gsd`: a text that ends in two line breaks loses the last, so that
// soundings stay one empty line apart. The first sounding that writes its file (the input's first, unless that one had no outputs)
// names the consolidated file.
void Consolidate(const std::string& written, std::string& firstName, bool gsd) {
    const std::string alt = DriveAllUsersAlt();
    if (firstName.empty()) {
        firstName = fs::path(written).filename().string();
        // A file of the same name may be left in the work folder by an earlier run; this input's
        // assembly starts without it.
        Remove(alt + firstName);
        Move(written, alt + firstName);
        return;
    }
    // Later soundings are appended by reading both files whole and writing the joined text anew.
    // With `gsd`, a text ending in two line breaks is cut by 2 bytes to one, and the line break
    // added on writing restores the second, so the assembled file again ends in exactly one empty
    // line.
    std::string text = vb::ReadFileBytes(written);
    if (gsd && text.size() >= 4 && text.compare(text.size() - 4, 4, "\r\n\r\n") == 0) text.resize(text.size() - 2);
    const std::string assembled = vb::ReadFileBytes(alt + firstName);
    vb::WriteFileAtomic(alt + firstName, assembled + text + "\r\n");
    Remove(written);
}

// The assembled file moved to its export folder and, when asked, uploaded.
void FinishConsolidated(std::string& firstName, const std::string& exportFolder, const char* step) {
    // No name means that no sounding of this input put anything into the consolidated file; its
    // encoder steps have already reported why.
    if (firstName.empty()) return;
    std::string target;
    const bool ran = ResumeNext(step, [&] {
        target = UnattendedExportFolder(exportFolder) + firstName;
        Remove(target);
        Move(DriveAllUsersAlt() + firstName, target);
        Net.F_s = target;
        if (Sys.FTPSavedFiles) UploadBatchFile("BTdata", target);
    });
    if (!MergeInput.MergeUtilityTF) NoteOutput(ran, "consolidated file", ran ? target : "", "");
    // With the name cleared, a second call does nothing and the next first sounding starts a new
    // file.
    firstName.clear();
}

// The sounding's date-time in the standard form for the merge lists.
void NormaliseDTG() {
    // Looks for a labelled time in VELTINFO first; InStr gives a position from 1, or 0 when
    // absent, and 5 and 11 are the lengths of the two labels. Failing both, a 24-character
    // SoundingDTG2 gives its last 19 characters, and otherwise the current time is used. A
    // 17-character result, mm/dd/yy hh:nn:ss, is rearranged to 20yy-mm-dd hh:nn:ss, so two-digit
    // years are all taken as 20yy.
    const std::string& info = Snd.VELTINFO;
    std::string dtg;
    if (const long at = vb::InStr(info, "DTG: "); at > 0) {
        dtg = vb::Trim(vb::Mid(info, at + 5));
    } else if (const long on = vb::InStr(info, "Date/Time: "); on > 0) {
        dtg = vb::Trim(vb::Mid(info, on + 11));
    } else {
        dtg = Snd.SoundingDTG2.size() == 24 ? vb::Right(Snd.SoundingDTG2, 19) : DateToText(vb::Now());
    }
    // mm/dd/yy hh:nn:ss
    if (dtg.size() == 17) dtg = "20" + vb::Mid(dtg, 7, 2) + "-" + vb::Mid(dtg, 1, 2) + "-" + vb::Mid(dtg, 4, 2) + vb::Mid(dtg, 9);
    Snd.SoundingDTG = dtg;
    TextToDateTime(dtg);
}

// Must run before the CSV encoder, since it sets the header texts and the sounding's date-time.
// Progress is k out of last, so sounding 3 of 4 gives 75; the lower bound of 1 keeps the division
// from a zero count.
void BeforeMergeCsv(long k, long last) {
    MergeInputState& m = MergeInput;
    m.ProgressPercent = vb::CInt(100.0 * static_cast<double>(k) / static_cast<double>(std::max(1L, last)));
    m.CSVheaderCreated = "created: " + vb::FormatDate(vb::Now(), "yyyy/mm/dd hh:nn:ss");
    m.CSVheaderFrom = "from: " + Snd.VELTNAME;
    NormaliseDTG();
}

// Relies on the CSV encoder having left the work file's name in Words.MSG, with the date-time as
// its first 19 characters. Nothing between the encoder and this call may change MSG.
void AfterMergeCsv() {
    MergeInputState& m = MergeInput;
    MergeInputState::MergeList& list = m.MergeInputPath == 1 ? m.TempMergeList : m.WindMergeList;
    const std::string name = Words.MSG;
    // Whole minutes since the start of 2000. The small addition keeps floor from losing a minute
    // to rounding: 1 day and 30 minutes gives 1470 even if the product comes out as 1469.9999999.
    const double minutes = std::floor((TextToDate(vb::Left(name, 19)) - vb::DateSerial(2000, 1, 1)) * 1440.0 + 1e-6);
    // Of soundings with one time only the last stays listed, unless couplets are merged.
    if (!m.MergeCoupletsTF && list.count > 0 && list.Minutes(list.count) == minutes) --list.count;
    ++list.count;
    // PrepareMergeInput sized the list for the input's soundings; it grows here when more entries
    // arrive than that. File and Minutes must grow together, as they share one index.
    if (list.count > list.File.ubound()) {
        list.File.redimPreserve(list.count);
        list.Minutes.redimPreserve(list.count);
    }
    list.File(list.count) = name;
    list.Minutes(list.count) = minutes;
    if (m.MergeInputPath == 2) {
        if (list.count > m.WindSoundingTag.ubound()) m.WindSoundingTag.redimPreserve(list.count);
        // The profiler decoders leave the profile's lowest measured wind height in the load state.
        m.WindSoundingTag(0) = Load.LowestWindHeight;
        m.WindSoundingTag(list.count) = m.WindSoundingTag(0);
    }
}

}  // namespace

std::string SoundingDateText() {
    if (!Snd.SoundingDTG.empty()) return Snd.SoundingDTG;
    if (!Snd.SoundingDTG2.empty()) return Snd.SoundingDTG2;
    // Negative values count as absent, so hour 0 still gives a text.
    if (Snd.DataForm_s == "CODED" && Coded.ObsDay >= 0 && Coded.ObsHour >= 0)
        return vb::Format(static_cast<long>(Coded.ObsDay), "00") + "/" + vb::Format(static_cast<long>(Coded.ObsHour), "00") +
               "00Z";
    return {};
}

namespace {
// Set only when a step fails and not cleared by a later success, so it is meaningful only straight
// after ResumeNext returned false. A nested step that fails overwrites it too.
std::string g_skipReason;
}  // namespace

// Only these two kinds of exception are absorbed; others pass through to the caller. Whatever the
// body changed before it failed stays changed. Calls may be nested, and a failure inside an inner
// call does not make the outer one fail.
bool ResumeNext(const char* step, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const vb::RuntimeError& e) {
        LogCheck(std::string("TimerCode:DownloadTimerProcessor:") + step + "  skipped, error " + std::to_string(e.number()));
        g_skipReason = "error " + std::to_string(e.number()) + ", " + vb::ErrorDescription(e.number());
        if (!e.detail().empty()) g_skipReason += " (" + e.detail() + ")";
    } catch (const fs::filesystem_error& e) {
        LogCheck(std::string("TimerCode:DownloadTimerProcessor:") + step + "  skipped: " + e.what());
        g_skipReason = e.what();
    }
    return false;
}

const std::string& LastSkipReason() { return g_skipReason; }

std::string GivenFileName() { return Load.SourceFileName.empty() ? Snd.VELTNAME : Load.SourceFileName; }

// A true `ran` with an empty path means that nothing failed but nothing was written. Callers also
// use that pair for an output ruled out before its encoder was started.
void NoteOutput(bool ran, const std::string& what, const std::string& path, const std::string& nothing) {
    if (ran && !path.empty()) {
        RunOutputs.Wrote(path);
        return;
    }
    const std::string why = !ran ? LastSkipReason() : !Words.StoredError.empty() ? Words.StoredError : nothing;
    RunOutputs.DidNotWrite("No " + what + " was written for " + GivenFileName() + ": " + why);
}

// `before` is the size of RunOutputs.NotWritten taken just before the export, so a "No data
// export" line from an earlier file does not silence the report for this one.
void NoteDataExport(std::size_t before, const std::string& file) {
    // The classic export keeps its file's name to itself.
    std::string exported = Net.F_s;
    if (exported.empty() && vb::FileExists(DumpRun.ExportPath)) exported = DumpRun.ExportPath;
    if (!exported.empty()) {
        RunOutputs.Wrote(exported);
        return;
    }
    // "No data export: ...", "No data export of ...": the export window's own words.
    for (std::size_t i = before; i < RunOutputs.NotWritten.size(); ++i)
        if (RunOutputs.NotWritten[i].rfind("No data export", 0) == 0) return;
    const std::string why = Words.StoredError.empty() ? "the export window wrote nothing" : Words.StoredError;
    RunOutputs.DidNotWrite("No data export was written for " + file + ": " + why);
}

void UploadBatchFile(const std::string& kind, const std::string& path) {
    // Callers often pass Net.F_s itself as `path`, so it must not be cleared before this
    // assignment: `path` would be emptied with it. The upload takes no arguments and is given its
    // file, kind and mode through Net.
    Net.F_s = path;
    Net.FTPkind = kind;
    Net.ModeMSG = "Upload";
    Need(BatchWindows.UploadFile, "BatchWindows.UploadFile");
}

void WriteBatchDataFiles(long k, long first, long last, DataFileRun& run) {
    const bool mergeInput = MergeInput.MergeUtilityTF != 0;
    // An automatic merge run, or a sounding without analysed levels, skips all three encoders. In
    // the second case each requested format is reported as not written, so that the run's report
    // has no silent gap.
    const bool encoding = !Batch.AutoMergeRunTF && Analysis.AllLvl > 0;
    const bool gram = Sys.DownloadDisplay_s == "Soundingram";
    const bool noteOutputs = !mergeInput && !Batch.AutoMergeRunTF;
    if (noteOutputs && !encoding)
        for (const auto& [on, what] : {std::pair{Sys.DownloadEncodeWMO_TF, "coded TEMP file"},
                                       std::pair{Sys.DownloadEncodeCSV_TF, "CSV file"},
                                       std::pair{Sys.DownloadEncodeGSD_TF, "GSD file"}})
            if (on) NoteOutput(true, what, "", "the sounding gave no analysed levels");
    // Coded TEMP: one file per sounding, when the sounding can be coded.
    const std::string noTemp = WhyNoCodedTemp();
    // True whenever WhyNoCodedTemp() gave a reason, whatever that reason is.
    const bool oneTemperature = !noTemp.empty();
    if (Sys.DownloadEncodeWMO_TF && encoding && oneTemperature && noteOutputs)
        NoteOutput(true, "coded TEMP file", "", noTemp);
    if (Sys.DownloadEncodeWMO_TF && encoding && !oneTemperature) {
        Checkpoint("200");
        // Cleared so that the path of the sounding before cannot pass for this one's.
        WmoExport.LastPath.clear();
        std::string written;
        const bool ran = ResumeNext("200", [&] {
            const std::string keptName = Snd.VELTNAME;
            if (gram) Display.SurfaceName_s = "soundingram";
            ExportAndEncodeWMO();
            Net.F_s = WmoExport.LastPath;
            if (!Words.MSG.empty()) written = WmoExport.LastPath;
            Snd.VELTNAME = Paths.DataFileName = Words.MSG;
            // The upload is a step of its own: if it fails, the coded file still counts as written
            // and the sounding's name is still put back on the next line.
            if (Sys.FTPSavedFiles) ResumeNext("200-ftp", [] { UploadBatchFile("BTdata", Net.F_s); });
            Snd.VELTNAME = keptName;
        });
        // The encoder's own reason for coding nothing goes before any notice the load left.
        if (noteOutputs && ran && written.empty() && !WmoExport.NotWritten.empty())
            RunOutputs.DidNotWrite("No coded TEMP file was written for " + GivenFileName() + ": " + WmoExport.NotWritten);
        else if (noteOutputs)
            NoteOutput(ran, "coded TEMP file", written, "the encoder wrote nothing");
    }
    // VELT/CSV.
    if (Sys.DownloadEncodeCSV_TF && encoding) {
        Checkpoint("300");
        const bool consolidated = Sys.SeparateFiles == 0;
        bool written = false;
        const bool ran = ResumeNext("300", [&] {
            if (mergeInput) {
                BeforeMergeCsv(k, last);
                // The heights have to be shifted before the encoder runs, or the work file would
                // hold the unshifted ones.
                if (MergeInput.MergeInputPath == 2) AdjustWindHeights();
            }
            ExportAndEncodeCSV();
            Net.F_s = Export.LastCsvPath;
            // Set last, so an encoder that throws leaves it false and the consolidation, upload
            // and merge steps below are passed over.
            written = true;
        });
        // A consolidated file is named when it is finished.
        if (noteOutputs && (!ran || !consolidated)) NoteOutput(ran, "CSV file", ran ? Net.F_s : "", "");
        if (written && consolidated && !mergeInput) {
            ResumeNext("301", [&] { Consolidate(Net.F_s, run.csvName, false); });
        } else if (written && !consolidated) {
            // A sounding without any date-time is never the repeat of another.
            const std::string dtg = SoundingDateText();
            // Only neighbours are compared: times A, A stop the run, while A, B, A do not. The
            // second sounding's own CSV file has been written by then, but the return skips its
            // upload and its GSD text, and run.stopped makes the processor end the run.
            if (k != first && !dtg.empty() && dtg == run.previousDTG) {
                BatchNotice("This file: " + Paths.DataFileName + std::string(vb::CrLf2) +
                                "contains at least 2 profiles with the follow DTG..." + std::string(vb::CrLf2) +
                                dtg,
                            platform::style::Exclamation, kDuplicateDtgTitle);
                Paths.DataFileName = "error";
                run.stopped = true;
                return;
            }
            run.previousDTG = dtg;
        }
        Checkpoint("301");
        // A consolidated file is sent once, finished, after the input's soundings.
        if (written && !mergeInput && Sys.FTPSavedFiles && !consolidated)
            ResumeNext("301-ftp", [] { UploadBatchFile("BTdata", Net.F_s); });
        if (written && mergeInput) ResumeNext("301-merge", AfterMergeCsv);
    }
    // GSD: always one file per input.
    if (Sys.DownloadEncodeGSD_TF && encoding) {
        Checkpoint("350");
        bool written = false;
        const bool ran = ResumeNext("350", [&] {
            // An empty MSG after the call is the sign that nothing was encoded, so an older text
            // must not remain in it.
            Words.MSG.clear();
            ExportAndEncodeGSD();
            if (Words.MSG.empty()) return;
            Net.F_s = Gsd.LastExportPath;
            written = true;
        });
        // Only the lack of a text is reported here; a written one is reported by
        // FinishConsolidated, under the finished file's name.
        if (noteOutputs && !written) NoteOutput(ran, "GSD file", "", "the GSD encoder found nothing to write");
        if (written) ResumeNext("351", [&] { Consolidate(Net.F_s, run.gsdName, true); });
        Checkpoint("351");
    }
}

void FinishBatchDataFiles(DataFileRun& run) {
    // Each call guards its own step, so a CSV file that cannot be moved does not keep the GSD file
    // from being finished.
    FinishConsolidated(run.csvName, Sys.CSVEncodeFolder, "301-end");
    FinishConsolidated(run.gsdName, Sys.GSDEncodeFolder, "351-end");
}

void PrepareMergeInput() {
    MergeInputState& m = MergeInput;
    const long n = std::max(0L, Index.NumVelts);
    if (m.MergeInputPath == 1) {
        // Str puts a blank before a number that is not negative, which is why the label has none
        // after "Initializing".
        m.TempLabel = "Initializing" + vb::Str(n) + " Temp Soundings";
        m.TempMergeList.redim(n);
        m.WindSoundingTag.redim(0);
    } else {
        m.WindLabel = "Initializing" + vb::Str(n) + " Wind Soundings";
        m.WindMergeList.redim(n);
        m.WindSoundingTag.redim(n);
        // A height left by an earlier load must not become the tag of this input's soundings.
        Load.LowestWindHeight = 0;
    }
}

void FinishMergeInput() {
    // The lists hold their row counts as they go: nothing is left to record but the log line.
    const MergeInputState& m = MergeInput;
    const long rows = m.MergeInputPath == 1 ? m.TempMergeList.count : m.WindMergeList.count;
    Checkpoint("140  rows =" + vb::Str(rows));
}

void AdjustWindHeights() {
    const MergeInputState& m = MergeInput;
    CurrentSounding& s = Snd;
    // TempStationElev has to be known by now, so the temperature input comes before the wind
    // input.
    if (!m.ElevDiffMergeTF || m.TempStationElev == s.ElevM || m.MergeCoupletsTF) return;
    const long n = s.WindLvl;
    // The difference is rounded to whole metres. With the temperature station at 500 and the wind
    // station at 300, d is 200 and a wind level at 600 becomes 400. A wind station elevation of 0
    // leaves the heights unshifted.
    const int d = vb::CInt(static_cast<double>(m.TempStationElev) - static_cast<double>(s.ElevM));
    if (s.ElevM != 0) {
        for (long i = 1; i <= n; ++i) s.HGT(i) -= d;
        if (d > 0) {
            // Searching from the top, only the highest level that fell below zero is set to 0:
            // heights 0, 100, 300 with d = 200 become -200, 0, 100.
            for (long i = n; i >= 1; --i) {
                if (s.HGT(i) < 0) {
                    s.HGT(i) = 0;
                    break;
                }
            }
        }
    }
    // With the temperature station lower, the shift raises every level; the first is put back to 0
    // so that the profile still starts at the ground.
    if (d < 0 && n >= 1) s.HGT(1) = 0;
    if (s.HT.ubound() < n) s.HT.redimPreserve(n);
    for (long i = 1; i <= n; ++i) {
        s.HT(i) = (s.HGT(i) + s.ElevM) / 0.3048;
        // After this loop no converted height equals -999 exactly.
        if (s.HT(i) == -999) s.HT(i) = -999.1;
    }
}

}  // namespace velt
