// The events of the Analyze toolbar window, its keys, the Auto-Load button and the small
// procedures every analysis button shares.

#include <stdexcept>

#include "analysis/Fog.h"
#include "analysis/FreezingLevels.h"
#include "analysis/SoundingLift.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/LayerUtilities.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t v) { return v != 0; }

// Nothing in this helper switches a button back on. A button disabled here stays so until code
// enables it by name or ToolSkewT_Load replaces ToolForm with InitialControls.
void Disable(std::initializer_list<const char*> names) {
    for (const char* n : names) ToolForm(n).Enabled = false;
}

// The window hooks may be unset, so they are tested before the call. The procedures below can then
// change ToolForm without a window, and the changes reach the screen when Apply is called with one
// attached.
void Apply() {
    if (ToolbarWindow.Apply) ToolbarWindow.Apply();
}

void HideToolbar() {
    if (ToolbarWindow.Hide) ToolbarWindow.Hide();
}

// A window that is no longer loaded is not brought back, so closing the toolbar while an option
// dialog is open does not make it reappear.
void ShowToolbarAgain() {
    if (ToolbarWindow.Show && ToolbarWindow.Loaded && ToolbarWindow.Loaded()) ToolbarWindow.Show(false);
}

// HostCrossSection is not looked at here: a cross section counts as the main host unless
// HostNotSounding is set too.
bool MainHost() { return !On(Tool.HostNotSounding); }

void EnableMenu(const char* item, bool on) {
    ToolbarHosts.EnableMenu(item, on);
}

const char* const kNoOptionText1 = "This item does not have a configuration option.";
const char* const kNoOptionText2 = "Contact NIV to request a specific configuration option.";
const char* const kTephiText1 = "These graphic analyses are vertically representative";
const char* const kTephiText2 = "only with respect to the Skew-T and Emagram charts.";

}  // namespace

// The controls are replaced first, so everything set afterwards lands on the fresh set. Font and
// width must be settled before DrawBoxes lays out the buttons, and Apply comes last to hand over
// the finished state.
void ToolSkewT_Load() {
    WHATFORM(kToolbarForm);
    LogCheck("ToolSkewT/Load:100");
    ToolForm = InitialControls();
    ToolbarControls& c = ToolForm;
    c.Top = Tool.ToolbarTop;
    c.Left = Tool.ToolbarLeft;
    Tool.ButtonWidthBase = 1860;
    Tool.ToolbarWideWidth = 3660;
    // Another host than the sounding window gives up the wide form: clearing AnalysesBoxBoth here
    // makes the test below take the 1860 wide, unlabelled layout instead of the 3660 one.
    if (On(Tool.HostNotSounding)) {
        Tool.LabelFont = &Fonts.FontCourier4;
        Cfg.AnalysesBoxBoth = 0;
    } else {
        Tool.LabelFont = &Fonts.FontCourier6;
    }
    if (On(Cfg.AnalysesBoxBoth)) {
        c.Width = Tool.ToolbarWideWidth;
        Disable({"cmdWind", "cmdShear", "cmdRH", "cmdTheta", "cmdTrap", "cmdOzone"});
    } else {
        c.Width = Tool.ButtonWidthBase;
        c.LabelsVisible = false;
    }
    // FirstLayout is -1 for this one DrawBoxes call, so layout code can tell the first pass from
    // the later ones made by ToolSkewT_Activate.
    Tool.FirstLayout = -1;
    DrawBoxes();
    Tool.FirstLayout = 0;
    c("cmdCAT").Caption = Pgm.CATtype == 1 ? "Shear CAT  (FAA)" : "Shear CAT  (USAF)";
    if (Pgm.IceType == 0)
        c("cmdICE").Caption = "ICE  (SF Clouds)";
    else if (Pgm.IceType == 1)
        c("cmdICE").Caption = "ICE  (USAF" + vb::CStr(Pgm.IcingRH) + "%)";
    else
        c("cmdICE").Caption = "ICE (AFGWC)";
    Tool.RefracCaption = "Refrac: " + Pgm.RefracUnits_s + "-units";
    c("cmdTrap").Caption = Tool.RefracCaption;
    c("cmd2RefrN").Caption = Tool.RefracCaption;
    if (!On(Modes.ForecastMode)) AutoCheckMark();
    if (Snd.DataForm_s == "SigmaSpace") {
        c("cmd2Extra1").ToolTipText = "Copol_nrb";
        c("cmd2Extra2").ToolTipText = "Extinction_Coefficient";
        c("cmd2Extra3").ToolTipText = "Depolarization_Ratio";
    }
    // ToolSkewT_Unload stores whatever top the window had, even a negative one, which would open
    // the toolbar with its upper edge off the screen.
    if (c.Top < 0) c.Top = 10;
    Apply();
}

// Brings captions and enabled states in line with the loaded sounding, then repaints the swatches.
// The order matters: buttons are enabled first by what the data holds, and the tests for missing
// levels further down take some of them away again. Moving those tests up would leave buttons such
// as cmdLift active without any pressure level.
void ToolSkewT_Activate() {
    WHATSUB("ToolSkewT");
    ToolbarControls& c = ToolForm;
    Tool.LiftRefresh = 0;
    ToolReplay.Replay = 0;
    Tool.ToolbarClosed = 0;

    ToolControl& cloud = c("cmdCloud");
    static const char* const captions[] = {"Clouds (CFRL)", "Clouds (man)", "Clouds (Vicaps)", "Clouds (T/Td)"};
    static const char* const tips[] = {"Cloud layers obtained from data", "Cloud layers determined manually",
                                       "Cloud layers determined automatically", "Cloud layers determined automatically"};
    // The value indexes both tables above without a range check, so CloudSource must stay within 0
    // to 3; a new source needs a caption and a tip added at the same position.
    const int source = CloudSource();
    cloud.Caption = captions[source];
    cloud.ToolTipText = tips[source];
    c("cmd2LWC").Caption = "Cloud Water " + Pgm.CloudWaterLWC_s;
    c("cmdLift").Enabled = true;
    if (Analysis.CAPEplus != 0)
        c("cmdCAPE").Enabled = true;
    else
        c("cmdCAPE").Caption = "NO CAPE";
    // The allocation test must stand first, because the element may be read only once the table
    // exists. Element (0, 0) serves as the mark that layers were found.
    const bool fogLayers = Analysis.FogLayerTable.allocated() && Analysis.FogLayerTable(0, 0) != 0;
    c("cmdFog").Caption = fogLayers ? "Fog Layer" : "No Fog Layer";
    if (!On(Snd.OzoneFlag)) {
        c("cmdOzone").Caption = "No Ozone";
        c("cmd2Ozone").Enabled = false;
    }
    if (On(Snd.SNRFlag)) c("cmd2SNR").Enabled = true;
    else c("cmd2SNR").Caption = "No SNR";
    if (On(Snd.BackscatterFlag)) c("cmd2Back").Enabled = true;
    else c("cmd2Back").Caption = "No Backscatter";
    c("cmd2LW").Enabled = On(Snd.LiquidWaterFlag);
    c("cmd2VD").Enabled = On(Snd.VaporDensityFlag);
    c("cmd2Omega").Enabled = On(Snd.OmegaFlag);
    for (int n = 1; n <= 3; ++n) {
        if (!Snd.ExtraName(n).empty()) {
            ToolControl& extra = c("cmd2Extra" + std::to_string(n));
            extra.Enabled = true;
            extra.Caption = Snd.ExtraName(n);
        }
    }
    // One level with a direction above 0 is enough to keep the wind profiles. A direction of 0
    // counts as no wind, as it does in LevelBand, and a profile-only sounding loses the three
    // buttons whatever its levels hold.
    int test = 0;
    for (int i = 1; i <= Snd.WindLvl; ++i)
        if (Snd.DIR(i) > 0) test = 1;
    if (On(Snd.ProfileOnly)) test = 0;
    if (test == 0) Disable({"cmd2FF", "cmd2DD", "cmd2Shear"});

    // With -1 the list of active analyses is rebuilt; otherwise the swatches are just refreshed.
    // The request is cleared at once so that the next activation takes the lighter branch.
    if (Tool.RebuildOnActivate == -1) {
        // BosX is the count of entries in ActiveList. It is set to 0 while the boxes are erased
        // and redrawn, and this copy restores it for the hosts that replay their list.
        const int16_t kept = Display.BosX;
        Tool.RebuildOnActivate = 0;
        Display.BosX = 0;
        if (MainHost()) {
            // The checked reference lines are counted, as the list always was, but their
            // entries hold 0, which the redraw cycle runs nothing for and ResetBosX drops.
            for (const char* item : {"mnuICAO", "mnuReference", "mnuHeightCorr"}) {
                // With two of the three items checked, BosX ends at 2 and ActiveList(1) and
                // ActiveList(2) hold 0.
                if (ToolbarHosts.MenuChecked(item)) {
                    Display.BosX = static_cast<int16_t>(Display.BosX + 1);
                    Display.ActiveList(Display.BosX) = 0;
                }
            }
        }
        EraseBoxes(0);
        DrawBoxes();
        if (On(Tool.HostNotSounding)) {
            // With this word set, the curve and line-graph handlers paint their swatch and then
            // stop in Listed, so a replay marks the buttons without drawing on the diagram. It has
            // to be cleared after BossPlot, or later clicks would stop at the same point.
            Words.OtherMSG = "BossExit";
            Display.BosX = kept;
            BossPlot();
            ToolReplay.Replay = 0;
            Words.OtherMSG.clear();
        }
    } else {
        // SwitchedOff turns an active analysis off only while Replay is 0. The -1 keeps a handler
        // run during this refresh from being taken for a user's second click.
        ToolReplay.Replay = -1;
        DrawBoxes();
        RefreshBoxes();
        ToolReplay.Replay = 0;
    }
    // The buttons are recoloured, not disabled: a click on cmdRH or cmdTheta without the Analyses
    // box still leads to the notice in LineGraphClick.
    if (!On(Cfg.AnalysesBox))
        for (const char* n : {"cmdWind", "cmdShear", "cmdRH", "cmdTheta", "cmdTrap"}) c(n).ForeColor = 5;
    if (Snd.PresLvl == 0)
        Disable({"cmdLift", "cmdCAPE", "cmdWAVE", "cmdHiTurb", "cmdThermal", "cmdICE", "cmdCBI", "cmdCloud",
                 "cmdBolt", "cmdTrail", "cmdInversion", "cmdFog", "cmdWetBulb", "cmdFrost", "cmdVirtual", "cmdRH",
                 "cmdTheta", "cmdTrap", "cmdOzone", "cmdTropo", "cmdFreeze", "cmdMixing", "cmd2Theta", "cmd2ThetaE",
                 "cmd2Virt", "cmd2VirtPot", "cmd2Wetbulb", "cmd2DewDep", "cmd2RH", "cmd2RHi", "cmd2AbsHum",
                 "cmd2MixRat", "cmd2Den", "cmd2LWC", "cmd2Advect", "cmd2PW", "cmd2LW", "cmd2VD", "cmd2Ozone",
                 "cmd2Omega", "cmd2Cape", "cmd2RefrN", "cmd2PVU"});
    // A difference between levels needs two of them, so a single wind level is treated here like
    // none. The plain speed and direction profiles follow the same limit.
    if (Snd.WindLvl < 2) Disable({"cmdFront", "cmd2FF", "cmd2DD", "cmd2Shear", "cmd2Advect"});
    if (Snd.PresLvl == 0 || Snd.WindLvl == 0) Disable({"cmd2Ri", "cmd2LSp"});
    if (Snd.ProfileOnly == -1) Disable({"cmdCAT", "cmdLLWS", "cmdFront"});

    // The ON state makes the button 200 units narrower, leaving room at the right for the check
    // mark. At a toolbar width of 1860 the button is 1560 wide instead of 1760, and the strokes of
    // AutoCheckMark run from x = 1590 to 1720.
    ToolControl& autoButton = c("cmdAUTO");
    if (On(Tool.HostNotSounding)) {
        autoButton.Caption = "Refresh";
        autoButton.Width = c.Width - 100;
        autoButton.ToolTipText = "Clears all analyses";
    } else if (On(Sys.AutoAnalysisLoad)) {
        autoButton.Caption = "Auto-Load: ON";
        autoButton.Width = c.Width - 300;
    } else {
        autoButton.Caption = "Auto-Load: OFF";
        autoButton.Width = c.Width - 100;
    }
    if (On(Snd.ProfileOnly)) c("cmdSigLvl").Enabled = false;
    // The menu is locked while the toolbar is active, and ToolSkewT_Deactivate unlocks it. The two
    // calls must stay paired under the same host test.
    if (MainHost()) EnableMenu("mnuAnalyze", false);
    Tool.CursorFrozen = 0;
    Tool.ProfileClicked = 0;
    // For a cross section auto-loading is forced on, and the button cannot turn it off:
    // cmdAUTO_Click returns from its clearing branch before it reaches the switch.
    if (On(Tool.HostCrossSection)) {
        Disable({"cmdWind", "cmdShear", "cmdRH", "cmdTheta", "cmdTrap", "cmdOzone"});
        Sys.AutoAnalysisLoad = -1;
    }
    Apply();
}

// ToolbarStaysHidden suppresses both hiding and unloading, but ToolbarClosed is set for the main
// host either way. ShowToolbarAfterRelease relies on that mark to bring the window back.
void ToolSkewT_Deactivate() {
    if (MainHost()) {
        EnableMenu("mnuAnalyze", true);
        if (!On(Tool.ToolbarStaysHidden)) HideToolbar();
        Tool.ToolbarClosed = -1;
    }
    if (!On(Tool.ToolbarStaysHidden) && ToolbarWindow.Unload) ToolbarWindow.Unload();
}

void ToolSkewT_GotFocus() { Tool.CursorTracking = 0; }

namespace {
// Qt key codes of the function keys and Esc (as platform/KeyMouse.h hands them over).
struct FunctionKey {
    int code;
    // This text travels through Tool.ToolKeys to ToolKeyItem, which compares it exactly; both
    // tables must spell a key alike.
    const char* text;
};
}  // namespace

// Returns true when the key is consumed. For example, 116 stores "{F5}", which ToolKeyItem turns
// into "mnuWave". F4 (115) just requests a window switch, and Esc (27) is swallowed with the
// stored key left as it was. Other keys clear the stored key and message, so an earlier function
// key cannot be acted on again.
bool ToolSkewT_KeyDown(int keyCode) {
    // The key codes are the old virtual-key codes: F1 is 112.
    static const FunctionKey keys[] = {{113, "{F2}"},  {114, "{F3}"},  {116, "{F5}"}, {117, "{F6}"},
                                       {120, "{F9}"},  {122, "{F11}"}, {123, "{F12}"}};
    if (keyCode == 115) {
        Tool.WindowSwitch = -1;
        return true;
    }
    for (const FunctionKey& k : keys) {
        if (k.code == keyCode) {
            Tool.ToolKeys = k.text;
            Words.MSG = "ToolBar";
            return true;
        }
    }
    if (keyCode == 27) return true;
    Tool.ToolKeys.clear();
    Words.MSG.clear();
    return false;
}

bool ToolSkewT_KeyPress(int keyAscii) { return keyAscii == 27; }

// The position saved here is where the next ToolSkewT_Load places the window. The duct bands are
// dropped with it, so DISPLAYwide has none to draw until they are computed again.
void ToolSkewT_Unload(double top, double left) {
    Tool.ToolbarTop = static_cast<int16_t>(vb::CInt(top));
    Tool.ToolbarLeft = static_cast<int16_t>(vb::CInt(left));
    Tool.DuctLayers.clear();
    if (MainHost() && !On(Modes.ForecastMode)) SetBosX("");
}

// The button has two roles. For the other hosts it is "Refresh" and empties the list, doing
// nothing if that is already empty; over the main window it toggles auto-loading.
void cmdAUTO_Click() {
    ToolbarControls& c = ToolForm;
    if (On(Tool.HostNotSounding) || On(Tool.HostCrossSection)) {
        if (Display.BosX <= 0) return;
        // The count goes to 0 before the redraw, so RedrawAnalyses finds no listed analysis to
        // bring back.
        Display.BosX = 0;
        EraseBoxes(0);
        RedrawAnalyses();
        return;
    }
    ToolControl& b = c("cmdAUTO");
    if (!On(Sys.AutoAnalysisLoad)) {
        Sys.AutoAnalysisLoad = -1;
        LogCheck("ToolSkewT/cmdAUTO_click:100  AutoAnalysisLoad =" + vb::CStr(Sys.AutoAnalysisLoad));
        b.Caption = "Auto-Load: ON";
        b.Width = c.Width - 300;
    } else {
        Sys.AutoAnalysisLoad = 0;
        b.Caption = "Auto-Load: OFF";
        b.Width = c.Width - 100;
    }
    Apply();
}

void cmdAUTO_MouseDown(int button) {
    if (button != 2) return;
    platform::CurrentPrompts().MsgBox(
        "Click to set Auto-Load feature . . .\rClick again to remove Auto-Load feature.", platform::style::OKOnly,
        "Auto-Load Analyses");
}

// The same choice is made in ToolSkewT_Load; the two must be changed together.
void PickLabelFont() { Tool.LabelFont = On(Tool.HostNotSounding) ? &Fonts.FontCourier4 : &Fonts.FontCourier6; }

// Call this while Words.MSG still holds the word that marks a replay, before a graph title
// overwrites it. DISPLAYwide reads ProfileReplay to decide whether the box needs clearing, and its
// Finish resets ProfileClicked.
void ProfileGuard() {
    Tool.ProfileClicked = -1;
    Tool.ProfileReplay = Words.MSG == word::Boss ? -1 : 0;
}

void ReplotHodo() {
    if (!On(Modes.OverlayMode) && Cfg.PlotHodo == -1) ToolbarHosts.HodoPlot();
}

// The notice appears only for diagram type 2, with the preference on and the pending mark at -1.
// The mark is cleared before the text is shown or stored, so a replay of several analyses gives
// one notice, not one for each.
void WarnTephi() {
    if (Cfg.DiagramType != 2 || Cfg.TephigramWarning != -1 || Tool.TephiWarnPending != -1) return;
    Tool.TephiWarnPending = 0;
    const std::string text = std::string(kTephiText1) + "\r" + kTephiText2;
    // A run nobody watches keeps the notice and goes on: the redraw cycle replays the listed
    // column analyses in timer, multi-file and batch runs too.
    if (UnattendedRun() || On(Modes.MultiFileRun)) {
        Words.StoredError = text;
        return;
    }
    platform::CurrentPrompts().MsgBox(text, platform::style::Exclamation + platform::style::OKOnly, "VELT");
}

// The box takes its title from Words.MSG, so the caller has to put the item's name there first.
void NoOptionNotice() {
    platform::MessageBoxRequest box;
    box.text = std::string(kNoOptionText1) + std::string(vb::CrLf2) + kNoOptionText2;
    box.style = platform::style::OKOnly + platform::style::HelpButton;
    box.title = Words.MSG;
    box.helpFile = Paths.DriveP + "Velt." + Pgm.HelpType;
    box.helpContext = 1080;
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(box);
}

// The host flags are cleared before the window is shown, because ToolSkewT_Load and
// ToolSkewT_Activate choose font, width, menus and button captions by them. Unlike the other
// helpers, this one treats an unset Show hook as an error and throws.
void ShowToolbarForMain() {
    Tool.CursorTracking = 0;
    Tool.ToolbarClosed = 0;
    Tool.RebuildOnActivate = 0;
    Tool.HostNotSounding = Tool.HostCrossSection = 0;
    if (!ToolbarWindow.Show) throw HookMissing("ToolbarWindow.Show");
    ToolbarWindow.Show(false);
}

void ShowToolbarAfterRelease() {
    if (Tool.ToolbarClosed == -1 && ToolbarWindow.Show) ToolbarWindow.Show(false);
}

void HideToolbarIfShown() {
    if (ToolbarWindow.Visible && ToolbarWindow.Visible()) HideToolbar();
}

// An unlisted key, or the empty text left by an ordinary key, gives nullptr, which the caller must
// test for.
const char* ToolKeyItem(const std::string& keys) {
    static const std::pair<const char*, const char*> items[] = {
        {"{F2}", "mnuInfo"},  {"{F3}", "mnuEditFile"}, {"{F5}", "mnuWave"},   {"{F6}", "mnuCross"},
        {"{F9}", "mnuProgram"}, {"{F11}", "mnuAlerts"}, {"{F12}", "mnuSevere"}};
    for (const auto& [key, item] : items)
        if (keys == key) return item;
    return nullptr;
}

// The fog layers are found again only when the window saved its settings; the freezing
// levels always, since the window may have been closed after a choice.
void cmdFog_RightClick() {
    HideToolbar();
    if (!ToolbarHosts.OptionWindow("Fogs")) return;
    Fogs();
    RedrawAnalyses();
    // Cancels any rebuild request left over from the dialog: the analyses were just redrawn, and a
    // rebuild at the next activation would reset the list count.
    Tool.RebuildOnActivate = 0;
}

void cmdFreeze_RightClick() {
    HideToolbar();
    ToolbarHosts.OptionWindow("FreezingOptions");
    LowerCalc();
    RedrawAnalyses();
    Tool.RebuildOnActivate = 0;
}

void DiagramOptionsRightClick() {
    Tool.OptionsPage = 3;
    HideToolbar();
    ToolbarHosts.OptionWindow("Diagram");
    if (!On(Tool.ToolbarStaysHidden)) ShowToolbarAgain();
    Tool.RebuildOnActivate = 0;
}

// Over the main window with entered layers the cloud layer table opens, the toolbar coming back
// after it; otherwise the Program Options on their algorithm tab.
void cmdCloud_RightClick() {
    if (On(Tool.HostCrossSection) || On(Tool.HostNotSounding) || Snd.CloudMode == "AUTO") {
        OpenProgramOptionsTab(1);
        return;
    }
    Words.MSG = "Tool";
    Tool.OptionsTab = 1;
    HideToolbar();
    ToolbarHosts.OptionWindow("Clouds");
    if (!On(Tool.ToolbarStaysHidden)) ShowToolbarAgain();
}

// The dialog asks to be opened again by leaving 1 or 2 in LiftReopen. The test follows the call,
// so a value left from an earlier use cannot keep the dialog from opening once.
void cmdLift_MultiLift() {
    HideToolbar();
    do {
        ToolbarHosts.OptionWindow("MultiLifter");
    } while (LiftWindow.LiftReopen == 1 || LiftWindow.LiftReopen == 2);
    if (!On(Tool.ToolbarStaysHidden)) ShowToolbarAgain();
}

void OpenProgramOptionsTab(int tab) {
    Words.MSG = "Tool";
    Tool.OptionsTab = static_cast<int16_t>(tab);
    HideToolbar();
    // The cross section is tested first, so it wins when both host flags are set. The toolbar is
    // shown again here only in the main window's branch.
    if (On(Tool.HostCrossSection)) {
        ToolbarHosts.SectionProgramOptions();
    } else if (On(Tool.HostNotSounding)) {
        ToolbarHosts.FusionProgramOptions();
    } else {
        ToolbarHosts.MainProgramOptions();
        if (!On(Tool.ToolbarStaysHidden)) ShowToolbarAgain();
    }
    Tool.RebuildOnActivate = 0;
}

// The profile buttons' parameter codes (shared with the Soundingram, so a parameter has one
// colour in both displays) and the titles their dialog shows. Empty titles are built at the
// time of the click.
namespace {
struct ProfileMember {
    const char* button;
    int16_t parameter;
    const char* title;
};
// Button names are unique, parameter codes are not: cmd2RH and cmd2RHi share 21, cmd2SNR and
// cmd2Extra3 share 65, cmd2Back and cmd2AbsHum share 67. A colour or width chosen for one
// therefore applies to its partner. In the last title the string is split after the degree sign
// because the C that follows would be read as a further hexadecimal digit.
constexpr ProfileMember kProfileMembers[] = {
    {"cmd2Theta", 3, "Potential Temperature (Theta)"},
    {"cmd2ThetaE", 5, "Equivalent Potential Temperature (Theta-E)"},
    {"cmd2Virt", 7, "Virtual Temperature"},
    {"cmd2VirtPot", 49, "Virtual Potential Temperature"},
    {"cmd2Wetbulb", 15, "WetBulb Temperature"},
    {"cmd2DewDep", 19, "Dewpoint Depression"},
    {"cmd2RH", 21, "Relative Humidity (w)"},
    {"cmd2MixRat", 33, "Mixing Ratio"},
    {"cmd2Den", 23, "Density"},
    {"cmd2FF", 9, "Wind Speed"},
    {"cmd2DD", 13, "Wind Direction"},
    {"cmd2Shear", 35, "Wind Shear"},
    {"cmd2Ozone", 11, "Ozone"},
    {"cmd2LW", 37, "Liquid Water {radiometer}"},
    {"cmd2VD", 39, "Vapor Density {radiometer}"},
    {"cmd2Omega", 41, "Omega"},
    {"cmd2Cape", 43, "CAPE"},
    {"cmd2Ri", 45, "Richardson Index"},
    {"cmd2LSp", 47, "Lyra-Scorer parameter (LSp)"},
    {"cmd2RefrN", 29, "Refractivity"},
    {"cmd2LWC", 57, ""},
    {"cmd2RHi", 21, "Relative Humidity (i)"},
    {"cmd2PW", 53, "Precipitable Water"},
    {"cmd2PVU", 59, "PVU"},
    {"cmd2Extra1", 61, ""},
    {"cmd2Extra2", 63, ""},
    {"cmd2SNR", 65, "SNR"},
    {"cmd2Back", 67, "Backscatter"},
    {"cmd2Extra3", 65, ""},
    {"cmd2AbsHum", 67, "Absolute Humidity"},
    {"cmd2Advect", 68, "Thermal Wind Advection (\xB0" "C/hr)"},
};

// OptionsBusy is cleared however the dialog ends.
struct OptionsBusyScope {
    OptionsBusyScope() { Tool.OptionsBusy = -1; }
    // The destructor writes 0 and not the former value, so an inner scope would end the busy state
    // of an outer one.
    ~OptionsBusyScope() { Tool.OptionsBusy = 0; }
};
}  // namespace

// A button without a table entry gives 0, a code no entry uses.
int16_t ProfileParameter(const std::string& button) {
    for (const ProfileMember& m : kProfileMembers)
        if (button == m.button) return m.parameter;
    return 0;
}

// Hands the button's code and title to ProfileOptions through Tool.igTool and Tool.A_s; an unknown
// name changes nothing. For cmd2LWC with the setting "(mr)" the code is 57 and the title "Cloud
// Water (Mixing-ratio)".
void ProfileRightClick(const std::string& button) {
    for (const ProfileMember& m : kProfileMembers) {
        if (button != m.button) continue;
        Tool.igTool = m.parameter;
        std::string title = m.title;
        if (button == "cmd2LWC")
            title = std::string("Cloud Water ") + (Pgm.CloudWaterLWC_s == "(mr)" ? "(Mixing-ratio)" : "(Enthalpy)");
        else if (button == "cmd2Extra1") title = Snd.ExtraName(1);
        else if (button == "cmd2Extra2") title = Snd.ExtraName(2);
        else if (button == "cmd2Extra3") title = Snd.ExtraName(3);
        Tool.A_s = title;
        ProfileOptions();
        // The unit is read after the dialog has closed, so the caption shows a choice just made
        // there.
        if (button == "cmd2RefrN") {
            ToolForm("cmd2RefrN").Caption = "Refrac: " + Pgm.RefracUnits_s + "-units";
            if (ToolbarWindow.Apply) ToolbarWindow.Apply();
        }
        return;
    }
}

void ProfileOptions() {
    const OptionsBusyScope busy;
    HideToolbar();
    // Filled for the ozone profile alone, and tested below as the sign that the unit may be
    // written back. The comparison depends on the title in kProfileMembers staying exactly
    // "Ozone".
    const std::string keptOzone = Tool.A_s == "Ozone" ? Cfg.OzoneUnits_s : std::string();
    // The local copy makes sure that colour and width go back to the entry they were read from,
    // even if igTool changes while the dialog is open.
    const int16_t code = Tool.igTool;
    ProfileStyleWords w;
    w.Name = Tool.A_s;
    w.Color = Styles.ProfileColor(code);
    w.Width = Styles.ProfileWidth(code);
    w.OzoneUnit = Cfg.OzoneUnits_s;
    Tool.OptionsChanged = 0;
    Tool.SkipNextGotFocus = -1;
    ToolbarHosts.IntervalSet(w);
    Tool.OptionsChanged = w.ChangeMark;
    // Written back and saved also when nothing changed (Cancel hands back what it was given).
    Styles.ProfileColor(code) = static_cast<int32_t>(w.Color);
    Styles.ProfileWidth(code) = w.Width;
    if (!keptOzone.empty()) Cfg.OzoneUnits_s = w.OzoneUnit;
    SaveGIntervals(-1, "");
    ShowToolbarAgain();
    // This comparison must follow the write-back above; before it, Cfg would still hold the old
    // unit and no change would be seen.
    const bool ozoneUnitChanged = !keptOzone.empty() && keptOzone != Cfg.OzoneUnits_s;
    // Redrawing needs both a listed analysis and a positive change mark. If either is missing, a
    // changed ozone unit is still saved by the branch below.
    if (Display.BosX > 0 && Tool.OptionsChanged > 0) {
        EraseBoxes(0);
        if (ozoneUnitChanged) {
            Graph("");
            SaveConfig("");
        }
        BossPlot();
    } else if (ozoneUnitChanged) {
        // No analysis to draw again: the unit chosen is kept for the next start all the same.
        SaveConfigChoice([unit = Cfg.OzoneUnits_s](DiagramConfig& c) { c.OzoneUnits_s = unit; });
    }
}

}  // namespace velt
