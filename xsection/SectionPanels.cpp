/*
 * Runs the controls of the section's panels: places and shows them, and turns a choice in a
 * chooser into a drawing. A click enters at PanelComboClick and goes on to PanelAnalyze, which
 * draws through PanelBar, or to PanelMeteogram, which draws through XForm.GridX. XPanels holds the
 * control states, XWin each panel's stored choice and XDraw the bounds being drawn in; the window
 * gets changed controls when Apply runs. Words.MSG carries signals between the steps: "hide" and
 * "skip" coming in, "Cancel" coming back from the interval dialog. InstallSectionPanels connects
 * these functions to the rest of the section and RemoveSectionPanels disconnects them.
 */
#include "xsection/SectionPanels.h"

#include <algorithm>
#include <cstdlib>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "platform/Prompts.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionCatalogue.h"
#include "xsection/SectionColorize.h"
#include "xsection/SectionCompare.h"
#include "xsection/SectionCursorLines.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionIntervals.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionSoundingViews.h"
#include "xsection/SectionState.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWideSkewT.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {
namespace {

// Indexed by panel, with entry 0 as filler. Panel 4 has the numbers 7 and 8, out of step with
// panels 1 to 3, so a control number can't be computed from the panel: control 6 is panel 3's
// meteogram and 7 is panel 4's analysis.
constexpr int kAnalysisControls[5] = {0, 1, 2, 3, 7};
constexpr int kMeteogramControls[5] = {0, 4, 5, 6, 8};

void Apply() {
    // With no window attached the changes stay in XPanels.
    if (XPanelForm.Apply) XPanelForm.Apply();
}

void Titles() {
    if (XForm.Titles) XForm.Titles();
}

// A live section's Stop button and countdown label, hidden while a panel is drawn.
void HideLiveControls() {
    if (XViewLinks.StopVisible) XViewLinks.StopVisible(false);
    if (XViewLinks.Label2) XViewLinks.Label2(false, "");
}
// Shown again as the live run says: Stop while the update routine may offer it, the label
// while updating runs (its countdown text comes back with the next tick).
void ShowLiveControls() {
    if (XViewLinks.StopVisible) XViewLinks.StopVisible(XViews.RealTimeButtonTF != 0);
    if (XViewLinks.Label2) XViewLinks.Label2(XWin.RealTimeSectionTF != 0, "");
}

// A setting of 0 counts as one panel and anything above 4 as four, which keeps later indexing
// inside the panel tables.
int Panels() { return std::clamp<int>(SectionView.SectionPanels, 1, 4); }

template <class F>
void ForEachControl(PanelControlSet& c, F f) {
    // Hiding and showing a panel both go through this list, so a control added to PanelControlSet
    // must be added here too, or it stays on screen when its panel is hidden.
    f(c.AnalyzeLabel);
    f(c.Analysis);
    f(c.Overlay);
    f(c.Config);
    f(c.MeteoLabel);
    f(c.Meteogram);
    f(c.MeteoConfig);
    f(c.Refresh);
}

// The tops of the panels for the present options. The controls are often placed before the
// section is drawn with a new panel count, so the last drawing's tops may be another layout's.
std::array<int, 5> PanelTops() { return ComputeSectionLayout(CurrentLayoutInputs()).PanelTop; }

void Place(PanelWidget& w, int left, int top) {
    w.Left = left;
    w.Top = top;
}

// The names the user gave the dataset's columns and items, for the analysis's code words.
void ShareUserNames() { XAnal.Names = ParameterNamesOf(CurrentCatalogueSettings()); }

void EnableRefreshMenu() {
    XTitles.Items["mnuRefresh"].enabled = true;
    if (XTitles.Apply) XTitles.Apply();
}

// The interval dialog's least form: the interval asked for through the prompts.
void AskInterval(IntervalDialogWords& w) {
    std::string what = w.Name;
    if (w.Unit != "Meteo" && !w.Unit.empty()) what += " (" + w.Unit + ")";
    const std::optional<std::string> typed = platform::CurrentPrompts().InputBox(
        "Contour interval for " + what + ":", "Analysis Interval", vb::CStr(w.CurrentInterval));
    // The caller learns of a cancel or a refused entry through Words.MSG alone; w.CurrentInterval
    // keeps its old value in both cases.
    if (!typed) {
        Words.MSG = "Cancel";
        return;
    }
    const std::string text = vb::Trim(*typed);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The whole text must be a number: for "5 mb" strtod stops at the blank and the entry is
    // refused. Writing the test as !(v > 0) refuses NaN as well as zero and negative numbers.
    if (text.empty() || end == nullptr || *end != '\0' || !(v > 0) || v > 1.0e6) {
        SectionWindowBox("The interval must be a number greater than 0.", platform::style::Exclamation,
                         "Analysis Interval");
        Words.MSG = "Cancel";
        return;
    }
    w.CurrentInterval = float(v);
}

void IntervalSet(IntervalDialogWords& w) { XIntervalSet(w); }

// PanelMeteogramConfig relies on this one check for XColor, XStyle and XThickness too, so those
// arrays must reach at least as far as XInterval.
bool InSlots(int k) { return k >= 0 && k <= XStore.XInterval.ubound(); }

}  // namespace

void XIntervalSet(IntervalDialogWords& w) {
    // Emptied first, so that a "Cancel" left from an earlier dialog isn't taken for the answer to
    // this one.
    Words.MSG.clear();
    platform::Surface* surface = Draw.DrawSurface;
    if (XPanelForm.IntervalSet) XPanelForm.IntervalSet(w);
    else AskInterval(w);
    // The section is the drawing surface again.
    Draw.DrawSurface = surface;
}

// Gives 0 for a number in neither table. A panel alone doesn't tell which chooser was meant, so
// PanelAnalyze and PanelMeteogram also compare the number with their own table.
int PanelOfControl(int n) {
    for (int p = 1; p <= 4; ++p)
        if (kAnalysisControls[p] == n || kMeteogramControls[p] == n) return p;
    return 0;
}
int AnalysisControlOf(int p) { return p >= 1 && p <= 4 ? kAnalysisControls[p] : 0; }
int MeteogramControlOf(int p) { return p >= 1 && p <= 4 ? kMeteogramControls[p] : 0; }

// All panels are hidden first and the ones in use are then shown again, so panels left over from a
// larger count disappear. Except in fusion mode, where nothing is touched, each way out calls
// Apply to bring the hiding to the window.
void CrossSection_LoadMultiPanels(bool& setFocus) {
    if (XWin.FusionMode) return;
    const std::array<int, 5> tops = PanelTops();
    SectionPanelState& s = XPanels;
    for (int p = 1; p <= 4; ++p) ForEachControl(s.Panel[size_t(p)], [](PanelWidget& w) { w.Visible = false; });
    if (XInput.Flickery) {
        Apply();
        return;
    }
    const bool enable = Words.MSG != "hide" && !Words.DataSet_s.empty();
    for (int p = 1; p <= 4; ++p) {
        PanelControlSet& c = s.Panel[size_t(p)];
        c.Analysis.Enabled = c.Overlay.Enabled = c.Meteogram.Enabled = enable;
        // The two captions are never greyed: only the controls they name are.
        c.AnalyzeLabel.Enabled = c.MeteoLabel.Enabled = true;
        // These buttons are only switched off here. PanelAnalyze and PanelMeteogram switch them on
        // once a panel has a choice they can act on.
        if (!enable) c.Config.Enabled = c.MeteoConfig.Enabled = c.Refresh.Enabled = false;
    }
    if (Words.MSG == "hide") {
        // The word is used up here; left in place, the next call would hide the panels again.
        Words.MSG.clear();
        Apply();
        return;
    }
    const int panels = Panels();
    if (panels == 1) {
        Apply();
        return;
    }
    const CatalogueSettings names = CurrentCatalogueSettings();
    std::vector<std::string> analyses;
    for (const AnalysisListEntry& e : AnalysisList(names)) analyses.push_back(e.Text);
    const std::vector<std::string> meteograms = MeteogramList(names);
    for (int i = 1; i <= panels; ++i) {
        PanelControlSet& c = s.Panel[size_t(i)];
        // The controls move up by 25 units for each panel in use. With three panels and a panel
        // top of 2000, T is 1925, the analysis chooser stands at 2005 and the refresh button at
        // 2705.
        const int T = tops[size_t(i)] - 25 * panels;
        Place(c.AnalyzeLabel, 60, T);
        c.Analysis.Top = T + 80;
        Place(c.Overlay, 80, T + 200);
        Place(c.Config, 150, T + 300);
        Place(c.MeteoLabel, 150, T + 450);
        Place(c.Meteogram, 150, T + 530);
        Place(c.MeteoConfig, 150, T + 660);
        Place(c.Refresh, 340, T + 780);
        // A compare panel whose dataset is not loaded yet shows nothing.
        if (XWin.CompareX > 0 && i <= 2 && SectionView.PanelFileX(i).empty()) continue;
        c.AnalyzeLabel.Visible = c.MeteoLabel.Visible = c.Refresh.Visible = true;
        c.Meteogram.Visible = c.Overlay.Visible = c.Config.Visible = c.MeteoConfig.Visible = true;
        c.Analysis.List = analyses;
        c.Analysis.Visible = true;
        // Loading leaves both choosers blank even when the panel has a stored choice;
        // SetPanelCombos brings that back from XWin and so has to run after this.
        c.Analysis.Text.clear();
        c.Analysis.ListIndex = -1;
        c.Analysis.Left = 50;
        c.Meteogram.List = meteograms;
        c.Meteogram.Text.clear();
        c.Meteogram.ListIndex = -1;
    }
    s.WindowFocus = setFocus;
    // The request for focus is handed over once, and a caller reusing its flag doesn't ask again.
    setFocus = false;
    Apply();
}

void ShowPanelControls(int panel, bool visible) {
    if (panel < 1 || panel > 4) return;
    // Only the panels shown have controls to come back.
    if (visible && (SectionView.SectionPanels < 2 || panel > SectionView.SectionPanels)) return;
    ForEachControl(XPanels.Panel[size_t(panel)], [visible](PanelWidget& w) { w.Visible = visible; });
    Apply();
}

void ParameterCodes(int16_t code) {
    const CatalogueSettings names = CurrentCatalogueSettings();
    std::string word;
    if (ParameterWordOf(code, names, word)) Words.MSG = word;
    const int p = std::clamp<int>(XDraw.PanelX, 1, 4);
    if (SectionView.SectionPanels > 1) {
        // The column mark below is toggled between GraphTop and GraphBottom, so with several
        // panels these must first be the bounds of the current panel.
        XDraw.GraphTop = XDraw.PanelTop[size_t(p)];
        XDraw.GraphBottom = XDraw.PanelBottom[size_t(p)];
    }
    if (code > 0) {
        ToggleSelectedColumn(XDraw.GraphTop, XDraw.GraphBottom);
        ShareUserNames();
        // The other panels stay on the surface while this one is analysed.
        const int16_t keep = Draw.NoClear;
        Draw.NoClear = -1;
        if (XForm.GridX) XForm.GridX(code);
        Draw.NoClear = keep;
    }
    if (!Words.DataSet_s.empty()) EnableRefreshMenu();
}

void PanelAnalyze(int n) {
    // SetPanelCombos keeps "skip" in Words.MSG while it restores the choosers, so that a change
    // event raised by that doesn't start a new analysis.
    if (Words.MSG == "skip") return;
    const int p = PanelOfControl(n);
    if (p == 0 || AnalysisControlOf(p) != n) return;
    if (XWin.CompareX > 0) {
        XWin.CompareX = int16_t(n);
        CompareSetSwitch();
    }
    XDraw.PanelX = int16_t(p);
    HideLiveControls();
    PanelControlSet& c = XPanels.Panel[size_t(p)];
    // An empty chooser has index -1 and is treated as the first entry.
    const int pos = std::max(0, c.Analysis.ListIndex);
    const int16_t code = GetPanelCode(pos);
    CrossSection_GetNames(code);
    std::string label = XNames.C_s;
    // Only the start of the name is compared, so whatever follows the prefix is replaced by the
    // fixed label.
    if (label.rfind("Ext_Coe", 0) == 0) {
        const std::string unit = XData.ExtraUnit.allocated() && XData.ExtraUnit.ubound() >= 2 ? XData.ExtraUnit(2) : "";
        label = "Extinction_Coefficient (" + unit + ")";
    } else if (label.rfind("Depol_Rat", 0) == 0) {
        label = "Depolarization_Ratio";
    }
    // A new analysis clears the panel's meteogram.
    c.MeteoConfig.Enabled = false;
    c.Meteogram.Enabled = true;
    c.Meteogram.Text.clear();
    c.Meteogram.ListIndex = -1;
    XWin.MeteoPos(p) = 0;
    // Stored counting from 1, so that 0 can mean no choice: the third entry has pos 2 and is kept
    // as 3. SetPanelCombos subtracts the 1 again.
    XWin.PanelPos(p) = int16_t(pos + 1);
    XWin.PanelCode(p) = code;
    XWin.PanelName_s(p) = label;
    ToggleSelectedColumn(XDraw.GraphTop, XDraw.GraphBottom);
    PanelBar(int16_t(p), code);
    XPanels.FocusControl = n;
    c.Config.Enabled = c.Refresh.Enabled = !label.empty();
    if (code == 0) {
        c.Analysis.Text.clear();
        c.Analysis.ListIndex = -1;
    }
    // FileTitle writes nothing when the bottom is above 3500, as an upper panel's can be. 4200
    // passes that test.
    XDraw.GraphBottom = 4200;
    if (XDrawHooks.WindsPlotLabel) XDrawHooks.WindsPlotLabel();
    FileTitle();
    if (!XOpts.MergeYAxesTF && Draw.DrawSurface) {
        // The side scales without the grid lines the left scale draws across the panel.
        const int16_t grid = XOpts.DrawGridTF;
        const int keptTop = XDraw.GraphTop, keptBottom = XDraw.GraphBottom;
        XOpts.DrawGridTF = 0;
        // The side axis needs this panel's bounds just for the one call. The kept bounds and grid
        // option must go back afterwards, because the column mark further down uses the bounds and
        // later drawings use the option.
        XDraw.GraphTop = XDraw.PanelTop[size_t(p)];
        XDraw.GraphBottom = XDraw.PanelBottom[size_t(p)];
        SectionSideAxis(int16_t(n));
        XDraw.GraphTop = keptTop;
        XDraw.GraphBottom = keptBottom;
        XOpts.DrawGridTF = grid;
        Words.MSG.clear();
    }
    Titles();
    // The selected column is marked again, except on a live section and on the picture of a
    // batch run that is drawn without its titles.
    const bool untitledBatch = XWin.BatchDone && !XTitles.BatchTitle;
    if (code > 0 && !XWin.RealTimeSectionTF && !untitledBatch) ToggleSelectedColumn(XDraw.GraphTop, XDraw.GraphBottom);
    ShowLiveControls();
    Apply();
}

void PanelOverlay(int p) {
    if (p < 1 || p > 4) return;
    PanelControlSet& c = XPanels.Panel[size_t(p)];
    XWin.OverlayTF(p) = c.Overlay.Value ? -1 : 0;
    // A panel without an analysis only remembers the tick, and the next analysis of the panel
    // finds it in XWin.OverlayTF.
    if (XWin.PanelName_s(p).empty()) {
        Apply();
        return;
    }
    XPanels.PanelLoopTF = -1;
    // A ticked box adds the contour lines over the panel's colour fill without filling again.
    if (c.Overlay.Value) XAnal.OverlayOnly = true;
    PanelAnalyze(AnalysisControlOf(p));
    XPanels.PanelLoopTF = 0;
    // Left set, it would keep the next ordinary analysis from filling its colours.
    XAnal.OverlayOnly = false;
}

void PanelMeteogram(int n) {
    if (Words.MSG == "skip") return;
    const int p = PanelOfControl(n);
    if (p == 0 || MeteogramControlOf(p) != n) return;
    SectionPanelState& s = XPanels;
    PanelControlSet& c = s.Panel[size_t(p)];
    XDraw.PanelX = int16_t(p);
    int pos = XWin.MeteoPos(p);
    std::string text = XWin.MeteoName_s(p);
    // A redraw in a loop or a zoomed view repeats the stored choice, while a user's choice is read
    // from the chooser. List indexes start at 0 and stored positions at 1, so index 2 becomes
    // position 3 and an empty chooser gives 0.
    if (!(s.MeteoLoopTF || XWin.ZoomedTF)) {
        pos = c.Meteogram.ListIndex + 1;
        text = c.Meteogram.Text;
    }
    if (text.empty()) {
        pos = c.Meteogram.ListIndex + 1;
        text = c.Meteogram.Text;
    }
    int16_t item = 0;
    MeteoListItem(pos, item);
    // Meteogram items share the numbering of the analysis slots, beginning after 55: item 3 is
    // slot 58. PanelMeteogramConfig uses the same offset, so the two must change together.
    s.MeteoSlot = int16_t(item + 55);
    const int keptTop = XDraw.GraphTop, keptBottom = XDraw.GraphBottom;
    if (SectionView.SectionPanels > 1) {
        XDraw.GraphTop = XDraw.PanelTop[size_t(p)];
        XDraw.GraphBottom = XDraw.PanelBottom[size_t(p)];
    }
    ToggleSelectedColumn(XDraw.GraphTop, XDraw.GraphBottom);
    // The meteogram of the item is the analysis of its slot.
    if (item > 0) {
        const int16_t keep = Draw.NoClear;
        Draw.NoClear = -1;
        if (XForm.GridX) XForm.GridX(s.MeteoSlot);
        Draw.NoClear = keep;
    }
    XDraw.GraphTop = keptTop;
    XDraw.GraphBottom = keptBottom;
    c.MeteoConfig.Enabled = c.Refresh.Enabled = true;
    // On a live section only the chooser's text is set; titles, focus and the refresh menu are
    // left alone.
    if (XWin.RealTimeSectionTF) {
        c.Meteogram.Text = text;
    } else {
        Titles();
        if (!Printing() && !s.MeteoLoopTF) s.FocusControl = n;
        ShowLiveControls();
        EnableRefreshMenu();
        ToggleSelectedColumn(XDraw.GraphTop, XDraw.GraphBottom);
    }
    // Stored for item 0 as well, so a later redraw or SetPanelCombos repeats exactly what the
    // chooser held.
    XWin.MeteoPos(p) = int16_t(pos);
    XWin.MeteoName_s(p) = text;
    Apply();
}

void PanelAnalyzeConfig(int n) {
    const int p = PanelOfControl(n);
    if (p == 0) return;
    const int keptBottom = XDraw.GraphBottom;
    PanelControlSet& c = XPanels.Panel[size_t(p)];
    const int16_t code = GetPanelCode(std::max(0, c.Analysis.ListIndex));
    if (!InSlots(code)) return;
    CrossSection_GetNames(code);
    IntervalDialogWords w;
    w.Name = XNames.A_s;
    w.Unit = XNames.b_s;
    w.CurrentInterval = XStore.XInterval(code);
    w.Slot = code;
    w.MultiPanel = true;
    w.Style = 1;
    w.Thickness = 1;
    IntervalSet(w);
    // A cancel leaves before anything is stored, so neither XStore nor the saved intervals change.
    if (Words.MSG == "Cancel") {
        Words.MSG.clear();
        return;
    }
    XStore.XInterval(code) = w.CurrentInterval;
    CrossSection_SaveXIntervals("");
    // Without the overlay box the new interval applies from the panel's next analysis.
    if (XWin.OverlayTF(p)) {
        // The redraw takes the code of the panel's last analysis, because the chooser may have
        // moved on without one.
        CrossSection_GetNames(XWin.PanelCode(p));
        XWin.PanelName_s(p) = XNames.C_s;
        PanelBar(int16_t(p), XWin.PanelCode(p));
        XDraw.GraphBottom = keptBottom;
    }
    Apply();
}

void PanelMeteogramConfig(int n) {
    const int p = PanelOfControl(n);
    if (p == 0) return;
    PanelControlSet& c = XPanels.Panel[size_t(p)];
    int16_t item = 0;
    MeteoListItem(c.Meteogram.ListIndex + 1, item);
    const int slot = item + 55;
    // An empty or unknown choice gives item 0, which would otherwise point at slot 55, not a
    // meteogram's slot.
    if (item == 0 || !InSlots(slot)) return;
    IntervalDialogWords w;
    w.Name = c.Meteogram.Text;
    w.Unit = "Meteo";
    w.CurrentInterval = XStore.XInterval(slot);
    w.Color = XStore.XColor(slot);
    w.Style = XStore.XStyle(slot);
    w.Thickness = XStore.XThickness(slot);
    w.Slot = int16_t(slot);
    IntervalSet(w);
    // A cancel doesn't end the method: the values in w are written back and the meteogram is drawn
    // again. After a cancelled prompt w still holds the stored values, so the settings stay the
    // same.
    if (Words.MSG == "Cancel") Words.MSG.clear();
    XStore.XInterval(slot) = w.CurrentInterval;
    XStore.XColor(slot) = int32_t(w.Color);
    XStore.XStyle(slot) = w.Style;
    XStore.XThickness(slot) = w.Thickness;
    PanelMeteogram(n);
    CrossSection_SaveXIntervals("");
}

void PanelRefresh(int p) {
    if (p < 1 || p > 4) return;
    PanelCombo& a = XPanels.Panel[size_t(p)].Analysis;
    // Clearing a panel is an analysis of the first list entry. PanelAnalyze then also drops the
    // panel's meteogram and sets its MeteoPos to 0.
    a.ListIndex = 0;
    a.Text = a.List.empty() ? std::string() : a.List.front();
    PanelAnalyze(AnalysisControlOf(p));
}

void PanelComboClick(int n, int index) {
    const int p = PanelOfControl(n);
    if (p == 0) return;
    PanelCombo& combo =
        AnalysisControlOf(p) == n ? XPanels.Panel[size_t(p)].Analysis : XPanels.Panel[size_t(p)].Meteogram;
    // The choice goes into the control state before the call, since PanelAnalyze and
    // PanelMeteogram read it from there. An index outside the list empties the chooser.
    combo.ListIndex = index >= 0 && index < int(combo.List.size()) ? index : -1;
    combo.Text = combo.ListIndex >= 0 ? combo.List[size_t(combo.ListIndex)] : std::string();
    if (AnalysisControlOf(p) == n) PanelAnalyze(n);
    else PanelMeteogram(n);
}

void SetPanelCombos() {
    if (SectionView.SectionPanels <= 1) return;
    Words.MSG = "skip";
    for (int p = 1; p <= SectionView.SectionPanels && p <= 4; ++p) {
        PanelControlSet& c = XPanels.Panel[size_t(p)];
        c.Analysis.Enabled = c.Meteogram.Enabled = true;
        // Back from positions counted from 1 to list indexes: 3 becomes 2, and 0 becomes -1,
        // nothing chosen. A position beyond the end of a shorter list also shows nothing.
        const int a = XWin.PanelPos(p) - 1, m = XWin.MeteoPos(p) - 1;
        c.Analysis.ListIndex = a >= 0 && a < int(c.Analysis.List.size()) ? a : -1;
        c.Analysis.Text = c.Analysis.ListIndex >= 0 ? c.Analysis.List[size_t(a)] : std::string();
        // Without a stored meteogram the chooser keeps what it shows.
        if (m >= 0) {
            c.Meteogram.ListIndex = m < int(c.Meteogram.List.size()) ? m : -1;
            c.Meteogram.Text = c.Meteogram.ListIndex >= 0 ? c.Meteogram.List[size_t(m)] : std::string();
        }
        // The interval buttons keep their states (Restore puts back those of the view before
        // the zoom); a panel with a choice can be cleared.
        const bool chosen = !XWin.PanelName_s(p).empty();
        if (c.Analysis.Enabled) c.Refresh.Enabled = chosen || XWin.MeteoPos(p) > 0;
        c.Overlay.Value = XWin.OverlayTF(p) != 0;
    }
    Apply();
    // Cleared only after Apply, so that events raised while the window takes over the choices are
    // still skipped.
    Words.MSG.clear();
}

void FileTitle() {
    // The present-weather row, drawn under a single panel only, takes the file line's place.
    const bool weatherRow = XView.WeatherSymTF && SectionView.SectionPanels == 1;
    if (weatherRow || XDraw.GraphBottom < 3500 || XWin.RealTimeSectionTF || Modes.RealTimeMode ||
        XWin.FusionMode || XWin.CompareX > 0)
        return;
    // Printing goes on without a window surface.
    if (!Draw.DrawSurface && !Printing()) return;
    // The readout of the sounding the skew-T beside the section shows stands on this line for as
    // long as the skew-T shows it, as a column's readout takes the line's place under the cursor.
    if (!Printing() && SectionView.WideSkewTOn && XSkewT.PictureVisible && XOpts.CursorDataX) return;
    Fontz(Printing() ? XFonts.PrintTextFont : XFonts.SectionTextFont);
    int y = XDraw.GraphBottom;
    const int panels = SectionView.SectionPanels;
    // With several panels the line belongs under the lowest one, whatever panel the bounds were
    // last set for. The cap at 4200 puts the first text line at 4530 at the lowest, with the
    // description one text height below it.
    if (panels >= 2 && panels <= 4) y = XDraw.PanelTop[size_t(panels)] + XDraw.GraphHeight;
    if (y > 4200) y = 4200;
    const double x = XDraw.GraphLeft + 50;
    const long colour = Draw.ShadeColor2;
    Prints(x, y + 330, "File: " + Words.DataSet_s, colour);
    Prints(x, y + 330 + DrawTarget().TextHeight("x"), Section.Description_s, colour);
}

void InstallSectionPanels() {
    // The hook takes its flag by value, so the reset in CrossSection_LoadMultiPanels reaches only
    // the lambda's copy and not the hook's caller.
    XForm.LoadMultiPanels = [](bool keep) { CrossSection_LoadMultiPanels(keep); };
    XForm.SetPanelCombos = SetPanelCombos;
    XPanelLinks.SetPanelVisible = ShowPanelControls;
    XInputLinks.PanelControls = PanelControls;
    XAnal.Fill.PanelControls = PanelControls;
    XDrawHooks.FileTitle = FileTitle;
    XAnalysisLinks.FileTitle = FileTitle;
    // The catalogue settings are fetched at each call and not captured when the hook is installed.
    XAnalysisLinks.GetNames = [](int code) {
        const ParameterNames n = NamesOfParameter(code, CurrentCatalogueSettings());
        return std::pair<std::string, std::string>{n.Name, n.Unit};
    };
}

// Mirrors InstallSectionPanels: a hook added there must be emptied here. Emptying XPanelForm also
// drops the window's own callbacks, after which Apply does nothing and XIntervalSet asks through
// the prompts.
void RemoveSectionPanels() {
    XForm.LoadMultiPanels = nullptr;
    XForm.SetPanelCombos = nullptr;
    XPanelLinks.SetPanelVisible = nullptr;
    XInputLinks.PanelControls = nullptr;
    XAnal.Fill.PanelControls = nullptr;
    XDrawHooks.FileTitle = nullptr;
    XAnalysisLinks.FileTitle = nullptr;
    XAnalysisLinks.GetNames = nullptr;
    XPanelForm = {};
}

}  // namespace velt
