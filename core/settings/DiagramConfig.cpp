/*
 * Reads, repairs and saves the diagram configuration held in the shared Cfg. Three item lists tie
 * its fields to their places in the file, and reading, setting defaults and writing all run over
 * these lists in the same order. GetConfig either repairs what it read or falls back on defaults
 * and saves, then sets the fields derived from the result. The flags in Modes choose the file and
 * change some of the items, so they must be set before a call.
 */
#include "core/settings/DiagramConfig.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsDump.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

DiagramConfig::DiagramConfig() {
    for (int i = 1; i <= kCustomLines; ++i) {
        CustomLineStyle(i) = 1;
        CustomLineUnits(i) = "meters";
        CustomLineRef(i) = "agl";
        CustomTempUnits(i) = "C";
        CustomLineKind_s(i) = "Tmp";
    }
}

namespace settings {

namespace {
using C = DiagramConfig;
constexpr Kind I = Kind::Integer, L = Kind::Long, S = Kind::Single, B = Kind::Logical, T = Kind::Text;
}  // namespace

// Lines 3 to 24.
Items ConfigItemsHead() {
    // The mode is looked at while the list is built, so a list must be built afresh for each use
    // and not kept across a change of mode.
    From<C> f{Cfg};
    // The hodograph inset stays as it is when the section window's skew-T takes the defaults.
    Item plotHodo = Modes.CrossSectionFlag ? f.keep(B, &C::PlotHodo) : f(B, &C::PlotHodo);
    // The position in this list is the file format: adding, removing or moving an entry shifts
    // what follows it in files already stored. NL ends a line, and a Lay entry holds a place that
    // has no field behind it.
    return Items{
        f(I, &C::DiagramType), f(B, &C::AutoHighAltEmagram), f(B, &C::EmagramTempLines), f(B, &C::TephigramWarning),
        NL(),
        f(I, &C::YGridInterval), f(T, &C::YGridUnits_s), f(S, &C::MBLimit), f(B, &C::AutoMBSelect),
        f(B, &C::AutoMBSelect2), f(I, &C::CursorDrawMode), NL(),
        f(B, &C::ShadeGroundBlock), f(B, &C::AnalysesBoxWide), NL(),
        f(B, &C::StabilityBars), f(B, &C::WindPlotsBox), f(B, &C::AnalysesBox), f(B, &C::AllTTAALines), NL(),
        f(B, &C::SurfaceLine), Lay(Kind::False), f(T, &C::FreezingLevelPick_s), f(B, &C::CfgSpareFlag), NL(),
        f(T, &C::HeightMode_s), f(B, &C::HeightScale), f(B, &C::ICAOLine), f(I, &C::ICAOEvery), NL(),
        f(T, &C::TempUnits_s), f(B, &C::TempDualScale), f(I, &C::TempGridInterval), f(T, &C::TempGridScaling_s),
        f(S, &C::TempMin), f(S, &C::TempMax), NL(),
        f(I, &C::DryAdiabats), f(I, &C::SatAdiabats), f(I, &C::MixRatioLines), NL(),
        f(L, &C::DryColor), f(L, &C::SatColor), f(L, &C::WetColor), NL(),
        f(B, &C::DryLabel), f(B, &C::SatLabel), f(B, &C::WetLabel), NL(),
        f(I, &C::DryLineStyle), f(I, &C::SatLineStyle), f(I, &C::MixLineStyle), NL(),
        f(S, &C::DryRefVal), f(B, &C::DryRefPlot), f(B, &C::DryRefLabel), NL(),
        f(S, &C::SatRefVal), f(B, &C::SatRefPlot), f(B, &C::SatRefLabel), NL(),
        f(S, &C::MixRefVal), f(B, &C::MixRefPlot), f(B, &C::MixRefLabel), NL(),
        f(I, &C::TTdThickLines), f(B, &C::TTdDots), f(B, &C::TTdCircles), f(I, &C::TdLines), NL(),
        f(L, &C::TempTraceColor), f(L, &C::DewTraceColor), NL(),
        f(L, &C::ParcelColor), f(L, &C::WetBulbColor), f(L, &C::VirtualTempColor), f(L, &C::FrostPointColor), NL(),
        f(B, &C::WindShafts), f(B, &C::WindDots), f(T, &C::WindDisplay_s), f(T, &C::WindUnits_s), NL(),
        f(B, &C::ThermoMain), f(I, &C::ThermoDisplayType), f(I, &C::Thermo1Num), f(B, &C::ThermoEurope),
        f(B, &C::ThermoCAPE), f(B, &C::ThermoFog), NL(),
        f(T, &C::ThermoRef_s), f(T, &C::ThermoUnits_s), f(T, &C::PTunits), f(B, &C::TransparentFont), NL(),
        plotHodo, f(B, &C::PlotStormMotion), f(I, &C::HodoGridOrigin), f(S, &C::HodoDepthTop), NL(),
        f(T, &C::HodoLocation_s), f(T, &C::HodoDepthMode_s), f(B, &C::HodoManualScale), f(I, &C::HodoMaxWind), NL(),
    };
}

// Lines 25 to 60: the two loops over the custom lines.
Items ConfigItemsCustomLines() {
    From<C> f{Cfg};
    Items it;
    for (long i = 1; i <= kCustomLines; ++i)
        it.insert(it.end(), {f(B, &C::CustomLinePlot, i), f(B, &C::CustomLineLabel, i), f(T, &C::CustomLineText, i),
                             f(I, &C::CustomLineStyle, i), NL(), f(L, &C::CustomLineColor, i),
                             f(L, &C::CustomLineValue, i), NL()});
    // Kept apart from the first loop because the file holds the first group for all the custom
    // lines before the second begins; merging the loops would change the order.
    for (long i = 1; i <= kCustomLines; ++i)
        it.insert(it.end(), {f(T, &C::CustomLineUnits, i), f(T, &C::CustomLineRef, i), f(T, &C::CustomTempUnits, i),
                             f(T, &C::CustomLineKind_s, i), NL(), f(B, &C::CustomTempLabel, i), NL()});
    return it;
}

// Lines 61 to 66.
Items ConfigItemsTail() {
    From<C> f{Cfg};
    // Fields bound with keep, such as ShowSoundingTitle and MBLimitSaved, stay as they are when
    // the defaults are set.
    Items it{
        f.keep(B, &C::ShowSoundingTitle), f(S, &C::HodoDepthBase), f(B, &C::LogoImage), f(Kind::Path, &C::LogoFile_s),
        NL(),
        f(I, &C::ThermoColumns), f(T, &C::OzoneUnits_s), f(I, &C::UVWmode), f.keep(B, &C::AnalysesBoxBoth),
        f(B, &C::MissingTdMark), f(I, &C::HodoDataDots), f(I, &C::LogoPosition), NL(),
        f(T, &C::FreezingLevels_s), f(T, &C::ThermoHeightUnits_s), f(T, &C::VerticalMode_s),
        f.keep(S, &C::MBLimitSaved), f(B, &C::PlotMeanWind), f(B, &C::ShowMETAR), f(B, &C::CursorLine),
        f(B, &C::ScrollerBar), NL(),
        f(T, &C::HeightScaleUnits_s), f(T, &C::BarsMode_s), Lay(Kind::False), f.keep(B, &C::UTCOffsetText),
        f.keep(B, &C::ThickHeightLines), f.keep(B, &C::ThickTempLines), NL(),
        Lay(Kind::EmptyText), Lay(Kind::EmptyText), f(S, &C::MBAutoValue1), f(S, &C::MBAutoValue2),
        f(S, &C::MBAutoValue3), Lay(Kind::ReadEnd), Lay(Kind::False), Lay(Kind::False), Lay(Kind::False), NL(),
    };
    // The last line holds eight places without a field: two empty texts, three zeros and three
    // False.
    for (Kind k : {Kind::EmptyText, Kind::EmptyText, Kind::Zero, Kind::Zero, Kind::Zero, Kind::False, Kind::False,
                   Kind::False})
        it.push_back(Lay(k));
    it.push_back(NL());
    return it;
}

}  // namespace settings

namespace {

using namespace settings;

void ConfigDefaults() {
    SetDefaults(ConfigItemsHead());
    SetDefaults(ConfigItemsCustomLines());
    SetDefaults(ConfigItemsTail());
    // The scanner's values go on top of the general defaults, so this must follow the three calls
    // above. Flags use -1 for on and 0 for off.
    if (Modes.ScanMode) {
        // The scanner draws a bare diagram: no bars, box, inset or ground shading.
        DiagramConfig& c = Cfg;
        c.StabilityBars = c.SurfaceLine = c.AnalysesBox = c.ShadeGroundBlock = 0;
        c.HeightMode_s = "AGL";
        c.ThermoRef_s = "MSL";
        c.ThermoDisplayType = 0;
        c.PlotHodo = 0;
        c.HeightScale = c.WindPlotsBox = c.AutoHighAltEmagram = c.AutoMBSelect = c.AutoMBSelect2 = -1;
        c.DiagramType = 1;
        c.TTdThickLines = 1;
        c.TdLines = 2;
        c.TempTraceColor = 255;
        c.DewTraceColor = 32768;  // green
        c.TTdDots = c.TTdCircles = 0;
        c.WindDisplay_s = "Shafts";
        c.DryAdiabats = c.SatAdiabats = c.MixRatioLines = 0;
    }
}

// Runs only after a complete read. It treats 0, or the text "0", as not set in the fields tested
// for it, and replaces values that the program does not know.
void RepairAfterRead() {
    DiagramConfig& c = Cfg;
    if (c.MBLimit == 0) c.MBLimit = 100;
    if (c.MBLimitSaved == 0) c.MBLimitSaved = 100;
    if (c.MBAutoValue1 == 0) c.MBAutoValue1 = 16;
    if (c.MBAutoValue2 == 0) c.MBAutoValue2 = 50;
    if (c.MBAutoValue3 == 0) c.MBAutoValue3 = 10;
    // The comparison is exact, so "km" in small letters also becomes "PR".
    if (c.VerticalMode_s != "KM" && c.VerticalMode_s != "PR") c.VerticalMode_s = "PR";
    if (c.ThermoHeightUnits_s == "0") c.ThermoHeightUnits_s = "KM";
    // A value out of range takes the default, not the nearest limit: 12 becomes 2, not 9.
    if (c.TTdThickLines < 1 || c.TTdThickLines > 9) c.TTdThickLines = 2;
    if (c.ThermoColumns < 1 || c.ThermoColumns > 2) c.ThermoColumns = 1;
    if (c.OzoneUnits_s == "0") c.OzoneUnits_s = "nbar";
    if (c.HodoDataDots == 0) c.HodoDataDots = 1;
    if (c.HeightMode_s != "AGL" && c.HeightMode_s != "MSL") c.HeightMode_s = "MSL";
    if (c.FreezingLevels_s == "0") c.FreezingLevels_s = "all";
    if (c.HeightScaleUnits_s.empty()) c.HeightScaleUnits_s = "Both";
    if (c.BarsMode_s == "0") c.BarsMode_s = "Temp";
    // The section window has no tephigram of its own.
    if (Modes.CrossSectionFlag && c.DiagramType == 2) c.DiagramType = 0;
}

}  // namespace

// The first match wins, so "Soaring" has its own file in every mode, and the section window comes
// before the scanner and Custom View. The argument is otherwise used only in Custom View mode,
// where "3" gives VELTview3 and the suffix.
std::string ConfigFileName(const std::string& arg) {
    const std::string& dir = Paths.DriveConfigs;
    if (arg == "Soaring") return dir + "VELTsoar" + Paths.CFGnum_s + ".CFG";
    if (Modes.CrossSectionFlag) return dir + "WideSkewT" + Paths.CFGnum_s + ".CFG";
    if (Modes.ScanMode) return dir + "VELTscan" + Paths.CFGnum_s + ".CFG";
    if (Modes.CustomViewMode) return dir + "VELTview" + arg + Modes.CustomViewSuffix + ".CFG";
    return ConfigFile(".CFG");
}

void GetConfig(const std::string& arg) {
    WHATSUB("GetConfig");
    const std::string path = ConfigFileName(arg);
    bool customLinesRead = false;
    ReadOutcome res = TryRead(path, [&](vb::ItemReader& r) {
        ReadHeader(r);
        ReadItems(r, ConfigItemsHead());
        ReadItems(r, ConfigItemsCustomLines());
        // Set between the second and third lists, to tell a read that fails in the tail from one
        // that fails earlier. In the first case the tail fields not reached keep what Cfg held
        // before.
        customLinesRead = true;
        ReadItems(r, ConfigItemsTail());
    });
    if (res.ok) {
        RepairAfterRead();
    } else {
        // A file that ends after the custom lines comes from a version that had no more:
        // what it holds stays.
        if (customLinesRead)
            Cfg.ShowSoundingTitle = -1;
        else
            ConfigDefaults();
        // Must come before SaveConfig, which writes to the same path, while the file that failed
        // is still there.
        KeepDamaged(path, res, Folder::Config);
        SaveConfig(arg);
    }
    // These three are not in the file and are set from the final values, whether those were read
    // or are defaults.
    Cfg.PrevDiagramType = Cfg.DiagramType;
    Cfg.MBLimitInt = vb::CInt(Cfg.MBLimit);
    Cfg.MBLimitLast = Cfg.MBLimit;
    // Matters after a failed read, since RepairAfterRead has already replaced an empty mode on the
    // other path.
    if (Cfg.HeightMode_s.empty()) Cfg.HeightMode_s = "MSL";
}

void SaveConfig(const std::string& arg) {
    WHATSUB("SaveConfig");
    // This return also skips the Configurations call at the end.
    if (!MayWrite(Folder::Config) || Modes.DownloadMode) return;
    try {
        Save(ConfigFileName(arg), Compose(VersionCode, {ConfigItemsHead(), ConfigItemsCustomLines(), ConfigItemsTail()}));
    } catch (const vb::RuntimeError&) {
        // Writing the diagram settings never interrupts the caller; the old file stays whole.
    }
    // Reached after a failed write too, because the error is caught above.
    Configurations();
}

// Stores one change without storing whatever else differs in the running settings. If Cfg has
// DiagramType 1, the file has 0 and the choice sets CursorLine, the file keeps 0 and gains the new
// CursorLine, while Cfg keeps 1. The choice is called twice on different contents, so it should
// set a fixed value; one that flips a flag could end differently in memory and in the file.
void SaveConfigChoice(const std::function<void(DiagramConfig&)>& choice) {
    WHATSUB("SaveConfigChoice");
    // Applied first, so the change takes effect in the running program even when nothing may be
    // written.
    choice(Cfg);
    if (!MayWrite(Folder::Config) || Modes.DownloadMode) return;
    // Copied after the choice is applied and before GetConfig overwrites Cfg with the stored file.
    const DiagramConfig inForce = Cfg;
    GetConfig("");
    choice(Cfg);
    SaveConfig("");
    // Brings back the running settings, including the derived fields that GetConfig set from the
    // file.
    Cfg = inForce;
}

}  // namespace velt
