#include "soundingram/GramAxes.h"

#include <string>

#include "analysis/StandardAtmosphere.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Transforms.h"
#include "sounding/CurrentSounding.h"

namespace velt::gram {

namespace {

constexpr int kTick = 60;
constexpr int kGridGrey = 20;  // the grey ColorSet defines

// The side being drawn: its axis line, the way its ticks point, half a text height.
struct Side {
    bool left = true;
    double x = 0;      // the axis line
    int dir = 1;       // ticks point into the panel
    double textHalf = 0;
};

Side CurrentSide() {
    Side s;
    s.left = Words.MSG == "left";
    s.x = s.left ? Layout.DiagLeft : Layout.DiagLeft + Layout.DiagWidth;
    s.dir = s.left ? 1 : -1;
    s.textHalf = PrintSizer("x").Height / 2;
    return s;
}

long LineColor() { return Draw.ForeColorNum; }

double PressureY(double p) { return Skew(p, "nullStable"); }

void Tick(const Side& s, double y) { Lines(s.x, y, s.x + kTick * s.dir, y, LineColor(), 0); }

void Label(const Side& s, double y, const std::string& text, int rightGap) {
    const double top = y - s.textHalf;
    if (s.left) PrintRightShift(static_cast<int16_t>(vb::CInt(Layout.DiagLeft - 50)), vb::CInt(top), text, LineColor());
    else Prints(s.x + rightGap, top, text, LineColor());
}

void GridLine(double y, long colour) {
    Lines(Layout.DiagLeft, y, Layout.DiagLeft + Layout.DiagWidth, y, colour, 0);
}

std::string Whole(double p) { return vb::Trim(vb::Str(p)); }

// A number as text without blanks and without the zero before the point (".5").
std::string NoLeadingZero(double p) {
    std::string t = vb::Trim(vb::Str(p));
    if (t.rfind("0.", 0) == 0) t.erase(0, 1);
    if (t.rfind("-0.", 0) == 0) t.erase(1, 1);
    return t;
}

// The unit of a side by the panel number.
std::string UnitOf(bool left) {
    const std::string& panel = Words.OtherMSG;
    const SoundingramSettings& g = Gram;
    if (g.GramPanels < 2 || panel == "1") return left ? g.GramLeft1_s : g.GramRight1_s;
    if (panel == "2") return left ? g.GramLeft2_s : g.GramRight2_s;
    return left ? g.GramLeft3_s : g.GramRight3_s;
}

void DrawSide(const std::string& unit) {
    if (unit == "mb") PressureAxis();
    else if (unit == "km") KilometreAxis();
    else if (unit == "ft") FeetAxis();
}

// The height axes' common walk: h = 0, step, ... up to the top height of MBLimit.
void HeightAxis(bool feet) {
    const Side s = CurrentSide();
    const float L = Cfg.MBLimit;
    const long grid = Gram.GramHGrid == -1 ? kGridGrey : Draw.BackColorNum;
    ColorSet(kGridGrey);
    TransY();
    long step = 0;
    bool thousands = false;
    if (!feet) {
        if (L >= 995) step = 10;
        else if (L >= 950) step = 50;
        else if (L >= 800) step = 100;
        else if (L >= 700) step = 200;
        else if (L >= 500) step = 500;
        else if (L > 150) step = 1000, thousands = true;
        else if (L >= 100) step = 2000, thousands = true;
        else step = 5000, thousands = true;
    } else {
        if (L >= 990) step = 50;
        else if (L >= 950) step = 200;
        else if (L >= 700) step = 500;
        else if (L >= 500) step = 2000, thousands = true;
        else if (L >= 50) step = 5000, thousands = true;
        else step = 10000, thousands = true;
    }
    const char* unitWord = feet ? "FEET" : "METER";
    double topHeight = GPM(L, 0);
    if (feet) topHeight /= kFeetToMetres;
    const long top = vb::CLng(topHeight);
    double offset = 0;
    for (long h = 0; h <= top; h += step) {
        double y = Scaler(static_cast<double>(h), unitWord, "");
        if (h == 0) {
            offset = Gram.GramHeightMode_s == "AGL" ? y - Layout.DiagBottom
                                                    : Scaler(Snd.ElevM, "METER", "") - Layout.DiagBottom;
        }
        y -= offset;
        if (y < Layout.DiagTop + 10) break;
        if (y > Layout.DiagBottom) continue;
        const double value = thousands ? h / 1000.0 : static_cast<double>(h);
        const std::string text = vb::Str(value);
        if (!feet) {
            Tick(s, y);
            Label(s, y, text, 40);
            if (s.left) GridLine(y, grid);
        } else {
            if (s.left && h > 0) GridLine(y, grid);
            Tick(s, y);
            Label(s, y, text, 40);
        }
    }
    Lines(s.x, Layout.DiagTop, s.x, Layout.DiagBottom, LineColor(), 0);

    const double unitY = Layout.DiagTop - 190;
    if (!feet) {
        Prints(s.left ? Layout.DiagLeft - 300 : s.x, unitY, thousands ? "   km" : "meters", LineColor());
    } else {
        const double ux = s.left ? Layout.DiagLeft - 130 : s.x;
        Prints(ux, unitY, thousands ? "ft" : "feet", LineColor());
        if (thousands) {
            const platform::Font normal = DrawTarget().Font();
            Fontz(FontArialA);
            Prints(ux + 60, Layout.DiagTop - 160, "x1000", LineColor());
            Fontz(normal);
        }
    }
    const bool panelOneRight = !s.left && Gram.GramPanels == 2 && Words.OtherMSG == "1" && Gram.GramRight1_s != "mb";
    if (!panelOneRight)
        Prints(s.left ? Layout.DiagLeft - 350 : Layout.DiagLeft + Layout.DiagWidth + 200, Layout.DiagBottom + 100,
               Gram.GramHeightMode_s, LineColor());
}

}  // namespace

void GridBox() {
    WHATSUB("GridBox");
    // MSG carries the side to the axis procedures only: the caller's word is put back.
    const std::string word = Words.MSG;
    const std::string left = UnitOf(true);
    if (!(Cfg.MBLimit < Layout.MBbase)) {
        Layout.MBbase = 1000;
        Cfg.MBLimit = 100;
    }
    Words.MSG = "left";
    DrawSide(left);
    const std::string right = UnitOf(false);
    Words.MSG = "right";
    DrawSide(right);
    Words.MSG = word;
    Words.OtherMSG.clear();
}

void PressureAxis() {
    const Side s = CurrentSide();
    const float L = Cfg.MBLimit;
    const float bottom = Layout.MBbase;
    const long topY = vb::CLng(PressureY(L));
    const long grid = Gram.GramHGrid == -1 ? kGridGrey : Draw.BackColorNum;
    ColorSet(kGridGrey);
    TransY();
    Lines(s.x, Layout.DiagTop, s.x, Layout.DiagBottom, LineColor(), 0);
    Prints(s.left ? Layout.DiagLeft - 170 : s.x + 30, Layout.DiagTop - 190, Pgm.PressureUnits_s, LineColor());

    const bool small = L <= 0.01f;
    const bool tenth = L == 0.1f;
    const bool few = L <= 5 || (Printing() && L <= 10);  // little room: fewer labels
    double lastTick = 0;
    // The limit's own label at the top (drawn last) takes the room from 40 below the top line
    // down by a character's height: a level just below the top (6 mb under a 5-mb limit) keeps
    // its tick there but prints no label over it.
    const double topLabelBottom = PressureY(L) + 40 + 2 * s.textHalf;
    // One candidate: used below the top only; the grid line on the left side, then the tick
    // (every used candidate, or only a labelled one) and the label.
    auto candidate = [&](double p, bool tickAlways, bool labelled, const std::string& text) {
        const double y = PressureY(p);
        if (!(y > topY)) return;
        if (s.left) GridLine(y, grid);
        if (tickAlways || labelled) {
            Tick(s, y);
            lastTick = y;
        }
        if (labelled && y - s.textHalf >= topLabelBottom) Label(s, y, text, 50);
    };
    if (L == 0.001f)
        for (int i = 1; i <= 9; ++i) candidate(0.001 * i, true, i == 1, ".001");
    if (L <= 0.01f)
        for (int i = 1; i <= 9; ++i) candidate(0.01 * i, true, i == 1, ".01");
    if (L <= 0.1f)
        for (int i = 1; i <= 9; ++i)
            candidate(i / 10.0, true, (small && i == 1) || (tenth && (i < 6 || i == 7)), vb::Format(i / 10.0, ".0"));
    if (L <= 1)
        for (int p = 1; p <= 4; ++p) candidate(p, true, L > 0.01f || p == 1, Whole(p));
    if (L <= 5)
        for (int p = 5; p <= 9; ++p)
            candidate(p, false, tenth ? (p == 5 || p == 7) : !small && (p == 5 || p == 6 || p == 8), Whole(p));
    if (L <= 10)
        for (int p = 10; p <= 40; p += 10) candidate(p, true, L > 0.01f || p == 10, Whole(p));
    if (L <= 50)
        for (int p = 50; p <= 90; p += 10)
            candidate(p, false, tenth ? (p == 50 || p == 70) : !small && !(few && (p == 70 || p == 90)), Whole(p));
    int S = L < 700 ? 100 : L < 900 ? 50 : 10;
    if (bottom - L < 100) S = 10;
    for (int p = 100; p <= 1040; p += S) {
        if (!(p < bottom)) continue;
        bool labelled = true;
        if (tenth) labelled = p != 600 && p != 800 && p != 900;
        else if (small) labelled = p == 100 || p == 1000;
        else if (few) labelled = p != 700 && p != 900;
        candidate(p, false, labelled, Whole(p));
    }

    // The limit at the top, and the base at the bottom when there is room below the last tick.
    const double top = PressureY(L) + 40;
    if (s.left) PrintRightShift(static_cast<int16_t>(vb::CInt(Layout.DiagLeft - 50)), vb::CInt(top), NoLeadingZero(L), LineColor());
    else Prints(s.x + 50, top, NoLeadingZero(L), LineColor());
    if (!Snd.VELTNAME.empty()) {
        const double yb = PressureY(vb::Int(bottom));
        if (yb > lastTick + s.textHalf + 10) {
            Tick(s, yb);
            Label(s, yb, Whole(vb::CInt(bottom)), 50);
        }
    }
}

void KilometreAxis() { HeightAxis(false); }
void FeetAxis() { HeightAxis(true); }

}  // namespace velt::gram
