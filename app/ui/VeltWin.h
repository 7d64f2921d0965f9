#pragma once
// The start window VELTWIN: black, with the start panel (the picture, the owner panel, the
// legal notice and the button that ends the start pause). The start-up runs while it is up;
// the first working window unloads it.

#include <functional>
#include <memory>

#include "app/startup/StartupSequence.h"
#include "platform/Forms.h"

class QEventLoop;
class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class ImageSurface;
}

namespace velt {

class VeltWin : public platform::Form, public StartHost {
    Q_OBJECT
public:
    VeltWin();
    ~VeltWin() override;

    QFrame* pnlVELT = nullptr;    // the start panel, hidden until laid out
    QLabel* imgVELT = nullptr;    // its picture
    QFrame* pnlOWNER = nullptr;   // caption panel below the picture
    QLabel* lblVELT = nullptr;    // just above pnlOWNER
    QLabel* lblLaws = nullptr;    // legal notice under pnlOWNER
    QLabel* Label1 = nullptr;     // "BETA", kept hidden
    QPushButton* cmdStart = nullptr;
    QFrame* SSPanel1 = nullptr;   // frame inside the start panel

    // Asks the start pause to end (a key in the window, a click on cmdStart).
    void PauseSkip();
    bool pauseRunning() const { return pauseLoop_ != nullptr; }
    // The user closed the window while the start-up ran: the program is to end there. The
    // window itself stays until the start-up is over.
    bool closeRequested() const { return closeRequested_; }

    // What the program does once the command line has been read.
    std::function<void()> onCommandLineRead;

    // StartHost
    void CommandLineRead() override {
        if (onCommandLineRead) onCommandLineRead();
    }
    void ShowStartWindow() override;
    void MinimiseStartWindow() override;
    void Banner() override;
    void HideStartPanel() override;
    void ArrowPointer() override;
    void StartPause() override;
    void ShowStationConverter() override;
    void MessagePixGetSpeedInfo() override;
    void ClearStartWindow() override;
    platform::Surface* TextSurface() override;

    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    int Px(double twips) const;  // twips to pixels across
    int Py(double twips) const;
    std::unique_ptr<platform::ImageSurface> textSurface_;
    QEventLoop* pauseLoop_ = nullptr;
    bool pauseSkip_ = false;
    bool closeRequested_ = false;
};

}  // namespace velt
