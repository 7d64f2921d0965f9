#include "diagram/HodoFront.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/WindLayers.h"
#include "core/DiagramLayout.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawText.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/FontPalette.h"
#include "diagram/HodoFonts.h"
#include "diagram/HodoIcons.h"
#include "analysis/HodoGeometry.h"
#include "analysis/WindLookups.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/HodoState.h"
#include "diagram/FrontSymbols.h"
#include "diagram/HodoPoints.h"
#include "diagram/HodoTable.h"
#include "diagram/WindProfile.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t flag) { return flag != 0; }

// Table columns the hodograph reads.
constexpr std::size_t kClass = 0, kBottomLevel = 1, kTopLevel = 2, kOrientation = 6, kSpeed = 3, kBottom = 4, kTop = 5, kGradient = 8, kAdvection = 10, kWarm = 11;

// The frame of the frontal display's wind table as its drawing lays it out: the top, the rule
// under the headings, the right side (nominal x).
constexpr double kWindTableTop = 500, kWindHeadingRule = 760, kWindTableRight = 2110;

double Cell(long row, std::size_t column) {
    const auto& rows = FrontLayers.Rows;
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size() || column >= rows[row].size()) vb::Raise(9);
    return rows[static_cast<std::size_t>(row)][column];
}

// The table row of the picked layer, or 0.
long PickedRow() {
    const HodoFrontState& f = HodoFront;
    if (f.FrontLayerPick < 1 || f.FrontLayerPick > f.FrontCandidateCount) return 0;
    return f.FrontCandidates(f.FrontLayerPick);
}

}  // namespace

void HodoModeSet() { HodoFront.FrontCandidateMax = 3; }

void HodoLimitLevel() {
    HodoFrontState& f = HodoFront;
    f.FrontTopMB = 250;
    if (Snd.PresLvl < 1) return;
    const double top = Snd.PRS(Snd.PresLvl);
    // A sounding that ends low: 50 mb under its top, on the 50-mb ladder.
    if (top > 300) f.FrontTopMB = static_cast<int16_t>(std::min<long>(850, 50 * (vb::CLng(top) / 50) - 50));
    const int16_t tropo = Analysis.TropoLvl;
    if (tropo < 1 || tropo > Snd.PresLvl) return;
    // The winds shown stay below the tropopause.
    while (f.FrontTopMB <= Snd.PRS(tropo)) {
        f.FrontTopMB = static_cast<int16_t>(f.FrontTopMB + 50);
        if (f.FrontTopMB > Snd.PRS(1)) {
            f.FrontTopMB = vb::CInt(Snd.PRS(1) - 100);
            return;
        }
    }
}

namespace {
// A row of the front-layer table the list takes: of a listed class, its gradient past the
// threshold.
bool FrontRow(double cls, double gradient) {
    return cls > 0 && cls <= HodoFront.FrontCandidateMax && gradient >= Hodo.FrontGradientMin;
}
}  // namespace

long ListedFrontLayers() {
    const auto& rows = FrontLayers.Rows;
    long n = 0;
    for (long r = 1; r <= FrontLayers.FrontLayerCount && static_cast<std::size_t>(r) < rows.size(); ++r)
        if (rows[r].size() > kGradient && FrontRow(rows[r][kClass], rows[r][kGradient])) ++n;
    return std::min<long>(n, HodoFront.FrontCandidateMax);
}

void ListFrontLayers(bool takePick) {
    WHATSUB("ListFrontLayers");
    HodoFrontState& f = HodoFront;
    const long count = FrontLayers.FrontLayerCount;
    f.FrontCandidates.redim(f.FrontCandidateMax);
    f.FrontCandidateCount = 0;
    const bool reverse = On(Sys.HodoAnalInvert);
    for (long k = 1; k <= count; ++k) {
        const long r = reverse ? count - k + 1 : k;
        const double cls = Cell(r, kClass);
        if (!FrontRow(cls, Cell(r, kGradient))) continue;
        // The list holds FrontCandidateMax rows; a table with more rows of these classes shows
        // its first ones.
        if (f.FrontCandidateCount >= f.FrontCandidateMax) break;
        f.FrontCandidates(++f.FrontCandidateCount) = static_cast<int16_t>(r);
        if (takePick && cls == f.ThermalInterval) f.FrontLayerPick = f.FrontCandidateCount;
    }
}

void TakePickedFrontLayer() {
    HodoFrontState& f = HodoFront;
    const long r = FrontLayers.FrontLayerCount < 1 ? 0 : PickedRow();
    if (r == 0) {
        f.FrontPres1 = f.FrontPres2 = 0;
        return;
    }
    f.FrontKind_s = Cell(r, kWarm) == 1 ? "Warm" : "Cold";
    f.FrontPres1 = vb::CInt(Cell(r, kTop));
    f.FrontPres2 = vb::CInt(Cell(r, kBottom));
}

std::string FrontRowCaption(double bottom, double top, const std::string& order) {
    std::string b = vb::Format(bottom, "##0"), t = vb::Format(top, "##0");
    if (bottom < 1000) b = " " + b;
    if (top < 1000) t += " ";
    return order == "Lo/Hi" ? b + "/" + t : t + "/" + b;
}

namespace {

// The table's two heading lines.
std::string FrontHeading(int line) {
    if (line == 1) return "  Layer     Frontal   Thermal Wind   Gradient*    Advection";
    const std::string deg = "\xB0";
    return std::string("  ") + (Pgm.PressureUnits_s != "mb" ? "(hPa)" : "(mb) ") + "   Orientation    " +
           (Cfg.WindUnits_s != "KNOTS" ? "(m/s)" : "(kts)") + "       (" + deg + "C/nm)        (" + deg + "C/hr)";
}

// The table's type is made smaller where its headings would run past the table's right side: on
// the screen a larger window's type grows faster than the table, on paper the printer's type is
// larger than the screen's, and past it the texts fall on the pressure scale's labels. The rows'
// columns follow the type's letters, so every text of the table takes the same size.
void FitTypeToTable() {
    platform::Surface& s = DrawTarget();
    const double room = HodoGeo.HodoBoxRight - HodoFront.FrontTableX - 36;
    const auto widest = [] { return std::max(PrintSizer(FrontHeading(1)).Width, PrintSizer(FrontHeading(2)).Width); };
    while (widest() > room && s.Font().size > 4) s.SetFontSize(s.Font().size - 0.25);
}

}  // namespace

void FrontLayerTable() {
    WHATSUB("FrontLayerTable");
    HodoFrontState& f = HodoFront;
    const int16_t n = f.FrontCandidateMax;
    const double x0 = f.FrontTableX, y0 = f.FrontTableY, x1 = HodoGeo.HodoBoxRight;
    constexpr double kRow = 143;
    const long text = Draw.ForeColorNum;
    const bool portrait = Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait;
    DrawTarget().SetFillStyle(platform::fillstyle::Transparent);
    Lines(x0, y0, x1, y0 + kRow * (n + 2), text, 1);
    for (int i = 2; i <= n + 2; ++i) Lines(x0, y0 + kRow * i, x1, y0 + kRow * i, text, 0);
    Fontz(portrait ? FontFixedSmall : FontFixed);
    FitTypeToTable();
    const std::string spacer = portrait ? "" : "  ";
    TransY();
    Prints(x0 + 18, y0 + 38, FrontHeading(1), text);
    Prints(x0 + 18, y0 + 141, FrontHeading(2), text);
    f.FrontButtonCaptions.clear();
    for (FrontButton& b : FrontPanel.Rows) b.Caption.clear(), b.Visible = false;
    for (int k = 0; k <= 4; ++k) f.FrontRowText[k].clear(), f.FrontRowX[k] = f.FrontRowY[k] = 0;
    for (long k = 1; k <= f.FrontCandidateCount && k <= 4; ++k) {
        const long r = f.FrontCandidates(k);
        const double y = y0 + 166 + kRow * k;
        const std::string label = FrontRowCaption(Cell(r, kBottom), Cell(r, kTop), Sys.LoHiOrder_s);
        f.FrontButtonCaptions.push_back(label);
        if (k <= 3) {
            FrontButton& b = FrontPanel.Rows[k - 1];
            b.Caption = label;
            b.Top = y - 5;
            b.Left = (x0 + 35) / Screen.ws;
            // The button keeps to its row: above the rule under it, left of the orientation
            // glyph (drawn from x0 + 655).
            b.Bottom = y0 + kRow * (k + 2);
            b.Right = (x0 + 655) / Screen.ws;
        }
        double speed = Cell(r, kSpeed);
        if (Cfg.WindUnits_s == "M/S") speed *= kHodoKnotsToMs;
        std::string speedText = vb::Format(speed, "##0.0");
        if (speed < 10) speedText = " " + speedText;
        std::string row = label + std::string(speed >= 100 ? 3 : 4, ' ') + spacer + std::string(10, ' ') + speedText +
                          std::string(7, ' ') + spacer + vb::Format(Cell(r, kGradient), "0.000") + std::string(7, ' ') +
                          spacer + (Cell(r, kWarm) == 1 ? "+ " : "- ") + vb::Format(Cell(r, kAdvection), "#0.00");
        // On the screen the row's button shows the label.
        if (!Printing()) row.replace(0, std::min<std::size_t>(10, row.size()), std::string(std::min<std::size_t>(10, row.size()), ' '));
        f.FrontRowText[k] = row;
        f.FrontRowX[k] = vb::CInt(x0 + 35);
        f.FrontRowY[k] = vb::CInt(y);
    }
    // A picked button row leads to its table row.
    FrontLayers.RowMap.assign(static_cast<std::size_t>(std::max<int16_t>(n, 0)) + 1, 0);
    for (long k = 1; k <= f.FrontCandidateCount && k <= n; ++k)
        FrontLayers.RowMap[static_cast<std::size_t>(k)] = f.FrontCandidates(k);
    // The side panel shows the buttons that got a caption (HodoPanelShow).
    f.FrontsFound = f.FrontCandidateCount;
}

void FrontDraw(int16_t row) {
    WHATSUB("FrontDraw");
    HodoFrontState& f = HodoFront;
    FrontSymbolState& s = FrontSymbols;
    if (row < 1 || row > f.FrontCandidateCount || On(FrontButtons.FrontTableRebuild) || !On(HodoView.HodoDisplay))
        return;
    const long text = Draw.ForeColorNum, back = Draw.BackColorNum;
    // The window keeps this drawing; the front of the layer shown before, which stood on the
    // screen only, goes with it.
    platform::Surface& target = DrawTarget();
    if (!Printing()) target.SetPersistent(true);
    const long r = f.FrontCandidates(row);
    const int16_t b = vb::CInt(Cell(r, kBottomLevel)), t = vb::CInt(Cell(r, kTopLevel));
    s.FrontColour = Cell(r, kWarm) == 1 ? 12 : 9;
    const int width = Pgm.ThickLines + 1;
    // The layer's stretch of the hodograph over the whole trace.
    float fraction = 0;
    int16_t vanish = 0;
    PenWidth(width + 2, width + 2);
    s.FrontHighlight = -1;
    HodoPoints(text, 0, 0, fraction, vanish);
    HodoPoints(s.FrontColour, b, t, fraction, vanish);
    s.FrontHighlight = 0;
    PenWidth(width, 1);
    // The data table and the barbs afresh, then the layer's rows and barbs in its colour.
    Lines(105, 500, 2110, 3775, back, 2);
    int16_t code = 0;
    HodoDataTable(code);
    Cfg.MBLimit = f.FrontTopMB;
    PenWidth(2, 2);
    PlotWinds(back, 0);
    PenWidth(width, width);
    PlotWinds(text, 0);
    for (int16_t v = b; v <= t && v <= Snd.WindLvl; ++v) {
        code = v;
        s.FrontLayerRow = v < t ? -1 : 0;
        HodoDataTable(code);
        PenWidth(2, 2);
        PlotWinds(s.FrontColour, v);
        PenWidth(width, width);
    }
    s.FrontLayerRow = 0;
    // The rows, the shown one in bold, each with its orientation glyph; each on its own cell
    // cleared first, so that no text of the order before stays under it.
    target.SetFillColor(ResolveColor(back));
    s.FrontGlyphMode = -1;
    const std::string keptMsg = Words.MSG;
    constexpr double kRow = 143;
    for (int k = 1; k <= 4; ++k) {
        if (f.FrontRowText[k].empty()) continue;
        const double x = f.FrontRowX[k], y = f.FrontRowY[k];
        Fontz(k == row ? Fonts.FontCourier5Bold : FontFixed);
        FitTypeToTable();
        // A row of a wide type may run past the table's right side: its cell reaches as far.
        const double cellTop = f.FrontTableY + kRow * (k + 1);
        const double textEnd = x + target.TextWidth(f.FrontRowText[k]) * Screen.ws + 20;
        Lines(f.FrontTableX + 15, cellTop + 15, std::max(HodoGeo.HodoBoxRight - 15.0, textEnd), cellTop + kRow - 15,
              back, 2);
        TransY();
        Prints(x, y, f.FrontRowText[k], text);
        PenWidth(4, 4);
        Lines(x + 620, y, x + 720, y + 100, back, 1);
        if (k == row) PenWidth(2, 3), Lines(x + 620, y, x + 720, y + 100, text, 1);
        else PenWidth(width, 1), Lines(x + 620, y, x + 720, y + 100, 8, 1);
        const long glyphRow = k <= f.FrontCandidateCount ? f.FrontCandidates(k) : 0;
        if (glyphRow >= 1) {
            const double o = Cell(glyphRow, kOrientation);
            const long colour = Cell(glyphRow, kWarm) == 1 ? 12 : 9;
            Words.MSG = "front";
            HodoVectorMarks(x + 670, y + 50, o, 50, colour, "kts");
            HodoVectorMarks(x + 670, y + 50, o + 180 > 360 ? o - 180 : o + 180, 50, colour, "kts");
        }
    }
    Words.MSG = keptMsg;
    s.FrontGlyphMode = 0;
    PenWidth(width, 1);
    if (!Printing()) target.SetPersistent(false);
    // The front itself (the row buttons' highlight of the trace is no front).
    if (FrontAnalysis.PreFront) FrontAnalysis.PreFront(row);
    f.FrontKind_s = Cell(r, kWarm) == 1 ? "Warm" : "Cold";
    f.FrontPres1 = vb::CInt(Cell(r, kTop));
    f.FrontPres2 = vb::CInt(Cell(r, kBottom));
}

void PreFront(int16_t& row) {
    WHATSUB("PreFront");
    if (FrontAnalysis.PreFront) {
        FrontAnalysis.PreFront(row);
        return;
    }
    HodoFrontState& f = HodoFront;
    FrontButtonState& b = FrontButtons;
    if (row < 1 || row > f.FrontCandidateCount) return;
    const bool highlight = On(b.FrontSelecting);
    if (!highlight && !On(b.FrontHighlighted)) return;
    // The layer's stretch of the trace: the winds at its bottom and top pressure, drawn so that
    // drawing it again restores what lay under it.
    const long r = f.FrontCandidates(row);
    int16_t d1 = 0, d2 = 0;
    float s1 = 0, s2 = 0;
    double h = 0;
    GetWIND(Cell(r, kBottom), 0, d1, s1, h, "");
    GetWIND(Cell(r, kTop), 0, d2, s2, h, "");
    if (d1 != kNoWindDir && d2 != kNoWindDir) {
        const HodoXY p1 = ReverseWind(d1, s1), p2 = ReverseWind(d2, s2);
        platform::Surface& target = DrawTarget();
        const int keptMode = target.DrawMode();
        target.SetDrawMode(platform::drawmode::NotXorPen);
        PenWidth(5, 8);
        Lines(p1.x, p1.y, p2.x, p2.y, Cell(r, kWarm) == 1 ? 12 : 9, 0);
        PenWidth(Pgm.ThickLines + 1, 1);
        target.SetDrawMode(keptMode);
    }
    b.FrontHighlighted = highlight ? -1 : 0;
}

void FrontListing(int16_t pick) {
    // A found layer's listing goes through the installed analysis; none found is shown here.
    if (pick >= 1 && FrontAnalysis.FrontListing) FrontAnalysis.FrontListing(pick);
    else FrontListingFull(pick);
}

void HodoPanelShow() {
    WHATSUB("HodoPanelShow");
    HodoFrontState& f = HodoFront;
    FrontPanelModel& m = FrontPanel;
    if (!On(HodoView.HodoFrontMode) || Printing()) return;
    m.PanelVisible = true;
    m.PanelTop = 110;
    m.PanelLeft = 50;
    // Its room ends at the switch icons on its right and at the wind table's frame below.
    m.PanelRight = HodoIcons.ExpandLeft > 0 ? HodoIcons.ExpandLeft / Screen.ws : 0;
    m.PanelBottom = kWindTableTop;
    for (int i = 0; i < 4; ++i) m.Rows[i].Visible = i < f.FrontCandidateMax && !m.Rows[i].Caption.empty();
    m.Invert.Enabled = m.Invert.Visible = true;
    m.Invert.Left = 750 / Screen.ws;
    m.Invert.Top = 3660;
    m.Invert.Right = kWindTableRight / Screen.ws;
    m.Invert.Bottom = f.FrontTableY;
    // The wind toggle stands in the table's heading strip, beside its wind column's heading, above
    // the rule under which the first row's wind is written.
    m.Wind.Enabled = m.Wind.Visible = true;
    m.Wind.Left = 1850 / Screen.ws;
    m.Wind.Top = 550;
    m.Wind.Right = kWindTableRight / Screen.ws;
    m.Wind.Bottom = kWindHeadingRule;
    m.Automatic.Enabled = m.Default.Enabled = m.Manual.Enabled = true;
    m.Automatic.Visible = m.Default.Visible = m.Manual.Visible = true;
    if (m.Apply) m.Apply();
    if (f.FrontsFound != 0) {
        // The picked row is selected again (its button draws nothing while the table is rebuilt).
        const int16_t item = static_cast<int16_t>(f.FrontLayerPick - 1);
        if (item >= 0 && m.RowClick) {
            m.RowClick(item);
            if (item > 0 && m.FocusRow) m.FocusRow(item);
        }
        return;
    }
    m.Default.Enabled = m.Manual.Enabled = m.Invert.Enabled = m.Wind.Enabled = false;
    if (m.Apply) m.Apply();
    FrontListing(0);
}

}  // namespace velt
