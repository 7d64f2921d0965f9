/*
 * Passes load status to the installed window listeners, after asking the run-state flags whether
 * the panel has to stay untouched. StatusScreen and StatusUpdate each have their own silence test;
 * StatusUpdate then also chooses which window gets the texts. The remaining functions skip those
 * tests and need only an installed ProgressForm. Each call into a window goes through Try, so one
 * failing field does not keep the next from being written.
 */
#include "sounding/ProgressPanel.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt {

namespace {

// A failing panel never stops a load: each step is tried on its own. A question nobody
// scripted is a failing test, not a panel problem, and goes on.
template <typename Step>
void Try(Step step) {
    try {
        step();
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (...) {
    }
}

// Real-time mode counts only together with the custom view; a plain real-time run still shows its
// panel.
bool UnattendedOrEmbedded() {
    return Modes.MergeMode || Modes.TimerActive || Modes.BatchActive || Modes.TimerMode || Modes.NoDataChecks ||
           Modes.LidarWindowOpen || (Modes.RealTimeMode && Modes.CustomViewMode) || Load.MultiLoadWord_s == "multi" ||
           Load.SoundingsListed;
}

bool SteppingThroughSoundings() { return Modes.MultiFileRun == -1 || Modes.SequenceState.has_value(); }

// CrossXActive lifts the unattended silence here, but not the one for stepping through soundings.
bool QuietForScreen() {
    if (Progress.SectionRereading) return true;
    if (UnattendedOrEmbedded() && !Modes.CrossXActive) return true;
    return SteppingThroughSoundings();
}

// Stricter than QuietForScreen: CrossXActive gives no exemption, and a non-empty LoadedName is
// enough to silence the update.
bool QuietForUpdate() {
    if (Progress.SectionRereading || UnattendedOrEmbedded() || SteppingThroughSoundings()) return true;
    return Modes.CrossSectionFlag || Modes.FilterRun || Modes.MountainWaveMode || Progress.HodoRefreshing ||
           Progress.MiniSoundingPlotting || Progress.ListingIndexLoading || Words.LoadType_s == "FORECAST" ||
           !Load.LoadedName.empty();
}

void WriteTexts(ProgressListener* form) {
    if (!form || SteppingThroughSoundings()) return;
    // LoadRAW sets DataForm_s only once the file has been read, so FileFormat stands in while it
    // is empty.
    const std::string& type = Snd.DataForm_s.empty() ? Load.FileFormat : Snd.DataForm_s;
    Try([&] { form->SetInfoText(Snd.VELTINFO); });
    Try([&] { form->SetTypeText(" " + type); });
    Try([&] { form->SetProgressText(" " + Progress.ProgressText); });
    Try([&] { form->RefreshPanel(); });
}

}  // namespace

void StatusScreen() {
    WHATSUB("StatusScreen");
    if (QuietForScreen() || !Progress.ProgressForm) return;
    Try([] { Progress.ProgressForm->ShowPanel(Paths.DataFileName); });
}

void StatusUpdate() {
    WHATSUB("StatusUpdate");
    // The windows that stand in for ProgressForm are chosen per call, so ProgressForm itself
    // never changes here.
    if ((Words.LoadType_s == "VELTmultiCROS" || Words.LoadType_s == "VELTCROS") && Modes.CrossXActive) {
        if (Progress.ProgressForm) Try([] { Progress.ProgressForm->SetTypeText(Snd.DataForm_s); });
        return;
    }
    // Tested before QuietForUpdate, so neither that test nor StatusHidden holds back the builder
    // window.
    if (Load.LoadedName.empty() && Modes.CrossXActive) {
        WriteTexts(Progress.SectionBuilderForm);
        return;
    }
    if (QuietForUpdate() || Progress.StatusHidden == -1) return;
    // In custom view mode a missing CustomViewForm means no output; ProgressForm is not used as a
    // fallback.
    ProgressListener* form = Modes.CustomViewMode ? Progress.CustomViewForm : Progress.ProgressForm;
    if (!form) return;
    if (Words.MSG == "lock") {
        Try([&] { form->ShowLockText(Progress.LockText); });
        return;
    }
    WriteTexts(form);
}

void PlaceProcessPanel() {
    if (Progress.ProgressForm) Try([] { Progress.ProgressForm->PlaceTypePanel(); });
}

void HideProcessPanel() {
    if (Progress.ProgressForm) Try([] { Progress.ProgressForm->HidePanel(); });
}

void SetProgressForeColor(int colorNumber) {
    if (Progress.ProgressForm) Try([&] { Progress.ProgressForm->SetForeColor(colorNumber); });
}

void ShowProgressFlood(int floodType, double percent) {
    if (Progress.ProgressForm) Try([&] { Progress.ProgressForm->ShowFlood(floodType, percent); });
}

}  // namespace velt
