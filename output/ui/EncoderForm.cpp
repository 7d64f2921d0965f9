/*
 * Supplies the controls and the run handling that several encoder windows share, partly as free
 * functions in encoderui for windows with control names of their own and partly as EncoderForm
 * methods that wrap them. A window builds its pieces, wires them with ConnectCommon and sets their
 * opening state with LoadRange. The chosen soundings travel to the run in Sys.SoundingRangeOption,
 * and notices and cancel requests travel in the global Words.MSG. BeginRun and EndRun bracket a
 * run, and Command2_Click decides from that state whether Cancel stops a run or closes the window.
 */
#include "output/ui/EncoderForm.h"

#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <initializer_list>

#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/Readouts.h"
#include "platform/Events.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/SoundingIndex.h"

namespace velt {

QLineEdit* EncoderForm::Box(QWidget* parent, const char* name, int width) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    // A width of 0, the default, leaves the box free to stretch with its layout.
    if (width > 0) b->setMaximumWidth(width);
    return b;
}

std::string EncoderForm::Text(const QLineEdit* box) { return encoderui::Text(box); }

namespace encoderui {

std::string Text(const QLineEdit* box) { return platform::FromQString(box->text()); }

RangeRows BuildRangeRows(QWidget* parent, QGridLayout* grid, const std::array<const char*, 7>& names, int boxWidth,
                         ChoiceRows choices) {
    RangeRows r;
    // The three choices share one parent, which is what makes Qt keep them mutually exclusive.
    r.plotted = Named(new QRadioButton(" Plotted sounding only", parent), names[0]);
    r.all = Named(new QRadioButton(" All soundings", parent), names[1]);
    r.range = Named(new QRadioButton(" Selected range of soundings", parent), names[2]);
    r.from = Named(new QLabel("From:", parent), names[3]);
    // The names follow the order of RangeRows, with both labels before both boxes, while the
    // controls are created from left to right, which gives the default tab order. Hence index 5
    // comes before index 4 here.
    r.first = Named(new QLineEdit(parent), names[5]);
    r.to = Named(new QLabel("To:", parent), names[4]);
    r.last = Named(new QLineEdit(parent), names[6]);
    if (boxWidth > 0)
        for (QLineEdit* b : {r.first, r.last}) b->setMaximumWidth(boxWidth);
    // The row of the From/To boxes: 3 below three stacked choices, 1 below a single line of them.
    // The choices span four columns because From, its box, To and its box take one column apiece.
    int boxesRow = 3;
    if (choices == ChoiceRows::OneLine) {
        auto* line = new QHBoxLayout();
        for (QRadioButton* b : {r.plotted, r.all, r.range}) line->addWidget(b);
        line->addStretch();
        grid->addLayout(line, 0, 0, 1, 4);
        boxesRow = 1;
    } else {
        grid->addWidget(r.plotted, 0, 0, 1, 4);
        grid->addWidget(r.all, 1, 0, 1, 4);
        grid->addWidget(r.range, 2, 0, 1, 4);
    }
    grid->addWidget(r.from, boxesRow, 0);
    grid->addWidget(r.first, boxesRow, 1);
    grid->addWidget(r.to, boxesRow, 2);
    grid->addWidget(r.last, boxesRow, 3);
    return r;
}

void ShowRangeBoxes(const RangeRows& rows, bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{rows.from, rows.first, rows.to, rows.last}) w->setVisible(on);
}

void ChoosePlotted(const RangeRows& rows) {
    // With a single sounding, all soundings or a range would add nothing to the plotted one, so
    // both are disabled.
    rows.all->setEnabled(Index.NumVelts > 1);
    rows.range->setEnabled(Index.NumVelts > 1);
    // Checking a button from code does not send clicked, so the window's SSOption_Click does not
    // run from here and the caller has to call it.
    rows.plotted->setChecked(true);
}

QLabel* BuildProgressLine(QWidget* parent, QBoxLayout* into) {
    // The text is a placeholder until the run's Progress service replaces it.
    auto* line = Named(new QLabel("Processing 1 of 100", parent), "Label2");
    into->addWidget(line);
    return line;
}

std::array<QPushButton*, 3> BuildEncodeButtons(QWidget* parent, QBoxLayout* into) {
    auto* row = new QHBoxLayout();
    const std::array<QPushButton*, 3> b{Named(new QPushButton("ENCODE SOUNDING DATA", parent), "Command1"),
                                        Named(new QPushButton("Cancel", parent), "Command2"),
                                        Named(new QPushButton("Help", parent), "Command3")};
    for (QPushButton* button : b) row->addWidget(button);
    into->addLayout(row);
    return b;
}

// The message and the batch and timer modes are cleared before the unload, so code that runs on
// closing already finds those runs ended.
void EndRunsAndClose(platform::Form& form) {
    Words.MSG.clear();
    Modes.MultiFileRun = 0;
    Modes.TimerMode = 0;
    form.hide();
    form.Unload(platform::unloadmode::FormCode);
}

void OpenNextSounding() {
    // MSG also carries notices and cancel words, so it is emptied to keep an earlier one from
    // reaching OpenSounding.
    Words.MSG.clear();
    OpenSounding();
}

void ShowNotice(const std::string& text, const std::string& title) {
    // InfoBoxx takes no arguments; the text and title reach it through these globals, and MSG
    // still holds the text unless the box changes it.
    Words.MSG = text;
    Words.MsgTitle = title;
    InfoBoxx();
}

std::optional<std::string> AskSaveName(const std::string& filter, const std::string& proposed) {
    platform::FileDialogRequest r;
    r.filter = filter;
    r.initialFolder = Paths.DriveD;
    r.fileName = proposed;
    r.overwritePrompt = true;
    std::optional<std::string> chosen = platform::CurrentPrompts().SaveFile(r);
    // An empty name counts as cancelled just like no answer, but it is returned as it came, so a
    // caller that tests the optional alone would take it for a name. The word has a capital here
    // and none in Command2_Click, which matters to a case-sensitive comparison.
    if (!chosen || chosen->empty()) Words.MSG = "Cancel";
    return chosen;
}

void BrowseFolder(QLineEdit* shown, std::string& folder) {
    std::string chosen = BrowseDirectory("Identify Data Folder");
    if (chosen.empty()) chosen = folder;
    if (vb::Len(chosen) >= 2 && vb::Right(chosen, 2) == "//") chosen = vb::Left(chosen, vb::Len(chosen) - 1);
    shown->setText(platform::ToQString(chosen));
    folder = chosen;
}

}  // namespace encoderui

namespace {

// The order is that of RangeRows: three choices, two labels, two boxes. The names repeat those of
// the members that BuildRange fills.
constexpr std::array<const char*, 7> kRangeNames{"SSOption1", "SSOption2", "SSOption5", "Label5",
                                                 "Label6",    "Text3",     "Text4"};

}  // namespace

void EncoderForm::BuildRange(QWidget* parent, QGridLayout* range) {
    const encoderui::RangeRows r = encoderui::BuildRangeRows(parent, range, kRangeNames, 60);
    SSOption1 = r.plotted, SSOption2 = r.all, SSOption5 = r.range;
    Label5 = r.from, Label6 = r.to;
    Text3 = r.first, Text4 = r.last;
}

void EncoderForm::BuildPreview(QWidget* parent, QBoxLayout* into) {
    Check1 = new QCheckBox(" Preview data before saving.", parent);
    Check1->setObjectName("Check1");
    into->addWidget(Check1);
}

void EncoderForm::BuildRunButtons(QWidget* parent, QBoxLayout* into) {
    Label2 = encoderui::BuildProgressLine(parent, into);
    const auto buttons = encoderui::BuildEncodeButtons(parent, into);
    Command1 = buttons[0], Command2 = buttons[1], Command3 = buttons[2];
}

// The frame is returned without being placed in a layout, which is left to the calling window;
// mask receives the new box.
QGroupBox* EncoderForm::BuildFileName(QWidget* parent, QLineEdit*& mask) {
    auto* frame = new QGroupBox("File Name", parent);
    auto* name = new QVBoxLayout(frame);
    mask = Box(frame, "Text5");
    auto* label8 = new QLabel(
        "Use the optional @ICAO and @Y, @M, @D, @H, @N (minute) tokens to mark placement of the optional ICAO and/or "
        "DTG values.  You can also name the export file with the source file name with this token: @FILENAME.  All "
        "other character text can be user specified.  All text is case-sensitive, except the tokens.",
        frame);
    label8->setWordWrap(true);
    name->addWidget(mask);
    name->addWidget(label8);
    return frame;
}

QGroupBox* EncoderForm::BuildFilePath(QWidget* parent, QLineEdit*& folder, QPushButton*& browse) {
    auto* frame = new QGroupBox("File Path", parent);
    auto* path = new QHBoxLayout(frame);
    folder = Box(frame, "Text8");
    // Read-only, so that the folder shown changes through the picker, which stores it at the same
    // time, and not by typing.
    folder->setReadOnly(true);
    browse = new QPushButton("Save data to...", frame);
    browse->setObjectName("SSCommand6");
    path->addWidget(folder);
    path->addWidget(browse);
    return frame;
}

// Call this after BuildRange, BuildPreview and BuildRunButtons: the control pointers are null
// until then and nothing could be connected.
void EncoderForm::ConnectCommon(int16_t helpTopic) {
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [helpTopic] { ShowHelp(helpTopic); });
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SSOption_Click(1); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SSOption_Click(2); });
    connect(SSOption5, &QRadioButton::clicked, this, [this] { SSOption_Click(5); });
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { Sys.PreviewBeforeSave = on ? -1 : 0; });
}

// Turns the choice into the stored code: 1 for the plotted sounding, the number of soundings for
// all, -1 for a range. In a file of 12, option 2 stores 12. With one sounding, option 2 would
// store 1, the same as the plotted choice, but ChoosePlotted disables it in that case.
void EncoderForm::SetRangeOption(int option) {
    if (option == 1) {
        Sys.SoundingRangeOption = 1;
        if (Index.NumVelts <= 1) Index.SoundingNum = 1;
    } else if (option == 2) {
        Sys.SoundingRangeOption = static_cast<int32_t>(Index.NumVelts);
    } else {
        Sys.SoundingRangeOption = -1;
    }
}

void EncoderForm::ShowRangeBoxes(bool on) {
    // The list fills RangeRows by position. Label5 and Label6, or Text3 and Text4, could be
    // swapped without a compile error, so keep the order of the struct.
    encoderui::ShowRangeBoxes({SSOption1, SSOption2, SSOption5, Label5, Label6, Text3, Text4}, on);
}

void EncoderForm::LoadRange() {
    encoderui::ChoosePlotted({SSOption1, SSOption2, SSOption5, Label5, Label6, Text3, Text4});
    // Called by hand because ChoosePlotted checks the button without sending clicked. The call is
    // virtual and runs the window's own handling of the choice.
    SSOption_Click(1);
    Check1->setChecked(Sys.PreviewBeforeSave != 0);
}

// Belongs after LoadRange, which would otherwise enable the choices again for a file of several
// soundings.
void EncoderForm::ShowAsOptionsDialog() {
    ShowRangeBoxes(false);
    for (QRadioButton* o : {SSOption1, SSOption2, SSOption5}) o->setEnabled(false);
    Check1->setEnabled(false);
    Command1->setText("Save Changes");
    Command2->setText("Close");
}

void EncoderForm::KeepTitleOnScreen() {
    const QScreen* screen = this->screen();
    // The frame geometry includes the title bar. With a screen starting at 0 and a frame top of
    // -20, the window moves to 1 and keeps its horizontal position.
    if (screen && frameGeometry().top() < screen->geometry().top()) move(x(), screen->geometry().top() + 1);
}

// Sys.SoundingRangeOption must be set by now, since it decides whether the progress line shows.
// Cancel is left enabled because it is the way to stop the run.
void EncoderForm::BeginRun() {
    running_ = true;
    Label2->setVisible(Sys.SoundingRangeOption != 1);
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    setCursor(Qt::WaitCursor);
}

void EncoderForm::EndRun(bool done) {
    // Cleared before anything else, so that a later Cancel is not taken for a request to stop a
    // run.
    running_ = false;
    unsetCursor();
    // A finished run returns right after the unload, so the controls are not touched once the
    // window is closed.
    if (done) {
        Unload(platform::unloadmode::FormCode);
        return;
    }
    Command1->setEnabled(true);
    Command3->setEnabled(true);
}

void EncoderForm::Command2_Click() {
    // Tested before RunStarted, which may also be true while the run goes on; in the other order,
    // Cancel would unload the window under a working run.
    if (running_) {
        // The run ends at its next check; the window unloads when the encode button returns.
        Words.MSG = "cancel";
        return;
    }
    if (RunStarted()) {
        // A run that is over without its text saved (the data editor was closed unsaved): the
        // window closes.
        Words.MSG = "cancel";
        Unload(platform::unloadmode::FormCode);
        return;
    }
    encoderui::EndRunsAndClose(*this);
}

void EncoderForm::SelectWholeTextOnEntering(std::initializer_list<QLineEdit*> boxes) {
    // Adds to the boxes already listed. The list holds plain pointers and does not own the boxes.
    selectOnEntering_.insert(selectOnEntering_.end(), boxes.begin(), boxes.end());
}

// Every window watches the program's events, so the boxes need no filter of their own.
bool EncoderForm::eventFilter(QObject* watched, QEvent* e) {
    // The selection is queued with the box as its context, so Qt drops the call if the box is
    // destroyed first. The event itself is not consumed; the base class decides the result.
    if (e->type() == QEvent::FocusIn)
        for (QLineEdit* b : selectOnEntering_)
            if (watched == b)
                // After the focus change itself, which may place the caret where the mouse was.
                QMetaObject::invokeMethod(b, [b] { b->selectAll(); }, Qt::QueuedConnection);
    return platform::Form::eventFilter(watched, e);
}

void EncoderForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        // Sharing Command2_Click means that Escape during a run asks it to stop instead of closing
        // the window.
        Command2_Click();
    }
}

void EncoderForm::BrowseFolder(QLineEdit* shown, std::string& folder) { encoderui::BrowseFolder(shown, folder); }

void EncoderForm::InstallServices(EncoderServices& hooks, const std::string& formName) {
    // The services hold no pointer to a window, so they can outlast one.
    hooks.OpenSounding = encoderui::OpenNextSounding;
    hooks.InfoBox = encoderui::ShowNotice;
    hooks.DoEvents = [] { platform::DoEvents(); };
    // The window is looked up by name at each progress text, and the text is dropped when no
    // window of that name is loaded.
    hooks.Progress = encoderui::ProgressLine(formName, &EncoderForm::Label2);
}

}  // namespace velt
