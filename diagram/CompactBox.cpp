/*
 * Draws the classic analysis box: rows of heights, indices, storm and CAPE values and fog figures,
 * on the plot, on a panel or for two compared soundings. ThermoData picks the case and sets the
 * starting point in a Classic record, which then passes by reference through MainGroup, CapeGroup
 * and FogGroup. Each group goes on from the y the one before it left, so their order matters. A
 * comparison takes two calls, told apart by PlotState.CompareSecond: the first writes labels and
 * values, the second writes its own values and the units.
 */
#include "diagram/AnalysisBox.h"

#include <cmath>

#include "analysis/Constants.h"
#include "analysis/EngineState.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/PadText.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/PlotLayers.h"
#include "diagram/ThicknessTable.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kFilledBox = 2;
constexpr long kFirstHeadingColor = 12;
constexpr long kManualStormColor = 12;
constexpr long kVirtualMarkColor = 13;
constexpr long kDividerColor = 7;
constexpr long kLiftRowColor = 8;
constexpr double kFoot = 0.3048;
const std::string kMissing = "--";
const std::string kDeg = "\xB0";

bool On(int16_t flag) { return flag != 0; }

// One drawing of the classic box.
struct Classic {
    // second is set only together with compare. y is the row being written, not the next free one,
    // so a group steps down before it prints a further row.
    bool compare = false, second = false, panel = false;
    double x = 0, y = 0, RowStep = 80;
    long TextColor = 0;
    std::string HgtUnit, RefWord;
    int Section = 1;
    long pad = 6;
    bool FirstPass() const { return compare && !second; }
    std::string Label(const std::string& label) const { return second ? std::string() : label; }
    std::string Unit(const std::string& unit) const { return FirstPass() ? std::string() : unit; }
};

// x where a text of n letters "A" ends at the plot's right edge (225 further left on the
// printer); 10 on a panel.
double RightAlignX(const Classic& c, int n) {
    // A smaller n starts further right: the CAPE rows use 23 letters and the fog rows 16. The
    // result depends on the font selected at the time, so the font must be set first.
    if (c.panel) return 10;
    double x = Layout.DiagLeft + Layout.DiagWidth - PrintSizer(std::string(static_cast<std::size_t>(n), 'A')).Width;
    if (Printing()) x -= 225;
    return x;
}

// Tells whether a filled rectangle in the background colour goes behind the rows: when the font is
// not transparent, or during a drag edit outside forecast mode. It must be drawn before the rows,
// or it would cover them.
bool BackdropRule(const Classic& c) {
    if (c.compare || c.panel) return false;
    return Cfg.TransparentFont == 0 || (Modes.DragEdit == -1 && Modes.ForecastMode == 0);
}

// The unit is written as given, so a caller that wants it left out of the first compared column
// must pass it through c.Unit. Color -1 stands for the box's text colour.
void Row(Classic& c, const std::string& label, const std::string& value, long pad, const std::string& unit,
         long color = -1) {
    Prints(c.x, c.y, c.Label(label) + PadText(value, pad) + unit, color == -1 ? c.TextColor : color);
}

// ">" after the rows of a parcel computed with virtual temperature.
void VirtualMark(const Classic& c) {
    // The labels are 10 characters wide in section 1 and 11 in section 2, so 9 or 10 spaces put
    // the ">" at the label's colon in a fixed-width font. It relies on c.x and c.y still being
    // those of the row just printed.
    if (Pgm.CAPETempBase != 2 || c.compare) return;
    Prints(c.x, c.y + 2, std::string(c.Section == 1 ? 9 : 10, ' ') + ">", kVirtualMarkColor);
}

std::string Fmt(double v, std::string_view mask) { return vb::Format(v, mask); }

// A height above ground by the reference and unit words.
double AglHeight(double h) {
    // Takes feet above ground. With a station at 1000 ft, 3000 ft becomes 4000 for "MSL", and 4000
    // * 0.3048 = 1219 in metres. The elevation is in feet, so it must be added before the
    // conversion.
    if (Cfg.ThermoRef_s == "MSL") h += Snd.ElevF;
    return Cfg.ThermoUnits_s == "M" ? h * kFoot : h;
}

// The caller decides through shown whether the value exists, since the mark for a missing height
// differs from row to row: a pressure of 0 for some, a height not above 0 for others.
void HeightRow(Classic& c, const std::string& label, bool shown, double agl, std::string_view mask) {
    Row(c, label, shown ? Fmt(AglHeight(agl), mask) : kMissing, 6, c.HgtUnit + c.RefWord);
}

void MainGroup(Classic& c) {
    const auto& a = Analysis;
    const bool metric = Cfg.ThermoUnits_s == "M";
    bool first = true;
    // The first call leaves y alone, so the group's first row lands on the starting y and y ends
    // on the last row printed. Calling it before each row lets the optional rows be left out
    // without a gap.
    auto next = [&c, &first] {
        if (!first) c.y += c.RowStep;
        first = false;
    };
    next();
    {
        // The level index is checked against the array before it is read; without a usable level
        // the row shows "--". LvlHgt counts from sea level, so here "AGL" takes the elevation off,
        // the reverse of AglHeight.
        const long t = a.TropoLvl;
        const bool shown = t != 0 && a.LvlHgt.allocated() && t >= 1 && t <= a.LvlHgt.ubound();
        double h = shown ? a.LvlHgt(t) : 0;
        if (Cfg.ThermoRef_s == "AGL") h -= Snd.ElevF;
        if (metric) h *= kFoot;
        Row(c, " TROP Lvl:", shown ? Fmt(h, "#####0") : kMissing, 6, c.HgtUnit + c.RefWord);
    }
    next();
    HeightRow(c, " FRZG Lvl:", a.FrzgPrs != 0, a.FrzgHgt, "#####0");
    next();
    HeightRow(c, "cclEL Hgt:", a.cclELhgt > 0, a.cclELhgt, "######");
    next();
    HeightRow(c, "lfcEL Hgt:", a.ELhgt > 0, a.ELhgt, "######");
    VirtualMark(c);
    next();
    HeightRow(c, "  LFC Hgt:", a.LFCprs != 0, a.LFChgt, "#####0");
    VirtualMark(c);
    next();
    HeightRow(c, "  CCL Hgt:", a.CCLprs != 0, a.CCLhgt, "#####0");
    next();
    // LCLhgt counts from sea level, while HeightRow expects a height above ground. At 1000 ft
    // elevation an LCLhgt of 4000 goes in as 3000, and the "MSL" setting adds the 1000 back.
    HeightRow(c, "  LCL Hgt:", a.LCLprs != 0, a.LCLhgt - Snd.ElevF, "#####0");
    const std::string waterUnit = c.Unit(metric ? " cm " : " in ");
    // Water is held in inches, so 1 in shows as 2.54 cm. When the array is not allocated the row
    // reads 0.00 rather than "--".
    const double water = a.Water.allocated() ? a.Water(0) : 0.0;
    next();
    Row(c, "    Water:", Fmt(metric ? water * 2.54 : water, "##0.00"), 6, waterUnit);
    next();
    Row(c, "     Hail:", a.HailVal != 0 ? Fmt(metric ? a.HailVal * 2.54 : a.HailVal, "#0.00") : kMissing, 6, waterUnit);
    // Gust speeds are held in knots and the metric setting keeps them so; otherwise 40 kt *
    // 1.15155 = 46.06 shows as 46 mph.
    const std::string speedUnit = c.Unit(metric ? " kt" : " mph");
    next();
    Row(c, "   T2Gust:", a.T2Gust != 0 ? Fmt(metric ? a.T2Gust : a.T2Gust * 1.15155, "###") : kMissing, 6, speedUnit);
    next();
    Row(c, "   WindEx:", a.WindEXval != 0 ? Fmt(metric ? a.WindEXval : a.WindEXval * 1.15155, "###") : kMissing, 6,
        speedUnit);
    next();
    // Each index has its own value for "not computed", such as -999 for SWEAT and TT, 9999 for KI
    // and 99999 for LI. These must match what the analysis stores, or the mark itself would be
    // printed as a result.
    Row(c, "    SWEAT:", a.SWEATval != -999 ? Fmt(a.SWEATval, "##0.0") : kMissing, 6, "");
    next();
    Row(c, "      CAP:", a.LFCprs != 0 ? Fmt(a.CAPval, "##0.0") : kMissing, 6, "");
    if (On(Cfg.ThermoEurope)) {
        next();
        Row(c, "   Boyden:", a.BoydenIdx > -999 ? Fmt(a.BoydenIdx, "####.0") : kMissing, 6, "");
        next();
        Row(c, "    S{TT}:", a.SumTT > -999 ? Fmt(a.SumTT, "####.0") : kMissing, 6, "");
        next();
        Row(c, "       KO:", a.KOval < 9999 ? Fmt(a.KOval, "####.0") : kMissing, 6, "");
    }
    next();
    Row(c, "       LI:", a.LIval != 99999 ? Fmt(static_cast<double>(a.LIval), "##0.0") : kMissing, 6, "");
    next();
    Row(c, "       TT:", a.TT != -999 ? Fmt(a.TT, "##0.0") : kMissing, 6, "");
    next();
    Row(c, "       KI:", a.KI != 9999 ? Fmt(a.KI, "##0.0") : kMissing, 6, "");
    next();
    // ConvTemp is in deg C. The conversion is made on a copy, so 30 prints as 86.0 in F while the
    // stored result stays in C.
    double tc = a.ConvTemp;
    if (Cfg.TempUnits_s == "F") tc = TempCF(tc);
    if (Cfg.TempUnits_s == "K") tc += KelvinOffset;
    Row(c, "       Tc:", a.CCLprs != 0 ? Fmt(tc, "##0.0") : kMissing, 6, c.Unit(" " + kDeg + Cfg.TempUnits_s));
    c.TextColor = Draw.ForeColorNum;
}

void StormRow(Classic& c) {
    const auto& a = Analysis;
    const bool ms = Cfg.WindUnits_s == "M/S";
    const bool manual = Snd.StormMode == "MANUAL";
    std::string text = c.Label("Storm: ");
    // Motion needs a computed helicity, at least two wind levels and no "not available" flag.
    if (a.SRH3km != 99999 && Snd.WindLvl > 1 && a.StormMotionNA == 0) {
        std::string motion = Snd.StormMotion;
        if (ms) {
            // Only the speed after the slash is converted. For "240/35", 35 * 0.514444 = 18.006 is
            // formatted as "18.0", and the trip through Val and CStr drops the zero, giving
            // "240/18".
            const long slash = vb::InStr(motion, "/");
            motion = vb::Left(motion, slash) + vb::CStr(vb::Val(Fmt(vb::Val(vb::Mid(motion, slash + 1)) * 0.514444, "0.0")));
        }
        text += motion;
    } else {
        text += "  --  ";
    }
    const std::string suffix = manual ? std::string(" Manual")
                                      : std::string(ms ? "" : " ") + vb::CStr(Pgm.ShearSRLayerBot) + "-" +
                                            vb::CStr(Pgm.ShearSRLayerTop) + "km";
    text += c.Unit(suffix);
    Prints(manual && ms ? c.x - 50 : c.x, c.y, text, manual ? kManualStormColor : c.TextColor);
}

void CapeGroup(Classic& c) {
    const auto& a = Analysis;
    c.Section = 2;
    // y still stands on the last row of the main group, or on the start set by ThermoData when
    // that group was not drawn. With a step of 80 the storm row comes 55 + 80 = 135 lower.
    c.y += c.RowStep - 25;
    if (Cfg.HodoLocation_s == "Right" && !c.compare) c.y += 30;
    if (c.compare) {
        c.x = c.second ? 1060 : 260;
    } else {
        c.x = RightAlignX(c, 25);
        if (BackdropRule(c))
            Lines(c.x - 25, c.y + 50, Layout.DiagLeft + Layout.DiagFrameWidth - 6, c.y + 1280, Draw.BackColorNum,
                  kFilledBox);
    }
    c.y += c.RowStep;
    if (!c.compare) c.x = RightAlignX(c, 21);
    if (c.panel) c.x = 400;
    StormRow(c);
    if (c.second) c.x -= 50;
    // The 3 km helicity decides for all three layers: when it is 99999, the 2 km and 1 km rows
    // show "--" too.
    const bool helicity = a.SRH3km != 99999;
    const long hpad = c.second ? 4 : 5;
    const struct {
        double v;
        const char* mask;
        const char* layer;
    } srh[] = {{a.SRH3km, "####0", "  0-3km"}, {a.SRH2km, "###0", "  0-2km"}, {a.SRH1km, "###0", "  0-1km"}};
    for (const auto& h : srh) {
        c.y += c.RowStep;
        Row(c, " s-rH:", helicity ? Fmt(h.v, h.mask) : kMissing, hpad, c.Unit(h.layer));
    }
    c.x = c.compare ? (c.second ? 950 : 50) : RightAlignX(c, 23);
    c.y += c.RowStep - 25;
    // CAPE and CIN both at 0 count as not computed. If just one is 0, it is printed as a real
    // zero.
    const bool energy = !(a.CAPEplus == 0 && a.CINval == 0);
    const std::string jkg = c.Unit(" J/kg");
    auto step = [&c] { c.y += c.RowStep; };
    // Display 1 gives the total row, 2 the row up to CAPEdepth, 3 both; 0 gives neither and takes
    // no space.
    if (Pgm.CAPEDepthDisplay == 1 || Pgm.CAPEDepthDisplay == 3) {
        step();
        Row(c, "CAPE+ only:", energy ? Fmt(a.CAPEplus, "####0") : kMissing, 6, jkg);
        VirtualMark(c);
    }
    if (Pgm.CAPEDepthDisplay > 1) {
        step();
        Row(c, "CAPE 0-" + vb::CStr(Pgm.CAPEdepth) + "km:", energy ? Fmt(a.CAPExkm, "####0") : kMissing, 6, jkg);
        VirtualMark(c);
    }
    step();
    Row(c, " CIN total:", energy ? Fmt(a.CINval, "####0") : kMissing, 6, jkg);
    VirtualMark(c);
    step();
    // The "x.x" in the template is replaced by the depth: "DCAPE" + "3.0" + "km:" for a depth of
    // 3.
    const std::string dcape = "DCAPEx.xkm:";
    Row(c, vb::Left(dcape, 5) + vb::Left(Fmt(Pgm.DCAPEdepth, "0.0"), 3) + vb::Mid(dcape, 9), Fmt(a.DCAPE, "####0"), 6,
        jkg);
    VirtualMark(c);
    step();
    Row(c, " VGP 0-" + vb::CStr(Pgm.VGPdepth) + "km:", a.VGP > 0 ? Fmt(a.VGP, "0.0##") : kMissing, a.VGP > 0 ? 8 : 6,
        "");
    VirtualMark(c);
    step();
    Row(c, " EHI 0-" + vb::CStr(Pgm.EHIdepth) + "km:", a.EHI > 0 ? Fmt(a.EHI, "###.0") : kMissing, 6, "");
    VirtualMark(c);
    step();
    // The equilibrium level tested belongs to the chosen base level. The speed is the square root
    // of twice the CAPE: 2000 J/kg gives 63 m/s. A negative CAPE is raised to 0 before the root is
    // taken.
    const double el = Pgm.CAPEBaseLevel_s == "LFC" ? a.ELhgt : a.cclELhgt;
    const bool mvv = el >= 0;
    Row(c, "       MVV:", mvv ? Fmt(std::sqrt(2.0 * std::max(0.0f, a.CAPEplus)), "####0") : kMissing, 6,
        mvv ? c.Unit(" m/s") : std::string());
    VirtualMark(c);
    step();
    Row(c, "       BRN:", a.BRN > 0 ? Fmt(a.BRN, "####0") : kMissing, 6, "");
    VirtualMark(c);
    if (!c.compare) {
        if (!c.panel) {
            Lines(c.x - 40, c.y + 120, Layout.DiagLeft + Layout.DiagFrameWidth - 50, c.y + 120, kDividerColor, 0);
            Lines(c.x - 40, c.y + 120, c.x - 40, c.y - 550, kDividerColor, 0);
        }
        c.x = RightAlignX(c, 24);
        c.y += c.RowStep + 50;
        if (Snd.PresLvl > 0) {
            std::string text = On(Cfg.ThermoCAPE) ? Pgm.CAPEBaseLevel_s + " Lift" + " / " : std::string();
            // A parcel level outside the level arrays shows "--".
            const long level = Engine.LPLindex == -1 ? 1 : vb::CLng(Engine.LPLindex);
            text += "LPL";
            text += level >= 1 && level <= Snd.PresLvl
                        ? vb::Str(static_cast<double>(vb::CInt(Snd.PRS(level)))) + " " + Pgm.PressureUnits_s
                        : " " + kMissing;
            Prints(c.x, c.y, text, kLiftRowColor);
        }
    }
}

void FogGroup(Classic& c) {
    const auto& a = Analysis;
    // The x is set even when the fog rows are switched off, because ThermoData hands it to
    // PlotThickness after a comparison.
    if (c.compare) {
        c.pad = 6;
        c.x = c.second ? 950 : 150;
    } else {
        c.pad = 5;
        c.x = RightAlignX(c, 16);
    }
    if (!On(Cfg.ThermoFog)) return;
    c.y += c.RowStep;
    if (BackdropRule(c))
        Lines(c.x - 35, c.y + 50, Layout.DiagLeft + Layout.DiagFrameWidth - 6, c.y + 350, Draw.BackColorNum, kFilledBox);
    c.y += c.RowStep - 25;
    if (c.panel) c.x = 500;
    // Text over five characters would break the column, so it becomes "--": "100.0" fits, "-123.4"
    // does not.
    auto shortText = [](float v) {
        if (v <= -999) return kMissing;
        const std::string t = Fmt(v, "###.0");
        return t.size() > 5 ? kMissing : t;
    };
    Row(c, "FOG FSI:", a.FogFSI > -999 ? Fmt(a.FogFSI, "###.0") : kMissing, c.pad, "");
    c.y += c.RowStep;
    Row(c, " Threat:", shortText(a.FogThreat), c.pad, "");
    c.y += c.RowStep;
    const bool f = Cfg.TempUnits_s == "F";
    // The missing mark is passed on unconverted, so that shortText still recognises it.
    const float point = a.FogPoint <= -999 ? a.FogPoint : static_cast<float>(f ? TempCF(a.FogPoint) : a.FogPoint);
    Row(c, "  Point:", shortText(point), c.pad, c.Unit(kDeg + (f ? "F" : "C")));
}

}  // namespace

void ThermoData(const std::string& Panel) {
    WHATSUB("ThermoData");
    if (On(Modes.SoaringActive) || On(Layout.LayerAnalyzerOn) || On(Modes.ScanMode) || On(Modes.OverlayMode) ||
        Cfg.ThermoDisplayType == 0)
        return;
    // A sounding is refused only when both its pressure and its wind levels number fewer than two.
    // The plot then stays empty, while a panel says so.
    if (Snd.VELTNAME.empty() || (Snd.PresLvl < 2 && Snd.WindLvl < 2)) {
        if (!Panel.empty()) Prints(50, 50, "No data", Draw.ForeColorNum);
        return;
    }
    if (Cfg.ThermoDisplayType == 2 || On(Layout.WindOnlyDiagram)) {
        ThermoDatam(Panel);
        return;
    }
    if (Cfg.ThermoDisplayType != 1) return;

    Classic c;
    c.panel = !Panel.empty();
    c.compare = On(Modes.CompareMode);
    c.second = c.compare && On(PlotState.CompareSecond);
    c.RefWord = Cfg.ThermoRef_s;
    c.TextColor = Draw.ForeColorNum;
    BoxResults.TextColor = c.TextColor;
    BoxResults.CAPEsplit = -1;
    // A panel keeps the pen and font its caller selected; its row step is later measured from that
    // font.
    if (!c.panel) {
        if (Printing()) {
            PenWidth(Pgm.ThickLines + 1, 1);
            DrawTarget().SetForeColor(0);
            Fontz(Draw.Printer->Orientation() == kPortrait ? BoxFont() : BoxFontLarge());
            FitPrintedTypeToRows(c.RowStep);
        } else {
            Fontz(BoxFont());
            PenWidth(Pgm.ThickLines + 1, 1);
        }
    }
    TransY();
    DrawTarget().SetFillStyle(platform::fillstyle::Solid);
    c.x = RightAlignX(c, 25);
    c.y = Layout.DiagTop + 10;
    const long col2Color = Pgm.ScreenColor == 15 ? 9 : 11;
    if (c.compare) {
        c.x = 30;
        c.y = 150;
        Prints(710, 25, "#1", kFirstHeadingColor);
        Prints(1150, 25, "#2", col2Color);
    }
    // With the hodograph inset at the right, the main rows are left out and the CAPE group starts
    // near the bottom of its frame. During a drag edit the main rows are drawn as usual.
    if (On(BoxDisplay.HodoRightInset) && !c.compare && Modes.DragEdit != -1) {
        c.y = BoxDisplay.HodoFrameBottom - 116;
    } else if (On(Cfg.ThermoMain)) {
        if (c.second) c.x += 925;
        if (c.panel) {
            c.x = 10;
            c.y = 10;
            c.RowStep = vb::CInt(0.9 * PrintSizer("x").Height);
        }
        if (BackdropRule(c))
            Lines(c.x - 25, Layout.DiagTop + 8, Layout.DiagLeft + Layout.DiagFrameWidth - 6,
                  Layout.DiagTop + 1370 + c.y + (On(Cfg.ThermoEurope) ? 260 : 0), Draw.BackColorNum, kFilledBox);
        c.HgtUnit = Cfg.ThermoUnits_s == "M" ? " m " : " ft ";
        if (c.FirstPass()) c.HgtUnit.clear(), c.RefWord.clear();
        MainGroup(c);
    }
    if (On(Cfg.ThermoCAPE)) CapeGroup(c);
    FogGroup(c);
    // The compared soundings' layer thicknesses go below their columns.
    if (c.compare) PlotThickness(c.x, c.y);
}

}  // namespace velt
