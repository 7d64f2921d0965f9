#pragma once
// The merge-pattern file VELT<cfg>.DTF of the configuration folder: the search patterns of the
// two merge paths (TimerForm.SearchPattern1 and 2). Four records: the marker line, the version
// code, the two patterns as quoted texts, and a reserved record of eight empty fields. Every
// other batch and timer setting is kept in the system configuration VELT<cfg>.SYS.

#include <string>

namespace velt {

std::string BatchConfigFile();  // DriveConfigs + "VELT" + CFGnum$ + ".DTF"

// Reads the two patterns. A missing, short or unreadable file is not reported: both patterns
// become "*.*" and the file is written anew. The version code is read but not compared.
void GetBatchConfig();

// Writes the file from the two patterns, replacing it (nothing while settings may not be
// written). A failed write is reported through the error reporter and the program goes on.
void SaveBatchConfig();

}  // namespace velt
