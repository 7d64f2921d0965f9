#pragma once
// The composite map " VELT Cross-Section Composite-Map" without its window: the soundings of the
// open section as dots on a latitude/longitude grid, a blinking cross-hair the user drags over
// it, the inverse-distance weights of all soundings at the cross-hair with the suggested
// surface elevation there, the choice between a distance-weighted and an equal mean, the
// elevation entry with its range check, and the build of the sounding at the cross-hair.
//
// Positions are twips of the window (11500 x 9800), y downward; the map is a square of
// MapSize twips at (MapLeft, MapTop), north up and west (positive longitude) to the left.
// The map draws through the drawing primitives on Draw.DrawSurface, which the window points at
// its picture; x is not widened (the screen ratio is 1 while the window is open).
//
// Positions of the soundings are the dataset's signed ones (StnLatX north positive, StnLonX
// west positive); entry 0 is the cross-hair's.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

inline constexpr const char* kAreaMapCaption = " VELT Cross-Section Composite-Map";
inline constexpr const char* kElevationRangeTitle = "Elevation range exceeded";
inline constexpr const char* kClipboardText = "Image has been saved to your ClipBoard";

// The great-circle distance in nautical miles between points a and b of the dataset's
// positions (spherical law of cosines, the length of a degree from the mean latitude).
float GreatCircleNM(int16_t a, int16_t b);
// The same between two positions in degrees.
float GreatCircleNM(double lat0, double lon0, double lat1, double lon1);

// The map extent of the soundings' positions (whole degrees, the same span on both axes).
struct MapExtent {
    int MinLat = 0, MaxLat = 0, MinLon = 0, MaxLon = 0;
};
MapExtent MapExtentOf(const std::vector<double>& lat, const std::vector<double>& lon);

struct CompositeMapModel {
    enum class Mode { Distance, Equal };

    // Window geometry (twips).
    int WindowWidth = 11500, WindowHeight = 9800;
    int MapLeft = 800, MapTop = 400, MapSize = 0;
    MapExtent Extent;
    double MapScale = 0;  // twips per degree, both axes

    // The soundings, 1..n.
    int16_t n = 0;
    vb::Array<int16_t> MapElev;  // 1..n the soundings' elevations, 0 the cross-hair's (m)
    int32_t HighestElev = 0, LowestElev = 99999;
    std::vector<double> MarkerX, MarkerY;
    bool TimeSection = false;
    // The label under each dot: 0 none, 1 file name, 2 WMO number, 3 ICAO identifier (the
    // section option of the same name; the file name until the option is kept).
    int16_t LabelType = 1;

    // The cross-hair and the pointer.
    double CrossX = 0, CrossY = 0, DrawnX = 0, DrawnY = 0;
    bool CrossShown = false, OverMap = false, Dragging = false;
    double GrabDX = 0, GrabDY = 0;
    bool TimerOn = false;

    // The elevation entry.
    bool EntryOpen = false;
    Mode MapMode = Mode::Distance;
    std::string SuggestedElev;

    // What the window shows (captions and states of its controls).
    std::string Label1, Label2, Text1, Label6;
    bool Label5Visible = false, Label6Visible = true;
    int Frame1Height = 1695;
    bool Text1Enabled = false, CommandsEnabled = false, DistanceEnabled = true;
    bool ProgressVisible = false;
    long ProgressMax = 0, ProgressValue = 0;
    bool Closed = false;

    // The mini sounding window shows the new sounding and says whether the user expanded it.
    std::function<bool()> MiniSoundingPlot;
    // The window redraws its picture (after a build) and gives the elevation box the focus.
    std::function<void()> Refresh;

    // Loading: the map from the open section and TextArray(1..n).
    void Load();
    void LayOutMap();
    void DrawMap();
    void DrawCrossHair();
    void ShowCrossHairPosition();
    void MapWeights();

    // The menu commands, the buttons, the box and the timer.
    void mnuDistance_Click();
    void mnuEqual_Click();
    // The range check when the box loses the focus; true when the value was corrected.
    bool Text1_LostFocus();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    // Enter in the elevation box: the range check, then the build.
    void Text1_Enter();

    // Keys of the window (the arrow key codes 37..40, Tab 9, Enter 13); true when handled.
    bool KeyDown(int keyCode);
    bool KeyPress(int keyAscii);
    // The pointer over the window (twips).
    void MouseMove(double x, double y);
    void MouseDown(double x, double y);
    void MouseUp();

private:
    void ChooseMode(Mode m);
    void Clamp();
    void Move(double dx, double dy);
};
inline CompositeMapModel AreaMap;

// The section window's "&Composite Sounding Map" command in its least form: TextArray gets the
// soundings' elevations, the screen ratio becomes 1 for the window's lifetime and `show` shows
// the window modally; MSG "ExpandMiniSounding" afterwards means the new sounding is to be
// opened in the main window.
void CompositeSoundingMapCommand(const std::function<void()>& show);

}  // namespace velt
