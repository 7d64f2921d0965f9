/*
 * Keeps a live cross-section current by repeating one cycle: search for candidate files, append
 * what is new, redraw, save a picture and start the countdown again. The timer tick in Timer3Code
 * counts the seconds down and at zero hands over to CrossSection_GraphTimer, while a start by the
 * user first goes through the options window. The steps talk to each other through Words.MSG and
 * Words.OtherMSG, so the moment at which a word is set or cleared matters. Live.RTbusy keeps ticks
 * from starting a second cycle inside a running one, and Live.RTimagePending carries a drawn
 * diagram over to the step that writes its picture. Flags follow the VB habit of -1 for true and 0
 * for false.
 */
#include "xsection/LiveCycle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Hooks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "analysis/AlertCheck.h"
#include "analysis/EngineState.h"
#include "analysis/VeltCalc.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "output/encoders/CsvExport.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveSearch.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionState.h"
#include "xsection/SectionToolbar.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

namespace st = platform::style;

void Sound(const std::string& wav) { platform::CurrentServices().PlaySound(Paths.DriveP + wav, true); }

// Label, Timer3 and Stop pass their request to the section window's hook and do nothing while that
// hook is not installed.
void Label(bool shown, const std::string& text) {
    if (XViewLinks.Label2) XViewLinks.Label2(shown, text);
}
void Timer3(bool on) {
    if (XViewLinks.Timer3) XViewLinks.Timer3(on);
}
void Stop(bool shown) {
    if (XViewLinks.StopVisible) XViewLinks.StopVisible(shown);
}

// Updating runs: the live state and the window's flag that its titles and menus read.
void SetRunning(int16_t on) {
    Live.RTrunning = on;
    XWin.RealTimeSectionTF = on;
    // Stopping leaves the button flag as it was, so the live section can be started again; only a
    // termination clears it.
    XViews.RealTimeButtonTF = on ? -1 : XViews.RealTimeButtonTF;
}

// The entries of the list that the no-change test and its snapshot compare.
const vb::Array<std::string>& Entries() { return XView.AppendKind != 0 ? XData.InfoX : XData.SourceFileX; }
// An index outside the list gives an empty text, so the comparisons also work on an empty or
// unallocated section.
std::string Entry(long i) {
    const vb::Array<std::string>& a = Entries();
    return a.allocated() && i >= a.lbound() && i <= a.ubound() ? a(i) : std::string();
}
// The list is used from index 1 and slot 0 is never returned: with a size of 5, indexes 1 to 4
// give a name and others an empty text.
std::string Candidate(long i) {
    return i >= 1 && i < static_cast<long>(Live.AppendList.size()) ? Live.AppendList(i) : std::string();
}

// Tells a countdown cycle that nothing moved, by comparing the count and the two ends of both
// lists with the last snapshot. All five must match. A start by the user never counts as
// unchanged, nor does a cycle before the first snapshot.
bool NoChange() {
    if (!Live.RTtimerCall || Live.RTlastCount <= 0) return false;
    int same = 0;
    same += Live.RTlastFirstFile == Candidate(1);
    same += Live.RTlastLastFile == Candidate(Live.AppendCount);
    same += Live.RTlastCount == Section.iSetX;
    same += Live.RTlastFirstEntry == Entry(1);
    same += Live.RTlastLastEntry == Entry(Section.iSetX);
    return same == 5;
}

// Keeps what NoChange compares next time. With fewer than two candidates or an empty section the
// older snapshot stays in place.
void Snapshot() {
    if (Live.AppendCount <= 1 || Section.iSetX <= 0) return;
    Live.RTlastCount = Section.iSetX;
    Live.RTlastFirstFile = Candidate(1);
    Live.RTlastLastFile = Candidate(Live.AppendCount);
    Live.RTlastFirstEntry = Entry(1);
    Live.RTlastLastEntry = Entry(Section.iSetX);
}

// The four lines of too few soundings, in red.
void InsufficientNotice() {
    // Without a drawing surface the text is left out, but the sound still plays.
    if (Draw.DrawSurface) {
        Fontz(FontArialC);
        const double x = Layout.DiagLeft + 1450;
        const double y = (Layout.DiagHeight + Layout.DiagTop) / 1.8;
        const std::string cr(vb::CrLf2);
        Prints(x, y, "Insufficient sounding files found . . .", 12);
        Prints(x, y + 100, "At least 2 sounding files must be present to create this cross-section." + cr, 12);
        Prints(x, y + 200, "Any other available soundings may be outside date/time limits." + cr, 12);
        Prints(x, y + 300, "VELT will continue to search for data files.", 12);
    }
    Sound("notify.wav");
}

// Begins a fresh interval and marks updating as running. The flag is set before the titles are
// drawn because they read it.
void StartCountdown() {
    Live.RTstartTime = static_cast<long>(std::llround(LiveSecondsOfDay() + 1));
    Timer3(true);
    SetRunning(-1);
    if (XForm.Titles) XForm.Titles();
    if (XForm.ShowStop) XForm.ShowStop(kEndUpdates);
}

// The Custom View's render of its panels, when it is installed.
void Fuser() {
    if (LiveCycleUi.CustomViewFuser) LiveCycleUi.CustomViewFuser();
}

// Runs the tick's code at once with a command word: "GetImage" goes straight to the picture,
// "notime" only refreshes the countdown text. Whatever Words.MSG held before is lost.
void RaiseTimer3(const std::string& word) {
    Words.MSG = word;
    Timer3Code();
}

}  // namespace

// Waits while events are still handled, so the window keeps painting and reacting. An installed
// Hold hook takes over the whole wait.
void HoldLiveNotice(double seconds) {
    if (LiveCycleUi.Hold) {
        LiveCycleUi.Hold(seconds);
        return;
    }
    const double from = LiveSecondsOfDay();
    for (;;) {
        double elapsed = LiveSecondsOfDay() - from;
        // The clock falls back to 0 at midnight: from 86398 to 2 gives -86396, and adding 86400
        // makes it the true 4 seconds.
        if (elapsed < 0) elapsed += 86400;
        if (elapsed >= seconds) return;
        platform::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The fraction of a date is its time of day, so .75 gives 64800 seconds. The countdown runs on
// local time even when the section itself is kept in UTC.
double LiveSecondsOfDay() {
    const vb::Date now = LiveClock.Local ? LiveClock.Local() : vb::Now();
    return (now - std::floor(now)) * 86400.0;
}

std::string LiveCountdownText(long seconds) {
    // No blank is written after the colon because Str, as in VB, puts one before a number that is
    // not negative.
    return "Next update in:" + vb::Str(seconds) + (seconds == 1 ? " second" : " seconds") + " ";
}

// Gives the picture's name without folder or extension. It is not a plain query: in "sequence"
// mode each call uses up a number, so call it once per picture.
std::string LiveImageName() {
    const std::string& naming = XView.ImageNaming_s;
    if (naming == "Automatic") {
        const std::string& d = Words.DataSet_s;
        const std::size_t dot = d.rfind('.');
        // Only the last extension is cut, so "a.b.dat" gives "a.b".
        return dot == std::string::npos ? d : d.substr(0, dot);
    }
    if (naming == "Manual") {
        std::string name = XView.AppendImageName_s;
        if (XView.AppendImageMode_s == "sequence") name += "_" + std::to_string(++Live.RTimageCount);
        return name;
    }
    // "Manual/Tokens": the date and time tokens take the clock's date and time; the station and
    // file-name tokens are the current sounding's.
    const vb::Date now = LiveNow();
    std::string mask = XView.ImageTokens_s;
    const std::pair<const char*, const char*> tokens[] = {{"@Y", "yyyy"}, {"@M", "mm"}, {"@D", "dd"},
                                                          {"@H", "hh"},   {"@N", "nn"}, {"@S", "ss"}};
    for (const auto& [token, format] : tokens) {
        for (;;) {
            std::string upper = mask;
            // The search runs on an upper-case copy, so "@h" works like "@H". The copy has the
            // same length, which keeps the position found valid in the mask itself.
            std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
            const std::size_t at = upper.find(token);
            if (at == std::string::npos) break;
            // Minutes are formatted together with the hour and the first three characters dropped:
            // 14:07 leaves "07". A mask of "XS_@H@N" then becomes "XS_1407". The digits put in
            // contain no "@", so the inner loop comes to an end.
            mask.replace(at, 2, vb::FormatDate(now, std::string(format) == "nn" ? "hh:nn" : format).substr(
                                    std::string(format) == "nn" ? 3 : 0));
        }
    }
    return DTGandICAOcreator(mask);
}

void WriteRTXauto() {
    vb::ItemWriter w;
    w.writeWhole(SectionAnalyses.BosXC).endLine();
    for (int k = 1; k <= SectionAnalyses.BosXC && k <= kAnalysisListSize; ++k)
        w.writeWhole(SectionAnalyses.BosXCodes(k)).endLine();
    try {
        w.save(Paths.DriveUser + "RTXauto.txt");
    } catch (const vb::RuntimeError&) {
        // Without the file the next start begins with no analyses; updating goes on.
    }
}

void RTXcontrols() {
    if (LiveCycleUi.PlaceControls) LiveCycleUi.PlaceControls(400, 50, 50);
}

// Ends the updates but leaves the dataset and its soundings alone; clearing those is left to the
// termination steps of CrossSectionRealTimer.
void RTXstop() {
    Live.RTtimerCall = 0;
    SetRunning(0);
    Timer3(false);
    Label(false, "");
    if (XViewLinks.StopCaption) XViewLinks.StopCaption(kStartUpdates);
    if (Modes.CustomViewMode) {
        if (LiveCycleUi.CustomViewTitles) LiveCycleUi.CustomViewTitles();
        return;
    }
    // The titles give the recent datasets back with the rest of the menus.
    if (XRecent.Changed) XRecent.Changed();
    if (XForm.Titles) XForm.Titles();
}

// One whole cycle, entered either by the user or by the countdown with "Timer Call" in Words.MSG.
// The word is read first because later steps overwrite it.
void CrossSectionRealTimer() {
    WHATSUB("CrossSectionRealTimer");
    // A cycle of the countdown shows no box: its refusals and messages are kept for the log.
    const bool timed = Words.MSG == "Timer Call";
    Live.RTtimerCall = timed ? -1 : 0;
    // Entry refusals, of the section window only.
    if (!Modes.CustomViewMode && Section.Method == "DISTANCE") {
        const int a = LiveBox("The current diagram can not be used with the Real-Time module." + std::string(vb::CrLf2) +
                                  "Select OK to clear the diagram and proceed to the Real-Time menu, or select "
                                  "Cancel to return the current diagram.",
                              st::Information + st::OKCancel, "Real-Time Displays");
        // These early returns come before Live.RTbusy is set, so they need no finish.
        if (a == platform::answer::Cancel) return;
        Words.DataSet_s.clear();
        Index.NumVelts = 0;
        Live.Mask1 = 0;
        mnuRefresh_Click();
    }
    if (!Modes.CustomViewMode && XWin.ZoomedTF) {
        LiveBox("Select the RESOTRE menu option before starting real-time processing.", st::OKOnly,
                "Diagram has been zoomed...");
        Words.MSG.clear();
        return;
    }

    // Common start.
    RTXcontrols();
    Live.RTbusy = -1;
    Words.ErrorMSG.clear();
    Live.RTtimerCall = timed ? -1 : 0;
    bool startedNow = false, restart = false, drewNew = false, terminate = false;
    // Every exit from here on must pass through finish. Otherwise Live.RTbusy could stay at -1 and
    // the ticks would be ignored from then on. The picture is taken while the flag is still up,
    // which "GetImage" is allowed to do.
    auto finish = [&] {
        if (startedNow || Live.RTimagePending == -1) RaiseTimer3("GetImage");
        Live.RTbusy = 0;
        platform::SetProgramPointer(platform::kDefaultPointer);
        if (Live.RTrunning == -1) {
            Stop(true);
            Label(true, "");
            Timer3(true);
        }
        Live.CustomViewRefresh = -1;
        Words.ErrorMSG.clear();
    };
    // Gives up the live section altogether. RTXstop comes before finish so that finish finds
    // updating off and does not switch the timer back on.
    auto terminateSteps = [&] {
        Modes.RealTimeMode = 0;
        Live.SectionRT.clear();
        Words.DataSet_s.clear();
        Live.RTdataSet.clear();
        Section.iSetX = 0;
        RTXstop();
        Words.MSG.clear();
        if (Modes.CustomViewMode) Fuser();
        else mnuRefresh_Click();
        Stop(false);
        Live.RTstopShown = 0;
        XViews.RealTimeButtonTF = 0;
        finish();
    };

    if (timed) {
        Words.MSG.clear();
    } else {
        // The two words tell the options window what state it opens in, and its answer comes back
        // in the same words.
        Words.MSG = Live.SectionRT == "RT" ? "RealTime" : "";
        Words.OtherMSG = Modes.RealTimeMode == -1 ? "real" : "";
        Live.RTstopShown = -1;
        Snd.DataForm_s.clear();
        Live.DTGmarker.clear();
        // The Real-Time Display Options window, which the section window installs.
        if (!LiveCycleUi.ShowOptions) throw HookMissing("LiveCycleUi.ShowOptions");
        LiveCycleUi.ShowOptions();
        Live.RTdataSet = Words.DataSet_s;
        if (Words.MSG == "Terminate") {
            terminateSteps();
            return;
        }
        if (Words.MSG == "End Timer") {
            // The live section stays: its button stays up, reading "Start Real-Time Updates".
            RTXstop();
            Words.MSG.clear();
            // A diagram drawn by the last cycle still gets its picture before the updates stop.
            finish();
            return;
        }
        // With any other answer nothing is started; if updates were already running, finish sets
        // the timer going again.
        if (Words.MSG != "Start Timer") {
            Words.MSG.clear();
            finish();
            return;
        }
        // Marks a picture as due, so the first diagram is saved as well.
        Live.RTimagePending = -1;
        Live.SectionRT = "RT";
        Modes.RealTimeMode = -1;
        if (Draw.DrawSurface) {
            TransN();
            Lines(0, 0, 9000, 225, 15, 2);
        }
        startedNow = true;
        XViews.RealTimeButtonTF = -1;
    }

    // The analyses of the section, kept for the replay.
    const int16_t keptCount = SectionAnalyses.BosXC;
    // Copied now and put back after the redraw, so that the same analyses can be drawn on the new
    // diagram.
    const auto keptCodes = SectionAnalyses.BosXCodes;
    // A new file starts from an empty section, whatever was loaded before.
    if (Words.OtherMSG == "New File") Section.iSetX = 0;
    const bool newFile = Words.OtherMSG == "New File";
    Words.MSG.clear();
    Words.OtherMSG.clear();

    CrossSection_AppendSearch();
    if (Words.ErrorMSG == "Date File Error") {
        Words.ErrorMSG.clear();
        finish();
        return;
    }
    if (Live.AppendCount == 0) {
        // Without candidates the section counts as empty, which leads to the notice of too few
        // soundings below and a new countdown.
        Section.iSetX = 0;
    } else {
        if (NoChange()) {
            if (XView.UpdateSoundTF == -1) Sound("thump.wav");
            // The finish as after any cycle (an image still pending is written), the word kept.
            finish();
            // Set after finish, because writing a pending picture clears Words.MSG.
            // CrossSection_GraphTimer reads this word to choose its sound.
            Words.MSG = "No Change";
            return;
        }
        if (newFile && !Modes.CustomViewMode) {
            const std::string keptSet = Words.DataSet_s;
            const int16_t keptN = Section.iSetX;
            // The name and count are blanked during the refresh, so it works on an empty section,
            // and are put back for the append.
            Words.DataSet_s.clear();
            Section.iSetX = 0;
            mnuRefresh_Click();
            Words.DataSet_s = keptSet;
            Section.iSetX = keptN;
        }
        if (Words.DataSet_s.empty()) {
            finish();
            return;
        }
        // The append may change the diagram's top pressure, so it is put back afterwards, as a
        // whole number.
        const float limit = std::nearbyint(Cfg.MBLimit);
        const long keptNum = Index.SoundingNum;
        if (XView.AppendKind != 0) CrossSection_AppendProcessorM();
        else CrossSection_AppendProcessorS();
        // If sounding 12 was on view and the section now holds 9, the view moves to 9.
        Cfg.MBLimit = limit;
        // The view goes on showing its sounding, within the section as it now stands.
        if (Modes.CustomViewMode) Index.SoundingNum = std::min<long>(keptNum, Section.iSetX);
        if (Words.ErrorMSG == "error") terminate = true;
    }
    if (terminate) {
        terminateSteps();
        return;
    }

    // Redraw.
    if (Section.iSetX >= 2) {
        if (Modes.CustomViewMode) {
            // The view draws the section itself; no sounding of its own is shown.
            Snd.VELTNAME.clear();
            Fuser();
        } else {
            PlotNewDiagram();
        }
        drewNew = true;
        Live.RTimagePending = -1;
    } else {
        InsufficientNotice();
        Live.RTimagePending = 0;
        // Forces a full new interval, counted from the end of the six-second notice. Live.RTbusy
        // is still up during the wait, so no tick starts another cycle.
        restart = true;
        HoldLiveNotice(6);
    }
    // Taken after the append, so the next cycle compares with the section as it now stands.
    Snapshot();
    if (Live.RTrunning == 0 || startedNow || restart) StartCountdown();
    else Timer3(true);
    Label(true, "");
    if (Live.RTtimerCall || Section.iSetX >= 2) {
        xtool::EraseXBoxes();
        SectionAnalyses.BosXC = keptCount;
        SectionAnalyses.BosXCodes = keptCodes;
    }
    if (Section.iSetX >= 2 && (startedNow || Live.RTimagePending == -1)) {
        Stop(false);
        Label(false, "");
        if (XView.SectionPanels == 1) {
            // A one-panel Custom View draws its section in its own render (above), not here.
            if (!Modes.CustomViewMode && SectionAnalyses.BosXC > 0) BossXPlot();
        } else {
            ColorPanels();
            if (XForm.Titles) XForm.Titles();
        }
        if (XView.UpdateSoundTF == -1) Sound("complete.wav");
        // Live.RTbusy is still -1 here and would stop an ordinary tick; "notime" gets past that
        // test and brings the countdown text back.
        RaiseTimer3("notime");
    }
    if (Section.iSetX >= 2 && XView.RealTimeAutoTF == -1) {
        section::mnuAutoLoad_Click();
        SaveCrossSection("");
        WriteRTXauto();
    }
    // A cycle without a new diagram raises no alert.
    if (Live.RTwarnings == -1 && drewNew && Pgm.AlertCount > 0) CrossSection_WxWarningProcessor();
    finish();
}

// The body of the timer tick, also called directly by RaiseTimer3. An ordinary tick updates the
// countdown, runs a cycle at zero and then writes a picture if one is pending.
void Timer3Code() {
    if (Words.MSG != "GetImage") {
        if (Live.RTbusy == -1 && Words.MSG != "notime") return;
        const double t = LiveSecondsOfDay();
        // A start later than the present time, as after midnight, is counted from 0 instead: start
        // 86390 and time 5 with an interval of 60 leave 55 seconds.
        if (t < Live.RTstartTime) Live.RTstartTime = 0;
        const long interval = XView.UpdateSeconds;
        Live.RTsecondsLeft = interval - static_cast<long>(std::llround(t - Live.RTstartTime));
        // Below zero a new interval begins without a cycle. With start 1000 and interval 60, time
        // 1060 leaves 0; if that cycle was left out, time 1061 gives -1, so the start becomes 1061
        // and 60 seconds remain.
        if (Live.RTsecondsLeft < 0) {
            Live.RTstartTime = static_cast<long>(std::llround(t));
            Live.RTsecondsLeft = interval - static_cast<long>(std::llround(t - Live.RTstartTime));
        }
        Label(true, LiveCountdownText(Live.RTsecondsLeft));
        if (Words.MSG == "notime") {
            Words.MSG.clear();
            return;
        }
        if (Live.RTsecondsLeft != 0) return;
        CrossSection_GraphTimer();
    } else {
        Words.MSG.clear();
    }
    if (Live.RTimagePending != -1 || XView.AppendImageType_s == "None") return;
    std::string folder = XView.AppendImageFolder_s;
    const std::string path = folder + LiveImageName() + "." + XView.AppendImageType_s;
    const std::string keptMSG = Words.MSG;
    // The word applies only while a section of several panels is being saved; the caller's word is
    // put back afterwards.
    if (XView.SectionPanels > 1) Words.MSG = "hide";
    const int16_t keptDownload = Modes.DownloadMode;
    // Download mode stays on through both saving and uploading, then returns to its former value.
    Modes.DownloadMode = -1;
    bool saved = false;
    if (LiveCycleUi.SaveImage) saved = LiveCycleUi.SaveImage(path);
    else if (XForm.SaveImage) saved = XForm.SaveImage(path);
    Words.MSG = keptMSG;
    if (saved && XView.FTPImageXTF == -1 && LiveCycleUi.UploadImage) LiveCycleUi.UploadImage(path);
    Modes.DownloadMode = keptDownload;
    // Cleared even when saving failed, so a picture is not tried again until something marks one
    // as due.
    Live.RTimagePending = 0;
}

// Runs one unattended cycle through the menu command, which the word "Timer Call" marks as timed.
void CrossSection_GraphTimer() {
    if (Live.RTbusy != 0) return;
    // A command of the section window is drawing or holds a dialog over the section, or the
    // window is minimised: this cycle is left out (nothing drawn, written or sent), and the
    // countdown starts its interval again.
    if (XWin.XRedrawBusy) return;
    // Switched off and on so that the timer starts its period afresh.
    Timer3(false);
    Timer3(true);
    Live.RTstartTime = static_cast<long>(std::llround(LiveSecondsOfDay() + 1));
    // Set before the menu command runs, so that a tick arriving meanwhile returns at once.
    Live.RTbusy = -1;
    Words.MSG = "Timer Call";
    mnuReal_Click();
    if (Words.MSG == "No Change" && XView.UpdateSoundTF != 0) Sound("click_menu.wav");
    Live.RTbusy = 0;
}

}  // namespace velt

namespace velt {

// Loads sounding n of the section and analyses it as raw data. It becomes the current sounding, so
// anything that needs the earlier one must keep it first.
void AnalyseSectionSounding(int16_t n) {
    CrossSection_LoadMiniData(n);
    Engine.RecalcMode = 0;
    Snd.PresLvlX = 0;
    Snd.DataForm_s = "RAW";
    Snd.ElevUnknown = 0;
    // The diagram's pressures and edges stay as they were, the pressures as whole millibars.
    const float top = std::nearbyint(Cfg.MBLimit), bottom = std::nearbyint(Layout.MBbase);
    const int16_t diagTop = Layout.DiagTop, diagBottom = Layout.DiagBottom;
    VeltCalc(0);
    Cfg.MBLimit = top;
    Layout.MBbase = bottom;
    Layout.DiagTop = diagTop;
    Layout.DiagBottom = diagBottom;
}

// Checks only the last sounding of the section. AlertCheck must run before AlertPolicyMet, and
// both need the analysis made just before.
void CrossSection_WxWarningProcessor() {
    WHATSUB("WxWarningProcessor");
    // Live sections raise alerts only with the audio/visual alerts on, e-mail included.
    if (!Pgm.AlertsOn || (LiveAlerts.Skipped && LiveAlerts.Skipped())) return;
    const int16_t n = Section.iSetX;
    if (n < 1) return;
    AnalyseSectionSounding(n);
    AlertCheck();
    if (!AlertPolicyMet()) return;
    Words.OtherMSG = XData.InfoX(n);
    // A sounding that has already raised an alert is recognised by its entry text, so later cycles
    // do not send mail or open the window for it again.
    if (Words.OtherMSG == Live.LastAlertInfo) return;
    if (Pgm.AlertOption1 && LiveAlerts.SendAlertMail) LiveAlerts.SendAlertMail();
    Live.LastAlertInfo = Words.OtherMSG;
    // A cycle of the countdown does not wait for somebody to close the window.
    if (LiveAlerts.ShowAlertWindow) LiveAlerts.ShowAlertWindow(!Live.RTtimerCall);
}

}  // namespace velt
