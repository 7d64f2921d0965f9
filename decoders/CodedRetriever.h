#pragma once
// Gathering the parts of one coded sounding from a bulletin file, splitting them into the part
// lists, and the reader the load runs for coded files.

#include <string>
#include <vector>

#include "decoders/CodedPartReader.h"

namespace velt {

// The data file as the decoding reads it: its lines, and the line after the chosen part line
// (the lines the part copy reads on from).
struct CodedDataFile {
    std::vector<std::string> lines;
    std::size_t next = 0;
};

// Writes retrieve.dat (the chosen part first, then the other parts of the same station, day and
// hour in the order TTAA, TTBB, PPAA, PPBB, TTCC, TTDD, PPCC, PPDD) and Header.Dat, or "Temp2"
// and "Temp1" of the user folder during an overlay or comparison. The chosen part line is
// Load.c_s, its listing line Index.SelectedHeader; `chosen` continues after that line when
// the file lists more than one sounding. Sets the report flags, ObsDay, ObsHour and the date
// text, and returns the text file's contents.
std::string Retriever(CodedDataFile* chosen = nullptr);

// The reader of coded files: for a file of several soundings the chosen one is retrieved
// first; then the part reader cuts it into the part lists.
void ReadCodedFile();

// The data file of the coded sounding: the turned-over web page, or the file in the data folder.
std::string CodedDataPath();

}  // namespace velt
