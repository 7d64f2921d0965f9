/*
 * Moves the program preferences between Pgm and the .PGM file of the current configuration. Two
 * item lists describe the records before and after the alert rules, and the rules, whose number
 * varies, are read and written by loops between them; load and save share the lists, so one edit
 * changes both. GetProgram reads and then repairs the values, or on failure installs defaults and
 * saves them. SaveProgram writes the file and then refreshes the readable dump, and
 * SaveProgramMerge writes a smaller selection under a fixed name.
 */
#include "core/settings/ProgramPreferences.h"

#include <algorithm>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsDump.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

namespace settings {

namespace {
using P = ProgramPreferences;
constexpr Kind I = Kind::Integer, S = Kind::Single, D = Kind::Double, B = Kind::Logical, T = Kind::Text,
               Pth = Kind::Path;
}  // namespace

// Records 3 to 27: everything before the alert rules.
Items ProgramItemsHead(bool readResolution) {
    // The order here is the file format. With readResolution false a filler takes the place of
    // Resolution, so the record keeps its length and the value in Pgm stays as it was. AlertCount
    // has to be the last item, because the rules that it counts come next in the file.
    From<P> f{Pgm};
    Items it{
        f(B, &P::ShortcutCheck), f(T, &P::GPMunits_s), f(I, &P::Hemisphere), f(D, &P::ScreenColor), NL(),
        f(I, &P::WindPlotRatio), f(I, &P::WindPlotRatioX), f(I, &P::SpecialDataValue),
        f(B, &P::RDXPreselectScanFlag), Lay(Kind::False), NL(),
        f(B, &P::WindPlotAutoFilterTF), f(B, &P::FontSizeFixed), f(B, &P::EffectiveSRHflag), NL(),
        f(I, &P::Feathers), f(T, &P::QNH_s), f(T, &P::PressureUnits_s), f(B, &P::MonthYearOption),
        f(B, &P::CompareOption), NL(),
        f(T, &P::SigLevelLabels), f(I, &P::RecentFilesMain), f(I, &P::RecentFilesSection), f(B, &P::AutoDirUpdate),
        NL(),
        f(I, &P::CATtype), f(B, &P::ShearCheck), f(I, &P::IceType), f(D, &P::IcingRH), f(T, &P::SatVaporPres_s),
        NL(),
        f(I, &P::StormMethod), f(S, &P::WindShearXLayerTop), f(I, &P::EHIdepth), f(I, &P::DuctingThreshold), NL(),
        f(I, &P::UTCoffset), f(I, &P::PercentOption), f(S, &P::ShearSRLayerDeg), f(S, &P::ShearSRLayerPct), NL(),
        f(S, &P::ShearLayer1), f(S, &P::ShearLayer2), f(S, &P::ShearLayer3), NL(),
        f(I, &P::InversionThreshold), f(S, &P::InversionSegment), f(B, &P::CFRLmode), NL(),
        f(I, &P::LPLmode), f(B, &P::MultiLift), f(I, &P::SearchDepth), f(I, &P::CCLMeanLayer),
        f(I, &P::CCLMeanLayer2), NL(),
        f(T, &P::CAPEBaseLevel_s), f(S, &P::CAPETempBase), f(I, &P::CAPEInterval), f(B, &P::MPLDisplay),
        f(B, &P::ThermoFlag), NL(),
        f(I, &P::CAPEDepthDisplay), f(I, &P::CAPEdepth), f(I, &P::VGPdepth), f(I, &P::Option15), NL(),
        f(T, &P::DCAPEmode_s), f(B, &P::HailRegion), f(T, &P::DefaultDiagram_s), NL(),
        f(S, &P::MovieTime), f(B, &P::Skiploop), f(B, &P::LoopNoReScaling), NL(),
        f(S, &P::FontAdjust), f(S, &P::FontAdjustHodo), f(S, &P::FontAdjustRatio), NL(),
        f(B, &P::RDXElevFlag), f(I, &P::RDXElevM), f(S, &P::DCAPEdepth), f(T, &P::RHmethod), f(T, &P::ExportMode),
        f(B, &P::PBLHolzworth), f(B, &P::PBLHeffter), f(B, &P::PBLQ), f(I, &P::PBLUpperLimit), NL(),
        f(T, &P::RDXPreselectScanmode_s), f(T, &P::CloudWaterLWC_s), f(T, &P::FontSize_s), f(B, &P::FontAdjustAuto),
        f(B, &P::DesertMode), f(B, &P::GSDDataAdjust), NL(),
        f(B, &P::PBLOnlyOne), f(B, &P::RDXOption), f(B, &P::SodarOption), f(B, &P::LidarOption),
        f(I, &P::SurfaceWindPct), f(I, &P::RDXValue), f(I, &P::CloudsTop), f(I, &P::CloudsLeft),
        f(T, &P::FileListMode_s), f(T, &P::RefracUnits_s), NL(),
        f(I, &P::SRTopTrad), f(I, &P::SRBotTrad), f(I, &P::SRTopBunkers), f(I, &P::SRBotBunkers),
        f(I, &P::RecentFilesLidar), f.keep(S, &P::RoughnessLength), Lay(Kind::Zero), f(T, &P::AlertStations_s),
        NL(),
        f(Pth, &P::OzoneFile1_s), f(Pth, &P::OzoneFile2_s), f(I, &P::SpecialOption1), f(I, &P::SpecialOption2),
        f(B, &P::RadarOption), NL(),
        readResolution ? f(I, &P::Resolution) : Lay(Kind::Zero), NL(),
        f(I, &P::DTGformat), f(B, &P::LocalTimeOption), f(T, &P::HelpType), NL(),
        f(I, &P::AlertWinTop), f(I, &P::AlertWinLeft), f(I, &P::AlertWinWidth), NL(),
        f(I, &P::AlertCount), NL(),
    };
    return it;
}

// Records 29 to 32: everything after the alert rules.
Items ProgramItemsTail() {
    From<P> f{Pgm};
    Items it{
        f(B, &P::AlertOption1), f(B, &P::BunkersUniversalWind), f.keep(B, &P::IncludePBLTKE), f(B, &P::DCAPEcolor),
        f(B, &P::MountainTurbulence), Lay(Kind::False), NL(),
        f(B, &P::ScrollWithLoop), f(B, &P::VICAPSmode), f(B, &P::AlertsOn), f.keep(B, &P::PBLStull),
        Lay(Kind::True), Lay(Kind::True), NL(),
        f(T, &P::SSTunits_s), f(T, &P::TimeSeriesRule_s), Lay(Kind::EmptyText), Lay(Kind::EmptyText),
        Lay(Kind::EmptyText), NL(),
        f(S, &P::SST), f(I, &P::ThickLines), f(I, &P::BestParcelMethod), Lay(Kind::ReadEnd), Lay(Kind::Zero),
        Lay(Kind::Zero), NL(),
    };
    return it;
}

Items MergePreferencesItems() {
    From<P> f{Pgm};
    Items it{f(I, &P::DTGformat), f(T, &P::FontSize_s), f(B, &P::FontAdjustAuto), f(S, &P::FontAdjustRatio), NL()};
    Repeat(it, Kind::Zero, 5);
    it.insert(it.end(), {NL(), f(B, &P::ShortcutCheck), f(B, &P::GSDDataAdjust), NL(), f(B, &P::RDXOption),
                         f(I, &P::RDXValue), f(B, &P::RDXElevFlag), f(I, &P::RDXElevM),
                         f(B, &P::RDXPreselectScanFlag), f(T, &P::RDXPreselectScanmode_s), NL(),
                         f(I, &P::SurfaceWindPct), f(B, &P::LidarOption), NL(), f(B, &P::SodarOption)});
    Repeat(it, Kind::Zero, 4);
    it.push_back(NL());
    return it;
}

}  // namespace settings

namespace {

using namespace settings;

void ProgramDefaults() {
    SetDefaults(ProgramItemsHead(true));
    SetDefaults(ProgramItemsTail());
    // The head has just set AlertCount to 0, and the array has to agree with it. The two layer
    // fields below are in neither list, so SetDefaults does not reach them; 6 and 0 match the
    // default Bunkers pair.
    Pgm.AlertRules.redim(0);
    Pgm.ShearSRLayerTop = 6;
    Pgm.ShearSRLayerBot = 0;
}

// Values an older or hand-edited file may hold that the program cannot use.
void RepairAfterRead() {
    ProgramPreferences& p = Pgm;
    if (p.ThickLines > 1) p.ThickLines = 0;
    if (p.TimeSeriesRule_s.empty()) p.TimeSeriesRule_s = "all";
    if (p.DefaultDiagram_s == "Sounding") p.DefaultDiagram_s = "Main";
    if (p.AlertStations_s.empty()) p.AlertStations_s = "Any";
    // 30 and 90 themselves are accepted; 29 or 91 becomes 65.
    if (p.PercentOption < 30 || p.PercentOption > 90) p.PercentOption = 65;
    if (p.RefracUnits_s.empty()) p.RefracUnits_s = "N";
    if (p.SST < 0) p.SST = 0;
    if (p.SSTunits_s.empty()) p.SSTunits_s = "C";

    // These four are set whatever the file held, so a stored value for them has no effect after a
    // read.
    p.CAPEInterval = 1;
    p.CompareOption = -1;
    p.HelpType = "CHM";
    p.ShearCheck = 0;

    if (p.SRTopTrad == 0) p.SRTopTrad = 6;
    if (p.SRTopBunkers == 0) p.SRTopBunkers = 6;
    if (p.ShearSRLayerTop == 0) p.ShearSRLayerTop = 6;
    // The two coordinates are one place: if either is 0, both return to the default.
    if (p.CloudsTop == 0 || p.CloudsLeft == 0) {
        p.CloudsTop = 1500;
        p.CloudsLeft = 3500;
    }
    if (p.FileListMode_s.empty()) p.FileListMode_s = "MAP";
    if (p.RoughnessLength == 0) p.RoughnessLength = 0.0002f;

    // Copies the pair of the chosen method, and has to follow the zero checks above: with
    // StormMethod 2 and a stored SRTopTrad of 0, the top is first raised to 6 and then copied.
    // Other methods keep the layer already in Pgm.
    if (p.StormMethod == 1) {
        p.ShearSRLayerTop = p.SRTopBunkers;
        p.ShearSRLayerBot = p.SRBotBunkers;
    } else if (p.StormMethod == 2) {
        p.ShearSRLayerTop = p.SRTopTrad;
        p.ShearSRLayerBot = p.SRBotTrad;
    }
}

}  // namespace

void GetProgram(int16_t mode, bool commandLine) {
    WHATSUB("GetProgram");
    LogCheck("VELTWIN/GetProgram:100 - CFGnum$=" + Paths.CFGnum_s);
    if (mode == -1) {
        ProgramDefaults();
        SaveProgram();
        // This path returns early, so the level in use is set here as well as at the end.
        Pgm.LPLmodeInUse = Pgm.LPLmode;
        return;
    }
    const std::string path = ConfigFile(".PGM");
    ReadOutcome res = TryRead(path, [&](vb::ItemReader& r) {
        LogCheck("VELTWIN/GetProgram:101");
        ReadHeader(r);
        ReadItems(r, ProgramItemsHead(commandLine));
        // The size is known only after the head has been read. A negative count becomes 0 for the
        // array, and the loop then runs no times; rules start at index 1.
        Pgm.AlertRules.redim(std::max<int16_t>(Pgm.AlertCount, 0));
        for (long i = 1; i <= Pgm.AlertCount; ++i) Pgm.AlertRules(i) = r.readString();
        ReadItems(r, ProgramItemsTail());
    });
    if (res.ok) {
        RepairAfterRead();
    } else {
        // A failed read may have filled part of Pgm, so the defaults are laid over it, and the old
        // file is dealt with before SaveProgram writes to the same path.
        ProgramDefaults();
        KeepDamaged(path, res, Folder::Config);
        SaveProgram();
    }
    Pgm.LPLmodeInUse = Pgm.LPLmode;
}

void SaveProgram() {
    WHATSUB("SaveProgram");
    if (!MayWrite(Folder::Config)) return;
    vb::ItemWriter w;
    WriteHeader(w, VersionCode);
    // The "highest" parcel choice 3 is not a stored choice: it is saved as the surface parcel.
    const int16_t lpl = Pgm.LPLmode;
    // The item list takes its values from Pgm itself, so the substitute is put there for the write
    // and removed after it. A user working with 3 keeps it in memory, while the file gets 1.
    if (lpl == 3) Pgm.LPLmode = 1;
    WriteItems(w, ProgramItemsHead(true));
    Pgm.LPLmode = lpl;
    // The count and the rules that follow it must agree, or the next read goes astray.
    for (long i = 1; i <= Pgm.AlertCount; ++i)
        w.writeText(i < static_cast<long>(Pgm.AlertRules.size()) ? Pgm.AlertRules(i) : std::string()).endLine();
    WriteItems(w, ProgramItemsTail());
    Save(ConfigFile(".PGM"), w);
    // Runs after LPLmode has been put back, so the dump shows the choice in memory and not the
    // substituted one.
    Configurations();
}

void SaveProgramMerge() {
    WHATSUB("SaveProgramMerge");
    // The name carries no configuration number, unlike the .PGM file.
    Save(Paths.DriveConfigs + "Corvel.PGM", Compose(VersionCode, {MergePreferencesItems()}));
}

}  // namespace velt
