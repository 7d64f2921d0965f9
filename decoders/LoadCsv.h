#pragma once
// The reader of the program's own VELT/CSV sounding text: one sounding of a file (the whole
// file, or the chosen sounding of a listed multi-sounding file), its header keywords, the
// optional column-description line and the data lines, the unit conversions, the checks with
// their messages, and the duplicate-level report CSVerrors.txt in the user folder. The cleaned
// text of the sounding is written to retrieve.dat in the user folder.

#include <cstdint>
#include <string>

#include "core/VbArray.h"
#include "decoders/DecoderFrame.h"  // CommonLevelsWinds, which the reader ends with

namespace velt {

struct CsvReaderState {
    // While the merge utility reads: the height above ground of each pressure level (metres).
    vb::Array<int32_t> LvlHgt;
    // The duplicate counts of the last report: pressure levels and height levels.
    long test1 = 0;
    long DupeHeightCount = 0;
};
inline CsvReaderState CsvRead;

// The maximum of lines a text may hold for one sounding's levels.
inline constexpr long kCsvLevelCapacity = 32000;

// Reads sounding Index.SoundingNum of the listed file (Load.StoredLines), or the whole file
// DriveFileName when Index.NumVelts is 1, into the current sounding.
void LoadCSV();

// The load road's reader of "CSV" files: the pre-scan lists the soundings of the file
// (DataFileScan; a rejected file loads nothing), one is chosen when there are several, then
// LoadCSV.
void ReadCsvSounding();

// Registers ReadCsvSounding as the reader of the data type "CSV".
void InstallCsvReader();

// The duplicate-level report CSVerrors.txt in the user folder: every pressure level whose
// pressure equals the one before it and every wind level whose height equals the one before
// it, each pair listed under its section. Written anew only when there is a duplicate (the
// counts then in CsvRead.test1 and CsvRead.DupeHeightCount); false when there is none.
bool WriteDuplicateReport();

}  // namespace velt
