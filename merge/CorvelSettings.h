#pragma once
// The merge utility's three settings files: the hand-over file CorvelSet.sys that the main
// program writes in the shared program folder (only read here), the merge settings Corvel.sys
// in the program folder, and the copy Corvel.PGM of the program preferences in the
// configuration folder. All three are settings files of the usual form (marker line, version
// code, then records).

#include <string>

namespace velt {

inline constexpr const char* kMergeSettingsFile = "Corvel.sys";
inline constexpr const char* kMergePreferencesFile = "Corvel.PGM";

// What the hand-over file said and what became of the check.
struct MergeSetOutcome {
    bool ok = false;
    std::string version;       // line 2: the version code written into Corvel.sys
    std::string mainFolder;    // the main program's folder named in the file
};
// The version code read from CorvelSet.sys (line 2 of the merge utility's own files).
inline std::string MergeVersionCode;

// Reads and checks CorvelSet.sys in Paths.DriveP (a trailing "/" is added first), sets the
// configuration folder, its suffix, the help type and the work folders. A problem is shown as
// its numbered warning ("Merge Error 104.", 105, 101, 102) and gives ok false: the program is
// then to end.
MergeSetOutcome GetMergeSet();

// Corvel.sys: read into MergeSet. A missing file takes the defaults and is written. A file
// that ends early (an older build wrote fewer lines) keeps every value it held and takes the
// defaults only for what it lacks; a file damaged elsewhere is kept as "Corvel.sys.bad" and
// replaced by the defaults. BeepFlag is -1 after every read; an empty upper-air pattern reads
// as "*.*". True when the file was read whole.
bool GetMergeSettings();
void SaveMergeSettings();
// Every setting of the defaults column takes its default (FTPSingles and FTPMulti keep theirs).
void MergeSettingsDefaults();

// Corvel.PGM: read into the program preferences; on any failure the defaults are set and the
// file is written again (VELTWIN.SaveProgramMerge).
bool GetProgramMerge();

}  // namespace velt
