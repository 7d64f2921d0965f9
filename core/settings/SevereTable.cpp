#include "core/settings/SevereTable.h"

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsLayouts.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

// Files written before this version lack the Heat Burst row (row 21).
constexpr int kHeatBurstVersion = 6625;
constexpr int kHeatBurstRow = 21;

struct BuiltInRow {
    const char* label;
    int16_t scan;
    const char* name;  // nullptr: one of the depth-bearing names
    float low, high;
};

// The built-in table. Seven parameters are more severe when smaller ("CAP ", "HI ", "KO ",
// "LFC-", "LI ", "Seve", "SI "): their lower threshold is the larger number.
constexpr BuiltInRow kRows[kSevereParameters] = {
    {" 200 mb Spd", 0, "200 mb Wind Speed (kt)", 55, 85},
    {" 500 mb Spd", 1, "500 mb Wind Speed (kt)", 35, 50},
    {" 700 mb Spd", 0, "700 mb Wind Speed (kt)", 25, 35},
    {"700 mb T-Td", 0, "700 mb Dewpoint Depression (C)", 5, 7},
    {" 850 mb Spd", 1, "850 mb Wind Speed (kt)", 20, 30},
    {"  850 mb Td", 0, "850 mb Dewpoint (C)", 9, 12},
    {" 700-500 LR", 1, "700 - 500 mb lapse rate (C/km)", 7.5f, 8.5f},
    {"     Boyden", 0, "Boyden Index", 94, 99},
    {"        BRN", 0, "BRN - Bulk Richardson No.", 20, 40},
    {"  BRN Shear", 0, "BRN Shear (m\xB2/s\xB2)", 8, 13},  // \xB2: superscript two in Windows-1252
    {"        CAP", 0, "CAP Strength", 2, 1},
    {"  CAPE x km", 1, nullptr, 100, 200},
    {" CAPE Total", 1, "CAPE Total", 1000, 2500},
    {"     Craven", 1, "Craven SigSvr Parameter (mixed-layer lift)", 20, 50},
    {"         CT", 0, "CT - Cross Totals", 18, 25},
    {"      DCAPE", 1, nullptr, 600, 1000},
    {"  Delta ePT", 1, "Delta Theta-e (ePT)", 13, 20},
    {"        EHI", 1, nullptr, 2, 4},
    {"   GOES HMI", 1, "GOES HMI (Hybrid Microburst Index)", 8, 16},
    {"       Hail", 1, "Hail (inches)", 0.25f, 0.75f},
    {" Heat Burst", 1, "Heat Burst Index", 600, 900},
    {"         HI", 0, "HI - Humidity Index", 50, 30},
    {"         JI", 0, "JI - Jefferson Index", 20, 30},
    {"          K", 1, "K Index", 25, 35},
    {"         KO", 0, "KO Index", 6, 2},
    {"    LFC-LCL", 0, "LFC-LCL height (m)", 1700, 800},
    {"        LFC", 0, "LFC - Level of Free Convection (mb)", 640, 750},
    {"         LI", 1, "LI - Lifted Index", -3, -5},
    {"       MDPI", 1, "MDPI - Microburst Day Potential Index", 0.5f, 1},
    {"      NCAPE", 0, "NCAPE  (Normalized CAPE)", 0.1f, 0.3f},
    {"    S Index", 1, "S Index", 40, 46},
    {"        SCP", 1, "SCP - Supercell Composite Parameter", 3, 6},
    {"   Severity", 1, "Severity - Thunderstorm Severiry Index", 3, 2},
    {"       SHIP", 1, "SHIP - Significant Hail Parameter", 1, 2},
    {"  Showalter", 1, "SI - Showalter Index", 4, -4},
    {"srHelicity1", 1, "srH - storm-relative Helicity (0-1 km)", 50, 100},
    {"srHelicity2", 1, "srH - storm-relative Helicity (0-2 km)", 100, 200},
    {"srHelicity3", 1, "srH - storm-relative Helicity (0-3 km)", 150, 300},
    {"        STP", 1, "STP - Significant Tornado Parameter", 1, 2},
    {" Surface Td", 0, "Surface Dewpoint (C)", 13, 18},
    {"      SWEAT", 1, "SWEAT Index", 300, 600},
    {"    T2 Gust", 1, "T2 Gust (kt)", 35, 50},
    {"         TI", 1, "TI - Thompson Index", 30, 34},
    {"         TQ", 1, "TQ Index", 12, 17},
    {"         TT", 1, "TT - Total Totals", 45, 55},
    {"        VGP", 1, "VGP - Vorticity Generation Parameter", 0.15f, 0.25f},
    {"         VT", 0, "VT - Vertical Totals", 20, 26},
    {"        VTP", 0, "VTP - Violent Tornado Parameter", 1, 2},
    {" Waterspout1", 0, "Waterspout1 Index NWS", 41, 60},
    {"        WBZ", 1, "WBZ - WetBulb Zero Hgt (ft,AGL) *", 7000, 9000},
    {"     Windex", 1, "Windex (kt)", 35, 50},
    {"       WMSI", 1, "WMSI - Wet Microburst Severity Index", 10, 80},
};

std::string BuiltInName(int i) {
    switch (i) {
    case 12: return SevereCapeLabel();
    case 16: return SevereDcapeLabel();
    case 18: return SevereEhiLabel();
    default: return kRows[i - 1].name;
    }
}

void SetRowDefaults(int i) {
    const BuiltInRow& d = kRows[i - 1];
    Svr.SvrWxLabel(i) = d.label;
    Svr.SvrWxScan(i) = d.scan;
    Svr.SvrWxName(i) = BuiltInName(i);
    Svr.SvrWxWeight(i) = 1;
    Svr.SvrWxLow(i) = d.low;
    Svr.SvrWxHigh(i) = d.high;
}

// Every value but the editor's place takes its built-in default.
void TableDefaults() {
    for (int i = 1; i <= Svr.SvrWxNum; ++i) SetRowDefaults(i);
    Svr.SvrWxLow(0) = 5000;  // WBZ outer range, ft AGL
    Svr.SvrWxHigh(0) = 11000;
    Svr.SvrColorStrongOn = Svr.SvrColorModOn = Svr.SvrColorWeakOn = 0;
    const SevereTable fresh;
    Svr.SvrColorStrong = fresh.SvrColorStrong;
    Svr.SvrColorMod = fresh.SvrColorMod;
    Svr.SvrColorWeak = fresh.SvrColorWeak;
    Svr.DirRange200_s = Svr.DirRange500_s = Svr.DirRange700_s = Svr.DirRange850_s = "0+360";
}

void RefreshAfterRead() {
    for (int i = 1; i <= Svr.SvrWxNum; ++i) {
        std::string& name = Svr.SvrWxName(i);
        if (vb::InStr(name, "CAPE 0-") > 0) name = SevereCapeLabel();
        if (vb::InStr(name, "DCAPE ") > 0) name = SevereDcapeLabel();
        if (vb::InStr(name, "EHI -") > 0) name = SevereEhiLabel();
    }
    for (std::string* dir : {&Svr.DirRange200_s, &Svr.DirRange500_s, &Svr.DirRange700_s, &Svr.DirRange850_s})
        if (dir->empty() || *dir == "0") *dir = "0+360";
}

void UpdateNotice() {
    const std::string text =
        "One or more new parameters will be added to the Severe Weather Parameter Configuration Table.  You have 2 "
        "options..." +
        std::string(vb::CrLf2) + "1.  Yes = view old parameter listing with option to print values," + "\n" +
        "              and then continue with update." + std::string(vb::CrLf2) +
        "2.  No = update parameters and continue.";
    int answer = platform::CurrentPrompts().MsgBox(text, platform::style::YesNo | platform::style::Information,
                                                   "Software Update Notice");
    Words.MsgAnswer = answer;
    // The listing of the old file is the editors' notepad window; the old file itself stays
    // beside the new one as its ".bad" copy.
    if (answer == platform::answer::Yes) Words.MSG = "SevereWx";
}

}  // namespace

namespace settings {

Items SevereHeaderItems(bool shortHeader) {
    Items it{Bind(Kind::Single, Svr.SvrWxLow(0), Keep), Bind(Kind::Single, Svr.SvrWxHigh(0), Keep)};
    if (!shortHeader) {
        it.insert(it.end(), {Bind(Kind::Integer, Svr.SevereTop, Keep), Bind(Kind::Integer, Svr.SevereLeft, Keep),
                             Bind(Kind::Text, Svr.DirRange200_s, Keep), Bind(Kind::Text, Svr.DirRange500_s, Keep),
                             Bind(Kind::Text, Svr.DirRange700_s, Keep), Bind(Kind::Text, Svr.DirRange850_s, Keep),
                             Lay(Kind::Zero)});
    }
    it.push_back(NL());
    return it;
}

Items SevereRowItems(long i) {
    return Items{Bind(Kind::Text, Svr.SvrWxLabel(i), Keep),  Bind(Kind::Integer, Svr.SvrWxScan(i), Keep),
                 Bind(Kind::Text, Svr.SvrWxName(i), Keep),   Bind(Kind::Integer, Svr.SvrWxWeight(i), Keep),
                 Bind(Kind::Single, Svr.SvrWxLow(i), Keep),  Bind(Kind::Single, Svr.SvrWxHigh(i), Keep),
                 NL()};
}

Items SevereColorItems() {
    Items it{Bind(Kind::Logical, Svr.SvrColorStrongOn, Keep), Bind(Kind::Logical, Svr.SvrColorModOn, Keep),
             Bind(Kind::Logical, Svr.SvrColorWeakOn, Keep),    NL(),
             Bind(Kind::Long, Svr.SvrColorStrong, Keep),       Bind(Kind::Long, Svr.SvrColorMod, Keep),
             Bind(Kind::Long, Svr.SvrColorWeak, Keep),         NL(),
             Lay(Kind::ReadEnd)};
    for (Kind k : {Kind::Zero, Kind::EmptyText, Kind::False}) {
        Repeat(it, k, 5);
        it.push_back(NL());
    }
    return it;
}

}  // namespace settings

std::string SevereCapeLabel() { return "CAPE 0-" + vb::CStr(Pgm.CAPEdepth) + " km, AGL"; }
std::string SevereDcapeLabel() { return "DCAPE " + vb::Format(Pgm.DCAPEdepth, "0.0") + " km, AGL"; }
std::string SevereEhiLabel() { return "EHI - Energy Helicity Index: 0-" + vb::CStr(Pgm.EHIdepth) + " km, AGL"; }

void GetTable() {
    using namespace settings;
    WHATSUB("GetTable");
    LogCheck("VELTWIN/GetTable:100");
    Svr.SvrWxNum = kSevereParameters;
    Svr.SvrWxLabel.redim(Svr.SvrWxNum);
    Svr.SvrWxScan.redim(Svr.SvrWxNum);
    Svr.SvrWxName.redim(Svr.SvrWxNum);
    Svr.SvrWxWeight.redim(Svr.SvrWxNum);
    Svr.SvrWxLow.redim(Svr.SvrWxNum);
    Svr.SvrWxHigh.redim(Svr.SvrWxNum);

    if (Words.MSG == "RestoreTable") {
        TableDefaults();
        Words.MSG.clear();
        return;
    }

    const std::string path = ConfigFile(".TBL");
    bool fewerParameters = false;
    bool olderLayout = false;
    ReadOutcome res = TryRead(path, [&](vb::ItemReader& r) {
        r.readString();
        const std::string version = r.readString();
        // The version is the number in its first four characters ("6946X" -> 6946).
        const std::string digits = vb::Left(version, 4);
        if (digits.size() < 4 || !vb::IsNumeric(digits)) vb::Raise(vb::err::TypeMismatch, "version " + version);
        const bool older = vb::Val(digits) < kHeatBurstVersion;
        olderLayout = older || version.size() == 4;
        ReadItems(r, SevereHeaderItems(version.size() == 4));
        for (int i = 1; i <= Svr.SvrWxNum; ++i) {
            if (older && i == kHeatBurstRow) {
                SetRowDefaults(i);
            } else {
                ReadItems(r, SevereRowItems(i));
            }
            if (Svr.SvrWxLabel(i).empty() || Svr.SvrWxLabel(i) == "0") {
                fewerParameters = true;
                return;
            }
        }
        ReadItems(r, SevereColorItems());
    });
    if (res.ok && !fewerParameters) {
        RefreshAfterRead();
        // An older layout is carried over at once, so that it is not converted on every load.
        if (olderLayout) SaveTable();
        return;
    }
    if (fewerParameters) {
        UpdateNotice();
        res.ok = false;  // the user's table is replaced: keep a copy of it
    }
    TableDefaults();
    KeepDamaged(path, res, Folder::Config);
    SaveTable();
    if (Words.MSG == "SevereWx" && ShowOldSevereListing) ShowOldSevereListing();
}

void SaveTable() {
    using namespace settings;
    WHATSUB("SaveTable");
    if (!MayWrite(Folder::Config)) return;
    vb::ItemWriter w = Compose(VersionCodeX(), {SevereHeaderItems(false)});
    for (int i = 1; i <= Svr.SvrWxNum; ++i) WriteItems(w, SevereRowItems(i));
    WriteItems(w, SevereColorItems());
    Save(ConfigFile(".TBL"), w);
}

}  // namespace velt
