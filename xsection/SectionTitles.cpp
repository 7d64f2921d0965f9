/*
 * Works out what the section window says about itself: its caption, the title line over the graph,
 * the panel titles, and which menu entries are enabled, visible or ticked. CrossSection_Titles
 * does the drawing and gathers the program's globals into SectionMenuFacts; SectionMenuRules turns
 * those facts into a fresh set of entries without touching a global. The result is kept in
 * XTitles, and the Apply hook, when one is set, tells the window to take it over. A notice of
 * preparing or loading returns early and leaves the menu entries as they were.
 */
#include "xsection/SectionTitles.h"

#include <initializer_list>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/SystemConfig.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/ConfigTitle.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "xsection/SectionAxes.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionRecent.h"
#include "xsection/SectionState.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

// m[n] creates a missing entry as enabled and visible, so a new name needs no setup. Just the
// enabled flag changes here: an entry that another rule hid stays hidden.
void Enable(SectionMenuItems& m, std::initializer_list<const char*> names, bool on) {
    for (const char* n : names) m[n].enabled = on;
}

const char* const kRecent[6] = {"mnuRecentFile0", "mnuRecentFile1", "mnuRecentFile2",
                                "mnuRecentFile3", "mnuRecentFile4", "mnuRecentFile5"};

}  // namespace

// Starts from an empty map, so nothing carries over from the last call, and the order of the rules
// decides conflicts. With no dataset and two panels, mnuRefresh is first disabled by the dataset
// rule and then enabled again by the panel rule.
SectionMenuItems SectionMenuRules(const SectionMenuFacts& f) {
    SectionMenuItems m;
    // Everything the modes below may take away, given back first.
    Enable(m, {"mnuFile", "mnuUpdateSection", "mnuSaveDataset", "mnuReal", "mnuProperty", "mnuEdit", "mnuEditFile",
               "mnuProcessed", "mnuDisplay", "mnuMap", "mnuAnalyze", "mnuInterpolate", "mnuZoom", "mnuOptions", "mnuHelp",
               "mnuNewSection", "mnuOpenSection", "mnuAutoLoad", "mnuXSounding", "mnuCompareX", "mnuPrint"},
           true);
    m["mnuSNR"].enabled = f.SNR;
    m["mnuZoom"].visible = true;
    for (int n = 0; n < 6; ++n) m[kRecent[n]].visible = f.RecentHolds[n];
    m["mnuRestore"].visible = false;
    m["mnuStopX"].enabled = false;
    m["mnuColorize"].checked = f.Colorize;
    m["mnuRefresh"].enabled = f.AnalysesChosen > 0 || f.PrintValues;

    m["mnuDiagram"].caption = f.WideSkewT ? "Diagram: Sectional Options" : "Diagram Options";
    m["mnuAnalyze"].caption = f.WideSkewT ? "Analyze_Section" : "Analyze";
    m["mnuDiagramSound"].visible = f.WideSkewT;
    m["mnuAnalyzeSound"].visible = f.WideSkewT;

    if (!f.DatasetOpen)
        Enable(m, {"mnuUpdateSection", "mnuProperty", "mnuEdit", "mnuMap", "mnuAnalyze", "mnuSNR", "mnuRefresh",
                   "mnuInterpolate", "mnuZoom", "mnuSaveDataset"},
               false);
    if (f.Zoomed) {
        Enable(m, {"mnuUpdateSection", "mnuAutoLoad", "mnuProperty", "mnuEdit", "mnuZoom", "mnuCompareX"}, false);
        m["mnuRestore"].visible = true;
    }
    if (f.Interpolating) {
        Enable(m, {"mnuFile", "mnuEdit", "mnuDisplay", "mnuAnalyze", "mnuSNR", "mnuRefresh", "mnuOptions", "mnuZoom",
                   "mnuCompareX"},
               false);
        // Exactly one of mnuInterpolate and mnuResume is visible after this choice.
        // CrossSection_Titles reads the visibility of mnuResume on its next call to hold the title
        // back.
        m["mnuInterpolate"].visible = false;
        m["mnuResume"].visible = true;
        m["mnuResume"].enabled = true;
    } else {
        m["mnuInterpolate"].visible = true;
        m["mnuResume"].visible = false;
    }
    // A load or update in progress and a live section take away the same entries.
    if (f.Busy || f.RealTime) {
        Enable(m, {"mnuNewSection", "mnuOpenSection", "mnuAutoLoad", "mnuUpdateSection", "mnuProperty", "mnuEdit",
                   "mnuMap", "mnuInterpolate", "mnuXSounding", "mnuOptions", "mnuZoom", "mnuCompareX"},
               false);
        // Overrides what RecentHolds set above, so no recent dataset can be picked during a load
        // or a live run.
        for (const char* n : kRecent) m[n].visible = false;
    }
    if (f.Panels > 1) {
        m["mnuAnalyze"].enabled = false;
        m["mnuRefresh"].enabled = true;
    }
    if (f.NoPrinter) m["mnuPrint"].enabled = false;
    if (f.Compare) {
        m["mnuStopX"].enabled = true;
        Enable(m, {"mnuPrint", "mnuProperty", "mnuUpdateSection", "mnuAutoLoad", "mnuEdit", "mnuMap", "mnuZoom",
                   "mnuInterpolate"},
               false);
    }
    m["mnuSNR"].visible = f.SNR;
    return m;
}

// Without a dataset the compare flag is ignored. With dataSet "A" and title "B" the caption ends
// in "A - B"; an empty title leaves out the dash too.
std::string SectionCaption(bool open, bool compare, const std::string& dataSet, const std::string& title) {
    if (!open) return "  VELT Cross-Section";
    if (compare) return "  VELT Cross-Section Compare Mode";
    std::string c = "  VELT Cross-Section for:  " + dataSet;
    if (!title.empty()) c += " - " + title;
    return c;
}

void CrossSection_Titles() {
    SectionTitleState& t = XTitles;
    std::string& msg = Words.MSG;
    const bool compare = XWin.CompareX > 0;
    if (t.HoldTitles == -1 || Modes.CustomViewMode) return;
    if (msg == "Loading" && compare) return;
    if (msg == "Loading" && t.BatchLoad && !t.BatchTitle) return;

    const bool draw = Draw.DrawSurface != nullptr;
    const bool open = !Words.DataSet_s.empty();
    const float left = XDraw.GraphLeft, base = XDraw.base;
    const int16_t centre = static_cast<int16_t>(left + base / 2);
    const long fore = Draw.ForeColorNum, back = Draw.BackColorNum;
    if (draw && !compare) Lines(left, 0, left + base, 230, back, 2);

    if (msg != "NoTitle") {
        t.Caption = SectionCaption(open, compare, Words.DataSet_s, t.DataSetTitle_s);
        // The entries still hold the state of the previous call, because Items is rebuilt further
        // down. On the first call the map is empty and the title is drawn.
        const auto resume = t.Items.find("mnuResume");
        const bool resumeShown = resume != t.Items.end() && resume->second.visible;
        if (open && !resumeShown) {
            // If "A" is on screen while "B" loads, ScreenTitle_s stays "A" during the notice, so
            // the old text can be painted out. The next ordinary call changes it to "B".
            const bool notice = msg == "Preparing" || msg == "Loading";
            // A notice first prints over the title that stands, which may be the last dataset's.
            if (t.ScreenTitle_s.empty() || (!notice && t.ScreenTitleDataSet_s != Words.DataSet_s)) {
                t.ScreenTitle_s = Words.DataSet_s;
                t.ScreenTitleDataSet_s = Words.DataSet_s;
            }
            std::string text = t.ScreenTitle_s;
            int y = (XData.XKind == "RT" && SectionView.SectionPanels == 1) ? 260 : 60;
            if (draw) Fontz(XFonts.SectionHeadFont);
            if (t.AutoLoading) {
                if (draw) CenterText(text, centre, static_cast<int16_t>(y), back);
            } else {
                if (notice) {
                    // Drawing the old title once more in the background colour removes it before
                    // the notice goes to the same place.
                    if (draw) CenterText(text, centre, static_cast<int16_t>(y), back);
                    text = msg + " " + Words.DataSet_s + " . . .";
                }
                if (compare) {
                    y = (XWin.CompareX == 1 ? XDraw.PanelTop[1] : XDraw.PanelTop[2]) - 340;
                    if (draw) Lines(left - 10, y - 10, left + base + 70, y + 120, back, 2);
                }
                if (draw) t.TitleLeft = CenterText(text, centre, static_cast<int16_t>(y), fore);
                // msg is a reference to Words.MSG, so clearing it lets the next call take the
                // ordinary path and rebuild the menus.
                if (notice) {
                    // The menus keep their state while the dataset is read.
                    msg.clear();
                    if (t.Apply) t.Apply();
                    return;
                }
                t.TitleY = y;
            }
        }
    }

    const int panels = SectionView.SectionPanels;
    if (panels > 1 && draw) {
        const std::string* titles[4] = {&XDraw.CompareTitle1_s, &XDraw.CompareTitle2_s, &t.PanelTitle3_s, &t.PanelTitle4_s};
        Fontz(XFonts.PanelTitleFont);
        // PanelTop counts panels from 1 while k counts from 0. Two panels use the two compare
        // titles, and an empty title is skipped.
        for (int k = 0; k < 4 && k < panels; ++k)
            if (!titles[k]->empty())
                CenterText(*titles[k], centre, static_cast<int16_t>(XDraw.PanelTop[k + 1] - 150), fore);
    }

    SectionMenuFacts f;
    f.DatasetOpen = open;
    f.Zoomed = XWin.ZoomedTF != 0;
    f.Interpolating = XSounding.InterpolateMode != 0;
    f.Busy = XDraw.SectionBusy != 0;
    f.RealTime = XWin.RealTimeSectionTF != 0;
    f.Panels = panels;
    f.NoPrinter = Start.PrinterName == "none";
    f.Compare = compare;
    f.SNR = XData.SNRFlag != 0;
    f.AnalysesChosen = SectionAnalyses.BosXC;
    f.PrintValues = t.PrintValuesTF != 0;
    f.Colorize = XView.ColorizeTF != 0;
    f.WideSkewT = XView.WideSkewT != 0;
    for (int n = 0; n <= kRecentSections; ++n) f.RecentHolds[n] = XRecent.Visible[n];
    // Replaces every entry, including an mnuRefresh that the toolbar enabled directly after a
    // drawing. The tick of mnuAutoLoad is not among the rules and must be set after this line.
    t.Items = SectionMenuRules(f);
    t.AutoLoadTicked = open && Sys.Autoload == Words.DataSet_s;
    t.Items["mnuAutoLoad"].checked = t.AutoLoadTicked;
    if (SectionAnalyses.BosXC == 0) t.LastAnalysis_s.clear();

    t.ZoomNote = f.Zoomed ? "Zoom Mode" : "";
    if (draw && !Modes.CustomViewMode) PrintConfig(t.ZoomNote);
    if (t.Apply) t.Apply();
}

}  // namespace velt
