#pragma once
// The rules of the boxes of the Dates & Fonts tab of the Program Options: the user's font
// ratio (0.5 to 2.0, refused otherwise), the points added to the printed labels (0 to 3,
// brought into range without a word) and the label of the UTC offset.

#include <cstdint>
#include <optional>
#include <string>

#include "tools/options/DataProcessingTab.h"

namespace velt {

// The font-ratio box about to be left: a number from 0.5 to 2.0 (a text that is no number is 0).
std::optional<BoxRefusal> FontRatioProblem(const std::string& text);
// Points added to printed labels: the box's number within 0 to 3.
float PrinterPoints(const std::string& text);
// The UTC offset as its label shows it: "+0", "+5", " -5".
std::string UtcOffsetLabel(int16_t hours);

}  // namespace velt
