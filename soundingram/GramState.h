#pragma once
// The Soundingram's own state, shared by its cache, its parameter catalogue, its renderer and
// its windows. The display options are in core/settings/SoundingramSettings.h; the flag that
// says the Soundingram is the open display (GramActive) is Modes.SoundingramMode.

#include <cstdint>
#include <string>

#include "core/VbArray.h"
#include "core/settings/SoundingramSettings.h"
#include "platform/Surface.h"

namespace velt {

inline constexpr float kGramMissing = -999.0f;
inline constexpr float kNoManualScale = -999.0f;

struct SoundingramState {
    int16_t GramLoaded = 0;  // soundings held (also SoundingramCount)

    // Wind components of the sounding recalled last, knots, per wind level 1..WindLvl.
    vb::Array<float> Ucomp, Vcomp;

    // The current profile (0..n, element 0 unused): values in display units (-999 missing) and
    // their vertical coordinates, read as the vertical word says: "Prs" pressure (mb), "Hgt" a
    // drawing position, "Cape" whole millibars.
    vb::Array<float> GramValues;
    vb::Array<double> GramLevels;
    long GramPoints = 0;        // n (also ii)
    std::string GramUnit_s;     // compared between the items of a panel; not shown
    std::string GramVertical_s;
    // The current x scale, and the one-shot range of the Scale item (-999: none).
    float GramXMin = 0, GramXMax = 0;
    float ManualXMin = kNoManualScale, ManualXMax = kNoManualScale;
    float ScaleMin = 0, ScaleMax = 0;  // carried into and out of the Scale dialog
    // Position of the station elevation on the diagram less that of the first pressure level,
    // worked out by the renderer, so that wind levels line up with pressure levels.
    double GramSurfaceOffset = 0;

    // The scanner's marks per sounding of the scanned file (ScanNoData), 1..NumVelts: 0 the
    // sounding has data for the chosen parameter, 1 it lacks them (the toolbar marks them).
    vb::Array<int16_t> GramNoData;

    // Top pressure (whole mb) of the data of soundings 1..4, set when a sounding is opened.
    vb::Array<int16_t> SoundingTop{4L};
    int16_t GramRedrawAll = 0;  // -1: clear and redraw everything
    int16_t WindsPending = 0;   // -1: the single-sounding wind column is still to be drawn
    int16_t DiagTopMargin = 120;
    double WindLabelRight = 0;  // right edge of the wind column's unit label
    // The panel geometry of the layout: the one-panel box and the panels 1..3.
    double BoxLeft = 0, BoxWidth = 0;
    vb::Array<double> PanelLeft{3L}, PanelWidth{3L};
    // The analysis being drawn: its code, slot (sounding 1..4), panel, vertical word, whether it
    // is the difference curve, and its short name.
    int CurCode = 0;
    int16_t CurSlot = 0, CurPanel = 0;
    std::string CurVertical_s;
    int16_t CurDifference = 0;
    std::string CurItemName;
    // The rest of the current analysis that GraphBox fills: its title, the pass (1 scaling,
    // else drawing; 999 the scanner), whether items 2 and 3 share item 1's scale, its parameter
    // id, and whether a direction analysis shares the panel.
    std::string CurItemTitle;
    int16_t CurPass = 0;
    int16_t CurShare2 = 0, CurShare3 = 0;
    int16_t CurItemId = 0;
    int16_t CurIsDirection = 0;
    // The x scale of the current analysis: tick intervals (data units), drawing units per data
    // unit (GramXMin at DiagLeft), tick counts and spacing, the title's place, and -1 when the
    // axis runs along the panel's top edge.
    double MajorStep = 1, MinorStep = 0.1;
    double XScale = 1;
    long MinorCount = 0, MajorCount = 0;
    double MajorSpacing = 0;
    double GramXScale = 0;
    long TitleX = 0, TitleY = 0;
    int16_t CurAxisTop = 0;
    // The side box of the main window that the analysis toolbar draws a profile into, and the
    // scale handed back to it.
    double SideBoxLeft = 0, SideBoxRight = 0;
    struct SideScale {
        double min = 0, max = 0, XScale = 0, MinorStep = 0, MajorStep = 0;
        long MinorCount = 0;
    } Side;
    // Extra line width on screen from the program options.
    int LineWidthAdd = 0;
    // The Soundingram window's picture, where a highlighted curve's width is set (not owned).
    platform::Surface* WindowSurface = nullptr;

    // What DescribeParameter leaves: the analysis title (A$), the parameter id (the base code),
    // and the drawn mark of each toolbar code 1..199 (1 once drawn).
    std::string A_s;
    int16_t ParameterId = 0;
    vb::Array<int16_t> DrawnMark{kGramStyleCodes};
};
inline SoundingramState GramNow;

}  // namespace velt
