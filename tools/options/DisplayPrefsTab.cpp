/*
 * Maps a start display's index to its settings and the stored words back to an index, both through
 * one table, and bounds the wind-plot interval.
 */
#include "tools/options/DisplayPrefsTab.h"

#include <algorithm>

#include "core/Vb.h"

namespace velt {

namespace {

// The position in the table is the option index; StartDisplayIndex and kCustomViewDisplay rely on
// this order.
constexpr StartDisplay kDisplays[kStartDisplays] = {
    {" Main Screen", "Main", "Sounding", "mnuSounding", 0, "Main"},
    {" Severe Weather", "Severe", "Sounding", "mnuSevereWx", -1, "Severe"},
    {" Winter Weather", "Winter", "Sounding", "mnuWinter", -1, "Winter"},
    {" Fire /AQ Weather", "Fire", "Sounding", "mnuFire", -1, "Fire"},
    {" Soundingram", "Soundingram", "Soundingram", "mnuGram", -1, ""},
    {" Vertical Cross-Section", "XSection", "XSection", nullptr, 0, ""},
    {" Custom View", "Fusion", nullptr, nullptr, 0, ""},
    {" Doppler", "VADRHI", "VADRHI", nullptr, 0, ""},
    {" Tropical Weather", "Tropical", "Sounding", "mnuTropical", -1, "Tropical"},
};

}  // namespace

const StartDisplay& StartDisplayOption(int index) { return kDisplays[std::clamp(index, 0, kStartDisplays - 1)]; }

int StartDisplayIndex(const std::string& defaultDiagram, const std::string& autoType) {
    for (int i = 1; i <= 5; ++i)
        if (defaultDiagram == kDisplays[i].defaultDiagram) return i;
    // This test precedes the next two, so "VADRHI" stored with the type "Fusion" gives 6, not 7.
    if (autoType == "Fusion") return kCustomViewDisplay;
    if (defaultDiagram == "VADRHI") return 7;
    if (defaultDiagram == "Tropical") return 8;
    return 0;
}

int16_t WindPlotInterval(const std::string& text) {
    const double v = vb::RoundEven(vb::Val(text));
    // Checked after rounding: "0.5" becomes 0 and so gives 1.
    if (v <= 0) return 1;
    if (v >= 1000) return 999;
    return static_cast<int16_t>(v);
}

}  // namespace velt
