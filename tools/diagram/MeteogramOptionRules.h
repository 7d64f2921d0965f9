#pragma once
// The rules of the "Meteogram Options . . ." window that need no window: its own globals, the
// DTG layouts of its list, the projection check, and the opener the Custom View calls for a
// Meteogram panel.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace velt {

struct MeteogramWindowState {
    int16_t OptionsChanged = 0;   // -1: Apply ran, the panel's options are to be stored
    int16_t MeteoOptionsTab = 0;  // tab shown when the window last closed (0..2)
};
inline MeteogramWindowState MeteoWin;

// The date-time layouts a sounding's information text may carry, in the list's order.
inline constexpr std::array<const char*, 4> kDTGLayouts = {"YYYY-MM-DD HH:NN:SS", "YYYY-DD-MM HH:NN:SS",
                                                          "MM-DD-YYYY HH:NN:SS", "DD-MM-YYYY HH:NN:SS"};
// The list entry of a stored layout; -1 for a layout that is none of them.
int DTGLayoutIndex(const std::string& layout);

// The projection check ticked (on) or cleared: what becomes of the projection, the panel's
// projection flag and the check, and which refusal (if any) the user is shown.
struct ProjectionChoice {
    enum Refusal { None, NeedsDTGLabels, NotTimeSeries } refusal = None;
    bool projectionOn = false;  // the stored projection setting afterwards
    bool panelProjection = false;
    bool checkOn = false;       // the check's state afterwards
};
ProjectionChoice ProjectionCheck(bool on, bool projectionOn, bool dtgLabels, bool distanceSection,
                                 bool panelProjection);

// The Custom View's options command of a Meteogram panel: reads the panel's options (panel tag
// as in its file names), shows the window modally and stores the options when Apply ran. The
// panel's projection flag follows the projection check. True when the panel is to be redrawn.
struct MeteogramOptionLinks {
    std::function<bool(const std::string& panelTag, bool& panelProjection)> ShowPanelOptions;
};
inline MeteogramOptionLinks MeteoOptionLinks;

}  // namespace velt
