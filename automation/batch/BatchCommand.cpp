#include "automation/batch/BatchCommand.h"

#include <filesystem>
#include <string>

#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/RunDriver.h"
#include "core/InputChecks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

// The file part of a line as the run opens it: a path relative to the folder the program was
// started in becomes a full one.
std::string FullPath(const std::string& file) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(file, ec);
    return ec ? file : p.lexically_normal().string();
}

// A batch line refused for its form is a command-line error: kept for the run's report and, where
// a person sees the screen, shown in its warning box, which the run waits on.
void RefuseLine(const std::string& text) {
    const std::string title = "Batch command error";
    BatchNotice(text, platform::style::Exclamation, title);
    if (BatchWindows.CommandLineErrorBox) BatchWindows.CommandLineErrorBox(text, platform::style::Exclamation, title);
    Words.MSG = "error";
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& BatchLineDisplays() {
    static const std::vector<std::pair<std::string, std::string>> displays = {
        {"SOUNDING", "Sounding"}, {"HODOGRAPH", "Hodograph"}, {"SEVERE", "Severe"},
        {"WINTER", "Winter"},     {"CUSTOM", "Custom"}};
    return displays;
}

void BossProcessing() {
    WHATSUB("BossProcessing");
    const std::string& line = Start.CommandLine;
    const long firstComma = vb::InStr(line, ",");
    std::string file = firstComma > 0 ? vb::Left(line, firstComma - 1) : line;
    const long open = vb::InStr(file, "("), close = vb::InStr(file, ")");
    int32_t wmo = 0;
    if (open > 0 || close > 0) {
        const std::string group = open > 0 ? vb::Mid(file, open + 1, 5) : std::string();
        const bool good = open > 0 && close == open + 6 && NumberCheck(group) && vb::IsNumeric(group);
        if (!good) {
            RefuseLine("Detected problem with a parenthetical WMO number." + std::string(vb::CrLf2) +
                       "Problem text =  " + file);
            return;
        }
        wmo = vb::CLng(vb::Val(group));
        file = vb::Replace(file, "(" + group + ")", "");
    }
    // A batch line takes one named file; a folder and its search pattern are the Batch & Timer
    // settings' (the kind " Drive: \ Path"), which START-TIMER runs over.
    const std::string full = FullPath(file);
    std::error_code ec;
    if (file.find_first_of("*?") != std::string::npos || std::filesystem::is_directory(full, ec)) {
        RefuseLine("A batch line takes one named file, not a folder or a search pattern." + std::string(vb::CrLf2) +
                   "Problem text =  " + file + std::string(vb::CrLf2) +
                   "A folder and its search pattern are set in the Batch & Timer settings (File > Batch & Timer "
                   "Processing...: the location \"Drive: \\ Path\" and its \"Optional search pattern\"); "
                   "START-TIMER runs over them.");
        return;
    }
    Index.BatchWMO = wmo;
    SystemConfig& s = Sys;
    s.DownloadLocation_s = "PC";
    s.StartMode_s = "Now";
    SetDownloadTimerActive(true);
    s.DownloadDisplay_s = "None";
    s.DownloadDisplayOption_s = "Display";
    s.PrintSource = s.PrintDecoded = 0;
    s.DownloadEncodeWMO_TF = 0;
    s.DownloadDumpOptionTF = 0;
    s.DownloadDumpFileMode_s = "same";
    Batch.DownloadFilename_s = full;
    // Every keyword follows one comma; the last display keyword and the last suffix decide.
    long at = firstComma;
    while (at > 0) {
        const long next = vb::InStr(at + 1, line, ",");
        const std::string word = vb::UCase(next > 0 ? vb::Mid(line, at + 1, next - at - 1) : vb::Mid(line, at + 1));
        at = next;
        if (word == "EXPORT") s.DownloadDumpOptionTF = -1;
        else if (word == "ENCODE") s.DownloadEncodeWMO_TF = -1;
        else if (word == "DECODED") s.PrintDecoded = -1;
        else if (word == "SOURCE") s.PrintSource = -1;
        else {
            for (const auto& [key, display] : BatchLineDisplays()) {
                if (vb::Left(word, vb::Len(key)) != key) continue;
                s.DownloadDisplay_s = display;
                const std::string suffix = vb::Right(word, 2);
                if (suffix == "/F") s.DownloadDisplayOption_s = "File";
                if (suffix == "/P" && std::string(key) != "CUSTOM") s.DownloadDisplayOption_s = "Print";
                break;
            }
        }
    }
    // The file of a batch line is a sounding file: the Custom View opens it as its batch
    // menu's sounding run does.
    if (s.DownloadDisplay_s == "Custom") Batch.CustomBatchKind_s = "SoundData";
    Batch.SoundingListSaved = 0;
}

void CommandLineBatch() {
    BossProcessing();
    if (Words.MSG != "error") {
        DownloadProcessor();
        Need(BatchWindows.SaveMainWindowState, "BatchWindows.SaveMainWindowState");
    }
    if (Sys.ExitAfterBatch) Need(BatchWindows.ExitProgram, "BatchWindows.ExitProgram");
}

}  // namespace velt
