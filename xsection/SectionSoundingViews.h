#pragma once
// The section window's commands that show one sounding, or the map of the section's soundings,
// instead of the section: "&Sounding Main Diagram" hands the window over to the main sounding
// window and leaves what the section window needs to reopen the same dataset when the user
// comes back; "Full Screen" shows the wide skew-T's sounding there; "Data Listing",
// "Analyze_Sounding" and "Diagram: Sounding Options" work on that sounding beside the section;
// "&Composite Sounding Map" shows the map with the window's wide-screen ratio held at 1. Beside
// them the Real-Time menu and the stop of live updating. Windows come through XViewLinks: the
// section window installs its own when it loads, the program the sounding diagram options and
// the sounding toolbar at start-up.

#include <cstdint>
#include <functional>
#include <string>

namespace velt {

struct SectionViewsState {
    // "MiniVELT" while the wide skew-T's sounding is shown full-size in the main window.
    std::string MiniMode_s;
    // The dataset was built from radiometric profiles: no return is prepared for it.
    int16_t RadiometricReturnTF = 0;
    // The folder the main window loads from while KeepSectionTF is on.
    std::string KeepFolder_s;
    // A sounding of the section is being expanded into the main window.
    int16_t MiniExpandTF = 0;
    // What the main window loads when it opens: the name, and whether it is to load it.
    std::string ReloadName;
    int16_t ReloadTF = 0;
    // The wide skew-T's sounding is being analysed or set up beside the section.
    int16_t SoundingInSectionTF = 0;
    // The sounding Analyze toolbar: where it stands (twips).
    int ToolLeft = 500, ToolTop = 400;
    // The update routine may show the Stop button of a live section.
    int16_t RealTimeButtonTF = 0;
    // The real-time loads of a live section run.
    int16_t AppendLoadTF = 0;
};
inline SectionViewsState XViews;

struct SectionViewsLinks {
    // The main sounding window shown modeless (its Load takes the hand-over words).
    std::function<void()> ShowMainWindow;
    // The composite map shown modally (MSG "TransferToAreaMapPlot" on entry).
    std::function<void()> ShowCompositeMap;
    // The listings window on the sounding that `load` makes the current one, modal.
    std::function<void(const std::function<void()>& load)> ListVelt;
    // The sounding diagram options and the sounding Analyze toolbar, modal; each sets
    // XWin.DialogChangedTF when applied. The program installs them and they stay installed
    // while section windows come and go; a call of an empty one throws HookMissing.
    std::function<void()> Diagram, ToolSkewT;
    // The highlight of the wide skew-T's column toggled (drawn in invert mode); installed with
    // the window's commands.
    std::function<void()> LineHighlight;
    // The window's size in twips, its drawing surface made current, its coordinate system
    // (left, top, right, bottom), its focus.
    std::function<void(float& width, float& height)> WindowSize;
    std::function<void()> MakeCurrentSurface;
    std::function<void(float left, float top, float right, float bottom)> SetCoordinates;
    std::function<void()> Focus;
    // The live section's countdown timer on or off, and its label shown or hidden with a text.
    std::function<void(bool)> Timer3;
    std::function<void(bool shown, const std::string& text)> Label2;
    // The Stop button's caption changed, its visibility left as it is.
    std::function<void(const std::string&)> StopCaption;
    std::function<void(bool)> StopVisible;
};
inline SectionViewsLinks XViewLinks;

// Sounding Main Diagram (F6): the hand-over to the main window. MSG "ExpandMiniSounding" on
// entry: the current sounding (VELTNAME, VELTINFO) is the one to show.
void mnuXSounding_Click();
// Full Screen: the wide skew-T's sounding written as "MiniVELT" into the data folder and shown
// in the main window.
void mnuPopupX_Full_Click();
// The mini sounding's expand road: the current sounding written as "MiniVELT" and shown in the
// main window with MSG "ExpandMiniSounding".
void ExpandMiniSounding();
// Data Listing: the listings of the wide skew-T's sounding ("Interactive.dat").
void mnuPopupX_List_Click();
// Analyze_Sounding: the sounding Analyze toolbar for the wide skew-T.
void mnuAnalyzeSound_Click();
// Diagram: Sounding Options.
void mnuDiagramSound_Click();
// Composite Sounding Map (F7, Tab).
void mnuSectionMap_Click();

// The Real-Time menu (Ctrl+R), also one update cycle with MSG "Timer Call".
void mnuReal_Click();
// (CrossSectionRealTimer, RTXstop and the countdown: LiveCycle.h.)
// The Stop button resumed updating after one cycle: the countdown restarted, the analyses
// redrawn under the hidden controls, which then show as the state says.
void RealTimeResumed();

// The commands put into SectionMenuCommands and the window's hooks that end here (the menu
// entry of the composite map runs mnuSectionMap_Click through the window's own check).
void InstallSectionSoundingViews();
void RemoveSectionSoundingViews();

}  // namespace velt
