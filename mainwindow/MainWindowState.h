#pragma once
// The main sounding window's state words: what its commands set and its caption and menu
// refresh reads. Flags hold -1/0. The window itself is a Qt widget (mainwindow/ui); this state
// outlives it, since the window is unloaded and loaded again when another top-level window
// takes over. Tests reset the group with `MainWin = {}`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velt {

struct MainWindowState {
    // Edits and their sources.
    int16_t SoundingAltered = 0;     // the sounding in memory was changed and not saved
    int16_t NewSoundingUnsaved = 0;  // the sounding was made in the window and not saved
    int16_t NoRestoreSource = 0;     // the sounding was made in memory: nothing to restore from
    // Whether the level filter thinned the sounding is Display.FilteredFlag (SoundingFiltered):
    // the diagram reads it too.
    int16_t LayerLifted = 0;         // a layer lift is shown (LayerLift)
    int16_t WindsEdited = 0;         // the winds were changed by mouse or keyboard (WindsAltered)
    int16_t DragEdited = 0;          // the traces were dragged with the mouse (InteractiveEdited)
    int16_t StormAltered = 0;        // the mouse made the storm motion manual
    std::string StormMotionSaved;    // the automatic storm motion kept when the mouse made it manual

    // Mouse and keyboard edits on the diagram and the hodograph.
    int16_t DragPending = 0;         // a press armed a drag that the release ends
    int16_t PickedWindLevel = 0;     // the wind level picked for the keyboard (EditLevel)
    int16_t EditLevelPrev = 0;       // the picked level before the last key
    int16_t StormDrag = 0;           // the storm-motion vector is dragged
    double StormTipX = 0, StormTipY = 0;  // tip of the storm-motion vector on the hodograph
    int16_t SavedAutoMB = 0;         // AutoMBSelect as it was before a trace drag
    float DragValue = 0;             // the value last drawn for the dragged level
    double MarkerX = 0, MarkerY = 0; // the dragged point as the edit curve drew it (EditHandle)
    int16_t ShiftBoxShown = 0;       // the floating label is up while Shift is held
    int16_t MouseDragMark = 0;       // a press on the diagram started a drag
    std::string StopWord;            // "EscapeKey": Esc asked the scanner to stop at its next step
    int16_t StopRequest = 0;         // 1: Esc asked a running loop to stop

    // Views and modes of the window.
    int16_t OverlaysLeft = 5;        // 5 without overlays, one less per overlaid sounding (OverlaySlots)
    std::string LoopKey;             // not empty while a loop steps through soundings
    int16_t LayerAnalyzerOn = 0;     // the Layer Analyzer occupies the window (LayerAnalyzerMode)
    int16_t IntervalSetOpen = 0;
    int16_t TitleHold = 0;
    int16_t SoaringMode = 0;
    int16_t EmbeddedDiagram = 0;     // the diagram is drawn for another window
    int16_t SNRdata = 0;
    int16_t ScrollDragging = 0;
    int16_t MixShown = 0;            // the Mix DALR caption is on screen
    int16_t MixHot = 0;              // the pointer is over it
    int16_t MixClick = 0;            // a click on it mixes (the surface temperature was dragged)
    int16_t WindEditMode = 0;
    int16_t WindDrag = 0;
    int16_t CursorLocked = 0;        // the readouts are locked (ReadoutLocked)
    int16_t HodoExpanded = 0;
    int16_t HodoFrontMode = 0;
    int16_t FrontLinesShown = 0;     // the frontal analysis's front lines are drawn on the hodograph
    int16_t Timer = 0;               // the Batch & Timer timer runs
    int16_t SequencerView = 0;
    int16_t SequencerHodo = 0;
    int16_t UVWdisplay = 0;
    std::string HodoView_s = "Hodograph";  // the hodograph display chosen last
    int16_t WxModeOn = 0;
    int16_t ReadoutsOn = 0;
    int16_t ReadoutReady = 0;
    int16_t HasFocus = 0;
    // Marks that each swallow one focus event: set by the Analyze toolbar (and the placeholder
    // encoder item), and by the multi-sounding lister. WorldLoadOpen: the station map is open.
    int16_t SkipFocusToolbar = 0;
    int16_t SkipFocusLister = 0;
    int16_t WorldLoadOpen = 0;
    std::string DragState_s;
    std::string ReturnedFrom;        // "Config" or "Diagram" while an option dialog of the Layer Analyzer is up
    // The sounding another window hands back to, and the commands that ask for it.
    std::string HandOverName, HandOverDrive;
    // VELTNAME and DriveD as the auto-load entry found them (AutoLoadCode); the Custom View's
    // hand-over to this window makes the name current again and empties it.
    std::string AutoLoadName, AutoLoadDrive;
    // Where the window stood (its normal placement in twips, whether it was maximised), its
    // font ratio and stretch and the normal size its resizes scale against, when it was left
    // for the cross-section window: the window that comes back from the section takes them.
    struct Placement {
        bool kept = false;
        bool maximised = false;
        double top = 0, left = 0, width = 0, height = 0;
        float fontRatio = 0, stretch = 1;
        float normalWidth = 0, normalHeight = 0, normalFontRatio = 0, normalStretch = 1;
        int16_t normalSized = 0;
    } LeftPlacement;
    int16_t SectionHandOver = 0, GramHandOver = 0;
    int16_t DiagramDrawn = 0;
    long GrapherRuns = 0;            // diagram rebuilds by Grapher since the state was reset
    int16_t WindowSwitched = 0;
    int16_t FreshStart = -1;
    int16_t LoadedBefore = 0;        // the window was loaded before in this run
    int16_t StartTimerOnActivate = 0;
    std::string HandOver;
    int16_t FusionMode = 0;
    int16_t WaveWindow = 0;
    int16_t ReturnToMain = 0;
    int16_t GridMapMode = 0;
    int16_t QuickPlotRequest = 0;
    int16_t SpecialTestValue = 0;    // the value of the Special Option item (0 to 6)
    int16_t SequenceLoaded = 0;
    int16_t AskForFile = 0;
    int16_t RefWindsOn = 0;
    int16_t DataErrorGiveUp = 0;
    int16_t FromRecentFile = 0;
    int16_t PresetFile = 0;
    int16_t BlankSounding = 0;
    int16_t TTdFix = 0;
    int16_t SkipAlertsLoop = 0;
    int16_t SkipAlertsSession = 0;
    int16_t PrintMode = 0;
    int16_t Resizing = 0;
    // The binary file the sounding was decoded from is the load's (Load.SourceFileName).
    std::string OverlayTitle;        // name " / " information line (TitleText)
    std::string OpenOrigin;

    // Zoom: the depth and the stacks of the four ranges (TempMin, TempMax, MBLimit and the base
    // pressure) of each depth; entry 0 is the baseline, empty until it is recorded. The diagram
    // type, ground shading and base (whole mb) from before zoom mode started. ZoomLimitHit: the
    // last zoomed drawing showed no level of the sounding.
    int16_t ZoomLevel = 0;
    std::vector<std::optional<float>> ZoomTempMin{std::nullopt}, ZoomTempMax{std::nullopt},
        ZoomMBlimit{std::nullopt}, ZoomLBase{std::nullopt};
    int16_t SavedDiagramType = 1, SavedLBase = 0, SavedShadeGround = 0;
    int16_t ZoomLimitHit = 0;

    // The files of the data folder for stepping with the arrow keys.
    std::vector<std::string> FolderFiles;  // upper case, sorted
    std::vector<std::string> FolderNames;  // the same files under their real names
    int FolderCount = 0;
    int FolderPos = 0;
    std::string FolderListDrive;

    // Copies made by LoadOld: as loaded, and for interactive editing (1-based, 0 unused).
    int16_t OldPresLvl = 0, OldWindLvl = 0;
    std::vector<float> OldPRS, OldTMP, OldDPT, OldSPD;
    std::vector<int> OldDIR;
    float OldSfcDPT = 0;
    std::vector<float> InterPRS, InterTMP, InterDPT, InterSPD, InterDIR;

    // Resizing.
    float NormalWidth = 0, NormalHeight = 0, NormalFontRatio = 0, NormalXStretch = 1;
    int16_t NormalSized = 0;
    int LastWindowState = 0;
    // The horizontal stretch of the diagram is Screen.ws (core/ScreenMetrics.h).
    float XRatio = 0, YRatio = 0;
    int16_t FrontResizePending = 0;
    int16_t MinimizedInTimer = 0;
    int16_t Hodogram3DOn = 0;
    // The bottom pressure (whole mb) and the ground shading in force before the 3-D hodogram
    // was entered, put back when the display modes are reset.
    int16_t Kept3DView = 0;
    int16_t Kept3DBottomMB = 0, Kept3DShadeGround = 0;
    // The analysis box's columns and the hodograph inset's place are Cfg.ThermoColumns and
    // Cfg.HodoLocation_s.

    // The title area (drawn controls of a multi-sounding file).
    int MovieBoxLeft = 0, MovieBoxRight = 0, MovieBoxTop = 0, MovieBoxHeight = 0;
    int SequencerLabelBox[4] = {0, 0, 0, 0};
    int GreenIconColor = 0, RedIconColor = 0;
    int MarkColor = 0;
    int TitleX = 0, TitleY = 0;
    int16_t TitleHot = 0;
    int16_t DiagramEdited = 0;
    // The scroll box of a multi-sounding file below the diagram, and the thumb's centre.
    int ScrollLeft = 0, ScrollRight = 0, ScrollTop = 0, ScrollBottom = 0, ScrollThumbX = 0;

    // Words other windows leave for this window's next load.
    int16_t SoundingramVisited = 0;   // the Soundingram window was opened from this window's menu
    int16_t CrossSectionVisited = 0;  // the cross-section window was opened from this window's menu
    int16_t StepAtEnd = 0;            // key code of a sounding step the load ends with (39 next, 37 previous)
    int16_t StepKey = 0;              // the step key the sequencer's step reads
    int16_t BatchSaveOnLoad = 0;      // the timer run asks for the image saved once the window is loaded
    std::string BatchSaveWhich;       // "last": save the sounding; "compare": compare, then save
    int16_t CompareFirst = 0;
    int SSCommand19Left = 0, SSCommand19Top = 0;  // where the load placed the custom-data button (pixels)
    // The top menus MenusOff greyed that MenusOn gives back.
    std::vector<std::string> MenusGreyed;
};
inline MainWindowState MainWin;

}  // namespace velt

namespace velt {

// The rule check that counts the weather-alert rules a sounding meets, installed by the
// stability analysis, and the alert window the open command shows when the alert policy holds.
struct AlertSettings {
    std::function<int()> AlertCheck;  // rules met by the current sounding; empty: no check
    std::function<void()> ShowAlertWindow;
};
inline AlertSettings Alerts;

// Options of the title line that the diagram options' Displays tab switches. UTCoffsetText:
// the local day and time of the sounding (its time plus Pgm.UTCoffset hours) follows the
// title; off by default, and not kept in a settings file.
struct TitleOptions {
    int16_t UTCoffsetText = 0;
};
inline TitleOptions TitleOpt;

// The output folder and image type of the Soundingram's batch settings, which a batch save on
// load uses; installed by the Soundingram batch. Without it the save keeps the current ones.
struct SoundingramBatchSettings {
    std::string OutputFolder;
    std::string ImageType;
};
inline std::function<SoundingramBatchSettings()> GetSoundingramBatch;

}  // namespace velt
