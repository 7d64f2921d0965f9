#include "mainwindow/VentCategories.h"

#include "analysis/FireWeather.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "diagram/AnalysisBox.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/MainWindowState.h"

namespace velt {

namespace {

// A limit as typed: digits only (blanks around them allowed), at most the index's maximum.
bool WholeLimit(const std::string& typed, long& value) {
    const std::string t = vb::Trim(typed);
    if (t.empty() || t.size() > 6) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    value = std::stol(t);
    return value <= kVentLimitMaximum;
}

}  // namespace

VentCategoryForm VentCategoriesShown() {
    VentCategoryForm f;
    const std::string& flags = Vent.VentCategoryFlags;
    for (std::size_t k = 0; k < f.Rows.size(); ++k) {
        VentCategoryRow& r = f.Rows[k];
        r.Word = kVentCategoryNames[k];
        // A flag the file does not hold counts as off, as the index takes it.
        r.Used = k < flags.size() && flags[k] == '1';
        r.Lower = vb::Trim(Vent.VentCategoryLimits(static_cast<long>(k) + 1));
    }
    f.Units = Vent.VentIndexUnits_s == kVentUnitsKtFt ? kVentUnitsKtFt : kVentUnitsM2s;
    return f;
}

std::string VentCategoriesOk(const VentCategoryForm& form) {
    std::array<long, 6> limits{};
    for (std::size_t k = 0; k < form.Rows.size(); ++k) {
        const VentCategoryRow& r = form.Rows[k];
        if (!WholeLimit(r.Lower, limits[k]))
            return "The lower limit of \"" + r.Word + "\" must be a whole number from 0 to " +
                   vb::CStr(kVentLimitMaximum) + " m\xB2/s.";
    }
    long above = -1;
    std::string aboveWord;
    for (std::size_t k = 0; k < form.Rows.size(); ++k) {
        if (!form.Rows[k].Used) continue;
        if (above >= 0 && limits[k] >= above)
            return "The lower limit of \"" + form.Rows[k].Word + "\" must be below that of \"" + aboveWord +
                   "\": otherwise the index never reaches \"" + aboveWord + "\".";
        above = limits[k];
        aboveWord = form.Rows[k].Word;
    }
    std::string flags;
    for (std::size_t k = 0; k < form.Rows.size(); ++k) {
        flags += form.Rows[k].Used ? '1' : '0';
        Vent.VentCategoryLimits(static_cast<long>(k) + 1) = vb::CStr(limits[k]);
    }
    Vent.VentCategoryFlags = flags;
    Vent.VentIndexUnits_s = form.Units == kVentUnitsKtFt ? kVentUnitsKtFt : kVentUnitsM2s;
    // The Custom View writes its panel's files when the selector closes; the main window's and
    // the section's wide diagram's .VAR file is the selector's to write.
    if (BoxDisplay.FusionMode == 0) SaveVAR(MainWin.UVWdisplay != 0 ? "Yes" : "");
    // The category words come from the analysis: the selector's "OK" runs it again.
    ThermoSelector.DepthChanged = true;
    return {};
}

}  // namespace velt
