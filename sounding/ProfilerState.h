#pragma once
// What the wind-profiler decoders leave beside the current sounding, and the merge utility's
// input-run mark they read.

#include <cstdint>

namespace velt {

struct ProfilerMarks {
    // -1 after a wind-profiler (DeTect) profile was stored; ClearData sets it to 0.
    int16_t ProfilerFlag = 0;
    // -1 while the merge utility turns its input files into work files: the merge mode itself
    // is off then, so that the load steps through a listed file's soundings.
    int16_t MergeInputRun = 0;
};
inline ProfilerMarks Profiler;

}  // namespace velt
