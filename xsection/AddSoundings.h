#pragma once
// Add ("Add a Sounding") of the create dialog: one sounding of a single-sounding file, the
// soundings chosen in a multi-sounding file (read again one by one, through their decoder for a
// raw-data file), or several files chosen together. Each sounding is analysed, checked and
// written as the next segment of the section, and listed.

#include <string>

namespace velt {

inline constexpr std::string_view kMultiCrossFileName = "MultiCross.Dat";

void cmdADD_Click();

// The reader of sounding SoundingNum of the listed raw multi-sounding file (or VSF file), by
// the file's kind. False when the sounding is skipped: no reader for the kind (the user is
// told), or the reader reports no usable profile.
bool ReadListedSounding();

}  // namespace velt
