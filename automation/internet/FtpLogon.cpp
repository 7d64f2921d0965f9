/*
 * Loads and stores one logon per upload kind, with Net as the place both directions share. The
 * caller sets Net.FTPkind first, because it picks the file; a failed read clears the three logon
 * words and saves them at once.
 */
#include "automation/internet/FtpLogon.h"

#include "automation/internet/InternetState.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsFile.h"
#include "platform/PasswordStore.h"

namespace velt {

std::string FtpLogonFile() { return settings::ConfigFile(Net.FTPkind + ".FTP"); }

void GetFTP() {
    const std::string path = FtpLogonFile();
    // The texts go into locals first, so a read that breaks off halfway leaves no half-filled
    // logon in Net.
    std::string host, user, password;
    settings::ReadOutcome res = settings::TryRead(path, [&](vb::ItemReader& r) {
        // Marker line and version are stepped over; their values are not used here.
        r.lineInput();
        r.readString();
        host = r.readString();
        user = r.readString();
        password = r.readString();
    });
    if (res.ok) {
        Net.FTPhost = host;
        Net.FTPuser = user;
        Net.FTPpassword = platform::UnprotectPassword(password, PasswordKeyFile());
        return;
    }
    settings::KeepDamaged(path, res, settings::Folder::Config);
    // The damaged copy can still hold a password, so it gets the same owner-only access; a missing
    // file leaves no copy to restrict.
    if (res.existed) platform::RestrictToOwner(vb::ResolvePath(path) + ".bad");
    Net.FTPhost.clear();
    Net.FTPuser.clear();
    Net.FTPpassword.clear();
    SaveFTP();
}

// The quoted texts of the file have no escape for a double quote: one typed into the host or
// the user name is written as a single quote.
void SaveFTP() {
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    w.writeText(vb::Replace(Net.FTPhost, "\"", "'")).writeText(vb::Replace(Net.FTPuser, "\"", "'")).writeText(platform::ProtectPassword(Net.FTPpassword, PasswordKeyFile()));
    w.endLine();
    for (int i = 0; i < 5; ++i) w.writeText("");
    w.endLine();
    const std::string path = FtpLogonFile();
    if (settings::Save(path, w)) platform::RestrictToOwner(path);
}

}  // namespace velt
