#pragma once
// The compare-indices listing (the listings window's Compare Indices tab): the surface-based,
// the most-unstable and the mean-layer parcel side by side. For each column the parcel method
// is set and the parcel step of the analysis is run again; the results it leaves are listed,
// with "*" after a value that reaches the "high" threshold of its row in the severe-weather
// parameter table. The full analysis with the user's own parcel method runs last. The text goes
// to Indices.Dat in the user folder (34 lines ended by CR LF), rewritten after each column.
//
// Computed once per analysis: afterwards, until the next analysis clears the flag
// (Engine.DCAPEhold, the "indices done" flag), the listing is read back from the file.

#include <functional>
#include <string>
#include <vector>

namespace velt {

inline constexpr const char* kIndicesFile = "Indices.Dat";

// Builds (or reloads) the listing and returns the text of Indices.Dat. `shown` gets the file's
// text after it is created empty and after each column, so a window can show the columns as
// they come. A run-time failure during the columns puts the user's parcel method back, runs the
// full analysis again and then reaches the caller, so no other parcel's results stay behind.
std::string LoadIndices(const std::function<void(const std::string& text)>& shown = {});

// The line table: lines 1..34 (element 0 unused) before the first column.
std::vector<std::string> IndicesTemplate();
// Appends the pieces of one column (pass 1 SB, 2 MU, 3 ML, which also adds the units) from
// the results the parcel step left.
void AddIndicesColumn(std::vector<std::string>& lines, int pass);

// The text of a value as the listing writes it: rounded to the mask's decimals (empty mask:
// to a whole number, halves to even), then in its shortest plain form ("0.1", "-3", "457").
std::string IndexValueText(double value, const char* mask);

}  // namespace velt
