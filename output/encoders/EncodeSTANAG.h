#pragma once
// The NATO meteorological messages of the current, analysed sounding: the computer message
// METCM (and its two tables), the fallout message METFM, the sound-ranging message METSR, the
// target-acquisition message METTA and the two ballistic messages METB2 and METB3. Each message
// describes the atmosphere zone by zone above the station; the zone tops, the standard
// atmosphere of the ballistic lines and the ballistic weights live here with the builder.
//
// Directions are written in mils (degrees times 6400/360), speeds in knots, temperatures in
// tenths of a kelvin, heights in metres above the station.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

inline constexpr double MilsPerDegree = 6400.0 / 360.0;
inline constexpr const char* kStanagTablesFile = "VELT_STANAG_Tables.csv";
// The last ballistic line: a weighting table must have at least this many zones.
inline constexpr long kBallisticLines = 15;

struct StanagState {
    vb::Array<long> ZoneTops{0L};              // 0, then the top of each zone (m above the station)
    vb::Array<float> StdVirtTemp{21L}, StdDensity{21L};  // ballistic lines 0..21: K, kg/m3
    // The ballistic weights W(zone, line), 1..n: wind, temperature and density of METB2 and METB3.
    vb::Array2<double> WindB2, WindB3, TempB2, TempB3, DensB2, DensB3;
    long TableSize = 0;  // n of the tables read; 0 when none were read
    std::string DurationCode = "0";
    bool AddTerminator = false;
    // The clock's date-time group ("DTG: yyyy-mm-dd hh:nn:ss") that every message of one run
    // uses for a sounding without its own; empty until the run's first message needs it.
    std::string RunDTG;
    std::string A_s;  // the message built last
};
inline StanagState Stanag;

// Zone tops of a family word ("METB2", "METB3", "METCM", "METFM", "METSR", "METTA"); another
// word leaves them as they are.
void SetZoneTops(const std::string& family);
void SetStandardAtmosphere();
// Reads the six weighting tables from the program folder. False (and TableSize 0) when the file
// is missing, short or holds a table of fewer than 15 zones.
bool LoadStanagTables();

// Starts an encoding run: the messages of one run share the clock time of a sounding without
// a date-time group; the sounding's own group is never changed.
void BeginStanagRun();

// One message or table into Stanag.A_s, ending with a line end. Words: "4082", "header",
// "GTRAJ", "2103", "METSR", "4140", "METB2", "METB3". The caller set the zone tops first.
void BuildStanagMessage(const std::string& word);

// Three-digit groups of the messages, each of its value rounded (halves away from zero):
// a datum pressure or a longitude in tenths less 1000 once it reaches 1000 (999.7 mb gives 000),
// a ballistic ratio in thousandths less 1000 once it reaches 1000 (1.0126 gives 013, 0.985
// gives 985), and a METSR temperature in deg F with 500 added below zero (-5 F gives 495).
std::string LessThousand(double x);
std::string RatioGroup(double ratio);
std::string FahrenheitGroup(double f);

// The duration-of-validity digit of a number of hours: the hours themselves, 9 for 12 hours.
std::string DurationDigit(int hours);

// The boxes of the encoder window, SSCheck1 to SSCheck8 in that order.
using StanagBoxes = std::array<bool, 8>;
inline constexpr const char* kStanagBoxWords[8] = {"header", "GTRAJ", "4082", "2103", "METSR", "4140", "METB2", "METB3"};

// The messages of the ticked boxes built one after the other in the window's fixed order
// (coded METCM, the two METCM tables, METFM, METSR, METTA, METB2, METB3), each after the zone
// tops of its family, in one encoding run; with `consolidate` a single entry holding every
// message followed by two line ends.
std::vector<std::string> BuildTickedMessages(const StanagBoxes& boxes, bool consolidate);

std::string OctantDigit();
std::string SoundRangingWind();
std::string TargetAcqSurfaceGroup();

}  // namespace velt
