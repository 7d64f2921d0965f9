/*
 * Runs the section toolbar's Meteogram button and the selector window in which its parameters are
 * ticked. One table ties each selector index to its toggle code and texts, and the ticks live in
 * XStore.MeteoIndexTF, which the selector writes and the button's Click reads. A Click walks the
 * table in index order and hands each accepted tick to ToolA, keeping the on/off states in
 * XTool.MeteoOn. A right press takes a shown meteogram off, opens the selector and then plots the
 * new choice, in that order. Six special slots get their names and units from the loaded data, so
 * their texts are filled in at the time of use.
 */
#include "xsection/SectionToolbar.h"

#include <cmath>
#include <algorithm>
#include <array>

#include "core/Hooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionCatalogue.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace xtool {

namespace {

namespace st = platform::style;

// The meteogram catalogue: index, code, check box, design caption, tool tip, configure box,
// the interval dialog's title, place (column.row, S.n in the special frame), the label (the code
// word and captions the toggle gets) and the unit a consolidated meteogram compares. {W} stands
// for the water unit, {P} for the pressure unit, {Nn} and {Un} for special slot n's name and unit.
// The degree sign and the superscript two are the code page's bytes 176 and 178.
const std::vector<MeteoParameter> kCatalogue = {
    {1, 56, "SSCheck2", " 700-500 LR", "700 - 500 mb lapse rate (C/km)", "SSCommand2", "700-500 Lapse Rate", "1.4", "700-500 (C/km)", "C/km"},
    {2, 57, "SSCheck1", " Boyden", "Boyden Index", "SSCommand1", "Boyden Index", "1.8", "Boyden", ""},
    {3, 58, "SSCheck3", " BRN #", "BRN # - Bulk Richardson No.", "SSCommand3", "Bulk Richardson Number", "1.9", "BRN #", ""},
    {4, 59, "SSCheck4", " BRN Shear", "BRN Shear (m2/s2)", "SSCommand4", "BRN Shear", "1.10", "BRN Shr (m\xB2/s\xB2)", "m\xB2/s\xB2"},
    {5, 60, "SSCheck5", " CAP", "CAP Strength", "SSCommand5", "CAP (or LID Index)", "1.11", "CAP", ""},
    {6, 61, "SSCheck6", " CAPE", "CAPE+ only ", "SSCommand6", "CAPE", "1.12", "CAPE (J/kg)", "J/kg"},
    {7, 62, "SSCheck7", " Craven", "Craven SigSvr Parameter", "SSCommand7", "Craven SigSvr Parameter", "2.4", "Craven", ""},
    {8, 63, "SSCheck8", " CT", "CT - Cross Totals", "SSCommand8", "Cross Totals Index", "2.5", "CT", ""},
    {9, 64, "SSCheck9", " DCAPE", "DCAPE  0-6 km, MSL", "SSCommand9", "Downdraft CAPE", "2.6", "DCAPE (J/kg)", "J/kg"},
    {10, 65, "SSCheck11", " EHI", "EHI - Energy Hellicity Index", "SSCommand11", "Energy Helicity Index", "2.8", "EHI", ""},
    {11, 66, "SSCheck13", " Hail", "Hail size", "SSCommand13", "Hail size ({W})", "3.3", "Hail ({W})", "{W}"},
    {12, 67, "SSCheck14", " HI", "HI - Humidity Index", "SSCommand14", "Humidity Index", "3.7", "HI", ""},
    {13, 68, "SSCheck12", " HMI", "GOES HMI (Hybrid Microburst Index)", "SSCommand12", "GOES HMI (Hybrid Microburst Index)", "3.8", "HMI", ""},
    {14, 69, "SSCheck15", " JI", "JI - Jefferson Index", "SSCommand15", "Jefferson Index", "3.11", "Jefferson", ""},
    {15, 70, "SSCheck16", " KI", "K Index", "SSCommand16", "K Index", "3.12", "KI", ""},
    {16, 71, "SSCheck17", " KO", "KO Index", "SSCommand17", "KO Index", "3.13", "KO", ""},
    {17, 72, "SSCheck18", " LI", "LI - Lifted Index", "SSCommand18", "Lifted Index", "4.1", "LI", ""},
    {18, 73, "SSCheck19", " MDPI", "MDPI - Microburst Day Potential Index", "SSCommand19", "Microburst Day Potential Index", "4.6", "MDPI", ""},
    {19, 74, "SSCheck10", " NCAPE", "NCAPE - Normalized CAPE", "SSCommand10", "Normalized CAPE", "4.7", "NCAPE", ""},
    {20, 75, "SSCheck20", " S Index", "S Index", "SSCommand20", "S Index", "4.9", "S Index", ""},
    {21, 76, "SSCheck21", " SCP", "SCP - Supercell Composite Parameter", "SSCommand21", "Supercell Composite Parameter", "4.10", "SCP", ""},
    {22, 77, "SSCheck22", " Severity", "Severity - Thunderstorm Severity Index", "SSCommand22", "Thunderstorm Severity Index", "4.11", "Severity", ""},
    {23, 78, "SSCheck23", " SHIP", "SHIP - Significant Hail Parameter", "SSCommand23", "SHIP - Significant Hail Parameter", "4.12", "SHIP", ""},
    {24, 79, "SSCheck24", " Showalter", "SI - Showalter Index", "SSCommand24", "Showalter Index", "5.1", "Showalter", ""},
    {25, 80, "SSCheck25", " Helicity", "srh - storm-relative Helicity (0-3 km)", "SSCommand25", "storm-relative Helicity (0-3 km)", "3.6", "Helicity", ""},
    {26, 81, "SSCheck26", " STP", "STP - Significant Tornado Parameter", "SSCommand26", "Significant Tornado Parameter", "5.2", "STP", ""},
    {27, 82, "SSCheck27", " SWEAT", "SWEAT - Index", "SSCommand27", "SWEAT Index", "5.11", "SWEAT", ""},
    {28, 83, "SSCheck28", " T2 Gust", "T2 Gust Index (kt)", "SSCommand28", "T2 Gust Potential (kts)", "5.13", "T2 Gust (kt)", "kt"},
    {29, 84, "SSCheck29", " Thompson", "TI - Thompson Index", "SSCommand29", "Thompson Index", "6.1", "Thompson", ""},
    {30, 85, "SSCheck30", " TQ", "TQ Index", "SSCommand30", "TQ Index", "6.3", "TQ", ""},
    {31, 86, "SSCheck31", " TT", "TT - Total Totals", "SSCommand31", "Total Totals Index", "6.4", "TT", ""},
    {32, 87, "SSCheck32", " VGP", "VGP - Vorticity Generation Parameter", "SSCommand32", "Vorticity Generation Parameter", "6.6", "VGP", ""},
    {33, 88, "SSCheck33", " VT", "VT - Vertical Totals", "SSCommand33", "Vertical Totals Index", "6.7", "VT", ""},
    {34, 89, "SSCheck34", " Windex", "Windex  (kt)", "SSCommand34", "Windex Index (kts)", "6.13", "Windex (kt)", "kt"},
    {35, 90, "SSCheck35", " WMSI", "WMSI - Wet Microburst Severity Index", "SSCommand35", "Wet Microburst Severity Index", "6.14", "WMSI", ""},
    {36, 91, "SSCheck36", " Surface Temp", "Surface Temperature", "SSCommand37", "Surface Temp", "5.8", "Sfc Tmp (C)", "\xB0" "C"},
    {37, 92, "SSCheck45", " 850/1000 Thk", "850/1000 mb Thickness", "SSCommand38", "850/1000 Thickness", "1.5", "850/1000 (m)", "m"},
    {38, 93, "SSCheck44", " 700/1000 Thk ", "700/1000 mb Thickness", "SSCommand39", "700/1000 Thickness", "1.6", "700/1000 (m)", "m"},
    {39, 94, "SSCheck43", " 500/1000 Thk", "500/1000 mb Thickness", "SSCommand40", "500/1000 Thickness", "1.7", "500/1000 (m)", "m"},
    {40, 95, "SSCheck37", " Convective T ", "Tc - Convective Temperature", "SSCommand41", "Convective Temp", "2.3", "Tc (C)", "\xB0" "C"},
    {41, 96, "SSCheck38", " DownRush T", "Downrush Temperature", "SSCommand42", "Downrush Temp", "2.7", "Downrush T (C)", "\xB0" "C"},
    {42, 97, "SSCheck39", " Fog Point", "Fog Point Index", "SSCommand43", "Fog Point", "2.14", "Fog Point (C)", "\xB0" "C"},
    {43, 98, "SSCheck40", " MVV", "MVV - Maximum Vertical Velocity", "SSCommand44", "Max Vert Vel", "4.5", "MVV (kt)", "kt"},
    {44, 99, "SSCheck42", " Sfc-750mb RH", "Mean Surface-750 mb Relative Hiumidity", "SSCommand45", "Sfc-700 mb RH", "5.3", "Sfc-750 RH%", "%"},
    {45, 100, "SSCheck41", " Surface RH", "Surface Relative Humidity", "SSCommand46", "Surface Humidity", "5.7", "Sfc RH%", "%"},
    {46, 101, "SSCheck46", " Haines", "Haines (fire potential) Index", "SSCommand47", "Haines Index", "3.4", "Haines", ""},
    {47, 102, "SSCheck47", " Mixing Hgt", "Planetary Boundary Level", "SSCommand48", "Mixing Hegiht (PBL)", "4.4", "Mixing Hgt (m)", "m"},
    {48, 103, "SSCheck48", " Vent Index", "Ventilation Index", "SSCommand49", "Ventilation Index", "6.5", "Vent (m\xB2/s)", "m\xB2/s"},
    {49, 0, "SSCheck49", "do not use", "", "", "", "", "", ""},
    {50, 104, "SSCheck50", " Waterspout1", "NWS Charleston Waterspout Index (CWI)", "SSCommand50", "Waterspout1", "6.10", "Waterspout1", ""},
    {51, 105, "SSCheck51", " Ceiling", "Cloud Ceiling (x100 Feet, AGL)", "SSCommand51", "Ceiling (x100ft,AGL)", "1.13", "Ceiling (x100ft,AGL)", "x100ft,AGL"},
    {52, 106, "SSCheck52", " T1 Gust", "T1 Gust potential (kts)", "SSCommand52", "T1 Gust Potential (kts)", "5.12", "T1 Gust (kt)", "kt"},
    {53, 107, "SSCheck53", " Sfc Wind Spd.", "Surface Wind Speed (kts)", "SSCommand53", "Surface Wind Speed (kts)", "5.4", "Sfc Wnd Spd (kt)", "kt"},
    {54, 108, "SSCheck54", " LLWS", "Low Level Wind Shear (% Threat)", "SSCommand54", "LLWS (% Threat)", "4.2", "LLWS (%)", "%"},
    {55, 110, "SSCheck55", " Fog FSI", "Fog Stability Index", "SSCommand55", "Fog FSI", "2.13", "Fog FSI", ""},
    {56, 109, "SSCheck56", " Fog DisTmp ", "Fog Dissipation Temperature", "SSCommand56", "Fog DisTmp", "2.12", "Fog DisTmp (C)", "\xB0" "C"},
    {57, 111, "SSCheck57", " Fog Threat", "Fog potential", "SSCommand57", "Fog Threat", "3.1", "Fog Threat", ""},
    {58, 112, "SSCheck58", " Inv DisTmp", "Inversion Dissipation Temperature", "SSCommand58", "Inv DisTmp", "3.9", "Inv DisTmp (C)", "\xB0" "C"},
    {59, 113, "SSCheck59", " 850 Temp", "", "SSCommand59", "850 Temp", "1.3", "850 Temp (C)", "\xB0" "C"},
    {60, 114, "SSCheck60", " RPM (%)", "VELT Parameter Metric", "SSCommand60", "RPM", "4.8", "RPM (%)", "%"},
    {61, 115, "SSCheck61", " Water", "Total Precipitable Water", "SSCommand61", "Water", "6.9", "Water ({W})", "{W}"},
    {62, 116, "SSCheck62", " Sfc Wind Dir.", "Surface Wind Direction (degrees)", "SSCommand62", "Surface Wind Direction (deg)", "5.5", "Sfc Wnd Dir (deg)", "deg"},
    {63, 117, "SSCheck63", " 1 km Wnd Spd", "1 Km Wind Speed (kts)", "SSCommand63", "1 Km Wind Speed (kts)", "1.1", "1 Km Wnd Spd (kt)", "kt"},
    {64, 118, "SSCheck64", " 1 km Wnd Dir", "1 Km Wind Direction (deg)", "SSCommand64", "1 Km Wind Direction (deg)", "1.2", "1 Km Wnd Dir (deg)", "deg"},
    {65, 119, "SSCheck65", " Fog~Advect", "Advection Fog Probability %", "SSCommand65", "Advection Fog Probability", "2.10", "Fog~Advect %", "%"},
    {66, 120, "SSCheck66", " Fog~Radiat", "Radiation Fog Probability %", "SSCommand66", "Radiation Fog Probability", "2.11", "Fog~Radiat %", "%"},
    {67, 121, "SSCheck67", " Surface Pres", "Surface Pressure", "SSCommand67", "Surface Pressure", "5.6", "Surface Pres", "{P}"},
    {68, 123, "SSCheck68", " CIN", "CAPE- (negative CAPE) only", "SSCommand68", "CIN", "2.2", "CIN (-J/kg)", "-J/kg"},
    {69, 124, "SSCheck69", " Ceiling Temp", "Temperature at base of cloud ceiling", "SSCommand69", "Ceiling Temp", "2.1", "CeilingTemp (C)", "\xB0" "C"},
    {70, 125, "SSCheck70", " Surface Dewpoint", "Surface dewpoint temperature", "SSCommand70", "Surface Dewpoint", "5.9", "Sfc Dewpoint (C)", "\xB0" "C"},
    {71, 126, "SSCheck71", " Surface DPD ", "Surface dewpoint depression", "SSCommand71", "Surface DPD", "5.10", "Surface DPD (C)", "\xB0" "C"},
    {72, 127, "SSCheck72", " IWV", "Integrated Water Vapor", "SSCommand72", "IWV", "3.10", "IWV ({W})", "{W}"},
    {73, 128, "SSCheck73", " LWP", "Liquid Water Path", "SSCommand73", "LWP", "4.3", "LWP ({W})", "{W}"},
    {74, 129, "SSCheck74", " Scaler#1 ", "{U1}", "SSCommand74", "{N1}", "S.1", "{N1} ({U1})", ""},
    {75, 130, "SSCheck75", " Scaler#2", "{U2}", "SSCommand75", "{N2}", "S.2", "{N2} ({U2})", ""},
    {76, 131, "SSCheck76", " Heat Burst", "Heat Burst Index", "SSCommand76", "Heat Burst", "3.5", "Heat Burst", ""},
    {77, 132, "SSCheck77", " Scaler#3", "{U3}", "SSCommand77", "{N3}", "S.3", "{N3} ({U3})", ""},
    {78, 133, "SSCheck78", " Scaler#4", "{U4}", "SSCommand78", "{N4}", "S.4", "{N4} ({U4})", ""},
    {79, 134, "SSCheck79", " Scaler#5", "{U5}", "SSCommand79", "{N5}", "S.5", "{N5} ({U5})", ""},
    {80, 135, "SSCheck80", " Scaler#6", "{U6}", "SSCommand80", "{N6}", "S.6", "{N6} ({U6})", ""},
    {81, 136, "SSCheck81", " Waterspout2", "Szilagyi Waterspout Index - SWI", "SSCommand81", "Waterspout2", "6.11", "Waterspout2", ""},
    {82, 137, "SSCheck82", " VTP", "Violent Tornado Parameter", "SSCommand82", "VTP", "6.8", "VTP", ""},
    {83, 138, "SSCheck83", " Froude No.", "Froude Number", "SSCommand83", "Froude No.", "3.2", "Froude No.", ""},
    {84, 139, "SSCheck84", " Flooding", "Flooding Potential", "SSCommand84", "Flooding", "2.9", "Flooding %", "%"},
    {85, 140, "SSCheck85", " Tornado~TC", "Tornada Potential (Tropical Cyclone)", "SSCommand85", "Tornado~TC", "6.2", "Tornado~TC", "%"},
    {86, 141, "SSCheck86", " Waterspout3", "NWS Key West Waterspout Index", "SSCommand86", "Waterspout3", "6.12", "Waterspout3", ""},
};

// The special slots 1..6 by catalogue index.
constexpr std::array<int, 7> kSpecialIndex = {0, 74, 75, 77, 78, 79, 80};

// Reads one special slot's text. An unallocated array or a slot outside its bounds gives an empty
// string, so callers treat data without special parameters just like a slot that has no name.
std::string Special(const vb::Array<std::string>& a, int n) {
    return a.allocated() && n >= a.lbound() && n <= a.ubound() ? a(n) : std::string();
}

// An unallocated array, or an index above its upper bound, counts as not ticked. The lower bound
// is not tested, so pass catalogue indices from 1 up. Any nonzero value is a tick; MeteoCheck
// stores -1.
bool Chosen(int index) {
    return XStore.MeteoIndexTF.allocated() && index <= XStore.MeteoIndexTF.ubound() && XStore.MeteoIndexTF(index) != 0;
}

// Returns a reference into the shared XToolForm, so a change made through it stays there even when
// no window is open to show it.
ToolControl& Meteo() { return XToolForm.Buttons["cmdMeteo"]; }

// Does nothing when no window is linked, which lets a Click run from a procedure with the toolbar
// closed.
void Apply() {
    if (XToolLinks.Apply) XToolLinks.Apply();
}

}  // namespace

const std::vector<MeteoParameter>& MeteogramCatalogue() { return kCatalogue; }

// Finds the row by position, so row n-1 must hold index n with no gaps. That is why index 49 keeps
// a placeholder row: index 50 reads element 49, the row with code 104. The result for 49 is
// therefore not null, and callers that need a real parameter must test for code 0. Indices outside
// 1..86 give nullptr.
const MeteoParameter* MeteoParameterOf(int index) {
    return index >= 1 && index <= kMeteogramParamCount ? &kCatalogue[size_t(index - 1)] : nullptr;
}

// The slots are not a straight run of indices: 76 is an ordinary parameter in their midst, so 75
// gives slot 2, 76 gives 0 and 77 gives slot 3. A result of 0 doubles as "not special" in the
// callers' tests.
int SpecialSlotOf(int index) {
    for (int n = 1; n <= 6; ++n)
        if (kSpecialIndex[size_t(n)] == index) return n;
    return 0;
}

// Copies the pattern once from left to right, replacing the placeholders it knows. With slot 3
// named "Foo" in unit "m", "{N3} ({U3})" becomes "Foo (m)". Text put in is not scanned again, so
// braces inside a user's name stay as they are. The pattern must not be null; an empty one gives
// an empty string.
std::string MeteoText(const char* pattern) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        // Both following characters must exist before they are examined. This also keeps the later
        // look at p[3] within the string, where at worst it meets the terminating zero.
        if (*p == '{' && p[1] && p[2]) {
            const char k = p[1];
            if (k == 'W' && p[2] == '}') {
                out += XView.WaterUnit_s;
                // Two steps here and one from the loop pass the three characters of the
                // placeholder.
                p += 2;
                continue;
            }
            if (k == 'P' && p[2] == '}') {
                out += Pgm.PressureUnits_s;
                p += 2;
                continue;
            }
            if ((k == 'N' || k == 'U') && p[2] >= '1' && p[2] <= '6' && p[3] == '}') {
                // The digit character becomes the slot number, '3' - '0' = 3. A slot without a
                // name or unit adds nothing, which can leave empty brackets in a label;
                // cmdMeteo_Click trims those.
                out += Special(k == 'N' ? XData.UserIdxName : XData.UserIdxUnit, p[2] - '0');
                p += 3;
                continue;
            }
        }
        // A brace that starts no known placeholder lands here too and is copied unchanged.
        out += *p;
    }
    return out;
}

// Switches every ticked parameter through ToolA, so the same call serves to show and to remove the
// meteogram, depending on the states in MeteoOn. It visits ticked parameters only: one that is
// unticked while shown would not be switched off here, which is why cmdMeteo_MouseDown runs this
// before the selector opens. The value of pressed is simply passed on to ToolA.
void cmdMeteo_Click(bool pressed) {
    State& t = XTool;
    // Set by a Shift or Ctrl press in cmdMeteo_MouseDown. It swallows one Click and is cleared at
    // once, so the next one works normally.
    if (t.SkipClick) {
        t.SkipClick = 0;
        return;
    }
    // Ends as the highest ticked index; ticks on 6, 9 and 34 give 34. Indices start at 1, so 0 can
    // stand for no tick at all.
    int last = 0;
    for (int j = 1; j <= kMeteogramParamCount; ++j)
        if (Chosen(j)) last = j;
    if (last == 0) {
        // A Custom View panel (its own toolbar or its drawing) shows an empty meteogram instead.
        if (!t.ViewPanelMode && !t.MeteogramXmode)
            Words.MsgAnswer = SectionWindowBox("Click OK, then right-click on the Meteogram button to\ridentify which "
                                               "parameters or indices you want plotted.",
                                               st::OKOnly, "No parameters or indices selected");
    } else {
        // Starts the count afresh before the first toggle, so that nothing carries over from an
        // earlier run.
        XDraw.MeteoCount = 0;
        for (const MeteoParameter& m : kCatalogue) {
            const int j = m.index;
            // Index 49 has no parameter behind it; skipping it keeps code 0 from reaching ToolA.
            if (m.code == 0) continue;
            const int slot = SpecialSlotOf(j);
            // A tick on a special slot that has no name in the loaded data is removed from the
            // store itself, not just passed over, so the selector will find it cleared as well.
            // This must come before the Chosen test below, which then skips the parameter.
            if (slot && Special(XData.UserIdxName, slot).empty() && Chosen(j)) XStore.MeteoIndexTF(j) = 0;
            if (!Chosen(j)) continue;
            std::string label = MeteoText(m.label);
            // Drops the empty brackets left by a special slot that has a name but no unit: "Foo
            // ()" is cut by three characters to "Foo".
            if (label.size() >= 3 && label.compare(label.size() - 3, 3, " ()") == 0) label.resize(label.size() - 3);
            const std::string unit = MeteoText(m.unit);
            // A consolidated meteogram compares a single unit. When none is set yet, the walk in
            // index order decides it: with CAPE (6), DCAPE (9) and Windex (34) ticked, CAPE sets
            // "J/kg", DCAPE matches it, and Windex in "kt" is refused.
            if (t.MeteogramLayout == "Consolidate") {
                if (t.MeteogramUnits.empty()) {
                    t.MeteogramUnits = unit;
                } else if (unit != t.MeteogramUnits) {
                    Words.MsgAnswer = SectionWindowBox(label + " does not have consolidated units of {" + t.MeteogramUnits +
                                                           "}" + std::string(vb::CrLf2) +
                                                           "This parameter will not be plotted on the meteogram.",
                                                       st::Information, "Meteogram consolidation problem");
                    // Leaves before ToolA, so the refused parameter keeps its tick in the store
                    // and its old on/off state.
                    continue;
                }
            }
            // Versions are compared as text, which follows number order for strings of four
            // digits: "6500" comes before "6600". Only indices 68 and up bring the notice, and the
            // toggle below still runs after it.
            if (XData.XVersion < "6600" && j > 67)
                Words.MsgAnswer = SectionWindowBox("There is no data for this parameter, because\rit was created by an "
                                                   "older VELT program." +
                                                       std::string(vb::CrLf2) + "You must re-create this cross-section.",
                                                   st::Information, label);
            // Set before each toggle: the parameter at the highest ticked index gets an empty
            // word, those before it "RedrawXanalyses". With 6, 9 and 34 ticked, the word is empty
            // for 34 only.
            t.RedrawXWord = j == last ? "" : "RedrawXanalyses";
            int16_t state = t.MeteoOn[size_t(j)];
            // The code must come from the table, as it is not a fixed distance from the index: 54
            // has code 108, 55 has 110 and 56 has 109. State goes in by reference, and whatever
            // ToolA leaves in it is stored back under the index, not the code.
            ToolA("Right", "L", m.code, "cmdMeteo", pressed, state, label, label, "Meteogram");
            t.MeteoOn[size_t(j)] = state;
        }
    }
    // The word is shared by the toggles of all the buttons, so it must not stay set once this run
    // is over.
    t.RedrawXWord.clear();
    // One button serves many parameters, and ToolA is given each one's label as a caption. The
    // fixed caption is put back afterwards, also when nothing was ticked. In MeteogramXmode the
    // toolbar's form is left alone.
    if (!t.MeteogramXmode) {
        Meteo().Caption = "Meteogram";
        Apply();
    }
}

// Handles what comes before a Click. A plain left press does nothing here, since its work is done
// by cmdMeteo_Click; a right press changes the choice of parameters. Presses during a plot are
// ignored, so the states are not switched while they are in use.
void cmdMeteo_MouseDown(int button, int shift) {
    State& t = XTool;
    if (t.Plotting || XBusyPlotting()) return;
    // Shift alone (1) or Ctrl alone (2) is refused with the sound, whichever mouse button was
    // used. A sum such as 3, both keys together, is not caught here and goes on to the button
    // test.
    if (shift == 1 || shift == 2) {
        PlayProgramSound("thump.wav");
        t.SkipClick = -1;
        return;
    }
    if (button != 2) return;
    // Remembers whether the meteogram is up before anything is switched. The states change during
    // the first Click below, so they could no longer answer this for the second one.
    t.AnyShown = 0;
    for (int j = 1; j <= kMeteogramParamCount; ++j)
        if (t.MeteoOn[size_t(j)] == 1) t.AnyShown = 1;
    t.QuietGrid = -1;
    // Switches off what is shown while the old ticks are still in place. If CAPE is on and the
    // user then unticks it in the selector, a later Click would skip it and leave it on.
    if (t.AnyShown == 1) cmdMeteo_Click(false);
    // The quiet spell covers the removal only; it must end before the selector opens so that the
    // new plot can give its notices.
    t.QuietGrid = 0;
    if (!XToolLinks.ShowMeteoSelector) throw HookMissing("XToolLinks.ShowMeteoSelector");
    XToolLinks.ShowMeteoSelector();
    // Draws the new choice, relying on the selector being modal so that the ticks are final by
    // now. A meteogram that was not up before stays off until the user clicks the button.
    if (t.AnyShown == 1) cmdMeteo_Click(false);
}

// ---- The meteogram parameter selector ----------------------------------------------------------

MeteoSelectorPlace MeteoSelectorLoad() {
    WHATFORM("ToolXSindicie");
    MeteoSelectorPlace p;
    bool special = false;
    for (int n = 1; n <= 6; ++n)
        if (!Special(XData.UserIdxName, n).empty()) special = true;
    // One named special slot is enough to widen the window from 10440 to 12900 twips, making room
    // for the frame that holds the six special parameters.
    p.Width = special ? 12900 : 10440;
    // The Custom View's meteogram has its own remembered place. The other one is what
    // MeteoSelectorUnload saved, or 0, 0 at first.
    if (XTool.MeteogramXmode) {
        p.Left = XTool.ViewToolLeft;
        p.Top = XTool.ViewToolTop;
    } else {
        p.Left = XTool.SelectorLeft;
        p.Top = XTool.SelectorTop;
    }
    // A place saved above the screen's top edge is brought back into view: -120 becomes 10.
    if (p.Top < 0) p.Top = 10;
    return p;
}

// A special slot shows its name from the data and falls back to the design caption when it has
// none, so its disabled check box still has a text. An index outside the catalogue gives an empty
// string.
std::string MeteoCaption(int index) {
    const MeteoParameter* m = MeteoParameterOf(index);
    if (!m) return "";
    const int slot = SpecialSlotOf(index);
    if (slot && !Special(XData.UserIdxName, slot).empty()) return Special(XData.UserIdxName, slot);
    return m->caption;
}

std::string MeteoToolTip(int index) {
    const MeteoParameter* m = MeteoParameterOf(index);
    if (!m) return "";
    const int slot = SpecialSlotOf(index);
    // For a special slot the tip is its unit, shown only when the slot also has a name. The slots'
    // own tip patterns in the table are thus not used here.
    if (slot) return Special(XData.UserIdxName, slot).empty() ? std::string() : Special(XData.UserIdxUnit, slot);
    return MeteoText(m->tip);
}

// A special slot can be ticked only when the data names it; the other parameters can always be,
// apart from the placeholder 49. The range is not checked, so the caller must pass 1..86.
bool MeteoEnabled(int index) {
    const int slot = SpecialSlotOf(index);
    return index != 49 && (!slot || !Special(XData.UserIdxName, slot).empty());
}

// Records the tick only; nothing is drawn until the next cmdMeteo_Click. Index 49, indices outside
// the catalogue and an unallocated store are ignored without notice.
void MeteoCheck(int index, bool ticked) {
    if (index >= 1 && index <= kMeteogramParamCount && index != 49 && XStore.MeteoIndexTF.allocated())
        XStore.MeteoIndexTF(index) = ticked ? -1 : 0;
}

void MeteoConfigure(int index) {
    const MeteoParameter* m = MeteoParameterOf(index);
    // Index 49 does have a row, so the null test alone would let its code 0 through to
    // Adjustments.
    if (!m || m->code == 0) return;
    // The title is built at each call, so "Hail size ({W})" carries the present water unit, for
    // example "Hail size (in)". Both names are set before Adjustments is called.
    XNames.A_s = MeteoText(m->title);
    XNames.b_s = "Meteo";
    Adjustments(m->code);
}

// Shows a message and changes nothing. MeteoText reads the water unit afresh each time, so no text
// kept in this code needs renewing when the unit changes.
void MeteoUnitsHelp() {
    Words.MsgAnswer = platform::CurrentPrompts().MsgBox(
        "Water and Hail units (cm or in) can be changed using the Diagram Options (F8) 'Data Tab'.", st::Information,
        "Units options");
}

// Saves the place in whole twips for the next MeteoSelectorLoad, with halves rounded away from
// zero: 100.5 becomes 101. The Custom View's place, ViewToolLeft and ViewToolTop, is not touched.
void MeteoSelectorUnload(double left, double top) {
    XTool.SelectorLeft = std::round(left);
    XTool.SelectorTop = std::round(top);
}

}  // namespace xtool

}  // namespace velt
