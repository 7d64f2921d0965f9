/*
 * Builds the small question and notice windows for data errors, sounding filters, duplicate levels
 * and the station list, and puts them behind hooks that other code calls. RegisterPromptWindows
 * registers the window classes and fills the hooks; it has to run before a hook is used. A hook
 * shows its window modally, or supplies a fixed answer when nobody can respond. Answers mostly
 * travel through shared words (Words.MSG, Filtering.test1, Helpers, Sys.FilterNoteMonth) that
 * outlive the window, so the load steps reset most of them first and the hooks or their callers
 * read them afterwards. EditVELT and STNConverter keep their result in a member instead.
 */
#include "tools/text/ui/PromptWindows.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <ctime>

#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "decoders/DecoderHelpers.h"
#include "decoders/DecoderState.h"
#include "diagram/LayerUtilities.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/MainWindowState.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "tools/text/StationLists.h"
#include "tools/text/ui/NotePadWindow.h"
#include "xsection/SectionInput.h"

namespace velt {

namespace {

// Twips per pixel. Sizes written in twips are divided by it in integer arithmetic, so fractions
// are dropped: 5500 / 15 gives 366 pixels.
constexpr int kTwips = 15;
// Held as a std::string so that string literals can be joined to it with + on either side.
const std::string kCrLf2(vb::CrLf2);

// The parent owns the label, so nothing here deletes it. Word wrap lets the long explanations
// follow the window's width instead of forcing it wide.
QLabel* WrappedLabel(QWidget* parent, const char* name, const std::string& text = {}) {
    auto* l = new QLabel(platform::ToQString(text), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

// The object name lets the control be found by name through Qt's object tree. The caption is
// button text, where a single ampersand would mark a shortcut key and not be shown.
QPushButton* Button(QWidget* parent, const char* name, const std::string& caption) {
    auto* b = new QPushButton(platform::ToQString(caption), parent);
    b->setObjectName(name);
    return b;
}

// A window that would open above the screen comes down to 10 twips.
void KeepBelowTop(QWidget& w) {
    // The integer division 10 / 15 is 0, so the added 1 is what puts the window one pixel below
    // the top edge. A window already at y 0 or lower is not moved.
    if (w.y() < 0) w.move(w.x(), 10 / kTwips + 1);
}

// Gives a form its central widget with an empty vertical layout and hands back both: the widget as
// the result, to be the parent of the controls, and the layout through the reference. Callers add
// the controls to the layout themselves, and that order is the order on screen.
QWidget* Column(platform::Form& f, QVBoxLayout*& column) {
    auto* area = new QWidget(&f);
    column = new QVBoxLayout(area);
    // The windows keep the heights they are given (their lower parts show by growing them).
    column->setSizeConstraint(QLayout::SetNoConstraint);
    // An explicit minimum size takes the place of the one Qt would derive from the contents.
    // Without it the window could not be made shorter than its controls, and EditVELT depends on
    // being opened too short to show everything.
    area->setMinimumSize(1, 1);
    f.setCentralWidget(area);
    return area;
}

}  // namespace

// ---- EditVELT -----------------------------------------------------------------------------------

EditVELT::EditVELT() : platform::Form("EditVELT") {
    setWindowTitle(" Data Error Options . . .");
    QVBoxLayout* c = nullptr;
    QWidget* a = Column(*this, c);
    Label1 = WrappedLabel(a, "Label1", "1.  Cancel Data Processing.");
    Command3 = Button(a, "Command3", "Cancel");
    Label2 = WrappedLabel(a, "Label2", "2.  View && Edit Data.");
    // A label with no buddy shows ampersands literally, so the doubled one passed above is
    // replaced by a single one.
    Label2->setText("2.  View & Edit Data.");
    Command1 = Button(a, "Command1", "Source Data Editor - same as the F4 shortcut    ");
    Command2 = Button(a, "Command2", "DeCoded Data Editor - same as the F3 shortcut");
    Label4 = WrappedLabel(a, "Label4",
                          "For files containing multiple soundings, choose the CANCEL button, then use the EDIT menu's "
                          "\"Edit Entire Source File\" option. ");
    Label3 = WrappedLabel(a, "Label3", "3.  Automatically Fix Data.");
    Command4 = Button(a, "Command4", "Fix T/Td data");
    Command6 = Button(a, "Command6", "Stop Loop");
    Label5 = WrappedLabel(a, "Label5",
                          "This \"fix\" adjusts the Dewpoint (Td) to the same value as the Temperautre (T).  This fix does "
                          "not change the file copy but only makes a temporary change to the virtual data.  Note that "
                          "this is not necessarily the best fix for this data as it only allows data processing to "
                          "continue without error.  Note that the best fix for this problem is to contact the source of "
                          "the bad data and request that WMO standards be followed.  ");
    Label6 = WrappedLabel(a, "Label6",
                          "After clicking the Restart button, this fix will be applied to all identified data problems "
                          "while this session of VELT is active.  This fix will terminate when this session of VELT is "
                          "closed.");
    Command5 = Button(a, "Command5", "Restart Data Processing with T/Td Fix");
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Command3, Label2, Command1, Command2, Label4, Label3,
                                                       Command4, Command6, Label5, Label6, Command5})
        c->addWidget(w);
    c->addStretch();
    // The code given to Answer is the result of ShowEditVELT: 1 source editor, 2 decoded data
    // editor, 3 cancel, 4 restart with the T/Td fix, 9 stop the loop. Callers depend on these
    // numbers, not on the order of the buttons.
    connect(Command1, &QPushButton::clicked, this, [this] { Answer(1); });
    connect(Command2, &QPushButton::clicked, this, [this] { Answer(2); });
    connect(Command3, &QPushButton::clicked, this, [this] { Answer(3); });
    connect(Command5, &QPushButton::clicked, this, [this] { Answer(4); });
    connect(Command6, &QPushButton::clicked, this, [this] { Answer(9); });
    connect(Command4, &QPushButton::clicked, this, [this] {
        // The explanation and the restart button lie in the part below 5500 twips.
        Command4->setEnabled(false);
        // The casts give the braced list a single element type; labels and a button together would
        // not let the compiler deduce one.
        for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Command5)})
            w->setVisible(true);
        // Grows the height from 366 to 461 pixels and keeps the width, which the user may have
        // changed.
        resize(width(), 6915 / kTwips);
    });
    resize(8000 / kTwips, 3300 / kTwips);
}

void EditVELT::Form_Load() {
    WHATFORM("EditVELT");
    // Zero means no button was pressed. It stays that way if the window is closed by other means,
    // so a caller can tell this from Cancel, which is 3.
    test = 0;
    KeepBelowTop(*this);
}

// Puts the window back into its short form on activation, even if the fix part had been unfolded:
// the explanation and restart button are hidden and Command4 can be pressed again.
void EditVELT::Form_Activate() {
    // The three numbered choices; the fix only for a dew point above the temperature.
    const bool tTd = Words.ErrorMSG == "T/Td";
    Command4->setVisible(tTd);
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Command5)})
        w->setVisible(false);
    Command4->setEnabled(true);
    // A sounding of a cross-section has no source file to edit.
    Command1->setEnabled(Words.OtherMSG != "Xsection");
    // Stopping is offered only while a scroll or a loop is under way, which a non-empty key in
    // either word signals.
    Command6->setVisible(!Modes.ScrollKey.empty() || !MainWin.LoopKey.empty());
    // With the T/Td fix on offer the window is 366 pixels high, otherwise 220, before any
    // unfolding.
    resize(width(), (tTd ? 5500 : 3300) / kTwips);
    update();
}

void EditVELT::Answer(int code) {
    // The code must be stored before the unload, because the handler connected in ShowEditVELT
    // reads it while the form is going away.
    test = code;
    Unload(platform::unloadmode::FormCode);
}

// Shows the data error window and returns the code of the button pressed, or 0 if there was none.
// The class must already be registered under this name.
int ShowEditVELT() {
    int answer = 0;
    // Loaded ahead of Show so that there is a form to connect to before the modal wait begins.
    platform::Forms::Load<EditVELT>("EditVELT");
    auto* f = dynamic_cast<EditVELT*>(platform::Forms::Find("EditVELT"));
    // Copies the code out while the form still exists; after Show returns it may be gone, so f is
    // not touched again. Capturing the local by reference relies on Show blocking until the window
    // has closed.
    QObject::connect(f, &platform::Form::hiddenOrUnloaded, f, [&answer, f] { answer = f->test; });
    platform::Forms::Show("EditVELT", true);
    return answer;
}

// ---- FilterNote ---------------------------------------------------------------------------------

FilterNote::FilterNote() : platform::Form("FilterNote") {
    setWindowTitle(" High Density Sounding");
    QVBoxLayout* c = nullptr;
    QWidget* a = Column(*this, c);
    Label1 = WrappedLabel(a, "Label1");
    Label2 = WrappedLabel(a, "Label2");
    Frame1 = new QGroupBox("Display this message . . .", a);
    Frame1->setObjectName("Frame1");
    auto* options = new QVBoxLayout(Frame1);
    Option1 = new QRadioButton(" Always", Frame1);
    Option2 = new QRadioButton(" Once each month", Frame1);
    Option3 = new QRadioButton(" Never again", Frame1);
    Option1->setObjectName("Option1");
    Option2->setObjectName("Option2");
    Option3->setObjectName("Option3");
    for (QRadioButton* o : {Option1, Option2, Option3}) options->addWidget(o);
    SSCommand1 = Button(a, "SSCommand1", "Filter Sounding ");
    SSCommand2 = Button(a, "SSCommand2", "Do not filter");
    SSCommand3 = Button(a, "SSCommand3", "Help");
    for (QWidget* w : std::initializer_list<QWidget*>{SSCommand1, Label1, Label2, Frame1, SSCommand2, SSCommand3}) c->addWidget(w);
    // The options change the setting at once, before any button.
    connect(Option1, &QRadioButton::toggled, this, [](bool on) {
        if (on) Sys.FilterNoteMonth = 0;
    });
    connect(Option2, &QRadioButton::toggled, this, [](bool on) {
        if (!on) return;
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_mon counts from 0, so March, 2, is stored as 3. The setting therefore holds 1 to 12
        // for a month, which leaves 0 free for "Always" and 13 for "Never again".
        Sys.FilterNoteMonth = static_cast<int16_t>(local.tm_mon + 1);
    });
    connect(Option3, &QRadioButton::toggled, this, [](bool on) {
        if (on) Sys.FilterNoteMonth = 13;
    });
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        // The answer is a word in Words.MSG, set before the unload. The exact spelling matters, as
        // it is all the caller gets.
        Words.MSG = "filter";
        Unload(platform::unloadmode::FormCode);
    });
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        Words.MSG = "no filter";
        Unload(platform::unloadmode::FormCode);
    });
    // Help leaves the window open and the question unanswered.
    connect(SSCommand3, &QPushButton::clicked, this, [] { ShowHelp(1840); });
    resize(420, 330);
}

void FilterNote::Form_Load() {
    WHATFORM("FilterNote");
    // Cleared so that closing the window without a choice leaves an empty answer, not a word from
    // an earlier prompt.
    Words.MSG.clear();
    const int16_t kept = Sys.FilterNoteMonth;
    // Values other than 0 and 13 count as a month, so a kept 5 selects "Once each month".
    QRadioButton* chosen = kept == 0 ? Option1 : kept == 13 ? Option3 : Option2;
    {
        // Selecting the option that matches the setting must not change it.
        const QSignalBlocker b(chosen);
        chosen->setChecked(true);
    }
    Label1->setText(
        "Recommend this sounding be filtered before continuing.  Filtering will smooth graphical analsyses displays and "
        "reduce noise.");
    Label2->setText("The FILTER command is always available from the EDIT Menu.");
    // Makes filtering the answer to the Enter key, the same answer the hook gives when nobody can
    // be asked.
    SSCommand1->setDefault(true);
    SSCommand1->setFocus();
    KeepBelowTop(*this);
}

// ---- FilterSoundOne / FilterSoundTwo ------------------------------------------------------------

FilterSoundOne::FilterSoundOne() : platform::Form("FilterSoundOne") {
    setWindowTitle(" VELT sounding filter process . . .");
    QVBoxLayout* c = nullptr;
    QWidget* a = Column(*this, c);
    Label1 = WrappedLabel(a, "Label1");
    Check1 = new QCheckBox(" Do not ask again -- always filter sounding.", a);
    Check1->setObjectName("Check1");
    Command1 = Button(a, "Command1", "Continue");
    c->addWidget(Label1);
    c->addWidget(Check1);
    c->addWidget(Command1);
    // The tick is mirrored at once into the shared word, so it can still be read after the window
    // is gone.
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { Filtering.test1 = on ? 1 : 0; });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Replaces the "Exit" that Form_Load put there; a window closed in another way keeps
        // "Exit".
        Words.MSG = "Continue";
        Unload(platform::unloadmode::FormCode);
    });
    resize(480, 260);
}

void FilterSoundOne::Form_Load() {
    WHATFORM("FilterSoundOne");
    // Words.MSG is input here and output later: "x-Section" selects the wording of the restore
    // notice, anything else that of the filter question. It has to be tested before it is
    // overwritten below.
    if (Words.MSG != "x-Section") {
        Label1->setText(
            "This filter reduces the selected sounding to the conventional WMO-coded data levels: mandatory, standard, "
            "and significant.  The sounding's source file is not altered, until specifically saved using the File/Save "
            "command.  Use the Restore command to automatically retrieve the original sounding data.");
        Check1->move(1800 / kTwips, Check1->y());
    } else {
        Label1->setText(platform::ToQString(
            "You can return to the original diagram display by selecting the RESTORE menu option.  The RESTORE option "
            "is now available on the Menu Bar." +
            kCrLf2 + "This sectional's dataset can be saved using the File menu's 'Save...' option."));
        setWindowTitle(" Restore Menu Option");
        Check1->setText(" Do not ask again.");
        Check1->move(2880 / kTwips, Check1->y());
    }
    // Assumes the user backs out until Continue is pressed. Moving this above the test would make
    // the restore notice show the filter text.
    Words.MSG = "Exit";
    Filtering.test1 = 0;
    KeepBelowTop(*this);
}

FilterSoundTwo::FilterSoundTwo() : platform::Form("FilterSoundTwo") {
    setWindowTitle(" Filter results");
    QVBoxLayout* c = nullptr;
    QWidget* a = Column(*this, c);
    Label1 = WrappedLabel(a, "Label1");
    Check1 = new QCheckBox(" Do not show again.", a);
    Check1->setObjectName("Check1");
    Command1 = Button(a, "Command1", "Continue");
    c->addWidget(Label1);
    c->addWidget(Check1);
    c->addWidget(Command1);
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { Filtering.test1 = on ? 1 : 0; });
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
    resize(420, 220);
}

void FilterSoundTwo::Form_Load() {
    WHATFORM("FilterSoundTwo");
    // The result text must be in Filtering.A_s before the window loads; it is read once, here.
    Label1->setText(platform::ToQString(Filtering.A_s));
    Filtering.test1 = 0;
    KeepBelowTop(*this);
}

// ---- CSVerrDisplay ------------------------------------------------------------------------------

CSVerrDisplay::CSVerrDisplay() : platform::Form("CSVerrDisplay") {
    QVBoxLayout* c = nullptr;
    QWidget* a = Column(*this, c);
    Label1 = WrappedLabel(a, "Label1", "File:");
    Label2 = WrappedLabel(a, "Label2", "This CSV data file contains ....");
    Label3 = WrappedLabel(a, "Label3", "Duplicate data will always be deleted during looping or batch processing.");
    SSCommand1 = Button(a, "SSCommand1", "Delete Duplicate Data");
    SSCommand2 = Button(a, "SSCommand2", "Accept Duplicate Data");
    SSCommand3 = Button(a, "SSCommand3", "View Duplicate Data");
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, SSCommand1, SSCommand2, SSCommand3}) c->addWidget(w);
    // Both answers hide the window and do not unload it. DuplicateReportWindow is waiting in its
    // modal Show and does the unloading itself once that returns.
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        Helpers.DupeAction = 0;
        Helpers.DupeAnswer = 1;
        hide();
    });
    connect(SSCommand2, &QPushButton::clicked, this, [this] {
        // Accepting is the pair -1 and 2, deleting the pair 0 and 1. The two words are set
        // together so that they agree.
        Helpers.DupeAction = -1;
        Helpers.DupeAnswer = 2;
        hide();
    });
    connect(SSCommand3, &QPushButton::clicked, this, [] {
        // The report window over this one, which stays open.
        Words.MSG = "CSVerror";
        if (CommandWindows.Notes) CommandWindows.Notes();
    });
    resize(520, 300);
}

void CSVerrDisplay::Form_Load() {
    WHATFORM("CSVerrDisplay");
    platform::CurrentServices().Beep();
    move(2000 / kTwips, 2500 / kTwips);
    setWindowTitle(platform::ToQString(" " + Snd.DataForm_s + " Data -- Duplicate Level Report"));
    // The file name and data form come from the current sounding at load time, while Label2 with
    // the counts is filled by DuplicateReportWindow.
    Label1->setText(platform::ToQString("File:  " + Snd.VELTNAME));
}

void CSVerrDisplay::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // The close box only hides the window; both answers stay as they were.
    if (UnloadMode == platform::unloadmode::FormControlMenu) {
        // Cancels only the close box's own unload. An unload requested by code passes through,
        // which DuplicateReportWindow needs to get rid of the hidden form.
        Cancel = 1;
        hide();
    }
}

// ---- STNConverter -------------------------------------------------------------------------------

STNConverter::STNConverter() : platform::Form("STNConverter") {
    setWindowTitle("  VELT.STN Conversion Utility");
    QVBoxLayout* c = nullptr;
    QWidget* a = Column(*this, c);
    Label1 = WrappedLabel(a, "Label1");
    Command1 = Button(a, "Command1", "Automatically update my VELT.STN file.");
    Command2 = Button(a, "Command2", "Do not update my VELT.STN file.");
    c->addWidget(Label1);
    c->addWidget(Command1);
    c->addWidget(Command2);
    connect(Command1, &QPushButton::clicked, this, [this] {
        platform::SetProgramPointer(platform::kBusyPointer);
        // Works on the list in the program directory given by Paths.DriveP. The pointer is
        // restored before any message box, so the user does not face a question with the busy
        // pointer.
        const StationConversion r = ConvertStationList(Paths.DriveP);
        platform::SetProgramPointer(platform::kDefaultPointer);
        if (!r.converted) {
            platform::CurrentPrompts().MsgBox(r.problem, platform::style::Exclamation, "VELT.STN has not been updated");
        }
        // Stored before the unload, since Form_Unload chooses its message by it. After a failed
        // conversion the user sees two boxes: the problem here, then the general warning.
        converted = r.converted;
        Unload(platform::unloadmode::FormCode);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
    resize(480, 260);
}

void STNConverter::Form_Load() {
    WHATFORM("STNConverter");
    // Leaves "not converted" as the outcome of every way out except a successful conversion, the
    // close box included.
    converted = false;
    if (const QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        // Centres on the area left free by panels and taskbars. For 480x260 in a free area of
        // 1920x1040 at the origin, the centre 959,519 gives a top left corner of 719,389.
        move(g.center() - QPoint(width() / 2, height() / 2));
    }
    Label1->setText(platform::ToQString("Your VELT.STN Locator file needs to be updated." + kCrLf2 +
                                        "Station coordinates are now listed in 'decimal-degrees' format .vs. "
                                        "'degress.minutes' format." +
                                        kCrLf2 + "Prior to conversion, your current VELT.STN file will be renamed as VELTSTN.BAK"));
    platform::CurrentServices().Beep();
}

// Reports the outcome however the window was closed. Cancel is left alone, so the window can be
// closed without converting.
void STNConverter::Form_Unload(int& /*Cancel*/) {
    if (converted)
        platform::CurrentPrompts().MsgBox("Your prior locator file is now VELTSTN.BAK.", platform::style::OKOnly,
                                          "VELT.STN has been updated");
    else
        platform::CurrentPrompts().MsgBox("Station coordinate values will be used incorrectly." + kCrLf2 +
                                              "This message will reappear until conversion is complete.",
                                          platform::style::Exclamation, "WARNING ... VELT.STN has not been updated");
}

// Registers the class itself, so it does not depend on RegisterPromptWindows having run.
void ShowStationConverter() {
    platform::Forms::Register<STNConverter>("STNConverter");
    platform::Forms::Show("STNConverter", true);
}

// ---- The hooks ------------------------------------------------------------------------------------

void RegisterPromptWindows() {
    platform::Forms::Register<EditVELT>("EditVELT");
    // The class keyword makes the name mean the type even where a function or variable called
    // FilterNote is also visible.
    platform::Forms::Register<class FilterNote>("FilterNote");
    platform::Forms::Register<FilterSoundOne>("FilterSoundOne");
    platform::Forms::Register<FilterSoundTwo>("FilterSoundTwo");
    platform::Forms::Register<CSVerrDisplay>("CSVerrDisplay");
    platform::Forms::Register<STNConverter>("STNConverter");
    // Where nobody can answer, each gives what its box's default button gave.
    DataErrorWindow = [] {
        // 3 is the code of EditVELT's Cancel button, so callers handle an unattended run just like
        // a user who cancels.
        if (Modes.unattended() || NobodyToAsk()) return 3;  // processing stops
        return ShowEditVELT();
    };
    FilterNoteWindow = [] {
        // Tests only whether somebody can be asked; unlike the filter windows below, an unattended
        // mode alone does not suppress this question.
        if (NobodyToAsk()) {
            Words.MSG = "filter";
            return;
        }
        platform::Forms::Show("FilterNote", true);
    };
    // A run nobody watches goes on as if Continue was pressed, and sees no result.
    FilterWindows.FilterSoundOne = [] {
        if (Modes.unattended() || NobodyToAsk()) {
            Words.MSG = "Continue";
            // Cleared because the window that would have reset it is not loaded; an old tick would
            // otherwise pass for "always filter".
            Filtering.test1 = 0;
            return;
        }
        platform::Forms::Show("FilterSoundOne", true);
    };
    FilterWindows.FilterSoundTwo = [] {
        // Reset before the test, so the caller reads 0 and not an older tick when the result is
        // not shown.
        Filtering.test1 = 0;
        if (!Modes.unattended() && !NobodyToAsk()) platform::Forms::Show("FilterSoundTwo", true);
    };
    XInputLinks.RestoreNotice = [] {
        if (NobodyToAsk()) {
            Words.MSG = "Continue";
            return true;
        }
        // Tells FilterSoundOne's load step to use the restore wording; that step then replaces it
        // with "Exit".
        Words.MSG = "x-Section";
        platform::Forms::Show("FilterSoundOne", true);
        // True only if the box was ticked and Continue pressed. Ticking it and then using the
        // close box leaves "Exit" and gives false, so the notice is not switched off by accident.
        return Words.MSG != "Exit" && Filtering.test1 == 1;
    };
    DuplicateReportWindow = [](long pressureLevels, long windLevels) {
        if (NobodyToAsk()) {
            // The same pair the Delete button sets: duplicates are removed when nobody can decide.
            Helpers.DupeAction = 0;
            Helpers.DupeAnswer = 1;
            return;
        }
        // The form is loaded first so that its label can be filled with the counts before it
        // appears.
        auto& f = platform::Forms::Load<CSVerrDisplay>("CSVerrDisplay");
        // No literal here has a space before a number: the text counts on the leading space
        // Basic's Str gives to numbers that are not negative, so 3 reads "contains 3 duplicate".
        f.Label2->setText(platform::ToQString("This " + Snd.DataForm_s + " data file contains" + vb::Str(pressureLevels) +
                                              " duplicate pressure/temperature levels and" + vb::Str(windLevels) +
                                              " duplicate height/wind levels." +
                                              "  Deletion of the duplicate level data is recommended." +
                                              "  Acceptance of the duplicate data may cause unexpected problems or "
                                              "program errors when performing sounding analyses or during graphic "
                                              "interactions."));
        platform::Forms::Show("CSVerrDisplay", true);
        // Hidden by its buttons or its close box; the next question loads it anew.
        platform::Forms::Unload("CSVerrDisplay");
    };
}

}  // namespace velt
