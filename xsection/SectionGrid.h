#pragma once
// The analysis grid of one section parameter and the steps that make it from the soundings'
// columns: the gap filling of one column (Interpolate), its sampling into the sounding's grid
// column (Transform), the columns between soundings, the fill of missing cells, the edge
// blending, the level-line joining, and the smoothing with its pass schedule.
//
// Rows and columns are 1-based as the section draws them: Grid(i, j), i = 1..iMax along the
// section, j = 1..jMax from the top row down; row 0 and column 0 exist and are not used.
// -999 is "no value" in a column and in the grid; 100 marks the level of a level line.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

inline constexpr float kNoValue = -999.0f;
inline constexpr float kMissingDew = 999.9f;
inline constexpr float kLevelMark = 100.0f;

// The single-panel plot layout the gridding reads (drawing units, y growing downward).
struct SectionGeometry {
    int GraphTop = 0;
    int GraphHeight = 3700;
    float EdgeLeft = 600;  // the left edge of the plot, rounded
    float base = 5400;     // width of the plot area
    int iMax = 300;
    int jMax = 300;
    float ColsPerTwip = 0;  // iMax / base
    float RowsPerTwip = 0;  // jMax / GraphHeight
};
// The layout for a grid resolution and a panel count (one panel: the figures above).
SectionGeometry SectionGraphXset(int gridResolution, int sectionPanels = 1);

class SectionGrid {
public:
    SectionGrid() = default;
    SectionGrid(int iMax, int jMax, float fill = 0.0f)
        : iMax_(iMax), jMax_(jMax), cells_(size_t(iMax + 1) * size_t(jMax + 1), fill) {}
    int iMax() const { return iMax_; }
    int jMax() const { return jMax_; }
    float& operator()(int i, int j) { return cells_[size_t(i) * size_t(jMax_ + 1) + size_t(j)]; }
    float operator()(int i, int j) const { return cells_[size_t(i) * size_t(jMax_ + 1) + size_t(j)]; }

private:
    int iMax_ = 0, jMax_ = 0;
    std::vector<float> cells_;
};

// How a column is filled.
struct InterpolateWords {
    std::string_view OtherMSG;  // "Temp": the temperature rules (999.9 kept outside the data)
    std::string_view GX_s;      // the wind components keep a zero end out of a gap
    bool Logarithmic = false;   // MergeMode or InterpMode: ln of the row numbers, no end fill
};
// Fills the gaps of column rows 1..colRows in place (the column holds at least colRows + 1
// values).
void InterpolateColumn(std::vector<float>& column, int colRows, const InterpolateWords& w);

// Samples a sounding's column into grid column `col`. With levelLine the first row holding
// exactly 100 sets the mark; otherwise ordinary sampling, and "DUCT" puts minX on the ground
// rows from terrainRow down.
void TransformColumn(SectionGrid& grid, const SectionGeometry& g, const std::vector<float>& column,
                     int col, bool levelLine, std::string_view gx, float minX, int terrainRow);

// The columns between each pair of neighbouring soundings (ColX 1-based, index 0 unused), with
// the weight ((i - ii) - 0.25) / ((jj - ii) + 1). Where one end of a row has no value the cells
// between become -999, left to the fill of missing cells.
void InterpolateBetweenColumns(SectionGrid& grid, const std::vector<int>& colX, int iSetX);

// Each -999 cell takes the first value to its right in its row, else the first to its left;
// the last column is filled from the left. Rows without any value stay -999.
void FillMissingCells(SectionGrid& grid);

// The two outer columns of each side become (1, 10, 20, 30) / 61 blends, inner weights largest.
void BlendEdges(SectionGrid& grid);

// Three downward passes of (2, 1, 2) / 5 over rows 3..jMax-1 of the two right-hand columns.
void SmoothRightEdge(SectionGrid& grid);

// One smoothing pass (a simultaneous update read from a copy of the grid).
void Smoother(SectionGrid& grid);

// The inputs of the smoothing schedule.
struct SmoothingInputs {
    std::string_view GX_s;
    int GridSmoothing = 0;  // passes the user chose
    float MaxX = 0, MinX = 0;
    float TopPressure = 0;  // the section's upper limit, mb
    int iSetX = 0;
    bool ColorizeTF = false;  // colour fill asked for
    bool Colorized = false;   // colour fill already drawn
};
// How many times Smoother runs for a parameter.
int SmootherRuns(const SmoothingInputs& in);

// The level-line joining: marks between neighbouring soundings that both carry the mark. The
// result says whether nothing was drawn and the "Insufficient ... data" box is due (only for
// "CCL", "LFC", "LCL" and "MixHgt").
struct LevelLineResult {
    bool Drawn = false;
    bool InsufficientBox = false;
};
LevelLineResult JoinLevelLines(SectionGrid& grid, const std::vector<int>& colX, int iSetX,
                               std::string_view gx);
// The box of an undrawn level line.
std::string InsufficientTitle(std::string_view gx);
inline constexpr std::string_view kInsufficientText = "No or partial line will be drawn.";

// The whole pass for one parameter. loadColumn(s, column, msg) fills rows of the column for
// sounding s (the column is reset to -999 over rows 1..GraphHeight first) and may set msg
// ("OneLiner", "Above top") and raise the top row (plot rows); it returns whether a usable
// value was found.
struct GriddingInputs {
    SectionGeometry Geometry;
    int iSetX = 0;
    std::vector<int> ColX;        // grid column of each sounding, index 0 unused
    std::vector<int> TerrainRow;  // ground row of each grid column, index 0 unused
    std::string GX_s;
    bool OneLiner = false;
    bool Logarithmic = false;
    std::function<bool(int, std::vector<float>&, std::string&, int&)> LoadColumn;
    std::function<float()> MinX;  // the smallest stored value so far (the "DUCT" ground)
    // The coverage mask, asked for by the section option: PosX is the drawing x of each
    // sounding (index 0 unused).
    bool CropTF = false;
    std::vector<float> PosX;
};
struct GriddingResult {
    SectionGrid Grid;
    bool DataFound = false;
    bool AboveTop = false;  // a level line lay above the plot top in some sounding
    LevelLineResult Line;
    int TopRow = 0;
    SectionGrid XMask;  // 1 = covered by a sounding's span down to its lowest stored row
};

// Marks the span of sounding s from the top row down to the grid row of its lowest stored
// value (the colour fill masks what no sounding covers).
void MarkCoverage(SectionGrid& mask, const SectionGeometry& g, const std::vector<float>& posX,
                  int s, int iSetX, const std::vector<float>& column);
GriddingResult GridParameter(const GriddingInputs& in, int topRowPlot);

}  // namespace velt

namespace velt {

// The running extremes of the stored values (-999 and 999 before the first sounding).
struct StoredExtremes {
    float MaxX = -999.0f;
    float MinX = 999.0f;
};
// The extremes after storing x from a pressure level whose raw value (after the present/missing
// judgement) is `raw`. For the codes whose missing values come in as -999 (dew-point based,
// potential temperatures, liquid water, vapour density, ozone) a raw -999 counts for neither
// extreme: a missing dew point must not become the section's minimum, which would blow up the
// amplitude restore. "REFK" and "REFN" ignore a raw 0 for the minimum; "Liquid Water", "DPD"
// and "Vapor Density" end with a minimum of 0.
void TakePressureLevelExtremes(std::string_view gx, float raw, float x, StoredExtremes& e);

}  // namespace velt

namespace velt {

// The display units a stored pressure-level value is converted to.
struct StoreUnits {
    std::string TempUnit_s = "C";   // "F": temperatures in deg F, differences scaled by 1.8
    std::string ThetaUnit_s = "K";  // "C": potential temperatures in deg C
    std::string GPMunits_s;         // "Feet": D-values in feet
    bool PVUDamp = false;           // damp potential vorticity near the ground
};
// A pressure-level value in display units; -999 stays -999. bottomMb is the pressure of the
// sounding's lowest level, levelMb that of this level.
float ConvertPressureLevelValue(std::string_view gx, float x, const StoreUnits& u, float bottomMb,
                                float levelMb);

}  // namespace velt
