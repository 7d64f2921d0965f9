#pragma once
// Every standard level of parts A and C of a TEMP is a triple of groups (level, temperature,
// wind), but the wind group is left out above the last level whose wind is reported. These
// checks put "/////" where a level lacks its wind group, so that the merges can read the
// parts three groups at a time. They change only the part lists and their counts.

namespace velt {

// Part A; also sets LastWindA from the last character of the date group.
void CheckBlanks();
// Part C.
void CheckBlanksX();

}  // namespace velt
