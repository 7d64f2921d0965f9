#pragma once
// The part reader of coded TEMP and PILOT messages (land, ship, mobile and drop families): cuts
// the text of one sounding into its parts and each part into its groups, filling the eight
// part lists of velt::Coded. It decodes no group; the merge turns the lists into levels.

#include <cstddef>
#include <string>
#include <vector>

namespace velt {

// A text file as the reader takes it: its lines (split at CR LF, CR and LF) and the line read
// next.
struct CodedLineFile {
    std::vector<std::string> lines;
    std::size_t next = 0;
    bool atEnd() const { return next >= lines.size(); }
};

// Reads one sounding of coded messages: the first line to examine is Load.c_s, the rest comes
// from `file`. Resets the sounding (ClearData) first. Drop mode comes from DropsondeFlag 1 or
// the data type "DropSonde"; for "Weather Network" data a line beginning with "DATA" ends the
// reading. Leaves DataForm_s "CODED", DropsondeFlag (1 drop, 0 otherwise) and MovingPlatform
// (-1 for ship, mobile and drop messages). A message too short to decode (fewer than 4 groups
// in TTAA and fewer than 5 in each of TTBB, PPAA and PPBB) answers "NoTAorTB" in Words.MSG:
// unattended runs keep the text in StoredError, otherwise the user is told unless the main
// window's loop skips such files. Every read is preceded by an end-of-file test; from the
// first continuation line on, a run-time fault ends the reading with the groups stored so far.
void LoadCODED(CodedLineFile& file);

// The same on a text held in memory: its first line is the first line to examine. True when
// at least one part was found (the outcome word may still be "NoTAorTB").
bool LoadCODED(const std::string& text);

// The lines of a text file as the reader reads them.
CodedLineFile CodedLines(const std::string& text);

}  // namespace velt
