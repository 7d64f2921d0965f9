// The active analyses and the button layout of the Analyze toolbar.

#include <stdexcept>

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/analyze/AnalyzeToolbar.h"

namespace velt {

// Shared state of the toolbar. Tool holds the flags, sizes and bar coordinates that the column
// analyses also use, and ToolForm holds the controls by name. ToolbarHosts must be filled before
// RedrawAnalyses runs, because its hooks are called directly. The ToolbarWindow hooks are tested
// before use, so the layout can be computed with no window attached.
AnalyzeToolbarState Tool;
ToolbarControls ToolForm;
ToolbarHostHooks ToolbarHosts;
ToolbarWindowHooks ToolbarWindow;

namespace {

// The order here does not decide the position on the toolbar: DrawBoxes and kChartGroups place
// these buttons by name. A new entry must also be named in one of those lists, or it gets a
// control that is never positioned. Code 21 is absent because its button is built by hand in
// InitialControls.
const std::vector<AnalysisButton> kChart = {
    {1, "cmdSigLvl", "Significant Levels", "Graphic & text information display"},
    {2, "cmdLift", "Lift Parcel", "Traces Lifted Parcel"},
    {3, "cmdCAPE", "CAPE ", "Convective Available Potential Energy"},
    {19, "cmdHiTurb", "High CAT",
     "High-Level Clear Air Turbulence  --  a function of temperature only --  Right-Click to see details."},
    {4, "cmdCAT", "Shear CAT", "Clear Air Turbulence  --  a function of wind 'shear' only"},
    {20, "cmdWAVE", "Wave CAT", "Wave & Mountain (lee) turbulence  --  a function of temperature, wind, and terrain"},
    {5, "cmdLLWS", "LLWS", "Low-Level Wind Shear"},
    {18, "cmdThermal", "Thermal", "Thermal turbulence "},
    {6, "cmdICE", "Icing ", "Structural icing"},
    {22, "cmdCBI", "Carburetor Icing", "Induction icing"},
    {7, "cmdCloud", "Clouds", "Cloud Layers"},
    {9, "cmdBolt", "Lightning", "Lightning Potential"},
    {8, "cmdTrail", "Contrails", "Aircraft Condensation Trails"},
    {17, "cmdInversion", "Inversions", "Inversion Layers"},
    {26, "cmdFog", "Fog Layer", "Fog Layers"},
    {23, "cmdFront", "Frontal Layer", "Hodograph-derived frontal analyses using thermal winds"},
    {27, "cmdTropo", "Tropopause", "Displays standard tropopaus levels"},
    {28, "cmdFreeze", "Freezing Line", "Displays the Upper or Lower freezing level"},
    {29, "cmdMixing", "Mixing Height", "Display the Mixing Height (Planetary Boundary Level)"},
    {10, "cmdWetBulb", "WetBulb Profile", "Vertical Moisture Profile"},
    {25, "cmdFrost", "FrostPoint Profile", "Frost Point Temperataure Profile"},
    {11, "cmdVirtual", "Virtual Temp Profile", "Moisture Adjusted Profile"},
    {12, "cmdWind", "Wind Speed", "Vertical Wind Speed Gradient"},
    {13, "cmdShear", "Wind Shear", "Vertical Wind Shear Gradient"},
    {14, "cmdRH", "Relative Humidity", "Vertical Humidity Gradient"},
    {15, "cmdTheta", "Theta-E", "Equivalent Potential Temperature"},
    {16, "cmdTrap", "Trap", "Refractivity gradient (black line) and Ducting layer (red bar)"},
    {24, "cmdOzone", "Ozone", "Ozone Gradient"},
};

// Here the order is the layout order: DrawBoxes walks this table from top to bottom. Three names
// steer it. cmd2Theta must stay first, as it takes no step down, while cmd2FF and cmd2SNR each
// open a new group below a separator line.
const std::vector<AnalysisButton> kProfiles = {
    {30, "cmd2Theta", "Theta", "Potential Temperature"},
    {31, "cmd2ThetaE", "Theta-E", "Equivalent Potential Temperature"},
    {32, "cmd2Virt", "Virt Temp", "Virtual Temperature"},
    {33, "cmd2VirtPot", "Virt Pot Temp", "Virtual Potential Temperature"},
    {34, "cmd2Wetbulb", "WetBulb", "WetBulb Temperature"},
    {35, "cmd2DewDep", "Dewpt. Dep.", "Dewpoint Depression"},
    {36, "cmd2RH", "Rel Humidity (w)", "RH wrt Water"},
    {51, "cmd2RHi", "Rel Humidity (i)", "RH wrt Ice"},
    {59, "cmd2AbsHum", "Absolute Humidity", ""},
    {37, "cmd2MixRat", "Mixing Ratio", "Mixing Ratio"},
    {38, "cmd2Den", "Density", ""},
    {50, "cmd2LWC", "Cloud Water", "Liquid Water Content (LWC)"},
    {52, "cmd2PW", "Precip. Water", "Precipitable Water (PW)"},
    {43, "cmd2LW", "Liquid Water {ra}", "Microwave radiometer data"},
    {44, "cmd2VD", "Vapor Density {ra}", "Microwave radiometer data"},
    {39, "cmd2FF", "Wind Speed", ""},
    {40, "cmd2DD", "Wind Direction", ""},
    {41, "cmd2Shear", "Wind Shear", ""},
    {60, "cmd2Advect", "Thermal Wind", "Temperture Advection "},
    {56, "cmd2SNR", "SNR", "Signal-to-Noise-Ratio"},
    {57, "cmd2Back", "Backscatter", "Backscatter (Log10)"},
    {46, "cmd2Cape", "CAPE", "Convective Available Potential Energy"},
    {47, "cmd2Ri", "Richardson", "Richardson Index"},
    {48, "cmd2LSp", "Liyra-Scorer", ""},
    {49, "cmd2RefrN", "Refr/N-units", "Refractivity (line) gradient and Ducting layer (red bar)"},
    {53, "cmd2PVU", "PVU", "Potential Vorticity Units"},
    {42, "cmd2Ozone", "Ozone", ""},
    {45, "cmd2Omega", "Omega", "Vertical motion"},
    {54, "cmd2Extra1", "Extra #1", ""},
    {55, "cmd2Extra2", "Extra #2", ""},
    {58, "cmd2Extra3", "Extra #3", ""},
};

// Line1 is drawn in RGB 128, 128, 255, the other separators in RGB 192, 192, 255 (as BGR longs).
constexpr long kLine1Rgb = 128 + 128 * 256L + 255 * 65536L;
// Red sits in the lowest byte and blue in the third, so this comes to 192 + 49152 + 16711680 =
// 16761024.
constexpr long kLineRgb = 192 + 192 * 256L + 255 * 65536L;

// Flags hold 1 in some places and -1 in others, so the test is for non-zero and not for one
// particular value.
bool On(int16_t v) { return v != 0; }

// The groups of the chart column below their separators.
const std::vector<std::pair<const char*, std::vector<const char*>>> kChartGroups = {
    {"Line2", {"cmdInversion", "cmdFog", "cmdFront"}},
    {"Line3", {"cmdTropo", "cmdFreeze", "cmdMixing"}},
    {"Line5", {"cmdWetBulb", "cmdFrost", "cmdVirtual"}},
    {"Line4", {"cmdWind", "cmdShear", "cmdRH", "cmdTheta", "cmdTrap", "cmdOzone"}},
};

}  // namespace

const std::vector<AnalysisButton>& ChartButtons() { return kChart; }
const std::vector<AnalysisButton>& ProfileButtons() { return kProfiles; }

// Searches the chart table first and then the profile table, so 51 gives "cmd2RHi". An unknown
// code gives an empty string, not an exception, which the caller has to check.
std::string ButtonOfCode(int code) {
    for (const auto* list : {&kChart, &kProfiles})
        for (const AnalysisButton& b : *list)
            if (b.code == code) return b.name;
    if (code == 21) return "cmdRICE";
    return {};
}

// Builds a fresh set and returns it without touching ToolForm. The profile buttons get 1800 where
// the chart buttons get 0, which puts them in the second column, under Line8 and Line9. Heights
// and vertical positions stay unset until DrawBoxes runs.
ToolbarControls InitialControls() {
    ToolbarControls c;
    for (const AnalysisButton& b : kChart) c.Buttons[b.name] = ToolControl{b.code, b.caption, b.tip, 0, 0};
    for (const AnalysisButton& b : kProfiles) c.Buttons[b.name] = ToolControl{b.code, b.caption, b.tip, 1800, 0};
    c.Buttons["SSCommand1"] = ToolControl{};
    c.Buttons["cmdAUTO"] = ToolControl{0, "Auto-Load ON/OFF", "Automatically activate Toolbar analyses upon next VELT session"};
    ToolControl rice{21, "Rotor Icing ", "Helicopter blades"};
    // The button must be hidden before it is copied into the map on the next line. DrawBoxes does
    // not place it either.
    rice.Visible = false;
    c.Buttons["cmdRICE"] = rice;
    for (const char* l : {"Line2", "Line3", "Line4", "Line5"}) c.Lines[l] = ToolLine{0, 1749, 0, kLineRgb};
    c.Lines["Line7"] = ToolLine{0, 1800, 0, kLineRgb};
    for (const char* l : {"Line8", "Line9"}) c.Lines[l] = ToolLine{1800, 3600, 0, kLineRgb};
    c.Lines["Line1"] = ToolLine{0, 3600, 0, kLine1Rgb};
    c.Lines["Line6"] = ToolLine{0, 3600, 0, kLineRgb};
    return c;
}

// Returns a reference, so callers both read and write the flag through it. Nine codes keep their
// flag in Display and the rest use Tool.FormOn, so going to FormOn directly would miss those nine.
// A code below 1 or above kLastAnalysisCode throws std::out_of_range.
int16_t& OnFlag(int code) {
    switch (code) {
        case 2: return Display.LiftOn;
        case 3: return Display.CAPEon;
        case 10: return Display.WetBulbOn;
        case 17: return Display.InversionOn;
        case 23: return Display.FrontOn;
        case 26: return Display.FogOn;
        case 27: return Display.TropoOn;
        case 28: return Display.FreezeOn;
        case 29: return Display.MixingOn;
        default: break;
    }
    if (code < 1 || code > kLastAnalysisCode) throw std::out_of_range("no analysis code " + std::to_string(code));
    // The code itself is the index, so FormOn needs kLastAnalysisCode + 1 elements and slot 0 is
    // not used.
    return Tool.FormOn[static_cast<size_t>(code)];
}

// Adds a code at the end of the active list. It does not look for duplicates; ColumnBegin avoids
// them by returning early when the column is already on.
void AppendAnalysis(int code) {
    // A full list keeps what it holds: the 60 codes never fill it, so a refused code means a
    // fault elsewhere, which the log shows.
    if (Display.BosX >= kAnalysisListSize) {
        LogCheck("ToolSkewT/ActiveList full: code " + std::to_string(code) + " not listed");
        return;
    }
    // The list counts from 1 and BosX is the last used slot, so the count goes up before the
    // write: with BosX at 2, the code lands in slot 3.
    Display.BosX = static_cast<int16_t>(Display.BosX + 1);
    Display.ActiveList(Display.BosX) = static_cast<int16_t>(code);
}

// Gives the position before the first column, not the column itself, because ColumnBegin moves
// right by ColumnWidth + 5 before it draws. In the cross section the first column therefore starts
// at DiagLeft + 5.
double ColumnStart() {
    if (On(Tool.HostCrossSection)) return Layout.DiagLeft - Layout.ColumnWidth;
    return vb::CInt(Layout.DiagLeft - 310.0);
}

// Places all separators and table buttons by running a vertical position down each column. Buttons
// in a group are 300 apart and a new group starts 350 below the last button, which leaves room for
// the line between them.
void DrawBoxes() {
    ToolbarControls& c = ToolForm;
    const double w = Tool.ButtonWidthBase - 100, h = Tool.ButtonHeight, step = 300, sep = 350;
    // These two captions are blanked on each call, so the texts from the table last only until the
    // first layout.
    c("cmd2SNR").Caption.clear();
    c("cmd2Back").Caption.clear();
    const bool both = On(Cfg.AnalysesBoxBoth);
    c("cmdSigLvl").Top = both ? 240 : 10;

    // The chart column is skipped only when a profile is shown, the click came from a profile and
    // this is not the first layout. Its buttons then keep the positions of the previous call,
    // which the code below still reads.
    if (On(Tool.FirstLayout) || Tool.ShownProfile < 1 || !On(Tool.ProfileClicked)) {
        // Starting at 10, the twelve steps between these thirteen buttons put cmdTrail at 3610.
        // With both boxes shown the start is 240 and cmdTrail lands at 3840.
        double top = c("cmdSigLvl").Top;
        bool first = true;
        for (const char* name : {"cmdSigLvl", "cmdLift", "cmdCAPE", "cmdHiTurb", "cmdCAT", "cmdWAVE", "cmdLLWS",
                                 "cmdThermal", "cmdICE", "cmdCBI", "cmdCloud", "cmdBolt", "cmdTrail"}) {
            ToolControl& b = c(name);
            if (!first) top += step;
            first = false;
            b.Top = top;
            b.Width = w;
            b.Height = h;
        }
        for (const auto& [line, buttons] : kChartGroups) {
            // The line goes 30 above the first button of the group: after cmdTrail at 3610, Line2
            // is at 3930 and cmdInversion at 3960.
            c.Lines[line].Y = top + 320;
            top += sep;
            bool firstInGroup = true;
            for (const char* name : buttons) {
                if (!firstInGroup) top += step;
                firstInGroup = false;
                ToolControl& b = c(name);
                b.Top = top;
                b.Width = w;
                b.Height = h;
            }
        }
        c.Lines["Line7"].Y = top + 320;
        top += sep;
        ToolControl& ss = c("SSCommand1");
        ss.Top = top;
        ss.Width = w;
        ss.Height = h;
        c.Lines["Line6"].Y = top + 320;
        // cmdAUTO takes the same top as SSCommand1. With a single box outside forecast mode
        // SSCommand1 is hidden just below; with both boxes the two are moved apart at the end.
        c("cmdAUTO").Top = top;
        c("cmdAUTO").Height = h;
        c.Lines["Line1"].Y = top - 30;
        if (!both && !On(Modes.ForecastMode)) ss.Visible = false;
        if (On(Pgm.MultiLift)) c("cmdLift").Caption = "Lift Options";
    }

    // The profile column starts at 240 whether one or both boxes are shown. Fifteen buttons bring
    // cmd2VD to 4440, so Line8 falls at 4740 and cmd2FF at 4790.
    double top = 240;
    for (const AnalysisButton& p : kProfiles) {
        ToolControl& b = c(p.name);
        const std::string name = p.name;
        if (name == "cmd2FF") {
            c.Lines["Line8"].Y = top + 300;
            top += sep;
        } else if (name == "cmd2SNR") {
            c.Lines["Line9"].Y = top + 300;
            top += sep;
        } else if (name != "cmd2Theta") {
            top += step;
        }
        b.Top = top;
        b.Width = w;
        b.Height = h;
    }

    // Must follow both columns, since it reads the final tops of cmd2Extra3 and cmdOzone. With
    // Extra3 at 9340, cmdAUTO moves to 9690, Line1 to 9660 and Line6 to 9990.
    if (both) {
        ToolControl& autoButton = c("cmdAUTO");
        autoButton.Top = c("cmd2Extra3").Top + sep;
        c.Lines["Line1"].Y = autoButton.Top - 30;
        ToolControl& ss = c("SSCommand1");
        ss.Height = 2.5 * h;
        ss.Top = c("cmdOzone").Top + sep;
        c.Lines["Line6"].Y = autoButton.Top + 300;
    }
    // The height follows cmdAUTO, so it has to be computed after the button's last move: a top of
    // 9690 gives 10450, or 10510 with a decimal comma.
    c.Height = c("cmdAUTO").Top + 760 + (On(System.DecimalComma) ? 60 : 0);
    if (ToolbarWindow.Apply) ToolbarWindow.Apply();
}

// Clears on-flags only; the active list and BosX keep their contents. Passing -1 spares the chart
// flags, the column position and ShownProfile, and clears just the profile codes.
void EraseBoxes(int16_t keepChart) {
    if (keepChart != -1) {
        ToolReplay.ColumnX = ColumnStart();
        Tool.ShownProfile = 0;
        for (int code = 1; code < kFirstProfileCode; ++code) OnFlag(code) = 0;
    }
    for (int code = kFirstProfileCode; code <= kLastAnalysisCode; ++code) OnFlag(code) = 0;
}

// Takes a code out of the active list and closes the gap: removing 19 from 4, 19, 18 leaves 4, 18
// with BosX at 2. If a code were listed twice, the last one would go. An empty list or an unlisted
// code returns early, without a redraw and with ProfileClicked unchanged. Mode "exit" updates the
// list but draws nothing.
void RemoveData(int code, const std::string& mode) {
    if (Display.BosX <= 0) return;
    int at = 0;
    for (int i = 1; i <= Display.BosX; ++i)
        if (Display.ActiveList(i) == code) at = i;
    if (at == 0) return;
    for (int i = at; i < Display.BosX; ++i) Display.ActiveList(i) = Display.ActiveList(i + 1);
    Display.ActiveList(Display.BosX) = 0;
    Display.BosX = static_cast<int16_t>(Display.BosX - 1);
    if (mode != "exit") {
        if (On(Tool.ProfileClicked)) DrawBoxes();
        RedrawAnalyses();
    }
    // Reset last, because DrawBoxes reads this flag during the redraw to decide whether the chart
    // column is laid out again.
    Tool.ProfileClicked = 0;
}

// Runs the click of each listed analysis that is on, in the fixed order written here and not in
// the order of the active list.
void RefreshBoxes() {
    for (int code : {1}) {
        if (OnFlag(code)) RunAnalysisClick(code);
    }
    // LiftRefresh is raised only around this call, so that the lift code can tell a refresh from a
    // user's click.
    if (OnFlag(2)) {
        Tool.LiftRefresh = -1;
        RunAnalysisClick(2);
        Tool.LiftRefresh = 0;
    }
    // Only the value 1 counts here; another non-zero value does not rerun CAPE.
    if (OnFlag(3) == 1) RunAnalysisClick(3);
    for (int code : {19, 4, 20, 5, 18, 6, 22, 10, 25, 11, 7, 9, 8, 17, 26, 23, 27, 28, 29})
        if (OnFlag(code)) RunAnalysisClick(code);
    if (!On(Cfg.AnalysesBox)) return;
    // With both boxes shown these six chart gradients are left out and only the profiles below are
    // rerun.
    if (!On(Cfg.AnalysesBoxBoth))
        for (int code : {12, 13, 14, 15, 16, 24})
            if (OnFlag(code)) RunAnalysisClick(code);
    for (int code : {30, 31, 32, 33, 34, 35, 36, 51, 59, 37, 38, 50, 52, 43, 44, 39, 40, 41, 60, 42, 45, 46, 47, 48,
                     49, 53, 54, 55, 58, 56, 57})
        if (OnFlag(code)) RunAnalysisClick(code);
}

// Redraws the host's diagram, lays out the buttons and then replays the active analyses on top.
// The order matters, as the columns have to be drawn over the new background.
void RedrawAnalyses() {
    WHATSUB("ToolSkewT/RedrawAnalyses");
    const int16_t kept = Display.BosX;
    Tool.PosiLineShown = 0;
    Words.MSG = "from RedrawAnalyses";
    if (On(Tool.HostCrossSection)) {
        Layout.ColumnWidth = 700;
        // Set before the host call and again after it, together with the column width, so the
        // replay sees the cross-section values whatever the host left in them.
        Tool.HostCrossSection = Tool.HostNotSounding = -1;
        ToolbarHosts.WideSkewTplot(99);
        Layout.ColumnWidth = 700;
        Tool.HostCrossSection = Tool.HostNotSounding = -1;
    } else if (On(Tool.HostNotSounding)) {
        ToolbarHosts.ViewSounding(Tool.CurrentPanel);
    } else {
        ToolbarHosts.Grapher();
    }
    Words.MSG.clear();
    Tool.RebuildOnActivate = 0;
    DrawBoxes();
    // While Replay is non-zero, ColumnBegin does not take a column that is on as a request to
    // remove it. Without this the replay would reach RemoveData, which calls this method again.
    ToolReplay.Replay = -1;
    // Puts back the count saved at the start, so the replay covers the same list even if drawing
    // the host changed BosX.
    Display.BosX = kept;
    BossPlot();
    Words.MSG.clear();
    // Back to 0, otherwise later clicks could no longer switch a column off.
    ToolReplay.Replay = 0;
    Tool.CursorTracking = 0;
    if (Display.BosX > 0 && !On(Sys.AutoAnalysisLoad) && !On(Tool.HostNotSounding))
        ToolbarHosts.EnableMenu("mnuRefreshed", true);
}

// Returns null when no surface hook is set; the swatch methods then still adjust widths but paint
// nothing.
platform::Surface* ToolSurface() { return ToolbarWindow.Surface ? ToolbarWindow.Surface() : nullptr; }

// Narrows the button and paints the colour in the gap to its right. With a base width of 1800 the
// button becomes 1500 wide and the swatch runs from 1530 to 1650.
void DrawSwatch(const std::string& button, long color) {
    ToolControl& b = ToolForm(button);
    b.Width = Tool.ButtonWidthBase - 300;
    if (platform::Surface* s = ToolSurface())
        s->Line(b.Width + 30, b.Top + 50, Tool.ButtonWidthBase - 150, b.Top + b.Height - 80, ResolveColor(color),
                platform::Shape::FilledBox);
    if (ToolbarWindow.Apply) ToolbarWindow.Apply();
}

// Call after DrawSwatch, whose narrowed width it uses. It starts 110 lower than the first swatch,
// so a strip of the first colour stays visible above it.
void DrawLowerSwatch(const std::string& button, long color) {
    const ToolControl& b = ToolForm(button);
    if (platform::Surface* s = ToolSurface())
        s->Line(b.Width + 30, b.Top + 160, Tool.ButtonWidthBase - 150, b.Top + b.Height - 80, ResolveColor(color),
                platform::Shape::FilledBox);
}

// Undoes DrawSwatch: the widened button covers the swatch again, and the remaining strip up to the
// base width is painted in the background colour.
void RestoreWidth(const std::string& button) {
    ToolForm(button).Width = Tool.ButtonWidthBase - 100;
    if (platform::Surface* s = ToolSurface()) {
        const ToolControl& b = ToolForm(button);
        s->Line(b.Width, b.Top, Tool.ButtonWidthBase, b.Top + b.Height, s->BackColor(), platform::Shape::FilledBox);
    }
    if (ToolbarWindow.Apply) ToolbarWindow.Apply();
}

}  // namespace velt
