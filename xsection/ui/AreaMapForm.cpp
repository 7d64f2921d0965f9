#include "xsection/ui/AreaMapForm.h"

#include "xsection/SectionMenus.h"

#include <algorithm>

#include <QEvent>
#include <QStyle>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QPixmap>

#include "core/DrawState.h"
#include "core/HelpAccess.h"
#include "core/ProgramState.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/DrawColors.h"
#include "mainwindow/MergeCommands.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "xsection/CompositeMap.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/ui/CrossSectionXForm.h"
#include "xsection/SectionCommands.h"
#include "xsection/SectionMiniSounding.h"
#include "xsection/SectionSounding.h"

namespace velt {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kHelpTopic = 1570, kSupportTopic = 1080;
constexpr long kWhiteScreenBack = 15658474;  // RGB 234, 237, 238
constexpr long kDarkScreenBack = 4210688;    // RGB 0, 64, 64

int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }

QString ColorName(long rgb) { return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)).name(); }

}  // namespace

AreaMapForm::AreaMapForm() : platform::Form(kAreaMapFormName) {
    setWindowTitle(kAreaMapCaption);
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    mnuProperties = file->addAction("&Properties");
    mnuProperties->setObjectName("mnuProperties");
    mnuProperties->setShortcut(QKeySequence(Qt::Key_F2));
    file->addSeparator();
    mnuClipboard = file->addAction("C&opy Image to Clipboard");
    mnuClipboard->setObjectName("mnuClipboard");
    mnuClipboard->setShortcut(QKeySequence("Ctrl+C"));
    file->addSeparator();
    mnuCross = file->addAction("&Return to Cross-Section");
    mnuCross->setObjectName("mnuCross");
    mnuCross->setShortcut(QKeySequence(Qt::Key_F7));
    QMenu* interpolate = menuBar()->addMenu("&Interpolate");
    interpolate->setObjectName("mnuInterpolate");
    mnuDistance = interpolate->addAction("&Distance Weighted");
    mnuDistance->setObjectName("mnuDistance");
    mnuEqual = interpolate->addAction("&Equally Averaged");
    mnuEqual->setObjectName("mnuEqual");
    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    mnuMain = help->addAction("&Area-Map Help");
    mnuMain->setObjectName("mnuMain");
    mnuMain->setShortcut(QKeySequence(Qt::Key_F1));
    mnuContents = help->addAction("&Contents");
    mnuContents->setObjectName("mnuContents");
    help->addSeparator();
    mnuSupport = help->addAction("&Technical Support");
    mnuSupport->setObjectName("mnuSupport");
    help->addSeparator();
    mnuAbout = help->addAction("About &VELT...");
    mnuAbout->setObjectName("mnuAbout");

    const CompositeMapModel& m = AreaMap;
    Picture = new platform::SurfaceView(this);
    Picture->setObjectName("Picture");
    Picture->setMouseTracking(true);
    SetClientArea(Picture, &Picture->surface());
    Frame1 = new QGroupBox("Cross-Hair", Picture);
    Frame1->setObjectName("Frame1");
    Label1 = new QLabel(Frame1);
    Label2 = new QLabel(Frame1);
    Label3 = new QLabel("Elev:", Frame1);
    Text1 = new QLineEdit(Frame1);
    Label5 = new QLabel("Edit surface elevation (meters) if desired.", Frame1);
    Command1 = new QPushButton("Interpolate Sounding", Frame1);
    Command2 = new QPushButton("Cancel", Frame1);
    Label4 = new QLabel(
        "All displayed soundings are used to generate a new sounding at the current cross-hair location.", Picture);
    Label6 = new QLabel(Picture);
    ProgressBar1 = new QProgressBar(Picture);
    for (QLabel* l : {Label4, Label5, Label6}) l->setWordWrap(true);
    const char* names[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    QLabel* labels[] = {Label1, Label2, Label3, Label4, Label5, Label6};
    for (int k = 0; k < 6; ++k) labels[k]->setObjectName(names[k]);
    Text1->setObjectName("Text1");
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    ProgressBar1->setObjectName("ProgressBar1");
    const int frameLeft = m.MapLeft + 7840 + 500;
    Place(Frame1, frameLeft, m.MapTop + 1000, 1815, 1695);
    Place(Label1, 240, 480, 1335, 375);
    Place(Label2, 240, 840, 1335, 375);
    Place(Label3, 240, 1200, 495, 375);
    Place(Text1, 240 + 495 + 50, 1200, 735, 255);
    Place(Label5, 240, 1680, 1335, 615);
    Place(Command1, 240, 2520, 1335, 495);
    Place(Command2, 240, 3120, 1335, 255);
    Place(Label4, frameLeft, 360, 1935, 1335);
    Place(Label6, frameLeft, 5500, 1935, 1575);
    // The column beside the map as wide as its captions need: the frame's controls take the
    // room of the widest caption, the texts above and below the frame the frame's width.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Command1);
    const int inner = std::max(Px(1335), Command1->fontMetrics().horizontalAdvance(Command1->text()) + 2 * frame + 8);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2)})
        w->resize(inner, w->height());
    Frame1->resize(std::max(Frame1->width(), inner + 2 * Px(240)), Frame1->height());
    for (QLabel* l : {Label4, Label6}) l->resize(std::max(l->width(), Frame1->width()), l->height());
    const int grow = std::max(0, Frame1->width() - Px(1815));
    ProgressBar1->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(300);
    Text1->installEventFilter(this);
    SetKeyPreview(true);
    resize(Px(m.WindowWidth) + grow, Px(m.WindowHeight));

    connect(Timer1, &QTimer::timeout, this, [this] {
        AreaMap.Timer1_Timer();
        Sync();
    });
    connect(mnuProperties, &QAction::triggered, this, [] { PropertiesCommand(); });
    connect(mnuClipboard, &QAction::triggered, this, [this] { mnuClipboard_Click(); });
    connect(mnuCross, &QAction::triggered, this, [this] { Unload(); });
    connect(mnuDistance, &QAction::triggered, this, [this] {
        AreaMap.mnuDistance_Click();
        Sync();
        Text1->setFocus();
        Text1->selectAll();
    });
    connect(mnuEqual, &QAction::triggered, this, [this] {
        AreaMap.mnuEqual_Click();
        Sync();
        Text1->setFocus();
        Text1->selectAll();
    });
    connect(mnuMain, &QAction::triggered, this, [] { ShowHelp(kHelpTopic); });
    connect(mnuContents, &QAction::triggered, this, [] { ShowHelp(0); });
    connect(mnuSupport, &QAction::triggered, this, [] { ShowHelp(kSupportTopic); });
    connect(mnuAbout, &QAction::triggered, this, [] {
        if (XMenu.AboutVELT) XMenu.AboutVELT();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        AreaMap.Text1 = platform::FromQString(Text1->text());
        AreaMap.Command1_Click();
        AfterCommand();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        AreaMap.Command2_Click();
        Sync();
    });
}

void AreaMapForm::Place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void AreaMapForm::Form_Load() {
    CompositeMapModel& m = AreaMap;
    m = {};
    ReverseColors();
    platform::ImageSurface& picture = Picture->surface();
    picture.Resize(std::max(Px(m.WindowWidth), Picture->width()), Px(m.WindowHeight));
    const bool white = Pgm.ScreenColor == 15;
    picture.SetBackColor(white ? kWhiteScreenBack : kDarkScreenBack);
    const QString back = ColorName(white ? kWhiteScreenBack : kDarkScreenBack);
    const QString text = white ? QString("black") : QString("white");
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label6})
        l->setStyleSheet("background-color: " + back + "; color: " + text + ";");
    Label5->setStyleSheet("background-color: " + back + "; color: " + (white ? QString("black") : QString("#55ffff")) + ";");
    Frame1->setStyleSheet("QGroupBox { background-color: " + back + "; color: " + text + "; }");
    Draw.DrawSurface = &picture;
    m.MiniSoundingPlot = [] { return CrossSection_MiniSoundingPlot(); };
    m.Refresh = [this] {
        activateWindow();
        Sync();
    };
    m.Load();
    // The cross-hair cursor of the program folder; the standard cross when it cannot be read.
    const QPixmap cursor(platform::PathToQString(Paths.DriveP + "hcross.cur"));
    crossCursor_ = cursor.isNull() ? QCursor(Qt::CrossCursor) : QCursor(cursor);
    Timer1->start();
    Sync();
    if (pos().y() < 0) move(pos().x(), 10);
}

void AreaMapForm::Form_Unload(int& /*Cancel*/) {
    Timer1->stop();
    AreaMap.TimerOn = false;
    if (Draw.DrawSurface == &Picture->surface()) Draw.DrawSurface = nullptr;
    AreaMap.MiniSoundingPlot = nullptr;
    AreaMap.Refresh = nullptr;
}

void AreaMapForm::Sync() {
    const CompositeMapModel& m = AreaMap;
    Label1->setText(platform::ToQString(m.Label1));
    Label2->setText(platform::ToQString(m.Label2));
    if (!Text1->hasFocus() || !m.EntryOpen) Text1->setText(platform::ToQString(m.Text1));
    Text1->setEnabled(m.Text1Enabled);
    Text1->setFrame(m.Text1Enabled);
    Label5->setVisible(m.Label5Visible);
    Label6->setVisible(m.Label6Visible);
    Label6->setText(platform::ToQString(m.Label6));
    Frame1->resize(Frame1->width(), Px(m.Frame1Height));
    Command1->setEnabled(m.CommandsEnabled);
    Command2->setEnabled(m.CommandsEnabled);
    Command1->setFocusPolicy(m.CommandsEnabled ? Qt::StrongFocus : Qt::NoFocus);
    Command2->setFocusPolicy(m.CommandsEnabled ? Qt::StrongFocus : Qt::NoFocus);
    mnuDistance->setEnabled(m.DistanceEnabled);
    ProgressBar1->setGeometry(Px(m.MapLeft), Px(100), Px(m.MapSize), 16);
    ProgressBar1->setRange(0, static_cast<int>(std::max(1L, m.ProgressMax)));
    ProgressBar1->setValue(static_cast<int>(m.ProgressValue));
    ProgressBar1->setVisible(m.ProgressVisible);
    if (m.TimerOn && !Timer1->isActive()) Timer1->start();
    if (!m.TimerOn && Timer1->isActive()) Timer1->stop();
    Picture->setCursor(m.OverMap && !m.TimeSection ? crossCursor_ : QCursor(Qt::ArrowCursor));
    Picture->update();
}

void AreaMapForm::AfterCommand() {
    Sync();
    if (AreaMap.Closed) Unload();
}

void AreaMapForm::mnuClipboard_Click() {
    platform::SetProgramPointer(platform::kBusyPointer);
    platform::SetClipboardImage(platform::CaptureWindow(centralWidget(), 0, 0, centralWidget()->width(),
                                                       centralWidget()->height()));
    platform::SetProgramPointer(platform::kDefaultPointer);
    platform::CurrentPrompts().MsgBox(kClipboardText, platform::style::Information, "VELT");
}

void AreaMapForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (AreaMap.KeyDown(KeyCode)) {
        KeyCode = 0;
        Sync();
    }
}

void AreaMapForm::Form_KeyPress(int& KeyAscii) {
    if (!AreaMap.KeyPress(KeyAscii)) return;
    KeyAscii = 0;
    AfterCommand();
    // The box takes the focus once the entry has enabled it: a disabled box refuses the focus,
    // and Esc would then reach the window instead of the box that cancels the entry.
    if (AreaMap.EntryOpen && !AreaMap.Closed) {
        Text1->setFocus();
        Text1->selectAll();
    }
}

void AreaMapForm::Form_MouseDown(int /*Button*/, int /*Shift*/, double X, double Y) {
    AreaMap.MouseDown(X, Y);
    Sync();
}

void AreaMapForm::Form_MouseMove(int /*Button*/, int /*Shift*/, double X, double Y) {
    AreaMap.MouseMove(X, Y);
    Sync();
}

void AreaMapForm::Form_MouseUp(int /*Button*/, int /*Shift*/, double /*X*/, double /*Y*/) {
    AreaMap.MouseUp();
    Sync();
}

bool AreaMapForm::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text1) {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                checking_ = true;
                AreaMap.Text1 = platform::FromQString(Text1->text());
                AreaMap.Text1_Enter();
                checking_ = false;
                AfterCommand();
                return true;
            }
            if (key == Qt::Key_Escape) {
                AreaMap.Command2_Click();
                Sync();
                return true;
            }
        }
        if (e->type() == QEvent::FocusOut && !checking_ && AreaMap.EntryOpen) {
            checking_ = true;
            AreaMap.Text1 = platform::FromQString(Text1->text());
            AreaMap.Text1_LostFocus();
            Text1->setText(platform::ToQString(AreaMap.Text1));
            checking_ = false;
        }
    }
    return platform::Form::eventFilter(watched, e);
}

// ---- The commands --------------------------------------------------------------------------------

void ShowCompositeMap() {
    CompositeSoundingMapCommand([] { platform::Forms::Show(kAreaMapFormName, true); });
}

void RegisterSectionSoundingWindows() {
    platform::Forms::Register<AreaMapForm>(kAreaMapFormName);
    RegisterSoundingMini();
    // The main window's composite command opens the create dialog in its merge mode.
    // The dialog's answer is the word it left as it unloaded.
    MergeWindows.CrossSectionX = [] {
        XDialog.Outcome.clear();
        platform::Forms::Show(kCreateDialogName, true);
        Words.MSG = XDialog.Outcome;
    };
}

}  // namespace velt
