/*
 * Turns one item key of the box's list into printed text or a mark on the diagram. DrawBoxItem
 * looks the key up first among the loaded sounding's user parameters, then in a fixed map of
 * routines, and hands the routine a BoxRowState with the position, unit and option words, colours
 * and comparison pass, which is changed in place. A typical routine steps down one row, picks a
 * colour from the severe table, formats the value in the chosen unit and ends in Put. Values are
 * read from Analysis and Snd at drawing time, so the analysis must already belong to the current
 * sounding. In a comparison the first pass leaves out most units and the second most labels, which
 * lets two soundings share one line.
 */
#include "diagram/AnalysisBoxRows.h"

#include <cmath>
#include <functional>
#include <map>

#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ShearIndices.h"
#include "core/DrawState.h"
#include "core/PadText.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SevereTable.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/TraceLines.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Metres in a foot. Most heights here are held in feet and multiplied by it for "M"; LFCxLCL
// (metres) and WCD (kilometres) are the exceptions and are divided to reach feet.
constexpr double kFoot = 0.3048;
constexpr double kKnotToMs = 0.514444;
constexpr double kKnotToMph = 1.15155;
constexpr long kDiagramMarkColor = 9;
constexpr long kManualStormColor = 4;

const std::string kDeg(1, kDegree);
const std::string kMissing(kMissingText);

// Two overloads, so that a float is handed on as a float and is not widened to double here. An
// expression that mixes both types, such as a float times 1000.0, picks the double one.
std::string Fmt(double v, std::string_view mask) { return vb::Format(v, mask); }
std::string Fmt(float v, std::string_view mask) { return vb::Format(v, mask); }

// Prints the row text at the row's x (one character further left for the rows so marked).
void Put(const BoxRowState& s, const std::string& text, long color, bool left = false) {
    Prints(s.x - (left ? s.CharWidth : 0) + s.ColOffset, s.y, text, color);
}

// Moves down to the next row. Routines call it before they print, so on entry s.y still belongs to
// the row above, and a routine that returns without calling it leaves no gap in the list.
void Step(BoxRowState& s) { s.y += s.RowStep; }

// The label, or nothing in the second pass of a comparison.
std::string Label(const BoxRowState& s, std::string_view label) { return s.second ? std::string() : std::string(label); }
// The label, or `instead` in the second pass.
std::string Label(const BoxRowState& s, std::string_view label, std::string_view instead) {
    return std::string(s.second ? instead : label);
}
// A unit text, or nothing in the first pass.
std::string Unit(const BoxRowState& s, std::string_view unit) { return s.FirstPass() ? std::string() : std::string(unit); }

// Colours the row by key when the value counts as present.
void Colour(BoxRowState& s, std::string_view key, double v, bool present = true) {
    // With present false the row keeps the colour it came with. The colour has to be settled
    // before Put runs, because Put is handed RowColor and prints at once. The value goes to the
    // table in the unit the table is kept in, not in the unit shown.
    if (present) s.RowColor = SevereColor(key, v, s.TextColor);
}

// ---- Units --------------------------------------------------------------------------------

// A temperature by the item's unit word: "F" Fahrenheit, "K" Kelvin, otherwise Celsius.
double ByTempUnit(const BoxRowState& s, double t) {
    // The incoming temperature is Celsius. Any unit word other than "F" and "K" falls through
    // unchanged, including the default "M" that LevelTemp has to deal with.
    if (s.unit == "F") return TempCF(t);
    if (s.unit == "K") return t + KelvinOffset;
    return t;
}
// " °" and the unit word (the temperature rows' unit text).
std::string TempUnitText(const BoxRowState& s) { return " " + kDeg + s.unit; }

// A wind speed in knots in the item's unit; a unit word that is none of the three shows knots.
struct Speed {
    // The metres flag tells the caller that the value is in m/s, where several rows switch to a
    // mask with one decimal; knots and mph are shown whole there.
    double value;
    std::string unit;
    bool metres;
};
// For example, 20 knots give 10.29 for "M/S" and 23.03 for "MPH". The factor is a parameter
// because the T1 gust and the transport wind use 0.51444 instead of 0.514444; at 100 knots that is
// 51.444 against 51.4444, which can matter only at a rounding edge.
Speed BySpeedUnit(const BoxRowState& s, double knots, double msFactor = kKnotToMs) {
    if (s.unit == "M/S") return {knots * msFactor, " m/s", true};
    if (s.unit == "MPH") return {knots * kKnotToMph, " mph", false};
    return {knots, " kts", false};
}

// A height row's value by the option and unit words: a height kept above ground gains the
// station elevation for "MSL", one kept above sea level loses it for "AGL"; "M" metres; "P"
// the pressure instead.
double ByHeightWords(const BoxRowState& s, double h, bool keptAgl, double pressure) {
    // Pressure returns first, since neither the elevation nor the metre factor applies to it. The
    // elevation is in feet, so it must be added or taken off before the conversion: 1000 ft above
    // ground at a 500 ft station, shown as "MSL" in "M", is 1500 * 0.3048 = 457.2.
    if (s.unit == "P") return pressure;
    if (keptAgl && s.option == "MSL") h += Snd.ElevF;
    if (!keptAgl && s.option == "AGL") h -= Snd.ElevF;
    if (s.unit == "M") h *= kFoot;
    return h;
}

// label & value padded to 6 & the height words.
void HeightRow(BoxRowState& s, std::string_view label, std::string_view labelP, bool missing, double h, bool keptAgl,
               double pressure, std::string_view mask, bool left = false) {
    // UnitWords has to run before Put, because it fills HgtUnit and RefWord for this row; without
    // it the words of an earlier row could be printed. The height is converted only when it is
    // present, so callers may pass a marker value together with missing = true.
    Step(s);
    UnitWords(s);
    const std::string value = missing ? kMissing : Fmt(ByHeightWords(s, h, keptAgl, pressure), mask);
    Put(s, Label(s, s.unit == "P" ? labelP : label) + PadText(value, 6) + s.HgtUnit + s.RefWord, s.RowColor, left);
}

// A plain number row: label & value (or "--") padded & unit text.
struct Plain {
    // The label and mask are views, not copies. A label put together at run time must therefore
    // stay alive until the row is printed; the entries stored in the routine map use string
    // literals.
    std::string_view label;
    std::string_view mask;
    long width = 6;
    bool left = false;
};
// The unit is printed after "--" as well. A caller that wants a bare "--" has to pass an empty
// unit, as the BRN Shear row does. Colouring is left to the caller and must come first.
void NumberRow(BoxRowState& s, const Plain& p, bool missing, double v, std::string_view unit = {}) {
    Step(s);
    const std::string value = missing ? kMissing : Fmt(v, p.mask);
    Put(s, Label(s, p.label) + PadText(value, p.width) + Unit(s, unit), s.RowColor, p.left);
}

// ---- Levels, heights and moisture ------------------------------------------------------------

void LevelTemp(BoxRowState& s, int level, float t) {
    // 9999 marks a missing temperature.
    Step(s);
    const bool missing = t == 9999;
    // "M" is the unit word of an item whose unit was never chosen, and it means nothing for a
    // temperature. The first valid value turns it into "C" both in this row and in the shared
    // ThermoBox list, so drawing the row changes the user's settings. A missing value leaves the
    // list as it is.
    if (!missing && s.unit == "M") ThermoBox.ThermoItemOption(s.i) = s.unit = "C";
    const std::string value = missing ? kMissing : Fmt(ByTempUnit(s, t), "##0.0");
    // A missing temperature whose unit word is still the default shows Celsius.
    const std::string unit = s.unit == "M" ? " " + kDeg + "C" : TempUnitText(s);
    Put(s, Label(s, " " + std::to_string(level) + " Temp:") + PadText(value, 6) + Unit(s, unit), s.TextColor);
}

// The height arrives in feet above sea level, so "AGL" takes the station elevation off before any
// conversion to metres. The arithmetic also runs on the missing marker -999, but its result is
// then not shown.
void LevelHeight(BoxRowState& s, int level, int32_t h) {
    Step(s);
    UnitWords(s);
    double v = h;
    if (s.option == "AGL") v -= Snd.ElevF;
    if (s.unit == "M") v *= kFoot;
    const std::string value = h == -999 ? kMissing : Fmt(v, "#####0");
    Put(s, Label(s, "  " + std::to_string(level) + " Hgt:") + PadText(value, 6) + s.HgtUnit + s.RefWord, s.TextColor);
}

void StationElevation(BoxRowState& s) {
    Step(s);
    UnitWords(s);
    // Only the unit word matters here: the elevation is itself the reference, so the option word
    // is neither applied nor printed. The value is rounded to a whole number before it becomes
    // text.
    const double v = s.unit == "M" ? Snd.ElevF * kFoot : Snd.ElevF;
    Put(s, Label(s, " Stn Elev:  ", "  ") + vb::Str(static_cast<double>(vb::CLng(v))) + s.HgtUnit, s.TextColor);
}

void Tropopause(BoxRowState& s) {
    const auto& a = Analysis;
    const long t = a.TropoLvl;
    // TropoLvl is a level index and 0 means that no tropopause was found. The test guards both
    // lookups below, so level 0 is not asked for a height or a pressure.
    const bool missing = t == 0;
    HeightRow(s, " TROP Lvl:", " TROP Prs:", missing, missing ? 0.0 : a.LvlHgt(t), false,
              missing ? 0.0 : vb::CInt(Snd.PRS(t)), "#####0");
}

void FreezingLevels(BoxRowState& s) {
    const auto& a = Analysis;
    // Element 0 of the list holds the number of entries and elements 1 to count hold the
    // pressures. An unallocated list counts as 0, which leads to the single-row form below.
    const long count = a.FrzgList.allocated() ? vb::CLng(a.FrzgList(0)) : 0;
    // The single row stands in for three cases: the user wants one level only, no freezing level
    // exists (it then shows "--"), or the list is empty.
    if (Cfg.FreezingLevels_s == "one" || a.FrzgPrs == 0 || count < 1) {
        HeightRow(s, " FRZG Lvl:", " FRZG Prs:", a.FrzgPrs == 0, a.FrzgHgt, true, a.FrzgPrs, "#####0");
        return;
    }
    // Every freezing level, the highest first.
    for (long n = count; n >= 1; --n) {
        const double p = a.FrzgList(n);
        // The list holds pressures only, so each height is looked up from its pressure and brought
        // to above ground, the form that keptAgl = true promises to HeightRow.
        HeightRow(s, " FRZG Lvl:", " FRZG Prs:", false, GetHeight(p) - Snd.ElevF, true, p, "#####0");
    }
}

void LfcLclRow(BoxRowState& s) {
    Step(s);
    // The difference is kept in whole metres, with 9999 for missing, and is divided by 0.3048 to
    // show feet: 300 m gives 984 ft.
    const int16_t v = Analysis.LFCxLCL;
    std::string text = Label(s, "  LFC-LCL:");
    if (v == 9999) {
        text += PadText(kMissing, 6);
    } else {
        const bool metres = s.unit == "M";
        text += PadText(Fmt(metres ? v : v / kFoot, "####0"), 6) + Unit(s, metres ? " m" : " ft");
        // Its own three bands, not swapped when the first threshold is the larger.
        const long ii = SvrLookup("LFC-LCL");
        // The bands are compared in metres whatever unit the row shows. With thresholds of 500 and
        // 1000, a difference of 300 takes the strong colour, 700 the moderate one and 1200 the
        // weak one; a band whose switch is off leaves RowColor alone.
        if (ii > 0) {
            const double L1 = Svr.SvrWxHigh(ii), L2 = Svr.SvrWxLow(ii);
            if (Svr.SvrColorStrongOn == -1 && v < L1) s.RowColor = -Svr.SvrColorStrong;
            if (Svr.SvrColorModOn == -1 && v >= L1 && v <= L2) s.RowColor = -Svr.SvrColorMod;
            if (Svr.SvrColorWeakOn == -1 && v > L2) s.RowColor = -Svr.SvrColorWeak;
        }
    }
    Put(s, text, s.RowColor);
}

// Inches, or centimetres for any unit word but "F".
void InchRow(BoxRowState& s, const Plain& p, bool missing, double inches, bool unitInFirstPass = false) {
    Step(s);
    // The value arrives in inches, so 1.00 becomes 2.54 when centimetres are shown. A missing
    // value prints "--" with no unit, and unitInFirstPass lets IWV and LWP keep their unit in the
    // first pass of a comparison too.
    const bool f = s.unit == "F";
    const std::string unit = f ? " in " : " cm ";
    std::string text = Label(s, p.label) + PadText(missing ? kMissing : Fmt(f ? inches : inches * 2.54, p.mask), p.width);
    if (!missing) text += unitInFirstPass ? unit : Unit(s, unit);
    Put(s, text, s.RowColor, p.left);
}

void WaterspoutRow(BoxRowState& s, std::string_view label, bool missing, double v, std::string_view mask,
                   std::string_view suffix, bool tested) {
    Step(s);
    std::string text = Label(s, label, "    ");
    text += missing ? " " + kMissing : Fmt(v, mask) + std::string(suffix);
    // The first eleven characters of the label double as the key of the severe table:
    // "Waterspout1:   " yields "Waterspout1". Changing the label text therefore also changes which
    // table row is found.
    if (!missing) Colour(s, vb::Trim(label.substr(0, 11)), v, tested);
    Put(s, text, s.RowColor, true);
}

void WarmCloudDepth(BoxRowState& s) {
    Step(s);
    const float wcd = Analysis.WCD;
    std::string text = Label(s, "      WCD: ");
    if (wcd == 9999) {
        text += PadText(kMissing, 6);
    } else if (Cfg.ThermoHeightUnits_s == "KM") {
        text += PadText(Fmt(wcd, "0.0"), 6) + Unit(s, " km");
    } else {
        // The depth is in kilometres and the divisor is one foot in kilometres: 1.5 / 0.0003048
        // shows as 4921 ft. This row follows the program-wide height unit, not the unit word of
        // the item.
        text += PadText(Fmt(wcd / 0.0003048, "0"), 6) + Unit(s, " ft");
    }
    Put(s, text, s.RowColor);
}

void VentIndex(BoxRowState& s) {
    Step(s);
    const auto& a = Analysis;
    std::string text = Label(s, "Vent Index:  ", "    ");
    if (a.VentIndexVal == -999 || a.VentIndex_s == "n/a") {
        text += "  " + kMissing;
    } else if (ThermoBox.VentDisplay_s == "Category") {
        text += PadText(a.VentIndex_s, -9);
    } else {
        // The index is held in m²/s. The other divisor is close to a foot times a knot in metric
        // units (0.3048 * 0.514444), so 1000 m²/s shows as 6377 in the other unit. The unit name
        // is printed in both passes.
        const double factor = Vent.VentIndexUnits_s == "m\xB2/s" ? 1.0 : 0.156802665;
        text += Fmt(a.VentIndexVal / factor, "####0") + " " + Vent.VentIndexUnits_s;
    }
    Put(s, text, s.TextColor, true);
}

// The wind of the mixing layer as a row, or drawn beside the mixing height on the diagram.
void TransportWind(BoxRowState& s, bool atTop) {
    const auto& a = Analysis;
    const double dir = atTop ? a.TransportDirP : a.TransportDirM;
    const double spd = atTop ? a.TransportSpdP : a.TransportSpdM;
    // "Default" prints a row and "BUFKIT" draws on the diagram; any other option word does
    // neither. The drawing is left out in a comparison, and since it takes no step the next item
    // follows directly on the previous row.
    if (s.option == "Default") {
        Step(s);
        std::string text = Label(s, atTop ? "TransportP: " : "TransportM: ", " ");
        if (dir == -999) {
            text += "   " + kMissing;
        } else {
            const Speed v = BySpeedUnit(s, spd, 0.51444);
            text += (dir < 100 ? " " : "") + vb::CStr(dir) + "/" + Fmt(v.value, "##0") + Unit(s, v.unit);
        }
        Put(s, text, s.TextColor, true);
        return;
    }
    if (s.option != "BUFKIT" || s.compare || a.TransportDirP == -999) return;
    // WindGroup_s takes the unit as a code: 1 for knots, 2 for m/s and 3 for mph.
    const int16_t unitCode = s.unit == "M/S" ? 2 : s.unit == "MPH" ? 3 : 1;
    const DiagramPoint mix = PlotPoints(a.MixPrs, a.MixTmp);
    PenWidth(2, 10);
    if (atTop) {
        Lines(mix.x + 50, mix.y, mix.x + 300, mix.y - 100, kDiagramMarkColor, 0);
        Prints(mix.x + 350 + s.ColOffset, mix.y - 180, WindGroup_s(a.TransportDirP, a.TransportSpdP, unitCode, 0, 1),
               kDiagramMarkColor);
    } else {
        const DiagramPoint sfc = PlotPoints(Snd.PRS(1), Snd.TMP(1));
        // The three points divide the straight line from the mixing height to the surface: the
        // middle, and one sixth in from either end. With y = 600 at the mixing height and 1200 at
        // the surface they lie at 900, 700 and 1100. The two strokes run from the outer points to
        // one tip beside the middle, forming a bracket with the wind text next to it.
        const DiagramPoint m{(mix.x + sfc.x) / 2, (mix.y + sfc.y) / 2};
        const DiagramPoint nearMix{(5 * mix.x + sfc.x) / 6, (5 * mix.y + sfc.y) / 6};
        const DiagramPoint nearSfc{(5 * sfc.x + mix.x) / 6, (5 * sfc.y + mix.y) / 6};
        Lines(nearMix.x + 100, nearMix.y, m.x + 300, m.y - 100, kDiagramMarkColor, 0);
        Lines(nearSfc.x + 100, nearSfc.y, m.x + 300, m.y - 100, kDiagramMarkColor, 0);
        Prints(m.x + 350 + s.ColOffset, m.y - 180, WindGroup_s(a.TransportDirM, a.TransportSpdM, unitCode, 0, 1),
               kDiagramMarkColor);
    }
    // The pen is shared by the whole diagram, so the width set for the mark must be put back or
    // later lines would be drawn with it.
    PenWidth(Pgm.ThickLines + 1, 1);
}

// ---- Gusts, downbursts and stability indices -------------------------------------------------

void GustRow(BoxRowState& s, bool t1) {
    Step(s);
    const auto& a = Analysis;
    const int16_t gust = t1 ? a.T1Gust : a.T2Gust;
    std::string text = Label(s, t1 ? "   T1Gust:" : "   T2Gust:");
    // 0 means no gust was computed; the row then shows "--" without a unit and without a severe
    // colour.
    if (gust == 0) {
        text += PadText(kMissing, 8);
    } else {
        const Speed v = BySpeedUnit(s, gust, t1 ? 0.51444 : kKnotToMs);
        std::string value = Fmt(v.value, v.metres ? "##0.0" : "##0");
        // With a known direction the text becomes "direction/speed", such as 240/55; -999 stands
        // for an unknown direction and leaves the speed alone.
        if (a.T1GustDir != -999 && gust > 0) value = " " + vb::CStr(a.T1GustDir) + "/" + value;
        // T1 keeps its unit in the first pass of a comparison.
        text += PadText(value, 8) + (t1 ? v.unit : Unit(s, v.unit));
        // The table is asked with the gust in knots, so the colour does not change with the unit
        // shown.
        if (gust > 0) Colour(s, t1 ? "T1/T2 Gust" : "T2 Gust", gust);
    }
    Put(s, text, s.RowColor);
}

// WindEX, LLJ and the dry-microburst gust: a speed, or "--" without unit.
void SpeedRow(BoxRowState& s, std::string_view label, bool left, bool missing, double knots,
              std::string_view wholeMask, std::string_view msMask, std::string_view key, bool coloured) {
    Step(s);
    std::string text = Label(s, label);
    if (missing) {
        text += PadText(kMissing, 6);
    } else {
        const Speed v = BySpeedUnit(s, knots);
        text += PadText(Fmt(v.value, v.metres ? msMask : wholeMask), 6) + Unit(s, v.unit);
        // The severe test uses the knots value from before the conversion. An empty key means the
        // row has no severe colour, as for LLJ.
        if (!key.empty()) Colour(s, key, knots, coloured);
    }
    Put(s, text, s.RowColor, left);
}

// A temperature by the unit word; the unit also after "--", never in the first pass.
void TempRow(BoxRowState& s, std::string_view label, bool left, bool missing, double t, std::string_view mask = "##0.0",
             std::string_view secondLabel = {}) {
    Step(s);
    const std::string value = missing ? kMissing : Fmt(ByTempUnit(s, t), mask);
    Put(s, Label(s, label, secondLabel) + PadText(value, 6) + Unit(s, TempUnitText(s)), s.TextColor, left);
}

void CorfidiRow(BoxRowState& s, bool up) {
    Step(s);
    auto& a = Analysis;
    const double dir = up ? a.CorfidiUpDir : a.CorfidiDnDir;
    const double spd = up ? a.CorfidiUpSpd : a.CorfidiDnSpd;
    // The unit follows the program-wide wind setting rather than the item's own unit word, and
    // only m/s and knots are told apart.
    const bool ms = Cfg.WindUnits_s == "M/S";
    std::string text = dir == 0 || spd == 0 ? std::string() : WindGroup_s(dir, spd, ms ? 2 : 1, ms ? 1 : 0, 1);
    (up ? a.CorfidiUp_s : a.CorfidiDn_s) = text;
    // The complete text was stored in CorfidiUp_s or CorfidiDn_s before this cut, so the stored
    // copy keeps its last four characters in either pass. A zero direction or speed leaves the
    // text empty, which prints as "--".
    if (s.FirstPass() && !text.empty()) text = vb::Left(text, vb::Len(text) - 4);
    Put(s, Label(s, up ? "Corfidi/Up:" : "Corfidi/Dn:") + " " + (text.empty() ? "  " + kMissing : text), s.TextColor,
        true);
}

// A whole or half km depth as the layer words write it.
std::string Depth(double km, bool halfSign) {
    if (halfSign) return std::string(1, kOneHalf);
    return vb::CStr(km);
}

// A shear magnitude that stands for no wind at the top of the layer (the shear analysis writes
// 999; 1000 is also taken as not available).
bool NoShear(double v) { return v == 999 || v == 1000; }

void ShearVector(BoxRowState& s) {
    Step(s);
    const auto& a = Analysis;
    const double top = Pgm.WindShearXLayerTop;
    const std::string words = s.second ? std::string() : "ShearV " + Depth(top, top < 1) + "km: ";
    // A shear needs wind at two levels at least; with fewer the magnitude is not used even if it
    // holds no marker.
    if (NoShear(a.ShearVSpd) || Snd.WindLvl < 2) {
        Put(s, words + "  " + kMissing, s.TextColor, true);
        return;
    }
    const Speed v = BySpeedUnit(s, a.ShearVSpd);
    const std::string value =
        vb::Trim(Fmt(static_cast<double>(a.ShearVDir), "##0")) + "/" + vb::Trim(Fmt(v.value, v.metres ? "#0.0" : "##0"));
    Put(s, words + value + Unit(s, v.unit), s.TextColor, true);
}

void ShearPerKm(BoxRowState& s, int layer) {
    Step(s);
    const auto& a = Analysis;
    const double shear = layer == 1 ? a.ShearLyr1 : layer == 2 ? a.ShearLyr2 : a.ShearLyr3;
    const double depth = layer == 1 ? Pgm.ShearLayer1 : layer == 2 ? Pgm.ShearLayer2 : Pgm.ShearLayer3;
    // The first seven characters of the key, such as "Shear1 ", start the label, and the depth
    // from the preferences replaces the "xkm" of the key.
    std::string words = vb::Left(s.key, 7) + Depth(depth, depth == 0.5) + "km: ";
    if (NoShear(shear) || Snd.WindLvl < 2) {
        Put(s, (s.second ? std::string() : words) + "  " + kMissing, s.TextColor, true);
        return;
    }
    // Knots become m/s and are then spread over the depth in kilometres: 20 knots over 2 km give
    // 5.14. One m/s per kilometre is a thousandth per second, which is why the unit text reads as
    // it does. The depth must not be 0.
    const double q = shear * kKnotToMs / depth;
    // One- and two-digit values line up by the value as shown (9.996 shows as 10.00).
    const std::string shown = Fmt(q, "0.00");
    if (vb::Val(shown) < 10) words += " ";
    const std::string unit = std::string(" /10") + kCubed + "/s";
    Put(s, (s.second ? std::string() : words) + shown + Unit(s, unit), s.TextColor, true);
}

// ---- Storm motion, composites and helicity ---------------------------------------------------

// A "direction/speed" text (knots) in the item's speed unit.
std::string MotionText(const BoxRowState& s, const std::string& motion) {
    // Knots are the stored form, so any other unit word returns the text untouched.
    if (s.unit != "M/S" && s.unit != "MPH") return motion;
    // The position counts from 1 and Left keeps the slash itself. For "240/30" in m/s the
    // direction part is "240/", the speed 30 becomes 15.4 and the result is "240/15.4"; in mph it
    // is "240/35". Going through Val and CStr drops padding and a trailing zero decimal.
    const long slash = vb::InStr(motion, "/");
    const std::string dir = vb::Left(motion, slash);
    const double knots = vb::Val(vb::Mid(motion, slash + 1));
    const std::string speed = s.unit == "M/S" ? Fmt(knots * kKnotToMs, "##0.0") : Fmt(knots * kKnotToMph, "##0");
    return dir + vb::CStr(vb::Val(speed));
}

void MotionRow(BoxRowState& s, std::string_view label, const std::string& motion, bool available, bool manual) {
    Step(s);
    const std::string unit = manual ? " Manual" : BySpeedUnit(s, 0).unit;
    // This changes the box's text colour in the state itself, not just this row's colour, so
    // whatever uses the same state afterwards sees the manual colour too.
    if (manual) s.TextColor = kManualStormColor;
    std::string text;
    if (s.second) {
        s.x += 30;
        text = available ? MotionText(s, motion) : "  " + kMissing + "  ";
    } else {
        text = std::string(label) + (available ? MotionText(s, motion) : "   " + kMissing + "  ");
    }
    Put(s, text + Unit(s, unit), s.TextColor, true);
}

void StormRow(BoxRowState& s) {
    const auto& a = Analysis;
    // The motion counts as available only if the 0-3 km helicity is not its marker 99999, the wind
    // has two levels or more, and the storm motion flag is 0. The motion text itself is not looked
    // at.
    const bool available = a.SRH3km != 99999 && Snd.WindLvl > 1 && a.StormMotionNA == 0;
    const std::string label =
        "Storm" + vb::CStr(Pgm.ShearSRLayerBot) + "-" + vb::CStr(Pgm.ShearSRLayerTop) + "km: ";
    MotionRow(s, label, Snd.StormMotion, available, Snd.StormMode == "MANUAL");
}

void HelicityRow(BoxRowState& s, double v, std::string_view mask, std::string_view suffix, bool coloured) {
    Step(s);
    // The 0-3 km helicity decides for all four helicity rows: when it holds 99999, the shallower
    // layers show "--" as well.
    const bool missing = Analysis.SRH3km == 99999;
    const std::string value = PadText(missing ? kMissing : Fmt(v, mask), s.second ? 4 : 5);
    // The second pass uses a field one character narrower and starts 50 units further left, which
    // changes where its number lands beside the first.
    if (s.second) s.x -= 50;
    if (coloured && !missing) Colour(s, "Helicity (0-3 km)", v);
    Put(s, Label(s, "     s-rH: ") + value + Unit(s, suffix), s.RowColor);
}

// ---- CAPE, shear parameters and lifting ------------------------------------------------------

void EffectiveHelicity(BoxRowState& s) {
    if (Pgm.EffectiveSRHflag == 0) return;
    const auto& a = Analysis;
    // "Listing" prints the row, "Diagram" draws the layer and "Both" does both. With "Diagram"
    // alone no step is taken, so the list closes up.
    if (s.option == "Listing" || s.option == "Both") {
        Step(s);
        const std::string value = a.EffSRH == -999 ? kMissing : Fmt(a.EffSRH, "###0");
        Put(s, Label(s, "      ESRH: ") + PadText(value, s.second ? 4 : 5), s.TextColor, true);
    }
    if ((s.option != "Diagram" && s.option != "Both") || a.EffSRH == -999 || s.compare) return;
    // The base and top of the effective inflow layer: a short line across the sounding at each,
    // a dotted line joining their cold ends and the words beside the top.
    PenWidth(2, 10);
    DiagramPoint cold[2];
    const double levels[2] = {a.EffSRHbase, a.EffSRHtop};
    for (int k = 0; k < 2; ++k) {
        const double p = levels[k];
        const double t = GetTEMP(p, quantity::Temperature, 0) + 5;
        const double td = GetTEMP(p, quantity::DewPoint, 0);
        const DiagramPoint warm = PlaceState(t, p);
        // 999.9 marks a missing dew point and has to be tested before 5 is subtracted, or the
        // marker would be plotted as a temperature. Without a dew point both ends of the short
        // line fall on the same spot, 5 degrees warmer than the sounding.
        cold[k] = td == 999.9 ? warm : PlaceState(td - 5, p);
        Lines(warm.x, warm.y, cold[k].x, cold[k].y, kDiagramMarkColor, 0);
    }
    PenWidth(Pgm.ThickLines + 1, 1);
    // The dotted style is set on the screen surface only and is returned to solid right after the
    // one line that needs it, since the style would otherwise stay on the surface.
    if (!Printing()) ScreenSurface().SetDrawStyle(platform::drawstyle::Dot);
    Lines(cold[0].x, cold[0].y, cold[1].x, cold[1].y, kDiagramMarkColor, 0);
    if (!Printing()) ScreenSurface().SetDrawStyle(platform::drawstyle::Solid);
    Prints(cold[1].x, cold[1].y + 50, "ESRH", kDiagramMarkColor);
    Prints(cold[1].x, cold[1].y + 125, " SRH ", kDiagramMarkColor);
    Prints(cold[1].x, cold[1].y + 200, "Layer", kDiagramMarkColor);
}

// The seven rows of the CAPE family; selector as the keys list them.
void CapeRow(BoxRowState& s, int selector) {
    const auto& a = Analysis;
    // In a comparison the two passes print at fixed positions, whatever x the state came with.
    if (s.compare) s.x = s.second ? 950 : 50;
    // The equilibrium height that belongs to the chosen parcel start. It is not shown; -999 here
    // only takes the severe colour away again further down.
    const double z = Pgm.CAPEBaseLevel_s == "LFC" ? a.ELhgt : a.cclELhgt;
    const bool noEnergy = a.CAPEplus == 0 && a.CINval == 0;
    std::string dcape = "DCAPEx.xkm: ", dcin = " DCINx.xkm: ";
    const std::string depth = Fmt(Pgm.DCAPEdepth, "0.0");
    // The depth from the preferences replaces the three characters "x.x" at positions 6 to 8: a
    // depth of 6 turns "DCAPEx.xkm: " into "DCAPE6.0km: ". The fixed positions count on a depth
    // below 10 if the label is to keep its width.
    dcape = vb::Left(dcape, 5) + depth + vb::Mid(dcape, 9);
    dcin = vb::Left(dcin, 5) + depth + vb::Mid(dcin, 9);
    std::string unit;
    if (!s.FirstPass()) {
        s.x -= s.CharWidth;
        unit = " J/kg";
    }
    struct Row {
        std::string label;
        double value;
        std::string_view mask;
        bool missing;
        std::string_view key;  // empty: not coloured
        double tested;
    };
    // Entry 0 is blank so that selectors 1 to 7 index the table directly. The selector is not
    // checked, so a new key must use a number that has an entry here. The value shown and the
    // value tested are separate fields because they can differ.
    const Row rows[8] = {
        {},
        {"CAPE total: ", static_cast<double>(a.CAPEplus) + a.CINval, "####0", noEnergy, "CAPE Total", a.CAPEplus},
        {"CAPE 0-" + vb::CStr(Pgm.CAPEdepth) + "km: ", a.CAPExkm, "####0", noEnergy, "CAPE 0-x", a.CAPExkm},
        {" CIN total: ", a.CINval, "####0", noEnergy, {}, 0},
        {dcape, a.DCAPE, "0", false, "DCAPE", a.DCAPE},
        {"CAPE+ only: ", a.CAPEplus, "####0", noEnergy, "CAPE Total", static_cast<double>(a.CAPEplus) + a.CINval},
        {"CAPE..Hail: ", a.HailCAPE, "####0", noEnergy, {}, 0},
        {dcin, a.DCIN, "0", false, "DCIN", a.DCIN},
    };
    const Row& r = rows[selector];
    Step(s);
    if (!r.missing && !r.key.empty()) {
        Colour(s, r.key, r.tested);
        if (z == -999) s.RowColor = s.TextColor;  // no equilibrium level
    }
    const std::string value = r.missing ? kMissing : Fmt(r.value, r.mask);
    Put(s, Label(s, r.label) + PadText(value, 5) + unit, s.RowColor);
}

void MaximumVerticalVelocity(BoxRowState& s) {
    Step(s);
    const double cape = Analysis.CAPEplus;
    std::string text = Label(s, "      MVV:");
    // Only buoyant energy converts into a speed.
    if (cape > 0) {
        // The speed is the square root of twice the energy: 2000 J/kg gives 63 m/s, shown as 123
        // knots or 141 mph according to the unit word. A CAPE of 0 prints "--" instead of a speed
        // of 0.
        double w = std::sqrt(2 * cape);
        std::string unit = " m/s";
        if (s.unit == "KNOTS") w /= kKnotToMs, unit = " kts";
        if (s.unit == "MPH") w *= 2.23845, unit = " mph";
        text += PadText(Fmt(w, "####0"), 6) + Unit(s, unit);
    } else {
        text += PadText(kMissing, 6);
    }
    Put(s, text, s.TextColor);
}

std::string LiftModeWord(int16_t mode) {
    switch (mode) {
    case 0: return "Mean Layer";
    case 1: return "Surface Base";
    case 2: return "MostUnstable";
    case 3: return "User defined";
    default: return std::string(kMissingText);
    }
}

void LiftedParcelLevel(BoxRowState& s) {
    Step(s);
    // Without pressure levels there is no entry to read, so the row ends here before the lookup.
    if (Snd.PresLvl < 1) {
        Put(s, "      LPL:   " + kMissing, s.TextColor);
        return;
    }
    // Below 0 no pressure level was chosen: the surface.
    const long level = Engine.LPLindex < 0 ? 1 : vb::CLng(Engine.LPLindex);
    Put(s, "      LPL:  " + vb::Str(static_cast<double>(vb::CInt(Snd.PRS(level)))) + " " + Pgm.PressureUnits_s,
        s.TextColor);
}

// The pressure of the maximum parcel level (the top the CAPE integration reached last).
double MplPressure() { return Analysis.CAPEtopPrs; }
bool MplShown() {
    const auto& a = Analysis;
    // Both MPL rows share this test: the sum of CAPEplus and CINval must be above 0 and the
    // integration must have reached a pressure. Otherwise they print "--".
    return static_cast<double>(a.CAPEplus) + a.CINval > 0 && MplPressure() > 0;
}

// ---- Fog, fire and surface weather -------------------------------------------------------------

void WetBulbZero(BoxRowState& s) {
    const auto& a = Analysis;
    const bool missing = a.WBZprs == 0;
    // Coloured by the height above ground whatever the row shows: colour 1 strictly inside
    // the row's band, colour 2 inside the table's outer band, colour 3 outside both.
    const long ii = SvrLookup("WBZ");
    if (ii > 0 && !missing) {
        const double h = a.WBZhgt - Snd.ElevF;
        // With a row band of 7000 to 9000 and an outer band of 5000 to 11000, a height of 8000
        // takes the first colour, 9000 the second because the inner limits are excluded, and 12000
        // the third. A colour that is switched off gives the plain text colour, not the next
        // band's.
        if (h > Svr.SvrWxLow(ii) && h < Svr.SvrWxHigh(ii))
            s.RowColor = Svr.SvrColorStrongOn == -1 ? -Svr.SvrColorStrong : s.TextColor;
        else if (h >= Svr.SvrWxLow(0) && h <= Svr.SvrWxHigh(0))
            s.RowColor = Svr.SvrColorModOn == -1 ? -Svr.SvrColorMod : s.TextColor;
        else
            s.RowColor = Svr.SvrColorWeakOn == -1 ? -Svr.SvrColorWeak : s.TextColor;
    }
    HeightRow(s, "  WBZ Hgt:", "  WBZ Prs:", missing, a.WBZhgt, false, a.WBZprs, "######");
}

void FogPointRow(BoxRowState& s) {
    Step(s);
    const float fp = Analysis.FogPoint;
    const bool f = Cfg.TempUnits_s == "F";
    std::string value = fp <= -999 ? kMissing : Fmt(f ? TempCF(fp) : fp, "###.0");
    std::string unit = Unit(s, kDeg + (f ? "F" : "C"));
    // A text longer than five characters is treated like a missing value: "-12.3" still fits,
    // "-100.5" becomes "--" and loses its unit.
    if (value.size() > 5 || value == kMissing) value = kMissing, unit.clear();
    Put(s, Label(s, "Fog Point:") + PadText(value, 6) + " " + unit, s.TextColor);
}

void PercentRow(BoxRowState& s, std::string_view label, std::string_view second, int16_t v, std::string_view key,
                bool coloured) {
    Step(s);
    // A missing value has no "--" form in this row: the number is printed as it stands, and
    // coloured only tells whether the severe table is asked.
    Colour(s, key, v, coloured);
    Put(s, Label(s, label, second) + Fmt(static_cast<double>(v), "0") + "%", s.RowColor, true);
}

// ---- User parameters ---------------------------------------------------------------------------

// The row of the loaded file's user parameter whose name, right-aligned to ten characters, is
// the key; false when none is.
bool UserParameter(BoxRowState& s) {
    for (long n = 1; n <= 6; ++n) {
        const std::string& name = Snd.ScalarName(n);
        // An empty name is an unused slot, and a name above ten characters is passed over. The
        // rest are padded before the comparison because the key carries its leading blanks: a name
        // of "ABC" matches only a key of seven blanks and "ABC".
        if (name.empty() || name.size() > 10 || PadText(name, 10) != s.key) continue;
        const float v = Snd.Scalar(n);
        const bool decimal = n == 3 || n == 4;
        // The missing marker depends on the slot: -999 for slots 1, 2 and 5, -32000 for slots 3, 4
        // and 6. Slots 3 and 4 are also the ones shown with one decimal.
        const bool missing = v == ((n == 1 || n == 2 || n == 5) ? -999.0f : -32000.0f);
        const std::string value = missing ? kMissing : decimal ? Fmt(v, "0.0") : vb::Str(v);
        // The step comes only after a match, so a search that fails leaves the state untouched for
        // the built-in routine that is tried next.
        Step(s);
        std::string text = Label(s, PadText(name, 10) + ":", " ") + PadText(value, 6);
        if (!s.FirstPass()) text += " " + TextBeforeAt(Snd.ScalarUnit(n));
        Put(s, text, s.TextColor, true);
        return true;
    }
    return false;
}

// ---- The keys ----------------------------------------------------------------------------------

using RowRoutine = std::function<void(BoxRowState&)>;

// The map is built on the first call and kept for the rest of the run. Keys must match to the
// character, leading blanks included, because the lookup does no trimming. The routines hold no
// values; they read the analysis each time a row is drawn.
const std::map<std::string, RowRoutine, std::less<>>& Routines() {
    static const std::map<std::string, RowRoutine, std::less<>> routines = [] {
        std::map<std::string, RowRoutine, std::less<>> m;
        // Static so that the lambdas can use the name without capturing it and it stays valid
        // after this builder has returned. It refers to the live results, not to a copy.
        static const AnalysisResults& a = Analysis;
        // Levels, heights and moisture.
        m["  850 Temp"] = [](BoxRowState& s) { LevelTemp(s, 850, Analysis.T850); };
        m["  700 Temp"] = [](BoxRowState& s) { LevelTemp(s, 700, Analysis.T700); };
        m["  500 Temp"] = [](BoxRowState& s) { LevelTemp(s, 500, Analysis.T500); };
        m["   850 Hgt"] = [](BoxRowState& s) { LevelHeight(s, 850, Analysis.Z850); };
        m["   700 Hgt"] = [](BoxRowState& s) { LevelHeight(s, 700, Analysis.Z700); };
        m["   500 Hgt"] = [](BoxRowState& s) { LevelHeight(s, 500, Analysis.Z500); };
        m["  Stn Elev"] = StationElevation;
        m["  TROP Lvl"] = Tropopause;
        m["  FRZG Lvl"] = FreezingLevels;
        m[" cclEL Hgt"] = [](BoxRowState& s) {
            HeightRow(s, "cclEL Hgt:", "cclEL Prs:", !(a.cclELhgt > 0), a.cclELhgt, true, a.cclELprs, "######");
        };
        m[" lfcEL Hgt"] = [](BoxRowState& s) {
            HeightRow(s, "lfcEL Hgt:", "lfcEL Prs:", !(a.ELhgt > 0), a.ELhgt, true, a.ELprs, "######");
        };
        m["   LFC Hgt"] = [](BoxRowState& s) {
            // The colour is judged by the LFC pressure even when the row shows a height. Where no
            // LFC exists the pressure is 0 and the row stays uncoloured.
            Colour(s, "LFC - Level", a.LFCprs, a.LFCprs > 0);
            HeightRow(s, "  LFC Hgt:", "  LFC Prs:", a.LFCprs == 0, a.LFChgt, true, a.LFCprs, "#####0");
        };
        m["   CCL Hgt"] = [](BoxRowState& s) {
            HeightRow(s, "  CCL Hgt:", "  CCL Prs:", a.CCLprs == 0, a.CCLhgt, true, a.CCLprs, "#####0");
        };
        m["   LCL Hgt"] = [](BoxRowState& s) {
            // LCLhgt is kept above sea level while keptAgl = true promises a height above ground,
            // so the elevation is taken off here. At an 800 ft station an LCL of 3000 is passed as
            // 2200; "AGL" shows 2200, and "MSL" adds the 800 back. The mixing height is handled
            // the same way.
            HeightRow(s, "  LCL Hgt:", "  LCL Prs:", a.LCLprs == 0, a.LCLhgt - Snd.ElevF, true, a.LCLprs, "#####0");
        };
        m["   LFC-LCL"] = LfcLclRow;
        m["Mixing Hgt"] = [](BoxRowState& s) {
            HeightRow(s, "Mixing Hgt:", "Mixing Prs:", a.MixHgt == -999, a.MixHgt - Snd.ElevF, true, a.MixPrs, "#####0",
                      true);
        };
        m["     Water"] = [](BoxRowState& s) {
            // Element 0 holds the total shown here; an array not yet allocated counts as 0, so the
            // row shows 0.00 rather than "--".
            InchRow(s, {"    Water:", "0.00"}, false, a.Water.allocated() ? a.Water(0) : 0.0f);
        };
        m["Waterspout1"] = [](BoxRowState& s) {
            WaterspoutRow(s, "Waterspout1:   ", a.WSpout1 == -999, a.WSpout1, "0", "", a.WSpout1 >= -998);
        };
        m["Waterspout2"] = [](BoxRowState& s) {
            WaterspoutRow(s, "Waterspout2:  ", a.WSpout2 == -999, a.WSpout2, "0.0", "", a.WSpout2 > -999);
        };
        m["Waterspout3"] = [](BoxRowState& s) {
            WaterspoutRow(s, "Waterspout3:   ", a.WSpout3 == -999, a.WSpout3, "0", "%", a.WSpout3 >= -998);
        };
        m["       WCD"] = WarmCloudDepth;
        m["      Hail"] = [](BoxRowState& s) {
            Colour(s, "Hail", a.HailVal, a.HailVal > 0);
            InchRow(s, {"     Hail:", "#0.00"}, a.HailVal == 0, a.HailVal);
        };
        m["  Mean DPD"] = [](BoxRowState& s) { TempRow(s, " Mean DPD:", false, a.MeanDPD == -999, a.MeanDPD); };
        m["   Mean RH"] = [](BoxRowState& s) { NumberRow(s, {"  Mean RH:", "##0"}, a.MeanRH == -999, a.MeanRH, "%"); };
        m["MeanMixRat"] = [](BoxRowState& s) {
            // The ratio is kept as a pure fraction, so 0.0125 shows as 12.5 g/kg. A missing CCL,
            // with its pressure at 0, marks the mixing ratio as missing too.
            NumberRow(s, {"MeanMixRat:", "#0.0", 6, true}, a.CCLprs == 0, a.MeanMixRat * 1000.0, " g/kg");
        };
        m["Vent Index"] = VentIndex;
        m["TransportP"] = [](BoxRowState& s) { TransportWind(s, true); };
        m["TransportM"] = [](BoxRowState& s) { TransportWind(s, false); };
        m["    Haines"] = [](BoxRowState& s) {
            Step(s);
            Put(s, Label(s, "    Haines:  ", "    ") + PadText(a.Haines_s, -8), s.TextColor, true);
        };
        m["        HI"] = [](BoxRowState& s) {
            Colour(s, "HI - Humidity", a.HumIdx, a.HumIdx != -999);
            NumberRow(s, {"       HI:", "0.0"}, a.HumIdx == -999, a.HumIdx);
        };

        // Gusts, downbursts and stability indices.
        m["    T1Gust"] = [](BoxRowState& s) { GustRow(s, true); };
        m["    T2Gust"] = [](BoxRowState& s) { GustRow(s, false); };
        // A severe-coloured number: key, missing test, the value tested is the value shown.
        auto indexRow = [&m](const char* k, Plain p, std::function<float()> v, std::function<bool(float)> missing,
                             std::string_view key) {
            // Everything is captured by value because the stored routine outlives this call.
            // Label, mask and key are still only views, so they must be string literals. The
            // getter v runs when the row is drawn, which keeps the value current after a new
            // analysis.
            m[k] = [p, v, missing, key](BoxRowState& s) {
                const float x = v();
                const bool miss = missing(x);
                if (!key.empty()) Colour(s, key, x, !miss);
                NumberRow(s, p, miss, x);
            };
        };
        // Builds a test for one exact marker. The comparison is safe in float because whole
        // numbers such as -999, 9999 and 99999 are represented exactly; rows whose missing values
        // may lie beyond the marker pass their own range test instead.
        auto is = [](float marker) { return [marker](float x) { return x == marker; }; };
        indexRow("      MDPI", {"     MDPI:", "###0.0"}, [] { return a.MDPI; }, is(-999), "MDPI");
        indexRow("      DMPI", {"     DMPI:", "###0.0"}, [] { return a.DMPI; }, is(-999), "DMPI");
        indexRow("Heat Burst", {"Heat Burst:", "0", 6, true}, [] { return a.HeatBurst; }, is(-999), "Heat Burst");
        indexRow("  Severity", {" Severity:", "0.0"}, [] { return a.TSTMseverity; },
                 [](float x) { return x >= 9999; }, "Severity");
        m["DownRush-T"] = [](BoxRowState& s) { TempRow(s, "DownRush-T:", true, a.DownRushT == 9999, a.DownRushT); };
        m["    WindEX"] = [](BoxRowState& s) {
            SpeedRow(s, "   WindEx:", false, a.WindEXval == 0, a.WindEXval, "0", "0.0", "Windex", a.WindEXval > 0);
        };
        m["       LLJ"] = [](BoxRowState& s) {
            SpeedRow(s, "       LLJ:", true, a.LLJ == -999, a.LLJ, "0", "0.0", {}, false);
        };
        m["  DMP Gust"] = [](BoxRowState& s) {
            SpeedRow(s, " DMP Gust:", false, a.DMPgust == -999, a.DMPgust, "##0", "##0.0", "DMP Gust", a.DMPgust > 0);
        };
        m["Corfidi/Up"] = [](BoxRowState& s) { CorfidiRow(s, true); };
        m["Corfidi/Dn"] = [](BoxRowState& s) { CorfidiRow(s, false); };
        m[" Delta ePT"] = [](BoxRowState& s) {
            Colour(s, "Delta", a.DeltaEPT, a.DeltaEPT != 9999);
            NumberRow(s, {"Delta ePT: ", "0.0", 5}, a.DeltaEPT == 9999, a.DeltaEPT, " " + kDeg + "C");
        };
        indexRow("      WMSI", {"     WMSI: ", "0", 5}, [] { return static_cast<float>(a.WMSI); }, is(-999), "WMSI");
        indexRow("  GOES HMI", {" GOES HMI: ", "##0", 5}, [] { return a.HMIval; }, is(-999), " HMI");
        m["ShearV xkm"] = ShearVector;
        m["Shear1 xkm"] = [](BoxRowState& s) { ShearPerKm(s, 1); };
        m["Shear2 xkm"] = [](BoxRowState& s) { ShearPerKm(s, 2); };
        m["Shear3 xkm"] = [](BoxRowState& s) { ShearPerKm(s, 3); };
        m["700-500 LR"] = [](BoxRowState& s) {
            // Steeper cooling is more severe: the table holds the lapse rate as a positive number.
            Colour(s, "700 - 500 mb", -a.LR700500, a.LR700500 != 9999);
            NumberRow(s, {"700-500 LR:", "##0.0", 6, true}, a.LR700500 == 9999, a.LR700500, " " + kDeg + "C/km");
        };
        indexRow("     SWEAT", {"    SWEAT:", "##0.0"}, [] { return a.SWEATval; }, is(-999), "SWEAT");
        indexRow("  TQ Index", {" TQ Index:", "##0.0"}, [] { return a.TQ; }, is(9999), "TQ");
        indexRow("       CAP", {"      CAP: ", "##0.0", 5}, [] { return a.CAPval; }, is(-999), "CAP Strength");
        indexRow("    Boyden", {"   Boyden:", "####.0"}, [] { return a.BoydenIdx; }, [](float x) { return x <= -999; },
                 "Boyden");
        m["       IWV"] = [](BoxRowState& s) {
            InchRow(s, {"      IWV:", "0.000", 7}, Snd.PresLvl == 0, a.IWV, true);
        };
        m["       LWP"] = [](BoxRowState& s) {
            InchRow(s, {"      LWP:", "0.000", 7}, Snd.PresLvl == 0, a.LWP, true);
        };
        indexRow("     S{TT}", {"    S{TT}:", "####.0"}, [] { return a.SumTT; }, [](float x) { return x <= -999; },
                 "S Index");
        indexRow("        KO", {"       KO:", "0.0"}, [] { return a.KOval; }, [](float x) { return x >= 9999; },
                 "KO Index");
        indexRow("        LI", {"       LI:", "0.0"}, [] { return static_cast<float>(a.LIval); }, is(99999),
                 "LI - Lifted");
        indexRow("        SI", {"       SI:", "##0.0"}, [] { return a.SI; }, is(9999), "Showalter");
        indexRow("       DCI", {"      DCI:", "0.0"}, [] { return a.DCI; }, is(9999), {});
        indexRow("        TT", {"       TT:", "##0.0"}, [] { return a.TT; }, is(-999), "Total Totals");
        indexRow("        VT", {"       VT:", "##0.0"}, [] { return a.VT; }, is(9999), "VT - Vertical");
        indexRow("        CT", {"       CT:", "0.0"}, [] { return a.CT; }, is(9999), "CT - Cross");
        indexRow("        KI", {"       KI:", "0.0"}, [] { return a.KI; }, is(9999), "K Index");
        indexRow("        TI", {"       TI:", "0.0"}, [] { return a.TI; }, is(-999), "Thompson");
        indexRow("        JI", {"       JI:", "0.0"}, [] { return static_cast<float>(a.JI); }, is(9999), "Jefferson");
        m["        Tc"] = [](BoxRowState& s) { TempRow(s, "       Tc:", false, a.CCLprs == 0, a.ConvTemp); };
        m["       VPM"] = [](BoxRowState& s) {
            NumberRow(s, {"      VPM:", "0", 5}, a.VPM == -999, a.VPM, "%");
        };
        m["Froude No."] = [](BoxRowState& s) {
            Step(s);
            const std::string value = a.FroudeNo == -999 ? kMissing : Fmt(a.FroudeNo, "0.00");
            Put(s, Label(s, "Froude No.:", " ") + PadText(value, 6), s.TextColor, true);
        };
        m["Fog DisTmp"] = [](BoxRowState& s) {
            TempRow(s, "Fog DisTmp:", true, a.FogDisTmp == -999, a.FogDisTmp, "##0.0", " ");
        };
        m["Inv DisTmp"] = [](BoxRowState& s) {
            TempRow(s, "Inv DisTmp:", true, a.InvDisTmp == -999, a.InvDisTmp, "##0.0", " ");
        };

        // Storm motion, composites and helicity.
        m["     Storm"] = StormRow;
        // The layer winds have no marker value; an empty text means the wind of that layer is not
        // available.
        m["  SR 0-2km"] = [](BoxRowState& s) { MotionRow(s, "  SR 0-2km: ", a.SRWind02_s, !a.SRWind02_s.empty(), false); };
        m["  SR 4-6km"] = [](BoxRowState& s) { MotionRow(s, "  SR 4-6km: ", a.SRWind46_s, !a.SRWind46_s.empty(), false); };
        m[" SR 9-11km"] = [](BoxRowState& s) {
            MotionRow(s, " SR 9-11km: ", a.SRWind911_s, !a.SRWind911_s.empty(), false);
        };
        m[" Supercell"] = [](BoxRowState& s) {
            Colour(s, "Supercell", a.SCP, a.SCP > 0);
            NumberRow(s, {"Supercell: ", "###.0", 5}, false, a.SCP);
        };
        indexRow("SHIP..hail", {"SHIP.hail: ", "###.0", 5}, [] { return a.SHIP; }, [](float x) { return x <= -999; },
                 "SHIP");
        indexRow("       STP", {"      STP: ", "0.0", 5}, [] { return a.STP; }, [](float x) { return x <= -999; }, "STP");
        m["  TCTP~UNC"] = [](BoxRowState& s) {
            Step(s);
            // The severe table is asked with an underscore and two leading blanks, while the item
            // key and the label use a tilde. SvrLookup compares characters exactly, so the two
            // spellings cannot be swapped.
            Colour(s, "  TCTP_UNC", a.TCTP);
            Put(s, (s.second ? "    " : "  TCTP~UNC:  ") + Fmt(static_cast<double>(a.TCTP), "0.0"), s.RowColor, true);
        };
        indexRow("       VTP", {"      VTP: ", "0.0", 5}, [] { return a.VTP; }, [](float x) { return x <= -999; }, "VTP");
        m["s-rH 0-3km"] = [](BoxRowState& s) { HelicityRow(s, a.SRH3km, "####0", "  0-3km", true); };
        m["s-rH 0-2km"] = [](BoxRowState& s) { HelicityRow(s, a.SRH2km, "###0", "  0-2km", false); };
        m["s-rH 0-1km"] = [](BoxRowState& s) { HelicityRow(s, a.SRH1km, "###0", "  0-1km", false); };
        m["s-rH 0.5km"] = [](BoxRowState& s) { HelicityRow(s, a.SRH05km, "###0", "  0.5km", false); };

        // CAPE, shear parameters and lifting.
        m["      ESRH"] = EffectiveHelicity;
        const std::pair<const char*, int> cape[] = {{"CAPE total", 1}, {"CAPE+ only", 5}, {"CAPE 0-xkm", 2},
                                                    {" CIN total", 3}, {" DCAPE 6km", 4}, {"  DCIN 6km", 7},
                                                    {"CAPE..Hail", 6}};
        // The selector is copied under its own name into the lambda, since a structured binding
        // cannot be captured directly in C++17. The "6km" in two of the keys is fixed text for the
        // lookup; the depth printed comes from the preferences.
        for (const auto& [k, sel] : cape) m[k] = [sel = sel](BoxRowState& s) { CapeRow(s, sel); };
        m["     NCAPE"] = [](BoxRowState& s) {
            Colour(s, "NCAPE", a.NCAPE);
            NumberRow(s, {"    NCAPE:", "#0.00"}, a.NCAPE == 0, a.NCAPE);
        };
        m["    Craven"] = [](BoxRowState& s) {
            Colour(s, "Craven", a.CravenIdx, a.CravenIdx > 0);
            // The colour was already set on the line before, so it is put back to the text colour
            // here, ahead of the print.
            if (Pgm.LPLmode != 0) s.RowColor = s.TextColor;  // only mean-layer lifting is coloured
            NumberRow(s, {"   Craven:", "##0"}, a.CravenIdx == 0, a.CravenIdx);
        };
        m["Crit.Angle"] = [](BoxRowState& s) {
            NumberRow(s, {"Crit.Angle:", "##0", 4, true}, a.CritAngle == -999, a.CritAngle, kDeg);
        };
        m[" VGP 0-xkm"] = [](BoxRowState& s) {
            Colour(s, "VGP", a.VGP, a.VGP > 0);
            NumberRow(s, {"VGP 0-" + vb::CStr(Pgm.VGPdepth) + "km:", "0.0##"}, a.VGP <= 0, a.VGP);
        };
        m[" EHI 0-xkm"] = [](BoxRowState& s) {
            Colour(s, "EHI", a.EHI, a.EHI > 0);
            const std::string label = "EHI 0-" + vb::CStr(Pgm.EHIdepth) + "km: ";
            NumberRow(s, {label, "###.0", 5}, a.EHI <= 0, a.EHI);
        };
        m["       MVV"] = MaximumVerticalVelocity;
        m["       BRN"] = [](BoxRowState& s) {
            Colour(s, "BRN - Bulk", a.BRN, a.BRN > 0);
            NumberRow(s, {"      BRN:", "####0"}, a.BRN <= 0, a.BRN);
        };
        m[" BRN Shear"] = [](BoxRowState& s) {
            Colour(s, "BRN Shear", a.BRNshear, a.BRNshear > 0);
            const std::string unit = std::string(" m") + kSquared + "/s" + kSquared;
            const bool missing = a.BRNshear <= 0;
            // The unit is dropped for a missing value here, since NumberRow itself would print it
            // after "--".
            NumberRow(s, {"BRN Shear:", "###0.0"}, missing, a.BRNshear, missing ? std::string() : unit);
        };
        m[" Lift Mode"] = [](BoxRowState& s) {
            // Returning before Step keeps a comparison free of an empty row. The other rows that
            // print only outside a comparison do the same.
            if (s.compare) return;
            Step(s);
            Put(s, "Lift mode: " + LiftModeWord(Pgm.LPLmode), s.TextColor);
        };
        m[" Lift Type"] = [](BoxRowState& s) {
            if (s.compare) return;
            Step(s);
            Put(s, "Lift type:   " + Pgm.CAPEBaseLevel_s, s.TextColor);
        };
        m["       LPL"] = [](BoxRowState& s) {
            if (!s.compare) LiftedParcelLevel(s);
        };
        m["   MPL Prs"] = [](BoxRowState& s) {
            if (s.compare) return;
            Step(s);
            Put(s, MplShown() ? "  MPL Prs:  " + vb::Str(MplPressure()) + " " + Pgm.PressureUnits_s : "  MPL Prs:    --",
                s.TextColor);
        };

        // Fog, fire and surface weather.
        m["   MPL Hgt"] = [](BoxRowState& s) {
            if (s.compare) return;
            if (!MplShown()) {
                Step(s);
                Put(s, "  MPL Hgt:    --", s.TextColor);
                return;
            }
            // Both label arguments are the same, so the row is still called "MPL Hgt" when the
            // unit word "P" makes it show the pressure.
            HeightRow(s, "  MPL Hgt:", "  MPL Hgt:", false, a.MPLhgt, true, MplPressure(), "0");
        };
        m[" Temp Base"] = [](BoxRowState& s) {
            if (s.compare) return;
            Step(s);
            Put(s, std::string("Temp Base: ") + (Pgm.CAPETempBase == 1 ? "DryBulb" : "Virtual"), s.TextColor);
        };
        m["Fog~Radiat"] = [](BoxRowState& s) {
            Step(s);
            const std::string value = a.FogRadiat < -998 ? kMissing : Fmt(a.FogRadiat, "0");
            Put(s, Label(s, "Fog~Radiat:") + PadText(value, 6) + "%", s.TextColor, true);
        };
        m["Fog~Advect"] = [](BoxRowState& s) {
            Step(s);
            const std::string value = a.FogAdvect < -998 ? kMissing : Fmt(a.FogAdvect, "0");
            Put(s, Label(s, "Fog~Advect:", " ") + PadText(value, 6) + "%", s.TextColor, true);
        };
        m["   Fog FSI"] = [](BoxRowState& s) { NumberRow(s, {"  Fog FSI:", "###.0"}, a.FogFSI <= -999, a.FogFSI); };
        m["Fog Threat"] = [](BoxRowState& s) {
            Step(s);
            std::string value = a.FogThreat <= -999 ? kMissing : Fmt(a.FogThreat, "###.0");
            // A number wider than five characters is shown as missing, the same limit that the fog
            // point row uses.
            if (value.size() > 5) value = kMissing;
            Put(s, Label(s, "Fog Threat:") + PadText(value, 6), s.TextColor, true);
        };
        m[" Fog Point"] = FogPointRow;
        m["   WBZ Hgt"] = WetBulbZero;
        m["Wind-Chill"] = [](BoxRowState& s) {
            Step(s);
            const std::string value = a.WindChill == -999 ? kMissing : Fmt(ByTempUnit(s, a.WindChill), "0");
            Put(s, Label(s, "Wind-Chill:") + PadText(value, 6) + TempUnitText(s), s.TextColor, true);
        };
        m["       THI"] = [](BoxRowState& s) {
            Step(s);
            const std::string value = a.THI == -999 ? kMissing : Fmt(ByTempUnit(s, a.THI), "##0");
            Put(s, Label(s, "      THI:") + PadText(value, 6) + TempUnitText(s), s.TextColor);
        };
        m["  Chandler"] = [](BoxRowState& s) {
            NumberRow(s, {" Chandler:", "0.0"}, a.ChandlerIdx <= -999, a.ChandlerIdx);
        };
        m["FireDanger"] = [](BoxRowState& s) {
            Step(s);
            const std::string value = a.FireDangerIdx <= -999 ? kMissing : Fmt(a.FireDangerIdx, "0.0");
            Put(s, Label(s, "FireDanger:", " ") + PadText(value, 6), s.TextColor, true);
        };
        m["FireWeathr"] = [](BoxRowState& s) {
            Step(s);
            const std::string value = a.FireWeatherIdx <= -999 ? kMissing : Fmt(a.FireWeatherIdx, "0.0");
            Put(s, Label(s, "FireWeathr:", " ") + PadText(value, 6), s.TextColor, true);
        };
        m["   Ceiling"] = [](BoxRowState& s) {
            if (s.compare) return;
            const bool missing = a.Ceiling == -999;
            // GetPRESS takes metres above sea level, so the ceiling in feet above ground gains the
            // elevation before the conversion: 3000 ft at an 800 ft station asks for 1158.24 m.
            // The lookup is made only when the row really shows a pressure.
            const double p = missing || s.unit != "P" ? 0.0 : GetPRESS((a.Ceiling + Snd.ElevF) * kFoot);
            HeightRow(s, "  Ceiling:", "  Ceiling:", missing, a.Ceiling, true, p, "0");
        };
        m["CeilingTmp"] = [](BoxRowState& s) {
            // The row starts from the box's left edge instead of the x it came with, so a shift
            // made to x earlier does not carry over to it.
            s.x = s.BoxLeft - 50;
            TempRow(s, "CeilingTmp:", false, a.CeilingTmp == -999, a.CeilingTmp);
        };
        m["VirtTmpCor"] = [](BoxRowState& s) {
            if (s.compare) return;
            Step(s);
            Put(s, std::string("VirtTmpCor: ") + (Pgm.CAPETempBase == 1 ? "No" : "Yes"), s.TextColor, true);
        };
        m["PrecipType"] = [](BoxRowState& s) {
            if (s.compare) return;
            Step(s);
            s.x = s.BoxLeft - 50;
            const std::string& t = a.PrecipTypeText;
            // An empty text and one that starts with "--" both count as no precipitation type and
            // print the same padded dashes.
            Put(s, "PrecipType: " + (t.empty() || vb::Left(t, 2) == "--" ? std::string("   --") : t), s.TextColor);
        };
        m["  Flooding"] = [](BoxRowState& s) {
            PercentRow(s, "  Flooding:   ", "    ", a.FloodIdx, "Flooding", a.FloodIdx >= -998);
        };
        m["Tornado~TC"] = [](BoxRowState& s) {
            PercentRow(s, "Tornado~TC:   ", "    ", a.TornadoTC, "Tornado~TC", true);
        };
        return m;
    }();
    return routines;
}

}  // namespace

void UnitWords(BoxRowState& s) {
    // The first pass clears both words rather than leaving them alone, because the state may still
    // hold those of an earlier row.
    if (s.FirstPass()) {
        s.HgtUnit.clear();
        s.RefWord.clear();
        return;
    }
    // The trailing blank separates the unit from the reference word that follows, as in " ft AGL".
    // For "P" the pressure unit takes the place of the reference word and the height unit is
    // emptied.
    s.HgtUnit = s.unit == "M" ? " m " : " ft ";
    if (s.unit == "P") {
        s.RefWord = " " + Pgm.PressureUnits_s;
        s.HgtUnit.clear();
    } else {
        s.RefWord = s.option;
    }
}

long SvrLookup(std::string_view key) {
    // The key may stand anywhere in the table name and the first row with a weight above 0 wins,
    // so a short key can also hit a longer name that comes earlier. Rows with a weight of 0 are
    // skipped as if absent. The result 0 means not found, which is why the search starts at 1.
    for (long ii = 1; ii <= Svr.SvrWxNum; ++ii)
        if (Svr.SvrWxName(ii).find(key) != std::string::npos && Svr.SvrWxWeight(ii) > 0) return ii;
    return 0;
}

long SvrColor(double v, double Level1, double Level2, long ii, long textColor) {
    long color = textColor;
    if (ii <= 0) return color;
    const bool on1 = Svr.SvrColorStrongOn == -1, on2 = Svr.SvrColorModOn == -1, on3 = Svr.SvrColorWeakOn == -1;
    // The order of the two levels tells which direction is severe. With 2500 and 1000, high values
    // are severe: 3000 is strong, 1800 moderate, 500 weak. With -6 and -2 it is the low ones: -8
    // is strong, -4 moderate, 0 weak. Both limits belong to the moderate band, and equal levels
    // use the second form. A band that is switched off keeps the text colour.
    if (Level1 > Level2) {
        if (on1 && v > Level1) color = -Svr.SvrColorStrong;
        if (on2 && v >= Level2 && v <= Level1) color = -Svr.SvrColorMod;
        if (on3 && v < Level2) color = -Svr.SvrColorWeak;
    } else {
        if (on1 && v < Level1) color = -Svr.SvrColorStrong;
        if (on2 && v >= Level1 && v <= Level2) color = -Svr.SvrColorMod;
        if (on3 && v > Level2) color = -Svr.SvrColorWeak;
    }
    return color;
}

long SevereColor(std::string_view key, double v, long textColor) {
    const long ii = SvrLookup(key);
    if (ii == 0) return textColor;
    // The table's high column is the threshold of the strong colour even where it holds the
    // smaller number; SvrColor works out the direction from the pair.
    return SvrColor(v, Svr.SvrWxHigh(ii), Svr.SvrWxLow(ii), ii, textColor);
}

bool DrawBoxItem(BoxRowState& s) {
    // User parameters come first, so one whose padded name equals a built-in key replaces that
    // built-in row.
    if (UserParameter(s)) return true;
    const auto& routines = Routines();
    const auto it = routines.find(s.key);
    // False tells the caller that nothing was drawn for this key and that the state, including the
    // row position, is unchanged.
    if (it == routines.end()) return false;
    it->second(s);
    return true;
}

}  // namespace velt
