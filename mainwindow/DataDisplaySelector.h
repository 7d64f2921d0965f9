#pragma once
// The Custom Data Display Selector (window ThermoList): the user moves catalogue parameters
// from the Choices list into one or two columns, orders them, gives each its unit and display
// words, and "OK" makes the selection the custom analysis box's item list (ThermoBox) and
// writes the .THM file. This is the window's whole behaviour without Qt: the list boxes, the
// options panel and the layout are plain state the Qt window (ui/ThermoList) shows and feeds.
//
// Platform rule the old window relied on and this code reproduces explicitly: selecting a list
// entry or switching an option button on from code runs its click action, as a user's click
// would. Deselecting guards the options panel against the clicks that list changes raise.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "diagram/ParameterCatalogue.h"

namespace velt {

// A list box: its entries and which of them are selected (several may be).
struct SelectorList {
    std::vector<std::string> items;
    std::vector<bool> selected;
    int topIndex = 0;  // the entry scrolled to the top

    int count() const { return static_cast<int>(items.size()); }
    void add(const std::string& text);
    void remove(int pos);
    void clear();
    int firstSelected() const;  // -1 when none
};

// Positions in twips of the parts of the options panel the old layout moved about: a frame is
// shown at Left 120 and parked at Left 3000, outside the panel's visible width of 2175.
inline constexpr int kShownLeft = 120;
inline constexpr int kParkedLeft = 3000;
inline constexpr int kPanelWidth = 2175;

struct OptionPanelState {
    std::map<std::string, int> Left;  // Frame3, Frame4, Frame5, Frame8, Frame10, Frame14, Frame16, Frame18, Label7
    std::map<std::string, int> Top;
    std::map<std::string, bool> Visible;  // the same frames and Frame2 (the height reference)
    std::map<std::string, bool> Option;   // Option1 .. Option22: switched on
    bool MillibarsEnabled = true;
    std::string Caption;  // SSFrame1
    std::string SSPanel2;  // the depth read-out

    // A part is seen when it is visible and inside the panel.
    bool Shown(const std::string& part) const;
};

// The window's layout by column count (LayoutColumns, "Edit Units"), in twips.
struct SelectorLayout {
    int Width = 5145;
    bool Label5Visible = false;
    std::string Label4Caption = "Selections";
    std::map<std::string, int> Left;  // by control name
};

// The form-level state. It outlives the window, as the old form's variables did: the load
// rebuilds the catalogue, the columns and SaveOnUnload, but DepthChanged stays set once a depth
// was changed, so every later "OK" reruns the analyses.
struct ThermoListState {
    ParameterCatalogue cat;  // ChoiceCount, the column counts and every row
    SelectorList List1, List2, List3;  // Choices, Column 1, Column 2
    int16_t CurrentRow = 0;
    int16_t CurrentColumn = 0;
    int16_t Column2Shift = 2140;
    std::string RestoreUnit, RestoreMode;
    bool SaveOnUnload = false;
    bool Deselecting = false;
    bool RemovingAll = false;
    bool DepthChanged = false;
    std::string OtherMSGCopy;

    // What the window shows.
    std::string Label1;
    int Label1Left = 240;
    bool Label1RightAligned = false;
    std::string Label2;
    OptionPanelState Panel;
    SelectorLayout Layout;
    int Top = 0, Left = 0;  // twips
    bool EditUnits = false;  // SSCheck1
    bool ColumnsEnabled = true, SevereEnabled = true, ClassicEnabled = true, AlertsEnabled = true;
    bool UpDownEnabled = false;
};
inline ThermoListState ThermoSelector;

// What the callers and the diagram options window exchange with the selector.
struct ThermoListHandOver {
    // The Custom View's place for the window (twips) while it configures a panel.
    int TextW = 0, TextH = 0;
    // The windows the selector opens, installed by those windows; empty only in a run without
    // them, where the button answers with NotInThisVersion.
    std::function<void()> ShowDiagramOptions, ShowAlertEditor, ShowSevere;
    // The configuration of the category display's categories ("Configure"), modal: the window
    // VentCategories (mainwindow/ui), installed with the selector's window.
    std::function<void()> ConfigureCategories;
};
inline ThermoListHandOver ThermoListLinks;

// The tutorial video, opened through the platform's web-address service.
std::string TutorialVideoAddress();

// "@" in a description stands for two blanks.
std::string AtToBlanks(const std::string& text);

// ---- The window's events ----------------------------------------------------------------
void ThermoListLoad();  // Form_Load: catalogue, restore, position
void LayoutColumns();
// ">" and ">>" into column c (1 or 2); "<" and "<<" out of it.
void MoveIntoColumn(int c);
void MoveAllIntoColumn(int c);
void ReturnFromColumn(int c);
void ReturnAllFromColumn(int c);
void MoveDown();
void MoveUp();
// A click on list entry pos (from 0) of the Choices list (list 0) or a column (1 or 2), after
// the window has put the user's selection into the list state.
void ListClick(int list, int pos);
// The list the user enters (0 Choices, 1, 2).
void ListFocus(int list);
void ColumnsClick();
void EditUnitsClick(bool ticked);
// "OK": true when the window is to unload (it always is).
bool OkClick();
// Form_Unload; the window's place (twips) is stored when the selection is saved.
void ThermoListUnload(int top, int left);
bool ClassicClick();   // "Return to the Classic Display parameter view": unload
void OptionsClick();
void AlertsClick();
// "Configure" of the display-mode frame: the category configuration window.
void ConfigureClick();
bool SevereClick();    // unload, then the severe-weather table
void VideoClick();

// ---- Unit, display and depth options ----------------------------------------------------
void AssignItems(int16_t iLCx, int16_t iColumn, std::string& TIunit, std::string& TImode);
void ShowOptions(int16_t row, int16_t column);
// The click action of an option button ("Option1" ...), user's or code's.
void OptionClick(const std::string& button);
// Switches a button on from code; its click action runs when it was off.
void SelectOption(const std::string& button);
// The depth spin button: lowering and raising.
void SpinDown();
void SpinUp();

}  // namespace velt
