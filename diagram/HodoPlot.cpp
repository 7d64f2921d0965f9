/*
 * Lays out and draws the hodograph, as a panel of its own or as an inset of the sounding diagram.
 * HodoPlot drives the pass: winds go into HodoWork, HodoBoxLayout places the box, HodoDepth finds
 * the layer and the largest speed, and the rings, trace, labels, frontal pass and comparison trace
 * build on these. The results are shared through HodoGeo, so each step relies on the ones before
 * it. A hodograph drawn outside a loop saves its geometry as one line of text, which ReadHodoData
 * takes back when a loop keeps one scale. Settings changed for the pass are put back by a common
 * closing step.
 */
#include "diagram/HodoPlot.h"
#include "diagram/HodoIcons.h"
#include "diagram/FrontSymbols.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/HodoGeometry.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ShearIndices.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/WindLayers.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawText.h"
#include "diagram/Frame.h"
#include "diagram/HeightAxes.h"
#include "diagram/HelicityContours.h"
#include "diagram/HodoCursor.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoFront.h"
#include "diagram/HodoFrame.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoRoutines.h"
#include "diagram/Hodogram3D.h"
#include "diagram/HodoState.h"
#include "diagram/HodoTable.h"
#include "diagram/StormMotionBox.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FloodBars.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }
bool White() { return Pgm.ScreenColor == 15; }
// The diagram's line-width setting: lines are drawn one wider than it.
int DefaultDrawWidth() { return Pgm.ThickLines; }

// The numbers grow along the pass, so the last one in the log shows how far a drawing came. The
// pressure limit is logged with them because the frontal pass changes it for a while.
void Checkpoint(int n) {
    LogCheck("DADODADU/HodoPlot: " + std::to_string(n) + "   L = " + vb::Str(Cfg.MBLimit));
}

// A number as the work file holds it: point decimal, no blanks, up to seven digits.
std::string Number(double x) {
    // The classic locale matters because the fields are joined with commas: a decimal comma would
    // split 12.5 into two fields when the line is read back.
    std::ostringstream o;
    o.imbue(std::locale::classic());
    o << std::setprecision(7) << x;
    return o.str();
}

// For example, 5574 becomes 56 after the division and rounding, then 5600.
long RoundToHundred(double h) { return vb::CLng(h / 100) * 100; }

// The storm-motion vectors and the trace of the replayed or freshly laid out hodograph.
void TraceWidth() { PenWidth(Hodo.HodoLineWidth, 3 * Hodo.HodoLineWidth); }
// Puts the pen back to the diagram's width after TraceWidth. With a trace width of 1 or less the
// pen stays as TraceWidth set it.
void ResetWidth() {
    if (Hodo.HodoLineWidth > 1) PenWidth(DefaultDrawWidth() + 1, 1);
}

void DrawTrace(long colour) {
    float f = 0;
    int16_t h = 0;
    HodoPoints(colour, 0, 0, f, h);
}

}  // namespace

// Draws the optional vectors from the hodograph's origin, each under its own setting. A colour
// passed in replaces the separate colours of all of them.
void HodoExtraVectors(std::optional<long> colour) {
    const HodoGeometryState& g = HodoGeo;
    const auto& a = Analysis;
    // A zero upshear speed makes MesoBetaCalc run before the vectors are read. As a refers to the
    // shared analysis, the lines below see whatever it stores there.
    if (a.CorfidiUpSpd == 0) MesoBetaCalc();
    auto in = [&colour](long own) { return colour ? *colour : own; };
    if (On(Hodo.PlotCorfidiUpshear))
        HodoVectorMarks(g.HodoOriginX, g.HodoOriginY, a.CorfidiUpDir, a.CorfidiUpSpd, in(3), "");
    if (On(Hodo.PlotCorfidiDownshear))
        HodoVectorMarks(g.HodoOriginX, g.HodoOriginY, a.CorfidiDnDir, a.CorfidiDnSpd, in(9), "");
    if (On(Cfg.PlotMeanWind)) {
        // A layer without a usable mean wind reports found as false, and then no vector is drawn.
        const LayerWind m = StormLayerMeanWind();
        if (m.found) HodoVectorMarks(g.HodoOriginX, g.HodoOriginY, m.dir, m.spd, in(6), "");
    }
    // The two layer vectors need their own setting, storm method 1 and the plotted storm motion
    // together.
    if (On(Hodo.PlotLayerVectors) && Pgm.StormMethod == 1 && On(Cfg.PlotStormMotion)) {
        HodoVectorMarks(g.HodoOriginX, g.HodoOriginY, a.BunkersBotDir, a.BunkersBotSpd, in(7), "");
        HodoVectorMarks(g.HodoOriginX, g.HodoOriginY, a.BunkersTopDir, a.BunkersTopSpd, in(7), "");
    }
}

namespace {

// The frontal pass: the front layers of the analysis listed, and the layer to show picked; in
// the inset the analysis runs here, up to the inset's frontal top, and its winds are put back.
void FrontPass() {
    HodoViewState& v = HodoView;
    HodoFrontState& f = HodoFront;
    if (f.ThermalInterval == 0) f.ThermalInterval = 1;
    // The panel only sets its mode and lists the layers here. It returns before the analysis
    // below, so its front mode stays on for the front table that HodoPlot draws next.
    if (On(v.HodoPanel)) {
        HodoModeSet();
        ListFrontLayers(true);
        Checkpoint(900);
        return;
    }
    HodoLimitLevel();
    // The pressure limit is a shared setting, so the frontal top replaces it only around the
    // analysis. It is put back before the layers are listed.
    Cfg.MBLimit = f.FrontTopMB;
    if (FrontAnalysis.ManualHodoFront) FrontAnalysis.ManualHodoFront();
    Cfg.MBLimit = Cfg.MBLimitSaved;
    ListFrontLayers(On(f.FrontAutoPick));
    Checkpoint(900);
    // The hook is called for an inset with its front switched on, or in an analysis-only pass, but
    // not while a wind is being dragged.
    if ((Display.FrontOn == 1 || On(v.HodoAnalysisOnly)) && !On(v.DragWindEdit) && FrontAnalysis.PreFront) {
        // The analysis-only pass measures the front's bearing for the listing and draws nothing.
        const int16_t keptMeasure = FrontSymbols.FrontMeasureOnly;
        // The flag is raised for this one call and its former value put back, so a later drawing
        // call is not left measuring only.
        if (On(v.HodoAnalysisOnly)) FrontSymbols.FrontMeasureOnly = -1;
        FrontAnalysis.PreFront(f.FrontLayerPick);
        FrontSymbols.FrontMeasureOnly = keptMeasure;
    }
    FrontListing(f.FrontLayerPick);
    // The winds are restored after the listing and the front mode is cleared last, so that the
    // steps above still find the state of the frontal analysis.
    if (DiagramLayers.RestoreHodoWinds) DiagramLayers.RestoreHodoWinds();
    v.HodoFrontMode = 0;
    Checkpoint(920);
}

}  // namespace

// Works out the box without drawing or changing shared state. The view chooses left, top and width
// first; right and bottom follow from the width and the aspect, after any narrowing. The wide and
// rightInset marks tell the caller which placement was used.
HodoBoxPlace HodoBoxLayout(double aspect) {
    const HodoViewState& v = HodoView;
    HodoBoxPlace b;
    const bool expanded = On(v.HodoExpandedNow) && On(v.HodoDisplay);
    const double insetWidth = On(WindColumn.WideSkewT) ? 3000 : 1500;
    double w = 0;
    if (On(v.HodoPanel)) {
        // An expanded panel starts further left and higher than the normal one and is wider. In
        // fusion mode the width also depends on whether the wind scale needs room.
        if (!expanded) b.left = 2200, w = 3000, b.top = 500;
        else if (On(v.FusionMode)) b.left = 100, w = On(Hodo.HodoWindScale) ? 5000 : 6100, b.top = 250;
        else b.left = 1200, w = 3900, b.top = 250;
    } else if (Cfg.HodoLocation_s == "Left") {
        b.left = Layout.DiagLeft + 15, w = insetWidth, b.top = Layout.DiagTop + 15;
    } else if (Cfg.HodoLocation_s == "Right") {
        w = insetWidth;
        b.left = Layout.DiagLeft + Layout.DiagWidth - w - 15;
        if (Cfg.DiagramType < 2 && On(v.CompareFlag) && On(Cfg.HeightScale)) b.left -= 175;
        b.top = Layout.DiagTop + 15;
        b.rightInset = true;
    } else {
        // Any location other than "Left" or "Right" puts the box outside the diagram, 1250 units
        // past its right edge.
        b.left = Layout.DiagLeft + Layout.DiagWidth + 1250, w = 2000, b.top = Layout.DiagTop;
        b.wide = true;
    }
    // The box is square on the screen. Where a unit across is longer than a unit down (a window
    // wider than the drawing's page, drawn without the wide-screen stretch), the box keeps the
    // height it has on a page of the drawing's own shape and gets narrower, so that what stands
    // under it stays inside the window; a right-hand inset keeps its right edge.
    if (aspect > 1) {
        // With a width of 2000 and an aspect of 1.25 the box becomes 1600 wide, and its height is
        // 1.25 x 1600 = 2000. A right-hand inset also moves its left edge by the 400 lost, so its
        // right edge stays.
        const double narrower = w / aspect;
        if (b.rightInset) b.left += w - narrower;
        w = narrower;
    }
    b.right = b.left + w;
    b.bottom = b.top + aspect * w;
    // On paper a right-hand inset ends before the height scale's headings and labels beside it,
    // which stand inside the diagram's right edge on the comparison (and without stability bars
    // and analyses box): the printer's type is wider against the drawing than the screen's, and
    // the inset's filled box, drawn after the scale, would hide them. It moves left, keeping its
    // size, as the screen's moves left for the comparison's scale.
    if (b.rightInset && Printing()) {
        constexpr double kGap = 40;
        // Only texts between the box's top and bottom matter. If the leftmost starts at 4900,
        // clear is 4860, and a box ending at 5000 moves left by 140.
        const double clear = PrintedHeightTextsLeft(b.top, b.bottom, b.right + kGap) - kGap;
        if (b.right > clear) {
            b.left -= b.right - clear;
            b.right = clear;
        }
    }
    // This placement replaces the one worked out above, including any narrowing, but leaves the
    // wide and rightInset marks as they were set.
    if (v.HodoView_s == "Hodograph" && On(v.UVWdisplay) && !On(v.HodoDisplay)) {
        b.left = Layout.DiagLeft + Layout.DiagFrameWidth - 1300, b.top = Layout.DiagTop;
        b.right = b.left + 2000, b.bottom = b.top + aspect * 2000;
    }
    // The cross-section window's small sounding has no room beside its diagram.
    if (Display.SoundingOpener_s.compare(0, 8, "xsection") == 0) b.wide = false;
    return b;
}

// Each fusion panel has its own file, so panels with different scales do not overwrite one
// another. Panel "2" uses "HodoData2.Dat".
std::string HodoDataFile() {
    const std::string name = On(HodoView.FusionMode) ? "HodoData" + HodoView.FusionPanel_s + ".Dat" : "HodoData.Dat";
    return Paths.DriveUser + name;
}

// The order of the 17 fields is the file's whole format: ReadHodoData assigns them by position. A
// field added, removed or moved here needs the same change there. The saved radius comes first and
// is read back as the working radius.
std::string HodoDataLine() {
    const HodoGeometryState& g = HodoGeo;
    const double fields[] = {1.0 * g.HodoRadiusSaved, g.HodoMaxSpeed, g.HodoRingStep, 1.0 * g.HodoFloatX,
                             1.0 * g.HodoFloatY, g.HodoOriginX, g.HodoOriginY, 1.0 * g.HodoRingScale,
                             1.0 * g.HodoRingSpacing, 1.0 * g.HodoRingsDown, 1.0 * g.HodoRingsUp,
                             1.0 * g.HodoRingsLeft, 1.0 * g.HodoRingsRight, g.HodoExtentE, g.HodoExtentW,
                             g.HodoExtentN, g.HodoExtentS};
    std::string line;
    for (std::size_t i = 0; i < std::size(fields); ++i) line += (i ? "," : "") + Number(fields[i]);
    return line;
}

// Fills the hodograph geometry from the saved line. A file that cannot be opened raises error 53
// and a line with fewer than 17 fields raises 62, both before the first assignment, so HodoGeo is
// then unchanged. Further fields are ignored.
void ReadHodoData() {
    const std::string path = HodoDataFile();
    std::ifstream in(vb::ResolvePath(path));
    if (!in) vb::Raise(53, path);
    std::string line;
    std::getline(in, line);
    std::vector<double> f;
    std::stringstream s(line);
    s.imbue(std::locale::classic());
    for (std::string item; std::getline(s, item, ',');) f.push_back(vb::Val(item));
    if (f.size() < 17) vb::Raise(62, path);
    HodoGeometryState& g = HodoGeo;
    g.HodoRadius = vb::CInt(f[0]);
    g.HodoMaxSpeed = static_cast<float>(f[1]);
    g.HodoRingStep = static_cast<float>(f[2]);
    g.HodoFloatX = vb::CInt(f[3]);
    g.HodoFloatY = vb::CInt(f[4]);
    // The origin is saved with its decimals but comes back as a whole number, so a replayed panel
    // can sit a fraction of a unit away.
    g.HodoOriginX = vb::CInt(f[5]);
    g.HodoOriginY = vb::CInt(f[6]);
    g.HodoRingScale = vb::CInt(f[7]);
    g.HodoRingSpacing = vb::CInt(f[8]);
    g.HodoRingsDown = vb::CInt(f[9]);
    g.HodoRingsUp = vb::CInt(f[10]);
    g.HodoRingsLeft = vb::CInt(f[11]);
    g.HodoRingsRight = vb::CInt(f[12]);
    g.HodoExtentE = static_cast<float>(f[13]);
    g.HodoExtentW = static_cast<float>(f[14]);
    g.HodoExtentN = static_cast<float>(f[15]);
    g.HodoExtentS = static_cast<float>(f[16]);
}

// Copies the sounding's winds into the work arrays that HodoDepth scans. Entries count from 1.
void HodoLoadWinds() {
    HodoWorkState& w = HodoWork;
    w.HodoStormMotion_s = Snd.StormMotion;
    w.HodoMarkedLevel = 1;
    // The storm motion and marked level are refreshed even here, but the earlier winds stay, so
    // the unedited trace can be drawn beside the current one.
    if (On(HodoView.HodoKeepOriginal)) return;
    const long n = Snd.WindLvl;
    w.HodoWindCount = static_cast<int16_t>(n);
    w.HodoHGT.redim(n);
    w.HodoDIR.redim(n);
    w.HodoSPD.redim(n);
    for (long i = 1; i <= n; ++i) {
        w.HodoHGT(i) = Snd.HGT(i);
        w.HodoDIR(i) = Snd.DIR(i);
        w.HodoSPD(i) = Snd.SPD(i);
    }
}

// Reads a comparison sounding's storm motion and winds into HodoWork and leaves the current
// sounding alone. The file is read strictly by position, so each count of skipped items matters:
// one too many or too few shifts all values after it.
void HodoLoadCompare(const std::string& file) {
    WHATSUB("HodoLoadCompare");
    HodoWorkState& w = HodoWork;
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveUser + file));
    in.readString();  // the sounding's name
    long presLvl = 0, windLvl = 0;
    // The version code, the station text and a 1 come before the two level counts.
    for (int k = 1; k <= 3; ++k) in.skipItem();
    presLvl = static_cast<long>(in.readDouble());
    windLvl = static_cast<long>(in.readDouble());
    for (int k = 0; k < 6; ++k) in.skipItem();
    // The storm motion is the seventh text of this group; the six before it are passed over.
    for (int k = 1; k <= 7; ++k) {
        if (k == 7) w.HodoStormMotion_s = in.readString();
        else in.skipItem();
    }
    for (int k = 0; k < 9; ++k) in.skipItem();
    // Seven items belong to each pressure level, so 40 levels mean 280 items to pass before the
    // first wind.
    for (long i = 0; i < presLvl * 7; ++i) in.skipItem();
    w.HodoWindCount = static_cast<int16_t>(windLvl);
    w.HodoHGT.redim(windLvl);
    w.HodoDIR.redim(windLvl);
    w.HodoSPD.redim(windLvl);
    // Each wind is stored as height, direction and speed, in that order.
    for (long i = 1; i <= windLvl; ++i) {
        w.HodoHGT(i) = in.readDouble();
        w.HodoDIR(i) = vb::CInt(in.readDouble());
        w.HodoSPD(i) = static_cast<float>(in.readDouble());
    }
}

// Sets the layer's bottom and top in metres above ground, then the largest speed that sets the
// ring scale. The hodogram needs the farthest reach of a summed path instead, and gets it as
// HodoMaxAbsU and HodoMaxAbsV.
void HodoDepth() {
    WHATSUB("HodoDepth");
    HodoGeometryState& g = HodoGeo;
    const HodoViewState& v = HodoView;
    // The frontal view ignores the chosen depth, as it has a limit of its own.
    const bool limit = Cfg.HodoDepthMode_s != "All" && !On(v.HodoFrontMode);
    if (Snd.PresLvl < 3) {
        // Too few levels for a layer of their own: the layer starts at the ground.
        g.HodoLayerBottom = 0;
        g.HodoLayerTop = Cfg.YGridUnits_s == "MB" ? RoundToHundred(GPM(Cfg.MBLimit, 0)) : 0;
        Hodo.HodoMBLimit = vb::CInt(Cfg.MBLimit);
        if (limit) g.HodoLayerTop = vb::CLng(Cfg.HodoDepthTop * 1000);
    } else {
        g.HodoLayerBottom = g.HodoLayerTop = 0;
        if (limit) {
            g.HodoLayerBottom = vb::CLng(Cfg.HodoDepthBase * 1000);
            g.HodoLayerTop = vb::CLng(Cfg.HodoDepthTop * 1000);
        } else {
            long match = 0;
            // Only a level exactly at the limit pressure counts, and the first one is taken.
            // Without a match the top comes from GPM, rounded to whole hundreds.
            for (long i = 1; i <= Snd.PresLvl; ++i)
                if (Snd.PRS(i) == Hodo.HodoMBLimit) {
                    match = i;
                    break;
                }
            // Heights are stored in feet above sea level. A level at 19280 ft over a station at
            // 1000 ft gives 18280 x 0.3048, about 5572 m above ground. An index past the end of
            // the array gives 0.
            auto height = [](long i) {
                return i <= static_cast<long>(Analysis.LvlHgt.size()) - 1 ? (Analysis.LvlHgt(i) - Snd.ElevF) * 0.3048 : 0.0;
            };
            if (match == 0) {
                g.HodoLayerTop = RoundToHundred(GPM(Cfg.MBLimit, 0));
            } else {
                const long h = vb::CLng(height(match));
                // The extra 10 m keep a wind at the limit level inside the height test below even
                // when its height was rounded differently. A height of 0 falls back on the top of
                // the sounding.
                g.HodoLayerTop = h != 0 ? h + 10 : vb::CLng(height(Snd.PresLvl));
            }
        }
    }
    const bool hodogram = v.HodoView_s == "Hodogram";
    // With a manual scale the layer has been set, but the winds are not scanned: the user's
    // maximum stands, even for a faster wind.
    if (!hodogram && On(Cfg.HodoManualScale)) {
        g.HodoMaxSpeed = Cfg.HodoMaxWind;
        return;
    }
    g.HodoMaxSpeed = g.HodoMaxAbsU = g.HodoMaxAbsV = 0;
    double sumU = 0, sumV = 0;
    const HodoWorkState& w = HodoWork;
    for (long i = 1; i <= w.HodoWindCount; ++i) {
        // Winds with direction 0 and winds above the layer's top do not count towards the scale.
        if (!(w.HodoDIR(i) > 0 && w.HodoHGT(i) <= g.HodoLayerTop)) continue;
        double spd = w.HodoSPD(i);
        if (!hodogram) {
            // The conversion comes before the comparison, so the maximum is held in the unit the
            // rings are labelled with.
            if (Cfg.WindUnits_s == "M/S") spd *= kHodoKnotsToMs;
            g.HodoMaxSpeed = std::max(g.HodoMaxSpeed, static_cast<float>(spd));
            continue;
        }
        double a = w.HodoDIR(i) + 180.0;
        if (a > 360) a -= 360;
        a /= kHodoDegPerRad;
        double length = spd;
        // Outside the "kt" scale each speed becomes the drift across its layer. The first level
        // has none below it, so its own height is the depth.
        if (Hodo3D.Hodo3DScale_s != "kt")
            length = HodoDriftDistance(i > 1 ? w.HodoHGT(i) - w.HodoHGT(i - 1) : w.HodoHGT(i), spd);
        sumU += length * std::sin(a);
        sumV += length * std::cos(a);
        // The largest distance is taken at each step because the path can turn back: sums of 30,
        // 50 and 10 reach 50, although the path ends at 10.
        g.HodoMaxAbsU = std::max(g.HodoMaxAbsU, static_cast<float>(std::fabs(sumU)));
        g.HodoMaxAbsV = std::max(g.HodoMaxAbsV, static_cast<float>(std::fabs(sumV)));
    }
    if (!hodogram && On(Cfg.PlotStormMotion)) {
        const std::size_t slash = Snd.StormMotion.find('/');
        if (slash != std::string::npos) {
            // Compared as written: the storm vector must stay inside the rings.
            const double s = vb::Int(vb::Val(Snd.StormMotion.substr(slash + 1)));
            // With winds up to 28 and a storm motion of "260/35", the maximum rises to 35.
            if (s > g.HodoMaxSpeed) g.HodoMaxSpeed = static_cast<float>(s);
        }
    }
}

// Runs one complete hodograph pass; the mode "mini" makes it the diagram's inset. An edit by
// dragging returns before any state is touched. Most other exits go through finish, because the
// pass changes flags that the rest of the program reads.
void HodoPlot(const std::string& mode) {
    WHATSUB("HodoPlot");
    HodoGeometryState& g = HodoGeo;
    HodoViewState& v = HodoView;
    if (On(Modes.DragEdit)) return;
    v.HodoMini = mode == "mini" ? -1 : 0;
    // The diagram builder's inset is never the window's panel; its first pass computes the
    // front layers only.
    const int16_t keptAnalysisOnly = v.HodoAnalysisOnly, keptPanel = v.HodoPanel, keptDisplay = v.HodoDisplay;
    if (On(v.HodoMini)) {
        v.HodoPanel = v.HodoDisplay = 0;
        if (On(Display.HodoInsetFlag)) v.HodoAnalysisOnly = -1;
    }
    // The ratios of pixels per unit across and down, from which the box's aspect is formed below.
    // The 3-D radius is updated only when the divisor is above zero.
    const double scaleX = Draw.PixPerUnitX / Screen.ws, scaleY = Draw.PixPerUnitY;
    if (scaleX > 0) g.HodoRadius3D = vb::CInt(scaleY * 1800 / scaleX);
    const float keptMBLimit = Cfg.MBLimit;
    if (On(v.HodoFrontMode)) v.StormRelativeView = 0;
    v.HodoCompareStage = 0;
    Checkpoint(100);
    // The closing step for the exits below. The size icon and extra vectors come before the
    // analysis-only flag is put back, since they depend on its value during this pass. A new exit
    // should call it too, or an inset would leave the window's panel flags cleared.
    auto finish = [&]() {
        Cfg.MBLimit = keptMBLimit;
        if (!On(v.HodoAnalysisOnly)) HodoSizeIcon();
        if (On(v.HodoWide) && On(v.HodoAnalysisOnly) && !On(Layout.LayerAnalyzerOn) && !On(Display.ForecastSounding))
            HodoExtraVectors();
        Checkpoint(999);
        v.HodoAnalysisOnly = keptAnalysisOnly;
        if (On(v.HodoMini)) v.HodoPanel = keptPanel, v.HodoDisplay = keptDisplay;
    };
    const bool hodograph = v.HodoView_s == "Hodograph";
    // The frontal zones, then the geometry kept for a loop that keeps one scale.
    auto shadeAndSave = [&]() {
        if (FrontAnalysis.FrontShading) FrontAnalysis.FrontShading();
        Checkpoint(950);
        if (v.LoopRun_s.empty() && !On(Modes.DragEdit) && hodograph && !On(v.HodoAnalysisOnly)) {
            std::ofstream out(HodoDataFile(), std::ios::binary | std::ios::trunc);
            out << HodoDataLine() << "\r\n";
            if (!out) vb::Raise(75, HodoDataFile());
        }
    };
    enum class Road { Full, Compare, End };
    // Full lays out and draws the panel, Compare goes straight to the second trace at the end, and
    // End draws no hodograph at all.
    Road road = Road::Full;
    if (!On(v.CompareFlag)) {
        HodoLoadWinds();
    } else if (On(v.HodoDisplay)) {
        HodoLoadWinds();
        v.HodoCompareStage = 1;
        // A comparison in the window adds its trace to the panel already drawn, so the whole
        // layout is passed over and the geometry in HodoGeo is reused.
        road = Road::Compare;
    } else if (!On(v.CompareSecond)) {
        road = Road::End;
    } else {
        // The inset waits for the second sounding, then draws both: "Compare 2.dat" as the main
        // trace here, and "Compare 1.dat" over it at the end.
        HodoLoadCompare("Compare 2.dat");
        v.HodoCompareStage = 1;
    }
    Checkpoint(200);
    // Without winds there is nothing to scale or trace. A fusion panel continues all the same.
    if (road == Road::End || (HodoWork.HodoWindCount == 0 && !On(v.FusionMode))) {
        finish();
        return;
    }
    bool fresh = false;
    if (road == Road::Full) {
        if (Printing()) DrawTarget().SetForeColor(0);
        g.HodoRingScale = 0;
        // A vertical scale of zero would make the aspect a division by zero, so the sounding's
        // name and count are cleared and the pass ends here.
        if (Draw.PixPerUnitY == 0) {
            Snd.VELTNAME.clear();
            Index.NumVelts = 0;
            finish();
            return;
        }
        // Vertical distances are multiplied by this so that rings look round. Ratios of 0.10
        // across and 0.08 down, without zoom, give 1.25.
        g.HodoAspect = scaleX / scaleY / v.ZoomFactor;
        if (!On(v.HodoAnalysisOnly)) DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
        // The box.
        const HodoBoxPlace box = HodoBoxLayout(g.HodoAspect);
        v.HodoWide = box.wide ? -1 : 0;
        v.HodoRightInset = box.rightInset ? -1 : 0;
        double left = box.left, top = box.top, right = box.right, bottom = box.bottom;
        const double w = box.right - box.left;
        // A loop wipes the surface before each frame, or the traces of earlier soundings would
        // pile up.
        if (!v.LoopRun_s.empty() && (On(v.HodoDisplay) || On(v.HodoFrontMode))) DrawTarget().Cls();
        if (!On(v.HodoAnalysisOnly) && hodograph) {
            if (On(v.HodoSequenceMode)) left -= 300, right -= 300;
            // The area is first filled with the background colour, so what was drawn beneath does
            // not show through the panel.
            if (Cfg.HodoLocation_s != "Wide" || On(v.HodoPanel))
                if (!On(v.HodoSequenceMode)) Lines(left, top, right, bottom, Draw.BackColorNum, 2);
            Lines(left, top, right, bottom, Draw.ForeColorNum, On(v.HodoSequenceMode) ? 2 : 1);
            if (On(v.HodoSequenceMode)) {
                // The stored order is left, right, top, bottom, already moved 300 to the left.
                HodoWork.HodoSeqBox[0] = static_cast<float>(left);
                HodoWork.HodoSeqBox[1] = static_cast<float>(right);
                HodoWork.HodoSeqBox[2] = static_cast<float>(top);
                HodoWork.HodoSeqBox[3] = static_cast<float>(bottom);
            }
            g.HodoBoxBase = static_cast<int16_t>(vb::CInt(bottom) + (On(v.UVWdisplay) ? 50 : 0));
        }
        Checkpoint(300);
        // The rounded box is kept twice, in HodoGeo and in Display. Both copies must change
        // together.
        g.HodoBoxLeft = vb::CInt(left);
        g.HodoBoxRight = vb::CInt(right);
        g.HodoBoxTop = vb::CInt(top);
        g.HodoBoxBottom = vb::CInt(bottom);
        Display.HodoBoxLeft = g.HodoBoxLeft;
        Display.HodoBoxRight = g.HodoBoxRight;
        Display.HodoBoxTop = g.HodoBoxTop;
        Display.HodoBoxBottom = g.HodoBoxBottom;

        const bool replay = On(Pgm.LoopNoReScaling) && !On(v.HodoSequenceMode) && !v.LoopRun_s.empty();
        if (replay) {
            ReadHodoData();
            if (g.HodoMaxSpeed == 0) {
                // Nothing was drawn before the loop: no scale to keep.
                shadeAndSave();
                finish();
                return;
            }
            {
                g.HodoCenterX = static_cast<float>(g.HodoOriginX);
                g.HodoCenterY = static_cast<float>(g.HodoOriginY);
                g.HodoAspectSaved = static_cast<float>(g.HodoAspect);
                if (Hodo.HodoGridType > 1) HodoFrame();
                HodoRingLabels();
                HodoLines();
                // The centre is set again so that the storm marks and trace start from the
                // replayed origin, whatever the frame routines did with it.
                g.HodoCenterX = static_cast<float>(g.HodoOriginX);
                g.HodoCenterY = static_cast<float>(g.HodoOriginY);
                // The layer of this sounding; the scale stays the replayed one.
                const float replayed = g.HodoMaxSpeed;
                HodoDepth();
                g.HodoMaxSpeed = replayed;
                HodoStormMarks(4);
                DrawTrace(12);
                // The loop's hold time beside the replayed panel.
                if (On(v.HodoDisplay)) MovieText();
            }
        } else {
            fresh = true;
            Checkpoint(400);
            g.HodoPanelBottom = vb::CInt(bottom);
            // The origin starts at the middle of the box, and the radius leaves 50 units on either
            // side: a width of 3000 gives 1450.
            g.HodoOriginX = (left + right) / 2;
            g.HodoOriginY = (top + bottom) / 2;
            g.HodoRadius = vb::CInt((w - 100) / 2);
            if (!hodograph) {
                g.HodoCenterX = static_cast<float>(g.HodoOriginX);
                g.HodoCenterY = static_cast<float>(g.HodoOriginY);
                g.HodoAspectSaved = static_cast<float>(g.HodoAspect);
            } else {
                HodoDepth();
                if (g.HodoMaxSpeed == 0 && !Snd.VELTNAME.empty()) {
                    // Calm or no winds in the layer: no scale, trace or labels.
                    shadeAndSave();
                    finish();
                    return;
                }
                // The order matters from here: the measured maximum is kept, HodoRingInterval
                // settles the step, the count follows from both, and HodoFloatPlot shifts the
                // centre, which then becomes the origin. A maximum of 60 with a step of 20 gives 3
                // rings.
                g.HodoRawMax = g.HodoMaxSpeed;
                HodoRingInterval();
                g.HodoCenterX = static_cast<float>(g.HodoOriginX);
                g.HodoCenterY = static_cast<float>(g.HodoOriginY);
                g.HodoAspectSaved = static_cast<float>(g.HodoAspect);
                g.HodoRingCount = static_cast<int16_t>(vb::Int(g.HodoMaxSpeed / g.HodoRingStep));
                HodoFloatPlot();
                g.HodoOriginX = g.HodoCenterX;
                g.HodoOriginY = g.HodoCenterY;
                // A wide inset gets its grid in just one of its passes: the analysis-only pass
                // outside a loop, or the drawing pass while a loop runs.
                const bool grid = On(v.HodoPanel) || (On(v.HodoWide) && On(Cfg.PlotHodo) &&
                                                      On(v.HodoAnalysisOnly) == v.LoopRun_s.empty());
                if (grid) HodoFrontRedraw();
                else if (!On(v.HodoAnalysisOnly)) HodoRingLabels();
            }
            Checkpoint(500);
            CriticalAngleWinds();
            if (On(v.HodoSequenceMode)) {
                // The sequence loop draws its traces itself; the diagram's top stays as it is.
                v.HodoAnalysisOnly = keptAnalysisOnly;
                return;
            }
        }
        if (fresh && !On(v.HodoAnalysisOnly)) {
            if (!hodograph) {
                // The 3-D hodogram's scale; its drawing belongs to its own view.
                g.HodoCircleAspect = 1.0f;
                HodoDepth();
                // The reach of the path sets the scale. With an aspect of 1, reaches of 30 and 40
                // give 50.
                g.HodoMaxSpeed = static_cast<float>(
                    std::sqrt(g.HodoMaxAbsU * g.HodoMaxAbsU + g.HodoMaxAbsV * g.HodoMaxAbsV / g.HodoAspect));
                HodoRingInterval();
                g.HodoOriginX -= 400;
                g.HodoOriginY = DrawTarget().ScaleHeight() / 2;
                g.HodoCenterX = static_cast<float>(g.HodoOriginX);
                g.HodoCenterY = static_cast<float>(g.HodoOriginY);
                Words.MSG.clear();
                Hodo3DKeys();
                shadeAndSave();
                finish();
                return;
            }
            Checkpoint(600);
            if (On(v.HodoPanel) && Hodo.HelicityDepth > 0) {
                // The loop's name is cleared around the contours so that they are drawn as outside
                // a loop, then put back for the tests that follow.
                const std::string keptLoop = v.LoopRun_s;
                v.LoopRun_s.clear();
                HelicityContours();
                v.LoopRun_s = keptLoop;
            }
            TraceWidth();
            const long colour = White() ? 4 : 13;
            HodoStormMarks(colour);
            // The kept trace goes first, so the current one lies over it where the two meet.
            if (On(v.HodoKeepOriginal)) HodoWorkTrace(7);
            // A comparison's winds come from a file and exist only in HodoWork, so its trace is
            // drawn from there and not from the sounding.
            if (On(v.CompareFlag)) {
                HodoWorkTrace(12);
            } else if (On(v.HodoFrontMode) && On(v.HodoPanel)) {
                if (Flood.ScreenPointer) Flood.ScreenPointer(11);
                // The flag tells the frontal analysis that it runs for the plot, and it is cleared
                // at once. The trace follows, so it lies over the frontal marks.
                HodoFront.FrontPlotting = -1;
                if (FrontAnalysis.ManualHodoFront) FrontAnalysis.ManualHodoFront();
                HodoFront.FrontPlotting = 0;
                DrawTrace(Draw.ForeColorNum);
            } else {
                DrawTrace(!On(v.HodoPanel) && Display.FrontOn == 1 ? Draw.ForeColorNum : 12);
            }
            ResetWidth();
            Checkpoint(700);
        }
        if (!On(v.HodoAnalysisOnly) && !On(v.MiniSoundingMode)) {
            Fontz(On(v.FusionMode) && On(v.HodoPanel) ? FontLabelCV : FontLabel);
            std::string layer;
            if (Cfg.HodoDepthMode_s != "All" && !On(v.HodoFrontMode)) {
                // This names the chosen depth in km; otherwise the label runs from the surface to
                // a pressure.
                layer = vb::Trim(vb::Str(Cfg.HodoDepthBase)) + " -" + vb::Str(Cfg.HodoDepthTop) + " km";
            } else {
                // The frontal view's layer reaches 50 mb above the top of its frontal analysis.
                const double topP = On(v.HodoFrontMode) ? HodoFront.FrontTopMB + 50
                                    : On(v.HodoPanel)   ? Hodo.HodoMBLimit
                                                        : Cfg.MBLimit;
                layer = "Sfc - " + vb::Trim(vb::Str(topP)) + " " + Pgm.PressureUnits_s;
            }
            Prints(g.HodoBoxLeft + 70, g.HodoBoxTop + 40, layer, Draw.ForeColorNum);
            if (Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait) Fontz(FontSansSmall);
            std::string unit = Cfg.WindUnits_s == "M/S" ? "m/s" : "kts";
            // Brackets show that the scale was set by hand and not taken from the winds.
            if (On(Cfg.HodoManualScale)) unit = "[" + unit + "]";
            Prints(g.HodoBoxLeft + 70, g.HodoBoxTop + 160, unit, Draw.ForeColorNum);
            // The key for rising and sinking air appears only with vertical wind data, and not in
            // a comparison or frontal view.
            if (On(Snd.WindWFlag) && !On(v.CompareFlag) && !On(v.HodoFrontMode)) {
                Fontz(FontSansSmall);
                const long down = White() ? 1 : 77;
                if (!White()) ColorSet(down);
                Prints(g.HodoBoxLeft + 50, g.HodoBoxBottom - 175, "UP", 12);
                Prints(g.HodoBoxLeft + 50, g.HodoBoxBottom - 100, "DN", down);
                Lines(g.HodoBoxLeft + 150, g.HodoBoxBottom - 135, g.HodoBoxLeft + 300, g.HodoBoxBottom - 135, 12, 0);
                Lines(g.HodoBoxLeft + 150, g.HodoBoxBottom - 60, g.HodoBoxLeft + 300, g.HodoBoxBottom - 60, down, 0);
            }
            HodoFront.FrontTableX = 2200;
            HodoFront.FrontTableY = 3850;
            StormMotionBox(0);
            int16_t code = 0;
            HodoDataTable(code);
        }
        Checkpoint(800);
        // Runs in analysis-only passes too, which is why it stands before their exit. For the
        // inset it clears the front mode, so the table below is left to the panel.
        FrontPass();
        // The picked front layer for the window's buttons and the diagram's frontal plot.
        if (On(v.HodoFrontMode) && On(v.HodoPanel)) FrontLayerTable();
        TakePickedFrontLayer();
        if (On(v.HodoAnalysisOnly)) {
            finish();
            return;
        }
        if (On(v.HodoPanel) && !On(v.HodoFrontMode) && !On(v.FusionMode)) {
            Fontz(FontFixed);
            const bool metres = Cfg.ThermoUnits_s == "M";
            const std::string elev = "Stn Elev: " + vb::Trim(vb::Str(vb::CLng(metres ? Snd.ElevM : Snd.ElevF))) +
                                     (metres ? " m" : " ft");
            const bool expanded = On(v.HodoExpandedNow);
            Prints(g.HodoBoxLeft + (expanded ? 3050 : 1900), g.HodoBoxBottom + (expanded ? 210 : 900), elev,
                   Draw.ForeColorNum);
        }
        Checkpoint(940);
        // A loop frame is complete here. Leaving now skips the frontal shading and the saving of
        // the geometry.
        if (!v.LoopRun_s.empty()) {
            finish();
            return;
        }
    }
    if (v.HodoCompareStage == 1 && !On(v.HodoAnalysisOnly)) {
        // The second trace replaces the winds in HodoWork, so nothing after this point may expect
        // those of the first.
        HodoLoadCompare("Compare 1.dat");
        TraceWidth();
        // HodoStormMarks is given only a colour, so the file's storm motion stands in for the
        // sounding's during the call. Its own is put back right after, or later analyses would use
        // the wrong storm.
        const std::string kept = Snd.StormMotion;
        Snd.StormMotion = HodoWork.HodoStormMotion_s;
        HodoStormMarks(9);
        Snd.StormMotion = kept;
        HodoWorkTrace(9);
        ResetWidth();
    }
    shadeAndSave();
    finish();
}

}  // namespace velt
