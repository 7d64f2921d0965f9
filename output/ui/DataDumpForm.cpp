#include "output/ui/DataDumpForm.h"

#include "output/ui/DataDumpOptionsForm.h"
#include "output/ui/ExportListForm.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "analysis/AlertCheck.h"
#include "core/DiagnosticLog.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "output/export/ClassicReports.h"
#include "output/export/ClassicRun.h"
#include "output/export/DumpOptions.h"
#include "output/export/ParameterReport.h"
#include "platform/Events.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/QtText.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int16_t kExportHelpTopic = 1140;
constexpr int kIdleHeight = 3975, kRunningHeight = 5250;  // twips

// The tutorial video on the maker's web server.
std::string ExportVideoAddress() {
    std::string server(MakerHomePage);
    while (!server.empty() && server.back() == '/') server.pop_back();
    return server + "/videos/ExportingStandardMethod.mp4";
}

bool Batch() { return AlertResults.BatchRun == -1; }

void Checkpoint(const char* n) { LogCheck(std::string("DataDump:SSCommand2:") + n); }

void Info(const std::string& text, const std::string& title) {
    Words.MSG = text;
    Words.MsgTitle = title;
    InfoBoxx();
}

ClassicRunServices Services(DataDumpForm* form) {
    ClassicRunServices s;
    s.OpenSounding = [] { OpenSounding(); };
    s.DoEvents = [] { platform::DoEvents(); };
    s.Progress = [form](const std::string& text) {
        form->Label2->setText(platform::ToQString(text));
        form->Label2->repaint();
    };
    s.RejectedCount = [form](long n) { form->Label3->setText(platform::ToQString(vb::Str(n))); };
    return s;
}

// The main window's export road: the export window of the export mode, modally; then the stop
// request that a cancelled or failed run leaves goes to the main window's stop command, which
// clears it (a request left standing would end every later run of the program after its first
// sounding), and the sounding that was current before comes back.
void ExportAndDumpRoad() {
    WHATSUB("ExportAndDump");
    const std::string keptAutoload = Sys.Autoload;
    const long keptCount = Index.NumVelts, keptNumber = Index.SoundingNum;
    if (Words.OtherMSG == "Sounding Menu Entry" && Modes.TimerActive && Index.NumVelts > 1) {
        Words.OtherMSG.clear();
        Index.NumVelts = 1;
        Info("Only the current sounding can be exported when the Download Timer is active.", "Processing limitation ...");
    }
    if (Pgm.ExportMode == "Standard") platform::Forms::Show("DataDump", true);
    else ShowAdvancedExport();
    if (EncoderOpen.StopLoop == -1) mnuStopLoop_Click();
    Index.NumVelts = keptCount;
    // The Soundingram in front keeps what it shows: no readouts, caption or reload of the main
    // window's sounding.
    if (Display.SurfaceName_s == "soundingram") return;
    CursorSetup();
    SoundingTitle();
    if (keptCount > 1 && !Modes.DownloadMode) OpenListedSounding(keptNumber);
    Words.MSG.clear();
    if (keptCount > 1) Sys.Autoload = keptAutoload;
}

}  // namespace

DataDumpForm::DataDumpForm() : platform::Form("DataDump") {
    setWindowTitle(" Export Data File . . .");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    Label1 = new QLabel("This will create a text or spreadsheet file containing selected data items.  Click on the Data "
                        "Options button (below) to select data units, format, and output fields.",
                        area);
    Label1->setWordWrap(true);
    column->addWidget(Label1);

    SSFrame1 = new QGroupBox("Processing Option", area);
    SSFrame1->setObjectName("SSFrame1");
    auto* range = new QGridLayout(SSFrame1);
    auto option = [](const char* caption, const char* name, QWidget* parent) {
        auto* o = new QRadioButton(caption, parent);
        o->setObjectName(name);
        return o;
    };
    SSOption1 = option(" Plotted sounding only", "SSOption1", SSFrame1);
    SSOption2 = option(" All soundings", "SSOption2", SSFrame1);
    SSOption5 = option(" Selected range of soundings", "SSOption5", SSFrame1);
    Label5 = new QLabel("From:", SSFrame1);
    Text1 = new QLineEdit(SSFrame1);
    Text1->setObjectName("Text1");
    Label6 = new QLabel("To:", SSFrame1);
    Text2 = new QLineEdit(SSFrame1);
    Text2->setObjectName("Text2");
    range->addWidget(SSOption1, 0, 0, 1, 4);
    range->addWidget(SSOption2, 1, 0, 1, 4);
    range->addWidget(SSOption5, 2, 0, 1, 4);
    range->addWidget(Label5, 3, 0);
    range->addWidget(Text1, 3, 1);
    range->addWidget(Label6, 3, 2);
    range->addWidget(Text2, 3, 3);
    column->addWidget(SSFrame1);

    SSFrame2 = new QGroupBox("Data and File Options", area);
    SSFrame2->setObjectName("SSFrame2");
    auto* style = new QVBoxLayout(SSFrame2);
    SSOption3 = option(" Default options", "SSOption3", SSFrame2);
    SSOption3->setToolTip("Both sounding and analytical data");
    SSOption4 = option(" Old DOS program format", "SSOption4", SSFrame2);
    SSOption4->setToolTip("Sounding data only");
    style->addWidget(SSOption3);
    style->addWidget(SSOption4);
    column->addWidget(SSFrame2);

    auto button = [area](const char* caption, const char* name) {
        auto* b = new QPushButton(caption, area);
        b->setObjectName(name);
        return b;
    };
    SSCommand1 = button("Data Options", "SSCommand1");
    SSCommand2 = button("Export", "SSCommand2");
    SSCommand2->setToolTip("Identify export filename ...");
    SSCommand3 = button("Cancel", "SSCommand3");
    SSCommand4 = button("Help", "SSCommand4");
    SSCommand5 = button("Advanced Export Mode", "SSCommand5");
    SSCommand6 = button("Video", "SSCommand6");
    for (auto* b : {SSCommand1, SSCommand2, SSCommand3, SSCommand4, SSCommand5, SSCommand6}) column->addWidget(b);

    Label2 = new QLabel("Processing 1 of 100", area);
    Label2->setObjectName("Label2");
    Label4 = new QLabel("Number of soundings not processed due to insufficient or bad data . . . .", area);
    Label3 = new QLabel("0", area);
    Label3->setObjectName("Label3");
    for (auto* l : {Label2, Label4, Label3}) column->addWidget(l);
    SetClientArea(area);

    // A batch run starts once the window has loaded, at the event loop's next turn: nothing
    // else is waited for.
    Timer1 = new QTimer(this);
    Timer1->setInterval(0);
    Timer1->setSingleShot(true);

    connect(SSOption1, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Dump.DumpCount = 1;
        DumpRun.First = DumpRun.Last = 1;
        Text1->setVisible(false), Text2->setVisible(false), Label5->setVisible(false), Label6->setVisible(false);
    });
    connect(SSOption2, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Dump.DumpCount = DumpLog.Soundings;
        DumpRun.First = 1;
        DumpRun.Last = DumpLog.Soundings;
        Text1->setVisible(false), Text2->setVisible(false), Label5->setVisible(false), Label6->setVisible(false);
    });
    connect(SSOption5, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        Dump.DumpCount = -1;
        Text1->setText("1");
        Text2->setText(platform::ToQString(vb::Str(DumpLog.Soundings)));
        Text1->setVisible(true), Text2->setVisible(true), Label5->setVisible(true), Label6->setVisible(true);
    });
    connect(SSOption3, &QRadioButton::toggled, this, [](bool on) {
        if (on) Dump.DumpFileOption = 1;
    });
    connect(SSOption4, &QRadioButton::toggled, this, [](bool on) {
        if (on) Dump.DumpFileOption = 2;
    });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &QPushButton::clicked, this, [] { ShowHelp(kExportHelpTopic); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] { SSCommand5_Click(); });
    // Only an http or https address reaches the browser; the service refuses any other.
    connect(SSCommand6, &QPushButton::clicked, this,
            [] { platform::CurrentServices().OpenWebAddress(ExportVideoAddress()); });
    connect(Timer1, &QTimer::timeout, this, [this] { SSCommand2_Click(); });
}

void DataDumpForm::Form_Load() {
    Proc.WhatForm = "DataDump";
    GetDumpOptions();
    if (Words.OtherMSG == "hide") {
        Words.OtherMSG.clear();
        move(-5000 / kTwipsPerPixel, y());
    } else {
        move(Dump.DumpFormLeft / kTwipsPerPixel, std::max<int>(Dump.DumpFormTop, 10) / kTwipsPerPixel);
    }
    DumpRun = {};
    DumpLog = {};
    // A sounding on display where the load left no count of soundings (a file of the program's
    // own format, a listing the count missed) is one sounding: it is exported as a one-sounding
    // file's, as the advanced export does.
    keptCount_ = Index.NumVelts;
    const bool plotted = Index.NumVelts == 0 && (Snd.PresLvl > 0 || Snd.WindLvl > 0);
    DumpLog.Soundings = plotted ? 1 : Index.NumVelts;
    (DumpLog.Soundings == 1 || Dump.DumpCount == 1 ? SSOption1 : SSOption2)->setChecked(true);
    (Dump.DumpFileOption == 1 ? SSOption3 : SSOption4)->setChecked(true);
    SSOption2->setEnabled(DumpLog.Soundings > 1);
    SSOption5->setEnabled(DumpLog.Soundings > 1);
    if (DumpLog.Soundings == 0) {
        SSOption1->setEnabled(false);
        SSCommand2->setText("Save");
    }
    resize(width(), kIdleHeight / kTwipsPerPixel);
    Modes.TimerMode = 0;
    running_ = false;
    keptAutoload_ = Sys.Autoload;
    keptAutoDrive_ = Sys.AutoDrive;
    Words.StoredError.clear();
    if (Batch()) {
        const std::string& choice = Sys.MultipleSoundingsOption_s;
        if (DumpLog.Soundings <= 1) {
            // A file of one sounding: the one on display is it, as the batch read it. Opened
            // again as one of a file's soundings it would not be found.
            Dump.DumpCount = 1;
            DumpRun.First = DumpRun.Last = 1;
        } else if (choice == "All") {
            Dump.DumpCount = DumpLog.Soundings;
            DumpRun.First = 1;
            DumpRun.Last = DumpLog.Soundings;
        } else if (choice == "First") {
            Dump.DumpCount = -1;
            DumpRun.First = DumpRun.Last = 1;
        } else {
            Dump.DumpCount = -1;
            DumpRun.First = DumpRun.Last = DumpLog.Soundings;
        }
        Timer1->start();
    }
}

void DataDumpForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != 27) return;
    // The window stays while its own run is on the stack: the run closes it when it returns.
    if (!running_) Close();
}

void DataDumpForm::Form_Unload(int& /*Cancel*/) {
    Sys.Autoload = keptAutoload_;
    Sys.AutoDrive = keptAutoDrive_;
    Index.NumVelts = keptCount_;
}

void DataDumpForm::Close() { Unload(); }

void DataDumpForm::SetEnabled(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{SSCommand1, SSCommand2, SSCommand3, SSCommand4, SSCommand5,
                                                      SSFrame1, SSFrame2, Text1, Text2, Label5, Label6})
        w->setEnabled(on);
    // Cancel stays available to stop a run.
    SSCommand3->setEnabled(true);
}

void DataDumpForm::SSCommand1_Click() {
    if (Dump.DumpFileOption == 2) {
        platform::CurrentPrompts().MsgBox("The 'Old DOS Format' option only produces a predefined export report.  "
                                          "Select the 'Default' Data and File options to enable this access.",
                                          platform::style::Information, "DOS format limitation");
        return;
    }
    platform::Forms::Show("DataDumpOptions", true);
}

void DataDumpForm::SSCommand5_Click() {
    Close();
    ShowAdvancedExport();
}

void DataDumpForm::SSCommand3_Click() {
    if (running_) {
        EncoderOpen.StopLoop = -1;
        return;
    }
    Modes.MultiFileRun = 0;
    Modes.TimerMode = 0;
    Close();
}

void DataDumpForm::SSCommand2_Click() {
    WHATSUB("SSCommand2_Click");
    Checkpoint("100");
    Timer1->stop();
    if (x() > -5000 / kTwipsPerPixel && y() > -5000 / kTwipsPerPixel) {
        Dump.DumpFormLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
        Dump.DumpFormTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    }
    SaveDumpOptions();
    Pgm.AutoDirUpdate = -1;
    SaveSystem();
    Pgm.AutoDirUpdate = 0;
    Checkpoint("200");
    if (DumpLog.Soundings == 0) return Close();
    // The sounding on display, which a run over several soundings reads again before it shows
    // its closing text.
    const ShownSounding shown;

    Checkpoint("300");
    if (!Batch() && Dump.DumpCount == -1 &&
        !RangeValid(platform::FromQString(Text1->text()), platform::FromQString(Text2->text()), DumpLog.Soundings,
                    DumpRun.First, DumpRun.Last)) {
        Info("Selected sounding range is not valid.", Snd.VELTNAME);
        return;
    }

    const bool text = Dump.DumpFormat_s == "Textfile";
    if (Batch()) {
        DumpRun.ExportPath = ClassicBatchPath();
    } else {
        const std::string& name = Snd.VELTNAME;
        const std::size_t dot = name.find('.');
        std::string proposed;
        if (dot == std::string::npos) proposed = name + "_data" + (text ? "" : ".csv");
        else proposed = name.substr(0, dot) + "_data" + (text ? "." + name.substr(dot + 1) : ".csv");
        platform::FileDialogRequest r;
        r.filter = text ? "*.txt|*.txt|*.dat|*.dat|*.doc|*.doc|*.*|*.*" : "*.csv|*.csv|*.txt|*.txt|*.*|*.*";
        r.initialFolder = Paths.DriveDump;
        r.fileName = proposed;
        r.overwritePrompt = true;
        const std::string kept = Paths.DriveFileName;
        const auto chosen = platform::CurrentPrompts().SaveFile(r);
        if (chosen && !chosen->empty()) {
            DumpRun.ExportPath = *chosen;
            Paths.DriveDump = chosen->substr(0, chosen->rfind('/') + 1);
            SaveSystem();
        }
        Paths.DriveFileName = kept;
    }
    if (DumpRun.ExportPath.empty()) return Close();

    SetEnabled(false);
    resize(width(), kRunningHeight / kTwipsPerPixel);
    Checkpoint("400");
    // The notes begin with the file; the file of its refused soundings is named as the run
    // wrote it, beside the data, once the run has written it.
    std::string notesHead;
    if (!Batch() && DumpLog.Soundings > 1) {
        Start.LoadQueue.clear();
        notesHead = std::string(vb::CrLf2) + " " + Snd.VELTNAME + " soundings not processed." + std::string(vb::CrLf2);
        DumpLog.RejectLog.clear();
    }
    Checkpoint("500");
    running_ = true;
    try {
        vb::WriteFileAtomic(Paths.DriveUser + std::string(kRejectFileName), "");
    } catch (const vb::RuntimeError&) {
    }
    Checkpoint("600");

    const ClassicRunServices services = Services(this);
    ClassicRunSteps steps;
    steps.OpenNext = [services] { OpenNextSounding(services); };
    steps.RejectSounding = [services] { RejectedSounding(services); };
    steps.DataLister = [](const std::string& work) { DataLister(work); };
    // A run over several soundings opens each of them itself: the sounding left current before
    // it (a refused last sounding of a batch run has no levels) does not decide whether the
    // others are written.
    if (Analysis.AllLvl > 0 || Dump.DumpCount != 1) {
        Checkpoint("700");
        try {
            Dump.DumpFileOption == 1 ? WriteDefaultReport(steps) : WriteDosReport(steps);
        } catch (const vb::RuntimeError& e) {
            ExportNotice(e.what(), platform::style::Exclamation, "VELT Data Export");
        }
        Checkpoint("800");
        running_ = false;
        if (EncoderOpen.StopLoop == -1) {
            Checkpoint("999");
            return Close();
        }
    } else if (Progress.ProgressForm) {
        Progress.ProgressForm->HidePanel();
    }
    running_ = false;
    // The run left the last sounding it read current (a refused one shows nothing): the user's
    // sounding comes back before the closing text, so the window shows what its caption names.
    if (!Batch() && Dump.DumpCount != 1) shown.GiveBack(true);
    hide();
    const std::string closing = ClosingText();
    Checkpoint("900");
    if (!Batch()) {
        Info(closing, "VELT Data Export");
        if (DumpRun.Rejected > 0) {
            Words.MSG = "DataDump";
            Words.OtherMSG = notesHead;
            if (!DumpLog.BadFile.empty())
                Words.OtherMSG += " " + DumpLog.BadFile + " contains rejected soundings." + std::string(vb::CrLf2);
            Words.OtherMSG += DumpLog.RejectLog;
            if (CommandWindows.Notes) CommandWindows.Notes();
            else platform::CurrentPrompts().MsgBox(Words.OtherMSG, platform::style::Information, "Notes");
            DumpLog.RejectLog.clear();
        }
    }
    Checkpoint("999");
    Close();
}

void RegisterDataDumpWindow() {
    platform::Forms::Register<DataDumpForm>("DataDump");
    RegisterDataDumpOptionsWindow();
    RegisterExportListWindow();
    EncoderWindows.ExportAndDump = ExportAndDumpRoad;
}

}  // namespace velt
