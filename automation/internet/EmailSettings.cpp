#include "automation/internet/EmailSettings.h"

#include "automation/internet/InternetState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsFile.h"
#include "platform/PasswordStore.h"

namespace velt {

namespace {

// The file's quoted texts have no escape for a double quote: one typed into a box is written
// as a single quote.
std::string Quoted(const std::string& s) { return vb::Replace(s, "\"", "'"); }

}  // namespace

std::string EmailSettingsFile() { return settings::ConfigFile(".EML"); }

void GetEmails() {
    WHATSUB("GetEmails");
    const std::string path = EmailSettingsFile();
    EmailSettings e;
    int16_t tested = 0;
    std::string password;
    settings::ReadOutcome res = settings::TryRead(path, [&](vb::ItemReader& r) {
        r.readString();
        r.readString();
        tested = r.readFlag();
        e.Server = r.readString();
        e.Pop3Server = r.readString();
        e.From = r.readString();
        e.To = r.readString();
        e.Cc = r.readString();
        e.Subject = r.readString();
        e.Login = r.readFlag();
        e.SSL = r.readFlag();
        r.readFlag();
        r.readFlag();
        e.Port = r.readSingle();
        for (int i = 0; i < 4; ++i) r.readDouble();
        e.UserName = r.readString();
        password = r.readString();
    });
    if (res.ok) {
        if (e.Port == 0) e.Port = 25;
        e.Password = platform::UnprotectPassword(password, PasswordKeyFile());
        Eml = e;
        EmailTested = tested;
        return;
    }
    settings::KeepDamaged(path, res, settings::Folder::Config);
    if (res.existed) platform::RestrictToOwner(vb::ResolvePath(path) + ".bad");
    Eml = {};
    EmailTested = 0;
    SaveEmails();
}

void SaveEmails() {
    WHATSUB("SaveEmails");
    const EmailSettings& e = Eml;
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    w.writeBool(EmailTested != 0).endLine();
    w.writeText(Quoted(e.Server)).writeText(Quoted(e.Pop3Server)).writeText(Quoted(e.From)).writeText(Quoted(e.To));
    w.writeText(Quoted(e.Cc)).writeText(Quoted(e.Subject)).endLine();
    w.writeBool(e.Login != 0).writeBool(e.SSL != 0).writeBool(false).writeBool(false).endLine();
    w.writeSingle(e.Port);
    for (int i = 0; i < 4; ++i) w.writeWhole(-999);
    w.endLine();
    w.writeText(Quoted(e.UserName)).writeText(platform::ProtectPassword(e.Password, PasswordKeyFile()));
    for (int i = 0; i < 3; ++i) w.writeText("");
    w.endLine();
    const std::string path = EmailSettingsFile();
    if (settings::Save(path, w)) platform::RestrictToOwner(vb::ResolvePath(path));
}

void ReadEmailTested() {
    EmailTested = 0;
    int16_t tested = 0;
    if (settings::TryRead(EmailSettingsFile(), [&](vb::ItemReader& r) {
            r.readString();
            r.readString();
            tested = r.readFlag();
        }).ok)
        EmailTested = tested;
}

}  // namespace velt
