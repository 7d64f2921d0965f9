/*
 * Builds the loop options form, whose controls write directly to the shared Pgm and Sequencing
 * settings as they are clicked. Form_Load works in the other direction and sets the controls from
 * those settings, after first forcing some of them when the window is opened for a cross section.
 * Scan mode changes the position and the help texts. The hold time passes through ShowHoldTime
 * after every change and at every load, which keeps the stored number equal to the one on screen.
 */
#include "tools/options/ui/LoopWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/Sequencer.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"

namespace velt {

namespace {
constexpr int kTwipsPerPixel = 15;
// The upper limit for the + button, which acts only while the hold time is below it: 5.1 can still
// go to 5.2, and there it stops.
constexpr float kMostHold = 5.2f;  // s

QCheckBox* Check(const char* name, const char* caption, const char* tip, QWidget* parent) {
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setToolTip(tip);
    return c;
}

// Breaks go between the lines, so four lines get three of them. With lastBreak one more follows,
// which leaves an empty line at the end of the label.
QString Lines(std::initializer_list<std::string> lines, bool lastBreak = false) {
    std::string t;
    // A label breaks its lines at line feeds only: a carriage return would make one long line.
    for (const std::string& l : lines) t += (t.empty() ? "" : "\n") + l;
    if (lastBreak) t += "\n";
    return platform::ToQString(t);
}
}  // namespace

// A hold time of 1.3 gives "Hold sounding image: 1.3 second(s).", with one decimal always shown.
std::string HoldTimeText(float seconds) { return "Hold sounding image: " + vb::Format(seconds, "0.0") + " second(s)."; }

MovieLoop::MovieLoop() : platform::Form("MovieLoop") {
    setWindowTitle(" Sounding Loop Options");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSCheck1 = Check("SSCheck1", " Skip soundings with missing or bad data during sequencial looping.",
                     "Data processing error messages will not be displayed", area);
    SSCheck2 = Check("SSCheck2", " Maintain same diagram scaling of initial sounding during looping sequence. *",
                     "This allows \"relative\" comparison between successive soundings, and allows faster processing",
                     area);
    SSCheck3 = Check("SSCheck3", " Loop continuously.", "Uncheck this option to stop the loop with the file's last sounding.",
                     area);
    for (QCheckBox* c : {SSCheck1, SSCheck2, SSCheck3}) column->addWidget(c);
    auto* hold = new QHBoxLayout();
    SSCommand1 = new QPushButton("+", area);
    SSCommand1->setObjectName("SSCommand1");
    SSCommand1->setToolTip("Increase image hold time.");
    SSCommand2 = new QPushButton("-", area);
    SSCommand2->setObjectName("SSCommand2");
    SSCommand2->setToolTip("Decrease image hold time.");
    Label4 = new QLabel(area);
    Label4->setObjectName("Label4");
    hold->addWidget(SSCommand1);
    hold->addWidget(SSCommand2);
    hold->addWidget(Label4);
    hold->addStretch();
    column->addLayout(hold);
    Label6 = new QLabel(area);
    Label6->setObjectName("Label6");
    column->addWidget(Label6);
    // The loop keys' legend: each key on the row of its meaning, a line leading from one to the other.
    auto* keys = new QGridLayout();
    // The arrows are right, left and up, in the same order as the legend texts, since one index
    // picks both.
    const char* key[3] = {"\u2192", "\u2190", "\u2191"};
    const char* legend[3] = {" Advance to next sounding.", " Advance to last sounding.", " Loop soundings forward."};
    for (int k = 0; k < 3; ++k) {
        KeyPicture[k] = new QLabel(QString::fromUtf8(key[k]), area);
        KeyPicture[k]->setObjectName(QString("KeyPicture%1").arg(k + 1));
        KeyPicture[k]->setAlignment(Qt::AlignCenter);
        KeyPicture[k]->setFrameShape(QFrame::Box);
        auto* lead = new QFrame(area);
        lead->setFrameShape(QFrame::HLine);
        lead->setFixedWidth(24);
        auto* l = new QLabel(legend[k], area);
        l->setObjectName(QString("Label%1").arg(k + 1));
        keys->addWidget(KeyPicture[k], k, 0);
        keys->addWidget(lead, k, 1);
        keys->addWidget(l, k, 2);
    }
    // The empty fourth column takes all spare width, so key, line and text stay close together in
    // a wide window.
    keys->setColumnStretch(3, 1);
    column->addLayout(keys);
    Label5 = new QLabel(area);
    Label5->setObjectName("Label5");
    Label7 = new QLabel(area);
    Label7->setObjectName("Label7");
    column->addWidget(Label5);
    column->addWidget(Label7);
    // A larger window keeps its lines together at the top.
    column->addStretch(1);
    setCentralWidget(area);

    // The flags are kept as -1 for on and 0 for off, and are read back below as any value other
    // than 0.
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { Pgm.Skiploop = SSCheck1->isChecked() ? -1 : 0; });
    connect(SSCheck2, &QCheckBox::clicked, this, [this] {
        Pgm.LoopNoReScaling = SSCheck2->isChecked() ? -1 : 0;
        // The scale note belongs to this option, so it is greyed whenever the option is off.
        // Form_Load applies the same rule when the window opens.
        Label7->setEnabled(SSCheck2->isChecked());
    });
    connect(SSCheck3, &QCheckBox::clicked, this,
            [this] { Sequencing.LoopForward = SSCheck3->isChecked() ? -1 : 0; });
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        // Adding 0.1f repeatedly would build up a small error. ShowHoldTime removes it after each
        // click, so the comparison with the limit meets a clean tenth.
        if (Pgm.MovieTime < kMostHold) Pgm.MovieTime += 0.1f;
        ShowHoldTime();
    });
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        // The test depends on the rounding too: a tiny remainder left above zero would pass it,
        // and the next click would take the time to about -0.1.
        if (Pgm.MovieTime > 0) Pgm.MovieTime -= 0.1f;
        ShowHoldTime();
    });
}

// The hold time is kept in whole tenths: the shown number is stored back.
void MovieLoop::ShowHoldTime() {
    // A value such as 1.2000001 is shown as "1.2" and stored back as 1.2f. Because Form_Load calls
    // this as well, merely opening the window rounds a finer value, such as 1.26 to 1.3.
    const std::string shown = vb::Format(Pgm.MovieTime, "0.0");
    Label4->setText(platform::ToQString(HoldTimeText(Pgm.MovieTime)));
    Pgm.MovieTime = static_cast<float>(vb::Val(shown));
}

void MovieLoop::Form_Load() {
    WHATFORM("MovieLoop");
    // The opener announces a cross section through the shared message text. It is cleared once
    // read, so that the next opening is not taken for another one.
    const bool section = Words.MSG == "CrossSectionActive";
    if (section) {
        Words.MSG.clear();
        SSCheck1->setEnabled(false);
        SSCheck2->setEnabled(false);
        // A cross section loops with rescaling, with bad soundings skipped and without end. These
        // values must be set before the check boxes are filled below, so that the boxes show them.
        // The first two are also locked, while continuous looping can still be switched off.
        Pgm.LoopNoReScaling = 0;
        Pgm.Skiploop = -1;
        Sequencing.LoopForward = -1;
    }
    const bool scan = Modes.ScanMode != 0;
    // Only the height of the window on the screen is set: 4000 / 15 gives 266 pixels in scan mode
    // and 2000 / 15 gives 133 otherwise, both cut to whole pixels.
    move(x(), (scan ? 4000 : 2000) / kTwipsPerPixel);
    if (scan) {
        QFont f = Label5->font();
        f.setPointSize(10);
        Label5->setFont(f);
        // The fixed width is 8655 / 15 = 577 pixels.
        Label5->setFixedWidth(8655 / kTwipsPerPixel);
        Label5->setText(Lines({"Sounding Scrollbar options:", "-  Arrows keys move scroll marker left & right.",
                               "-  SpaceBar starts & stops looping action.", "-  ESC key stops looping."},
                              true));
        Label7->hide();
    } else {
        Label5->setText(Lines({"Important Loop Requirements:", std::string(51, '-'),
                               "1.  Smaller image hold times require faster computer processor speeds.",
                               "2.  Larger datafiles require more time to process successive soundings.",
                               "3.  Selection of graphic overlays require additional processing time."}));
        Label7->setText(Lines({"* Sounding Diagram Scale:", std::string(44, '-'), "The x and Y axes of the sounding diagram",
                               "are determined by the scale parameters of",
                               "of the initial sounding of the loop sequence."}));
    }
    ShowHoldTime();
    // setChecked does not send the clicked signal, so filling the boxes does not run the handlers
    // that write the settings.
    SSCheck1->setChecked(Pgm.Skiploop != 0);
    SSCheck2->setChecked(Pgm.LoopNoReScaling != 0);
    SSCheck3->setChecked(Sequencing.LoopForward != 0);
    Label7->setEnabled(Pgm.LoopNoReScaling != 0);
    Label6->setText("A 0.0 second wait time loops sounding images at maximum system speed.");
    // In scan mode the scale option is shown with its current value but cannot be changed, and the
    // setting itself is left alone.
    if (scan) SSCheck2->setEnabled(false);
}

void MovieLoop::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // Escape closes the window without undoing anything, since the settings were changed at each
    // click. The key is zeroed before the unload so that the caller finds it used.
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

void RegisterLoopWindow() {
    // Continuous looping is a setting of the session: on at every start, kept in no file.
    Sequencing.LoopForward = -1;
    // The same name is given to the form's constructor, the registration and the opener, and must
    // be changed in all of them together.
    platform::Forms::Register<MovieLoop>("MovieLoop");
    CommandWindows.Dialogs["MovieLoop"] = [] { platform::Forms::Show("MovieLoop", true); };
}

}  // namespace velt
