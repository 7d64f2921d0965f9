#pragma once
// The isolines of a section analysis as they are drawn: the point list the contouring fills,
// the line being drawn, the plot they are drawn into, and the drawing of one line (Isoline)
// with its smoothing, its stretches broken by the ground, its style and its embedded labels.
// GridToDiagram turns grid positions into drawing positions for the lines, their labels and
// the colour fill.
//
// Grid positions are (column, row) with fractions, column 1..iMax from the left and row 1..jMax
// from the top; drawing positions are the section's drawing units, y growing downward. All of
// it draws through the drawing primitives (Lines, Linex, CenterText, Prints) on Draw's target.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "xsection/SectionGrid.h"

namespace velt {

// Highest section parameter number.
inline constexpr int kLastSectionParameter = 164;

// The per-parameter interval settings the analyses read (interval, RGB colour, line style
// 1 solid / 2 dashed / 3 dotted, line width option 1..3), indexed by parameter number 0..164.
// The section interval file fills them; until it is read they hold plain defaults.
struct SectionIntervalSettings {
    std::array<float, kLastSectionParameter + 1> XInterval{};
    std::array<long, kLastSectionParameter + 1> ParamColor{};
    std::array<int16_t, kLastSectionParameter + 1> ParamStyle{};
    std::array<int16_t, kLastSectionParameter + 1> ParamWidth{};
    SectionIntervalSettings() {
        XInterval.fill(5);
        ParamStyle.fill(1);
        ParamWidth.fill(1);
    }
};

// The plot of the panel being drawn (drawing units, y downward) and the grid laid over it.
struct SectionDrawArea {
    float GraphLeft = 600;  // left edge of the plot (GraphLeftX)
    float base = 5400;      // width of the plot
    int GraphTop = 500;
    int GraphHeight = 3700;
    int StripHeight = 0;    // the meteogram strip under a single panel
    int iMax = 300, jMax = 300;
    int iMaxPanel = 300;    // grid columns of one panel
    int GraphBottom() const { return GraphTop + GraphHeight; }
    // Grid units per drawing unit.
    float GridPerX() const { return float(iMax) / base; }
    float GridPerY() const { return float(jMax) / float(GraphHeight); }
};

// The section options the lines and labels read.
struct SectionLineOptions {
    bool ColorFill = false;        // the first analysis of a set is colour-filled
    bool FrameLabels = false;      // "Frame label within a white box"
    bool ZeroThick = false;        // "Draw a THICKer line for lines of zero value."
    std::string LabelSize_s = "small";  // "small", "large" or "none"
    int SectionPanels = 1;
    bool PrintMode = false;        // drawing goes to the printer (the driver copies Draw.PrintFlag)
    int BaseDrawWidth = 0;         // the program's extra screen line width (0 or 1)
    int ForeColorNum = 0;          // palette numbers of text and background
    int BackColorX = 15;
    int BackColorNum = 15;         // diagram background: 15 white, 0 black
    float FontRatio = 1;           // screen font scale
    std::string PressureUnits_s = "mb";
    int GridResolution = 300;
    bool WideSkewTOn = false;
};

// One point slot of the point list: XY(k, 1) the column, XY(k, 2) the row.
struct GridPoint {
    float c = 0;
    float r = 0;
};

// The label occupancy table: rows 0..3 by slots 0..6500 (a slot is a band of 10 drawing units).
class LabelSlotTable {
public:
    static constexpr int kRows = 4;
    static constexpr int kSlots = 6501;
    LabelSlotTable() : taken_(size_t(kRows) * kSlots, 0) {}
    void Clear() { std::fill(taken_.begin(), taken_.end(), uint8_t(0)); }
    bool InRange(int row, int slot) const { return row >= 0 && row < kRows && slot >= 0 && slot < kSlots; }
    // Raises error 9 outside the table.
    bool Taken(int row, int slot) const;
    void Take(int row, int slot);
    bool AnyTaken() const;

private:
    std::vector<uint8_t> taken_;
};

// The section window's contouring variables for one parameter, as the contouring, the line
// drawing and the labels share them. Slots are 32-bit: no grid resolution runs out of them.
struct SectionContouring {
    // The parameter.
    std::string GX_s;
    int ParamCode = 0;
    bool OneLiner = false;       // a level line: its grid holds 100 where the level lies
    bool EmbeddedLabels = true;  // values printed in gaps of the lines
    bool RedrawRoad = false;     // stored lines are being drawn again (no refresh per line)
    int LineWidth = 1;           // the parameter's line width option
    int kboss = 1;               // its place in the list of analyses drawn together
    int TopRow = 1;              // first contoured row (the top of the data)
    const SectionGrid* Grid = nullptr;
    std::vector<int> LandRow;    // ground row of each grid column 1..iMax; 10000: no ground
    float IntervalX = 5, MinX = 0, MaxX = 0;

    // The point list and the line being built or drawn.
    std::vector<GridPoint> XY;
    long PointCount = 0;
    int SegStart = 1, LineEnd = 0, SeqFrom = 0, LineStart = 0;
    long LineSpan = 0;
    std::string LineKind_s = "Line";
    float IsoLevel = 0, DrawLevel = 0;
    float LabelFraction = 0.3f;
    int EmbedLabelStep = 10;
    int ContourState = 0, LineDrawn = 0;  // the contouring's stop rule
    bool IsolineSeen = false;
    int FirstX = 0, FirstY = 0, LastX = 0, LastY = 0;
    int ii = 0, jj = 0;  // slots proposed to the labels
    LabelSlotTable LabelSlots;

    // The settings and the plot.
    SectionDrawArea Area;
    SectionLineOptions Opt;
    SectionIntervalSettings Intervals;

    // The window shows each line at once (not on the redraw road), and lets its events run
    // between isoline values. Empty: nothing to do.
    std::function<void()> Refresh;
    std::function<void()> DoEvents;

    int LandAt(int column) const;
    long LineColorCode() const;  // the parameter's colour as the primitives take it
};

// The drawing position of a grid position.
struct DrawPoint {
    float x = 0;
    float y = 0;
};
DrawPoint GridToDiagram(const SectionDrawArea& a, float column, float row);

// Draws the line in slots SegStart..LineEnd of the point list for the value V (smoothing the
// slots in place) and hands it to the labels.
void Isoline(SectionContouring& c, float V);

// The value in general number form without its leading blank (the embedded label text).
std::string IsolineValueText(float v);

// The section procedure now running (each stores its name on entry, the driver again after
// every call it makes); the driver's run-time error box names it.
struct SectionProcedureName {
    std::string XProc_s;
};
inline SectionProcedureName XProc;
// Stores the name here and as the procedure the error reporter and the log name.
void SectionProc(const char* name);

// A message box of the section analyses; in an unattended run the text goes to the quiet-mode
// reporter (kept in Words.StoredError and logged) and the box counts as answered by its default.
int AnalysisBox(const std::string& text, int style, const std::string& title, bool unattended);

}  // namespace velt
