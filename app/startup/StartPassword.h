#pragma once
// The start-up password question. The password file and its functions are the settings
// password's (core/settings/PasswordFile.h), which the password window shares.

#include "core/settings/PasswordFile.h"

namespace velt {

// The start-up check (the start window's Password): reads VELT.ABC and, when a password is
// set and PasswordAtStart is on, asks for it until the right one is typed ("Wrong password"
// after each wrong one). An empty answer (Cancel) ends the program; so does a damaged file,
// after its message (ProgramHalt).
void Password();

}  // namespace velt
