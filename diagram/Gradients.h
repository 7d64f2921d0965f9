#pragma once
// Colour gradients: the gradient in memory, its files in the gradient folder, the library list,
// the editor's state file, and the 1001-entry colour scale that every coloured display (the
// section fill, the lidar displays, the wind-speed bar, coloured wind barbs) takes its colours
// from.
//
// A gradient is a row of segments laid end to end over the scale 0 to 1. Its file: a header
// line ("VELT GRD File V-6946", presets ":" + their name after it; without "V-" the older
// layout with eight header values and no LogScale), the header values (segment count,
// StepMode, StepCount, ManualScale, ScaleMin, ScaleMax, ScaleInterval, AutoBalance, LogScale),
// then ten numbers per segment. Values end at a comma, a run of blanks or a line end, so how
// they are spread over lines does not matter.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MakerAddresses.h"
#include "core/VbArray.h"

namespace velt {

// Colour pens a gradient may have in the editor (segments: one fewer).
inline constexpr int16_t MaxPens = 15;
// The preset pack in the program folder, and the name of the default gradient's file.
inline constexpr std::string_view kGradientPresetPack = "GradientPresets.grd";
inline constexpr std::string_view kDefaultGradientFile = "P_ Default.grd";
// What the library listing and the import require of a user file's first line.
inline constexpr std::string_view kGradientFileMark = "VELT GRD File";

struct GradientState {
    // Column 0 of row 0: the segment count n. Rows 1..n, columns: 1 left position, 2 midpoint as
    // a fraction of the segment's width, 3 right position, 4-6 left red/green/blue, 7-9 right
    // red/green/blue (fractions of 255), 10 a number carried along and never interpreted.
    vb::Array2<float> GradientTable{10, MaxPens};
    int16_t StepMode = 0;  // 1 Step, 0 Smooth
    int16_t StepCount = 10;
    int16_t ManualScale = 0;
    float ScaleMin = 0, ScaleMax = 0, ScaleInterval = 0;
    int16_t AutoBalance = 0;
    int16_t LogScale = 0;

    // The library: presets in the order of the pack, then the user files.
    vb::Array<std::string> GradientList{0};
    int16_t GradientCount = 0;
    int16_t PresetCount = 0;
    int16_t NewFormat = 0;   // the last file read had the nine-value header

    // The colour scale: Windows colour values, -1 where no segment reaches.
    vb::Array<int32_t> GradientColors{1000};
    int32_t ColorCount = 1000;
    // Entries 1..1000: the scale of the last "winds" gradient, for coloured wind barbs.
    vb::Array<int32_t> WindColors{1000};
    // 0: make and draw the whole scale; s > 0: segment s alone (the editor's midpoint drag).
    int16_t RedrawSegment = 0;

    // The gradient name per parameter or display, without extension; entry 0 the winds
    // gradient. The section fills it from its interval store, the other displays for their
    // own calls.
    vb::Array<std::string> GradientItems{0};

    // The gradient folder (DriveConfigs + "Gradients/"), set by the start-up.
    std::string GradientPath;

    // The editor's window position (twips) and preset-list flag, kept in its state file.
    long EditorTop = 1000, EditorLeft = 2000;
    int16_t ListPresets = 1;
};
inline GradientState Gradient;

// What a window that lets the user pick a gradient hands the editor and gets back: F_s the
// gradient's file name (empty: the library alone; after closing, the applied gradient's name,
// with Words.MSG "applied button", or the name given), A_s the parameter or display shown in
// the caption, OptionMSG "no" when manual scaling is not offered.
struct GradientEditorCall {
    std::string F_s, A_s, OptionMSG;
};
inline GradientEditorCall GradientCall;
// Shows the gradient editor modally; installed by the program with the editor window.
inline std::function<void()> ShowGradientEditor;
// The editor's tutorial video page, opened only as an http or https address.
inline std::string GradientVideoAddress = std::string(MakerVideoPage);

// The gradient folder, with its trailing "/": GradientPath, or DriveConfigs + "Gradients/"
// before the start-up set it.
std::string GradientFolderPath();

// The file name of a gradient name: ".grd" after a preset ("P_..."), ".grx" after any other,
// unless the name already ends with that extension.
std::string GradientFileName(const std::string& name);

// The header values and segments of one gradient file.
struct GradientFileData {
    std::string Header;
    bool NewFormat = false;
    int16_t StepMode = 0, StepCount = 10, ManualScale = 0;
    float ScaleMin = 0, ScaleMax = 0, ScaleInterval = 0;
    int16_t AutoBalance = 0, LogScale = 0;
    // Ten numbers per segment, columns 1..10.
    std::vector<std::array<float, 10>> Segments;
};

// Reads a gradient file's bytes by the reading rule; an error (short, not numeric) raises the
// run-time error of the reader (62, 13). More than MaxPens - 1 segments raises 9 when
// `limitSegments` is set (a gradient the editor can hold).
GradientFileData ReadGradientBytes(const std::string& bytes, bool limitSegments = false);
// The file's text as Save As writes it, from the gradient in memory: the header line, the
// nine header values in 14-column zones, one line of ten numbers per segment, CR LF.
std::string GradientFileText(const std::string& header);
// Writes the gradient in memory to `path` (whole or not at all). With DecimalComma set the
// file is read back with every "," made "." (which leaves one empty line more at its end).
void SaveGradientFile(const std::string& path);

// The names of the plain files of the gradient folder whose names end in the lower-case
// letters "grx". A missing folder or an error while listing gives its box; the names listed
// so far are returned.
std::vector<std::string> GetGradientFiles();
// Rebuilds GradientList and GradientCount from the preset pack and the user files; sets
// PresetCount and NewFormat.
void GetGradients();
// Reads library entry `number` into GradientTable and the header values. Returns false when
// the file is missing, short or not numeric. `option` 1 also makes the
// preview through GradientPreview.
bool LoadGradientFile(int16_t number, int16_t option);
// Makes the preview picture of library entry `number` from the gradient in memory: the editor
// sets it while its window is open (its image list is the only reader of the previews).
inline std::function<void(int16_t)> GradientPreview;

// The editor's state file VELT<cfg>.GRD in the user folder.
void GetGradientSettings();
void SaveGradientSettings();

// Makes GradientColors from the gradient in memory; draws it as a bar of vertical lines on the
// current surface unless Words.MSG holds "nobar" (which is then cleared).
void ColorIt();
// Loads the gradient of a display and makes its scale without drawing: "thermo" takes entry
// `index` of GradientItems, any other word entry 0; "winds" also fills WindColors. A missing
// file is reported ("Missing gradient file"; in an unattended run, or when the caller says its
// run is one, through StoredError) and the default gradient used instead.
void ColorBarSet(std::string_view word, int16_t index, bool unattended = false);

}  // namespace velt
