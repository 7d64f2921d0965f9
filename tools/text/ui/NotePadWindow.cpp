/*
 * Runs the program's text editor window: it picks a text by the mode word in Words.MSG, lets the
 * user edit, print or search it, and writes it back. Loading turns the mode word into Tag, which
 * later steers saving, reloading and help after the word itself has been cleared. LoadWord marks
 * text changes made by the program so they do not count as edits, and NotePadState.DataAltered
 * records the user's own. Closing ends in Form_Unload, which may ask to save, may reopen the
 * sounding and leaves the outcome in shared words for the caller. The registration at the end
 * routes pending encoder texts to the handlers that were installed earlier.
 */
#include "tools/text/ui/NotePadWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/PrintHooks.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/ErrorReporter.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodedTextSave.h"
#include "output/ui/NotePadForm.h"
#include "platform/KeyMouse.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/SoundingIndex.h"
#include "tools/text/FileTyper.h"
#include "tools/text/StationLists.h"

namespace velt {

namespace {

constexpr int kTwips = 15;  // twips per pixel
// Least width and height; rounded up to whole pixels this is (2000 + 14) / 15 = 134.
constexpr int kMinTwips = 2000;
// Function key codes run in sequence, so F3 is two after F1.
constexpr int kF3 = platform::key::F1 + 2;
constexpr const char* kFormName = "NotePad";
const std::string kCrLf(vb::CrLf), kCrLf2(vb::CrLf2);
// Pairs of shown text and pattern, separated by bars.
const std::string kDataFilter =
    "*.*|*.*|*.txt|*.txt|*.dat|*.dat|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.00z|*.00z|*.06z|*.06z|*.12z|*.12z|*.18z|*.18z";
const std::string kPathProblem =
    "The above path/folder no longer exists, or you or VELT do not have sufficient administrative authority to "
    "create files at this location.";

// These flags are numbers, and anything other than 0 counts as set.
bool WmoFlag() { return Encoders.WMOPending != 0; }
bool CsvFlag() { return Encoders.CSVPending != 0; }
bool BufkitFlag() { return Encoders.BUFKITPending != 0; }
bool GsdFlag() { return Encoders.GSDPending != 0; }
bool StanagFlag() { return Encoders.STANAGPending != 0; }
bool NoDataChecks() { return Modes.NoDataChecks != 0; }
bool WaveMode() { return Modes.MountainWaveMode != 0; }
// The binary file the sounding was decoded from (the load's record of it).
const std::string& BinaryFileName() { return velt::Load.SourceFileName; }

bool SameNoCase(const std::string& a, const std::string& b) { return vb::UCase(a) == vb::UCase(b); }

// A folder with its separator, as the program's folder words carry it.
std::string FolderOf(const std::string& path) {
    // "/a/b.dat" gives "/a/". A bare name gives an empty folder, so cutting the folder's length
    // off the path still leaves the whole name.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ReadWhole(const std::string& path) { return vb::ReadFileBytes(vb::ResolvePath(path)); }

// The name with everything after its last "." replaced by ext; a name without a "." becomes ext.
std::string WithExtension(const std::string& name, const std::string& ext) {
    const std::size_t dot = name.find_last_of('.');
    return (dot == std::string::npos ? std::string() : name.substr(0, dot + 1)) + ext;
}

}  // namespace

NotePad::NotePad() : platform::Form(kFormName) {
    setWindowTitle("notepad");
    auto* area = new QWidget(this);
    Text2 = new QPlainTextEdit(area);
    Text2->setObjectName("Text2");
    Text2->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont courier("Courier New");
    // If Courier New is not installed, the hint makes Qt choose another typewriter face, which
    // keeps columns aligned.
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    Text2->setFont(courier);
    // Mouse events of a scrolling text box arrive at its viewport, not at the box, so eventFilter
    // needs this pointer.
    textViewport_ = Text2->viewport();
    SSPanel1 = new QLabel(area);
    SSPanel1->setObjectName("SSPanel1");
    SSPanel1->setAutoFillBackground(true);
    setCentralWidget(area);

    mnuFile = platform::AddMenu(menuBar(), "mnuFile", "&File");
    mnuSave = platform::AddItem(mnuFile, "mnuSave", "&Save && Plot");
    mnuSaveAs = platform::AddItem(mnuFile, "mnuSaveAs", "Save &As && Plot ...");
    mnuContinue = platform::AddItem(mnuFile, "mnuContinue", "Save as && Continue ...");
    // Form_Activate shows this entry in place of the two save entries when a cross-section is
    // being edited.
    mnuContinue->setVisible(false);
    mnuDash1 = platform::AddItem(mnuFile, "mnuDash1", "-");
    mnuPrint = platform::AddItem(mnuFile, "mnuPrint", "&Print...");
    mnuPrint->setShortcut(QKeySequence("Ctrl+P"));
    mnuDash2 = platform::AddItem(mnuFile, "mnuDash2", "-");
    mnuExit = platform::AddItem(mnuFile, "mnuExit", "E&xit");
    mnuEdit = platform::AddMenu(menuBar(), "mnuEdit", "&Edit");
    mnuCut = platform::AddItem(mnuEdit, "mnuCut", "Cu&t");
    mnuCopy = platform::AddItem(mnuEdit, "mnuCopy", "&Copy");
    mnuPaste = platform::AddItem(mnuEdit, "mnuPaste", "&Paste");
    // Nothing is selected yet; MenuEnable switches these on as the selection and the clipboard
    // allow.
    for (QAction* a : {mnuCut, mnuCopy, mnuPaste}) a->setEnabled(false);
    mnuDash3 = platform::AddItem(mnuEdit, "mnuDash3", "-");
    mnuUndo = platform::AddItem(mnuEdit, "mnuUndo", "&Undo");
    mnuSearch = platform::AddBarCommand(menuBar(), "mnuSearch", "&Search");
    mnuHelp = platform::AddBarCommand(menuBar(), "mnuHelp", "&Help");

    connect(mnuSave, &QAction::triggered, this, [this] { mnuSave_Click(); });
    connect(mnuSaveAs, &QAction::triggered, this, [this] { mnuSaveAs_Click(); });
    // Shares the Save As handler; the difference lies in the caption and in when the entry is
    // shown.
    connect(mnuContinue, &QAction::triggered, this, [this] { mnuSaveAs_Click(); });
    connect(mnuPrint, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { Close(); });
    connect(mnuCut, &QAction::triggered, this, [this] {
        // Qt separates the lines of a selection with U+2029, which other programs would not take
        // as a line end, so it becomes CR LF on the clipboard.
        platform::SetClipboardText(platform::FromQString(Text2->textCursor().selectedText().replace(QChar(0x2029), "\r\n")));
        Text2->textCursor().removeSelectedText();
    });
    connect(mnuCopy, &QAction::triggered, this, [this] {
        platform::SetClipboardText(platform::FromQString(Text2->textCursor().selectedText().replace(QChar(0x2029), "\r\n")));
    });
    // The reverse of copying: the box holds lines split by LF alone, so CR LF is reduced before
    // the insert.
    connect(mnuPaste, &QAction::triggered, this,
            [this] { Text2->textCursor().insertText(platform::ToQString(vb::Replace(platform::ClipboardText(), "\r\n", "\n"))); });
    // Runs this class's own Undo, which reloads the source text instead of stepping back one edit.
    connect(mnuUndo, &QAction::triggered, this, [this] { Undo(); });
    connect(mnuSearch, &QAction::triggered, this, [this] { Search(false); });
    connect(mnuHelp, &QAction::triggered, this, [this] { ShowHelp(static_cast<int16_t>(HelpTopic())); });
    connect(Text2, &QPlainTextEdit::textChanged, this, [this] { Text2_Change(); });
    connect(Text2, &QPlainTextEdit::selectionChanged, this, [this] { MenuEnable(); });
}

// Counterpart of SetText: the box's LF line ends become CR LF again for writing to a file.
std::string NotePad::TextBytes() const { return vb::Replace(platform::FromQString(Text2->toPlainText()), "\n", "\r\n"); }

std::string NotePad::PrintedText() const {
    return vb::Replace(platform::ShownFromQString(Text2->toPlainText()), "\n", "\r\n");
}

void NotePad::SetText(const std::string& bytes) {
    // CR LF, LF and lone CR all end a line in the box.
    std::string t = vb::Replace(bytes, "\r\n", "\n");
    // CR LF pairs are already reduced by now, so each CR left is a line end of its own: "a", CR
    // LF, "b", CR, "c" gives three lines. In the other order the pair would make an extra empty
    // line.
    std::replace(t.begin(), t.end(), '\r', '\n');
    Text2->setPlainText(platform::ToQString(t));
}

void NotePad::LoadFileWhole(const std::string& path) {
    try {
        SetText(ReadWhole(path));
    } catch (const vb::RuntimeError&) {
        // A file the mode reads directly that is missing or unreadable: said, the window empty.
        SetText("");
        platform::CurrentPrompts().MsgBox(path + kCrLf2 + "This file could not be read.", platform::style::Exclamation,
                                          "VELT Problem . . .");
    }
}

void NotePad::SevereText() {
    // The table itself already holds the new rows: the old one is its ".bad" copy.
    const std::string path = Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + ".TBL.bad";
    std::vector<std::string> lines;
    try {
        const std::string all = ReadWhole(path);
        std::string line;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const char c = all[i];
            if (c == '\r' || c == '\n') {
                lines.push_back(line);
                line.clear();
                // Steps over the LF of a CR LF pair, which would otherwise add an empty line and
                // shift the count used below.
                if (c == '\r' && i + 1 < all.size() && all[i + 1] == '\n') ++i;
            } else {
                line += c;
            }
        }
        // Text after the last line end still counts as a line.
        if (!line.empty()) lines.push_back(line);
    } catch (const vb::RuntimeError&) {
        // Reads the same path again, so the failure ends in the usual message and an empty window.
        LoadFileWhole(path);
        return;
    }
    // Lines 4 to the second-to-last: the last line read is not shown.
    std::string text = "Last 3 values each line = Weight, Lower & Upper thresholds." + kCrLf2;
    // With 10 lines read, indexes 3 to 8 are shown. With 4 or fewer only the heading remains, and
    // writing the test as i + 1 keeps it valid for an empty list.
    for (std::size_t i = 3; i + 1 < lines.size(); ++i) text += lines[i] + kCrLf;
    SetText(text);
}

// Chooses the text when no special mode applies. Encoder output already in memory comes first,
// then a file picked from the number of soundings, the binary source and WholeFile.
void NotePad::LoadText() {
    WHATSUB("LoadText");
    if (WmoFlag() || CsvFlag() || BufkitFlag() || GsdFlag() || StanagFlag() || NotePadState.NetCDFEncodeFlag) {
        // A netCDF job has no text to show unless a CSV job is pending too.
        SetText(NotePadState.NetCDFEncodeFlag && !CsvFlag() ? std::string() : Export.A_s);
        return;
    }
    if (NotePadState.SaveAsCSV == -1) {
        SetText(Export.A_s);
        return;
    }
    // Without a file name the box is left as it is, which for a new window means empty.
    if (Paths.DataFileName.empty()) return;
    const std::string& binary = BinaryFileName();
    std::string path;
    // A single sounding read from a text file is shown from that file. The folder tests run from
    // general to particular and a later one wins, so MiniFullScreen overrides DopplerMode, and
    // both override the cross-section folder.
    if (Index.NumVelts <= 1 && binary.empty()) {
        std::string folder = Paths.DriveD;
        if (Words.OtherMSG != "Xsection" && NoDataChecks() && !WaveMode()) folder = Paths.DriveX;
        if (NotePadState.DopplerMode) folder = Sys.LidarDataFolder;
        if (NotePadState.MiniFullScreen) folder = Paths.DriveUser;
        path = folder + Paths.DataFileName;
    } else if (Index.NumVelts == 1) {
        path = Paths.DriveUser + "retrieve.dat";
    } else if (Index.NumVelts < 1) {
        path = NotePadState.DecodedFolder + NotePadState.DecodedName;
    } else if (WholeFile) {
        const std::string folder = Words.OtherMSG != "Xsection" && NoDataChecks() ? Paths.DriveX : Paths.DriveD;
        path = binary.empty() ? folder + Snd.VELTNAME : NotePadState.DecodedFolder + NotePadState.DecodedName;
    } else {
        // Several soundings, but just the current one is edited, so the extracted copy is loaded.
        path = Paths.DriveUser + "retrieve.dat";
    }
    try {
        SetText(ReadWhole(path));
        return;
    } catch (const vb::RuntimeError&) {
    }
    // Second attempt, line by line, with the main window's progress panel.
    try {
        std::ifstream in(vb::ResolvePath(path), std::ios::binary);
        // Raises the program's own error type, so a file that will not open ends in the message
        // below.
        if (!in) vb::Raise(53, path);
        std::error_code ec;
        const double size = static_cast<double>(std::filesystem::file_size(vb::ResolvePath(Paths.DriveD + Snd.VELTNAME), ec));
        Text2->clear();
        // Keeps Text2_Change from taking the SetText further down for a user's edit.
        LoadWord = "LoadEntireFile";
        const std::string standby = "... Please standby ... reading " + Snd.VELTNAME;
        if (NotePadLinks.ProgressPanel) NotePadLinks.ProgressPanel(standby, 0);
        std::string fileText, line;
        double read = 0;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            fileText += line + kCrLf;
            read += static_cast<double>(line.size());
            // Held at 100 so the panel cannot show more than a full bar; a size of 0 counts as
            // finished and avoids the division.
            const int percent = size > 0 ? static_cast<int>(std::min(100.0, 100 * read / size)) : 100;
            if (NotePadLinks.ProgressPanel) NotePadLinks.ProgressPanel(standby, percent);
        }
        SetText(fileText);
        // Text2_Change does not skip this word, so the next change counts as an edit. It also
        // differs from the word Form_Load kept, so Form_Load leaves it standing.
        LoadWord = "OddFile";
        // The same closing call is made on the failure path, so the panel does not stay up after
        // an error.
        if (NotePadLinks.ProgressPanel) NotePadLinks.ProgressPanel("", -1);
    } catch (const vb::RuntimeError&) {
        if (NotePadLinks.ProgressPanel) NotePadLinks.ProgressPanel("", -1);
        Words.MsgAnswer = platform::CurrentPrompts().MsgBox("Unable to read " + Paths.DataFileName + " file.",
                                                            platform::style::Critical, "VELT Problem . . .");
    }
}

// Loads the text for the mode word and sets captions, menus and Tag to match. True tells Form_Load
// to clear Words.MSG; the "uac.txt" mode and the ordinary sounding return false and keep it.
bool NotePad::LoadModeText() {
    // A copy is taken because the Google Earth branch overwrites Words.MSG while it works.
    const std::string mode = Words.MSG;
    if (mode == "VELT.STN") {
        LoadFileWhole(Paths.DriveP + "VELT.STN");
        setWindowTitle(platform::ToQString(" VELT.STN  contains" + vb::Str(static_cast<long>(Start.StationCount)) + " stations"));
        mnuSaveAs->setVisible(false);
        // Outlives the mode word: saving, Undo, the help topic and the panel text all go by Tag.
        Tag = "VELT.STN";
        platform::SetCaption(mnuSave, "&Save");
    } else if (mode == "GoogleEarth") {
        Words.MSG = "CreateFile";
        // The file has to be written first, since the next line reads it back.
        if (NotePadLinks.WriteKmlFile) NotePadLinks.WriteKmlFile();
        LoadFileWhole(Paths.DriveUser + "velt_googleearth.kml");
        setWindowTitle(platform::ToQString("  Google Earth KML file creator for:  " + Snd.VELTNAME));
        mnuSave->setVisible(false);
        Tag = "GE";
        platform::SetCaption(mnuSaveAs, "Save &As");
    } else if (mode == "VELT.MTN") {
        LoadFileWhole(Paths.DriveP + "VELT.MTN");
        setWindowTitle("VELT.MTN");
        mnuSaveAs->setVisible(false);
        Tag = "VELT.MTN";
        platform::SetCaption(mnuSave, "&Save");
    } else if (mode == "ForecastMode") {
        LoadFileWhole(Paths.DriveUser + "ForecastHodoFilesVELT/InRangx.txt");
        Text2->setReadOnly(true);
        setWindowTitle(" Nearby Soundings (with Automated {*} upwind selections)");
        for (QAction* a : {mnuSave, mnuSaveAs, mnuDash1}) a->setVisible(false);
        Tag = "Forecast";
    } else if (mode == "uac.txt") {
        LoadFileWhole(Paths.DriveP + "uac.txt");
        setWindowTitle(" User Account Control (UAC)");
        for (QAction* a : {mnuSave, mnuSaveAs, mnuDash1, mnuHelp}) a->setVisible(false);
        resize(9000 / kTwips, 9000 / kTwips);
        // With no Tag for this text, Undo recognises it by its window title instead, so the two
        // strings must stay equal.
        Tag.clear();
        return false;  // MSG stays
    } else if (mode == "RunOn") {
        LoadFileWhole(Paths.DriveFileName);
        // ShowDataFormat returns early for "RunOn", which is what keeps this advice on the panel.
        SSPanel1->setText("If data looks good, suggest save with a different name and then try again.");
        setWindowTitle(platform::ToQString(Paths.DriveFileName));
        Tag = "RunOn";
    } else if (mode == "SevereWx") {
        SevereText();
        setWindowTitle("Severe Weather Parameter File");
        for (QAction* a : {mnuSave, mnuDash1, mnuHelp, mnuSearch}) a->setVisible(false);
        Tag = "SevereWx";
        // Makes Save As treat the text as a complete file, so the question about several soundings
        // is not raised for this table.
        WholeFile = true;
    } else {
        LoadText();
        Tag.clear();
        if (y() < 0) move(x(), 1);
        return false;
    }
    return true;
}

void NotePad::Form_Load() {
    WHATFORM("NotePad");
    SetKeyPreview(true);
    // Stored sizes are in twips and are raised to the minimum; a setting of 0 therefore opens at
    // 2000 by 2000.
    const int w = std::max(kMinTwips, static_cast<int>(Sys.NotePadWidth)), h = std::max(kMinTwips, static_cast<int>(Sys.NotePadHeight));
    // A negative top is taken as 0 so the title bar stays within reach.
    move(static_cast<int>(Sys.NotePadLeft) / kTwips, std::max(0, static_cast<int>(Sys.NotePadTop)) / kTwips);
    // Rounds up, so the 134 pixels made from 2000 twips convert back to 2010 and do not fall under
    // the minimum.
    resize((w + kTwips - 1) / kTwips, (h + kTwips - 1) / kTwips);
    WholeFile = false;
    Encoders.EditorCancelled = 0;
    // Form_Unload compares these two names, and a later difference means that the text was saved
    // under another name.
    Paths.DataFileName = Snd.VELTNAME;
    std::string caption = Snd.VELTNAME.empty() ? "New VELT DataFile" : Paths.DataFileName + " ... " + Snd.VELTINFO;
    if (Words.MSG == "EntireFile") {
        WholeFile = true;
        if (!NoDataChecks()) caption = Snd.VELTNAME;
    } else if (Words.MSG == "GoogleEarth") {
        WholeFile = true;
        caption = Snd.VELTNAME;
    }
    // The cross-section wording needs data checks off, outside both mountain wave mode and the
    // "Xsection" command.
    caption = (Words.OtherMSG != "Xsection" && NoDataChecks() && !WaveMode() ? "  Cross-Section datafile:  " : "  ") + caption;
    setWindowTitle(platform::ToQString(caption));
    SearchMode.clear();
    SearchPos = 1;
    // The load itself is no edit of the user's.
    if (LoadWord.empty()) LoadWord = "LoadEntireFile";
    // Remembers the word, because loading may replace it. It is cleared below if it is still the
    // one for a whole load, while "OddFile" from the second read attempt stays.
    const std::string kept = LoadWord;
    if (LoadModeText()) Words.MSG.clear();
    if (LoadWord == kept && kept == "LoadEntireFile") LoadWord.clear();
    // Still here when the load changed no text, as Text2_Change would have cleared it; left
    // standing, it would swallow the user's first edit.
    if (LoadWord == "DoNotChange") LoadWord.clear();
    // An empty text cannot be saved or printed; Text2_Change enables these again at the first edit
    // that leaves text in the box.
    if (Text2->toPlainText().isEmpty())
        for (QAction* a : {mnuSave, mnuSaveAs, mnuPrint}) a->setEnabled(false);
    // Comes last, because text set during the load may have marked the data as altered.
    NotePadState.DataAltered = 0;
}

void NotePad::Form_Activate() {
    WHATFORM("NotePad");
    WHATSUB("NotePad");
    NotePadState.ActiveEditor = "NotePad";
    mnuPaste->setEnabled(!platform::ClipboardText().empty());
    NotePadState.DataAltered = 0;
    FileCmd.ReplotNeeded = 0;
    ShowDataFormat();
    // Switched off after the load has set the entries, so text in the box does not bring printing
    // back here.
    if (Start.PrinterName == "none") mnuPrint->setEnabled(false);
    // A cross-section gets the one combined entry instead of Save and Save As.
    if (Words.OtherMSG == "Xsection") {
        mnuContinue->setVisible(true);
        mnuSave->setVisible(false);
        mnuSaveAs->setVisible(false);
    }
    // Makes Text2_KeyUp ignore the next ordinary key release, which may belong to the key that
    // opened the window.
    NotePadState.MainBusy = -1;
    Text2->moveCursor(QTextCursor::Start);
    Text2->setFocus();
    // The two lists keep the caption given at load. Otherwise Save needs a sounding name, and
    // without one just Save As is offered.
    if (Tag != "VELT.STN" && Tag != "VELT.MTN") {
        if (!Snd.VELTNAME.empty()) platform::SetCaption(mnuSave, "Save");
        else mnuSave->setVisible(false);
    }
    platform::SetCaption(mnuSaveAs, "Save As...");
}

void NotePad::Form_Resize() {
    if (WindowState() == platform::windowstate::Minimized) return;
    const int min = (kMinTwips + kTwips - 1) / kTwips;
    if (width() < min || height() < min) {
        // Queued: a handler never resizes its own window while Qt delivers the event.
        QMetaObject::invokeMethod(this, [this, min] { resize(std::max(width(), min), std::max(height(), min)); }, Qt::QueuedConnection);
    }
    // Asked of the panel itself: the first resize comes before the window is on the screen, when
    // no child counts as visible yet.
    const int panel = SSPanel1->isHidden() ? 0 : std::max(SSPanel1->sizeHint().height(), 20);
    // 185 and 760 twips are 12 and 50 pixels: a 600 by 400 window with a 20 pixel panel leaves 588
    // by 330 for the text. The lower bound of 1 avoids negative sizes.
    const int w = std::max(1, width() - 185 / kTwips);
    const int h = std::max(1, height() - 760 / kTwips - panel);
    Text2->setGeometry(0, 0, w, h);
    SSPanel1->setGeometry(0, h, w, panel);
}

// Separates the program's changes from the user's. "LoadEntireFile" covers any number of changes
// until the loader clears it, while "DoNotChange" covers one and clears itself.
void NotePad::Text2_Change() {
    if (LoadWord == "LoadEntireFile") return;
    if (LoadWord == "DoNotChange") {
        LoadWord.clear();
        return;
    }
    NotePadState.DataAltered = -1;
    // Called after the flag is set, so the panel turns to its warning at once.
    ShowDataFormat();
    const bool any = !Text2->toPlainText().isEmpty();
    for (QAction* a : {mnuSave, mnuSaveAs, mnuPrint}) a->setEnabled(any);
    LoadWord.clear();
}

void NotePad::ShowDataFormat() {
    std::string a = "Data Format:  " + FileTyper(Snd.DataForm_s) + std::string(20, ' ');
    // Overwrites the mode word with the format's name, so code that needs the earlier value of
    // Words.MSG must read it before this call.
    Words.MSG = FileTyper(Snd.DataForm_s);
    // A later test overrides an earlier one, so with CSV and netCDF both set the panel names
    // netCDF.
    if (WmoFlag()) a = "WMO Encoded Sounding";
    if (CsvFlag()) a = "CSV Encoded Sounding";
    if (NotePadState.NetCDFEncodeFlag) a = "netCDF Encoded Sounding";
    if (GsdFlag()) a = "GSD/FSL Encoded Sounding";
    if (StanagFlag()) a = "STANAG Encoded Sounding";
    QPalette p = SSPanel1->palette();
    p.setColor(QPalette::Window, QColor(220, 220, 230));
    QFont f = SSPanel1->font();
    f.setBold(false);
    // Colours are applied, but the text set at load stays.
    if (Tag == "RunOn") {
        SSPanel1->setPalette(p);
        SSPanel1->setFont(f);
        return;
    }
    // The unsaved-change warning takes the place of the format line and of the note about several
    // soundings.
    if (NotePadState.DataAltered) {
        a = "NOTE:  Changes are not checked for errors or format.";
        p.setColor(QPalette::Window, QColor(255, 170, 170));
        f.setBold(true);
    } else if (Index.NumVelts > 1) {
        a += "Note:  " + Snd.VELTNAME + " contains " + std::to_string(Index.NumVelts) + " soundings.";
    }
    SSPanel1->setPalette(p);
    SSPanel1->setFont(f);
    // The station rule is shown whether or not there are edits, since it replaces the text built
    // above.
    if (Tag == "VELT.STN" || Tag == "VELT.MTN")
        SSPanel1->setText("Stations must be listed in numerical WMO sequence.    Last number must be 99999.");
    else if (!Snd.VELTNAME.empty())
        SSPanel1->setText(platform::ToQString(a));
    if (Tag == "Forecast") SSPanel1->setText("Data can not be edited");
    // The panel is to be hidden exactly when data checks are off. The layout is redone just when
    // that state changes, because Form_Resize reserves room by it.
    if (SSPanel1->isHidden() != NoDataChecks()) {
        SSPanel1->setVisible(!NoDataChecks());
        Form_Resize();
    }
}

void NotePad::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == kF3 && Shift == 0) {
        // One F3 stroke: this handler runs the repeat search, the text's key release does not.
        Search(true);
        // Set after Search returns, because Search clears SearchMode as its last step and would
        // wipe the mark.
        SearchMode = "F3stroke";
        return;
    }
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Close();
    }
}

void NotePad::Text2_KeyUp(int KeyCode, int Shift) {
    // Read before the clear below, so the mark serves a single key release.
    const bool stroke = SearchMode == "F3stroke";
    SearchMode.clear();
    if (Shift == platform::shiftmask::Ctrl && KeyCode == 'F') {
        Search(false);
        NotePadState.MainBusy = 0;
        return;
    }
    // Uses up the busy mark that Form_Activate set; from the next release on, keys act normally.
    if (NotePadState.MainBusy) {
        NotePadState.MainBusy = 0;
        return;
    }
    if (KeyCode == kF3) {
        // Runs the search on release if the key press did not already do so.
        if (!stroke) Search(true);
        return;
    }
    MenuEnable();
}

void NotePad::Search(bool repeat) {
    const std::string text = platform::FromQString(Text2->toPlainText());
    if (!repeat) {
        const auto typed = platform::CurrentPrompts().InputBox(" Searches are Case-SENSITIVE." + kCrLf2 + " Press  F3  for repeat searches.",
                                                               "Search For ...", SearchText);
        // A cancelled prompt leaves the old search text and position usable for F3.
        if (!typed) return;
        SearchText = *typed;
        SearchPos = 1;
    } else {
        SearchMode = "F3";
        // Starts one character after the last hit, so overlapping matches are found: "aa" in "aaa"
        // is found at 1 and then at 2.
        SearchPos = std::min<long>(SearchPos + 1, static_cast<long>(text.size()));
    }
    // Positions count from 1 and 0 means not found. An empty search text is treated as not found
    // without calling InStr.
    const long found = SearchText.empty() ? 0 : vb::InStr(std::max<long>(SearchPos, 1), text, SearchText);
    if (found > 0) {
        SearchPos = found;
        Text2->setFocus();
        QTextCursor c = Text2->textCursor();
        // Qt counts from 0, hence the minus 1. The second call keeps the anchor, which selects the
        // match.
        c.setPosition(static_cast<int>(found - 1));
        c.setPosition(static_cast<int>(found - 1 + static_cast<long>(SearchText.size())), QTextCursor::KeepAnchor);
        Text2->setTextCursor(c);
    } else {
        // The next F3 adds 1 to this, so the search begins again at the top of the text.
        SearchPos = 0;
        platform::CurrentPrompts().MsgBox(repeat ? "No more  " + SearchText + "  strings can be found." : std::string("String not found."),
                                          platform::style::OKOnly, "");
    }
    SearchMode.clear();
}

void NotePad::MenuEnable() {
    const bool selected = Text2->textCursor().hasSelection();
    mnuCut->setEnabled(selected);
    mnuCopy->setEnabled(selected);
    mnuPaste->setEnabled(!platform::ClipboardText().empty());
}

// Drops all edits by loading again from the source that Tag names, then clears the edit and replot
// marks.
void NotePad::Undo() {
    // Must be set before the reload, or the replaced text would count as a new edit; it is cleared
    // once the text is in.
    LoadWord = "LoadEntireFile";
    if (Tag == "VELT.STN") LoadFileWhole(Paths.DriveP + "VELT.STN");
    else if (Tag == "VELT.MTN") LoadFileWhole(Paths.DriveP + "VELT.MTN");
    else if (Tag == "GE") LoadFileWhole(Paths.DriveUser + "velt_googleearth.kml");
    else if (Tag == "Forecast") LoadFileWhole(Paths.DriveUser + "ForecastHodoFilesVELT/InRangx.txt");
    else if (Tag == "RunOn") LoadFileWhole(Paths.DriveFileName);
    else if (Tag == "SevereWx") SevereText();
    else if (windowTitle() == " User Account Control (UAC)") LoadFileWhole(Paths.DriveP + "uac.txt");
    else LoadText();
    LoadWord.clear();
    FileCmd.ReplotNeeded = 0;
    NotePadState.DataAltered = 0;
    ShowDataFormat();
}

// The first match decides, so the list names in the caption go before Tag, and the narrower
// whole-file case before the general one.
int NotePad::HelpTopic() const {
    const std::string caption = platform::FromQString(windowTitle());
    if (vb::InStr(caption, "VELT.STN") > 0) return 1050;
    if (vb::InStr(caption, "VELT.MTN") > 0) return 1670;
    if (Tag == "Forecast") return 2060;
    if (Tag == "GE") return 20;
    if (WholeFile && NoDataChecks()) return 1400;
    if (WholeFile) return 1790;
    return 1040;
}

void NotePad::mnuPrint_Click() {
    NotePadState.test.clear();
    Words.MSG = "NotePad";
    std::string kind;
    if (Tag == "VELT.STN" || Tag == "VELT.MTN") kind = Tag;
    // Overrides a list's kind, so a whole file prints as such.
    if (WholeFile) kind = "EntireFile";
    NotePadState.C_s = kind;
    // What the print command prints for this window: its text and the kind of list it holds.
    PrintSources.Texts["NotePad"] = [text = PrintedText()] { return text; };
    PrintSources.Texts["NotePadTag"] = [kind] { return kind; };
    try {
        if (CommandWindows.PrintPlot) CommandWindows.PrintPlot(Modes.unattended());
        else NotInThisVersion("Printing");
    } catch (const vb::RuntimeError&) {
        // Errors while printing are ignored, as the print dialog reports its own.
    }
}

// Failure shows as an exception and the result is always true, so callers have to catch
// vb::RuntimeError instead of testing the return.
bool NotePad::WriteText(const std::string& path, const std::string& bytes) {
    vb::WriteFileAtomic(vb::ResolvePath(path), bytes);
    return true;
}

bool NotePad::SaveStationList() {
    WHATSUB("SaveStationList");
    try {
        SaveStationListFile(Paths.DriveP, TextBytes());
        // Cleared before the panel is refreshed, so the unsaved-change warning disappears.
        NotePadState.DataAltered = 0;
        ShowDataFormat();
        return true;
    } catch (const vb::RuntimeError& e) {
        // The list stays as it was: the new one replaces it only when written whole. The
        // window stays open with the edits.
        platform::CurrentPrompts().MsgBox(Paths.DriveP + "VELT.STN" + kCrLf2 + "The station list could not be saved (" +
                                              std::string(e.what()) + ").  The file has not been changed.",
                                          platform::style::Exclamation, "Station list not saved");
        return false;
    }
}

// Throws if the write fails, and the lines after it are then skipped, so the edits remain marked
// as unsaved.
void NotePad::SaveMountainList() {
    WHATSUB("SaveMountainList");
    WriteText(Paths.DriveP + "VELT.MTN", TextBytes() + kCrLf);
    NotePadState.DataAltered = 0;
    ShowDataFormat();
}

// Writes the text back to where it came from. Special texts leave early; a sounding passes the
// checks for a missing name, several soundings and a binary source before it is written.
void NotePad::mnuSave_Click() {
    WHATSUB("mnuSave_Click");
    if (Tag == "RunOn") {
        // This word makes Save As skip its dialog and write to the path already in
        // Paths.DriveFileName.
        Words.OtherMSG = "RunOnJump";
        mnuSaveAs_Click();
        return;
    }
    if (Tag == "VELT.STN") {
        // The window closes on success; after a failure it stays with the edits.
        if (SaveStationList()) Close();
        return;
    }
    if (Tag == "VELT.MTN") {
        try {
            SaveMountainList();
            FileCmd.ReplotNeeded = -1;
        } catch (const vb::RuntimeError&) {
            // DataAltered is still set after a failed write, so the closing that follows asks
            // about the edits again.
            Errors();
        }
        Close();
        return;
    }
    // Kept so that a failed write can put back the true state of the edits.
    const int16_t altered = NotePadState.DataAltered;
    NotePadState.DataAltered = 0;
    if (Snd.VELTNAME.empty()) {
        mnuSaveAs_Click();
        return;
    }
    if (Index.NumVelts > 1 && !WholeFile) {
        MultipleSave();
        // MultipleSave gives its answer through Words.MSG.
        if (Words.MSG == "No" || Words.MSG == "Cancel") return;  // the window stays open
    }
    if (!BinaryFileName().empty()) {
        const int a = platform::CurrentPrompts().MsgBox(Snd.VELTNAME + " is a Binary file" + kCrLf2 + "This file will be converted to the VELT/CSV format.",
                                                        platform::style::YesNo | platform::style::Exclamation,
                                                        "Data format change notice . . .");
        Words.MsgAnswer = a;
        if (a == platform::answer::No) {
            Words.MSG = "Cancel";
            // Closes without the save question, since DataAltered was cleared above.
            Close();
            return;
        }
    }
    try {
        if (SameNoCase(Paths.DataFileName, "REFERENCE.DAT")) {
            if (NotePadLinks.SaveReference) NotePadLinks.SaveReference(Paths.DriveD + Snd.VELTNAME);
            NotePadState.DriveSave = Paths.DriveD;
        } else {
            // Cross-section files live in a folder of their own, chosen by the same condition as
            // the caption in Form_Load.
            const std::string folder = Words.OtherMSG != "Xsection" && NoDataChecks() && !WaveMode() ? Paths.DriveX : Paths.DriveD;
            WriteText(folder + Paths.DataFileName, TextBytes() + kCrLf);
            NotePadState.SoundingChanged = 0;
        }
        // Saving one sounding out of several leaves a file with just that one, so the count
        // becomes 1. DataAltered is used here as a request for a replot, not as a mark of unsaved
        // edits.
        if (!WholeFile) {
            Index.NumVelts = 1;
            NotePadState.DataAltered = -1;
        } else {
            NotePadState.DataAltered = 0;
        }
        // Follows the write, so a failure keeps the link to the binary source.
        velt::ForgetBinarySource();
    } catch (const vb::RuntimeError&) {
        // Nothing was written: the window stays open with the text, and closing it still
        // offers the edits.
        Errors();
        NotePadState.DataAltered = altered;
        return;
    }
    if (NotePadState.DataAltered) {
        // Must be 0 before closing, or Form_Unload would ask to save what has just been written.
        NotePadState.DataAltered = 0;
        FileCmd.ReplotNeeded = -1;
    }
    Close();
}

// Asks for a path unless it comes from a run-on save, points the shared folder and file name at
// it, writes the text and then settles which names remain. The early exits must leave the
// sounding's name and folder as they were.
void NotePad::mnuSaveAs_Click() {
    WHATSUB("mnuSaveAs_Click");
    // Both are overwritten or at risk further down, and restore puts them back.
    const std::string keptName = Snd.VELTNAME, keptFolder = Paths.DriveD;
    bool typed = false;
    const auto restore = [&] {
        Snd.VELTNAME = keptName;
        Paths.DriveD = keptFolder;
    };
    const auto errorExit = [&](bool cancelled) {
        // The message comes before restore, so it shows the folder that failed. A cancelled dialog
        // gives no message.
        if (!cancelled)
            platform::CurrentPrompts().MsgBox(Paths.DriveD + kCrLf2 + kPathProblem, platform::style::Exclamation, "Drive/Path problem");
        Words.MSG = "Cancel";
        restore();
        Close();
    };
    const bool runOnJump = Words.OtherMSG == "RunOnJump";
    if (!runOnJump) {
        // "FromSoundingSaveAs" is the one word that survives, so the code that asked for the save
        // can still find it.
        if (Words.MSG != "FromSoundingSaveAs") Words.MSG.clear();
        platform::FileDialogRequest r;
        std::string filter, name;
        if (Tag == "VELT.STN") {
            r.initialFolder = Paths.DriveP, name = "VELT.STN", filter = "*.*|*.stn";
        } else if (Tag == "VELT.MTN") {
            r.initialFolder = Paths.DriveP, name = "VELT.MTN", filter = "*.*|*.mtn";
        } else {
            r.initialFolder = Paths.DriveD, name = Snd.VELTNAME, filter = kDataFilter;
            // The tests run in order and a later match replaces the filter and name. The typed
            // mark keeps an export from resetting the sounding count below.
            if (CsvFlag() || NotePadState.SaveAsCSV == -1)
                filter = "*.csv|*.csv|*.*|*.*", name = WithExtension(Snd.VELTNAME, "csv"), typed = true;
            if (BufkitFlag()) filter = "*.buf|*.buf|*.*|*.*", name = WithExtension(Snd.VELTNAME, "buf"), typed = true;
            if (NotePadState.NetCDFEncodeFlag)
                filter = "*.nc|*.nc|*.cdf|*.cdf|*.*|*.*", name = WithExtension(Snd.VELTNAME, "nc"), typed = true;
            if (NotePadState.test == "BUFR Encoder") {
                filter = "*.buf|*.buf|*.bin|*.bin|*.*|*.*", name = WithExtension(Snd.VELTNAME, "buf"), typed = true;
                // With the mark cleared, closing does not ask about saving, even if the dialog is
                // cancelled.
                NotePadState.DataAltered = 0;
            }
            if (Tag == "GE") {
                filter = "*.kml|*.kml|*.*|*.*", name = WithExtension(Snd.VELTNAME, "kml");
                NotePadState.DataAltered = 0;
            }
        }
        r.filter = filter;
        r.fileName = name;
        r.filterIndex = 1;
        r.overwritePrompt = true;
        const std::optional<std::string> chosen = platform::CurrentPrompts().SaveFile(r);
        if (!chosen || chosen->empty()) return errorExit(true);
        if (Tag == "GE") {
            try {
                // This file is separate from the sounding, so it is written and the window closed
                // before any sounding name or folder changes.
                WriteText(*chosen, TextBytes() + kCrLf);
            } catch (const vb::RuntimeError&) {
                return errorExit(false);
            }
            Close();
            return;
        }
        Paths.DriveFileName = *chosen;
    }
    // Uses up "RunOnJump", so a later Save As shows its dialog again.
    Words.OtherMSG.clear();
    Paths.DriveD = FolderOf(Paths.DriveFileName);
    // "/d/x.dat" splits into the folder "/d/" and the name "x.dat".
    Paths.DataFileName = Paths.DriveFileName.substr(Paths.DriveD.size());
    // Read by Form_Unload: once set, the closing does not report a cancelled edit.
    SavedAs = true;
    NotePadState.SoundingChanged = 0;
    const bool list = Tag == "VELT.STN" || Tag == "VELT.MTN";
    // Saving one sounding under the name of the file that holds several would replace them all, so
    // the user is asked first. Here "Cancel" alone stops the save.
    if (!list && !WholeFile && Index.NumVelts > 1 && SameNoCase(keptName, Paths.DataFileName)) {
        MultipleSave();
        if (Words.MSG == "Cancel") {
            restore();
            Close();
            return;
        }
    }
    try {
        if (SameNoCase(Paths.DataFileName, "REFERENCE.DAT")) {
            if (NotePadLinks.SaveReference) NotePadLinks.SaveReference(Paths.DriveD + "Reference.Dat");
            NotePadState.DriveSave = Paths.DriveD;
        } else if (NotePadState.NetCDFEncodeFlag) {
            // No text is written for this kind; the window just closes.
            Close();  // the netCDF encoder copies its own file
            return;
        } else if (Tag == "RunOn") {
            std::string bytes = TextBytes() + kCrLf;
            std::replace(bytes.begin(), bytes.end(), '\n', '\r');
            WriteText(Paths.DriveD + Paths.DataFileName, bytes);
        } else {
            WriteText(Paths.DriveD + Paths.DataFileName, TextBytes() + kCrLf);
        }
    } catch (const vb::RuntimeError&) {
        return errorExit(false);
    }
    if (!list) {
        // Written to a file of its own, the sounding no longer comes from a binary file (a
        // declined multi-sounding warning or a failed write above keeps it).
        velt::ForgetBinarySource();
        if (Tag == "SevereWx") {
            // The table is no sounding, so the count, replot and recent-file steps below are
            // passed over.
            Close();
            return;
        }
        // The new file holds one sounding. Encoder exports, cross-sections and mountain wave mode
        // keep their count.
        if (!NoDataChecks() && !WaveMode() && !typed) {
            Index.NumVelts = 1;
            if (NotePadLinks.ClearAutoLoad) NotePadLinks.ClearAutoLoad();
        }
    } else {
        restore();
        // Puts the sounding's name back, since Form_Unload would otherwise take the list's file
        // name for the sounding's.
        Paths.DataFileName = keptName;
        if (Tag == "VELT.MTN") Words.OtherMSG = "Mountains";
    }
    NotePadState.DataAltered = 0;
    NotePadState.MergeFlag = 0;
    FileCmd.ReplotNeeded = -1;
    if (Words.OtherMSG != "Xsection" && Words.OtherMSG != "Mountains" && !NoDataChecks()) {
        if (NotePadLinks.MakeRecentFiles) NotePadLinks.MakeRecentFiles(Paths.DriveFileName);
        // Form_Unload sees that this differs from Paths.DataFileName and takes over the new name
        // there.
        Snd.VELTNAME = keptName;
    }
    if (NotePadState.SaveAsCSV == -1 && NotePadLinks.LoadSaved) NotePadLinks.LoadSaved(Paths.DriveFileName);
    Close();
}

void NotePad::Close() {
    // Saving from within Form_Unload ends in this call; the guard stops a second unload from
    // starting inside the first.
    if (inUnload_) return;
    Unload(platform::unloadmode::FormCode);
}

void NotePad::Form_Unload(int& Cancel) {
    // Each way out must reset this, or Close would do nothing in a window that stayed open.
    inUnload_ = true;
    NotePadState.MainBusy = 0;
    const bool maximised = WindowState() == platform::windowstate::Maximized;
    // A window loaded unseen for a save or a print must not overwrite the remembered place.
    if (isVisible()) {
        Sys.NotePadLeft = x() * kTwips;
        Sys.NotePadTop = y() * kTwips;
        Sys.NotePadWidth = width() * kTwips - (maximised ? 200 : 0);
        // The height is stored in 16 bits, so it is capped: 2200 pixels would be 33000 twips,
        // above 32767.
        Sys.NotePadHeight = static_cast<int16_t>(std::min(32767, height() * kTwips - (maximised ? 200 : 0)));
    }
    // Leaves before the name, save and cancel steps, none of which concern the map file.
    if (Tag == "GE") {
        Tag.clear();
        inUnload_ = false;
        return;
    }
    // After a Save As this makes the new file the current sounding.
    if (Paths.DataFileName != Snd.VELTNAME) Snd.VELTNAME = Paths.DataFileName;
    // Texts of the WMO, CSV and GSD encoders close without a question.
    if (NotePadState.DataAltered && !WmoFlag() && !CsvFlag() && !GsdFlag()) {
        platform::CurrentServices().Beep();
        const int a = platform::CurrentPrompts().MsgBox("Do you want to save changes ?", 35, "DataFile:  " + Paths.DataFileName);
        Words.MsgAnswer = a;
        if (a == platform::answer::Yes) {
            // The handler's own Close does nothing here, as inUnload_ is set; the unload already
            // running finishes the job.
            mnuSave_Click();
            // A text that could not be written keeps its window and the edits.
            if (NotePadState.DataAltered) {
                Cancel = 1;
                inUnload_ = false;
                return;
            }
        } else if (a == platform::answer::Cancel) {
            // The unload is refused and the window stays. Answering No instead falls through and
            // drops the edits.
            Cancel = 1;
            inUnload_ = false;
            return;
        }
    }
    // Reopens the sounding after a whole-file edit that needs a replot, but not in mountain wave
    // mode, nor with data checks off outside the "Xsection" command.
    if ((Words.OtherMSG == "Xsection" || !NoDataChecks()) && !WaveMode() && FileCmd.ReplotNeeded && WholeFile) {
        // Name and count are carried across NewSounding and OpenSounding, and the count is put
        // back after each of them.
        const std::string name = Snd.VELTNAME;
        const long count = Index.NumVelts;
        if (NotePadLinks.NewSounding) NotePadLinks.NewSounding();
        hide();
        Snd.VELTNAME = name;
        Index.NumVelts = count;
        Words.LoadType_s.clear();
        Start.LoadQueue = Snd.VELTNAME;
        if (NotePadLinks.OpenSounding) NotePadLinks.OpenSounding();
        Index.NumVelts = count;
    }
    // No Save As took place, so callers are told the edit was cancelled. A "Cancel" already in
    // Words.MSG is kept.
    if (!SavedAs) {
        Encoders.EditorCancelled = -1;
        if (Words.MSG != "Cancel") Words.MSG = "CancelNotePad";
    }
    inUnload_ = false;
}

bool NotePad::eventFilter(QObject* watched, QEvent* e) {
    // The form watches every event of the program (key preview): the text's own ones are these.
    if (watched == Text2 && watched && e->type() == QEvent::KeyRelease) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Holding a key down sends repeated releases; just the final one counts as a stroke.
        if (!k->isAutoRepeat()) Text2_KeyUp(platform::KeyCodeOf(k->key(), k->modifiers()), platform::ShiftOf(k->modifiers()));
    }
    // A selection made with the mouse updates Cut and Copy when the button is let go.
    if (watched == textViewport_ && watched && e->type() == QEvent::MouseButtonRelease) MenuEnable();
    return platform::Form::eventFilter(watched, e);
}

// With no hook installed the answer is false, meaning that a user is present.
bool NobodyToAsk() { return NotePadLinks.NobodyToAsk && NotePadLinks.NobodyToAsk(); }

void NotePadSaveAsService() {
    // Loaded unseen: the opening runs with the mode word then in MSG, activation does not.
    const bool fromSounding = Words.MSG == "FromSoundingSaveAs";
    platform::Forms::Register<NotePad>(kFormName);
    auto& f = platform::Forms::Load<NotePad>(kFormName);
    if (fromSounding) Words.MSG = "FromSoundingSaveAs";
    // Saving can end in Close, so the form reference must not be used after this call.
    f.mnuSaveAs_Click();
    platform::Forms::Unload(kFormName);
}

void RegisterNotePad() {
    // Evaluated at each call, so the choice follows the encoder pending at that moment.
    const auto encoded = [] { return !PendingEncoder().empty(); };
    // The encoders' texts keep their own editor; both windows are called NotePad, so the one
    // to open is registered under the name just before it opens.
    CommandWindows.NotePad = [encoded, before = CommandWindows.NotePad] {
        if (encoded() && before) {
            platform::Forms::Register<NotePadForm>(kFormName);
            before();
            return;
        }
        platform::Forms::Register<NotePad>(kFormName);
        platform::Forms::Show(kFormName, true);
    };
    CommandWindows.NotePadSaveAs = [encoded, before = CommandWindows.NotePadSaveAs] {
        if (encoded() && before) return before();
        NotePadSaveAsService();
    };
    CommandWindows.NotePadPrint = [] {
        platform::Forms::Register<NotePad>(kFormName);
        auto& f = platform::Forms::Load<NotePad>(kFormName);
        f.mnuPrint_Click();
        // Keeps the unload below from asking about changes in a window the user has not seen.
        NotePadState.DataAltered = 0;
        platform::Forms::Unload(kFormName);
    };
    // The load road's run-on file: true when the user saved it (the load then tries again).
    LoadHooks.EditRunOnFile = [](const std::string& path) {
        // With no user present the file cannot be edited, so the load is told that nothing was
        // saved.
        if (NobodyToAsk()) return false;
        Paths.DriveFileName = path;
        Words.MSG = "RunOn";
        CommandWindows.NotePad();
        // Form_Unload leaves this word when the window closes without a Save As. Save on a run-on
        // file goes through Save As as well, so it counts as saved.
        return Words.MSG != "CancelNotePad";
    };
}

}  // namespace velt
