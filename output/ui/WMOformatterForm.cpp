/*
 * Builds the tabbed encoder window, collects station, position, time and options, and turns the
 * current sounding into a WMO message. Form_Load reads the stored settings into enc_ and
 * ShowEncodeSettings puts them, or the sounding's own values, into the boxes. The button handlers
 * write choices back to enc_, and Command1_Click checks the boxes, filters, encodes and opens the
 * result in the editor. Form_Unload puts a filtered sounding back and saves the settings. In batch
 * mode the same checks run only as a test and nothing is encoded.
 */
#include "output/ui/WMOformatterForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include <cctype>

#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/ToolCommands.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeWmoRun.h"
#include "output/encoders/EncoderRun.h"
#include "output/encoders/WmoChecks.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"

namespace velt {

namespace {

// Form_Load compares Words.MSG with this text character for character to decide on batch mode, so
// the caller has to set exactly this.
constexpr const char* kBatchCaller = "from DownloadTimerForm";
// The index of the fourth page added in the constructor. Pages 0 to 2 stand for station types 1 to
// 3, so the order of the addTab calls matters.
constexpr int kBatchPage = 3;
constexpr const char* kMaskNote =
    "Use the optional @ICAO and @Y, @M, @D, @H, @N (minutes) tokens to mark placement of the ICAO and/or DTG "
    "values.  All other character text can be user specified.  All text is case-sensitive, except the tokens.";
constexpr const char* kDayHourNote =
    "The WMO Encoded sounding Day / Hour (DDHH) value will be obtained from the sounding's source data.  If not "
    "available, then the computer's Day / Hour values will be used.  They can also be added to the file name -- see "
    "below.";
constexpr const char* kBatchNote =
    "These options take effect only when the WMO Encoder is activated from the File menu's Batch & Timer processor.";

// A width of 0 leaves the box free to grow with its layout. The parent owns the box.
QLineEdit* Box(QWidget* parent, const char* name, const char* text, int width) {
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(name);
    if (width > 0) b->setMaximumWidth(width);
    return b;
}

QRadioButton* Option(QWidget* parent, const char* name, const char* text) {
    auto* o = new QRadioButton(text, parent);
    o->setObjectName(name);
    return o;
}

// Two options that exclude each other only within their pair.
void Pair(QObject* owner, QRadioButton* a, QRadioButton* b) {
    // Without a group Qt makes all radio buttons of one parent exclusive, so choosing S would
    // clear the choice between Meters and Feet.
    auto* g = new QButtonGroup(owner);
    g->addButton(a);
    g->addButton(b);
}

// A row of a station page: its caption, its box and the two options of its pair.
void PageRow(QGridLayout* grid, int row, const char* caption, QLineEdit* box, QRadioButton* a, QRadioButton* b) {
    // The caption takes the page as its parent through the grid, so the grid must already be set
    // on its page.
    grid->addWidget(new QLabel(caption, grid->parentWidget()), row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(a, row, 2);
    grid->addWidget(b, row, 3);
}

std::string Text(const QLineEdit* b) { return platform::FromQString(b->text()); }

// Typing replaces the rest of the text from the caret on (the "----" placeholder).
void SelectRest(QLineEdit* b) {
    // Typing K before "----" gives "K----" with the caret at 1; the four dashes are then selected
    // and the next key replaces them. With the caret at the end nothing is selected.
    const int at = b->cursorPosition();
    if (at < b->text().size()) b->setSelection(at, static_cast<int>(b->text().size()) - at);
}

}  // namespace

// Creates the widgets first and connects them last, so the page change that comes with the first
// addTab reaches no handler. The texts given here stand only until Form_Load fills the boxes.
WMOformatterForm::WMOformatterForm() : platform::Form("WMOformatter") {
    setWindowTitle(" WMO Encoder");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");

    auto* land = new QWidget(SSTab1);
    auto* landGrid = new QGridLayout(land);
    Text2 = Box(land, "Text2", "00000", 80);
    landGrid->addWidget(new QLabel("WMO number:", land), 0, 0);
    landGrid->addWidget(Text2, 0, 1);
    landGrid->addWidget(new QLabel("5-digit site designator", land), 0, 2);
    Command4 = new QPushButton("Edit/View WMO Locator File", land);
    Command4->setObjectName("Command4");
    landGrid->addWidget(Command4, 1, 0, 1, 3);
    SSTab1->addTab(land, "Land");

    auto* mobile = new QWidget(SSTab1);
    auto* mobileGrid = new QGridLayout(mobile);
    Text5 = Box(mobile, "Text5", "----", 80);
    Text6 = Box(mobile, "Text6", "11.1", 70);
    Text7 = Box(mobile, "Text7", "111.1", 70);
    Text9 = Box(mobile, "Text9", "0000", 70);
    Option3 = Option(mobile, "Option3", "N");
    Option4 = Option(mobile, "Option4", "S");
    Option5 = Option(mobile, "Option5", "W");
    Option6 = Option(mobile, "Option6", "E");
    Option7 = Option(mobile, "Option7", "Meters");
    Option8 = Option(mobile, "Option8", "Feet");
    Pair(this, Option3, Option4);
    Pair(this, Option5, Option6);
    Pair(this, Option7, Option8);
    mobileGrid->addWidget(new QLabel("Mobile site ID:", mobile), 0, 0);
    mobileGrid->addWidget(Text5, 0, 1);
    mobileGrid->addWidget(new QLabel("4-character identifier -- similar to an ICAO", mobile), 0, 2, 1, 3);
    PageRow(mobileGrid, 1, "Latitude:", Text6, Option3, Option4);
    PageRow(mobileGrid, 2, "Longitude:", Text7, Option5, Option6);
    PageRow(mobileGrid, 3, "Elevation:", Text9, Option7, Option8);
    SSTab1->addTab(mobile, "Mobile");

    auto* ship = new QWidget(SSTab1);
    auto* shipGrid = new QGridLayout(ship);
    Text13 = Box(ship, "Text13", "----", 80);
    Text12 = Box(ship, "Text12", "11.1", 70);
    Text11 = Box(ship, "Text11", "111.1", 70);
    // The numbers run the other way round from the Mobile page: here the higher number of each
    // pair is N or W. Likewise Text12 is the latitude and Text11 the longitude.
    Option12 = Option(ship, "Option12", "N");
    Option11 = Option(ship, "Option11", "S");
    Option14 = Option(ship, "Option14", "W");
    Option13 = Option(ship, "Option13", "E");
    Pair(this, Option12, Option11);
    Pair(this, Option14, Option13);
    shipGrid->addWidget(new QLabel("Ship site ID:", ship), 0, 0);
    shipGrid->addWidget(Text13, 0, 1);
    shipGrid->addWidget(new QLabel("4 or 5 alpha-numeric character identifier", ship), 0, 2, 1, 3);
    PageRow(shipGrid, 1, "Latitude:", Text12, Option12, Option11);
    PageRow(shipGrid, 2, "Longitude:", Text11, Option14, Option13);
    SSTab1->addTab(ship, "Ship");

    auto* batch = new QWidget(SSTab1);
    auto* batchColumn = new QVBoxLayout(batch);
    auto* dayHourNote = new QLabel(kDayHourNote, batch);
    dayHourNote->setWordWrap(true);
    batchColumn->addWidget(dayHourNote);
    auto* types = new QHBoxLayout();
    // These three need no group: they are the only radio buttons directly on this page, so Qt
    // keeps them exclusive by their common parent.
    SSOption1 = Option(batch, "SSOption1", "Land");
    SSOption2 = Option(batch, "SSOption2", "Mobile");
    SSOption3 = Option(batch, "SSOption3", "Ship");
    for (QRadioButton* o : {SSOption1, SSOption2, SSOption3}) types->addWidget(o);
    SSCommand1 = new QPushButton("Test", batch);
    SSCommand1->setObjectName("SSCommand1");
    types->addWidget(SSCommand1);
    batchColumn->addLayout(types);
    Text4 = Box(batch, "Text4", "WMO_@ICAO_@Y@M@D_@H@N.TXT", 0);
    batchColumn->addWidget(Text4);
    auto* maskNote = new QLabel(kMaskNote, batch);
    maskNote->setWordWrap(true);
    batchColumn->addWidget(maskNote);
    auto* folder = new QHBoxLayout();
    Text8 = Box(batch, "Text8", "", 0);
    // The folder changes only through the button beside it, which also stores it in Sys.
    Text8->setReadOnly(true);
    SSCommand6 = new QPushButton("Save data to...", batch);
    SSCommand6->setObjectName("SSCommand6");
    folder->addWidget(Text8);
    folder->addWidget(SSCommand6);
    batchColumn->addLayout(folder);
    auto* batchNote = new QLabel(kBatchNote, batch);
    batchNote->setWordWrap(true);
    batchColumn->addWidget(batchNote);
    Command5 = new QPushButton("Close", batch);
    Command5->setObjectName("Command5");
    batchColumn->addWidget(Command5);
    SSTab1->addTab(batch, "Batch");
    column->addWidget(SSTab1);

    auto* below = new QGridLayout();
    // The boxes below the tabs serve all station types and stay in view on each page.
    Text1 = Box(area, "Text1", "0000", 70);
    below->addWidget(new QLabel("Day / Hour  (DDHH):", area), 0, 0);
    below->addWidget(Text1, 0, 1);
    Label6 = new QLabel("Day/Hour entry is Not Valid", area);
    Label6->setObjectName("Label6");
    Label6->hide();
    below->addWidget(Label6, 0, 2, 1, 2);
    Option1 = Option(area, "Option1", "kts");
    Option2 = Option(area, "Option2", "m/s");
    Pair(this, Option1, Option2);
    below->addWidget(new QLabel("Wind speed units:", area), 1, 0);
    below->addWidget(Option1, 1, 1);
    below->addWidget(Option2, 1, 2);
    Check1 = new QCheckBox(" Preview before saving.", area);
    Check1->setObjectName("Check1");
    Check2 = new QCheckBox(" Include upper atmosphere.", area);
    Check2->setObjectName("Check2");
    below->addWidget(Check1, 2, 0, 1, 2);
    below->addWidget(Check2, 2, 2, 1, 2);
    column->addLayout(below);
    auto* buttons = new QHBoxLayout();
    Command1 = new QPushButton("ENCODE SOUNDING", area);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Cancel", area);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton("Help", area);
    Command3->setObjectName("Command3");
    for (QPushButton* b : {Command1, Command2, Command3}) buttons->addWidget(b);
    column->addLayout(buttons);
    Label2 = new QLabel("Filtering data . . . ", area);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label2->hide();
    column->addWidget(Label2);
    setCentralWidget(area);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
    connect(Command5, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(kWmoHelpTopic); });
    connect(Command4, &QPushButton::clicked, this, [] { EditStationFile(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    // toggled also fires when code changes the box, so enc_ and Encoders follow setChecked as well
    // as the user.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        enc_.Preview = on ? 1 : 0;
        Encoders.WMOPreview = enc_.Preview;
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { enc_.UpperAtmosphere = on ? 1 : 0; });
    // clicked comes from the user and not from setChecked. ShowEncodeSettings and Hemisphere can
    // therefore set these buttons without coming back into the handlers.
    connect(Option1, &QRadioButton::clicked, this, [this] { enc_.WindUnits = 0; });
    connect(Option2, &QRadioButton::clicked, this, [this] { enc_.WindUnits = 1; });
    // Both pages' hemisphere buttons set the hemispheres a mobile or ship station is coded with.
    connect(Option3, &QRadioButton::clicked, this, [this] { Hemisphere("N", ""); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Hemisphere("S", ""); });
    connect(Option5, &QRadioButton::clicked, this, [this] { Hemisphere("", "W"); });
    connect(Option6, &QRadioButton::clicked, this, [this] { Hemisphere("", "E"); });
    connect(Option12, &QRadioButton::clicked, this, [this] { Hemisphere("N", ""); });
    connect(Option11, &QRadioButton::clicked, this, [this] { Hemisphere("S", ""); });
    connect(Option14, &QRadioButton::clicked, this, [this] { Hemisphere("", "W"); });
    connect(Option13, &QRadioButton::clicked, this, [this] { Hemisphere("", "E"); });
    connect(Option7, &QRadioButton::clicked, this, [this] { enc_.ElevUnit = "M"; });
    connect(Option8, &QRadioButton::clicked, this, [this] { enc_.ElevUnit = "F"; });
    connect(SSOption1, &QRadioButton::clicked, this, [this] { enc_.StationTypeNumber = 1; });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { enc_.StationTypeNumber = 2; });
    connect(SSOption3, &QRadioButton::clicked, this, [this] { enc_.StationTypeNumber = 3; });
    // Leaving a page changes the station type and takes away a message that belonged to the former
    // page.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int page) {
        TabStation(page);
        Label2->hide();
    });
    // A refused entry brings the focus back to the box, so the user cannot move on with it.
    connect(Text1, &QLineEdit::editingFinished, this, [this] {
        if (!Text1_Validate()) Text1->setFocus();
    });
    connect(Text4, &QLineEdit::editingFinished, this, [this] {
        if (!Text4_Validate()) Text4->setFocus();
    });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Label2->hide(); });
    connect(Text2, &QLineEdit::editingFinished, this, [this] { Text2_LostFocus(); });
    for (QLineEdit* id : {Text5, Text13}) {
        // textEdited reports typing but not setText, so the upper-casing in the next handler does
        // not start a new selection.
        connect(id, &QLineEdit::textEdited, this, [id] { SelectRest(id); });
        connect(id, &QLineEdit::editingFinished, this, [id] { id->setText(id->text().toUpper()); });
    }
}

// Every window watches the program's events, so the boxes need no filter of their own.
bool WMOformatterForm::eventFilter(QObject* watched, QEvent* e) {
    // The event is only observed: it still goes on to the base class. Text5 and Text13 are left
    // out because their remaining text is selected while typing.
    if (e->type() == QEvent::FocusIn)
        for (QLineEdit* b : {Text1, Text2, Text4})
            if (watched == b)
                // After the focus change itself, which may place the caret where the mouse was.
                QMetaObject::invokeMethod(b, [b] { SelectRest(b); }, Qt::QueuedConnection);
    return platform::Form::eventFilter(watched, e);
}

// Prepares a fresh run. The batch flag has to be known before ShowEncodeSettings and
// Form_Activate, since both choose by it.
void WMOformatterForm::Form_Load() {
    WHATFORM("WMOformatter");
    SetKeyPreview(true);
    encoded_ = false;
    testMode_ = 0;
    const std::string caller = Words.MSG;
    // Starting from a new encoder keeps results of an earlier run, such as its message text, out
    // of this one.
    enc_ = WMOEncoder{};
    enc_.GetEncodeSettings();
    batch_ = caller == kBatchCaller;
    if (batch_) {
        // The word is emptied once it is understood, so that the next reader of Words.MSG does not
        // take it for its own.
        Words.MSG.clear();
        // A batch window tests its parameters with SSCommand1; the encode button stays off.
        Command1->setEnabled(false);
        Check1->setEnabled(false);
    }
    ShowEncodeSettings();
    // currentChanged fires only on a real change of page, so the type of the page already showing
    // is set by hand.
    TabStation(SSTab1->currentIndex());
    Text8->setText(platform::ToQString(Sys.WMOEncodeFolder));
    Text4->setText(platform::ToQString(Sys.WMOFileMask_s));
    // Takes the number ShowEncodeSettings has just put into the box, so the setting agrees with
    // the display before the user touches it.
    Sys.WMOEncodeNumber_s = Text(Text2);
    Form_Activate();
    const QScreen* screen = this->screen();
    // A title bar above the screen's top edge could not be reached with the mouse, so the window
    // is moved to one pixel below that edge.
    if (screen && frameGeometry().top() < screen->geometry().top()) move(x(), screen->geometry().top() + 1);
}

// Opens on the Batch page in batch mode and on Land otherwise. The Test button works in batch mode
// only.
void WMOformatterForm::Form_Activate() {
    SSTab1->setCurrentIndex(batch_ ? kBatchPage : 0);
    SSCommand1->setEnabled(batch_);
}

// Fills the boxes by a fixed order of preference: batch mode takes the stored batch values,
// otherwise the sounding's own value comes first and the stored one stands in where the sounding
// has none.
void WMOformatterForm::ShowEncodeSettings() {
    const bool noStation = Snd.StationID.empty();
    Text2->setText(platform::ToQString(batch_ ? enc_.BatchWMO : Snd.WMO_s.empty() ? enc_.StoredWMO : Snd.WMO_s));
    // The mobile identifier is cut to 4 characters and the ship's to 5: a StationID of "ABCDE"
    // shows as "ABCD" on one page and "ABCDE" on the other.
    Text5->setText(platform::ToQString(batch_      ? enc_.BatchMobileID
                                       : noStation ? enc_.MobileID
                                                   : vb::Left(Snd.StationID, 4)));
    Text13->setText(platform::ToQString(batch_      ? enc_.BatchShipID
                                        : noStation ? enc_.ShipID
                                                    : vb::Left(Snd.StationID, 5)));
    // An elevation of 0 counts as not given, so the stored value and its unit are used. One taken
    // from the sounding is in metres and sets the unit to match.
    if (!batch_ && Snd.ElevM != 0) {
        Text9->setText(platform::ToQString(vb::CStr(Snd.ElevM)));
        enc_.ElevUnit = "M";
    } else {
        Text9->setText(platform::ToQString(vb::Format(enc_.Elevation, "###0")));
    }
    (enc_.ElevUnit == "M" ? Option7 : Option8)->setChecked(true);

    // Without a position of the sounding the stored one serves both pages.
    std::string lat, lon;
    // Only both values at 0 mean that there is no position; a latitude of 0 with a longitude of 30
    // is taken as real.
    if (Snd.LatDM == 0 && Snd.LonDM == 0) {
        lat = vb::Format(enc_.Latitude, "#0.0");
        lon = vb::Format(enc_.Longitude, "##0.0");
    } else {
        lat = vb::CStr(Snd.LatDM);
        lon = vb::CStr(Snd.LonDM);
        // An empty hemisphere in the sounding leaves the stored one in force.
        if (!Snd.LatHem.empty()) enc_.LatHem = Snd.LatHem;
        if (!Snd.LonHem.empty()) enc_.LonHem = Snd.LonHem;
    }
    for (QLineEdit* b : {Text6, Text12}) b->setText(platform::ToQString(lat));
    for (QLineEdit* b : {Text7, Text11}) b->setText(platform::ToQString(lon));
    Hemisphere(enc_.LatHem, enc_.LonHem);

    // The day and hour of the sounding's date, the computer's where it has none.
    const SoundingTime when = SoundingDateOrNow();
    // Two digits each, day first: day 7 and hour 3 give "0703".
    Text1->setText(platform::ToQString(vb::Format(static_cast<long>(when.day), "00") +
                                       vb::Format(static_cast<long>(when.hour), "00")));
    (enc_.WindUnits == 1 ? Option2 : Option1)->setChecked(true);
    Check1->setChecked(enc_.Preview != 0);
    // Set directly as well, because toggled does not fire when the box already had this state.
    Encoders.WMOPreview = enc_.Preview;
    Check2->setChecked(enc_.UpperAtmosphere == 1);
    (enc_.StationTypeNumber == 2 ? SSOption2 : enc_.StationTypeNumber == 3 ? SSOption3 : SSOption1)->setChecked(true);
}

// An empty argument leaves that hemisphere alone, so a click on N or S passes nothing for the
// longitude. Both pages are then set from enc_, which keeps their buttons alike.
void WMOformatterForm::Hemisphere(const std::string& lat, const std::string& lon) {
    if (!lat.empty()) enc_.LatHem = lat;
    if (!lon.empty()) enc_.LonHem = lon;
    // North and west are the defaults: anything but "S" shows as N and anything but "E" as W.
    const bool north = enc_.LatHem != "S", west = enc_.LonHem != "E";
    (north ? Option3 : Option4)->setChecked(true);
    (north ? Option12 : Option11)->setChecked(true);
    (west ? Option5 : Option6)->setChecked(true);
    (west ? Option14 : Option13)->setChecked(true);
}

void WMOformatterForm::TabStation(int page) {
    // Page 0 gives the word for type 1. The Batch page, and -1 for no page, leave the last station
    // type standing.
    if (page >= 0 && page < kBatchPage) enc_.StationType = StationTypeWord(page + 1);
}

// Shows a reason at the bottom of the window and sounds a signal. One label holds one message, so
// a second refusal replaces the first.
void WMOformatterForm::Refuse(const std::string& text) {
    Label2->setText(platform::ToQString(text));
    Label2->show();
    // Draws the label at once instead of at the next event, so that the text is seen before the
    // sound plays.
    Label2->repaint();
    platform::CurrentServices().PlaySound(Paths.DriveP + "blip.wav", true);
}

// Checks the boxes for the current station type, then either reports a successful test or filters
// and encodes. The checks carry on after a failure, so several can refuse in one run and the last
// message stays on view.
void WMOformatterForm::Command1_Click() {
    // Batch mode replaces the type for the length of the check. Each way out puts this one back,
    // and before Unload where the window closes, because Form_Unload saves enc_.
    const std::string savedType = enc_.StationType;
    if (batch_) {
        enc_.StationType = StationTypeWord(enc_.StationTypeNumber);
        // Type 1 is page 0. With signals held, this change of page does not run the handler that
        // sets the type and hides Label2.
        SSTab1->blockSignals(true);
        SSTab1->setCurrentIndex(enc_.StationTypeNumber - 1);
        SSTab1->blockSignals(false);
    }
    bool error = false;
    if (enc_.StationType == "Land") {
        Snd.WMO_s = Text(Text2);
        const WmoNumberCheck check = CheckWMOnumber(Snd.WMO_s);
        if (check.result != 0) {
            Refuse(check.message);
            error = true;
        }
    } else if (enc_.StationType == "Mobile") {
        enc_.MobileID = Text(Text5);
        if (const std::string problem = CheckSiteID(enc_.MobileID, "Mobile"); !problem.empty()) {
            // A refused identifier goes back to the placeholder in enc_, so it is not saved with
            // the settings; the box keeps what was typed for correction.
            enc_.MobileID = "----";
            Refuse(problem);
            error = true;
        }
        // Latitude and longitude are judged together: if the pair is refused, enc_ keeps both
        // former values.
        if (const std::string problem = CheckLatLon(vb::Val(Text(Text6)), vb::Val(Text(Text7))); !problem.empty()) {
            Refuse(problem);
            error = true;
        } else {
            enc_.Latitude = vb::Val(Text(Text6));
            enc_.Longitude = vb::Val(Text(Text7));
        }
        // The text itself is checked before it is turned into a number, since the 16-bit field is
        // written only from an accepted entry.
        if (const std::string problem = CheckElevation(vb::Trim(Text(Text9))); !problem.empty()) {
            Refuse(problem);
            error = true;
        } else {
            enc_.Elevation = static_cast<int16_t>(vb::CInt(vb::Val(Text(Text9))));
        }
    } else {
        // Any type that is neither Land nor Mobile is handled as a ship, which has its own boxes
        // and no elevation.
        enc_.ShipID = Text(Text13);
        if (const std::string problem = CheckSiteID(enc_.ShipID, "Ship"); !problem.empty()) {
            enc_.ShipID = "----";
            Refuse(problem);
            error = true;
        }
        if (const std::string problem = CheckLatLon(vb::Val(Text(Text12)), vb::Val(Text(Text11))); !problem.empty()) {
            Refuse(problem);
            error = true;
        } else {
            enc_.Latitude = vb::Val(Text(Text12));
            enc_.Longitude = vb::Val(Text(Text11));
        }
    }

    // A test run judges only the parameters; whether the sounding holds anything to code matters
    // only for a real encoding.
    if (!error && !testMode_ && !batch_) {
        if (const std::string why = WhyNoCodedTemp(); !why.empty()) {
            std::string text = why;
            // The cast to unsigned char is needed because toupper is undefined for negative
            // values, which a plain char can hold.
            text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
            Refuse(text + ".");
            error = true;
        }
    }
    if (!error && (testMode_ || batch_)) {
        // A passed test returns to the Batch page. A failed one stays on the station's page, where
        // the box to correct is.
        SSTab1->setCurrentIndex(kBatchPage);
        platform::CurrentPrompts().MsgBox("All <" + enc_.StationType + "> parameters meet system requirements.",
                                          platform::style::OKOnly, "Test successful");
    } else if (!error) {
        // The buttons are off while the filter runs, so a click cannot start a second run or close
        // the window in the middle of it.
        for (QPushButton* b : {Command1, Command2, Command3}) b->setEnabled(false);
        // Stays at -1 for the whole run and goes back to 0 on both ways out, with or without a
        // message.
        Encoders.WMOPending = -1;
        platform::SetProgramPointer(platform::kBusyPointer);
        Label2->setStyleSheet("color: black; background: white;");
        Label2->setText("Data is being filtered ...\nDO NOT click Mouse or use Keyboard\nuntil filtering is complete.");
        Label2->show();
        // The filter starts before control returns to the event loop, so the notice has to be
        // painted now or it would not be seen in time.
        Label2->repaint();
        const SoundingTime launch = SoundingDateOrNow();  // the filter clears the date
        WmoEncoderHooks.Filter();
        // Cancel and Help come back, but the encode button stays off: the sounding now holds
        // filtered data.
        Command2->setEnabled(true);
        Command3->setEnabled(true);
        // Read after the filter has run, so that it reflects this run.
        enc_.FilterWinds = WmoEncoderHooks.FilterWinds();
        enc_.SondeGroup_s = Snd.SondeGroup_s;
        enc_.DTGhour = static_cast<int16_t>(launch.hour);
        enc_.DTGminute = static_cast<int16_t>(launch.minute);
        // The day and hour come from the box, which the user may have changed; the hour and minute
        // of the launch were handed over separately above.
        enc_.Encode(Text(Text1));
        platform::SetProgramPointer(platform::kDefaultPointer);
        if (enc_.A_s.empty()) {
            // Nothing could be coded: no empty message goes to the editor; the window says why,
            // and closed it puts the sounding back as an encoding does.
            encoded_ = true;
            Encoders.WMOPending = 0;
            enc_.StationType = savedType;
            std::string text = enc_.NothingCoded_s;
            // An empty reason is left alone, as it has no first character to raise.
            if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
            Label2->setStyleSheet({});
            Refuse(text + ".");
            return;
        }
        // The editor is opened before the window closes, because Form_Unload empties Export.A_s.
        Export.A_s = enc_.A_s;
        EditSourceData();
        Encoders.WMOPending = 0;
        // Has to be set before Unload, which restores the sounding only after an encode run.
        encoded_ = true;
        enc_.StationType = savedType;
        Unload(platform::unloadmode::FormCode);
        return;
    }
    enc_.StationType = savedType;
    // The failing page is still showing at this point, so the user is told to correct it before
    // going back.
    if (batch_ && error)
        platform::CurrentPrompts().MsgBox("Fix error before returning to the <Batch> tab." + std::string(vb::CrLf2) +
                                              "Error is stated at bottom of Encoder form.",
                                          platform::style::Exclamation, "Parameter error . . .");
}

// Runs the same checks as the encode button. The flag is dropped again right after, so that it
// covers this one call.
void WMOformatterForm::SSCommand1_Click() {
    testMode_ = -1;
    Command1_Click();
    testMode_ = 0;
}

void WMOformatterForm::SSCommand6_Click() {
    std::string folder = BrowseDirectory("Identify Data Folder");
    // An empty answer from the folder dialog keeps the folder already set.
    if (folder.empty()) folder = Sys.WMOEncodeFolder;
    // A doubled slash at the end loses one: "data//" becomes "data/". Other endings stay as they
    // are.
    if (vb::Len(folder) >= 2 && vb::Right(folder, 2) == "//") folder = vb::Left(folder, vb::Len(folder) - 1);
    Text8->setText(platform::ToQString(folder));
    Sys.WMOEncodeFolder = folder;
}

// The warning is hidden first, so a corrected entry clears the one left from an earlier attempt.
bool WMOformatterForm::Text1_Validate() {
    Label6->hide();
    if (DayHourValid(Text(Text1))) return true;
    platform::CurrentServices().Beep();
    Label6->show();
    return false;
}

bool WMOformatterForm::Text4_Validate() {
    const std::string mask = Text(Text4);
    // A refused mask does not reach Sys, so the last accepted one stays in force; the caller puts
    // the focus back.
    if (!FileMaskAccepted(mask)) return false;
    Sys.WMOFileMask_s = mask;
    return true;
}

// The number is stored whether or not it passes. Unlike the day and hour box, a bad one brings a
// message but does not hold the focus.
void WMOformatterForm::Text2_LostFocus() {
    Sys.WMOEncodeNumber_s = Text(Text2);
    const WmoNumberCheck check = CheckWMOnumber(Sys.WMOEncodeNumber_s);
    if (check.result != 0) Refuse(check.message);
}

void WMOformatterForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        // Cleared through the reference before the window closes, so that the key counts as used.
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

// Runs on each way of closing, after an encoding as well as after Cancel or Escape.
void WMOformatterForm::Form_Unload(int& /*Cancel*/) {
    Export.A_s.clear();
    // Only the encode run filtered the sounding: a window closed without encoding leaves the
    // user's edits as they are.
    if (encoded_ && MainWin.SoundingAltered == -1) RestoreCommand();
    // Batch identifiers have fields of their own, so they do not replace those of a single
    // encoding. The elevation shares one field with it.
    if (batch_) {
        enc_.BatchWMO = Text(Text2);
        enc_.BatchMobileID = Text(Text5);
        enc_.BatchShipID = Text(Text13);
        enc_.Elevation = static_cast<int16_t>(vb::CInt(vb::Val(Text(Text9))));
    }
    // Last, so that the values just read from the boxes are saved too.
    enc_.SaveEncodeSettings();
}

// Has to run before ToolWindows.WMOformatter is used. The name is the key that links Register with
// Show, so both must spell it alike.
void RegisterWmoEncoderWindow() {
    platform::Forms::Register<WMOformatterForm>("WMOformatter");
    ToolWindows.WMOformatter = [] { platform::Forms::Show("WMOformatter", true); };
}

}  // namespace velt
