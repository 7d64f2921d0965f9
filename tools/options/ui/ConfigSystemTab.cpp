// The System Configuration tab of the Program Options window.
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/FolderAccess.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileCommands.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "tools/options/ui/ConfigControls.h"
#include "tools/options/ui/ConfigWindow.h"

namespace velt {

using namespace configcontrols;

namespace {

namespace st = platform::style;

// Sizes in twips are divided by this to give pixels: ManualFolders_Click turns 11415 into 761 and
// 9135 into 609, both without a remainder.
constexpr int kTwipsPerPixel = 15;

// The flag is set before the message box opens, so a call that arrives while the box is still up
// returns at once, and later calls stay silent for as long as the flag is set.
void RestartNotice() {
    if (ConfigWin.RestartNoticeShown) return;
    ConfigWin.RestartNoticeShown = -1;
    platform::CurrentPrompts().MsgBox("VELT must be restarted for any changes to take effect.", 0,
                                      "Configuration notice");
}

}  // namespace

// Creates and connects the controls but puts no settings into them; FillSystemTab does that on
// each LoadOptions. The handlers hang on clicked and textEdited, which Qt emits for the user's
// actions and not for setChecked or setText, so a refill from code does not pass for an edit.
void Config::BuildSystemTab(QWidget* page) {
    auto* grid = new QGridLayout(page);
    // For edits of the PathSys settings. Changed makes OK set OptionsChanged for the window that
    // opened this one; SystemChanged makes OK run SaveSys and, unless the diagram is drawn
    // elsewhere, read the settings back.
    auto both = [] {
        ConfigWin.Changed = -1;
        ConfigWin.SystemChanged = -1;
    };

    SSFrame37 = Frame("SSFrame37", "Configuration Files", page);
    auto* files = new QGridLayout(SSFrame37);
    SSCheck11 = Check("SSCheck11", " VELT creates separate configuration files for each user.", {}, SSFrame37, nullptr);
    Help(SSCheck11, " Move mouse over the checkbox to see where configuration files are located.");
    Label46_0 = Label("Label46(0)", "Uncheck this option to force all users to use common configuration settings.",
                      SSFrame37, nullptr);
    SSCheck17 = Check("SSCheck17", " Manually identify where VELT configuration and working files are managed.", {},
                      SSFrame37, nullptr);
    Help(SSCheck17, " Leave box unchecked for automatic folder identification.");
    files->addWidget(SSCheck11, 0, 0, 1, 2);
    files->addWidget(Label46_0, 1, 0, 1, 2);
    files->addWidget(SSCheck17, 2, 0, 1, 2);
    const char* folderCaptions[] = {"Configuration files:", "Working files:"};
    // Index 0 is the configuration folder and 1 the working folder. ConfigFolder_Click and
    // FillSystemTab count on the same order.
    for (int i = 0; i < 2; ++i) {
        SSCommand3[i] = Named(new QPushButton(folderCaptions[i], SSFrame37), Indexed("SSCommand3", i), {}, nullptr);
        Text25[i] = Named(new QLineEdit(SSFrame37), Indexed("Text25", i), {}, nullptr);
        // Read-only, so a new path comes in through the browse button and its write test, not by
        // typing.
        Text25[i]->setReadOnly(true);
        Help(Text25[i], " The Configuration and Working files paths must be different to avoid file name conflicts.");
        files->addWidget(SSCommand3[i], 3 + i, 0);
        files->addWidget(Text25[i], 3 + i, 1);
        connect(SSCommand3[i], &QPushButton::clicked, this, [this, i] { ConfigFolder_Click(i); });
    }
    files->addWidget(Label("Label52",
                           "The \"Configuration files\" path and the \"Working files\" path must be different.",
                           SSFrame37, nullptr),
                     5, 0, 1, 2);
    // The third button shares the array and the handler, but index 2 opens the notes instead of a
    // folder browser.
    SSCommand3[2] = Named(new QPushButton("File Information", SSFrame37), "SSCommand3(2)", {}, nullptr);
    files->addWidget(SSCommand3[2], 6, 0);
    connect(SSCommand3[2], &QPushButton::clicked, this, [this] { ConfigFolder_Click(2); });
    connect(SSCheck11, &QCheckBox::clicked, this, [this] { UserConfig_Click(); });
    connect(SSCheck17, &QCheckBox::clicked, this, [this] { ManualFolders_Click(); });
    Label40 = Label("Label40",
                    "This user does not have sufficient rights to save any changes to the configuration or working "
                    "files located in the file paths shown at left.",
                    page, nullptr);
    Label40->setWordWrap(true);
    grid->addWidget(SSFrame37, 0, 0);
    grid->addWidget(Label40, 0, 1);

    // The eight configurations: the one in use, its title and description, the one of the start.
    QGroupBox* options = Frame("SSFrame18", "Configuration Options  ( Config# )", page);
    auto* optionRows = new QHBoxLayout(options);
    QGroupBox* current = Frame("SSFrame30", " Current ", options);
    auto* currentRows = new QGridLayout(current);
    currentRows->addWidget(Label("Label31", "Title", current, nullptr), 0, 1);
    currentRows->addWidget(Label("Label32", "Description", current, nullptr), 0, 2);
    QGroupBox* start = Frame("SSFrame29", "Default", options);
    auto* startRows = new QVBoxLayout(start);
    // Rows count from 0 while the captions count from 1: the button shown as " #3" has n = 2 and
    // stores "2".
    for (int n = 0; n < 8; ++n) {
        // The two columns of radio buttons are given different parent frames. Qt makes radio
        // buttons exclusive within one parent, so the configuration in use and the one for the
        // start can be chosen independently.
        SSOption6[n] = Option(Indexed("SSOption6", n), {}, {}, current, nullptr);
        Text16[n] = Named(new QLineEdit(current), Indexed("Text16", n), {}, nullptr);
        Text17[n] = Named(new QLineEdit(current), Indexed("Text17", n), {}, nullptr);
        SSOption5[n] = Option(Indexed("SSOption5", n), " #" + std::to_string(n + 1), "VELT boot option", start, startRows);
        for (QWidget* w : {static_cast<QWidget*>(SSOption6[n]), static_cast<QWidget*>(Text16[n]),
                           static_cast<QWidget*>(Text17[n]), static_cast<QWidget*>(SSOption5[n])})
            Help(w, "");
        currentRows->addWidget(SSOption6[n], n + 1, 0);
        currentRows->addWidget(Text16[n], n + 1, 1);
        currentRows->addWidget(Text17[n], n + 1, 2);
        connect(SSOption6[n], &QRadioButton::clicked, this, [this, n] { ConfigNumber_Click(n); });
        // Records the configuration for the next start and leaves the one in use alone; switching
        // at once is the job of ConfigNumber_Click.
        connect(SSOption5[n], &QRadioButton::clicked, this, [n, both] {
            if (ConfigWin.Loading) return;
            PathSys.DefaultCFGnum_s = std::to_string(n);
            both();
        });
        // Each box is paired with a pointer to the list it edits, so one handler serves titles and
        // descriptions. The pair's parts are copied into the lambda because the loop variables are
        // gone by the time the user types.
        for (auto [box, entries] : {std::pair{Text16[n], &PathSys.ConfigTitle}, std::pair{Text17[n], &PathSys.ConfigDescription}}) {
            connect(box, &QLineEdit::textEdited, this, [box = box, entries = entries, n, both] {
                if (ConfigWin.Loading) return;
                (*entries)(n) = platform::FromQString(box->text());
                both();
            });
        }
    }
    optionRows->addWidget(current, 1);
    optionRows->addWidget(start);
    auto* note = Label("Label46(1)",
                       "These configuration options can be used for manual or automatic batch operations.  They "
                       "essentially permit up to 8 completely different program configurations for use by different "
                       "VELT users or for different purposes.",
                       page, nullptr);
    note->setWordWrap(true);
    grid->addWidget(options, 1, 0, 1, 2);
    grid->addWidget(note, 2, 0, 1, 2);

    SSCheck6 = Check("SSCheck6", " Display current configuration Title at lower-left corner of screen.", {}, page, nullptr);
    SSCheck7 = Check("SSCheck7", " Enable printer output of Config #.", {}, page, nullptr);
    // Both flags are kept as -1 for on and 0 for off, and are written through the pointer paired
    // with the box.
    for (auto [b, setting] : {std::pair{SSCheck6, &PathSys.ShowConfigTitle}, std::pair{SSCheck7, &PathSys.PrintConfigTitle}}) {
        connect(b, &QCheckBox::clicked, this, [b = b, setting = setting, both] {
            if (ConfigWin.Loading) return;
            *setting = b->isChecked() ? -1 : 0;
            both();
        });
    }
    QGroupBox* exportMode = Frame("SSFrame50", "Export Mode", page);
    auto* exportRows = new QHBoxLayout(exportMode);
    SSOption9[0] = Option("SSOption9(0)", " Standard", "VELT 6.2 and older versions", exportMode, exportRows);
    SSOption9[1] = Option("SSOption9(1)", " Advanced ", "VELT 6.3 and newer versions", exportMode, exportRows);
    // The export mode belongs to the program preferences in Pgm and not to PathSys, so
    // SystemChanged is left as it is; OK stores it through SaveProgram.
    for (int i = 0; i < 2; ++i) {
        connect(SSOption9[i], &QRadioButton::clicked, this, [i] {
            if (ConfigWin.Loading) return;
            Pgm.ExportMode = i == 0 ? "Standard" : "Advanced";
            ConfigWin.Changed = -1;
        });
    }
    grid->addWidget(SSCheck6, 3, 0);
    grid->addWidget(SSCheck7, 4, 0);
    grid->addWidget(exportMode, 3, 1, 2, 1);
    grid->setRowStretch(5, 1);
}

// Copies the settings into the controls, as a step of LoadOptions. The order matters:
// ShowUserConfigMode enables or disables the folder controls by mode, and the ServerPC block after
// it has the last word.
void Config::FillSystemTab() {
    SSCheck17->setChecked(PathSys.WorkingFlag != 0);
    Text25[0]->setText(platform::PathToQString(Paths.DriveAllUsers));
    Text25[1]->setText(platform::PathToQString(PathSys.DriveUserManual));
    ShowUserConfigMode();
    // With ServerPC at 0 the whole folder frame is locked. Moved above ShowUserConfigMode, this
    // would be partly undone, since that method sets the enabled state of the same boxes and
    // buttons.
    if (Paths.ServerPC == 0) {
        for (QWidget* w : {static_cast<QWidget*>(SSFrame37), static_cast<QWidget*>(SSCheck11),
                           static_cast<QWidget*>(Label46_0), static_cast<QWidget*>(SSCheck17),
                           static_cast<QWidget*>(Text25[0]), static_cast<QWidget*>(Text25[1]),
                           static_cast<QWidget*>(SSCommand3[0]), static_cast<QWidget*>(SSCommand3[1])})
            w->setEnabled(false);
    }
    // Both numbers are stored as text and count from 0, so "2" checks the third button. The range
    // tests keep a number outside 0 to 7 from indexing past the eight buttons; such a number
    // changes no button.
    const int start = static_cast<int>(vb::Val(PathSys.DefaultCFGnum_s));
    const int current = static_cast<int>(vb::Val(Paths.CFGnum_s));
    if (start >= 0 && start < 8) SSOption5[start]->setChecked(true);
    if (current >= 0 && current < 8) SSOption6[current]->setChecked(true);
    // ConfigCount acts as the highest index in use, not as a count: with 3, rows 0 to 3 are filled
    // and rows 4 to 7 are blanked without reading the lists beyond their end.
    for (int n = 0; n < 8; ++n) {
        const bool kept = n <= PathSys.ConfigCount;
        Text16[n]->setText(kept ? platform::ToQString(PathSys.ConfigTitle(n)) : QString());
        Text17[n]->setText(kept ? platform::ToQString(PathSys.ConfigDescription(n)) : QString());
    }
    SSCheck6->setChecked(PathSys.ShowConfigTitle != 0);
    SSCheck7->setChecked(PathSys.PrintConfigTitle != 0);
    // Any text other than "Standard" selects the second button.
    SSOption9[Pgm.ExportMode == "Standard" ? 0 : 1]->setChecked(true);
}

// Takes the mode afresh from GetAllUserPath and makes it both the mode at opening and the current
// one. The two then agree until the user clicks, and Command1_Click writes the choice file when
// they differ.
void Config::ShowUserConfigMode() {
    ConfigWindowState& w = ConfigWin;
    w.UserConfigModeAtOpen_s = GetAllUserPath();
    SSCheck11->setChecked(w.UserConfigModeAtOpen_s == "Separate");
    w.UserConfigMode_s = w.UserConfigModeAtOpen_s;
    SSCheck11->setToolTip(platform::PathToQString(SSCheck11->isChecked() ? Paths.DriveUser : Paths.DriveAllUsers));
    const bool shared = !SSCheck11->isChecked();
    SSCheck17->setEnabled(shared);
    // The folder boxes and buttons are usable when all users share one configuration and the
    // folders are set by hand. Separate configurations switch them off whatever WorkingFlag says.
    for (QWidget* c : {static_cast<QWidget*>(Text25[0]), static_cast<QWidget*>(Text25[1]),
                       static_cast<QWidget*>(SSCommand3[0]), static_cast<QWidget*>(SSCommand3[1])})
        c->setEnabled(shared && PathSys.WorkingFlag == -1);
}

// Keeps the choice in memory and adjusts the dependent controls. It sets no change flag:
// Command1_Click finds the change by comparing the mode with the one at opening, and writes it
// then.
void Config::UserConfig_Click() {
    ConfigWindowState& w = ConfigWin;
    const bool separate = SSCheck11->isChecked();
    w.UserConfigMode_s = separate ? "Separate" : "Same";
    SSCheck11->setToolTip(platform::PathToQString(separate ? Paths.DriveUser : Paths.DriveAllUsers));
    if (w.Loading) return;
    // The same enabling rule as in ShowUserConfigMode, repeated because a click does not refill
    // the tab. The two have to be kept in step.
    SSCheck17->setEnabled(!separate);
    for (QWidget* c : {static_cast<QWidget*>(Text25[0]), static_cast<QWidget*>(Text25[1]),
                       static_cast<QWidget*>(SSCommand3[0]), static_cast<QWidget*>(SSCommand3[1])})
        c->setEnabled(!separate && PathSys.WorkingFlag == -1);
    platform::CurrentPrompts().MsgBox("VELT must be restarted for this change to take effect.", 0,
                                      "Configuration notice");
}

// WorkingFlag is stored before LoadOptions because the refill reads it to enable the folder
// controls. The change flags are set after it because LoadOptions clears both; set earlier, the
// edit would be lost to OK.
void Config::ManualFolders_Click() {
    ConfigWindowState& w = ConfigWin;
    PathSys.WorkingFlag = SSCheck17->isChecked() ? -1 : 0;
    // Back on automatic folders the manual working path is dropped, so the refill shows that box
    // empty.
    if (PathSys.WorkingFlag == 0) PathSys.DriveUserManual.clear();
    LoadOptions();
    w.Changed = -1;
    w.SystemChanged = -1;
    if (w.Loading) return;
    // The frame gets at least 761 pixels with manual folders and 609 without.
    SSFrame37->setMinimumWidth((PathSys.WorkingFlag ? 11415 : 9135) / kTwipsPerPixel);
    RestartNotice();
}

// Picks a folder, proves that it can be written to, and only then stores it. A folder that fails
// the test leaves the box and the paths as they were.
void Config::ConfigFolder_Click(int index) {
    ConfigWindowState& w = ConfigWin;
    if (index == 2) {
        Words.MSG = "Configs";
        // The notes window is reached through a callable that may be empty, and calling an empty
        // std::function would throw.
        if (CommandWindows.Notes) CommandWindows.Notes();
        return;
    }
    const char* title = index == 0 ? "Browse for VELT Configuration Folder" : "Browse for VELT Working Folder";
    Words.MSG = title;
    std::string folder = BrowseDirectory(title);
    // Words.MSG is shared with other windows, and SSTab1_Click and Form_Load act on certain words
    // in it, so the title is not left behind.
    Words.MSG.clear();
    // A cancelled browser falls back on the path already shown, which then goes through the same
    // test and storing as a new one.
    if (folder.empty()) folder = platform::PathFromQString(Text25[index]->text());
    // A cancelled browser over an empty box chooses nothing.
    if (folder.empty()) return;
    while (folder.size() > 1 && folder.ends_with("//")) folder.pop_back();
    const std::string crlf2(vb::CrLf2);
    auto problem = [&] {
        platform::CurrentPrompts().MsgBox("VELT was not able access the following path ..." + crlf2 + folder + crlf2 +
                                              "Try manually creating and then deleting any file in this location to "
                                              "verify your ability to acess this location.",
                                          st::Exclamation, "Folder/Path Problem");
    };
    // The write test uses a name of its own: a user's file in the folder is never touched.
    if (!CreateAndDeleteTestFile(folder + "test.txt")) {
        problem();
        return;
    }
    Text25[index]->setText(platform::PathToQString(folder));
    // The path goes into two places: the manual entry in PathSys and the path in force in Paths,
    // so the rest of the program sees it before OK is pressed.
    if (index == 1) {
        PathSys.DriveUserManual = folder;
        Paths.DriveUser = folder;
    } else {
        Paths.DriveAllUsers = folder;
        PathSys.DriveAllUsersManual = folder;
        // A failed write of AllUsers.txt is reported and does not end the method: the flag and the
        // notices below still follow.
        try {
            vb::WriteFileAtomic(folder + "AllUsers.txt", folder + "\r\n");
        } catch (const vb::RuntimeError&) {
            problem();
        }
    }
    w.SystemChanged = -1;
    if (w.Loading) return;
    RestartNotice();
    // The texts of the boxes are compared after the new path is in place. This is a warning and
    // does not take the choice back.
    if (Text25[0]->text() == Text25[1]->text())
        platform::CurrentPrompts().MsgBox(
            "Warning.  Use of the same Paths for Configuration and Working files can result in file name conflicts "
            "and unpredictable program operation.",
            st::Exclamation, "Files Paths are not unique");
}

// Switches to configuration n at once. CFGnum_s has to change before the two reads, which fetch
// the settings of the configuration it names. Command1_Click later compares it with the number in
// the snapshot to learn that a switch took place.
void Config::ConfigNumber_Click(int n) {
    ConfigWindowState& w = ConfigWin;
    if (w.Loading) return;
    Paths.CFGnum_s = std::to_string(n);
    platform::SetMousePointer(this, platform::pointer::Hourglass);
    // Edits to the program and system settings give way to the chosen configuration's.
    GetProgram(0);
    GetSystem();
    // Shows the settings just read. It also clears both change flags, which is why they are set at
    // the very end.
    LoadOptions();
    // A Custom View picked under the former configuration no longer counts, so OK does not
    // announce it.
    w.CustomViewChosen = 0;
    platform::SetMousePointer(this, platform::pointer::Default);
    INFO->clear();
    // The title comes from the list as GetSystem left it, and the pointer is already back to
    // normal while the box waits.
    platform::CurrentPrompts().MsgBox("All future program changes will be associated with this configuration option.",
                                      st::Information,
                                      "VELT configuration is now set to:  " + PathSys.ConfigTitle(n));
    w.Changed = -1;
    w.SystemChanged = -1;
}

}  // namespace velt
