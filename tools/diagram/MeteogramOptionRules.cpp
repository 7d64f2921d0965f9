#include "tools/diagram/MeteogramOptionRules.h"

namespace velt {

int DTGLayoutIndex(const std::string& layout) {
    for (size_t i = 0; i < kDTGLayouts.size(); ++i)
        if (layout == kDTGLayouts[i]) return static_cast<int>(i);
    return -1;
}

ProjectionChoice ProjectionCheck(bool on, bool projectionOn, bool dtgLabels, bool distanceSection,
                                 bool panelProjection) {
    ProjectionChoice c;
    c.projectionOn = projectionOn;
    c.panelProjection = panelProjection;
    // A projection runs along the DTG time axis: without its labels it has no times to extend.
    if (on && !projectionOn && !dtgLabels) {
        c.refusal = ProjectionChoice::NeedsDTGLabels;
        return c;
    }
    if (distanceSection) {
        c.refusal = ProjectionChoice::NotTimeSeries;
        c.panelProjection = false;
        return c;
    }
    c.projectionOn = on;
    c.panelProjection = on;
    c.checkOn = on;
    return c;
}

}  // namespace velt
