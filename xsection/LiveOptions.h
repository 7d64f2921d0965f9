#pragma once
// The checks and files behind the Real-Time Display Options window: the characters and the
// order of a date-time file mask, whether the open section was built from the data folder and
// mask shown, the relative base date-time typed by the user, and a new, empty time section.

#include <cstddef>
#include <string>

namespace velt {

// The 0-based place of the first character of a mask that is not Y, M, D, H, N or # in any
// case; npos when all are.
std::size_t BadMaskCharacter(const std::string& mask);
// The first of "YYYY", "MM", "DD", "HH", "NN" missing from the upper-cased mask; empty when
// all are there.
std::string MissingMaskToken(const std::string& mask);
// Y, M, D, H and N, where present, stand in that order.
bool MaskInOrder(const std::string& mask);

// MaskTokenCheck and MaskOrderCheck with their messages; radiometer content (AppendKind 1)
// passes the token check at once.
bool MaskTokenCheck(const std::string& mask);
bool MaskOrderCheck(const std::string& mask);

// The current-diagram test: the open dataset (DriveX + DataSet_s) lists `folder` as its data
// folder and its first sounding's file name has the length of the stored `mask` and valid
// date fields where the `shown` mask has them. `live`: the open section is a live one
// (radiometer content then fits without reading the dataset).
bool CurrentDiagramFits(const std::string& folder, const std::string& mask, const std::string& shown, bool live);

// "yyyy-mm-dd" and "hhnn" as one date-time; false when they do not form one.
bool RelativeBaseTime(const std::string& dateText, const std::string& timeText, double& when);

// NewTimeSection: the save dialog, then the three header records of an empty time section at
// the chosen path, which becomes DriveX + DataSet_s. MSG "Cancel" when cancelled or not
// written (DriveX and DataSet_s kept).
void NewTimeSection();

}  // namespace velt
