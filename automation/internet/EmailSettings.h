#pragma once
// The SMTP settings of a configuration, VELT<cfg>.EML in the configuration folder: marker and
// version, the tested mark, the six texts (server, POP3 server, sender, recipients, Cc,
// subject), Login and SSL with two reserved switches, the port with four reserved numbers, the
// user name and password with three reserved texts. The password is written protected
// (platform/PasswordStore.h) and the file is readable by its owner only; a clear password of an
// older file is read as it stands and protected at the next save.

#include <cstdint>
#include <string>

namespace velt {

inline constexpr const char* kDefaultMailSubject = "VELT Weather Alert";

struct EmailSettings {
    std::string Server;
    std::string Pop3Server;  // stored, never used for sending
    std::string From;
    std::string To;  // several addresses separated by ";"
    std::string Cc;
    std::string Subject = kDefaultMailSubject;
    int16_t Login = 0;  // send the user name and password
    int16_t SSL = 0;    // connect with TLS from the start
    float Port = 25;
    std::string UserName;
    std::string Password;  // in clear in memory only
};
inline EmailSettings Eml;

// -1 once the configuration has passed a test mail: only then can the settings be saved, the
// notes window mail its report and the Batch & Timer window switch on alert mails.
inline int16_t EmailTested = 0;

// DriveConfigs + "VELT" + CFGnum$ + ".EML"
std::string EmailSettingsFile();
// Reads the file into Eml and EmailTested. On any failure every setting takes its default
// (EmailTested false), a damaged file is kept as ".bad", and the file is written anew.
void GetEmails();
// Writes the file from Eml and EmailTested (nothing while settings may not be written).
void SaveEmails();
// What the start-up and the Batch & Timer window learn from the file: EmailTested from line 3
// when the file can be read that far, else false.
void ReadEmailTested();

}  // namespace velt
