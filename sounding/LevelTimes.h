#pragma once
// The times of the merged levels of the current sounding, where a reader delivers them:
// seconds after the sounding's base time. Reset by ClearData.

#include <cstdint>

#include "core/VbArray.h"

namespace velt {

struct LevelTimeState {
    vb::Array<double> LvlSeconds{0L};  // per merged level 1..AllLvl
    int16_t LvlTimeMode = 0;           // 0 none, 2 when a reader filled LvlSeconds
};
inline LevelTimeState LevelTimes;

}  // namespace velt
