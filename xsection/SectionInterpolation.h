#pragma once
// The section window's interpolation mode without its widgets: "&Interpolate" puts a cursor
// line on the section that the scroll bar hScroll1 moves; "Interpolate New Sounding" (or
// Enter) makes the sounding at the line from the two soundings around it, weighted by where
// the line stands between them, and shows it in the mini sounding window; "Resu&me" (or Esc)
// leaves the mode. The window places and shows its controls through XInterpLinks.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

struct SectionInterpolationState {
    // The cursor line: x in logical units, the columns around it (CursorLeft = CursorRight - 1)
    // and where it stands between them (0 on the left column, 1 on the right one).
    float CursorX = 0;
    int16_t CursorLeft = 0, CursorRight = 0;
    float CursorFraction = 0;
    int16_t InterpLineShown = 0;
    // The section's top pressure when the mode began, given back when the new sounding's
    // analysis is cancelled.
    int16_t InterpolateTopPressure = 0;
    // The scroll bar (twips, unstretched) and the value it holds (CursorX - GraphLeft).
    int ScrollLeft = 0, ScrollTop = 0, ScrollWidth = 0, ScrollMax = 0, ScrollValue = 0;
    int LargeChange = 100, SmallChange = 4;
    bool ScrollVisible = false;
    // The scroll bar takes the focus once shown, so that the arrow keys move the line.
    bool ScrollFocus = false;
    // The button beside the line and the menu entry that leaves the mode.
    int ButtonLeft = 0, ButtonTop = 0;
    bool ButtonVisible = false;
    // The progress bar of the build: its maximum.
    int ProgressMax = 54;
    // A sounding made here is handed to the main window.
    int16_t InterpolatedSoundingTF = 0;
};
inline SectionInterpolationState XInterp;

struct SectionInterpolationLinks {
    // The scroll bar, the button and "Resu&me" shown as XInterp says; the blink timer on or off.
    std::function<void()> Sync;
    std::function<void(bool)> Timer1;
    // The new sounding in the mini sounding window (mode word "Interpolated"); true when the
    // user expanded it into the main window.
    std::function<bool(const std::string&)> MiniSoundingPlot;
    // The main window's diagram built again for the new sounding (with the side profile panels
    // when listed), its readouts and caption; after the diagram settings were read again.
    std::function<void()> MainDiagram;
    // One real-time update cycle (the Real-Time menu with MSG "Timer Call"); empty: none runs.
    std::function<void()> RealTimeUpdate;
};
inline SectionInterpolationLinks XInterpLinks;

// CursorLeft, CursorRight and CursorFraction for a cursor at logical x, from the columns'
// drawing x (XDraw.PosX 1..iSetX). A cursor exactly on a column gives that column weight 1;
// with no pair of columns around it all three are 0.
void CursorColumns(float x);

void mnuInterpolate_Click();
// Change and Scroll of hScroll1: the cursor line moved to value + GraphLeft.
void hScroll1_Change(int value);
void cmdInterpolate_Click();
void mnuResume_Click();

// The Stop button of a live section, given its caption now: stops updating ("Resume Real-Time
// Updates" afterwards) or resumes it. A key press on the button only leaves "key press" in MSG
// and the Click it raises then does nothing, so the button answers the mouse alone.
inline constexpr const char* kResumeUpdates = "Resume Real-Time Updates";
inline constexpr const char* kEndUpdates = "End Real-Time Updates";
inline constexpr const char* kStartUpdates = "Start Real-Time Updates";
void cmdStop_KeyPress();
void cmdStop_Click(const std::string& caption);

}  // namespace velt
