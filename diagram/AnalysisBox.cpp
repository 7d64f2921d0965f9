/*
 * Draws the analysis box by walking the 1-based item list in ThermoBox and handing each ordinary
 * item to DrawBoxItem. ThermoDatam picks font, row step and left edge, and gathers them in one
 * BoxRowState that carries the position from row to row. Outside a comparison, SizeAndBackdrop
 * runs before the rows, because its filled rectangles would otherwise cover the text. Bottom
 * edges, the second-column flag and the current text color go into the shared BoxResults. For the
 * wind-only diagram outside fusion mode, a guard object keeps another item list loaded until the
 * drawing ends.
 */
#include "diagram/AnalysisBox.h"

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisBoxRows.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/PlotLayers.h"
#include "diagram/ThicknessTable.h"
#include "diagram/WindSymbol.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr long kFilledBox = 2;
constexpr long kFirstHeadingColor = 12;
constexpr int kBoxLeftPrinterShift = 225;

bool On(int16_t flag) { return flag != 0; }

// The wind-only diagram shows its own item list while the box is drawn.
class WindOnlyList {
public:
    explicit WindOnlyList(bool active) : active_(active) {
        if (active_) GetThermo("Yes");
    }
    // Runs on every exit from the drawing, including a thrown error. The catch is needed because
    // an exception leaving a destructor would terminate the program.
    ~WindOnlyList() {
        if (!active_) return;
        try {
            GetThermo("");
        } catch (const vb::RuntimeError&) {
        }
    }
    WindOnlyList(const WindOnlyList&) = delete;
    WindOnlyList& operator=(const WindOnlyList&) = delete;

private:
    bool active_;
};

// Searches items 1 to n, so n = 0 gives false without touching the array.
bool ListHolds(const vb::Array<std::string>& items, long n, std::string_view key) {
    for (long i = 1; i <= n; ++i)
        if (items(i) == key) return true;
    return false;
}

// The box's size and backdrop (outside a comparison); sets the three outputs.
void SizeAndBackdrop(const BoxRowState& s, long n, double hodoShift, double topY, double col2Offset, double col2Extra) {
    const auto& items = ThermoBox.ThermoItems;
    const auto& lay = Layout;
    long frzgExtra = 0;
    // Allows for freezing levels that take more rows than their single list entry. With
    // FrzgList(0) = 4, c is 3 and 4 rows are added; a c of 1 or less adds none.
    if (Cfg.FreezingLevels_s == "all" && Snd.PresLvl > 1 && ListHolds(items, n, "  FRZG Lvl") &&
        Analysis.FrzgList.allocated()) {
        const long c = vb::CLng(Analysis.FrzgList(0)) - 1;
        if (c > 1) frzgExtra = (c - 1) * 2;
    }
    long k1 = 0, k2 = 0, blanks = 0;
    BoxResults.Column2Used = 0;
    for (long i = 1; i <= n; ++i) {
        if (items(i) == "Column2") {
            BoxResults.Column2Used = -1;
            continue;
        }
        if (On(BoxResults.Column2Used)) {
            ++k2;
            continue;
        }
        ++k1;
        // A blank counts once in k1 and once in blanks, which nets half a step, matching the half
        // step the drawing loop advances. A BUFKIT item adds two blanks to its one row, so it nets
        // no height.
        if (items(i) == "BlankSpace") blanks += 1;
        if (ThermoBox.ThermoItemParam(i) == "BUFKIT") blanks += 2;
    }
    k1 += frzgExtra;
    const double step = s.RowStep;
    // With k1 = 10, blanks = 2 and a step of 80, this is DiagTop + 35 + 640 + 80, or DiagTop +
    // 755.
    BoxResults.BoxBottom1 =
        vb::CInt(lay.DiagTop + 35 + (k1 - blanks) * step + vb::CLng(blanks * step / 2));
    // Zero means there is no second column to paint, which the check before the second rectangle
    // relies on.
    BoxResults.BoxBottom2 = (Cfg.ThermoColumns == 1 || On(lay.WideBoxActive))
                                 ? 0
                                 : vb::CInt((n - k1) * step + lay.DiagTop + 35);
    const bool painted = (Cfg.TransparentFont != -1 || Modes.ForecastMode != -1) && !On(lay.WindOnlyDiagram) &&
                         (Cfg.TransparentFont == 0 || Modes.DragEdit == -1);  // the box is drawn after a rerun, never during one
    if (!painted) return;
    Lines(s.BoxLeft - 80, lay.DiagTop + 8 + hodoShift, lay.DiagLeft + lay.DiagFrameWidth - 9,
          BoxResults.BoxBottom1 + hodoShift, Draw.BackColorNum, kFilledBox);
    if (BoxResults.BoxBottom2 > 0 && k2 > 0)
        Lines(s.BoxLeft + col2Offset - col2Extra, lay.DiagTop + topY, s.BoxLeft + col2Offset + col2Extra + 1200,
              BoxResults.BoxBottom2 + 100 + topY, Draw.BackColorNum, kFilledBox);
}

}  // namespace

const platform::Font& BoxFont() { return Fonts.FontCourier5; }
const platform::Font& BoxFontLarge() { return Fonts.FontCourier6; }

// Label is tested only for being empty: any text selects panel layout, which keeps the current
// font and pen and sets its own margin and row step.
void ThermoDatam(const std::string& Label) {
    WHATSUB("ThermoDatam");
    if (Cfg.ThermoDisplayType == 0 || On(Layout.LayerAnalyzerOn) || On(Modes.ScanMode) || Modes.SoaringActive == -1)
        return;
    const auto& lay = Layout;
    const bool windOnly = On(lay.WindOnlyDiagram);
    const bool fusion = On(BoxDisplay.FusionMode);
    const bool panel = !Label.empty();

    BoxRowState s;
    s.compare = On(Modes.CompareMode);
    s.second = s.compare && On(PlotState.CompareSecond);
    s.RefWord = Cfg.ThermoRef_s;
    BoxResults.CAPEsplit = -1;
    BoxResults.TextColor = Draw.ForeColorNum;
    if (fusion && !On(WindColumn.WideSkewT) && BoxDisplay.FusionPicture) Draw.DrawSurface = BoxDisplay.FusionPicture;
    // Must stay ahead of the reads of ThermoItems below, so that sizing and drawing use the same
    // list.
    WindOnlyList windList(windOnly && !fusion);
    s.RowStep = 80;
    // A FontRatio of 1 gives a step of 56 instead of 80.
    if (Pgm.FontAdjustAuto == 0 && !fusion) s.RowStep = vb::CInt(80 * Screen.FontRatio * 0.7);
    if (!panel) {
        if (Printing()) {
            PenWidth(Pgm.ThickLines + 1, 1);
            DrawTarget().SetForeColor(0);
            Fontz(Draw.Printer->Orientation() == kPortrait ? BoxFont() : BoxFontLarge());
            FitPrintedTypeToRows(s.RowStep);
        } else {
            Fontz(BoxFont());
            PenWidth(Pgm.ThickLines + 1, 1);
        }
    }
    // Measured after the font is chosen, since the width depends on it.
    s.CharWidth = PrintSizer("x").Width;
    TransY();
    DrawTarget().SetFillStyle(platform::fillstyle::Solid);
    if (!panel) {
        // Reserves the width of 24 capital letters at the diagram's right edge.
        double x = lay.DiagLeft + lay.DiagWidth - PrintSizer(std::string(24, 'A')).Width;
        if (Printing()) x -= kBoxLeftPrinterShift;
        s.BoxLeft = vb::CLng(x);
    }
    double y = lay.DiagTop + 10;
    const bool hodoRight = Cfg.HodoLocation_s == "Right" && Cfg.PlotHodo == -1 && Snd.WindLvl >= 1;
    const double hodoShift = hodoRight ? BoxDisplay.HodoFrameBottom - 100 : 0;
    y += hodoShift;
    const long col2Color = Pgm.ScreenColor == 15 ? 9 : 11;
    // The two soundings sit side by side, with left edges at 80 and 1005. Only the second keeps
    // the reference word.
    if (s.compare) {
        s.BoxLeft = 80;
        y = 150;
        Prints(710, 25, "#1", kFirstHeadingColor);
        Prints(1150, 25, "#2", col2Color);
        if (s.second) s.BoxLeft = 80 + 925;
        if (!s.second) s.RefWord.clear();
    }
    y -= s.RowStep;
    // Second-column top, taken before the wind-only offset is added to y. A hodograph on the right
    // pushes down only the first column, so its shift is taken out again here.
    double topY = vb::CInt(y);
    if (Cfg.PlotHodo == -1) {
        if (Cfg.HodoLocation_s == "Wide") topY += BoxDisplay.HodoLegendBottom + 100;
        if (Cfg.HodoLocation_s == "Right") topY -= hodoShift;
    }
    double col2Offset = 2500, col2Extra = 0;
    if (Screen.ws > 1.21) col2Offset = 2800, col2Extra = 300;
    if (fusion) {
        col2Offset = 2800;
        if (windOnly) s.BoxLeft += 200;
    }
    const long n = ThermoBox.ThermoItems.allocated() ? ThermoBox.ThermoItems.ubound() : 0;
    if (!s.compare) SizeAndBackdrop(s, n, hodoShift, topY, col2Offset, col2Extra);
    if (windOnly) {
        s.BoxLeft += 300;
        y += 100;
    }
    if (panel) {
        s.BoxLeft = 250;
        s.RowStep = vb::CInt(0.9 * PrintSizer("x").Height);
        y = -s.RowStep;
    }
    s.y = y;
    // A failing row ends the box quietly: the rows drawn so far stay.
    try {
        for (long i = 1; i <= n; ++i) {
            // Color, position and item texts are reset for each row, while s.y and s.ColOffset
            // carry over.
            s.TextColor = s.RowColor = Draw.ForeColorNum;
            BoxResults.TextColor = s.TextColor;
            s.x = s.BoxLeft;
            s.i = i;
            s.key = ThermoBox.ThermoItems(i);
            s.unit = ThermoBox.ThermoItemOption(i);
            s.option = ThermoBox.ThermoItemParam(i);
            if (s.key == "Column2") {
                // Comparison, wide-box and wind-only layouts have a single column, so everything
                // after the marker is dropped.
                if (s.compare || On(lay.WideBoxActive) || windOnly) break;
                s.ColOffset = col2Offset;
                s.y = topY;
                continue;
            }
            if (s.key == "BlankSpace") {
                s.y += s.RowStep / 2;
                continue;
            }
            DrawBoxItem(s);
        }
        // Each compared sounding's column ends with its layer thicknesses.
        if (s.compare) {
            // Starts at the y left by the last row. A row that throws skips this step too.
            double x = s.BoxLeft + 150;
            PlotThickness(x, s.y);
        }
    } catch (const vb::RuntimeError&) {
    }
}

}  // namespace velt
