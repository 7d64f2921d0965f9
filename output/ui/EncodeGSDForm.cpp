/*
 * Edits the header of a GSD sounding file and starts its encoding, or, when opened for the batch
 * export, edits that export's stored options. Typing in a header box writes straight into the
 * shared Gsd.Header, and ShowHeader and ShowHeaderBoxes carry values the other way. Command1_Click
 * takes one snapshot of the boxes, has it accepted and runs the encoder with it; a refusal marks
 * the field concerned. During a run the boxes can be refreshed through the ShowGsdHeaderBoxes
 * hook.
 */
#include "output/ui/EncodeGSDForm.h"

#include <QGridLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeGsdRun.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr const char* kOptionsNote =
    "The below Station ID and WMO No. text fields will be automatically filled during the Encoding process.  If you "
    "make manual text entries, they will over-ride any automated text entries.  ";

// Builds a hint that stays out of sight until MarkField shows it. The explicit hide matters: Qt
// would otherwise show the label along with its parent.
QLabel* Marker(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->hide();
    return l;
}

}  // namespace

EncodeGSDForm::EncodeGSDForm() : EncoderForm("EncodeGSD") {
    setWindowTitle(" GSD (FSL) Encoder");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);

    SSFrame7 = new QGroupBox(area);
    auto* note = new QLabel(kOptionsNote, SSFrame7);
    note->setWordWrap(true);
    (new QVBoxLayout(SSFrame7))->addWidget(note);
    column->addWidget(SSFrame7);

    SSFrame3 = new QGroupBox("Header Options", area);
    auto* header = new QGridLayout(SSFrame3);
    Text12 = Box(SSFrame3, "Text12", 90);
    Text1 = Box(SSFrame3, "Text1", 90);
    Text2 = Box(SSFrame3, "Text2", 90);
    Label1_13 = Marker(SSFrame3, "Label1_13", "Required entry >");
    Label1_12 = Marker(SSFrame3, "Label1_12", "Required entry >");
    Label1_14 = Marker(SSFrame3, "Label1_14", "Optional entry >");
    Label4 = new QLabel("Data Type:", SSFrame3);
    header->addWidget(Label1_13, 0, 0);
    header->addWidget(Label4, 0, 1);
    header->addWidget(Text12, 0, 2);
    header->addWidget(new QLabel("Mandatory.  Edit ID as needed  (3/7 character min/max).", SSFrame3), 0, 3);
    header->addWidget(Label1_12, 1, 0);
    header->addWidget(new QLabel("Station ID:", SSFrame3), 1, 1);
    header->addWidget(Text1, 1, 2);
    header->addWidget(new QLabel("Mandatory.  Edit ID as needed  (2/5 character min/max).", SSFrame3), 1, 3);
    header->addWidget(Label1_14, 2, 0);
    header->addWidget(new QLabel("WMO No.:", SSFrame3), 2, 1);
    header->addWidget(Text2, 2, 2);
    header->addWidget(new QLabel("Optional.  Edit No. as needed  (5 digit requirement).", SSFrame3), 2, 3);
    column->addWidget(SSFrame3);

    SSFrame6 = new QGroupBox("Date/Time data (mandatory)", area);
    auto* date = new QGridLayout(SSFrame6);
    Text6 = Box(SSFrame6, "Text6", 60);
    Text7 = Box(SSFrame6, "Text7", 40);
    Text9 = Box(SSFrame6, "Text9", 40);
    Text10 = Box(SSFrame6, "Text10", 40);
    Text11 = Box(SSFrame6, "Text11", 40);
    int c = 0;
    for (auto [label, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
             {"Year:", Text6}, {"Month:", Text7}, {"Day:", Text9}, {"Hour:", Text10}, {"Minutes:", Text11}}) {
        date->addWidget(new QLabel(label, SSFrame6), 0, c);
        date->addWidget(box, 1, c++);
    }
    // After the loop c is 5, so c - 1 is column 4 and the word stands under the Minutes box.
    date->addWidget(new QLabel("Optional", SSFrame6), 2, c - 1);
    column->addWidget(SSFrame6);

    SSFrame2 = new QGroupBox("Sounding Options", area);
    auto* range = new QGridLayout(SSFrame2);
    BuildRange(SSFrame2, range);
    Label3 = new QLabel("The greyed-out fields will be automatically populated during the encoding process.", SSFrame2);
    Label3->setWordWrap(true);
    range->addWidget(Label3, 4, 0, 1, 4);
    column->addWidget(SSFrame2);

    SSFrame5 = BuildFileName(area, Text5);
    column->addWidget(SSFrame5);
    SSFrame4 = BuildFilePath(area, Text8, SSCommand6);
    column->addWidget(SSFrame4);

    SSFrame1 = new QGroupBox(area);
    auto* run = new QVBoxLayout(SSFrame1);
    BuildPreview(SSFrame1, run);
    Check1->setToolTip("View in text editor");
    BuildRunButtons(SSFrame1, run);
    column->addWidget(SSFrame1);
    setCentralWidget(area);

    ConnectCommon(kGsdHelpTopic);
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    SelectWholeTextOnEntering({Text3, Text4, Text5});
    connect(Text5, &QLineEdit::editingFinished, this, [this] {
        if (!ValidateMask()) Text5->setFocus();
    });
    // Each box's text is the header's as the user types; a filled box loses its marker.
    GsdHeaderData& h = Gsd.Header;
    // The lambdas use h without capturing it. C++ allows this because h is a reference bound to an
    // object with static storage, which makes it usable in constant expressions; a header reached
    // through a pointer or a function result would have to be captured.
    connect(Text12, &QLineEdit::textChanged, this, [this] {
        h.HeaderDataType = Text(Text12);
        // This is a string comparison: an empty text and a single space are not greater than " ",
        // so the marker stays, while a text such as "RAOB" hides it.
        if (h.HeaderDataType > " ") Label1_13->hide();
    });
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        h.HeaderStation = Text(Text1);
        if (h.HeaderStation > " ") Label1_12->hide();
        // Follows the station only while no run is active. Station texts that ShowHeaderBoxes puts
        // in the box during a run change HeaderStation but leave the fallback as it was before the
        // start.
        if (Gsd.RunStarted == 0) h.FallbackStation = h.HeaderStation;
    });
    connect(Text2, &QLineEdit::textChanged, this, [this] { h.HeaderWMO = Text(Text2); });
    connect(Text6, &QLineEdit::textChanged, this, [this] { h.HeaderYear = Text(Text6); });
    connect(Text7, &QLineEdit::textChanged, this, [this] { h.HeaderMonth = Text(Text7); });
    connect(Text9, &QLineEdit::textChanged, this, [this] { h.HeaderDay = Text(Text9); });
    connect(Text10, &QLineEdit::textChanged, this, [this] { h.HeaderHour = Text(Text10); });
    connect(Text11, &QLineEdit::textChanged, this, [this] { h.HeaderMinute = Text(Text11); });
}

void EncodeGSDForm::Form_Load() {
    WHATFORM("EncodeGSD");
    options_ = Words.MSG == "from DownloadTimerForm";
    SetKeyPreview(true);
    // Has to be zero before the station box is filled below, or the textChanged handler would not
    // update the fallback station.
    Gsd.RunStarted = 0;
    if (Index.NumVelts > 1) {
        Text3->setText("1");
        Text4->setText(QString::number(Index.NumVelts));
    }
    // A starting value only: once the station box receives a different text further down, its
    // handler replaces it. If the text does not change, no signal comes and "-1" remains.
    Gsd.Header.FallbackStation = "-1";
    LoadRange();
    Label2->hide();
    SSFrame7->hide();
    if (!options_) {
        Label3->hide();
        SSFrame4->hide();
        SSFrame5->hide();
        // On failure the unload is queued with a zero timer, so it runs from the event loop after
        // Form_Load has returned rather than in the middle of loading. The early return also skips
        // filling the header boxes.
        if (!gsd::LoadGSDheaderData()) {
            // The data type word was refused: the window closes once it is up.
            QTimer::singleShot(0, this, [this] { Unload(platform::unloadmode::FormCode); });
            return;
        }
        ShowHeader();
    } else {
        Label3->show();
        ShowAsOptionsDialog();
        Text5->setText(platform::ToQString(Sys.GSDFileMask_s));
        Text8->setText(platform::ToQString(Sys.GSDEncodeFolder));
        Text12->hide();
        Label4->hide();
        SSFrame7->show();
        // These two also pass through the textChanged handlers, so the stored options land in
        // Gsd.Header as well as in the boxes.
        Text1->setText(platform::ToQString(Sys.GSDOptional1_s));
        Text2->setText(platform::ToQString(Sys.GSDOptional2_s));
    }
    KeepTitleOnScreen();
}

void EncodeGSDForm::ShowHeader() {
    ShowHeaderBoxes();
    // Works on a copy because each setText can come back through textChanged and write into
    // Gsd.Header while the values are still being read.
    const GsdHeaderData h = Gsd.Header;
    Text6->setText(platform::ToQString(h.HeaderYear));
    Text7->setText(platform::ToQString(h.HeaderMonth));
    Text9->setText(platform::ToQString(h.HeaderDay));
    Text10->setText(platform::ToQString(h.HeaderHour));
    Text11->setText(platform::ToQString(h.HeaderMinute));
}

// Kept apart from the date boxes because the ShowGsdHeaderBoxes hook refreshes these three alone.
void EncodeGSDForm::ShowHeaderBoxes() {
    const GsdHeaderData h = Gsd.Header;
    Text12->setText(platform::ToQString(h.HeaderDataType));
    Text1->setText(platform::ToQString(h.HeaderStation));
    Text2->setText(platform::ToQString(h.HeaderWMO));
}

// The members are filled by position, so this order has to match the declaration of GsdBoxes. The
// data type, Text12, comes last although it is the first box on the screen.
GsdBoxes EncodeGSDForm::boxes() const {
    return {Text(Text1), Text(Text2), Text(Text6), Text(Text7), Text(Text9), Text(Text10), Text(Text11), Text(Text12)};
}

// Only shows markers and hides none, so one from an earlier refusal can still be up; a field other
// than these three changes nothing.
void EncodeGSDForm::MarkField(GsdField field) {
    if (field == GsdField::Station) Label1_12->show();
    if (field == GsdField::DataType) Label1_13->show();
    if (field == GsdField::Wmo) Label1_14->show();
}

void EncodeGSDForm::SSOption_Click(int option) {
    // The date boxes can be edited only for the single plotted sounding. For several soundings one
    // typed date could not fit them all, and the greyed boxes are filled during the encoding.
    const bool dates = option == 1;
    for (QLineEdit* b : {Text6, Text7, Text9, Text10, Text11}) b->setEnabled(dates);
    SetRangeOption(option);
    if (option == 1) {
        Gsd.FirstSounding = Gsd.LastSounding = Index.SoundingNum;
    } else if (option == 2) {
        Gsd.FirstSounding = 1;
        Gsd.LastSounding = Index.NumVelts;
    } else {
        // FirstSounding and LastSounding are left alone here; the two box texts go to
        // AcceptGsdStart when the run is started.
        Text3->setText("1");
        Text4->setText(platform::ToQString(vb::Str(Index.NumVelts)));
    }
}

bool EncodeGSDForm::ValidateMask() {
    const std::string mask = Text(Text5);
    // A refused mask leaves the last accepted one in Sys, and the caller puts the focus back on
    // the box.
    if (!FileMaskAccepted(mask)) return false;
    Sys.GSDFileMask_s = mask;
    return true;
}

void EncodeGSDForm::Command1_Click() {
    if (options_) {
        // In options mode a problem only brings up its marker; the options are saved either way
        // and no run starts.
        const GsdProblem p = gsd::HeaderProblem(boxes(), true);
        MarkField(p.field);
        SaveGsdOptions(boxes());
        return;
    }
    // The same snapshot is checked and then encoded, so box changes made during the run do not
    // affect the values it was started with.
    const GsdBoxes b = boxes();
    // A refusal says so and leaves the window as it was.
    if (!AcceptGsdStart(Text(Text3), Text(Text4), b)) {
        MarkField(Gsd.Refused);
        return;
    }
    BeginRun();
    // EndRun receives false only when the run reports that the editor was cancelled; any other
    // outcome counts as true.
    EndRun(RunGsdEncoding(b) != GsdOutcome::EditorCancelled);
}

bool EncodeGSDForm::RunStarted() const { return Gsd.RunStarted != 0; }

void EncodeGSDForm::SSCommand6_Click() { BrowseFolder(Text8, Sys.GSDEncodeFolder); }

void EncodeGSDForm::Form_Unload(int& /*Cancel*/) {
    Export.A_s.clear();
    Gsd.RunStarted = 0;
}

void RegisterGsdEncoderWindow() {
    platform::Forms::Register<EncodeGSDForm>("EncodeGSD");
    EncoderWindows.EncodeGSD = [] { platform::Forms::Show("EncodeGSD", true); };
    EncoderForm::InstallServices(GsdEncoderHooks, "EncodeGSD");
    ShowGsdHeaderBoxes = [] {
        // The window is looked up by name at each call instead of being held by pointer. If Find
        // returns null, the cast yields null too and the call does nothing.
        if (auto* w = dynamic_cast<EncodeGSDForm*>(platform::Forms::Find("EncodeGSD"))) w->ShowHeaderBoxes();
    };
}

}  // namespace velt
