#pragma once
// One merge cycle: the purge of old outputs, the newest temperature and wind input decoded by
// the batch processor into VELT/CSV work files, the couplets, the time merge, the
// multi-sounding file and the uploads. The outcome is Words.ErrorMSG (empty: success); a fatal
// input problem asks the host to end the program.

#include <string>

#include "core/VbDate.h"

namespace velt {

class MergeHost;

// True when the file name is one the mask can produce: the mask's tokens (@Y @M @D @H @N @S,
// @ICAO with the character after it, @FILENAME) stand for any text, the rest must stand as
// written; letter case is ignored.
bool MaskCanProduce(const std::string& fileName, const std::string& mask);

// Deletes the files of `folder` (not sub-folders, not "MiniVELT") that the mask can produce and
// that were last modified before the cut-off. Other files stay.
void PurgeMergeOutputs(const std::string& folder, const std::string& mask, vb::Date cutoff);

// The work folders emptied (or created) and both inputs decoded into the lists. False when the
// program is to end (the host was told).
bool PrepareMergeInputs(MergeHost& host);

void MergeCycle(MergeHost& host);

}  // namespace velt
