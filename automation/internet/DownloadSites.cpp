#include "automation/internet/DownloadSites.h"

#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/SettingsFile.h"
#include "platform/PasswordStore.h"

namespace velt {

DownloadSite& DownloadSettings::row(long i) {
    if (i < 1 || i > count()) throw vb::RuntimeError(vb::err::SubscriptOutOfRange);
    return sites[static_cast<std::size_t>(i - 1)];
}

std::string DownloadFile() { return Paths.DriveConfigs + "VELT.DWN"; }

std::vector<DownloadSite> BuiltInSites() {
    return {
        {"UCAR/NCAR  (global)  (current only)", NetAddresses.UcarHost + "/weather/upper/current.rawins", "", "", "File",
         "Text"},
        {"University at Albany (SUNY)  (global)  (recent data)",
         NetAddresses.AlbanyHost + "/weather/data1/upperair/@Y@M@D@H_upa.wmo", "", "", "File", "Text"},
    };
}

namespace {

void SetDefaults() {
    Dwn = DownloadSettings{};
    Dwn.sites = BuiltInSites();
}

// The version code's first four characters compared as text, as the old files were.
bool VersionAtLeast(const std::string& version, const char* code) { return vb::Left(version, 4) >= code; }
// The quoted texts of the file have no escape for a double quote: one in a site's texts is
// written as a single quote.
std::string Unquoted(const std::string& s) { return vb::Replace(s, "\"", "'"); }

bool VersionAbove(const std::string& version, const char* code) { return vb::Left(version, 4) > code; }

void ReadFile(vb::ItemReader& r) {
    DownloadSettings d;
    r.lineInput();  // the marker, not compared
    const std::string version = r.readString();
    if (VersionAtLeast(version, "6617")) {
        d.FormHeight = r.readLong();
        d.ListHeight = r.readLong();
        d.FrameTop = r.readLong();
        for (int i = 0; i < 15; ++i) r.skipItem();  // reserved numbers, texts and flags
    }
    d.AskFileName = r.readFlag();
    const long n = r.readLong();
    if (n < 0) throw vb::RuntimeError(vb::err::InvalidCall);
    const std::string key = PasswordKeyFile();
    for (long i = 0; i < n; ++i) {
        DownloadSite s;
        s.name = r.readString();
        s.address = r.readString();
        s.user = r.readString();
        s.password = platform::UnprotectPassword(r.readString(), key);
        if (VersionAbove(version, "6608")) {
            s.ftpMode = r.readString();
            if (s.ftpMode.empty()) s.ftpMode = "File";
        }
        if (VersionAbove(version, "6639")) {
            s.httpMode = r.readString();
            if (s.httpMode != "Binary" && s.httpMode != "Text") s.httpMode = "Text";
        }
        d.sites.push_back(std::move(s));
    }
    if (d.FormHeight == 0 || d.ListHeight == 0 || d.FrameTop == 0) {
        d.FormHeight = kDownloadFormHeight;
        d.ListHeight = kDownloadListHeight;
        d.FrameTop = kDownloadFrameTop;
    }
    Dwn = std::move(d);
}

}  // namespace

void GetDownload() {
    if (Words.MSG == "restore original") {
        Words.MSG.clear();
        SetDefaults();
        SaveDownload();
        return;
    }
    const std::string path = DownloadFile();
    settings::ReadOutcome res = settings::TryRead(path, [](vb::ItemReader& r) { ReadFile(r); });
    if (res.ok) return;
    settings::KeepDamaged(path, res, settings::Folder::Config);
    if (res.existed) platform::RestrictToOwner(vb::ResolvePath(path) + ".bad");
    SetDefaults();
    SaveDownload();
}

void SaveDownload() {
    LogCheck("DownloadForm:SaveDownload:100  Timer = " + vb::CStr(Modes.TimerActive));
    LogCheck("DownloadForm:SaveDownload:200  Config = " + vb::CStr(Paths.SettingsWritable));
    if (Modes.TimerActive || Paths.SettingsWritable == 0) return;
    LogCheck("DownloadForm:SaveDownload:300  DriveConfig = " + Paths.DriveConfigs);
    try {
        const std::string key = PasswordKeyFile();
        vb::ItemWriter w;
        settings::WriteHeader(w, VersionCode);
        w.writeWhole(Dwn.FormHeight).writeWhole(Dwn.ListHeight).writeWhole(Dwn.FrameTop).endLine();
        for (int i = 0; i < 5; ++i) w.writeWhole(0);
        w.endLine();
        for (int i = 0; i < 5; ++i) w.writeText("");
        w.endLine();
        for (int i = 0; i < 5; ++i) w.writeBool(false);
        w.endLine();
        w.writeBool(Dwn.AskFileName != 0).endLine();
        w.writeWhole(Dwn.count()).endLine();
        for (const DownloadSite& s : Dwn.sites) {
            w.writeText(Unquoted(s.name)).endLine();
            w.writeText(Unquoted(s.address)).endLine();
            w.writeText(Unquoted(s.user)).endLine();
            w.writeText(platform::ProtectPassword(s.password, key)).endLine();
            w.writeText(Unquoted(s.ftpMode)).endLine();
            w.writeText(Unquoted(s.httpMode)).endLine();
        }
        const std::string path = DownloadFile();
        w.save(path);
        platform::RestrictToOwner(path);
    } catch (const std::exception&) {
        // A write that fails is dropped without a message.
    }
}

}  // namespace velt
