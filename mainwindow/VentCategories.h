#pragma once
// The categories of the category display of the Custom Data Display Selector ("Configure" of its
// display-mode frame): the Ventilation Index, the one parameter the analysis box can show as a
// category word, is named Excellent, Very Good, Good, Fair, Marginal or Poor by the lower limit
// (m2/s) each category starts at; a category switched off is never named. The unit word is the
// one the box writes beside a numeric index. They are the settings of the selector's own .VAR
// file (Vent); this is the window's behaviour without Qt (ui/VentCategoriesWindow shows it).

#include <array>
#include <string>

namespace velt {

// The unit words the box knows for a numeric ventilation index.
inline constexpr const char* kVentUnitsM2s = "m\xB2/s";  // \xB2: superscript two in Windows-1252
inline constexpr const char* kVentUnitsKtFt = "kt-ft";
// The index never exceeds this (m2/s), so no limit above it means anything.
inline constexpr long kVentLimitMaximum = 32000;

struct VentCategoryRow {
    std::string Word;   // the category's name, as the box shows it
    bool Used = true;   // the category may be named
    std::string Lower;  // its lower limit (m2/s) as typed
};

struct VentCategoryForm {
    std::array<VentCategoryRow, 6> Rows;  // best first
    std::string Units;                     // kVentUnitsM2s or kVentUnitsKtFt
};

// The categories as the settings hold them.
VentCategoryForm VentCategoriesShown();
// "OK": the form checked and taken: the settings changed, the selector's .VAR file written (a
// Custom View panel writes its own files when the selector closes) and the analyses of the
// selector's "OK" due again. Returns "" then; otherwise the problem in the program's words,
// with nothing changed. A limit must be a whole number from 0 to 32000, and the limits of the
// categories in use must fall from the best to the worst, or a category could never be named.
std::string VentCategoriesOk(const VentCategoryForm& form);

}  // namespace velt
