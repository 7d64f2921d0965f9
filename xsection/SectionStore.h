#pragma once
// Storing one parameter of the open section dataset into a sounding's column (StoreData): the
// road the parameter's number picks (merged levels, level lines, whole millibars, shear, wind
// levels, pressure levels), the row of each level on the section's axis, the values that count
// as missing, the unit conversions, and the running extremes, the top row and the found flag
// that the rest of the analysis reads.
//
// A SectionStore lives for one gridding pass of one parameter: it keeps the extremes across the
// soundings, and Attach() hands its StoreData and its smallest value to GridParameter.

#include <string>
#include <vector>

#include "xsection/SectionDataset.h"
#include "xsection/SectionGrid.h"
#include "xsection/SectionPlacement.h"

namespace velt {

// The section settings storing reads.
struct StoreOptions {
    StoreUnits Units;                 // TempUnit_s, ThetaUnit_s, GPMunits_s, PVUDamp
    std::string WindUnit_s = "KNOTS"; // "M/S", "MPH": wind speeds and shear converted from knots
    std::string WUnit_s = "kts";      // "m/s": vertical winds converted from knots
    std::string PWUnit_s = "in";      // "cm": precipitable water converted from inches
    float CrossWindDir = 360;         // reference direction of the cross-wind component, degrees
    bool ThermalBoost = false;        // a negative thermal index counts 1.1 times
    std::string XOzoneUnit_s = "nbar";  // the ozone unit shown ("nbar", "mPa", "ppb")
};

// The parameter being stored.
struct StoreRequest {
    std::string GX_s;      // its code word (a user column's or quality value's own name)
    int ParamCode = 0;     // its number
    float IntervalX = 0;   // its isoline interval: the final minimum of "RHi", "RHw", "PW", "DEN"
    // The isoline interval of every parameter number (the thresholds of "RHw", "RHi", "MIX"
    // and "PW" are the intervals of 6, 152, 7 and 17); missing numbers count as 0.
    std::vector<float> XInterval;
};

class SectionStore {
public:
    SectionStore(const SectionDatasetState& data, StoreRequest request, SectionAxis axis, StoreOptions options);

    // Loads sounding s into the column (rows 0..GraphHeight + 100). msg is emptied by the roads
    // that empty it and becomes "OneLiner" or "Above top" on the level-line road; topRow is
    // lowered to the highest stored plot row. Returns whether a usable value was found in s.
    bool StoreData(int s, std::vector<float>& column, std::string& msg, int& topRow);

    const StoredExtremes& Extremes() const { return extremes_; }
    bool DataFound() const { return dataFound_; }

    // Sets in.LoadColumn and in.MinX to this store (which must outlive the pass).
    void Attach(GriddingInputs& in);

private:
    enum class Road { Merged, LevelLine, Millibar, Shear, Wind, PressureLevel };
    Road PickRoad() const;
    int Row(double y) const { return PlotRow(y, axis_.Geometry); }
    void Store(std::vector<float>& column, int r, double x, int& topRow);
    bool MergedLevels(int s, std::vector<float>& column, int& topRow);
    bool LevelLine(int s, std::vector<float>& column, std::string& msg, int& topRow);
    bool Millibars(int s, std::vector<float>& column, int& topRow);
    bool ShearLevels(int s, std::vector<float>& column, int& topRow);
    bool WindLevels(int s, std::vector<float>& column, int& topRow);
    bool PressureLevels(int s, std::vector<float>& column, int& topRow);
    float Interval(int number) const;

    const SectionDatasetState& x_;
    StoreRequest req_;
    SectionAxis axis_;
    StoreOptions opt_;
    Road road_;
    StoredExtremes extremes_;
    bool dataFound_ = false;
    double carried_ = kNoValue;  // a code no table knows keeps the value of the level before
};

// The gridding inputs of the open dataset for one parameter: the soundings placed across the
// plot by their axis positions (PosX), their grid columns and the ground under every column from
// their elevations (ElevXM). An axis that cannot be placed (no span, decreasing times) gives
// no soundings.
GriddingInputs SectionGriddingInputs(const SectionDatasetState& data, int iSetX, bool timeSection, bool reverse,
                                     const SectionAxis& axis, std::string gx, bool oneLiner);

}  // namespace velt
