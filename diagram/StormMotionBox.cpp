/*
 * Prints the kinematic readings of the current sounding around the hodograph and draws the key to
 * its arrows. StormMotionBox drives the rest: it prints the storm vector and its method, stores
 * the bulk shear in StormBox, draws the shear table, then builds the parameters as text rows and
 * lays them out as a box or as one column of a comparison table. Speeds stay in knots until their
 * text is built. The normal mode closes with HodoLegend, while the inset view gets HodoInsetLegend
 * alone. The layout hangs on the shared HodoGeo, whose left edge a mode 1 call can move and a mode
 * 2 call reads, so the first sounding of a comparison is drawn before the second.
 */
#include "diagram/StormMotionBox.h"

#include <string>
#include <algorithm>
#include <vector>

#include "analysis/HodoGeometry.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ShearIndices.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoOverlays.h"
#include "diagram/HodoRoutines.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoState.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }
bool White() { return Pgm.ScreenColor == 15; }
bool Knots() { return Cfg.WindUnits_s == "KNOTS"; }
// The diagram's line-width setting: lines are drawn one wider than it.
int DefaultDrawWidth() { return Pgm.ThickLines; }

// Pads but never cuts: a text already as long as width comes back whole, so an unusually large
// value pushes its row to the right instead of losing digits.
std::string PadLeft(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}
std::string UnitWord() { return Knots() ? " kts" : " m/s"; }

// Cuts at the first slash, so "270/35" gives "270" and "35". The result is true only when a
// numeric speed follows the slash. With a slash present, dir and spd are overwritten even when the
// answer is false, so callers must not use them then.
bool SplitWind(const std::string& text, std::string& dir, std::string& spd) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return false;
    dir = text.substr(0, slash);
    spd = text.substr(slash + 1);
    return !spd.empty() && vb::IsNumeric(spd);
}

// A storm-relative wind in the display unit: the speed a whole number of m/s.
std::string RelativeWindText(const std::string& text) {
    // Knots pass through untouched. In m/s the speed is rounded twice, first to whole knots and
    // then to whole m/s: "240/35" becomes 35 x 0.514444 = 18.005 and so "240/18". A text that
    // cannot be split is returned as it came, unlike in StormWindText, which puts "---/-" in its
    // place.
    if (Knots()) return text;
    std::string d, s;
    if (!SplitWind(text, d, s)) return text;
    return d + "/" + vb::CStr(vb::CInt(vb::CInt(vb::Val(s)) * kHodoKnotsToMs));
}

// The text is in knots whatever the display unit, because the callers pass it on to StormWindText.
// The direction is cut to whole degrees while the speed is rounded. No winds or no layer mean
// gives "", which StormWindText shows as "---/-" in m/s and leaves empty in knots.
std::string StormLayerWindText() {
    const LayerWind w = StormLayerMeanWind();
    if (!w.found || Snd.WindLvl == 0) return "";
    return vb::CStr(static_cast<int16_t>(w.dir)) + "/" + vb::CStr(vb::CInt(w.spd));
}

// With the Bunkers method and its universal wind the layer bounds are results of the analysis,
// shown to one decimal; otherwise they are the user's own settings, shown as they are set.
std::string LayerKm() {
    if (Pgm.StormMethod == 1 && On(Pgm.BunkersUniversalWind))
        return vb::Format(Analysis.BunkersBotKm, "0.0") + "-" + vb::Format(Analysis.BunkersTopKm, "0.0");
    return vb::CStr(Pgm.ShearSRLayerBot) + "-" + vb::CStr(Pgm.ShearSRLayerTop);
}

// Gives 0 on the screen or without a printer object, so the tests for 1 and 2 below fail there and
// the screen layout is chosen.
int PrintOrientation() { return Printing() && Draw.Printer ? Draw.Printer->Orientation() : 0; }

// The three parts are kept separate because the comparison table prints them in columns of their
// own, while the normal box joins them into one line.
struct Row {
    std::string label, value, suffix;
};

}  // namespace

std::string StormWindText(const std::string& text) {
    if (Knots()) return text;
    std::string d, s;
    if (!SplitWind(text, d, s)) return "---/-";
    // Formatting and reading back rounds to one decimal, and turning the number into text again
    // drops a closing ".0": 35 knots give 18.00554, "18.0", 18 and then "18", while 25 knots give
    // "12.9".
    const double ms = vb::Val(vb::Format(vb::Val(s) * kHodoKnotsToMs, "##0.0"));
    return d + "/" + vb::Trim(vb::CStr(ms));
}

// The head is drawn 60 units back from x2, so it points right and x2 has to lie to the right of
// x1. The pen is left at the diagram's line width, not at whatever width the caller had set.
void SampleArrow(double x1, double x2, double y, long colour) {
    PenWidth(2, 2);
    Lines(x1, y, x2, y, colour, 0);
    Lines(x2, y, x2 - 60, y - 25, colour, 0);
    Lines(x2 - 60, y - 25, x2 - 60, y + 17, colour, 0);
    Lines(x2 - 60, y + 17, x2, y, colour, 0);
    PenWidth(DefaultDrawWidth() + 1, 1);
}

void StormMotionBox(int16_t mode) {
    WHATSUB("StormMotionBox");
    HodoGeometryState& g = HodoGeo;
    const HodoViewState& v = HodoView;
    const auto& a = Analysis;
    // These early returns, and the one for the inset below, come before the bulk shear is taken,
    // so StormBox then keeps the values of an earlier call.
    if (On(v.HodoFrontMode) || (!On(v.HodoPanel) && !On(v.HodoWide))) return;
    if (On(v.FusionMode) && Snd.VELTNAME.empty()) return;
    if (!On(v.HodoDisplay) && !On(v.MiniSoundingMode)) {
        HodoInsetLegend();
        return;
    }
    TransN();
    const bool expanded = On(v.HodoExpandedNow), cv = On(v.FusionMode);
    const int orientation = PrintOrientation();
    // A copy, because the expanded layout shifts x0 for the header and method line alone, whereas
    // the parameter rows go on using the edge in HodoGeo.
    double x0 = g.HodoBoxLeft;
    const long text = Draw.ForeColorNum;
    const std::string unit = Knots() ? " kts " : " m/s ";
    const bool bothBunkers = On(Hodo.PlotLeftMover) && Pgm.StormMethod == 1;
    const double indent = orientation == 1 ? 260 : orientation == 2 ? 10 : 20;
    bool showMethod = true;
    std::string layerText;
    if (On(Cfg.PlotStormMotion)) {
        if (a.StormMotionNA == -1) {
            Fontz(FontFixedMedium);
            const double d = expanded ? 0 : 100;
            Prints(x0, 40 + d, " Storm-Motion: Vector is not available for the " + vb::CStr(Pgm.ShearSRLayerBot) + "-" +
                                   vb::CStr(Pgm.ShearSRLayerTop) + " km layer,", text);
            Prints(x0, 130 + d, "               because the wind layer is too shallow.", text);
            // The two-line message stands in for both the vector and the method line.
            showMethod = false;
        } else {
            Fontz(orientation == 1 && expanded ? FontFixedMedium : FontFixedLarge);
            // vb::Str puts a blank before a number that is not negative, so "(using a" needs none
            // of its own: 0 and 6 give "(using a 0-6 km layer)". layerText is set in this branch
            // alone; otherwise it stays empty and the storm-layer row of the comparison table has
            // no layer note.
            if (Snd.StormMode != "AUTO") layerText = vb::Space(27);
            else if (Pgm.StormMethod == 1 && On(Pgm.BunkersUniversalWind)) layerText = "(from " + LayerKm() + " km layer)";
            else layerText = "(using a" + vb::Str(Pgm.ShearSRLayerBot) + "-" + vb::CStr(Pgm.ShearSRLayerTop) + " km layer)";
            // 99999 marks a missing helicity. Without it, or with fewer than two wind levels,
            // dashes and blanks replace the vector. While the user drags the vector its text is
            // printed as it stands, without the conversion of StormWindText.
            std::string vector = (a.SRH3km == 99999 || Snd.WindLvl < 2)
                                     ? " --" + vb::Space(18)
                                     : (On(v.DragStormMotion) ? Snd.StormMotion : StormWindText(Snd.StormMotion)) + unit;
            std::string header, second;
            if (bothBunkers) {
                // The labels follow the hemisphere: with HemiSign 1 the main vector is the right
                // mover and the second one the left; otherwise they change places. BunkersLM_s
                // therefore holds the second mover, which is labelled "RM" when HemiSign is not 1.
                header = std::string(" Storm-Motion: ") + (a.HemiSign == 1 ? "RM: " : "LM: ") + vector + layerText;
                second = std::string(cv ? "   (Bunkers)   " : "") + (a.HemiSign == 1 ? "LM: " : "RM: ") +
                         StormWindText(a.BunkersLM_s) + unit;
            } else {
                header = " Storm-Motion: " + vector + layerText;
            }
            if (mode == 0) {
                if (expanded) x0 -= 300;
                const double hx = cv ? 50 : x0 - indent;
                const double hy = g.HodoBoxTop - (expanded ? 230 : 450);
                Prints(hx, hy, header, text);
                if (!second.empty()) Prints(cv ? 50 : hx + 870, hy + 100, second, text);
            } else {
                Fontz(FontFixedMedium);
                // Written back to the shared geometry, so the arrow, the vector and the method
                // line of this call, and the mode 2 call after it, all start from the moved edge.
                if (mode == 1) g.HodoBoxLeft = static_cast<int16_t>(cv ? indent : x0 - indent);
                const double left = g.HodoBoxLeft;
                if (mode == 1) {
                    Prints(left + 500, g.HodoBoxBottom + 700, layerText, text);
                    // Colour 12 here and 9 for the second sounding match the "#1" and "#2" heads
                    // of the table below, which ties each arrow to its column.
                    SampleArrow(left, left + 400, g.HodoBoxBottom + 350, 12);
                } else {
                    SampleArrow(left + 1500, left + 1900, g.HodoBoxBottom + 350, 9);
                }
                const double vx = left + (mode == 1 ? 500 : 2000);
                if (bothBunkers) {
                    Prints(vx, g.HodoBoxBottom + 300, std::string(a.HemiSign == 1 ? "RM: " : "LM: ") + vector, text);
                    Prints(vx, g.HodoBoxBottom + 430, second, text);
                } else {
                    Prints(vx, g.HodoBoxBottom + 300, vector, text);
                }
            }
        }
        if (showMethod) {
            std::string method;
            if (Pgm.StormMethod == 1)
                method = std::string(" Bunkers (") + (On(Pgm.BunkersUniversalWind) ? "with" : "without") + " Universal Mean Wind)";
            else if (Pgm.StormMethod == 2)
                method = "Traditional:" + vb::Str(Pgm.ShearSRLayerDeg) + "-Deg &" + vb::Str(Pgm.ShearSRLayerPct) +
                         "% of steering flow";
            else
                method = "Universal Mean Wind";
            const bool manual = Snd.StormMode == "MANUAL";
            // A manual vector has no method, so the computed name is replaced; in the normal box
            // the line also changes from colour 0 to 12.
            if (manual) method = " Manual entry" + vb::Space(20);
            const long colour = manual ? 12 : 0;
            if (mode == 0) {
                double dx = 0, dy = 0;
                // In the expanded view x0 has already been moved 300 to the left, so on the screen
                // the line starts 800 - 20 + 1000 - 300 = 1480 units right of the box's edge.
                if (cv && On(Hodo.HodoWindScale) && On(v.HodoPanel)) dx = -200, dy = 75;
                else if (expanded) dx = 1000, dy = 75;
                // In fusion mode subtracting x0 cancels the box's edge, which leaves a fixed start
                // at 800 + dx, in keeping with the header's fixed 50.
                const double i = cv ? x0 : indent;
                Fontz(FontFixed);
                // Left out in fusion mode with both movers plotted, since the second header line
                // already carries "(Bunkers)". A manual entry is still announced.
                if (!(cv && bothBunkers && !manual))
                    Prints(x0 + 800 - i + dx, g.HodoBoxTop - 200 + dy, " Method: " + method, colour);
            } else if (mode == 1) {
                Fontz(FontFixedMedium);
                Prints(g.HodoBoxLeft, g.HodoBoxBottom + 100, "Storm-motion: " + method, text);
            }
        }
    }
    // Bulk shear from the ground to the shear-layer top.
    {
        const HodoWindValue s = HodoShearVector(0, Pgm.WindShearXLayerTop, 1);
        // Taken whether or not the storm vector is plotted. The direction can also be the marker
        // kNoHodoWind, which the Shear row tests for, so it has to come through this conversion
        // unchanged.
        StormBox.BulkShearDir = vb::CInt(s.dir);
        StormBox.BulkShearSpeed = static_cast<float>(s.spd);
    }
    ShearTable();
    TransN();
    if (!cv && a.CritAngle >= -998 && mode == 0) {
        Fontz(FontSans);
        // The first print, in the background colour, goes over the place where an earlier angle
        // may stand; the second puts the present value there. Angles below -998 count as missing
        // and skip both.
        Prints(g.HodoBoxLeft + 100, g.HodoBoxBottom - 170, "Critical Angle: 999   ", Draw.BackColorNum);
        Prints(g.HodoBoxLeft + 100, g.HodoBoxBottom - 170, "Critical Angle: " + vb::Format(a.CritAngle, "0") + "\xB0", 12);
    }
    // Fusion mode ends here, without parameter rows or comparison table, and modes 1 and 2 get no
    // legend either.
    if (cv) {
        if (mode == 0) HodoLegend();
        return;
    }
    // The parameter rows.
    const std::string brnText = vb::Trim(a.BRN > 0 ? vb::Format(a.BRN, "###0") : "--");
    // Zero and negative values read as "--" in this row and in EHI and BRN. Padding puts the
    // figures at a fixed width, so 0.25 becomes "  0.25".
    const Row vgp{"VGP:", a.VGP > 0 ? PadLeft(vb::Format(a.VGP, "0.0##"), 6) : PadLeft("--", 4),
                  " (0-" + vb::CStr(Pgm.VGPdepth) + "km) "};
    const Row ehi{"EHI:", PadLeft(a.EHI > 0 ? vb::Format(a.EHI, "###.0") : " --", 5), " (0-" + vb::CStr(Pgm.EHIdepth) + "km) "};
    const Row brn{"BRN: ", brnText, ""};
    const Row brnShear{a.BRNshear > 0 ? "BRN Shear: " : "",
                       vb::Format(vb::CInt(a.BRNshear * 10) / 10.0, "##0.0"), " m2/s2 "};
    const Row storm{"Storm Lyr: ", StormWindText(StormLayerWindText()) + UnitWord(), " (" + LayerKm() + "km) "};
    // Both endings, " kts" and " m/s", are four characters long, and so is that of the "---/- m/s"
    // fallback. The comparison table cuts exactly four characters off this text to print the unit
    // in its own column, so a unit of another length would break it.
    std::string mean = a.MeanWind6_s;
    if (!Knots()) {
        std::string d, s;
        mean = SplitWind(mean, d, s) ? d + "/" + vb::Trim(vb::Format(vb::Val(s) * kHodoKnotsToMs, "###0.0")) + " m/s"
                                     : "---/- m/s";
    } else {
        mean += " kts";
    }
    const Row meanWind{"Mean Wind: ", mean, " (0-6km) "};
    // The dashes remain with fewer than two wind levels or without a shear direction. Otherwise
    // 250 degrees and 40 knots read "250/40" in knots and "250/20.6" in m/s.
    std::string shear = "--";
    // A layer that reaches above the winds has no shear.
    if (Snd.WindLvl >= 2 && StormBox.BulkShearDir != kNoHodoWind)
        shear = vb::Trim(vb::Format(StormBox.BulkShearDir, "##0") + "/" +
                         (Knots() ? vb::Format(StormBox.BulkShearSpeed, "##0")
                                  : vb::Format(StormBox.BulkShearSpeed * kHodoKnotsToMs, "#0.0")));
    const Row bulk{"    Shear: ", shear + UnitWord(), " (0-" + vb::CStr(Pgm.WindShearXLayerTop) + "km) "};
    // The width of four keeps the three helicities right-aligned under each other, the dashes of a
    // missing one included.
    auto helicity = [](float h) { return PadLeft(h == 99999 ? "--" : vb::Format(h, "###0"), 4); };
    const Row h3{"s-rH/3km:", helicity(a.SRH3km), ""}, h2{"s-rH/2km:", helicity(a.SRH2km), ""},
        h1{"s-rH/1km:", helicity(a.SRH1km), ""};
    const Row sr911{"SR/9-11km: ", RelativeWindText(a.SRWind911_s), ""};
    const Row sr46{" SR/4-6km: ", RelativeWindText(a.SRWind46_s), ""};
    const Row sr02{" SR/0-2km: ", RelativeWindText(a.SRWind02_s), ""};
    // -999 marks a sounding without an effective layer: its bounds are then not looked up and read
    // 0-0. Otherwise heights in feet, less the station's elevation, become km above ground: 6562
    // feet above the station give 6562 x 0.0003048, shown as "2.0".
    std::string effBottom = "0", effTop = "0";
    if (a.EffSRH != -999) {
        effBottom = vb::Format((GetHeight(a.EffSRHbase) - Snd.ElevF) * 0.0003048, "#0.0");
        effTop = vb::Format((GetHeight(a.EffSRHtop) - Snd.ElevF) * 0.0003048, "#0.0");
    }
    const Row eff{"Effective s-rH: ", a.EffSRH == -999 ? "--" : vb::Format(a.EffSRH, "###0"),
                  " (" + effBottom + "-" + effTop + "km)"};
    const bool effShown = On(Pgm.EffectiveSRHflag);

    if (mode == 0) {
        auto whole = [](const Row& r) { return r.label + r.value + r.suffix; };
        double xr = g.HodoBoxLeft, yr = g.HodoBoxBottom + 25;
        if (expanded) {
            Fontz(FontFixed);
            // The expanded view sets the rows in a column of their own at the left, from a fixed
            // height, and not under the hodograph.
            xr = orientation == 1 ? 0 : 50;
            yr = 1600;
        } else {
            Fontz(FontFixedMedium);
            // On paper each row keeps to the room the screen gives it: the left column's
            // values before the right column at 750, the rows inside the hodograph's width.
            const double width = g.HodoBoxRight - g.HodoBoxLeft;
            // One helicity row and one storm-relative row are measured for their groups of three,
            // whose labels are equally long.
            FitPrintedType({{whole(h3) + " ", 750},
                            {sr911.label + sr911.value, width - 750},
                            {whole(storm), width},
                            {whole(meanWind), width},
                            {whole(bulk), width},
                            {brnShear.label + brnShear.value + brnShear.suffix + " " + brn.label + brn.value, width}},
                           100);
        }
        // n is a slot 100 units high, not a count of the lines printed: numbers left out below
        // make the blank lines between groups, and slots 6 to 8 serve twice in the normal layout,
        // at the left edge and at 750.
        auto line = [&](int n, const std::string& t, double dx = 0) { Prints(xr + dx, yr + 100.0 * n, t, text); };
        if (!expanded) {
            line(0, whole(vgp));
            line(1, whole(ehi));
            line(2, brnShear.label + brnShear.value + brnShear.suffix + " " + brn.label + brn.value);
            line(3, whole(storm));
            line(4, whole(meanWind));
            line(5, whole(bulk));
            line(6, whole(h3));
            line(7, whole(h2));
            line(8, whole(h1));
            line(6, sr911.label + sr911.value, 750);
            line(7, sr46.label + sr46.value, 750);
            line(8, sr02.label + sr02.value, 750);
            if (effShown) line(9, whole(eff));
        } else {
            line(0, whole(vgp));
            line(1, whole(ehi));
            line(2, brn.label + brn.value);
            line(3, whole(brnShear));
            line(5, storm.label + storm.value);
            line(6, storm.suffix, 100);
            line(8, meanWind.label + meanWind.value);
            line(9, "(0-6km)", 100);
            line(11, bulk.label + bulk.value);
            line(12, bulk.suffix.substr(1), 100);
            line(14, whole(h3));
            line(15, whole(h2));
            line(16, whole(h1));
            // Slot 17 stays blank when the effective helicity is switched off, so the
            // storm-relative rows keep their places.
            if (effShown) {
                line(17, eff.label + eff.value);
                // The effective layer on a line of its own, below the storm-relative rows.
                line(21, "Eff.Layer: (" + effBottom + "-" + effTop + "km)");
            }
            line(18, sr911.label + sr911.value);
            line(19, sr46.label + sr46.value);
            line(20, sr02.label + sr02.value);
        }
        // Comes last because HodoLegend switches to TransY, while the rows above are placed under
        // TransN.
        HodoLegend();
        return;
    }
    // The comparison table: the labels and units with the first sounding, a column of values each.
    Fontz(FontFixedMedium);
    // The value columns at 700 and 1150 lie between the labels at 100 and the units at 1500.
    // Labels and units are printed with mode 1 alone, so a mode 2 call by itself gives bare
    // numbers.
    Prints(mode == 1 ? 700 : 1150, 500, mode == 1 ? "#1" : "#2", mode == 1 ? 12 : 9);
    const double vx = mode == 1 ? 700 : 1150;
    const std::string u = Knots() ? " kts" : " m/s";
    const std::vector<Row> rows{
        {vb::Space(6) + "VGP:", vgp.value, vgp.suffix},
        {vb::Space(6) + "EHI:", ehi.value, ehi.suffix},
        {vb::Space(6) + "BRN: ", brn.value, ""},
        {"BRN Shear: ", brnShear.value, " m2/s2"},
        {"Storm Lyr: ", StormWindText(StormLayerWindText()), layerText},
        {"Mean Wind: ", mean.substr(0, mean.size() - 4), u + " (0-6km) "},
        {"    Shear: ", shear, u + " (0-" + vb::CStr(Pgm.WindShearXLayerTop) + "km) "},
        {vb::Space(5) + "s-rH: ", h3.value, " (0-3km)"},
        {vb::Space(5) + "s-rH: ", h2.value, " (0-2km)"},
        {vb::Space(5) + "s-rH: ", h1.value, " (0-1km)"},
        {vb::Space(7) + "SR: ", sr911.value, " (9-11km)"},
        {vb::Space(7) + "SR: ", sr46.value, " (4-6km)"},
        {vb::Space(7) + "SR: ", sr02.value, " (0-2km)"},
    };
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const double y = 700 + 120.0 * k;
        if (mode == 1) {
            Prints(100, y, rows[k].label, text);
            Prints(1500, y, rows[k].suffix, text);
        }
        // Trimming removes the padding meant for the normal box, so the values line up on the
        // left.
        Prints(vx, y, vb::Trim(rows[k].value), text);
    }
    // The 13 rows end at 2140, and the elevation follows at 700 + 1560 + 200 = 2460, set apart by
    // a gap.
    const double y = 700 + 120.0 * rows.size() + 200;
    if (mode == 1) {
        Prints(100, y, " Stn Elev:", text);
        Prints(1500, y, " m", text);
    }
    Prints(vx, y, vb::Format(Snd.ElevM, "0"), text);
}

void HodoLegend() {
    const HodoGeometryState& g = HodoGeo;
    HodoViewState& v = HodoView;
    const auto& a = Analysis;
    const bool expanded = On(v.HodoExpandedNow), cv = On(v.FusionMode);
    // xm is where a sample mark starts, L its length and xt where its name starts; normally a mark
    // ends at 2100 and its name begins at 2200. yo is subtracted from the height, so 500 lifts the
    // legend and -100 lowers it. The fusion test comes last and overrides the printed layout.
    double xt = g.HodoBoxLeft + 2200, xm = g.HodoBoxLeft + 1600, yo = 0, L = 500;
    if (expanded) {
        xt = 300, xm = 10, yo = 500, L = 250;
        if (PrintOrientation() == 1) xt = 250, xm = -40;
        if (cv) xt = g.HodoBoxLeft + 1500, xm = g.HodoBoxLeft + 500, yo = -100, L = 750;
    }
    TransY();
    Fontz(FontFixedMedium);
    if (!On(v.DragHodoMarks) && !On(v.DragWindEdit)) {
        // Stays set while the marks and the helicity title are drawn and is cleared after them, so
        // a return added in between would leave it behind.
        Words.MSG = "hold";
        struct Item {
            std::string label;
            long colour;
            bool vector;
        };
        // The colours agree with those of HodoInsetLegend (4 and 13 for the storm vectors, 6, 3
        // and 9); a change to one list needs the same change in the other.
        std::vector<Item> items;
        const bool both = Pgm.StormMethod == 1 && On(Hodo.PlotLeftMover);
        if (On(Cfg.PlotStormMotion)) {
            std::string label = "Storm Vector";
            if (both) label += a.HemiSign == 1 ? " (RM)" : " (LM)";
            items.push_back({label, 4, true});
            if (both) items.push_back({std::string("Storm Vector") + (a.HemiSign == 1 ? " (LM)" : " (RM)"), 13, true});
        }
        if (On(Cfg.PlotMeanWind)) items.push_back({"Storm Layer Wind", 6, true});
        if (Hodo.HelicityDepth > 0) items.push_back({"Helicity Contours", 6, false});
        if (On(Hodo.PlotCorfidiUpshear)) items.push_back({"Corfidi/Up", 3, true});
        if (On(Hodo.PlotCorfidiDownshear)) items.push_back({"Corfidi/Dn", 9, true});
        // Below the hodograph its names end at the frame's right edge, where the view's pressure
        // scale stands beside it: where the widest would run past it, the legend moves left.
        if (!expanded) {
            // Measured in the font chosen above, which is also the one the names are printed in; a
            // font change in between would make the width wrong.
            double widest = 0;
            for (const Item& it : items) widest = std::max(widest, PrintSizer(it.label).Width);
            const double over = xt + widest - (g.HodoBoxRight - 25);
            if (over > 0) {
                // Marks and names move together, and no further than 25 units from the box's left
                // edge. In a box 3100 wide a name of 1000 would end at 3200, against a limit of
                // 3075, so both move 125.
                const double shift = std::min(over, std::max(0.0, xm - g.HodoBoxLeft - 25));
                xt -= shift;
                xm -= shift;
            }
        }
        int line = 0;
        for (const Item& it : items) {
            ++line;
            const double y = g.HodoBoxBottom + 90.0 * line - yo;
            if (it.vector) {
                HodoVectorMarks(xm, y, 270, L, it.colour, "kts");
            } else {
                ColorSet(16);
                Lines(xm, y, xm + L, y, 16, 0);
                ColorSet(34);
            }
            Prints(xt, y - 60, it.label, it.colour);
        }
        if (Hodo.HelicityDepth > 0) {
            const int16_t d = Hodo.HelicityDepth;
            // A depth of 1, 2 or 3 names its layer; a greater one is titled "Effective".
            const std::string title = std::string(d == 1 ? "0-1 km" : d == 2 ? "0-2 km" : d == 3 ? "0-3 km" : "Effective") +
                                      " Helicity";
            // Starts far enough left to end 50 units short of the edge: a width of 600 at zoom
            // factor 2 puts it 1250 from the right.
            Prints(g.HodoBoxRight - PrintSizer(title).Width * v.ZoomFactor - 50, g.HodoBoxTop + 50, title, 6);
        }
        Words.MSG.clear();
    }
    // Dragging the marks ends the work here, whereas editing a wind skips only the legend above
    // and the switch below, and still redraws the manual mark and the caption.
    if (On(v.DragHodoMarks)) return;
    ManualStormMark();
    const bool relative = On(v.StormRelativeView);
    const long captionColour = White() ? (relative ? 5 : 1) : (relative ? 13 : 10);
    if (!cv) {
        Fontz(FontSans);
        const std::string caption = relative ? "Storm-Relative Winds" : "Ground-Relative Winds";
        Prints(5550, 4660, caption, captionColour);
        if (Printing() && relative) Prints(1300, 4400, caption, captionColour);
    }
    if (!Printing() && !On(v.HodoFrontMode) && !On(v.DragWindEdit) && !cv) {
        const double x1 = v.RelButtonLeft, y1 = v.RelButtonTop;
        DrawTarget().SetFillColor(ResolveColor(Draw.BackColorNum));
        Lines(x1 - 13, y1 - 16, x1 + 253, y1 + 176, captionColour, 1);
        Lines(x1, y1, v.RelButtonRight, v.RelButtonBottom, captionColour, 2);
        Fontz(FontSansSmall);
        // The switch names the view now shown, not the one it leads to. Its words are in the
        // background colour because the switch beneath them is painted in the caption's colour.
        if (relative) Prints(x1 + 20, y1 + 10, " Storm", Draw.BackColorNum);
        else Prints(x1 + 25, y1 + 10, "Ground", Draw.BackColorNum);
        Prints(x1 + 10, y1 + 80, "Relative", Draw.BackColorNum);
    }
}

// Sets no transform of its own, and StormMotionBox calls it before TransN, so it draws in whatever
// transform is in force.
void HodoInsetLegend() {
    const HodoGeometryState& g = HodoGeo;
    Fontz(FontSans);
    const double x1 = g.HodoBoxLeft + 400, x2 = g.HodoBoxLeft + 900;
    double y = g.HodoBoxBottom;
    auto item = [&](const char* label, long colour) {
        // Stepping down before drawing leaves y on the last line drawn; with no entry at all
        // HodoLegendBottom becomes the bottom of the box.
        y += 100;
        SampleArrow(x1, x2, y, colour);
        Prints(x2 + 100, y - 50, label, colour);
    };
    if (On(Cfg.PlotStormMotion)) {
        if (Pgm.StormMethod == 2) item("Storm Vector", 4);
        else if (Pgm.StormMethod == 1 && On(Hodo.PlotLeftMover)) {
            item("Storm Vector (RM)", 4);
            item("Storm Vector (LM)", 13);
        } else if (Pgm.StormMethod == 1) {
            item("Storm Vector", 4);
        }
    }
    if (On(Cfg.PlotMeanWind)) item("Storm Layer Wind", 6);
    if (On(Hodo.PlotCorfidiUpshear)) item("Corfidi Upshear", 3);
    if (On(Hodo.PlotCorfidiDownshear)) item("Corfidi Downshear", 9);
    HodoView.HodoLegendBottom = vb::CInt(y);
}

}  // namespace velt
