/*
 * Maps the two wave settings structures onto their files through ordered item lists that bind each
 * file position to a live variable. Loading and saving build the same list, so the order read
 * cannot drift from the order written. A load hands ReadOrRestore the matching save as a callback,
 * which rewrites the file when the defaults had to be taken.
 */
#include "analysis/WaveSettings.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SettingsFile.h"

namespace velt {

namespace {

using settings::Bind;
using settings::Items;
using settings::Kind;
using settings::Lay;
using settings::NL;

// The order here is the file format: moving, adding or dropping an item shifts the later ones for
// files already on disk. The two grid-line elements are stored apart, element 0 on the first line
// and element 1 at the start of the second.
Items WaveItems() {
    using W = WaveDiagramSettings;
    settings::From<W> f{WaveCfg};
    constexpr Kind I = Kind::Integer, B = Kind::Logical, T = Kind::Text;
    // The top's default follows the sounding diagram's upper limit at the time of the reset.
    const int16_t top = vb::CInt(Cfg.MBLimit);
    return Items{
        f(T, &W::WaveLeftScale_s), f(T, &W::WaveRightScale_s), f(B, &W::WaveGridLines, 0), f(B, &W::WaveAutoTop),
        Bind(I, WaveCfg.WaveTopPress, top), NL(),
        f(B, &W::WaveGridLines, 1), f(T, &W::WaveDistUnit_s), f(B, &W::WaveAutoRange), f(I, &W::WaveRange), NL(),
        Bind(B, Cfg.WindShafts, int16_t{-1}), Bind(T, Cfg.WindUnits_s, std::string("KNOTS")), f(T, &W::WaveVVUnit_s),
        f(B, &W::WaveLevelLine), NL(),
        f(T, &W::WaveAmpUnit_s), f(T, &W::WaveHgtUnit_s), NL(),
        f(B, &W::WaveDecay), f(I, &W::WaveDecayPct), f(I, &W::WaveDecayAt), NL(),
        // Three numbers and two texts of line 8 are kept free: written 0 and "", skipped.
        Lay(Kind::Zero), Lay(Kind::Zero), Lay(Kind::Zero), f(T, &W::WaveHgtRef_s), Lay(Kind::EmptyText),
        Lay(Kind::EmptyText), f(B, &W::WaveWide), Lay(Kind::ReadEnd), Lay(Kind::False), Lay(Kind::False), NL(),
    };
}

Items WaveListItems() {
    using L = WaveListSettings;
    settings::From<L> f{WaveListCfg};
    // The kind follows the field's width: OptionsTop and OptionsLeft are int32_t and need Long,
    // the listing window's position is int16_t and takes Integer.
    constexpr Kind I = Kind::Integer, G = Kind::Long, B = Kind::Logical, T = Kind::Text;
    return Items{
        f(G, &L::OptionsTop), f(G, &L::OptionsLeft), NL(),
        f(T, &L::ListHgtUnit_s), f(T, &L::ListSpdUnit_s), f(T, &L::ListVVUnit_s), f(T, &L::ListDistUnit_s), NL(),
        f(B, &L::ListInvert), NL(),
        f(I, &L::WaveListingLeft), f(I, &L::WaveListingTop), NL(),
    };
}

}  // namespace

std::string WaveConfigFile(const std::string& panelTag) {
    // With panel "3" and configuration "2" the name ends in VELTview3_2.WAV. The mode is looked up
    // at each call, so a load and its restoring save reach one file only while it stays unchanged.
    if (!panelTag.empty() && Modes.CustomViewMode)
        return Paths.DriveConfigs + "VELTview" + panelTag + "_" + Paths.CFGnum_s + ".WAV";
    return settings::ConfigFile(".WAV");
}

std::string WaveListConfigFile() { return settings::ConfigFile(".WVS"); }

void WaveConfigLoad(const std::string& panelTag) {
    WHATSUB("WaveConfigLoad");
    // The callback passes the same tag on, so defaults go to the panel file that failed and not to
    // the shared one.
    settings::ReadOrRestore(WaveConfigFile(panelTag), WaveItems(), [&] { WaveConfigSave(panelTag); });
    // A file that reads well can still hold an empty reference. This changes memory only; the file
    // keeps the empty text until the next save.
    if (WaveCfg.WaveHgtRef_s.empty()) WaveCfg.WaveHgtRef_s = "MSL";
    // The side-by-side display needs a wide screen.
    if (Screen.ws == 1) WaveCfg.WaveWide = 0;
}

// Writes the current values, the program-wide wind settings among them. A WaveWide cleared by an
// earlier load on a narrow screen is therefore saved as 0.
void WaveConfigSave(const std::string& panelTag) {
    WHATSUB("WaveConfigSave");
    settings::Save(WaveConfigFile(panelTag), settings::Compose(VersionCode, {WaveItems()}));
}

void WaveListConfigLoad() {
    WHATSUB("WaveListConfigLoad");
    settings::ReadOrRestore(WaveListConfigFile(), WaveListItems(), [] { WaveListConfigSave(); });
}

void WaveListConfigSave() {
    WHATSUB("WaveListConfigSave");
    settings::Save(WaveListConfigFile(), settings::Compose(VersionCode, {WaveListItems()}));
}

}  // namespace velt
