#pragma once
// The words the section window CrossSection shares with the windows that hand over to it and
// with its settings files: how it was entered, what it reopens on return, the batch run it
// starts on activation, the zoom kept by the restore, the reference size of its first resize.
// Flags hold -1/0 like every flag of the program.
//
// Names kept elsewhere: the open dataset is Words.DataSet_s in Paths.DriveX, the sounding
// count Section.iSetX, the active analyses SectionAnalyses.BosXC / BosXCodes, the dataset to
// open at the start Sys.Autoload in Sys.AutoDrive with the start word Sys.AutoType, the batch
// end and completion sound Sys.ExitAfterBatch / Sys.BeepAfterBatch.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct SectionWindowWords {
    // The Custom View draws a panel through the window: its panel number and "CV" + view.
    int16_t FusionMode = 0;
    std::string FusionPanel_s, FusionView_s;
    // Compare mode: 0, or the compare panel (1 upper, 2 lower) being read or drawn.
    int16_t CompareX = 0;
    int16_t CompareOn = 0;
    // A time section is to be built from DriveFileName as soon as the window activates.
    int16_t TimeSectionBatch = 0;
    int16_t QuickSectionTF = 0;
    // Another top-level window takes over: the window being unloaded saves nothing.
    int16_t WindowSwitch = 0;
    int16_t FromGridMap = 0;
    int16_t LidarWindowTF = 0;
    // The return from the main window: the dataset and its analysis count to reopen.
    int16_t KeepSectionTF = 0;
    int16_t ReturnToSectionTF = 0;
    std::string ReturnDataSet_s;
    int16_t ReturnXCount = 0;
    // The start-up dataset has been opened once; later opens ask.
    int16_t AutoLoadDone = 0;
    // A secondary window is in front: redraw requests are ignored.
    int16_t SideWindowTF = 0;
    // A command draws or holds a dialog over the section (the real-time cycle due meanwhile is
    // left out), or the window is minimised.
    int16_t XRedrawBusy = 0;
    int16_t RealTimeSectionTF = 0;
    // The modal dataset builder is open: Resize does nothing.
    int16_t BuilderOpen = 0;
    int16_t BatchDone = 0, QuickDone = 0;
    int16_t PropertiesRun = 0, FromPropertiesTF = 0;
    int16_t DialogChangedTF = 0;
    std::string TitleText_s;  // centred over the diagram
    std::string OpenHeightMode_s;
    // The start-up window's word: "Starter" while it opens the dataset it names.
    std::string StartWord_s;

    // The zoom (kept by the mouse code, reset by the restore).
    int16_t ZoomedTF = 0;
    int16_t ZoomFirst = 0, ZoomLast = 0, ZoomCount = 0;
    int16_t SavedTop = 0;
    int16_t SavedAutoTop = 0;

    // The window size at the first Resize after start-up (0: not yet recorded), in twips.
    float BaseWidth = 0, BaseHeight = 0;
    float SavedFontRatio = 0, SavedWs = 0;
    int16_t SizedTF = 0, ResizingTF = 0;
    // -1 while the window redraws itself after a resize: the analyses replotted then ask nothing.
    int16_t ResizeRedraw = 0;
    // -1 once the window has shown a section it built by itself (a time-section batch or the
    // quick time-height plot): its missing dew points are not asked about.
    int16_t AutoOpened = 0;
    int LastWindowState = 0;

    // The four panels (1..4): parameter code, its main-list and meteogram-list positions, its
    // name and meteogram item text, and the overlay switch.
    vb::Array<int16_t> PanelCode{4}, PanelPos{4}, MeteoPos{4}, OverlayTF{4};
    vb::Array<std::string> PanelName_s{4}, MeteoName_s{4};
};
inline SectionWindowWords XWin;

// Whether nobody is there to answer the section window's boxes: a time-section batch that
// was not asked for by the user's quick section, a batch or timer run, the quiet modes.
bool SectionWindowUnattended();
// A message box of the section window: shown, or in a run nobody watches kept for the run's
// log (StoredError, ErrorFlag, the diagnostic log) and answered as nobody pressed a button.
int SectionWindowBox(const std::string& text, int style, const std::string& title);

}  // namespace velt
