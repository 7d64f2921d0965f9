#pragma once
// The controls of a section with two to four panels and what they do: per panel an analysis
// chooser ("Analyze . . .") with its "Overlay contours" box and interval button, a meteogram
// chooser ("Meteogram . . .") with its interval button, and a refresh button. The controls are
// kept here as plain state (place in twips, shown, enabled, list, chosen entry); the window
// shows that state on its widgets after every change (XPanelForm.Apply) and hands the widgets'
// clicks to the handlers below. Also the analysis of one panel (ParameterCodes) and the
// "File: " line under the diagram (FileTitle).
//
// Control numbers as the handlers take them: analysis choosers 1, 2, 3, 7 and meteogram
// choosers 4, 5, 6, 8 for panels 1 to 4.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt {

struct PanelWidget {
    int Left = 0, Top = 0;  // twips
    bool Visible = false;
    bool Enabled = false;
};
struct PanelCombo : PanelWidget {
    std::vector<std::string> List;
    int ListIndex = -1;  // -1: nothing chosen
    std::string Text;
};
struct PanelCheck : PanelWidget {
    bool Value = false;
};

// The eight controls of one panel.
struct PanelControlSet {
    PanelWidget AnalyzeLabel;  // Label3(p - 1), "Analyze . . ."
    PanelCombo Analysis;       // Combo1 / Combo2 / Combo3 / Combo7
    PanelCheck Overlay;        // Check1..Check4, "Overlay contours"
    PanelWidget Config;        // cmdConfig1 / 2 / 3 / 7
    PanelWidget MeteoLabel;    // Label4(p - 1), "Meteogram . . ."
    PanelCombo Meteogram;      // Combo4 / Combo5 / Combo6 / Combo8
    PanelWidget MeteoConfig;   // cmdConfig4 / 5 / 6 / 8
    PanelWidget Refresh;       // cmdRefresh1..cmdRefresh4
};

struct SectionPanelState {
    std::array<PanelControlSet, 5> Panel{};  // 1..4
    int16_t PanelLoopTF = 0;   // one panel is drawn again by its overlay box
    int16_t MeteoLoopTF = 0;   // the stored meteogram choices are drawn again
    int16_t MeteoSlot = 0;      // the interval slot (55 + item) of the meteogram drawn
    int FocusControl = 0;      // the chooser that took the focus last (its control number)
    bool WindowFocus = false;  // the window was asked to take the focus
    // The overlay boxes stand on the section's picture, whose background shows around them;
    // their captions take the screen's text colour (an RGB value; -1: the window's own).
    long CheckForeColor = -1;
};
inline SectionPanelState XPanels;

// The interval dialog's words, in and out. After a Cancel MSG is "Cancel" and the values are
// the ones handed in.
struct IntervalDialogWords {
    std::string Name, Unit;  // A$ and b$ ("Meteo" for a meteogram item)
    float CurrentInterval = 0;
    long Color = 0;          // `test`
    int16_t Style = 1;       // `ij`
    int16_t Thickness = 1;
    int16_t Slot = 0;        // `i`
    bool MultiPanel = false; // the colour and style buttons are left out
    // `test1` out: 123 when anything was changed in the dialog, 0 after Cancel or when the
    // style and thickness frames were opened after the last change.
    int16_t ChangeMark = 0;
    // The Soundingram's opening (Modes.SoundingramMode): the parameter's slot in the scaling
    // tables (`ii`) and the soundings the Soundingram holds (negative in its scanner mode).
    int16_t GramSlot = 0;
    int16_t SoundingramCount = 1;
};

struct SectionPanelForm {
    // The window shows XPanels on its widgets.
    std::function<void()> Apply;
    // The interval dialog (modal). Empty: the interval is asked for through the prompts.
    std::function<void(IntervalDialogWords&)> IntervalSet;
};
inline SectionPanelForm XPanelForm;

// The interval dialog IntervalSet shown modally for one analysis (the panels' choosers, the
// Analyze toolbar's right press and its selectors' configure boxes); the section stays the
// drawing surface.
void XIntervalSet(IntervalDialogWords& w);

// The panel of a control number (1, 2, 3, 7 and 4, 5, 6, 8 give 1 to 4), 0 for another number.
int PanelOfControl(int n);
// The control numbers of panel p's analysis and meteogram choosers.
int AnalysisControlOf(int p);
int MeteogramControlOf(int p);

// CrossSection.LoadMultiPanels: the controls hidden, enabled, placed and filled for the panels
// shown. setFocus is set false once the controls of two or more panels are placed.
void CrossSection_LoadMultiPanels(bool& setFocus);
// Every panel control hidden (false) or the shown panels' controls back (true).
void ShowPanelControls(int panel, bool visible);

// The handlers of the controls.
void PanelAnalyze(int n);
void PanelOverlay(int p);
void PanelMeteogram(int n);
void PanelAnalyzeConfig(int n);
void PanelMeteogramConfig(int n);
void PanelRefresh(int p);
// A chooser clicked at list index `index`: the choice is taken, then its handler runs.
void PanelComboClick(int n, int index);
// The panel choices shown in the choosers again after the lists were rebuilt; the clicks these
// moves raise do nothing ("skip").
void SetPanelCombos();

// ParameterCodes: panel PanelX analysed with a code (0: drawn without analysis).
void ParameterCodes(int16_t code);
// FileTitle: "File: " and the dataset's name, its description one line lower, under the diagram.
void FileTitle();

// The window's panel handling installed: the layout's and the input side's show/hide, the
// drawing's and the analysis's file title, the real names for the analyses.
void InstallSectionPanels();
void RemoveSectionPanels();

}  // namespace velt
