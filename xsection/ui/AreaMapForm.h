#pragma once
// The composite map window AreaMapForm " VELT Cross-Section Composite-Map" on the model of
// CompositeMap.h: its picture, the cross-hair frame with the read-outs and the elevation entry,
// the menus, the blink timer, the keys and the pointer; its new soundings are shown in the
// mini sounding window (SoundingMini.h). Its About item opens the About box of the program.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "xsection/ui/SoundingMini.h"

namespace velt {

inline constexpr const char* kAreaMapFormName = "AreaMapForm";

class AreaMapForm : public platform::Form {
    Q_OBJECT
public:
    AreaMapForm();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_MouseDown(int Button, int Shift, double X, double Y) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void Form_MouseUp(int Button, int Shift, double X, double Y) override;
    // The controls made to show what the model says.
    void Sync();
    void mnuClipboard_Click();

    platform::SurfaceView* Picture = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QAction *mnuProperties = nullptr, *mnuClipboard = nullptr, *mnuCross = nullptr, *mnuDistance = nullptr,
            *mnuEqual = nullptr, *mnuMain = nullptr, *mnuContents = nullptr, *mnuSupport = nullptr,
            *mnuAbout = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Place(QWidget* w, int left, int top, int width, int height);
    void AfterCommand();
    QCursor crossCursor_;
    bool checking_ = false;
};

// The section window's "&Composite Sounding Map" command: the map shown modally over the open
// section. MSG is "ExpandMiniSounding" afterwards when the new sounding is to be opened in the
// main window.
void ShowCompositeMap();

// The composite map, the mini sounding, the About box, and the create dialog behind the main
// window's composite command.
void RegisterSectionSoundingWindows();

}  // namespace velt
