#pragma once
// The fog predictor tables fog1 (advection fog) and fog2 (radiation fog), files
// VELT<cfg>fog<n>.FBL. The fog index computation finds the predictors by words in their
// labels ("Cover", "FSI", "Lapse", ...) and the binned predictors by words in the section
// titles, so the label texts are part of the data.

#include <cstdint>
#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr int16_t kFogPredictors = 10;
inline constexpr long kFogBinUsed = 13, kFogBinScore = 14;

struct FogTables {
    int16_t FogPredictorCount = kFogPredictors;
    vb::Array<std::string> FogSectionTitle{3L};
    // (table 0..2, predictor 0..10); table 1 advection, 2 radiation.
    vb::Array2<std::string> FogPredictorName{2, kFogPredictors};
    vb::Array2<int16_t> FogPredictorWeight{2, kFogPredictors};
    vb::Array2<float> FogThreshold1{2, kFogPredictors};  // element 0: outer pair of the wind speed predictor
    vb::Array2<float> FogThreshold2{2, kFogPredictors};
    // (table, 0..14): element 0 the predictor's weight, 1..12 the bins' scores in tenths; the
    // fog index analysis leaves in 13 the bin of the sounding (-999 none) and in 14 its score
    // times 10, which the fog listing shows.
    vb::Array2<int16_t> FogHourWeight{2, 14};
    vb::Array2<int16_t> FogMonthWeight{2, 14};
    vb::Array2<int16_t> FogWindDirWeight{2, 14};

    bool operator==(const FogTables&) const = default;
};
inline FogTables FogTbl;

std::string FogTableFileName(int16_t table);
// n = -1: dimension every table (clearing them), then read table 1; n = 1 or 2: read that
// table. With MSG "RestoreTable" the defaults are installed in memory only.
void GetTableFog(int16_t n);
void SaveTableFog(int16_t n);

}  // namespace velt
