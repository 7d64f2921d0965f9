#pragma once
// The Sounding Scanner: every sounding of a multi-sounding file analysed once in a preparation
// pass and kept in small work files in the user folder (one scan file per sounding with its
// profile and one row per severe-weather parameter: value text, bar end and category; one
// control file with the extremes of the file), then paged on one diagram: all soundings faded
// underneath, the current one in strong colours, and beside the diagram a box of the
// parameters the severe-weather table marks for the scanner, each with its Weak, Moderate or
// Strong marker.
//
// Drawing units are the window's (twips of the nominal layout). The bar box runs from 750 to
// 1980 in three zones of 410: Weak, Moderate from 1160, Strong from 1570.

#include <cstdint>
#include <functional>
#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr int kScanBoxLeft = 450, kScanBarLeft = 750, kScanBoxRight = 1980;
inline constexpr int kScanModerateX = 1160, kScanStrongX = 1570;
inline constexpr int kScanBoxTop = 600, kScanBoxBottom = 4225, kScanRowTop = 630, kScanRowStep = 120;
inline constexpr int kScanLevels = 11;  // the surface, 800, 700, 500, 400, 300, 250, 200, 100, 50, 10 mb

struct ScannerState {
    // The data file's path joined with its modification time when a complete preparation pass
    // went through it; a start on the same unchanged file reuses the scan files.
    std::string ScannedFileKey;
    // The parameter rows of the scan file read last, 1..SvrWxNum.
    vb::Array<std::string> ScanLabel, ScanValue;
    vb::Array<float> ScanBarX;      // bar end x, 0 for no bar
    vb::Array<int16_t> ScanBarCat;  // 0 none, 1 Weak, 2 Moderate, 3 Strong
    // The extremes over the file, gathered by the preparation pass.
    int16_t ScanTopPrs = 9999, ScanBottomPrs = 0;
    float ScanSfcPrs = 0;
    float ScanMaxT[kScanLevels + 1] = {};
    float ScanMinTd[kScanLevels + 1] = {};
    // Soundings drawn into the underlay by the last plotting pass.
    long PlottedCount = 0;
    // -1 after the scan turned the skew-T into an emagram: leaving the scanner keeps it.
    int16_t EmagramKept = 0;
};
inline ScannerState Scanning;

// What only the window can do for the scanner: its persistent drawing switched off (the
// screen then shows the kept picture, the underlay, alone, and the current sounding is drawn
// over it on the screen only) or on again.
struct ScannerWindowHooks {
    std::function<void(bool on)> AutoRedraw;
};
inline ScannerWindowHooks ScannerWindow;

// The scan file of sounding n, and the control file.
std::string ScanFileName(long n);
std::string ScanControlFileName();

// The preparation pass over every sounding of the file. Esc stops it (MSG "EscapeKey"); only a
// complete pass writes the control file and records ScannedFileKey.
void ScannerPrep();
// Writes / reads one scan file (a path) for / into the current sounding and the row lists.
void SaveRAWscanner(const std::string& path);
void LoadRAWscanner(const std::string& path);
// The underlay: every sounding faded, the frames, labels and the faded markers.
void ScannerPlotAll();
// The common scale of the scan from ScanFileControl.txt: the bottom and top pressure (the top
// by the automatic ladder), a skew-T below 100 mb turned into an emagram for good, and the
// temperature range that holds every sounding's extremes.
void ScannerSizer();
// The scanner's step by the key (37 back, 39 forward; any other key does nothing): the sounding
// read from its scan file and drawn over the underlay with its values and markers.
void ScannerSequence(int stepKey);
// The underlay drawn again and the current sounding shown again.
void ScannerScreenRefresh();

}  // namespace velt
