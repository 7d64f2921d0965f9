/*
 * Draws and erases the section window's cursor marks, and keeps the position stored for the
 * sounding that interpolation makes in step with the line. Timer ticks toggle the interpolation
 * line, while CursorReadout toggles it too, then finds the pair of soundings around it and prints
 * and stores the position there. XCursorDraw remembers where marks were last drawn, because
 * erasing has to happen at the old place before the new one is used. InstallCursorDrawing hands
 * the steps to the input and drawing hooks, and RemoveCursorDrawing empties those hooks again.
 */
#include "xsection/SectionCursorDrawing.h"

#include <algorithm>
#include <cmath>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Surface.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionCursorLines.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionState.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

// The last argument of Lines: this value fills the box between the two corners, 0 draws a plain
// line.
constexpr int kFilledBox = 2;

long Back() { return Draw.BackColorNum; }
long Fore() { return Draw.ForeColorNum; }
bool WhiteScreen() { return Pgm.ScreenColor == 15; }

// Does nothing while no window has set the timer hook.
void Timer(bool on) {
    if (XInterpLinks.Timer1) XInterpLinks.Timer1(on);
}

// Drawing and erasing both come through here, so the end points agree as long as the frame and
// panels have not moved in between.
void VerticalLine(float x) { Lines(x, XDraw.GraphTop, x, LowestPanelBottom(), 0, 0); }

// The title's anchor: its left edge and its y as the titles last printed it.
int TitleAnchorX() { return XTitles.TitleLeft > 0 ? XTitles.TitleLeft : XInput.TitleX; }
// A stored value of 0 or less counts as not printed yet, and the input's title position is used
// instead.
int TitleAnchorY() { return XTitles.TitleY > 0 ? XTitles.TitleY : XInput.TitleY; }

}  // namespace

// PanelBottom is indexed by panel number from 1. The clamp keeps the index within 1 to 4, and a
// panel count of 0 is treated as one panel.
int LowestPanelBottom() {
    const int panels = std::clamp<int>(SectionView.SectionPanels, 1, 4);
    if (panels == 1) return XDraw.GraphBottom;
    return XDraw.PanelBottom[size_t(panels)];
}

void Timer1_Timer() {
    LogCheck("CrossSection:Timer1:100");
    InterpLineBlink();
}

// Inverting the same pixels twice restores them, so InterpLineShown must always match the picture.
// Example: the line shows at 3000 and CursorX is now 3400. The line at 3000 is inverted away and
// the flag cleared, then the line at 3400 is drawn and the flag becomes -1. The next tick inverts
// 3400 again and the flag returns to 0.
void InterpLineBlink() {
    if (!Draw.DrawSurface) return;
    SectionInterpolationState& c = XInterp;
    SectionCursorDrawState& r = XCursorDraw;
    platform::Surface& t = *Draw.DrawSurface;
    t.SetDrawMode(platform::drawmode::Invert);
    if (c.CursorX != r.InterpLineX) {
        // A line that is hidden at this moment of the blink must not be inverted at its old x, or
        // it would appear there and stay.
        if (c.InterpLineShown) {
            VerticalLine(r.InterpLineX);
            c.InterpLineShown = 0;
        }
        r.InterpLineX = c.CursorX;
    }
    VerticalLine(c.CursorX);
    t.SetDrawMode(platform::drawmode::CopyPen);
    c.InterpLineShown = c.InterpLineShown ? 0 : -1;
}

void CursorReadout() {
    SectionInterpolationState& c = XInterp;
    SectionCursorDrawState& r = XCursorDraw;
    Timer(false);
    InterpLineBlink();
    Timer(true);
    const bool draw = Draw.DrawSurface != nullptr;
    // Clears the previous readout at its stored place. The box starts 900 left of x because the
    // latitude and longitude texts begin 600 left of it.
    if (draw && r.ReadoutAnchor >= 0)
        Lines(r.ReadoutX - 900, r.ReadoutY, r.ReadoutX + 1500, r.ReadoutY + 500, Back(), kFilledBox);
    double h = 0;
    if (draw) {
        Fontz(XFonts.SectionTextFont);
        h = PrintSizer("D").Height;
    }
    const float x = c.CursorX + 100;
    const float y = float(c.ScrollTop + 150);

    // The pair of soundings around the cursor (the columns of every section, a reversed
    // time-section too, stand left to right in index order).
    CursorColumns(c.CursorX);
    const int j = c.CursorRight;
    // Column j is the right sounding and j - 1 the left one; 0 means the cursor has no pair.
    if (j > 0) {
        const double f = c.CursorFraction;
        const SectionDatasetState& d = XData;
        if (Section.Method == section::Distance) {
            // The distance counts from the left sounding, not from the section's start. With f =
            // 0.25, positions 100 and 180 give 20, and elevations 200 and 400 give 250.
            const double dist = f * (d.PosX(j) - d.PosX(j - 1));
            const double elev = d.ElevXM(j - 1) - (d.ElevXM(j - 1) - d.ElevXM(j)) * f;
            // North and west positive.
            const double lat = d.StnLatX(j - 1) + f * (d.StnLatX(j) - d.StnLatX(j - 1));
            const double lon = d.StnLonX(j - 1) + f * (d.StnLonX(j) - d.StnLonX(j - 1));
            if (draw) {
                Prints(x, y + h, ReadoutDistance(dist, XOpts.DistType), WhiteScreen() ? 1 : 10);
                Prints(x, y, "Elev:" + std::to_string(vb::CLng(elev)) + " m", WhiteScreen() ? 4 : 13);
                Prints(x - 600, y, ReadoutLatitude(lat), Fore());
                Prints(x - 600, y + h, ReadoutLongitude(lon), Fore());
            }
            // The sounding that interpolation makes here takes this position.
            Snd.LatDM = std::fabs(lat);
            // Size and hemisphere are kept apart, so -12.5 is stored as 12.5 with "S". This
            // happens even without a drawing surface.
            Snd.LatHem = lat >= 0 ? "N" : "S";
            Snd.LonDM = std::fabs(lon);
            Snd.LonHem = lon >= 0 ? "W" : "E";
        } else if (draw) {
            // Unlike the distance, this is the full axis value: halfway between 12 and 18 it is
            // 15.
            const double value = d.PosX(j - 1) + f * (d.PosX(j) - d.PosX(j - 1));
            Prints(x - 325, y + 50, ReadoutTime(value, d.TimeMode), Fore());
        }
        r.ReadoutAnchor = int(std::lround(c.CursorX));
        r.ReadoutX = x;
        r.ReadoutY = y;
    }
    // Two thirds of the button lie left of the line. With CursorX 6000, width 1800 and ws 15 the
    // result is (6000 - 1200) / 15 = 320. The lower limit of 1 prevents a division by zero.
    c.ButtonLeft = int((c.CursorX - r.ButtonWidth / 1.5) / std::max(1.0f, Screen.ws));
}

void CrossSection_PosiLineExitX() {
    SectionCursorDrawState& r = XCursorDraw;
    if (!r.PosiLineShown) return;
    r.PosiLineShown = 0;
    if (!Draw.DrawSurface) return;
    platform::Surface& t = *Draw.DrawSurface;
    if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(true);
    t.SetDrawMode(platform::drawmode::NotXorPen);
    // Not-xor drawing cancels only identical pixels, so the ends, y and colour must equal those
    // the line was drawn with.
    Lines(XDraw.GraphLeft - 20, r.PosiLineY, r.PosiLineEnd, r.PosiLineY, 8, 0);
    t.SetDrawMode(platform::drawmode::CopyPen);
    if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(false);
}

void TitleReprint() {
    if (XWin.CompareX > 0 || !Draw.DrawSurface) return;
    // The font the titles print the title in, so that the letters fall on their own pixels.
    Fontz(XFonts.SectionHeadFont);
    CenterText(XTitles.ScreenTitle_s, static_cast<int16_t>(std::lround(XDraw.GraphLeft + XDraw.base / 2)),
               static_cast<int16_t>(TitleAnchorY()), Fore());
}

// The erasing line in the background colour cuts through letters that reach below the baseline,
// hence the second reprint after it.
void TitleUnderline() {
    if (!Draw.DrawSurface) return;
    const bool hot = XInput.TitleHot == 1;
    const long color = hot ? (WhiteScreen() ? 9 : 11) : Back();
    TitleReprint();
    const int x = TitleAnchorX(), y = TitleAnchorY() + 120;
    Lines(x - 100, y, x + 2000, y, color, 0);
    if (!hot) TitleReprint();
}

void ClearFrameMargins() {
    const SectionRenderState& d = XDraw;
    // The clamp stops the width at 150, so a fourth panel does not shrink it to 50.
    const int m = 450 - 100 * std::clamp<int>(SectionView.SectionPanels, 1, 3);
    const float left = d.GraphLeft, right = d.GraphLeft + d.base;
    const int top = d.GraphTop, bottom = d.GraphBottom;
    Lines(left - m, top - m, right + m, top - 1, Back(), kFilledBox);
    // The side bands run past the top and bottom and so cover the corners. Each band stops one
    // unit short of the frame, leaving its line intact.
    Lines(left - m, top - m, left - 1, bottom + m, Back(), kFilledBox);
    Lines(right + 1, top - m, right + m, bottom + m, Back(), kFilledBox);
    if (SectionView.SectionPanels >= 2) Lines(left - m, bottom + 1, right + m, bottom + m, Back(), kFilledBox);
}

void InstallCursorDrawing() {
    XInputLinks.PosiLineExit = [] { CrossSection_PosiLineExitX(); };
    // The argument is ignored: TitleHot must be set before this hook is called.
    XInputLinks.TitleUnderline = [](bool) { TitleUnderline(); };
    // The drag's panel is the one the pointer was over when the drag began.
    XInputLinks.ZoomTopPressure = [](float y) {
        return float(ZoomTopPressure(y, float(XInput.PointerY), XInput.CursorPanel));
    };
    XDrawHooks.SectionGridLines = [] { ClearFrameMargins(); };
}

void RemoveCursorDrawing() {
    XInputLinks.PosiLineExit = nullptr;
    XInputLinks.TitleUnderline = nullptr;
    XInputLinks.ZoomTopPressure = nullptr;
    XDrawHooks.SectionGridLines = nullptr;
}

}  // namespace velt
