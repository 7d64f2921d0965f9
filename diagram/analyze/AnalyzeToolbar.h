#pragma once
// The Analyze toolbar ("Analyze . . .", the window ToolSkewT): its controls as the layout sets
// them, the state that outlives the window, and the procedures the buttons share. The window
// itself is a Qt form of diagram/analyze/ui; everything it does is here, so the hosts, the
// redraw cycle and the tests drive the toolbar with or without the window shown (the redraw
// cycle loads it hidden).
//
// Geometry of the window and its controls is in twips. The nine overlay switches that the
// diagram build reads (LiftOn, CAPEon, WetBulbOn, InversionOn, FrontOn, FogOn, TropoOn,
// FreezeOn, MixingOn) stay in Display; the other switches are the toolbar's own. A switch holds
// 1 while its analysis is on; the other flags hold -1/0.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/VbArray.h"
#include "platform/Surface.h"

namespace velt {

// The horizontal axis of a profile graph, in the order the scale routine gives it: drawing units
// per unit of value, the axis ends, the minor ticks (count, step, drawing units per unit), the
// labels (count, spacing in drawing units, step in units of the value).
struct ProfileScale {
    float XScale = 0, Min = 0, Max = 0;
    float MinorCount = 0, MinorStep = 0, MinorXScale = 0;
    float MajorCount = 0, MajorSpacing = 0, MajorStep = 0;
};

// One button of the window: its analysis code (0 for cmdAUTO and SSCommand1), caption, tool
// tip, place and size (twips), state and text colour (-1: the default).
struct ToolControl {
    int16_t code = 0;
    std::string Caption, ToolTipText;
    double Left = 0, Top = 0, Width = 1545, Height = 300;
    bool Enabled = true, Visible = true;
    long ForeColor = -1;
};

// A separator line: x from X1 to X2 at Y, in an RGB colour.
struct ToolLine {
    double X1 = 0, X2 = 0, Y = 0;
    long Rgb = 0;
};

// The controls as a fresh opening of the window shows them (every opening starts there).
struct ToolbarControls {
    std::map<std::string, ToolControl> Buttons;
    std::map<std::string, ToolLine> Lines;
    std::string Label0 = "Sounding Chart ", Label1 = "Soundingram";
    bool LabelsVisible = true;
    double Top = 0, Left = 0, Width = 1860, Height = 9420;
    ToolControl& operator()(const std::string& name) { return Buttons.at(name); }
};

// One analysis: its code, its button and the column it stands in.
struct AnalysisButton {
    int16_t code;
    const char* name;
    const char* caption;
    const char* tip;
};
// The chart column from top to bottom, then the Soundingram column, as the layout stands them.
const std::vector<AnalysisButton>& ChartButtons();
const std::vector<AnalysisButton>& ProfileButtons();
// The button of an analysis code; empty for an unknown code.
std::string ButtonOfCode(int code);

// What outlives the window. Each member starts at 0 when the program starts.
struct AnalyzeToolbarState {
    // The switches of the analyses that the diagram build does not read, by analysis code
    // (SigLvlOn 1, CATOn 4, ... HiTurbOn 19, ..., ProfThetaOn 30 ... ProfAdvectOn 60).
    std::array<int16_t, 61> FormOn{};
    int16_t ButtonWidthBase = 1860;
    int16_t ToolbarWideWidth = 3660;
    int16_t ButtonHeight = 300;
    int16_t FirstLayout = 0;
    int16_t LiftRefresh = 0;
    const platform::Font* LabelFont = nullptr;
    int16_t ProfileCode = 0, igTool = 0, ShownProfile = 0, ProfileClicked = 0, ProfileReplay = 0;
    std::string RefracCaption;
    // The ducts the refractivity profile found: the y of the upper and of the lower pressure of
    // each, one entry per duct (a level-by-level table would be the square of the level count).
    struct DuctBand {
        float upperY = 0, lowerY = 0;
    };
    std::vector<DuctBand> DuctLayers;
    // The profile axis of the last computed graph, kept for loops and drags; ScaleComputed is
    // -1 once a scale was computed in this program run (the cache holds zeros before).
    ProfileScale ScaleCache;
    int16_t ScaleComputed = 0;
    // The wind-speed profile's factor and unit text, and the advection of the thermal-wind
    // layers of the last run outside a drag (element 0 the layer count), drawn during a drag.
    float SpeedFactor = 1;
    std::string SpeedUnitText = "kts";
    vb::Array<float> AdvectSaved;
    int16_t ColumnFound = 0, ColumnClipped = 0;
    float BarTopY = 0, BarBaseY = 0;

    // Globals the toolbar owns or shares with its hosts. The first opening puts the window just
    // under the main window's menu bar (twips).
    int16_t ToolbarTop = 1200, ToolbarLeft = 30;
    std::string ToolKeys;
    int16_t ToolbarClosed = 0;
    int16_t HostNotSounding = 0;   // the host is not the main window
    int16_t HostCrossSection = 0;  // the host is the cross-section's wide skew-T (also WideSkewT)
    int16_t RebuildOnActivate = 0;
    int16_t ToolbarStaysHidden = 0;
    int16_t CursorTracking = 0, CursorFrozen = 0;
    int16_t WindowSwitch = 0;
    int16_t CurrentPanel = 0;      // the Custom View panel served
    int16_t PosiLineShown = 0;
    // The tephigram notice is still to come in this program run (the main window's load sets it).
    int16_t TephiWarnPending = -1;
    // The sounding the no-inversion question was asked for last.
    std::string InversionPromptName;
    // The profile options dialog.
    // The title of the Click now running (A$).
    std::string A_s;
    // ii: the Program Options tab a right click asks for (1 "Algorithm Options").
    int16_t OptionsTab = 0;
    int16_t OptionsChanged = 0, OptionsBusy = 0, SkipNextGotFocus = 0;
    // The sounding the no-CAPE question was asked for last, and the one whose wind levels were
    // reported as inconsistent last.
    std::string CAPEPromptName, WindProblemName;
    // The tab the diagram options open on from a right click (3: " Sounding  Data  ").
    int16_t OptionsPage = 0;
};
// One definition (ToolbarLayout.cpp): every library that shows the toolbar shares it.
extern AnalyzeToolbarState Tool;
// The controls of the window now loaded (or about to be).
extern ToolbarControls ToolForm;

// The hand-over of the profile style dialog (the interval dialog in its "Meteo" mode, which
// offers only the line colour and thickness, and the display unit for "Ozone").
struct ProfileStyleWords {
    std::string Name;         // the parameter's long name (A$), the dialog's title
    long Color = 0;           // in and out (test)
    int16_t Width = 1;        // in and out (the line-width slot)
    std::string OzoneUnit;    // the ozone display unit, in and out
    int16_t ChangeMark = 0;   // out (test1): above 0 when the user changed something
};

// What the toolbar asks of its hosts (app/ installs them; an uninstalled one raises HookMissing)
// and of its window (installed while the window library is; without it nothing is shown).
struct ToolbarHostHooks {
    // Redraws the host's diagram: Sounding.Grapher(0), CrossSection.WideSkewTplot(99),
    // Fusion.ViewSounding(panel).
    Hook<void()> Grapher{"ToolbarHosts.Grapher"};
    Hook<void(int)> WideSkewTplot{"ToolbarHosts.WideSkewTplot"};
    Hook<void(int panel)> ViewSounding{"ToolbarHosts.ViewSounding"};
    // The Program Options command of each host (mnuProgram_Click), MSG "Tool" and ii on entry.
    Hook<void()> MainProgramOptions{"ToolbarHosts.MainProgramOptions"};
    Hook<void()> SectionProgramOptions{"ToolbarHosts.SectionProgramOptions"};
    Hook<void()> FusionProgramOptions{"ToolbarHosts.FusionProgramOptions"};
    // The main window's menu items by name ("mnuAnalyze", "mnuRefreshed"): enabled, checked.
    Hook<void(const std::string& item, bool enabled)> EnableMenu{"ToolbarHosts.EnableMenu"};
    Hook<bool(const std::string& item)> MenuChecked{"ToolbarHosts.MenuChecked"};
    // The text window Notes with MSG's word ("HighTurb").
    Hook<void()> Notes{"ToolbarHosts.Notes"};
    // The hodograph inset drawn again (HodoPlot with an empty word).
    Hook<void()> HodoPlot{"ToolbarHosts.HodoPlot"};
    // The option window of that name ("Fogs", "FreezingOptions", "Clouds") shown modally; true
    // when it reported a change (OptionsChanged -1).
    Hook<bool(const std::string& form)> OptionWindow{"ToolbarHosts.OptionWindow"};
    // The main window's icing readout: whether it is drawn (its hot spot is live while 1), and
    // the readout item under the pointer (0 none, 1 the first item, 2 the frontal zone).
    Hook<void(int16_t on)> SetIceReadoutOn{"ToolbarHosts.SetIceReadoutOn"};
    Hook<int16_t()> IceReadoutHover{"ToolbarHosts.IceReadoutHover"};
    // The hodograph options on their frontal-analysis tab, with the frontal analysis view on for
    // the time of the dialog.
    Hook<void()> FrontOptions{"ToolbarHosts.FrontOptions"};
    // The interval dialog shown modally in its "Meteo" mode; Cancel gives the values back.
    Hook<void(ProfileStyleWords&)> IntervalSet{"ToolbarHosts.IntervalSet"};
    // The Soundingram's profile scale in its scaling pass for a box from left to right: values
    // (-999 missing) against pressures (mb); reads MSG, and OtherMSG's kind word, which it clears.
    Hook<ProfileScale(const vb::Array<float>& values, const vb::Array<double>& pressures, double left,
                      double right)>
        ProfileAxis{"ToolbarHosts.ProfileAxis"};
    // The listings' ducting test of the layer between level a (upper) and b (lower): "PRS"
    // pressure levels, otherwise merged levels; MSG "yes" when it traps.
    Hook<bool(long a, long b, const std::string& mode)> Duct{"ToolbarHosts.Duct"};
    // The main window's cursor position line taken off the diagram.
    Hook<void()> PosiLineExit{"ToolbarHosts.PosiLineExit"};
};
extern ToolbarHostHooks ToolbarHosts;

struct ToolbarWindowHooks {
    std::function<void(bool modal)> Show;  // loads when needed; modal for the other hosts
    std::function<void()> Hide;
    std::function<void()> Unload;
    std::function<bool()> Loaded;
    std::function<bool()> Visible;
    std::function<void()> LoadHidden;       // loaded, not shown (the redraw cycle)
    std::function<void()> Apply;            // the controls of ToolForm shown as they stand
    // The window's own drawing surface (twips), for the swatches and the check mark.
    std::function<platform::Surface*()> Surface;
};
extern ToolbarWindowHooks ToolbarWindow;

// ---- The window's events (the Qt form calls these) ------------------------------------------
ToolbarControls InitialControls();
void ToolSkewT_Load();
void ToolSkewT_Activate();
void ToolSkewT_Deactivate();
void ToolSkewT_GotFocus();
// KeyDown: true when the key closes the window (the caller unloads it).
bool ToolSkewT_KeyDown(int keyCode);
bool ToolSkewT_KeyPress(int keyAscii);
void ToolSkewT_Unload(double top, double left);
void cmdAUTO_Click();
void cmdAUTO_MouseDown(int button);

// The Click of an analysis code (the redraw cycle's handler), and the right button of one.
// Every analysis button has its Click; a button without one is a fault of the table, which
// AnalysisClick reports as std::logic_error.
void RunAnalysisClick(int code);
bool HasAnalysisClick(int code);
void AnalysisClick(const std::string& button);
void AnalysisMouseDown(const std::string& button, int mouseButton);

// ---- Shared procedures -------------------------------------------------------------------
void PickLabelFont();
void ProfileGuard();
void ReplotHodo();
void WarnTephi();
void NoOptionNotice();
// The options page of a right click: MSG "Tool", ii = tab, the host's Program Options.
void OpenProgramOptionsTab(int tab);
// The colour and width of the profile graph of parameter code Tool.igTool (title Tool.A_s),
// kept in the main window's style file and redrawn when analyses are listed and it changed.
void ProfileOptions();
// The right button of a profile button (cmd2Theta ... cmd2Advect): its parameter code and
// title, then ProfileOptions.
void ProfileRightClick(const std::string& button);

// The parameter code of a profile button (cmd2Theta 3 ... cmd2Advect 68); 0 for another name.
int16_t ProfileParameter(const std::string& button);

// ---- The profile graphs of the Soundingram column -------------------------------------------
// The profile of values against pressures (mb; 0 ends the curve) in the Analyses box, titled
// with MSG; mode "duct" adds Tool.DuctLayers and the ducting legend.
void DISPLAYwide(const std::string& mode, const vb::Array<float>& values, const vb::Array<double>& pressures);
// The Click of a profile button (analysis codes 30-60).
void ProfileClick(int code);

// The main window's "&Analyze": the toolbar shown without owner and not modal.
void ShowToolbarForMain();
// The main window's mouse release and its diagram options: shown again after it hid itself.
void ShowToolbarAfterRelease();
// Any other press on the diagram hides a shown toolbar.
void HideToolbarIfShown();
// The main window's menu item of a key the toolbar handed over ("{F9}": "mnuProgram"); none
// for any other text.
const char* ToolKeyItem(const std::string& keys);

// The on switch of an analysis code (a Display member for the nine the build reads).
int16_t& OnFlag(int code);
// Appends a code to ActiveList (BosX + 1); a full list refuses it and writes the log.
void AppendAnalysis(int code);

// The active list and the layout.
void DrawBoxes();
void EraseBoxes(int16_t keepChart);
void RemoveData(int code, const std::string& mode);
void RefreshBoxes();
void RedrawAnalyses();
// ColumnX's start for the host: DiagLeft - 310 (the cross-section host: DiagLeft - ColumnWidth).
double ColumnStart();

// The button narrowed and its swatch drawn: a filled rectangle from (width + 30, top + 50) to
// (ButtonWidthBase - 150, top + height - 80) in the colour.
void DrawSwatch(const std::string& button, long color);
// The lower part of the swatch drawn over in another colour: from (width + 30, top + 160).
void DrawLowerSwatch(const std::string& button, long color);
// The button given back its full width.
void RestoreWidth(const std::string& button);
platform::Surface* ToolSurface();

// ---- Shared drawing routines ----------------------------------------------------------------
// The compact line graph across the Analyses box: values(1..j), pressures (or y for "Wind" and
// "Shear"), colour k, kind word in MSG.
void LineGraph(const vb::Array<float>& values, const vb::Array<double>& pressures, int j, long k,
               double boxLeft, double boxRight, double ytop);
// The bar extent of a merged level between the wind levels around it (Tool.BarBaseY, BarTopY).
void LevelBand(int level);
void AutoCheckMark();

// ---- The analyses built here ---------------------------------------------------------------
void cmdCAT_Click();
void cmdHiTurb_Click();
void cmdThermal_Click();
void cmdInversion_Click();
void cmdMixing_Click();
void cmdTropo_Click();
void cmdHiTurb_RightClick();
// The icing columns: structural (code 6), rotor (21, drawn only when listed) and carburettor
// icing (22), and the lightning column (9), which only finds the deepest charge layer
// (ToolReplay.LtngBaseY ...) while the hazard column asks or the soaring window is open.
void cmdICE_Click();
void cmdRICE_Click();
void cmdCBI_Click();
void cmdBolt_Click();
// The mountain-wave column with the mountain in use under the diagram, and its right button:
// the local mountain applied (when the sounding has none) and the waves recomputed.
void cmdWAVE_Click();
void cmdWAVE_RightClick();
// The Frontal Layer switch ("No fronts found" while the front search found none, outside a
// multi-file run) and its right button: the front-finding options, or the forecast mode's rules.
void cmdFront_Click();
void cmdFront_RightClick();
// "Default mountain parameters used." or the first mountain in the display units.
std::string MountainCaption();
// The cloud layers of the sounding as bars as wide as their cover.
void cmdCloud_Click();
// The low-level wind-shear column (5), the wind-speed (12) and wind-shear (13) line graphs, the
// contrail column (8) and the refractivity graph with its trapping layers (16).
void cmdLLWS_Click();
void cmdWind_Click();
void cmdShear_Click();
void cmdTrail_Click();
void cmdTrap_Click();
// Where the cloud layers came from: 0 the data (CFRL), 1 entered by hand, 2 the Vicaps scheme,
// 3 temperature and dew point.
int CloudSource();
// A merged level with lightning potential: cumulus, cumulonimbus, stratocumulus or altocumulus
// within 8 deg C of freezing and at least 3000 ft above the station.
bool LightningLevel(long level);
// The icing readout below the diagram for the icing method in force: look "set" is the normal
// look, any other word the highlighted one; hover picks the items (0 both, 1 the first item,
// 2 the frontal zone). Nothing for the AFGWC method.
void HotIce(const std::string& look, int hover);
// The fog layer and freezing line options from the right button: the toolbar stays hidden.
void cmdFog_RightClick();
void cmdFreeze_RightClick();
void cmdCloud_RightClick();
// The Lift button with the multiple-parcel option: the lifting options window, shown again once
// after its close box ended a started layer or sounding lift.
void cmdLift_MultiLift();
// The thermodynamic profiles: theta-e (code 15), relative humidity (14) and ozone (24) as line
// graphs across the Analyses box; the virtual-temperature (11), wet-bulb (10) and frost-point
// (25) curves on the diagram. The freezing line (28) and the fog layers (26) are switches the
// diagram build reads.
void cmdTheta_Click();
void cmdRH_Click();
void cmdOzone_Click();
void cmdVirtual_Click();
void cmdWetBulb_Click();
void cmdFrost_Click();
void cmdFreeze_Click();
void cmdFog_Click();
// The lifted parcel on the host's diagram: mode 1 its line (and LiftOn 1), mode 2 the areas
// between it and the environment by the sign of the buoyancy, with the hail-growth zone and,
// while Pgm.DCAPEcolor is on, the downdraft areas. The pen is given back on every way out.
void Trace(int mode, double plotTop);
// The area between the downdraft parcel and the environment ("fast" DCAPE mode only).
void DowndraftShading();
// The parcel labels (code 1), the Lift Parcel line (2) and the CAPE shading (3). SigLevels
// draws the labels and the strongest wind; the CAPE overlay owns the Lift Parcel button.
void SigLevels();
void cmdSigLvl_Click();
void cmdLift_Click();
void cmdCAPE_Click();
// The diagram options on their " Sounding  Data  " tab (the curve colours); the toolbar comes
// back after them unless it stays hidden.
void DiagramOptionsRightClick();

// Texts the tests and the hosts compare with.
inline constexpr const char* kToolbarCaption = "Analyze . . .";
inline constexpr const char* kToolbarForm = "ToolSkewT";
inline constexpr const char* kNoHighCatTitle = "No High CAT analyzed";
inline constexpr const char* kInversionQuestionTitle = "Change Inversion Threshold options ?";
inline constexpr const char* kHighTurbCaption = "High Turbulence Data";
inline constexpr const char* kCapeQuestionTitle = "Change CAPE configuration options ?";

}  // namespace velt
