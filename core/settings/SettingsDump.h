#pragma once
// VELT.SET in the all-users folder: the running configuration's settings, one labelled value
// a line, for the user and for support to read. Nothing reads it back. It is rewritten after
// every save of the program preferences, the diagram configuration and the system settings.

#include <string>
#include <string_view>

namespace velt {

inline constexpr std::string_view kSettingsDumpFile = "VELT.SET";

// Writes the dump when the program folder may be written (ServerPC), as the original rule
// has it, although the file lies in the all-users folder.
void Configurations();

// An address with a user name and password ("ftp://user:secret@host/...") with the password
// replaced by asterisks; any other text unchanged. The dump is meant to be sent to others.
std::string MaskPassword(std::string_view text);

}  // namespace velt
