#include "xsection/SectionCompare.h"

#include <string>

#include "core/ProgramState.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionState.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

namespace {

void Draw(const std::string& word) {
    if (XForm.GraphX) XForm.GraphX(word);
}

}  // namespace

void CompareSetSwitch() {
    const int16_t k = XWin.CompareX;
    if (k == XCompare.CompareLoaded || k < 1 || k > 2) return;
    Paths.DriveFileName = SectionView.PanelPathX(k);
    Paths.DriveX = SectionView.PanelDirX(k);
    Words.DataSet_s = SectionView.PanelFileX(k);
    XWin.TitleText_s.clear();
    GetCrossSection("");
    std::string keep = "nodrop";
    CrossSection_Initialize(keep);
    // The panel was drawn up to the top its data reach, not the top its view file holds: an
    // analysis chosen in it fills the same frame and scale.
    if (!Words.DataSet_s.empty() && XView.AutoTopTF) MBAutoSelectX();
    // The reading leaves its "Loading" notice word for the title; nothing shows it here.
    if (Words.MSG == "Loading") Words.MSG.clear();
    XCompare.CompareLoaded = k;
}

void LoadCompareDataset() {
    const int16_t k = XWin.CompareX;
    if (!XWin.CompareOn) {
        XWin.CompareOn = -1;
        for (int p = 1; p <= 4; ++p) XWin.PanelName_s(p).clear();
        if (XCompareLinks.ColorBarSet) XCompareLinks.ColorBarSet("winds", 0);
        if (!Words.DataSet_s.empty()) {
            // The open section becomes the slot's dataset.
            SectionView.PanelPathX(k) = Paths.DriveX + Words.DataSet_s;
            SectionView.PanelFileX(k) = Words.DataSet_s;
            SectionView.PanelDirX(k) = Paths.DriveX;
            XCompare.CompareLoaded = 0;
            CompareSetSwitch();
            if (XForm.LoadMultiPanels) XForm.LoadMultiPanels(false);
            XCompare.CompareLoaded = k;
            XInput.CursorPanel = k;
            Draw("");
            return;
        }
    }
    XCompare.CompareLoaded = k;
    XInput.CursorPanel = k;
    GetCrossSection("");
    Words.MSG = "CompareMode";
    SectionView.ComparePanel = k;
    mnuOpenSection_Click();
    // The panel of the dataset just loaded gets its controls, the other panel keeps its own (the
    // open reads the dataset without rebuilding them). A window that had no section open has no
    // place for the lower panel yet: the compare layout is made first.
    if (XDraw.PanelTop[2] == 0) CrossSection_GraphXset();
    if (XForm.LoadMultiPanels) XForm.LoadMultiPanels(false);
    int empty = 0;
    for (int s = 1; s <= 2; ++s)
        if (SectionView.PanelFileX(s).empty()) ++empty;
    Draw(empty == 0 ? "null" : "");
}

namespace section {

void mnuLoad1_Click() {
    XWin.CompareX = 1;
    LoadCompareDataset();
}

void mnuLoad2_Click() {
    XWin.CompareX = 2;
    LoadCompareDataset();
}

void mnuStopX_Click() {
    // The title line stood over a compare panel; the plain section prints it at the top again
    // (the redraw below reprints the title before the titles are set anew). A live section,
    // whose title stands lower, is never in compare mode.
    XTitles.TitleY = 60;
    XWin.CompareX = 0;
    XCompare.CompareLoaded = 0;
    XWin.CompareOn = 0;
    SectionView.ComparePanel = 0;
    GetCrossSection("");
    for (int s = 1; s <= 2; ++s) SectionView.PanelFileX(s).clear();
    mnuRefresh_Click();
    if (XForm.Titles) XForm.Titles();
    else CrossSection_Titles();
}

void InstallCompareCommands() {
    SectionMenuCommands["mnuLoad1"] = [] { mnuLoad1_Click(); };
    SectionMenuCommands["mnuLoad2"] = [] { mnuLoad2_Click(); };
    SectionMenuCommands["mnuStopX"] = [] { mnuStopX_Click(); };
    // A right click over a compare panel first loads that panel's dataset.
    XInputLinks.ComparePanelSwitch = [] {
        XInput.CursorPanel = XWin.CompareX;
        CompareSetSwitch();
    };
}

}  // namespace section

}  // namespace velt
