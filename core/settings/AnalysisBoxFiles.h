#pragma once
// The analysis box's chosen items with the catalogue window's place (VELT<cfg>.THM) and the
// ventilation-index categories (VELT<cfg>.VAR). Both are written with the version code
// followed by "X"; a .THM file whose version has four characters is the older layout.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

struct AnalysisBoxSelection {
    // Items 1..n in display order ("Column2" starts the second column, "BlankSpace" is an
    // empty line), each with a display option and a parameter such as a layer depth.
    vb::Array<std::string> ThermoItems{0L};
    vb::Array<std::string> ThermoItemOption{0L};
    vb::Array<std::string> ThermoItemParam{0L};
    int16_t ThermoBoxTop = 0;  // twips
    int16_t ThermoBoxLeft = 0;
    // Display of the "Vent Index" item, taken from its parameter text.
    std::string VentDisplay_s = "Numeric";
    bool operator==(const AnalysisBoxSelection&) const = default;
};
inline AnalysisBoxSelection ThermoBox;

struct VentIndexSettings {
    // "1"/"0" for Excellent, Very Good, Good, Fair, Marginal, Poor.
    std::string VentCategoryFlags = "111111";
    std::string VentIndexUnits_s = "m\xB2/s";  // \xB2: superscript two in Windows-1252
    vb::Array<std::string> VentCategoryLimits{6L};  // 1..6: lower limit of each category
    VentIndexSettings();
    bool operator==(const VentIndexSettings&) const = default;
};
inline VentIndexSettings Vent;

// The files of a view: "Yes" the wind display's, a one- or two-character Custom View panel
// number the panel's, otherwise the configuration's (or the section window's skew-T's).
std::string ThermoFileName(const std::string& view);
std::string VarFileName(const std::string& view);
// Reads the .THM file, then the .VAR file, then rewrites both.
void GetThermo(const std::string& view);
void SaveThermo(const std::string& view);
void GetVAR(const std::string& view);
void SaveVAR(const std::string& view);

}  // namespace velt
