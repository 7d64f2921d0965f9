/*
 * Runs in one of two modes that Form_Load picks from Words.MSG: encoding soundings of the open
 * file to CSV, or editing the stored options of the batch export. In the first mode Command1_Click
 * builds the optional date line, has the range accepted and runs the encoder; in the second it
 * does nothing, since edits reach Sys through the signal handlers and ValidateBox. The code also
 * registers the encoder windows and hooks the CSV menu command to its own.
 */
#include "output/ui/EncodeCSVForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/MainWindowView.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeCsvRun.h"
#include "output/ui/DataDumpForm.h"
#include "output/ui/EncodeBUFKITForm.h"
#include "output/ui/EncodeGSDForm.h"
#include "output/ui/EncodeSTANAGForm.h"
#include "output/ui/EncodeVSFForm.h"
#include "output/ui/NotePadForm.h"
#include "output/ui/WMOformatterForm.h"
#include "platform/QtText.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr int16_t kCsvEncoderHelpTopic = 2290;
// Form_Load divides its window heights by this: 5340 twips become 356 pixels and 8160 become 544.
// At 1440 twips to the inch, 15 per pixel corresponds to 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;

}  // namespace

EncodeCSVForm::EncodeCSVForm() : EncoderForm("EncodeCSV") {
    setWindowTitle(" CSV Encoder");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);

    SSFrame2 = new QGroupBox("Processing Option", area);
    auto* range = new QGridLayout(SSFrame2);
    BuildRange(SSFrame2, range);
    Label3 = new QLabel("The above options are only available when manually accessed from the File / Encode Sounding "
                        "As... menu.",
                        SSFrame2);
    Label3->setWordWrap(true);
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
    // The separator labels are created without a parent; adding them to the frame's layout gives
    // them one, so Qt deletes them with the frame. The loop leaves c at 11, the number of widgets
    // in the row, which the two rows below use as their column span.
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

    BuildPreview(area, column);
    SSFrame4 = BuildFilePath(area, Text8, SSCommand6);
    column->addWidget(SSFrame4);
    SSFrame5 = BuildFileName(area, Text5);
    column->addWidget(SSFrame5);
    BuildRunButtons(area, column);
    setCentralWidget(area);

    ConnectCommon(kCsvEncoderHelpTopic);
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    // Stored as -1 or 0, the Visual Basic values for True and False. Form_Load accepts any nonzero
    // value as on.
    connect(SSCheck4, &QCheckBox::toggled, this, [](bool on) { Sys.CSVInsertPaths = on ? -1 : 0; });
    connect(SSCheck5, &QCheckBox::toggled, this, [this](bool on) {
        Sys.CSVAddDTG_s = on ? "YES" : "NO";
        for (QLineEdit* b : {Text6, Text7, Text9, Text10, Text11, Text12}) b->setEnabled(on);
    });
    connect(Text1, &QLineEdit::textChanged, this, [this] { Sys.CSVInfoLine1_s = Text(Text1); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Sys.CSVInfoLine2_s = Text(Text2); });
    SelectWholeTextOnEntering({Text3, Text4, Text5});
    // editingFinished comes on Return or when the focus leaves, not on setText, so texts filled in
    // by Form_Load are not checked here. The box is captured by value because the loop variable is
    // gone by the time the signal arrives.
    for (QLineEdit* b : {Text6, Text7, Text9, Text10, Text11, Text12, Text5})
        connect(b, &QLineEdit::editingFinished, this, [this, b] {
            if (!ValidateBox(b)) b->setFocus();
        });
}

void EncodeCSVForm::Form_Load() {
    WHATFORM("EncodeCSV");
    // SSOption_Click and Command1_Click both depend on this flag, so it is settled before the rest
    // of the window is filled.
    setup_ = Words.MSG == "from DownloadTimerForm";
    SetKeyPreview(true);
    LoadRange();
    Text1->setText(platform::ToQString(Sys.CSVInfoLine1_s));
    Text2->setText(platform::ToQString(Sys.CSVInfoLine2_s));
    SSCheck1->setEnabled(Snd.OzoneFlag != 0);
    SSCheck2->setEnabled(Snd.LiquidWaterFlag != 0);
    SSCheck3->setEnabled(Snd.VaporDensityFlag != 0);
    // The optional parts are hidden first, and each branch below then shows what it needs: the
    // information lines for a sounding that is not coded, the date boxes for a coded one, the
    // information lines again for the batch options.
    SSFrame1->hide();
    SSFrame7->hide();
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
            // Hour 0 is a valid midnight observation, while day 0 means no day is known, hence the
            // different comparisons. With day 14 and hour 12 the boxes get 14, 12 and minute 0;
            // with day 0 the day, hour and minute all come from the clock. Year and month come
            // from the clock either way.
            const bool known = Coded.ObsDay > 0 && Coded.ObsHour >= 0;
            Text9->setText(QString::number(known ? Coded.ObsDay : vb::Day(now)));
            Text10->setText(QString::number(known ? Coded.ObsHour : vb::Hour(now)));
            Text11->setText(QString::number(known ? 0 : vb::Minute(now)));
            Text12->setText("00");
            SSCheck5->setChecked(Sys.CSVAddDTG_s == "YES");
            // setChecked emits toggled only when the state changes. If the box is already clear
            // and the stored word is not YES, the handler does not run, so the date boxes are set
            // to match here.
            for (QLineEdit* b : {Text6, Text7, Text9, Text10, Text11, Text12}) b->setEnabled(SSCheck5->isChecked());
        }
    } else {
        resize(width(), 8160 / kTwipsPerPixel);
        ShowAsOptionsDialog();
        Label3->show();
        Text5->setText(platform::ToQString(Sys.CSVFileMask_s));
        Text8->setText(platform::ToQString(Sys.CSVEncodeFolder));
        if (Words.OtherMSG == "Automerge") {
            // If this changes the box, the toggled handler writes the same on or off state back to
            // Sys, so loading does not alter the choice.
            SSCheck4->setChecked(Sys.CSVInsertPaths != 0);
            SSCheck4->show();
        }
        SSFrame1->show();
    }
    KeepTitleOnScreen();
}

void EncodeCSVForm::SSOption_Click(int option) {
    ShowRangeBoxes(option == 5 && !setup_);
    SetRangeOption(option);
    // Every choice ends up as numbers in the two boxes, which Command1_Click reads whatever option
    // is set. With sounding 3 of 40 plotted, option 1 gives 3 to 3 and the others give 1 to 40.
    if (option == 1) {
        Text3->setText(QString::number(Index.SoundingNum));
        Text4->setText(QString::number(Index.SoundingNum));
    } else {
        Text3->setText("1");
        Text4->setText(QString::number(Index.NumVelts));
    }
}

bool EncodeCSVForm::ValidateBox(QLineEdit* box) {
    if (box == Text5) return AcceptCsvMask(Text(Text5));
    // The position in this array is the index passed to AcceptCsvDateBox, so the order year,
    // month, day, hour, minute, second must hold; the day box Text9, for instance, is index 2. A
    // box found neither here nor above is accepted unchecked.
    const QLineEdit* dates[] = {Text6, Text7, Text9, Text10, Text11, Text12};
    for (int i = 0; i < 6; ++i)
        if (dates[i] == box) return AcceptCsvDateBox(i, Text(box));
    return true;
}

void EncodeCSVForm::Command1_Click() {
    if (setup_) return;
    if (Snd.DataForm_s == "CODED" && Sys.CSVAddDTG_s == "YES") {
        // The texts are joined as they stand, without zero padding: 2024, 5, 14, 12, 0 and 00 give
        // "DTG: 2024-5-14 12:0:00".
        CsvRun.CodedDtg = "DTG: " + Text(Text6) + "-" + Text(Text7) + "-" + Text(Text9) + " " + Text(Text10) + ":" +
                          Text(Text11) + ":" + Text(Text12);
    } else {
        // Cleared so that the date line of an earlier coded run is not carried into this one.
        CsvRun.CodedDtg.clear();
    }
    // A refused range says so and leaves the window as it was.
    if (!ChooseCsvRange(Text(Text3), Text(Text4))) return;
    BeginRun();
    RunCsvEncoding();
    EndRun(true);
}

bool EncodeCSVForm::RunStarted() const { return CsvRun.Running; }

void EncodeCSVForm::SSCommand6_Click() { BrowseFolder(Text8, Sys.CSVEncodeFolder); }

void EncodeCSVForm::Form_Unload(int& /*Cancel*/) {
    Export.A_s.clear();
    CsvRun.Running = false;
}

// The CSV command passes its window as a callback to EncodeWithWindow together with the pending
// flag, so it is that function, not the menu entry, that decides when the window is shown.
void RegisterEncoderWindows() {
    RegisterBufkitEncoderWindow();
    RegisterGsdEncoderWindow();
    RegisterWmoEncoderWindow();
    RegisterStanagEncoderWindow();
    RegisterVsfEncoderWindow();
    RegisterEncodedTextEditor();
    RegisterDataDumpWindow();
    platform::Forms::Register<EncodeCSVForm>("EncodeCSV");
    MainMenuCommands["mnuCSV"] = [] {
        EncodeWithWindow(Encoders.CSVPending, [] { platform::Forms::Show("EncodeCSV", true); }, "CSV (velt) format");
    };
    EncoderForm::InstallServices(CsvEncoderHooks, "EncodeCSV");
}

}  // namespace velt
