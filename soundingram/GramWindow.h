#pragma once
// The Soundingram window's own state: its four sounding slots and what its start, resize and
// commands carry from one event to the next. It outlives the window, so that returning to the
// Soundingram without a new load (GramKeepData) shows the same soundings.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/VbArray.h"

namespace velt {

inline constexpr const char* kGramFormName = "Soundingram";
inline constexpr const char* kGramCaption = " VELT Soundingram";
// The windows the Soundingram opens by name.
inline constexpr const char* kGramToolbarName = "ToolGram";
inline constexpr const char* kGramOptionsName = "DiagramG";
inline constexpr const char* kGramBatchName = "SoundingramBatch";

inline constexpr const char* kNoDataNoticeTitle = "No data notice";
inline constexpr const char* kNoDataNoticeText = "Use the File menu to load sounding data.";
inline constexpr const char* kInsufficientTitle = "Insufficient data";
inline constexpr const char* kMultiModeTitle = "Multi-sounding analysis mode";
inline constexpr const char* kMultiModeText = "Load another sounding prior to data analyses.";
inline constexpr const char* kSameSoundingTitle = "Select a different sounding";
inline constexpr const char* kSameSoundingText = "This sounding has already been selected.";
inline constexpr const char* kToolFile = "ToolG.dat";

struct SoundingramWindowState {
    // Slots 1..4: VELTNAME, VELTINFO, PresLvl, WindLvl and AllLvl of each held sounding.
    vb::Array<std::string> SoundingName{4L}, SoundingInfo{4L};
    vb::Array<int16_t> SoundingPT{4L}, SoundingWinds{4L}, SoundingAll{4L};
    int16_t BottomPressure = 0;  // highest surface pressure of the held soundings, whole mb
    // MBbase and HeightMode$ as they were when the main window handed over.
    int16_t SavedMBbottom = 0;
    std::string SavedHeightMode_s;
    // -1: keep the held soundings at the next start (set by Main; a new load clears it).
    int16_t GramKeepData = 0;

    // The reference size of the first resize after a start (twips), with the font and screen
    // ratios of that moment; whether a maximised window may go back to them, and whether a
    // normal-state resize has happened since.
    double RefWidth = 0, RefHeight = 0;
    float RefFontRatio = 1, RefScreenRatio = 1;
    int16_t ResizedFromRef = 0;
    int16_t Resizing = 0;  // -1 while the titles are drawn during a resize
    int LastState = 0;

    // The titles 1..4 as last drawn: text, place (drawing units; y 0 not drawn) and colour
    // code, whether the user edited it, whether the pointer is over it; the font word.
    vb::Array<std::string> GramTitleText{4L};
    vb::Array<int16_t> GramTitleX{4L}, GramTitleY{4L}, GramTitleEdited{4L}, GramTitleHit{4L};
    vb::Array<int32_t> GramTitleColor{4L};
    std::string GramTitleFont_s;

    // Scanner: prepared and ready to step, the sounding on display.
    int16_t ScannerReady = 0;
    int16_t ScanIndex = 0;
    // The scan box (drawing units), the marker's x as last drawn, the pointer inside the box,
    // a drag of the marker in progress, and the step code of the next step (37 back, 39 on).
    int16_t ScanLeft = 0, ScanRight = 0, ScanTop = 0, ScanBottom = 0;
    int16_t ScanMarkerX = 0;
    int16_t OverScanBox = 0, ScanDrag = 0;
    int16_t StepCode = 0;
    // -1 while a long scan lets the window's events run: commands, keys and mouse actions wait
    // for nobody and are ignored, a resize is redrawn once the scan is over.
    int16_t ScanYielding = 0, ResizeHeld = 0;
    // -1 while Open 1st prepares the scanner's soundings (Esc stops it).
    int16_t Preparing = 0;
    // The pointer over the window: 99 the hand over a title, 0 the default.
    int16_t PointerKind = 0;
};
inline SoundingramWindowState GramWin;

}  // namespace velt
