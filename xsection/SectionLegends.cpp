/*
 * Writes the text that explains a section's analyses: a titled colour bar, coloured legend rows,
 * and the key to category abbreviations under the graph. SectionLegends walks the chosen codes in
 * XAnal, gets each one's wording from SectionLegendText, and sends it either to the bar's title or
 * to a row with a line sample. CategoryLegend deals only with the current analysis, picked by its
 * short name. Both take their positions from XDraw, so the layout must be stored there first, and
 * both share the colour lookup by analysis code.
 */
#include "xsection/SectionLegends.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionParameters.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"

namespace velt {
namespace {

// These are single bytes, the degree sign and the superscript three of Latin-1. Saved as UTF-8
// characters they would become two bytes each and no longer match the one-byte strings built here.
constexpr std::string_view kDeg = "\xB0";
constexpr std::string_view kCube = "\xB3";

// The comparison is exact, so a unit other than "KNOTS" or "M/S", including a lower-case spelling,
// is labelled mph.
std::string Wind() {
    if (XOpts.XWindUnits_s == "KNOTS") return "kts";
    if (XOpts.XWindUnits_s == "M/S") return "m/s";
    return "mph";
}

std::string Deg(const std::string& unit) { return std::string(kDeg) + unit; }

// The dataset supplies both words. Without a unit the brackets are dropped, so the result is
// "name" and not "name ()".
std::string Extra(int k) {
    const std::string& name = XData.ExtraName(k);
    const std::string& unit = XData.ExtraUnit(k);
    return unit.empty() ? name : name + " (" + unit + ")";
}

// The upper end is read from XStore at each call, so the range follows the number of meteogram
// slots in use.
bool MeteogramCode(int c) { return c >= 56 && c <= XStore.LastMeteoSlot; }

// The level lines 100 mb .. 1000 mb: codes 28..39.
constexpr std::array<int, 12> kLevels{100, 150, 200, 250, 300, 400, 500, 600, 700, 850, 925, 1000};

// A code beyond the table's upper bound yields 0 here and in AnalysisStyle, and style 0 draws no
// sample. This keeps high codes from reading outside the arrays.
long AnalysisColour(int c) { return c <= XStore.XColor.ubound() ? -long(XStore.XColor(c)) : 0; }
int AnalysisStyle(int c) { return c <= XStore.XStyle.ubound() ? XStore.XStyle(c) : 0; }

// The sample of an analysis's line at height y, from x.
void LineSample(double x, double y, int style, long colour) {
    // All patterns start 25 twips right of x and span about the same width. Style 2 draws 12
    // dashes of 100 twips, one every 150, ending at x + 1775; style 3 draws 36 dashes of 25, one
    // every 50, ending at x + 1800. Other styles draw nothing.
    if (style == 1) {
        Lines(x + 25, y, x + 1800, y, colour, 0);
    } else if (style == 2) {
        for (int m = 0; m <= 330; m += 30) Lines(x + 25 + 5 * m, y, x + 125 + 5 * m, y, colour, 0);
    } else if (style == 3) {
        for (int m = 0; m <= 350; m += 10) Lines(x + 25 + 5 * m, y, x + 50 + 5 * m, y, colour, 0);
    }
}

}  // namespace

std::string SectionLegendText(int c) {
    const std::string& t = XView.TempUnit_s;
    const std::string& th = XView.ThetaUnit_s;
    const std::string& p = Pgm.PressureUnits_s;
    const std::string w = Wind();
    // The code is an offset into kLevels: 28 gives 100, 37 gives index 9 and so 850. A level added
    // to the table needs this range widened too, and code 40 is already taken by the tropopause.
    if (c >= 28 && c <= 39) {
        const int level = kLevels[size_t(c - 28)];
        return std::to_string(level) + (level == 100 ? "  " : " ") + p + " height line  ";
    }
    // An empty result means that the code has no legend, and SectionLegends then skips it. A new
    // analysis therefore stays without a row until it gets a case here.
    switch (c) {
    case 1: return "Temperature (" + Deg(t) + ")  ";
    case 2: return "Potential Temperature (" + Deg(th) + ")  ";
    case 3: return "Equivalent Potential Temperature (" + Deg(th) + ")  ";
    case 4: return "Wet-Bulb Temperature (" + Deg(t) + ")  ";
    case 5: return "Dewpoint Depression (" + Deg(t) + ")  ";
    case 6: return "Relative Humidity {RH/w} (%)  ";
    case 7: return "Mixing Ratio (g/Kg)  ";
    case 8: return "Cloud Water (LWC) (g/m" + std::string(kCube) + ")  ";
    case 9: return "Refractivity N-units  ";
    case 10: return "Refractivity K-units  ";
    case 11: return "Density (kg/m" + std::string(kCube) + ")  ";
    case 12: return Pgm.GPMunits_s == "Meters" ? "D-Value (meters)  " : "D-Value (feet)  ";
    case 13: return "Wind Speed (" + w + ")  ";
    case 14: return "Cross-Wind (" + w + ") {wrt" + std::to_string(XStore.CrossWindDirection) + std::string(kDeg) + "}  ";
    case 15: return "U-Component Wind (" + w + ")  ";
    case 16: return "V-Component Wind (" + w + ")  ";
    case 17: return "Precipitable Water (" + XView.WaterUnit_s + ")  ";
    case 18: return "Cloud Layers  ";
    case 19: return "Turbulence (CAT)  ";
    case 20: return "High Level Turbulence (Hi-CAT)  ";
    case 21: return "Wave Turbulence  ";
    case 22: return "Low-Level Wind Shear (LLWS)  ";
    case 23: return "Icing (structural)  ";
    case 24: return "Carburetor Icing (induction)  ";
    case 25: return "Lightning potential (LP)  ";
    case 26: return "Contrail potential (CP)  ";
    case 27: return "Ducting (trapping) layer (DL)  ";
    case 40: return "Tropopause  ";
    case 41: return "CCL  ";
    case 42: return "LFC  ";
    case 43: return "LCL  ";
    case 44: return "Ozone (" + XStore.OzoneUnit_s + ")  ";
    case 45: return "CAPE (J / kg / " + p + ")  ";
    case 46: return "CAPE- (J / kg / " + p + ")  ";
    case 47: return "Virtual Temperature (" + Deg(th) + ")  ";
    case 48: return "Dewpoint Temperature (" + Deg(t) + ")  ";
    case 49: return "Liquid Water (g/m^3)  ";
    case 50: return "Vapor Density (g/m^3)  ";
    case 51: return "Wind Shear (" + w + ")  ";
    case 52: return "(Subsidence) - Inversions - (Frontal)";
    case 53: return "Fronts (K/W)";
    case 54: return "Fog  ";
    case 55: return "Omega (microbars/second)";
    case 150: return "Virtual Potential Temperature (" + Deg(th) + ")  ";
    case 151: return "W-Component Wind (" + XView.WUnits_s + ")  ";
    case 152: return "Relative Humidity {RH/i} (%)  ";
    case 153: return "Potential Instability (" + std::string(kDeg) + "C/km)";
    case 154: return "Equivalent Potential Temperature wrt Ice (" + Deg(th) + ")  ";
    case 155: return "Mixing-Height (PBL)   ";
    case 156: return "Potential Vorticity Units   ";
    case 157: return Extra(1);
    case 158: return Extra(2);
    case 159: return "Richardson Number  ";
    case 160: return "Thermal Index (" + Deg(t) + ")  ";
    case 161: return "Backscatter (Log10{/m/sr})";
    case 162: return XData.SNRName + " (+1)";
    case 163: return Extra(3);
    case 164: return "Absolute Humidity (g/m^3)  ";
    default: return {};
    }
}

void SectionLegends() {
    WHATSUB("Legends");
    const SectionAnalysisState& x = XAnal;
    SectionRenderState& d = XDraw;
    if (XView.LegendX == 0 || XLegend.HoldTitles == -1 || x.OneLiner) return;
    Fontz(XFonts.SectionTextFont);
    if (Modes.CustomViewMode && x.BosXC == 1) TransY();
    else TransN();
    platform::Surface& s = DrawTarget();
    if (Printing()) {
        s.SetDrawWidth(1);
    } else {
        s.SetDrawWidth(Pgm.ThickLines + 1);
        s.SetFillColor(ResolveColor(Draw.BackColorNum));
    }
    const int colorized = x.Colorized;
    double y = 0, step = 0;
    // A single filled analysis needs no rows, since its name goes to the colour bar, so y and step
    // stay 0. In the other cases y starts one step before the first row, because the loop adds
    // step before it draws. LegendX 1 stacks the rows downwards from the graph's top, other values
    // upwards from its bottom.
    if (!(colorized >= 1 && x.BosXC == 1)) {
        if (colorized > 0 && x.BosXC > 1 && XLegend.ContourLabelMode == -1) return;
        d.TextHeightX = int(PrintSizer("x").Height);
        if (XView.LegendX == 1) {
            y = d.GraphTop - 80;
            step = d.TextHeightX;
        } else {
            y = d.GraphBottom - 10;
            step = -d.TextHeightX;
        }
    }
    // The colour bar's title names the analysis the fill painted: the first chosen one, or a
    // later one when the fill passed over a level line.
    int filled = x.BosXCodes.size() > 1 ? x.BosXCodes[1] : 0;
    // Codes count from index 1, hence the size checks. If no chosen analysis carries the fill's
    // name, the first code stays the titled one.
    if (colorized > 0 && !x.ColorFillName.empty())
        for (size_t i = 1; i < x.BosXCodes.size() && int(i) <= x.BosXC; ++i)
            if (SectionParameterWord(x.BosXCodes[i], x.Names).GX_s == x.ColorFillName) {
                filled = x.BosXCodes[i];
                break;
            }
    bool titled = false;
    for (int i = 1; i <= x.BosXC && i < int(x.BosXCodes.size()); ++i) {
        const int c = x.BosXCodes[size_t(i)];
        // Both skips come before y moves on, so a code without a legend leaves no gap between the
        // rows.
        if (MeteogramCode(c)) continue;
        std::string text = SectionLegendText(c);
        if (text.empty()) continue;
        // The flag lets one entry only become the bar's title; the same code chosen a second time
        // gets an ordinary row.
        if (colorized > 0 && !titled && c == filled) {
            titled = true;
            Fontz(XFonts.SectionTitleFont);
            // The title of the analysis before may have been longer: its row is cleared across
            // the graph's width first, or its ends would stay beside the new title.
            const int h = int(PrintSizer("x").Height);
            int x = XLegend.BarTitleX, top = XLegend.BarTitleY;
            // With a vertical bar the title is centred over the graph instead of at the stored bar
            // position. For GraphLeft 600, base 5150 and GraphTop 570, a text height of 80 puts it
            // at x 3175, y 450.
            if (XOpts.ColorbarVerticalTF) {
                d.TextHeightX = h;
                x = int(vb::RoundEven(d.GraphLeft + d.base / 2));
                top = int(vb::RoundEven(d.GraphTop - 1.5 * d.TextHeightX));
            }
            Lines(d.GraphLeft, top - 10, d.GraphLeft + d.base, top + h + 10, Draw.BackColorNum, 2);
            CenterText(text, int16_t(x), int16_t(top), Draw.ForeColorNum);
            continue;
        }
        y += step;
        const long colour = AnalysisColour(c);
        // The sample goes first and starts at the same x as the text, 55 twips below the row's y,
        // so the words are drawn over the line and not hidden by it.
        LineSample(d.GraphLeft, y + 55, AnalysisStyle(c), colour);
        Prints(d.GraphLeft + 25, y, text, Pgm.ScreenColor == 0 ? 15 : colour);
    }
    // Drawn last, so that the graph's top edge lies over rows that cross it.
    Lines(d.GraphLeft, d.GraphTop, d.GraphLeft + d.base, d.GraphTop, Draw.ForeColorNum, 0);
}

void CategoryLegend() {
    WHATSUB("CategoryLegend");
    const SectionAnalysisState& x = XAnal;
    SectionRenderState& d = XDraw;
    // Nothing is written when the only analysis is the one shown as colour fill, nor for codes
    // above 100, which leaves out the analyses numbered from 150.
    if (x.BosXC == 0 || (x.BosXC == 1 && x.Colorized == 1) || !XView.CategoryLegendTF || Words.DataSet_s.empty() ||
        x.ParamCode < 0 || x.ParamCode > 100 || XLegend.MergedSoundingBusy == -1)
        return;
    platform::Surface& s = DrawTarget();
    int shift = 0;
    if (Printing()) {
        shift = 200;
        Fontz(XFonts.PrintTextFont);
        s.SetDrawWidth(1);
    } else {
        Fontz(XFonts.SectionTextFont);
        s.SetDrawWidth(Pgm.ThickLines + 1);
    }
    const long colour = AnalysisColour(x.ParamCode);
    TransY();
    // The old key is wiped before the new one is written, as it may have had more rows. With the
    // graph ending at 3970 and no strip, the box covers 4270 to 4770 and four rows fall at 4310 to
    // 4580.
    Lines(2500, d.StripBottom + 300, 4500, d.StripBottom + 800, Draw.BackColorNum, 2);
    using Rows = std::vector<std::string_view>;
    // The rows are views of string literals, which live as long as the program, so copying them
    // into the local lists is cheap. Views of temporary strings would dangle.
    static const Rows kCat1{"LGT = Light", "L-M = Light to Moderate", "MDT = Moderate", "M-S = Moderate to Severe"};
    static const Rows kCat2{"SVR = Severe", "S-X = Severe to Extreme", "XTR = Extreme"};
    static const Rows kIce{"TRC = Trace", "LGT = Light", "MDT = Moderate", "SVR = Severe"};
    const std::string& g = x.GX_s;
    Rows one, two;
    // In the turbulence branch a comma joins the two assignments into one statement; as two
    // statements without braces they would break the else chain. A name that matches no branch
    // leaves both lists empty, and only the cleared box remains.
    if (g == "CLDS") one = {"FEW = Few", "SCT = Scattered", "BKN = Broken", "OVC = Overcast"};
    else if (g == "TRAIL") one = {"CP = Contrail Potential"};
    else if (g == "CAT" || g == "HiCAT") one = kCat1, two = kCat2;
    else if (g == "WAVE") one = {"LGT = Light", "L-M = Light to Moderate", "M-S = Moderate to Severe", "SVR = Severe"};
    else if (g == "LLWS") one = {"LGT = Light", "MDT = Moderate", "STR = Strong", "SVR = Severe"};
    else if (g == "CBI" || g == "ICE") one = kIce;
    else if (g == "FOG") one = {"FOG = Fog Layers"};
    else if (g == "LIGHT") one = {"LP = Lightning Potential"};
    else if (g == "DUCT") one = {"DL = Duct Layer"};
    else if (g == "FRNT") one = {"W = Warm Front", "K = Cold Front"};
    else if (g == "INV") one = {"S = Subsidence Inversion", "F = Frontal Inversion"};
    const int y0 = d.GraphBottom + d.StripHeight + 250;
    auto column = [&](const Rows& rows, double xPos) {
        int y = y0;
        for (std::string_view r : rows) {
            y += 90;
            Prints(xPos, y, r, colour);
        }
    };
    // The second column starts at 3500 on screen and at 3700 in print, where another font is used.
    // It stays empty except for CAT and HiCAT, whose seven classes do not fit in four rows.
    column(one, 2500);
    column(two, 2500 + 1000 + shift);
    d.CategoryLegendDrawn = -1;
}

}  // namespace velt
