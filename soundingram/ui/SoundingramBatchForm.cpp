/*
 * Lets the user set up what a batch command reproduces: where one or two soundings come from, how
 * the image is named and stored, and what happens afterwards. The controls write straight into the
 * shared records GramBatch and BatchImage, which Form_Load reads in before it fills the boxes.
 * KindChosen, NamingChosen, ImageRule and SecondLocationEnabled keep the visible and enabled
 * controls in step with those records. Boxes are checked when the focus leaves them and, for the
 * locations, again in SaveSettings, which writes to disk only after all its checks have passed.
 * Closing the form rereads the image settings.
 */
#include "soundingram/ui/SoundingramBatchForm.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "core/FolderAccess.h"
#include "core/Procedure.h"
#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/InputChecks.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "diagram/LayerUtilities.h"
#include "mainwindow/FileCommands.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/FilePickers.h"
#include "soundingram/GramBatch.h"
#include "soundingram/GramWindow.h"
#include "xsection/BatchImageSettings.h"
#include "xsection/BatchLoadOptions.h"
#include "xsection/SectionMenus.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr const char* kFormatLine = "Batch Format:  VELT.EXE Soundingram,Config#";
constexpr const char* kSystemNames = "Names will be system generated and based on the 1st Sounding";
constexpr int kHelpTopic = 2113, kTokenHelpTopic = 2025;

// Gives the widget an object name equal to its member's name and hands the same typed pointer
// back, so creating, naming and assigning fit in one statement.
template <class W>
W* Named(W* w, const std::string& name) {
    w->setObjectName(QString::fromStdString(name));
    return w;
}

QString Q(const std::string& s) { return platform::ToQString(s); }
std::string S(const QString& s) { return platform::FromQString(s); }
// On is -1 and off is 0, the Visual Basic truth values. The form tests GramCompare2 against -1
// exactly, so a plain 1 would count neither as on nor as off there.
int16_t Flag(bool on) { return on ? int16_t{-1} : int16_t{0}; }

int Box(const std::string& text, int style, const std::string& title) {
    return platform::CurrentPrompts().MsgBox(text, style, title);
}

// A box that checks its text when the focus leaves it and takes the focus back when the check
// refuses; `left` runs after an accepted check, `entered` when the focus comes.
class CheckedBox : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // Both functions are optional: a box without `leaving` accepts whatever it holds, and one
    // without `left` does nothing more.
    std::function<bool()> leaving;
    std::function<void()> left;
    bool selectOnFocus = false;

protected:
    void focusInEvent(QFocusEvent* e) override {
        QLineEdit::focusInEvent(e);
        // Selecting waits for the event loop, because the mouse press that brings the focus also
        // places the cursor and would undo a selection made right here.
        if (selectOnFocus) QTimer::singleShot(0, this, [this] { selectAll(); });
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        // A refusal skips `left`, so whatever `left` stores has passed the check.
        if (leaving && !leaving()) {
            // The focus change is still under way inside this handler, so taking the focus back is
            // put off until it has finished.
            QTimer::singleShot(0, this, [this] { setFocus(); });
            return;
        }
        if (left) left();
    }
};

// A chosen folder with its doubled final separator reduced to one.
std::string OneFinalSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/' && folder[folder.size() - 2] == '/') folder.pop_back();
    // For example "/data//" comes out as "/data/" and "//" as "/". A folder without a final
    // separator is returned unchanged; none is added.
    return folder;
}

// The station box's number: an empty box is 0 (no station); anything else must be a whole
// number.
std::optional<long> StationNumber(const std::string& text) {
    // Blanks around the number are dropped, so a box holding only blanks counts as empty.
    const std::string t = vb::Trim(text);
    if (t.empty()) return 0L;
    // Only digits pass, so a sign or a decimal point is refused: "-5" and "7.2" give no number,
    // while "00072" gives 72.
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    // Nine digits at most keep std::stol from throwing: 999999999 still fits a 32-bit long, ten
    // digits may not.
    if (t.size() > 9) return std::nullopt;
    return std::stol(t);
}

// `analyses` tells whether diagram analyses are active; without them a note is added that none
// will be drawn.
std::string SavedMessage(bool analyses) {
    std::string text = "VELT is now ready to create Soundingram diagrams via Batch Commands." + std::string(vb::CrLf2) +
                       "The following configurations settings will be reproduced upon diagram creation:" +
                       std::string(vb::CrLf2) + "  -  Diagram display configurations." + "\r" +
                       "  -  Toolbar/Analyses selections." + "\r" + "  -  Image capture options.";
    if (!analyses)
        text += std::string(vb::CrLf2) +
                "Note: There are no diagram analyses active, therefore none will be produced during diagram creation.  "
                "If you want analyses applied to your diagram, then you must first load sounding data and then apply "
                "diagram analyses prior to accessing this options panel.";
    return text;
}

}  // namespace

SoundingramBatch::SoundingramBatch() : platform::Form(kGramBatchName) {
    // Form_KeyDown handles Enter and Escape for the whole form, whichever control has the focus.
    SetKeyPreview(true);
    setWindowTitle(kGramBatchCaption);
    auto* client = new QWidget(this);
    auto* column = new QVBoxLayout(client);
    auto* locations = new QGridLayout();
    // Loc is indexed by the number of the sounding, 1 or 2, the same number GramBatch.Location
    // takes.
    for (int n = 1; n <= 2; ++n) {
        BuildLocation(n, client);
        locations->addWidget(Loc[n].Frame, 0, n - 1);
    }
    column->addLayout(locations);
    chkCompare2 = Named(new QCheckBox("Compare 2nd Sounding", Loc[2].Frame), "chkCompare2");
    // The cast relies on BuildLocation having given the frame a QGridLayout. Row 6 is the first
    // free one, since the group for multiple soundings covers rows 4 and 5.
    static_cast<QGridLayout*>(Loc[2].Frame->layout())->addWidget(chkCompare2, 6, 0, 1, 3);

    // The doubled ampersand shows as a single one; a lone one would mark a shortcut key.
    cmdSave = Named(new QPushButton("Save current Diagram, Analyses && Image settings", client), "cmdSave");
    cmdConfig = Named(new QPushButton(" Config# -- Configuration Options", client), "cmdConfig");
    column->addWidget(cmdSave);
    column->addWidget(cmdConfig);

    fraImage = Named(new QGroupBox("Image Capture Options", client), "fraImage");
    auto* image = new QGridLayout(fraImage);
    image->addWidget(new QLabel("Save as:", fraImage), 0, 0);
    cboFormat = Named(new QComboBox(fraImage), "cboFormat");
    image->addWidget(cboFormat, 0, 1);
    lblName = Named(new QLabel("Filename:", fraImage), "lblName");
    // Kept under its own type as well, because the member txtName is a plain QLineEdit and the
    // check is attached further down through nameBox.
    auto* nameBox = new CheckedBox(fraImage);
    txtName = Named(static_cast<QLineEdit*>(nameBox), "txtName");
    image->addWidget(lblName, 1, 0);
    image->addWidget(txtName, 1, 1, 1, 3);
    cmdPath = Named(new QPushButton("Path:", fraImage), "cmdPath");
    txtPath = Named(new QLineEdit(fraImage), "txtPath");
    txtPath->setReadOnly(true);
    image->addWidget(cmdPath, 2, 0);
    image->addWidget(txtPath, 2, 1, 1, 3);
    optAutomatic = Named(new QRadioButton("Automatic", fraImage), "optAutomatic");
    optAutomatic->setToolTip("The filename will = \"1st Filename_SoundingInfoText\"");
    optManual = Named(new QRadioButton("Manual", fraImage), "optManual");
    optManual->setToolTip("The filename will be continually over-written");
    optTokens = Named(new QRadioButton("Manual/Tokens", fraImage), "optTokens");
    optTokens->setToolTip("Uses optional ICAO and Time Tokens");
    image->addWidget(optAutomatic, 3, 0);
    image->addWidget(optManual, 3, 1);
    image->addWidget(optTokens, 3, 2);
    cmdTokens = Named(new QPushButton("?", fraImage), "cmdTokens");
    cmdTokens->setToolTip("Display Token information");
    lblMarker1 = Named(new QLabel("|", fraImage), "lblMarker1");
    lblMarker2 = Named(new QLabel("|", fraImage), "lblMarker2");
    image->addWidget(lblMarker1, 4, 1);
    image->addWidget(cmdTokens, 4, 2);
    image->addWidget(lblMarker2, 4, 3);
    chkFTP = Named(new QCheckBox(" FTP saved image", fraImage), "chkFTP");
    cmdFTP = Named(new QPushButton("FTP Settings", fraImage), "cmdFTP");
    image->addWidget(chkFTP, 5, 0, 1, 2);
    image->addWidget(cmdFTP, 5, 2);
    column->addWidget(fraImage);

    chkBeep = Named(new QCheckBox(" Beep after Batch completion.", client), "chkBeep");
    chkExit = Named(new QCheckBox(" Exit VELT after completing a Batch command.", client), "chkExit");
    chkExit->setToolTip("Also includes Windows script commands");
    column->addWidget(chkBeep);
    column->addWidget(chkExit);
    lblAnalyses = Named(new QLabel("There are no toolbar analyses options currently in affect.", client), "lblAnalyses");
    column->addWidget(lblAnalyses);
    lblFormat = Named(new QLabel(kFormatLine, client), "lblFormat");
    lblFormat->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lblFormat->setToolTip("Wildcard asterisks (*) can be used in the Filename");
    column->addWidget(lblFormat);
    auto* buttons = new QGridLayout();
    cmdHelp = Named(new QPushButton("Help", client), "cmdHelp");
    cmdExit = Named(new QPushButton("Exit", client), "cmdExit");
    buttons->addWidget(cmdHelp, 0, 0);
    buttons->addWidget(cmdExit, 0, 1);
    column->addLayout(buttons);
    setCentralWidget(client);

    // toggled also fires when the code sets the mark, which is why CompareToggled looks at
    // loading_. The radio buttons use clicked, which setChecked does not emit, so Form_Load has to
    // call their handlers itself.
    connect(chkCompare2, &QCheckBox::toggled, this, [this](bool on) { CompareToggled(on); });
    // textActivated comes from the user's choice only; filling the list in Form_Load does not
    // reach this handler.
    connect(cboFormat, &QComboBox::textActivated, this, [this](const QString& t) {
        BatchImage.BatchImageType = S(t);
        ImageRule();
    });
    connect(optAutomatic, &QRadioButton::clicked, this, [this] { NamingChosen("Automatic"); });
    connect(optManual, &QRadioButton::clicked, this, [this] { NamingChosen("Manual"); });
    connect(optTokens, &QRadioButton::clicked, this, [this] { NamingChosen("Manual/Tokens"); });
    // textEdited leaves out texts set by the program, so the phrase shown for automatic names is
    // not taken for a typed filename.
    connect(txtName, &QLineEdit::textEdited, this, [this](const QString& t) { NameTyped(t); });
    nameBox->leaving = [this] { return ValidateName(); };
    connect(cmdPath, &QPushButton::clicked, this, [this] {
        std::string chosen = BrowseDirectory("Identify Data Folder");
        // An empty answer from the folder picker keeps the folder that was set before.
        if (chosen.empty()) chosen = BatchImage.BatchImageFolder;
        BatchImage.BatchImageFolder = OneFinalSeparator(chosen);
        txtPath->setText(Q(BatchImage.BatchImageFolder));
    });
    connect(cmdTokens, &QPushButton::clicked, this, [] { ShowHelp(kTokenHelpTopic); });
    connect(chkFTP, &QCheckBox::toggled, this, [](bool on) { GramBatch.GramFTPImage = Flag(on); });
    connect(cmdFTP, &QPushButton::clicked, this, [] { BatchFtpSettings("SGimage"); });
    connect(chkBeep, &QCheckBox::toggled, this, [](bool on) { BatchImage.BatchBeep = Flag(on); });
    connect(chkExit, &QCheckBox::toggled, this, [](bool on) { BatchImage.BatchExit = Flag(on); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { SaveSettings(); });
    connect(cmdConfig, &QPushButton::clicked, this, [this] { ConfigOptions(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelp(kHelpTopic); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { Unload(); });
}

// Builds the frame of one sounding. The handlers capture n by value, since they run long after
// this call has returned, and look the records up through it each time.
void SoundingramBatch::BuildLocation(int n, QWidget* parent) {
    Location& l = Loc[n];
    const std::string k = std::to_string(n);
    l.Frame = Named(new QGroupBox(n == 1 ? " 1st Sounding File Location " : " 2nd Sounding File Location ", parent),
                    "fraLocation" + k);
    auto* grid = new QGridLayout(l.Frame);
    l.optPC = Named(new QRadioButton(" Drive: \\ Path \\ Filename", l.Frame), "optPC" + k);
    l.optPC->setToolTip("Identify specific filename");
    l.optPCpath = Named(new QRadioButton(" Drive: \\ Path", l.Frame), "optPCpath" + k);
    l.optURL = Named(new QRadioButton(" Internet URL", l.Frame), "optURL" + k);
    grid->addWidget(l.optPC, 0, 0);
    grid->addWidget(l.optPCpath, 0, 1);
    grid->addWidget(l.optURL, 0, 2);
    auto* location = new CheckedBox(l.Frame);
    location->selectOnFocus = true;
    l.txtLocation = Named(static_cast<QLineEdit*>(location), "txtLocation" + k);
    grid->addWidget(l.txtLocation, 1, 0, 1, 3);
    l.cmdBrowse = Named(new QPushButton(l.Frame), "cmdBrowse" + k);
    l.cmdURLList = Named(new QPushButton("Select from URL listing", l.Frame), "cmdURLList" + k);
    l.cmdURLList->setToolTip("Select from predefined Download URLs");
    grid->addWidget(l.cmdBrowse, 2, 0);
    grid->addWidget(l.cmdURLList, 2, 1);
    l.lblPattern = Named(new QLabel(l.Frame), "lblPattern" + k);
    auto* pattern = new CheckedBox(l.Frame);
    l.txtPattern = Named(static_cast<QLineEdit*>(pattern), "txtPattern" + k);
    grid->addWidget(l.lblPattern, 3, 0, 1, 2);
    grid->addWidget(l.txtPattern, 3, 2);
    l.fraMultiple = Named(new QGroupBox("  If datafile contains multiple soundings . . .  ", l.Frame), "fraMultiple" + k);
    auto* multiple = new QGridLayout(l.fraMultiple);
    l.optFirst = Named(new QRadioButton(" Process FIRST sounding", l.fraMultiple), "optFirst" + k);
    l.optLast = Named(new QRadioButton(" Process LAST sounding", l.fraMultiple), "optLast" + k);
    l.chkWMO = Named(new QCheckBox(" Process this WMO Station Number if datafile contains standard WMO coded soundings:",
                                   l.fraMultiple),
                     "chkWMO" + k);
    l.chkWMO->setToolTip("This overrides the above FIRST / LAST processing options, if datafile contains WMO format data.");
    auto* station = new CheckedBox(l.fraMultiple);
    station->selectOnFocus = true;
    l.txtWMO = Named(static_cast<QLineEdit*>(station), "txtWMO" + k);
    l.txtWMO->setToolTip("Use 5-digit WMO codes only");
    multiple->addWidget(l.optFirst, 0, 0);
    multiple->addWidget(l.optLast, 1, 0);
    multiple->addWidget(l.chkWMO, 2, 0);
    multiple->addWidget(l.txtWMO, 2, 1);
    grid->addWidget(l.fraMultiple, 4, 0, 2, 3);

    connect(l.optPC, &QRadioButton::clicked, this, [this, n] { KindChosen(n, "PC"); });
    connect(l.optPCpath, &QRadioButton::clicked, this, [this, n] { KindChosen(n, "PCpath"); });
    connect(l.optURL, &QRadioButton::clicked, this, [this, n] { KindChosen(n, "URL"); });
    // textChanged fires for typed and for program-set texts alike, so a browsed file or a picked
    // address is stored without further code. The text goes to the field of the source chosen at
    // that moment, which lets each source keep its own text.
    connect(l.txtLocation, &QLineEdit::textChanged, this, [n](const QString& t) {
        GramLocation& g = GramBatch.Location(n);
        if (g.GramSource_s == "PC") g.GramFile_s = S(t);
        else if (g.GramSource_s == "PCpath") g.GramPath_s = S(t);
        else if (g.GramSource_s == "URL") g.GramURL_s = S(t);
    });
    location->leaving = [this, n] { return ValidateLocation(n); };
    // GramEntry_s takes the text only once ValidateLocation has accepted it, unlike the fields
    // above, which follow each change.
    location->left = [this, n] { GramBatch.Location(n).GramEntry_s = S(Loc[n].txtLocation->text()); };
    connect(l.cmdBrowse, &QPushButton::clicked, this, [this, n] { Browse(n); });
    connect(l.cmdURLList, &QPushButton::clicked, this, [this, n] {
        Words.MSG = "Exporting";
        // The listing window is reached through a hook; when nobody has set it, the click ends in
        // an exception instead of a call to an empty function.
        if (!GramBatchWindows.UrlListing) throw HookMissing("GramBatchWindows.UrlListing");
        const std::string address = GramBatchWindows.UrlListing();
        Words.MSG.clear();
        // A list closed without a choice leaves the box as it was.
        if (!address.empty()) Loc[n].txtLocation->setText(Q(address));
    });
    connect(l.txtPattern, &QLineEdit::textEdited, this, [this, n](const QString& t) { PatternTyped(n, t); });
    pattern->leaving = [this, n] { return ValidatePattern(n); };
    // Shows the stored pattern again. This matters when the check passed because another source is
    // chosen, as the box's own text was then not stored.
    pattern->left = [this, n] { Loc[n].txtPattern->setText(Q(GramBatch.Location(n).GramPattern_s)); };
    // ValidateStation judges the text, and StationLeft, run only after it accepts, stores the
    // number.
    station->leaving = [this, n] { return ValidateStation(n); };
    station->left = [this, n] { StationLeft(n); };
    connect(l.chkWMO, &QCheckBox::toggled, this, [n](bool on) { GramBatch.Location(n).GramUseWMO = Flag(on); });
    for (QRadioButton* pick : {l.optFirst, l.optLast})
        connect(pick, &QRadioButton::clicked, this, [this, n, pick] {
            // One handler serves both buttons; `pick` is captured to tell which of them was
            // clicked.
            GramBatch.Location(n).GramPick_s = pick == Loc[n].optFirst ? "First" : "Last";
            Loc[n].chkWMO->setEnabled(true);
            Loc[n].txtWMO->setEnabled(true);
        });
}

// ---- Opening -----------------------------------------------------------------------------------

void SoundingramBatch::Form_Load() {
    WHATFORM(kGramBatchName);
    lblFormat->setAutoFillBackground(true);
    QPalette yellow = lblFormat->palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 220));
    lblFormat->setPalette(yellow);
    // Both reads must come before the controls are filled, because everything below takes its
    // values from GramBatch and BatchImage.
    gram::GetSoundingramBatch();
    GetBatchImage(kSoundingramBatch);
    // While this is set, CompareToggled ignores the mark being placed and NamingChosen leaves the
    // focus alone.
    loading_ = true;
    for (int n = 1; n <= 2; ++n) {
        const GramLocation& g = GramBatch.Location(n);
        Location& l = Loc[n];
        // Any source other than "PCpath" and "PC", an empty one included, is treated as a URL, and
        // KindChosen then writes that back into the record.
        const std::string kind = g.GramSource_s == "PCpath" || g.GramSource_s == "PC" ? g.GramSource_s : "URL";
        (kind == "PCpath" ? l.optPCpath : kind == "PC" ? l.optPC : l.optURL)->setChecked(true);
        KindChosen(n, kind);
        l.txtPattern->setText(Q(g.GramPattern_s));
        (g.GramPick_s == "First" ? l.optFirst : l.optLast)->setChecked(true);
        l.chkWMO->setChecked(g.GramUseWMO != 0);
        // Padded to five digits: 72 shows as "00072". No station shows as "00000", which
        // ValidateStation reads as 0 and accepts.
        l.txtWMO->setText(Q(vb::Format(static_cast<double>(g.GramWMO), "00000")));
    }
    chkCompare2->setChecked(GramBatch.GramCompare2 == -1);
    // Called directly because CompareToggled returned early while loading_ was set.
    SecondLocationEnabled();
    cboFormat->clear();
    for (const char* type : {"None", "JPG", "GIF", "TIF", "PNG", "BMP"}) cboFormat->addItem(type);
    cboFormat->setCurrentText(Q(BatchImage.BatchImageType));
    txtPath->setText(Q(BatchImage.BatchImageFolder));
    const std::string mode = BatchImage.BatchMode_s;
    // A mode that is neither "Automatic" nor "Manual" becomes "Manual/Tokens", and NamingChosen
    // stores it as such.
    if (mode == "Automatic") optAutomatic->setChecked(true), NamingChosen("Automatic");
    else if (mode == "Manual") optManual->setChecked(true), NamingChosen("Manual");
    else optTokens->setChecked(true), NamingChosen("Manual/Tokens");
    // Must follow NamingChosen, which shows the token controls by the naming mode alone; this
    // hides them again when the image type is "None".
    ImageRule();
    chkFTP->setChecked(GramBatch.GramFTPImage != 0);
    chkBeep->setChecked(BatchImage.BatchBeep != 0);
    chkExit->setChecked(BatchImage.BatchExit != 0);
    lblAnalyses->setText(Gram.GramItemCount(1) != 0 ? kAnalysesSaved : kNoAnalyses);
    // A form above the screen is brought down to about its top edge; 10 twips are less than one
    // pixel at 15 twips to the pixel, and the cast drops the fraction.
    if (pos().y() < 0) move(pos().x(), static_cast<int>(10 / Screen.TwipsY));
    loading_ = false;
}

// Makes `kind` ("PC", "PCpath" or "URL") the source of location n and changes the location box,
// the button captions and the pattern line to suit.
void SoundingramBatch::KindChosen(int n, const std::string& kind) {
    Location& l = Loc[n];
    GramLocation& g = GramBatch.Location(n);
    // The source must be stored before the box is filled. Setting the text fires textChanged,
    // which writes to the field of the current source: going from "PC" to "URL" in the other order
    // would put the address into GramFile_s.
    g.GramSource_s = kind;
    const bool path = kind == "PCpath", url = kind == "URL";
    l.txtLocation->setText(Q(path ? g.GramPath_s : url ? g.GramURL_s : g.GramFile_s));
    l.cmdBrowse->setText(path ? "Locate path . . ." : url ? "Save data to -->" : "Locate file . . .");
    // The label has two uses: the caption of the search pattern for a path, and the folder that
    // downloads are saved to for a URL. A single file needs neither.
    l.lblPattern->setVisible(!(kind == "PC"));
    l.txtPattern->setVisible(path);
    if (path) {
        l.lblPattern->setText("Optional search pattern:");
        l.lblPattern->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Sys.DownloadTypeMode_s = "Recent";
    } else if (url) {
        // Browse reads this text back as the folder to keep when the picker returns nothing, so
        // the label must hold the bare folder.
        l.lblPattern->setText(Q(g.GramSaveDir_s));
        l.lblPattern->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    l.cmdURLList->setEnabled(url);
    l.cmdURLList->setVisible(url);
}

void SoundingramBatch::SecondLocationEnabled() {
    // The check box chkCompare2 lies in the same frame and is left out of the list below.
    // Disabling the whole frame would disable it too, and the second location could not be
    // switched on again.
    const bool on = GramBatch.GramCompare2 == -1;
    const Location& l = Loc[2];
    for (QWidget* w : {static_cast<QWidget*>(l.optPC), static_cast<QWidget*>(l.optPCpath), static_cast<QWidget*>(l.optURL),
                       static_cast<QWidget*>(l.cmdURLList), static_cast<QWidget*>(l.txtLocation),
                       static_cast<QWidget*>(l.cmdBrowse), static_cast<QWidget*>(l.lblPattern),
                       static_cast<QWidget*>(l.txtPattern), static_cast<QWidget*>(l.optFirst),
                       static_cast<QWidget*>(l.optLast), static_cast<QWidget*>(l.chkWMO), static_cast<QWidget*>(l.txtWMO),
                       static_cast<QWidget*>(l.fraMultiple)})
        w->setEnabled(on);
    // The loop has just enabled the URL list button with the rest, so it is taken back unless the
    // source is a URL, as KindChosen has it.
    if (on && GramBatch.Location(2).GramSource_s != "URL") l.cmdURLList->setEnabled(false);
}

// ---- Locations ---------------------------------------------------------------------------------

bool SoundingramBatch::ValidateLocation(int n) {
    // Only a single file is looked for on disk; paths and addresses pass unchecked here.
    if (GramBatch.Location(n).GramSource_s != "PC") return true;
    const std::string text = S(Loc[n].txtLocation->text());
    // An empty box may be left, so the user is not held in it. SaveSettings has its own test for
    // an empty first location.
    if (text.empty()) return true;
    // FileChecker takes its mode by this variable and answers in it: 2 goes in, and 0 coming back
    // is the refusal.
    int16_t mode = 2;
    FileChecker(mode, text);
    if (mode != 0) return true;
    Box(text + " is an invalid path." + std::string(vb::CrLf2) + "Both the Path and Filename must exist.", st::Exclamation,
        "File location error ...");
    return false;
}

void SoundingramBatch::Browse(int n) {
    GramLocation& g = GramBatch.Location(n);
    Location& l = Loc[n];
    // For a URL the button picks where the data is saved, not where it comes from, so the location
    // box with the address stays untouched.
    if (g.GramSource_s == "URL") {
        std::string chosen = BrowseDirectory("Identify Data Folder");
        if (chosen.empty()) chosen = S(l.lblPattern->text());
        g.GramSaveDir_s = OneFinalSeparator(chosen);
        GramBatch.DriveDownload = g.GramSaveDir_s;
        l.lblPattern->setText(Q(g.GramSaveDir_s));
    } else if (g.GramSource_s == "PCpath") {
        std::string chosen = BrowseDirectory("Identify Data Path");
        if (chosen.empty()) chosen = g.GramPath_s;
        // No assignment to GramPath_s is needed, because a changed text reaches it through the
        // box's textChanged handler.
        l.txtLocation->setText(Q(OneFinalSeparator(chosen)));
    } else {
        const std::string chosen = FindDataFile();
        l.txtLocation->setText(Q(chosen));
        // Stored here as well, since the box's own `left` runs only when the box loses the focus.
        g.GramEntry_s = chosen;
    }
}

void SoundingramBatch::PatternTyped(int n, const QString& text) {
    // An emptied box is not stored, so the last pattern stays in force while the user types a new
    // one.
    if (text.isEmpty()) return;
    const int at = text.indexOf('?');
    if (at >= 0) {
        Box("? is not a valid mask character." + std::string(vb::CrLf2) + "Only the asterisk (*) is allowed.",
            st::Exclamation, "Wildcard character error");
        QString kept = text;
        // Takes out the question mark and puts the cursor back where it stood, since setText moves
        // it to the end: "KT?X*" has it at 2 and becomes "KTX*" with the cursor after "KT".
        // setText emits no textEdited, so this method is not entered again.
        kept.remove(at, 1);
        Loc[n].txtPattern->setText(kept);
        Loc[n].txtPattern->setCursorPosition(at);
        return;
    }
    GramBatch.Location(n).GramPattern_s = S(text);
    Sys.WildCardMask_s = S(text);
}

bool SoundingramBatch::ValidatePattern(int n) {
    // The pattern counts only for a path; with the other sources the box is hidden and must not
    // block anything.
    if (GramBatch.Location(n).GramSource_s != "PCpath") return true;
    const std::string text = S(Loc[n].txtPattern->text());
    const auto stars = std::count(text.begin(), text.end(), '*');
    // One or two asterisks are allowed: "*.txt" and "K*.t*" pass, "a*b*c*" has three and is
    // refused, and a text without any, the empty one included, is refused below.
    if (stars > 2) {
        Box("No more than 2 asterisks (*) are allowed.", st::Exclamation, "Wildcard character error");
        return false;
    }
    if (stars == 0) {
        Box("You must use at least one asterisk (*)", st::Exclamation, "Search pattern error");
        return false;
    }
    GramBatch.Location(n).GramPattern_s = text;
    // Both locations share this one mask, so it holds the pattern that was typed or accepted last,
    // while GramPattern_s is kept for each location.
    Sys.WildCardMask_s = text;
    return true;
}

bool SoundingramBatch::ValidateStation(int n) {
    const std::string text = S(Loc[n].txtWMO->text());
    // No value means the text is not a whole number of at most nine digits. Such a text is refused
    // together with numbers above 99998, so "99999" and "7A" get the same message.
    const std::optional<long> number = StationNumber(text);
    // 0 is no station (an empty box, or the box as the file's 0 fills it).
    if (number && (*number == 0 || (*number >= 1 && *number <= 99998))) return true;
    Box("The WMO number is out of range." + std::string(vb::CrLf2) + "WMO = " + text, st::Exclamation, "WMO error ...");
    return false;
}

void SoundingramBatch::StationLeft(int n) {
    QLineEdit* box = Loc[n].txtWMO;
    // Blanks are replaced by a visible 0, the value stored for no station.
    if (vb::Trim(S(box->text())).empty()) box->setText("0");
    // The text has passed ValidateStation by now, so a number is expected; the 0 is only the
    // fallback the optional needs.
    GramBatch.Location(n).GramWMO = static_cast<int32_t>(StationNumber(S(box->text())).value_or(0));
}

void SoundingramBatch::CompareToggled(bool on) {
    if (loading_) return;
    // A second sounding makes no sense in a diagram set up for one, so the mark is refused at once
    // instead of at saving.
    if (on && Gram.GramSoundings == 1) {
        Box("Soundingram is only configured for one (1) sounding file.", st::Information, "Sounding # conflict");
        // Removing the mark fires toggled again; loading_ makes that inner call return, and the
        // record is set here.
        loading_ = true;
        chkCompare2->setChecked(false);
        loading_ = false;
        GramBatch.GramCompare2 = 0;
    } else {
        GramBatch.GramCompare2 = Flag(on);
    }
    // Needed in both branches, so that the second location follows the stored flag and not the
    // click.
    SecondLocationEnabled();
}

// ---- Image capture -----------------------------------------------------------------------------

void SoundingramBatch::ImageRule() {
    const bool image = BatchImage.BatchImageType != "None";
    for (QWidget* w : {static_cast<QWidget*>(cmdPath), static_cast<QWidget*>(lblName), static_cast<QWidget*>(txtName),
                       static_cast<QWidget*>(txtPath), static_cast<QWidget*>(chkFTP), static_cast<QWidget*>(cmdFTP),
                       static_cast<QWidget*>(optAutomatic), static_cast<QWidget*>(optManual),
                       static_cast<QWidget*>(optTokens)})
        w->setEnabled(image);
    // The token help and its markers need both an image and the token mode.
    const bool tokens = image && BatchImage.BatchMode_s == "Manual/Tokens";
    for (QWidget* w : {static_cast<QWidget*>(cmdTokens), static_cast<QWidget*>(lblMarker1), static_cast<QWidget*>(lblMarker2)})
        w->setVisible(tokens);
    // Writes the name again so that its ending follows the type: with the tokens "ABC", changing
    // from JPG to PNG turns "ABC.JPG" into "ABC.PNG".
    if (tokens) txtName->setText(Q(BatchImage.ImageTokens + "." + BatchImage.BatchImageType));
}

// Stores the naming mode and shows the matching name: a fixed phrase that cannot be edited for
// "Automatic", the tokens with the type as ending, or the stored manual name.
void SoundingramBatch::NamingChosen(const std::string& mode) {
    BatchImage.BatchMode_s = mode;
    const bool tokens = mode == "Manual/Tokens";
    txtName->setReadOnly(mode == "Automatic");
    if (mode == "Automatic") txtName->setText(kSystemNames);
    else if (tokens) txtName->setText(Q(BatchImage.ImageTokens + "." + BatchImage.BatchImageType));
    else txtName->setText(Q(BatchImage.BatchImageName));
    for (QWidget* w : {static_cast<QWidget*>(cmdTokens), static_cast<QWidget*>(lblMarker1), static_cast<QWidget*>(lblMarker2)})
        w->setVisible(tokens);
    // A click moves the focus to the chosen button; during Form_Load no focus is moved.
    if (!loading_ && mode != "Automatic") (tokens ? optTokens : optManual)->setFocus();
}

void SoundingramBatch::NameTyped(const QString& text) { BatchNameTyped(S(text)); }

bool SoundingramBatch::ValidateName() {
    // In automatic mode the box holds a phrase, not a filename, and without an image no name is
    // used, so neither is checked.
    if (BatchImage.BatchMode_s == "Automatic" || BatchImage.BatchImageType == "None") return true;
    const std::string text = S(txtName->text());
    if (const std::optional<char> bad = BadTokenCharacter(text)) {
        Box("The  " + std::string(1, *bad) + "  character can not be used in the filename.", st::Exclamation,
            "Bad character found");
        return false;
    }
    // Only the manual name is stored here. In token mode the text is checked but BatchImageName
    // stays as it is.
    if (BatchImage.BatchMode_s == "Manual") BatchImage.BatchImageName = text;
    return true;
}

// ---- Save and the other buttons ----------------------------------------------------------------

bool SoundingramBatch::SaveSettings() {
    const int16_t mode = Gram.GramSoundings;
    // 1-2.
    if (mode == 3 || mode == 4) {
        // The blank before the number comes from vb::Str, which keeps a place for the sign of a
        // positive number: 3 gives " 3".
        Box("The Soundingram Batch-Load processor can only plot one (1) or two (2) soundings." + std::string(vb::CrLf2) +
                "Your Diagram Options are currently set for" + vb::Str(mode) + " soundings.",
            st::Exclamation, "2 sounding limit");
        return false;
    }
    // The compare flag and the number of soundings must agree: 0 goes with one sounding and -1
    // with two. This test and the next refuse the two mixed cases.
    if (GramBatch.GramCompare2 == -1 && mode == 1) {
        Box("You can not analyze a 2nd Sounding because the Soundingram diagram is only configured for one sounding.",
            st::Information, "Sounding configuration # conflict");
        return false;
    }
    if (GramBatch.GramCompare2 == 0 && mode == 2) {
        Box("You must select a '2nd Sounding File Location' because the Soundingram diagram is configured for two "
            "soundings.",
            st::Information, "Sounding configuration # conflict");
        return false;
    }
    // 3.
    if (Loc[1].txtLocation->text().isEmpty()) {
        Box("Not all required batch options have been specified." + std::string(vb::CrLf2) +
                "Please select Path or File Location.",
            st::Information, "Incomplete data ...");
        return false;
    }
    // The boxes a click on the button may have left unchecked: a refused one saves nothing.
    for (int n = 1; n <= (GramBatch.GramCompare2 == -1 ? 2 : 1); ++n)
        if (!ValidateLocation(n) || !ValidatePattern(n) || !ValidateStation(n)) return false;
    // 4.
    if (BatchImage.BatchImageType != "None") {
        // The stored name is tested, not the text in the box, which may be showing the automatic
        // phrase or the tokens. From FileNameCheck only -1 is a pass.
        const std::string& name = BatchImage.BatchImageName;
        if (name.empty() || FileNameCheck(name, 0) != -1) {
            Box("Your image filename must be corrected.", st::Exclamation, name);
            return false;
        }
    }
    // A configuration folder that may not be written keeps nothing: say so, not "saved".
    if (!settings::MayWrite(settings::Folder::Config)) {
        Box("The configuration folder cannot be written:" + std::string(vb::CrLf2) + Paths.DriveConfigs +
                std::string(vb::CrLf2) + "The Soundingram batch-load settings were not saved.",
            st::Information, "Batch Load Settings Not Saved");
        return false;
    }
    // 5.
    {
        // Lowers the flag when the block ends, also when SaveSoundingG throws. Left at -1, it
        // would mark later saves as batch saves too.
        struct Lower {
            ~Lower() { Gram.GramBatchSettings = 0; }
        } lower;
        Gram.GramBatchSettings = -1;
        std::string view;
        SaveSoundingG(view);
    }
    // The flag is down again by this point; the batch locations and the image options are saved by
    // their own two calls.
    gram::SaveSoundingramBatch();
    SaveBatchImage(kSoundingramBatch);
    // 6.
    PlayProgramSound("click_menu.wav");
    const bool analyses = Gram.GramItemCount(1) != 0;
    // Missing analyses do not stop the save; the beep and the longer message only draw attention
    // to them.
    if (!analyses) platform::CurrentServices().Beep();
    Box(SavedMessage(analyses), st::OKOnly, kGramBatchSavedTitle);
    return true;
}

void SoundingramBatch::ConfigOptions() {
    Box("Configure up to 8 batch command options using the 'Configuration Options' panel's 'System Configuration' tab." +
            std::string(vb::CrLf2) + "For example:  VELT.EXE Soundingram,Config2",
        st::OKOnly, "Click Ok to continue");
    FileCmd.OptionsChanged = 0;
    // Kept over the call and put back afterwards, so whatever the configuration window does to
    // this limit does not last.
    const float limit = Cfg.MBLimit;
    // The tab must be set before the window is opened, as must the cleared message.
    FileCmd.ConfigTab = 3;
    Words.MSG.clear();
    if (!CommandWindows.Config) throw HookMissing("CommandWindows.Config");
    CommandWindows.Config();
    Cfg.MBLimit = limit;
    platform::SetProgramPointer(platform::kDefaultPointer);
    // Puts the user back at the button that saves, the usual next step after the configuration.
    cmdSave->setFocus();
}

void SoundingramBatch::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == 13) {
        // A key code set to 0 is used up and goes no further, so Enter does not also act on the
        // control that has the focus.
        KeyCode = 0;
        // Enter leaves the focus where it is, so the box being edited has not been checked by its
        // own handler; SaveSettings checks the location boxes itself.
        SaveSettings();
    } else if (KeyCode == 27) {
        KeyCode = 0;
        Unload();
    }
}

// Runs for the Exit button and for Escape alike, as both call Unload. After a save, the reread is
// meant to bring back the values just written.
void SoundingramBatch::Form_Unload(int& /*Cancel*/) {
    // Unsaved changes of the shared image fields are given up.
    GetBatchImage(kSoundingramBatch);
}

// Makes the form available to the form registry under kGramBatchName, the same name the
// constructor passes to its base.
void RegisterSoundingramBatch() { platform::Forms::Register<SoundingramBatch>(kGramBatchName); }

}  // namespace velt
