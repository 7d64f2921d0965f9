#include "xsection/SectionCommands.h"

#include <filesystem>
#include <optional>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "sounding/SoundingIndex.h"
#include "xsection/CrxFile.h"
#include "xsection/DatasetExport.h"
#include "xsection/FileXInfo.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;
namespace fs = std::filesystem;

constexpr const char* kSaveFilter =
    "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.00z|*.00z|*.06z|*.06z|"
    "*.12z|*.12z|*.18z|*.18z";

void Redraw() {
    if (XWindowLinks.Redraw) XWindowLinks.Redraw();
}

bool SamePath(const std::string& a, const std::string& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    return fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
}

// The new file's name, asked until it differs from the open dataset's; nothing when cancelled.
std::optional<std::string> AskNewName() {
    const std::string open = vb::ResolvePath(Paths.DriveX + Words.DataSet_s);
    for (;;) {
        platform::FileDialogRequest request;
        request.title = "Save to New File";
        request.filter = kSaveFilter;
        request.filterIndex = 1;
        request.initialFolder = Paths.DriveX;
        request.fileName = Words.DataSet_s;
        request.overwritePrompt = true;
        std::optional<std::string> chosen;
        try {
            chosen = platform::CurrentPrompts().SaveFile(request);
        } catch (const platform::UnexpectedPrompt&) {
            throw;
        } catch (...) {
            chosen.reset();
        }
        if (!chosen || chosen->empty()) return std::nullopt;
        if (!SamePath(*chosen, open)) return chosen;
        platform::CurrentPrompts().MsgBox("New file must have a different name.", st::Exclamation, "Duplicate file name");
    }
}

// The third header line with its count replaced by the soundings held, as four digits.
std::string CountLine(const std::string& line, long count) {
    const long at = vb::InStr(line, kCrxFilesIncluded);
    if (at == 0) return line;
    const long digits = at + static_cast<long>(kCrxFilesIncluded.size());
    return vb::Left(line, digits - 1) + vb::Format(count, "0000") + vb::Mid(line, digits + 4);
}

void ShowProgress(long i, long n) {
    SectionWindow.ProgressVisible = true;
    SectionWindow.ProgressValue = n > 0 ? static_cast<int>(i * 100 / n) : 0;
    if (SectionWindow.Show) SectionWindow.Show();
}

}  // namespace

void OpenSection() {
    CrossSection_Initialize();
    if (Section.StatusMSG == "error" || Words.DataSet_s.empty()) {
        Section.StatusMSG.clear();
        Words.DataSet_s.clear();
        Section.iSetX = 0;
    }
    Words.MSG.clear();
    Words.OtherMSG.clear();
    Redraw();
}

void OpenSectionCommand() {
    WHATSUB("mnuOpenSection_Click");
    const std::string name = CrossSection_LoadXFile();
    if (name.empty()) return;
    Modes.RealTimeMode = 0;
    Words.DataSet_s = name;
    platform::SetProgramPointer(platform::kBusyPointer);
    OpenSection();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void SaveToNewFileCommand() {
    WHATSUB("mnuSaveDataset_Click");
    LogCheck("CrossSection/mnuSaveDataset:100");
    if (Words.DataSet_s.empty()) return;
    try {
        const std::optional<std::string> chosen = AskNewName();
        if (!chosen) return;
        platform::SetProgramPointer(platform::kBusyPointer);
        vb::ItemReader open(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveX + Words.DataSet_s)));
        const std::string first = open.lineInput(), second = open.lineInput(), third = open.lineInput();
        const long n = Section.iSetX;
        vb::ItemWriter out;
        out.printLine(first).printLine(second).printLine(CountLine(third, n));
        LogCheck("CrossSection/mnuSaveDataset:500");
        for (long i = 1; i <= n; ++i) {
            ShowProgress(i, n);
            CrossSection_CreateDataFileX(i, out);
        }
        out.save(*chosen);
        LogCheck("CrossSection/mnuSaveDataset:600");
        const SplitPathResult parts = SplitPath(*chosen);
        Paths.DriveX = parts.folder;
        Words.DataSet_s = parts.name;
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (const vb::RuntimeError&) {
        // The new file is written whole or not at all; the open dataset stays open.
        Errors();
    }
    SectionWindow.ProgressVisible = false;
    if (SectionWindow.Show) SectionWindow.Show();
    platform::SetProgramPointer(platform::kDefaultPointer);
    Redraw();
}

void PropertiesCommand() {
    WHATSUB("mnuProperty_Click");
    if (Modes.RealTimeMode) {
        platform::CurrentPrompts().MsgBox("Not available during Real-Time operations.", st::Information, "Properties");
        return;
    }
    if (Words.DataSet_s.empty()) return;
    platform::SetProgramPointer(platform::kBusyPointer);
    const int16_t keepEmpty = XData.KeepEmptyX;
    XData.KeepEmptyX = -1;
    CrossSection_Initialize();
    if (Section.StatusMSG != "error" && !Words.DataSet_s.empty()) {
        FillPropertiesTable();
        const long numVelts = Index.NumVelts;
        Index.NumVelts = Section.iSetX;
        platform::SetProgramPointer(platform::kDefaultPointer);
        if (XWindowLinks.ShowProperties) XWindowLinks.ShowProperties();
        Index.NumVelts = numVelts;
        FileXInfo.PropertiesX.erase();
        platform::SetProgramPointer(platform::kBusyPointer);
    }
    XData.KeepEmptyX = keepEmpty;
    OpenSection();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void EditDatasetCommand() {
    WHATSUB("mnuEditFile_Click");
    if (Words.DataSet_s.empty() || !XWindowLinks.ShowCreateDialog) return;
    const std::string kept = Words.DataSet_s, keptFolder = Paths.DriveX;
    Words.MSG.clear();
    XWindowLinks.ShowCreateDialog();
    platform::SetProgramPointer(platform::kDefaultPointer);
    // The dialog shares the section's words: the open section is read again, the saved one
    // when the dialog saved.
    if (Words.MSG != "PlotNewX" || Words.DataSet_s.empty()) {
        Words.DataSet_s = kept;
        Paths.DriveX = keptFolder;
    }
    OpenSection();
}

std::string SectionSummaryText() {
    if (Words.DataSet_s.empty()) return {};
    const SectionDatasetState& x = XData;
    const long n = Section.iSetX;
    const bool distance = Section.Method == section::Distance;
    std::string text = "Dataset: " + Paths.DriveX + Words.DataSet_s + "\n" + Section.Method + " section of" + vb::Str(n) +
                       (n == 1 ? " sounding" : " soundings");
    if (!Section.Description_s.empty()) text += "\n" + Section.Description_s;
    text += "\n\n";
    // Positions from date-times are in the time word's unit when the drawing knows it.
    const bool minutes = Section.DTGfound && MinutesPerTimeUnit(x.TimeMode) == 1;
    const std::string unit = distance ? " nm" : minutes ? " min" : " " + x.TimeMode;
    for (long i = 1; i <= n; ++i)
        text += vb::Format(i, "0000") + "  " + vb::Str(x.PosX(i)) + unit + "   " + x.SourceFileX(i) + "  //  " + x.InfoX(i) + "\n";
    return text;
}

}  // namespace velt
