// The 40 elements of the advanced export, written for every level of a sounding, with the
// defaults an element enters the selection with. The long name is the key everywhere: the
// selection, its file and the element writer compare it exactly.
#include <array>
#include <string>

#include "core/Procedure.h"
#include "output/export/AdvancedExport.h"
#include "platform/Prompts.h"

namespace velt::xport {

namespace {

// One catalogue row, all texts. The mode is filled only for the two rows of kind "HT", Height and
// Density Altitude. The decimals are written as the rounding step, ".001" for three places and "1"
// for whole numbers; they stay empty where the value is not rounded by such a step: level number,
// date-time and wind direction.
struct ElementRow {
    const char *name, *kind, *label, *units, *mode, *decimals;
};

// In this order: the level number first for its leading blank, then nearly alphabetical.
constexpr std::array<ElementRow, 40> kElements = {{
    {" Level #", "  ", "#", "", "", ""},
    {"Absolute Humidity", "NU", "AbsHum", "g/m^3", "", ".001"},
    {"Brunt-Vaisala Frequency", "NU", "N", "/s", "", ".0001"},
    {"Cloud Water (LWC adiabatic)", "NU", "Cloud LWC", "g/m^3", "", ".0001"},
    {"Date/Time Group", "TX", "DTG", "", "", ""},
    {"Density", "NU", "Density", "kg/m^3", "", ".001"},
    {"Density Altitude", "HT", "Den Alt", "ft", "MSL", "1"},
    {"Dewpoint", "TT", "DEW", "C", "", ".1"},
    {"Dewpoint Depression", "TT", "T-TD", "C", "", ".1"},
    {"D-Value", "HH", "Dval", "m", "", "1"},
    {"Equivalent Potential Temperature", "TT", "THETA-E", "K", "", ".1"},
    {"Frost Point Temperature", "TT", "FPT", "C", "", ".1"},
    {"Height", "HT", "HGT", "ft", "AGL", "1"},
    {"Liquid Water {radiometer}", "NU", "LiqWat{ra}", "g/m^3", "", ".0001"},
    {"Lyra-Scorer Parameter", "NU", "LSp", "", "", ".001"},
    {"Mixing Ratio", "NU", "MixRat", "", "", ".01"},
    {"Ozone", "OZ", "Oz", "nbar", "", ".001"},
    {"Parcel Temperature", "TT", "Parcel", "C", "", ".1"},
    {"Potential Temperature", "TT", "THETA", "K", "", ".1"},
    {"Potential Vorticity Units", "NU", "PVU", "", "", ".1"},
    {"Precipitable Water", "LN", "Water", "in", "", ".0001"},
    {"Pressure", "NU", "PRS", "mb", "", "1"},
    {"Refractivity N-units", "NU", "Refr/N", "", "", "1"},
    {"Refractivity K-units", "NU", "Refr/K", "", "", "1"},
    {"Relative Humidity", "NU", "RH", "%", "", "1"},
    {"Relative Humidity wrt Ice", "NU", "RH/ice", "%", "", "1"},
    {"Richardson Index", "NU", "Ri", "", "", ".1"},
    {"Temperature", "TT", "TMP", "C", "", ".1"},
    {"Theta-e wrt Ice", "TT", "Theta-e/ice", "K", "", ".1"},
    {"Vapor Density {radiometer}", "NU", "VapDen{ra}", "g/m^3", "", ".0001"},
    {"Vertical Stability Factor", "NU", "gB", "", "", ".1"},
    {"Virtual Temperature", "TT", "VIRT", "K", "", ".1"},
    {"Virtual Potential Temperature", "TT", "THETA-VIRT", "K", "", ".1"},
    {"Wet-bulb Temperature", "TT", "WET", "C", "", ".1"},
    {"Wet-bulb Potential Temperature", "TT", "WET-PT", "C", "", ".1"},
    {"Wind Direction", "TX", "DIR", "", "", ""},
    {"Wind Speed", "FF", "SPD", "kts", "", "1"},
    {"Wind U-component", "FF", "U-wind", "kts", "", "1"},
    {"Wind V-component", "FF", "V-wind", "kts", "", "1"},
    {"Wind W-component", "FF", "W-wind", "kts", "", "1"},
}};

}  // namespace

// Sizes the name list and the parallel lists of the selection alike, then fills in the names only.
// The defaults that belong to a name come from FindElementData.
void LoadElementList() {
    auto& e = XL.Elem;
    for (auto* list : {&XL.ElementNames, &e.ElemKind, &e.ElemName, &e.ElemLabel, &e.ElemUnits, &e.ElemMode,
                       &e.ElemDecimals, &e.ElemOptionsRef})
        list->redim(kElementSlots);
    // The lists are used from slot 1, so the 40 names take slots 1 to 40 and kElementSlots must
    // reach at least that far.
    long slot = 1;
    for (const ElementRow& r : kElements) XL.ElementNames(slot++) = r.name;
    XL.NumElements = static_cast<int16_t>(kElements.size());
}

// Walks the catalogue to the first row whose long name is equal, and copies its defaults out.
// "Height" gives "HT", "HGT", "ft", "AGL" and "1". Blanks and case count: " Level #" is found,
// "Level #" without its leading blank is not.
void FindElementData(const std::string& longName, std::string& kind, std::string& label, std::string& units,
                     std::string& mode, std::string& decimals, std::string& optionsRef) {
    WHATSUB("FindElementData");
    for (const ElementRow& r : kElements)
        if (longName == r.name) {
            kind = r.kind;
            label = r.label;
            units = r.units;
            mode = r.mode;
            decimals = r.decimals;
            // The catalogue holds no options reference, so it is emptied here; otherwise the
            // caller's text from an earlier element would stay with the new one.
            optionsRef.clear();
            return;
        }
    // Reached only when no row matched. The six output texts are then untouched, and the notice is
    // the only sign of it, since nothing is returned.
    Notice("Problem Element = " + longName, platform::style::Information, "Export Data Problem");
}

}  // namespace velt::xport
