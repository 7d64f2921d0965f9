#pragma once
// The sounding assembly of the BUFR reader: every decoded element goes to PutElementData, which
// fills the station header or a one-level record; a level is written as one VELT/CSV data line
// each time it is complete, and the VELT/CSV header is written when the second level begins.
// Everything is collected in Bufr.DecodedText_s. The level store is the all-level arrays of
// the analysis (element 1 for the level being written, every element in the compressed forms).

#include <string>

namespace velt::bufr {

// One element: `d` the descriptor FXXYYY, `value` its converted number, `text` the characters
// of a character element, `firstPass` the walk's FirstPass ("yes" makes the next keyed element
// the first of a level record), `out` emptied and set to "-999" only for a missing dew point
// of a compressed message. Bufr.AllOnes tells whether the element is missing.
void PutElementData(const std::string& d, float value, const std::string& text, std::string& firstPass,
                    std::string& out);

// A pressure element (007004, 010004) as the walk converted it, in hPa: the value is Pa where a
// scale operator (202129 of the compressed sequences, 207001 of the high-resolution level group)
// lifted the element's scale to 0 or more, hPa where it stays negative (the table's -1).
double Hectopascals(double converted, int scale);

// Builds the information line, the DTG and the INFO lines and appends the VELT/CSV header of
// the sounding to Bufr.DecodedText_s; keeps the position for the compressed header.
void MakeBUFRheader();

// Writes the level record as one data line (element 1 of the all-level arrays).
void WriteLevelRecord();

// Every value of the level record missing (not the omega and the cloud fraction).
void ClearLevelRecord();

// The header and the level count of a new sounding; nothing while a 1-second file's messages
// continue one sounding.
void ResetBUFRsounding();

}  // namespace velt::bufr
