/*
 * Collects a start time, an interval, an identifier and a choice of soundings, then encodes those
 * soundings as BUFKIT periods. The choices live in the shared Bufkit and BufkitRun state as well
 * as in the boxes: the signal handlers and SSOption_Click write them, and Form_Load gives them
 * fresh values. Command1_Click has the box texts accepted first and only then runs the encoder
 * between BeginRun and EndRun.
 */
#include "output/ui/EncodeBUFKITForm.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeBUFKIT.h"
#include "output/encoders/EncodeBufkitRun.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

EncodeBUFKITForm::EncodeBUFKITForm() : EncoderForm("EncodeBUFKIT") {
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
    BuildRange(area, range);
    column->addLayout(range);

    BuildPreview(area, column);
    BuildRunButtons(area, column);
    setCentralWidget(area);

    ConnectCommon(kBufkitHelpTopic);
    SelectWholeTextOnEntering({Text3, Text4});
    // activated is emitted only when the user picks an entry, not when code changes the selection.
    // Index 0 is the entry 1 and index 11 the entry 12, hence the added one.
    connect(Combo1, &QComboBox::activated, this,
            [](int index) { Bufkit.Interval = static_cast<int16_t>(index + 1); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Bufkit.Identifier = Text(Text2); });
}

void EncodeBUFKITForm::Form_Load() {
    WHATFORM("EncodeBUFKIT");
    SetKeyPreview(true);
    BufkitRun.Started = false;
    Text2->setText(platform::ToQString(Snd.StationID));
    // Assigned directly as well, because setText emits textChanged only if the text differs from
    // what the box already holds.
    Bufkit.Identifier = Snd.StationID;
    LoadRange();
    const std::string proposal = ProposeBufkitDtg();
    Text1->setText(platform::ToQString(proposal));
    Label7->setVisible(!CheckBUFKITdtg(proposal));
    Combo1->clear();
    for (int h = 1; h <= 12; ++h) Combo1->addItem(QString::number(h));
    Combo1->setCurrentIndex(0);
    // Keeps the shared interval in step with the first entry, which setCurrentIndex selects
    // without emitting activated.
    Bufkit.Interval = 1;
    Label2->hide();
    KeepTitleOnScreen();
}

void EncodeBUFKITForm::SSOption_Click(int option) {
    ShowRangeBoxes(option == 5);
    SetRangeOption(option);
    if (option == 1) {
        BufkitRun.First = BufkitRun.Last = Index.SoundingNum;
    } else if (option == 2) {
        BufkitRun.First = 1;
        BufkitRun.Last = Index.NumVelts;
    } else {
        // First and Last keep their earlier values here. The boxes start out covering the whole
        // file, and their texts go to AcceptBufkitBoxes when the run is started.
        Text3->setText("1");
        Text4->setText(platform::ToQString(vb::Str(Index.NumVelts)));
    }
}

void EncodeBUFKITForm::Command1_Click() {
    const std::string group = vb::Trim(Text(Text1));
    const bool groupGood = CheckBUFKITdtg(group);
    Label7->setVisible(!groupGood);
    // The focus moves to the time group only if that group is bad; a refusal for another reason
    // leaves it alone. BeginRun has not been called yet, so this return needs no EndRun.
    if (!AcceptBufkitBoxes(Text(Text1), Text(Text3), Text(Text4), Text(Text2))) {
        if (!groupGood) Text1->setFocus();
        return;
    }
    BeginRun();
    RunBufkitEncoding();
    EndRun(true);
}

bool EncodeBUFKITForm::RunStarted() const { return BufkitRun.Started; }

void EncodeBUFKITForm::Form_Unload(int& /*Cancel*/) {
    Export.A_s.clear();
    BufkitRun.Started = false;
}

void RegisterBufkitEncoderWindow() {
    platform::Forms::Register<EncodeBUFKITForm>("EncodeBUFKIT");
    EncoderWindows.EncodeBUFKIT = [] { platform::Forms::Show("EncodeBUFKIT", true); };
    EncoderForm::InstallServices(BufkitEncoderHooks, "EncodeBUFKIT");
}

}  // namespace velt
