/*
 * Draws three layers over the section from the dataset columns in XData, at the positions and
 * frame held in XDraw: the winds, the ground and the printed values of one parameter.
 * PlotSectionWinds lends each chosen column to the current sounding Snd, has it plotted, adds the
 * wind label and then puts back or empties Snd. Land fills the terrain polygon and also leaves the
 * terrain tables in XLand, with a file copy in custom view mode. PrintCrossData takes the
 * parameter name from Words.MSG, finds which set of levels it belongs to, and writes the texts of
 * SectionValueText where there is room. Frame and column positions have to be set in XDraw
 * beforehand.
 */
#include "xsection/SectionLayers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "analysis/Ozone.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/Transforms.h"
#include "diagram/WindComponents.h"
#include "diagram/WindProfile.h"
#include "diagram/WindSymbol.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionPlacement.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"

namespace velt {
namespace {

bool TimeSection() { return Section.Method == section::Time; }

// The plotter reads the diagram's wind style and unit; the section has its own, handed over
// for the time of one drawing and put back afterwards.
class SectionWindStyle {
public:
    SectionWindStyle() : display_(Cfg.WindDisplay_s), units_(Cfg.WindUnits_s) {
        Cfg.WindDisplay_s = XView.WindDisplay_s;
        Cfg.WindUnits_s = XOpts.XWindUnits_s;
    }
    // Runs on an exception too. Uses may nest: the label's own instance, made while
    // PlotSectionWinds holds one, saves and restores the section's style, and the outer one
    // restores the diagram's. A copy would restore a second time, hence the deleted copy
    // operations.
    ~SectionWindStyle() {
        Cfg.WindDisplay_s = display_;
        Cfg.WindUnits_s = units_;
    }
    SectionWindStyle(const SectionWindStyle&) = delete;
    SectionWindStyle& operator=(const SectionWindStyle&) = delete;

private:
    std::string display_, units_;
};

long WindColour() {
    long c = XOpts.WindColor;
    // The setting itself is left alone; with ScreenColor 0 a setting of 8 gives 7 and a setting of
    // 12 gives 15.
    if (Pgm.ScreenColor == 0) c = c == 8 ? 7 : 15;
    return c;
}

// One column of the dataset as the current sounding's winds.
void LoadColumn(int j, double& total) {
    const SectionDatasetState& x = XData;
    // The first and last columns stand on the frame's edges: their symbols are moved in by their
    // reach, so that they stay inside the frame and off the axis labels beside it.
    double at = XDraw.PosX(j);
    const double reach = WindSymbolReach(WindColumn.BarbSize_s);
    const double left = XDraw.GraphLeft + reach, right = XDraw.GraphLeft + XDraw.base - reach;
    // std::clamp needs its lower bound not above the upper one, so a frame narrower than two
    // reaches leaves the column where it is. With GraphLeft 500, base 4000 and reach 100, a column
    // at 500 moves to 600 and one at 4500 to 4400.
    if (left < right) at = std::clamp(at, left, right);
    Layout.WindPlotX = vb::CInt(at);
    WindColumn.WindX = Layout.WindPlotX;
    Snd.ElevM = x.ElevXM(j);
    Snd.PresLvl = x.PTLvlX(j);
    if (Snd.PresLvl > 0) Snd.PRS(1) = x.PRSx(j, 1);
    Snd.WindLvl = x.WindLvlX(j);
    // The arrays keep at least one element, even for a column without winds.
    const long n = std::max<long>(Snd.WindLvl, 1);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    Snd.HGT.redim(n);
    for (int k = 1; k <= Snd.WindLvl; ++k) {
        Snd.DIR(k) = vb::CInt(x.DIRx(j, k));
        Snd.SPD(k) = x.SPDx(j, k);
        Snd.HGT(k) = x.HGTx(j, k);
        // Runs on over the columns of one drawing; the caller only asks whether it is above zero.
        total += Snd.SPD(k) / 100.0;
    }
    Snd.LatHem = x.LatHemX(j);
    if (Snd.PresLvl == 0) {
        // A column of winds only stands on the mean surface pressure of the section, or else on
        // the standard atmosphere at its station.
        const double p = XDraw.MeanSfcPress > 0 ? double(XDraw.MeanSfcPress) : double(Scaler(Snd.ElevM, "METER", "P"));
        // Rounded to hundredths: 1013.246 becomes 1013.25. Snd.ElevM must already hold this
        // column's elevation, since the standard atmosphere value is taken from it.
        Snd.PRS(1) = float(vb::RoundEven(p * 100) / 100);
    }
    Analysis.HemiSign = x.LatHemX(j) == "S" ? -1 : 1;
}

}  // namespace

void PlotSectionWinds() {
    WHATSUB("PlotSectionWinds");
    if (Section.iSetX < 1) return;
    if (XData.SourceFormX(1) == "SigmaSpace") return;
    // The columns are plotted through the current sounding, which is put back afterwards: a
    // redraw of the section must not change the sounding a window beside it analyses.
    std::optional<CurrentSounding> kept;
    // Must come before the first change to Snd, which is the redim of PRS below. In custom view
    // mode no copy is kept, and the sounding's wind and pressure arrays are emptied at the end
    // instead.
    if (!Modes.CustomViewMode) kept = Snd;
    const int16_t keptHemiSign = Analysis.HemiSign;
    Snd.PRS.redim(1);
    const std::string keptSize = WindColumn.BarbSize_s;
    const int16_t keptRatio = Pgm.WindPlotRatioX;
    // Smaller symbols for narrower panels. This has to be set before the loop, because LoadColumn
    // takes the symbol's reach from BarbSize_s.
    if (SectionView.SectionPanels == 2) WindColumn.BarbSize_s = "med";
    else if (SectionView.SectionPanels >= 3) WindColumn.BarbSize_s = "sml";
    const long colour = WindColour();
    double total = 0;
    int counter = 0;
    const int every = std::max<int>(1, XView.WindEvery);
    {
        SectionWindStyle style;
        for (int j = 1; j <= Section.iSetX; ++j) {
            ++counter;
            // The first column is plotted whatever the step is, and counting restarts there: a
            // step of 3 gives columns 1, 4, 7 and so on.
            if (counter < every && j != 1) continue;
            counter = 0;
            LoadColumn(j, total);
            // Columns without wind are passed over until one with wind has been loaded; after that
            // a calm column is plotted as well, because total is not reset.
            if (total > 0) PlotWinds(colour, 0);
        }
        SectionWindsPlotLabel();
    }
    // Restored only after the label, which reads WindPlotRatioX to decide on its note about
    // filtered plots.
    Pgm.WindPlotRatioX = keptRatio;
    WindColumn.BarbSize_s = keptSize;
    if (kept) {
        // HemiSign belongs to the sounding that was kept, so the two go back together.
        Snd = std::move(*kept);
        Analysis.HemiSign = keptHemiSign;
    } else {
        Snd.HGT.erase();
        Snd.SPD.erase();
        Snd.DIR.erase();
        Snd.PRS.erase();
        Snd.PresLvl = 0;
        Snd.WindLvl = 0;
    }
}

void SectionWindsPlotLabel() {
    WHATSUB("WindsPlotLabel");
    const SectionRenderState& d = XDraw;
    // The label is left out while the section is busy, in custom view mode, in a comparison, with
    // the split screen on, or when there is no wind speed to explain.
    if (!XOpts.PlotWindsTF || d.SectionBusy || Modes.CustomViewMode || d.MaxWindSpeed == 0 || d.CompareX > 0 ||
        SectionView.WideSkewTOn)
        return;
    Fontz(Printing() ? XFonts.PrintTextFont : XFonts.SectionTextFont);
    const int panels = SectionView.SectionPanels;
    // With several panels the label hangs below the last one, whose index is capped at 4. The cap
    // of 4250 then keeps the lines below from sliding further down on a tall plot.
    int y0 = panels <= 1 ? d.GraphBottom : d.GraphHeight + d.PanelTop[size_t(std::min(panels, 4))];
    y0 = std::min(y0, 4250);
    SectionWindStyle style;
    // Flags without a legend need only a line naming the unit; any other choice gets the legend,
    // placed at 80 percent of the frame's right edge.
    if (XView.WindDisplay_s == "Flags" && !XView.WindLegendTF) {
        Prints(4900, y0 + 350 + d.StripHeight, "Winds plotted in " + XOpts.XWindUnits_s, Draw.ShadeColor);
        if (d.LessWinds)
            Prints(4900, y0 + 425 + d.StripHeight, "Wind plots limited by SNR/CNR threshold.", 12);
    } else {
        WindLegendPix(y0 + d.StripHeight, (d.GraphLeft + d.base) * 0.8);
    }
    if (Pgm.WindPlotRatioX >= 2) {
        // The printer is tested before its orientation is asked for; on a portrait page the note
        // starts at 4600 instead of 4900.
        const bool portrait = Printing() && Draw.Printer && Draw.Printer->Orientation() == 1;
        Prints(4900 - (portrait ? 300 : 0), y0 + 430, "Some wind plots filtered for better display.", Draw.ShadeColor);
    }
}

void Land() {
    WHATSUB("Land");
    if (Log.LogFlag == -1) LogWrite("CrossSection/Land:100");
    const SectionRenderState& d = XDraw;
    const int n = Section.iSetX;
    const long k = Pgm.ScreenColor == 15 ? 39 : 40;
    ColorSet(double(k));
    // The polygon is filled from pixel points, while Lines and Linex take drawing units, so each
    // corner is worked out in both.
    auto pixel = [](double x, double y) {
        return platform::PixelPoint{vb::CLng((x * Draw.PixPerUnitX + Draw.PageOffsetX) / Screen.ws),
                                    vb::CLng(y * Draw.PixPerUnitY + Draw.PageOffsetY)};
    };
    const double right = d.GraphLeft + d.base;
    // Two bottom corners plus one point per column. With three columns, points 1 and 2 are the
    // right and left corners, points 3 to 5 follow the ground from left to right, and the closing
    // edge runs back to point 1.
    Draw.PolyPoints.redim(n + 2);
    Lines(right, d.GraphBottom, d.GraphLeft, d.GraphBottom, k, 0);
    Draw.PolyPoints(1) = pixel(right, d.GraphBottom);
    Draw.PolyPoints(2) = pixel(d.GraphLeft, d.GraphBottom);
    // A time section has no ground profile; it keeps just the bottom line drawn above.
    if (!TimeSection() && n >= 1) {
        std::vector<double> y(size_t(n) + 1, 0.0);
        for (int i = 1; i <= n; ++i) {
            y[size_t(i)] = Scaler(XData.ElevXM(i), "METER", "");
            Linex(d.PosX(i), y[size_t(i)], k);
            Draw.PolyPoints(i + 2) = pixel(d.PosX(i), y[size_t(i)]);
        }
        Linex(right, d.GraphBottom, k);
        FillPolygon(int16_t(n + 2), k, DrawTarget());
        // The fill's outline softens the edges: bottom, profile and frame drawn sharp again.
        Lines(right, d.GraphBottom, d.GraphLeft, d.GraphBottom, k, 0);
        for (int i = 1; i <= n; ++i) Linex(d.PosX(i), y[size_t(i)], k);
        Linex(right, d.GraphBottom, k);
        // Set before the frame is drawn, so that the frame does not cover the plot with a fill.
        DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
        Lines(d.GraphLeft, d.GraphTop, right, d.GraphBottom, Draw.ForeColorNum, 1);
    }
    Draw.PolyPoints.erase();

    SectionAxis a;
    a.Geometry.GraphTop = d.GraphTop;
    a.Geometry.GraphHeight = d.GraphBottom - d.GraphTop;
    a.Geometry.EdgeLeft = float(d.EdgeLeft);
    a.Geometry.base = d.base;
    a.Geometry.iMax = d.iMax;
    a.Geometry.jMax = d.jMax;
    a.Geometry.ColsPerTwip = d.ColsPerTwip;
    a.Geometry.RowsPerTwip = d.RowsPerTwip;
    a.TopPressure = SectionView.TopPressure;
    a.BottomPressure = d.BottomPressure;
    // Counted from 1 like the columns, with element 0 unused; a negative column count still gives
    // one element.
    std::vector<float> pos(size_t(std::max(n, 0)) + 1, 0.0f), elev(pos.size(), 0.0f);
    for (int i = 1; i <= n; ++i) {
        pos[size_t(i)] = d.PosX(i);
        elev[size_t(i)] = XData.ElevXM(i);
    }
    // The terrain tables are built for a time section too, and LandGrid is told which kind it is.
    TerrainTables t = LandGrid(pos, elev, n, TimeSection(), a);
    XLand.ColX = std::move(t.ColX);
    XLand.TerrainRow = std::move(t.TerrainRow);
    // Reads XLand and not t, whose vectors have just been moved away.
    if (Modes.CustomViewMode) WriteLandFile(XAnal.PanelNum_s, XLand.ColX, XLand.TerrainRow);
    if (Log.LogFlag == -1) LogWrite("CrossSection/Land:999");
}

std::string LandFileName(const std::string& panel) { return Paths.DriveConfigs + "VELTland_" + panel + ".txt"; }

void WriteLandFile(const std::string& panel, const std::vector<int>& colX, const std::vector<int>& terrainRow) {
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    // Element 0 is not written, so the counts are one less than the sizes: vectors of 4 and 201
    // elements give the counts 3 and 200, then 3 lines and 200 lines. An empty vector gives -1,
    // which is written as 0 and followed by no lines.
    const long sets = long(colX.size()) - 1, cols = long(terrainRow.size()) - 1;
    w.writeWhole(std::max(sets, 0L)).writeWhole(std::max(cols, 0L)).endLine();
    for (long i = 1; i <= sets; ++i) w.writeWhole(colX[size_t(i)]).endLine();
    for (long c = 1; c <= cols; ++c) w.writeWhole(terrainRow[size_t(c)]).endLine();
    settings::Save(LandFileName(panel), w);
}

namespace {

// Selects where a parameter's level count comes from and how its level number becomes a height in
// the plot.
enum class LevelSet { None, Pressure, Wind, Shear, Cape };

bool OneOf(const std::string& s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (s == n) return true;
    return false;
}

// Built-in names are matched first, exactly as spelled. The quality and extra names come from the
// dataset and must not be empty, or an empty request would match an unused one. A name left at
// None has no levels, so nothing is printed for it.
LevelSet SetOf(const std::string& name) {
    const SectionDatasetState& x = XData;
    if (OneOf(name, {"PT", "TMP", "EPT", "EPTice", "dEPT", "Virt", "VPT", "DPD", "DEW", "RHw", "RHi", "MIX", "PW",
                     "Richardson", "LWC", "WET", "DEN", "DVAL", "Ozone", "TI", "VapDen", "LiqWat", "REFN", "REFK",
                     "PVU", "Abs. Humidity"}))
        return LevelSet::Pressure;
    if (OneOf(name, {"XWND", "WND", "UWND", "VWND", "WWND", "Back"}) || (!x.SNRName.empty() && name == x.SNRName))
        return LevelSet::Wind;
    if (name == "SHR") return LevelSet::Shear;
    if (name == "CAPE") return LevelSet::Cape;
    for (int k = 1; k <= 3; ++k)
        if (!x.ExtraName(k).empty() && name == x.ExtraName(k)) {
            if (x.ExtraSet(k) == "P") return LevelSet::Pressure;
            if (x.ExtraSet(k) == "W") return LevelSet::Wind;
        }
    return LevelSet::None;
}

int Levels(LevelSet set, int i) {
    switch (set) {
    case LevelSet::Pressure: return XData.PTLvlX(i);
    case LevelSet::Wind: return XData.WindLvlX(i);
    // Shear and CAPE keep their level count in element 0 of the column; the values start at 1.
    case LevelSet::Shear: return vb::CInt(XData.ShearHgtX(i, 0));
    case LevelSet::Cape: return vb::CInt(XData.CAPEx(i, 0));
    default: return 0;
    }
}

// The speeds of the dataset are knots.
double Converted(double knots) {
    // 20 knots become 10.29 m/s or 23.03 mph.
    if (XOpts.XWindUnits_s == "M/S") return knots * 0.514444;
    if (XOpts.XWindUnits_s == "MPH") return knots * 1.15155;
    return knots;
}

}  // namespace

std::string SectionValueText(const std::string& name, int i, int j) {
    const SectionDatasetState& x = XData;
    constexpr double kRadians = 180 / 3.14159265358979;
    const bool dewMissing = [&] {
        // The set is asked first because DPTx is counted by pressure level, and the j of a wind,
        // shear or CAPE value counts something else.
        if (SetOf(name) != LevelSet::Pressure) return false;
        return x.DPTx(i, j) == kMissingDewPoint;
    }();
    auto f = [](double v, std::string_view mask) { return vb::Format(v, mask); };
    // Parameters formatted through m show the letter m where the dew point is missing; those
    // through f, such as TMP and PT, print their value regardless.
    auto m = [&](double v, std::string_view mask) { return dewMissing ? std::string("m") : f(v, mask); };
    if (name == "TMP") return f(x.TMPx(i, j), "0.0");
    if (name == "PT") return f(x.PTx(i, j), "0.0");
    if (name == "EPT") return f(x.EPTx(i, j), "0.0");
    if (name == "EPTice") return f(x.EPTiceX(i, j), "0.0");
    if (name == "dEPT") return f(x.dEPTx(i, j), "0.0");
    if (name == "Virt") return f(x.VIRTx(i, j), "0.0");
    if (name == "VPT") return f(x.VPTx(i, j), "0.0");
    if (name == "DEW") return m(x.DPTx(i, j), "0.0");
    if (name == "DPD") return m(double(x.TMPx(i, j)) - double(x.DPTx(i, j)), "0.0");
    if (name == "WET") return m(x.WETx(i, j), "0.0");
    // The stored humidity is a fraction: 0.456 is printed as 46.
    if (name == "RHw") return m(vb::RoundEven(double(x.RHx(i, j)) * 100), "0");
    if (name == "RHi") return m(vb::RoundEven(double(x.RHix(i, j)) * 100), "0");
    // Scaled by 1000 for printing: 0.00812 appears as 8.12.
    if (name == "MIX") return m(double(x.MIXx(i, j)) * 1000, "0.00");
    if (name == "PW") return m(x.PWx(i, j), "0.00");
    if (name == "LWC") return m(x.LWCx(i, j), "0.00");
    if (name == "DEN") return m(x.DENx(i, j), "0.00");
    if (name == "DVAL") return m(x.DVALx(i, j), "0");
    if (name == "PVU") return m(x.PVUx(i, j), "0.00");
    if (name == "Abs. Humidity") return f(x.AbsHumX(i, j), "0.00");
    if (name == "LiqWat") return f(x.LIQWx(i, j), "0.00");
    if (name == "VapDen") return f(x.VDENx(i, j), "0.00");
    if (name == "REFN") return dewMissing ? std::string() : f(x.REFNx(i, j), "0");
    if (name == "REFK") return dewMissing ? std::string() : f(x.REFKx(i, j), "0");
    if (name == "Ozone") {
        const double o = x.OZONEx(i, j);
        // A stored -1 skips the unit conversion and is printed as 999.00.
        return f(o == -1 ? 999.0 : double(OzoneUnits(float(o), x.PRSx(i, j), x.OzoneUnitX(i), XStore.OzoneUnit_s)),
                 "0.00");
    }
    if (name == "Richardson") return f(x.RICHx(i, j), "0");
    if (name == "TI") return {};  // the Thermal Index has no stored value per level
    // The speed is looked up only for names of the wind set, whose j counts wind levels; for the
    // rest it stays 0.
    const double s = Converted(x.SPDx.allocated() && SetOf(name) == LevelSet::Wind ? x.SPDx(i, j) : 0);
    if (name == "WND") return f(s, "0");
    // Directions are in degrees and kRadians is degrees per radian, hence the division. A wind of
    // 20 from 300 with a cross-wind direction of 240 gives 20 times cos 60, or 10.
    if (name == "XWND") return f(s * std::cos((x.DIRx(i, j) - XStore.CrossWindDirection) / kRadians), "0");
    // The minus sign turns the direction the wind comes from into the one it blows to: 20 from 270
    // gives a UWND of 20, and 20 from 180 gives a VWND of 20.
    if (name == "UWND") return f(-s * std::sin(x.DIRx(i, j) / kRadians), "0");
    if (name == "VWND") return f(-s * std::cos(x.DIRx(i, j) / kRadians), "0");
    if (name == "WWND") return f(Converted(x.VVELx(i, j)), "0");
    if (name == "Back") return f(x.BackscatterX(i, j), "0.0");
    if (!x.SNRName.empty() && name == x.SNRName) return f(x.SNRx(i, j), "0.000");
    if (name == "SHR") return f(Converted(x.ShearX(i, j)), "0");
    if (name == "CAPE") return f(x.CAPEx(i, j), "0.00");
    for (int k = 1; k <= 3; ++k)
        if (!x.ExtraName(k).empty() && name == x.ExtraName(k)) {
            const vb::Array2<double>& a = k == 1 ? x.ExtraX1 : k == 2 ? x.ExtraX2 : x.ExtraX3;
            return f(a(i, j), "0.0");
        }
    return {};
}

void PrintCrossData() {
    WHATSUB("PrintCrossData");
    const SectionRenderState& d = XDraw;
    const SectionDatasetState& x = XData;
    Fontz(XFonts.SectionMiniFont);
    TransN();
    if (XDrawHooks.PersistentDrawing) XDrawHooks.PersistentDrawing(true);
    const std::string name = Words.MSG;
    XValues.PrintSourceParam = name;
    const LevelSet set = SetOf(name);
    try {
        double xLast = 0;
        for (int i = 1; i <= Section.iSetX; ++i) {
            // Columns within 125 units of the last one written are skipped: at a spacing of 50,
            // columns 1, 4 and 7 are written.
            if (i > 1 && !(d.PosX(i) - xLast > 125)) continue;
            xLast = d.PosX(i);
            const int levels = Levels(set, i);
            double yLast = 0, shift = 0;
            for (int j = 1; j <= levels; ++j) {
                const std::string text = SectionValueText(name, i, j);
                const size_t n = text.size();
                // Moves the text left by roughly half its width to centre it on the column: 10 for
                // one character, 25 for two, 55 for four.
                const double o = n == 1 ? 10 : n == 2 ? 25 : 35 + 10 * (double(n) - 2);
                double y = 0;
                if (set == LevelSet::Pressure) {
                    y = Skew(x.PRSx(i, j), "");
                } else if (set == LevelSet::Wind) {
                    // The heights above the station as the dataset was loaded: a sounding made
                    // at a section position leaves HGTx above sea level. The quality filter
                    // rebuilds HGTx from the loaded heights at every drawing, level by level.
                    const double h = x.SNRFlag ? x.HGTx(i, j) : x.HGTxOrig(i, j);
                    y = Scaler(h + x.ElevXM(i), "METER", "");
                } else if (set == LevelSet::Shear) {
                    y = Scaler(double(x.ElevXM(i)) + x.ShearHgtX(i, j), "METER", "");
                } else {
                    // For CAPE the level number is itself the pressure, so numbers below the top
                    // pressure lie above the plot.
                    if (j < SectionView.TopPressure) continue;
                    y = Skew(j, "");
                }
                if (j == 1) {
                    // A first level below the bottom of the plot lifts the whole column: with
                    // GraphBottom 4000 and y at 4040.3, the shift is 40. yLast holds only that
                    // small distance here, so the first level passes the spacing test below.
                    yLast = y - d.GraphBottom;
                    shift = yLast > 0 ? vb::RoundEven(yLast) : 0;
                }
                const double yp = y - shift;
                // yLast moves only when a text is written, so crowded levels are thinned to more
                // than 55 units apart, counted from the last one shown.
                if (yp >= d.GraphTop && std::abs(yLast - yp) > 55) {
                    Prints(d.PosX(i) - o, yp - 30, text, 0);
                    yLast = yp;
                }
            }
        }
    } catch (const vb::RuntimeError&) {
        return;  // the dataset lacks the values: the plot ends with those written
    }
    // Reached only when the columns ran through without an error; after one, the former value
    // stays.
    XValues.PrintSourceData = -1;
}

}  // namespace velt
