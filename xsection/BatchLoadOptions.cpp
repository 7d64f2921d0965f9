/*
 * Carries out the actions of the options panel for time-height batch runs: taking typed names,
 * saving the settings and opening the related windows. Edits collect in the shared BatchImage
 * state, and SaveBatchLoadOptions later checks the name and writes everything out. The windows are
 * reached through hooks, and a hook that is not set raises HookMissing. Several actions change a
 * shared value around a call, so the order of those steps matters.
 */
#include "xsection/BatchLoadOptions.h"

#include <cmath>

#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/InputChecks.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/AnalysisLayout.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/SoundingIndex.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

namespace st = platform::style;

// Reads leading digits, so "12 x" gives 12; blank, non-numeric or too large text gives 0, which
// the caller takes as no analysis.
long long PanelNumber(const std::string& s) {
    try {
        return s.empty() ? 0 : std::stoll(vb::Trim(s));
    } catch (const std::exception&) {
        return 0;
    }
}

std::string SavedMessage(bool analyses) {
    std::string text = "VELT is now ready to create Time-Height diagrams via Batch Commands." + std::string(vb::CrLf2) +
                       "The following configurations settings will be reproduced upon time-height diagram creation:" +
                       std::string(vb::CrLf2) + "  -  Diagram display configurations." + "\r" +
                       "  -  Toolbar/Analyses selections." + "\r" + "  -  Image capture options." + "\r" +
                       "  -  Data export options.";
    if (!analyses)
        text += std::string(vb::CrLf2) +
                "Note: There are no diagram analyses active, therefore none will be produced during diagram creation.  "
                "If you want analyses applied to your diagram, then you must first load any cross-section or "
                "time-height diagram and then apply diagram analyses prior to accessing this options panel.";
    return text;
}

}  // namespace

// With more than one panel the answer comes from the panel words at 1, 6, 11 and 16, and one
// positive number is enough. A single panel uses BosXC instead.
bool BatchAnalysesActive() {
    if (XView.SectionPanels != 1) {
        for (int at : {1, 6, 11, 16})
            if (PanelNumber(XMenuWords.BatchPanels(at)) > 0) return true;
        return false;
    }
    return SectionAnalyses.BosXC > 0;
}

void BatchNameTyped(const std::string& text) {
    if (BatchImage.BatchMode_s == "Manual") {
        BatchImage.BatchImageName = text;
    } else if (BatchImage.BatchMode_s == "Manual/Tokens") {
        const long dot = vb::InStrRev(text, ".");
        BatchImage.ImageTokens = dot > 0 ? vb::Left(text, dot - 1) : text;
    }
}

// Returns the first character that FileCharCheck refuses, or nothing when the text passes. Dots
// are let through because BatchNameTyped cuts the extension itself.
std::optional<char> BadTokenCharacter(const std::string& text) {
    for (char c : text)
        if (c != '.' && !FileCharCheck(c)) return c;
    return std::nullopt;
}

// False means the name was refused and nothing has been written yet. With image type "None" the
// name is not checked.
bool SaveBatchLoadOptions() {
    const BatchImageState& b = BatchImage;
    if (b.BatchImageType != "None") {
        const bool good = !b.BatchImageName.empty() && FileNameCheck(b.BatchImageName, 0) == -1;
        if (!good) {
            platform::CurrentPrompts().MsgBox("Your image filename must be corrected.", st::Exclamation, b.BatchImageName);
            return false;
        }
    }
    // The view settings of the batch: the batch-mode file while the mark is up.
    const int16_t kept = XWin.TimeSectionBatch;
    // The mark is up only while SaveCrossSection runs. If that throws, the earlier value returns
    // before the exception goes on; otherwise the mark ends at 0, whatever it was before.
    XWin.TimeSectionBatch = -1;
    try {
        SaveCrossSection("");
    } catch (...) {
        XWin.TimeSectionBatch = kept;
        throw;
    }
    XWin.TimeSectionBatch = 0;
    WriteBatchAuto();
    SaveBatchImage(kTimeSectionBatch);
    PlayProgramSound("click_menu.wav");
    platform::CurrentPrompts().MsgBox(SavedMessage(BatchAnalysesActive()), st::OKOnly, "Batch Load Settings Saved");
    return true;
}

void BatchConfigOptions() {
    platform::CurrentPrompts().MsgBox(
        "Configure up to 8 batch command options using the 'Configuration Options' section found on the next panel.",
        st::OKOnly, "Click Ok to continue");
    // Taken before the window opens and put back after it closes, so a change made there to
    // MBLimit does not last. The value returns as a whole number; in the default rounding mode
    // halves go to the even neighbour, so 2.5 becomes 2.
    const float limit = Cfg.MBLimit;
    FileCmd.ConfigTab = 3;
    Words.MSG.clear();
    if (!CommandWindows.Config) throw HookMissing("CommandWindows.Config");
    CommandWindows.Config();
    Cfg.MBLimit = std::nearbyint(limit);
}

void BatchFtpSettings(const std::string& kind) {
    if (!BatchLoadWindows.FtpSettings) throw HookMissing("BatchLoadWindows.FtpSettings");
    BatchLoadWindows.FtpSettings(kind);
}

void BatchExportSettings() {
    const long kept = Index.NumVelts;
    Index.NumVelts = -1;
    // The destructor puts the count back on every way out, including the HookMissing throw below
    // and an exception from the window.
    struct Restore {
        long n;
        ~Restore() { Index.NumVelts = n; }
    } restore{kept};
    if (!BatchLoadWindows.ExportSettings) throw HookMissing("BatchLoadWindows.ExportSettings");
    BatchLoadWindows.ExportSettings();
}

void BatchVideo() {
    platform::CurrentPrompts().MsgBox(
        "The last three minutes of the following video explain the Time-Height Diagram Batch-Load options.", st::OKOnly,
        "Click Ok to continue");
    section::mnuStdVid_Click();
}

}  // namespace velt
