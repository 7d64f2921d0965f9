// The analysis column that every column analysis of the toolbar draws (frame, bars, labels),
// and the three turbulence columns: clear-air turbulence per level (code 4), the high-level
// CAT layers (19) and the thermal turbulence block (18).

#include <stdexcept>
#include <string>

#include "analysis/Turbulence.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DrawColors.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/HeightAxes.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/AnalysisColumn.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

bool On(int16_t v) { return v != 0; }

// The bar length of a category: 1 "LGT" .. 7 "XTR"; the level table writes "MDT" where the
// layer table writes "MOD".
int CategoryNumber(const std::string& text, bool layerTable) {
    // The position in the table sets the bar length, so both tables must keep the same order from
    // weakest to strongest.
    static const char* const level[] = {"LGT", "L-M", "MDT", "M-S", "SVR", "S-X", "XTR"};
    static const char* const layer[] = {"LGT", "L-M", "MOD", "M-S", "SVR", "S-X", "XTR"};
    const char* const* table = layerTable ? layer : level;
    for (int n = 0; n < 7; ++n)
        if (text == table[n]) return n + 1;
    // Text that is not in the table gives 0, and so a bar with no width.
    return 0;
}

}  // namespace

// Opens a column and returns true only if the caller should fill it. It returns false when the
// click switched the column off, when the column is already on outside a replay, or when only the
// frame is wanted. The false returns after TransN call TransY themselves; after true, the caller
// must finish with ColumnEnd.
bool ColumnBegin(const std::string& button, int code, const char* title, long color, long lower) {
    // A column without a title keeps the label font the last column chose.
    if (title) Tool.A_s = title;
    if (title || !Tool.LabelFont) PickLabelFont();
    int16_t& on = OnFlag(code);
    if (on == 1 && ToolReplay.Replay == 0) {
        // Cleared before RemoveData, because that call redraws the analyses that remain.
        on = 0;
        RemoveData(code, "");
        return false;
    }
    TransN();
    Fontz(*Tool.LabelFont);
    if (Printing() && Draw.Printer && Draw.Printer->Orientation() == kPortrait) Fontz(Fonts.FontCourier4);
    if (color >= 16) ColorSet(static_cast<double>(color));
    DrawSwatch(button, color);
    if (lower >= 0) DrawLowerSwatch(button, lower);
    // When MSG is word::Boss the code is not appended to the active list again. In other cases a
    // column that is already on stops here, which keeps the list free of duplicates.
    if (Words.MSG != word::Boss) {
        if (on == 1) {
            TransY();
            return false;
        }
        AppendAnalysis(code);
    }
    // Columns go side by side with a gap of 5: at a width of 700 the next one starts 705 further
    // right.
    ToolReplay.ColumnX = ToolReplay.ColumnX + Layout.ColumnWidth + 5;
    on = 1;
    // Reset for each column; the caller sets it when it has data, and ColumnEnd reads it to choose
    // the label.
    Tool.ColumnFound = 0;
    const double x = ToolReplay.ColumnX;
    Lines(x, Layout.DiagTop + 7, x, Layout.DiagBottom - 8, color, 0);
    Linex(x + Layout.ColumnWidth, Layout.DiagBottom - 8, color);
    Linex(x + Layout.ColumnWidth, Layout.DiagTop + 4, color);
    // The frame is drawn, the flag is set and the column's place is used up, but the contents are
    // left out.
    if (Words.OtherMSG == "BossExit") {
        TransY();
        return false;
    }
    return true;
}

// Fits a bar into the frame, with y growing downward. Skip means it lies below the plot and the
// next one may still show; End means it lies above, so callers going upward can stop. Only Draw
// stores the result in Tool. With the frame from 100 to 900 and no surface limit, a bar from 50 to
// 950 becomes 104 to 900.
ColumnBar ClipBar(float top, float base) {
    const double plotBottom = Layout.DiagBottom;
    if (top >= plotBottom) return ColumnBar::Skip;
    if (base < Layout.DiagTop + 5) return ColumnBar::End;
    if (top < Layout.DiagTop + 4) top = static_cast<float>(Layout.DiagTop + 4);
    // Keeps the bar from running below the surface line; a SurfaceY of 0 or less means there is no
    // such limit.
    if (Layout.SurfaceY > 0 && base > Layout.SurfaceY) base = Layout.SurfaceY;
    if (base > plotBottom) base = static_cast<float>(plotBottom);
    Tool.BarTopY = top;
    Tool.BarBaseY = base;
    return ColumnBar::Draw;
}

// Writes the label and closes what ColumnBegin opened. If nothing was found, "NO" goes on top and
// the label moves down by 100. Drag editing outside forecast mode drops the text, but TransY still
// has to run.
void ColumnEnd(const char* label, double labelX, long color) {
    if (!On(Modes.DragEdit) || On(Modes.ForecastMode)) {
        if (Tool.ColumnFound == 0) {
            Prints(ToolReplay.ColumnX + 90, Layout.DiagTop + 10, "NO", color);
            Prints(labelX, Layout.DiagTop + 110, label, color);
        } else {
            Prints(labelX, Layout.DiagTop + 10, label, color);
        }
    }
    TransY();
    WarnTephi();
}

void cmdCAT_Click() {
    constexpr long color = 13;
    if (!ColumnBegin("cmdCAT", 4, "CAT", color)) return;
    const double x = ToolReplay.ColumnX;
    for (int i = 1; i <= Analysis.AllLvl - 1; ++i) {
        // Levels without a category draw nothing and do not count as a find.
        if (Analysis.CATcat_s(i).empty()) continue;
        // Set before clipping, so a category outside the visible frame still prevents the "NO"
        // label.
        Tool.ColumnFound = 1;
        // Leaves the band of this level in Tool.BarTopY and BarBaseY, which ClipBar then reads and
        // overwrites with the clipped values.
        LevelBand(i);
        const int n = CategoryNumber(Analysis.CATcat_s(i), false);
        // The strongest category, 7, fills the column. "MDT" is 3, so at a width of 700 its bar is
        // 300 long.
        const double end = x + Layout.ColumnWidth * n / 7.0;
        const ColumnBar bar = ClipBar(Tool.BarTopY, Tool.BarBaseY);
        if (bar == ColumnBar::Skip) continue;
        if (bar == ColumnBar::End) break;
        Lines(x, Tool.BarTopY, end, Tool.BarBaseY, color, 2);
    }
    ColumnEnd("CAT", x + 60, color);
}

void cmdHiTurb_Click() {
    // Returns before ColumnBegin, so with fewer than two levels neither the flag nor the active
    // list changes.
    if (Snd.PresLvl <= 1) return;
    const long color = Pgm.ScreenColor == 15 ? 5 : 41;
    if (!ColumnBegin("cmdHiTurb", 19, "Hi CAT", color)) return;
    const double x = ToolReplay.ColumnX;
    // If the layer array was never allocated the count is 0, the loop is passed over and the
    // column is labelled "NO".
    const long layers = Analysis.HiTurbTop.allocated() ? Analysis.HiTurbTop.ubound() : 0;
    for (long n = 1; n <= layers; ++n) {
        Tool.ColumnFound = 1;
        const int number = CategoryNumber(Analysis.HiTurbCat_s(n), true);
        const double end = x + Layout.ColumnWidth * number / 7.0;
        const float top = Skew(Analysis.HiTurbTop(n), "");
        const float base = Skew(Analysis.HiTurbBot(n), "");
        const ColumnBar bar = ClipBar(top, base);
        if (bar == ColumnBar::Skip) continue;
        // Stopping here relies on the layers being stored from the lowest upward.
        if (bar == ColumnBar::End) break;
        if (color >= 16) ColorSet(static_cast<double>(color));
        Lines(x, Tool.BarTopY, end, Tool.BarBaseY, color, 2);
    }
    ColumnEnd("HiCAT", x + 20, color);
}

void cmdThermal_Click() {
    if (Snd.PresLvl <= 1) return;
    constexpr long color = 16;
    if (!ColumnBegin("cmdThermal", 18, "Thermal", color)) return;
    const double x = ToolReplay.ColumnX;
    // The value 9999 marks that there is no thermal top, in which case the column gets the "NO"
    // label.
    if (Analysis.ThermTopPrs != 9999) {
        Tool.ColumnFound = 1;
        double topP = Analysis.ThermTopPrs, baseP = Snd.PRS(1);
        // For this diagram type both pressures go through HeightCompress before Skew turns them
        // into y positions.
        if (Cfg.DiagramType == 2) {
            topP = HeightCompress(topP);
            baseP = HeightCompress(baseP);
        }
        const float top = Skew(topP, "");
        // The block starts at the first sounding level and reaches up to the thermal top, so there
        // is one bar and no loop.
        float base = Skew(baseP, "");
        // A top at or below the lower edge draws no block, but the column still counts as found.
        if (top < Layout.DiagBottom) {
            if (base > Layout.DiagBottom) base = Layout.DiagBottom;
            ColorSet(16);
            // Inset by 5 on both sides, so the frame lines stay visible.
            Lines(x + 5, top, x + Layout.ColumnWidth - 5, base, color, 2);
        }
    }
    ColumnEnd("Thrml", x + 20, color);
}

void cmdHiTurb_RightClick() {
    if (Analysis.HiTurbFlag == -1) {
        // MSG tells the called code what is wanted, so it is set anew before each of the two
        // calls.
        Words.MSG = "PrintHiTurb";
        HiTurb();
        Words.MSG = "HighTurb";
        ToolbarHosts.Notes();
        // Raised only while the toolbar window is being shown, then dropped so that later
        // activations do not see it.
        Tool.RebuildOnActivate = -1;
        if (ToolbarWindow.Show && ToolbarWindow.Loaded && ToolbarWindow.Loaded()) ToolbarWindow.Show(false);
        Tool.RebuildOnActivate = 0;
        return;
    }
    platform::CurrentPrompts().MsgBox("A turbulence data table will be displayed when High CAT is present.",
                                      platform::style::OKOnly, kNoHighCatTitle);
}

}  // namespace velt
