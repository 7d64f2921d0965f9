#pragma once
// Diagram configuration (.CFG file), as far as the diagram transforms read it so far. The
// settings-file reader and writer own this struct and add the remaining fields.

#include <cstdint>
#include <string>

namespace velt {

struct DiagramConfig {
    int16_t DiagramType = 1;           // 0 emagram, 1 skew-T, 2 tephigram
    std::string YGridUnits_s = "MB";   // unit of the height grid: "MB", "MT", "FT", "MI"
    float MBLimit = 100;               // pressure at the top edge of the diagram, mb
    float TempMin = -30;               // temperature at the left edge before any skew, deg C
    float TempMax = 30;
};
inline DiagramConfig Cfg;

}  // namespace velt
