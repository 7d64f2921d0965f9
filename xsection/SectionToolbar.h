#pragma once
// The section window's Analyze toolbar ToolXSection without its widgets: the list of active
// analyses (SectionAnalyses, BosXCodes 1..BosXC) with the toggle every analysis button runs, its
// removal, redraw, replay and clearing; the buttons from one table (code, column, kind, code
// word, captions, tool tip, Shift/Ctrl listing, manual-gradient word, check name, availability);
// the layout in twips; the Click and mouse-press gestures; and the pressure-line buttons.
//
// The window (xsection/ui/ToolXSectionForm) shows XToolForm as it stands and hands its events
// here; the controls, the per-button on/off states and the flags outlive it, so the replay runs
// with the window closed and the next opening shows the active buttons again. Flags hold -1/0,
// button states 1 (on) / 0 (off).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "diagram/analyze/AnalyzeToolbar.h"
#include "xsection/SectionWindowFlow.h"

namespace velt {

inline constexpr const char* kSectionToolbarForm = "ToolXSection";
inline constexpr const char* kSectionToolbarCaption = "Analyze . . .";
inline constexpr const char* kPressureSelectorForm = "ToolXSprs";

// One button of the toolbar, fixed. listing: the word a Shift or Ctrl press lists; "" refuses
// the press with "thump.wav"; nullptr has no such step. manual: ModeMSG at a press (nullptr
// leaves it). check: CurrentName before the interval dialog (nullptr: the long name GetNames
// gives). noCaption: the caption under which a Click refuses.
struct XToolButton {
    const char* name;
    int16_t code;
    const char* side;  // "Left" / "Right"
    const char* kind;  // "A" field / "L" level line
    const char* word;
    const char* design;
    const char* off;
    const char* on;
    const char* tip;
    const char* listing;
    const char* manual;
    const char* check;
    const char* noCaption;
    uint16_t extras;
};

namespace xtool {

// What a button does besides the model's Click and press.
inline constexpr uint16_t kWindNotice = 1;   // the no-wind notice after the toggle
inline constexpr uint16_t kLevelLine = 2;    // caption into A$; the right press asks GetNames
inline constexpr uint16_t kNoSkip = 4;       // the Click neither honours nor clears SkipClick
inline constexpr uint16_t kFillOnly = 8;     // drawn only as the colour fill
inline constexpr uint16_t kUserColumn = 16;  // word and captions are the user column's name
inline constexpr uint16_t kRefractivity = 32;  // code, word and captions follow the unit letter
inline constexpr uint16_t kHidden = 64;      // never laid out nor shown
inline constexpr uint16_t kPressureLevel = 128;

// Every analysis button, the 57 parameter buttons, cmd100 and the hidden level buttons.
const std::vector<XToolButton>& Buttons();
// The button of a name, or nullptr.
const XToolButton* Button(const std::string& name);
// The button whose Click owns a listed code (28: cmd100), or nullptr (no button).
const XToolButton* ButtonOfCode(int code);

// The toolbar's fields (the window's) and the shared flags of the toggle.
struct State {
    // Shared.
    int16_t Plotting = 0, ReplotMode = 0, XBoxesReset = 0, ColorFillLines = 0, AnalysesRedrawn = 0, RefreshAsked = 0,
            XAnalysing = 0;
    std::string RedrawXWord;
    int16_t ToolXWidth = 1400, ToolXColWidth = 1400;
    // Where the window opens (twips); the first opening is just under the section window's menu.
    double ToolbarTop = 1200, ToolbarLeft = 30;
    int16_t ViewPanelMode = 0, ViewPanelIndex = 0, MeteogramXmode = 0;
    // The window's.
    std::string CurrentName, CurrentButton;
    int16_t CurrentCode = 0, ReAdd = 0, Busy = 0, SettingsCode = 0, SkipClick = 0, MoreShown = 0, AnyShown = 0;
    // Per analysis button (by name) and per pressure level (1..12: codes 28..39).
    std::map<std::string, int16_t> On;
    // The meteogram: per catalogue index the on/off state, the layout ("Stack", "Consolidate",
    // "Only2"; the meteogram options set it), the unit of a consolidated meteogram, QuietGrid
    // (the engine keeps its "not graphed" notice to the log), and the selector's places.
    std::array<int16_t, 87> MeteoOn{};
    std::string MeteogramLayout = "Stack", MeteogramUnits;
    int16_t QuietGrid = 0;
    double SelectorLeft = 0, SelectorTop = 0, ViewToolLeft = 0, ViewToolTop = 0;
    // The manual-gradient word of the last press ("yes"/"no"), read by the interval dialog.
    std::string ModeMSG;
    std::array<int16_t, 13> LevelOn{};
};
inline State XTool;

// The controls as the window shows them (captions, places in twips, enabled, visible); the
// window's own size and place in Top/Left/Width/Height.
inline ToolbarControls XToolForm;

struct Links {
    // The window shows XToolForm.
    std::function<void()> Apply;
    // The window's own picture (the colour keys are drawn on it); nullptr when not shown.
    std::function<platform::Surface*()> Surface;
    // The window unloaded (Esc).
    std::function<void()> Unload;
    // The pressure line and meteogram parameter selectors shown modally.
    std::function<void()> ShowPressureSelector, ShowMeteoSelector;
    // The Custom View draws its panel `panel` (XTool.ViewPanelIndex) with the panel's own section
    // settings again, while the toolbar is open over it.
    std::function<void(int16_t panel)> RedrawViewPanel;
};
inline Links XToolLinks;

// The controls of a fresh window: every button with its design caption and tool tip.
ToolbarControls InitialControls();
// The width (twips) of an analysis button off and on: an active one leaves its colour key the
// rest of its column.
struct ButtonWidths {
    double off, on;
};
ButtonWidths AnalysisButtonWidths();

// ---- The list ------------------------------------------------------------------------------
void ToolA(const std::string& side, const std::string& kind, int16_t ToolNum, const std::string& button,
           bool pressed, int16_t& state, const std::string& word, const std::string& offCaption,
           const std::string& onCaption);
// (The replay of the list is BossXPlot of xsection/SectionWindowFlow.h.)
void RemoveXData(int16_t code);
void RedrawXAnalyses();
void EraseXBoxes();
void Adjustments(int16_t code);
void SettingsPrepare();
void NoWindDataNotice();

// ---- The window ----------------------------------------------------------------------------
void Load();
void DrawBoxes();
void Activate();
// True when the key closes the toolbar.
bool KeyDown(int keyCode);
// False when the window refuses to close; top and left in twips.
bool QueryUnload(double top, double left);

// ---- The buttons ---------------------------------------------------------------------------
// The Click of a button; pressed: the user's own click (false when a procedure runs it).
void Click(const std::string& name, bool pressed);
// The mouse press: button 1 left, 2 right; shift the sum of 1 Shift, 2 Ctrl, 4 Alt.
void MouseDown(const std::string& name, int button, int shift);
void cmdMore_Click();
void cmdRefresh_Click();
void cmdClicks_Click();

// ---- The pressure line selector (ToolXSprs) ------------------------------------------------
// Its check box k (1..12) ticked or cleared.
void LevelCheck(int k, bool ticked);
// Its configure button k: the level's interval dialog.
void LevelConfigure(int k);

// ---- The meteogram button and its parameter selector (ToolXSindicie) ------------------------
inline constexpr int kMeteogramParamCount = 86;
inline constexpr const char* kMeteoSelectorForm = "ToolXSindicie";
struct MeteoParameter {
    int16_t index, code;  // code 0: index 49, no parameter
    const char *check, *caption, *tip, *box, *title, *place, *label, *unit;
};
const std::vector<MeteoParameter>& MeteogramCatalogue();
const MeteoParameter* MeteoParameterOf(int index);
// The special slot (1..6) of a catalogue index, 0 for another.
int SpecialSlotOf(int index);
// A catalogue text with the water and pressure units and the special names filled in.
std::string MeteoText(const char* pattern);
void cmdMeteo_Click(bool pressed);
void cmdMeteo_MouseDown(int button, int shift);
struct MeteoSelectorPlace {
    double Left = 0, Top = 0, Width = 10440;
};
MeteoSelectorPlace MeteoSelectorLoad();
std::string MeteoCaption(int index);
std::string MeteoToolTip(int index);
bool MeteoEnabled(int index);
void MeteoCheck(int index, bool ticked);
void MeteoConfigure(int index);
void MeteoUnitsHelp();
void MeteoSelectorUnload(double left, double top);
// A plot is in progress (the toolbar's flag or the section's contouring).
bool XBusyPlotting();

}  // namespace xtool

}  // namespace velt
