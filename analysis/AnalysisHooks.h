#pragma once
// What the analysis needs of the layers above it, installed by app/ at start-up (see
// core/Hooks.h): where the long searches report what they are doing when no window panel
// shows it (diagram/ProgressText.h draws it on the diagram), and the redraw after the
// interactive mixing changed the sounding (diagram/Graph.h).

#include <string>

#include "core/Hooks.h"

namespace velt {

struct AnalysisHookSet {
    // Whether the progress of a search can be shown now (checked before each step is told).
    Hook<bool()> ProgressShown{"AnalysisHooks.ProgressShown"};
    // A step of a search: its line and the hint below it.
    Hook<void(const std::string& line, const std::string& hint)> ProgressBox{"AnalysisHooks.ProgressBox"};
    // A step of the effective-inflow search: the text without dots, the line with this step's
    // dots, the hint.
    Hook<void(const std::string& text, const std::string& line, const std::string& hint)> InflowProgress{
        "AnalysisHooks.InflowProgress"};
    // The search that told its steps through ProgressBox or InflowProgress is over: what they
    // drew goes.
    Hook<void()> ProgressOver{"AnalysisHooks.ProgressOver"};
    // The diagram of the sounding the mixing changed, rebuilt with the side profile panels over
    // it, when no window put its own redraw in Mixing.Redraw.
    Hook<void()> RebuildDiagram{"AnalysisHooks.RebuildDiagram"};
};
inline AnalysisHookSet AnalysisHooks;

}  // namespace velt
