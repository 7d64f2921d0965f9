/*
 * Draws a cross section from the dataset in memory and answers the mouse over it.
 * CrossSection_GraphX runs a whole redraw: it filters the winds, lets GraphStart set up layout and
 * ranges, then takes each panel through vertical lines, scales, hooks, labels and frame. XDraw
 * holds the shared state. CrossSection_VerticalLines must run before the sounding labels, axis
 * numbers, highlight and read-out, because it fills the XDraw.PosX they use. Words.MSG carries the
 * axis side to the scale routines and "error" back to the panel loop. The RedrawFill functions put
 * back what a colour fill covered.
 */
#include "xsection/SectionDrawing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "analysis/StandardAtmosphere.h"
#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/ConfigTitle.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Frame.h"
#include "diagram/WindProfile.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionKeys.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMessages.h"
#include "xsection/SectionState.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionViewFiles.h"

namespace velt {

namespace {

// Right limit for the read-out text in drawing units; Readout keeps 25 units free at both sides.
constexpr double kSurfaceWidth = 6440;

long Fore() { return Draw.ForeColorNum; }
long Back() { return Draw.BackColorNum; }
long GridColor() { return Draw.ShadeColor; }

void Check(const std::string& proc, const std::string& text) {
    if (Log.LogFlag == -1) LogWrite("CrossSection:" + proc + ":" + text);
}
void Point(const std::string& text) { Check("GraphX", text); }

// Both conditions count: the failure paths clear DataSet_s and leave iSetX and the arrays as they
// are, and that alone makes the section count as not loaded.
bool Loaded() { return !Words.DataSet_s.empty() && Section.iSetX > 0; }
bool TimeSection() { return Section.Method == section::Time; }
bool ReverseTime() { return Section.Direction_s == section::Reverse && TimeSection(); }
bool SplitScreen() { return SectionView.WideSkewTOn != 0; }
bool DTGvalid() { return Section.DTGfound != 0; }

// A hook that is not set skips its step, so the drawing runs without the part that would have
// supplied it.
void Run(const std::function<void()>& hook) {
    if (hook) hook();
}

void Persistent(bool on) {
    if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(on);
}

// The label step: about 25 labels at most along the axis.
int LabelStep() { return (Section.iSetX + 24) / 25; }

// The position along the section axis in miles or time units. XDraw.PosX is a different array: the
// drawing x that CrossSection_VerticalLines computes from this one.
float DistX(int i) { return XData.PosX(i); }

void CreationError() {
    const std::string text = std::string("VELT encountered an unexpected error.") + std::string(vb::CrLf2) +
                             "The first and/or last sounding may contain errors." + std::string(vb::CrLf2) +
                             "Verify that the DTG information of the first and last sounding increases with time.  "
                             "The DTG of the last sounding must be greater that the first sounding." +
                             std::string(vb::CrLf2) + "DTG  =  Date-Time-Group  =  YYYY-MM-DD  HH:NN:SS";
    SectionDrawBox(text, platform::style::OKOnly, "Cross-Section creation error ...");
    // GraphX tests for this word after the vertical lines: it skips the panel's contents and
    // clears the dataset name.
    Words.MSG = "error";
    XAutoload_s.clear();
}

void SelectFont() { SelectSectionTextFont(); }

// Draws one side scale in the unit named. "km/ft" is accepted on the right side, and an unknown
// name draws nothing. The side itself goes through Words.MSG, which the caller sets to "left" or
// "right" first.
void AxisByScale(const std::string& scale, bool right) {
    const int16_t last = XDraw.Lastloop;
    if (scale == "mb") PressureAxis();
    else if (scale == "km") HeightAxisMeters(last);
    else if (scale == "ft") HeightAxisFeet(last);
    else if (right && scale == "km/ft") HeightAxisKmFt(last);
}

// A single panel follows the general winds switch and several panels their own switches, with the
// panel number held to 1..4 so the index stays in range.
bool PanelWinds(int p) {
    if (SectionView.SectionPanels == 1) return XOpts.PlotWindsTF != 0;
    return XOpts.PanelWindsTF[size_t(std::clamp(p, 1, 4))] != 0;
}

// With one panel GraphTop and GraphBottom are left as they stand; with several they take the edges
// of panel p. A SectionScale that is already alive has to be refreshed afterwards, as GraphX does.
void SetPanel(int p) {
    if (SectionView.SectionPanels > 1) {
        XDraw.GraphTop = XDraw.PanelTop[size_t(p)];
        XDraw.GraphBottom = XDraw.PanelBottom[size_t(p)];
    }
}

// DrawGridTF cleared for the axis pass and put back however the pass ends.
class GridHeldOff {
public:
    GridHeldOff() : kept_(XOpts.DrawGridTF) { XOpts.DrawGridTF = 0; }
    ~GridHeldOff() { XOpts.DrawGridTF = kept_; }
    // A copy would write the kept value back a second time, at the end of its own life.
    GridHeldOff(const GridHeldOff&) = delete;
    GridHeldOff& operator=(const GridHeldOff&) = delete;

private:
    int16_t kept_;
};

// The box of the read-out strip under the graph, erased.
void EraseReadout(double fromY, double toY) { Lines(1, fromY, 8000, toY, Back(), 2); }

}  // namespace

// Shows a message box, or in unattended, real-time and timer-driven drawing stores and logs the
// text and returns the default answer of the box style. Callers therefore get an answer either
// way, and a redraw without a user does not wait for one.
int SectionDrawBox(const std::string& text, int style, const std::string& title) {
    const bool unattended = SectionUnattended() || XDraw.RealTimeSection != 0 || XDraw.TimerRedraw != 0;
    if (!unattended) return platform::CurrentPrompts().MsgBox(text, style, title);
    Words.StoredError = text;
    Words.ErrorFlag = -1;
    LogCheck("CrossSection:quiet  " + title + ": " + text);
    return platform::ScriptedPrompts::DefaultAnswer(style);
}

// Rebuilds the working winds from the copies as read, so lowering the threshold brings removed
// levels back. Kept levels are packed from 1 upward: with "SNR", a threshold of 5 and qualities 2,
// 7, 3, 9, levels 1, 2 and 4 become 1, 2 and 3 and WindLvlX becomes 3. SNRx is not packed and
// stays indexed by the original levels. Without a quality flag nothing changes.
void FilterWindsByQuality(float threshold) {
    SectionDatasetState& x = XData;
    XDraw.LessWinds = 0;
    if (!x.SNRFlag) return;
    const int n = Section.iSetX;
    const int levels = x.snrWindLvl;
    Point("101  snrWindLvl =" + vb::Str(levels));
    Point("102  SNRthresh =" + vb::Str(threshold));
    x.HGTx.redim(n, levels);
    x.DIRx.redim(n, levels);
    x.SPDx.redim(n, levels);
    x.VVELx.redim(n, levels);
    const bool snr = x.SNRName == "SNR";
    int kept = 0;
    for (int i = 1; i <= n; ++i) {
        kept = 0;
        for (int k = 1; k <= levels; ++k) {
            const float q = x.SNRx(i, k);
            // Level 1 stays whatever its quality. For "SNR" a higher value is better; for a
            // quality of another name a lower one is, so the comparison turns round.
            const bool pass = k == 1 || (snr ? q >= threshold : q <= threshold);
            if (!pass) continue;
            ++kept;
            x.HGTx(i, kept) = x.HGTxAll(i, k);
            x.DIRx(i, kept) = float(x.DIRxAll(i, k));
            x.SPDx(i, kept) = x.SPDxAll(i, k);
            x.VVELx(i, kept) = x.VVELxAll(i, k);
        }
        x.WindLvlX(i) = int16_t(kept);
    }
    if (n >= 1 && kept < levels) XDraw.LessWinds = -1;
}

// Marks the section as not coloured. Among other things this moves the printed title from y 50
// back to 300 units above the graph.
void ColorBarClear() {
    Check("ColorBarClear", "100");
    XDraw.Colorized = 0;
    XDraw.MeteoCount = 0;
}

// Prepares what the panels share: pressure and height limits, layout, background, fonts and the
// wind colour range. It reads the working winds up to WindLvlX, so FilterWindsByQuality has to run
// first.
void GraphStart() {
    WHATSUB("GraphStart");
    SectionRenderState& d = XDraw;
    Check("GraphStart", "100  DataSet$ = " + Words.DataSet_s);
    if (Cfg.TTdThickLines > 1) PenWidth(Pgm.ThickLines + 1, 1);
    // A time section starts at its own largest surface pressure; other sections, and an empty
    // window, start at 1050 mb.
    d.BottomPressure = TimeSection() && Loaded() ? XData.MaxSfcPrs : 1050.0f;
    d.MeanSfcPress = XData.MeanSfcPrsX;
    d.MaxWindSpeed = Loaded() ? XData.MaxSPDx : 0.0f;
    CrossSection_GraphXset();
    if (!Words.DataSet_s.empty() && XView.AutoTopTF) MBAutoSelectX();
    platform::Surface& t = DrawTarget();
    // A new background colour clears the surface: a panel redrawn alone keeps the others.
    if (t.BackColor() != ResolveColor(Back())) t.SetBackColor(ResolveColor(Back()));
    // The "null" redraw erases just its own panel later, and a timer redraw paints over the
    // picture as it is, so neither draws the frame anew.
    if (d.GX_s != "null" && d.TimerRedraw == 0) Frame();
    Fontz(XFonts.SectionTextFont);
    if (Printing()) {
        Fontz(XFonts.PrintTextFont);
        t.SetDrawMode(platform::drawmode::CopyPen);
        t.SetFillStyle(platform::fillstyle::Solid);
    }
    TransY();
    d.TopHeightM = float(GPM(SectionView.TopPressure, 0));
    // Feet from metres: a top at 3048 m gives 10000 ft.
    d.TopHeightFt = float(d.TopHeightM / 0.3048);
    Check("GraphStart", "100  iSetx =" + vb::Str(Section.iSetX));
    if (!Words.DataSet_s.empty() && Section.iSetX > 1) {
        SectionScale scale;
        // Start values beyond real speeds, so the first visible wind replaces both. If no wind is
        // visible the maximum stays negative, also after the unit conversion, and GraphX then
        // skips the wind colouring.
        d.WindColorMax = -999;
        d.WindColorMin = 999;
        for (int i = 1; i <= Section.iSetX; ++i)
            for (int j = 1; j <= XData.WindLvlX(i); ++j) {
                // Wind heights count from the station, so its elevation is added before the height
                // is turned into a y position.
                double y = vb::CInt(SectionHeightY(XData.HGTx(i, j) + XData.ElevXM(i), "METER"));
                if (Cfg.HeightMode_s == "AGL") y -= WindProfile.ElevOffsetY;
                // y grows downward: a value above GraphBottom lies under the graph, one at or
                // below GraphTop lies over it. Such winds do not widen the colour range.
                if (y > d.GraphBottom || y <= d.GraphTop) continue;
                const float spd = XData.SPDx(i, j);
                if (spd > d.WindColorMax) d.WindColorMax = vb::CInt(spd);
                if (spd < d.WindColorMin) d.WindColorMin = int(std::floor(spd));
            }
        // The colour range begins at calm, whatever the slowest visible wind is.
        d.WindColorMin = 0;
    }
    // The dataset's speeds are in knots and the limits go to the unit of display: 63 knots become
    // 32 m/s (32.41 rounded) or 73 mph (72.55 rounded).
    if (XOpts.XWindUnits_s == "M/S") {
        d.WindColorMax = vb::CInt(d.WindColorMax * 0.514444);
        d.WindColorMin = vb::CInt(d.WindColorMin * 0.514444);
    } else if (XOpts.XWindUnits_s == "MPH") {
        d.WindColorMax = vb::CInt(d.WindColorMax * 1.15155);
        d.WindColorMin = vb::CInt(d.WindColorMin * 1.15155);
    }
    Check("GraphStart", "999");
}

// Picks a font pair by label size and line weight, because the printer needs other sizes than the
// screen. Thin lines or several panels take the plain fonts: small plain labels use PrintTextFont
// on the screen and SectionTinyFont on the printer.
void ContourLabelFont() {
    TransN();
    const bool small = XOpts.ContourLabels_s == "small";
    const bool plain = XOpts.ContourThickness == 1 || SectionView.SectionPanels > 1;
    const SectionFontSet& f = XFonts;
    const platform::Font& screen =
        small ? (plain ? f.PrintTextFont : f.SectionBoldSmallFont) : (plain ? f.SectionTextFont : f.SectionBoldFont);
    const platform::Font& printer =
        small ? (plain ? f.SectionTinyFont : f.SectionBoldFont) : (plain ? f.SectionTextFont : f.SectionBoldLargeFont);
    ScreenSurface().SetFont(screen);
    if (Printing()) DrawTarget().SetFont(printer);
}

// Draws the marker of a sounding in invert mode, so a second call with the same arguments removes
// it; callers have to keep count of whether it is showing. In split screen the passed top and
// bottom are replaced by the cursor's own limits, and nothing is drawn during a comparison redraw.
// With keep 0 the call switches persistent drawing on and off itself; otherwise it leaves that
// state alone.
void CrossSection_LineHighlight(int s, float x, int top, int bottom, int keep) {
    WHATSUB("LineHighlight");
    const SectionRenderState& d = XDraw;
    if (SplitScreen()) {
        if (d.CompareX > 0) return;
        top = d.CursorTop;
        bottom = d.CursorBottom;
    }
    if (keep == 0) Persistent(true);
    platform::Surface& t = DrawTarget();
    t.SetDrawMode(platform::drawmode::Invert);
    t.SetDrawWidth(SplitScreen() && (s == 1 || s == Section.iSetX) ? 5 : 2);
    // The line is a box of no width: drawn as a line of the pen's width, which the second
    // call in invert mode erases again.
    Lines(x, top - 5, x, bottom + 10, 12, 0);
    t.SetDrawWidth(Pgm.ThickLines + 1);
    float aspect = 1;
    Circles(x - 5, top - 25, 12, 15, platform::fillstyle::Solid, aspect);
    Circles(x - 5, bottom + 25, 12, 15, platform::fillstyle::Solid, aspect);
    // Back to normal drawing; left in invert mode, whatever is drawn next would invert the picture
    // instead of covering it.
    t.SetDrawMode(platform::drawmode::CopyPen);
    if (keep == 0) Persistent(false);
}

// Turns axis positions into drawing x, stores them in XDraw.PosX and draws the sounding lines. In
// a distance section with positions 0, 50 and 200, EdgeLeft 600 and base 4000, span is 200 and x
// becomes 600, 1600 and 4600. On a failure it sets Words.MSG to "error" and returns with PosX only
// partly filled or not filled.
void CrossSection_VerticalLines(int panel, const std::string& caller) {
    WHATSUB("VerticalLines");
    SectionRenderState& d = XDraw;
    const int n = Section.iSetX;
    if (n < 1) return;
    const bool reverse = ReverseTime();
    float span;
    if (reverse) {
        // The walk goes from sounding iSetX at the right edge to sounding 1 at the left. The
        // offset and the span change sign together, so the ratio stays positive: for times 0, 60,
        // 120 the span is -120, and sounding 2 gets EdgeRight - (60 - 120) * base / -120, the
        // middle of the graph.
        span = DistX(1) - DistX(n);
        // Equal first and last positions, as with a single sounding, give no span; the axis value
        // itself then stands in as divisor.
        if (span == 0) span = DistX(n);
    } else if (TimeSection()) {
        span = DistX(n) - DistX(1);
        if (span == 0) span = DistX(1);
    } else {
        span = DistX(n);
        if (span == 0) span = DistX(1);
    }
    d.SpanX = span;
    // Without date-times a span that is not positive ends the drawing here. With them it passes,
    // and the forward branch below tests it again before dividing.
    if (!DTGvalid() && span <= 0) {
        CreationError();
        return;
    }
    d.PosX.redim(n);
    d.WxLastX = 0;
    const int first = XOrder.FirstX, last = XOrder.LastX, step = XOrder.StepX;
    for (int j = first; step > 0 ? j <= last : j >= last; j += step) {
        double x;
        double lineX;
        if (reverse) {
            x = d.EdgeRight - (DistX(j) - DistX(first)) * d.base / span;
            d.PosX(j) = float(x);
            // The last line is drawn on the frame edge itself, while PosX keeps the computed
            // position.
            lineX = j == last ? d.EdgeLeft : x;
        } else {
            if (span <= 0) {
                CreationError();
                return;
            }
            if (TimeSection())
                x = d.EdgeLeft + (DistX(j) - DistX(first)) * d.base / span;
            else
                x = d.EdgeLeft + DistX(j) * d.base / span;
            d.PosX(j) = float(x);
            lineX = j == last ? d.EdgeRight : x;
            // Positions may repeat but not go back. Clearing DataSet_s makes Loaded() false, so
            // the later steps do not draw from a half-filled PosX.
            if (j > first && d.PosX(j) < d.PosX(j - 1)) {
                SectionDrawBox("Date/Time values are decreasing instead of increasing.", platform::style::Exclamation,
                               "DTG problem");
                Words.MSG = "error";
                Words.DataSet_s.clear();
                XAutoload_s.clear();
                return;
            }
        }
        // Recolouring a panel needs the positions but not the lines, so the loop still fills PosX
        // to the end.
        if (d.PanelRecolor) continue;
        if (XOpts.SoundingLinesTF && !(caller == "none" && XOpts.TrendProjections))
            Lines(lineX, d.GraphTop, lineX, d.GraphBottom, GridColor(), 0);
        if (XOpts.WeatherSymTF && SectionView.SectionPanels == 1 && XDrawHooks.WeatherSymbols)
            XDrawHooks.WeatherSymbols(j, float(x));
        // Short ticks under the strip mark the soundings, so that the distance numbers of
        // AxisLabels stand between them.
        if (Section.Method == section::Distance && panel == 1 && d.MeteogramXmode == 0 && XOpts.DistType > 0 &&
            d.GraphBottom > 3500)
            Lines(lineX, d.StripBottom + 135, lineX, d.StripBottom + 280, GridColor(), 0);
    }
}

// Writes a label under every k-th sounding, at the x positions CrossSection_VerticalLines has
// stored.
void SoundingLabels() {
    WHATSUB("SoundingLabels");
    if (TimeSection() && XOpts.TimeLabels == 0) return;
    SelectFont();
    // Whole-number division: up to 25 soundings give step 1, 26 give step 2, and 60 give step 3,
    // which labels 1, 4, ... 58, or 20 labels.
    const int k = LabelStep();
    const int first = XOrder.FirstX, last = XOrder.LastX, step = XOrder.StepX * k;
    for (int j = first; step > 0 ? j <= last : j >= last; j += step) {
        std::string text;
        // Type 1 is the source file name, type 2 the information line up to its first blank ("n/a"
        // if it has none), type 3 the same line without its first seven characters. Another type
        // leaves the label empty.
        if (XOpts.LabelType == 1) {
            text = XData.SourceFileX(j);
        } else if (XOpts.LabelType == 2) {
            const std::string& info = XData.InfoX(j);
            const size_t blank = info.find(' ');
            text = blank == std::string::npos ? "n/a" : info.substr(0, blank);
        } else if (XOpts.LabelType == 3) {
            const std::string& info = XData.InfoX(j);
            text = info.size() > 7 ? info.substr(7) : "";
        }
        // The last stations' labels end inside the picture rather than run out of it.
        const platform::Surface& t = DrawTarget();
        const double right = (t.ScaleLeft() + t.ScaleWidth()) * Screen.ws - 30;
        const double x = std::min(XDraw.PosX(j) - 100.0, right - PrintSizer(text).Width);
        Prints(x, XDraw.GraphBottom + 25 * Screen.FontRatio, text, Fore());
    }
}

namespace {

// The label box and the numbers of the horizontal axis, with the axis title; the part of the
// distance and time labels after their early returns.
void AxisLabels(int labelY) {
    SectionRenderState& d = XDraw;
    const bool time = TimeSection();
    SelectFont();
    platform::Surface& t = DrawTarget();
    t.SetFillColor(Printing() ? ResolveColor(15) : ResolveColor(Back()));
    const double pad = time ? 130 : 100;
    long color = Fore();
    // HotSpotTest sets HoTitle and has the labels drawn again, which shows the box in the
    // highlight colour and marks the title as editable.
    if (d.HoTitle == 1) {
        color = 9;
        d.XTitleEdit = -1;
    } else {
        d.XTitleEdit = 0;
    }
    const double h = PrintSizer("x").Height;
    // The box is stored as well as drawn: HotSpotTest compares the pointer with these four edges,
    // so the sensitive area follows the labels to wherever they were last written.
    d.HotLeft = d.GraphLeft - 380;
    d.HotRight = float(d.GraphLeft + d.base + pad);
    d.HotTopY = float(labelY - 0.005 * h);
    d.HotBottomY = float(labelY + h);
    // Clears the old numbers first; otherwise a redraw in another colour or unit would write over
    // them.
    Lines(d.HotLeft, d.HotTopY, d.HotRight, d.HotBottomY, Back(), 2);
    if (!d.MeteogramXmode) Lines(d.HotLeft, d.HotTopY, d.HotRight, d.HotBottomY, color, 1);
    const int n = Section.iSetX;
    int ii = XOrder.FirstX, jj = XOrder.LastX;
    // A distance number belongs to the gap before a sounding, so n soundings have n - 1 numbers
    // and sounding 1 has none. The end of the walk that holds sounding 1 is moved to 2, in either
    // direction.
    if (!time) {
        if (XOrder.StepX > 0) ii = 2;
        else jj = 2;
    }
    const int step = XOrder.StepX * LabelStep();
    std::string unit;
    if (!time) unit = XOpts.DistType == 1 ? "nm" : XOpts.DistType == 2 ? "km" : "mi";
    if (!d.CustomXTitle) {
        for (int j = ii; step > 0 ? j <= jj : j >= jj; j += step) {
            double x, value;
            if (!time) {
                if (j < 2) continue;
                // The number stands at the middle of the gap, shifted 80 units left. For soundings
                // at x 1600 and 4600 and positions 50 and 200 it is written at 3020 and reads 150
                // nm, 278 km or 173 mi. When the label step is above 1 it is still the gap to the
                // direct neighbour, not to the last labelled sounding.
                x = vb::CInt((d.PosX(j - 1) + d.PosX(j)) / 2.0 - 80);
                value = DistX(j) - DistX(j - 1);
                if (XOpts.DistType == 2) value *= 1.852;
                else if (XOpts.DistType != 1) value *= 1.1507794;
            } else {
                x = vb::CInt(d.PosX(j) - 40);
                value = DistX(j);
            }
            Prints(x, labelY, vb::Format(value, "####0"), color);
        }
    }
    if (time) {
        unit = XData.TimeMode;
        // The span in the dataset's own time unit, turned into hours below: 360 in "Minutes" gives
        // 6, 2 in "Days" gives 48.
        const double hours = DistX(n) - DistX(1);
        if (unit == "Hours") {
            d.ProjectionHours = float(hours);
        } else if (unit == "Days") {
            d.ProjectionHours = float(hours * 24);
        } else if (unit == "Minutes") {
            d.ProjectionHours = float(hours / 60);
        } else {
            // With another time word ProjectionHours keeps its earlier value, the user is told,
            // and the axis loses its unit text. The numbers are already drawn by then.
            const std::string cr(vb::CrLf2);
            SectionDrawBox("Data time range is insufficient for projection analyses." + cr + "TimeMode = " + unit + cr +
                               "DataSet = " + Paths.DriveX + Words.DataSet_s + cr +
                               "If unable to resolve, contact NIV for assistance.",
                           platform::style::Information, "DTG limitation");
            unit.clear();
            if (Modes.CustomViewMode) Run(XDrawHooks.ClearPanelTimeAxis);
        }
    }
    Prints(d.GraphLeft - 350, d.GraphBottom + d.StripHeight + 165, d.CustomXTitle ? d.XTitle_s : unit, color);
    t.SetFillStyle(platform::fillstyle::Transparent);
    if (!d.MeteogramXmode) Lines(d.HotLeft, d.HotTopY, d.HotRight, d.HotBottomY, color, 1);
}

void TimeLabelsOfDates() {
    if (XDrawHooks.RealTimeLabels) XDrawHooks.RealTimeLabels();
    else NumericTimeLabels();
}

}  // namespace

// Goes straight to AxisLabels. A detour through CrossSection_Disting could come back here by way
// of TimeLabelsOfDates and not end.
void NumericTimeLabels() {
    const SectionRenderState& d = XDraw;
    AxisLabels(d.GraphBottom + d.StripHeight + 165);
}

// Chooses between date labels, plain numbers and none for the horizontal axis. labelY is set
// before the early returns, so the caller has it even when nothing is drawn.
void CrossSection_Disting(int& labelY) {
    WHATSUB("Disting");
    const SectionRenderState& d = XDraw;
    labelY = d.GraphBottom + d.StripHeight + 165;
    // A graph whose strip ends above y 3500 gets no axis labels.
    if (d.GraphBottom + d.StripHeight < 3500) return;
    Check("Disting", "300  DistType=" + vb::Str(XOpts.DistType));
    if (TimeSection() && (d.RealTimeSection || (XOpts.DTGLabelsTF && DTGvalid()))) {
        TimeLabelsOfDates();
        return;
    }
    if (!TimeSection() && XOpts.DistType == 0) return;
    AxisLabels(labelY);
}

namespace {

// The side scales of panel p without grid lines (the colour fill covered them).
void FillPanelAxes(int p) {
    // Poses as GraphX's pass over panel p by setting its edges and Lastloop. Lastloop and
    // Words.MSG are put back, since MSG also carries results between other steps. GraphTop and
    // GraphBottom are not, so the caller has to restore them.
    SectionRenderState& d = XDraw;
    SetPanel(p);
    const int16_t keptLast = d.Lastloop;
    const std::string keptMsg = Words.MSG;
    d.Lastloop = int16_t(SectionView.SectionPanels == 1 || p == SectionView.SectionPanels ? 1 : 0);
    {
        // Built after SetPanel so that it belongs to this panel's edges; GraphX likewise refreshes
        // its scale after each SetPanel.
        SectionScale scale;
        GridHeldOff held;
        Words.MSG = "left";
        SelectFont();
        AxisByScale(XOpts.LeftScale_s, false);
        Words.MSG = "right";
        AxisByScale(XOpts.RightScale_s, true);
    }
    Words.MSG = keptMsg;
    d.Lastloop = keptLast;
}

// The labels of the horizontal axis under the panel now drawn.
void FillAxisLabels() {
    if (DTGvalid()) {
        TimeLabelsOfDates();
    } else {
        Check("Colorize", "488  iPanelLoop=");
        int labelY = 0;
        CrossSection_Disting(labelY);
        Check("Colorize", "489  iPanelLoop=");
    }
}

}  // namespace

void RedrawFillTerrain() {
    if (!Loaded()) return;
    SectionScale scale;
    Run(XDrawHooks.Land);
}

// Draws winds, grid, side scales and labels again on top of a colour fill, in that order. A panel
// whose winds are switched off is left as the fill made it. The graph edges are the same on return
// as on entry.
void RedrawFillOverlays(int panel) {
    if (!Loaded()) return;
    const int panels = SectionView.SectionPanels;
    const int p = panels == 1 ? 1 : std::clamp(panel, 1, 4);
    if (!PanelWinds(p)) return;
    SectionRenderState& d = XDraw;
    const int top = d.GraphTop, bottom = d.GraphBottom;
    {
        SectionScale scale;
        Run(XDrawHooks.PlotSectionWinds);
    }
    if (XOpts.MergeYAxesTF) {
        Run(XDrawHooks.SectionGridLines);
        FillPanelAxes(p);
        // FillPanelAxes has moved the edges, and the horizontal labels are placed from
        // GraphBottom, so the edges go back before the labels are drawn.
        d.GraphTop = top;
        d.GraphBottom = bottom;
        // Without date-times the labels are drawn under whichever panel was filled; with them just
        // for a single panel or the lower of two. Three or more panels are handled below.
        if (!DTGvalid() || panels == 1 || (panels == 2 && p == 2)) FillAxisLabels();
        // The panel under this one lost its top scale labels to the fill; the last panel its
        // sounding and axis labels.
        if (panels >= 3) {
            if (p < panels) {
                FillPanelAxes(p + 1);
            } else {
                SoundingLabels();
                FillAxisLabels();
            }
        }
    }
    d.GraphTop = top;
    d.GraphBottom = bottom;
}

// Puts the highlight back after a fill has covered it. It draws in invert mode, so calling it
// while the old marker is still visible would erase that marker instead.
void RedrawFillCursor() {
    const SectionRenderState& d = XDraw;
    if (!SplitScreen() || d.LastCursorSounding < 1 || d.LastCursorSounding > Section.iSetX) return;
    // PosX has a slot 0, so its size must exceed the sounding number before that element may be
    // read.
    if (long(d.PosX.size()) <= d.LastCursorSounding) return;
    CrossSection_LineHighlight(d.LastCursorSounding, d.PosX(d.LastCursorSounding), d.GraphTop, d.GraphBottom, 1);
}

namespace {
void Readout(float x, float y);
}  // namespace

void SectionCursor(float x, float y) {
    WHATSUB("SectionCursor");
    try {
        Readout(x, y);
    } catch (const vb::RuntimeError&) {
        // WHATSUB is called again so that this routine's name is the current one when Errors()
        // reports; routines called in between may have set theirs.
        WHATSUB("SectionCursor");
        Errors();
    }
}

namespace {
void Readout(float x, float y) {
    SectionRenderState& d = XDraw;
    if (d.RealTimeSection) return;
    TransN();
    d.ReadoutTextColor = Pgm.ScreenColor == 15 ? 4 : 10;
    const int n = Section.iSetX;
    int from = 1, to = n;
    // While a read-out is showing, just its own sounding is tested. Moving off it resets
    // ReadoutSounding to 0, and the next call searches all soundings again.
    if (d.ReadoutSounding != 0) {
        if (d.ReadoutSounding > n) {
            d.ReadoutSounding = -1;
            return;
        }
        from = to = d.ReadoutSounding;
    }
    d.ReadoutSounding = 0;
    d.ReadoutSoundingX = 0;
    if (Modes.CustomViewMode) {
        Fontz(XFonts.SectionTitleFont);
        TransY();
    } else {
        Fontz(XFonts.PrintTextFont);
    }
    d.TextHeightX = vb::CInt(PrintSizer("x").Height);
    // Catch distance to each side of a line, narrower from 50 soundings on. If two lines are both
    // within reach, the one with the lower number wins.
    const double tol = n < 50 ? 40 : 30;
    for (int i = from; i <= to; ++i) {
        const double top = SplitScreen() ? d.CursorTop : d.GraphTop;
        // The sensitive area reaches 3.5 percent of GraphBottom below the graph: to y 4140 for a
        // GraphBottom of 4000.
        const bool inside = y > top && y < d.GraphBottom * 1.035;
        if (inside && d.PosX(i) - tol <= x && x <= d.PosX(i) + tol) {
            if (Modes.CustomViewMode) {
                // In the custom view each panel has its own geometry, kept as a line of
                // comma-separated numbers: left, width, top, bottom. If the file is absent or
                // holds fewer than four values, the geometry in XDraw stays in use.
                std::ifstream in(Paths.DriveConfigs + "Fusion_" + std::to_string(d.FusionPanel + 1) + d.FusionSuffix +
                                 ".FUZ");
                std::string line;
                if (in && std::getline(in, line)) {
                    std::vector<double> v;
                    std::stringstream ss(line);
                    std::string item;
                    while (std::getline(ss, item, ',')) v.push_back(vb::Val(item));
                    if (v.size() >= 4) {
                        d.GraphLeft = float(v[0]);
                        d.base = float(v[1]);
                        d.GraphTop = int(v[2]);
                        d.GraphBottom = int(v[3]);
                    }
                }
            }
            const double row = d.GraphBottom + d.StripHeight + 250;
            EraseReadout(row + d.TextHeightX - 50, d.GraphBottom + d.StripHeight + 950);
            const std::string line1 = "Sounding:  " + XData.SourceFileX(i) + "  /  " + XData.InfoX(i);
            const double w = PrintSizer(line1).Width;
            // Centred on the sounding, then held inside the surface. A text 1200 wide at x 6300
            // would start at 5700 and is moved to 5215. The left limit is applied last, so a text
            // too wide for the surface starts at 25 and runs out on the right.
            double x1 = d.PosX(i) - w / 2;
            x1 = std::min(x1, kSurfaceWidth - 25 - w);
            x1 = std::max(x1, 25.0);
            Prints(x1, row + d.TextHeightX, line1, d.ReadoutTextColor);
            const std::string line2 = vb::Str(XData.LatX(i)) + " " + XData.LatHemX(i) + "   -  " + vb::Str(XData.LonX(i)) +
                                      " " + XData.LonHemX(i) + "   -   Elev:" + vb::Str(XData.ElevXM(i)) + " m";
            Prints(x1 + 375, row + 2.0 * d.TextHeightX, line2, d.ReadoutTextColor);
            d.CursorSounding = d.ReadoutSounding = d.ReadoutSoundingX = i;
            // These two flags make the erasing happen once: a hit arms them, and the next miss
            // inside the graph clears the text and resets ReadoutShown.
            d.ReadoutCleared = 0;
            d.ReadoutShown = -1;
            d.CategoryLegendDrawn = 0;
            d.MousePointer = 99;
            return;
        }
        if (inside) {
            if (d.ReadoutShown == -1) {
                d.ReadoutShown = 0;
                const double row = d.GraphBottom + d.StripHeight + 250 + d.TextHeightX;
                EraseReadout(row, d.GraphBottom + d.StripHeight + 700);
            }
            d.ReadoutSounding = 0;
            d.MousePointer = 0;
            if (x < d.GraphLeft - 25 || x > d.GraphLeft + d.base + 25) d.MousePointer = 0;
        } else if (y < d.GraphTop || y > d.GraphBottom) {
            d.MousePointer = 0;
        }
    }
    // Passes just once after a read-out has gone. The wider erase also takes the wind label, file
    // title and configuration line, which are drawn again below; ReadoutCleared then stops later
    // mouse moves from repeating it.
    if (d.ReadoutShown || d.ReadoutCleared) return;
    EraseReadout(d.GraphBottom + d.StripHeight + 250 + d.TextHeightX, d.GraphBottom + d.StripHeight + 950);
    d.ReadoutCleared = -1;
    Run(XDrawHooks.WindsPlotLabel);
    Run(XDrawHooks.FileTitle);
    if (!Modes.CustomViewMode) PrintConfig(Modes.Zoomed ? "Zoom Mode" : "");
}
}  // namespace

// Tells through Words.MSG whether the pointer is in the box AxisLabels last stored: "hot" inside,
// empty outside. HoTitle is set before the labels are redrawn, because AxisLabels takes its colour
// from it. Leaving the box resets HoTitle but does not redraw the labels here.
void HotSpotTest(float x, float y) {
    SectionRenderState& d = XDraw;
    Words.MSG.clear();
    d.HoTitle = 0;
    if (d.HotLeft < x && x < d.HotRight && d.HotTopY < y && y < d.HotBottomY) {
        d.HoTitle = 1;
        int labelY = 0;
        CrossSection_Disting(labelY);
        Words.MSG = "hot";
        d.MousePointer = 14;
    } else {
        d.MousePointer = 0;
    }
}

void SetHandCursor() {
    // Pointer 99 is the hand the window shows over a sounding line (the platform's own hand
    // pointer, no cursor file); the window starts with the default pointer.
    XDraw.MousePointer = 0;
}

// An empty argument keeps the current GX_s. A GX_s that is not empty limits the redraw to panel
// PanelX, and "null" also wipes that panel first. Runtime errors end the redraw and are reported
// here instead of reaching the caller.
void CrossSection_GraphX(const std::string& GXarg) {
    WHATSUB("GraphX");
    SectionRenderState& d = XDraw;
    try {
        Point("100  iSetX =" + vb::Str(Section.iSetX));
        // Comes before GraphStart, which takes the wind colour range from the filtered levels.
        FilterWindsByQuality(XOpts.SNRthresh);
        Point("105  LessWinds =" + vb::Str(d.LessWinds));
        Words.ErrorMSG.clear();
        if (!GXarg.empty()) d.GX_s = GXarg;
        GraphStart();
        WHATSUB("GraphX");
        // A distance section is drawn above sea level whatever height mode is chosen; the choice
        // applies to the other kinds.
        d.DrawHeightMode = Section.Method == section::Distance ? "MSL" : SectionView.SectionHeightMode;
        Point("110  DataSet$ = " + Words.DataSet_s);
        if (Loaded()) {
            Point("111  DataSet$ = " + Words.DataSet_s);
            Point("112  ElevXM(1) =" + vb::Str(XData.ElevXM(1)));
            if (TimeSection() || d.DrawHeightMode == "AGL") Snd.ElevM = XData.ElevXM(1);
        }
        Point("113  GX$ = " + d.GX_s);
        int first = 1, lastPanel = SectionView.SectionPanels;
        if (!d.GX_s.empty()) {
            if (SectionView.SectionPanels == 1) d.PanelX = 1;
            first = lastPanel = d.PanelX;
            Point("115  PanelX = " + vb::Str(d.PanelX));
            if (d.PanelX == 0) return;
        }
        // A comparison redraw overrides the panel chosen above.
        if (d.CompareX > 0) first = lastPanel = d.CompareX;
        Point("200  jPanelLoop=" + vb::Str(first) + "  kPanelLoop=" + vb::Str(lastPanel));
        // The vertical lines and both kinds of labels walk the soundings by XOrder, so it is set
        // before the first panel.
        if (Loaded()) SectionOrder();
        if (!Modes.CustomViewMode) {
            if (SplitScreen() && !XOpts.WidescreenTF) {
                d.SplitSkewShown = -1;
                if (XDrawHooks.WideSkewTplot) XDrawHooks.WideSkewTplot(0);
            } else {
                Run(XDrawHooks.HideSplitPicture);
            }
        }
        platform::Surface& t = DrawTarget();
        if (Printing()) t.SetFillStyle(platform::fillstyle::Transparent);
        SectionScale scale;
        for (int p = first; p <= lastPanel; ++p) {
            const std::string panel = "  iPanelLoop=" + vb::Str(p);
            const int panels = SectionView.SectionPanels;
            // Marks the last panel of this pass, which carries the labels under the graph. If
            // panel 2 of 4 is redrawn alone it is marked too, which is why the date labels below
            // test the position as well.
            d.Lastloop = (panels == 1 || (panels > 1 && p == lastPanel)) ? 1 : 0;
            SetPanel(p);
            scale.Refresh();
            // Emptied at once, so the rest of the pass runs like an ordinary redraw and may colour
            // the winds. The erased box reaches past the graph to take the side scales with it.
            if (d.GX_s == "null") {
                d.GX_s.clear();
                Persistent(true);
                t.SetFillColor(ResolveColor(Back()));
                Lines(d.GraphLeft - 600, d.GraphTop - 200, d.GraphLeft + d.base + 900, d.GraphBottom + 130, Back(), 2);
            }
            if (Loaded()) CrossSection_VerticalLines(1, "");
            if (Words.MSG != "error") {
                SelectFont();
                // The first pass draws the left scale with its grid lines under terrain and winds;
                // the second pass below repeats the scales on top.
                if (XOpts.DrawGridTF && !d.NoAxes) {
                    Words.MSG = "left";
                    AxisByScale(XOpts.LeftScale_s, false);
                }
                const bool winds = PanelWinds(p);
                if (Loaded()) {
                    Run(XDrawHooks.Land);
                    if (winds) Run(XDrawHooks.PlotSectionWinds);
                    if (XOpts.MergeYAxesTF) Run(XDrawHooks.SectionGridLines);
                }
                SelectFont();
                Point("201" + panel);
                // Terrain, wind and grid hooks have run since the edges were set, so edges and
                // scale are set afresh before the scales are drawn.
                SetPanel(p);
                scale.Refresh();
                Point("202" + panel);
                if (!d.NoAxes) {
                    // The scales on top of terrain and winds, without a second set of grid lines.
                    GridHeldOff held;
                    Words.MSG = "left";
                    AxisByScale(XOpts.LeftScale_s, false);
                    Words.MSG = "right";
                    AxisByScale(XOpts.RightScale_s, true);
                }
                SelectFont();
                if (!Words.DataSet_s.empty()) {
                    t.SetFillStyle(platform::fillstyle::Transparent);
                    Point("240" + panel + "  Lastloop=" + vb::Str(d.Lastloop));
                    if (d.Lastloop == 1) {
                        SoundingLabels();
                        if (!(TimeSection() && DTGvalid())) {
                            Point("243" + panel);
                            int labelY = 0;
                            CrossSection_Disting(labelY);
                            Point("244" + panel);
                        } else {
                            // With two or more panels the date labels need a graph that ends more
                            // than 100 units below the second-last panel, which is the lowest one.
                            const bool bottom = panels == 1 || SectionView.ComparePanel > 0 || Modes.CustomViewMode ||
                                                (panels >= 2 && d.GraphBottom > d.PanelBottom[size_t(panels - 1)] + 100);
                            if (bottom) TimeLabelsOfDates();
                        }
                    }
                    Point("250" + panel);
                    // A maximum of 0 or less means no wind to colour in the visible range. GX_s
                    // holds "WND" just for the duration of the call.
                    if (d.GX_s.empty() && winds && XOpts.WindColor == -1 && d.WindColorMax > 0 && XDrawHooks.Colorize) {
                        // Wind speed (analysis code 13) coloured over the panel's range.
                        d.GX_s = "WND";
                        XDrawHooks.Colorize("WindOnly", 13, float(d.WindColorMax), float(d.WindColorMin));
                        d.GX_s.clear();
                    }
                    Point("254" + panel);
                    if (d.Lastloop == 1) Run(XDrawHooks.FileTitle);
                    Point("256" + panel);
                }
            }
            // Without a dataset name the remaining panels are drawn as empty graphs with scales
            // and frame. MSG is cleared so that they are not skipped as well.
            if (Words.MSG == "error") {
                Words.MSG.clear();
                Words.DataSet_s.clear();
                d.SectionBusy = 0;
                d.RealTimeSection = 0;
                XData.XKind.clear();
            }
            Point("300" + panel);
            if (Printing() && Sys.PrintTitle && p == 1) {
                if (!Words.DataSet_s.empty()) Fontz(XFonts.SectionTitleFont);
                const int y = d.Colorized ? 50 : d.GraphTop - 300;
                CenterText(XTitles.ScreenTitle_s, vb::CInt(d.base / 2 + d.GraphLeft), int16_t(y), Fore());
            }
            Point("400" + panel);
            t.SetFillStyle(platform::fillstyle::Transparent);
            Lines(d.GraphLeft, d.GraphTop, d.GraphLeft + d.base, d.GraphTop + d.GraphHeight, Fore(), 1);
            if (d.Lastloop == 1 && !Modes.CustomViewMode && XDrawHooks.Logo) {
                LogoPlacement logo;
                logo.Visible = XOpts.LogoTF != 0;
                logo.File = XOpts.LogoFile_s;
                logo.UpperRight = XOpts.LogoPlace_s != "Down";
                const double r = (!XOpts.WidescreenTF || SplitScreen()) ? Screen.ws : 1.0;
                logo.Right = 6400 / r;
                logo.Left = d.GraphLeft / Screen.ws;
                logo.Bottom = d.GraphBottom;
                XDrawHooks.Logo(logo);
            }
        }
        Point("900");
        if (Loaded() && SplitScreen()) {
            SaveXKyes();
            // The redraw has painted over the highlight, so it is drawn again at the last cursor
            // sounding, or at sounding 1 if there was none. When both numbers are set and differ,
            // nothing is drawn here.
            if (d.LastCursorSounding == d.CursorSounding) d.CursorSounding = 0;
            if (d.LastCursorSounding == 0 || d.CursorSounding == 0) {
                const int s = d.LastCursorSounding != 0 ? d.LastCursorSounding : 1;
                if (s <= Section.iSetX && long(d.PosX.size()) > s)
                    CrossSection_LineHighlight(s, d.PosX(s), d.CursorTop, d.CursorBottom, 1);
                d.LastCursorSounding = s;
            }
        }
        // The title of the side just redrawn is emptied before the titles hook runs; the other
        // side's title is kept.
        if (d.CompareX > 0) {
            if (d.CompareX == 1) d.CompareTitle1_s.clear();
            else d.CompareTitle2_s.clear();
            Run(XDrawHooks.Titles);
        }
        Point("910");
        Point("998  iSetx =" + vb::Str(Section.iSetX));
        Point("999  DataSet$ = " + Words.DataSet_s);
    } catch (const vb::RuntimeError&) {
        WHATSUB("GraphX");
        Errors();
    }
}

}  // namespace velt
