#pragma once
// The BUFKIT model-sounding text as the BUFKIT encoder writes it: every sounding of a run is one
// forecast period of one station (station line, station parameters, two-line level rows), and
// one surface block with a six-line row per period follows the last period. Every number is
// written with two decimals ("850.00", "-3.00"), "-9999.00" for a missing value; lines end with
// CR LF. The station line is read back by fixed columns, so its spacing is exact.

#include <cstdint>
#include <string>

namespace velt {

inline constexpr const char* kBufkitMissing = "-9999.00";

// What the writers of one run share (the encoder window's fields).
struct BufkitWriterState {
    int16_t Interval = 1;  // hours between periods, 1 to 12
    // STIM of the period last written; minus the interval before the first. Kept in 32 bits so
    // that a long run does not overflow at 32,767 hours.
    int32_t PeriodCounter = -1;
    std::string DTG = "YYMMDD/HHMM";  // the period being written
    std::string Identifier;           // blank or four upper-case characters
    std::string RowPrefix;            // WMO_s + " " + DTG + " ": the surface row's first fields
    std::string SurfaceText;          // the surface block built so far
};
inline BufkitWriterState Bufkit;

// One number in the file's layout: two decimals, "-" when negative.
std::string BufkitNumber(double x);

// The station block of the current sounding into Export.A_s (replacing it), after the
// parameter lists for the run's first period; advances the date-time group for every later
// period and the period counter by the interval.
void EncodeBUFKITheader();
// Appends the level rows of the current sounding to Export.A_s.
void EncodeBUFKITdata();
// Appends the current sounding's surface row to Bufkit.SurfaceText (its header lines first for
// the run's first period).
void EncodeBUFKITsurface();
// A date-time group "YYMMDD/HHMM" with its month, day, hour and minute in range ("good"); the
// day is not checked against its month.
bool CheckBUFKITdtg(const std::string& text);
// Advances Bufkit.DTG by the interval; two-digit years 00-29 are 2000-2029, 30-99 1930-1999.
void NextBUFKITdtg();

}  // namespace velt
