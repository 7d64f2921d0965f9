/*
 * Edits the weights and probability thresholds of two fog types through one set of boxes. type_
 * selects which type's entries in FogTbl the boxes show and change, and Option1_Click switches it
 * and refills everything. Standard boxes write to FogTbl as their text changes, the special ones
 * when they lose focus and pass their check. refilling_ marks the time when code, not the user,
 * sets the texts. OK checks the ranges of both types, saves both tables and reports a change
 * through FileCmd.OptionsChanged; Cancel and Escape close without that save.
 */
#include "tools/options/ui/FogTableWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/FogTables.h"
#include "mainwindow/FileCommands.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "tools/options/FogTableRules.h"

namespace velt {

namespace {

// Stored window positions are in twips, and 1440 to the inch gives 15 per pixel at 96 dpi.
constexpr int kTwipsPerPixel = 15;
constexpr int kMaxRows = 25;  // the most rows the window lays out
// The page SSCommand6_Click asks the program options to open on.
constexpr int kDatesFontsTab = 4;
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Entry c - 1 heads box c of the wind-direction weights. The four cardinal directions have no box
// of their own.
constexpr const char* kSectors[12] = {"NNE", "NE", "ENE", "ESE", "SE", "SSE", "SSW", "SW", "WSW", "WNW", "NW", "NNW"};

QString Q(const std::string& s) { return platform::ToQString(s); }
std::string S(const QString& s) { return platform::FromQString(s); }
// Str puts a space before a positive number, and the Trim removes it so that the box holds digits
// alone.
QString Whole(int16_t n) { return Q(vb::Trim(vb::Str(n))); }

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLineEdit* Box(const QString& name, QWidget* parent, int width = 45) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(name);
    b->setMaximumWidth(width);
    return b;
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test
// that doesn't scan the rest of the text.
bool Begins(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

}  // namespace

// Lays out the boxes for as many predictors as FogTbl reports and connects them. The texts come
// later, from FillTable, and the wind boxes get their grid cells from LayOutRows.
FogTable::FogTable() : platform::Form("FogTable") {
    setWindowTitle("Fog Index & Predictor Configuration Table");
    // With no close button in the title bar, the user leaves by OK, Cancel or Escape.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);

    auto* types = new QHBoxLayout();
    Option1[0] = new QRadioButton(" Advection Fog", area);
    Option1[0]->setObjectName("Option1_0");
    Option1[1] = new QRadioButton(" Radiation Fog", area);
    Option1[1]->setObjectName("Option1_1");
    Command1 = Button("Command1", "Fog Layer Editor", area);
    types->addWidget(Option1[0]);
    types->addWidget(Option1[1]);
    types->addStretch();
    types->addWidget(Command1);
    column->addLayout(types);
    Label13 = new QLabel(area);
    Label13->setObjectName("Label13");
    column->addWidget(Label13);

    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    auto* standard = new QGroupBox(SSTab1);
    standard->setObjectName("SSFrame1");
    auto* grid = new QGridLayout(standard);
    grid->setVerticalSpacing(2);
    auto* weightHead = new QLabel("Weight", standard);
    weightHead->setToolTip("Select a weight from 0 to 10");
    grid->addWidget(weightHead, 0, 0);
    grid->addWidget(new QLabel("Predictor", standard), 0, 1);
    grid->addWidget(new QLabel("Mid-Probability Range (33-67%)", standard), 0, 3, 1, 4);
    // Read once, while the window is built, so a later change in the count adds no rows to it.
    const int rows = std::min<int>(FogTbl.FogPredictorCount, kMaxRows);
    // One element more than there are rows, so that the index equals the predictor number and the
    // grid line. Element 0 stays null, and loops over these vectors have to start at 1.
    Text1.assign(rows + 1, nullptr);
    Text2.assign(rows + 1, nullptr);
    Text3.assign(rows + 1, nullptr);
    Label1.assign(rows + 1, nullptr);
    for (int i = 1; i <= rows; ++i) {
        Text1[i] = Box(QString("Text1_%1").arg(i), standard);
        Text1[i]->setToolTip("Select a weight from 0 to 10");
        Label1[i] = new QLabel(standard);
        Label1[i]->setObjectName(QString("Label1_%1").arg(i));
        Text2[i] = Box(QString("Text2_%1").arg(i), standard, 60);
        Text3[i] = Box(QString("Text3_%1").arg(i), standard, 60);
        // Line i sits 260 twips below line i - 1.
        grid->setRowMinimumHeight(i, 260 / kTwipsPerPixel);
        grid->addWidget(Text1[i], i, 0);
        grid->addWidget(Label1[i], i, 1);
        grid->addWidget(Text2[i], i, 4);
        grid->addWidget(Text3[i], i, 5);
        // Lets eventFilter move between the lines with the arrow and Enter keys.
        for (QLineEdit* b : {Text1[i], Text2[i], Text3[i]}) b->installEventFilter(this);
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] {
            const std::string text = S(Text1[i]->text());
            const std::string shown = FogWeightText(text);
            // Replacing the text raises textChanged again, and that nested call stores the
            // corrected value. Returning here keeps the rejected text out of the table.
            if (shown != text) {
                Text1[i]->setText(Q(shown));
                return;
            }
            // This also runs during a refill, when it merely writes back the number just read from
            // the same entry. Only a change outside a refill counts as an edit.
            FogTbl.FogPredictorWeight(type_, i) = FogWeightValue(text);
            if (!refilling_) edited_ = true;
        });
        connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { RangeChanged(i, true); });
        connect(Text3[i], &QLineEdit::textChanged, this, [this, i] { RangeChanged(i, false); });
    }
    // The outer pair of the four wind limits. They get no grid cell here, because their line
    // depends on where the wind predictor stands for the chosen fog type.
    Text4 = Box("Text4", standard, 45);
    Text5 = Box("Text5", standard, 45);
    Text10 = new QLabel("#", standard);
    Text10->setObjectName("Text10");
    Text9 = new QLabel("#", standard);
    Text9->setObjectName("Text9");
    SSCommand5 = Button("SSCommand5", "Config", standard);
    SSCommand5->setToolTip("Configure Max-Fog-Hgt");
    // Row 0 stands for the outer wind pair, whose limits are kept in element 0 of the two
    // threshold tables.
    connect(Text4, &QLineEdit::textChanged, this, [this] { RangeChanged(0, true); });
    connect(Text5, &QLineEdit::textChanged, this, [this] { RangeChanged(0, false); });
    Label14[0] = new QLabel(
        "# This predictor requires 4 values to define probability ranges, where the 2nd & 3rd values identify the "
        "High range and the left & right ranges define the Mid-ranges.",
        standard);
    Label14[1] = new QLabel("* These predictors are primarily used as Radiation fog indicators.", standard);
    for (int k = 0; k < 2; ++k) {
        Label14[k]->setObjectName(QString("Label14_%1").arg(k));
        Label14[k]->setWordWrap(true);
        grid->addWidget(Label14[k], rows + 1 + k, 0, 1, 8);
    }
    SSTab1->addTab(standard, "Standard Predictors");

    auto* special = new QWidget(SSTab1);
    auto* frames = new QVBoxLayout(special);
    struct Frame {
        const char* name;
        std::array<QLineEdit*, 13>* boxes;
        const char* boxName;
        int label;
    };
    // Ties each frame to the member array it fills. The last number picks the title label and the
    // kind of column heads: 0 for months, 1 for wind sectors, 2 for hours.
    const Frame specials[] = {{"Frame2", &Text7, "Text7", 0}, {"Frame3", &Text6, "Text6", 1}, {"Frame4", &Text8, "Text8", 2}};
    for (const Frame& f : specials) {
        auto* frame = new QGroupBox(special);
        frame->setObjectName(f.name);
        auto* g = new QGridLayout(frame);
        g->addWidget(new QLabel("Weight", frame), 0, 0);
        Label9[f.label] = new QLabel(frame);
        Label9[f.label]->setObjectName(QString("Label9_%1").arg(f.label));
        g->addWidget(Label9[f.label], 0, 1, 1, 12);
        // Box 0 holds the weight of the whole predictor, and boxes 1 to 12 hold one value for each
        // month, sector or two-hour step.
        for (int c = 0; c <= 12; ++c) {
            QLineEdit* b = Box(QString("%1_%2").arg(f.boxName).arg(c), frame, 35);
            (*f.boxes)[c] = b;
            b->installEventFilter(this);
            // Typing only marks the edit. The number itself is checked and stored by
            // Special_Validate once the box loses focus.
            connect(b, &QLineEdit::textChanged, this, [this] {
                if (!refilling_) edited_ = true;
            });
            if (c > 0) {
                // The hour heads give the end of each two-hour step, from "-> 2" for box 1 to "->
                // 24" for box 12.
                const QString head = f.label == 0   ? kMonths[c - 1]
                                     : f.label == 1 ? kSectors[c - 1]
                                                    : QString("-> %1").arg(2 * c);
                g->addWidget(new QLabel(head, frame), 1, c + 1);
            }
            // The weight goes in column 0 and box c in column c + 1, which leaves column 1 as a
            // gap between them.
            g->addWidget(b, 2, c == 0 ? 0 : c + 1);
        }
        if (f.label == 1)
            g->addWidget(new QLabel("For example, NE represents surface winds from the NE direction.", frame), 3, 0, 1, 13);
        if (f.label == 2) {
            SSCommand6 = Button("SSCommand6", "", frame);
            SSCommand6->setToolTip("Click to configure");
            g->addWidget(SSCommand6, 3, 0, 1, 6);
        }
        frames->addWidget(frame);
    }
    SSTab1->addTab(special, "Special Predictors");
    column->addWidget(SSTab1);

    Label5 = new QLabel("Predictor Weights range from 0 to 10.", area);
    Label5->setObjectName("Label5");
    column->addWidget(Label5);
    auto* buttons = new QHBoxLayout();
    SSCommand3 = Button("SSCommand3", "", area);
    SSCommand1 = Button("SSCommand1", "OK", area);
    SSCommand2 = Button("SSCommand2", "Cancel", area);
    SSCommand4 = Button("SSCommand4", "Help", area);
    SSCommand7 = Button("SSCommand7", "Video", area);
    buttons->addWidget(SSCommand3);
    buttons->addStretch();
    for (QPushButton* b : {SSCommand1, SSCommand2, SSCommand4, SSCommand7}) buttons->addWidget(b);
    column->addLayout(buttons);
    setCentralWidget(area);

    connect(Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(1); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { Unload(platform::unloadmode::FormCode); });
    connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
    connect(SSCommand4, &QPushButton::clicked, this, [] { ShowHelp(911); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
    connect(SSCommand7, &QPushButton::clicked, this, [] {
        platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + "FogIndexTable.mp4");
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        // The Fogs window answers through the same global flag this window uses for its own
        // result. The flag is cleared beforehand to get a fresh answer and afterwards so that a
        // Cancel here doesn't pass that answer on. fogsChanged_ is written only for a non-zero
        // answer, so a second visit without changes doesn't erase the first.
        FileCmd.OptionsChanged = 0;
        platform::Forms::Show("Fogs", true);
        if (FileCmd.OptionsChanged) fogsChanged_ = FileCmd.OptionsChanged;
        FileCmd.OptionsChanged = 0;
    });
    connect(SSCommand5, &QPushButton::clicked, this, [] { platform::Forms::Show("Fogs", true); });
}

FogTable::~FogTable() {
    // The boxes are deleted after this body by the base class, and until then their events would
    // still be sent here. Removing the filter from a box that never had it does nothing.
    for (QObject* child : findChildren<QLineEdit*>()) child->removeEventFilter(this);
}

// Reads the stored state and both fog tables, then fills the window once. Both types are loaded up
// front because switching between them only refills the boxes from FogTbl.
void FogTable::Form_Load() {
    WHATFORM("FogTable");
    GetFogTableState();
    GetTableFog(1);
    GetTableFog(2);
    SSCommand6->setText(Q(FogUtcCaption()));
    // Cleared after the tables are read, so that only edits made from here on count for
    // SSCommand1_Click.
    edited_ = false;
    // A window above the screen's top comes down to 10 twips.
    if (FogTableState.Top < 0) FogTableState.Top = 10;
    move(FogTableState.Left / kTwipsPerPixel, FogTableState.Top / kTwipsPerPixel);
    // The first activation shows a table; until then the radiation table is filled.
    type_ = kRadiationFog;
    LayOutRows();
    FillTable();
}

void FogTable::Form_Activate() {
    // Activation can come from the window system and from the timer in showEvent; the first one
    // does the work and later ones are ignored.
    if (activated_) return;
    activated_ = true;
    // rememberedType_ counts from 1, with 0 for none, while the buttons count from 0. With nothing
    // remembered the second button, radiation fog, is chosen.
    Option1_Click(rememberedType_ > 0 ? rememberedType_ - 1 : 1);
    rememberedType_ = 0;
    SwitchTabs();
}

void FogTable::showEvent(QShowEvent* e) {
    platform::Form::showEvent(e);
    // Where the window system sends no activation (offscreen), the first show activates.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

// Ends on the standard page but passes through the special one. That change of page runs
// SSTab1_Click, so its notice, if still due, appears here without the user opening the page.
void FogTable::SwitchTabs() {
    SSTab1->setCurrentIndex(1);
    SSTab1->setCurrentIndex(0);
}

// The one place where the user's view changes type. type_ has to be set first, because LayOutRows
// and FillTable both read it.
void FogTable::Option1_Click(int index) {
    type_ = static_cast<int16_t>(index + 1);
    // Needed because other methods call this too. setChecked doesn't raise clicked, so it cannot
    // run this method a second time.
    Option1[index]->setChecked(true);
    for (int k = 0; k < 2; ++k) {
        const bool on = k == index;
        Option1[k]->setStyleSheet(on ? "background-color: rgb(255,255,150); font-size: 10pt;"
                                     : "background-color: rgb(200,200,200); font-size: 8pt;");
    }
    LayOutRows();
    FillTable();
    const bool advection = type_ == kAdvectionFog;
    Label13->setText(advection ? "VELT parameter abbreviation = Fog~Advect."
                               : "VELT parameter abbreviation = Fog~Radiat.");
    Label13->setAlignment(advection ? Qt::AlignRight : Qt::AlignLeft);
    SSCommand3->setText(Q("Restore original " + FogTypeWord(type_) + " values"));
}

// The four-value wind boxes beside the radiation table's wind row, and the Config button on
// the cloud row.
void FogTable::LayOutRows() {
    // The grid is found through the first weight box, so the table needs at least one predictor
    // row.
    auto* grid = static_cast<QGridLayout*>(Text1[1]->parentWidget()->layout());
    const bool radiation = type_ == kRadiationFog;
    bool wind = false;
    for (long i = 1; i < static_cast<long>(Text1.size()); ++i) {
        const std::string& name = FogTbl.FogPredictorName(type_, i);
        // The wind predictor can stand on a different line for each fog type. Adding a widget the
        // grid already holds moves it, so the boxes follow the row. From left to right the line
        // then reads Text4, Text2, Text3, Text5, with a # at either end pointing to the note
        // below.
        if (name.find("Surface Wind") != std::string::npos) {
            grid->addWidget(Text10, i, 2);
            grid->addWidget(Text4, i, 3);
            grid->addWidget(Text5, i, 6);
            grid->addWidget(Text9, i, 7);
            wind = true;
        }
        if (Begins(name, "Cloud")) grid->addWidget(SSCommand5, i, 7);
    }
    for (QWidget* w : {static_cast<QWidget*>(Text4), static_cast<QWidget*>(Text5), static_cast<QWidget*>(Text9),
                       static_cast<QWidget*>(Text10)})
        w->setVisible(radiation && wind);
    // Each note explains a mark used for one fog type, so exactly one of the two is shown.
    Label14[0]->setVisible(radiation);
    Label14[1]->setVisible(!radiation);
}

void FogTable::FillTable() {
    // The titles are numbered differently from the labels: months take section 2, wind directions
    // 3 and hours 1.
    for (int k = 0; k < 3; ++k) Label9[k]->setText(Q(FogTbl.FogSectionTitle(k == 0 ? 2 : k == 1 ? 3 : 1)));
    // textChanged fires inside setText and clear, so the flag has to stay up until the last box is
    // filled. Otherwise the refill would count as an edit, and RangeChanged would store numbers
    // read back from display text.
    refilling_ = true;
    for (int c = 0; c <= 12; ++c) {
        Text7[c]->setText(Whole(FogTbl.FogMonthWeight(type_, c)));
        Text6[c]->setText(Whole(FogTbl.FogWindDirWeight(type_, c)));
        Text8[c]->setText(Whole(FogTbl.FogHourWeight(type_, c)));
    }
    for (long i = 1; i < static_cast<long>(Text1.size()); ++i) {
        Text2[i]->clear();
        Text3[i]->clear();
        const std::string& name = FogTbl.FogPredictorName(type_, i);
        Text1[i]->setText(Whole(FogTbl.FogPredictorWeight(type_, i)));
        // The label gets a display form of the name, while tests such as the one for "Cloud" use
        // the raw name in FogTbl.
        Label1[i]->setText(Q(FogShownName(name, type_)));
        Text2[i]->setText(Q(FogRangeText(name, FogTbl.FogThreshold1(type_, i))));
        Text3[i]->setText(Q(FogRangeText(name, FogTbl.FogThreshold2(type_, i))));
    }
    Text4->setText(Q(vb::Trim(vb::Str(FogTbl.FogThreshold1(type_, 0)))));
    Text5->setText(Q(vb::Trim(vb::Str(FogTbl.FogThreshold2(type_, 0)))));
    refilling_ = false;
    // Drops the "RestoreTable" request set by SSCommand3_Click, so it doesn't reach a later reader
    // of Words.MSG.
    Words.MSG.clear();
    if (Text1.size() > 1) Text1[1]->setFocus();
}

// Stores one range limit as it is typed. left selects the first threshold table and its box,
// otherwise the second; row 0 means the outer wind pair instead of a numbered line.
void FogTable::RangeChanged(long row, bool left) {
    if (refilling_) return;
    QLineEdit* box = row == 0 ? (left ? Text4 : Text5) : (left ? Text2[row] : Text3[row]);
    const std::optional<float> v = FogRangeNumber(S(box->text()));
    // A text that is not a number yet (empty, a lone sign or point) stores nothing.
    if (!v) return;
    if (row > 0 && Begins(FogTbl.FogPredictorName(type_, row), "Cloud")) {
        // FogCloudText gives a replacement only when the number has to change. Setting it runs
        // this handler again for the new text, so the original number is not stored here.
        if (const std::optional<std::string> clamped = FogCloudText(*v)) {
            box->setText(Q(*clamped));
            return;
        }
    }
    (left ? FogTbl.FogThreshold1 : FogTbl.FogThreshold2)(type_, row) = *v;
    edited_ = true;
}

// Finds the table entry behind a special box by comparing pointers, and returns it by reference
// for writing. The entry belongs to the current type_, so the result must not be kept across a
// switch of fog type.
int16_t& FogTable::SpecialCell(QLineEdit* box) {
    for (int c = 0; c <= 12; ++c) {
        if (box == Text7[c]) return FogTbl.FogMonthWeight(type_, c);
        if (box == Text6[c]) return FogTbl.FogWindDirWeight(type_, c);
    }
    for (int c = 0; c <= 12; ++c)
        if (box == Text8[c]) return FogTbl.FogHourWeight(type_, c);
    // Reached only if a caller passes some other box; eventFilter tests for the special ones
    // first.
    throw std::logic_error("FogTable: not a special box");
}

// Stores the number when it is acceptable. On a refusal the table keeps its previous number while
// the box still shows the rejected text.
bool FogTable::Special_Validate(QLineEdit* box) {
    const std::string text = S(box->text());
    const std::optional<int16_t> v = FogSpecialValue(text);
    if (!v) {
        platform::CurrentPrompts().MsgBox(FogSpecialRefusal(text), platform::style::Exclamation, "Data range error");
        return false;
    }
    SpecialCell(box) = *v;
    return true;
}

void FogTable::MoveInColumn(QLineEdit* box, int step) {
    for (auto* column : {&Text1, &Text2, &Text3}) {
        const int n = static_cast<int>(column->size()) - 1;
        for (int i = 1; i <= n; ++i) {
            if ((*column)[i] != box) continue;
            // Wraps at both ends. With 20 rows, down from row 20 gives (19 + 1 + 20) % 20 + 1 = 1,
            // and up from row 1 gives (0 - 1 + 20) % 20 + 1 = 20. Adding n keeps the left side
            // from going negative, where % would give a negative remainder.
            const int next = (i - 1 + step + n) % n + 1;
            (*column)[next]->setFocus();
            return;
        }
    }
}

bool FogTable::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (e->type() == QEvent::FocusOut || e->type() == QEvent::FocusIn)) {
        bool special = false;
        for (int c = 0; c <= 12; ++c) special = special || box == Text6[c] || box == Text7[c] || box == Text8[c];
        // Selecting the whole text lets the first typed digit replace the old value.
        if (special && e->type() == QEvent::FocusIn) box->selectAll();
        // Hiding the window also takes the focus away, and the visibility test keeps a message
        // from appearing then. After a refusal the return to the box is queued, because the focus
        // change is still under way inside this event.
        if (special && e->type() == QEvent::FocusOut && isVisible() && !Special_Validate(box))
            QMetaObject::invokeMethod(box, [box] { box->setFocus(); }, Qt::QueuedConnection);
    }
    // The keys move the focus without being swallowed; the event still goes on below. For a
    // special box nothing moves, since MoveInColumn searches only the three standard columns.
    if (box && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
            MoveInColumn(box, 1);
        } else if (k == Qt::Key_Up) {
            MoveInColumn(box, -1);
        }
    }
    return platform::Form::eventFilter(watched, e);
}

// Has the same effect as Cancel: the window unloads without SaveTableFog. Zeroing the code marks
// the key as used.
void FogTable::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

void FogTable::SSTab1_Click() {
    // The notice belongs to the special page and is due until FogSpecialNotice is non-zero.
    if (SSTab1->currentIndex() != 1 || FogTableState.FogSpecialNotice) return;
    platform::CurrentPrompts().MsgBox(
        "These predictors (and some Standard fog predictors) are initially set with zero Weights since these "
        "settings are not globally generic but are instead very localized or regional in their application.\r\n\r\n"
        "You must remember to change these settings when processing soundings from different regions.  Use the Fog "
        "Table's Help button for more information.",
        platform::style::Information, "Special Fog Predictors");
    FogTableState.FogSpecialNotice = -1;
    // Written at once, so the notice stays off even if the table is then cancelled.
    SaveFogTableState();
}

// Checks both fog types, not just the one on view, and saves nothing while a problem remains.
void FogTable::SSCommand1_Click() {
    const int16_t before = type_;
    const std::vector<FogRangeProblem> problems = FogRangeProblems();
    for (const FogRangeProblem& p : problems) {
        // Brings up the table and page with the faulty limits before the message, so the user sees
        // the figures it refers to. Problems count types from 1 and buttons from 0.
        Option1_Click(p.type - 1);
        SSTab1->setCurrentIndex(0);
        platform::CurrentPrompts().MsgBox(p.text, platform::style::Exclamation, "Threshold value problem");
    }
    if (!problems.empty()) {
        // Goes back to the type that was on view before the messages switched it, and leaves the
        // window open for corrections.
        Option1_Click(before - 1);
        return;
    }
    SaveTableFog(1);
    SaveTableFog(2);
    // An edit made here is reported only if Snd.VELTNAME is not empty, whereas a change from the
    // fog layer editor is reported regardless. FireAQoptions recalculates and redraws when it
    // finds the -1.
    if ((!Snd.VELTNAME.empty() && edited_) || fogsChanged_ == -1) {
        FileCmd.OptionsChanged = -1;
    }
    Unload(platform::unloadmode::FormCode);
}

// Restores the type on view alone; the other type keeps its entries. The request word has to be
// set before GetTableFog, and FillTable clears it again.
void FogTable::SSCommand3_Click() {
    Words.MSG = "RestoreTable";
    GetTableFog(type_);
    FillTable();
}

void FogTable::SSCommand6_Click() {
    Words.MSG = "Tool";
    // The page and the request word have to be set before the command that opens the options.
    FileCmd.ToolbarTab = kDatesFontsTab;
    ProgramOptionsCommand();
    rememberedType_ = type_;
    // Shows the same fog type again, refilled from FogTbl, after the options have been open.
    Option1_Click(rememberedType_ - 1);
    rememberedType_ = 0;
    SwitchTabs();
    // The options may have changed the setting shown in this caption, so it is fetched again as in
    // Form_Load.
    SSCommand6->setText(Q(FogUtcCaption()));
}

// Keeps the position however the window is closed, Cancel included. A window at 100 pixels is
// stored as 1500 twips, and Form_Load divides that back to 100.
void FogTable::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    FogTableState.Left = static_cast<int16_t>(x() * kTwipsPerPixel);
    FogTableState.Top = static_cast<int16_t>(y() * kTwipsPerPixel);
    SaveFogTableState();
}

void RegisterFogTableWindow() {
    platform::Forms::Register<FogTable>("FogTable");
    // FireAQoptions looks the window up under this text, so a change here has to be made there
    // too.
    CommandWindows.Dialogs["FogTable"] = [] { platform::Forms::Show("FogTable", true); };
}

}  // namespace velt
