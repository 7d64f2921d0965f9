/*
 * Draws the parts that surround the hodograph and prepares the text and limits they need.
 * HodoDataTable turns one code into a full draw, a single row or a scroll, settles the range of
 * levels, and prints each through HodoTableRow, with FrontWindText adding the wind column in the
 * frontal display. The window of rows lives in HodoWork between calls, so a full draw has to come
 * before single rows and scrolling can work. HodoTopPressure stores the limit that
 * HodoPressureScale reads, so a changed depth has to pass through it first. Fonts, pens and fill
 * styles are shared drawing state, and several routines leave them changed for whatever is drawn
 * next.
 */
#include "diagram/HodoTable.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/HodoGeometry.h"
#include "analysis/ThermalWindFronts.h"
#include "analysis/ProfileLookups.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FrontSymbols.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoState.h"
#include "diagram/Transforms.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }
bool White() { return Pgm.ScreenColor == 15; }
// The diagram's line-width setting: lines are drawn one wider than it.
int DefaultDrawWidth() { return Pgm.ThickLines; }
constexpr int16_t kRowsPerPage = 35;

// Text already as wide as the column comes back whole, so a long value pushes the row to the right
// instead of losing digits.
std::string PadLeft(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Expanded and fusion views win over the three modes that would otherwise show the table.
bool TableShown() {
    if (On(HodoView.HodoExpandedNow) || On(HodoView.FusionMode)) return false;
    return On(Display.HodoView) || On(HodoView.HodoFrontMode) || On(HodoView.MiniSoundingMode);
}

void WriteHodoText(long first, long last, long step) {
    // Binary mode keeps the explicit "\r\n" from being expanded again on Windows, and truncation
    // leaves just the latest range in the file.
    std::ofstream out(Paths.DriveUser + "HodoText.dat", std::ios::binary | std::ios::trunc);
    out << first << ',' << last << ',' << step << "\r\n";
    // A stream that could not be opened or written raises Visual Basic's error 75, path/file
    // access, with the file's path.
    if (!out) vb::Raise(75, Paths.DriveUser + "HodoText.dat");
}

// The frontal display's wind column. "Thermal": the thermal wind of the layer from `level` to
// the level above, half a row below the level's row (above it with the table inverted); a full
// draw gives every layer its value, a single row only when it is flagged as starting a layer.
// "Normal": the wind component normal to the shown front at the level, on the row's own line,
// for every row drawn. Any other word prints nothing.
void FrontWindText(long level, double left, long n, double rowHeight, bool fullDraw, long colour,
                   const std::string& separator) {
    const ThermalWindState& tw = ThermalWind;
    const std::string& mode = FrontButtons.FrontWind_s;
    const double toUnits = Cfg.WindUnits_s == "KNOTS" ? 1.0 : kHodoKnotsToMs;
    std::string text;
    double y = 0;
    if (mode == "Thermal") {
        // The top level has no level above it, so no layer starts there.
        if (level >= Snd.WindLvl) return;
        if (!fullDraw && !On(FrontSymbols.FrontLayerRow)) return;
        if (tw.TWDir.size() == 0 || tw.TWSpd.size() == 0 || level > tw.TWDir.ubound() || level > tw.TWSpd.ubound()) return;
        text = PadLeft(vb::Format(tw.TWDir(level), "##0"), 4) + separator + vb::Format(tw.TWSpd(level) * toUnits, "##0.0");
        // A row stands at 690 + n * rowHeight, and frontal rows are 90 apart. With the lowest
        // level first, the level above is on the next row down, so the value goes 40 lower (730).
        // Inverted, that level is one row up, so it goes 50 higher (640).
        y = (On(Sys.HodoAnalInvert) ? 640 : 730) + n * rowHeight;
    } else if (mode == "Normal") {
        // The components of the last listing; a level it did not reach has none.
        if (tw.NormalWind.size() == 0 || level > tw.NormalWind.ubound()) return;
        text = "   " + vb::Format(tw.NormalWind(level) * toUnits, "##0.0");
        y = 690 + n * rowHeight;
    } else {
        return;
    }
    TransY();
    // The 34 blanks carry the value past the text that HodoTableRow has put on the same row, which
    // works because the font is a fixed-width one.
    Prints(left, y, std::string(34, ' ') + text, colour);
    TransN();
}

}  // namespace

std::string HodoTableRow(long level) {
    const bool feet = Cfg.ThermoUnits_s == "F";
    const double agl = Snd.HGT(level), msl = agl + Snd.ElevM;
    const double p = GetPRESS(msl);
    // Metres become whole feet: 1000 m / 0.3048 = 3280.84 gives 3281. Halves go to the even
    // number, as in Visual Basic.
    auto height = [feet](double h) { return PadLeft(vb::Format(feet ? vb::RoundEven(h / 0.3048) : h, "####0"), 7); };
    double dir = Snd.DIR(level), spd = Snd.SPD(level);
    // Without a storm-relative value for this level the row falls back to the sounding's own wind.
    if (On(HodoView.StormRelativeView) && HodoWork.HodoSRDir.size() > 0 && level <= HodoWork.HodoSRDir.ubound()) {
        // Rounded here because the cast to int16_t below cuts the fraction off: 269.7 has to print
        // as 270, not 269.
        dir = vb::RoundEven(HodoWork.HodoSRDir(level));
        spd = HodoWork.HodoSRSpeed(level);
    }
    std::string row = PadLeft(vb::Format(p, "####0.0"), 6) + height(msl) + height(agl);
    // Both forms are nine characters long, so a calm wind, shown with direction 0, keeps the speed
    // column in line.
    row += spd > 0 ? PadLeft(vb::Str(static_cast<int16_t>(dir)), 6) + " / " : "     0 / ";
    // Speeds are held in knots: those print whole, while metres per second get one decimal.
    row += vb::LTrim(Cfg.WindUnits_s == "KNOTS" ? vb::Format(spd, "###0") : vb::Format(spd * kHodoKnotsToMs, "###0.0"));
    return row + " ";
}

// The code is passed by reference and the caller sees it changed: a negative one comes back
// positive, and a scroll made under the word "ScrollPage" comes back as 0.
void HodoDataTable(int16_t& code) {
    WHATSUB("HodoDataTable");
    HodoWorkState& w = HodoWork;
    const bool front = On(HodoView.HodoFrontMode);
    if (!TableShown()) return;
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    // A page laid across takes the frontal table in the larger fixed type, its rows all in the
    // text colour; an upright page closes up the thermal winds' separator.
    const int orientation = Printing() && Draw.Printer ? Draw.Printer->Orientation() : 0;
    const bool across = orientation == kLandscape, upright = orientation == kPortrait;
    Fontz(front ? (across ? FontFixed : FontFixedSmall) : FontFixedMedium);
    TransN();
    const std::string separator = upright ? "/" : " / ";
    const double left = front ? 100 : 150, a = front ? 50 : 0, height = front ? 3075 : 3625;
    const double rowHeight = front ? 90 : 100;
    const std::string speedUnit = Cfg.WindUnits_s == "KNOTS" ? "kts" : "m/s";
    const std::string presUnit = Pgm.PressureUnits_s == "mb" ? "(mb) " : "(hPa)";
    const std::string hgtUnit = Cfg.ThermoUnits_s == "M" ? " (m)" : "(ft)";
    const std::string column = !front ? "" : FrontButtons.FrontWind_s == "Thermal" ? "    Thermal" : "    Normal ";
    const std::string heading1 = " PRES    HEIGHT" + hgtUnit + "    DIR / SPD" + column;
    const std::string heading2 =
        " " + presUnit + "   MSL    AGL   (deg) (" + speedUnit + ")" + (front ? "    Wind" : "");
    // On paper the table keeps to its frame: its headings, its widest row and (frontal) the wind
    // column beside the rows stay inside, each row on its own line.
    {
        // The frame ends 1960 + a to the right of the text's start. Taking 45 off leaves the same
        // margin as on the left: 1965 units of room in the frontal display and 1915 in the
        // hodograph view.
        const double room = 1960 + a - 45;
        std::vector<std::pair<std::string, double>> widest{
            {heading1, room}, {heading2, room}, {" 1000.0  99999  99999   360 / 199 ", room}};
        if (front) widest.push_back({std::string(34, ' ') + " 360" + separator + "199.9", room});
        FitPrintedType(widest, rowHeight);
    }
    long rowColour = White() ? 1 : 10;
    long first = 0, last = 0, position = 0;
    // Remembered now, because the code may be reset to 0 below, and the full draw must then keep
    // the scrolled window rather than start again at the first level.
    const bool scrolled = code > 100;
    const bool invert = front ? On(Sys.HodoAnalInvert) : On(Sys.HodoInvert);
    if (code < 0) {
        code = static_cast<int16_t>(-code);
        rowColour = White() ? 4 : 14;
    } else if (code >= 1 && code <= 100) {
        // A single row of the frontal display takes the shown layer's colour (warm or cold), or
        // on a page laid across the text colour.
        rowColour = !front ? 12 : across ? Draw.ForeColorNum : FrontSymbols.FrontColour;
    }
    if (code == 0) {
        first = w.WindFirstShown;
        last = w.WindLastShown;
        // The frontal display lists its levels in the text colour.
        if (front) rowColour = Draw.ForeColorNum;
    } else if (code <= 100) {
        const long level = code;
        // The row stands where the last full draw put it: the frontal display keeps its own
        // order (its INVERT button), the hodograph view its own.
        if (level < w.TableFirst || level > w.TableLast) return;
        // Counts the rows that stand before this one. With the window starting at 1 and the
        // frontal order not inverted, level 5 gets 4, the loop below raises it to 5, and y is 690
        // + 5 * 90 = 1140, the same place as in a full draw.
        if (front) position = invert ? w.TableLast - level : level - w.TableFirst;
        else position = invert ? level - w.TableFirst : w.TableLast - level;
        first = last = level;
    } else {
        // TablePages is set by a full draw, and a table that fits on one page does not scroll.
        if (w.TablePages <= 1) return;
        if (code == 101 && w.TableLast < w.WindLastShown) ++w.TableFirst, ++w.TableLast;
        if (code == 102 && w.TableFirst > 1) --w.TableFirst, --w.TableLast;
        if (code == 103 && w.TableLast < w.WindLastShown) {
            w.TableFirst += kRowsPerPage;
            w.TableLast += kRowsPerPage;
            // A page past the end is pulled back to a full window. With 80 levels, 36 to 70 would
            // become 71 to 105 and is set to 46 to 80.
            if (w.TableLast > w.WindLastShown) {
                w.TableLast = w.WindLastShown;
                w.TableFirst = static_cast<int16_t>(w.WindLastShown - (kRowsPerPage - 1));
            }
        }
        if (code == 104 && w.TableFirst > 1) {
            w.TableFirst -= kRowsPerPage;
            w.TableLast -= kRowsPerPage;
            // The same at the lower end: 20 to 54 would become -15 to 19 and is set to 1 to 35.
            if (w.TableFirst < 1) {
                w.TableFirst = 1;
                w.TableLast = kRowsPerPage;
            }
        }
        first = w.TableFirst;
        last = w.TableLast;
        // Only with this word does a scroll repaint the frame, headings and buttons. Otherwise the
        // rows alone are drawn again in their places.
        if (Words.MSG == "ScrollPage") code = 0;
    }
    const long frameColour = White() ? 1 : 7;
    if (code == 0) {
        Lines(left - 45, 500, left + 1960 + a, 700 + height, frameColour, 1);
        // The frontal display names its wind column.
        Prints(left, 530, heading1, Draw.ForeColorNum);
        Prints(left, 630, heading2, Draw.ForeColorNum);
        Lines(left - 45, 760, left + 1960 + a, 760, Draw.ShadeColor, 0);
        // Rounds up to whole pages: 35 levels give 69 / 35 = 1, and 36 give 70 / 35 = 2.
        w.TablePages = static_cast<int16_t>((w.WindLastShown + kRowsPerPage - 1) / kRowsPerPage);
        if (!scrolled) {
            // The window holds up to 35 levels from the first level the wind column shows.
            w.TableFirst = static_cast<int16_t>(std::max<long>(1, w.WindFirstShown));
            w.TableLast = static_cast<int16_t>(std::min<long>(w.WindLastShown, w.TableFirst + kRowsPerPage - 1));
        }
        first = w.TableFirst;
        last = w.TableLast;
    }
    long step = -1;
    long from = last, to = first;
    // The hodograph view lists the top level first unless inverted; the frontal display the
    // lowest level first unless inverted.
    if (front != invert) {
        step = 1;
        from = first;
        to = last;
    }
    // The frontal display writes three zeros instead of a range.
    WriteHodoText(front ? 0 : from, front ? 0 : to, front ? 0 : step);
    // A single row starts from its stored place, while a full draw or a scroll counts from the
    // top.
    long n = (first == last && code != 0) ? position : 0;
    for (long level = from; step > 0 ? level <= to : level >= to; level += step) {
        // Skipped before the count goes up, so a level outside the sounding leaves no gap between
        // the rows.
        if (level < 1 || level > Snd.WindLvl) continue;
        ++n;
        const double y = 690 + n * rowHeight;
        const std::string row = HodoTableRow(level);
        if (On(HodoView.StormRelativeView) && !front) {
            // The whole row goes down in colour 13, then its first 21 characters (pressure and
            // both heights) are printed over it, so that only the storm-relative direction and
            // speed keep colour 13.
            Prints(left, y, row, 13);
            Prints(left, y, row.substr(0, 21), rowColour);
        } else {
            Prints(left, y, row, rowColour);
        }
        if (front) FrontWindText(level, left, n, rowHeight, code == 0, rowColour, separator);
    }
    if (!On(HodoView.DragHodoMarks)) {
        const long frame = White() ? 1 : 6;
        Lines(left - 45, 500, left + 1960 + a, 700 + height, frame, 1);
        if (!Printing() && !front) {
            Fontz(FontSans);
            TransY();
            Lines(880, 4380, 1280, 4520, frame, 2);
            Lines(865, 4365, 1295, 4535, frame, 1);
            Prints(955, 4405, "INVERT", Draw.BackColorNum);
            // The upper left corner of each button drawn is kept in TableButtonCorners: slot 2 for
            // INVERT, slots 0 and 1 for single steps, 3 and 4 for pages.
            w.TableButtonCorners[2][0] = 880;
            w.TableButtonCorners[2][1] = 4380;
            if (code == 0 && w.TablePages > 1) {
                struct Button {
                    int x1, y1, x2, y2, tx, ty;
                    const char* text;
                    int slot;
                };
                static const Button kButtons[] = {{160, 4380, 560, 4520, 200, 4405, "Scroll UP", 0},
                                                  {160, 4530, 560, 4670, 200, 4555, "Scroll DN", 1},
                                                  {1600, 4380, 2030, 4520, 1650, 4405, "Page UP", 3},
                                                  {1600, 4530, 2030, 4670, 1650, 4555, "Page DN", 4}};
                for (const Button& b : kButtons) {
                    Lines(b.x1, b.y1, b.x2, b.y2, rowColour, 2);
                    Prints(b.tx, b.ty, b.text, Draw.BackColorNum);
                    w.TableButtonCorners[b.slot][0] = static_cast<int16_t>(b.x1);
                    w.TableButtonCorners[b.slot][1] = static_cast<int16_t>(b.y1);
                }
            }
            TransN();
        }
    }
}

void HodoHeightLabels(long colour, int16_t level, double x, double y) {
    const bool front = On(HodoView.HodoFrontMode);
    if (!On(HodoView.HodoDisplay) && !front) return;
    Fontz(On(HodoView.FusionMode) ? FontSans : FontHodo);
    TransY();
    // The frontal display labels by standard pressures whatever HodoDataLabels says.
    const int16_t kind = front ? 1 : Hodo.HodoDataLabels;
    std::string text;
    if (kind == 1 || kind == 2) {
        // Rounded to a whole number before the comparison, so a level at 499.7 still counts as
        // 500.
        const long p = vb::CLng(GetPRESS(Snd.HGT(level) + Snd.ElevM));
        // Kind 2 labels every level. Kind 1 labels the lowest level and those on the standard
        // lists.
        bool shown = kind == 2 || level == 1;
        static const long kBoth[] = {1000, 925, 700, 500, 400, 300};
        static const long kHodo[] = {850, 250, 200, 150, 100, 70, 50, 40, 30, 20, 10, 5, 1};
        static const long kFront[] = {900, 800, 600};
        for (long s : kBoth) shown = shown || p == s;
        if (!front)
            for (long s : kHodo) shown = shown || p == s;
        else
            for (long s : kFront) shown = shown || p == s;
        if (shown) text = vb::Format(static_cast<double>(p), "###0");
    } else if (kind == 3 || kind == 4) {
        double h = Snd.HGT(level);
        if (Cfg.HeightMode_s == "MSL") h += Snd.ElevM;
        if (Cfg.ThermoUnits_s == "F") h = vb::RoundEven(h / 0.3048);
        // The test follows the unit conversion, so kind 3 picks round values in the unit shown:
        // 3048 m is labelled as 10000 in feet.
        if (kind == 4 || static_cast<long>(vb::RoundEven(h)) % 1000 == 0) text = vb::Format(h, "#####0");
    }
    if (!text.empty()) Prints(x - 70, y - 100, text, colour);
    TransN();
}

void HodoLines() {
    WHATSUB("HodoLines");
    const HodoGeometryState& g = HodoGeo;
    if (On(HodoView.HodoDisplay) || On(HodoView.HodoFrontMode)) {
        // The masks cover whatever the trace drew outside the box, so they come after the trace,
        // and the outline comes last because the masks share its edges.
        const long box = Draw.BackColorNum;
        Lines(-100, 0, g.HodoBoxLeft, 8000, box, 2);
        Lines(0, 0, 10000, g.HodoBoxTop, box, 2);
        Lines(g.HodoBoxLeft, g.HodoBoxBottom, 10000, 8000, box, 2);
        Lines(g.HodoBoxRight, g.HodoBoxTop, 10000, g.HodoBoxBottom, box, 2);
        if (Printing()) Lines(0, 0, g.HodoBoxRight, g.HodoBoxTop - 1000, box, 2);
    }
    if (On(HodoView.HodoPanel) && !On(HodoView.FusionMode)) PenWidth(2, 2);
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(g.HodoBoxLeft, g.HodoBoxTop, g.HodoBoxRight, g.HodoBoxBottom, Draw.ForeColorNum, 1);
    PenWidth(DefaultDrawWidth() + 1, 1);
}

double HodoPressureScaleX() {
    double x0 = HodoGeo.HodoBoxRight + (On(HodoView.FusionMode) ? 350 : 250);
    if (On(HodoView.HodoSequenceMode)) x0 += 300;
    return x0;
}

// Measures with the font HodoPressureScale uses for its labels, and leaves that font selected.
double HodoPressureLabelsLeft() {
    Fontz(FontLabel);
    return HodoPressureScaleX() - PrintSizer("1000").Width;
}

void HodoPressureScale() {
    WHATSUB("HodoPressureScale");
    Fontz(FontLabel);
    const double x0 = HodoPressureScaleX();
    const double top = Layout.DiagTop, bottom = Layout.DiagBottom;
    Lines(x0, top, x0, bottom, 0, 0);
    Lines(x0, bottom, x0 + 50, bottom, 0, 0);
    auto scale = [&](int from, int to, int step, auto labelled) {
        bool candidate = true;
        for (int p = from; p <= to; p += step) {
            const double y = Skew(p, "");
            if (y >= bottom) continue;
            const bool label = labelled(p, candidate);
            // Flipped before the limit is tested, so the alternation counts from 100 whatever
            // HodoMBLimit is. With a limit of 850, the 850 tick stays bare and 900 is labelled.
            candidate = !candidate;
            if (p < Hodo.HodoMBLimit) continue;
            Lines(x0, y, x0 + 50, y, 0, 0);
            if (label) {
                const std::string t = vb::Trim(vb::Str(p));
                const TextSize s = PrintSizer(t);
                Prints(x0 - s.Width, y - s.Height / 2, t, 0);
            }
        }
    };
    scale(100, 1000, 50, [](int, bool candidate) { return candidate; });
    if (Cfg.MBLimit < 100) scale(10, 90, 10, [](int p, bool) { return p == 10 || p == 50; });
    Fontz(FontFixedLarge);
    const std::string unit = Pgm.PressureUnits_s;
    const double x = On(HodoView.FusionMode) ? x0 - PrintSizer(unit).Width * HodoView.ZoomFactor : x0 - 50;
    Prints(x, bottom + 35, unit, Draw.ForeColorNum);
}

void HodoTopPressure() {
    double h = Cfg.HodoDepthTop * 1000.0;
    if (Cfg.HeightMode_s == "MSL") h += Snd.ElevM;
    double p = HeightPressure(h, "METER");
    // When HeightPressure finds no place for the height, the pressure comes from Scaler, always
    // with the station's elevation added.
    if (p == kNoHeightPlace) p = Scaler(Cfg.HodoDepthTop * 1000.0 + Snd.ElevM, "METER", "P");
    const long whole = static_cast<long>(p);
    int16_t result = 1;
    // Runs downward and stops at the first step not above the pressure: 712.6 is cut to 712 and
    // gives 700, while 42 passes every step and leaves 1.
    for (int16_t level = 850; level >= 50; level -= 50)
        if (whole >= level) {
            result = level;
            break;
        }
    Hodo.HodoMBLimit = result;
}

}  // namespace velt
