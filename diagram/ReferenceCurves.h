#pragma once
// The fixed reference information of the diagram besides the sounding: the reference
// sounding of REFERENCE.DAT, the ICAO standard atmosphere (VELT.IKO) with its family of ISA
// offset lines, and the tables of the saturation adiabats (VELT.SAT) and mixing-ratio lines
// (VELT.WET) that the background curves are drawn from; the dry adiabat of one potential
// temperature.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/VbArray.h"

namespace velt {

inline constexpr std::string_view kReferenceFileName = "REFERENCE.DAT";
inline constexpr std::string_view kIsaTableName = "VELT.IKO";
inline constexpr std::string_view kInitProblemTitle = "VELT Initialization Problem";

struct ReferenceData {
    // The reference sounding: (0,0) the level count n; row k = 1..n: pressure mb,
    // temperature and dew point deg C (999.9 missing) in columns 1-3.
    vb::Array2<float> RefPT;
    // Its winds: (0,0) the count m; row k: height, direction, speed.
    vb::Array2<float> RefWind;
    float RefElev = 0;  // m
    // ICAO standard atmosphere: (0,0) the row count N; row i: pressure mb, temperature deg C,
    // from the bottom of the atmosphere upward.
    vb::Array2<float> ISATable;
    // Saturation adiabats (0..32, 0..32) and mixing-ratio lines (0..40, 0..40): (0,0) the
    // curve count C; (0,c) curve c's value (deg C at 1000 mb, or g/kg); (c,0) its point count;
    // (c,1..) its temperatures at the tables' fixed pressures.
    vb::Array2<float> SatTable;
    vb::Array2<float> MixTable;
    // Folder of REFERENCE.DAT; empty (or a folder that does not exist) means the program folder.
    std::string DriveRef;

    ReferenceData();
};
inline ReferenceData Refs;

// Loads every table: the reference sounding (after which the current sounding is emptied;
// callers reload the one they need), VELT.IKO from the program folder, VELT.SAT and VELT.WET
// from the all-users folder. A missing or damaged table is reported ("The VELT.SAT data file
// is missing or corrupt." ...) and keeps what was read before the failure; a damaged
// REFERENCE.DAT is passed over quietly.
void Curves();

// The dry adiabat of potential temperature thetaK (K) from StartP up to EndP (mb) in steps
// of StepP, in the colour code Color.
void ThetaPlot(double thetaK, int16_t StartP, int16_t EndP, int16_t StepP, long Color);

// The ISA sounding and its offset lines (labelPass false), or only their labels "ISA +10",
// "ISA ± 0", ... (labelPass true, which also empties MSG). Nothing in the height mode of the
// vertical axis.
void PlotICAO(bool labelPass);

// The reference sounding: temperature solid, dew point dashed.
void PlotReference();

// The label of the ISA line offset by `offset` degrees, in Windows-1252 (± is 0xB1).
std::string IsaLabel(int offset);

}  // namespace velt
