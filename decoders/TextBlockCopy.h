#pragma once
// The copy of the chosen sounding of a multi-sounding text file: its text block goes to
// retrieve.dat of the user folder and its listing line (Index.SelectedHeader) to Header.Dat,
// so that the reader, the source-data view and a later reload find them. During a comparison
// or overlay load the two go to "Temp2" and "Temp1" of the user folder instead, and the first
// sounding's files stay as they are. Coded messages have their own copier (CodedRetriever.h).

#include <string>
#include <vector>

namespace velt {

// The block of the data file DriveD + VELTNAME, by DataForm_s:
// - "CARDS 6300", "CARDS 6200": `cardsRecords`, the sounding's records as its reader read them;
// - "WXBRIEF": from the line equal to the chosen listing line to the line after the first line
//   holding "MEAN LAYER WINDS" (or the end of the file);
// - "Weather Network": the entries are a field holding "Data for:", ",  " and the next field;
//   from the entry equal to the chosen line every further field, one a line, up to the next
//   "Data for:" field (not copied) or the end of the file;
// - "WSI": the same with "UPPER AIR", the items after the entry taken as whole lines.
// A block whose entry the file does not hold is empty. Returns the text written.
std::string RetrieverX(const std::vector<std::string>& cardsRecords = {});

// The first step of both copiers: the chosen listing line (Index.SelectedHeader) written as
// the only line of Header.Dat, or of Temp1 during a comparison or overlay load; returns the
// file the block goes to (retrieve.dat, or Temp2), both in the user folder.
std::string WriteChosenLine();

}  // namespace velt
