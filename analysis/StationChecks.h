#pragma once
// The station stage of the analysis run: the station elevation (estimated when unknown and
// checked against the surface pressure), the height of the first pressure level, the local
// acceleration of gravity, and the check for impossible temperatures.

#include "analysis/VeltCalc.h"

namespace velt {

// Runs the stage; an end other than Continue has left the outcome words.
StageEnd StationChecks();

// Local gravity (cm/s2) at latitude latDeg (degrees; the 45-degree value when the position is
// unknown) and height h (metres above mean sea level).
float LocalGravity(double latDeg, bool noPosition, double h);

}  // namespace velt
