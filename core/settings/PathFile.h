#pragma once
// The path file VELT.SYS in the program folder (one for every configuration and user): the
// default configuration, the title and description of each configuration, whether the title
// is shown, the working folders chosen by hand and the password switches. Beside it velt.auf
// says whether all users share one set of settings ("Same") or each has his own ("Separate").
// Logical items hold -1/0 and are written #TRUE#/#FALSE#.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/VbArray.h"

namespace velt {

inline constexpr std::string_view kPathFile = "VELT.SYS";
inline constexpr std::string_view kAllUsersChoiceFile = "velt.auf";
inline constexpr int16_t kConfigurations = 7;  // highest configuration index

struct PathFileSettings {
    std::string DefaultCFGnum_s = "0";
    int16_t ShowConfigTitle = -1;
    int16_t PrintConfigTitle = -1;
    int16_t WorkingFlag = 0;  // the working folders were chosen by hand
    std::string DriveAllUsersManual;
    std::string DriveUserManual;
    int16_t MountainFileEdited = 0;
    int16_t ConfigCount = kConfigurations;
    vb::Array<std::string> ConfigTitle{kConfigurations};
    vb::Array<std::string> ConfigDescription{kConfigurations};
    // One option pair, never both on or both off after GetSys.
    int16_t PasswordAtStart = -1;
    int16_t PasswordForFunctions = 0;
    int16_t ProtectProgramOptions = 0;
    int16_t ProtectBatchTimer = 0;

    bool operator==(const PathFileSettings&) const = default;
};
inline PathFileSettings PathSys;

// Reads VELT.SYS and sets CFGnum$ from it; writes the defaults when the file is missing,
// unreadable or too old. A file of the three-configuration layout is carried over to eight.
void GetSys();
// Writes VELT.SYS when the program folder may be written; a failure is told to the user.
void SaveSys();
// "Same" or "Separate" from velt.auf ("Separate" when the file is missing or holds anything
// else).
std::string GetAllUserPath();
// The text that PrintConfig draws at the lower-left corner of the diagram ("VELT Config #4:
// title"), or nothing when the title is not shown (or not printed, on the printer).
std::string ConfigTitleText(const std::string& note, bool toPrinter = false);

}  // namespace velt
