#pragma once
// The FTP logon of each upload kind: host, user name and password in VELT<cfg><kind>.FTP in
// the configuration folder (marker, version, the three texts, five reserved empty texts). The
// password is written protected (platform/PasswordStore.h) and the file is readable by its
// owner only; a clear password of an older file is read as it stands and protected at the
// next save.

#include <string>

namespace velt {

// DriveConfigs + "VELT" + CFGnum$ + FTPkind + ".FTP"
std::string FtpLogonFile();
// Reads the file of Net.FTPkind into FTPhost, FTPuser, FTPpassword. A missing or damaged file
// reads as three empty texts and is replaced by a file with empty fields (a damaged one is
// kept as ".bad").
void GetFTP();
// Writes the file of Net.FTPkind from the three words (nothing while settings may not be
// written).
void SaveFTP();

}  // namespace velt
