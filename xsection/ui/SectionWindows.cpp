/*
 * Builds the dialog that selects soundings either by every i'th or by a range, and registers the
 * section's windows and the hooks that open them. The dialog keeps its answers in a model:
 * TakeTexts copies the boxes into it, and Sync copies texts, choice and enabled state back to the
 * widgets. Typed text reaches the model when a box loses the focus or OK is pressed, so Sync,
 * which overwrites the boxes, shows what was last taken. RegisterSectionWindows has to run before
 * a hook that opens a window by name is used.
 */
#include "xsection/ui/SectionWindows.h"

#include <QEvent>
#include <QFont>
#include <QKeySequence>
#include <QGridLayout>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "core/ProgramState.h"
#include "core/Hooks.h"
#include "core/StartupState.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/WindowSwitch.h"
#include "platform/QtText.h"
#include "sounding/SoundingIndex.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CreateSection.h"
#include "xsection/SectionCommands.h"
#include "xsection/SectionFileList.h"
#include "xsection/SectionState.h"
#include "xsection/ui/AreaMapForm.h"
#include "xsection/ui/CrossSectionBatchForm.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionUpdateForm.h"
#include "xsection/ui/CrossSectionXForm.h"
#include "xsection/ui/DiagramXForm.h"
#include "xsection/ui/FileXInfoForm.h"
#include "xsection/ui/SectionPicture.h"
#include "xsection/ui/ToolXSectionForm.h"

namespace velt {

namespace {

// The form's constructor, its registration and the call that shows it share this one name; if they
// differed, the window would not be found.
constexpr const char* kSelectionWindowName = "InputCrossData";

// Returns the same pointer, so a widget can be made, named and stored in one expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// The program options as the DCAPE warning opens them: the window at its tab 2.
void ShowProgramOptions() {
    // The tab is chosen before the window is opened. An unset hook is thrown as an error with its
    // name instead of being called.
    FileCmd.ConfigTab = 2;
    if (!CommandWindows.Config) throw HookMissing("CommandWindows.Config");
    CommandWindows.Config();
}

}  // namespace

// ---- InputCrossData -------------------------------------------------------------------------------

InputCrossDataForm::InputCrossDataForm() : platform::Form(kSelectionWindowName) {
    auto* client = new QWidget(this);
    auto* grid = new QGridLayout(client);
    // Both radio buttons have the same parent, which is what makes Qt treat them as exclusive.
    // Moved into their frames, they could both be checked.
    SSOption1 = Named(new QRadioButton(client), "SSOption1");
    SSOption2 = Named(new QRadioButton(client), "SSOption2");
    Frame1_0 = Named(new QGroupBox("Select every i'th", client), "Frame1_0");
    Frame1_1 = Named(new QGroupBox("Select a range", client), "Frame1_1");
    auto* every = new QGridLayout(Frame1_0);
    Label1_0 = Named(new QLabel("Starting with sounding #", Frame1_0), "Label1_0");
    Text1 = Named(new QLineEdit(Frame1_0), "Text1");
    Label1_1 = Named(new QLabel("Select every other ", Frame1_0), "Label1_1");
    Text2 = Named(new QLineEdit(Frame1_0), "Text2");
    Label1_2 = Named(new QLabel("soundings.", Frame1_0), "Label1_2");
    every->addWidget(Label1_0, 0, 0);
    every->addWidget(Text1, 0, 1);
    every->addWidget(Label1_1, 1, 0);
    every->addWidget(Text2, 1, 1);
    every->addWidget(Label1_2, 1, 2);
    auto* range = new QGridLayout(Frame1_1);
    Label1_5 = Named(new QLabel("Begin with sounding #", Frame1_1), "Label1_5");
    Text3 = Named(new QLineEdit(Frame1_1), "Text3");
    Label1_4 = Named(new QLabel("End with sounding #", Frame1_1), "Label1_4");
    Text4 = Named(new QLineEdit(Frame1_1), "Text4");
    range->addWidget(Label1_5, 0, 0);
    range->addWidget(Text3, 0, 1);
    range->addWidget(Label1_4, 1, 0);
    range->addWidget(Text4, 1, 1);
    Command1 = Named(new QPushButton("OK", client), "Command1");
    Command2 = Named(new QPushButton("Cancel", client), "Command2");
    grid->addWidget(SSOption1, 0, 0);
    grid->addWidget(Frame1_0, 0, 1);
    grid->addWidget(SSOption2, 1, 0);
    grid->addWidget(Frame1_1, 1, 1);
    grid->addWidget(Command1, 2, 0);
    grid->addWidget(Command2, 2, 1);
    setCentralWidget(client);
    // Sends the boxes' focus events to eventFilter below, which selects and checks their text.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4}) box->installEventFilter(this);

    // The clicked signal comes from the user's click and not from setChecked, so the Sync call
    // here does not start this handler again.
    connect(SSOption1, &QRadioButton::clicked, this, [this] {
        model.SSOption1_Click();
        Sync();
    });
    connect(SSOption2, &QRadioButton::clicked, this, [this] {
        model.SSOption2_Click();
        Sync();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // The texts are taken first, so the model judges what the boxes show now, even if the box
        // being typed in never lost the focus.
        TakeTexts();
        if (model.Command1_Click()) {
            Unload();
            return;
        }
        // When the model refuses, the window stays open and the box named by model.Focus gets the
        // focus. A number outside 1 to 4 yields no box, and the focus stays where it is.
        if (QLineEdit* box = Box(model.Focus)) box->setFocus();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        model.Command2_Click();
        Unload();
    });
}

// The numbers 1 to 4 are shared with model.Focus and model.Validate, so the order here must match
// the model's.
QLineEdit* InputCrossDataForm::Box(int k) const {
    switch (k) {
        case 1: return Text1;
        case 2: return Text2;
        case 3: return Text3;
        case 4: return Text4;
        default: return nullptr;
    }
}

void InputCrossDataForm::TakeTexts() {
    model.Text1 = platform::FromQString(Text1->text());
    model.Text2 = platform::FromQString(Text2->text());
    model.Text3 = platform::FromQString(Text3->text());
    model.Text4 = platform::FromQString(Text4->text());
}

void InputCrossDataForm::Form_Load() {
    // The model is loaded before Sync, which shows its starting values.
    model.Form_Load();
    // A window placed above the screen's top is brought down so that its title bar can be reached:
    // y = -25 becomes 10, and x stays.
    if (pos().y() < 0) move(pos().x(), 10);
    Sync();
}

// The mode test limits this to the close box, and a model already closed is not cancelled again.
// Cancel is left unchanged, so this handler does not hold up the unload.
void InputCrossDataForm::Form_QueryUnload(int& /*Cancel*/, int UnloadMode) {
    // The close box answers as Cancel does.
    if (UnloadMode == platform::unloadmode::FormControlMenu && !model.Closed) model.Command2_Click();
}

void InputCrossDataForm::Sync() {
    setWindowTitle(platform::ToQString(model.Caption));
    // Qt ignores unchecking the checked button of an exclusive pair, so both calls are needed.
    // Going from the first choice to the second, the call on SSOption1 has no effect, and checking
    // SSOption2 then clears it.
    SSOption1->setChecked(model.Every);
    SSOption2->setChecked(!model.Every);
    // The casts give the list one element type; pointers to different widget classes could not be
    // deduced together.
    for (QWidget* w : {static_cast<QWidget*>(Frame1_0), static_cast<QWidget*>(Label1_0), static_cast<QWidget*>(Label1_1),
                       static_cast<QWidget*>(Label1_2), static_cast<QWidget*>(Text1), static_cast<QWidget*>(Text2)})
        w->setEnabled(model.EveryEnabled);
    for (QWidget* w : {static_cast<QWidget*>(Frame1_1), static_cast<QWidget*>(Label1_4), static_cast<QWidget*>(Label1_5),
                       static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4)})
        w->setEnabled(model.RangeEnabled);
    Text1->setText(platform::ToQString(model.Text1));
    Text2->setText(platform::ToQString(model.Text2));
    Text3->setText(platform::ToQString(model.Text3));
    Text4->setText(platform::ToQString(model.Text4));
}

bool InputCrossDataForm::eventFilter(QObject* watched, QEvent* e) {
    for (int k = 1; k <= 4; ++k) {
        QLineEdit* box = Box(k);
        if (!box || watched != box) continue;
        // The selection waits until the present event is done. Made at once, it would be cleared
        // by the mouse press that gave the box its focus.
        if (e->type() == QEvent::FocusIn) QTimer::singleShot(0, box, [box] { box->selectAll(); });
        // The flag stops nested checks. If Text2 is refused on the way to Text3, setting the focus
        // back makes Text3 lose it, which would otherwise check Text3 as well and could pull the
        // focus to and fro.
        if (e->type() == QEvent::FocusOut && !validating_) {
            validating_ = true;
            TakeTexts();
            if (!model.Validate(k)) box->setFocus();
            validating_ = false;
        }
    }
    // The event is passed on in every case, so the boxes still do their own focus handling.
    return platform::Form::eventFilter(watched, e);
}

// ---- Registration ----------------------------------------------------------------------------------

void RegisterSectionWindows() {
    platform::Forms::Register<CrossSectionXForm>(kCreateDialogName);
    platform::Forms::Register<InputCrossDataForm>(kSelectionWindowName);
    RegisterCrossSectionForm();
    platform::Forms::Register<FileXInfoForm>(kFileXInfoName);
    RegisterBatchLoadWindow();
    RegisterSectionUpdateWindow();
    RegisterSectionSoundingWindows();
    InstallToolXSection();
    InstallDiagramX();
    // Callers reach the windows through these hooks and names, so they need not know the form
    // classes.
    FileListWindows.InputCrossData = [] { platform::Forms::Show(kSelectionWindowName, true); };
    // CommandWindows.Config is looked up when the options are asked for, so it may be set after
    // this registration.
    XDialogLinks.ProgramOptions = ShowProgramOptions;
    XWindowLinks.ShowCreateDialog = [] { platform::Forms::Show(kCreateDialogName, true); };
    XWindowLinks.ShowProperties = [] { platform::Forms::Show(kFileXInfoName, true); };
    // The main window's cross-section command hands over to the section window.
    MainMenuCommands["mnuCross"] = mnuCross_Click;
}

}  // namespace velt
