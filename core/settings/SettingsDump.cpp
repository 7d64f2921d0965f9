#include "core/settings/SettingsDump.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/FogLayerSettings.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SystemConfig.h"

namespace velt {

namespace {

// Values owned by windows and options not kept in these settings files, written as those
// owners start them: the font scale (0 counts as 1), the eight data groups of the classic
// data dump (all on) and its extra text.
constexpr float kFontRatio = 1;
constexpr int kDumpDataGroups = 8;

// One record a line, in the settings files' item form.
class Dump {
public:
    // The one way in for strings: tf, joined and line end here too, so a new helper for text
    // should call this and not the writer, or its text would skip the masking. Labels without
    // "://" pass unchanged.
    Dump& text(std::string_view s) {
        w_.writeText(MaskPassword(s));
        return *this;
    }
    Dump& number(long long x) {
        w_.writeWhole(x);
        return *this;
    }
    // Singles have a path of their own so that they are not widened first: 0.1f as a double is
    // about 0.1000000015, and value would be given those extra digits.
    Dump& real(float x) {
        w_.writeSingle(x);
        return *this;
    }
    Dump& value(double x) {
        w_.writeDouble(x);
        return *this;
    }
    Dump& logical(int16_t flag) {
        w_.writeBool(flag != 0);
        return *this;
    }
    // The words "true"/"false" as a text item.
    Dump& tf(int16_t flag) { return text(flag ? "true" : "false"); }
    // Label and the word True or False run together in one text item.
    Dump& joined(std::string_view label, int16_t flag) {
        // One item instead of two: "PBL Q = " with -1 gives "PBL Q = True", with a capital letter,
        // where tf would add a separate "true".
        return text(std::string(label) + (flag ? "True" : "False"));
    }
    // Closes the record. A chain left without it lets the next label run on in the same record,
    // which SystemPart relies on for the DumpData flags.
    Dump& end() {
        w_.endLine();
        return *this;
    }
    // A label line with one text item.
    Dump& line(std::string_view s) { return text(s).end(); }
    const vb::ItemWriter& writer() const { return w_; }

private:
    vb::ItemWriter w_;
};

// The word of a coded value, "" for a code without one.
std::string Word(long code, std::initializer_list<std::pair<long, const char*>> words) {
    // The first matching pair wins. An unknown code still gives an item, an empty one, so the
    // number of items in the record does not change.
    for (const auto& [c, w] : words)
        if (c == code) return w;
    return {};
}

const char* YesNo(int16_t flag) { return flag ? "yes" : "no"; }

std::string StyleWord(int16_t style) { return Word(style, {{1, "solid"}, {2, "dash"}, {3, "dots"}}); }

void ProgramPart(Dump& d) {
    const ProgramPreferences& p = Pgm;
    d.line("PROGRAM CONFIGURATIONS ----------------------------------------");
    d.line("Tab 1 (Display Preferences) -----------------------------------");
    d.text("DefaultDiagram$ = ").text(p.DefaultDiagram_s).end();
    d.text("Month-Year option = ").logical(p.MonthYearOption).end();
    d.text("WindPlotAutoFilterTF = ").logical(p.WindPlotAutoFilterTF).end();
    d.text("Wind plot ratio = ").number(p.WindPlotRatio).end();
    d.text("Wind plot (x-section) ratio = ").number(p.WindPlotRatioX).end();
    d.text("Feathers = ").text(Word(p.Feathers, {{0, "default"}, {1, "right"}, {-1, "left"}})).end();
    // A two-way choice has no blank case: every value but 1 is written as southern, whereas Word
    // leaves an unknown code empty.
    d.text("Hemisphere = ").text(p.Hemisphere == 1 ? "northern" : "southern").end();
    d.text("Pressure Units = ").text(p.PressureUnits_s).end();
    d.text("QNH = ").text(p.QNH_s).end();
    d.text("GPM units = ").text(p.GPMunits_s).end();
    d.text("Screen color = ").value(p.ScreenColor).end();
    d.text("Auto directory update = ").logical(p.AutoDirUpdate).end();
    d.line("Tab 2 (Algorithm Options) -------------------------------------");
    d.text("CAT type = ").text(p.CATtype == 1 ? "FAA" : "USAF").end();
    d.text("Include PBL TKE = ").logical(p.IncludePBLTKE).end();
    d.text("Roughness Length = ").real(p.RoughnessLength).end();
    // Codes other than 0 and 1 all read AFGWC, so an out-of-range value looks like the valid 2
    // here.
    d.text("Ice type = ").text(p.IceType == 0 ? "Smith-Feddes" : p.IceType == 1 ? "USAF" : "AFGWC").end();
    d.text("RH% = ").value(p.IcingRH).end();
    d.text("CFRLmode = ").logical(p.CFRLmode).end();
    d.text("VICAPSmode = ").logical(p.VICAPSmode).end();
    d.text("EffectiveSRHflag = ").logical(p.EffectiveSRHflag).end();
    d.text("DesertMode = ").logical(p.DesertMode).end();
    d.text("Storm motion = ")
        .text(p.StormMethod == 1 ? "Bunkers" : p.StormMethod == 2 ? "Traditional" : "Universal")
        .end();
    d.joined("Bunkers Universal Wind = ", p.BunkersUniversalWind).end();
    // This is the layer in use, which the .PGM file does not hold. After a read with StormMethod 2
    // it equals SRTopTrad and SRBotTrad, with method 1 the Bunkers pair.
    d.text("Shear SR Layer Top = ").number(p.ShearSRLayerTop).end();
    d.text("Shear SR Layer Bot = ").number(p.ShearSRLayerBot).end();
    d.text("Shear SR Layer Deg = ").real(p.ShearSRLayerDeg).end();
    d.text("Shear SR Layer Pct = ").real(p.ShearSRLayerPct).end();
    d.text("Wind Shear xLayer top = ").real(p.WindShearXLayerTop).end();
    d.text("EHI Depth = ").number(p.EHIdepth).end();
    d.text("VGP Depth = ").number(p.VGPdepth).end();
    d.text("Inversion threshold = ").number(p.InversionThreshold).end();
    d.text("Inversion segment = ").real(p.InversionSegment).end();
    d.text("Sat vapor pres = ").text(p.SatVaporPres_s).end();
    d.text("Ducting threshold = ").number(p.DuctingThreshold).end();
    // Label and value are joined before text is called, so this record has one item, as has the
    // PBL Upper Limit below.
    d.text("Cloud Water (LWC) = " + p.CloudWaterLWC_s).end();
    d.joined("PBL Holzworth/parcel = ", p.PBLHolzworth).end();
    d.joined("PBL Heffter/theta = ", p.PBLHeffter).end();
    d.joined("PBL Stull/theta.virt  = ", p.PBLStull).end();
    d.joined("PBL Q = ", p.PBLQ).end();
    d.joined("PBL 'only one' = ", p.PBLOnlyOne).end();
    d.text("PBL Upper Limit (km) = " + std::to_string(p.PBLUpperLimit)).end();
    d.line("Tab 3 (Parcel Lift & CAPE) -------------------------------------");
    // LPLmode 3 has no word, so it gives an empty item. It can reach this line, because
    // SaveProgram puts 3 back before it calls Configurations.
    d.text("LPL = ").text(Word(p.LPLmode, {{0, "lower layer"}, {1, "surface"}, {2, "most unstable"}})).end();
    d.text("Multi-lift = ").logical(p.MultiLift).end();
    d.text("Search depth = ").number(p.SearchDepth).end();
    d.text("CCL mean layer = ").number(p.CCLMeanLayer).end();
    d.text("CAPE base level = ").text(p.CAPEBaseLevel_s).end();
    // An exact comparison works because 1 is held exactly in a float; 1.01 would already read
    // virtual.
    d.text("CAPE temp base = ").text(p.CAPETempBase == 1.0f ? "dry" : "virtual").end();
    d.text("CAPE interval = ").number(p.CAPEInterval).end();
    d.text("MPL display = ").text(YesNo(p.MPLDisplay)).end();
    d.text("CAPE depth display = ")
        .text(Word(p.CAPEDepthDisplay, {{1, "total"}, {2, "LFC layer"}, {3, "both"}}))
        .end();
    d.text("CAPE depth xKm depth = ").number(p.CAPEdepth).end();
    d.text("DCAPE mode = ").text(p.DCAPEmode_s).end();
    d.text("Hail region = ").logical(p.HailRegion).end();
    d.line("Tab 4 (System Config) -------------------------------------");
    d.line("User files = (N/A)");
    // Despite the label this is the flag for folders chosen by hand, not a path.
    d.text("Config path = ").logical(PathSys.WorkingFlag).end();
    d.text("Help files = ").text(p.HelpType).end();
    d.line("Tab 5 (Dates & Fonts) -------------------------------------");
    d.text("DTG = ").number(p.DTGformat).end();
    d.text("FontAdjustAuto = ").logical(p.FontAdjustAuto).end();
    // A fixed 1 and not p.FontAdjustRatio, which the dump leaves out.
    d.text("FontRatio = ").real(kFontRatio).end();
    d.text("FontAdjust = ").real(p.FontAdjust).end();
    d.text("FontAdjustHodo = ").real(p.FontAdjustHodo).end();
    d.line("Tab 6 (Data Processing) -------------------------------------");
    d.text("GSDDataAdjust = ").logical(p.GSDDataAdjust).end();
    d.text("RDXElevFlag = ").logical(p.RDXElevFlag).end();
    d.text("RDXElevM  = ").number(p.RDXElevM).end();
    d.text("RDXPreselectScanFlag = ").logical(p.RDXPreselectScanFlag).end();
    d.text("RDXPreselectScanmode$ = ").text(p.RDXPreselectScanmode_s).end();
    d.line("-----------------------------------------------------------");
    d.line("Other -----------------------------------------------------");
    d.text("Thermo1Num = ").number(Cfg.Thermo1Num).end();
    d.text("Movie time = ").real(p.MovieTime).text("  Skiploop = ").text(YesNo(p.Skiploop)).end();
    d.text("  LoopNoReScaling = ").text(YesNo(p.LoopNoReScaling)).end();
    // Writes a record with one empty text, which separates this part from the next.
    d.line("");
}

// Shared by both loops over the custom lines. It writes two complete records, the number and then
// the plot, label, text and style items, so the caller starts a fresh record for colour and
// height.
void CustomLineHead(Dump& d, const DiagramConfig& c, int i) {
    d.text("Line #").number(i).end();
    d.text("Plot = ")
        .tf(c.CustomLinePlot(i))
        .text("  Label = ")
        .logical(c.CustomLineLabel(i))
        .text(c.CustomLineText(i))
        .text(StyleWord(c.CustomLineStyle(i)))
        .end();
}

void DiagramPart(Dump& d) {
    const DiagramConfig& c = Cfg;
    d.line("DIAGRAM OPTIONS --------------------------------------------");
    d.line("Tab 1 - Format ---------------------------------------------");
    d.text("Diagram type = ").text(Word(c.DiagramType, {{0, "emagram"}, {1, "skewt"}, {2, "tephigram"}})).end();
    d.text("Auto high-altitude emagram = ").tf(c.AutoHighAltEmagram).end();
    d.text("Emagram temperature lines = ").tf(c.EmagramTempLines).end();
    d.text("Tephigram warning = ").tf(c.TephigramWarning).end();
    d.text("Stability bars = ").tf(c.StabilityBars).end();
    d.text("Height scale = ").tf(c.HeightScale).end();
    d.text("Surface line = ").tf(c.SurfaceLine).end();
    d.text("All TTAA lines = ").logical(c.AllTTAALines).end();
    d.text("Analyses box = ").tf(c.AnalysesBox).end();
    d.text("Wind plots box = ").tf(c.WindPlotsBox).end();
    d.text("Shade ground block = ").tf(c.ShadeGroundBlock).end();
    // The two cursor flags belong to Sys, not to the diagram settings, and SystemPart writes them
    // again in one record.
    d.text("Cursor sounding = ").logical(Sys.CursorData).end();
    d.text("Cursor diagram grid = ").logical(Sys.CursorGrid).end();
    d.text("Height mode = ").text(c.HeightMode_s).end();
    d.text("UVW mode (0,1,2) = ").number(c.UVWmode).end();
    d.line("Tab 2 - Pres & Temp ---------------------------------------------");
    d.text("MB limit = ").real(c.MBLimit).end();
    d.text("Auto MB select = ").logical(c.AutoMBSelect).end();
    d.text("Y-Grid units = ").text(c.YGridUnits_s).end();
    d.text("Y-Grid interval = ").number(c.YGridInterval).end();
    d.text("Temp grid units = ").text(c.TempUnits_s).end();
    d.text("Temp dual scale = ").logical(c.TempDualScale).end();
    d.text("Temp grid interval = ").number(c.TempGridInterval).end();
    d.text("Temp grid scaling = ").text(c.TempGridScaling_s).end();
    d.text("Temp MIN = ").real(c.TempMin).text("  Temp MAX = ").real(c.TempMax).end();
    d.line("Tab 3 - Reference Lines -------------------------------------------");
    d.text("Dry adiabats = ")
        .number(c.DryAdiabats)
        .text(" Saturation adiabats = ")
        .number(c.SatAdiabats)
        .text(" Mixing ratio lines = ")
        .number(c.MixRatioLines)
        .end();
    d.text("Dry color = ")
        .number(c.DryColor)
        .text("  Sat color = ")
        .number(c.SatColor)
        .text("  Wet color = ")
        .number(c.WetColor)
        .end();
    d.text("Dry label = ")
        .logical(c.DryLabel)
        .text("  Sat label = ")
        .logical(c.SatLabel)
        .text("  Wet label = ")
        .logical(c.WetLabel)
        .end();
    // Each reference line puts value, plot flag and label flag in one record; the flags are the
    // words true and false here, while the label flags just above are logical items.
    d.text("Dry Ref Val = ").real(c.DryRefVal).text("  Plot = ").tf(c.DryRefPlot).text("  Label = ").tf(c.DryRefLabel).end();
    d.text("Sat Ref Val = ").real(c.SatRefVal).text("  Plot = ").tf(c.SatRefPlot).text("  Label = ").tf(c.SatRefLabel).end();
    d.text("Mix Ref Val = ").real(c.MixRefVal).text("  Plot = ").tf(c.MixRefPlot).text("  Label = ").tf(c.MixRefLabel).end();
    d.line("Tab 4 - Sounding Data ---------------------------------------------");
    d.text("T/Td dots = ").tf(c.TTdDots).end();
    d.text("T/Td circles = ").logical(c.TTdCircles).end();
    d.text("T/Td thick lines = ").number(c.TTdThickLines).end();
    d.text("Td lines None/Dash/Solid = ").text(Word(c.TdLines, {{0, "none"}, {1, "some"}, {2, "all"}})).end();
    d.text("Wind shafts = ").tf(c.WindShafts).text("  Wind dots = ").tf(c.WindDots).end();
    d.text("Wind display = ").text(c.WindDisplay_s).text("  Wind speed units = ").text(c.WindUnits_s).end();
    d.line("Tab 5 - Analyses Data -------------------------------------------");
    // Type 1 is classic and 2 custom; all others, not only 0, read none.
    d.text("Thermo display type = ")
        .text(c.ThermoDisplayType == 1 ? "classic" : c.ThermoDisplayType == 2 ? "custom" : "none")
        .end();
    d.text("Transparent font = ").logical(c.TransparentFont).end();
    d.text("Main = ")
        .tf(c.ThermoMain)
        .text("  Europe = ")
        .tf(c.ThermoEurope)
        .text("  CAPE = ")
        .tf(c.ThermoCAPE)
        .text("  Fog = ")
        .tf(c.ThermoFog)
        .end();
    d.text("Thermo units = ").text(c.ThermoRef_s).text("  Thermo units = ").text(c.ThermoUnits_s).end();
    d.text("PTunits = ").text(c.PTunits).end();
    d.line("Tab 6 - Hodo ------------------------------------------------------");
    d.text("Plot Hodo = ").logical(c.PlotHodo).end();
    d.text("Plot Storm-Motion = ").logical(c.PlotStormMotion).end();
    d.text("Plot Mean-Wind storm-layer = ").logical(c.PlotMeanWind).end();
    d.text("Hodo location = ").text(c.HodoLocation_s).end();
    d.text("Hodo Grid origin = ").text(c.HodoGridOrigin == 1 ? "centered" : "dependent").end();
    d.text("Hodo depth mode = ").text(c.HodoDepthMode_s).text("  Depth limit = ").real(c.HodoDepthTop).end();
    d.text("Hodo data dots (1,2) = ").number(c.HodoDataDots).end();
    d.line("Tab 7 - Displays ---------------------------------------");
    d.text("Sounding title = ").logical(c.ShowSoundingTitle).end();
    d.text("METAR report = ").logical(c.ShowMETAR).end();
    d.text("Cursor line = ").logical(c.CursorLine).end();
    d.text("ICAO line = ")
        .tf(c.ICAOLine)
        .text("  ICAO None/5/10 = ")
        .text(Word(c.ICAOEvery, {{0, "one"}, {1, "every 5"}, {2, "every 10"}}))
        .end();
    d.text("Logo image = ").logical(c.LogoImage).end();
    d.line("Tab 8 - Custom lines ----------------------------------------------");
    // Custom lines are numbered from 1, so the loop includes kCustomLines itself.
    for (int i = 1; i <= kCustomLines; ++i) {
        CustomLineHead(d, c, i);
        d.text("Color = ")
            .number(c.CustomLineColor(i))
            .text("  Height = ")
            .number(c.CustomLineValue(i))
            .text(c.CustomLineUnits(i))
            .text(c.CustomLineRef(i))
            .end();
    }
    // Lines 4 to 9 can be temperature lines: again, with their temperature unit.
    for (int i = 4; i <= kCustomLines; ++i) {
        // The same heading is written a second time, so a line from 4 on appears twice in the
        // dump: once with its unit and reference, once with its temperature unit.
        CustomLineHead(d, c, i);
        d.text("Color = ")
            .number(c.CustomLineColor(i))
            .text("  Height = ")
            .number(c.CustomLineValue(i))
            .text(c.CustomTempUnits(i - 3))
            .end();
    }
}

// Mixes three sources: folders from Paths, options from Sys and the fog limits from FogLayers.
void SystemPart(Dump& d) {
    const SystemConfig& s = Sys;
    d.line("SYSTEM OPTIONS --------------------------------------------");
    d.line("-----------------------------------------------------------");
    d.text("Drive D/x/ = ").text(Paths.DriveD).text(Paths.DriveX).end();
    d.text("DriveUser = ").text(Paths.DriveUser).end();
    d.text("DriveAllUsers = ").text(Paths.DriveAllUsers).end();
    d.text("Resolution = ").text(s.ScreenRes).end();
    d.text("CursorGrid = ").logical(s.CursorGrid).text("  CursorData = ").logical(s.CursorData).end();
    d.text("Autoload = ").text(s.Autoload).text(" AutoDrive = ").text(s.AutoDrive).end();
    d.text("AutoType = ").text(s.AutoType).text(" FilterIndexNum = ").number(s.FilterIndexNum).end();
    d.text("ShortCutValue = ").logical(s.ShortCutValue).end();
    d.text("SortMode = ").number(s.SortMode).text("  SoftFlip = ").number(s.SoftFlip).end();
    d.text("TriggerHgt = ")
        .real(s.TriggerHgt)
        .text(" LiftEq = ")
        .number(s.LiftEq)
        .text(" SoarHgtMode = ")
        .text(s.SoarHgtMode)
        .end();
    d.text("Darklines = ").logical(s.Darklines).end();
    d.text("HodoInvert = ").number(s.HodoInvert).end();
    d.text("HodoAnalInvert = ").number(s.HodoAnalInvert).end();
    d.text("Auto Analysis Load = ").logical(s.AutoAnalysisLoad).end();
    d.text("PrintTitleMemory = ").logical(s.PrintTitleMemory).text(" DarklinesMemory = ").logical(s.DarklinesMemory).end();
    // No end here: the flags below belong to this same record.
    d.text("DumpData1-7 ");
    // Each pass writes -1 as a true item, so with the label and the closing empty text the record
    // has ten items.
    for (int k = 0; k < kDumpDataGroups; ++k) d.logical(-1);
    d.text("").end();
    d.line("FOG OPTIONS --------------------------------------------");
    d.line("--------------------------------------------------------");
    d.text("RH threshold = ").number(FogLayers.FogRHThreshold).end();
    d.text("Fog height limit = ").number(FogLayers.FogMaxHeight).end();
    d.text("Fog base limit = ").number(FogLayers.FogMaxBase).end();
}

// Last part of the dump, laid out by tab like the program and diagram parts. Its values come from
// Sys, except DriveDump, which is read from Paths.
void BatchPart(Dump& d) {
    const SystemConfig& s = Sys;
    // The separator is written around each tab heading; one shared pointer to the literal keeps
    // the lines equal.
    const char* rule = "--------------------------------------------------------";
    d.line("BATCH & TIMER OPTIONS ------------------------------");
    d.line(rule);
    d.line(" Tab: Timer Options");
    d.line(rule);
    d.text("File location = ").text(s.DownloadLocation_s).end();
    d.text("DownloadNamePC$ = ").text(s.DownloadNamePC_s).end();
    d.text("DownloadNamePCpath$ = ").text(s.DownloadNamePCpath_s).end();
    d.text("DownloadNameURL$ = ").text(s.DownloadNameURL_s).end();
    d.text("DownloadTypeMode$ = ").text(s.DownloadTypeMode_s).end();
    d.text("WildCardMask$ = ").text(s.WildCardMask_s).end();
    d.text("Start mode = ").text(s.StartMode_s).end();
    d.text("DownloadTimeBase = ").number(s.DownloadTimeBase).end();
    d.text("Current time = ").logical(s.CurrentTimeFlag).end();
    d.text("DownloadHours = ").number(s.DownloadHours).end();
    d.text("DownloadMinutes = ").number(s.DownloadMinutes).end();
    d.text("Continuous = ").logical(s.Continuous).end();
    d.text("Beeping = ").logical(s.Beeping).end();
    d.line(rule);
    d.line(" Tab: Processing Options");
    d.line(rule);
    d.text("Download only = ").logical(s.DownloadOnly).end();
    d.text("Multiple soundings option = ").text(s.MultipleSoundingsOption_s).end();
    d.text("WMO # option = ").logical(s.WMOnumOption).end();
    d.text("DownloadWMO (value) = ").number(s.DownloadWMO).end();
    d.text("Print Source = ").logical(s.PrintSource).end();
    d.text("Print DeCoded = ").logical(s.PrintDecoded).end();
    d.text("DownloadDisplay$ =").text(s.DownloadDisplay_s).end();
    d.text("DownloadDisplayOption$ =").text(s.DownloadDisplayOption_s).end();
    d.text("DownloadFileType$ =").text(s.DownloadFileType_s).end();
    d.text("DownloadPixDrive$ =").text(s.DownloadPixDrive_s).end();
    d.text("BatchMode$ =").text(s.BatchMode_s).end();
    d.text("BatchName$ =").text(s.BatchName_s).end();
    d.line(rule);
    d.line(" Tab: Export & Encode Options");
    d.line(rule);
    d.text("DownloadDumpOptionTF =").logical(s.DownloadDumpOptionTF).end();
    d.text("DownloadDumpFileMode$ = ").text(s.DownloadDumpFileMode_s).end();
    d.text("DriveDump =").text(Paths.DriveDump).end();
    d.text("DownloadEncodeWMO_TF =").logical(s.DownloadEncodeWMO_TF).end();
    d.text("DownloadEncodeCSV_TF =").logical(s.DownloadEncodeCSV_TF).end();
    d.text("DownloadEncodeGSD_TF =").logical(s.DownloadEncodeGSD_TF).end();
    d.line(rule);
    d.line(" Tab: Merge 2 Soundings");
    d.line(rule);
    d.text("AutoMergePath1$ =").text(s.AutoMergePath1_s).end();
    d.text("AutoMergePath2$ =").text(s.AutoMergePath2_s).end();
    d.text("AutoMergePathUA$ =").text(s.AutoMergePathUA_s).end();
    d.text("AutoMergeEncodeMode$ =").text(s.AutoMergeEncodeMode_s).end();
}

}  // namespace

std::string MaskPassword(std::string_view text) {
    std::string out(text);
    std::size_t from = 0;
    while ((from = out.find("://", from)) != std::string::npos) {
        const std::size_t start = from + 3;
        const std::size_t slash = out.find('/', start);
        const std::size_t hostEnd = slash == std::string::npos ? out.size() : slash;
        // Searching backwards finds the last @ before the slash, so a password that itself holds
        // an @ is covered: after the scheme, "u:a@b@h" becomes "u:****@h". The search can run back
        // past start, which the next test rules out.
        const std::size_t at = out.rfind('@', hostEnd);
        if (at != std::string::npos && at >= start) {
            const std::size_t colon = out.find(':', start);
            // The stars are four whatever the password's length, so they do not show it; an empty
            // password gets them too, because replacing zero characters inserts.
            if (colon != std::string::npos && colon < at) out.replace(colon + 1, at - colon - 1, "****");
        }
        // Moving past the "://" makes each pass advance, and start is still right because the
        // replacement lies behind it.
        from = start;
    }
    return out;
}

// Called as the last step of SaveProgram. Without permission to write it returns before anything
// is built.
void Configurations() {
    WHATSUB("Configurations");
    if (!settings::MayWrite(settings::Folder::Program)) return;
    Dump d;
    d.line("Current VELT configuration settings");
    d.text("Version = ").text(VersionCode).end();
    d.text("Resolution = ").number(Pgm.Resolution).end();
    d.line("");
    // The order of these four calls is the order of the sections in the file; each part ends its
    // last record, so the next starts on a new line.
    ProgramPart(d);
    DiagramPart(d);
    SystemPart(d);
    BatchPart(d);
    // The file is written only here, once every part has been gathered. Nothing catches an
    // exception at this point, so one thrown by save would leave through SaveProgram, after its
    // own Save has returned.
    d.writer().save(Paths.DriveAllUsers + std::string(kSettingsDumpFile));
}

}  // namespace velt
