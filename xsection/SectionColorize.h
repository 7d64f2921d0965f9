#pragma once
// The colour fill of a section analysis: every grid cell painted with the colour its value
// takes in the parameter's gradient (linear, logarithmic, reversed for omega), then the colour
// bar with its category, numeric or logarithmic labels. The grid of every full run is kept in
// "QuickColor.dat" in the per-user folder so that the analysis can be filled again without
// gridding.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xsection/SectionIsolines.h"

namespace velt {

// The gradient loaded for the next colour fill and colour bar.
struct SectionGradient {
    std::array<long, 1001> ColorTable{};  // RGB; -1 where the gradient leaves an entry free
    int ColorCount = 1000;
    int ScaleAdjust = 0;   // 0 Automatic (range from the data), 1 Manual
    float ScaleMin = 0, ScaleMax = 0, ScaleInterval = 0;
    int AutoBalance = 0;   // 1: " Auto-balance Max/Min limits"
    int LogScale = 0;      // 1: " Logarithmic scale"
};

// The gradient a parameter gets while no gradient library is wired in (the section's own
// tests): one blue - green - yellow - red gradient over the whole table, Automatic scaling.
void DefaultColorBarSet(SectionGradient& g, std::string_view kind, int paramCode);
// The parameter's gradient from the gradient library: GradientItems filled from the interval
// store's names, the scale made by ColorBarSet ("thermo": the parameter's slot, "winds": slot 0)
// and copied with its scaling values into g. `unattended`: a missing file is only recorded.
void SectionColorBarSet(SectionGradient& g, std::string_view kind, int paramCode, bool unattended);
// GradientItems as the interval store names the parameters' gradients.
void SectionGradientItems();

// What one fill reads and leaves.
struct SectionColorFill {
    std::string GX_s;
    int ParamIndex = 0;
    const SectionGrid* Grid = nullptr;
    float MaxC = 0, MinC = 0;  // the grid's range as the driver prepared it
    float MaxK = 0, MinK = 0;  // the colouring range (a wind-only bar sets these)
    SectionDrawArea Area;
    std::vector<int> TerrainRow;  // ground row of each column; 10000: no ground
    const SectionGrid* CropMask = nullptr;  // 1 = data-void cell
    SectionGradient Gradient;

    // Options.
    int SectionPanels = 1;
    int GrdSmo = 1;  // the smoothing passes of the grid, for the diagnostic log
    bool ColorBarVertical = false;
    bool ColorizeFirst = true;
    bool CropAnalyses = false;
    bool PVULimit = false;
    bool CustomViewMode = false;
    int ThickLines = 0;
    int DiagramForeColor = 0, DiagramBackColor = 15;
    std::array<std::string, 3> ExtraNames;
    // The cut-off of a time section's quality-wind data (drawing y; 0: none).
    float CutY = 0;
    bool Unattended = false;

    // Results.
    bool AnalysisHasData = false, AnalysisDrawn = false;
    int BarTitleX = 0, BarTitleY = 0;
    double TextHeightX = 0;
    std::vector<int> BarLabelX;
    int BarLabelY = 0;
    std::string BarUnitText;
    bool BarDrawn = false;

    // What the window does around a fill (each may stay empty): let its events run, show a
    // row, hide and restore the logo, hide and show the panels' controls, the terrain and the
    // overlays the fill covered, the cursor line of the split screen, and the unit text of a
    // parameter.
    std::function<void()> Yield, Refresh, HideLogo, RestoreLogo, HideProgress;
    std::function<void(bool show)> PanelControls;
    std::function<void()> Land, RedrawOverlays, SplitCursor;
    std::function<std::pair<std::string, std::string>(int)> GetNames;
};

// The colour code (a negated RGB value) of a grid value for the range low..high.
long FillColorCode(const SectionColorFill& f, float v, float low, float high);
// The index into the gradient of a value, before the reversal of omega.
int ColorIndex(const SectionGradient& g, float v, float low, float high);

// The range the cells are coloured over after the adjustments of the code word and the gradient.
std::pair<float, float> FillRange(SectionColorFill& f, float low, float high);

// mode "WindOnly": only the bar and its labels for MaxK..MinK; anything else: the whole fill.
void Colorize(SectionColorFill& f, std::string_view mode);

// "QuickColor.dat" in the per-user folder.
std::string QuickColorPath();
struct StoredColorFill {
    std::string GX_s;
    float MaxX = 0, MinX = 0, MaxC = 0, MinC = 0;
    int iMax = 0, jMax = 0;
    SectionGrid Grid;
};
// The first record only (code word and range); with grid also the grid.
StoredColorFill ReadQuickColor(bool grid);

}  // namespace velt
