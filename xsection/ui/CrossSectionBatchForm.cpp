/*
 * Shows the batch options window and keeps its controls and the shared BatchImage state in step.
 * Form_Load reads the stored settings and fills the controls; from then on each user change is
 * written by a signal handler straight into BatchImage, XTitles or XValues, with no separate copy
 * held in the window. Saving is a step of its own, through the save button or Enter, and unloading
 * reads the stored batch settings again. The naming mode and the image type decide together which
 * filename controls can be used, while the export flag governs the export group.
 */
#include "xsection/ui/CrossSectionBatchForm.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/HelpAccess.h"
#include "core/ScreenMetrics.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/BatchLoadOptions.h"
#include "xsection/SectionMenus.h"
#include "xsection/SectionTitles.h"
#include "xsection/SectionLayers.h"

namespace velt {

namespace {

// Gives the widget its object name and returns it with its own type, so creation, naming and
// assignment to the member fit in one expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

QString Q(const std::string& s) { return platform::ToQString(s); }
std::string S(const QString& s) { return platform::FromQString(s); }
// True is stored as -1, not 1. ExportControls compares BatchExport with exactly -1, so a flag
// written as 1 would leave the export controls disabled.
int16_t Flag(bool on) { return on ? int16_t{-1} : int16_t{0}; }

// The name box checks the token template when the focus leaves it.
class NameBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Returns true when the focus may go and false when the box should take it back. An empty
    // function means no check.
    std::function<bool()> leaving;

protected:
    // The focus has already moved when this runs, so taking it back is queued for the next turn of
    // the event loop instead of being done inside the focus change. With the box as the timer's
    // context, the call is dropped if the box is destroyed first.
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        if (leaving && !leaving()) QTimer::singleShot(0, this, [this] { setFocus(); });
    }
};

}  // namespace

// Builds the controls first and connects them afterwards; their values come later, in Form_Load.
// The widgets belong to their Qt parents, so the member pointers own nothing.
CrossSectionBatchForm::CrossSectionBatchForm() : platform::Form(kBatchLoadWindowName) {
    SetKeyPreview(true);
    setWindowTitle(" Time-Height Diagram Batch-Load Options");
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);

    Label1_1 = Named(new QLabel(kBatchFormatLine, client), "Label1_1");
    Label1_1->setToolTip("Wildcard asterisks (*) can be used in the Filename");
    // A label paints no background of its own by default; without this the yellow Window colour
    // set below would not show.
    Label1_1->setAutoFillBackground(true);
    QPalette yellow = Label1_1->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 220));
    Label1_1->setPalette(yellow);
    column->addWidget(Label1_1);
    SSCommand1 = Named(new QPushButton("Config# -- Configuration Options", client), "SSCommand1");
    column->addWidget(SSCommand1);

    SSFrame4 = Named(new QGroupBox("Image Capture Options", client), "SSFrame4");
    auto* image = new QGridLayout(SSFrame4);
    image->addWidget(new QLabel("Save as:", SSFrame4), 0, 0);
    Combo2 = Named(new QComboBox(SSFrame4), "Combo2");
    image->addWidget(Combo2, 0, 1);
    SSCommand9 = Named(new QPushButton("Path:", SSFrame4), "SSCommand9");
    Text6 = Named(new QLineEdit(SSFrame4), "Text6");
    // Read-only because the folder comes from ChooseFolder, which also puts the closing slash on
    // it; typed text would bypass that.
    Text6->setReadOnly(true);
    image->addWidget(SSCommand9, 1, 0);
    image->addWidget(Text6, 1, 1, 1, 3);
    // Radio buttons exclude each other within one parent. The three naming choices sit in SSFrame4
    // and the two sounding choices in SSFrame1, so picking one of either set leaves the other
    // alone.
    Option1 = Named(new QRadioButton("Automatic", SSFrame4), "Option1");
    Option1->setToolTip("The filename will be the Filename of the input datafile");
    Option2 = Named(new QRadioButton("Manual", SSFrame4), "Option2");
    Option2->setToolTip("The same Filename will used for all images");
    Option6 = Named(new QRadioButton("Manual/Tokens", SSFrame4), "Option6");
    Option6->setToolTip("Uses optional Time Tokens");
    image->addWidget(Option1, 2, 0);
    image->addWidget(Option2, 2, 1);
    image->addWidget(Option6, 2, 2);
    image->addWidget(new QLabel("Filename:", SSFrame4), 3, 0);
    // The pointer is kept with its own type because the leaving callback, set further down, cannot
    // be reached through Text5, a plain QLineEdit pointer.
    auto* nameBox = new NameBox(SSFrame4);
    Text5 = Named(static_cast<QLineEdit*>(nameBox), "Text5");
    image->addWidget(Text5, 3, 1, 1, 2);
    SSCommand25 = Named(new QPushButton("Display Token options", SSFrame4), "SSCommand25");
    image->addWidget(SSCommand25, 3, 3);
    SSCheck15 = Named(new QCheckBox(" FTP saved image", SSFrame4), "SSCheck15");
    SSCommand15 = Named(new QPushButton("FTP Settings", SSFrame4), "SSCommand15");
    image->addWidget(SSCheck15, 4, 0, 1, 2);
    image->addWidget(SSCommand15, 4, 2);
    column->addWidget(SSFrame4);

    SSFrame1 = Named(new QGroupBox(" Export Data Options", client), "SSFrame1");
    auto* exp = new QGridLayout(SSFrame1);
    SScheck7 = Named(new QCheckBox(" Produce a data export file", SSFrame1), "SScheck7");
    SScheck7->setToolTip("Uses the Export Data configuration settings");
    SSCommand7 = Named(new QPushButton("Data export configuration settings", SSFrame1), "SSCommand7");
    exp->addWidget(SScheck7, 0, 0, 1, 2);
    exp->addWidget(SSCommand7, 0, 2);
    SSOption1 = Named(new QRadioButton(" All soundings, or", SSFrame1), "SSOption1");
    SSOption2 = Named(new QRadioButton(" Last sounding only", SSFrame1), "SSOption2");
    exp->addWidget(SSOption1, 1, 0);
    exp->addWidget(SSOption2, 1, 1);
    SSCommand6 = Named(new QPushButton("Save export data to...", SSFrame1), "SSCommand6");
    Text8 = Named(new QLineEdit(SSFrame1), "Text8");
    Text8->setReadOnly(true);
    exp->addWidget(SSCommand6, 2, 0);
    exp->addWidget(Text8, 2, 1, 1, 2);
    SSCheck18 = Named(new QCheckBox(" FTP saved file", SSFrame1), "SSCheck18");
    SSCommand18 = Named(new QPushButton("FTP Settings", SSFrame1), "SSCommand18");
    exp->addWidget(SSCheck18, 3, 0, 1, 2);
    exp->addWidget(SSCommand18, 3, 2);
    column->addWidget(SSFrame1);

    SSCheck1 = Named(new QCheckBox(" Display a Title above the plotted diagram.", client), "SSCheck1");
    SSCheck2 = Named(new QCheckBox(" Print source data for selected toolbar analysis.", client), "SSCheck2");
    SSCheck14 = Named(new QCheckBox(" Beep after Batch completion.", client), "SSCheck14");
    SSCheck13 = Named(new QCheckBox(" Exit VELT after completing a Batch command.", client), "SSCheck13");
    SSCheck13->setToolTip("Also includes Windows script commands");
    for (QWidget* w : {static_cast<QWidget*>(SSCheck1), static_cast<QWidget*>(SSCheck2), static_cast<QWidget*>(SSCheck14),
                       static_cast<QWidget*>(SSCheck13)})
        column->addWidget(w);
    Label1_2 = Named(new QLabel(client), "Label1_2");
    column->addWidget(Label1_2);
    auto* buttons = new QGridLayout();
    // The doubled ampersand shows as one; a single one would be taken as the mark of an access
    // key.
    Command1 = Named(new QPushButton("Save current Diagram, Analyses, Image && Export settings", client), "Command1");
    Command4 = Named(new QPushButton("Exit", client), "Command4");
    Command3 = Named(new QPushButton("Help", client), "Command3");
    Command2 = Named(new QPushButton("Video", client), "Command2");
    buttons->addWidget(Command1, 0, 0, 1, 4);
    buttons->addWidget(Command4, 1, 0);
    buttons->addWidget(Command3, 1, 1);
    buttons->addWidget(Command2, 1, 2);
    column->addLayout(buttons);
    setCentralWidget(client);

    // textActivated comes only from a choice by the user, not from setCurrentText in Form_Load.
    // The type is stored before ImageTypeChosen runs, since that method reads it from BatchImage.
    connect(Combo2, &QComboBox::textActivated, this, [this](const QString& t) {
        BatchImage.BatchImageType = S(t);
        ImageTypeChosen();
    });
    connect(Option1, &QRadioButton::clicked, this, [this] { NamingChosen("Automatic"); });
    connect(Option2, &QRadioButton::clicked, this, [this] { NamingChosen("Manual"); });
    connect(Option6, &QRadioButton::clicked, this, [this] { NamingChosen("Manual/Tokens"); });
    // textEdited is not sent for setText, so the notice that NamingChosen puts in the box for
    // automatic names is never passed on as a typed name.
    connect(Text5, &QLineEdit::textEdited, this, [](const QString& t) { BatchNameTyped(S(t)); });
    // Only the token mode is checked. In the other modes, or when BadTokenCharacter finds nothing,
    // the focus may leave; otherwise the message names the character and false brings the focus
    // back.
    nameBox->leaving = [this] {
        if (BatchImage.BatchMode_s != "Manual/Tokens") return true;
        const std::optional<char> bad = BadTokenCharacter(S(Text5->text()));
        if (!bad) return true;
        platform::CurrentPrompts().MsgBox("The  " + std::string(1, *bad) + "  character can not be used in the filename.",
                                          platform::style::Exclamation, "Bad character found");
        return false;
    };
    // toggled is also sent when Form_Load ticks a box. That does no harm here, as the handler only
    // writes back the on or off state just read.
    connect(SSCheck15, &QCheckBox::toggled, this, [](bool on) { BatchImage.BatchImageUpload = Flag(on); });
    connect(SSCheck14, &QCheckBox::toggled, this, [](bool on) { BatchImage.BatchBeep = Flag(on); });
    connect(SSCheck13, &QCheckBox::toggled, this, [](bool on) { BatchImage.BatchExit = Flag(on); });
    connect(SSCheck18, &QCheckBox::toggled, this, [](bool on) { BatchImage.BatchExportUpload = Flag(on); });
    connect(SSCheck1, &QCheckBox::toggled, this, [](bool on) { XTitles.BatchTitle = Flag(on); });
    connect(SSCheck2, &QCheckBox::toggled, this, [](bool on) { XValues.PrintSourceData = Flag(on); });
    // While Form_Load fills the controls this handler does nothing; Form_Load calls ExportControls
    // itself once the group has its values.
    connect(SScheck7, &QCheckBox::toggled, this, [this](bool on) {
        if (loading_) return;
        BatchImage.BatchExport = Flag(on);
        ExportControls();
    });
    connect(SSOption1, &QRadioButton::clicked, this, [] { BatchImage.BatchExportWhich = "All"; });
    connect(SSOption2, &QRadioButton::clicked, this, [] { BatchImage.BatchExportWhich = "Last"; });
    // The folder field is passed by reference, so ChooseFolder updates BatchImage and the box
    // together.
    connect(SSCommand9, &QPushButton::clicked, this,
            [this] { ChooseFolder("Identify Image Folder", BatchImage.BatchImageFolder, Text6); });
    connect(SSCommand6, &QPushButton::clicked, this,
            [this] { ChooseFolder("Identify Data Folder", BatchImage.BatchExportFolder, Text8); });
    connect(SSCommand15, &QPushButton::clicked, this, [] { BatchFtpSettings("BatchXXimage"); });
    connect(SSCommand18, &QPushButton::clicked, this, [] { BatchFtpSettings("BatchXXdata"); });
    connect(SSCommand7, &QPushButton::clicked, this, [] { BatchExportSettings(); });
    connect(SSCommand25, &QPushButton::clicked, this, [] { ShowHelp(2025); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        BatchConfigOptions();
        platform::SetProgramPointer(platform::kDefaultPointer);
        Command1->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, [] { SaveBatchLoadOptions(); });
    // Leaves through Unload, so Form_Unload runs and changes not saved are dropped, just as with
    // Escape.
    connect(Command4, &QPushButton::clicked, this, [this] { Unload(); });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(1537); });
    connect(Command2, &QPushButton::clicked, this, [] { BatchVideo(); });
}

void CrossSectionBatchForm::Form_Load() {
    // Must come first, as the controls below are filled from what it reads. The name b refers to
    // BatchImage itself and is no copy, so writes made by handlers during loading show through it.
    GetBatchImage(kTimeSectionBatch);
    const BatchImageState& b = BatchImage;
    Combo2->clear();
    for (const char* type : {"None", "JPG", "GIF", "TIF", "PNG", "BMP"}) Combo2->addItem(type);
    Combo2->setCurrentText(Q(b.BatchImageType));
    Text6->setText(Q(b.BatchImageFolder));
    // Setting the combo box from code does not run ImageTypeChosen, so the folder and FTP controls
    // are enabled or disabled here. With "PNG" stored they are enabled, with "None" disabled.
    const bool image = b.BatchImageType != "None";
    for (QWidget* w : {static_cast<QWidget*>(SSCommand9), static_cast<QWidget*>(Text6), static_cast<QWidget*>(SSCheck15),
                       static_cast<QWidget*>(SSCommand15)})
        w->setEnabled(image);
    SSCheck15->setChecked(b.BatchImageUpload != 0);
    // Until this is cleared, the export handler is silent and NamingChosen does not move the
    // focus.
    loading_ = true;
    SScheck7->setChecked(b.BatchExport != 0);
    (b.BatchExportWhich == "All" ? SSOption1 : SSOption2)->setChecked(true);
    SSCheck18->setChecked(b.BatchExportUpload != 0);
    Text8->setText(Q(b.BatchExportFolder));
    ExportControls();
    // setChecked sends no clicked signal, so NamingChosen is called directly to set up the name
    // box. A stored mode that matches none of the three texts leaves the naming controls as they
    // were.
    if (b.BatchMode_s == "Automatic") Option1->setChecked(true), NamingChosen("Automatic");
    else if (b.BatchMode_s == "Manual") Option2->setChecked(true), NamingChosen("Manual");
    else if (b.BatchMode_s == "Manual/Tokens") Option6->setChecked(true), NamingChosen("Manual/Tokens");
    loading_ = false;
    SSCheck1->setChecked(XTitles.BatchTitle != 0);
    SSCheck2->setChecked(XValues.PrintSourceData != 0);
    SSCheck14->setChecked(BatchImage.BatchBeep != 0);
    SSCheck13->setChecked(BatchImage.BatchExit != 0);
    Label1_2->setText(BatchAnalysesActive() ? kAnalysesSaved : kNoAnalyses);
    // A window placed above the top of the screen is brought back, with its x kept. The 10 is in
    // twips: at 15 twips per pixel, 10 / 15 is cut to 0, the top row.
    if (pos().y() < 0) move(pos().x(), static_cast<int>(10 / Screen.TwipsY));
}

// Runs after the user picks a type. "None" disables everything about saving an image, the naming
// choices included; any other type enables it all again.
void CrossSectionBatchForm::ImageTypeChosen() {
    const bool image = BatchImage.BatchImageType != "None";
    for (QWidget* w : {static_cast<QWidget*>(SSCommand9), static_cast<QWidget*>(Text6), static_cast<QWidget*>(Text5),
                       static_cast<QWidget*>(SSCheck15), static_cast<QWidget*>(SSCommand15), static_cast<QWidget*>(Option1),
                       static_cast<QWidget*>(Option2), static_cast<QWidget*>(Option6)})
        w->setEnabled(image);
    // In token mode the template is put back in the box from BatchImage, and the token help button
    // shows only while images are saved.
    if (BatchImage.BatchMode_s == "Manual/Tokens") {
        Text5->setText(Q(BatchImage.ImageTokens));
        SSCommand25->setVisible(image);
    }
}

// Stores the mode and makes the name box fit it. "Automatic" shows a fixed notice in a frameless,
// read-only box; "Manual" shows BatchImageName and "Manual/Tokens" shows ImageTokens, both
// editable. The two texts are kept apart, so switching modes does not mix them.
void CrossSectionBatchForm::NamingChosen(const std::string& mode) {
    BatchImage.BatchMode_s = mode;
    if (mode == "Automatic") {
        Text5->setText("Names will be system generated");
        Text5->setFrame(false);
        Text5->setReadOnly(true);
        SSCommand25->setVisible(false);
        return;
    }
    // Undoes what the automatic mode did to the box; without this it would stay read-only after a
    // switch to a manual mode.
    Text5->setFrame(true);
    Text5->setReadOnly(false);
    const bool tokens = mode == "Manual/Tokens";
    Text5->setText(Q(tokens ? BatchImage.ImageTokens : BatchImage.BatchImageName));
    SSCommand25->setVisible(tokens);
    if (!loading_) (tokens ? Option6 : Option2)->setFocus();
}

// Follows BatchExport, so the flag must be set before the call. The export check box and its
// configuration button are not in the list and stay usable with export off.
void CrossSectionBatchForm::ExportControls() {
    const bool on = BatchImage.BatchExport == -1;
    for (QWidget* w : {static_cast<QWidget*>(SSCommand6), static_cast<QWidget*>(Text8), static_cast<QWidget*>(SSCheck18),
                       static_cast<QWidget*>(SSCommand18), static_cast<QWidget*>(SSOption1),
                       static_cast<QWidget*>(SSOption2)})
        w->setEnabled(on);
}

// Cancelling or an empty answer leaves both folder and box unchanged. Otherwise the path ends in
// exactly one slash: "/maps" becomes "/maps/", "/maps//" is cut to "/maps/", and "/" stays as it
// is. The change is in memory until the options are saved.
void CrossSectionBatchForm::ChooseFolder(const std::string& title, std::string& folder, QLineEdit* box) {
    const std::optional<std::string> chosen = platform::CurrentPrompts().BrowseFolder(title, folder);
    if (!chosen || chosen->empty()) return;
    std::string f = *chosen;
    while (f.size() > 1 && f.back() == '/' && f[f.size() - 2] == '/') f.pop_back();
    if (f.back() != '/') f += '/';
    folder = f;
    box->setText(Q(folder));
}

// Enter (13) saves and does not close the window; Escape (27) unloads it. Each code is set to zero
// through the reference before the action, so the caller gets no key back, while other keys pass
// unchanged.
void CrossSectionBatchForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == 13) {
        KeyCode = 0;
        SaveBatchLoadOptions();
    } else if (KeyCode == 27) {
        KeyCode = 0;
        Unload();
    }
}

// Needed because the handlers write into BatchImage as soon as a control changes. It runs on every
// unload, after a save as well, and leaves Cancel untouched, so closing is not stopped here.
void CrossSectionBatchForm::Form_Unload(int& /*Cancel*/) {
    // What was changed and not saved is given up.
    GetBatchImage(kTimeSectionBatch);
}

// The registered name, the name the menu hook shows and the one the constructor hands to Form are
// the same constant; they must stay equal for the command to find this window.
void RegisterBatchLoadWindow() {
    platform::Forms::Register<CrossSectionBatchForm>(kBatchLoadWindowName);
    XMenu.CrossSectionBatch = [] { platform::Forms::Show(kBatchLoadWindowName, true); };
}

}  // namespace velt
