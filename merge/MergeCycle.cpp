/*
 * Carries a merge cycle from the purge to the uploads. MergeCycle makes the host reachable to the
 * other steps, and PrepareMergeInputs runs the batch processor once for each input by filling the
 * global settings it works from. Results pass between steps through MergeInput, MergeRun and the
 * work folders, while Words.ErrorMSG stops the cycle as soon as a step fills it. The order
 * matters: the work folders are emptied before decoding, and couplets are joined before the time
 * merge reads the wind list.
 */
#include "merge/MergeCycle.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "automation/batch/BatchProcessor.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/FileSearch.h"
#include "automation/internet/InternetState.h"
#include "core/DateTexts.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "merge/MergeCouplets.h"
#include "merge/MergeState.h"
#include "merge/MergeTime.h"
#include "output/encoders/CsvExport.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProfilerState.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

namespace st = platform::style;

// The mask as literal pieces between wildcards, upper-cased.
std::vector<std::string> MaskPieces(const std::string& mask) {
    static const char* const kTokens[] = {"@FILENAME", "@ICAO", "@Y", "@M", "@D", "@H", "@N", "@S"};
    const std::string m = vb::UCase(mask);
    // The list starts with one empty piece, so pieces[0] is always the text before the first
    // wildcard, even when the mask begins with a token.
    std::vector<std::string> pieces(1);
    for (std::size_t at = 0; at < m.size();) {
        bool token = false;
        for (const char* t : kTokens) {
            const std::string tok = t;
            if (m.compare(at, tok.size(), tok) != 0) continue;
            at += tok.size();
            // Without an identifier the token and the character after it are dropped.
            if (tok == "@ICAO" && at < m.size()) ++at;
            if (!pieces.back().empty() || pieces.size() == 1) pieces.emplace_back();
            token = true;
            break;
        }
        if (!token) pieces.back() += m[at++];
    }
    return pieces;
}

bool PiecesMatch(const std::string& name, const std::vector<std::string>& pieces) {
    // pieces[0] begins the name, the last piece ends it (when there is a wildcard), the others
    // follow in order between.
    if (pieces.size() == 1) return name == pieces[0];
    const std::string& head = pieces.front();
    const std::string& tail = pieces.back();
    // Keeps head and tail from sharing characters: with "AB" and "BA", the name "ABA" would pass
    // both comparisons below, but is too short.
    if (name.size() < head.size() + tail.size()) return false;
    if (name.compare(0, head.size(), head) != 0) return false;
    if (name.compare(name.size() - tail.size(), tail.size(), tail) != 0) return false;
    std::size_t at = head.size();
    const std::size_t end = name.size() - tail.size();
    for (std::size_t p = 1; p + 1 < pieces.size(); ++p) {
        if (pieces[p].empty()) continue;
        // Taking the earliest place for each piece leaves the most room for those after it, so no
        // second try is needed. For "A@Y-@M.CSV" and the name "A2020-05.CSV" the dash is found at
        // 5 and must end by 8, where the tail begins.
        const std::size_t found = name.find(pieces[p], at);
        if (found == std::string::npos || found + pieces[p].size() > end) return false;
        at = found + pieces[p].size();
    }
    return true;
}

void EmptyOrCreate(const std::string& folder) {
    if (fs::is_directory(folder)) {
        {
            // A trial write shows a folder without write access before anything in it is deleted.
            // The inner block closes the file, and the loop below removes it with the rest;
            // sub-folders stay.
            std::ofstream test(folder + "test.txt", std::ios::binary);
            test << "test\r\n";
            if (!test) vb::Raise(vb::err::PathFileAccess, folder);
        }
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) fs::remove(e.path());
    } else {
        fs::create_directories(folder);
    }
}

// Called again for each input, because the batch run works from shared settings. CSV is the one
// encoding left on, since the work files are what the merge reads. "Recent" also replaces the
// "purge" that MergeCycle sets beforehand.
void QuietBatchWords() {
    Sys.Autoload.clear();
    Modes.TimerMode = -1;
    Modes.DownloadMode = -1;
    Batch.TimerTickRun = -1;
    Sys.DownloadLocation_s = "PCpath";
    Sys.DownloadTypeMode_s = "Recent";
    Sys.StartMode_s = "Now";
    Sys.MultipleSoundingsOption_s = "All";
    Sys.DownloadDisplay_s = "None";
    Sys.DownloadDisplayOption_s = "Display";
    Sys.DownloadOnly = 0;
    Sys.PrintSource = 0;
    Sys.PrintDecoded = 0;
    Sys.DownloadDumpOptionTF = 0;
    Sys.DownloadEncodeWMO_TF = 0;
    Sys.DownloadEncodeGSD_TF = 0;
    Sys.DownloadEncodeCSV_TF = -1;
    Sys.CSVFileMask_s = kWorkFileMask;
}

std::string WithSlash(std::string folder) {
    // An empty folder stays empty; a slash alone would name the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

bool MaskCanProduce(const std::string& fileName, const std::string& mask) {
    // Both sides are upper-cased, since the comparison of the pieces is exact.
    return PiecesMatch(vb::UCase(fileName), MaskPieces(mask));
}

void PurgeMergeOutputs(const std::string& folder, const std::string& mask, vb::Date cutoff) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return;
    // The files are gathered first and deleted afterwards, so the folder does not change while it
    // is being listed. One that cannot be deleted is passed over.
    std::vector<fs::path> doomed;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name == "MiniVELT" || !MaskCanProduce(name, mask)) continue;
        if (FileDateTime(e.path().string()) < cutoff) doomed.push_back(e.path());
    }
    for (const fs::path& p : doomed) fs::remove(p, ec);
}

// True does not by itself mean that both inputs are ready: when the batch run reports an error,
// the result is true with Words.ErrorMSG filled, which ends the cycle but not the program. Callers
// must look at both.
bool PrepareMergeInputs(MergeHost& host) {
    MergeSettings& set = MergeSet;
    MergeRunState& r = MergeRun;
    // Work folders.
    for (const std::string* folder : {&set.TempWorkFolder, &set.WindWorkFolder, &set.CoupletWorkFolder}) {
        try {
            EmptyOrCreate(*folder);
        } catch (const std::exception&) {
            Net.F_s = *folder;
            MergeNotice("User needs Write/Delete access to " + *folder, st::Exclamation, "Working files error");
            host.EndProgram();
            return false;
        }
    }
    std::string tempName;
    MergeInput.MergeUtilityTF = -1;
    MergeInput.MergeCoupletsTF = set.CoupletOption;
    MergeInput.ElevDiffMergeTF = set.ElevDiffOption;
    for (int kind = 1; kind <= 2; ++kind) {
        // With the couplet option only winds are joined, so no temperature input is read.
        if (kind == 1 && set.CoupletOption) continue;
        QuietBatchWords();
        MergeInput.MergeInputPath = static_cast<int16_t>(kind);
        // When both inputs are read, the wind pass gets the elevation that the temperature pass
        // stored a moment before.
        MergeInput.TempStationElev = r.TempElevation;
        const std::string folder = WithSlash(kind == 1 ? set.AutoMergePath1_s : set.AutoMergePath2_s);
        Sys.CSVEncodeFolder = kind == 1 ? set.TempWorkFolder : set.WindWorkFolder;
        Sys.DownloadNamePCpath_s = folder;
        Sys.WildCardMask_s = kind == 1 ? set.TempPattern : set.WindPattern;
        vb::Date unused = 0;
        const std::string name = PurgeFiles(folder, Sys.WildCardMask_s, unused);
        Paths.DataFileName = folder + name;
        Paths.DriveD = folder;
        Start.LoadQueue = name;
        Batch.DownloadSselection_s = Paths.DataFileName;
        if (name.empty()) {
            MergeNotice(Paths.DriveD + "  contains no or incorrect data.", st::Exclamation, "Input file problem");
            host.EndProgram();
            return false;
        }
        // Only the names are compared, so equal names in two different folders also stop the run.
        // With the couplet option tempName stays empty and cannot match, as an empty name has
        // already returned.
        if (kind == 2 && name == tempName) {
            MergeNotice("The TEMP and WIND files have the same name..." + std::string(vb::CrLf2) + name +
                            std::string(vb::CrLf2) +
                            "Please check your INPUT FILES data paths, and be sure the OPTIONAL SEARCH PATTERNS "
                            "properly identify your data files.",
                        st::Exclamation, "Data warning");
            host.EndProgram();
            return false;
        }
        if (kind == 1) tempName = name;
        Words.ErrorMSG.clear();
        {
            // The batch road knows its merge-input role by MergeInput; the merge utility's own
            // mode would make the load road hand a listed file back whole instead of stepping
            // through its soundings.
            const int16_t keptMode = Modes.MergeMode;
            Modes.MergeMode = 0;
            Profiler.MergeInputRun = -1;
            // The destructor puts both values back even when the batch processor throws, so a
            // failed input does not leave the program in the wrong mode.
            struct Back {
                int16_t kept;
                ~Back() {
                    Modes.MergeMode = kept;
                    Profiler.MergeInputRun = 0;
                }
            } back{keptMode};
            // The first consensus profiler file of this input run sets the minutes again.
            Load.DeTectMinutes = -999;
            DownloadTimerProcessor();
        }
        host.StatusText(kind == 1 ? MergeInput.TempLabel : MergeInput.WindLabel);
        host.SetFlood(kind, 100);
        // The batch run reports failure by putting this word in place of the file name.
        if (Paths.DataFileName == "error") {
            Words.ErrorMSG = kNothingProcessed;
            return true;
        }
        if (Index.NumVelts == 1) {
            MergeNotice("Only one sounding was detected in this file:" + std::string(vb::CrLf2) + Paths.DataFileName +
                            std::string(vb::CrLf2) + "File must contain at least 2 soundings.",
                        st::Exclamation, "Insufficient data");
            host.EndProgram();
            return false;
        }
        if (kind == 1) {
            // Kept now because the wind pass loads its own soundings into Snd.
            r.TempDataForm = Snd.DataForm_s;
            r.TempDataMode.clear();
            r.TempElevation = vb::CInt(Snd.ElevM);
            // A radiometer's profiles are of one scan mode (zenith, an angle scan): the merged
            // files name it beside the data type.
            if (Snd.DataForm_s == "Radiometric") r.TempDataMode = Load.RadioScanDataType_s;
        } else {
            r.WindDataForm = Snd.DataForm_s;
        }
    }
    Modes.TimerMode = 0;
    Modes.DownloadMode = 0;
    Batch.TimerTickRun = 0;
    return true;
}

void MergeCycle(MergeHost& host) {
    MergeSettings& set = MergeSet;
    MergeRunState& r = MergeRun;
    // MergeNotice and MergeCouplets reach the host through this global. The destructor clears it
    // on every way out, the early returns included, so it does not point to a host that is gone.
    struct HostScope {
        explicit HostScope(MergeHost& h) { CurrentMergeHost = &h; }
        ~HostScope() { CurrentMergeHost = nullptr; }
    } scope{host};
    // Panels 1 and 2 show the two inputs, 3 the couplets and 4 the joining of the multi-sounding
    // file.
    for (int panel = 1; panel <= 4; ++panel) host.SetFlood(panel, 0);
    host.EnableMergeControls(false);
    Words.ErrorMSG.clear();
    try {
        // Purge: only the files the output masks can have written.
        Sys.DownloadTypeMode_s = "purge";
        const vb::Date now = vb::Now();
        // Dates count in days, so 48 hours moves the cut-off back by 2.0. A setting of 99 or more
        // turns the purge off.
        if (set.PurgeHoursSingle < 99) PurgeMergeOutputs(set.SinglePath, set.SingleMask, now - set.PurgeHoursSingle / 24.0);
        if (set.PurgeHoursMulti < 99) PurgeMergeOutputs(set.MultiPath, set.MultiMask, now - set.PurgeHoursMulti / 24.0);
        // The first test covers the program's end, the second an input that yielded nothing.
        if (!PrepareMergeInputs(host) || !Words.ErrorMSG.empty()) return;
        MergeCouplets();
        if (set.CoupletOption) {
            // MergeCouplets has already shown its notice; here the zero count becomes the cycle's
            // outcome.
            if (r.NumMerged == 0) {
                Words.ErrorMSG = kNoCouplets;
                return;
            }
        } else {
            MergeNow();
        }
        if (!Words.ErrorMSG.empty()) return;
        // The multi-sounding file, joined in memory.
        std::string text;
        for (long i = 1; i <= r.NumMerged; ++i) {
            // Whole-number percentage: file 3 of 7 shows 42. With no merged files the loop does
            // not run, so there is no division by zero.
            host.SetFlood(4, static_cast<int>(i * 100 / r.NumMerged));
            text += vb::ReadFileBytes(set.SinglePath + r.MergedNames(i));
        }
        // This field may still hold the time of the last single sounding; the multi-sounding file
        // takes the present time, set before its name is made from the mask.
        Snd.SoundingDTG2 = "DTG: " + DateToText(vb::Now());
        const std::string name = DTGandICAOcreator(set.MultiMask);
        vb::WriteFileAtomic(set.MultiPath + name, text + "\r\n");
        r.MultiFile = set.MultiPath + name;
        if (set.FTPSingles) {
            // Slot 0 is a blank filler, so the files start at 1 like the other lists here.
            Net.MetAlerts.assign(1, std::string());
            for (long i = 1; i <= r.NumMerged; ++i) Net.MetAlerts.push_back(set.SinglePath + r.MergedNames(i));
            Net.FTPkind = "Merges";
            Net.ModeMSG = "Upload";
            host.ShowTransferWindow();
        }
        if (set.FTPMulti) {
            // A single file goes through Net.F_s and not the list, and the kind is "Merge" where
            // the list above uses "Merges".
            Net.F_s = r.MultiFile;
            Net.FTPkind = "Merge";
            Net.ModeMSG = "Upload";
            host.ShowTransferWindow();
        }
    } catch (const vb::RuntimeError& e) {
        // Run-time and file system errors from any step above end here as the cycle's message, so
        // the caller sees them as an ordinary failed cycle.
        Words.ErrorMSG = e.what();
    } catch (const fs::filesystem_error& e) {
        Words.ErrorMSG = e.what();
    }
}

}  // namespace velt
