/*
 * Builds and registers three small windows, and hands their openers to the shared tables through
 * which menus and other parts of the program reach them. The constructors lay out the controls,
 * and the load handlers of the About and shortcuts windows fill in the texts and adjust the
 * position. The openers hold no window pointer but look the form up by name at each call, so the
 * registered names must agree with those used to open them.
 */
#include "tools/options/ui/InfoWindows.h"

#include <QIcon>
#include <QPixmap>
#include <QVBoxLayout>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/ToolCommands.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "xsection/SectionMenus.h"

namespace velt {

namespace {
// Sizes are given in twips, 1440 to the inch, so 15 to a pixel at 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;
constexpr const char* kAboutFormName = "AboutVELT";
constexpr const char* kMessagePixName = "MessagePix";

// A window that would open above the screen comes down to 10 twips.
void KeepBelowTop(QWidget& w) {
    // Only a negative top is corrected, and the horizontal place is kept.
    if (w.y() < 0) w.move(w.x(), 1);
}
}  // namespace

AboutVelt::AboutVelt() : platform::Form(kAboutFormName) {
    setWindowTitle("About  VELT");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    Image1 = new QLabel(area);
    Image1->setObjectName("Image1");
    Label1 = new QLabel(area);
    Label1->setObjectName("Label1");
    Command1 = new QPushButton("OK", area);
    Command1->setObjectName("Command1");
    column->addWidget(Image1, 0, Qt::AlignCenter);
    column->addWidget(Label1, 0, Qt::AlignCenter);
    // The stretch takes the spare height, which holds the OK button at the bottom edge.
    column->addStretch();
    column->addWidget(Command1, 0, Qt::AlignCenter);
    setCentralWidget(area);
    // The height is 8550 / 15 = 570 pixels.
    resize(420, kAboutHeight / kTwipsPerPixel);
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
}

void AboutVelt::Form_Load() {
    WHATFORM("AboutVelt");
    Label1->setText(platform::ToQString(std::string(ProgramTitle) + " for " + std::string(PlatformName)));
    const QString icon = platform::PathToQString(Paths.DriveP + "velt.ico");
    const QPixmap picture(icon);
    // A missing or unreadable icon file gives a null pixmap. The picture label then stays empty
    // and the window keeps its usual icon.
    if (!picture.isNull()) {
        Image1->setPixmap(picture);
        setWindowIcon(QIcon(icon));
    }
    MainWin.WindowSwitched = 0;
    KeepBelowTop(*this);
}

std::string ShortcutText() {
    // Put in front of an entry, this ends the previous one, leaves a blank line and indents the
    // new one by three spaces.
    const std::string para = "\r\n\r\n   ";
    std::string t = "\r   MOUSE CONTROLS . . .";
    for (const char* line : {"Right-Click OVER the Diagrams to display the DIAGRAM Options.",
                             "Right-Click LEFT of the Diagram displays the ANALYSES Options.",
                             "Right-Click ANALYSES Tool buttons to edit configuration options.",
                             "CNTRL-Left-Click OVER Sounding adds temperature/wind data.",
                             "CNTRL-Right-Click OVER Sounding deletes temperature/wind data.",
                             "SHIFT while OVER the Diagram displays a small floating data box.",
                             "SHIFT-Left-Click OVER the Diagram paints a stationary Cursor Arrow."})
        t += para + line;
    t += para + std::string(100, '-');
    for (const char* line : {"KEYBOARD CONTROLS . . .",
                             "SpaceBar -- Displays data tables (same as the Listings Menu option).",
                             "Tab -- Functions same as the Open Sounding menu (or Ctrl-O).",
                             "Left & Right Arrow keys sequentially display successive soundings"})
        t += para + line;
    // This finishes the sentence begun by the arrow-key entry, so it is joined without the blank
    // line that para would bring.
    t += "\r   found in datafiles which contain multiple soundings.";
    for (const char* line : {"Press the SHIFT key over Sounding diagrams for floating grid data box.",
                             "The ESCape key performs the same as the Refresh Menu option."})
        t += para + line;
    return t;
}

Shortcuts::Shortcuts() : platform::Form("Shortcuts") {
    setWindowTitle(" Mouse & Keyboard Shortcuts");
    // Asks for keys at the form ahead of its controls, which Form_KeyDown relies on to catch
    // Escape while the check box has the focus.
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    Label1 = new QLabel(area);
    Label1->setObjectName("Label1");
    ShortCutCheck = new QCheckBox(
        " Don't display this anymore.  This information is also available via VELT's Help Menu.", area);
    ShortCutCheck->setObjectName("ShortCutCheck");
    column->addWidget(Label1);
    column->addWidget(ShortCutCheck);
    setCentralWidget(area);
    // The flag uses -1 for true and 0 for false, and Form_Load tests for exactly -1. The click
    // changes it in memory at once; no file is written here.
    connect(ShortCutCheck, &QCheckBox::clicked, this,
            [this] { Sys.ShortCutValue = ShortCutCheck->isChecked() ? -1 : 0; });
}

void Shortcuts::Form_Load() {
    WHATFORM("Shortcuts");
    Label1->setText(platform::ToQString(ShortcutText()));
    // Once the flag is -1 there is nothing left to switch off, so the check box is hidden at the
    // next load. It stays in view during the opening in which it was ticked.
    ShortCutCheck->setVisible(Sys.ShortCutValue != -1);
    KeepBelowTop(*this);
}

void Shortcuts::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        // KeyCode is a reference, so the zero reaches the caller and marks the key as used. Other
        // keys pass through unchanged.
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

tools::MessagePix::MessagePix() : platform::Form(kMessagePixName) {
    setWindowTitle("Form1");
    // 4650 by 3090 twips become 310 by 206 pixels.
    resize(kMessagePixWidth / kTwipsPerPixel, kMessagePixHeight / kTwipsPerPixel);
}

void MessagePixGetSpeedInfo() { platform::Forms::Load<tools::MessagePix>(kMessagePixName).GetSpeedInfo(); }

void RegisterInfoWindows() {
    platform::Forms::Register<AboutVelt>(kAboutFormName);
    platform::Forms::Register<tools::MessagePix>(kMessagePixName);
    platform::Forms::Register<Shortcuts>("Shortcuts");
    // One opener serves two menu tables, so both entries open the same registered form.
    const auto about = [] { platform::Forms::Show(kAboutFormName, true); };
    CommandWindows.AboutVELT = about;
    XMenu.AboutVELT = about;
    ToolWindows.Shortcuts = [] { platform::Forms::Show("Shortcuts", true); };
    // A click on the stability bars drawn from the wind shows this program's empty MessagePix.
    Hot.MessagePix = [] { platform::Forms::Show(kMessagePixName, true); };
}

}  // namespace velt
