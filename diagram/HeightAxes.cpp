/*
 * Turns heights into places on the diagram and draws what depends on them: the height scale, the
 * horizontal height lines, the heights written at the isobars and the pressure unit. A height on
 * the loaded sounding becomes a pressure first, then a y on the hodogram's scale or through Skew;
 * without a usable sounding the standard atmosphere's Scaler gives the y directly. HeightLine
 * stores the top height in Layout, and DrawHgtLines takes its range in feet or metres from there,
 * so those values must be current when it runs. Draw.ColorNumber is shared as well: DrawHgtLines
 * reads it to tell which pass it is drawing.
 */
#include "diagram/HeightAxes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/ProfileLookups.h"
#include "analysis/StandardAtmosphere.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DiagramRange.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Grids.h"
#include "diagram/Tephigram.h"
#include "diagram/Transforms.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;
// The array of line positions gets this size before their number is known and is trimmed after the
// loop.
constexpr int kMaxGridLines = 500;

bool On(int16_t flag) { return flag != 0; }

// Height of pressure level i, whole feet above mean sea level.
double LevelHeight(long i) { return static_cast<double>(Analysis.LvlHgt(i)); }

// Heights are placed on the standard atmosphere instead of the sounding: no sounding, a
// comparison or overlay, a scan, a section.
bool StandardAtmosphereScale() {
    // With fewer than two levels HeightScaler returns an empty place, so such a sounding has to
    // use the standard atmosphere here.
    return Snd.VELTNAME.empty() || Modes.CompareMode || Modes.OverlayMode || Snd.PresLvl < 2 || Modes.ScanMode ||
           Layout.XSectionMode;
}

// y of a scale height: on the standard atmosphere (shifted to the ground for AGL heights) or
// on the loaded sounding.
double ScaleY(double h, std::string_view unit) {
    if (StandardAtmosphereScale()) {
        double y = Scaler(h, unit, "");
        // Scaler's result is shifted by the surface offset in this mode; the sounding's own
        // placement below is used as it comes.
        if (Cfg.HeightMode_s == "AGL") y -= Layout.SurfaceYOffset;
        return y;
    }
    // Because the mode is empty, the result can be kNoHeightPlace for a height at or above the top
    // of the diagram.
    return HeightScaler(h, unit, "").y;
}

// Whole-number text of a value, or the value with one decimal.
std::string WholeText(double v) { return vb::Trim(vb::CStr(vb::RoundEven(v))); }
std::string TenthText(double v) { return vb::Format(v, "0.0"); }

// Main-window placement of heights: the hodogram's scale while the 3-D hodograph is shown.
bool MainWindowPath() {
    // When this is false PlacePressure goes straight to Skew, without switching the drawing
    // surface, using the hodogram's scale or compressing the pressure.
    if (Display.SurfaceName_s != "sounding") return false;
    if (Words.OtherMSG == "Mountains" || Words.OtherMSG == "Wave") return false;
    if (Layout.XSectionMode || Words.LoadType_s == "VELTCROS" || Modes.SilentRun) return false;
    return true;
}

}  // namespace

namespace {

// The place of pressure P, the pressure of a height on the loaded sounding.
HeightPlace PlacePressure(double P, std::string_view mode) {
    HeightPlace r;
    double y;
    if (!MainWindowPath()) {
        // The word is used up by one placement: unless it is set again, the next call no longer
        // finds "Mountains" or "Wave" here.
        Words.OtherMSG.clear();
        y = Skew(P, "");
    } else {
        // A lasting side effect: drawing stays on the main window's surface after the return.
        if (Draw.MainWindowSurface) Draw.DrawSurface = Draw.MainWindowSurface;
        if (Layout.HodogramShown) {
            y = HodoLogPHeight(P);
        } else {
            // P itself is replaced, so the pressure handed back is the compressed one that y was
            // made from.
            if (Display.CloudPassActive && Cfg.DiagramType == 2) P = HeightCompress(P);
            y = Skew(P, "");
        }
    }
    r.pressure = P;
    r.y = y;
    // The y is rounded first, so a place 0.4 below the top edge already counts as being at it. Any
    // text in mode turns this check off. The pressure stays filled in either way.
    if (mode.empty() && vb::RoundEven(y) <= Layout.DiagTop) r.y = kNoHeightPlace;
    return r;
}

}  // namespace

HeightPlace HeightScaler(double height, std::string_view unit, std::string_view mode) {
    WHATSUB("HeightScaler");
    if (Snd.PresLvl < 2) return {};
    return PlacePressure(HeightPressure(height, unit), mode);
}

// The same placement with the caller's own conversion from height to pressure. Both versions end
// in PlacePressure, so their rules for scale and top edge stay the same.
HeightPlace HeightScaler(const HeightPressureLookup& heights, double height, std::string_view unit,
                         std::string_view mode) {
    WHATSUB("HeightScaler");
    if (Snd.PresLvl < 2) return {};
    return PlacePressure(heights(height, unit), mode);
}

// Leaves values up to 500 alone and keeps four fifths of what exceeds it: 1000 becomes 1000 - 100
// = 900. The two branches meet at 500, so there is no jump.
float HeightCompress(double V) {
    if (V <= 500) return static_cast<float>(V);
    return static_cast<float>(V - (V - 500) / 5);
}

// Places a pressure by its logarithm between HodoMBLimit at the top edge and MBbase at the bottom.
// With limits of 100 and 1000, a pressure of about 316 lands halfway. P must be above zero.
float HodoLogPHeight(double P) {
    WHATSUB("HodoLogPHeight");
    const double lnTop = vb::Log(Hodo.HodoMBLimit);
    const double f = vb::Div(vb::Log(P) - lnTop, vb::Log(Layout.MBbase) - lnTop);
    return static_cast<float>(Layout.DiagTop + Layout.DiagHeight * f);
}

// Draws the scale in three steps: titles, then kilometre and feet ticks with labels, then the
// optional coloured kilometre bar. The titles come first because their lower edge decides which
// top labels are left out.
void HeightLine() {
    WHATSUB("HeightLine");
    if (!(On(Cfg.HeightScale) || (Layout.XSectionMode && On(Display.HodoHeightOpt) && On(Display.HodoHeightFlag))))
        return;
    // The compact layout shortens DiagHeight for the time of the drawing. The last line puts it
    // back, so a return added in between would leave the diagram 300 too short.
    const int16_t keptHeight = Layout.DiagHeight;
    const platform::Font& labelFont = On(Display.DiagramView) ? FontArialD : On(Display.HodoView) ? FontArialD2 : FontDual;
    Fontz(labelFont);
    TransY();
    const bool compact = Cfg.DiagramType == 2 && Modes.CompareMode;
    if (compact) {
        Layout.DiagHeight = static_cast<int16_t>(Layout.DiagHeight - 300);
        Layout.HeightScaleX = 5250;
    }
    // Read after the compact branch, which may just have moved the scale.
    const double hsx = Layout.HeightScaleX;

    double t = 0;
    // A title of more than 65 characters pushes the headings down by 110, unless the next line
    // cancels it.
    if (On(Cfg.ShowSoundingTitle) && vb::Len(Snd.VELTNAME) + vb::Len(Snd.VELTINFO) > 65) t = 110;
    if (On(Layout.WindOnlyDiagram) || On(Cfg.AnalysesBoxWide)) t = 0;
    double a = 0;
    if (On(Display.DiagramView)) a = Pgm.FontAdjust * 10;
    if (On(Display.HodoView)) a = Pgm.FontAdjustHodo * 10;
    const double p = Printing() ? 2 * a : 0;

    Draw.ColorNumber = Draw.ForeColorNum;
    const long c = Draw.ColorNumber;
    double y0 = On(Layout.WindOnlyDiagram) ? Layout.DiagBottom + 40 : Layout.DiagTop - 110 + t - p;

    const std::string& units = Cfg.HeightScaleUnits_s;
    TextSize km = PrintSizer("KM  ");
    // The width is taken in the label font, before the branch below may change it.
    double w = km.Width;
    // There is no room for a heading above the diagram, so it goes to the picture's upper edge in
    // another font.
    if (Layout.DiagTop - km.Height < 0) {
        y0 = -15;
        Fontz(FontArialC);
    }
    // The heading has come down to the diagram's top or below it, as with a long title: DiagTop -
    // 110 + 110. "KM" then moves a further 150 to the left.
    if (y0 >= Layout.DiagTop && On(Cfg.ShowSoundingTitle)) w += 150;
    // The lowest edge of the scale titles: a label of the top tick that would reach into them by
    // more than the blank quarter at the top of its line is left out, so the top "100" of the
    // feet never stands over "FT (x1000)".
    double headingBottom = y0 + km.Height;
    // On paper the label starts no further left than the stability bars' column, whose bars are
    // drawn over it afterwards: the printer's wider type would otherwise put its "K" under them.
    double kmX = hsx - w;
    const bool besideBars = Printing() && !compact && !Layout.XSectionMode && !On(Display.HodoView);
    if (besideBars && Layout.StabilityBarRight < hsx) kmX = std::max(kmX, static_cast<double>(Layout.StabilityBarRight));
    if (units == "Both" || units == "KM") Prints(kmX, y0, "KM", c);
    if (units == "Both" || units == "KFT") {
        // When feet are shown alone their scale lies on the left of the line, so the titles move
        // left with it.
        const double s = units == "Both" ? 0 : Screen.ws * 200;
        if (!compact) {
            // The shift for a long title also moves the feet heading to the right.
            double t2 = t;
            if (Layout.XSectionMode && !On(Cfg.WindPlotsBox) && !On(Layout.WindOnlyDiagram)) t2 -= 200;
            Prints(hsx + 30 + t2 - s, y0, "FT", c);
            // Measured before the font changes, since "FT" was printed in the label font.
            const double w2 = PrintSizer("FT ").Width;
            Fontz(FontArialA);
            Prints(hsx + 30 + t2 + w2 - s, y0 + 25, "(x1000)", c);
            headingBottom = std::max(headingBottom, y0 + 25 + PrintSizer("(x1000)").Height);
        } else {
            // The compact layout stacks the two parts of the title and draws the scale's vertical
            // line itself.
            Prints(hsx + 60 - s, Layout.DiagTop - 110 - p, "FT", c);
            Fontz(FontArialA);
            Prints(hsx - 35 - s, Layout.DiagTop - 50 - p, "(x1000)", c);
            headingBottom = std::max(headingBottom, Layout.DiagTop - 50 - p + PrintSizer("(x1000)").Height);
            Lines(hsx - s, Layout.DiagTop, hsx - s, Layout.DiagBottom, c, 0);
        }
    }

    // The titles may have left another font selected, and PrintSizer below measures labels in the
    // current one.
    Fontz(labelFont);
    // The top height of the scale; below 1 mb the sounding's own height of the top, when it
    // reaches that far, replaces the standard atmosphere's.
    Layout.TopHeightM = GPM(Cfg.MBLimit, 0);
    if (Cfg.MBLimit < 1 && Snd.PresLvl > 2) {
        const int32_t top = GetHeight(Cfg.MBLimit);
        // GetHeight answers in feet, so the value is converted before it replaces the metres.
        if (top != kNoHeight) Layout.TopHeightM = top * kFoot;
    }
    Layout.TopHeightFt = vb::RoundEven(Layout.TopHeightM / kFoot);

    const bool printing = Printing();
    if (units == "Both" || units == "KM") {
        HeightAxis.HeightTopM = vb::CLng(Layout.TopHeightM);
        double step = Cfg.MBLimit >= 100 ? 100 : 500;
        if (Cfg.MBLimit < 0.1f) step = 2000;
        // With more than 200 mb shown only whole kilometres are labelled, without decimals;
        // otherwise each tick above zero gets one decimal, such as 0.1 for 100 m.
        const bool deep = Layout.MBbase - Cfg.MBLimit > 200;
        for (double h = 0; h <= HeightAxis.HeightTopM; h += step) {
            const double y = ScaleY(h, "METER");
            // Heights rise through the loop and y falls, so the first tick too near the top ends
            // it. A tick below the bottom is merely skipped, as higher ones may still fit.
            if (y < Layout.DiagTop + 10) break;
            if (y > Layout.DiagBottom) continue;
            Lines(hsx - 30, y, hsx, y, c, 0);
            // Multiples of 500 m get a longer tick over the short one.
            if (vb::RoundEven(h) == vb::RoundEven(h / 500) * 500) Lines(hsx - 55, y, hsx, y, c, 0);
            if (h == 0) continue;
            std::string text;
            double tick, gap;
            if (deep) {
                if (vb::RoundEven(h) != vb::RoundEven(h / 1000) * 1000) continue;
                text = WholeText(h / 1000);
                tick = 70;
                gap = 100;
            } else {
                text = TenthText(h / 1000);
                tick = 40;
                gap = 70;
            }
            Lines(hsx - tick, y, hsx, y, c, 0);
            const TextSize ts = PrintSizer(text);
            // For a text 80 high the label is dropped when its upper edge lies more than 20 above
            // the lower edge of the headings. Its tick is already drawn and stays.
            if (y - ts.Height / 2 < headingBottom - ts.Height / 4) continue;
            Prints(hsx - ts.Width - gap, y - ts.Height / 2, text, c);
        }
    }

    if (units == "Both" || units == "KFT") {
        double step = Layout.MBbase - Cfg.MBLimit > 60 ? 1000 : 100;
        if (Cfg.MBLimit < 0.1f) step = 2000;
        // With both units the feet go to the right of the line; alone they are mirrored to the
        // left by the sign of d.
        const double d = units == "KFT" ? -1 : 1;
        const double o = units == "KFT" ? 65 : 0;
        const double m = printing ? 10 : 0;
        for (double h = 0; h <= Layout.TopHeightFt; h += step) {
            const double y = ScaleY(h, "FEET");
            if (y < Layout.DiagTop + 10) break;
            if (y > Layout.DiagBottom) continue;
            // From 10,000 ft up only multiples of 5000 are labelled and get the longer tick; a
            // lower top or the 100 ft step labels each one.
            const bool labelled = Layout.TopHeightFt < 10000 || vb::RoundEven(h) == vb::RoundEven(h / 5000) * 5000 ||
                                  step == 100;
            const double tick = labelled && Layout.TopHeightFt >= 10000 ? 70 : 50;
            Lines(hsx + tick * d, y, hsx, y, c, 0);
            if (!labelled || h == 0) continue;
            const std::string text = step >= 1000 ? WholeText(h / 1000) : TenthText(h / 1000);
            double shift = 0;
            // On the left side the text is placed by its left edge, so it moves by 40 per
            // character: on screen it starts 115, 155 or 195 left of the line for one, two or
            // three characters.
            if (units == "KFT" && text.size() == 1) shift = 40;
            if (units == "KFT" && text.size() == 3) shift = -40;
            const TextSize ts = PrintSizer(text);
            if (y - ts.Height / 2 < headingBottom - ts.Height / 4) continue;
            Prints(hsx + (m + 90) * d - o + shift, y - ts.Height / 2, text, c);
        }
    }

    if (On(Display.HodoKmBar)) {
        // One colour per kilometre: light red, light green, yellow, light cyan, light
        // magenta, then light blue above 5 km.
        static constexpr int kBarColors[] = {12, 10, 14, 11, 13, 9};
        double previous = 0;
        int colour = kBarColors[0];
        bool first = true;
        // Runs one kilometre past the top so that the last boundary below the upper edge is
        // reached; the break ends it sooner.
        for (double h = 0; h <= HeightAxis.HeightTopM + 1000; h += 1000) {
            const double y = HeightScaler(h, "METER", "").y;
            if (y < Layout.DiagTop + 10) break;
            if (y <= Layout.DiagBottom) {
                // The first boundary inside the diagram only sets the start of a band. Each later
                // one colours the band below it: 1000 m gives index 0, and from 6000 m on the last
                // colour is kept.
                if (!first) {
                    const int k = static_cast<int>(h / 1000) - 1;
                    colour = kBarColors[k < 5 ? k : 5];
                    Lines(hsx - 10, y, hsx + 10, previous, colour, 2);
                }
                previous = y;
                first = false;
            }
        }
        // The band cut off by the top edge has no upper boundary of its own, so it is filled up to
        // the edge in the colour used last.
        if (!first) Lines(hsx - 10, Layout.DiagTop, hsx + 10, previous, colour, 2);
        Draw.ColorNumber = colour;
        Lines(hsx - 12, Layout.DiagTop, hsx - 12, Layout.DiagBottom, Draw.ForeColorNum, 0);
        Lines(hsx + 13, Layout.DiagTop, hsx + 13, Layout.DiagBottom, Draw.ForeColorNum, 0);
    }
    Layout.DiagHeight = keptHeight;
}

// Draws the height lines in the chosen unit. The caller's Draw.ColorNumber selects the pass: 20
// also writes the labels, while 26 with a grid interval of 10 picks another step or scale.
void DrawHgtLines() {
    WHATSUB("DrawHgtLines");
    if (Cfg.DiagramType == 2) return;
    HeightAxis.HgtLineY.redim(kMaxGridLines);
    long count = 0;
    TransY();
    const double q = Printing() ? Pgm.FontAdjust * 6 : 0;

    const float top = Cfg.MBLimit;
    const bool shallow = top > 800 || std::abs(top - Layout.MBbase) < 100;
    std::string unit, heading;
    double end, step, divisor, scale = 1;
    bool thousands = false;  // "FT" heading with "(x1000)"
    bool plain = false;      // labels in plain feet or metres
    if (Cfg.YGridUnits_s == "FT") {
        unit = "FEET";
        heading = "FT";
        thousands = true;
        end = vb::RoundEven(Layout.TopHeightFt) + 5000;
        step = 5000;
        // Each later condition overrides the ones before, so the order counts. With the top at 980
        // the step goes from 5000 to 1000, then 200, and ends at 100.
        if (top < 0.01f) step = 10000;
        if (top > 500) step = 1000;
        if (shallow) step = 200;
        if (top > 970) {
            step = 100;
            heading = "     Feet";
            thousands = false;
            plain = true;
        }
        if (Draw.ColorNumber == 26 && Cfg.YGridInterval == 10) step = 1000;
        divisor = 1000;
    } else if (Cfg.YGridUnits_s == "MT") {
        unit = "METER";
        heading = "   KM";
        end = vb::RoundEven(Layout.TopHeightM);
        step = 1000;
        if (top < 1) step = 2000;
        if (top < 0.01f) step = 5000;
        if (shallow) step = 100;
        if (top >= 900) {
            heading = "   Meters";
            plain = true;
        }
        if (top >= 950) step = 50;
        if (Draw.ColorNumber == 26 && Cfg.YGridInterval == 10) step = 100;
        divisor = 1000;
    } else {
        unit = "MILE";
        heading = "Miles";
        end = vb::RoundEven(Layout.TopHeightMi) + 5;
        step = 1;
        if (top < 0.01f) step = 2;
        if (shallow) {
            // Miles are counted in tenths here: k = 25 stands for 2.5 miles, and a step of 1 is a
            // tenth of a mile. The grid interval is written to the settings and so outlasts this
            // call.
            scale = 10;
            Cfg.YGridInterval = 10;
        }
        if (Draw.ColorNumber == 26 && Cfg.YGridInterval == 10) scale = 10;
        divisor = 1;
    }

    Fontz(FontArialF);
    const double hx = Layout.DiagLeft - 440 - q;
    const double hy = Layout.DiagTop - 70;
    if (thousands) {
        Prints(hx + 100, hy, heading, Draw.ForeColorNum);
        Fontz(FontArialC);
        Prints(hx + 220, hy, "(x1000)", Draw.ForeColorNum);
        Fontz(FontArialF);
    } else {
        Prints(hx, hy, heading, Draw.ForeColorNum);
    }
    HeightAxis.HgtTickX = vb::CInt(Layout.DiagLeft - 30);

    const bool standard = Modes.CompareMode || Modes.OverlayMode || Modes.ScanMode || Snd.VELTNAME.empty();
    const long kEnd = vb::CLng(end * scale);
    const long kStep = vb::CLng(step);
    // The counter is a whole number and the height is derived from it, so fractions of a mile
    // gather no rounding error.
    for (long k = 0; k <= kEnd; k += kStep) {
        const double height = static_cast<double>(k) / scale;
        double y;
        if (standard) {
            y = Scaler(height, unit, "");
            // On the standard atmosphere the first height above the top ends the loop; the other
            // placements skip such heights one by one.
            if (y < Layout.DiagTop) break;
        } else if (Layout.HeightTableOff) {
            y = HeightTableY(height);
        } else if (Snd.PresLvl < 2) {
            y = Scaler(height, unit, "");
        } else {
            y = HeightScaler(height, unit, "").y;
        }
        if (y < Layout.DiagTop || y > Layout.DiagBottom) continue;
        if (On(Layout.WindOnlyDiagram)) {
            // The wind-only diagram gets just a short tick, which is not entered in HgtLineY.
            Lines(HeightAxis.HgtTickX - (standard ? 15 : 0), y, Layout.DiagLeft, y, Draw.ForeColorNum, 0);
        } else {
            Lines(HeightAxis.HgtTickX, y, Layout.DiagLeft + Layout.DiagWidth + Layout.WideBoxShift, y, Draw.ColorNumber,
                  0);
            // Positions are stored from element 1, because element 0 is kept for the colour of the
            // pass.
            ++count;
            HeightAxis.HgtLineY(count) = vb::CInt(y);
        }
        if (Draw.ColorNumber != 20) continue;
        const double v = static_cast<double>(k) / divisor / scale;
        std::string text;
        if (plain && !standard) {
            text = vb::CStr(static_cast<long long>(k));
        } else if (step >= 1000) {
            text = WholeText(v);
            // Two blanks widen a one-digit label, which is placed by its right edge.
            if (!standard && k < 10 * divisor) text = "  " + text;
        } else {
            text = TenthText(v);
        }
        if (text == "0.0") text = "0";
        const TextSize ts = PrintSizer(text);
        Prints(Layout.DiagLeft - 75 - ts.Width, y - ts.Height / 2, text, Draw.ForeColorNum);
    }
    // Cuts the array to the lines really drawn. With none, element 0 with the colour is all that
    // remains.
    HeightAxis.HgtLineY.redimPreserve(count);
    HeightAxis.HgtLineY(0) = static_cast<int16_t>(Draw.ColorNumber);
}

// Writes the sounding's height beside the isobars, for the pressure grid only. The range is
// covered in up to three runs: steps of 1 to 10 mb, steps of 10 to 100 mb, then LabelLevel.
void PlotPrsHgt() {
    WHATSUB("PlotPrsHgt");
    if (Cfg.YGridUnits_s != "MB") return;
    Fontz(FontArialF);
    TransN();
    Draw.ColorNumber = Pgm.ScreenColor == 15 ? 4 : 7;
    const double lift = Printing() ? 45 : 65;

    // Height of the sounding at P, with its unit; 0 outside the sounding.
    auto heightAt = [](double P, std::string& unit) -> long long {
        // Finds the first level whose pressure is not above P, which needs pressures falling with
        // n. Stopping at level 1 means there is no level below to interpolate from, and the 0
        // returned suppresses the label.
        long n = 1;
        while (n <= Snd.PresLvl && Snd.PRS(n) > P) ++n;
        if (n > Snd.PresLvl || n == 1) return 0;
        // Interpolates in the logarithm of pressure. For 950 between 1000 and 900, f is about
        // 0.513; with heights of 400 and 3200 ft the result is about 1763 ft.
        const double f = (vb::Log(Snd.PRS(n)) - vb::Log(P)) / (vb::Log(Snd.PRS(n)) - vb::Log(Snd.PRS(n - 1)));
        const double h = LevelHeight(n) + f * (LevelHeight(n - 1) - LevelHeight(n));
        long long k = static_cast<long long>(vb::Int(h));
        unit = " ft ";
        // The elevation is in feet, so it must come off before the conversion to metres.
        if (Cfg.HeightMode_s == "AGL") k -= static_cast<long long>(Snd.ElevF);
        if (Cfg.ThermoUnits_s == "M") {
            k = static_cast<long long>(vb::Int(static_cast<double>(k) * kFoot));
            unit = " m ";
        }
        return k;
    };
    auto label = [&](double P, bool lastRange) {
        double y = Skew(vb::Int(P), "");
        // On this diagram type the last run takes the y from the isobar's own first segment where
        // there is one, and keeps Skew's value otherwise.
        if (Cfg.DiagramType == 2 && lastRange) {
            const TephiIsobar answer = TephiPresPlot(static_cast<float>(P), IsobarRequest::FirstSegmentY);
            if (answer.firstY) y = *answer.firstY;
        }
        if (!(y < Layout.DiagBottom)) return;
        const double x0 = Layout.DiagLeft - (!lastRange && P == 1000 ? 240 : 190);
        std::string unit;
        const long long k = heightAt(P, unit);
        // The label stands above its isobar; at the diagram's top isobar that would put it
        // over the title, so it goes just below the line there.
        const double ty = y - lift < Layout.DiagTop ? y + 10 : y - lift;
        // A height of zero or less is not written, which also covers pressures outside the
        // sounding.
        if (k > 0) Prints(x0 + 220, ty, vb::CStr(k) + unit, Draw.ColorNumber);
    };

    const float top = Cfg.MBLimit;
    double start;
    if (top < 10) {
        for (double P = top; P <= 10; P += 1) label(P, false);
        start = 10;
    } else {
        start = vb::RoundEven(top);
    }
    Grid.LabelLevel = top > 600 ? 50 : 100;
    if (top < 100) {
        for (double P = start; P <= 100; P += 10) label(P, false);
        Grid.LabelLevel = 100;
        start = 100;
    } else {
        start = vb::RoundEven(top);
    }
    // Moves the start to a full hundred: a top of 250 begins at 300, and a top of 650 at 700
    // although its step is 50.
    if (static_cast<long>(start) % 100 == 50 && top > 50) start += 50;
    const double last = Modes.Zoomed ? Layout.MBbase : 1000;
    for (double P = start; P <= last; P += Grid.LabelLevel) label(P, true);
    // Adds levels that the steps of 100 pass over.
    if (On(Cfg.AllTTAALines)) {
        label(150, true);
        label(250, true);
        if (top >= 300) {
            label(850, true);
            label(925, true);
        }
    }
}

// Writes the pressure unit near the upper left of the diagram, at the bottom in compare mode or
// for diagram type 2. It applies to the pressure grid only.
void PrintUnits() {
    WHATSUB("PrintUnits");
    Fontz(Modes.MiniSoundingMode ? FontArialC : FontArialF2);
    if (Cfg.YGridUnits_s != "MB") return;
    // Measured in the font just chosen, so the word stands clear of a four-digit pressure label.
    double x = Layout.DiagLeft - PrintSizer("MB 1000").Width;
    double a = Pgm.FontAdjust * 15;
    if (Printing()) a *= 3;
    if (Cfg.DiagramType == 2) {
        Prints(Layout.DiagLeft - 225 - a, Layout.DiagBottom - 50, Pgm.PressureUnits_s, Draw.ForeColorNum);
        return;
    }
    double y, s;
    if (Modes.CompareMode) {
        y = Layout.DiagBottom - 50;
        s = 100;
    } else {
        y = Layout.DiagTop - 70;
        // The printer is tested for presence before its orientation is asked.
        s = Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait ? 40 : 0;
    }
    double m = Modes.MiniSoundingMode ? 150 : 0;
    if (Layout.XSectionMode) {
        // m moves the word both left and down, so together with the 50 added to x the net shift
        // here is 70 to the left.
        x += 50;
        m += 120;
    }
    // Never left of the picture: the narrow mini sounding puts the word past its left edge.
    Prints(std::max(x - s - m - a, DrawTarget().ScaleLeft() * Screen.ws + 15), y + m, Pgm.PressureUnits_s,
           Draw.ForeColorNum);
}

// Gives the left edge of the leftmost printed height text that shares some of the band between top
// and bottom. A box that only touches the band does not count. The value of none is returned if
// nothing matches, and it is also an upper limit: with none = 500, a box starting at 600 leaves
// the result at 500.
double PrintedHeightTextsLeft(double top, double bottom, double none) {
    double left = none;
    for (const TextBox& b : HeightAxis.PrintedTexts)
        if (b.Top < bottom && b.Bottom > top) left = std::min(left, b.Left);
    return left;
}

}  // namespace velt
