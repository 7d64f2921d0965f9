#pragma once
// The layers that other parts of the program draw into the diagram build (winds, the analyses
// box, the hodograph inset, the weather displays, ...). A layer that nobody has installed is
// simply not drawn. Tests reset the group with `DiagramLayers = {}`.

#include <functional>
#include <string>

namespace velt {

// The layers and window services other parts of the program provide to the build. Each takes
// what the build passes; all read the layout the build leaves in Layout.
struct DiagramLayerHooks {
    // Main window.
    std::function<void()> ShowOptionsFirstTab;       // the options window's tab strip back to its first tab
    std::function<void(bool shown, double left, double top)> PlaceLogo;  // the logo image (left and top in form units)
    std::function<double()> LogoWidth, LogoHeight;   // its size in form units
    std::function<void(long color)> PlotOldSounding; // the sounding before the interactive edit
    std::function<void()> SvrWx, Winter, FireAQ, TropicalWx;
    std::function<void()> SoundingTitle;             // caption and menus for the current mode
    // The main window's step through the soundings of the file by the key given (37 back, 39
    // forward): after a sequence plot it opens the front sounding again.
    std::function<void(int stepKey)> SequenceSounding;
    std::function<bool()> WindowMaximised;
    // Lets pending window events run (builds for the printer or a capture do between stages).
    std::function<void()> YieldToEvents;
    // Plot layers.
    std::function<void()> WallToolCalc;
    std::function<void(double columnWidth)> VwindPlot;
    std::function<double(double left, double right)> VwindProfiles;  // returns the x of the label above them
    std::function<void(double y, double right)> WindLegendPix;
    std::function<void()> Overlap;
    std::function<void(int pass)> PlotInversions, PlotFrontLayer, PlotFogs;
    std::function<void(long color)> PlotTropoLines;    // the three tropopause lines
    std::function<void(long color)> PlotFreezingLine;
    std::function<void(int which)> PlotMixingLevel;
    std::function<void()> PlotHeightCorrLine, PlotContrailLine;
    std::function<void()> PlotHazards;
    std::function<void()> BossPlot;
    // Analyses box and hodograph.
    std::function<void()> StabilityBar4;
    std::function<void(const std::string&)> ThermoData;
    std::function<void(const std::string& mode)> HodoPlot;
    std::function<void()> RestoreHodoWinds;
    std::function<void()> HodoSideBoxes;
};
inline DiagramLayerHooks DiagramLayers;

}  // namespace velt
