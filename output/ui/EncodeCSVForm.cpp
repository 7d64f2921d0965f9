#include "output/ui/EncodeCSVForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeCsvRun.h"
#include "output/ui/DataDumpForm.h"
#include "output/ui/EncodeBUFKITForm.h"
#include "output/ui/EncodeGSDForm.h"
#include "output/ui/EncodeSTANAGForm.h"
#include "output/ui/NotePadForm.h"
#include "output/ui/WMOformatterForm.h"
#include "platform/Events.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr int16_t kCsvEncoderHelpTopic = 2290;
constexpr int kTwipsPerPixel = 15;

QLineEdit* Box(QWidget* parent, const char* name, int width = 0) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    if (width > 0) b->setMaximumWidth(width);
    return b;
}

std::string Text(const QLineEdit* b) { return platform::FromQString(b->text()); }

}  // namespace

EncodeCSVForm::EncodeCSVForm() : platform::Form("EncodeCSV") {
    setWindowTitle(" CSV Encoder");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);

    SSFrame2 = new QGroupBox("Processing Option", area);
    auto* range = new QGridLayout(SSFrame2);
    SSOption1 = new QRadioButton(" Plotted sounding only", SSFrame2);
    SSOption1->setObjectName("SSOption1");
    SSOption2 = new QRadioButton(" All soundings", SSFrame2);
    SSOption2->setObjectName("SSOption2");
    SSOption5 = new QRadioButton(" Selected range of soundings", SSFrame2);
    SSOption5->setObjectName("SSOption5");
    Label5 = new QLabel("From:", SSFrame2);
    Text3 = Box(SSFrame2, "Text3", 60);
    Label6 = new QLabel("To:", SSFrame2);
    Text4 = Box(SSFrame2, "Text4", 60);
    Label3 = new QLabel("The above options are only available when manually accessed from the File / Encode Sounding "
                        "As... menu.",
                        SSFrame2);
    Label3->setWordWrap(true);
    range->addWidget(SSOption1, 0, 0, 1, 4);
    range->addWidget(SSOption2, 1, 0, 1, 4);
    range->addWidget(SSOption5, 2, 0, 1, 4);
    range->addWidget(Label5, 3, 0);
    range->addWidget(Text3, 3, 1);
    range->addWidget(Label6, 3, 2);
    range->addWidget(Text4, 3, 3);
    range->addWidget(Label3, 4, 0, 1, 4);
    column->addWidget(SSFrame2);

    SSFrame1 = new QGroupBox(area);
    auto* info = new QVBoxLayout(SSFrame1);
    info->addWidget(new QLabel("Enter two (optional) information lines.    They are only for file documentation and not "
                               "used by VELT.",
                               SSFrame1));
    Text1 = Box(SSFrame1, "Text1");
    Text2 = Box(SSFrame1, "Text2");
    SSCheck4 = new QCheckBox(" Automatically insert Path/Filenames from source data Path #1 and Path #2.", SSFrame1);
    SSCheck4->setObjectName("SSCheck4");
    info->addWidget(SSCheck4);
    info->addWidget(Text1);
    info->addWidget(Text2);
    column->addWidget(SSFrame1);

    SSFrame7 = new QGroupBox(area);
    auto* date = new QGridLayout(SSFrame7);
    Text6 = Box(SSFrame7, "Text6", 60);
    Text7 = Box(SSFrame7, "Text7", 40);
    Text9 = Box(SSFrame7, "Text9", 40);
    Text10 = Box(SSFrame7, "Text10", 40);
    Text11 = Box(SSFrame7, "Text11", 40);
    Text12 = Box(SSFrame7, "Text12", 40);
    int c = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Text6, new QLabel("-"), Text7, new QLabel("-"), Text9, Text10,
                                                      new QLabel(":"), Text11, new QLabel(":"), Text12, new QLabel("Z")})
        date->addWidget(w, 0, c++);
    date->addWidget(new QLabel("Ensure the Date && Time for this data is correct.", SSFrame7), 1, 0, 1, c);
    SSCheck5 = new QCheckBox("Add above DTG information to encoded CSV file.", SSFrame7);
    SSCheck5->setObjectName("SSCheck5");
    date->addWidget(SSCheck5, 2, 0, 1, c);
    column->addWidget(SSFrame7);

    SSFrame3 = new QGroupBox("Specail Data Options", area);
    auto* special = new QVBoxLayout(SSFrame3);
    SSCheck1 = new QCheckBox(" Include Ozone data", SSFrame3);
    SSCheck2 = new QCheckBox(" Include Liquid Water data", SSFrame3);
    SSCheck3 = new QCheckBox(" Include Vapor Density data", SSFrame3);
    for (QCheckBox* b : {SSCheck1, SSCheck2, SSCheck3}) {
        // The columns are written whenever the sounding holds them.
        b->setChecked(true);
        special->addWidget(b);
    }
    column->addWidget(SSFrame3);

    Check1 = new QCheckBox(" Preview data before saving.", area);
    Check1->setObjectName("Check1");
    column->addWidget(Check1);

    SSFrame4 = new QGroupBox("File Path", area);
    auto* path = new QHBoxLayout(SSFrame4);
    Text8 = Box(SSFrame4, "Text8");
    Text8->setReadOnly(true);
    SSCommand6 = new QPushButton("Save data to...", SSFrame4);
    SSCommand6->setObjectName("SSCommand6");
    path->addWidget(Text8);
    path->addWidget(SSCommand6);
    column->addWidget(SSFrame4);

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

    Label2 = new QLabel("Processing 1 of 100", area);
    Label2->setObjectName("Label2");
    column->addWidget(Label2);
    auto* buttons = new QHBoxLayout();
    Command1 = new QPushButton("ENCODE SOUNDING DATA", area);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Cancel", area);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton("Help", area);
    Command3->setObjectName("Command3");
    for (QPushButton* b : {Command1, Command2, Command3}) buttons->addWidget(b);
    column->addLayout(buttons);
    setCentralWidget(area);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(kCsvEncoderHelpTopic); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SSOption_Click(1); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SSOption_Click(2); });
    connect(SSOption5, &QRadioButton::clicked, this, [this] { SSOption_Click(5); });
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { Sys.PreviewBeforeSave = on ? -1 : 0; });
    connect(SSCheck4, &QCheckBox::toggled, this, [](bool on) { Sys.CSVInsertPaths = on ? -1 : 0; });
    connect(SSCheck5, &QCheckBox::toggled, this, [this](bool on) {
        Sys.CSVAddDTG_s = on ? "YES" : "NO";
        for (QLineEdit* b : {Text6, Text7, Text9, Text10, Text11, Text12}) b->setEnabled(on);
    });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Sys.CSVInfoLine1_s = Text(Text1); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Sys.CSVInfoLine2_s = Text(Text2); });
    for (QLineEdit* b : {Text6, Text7, Text9, Text10, Text11, Text12, Text5})
        connect(b, &QLineEdit::editingFinished, this, [this, b] {
            if (!ValidateBox(b)) b->setFocus();
        });
}

void EncodeCSVForm::Form_Load() {
    WHATFORM("EncodeCSV");
    setup_ = Words.MSG == "from DownloadTimerForm";
    SetKeyPreview(true);
    SSOption1->setChecked(true);
    SSOption_Click(1);
    Check1->setChecked(Sys.PreviewBeforeSave != 0);
    Text1->setText(platform::ToQString(Sys.CSVInfoLine1_s));
    Text2->setText(platform::ToQString(Sys.CSVInfoLine2_s));
    SSCheck1->setEnabled(Snd.OzoneFlag != 0);
    SSCheck2->setEnabled(Snd.LiquidWaterFlag != 0);
    SSCheck3->setEnabled(Snd.VaporDensityFlag != 0);
    SSFrame1->hide();
    SSFrame7->hide();
    SSOption2->setEnabled(Index.NumVelts > 1);
    SSOption5->setEnabled(Index.NumVelts > 1);
    Label2->hide();
    SSCheck4->hide();
    if (!setup_) {
        resize(width(), 5340 / kTwipsPerPixel);
        Label3->hide();
        SSFrame4->hide();
        SSFrame5->hide();
        if (Snd.DataForm_s != "CODED") {
            SSFrame1->show();
        } else {
            SSFrame7->show();
            const vb::Date now = vb::Now();
            Text6->setText(QString::number(vb::Year(now)));
            Text7->setText(QString::number(vb::Month(now)));
            const bool known = Coded.ObsDay > 0 && Coded.ObsHour >= 0;
            Text9->setText(QString::number(known ? Coded.ObsDay : vb::Day(now)));
            Text10->setText(QString::number(known ? Coded.ObsHour : vb::Hour(now)));
            Text11->setText(QString::number(known ? 0 : vb::Minute(now)));
            Text12->setText("00");
            SSCheck5->setChecked(Sys.CSVAddDTG_s == "YES");
            for (QLineEdit* b : {Text6, Text7, Text9, Text10, Text11, Text12}) b->setEnabled(SSCheck5->isChecked());
        }
    } else {
        resize(width(), 8160 / kTwipsPerPixel);
        for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6),
                           static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4)})
            w->hide();
        Label3->show();
        for (QRadioButton* o : {SSOption1, SSOption2, SSOption5}) o->setEnabled(false);
        Check1->setEnabled(false);
        Command1->setText("Save Changes");
        Command2->setText("Close");
        Text5->setText(platform::ToQString(Sys.CSVFileMask_s));
        Text8->setText(platform::ToQString(Sys.CSVEncodeFolder));
        if (Words.OtherMSG == "Automerge") {
            SSCheck4->setChecked(Sys.CSVInsertPaths != 0);
            SSCheck4->show();
        }
        SSFrame1->show();
    }
    const QScreen* screen = this->screen();
    if (screen && frameGeometry().top() < screen->geometry().top()) move(x(), screen->geometry().top() + 1);
}

void EncodeCSVForm::SSOption_Click(int option) {
    const bool range = option == 5;
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(Text4)})
        w->setVisible(range && !setup_);
    if (option == 1) {
        Sys.SoundingRangeOption = 1;
        if (Index.NumVelts <= 1) Index.SoundingNum = 1;
        Text3->setText(QString::number(Index.SoundingNum));
        Text4->setText(QString::number(Index.SoundingNum));
    } else if (option == 2) {
        Sys.SoundingRangeOption = static_cast<int32_t>(Index.NumVelts);
        Text3->setText("1");
        Text4->setText(QString::number(Index.NumVelts));
    } else {
        Sys.SoundingRangeOption = -1;
        Text3->setText("1");
        Text4->setText(QString::number(Index.NumVelts));
    }
}

bool EncodeCSVForm::ValidateBox(QLineEdit* box) {
    if (box == Text5) return AcceptCsvMask(Text(Text5));
    const QLineEdit* dates[] = {Text6, Text7, Text9, Text10, Text11, Text12};
    for (int i = 0; i < 6; ++i)
        if (dates[i] == box) return AcceptCsvDateBox(i, Text(box));
    return true;
}

void EncodeCSVForm::Command1_Click() {
    if (setup_) return;
    if (Snd.DataForm_s == "CODED" && Sys.CSVAddDTG_s == "YES") {
        CsvRun.CodedDtg = "DTG: " + Text(Text6) + "-" + Text(Text7) + "-" + Text(Text9) + " " + Text(Text10) + ":" +
                          Text(Text11) + ":" + Text(Text12);
    } else {
        CsvRun.CodedDtg.clear();
    }
    Label2->setVisible(Sys.SoundingRangeOption != 1);
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    setCursor(Qt::WaitCursor);
    const bool started = StartCsvEncoding(Text(Text3), Text(Text4));
    unsetCursor();
    if (!started) {
        Command1->setEnabled(true);
        Command3->setEnabled(true);
        return;
    }
    Unload(platform::unloadmode::FormCode);
}

void EncodeCSVForm::Command2_Click() {
    if (CsvRun.Running) {
        // The run ends at its next check; the window unloads when the start command returns.
        Words.MSG = "cancel";
        return;
    }
    Words.MSG.clear();
    Modes.MultiFileRun = 0;
    Modes.TimerMode = 0;
    hide();
    Unload(platform::unloadmode::FormCode);
}

void EncodeCSVForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Command2_Click();
    }
}

void EncodeCSVForm::SSCommand6_Click() {
    std::string folder = BrowseDirectory("Identify Data Folder");
    if (folder.empty()) folder = Sys.CSVEncodeFolder;
    if (vb::Len(folder) >= 2 && vb::Right(folder, 2) == "//") folder = vb::Left(folder, vb::Len(folder) - 1);
    Text8->setText(platform::ToQString(folder));
    Sys.CSVEncodeFolder = folder;
}

void EncodeCSVForm::Form_Unload(int& /*Cancel*/) {
    Export.A_s.clear();
    CsvRun.Running = false;
}

void RegisterEncoderWindows() {
    RegisterBufkitEncoderWindow();
    RegisterGsdEncoderWindow();
    RegisterWmoEncoderWindow();
    RegisterStanagEncoderWindow();
    RegisterEncodedTextEditor();
    RegisterDataDumpWindow();
    platform::Forms::Register<EncodeCSVForm>("EncodeCSV");
    MainMenuCommands["mnuCSV"] = [] {
        EncodeWithWindow(Encoders.CSVPending, [] { platform::Forms::Show("EncodeCSV", true); }, "CSV (velt) format");
    };
    CsvEncoderHooks.OpenSounding = [] {
        Words.MSG.clear();
        OpenSounding();
    };
    CsvEncoderHooks.InfoBox = [](const std::string& text, const std::string& name) {
        Words.MSG = text;
        Words.MsgTitle = name;
        InfoBoxx();
    };
    CsvEncoderHooks.DoEvents = [] { platform::DoEvents(); };
    CsvEncoderHooks.Progress = [](const std::string& text) {
        if (auto* form = dynamic_cast<EncodeCSVForm*>(platform::Forms::Find("EncodeCSV"))) {
            form->Label2->setText(platform::ToQString(text));
            form->Label2->repaint();
        }
    };
}

}  // namespace velt
