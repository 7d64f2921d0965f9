#pragma once
// The progress of the long analysis searches (the effective-inflow search, the most unstable
// parcel searched CAPE by CAPE, the downdraft CAPE) drawn on the diagram, where no window panel
// shows it: on the screen surface Draw.DrawSurface, never on a printout. app/ installs these as
// the analysis's progress hooks (analysis/AnalysisHooks.h).

#include <string>

namespace velt {

// Whether progress can be drawn on the diagram now.
bool DiagramProgressShown();

// A progress box on the diagram: the line in bold on the background colour, outlined, and the
// hint in small grey text below it.
void DrawProgressBox(const std::string& line, const std::string& hint);

// One step of the effective-inflow search: the box, or in the compare and lifter layouts a line
// below the diagram that first erases the previous one (`text` with every dot, in the
// background colour).
void DrawInflowProgress(const std::string& text, const std::string& line, const std::string& hint);

// The search that drew progress on the diagram is over: what its box or line covered is put
// back, so that no progress text outlives its step. Nothing happens when none was drawn.
void ClearDiagramProgress();

}  // namespace velt
