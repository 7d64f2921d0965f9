#pragma once
// Restriction options of the maximum surface temperature forecast (VELT<cfg>.MTO): the share
// of the forecast warming retained by cloud cover and type, the wind reduction, and the share
// retained by month.

#include <cstdint>

#include "core/VbArray.h"

namespace velt {

struct MaxTempOptions {
    int16_t MaxTempCloudFlag = 0;
    // Index 4 x row + column: rows OVC, BKN, SCT; columns CI, AC/AS, CU/SC, NS/ST. Percent.
    vb::Array<int16_t> MaxTempCloudRetention{11L};
    int16_t MaxTempWindFlag = 0;  // 1 percent less per knot of mean transport wind
    int16_t MaxTempMonthFlag = 0;
    vb::Array<int16_t> MaxTempMonthRetention{11L};  // 0 January .. 11 December, percent
    MaxTempOptions();
    bool operator==(const MaxTempOptions&) const = default;
};
inline MaxTempOptions MaxTmp;

void GetMaxSfcTmpOpt();
void SaveMaxSfcTmpOpt();

}  // namespace velt
