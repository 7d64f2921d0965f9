/*
 * Lets the user pick a favourite site, fills the UTC tokens of its address and fetches the file.
 * FTP runs in the modal FTPing form and binary HTTP waits inside GetURL, while text HTTP runs on
 * after DownloadCode returns and is finished by Inet1_StateChanged and DownloadData. Words.MSG and
 * Words.OtherMSG carry outcomes such as Error and cancel between the methods, so the order in
 * which they are cleared and tested matters. Timer runs and listed runs use the same path but
 * record failures instead of showing boxes. A site must be selected first, because List1_Click
 * prepares the tokens.
 */
#include "automation/internet/ui/DownloadForm.h"

#include <QGridLayout>
#include <QPointer>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdio>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <ctime>
#include <sys/stat.h>

#include "analysis/AlertCheck.h"
#include "automation/internet/DownloadSites.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/ui/DownloadEditor.h"
#include "automation/internet/ui/DownloadFormVideos.h"
#include "automation/internet/ui/FTPform.h"
#include "automation/internet/ui/FTPing.h"
#include "automation/internet/ui/Messages.h"
#include "automation/internet/ui/Pointer.h"
#include "automation/internet/ui/WindowTop.h"
#include "core/ErrorReporter.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Procedure.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Events.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/QtTransferPump.h"
#include "platform/Services.h"

namespace velt {

namespace {

// The window's width and the list's left edge and top, in twips.
constexpr int kDownloadFormWidth = 8400;
constexpr int kDownloadListLeft = 120;

const std::string kCrLf(vb::CrLf);
const std::string kCrLf2(vb::CrLf2);

struct UtcNow {
    int year, month, day, hour;
};

// gmtime_r gives UTC, not local time, as the tokens require. The tm fields count years from 1900
// and months from 0, so 124 and 0 become the year 2024 and month 1.
UtcNow CurrentUtc() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour};
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption = "") {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

// repaint draws at once instead of waiting for the event loop, so a status line is seen even when
// the code after it goes on working without returning to the loop.
void SetText(QLabel* label, const std::string& text) {
    label->setText(platform::ToQString(text));
    label->repaint();
}

// "Open" and the downloaded file's name on the load button, the name as the file system spells
// it and its "&" shown as it stands.
void SetOpenCaption(QPushButton* button, const std::string& name) {
    button->setText(QString::fromStdString(platform::ShownUtf8(platform::LiteralCaption("Open " + name))));
}

// A path that cannot be examined gives false, and so does an ordinary file of that name.
bool FolderExists(const std::string& folder) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Cuts after the last slash or backslash, whichever stands further right. A text without either
// comes back whole, and one that ends in a separator gives an empty name.
std::string BaseName(const std::string& path) {
    const std::size_t p = path.find_last_of("/\\");
    return p == std::string::npos ? path : path.substr(p + 1);
}

// The size in kilobytes as the progress lines show it: rounded, with the sign blank.
std::string Kb(long long bytes) { return vb::Str(static_cast<long>(vb::CLng(static_cast<double>(bytes) / 1000.0))); }

}  // namespace

DownloadForm::DownloadForm() : platform::Form("DownloadForm") {
    setWindowTitle(" Download Rawinsonde Data via Internet");
    // The list and the lower frame are placed by the Resize event: the list's height and the
    // frame's top follow the window's height; everything else lies inside the frame.
    auto* area = new QWidget(this);
    List1 = new QListWidget(area);
    List1->setObjectName("List1");

    Frame2 = new QFrame(area);
    Frame2->setObjectName("Frame2");
    auto* lower = new QVBoxLayout(Frame2);
    lower->setContentsMargins(8, 0, 8, 4);
    auto* siteButtons = new QGridLayout();
    cmdAdd = Button(Frame2, "cmdAdd", "Add Site");
    cmdEdit = Button(Frame2, "cmdEdit", "Edit Site");
    cmdDelete = Button(Frame2, "cmdDelete", "Delete Site");
    cmdRestore = Button(Frame2, "cmdRestore", "Restore original data links");
    SSCommand1 = Button(Frame2, "SSCommand1", "Move item Up");
    SSCommand2 = Button(Frame2, "SSCommand2", "Move item Down");
    SSCommand4 = Button(Frame2, "SSCommand4", "Sort items");
    siteButtons->addWidget(cmdAdd, 0, 0);
    siteButtons->addWidget(cmdEdit, 0, 1);
    siteButtons->addWidget(cmdDelete, 0, 2);
    siteButtons->addWidget(cmdRestore, 0, 3);
    siteButtons->addWidget(SSCommand1, 1, 0);
    siteButtons->addWidget(SSCommand2, 1, 1);
    siteButtons->addWidget(SSCommand4, 1, 2);
    lower->addLayout(siteButtons);
    SSFrame1 = new QGroupBox("Required Time Tokens", Frame2);
    SSFrame1->setObjectName("SSFrame1");
    auto* tokens = new QGridLayout(SSFrame1);
    Label9 = Label(SSFrame1, "Label9", "@Y");
    Label10 = Label(SSFrame1, "Label10", "@M");
    Label11 = Label(SSFrame1, "Label11", "@D");
    Label12 = Label(SSFrame1, "Label12", "@H");
    Text1 = new QLineEdit(SSFrame1);
    Text1->setObjectName("Text1");
    Text1->setToolTip("Use 2 or 4 digit format");
    Text2 = new QLineEdit(SSFrame1);
    Text2->setObjectName("Text2");
    Text3 = new QLineEdit(SSFrame1);
    Text3->setObjectName("Text3");
    Text4 = new QLineEdit(SSFrame1);
    Text4->setObjectName("Text4");
    QLabel* captions[4] = {Label9, Label10, Label11, Label12};
    QLineEdit* boxes[4] = {Text1, Text2, Text3, Text4};
    for (int i = 0; i < 4; ++i) {
        tokens->addWidget(captions[i], 0, i);
        tokens->addWidget(boxes[i], 1, i);
    }
    Label14 = Label(SSFrame1, "Label14", "Current UTC values:");
    Label13 = Label(SSFrame1, "Label13", "UTC hour = ");
    tokens->addWidget(Label14, 2, 0, 1, 2);
    tokens->addWidget(Label13, 2, 2, 1, 2);
    lower->addWidget(SSFrame1);
    SSCheck1 = new QCheckBox("Always prompt to save the download file to a different location or filename.", Frame2);
    SSCheck1->setObjectName("SSCheck1");
    lower->addWidget(SSCheck1);
    Label15 = Label(Frame2, "Label15");
    lower->addWidget(Label15);

    Frame1 = new QFrame(Frame2);
    Frame1->setObjectName("Frame1");
    Frame1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* status = new QVBoxLayout(Frame1);
    SSPanel1 = new QProgressBar(Frame1);
    SSPanel1->setObjectName("SSPanel1");
    // The text route and the reformatting show percent on this scale, while GetURL shows kilobytes
    // on it. Each of them caps its value at 100.
    SSPanel1->setRange(0, 100);
    Label5 = Label(Frame1, "Label5", "Idle");
    Label6 = Label(Frame1, "Label6", "Idle");
    Label7 = Label(Frame1, "Label7", "Idle");
    Label8 = Label(Frame1, "Label8", "Idle");
    status->addWidget(SSPanel1);
    for (QLabel* l : {Label5, Label6, Label7, Label8}) status->addWidget(l);
    lower->addWidget(Frame1);

    auto* mainButtons = new QHBoxLayout();
    cmdDownload = Button(Frame2, "cmdDownload", "Download");
    cmdCancel = Button(Frame2, "cmdCancel", "Cancel");
    cmdHelp = Button(Frame2, "cmdHelp", "Help");
    cmdLoad = Button(Frame2, "cmdLoad", "Open ...");
    SSCommand3 = Button(Frame2, "SSCommand3", "Videos");
    for (QPushButton* b : {cmdDownload, cmdCancel, cmdHelp, cmdLoad, SSCommand3}) mainButtons->addWidget(b);
    lower->addLayout(mainButtons);
    setCentralWidget(area);
    setFixedWidth(TwipsToPixels(kDownloadFormWidth));
    setMinimumHeight(TwipsToPixels(kDownloadFormHeight));
    resize(TwipsToPixels(kDownloadFormWidth), TwipsToPixels(kDownloadFormHeight));
    // At the start there is no transfer to stop and no downloaded file to open.
    cmdCancel->setEnabled(false);
    cmdLoad->setEnabled(false);

    connect(cmdDownload, &QPushButton::clicked, this, [this] { cmdDownload_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelp(1820); });
    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    connect(SSCommand3, &QPushButton::clicked, this, [] { platform::Forms::Show("DownloadFormVideos", true); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdRestore, &QPushButton::clicked, this, [this] { cmdRestore_Click(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCheck1, &QCheckBox::clicked, this, [this] { SSCheck1_Click(); });
    // A site chosen by the mouse or by the arrow keys alike sets its tokens and date boxes.
    connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that there is no current item, as when the list has been emptied, and must
        // not start a selection.
        if (row >= 0) List1_Click();
    });
    // editingFinished comes when the box loses the focus and also on Enter, so a typed value is
    // checked in both cases.
    connect(Text1, &QLineEdit::editingFinished, this, [this] { Text1_LostFocus(); });
    connect(Text2, &QLineEdit::editingFinished, this, [this] { Text2_LostFocus(); });
    connect(Text3, &QLineEdit::editingFinished, this, [this] { Text3_LostFocus(); });
    connect(Text4, &QLineEdit::editingFinished, this, [this] { Text4_LostFocus(); });
    platform::EnsureQtTransferPump();
}

// The callbacks of the text route capture this form, so a transfer it still holds is cancelled
// before its members go away.
DownloadForm::~DownloadForm() {
    if (Inet1) Inet1->Cancel();
}

// ---- Window events ---------------------------------------------------------------------------

void DownloadForm::Form_Load() {
    WHATFORM("DownloadForm");
    // A caller asks for select mode by leaving this word in Words.MSG before the form loads. The
    // word is used up here, so the next load is an ordinary one. In select mode DownloadCode only
    // works out the finished address and fetches nothing.
    if (Words.MSG == "Exporting") {
        Words.MSG.clear();
        selectMode_ = true;
        setWindowTitle(" Favorite URL Sites");
        cmdDownload->setText("Select");
        cmdLoad->hide();
        SSCheck1->hide();
        Label15->hide();
    }
    // Has to come before the sizing and the list, which take their heights and their sites from
    // Dwn.
    GetDownload();
    const int heightPx = std::max(TwipsToPixels(Dwn.FormHeight), TwipsToPixels(kDownloadFormHeight));
    resize(TwipsToPixels(kDownloadFormWidth), heightPx);
    LayOut(heightPx);
    FillSiteList();
    KeepTopOnScreen(*this);
}

void DownloadForm::Form_Resize() {
    // A minimised window has no useful height to lay out for; the controls keep their places until
    // it is restored.
    if (WindowState() == platform::windowstate::Minimized) return;
    // The width is held; a height below the least one is set back to it.
    const int widthPx = TwipsToPixels(kDownloadFormWidth);
    const int heightPx = std::max(height(), TwipsToPixels(kDownloadFormHeight));
    // Resizing only on a difference keeps this handler from causing a further resize event each
    // time it runs.
    if (width() != widthPx || height() != heightPx) resize(widthPx, heightPx);
    LayOut(heightPx);
}

// Example in twips: with a stored window height of 6000, list height of 2000 and frame top of
// 2200, a window of 6600 gives a change of 600. The list becomes 2600 high and the frame starts at
// 2800, so the list takes up the whole change and the frame keeps its height.
void DownloadForm::LayOut(int heightPx) {
    // The stored list height and frame top belong to the stored window height; both move by
    // the difference between the window's height and that one.
    const int change = heightPx * kTwipsPerPixel - Dwn.FormHeight;
    const int widthPx = TwipsToPixels(kDownloadFormWidth);
    const int margin = TwipsToPixels(kDownloadListLeft);
    // The lower limit of 0 keeps a small stored height combined with a negative change from giving
    // a negative size; the frame below has the same limit.
    List1->setGeometry(margin, margin, widthPx - 2 * margin, std::max(0, TwipsToPixels(Dwn.ListHeight + change)));
    const int frameTop = TwipsToPixels(Dwn.FrameTop + change);
    Frame2->setGeometry(0, frameTop, widthPx, std::max(0, heightPx - frameTop));
}

void DownloadForm::showEvent(QShowEvent* e) {
    platform::Form::showEvent(e);
    // A posted call, not a timer, so that the timers of the download's waits keep running.
    QMetaObject::invokeMethod(this, [this] { ActivateOnce(); }, Qt::QueuedConnection);
}

// Showing and activating the window both lead to the same guarded call, so whichever comes first
// starts a timer run and the other does nothing.
void DownloadForm::Form_Activate() { ActivateOnce(); }

// Every window watches the program's events, so the boxes need no filter of their own.
bool DownloadForm::eventFilter(QObject* watched, QEvent* e) {
    // Selects the whole text of a date box when it receives the focus, so that typing replaces the
    // value.
    if (e->type() == QEvent::FocusIn)
        for (QLineEdit* b : {Text1, Text2, Text3, Text4})
            if (watched == b)
                // After the focus change itself, which may place the caret where the mouse was.
                QMetaObject::invokeMethod(b, [b] { b->selectAll(); }, Qt::QueuedConnection);
    return platform::Form::eventFilter(watched, e);
}

// Starts the download of a timer run without a click. The flag is set before any work, so a second
// activation during the download returns at once. An interactive window leaves here with the flag
// still down.
void DownloadForm::ActivateOnce() {
    if (activated_ || !Modes.TimerActive) return;
    activated_ = true;
    SetText(Label15, "Downloading to ... " + Net.TimerFolder);
    SSCommand1->setEnabled(false);
    SSCommand2->setEnabled(false);
    SSCheck1->setEnabled(false);
    DisableSiteButtons();
    // DisableSiteButtons has just switched this button off together with the others.
    cmdDownload->setEnabled(true);
    // An Error left over from earlier would be taken below for a failure of this run.
    Words.MSG.clear();
    cmdDownload_Click();
    // Covers the failures already known when the click returns. A text transfer is still running
    // at this point, and Inet1_StateChanged closes the window when that one ends.
    if (Words.MSG == "Error") {
        Modes.TimerActive = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

// waiting_ is true only while GetURL waits for its transfer. Unloading the form then would take it
// from under code that still has to update its labels and return a body.
void DownloadForm::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (!waiting_) return;
    // Closed during a binary read: the read is stopped; the window can be closed after it.
    Cancel = 1;
    if (Inet1) Inet1->Cancel();
}

void DownloadForm::Form_Unload(int& /*Cancel*/) {
    if (Inet1) Inet1->Cancel();
    // Takes back the -1 that DownloadCode sets for the time of its run.
    AlertResults.BatchRun = 0;
    selectMode_ = false;
    // The three sizes are stored together because LayOut treats them as one matching set: a new
    // window height without the list height and frame top that belong to it would shift both
    // controls at the next load.
    Dwn.FormHeight = height() * kTwipsPerPixel;
    Dwn.ListHeight = List1->height() * kTwipsPerPixel;
    Dwn.FrameTop = Frame2->y() * kTwipsPerPixel;
    SaveDownload();
    NormalPointer();
}

// ---- Window routines -----------------------------------------------------------------------

void DownloadForm::FillSiteList() {
    // Rebuilds the rows from the site table, or from the single timer address, and ends with the
    // first row selected. A caller that wants another row selects it afterwards. The leading blank
    // is for display only and does not enter the site's name.
    List1->clear();
    if (Modes.TimerActive) {
        List1->addItem(platform::ToQString(" " + Net.TimerSource));
    } else {
        for (const DownloadSite& s : Dwn.sites) List1->addItem(platform::ToQString(" " + s.name));
    }
    if (List1->count() > 0) {
        SelectSite(0);
    }
    SSCheck1->setChecked(Dwn.AskFileName != 0);
    ShowDataFolder();
    List1->repaint();
}

void DownloadForm::ShowDataFolder() { SetText(Label15, "Data folder: " + Paths.DriveD); }

// Cancel goes the opposite way to the other buttons: when the site buttons come on, there is no
// run left to stop.
void DownloadForm::EnableSiteButtons() {
    for (QPushButton* b : {cmdHelp, SSCommand3, cmdAdd, cmdEdit, cmdDelete, cmdRestore, cmdDownload}) b->setEnabled(true);
    cmdCancel->setEnabled(false);
}

// Leaves Cancel alone; DownloadCode switches it on itself at the start of a run.
void DownloadForm::DisableSiteButtons() {
    for (QPushButton* b : {cmdDownload, cmdHelp, SSCommand3, cmdAdd, cmdEdit, cmdDelete, cmdRestore}) b->setEnabled(false);
}

void DownloadForm::ResetStatus() {
    for (QLabel* l : {Label5, Label6, Label7, Label8}) SetText(l, "Idle");
}

void DownloadForm::Ding() { platform::CurrentServices().PlaySound(Paths.DriveP + "ding.wav", true); }

// Without a timer or a list this is a plain message box. Otherwise nobody can answer a box, so the
// text goes to Words.StoredError, and Words.MSG and savedNothing_ tell the calling methods that
// the run has failed.
void DownloadForm::Report(const std::string& text, int style, const std::string& title) {
    // Only the first failure of a listed run is kept, so a later message that follows from it
    // cannot hide the cause from RunListedDownload.
    if (Net.ListedRun && listedFailure_.empty()) listedFailure_ = title + ": " + text;
    if (Modes.TimerActive || Net.ListedRun) {
        Words.StoredError = title + ": " + text;
        Words.ErrorFlag = -1;
        Words.MSG = "Error";
        savedNothing_ = true;
        return;
    }
    platform::CurrentPrompts().MsgBox(text, style, title);
}

// Called from the catch of DownloadCode. For unattended runs QuietMode is raised around Errors and
// then set back to its earlier value instead of 0, so a quiet setting made elsewhere survives.
void DownloadForm::ErrorTrap() {
    if (Modes.TimerActive || Net.ListedRun) {
        const int16_t quiet = Modes.QuietMode;
        Modes.QuietMode = -1;
        Errors();
        Modes.QuietMode = quiet;
    } else {
        Errors();
    }
    // A fixed wording stands in when no error text was stored, because an empty listedFailure_
    // reads as no failure.
    if (Net.ListedRun && listedFailure_.empty())
        listedFailure_ = Words.StoredError.empty() ? std::string("the transfer failed") : Words.StoredError;
    Words.MSG = "Error";
}

// Splits the chosen path at its last slash: /data/x.txt gives the folder /data/, with its slash,
// and the file name x.txt. When the dialog is dismissed DataFileName is emptied, which is the sign
// the callers test for; the folder then stays as it was.
void DownloadForm::AskSaveName() {
    if (DownloadCancelWord == "stop") {
        DownloadCancelWord.clear();
        return;
    }
    platform::FileDialogRequest r;
    r.filter = "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt|*.csv|*.csv|*.upr|*.upr|*.wmo|*.wmo|*.00z|*.00z|*.06z|"
               "*.06z|*.12z|*.12z|*.18z|*.18z";
    r.filterIndex = 1;
    r.initialFolder = Paths.DriveD;
    r.fileName = Paths.DataFileName;
    r.overwritePrompt = true;
    std::optional<std::string> chosen = platform::CurrentPrompts().SaveFile(r);
    if (!chosen || chosen->empty()) {
        Paths.DataFileName.clear();
        return;
    }
    Paths.DriveFileName = *chosen;
    const std::size_t slash = chosen->rfind('/');
    // The chosen folder becomes the data folder as it stands.
    Paths.DriveD = slash == std::string::npos ? Paths.DriveD : chosen->substr(0, slash + 1);
    Paths.DataFileName = slash == std::string::npos ? *chosen : chosen->substr(slash + 1);
}

// ---- Site selection and the date boxes --------------------------------------------------------

void DownloadForm::SelectSite(int row) {
    {
        // The selection runs once, also when the row was already the current one.
        const QSignalBlocker quiet(List1);
        List1->setCurrentRow(row);
    }
    List1_Click();
}

// Takes the address of the selected site, finds out which tokens it uses and opens just the date
// boxes that belong to them. flags_ and the boxes prepared here are what DownloadCode uses to
// complete the address.
void DownloadForm::List1_Click() {
    // Moving a site up or down keeps that same site selected, so its address and the values typed
    // into the date boxes still hold.
    if (reordering_) return;
    EnableSiteButtons();
    Words.MSG.clear();
    const UtcNow utc = CurrentUtc();
    // The list counts rows from 0 and Dwn.row counts from 1. No selection, -1, becomes 0 here and
    // ends in the empty address.
    const int row = List1->currentRow() + 1;
    if (Modes.TimerActive) {
        address_ = Net.TimerSource;
    } else if (row >= 1 && row <= Dwn.count()) {
        address_ = vb::LTrim(Dwn.row(row).address);
    } else {
        address_.clear();
    }
    flags_ = TokensIn(address_);
    const bool on[4] = {flags_.year, flags_.month, flags_.day, flags_.hour};
    QLabel* captions[4] = {Label9, Label10, Label11, Label12};
    QLineEdit* boxes[4] = {Text1, Text2, Text3, Text4};
    for (int i = 0; i < 4; ++i) {
        captions[i]->setEnabled(on[i]);
        boxes[i]->setEnabled(on[i]);
        if (!on[i]) continue;
        // The box goes through its own focus handler, so the starting value passes the same check
        // as a typed one. The handlers read address_, which therefore has to be set before this
        // loop.
        boxes[i]->setText("-1");
        switch (i) {
            case 0: Text1_LostFocus(); break;
            case 1: Text2_LostFocus(); break;
            case 2: Text3_LostFocus(); break;
            default: Text4_LostFocus(); break;
        }
    }
    Label13->setVisible(flags_.hour);
    SetText(Label13, "UTC hour = " + vb::Format(utc.hour, "00") + "Z");
    if (auto error = TimeTokenError(address_)) Report(*error, platform::style::Information, "Time token error");
}

// The last argument is true for an address with @YYY, the token for a four-digit year, and false
// for the plain two-digit @Y.
void DownloadForm::Text1_LostFocus() {
    const std::string t = CheckYearBox(platform::FromQString(Text1->text()), CurrentUtc().year,
                                       address_.find("@YYY") != std::string::npos);
    Text1->setText(platform::ToQString(t));
}

void DownloadForm::Text2_LostFocus() {
    Text2->setText(platform::ToQString(CheckMonthBox(platform::FromQString(Text2->text()), CurrentUtc().month)));
}

void DownloadForm::Text3_LostFocus() {
    Text3->setText(platform::ToQString(CheckDayBox(platform::FromQString(Text3->text()), CurrentUtc().day)));
}

// Unlike the three date checks, this one is not given the current UTC value; Label13 shows the
// current hour beside the boxes instead.
void DownloadForm::Text4_LostFocus() {
    Text4->setText(platform::ToQString(CheckHourBox(platform::FromQString(Text4->text()))));
}

// ---- The site table ------------------------------------------------------------------------

void DownloadForm::cmdAdd_Click() {
    ResetStatus();
    // Cleared so that a cancel from earlier is not taken for the answer of this editor.
    Words.MSG.clear();
    // The editor receives and returns a site through these six fields, so a new site has to start
    // with all of them empty.
    Net.A_s.clear();
    Net.b_s.clear();
    Net.C_s.clear();
    Net.D_s.clear();
    Net.E_s.clear();
    Net.G_s.clear();
    platform::Forms::Show("DownloadEditor", true);
    if (Words.MSG == "cancel") return;
    // The order of the values is that of the fields in DownloadSite; cmdEdit_Click uses the same
    // order.
    Dwn.sites.push_back({Net.A_s, Net.b_s, Net.C_s, Net.D_s, Net.E_s, Net.G_s});
    SaveDownload();
    FillSiteList();
    // FillSiteList has selected the first row, while the new site is the last one.
    SelectSite(List1->count() - 1);
}

void DownloadForm::cmdEdit_Click() {
    const int index = List1->currentRow();
    ResetStatus();
    if (index < 0 || index >= Dwn.count()) return;
    DownloadSite& s = Dwn.row(index + 1);
    Net.A_s = s.name;
    Net.b_s = s.address;
    Net.C_s = s.user;
    Net.D_s = s.password;
    Net.E_s = s.ftpMode;
    Net.G_s = s.httpMode;
    platform::Forms::Show("DownloadEditor", true);
    // The row is looked up again by its number, since a reference held across the modal window
    // would dangle if the table were rebuilt meanwhile. No cancel test is needed: an editor closed
    // without Save has restored the six fields, and the site is written back unchanged.
    Dwn.row(index + 1) = {Net.A_s, Net.b_s, Net.C_s, Net.D_s, Net.E_s, Net.G_s};
    SaveDownload();
    FillSiteList();
    SelectSite(index);
}

void DownloadForm::cmdDelete_Click() {
    ResetStatus();
    const int index = List1->currentRow();
    // No selection gives -1. Neither that nor a row beyond the table may reach erase, which does
    // not check its position.
    if (index < 0 || index >= Dwn.count()) return;
    Dwn.sites.erase(Dwn.sites.begin() + index);
    SaveDownload();
    FillSiteList();
}

void DownloadForm::cmdRestore_Click() {
    // The request reaches GetDownload through this global word, so it has to be set directly
    // before the call.
    Words.MSG = "restore original";
    GetDownload();
    FillSiteList();
    SaveDownload();
}

// Exchanges the entries in the table and in the list together, so that list row i still shows
// Dwn.sites[i]. With row 2 selected, rows 2 and 1 change places and the selection follows to row
// 1; row 0 has nothing above it and stays. The new order is stored when the form unloads.
void DownloadForm::SSCommand1_Click() {
    reordering_ = true;
    const int i = List1->currentRow();
    if (i >= 1 && i < Dwn.count()) {
        std::swap(Dwn.sites[static_cast<std::size_t>(i)], Dwn.sites[static_cast<std::size_t>(i - 1)]);
        QString above = List1->item(i - 1)->text();
        List1->item(i - 1)->setText(List1->item(i)->text());
        List1->item(i)->setText(above);
        List1->setCurrentRow(i - 1);
    }
    reordering_ = false;
}

// The counterpart for moving down. Of five sites, rows 0 to 3 can move and row 4 stays, as does an
// empty selection.
void DownloadForm::SSCommand2_Click() {
    reordering_ = true;
    const int i = List1->currentRow();
    if (i >= 0 && i + 1 < Dwn.count()) {
        std::swap(Dwn.sites[static_cast<std::size_t>(i)], Dwn.sites[static_cast<std::size_t>(i + 1)]);
        QString below = List1->item(i + 1)->text();
        List1->item(i + 1)->setText(List1->item(i)->text());
        List1->item(i)->setText(below);
        List1->setCurrentRow(i + 1);
    }
    reordering_ = false;
}

// Sorts by name without regard to case, comparing each place with all later ones and exchanging
// when the later name is smaller. Sites with equal names may end in a different order among
// themselves. The list is rebuilt afterwards, which moves the selection to the first row.
void DownloadForm::SSCommand4_Click() {
    auto& s = Dwn.sites;
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        for (std::size_t j = i + 1; j < s.size(); ++j)
            if (vb::UCase(s[j].name) < vb::UCase(s[i].name)) std::swap(s[i], s[j]);
    FillSiteList();
}

void DownloadForm::SSCheck1_Click() {
    // The setting uses -1 for yes; the tests elsewhere only ask whether it is nonzero.
    Dwn.AskFileName = SSCheck1->isChecked() ? -1 : 0;
    SaveDownload();
}

// ---- Buttons -------------------------------------------------------------------------------

void DownloadForm::cmdCancel_Click() {
    DownloadCancelWord = "stop";
    Words.MSG = Words.MSG == "Reprocessing" ? "stop" : "";
    // DownloadData skips its saving, and cmdDownload_Click does not offer the file for opening,
    // when they find this word.
    Words.OtherMSG = "cancel";
    if (Inet1) Inet1->Cancel();
    ResetStatus();
    NormalPointer();
    cmdCancel->setEnabled(false);
    FillSiteList();
}

// The form does not open the file itself: it leaves the request in Words.MSG and closes.
void DownloadForm::cmdLoad_Click() {
    Words.MSG = "open sounding file";
    Net.SelectorKept = 0;
    Unload(platform::unloadmode::FormCode);
}

void DownloadForm::cmdDownload_Click() {
    if (Dwn.count() == 0) {
        // A timer run that has no site to take its modes from downloads nothing: it fails.
        if (Modes.TimerActive) Report("There is no favourite site to download from.", platform::style::Information, "Download");
        return;
    }
    WHATSUB("cmdDownload");
    DownloadCode("");
    // What follows finishes the binary route only, which is complete when DownloadCode returns.
    // FTP has done its own finishing and the text route is still running. Net.HTTPmode may hold
    // Binary from an earlier site, so FTP addresses have to be ruled out separately.
    if (Net.HTTPmode != "Binary" || vb::UCase(vb::Left(address_, 3)) == "FTP" || selectMode_) return;
    if (Words.MSG == "Error") return;  // the binary route failed: nothing to open
    if (Words.OtherMSG != "cancel" && !Modes.DownloadMode) {
        SetOpenCaption(cmdLoad, Paths.DataFileName);
        cmdLoad->setEnabled(true);
        cmdLoad->setFocus();
    }
    Words.MSG.clear();
    Ding();
    if (Modes.TimerActive) Unload(platform::unloadmode::FormCode);
}

// False before the first transfer. RunListedDownload waits on this, because the text route
// outlives the call that started it.
bool DownloadForm::busy() const { return Inet1 && !Inet1->finished(); }

// ---- The download driver -------------------------------------------------------------------

void DownloadForm::DownloadCode(const std::string& command) {
    // The command is empty for a click or a timer run; otherwise it is an entry that brings its
    // own address, logon and folder. When this returns, FTP and binary downloads are over while a
    // text transfer goes on. Exceptions end in ErrorTrap and do not reach the caller.
    WHATSUB("DownloadCode");
    if (!Modes.DownloadMode) cmdCancel->setEnabled(true);
    // These three describe the current run only; without the reset, RunListedDownload could read
    // the result of an earlier one.
    savedNothing_ = false;
    listedFailure_.clear();
    listedSaved_ = false;
    try {
        // 2. The hour.
        if (flags_.hour) {
            const double hour = HourValue(platform::FromQString(Text4->text()));
            // Both ends are allowed, so 24 passes and 25 is refused. An address without an hour
            // token skips the test, because its hour box is not in use.
            if (hour < 0 || hour > 24) {
                Report("Hour value must be between 00 and 24", platform::style::Information, "Invalid hour value");
                return;
            }
        }
        // 3-5.
        if (!Modes.DownloadMode) {
            Hourglass();
            ResetStatus();
            DisableSiteButtons();
        }
        Words.OtherMSG.clear();
        AlertResults.BatchRun = -1;
        const int index = List1->currentRow();
        if (index < 0) {
            platform::CurrentServices().Beep();
            if (Modes.TimerActive || Net.ListedRun)
                Report("No site is selected.", platform::style::Information, "Download");
            return;
        }
        // 6. The site and the working address.
        long row = index + 1;
        std::string address;
        if (Modes.TimerActive) {
            // The timer supplies only an address. Logon and transfer mode come from the first site
            // with that address, compared without leading blanks as List1_Click does. If none
            // matches, row stays on the selected entry and its modes are used.
            address = Net.TimerSource;
            for (long i = 1; i <= Dwn.count(); ++i) {
                if (vb::LTrim(Dwn.row(i).address) == Net.TimerSource) {
                    row = i;
                    break;
                }
            }
        } else if (command.empty()) {
            address = vb::LTrim(Dwn.row(row).address);
        } else {
            const DownloadCommand c = ParseDownloadCommand(command);
            address = c.address;
            Net.FTPhost = c.ftpHost;
            Net.FTPuser = c.user;
            Net.FTPpassword = c.password;
            Net.DownloadType = c.downloadType;
            Dwn.AskFileName = 0;
            SSCheck1->setChecked(false);
            Paths.DriveD = c.folder;
        }
        const DownloadSite& site = Dwn.row(row);
        // 7. The date tokens.
        const std::array<std::string, 4> boxes = {platform::FromQString(Text1->text()), platform::FromQString(Text2->text()),
                                                  platform::FromQString(Text3->text()), platform::FromQString(Text4->text())};
        // ReplaceTokens changes address in place. When it names a missing token the run ends here,
        // before a file name is derived or a transfer started.
        if (auto missing = ReplaceTokens(address, flags_, boxes)) {
            Report(MissingTokenMessage(address, *missing), platform::style::Information, "URL error");
            NormalPointer();
            EnableSiteButtons();
            return;
        }
        // From here on address_ is the completed address, which cmdDownload_Click tests for its
        // route and DownloadData displays. The site table keeps the tokens, so the next run fills
        // them afresh.
        address_ = address;
        // 8. Select mode: the address is handed back, nothing is downloaded.
        if (selectMode_) {
            // In the exchange with the editor this field holds the FTP user; here it carries the
            // finished address to the caller.
            Net.C_s = address;
            Unload(platform::unloadmode::FormCode);
            NormalPointer();
            return;
        }
        // 9. The local file name.
        Paths.DataFileName = FileNameFromAddress(address, NetAddresses.WyomingHost);
        // 10. The route.
        if (vb::UCase(vb::Left(address, 3)) == "FTP") {
            // 11. FTP.
            Net.F_s = Paths.DriveD;
            bool backup = false;
            std::string target;
            if (Dwn.AskFileName && !Modes.TimerActive) {
                AskSaveName();
                if (Paths.DataFileName.empty()) {
                    EnableSiteButtons();
                    NormalPointer();
                    Frame1->show();
                    return;
                }
                target = Paths.DriveD + Paths.DataFileName;
                if (vb::FileExists(target)) {
                    // An existing file of the chosen name is moved to the working folder so that a
                    // failed transfer can put it back. backup is set only when the move succeeded,
                    // so the restoring step below does not run without a kept copy.
                    const std::string keep = WorkingFolder() + Paths.DataFileName;
                    std::remove(keep.c_str());
                    if (std::rename(target.c_str(), keep.c_str()) == 0) backup = true;
                }
            }
            Net.ModeMSG = "Download";
            // The outcome is read from this field once the modal FTPing window has closed;
            // clearing it keeps an earlier complete from passing for this transfer's.
            Net.FTPkind.clear();
            Frame1->hide();
            // For a command these four fields have already been filled from its parsed text and
            // must not be replaced by the values of the selected site.
            if (command.empty()) {
                Net.FTPhost = address;
                Net.FTPuser = site.user;
                Net.FTPpassword = site.password;
                Net.DownloadType = site.ftpMode;
            }
            platform::Forms::Show("FTPing", true);
            // The failed transfer may have left part of a file under the target name, so that is
            // removed before the kept copy returns to its place.
            if (Net.FTPkind != "complete" && backup) {
                std::remove(target.c_str());
                std::rename((WorkingFolder() + Paths.DataFileName).c_str(), target.c_str());
                Frame1->show();
                SetText(Label6, "FTP error, download aborted.");
            } else if (command.empty()) {
                SetOpenCaption(cmdLoad, BaseName(Net.F_s));
                cmdLoad->setEnabled(true);
                cmdLoad->setFocus();
                SetText(Label8, Net.F_s);
                SetText(Label7, address);
                if (!Net.F_s.empty()) SetText(Label6, "Download complete");
                SetText(Label5, "File saved.  Size =" + vb::Str(Net.iL1));
            }
            if (Net.FTPkind == "complete") listedSaved_ = true;
            // Runs without a user need the failure recorded whether or not there was an old file
            // to put back.
            if ((Modes.TimerActive || Net.ListedRun) && Net.FTPkind != "complete")
                Report("FTP error, download aborted.", platform::style::Information, "FTP download");
            if (!command.empty()) {
                NormalPointer();
                Frame1->show();
                return;
            }
            if (Modes.TimerActive) {
                Ding();
                Unload(platform::unloadmode::FormCode);
            } else {
                EnableSiteButtons();
            }
        } else {
            Net.HTTPmode = site.httpMode;
            // Only the exact word Text takes the route that runs on by itself; any other mode,
            // also an empty one, is read as binary.
            if (Net.HTTPmode == "Text") {
                // 13. The text route: the transfer runs on; its events finish the download.
                platform::TransferEvents events;
                events.stateChanged = [this](int s) { Inet1_StateChanged(s); };
                // The -1 makes ReceptionProgress look up the announced size in the transfer's own
                // result.
                events.progress = [this](long long now, long long) { ReceptionProgress(now, -1); };
                platform::TransferRequest r;
                r.url = address;
                // Returns while the transfer is still going. The member keeps hold of it for the
                // callbacks, for busy and for Cancel.
                Inet1 = platform::Transfer::Start(r, events);
            } else {
                // 12. The binary route.
                const std::string text = GetURL(address);
                if (Dwn.AskFileName && !Modes.TimerActive) {
                    AskSaveName();
                    // The question comes after the read, so dismissing the dialog drops a body
                    // that has already arrived, and nothing is written.
                    if (Paths.DataFileName.empty()) {
                        Words.OtherMSG = "cancel";
                        NormalPointer();
                        Frame1->show();
                        return;
                    }
                }
                const std::string path = Paths.DriveD + Paths.DataFileName;
                // The closing line break makes the file two bytes longer than the size shown
                // below: 5000 received bytes are stored as 5002.
                vb::WriteFileAtomic(path, text + kCrLf);
                listedSaved_ = true;
                SSPanel1->setValue(0);
                SetText(Label8, path);
                SetText(Label6, "Download complete");
                SetText(Label5, "File saved.   Size =" + vb::Str(static_cast<long>(text.size())));
                EnableSiteButtons();
                repaint();
            }
        }
        // 14.
        NormalPointer();
        // The FTP route hides this frame before FTPing opens; the other routes find it already
        // visible.
        Frame1->show();
    } catch (...) {
        ErrorTrap();
    }
}

// Fetches the address and returns the body, and does not return before the transfer has finished.
// Events are still handled during the wait, so the Cancel button works. A failure is thrown as
// BadUrl and handled by the catch in DownloadCode.
std::string DownloadForm::GetURL(const std::string& address) {
    SetText(Label8, Paths.DataFileName);
    SetText(Label7, address);
    SetText(Label6, "Downloading BINARY file . . .");
    SetText(Label5, "Download in progress . . .");
    SSPanel1->setValue(0);
    Words.OtherMSG.clear();
    std::string url = address;
    // Only an address without a scheme gets one, so an https address is left as it is.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) url = "http://" + url;
    platform::TransferRequest r;
    r.url = url;
    r.userAgent = "Get HTML Source Code Program";
    int step = 0;
    platform::TransferEvents events;
    events.progress = [&](long long now, long long) {
        // The bar counts whole kilobytes here, not percent: 51200 bytes show as 50, and from
        // 102400 bytes on it stays full.
        step = std::min(100, static_cast<int>(now / 1024));
        SSPanel1->setValue(step);
    };
    Inet1 = platform::Transfer::Start(r, events);
    // The second owner keeps this transfer and its result alive until the end of the method, even
    // if Inet1 is given another transfer meanwhile.
    std::shared_ptr<platform::Transfer> t = Inet1;
    // While this is set, Form_QueryUnload refuses to close the window.
    waiting_ = true;
    platform::WaitFor([&] { return t->finished(); });
    waiting_ = false;
    // A negative contentLength means that no size was announced, and the length test is then
    // skipped. With 1000 bytes announced, a body of 900 counts as broken.
    const platform::TransferResult& res = t->result();
    // A refused or broken transfer, an error page or a body shorter than announced is a bad
    // address, never data.
    if (!res.ok || res.responseCode >= 400 ||
        (res.contentLength >= 0 && static_cast<long long>(res.body.size()) < res.contentLength))
        throw vb::RuntimeError(progerr::BadUrl);
    SSPanel1->setValue(0);
    SetText(Label6, "Download complete");
    SetText(Label5, "");
    return res.body;
}

// ---- The reception of the text route ---------------------------------------------------------

void DownloadForm::ReceptionProgress(long long received, long long announced) {
    // A negative size asks for the one in the transfer's result. If that is not known either there
    // is no percentage to show, and bar and label stay as they are.
    if (announced < 0) {
        if (!Inet1 || Inet1->result().contentLength <= 0) return;
        announced = Inet1->result().contentLength;
    }
    if (announced <= 0) return;
    // Multiplying first matters in whole numbers: 2500 of 10000 bytes give 25, while dividing
    // first would give 0. More bytes than announced still show as 100.
    SSPanel1->setValue(static_cast<int>(std::min<long long>(100, received * 100 / announced)));
    SetText(Label5, "Received " + Kb(received) + "KB of " + Kb(announced) + "KB ...");
}

void DownloadForm::Inet1_StateChanged(int State) {
    // DownloadData lets events run while it saves. A state reported during that time must not
    // overwrite its status lines or start it a second time.
    if (Words.MSG == "downloading") return;
    // The empty first entry lines the texts up with the state numbers, which start at 1. States 11
    // and 12, failure and completion, have no text here and are handled below.
    static const char* kTexts[] = {"",          "Host Resolving Host", "Host Resolved",      "Connecting",
                                   "Connected", "Requesting",          "Request Sent",       "Receiving Response",
                                   "Response Received", "Disconnecting", "Disconnected"};
    if (State >= 1 && State <= 10) {
        SetText(Label6, kTexts[State]);
        if (State == 10) NormalPointer();
        return;
    }
    const platform::TransferResult* res = Inet1 ? &Inet1->result() : nullptr;
    // A status of 400 or more, or a body shorter than announced, failed like a broken transfer.
    if (State == 12 && res &&
        (res->responseCode >= 400 ||
         (res->contentLength >= 0 && static_cast<long long>(res->body.size()) < res->contentLength)))
        State = 11;
    // Also reached by a completed transfer that the test above has turned into a failure. A timer
    // run records the error and closes the window, a listed run only records it, and an
    // interactive run shows a box and stays open.
    if (State == 11) {
        Ding();
        // Str leaves a blank where a minus sign would stand, so a code of 404 reads as Error 404
        // followed by the server's reason. Without a result the number is 0.
        const std::string text = "Error" + vb::Str(res ? res->responseCode : 0L) + ": " + (res ? res->responseInfo : "");
        if (Modes.TimerActive) {
            Report(text, platform::style::OKOnly, "Internet problem");
            Words.MSG = "Error";
            Unload(platform::unloadmode::FormCode);
            return;
        }
        // The list's run closes the window when the entry is over.
        if (Net.ListedRun) {
            Report(text, platform::style::OKOnly, "Internet problem");
            return;
        }
        if (Sys.StartMode_s != "Timer") {
            SetText(Label6, "Error");
            platform::CurrentPrompts().MsgBox(text + kCrLf2 + "Try again later.", platform::style::OKOnly,
                                              "Internet problem");
            return;
        }
        ShowMessages(" Internet problem", text, Sys.Continuous ? -15 : 0);
        Words.MSG = "Error";
        Unload(platform::unloadmode::FormCode);
        return;
    }
    if (State == 12) {
        DownloadData();
        if (Words.OtherMSG != "cancel" && !Modes.DownloadMode) {
            SetOpenCaption(cmdLoad, Paths.DataFileName);
            cmdLoad->setEnabled(true);
            cmdLoad->setFocus();
        }
        Words.MSG.clear();
        // Has to follow the clearing above, which also wipes an Error written by Report;
        // savedNothing_ brings the failure of a timer run back.
        if (Modes.TimerActive && savedNothing_) Words.MSG = "Error";
        Ding();
        if (Modes.TimerActive) Unload(platform::unloadmode::FormCode);
    }
    // A timer run has just unloaded the form, so its label is left alone.
    if (!Modes.TimerActive) Label6->repaint();
}

// Saves the finished response: it settles the size from the headers, asks for a name if that is
// wanted, writes the file and, outside timer runs, tests the contents and rewrites them if needed.
// When nothing is saved because of a cancel or an exception, Words.OtherMSG is left as cancel, and
// Inet1_StateChanged then does not offer the file.
void DownloadForm::DownloadData() {
    WHATSUB("DownloadForm-DownloadData");
    Words.MSG = "downloading";
    SetText(Label6, "Receiving data ...");
    SetText(Label7, address_);
    SetText(Label8, Paths.DriveD + Paths.DataFileName);
    const platform::TransferResult& res = Inet1->result();
    try {
        const std::string& headers = res.headers;
        std::size_t lengthAt = headers.find("Content-Length:");
        // The search is case-sensitive and servers differ in their spelling, so two forms are
        // tried, here and for the content type.
        if (lengthAt == std::string::npos) lengthAt = headers.find("Content-length:");
        // Without a length, a content type is enough for the response to count as genuine, and the
        // size of the body stands in for the announced one. A response with neither header is
        // refused and nothing is written.
        if (lengthAt == std::string::npos) {
            std::size_t typeAt = headers.find("Content-Type:");
            if (typeAt == std::string::npos) typeAt = headers.find("Content-type:");
            if (typeAt == std::string::npos) {
                Report(address_ + kCrLf2 + "The above link is not a valid address.", platform::style::Information,
                       "File not found");
                savedNothing_ = true;
                ResetStatus();
                Paths.DataFileName.clear();
                EnableSiteButtons();
                ShowDataFolder();
                NormalPointer();
                return;
            }
            RichTextBox1 = res.body;
            announced_ = static_cast<long long>(RichTextBox1.size());
        } else {
            // 15 is the length of the header name with its colon. From a line with the value 5120
            // the text up to the carriage return is cut out and read as the number 5120; without a
            // carriage return the rest of the headers is taken, and Val stops at the first
            // character that is not part of a number.
            const std::size_t from = lengthAt + 15;
            const std::size_t cr = headers.find('\r', from);
            announced_ = vb::CLng(vb::Val(headers.substr(from, cr == std::string::npos ? std::string::npos : cr - from)));
            NormalPointer();
            RichTextBox1 = res.body;
            ReceptionProgress(static_cast<long long>(RichTextBox1.size()), announced_);
        }
        // 6. Saving.
        Hourglass();
        SetText(Label5, "");
        SetText(Label6, "Saving data ...");
        if (Dwn.AskFileName && !Modes.TimerActive) {
            AskSaveName();
            if (Paths.DataFileName.empty()) {
                // Turns a dismissed dialog into a cancel, so the saving block below is passed over
                // and the status lines go back to Idle.
                Words.OtherMSG = "cancel";
                SSPanel1->setValue(0);
                savedNothing_ = true;
            }
        }
        if (Words.OtherMSG != "cancel") {
            // 7. A data folder that is not there gives way to the program folder.
            if (!FolderExists(Paths.DriveD)) Paths.DriveD = Paths.DriveP;
            platform::DoEvents();
            const std::string path = Paths.DriveD + Paths.DataFileName;
            vb::WriteFileAtomic(path, RichTextBox1 + kCrLf);
            listedSaved_ = true;
            // 8. The reformat check, in interactive runs.
            if (!Modes.TimerActive) {
                SetText(Label6, "Testing data contents ...");
                // The test reads the file back, so it sees what was stored, the added line break
                // included.
                const std::string saved = vb::ReadFileBytes(path);
                if (NeedsReformat(saved, announced_)) {
                    SetText(Label6, "Please standby ... reformatting datafile ...");
                    Words.MSG = "Reprocessing";
                    const long long announced = announced_;
                    const std::string out = ReformatText(saved, [this, announced](long long counter) {
                        // An announced size of 0 would mean a division by zero, so the bar then
                        // stays where it is.
                        if (announced > 0)
                            SSPanel1->setValue(static_cast<int>(std::min<long long>(100, counter * 100 / announced)));
                        SetText(Label5, "Processed " + Kb(counter) + "KB of " + Kb(announced) + "KB ...");
                        platform::DoEvents();
                        return Words.MSG != "stop";
                    });
                    SetText(Label6, "Saving data ... final stage ...");
                    // The text as received is already on disk under this name and is replaced only
                    // now, when the reformatted version is complete in memory.
                    vb::WriteFileAtomic(path, out);
                }
                SSPanel1->setValue(0);
                SetText(Label8, path);
                SetText(Label6, "Download complete");
                SetText(Label5, "File saved.   Size =" + Kb(announced_) + "KB");
            }
        }
    } catch (...) {
        Report("Internet connection problem", platform::style::Critical, "Download problem");
        savedNothing_ = true;
        // Makes the rest of the method, and the caller, treat the exception like a cancel: the
        // status lines are reset and no file is offered for opening.
        Words.OtherMSG = "cancel";
    }
    // 9.
    EnableSiteButtons();
    // The folder may have changed during the run, through the save dialog or through the fallback
    // to the program folder.
    ShowDataFolder();
    if (Words.OtherMSG == "cancel") ResetStatus();
    NormalPointer();
}

// ---- Entry points --------------------------------------------------------------------------

void RegisterInternetWindows() {
    // Forms are found by these texts, so each must be spelt as in the Show and Load calls, such as
    // those for DownloadEditor and FTPing in this form.
    platform::Forms::Register<DownloadForm>("DownloadForm");
    platform::Forms::Register<DownloadEditor>("DownloadEditor");
    platform::Forms::Register<DownloadFormVideos>("DownloadFormVideos");
    platform::Forms::Register<FTPform>("FTPform");
    platform::Forms::Register<FTPing>("FTPing");
    platform::Forms::Register<Messages>("Messages");
}

void ShowDownloadForm() {
    RegisterInternetWindows();
    platform::Forms::Show("DownloadForm", true);
}

// Runs one entry of the list to its end with nobody at the screen. An empty return value means
// that a file was saved; any other text is the reason for the failure.
std::string RunListedDownload(const std::string& entry) {
    RegisterInternetWindows();
    // Nobody is there to answer a box or close a window: every failure of the entry is kept.
    struct Listed {
        Listed() { Net.ListedRun = true; }
        // Done in a destructor so that the flag falls on every way out, also when an exception
        // passes through.
        ~Listed() { Net.ListedRun = false; }
    } listed;
    // Loading fills the site list and selects its first row. DownloadCode needs a selected row
    // even though the entry brings its own address; with an empty list the run fails for want of a
    // selection.
    auto& form = platform::Forms::Load<DownloadForm>("DownloadForm");
    // Becomes null if the form is destroyed while the transfer runs, which is why each use after
    // the download tests it first.
    QPointer<DownloadForm> f = &form;
    // A command string switches the file-name question off for its own run only.
    const int16_t ask = Dwn.AskFileName;
    form.DownloadCode(entry);
    // The program ends after the list: every transfer is awaited.
    platform::WaitFor([&] { return !f || !f->busy(); });
    Dwn.AskFileName = ask;
    // This text stands if the form is gone; a form that still exists replaces it with its own
    // account below.
    std::string failure = "the download window closed before the transfer ended";
    if (f) {
        failure = f->listedFailure();
        // A transfer that ended without saving a file and without saying why still failed.
        if (failure.empty() && !f->listedSaved()) failure = "no file was saved";
        f->Unload(platform::unloadmode::FormCode);
    }
    return failure;
}

}  // namespace velt
