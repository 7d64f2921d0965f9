#pragma once
// The input side of the section window CrossSection without its widgets: the pointer x made
// logical (event x times the wide-screen ratio), the panel hit test, the busy flags that stop
// each handler, the window's MouseMove, MouseDown and MouseUp, the rubber-band zoom with its
// pressure box, the entry box of the x-axis title, the key table (Ctrl, Space, the arrows with
// fast stepping, Enter, Esc, Tab) and the zoom help. The window hands its events here in the
// picture's units (0..6440 across, 0..4800 down); what only a window can do (show a label,
// place the entry box, change the pointer, open another window) comes through XInputLinks,
// whose empty hooks do nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt {

// The key codes, buttons and shift states the handlers take (those of the window's events).
namespace xkey {
inline constexpr int Tab = 9, Return = 13, Control = 17, Escape = 27, Space = 32, Left = 37, Right = 39;
inline constexpr int LeftButton = 1, RightButton = 2;
inline constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
}  // namespace xkey

// Pointer shapes the handlers ask for (the numbers of platform/KeyMouse.h).
namespace xpointer {
inline constexpr int Default = 0, SizeAll = 15, Hourglass = 11, Question = 14, Hand = 99;
}

// The panel set-up copied when a zoom is accepted, put back by the restore.
struct PreZoomView {
    std::vector<int16_t> ActiveList;  // BosXCodes 1..BosXC
    std::array<int16_t, 5> PanelCode{}, PanelPos{}, MeteoPos{};
    std::array<std::string, 5> PanelName;
    // What the panel controls showed: the two choosers' texts, the meteogram chooser's and the
    // two interval buttons' enabled states (panels 1..4).
    std::array<std::string, 5> AnalysisText, MeteoText;
    std::array<bool, 5> MeteoEnabled{}, ConfigEnabled{}, MeteoConfigEnabled{};
    bool Taken = false;
};

struct SectionInputState {
    // The pointer in logical units (whole units) and the panel under it.
    int PointerX = 0, PointerY = 0;
    int16_t CursorPanel = 0;
    bool OverPanel = false;
    // The window title drawn on the diagram: its anchor (set by the title drawing) and the hot
    // flag while the pointer is over it.
    int TitleX = 3220, TitleY = 150;
    int16_t TitleHot = 0;
    // The x-axis title entry box is open. The title's box, its hot flag, the typed title and
    // its use, and the highlight are the drawing's (XDraw.HotLeft.., HoTitle, XTitle_s,
    // CustomXTitle, XTitleEdit).
    int16_t XTitleEditing = 0;
    // The column under the pointer (0 none, -1 just cleared) and the sounding it names (the
    // interpolation x in interpolation mode); the sounding shown in the wide skew-T.
    int HotColumn = 0;
    int PointedSounding = 0;
    int16_t SoundingNum = 0, ShownSounding = 0;
    int16_t ReloadSkewT = 0;
    // Keys: Left and Right pressed without a release, fast stepping.
    int16_t KeyRepeatCount = 0;
    int16_t Flickery = 0;
    // The rubber band: the panel it began in, its corners, the drag under way.
    bool ZoomDragging = false;
    int16_t ZoomPanel = 0;
    float BoxX1 = 0, BoxX2 = 0, BoxY1 = 0, BoxY2 = 0;
    // The Restore notice is not shown again while the window exists.
    int16_t ZoomNoticeOff = 0;
    PreZoomView PreZoom;
    // A drawing of the section or of a sounding runs (the window sets it around its redraws).
    int16_t DrawBusy = 0;
    // The window's own pointer shape as the handlers last asked.
    int Pointer = 0;
    // The pressure box beside the rubber band: text, place (twips), shown.
    std::string PresBoxText;
    int PresBoxLeft = -500, PresBoxTop = -500;
    bool PresBoxVisible = false;
    // The x-axis title's help label.
    std::string InfoBoxText;
    int InfoBoxLeft = 0, InfoBoxTop = 0;
    bool InfoBoxVisible = false;
    // The window's menus are disabled while the x-axis title is typed.
    bool MenusEnabled = true;
};
inline SectionInputState XInput;

// The menus closed while an x-axis title is typed (XInput.MenusEnabled false), until its Enter
// or Esc.
inline constexpr const char* kTitleEntryClosedMenus[] = {"mnuFile",        "mnuEdit",    "mnuDisplay", "mnuAnalyze",
                                                         "mnuRefresh",     "mnuInterpolate", "mnuOptions", "mnuHelp"};

struct SectionInputLinks {
    // The pressure box, the x-axis entry box (placed left, top, width, height in the window's
    // unstretched units, with its text) and the help label are shown or hidden to match
    // XInput; the window's pointer follows XInput.Pointer.
    std::function<void()> Sync;
    std::function<void(float left, float top, float width, float height, const std::string& text)> ShowXaxisBox;
    std::function<void()> HideXaxisBox;
    // The window's main menus enabled (true) or disabled.
    std::function<void(bool)> EnableMenus;
    // The mouse pointer of the system hidden (true) or shown again while fast stepping.
    std::function<void(bool)> HideSystemPointer;
    // The wide skew-T of SoundingNum stepped by key code (0 a column, 37 back, 39 on) and drawn.
    std::function<void(int)> WideSkewTplot;
    // The mini sounding of the pointed column; true when it is to be expanded in the main window.
    std::function<bool()> MiniSoundingPlot;
    // Menu handlers of the window reached from the keys and the right button (Resume and
    // Interpolate default to the interpolation mode's own). DiagramOptions is the section's
    // "&Diagram Options", AnalyzeToolbar its "&Analyze".
    std::function<void()> Properties, CompositeMap, Resume, Interpolate, DiagramOptions, AnalyzeToolbar,
        ExpandSounding, ComparePanelSwitch;
    // The window's title editor (modal); the window's caption and menus redrawn after it.
    // The Restore notice (modal): true when it was left with its button and the box ticked.
    // Both are the program's, installed at start-up and kept when a section window unloads.
    std::function<void()> TitleEditor;
    std::function<bool()> RestoreNotice;
    // The horizontal cursor line removed; the title underline drawn (true) or erased.
    std::function<void()> PosiLineExit;
    std::function<void(bool)> TitleUnderline;
    // The panel controls shown again after fast stepping (true) or hidden.
    std::function<void(bool)> PanelControls;
    // The pressure at y for the rubber band (0 outside the drag's panel); empty: the
    // log-pressure mapping between the panel's top and bottom pressures.
    std::function<float(float y)> ZoomTopPressure;
};
inline SectionInputLinks XInputLinks;

// The pointer x of an event made logical: event x times the wide-screen ratio.
float LogicalX(double eventX);

// The panel (1..SectionPanels) that holds (x, y), strictly inside its edges; with several
// panels the last one that holds it wins; 0 when none. forMove: a single panel reaches down
// over the meteogram strip, as the pointer read-out needs.
int16_t PanelAt(float x, float y, bool forMove = false);

// The handlers the busy flags stop.
enum class InputHandler { KeyDown, KeyPress, KeyUp, MouseDown, MouseMove, MouseUp };
struct InputFlags {
    bool drawing = false, longOperation = false, printing = false, timeBatch = false, realTime = false,
         flickery = false;
};
bool InputStopped(InputHandler h, const InputFlags& f);
// The flags as the program holds them now.
InputFlags CurrentInputFlags();

// The soundings a rubber band from x1 to x2 (x1 <= x2) keeps of columns at colX[1..n]: first
// and last counted in the view; tooSmall when fewer than two. zoomedFirst: the first sounding
// of the view in the whole dataset when the view is already zoomed (0 otherwise) makes the
// result count in the whole dataset.
struct ZoomPick {
    int16_t first = 0, last = 0, count = 0;
    bool tooSmall = true;
};
ZoomPick ZoomSelection(const std::vector<float>& colX, float x1, float x2, int16_t zoomedFirst);

// The pressure (mb) at y of panel ZoomPanel: 0 outside it.
float ZoomPressureAt(float y);

// The window's events, in the picture's units (x as the event gives it, before LogicalX).
void CrossSection_MouseMove(int button, int shift, float eventX, float y);
void CrossSection_MouseDown(int button, int shift, float eventX, float y);
void CrossSection_MouseUp(int button, int shift, float eventX, float y);
void CrossSection_KeyDown(int& keyCode, int shift);
void CrossSection_KeyPress(int& keyAscii, const std::string& boxText = {});
void CrossSection_KeyUp(int& keyCode, int shift);

// The x-axis title entry opened over the title's box, and ended by Enter (the box's text
// taken) or Esc (the automatic title back).
void OpenXTitleEntry();
void EndXTitleEntry(bool enter, const std::string& boxText);

// WideSkewTload's step of the sounding shown beside the section: 37 one back (the last one
// after the first), any other code one on (the first one after the last), within 1..n.
int16_t SteppedSounding(int16_t shown, int keyCode, int16_t n);

// The rubber band drawn in invert mode with a dashed pen (a second call erases it).
void DrawZoomBox();

// The zoom help of the View menu.
void mnuZoom_Click();

}  // namespace velt
