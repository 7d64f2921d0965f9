// The Custom View's stepping through the soundings of a file or a section: one step, the loop
// with its hold and its stop, the sequencer bar's buttons, the panel keys, the window timers,
// the real-time button and the start of a live section in the view.
#include "tools/customview/ui/FusionInteraction.h"
#include "tools/customview/ui/FusionWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ToolCommands.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/SoundingIndex.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/text/ui/ReportWindows.h"
#include "xsection/LiveAppend.h"
#include "xsection/LiveCycle.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

namespace {

constexpr int kStepBack = 37, kStepForward = 39;

void Check(const std::string& text) { LogCheck("Fusion/" + text); }

template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

long SoundingTotal() { return FusionWin.SectionView ? long(Section.iSetX) : Index.NumVelts; }

std::string PositionText(long n, long total) { return vb::Str(n) + "  of " + vb::Str(total); }

}  // namespace

// ---- One step ----------------------------------------------------------------------------------

void Fusion::SequenceFusion(int test) {
    FusionWindowState& f = FusionWin;
    // 1.
    const long count = SoundingTotal();
    // 2.
    if (test != kStepBack && test != kStepForward) return;
    // 3.
    Words.ErrorFlag = 0;
    // 4.
    if (test == kStepForward) {
        if (++Index.SoundingNum > count) Index.SoundingNum = 1;
    } else {
        if (--Index.SoundingNum <= 0) Index.SoundingNum = count;
    }
    // 5.
    const bool looping = !f.LoopKey.empty();
    if (!looping) platform::SetProgramPointer(platform::kBusyPointer);
    // 6. A step loads quietly: a failure is stored, not shown.
    Modes.MultiFileRun = -1;
    try {
        // 7.
        if (f.SectionView) {
            const auto k = static_cast<int16_t>(Index.SoundingNum);
            HighlightSectionLine(k, "");
            SectionSoundingOffPanels(k);
            f.SequenceRedraw = -1;
            ViewPanels(-1);
            Titles();
        } else {
            mnuOpen_Click();
        }
    } catch (...) {
        Modes.MultiFileRun = 0;
        if (!looping) platform::SetProgramPointer(platform::kDefaultPointer);
        throw;
    }
    // 8.
    Modes.MultiFileRun = 0;
    // 9. A failed step ends a running loop and leaves the position as it was shown.
    if (Words.ErrorFlag)
        f.LoopKey.clear();
    else
        Label3->setText(platform::ToQString(PositionText(Index.SoundingNum, count)));
    // 10.
    if (!looping) platform::SetProgramPointer(platform::kDefaultPointer);
}

// ---- The loop ----------------------------------------------------------------------------------

void Fusion::WaitWhileActive(QTimer* t) {
    // The timer's own tick ends the wait; a stop asked for in between ends it at once.
    while (t->isActive() && FusionMotion.LoopStop != 1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
}

void Fusion::SequencerLoop() {
    FusionWindowState& f = FusionWin;
    // 1.
    for (QMenu* m : {mnuFile, mnuEdit, mnuOptions, mnuHelp}) m->menuAction()->setEnabled(false);
    mnuPanels->setEnabled(false);
    mnuArrange->setEnabled(false);
    FusionMotion.LoopStop = 0;
    const double hold = Pgm.MovieTime;
    Timer2->setInterval(static_cast<int>(vb::CLng(hold * 1000.0)));
    // 2.
    while (FusionMotion.LoopStop != 1 && !f.LoopKey.empty()) {
        const int test = static_cast<int>(vb::Val(f.LoopKey));
        Timer2->start();
        SequenceFusion(test);
        if (hold > 0) WaitWhileActive(Timer2);
        if (FusionMotion.LoopStop == 1 || f.LoopKey.empty()) break;
        if (Index.SoundingNum == SoundingTotal()) {
            // The end of the data stays on the screen a little longer.
            Timer4->start();
            WaitWhileActive(Timer4);
        }
        QCoreApplication::processEvents();
    }
    // 3.
    Timer2->stop();
    Timer4->stop();
    if (f.LoopKey.empty() && FusionMotion.LoopStop != 1) {
        // Ended by a failed step: the bar and the menus come back without a further step.
        for (QPushButton* b : SSCommand1) b->setEnabled(true);
        Titles();
        TimersOn();
    }
}

void Fusion::StopSequence() {
    FusionWindowState& f = FusionWin;
    // 1.
    FusionMotion.LoopStop = 1;
    f.LoopKey.clear();
    Timer2->stop();
    Timer4->stop();
    // 2.
    for (QPushButton* b : SSCommand1) b->setEnabled(true);
    // 3. The current sounding is shown once more through the normal step.
    --Index.SoundingNum;
    SequenceFusion(kStepForward);
    // 4.
    Titles();
    TimersOn();
}

// ---- The sequencer bar -------------------------------------------------------------------------

void Fusion::SequencerButton_MouseDown(int n, int button) {
    FusionWindowState& f = FusionWin;
    const bool looping = !f.LoopKey.empty();
    if (button != 1 && !(n == 4 && looping)) {
        // The loop options instead of the step.
        OptionDialog("MovieLoop", "Sounding Loop Options", false);
        return;
    }
    TimersOff();
    switch (n) {
        case 1:
            Index.SoundingNum = 2;
            SequenceFusion(kStepBack);
            f.FollowLatest = 0;
            break;
        case 2:
        case 6:
            if (looping) break;
            for (QPushButton* b : SSCommand1) b->setEnabled(false);
            f.LoopKey = n == 2 ? "37" : "39";
            Titles();
            // The loop turns the event loop: it runs after this press has been handled.
            QTimer::singleShot(0, this, [this] { Guarded([this] { SequencerLoop(); }); });
            return;
        case 3:
            SequenceFusion(kStepBack);
            break;
        case 4:
            if (looping) {
                StopSequence();
                return;
            }
            break;
        case 5:
            SequenceFusion(kStepForward);
            break;
        case 7:
            Index.SoundingNum = SoundingTotal() - 1;
            SequenceFusion(kStepForward);
            f.FollowLatest = -1;
            break;
        default:
            break;
    }
    TimersOn();
}

void Fusion::SSCommand1_Click(int index) {
    TimersOff();
    if (index == 0) {
        Label3_MouseDown(1);
    } else if (index == 1) {
        Words.MSG = FusionWin.SectionView ? "CrossSectionActive" : "";
        OptionDialog("MovieLoop", "Sounding Loop Options", false);
    } else if (index == 2) {
        PanelClick(FusionMotion.HoverPanel, 1, 0, 1, 1);
    }
    TimersOn();
}

// ---- The panel keys ----------------------------------------------------------------------------

void Fusion::Picture1_KeyDown(int keyCode) {
    if (!Snd.VELTNAME.empty() && FusionWin.LoopKey.empty()) SequenceFusion(keyCode);
}

void Fusion::Picture1_KeyPress(int keyAscii) {
    if (keyAscii != 9) return;
    if (FusionWin.SectionView) {
        if (Section.iSetX < 2) return;
        Label3_MouseDown(1);
    } else if (Index.NumVelts > 1) {
        FusionWin.SoundingListRequest = -1;
        platform::SetProgramPointer(platform::kBusyPointer);
        mnuOpen_Click();
        platform::SetProgramPointer(platform::kDefaultPointer);
    }
}

// ---- Timers ------------------------------------------------------------------------------------

void Fusion::Timer3_Timer() {
    Timer1->stop();
    Timer3Code();
    Timer1->start();
    // After updating started the driver asks for the view to be set up again.
    if (Live.CustomViewRefresh) {
        Live.CustomViewRefresh = 0;
        TimersOff();
        StopSequence();
        Draw.DrawSurface = &Picture1[0]->surface();
        Timer1->start();
        Timer3->start();
    }
}

void Fusion::mnuTimerOff_Click() {
    FusionWin.LoopKey.clear();
    Modes.TimerActive = 0;
    if (ToolWindows.UnloadTimerForm) ToolWindows.UnloadTimerForm();
    Titles();
}

// ---- Real time ---------------------------------------------------------------------------------

void Fusion::mnuRealTime_Click() {
    // 1.
    const bool timerCall = Words.MSG == "Timer Call";
    TimersOff();
    // 2.
    if (!FusionWin.SectionView) {
        platform::CurrentPrompts().MsgBox(
            "The current display does not include a Cross-Section panel." + std::string(vb::CrLf2) +
                "Before you can begin Real-Time processing, you must use the PANEL menu to add a Cross-Section "
                "diagram." +
                std::string(vb::CrLf2) + "You should then use the ARRANGE menu to position & size the new panel image.",
            platform::style::Information, "Panel Requirement");
        TimersOn();
        return;
    }
    // 3.
    if (Section.Method == "DISTANCE") {
        const int a = platform::CurrentPrompts().MsgBox(
            "The current diagram can not be used with the Real-Time module." + std::string(vb::CrLf2) +
                "Select OK to clear the diagram and proceed to the Real-Time menu, or select Cancel to return the "
                "current diagram.",
            platform::style::OKCancel + platform::style::Information, "Real-Time Displays");
        if (a == platform::answer::Cancel) {
            TimersOn();
            return;
        }
        mnuClear->trigger();
    }
    // 4.
    GetCrossSection("0");
    if (timerCall) Words.MSG = "Timer Call";
    // 5.
    CrossSectionRealTimer();
    // 6.
    TimersOn();
}

void Fusion::cmdStop_Click() {
    FusionWindowState& f = FusionWin;
    // 1.
    Timer1->stop();
    Check("cmdStop:100");
    const auto out = [this] {
        Titles();
        Timer1->start();
    };
    // 2. A key press on the button is not a click.
    if (Words.MSG.find("key press") != std::string::npos) {
        Words.MSG.clear();
        return out();
    }
    // 3.
    Words.ErrorMSG.clear();
    const std::string caption = platform::FromQString(cmdStop->text());
    if (caption == kStartUpdates || Words.MSG == "Timer Call") {
        // 4. Start, or the driver's refresh.
        const std::string incoming = Words.MSG;
        platform::SetProgramPointer(platform::kBusyPointer);
        Words.MSG = "Timer Call";
        Words.OtherMSG = "Current File";
        f.RTXactive = -1;
        mnuRealTime_Click();
        if (Words.ErrorMSG == "error") return out();
        platform::SetProgramPointer(platform::kBusyPointer);
        if (incoming != "Timer Call") cmdStop->setText(kEndUpdates);
        Timer3->stop();
        Timer3->start();
        FusionMotion.RealTimeDue = vb::CLng(LiveSecondsOfDay() + 1);
        Label2->clear();
        Label2->show();
        cmdStop->hide();
        Label2->hide();
        f.SequenceRedraw = 0;
        ViewPanels(-1);
        cmdStop->setVisible(XViews.RealTimeButtonTF != 0);
        Label2->setVisible(f.RTXactive != 0);
        platform::SetProgramPointer(platform::kDefaultPointer);
    } else if (caption == kEndUpdates) {
        // 5. The stop: an auto-loaded live section does not start again by itself.
        RTXstop();
        f.RTXactive = 0;
        cmdStop->setText(kStartUpdates);
        if (Sys.AutoType == "XSectionRT") {
            Sys.AutoType.clear();
            SaveCrossSection("0");
        }
    }
    // 6.
    out();
}

void Fusion::InstallLiveHooks() {
    // While the view is open, the live section's countdown, stop button and append progress
    // are this window's; a hook outliving the window does nothing.
    QPointer<Fusion> self(this);
    XViewLinks.Timer3 = [self](bool on) {
        if (!self) return;
        if (on)
            self->Timer3->start();
        else
            self->Timer3->stop();
    };
    XViewLinks.Label2 = [self](bool shown, const std::string& text) {
        if (!self) return;
        self->Label2->setText(platform::ToQString(text));
        self->Label2->setVisible(shown);
    };
    XViewLinks.StopCaption = [self](const std::string& caption) {
        if (self) self->cmdStop->setText(platform::ToQString(caption));
    };
    XViewLinks.StopVisible = [self](bool shown) {
        if (self) self->cmdStop->setVisible(shown);
    };
    LiveCycleUi.PlaceControls = [self](int left, int top, int gap) {
        if (!self) return;
        self->cmdStop->adjustSize();
        self->cmdStop->move(Px(left), Px(top));
        self->Label2->move(self->cmdStop->x() + self->cmdStop->width() + Px(gap), self->cmdStop->y());
        self->cmdStop->raise();
        self->Label2->raise();
    };
    LiveAppendUi.Progress = [self](bool shown, long value, long max) {
        if (!self) return;
        const long top = std::max(1L, max);
        self->ProgressBar2->setRange(0, static_cast<int>(top));
        self->ProgressBar2->setValue(static_cast<int>(std::clamp(value, 0L, top)));
        self->SSPanel3->setVisible(shown);
        if (shown) self->SSPanel3->raise();
    };
    // The long reads that run for the view (a netCDF file unpacked for it, a read while one of
    // its panels is in front) fill the same gauge, painted at once since they give no turn.
    const auto floodBar = [self](const FloodBar& b) {
        if (!self) return;
        const bool shown = b.FloodType == 1;
        if (shown) {
            self->ProgressBar2->setRange(0, 10000);
            self->ProgressBar2->setValue(static_cast<int>(std::lround(std::clamp(b.FloodPercent, 0.0, 100.0) * 100)));
        }
        if (shown == self->SSPanel3->isVisibleTo(self)) return;
        self->SSPanel3->setVisible(shown);
        if (shown) self->SSPanel3->raise();
        self->Client->repaint();
    };
    Flood.CustomViewBar.Shown = floodBar;
    for (FusionPicture* p : Picture1) Flood.Bars[&p->surface()].Shown = floodBar;
    LiveAppendUi.Notice = [self](bool shown, const std::string& text) {
        if (!self) return;
        self->Label2->setText(platform::ToQString(text));
        self->Label2->setVisible(shown || FusionWin.RTXactive != 0);
    };
    LiveAppendUi.RestartTimer3 = [self] {
        if (!self) return;
        self->Timer3->stop();
        self->Timer3->start();
    };
    // The Real-Time Display Options window of the Real-Time item.
    if (FusionLinks.InstallLiveOptions) FusionLinks.InstallLiveOptions();
}

}  // namespace velt
