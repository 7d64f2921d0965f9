#pragma once
// How far the long parcel computations have come: the effective-inflow search, the most
// unstable parcel searched CAPE by CAPE, and the downdraft CAPE. A window that hosts the
// analysis shows it in its own panel once it has installed itself here (the main window's
// process panel, the cross-section window's update panel);
// otherwise the searches report to the progress hooks (AnalysisHooks), which draw it on the
// diagram.

#include <cstdint>
#include <string>

#include "analysis/AnalysisHooks.h"

namespace velt {

// A window's progress panel: a bar (flood type 1 shows progress, 0 none; its colour an RGB
// value) and two text lines.
class ProgressHost {
public:
    virtual ~ProgressHost() = default;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool on) = 0;
    virtual void SetFloodType(int type) = 0;
    virtual void SetFloodColor(long rgb) = 0;
    virtual void SetPercent(double percent) = 0;
    virtual void SetLine(int line, const std::string& text) = 0;  // line 1 or 2
    virtual void Refresh() = 0;
};

struct SearchProgressState {
    ProgressHost* ProcessPanel = nullptr;     // ProcessPanel, ProcessSSPanel3, ProcessLabel6 and 7
    ProgressHost* SectionPanel = nullptr;     // the cross-section window's UpdatePanel, SSPanel1, Label1(0)
    // Steps of the effective-inflow search shown so far: the bar (wraps after 500) and the
    // dots drawn on the diagram (wrap after 30); dots of the downdraft CAPE (wrap after 50).
    int16_t ESRHcount = 0;
    int16_t ESRHtick = 0;
    int16_t DCAPEdots = 0;
    // The diagram shows steps of a search that have not yet been taken away (set by the
    // diagram's progress texts).
    bool OnDiagram = false;
};

inline SearchProgressState SearchProgress;

// The end of a search that may have drawn its steps on the diagram: they are taken away.
inline void EndDiagramProgress() {
    if (!SearchProgress.OnDiagram) return;
    SearchProgress.OnDiagram = false;
    AnalysisHooks.ProgressOver();
}

// Dots of the effective-inflow line on the diagram before they start again.
inline constexpr int16_t kMaxInflowDots = 30;

}  // namespace velt
