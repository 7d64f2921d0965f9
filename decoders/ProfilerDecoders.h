#pragma once
// The decoders of wind-profiler and sodar files: each reads the profile Index.SoundingNum into the wind levels of the current sounding.

#include <string>

namespace velt {

// A Mitsubishi wind-profiler profile.
void LoadMitsubishi();
// One observation time of a Remtech sodar file.
void LoadRemTech();
// One observation time of a Scintec sodar file.
void LoadScintec();

// One observation time of an ASC sodar file, table and CSV layouts, found in the file by its
// listing line (Load.c_s).
void LoadSodarASC_TBL();
void LoadSodarASC_CSV();

// One profile of a DeTect wind-profiler or RASS file in the line buffer; `kind` is the file's
// layout word ("asd/temp", "asd/wind" or "other"). On failure Load.c_s is "NODATA" and
// Words.MSG "ERROR".
void LoadDeTect(std::string kind);

// Registers the decoders above under their decoder names and their format words.
void InstallProfilerDecoders();

}  // namespace velt
