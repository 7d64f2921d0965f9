#pragma once
// The hazard categories of the spreadsheet exports: the preparations turn the per-level
// results of the turbulence, mountain-wave, icing, carburettor-icing and lightning analyses
// into a category per level, 0 (none) to 7 (worst), and IntervalData gives the worst category
// inside one height interval. The classic parameter report and the advanced export run a
// kind's preparation once per sounding, then ask IntervalData once per interval column.

#include <string>

#include "core/VbArray.h"

namespace velt {

struct HazardCategoryState {
    // Categories per level from index 1: merged levels for "CAT" and "WAVE", pressure levels
    // for "ICE", "CBI" and "BOLT". Turbulence also uses 2, 4 and 6; the others 0, 1, 3, 5, 7.
    vb::Array<float> ExportCategory{0L};
    // The icing type text of each pressure level ("Rime", "Clear", "Mixed", ...; trimmed).
    vb::Array<std::string> ExportIceType{0L};
    // After an "ICE" interval request: the type text of the level that gave the result.
    std::string IceTypeText;
};
inline HazardCategoryState HazardExport;

void ExportCATprep();
void ExportWAVEprep();
void ExportICEprep();
void ExportCBIprep();
void ExportBOLTprep();

// The worst category of `kind` ("CAT", "WAVE", "ICE", "CBI", "BOLT") between base and
// base + step, both given in feet ("F") or metres ("M") above "MSL" or "AGL"; 0 for any
// other kind. The kind's preparation must have run for the current sounding.
int IntervalData(const std::string& kind, long base, long step, const std::string& unit,
                 const std::string& reference);

}  // namespace velt
