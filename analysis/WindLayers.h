#pragma once
// Small wind-layer routines of the hodograph that every analysis run and several listings use:
// compass names, the turning of the shear with height, the storm-relative mean winds, the
// critical angle and the pick of a thermal-wind layer from the front table. None of them draws,
// writes a file or shows a message.

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/HodoGeometry.h"

namespace velt {

// One of the 16 compass points of a direction (sectors of 22.5 degrees centred on the points,
// each including its lower bound); anything outside 11.25..348.75 is "N".
std::string CompassName(double direction);

struct TurningSums {
    float positive = 0;  // knots of shear whose vector turns clockwise with height (hemisphere-signed)
    float negative = 0;  // and counter-clockwise
};
// The shear of the successive wind segments between bottomKm and topKm above ground, summed
// by the sense in which the shear vector turns.
TurningSums TurningShear(double bottomKm, double topKm);

// SRWind02_s, SRWind46_s and SRWind911_s from the storm motion and the layers' mean winds;
// all three empty without a storm motion.
void StormRelativeWinds();
// The storm-motion routine of the analysis run: the storm-relative winds of the motion in use.
void ManualStormMotion();
// The angle between the storm-relative inflow at 10 m and the 10 m to 500 m shear, on the
// hodograph drawn last; CritAngle keeps its value when there is nothing to measure.
void CriticalAngleWinds();

// The absolute point of a wind (direction, knots) on the hodograph drawn last, unrounded: the
// tip of its downwind vector from the origin. A calm wind has no point: it lies 9999 units
// right of and above the origin, off any drawing.
HodoXY ReverseWind(double dir, double spd);
inline constexpr double kCalmOffset = 9999;

// The front layer table of the thermal-wind analysis, as far as the hodograph reads it: per
// row the interval class (column 0), the two pressures (columns 4 and 5), the temperature
// gradient (column 8) and the warm/cold marker (column 11, 1 warm). Rows 1..FrontLayerCount;
// RowMap takes a picked button row to a table row.
struct FrontLayerTableState {
    int16_t FrontLayerCount = 0;
    std::vector<std::vector<double>> Rows{std::vector<double>(12, 0.0)};
    std::vector<int16_t> RowMap{0};
    int16_t IntervalPicked = 0;
};
inline FrontLayerTableState FrontLayers;

// IntervalPicked from the interval class of the front-table row that `row` maps to.
void SelectFrontLayer(int16_t row);

}  // namespace velt
