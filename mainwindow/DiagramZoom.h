#pragma once
// Zooming the diagram with the mouse. Zoom works on the four numbers that bound the diagram:
// the temperatures at its left and right edges (Cfg.TempMin, Cfg.TempMax), the pressure at its
// top (Cfg.MBLimit) and at its bottom (Layout.MBbase, the base pressure). While zoom mode is on
// (Hot.Words.ZoomMode) a left click narrows the ranges towards the clicked spot and a right
// click returns to the previous ranges; every state reached is kept on a stack of at most ten
// levels above a baseline (MainWin.ZoomLevel and the four MainWin.Zoom* stacks). While
// Modes.Zoomed is set the diagram build and the analysis keep the four ranges as they are.

#include <cstdint>

namespace velt {

inline constexpr int16_t kZoomDepthMax = 10;
inline constexpr const char* kZoomCursorFile = "zoom.cur";

// Records the current ranges as the baseline (entry 0) of fresh stacks; depth 0.
void ZoomBaseliner();
// The Zoom item: starts zoom mode (caption "&Zoom") or stops it (caption "Stop-Zoom").
void ZoomCommand();
// The Un-Zoom item: back to the baseline, the diagram type, ground shading and base of before.
void UnZoomCommand();
// One zoom-in step towards (x, y): x nominal (window x times the stretch), y as given.
void ZoomInSizer(double x, double y);
// One zoom-out step: the ranges of the level below.
void ZoomOutSizer();
// The small red box in the corner that says which click does what.
void ZoomInstructions();
// "Zoom Limits Exceeded": the zoomed diagram shows no level of the sounding; one step back.
void ZoomError();
// Whether any level of the sounding lies inside the diagram area drawn last.
bool SoundingInsideDiagram();

// Installs the commands of the two items and the readout's zoom error.
void InstallDiagramZoom();

}  // namespace velt
