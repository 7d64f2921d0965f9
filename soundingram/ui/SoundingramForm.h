#pragma once
// The Soundingram window " VELT Soundingram": its picture (a Surface backing image), the
// progress bar of the scanner, the picture box of the clipboard capture and the menus. It
// opens one to four soundings through the main window's open road, lays out the empty panels,
// hands the chosen parameters to the renderer, and hands control back to the main window.

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <array>
#include <functional>
#include <string>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"

namespace velt {

// What the window reaches in folders that come after it: installed by the program's start.
struct SoundingramCalls {
    std::function<void()> BatchTimer;  // the Batch & Timer window, modeless
    // The batch run's fetches and upload: the newest file of a folder that matches a pattern
    // (its name, "" when none); an address downloaded into a folder by the download window
    // (the file's name, "" when nothing came); the saved picture sent with the "SGimage" logon.
    std::function<std::string(const std::string& folder, const std::string& pattern)> MostRecentFile;
    std::function<std::string(const std::string& address, const std::string& folder)> Download;
    std::function<void(const std::string& path)> UploadImage;
};
inline SoundingramCalls GramCalls;

class Soundingram : public platform::Form {
    Q_OBJECT
public:
    Soundingram();
    ~Soundingram() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    // The public operations.
    void StartSoundingram();
    void mnuAnalyze_Click();
    void mnuRefreshG_Click();
    void mnuExit_Click();
    void mnuOpen1_Click();
    void mnuOpen2_Click();
    void mnuOpenN_Click(int16_t n);
    void mnuClip_Click();
    void mnuMain_Click();
    void mnuDiagram_Click();
    void mnuBLO_Click();
    void mnuConfig_Click();
    void mnuPrint_Click();
    std::string mnuSave_Click();  // the file written, "" when none
    // The picture saved under a name (the batch settings' folder and type in unattended runs);
    // three panels are captured across the whole window. The file written, "" when none.
    std::string SavePicture(const std::string& name);
    // The command-line batch run, once, from the first activation of a SOUNDINGRAM start.
    void GramBatchRun();
    // The redraw that the window's last resize queued, done at once: a run that saves its
    // picture right after showing the window draws it at the window's size and type, as every
    // later picture of the run is drawn.
    void RedrawQueuedResize();
    void mnuMini_Click(int16_t n);
    void mnuProp_Click(int16_t n);
    void Titles();
    // The scanner: its box with the first prepared sounding, the stepping by StepCode, the
    // marker at the sounding on display (x 0) or under a dragging pointer.
    void ScanBoxSetup();
    void ScanStep();
    void ScanMarker(double x);
    // The pointer over the titles and the scan box (drawing units), and a title edited.
    void PointerCheck(double x, double y);
    void EditTitle(int16_t n);
    // The panels with what the toolbar chose, or the empty panels.
    void DrawDisplay();
    // The window's events once, its commands, keys and mouse held back meanwhile.
    void ScanEvents();

    platform::ImageSurface& surface() { return view_->surface(); }
    platform::SurfaceView* picture() { return view_; }

    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Picture1 = nullptr;
    std::array<QAction*, 5> mnuOpen{}, mnuProp{}, mnuMini{};
    QAction *mnuAnalyze = nullptr, *mnuScale = nullptr, *mnuRefreshG = nullptr;
    QAction *mnuPrint = nullptr, *mnuSave = nullptr, *mnuClip = nullptr, *mnuMain = nullptr;
    QAction *mnuDiagram = nullptr, *mnuConfig = nullptr, *mnuBLO = nullptr, *mnuBatch = nullptr, *mnuExit = nullptr;
    QAction *mnuHelpMain = nullptr, *mnuContents = nullptr, *mnuVideo = nullptr, *mnuShortcuts = nullptr;
    QAction *mnuSupport = nullptr, *mnuAbout = nullptr;

private:
    void BuildMenus();
    void DrawEmptyPanels();
    void ScanTicks();
    bool ScannerPrepared() const;
    std::string ProposedImageName();
    void ScannerOpen();
    void QueueResizeRedraw();
    void ResizeHeldBack();
    void RedrawAfterOpen();
    void InstallScannerCalls();
    void PlaceProgressBar(double left, double top, double width, int maximum);
    int PixelsX(double units) const;
    int PixelsY(double units) const;
    static int Notice(const std::string& text, int style, const std::string& title);
    static void TakeSlot(int16_t n);
    void ResizeRedraw(int state);
    void Redraw();
    platform::SurfaceView* view_ = nullptr;
    bool redrawQueued_ = false;
    bool batchRunning_ = false, unloadAfterBatch_ = false;
    // The Analyze palette is up and holds the window's commands; a close asked meanwhile
    // closes the palette first and the window once the palette is gone.
    bool paletteUp_ = false, unloadAfterPalette_ = false;
    // The window runs the batch of a SOUNDINGRAM command line: the run leaves the stored
    // system settings as it found them.
    bool commandLineRun_ = false;
    // The main window's normal placement (twips) and font ratio as the user had it when it
    // handed over to this window: what this window's close leaves for the next start's main
    // window. Not kept when the main window was maximised, or did not hand over.
    struct MainPlacement {
        bool kept = false;
        double top = 0, left = 0, width = 0, height = 0;
        float fontRatio = 0;
    } mainPlacement_;
};

// Makes the window, its Analyze toolbar ToolGram, its options window DiagramG and its batch
// options window SoundingramBatch known to the form registry, and its drawing known to the
// print command.
void RegisterSoundingram();
void InstallSoundingramPrintJob();

}  // namespace velt
