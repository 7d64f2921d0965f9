/*
 * Lets the user pick one or more soundings from a listing, with two helper dialogs: one narrows
 * the listing by WMO region or block, the other picks a scan mode. A load calls ChooseSounding,
 * which repeats ChooseOnce until it has an answer. ChooseOnce loads the list window, whose
 * Form_Load builds the listing, then shows it modally or operates it by code, and reads what
 * PlotChoice left in FileListResult. The windows talk through program-wide state: the words in
 * Words, the settings in Sys, the listing in Index and Selector, and ScanModeChoice.
 * InstallFileList must run first, since the windows are opened by registered name.
 */
#include "tools/selector/ui/FileListWindow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/StartupState.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/SelectorListing.h"
#include "sounding/SoundingIndex.h"
#include "sounding/TextHelpers.h"
#include "xsection/AddSoundings.h"
#include "xsection/SectionFileList.h"
#include "xsection/SectionState.h"
#include "xsection/SelectionOptions.h"

namespace velt {

namespace {

namespace st = platform::style;

// These names serve both as the key a form is registered under in InstallFileList and as the key
// it is shown, loaded and unloaded by, so the uses must stay the same string.
constexpr const char* kFileList = "FileList";
constexpr const char* kFilterListing = "FilterListing";
constexpr const char* kDataSelector = "DataSelector";
// Key codes and the Ctrl bit as the Form_KeyDown handlers receive them; the event filters below
// compare Qt's own key values instead.
constexpr int kKeyEnter = 13, kKeyEscape = 27, kKeyF = 70, kCtrlMask = 2;
constexpr double kTwips = 15;  // twips per pixel of the nominal screen

// Returns the pointer it was given, with its own type, so that a widget can be created, named and
// assigned in one expression.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// Truncates toward zero: 100 twips give 6 pixels. A whole number of pixels multiplied by kTwips
// comes back unchanged, so saving and reloading a place does not make it drift.
int Px(double twips) { return static_cast<int>(twips / kTwips); }

// The listings that can be filtered. The same test governs the FILTER button, Ctrl+F and the
// filtering in Form_Load, so the three stay in step. Flags in this program hold -1 for true.
bool CodedOrStations() { return Selector.ListForm_s == "CODED" || Index.MultiStationList == -1; }

// The Soundingram's scanner lists its file: it steps through many soundings of it, so they are
// chosen together as for a section.
bool GramScannerListing() {
    return Modes.SoundingramMode == -1 && Gram.GramSoundings == -1 && Modes.ScanMode == -1;
}

// The standard 16-colour palette.
QColor Palette16(int k) {
    static const QColor colours[16] = {
        {0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},   {128, 0, 0},   {128, 0, 128},
        {128, 128, 0},   {192, 192, 192}, {128, 128, 128}, {0, 0, 255},  {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    // The mask keeps the index within the table whatever is passed: 16 wraps to 0, for instance.
    return colours[k & 15];
}

// Raised while the window itself changes a list's selection, which is no choice of the user.
struct ScopedFlag {
    // Raises the flag for the enclosing scope. The destructor lowers it rather than restoring its
    // earlier value, so two guards on the same flag must not be nested: the inner one would lower
    // it for the rest of the outer scope.
    explicit ScopedFlag(bool& f) : flag(f) { flag = true; }
    ~ScopedFlag() { flag = false; }
    bool& flag;
};

// A null item gives an empty string, so callers may pass the result of a row lookup that found
// nothing.
std::string ItemText(const QListWidgetItem* item) { return item ? platform::FromQString(item->text()) : std::string(); }

// The types whose transferred soundings carry their number in the file.
bool NumberedType(const std::string& f) {
    // Compared whole and case-sensitively, so a listing type that merely begins with one of these
    // names does not count.
    static const char* const types[] = {"German", "Radiometric", "ACTA", "Leosphere", "Lidar",
                                        "DeTect", "Mitsubishi", "Sodar", "RemTech", "IGRA",
                                        "FSL", "HALO/Stare", "Scintec", "LAP", "NASA wind profiler"};
    return std::any_of(std::begin(types), std::end(types), [&](const char* t) { return f == t; });
}

// The scan modes recorded in RDXscans.txt: its count, then one mode per record.
std::vector<std::string> RecordedScanModes() {
    vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveUser + "RDXscans.txt");
    // A count of zero or less leaves the result empty, which SSCommand6_Click takes as having no
    // scan modes to offer.
    const long n = in.readLong();
    std::vector<std::string> modes;
    for (long k = 0; k < n; ++k) modes.push_back(in.readString());
    return modes;
}

}  // namespace

// ---- FileList ---------------------------------------------------------------------------------

FileListForm::FileListForm() : platform::Form(kFileList) {
    auto* client = new QWidget(this);
    auto* box = new QVBoxLayout(client);
    auto* columns = new QHBoxLayout;
    cmdWMO = Named(new QPushButton("WMO", client), "cmdWMO");
    cmdICAO = Named(new QPushButton("ICAO", client), "cmdICAO");
    cmdStation = Named(new QPushButton("Station Name/Location", client), "cmdStation");
    cmdSREF = Named(new QPushButton("SREF Members", client), "cmdSREF");
    cmdData = Named(new QPushButton("Date/Data . . .", client), "cmdData");
    cmdSREF->hide();
    for (QPushButton* b : {cmdWMO, cmdICAO, cmdStation, cmdSREF, cmdData}) columns->addWidget(b);
    columns->addStretch();
    SSPanel1 = Named(new QLabel(client), "SSPanel1");
    SSPanel1->setAlignment(Qt::AlignCenter);
    SSPanel1Flood = Named(new QProgressBar(client), "SSPanel1Flood");
    SSPanel1Flood->setRange(0, 100);
    SSPanel1Flood->setTextVisible(false);
    SSPanel1Flood->hide();
    List1 = Named(new QListWidget(client), "List1");
    List2 = Named(new QListWidget(client), "List2");
    // With MultiSelection a plain click toggles a row, so a transfer can be gathered without
    // holding Ctrl. List1 keeps Qt's default of one selected row, which suits a plot.
    List2->setSelectionMode(QAbstractItemView::MultiSelection);
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::TypeWriter);
    for (QListWidget* l : {List1, List2}) {
        l->setFont(fixed);
        // Enter, Escape and focus changes in either list pass through this form's eventFilter
        // before the list handles them.
        l->installEventFilter(this);
    }
    SSPanel2 = Named(new QLabel("Select sounding to plot   -or-   Press ESC to exit.", client), "SSPanel2");
    // A label does not paint its background by default; without this the background set by
    // SetPanelColours would not show.
    SSPanel2->setAutoFillBackground(true);
    auto* commands = new QHBoxLayout;
    SSCommand1 = Named(new QPushButton("PLOT", client), "SSCommand1");
    SSCommand3 = Named(new QPushButton("Select All", client), "SSCommand3");
    SSCommand5 = Named(new QPushButton("Select Some", client), "SSCommand5");
    SSCommand4 = Named(new QPushButton("De-Select All", client), "SSCommand4");
    SSCommand7 = Named(new QPushButton("MAP", client), "SSCommand7");
    SSCommand2 = Named(new QPushButton("FILTER", client), "SSCommand2");
    SSCommand6 = Named(new QPushButton("Available Scan Modes ()", client), "SSCommand6");
    cmdSREFmerge = Named(new QPushButton("Merge SREF Members", client), "cmdSREFmerge");
    for (QPushButton* b : {SSCommand1, SSCommand3, SSCommand5, SSCommand4, SSCommand7}) commands->addWidget(b);
    commands->addStretch();
    // FILTER, the scan modes and the ensemble merge stay at the right end of the row.
    for (QPushButton* b : {SSCommand2, SSCommand6, cmdSREFmerge}) commands->addWidget(b);
    box->addLayout(columns);
    box->addWidget(SSPanel1);
    box->addWidget(SSPanel1Flood);
    box->addWidget(List1, 1);
    box->addWidget(List2, 1);
    box->addWidget(SSPanel2);
    box->addLayout(commands);
    setCentralWidget(client);
    SetKeyPreview(true);

    // The numbers are the column codes ColumnClick stores in Sys.SortMode, so they are part of the
    // kept setting and not just positions in the row.
    const std::pair<QPushButton*, int> columnButtons[] = {{cmdWMO, 1}, {cmdICAO, 2}, {cmdStation, 3}, {cmdData, 4}, {cmdSREF, 5}};
    for (const auto& [button, column] : columnButtons)
        connect(button, &QPushButton::clicked, this, [this, c = column] { ColumnClick(c); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
    connect(SSCommand5, &QPushButton::clicked, this, [this] { SSCommand5_Click(); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    connect(SSCommand7, &QPushButton::clicked, this, [this] { SSCommand7_Click(); });
    connect(cmdSREFmerge, &QPushButton::clicked, this, [this] { cmdSREFmerge_Click(); });
    // Both lists exist for the life of the window but one is in use. The first test ignores the
    // other list, and selecting_ ignores changes made by code, such as clearing or refilling,
    // which would otherwise enable PLOT with nothing chosen by the user.
    for (QListWidget* l : {List1, List2}) {
        // A choice by mouse or by keys alike (an arrow key moves the single choice of List1).
        connect(l, &QListWidget::itemSelectionChanged, this, [this, l] {
            if (l == ActiveList() && !selecting_) Chosen();
        });
        connect(l, &QListWidget::itemDoubleClicked, this, [this] {
            platform::SetMousePointer(this, platform::pointer::Hourglass);
            PlotChoice();
        });
    }
}

void FileListForm::Form_Load() {
    WHATFORM("FileList");
    LogCheck("FileList:Load:110");
    // The batch flag belongs to the caller and must outlive the reset; the rest of the result is
    // wiped so that an answer, an Escape or a map request from an earlier listing cannot be taken
    // for this one.
    const int16_t batchLoadRun = FileListResult.BatchLoadRun;
    FileListResult = {};
    FileListResult.BatchLoadRun = batchLoadRun;
    StartSelectorListing();
    if (!velt::Load.DataFormX.empty()) Index.SoundingListAll = Index.SoundingList;
    const std::string& form = Selector.ListForm_s;
    SSCommand2->setText(Sys.FilterListingOn == -1 ? "FILTER is ON" : "FILTER is OFF");
    // The mode. A section built unseen reads its file as a plain load (no open dialog), yet
    // its soundings go to the section.
    const bool scanner = GramScannerListing();
    // Decides the mode for the life of this window: which list is active, which buttons show, and
    // whether PlotChoice writes a transfer file or answers with one sounding.
    transfer_ = Words.LoadType_s == "VELTCROS" || Section.Hidden() || scanner;
    limit_ = kTransferLimit;
    List1->setVisible(!transfer_);
    List2->setVisible(transfer_);
    SSCommand1->setText(transfer_ ? "TRANSFER" : "PLOT");
    if (!transfer_ && BeginsWith(form, "CARDS")) {
        cmdICAO->hide();
        for (QPushButton* b : {cmdWMO, cmdStation, cmdData}) b->setEnabled(false);
    }
    // The place kept in the system settings.
    LogCheck("FileList:Load:111  FileListTop =" + vb::Str(Sys.FileListTop));
    LogCheck("FileList:Load:112  FileListLeft =" + vb::Str(Sys.FileListLeft));
    LogCheck("FileList:Load:113  FileListWidth =" + vb::Str(Sys.FileListWidth));
    LogCheck("FileList:Load:114  FileListHeight =" + vb::Str(Sys.FileListHeight));
    move(Px(Sys.FileListLeft), std::max(Px(Sys.FileListTop), 0));
    resize(Px(Sys.FileListWidth), Px(Sys.FileListHeight));
    // The command row by mode and type.
    const bool selecting = transfer_;
    for (QPushButton* b : {SSCommand3, SSCommand4, SSCommand5}) b->setVisible(selecting);
    // A transfer offers the map for coded or station listings unless the scanner opened it; a
    // plain plot offers it for TLP as well.
    SSCommand7->setVisible(selecting ? CodedOrStations() && !scanner : CodedOrStations() || form == "TLP");
    SSCommand2->setVisible(CodedOrStations());
    SSCommand6->setVisible(false);
    cmdSREFmerge->setVisible(false);
    LogCheck("FileList:Load:210");
    if (!transfer_) {
        if (form == "Radiometric") {
            SSCommand6->setVisible(true);
            // The word "update" makes SSCommand6_Click count the recorded modes, set the button's
            // caption and visibility, and return before it opens a dialog. It is cleared
            // afterwards so that a real click on the button is not taken for an update.
            Words.MSG = "update";
            SSCommand6_Click();
            Words.MSG.clear();
        }
        if (form == "BUFKIT SREF") cmdSREFmerge->setVisible(true);
    }
    // A location listing reuses the four column buttons under other captions; their column codes
    // stay the same. The header captions applied further down skip this case so as not to
    // overwrite these.
    if (form == "Radiometric" && Selector.RadioLocationList == -1) {
        const std::pair<QPushButton*, const char*> locations[] = {
            {cmdWMO, "Location"}, {cmdICAO, "City"}, {cmdStation, "State"}, {cmdData, "Country"}};
        for (const auto& [b, caption] : locations) {
            b->setText(caption);
            b->setEnabled(true);
        }
    }
    LogCheck("FileList:Load:220");
    const SelectorHeaders h = SetHeaders();
    for (QPushButton* b : {cmdWMO, cmdICAO, cmdStation, cmdData}) b->setVisible(h.columnButtons);
    // The loop above has just set the visibility of the four buttons together, which would bring
    // back the ICAO button hidden earlier for a CARDS listing.
    if (h.columnButtons && !transfer_ && BeginsWith(form, "CARDS")) cmdICAO->hide();
    if (h.columnButtons && Selector.RadioLocationList != -1) {
        cmdStation->setText(platform::ToQString(h.station));
        cmdData->setText(platform::ToQString(h.data));
    }
    cmdSREF->setVisible(h.srefShown);
    SSPanel1->setVisible(!h.columnButtons);
    SSPanel1->setText(platform::ToQString(h.panelText));
    RefreshCaption();
    // Order matters: Fill merely copies Selector.ShownItems into the widget, so the listing has to
    // be made before it is filled.
    MakeList(0);
    Fill();
    if (CodedOrStations()) {
        // Keeps the unfiltered list and its count before the filter is applied. SSCommand2_Click
        // restores both from here when the filter is switched off. While ListCopyMade stays -1
        // this block is passed over, so a count already narrowed by the filter is not stored as
        // the full one.
        if (Index.ListCopyMade != -1 && Snd.VSFLoaded != -1) {
            Selector.NumVeltsAll = Index.NumVelts;
            Index.ListCopyMade = -1;
            Index.SoundingListAll = Index.SoundingList;
        }
        if (Sys.FilterListingOn == -1) {
            FilterData(0);
            Fill();
        }
        RefreshCaption();
    }
    // Nothing is chosen yet. Chosen enables these two when the user picks a row, and
    // SSCommand3_Click does so after a selection by rule.
    SSCommand1->setEnabled(false);
    SSCommand4->setEnabled(false);
    SetPanelColours(7, 0);
    LogCheck("FileList:Load:300");
}

void FileListForm::Form_Activate() {
    // Assumes that nothing will be chosen: if the window is closed now, the load finds this word.
    // PlotChoice empties it once a single sounding is taken.
    Words.MSG = "NOFILE";
    LogCheck("FileList:Focus:100  F_ListMode = " + vb::Str(Sys.FilterListingOn));
    LogCheck("FileList:Focus:101  ZeroMode = " + vb::Str(Selector.ZeroMode));
    // focusShown_ is raised before the message opens, because closing the message can activate
    // this window again and would otherwise repeat it. SSCommand2_Click lowers it, so a changed
    // filter can warn anew.
    if (Sys.FilterListingOn == -1 && Selector.ZeroMode == -1 && !focusShown_) {
        focusShown_ = true;
        platform::CurrentPrompts().MsgBox("The Listing Filter may be too restrictive ... no soundings were found.",
                                          st::Information, "The Listing Filter is ON");
        SSCommand2->show();
        SSCommand2->setFocus();
        return;
    }
    ActiveList()->setFocus();
}

void FileListForm::Fill() {
    // Clearing a list that has a selection emits a selection change; the guard keeps that from
    // reaching Chosen.
    const ScopedFlag quiet{selecting_};
    QListWidget* list = ActiveList();
    list->clear();
    for (const std::string& item : Selector.ShownItems) list->addItem(platform::ToQString(item));
}

void FileListForm::RefreshCaption() { setWindowTitle(platform::ToQString(ShowCount())); }

void FileListForm::SetPanelColours(int back, int fore) {
    QPalette p = SSPanel2->palette();
    p.setColor(QPalette::Window, Palette16(back));
    p.setColor(QPalette::WindowText, Palette16(fore));
    SSPanel2->setPalette(p);
}

void FileListForm::ColumnClick(int column) {
    if (BeginsWith(Selector.ListForm_s, "CARDS")) return;
    // The Station button of a BUFKIT listing reads "Hour" and sorts as the Data button does.
    if (column == 3 && BeginsWith(Selector.ListForm_s, "BUFKIT")) column = 4;
    // A second click on the same column reverses the order, while a new column starts ascending at
    // 1. With SortMode 4 and SoftFlip 1, clicking column 4 gives -1; clicking column 2 next gives
    // 1. This must be worked out before SortMode is overwritten on the following line.
    Sys.SoftFlip = static_cast<int16_t>(Sys.SortMode == column ? -Sys.SoftFlip : 1);
    Sys.SortMode = static_cast<int16_t>(column);
    platform::SetMousePointer(this, platform::pointer::Hourglass);
    MakeList(0);
    Fill();
    platform::SetMousePointer(this, platform::pointer::Default);
}

void FileListForm::Chosen() {
    SSCommand1->setEnabled(true);
    // The plotting mode has no De-Select button on show, so its state matters in a transfer alone.
    if (transfer_) SSCommand4->setEnabled(true);
    ShowSelected();
}

void FileListForm::ShowSelected() {
    // The list's current row is only a keyboard cursor until it is chosen: the panel keeps its
    // prompt rather than name a sounding that PLOT would not take.
    const QListWidgetItem* current = ActiveList()->currentItem();
    if (!current || !current->isSelected()) return;
    // Rows count from 0 and soundings from 1, so row 0 is shown as number 1. This is the position
    // in the list as displayed, not the sounding's number in the file.
    const int p = ActiveList()->currentRow();
    SSPanel2->setText(platform::ToQString("Sounding  #" + vb::Str(static_cast<long>(p + 1)) + "  is selected."));
}

void FileListForm::SSCommand1_Click() {
    // The caption is the state: while it reads STOP, the same button ends a merge instead of
    // plotting.
    if (SSCommand1->text() == "STOP") {
        StopMerge();
        return;
    }
    LogCheck("FileList:PLOT:100");
    platform::SetMousePointer(this, platform::pointer::Hourglass);
    PlotChoice();
}

// Turns the selection into FileListResult.answer and hides the window, which ends the modal show
// in ChooseOnce. The button, a double click, Enter and the unseen section build all end here.
void FileListForm::PlotChoice() {
    const std::string& form = Selector.ListForm_s;
    Words.OtherMSG.clear();
    FileListResult.MultiSelectCount = 0;
    // A choice made in the list: the next listing of this kind opens as a list, not as the map.
    if (form == "TLP" || CodedOrStations()) Pgm.FileListMode_s = "LIST";
    // Stays 1 for a plot, and so leads to the single-sounding branch. A transfer replaces it with
    // the number of selected rows, and none or one selected leads to that same branch.
    long ij = 1;
    if (transfer_) {
        const bool numbered = NumberedType(form);
        // The file opens with a line naming the folder and the sounding file, followed by one
        // record per selected row in displayed order. A record holds the row's text, and also a
        // sounding number for the numbered types and when VSFLoaded is -1.
        vb::ItemWriter out;
        out.writeText(Paths.DriveD).writeText(Snd.VELTNAME).endLine();
        long count = 0;
        // Rows are deselected below as they are written; without the guard each would run Chosen
        // and rewrite the panel.
        const ScopedFlag quiet{selecting_};
        for (int row = 0; row < List2->count(); ++row) {
            QListWidgetItem* item = List2->item(row);
            if (!item->isSelected()) continue;
            ++count;
            std::string text = vb::LTrim(ItemText(item));
            if (numbered) {
                // The row is a displayed position, which sorting may have moved, so SoundingAt
                // turns it into the sounding's number; the +1 is there because positions count
                // from 1.
                out.writeText(text).writeWhole(SoundingAt(row + 1));
            } else if (Snd.VSFLoaded == -1) {
                if (form == "BUFKIT") {
                    // Drops the bars and the blank before them. In "ABCD || x" the bars begin at
                    // character 6, so the first 4 characters, "ABCD", are kept. The lower bound of
                    // 0 covers bars at the very start of the text.
                    const long p = vb::InStr(text, "||");
                    if (p > 0) text = vb::Left(text, std::max(p - 2, 0L));
                }
                Index.SoundingList = Index.MapSoundingList;
                // Remains 1 if no entry equals the text. The search stops at the first match, so
                // the lowest number wins among duplicate entries.
                long number = 1;
                for (long i = 1; i <= Index.NumVelts; ++i)
                    if (Index.SoundingList(i) == text) {
                        number = i;
                        break;
                    }
                out.writeText(text).writeWhole(number);
            } else {
                out.writeText(text);
            }
            out.endLine();
            item->setSelected(false);
        }
        out.save(Paths.DriveUser + std::string(kMultiCrossFileName));
        ij = count;
    }
    if (ij > 1) {
        Words.OtherMSG = "MultiSelect";
        // A number of 0 with the multi flag set is a real answer; ChooseOnce tests the flag before
        // it decides that nothing was chosen.
        FileListResult.MultiSelectCount = ij;
        // The section builder reads this many records of MultiCross.Dat.
        Section.ChosenCount = Section.SelectCount = static_cast<int16_t>(ij);
        FileListResult.answer = {0, true};
    } else {
        // Qt gives -1 when a list has no current row; the first row is taken then.
        const int p = std::max(ActiveList()->currentRow(), 0);
        // Leaves with the answer still blank from Form_Load and Words.MSG unchanged, so the load
        // sees that nothing was chosen.
        if (ActiveList()->count() == 0) {
            hide();
            return;
        }
        // A listing shown sorted but stored in file order: the shown position names the
        // sounding through the index map (the readers read sounding SoundingNum of the file).
        long soundingNum = SoundingAt(p + 1);
        std::string c = vb::LTrim(ItemText(ActiveList()->item(p)));
        // Looks the text up in the complete list, because a position in a filtered listing is not
        // the number in the full one. If the filter leaves soundings 3, 7 and 9, the second row is
        // sounding 7. Without a match the number from SoundingAt stands. The lookup has to precede
        // the cut below, since it compares the whole item text.
        if (Snd.VSFLoaded == -1 && Index.SoundingListAll.allocated())
            for (long i = 1; i <= Index.SoundingListAll.ubound(); ++i)
                if (Index.SoundingListAll(i) == c) {
                    soundingNum = i;
                    break;
                }
        const long cut = vb::InStr(c, " || ");
        if (cut > 0) c = vb::Left(c, cut - 1);
        // Puts the complete list back so that the number found above indexes the list it was found
        // in.
        if (Snd.VSFLoaded == -1 && Index.SoundingListAll.allocated()) Index.SoundingList = Index.SoundingListAll;
        Index.SoundingNum = soundingNum;
        // An empty word tells the load that a sounding was chosen, replacing the "NOFILE" set when
        // the window was activated.
        Words.MSG.clear();
        FileListResult.answer = {soundingNum, false, c};
    }
    // Hidden rather than unloaded: ChooseOnce unloads the window itself after it has copied the
    // outcome.
    hide();
    Words.ErrorFlag = 0;
}

void FileListForm::SSCommand2_Click() {
    LogCheck("FileList:FILTER:100");
    // The dialog is modal and writes its decision to Sys.FilterListingOn, so the setting is read
    // again once it returns.
    platform::Forms::Show(kFilterListing, true);
    SSCommand2->setText(Sys.FilterListingOn == -1 ? "FILTER is ON" : "FILTER is OFF");
    if (Sys.FilterListingOn == -1) {
        FilterData(0);
    } else {
        // Switching the filter off brings back the list and count kept in Form_Load, and clears
        // ZeroMode so the warning about an empty result no longer applies.
        Index.SoundingList = Index.SoundingListAll;
        Index.NumVelts = Selector.NumVeltsAll;
        Selector.ZeroMode = 0;
        MakeList(0);
    }
    Fill();
    RefreshCaption();
    // Lowered before the direct call so that a filter which has just removed every sounding is
    // reported at once, without waiting for the window to be activated again.
    focusShown_ = false;
    Form_Activate();
}

// Selects rows by rule. For "range", first and second are the two ends; otherwise first is the
// step and second the starting sounding. Besides the Select All and Select Some buttons,
// ChooseOnce calls it for a section built unseen.
void FileListForm::SSCommand3_Click(const std::string& rule, long first, long second) {
    LogCheck("FileList:SSCommand3:100");
    LogCheck("FileList:SSCommand3:201  A$ = " + rule);
    QListWidget* list = ActiveList();
    const long count = list->count();
    long ri1, ri2, ri3;
    if (rule == "range") {
        ri1 = 1;
        ri2 = first;
        // An end beyond the list is cut back to its length: a range of 4 to 20 in a list of 10
        // selects 4 to 10.
        ri3 = std::min(second, count);
    } else {
        ri1 = std::max(first, 1L);  // a step below 1 is taken as 1
        ri2 = second;
        ri3 = count;
    }
    LogCheck("FileList:SSCommand3:301  ri1 =" + vb::Str(ri1));
    LogCheck("FileList:SSCommand3:302  ri2 =" + vb::Str(ri2));
    LogCheck("FileList:SSCommand3:303  ri3 =" + vb::Str(ri3));
    long ij = 0;
    bool limited = false;
    LogCheck("FileList:SSCommand3:400");
    {
        const ScopedFlag quiet{selecting_};
        // Steps through zero-based rows, with a start below 1 taken as 1. Step 3 from sounding 2
        // in a list of 10 visits rows 1, 4 and 7, that is soundings 2, 5 and 8; row 10 is past the
        // end. An empty list skips the loop.
        for (long pos = std::max(ri2, 1L) - 1; pos <= ri3 - 1; pos += ri1) {
            // Counts before selecting, so the flag goes up when a row beyond limit_ is reached. A
            // rule that yields exactly limit_ rows is not reported as limited. The count is
            // stepped back to match what was really selected.
            if (++ij > limit_) {
                --ij;
                limited = true;
                break;
            }
            list->item(static_cast<int>(pos))->setSelected(true);
        }
    }
    LogCheck("FileList:SSCommand3:500  test =" + vb::Str(limited ? 1L : 0L));
    // The rule buttons stay off until De-Select All, because a second pass would count from zero
    // again on top of rows already selected.
    SSCommand3->setEnabled(false);
    SSCommand5->setEnabled(false);
    // Set here because the guard above kept Chosen, which normally enables them, from running.
    SSCommand4->setEnabled(true);
    SSCommand1->setEnabled(true);
    LogCheck("FileList:SSCommand3:600");
    if (limited) {
        SetPanelColours(12, 15);
        SSPanel2->setText(platform::ToQString("Only" + vb::Str(ij) + " soundings have been selected."));
        platform::CurrentServices().Beep();
    } else {
        SSPanel2->setText(platform::ToQString((ij == count ? "All" : "") + vb::Str(ij) + " soundings have been selected."));
    }
    LogCheck("FileList:SSCommand3:700");
}

// Returns the window to its state before a choice: both rule buttons are available again and there
// is nothing to transfer.
void FileListForm::SSCommand4_Click() {
    LogCheck("FileList:De-Select:100");
    {
        const ScopedFlag quiet{selecting_};
        ActiveList()->clearSelection();
    }
    SSCommand3->setEnabled(true);
    SSCommand5->setEnabled(true);
    SSCommand4->setEnabled(false);
    SSCommand1->setEnabled(false);
    SSPanel2->clear();
    SetPanelColours(7, 0);
}

void FileListForm::SSCommand5_Click() {
    LogCheck("FileList:SelectSome:100");
    // Emptied first so that a dialog closed without an answer, or no dialog being installed,
    // leaves A_s empty and the selection untouched.
    SelectionRule = {};
    if (FileListWindows.InputCrossData) FileListWindows.InputCrossData();
    const SelectionAnswer rule = SelectionRule;
    LogCheck("FileList:SelectSome:200  A$ = " + rule.A_s);
    if (rule.A_s.empty()) return;
    // "every": ri1 the start, ri2 the step; "range": ri1 the first, ri2 the last.
    const long first = rule.A_s == "every" ? rule.ri2 : rule.ri1;
    // The "every" pair is swapped to suit SSCommand3_Click, which takes the step first: starting
    // at 2 with step 3 is passed on as (3, 2). A range keeps its order.
    const long second = rule.A_s == "every" ? rule.ri1 : rule.ri2;
    // Kept so that ChooseOnce can repeat the same rule for a section built unseen. The values are
    // stored after the swap, so they can be handed to SSCommand3_Click as they stand.
    Section.SelectMode = rule.A_s;
    Section.SelectValue1 = static_cast<int16_t>(first);
    Section.SelectValue2 = static_cast<int16_t>(second);
    SSCommand3_Click(rule.A_s, first, second);
    LogCheck("FileList:SelectSome:900");
}

void FileListForm::SSCommand6_Click() {
    const std::vector<std::string> modes = RecordedScanModes();
    const long n = static_cast<long>(modes.size());
    SSCommand6->setVisible(n > 0);
    SSCommand6->setText(platform::ToQString("Available Scan Modes (" + std::to_string(n) + ")"));
    // Form_Load's call ends here, once the caption and visibility are up to date.
    if (Words.MSG == "update" || n == 0) return;
    if (n == 1) {
        platform::CurrentPrompts().MsgBox("This file has only one scan mode: " + velt::Load.RadioScanDataType_s,
                                          st::Information, "Scan Mode Options");
        return;
    }
    // Remembered because the selector's configuration button can empty RadioScanDataType_s; the
    // last line of this method puts it back when no new mode is taken.
    const std::string remembered = velt::Load.RadioScanDataType_s;
    const std::string chosen = FileListSelector().ChooseScanMode(Paths.DataFileName, modes);
    if (!chosen.empty() && chosen != remembered) {
        // The file is read again in the new mode once the selector is gone.
        Words.OtherMSG = "RadioScanChange";
        velt::Load.RadioScanDataType_s = chosen;
        // A second copy that lasts through the coming reload; ChooseOnce's deferred step clears it
        // after the file has been opened again.
        velt::Load.KeptScanMode_s = chosen;
        Paths.DataFileName = Snd.VELTNAME;
        FileListResult.answer = {};
        hide();
        return;
    }
    velt::Load.RadioScanDataType_s = remembered;
}

void FileListForm::SSCommand7_Click() {
    if (Index.SelectorWindow != "WorldLoad") {
        // Only a request: ChooseOnce opens the map after this window is unloaded, and may then
        // come back to the list.
        FileListResult.mapWanted = true;
        hide();
        return;
    }
    // Opened from the map: the map is in front again.
    hide();
}

bool FileListForm::eventFilter(QObject* watched, QEvent* e) {
    if ((watched == List1 || watched == List2) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Handled here and reported as consumed, so the list does not act on the Enter key as
            // well.
            PlotChoice();
            return true;
        }
        // Only noted at this point; the event travels on, and hiding the window is the work of
        // Form_KeyDown.
        if (k->key() == Qt::Key_Escape) FileListResult.escaped = true;
    }
    if ((watched == List1 || watched == List2) && e->type() == QEvent::FocusIn) ShowSelected();
    return platform::Form::eventFilter(watched, e);
}

void FileListForm::Form_Resize() {
    // The layout places the lists and buttons; the log still records each resize.
    LogCheck("FileList:Form_Resize:100  ListForm$ = " + Selector.ListForm_s);
    LogCheck("FileList:Form_Resize:999");
}

void FileListForm::Form_KeyDown(int& KeyCode, int Shift) {
    if (KeyCode == kKeyEscape) {
        if (List1->hasFocus() || List2->hasFocus()) FileListResult.escaped = true;
        // During a batch load Escape is recorded but the window stays, leaving it to the batch to
        // end.
        if (FileListResult.BatchLoadRun != -1) hide();
        KeyCode = 0;
    } else if (KeyCode == kKeyF && (Shift & kCtrlMask) && CodedOrStations()) {
        KeyCode = 0;
        SSCommand2_Click();
    } else if (KeyCode == kKeyEnter && (List1->hasFocus() || List2->hasFocus())) {
        KeyCode = 0;
        PlotChoice();
    }
}

void FileListForm::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    // The window refuses to be unloaded while a batch load runs.
    if (FileListResult.BatchLoadRun == -1) {
        Cancel = 1;
        return;
    }
    LogCheck("FileList:Unload:100");
    // A section built unseen never showed the window: there is no place of the user's to keep.
    if (Section.Hidden() && transfer_) return;
    Sys.FileListTop = pos().y() * kTwips;
    Sys.FileListWidth = width() * kTwips;
    // Capped before the cast because a double beyond the range of int16_t has no defined
    // conversion. A height of 2185 pixels would be 32775 twips; it is stored as 32767 and comes
    // back as 2184 pixels.
    Sys.FileListHeight = static_cast<int16_t>(std::min(height() * kTwips, 32767.0));
    // A window at or beyond the left edge keeps the earlier left position.
    if (pos().x() > 0) Sys.FileListLeft = pos().x() * kTwips;
}

// ---- The selector of the load -------------------------------------------------------------------

SelectorAnswer FileListSelector::ChooseSounding(const std::string& fileName) {
    // An empty result means the map was closed without a choice, so the list is opened afresh.
    for (;;) {
        const std::optional<SelectorAnswer> answer = ChooseOnce(fileName);
        if (answer) return *answer;
    }
}

std::optional<SelectorAnswer> FileListSelector::ChooseOnce(const std::string& fileName) {
    Words.MSG = "NOFILE";
    // Loaded before it is shown because the mode, tested on the next line, is settled in
    // Form_Load.
    auto& w = platform::Forms::Load<FileListForm>(kFileList);
    if (Section.Hidden() && w.TransferMode()) {
        // An automatic section takes its soundings by the kept rule, without the window.
        if (Section.SelectMode.empty()) w.SSCommand3_Click();
        else w.SSCommand3_Click(Section.SelectMode, Section.SelectValue1, Section.SelectValue2);
        w.SSCommand1_Click();
    } else {
        platform::Forms::Show(kFileList, true);
    }
    // Copied because FileListResult is shared and is reset when the list is next loaded.
    const FileListOutcome outcome = FileListResult;
    // Closed without a choice: the window that came to the front as the list went may have
    // taken the word; nothing was chosen.
    if (Words.MSG.empty() && outcome.answer.soundingNum == 0 && !outcome.answer.multiSelect && !outcome.mapWanted)
        Words.MSG = "NOFILE";
    platform::Forms::Unload(kFileList);
    if (Words.OtherMSG == "RadioScanChange") {
        // Another scan mode: this load ends with nothing chosen and the file is opened again
        // once it is over, keeping the new mode for that one reload.
        const std::string name = Snd.VELTNAME, folder = Paths.DriveD;
        // A zero timer fires once control is back in the event loop, after this load has unwound;
        // opening the file here would start a load inside a load. Name and folder are captured by
        // value because the globals may have changed by then.
        QTimer::singleShot(0, qApp, [name, folder] {
            Paths.DriveD = folder;
            Paths.DataFileName = folder + name;
            Start.LoadQueue = name;
            Index.NumVelts = 0;
            Display.SoundingView = -1;
            MainWin.PresetFile = -1;
            OpenSounding();
            velt::Load.KeptScanMode_s.clear();
        });
    }
    // With no map installed, a map request falls through and gives back the blank answer.
    if (!outcome.mapWanted || !LoadHooks.WorldLoad) return outcome.answer;
    // The station map takes the choice. Closed without one, or left by its Listing menu, it
    // hands back to the list, which opens again.
    Index.SelectorWindow = kFileList;
    const SelectorAnswer mapped = LoadHooks.WorldLoad(fileName);
    if (mapped.soundingNum > 0 || mapped.multiSelect) return mapped;
    // No value, as opposed to a blank answer, is what sends ChooseSounding round again.
    return std::nullopt;
}

// Returns the chosen mode, or an empty string if the dialog is left without one. Words.MSG is
// borrowed to tell DataSelectorForm::Form_Load to fill its list, and is restored afterwards
// because the caller's load still depends on it.
std::string FileListSelector::ChooseScanMode(const std::string& fileName, const std::vector<std::string>& names) {
    ScanModeList = names;
    ScanModeChoice.clear();
    Paths.DataFileName = fileName;
    const std::string kept = Words.MSG;
    Words.MSG = "RadioScans";
    platform::Forms::Show(kDataSelector, true);
    platform::Forms::Unload(kDataSelector);
    Words.MSG = kept;
    return ScanModeChoice;
}

// ---- FilterListing ----------------------------------------------------------------------------

FilterListingForm::FilterListingForm() : platform::Form(kFilterListing) {
    setWindowTitle(" Filter Sounding Listing");
    auto* client = new QWidget(this);
    auto* grid = new QGridLayout(client);
    auto* method = new QGroupBox(client);
    auto* methodBox = new QVBoxLayout(method);
    Option3 = Named(new QRadioButton(" by WMO Regions", method), "Option3");
    Option4 = Named(new QRadioButton(" by WMO Blocks", method), "Option4");
    methodBox->addWidget(Option3);
    methodBox->addWidget(Option4);
    auto* regions = new QGroupBox(client);
    auto* regionBox = new QVBoxLayout(regions);
    // Boxes count from 0 but regions and object names from 1, hence r + 1. A toggle writes
    // straight to the settings, so there is no separate step that stores the regions.
    for (int r = 0; r < 9; ++r) {
        SSCheck[r] = new QCheckBox(kFilterRegionCaptions[r], regions);
        SSCheck[r]->setObjectName(QString("SSCheck%1").arg(r + 1));
        regionBox->addWidget(SSCheck[r]);
        connect(SSCheck[r], &QCheckBox::toggled, this,
                [r](bool on) { Sys.FilterRegion(r + 1) = static_cast<int16_t>(on ? -1 : 0); });
    }
    // Radio buttons exclude one another within a parent. Include and Exclude need a group box of
    // their own, or choosing one would clear the method choice above.
    auto* rule = Named(new QGroupBox("Select Filter Type", client), "Frame1");
    auto* ruleBox = new QVBoxLayout(rule);
    Option1 = Named(new QRadioButton(" Include", rule), "Option1");
    Option2 = Named(new QRadioButton(" Exclude", rule), "Option2");
    ruleBox->addWidget(Option1);
    ruleBox->addWidget(Option2);
    auto* blocks = new QWidget(client);
    auto* blockGrid = new QGridLayout(blocks);
    for (int k = 0; k < 16; ++k) {
        Text1[k] = new QLineEdit(blocks);
        Text1[k]->setObjectName(QString("Text1_%1").arg(k));
        Text1[k]->setMaxLength(3);
        Text1[k]->installEventFilter(this);
        // Four boxes to a row: box 6 goes to row 1, column 2.
        blockGrid->addWidget(Text1[k], k / 4, k % 4);
    }
    SSCommand1 = Named(new QPushButton("Ignore Filter", client), "SSCommand1");
    SSCommand2 = Named(new QPushButton("Help", client), "SSCommand2");
    SSCommand3 = Named(new QPushButton("Apply Filter", client), "SSCommand3");
    grid->addWidget(method, 0, 0);
    grid->addWidget(regions, 1, 0, 3, 1);
    grid->addWidget(rule, 1, 1);
    grid->addWidget(blocks, 2, 1);
    grid->addWidget(SSCommand1, 4, 0);
    grid->addWidget(SSCommand2, 4, 1);
    grid->addWidget(SSCommand3, 4, 2);
    setCentralWidget(client);
    // The clicked signal answers the user and not setChecked, which is why Form_Load calls
    // SetMethod itself.
    connect(Option3, &QRadioButton::clicked, this, [this] { SetMethod(true); });
    connect(Option4, &QRadioButton::clicked, this, [this] { SetMethod(false); });
    connect(Option1, &QRadioButton::clicked, this, [] { Sys.FilterInclude_s = "Include"; });
    connect(Option2, &QRadioButton::clicked, this, [] { Sys.FilterInclude_s = "Exclude"; });
    // Shared by Ignore Filter (0) and Apply Filter (-1). The first box that fails validation keeps
    // the dialog open with the on/off setting unchanged. decided_ must be raised before Unload,
    // since Form_QueryUnload reads it.
    auto decide = [this](int16_t on) {
        for (int k = 0; k < 16; ++k)
            if (!ValidateBlock(k)) return;
        Sys.FilterListingOn = on;
        decided_ = true;
        Unload();
    };
    connect(SSCommand1, &QPushButton::clicked, this, [decide] { decide(0); });
    connect(SSCommand3, &QPushButton::clicked, this, [decide] { decide(-1); });
    connect(SSCommand2, &QPushButton::clicked, this, [] { ShowHelp(1910); });
}

void FilterListingForm::Form_Load() {
    WHATFORM("FilterListing");
    // The place kept is that of the dialog's inside. A window manager that has not framed the
    // dialog yet puts its inside where it was asked to put its frame, so a kept frame place would
    // move it up and left by the frame's size at every opening.
    adjustSize();
    setGeometry(QRect(QPoint(Px(Sys.FilterListingLeft), std::max(Px(Sys.FilterListingTop), 0)), size()));
    // Remembered for Form_QueryUnload, which puts it back if neither decision button was used.
    openedWith_ = Sys.FilterListingOn;
    const bool regions = Sys.FilterGroupMode_s == "Regions";
    (regions ? Option3 : Option4)->setChecked(true);
    SetMethod(regions);
    (Sys.FilterInclude_s == "Include" ? Option1 : Option2)->setChecked(true);
    for (int r = 0; r < 9; ++r) SSCheck[r]->setChecked(Sys.FilterRegion(r + 1) == -1);
    for (int k = 0; k < 16; ++k) Text1[k]->setText(platform::ToQString(Sys.FilterBlock(k)));
}

// Stores the method and enables the inputs that belong to it: region boxes for "Regions"; the
// include/exclude rule and block fields for "Blocks". The disabled inputs keep their values.
void FilterListingForm::SetMethod(bool regions) {
    Sys.FilterGroupMode_s = regions ? "Regions" : "Blocks";
    for (QCheckBox* c : SSCheck) c->setEnabled(regions);
    for (QRadioButton* o : {Option1, Option2}) o->setEnabled(!regions);
    for (QLineEdit* t : Text1) t->setEnabled(!regions);
}

// Checks one block field and stores the form ValidBlockEntry returns, both on screen and in the
// settings. On failure the setting keeps its last good value and focus goes back to the field. It
// runs when a field loses focus and again for the whole set before a decision.
bool FilterListingForm::ValidateBlock(int box) {
    std::string stored;
    if (!ValidBlockEntry(platform::FromQString(Text1[box]->text()), stored)) {
        platform::CurrentPrompts().MsgBox("Values must be numbers only, or use a blank space for no data.",
                                          st::Exclamation, "Data error ...");
        Text1[box]->setFocus();
        return false;
    }
    Text1[box]->setText(platform::ToQString(stored));
    Sys.FilterBlock(box) = stored;
    return true;
}

bool FilterListingForm::eventFilter(QObject* watched, QEvent* e) {
    for (int k = 0; k < 16; ++k) {
        if (watched != Text1[k]) continue;
        // Selecting the old value lets typing replace it, which matters in a field limited to
        // three characters.
        if (e->type() == QEvent::FocusIn) Text1[k]->selectAll();
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter moves on to the next input and is consumed. The move also takes focus from
                // this field, which triggers its validation.
                focusNextChild();
                return true;
            }
        }
        if (e->type() == QEvent::FocusOut) ValidateBlock(k);
    }
    return platform::Form::eventFilter(watched, e);
}

void FilterListingForm::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    // geometry() leaves out the window frame, matching the setGeometry call in Form_Load; pos()
    // would include it.
    Sys.FilterListingTop = static_cast<int16_t>(geometry().y() * kTwips);
    Sys.FilterListingLeft = static_cast<int16_t>(geometry().x() * kTwips);
    // Closed other than by its two buttons: the filter stays on or off as it was.
    if (!decided_) Sys.FilterListingOn = openedWith_;
}

// ---- DataSelector -----------------------------------------------------------------------------

DataSelectorForm::DataSelectorForm() : platform::Form(kDataSelector) {
    setWindowTitle(" Data Selector");
    auto* client = new QWidget(this);
    auto* box = new QVBoxLayout(client);
    auto* frame = Named(new QGroupBox(" VELT System Configuration Option", client), "SSFrame1");
    auto* frameBox = new QVBoxLayout(frame);
    frameBox->addWidget(new QLabel(
        "Use the below Configuration Button to permanently Add or Edit the RDX preselected Scan Mode.", frame));
    SSCommand1 = Named(new QPushButton("Configuration Options", frame), "SSCommand1");
    frameBox->addWidget(SSCommand1);
    Label1 = Named(new QLabel(client), "Label1");
    List1 = Named(new QListWidget(client), "List1");
    SSCheck1 = Named(new QCheckBox(" Always make this data scan selection.", client), "SSCheck1");
    Command1 = Named(new QPushButton("Continue", client), "Command1");
    // Stays off until a row is clicked, so Continue is not offered without a choice.
    Command1->setEnabled(false);
    box->addWidget(frame);
    box->addWidget(Label1);
    box->addWidget(List1, 1);
    box->addWidget(new QLabel("You can later open this Data Selector from the file's Sounding Selector menu, and then "
                              "you can select another scan mode with or without automatic retrieval.",
                              client));
    box->addWidget(new QLabel("Automatic scan mode selection will only remain active during this VELT session.", client));
    box->addWidget(SSCheck1);
    box->addWidget(Command1);
    setCentralWidget(client);
    SetKeyPreview(true);
    connect(List1, &QListWidget::itemClicked, this, [this] { Command1->setEnabled(true); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        Command1->setEnabled(true);
        Command1_Click();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
}

void DataSelectorForm::Form_Load() {
    WHATFORM("DataSelector");
    LogCheck("DataSelector/Load:100");
    // Cleared on opening so that closing the dialog by other means than Continue reads as no
    // choice.
    ScanModeChoice.clear();
    List1->clear();
    if (Words.MSG == "RadioScans") {
        setWindowTitle(platform::ToQString(Paths.DataFileName));
        Label1->setText("Available data scans");
        // The two leading blanks are for display; Command1_Click trims them off before handing the
        // mode back.
        for (const std::string& mode : ScanModeList) List1->addItem(platform::ToQString("  " + mode));
    }
}

void DataSelectorForm::Command1_Click() {
    ScanModeChoice.clear();
    for (int row = 0; row < List1->count(); ++row)
        if (List1->item(row)->isSelected()) {
            ScanModeChoice = vb::LTrim(ItemText(List1->item(row)));
            break;
        }
    LogCheck("DataSelector:Command1:100   D$ = " + ScanModeChoice);
    // An unticked box also drops an automatic mode set earlier in the session.
    if (SSCheck1->isChecked()) velt::Load.AutoScanMode_s = ScanModeChoice;
    else velt::Load.AutoScanMode_s.clear();
    Unload();
}

void DataSelectorForm::SSCommand1_Click() {
    FileCmd.ConfigTab = 5;
    if (CommandWindows.Config) CommandWindows.Config();
    else NotInThisVersion("Program Options");
    // The scan mode and the choice are emptied so the caller sees nothing chosen. SSCommand6_Click
    // then restores the mode it remembered.
    if (Pgm.RDXPreselectScanFlag == -1) {
        platform::CurrentPrompts().MsgBox("Please restart your VELT process.", st::Information,
                                          "New configuration detected");
        velt::Load.RadioScanDataType_s.clear();
        ScanModeChoice.clear();
    }
    Unload();
}

void DataSelectorForm::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != kKeyEscape) return;
    KeyCode = 0;
    // Escape discards the choice, which the caller reads as keeping the present mode.
    ScanModeChoice.clear();
    Unload();
}

void InstallFileList() {
    platform::Forms::Register<FileListForm>(kFileList);
    platform::Forms::Register<FilterListingForm>(kFilterListing);
    platform::Forms::Register<DataSelectorForm>(kDataSelector);
    // Static because its address is handed out below and must stay valid after this function
    // returns. One selector serves both plain loads and transfers, since the list window works out
    // its mode when it loads.
    static FileListSelector selector;
    SetSelector(&selector);
    FileListWindows.TransferSelector = &selector;
}

}  // namespace velt
