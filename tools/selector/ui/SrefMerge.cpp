// The ensemble merge of the sounding selector: a "BUFKIT SREF" file holds the model soundings of
// every member of a short-range ensemble at a series of forecast times. For each date-time the
// members' soundings are loaded one by one, analysed and written as merge files, merged into
// one composite, and the composites of all date-times become one multi-sounding VELT/CSV text
// that the user saves and that is then loaded.
#include <QApplication>

#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/VeltCalc.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileCommands.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeCSV.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SelectorListing.h"
#include "sounding/SoundingIndex.h"
#include "tools/selector/ui/FileListWindow.h"
#include "tools/text/ui/NotePadWindow.h"
#include "xsection/AddSoundings.h"
#include "xsection/SectionComposite.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

// Limits of the member and date-time lists.
constexpr std::size_t kMaxMembers = 100, kMaxDateTimes = 500;

// The three fields of a listing line the merge reads (1-based columns, trimmed).
std::string HourField(const std::string& line) { return vb::Trim(vb::Mid(line, 16, 8)); }
std::string MemberField(const std::string& line) { return vb::Trim(vb::Mid(line, 25, 15)); }
std::string DateTimeField(const std::string& line) { return vb::Trim(vb::Mid(line, 45, 24)); }

// A failure inside the merge that ends it with the merge-problem message.
struct MergeProblem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

bool FileListForm::MergeProgressStep() {
    if (stopFlag_) {
        platform::SetMousePointer(this, platform::pointer::Default);
        return false;
    }
    progress_ = progress_ >= 100 ? 1 : progress_ + 1;
    SSPanel1Flood->setValue(progress_);
    SSPanel1Flood->repaint();
    return true;
}

void FileListForm::cmdSREFmerge_Click() {
    WHATSUB("MergeSREF");
    LogCheck("FileList:MergeSREF:100");
    if (platform::CurrentPrompts().MsgBox("All SREF members for the same DTG will be merged into composite soundings and "
                                          "will be saved and displayed in a separate data file.",
                                          st::Information + st::OKCancel,
                                          "SREF Merge Option") == platform::answer::Cancel)
        return;
    try {
        // Preparation.
        progress_ = 0;
        SSPanel1Flood->setValue(0);
        SSPanel1Flood->show();
        SSCommand1->setText("STOP");
        SSCommand1->setEnabled(true);
        stopFlag_ = false;
        HideProcessPanel();
        cmdSREFmerge->setEnabled(false);
        const std::string remembered = Snd.VELTNAME;
        platform::SetMousePointer(this, platform::pointer::Hourglass);

        // The sorts only reorder what is shown; the passes read the listing in file order.
        if (!(Sys.SortMode == 3 && Sys.SoftFlip == 1)) ColumnClick(3);
        std::vector<std::string> lines;
        for (long i = 1; i <= Index.NumVelts; ++i) lines.push_back(Index.SoundingList(i));

        // Member pass: the members of the first forecast hour.
        std::vector<std::string> members;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i > 0 && HourField(lines[i]) != HourField(lines[i - 1])) break;
            if (!MergeProgressStep()) return;
            members.push_back(MemberField(lines[i]));
        }
        if (members.size() > kMaxMembers) throw MergeProblem("more than 100 members");

        if (!(Sys.SortMode == 5 && Sys.SoftFlip == 1)) ColumnClick(5);

        // Date-time pass: the date-times up to where the first line's date-time comes back.
        std::vector<std::string> dates;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!MergeProgressStep()) return;
            const std::string when = DateTimeField(lines[i]);
            if (i > 0 && when == DateTimeField(lines[0])) break;
            if (!MergeProgressStep()) return;
            dates.push_back(when);
        }
        if (dates.size() > kMaxDateTimes) throw MergeProblem("more than 500 date-times");
        const long n = static_cast<long>(dates.size());

        FileListResult.BatchLoadRun = -1;  // also the unload lock
        std::string merged;
        for (long d = 1; d <= n; ++d) {
            const std::string& when = dates[static_cast<std::size_t>(d - 1)];
            // Member files 1..k of this date-time; those of earlier ones are overwritten.
            Section.iSetX = 0;
            for (const std::string& line : lines) {
                if (vb::InStr(line, when) == 0) continue;
                if (!MergeProgressStep()) return;
                setWindowTitle(platform::ToQString("  Processing: " + vb::Str(d - 1) + " of" + vb::Str(n - 1) +
                                                   " hours.           (use the STOP button to cancel)"));
                PrepareChosenLoad({Paths.DriveD, Snd.VELTNAME, line});
                VeltLoad();
                if (stopFlag_) return;
                if (Paths.DataFileName.empty()) throw MergeProblem("member not loaded: " + line);
                Snd.VELTNAME = Paths.DataFileName;
                Words.LoadType_s = "VELTCROS";
                VeltCalc(0);
                WriteMergeFile();  // the packed position and whole-metre wind heights on the way
                QApplication::processEvents();
            }
            const long k = Section.iSetX;
            if (k < 1) throw MergeProblem("no member of " + when);
            // Exactly the members written for this date-time: the member count of the first
            // hour would leave out the others or take in files of another date-time.
            CrossSection_MakeMergedSounding(static_cast<int16_t>(k));
            Snd.VELTINFO = when;
            Export.A_s.clear();
            Snd.CSVLevelSource = 1;
            EncodeCSV writer;
            writer.EncodeCSVheader(Export.A_s, Sys.CSVInfoLine1_s, Sys.CSVInfoLine2_s, "", "");
            writer.EncodeCSVdata(Export.A_s, "", "");
            // The last data line ends in its own carriage return: one more line end leaves the
            // one empty line between two composites.
            if (d < n) Export.A_s += vb::CrLf;
            merged += Export.A_s;
        }

        // Completion: the text offered for saving; the load's second pass reads the saved file.
        platform::SetMousePointer(this, platform::pointer::Default);
        FileCmd.NoRedrawAfterSave = -1;
        Snd.DataForm_s = "CSV";
        Words.OtherMSG = "Original Format";
        Snd.VELTNAME = "Merged_SREF_" + remembered;
        NotePadState.SaveAsCSV = -1;
        Export.A_s = merged;
        velt::Load.SrefMergePending = velt::Load.SrefMergeOutput = -1;
        SaveSoundingAs();
        // Put back at once: left set, every later Save As of the main window would skip its redraw.
        FileCmd.NoRedrawAfterSave = 0;
        NotePadState.SaveAsCSV = 0;
        if (Words.MSG == "Cancel") velt::Load.SrefMergePending = velt::Load.SrefMergeOutput = 0;  // nothing saved, nothing to load
        Words.MSG = "NOFILE";
        Words.OtherMSG.clear();
        FileListResult.BatchLoadRun = 0;
        FileListResult.answer = {};
        hide();
        Start.LoadQueue = velt::Load.SrefMergePending == -1 ? Snd.VELTNAME : std::string();
        Index.NumVelts = 0;
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (const std::exception& e) {
        LogCheck(std::string("FileList:MergeSREF:900  ") + e.what());
        NotePadState.SaveAsCSV = 0;
        FileCmd.NoRedrawAfterSave = 0;
        platform::SetMousePointer(this, platform::pointer::Default);
        platform::CurrentPrompts().MsgBox("There is a problem with the SREF merge process." + std::string(vb::CrLf2) +
                                              "Contact NIV for assistance.",
                                          st::Information, "SREF Merge Problem");
    }
}

void FileListForm::StopMerge() {
    SSCommand1->setText("PLOT");
    SSCommand1->setEnabled(false);
    Sys.Autoload.clear();
    SSPanel1Flood->hide();
    stopFlag_ = true;
    FileListResult.BatchLoadRun = 0;
    FileCmd.NoRedrawAfterSave = 0;
    velt::Load.SrefMergePending = velt::Load.SrefMergeOutput = 0;
    cmdSREFmerge->setEnabled(true);
    Words.LoadType_s.clear();
    Words.MSG = "NOFILE";
    RefreshCaption();
}

}  // namespace velt
