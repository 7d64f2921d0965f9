#pragma once
// The analyses listing (the listings window's Data Analyses tab): a plain-text report of the
// last analysis of the current sounding in five sections, always in this order: A station,
// surface and boundary layer; B winds and storm motion; C temperature levels, moisture and
// hail; D inversion and fog layers, the lifted parcel and its significant levels; E
// thicknesses, precipitation types, the methods in force, the mountain data and, always last,
// the frontal characteristics. It is written to Analyses.Dat in the user folder (lines ended by
// CR LF; an empty line holds nothing, a blank line one blank, which the printer keeps) and read
// back for the tab. It presents stored results only: unit conversions and roundings apart, it
// computes nothing.

#include <string>

namespace velt {

inline constexpr const char* kAnalysesFile = "Analyses.Dat";

// Rewrites Analyses.Dat and returns its text as read back: whole, or, when the one-piece read
// fails, line by line with each line ended by a line feed alone. Run-time failures (a work file
// that cannot be written) reach the caller.
std::string LoadAnalyses();

// The report's lines without the file: what LoadAnalyses writes, each line without its CR LF.
std::string AnalysesText();

// The sounding's own temperature and dew point at pressure p for the significant-levels block:
// "   " pad5(T) " C  " pad5(Td) " C", "--" for a missing value.
std::string FormatTempPair(double p);

}  // namespace velt
