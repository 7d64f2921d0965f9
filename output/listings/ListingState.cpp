/*
 * Supplies the listings with their standard pressure levels, pressure mask and height conversion,
 * working from the current sounding and the choices in List. BuildStandardLevels has to run after
 * the sounding changes, because IsStandardLevel compares against the stored table only.
 */
#include "output/listings/ListingState.h"

#include <algorithm>

#include "core/Vb.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {
constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerMile = 5280;
}  // namespace

void BuildStandardLevels() {
    List.StandardLevels.redim(1, 22);
    List.StandardLevels(1) = Snd.PresLvl > 0 ? Snd.PRS(1) : 0;
    for (long k = 0; k < 21; ++k) List.StandardLevels(k + 2) = kStandardPressures[k];
}

bool IsStandardLevel(float P) {
    for (long k = 1; k <= 22; ++k)
        if (List.StandardLevels(k) == P) return true;
    return false;
}

std::string PressureFormatOf() {
    long decimals = 0;
    // The most precise pressure decides the mask for all: 1000, 925.5 and 850.25 have 0, 1 and 2
    // decimals, which gives "0.00".
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const std::string text = vb::CStr(Snd.PRS(i));
        const long point = vb::InStr(text, ".");
        if (point > 0) decimals = std::max(decimals, vb::Len(text) - point);
    }
    switch (decimals) {
        case 0: return "0";
        case 1: return "0.0";
        case 2: return "0.00";
        default: return "0.000";
    }
}

std::string ListHeightLabel(int16_t unit) {
    static const char* const labels[] = {"(m-AGL)", "(m-MSL)", "(ft-AGL)", "(ft-MSL)", "(mi-AGL)", "(mi-MSL)"};
    return unit >= 0 && unit <= 5 ? labels[unit] : "";
}

std::string ListHeightMask(int16_t unit) { return unit >= listunit::MilesAGL ? "##0.00" : "####0"; }

ListedHeight ConvertListHeight(long i) {
    // Heights and elevation are in feet. A level at 6280 over an elevation of 1000 is 5280 ft
    // above ground, listed as 1609.344 m or 1 mile. An unknown unit leaves the value 0 and the
    // label empty.
    const double msl = Snd.HT(i), agl = Snd.HT(i) - Snd.ElevF;
    ListedHeight h;
    h.label = ListHeightLabel(List.ListHeightUnit);
    switch (List.ListHeightUnit) {
        case listunit::MetresAGL: h.value = agl * kMetresPerFoot; break;
        case listunit::MetresMSL: h.value = msl * kMetresPerFoot; break;
        case listunit::FeetAGL: h.value = agl; break;
        case listunit::FeetMSL: h.value = msl; break;
        case listunit::MilesAGL: h.value = agl / kFeetPerMile; break;
        case listunit::MilesMSL: h.value = msl / kFeetPerMile; break;
        default: break;
    }
    return h;
}

}  // namespace velt
