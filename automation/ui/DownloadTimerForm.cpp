/*
 * Builds the options window of the batch and timer runs and keeps its controls and the shared
 * settings in step. Build makes and wires the controls; Form_Load reads the settings and
 * SetControls puts them into the controls, with SettingControls raised so that handlers which
 * prompt, move the focus or switch tabs hold back. After that the handlers write changes straight
 * into Sys, TimerForm or Paths. The start button saves the settings and runs StartUpCode; a
 * one-second timer calls TimerTick while TimerForm.Timer1Enabled is set. The batch code reaches
 * the window through hooks that RegisterTimerWindows installs.
 */
#include "automation/ui/DownloadTimerForm.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <QTimer>
#include <QVBoxLayout>

#include "automation/batch/BatchConfig.h"
#include "automation/batch/BatchState.h"
#include "automation/batch/BatchWindows.h"
#include "automation/batch/FileSearch.h"
#include "automation/batch/MinuteTimer.h"
#include "automation/batch/RunDriver.h"
#include "automation/batch/TimerOptionsChecks.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/InternetState.h"
#include "automation/ui/DownloadNotice.h"
#include "core/DiagnosticLog.h"
#include "core/FolderAccess.h"
#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/OutsidePrograms.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/PasswordFile.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "sounding/FilePickers.h"
#include "sounding/SoundingIndex.h"
#include "diagram/LayerUtilities.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/WholeTextEntry.h"
#include "platform/Services.h"

namespace velt {

namespace {

namespace st = platform::style;
// The same word is the form's own name and its key in the form registry; Window() and the unload
// calls find the window by it.
constexpr const char* kName = "DownloadTimerForm";
// DownloadDumpFileMode$ by the index of the export file-name choice SSOption22.
constexpr const char* kDumpFileModes[4] = {"same", "increment", "appendDate", "appendDTG"};
// Window positions are kept in twips, while Qt moves windows in pixels: a stored 300 is 20 pixels.
constexpr int kTwipsPerPixel = 15;

std::string Text(const QLineEdit* e) { return platform::FromQString(e->text()); }
void SetText(QLineEdit* e, const std::string& s) { e->setText(platform::ToQString(s)); }
// The settings hold their flags as 16-bit numbers with -1 for true, so the test is for nonzero and
// not for 1.
bool On(int16_t flag) { return flag != 0; }
// Stores a tick as -1, the value the settings use for true, where a plain bool would convert to 1.
int16_t Flag(const QAbstractButton* b) { return b->isChecked() ? -1 : 0; }
// The path file locks this window while a settings password is set.
bool BatchTimerLocked() { return On(PathSys.ProtectBatchTimer) && StartPassword.PasswordSet; }
// Pads to two digits for clock times: 7 gives "07" and 12 stays "12". A longer number is not cut.
std::string Two(long v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// A procedure of the window is running (a tick or a start): a request to close the window
// waits until it has returned.
int g_running = 0;
// Scope guard for g_running. The destructor takes the count down on every way out, an exception
// included, and because it is a count and not a flag, a start and a tick may nest without the
// inner one clearing the mark of the outer.
struct Running {
    Running() { ++g_running; }
    ~Running() { --g_running; }
};

// Null while the window is not loaded, so callers test the result before using it.
DownloadTimerForm* Window() { return dynamic_cast<DownloadTimerForm*>(platform::Forms::Find(kName)); }

// A START-TIMER run waits without a sound for its minute, minimised or with no display at all:
// one line says what it waits for and how to stop it.
void SayTimerWaits() {
    // The remainder by the 1440 minutes of a day brings a start that lies past midnight back to
    // clock time: 1500 gives 60, shown as 01:00.
    const long start = TimerForm.StartTime % 1440;
    std::string every;
    // The interval is named for a continuous run; with Continuous off the text stops after the
    // start time.
    if (Sys.Continuous) every = ", then every " + std::to_string(TimerForm.DownloadTimeInterval) + " minutes";
    std::printf("velt: the Batch & Timer run waits for its start minute, %s:%s local time%s; stop it with Ctrl+C or by "
                "closing the program.  To run at once, choose \"Immediate start\" in File > Batch & Timer "
                "Processing, Timer Options.\n",
                Two(start / 60).c_str(), Two(start % 60).c_str(), every.c_str());
    // Standard output is buffered when it goes to a file or a pipe, so without the flush the line
    // could appear long after the wait began.
    std::fflush(stdout);
}

}  // namespace

DownloadTimerForm::DownloadTimerForm() : platform::Form(kName) {
    setWindowTitle("  Batch & Timer Processing Options");
    Build();
    // The timer beats once a second while the window is loaded, and Timer1Enabled decides whether
    // a beat does any work. Form_Resize pauses a run by clearing that flag and leaves the timer
    // itself going.
    Timer1 = new platform::Timer(this, "Timer1", 1000, [] {
        if (!TimerForm.Timer1Enabled) return;
        // Marks the tick as running, so that an unload requested from inside TimerTick is queued
        // instead of taking the window away beneath it.
        Running running;
        TimerTick();
    });
}

// Runs once, from the constructor, before any setting is read. The order inside matters: first the
// pages and their controls, then the extra button rows, then the wiring, because connect needs
// existing objects and the buttons without a member are looked up by name.
void DownloadTimerForm::Build() {
    auto* area = new QWidget(this);
    auto* outer = new QVBoxLayout(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    outer->addWidget(SSTab1);
    // The object names are working parts, not labels: Control and findChild look widgets up by
    // them. If a name here no longer matches its lookup, the lookup gives null and the tested step
    // is passed over without a message.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    // The page is made without a parent. addTab hands it to the tab widget, which owns it from
    // then on and brings its children within reach of findChild on the window.
    auto page = [&](const char* caption) {
        auto* p = new QWidget;
        auto* g = new QGridLayout(p);
        SSTab1->addTab(p, caption);
        return std::pair<QWidget*, QGridLayout*>{p, g};
    };
    // Radio buttons under the same parent exclude one another, so the parent passed here decides
    // which choices form one group.
    auto radio = [&](QWidget* p, const char* name, const char* caption) { return named(new QRadioButton(caption, p), name); };
    auto check = [&](QWidget* p, const char* name, const char* caption) { return named(new QCheckBox(caption, p), name); };
    auto edit = [&](QWidget* p, const char* name) { return named(new QLineEdit(p), name); };
    auto button = [&](QWidget* p, const char* name, const char* caption) { return named(new QPushButton(caption, p), name); };
    auto label = [&](QWidget* p, const char* name, const char* caption) { return named(new QLabel(caption, p), name); };
    // A caption with an ampersand in it, shown as it stands.
    auto plain = [](QLabel* l) {
        l->setTextFormat(Qt::PlainText);
        return l;
    };

    // Timer Options.
    {
        // In each page block r is the next free grid row. Controls that share a row use r as it
        // stands, and the last of them moves it on with r++.
        auto [p, g] = page("Timer Options");
        int r = 0;
        auto* startBox = named(new QGroupBox("Start Mode", p), "Frame1");
        auto* sl = new QVBoxLayout(startBox);
        SSOption10 = radio(startBox, "SSOption10", " Timer start -- using options listed below ...");
        SSOption9 = radio(startBox, "SSOption9", " Immediate start -- without timer");
        sl->addWidget(SSOption10);
        sl->addWidget(SSOption9);
        g->addWidget(startBox, r++, 0, 1, 4);
        g->addWidget(label(p, "Frame3", "Download Times"), r++, 0, 1, 4);
        g->addWidget(label(p, "Label1", "Start data download at:"), r, 0);
        Text3 = edit(p, "Text3");
        Text3->setToolTip("Enter a future start time");
        g->addWidget(Text3, r, 1);
        g->addWidget(label(p, "Label2", "Local.   (Enter times in 24-hour, HHMM format),  or"), r, 2);
        SSCheck9 = check(p, "SSCheck9", " Use the current time.");
        g->addWidget(SSCheck9, r++, 3);
        g->addWidget(label(p, "Label3", "Download every: "), r, 0);
        Text4 = edit(p, "Text4");
        Text4->setToolTip("Range: 00 - 99");
        Text5 = edit(p, "Text5");
        Text5->setToolTip("Range: 01 - 59");
        g->addWidget(Text4, r, 1);
        g->addWidget(label(p, "Label4", "Hours  and"), r, 2);
        g->addWidget(Text5, r, 3);
        g->addWidget(label(p, "Label5", "Minutes"), r++, 4);
        auto* kindBox = named(new QGroupBox("File Location", p), "Frame2");
        auto* kl = new QVBoxLayout(kindBox);
        SSOption4 = radio(kindBox, "SSOption4", " Drive: \\ Path \\ Filename");
        SSOption4->setToolTip("Identify specific filename");
        SSOption14 = radio(kindBox, "SSOption14", " Drive: \\ Path");
        SSOption3 = radio(kindBox, "SSOption3", " Internet URL");
        for (QWidget* w : {static_cast<QWidget*>(SSOption4), static_cast<QWidget*>(SSOption14), static_cast<QWidget*>(SSOption3)})
            kl->addWidget(w);
        g->addWidget(kindBox, r++, 0, 1, 4);
        Text1 = edit(p, "Text1");
        g->addWidget(Text1, r, 0, 1, 3);
        SSCommand2 = button(p, "SSCommand2", "Locate file . . .");
        g->addWidget(SSCommand2, r++, 3);
        SSCommand4 = button(p, "SSCommand4", "Select from URL listing");
        SSCommand4->setToolTip("Select from predefined Download URLs");
        g->addWidget(SSCommand4, r++, 3);
        Label8 = label(p, "Label8", "Optional search pattern:");
        g->addWidget(Label8, r, 0);
        Text9 = edit(p, "Text9");
        g->addWidget(Text9, r++, 1);
        // A plain container gives these three choices a parent of their own, and with it their own
        // exclusive group.
        auto* modeBox = new QWidget(p);
        auto* ml = new QVBoxLayout(modeBox);
        Option3 = radio(modeBox, "Option3", "Process most recent file.");
        Option4 = radio(modeBox, "Option4", "Process all files found.");
        Option5 = radio(modeBox, "Option5", "Merge 2 soundings from 2 different paths to create a composite sounding.");
        for (QWidget* w : {static_cast<QWidget*>(Option3), static_cast<QWidget*>(Option4), static_cast<QWidget*>(Option5)})
            ml->addWidget(w);
        g->addWidget(modeBox, r++, 0, 1, 4);
        SSCheck2 = check(p, "SSCheck2", " Continuous downloads  --  until stopped by user.");
        SSCheck2->setToolTip("Uncheck for one download only");
        SSCheck1 = check(p, "SSCheck1",
                         " Sound continuous notification 'beeps' following each download  --  until stopped by user.");
        SSCheck1->setToolTip("One beep each second");
        SSCheck13 = check(p, "SSCheck13", " Exit VELT after completing a Batch/DOS command.");
        SSCheck13->setToolTip("Also includes Windows script commands");
        // In button and check box captions a doubled ampersand shows as one; a single one would
        // vanish and turn the next letter into a shortcut.
        SSCheck14 = check(p, "SSCheck14", " Beep after Batch && Timer completion.");
        for (QWidget* w : {static_cast<QWidget*>(SSCheck2), static_cast<QWidget*>(SSCheck1), static_cast<QWidget*>(SSCheck13),
                           static_cast<QWidget*>(SSCheck14)})
            g->addWidget(w, r++, 0, 1, 4);
    }
    // Processing Options.
    {
        auto [p, g] = page("Processing Options");
        int r = 0;
        SScheck4 = check(p, "SScheck4", " Download and Save data only.  Do not process any soundings.");
        g->addWidget(SScheck4, r++, 0, 1, 4);
        auto* multi = named(new QGroupBox("  If datafile contains multiple soundings . . .  ", p), "SSFrame1");
        auto* ml = new QVBoxLayout(multi);
        SSOption7 = radio(multi, "SSOption7", " Process FIRST sounding");
        SSOption8 = radio(multi, "SSOption8", " Process ALL soundings");
        SSOption16 = radio(multi, "SSOption16", " Process LAST sounding");
        for (QWidget* w : {static_cast<QWidget*>(SSOption7), static_cast<QWidget*>(SSOption8), static_cast<QWidget*>(SSOption16)})
            ml->addWidget(w);
        g->addWidget(multi, r++, 0, 1, 4);
        SSCheck3 = check(p, "SSCheck3", " Process this WMO Station Number if datafile contains standard WMO coded soundings.:");
        SSCheck3->setToolTip("This overrides the above FIRST / LAST processing options, if datafile contains WMO format data.");
        g->addWidget(SSCheck3, r, 0, 1, 3);
        Text2 = edit(p, "Text2");
        Text2->setToolTip("Use 5-digit WMO codes only");
        g->addWidget(Text2, r++, 3);
        SSFrame3 = named(new QGroupBox(" Data options", p), "SSFrame3");
        auto* fl = new QVBoxLayout(SSFrame3);
        SSCheck5 = check(SSFrame3, "SSCheck5", " Print DeCoded data");
        SSCheck6 = check(SSFrame3, "SSCheck6", " Print Source data");
        fl->addWidget(SSCheck5);
        fl->addWidget(SSCheck6);
        g->addWidget(SSFrame3, r++, 0, 1, 4);
        auto* disp = named(new QGroupBox("  Diagram options  ", p), "SSFrame2");
        auto* dl = new QGridLayout(disp);
        SSOption15 = radio(disp, "SSOption15", " None");
        SSOption1 = radio(disp, "SSOption1", " Main Sounding");
        SSOption2 = radio(disp, "SSOption2", " Hodograph");
        SSOption5 = radio(disp, "SSOption5", " Severe");
        SSOption6 = radio(disp, "SSOption6", " Winter");
        SSOption17 = radio(disp, "SSOption17", " Fire/AQ");
        SSOption24 = radio(disp, "SSOption24", "Tropical");
        SSOption20 = radio(disp, "SSOption20", " Custom");
        SSOption21 = radio(disp, "SSOption21", " Soundingram");
        SSOption1->setToolTip("Main sounding diagram");
        SSOption2->setToolTip("Hodograph diagram");
        SSOption5->setToolTip("Severe Weather Diagram");
        SSOption6->setToolTip("Winter Weather Diagram");
        SSOption17->setToolTip("Fire / Air-Quality Diagram");
        SSOption24->setToolTip("Tropical Weather Diagram");
        SSOption20->setToolTip("This diagram can not be printed");
        int k = 0;
        // Fills three columns row by row: SSOption20 has k = 7 and lands in row 2, column 1,
        // counted from 0. The comma raises k after the widget has been placed.
        for (QRadioButton* b : {SSOption15, SSOption1, SSOption2, SSOption5, SSOption6, SSOption17, SSOption24, SSOption20, SSOption21})
            dl->addWidget(b, k / 3, k % 3), ++k;
        g->addWidget(disp, r++, 0, 1, 4);
        // Display, print and save sit under a separate parent, so choosing one of them does not
        // clear the diagram chosen in the box above.
        auto* panel = new QWidget(p);
        auto* pl = new QHBoxLayout(panel);
        SSOption11 = radio(panel, "SSOption11", " Display diagram");
        SSOption12 = radio(panel, "SSOption12", " Print diagram");
        SSOption13 = radio(panel, "SSOption13", " Save as:");
        Combo1 = named(new QComboBox(panel), "Combo1");
        for (QWidget* w : {static_cast<QWidget*>(SSOption11), static_cast<QWidget*>(SSOption12), static_cast<QWidget*>(SSOption13),
                           static_cast<QWidget*>(Combo1)})
            pl->addWidget(w);
        g->addWidget(panel, r++, 0, 1, 4);
        SSCommand5 = button(p, "SSCommand5", "Path:");
        g->addWidget(SSCommand5, r, 0);
        Text6 = edit(p, "Text6");
        g->addWidget(Text6, r++, 1, 1, 3);
        auto* names = new QWidget(p);
        auto* nl = new QHBoxLayout(names);
        Option1 = radio(names, "Option1", "Automatic");
        Option2 = radio(names, "Option2", "Manual/#");
        Option6 = radio(names, "Option6", "Manual/Tokens");
        Option1->setToolTip("The filename will = \"Filename_SoundingInfoText\"");
        Option2->setToolTip("The filename will be sequentially numbered");
        Option6->setToolTip("Uses optional ICAO and Time Tokens");
        for (QWidget* w : {static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2), static_cast<QWidget*>(Option6)})
            nl->addWidget(w);
        Label9 = label(p, "Label9", "Filename:");
        g->addWidget(Label9, r, 0);
        g->addWidget(names, r++, 1, 1, 3);
        Text7 = edit(p, "Text7");
        g->addWidget(Text7, r++, 0, 1, 3);
        SSCommand25 = button(p, "SSCommand25", "Display information on Token options");
        SSCheck12 = check(p, "SSCheck12", " Numerically increment filename (only with VELT's timer active).");
        SSCheck15 = check(p, "SSCheck15", " FTP saved image");
        // The token help takes the increment box's place under the name: the two are never
        // shown together (the increment serves "Manual/#", the help "Manual/Tokens").
        g->addWidget(SSCheck12, r, 0, 1, 4);
        g->addWidget(SSCommand25, r++, 0, 1, 2, Qt::AlignLeft);
        // Hidden from the start. BatchMode shows it for the token names and hides the increment
        // box in exchange.
        SSCommand25->setVisible(false);
        g->addWidget(SSCheck15, r++, 0, 1, 4);
        SSFrame7 = named(new QGroupBox("Time-Series Data Options", p), "SSFrame7");
        auto* sl = new QVBoxLayout(SSFrame7);
        SSCheck20 = check(SSFrame7, "SSCheck20", " Activate special options");
        sl->addWidget(SSCheck20);
        SSCommand22 = button(SSFrame7, "SSCommand22", "Information");
        sl->addWidget(SSCommand22);
        g->addWidget(SSFrame7, r++, 0, 1, 4);
        Label18 = label(p, "Label18",
                        "The Custom View diagram option does not currently permit the printing of Data or use of the "
                        "selections on the Export & Encode Options tab.");
        Label19 = label(p, "Label19",
                        "There are no Soundingram Toolbar analyses options currently in affect.  Use the Toolbar's "
                        "SAVE button.");
        // Both notes start hidden. ActivateDisplays shows Label18 for the Custom diagram, and
        // SoundingramSet shows Label19 when the Soundingram reports no saved options.
        for (QLabel* l : {Label18, Label19}) {
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setVisible(false);
            g->addWidget(l, r++, 0, 1, 4);
        }
    }
    // Export / Encode / Email Options.
    {
        auto [p, g] = page("Export / Encode / Email Options");
        int r = 0;
        g->addWidget(label(p, "SSFrame4_0", " Export data"), r++, 0, 1, 2);
        SSCheck7 = check(p, "SSCheck7", " Produce a data export file");
        SSCheck7->setToolTip("Uses the Export Data configuration settings");
        g->addWidget(SSCheck7, r, 0);
        SSCommand7 = button(p, "SSCommand7", "Data export configuration settings");
        g->addWidget(SSCommand7, r++, 1);
        Text8 = edit(p, "Text8");
        g->addWidget(Text8, r++, 0, 1, 2);
        SSCheck18 = check(p, "SSCheck18", " FTP saved file");
        g->addWidget(SSCheck18, r++, 0, 1, 2);
        SSCheck10 = check(p, "SSCheck10", " WMO format.    Creates a separate file for each sounding.");
        SSCheck11 = check(p, "SSCheck11", " CSV format.      Creates a separate file for each sounding.");
        // Mind the sense of the two: Option7_1, one consolidated file, sets Sys.SeparateFiles to
        // 0, and Option7_0 sets it to -1. Both have the page itself as parent and so exclude each
        // other.
        Option7_1 = radio(p, "Option7_1", " Consolidated File");
        Option7_0 = radio(p, "Option7_0", " Separate Files");
        Option7_1->setToolTip("Creates one consolidated file containing all soundings");
        Option7_0->setToolTip("Creates individual sounding files");
        SSCheck19 = check(p, "SSCheck19", " netCDF format.      Multi-sounding file for radiometer data.");
        SSCheck8 = check(p, "SSCheck8", " GSD format.      Creates a consolidated file.");
        SSCheck16 = check(p, "SSCheck16", " FTP saved file(s)");
        SSCheck21 = check(p, "SSCheck21", " Send email upon weather alert detection.");
        g->addWidget(label(p, "SSFrame5", "Encode data"), r++, 0, 1, 2);
        for (QWidget* w : {static_cast<QWidget*>(SSCheck10), static_cast<QWidget*>(SSCheck11), static_cast<QWidget*>(Option7_1),
                           static_cast<QWidget*>(Option7_0), static_cast<QWidget*>(SSCheck19), static_cast<QWidget*>(SSCheck8),
                           static_cast<QWidget*>(SSCheck16)})
            g->addWidget(w, r++, 0, 1, 2);
        g->addWidget(label(p, "SSFrame8", "Email Alerts"), r++, 0, 1, 2);
        g->addWidget(SSCheck21, r++, 0, 1, 2);
        // The export file-name choices are a group of their own, apart from Option7.
        auto* names = new QWidget(p);
        names->setObjectName("SSFrame4_1");
        auto* nl = new QVBoxLayout(names);
        nl->addWidget(label(names, "SSFrame4_1Caption", "Filename options"));
        const char* captions[4] = {" Same", " Numerically increment", " Append Date", " Append Date && Time"};
        const char* tips[4] = {"Use same filename", "This option only applies to \"continuous\" downloads",
                               "Appends only the Date to the exported filename",
                               "Appends the Date and Time to the exported filename"};
        for (int i = 0; i < 4; ++i) {
            // The temporary string behind c_str() lives to the end of this statement, long enough
            // for the object name to be copied from it. The index in the name matches the index in
            // kDumpFileModes.
            SSOption22[i] = radio(names, ("SSOption22_" + std::to_string(i)).c_str(), captions[i]);
            SSOption22[i]->setToolTip(tips[i]);
            nl->addWidget(SSOption22[i]);
        }
        g->addWidget(names, r++, 0, 1, 2);
        g->addWidget(label(p, "Label20_0", "Export mode = "), r++, 0, 1, 2);
        SSCommand21 = button(p, "SSCommand21", "netCDF encoder configuration");
        g->addWidget(SSCommand21, r++, 0, 1, 2);
    }
    // Merge 2 Soundings.
    {
        auto [p, g] = page("Merge 2 Soundings");
        int r = 0;
        auto* about = label(p, "Label7",
                            "Automatically merges 2 different soundings from 2 different data paths to create a composite "
                            "sounding.  For each path, VELT selects the latest file found.  For files containing "
                            "multiple-soundings, the last sounding will be processed.");
        about->setWordWrap(true);
        g->addWidget(about, r++, 0, 1, 3);
        Label13 = label(p, "Label13",
                        "These options are only active upon selection of the Timer Options Tab's \"Merge 2 soundings from 2 "
                        "different paths\" option.");
        Label13->setWordWrap(true);
        g->addWidget(Label13, r++, 0, 1, 3);
        g->addWidget(label(p, "SSCommand10", "Source Data Path #1:"), r, 0);
        Text10 = edit(p, "Text10");
        g->addWidget(Text10, r++, 1, 1, 2);
        g->addWidget(label(p, "Label17_0", "Optional search pattern: "), r, 0);
        Text12 = edit(p, "Text12");
        g->addWidget(Text12, r, 1);
        SSCommand19_0 = button(p, "SSCommand19_0", "Test path ...");
        g->addWidget(SSCommand19_0, r++, 2);
        g->addWidget(plain(label(p, "Label15_0", "Data merged: Temperature & Humidity, Ozone, Vapor Density, Liquid Water, and Omega.")),
                     r++, 1, 1, 2);
        g->addWidget(label(p, "SSCommand11", "Source Data Path #2:"), r, 0);
        Text11 = edit(p, "Text11");
        g->addWidget(Text11, r++, 1, 1, 2);
        g->addWidget(label(p, "Label17_1", "Optional search pattern: "), r, 0);
        Text13 = edit(p, "Text13");
        g->addWidget(Text13, r, 1);
        SSCommand19_1 = button(p, "SSCommand19_1", "Test path ...");
        g->addWidget(SSCommand19_1, r++, 2);
        g->addWidget(plain(label(p, "Label15_1", "Data merged: Wind direction & speed, plus vertical (W) wind speed.")), r++, 1, 1, 2);
        g->addWidget(label(p, "Label15_2", "Station elevation and coordinates will be used for the composite sounding."), r++, 1,
                     1, 2);
        g->addWidget(label(p, "SSFrame6", "Encoding format"), r++, 0);
        SSOption19 = radio(p, "SSOption19", " CSV format: ");
        SSOption18 = radio(p, "SSOption18", " WMO format: ");
        SSOption23 = radio(p, "SSOption23", " GSD format: ");
        g->addWidget(SSOption19, r, 0);
        g->addWidget(label(p, "Label16_0", "Maintains temperature and wind data intervals."), r++, 1, 1, 2);
        g->addWidget(SSOption18, r, 0);
        g->addWidget(plain(label(p, "Label16_1", "Only encodes temperature & wind data.")), r++, 1, 1, 2);
        g->addWidget(SSOption23, r, 0);
        g->addWidget(plain(label(p, "Label16_4", "Only encodes temperature & wind data.")), r++, 1, 1, 2);
        g->addWidget(label(p, "Label16_2", "Output Path\\Name:"), r, 0);
        // Empty until Label14Text fills it with the output folder and file mask of the encoding
        // format chosen for the merge.
        Label14 = label(p, "Label14", "");
        g->addWidget(Label14, r++, 1, 1, 2);
        auto* pathNote = label(p, "Label16_3", "Path\\Name information is created using the above CSV and WMO configuration buttons.");
        pathNote->setWordWrap(true);
        g->addWidget(pathNote, r++, 1, 1, 2);
        SSCheck17 = check(p, "SSCheck17", " FTP saved file");
        g->addWidget(SSCheck17, r++, 0);
        SSCommand14 = button(p, "SSCommand14", "Advanced Merge Module");
        SSCommand14->setToolTip("Click to activate");
        g->addWidget(SSCommand14, r++, 0);
    }
    // The buttons that open the neighbouring windows and pickers, a row per tab.
    auto strip = [&](int tab, std::initializer_list<std::pair<const char*, const char*>> items) {
        // The cast holds because page() gave each tab a QGridLayout. The row of buttons is then
        // added at rowCount(), below everything the tab already has.
        auto* g = static_cast<QGridLayout*>(SSTab1->widget(tab)->layout());
        auto* row = new QWidget(SSTab1->widget(tab));
        auto* rl = new QGridLayout(row);
        int k = 0;
        // Three buttons to a row: the fourth, with k = 3, begins row 1 at column 0.
        for (const auto& [name, caption] : items) rl->addWidget(button(row, name, caption), k / 3, k % 3), ++k;
        g->addWidget(row, g->rowCount(), 0, 1, 4);
    };
    strip(0, {{"SSCommand2b", "Locate path / folder . . ."}});
    strip(1, {{"SSCommand15", "FTP Settings"}});
    strip(2, {{"SSCommand6", "Save export data to..."}, {"SSCommand18", "FTP Settings"}, {"SSCommand8", "WMO encoder configuration"},
              {"SSCommand9", "CSV encoder configuration"}, {"SSCommand26", "GSD encoder configuration"},
              {"SSCommand16", "FTP Settings"}, {"SSCommand24_0", "Weather Alert Configuration"},
              {"SSCommand24_1", "Email Configuration"}});
    strip(3, {{"SSCommand10b", "Source Data Path #1:"}, {"SSCommand11b", "Source Data Path #2:"},
              {"SSCommand13", "CSV encoder configuration"}, {"SSCommand12", "WMO encoder configuration"},
              {"SSCommand27", "GSD encoder configuration"}, {"SSCommand17", "FTP Settings"}});
    // The buttons made by strip have no member and are found by name, so this lookup has to come
    // after the strip calls.
    auto buttonNamed = [this](const char* name) { return findChild<QPushButton*>(name); };
    // Returns the click handler for one kind of transfer. The FTP buttons share the window FTPform
    // and differ in this word alone, so it must be set before the window opens.
    auto ftp = [](const char* kind) {
        return [kind] {
            Net.FTPkind = kind;
            platform::Forms::Show("FTPform", true);
        };
    };
    // Returns a click handler that opens an encoder window modally. The two words are set before
    // it is shown so that they are in place when it loads, and MSG is emptied afterwards so that
    // the next reader of it does not meet a stale origin.
    auto encoder = [this](const char* form, const char* other) {
        return [this, form, other] {
            Words.MSG = "from DownloadTimerForm";
            Words.OtherMSG = other;
            platform::Forms::Show(form, true);
            Words.MSG.clear();
            // Runs after the modal window has closed, so the label shows the folder and mask as
            // they stand then.
            Label14Text();
            activateWindow();
        };
    };
    // Returns a click handler that browses for a folder and passes it to put. An empty answer, as
    // from a cancelled browser, leaves the box and its setting unchanged.
    auto folder = [](const char* prompt, std::function<void(const std::string&)> put) {
        return [prompt, put] {
            const std::string f = BrowseDirectory(prompt);
            if (!f.empty()) put(f);
        };
    };
    // Pairs each button name with its action. Two buttons may share a kind of action but not a
    // name, since the lookup below connects one button per row.
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"SSCommand15", ftp("BTimage")},
        {"SSCommand16", ftp("BTdata")},
        {"SSCommand17", ftp("BTdata2")},
        {"SSCommand18", ftp("BTexport")},
        {"SSCommand8", encoder("WMOformatter", "")},
        {"SSCommand9", encoder("EncodeCSV", "")},
        {"SSCommand26", encoder("EncodeGSD", "")},
        {"SSCommand12", encoder("WMOformatter", "")},
        {"SSCommand13", encoder("EncodeCSV", "Automerge")},
        {"SSCommand27", encoder("EncodeGSD", "")},
        {"SSCommand24_0", [this] {
             platform::Forms::Show("WeatherAlertEditor", true);
             activateWindow();
         }},
        {"SSCommand24_1", [this] {
             platform::Forms::Show("EmailSender", true);
             activateWindow();
         }},
        {"SSCommand5", folder("Identify Data Folder", [this](const std::string& f) { SetText(Text6, f); })},
        {"SSCommand6", folder("Browse for Export Data Folder",
                              [this](const std::string& f) {
                                  // The text goes in first: its textChanged handler has put the
                                  // folder into Paths.DriveDump by the time SaveSystem runs.
                                  SetText(Text8, f);
                                  SaveSystem();
                              })},
        {"SSCommand10b", folder("Identify Data Path #1", [this](const std::string& f) { SetText(Text10, f); })},
        {"SSCommand11b", folder("Identify Data Path #2", [this](const std::string& f) { SetText(Text11, f); })},
        {"SSCommand2b", [this] { SSCommand2_Click(); }},
    };
    // connect copies the action, so the table may go out of scope when Build returns. A name that
    // finds no button is skipped.
    for (const auto& [name, action] : actions)
        if (QPushButton* b = buttonNamed(name)) connect(b, &QPushButton::clicked, this, action);

    auto* buttons = new QHBoxLayout;
    SSCommand1 = button(area, "SSCommand1", "Start Timer");
    SSCommand3 = button(area, "SSCommand3", "Help");
    SSCommand20 = button(area, "SSCommand20", "Video");
    SSCommand23 = button(area, "SSCommand23", "Save");
    for (QWidget* w : {static_cast<QWidget*>(SSCommand1), static_cast<QWidget*>(SSCommand3), static_cast<QWidget*>(SSCommand20),
                       static_cast<QWidget*>(SSCommand23)})
        buttons->addWidget(w);
    outer->addLayout(buttons);
    Label10 = label(area, "Label10", "Download Timer:");
    Label11 = label(area, "Label11", "Next Download: ");
    Label12 = label(area, "Label12", "Last Download:");
    outer->addWidget(Label10);
    outer->addWidget(Label11);
    outer->addWidget(Label12);
    setCentralWidget(area);

    // Events.
    auto clicked = [this](QAbstractButton* b, auto f) { connect(b, &QAbstractButton::clicked, this, f); };
    // A change of radio button sends toggled twice, once from the button that goes off and once
    // from the one that comes on; the test lets the second through. Unlike clicked, toggled also
    // comes from setChecked, which SetControls and the handlers rely on.
    auto chosen = [this](QRadioButton* b, auto f) {
        connect(b, &QRadioButton::toggled, this, [f](bool on) {
            if (on) f();
        });
    };
    clicked(SSCommand1, [this] { SSCommand1_Click(); });
    clicked(SSCommand23, [this] { SSCommand23_Click(); });
    clicked(SSCommand3, [this] { SSCommand3_Click(); });
    clicked(SSCommand20, [this] { SSCommand20_Click(); });
    clicked(SSCommand19_0, [this] { SSCommand19_Click(0); });
    clicked(SSCommand19_1, [this] { SSCommand19_Click(1); });
    clicked(SSCommand14, [this] { SSCommand14_Click(); });
    clicked(SSCommand2, [this] { SSCommand2_Click(); });
    clicked(SSCommand4, [this] { SSCommand4_Click(); });
    clicked(SSCommand7, [this] { SSCommand7_Click(); });
    clicked(SSCommand22, [this] { SSCommand22_Click(); });
    clicked(SSCommand25, [] { ShowHelp(2025); });
    clicked(SSCommand21, [this] {
        // The encoder window opens in its timer mode, where it only picks the output folder.
        Words.MSG = "from DownloadTimerForm";
        if (BatchWindows.NetCdfEncoderWindow) BatchWindows.NetCdfEncoderWindow();
        activateWindow();
    });
    // i is captured by value, because the handlers run long after the loop has ended.
    for (int i = 0; i < 4; ++i) chosen(SSOption22[i], [this, i] { DumpFileMode(i); });
    // The words passed from here on are the very values that go into Sys and are compared
    // elsewhere in this code, so a changed spelling in one place breaks the comparison in another.
    chosen(SSOption10, [this] { StartMode("Timer"); });
    chosen(SSOption9, [this] { StartMode("Now"); });
    chosen(SSOption4, [this] { LocationKind("PC"); });
    chosen(SSOption14, [this] { LocationKind("PCpath"); });
    chosen(SSOption3, [this] { LocationKind("URL"); });
    chosen(Option3, [this] { TypeMode("Recent"); });
    chosen(Option4, [this] { TypeMode("All"); });
    chosen(Option5, [this] { TypeMode("AutoMerge"); });
    const std::pair<QRadioButton*, const char*> displays[] = {
        {SSOption15, "None"},   {SSOption1, "Sounding"}, {SSOption2, "Hodograph"}, {SSOption5, "Severe"},
        {SSOption6, "Winter"},  {SSOption17, "Fire"},    {SSOption24, "Tropical"}, {SSOption20, "Custom"},
        {SSOption21, "Soundingram"}};
    for (const auto& [b, word] : displays) {
        const std::string w = word;
        chosen(b, [this, w] { Display(w); });
    }
    // Displaying and printing write no image file, so these two choices grey the file-name group,
    // and "Save as:" below opens it.
    chosen(SSOption11, [this] {
        Sys.DownloadDisplayOption_s = "Display";
        CloseFilename();
    });
    chosen(SSOption12, [this] {
        Sys.DownloadDisplayOption_s = "Print";
        CloseFilename();
    });
    chosen(SSOption13, [this] {
        Sys.DownloadDisplayOption_s = "File";
        OpenFileNameR();
    });
    chosen(Option1, [this] { BatchMode("Automatic"); });
    chosen(Option2, [this] { BatchMode("Manual"); });
    chosen(Option6, [this] { BatchMode("Manual/Tokens"); });
    // The station number can stand in for the first or last sounding of a file, so it is available
    // with those two choices and greyed when every sounding is processed.
    chosen(SSOption7, [this] {
        Sys.MultipleSoundingsOption_s = "First";
        SSCheck3->setEnabled(true);
        Text2->setEnabled(true);
    });
    chosen(SSOption16, [this] {
        Sys.MultipleSoundingsOption_s = "Last";
        SSCheck3->setEnabled(true);
        Text2->setEnabled(true);
    });
    chosen(SSOption8, [this] {
        Sys.MultipleSoundingsOption_s = "All";
        SSCheck3->setEnabled(false);
        Text2->setEnabled(false);
    });
    chosen(SSOption19, [this] { EncodeMode("CSV"); });
    chosen(SSOption18, [this] { EncodeMode("WMO"); });
    chosen(SSOption23, [this] { EncodeMode("GSD"); });
    // SeparateFiles follows the settings' convention of 0 for false and -1 for true.
    chosen(Option7_1, [] { Sys.SeparateFiles = 0; });
    chosen(Option7_0, [] { Sys.SeparateFiles = -1; });
    // Ties a check box to a settings flag. The flag is held by reference, so it must outlive the
    // window, as the fields of Sys and TimerForm do. The follow-up runs after the flag is stored,
    // which DumpOptions and EncodedFtpEnabling need, because they read the flag and not the box.
    auto flag = [this](QCheckBox* b, int16_t& f, std::function<void()> then = {}) {
        connect(b, &QCheckBox::toggled, this, [b, &f, then] {
            f = Flag(b);
            if (then) then();
        });
    };
    // With the current time in use, the typed start time and its label have no part in the run and
    // are greyed.
    flag(SSCheck9, Sys.CurrentTimeFlag, [this] {
        Text3->setEnabled(!SSCheck9->isChecked());
        if (QWidget* l = findChild<QWidget*>("Label2")) l->setEnabled(!SSCheck9->isChecked());
    });
    // The beeping choice belongs to continuous downloads and is hidden without them; hiding it
    // leaves its own tick and flag as they were.
    flag(SSCheck2, Sys.Continuous, [this] { SSCheck1->setVisible(SSCheck2->isChecked()); });
    flag(SSCheck1, Sys.Beeping);
    flag(SSCheck13, Sys.ExitAfterBatch);
    flag(SSCheck14, Sys.BeepAfterBatch);
    flag(SScheck4, Sys.DownloadOnly, [this] {
        // A run that only downloads processes no sounding: its sounding, diagram and data
        // choices are put away meanwhile.
        const bool show = !SScheck4->isChecked();
        for (const char* n : {"SSFrame1", "SSFrame2"})
            if (QWidget* f = findChild<QWidget*>(n)) f->setVisible(show);
        ShowDataOptions();
    });
    flag(SSCheck3, Sys.WMOnumOption);
    flag(SSCheck5, Sys.PrintDecoded);
    flag(SSCheck6, Sys.PrintSource);
    flag(SSCheck12, Sys.IncrementFileName);
    flag(SSCheck15, Sys.FTPSavedImage);
    flag(SSCheck7, Sys.DownloadDumpOptionTF, [this] { DumpOptions(); });
    flag(SSCheck18, Sys.FTPSavedFile2);
    flag(SSCheck10, Sys.DownloadEncodeWMO_TF, [this] { EncodedFtpEnabling(); });
    // One consolidated file or separate files is a choice about CSV output, so the pair is open
    // while CSV is ticked.
    flag(SSCheck11, Sys.DownloadEncodeCSV_TF, [this] {
        Option7_0->setEnabled(SSCheck11->isChecked());
        Option7_1->setEnabled(SSCheck11->isChecked());
        EncodedFtpEnabling();
    });
    flag(SSCheck8, Sys.DownloadEncodeGSD_TF, [this] { EncodedFtpEnabling(); });
    // The netCDF box looks at WMO, CSV and netCDF; the other three at WMO, CSV and GSD.
    flag(SSCheck19, TimerForm.DownloadEncodeNetCDF_TF, [this] {
        const bool any = On(Sys.DownloadEncodeWMO_TF) || On(Sys.DownloadEncodeCSV_TF) ||
                         On(TimerForm.DownloadEncodeNetCDF_TF);
        SSCheck16->setEnabled(any);
        if (QWidget* b = findChild<QWidget*>("SSCommand16")) b->setEnabled(any);
    });
    flag(SSCheck16, Sys.FTPSavedFiles);
    flag(SSCheck17, Sys.FTPSavedFile1);
    // Wired to clicked, so it answers the user and not setChecked. EmailAlert_Click can therefore
    // untick the box itself without being called again.
    connect(SSCheck21, &QCheckBox::clicked, this, [this] { EmailAlert_Click(); });
    connect(SSCheck20, &QCheckBox::toggled, this, [this] { Special_Click(); });
    // The type is stored before Text7 is rebuilt from it. In token mode a mask of obs and the type
    // PNG show as obs.PNG.
    connect(Combo1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        Sys.DownloadFileType_s = platform::FromQString(t);
        if (Sys.BatchMode_s == "Manual/Tokens") SetText(Text7, Sys.BatchImageMask_s + "." + Sys.DownloadFileType_s);
    });
    // textChanged fires for typing and for SetText alike, so a name put in by a browser or the
    // address listing reaches the settings by the same way as a typed one.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    // textEdited fires for typing alone. These handlers may put a corrected text back into the
    // box, and with textChanged that would call them again.
    connect(Text9, &QLineEdit::textEdited, this, [this] { Text9_Change(); });
    // The box also shows a fixed sentence in the automatic mode; textEdited keeps that sentence
    // from being stored as a file name.
    connect(Text7, &QLineEdit::textEdited, this, [this] { Text7_Change(); });
    connect(Text12, &QLineEdit::textEdited, this, [this] { MergePattern_Change(1); });
    connect(Text13, &QLineEdit::textEdited, this, [this] { MergePattern_Change(2); });
    connect(Text10, &QLineEdit::textChanged, this, [this] { Sys.AutoMergePath1_s = Text(Text10); });
    connect(Text11, &QLineEdit::textChanged, this, [this] { Sys.AutoMergePath2_s = Text(Text11); });
    connect(Text6, &QLineEdit::textChanged, this, [this] { Sys.DownloadPixDrive_s = Text(Text6); });
    connect(Text8, &QLineEdit::textChanged, this, [this] { Paths.DriveDump = Text(Text8); });
    // Validate on leaving: a refused entry takes the focus back.
    auto leave = [this](QLineEdit* e, std::function<bool()> check) {
        // editingFinished comes on Enter and when the box loses the focus, not on each key, so an
        // entry may be incomplete while it is being typed.
        connect(e, &QLineEdit::editingFinished, this, [this, e, check] {
            if (SettingControls) return;
            // The focus is still on its way to another control when this runs, so the return to
            // the box waits until the event loop has finished that change.
            if (!check()) QTimer::singleShot(0, e, [e] { e->setFocus(); });
        });
    };
    leave(Text1, [this] { return LeaveText1(); });
    leave(Text3, [this] { return LeaveText3(); });
    leave(Text4, [this] { return LeaveText4(); });
    leave(Text5, [this] { return LeaveText5(); });
    leave(Text9, [this] { return LeaveText9(); });
    leave(Text2, [this] { return LeaveText2(); });
    leave(Text7, [this] { return LeaveText7(); });
    leave(Text12, [this] { return LeaveMergePattern(1); });
    leave(Text13, [this] { return LeaveMergePattern(2); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        // Tab 3 is the merge page. A merge needs both the AutoMerge mode and the path kind of
        // location, and the hint is shown when either is lacking.
        if (tab == 3)
            Label13->setVisible(!(Sys.DownloadTypeMode_s == "AutoMerge" && Sys.DownloadLocation_s == "PCpath"));
    });
    // Entering the start time, the location, a search pattern or the station number selects the
    // whole text, so that what is typed replaces it.
    for (QLineEdit* b : {Text3, Text1, Text9, Text2, Text12, Text13}) platform::SelectWholeTextOnEntry(b);
}

// Shows the refusal and answers false, so that a check can end with "return refuse(...)" and its
// caller brings the focus back.
bool DownloadTimerForm::refuse(const EntryRefusal& r) {
    platform::CurrentPrompts().MsgBox(r.text, r.style, r.title);
    return false;
}

// ---- Load, close, resize, activate ----------------------------------------------------------

void DownloadTimerForm::Form_Load() {
    Proc.WhatForm = kName;
    // Taken once, at load: MSG is reused by other windows while this one is open, and
    // SSCommand1_Click still has to know where it was opened from.
    FromSoundingram = Words.MSG == "from Soundingram";
    // The settings are read here and in the next step before SetControls copies them into the
    // controls; turned round, the window would show the values of an earlier read.
    GetSystem();
    GetBatchConfig();
    // A negative top, a window above the screen, is replaced by 10 pixels. A stored top of 300
    // twips gives 20 pixels.
    move(Sys.DownloadTimerLeft / kTwipsPerPixel, std::max(Sys.DownloadTimerTop < 0 ? 10 : Sys.DownloadTimerTop / kTwipsPerPixel, 0));
    ReadEmailTested();
    SetControls();
    SSTab1->setCurrentIndex(0);
    SSFrame7->setVisible(true);
    SetKeyPreview(true);
    Timer1->SetEnabled(true);
}

void DownloadTimerForm::Form_KeyPress(int& KeyAscii) {
    // 27 is Escape. Setting KeyAscii to 0 uses the key up before the window is closed.
    if (KeyAscii != 27) return;
    KeyAscii = 0;
    // The unload is queued so that the key handler has returned before its window goes.
    QTimer::singleShot(0, this, [this] { Unload(platform::unloadmode::FormCode); });
}

// Closing the window ends a run in progress: the batch and timer flags are cleared so that nothing
// goes on counting without it. The options themselves are not saved here; the Start and Save
// buttons do that.
void DownloadTimerForm::Form_Unload(int&) {
    // A minimised or maximised window does not stand at its own place, so the last normal position
    // is left in the settings.
    if (WindowState() == platform::windowstate::Normal) {
        Sys.DownloadTimerLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
        Sys.DownloadTimerTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    }
    Modes.BatchActive = 0;
    SetDownloadTimerActive(false);
    TimerForm.Timer1Enabled = 0;
    Timer1->SetEnabled(false);
}

// While a run is active, any change of size relabels the start button. If the window is in its
// normal state, as after being brought back from the task bar, the run is also paused: the ticks
// then do nothing until the user resumes. Minimising leaves the run going.
void DownloadTimerForm::Form_Resize() {
    if (!Modes.TimerActive) return;
    SSCommand1->setText("Resume Timer");
    if (WindowState() == platform::windowstate::Normal) {
        platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
        SetDownloadTimerActive(false);
        TimerForm.Timer1Enabled = 0;
    }
}

// The lock is tested each time the window becomes active, not just at load. With it in force the
// user gets a beep and a message, and the window closes.
void DownloadTimerForm::Form_Activate() {
    LogCheck("DownloadTimerForm:GotFocus:100");
    if (!BatchTimerLocked()) return;
    platform::CurrentServices().Beep();
    platform::MessageBoxRequest r{"See your VELT Program manager for assistance.", st::OKOnly + st::Critical + st::HelpButton,
                                  "Restricted access", {}, 3};
    platform::CurrentPrompts().MsgBox(r);
    // Queued, so that the activation is over before the window is unloaded.
    QTimer::singleShot(0, this, [this] { Unload(platform::unloadmode::FormCode); });
}

// ---- SetControls and the enabling procedures -------------------------------------------------

void DownloadTimerForm::SetControls() {
    // Raised for the whole method. setChecked and SetText below call the handlers, which do their
    // storing and enabling as usual, while the message boxes, focus moves and tab changes meant
    // for a user's own action are held back.
    SettingControls = true;
    // A download folder that no longer exists gives way to the data folder; taken first, so
    // that the Internet kind's label names the folder a download will really go to.
    {
        std::error_code ec;
        // With the error_code a folder that cannot be examined counts as missing and takes the
        // same replacement, instead of raising an exception.
        if (!std::filesystem::is_directory(Sys.DriveBatchData, ec)) Sys.DriveBatchData = Paths.DriveD;
    }
    // 1.
    if (Sys.DownloadLocation_s == "PCpath") {
        // setChecked sends a signal only when the state changes. The direct call that follows
        // makes sure the dependent controls are set even if the button was already on; doing the
        // work twice gives the same result.
        SSOption14->setChecked(true);
        LocationKind("PCpath");
    } else if (Sys.DownloadLocation_s == "PC") {
        SSOption4->setChecked(true);
        LocationKind("PC");
    } else {
        SSOption3->setChecked(true);
        LocationKind("URL");
    }
    // 2.
    (Sys.DownloadTypeMode_s == "Recent" ? Option3 : Sys.DownloadTypeMode_s == "All" ? Option4 : Option5)->setChecked(true);
    // 3.
    SetText(Text9, Sys.WildCardMask_s);
    // 4.
    (Sys.StartMode_s == "Now" ? SSOption9 : SSOption10)->setChecked(true);
    // A stored word other than "Now" is taken as the timer mode. This comes before the
    // current-time box is set below, whose handler may then grey the start time that StartMode has
    // just enabled.
    StartMode(Sys.StartMode_s == "Now" ? "Now" : "Timer");
    // 5.
    SSCheck9->setChecked(On(Sys.CurrentTimeFlag));
    // A base of 0 shows the present clock time. Putting the text in does not change the setting,
    // because the start time is stored when the user leaves the box.
    if (Sys.DownloadTimeBase == 0) {
        SetText(Text3, vb::FormatDate(vb::Now(), "hhnn"));
    } else {
        // The setting counts minutes from midnight: 75 gives 1 and 15, shown as "0115".
        SetText(Text3, Two(Sys.DownloadTimeBase / 60) + Two(Sys.DownloadTimeBase % 60));
    }
    SetText(Text4, Two(Sys.DownloadHours));
    SetText(Text5, Two(Sys.DownloadMinutes));
    // 6.
    SSCheck2->setChecked(On(Sys.Continuous));
    SSCheck1->setChecked(On(Sys.Beeping));
    SSCheck13->setChecked(On(Sys.ExitAfterBatch));
    SSCheck14->setChecked(On(Sys.BeepAfterBatch));
    SSCheck1->setVisible(On(Sys.Continuous));
    // 7. The other tabs.
    SScheck4->setChecked(On(Sys.DownloadOnly));
    SSCheck3->setChecked(On(Sys.WMOnumOption));
    {
        // Station numbers are stored as numbers and so lose their leading zeros; 3808 is padded
        // back to the five digits "03808".
        std::string wmo = std::to_string(Sys.DownloadWMO);
        while (wmo.size() < 5) wmo = "0" + wmo;
        SetText(Text2, wmo);
    }
    (Sys.DownloadDisplayOption_s == "Print" ? SSOption12 : Sys.DownloadDisplayOption_s == "File" ? SSOption13 : SSOption11)
        ->setChecked(true);
    SetText(Text6, Sys.DownloadPixDrive_s);
    // The hook is tested before it is called, as it may not be installed. Without it the Custom
    // View counts as not loaded.
    const bool customView = BatchWindows.CustomViewLoaded && BatchWindows.CustomViewLoaded();
    // An open Custom View overrides the stored diagram choice.
    if (customView) Sys.DownloadDisplay_s = "Custom";
    const std::string display = Sys.DownloadDisplay_s;
    // "None" is the starting point. Its handler returns early during setup and leaves the setting
    // alone, and the loop then checks the button whose word matches. A word that matches none
    // leaves "None" on.
    SSOption15->setChecked(true);
    for (QRadioButton* b : {SSOption1, SSOption2, SSOption5, SSOption6, SSOption17, SSOption24, SSOption20, SSOption21}) {
        const std::string word = b == SSOption1 ? "Sounding" : b == SSOption2 ? "Hodograph" : b == SSOption5 ? "Severe"
                               : b == SSOption6 ? "Winter" : b == SSOption17 ? "Fire" : b == SSOption24 ? "Tropical"
                               : b == SSOption20 ? "Custom" : "Soundingram";
        if (word == display) b->setChecked(true);
    }
    Sys.DownloadDisplay_s = display;
    SSCheck6->setChecked(On(Sys.PrintSource));
    SSCheck5->setChecked(On(Sys.PrintDecoded));
    if (Combo1->count() == 0)
        for (const char* t : {"JPG", "GIF", "TIF", "PNG", "BMP"}) Combo1->addItem(t);
    const std::string fileType = Sys.DownloadFileType_s;
    Combo1->setCurrentText(platform::ToQString(fileType));
    Sys.DownloadFileType_s = fileType;
    (Sys.BatchMode_s == "Manual" ? Option2 : Sys.BatchMode_s == "Manual/Tokens" ? Option6 : Option1)->setChecked(true);
    // Any word other than the two manual modes becomes "Automatic" in the setting as well as on
    // the button.
    BatchMode(Sys.BatchMode_s == "Manual" || Sys.BatchMode_s == "Manual/Tokens" ? Sys.BatchMode_s : "Automatic");
    SSCheck12->setChecked(On(Sys.IncrementFileName));
    SSCheck15->setChecked(On(Sys.FTPSavedImage));
    SetText(Text8, Paths.DriveDump);
    SSCheck7->setChecked(On(Sys.DownloadDumpOptionTF));
    {
        // Another word selects none of the four choices.
        for (QRadioButton* b : SSOption22) b->setAutoExclusive(false);
        // Exclusive radio buttons cannot be unchecked one by one, so exclusivity is lifted around
        // this loop. The choice that comes on stores its own word again, which changes nothing.
        for (int i = 0; i < 4; ++i) SSOption22[i]->setChecked(Sys.DownloadDumpFileMode_s == kDumpFileModes[i]);
        for (QRadioButton* b : SSOption22) b->setAutoExclusive(true);
    }
    if (QLabel* l = findChild<QLabel*>("Label20_0")) l->setText(platform::ToQString("Export mode = " + Pgm.ExportMode));
    SSCheck18->setChecked(On(Sys.FTPSavedFile2));
    SSCheck10->setChecked(On(Sys.DownloadEncodeWMO_TF));
    SSCheck11->setChecked(On(Sys.DownloadEncodeCSV_TF));
    (Sys.SeparateFiles ? Option7_0 : Option7_1)->setChecked(true);
    SSCheck8->setChecked(On(Sys.DownloadEncodeGSD_TF));
    SSCheck16->setChecked(On(Sys.FTPSavedFiles));
    (Sys.MultipleSoundingsOption_s == "All" ? SSOption8 : Sys.MultipleSoundingsOption_s == "First" ? SSOption7 : SSOption16)
        ->setChecked(true);
    // Called directly because a box that stays unticked sends no signal: with the export off, its
    // controls would otherwise keep the enabled state they were built with.
    DumpOptions();
    SSCheck21->setChecked(On(Sys.EmailOnAlert));
    SetText(Text10, Sys.AutoMergePath1_s);
    SetText(Text11, Sys.AutoMergePath2_s);
    SetText(Text12, TimerForm.SearchPattern1);
    SetText(Text13, TimerForm.SearchPattern2);
    Sys.AutoMergeOption = 0;
    (Sys.AutoMergeEncodeMode_s == "WMO" ? SSOption18 : Sys.AutoMergeEncodeMode_s == "GSD" ? SSOption23 : SSOption19)
        ->setChecked(true);
    // Any word but WMO and GSD is taken as CSV, the same rule the radio buttons above follow.
    EncodeMode(Sys.AutoMergeEncodeMode_s == "WMO" || Sys.AutoMergeEncodeMode_s == "GSD" ? Sys.AutoMergeEncodeMode_s : "CSV");
    AutoMergeSet(!(Sys.DownloadTypeMode_s == "AutoMerge" && Sys.DownloadLocation_s == "PCpath"));
    SSCheck17->setChecked(On(Sys.FTPSavedFile1));
    SSCheck20->setChecked(On(Sys.SpecialOptions));
    // Called even though the tick may have called it already: with the option off the box does not
    // change and sends nothing, and the controls that depend on it still have to be set.
    Special_Click();
    // 12. Cross-section data in the Custom View: every sounding, and none of the options that
    // need a single sounding's data. Applied after the special options' enabling, which would
    // otherwise give most of them back.
    if (customView && Batch.CustomBatchKind_s == "CrossData") {
        // Checking the button stores "All" through its handler, so the setting agrees with the
        // controls that are greyed next.
        SSOption8->setChecked(true);
        for (QWidget* w : {static_cast<QWidget*>(SSOption7), static_cast<QWidget*>(SSOption16), static_cast<QWidget*>(SSCheck3),
                           static_cast<QWidget*>(Text2), static_cast<QWidget*>(SSCheck20), static_cast<QWidget*>(SSCheck6),
                           static_cast<QWidget*>(SSCheck5), static_cast<QWidget*>(SSOption1), static_cast<QWidget*>(SSOption15),
                           static_cast<QWidget*>(SSOption2), static_cast<QWidget*>(SSOption5), static_cast<QWidget*>(SSOption6),
                           static_cast<QWidget*>(SSOption17), static_cast<QWidget*>(SSOption21)})
            w->setEnabled(false);
        for (QCheckBox* b : {SSCheck7, SSCheck10, SSCheck11, SSCheck21, SSCheck8}) {
            b->setChecked(false);
            b->setEnabled(false);
        }
    }
    // From here on a change counts as the user's, and the handlers may prompt and move the focus
    // again.
    SettingControls = false;
}

// Opens or greys the controls an automatic merge does not use: the single location, the choice of
// soundings and the separate encoders. Callers pass false while a merge is in force, so the
// argument is the opposite of "merging".
void DownloadTimerForm::AutoMergeSet(bool enabled) {
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(SSOption7), static_cast<QWidget*>(SSOption8),
                       static_cast<QWidget*>(SSOption16), static_cast<QWidget*>(SSCheck3), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(SSCheck6), static_cast<QWidget*>(SSCheck10), static_cast<QWidget*>(SSCheck11),
                       static_cast<QWidget*>(Option7_0), static_cast<QWidget*>(Option7_1), static_cast<QWidget*>(SSCheck8),
                       Control("SSCommand8"), Control("SSCommand9"), Control("SSCommand26")})
        if (w) w->setEnabled(enabled);
}

// Adapts the window to the Soundingram diagram or away from it. The merge tab is not removed but
// renamed, so the tab numbers used elsewhere, such as 3 for the merge page, stay valid.
void DownloadTimerForm::SoundingramSet(bool soundingram) {
    const int tab = SSTab1->currentIndex();
    Label19->setVisible(false);
    if (soundingram) {
        // A merge and a Soundingram exclude each other. Here the merge gives way, through the
        // handler of Option3; in TypeMode it is the Soundingram that does.
        if (Sys.DownloadTypeMode_s == "AutoMerge") Option3->setChecked(true);
        SSFrame7->setVisible(false);
        SSTab1->setTabText(3, "not used");
        // The note appears when the Soundingram reports that it has no saved options. Without the
        // hook it stays hidden.
        if (BatchWindows.SoundingramSavedOptions && !BatchWindows.SoundingramSavedOptions()) Label19->setVisible(true);
    } else {
        SSFrame7->setVisible(true);
        SSTab1->setTabText(3, "Merge 2 Soundings");
    }
    ShowDataOptions();
    SSTab1->setCurrentIndex(tab);
}

// The printed-data choices: not for a Soundingram display, a download-only run or the
// special options.
void DownloadTimerForm::ShowDataOptions() {
    // Three separate choices can each hide the frame, so visibility is worked out from all of them
    // together. Handlers that change one call this method and do not show the frame themselves.
    SSFrame3->setVisible(Sys.DownloadDisplay_s != "Soundingram" && !SScheck4->isChecked() && !SSCheck20->isChecked());
}

// Puts the display, print and save choices back in use after "None" has greyed them, then opens or
// closes the file-name group by the stored option. It enables printing for every diagram, so
// callers that handle Custom grey SSOption12 afterwards.
void DownloadTimerForm::ActivateDisplays() {
    for (QRadioButton* b : {SSOption11, SSOption12, SSOption13}) b->setEnabled(true);
    Label18->setVisible(Sys.DownloadDisplay_s == "Custom");
    if (Sys.DownloadDisplayOption_s == "File")
        OpenFileNameR();
    else
        CloseFilename();
}

// Reaches the buttons that have no member. The answer is null for an unknown name, so each caller
// tests it.
QWidget* DownloadTimerForm::Control(const char* name) const { return findChild<QWidget*>(name); }

// The image file-name group serves "Save as:" only; its two text boxes turn grey with it.
void DownloadTimerForm::FileNameGroup(bool enabled) {
    // The one place where the group's controls are listed; OpenFileNameR and CloseFilename both
    // come here, so a control added to the list opens and closes with the rest.
    for (QWidget* w : {static_cast<QWidget*>(SSCommand5), static_cast<QWidget*>(Text6), static_cast<QWidget*>(Combo1),
                       static_cast<QWidget*>(Label9), static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2),
                       static_cast<QWidget*>(Option6), static_cast<QWidget*>(Text7), static_cast<QWidget*>(SSCheck12),
                       static_cast<QWidget*>(SSCheck15), Control("SSCommand15"), static_cast<QWidget*>(SSCommand25)})
        if (w) w->setEnabled(enabled);
    const QColor back = platform::ToQColor(platform::QBColor(enabled ? 15 : 7));
    for (QLineEdit* e : {Text6, Text7}) {
        // The palette is copied, changed and set again, because a widget gives out its palette for
        // reading only.
        QPalette p = e->palette();
        p.setColor(QPalette::Base, back);
        e->setPalette(p);
    }
}

void DownloadTimerForm::CloseFilename() { FileNameGroup(false); }

void DownloadTimerForm::OpenFileNameR() { FileNameGroup(true); }

void DownloadTimerForm::DumpOptions() {
    // Reads the stored flag and not the box, so it gives the right result from SetControls as well
    // as from the box's handler.
    const bool on = On(Sys.DownloadDumpOptionTF);
    Text8->setEnabled(on);
    SSCheck18->setEnabled(on);
    for (const char* name : {"SSCommand6", "SSCommand18"})
        if (QWidget* b = findChild<QWidget*>(name)) b->setEnabled(on);
    for (QRadioButton* b : SSOption22) b->setEnabled(on);
}

void DownloadTimerForm::EncodedFtpEnabling() {
    // One transfer option serves all the encoded files, so it stays available while at least one
    // of the three formats is on.
    const bool any = On(Sys.DownloadEncodeWMO_TF) || On(Sys.DownloadEncodeCSV_TF) || On(Sys.DownloadEncodeGSD_TF);
    SSCheck16->setEnabled(any);
    if (QWidget* b = findChild<QWidget*>("SSCommand16")) b->setEnabled(any);
}

void DownloadTimerForm::DumpFileMode(int index) {
    Sys.DownloadDumpFileMode_s = kDumpFileModes[index];
    // Numbering needs several downloads in one run. The user is told so when choosing it without
    // continuous downloads; the choice is kept, and nothing is said while the controls are being
    // loaded.
    if (index == 1 && !SettingControls && !On(Sys.Continuous))
        platform::CurrentPrompts().MsgBox(
            "This feature will only function if the 'Continuous downloads' box is checked (see Tab 1 - Timer Options)",
            platform::style::OKOnly, "Numerically increment filenames ...");
}

bool DownloadTimerForm::LeaveText1() {
    // The file test is for the single-file kind. Folders and Internet addresses pass here
    // unchecked, and so does an empty box.
    if (Sys.DownloadLocation_s != "PC") return true;
    const std::string t = Text(Text1);
    if (t.empty()) return true;
    // FileChecker gets mode by reference: it goes in as 2, and a 1 on return means the file was
    // accepted.
    int16_t mode = 2;
    FileChecker(mode, t);
    if (mode == 1) return true;
    return refuse({t + " is an invalid path." + std::string(vb::CrLf2) + "Both the Path and Filename must exist.",
                   "File location error ...", platform::style::Exclamation});
}

// The button's meaning follows the kind of location: it picks a file, a folder to read from, or,
// for the Internet kind, the folder in which downloads are saved.
void DownloadTimerForm::SSCommand2_Click() {
    // A cancelled folder browser keeps the starting folder; a doubled final separator loses one.
    auto browse = [](const std::string& prompt, const std::string& start) {
        std::string f = BrowseDirectory(prompt);
        if (f.empty()) f = start;
        if (f.size() >= 2 && f.ends_with("//")) f.pop_back();
        return f;
    };
    const std::string& kind = Sys.DownloadLocation_s;
    if (kind == "PC") {
        const std::string f = FindDataFile();
        // No file was chosen, so the box and the stored name stay as they were.
        if (f.empty()) return;
        SetText(Text1, f);
        Batch.DownloadFilename_s = f;
    } else if (kind == "PCpath") {
        const std::string f = browse("Identify Data Path", Sys.DownloadNamePCpath_s);
        SetText(Text1, f);
        Sys.DownloadNamePCpath_s = f;
    } else if (kind == "URL") {
        // For the Internet kind Label8 shows the saving folder in place of its caption, and that
        // text is the starting folder kept when the browser is cancelled.
        const std::string f = browse("Identify Data Folder", platform::FromQString(Label8->text()));
        Label8->setText(platform::ToQString(f));
        Sys.DriveBatchData = f;
    }
}

void DownloadTimerForm::SSCommand4_Click() {
    Words.MSG = "Exporting";
    // Emptied before the window opens, so that a value found afterwards comes from this visit and
    // an unanswered visit leaves Text1 alone.
    Net.C_s.clear();
    platform::Forms::Show("DownloadForm", true);
    Words.MSG.clear();
    if (!Net.C_s.empty()) SetText(Text1, Net.C_s);
}

void DownloadTimerForm::SSCommand7_Click() {
    // The number of soundings in the index is borrowed for the visit: the advanced window is
    // opened with -1 and the classic one with 0. The real count is put back after the modal window
    // closes; without that the loaded listing would lose its length.
    const long kept = Index.NumVelts;
    if (Pgm.ExportMode != "Standard") {
        Index.NumVelts = -1;
        if (BatchWindows.AdvancedExportWindow) BatchWindows.AdvancedExportWindow();
    } else {
        Index.NumVelts = 0;
        if (BatchWindows.ClassicExportWindow) BatchWindows.ClassicExportWindow();
    }
    Index.NumVelts = kept;
}

void DownloadTimerForm::SSCommand22_Click() {
    const std::string p(vb::CrLf2);
    platform::CurrentPrompts().MsgBox(
        std::string("Activates special data processing functions.  It requires time-series datafiles that include "
                    "Current, 1hr, 3hr, 6hr, 12hr and 24hr time periods.  ") +
            "At a minimum, it will produce SkewT and Tephigram diagrams for the Current profile, plus SkewT and "
            "Tephigram diagrams including the Current profile with separate " +
            "comparisons with the 1hr, 3hr, 6hr, 12hr and 24hr profiles." + p +
            "There is also an option to FTP each diagram." + p +
            "There is also an option to Export data from the Current sounding profile, including FTP." + p +
            "This special option can be manually initiated using this panels Timer functions, and this special option "
            "can be activated by batch using the following script:" +
            p + "C:\\Program Files\\VELT Program\\VELT.EXE start-timer",
        platform::style::OKOnly, "Processing information");
}

// Writes the texts handed over by the timer code and works nothing out itself. An empty "last"
// means no news, so the line about the last download keeps what it shows.
void DownloadTimerForm::ShowTimerTexts(const TimerDisplayTexts& t) {
    if (t.beep) platform::CurrentServices().Beep();
    Label10->setText(platform::ToQString(t.clock));
    Label11->setText(platform::ToQString(t.next));
    setWindowTitle(platform::ToQString(t.caption));
    if (!t.last.empty()) Label12->setText(platform::ToQString(t.last));
}

// Shows where the merged sounding will go: folder and mask are joined as they stand, so the folder
// must carry its own separator. Any mode other than WMO and GSD uses the CSV pair.
void DownloadTimerForm::Label14Text() {
    const std::string& m = Sys.AutoMergeEncodeMode_s;
    const std::string text = m == "WMO"   ? Sys.WMOEncodeFolder + Sys.WMOFileMask_s
                             : m == "GSD" ? Sys.GSDEncodeFolder + Sys.GSDFileMask_s
                                          : Sys.CSVEncodeFolder + Sys.CSVFileMask_s;
    Label14->setText(platform::ToQString(text));
}

// ---- The first tab -------------------------------------------------------------------------

void DownloadTimerForm::StartMode(const std::string& mode) {
    // The mode is stored and every control that only matters to a timed start is then greyed or
    // hidden.
    Sys.StartMode_s = mode;
    const bool timer = mode == "Timer";
    for (const char* n : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        if (QWidget* w = findChild<QWidget*>(n)) w->setEnabled(timer);
    for (QWidget* w : {static_cast<QWidget*>(Text3), static_cast<QWidget*>(Text4), static_cast<QWidget*>(Text5),
                       static_cast<QWidget*>(SSCheck9)})
        w->setEnabled(timer);
    SSCheck2->setVisible(timer);
    SSCheck13->setVisible(timer);
    SSCheck14->setVisible(timer);
    // Two conditions meet here: beeping needs both a timed start and continuous downloads, so
    // showing it with the timer alone would be wrong.
    SSCheck1->setVisible(timer && On(Sys.Continuous));
    // While a run is active the button reads "Resume Timer", as set by Form_Resize, and that
    // caption must not be overwritten.
    if (!Modes.TimerActive) SSCommand1->setText(timer ? "Start Timer" : "Start Now");
}

void DownloadTimerForm::LocationKind(const std::string& kind) {
    // Stored before Text1 is filled. The box's change handler files the text under the current
    // kind, so with the old kind still in place the new name would overwrite the wrong setting.
    Sys.DownloadLocation_s = kind;
    const bool path = kind == "PCpath";
    // SetControls calls this with the flag already up. Restoring the former value, instead of
    // clearing it, keeps the flag raised for the rest of that method.
    const bool kept = SettingControls;
    SettingControls = true;
    if (kind == "PC") {
        SetText(Text1, Sys.DownloadNamePC_s);
        SSCommand2->setText("Locate file . . .");
    } else if (path) {
        SetText(Text1, Sys.DownloadNamePCpath_s);
        SSCommand2->setText("Locate path . . .");
        Label8->setText("Optional search pattern:");
    } else {
        SetText(Text1, Sys.DownloadNameURL_s);
        SSCommand2->setText("Save data to -->");
        // Label8 changes its role here: it holds the saving folder, which SSCommand2_Click reads
        // back from it.
        Label8->setText(platform::ToQString(Sys.DriveBatchData));
    }
    SettingControls = kept;
    // A single file needs neither a search pattern nor a saving folder, so the label is hidden for
    // that kind.
    Label8->setVisible(kind != "PC");
    for (QWidget* w : {static_cast<QWidget*>(Option3), static_cast<QWidget*>(Option4), static_cast<QWidget*>(Text9)})
        w->setVisible(path);
    Option5->setVisible(path);
    // The listing of download addresses serves the Internet kind only: its address would
    // otherwise become the name of a file or folder.
    SSCommand4->setEnabled(kind == "URL");
    SSCommand4->setVisible(kind == "URL");
    // The stored type may still be AutoMerge when the location changes. The merge counts as in
    // force for the path kind alone, so leaving that kind opens the ordinary controls again.
    AutoMergeSet(!(path && Sys.DownloadTypeMode_s == "AutoMerge"));
}

// Stores which files a run takes. For a merge it also greys the controls the merge does not use,
// gives up a Soundingram diagram and leads the user to the merge tab.
void DownloadTimerForm::TypeMode(const std::string& mode) {
    Sys.DownloadTypeMode_s = mode;
    if (mode != "AutoMerge") {
        AutoMergeSet(true);
        return;
    }
    AutoMergeSet(false);
    if (Sys.DownloadDisplay_s == "Soundingram") {
        // A merge cannot feed the Soundingram. The setting is changed first, and checking the
        // button then runs Display("Sounding"), which gives the merge tab its name back.
        Sys.DownloadDisplay_s = "Sounding";
        SSOption1->setChecked(true);
    }
    // The user is taken to the merge tab, where the two paths are entered. During loading the
    // window stays on its current tab.
    if (!SettingControls) SSTab1->setCurrentIndex(3);
}

// Keeps three names apart, one per kind of location, so that switching the kind and back brings
// the earlier text up again. An unknown kind files the text as an address.
void DownloadTimerForm::Text1_Change() {
    const std::string t = Text(Text1);
    const std::string& kind = Sys.DownloadLocation_s;
    (kind == "PC" ? Sys.DownloadNamePC_s : kind == "PCpath" ? Sys.DownloadNamePCpath_s : Sys.DownloadNameURL_s) = t;
    // The run's file name follows the box at once, whichever kind is chosen.
    Batch.DownloadFilename_s = t;
}

// The check has three results: a refusal, a time in minutes, or neither. With neither the entry is
// accepted and the stored time stays.
bool DownloadTimerForm::LeaveText3() {
    const StartTimeEntry e = CheckStartTime(Text(Text3));
    if (e.refused) return refuse(*e.refused);
    if (e.minutes) Sys.DownloadTimeBase = *e.minutes;
    return true;
}

// For times that come from the batch code. SetText does not send editingFinished, so the check and
// the storing are called directly; box and setting then agree.
void DownloadTimerForm::EnterStartTime(const std::string& hhnn) {
    SetText(Text3, hhnn);
    LeaveText3();
}

bool DownloadTimerForm::LeaveText4() {
    // The check comes first, so a refused text never reaches the setting and the earlier hours
    // remain in force.
    if (auto r = CheckHours(Text(Text4))) return refuse(*r);
    Sys.DownloadHours = static_cast<int16_t>(std::lround(vb::Val(Text(Text4))));
    return true;
}

bool DownloadTimerForm::LeaveText5() {
    // Same order as for the hours: the stored minutes change after the text has passed.
    if (auto r = CheckMinutes(Text(Text5))) return refuse(*r);
    Sys.DownloadMinutes = static_cast<int16_t>(std::lround(vb::Val(Text(Text5))));
    return true;
}

// Tests the pattern as it is typed. On a notice the corrected text replaces the typed one and the
// cursor returns to the place of the removal, so that typing can go on there.
void DownloadTimerForm::Text9_Change() {
    TypedPattern p = CheckTypedPattern(Text(Text9));
    if (p.notice) {
        refuse(*p.notice);
        SetText(Text9, p.text);
        Text9->setCursorPosition(static_cast<int>(p.removedAt));
        return;
    }
    // An emptied box is not stored yet, since the user may be about to type something else.
    // LeaveText9 stores whatever is there at the end, an empty pattern included.
    if (!p.text.empty()) Sys.WildCardMask_s = p.text;
}

bool DownloadTimerForm::LeaveText9() {
    if (auto r = CheckPatternAsterisks(Text(Text9))) return refuse(*r);
    // Stored from the box and not from the last keystroke, so a corrected or emptied pattern is
    // taken too.
    Sys.WildCardMask_s = Text(Text9);
    return true;
}

// The same typing check for the two merge paths, where path is 1 or 2. Nothing is stored here;
// LeaveMergePattern does that when the box is left.
void DownloadTimerForm::MergePattern_Change(int path) {
    QLineEdit* e = path == 1 ? Text12 : Text13;
    TypedPattern p = CheckTypedPattern(Text(e));
    if (!p.notice) return;
    refuse(*p.notice);
    SetText(e, p.text);
    e->setCursorPosition(static_cast<int>(p.removedAt));
}

bool DownloadTimerForm::LeaveMergePattern(int path) {
    QLineEdit* e = path == 1 ? Text12 : Text13;
    // A refused pattern leaves the stored one in place; an accepted one goes to the pattern of the
    // same path.
    if (auto r = CheckPatternAsterisks(Text(e))) return refuse(*r);
    (path == 1 ? TimerForm.SearchPattern1 : TimerForm.SearchPattern2) = Text(e);
    return true;
}

// ---- The other tabs ------------------------------------------------------------------------

bool DownloadTimerForm::LeaveText2() {
    if (auto r = CheckWmoNumber(Text(Text2))) return refuse(*r);
    // Kept as a number: "03808" becomes 3808, and SetControls pads it again for display.
    Sys.DownloadWMO = static_cast<int32_t>(std::lround(vb::Val(Text(Text2))));
    return true;
}

// Switches the image file name between the automatic, numbered and token ways. Each has its own
// stored text, so changing the mode and back loses neither the manual name nor the token mask.
void DownloadTimerForm::BatchMode(const std::string& mode) {
    Sys.BatchMode_s = mode;
    // Restored at the end, not cleared, because SetControls calls this with the flag already
    // raised.
    const bool kept = SettingControls;
    SettingControls = true;
    Text7->setFrame(false);
    if (mode == "Automatic") {
        Text7->setReadOnly(true);
        // A notice in place of a name. The box is read-only here and its handler listens to typing
        // alone, so the sentence does not reach the settings.
        SetText(Text7, "Names will be system generated");
        SSCheck12->setVisible(false);
        SSCommand25->setVisible(false);
    } else if (mode == "Manual") {
        Text7->setReadOnly(false);
        SetText(Text7, Sys.BatchName_s);
        SSCheck12->setVisible(true);
        SSCommand25->setVisible(false);
    } else {
        Text7->setReadOnly(false);
        // The mask is stored without the file type; the type from Combo1 is added for display, and
        // a change in Combo1 rebuilds this text.
        SetText(Text7, Sys.BatchImageMask_s + "." + Sys.DownloadFileType_s);
        SSCheck12->setVisible(false);
        SSCommand25->setVisible(true);
    }
    SettingControls = kept;
    // After a user's choice the focus goes to the chosen button; it is not moved while the
    // controls are being loaded.
    if (!SettingControls && mode != "Automatic") (mode == "Manual" ? Option2 : Option6)->setFocus();
}

// Each mode stores into its own field: the manual name as typed, the token name after TokenNameOf
// has worked on it. In the automatic mode nothing is stored.
void DownloadTimerForm::Text7_Change() {
    if (Sys.BatchMode_s == "Manual") Sys.BatchName_s = Text(Text7);
    if (Sys.BatchMode_s == "Manual/Tokens") Sys.BatchImageMask_s = TokenNameOf(Text(Text7));
}

bool DownloadTimerForm::LeaveText7() {
    // The token rules apply to the token mode; in the other two modes the box may be left with any
    // text.
    if (Sys.BatchMode_s != "Manual/Tokens") return true;
    if (auto r = CheckTokenName(Text(Text7))) return refuse(*r);
    return true;
}

// Stores the diagram choice and then sets what depends on it: the merge tab and data options
// through SoundingramSet, the output choices through ActivateDisplays. "None" goes its own way, as
// there is no diagram to show, print or save.
void DownloadTimerForm::Display(const std::string& display) {
    if (display == "None") {
        // SetControls checks "None" as a starting point before the stored diagram; storing it here
        // would wipe the stored choice.
        if (SettingControls) return;
        Sys.DownloadDisplay_s = "None";
        for (QRadioButton* b : {SSOption11, SSOption12, SSOption13}) b->setEnabled(false);
        SoundingramSet(false);
        CloseFilename();
        return;
    }
    Sys.DownloadDisplay_s = display;
    SoundingramSet(display == "Soundingram");
    // Has to come before the Custom case below, because it enables all three output choices,
    // printing among them.
    ActivateDisplays();
    if (display == "Custom") {
        // The Custom diagram cannot be printed. A print choice is moved to display first, which
        // stores "Display" through the handler, and then the print button is greyed.
        if (Sys.DownloadDisplayOption_s == "Print") SSOption11->setChecked(true);
        SSOption12->setEnabled(false);
    }
}

void DownloadTimerForm::EncodeMode(const std::string& mode) {
    Sys.AutoMergeEncodeMode_s = mode;
    // Only the chosen format's configuration button serves the merge.
    const std::pair<const char*, const char*> buttons[] = {{"CSV", "SSCommand13"}, {"WMO", "SSCommand12"}, {"GSD", "SSCommand27"}};
    // Each pass enables one button or greys it by comparing its format with the chosen one, so
    // exactly one of the three can stay open.
    for (const auto& [format, name] : buttons)
        if (QWidget* b = Control(name)) b->setEnabled(mode == format);
    Label14Text();
}

void DownloadTimerForm::EmailAlert_Click() {
    Sys.EmailOnAlert = Flag(SSCheck21);
    // The tick is stored in any case; the two conditions below are tested when the user turns the
    // option on.
    if (SettingControls || !SSCheck21->isChecked()) return;
    // The notice names the button that mends the setting, and that button takes the focus.
    std::string text;
    const char* mend = nullptr;
    // The alert option is tested first and the e-mail test second, so the user sees one notice at
    // a time and is sent to the earlier step when both are lacking.
    if (!Pgm.AlertOption1) {
        text = "Emails will not be produced because the Weataher Alerts Configuration function has not yet been "
               "activated for email alerts." +
               std::string(vb::CrLf2) + "Use the Weather Alert Configuration button for activation.";
        mend = "SSCommand24_0";
    } else if (!EmailTested) {
        text = "Emails will not be produced because the Email Configuration function has not yet been tested." +
               std::string(vb::CrLf2) + "Use the Email Configuration button to make this test.";
        mend = "SSCommand24_1";
    } else {
        return;
    }
    platform::CurrentPrompts().MsgBox(text, st::Exclamation, "Configuration notice");
    // The box is unticked by program, which does not send clicked, so the flag has to be cleared
    // by hand in the next step.
    SSCheck21->setChecked(false);
    Sys.EmailOnAlert = 0;
    if (QWidget* b = Control(mend)) b->setFocus();
}

// Switches the time-series processing, which fixes many choices at once. Turned on by the user, it
// first sets the values the run needs and then greys the controls; turned off, it opens them again
// by the choices they depend on. During loading the values are left as stored.
void DownloadTimerForm::Special_Click() {
    Sys.SpecialOptions = Flag(SSCheck20);
    const bool on = SSCheck20->isChecked();
    if (on && !SettingControls) {
        // These choices come before any greying, because their handlers open controls again:
        // Option3, for one, leads to AutoMergeSet(true), which enables the encoder boxes.
        SSOption1->setChecked(true);
        Option3->setChecked(true);
        // An Internet location is changed to a single file, since that kind is greyed while the
        // option is on. The two PC kinds are left as chosen.
        if (Sys.DownloadLocation_s == "URL") SSOption4->setChecked(true);
    }
    for (QWidget* w : {static_cast<QWidget*>(SSOption3), static_cast<QWidget*>(Option4), static_cast<QWidget*>(Option5),
                       static_cast<QWidget*>(SScheck4), static_cast<QWidget*>(SSOption8), static_cast<QWidget*>(SSCheck10),
                       static_cast<QWidget*>(SSCheck11), static_cast<QWidget*>(SSCheck8), Control("SSCommand8"),
                       Control("SSCommand9"), Control("SSCommand26"), static_cast<QWidget*>(SSCheck16),
                       Control("SSCommand16"), static_cast<QWidget*>(SSOption2), static_cast<QWidget*>(SSOption5), static_cast<QWidget*>(SSOption6),
                       static_cast<QWidget*>(SSOption15), static_cast<QWidget*>(SSOption17), static_cast<QWidget*>(SSOption21),
                       static_cast<QWidget*>(SSOption20)})
        if (w) w->setEnabled(!on);
    if (on && !SettingControls) {
        // The three settings go through their handlers into Sys. They must precede the greying
        // below: "Save as:" opens the whole file-name group, and with it Option2, Option6 and
        // Text7.
        SSOption13->setChecked(true);
        Option1->setChecked(true);
        SSCheck1->setChecked(false);
    }
    // The special run also fixes the sounding taken, the CSV file layout, what becomes of the
    // diagram and how its file is named, and the beeping. Unticked, each control comes back as
    // the choices it depends on leave it.
    if (on) {
        for (QWidget* w : {static_cast<QWidget*>(SSOption7), static_cast<QWidget*>(SSOption16),
                           static_cast<QWidget*>(SSCheck3), static_cast<QWidget*>(Text2), static_cast<QWidget*>(Option7_0),
                           static_cast<QWidget*>(Option7_1), static_cast<QWidget*>(SSOption11),
                           static_cast<QWidget*>(SSOption12), static_cast<QWidget*>(Option2), static_cast<QWidget*>(Option6),
                           static_cast<QWidget*>(Text7), static_cast<QWidget*>(SSCheck1)})
            w->setEnabled(false);
    } else {
        SSOption7->setEnabled(true);
        SSOption16->setEnabled(true);
        // The station number goes with the first or last sounding, so it stays greyed while "ALL"
        // is chosen.
        SSCheck3->setEnabled(!SSOption8->isChecked());
        Text2->setEnabled(!SSOption8->isChecked());
        // The file layout pair returns as the CSV box leaves it, the same rule as in that box's
        // own handler.
        Option7_0->setEnabled(SSCheck11->isChecked());
        Option7_1->setEnabled(SSCheck11->isChecked());
        SSCheck1->setEnabled(true);
        // Without a diagram there is nothing to display, print or name, so the same controls are
        // greyed as in Display("None").
        if (Sys.DownloadDisplay_s == "None") {
            for (QRadioButton* b : {SSOption11, SSOption12, SSOption13}) b->setEnabled(false);
            CloseFilename();
        } else {
            ActivateDisplays();
            // ActivateDisplays has just enabled printing, which the Custom diagram does not have.
            if (Sys.DownloadDisplay_s == "Custom") SSOption12->setEnabled(false);
        }
    }
    // The special option is one of the three conditions for the printed-data frame, so the frame
    // is worked out again.
    ShowDataOptions();
}

// ---- Buttons -------------------------------------------------------------------------------

void DownloadTimerForm::SSCommand1_Click() {
    if (auto r = CheckStart(Text(Text1))) {
        if (r->firstTab) SSTab1->setCurrentIndex(0);
        platform::CurrentPrompts().MsgBox(r->box.text, r->box.style, r->box.title);
        return;
    }
    // Opened from the Soundingram, the window first gives that one up and has the main window
    // loaded, so that the main window is there before StartUpCode begins.
    if (FromSoundingram) {
        Words.MSG.clear();
        platform::Forms::Unload("Soundingram");
        Need(BatchWindows.LoadMainWindow, "BatchWindows.LoadMainWindow");
    }
    // Saved before the start, so the choices are on file whatever happens during the run.
    SaveSystem();
    SaveBatchConfig();
    platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
    TimerStarted = true;
    {
        // Covers the start for its whole length: a request to close this window meanwhile is
        // queued and not carried out under the running procedure.
        Running running;
        StartUpCode();
    }
}

// Saves without starting and without the checks of the start button. The Soundingram keeps its
// options itself, so it is asked to save them when it is the chosen diagram and its hook is
// installed.
void DownloadTimerForm::SSCommand23_Click() {
    SaveSystem();
    SaveBatchConfig();
    if (Sys.DownloadDisplay_s == "Soundingram" && BatchWindows.SoundingramSaveOptions) BatchWindows.SoundingramSaveOptions();
    platform::CurrentPrompts().MsgBox("Settings saved.", st::Information, "Batch & Timer");
}

void DownloadTimerForm::SSCommand3_Click() { ShowHelp(2020); }

void DownloadTimerForm::SSCommand20_Click() {
    // One video per tab, in tab order; a tab that is added or moved needs the same change here.
    static const char* videos[] = {"BatchTimerTimerTab.mp4", "BatchTimerProcessingTab.mp4", "BatchTimerExportTab.mp4",
                                   "StandardMergeModule.mp4"};
    // currentIndex is -1 for a tab widget without a page; the clamp keeps the index within the
    // four names.
    const int tab = std::clamp(SSTab1->currentIndex(), 0, 3);
    platform::CurrentServices().OpenWebAddress(NetAddresses.VideoFolder + videos[tab]);
}

// Counts the files a merge path would offer, with index 0 for the first path and 1 for the second,
// each with its own search pattern.
void DownloadTimerForm::SSCommand19_Click(int index) {
    const std::string kept = Sys.DownloadTypeMode_s;
    // The mode word is lent to PurgeFiles as "test" for this one call and put back directly after
    // it, before the sound and the message, so that neither sees the borrowed word.
    Sys.DownloadTypeMode_s = "test";
    vb::Date cutoff = 0;
    const std::string count =
        PurgeFiles(index == 0 ? Sys.AutoMergePath1_s : Sys.AutoMergePath2_s,
                   index == 0 ? TimerForm.SearchPattern1 : TimerForm.SearchPattern2, cutoff);
    Sys.DownloadTypeMode_s = kept;
    // Trimmed for the comparison, so a count that comes with a blank, such as " 0", still gets the
    // sound for nothing found.
    platform::CurrentServices().PlaySound(Paths.DriveP + (vb::Trim(count) == "0" ? "ding.wav" : "click_menu.wav"), true);
    platform::CurrentPrompts().MsgBox("Files found =" + count, st::OKOnly, "Test results");
}

void DownloadTimerForm::SSCommand14_Click() {
    // A sounding with unsaved changes is offered for saving first: the program ends right after
    // the utility starts, and Cancel keeps it running, as at the main window's close.
    if (MainWin.SoundingAltered) {
        // Emptied before the question, so that a Cancel left from an earlier use cannot be read as
        // the answer to this one.
        Words.MSG.clear();
        SaveAlteredSounding();
        if (Words.MSG == word::Cancel) return;
    }
    StartCompanionProgram("Corvel", "");
    Need(BatchWindows.EndProgramNow, "BatchWindows.EndProgramNow");
}

// ---- The windows of the batch road -----------------------------------------------------------

void RegisterTimerWindows() {
    // Both windows are registered by name before anything can load or show them by that name. The
    // hooks set below let the batch code use the windows without including their classes.
    platform::Forms::Register<DownloadTimerForm>(kName);
    platform::Forms::Register<DownloadNotice>("DownloadNotice");
    BatchWindowSet& b = BatchWindows;
    b.ShowTimerWindow = [] {
        platform::Forms::Load(kName);
        platform::Forms::Show(kName);
        DownloadTimerForm* w = Window();
        // A timer window that is already loaded and minimised is brought back to its normal size,
        // since the user has asked to see it.
        if (w && w->WindowState() == platform::windowstate::Minimized) w->setWindowState(Qt::WindowNoState);
    };
    b.UnloadTimerWindow = [] {
        // The window closes once the procedure running in it has returned.
        if (g_running > 0) {
            // The procedure that asks for the close may be the one still running in the window.
            // The queued call lets it return first; unloading at once would pull the window away
            // beneath it.
            QTimer::singleShot(0, [] { platform::Forms::Unload(kName); });
            return;
        }
        platform::Forms::Unload(kName);
    };
    b.ShowDownloadNotice = ShowDownloadNotice;
    // With the window loaded the time goes through its box, so text and setting agree and a
    // refusal is shown. Without it the setting alone is changed, and a text that gives no time
    // changes nothing.
    b.EnterStartTime = [](const std::string& hhnn) {
        if (DownloadTimerForm* w = Window()) {
            w->EnterStartTime(hhnn);
        } else if (const StartTimeEntry e = CheckStartTime(hhnn); e.minutes) {
            Sys.DownloadTimeBase = *e.minutes;
        }
    };
    // Gives the window the short caption for a running timer and minimises it. Form_Resize then
    // relabels the start button but lets the run go on, as the window is not in its normal state.
    b.TimerWindowMode = [] {
        DownloadTimerForm* w = Window();
        if (!w) return;
        w->setWindowTitle("VELT Timer ...");
        w->setWindowState(Qt::WindowMinimized);
    };
    // The Advanced Merge Module ends the program at once: no window is unloaded, nothing saved.
    b.EndProgramNow = [] { QCoreApplication::exit(0); };
    b.TimerDisplay = [](const TimerDisplayTexts& t) {
        // The texts are dropped when the window is not loaded.
        if (DownloadTimerForm* w = Window()) w->ShowTimerTexts(t);
    };
}

// The START-TIMER way into the same start as the button's, without a window having been filled in
// by a user: it works from the stored settings.
void StartTimerFromCommandLine() {
    // A protected Batch & Timer is refused here as at the window: nothing runs.
    if (BatchTimerLocked()) {
        platform::CurrentServices().Beep();
        BatchNotice("See your VELT Program manager for assistance.", st::OKOnly + st::Critical, "Restricted access");
        return;
    }
    // Marks the run as launched from the command line before BatchModeCheck and StartUpCode run,
    // so that both find the mark in place.
    Batch.BatchLaunchTF = -1;
    BatchModeCheck();
    {
        // The same guard as at the start button: a close requested during StartUpCode waits for it
        // to return.
        Running running;
        StartUpCode();
    }
    // The line is printed for a run that really waits. An immediate start, or one that has already
    // ended or been stopped, leaves one of these conditions false and prints nothing.
    if (Modes.TimerActive && Sys.StartMode_s == "Timer" && TimerForm.Timer1Enabled) SayTimerWaits();
}

}  // namespace velt
