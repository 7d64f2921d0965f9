#pragma once
// The mountain-wave window "MountainWave": the lee waves of the loaded sounding as a
// cross-section (diagram/WaveDiagram.h) with its menus, keys and mouse. Opened from the main
// window it becomes the program's display: the main window closes without a save question,
// closing this window saves the system settings and ends the program, and Full Sounding gives
// the display back.

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <string>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

class ProgressForm;

namespace velt {

inline constexpr const char* kMountainWaveForm = "MountainWave";
inline constexpr const char* kMountainFileErrorTitle = "Mountain file error";

// The window's own state besides the drawing's (analysis/MountainWaveResults.h).
struct MountainWaveWindowState {
    int16_t SavedMBlimit = 100;      // the sounding diagram's top when the window opened
    std::string SavedHeightMode_s;   // the main window's height mode
    int16_t SkipMouseUp = 0;
    int16_t EditApplied = 0;
    int16_t LoopStop = 0;
    int16_t EscFlag = 0;
    int16_t TabOpen = 0;
    double HScrollPos = 0;  // the readout's x, drawing units; 0 none
    double MouseX = 0, MouseY = 0;  // the last mouse position, drawing units
    double CursorX = 0;             // x of the readout line last drawn
    int16_t CursorShown = 0;        // -1 while the inverted line is on the screen
    double ScrollTop = 0;           // top of HScroll1, drawing units
    // The sounding's own name while the window shows the data file of the last load in its
    // place (a binary file read through a temporary conversion); put back on the way to the
    // main window.
    std::string SavedVeltName;
};
inline MountainWaveWindowState WaveWin;

class MountainWave : public platform::Form {
    Q_OBJECT
public:
    MountainWave();
    ~MountainWave() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;

    void mnuOpen_Click();
    void mnuSaveFile_Click();
    void mnuPrint_Click();
    std::string mnuSave_Click();  // the file written, "" when none
    void mnuCopy_Click();
    void mnuExit_Click();
    void mnuEditSound_Click();
    void mnuEditSource_Click();
    void mnuEditMountain_Click();
    void mnuFull_Click();
    void mnuMini_Click();
    void mnuWaves_Click();
    void mnuEdit_Click();
    void mnuListings_Click();
    void mnuDiagram_Click();
    void mnuProgram_Click();
    void mnuStopLoop_Click();
    void mnuTimerOff_Click();
    // Back to the main window's display.
    void ReturnToSounding();
    // The downrange readout: the scroll bar set up for the shown wave, the distance and vertical
    // velocity at its position, the blinking line (drawn once on the printer), and the line
    // removed with the blinking stopped.
    void Scroll();
    void Scrolling();
    void BlinkReadoutLine();
    void StopReadoutTimer();

    platform::ImageSurface& surface() { return view_->surface(); }
    // The diagram drawn again in the window.
    void Redraw();

    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *Timer4 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLabel *Picture1 = nullptr, *Label1 = nullptr;
    QWidget *Line1 = nullptr, *Line2 = nullptr;
    // The load progress of the open road while this window is the display (ProcessPanel with
    // its labels).
    ProgressForm* Progress1 = nullptr;
    QAction *mnuFile = nullptr, *mnuEditWave = nullptr, *mnuDisplay = nullptr, *mnuWaves = nullptr,
            *mnuEdit = nullptr, *mnuListings = nullptr, *mnuOptions = nullptr, *mnuHelp = nullptr;
    QAction *mnuOpen = nullptr, *mnuSaveFile = nullptr, *mnuPrint = nullptr, *mnuSave = nullptr, *mnuCopy = nullptr,
            *mnuExit = nullptr;
    QAction *mnuEditSound = nullptr, *mnuEditSource = nullptr, *mnuEditMountain = nullptr;
    QAction *mnuFull = nullptr, *mnuMini = nullptr, *mnuDiagram = nullptr, *mnuProgram = nullptr;
    QAction *mnuMain = nullptr, *mnuContents = nullptr, *mnuDiagHelp = nullptr, *mnuDiagVideo = nullptr,
            *mnuKeys = nullptr, *mnuSupport = nullptr, *mnuAbout = nullptr;
    QAction *mnuStopLoop = nullptr, *mnuTimerOff = nullptr;

private:
    void BuildMenus();
    void InstallControls();
    void InstallLoopHooks();
    // The editors' common road: the editor modally, the edited data analysed again.
    void EditSounding(const std::function<void()>& editor);
    void PlaceLine(QWidget* line, double x1, double y1, double x2, double y2);
    // The diagram drawn again at the picture's new size, once after the resize has ended.
    void ResizeRedraw();
    platform::SurfaceView* view_ = nullptr;
    bool skipKeyUp_ = true;
    bool resizeQueued_ = false;
    bool fitted_ = false;  // kept within the screen with its real frame
    QSize drawnSize_;  // the picture's size at the last drawing
};

// Save Sounding As of the wave window and the save of the Mountains dialog: the format
// question, the save dialog, the other soundings of the file given up, the RAW file with its
// mountain block. MSG "Cancel" when nothing was written.
void SaveMountainRAW();

// The window and its dialogs known to the form registry, the main window's Mountain Wave
// command and the print job of its diagram.
void RegisterMountainWave();

}  // namespace velt
