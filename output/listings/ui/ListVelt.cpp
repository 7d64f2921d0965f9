/*
 * Shows the sounding's listings in one window of nine tabs, each with a grid or text box of its
 * own. Selecting a tab, activating the window or changing a unit leads to a Load method, which
 * calls the listing function of the same subject, converts the result for the widget and leaves
 * the old display standing if that function throws. Grids exist twice, as a ListGrid with the full
 * cell table and as a QTableWidget showing it, and the two are kept in step by ShowGrid and
 * SyncSelection. The interval and CAPE tables are computed into work files while events are still
 * processed, so the shared List flags decide what the window accepts meanwhile. In those flags -1
 * means yes and 0 means no. ListBusy holds off handlers during loading, ListMayClose is 0 during a
 * table computation, and Words.MSG and Words.OtherMSG carry short messages between windows.
 */
#include "output/listings/ui/ListVelt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <algorithm>

#include "core/InputPrompt.h"
#include "core/ErrorReporter.h"
#include "core/PrintHooks.h"
#include "core/RuntimeError.h"
#include "core/HelpAccess.h"
#include "core/Hooks.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/HodographSettings.h"
#include "diagram/DiagramLayers.h"
#include "analysis/VeltCalc.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "analysis/ProfileLookups.h"
#include "analysis/EngineState.h"
#include "output/listings/AnalysesListing.h"
#include "output/listings/CapeListing.h"
#include "output/listings/CompleteListing.h"
#include "output/listings/FogListing.h"
#include "output/listings/IndicesListing.h"
#include "output/listings/IntervalLevels.h"
#include "output/listings/ListOptions.h"
#include "output/listings/ListingFiles.h"
#include "output/listings/ListingState.h"
#include "output/listings/SevereListing.h"
#include "output/listings/StormListing.h"
#include "output/listings/SummaryListing.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Window geometry and grid column widths are kept in twips, and Qt wants pixels. Both conversions
// go through this one factor, so a 400 twip column becomes 26 pixels.
constexpr int kTwipsPerPixel = 15;
constexpr int16_t kListingsHelpTopic = 740;
// In pixels this is 133 by 193. PlaceRow raises the least width further when the buttons of a tab
// need more.
constexpr int kMinWidth = 2000, kMinHeight = 2900;  // twips

// Truncates toward zero, so a trip through pixels can lose up to 14 twips: 1000 becomes 66 pixels,
// which Twips turns back into 990.
int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel); }
double Twips(int px) { return static_cast<double>(px) * kTwipsPerPixel; }

// The position in this array is the tab number used throughout: in kTabVideos, TabControl,
// RefreshListing, ShowTabControls and the file and print commands. Moving a caption means moving
// the tab in all of them.
const char* const kTabCaptions[kListTabs] = {"Summary Listing", " Complete Listing", " Interval Listing",
                                             "Data Analyses",   "Severe Weather",    "Compare Indices",
                                             "CAPE Listing",    "Storm Table",       "Fog Table"};
const char* const kTabVideos[kListTabs] = {"ListingsSummaryTab.mp4", "ListingsCompleteTab.mp4",
                                           "ListingsIntervalTab.mp4", "ListingsAnalysesTab.mp4",
                                           "ListingsSevereTab.mp4",   "ListingsCompareTab.mp4",
                                           "ListingsCAPETab.mp4",     "ListingsStormTab.mp4",
                                           "ListingsFogTab.mp4"};
const char* const kTip = "Right-click mouse over any tab for pop-up menus";

// The grid's text as the window shows it: lines ended by a line feed alone.
QString Shown(const std::string& fileText) { return platform::ToQString(vb::Replace(fileText, "\r\n", "\n")); }

// The parent widget owns the button and deletes it. The caption follows Qt's rules, in which a
// single ampersand marks a shortcut letter and a double one shows as an ampersand.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Values other than Left and Center fall to the right-aligned case, so an unset or new alignment
// still gives a readable column of numbers.
Qt::Alignment AlignOf(CellAlign a) {
    switch (a) {
        case CellAlign::Left: return Qt::AlignLeft | Qt::AlignVCenter;
        case CellAlign::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
        default: return Qt::AlignRight | Qt::AlignVCenter;
    }
}

}  // namespace

// Builds all widgets first and connects their signals last. The order matters because adding the
// first tab already makes QTabWidget emit currentChanged, which would run SSTab1_Click before the
// grids and buttons exist. Nothing is positioned here; Layout and the methods it calls do that
// without Qt layouts.
ListVelt::ListVelt() : platform::Form("ListVelt") {
    auto* area = new QWidget(this);
    setCentralWidget(area);
    SetKeyPreview(true);

    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    // Each page is an empty widget that the tab control takes over. The listing control becomes a
    // child of its page and gets its size from SizeListingControl.
    for (int t = 0; t < kListTabs; ++t) SSTab1->addTab(new QWidget, kTabCaptions[t]);
    const auto grid = [this](int tab, const char* name) {
        auto* g = new QTableWidget(SSTab1->widget(tab));
        g->setObjectName(name);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // One unbroken block is the most a user can select, which is why SyncSelection can read
        // just the first range.
        g->setSelectionMode(QAbstractItemView::ContiguousSelection);
        // With scrolling by item the scroll bar's value is a row number. ScrollActiveGrid depends
        // on this when it sets the value to the first row to show.
        g->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // For a scrolling widget Qt reports the point relative to the viewport, not to the whole
        // widget with its headings, so the viewport does the mapping to screen coordinates.
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint& p) { GridPopup(g, g->viewport()->mapToGlobal(p)); });
        return g;
    };
    Grid1 = grid(0, "Grid1");
    Grid3 = grid(2, "Grid3");
    Grid2 = grid(6, "Grid2");
    const auto rich = [this](int tab, const char* name) {
        auto* r = new QTextEdit(SSTab1->widget(tab));
        r->setObjectName(name);
        r->setReadOnly(true);
        r->setLineWrapMode(QTextEdit::NoWrap);
        r->setFont(QFont("Monospace"));
        r->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(r, &QWidget::customContextMenuRequested, this,
                [this, r](const QPoint& p) { TextPopup(r->viewport()->mapToGlobal(p)); });
        return r;
    };
    RichTextBox2 = rich(1, "RichTextBox2");
    RichTextBox1 = rich(3, "RichTextBox1");
    // The analyses report's long lines reach 12000 twips before they wrap.
    RichTextBox1->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Px(12000) is 800 pixels. This replaces the NoWrap mode the helper above has set for both
    // rich text boxes.
    RichTextBox1->setLineWrapColumnOrWidth(Px(12000));
    // These boxes keep Qt's own context menu; the Undo, Copy and Select All menu serves the grids
    // and the two rich text boxes.
    const auto text = [this](int tab, const char* name) {
        auto* t = new QPlainTextEdit(SSTab1->widget(tab));
        t->setObjectName(name);
        t->setReadOnly(true);
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        t->setFont(QFont("Monospace"));
        return t;
    };
    Text3 = text(4, "Text3");
    Text4 = text(5, "Text4");
    Text1 = text(7, "Text1");
    Text2 = text(8, "Text2");

    Command1 = Button(area, "Command1", "Close");
    Command2 = Button(area, "Command2", "Invert");
    Command3 = Button(area, "Command3", "Help");
    Command3->setToolTip(kTip);
    Command11 = Button(area, "Command11", "Video");
    Command11->setToolTip(kTip);
    // Form_Load supplies the caption, because the degree sign is made from its character code
    // there.
    Command4 = Button(area, "Command4", "");
    Command5 = Button(area, "Command5", "kts  /  m/s");
    Command5->setToolTip("Wind Speed Units toggle");
    Command6 = Button(area, "Command6", "Print");
    Command7 = Button(area, "Command7", "File");
    Command8 = Button(area, "Command8", "Configure");
    Command9 = Button(area, "Command9", "Configure Storm Motion Method");
    // The doubled ampersand shows as one. PlaceRow has to undo the doubling when it measures the
    // caption.
    Command10 = Button(area, "Command10", "Configure CAPE && Lift Method");
    Combo1 = new QComboBox(area);
    Combo1->setObjectName("Combo1");
    Combo2 = new QComboBox(area);
    Combo2->setObjectName("Combo2");
    SSCheck1 = new QCheckBox("< Only display standard pressure levels (925, 850, 700, etc.)", area);
    SSCheck1->setObjectName("SSCheck1");
    Label1 = new QLabel(area);
    Label1->setObjectName("Label1");
    Label3 = new QLabel("Please wait for calculations to finish ...", area);
    Label3->setObjectName("Label3");
    Label3->hide();
    Label4 = new QLabel("CAPE units = J/kg", area);
    Label4->setObjectName("Label4");
    Label4->hide();
    Label5 = new QLabel("List Mode", area);
    Label5->setObjectName("Label5");
    SSFrame1 = new QGroupBox(area);
    SSFrame1->setObjectName("SSFrame1");
    Label2 = new QLabel("Interpolating", SSFrame1);
    Label2->setObjectName("Label2");
    SSCommand1 = Button(SSFrame1, "SSCommand1", "Cancel");
    Picture1 = new QFrame(SSFrame1);
    Picture1->setObjectName("Picture1");
    Picture1->setFrameShape(QFrame::Box);
    // The bar itself, inside the frame Picture1. Filling its background makes it a solid block in
    // the palette's Window colour, which ExtendProgress sets.
    Shape1 = new QFrame(Picture1);
    Shape1->setObjectName("Shape1");
    Shape1->setAutoFillBackground(true);
    SSFrame1->hide();

    mnuPop = new QMenu("PopUp", this);
    mnuPop->setObjectName("mnuPop");
    mnuUndo = mnuPop->addAction("Undo");
    mnuUndo->setObjectName("mnuUndo");
    mnuPop->addSeparator();
    mnuCopy = mnuPop->addAction("Copy");
    mnuCopy->setObjectName("mnuCopy");
    mnuPop->addSeparator();
    mnuAll = mnuPop->addAction("Select All");
    mnuAll->setObjectName("mnuAll");

    // currentChanged comes for changes made by code as well as by the user. SSTab1_Click therefore
    // checks ListBusy, and code that must not trigger a reload blocks the signal.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int t) { SSTab1_Click(t); });
    connect(Command1, &QPushButton::clicked, this, [this] { Unload(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    // toggled also fires when Form_Load sets the box from the stored option; SSCheck1_Click
    // ignores it then because ListBusy is -1.
    connect(SSCheck1, &QCheckBox::toggled, this, [this] { SSCheck1_Click(); });
    // Only a choice the user makes reloads: filling the selectors from code does not.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (List.AllListings == -1 || List.ListBusy == -1 || List.ListMayClose == 0) return;
        // Command6_Click leaves this mark after the print dialog. Whichever comes first, an
        // activation of the window or a choice in a selector, uses the mark up and does nothing
        // else.
        if (Words.OtherMSG == "Activate") {
            Words.OtherMSG.clear();
            return;
        }
        ApplyListMode();
        ScrollActiveGrid();
    });
    connect(Combo2, QOverload<int>::of(&QComboBox::activated), this, [this] {
        if (List.AllListings == -1 || List.ListBusy == -1 || List.ListMayClose == 0) return;
        if (Words.OtherMSG == "Activate") {
            Words.OtherMSG.clear();
            return;
        }
        ApplyWindFormat();
        ScrollActiveGrid();
    });
    // Cancel of the progress frame: the computation tests MSG after each level.
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        List.IntervalMode = List.SavedIntervalMode;
        List.IntervalStep = List.SavedIntervalStep;
        {
            const QSignalBlocker quiet(Combo1);
            // Five entries mean the selector holds the interval kinds, whose index is
            // IntervalMode. The height unit list has six, and an interval mode would select the
            // wrong thing in it.
            if (Combo1->count() == 5) Combo1->setCurrentIndex(List.IntervalMode);
        }
        // Read in two places. While levels are computed, afterLevel returns false on it and the
        // computation ends; while rows are loaded, afterRow clears it and marks the table to be
        // made again. Both process events after each step, which is how this click gets delivered
        // at all.
        Words.MSG = "Unload";
    });
    connect(mnuUndo, &QAction::triggered, this, [this] { mnuUndo_Click(); });
    connect(mnuCopy, &QAction::triggered, this, [this] { mnuCopy_Click(); });
    connect(mnuAll, &QAction::triggered, this, [this] { mnuAll_Click(); });
}

// Pairs a table widget with the cell data behind it. Any pointer other than Grid3 or Grid2 gives
// the summary's grid.
ListGrid& ListVelt::GridData(QTableWidget* grid) {
    if (grid == Grid3) return grid3_;
    if (grid == Grid2) return grid2_;
    return grid1_;
}

// The control order repeats the order of kTabCaptions. A number outside 0 to 8, such as the -1 of
// a tab widget without a current page, gives null, and callers that may meet it test for that.
QWidget* ListVelt::TabControl(int tab) const {
    QWidget* const controls[kListTabs] = {Grid1, RichTextBox2, Grid3, RichTextBox1, Text3,
                                          Text4, Grid2,        Text1, Text2};
    return tab >= 0 && tab < kListTabs ? controls[tab] : nullptr;
}

// Runs one step and turns any exception into a call of Errors and a false result. Errors is called
// inside the handler, where the exception is still the current one. Callers return on false before
// touching the display, so the previous listing stays.
bool ListVelt::Guarded(const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (...) {
        Errors();
        return false;
    }
}

void ListVelt::PlayClick() { platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true); }

// ---- Loading, activation, layout ----------------------------------------------------------------

// What the listing printers read of the window: its grids' cells, the rows of the interval
// and CAPE tables, and its tabs (a tab selected rebuilds its listing).
void ListVelt::InstallPrintSources() {
    auto cells = [this](QTableWidget* grid) {
        // The returned function looks the cells up when a printer calls it and hands back a copy,
        // so it delivers the table as it is then, not as it was when the window loaded.
        return [this, grid] { return GridData(grid).Cells; };
    };
    PrintSources.Grids["Grid1"] = cells(Grid1);
    PrintSources.Grids["Grid3"] = cells(Grid3);
    PrintSources.Grids["Grid2"] = cells(Grid2);
    // The interval and CAPE tables share this count, so it belongs to whichever of the two was
    // loaded last.
    PrintSources.ListRows = [] { return List.IntervalLevelCount; };
    PrintSources.ListingTab = [this] { return SSTab1->currentIndex(); };
    PrintSources.SelectListingTab = [this](int tab) {
        // Qt sends no currentChanged when the index stays the same. Without the direct call,
        // asking for the tab already on display would not rebuild its listing.
        if (SSTab1->currentIndex() == tab) {
            SSTab1_Click(tab);
        } else {
            SSTab1->setCurrentIndex(tab);
        }
    };
}

// The stored functions hold pointers to this window and its grids, so they must be gone before the
// window is. Form_Unload calls this first.
void ListVelt::RemovePrintSources() {
    for (const char* grid : {"Grid1", "Grid3", "Grid2"}) PrintSources.Grids.erase(grid);
    PrintSources.ListRows = nullptr;
    PrintSources.ListingTab = nullptr;
    PrintSources.SelectListingTab = nullptr;
}

// Reads the stored options, then places the window, picks the tab and fills the selectors, without
// building a listing. ListBusy is -1 for nearly all of it, so the signals set off by choosing a
// tab or ticking the box are ignored. The first listing comes from Form_Activate, which also ends
// the busy state.
void ListVelt::Form_Load() {
    WHATFORM("ListVelt");
    WHATSUB("ListVelt");
    InstallPrintSources();
    Guarded(ReadListOptions);
    List.IndicesPending = 0;
    List.ListBusy = -1;
    // Both tables start as still to be made, so the first visit to each tab computes its work file
    // instead of reading one.
    List.IntervalRebuild = -1;
    List.CapeRebuild = -1;
    List.AllListings = 0;
    // A negative mode says that this window has completed no table yet. LoadLevelTable consults it
    // after a Cancel to see whether there is an earlier table to return to.
    intervalFileMode_ = capeFileMode_ = -1;
    setWindowTitle(platform::ToQString(Paths.DataFileName + " ... " + Snd.VELTINFO));
    move(Px(List.ListLeft), Px(List.ListTop));
    resize(Px(List.ListWidth), Px(List.ListHeight));
    Label1->clear();
    // The message comes from the functions at the end that open the window on the severe-weather
    // tab. It is cleared here so that it acts once and overrides the stored tab this time.
    if (Words.MSG == "Tool") {
        List.ListTab = 4;
        Words.MSG.clear();
    }
    // A stored tab outside the range is pulled to the nearest end, for instance 12 to 8, before it
    // is used as an index.
    List.ListTab = std::clamp<int16_t>(List.ListTab, 0, kListTabs - 1);
    SSTab1->setCurrentIndex(List.ListTab);
    Command8->setVisible(List.ListTab == 4 || List.ListTab == 8);
    FillUnitCombo();
    FillWindFormatCombo();
    List.SavedIntervalMode = List.IntervalMode;
    List.SavedIntervalStep = List.IntervalStep;
    const QString degree = platform::ToQString(vb::Chr(176));
    Command4->setText(degree + "C / " + degree + "F");
    BuildStandardLevels();
    // The row is laid out with the controls of the tab it opens on, not with every control.
    ShowTabControls(List.ListTab);
    // The scrolling at the end of Layout does nothing while ListBusy is -1, so the flag is lifted
    // for this one call. It goes back on before the check box is set, whose signal would otherwise
    // start a reload.
    List.ListBusy = 0;
    Layout();
    List.ListBusy = -1;
    SSCheck1->setChecked(List.StandardLevelsOnly == -1);
    // Px(10) truncates to 0, so a window stored with its top above the screen opens at the top
    // edge, where its title bar can be reached.
    if (List.ListTop < 0) move(x(), Px(10));
}

// Rebuilds the current listing each time the window becomes active, so changes made in other
// windows show up. The activation that follows the print dialog is left out through the "Activate"
// mark.
void ListVelt::Form_Activate() {
    // An activation that arrives while a table is computed changes nothing.
    if (List.ListMayClose == 0) return;
    if (Words.OtherMSG == "Activate") {
        Words.OtherMSG.clear();
        return;
    }
    Command6->setEnabled(Start.PrinterName != "none");
    // Set ahead of the refresh because the listings format their pressures with it.
    List.PressureFormat = PressureFormatOf();
    RefreshListing();
    // Ends the loading phase begun in Form_Load. From here on tab clicks, resizing and the check
    // box are acted on, and the scroll call below has an effect.
    List.ListBusy = 0;
    List.ListMayClose = -1;
    ScrollActiveGrid();
    Label5->setText("^ List Mode ^ ... after selecting an above option you will be presented with data interval "
                    "options.");
    // For the Compare tab RefreshListing merely sets this flag. The indices are computed here,
    // after the tab's buttons have been placed, since that can take a while.
    if (List.IndicesPending == -1) {
        LoadIndices();
        List.IndicesPending = 0;
    }
}

// Moves and resizes made during Form_Load arrive here too; they are skipped because Form_Load
// calls Layout itself once the controls are chosen.
void ListVelt::Form_Resize() {
    if (List.ListBusy == -1) return;
    Layout();
}

// Gives the tabs the window less 1400 twips at the bottom, which hold the button row and the line
// under it. At a height of 6000 the tabs get 4600 twips and PlaceRow starts the row at 4700. The
// tabs must be sized before SizeListingControl, which measures them.
void ListVelt::Layout() {
    double W = Twips(width()), H = Twips(height());
    if (W < kMinWidth || H < kMinHeight) {
        W = std::max<double>(W, kMinWidth);
        H = std::max<double>(H, kMinHeight);
        resize(Px(W), Px(H));
    }
    SSTab1->setGeometry(Px(60), 1, Px(W - 150), Px(H - 1400));
    PlaceRow();
    SizeListingControl();
    ScrollActiveGrid();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// The button row under the tabs: the controls shown on this tab from left to right, each as
// wide as its caption needs. On the Compare tab the CAPE button takes Invert's place in the
// row; on the Storm tab it stands below the storm-motion button. A row wider than the window
// widens it: no button of the row is ever cut at its right edge.
void ListVelt::PlaceRow() {
    const double H = Twips(height());
    const double y = H - 1300;
    double x = 120;
    const auto widthOf = [](const QWidget& w) {
        // A push button's hint holds the style's least width; the row gives it its caption's.
        if (const auto* b = qobject_cast<const QPushButton*>(&w)) {
            QString shown = b->text();
            // Gives the caption as it appears on screen. Double ampersands are parked as character
            // 1, single ones are removed as shortcut marks, then the parked ones return as one
            // ampersand: "CAPE && Lift" is measured as "CAPE & Lift". Removing ampersands directly
            // would lose the visible one.
            shown.replace("&&", QString(QChar(1))).remove('&').replace(QChar(1), '&');
            const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            return std::min(w.sizeHint().width(), b->fontMetrics().horizontalAdvance(shown) + 2 * margin + 6);
        }
        return w.sizeHint().width();
    };
    const auto place = [&](QWidget* w, double top) {
        // isHidden tells whether a control was hidden by code. isVisible would be false for every
        // control while the window itself is not yet shown, and Form_Load lays the row out at that
        // stage. A hidden control takes no room, so the rest close up.
        if (w->isHidden()) return;
        const int width = widthOf(*w);
        w->setGeometry(Px(x), Px(top), width, w->sizeHint().height());
        x += Twips(width) + 60;
    };
    place(Label1, y - 60);
    // The left edge of whatever follows the level count. The check box and the list-mode label are
    // lined up under it; with the count hidden it is 120.
    const double comboLeft = x;
    QWidget* const invertPlace = List.ListTab == 5 ? Command10 : Command2;
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1, Combo2, invertPlace, Command4, Command5, Command9,
                                                      Command6, Command7, Command8, Command3, Command11, Command1})
        place(w, y);
    if (!Label4->isHidden()) place(Label4, y);
    double right = x;
    SSCheck1->setGeometry(Px(comboLeft), Px(y + 420), SSCheck1->sizeHint().width(), SSCheck1->sizeHint().height());
    Label5->setGeometry(Px(comboLeft + 50), Px(y + 400), Label5->sizeHint().width(), Label5->sizeHint().height());
    for (QWidget* w : {static_cast<QWidget*>(SSCheck1), static_cast<QWidget*>(Label5)})
        if (!w->isHidden()) right = std::max(right, Twips(w->x() + w->width()) + 120);
    // On this tab the second button hangs 26 pixels under the storm-motion button. It is outside
    // the running x, so its right edge is taken into account separately.
    if (List.ListTab == 7) {
        const QSize hint = Command10->sizeHint();
        Command10->setGeometry(Command9->x(), Command9->y() + Px(400), hint.width() + 4, hint.height());
        right = std::max(right, Twips(Command10->x() + Command10->width()) + 120);
    }
    // The extra pixel makes up for Px rounding down. The minimum is set anew for each tab, so it
    // falls again on a tab with fewer buttons, though a window already widened keeps its width.
    const int least = std::max(Px(kMinWidth), Px(right) + 1);
    setMinimumWidth(least);
    if (width() < least) resize(least, height());
}

// Sizes the control of the current tab alone; the others get theirs when their tab is selected or
// the window changes. It also records which grid is active and, in IntervalForCape, which of the
// two level tables the interval settings now serve. The lower bound of 1 keeps a very small page
// from giving a zero or negative size.
void ListVelt::SizeListingControl() {
    const double w = Twips(SSTab1->width()), h = Twips(SSTab1->height());
    const int tab = SSTab1->currentIndex();
    QWidget* control = TabControl(tab);
    if (!control) return;
    double cw = w - 475, ch = h - 725;
    if (tab == 0 || tab == 2 || tab == 6) cw = w - 250;
    if (tab == 2) ch = h - 675;
    if (tab == 6) ch = h - 650;
    control->setGeometry(Px(60), Px(60), std::max(Px(cw), 1), std::max(Px(ch), 1));
    if (tab == 0) activeGrid_ = Grid1;
    if (tab == 2) {
        activeGrid_ = Grid3;
        List.IntervalForCape = 0;
    }
    if (tab == 6) {
        activeGrid_ = Grid2;
        List.IntervalForCape = -1;
    }
}

// Brings the surface end of a table into view. In normal order that is the first data row;
// inverted it is the last rows. At 8100 twips high, (8100 - 2100) / 225 gives 26 rows, so a grid
// of 103 rows starts at 103 - 26 - 1 = 76, which is widget row 73. A table shorter than the window
// starts at its first row. Tabs without a grid are left alone.
void ListVelt::ScrollActiveGrid() {
    if (List.ListBusy == -1) return;
    const int tab = SSTab1->currentIndex();
    if (tab == 0) activeGrid_ = Grid1;
    else if (tab == 2) activeGrid_ = Grid3;
    else if (tab == 6) activeGrid_ = Grid2;
    else return;
    const ListGrid& g = GridData(activeGrid_);
    long first = 3;
    if (List.ListInvert == -1) {
        const long n = static_cast<long>(vb::Int((Twips(height()) - 2100) / 225));
        if (n >= 1 && n <= g.Rows) first = std::max<long>(g.Rows - n - 1, 3);
    }
    // The widget's rows are the data rows, from row 3 of the grid.
    activeGrid_->verticalScrollBar()->setValue(static_cast<int>(first - 3));
}

// ---- Tabs and listings ---------------------------------------------------------------------------

void ListVelt::SSTab1_Click(int tab) {
    if (List.ListBusy == -1) return;
    if (List.ListMayClose == 0) {
        // An interval or CAPE table is being computed: the tab stays.
        const QSignalBlocker quiet(SSTab1);
        SSTab1->setCurrentIndex(List.ListTab);
        return;
    }
    platform::SetProgramPointer(platform::kBusyPointer);
    // Stored before the calls below, because PlaceRow and FillUnitCombo go by List.ListTab and not
    // by the widget's current index.
    List.ListTab = static_cast<int16_t>(tab);
    Command8->setVisible(tab == 4 || tab == 8);
    // Hidden until LoadLevelTable shows it again, which it does for the CAPE tab alone.
    Label4->hide();
    SizeListingControl();
    RefreshListing();
    // Comes after the refresh, which has by then put the tab's own interval kind into
    // IntervalMode; filled earlier, the selector could show the kind of the other table.
    FillUnitCombo();
    ScrollActiveGrid();
    platform::SetProgramPointer(platform::kDefaultPointer);
    if (List.IndicesPending == -1) {
        LoadIndices();
        List.IndicesPending = 0;
    }
    if (QWidget* c = TabControl(tab)) c->setFocus();
}

// Copies a ListGrid into its widget. Rows 0 to 2 of the data are headings and separator, and
// column 0 holds the level numbers, so they become the widget's headers. Data cell (3, 1) is
// therefore widget cell (0, 0), an offset of 3 rows and 1 column that scrolling and selecting also
// rely on.
void ListVelt::ShowGrid(QTableWidget* grid) {
    const ListGrid& g = GridData(grid);
    grid->clear();
    const long rows = std::max<long>(g.Rows - 3, 0), cols = std::max<long>(g.Cols - 1, 0);
    grid->setRowCount(static_cast<int>(rows));
    grid->setColumnCount(static_cast<int>(cols));
    QStringList titles, numbers;
    // The thin separator row under the headings marks a column in some tables (the CAPE
    // listing's interval kind); it is shown as the headings' last line.
    bool marked = false;
    if (g.Rows > 2)
        for (long c = 1; c < g.Cols; ++c) marked = marked || !vb::Trim(g.Text(2, c)).empty();
    for (long c = 1; c < g.Cols; ++c) {
        std::string title = g.Text(0, c) + "\n" + g.Text(1, c);
        if (marked) title += "\n" + g.Text(2, c);
        titles << platform::ToQString(title);
        // A width of 1 or less marks a column as hidden, such as vertical wind when the sounding
        // has none. The state is set both ways because a column hidden for one table would stay
        // hidden for the next.
        grid->setColumnHidden(static_cast<int>(c - 1), g.ColWidth[c] <= 1);
        if (g.ColWidth[c] > 1) grid->setColumnWidth(static_cast<int>(c - 1), Px(g.ColWidth[c]));
    }
    // The numbers come from the data and not from the row position, so in inverted order the
    // surface stands last and is still number 1.
    for (long r = 3; r < g.Rows; ++r) numbers << platform::ToQString(g.Text(r, 0));
    grid->setHorizontalHeaderLabels(titles);
    grid->setVerticalHeaderLabels(numbers);
    // A column is at least as wide as its two heading lines at the grid's font, so that no
    // heading loses its first or last characters ("(AFGWC method)").
    const QFontMetrics heading(grid->horizontalHeader()->font());
    const int margins = 2 * grid->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid) + 4;
    for (long c = 1; c < g.Cols; ++c) {
        const int col = static_cast<int>(c - 1);
        if (grid->isColumnHidden(col)) continue;
        const int needed = std::max(heading.horizontalAdvance(platform::ToQString(g.Text(0, c))),
                                    heading.horizontalAdvance(platform::ToQString(g.Text(1, c)))) + margins;
        if (grid->columnWidth(col) < needed) grid->setColumnWidth(col, needed);
    }
    for (long c = 1; c < g.Cols; ++c) {
        // The heading items exist because the labels were set above; setting labels after this
        // loop would come too late for their alignment.
        if (auto* h = grid->horizontalHeaderItem(static_cast<int>(c - 1))) h->setTextAlignment(AlignOf(g.FixedAlign[c]));
        for (long r = 3; r < g.Rows; ++r) {
            auto* item = new QTableWidgetItem(platform::ToQString(g.Text(r, c)));
            item->setTextAlignment(AlignOf(g.ColAlign[c]));
            // The table widget takes ownership of the item and frees it at the next clear.
            grid->setItem(static_cast<int>(r - 3), static_cast<int>(c - 1), item);
        }
    }
    grid->clearSelection();
    // Puts the recorded selection on a heading cell, since a range kept from the previous table
    // may not exist in the new one.
    GridData(grid).Select(1, 1, 1, 1);
}

// Builds into a local grid and moves it into place on success, so a failure leaves the old rows,
// widget and label agreeing with each other. The velt:: prefix is needed because the plain name
// would find this method itself.
void ListVelt::LoadSummary() {
    platform::SetProgramPointer(platform::kBusyPointer);
    ListGrid built;
    std::string label;
    if (!Guarded([&] { label = velt::LoadSummary(built); })) return;
    grid1_ = std::move(built);
    ShowGrid(Grid1);
    Label1->setText(platform::ToQString(label));
}

void ListVelt::LoadComplete() {
    platform::SetProgramPointer(platform::kBusyPointer);
    CompleteText c;
    if (!Guarded([&] { c = velt::LoadComplete(); })) return;
    RichTextBox2->setPlainText(Shown(c.text));
    Label1->setText(platform::ToQString(c.label));
}

// ---- The interval table ------------------------------------------------------------------------

void ListVelt::ShowIntervalProgress(bool on) {
    if (on) {
        for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command11, Command4, Command5,
                                                          Command6, Command7, Command9, Command10, Combo1, Combo2})
            w->hide();
        const double left = Twips(Command2->x()), top = Twips(Command2->y()) - 100;
        const double fw = std::max(Twips(width()) - 1400, 3600.0);
        SSFrame1->setGeometry(Px(left), Px(top), Px(fw), Px(600));
        Picture1->setGeometry(Px(1000), Px(150), Px(fw - 3000), Px(300));
        Label2->setGeometry(Px(60), Px(150), Px(900), Px(300));
        SSCommand1->setGeometry(Px(fw - 2200), Px(120), Px(1200), Px(360));
        SSFrame1->show();
        SSFrame1->raise();
        SSFrame1->repaint();
    } else {
        SSFrame1->hide();
        // ExtendProgress can widen the bar but not narrow it, so it is set back to nothing here
        // for the next table.
        Shape1->setGeometry(0, 0, Px(10), Picture1->height());
        // The row of the tab on display comes back (the File button builds other tabs' tables).
        ShowTabControls(SSTab1->currentIndex());
        PlaceRow();
    }
}

// Moves the bar by a whole number of pixels per level, rounded. In a 300 pixel frame 40 levels
// give 7.5, rounded to 8, and level 40 would reach 320, so the reach is capped at the frame. A
// count of zero gives a step of 0 instead of a division by zero. Because the bar only grows, the
// second pass in blue recolours the length already reached.
void ListVelt::ExtendProgress(long position, long count, const QColor& colour) {
    const long w = count > 0 ? std::lround(static_cast<double>(Picture1->width()) / count) : 0;
    QPalette pal = Shape1->palette();
    pal.setColor(QPalette::Window, colour);
    Shape1->setPalette(pal);
    const int reach = static_cast<int>(std::min<long>(position * w, Picture1->width()));
    if (reach > Shape1->width()) Shape1->setGeometry(0, 0, reach, Picture1->height());
}

void ListVelt::LoadInterval() {
    // With one level or none there is nothing to interpolate between, so the method leaves before
    // the progress frame appears.
    if (Analysis.AllLvl <= 1) return;
    LoadLevelTable(false);
}

void ListVelt::LoadCAPE() { LoadLevelTable(true); }

// Makes either level table in two passes: compute its work file if the rebuild flag asks for it,
// then read the file into the grid. A change of order or temperature unit leaves the flag alone
// and costs the second pass only. The references below pick the flag, file state, grid and widget
// of the chosen table, so the two do not disturb each other.
void ListVelt::LoadLevelTable(bool cape) {
    WHATSUB(cape ? "LoadCAPE" : "LoadInterval");
    platform::SetProgramPointer(platform::kBusyPointer);
    int16_t& rebuild = cape ? List.CapeRebuild : List.IntervalRebuild;
    int16_t& fileMode = cape ? capeFileMode_ : intervalFileMode_;
    int16_t& fileStep = cape ? capeFileStep_ : intervalFileStep_;
    ListGrid& grid = cape ? grid2_ : grid3_;
    QTableWidget* widget = cape ? Grid2 : Grid3;
    const bool compute = rebuild == -1;
    ShowIntervalProgress(true);
    List.SavedIntervalMode = List.IntervalMode;
    List.SavedIntervalStep = List.IntervalStep;
    // Events that reach the window meanwhile are refused (tabs, selectors, closing).
    List.ListMayClose = 0;
    try {
        bool available = true;
        if (cape) {
            available = Snd.PresLvl > 0;
        } else if (Snd.PresLvl < 1) {
            // A wind-only sounding counts its pressure levels from the pressures at its lowest
            // and highest wind.
            Snd.PRS.redim(Snd.WindLvl + 1);
            Snd.PRS(1) = static_cast<float>(vb::Int(GetPRESS(Snd.HT(1) * kFeetToMetres)));
            Snd.PRS(2) = static_cast<float>(vb::Int(GetPRESS(Snd.HT(Snd.WindLvl) * kFeetToMetres)));
            Analysis.AllPRS(1) = Snd.PRS(1);
        }
        long count = available ? CountIntervalLevels(List.IntervalMode, List.IntervalStep) : 0;
        if (count < 1) available = false;
        if (!available) {
            // No pressure levels, or a wind-only sounding without a pressure at its top.
            if (cape)
                LayoutCapeGrid(grid, 1);
            else
                LayoutIntervalGrid(grid, 1);
            NotAvailableGrid(grid);
            // Both counts go to zero so that a printer reading them finds no rows. The rebuild
            // flag is not cleared, since no table was made.
            List.IntervalLevelCount = 0;
            List.LevelNum = 0;
            ShowGrid(widget);
            Label1->clear();
        } else {
            if (count > kMaxIntervalLevels) {
                platform::CurrentPrompts().MsgBox(
                    "Your interval selection has resulted in over 16,000 data levels,which is too large for this "
                    "data display.\rTherefore, VELT will limit the display to 16,000 data levels.",
                    platform::style::Exclamation, "Data display warning ...");
                count = kMaxIntervalLevels;
            }
            List.IntervalLevelCount = count;
            Label1->setText(QString::number(count) + "  Levels  ");
            platform::SetProgramPointer(platform::kDefaultPointer);
            bool cancelled = false;
            if (compute) {
                SSCommand1->setText("Cancel");
                const QColor darkYellow(128, 128, 0);
                const auto afterLevel = [&](long n) {
                    ExtendProgress(n, count, darkYellow);
                    // Delivers waiting events, above all a click on Cancel, which puts "Unload"
                    // into MSG. The false result then stops the computation after the level in
                    // hand.
                    QApplication::processEvents();
                    return Words.MSG != "Unload";
                };
                cancelled = !(cape ? ComputeCapeFile(afterLevel) : ComputeIntervalFile(afterLevel));
                // The file's kind and step are recorded only once it is complete, so they can
                // serve as the state to go back to when a later run is cancelled.
                if (!cancelled) {
                    fileMode = List.IntervalMode;
                    fileStep = List.IntervalStep;
                    rebuild = 0;
                }
            }
            if (cancelled) {
                // Cancel ends the computation: the table made before comes back with its kind
                // and step; without one the grid stays empty and the table is still to be made.
                Words.MSG.clear();
                if (fileMode >= 0) {
                    List.IntervalMode = fileMode;
                    List.IntervalStep = fileStep;
                    rebuild = 0;
                }
            }
            // False when the first computation was cancelled. The row lists then stay empty, and
            // the grid is filled and shown with no data rows.
            const bool haveTable = !cancelled || fileMode >= 0;
            const std::vector<IntervalRow> intervalRows = !cape && haveTable ? ReadIntervalFile()
                                                                             : std::vector<IntervalRow>{};
            const std::vector<CapeRow> capeRows = cape && haveTable ? ReadCapeFile() : std::vector<CapeRow>{};
            const long rows = static_cast<long>(cape ? capeRows.size() : intervalRows.size());
            // The count so far was worked out beforehand. The rows actually read take its place in
            // the label and in the count that the printers use.
            if (rows != List.IntervalLevelCount) {
                List.IntervalLevelCount = rows;
                Label1->setText(QString::number(rows) + "  Levels  ");
            }
            // The rows are loaded with the bar in dark blue; a Cancel meanwhile leaves the
            // table to be made again at the next showing.
            const QColor darkBlue(0, 0, 128);
            bool loadCancelled = false;
            const auto afterRow = [&](long position) {
                ExtendProgress(position, rows, darkBlue);
                // A Cancel in this pass does not cut the loading short: the remaining rows are
                // still added, without handling further events, and the table shown is whole.
                if (loadCancelled) return;
                QApplication::processEvents();
                if (Words.MSG == "Unload") {
                    Words.MSG.clear();
                    rebuild = -1;
                    loadCancelled = true;
                }
            };
            if (cape)
                FillCapeGrid(grid, capeRows, List.IntervalMode, List.IntervalStep, afterRow);
            else
                FillIntervalGrid(grid, intervalRows, List.IntervalMode, afterRow);
            ShowGrid(widget);
        }
    } catch (...) {
        Errors();
    }
    // IntervalMode and IntervalStep are shared by both tables, so each tab keeps its own copy.
    // With pressure steps on one tab and steps in feet on the other, RefreshListing brings back
    // the right pair on every change of tab.
    if (cape) {
        List.CapeTabMode = List.IntervalMode;
        List.CapeTabStep = List.IntervalStep;
    } else {
        List.IntervalTabMode = List.IntervalMode;
        List.IntervalTabStep = List.IntervalStep;
    }
    // Tables are also built by the File button from other tabs, where this selector holds height
    // units; an interval kind must not be selected there.
    if (SSTab1->currentIndex() == (cape ? 6 : 2)) {
        const QSignalBlocker quiet(Combo1);
        Combo1->setCurrentIndex(List.IntervalMode);
    }
    List.ListMayClose = -1;
    // "CAPE units = J/kg" joins the row of the CAPE tab.
    if (cape && SSTab1->currentIndex() == 6) Label4->show();
    // Runs after Label4 is shown, because it places the row again and PlaceRow skips hidden
    // controls.
    ShowIntervalProgress(false);
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void ListVelt::LoadAnalyses() {
    std::string text;
    if (!Guarded([&] { text = velt::LoadAnalyses(); })) return;
    RichTextBox1->setPlainText(Shown(text));
}

void ListVelt::LoadWeather() {
    WeatherListing w;
    if (!Guarded([&] { w = velt::LoadWeather(); })) return;
    // A listing not meant for display leaves the text box as it was.
    if (!w.display) return;
    Text3->setPlainText(Shown(w.text));
    Text3->repaint();
}

void ListVelt::LoadIndices() {
    Text4->repaint();
    // With DCAPEhold at -1 the waiting message is left out. Otherwise it is shown below the tabs
    // and painted directly, as the event loop does not run during the computation.
    const bool compute = Engine.DCAPEhold != -1;
    if (compute) {
        Label3->move(Px(240), SSTab1->y() + SSTab1->height() + Px(150));
        Label3->resize(Label3->sizeHint());
        Label3->show();
        Label3->raise();
        Label3->repaint();
    }
    std::string text;
    const bool built = Guarded([&] {
        // Called with the text built so far, so the report appears piece by piece. If the
        // computation fails, the last piece stays on display.
        text = velt::LoadIndices([this](const std::string& soFar) {
            Text4->setPlainText(Shown(soFar));
            Text4->repaint();
        });
    });
    if (built) Text4->setPlainText(Shown(text));
    Label3->hide();
    Label3->move(Label3->x(), Px(100));
}

void ListVelt::LoadStorm() {
    std::string text;
    if (!Guarded([&] { text = LoadStormTable(); })) return;
    Text1->setPlainText(Shown(text));
}

void ListVelt::LoadFog() {
    std::string text;
    if (!Guarded([&] { text = LoadFogTable(); })) return;
    Text2->setPlainText(Shown(text));
}

// Builds the listing of the current tab and then sets up its row of controls. The tables of tabs 2
// and 6 come after the row, and tab 5 is merely marked as pending; Form_Activate and SSTab1_Click
// compute it once this method has returned.
void ListVelt::RefreshListing() {
    const int tab = SSTab1->currentIndex();
    switch (tab) {
        case 0:
            activeGrid_ = Grid1;
            LoadSummary();
            List.LevelNum = Analysis.AllLvl;
            break;
        case 1:
            LoadComplete();
            List.LevelNum = Analysis.AllLvl;
            break;
        case 2:
            activeGrid_ = Grid3;
            // Sets the shared interval settings to this tab's own before LoadInterval reads them
            // further down; tab 6 does the same for the CAPE table.
            List.IntervalMode = List.IntervalTabMode;
            List.IntervalStep = List.IntervalTabStep;
            break;
        case 3: LoadAnalyses(); break;
        case 4: LoadWeather(); break;
        case 5: List.IndicesPending = -1; break;
        case 6:
            activeGrid_ = Grid2;
            List.IntervalMode = List.CapeTabMode;
            List.IntervalStep = List.CapeTabStep;
            break;
        case 7: LoadStorm(); break;
        case 8: LoadFog(); break;
        default: break;
    }
    ShowTabControls(tab);
    PlaceRow();
    // The interval and CAPE tables replace the button row while they are computed, so they
    // are built once the row of their tab stands.
    if (tab == 2) LoadInterval();
    if (tab == 6) LoadCAPE();
    if (tab == 0 || tab == 1 || tab == 2 || tab == 6) ScrollActiveGrid();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// Hides what varies between tabs, shows what all have, then corrects it for the given tab. It goes
// by its argument, so ShowIntervalProgress can use it to restore the row. The Configure button and
// the CAPE unit label are not handled here but by the code that changes tabs and loads tables.
void ListVelt::ShowTabControls(int tab) {
    for (QWidget* w : std::initializer_list<QWidget*>{Command4, Command5, Command9, Command10, Combo1, Combo2, Label1})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command11, Command6, Command7})
        w->show();
    switch (tab) {
        case 0:
        case 1:
        case 2:
            for (QWidget* w : std::initializer_list<QWidget*>{Command4, Combo1, Combo2, Label1}) w->show();
            break;
        case 5:
            Command10->show();
            Command2->hide();
            break;
        case 6:
            Combo1->show();
            Label1->show();
            break;
        case 7:
            for (QWidget* w : std::initializer_list<QWidget*>{Command5, Command9, Command10}) w->show();
            break;
        // The analyses, severe weather and fog tabs have no order to invert.
        default: Command2->hide(); break;
    }
    SSCheck1->setVisible(tab == 0 || tab == 1);
    Label5->setVisible(tab == 2 || tab == 6);
}

// ---- Selectors and check box ------------------------------------------------------------------------

void ListVelt::FillUnitCombo() {
    if (List.AllListings == -1) return;
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    if (List.ListTab == 2 || List.ListTab == 6) {
        Combo1->addItems({"Pressure", "Meters - AGL", "Meters - MSL", "Feet - AGL", "Feet - MSL"});
        Combo1->setCurrentIndex(List.IntervalMode);
    } else {
        Combo1->addItems({"Meters - AGL", "Meters - MSL", "Feet - AGL", "Feet - MSL", "Miles - AGL", "Miles - MSL"});
        Combo1->setCurrentIndex(List.ListHeightUnit);
    }
}

void ListVelt::FillWindFormatCombo() {
    if (List.AllListings == -1) return;
    const QSignalBlocker quiet(Combo2);
    Combo2->clear();
    // Here too the index is the stored value, in the order vector in knots, vector in metres per
    // second, U/V in knots, U/V in metres per second.
    Combo2->addItems({"Vector - kts", "Vector - m/s", "U/V - kts", "U/V - m/s"});
    Combo2->setCurrentIndex(List.WindFormat);
}

void ListVelt::ApplyWindFormat() {
    platform::SetProgramPointer(platform::kBusyPointer);
    List.WindFormat = static_cast<int16_t>(Combo2->currentIndex());
    const int tab = SSTab1->currentIndex();
    if (tab == 0) LoadSummary();
    if (tab == 1) LoadComplete();
    if (tab == 2) {
        List.IntervalTabMode = List.IntervalMode;
        List.IntervalTabStep = List.IntervalStep;
        // A new wind format has the interval file computed again, unlike a new temperature unit,
        // for which Command4_Click reloads without setting this flag.
        List.IntervalRebuild = -1;
        LoadInterval();
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// The list-mode selector: the height unit of the summary and complete tabs; the interval kind
// and, asked in the input dialog, its step on the interval and CAPE tabs.
void ListVelt::ApplyListMode() {
    const int tab = SSTab1->currentIndex();
    if (tab == 2 || tab == 6) {
        const auto kind = static_cast<int16_t>(Combo1->currentIndex());
        const std::optional<std::string> typed =
            AskInput({StepDialogTitle(kind), StepDialogPrompt(kind), vb::CStr(List.IntervalStep)});
        // A dialog closed without an answer is passed on as empty text. A step below 1 refuses the
        // change, and the selector goes back to the kind in force, which works because
        // IntervalMode has not been touched yet.
        const int16_t step = TypedIntervalStep(typed.value_or(""));
        if (step < 1) {
            const QSignalBlocker quiet(Combo1);
            Combo1->setCurrentIndex(List.IntervalMode);
            return;
        }
        platform::SetProgramPointer(platform::kBusyPointer);
        List.IntervalStep = step;
        List.IntervalMode = kind;
        if (tab == 2) {
            List.IntervalRebuild = -1;
            List.IntervalTabMode = List.IntervalMode;
            List.IntervalTabStep = List.IntervalStep;
            LoadInterval();
        } else {
            // Just the CAPE file is out of date; the interval table has its own flag and keeps its
            // file, kind and step.
            List.CapeRebuild = -1;
            List.CapeTabMode = List.IntervalMode;
            List.CapeTabStep = List.IntervalStep;
            LoadCAPE();
        }
        platform::SetProgramPointer(platform::kDefaultPointer);
        return;
    }
    if (tab != 0 && tab != 1) return;
    platform::SetProgramPointer(platform::kBusyPointer);
    List.ListHeightUnit = static_cast<int16_t>(Combo1->currentIndex());
    if (tab == 0) LoadSummary();
    else LoadComplete();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void ListVelt::SSCheck1_Click() {
    if (List.ListBusy == -1 || List.ListMayClose == 0) return;
    platform::SetProgramPointer(platform::kBusyPointer);
    List.StandardLevelsOnly = SSCheck1->isChecked() ? -1 : 0;
    const int tab = SSTab1->currentIndex();
    if (tab == 0) LoadSummary();
    if (tab == 1) LoadComplete();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// ---- Buttons ------------------------------------------------------------------------------------------

void ListVelt::Command2_Click() {
    platform::SetProgramPointer(platform::kBusyPointer);
    PlayClick();
    const int tab = SSTab1->currentIndex();
    if (tab == 7) {
        List.StormInvert = List.StormInvert == -1 ? 0 : -1;
        RefreshListing();
        return;
    }
    if (tab == 0) grid1_.Clear();
    if (tab == 0 || tab == 1 || tab == 2 || tab == 6) {
        List.ListInvert = List.ListInvert == -1 ? 0 : -1;
        RefreshListing();
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void ListVelt::Command3_Click() { ShowHelp(kListingsHelpTopic); }

// Switches between Celsius and Fahrenheit; any stored unit other than "(C)" becomes "(C)". The
// interval table is loaded again without its rebuild flag, so an existing work file is simply read
// in the new unit. The Enter key calls this with sound off.
void ListVelt::Command4_Click(bool sound) {
    platform::SetProgramPointer(platform::kBusyPointer);
    if (sound) PlayClick();
    List.ListTempUnit = List.ListTempUnit == "(C)" ? "(F)" : "(C)";
    const int tab = SSTab1->currentIndex();
    if (tab == 0) LoadSummary();
    if (tab == 1) LoadComplete();
    if (tab == 2) {
        List.IntervalMode = List.IntervalTabMode;
        List.IntervalStep = List.IntervalTabStep;
        LoadInterval();
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
}

void ListVelt::Command5_Click(bool sound) {
    platform::SetProgramPointer(platform::kBusyPointer);
    if (sound) PlayClick();
    // Any value other than "kts" becomes "kts", so an unexpected stored unit is put right at the
    // first press.
    List.StormWindUnit = List.StormWindUnit == "kts" ? "m/s" : "kts";
    LoadStorm();
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// Print: the print dialog for the listing of the open tab (or all nine). The listing is not
// rebuilt afterwards.
void ListVelt::Command6_Click() {
    const int tab = SSTab1->currentIndex();
    // Tells the print dialog which listing is meant, by the name at the tab's position. For the
    // two level tables the number of levels to print is the table's own count, not that of the
    // sounding.
    Words.MSG = kPrinterNames[tab];
    if (tab == 2 || tab == 6) List.LevelNum = List.IntervalLevelCount;
    try {
        ShowPrintDialog();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
    Words.MSG.clear();
    // Closing the dialog activates this window again. Form_Activate finds the mark and skips the
    // rebuild, which for a level table could mean a long wait.
    Words.OtherMSG = "Activate";
    List.AllListings = 0;
}

void ListVelt::Command7_Click() {
    ListingActions a;
    a.activeTab = SSTab1->currentIndex();
    // Loads any tab's listing without making it the current one. This is why LoadLevelTable checks
    // which tab is on display before it touches the selector or the CAPE label.
    a.load = [this](int tab) {
        switch (tab) {
            case 0: LoadSummary(); break;
            case 1: LoadComplete(); break;
            case 2: LoadInterval(); break;
            case 6:
                activeGrid_ = Grid2;
                LoadCAPE();
                break;
            case 3: LoadAnalyses(); break;
            case 4: LoadWeather(); break;
            case 5: LoadIndices(); break;
            case 7: LoadStorm(); break;
            case 8: LoadFog(); break;
            default: break;
        }
    };
    // Each tab's listing printer files it (MSG "ToBeFiled"): the listing laid out with its
    // title block in the tab's filing file.
    a.print = [](int tab) { RunListingPrinter(tab); };
    // Saving all listings built every tab's listing, the interval and CAPE tables with their
    // own kinds: the tab on display shows its own again (its tables from their work files).
    if (SaveListingsToFile(a)) {
        // Refreshing first puts the tab's own interval kind back in force, and the selector is
        // then filled to match.
        RefreshListing();
        FillUnitCombo();
    }
    platform::SetProgramPointer(platform::kDefaultPointer);
}

// Configure: the severe-weather parameter table (tab 4) or the fog predictor table (tab 8),
// shown modally. A table that was applied is used at once: the fog table after a new analysis.
void ListVelt::Command8_Click() {
    const int16_t tab = List.ListTab;
    // Cleared before the dialog opens and tested after it closes, so an older change is not
    // mistaken for one made now. The dialog is modal, which makes the test directly after the call
    // meaningful.
    FileCmd.OptionsChanged = 0;
    const std::string name = tab == 8 ? "FogTable" : "Severe";
    const auto it = CommandWindows.Dialogs.find(name);
    // The dialogs are registered from elsewhere under their names. An absent or empty entry raises
    // an error that names it, instead of calling an empty function.
    if (it == CommandWindows.Dialogs.end() || !it->second) throw HookMissing("CommandWindows.Dialogs[" + name + "]");
    it->second();
    if (FileCmd.OptionsChanged == -1) {
        FileCmd.OptionsChanged = 0;
        List.ListTab = tab;
        // If the new analysis fails the error is reported, and the steps below still run with
        // whatever analysis is then in force.
        if (tab == 8) Guarded([] { VeltCalc(0); });
        SizeListingControl();
        RefreshListing();
        FillUnitCombo();
        ScrollActiveGrid();
        platform::SetProgramPointer(platform::kDefaultPointer);
    }
}

void ListVelt::Command9_Click() {
    Hodo.HodoOptionsTab = 2;
    Words.MSG = "SMtab";
    if (!CommandWindows.Hodogram) throw HookMissing("CommandWindows.Hodogram");
    CommandWindows.Hodogram();
    // Cleared only if it is still this message, so one set while the hodogram window was open is
    // kept for its reader.
    if (Words.MSG == "SMtab") Words.MSG.clear();
    // The analyses of the Analyze toolbar that are on follow a changed storm motion.
    if (DiagramLayers.BossPlot) DiagramLayers.BossPlot();
}

void ListVelt::Command10_Click() {
    Words.MSG = "Tool";
    FileCmd.ToolbarTab = 2;
    ProgramOptionsCommand();
}

void ListVelt::Command11_Click() {
    const int tab = std::clamp(SSTab1->currentIndex(), 0, kListTabs - 1);
    platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + kTabVideos[tab]);
}

// ---- Keys and closing ------------------------------------------------------------------------------------

void ListVelt::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    namespace key = platform::key;
    // The key sent to the grid below passes through this preview as well. Without the flag the
    // method would answer its own key and send it again without end.
    if (forwardingKey_) return;
    if (KeyCode == key::Space || KeyCode == key::Escape) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    if (KeyCode == key::Return) {
        // Enter on a toggle or a selector does what a click does, without the sound.
        if (focus == Command4) Command4_Click(false);
        else if (focus == Command5) Command5_Click(false);
        else if (focus == Combo1) ApplyListMode();
        else if (focus == Combo2) ApplyWindFormat();
        else return;
        KeyCode = 0;
        return;
    }
    const bool page = KeyCode == key::PageUp || KeyCode == key::PageDown;
    // In the list-mode selector the arrow keys must keep moving through its entries.
    const bool inUnitCombo = focus == Combo1;
    const bool arrow = (KeyCode == key::Up || KeyCode == key::Down) && !inUnitCombo;
    if (!page && !arrow) return;
    const int tab = SSTab1->currentIndex();
    if (tab == 5 || tab == 7 || tab == 8) return;
    const int code = arrow ? key::PageDown : KeyCode;
    QWidget* control = TabControl(tab);
    control->setFocus();
    // Text tabs that get this far just receive the focus; the forwarded key is for grids.
    if (auto* grid = qobject_cast<QTableWidget*>(control)) {
        // The grid takes the key from its first visible row.
        grid->setCurrentCell(std::max(grid->rowAt(0), 0), 0);
        // The key goes on to the grid itself, not through this window's keys again.
        QKeyEvent press(QEvent::KeyPress, code == key::PageUp ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier);
        forwardingKey_ = true;
        QApplication::sendEvent(grid, &press);
        forwardingKey_ = false;
    }
    KeyCode = 0;
}

void ListVelt::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    // Events are still processed while a table is computed, so a close request can arrive in the
    // middle of LoadLevelTable. Letting it through would take the widgets away from a method still
    // using them.
    if (List.ListMayClose == 0) Cancel = 1;
}

void ListVelt::Form_Unload(int& /*Cancel*/) {
    RemovePrintSources();
    const bool maximised = WindowState() == platform::windowstate::Maximized;
    const QRect g = geometry();
    // A maximised window is stored 200 twips smaller each way, about 13 pixels, so that it does
    // not reopen at the full size of the screen.
    const int less = maximised ? 200 : 0;
    // The place the opening moves the window to (its frame), so that it opens where it was
    // closed instead of creeping down and right by its frame at every opening.
    List.ListLeft = KeptTwips(Twips(x()));
    List.ListTop = KeptTwips(Twips(y()));
    List.ListWidth = KeptTwips(Twips(g.width()) - less);
    List.ListHeight = KeptTwips(Twips(g.height()) - less);
    List.ListTab = static_cast<int16_t>(SSTab1->currentIndex());
    Guarded(SaveListOptions);
}

// ---- The right-click menu ------------------------------------------------------------------------------------

void ListVelt::SyncSelection(QTableWidget* grid) {
    ListGrid& g = GridData(grid);
    const auto ranges = grid->selectedRanges();
    if (ranges.isEmpty()) return;
    const QTableWidgetSelectionRange& r = ranges.front();
    g.Select(r.topRow() + 3, r.leftColumn() + 1, r.bottomRow() + 3, r.rightColumn() + 1);
}

void ListVelt::GridPopup(QTableWidget* grid, const QPoint& at, bool show) {
    const int tab = SSTab1->currentIndex();
    if (tab == 0) activeGrid_ = Grid1;
    if (tab == 2) activeGrid_ = Grid3;
    if (tab == 6) activeGrid_ = Grid2;
    if (!activeGrid_) activeGrid_ = grid;
    // Must come before the state is worked out, or the menu would be enabled for the previous
    // selection.
    SyncSelection(activeGrid_);
    popupState_ = GridPopupState(GridData(activeGrid_));
    PopUpMenuActive();
    // The menu's popup call returns at once, so the handlers that run later learn from this field
    // whether a grid or a text box was clicked.
    popupTarget_ = "Grid";
    if (show) mnuPop->popup(at);
}

void ListVelt::TextPopup(const QPoint& at, bool show) {
    const int tab = SSTab1->currentIndex();
    QTextEdit* box = tab == 3 ? RichTextBox1 : RichTextBox2;
    popupTextBox_ = tab == 3 ? 1 : 2;
    const long selected = box->textCursor().selectedText().size();
    // Qt counts the closing paragraph mark as a character, so a text of 10 reports 11. Without the
    // 1 taken off, a full selection would not compare equal to the whole, and Select All would aim
    // past the last position.
    popupWholeLength_ = box->document()->characterCount() - 1;
    popupState_ = TextPopupState(selected, popupWholeLength_);
    PopUpMenuActive();
    popupTarget_ = "Text";
    if (show) mnuPop->popup(at);
}

// Copy and Undo need something selected, and Select All needs something left to select. Undo here
// refers to the selection, since the listings are read-only.
void ListVelt::PopUpMenuActive() {
    switch (popupState_) {
        case popup::Nothing:
            mnuUndo->setEnabled(false);
            mnuCopy->setEnabled(false);
            mnuAll->setEnabled(true);
            break;
        case popup::Part:
            mnuUndo->setEnabled(true);
            mnuCopy->setEnabled(true);
            mnuAll->setEnabled(true);
            break;
        case popup::All:
            mnuUndo->setEnabled(true);
            mnuCopy->setEnabled(true);
            mnuAll->setEnabled(false);
            break;
        default: break;
    }
}

void ListVelt::mnuAll_Click() {
    if (popupTarget_ == "Grid" && activeGrid_) {
        ListGrid& g = GridData(activeGrid_);
        // Both sides are selected: the ListGrid because Copy reads it, the widget so that the user
        // sees it.
        GridSelectAll(g);
        activeGrid_->clearSelection();
        activeGrid_->setRangeSelected(
            QTableWidgetSelectionRange(0, 0, activeGrid_->rowCount() - 1, activeGrid_->columnCount() - 1), true);
    } else if (popupTarget_ == "Text") {
        QTextEdit* box = popupTextBox_ == 1 ? RichTextBox1 : RichTextBox2;
        QTextCursor c(box->document());
        // The first call sets the fixed end of the selection at the start of the text; the second
        // moves the other end and keeps that anchor.
        c.setPosition(0);
        c.setPosition(static_cast<int>(popupWholeLength_), QTextCursor::KeepAnchor);
        box->setTextCursor(c);
    }
    PopUpMenuActive();
}

void ListVelt::mnuCopy_Click() {
    std::string text;
    if (popupTarget_ == "Grid" && activeGrid_) {
        text = GridCopyText(GridData(activeGrid_));
    } else if (popupTarget_ == "Text") {
        const QTextEdit* box = popupTextBox_ == 1 ? RichTextBox1 : RichTextBox2;
        // Going through the selection as a document fragment gives ordinary line feeds. The
        // cursor's selectedText would separate lines with Unicode paragraph marks, which other
        // programs may not show as line ends.
        text = platform::FromQString(box->textCursor().selection().toPlainText());
    }
    platform::SetClipboardText(text);
}

void ListVelt::mnuUndo_Click() {
    if (popupTarget_ == "Grid" && activeGrid_) {
        // Data cell (3, 1) is the first data cell and the same one as widget cell (0, 0) below, so
        // the two sides agree afterwards.
        GridData(activeGrid_).Select(3, 1, 3, 1);
        activeGrid_->clearSelection();
        activeGrid_->setCurrentCell(0, 0);
    } else if (popupTarget_ == "Text") {
        QTextEdit* box = popupTextBox_ == 1 ? RichTextBox1 : RichTextBox2;
        QTextCursor c = box->textCursor();
        c.clearSelection();
        box->setTextCursor(c);
    }
    PopUpMenuActive();
}

// ---- Opening ---------------------------------------------------------------------------------------------------

void ShowListVelt() { platform::Forms::Show("ListVelt", true); }

void ShowListVeltOnSevere() {
    // Form_Load takes this message and opens tab 4 in place of the stored one.
    Words.MSG = "Tool";
    ShowListVelt();
}

// Closing the old window comes first and can be refused, as Form_QueryUnload does during a table
// computation. In that case nothing is loaded, so the sounding is not exchanged under a running
// computation. The analysis must follow the loading, since the listings are built from its
// results.
void ShowListVeltForSection(const std::function<void()>& loadSounding) {
    // Loaded afresh: the window of another sounding goes first.
    if (!platform::Forms::Unload("ListVelt")) return;
    if (loadSounding) loadSounding();
    VeltCalc(0);
    ShowListVelt();
}

void ShowListVeltForPanel(bool stormPanel) {
    if (!platform::Forms::Unload("ListVelt")) return;
    // Set after the old window has gone: were the unload refused, the message would be left behind
    // for the next window that reads it. Unloading also makes sure that Form_Load runs and sees
    // it.
    if (stormPanel) Words.MSG = "Tool";
    ShowListVelt();
}

// Has to run before any of the functions above that show the window by name. It also fills the
// hook through which other parts open the listings without depending on this class.
void RegisterListingWindows() {
    platform::Forms::Register<ListVelt>("ListVelt");
    // Every analysis run scores the severe-weather checklist for its VPM.
    InstallSevereChecklist();
    CommandWindows.ListVelt = ShowListVelt;
}

}  // namespace velt
