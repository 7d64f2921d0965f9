/*
 * Draws the tilting, turning view of the hodograph and the button panel that steers it. Hodo3DKeys
 * applies one step to the tilt or azimuth and repaints from back to front: cleared ground, bottom
 * disc, sides, trajectory, titles, top disc. Hodo3DTurn wraps it and repairs the side column where
 * the clearing reached it. Commands and drawing variants travel through the shared strings
 * Words.MSG and Words.OtherMSG, so the order in which they are set, read and cleared matters.
 * HodoGeo's centre serves in the same way as an argument, telling HodoFrame and Hodo3DTrajectory
 * where to draw, and Hodo3DKeys puts it back at the end.
 */
#include "diagram/Hodogram3D.h"

#include <cmath>
#include <string>

#include "analysis/HodoGeometry.h"
#include "analysis/ProfileLookups.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/HeightAxes.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoFrame.h"
#include "diagram/HodoRoutines.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/Transforms.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }
bool White() { return Pgm.ScreenColor == 15; }

constexpr long kBlack = 0, kBlue = 1, kLightBlue = 9, kRed = 12;
// The title box's custom colour and the Auto-Rotation button's and buttons' fills.
constexpr double kTitleColour = 32, kButtonColour = 26, kPressedColour = 36;
constexpr double kPlaneWhite = 37, kPlaneBlack = 43;
constexpr double kArrowCell = 150;

void Thump() { platform::CurrentServices().PlaySound(Paths.DriveP + kThumpSound, true); }

// y of wind level i on the view's height axis, or kNoHeightPlace.
double LevelY(long i) {
    const bool agl = Cfg.HeightMode_s == "AGL";
    // HeightScaler serves when the sounding's last pressure level is at or below MBLimit, for
    // example 70 against a limit of 100. A sounding that stops short of the limit, or has no
    // pressure levels, goes through Scaler, where the surface offset gives heights above ground.
    if (Snd.PresLvl > 0 && Cfg.MBLimit >= Snd.PRS(Snd.PresLvl))
        return HeightScaler(Snd.HGT(i) + (agl ? 0 : Snd.ElevM), "METER", "").y;
    double y = Scaler(Snd.HGT(i) + Snd.ElevM, "METER", "");
    if (agl) y -= Layout.SurfaceYOffset;
    return y;
}

// The plan view's point moved toward the height axis by the tilt.
double Blend(double planY, double heightY, double T) { return planY - (planY - heightY) * T; }

// A box's frame only: the surface fills a framed box with its current fill, which the last
// filled circle (a chain dot, the panel's centre dot) leaves red or black.
void FrameBox(double left, double top, double right, double bottom, long colour) {
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(left, top, right, bottom, colour, 1);
}

// The dot grows with the line, its radius being twice the line width, so it stays visible on a
// thick trace.
void Dot(double x, double y, long colour) {
    if (!On(Hodo3D.Hodo3DDots)) return;
    float aspect = 1;
    Circles(x, y, colour, static_cast<float>(2 * Hodo3D.Hodo3DLineWidth), 0, aspect);
}

}  // namespace

// The one source of the panel's geometry, for drawing it and for Hodo3DKeys' overlap test. The
// arrow cells form a cross around the centre and share edges: Left ends at 550, where Centre
// begins, and Centre ends at 700, where Right begins. Cell heights are multiplied by the aspect.
RotationPanelPlace RotationPanelBox(RotationButton which) {
    const double i = kArrowCell, a = HodoGeo.HodoAspect;
    auto cell = [&](double left, double top) { return RotationPanelPlace{left, top, left + i, top + a * i}; };
    switch (which) {
    case RotationButton::Left: return cell(400, 1500);
    case RotationButton::Up: return cell(550, 1500 - a * i);
    case RotationButton::Right: return cell(700, 1500);
    case RotationButton::Down: return cell(550, 1500 + a * i);
    case RotationButton::Centre: return cell(550, 1500);
    case RotationButton::Auto: return {200, 1975, 1040, 2125};
    }
    return {};
}

// The side arrows carry the opposite word: the left button sends "Right", which raises the
// azimuth. Centre and Auto give an empty word, with which Hodo3DKeys redraws without turning.
const char* RotationWord(RotationButton which) {
    switch (which) {
    case RotationButton::Left: return "Right";
    case RotationButton::Up: return "Up";
    case RotationButton::Right: return "Left";
    case RotationButton::Down: return "Down";
    default: return "";
    }
}

void Hodo3DKeys() {
    WHATSUB("Hodo3DKeys");
    HodoViewState& v = HodoView;
    const std::string word = Words.MSG;
    if (word == "Up") {
        // Returning here leaves Words.MSG uncleared, and Hodo3DTurn takes that as the sign that
        // nothing was drawn.
        if (v.Hodo3DTilt >= 90) return Thump();
        ++v.Hodo3DTilt;
    } else if (word == "Down") {
        if (v.Hodo3DTilt <= 0) return Thump();
        --v.Hodo3DTilt;
    } else if (word == "Right") {
        // The azimuth wraps where the tilt stops: 359 is followed by 0, and in the other direction
        // 0 by 359, so it stays within 0 to 359.
        v.Hodo3DAzimuth = static_cast<int16_t>(v.Hodo3DAzimuth >= 359 ? 0 : v.Hodo3DAzimuth + 1);
    } else if (word == "Left") {
        v.Hodo3DAzimuth = static_cast<int16_t>(v.Hodo3DAzimuth <= 0 ? 359 : v.Hodo3DAzimuth - 1);
    }
    Words.MSG.clear();

    HodoGeometryState& g = HodoGeo;
    Hodogram3DState& s = Hodo3DState;
    // The steps below move the shared centre to each disc in turn, so its present place is kept
    // for the end.
    const float penX = g.HodoCenterX, penY = g.HodoCenterY;
    s.HodoFullView = -1;
    const double tilt = v.Hodo3DTilt, R = g.HodoRadius3D;
    // The discs flatten as the view tips: a full circle at tilt 0, half as high at 45, and a line
    // at 90.
    g.HodoCircleAspect = static_cast<float>(1 - tilt / 90);
    s.Hodo3DHalfHeight = vb::CInt(R * 0.67);
    const double cx = g.HodoOriginX, cy = g.HodoOriginY;
    // Both discs lie on the origin at tilt 0 and move apart in proportion to the tilt. With R =
    // 1800 the half height is 1206, so at 90 each is 3006 from the origin. y grows downward, so
    // the top disc has the smaller value.
    s.Hodo3DTopY = cy - tilt * (s.Hodo3DHalfHeight + R) / 90;
    s.Hodo3DBottomY = cy + tilt * (s.Hodo3DHalfHeight + R) / 90;
    double north = v.Hodo3DAzimuth + 90;
    // Keeps the direction of north above 0 and up to 360: an azimuth of 300 gives 390, which
    // becomes 30.
    if (north > 360) north -= 360;
    if (north <= 0) north += 360;
    s.Hodo3DNorthDeg = north;
    s.Hodo3DNorthRad = north / kHodoDegPerRad;

    Lines(cx - (R + 400), cy - (R + 400) - 700, cx + R + 400, cy + R + 400 + 550, Draw.BackColorNum, 2);
    g.HodoCenterX = static_cast<float>(cx);
    g.HodoCenterY = static_cast<float>(s.Hodo3DBottomY);
    // HodoFrame takes the disc to draw from this word and its place from the centre just set. The
    // word is cleared afterwards so that it is not read as a command.
    Words.MSG = "bottom";
    HodoFrame();
    Words.MSG.clear();
    Lines(cx + R, s.Hodo3DTopY, cx + R, s.Hodo3DBottomY, Draw.ForeColorNum, 0);
    Lines(cx - R, s.Hodo3DTopY, cx - R, s.Hodo3DBottomY, Draw.ForeColorNum, 0);
    // Hodo3DTrajectory starts its chain at this centre, so it has to be the bottom disc's.
    g.HodoCenterX = static_cast<float>(cx);
    g.HodoCenterY = static_cast<float>(s.Hodo3DBottomY);
    Hodo3DTrajectory();
    Hodo3DView();
    // The top disc is drawn after the trajectory, and so lies over it.
    g.HodoCenterX = static_cast<float>(cx);
    g.HodoCenterY = static_cast<float>(s.Hodo3DTopY);
    Words.MSG = "top";
    HodoFrame();
    Words.MSG.clear();
    if (v.Hodo3DTilt == 90 && !On(s.Hodo3DAutoOn)) {
        HodoFrameFlags.Hodo3DScaleBar = -1;
        HodoFrame();
    }
    // In a narrow window the view's clearing reaches into the rotation panel beside it: the
    // panel is drawn again, as the whole view's redraw draws it after the view.
    if (!Printing() && cx - (R + 400) < RotationPanelBox(RotationButton::Auto).right) {
        const std::string keptWord = Words.MSG, keptOther = Words.OtherMSG;
        // With both words empty, Hodo3DRotate draws the complete panel. Words left from a button
        // press would make it draw a single button.
        Words.MSG.clear();
        Words.OtherMSG.clear();
        Hodo3DRotate();
        Words.MSG = keptWord;
        Words.OtherMSG = keptOther;
    }
    s.HodoFullView = 0;
    g.HodoCenterX = penX;
    g.HodoCenterY = penY;
}

void Hodo3DTurn() {
    WHATSUB("Hodo3DTurn");
    Hodo3DKeys();
    // A step past the tilt's end draws nothing and leaves its word.
    if (!Words.MSG.empty() || Printing()) return;
    const HodoViewState& v = HodoView;
    const bool windColumn = !On(v.FusionMode) || On(Hodo.HodoWindScale);
    // The redraw is needed only when the cleared ground, which ends 400 beyond the radius, reaches
    // the pressure labels' left edge.
    if (!windColumn || HodoGeo.HodoOriginX + HodoGeo.HodoRadius3D + 400 < HodoPressureLabelsLeft()) return;
    HodoSideColumn();
    HodoHeightLine();
}

void Hodo3DTrajectory() {
    WHATSUB("Hodo3DTrajectory");
    HodoGeometryState& g = HodoGeo;
    const HodoViewState& v = HodoView;
    const double startX = g.HodoCenterX, startY = g.HodoCenterY;
    const int16_t width = Hodo3D.Hodo3DLineWidth;
    PenWidth(width, 4 * width);
    const bool kt = Hodo3D.Hodo3DScale_s == "kt";
    const double T = v.Hodo3DTilt / 90.0, R = g.HodoRadius3D;
    const bool vertical = On(Snd.WindWFlag) && !On(v.HodoFrontMode);
    // A chain of calm winds has no extent to scale: the frame and the titles stand alone.
    const bool chain = g.HodoMaxSpeed > 0 && (g.HodoMaxAbsU != 0 || g.HodoMaxAbsV != 0);
    const long n = Snd.WindLvl;
    double penX = startX, penY = startY;
    double prevHeightY = 0, prevGap = 0;
    bool started = false, drawn = false;
    for (long i = 1; chain && i <= n; ++i) {
        if (Snd.HGT(i) > g.HodoLayerTop || Snd.DIR(i) <= 0) continue;
        const double yh = LevelY(i);
        if (yh == kNoHeightPlace) continue;
        // Wind direction is where the wind comes from, so half a turn gives where it blows. At
        // azimuth 0 a wind from 270 gives 450, brought back to 90, and its segment runs to the
        // right.
        double a = Snd.DIR(i) - v.Hodo3DAzimuth + 180.0;
        if (a > 360) a -= 360;
        a /= kHodoDegPerRad;
        // The first plotted level begins the chain; on the trajectory scales it only records
        // its height, since a drift needs the level below.
        if (!kt && !started) {
            started = true;
            prevHeightY = yh;
            continue;
        }
        const double below = i > 1 ? Snd.HGT(i - 1) : 0;
        // On the knot scale a segment's length is the wind speed. On the distance scales it is the
        // drift through the layer below the level.
        const double length = kt ? Snd.SPD(i) : HodoDriftDistance(Snd.HGT(i) - below, Snd.SPD(i));
        // A length equal to HodoMaxSpeed spans the whole radius: with R = 1800 and a maximum of
        // 60, a length of 20 becomes 600 units.
        const double l = R / g.HodoMaxSpeed * length;
        // The cosine part is subtracted because y grows downward, and the aspect is applied to y
        // alone.
        const double endX = penX + l * std::sin(a), endY = penY - g.HodoAspect * l * std::cos(a);
        double fromHeight = prevHeightY, toHeight = yh;
        bool draw = true;
        if (kt) {
            // Each wind vector is centred on its level: it rises half-way to the next level.
            double gap = prevGap;
            if (i < n) {
                // With this level at y 3000 and the next at 2800, the gap is 100 and the vector
                // ends at 2900. The last level has no next one and reuses the gap before it. If
                // the next level has no place on the axis, the segment is left undrawn.
                const double next = LevelY(i + 1);
                if (next == kNoHeightPlace) draw = false;
                else gap = (yh - next) / 2;
            }
            if (!started) fromHeight = yh;
            toHeight = yh - gap;
            prevGap = gap;
        }
        long colour = kRed;
        // Negative vertical velocity takes the blue shade. Levels beyond the end of VVEL stay red.
        if (vertical && i <= Snd.VVEL.ubound() && Snd.VVEL(i) < 0) colour = White() ? kBlue : kLightBlue;
        const double endDrawnY = Blend(endY, toHeight, T);
        if (draw) {
            if (!drawn) {
                const double fromY = Blend(startY, fromHeight, T);
                // The first segment needs both ends. Later ones use Linex, which is given just an
                // end point and carries on from the last.
                Lines(startX, fromY, endX, endDrawnY, colour, 0);
                Dot(startX, fromY, colour);
                drawn = true;
            } else {
                Linex(endX, endDrawnY, colour);
            }
            Dot(endX, endDrawnY, colour);
        }
        started = true;
        prevHeightY = yh;
        // The pen keeps the untilted plan position, so each point is tilted once and the tilt does
        // not build up along the chain. It advances even when the segment was not drawn.
        penX = endX;
        penY = endY;
    }
    g.HodoCenterX = static_cast<float>(vb::CInt(startX));
    g.HodoCenterY = static_cast<float>(vb::CInt(startY));
    if (On(Snd.WindWFlag)) {
        const double x0 = 400, y0 = 3000;
        const long down = White() ? kBlue : 77;
        if (!White()) ColorSet(77);
        Fontz(FontSansSmall);
        TransY();
        Prints(x0 - 50, y0 - 300, "Vertical Wind (W) direction", kBlack);
        Prints(x0 + 50, y0 - 175, "UP", kRed);
        Prints(x0 + 50, y0 - 75, "DN", down);
        Lines(x0 + 150, y0 - 120, x0 + 300, y0 - 120, kRed, 0);
        Lines(x0 + 150, y0 - 20, x0 + 300, y0 - 20, down, 0);
    }
    if (width > 1) PenWidth(Pgm.ThickLines + 1, 1);
}

void Hodo3DView() {
    WHATSUB("Hodo3DView");
    const HodoViewState& v = HodoView;
    const HodoGeometryState& g = HodoGeo;
    Hodogram3DState& s = Hodo3DState;
    s.Hodo3DTitleX = 75;
    s.Hodo3DTitleY = 150;
    const long fore = Draw.ForeColorNum;
    // The custom colour has to be set up before the fill below can use its number.
    if (White()) ColorSet(kTitleColour);
    Lines(40, 125, 1385, 450, White() ? static_cast<long>(kTitleColour) : kBlue, 2);
    PenWidth(2, 2);
    FrameBox(40, 125, 1385, 450, fore);
    PenWidth(Pgm.ThickLines + 1, 1);
    TransY();
    Fontz(FontLabel);
    CenterText("HODOGRAM", 725, 150, fore);
    Fontz(Printing() ? FontSans : FontLabel);
    CenterText("3-D Trajectory Diagram", 725, 300, fore);
    Fontz(FontLabel);
    const std::string& scale = Hodo3D.Hodo3DScale_s;
    std::string unit;
    if (scale == "km") unit = " Kilometer";
    else if (scale == "mi") unit = " Mile";
    else unit = Cfg.WindUnits_s == "M/S" ? " m/s" : " kt";
    // Str puts a blank before a positive number, and Trim removes it, giving for example "10 kt
    // Intervals".
    const std::string interval = vb::Trim(vb::Str(g.HodoRingStep)) + unit + " Intervals";
    Prints(100, 550, interval, fore);
    // The tilt and azimuth lines are written afresh at every turn: their place is cleared first,
    // so that a new value never stands over the old one.
    if (!Printing()) Lines(40, 880, 1385, 1220, Draw.BackColorNum, 2);
    Prints(100, 900, "Vertical Tilt:" + vb::Str(v.Hodo3DTilt) + "   ", fore);
    // Shown as the complement of the stored angle: a stored 90 reads 270, and a stored 0 reads
    // 360.
    Prints(100, 1050, "Azimuth View:" + vb::Str(360 - v.Hodo3DAzimuth) + "  ", fore);
    // These captions stand at fixed distances from the centre, and "North" at the top is true only
    // of the unturned view from straight above.
    if (v.Hodo3DTilt == 0 && v.Hodo3DAzimuth == 0) {
        const double x = g.HodoCenterX, y = g.HodoCenterY;
        Prints(x - 135, y - 1800 - 325 + (Printing() ? 200 : 0), "North", fore);
        Prints(x - 550, y + 1800 + 400, (scale == "mi" ? "  " : "") + interval, fore);
    }
}

// The two shared words choose how much is drawn. "rotate" in Words.MSG repaints the Auto-Rotation
// button alone, "red" or "black" in Words.OtherMSG repaints one arrow as pressed or released, and
// anything else draws the whole panel. The panel does not appear on paper.
void Hodo3DRotate() {
    WHATSUB("Hodo3DRotate");
    if (Printing()) return;
    const long fore = Draw.ForeColorNum;
    const Hodogram3DState& s = Hodo3DState;
    auto autoButton = [&] {
        const RotationPanelPlace b = RotationPanelBox(RotationButton::Auto);
        const double fill = White() ? kPlaneWhite : kPlaneBlack;
        ColorSet(fill);
        Lines(b.left, b.top, b.right, b.bottom, static_cast<long>(fill), 2);
        FrameBox(b.left, b.top, b.right, b.bottom, fore);
        Fontz(FontLabel);
        TransY();
        if (On(s.Hodo3DAutoOn)) CenterText("STOP-Rotation", 620, 2000, White() ? kRed : 11);
        else CenterText("Auto-Rotation", 620, 2000, fore);
    };
    if (Words.MSG == "rotate") {
        Words.MSG.clear();
        autoButton();
        return;
    }
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    // Fill, frame and arrow go down in that order, since each would be hidden by a later fill.
    auto button = [&](RotationButton which, double fillColour) {
        const RotationPanelPlace b = RotationPanelBox(which);
        ColorSet(fillColour);
        Lines(b.left, b.top, b.right, b.bottom, static_cast<long>(fillColour), 2);
        FrameBox(b.left, b.top, b.right, b.bottom, fore);
        // The arrow through three points of the square, as fractions of its width and height.
        double f[3][2] = {};
        switch (which) {
        case RotationButton::Left: f[0][0] = .75, f[0][1] = .25, f[1][0] = .75, f[1][1] = .75, f[2][0] = .25, f[2][1] = .5; break;
        case RotationButton::Up: f[0][0] = .25, f[0][1] = .75, f[1][0] = .75, f[1][1] = .75, f[2][0] = .5, f[2][1] = .25; break;
        case RotationButton::Right: f[0][0] = .25, f[0][1] = .25, f[1][0] = .25, f[1][1] = .75, f[2][0] = .75, f[2][1] = .5; break;
        default: f[0][0] = .25, f[0][1] = .25, f[1][0] = .75, f[1][1] = .25, f[2][0] = .5, f[2][1] = .75; break;
        }
        platform::Surface& t = DrawTarget();
        Draw.PolyPoints.redim(3);
        for (int k = 0; k < 3; ++k) {
            const double x = b.left + f[k][0] * (b.right - b.left), y = b.top + f[k][1] * (b.bottom - b.top);
            // PolyPoints counts from 1, hence k + 1, and the points are turned into pixels before
            // FillPolygon gets them.
            Draw.PolyPoints(k + 1) = {t.ToPixelX(x / Screen.ws), t.ToPixelY(y)};
        }
        FillPolygon(3, kBlack, t);
    };
    const std::string& word = Words.OtherMSG;
    if (word != "red" && word != "black") {
        DrawTarget().SetForeColor(ResolveColor(fore));
        for (RotationButton b : {RotationButton::Left, RotationButton::Up, RotationButton::Right, RotationButton::Down})
            button(b, kButtonColour);
        const RotationPanelPlace c = RotationPanelBox(RotationButton::Centre);
        float aspect = 1;
        Circles((c.left + c.right) / 2, c.top + 75 * HodoGeo.HodoAspect, fore, 30, 0, aspect);
        autoButton();
        return;
    }
    const double fill = word == "red" ? kPressedColour : kButtonColour;
    const std::string& arrow = Words.MSG;
    // Words.MSG holds the movement, not the button, so this undoes RotationWord: "Right" belongs
    // to the left arrow. An unknown word draws no arrow.
    if (arrow == "Right") button(RotationButton::Left, fill);
    else if (arrow == "Left") button(RotationButton::Right, fill);
    else if (arrow == "Up") button(RotationButton::Up, fill);
    else if (arrow == "Down") button(RotationButton::Down, fill);
    // Only the colour word is used up. Words.MSG keeps the movement for whoever reads it next.
    Words.OtherMSG.clear();
}

}  // namespace velt
