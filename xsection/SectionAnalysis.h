#pragma once
// The section analysis driver (CrossSection.GridX): one parameter stored sounding by sounding,
// gridded, smoothed, given its value range and first isoline, optionally colour-filled,
// contoured and labelled (the analysis road); or every chosen analysis drawn again from its
// work files (the redraw road). The toolbar's protocol around it keeps the chosen-analyses
// list BosXCodes with its count BosXC.
//
// What the driver needs of the window, the column loader and the drawing driver comes through
// XAnalysisLinks; the least versions draw nothing, so that the analyses work on an empty
// section until the window installs its own.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "xsection/SectionColorize.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionDataChecks.h"
#include "xsection/SectionGrid.h"
#include "xsection/SectionParameters.h"

namespace velt {

// The section window's analysis variables: what the caller sets, what the driver keeps
// between calls and what it leaves.
struct SectionAnalysisState {
    // Handed in by the caller.
    int16_t ij = 0;               // the parameter number that goes with MSG
    float HandedInterval = 0;     // the parameter's isoline interval
    int16_t ReDrawFlag = 0;       // -1: the next call takes the redraw road

    // The chosen analyses in order of choice (1-based, index 0 unused) and their count.
    std::vector<int16_t> BosXCodes{0};
    int16_t BosXC = 0;
    std::string ColorFillName;    // code word of the colour-filled analysis

    // Section options.
    bool CursorLineOn = false;
    int LegendMode = 0;           // above 0: legend box after each analysis
    bool AxisAfterFill = false;
    bool SoundingLines = false;
    bool CCLMarks = false;
    bool ToolRunning = false;
    bool PanelRender = false;     // a Custom View draws its panels
    bool AutoRunX = false;        // unattended run: every box goes to the quiet-mode reporter
    bool NoPrompts = false;       // unattended section run: F1 and F2 are not shown
    bool OverlayContours = false; // the panel's "Overlay contours"
    bool OverlayOnly = false;
    bool PanelRefresh = false;
    bool WindTopShort = false;
    int SoundingLineColor = 8;
    int GrdSmo = 1;               // smoothing passes 1..3
    float UpperMb = 100;          // upper pressure limit, mb
    float SNRthresh = 0;
    std::string PanelNum_s;       // the Custom View panel of the terrain file
    std::string TempUnit_s = "C";
    SectionParameterNames Names;
    std::string ExtraSet1, ExtraSet2, ExtraSet3;
    SectionCheckState Checks;

    // The section: soundings, their drawing x and grid columns, convective flags (1-based).
    int iSetX = 0;
    std::vector<float> SndX;
    std::vector<int> SoundingCol;
    std::vector<int16_t> ConvFlagX;
    bool Logarithmic = false;     // merge or interpolation mode gridding
    bool CropTF = false;

    // Kept and left by the driver.
    std::string GX_s;
    int ParamCode = 0;
    int MeteoIndex = 0;
    float IntervalX = 0;
    int kboss = 0;
    bool MeteoTF = false;
    bool OneLiner = false;
    int Colorized = 0;
    float MaxX = 0, MinX = 0, MaxC = 0, MinC = 0, MaxK = 0, MinK = 0;
    bool DataFound = false;
    bool IsolineSeen = false;
    bool RedrawRoad = false;
    bool AboveTop = false;
    int TopRowPlot = 5000;        // the top of the data in plot rows, carried between analyses
    int UndoAnalFlag = 0;
    SectionGrid Grid;
    SectionGrid XMask;            // 1 where a sounding covers the cell (the gridding's mask)
    SectionGrid CropMask;         // 1 for a data-void cell, as the fill takes it
    SectionContouring Contour;    // the plot, the options, the intervals, the lines
    SectionColorFill Fill;        // the colour fill's options and gradient
    int LineCount = 0;            // lines the last contouring wrote
};
inline SectionAnalysisState XAnal;

// What the driver asks of others; every one may stay empty (the least form noted).
struct SectionAnalysisLinks {
    // The column loader: sounding s's values into column by plot row, may set msg ("OneLiner",
    // "Above top") and lower the top row, widens the stored extremes; returns whether a usable
    // value was stored. Empty: nothing is stored.
    std::function<bool(int s, std::vector<float>& column, std::string& msg, int& topRow, StoredExtremes& e)>
        StoreData;
    // What the data checks read of the soundings. Empty: taken from the open section.
    std::function<std::vector<CheckedSounding>()> CheckedSoundings;
    // Loads the parameter's gradient. Empty: the default gradient.
    std::function<void(SectionGradient&, std::string_view kind, int paramCode)> ColorBarSet;
    // The drawing driver's empty section, the meteogram, the cursor line, legends, title,
    // the left axis after a fill (by the section's left scale), the window's refresh command
    // and the toolbar's hiding.
    std::function<void(const std::string& word)> GraphX;
    std::function<void()> GraphMeteo, LineHighlight, Legends, CategoryLegend, FileTitle, LeftAxis, MnuRefresh,
        HideToolbar;
    // The self-closing message window. Empty: an information box.
    std::function<void(const std::string& caption, const std::string& text, double seconds)> ShowMessages;
    // Display name and unit of a parameter. Empty: CrossSectionGetNames.
    std::function<std::pair<std::string, std::string>(int)> GetNames;
};
inline SectionAnalysisLinks XAnalysisLinks;

// The least display names: 1, 6, 7 and 8 with their units; empty texts for the others.
std::pair<std::string, std::string> CrossSectionGetNames(int number, std::string_view tempUnit);

// The value range of step 7: the grid's extremes rounded (MaxK + 0.49 and MinK - 0.5, halves
// to even) and the small-range rule.
struct RoundedRange {
    float MaxK = 0, MinK = 0;
    bool Small = false;
};
RoundedRange RoundGridRange(float maxK, float minK);
// The first isoline value for a data minimum and an interval.
float FirstIsoline(float minX, float intervalX);
// The amplitude restore factor (1 for the category codes; 0 when a divisor is 0).
float AmplitudeFactor(std::string_view gx, float maxX, float minX, float maxK, float minK);

// CrossSection.GridX: reads MSG, OtherMSG, ij and the handed interval; leaves OtherMSG
// "UndoAnal" when the analysis drew nothing.
void CrossSection_GridX();

// The toolbar's run of one parameter (ToolA): appended to the chosen analyses, analysed, and
// taken off again when the driver answers "UndoAnal".
void RunSectionAnalysis(int number);
// The empty section as the drawing driver draws it (the least form: the cleared surface and
// the plot frame).
void DrawEmptySection();
// The toolbar's redraw of every chosen analysis from the work files on an empty section.
void RedrawSectionAnalyses();

}  // namespace velt
