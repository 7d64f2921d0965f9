#pragma once
// What the lidar scan window keeps and works out without drawing: its display settings file
// VELT<cfg>.DOP, the recent scan list VELTFILEV.LST, the picture scales, the colour ranges,
// the RHI plane's azimuth pair, the range-axis tick plans and the colour-bar labels.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

// The display settings of the lidar window (VELT<cfg>.DOP in the configuration folder).
struct LidarSettings {
    vb::Array<std::string> GradientFiles{10};  // 1..4: Doppler white/black, backscatter white/black
    std::string VADdataType = "Dopp";          // "Dopp" or "Back"
    std::string VADmode = "Scan";              // "Scan" or "Ground"
    std::string VADbackColor = "White";        // "White" or "Black"
    std::string SpeedUnit = "KNOTS";           // "KNOTS" or "M/S"
    std::string RHIdataType = "Dopp";
    std::string RHImode = "Scan";
    std::string RHIbackColor = "White";
    std::string AutoLoad2, AutoLoad3;          // the RHI and DBS scans of the auto-load
    int16_t RHIwindSpeed = 0;
    int16_t DopplerScale = 10;                 // 10 .. 60
    std::string MapImageFile;
    int16_t AutoRange = 0, Synchronize = 0, MapImage = 0;
};
inline LidarSettings LidarSet;

inline constexpr const char* kLidarSettingsMarker = "This is a VELT system file -- Do Not Alter.";
inline constexpr const char* kLidarSettingsVersion = "6946";

// DriveConfigs + "VELT" + CFGnum + ".DOP".
std::string LidarSettingsPath();
// Reads the file into LidarSet; a missing or damaged file gives the defaults, written at once.
void GetLidarSettings();
// Writes LidarSet (only while the configuration folder is writable).
void SaveLidarSettings();

// The recent scan files (VELTFILEV.LST in DriveUser), newest first, at most ten.
inline constexpr const char* kRecentScanList = "VELTFILEV.LST";
std::vector<std::string> GetRecentFilesV();
// Puts `path` on top (an equal entry removed) or, with `remove`, only removes it; rewrites the
// list and returns it. Nothing changes while the recent-files option is off.
std::vector<std::string> MakeRecentFilesV(const std::string& path, bool remove);

// The PPI/VAD picture's half-width for a greatest range (m): whole hundreds below 1000 m,
// whole thousands below 15000 m, else kilometres; 6000 m with no scan.
struct VadScale {
    int16_t scale = 6000;
    std::string unit = "m";
};
VadScale ScaleForVAD(bool loaded, double maxRange);
// The RHI picture's range: whole hundreds below 1000 m, else whole thousands; 6000 with none.
int16_t ScaleForRHI(bool loaded, double maxRange);

// The colour half-range of a scan picture (`values` over rays 1.. and gates 1..): for Doppler
// data 10 to 60 by the largest magnitude with auto-range, else the fixed setting; for
// backscatter the rounded largest magnitude.
int16_t ColourHalfRange(const vb::Array2<float>& values, long rays, long gates, bool doppler, bool autoRange,
                        int16_t rangeSetting);
// The colour index of value v (clipped to -half .. half) in a table of `steps` colours; a span
// of 0 gives the middle of the table.
long ColourIndex(double v, int16_t half, long steps);

// The RHI plane's two azimuths for the first ray's whole-degree azimuth: the scan side to the
// right, the opposite to the left; 360 is written 0.
struct AzimuthPair {
    int16_t az1 = 0, az2 = 0;
};
AzimuthPair RHIAzimuthPair(int16_t a);

// The range-axis plan of the PPI/VAD picture: tick value (m or km), tick count N (a fraction
// drops the last step), label divisor; every tick is labelled while R is at most 1000.
struct TickPlan {
    double tick = 200;   // metres (or km * 100 with divisor 100)
    float count = 0;     // N
    double divisor = 1;
    bool allMajor = false;
};
TickPlan VadTickPlan(int16_t R, const std::string& unit);
// The labels of the ticks 0..N (empty for a minor tick), the last one with the unit suffix
// where the caller adds it.
std::vector<std::string> VadAxisLabels(int16_t R, const std::string& unit);
// The RHI range axis: ticks every 200 m, labels every 5th (10th above 3000 m).
std::vector<std::string> RhiAxisLabels(int16_t R);

// The labels of the colour bar and its unit text.
struct ColourBarLabels {
    std::vector<std::string> labels;
    std::string unit;
    int intervals = 0;
};
ColourBarLabels ScanColourBarLabels(bool doppler, int16_t scale, const std::string& speedUnit);

// The height axis of the wind-profile column beside the PPI/VAD picture: the 100-m steps of
// `rangeMetres` x s (the sine of the elevation for a VAD scan, 1 otherwise) over a column of
// `heightTwips`, with the kilometre labels of every tenth step and the thousand-feet labels
// of every fifth thousand feet that fit.
struct ColumnAxis {
    long steps = 0;
    double dy = 0;             // twips per 100 m
    double dft = 0;            // twips per 1000 ft
    double twipsPerMetre = 0;  // without the elevation factor
    std::vector<std::string> kmLabels, feetLabels;
};
ColumnAxis WindColumnAxis(long rangeMetres, double s, double heightTwips);

// The sources of the lidar batch (1..3; they live for the program run): on, folder with its
// separator, file-name mask.
struct LidarBatchSources {
    std::array<int16_t, 4> On{};
    std::array<std::string, 4> Folder, Mask;
    // The options window leaves -1 when the user started timer processing, else 0.
    int16_t ScratchFlag = 0;
};
inline LidarBatchSources LidarBatch;

// The image settings of the lidar batch, which it shares with the section batch.
struct LidarBatchImage {
    std::string Type = "JPG";        // "None": no image
    std::string Folder;              // empty: the pictures folder
    std::string Name = "Batch Image";  // the fixed name of "Manual" naming
    bool Upload = false;
};
// The section window's batch image settings, installed by the program.
inline std::function<LidarBatchImage()> SectionBatchImage;

// The image name of a batch cycle by the naming word ("Automatic", "Manual", "Manual/Tokens";
// any other word is taken as "Automatic"): the first scan found without its extension (the
// fixed name when none was found), the fixed name, or the name template expanded by `tokens`.
std::string LidarBatchImageName(const std::string& naming, const std::string& firstFound,
                                const std::string& fixedName, const std::function<std::string()>& tokens);

// What the lidar window asks of the windows around it, installed by the program: the exit
// clean-up and the end of the run; whether the program options asked for a redraw (the request
// is taken, so it is answered once); whether another window takes over while this one closes
// (the switch is taken as well); the source text editor, shown modally on the current scan's
// own file in the lidar folder.
struct LidarWindowLinks {
    std::function<void()> EndProgram;
    std::function<bool()> TakeRedrawRequest;
    std::function<bool()> TakeWindowSwitch;
    std::function<void()> EditSource;
};
inline LidarWindowLinks LidarLinks;

// The gradient index of a picture: 1 Doppler on white, 2 Doppler on black, 3 backscatter on
// white, 4 backscatter on black.
int16_t ScanGradientIndex(const std::string& dataType, const std::string& backColor);

}  // namespace velt
