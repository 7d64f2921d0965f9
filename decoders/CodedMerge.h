#pragma once
// The merge of the parts of a coded TEMP or PILOT sounding into the levels of the current
// sounding: pressure and temperature levels, wind levels (HT holding the pressure of a wind
// level the message gives by pressure, 0 for one given by height) and the winds of the
// standard isobaric surfaces (PWindPRS, PWindDIR, PWindSPD). Every run rebuilds all levels
// from the part lists, so it may run again at any time.

namespace velt {

// The whole merge: parts A and B, then C and D and the corruption check. A rejected sounding
// leaves Load.MergeFailed at -1 and stops after parts A and B.
void MergeCode();
// Parts A and B of the TEMP and the PILOT.
void MergeCoded();
// Parts C and D (above 100 mb); then the levels are put in order and trimmed.
void MergeCodedX();
// Warns once when a number group of part A or B of the TEMP holds a capital letter.
void Contaminate();

namespace coded {
// Appending to the level arrays of the current sounding; the arrays grow as needed.
void AddPressureLevel(float p, float t, float d);
void AddWindLevel(double hgt, long dir, long spd, double ht);
void AddStandardWind(float p, long dir, long spd);
void RemoveLastWindLevel();
// Header groups in front of the first data group: 4 land, 7 ship, 8 land mobile, 6 dropsonde.
long FirstDataIndex(bool withDropsonde);
float SpeedFactor();
// The standard-atmosphere height of pressure p in whole metres (halves to even); `reference`
// is the sea-level pressure, 0 for 1013.25 mb.
double HeightOfPressure(float p, float reference = 0);
// The level arrays cut to their counts.
void TrimLevelArrays();
}  // namespace coded

}  // namespace velt
