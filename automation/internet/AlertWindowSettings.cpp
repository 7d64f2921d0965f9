#include "automation/internet/AlertWindowSettings.h"

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsFile.h"

namespace velt {

std::string AlertWindowFile() { return settings::ConfigFile(".ALT"); }

void GetAlerts() {
    const std::string path = AlertWindowFile();
    AlertWindowSettings s;
    settings::ReadOutcome res = settings::TryRead(path, [&](vb::ItemReader& r) {
        r.readString();
        r.readString();
        s.Top = r.readInteger();
        s.Left = r.readInteger();
        s.Height = r.readInteger();
        s.Volume = r.readInteger();
        s.Sound = r.readString();
        s.PlayMode = r.readString();
    });
    if (res.ok) {
        AlertWin = s;
        return;
    }
    settings::KeepDamaged(path, res, settings::Folder::Config);
    AlertWin = {};
    SaveAlerts();
}

void SaveAlerts() {
    const AlertWindowSettings& s = AlertWin;
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    w.writeWhole(s.Top).writeWhole(s.Left).writeWhole(s.Height).endLine();
    w.writeWhole(s.Volume).writeText(s.Sound).writeText(s.PlayMode).endLine();
    settings::Save(AlertWindowFile(), w);
}

}  // namespace velt
