/*
 * Builds the window where meteorological messages are ticked, has the ticked ones built and passes
 * the texts one after the other to the data editor. The boxes write straight into shared program
 * state: the duration code and terminator into Stanag, the preview choice into Sys, while the
 * consolidation choice stays in the window. Form_Load resets these choices, except the stored
 * preview setting, and reads the weighting tables, which Form_Unload erases again. Command1_Click
 * collects the ticks and carries the texts in Export.A_s, with Encoders.STANAGPending raised while
 * the encode is under way.
 */
#include "output/ui/EncodeSTANAGForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "output/encoders/CsvExport.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/EncoderFlags.h"

namespace velt {

namespace {

// The position ties a text to its box: text i labels SSCheck[i], and the first eight positions are
// also those of the StanagBoxes handed to BuildTickedMessages. Moving a text without moving its
// message would make a box encode something other than its label says.
constexpr const char* kBoxTexts[9] = {
    " METCM  -  Tabular format with header and data columns",
    " METCM  -  Tabular format with only data columns  -  for GTRAJ use",
    " METCM  -  STANAG 4082  -  Standard Artillery Computer Meteorological Message",
    " METFM  -  STANAG 2103  -  Standard Fallout Meteoroglogical Message ",
    " METSR/METSRX  -  Sound Ranging Meteoroglogical Message ",
    " METTA  -  STANAG 4140  -  Standard Target Acquisition Meteorological Message",
    " METB2  -  STANAG 4061  -  Standard Artillery (Surface to Air)  Meteorological Message ",
    " METB3  -  STANAG 4061  -  Standard Artillery (Surface to Surface)  Meteorological Message ",
    " Add  99999  at end of STANAG message  (except the METCM computer messages.)",
};
// The hours by row of Combo1. Rows 0 to 8 equal their hours, but row 9 stands for 12, so a row
// number has to go through this table before it is used as a duration.
constexpr int kDurations[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12};

}  // namespace

EncodeSTANAGForm::EncodeSTANAGForm() : platform::Form("EncodeSTANAG") {
    setWindowTitle(" STANAG / NATO Encoders");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    auto* SSFrame1 = new QGroupBox("Message Options", area);
    auto* messages = new QVBoxLayout(SSFrame1);
    for (int i = 0; i < 9; ++i) {
        // The ninth box is made in the same loop although its frame does not exist yet; it starts
        // under area and moves to SSFrame2 once that is created.
        SSCheck[i] = new QCheckBox(kBoxTexts[i], i < 8 ? static_cast<QWidget*>(SSFrame1) : area);
        SSCheck[i]->setObjectName(QString("SSCheck%1").arg(i + 1));
        if (i < 8) messages->addWidget(SSCheck[i]);
    }
    column->addWidget(SSFrame1);

    auto* SSFrame2 = new QGroupBox(area);
    auto* options = new QVBoxLayout(SSFrame2);
    SSCheck[8]->setParent(SSFrame2);
    options->addWidget(SSCheck[8]);
    auto* duration = new QHBoxLayout();
    Label1_0 = new QLabel("Duration of validity:", SSFrame2);
    Combo1 = new QComboBox(SSFrame2);
    Combo1->setObjectName("Combo1");
    Label1_1 = new QLabel("Hours      ( Zero is normally used by US forces. )", SSFrame2);
    duration->addWidget(Label1_0);
    duration->addWidget(Combo1);
    duration->addWidget(Label1_1);
    options->addLayout(duration);
    column->addWidget(SSFrame2);

    auto* SSFrame3 = new QGroupBox(area);
    auto* run = new QVBoxLayout(SSFrame3);
    Check1 = new QCheckBox(" Preview data before saving.", SSFrame3);
    Check1->setObjectName("Check1");
    Check1->setToolTip("View in text editor");
    Check2 = new QCheckBox(" Consolidate messages.", SSFrame3);
    Check2->setObjectName("Check2");
    Check2->setToolTip("View in text editor");
    run->addWidget(Check1);
    run->addWidget(Check2);
    auto* buttons = new QHBoxLayout();
    Command1 = new QPushButton("ENCODE SOUNDING DATA", SSFrame3);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Cancel", SSFrame3);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton("Help", SSFrame3);
    Command3->setObjectName("Command3");
    for (QPushButton* b : {Command1, Command2, Command3}) buttons->addWidget(b);
    run->addLayout(buttons);
    column->addWidget(SSFrame3);
    setCentralWidget(area);

    // The clicked signal comes from the user and not from setChecked, so the reset in Form_Load
    // does not run MessageBox_Click, which would enable the encode button with nothing ticked.
    for (int i = 0; i < 8; ++i) connect(SSCheck[i], &QCheckBox::clicked, this, [this, i] { MessageBox_Click(i + 1); });
    connect(SSCheck[8], &QCheckBox::toggled, this, [](bool on) { Stanag.AddTerminator = on; });
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { Sys.PreviewBeforeSave = on ? -1 : 0; });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) { consolidate_ = on; });
    // The activated signal is likewise sent for a choice by the user, so refilling the list in
    // Form_Load leaves Stanag.DurationCode alone.
    connect(Combo1, &QComboBox::activated, this, [this](int index) { Combo1_Click(index); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] {
        platform::SetProgramPointer(platform::kDefaultPointer);
        Unload(platform::unloadmode::FormCode);
    });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(kStanagHelpTopic); });
}

void EncodeSTANAGForm::Form_Load() {
    WHATFORM("EncodeSTANAG");
    SetKeyPreview(true);
    // Every opening starts with nothing ticked, hour 0, no terminator and no consolidation.
    Stanag.DurationCode = "0";
    // Set directly as well as through the box: toggled is not sent when the box is already clear,
    // so unticking alone would not guarantee the reset. The same holds for consolidate_.
    Stanag.AddTerminator = false;
    consolidate_ = false;
    for (QCheckBox* b : SSCheck) b->setChecked(false);
    Check2->setChecked(false);
    // Emptied first, because a second load of the same window would otherwise append the ten hours
    // again and the rows would no longer match kDurations.
    Combo1->clear();
    for (int h : kDurations) Combo1->addItem(QString::number(h));
    Combo1->setCurrentIndex(0);
    // The duration stays grey until a message that carries it is ticked; MessageBox_Click switches
    // it on.
    for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Label1_0), static_cast<QWidget*>(Label1_1)})
        w->setEnabled(false);
    Command1->setEnabled(false);
    Command3->setEnabled(true);
    // When this changes the box, its toggled handler writes the choice back to Sys, so a stored
    // non-zero value such as 1 becomes -1.
    Check1->setChecked(Sys.PreviewBeforeSave != 0);
    // Read at every load, since Form_Unload erases the tables. Without them the METB2 and METB3
    // boxes, positions 6 and 7, are disabled while the other messages remain available.
    const bool tables = LoadStanagTables();
    SSCheck[6]->setEnabled(tables);
    SSCheck[7]->setEnabled(tables);
    if (!tables)
        platform::CurrentPrompts().MsgBox(std::string("The ballistic weighting tables of ") + kStanagTablesFile +
                                              " are missing or incomplete." + std::string(vb::CrLf2) +
                                              "The METB2 and METB3 messages cannot be encoded.",
                                          platform::style::Information, "STANAG weighting tables");
}

// The box number counts from 1 and SSCheck from 0, so boxes 3 to 6 are positions 2 to 5. Ticking
// box 4 finds SSCheck[3] checked and enables the duration; unticking it disables the duration
// again unless one of the other three is still ticked. Clicks on other boxes leave the duration as
// it is.
void EncodeSTANAGForm::MessageBox_Click(int box) {
    if (box >= 3 && box <= 6) {
        // The duration applies to the coded METCM, METFM, METSR and METTA messages.
        bool any = false;
        for (int i = 2; i <= 5; ++i) any = any || SSCheck[i]->isChecked();
        for (QWidget* w :
             {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Label1_0), static_cast<QWidget*>(Label1_1)})
            w->setEnabled(any);
    }
    // Unticking a box also gets here, so an enabled button does not prove that a message is
    // chosen; Command1_Click tests for that itself.
    Command1->setEnabled(true);
}

void EncodeSTANAGForm::Combo1_Click(int index) {
    // The bound keeps a row of -1, which means no selection, out of the table. Row 9 passes 12 to
    // DurationDigit, not 9.
    if (index >= 0 && index < 10) Stanag.DurationCode = DurationDigit(kDurations[index]);
}

void EncodeSTANAGForm::Command1_Click() {
    Encoders.STANAGPending = -1;
    StanagBoxes boxes{};
    bool any = false;
    for (std::size_t i = 0; i < 8; ++i) {
        boxes[i] = SSCheck[i]->isChecked();
        any = any || boxes[i];
    }
    // Reached when the ticked boxes were cleared again after enabling the button: a sound is
    // played and the window stays open with its choices.
    if (!any) {
        platform::CurrentServices().PlaySound(Paths.DriveP + "thump.wav", true);
        return;
    }
    const std::vector<std::string> entries = BuildTickedMessages(boxes, consolidate_);
    // The entries share one global text, overwritten on the next pass, so the order of the entries
    // is the order in which the editor receives them.
    for (const std::string& entry : entries) {
        Export.A_s = entry;
        EditSourceData();
    }
    if (Encoders.EditorCancelled) {
        // A save that was not made keeps the window for another try.
        Command1->setEnabled(true);
        Command3->setEnabled(true);
        return;
    }
    Export.A_s.clear();
    Encoders.STANAGPending = 0;
    platform::SetProgramPointer(platform::kDefaultPointer);
    Unload(platform::unloadmode::FormCode);
}

void EncodeSTANAGForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        // Escape closes the window in the same way as the Cancel button.
        platform::SetProgramPointer(platform::kDefaultPointer);
        Unload(platform::unloadmode::FormCode);
    }
}

void EncodeSTANAGForm::Form_Unload(int& /*Cancel*/) {
    Export.A_s.clear();
    // Lowered here too, because Cancel, Escape and the early returns of Command1_Click do not
    // lower it themselves.
    Encoders.STANAGPending = 0;
    // The weighting tables go with the window.
    for (auto* t : {&Stanag.WindB2, &Stanag.WindB3, &Stanag.TempB2, &Stanag.TempB3, &Stanag.DensB2, &Stanag.DensB3})
        t->erase();
    // The size goes to zero together with the arrays, so that it does not describe rows that have
    // been erased.
    Stanag.TableSize = 0;
}

void RegisterStanagEncoderWindow() {
    platform::Forms::Register<EncodeSTANAGForm>("EncodeSTANAG");
    // The window is looked up by name, so this text must equal the one it is registered under.
    EncoderWindows.EncodeSTANAG = [] { platform::Forms::Show("EncodeSTANAG", true); };
}

}  // namespace velt
