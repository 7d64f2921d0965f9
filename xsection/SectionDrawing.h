#pragma once
// The section drawing: the single redraw entry CrossSection.GraphX with its preparation
// (GraphStart), the horizontal axis (the sounding positions and lines of
// CrossSection.VerticalLines, SoundingLabels, the distance or time labels of
// CrossSection.Disting), the cursor line (CrossSection.LineHighlight), the read-out of the
// sounding under the cursor (SectionCursor), the hot spot of the axis title (HotSpotTest) and
// the small settings routines of the drawing. Everything draws through the drawing primitives,
// on Draw.DrawSurface (the printer while printing).
//
// What other parts of the section draw (terrain, winds, the colour fill, the titles, the split
// screen's sounding, the window's logo) is reached through XDrawHooks; an empty hook draws
// nothing.

#include <functional>
#include <string>

namespace velt {

// Where the window puts its logo image: the upper-right corner (right edge given, the window
// takes off the image width; top 25) or the lower left of the diagram (left edge given, the
// window takes the image height off bottom).
struct LogoPlacement {
    bool Visible = false;
    std::string File;
    bool UpperRight = true;
    double Right = 0;  // window units: the image's right edge for the upper-right corner
    double Left = 0;   // window units: the image's left edge for the lower left
    int Bottom = 0;    // twips: the image's bottom edge for the lower left
};

struct SectionDrawHooks {
    std::function<void()> Land;                  // terrain profile of the panel
    std::function<void()> PlotSectionWinds;      // the winds of the panel
    std::function<void()> SectionGridLines;      // grid lines on the walls (merged y-axes)
    std::function<void()> FileTitle;             // the file title line under the diagram
    std::function<void()> WindsPlotLabel;        // the wind plot label under the diagram
    // The colour fill: word ("WindOnly" for the winds), analysis code, range MaxK, MinK.
    std::function<void(const std::string&, int, float, float)> Colorize;
    std::function<void()> Titles;                // the section titles (compare mode)
    std::function<void(int)> WideSkewTplot;      // the split screen's sounding diagram
    std::function<void()> HideSplitPicture;      // the split screen's picture box hidden
    std::function<void(const LogoPlacement&)> Logo;
    std::function<void(bool)> PersistentDrawing;  // the window keeps what is drawn for repaints
    std::function<void(int, float)> WeatherSymbols;  // the present-weather row at sounding j, x
    // The date-time labels of a live or DTG-labelled time-section; empty: the numeric time
    // labels are drawn in their place.
    std::function<void()> RealTimeLabels;
    // The Custom View's time-axis flag of the panel drawn now, cleared.
    std::function<void()> ClearPanelTimeAxis;
};
inline SectionDrawHooks XDrawHooks;

// CrossSection.GraphX: the whole diagram, or one panel (XDraw.GX_s, PanelX, CompareX). A
// non-empty argument replaces GX_s.
void CrossSection_GraphX(const std::string& GX = "");

// The preparation of every drawing: widths, layout, automatic top, background, frame, fonts,
// the height of the top pressure and the wind speed range.
void GraphStart();

// The signal-to-noise filter: the wind arrays rebuilt from the unfiltered copies, with the
// levels whose quality passes the threshold (XOpts.SNRthresh). Sets XDraw.LessWinds.
void FilterWindsByQuality(float threshold);

// Sounding positions (XDraw.PosX) and the lines at each sounding; "error" left in MSG when the
// dataset cannot be placed.
void CrossSection_VerticalLines(int panel, const std::string& caller);
void SoundingLabels();
// The distance or time labels and the axis title; labelY gets the y of the label row.
void CrossSection_Disting(int& labelY);
// The numeric time labels of a time-section (in place of date-time labels).
void NumericTimeLabels();

// What a colour fill of the panel now drawn covered, drawn again: the terrain; the winds when
// the panel shows them and, with the side scales merged into the walls, the scales and the
// horizontal-axis labels (of the panel below as well, the last panel's sounding labels); the
// split screen's cursor line erased before the fill (drawn once more in invert mode).
void RedrawFillTerrain();
void RedrawFillOverlays(int panel);
void RedrawFillCursor();

// The cursor line on sounding s at x, drawn in invert mode (a second call erases it).
void CrossSection_LineHighlight(int s, float x, int top, int bottom, int keep);
void SectionCursor(float x, float y);
void HotSpotTest(float x, float y);
void SetHandCursor();
void ColorBarClear();
void ContourLabelFont();

// The messages of the drawing, shown in interactive drawings and kept (StoredError,
// ErrorFlag) in unattended ones: the time-section batch, timer and batch runs, live updates.
int SectionDrawBox(const std::string& text, int style, const std::string& title);

// The window's Autoload: the dataset opened again automatically ("" after a failed drawing).
inline std::string XAutoload_s;

}  // namespace velt
