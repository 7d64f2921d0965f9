#pragma once
// Where the programs find their folders: the program folder of an executable, and the per-user,
// all-users and configuration folders the environment names. Both programs use these, so the
// merge utility and the main program agree on every folder.

#include <string>

namespace velt {

// Where this machine keeps the folders; each ends with "/", or is empty when unknown.
struct FolderPlaces {
    std::string user;      // per-user folder
    std::string allUsers;  // all-users folder
    std::string config;    // configuration folder chosen by the environment (empty: velt.auf decides)
    std::string home;      // the user's home folder
};
// The places from the environment (HOME, XDG_DATA_HOME and the three VELT_ variables).
FolderPlaces EnvironmentFolderPlaces();

// A folder name with exactly one trailing "/" (and "\" of an old settings file turned into "/").
std::string FolderName(std::string folder);

// The program folder of an executable in `exeFolder`: that folder itself in a build, where the
// shipped files lie beside the executables, or "../share/velt/" of an installed copy (the
// executables in <prefix>/bin, the shipped files and help pages in <prefix>/share/velt).
std::string ProgramFolderOf(const std::string& exeFolder);

// A folder this user may write, or may create.
bool FolderWritable(const std::string& folder);

}  // namespace velt
