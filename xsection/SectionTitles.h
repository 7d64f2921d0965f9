#pragma once
// The caption of the section window, the title line over the section (or the notice of a
// dataset being prepared or loaded), the titles of the compare panels and of the panels of a
// multi-panel section, and the state of every menu entry in each mode of the window: no
// dataset, zoomed, interpolating, busy or live, several panels, no printer, compare mode.
// The menu state is kept by entry name; the window applies it to its menus (XTitles.Apply).

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace velt {

struct SectionMenuItem {
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    std::string caption;  // empty: the entry keeps its caption
};
using SectionMenuItems = std::map<std::string, SectionMenuItem>;

// The situation the menu rules look at.
struct SectionMenuFacts {
    bool DatasetOpen = false;
    bool Zoomed = false;
    bool Interpolating = false;
    bool Busy = false;      // a load, a stop or a live update runs
    bool RealTime = false;  // a live section runs
    int Panels = 1;
    bool NoPrinter = false;
    bool Compare = false;
    bool SNR = false;  // the section holds signal-to-noise data
    int AnalysesChosen = 0;
    bool PrintValues = false;  // parameter values are printed on the section
    bool Colorize = false;
    bool WideSkewT = false;
    // The recent-file entries that hold a dataset (0 the separator, 1..5).
    bool RecentHolds[6] = {true, true, true, true, true, true};
};

// The menu entries by their names, as the rules leave them (later rules win).
SectionMenuItems SectionMenuRules(const SectionMenuFacts& f);

// The window's caption.
std::string SectionCaption(bool open, bool compare, const std::string& dataSet, const std::string& title);

struct SectionTitleState {
    SectionMenuItems Items;
    std::string Caption = "  VELT Cross-Section";
    // The title over the section: set from the dataset's name the first time, and again for
    // each other dataset (the one it was set for is kept beside it); an edited title stays
    // while its dataset is shown.
    std::string ScreenTitle_s;
    std::string ScreenTitleDataSet_s;
    std::string DataSetTitle_s;  // the dataset's descriptive title
    int TitleLeft = 0, TitleY = 0;
    // Panels 3 and 4 of a multi-panel section (panels 1 and 2 are the compare titles).
    std::string PanelTitle3_s, PanelTitle4_s;
    // Another window is over the section: no titles are drawn.
    int16_t HoldTitles = 0;
    // BatchTitle: the title switch of a batch picture (SectionTitle in the batch image
    // settings file; a switch, not a title text).
    int16_t BatchLoad = 0, BatchTitle = 0, AutoLoading = 0;
    int16_t PrintValuesTF = 0;
    // The Auto-Load entry's tick: the open dataset is the one shown at the next start.
    bool AutoLoadTicked = false;
    std::string LastAnalysis_s;
    std::string ZoomNote;
    // The window applies Caption and Items to itself.
    std::function<void()> Apply;
};
inline SectionTitleState XTitles;

// CrossSection.Titles: caption, title line, panel titles, menu state, zoom note.
void CrossSection_Titles();

}  // namespace velt
