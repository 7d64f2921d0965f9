#include "output/ui/EncodeBUFKITForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/Readouts.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeBUFKIT.h"
#include "output/encoders/EncodeBufkitRun.h"
#include "platform/Events.h"
#include "platform/KeyMouse.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

QLineEdit* Box(QWidget* parent, const char* name, int width = 0) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    if (width > 0) b->setMaximumWidth(width);
    return b;
}

std::string Text(const QLineEdit* b) { return platform::FromQString(b->text()); }

}  // namespace

EncodeBUFKITForm::EncodeBUFKITForm() : platform::Form("EncodeBUFKIT") {
    setWindowTitle(" BUFKIT Encoder");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);

    auto* when = new QGridLayout();
    when->addWidget(new QLabel("DTG of first time period:", area), 0, 0);
    Text1 = Box(area, "Text1", 120);
    Text1->setText("YYMMDD/HHMM");
    when->addWidget(Text1, 0, 1);
    when->addWidget(new QLabel("( YYMMDD/HHMM )", area), 0, 2);
    Label7 = new QLabel("Convert the DTG using the format shown above.", area);
    Label7->setObjectName("Label7");
    when->addWidget(Label7, 1, 0, 1, 3);
    when->addWidget(new QLabel("Time Interval (hrs):", area), 2, 0);
    Combo1 = new QComboBox(area);
    Combo1->setObjectName("Combo1");
    when->addWidget(Combo1, 2, 1);
    when->addWidget(new QLabel("ICAO:", area), 3, 0);
    Text2 = Box(area, "Text2", 80);
    when->addWidget(Text2, 3, 1);
    column->addLayout(when);

    auto* range = new QGridLayout();
    SSOption1 = new QRadioButton(" Plotted sounding only", area);
    SSOption1->setObjectName("SSOption1");
    SSOption2 = new QRadioButton(" All soundings", area);
    SSOption2->setObjectName("SSOption2");
    SSOption5 = new QRadioButton(" Selected range of soundings", area);
    SSOption5->setObjectName("SSOption5");
    Label5 = new QLabel("From:", area);
    Text3 = Box(area, "Text3", 60);
    Label6 = new QLabel("To:", area);
    Text4 = Box(area, "Text4", 60);
    range->addWidget(SSOption1, 0, 0, 1, 4);
    range->addWidget(SSOption2, 1, 0, 1, 4);
    range->addWidget(SSOption5, 2, 0, 1, 4);
    range->addWidget(Label5, 3, 0);
    range->addWidget(Text3, 3, 1);
    range->addWidget(Label6, 3, 2);
    range->addWidget(Text4, 3, 3);
    column->addLayout(range);

    Check1 = new QCheckBox(" Preview data before saving.", area);
    Check1->setObjectName("Check1");
    column->addWidget(Check1);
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
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(kBufkitHelpTopic); });
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SSOption_Click(1); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SSOption_Click(2); });
    connect(SSOption5, &QRadioButton::clicked, this, [this] { SSOption_Click(5); });
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { Sys.PreviewBeforeSave = on ? -1 : 0; });
    connect(Combo1, &QComboBox::activated, this,
            [](int index) { Bufkit.Interval = static_cast<int16_t>(index + 1); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Bufkit.Identifier = Text(Text2); });
}

void EncodeBUFKITForm::Form_Load() {
    WHATFORM("EncodeBUFKIT");
    SetKeyPreview(true);
    BufkitRun.Started = false;
    Text2->setText(platform::ToQString(Snd.StationID));
    Bufkit.Identifier = Snd.StationID;
    SSOption2->setEnabled(Index.NumVelts > 1);
    SSOption5->setEnabled(Index.NumVelts > 1);
    SSOption1->setChecked(true);
    SSOption_Click(1);
    Check1->setChecked(Sys.PreviewBeforeSave != 0);
    const std::string proposal = ProposeBufkitDtg();
    Text1->setText(platform::ToQString(proposal));
    Label7->setVisible(!CheckBUFKITdtg(proposal));
    Combo1->clear();
    for (int h = 1; h <= 12; ++h) Combo1->addItem(QString::number(h));
    Combo1->setCurrentIndex(0);
    Bufkit.Interval = 1;
    Label2->hide();
    const QScreen* screen = this->screen();
    if (screen && frameGeometry().top() < screen->geometry().top()) move(x(), screen->geometry().top() + 1);
}

void EncodeBUFKITForm::SSOption_Click(int option) {
    const bool range = option == 5;
    for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Text3),
                       static_cast<QWidget*>(Text4)})
        w->setVisible(range);
    if (option == 1) {
        Sys.SoundingRangeOption = 1;
        if (Index.NumVelts <= 1) Index.SoundingNum = 1;
        BufkitRun.First = BufkitRun.Last = Index.SoundingNum;
    } else if (option == 2) {
        Sys.SoundingRangeOption = static_cast<int32_t>(Index.NumVelts);
        BufkitRun.First = 1;
        BufkitRun.Last = Index.NumVelts;
    } else {
        Sys.SoundingRangeOption = -1;
        Text3->setText("1");
        Text4->setText(platform::ToQString(vb::Str(Index.NumVelts)));
    }
}

void EncodeBUFKITForm::Command1_Click() {
    const std::string group = vb::Trim(Text(Text1));
    const bool groupGood = CheckBUFKITdtg(group);
    Label7->setVisible(!groupGood);
    if (!AcceptBufkitBoxes(Text(Text1), Text(Text3), Text(Text4), Text(Text2))) {
        if (!groupGood) Text1->setFocus();
        return;
    }
    Label2->setVisible(Sys.SoundingRangeOption != 1);
    Command1->setEnabled(false);
    Command3->setEnabled(false);
    setCursor(Qt::WaitCursor);
    RunBufkitEncoding();
    unsetCursor();
    Unload(platform::unloadmode::FormCode);
}

void EncodeBUFKITForm::Command2_Click() {
    if (BufkitRun.Started) {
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

void EncodeBUFKITForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Command2_Click();
    }
}

void EncodeBUFKITForm::Form_Unload(int& /*Cancel*/) {
    Export.A_s.clear();
    BufkitRun.Started = false;
}

void RegisterBufkitEncoderWindow() {
    platform::Forms::Register<EncodeBUFKITForm>("EncodeBUFKIT");
    EncoderWindows.EncodeBUFKIT = [] { platform::Forms::Show("EncodeBUFKIT", true); };
    BufkitEncoderHooks.OpenSounding = [] {
        Words.MSG.clear();
        OpenSounding();
    };
    BufkitEncoderHooks.InfoBox = [](const std::string& text, const std::string& name) {
        Words.MSG = text;
        Words.MsgTitle = name;
        InfoBoxx();
    };
    BufkitEncoderHooks.DoEvents = [] { platform::DoEvents(); };
    BufkitEncoderHooks.Progress = [](const std::string& text) {
        if (auto* form = dynamic_cast<EncodeBUFKITForm*>(platform::Forms::Find("EncodeBUFKIT"))) {
            form->Label2->setText(platform::ToQString(text));
            form->Label2->repaint();
        }
    };
}

}  // namespace velt
