/*
 * Turns the 3-D hodogram by changing the shared azimuth and tilt, or by naming a direction in
 * Words.MSG, and then calling the drawing routines. Hodo3DAutoRotate handles presses, while
 * Hodo3DTimerStep loops until the rotation is switched off. Both wait inside their own call and
 * run the event loop meanwhile, so presses and Esc can re-enter this code and stop a loop by
 * clearing its flag in Hodo3DState. The Timer3 hooks may be absent, in which case a press makes a
 * single step.
 */
#include "mainwindow/HodogramTurns.h"

#include <string>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoState.h"
#include "diagram/Hodogram3D.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Services.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }

// The one-shot waits of the turning.
constexpr int kHeldStepMs = 100, kAutoStepMs = 25, kAutoEndMs = 500;

void Turn() {
    if (Timer3.DoEvents) Timer3.DoEvents();
}

// A missing hook counts as a timer that is off, so the waiting loops end at once instead of
// hanging.
bool TimerOn() { return Timer3.Enabled && Timer3.Enabled(); }

void StopTimer() {
    if (Timer3.Stop) Timer3.Stop();
}

void Refresh() {
    if (Timer3.Refresh) Timer3.Refresh();
}

void MenusEnabled(bool on) {
    for (const char* n : {"mnuFile", "mnuEdit", "mnuDisplay", "mnuOptions"}) {
        // Menus the model does not hold are skipped, and the changes reach the window through one
        // Apply at the end.
        if (!MainView.Menus.has(n)) continue;
        if (on) MainView.Menus.Enable(n);
        else MainView.Menus.Disable(n);
    }
    if (MainView.Apply) MainView.Apply();
}

bool Inside(const RotationPanelPlace& b, double x, double y) {
    return b.left < x && x < b.right && b.top < y && y < b.bottom;
}

void PressedButton(const char* word, const char* state) {
    // Hodo3DRotate takes no arguments: the button and its colour travel in these two shared words,
    // so they are set immediately before the call.
    Words.MSG = word;
    Words.OtherMSG = state;
    Hodo3DRotate();
}

// One step of a held arrow button: a degree and a full redraw, then the wait of the repeat.
void HeldStep(const char* word) {
    Hodogram3DState& s = Hodo3DState;
    Turn();
    // The wait starts before the drawing, so drawing time counts towards it: if the redraw takes
    // 60 ms, about 40 ms remain.
    if (Timer3.Start) Timer3.Start(kHeldStepMs);
    Words.MSG = word;
    Hodo3DTurn();
    Turn();
    if (!On(s.Hodo3DMouseHeld)) return;
    Refresh();
    while (TimerOn()) {
        Turn();
        // A release stops the timer, so the loop ends without sitting out the rest of the
        // interval.
        if (!On(s.Hodo3DMouseHeld)) StopTimer();
    }
}

}  // namespace

void Hodo3DAutoRotate(double x, double y) {
    WHATSUB("Hodo3DAutoRotate");
    Hodogram3DState& s = Hodo3DState;
    HodoViewState& v = HodoView;
    for (RotationButton b : {RotationButton::Left, RotationButton::Up, RotationButton::Right, RotationButton::Down}) {
        if (!Inside(RotationPanelBox(b), x, y)) continue;
        const char* word = RotationWord(b);
        // Without an event loop no release can arrive: the press makes one step.
        if (!Timer3.DoEvents) s.Hodo3DMouseHeld = 0, HeldStep(word);
        while (On(s.Hodo3DMouseHeld)) {
            PressedButton(word, "red");
            HeldStep(word);
            PressedButton(word, "black");
        }
        Words.MSG.clear();
        return;
    }
    if (Inside(RotationPanelBox(RotationButton::Centre), x, y)) {
        // The view is already in plan position, so a beep answers instead of a needless redraw.
        if (v.Hodo3DAzimuth == 0 && v.Hodo3DTilt == 0) {
            platform::CurrentServices().Beep();
        } else {
            v.Hodo3DAzimuth = v.Hodo3DTilt = 0;
            HodoRedraw();
        }
    }
    if (Inside(RotationPanelBox(RotationButton::Auto), x, y)) {
        if (On(s.Hodo3DAutoOn)) {
            // This press arrives from the event loop of the running rotation. Clearing the flag
            // lets that outer loop end once this call has returned.
            s.Hodo3DAutoOn = 0;
            MenusEnabled(true);
            Words.MSG = "rotate";
            Hodo3DRotate();
            return;
        }
        // The flag goes up before the last call, which runs no step without it and returns only
        // when the rotation has ended.
        s.Hodo3DAutoOn = -1;
        MenusEnabled(false);
        Words.MSG = "rotate";
        Hodo3DRotate();
        Hodo3DTimerStep();
    }
}

void Hodo3DTimerStep() {
    WHATSUB("Hodo3DTimerStep");
    // It survives between calls and marks a loop already on the stack, so a nested call cannot
    // start another.
    static bool running = false;
    Hodogram3DState& s = Hodo3DState;
    HodoViewState& v = HodoView;
    if (s.Hodo3DTiltDir_s.empty()) s.Hodo3DTiltDir_s = "up";
    if (running) {
        // The running loop sees the flag at its next step; a nested call only stops the timer
        // when the turning was asked to stop.
        if (!On(s.Hodo3DAutoOn)) StopTimer();
        return;
    }
    running = true;
    while (On(s.Hodo3DAutoOn)) {
        // The azimuth counts down and wraps from 0 to 359.
        v.Hodo3DAzimuth = static_cast<int16_t>(v.Hodo3DAzimuth <= 0 ? 359 : v.Hodo3DAzimuth - 1);
        if (s.Hodo3DTiltDir_s == "up") {
            ++v.Hodo3DTilt;
            // The tilt turns back without showing an end twice: 89, 90, then 91 is replaced by 89.
            // The lower end mirrors this with 1, 0, 1.
            if (v.Hodo3DTilt > 90) v.Hodo3DTilt = 89, s.Hodo3DTiltDir_s = "down";
        } else {
            --v.Hodo3DTilt;
            if (v.Hodo3DTilt < 0) v.Hodo3DTilt = 1, s.Hodo3DTiltDir_s = "up";
        }
        // The two end positions are held for 500 ms, the others for 25 ms.
        if (Timer3.Start) Timer3.Start(v.Hodo3DTilt == 0 || v.Hodo3DTilt == 90 ? kAutoEndMs : kAutoStepMs);
        // Without the window's loop nothing could stop the turning: one step only.
        if (!Timer3.DoEvents || !Timer3.Enabled) s.Hodo3DAutoOn = 0;
        while (TimerOn()) Turn();
        Words.MSG.clear();
        Hodo3DTurn();
        Refresh();
    }
    StopTimer();
    running = false;
}

void Hodo3DEscape() {
    Hodogram3DState& s = Hodo3DState;
    if (On(s.Hodo3DAutoOn)) {
        // The flag has to be cleared before the next call. With a loop running, that call only
        // stops the timer, which cuts the current wait short.
        s.Hodo3DAutoOn = 0;
        Hodo3DTimerStep();
        MenusEnabled(true);
        Words.MSG = "rotate";
        Hodo3DRotate();
        SoundingTitle();
        return;
    }
    if (MainView.RunCommand) MainView.RunCommand("mnuSounding");
}

}  // namespace velt
