/*
 * Runs the toolbar that switches analyses on and off over the cross-section, and keeps the list of
 * what is drawn. A press goes through MouseDown, which handles listings and settings, and Click,
 * which leads most buttons to ToolA; ToolA updates captions, states and SectionAnalyses and has
 * the engine draw through GridX. BossXPlot replays that list through the same clicks, either to
 * draw everything again or just to restore the toolbar's look. State is shared in XTool,
 * XToolForm, XAnal and the program words Words.MSG and Words.OtherMSG, whose values change the
 * path ToolA takes, so they must be set before a call and cleared after it. Load must build the
 * controls before DrawBoxes places them.
 */
#include "xsection/SectionToolbar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionCatalogue.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayers.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionTitles.h"

namespace velt {

namespace xtool {

namespace {

namespace st = platform::style;
using vb::Str;

// The toolbar's layout (twips).
constexpr int kButtonWidth = 1300, kButtonHeight = 300, kRowStep = 300, kGroupStep = 350, kFirstTop = 10;
// Widths in twips: kNarrow shows one column of buttons, kWide both. cmdMore_Click and Load compare
// ToolXWidth with these exact values to tell which state the toolbar is in.
constexpr int kNarrow = 1400, kWide = 2715;
constexpr int kListSize = kAnalysisListSize;

// Table A and B of the parameter buttons, the Pressure Levels button and its hidden levels.
// Columns: name, code, column, kind, code word, design caption, off / on caption, tool tip,
// Shift/Ctrl listing word ("" refused, nullptr none), manual-gradient word, check name,
// refusing caption, extras.
const std::vector<XToolButton> kButtons = {
    {"cmdTemp", 1, "Left", "A", "TMP", "Temp", "Temp", "Temp", "Temperature", "TMP", "yes", "TMP", nullptr, 0},
    {"cmdPT", 2, "Left", "A", "PT", "Theta", "Theta", "Theta", "Potential Temperature", "PT", "yes", "PT", nullptr, 0},
    {"cmdePT", 3, "Left", "A", "EPT", "Theta-e", "Theta-e", "Theta-e", "Equivalent Potential Temperature", "EPT", "yes",
     "EPT", nullptr, 0},
    {"cmdTwet", 4, "Left", "A", "WET", "WetBulb Temp", "WetBulb Temp", "Twet", "Wet-Bulb Temperature", "WET", "yes", "WET",
     nullptr, 0},
    {"cmdDPD", 5, "Left", "A", "DPD", "Dewpoint Dep", "Dewpoint Dep", "DPD", "Dewpoint Depression", "DPD", "yes", "DPD",
     nullptr, 0},
    {"cmdRH", 6, "Left", "A", "RHw", "Rel Humidity (w)", "Rel Humidity (w)", "RH/w", "Relative Humidity wrt Water", "RHw",
     "yes", "RHw", nullptr, 0},
    {"cmdMR", 7, "Left", "A", "MIX", "Mixing Ratio", "Mixing Ratio", "MR", "Mixing Ratio", "MIX", "yes", "MIX", nullptr, 0},
    {"cmdLWC", 8, "Left", "A", "LWC", "Cloud Water", "Cloud Water", "Cloud LWC", "Liquid Water Content {adiabatic}", "LWC",
     "yes", "LWC", nullptr, 0},
    {"cmdRefrN", 9, "Right", "A", "REFN", "Refr/N-units", "Refr/N-units", "Refr/N", "Refractivity", "REFN", "yes", "REFN",
     nullptr, kRefractivity},
    {"cmdDen", 11, "Left", "A", "DEN", "Density", "Density", "Density", "Density", "DEN", "yes", "DEN", nullptr, 0},
    {"cmdDVal", 12, "Left", "A", "DVAL", "D-Value", "D-Value", "D-Value", "ISA Standard Height Deviation", "DVAL", "yes",
     "DVAL", nullptr, 0},
    {"cmdWind", 13, "Left", "A", "WND", "Wind Speed", "Wind Speed", "Wind Speed", "Wind Speed", "WND", "yes", "WND", nullptr,
     kWindNotice},
    {"cmdXwind", 14, "Left", "A", "XWND", "Cross-Wind", "Cross-Wind", "x-Wind", "Cross-Wind Speed", "XWND", "yes", "XWND",
     nullptr, kWindNotice},
    {"cmdU", 15, "Left", "A", "UWND", "U-Component", "U-Component", "U-Comp", "U-Component Wind Speed", "UWND", "yes",
     "UWND", nullptr, kWindNotice},
    {"cmdV", 16, "Left", "A", "VWND", "V-Component", "V-Component", "V-Comp", "V-Component Wind Speed", "VWND", "yes",
     "VWND", nullptr, kWindNotice},
    {"cmdPW", 17, "Left", "A", "PW", "Precip. Water", "Precip. Water", "PW", "Precipitable Water", "PW", "yes", "PW",
     nullptr, 0},
    {"cmdClouds", 18, "Left", "A", "CLDS", "Clouds", "Clouds", "Clouds", "Cloud Layers", "", "no", "Clouds", nullptr, 0},
    {"cmdCAT", 19, "Left", "A", "CAT", "CAT", "CAT", "CAT", "Clear Air Turbulence", "", "no", "CAT", nullptr, 0},
    {"cmdHiCAT", 20, "Left", "A", "Hi-CAT", "Hi-CAT", "Hi-CAT", "Hi-CAT", "High Altitude CAT", "", "no", "Hi-CAT", nullptr,
     0},
    {"cmdWAVE", 21, "Left", "A", "Mountain Wave", "Wave CAT", "Wave CAT", "WAVE", "Mountain (lee) Wave Turbulence", "",
     "no", "WAVE", nullptr, 0},
    {"cmdLLWS", 22, "Left", "A", "LLWS", "LLWS", "LLWS", "LLWS", "Low-Level Wind Shear", "", "no", "LLWS", nullptr, 0},
    {"cmdICE", 23, "Left", "A", "ICE", "ICE", "ICE", "ICE", "Structural (wing) Icing", "", "no", "ICE", nullptr, 0},
    {"cmdCBI", 24, "Left", "A", "CBI", "Carburetor Icing", "Carb Icing", "Carb. Ice", "Induction Icing", "", "no", "CBI",
     nullptr, 0},
    {"cmdBolt", 25, "Right", "A", "Bolt", "Lightning", "Lightning", "Lightning", "Lightning Potential", "", "no",
     "Lightning", nullptr, 0},
    {"cmdTrail", 26, "Right", "A", "Contrails", "Contrails", "Contrails", "Contrails", "Aircraft Engine Contrails", "",
     "no", "Contrails", nullptr, 0},
    {"cmdDuct", 27, "Right", "A", "Duct", "Ducting", "Ducting", "Ducting", "Ducting Layer", "", "no", "Duct", nullptr, 0},
    {"cmd100", 28, "Right", "L", "100mb", "Pres Lvl Heights", "100 mb", "Prs Hgts",
     "Plot Pressure Heights of standard pressure levels ", "", nullptr, nullptr, nullptr, kPressureLevel},
    {"cmd150", 29, "Right", "L", "150mb", "150 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd200", 30, "Right", "L", "200mb", "200 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd250", 31, "Right", "L", "250mb", "250 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd300", 32, "Right", "L", "300mb", "300 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd400", 33, "Right", "L", "400mb", "400 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd500", 34, "Right", "L", "500mb", "500 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd600", 35, "Right", "L", "600mb", "600 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd700", 36, "Right", "L", "700mb", "700 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd850", 37, "Right", "L", "850mb", "850 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd925", 38, "Right", "L", "925mb", "925 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr, kPressureLevel | kHidden},
    {"cmd1000", 39, "Right", "L", "1000mb", "1000 mb Hgt", "", "", "", "", nullptr, nullptr, nullptr,
     kPressureLevel | kHidden},
    {"cmdTrop", 40, "Right", "L", "Tropopause", "Tropopause", "Tropopause", "Tropopause", "Primary tropopause", "", nullptr,
     nullptr, nullptr, kLevelLine},
    {"cmdCCL", 41, "Right", "L", "CCL", "CCL", "CCL", "CCL", "Convective condensation level", "", nullptr, nullptr, nullptr,
     kLevelLine},
    {"cmdLFC", 42, "Right", "L", "LFC", "LFC", "LFC", "LFC", "Level of free convection", "", nullptr, nullptr, nullptr,
     kLevelLine},
    {"cmdLCL", 43, "Right", "L", "LCL", "LCL", "LCL", "LCL", "Lifting condensation level", "", nullptr, nullptr, nullptr,
     kLevelLine},
    {"cmdOzone", 44, "Right", "A", "Ozone", "Ozone", "Ozone", "Ozone", "Ozone partial pressure", "Ozone", "yes", "Ozone",
     "No Ozone", 0},
    {"cmdCAPEplus", 45, "Right", "A", "CAPE", "CAPE", "CAPE", "CAPE", "Convective Available Potential Energy", "CAPE",
     "yes", "CAPE", nullptr, 0},
    {"cmdCAPEneg", 46, "Right", "A", "CIN", "CIN", "CIN", "CIN", "Negative CAPE values", "CIN", "yes", "CIN", nullptr,
     kHidden},
    {"cmdVirt", 47, "Left", "A", "Virt", "Virt Temp", "Virt Temp", "Virt Temp", "Virtual Temperature", "Virt", "yes", "Virt",
     nullptr, 0},
    {"cmdDew", 48, "Left", "A", "DEW", "Dewpoint Temp", "Dewpoint", "Dewpoint", "Dewpoint Temperature", "DEW", "yes", "DEW",
     nullptr, 0},
    {"cmdLiqWat", 49, "Right", "A", "Liquid Water", "Liq. Water {ra}", "Liq. Water {ra}", "LWC {ra}", "via Radiometer data",
     "LiqWat", "yes", "Liquid Water", "No Liq.Wat.", 0},
    {"cmdVapDen", 50, "Right", "A", "Vapor Density", "Vapor Density {ra}", "Vap. Den. {ra}", "Vap.Den. {ra}",
     "via Radiometer data", "VapDen", "yes", "Vapor Density {ra}", "No Vap.Den.", 0},
    {"cmdShear", 51, "Left", "A", "SHR", "Wind Shear", "Wind Shear", "Shear", "", "SHR", "yes", "SHR", nullptr, kWindNotice},
    {"cmdInv", 52, "Right", "A", "INV", "Inversions", "Inversions", "Inversions", "All inversion types", nullptr, "no", "INV",
     "No Inversions", kNoSkip},
    {"cmdFront", 53, "Right", "A", "FRNT", "Fronts", "Fronts", "Fronts", "Warm and Cold fronts", nullptr, "no", "FRNT",
     "No Fronts", kNoSkip},
    {"cmdFog", 54, "Right", "A", "FOG", "Fog", "Fog", "Fog", "Fog layers", nullptr, "no", "FOG", "No Fog", kNoSkip},
    {"cmdOmega", 55, "Right", "A", "Omega", "Omega", "Omega", "Omega", "Vertical motion", "", "yes", "Omega", "No Omega", 0},
    {"cmdVPT", 150, "Left", "A", "VPT", "Virt Pot Temp", "Virt Pot Temp", "Virt Pot Temp", "Virtual Potential Temperature",
     "VPT", "yes", "VPT", nullptr, 0},
    {"cmdW", 151, "Left", "A", "WWND", "W-Component", "W-Component", "W-Comp", "W-Component (vertical) Wind Speed", "WWND",
     "yes", "WWND", "No W-Comp.", 0},
    {"cmdRHice", 152, "Left", "A", "RHi", "Rel Humidity (i)", "Rel Humidity (i)", "RH/i", "Relative Humidity wrt Ice", "RHi",
     "yes", "RHi", nullptr, 0},
    {"cmddEPT", 153, "Right", "A", "dEPT", "Pot Instability", "Pot Instability", "Pot Instability", "Theta-e Gradient",
     "dEPT", "yes", "dEPT", nullptr, 0},
    {"cmdePTice", 154, "Left", "A", "EPTice", "Theta-e (i)", "Theta-e (i)", "Theta-e (i)",
     "Equivalent Potential Temperature wrt Ice", "EPTice", "yes", "EPTice", nullptr, 0},
    {"cmdMixHgt", 155, "Right", "L", "MixHgt", "Mixing Height", "Mixing Height", "Mixing Height", "Top of PBL", "", nullptr,
     nullptr, nullptr, kLevelLine},
    {"cmdPVU", 156, "Right", "A", "PVU", "Pot Vorticity", "Pot Vortiticy", "PVU", "Potential Vorticity Units", "PVU", "yes",
     "PVU", nullptr, 0},
    {"cmdExtra1", 157, "Right", "A", "", "Extra #1", "", "", "Extra data #1", "", "yes", "", nullptr, kUserColumn},
    {"cmdExtra2", 158, "Right", "A", "", "Extra #2", "", "", "Extra data #2", "", "yes", "", nullptr, kUserColumn},
    {"cmdRi", 159, "Right", "A", "Richardson", "Richardson", "Richardson Index", "Richardson", "Richardson Number (Ri)",
     "Richardson", "yes", "Richardson", nullptr, kWindNotice},
    {"cmdTI", 160, "Right", "A", "Thermal Index", "Thermal Index", "Thermal Index", "Thermal Idx",
     "TI = Temperature(i) - Theta(surface)", "TI", "yes", "Thermal Index", nullptr, 0},
    {"cmdBack", 161, "Right", "A", "Back", "Backscatter", "Backscatter", "Backscatter", "Doppler ", "Back", "yes", "Back",
     nullptr, kFillOnly},
    {"cmdSNR", 162, "Right", "A", "", "SNR", "", "", "Signal-to-Noise Ratio", "SNR", "yes", "SNR", nullptr, kFillOnly},
    {"cmdExtra3", 163, "Right", "A", "", "Extra #3", "", "", "", "", "yes", "", nullptr, kUserColumn},
    {"cmdAbsHum", 164, "Right", "A", "Abs. Humidity", "Abs. Humidity", "Absolute Humidity", "Abs. Humidity",
     "Absolute Humidity", "", "no", "Absolute Humidity", nullptr, 0},
};

// The layout: column 1 rows 1-22 and group 2, column 2 rows 1-19 and group 2.
const std::vector<std::string> kColumn1 = {"cmdTemp", "cmdPT",    "cmdePT", "cmdePTice", "cmdVirt", "cmdVPT",
                                           "cmdTwet", "cmdDew",   "cmdDPD", "cmdRH",     "cmdRHice", "cmdMR",
                                           "cmdPW",   "cmdLWC",   "cmdDen", "cmdDVal",   "cmdWind", "cmdXwind",
                                           "cmdU",    "cmdV",     "cmdW",   "cmdShear"};
// SSCommand1 has no row in the button table and Click ignores it. It still has to be placed,
// because DrawBoxes puts cmdRefresh 350 twips below it.
const std::vector<std::string> kColumn1Group2 = {"cmdHiCAT", "cmdCAT", "cmdWAVE", "cmdLLWS",
                                                 "cmdClouds", "cmdICE", "cmdCBI", "SSCommand1"};
const std::vector<std::string> kColumn2 = {"cmdCAPEplus", "cmddEPT", "cmdPVU",   "cmdRi",   "cmdOmega", "cmdOzone",
                                           "cmdLiqWat",   "cmdVapDen", "cmdAbsHum", "cmdInv", "cmdFog",   "cmdFront",
                                           "cmdRefrN",    "cmdDuct",  "cmdBolt",  "cmdTrail", "cmdTI",   "cmdSNR",
                                           "cmdBack"};
const std::vector<std::string> kColumn2Group2 = {"cmdTrop", "cmdCCL", "cmdLFC", "cmdLCL", "cmdMixHgt"};

// Index 0 is a filler so that k runs from 1 to 12 and the code of a level is 27 + k: k = 7 is 500,
// code 34.
const std::array<int, 13> kLevels = {0, 100, 150, 200, 250, 300, 400, 500, 600, 700, 850, 925, 1000};

// Creates an empty control for an unknown name instead of failing, so a misspelt name shows up as
// a button without effect.
ToolControl& Ctl(const std::string& name) { return XToolForm.Buttons[name]; }

bool Plotting() { return XBusyPlotting(); }

void Apply() {
    if (XToolLinks.Apply) XToolLinks.Apply();
}

void Sound(const char* wav) { PlayProgramSound(wav); }

// A box of the toolbar: shown, or in a run nobody watches kept for the run's log.
int Box(const std::string& text, int style, const std::string& title) {
    return SectionWindowBox(text, style, title);
}

// Searches the filled part of the list, which counts from 1, and stops at the list's size even if
// the count were larger.
bool Listed(int16_t code) {
    for (int k = 1; k <= SectionAnalyses.BosXC && k <= kListSize; ++k)
        if (SectionAnalyses.BosXCodes(k) == code) return true;
    return false;
}

// The dataset's version refuses the code (stamps compared as text).
bool VersionRefuses(const std::string& v, int code) {
    // A row applies by its stamp and then refuses either a range of codes or, when set is not
    // empty, just the codes in the set.
    struct Row {
        const char* stamp;
        bool orBelow;  // "or below" rather than "below"
        int from, to;  // the refused codes; to 0: from and above
        std::vector<int> set;
    };
    static const std::vector<Row> rows = {
        {"6804", false, 164, 164, {}}, {"6607", false, 162, 0, {}}, {"6418", false, 159, 0, {}},
        {"6409", false, 157, 0, {}},   {"6338", false, 156, 0, {}}, {"6317", false, 155, 0, {}},
        {"6305", false, 154, 0, {}},   {"6304", false, 152, 0, {}}, {"6250", false, 151, 0, {}},
        {"6200", false, 150, 0, {}},   {"6010", true, 56, 0, {}},   {"6002", true, 0, 0, {55}},
        {"5913", true, 0, 0, {52, 53}}, {"5902", true, 0, 0, {51, 54}}, {"5800", true, 0, 0, {44, 45, 47, 49, 50}},
    };
    // Rows add up, so an old dataset is tested against several. Version "6350" is below "6409",
    // which refuses 157 and above, but not below "6338", so 156 passes. The text comparison relies
    // on stamps of equal length; an empty stamp sorts below every row and refuses all the codes
    // they name.
    for (const Row& r : rows) {
        const bool applies = r.orBelow ? v <= r.stamp : v < r.stamp;
        if (!applies) continue;
        if (!r.set.empty()) {
            if (std::find(r.set.begin(), r.set.end(), code) != r.set.end()) return true;
        } else if (code >= r.from && (r.to == 0 || code <= r.to)) {
            return true;
        }
    }
    return false;
}

// Gives an empty name when the dataset has no names at all or fewer than k. Load disables the
// button in that case.
std::string UserColumn(int k) {
    return XData.ExtraName.allocated() && k <= XData.ExtraName.ubound() ? XData.ExtraName(k) : std::string();
}

// Codes 157 and 158 are columns 1 and 2; whatever else is passed counts as column 3, so call it
// just for user-column buttons.
int UserColumnOf(const XToolButton& b) { return b.code == 157 ? 1 : b.code == 158 ? 2 : 3; }

// The analysis colour key beside an active button (x in twips through ws).
void AnalysisKey(const std::string& side, const ToolControl& b) {
    // Fills the gap left by the narrowed button, so ToolA must set the width first. A button of
    // 1100 in a column of 1400 gives a key from 1130 to 1250; on the right, with a toolbar of
    // 2715, it runs from 2445 to 2565.
    const double y1 = b.Top + 80, y2 = b.Top + b.Height - 80;
    double x1, x2;
    if (side == "Left") {
        x1 = b.Width + 30;
        x2 = XTool.ToolXColWidth - 150;
    } else {
        x1 = b.Width + XTool.ToolXWidth - 1370;
        x2 = XTool.ToolXWidth - 150;
    }
    Lines(x1 * Screen.ws, y1, x2 * Screen.ws, y2, -long(XStore.XColor(XTool.CurrentCode)), 2);
}

// The three-colour key of the colour-filled analysis; it names the fill in any case.
void ColorFillKey(const std::string& side, bool pressed, platform::Surface* tool) {
    // Set before the early return on purpose of order: a replay with no toolbar surface must still
    // record which analysis holds the fill, since ToolA decides by this name.
    XAnal.ColorFillName = XTool.CurrentName;
    if (!tool || !(Words.OtherMSG == "Redraw XBoxes" || pressed)) return;
    const ToolControl& b = Ctl(XTool.CurrentButton);
    double x1, x2;
    if (side == "Left") {
        x1 = b.Width + 30;
        x2 = XTool.ToolXColWidth - 150;
    } else {
        x1 = b.Width + XTool.ToolXWidth - 1370;
        x2 = XTool.ToolXWidth - 150;
    }
    const double y1 = b.Top + 80, y2 = b.Top + b.Height - 80;
    // Three equal stripes share the space of the plain key: from 1130 to 1250 each is 121 / 3,
    // about 40 twips wide.
    const double w = (x2 - x1 + 1) / 3;
    const long colours[3] = {9, 10, 12};
    for (int k = 1; k <= 3; ++k) Lines(x1 + (k - 1) * w, y1, x1 + k * w, y2, colours[k - 1], 2);
}

// The engine draws one analysis over the section.
void GridX(int16_t code) {
    // A missing engine is reported by an exception rather than by silently listing an analysis
    // that was not drawn.
    if (!XForm.GridX) throw HookMissing("XForm.GridX");
    XForm.GridX(code);
}

// The codes that a Click of the replay left listed in place (the toggle stopped at "already
// shown").
std::vector<int16_t> gStoppedShown;

// One pressure level through the toggle (k 1..12).
void LevelToolA(int k, const std::string& button, bool pressed, bool hidden) {
    const std::string level = std::to_string(kLevels[size_t(k)]);
    const std::string off = level + " " + Pgm.PressureUnits_s;
    const std::string on = hidden ? off + " Hgt" : "Prs Hgts";
    // The state of a level lives in LevelOn rather than in XTool.On, so cmd100 and the hidden
    // button of the same level share one state.
    int16_t state = XTool.LevelOn[size_t(k)];
    ToolA("Right", "L", int16_t(27 + k), button, pressed, state, level + "mb", off, on);
    XTool.LevelOn[size_t(k)] = state;
}

// False while the selection array is not allocated or too short, which cmd100_Click then treats as
// nothing chosen.
bool LevelChosen(int k) {
    return XStore.PressureLineTF.allocated() && k <= XStore.PressureLineTF.ubound() && XStore.PressureLineTF(k) != 0;
}

void cmd100_Click(bool pressed) {
    // Eats the Click that follows a Shift or Ctrl press, for which cmd100_MouseDown set the flag.
    if (XTool.SkipClick) {
        XTool.SkipClick = 0;
        return;
    }
    int last = 0;
    // Finds the last chosen level first, since that one alone may trigger the redraw in the loop
    // below.
    for (int k = 1; k <= 12; ++k)
        if (LevelChosen(k)) last = k;
    if (last == 0) {
        Words.MsgAnswer = Box("Click OK, then right-click on the Pressure Levels button\rto identify which pressures you "
                              "want plotted.",
                              st::OKOnly, "No pressure levels selected");
    } else {
        for (int k = 1; k <= 12; ++k) {
            if (!LevelChosen(k)) continue;
            // RemoveXData skips its redraw while this word is set. With 100, 500 and 850 chosen
            // and shown, the first two are taken off quietly and the section is redrawn once, at
            // 850.
            XTool.RedrawXWord = k == last ? "" : "RedrawXanalyses";
            LevelToolA(k, "cmd100", pressed, false);
        }
    }
    // Must be emptied again, or later removals of other analyses would leave their lines on the
    // section.
    XTool.RedrawXWord.clear();
}

void cmd100_MouseDown(int button, int shift) {
    if (Plotting()) return;
    if (shift == 1 || shift == 2) {
        Sound("thump.wav");
        XTool.SkipClick = -1;
        return;
    }
    if (button != 2) return;
    XTool.AnyShown = 0;
    // Looks at the levels actually shown, not at those chosen, to decide whether the section has
    // to change around the dialog.
    for (int k = 1; k <= 12; ++k)
        if (XTool.LevelOn[size_t(k)] == 1) XTool.AnyShown = 1;
    // This click works with the choice as it stood before the dialog, and the one after the dialog
    // with the new choice. Both are needed: once the ticks have changed, a level no longer chosen
    // would not be reached by cmd100_Click and would stay drawn.
    if (XTool.AnyShown == 1) cmd100_Click(false);
    if (!XToolLinks.ShowPressureSelector) throw HookMissing("XToolLinks.ShowPressureSelector");
    XToolLinks.ShowPressureSelector();
    if (XTool.AnyShown == 1) cmd100_Click(false);
}

// The code, word and captions of a button at the moment of its Click.
struct Handed {
    int16_t code;
    std::string word, off, on;
};
// Read at the moment of the click, because unit and column names can change while the toolbar is
// open. With any refractivity unit other than "N", the button hands over code 10 and the word REFK
// instead of code 9.
Handed HandedOf(const XToolButton& b) {
    Handed h{b.code, b.word, b.off, b.on};
    if (b.extras & kRefractivity) {
        const std::string u = XStore.RefractivityUnit_s;
        if (u != "N") h = {10, "REFK", "Refr/" + u + "-units", "Refr/" + u};
    } else if (b.extras & kUserColumn) {
        const std::string n = UserColumn(UserColumnOf(b));
        h = {b.code, n, n, n};
    } else if (b.code == 162) {
        h = {162, XData.SNRName, XData.SNRName, XData.SNRName};
    }
    return h;
}

void Toggle(const XToolButton& b, bool pressed) {
    const Handed h = HandedOf(b);
    // Level lines pass their current caption through XNames.A_s, which has to be set before ToolA
    // starts the drawing.
    if (b.extras & kLevelLine) XNames.A_s = Ctl(b.name).Caption;
    // ToolA works on a copy, and its final value is written back last. It therefore stands even if
    // EraseXBoxes zeroed the whole map on the way.
    int16_t state = XTool.On[b.name];
    ToolA(b.side, b.kind, h.code, b.name, pressed, state, h.word, h.off, h.on);
    XTool.On[b.name] = state;
    if ((b.extras & kWindNotice) && XData.MaxSPDx == 0) NoWindDataNotice();
}

void FillOnlyClick(const XToolButton& b, bool pressed) {
    if (XTool.SkipClick == -1) {
        XTool.SkipClick = 0;
        return;
    }
    // Refuses when Colorize is off, and equally when some analysis already holds the colour fill.
    if (!XAnal.ColorFillName.empty() || XView.ColorizeTF == 0) {
        const std::string what = b.code == 162 ? "SNR" : "Backscatter";
        Words.MsgAnswer = Box("Only colorized " + what +
                                  " analyses can be performed.  Use the OPTIONS menu to select Program Options, and "
                                  "then activate the Colorize option." +
                                  std::string(vb::CrLf2),
                              st::Information, "Isopleth limitation");
        return;
    }
    // Tests for -1 exactly. These two buttons have no refusing caption in the table, so
    // availability is checked here and not in Click.
    const int16_t flag = b.code == 162 ? XMenuWords.SNRAvailable : XMenuWords.BackscatterAvailable;
    if (flag != -1) {
        Sound("thump.wav");
        return;
    }
    Toggle(b, pressed);
}

}  // namespace

// True if either the toolbar's own flag or the general busy flag is set. ToolA, the mouse handlers
// and QueryUnload ask this before they change anything.
bool XBusyPlotting() { return XTool.Plotting != 0 || XBusy.BusyFlag != 0; }

const std::vector<XToolButton>& Buttons() { return kButtons; }

const XToolButton* Button(const std::string& name) {
    for (const XToolButton& b : kButtons)
        if (name == b.name) return &b;
    return nullptr;
}

// Code 10 has no row of its own and belongs to the refractivity button. Codes without a button,
// such as 56 to 149, give null, and BossXPlot has to deal with that.
const XToolButton* ButtonOfCode(int code) {
    if (code == 10) return Button("cmdRefrN");
    for (const XToolButton& b : kButtons)
        if (b.code == code) return &b;
    return nullptr;
}

// Off and on widths, 1300 and 1100 twips. They match what ToolA computes from ToolXColWidth, which
// DrawBoxes sets to kNarrow, so the two places must change together.
ButtonWidths AnalysisButtonWidths() { return {kNarrow - 100.0, kNarrow - 300.0}; }

ToolbarControls InitialControls() {
    ToolbarControls c;
    c.Width = kNarrow;
    // Position is left at its default here; DrawBoxes fills in Left and Top and resets the widths.
    auto add = [&](const std::string& name, const std::string& caption, const std::string& tip, bool visible) {
        ToolControl t;
        t.Caption = caption;
        t.ToolTipText = tip;
        t.Width = kButtonWidth;
        t.Height = kButtonHeight;
        t.Visible = visible;
        c.Buttons[name] = t;
    };
    for (const XToolButton& b : kButtons) {
        add(b.name, b.design, b.tip, !(b.extras & kHidden));
        // The filler and command controls added below get no code, as they stand for no analysis.
        c.Buttons[b.name].code = b.code;
    }
    add("SSCommand1", "", "", true);
    add("cmdRefresh", "Refresh", "", true);
    add("cmdMore", "More  >>", "", true);
    add("cmdClicks", "Click Options", "", true);
    add("cmdMeteo", "Meteogram", "Non-height dependent indices", true);
    // The taller button moves everything DrawBoxes places under it; DrawBoxes reads this height
    // back and does not set one itself.
    c.Buttons["cmdMeteo"].Height = 540;
    add("cmdBlank", "", "Ozone partial pressure", true);
    return c;
}

// ---- The list --------------------------------------------------------------------------------

void ToolA(const std::string& side, const std::string& kind, int16_t ToolNum, const std::string& button, bool pressed,
           int16_t& state, const std::string& word, const std::string& offCaption, const std::string& onCaption) {
    // The path has four stages: refusals, switching off, the toolbar's look and the list, then the
    // drawing. state is 1 while the analysis is on, and the caller stores it afterwards.
    State& t = XTool;
    SectionAnalysisList& list = SectionAnalyses;
    std::string& fill = XAnal.ColorFillName;
    const bool colorize = XView.ColorizeTF != 0;
    LogCheck("ToolXSection:ToolA:100  Plotting =" + Str(Plotting() ? -1 : 0));
    // Leaves state and list untouched, so a click during a drawing has no effect and is not
    // queued.
    if (Plotting()) return;
    static const std::vector<std::string> kHorizontalWinds = {"XWND", "WND", "UWND", "VWND", "SHR", "CAT", "LLWS"};
    // Matches the word, not the code, so the hidden and visible ways to an analysis are refused
    // alike. W-Component is not in the list, as vertical wind is just what such a dataset holds.
    if (XData.WindWOnly != 0 && std::find(kHorizontalWinds.begin(), kHorizontalWinds.end(), word) != kHorizontalWinds.end()) {
        Words.MsgAnswer = Box("These soundings only contain vertical wind component data.", st::Exclamation | st::OKOnly,
                              "Wind data limitation");
        return;
    }
    // Code 160 is exempt although the "6418" row covers everything from 159 up: with version
    // "6400", 159 and 161 are refused and 160 is drawn.
    if (ToolNum != 160 && VersionRefuses(XData.XVersion, ToolNum)) {
        XNames.A_s = offCaption + " data is not available";
        const std::string text = "This dataset was created by an older VELT program." + std::string(vb::CrLf2) +
                                 "This cross-section must be re-created, or you may be able to\nuse the File menu "
                                 "option 'Auto-Update Current Cross-Section',\nfor which more information is available "
                                 "from the Help button.";
        // Without a user the text goes through Box; otherwise the message needs its own request,
        // because Box has no way to pass the help file.
        if (SectionWindowUnattended()) {
            Words.MsgAnswer = Box(text, st::OKOnly, XNames.A_s);
        } else {
            platform::CurrentServices().Beep();
            platform::MessageBoxRequest r{text, st::OKOnly | st::HelpButton, XNames.A_s,
                                          Paths.DriveP + "VELT." + Pgm.HelpType, 1900};
            Words.MsgAnswer = platform::CurrentPrompts().MsgBox(r);
        }
        return;
    }
    LogCheck("ToolXSection:ToolA:200  ToolNum =" + Str(int(ToolNum)));
    t.CurrentName = word;
    // For these codes the name is cut at the '@' and closed with a bracket: "ab@cd" becomes "ab)".
    // A word without '@', or starting with it, leaves the name empty.
    if (ToolNum >= 129 && ToolNum <= 135 && ToolNum != 131) {
        const std::size_t at = word.find('@');
        t.CurrentName = at != std::string::npos && at >= 1 ? word.substr(0, at) + ")" : std::string();
    }
    t.CurrentButton = button;
    t.CurrentCode = ToolNum;
    // Belongs to one call. If it stayed set, the next click on a shown analysis would draw it
    // again instead of removing it.
    t.ReAdd = 0;
    ToolControl& b = Ctl(button);
    const int column = t.ToolXColWidth;

    // The colour-filled analysis clicked a second and a third time.
    if (kind == "A" && Words.OtherMSG != "Redraw XBoxes" && colorize && t.CurrentName == fill) {
        // Third click: fill and lines are both shown, so the lines are taken off. RemoveXData goes
        // first, because the list it leaves decides whether the button still counts as on.
        if (t.ColorFillLines) {
            state = 0;
            t.ColorFillLines = 0;
            RemoveXData(t.CurrentCode);
            if (list.BosXC == 0) EraseXBoxes();
            // The button looks switched off just when no copy of the code is left. If the fill
            // stays listed, caption and key stay too.
            if (!Listed(t.CurrentCode) && pressed) {
                b.Caption = offCaption;
                b.Width = column - 100;
            }
            Apply();
            return;
        }
        // Second click: the analysis is entered once more to get lines over its fill. Setting
        // state to 0 lets it past the "already shown" stop below, and ReAdd keeps it from being
        // switched off.
        state = 0;
        t.ReAdd = 1;
        t.ColorFillLines = -1;
    }

    // State 1 normally means the click switches off. The replay, the second click on a fill and
    // the meteogram mode all need the drawing path in spite of it.
    const bool switchOn = state != 1 || t.ReplotMode || t.ReAdd || t.MeteogramXmode;
    if (!switchOn) {
        state = 0;
        RemoveXData(t.CurrentCode);
        if (list.BosXC == 0) {
            state = 0;
            EraseXBoxes();
        }
        // The twelve levels share the cmd100 button, so their own captions must not be left on it.
        b.Caption = ToolNum >= 28 && ToolNum <= 39 ? "Pressure Levels" : offCaption;
        b.Width = column - 100;
        Apply();
        return;
    }

    if (Draw.DrawSurface) TransN();
    // The first analysis filled in colour stands alone.
    if (kind == "A" && colorize && fill.empty() && state == 0 && list.BosXC > 0) {
        // Clears list, states and fill name so that the new fill starts a list of its own. This
        // has to come before the code is appended below.
        EraseXBoxes();
        DrawBoxes();
    }
    LogCheck("ToolXSection:ToolA:400  OtherMSG = " + Words.OtherMSG);
    const bool xboxes = Words.OtherMSG == "Redraw XBoxes";
    // The meteogram mode skips captions, keys and the list, and goes straight to the drawing.
    if (!t.MeteogramXmode) {
        if (xboxes || pressed) {
            b.Caption = onCaption;
            b.Width = column - 300;
        }
        if (!Draw.PrintFlag) {
            // The drawing helpers paint on Draw.DrawSurface, so the toolbar is put there for the
            // keys and the section put back afterwards. Without the restore, GridX would draw the
            // analysis on the toolbar. Printing skips this altogether.
            platform::Surface* section = Draw.DrawSurface;
            platform::Surface* tool = XToolLinks.Surface ? XToolLinks.Surface() : nullptr;
            if (tool) Draw.DrawSurface = tool;
            if ((xboxes || pressed) && tool) AnalysisKey(side, b);
            if (kind == "A" && colorize) {
                if (fill.empty() && state == 0) ColorFillKey(side, pressed, tool);
                else if (fill == t.CurrentName && state == 1) ColorFillKey(side, pressed, tool);
            }
            Draw.DrawSurface = section;
        }
        Apply();
    }
    LogCheck("ToolXSection:ToolA:500  MeteogramXmode =" + Str(int(t.MeteogramXmode)));
    LogCheck("ToolXSection:ToolA:501  BoxXC =" + Str(int(list.BosXC)));
    if (!t.MeteogramXmode) {
        if (!pressed || Words.MSG != "BOSS" || xboxes) {
            // Already on: the toolbar's look has been restored above and nothing needs drawing.
            // The code is noted because BossXPlot has emptied the list and must decide whether to
            // put it back.
            if (state == 1) {
                gStoppedShown.push_back(t.CurrentCode);
                return;
            }
            // The list holds 100 entries: one more is refused.
            if (list.BosXC >= kListSize) {
                Sound("thump.wav");
                // The key drawn above may just have given this analysis the fill. If it is in the
                // list nowhere, the name is taken back, or later clicks would take it for a shown
                // fill.
                if (fill == t.CurrentName && !Listed(t.CurrentCode)) fill.clear();
                b.Caption = offCaption;
                b.Width = column - 100;
                Apply();
                return;
            }
            // The count goes up first because the list is indexed from 1. A fill with its lines
            // therefore has two entries of the same code.
            ++list.BosXC;
            list.BosXCodes(list.BosXC) = t.CurrentCode;
        }
    }

    state = 1;
    // Codes past the end of the array use its last slot, and negative ones slot 0.
    const int slot = std::clamp<int>(t.CurrentCode, 0, XStore.XInterval.ubound());
    XAnal.HandedInterval = XStore.XInterval(slot);
    // For these codes the engine is handed a different word than the button's own; code 26, for
    // example, goes out as "TRAIL" and not "Contrails".
    switch (t.CurrentCode) {
        case 20: Words.MSG = "HiCAT"; break;
        case 21: Words.MSG = "WAVE"; break;
        case 25: Words.MSG = "LIGHT"; break;
        case 26: Words.MSG = "TRAIL"; break;
        case 27: Words.MSG = "DUCT"; break;
        case 45: Words.MSG = "CAPE"; break;
        default: Words.MSG = t.CurrentName;
    }
    t.Busy = -1;
    t.XAnalysing = -1;
    // The flags must fall even when the engine throws. KeyDown refuses Escape while Busy is set,
    // so a flag left behind would keep the toolbar from being closed that way.
    try {
        GridX(t.CurrentCode);
    } catch (...) {
        t.Busy = 0;
        t.XAnalysing = 0;
        throw;
    }
    t.Busy = 0;
    t.XAnalysing = 0;
    // The engine answers through OtherMSG that it could not keep the analysis. Everything done
    // above is undone: the entry appended last, the state, the width and a fill name taken for it.
    if (Words.OtherMSG == "UndoAnal") {
        Words.OtherMSG.clear();
        t.ReplotMode = 0;
        b.Width = column - 100;
        state = 0;
        --list.BosXC;
        if (t.CurrentName == fill && colorize) fill.clear();
        Apply();
    }
    // Drawn analyses can be drawn again from the menu (not while a sounding is being made).
    if (list.BosXC > 0 && XSounding.InterpolateMode == 0) {
        XTitles.Items["mnuRefresh"].enabled = true;
        if (XTitles.Apply) XTitles.Apply();
    }
}

void RemoveXData(int16_t code) {
    SectionAnalysisList& list = SectionAnalyses;
    if (list.BosXC == 0) return;
    int hit = 0;
    // Searches from the end, so of a fill and its lines the lines go first. From 2, 13, 2 the last
    // entry is removed and 2, 13 stays.
    for (int k = std::min<int>(list.BosXC, kListSize); k >= 1; --k)
        if (list.BosXCodes(k) == code) {
            hit = k;
            break;
        }
    if (hit == 0) return;
    // Closes the gap and keeps the order, which is the order in which BossXPlot draws.
    for (int k = hit; k < list.BosXC; ++k) list.BosXCodes(k) = list.BosXCodes(k + 1);
    --list.BosXC;
    // One entry left under a fill's name means that the lines were removed and the fill would
    // stand alone. It is cleared as well, so the third click on a sole analysis empties the
    // section.
    if (XAnal.ColorFillName == XTool.CurrentName && list.BosXC == 1) {
        EraseXBoxes();
        XTool.ColorFillLines = 0;
    }
    if (list.BosXC > 0) Words.OtherMSG = "Redraw Analyses";
    // A caller that removes several analyses in a row sets this word to put the redraw off until
    // the last one.
    if (XTool.RedrawXWord.find("RedrawXanalyses") == std::string::npos) RedrawXAnalyses();
}

void RedrawXAnalyses() {
    platform::SetProgramPointer(platform::kBusyPointer);
    // The section is drawn bare first, since a removed analysis can only disappear together with
    // everything else.
    if (XForm.GraphX) XForm.GraphX("");
    XTool.XBoxesReset = 0;
    XTool.AnalysesRedrawn = -1;
    // Set before the hook runs so that analyses whose state is 1 are drawn again and not switched
    // off.
    XTool.ReplotMode = -1;
    Words.OtherMSG = "Redraw Analyses";
    Words.MSG = "ReDrawNow";
    XDraw.MeteoCount = 0;
    if (SectionAnalyses.BosXC > 0) {
        if (!XForm.RedrawAnalyses) throw HookMissing("XForm.RedrawAnalyses");
        XForm.RedrawAnalyses();
    }
    // Both words and the replay mode are reset; a leftover "Redraw Analyses" or ReplotMode would
    // steer the user's next click down the replay path.
    Words.MSG.clear();
    Words.OtherMSG.clear();
    XTool.ReplotMode = 0;
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// Empties the list and all on states, but neither draws nor changes captions and widths. Callers
// follow it with DrawBoxes, Load or a redraw as needed.
void EraseXBoxes() {
    SectionAnalyses.BosXC = 0;
    XAnal.ColorFillName.clear();
    for (auto& [name, on] : XTool.On) on = 0;
    XTool.LevelOn.fill(0);
    XTool.MeteoOn.fill(0);
}

void Adjustments(int16_t code) {
    XTool.RedrawXWord.clear();
    platform::Surface* section = Draw.DrawSurface;
    // The arrays are read and written at the clamped slot, while the dialog is told the code
    // itself.
    const int slot = std::clamp<int>(code, 0, XStore.XInterval.ubound());
    IntervalDialogWords w;
    w.Name = XNames.A_s;
    w.Unit = XNames.b_s;
    w.CurrentInterval = XStore.XInterval(slot);
    w.Color = XStore.XColor(slot);
    w.Style = XStore.XStyle(slot);
    w.Thickness = XStore.XThickness(slot);
    w.Slot = code;
    XIntervalSet(w);
    // The cancel word is consumed here so that it cannot be taken for an analysis word later. The
    // values are copied back on this path as well.
    if (Words.MSG == "Cancel") Words.MSG.clear();
    XStore.XInterval(slot) = w.CurrentInterval;
    XStore.XColor(slot) = int32_t(w.Color);
    XStore.XStyle(slot) = w.Style;
    XStore.XThickness(slot) = w.Thickness;
    // Gives back the surface that was current before the dialog, so later drawing goes where it
    // did.
    Draw.DrawSurface = section;
}

void SettingsPrepare() {
    Words.MSG.clear();
    if (XTool.CurrentName == XAnal.ColorFillName) {
        int answer = platform::answer::OK;
        // The question is put once; RefreshAsked stays set whatever the answer, and later calls
        // refresh without asking because answer starts as OK.
        if (!XTool.RefreshAsked) {
            XTool.RefreshAsked = -1;
            answer = platform::CurrentPrompts().MsgBox("OK : Refreshes diagram before displaying configuration options.",
                                                       st::OKCancel, "Configuration options");
        }
        if (answer != platform::answer::OK) {
            // MouseDown looks for this word and then leaves out the settings dialog.
            Words.MSG = "exit";
            return;
        }
        mnuRefresh_Click();
    }
    // Comes after the refresh, so that the names in XNames belong to SettingsCode when Adjustments
    // copies them into the dialog.
    CrossSection_GetNames(XTool.SettingsCode);
}

void NoWindDataNotice() {
    // Silent for datasets with vertical wind only, which ToolA has already explained in a box, and
    // when there is no surface to print on.
    if (XData.WindWOnly != 0 || !Draw.DrawSurface) return;
    Fontz(platform::Font{"Arial", 8});
    Prints(Draw.PageWidth / 5, Draw.PageHeight / 3, "DataSet: " + Words.DataSet_s + " does not contain wind data.",
           Draw.ForeColorNum);
}

// ---- The window --------------------------------------------------------------------------------

void Load() {
    WHATFORM("ToolXSection");
    State& t = XTool;
    // A fresh window: its own fields start empty, the flags and states that outlive it stay.
    t.CurrentName.clear();
    // Resets the fields of the window itself. ToolXWidth, the position and the on states are kept,
    // so a reopened toolbar comes back as it was.
    t.CurrentButton.clear();
    t.CurrentCode = t.ReAdd = t.Busy = t.SettingsCode = t.SkipClick = t.MoreShown = t.AnyShown = 0;
    XToolForm = InitialControls();
    XToolForm.Top = t.ToolbarTop;
    XToolForm.Left = t.ToolbarLeft;
    XToolForm.Width = t.ToolXWidth;
    LogCheck("ToolXSection:Load:100");
    const SectionMenuWords& d = XMenuWords;
    // These captions are more than text: Click compares them with the button's refusing caption,
    // and "No Ozone" is what blocks the button. The flags below replace them with the usual
    // caption, so both spellings must agree with the table.
    Ctl("cmdOzone").Caption = "No Ozone";
    Ctl("cmdOmega").Caption = "No Omega";
    Ctl("cmdLiqWat").Caption = "No Liq.Wat.";
    Ctl("cmdVapDen").Caption = "No Vap.Den.";
    Ctl("cmdW").Caption = "No W-Comp.";
    Ctl("cmdRefrN").Caption = "Refr/" + XStore.RefractivityUnit_s + "-units";
    Ctl("cmdFog").Caption = XData.FOGFlag ? "Fog" : "No Fog";
    Ctl("cmdInv").Caption = XData.INVFlag ? "Inversions" : "No Inversions";
    Ctl("cmdFront").Caption = XData.FRNTFlag ? "Fronts" : "No Fronts";
    Ctl("cmdBack").Caption = d.BackscatterAvailable ? "Backscatter" : "No Doppler";
    Ctl("cmdSNR").Caption = d.SNRAvailable ? XData.SNRName : "No SNR";
    if (d.OzoneFlag) Ctl("cmdOzone").Caption = "Ozone";
    if (d.OmegaFlag) Ctl("cmdOmega").Caption = "Omega";
    if (d.LiquidWaterFlag) Ctl("cmdLiqWat").Caption = "Liquid Water";
    if (d.VaporDensityFlag) Ctl("cmdVapDen").Caption = "Vapor Density";
    if (d.WindWFlag) Ctl("cmdW").Caption = "W-Component";
    for (int k = 1; k <= 3; ++k) {
        ToolControl& c = Ctl("cmdExtra" + std::to_string(k));
        const std::string name = UserColumn(k);
        // A column without a name disables its button and keeps the design caption, for instance
        // "Extra #2".
        if (name.empty()) c.Enabled = false;
        else c.Caption = name;
    }
    LogCheck("ToolXSection:Load:200");
    DrawBoxes();
    LogCheck("ToolXSection:Load:300");
    ToolControl& more = Ctl("cmdMore");
    if (t.ToolXWidth == kNarrow) {
        more.Caption = "More  >>";
    } else {
        more.Caption = "<<  Close  <<";
    }
    // Needed after DrawBoxes: MoreShown was just reset, so DrawBoxes used the one-column width of
    // 1300. A toolbar reopened wide gets 2615 here.
    more.Width = t.ToolXWidth - 100;
    Ctl("cmdRefresh").Width = t.ToolXWidth - 100;
    // cmdMore_Click recognises the button's other role by this caption together with
    // ViewPanelMode.
    if (t.ViewPanelMode) more.Caption = "Refresh";
    if (XToolForm.Top < 0) XToolForm.Top = 10;
    LogCheck("ToolXSection:Load:999");
    Apply();
}

void DrawBoxes() {
    State& t = XTool;
    t.ToolXColWidth = kNarrow;
    LogCheck("ToolXSection:DrawBoxes:100");
    LogCheck("ToolXSection:Load:200");
    // Sets the full width of 1300 each time, so a button narrowed for its key looks switched off
    // until ToolA narrows it again.
    auto place = [](const std::string& name, double left, double top, double height = kButtonHeight) {
        ToolControl& c = Ctl(name);
        c.Left = left;
        c.Top = top;
        c.Width = kButtonWidth;
        c.Height = height;
    };
    const double left1 = Ctl("cmdTemp").Left;
    double top = kFirstTop;
    for (const std::string& n : kColumn1) {
        place(n, Ctl(n).Left, top);
        top += kRowStep;
    }
    // top already stands one row further, so just the difference of 50 is added. The 22nd button
    // is at 10 + 21 * 300 = 6310 and the second group starts at 6660, 350 below it.
    top += kGroupStep - kRowStep;
    for (const std::string& n : kColumn1Group2) {
        place(n, left1, top);
        top += kRowStep;
    }
    place("cmdRefresh", left1, Ctl("SSCommand1").Top + kGroupStep);
    LogCheck("ToolXSection:Load:300");
    // Taken from cmdCBI, which was placed a moment ago; the second column therefore has to come
    // after the first one. It starts 1320 twips to the right of it.
    const double left2 = Ctl("cmdCBI").Left + Ctl("cmdCBI").Width + 20;
    top = Ctl("cmdTemp").Top;
    for (const std::string& n : kColumn2) {
        place(n, left2, top);
        top += kRowStep;
    }
    top += kGroupStep - kRowStep;
    for (const std::string& n : kColumn2Group2) {
        place(n, left2, top);
        top += kRowStep;
    }
    // cmd100 and cmdMeteo keep their own heights, and each position builds on the one before, so
    // this order must stay.
    place("cmd100", left2, Ctl("cmdMixHgt").Top + kGroupStep, Ctl("cmd100").Height);
    place("cmdMeteo", left2, Ctl("cmd100").Top + Ctl("cmd100").Height, Ctl("cmdMeteo").Height);
    // The user columns line up with rows of the first column: cmdExtra1 beside cmdICE, at 8160
    // with the present lists.
    place("cmdExtra1", left2, Ctl("cmdICE").Top);
    place("cmdExtra2", left2, Ctl("cmdExtra1").Top + kRowStep);
    place("cmdExtra3", left2, Ctl("cmdExtra2").Top + kRowStep);
    LogCheck("ToolXSection:Load:400");
    ToolControl& more = Ctl("cmdMore");
    more.Top = Ctl("cmdRefresh").Top + kGroupStep;
    more.Height = kButtonHeight;
    more.Left = left1;
    // An open toolbar stretches the command buttons over both columns, a closed one over the
    // first.
    double reference;
    if (t.MoreShown) {
        LogCheck("ToolXSection:Load:420");
        reference = t.ToolXWidth;
    } else {
        LogCheck("ToolXSection:Load:410");
        reference = t.ToolXColWidth;
    }
    more.Width = reference - 100;
    Ctl("cmdRefresh").Width = reference - 100;
    Ctl("cmdClicks").Width = reference - 100;
    const ToolControl& meteo = Ctl("cmdMeteo");
    LogCheck("ToolXSection:Load:430  cmdMeteo.Top =" + Str(meteo.Top));
    LogCheck("ToolXSection:Load:431  cmdMeteo.Height =" + Str(meteo.Height));
    ToolControl& blank = Ctl("cmdBlank");
    blank.Top = meteo.Top + meteo.Height + 10;
    blank.Width = kButtonWidth;
    blank.Left = left2;
    LogCheck("ToolXSection:Load:432  i =" + Str(kButtonWidth));
    LogCheck("ToolXSection:Load:433  j =" + Str(left2));
    LogCheck("ToolXSection:Load:434  cmdExtra1.Top =" + Str(Ctl("cmdExtra1").Top));
    LogCheck("ToolXSection:Load:435  cmdBlank.Top =" + Str(blank.Top));
    // The filler covers the space between cmdMeteo and cmdExtra1. With the present lists it would
    // start at 8160 where cmdExtra1 also starts, so room is -20 and it is hidden. Adding or
    // removing rows changes this.
    const double room = Ctl("cmdExtra1").Top - blank.Top - 20;
    if (room > 0) blank.Height = room;
    else blank.Visible = false;
    LogCheck("ToolXSection:Load:440");
    ToolControl& clicks = Ctl("cmdClicks");
    clicks.Top = more.Top + more.Height + 50;
    clicks.Left = left1;
    clicks.Width = kButtonWidth;
    clicks.Height = kButtonHeight;
    LogCheck("ToolXSection:Load:450");
    if (t.ViewPanelMode) clicks.Width = t.ToolXWidth - 100;
    LogCheck("ToolXSection:Load:500");
    // The window ends below cmdClicks, the lowest control, so its height follows the number of
    // rows: 9810 + 10 + 690 = 10510 at present.
    XToolForm.Height = clicks.Top + Ctl("cmdTemp").Top + 690;
    LogCheck("ToolXSection:Load:999");
}

void Activate() {
    // After a bare refresh there is nothing on the section, so the buttons are cleared to match.
    if (XTool.XBoxesReset) {
        XTool.XBoxesReset = 0;
        XTool.ReplotMode = 0;
        EraseXBoxes();
        DrawBoxes();
    } else {
        // With this word and ReplotMode set, the replay goes through ToolA just far enough to
        // restore captions, widths and keys. The states are still 1, so it stops before GridX.
        Words.OtherMSG = "Redraw XBoxes";
        XTool.ReplotMode = -1;
        BossXPlot();
        XTool.ReplotMode = 0;
        Words.OtherMSG.clear();
    }
    Apply();
}

// 27 is the Escape key. Besides the plotting flags it checks Busy, which ToolA holds while the
// engine draws.
bool KeyDown(int keyCode) { return keyCode == 27 && !Plotting() && !XTool.Busy; }

// Returning false keeps the window open during a drawing. The position is stored where Load picks
// it up the next time.
bool QueryUnload(double top, double left) {
    if (Plotting()) return false;
    XTool.ToolbarTop = std::round(top);
    XTool.ToolbarLeft = std::round(left);
    // A Custom View panel's toolbar leaves the intervals to the panel's own file, which the
    // view writes after it; the section window's own file keeps its values.
    if (Words.MSG != "Fusion" && !XTool.ViewPanelMode) CrossSection_SaveXIntervals("");
    return true;
}

// ---- The buttons -------------------------------------------------------------------------------

void Click(const std::string& name, bool pressed) {
    if (name == "cmdMore") return cmdMore_Click();
    if (name == "cmdRefresh") return cmdRefresh_Click();
    if (name == "cmdClicks") return cmdClicks_Click();
    if (name == "cmdMeteo") return cmdMeteo_Click(pressed);
    const XToolButton* b = Button(name);
    if (!b) return;  // cmdBlank, SSCommand1: fillers
    if (b->extras & kPressureLevel) {
        // Code 28 is the visible button and stands for all chosen levels. Codes 29 to 39 belong to
        // hidden buttons for a single level, so 34 gives k = 7.
        if (b->code == 28) cmd100_Click(pressed);
        else LevelToolA(b->code - 27, name, pressed, true);
        return;
    }
    if (b->extras & kFillOnly) return FillOnlyClick(*b, pressed);
    // MouseDown has already dealt with a Shift or Ctrl press, and the Click after it is dropped
    // once. Inversions, fronts and fog are exempt, since their empty listing word means MouseDown
    // sets no flag for them.
    if (!(b->extras & kNoSkip) && XTool.SkipClick == -1) {
        XTool.SkipClick = 0;
        return;
    }
    // The caption itself serves as the availability flag, as Load wrote it.
    if (b->noCaption && Ctl(name).Caption == b->noCaption) {
        Sound("thump.wav");
        return;
    }
    Toggle(*b, pressed);
}

void MouseDown(const std::string& name, int button, int shift) {
    if (name == "cmdMeteo") return cmdMeteo_MouseDown(button, shift);
    const XToolButton* b = Button(name);
    if (!b) return;
    if (b->extras & kPressureLevel) {
        if (b->code == 28) cmd100_MouseDown(button, shift);
        return;
    }
    const bool alone = shift == 1 || shift == 2;
    if (b->extras & kLevelLine) {
        if (alone) {
            Sound("thump.wav");
            XTool.SkipClick = -1;
            return;
        }
        // Just the right button, 2, goes on to the settings; the left one is left to Click.
        if (Plotting() || button != 2) return;
        CrossSection_GetNames(b->code);
        XTool.CurrentName = XNames.A_s;
        Adjustments(b->code);
        return;
    }
    if (alone && b->listing) {
        // An empty word means that the analysis has no listing and gets the refusing sound. User
        // columns also have an empty word in the table but are listed under their column name.
        if (*b->listing || (b->extras & kUserColumn)) {
            Sound("click_menu.wav");
            XTool.SkipClick = -1;
            // The word has to be in place before PrintCrossData runs, since the call passes
            // nothing itself.
            Words.MSG = (b->extras & kUserColumn) ? UserColumn(UserColumnOf(*b)) : b->listing;
            PrintCrossData();
        } else {
            Sound("thump.wav");
            XTool.SkipClick = -1;
        }
        return;
    }
    if (Plotting()) return;
    // Set for either mouse button, ahead of the test for the right one, so the mode word is also
    // ready for an ordinary click.
    if (b->manual) XTool.ModeMSG = b->manual;
    if (button != 2) return;
    const Handed h = HandedOf(*b);
    // SettingsPrepare compares this name with the fill's, so refractivity and user columns use the
    // word they are drawn under at present, not a fixed one from the table.
    XTool.CurrentName = (b->extras & kUserColumn) ? h.word : (b->extras & kRefractivity) ? h.word : b->check;
    XTool.SettingsCode = h.code;
    SettingsPrepare();
    if (Words.MSG == "exit") return;
    Adjustments(XTool.SettingsCode);
    if (b->extras & kRefractivity) {
        // Read again after the dialog, so that the caption follows the unit that now holds.
        Ctl(name).Caption = "Refr/" + XStore.RefractivityUnit_s + "-units";
        Apply();
    }
}

void cmdMore_Click() {
    ToolControl& more = Ctl("cmdMore");
    State& t = XTool;
    if (more.Caption == "Refresh" && t.ViewPanelMode) {
        // The analyses go, and the Custom View draws the panel's bare section again.
        EraseXBoxes();
        DrawBoxes();
        if (XToolLinks.RedrawViewPanel) XToolLinks.RedrawViewPanel(t.ViewPanelIndex);
        Apply();
        return;
    }
    if (t.ToolXWidth == kWide) {
        t.ToolXWidth = kNarrow;
        more.Caption = "More  >>";
        t.MoreShown = 0;
        // Narrowing brings the toolbar back on screen if its left edge was beyond the screen's.
        if (XToolForm.Left < 1) XToolForm.Left = 1;
    } else {
        t.ToolXWidth = kWide;
        more.Caption = "<<  Close  <<";
        t.MoreShown = -1;
    }
    XToolForm.Width = t.ToolXWidth;
    more.Width = t.ToolXWidth - 100;
    Ctl("cmdClicks").Width = t.ToolXWidth - 100;
    Ctl("cmdRefresh").Width = t.ToolXWidth - 100;
    Apply();
}

void cmdRefresh_Click() {
    XTool.XBoxesReset = 0;
    XTool.ReplotMode = 0;
    // Load resets captions and controls but keeps the on states, so list and states must be
    // emptied first; otherwise the new buttons would look off while a click on them switched off.
    EraseXBoxes();
    Load();
    mnuRefresh_Click();
}

void cmdClicks_Click() { ShowHelp(1421); }

void LevelCheck(int k, bool ticked) {
    // -1 stands for ticked. Numbers outside 1 to 12 are ignored, as is a call before the array
    // exists.
    if (k >= 1 && k <= 12 && XStore.PressureLineTF.allocated()) XStore.PressureLineTF(k) = ticked ? -1 : 0;
}

void LevelConfigure(int k) {
    if (k < 1 || k > 12) return;
    CrossSection_GetNames(int16_t(27 + k));
    Adjustments(int16_t(27 + k));
}

}  // namespace xtool

// The replay of the list: every listed analysis switched on again in list order through its
// button's Click. An entry whose code names no button, or whose toggle was refused, is left
// out, and the count that stays is the number of entries kept, so no entry comes back twice.
void BossXPlot() {
    using namespace xtool;
    SectionAnalysisList& list = SectionAnalyses;
    // Without an open section the engine is not installed: a resize that reaches the window after
    // its unload has nothing to draw on, and the list stays as it is for the next opening.
    if (!XForm.GridX) return;
    LogCheck("ToolXSection:BossXPlot:100  BosXC =" + vb::Str(int(list.BosXC)));
    // Bounded by the list's size, so a count that is too large cannot read past the end.
    const int n = std::min<int>(list.BosXC, kAnalysisListSize);
    // The codes as they stood: the Pressure Levels button appends every chosen level at once.
    std::vector<int16_t> codes(size_t(n) + 1, 0);
    for (int p = 1; p <= n; ++p) codes[size_t(p)] = list.BosXCodes(p);
    // Emptied here because each click appends its own code again; codes holds the old order
    // meanwhile.
    list.BosXC = 0;
    // Every caller of a full replay has drawn the section afresh: nothing of the list is shown,
    // whatever the buttons last said, so each analysis is drawn again (the toolbar's own replay
    // keeps the states and draws nothing).
    const bool full = Words.OtherMSG != "Redraw XBoxes";
    if (full) {
        // With a state still at 1, ToolA would stop at "already shown" and draw nothing.
        // ColorFillLines must go too: left set, the second entry of a fill would be taken for the
        // third click and removed instead of drawn as lines.
        for (auto& [name, on] : XTool.On) on = 0;
        XTool.LevelOn.fill(0);
        XTool.MeteoOn.fill(0);
        XAnal.ColorFillName.clear();
        XTool.ColorFillLines = 0;
    }
    // Counts copies, because a code may rightly be listed twice, as a fill and as its lines.
    // original chooses between the saved codes and the list being rebuilt.
    auto occurrences = [&](int16_t code, int upTo, bool original) {
        int c = 0;
        for (int k = 1; k <= upTo; ++k)
            if ((original ? codes[size_t(k)] : list.BosXCodes(k)) == code) ++c;
        return c;
    };
    for (int p = 1; p <= n; ++p) {
        Words.MSG.clear();
        XTool.ReplotMode = -1;
        // Set anew for each entry, as ToolA overwrites MSG with the word for the engine.
        Words.MSG = "BOSS";
        if (Words.OtherMSG == "Redraw Analyses" && !XTool.AnalysesRedrawn) XTool.ReplotMode = 0;
        const int16_t code = codes[size_t(p)];
        const int before = list.BosXC;
        gStoppedShown.clear();
        // The meteogram codes have no rows in the button table and share one button.
        if (code >= 56 && code <= XStore.LastMeteoSlot) {
            cmdMeteo_Click(false);
        } else if (const XToolButton* b = xtool::ButtonOfCode(code)) {
            Click(b->name, false);
        } else {
            continue;
        }
        const bool stopped = std::find(gStoppedShown.begin(), gStoppedShown.end(), code) != gStoppedShown.end();
        // Puts back an entry that stopped at "already shown", but no more copies than the old list
        // had up to here. With levels 28 and 34 in a full replay, the first click adds both; at 34
        // the counts are 1 and 1, so it is not added again.
        if (list.BosXC == before && stopped && list.BosXC < kAnalysisListSize &&
            occurrences(code, list.BosXC, false) < occurrences(code, p, true)) {
            ++list.BosXC;
            list.BosXCodes(list.BosXC) = code;
        }
    }
    Words.MSG.clear();
    XTool.ReplotMode = 0;
    // The section shows the list again: the toolbar's next activation puts its captions and
    // keys back instead of clearing the list as after a bare refresh.
    if (full && list.BosXC > 0) XTool.XBoxesReset = 0;
    if (Words.OtherMSG == "Redraw Analyses" && list.BosXC > 0) {
        if (XForm.RedrawAnalyses) XForm.RedrawAnalyses();
        Words.OtherMSG.clear();
    }
    LogCheck("ToolXSection:BossXPlot:999");
}

}  // namespace velt
