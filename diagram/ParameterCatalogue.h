#pragma once
// The catalogue of the parameters the user can place in the analysis box: 125 fixed entries
// (the layout entry "BlankSpace" and 124 parameters, each a ten-character label, a description
// and a two-character option group) and one entry per user scalar the current sounding names.
// The selector window builds it afresh each time it opens.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr int16_t kFixedCatalogueEntries = 125;

struct ParameterCatalogue {
    int16_t ChoiceCount = 0;
    int16_t Column1Count = 0;
    int16_t Column2Count = 0;
    // 1..ChoiceCount in list order.
    vb::Array<std::string> ChoiceLabels;
    vb::Array<std::string> ChoiceGroups;
    // Rows 0..n by columns 0..4: option group, label, description, unit option, display
    // option or layer depth.
    vb::Array2<std::string> ChoiceRows, Column1Rows, Column2Rows;
};

// Builds the catalogue from the sounding's user scalars and the pressure unit word. With at
// least one user scalar, entries 9 onward are put in the ordinal order of their trimmed
// upper-case labels.
void MakeCatalog(ParameterCatalogue& c);

}  // namespace velt
