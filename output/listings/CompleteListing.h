#pragma once
// The complete listing: a block of text lines per merged level (or per standard pressure level)
// with everything the analysis knows of the level, written to Complete.Dat in the user folder
// and shown whole in the complete tab.

#include <string>

namespace velt {

inline constexpr const char* kCompleteFile = "Complete.Dat";

struct CompleteText {
    std::string text;   // the file's text as read back
    std::string label;  // the level-count label ("11  Levels ")
};

// Rebuilds Complete.Dat (lines ended by CR LF; one blank line between blocks), sets
// List.ListLevelCount and writes it to Levels.txt, and returns the text read back.
CompleteText LoadComplete();

}  // namespace velt
