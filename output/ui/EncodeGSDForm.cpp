#include "output/ui/EncodeGSDForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/Readouts.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeGsdRun.h"
#include "platform/Events.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr const char* kOptionsNote =
    "The below Station ID and WMO No. text fields will be automatically filled during the Encoding process.  If you "
    "make manual text entries, they will over-ride any automated text entries.  ";

QLineEdit* Box(QWidget* parent, const char* name, int width = 0) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    if (width > 0) b->setMaximumWidth(width);
    return b;
}

QLabel* Marker(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->hide();
    return l;
}

std::string Text(const QLineEdit* b) { return platform::FromQString(b->text()); }

}  // namespace

EncodeGSDForm::EncodeGSDForm() : platform::Form("EncodeGSD") {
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
    date->addWidget(new QLabel("Optional", SSFrame6), 2, c - 1);
    column->addWidget(SSFrame6);

    SSFrame2 = new QGroupBox("Sounding Options", area);
    auto* range = new QGridLayout(SSFrame2);
    SSOption1 = new QRadioButton(" Plotted sounding only", SSFrame2);
    SSOption1->setObjectName("SSOption1");
    SSOption2 = new QRadioButton(" All soundings", SSFrame2);
    SSOption2->setObjectName("SSOption2");
    SSOption5 = new QRadioButton(" Selected range of soundings", SSFrame2);
    SSOption5->setObjectName("SSOption5");
    Label5 = new QLabel("From:", SSFrame2);
    Text3 = Box(SSFrame2, "Text3", 60);
    auto* toLabel = new QLabel("To:", SSFrame2);
    toLabel->setObjectName("LabelTo");
    Text4 = Box(SSFrame2, "Text4", 60);
    Label3 = new QLabel("The greyed-out fields will be automatically populated during the encoding process.", SSFrame2);
    Label3->setWordWrap(true);
    range->addWidget(SSOption1, 0, 0, 1, 4);
    range->addWidget(SSOption2, 1, 0, 1, 4);
    range->addWidget(SSOption5, 2, 0, 1, 4);
    range->addWidget(Label5, 3, 0);
    range->addWidget(Text3, 3, 1);
    range->addWidget(toLabel, 3, 2);
    range->addWidget(Text4, 3, 3);
    range->addWidget(Label3, 4, 0, 1, 4);
    column->addWidget(SSFrame2);

    SSFrame5 = new QGroupBox("File Name", area);
    auto* name = new QVBoxLayout(SSFrame5);
    Text5 = Box(SSFrame5, "Text5");
    auto* label8 = new QLabel(
        "Use the optional @ICAO and @Y, @M, @D, @H, @N (minute) tokens to mark placement of the optional ICAO and/or "
        "DTG values.  You can also name the export file with the source file name with this token: @FILENAME.  All "
        "other character text can be user specified.  All text is case-sensitive, except the tokens.",
        SSFrame5);
    label8->setWordWrap(true);
    name->addWidget(Text5);
    name->addWidget(label8);
    column->addWidget(SSFrame5);

    SSFrame4 = new QGroupBox("File Path", area);
    auto* path = new QHBoxLayout(SSFrame4);
    Text8 = Box(SSFrame4, "Text8");
    Text8->setReadOnly(true);
    SSCommand6 = new QPushButton("Save data to...", SSFrame4);
    SSCommand6->setObjectName("SSCommand6");
    path->addWidget(Text8);
    path->addWidget(SSCommand6);
    column->addWidget(SSFrame4);

    SSFrame1 = new QGroupBox(area);
    auto* run = new QVBoxLayout(SSFrame1);
    Check1 = new QCheckBox(" Preview data before saving.", SSFrame1);
    Check1->setObjectName("Check1");
    Check1->setToolTip("View in text editor");
    Label2 = new QLabel("Processing 1 of 100", SSFrame1);
    Label2->setObjectName("Label2");
    auto* buttons = new QHBoxLayout();
    Command1 = new QPushButton("ENCODE SOUNDING DATA", SSFrame1);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Cancel", SSFrame1);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton("Help", SSFrame1);
    Command3->setObjectName("Command3");
    for (QPushButton* b : {Command1, Command2, Command3}) buttons->addWidget(b);
    run->addWidget(Check1);
    run->addWidget(Label2);
    run->addLayout(buttons);
    column->addWidget(SSFrame1);
    setCentralWidget(area);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(kGsdHelpTopic); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SSOption_Click(1); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SSOption_Click(2); });
    connect(SSOption5, &QRadioButton::clicked, this, [this] { SSOption_Click(5); });
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { Sys.PreviewBeforeSave = on ? -1 : 0; });
    connect(Text5, &QLineEdit::editingFinished, this, [this] {
        if (!ValidateMask()) Text5->setFocus();
    });
    // Each box's text is the header's as the user types; a filled box loses its marker.
    GsdHeaderData& h = Gsd.Header;
    connect(Text12, &QLineEdit::textChanged, this, [this, &h] {
        h.HeaderDataType = Text(Text12);
        if (h.HeaderDataType > " ") Label1_13->hide();
    });
    connect(Text1, &QLineEdit::textChanged, this, [this, &h] {
        h.HeaderStation = Text(Text1);
        if (h.HeaderStation > " ") Label1_12->hide();
        if (Gsd.RunStarted == 0) h.FallbackStation = h.HeaderStation;
    });
    connect(Text2, &QLineEdit::textChanged, this, [this, &h] { h.HeaderWMO = Text(Text2); });
    connect(Text6, &QLineEdit::textChanged, this, [this, &h] { h.HeaderYear = Text(Text6); });
    connect(Text7, &QLineEdit::textChanged, this, [this, &h] { h.HeaderMonth = Text(Text7); });
    connect(Text9, &QLineEdit::textChanged, this, [this, &h] { h.HeaderDay = Text(Text9); });
    connect(Text10, &QLineEdit::textChanged, this, [this, &h] { h.HeaderHour = Text(Text10); });
    connect(Text11, &QLineEdit::textChanged, this, [this, &h] { h.HeaderMinute = Text(Text11); });
}

void EncodeGSDForm::Form_Load() {
    WHATFORM("EncodeGSD");
    options_ = Words.MSG == "from DownloadTimerForm";
    SetKeyPreview(true);
    Gsd.RunStarted = 0;
    const bool several = Index.NumVelts > 1;
    SSOption2->setEnabled(several);
    SSOption5->setEnabled(several);
    if (several) {
        Text3->setText("1");
        Text4->setText(QString::number(Index.NumVelts));
    }
    Gsd.Header.FallbackStation = "-1";
    SSOption1->setChecked(true);
    SSOption_Click(1);
    Check1->setChecked(Sys.PreviewBeforeSave != 0);
    Label2->hide();
    SSFrame7->hide();
    if (!options_) {
        Label3->hide();
        SSFrame4->hide();
        SSFrame5->hide();
        if (!gsd::LoadGSDheaderData()) {
            // The data type word was refused: the window closes once it is up.
            QTimer::singleShot(0, this, [this] { Unload(platform::unloadmode::FormCode); });
            return;
        }
        ShowHeader();
    } else {
        Label3->show();
        for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4),
                           static_cast<QWidget*>(SSFrame2->findChild<QLabel*>("LabelTo"))})
            w->hide();
        for (QRadioButton* o : {SSOption1, SSOption2, SSOption5}) o->setEnabled(false);
        Check1->setEnabled(false);
        Command1->setText("Save Changes");
        Command2->setText("Close");
        Text5->setText(platform::ToQString(Sys.GSDFileMask_s));
        Text8->setText(platform::ToQString(Sys.GSDEncodeFolder));
        Text12->hide();
        Label4->hide();
        SSFrame7->show();
        Text1->setText(platform::ToQString(Sys.GSDOptional1_s));
        Text2->setText(platform::ToQString(Sys.GSDOptional2_s));
    }
    const QScreen* screen = this->screen();
    if (screen && frameGeometry().top() < screen->geometry().top()) move(x(), screen->geometry().top() + 1);
}

void EncodeGSDForm::ShowHeader() {
    const GsdHeaderData h = Gsd.Header;
    Text12->setText(platform::ToQString(h.HeaderDataType));
    Text1->setText(platform::ToQString(h.HeaderStation));
    Text2->setText(platform::ToQString(h.HeaderWMO));
    Text6->setText(platform::ToQString(h.HeaderYear));
    Text7->setText(platform::ToQString(h.HeaderMonth));
    Text9->setText(platform::ToQString(h.HeaderDay));
    Text10->setText(platform::ToQString(h.HeaderHour));
    Text11->setText(platform::ToQString(h.HeaderMinute));
}

GsdBoxes EncodeGSDForm::boxes() const {
    return {Text(Text1), Text(Text2), Text(Text6), Text(Text7), Text(Text9), Text(Text10), Text(Text11), Text(Text12)};
}

void EncodeGSDForm::MarkField(GsdField field) {
    if (field == GsdField::Station) Label1_12->show();
    if (field == GsdField::DataType) Label1_13->show();
    if (field == GsdField::Wmo) Label1_14->show();
}

void EncodeGSDForm::SSOption_Click(int option) {
    const bool dates = option == 1;
    for (QLineEdit* b : {Text6, Text7, Text9, Text10, Text11}) b->setEnabled(dates);
    if (option == 1) {
        Sys.SoundingRangeOption = 1;
        if (Index.NumVelts <= 1) Index.SoundingNum = 1;
        Gsd.FirstSounding = Gsd.LastSounding = Index.SoundingNum;
    } else if (option == 2) {
        Sys.SoundingRangeOption = static_cast<int32_t>(Index.NumVelts);
        Gsd.FirstSounding = 1;
        Gsd.LastSounding = Index.NumVelts;
    } else {
        Sys.SoundingRangeOption = -1;
        Text3->setText("1");
        Text4->setText(platform::ToQString(vb::Str(Index.NumVelts)));
    }
}

bool EncodeGSDForm::ValidateMask() {
    const std::string mask = Text(Text5);
    if (!FileMaskAccepted(mask)) return false;
    Sys.GSDFileMask_s = mask;
    return true;
}

void EncodeGSDForm::Command1_Click() {
    if (options_) {
        const GsdProblem p = gsd::HeaderProblem(boxes(), true);
        MarkField(p.field);
        SaveGsdOptions(boxes());
        return;
    }
    const GsdBoxes b = boxes();
    Label2->setVisible(Sys.SoundingRangeOption != 1);
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    setCursor(Qt::WaitCursor);
    const GsdOutcome outcome = StartGsdEncoding(Text(Text3), Text(Text4), b);
    unsetCursor();
    if (outcome == GsdOutcome::Refused) MarkField(Gsd.Refused);
    if (outcome == GsdOutcome::Refused || outcome == GsdOutcome::EditorCancelled) {
        Command1->setEnabled(true);
        Command3->setEnabled(true);
        return;
    }
    Unload(platform::unloadmode::FormCode);
}

void EncodeGSDForm::Command2_Click() {
    if (Gsd.RunStarted) {
        // The run ends at its next check; the window unloads when the encode button returns.
        Words.MSG = "cancel";
        return;
    }
    Words.MSG.clear();
    Modes.MultiFileRun = 0;
    Modes.TimerMode = 0;
    hide();
    Unload(platform::unloadmode::FormCode);
}

void EncodeGSDForm::SSCommand6_Click() {
    std::string folder = BrowseDirectory("Identify Data Folder");
    if (folder.empty()) folder = Sys.GSDEncodeFolder;
    if (vb::Len(folder) >= 2 && vb::Right(folder, 2) == "//") folder = vb::Left(folder, vb::Len(folder) - 1);
    Text8->setText(platform::ToQString(folder));
    Sys.GSDEncodeFolder = folder;
}

void EncodeGSDForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Command2_Click();
    }
}

void EncodeGSDForm::Form_Unload(int& /*Cancel*/) {
    Export.A_s.clear();
    Gsd.RunStarted = 0;
}

void RegisterGsdEncoderWindow() {
    platform::Forms::Register<EncodeGSDForm>("EncodeGSD");
    EncoderWindows.EncodeGSD = [] { platform::Forms::Show("EncodeGSD", true); };
    GsdEncoderHooks.OpenSounding = [] {
        Words.MSG.clear();
        OpenSounding();
    };
    GsdEncoderHooks.InfoBox = [](const std::string& text, const std::string& name) {
        Words.MSG = text;
        Words.MsgTitle = name;
        InfoBoxx();
    };
    GsdEncoderHooks.DoEvents = [] { platform::DoEvents(); };
    GsdEncoderHooks.Progress = [](const std::string& text) {
        if (auto* form = dynamic_cast<EncodeGSDForm*>(platform::Forms::Find("EncodeGSD"))) {
            form->Label2->setText(platform::ToQString(text));
            form->Label2->repaint();
        }
    };
}

}  // namespace velt
