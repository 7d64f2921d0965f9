#include "diagram/WindProfile.h"

#include <algorithm>
#include <string>

#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/PlotLayers.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/Transforms.h"
#include "diagram/WaveTrace.h"
#include "diagram/WindSymbol.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kLightGrey = 7;
constexpr double kTopClampRange = 100;  // a level this little above the frame is drawn at its top
constexpr double kFrameSlack = 15;      // symbols may stand this far below the frame

bool On(int16_t flag) { return flag != 0; }

// The kinds of drawing the column serves.
bool InSection() { return On(Modes.NoDataChecks); }
bool InWaveWindow() { return On(Modes.MountainWaveMode); }
bool MainDiagram() { return !InSection() && !InWaveWindow() && !On(Modes.SoundingramMode); }

// The right edge of the frame around the diagram and its columns, where labels below it end.
double LabelRightX() {
    const double diagram = Layout.DiagLeft + Layout.DiagFrameWidth;
    return Layout.FrameRight > diagram ? Layout.FrameRight : diagram;
}

// The pressure of the first level; a sounding of winds only stands on the standard atmosphere
// at its station.
double SurfacePressure() {
    if (Snd.PRS.allocated() && Snd.PRS.ubound() >= 1 && Snd.PRS(1) > 0) return Snd.PRS(1);
    return Scaler(Snd.ElevM, "METER", "P");
}

// The main diagram's and the wave diagram's columns keep every symbol inside their frame: one
// whose shaft or flags would rise above the frame's top (into the heading with its scale
// titles) or fall below its bottom (over the wind unit and the labels under the column) is
// moved in, by no more than its own reach, until it touches the frame from inside.
double InsideFrame(double y, double direction, float speed) {
    const SymbolRise r = WindSymbolRise(direction, speed);
    if (y - r.up < Layout.DiagTop) return Layout.DiagTop + r.up;
    if (y + r.down > Layout.DiagBottom) return std::max<double>(Layout.DiagTop + r.up, Layout.DiagBottom - r.down);
    return y;
}

// The main diagram's wind box keeps its symbols between its left edge (the height scale) and
// its right frame: a strong easterly's shaft and flags reach further right than the station
// point stands from the frame, and would cross it. Such a symbol's station point is moved in,
// by no more than its own reach, until the symbol stands just inside. A column standing outside
// a box, the hodograph display's column and the comparison's side-by-side columns are left as
// they are.
constexpr double kColumnGap = 20;  // the clearance kept from the box's edges, about two pixels
double InsideColumnX(double direction, float speed) {
    const double x = WindColumn.WindX;
    if (!MainDiagram() || Modes.CompareMode || On(Display.HodoView) || !On(Cfg.WindPlotsBox) || On(Layout.WindOnlyDiagram))
        return x;
    const double left = Layout.HeightScaleX + kColumnGap, right = Layout.FrameRight - kColumnGap;
    if (!(left < x && x < right)) return x;
    const SymbolRise r = WindSymbolRise(direction, speed);
    if (x + r.right > right) return std::max(left + r.left, right - r.right);
    if (x - r.left < left) return std::min(right - r.right, left + r.left);
    return x;
}

// Winds placed by the standard atmosphere, pinned to the surface pressure, instead of by the
// sounding's own heights.
bool PinnedPlacement() {
    return On(PlotState.CompareFirst) || On(Modes.OverlayMode) || (InSection() && !On(Modes.MiniSoundingMode)) ||
           InWaveWindow() || On(WindColumn.HodoFrontOptions) || On(Modes.SoundingramMode) || On(Modes.ScanMode);
}

// Offsets of the pinned placement taken at level 1 and applied to every level.
struct PinnedOffsets {
    double o = 0;  // level 1 onto the surface pressure
    double b = 0;  // the Soundingram's and the time section's shift to the frame bottom
};

double NormalY(const HeightPressureLookup& heights, long i, bool agl) {
    const double h = Snd.HGT(i) + (agl ? 0 : Snd.ElevM);
    double y = HeightScaler(heights, h, "METER", "").y;
    if (y == kNoHeightPlace) {
        y = Scaler(Snd.HGT(i) + Snd.ElevM, "METER", "");
        if (agl) y -= WindProfile.ElevOffsetY;
    }
    if (!InSection() && !InWaveWindow() && Cfg.HodoDepthMode_s == "Limit" && !On(WindColumn.HodoFrontMode) &&
        (On(Layout.HodoShown) || On(Layout.HodogramShown)) && Snd.HGT(i) > Cfg.HodoDepthTop * 1000)
        y = 0;  // above the frame: not drawn
    return y;
}

double PinnedY(long i, bool agl, PinnedOffsets& off) {
    double y = Scaler(Snd.HGT(i) + Snd.ElevM, "METER", "");
    const bool elevatedWinds = Snd.HGT(1) != 0;
    if (i == 1 && !elevatedWinds && !On(Modes.SoundingramMode) && !InSection())
        off.o = y - (InWaveWindow() ? WaveLogPHeight(SurfacePressure()) : Skew(SurfacePressure(), ""));
    y -= off.o;
    if (MainDiagram() && agl) y -= WindProfile.ElevOffsetY;
    if (On(Modes.SoundingramMode) && WindColumn.GramHeightMode_s == "AGL") {
        if (i == 1) off.b = Layout.DiagBottom - Scaler(Snd.ElevM, "METER", "");
        y += off.b;
    }
    if (InSection() && WindColumn.SectionType_s == "TIME") {
        if (i == 1 && !(Snd.PresLvl < 2 && Snd.HGT(1) > 0)) {
            if (Snd.HGT(1) > 0) {
                y = Scaler(10, "METER", "");
                off.b = Layout.DiagBottom - Scaler(0, "METER", "");
            } else {
                off.b = Layout.DiagBottom - y;
            }
        }
        y += off.b;
    }
    return y;
}

// Every level from 2 on is calm.
bool CalmAbove() {
    for (long i = 2; i <= Snd.WindLvl; ++i)
        if (!(Snd.DIR(i) == 360 && Snd.SPD(i) == 0)) return false;
    return true;
}

std::string LowerUnit(const std::string& unit) {
    if (unit == "M/S") return "m/s";
    if (unit == "MPH") return "mph";
    if (unit == "KPH") return "kph";
    return "kts";
}

// The thinning note below the diagram, ending at the frame's right edge.
void ThinningNote(long drawn) {
    const std::string text = " Plotted " + std::to_string(drawn) + " of " + std::to_string(Snd.WindLvl) + " winds";
    Fontz(Fonts.FontArial4);
    TransN();
    const double y = Layout.DiagBottom + 150 + (On(Modes.SoundingramMode) ? 500 : 0);
    Prints(LabelRightX() - PrintSizer(text).Width, y, text, Draw.ShadeColor2);
}

void UnitLabel() {
    // The mini picture names its wind unit beside the top of its wind column; a second unit
    // under the column would run into the temperature unit and off the small picture.
    if (Modes.MiniSoundingMode) return;
    const std::string& text = Cfg.WindUnits_s;
    double y = Layout.DiagBottom + 30;
    if (Layout.XSectionMode && On(WindColumn.WideSkewT) && (On(Layout.HodoShown) || On(Layout.HodogramShown))) y -= 75;
    const double w = PrintSizer(text).Width;
    const bool plainMain = MainDiagram() && !Layout.XSectionMode && !Modes.CompareMode && !On(Layout.LayerAnalyzerOn) &&
                           !On(Modes.OverlayMode);
    double x;
    if (On(Layout.WindOnlyDiagram)) {
        x = WindColumn.WindX - w / 2;
    } else if (On(Layout.HodogramShown)) {
        x = LabelRightX() - 50 - w;
    } else if (plainMain) {
        x = LabelRightX() - w;
    } else {
        x = WindColumn.WindX + 100 - w / 2;
        if (On(Layout.LayerAnalyzerOn)) x -= 250;
        if (Modes.CompareMode) x += 900;
    }
    // It stays two blanks clear of the height mode word beside it where that word is moved
    // towards it (the Layer Analyzer's unit moved left, the comparison's height word moved right
    // of the labels): on paper one blank leaves the two words looking as one.
    const bool comparison = Modes.CompareMode || On(PlotState.CompareFirst) || On(PlotState.CompareSecond);
    if ((On(Layout.LayerAnalyzerOn) || comparison) && !On(Layout.WindOnlyDiagram) && !On(Layout.HodogramShown) &&
        Layout.HeightWordRight > 0)
        x = std::max(x, Layout.HeightWordRight + PrintSizer("  ").Width);
    Prints(x, y, text, Draw.ForeColorNum);
}

// A line as long as a round speed near half the strongest wind, with that speed and the unit.
void ShaftsLegend() {
    const long maxLevel = Analysis.MaxWindLvl;
    if (maxLevel <= 0 || !Analysis.LvlSpd.allocated() || maxLevel > Analysis.LvlSpd.ubound()) return;
    const double s = WindInUnits(Analysis.LvlSpd(maxLevel), Cfg.WindUnits_s);
    if (!(s > 0)) return;
    const long u = s > 75 ? 10 : 5;
    const long v = vb::CLng(s / 2) / u * u;
    const double length = v * 300 / s;
    const double g = On(Modes.ScanMode) ? 200 : 30;
    const double x = WindColumn.WindX - 200 + (On(PlotState.CompareFirst) ? 100 : 0);
    Lines(x, Layout.DiagBottom + 45 + g, x + length, Layout.DiagBottom + 45 + g, Draw.ForeColorNum, 0);
    Prints(x + length + 20, Layout.DiagBottom + g, " = " + std::to_string(v) + " " + LowerUnit(Cfg.WindUnits_s),
           Draw.ForeColorNum);
}

void Column(long C, int16_t L) {
    if (Snd.WindLvl == 0 || Snd.DataForm_s == "HALO/Stare" || Snd.DataForm_s == "Leosphere/LOS/CSV_Winds") return;
    if (Printing()) DrawTarget().SetDrawWidth(2);
    WindProfileState& w = WindProfile;
    w.ElevOffsetY = vb::CLng(Scaler(Snd.ElevM, "METER", "") - Skew(SurfacePressure(), ""));
    w.FirstWindY = 0;
    if (Analysis.HemiSign == 0) Analysis.HemiSign = static_cast<int16_t>(Pgm.Hemisphere == 1 ? 1 : -1);

    const bool whole = L == 0;
    const bool records = MainDiagram() && !Printing();  // the main diagram keeps first and last
    long first = L, last = L;
    double gap = 0;
    if (whole) {
        first = 1;
        last = Snd.WindLvl;
        if (records) {
            w.LastWindPlotted = Snd.WindLvl;
            w.FirstWindPlotted = 1;
        }
        w.WindPlotY.redim(Snd.WindLvl);
        gap = Cfg.WindDisplay_s == "Shafts" ? kShaftsGap : kSymbolGap;
    }
    long step = InSection() ? Pgm.WindPlotRatioX : Pgm.WindPlotRatio;
    if (Display.FilteredFlag == -1 || On(Pgm.WindPlotAutoFilterTF) || step < 1) step = 1;
    if (whole && Snd.WindLvl > 1 && CalmAbove()) last = 1;

    const bool agl = Cfg.HeightMode_s == "AGL";
    const bool pinned = PinnedPlacement();
    const bool thinnable = last >= kThinFromLevel && On(Pgm.WindPlotAutoFilterTF);
    const bool keepsInside = MainDiagram() || InWaveWindow();
    PinnedOffsets off;
    // Every wind's height is placed on the same profile: its levels are found by bisection.
    const HeightPressureLookup heights;
    long drawn = 0;
    bool thinned = false;
    double lastY = 0;
    for (long i = first; i <= last; i += step) {
        if (Snd.DIR(i) <= 0) continue;
        double y = pinned ? PinnedY(i, agl, off) : NormalY(heights, i, agl);
        bool endsColumn = false;
        if (y < Layout.DiagTop && Layout.DiagTop - y < kTopClampRange) {
            y = Layout.DiagTop + 1;
            endsColumn = true;
        }
        if (y >= Layout.DiagTop && y <= Layout.DiagBottom + kFrameSlack) {
            if (keepsInside) y = InsideFrame(y, Snd.DIR(i), Snd.SPD(i));
            bool draw = true;
            if (drawn > 0 && i != last && thinnable) {
                draw = lastY - y > gap;
                thinned = true;
            }
            w.WindPlotY(i) = vb::CLng(y);
            if (draw) {
                if (++drawn == 1) {
                    w.FirstWindY = y;
                    if (records && whole) w.FirstWindPlotted = static_cast<int16_t>(i);
                }
                {
                    struct KeepX {
                        double x = WindColumn.WindX;
                        ~KeepX() { WindColumn.WindX = x; }
                    } keep;
                    WindColumn.WindX = InsideColumnX(Snd.DIR(i), Snd.SPD(i));
                    WindBarbs(Snd.DIR(i), Snd.SPD(i), y, C);
                }
                if (records && whole) w.LastWindPlotted = static_cast<int16_t>(i);
                lastY = y;
            }
        }
        if (endsColumn) break;
    }

    if (On(Modes.SoundingramMode)) w.WindPlotY.erase();
    if (InSection() || InWaveWindow()) {
        if (thinned) Pgm.WindPlotRatioX = static_cast<int16_t>(drawn);
        return;
    }
    if (thinned) ThinningNote(drawn);
    if (!whole || On(PlotState.CompareSecond)) return;
    Fontz(Fonts.FontArial5);
    if (Cfg.WindDisplay_s == "Flags" && On(Cfg.WindShafts) && Words.MSG != "CAPE" && Overlays.OverlayFirst > 3) UnitLabel();
    if (Cfg.WindDisplay_s == "Shafts" && On(Cfg.WindShafts) && Overlays.OverlayFirst >= 4) ShaftsLegend();
}

// Puts the loaded sounding's winds back however the reference drawing ends.
class KeepWinds {
public:
    KeepWinds() : hgt_(Snd.HGT), dir_(Snd.DIR), spd_(Snd.SPD), count_(Snd.WindLvl), elev_(Snd.ElevM) {}
    ~KeepWinds() {
        Snd.HGT = std::move(hgt_);
        Snd.DIR = std::move(dir_);
        Snd.SPD = std::move(spd_);
        Snd.WindLvl = count_;
        Snd.ElevM = elev_;
    }
    KeepWinds(const KeepWinds&) = delete;
    KeepWinds& operator=(const KeepWinds&) = delete;

private:
    vb::Array<double> hgt_;
    vb::Array<int16_t> dir_;
    vb::Array<float> spd_;
    int16_t count_;
    float elev_;
};

}  // namespace

void PlotWinds(long C, int16_t L) {
    WHATSUB("PlotWinds");
    try {
        Column(C, L);
    } catch (...) {
        Errors();
    }
}

void PlotReferenceWinds() {
    WHATSUB("PlotReferenceWinds");
    if (!Refs.RefWind.allocated() || Refs.RefWind(0, 0) <= 0) return;
    const long n = vb::CLng(Refs.RefWind(0, 0));
    KeepWinds keep;
    Snd.WindLvl = static_cast<int16_t>(n);
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.HGT(i) = Refs.RefWind(i, 1);
        Snd.DIR(i) = vb::CInt(Refs.RefWind(i, 2));
        Snd.SPD(i) = Refs.RefWind(i, 3);
    }
    Snd.ElevM = Refs.RefElev;
    PlotWinds(kLightGrey, 0);
}

}  // namespace velt
