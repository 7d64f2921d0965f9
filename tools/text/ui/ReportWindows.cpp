/*
 * Shows the program's text reports in one editable window and file properties in another. The
 * opener puts a mode word in Words.MSG and calls the CommandWindows.Notes hook; loading the window
 * then picks caption, size and text by that word, from a report file, a shared state text or a
 * text built here. Printing, saving and e-mailing read the text back from the box, so what the
 * user typed there goes along. The mode word, and any shared text it refers to, must therefore be
 * in place before the window loads.
 */
#include "tools/text/ui/ReportWindows.h"

#include <QGridLayout>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QTextCursor>

#include "analysis/Soaring.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/PrintHooks.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/MakerAddresses.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "platform/KeyMouse.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "tools/text/FileTyper.h"
#include "tools/text/ThicknessReport.h"
#include "tools/text/ui/NotePadWindow.h"

namespace velt {

namespace {

// Window places are written in twips, 15 to a pixel, which matches 96 dots per inch (1440 twips to
// the inch).
constexpr int kTwips = 15;
const std::string kCrLf(vb::CrLf), kCrLf2(vb::CrLf2);

// Whole-number division drops the fraction: a left of 1000 twips becomes 66 pixels, a width of
// 9000 becomes 600.
void Place(QWidget& w, int left, int top, int width, int height) {
    w.move(left / kTwips, top / kTwips);
    w.resize(width / kTwips, height / kTwips);
}

std::string HelpProblemText() {
    std::string t;
    // The separator goes in front of each line but the first, so the text has a blank line between
    // steps and none at either end.
    for (const char* line : {"System is unable to read HTML Help files.", "Follow these steps to activate Traditional WinHELP files.",
                             "- Select the Options menu.", "- Select the Program Options sub-menu.",
                             "- Click on the System Configuration tab.", "- Go to the Help File Option frame.",
                             "- Select the Traditional Win-Help option."})
        t += (t.empty() ? "" : kCrLf2) + line;
    return t;
}

// Built anew at each call, so the folders shown are the ones in force when the window loads.
std::string ConfigsText() {
    return "All USER Configuration files are located here = " + Paths.DriveConfigs + kCrLf2 +
           "The one ADMIN Configuration file (VELT.SYS) is located here = " + Paths.DriveP + kCrLf2 +
           "These files can be copied from an older to a newer VELT version." + kCrLf2 +
           "To change the path, use the OPTIONS Menu, then 'Program Options'," + kCrLf +
           "and then select the 'System Configuration' tab.";
}

// The box holds single line feeds only. CR LF pairs must be joined before lone CRs are turned, or
// each pair would give two line ends: "a\r\nb\rc" becomes "a\nb\nc". TextBytes and PrintedText
// rely on this when they turn every line feed back into CR LF.
void SetBoxText(QPlainTextEdit& box, const std::string& bytes) {
    std::string t = vb::Replace(bytes, "\r\n", "\n");
    for (char& c : t)
        if (c == '\r') c = '\n';
    box.setPlainText(platform::ToQString(t));
}

}  // namespace

// Builds the menus and an empty box; the text and the final caption come in Form_Load. The size
// set at the end stays only for a mode word that Form_Load does not know.
Notes::Notes() : platform::Form("Notes") {
    setWindowTitle("Notes");
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    setCentralWidget(Text1);
    mnuPrint = platform::AddBarCommand(menuBar(), "mnuPrint", "Print");
    mnuSave = platform::AddBarCommand(menuBar(), "mnuSave", "Save");
    mnuEmail = platform::AddMenu(menuBar(), "mnuEmail", "Email");
    mnuNow = platform::AddItem(mnuEmail, "mnuNow", "Email Now");
    mnuSetup = platform::AddItem(mnuEmail, "mnuSetup", "Email Setup");
    mnuClose = platform::AddBarCommand(menuBar(), "mnuClose", "Close");
    // The text is copied into the stored function at the click, so the print source does not
    // depend on this window and does not follow later typing. Words.MSG can be overwritten here
    // because Form_Load has already read the mode from it.
    connect(mnuPrint, &QAction::triggered, this, [this] {
        // What the print command prints for this window.
        PrintSources.Texts["Notes"] = [text = PrintedText()] { return text; };
        Words.MSG = "Notes";
        if (CommandWindows.PrintPlot) CommandWindows.PrintPlot(false);
        else NotInThisVersion("Printing");
    });
    connect(mnuSave, &QAction::triggered, this, [this] { mnuSave_Click(); });
    connect(mnuNow, &QAction::triggered, this, [this] { mnuNow_Click(); });
    connect(mnuSetup, &QAction::triggered, this, [] {
        if (NotesLinks.EmailSetup) NotesLinks.EmailSetup();
    });
    connect(mnuClose, &QAction::triggered, this, [this] { Unload(platform::unloadmode::FormCode); });
    Place(*this, 1000, 1000, 9000, 6000);
}

// The box's present text with CR LF line ends, for files; it includes the user's edits and not
// just what was loaded.
std::string Notes::TextBytes() const { return vb::Replace(platform::FromQString(Text1->toPlainText()), "\n", "\r\n"); }

std::string Notes::PrintedText() const {
    return vb::Replace(platform::ShownFromQString(Text1->toPlainText()), "\n", "\r\n");
}

// The window title serves as the caption of the failure message, so the caller has to set it
// first. On a failed read the box is emptied, and the window still opens.
void Notes::ShowFile(const std::string& path) {
    try {
        SetBoxText(*Text1, vb::ReadFileBytes(vb::ResolvePath(path)));
    } catch (const vb::RuntimeError&) {
        Text1->clear();
        platform::CurrentPrompts().MsgBox(path + kCrLf2 + "This report file could not be read.", platform::style::Information,
                                          platform::FromQString(windowTitle()));
    }
}

void Notes::Form_Load() {
    WHATFORM("Notes");
    // The form has to see keys ahead of the text box, which holds the focus, for Escape to reach
    // Form_KeyDown.
    SetKeyPreview(true);
    // "none" stands for no printer. Both "none" and an empty name ask the system again at each
    // load, so a default printer set up during the run is found the next time the window opens.
    if (Start.PrinterName == "none" || Start.PrinterName.empty()) {
        const QString name = QPrinterInfo::defaultPrinterName();
        Start.PrinterName = name.isEmpty() ? "none" : platform::FromQString(name);
    }
    const std::string mode = Words.MSG;
    if (Start.PrinterName == "none") {
        // Printing is switched off in every mode when there is no printer, also in the two modes
        // that give no notice.
        mnuPrint->setEnabled(false);
        // Said once a run, and not by the windows that only tell the user something (the
        // configuration folders, the help problem): there is nothing in them to print.
        const bool notice = mode != "Configs" && mode != "Help Files";
        if (notice && !Start.NoPrinterNoticeGiven) {
            Start.NoPrinterNoticeGiven = true;
            platform::CurrentPrompts().MsgBox(
                "No default printer is set up on this computer, so VELT cannot print from this window." +
                    std::string(kCrLf2) +
                    "Choose a default printer in the system's printer settings (CUPS), then open the window again.",
                platform::style::Information, "Default printer problem");
        }
    }
    // Only the "Soaring" mode shows this menu again. A menu in a bar is hidden through its action,
    // not through the menu widget itself.
    mnuEmail->menuAction()->setVisible(false);
    if (y() < 0) move(x(), 1);
    QFont courier("Courier New");
    // The hint asks for another typewriter-style face where Courier New is not installed; the
    // reports shown with it have columns that need equal character widths.
    courier.setStyleHint(QFont::TypeWriter);
    // The modes that show a file share this order: caption, place, font, then the file, because
    // ShowFile uses the caption if the read fails.
    const auto fileMode = [&](const std::string& caption, int l, int t, int w, int h, const std::string& path, bool fixed) {
        setWindowTitle(platform::ToQString(caption));
        Place(*this, l, t, w, h);
        if (fixed) Text1->setFont(courier);
        ShowFile(path);
    };
    // The words are compared exactly, capitals included. A word that matches no branch leaves the
    // constructor's caption and size and an empty box.
    if (mode == "Help Files") {
        setWindowTitle(" Help file problem");
        Place(*this, 3500, 3000, 10000, 5000);
        SetBoxText(*Text1, HelpProblemText());
        platform::CurrentServices().Beep();
    } else if (mode == "HighTurb") {
        fileMode("High Turbulence Data", 500, 500, 14500, 6000, Paths.DriveUser + "HighTurb.Doc", false);
    } else if (mode == "Waves") {
        fileMode(" VELT:  Mountain Waves", 500, 500, 12000, 6000, Paths.DriveUser + "Waves.Doc", true);
    } else if (mode == "S.D.") {
        fileMode(" Corvel:  Standard Deviations", 2000, 2000, 13000, 9000, Paths.DriveUser + "StdDev.Doc", true);
    } else if (mode == "CrossSection") {
        fileMode("Cross-Section Soundings", 500, 500, 10000, 6000, Paths.DriveX + Words.DataSet_s, false);
    } else if (mode == "Thickness") {
        Thick(false);
    } else if (mode == "DataDump") {
        setWindowTitle(" VELT");
        Place(*this, 500, 500, 10000, 6000);
        SetBoxText(*Text1, Words.OtherMSG);
        // The text was handed over through this shared word; clearing it keeps it from turning up
        // in a later message.
        Words.OtherMSG.clear();
    } else if (mode == "CSVerror") {
        // The CSV decoder writes the report in the user folder.
        fileMode(" Duplicate data levels ...", 3000, 4000, 7000, 6000, Paths.DriveUser + "CSVerrors.txt", false);
        Words.OtherMSG.clear();
    } else if (mode == "Fusion") {
        setWindowTitle(platform::ToQString(" " + NotesState.DataSet_s + " soundings"));
        Place(*this, 500, 500, 10000, 6000);
        SetBoxText(*Text1, NotesState.A_s);
    } else if (mode == "Precip Type") {
        setWindowTitle(" Precip Type");
        Place(*this, 500, 500, 10000, 6000);
        SetBoxText(*Text1, NotesState.A_s);
    } else if (mode == "Soaring") {
        setWindowTitle(platform::ToQString(" VELT " + mode + " Guidance Report"));
        Place(*this, 500, 500, 12000, 12000);
        SetBoxText(*Text1, Soar.A_s);
        mnuEmail->menuAction()->setVisible(true);
    } else if (mode == "Configs") {
        setWindowTitle(" VELT Configuration Files");
        Place(*this, 500, 500, 12000, 3500);
        SetBoxText(*Text1, ConfigsText());
    }
}

// The report file is written in both cases. For the window, the text is read back from that file,
// so the box shows just what was stored; with forOtherDisplay the window is left untouched.
void Notes::Thick(bool forOtherDisplay) {
    WHATSUB("Thick");
    if (!forOtherDisplay) {
        Place(*this, 3500, 4500, 10000, 4000);
        setWindowTitle("Thickness Layers");
    }
    const std::string path = WriteThicknessReport(forOtherDisplay);
    if (!forOtherDisplay) SetBoxText(*Text1, vb::ReadFileBytes(path));
}

void Notes::Form_Activate() {
    WHATSUB("Notes");
    NotePadState.ActiveEditor = "Notes";
    // The cursor goes to the start so that a long report opens at its first line.
    Text1->moveCursor(QTextCursor::Start);
    Text1->setFocus();
}

void Notes::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        // A zero key code marks the key as used. The window is only hidden here; the
        // CommandWindows.Notes hook unloads it after its modal showing ends.
        KeyCode = 0;
        hide();
    }
}

void Notes::mnuSave_Click() {
    WHATSUB("mnuSave_Click");
    platform::FileDialogRequest r;
    // Pairs of description and pattern; the index counts from 1, so all files are offered first.
    r.filter = "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt";
    r.filterIndex = 1;
    r.overwritePrompt = true;
    const std::optional<std::string> chosen = platform::CurrentPrompts().SaveFile(r);
    // A cancelled dialog and an empty name both end the command without writing.
    if (!chosen || chosen->empty()) return;
    try {
        vb::WriteFileAtomic(*chosen, TextBytes() + kCrLf);
    } catch (const vb::RuntimeError& e) {
        // A report that looks saved must be saved: the failure is told, naming the file.
        platform::CurrentPrompts().MsgBox(*chosen + kCrLf2 + "The report could not be saved (" + e.what() + ").",
                                          platform::style::Exclamation, "File saving problem");
    }
}

void Notes::mnuNow_Click() {
    WHATSUB("mnuNow_Click");
    // A missing test hook counts as an untested configuration, so nothing is written or sent until
    // EmailTested exists and returns true.
    if (!NotesLinks.EmailTested || !NotesLinks.EmailTested()) {
        platform::CurrentPrompts().MsgBox("Emails will not be produced because the Email Configuration function has not "
                                          "yet been tested." +
                                              kCrLf2 + "Use the 'Email Setup' menu option to make this test.",
                                          platform::style::Information, "Configuration notice");
        return;
    }
    const std::string body = "Soaring Guidance Report attached for " + Snd.VELTNAME + kCrLf2 +
                             "This report was sent from the VELT program (" + std::string(MakerEmail) + ")";
    const std::string file = Paths.DriveUser + "SoaringGuidanceReport.txt";
    // The attachment must be on disk before EmailSending gets its path. It is written from the
    // box, with the user's edits.
    vb::WriteFileAtomic(file, TextBytes() + kCrLf);
    if (NotesLinks.EmailSending) NotesLinks.EmailSending(true, body, platform::FromQString(windowTitle()), file);
    platform::CurrentPrompts().MsgBox("Email has been sent.", platform::style::Information, "Soaring Guidance Report");
}

// ---- FileInfo -----------------------------------------------------------------------------------

FileInfo::FileInfo() : platform::Form("FileInfo") {
    setWindowTitle("Properties for . . .");
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    // A caption and its value share one index in the two lists and one grid row, while the object
    // names count from 1: index 0 is Label1 and Value1. The button takes row 11, just below the
    // last pair.
    for (int i = 0; i < 11; ++i) {
        auto* c = new QLabel(area);
        auto* v = new QLabel(area);
        c->setObjectName(QString("Label%1").arg(i + 1));
        v->setObjectName(QString("Value%1").arg(i + 1));
        grid->addWidget(c, i, 0);
        grid->addWidget(v, i, 1);
        Captions.push_back(c);
        Values.push_back(v);
    }
    cmdOK = new QPushButton("OK", area);
    cmdOK->setObjectName("cmdOK");
    grid->addWidget(cmdOK, 11, 1);
    setCentralWidget(area);
    connect(cmdOK, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
    resize(480, 330);
}

void FileInfo::Form_Load() {
    WHATFORM("FileInfo");
    SetKeyPreview(true);
    const auto values = FileInfoValues();
    // The shorter list sets the end: with 8 pairs the last 3 rows stay blank, and pairs beyond the
    // 11 rows are not shown.
    for (std::size_t i = 0; i < values.size() && i < Captions.size(); ++i) {
        Captions[i]->setText(platform::ToQString(values[i].first));
        Values[i]->setText(platform::ToQString(values[i].second));
    }
    if (y() < 0) move(x(), 1);
}

void FileInfo::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // F2 anywhere, Esc while the button has the focus.
    if (KeyCode == platform::key::F1 + 1 || (KeyCode == platform::key::Escape && cmdOK->hasFocus())) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

// Has to run before anything calls these two hooks, since it fills them.
void RegisterReportWindows() {
    platform::Forms::Register<Notes>("Notes");
    platform::Forms::Register<FileInfo>("FileInfo");
    CommandWindows.Notes = [] {
        // A fresh window for each showing: the mode word is read when it loads.
        platform::Forms::Unload("Notes");
        platform::Forms::Show("Notes", true);
        // Needed after Escape, which only hides the window; otherwise the old text would stay
        // loaded.
        platform::Forms::Unload("Notes");
    };
    CommandWindows.FileInfo = [] { platform::Forms::Show("FileInfo", true); };
}

}  // namespace velt
