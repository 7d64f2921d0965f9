/*
 * Builds the start window and serves the start-up as its host: the sequence calls the StartHost
 * methods to show the window, lay out the panel, pause and hide it again. The constructor only
 * creates the widgets; Banner gives them their places once the picture's size is known. Key
 * presses, the start button and the close box all end in PauseSkip, which leaves the event loop
 * that StartPause runs. A close request is merely recorded, for the start-up to act on.
 */
#include "app/ui/VeltWin.h"
#include "tools/text/ui/PromptWindows.h"

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "core/ItemFile.h"
#include "core/Monitors.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "platform/Application.h"
#include "platform/ImageSurface.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "tools/options/ui/InfoWindows.h"

namespace velt {

namespace {

constexpr int kPauseMs = 3000;

// The parent widget owns the frame and deletes it. Autofill must be on for the grey palette colour
// to be painted as background.
QFrame* Panel(QWidget* parent, const char* name) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Raised);
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    f->setPalette(p);
    return f;
}

// Word wrap is what lets Banner ask heightForWidth for the height of the wrapped notice.
QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

}  // namespace

VeltWin::VeltWin() : platform::Form("VELTWIN") {
    setWindowTitle(QString::fromLatin1(ProgramTitle.data(), static_cast<int>(ProgramTitle.size())) +
                   " - licensed software, protected by copyright law");
    auto* client = new QWidget(this);
    client->setAutoFillBackground(true);
    QPalette black = client->palette();
    black.setColor(QPalette::Window, Qt::black);
    client->setPalette(black);
    setCentralWidget(client);
    resize(640, 480);

    pnlVELT = Panel(client, "pnlVELT");
    pnlVELT->hide();
    SSPanel1 = Panel(pnlVELT, "SSPanel1");
    SSPanel1->setFrameShadow(QFrame::Sunken);
    imgVELT = Label(pnlVELT, "imgVELT", {});
    pnlOWNER = Panel(pnlVELT, "pnlOWNER");
    pnlOWNER->setFrameShadow(QFrame::Sunken);
    lblVELT = Label(pnlVELT, "lblVELT", QString::fromLatin1(ProgramTitle.data(), static_cast<int>(ProgramTitle.size())) +
                                            " - upper-air sounding analysis");
    // Kept short: the notice has the panel's last two lines beside the start button.
    lblLaws = Label(pnlVELT, "lblLaws", "This program is protected by copyright law and international treaties.");
    Label1 = Label(pnlVELT, "Label1", "BETA");
    Label1->hide();
    cmdStart = new QPushButton("&Start", pnlVELT);
    cmdStart->setObjectName("cmdStart");
    connect(cmdStart, &QPushButton::clicked, this, [this] { PauseSkip(); });
    // Lets the form see keys even while the start button has the focus, so that they reach
    // Form_KeyDown.
    SetKeyPreview(true);
}

// Defined here, where ImageSurface is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
VeltWin::~VeltWin() = default;

// Made at the first request and then reused. The window keeps ownership, so the pointer is valid
// only as long as the window lives.
platform::Surface* VeltWin::TextSurface() {
    if (!textSurface_) textSurface_ = std::make_unique<platform::ImageSurface>(64, 64);
    return textSurface_.get();
}

// Truncates to whole pixels: 300 twips at 15 per pixel give 20, and 400 give 26. The fallback of
// 15, the value at 96 dots per inch, avoids a division by zero while no measure is set.
int VeltWin::Px(double twips) const {
    const double perPixel = CurrentScreen().twipsPerPixelX;
    return static_cast<int>(twips / (perPixel > 0 ? perPixel : 15));
}

int VeltWin::Py(double twips) const {
    const double perPixel = CurrentScreen().twipsPerPixelY;
    return static_cast<int>(twips / (perPixel > 0 ? perPixel : 15));
}

// Outside a pause only the flag is set, and StartPause clears it again when it begins.
void VeltWin::PauseSkip() {
    pauseSkip_ = true;
    if (pauseLoop_) pauseLoop_->quit();
}

void VeltWin::ShowStartWindow() {
    show();
    setCursor(Qt::WaitCursor);
}

// The state is added to the present one, so a maximised window stays marked as such when it is
// restored.
void VeltWin::MinimiseStartWindow() { setWindowState(windowState() | Qt::WindowMinimized); }

void VeltWin::Banner() {
    if (!Start.CommandLine.empty()) return;
    // Sizes in twips, as the layout was drawn; the picture keeps its own pixels.
    QPixmap picture(platform::PathToQString(vb::ResolvePath(Paths.DriveP + Start.BannerFile)));
    imgVELT->setPixmap(picture);
    // A 400 by 200 picture at 15 twips per pixel gives a panel of 420 by 306; in a client area 640
    // wide its left edge is at 110.
    const int picW = picture.width(), picH = picture.height();
    const int panelW = picW + Px(300), panelH = picH + Py(1600);
    QWidget* client = ClientArea();
    pnlVELT->setGeometry((client->width() - panelW) / 2, (client->height() - panelH) / 2, panelW, panelH);
    SSPanel1->setGeometry(Px(60), Py(60), panelW - 2 * Px(60), panelH - 2 * Py(60));
    imgVELT->setGeometry((panelW - picW) / 2, Py(150), picW, picH);
    // The rows build on each other from here: the owner panel hangs below the picture, the title
    // ends at the panel's top edge, and the notice starts below it. Each position reads geometry
    // set just before, so the order matters.
    const int ownerTop = imgVELT->y() + picH + Py(300);
    pnlOWNER->setGeometry(Px(300), ownerTop, panelW - Px(600), Py(400));
    const int labelH = lblVELT->sizeHint().height();
    lblVELT->setGeometry(pnlOWNER->x(), ownerTop - labelH, pnlOWNER->width(), labelH);
    const int lawsTop = pnlOWNER->y() + pnlOWNER->height() + Py(150);
    // For a panel 420 wide the notice gets 228 pixels from x = 20 and ends at 248, clear of the
    // button at 315.
    const int lawsW = static_cast<int>((panelW - Px(300)) / 1.75);
    lblLaws->setGeometry(pnlOWNER->x(), lawsTop, lawsW, lblLaws->heightForWidth(lawsW));
    Label1->move(lblLaws->x() + lblLaws->width() + Px(200), lawsTop);
    cmdStart->move(static_cast<int>(0.75 * panelW), lawsTop);
    pnlVELT->show();
    pnlVELT->raise();
    pnlOWNER->update();
    update();
}

void VeltWin::HideStartPanel() { pnlVELT->hide(); }

void VeltWin::ArrowPointer() { unsetCursor(); }

void VeltWin::StartPause() {
    // Nobody sees a window drawn offscreen: there is nothing to pause for.
    if (platform::IsHeadless()) return;
    pauseSkip_ = false;
    cmdStart->update();
    pnlOWNER->update();
    // The timer runs on the monotonic clock, so midnight neither shortens nor lengthens it.
    QEventLoop loop;
    QTimer::singleShot(kPauseMs, &loop, &QEventLoop::quit);
    // Published before exec so that PauseSkip, called from an event handled inside the loop, can
    // find it. It must be null again before the local loop is destroyed, and pauseRunning reads it
    // too.
    pauseLoop_ = &loop;
    if (!pauseSkip_) loop.exec();
    pauseLoop_ = nullptr;
}

void VeltWin::ShowStationConverter() {
    // Without a display nobody could answer the window: the list is used as it stands.
    if (platform::IsHeadless() && !platform::StayOpenWhenHeadless()) {
        platform::CurrentPrompts().MsgBox("Station coordinate values will be used incorrectly." + std::string(vb::CrLf2) +
                                              "This message will reappear until conversion is complete.",
                                          platform::style::Exclamation, "WARNING ... VELT.STN has not been updated");
        return;
    }
    // The qualifier selects the free function; the bare name would call this method again without
    // end.
    velt::ShowStationConverter();
}

void VeltWin::MessagePixGetSpeedInfo() { velt::MessagePixGetSpeedInfo(); }

void VeltWin::ClearStartWindow() {
    pnlVELT->hide();
    hide();
}

void VeltWin::Form_Activate() { ReadDefaultPrinter(); }

void VeltWin::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // The first window unloads the start window by code; the close box only asks the
    // start-up to end, which goes on until it can stop.
    if (UnloadMode == platform::unloadmode::FormCode) return;
    // Cancelling keeps the window, which is also the host the start-up is still calling. Ending
    // the pause lets the start-up move on without waiting out the three seconds.
    Cancel = 1;
    closeRequested_ = true;
    PauseSkip();
}

void VeltWin::Form_KeyDown(int& /*KeyCode*/, int /*Shift*/) { PauseSkip(); }

}  // namespace velt
