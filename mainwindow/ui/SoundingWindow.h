#pragma once
// The main sounding window "Sounding": the diagram drawn on its own picture, its controls and
// its whole menu tree as named actions, and its life: loading, activation and focus, resizing
// and closing. The menu state and caption live in MainView (mainwindow/MainWindowView.h); the
// window copies them onto its actions after every change.

#include <QImage>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"

class QAction;
class QTimer;

namespace velt {

class SoundingWindow : public platform::Form {
    Q_OBJECT
public:
    SoundingWindow();
    ~SoundingWindow() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    // Pointer tracking and release, and Shift for the floating label (SoundingPointer.cpp).
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    // Presses, keys and clicks: the press cascade, the drags and the editing keys (SoundingPointer.cpp).
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_Click() override;
    void Form_DblClick() override;
    // The focus events: the window becoming the active window and ceasing to be it.
    void Form_GotFocus();
    void Form_LostFocus();

    // Copies the menu state and the caption of MainView onto the window.
    void ApplyMenus();
    // Runs the Click of a menu item by name (as the user's choice of it would).
    void RunCommand(const std::string& name);

    platform::SurfaceView* diagram() const { return view_; }
    // Writes the window-state file (placement and font ratio) for the next start.
    void SaveWindowState();
    // The stretch of the window's present size, and its font ratio when it is not maximised.
    void FitToWindowSize();
    // Geometry in twips, as the window-state file holds it.
    double TopTwips() const;
    double LeftTwips() const;
    double WidthTwips() const;
    double HeightTwips() const;
    // How often a change of the window's size has redrawn the diagram.
    int ResizeRedraws() const { return resizeRedraws_; }

protected:
    bool event(QEvent* e) override;

private:
    void BuildMenus();
    void BuildControls();
    // A change of size redraws once it has settled: the resize handler only queues the
    // redraw, which runs after the handler (and Qt around it) has returned.
    void QueueResize();
    void ResizeHandler();
    // The frontal display laid out again after a resize that waited for it.
    void FinishFrontResize();
    void ApplyDisplayModeMarks();
    // Whether the file gave the window its font ratio.
    bool ApplyWindowStateFile();
    // A normal window's first size takes the scale values a resize to it gives.
    void ScaleFirstNormalSize(bool keepFontRatio);
    // Form_Load's return from the cross-section or the Soundingram window: the sounding of a
    // multi-sounding file they hand back.
    void ReturnToListedSounding();
    // Form_Load's last steps: the custom-data button above the diagram, the batch image save.
    void PlaceCustomDataButton();
    // Whether another window took this one's place while it loaded (it is unloaded).
    bool HandedOver() const;
public:
    // The custom-data button and the Back-Space key: the selector, modally, then the redraw.
    void OpenDataDisplaySelector();
private:
    void BatchSaveAfterLoad();
    void SetGeometryTwips(double top, double left, double width, double height);
    void OpenRecentFile(int index);
    void InstallReadouts();
    void RemoveReadouts();
    void TakeReadoutLabels();
    void ApplyReadoutLabels();
    void InstallFilterPanel();
    // The display modes, the sequencer, the scanner and the window switches, with what only
    // this window can do for them.
    void InstallDisplayCommands();
    void InstallLogo();
    void InstallLayerAnalyzerControls();
    // The frontal-analysis buttons and Timer3 of the hodograph views.
    void InstallHodographControls();
    void ApplyFrontPanel();

    platform::SurfaceView* view_ = nullptr;
    std::unique_ptr<platform::MenuArray> recent_;
    int scrollValue_ = 0;
    long lineRun_ = -1;  // the diagram drawing the cursor line was drawn on
    std::map<std::string, QAction*> actions_;
    std::map<std::string, std::function<void()>> commands_;
    double barRight_[2] = {0, 0};  // the right edges of the Layer Analyzer's bars (window units)
    bool resizeQueued_ = false;
    int resizeRedraws_ = 0;
    // The picture's size when the diagram was last drawn to fit the window (load, resize), and
    // the window state it was laid out for.
    int fittedWidth_ = 0, fittedHeight_ = 0;
    int laidOutState_ = -1;
    QTimer* stateCheck_ = nullptr;
    // The Frontal Analysis display was laid out again at a new size with its own type size, or
    // the scanner's screen was shown (with its own stretch and diagram settings, at its start or
    // at a new size); the display that follows either is laid out for the window's size as a
    // resize lays it out.
    bool frontSized_ = false, scanSized_ = false;
    int commandDepth_ = 0;
    // At the end of the outermost command: the layout owed to the display that follows a left
    // Frontal Analysis or scanner that was laid out at a size of its own.
    void LayOutAfterLeaving();
    // A close asked for while a loop ran: done, with its word and mode, once the loop returns.
    bool closeAfterLoop_ = false;
    std::string closeWord_;
    int closeMode_ = 0;
};

// Registers the window under its name with the form registry.
void RegisterSoundingWindow();

}  // namespace velt
