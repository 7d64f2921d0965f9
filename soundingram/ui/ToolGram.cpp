/*
 * Runs the parameter palette of the Soundingram: a table of parameters gives one button per row in
 * each of three panel columns, and a click adds its parameter to that panel's item list or removes
 * it, then has the panels drawn again. A click passes through the data check, the colour mark
 * beside the button and the entry in the list before the plot. The lists and counts in Gram, the
 * drawn marks in GramNow and the working words in GramTool are shared with the renderer and
 * outlive a single click. Loading lays the buttons out, and each activation replays the marked
 * buttons with BossRedraw at -1, which renews captions and colour marks but leaves the lists
 * alone. A right press opens the colour and interval settings instead.
 */
#include "soundingram/ui/ToolGram.h"

#include <QMouseEvent>
#include <cmath>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/DrawPrimitives.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/GramParameters.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/ProfileCurves.h"
#include "core/settings/ProgramPreferences.h"
#include "soundingram/Renderer.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/ui/SoundingramForm.h"
#include "soundingram/ui/TwoColorSet.h"
#include "analysis/ShearWind.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/SectionPanels.h"

namespace velt {

using gram::ToolParameter;

namespace {

constexpr const char* kSaveTip = "Used only for Batch & Timer processing";
constexpr int kHelpSave = 2111;
constexpr const char* kRestrictionTitle = "Save restriction";
constexpr const char* kRestrictionText = "The saving of Analysis options can only be used when plotting just one sounding.";
constexpr const char* kSavedTitle = "Analysis options saved";
constexpr const char* kSavedText =
    "All future Soundingram 'Batch & Timer' operations will apply currently saved Toolbar analysis options.";
constexpr const char* kNotSavedTitle = "Analysis options not saved";
constexpr const char* kBatchOptionTitle = "Batch & Timer option";
constexpr const char* kBatchOptionText =
    "Saved analysis options are only used for 'Batch & Timer' operations where only one sounding is plotted.";

// The stacking order of the buttons in a column (panel-1 codes), and the rows that start a
// group one group step below the button before them.
constexpr int16_t kStack[34] = {1,  3,  5,  7,  49, 15, 17, 19, 21, 55, 67, 33, 23, 53, 57, 37, 39,
                                9,  13, 25, 27, 51, 35, 43, 45, 47, 29, 31, 59, 41, 11, 61, 63, 65};
constexpr bool GroupStart(int16_t code) {
    return code == 17 || code == 37 || code == 9 || code == 43 || code == 41;
}
// The eight buttons a sounding without wind levels cannot draw.
constexpr bool WindButton(int16_t code) {
    return code == 9 || code == 13 || code == 25 || code == 27 || code == 51 || code == 35 || code == 45 || code == 47;
}
// Indexed by panel number, entry 0 being unused. Columns lie 960 twips apart and buttons are 945
// wide, which leaves a gap of 15.
constexpr double kColumnLeft[4] = {0, 0, 960, 1920};

int Px(double twips, float perPixel) { return static_cast<int>(std::lround(twips / perPixel)); }

// Returns a reference, so an assignment to Count(n) changes the panel's real item count.
int16_t& Count(int16_t panel) { return Gram.GramItemCount(panel); }

int Ask(const platform::MessageBoxRequest& r) { return platform::CurrentPrompts().MsgBox(r); }

std::string HelpFile() { return Paths.DriveP + "VELT." + Pgm.HelpType; }

// The plain and analysed captions of a row's button (the user columns by their names).
std::string PlainCaption(const ToolParameter& row) { return gram::ToolRemovalCaption(row); }
std::string AnalysedCaption(const ToolParameter& row) {
    return row.user ? Snd.ExtraName(row.user) : std::string(row.analysed);
}

}  // namespace

// --- Twips geometry ---------------------------------------------------------------------------

void ToolGram::SetTwips(QWidget* w, double left, double top, double width, double height) {
    // The exact twips are kept on the widget because later layouts stack and resize from them;
    // reading back rounded pixels would let errors add up down the column.
    w->setProperty("twipsLeft", left);
    w->setProperty("twipsTop", top);
    w->setProperty("twipsWidth", width);
    w->setProperty("twipsHeight", height);
    const float tx = Screen.TwipsX, ty = Screen.TwipsY;
    // The size is the difference of two rounded edges, so stacked buttons meet exactly. At 12
    // twips per pixel a 250-twip button at top 500 spans pixels 42 to 63, and the next, at 750,
    // spans 63 to 83.
    w->setGeometry(Px(left, tx), Px(top, ty), Px(left + width, tx) - Px(left, tx), Px(top + height, ty) - Px(top, ty));
}
double ToolGram::TopTwips(const QWidget* w) { return w->property("twipsTop").toDouble(); }
double ToolGram::WidthTwips(const QWidget* w) { return w->property("twipsWidth").toDouble(); }
double ToolGram::HeightTwips(const QWidget* w) { return w->property("twipsHeight").toDouble(); }
// The widget must have been placed by SetTwips before, since a property that was never set reads
// as 0.
void ToolGram::SetWidthTwips(QWidget* w, double width) {
    SetTwips(w, w->property("twipsLeft").toDouble(), TopTwips(w), width, HeightTwips(w));
}

void ToolGram::SetWindowTwips(double width, double height) {
    widthTwips_ = width;
    heightTwips_ = height;
    const int w = Px(width, Screen.TwipsX), h = Px(height, Screen.TwipsY);
    view_->setFixedSize(w, h);
    setFixedSize(w, h);
    // Sized now, not at the next resize event: a hidden window draws its marks too.
    surface().Resize(w, h);
    // The marks beside the buttons are drawn with the same twips that place the buttons, so the
    // surface has to use that scale.
    surface().SetScaleMode(platform::scale::Twips);
}

namespace {
// The MouseDown of Save, with the old button numbers (1 left, 2 right, 4 middle).
class SaveMouse : public QObject {
public:
    // The filter is made a child of the button it watches, so Qt deletes the two together. The
    // parameter buttons use it as well, for their right press.
    SaveMouse(QObject* parent, std::function<void(int)> down) : QObject(parent), down_(std::move(down)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(e);
            down_(m->button() == Qt::RightButton ? 2 : m->button() == Qt::LeftButton ? 1 : 4);
        }
        // The press is passed on, so a left press still leads to the button's own clicked signal.
        return false;
    }

private:
    std::function<void(int)> down_;
};
}  // namespace

// --- The window -------------------------------------------------------------------------------

ToolGram::ToolGram() : platform::Form(kGramToolbarName) {
    setWindowTitle(kToolGramCaption);
    setWindowFlag(Qt::Tool);
    view_ = new platform::SurfaceView(this);
    view_->setObjectName("ToolArea");
    setCentralWidget(view_);
    SetKeyPreview(true);
    for (int16_t n = 1; n <= 3; ++n) {
        auto* label = new QLabel(QStringLiteral(" Panel %1").arg(n), view_);
        label->setObjectName(QStringLiteral("Label%1").arg(n));
        label->setAutoFillBackground(true);
        label->setStyleSheet("color: rgb(255,255,255); background-color: rgb(64,64,64);");
        SetTwips(label, kColumnLeft[n], 0, 960, 255);
        Label[static_cast<std::size_t>(n)] = label;
    }
    // buttons_ is filled in table order and Button() looks rows up by that index, so the table
    // must not be reordered while the window lives. Entry 0 of each set stays null.
    for (const ToolParameter& row : gram::ToolParameters()) {
        std::array<QPushButton*, 4> set{};
        for (int16_t n = 1; n <= 3; ++n) {
            auto* b = new QPushButton(view_);
            b->setObjectName(QString::fromStdString(gram::ToolButtonName(row, n)));
            b->setProperty("toolCode", gram::ToolButtonCode(row, n));
            if (*row.tip) b->setToolTip(QString::fromLatin1(row.tip));
            b->setFocusPolicy(Qt::NoFocus);
            SetTwips(b, kColumnLeft[n], 0, 945, 300);
            // The handlers keep this pointer for the window's whole life, so the table's rows must
            // not move.
            const ToolParameter* r = &row;
            connect(b, &QPushButton::clicked, this, [this, r, n] { ParamClick(*r, n); });
            b->installEventFilter(new SaveMouse(b, [this, r, n](int button) { ParamMouseDown(*r, n, button); }));
            set[static_cast<std::size_t>(n)] = b;
        }
        buttons_.push_back(set);
    }
    cmdRefreshed = new QPushButton("Refresh", view_);
    cmdRefreshed->setObjectName("cmdRefreshed");
    cmdGsave = new QPushButton("Save", view_);
    cmdGsave->setObjectName("cmdGsave");
    cmdGsave->setToolTip(kSaveTip);
    cmdGsave->installEventFilter(new SaveMouse(cmdGsave, [this](int b) { cmdGsave_MouseDown(b); }));
    for (QPushButton* b : {cmdRefreshed, cmdGsave}) SetTwips(b, 0, 0, 955, 300);
    connect(cmdRefreshed, &QPushButton::clicked, this, [this] { cmdRefreshed_Click(); });
    connect(cmdGsave, &QPushButton::clicked, this, [this] { cmdGsave_Click(); });
}


// Compares addresses and not contents: a copy of a row finds nothing and gives null.
QPushButton* ToolGram::Button(const ToolParameter& row, int16_t panel) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (&gram::ToolParameters()[i] == &row) return buttons_[i][static_cast<std::size_t>(panel)];
    return nullptr;
}

QPushButton* ToolGram::Button(const std::string& name) const {
    return view_->findChild<QPushButton*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
}

void ToolGram::Form_Load() { LoadToolbar(); }

void ToolGram::LoadToolbar() {
    GramToolbarState& t = GramTool;
    const int16_t mode = Gram.GramSoundings;
    // 1.
    t.DiffMode = (Gram.GramPanels == 2 && mode == 2 && Gram.GramCompare == 1 && Gram.GramDifference == -1) ? -1 : 0;
    // 2.
    gram::ReadToolGDat();
    // 3.
    move(Px(Gram.GramToolLeft, Screen.TwipsX), Px(Gram.GramToolTop, Screen.TwipsY));
    // 4.
    t.ParamLimit = 3;
    // 5.
    const bool two = Gram.GramPanels == 2 && (mode == 1 || (mode == 2 && Gram.GramCompare == 1));
    // All three columns always exist, and the window's width decides how many can be seen.
    // Difference mode is tested first because it also satisfies the test for two columns.
    if (t.DiffMode) t.ToolWidth = 1035;
    else if (two) t.ToolWidth = 2000;
    else if (Gram.GramPanels == 3) t.ToolWidth = 2955;
    else t.ToolWidth = 1035;
    SetWindowTwips(t.ToolWidth, heightTwips_);
    // 6.
    ToolbarSizes();
    // 7.
    ToolbarLayout(0);
    // 8.
    if (Count(1) == 0 && Count(2) == 0 && Count(3) == 0) ResetButtons(0);
    // 9.
    if (Modes.CustomViewMode) {
        SetWindowTwips(widthTwips_, heightTwips_ + HeightTwips(cmdRefreshed) + 25);
        // ResetButtons sets the counts to 0 but leaves the item codes in place, so putting the
        // counts back restores the whole selection for the plot that follows.
        for (int16_t n = 1; n <= 3; ++n) t.BossCountSave[n - 1] = Count(n);
        ResetButtons(0);
        for (int16_t n = 1; n <= 3; ++n) Count(n) = t.BossCountSave[n - 1];
        (t.Plot ? t.Plot : gram::BossGPlot)(0);
    }
    // 10.
    if (Gram.GramToolTop < 0) {
        // A stored position above the screen's upper edge is replaced by 10 twips, and the left
        // position is kept.
        Gram.GramToolTop = 10;
        move(x(), Px(10, Screen.TwipsY));
    }
}

// Must run before ToolbarLayout, which gives each button the width set here; MarkParameter later
// narrows single buttons from it.
void ToolGram::ToolbarSizes() {
    GramTool.ButtonWidth = 945;
    const int16_t mode = Gram.GramSoundings;
    if (!GramTool.DiffMode && Gram.GramPanels == 2 && (mode == 1 || (mode == 2 && Gram.GramCompare == 1)))
        SetWindowTwips(2000, heightTwips_);
}

void ToolGram::Form_Activate() {
    GramToolbarState& t = GramTool;
    t.RightPanel = 1;
    gram::ReadToolGDat();
    if (Count(1) == 0 && Count(2) == 0 && Count(3) == 0) ResetButtons(0);
    // With the flag at -1, ParamClick takes the addition branch even for a button that is marked
    // as drawn and returns before it touches the lists. At 0 the replay would remove each
    // parameter it met.
    t.BossRedraw = -1;
    ReApplySelection();
    t.BossRedraw = 0;
    if (Words.MSG == "redraw") {
        // The scanner sounding on display drawn thick over the picture.
        gram::PlotGData(-1, 0, "");
        if (auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName))) gram->update();
    }
}

// Escape hides the palette without unloading it, so its buttons and selection survive. The word is
// cleared on every key, so "EscapeKey" stands only if the latest key was Escape while
// GramSoundings was -1.
void ToolGram::Form_KeyPress(int& KeyAscii) {
    GramTool.EscapeWord.clear();
    if (KeyAscii == 27) {
        if (Gram.GramSoundings == -1) GramTool.EscapeWord = "EscapeKey";
        hide();
    }
}

void ToolGram::Form_Unload(int& /*Cancel*/) {
    // Pixels go back to twips, the unit in which LoadToolbar reads the position.
    Gram.GramToolTop = static_cast<int16_t>(std::lround(y() * Screen.TwipsY));
    Gram.GramToolLeft = static_cast<int16_t>(std::lround(x() * Screen.TwipsX));
    GramNow.GramValues.erase();
    GramNow.GramLevels.erase();
}

// --- Selection --------------------------------------------------------------------------------

void ToolGram::ParamClick(const ToolParameter& row, int16_t n) {
    // Serves the user's click, the replay on activation and its own repeated call in step 8;
    // BossRedraw tells the replay from the others.
    GramToolbarState& t = GramTool;
    QPushButton* b = Button(row, n);
    const int16_t c = gram::ToolButtonCode(row, n);
    const int16_t mode = Gram.GramSoundings;
    // 1.
    if (n == 1 && mode == -1) ResetButtons(0);
    // 2.
    t.ParamCaption = PlainCaption(row);
    t.ParamShort = AnalysedCaption(row);
    ParamButton = b;
    t.ParamCode = c;
    // 3.
    NoDataCheck();
    // NoDataCheck sets the code to 0 when no held sounding has the data; leaving here keeps marks
    // and lists unchanged.
    if (t.ParamCode == 0) return;
    // 4.
    if (n > 1 && (row.code == 45 || row.code == 47)) b->setText(row.code == 45 ? "Ri" : "LSp");
    if (GramNow.DrawnMark(c) == 1 && t.BossRedraw == 0) {
        // 5. Removal.
        GramNow.DrawnMark(c) = 0;
        // With several soundings, BossMaker entered the same code once per sounding. The count is
        // cut to 1 first, so that one removal clears them all: with three soundings it goes from 3
        // to 1. In the two-panel layout 2 the code stands in both lists and is taken from panel 2
        // as well.
        if (n == 1) {
            if (mode > 1) {
                if (Gram.GramPanels == 2 && Gram.GramCompare == 2) gram::RemoveParameter(c, 2);
                else Count(1) = 1;
            }
        } else if (mode == 2) {
            Count(n) = 1;
        }
        gram::RemoveParameter(c, n);
        b->setText(QString::fromLatin1(t.ParamCaption.c_str()));
        SetWidthTwips(b, t.ButtonWidth);
    } else {
        // 6. Addition.
        if (t.BossRedraw == 0 && Count(n) == t.ParamLimit && (n != 1 || mode < 3)) {
            // Panel 1 is exempt with three or more soundings, because there the count is the
            // number of soundings and a new choice replaces the old one.
            LimitMessage();
            return;
        }
        MarkParameter(n);
        b->setText(QString::fromLatin1(t.ParamShort.c_str()));
        // The replay ends here, with the caption and colour mark renewed and the list as it was.
        if (t.BossRedraw == -1) return;
        BossMaker(n);
        // Set again because BossMaker may have called ResetButtons, which returns this button to
        // its plain caption too.
        b->setText(QString::fromLatin1(t.ParamShort.c_str()));
    }
    // 7.
    (t.Plot ? t.Plot : gram::BossGPlot)(0);
    // 8.
    if (row.code == 35 && Words.AbortMSG == "NoData") {
        // The plot found no data for this parameter. The message is cleared before the repeated
        // call, which would otherwise meet it again, and the mark is set to 1 so that the call can
        // take the removal branch.
        Words.AbortMSG.clear();
        GramNow.DrawnMark(c) = 1;
        ParamClick(row, n);
    }
}

// With fewer than two soundings the code is appended to the panel's list. With more, a panel
// compares one parameter across soundings, so the list is replaced by repeats of the same code.
void ToolGram::BossMaker(int16_t n) {
    const int16_t code = GramTool.ParamCode;
    const int16_t mode = Gram.GramSoundings;
    Count(n) = static_cast<int16_t>(Count(n) + 1);
    Gram.GramItems(n, Count(n)) = code;
    if (mode < 2) return;
    if (n == 1) {
        // In this layout each panel has its own list of parameters, so the code is appended to
        // both and nothing is replaced.
        if (Gram.GramPanels == 2 && Gram.GramCompare == 2) {
            Count(2) = static_cast<int16_t>(Count(2) + 1);
            Gram.GramItems(2, Count(2)) = code;
            return;
        }
        // The reset zeroes the count raised above, so the new count has to be set after it. With
        // three soundings four entries are written, but only the first three count.
        ResetButtons(1);
        Count(1) = mode;
        for (long p = 1; p <= 4; ++p) Gram.GramItems(1, p) = code;
        return;
    }
    // Panels 2 and 3 always get two entries here, whatever the number of soundings.
    ResetButtons(n);
    Count(n) = 2;
    Gram.GramItems(n, 1) = code;
    Gram.GramItems(n, 2) = code;
}

void ToolGram::LimitMessage() {
    Ask({gram::LimitText(GramTool.ParamLimit), platform::style::OKOnly, gram::kLimitTitle, {}, 0});
}

void ToolGram::NoDataCheck() {
    GramToolbarState& t = GramTool;
    const ToolParameter* row = gram::FindToolParameter(GramBaseCode(t.ParamCode));
    if (!row) return;
    const std::string kept = t.ParamCaption;
    const std::string kind = gram::ToolKindWord(*row, t.ParamCaption);
    std::string list;
    int16_t lacking = 0;
    const int16_t held = GramNow.GramLoaded;
    for (int16_t i = 1; i <= held; ++i) {
        // Makes each held sounding the current one in turn; after the loop the last of them
        // remains current.
        RecallSounding(i);
        const bool has = gram::ToolSoundingHasData(*row);
        if (!has) {
            if (list.empty()) list = "The following soundings contain no " + kind + " data: \r\n\r\n";
            list += Snd.VELTNAME + "\r";
            ++lacking;
        }
        // GramNoData is sized elsewhere, from Index.NumVelts, so the upper bound is checked before
        // the write. An entry of 1 means that the sounding lacks the data.
        if (Gram.GramSoundings == -1 && i <= GramNow.GramNoData.ubound()) GramNow.GramNoData(i) = has ? 0 : 1;
    }
    if (!list.empty()) {
        // With four soundings held, one without data brings a note and the click goes on; four
        // without data refuse the parameter. With none held the list stays empty and no message
        // appears.
        if (lacking == held) {
            Ask({list, platform::style::Exclamation, "Insufficient " + kind + " data . . .", {}, 0});
            t.ParamCode = 0;
        } else {
            Ask({list, platform::style::Information, "Limited " + kind + " data . . .", {}, 0});
        }
    }
    t.ParamCaption = kept;
}

// --- Catalogue --------------------------------------------------------------------------------

void ToolGram::ResetButtons(int16_t panel) {
    if (Gram.GramSoundings == -1) GramNow.GramNoData.redim(Index.NumVelts);
    for (int16_t n = 1; n <= 3; ++n) {
        // A panel number from 1 to 3 limits the reset to that column; 0 resets all three.
        if (panel >= 1 && panel <= 3 && n != panel) continue;
        Count(n) = 0;
        for (const ToolParameter& row : gram::ToolParameters()) {
            GramNow.DrawnMark(gram::ToolButtonCode(row, n)) = 0;
            Button(row, n)->setText(QString::fromLatin1(gram::ToolResetCaption(row).c_str()));
        }
    }
}

void ToolGram::ReApplySelection() {
    // The caller must have set BossRedraw to -1, or each marked parameter would be toggled off.
    for (const ToolParameter& row : gram::ToolParameters())
        for (int16_t n = 1; n <= 3; ++n)
            if (GramNow.DrawnMark(gram::ToolButtonCode(row, n)) == 1) ParamClick(row, n);
}

// --- Layout -----------------------------------------------------------------------------------

void ToolGram::ToolbarLayout(int16_t panel) {
    GramToolbarState& t = GramTool;
    const bool small = Screen.SmallScreen == -1;
    t.BarButtonHeight = small ? 250 : 300;
    const double step = t.BarButtonHeight, group = small ? 275 : 325;
    const int16_t mode = Gram.GramSoundings;
    for (int16_t c = 1; c <= 3; ++c) {
        if (panel >= 1 && panel <= 3 && c != panel) continue;
        // 1.
        for (const ToolParameter& row : gram::ToolParameters()) {
            QPushButton* b = Button(row, c);
            // A user column can be chosen only while it has a name; the table's other rows start
            // enabled and may be disabled further down.
            b->setEnabled(row.user == 0 || !Snd.ExtraName(row.user).empty());
        }
        // 2.
        QLabel* label = Label[static_cast<std::size_t>(c)];
        bool shown;
        if (c == 1)
            shown = !t.DiffMode && ((mode == 2 && Gram.GramPanels == 2 && Gram.GramCompare == 1) ||
                                    (mode == 1 && Gram.GramPanels == 2) || Gram.GramPanels == 3);
        else
            shown = mode == 1 || mode == 2;
        label->setVisible(shown);
        // 3.
        double top = shown ? TopTwips(label) + 240 : 0;
        // Each top is read from the button stacked before it, so the order of kStack matters.
        // Without a label and at normal size the first six buttons stand at 0 to 1500 in steps of
        // 300, and code 17, which starts a group, follows at 1825.
        for (int k = 0; k < 34; ++k) {
            const ToolParameter& row = *gram::FindToolParameter(kStack[k]);
            QPushButton* b = Button(row, c);
            if (k > 0) top = TopTwips(Button(*gram::FindToolParameter(kStack[k - 1]), c)) + (GroupStart(row.code) ? group : step);
            SetTwips(b, kColumnLeft[c], top, t.ButtonWidth, t.BarButtonHeight);
        }
        // 4.
        if (c == 1) {
            // Code 65 ends the stack, so Refresh and Save hang below it and column 1 alone sets
            // the window's height. At normal size without a label, 65 stands at 10025, Refresh at
            // 10350 and Save at 10650, and the window is 11400 twips high.
            const double refresh = TopTwips(Button(*gram::FindToolParameter(65), 1)) + group;
            SetTwips(cmdRefreshed, 0, refresh, widthTwips_ - 80, t.BarButtonHeight);
            SetTwips(cmdGsave, 0, refresh + step, widthTwips_ - 80, t.BarButtonHeight);
            SetWindowTwips(widthTwips_, TopTwips(cmdGsave) + 2.5 * HeightTwips(cmdGsave));
        } else {
            SetWidthTwips(cmdRefreshed, widthTwips_ - 80);
        }
        // 5.
        if (mode == 1) {
            for (const ToolParameter& row : gram::ToolParameters()) {
                QPushButton* b = Button(row, c);
                const std::string set = row.user ? Snd.ExtraSet(row.user) : std::string();
                // A row marked B needs both kinds of level, so it is disabled when either count is
                // below 2. A user column follows the set it belongs to.
                const bool needsP = row.user ? set == "P" : row.needs == 'P' || row.needs == 'B';
                const bool needsW = row.user ? set == "W" : row.needs == 'W' || row.needs == 'B';
                if ((t.PresLvl1 < 2 && needsP) || (t.WindLvl1 < 2 && needsW)) b->setEnabled(false);
            }
        }
    }
    // Has to follow the column loop, whose first step enables these buttons again.
    if ((panel == 0 || panel == 3) && t.HDFProfileFlag == -1)
        for (const ToolParameter& row : gram::ToolParameters())
            if (WindButton(row.code))
                for (int16_t c = 1; c <= 3; ++c) Button(row, c)->setEnabled(false);
}

// --- Marks ------------------------------------------------------------------------------------

void ToolGram::MarkParameter(int16_t column) {
    GramToolbarState& t = GramTool;
    const int16_t mode = Gram.GramSoundings, panels = Gram.GramPanels, layout = Gram.GramCompare;
    // 1. (on the screen only: while printing the page's text mode is the print job's)
    if (Draw.PrintFlag != -1) {
        TransN();
        Fontz(Fonts.ToolTextFont);
    }
    // 2.
    if (mode == -1) ToolbarLayout(1);
    // 3.
    if (Draw.PrintFlag == -1) {
        // On paper only the font is prepared; the colour boxes belong to the palette on the
        // screen.
        if (Draw.Printer && Draw.Printer->Orientation() == kPortrait) Fontz(Fonts.PrinterTextFont);
        return;
    }
    platform::Surface* before = Draw.DrawSurface;
    // 4.
    int boxes = 0;
    // One box shows the parameter's own colour; two boxes show the colours of the two compared
    // soundings. A combination not listed here leaves 0 and draws no mark.
    if (column == 1) {
        if (mode == 1 || mode == -1 || (mode == 2 && panels == 2 && layout == 2)) boxes = 1;
        else if ((panels >= 2 && mode == 2 && layout == 1) || (panels == 1 && mode > 1)) boxes = 2;
    } else if (column == 2) {
        if (mode == 1) boxes = 1;
        else if ((panels >= 2 && mode == 2 && layout == 1) || (panels == 1 && mode == 2)) boxes = 2;
    } else if (column == 3) {
        if (mode == 1) boxes = 1;
        else if (layout == 1) boxes = 2;
    }
    // 5.
    if (boxes > 0 && ParamButton) {
        // Narrowing the button from 945 to 745 twips uncovers the strip of surface on which the
        // boxes are drawn.
        SetWidthTwips(ParamButton, t.ButtonWidth - 200);
        if (boxes == 2) {
            // In a comparison only one parameter is marked per column: the layout returns the
            // whole column to full width, which covers earlier boxes, and so this button must be
            // narrowed again.
            ToolbarLayout(column);
            SetWidthTwips(ParamButton, t.ButtonWidth - 200);
        }
        // Drawing is turned to the palette for the boxes only. Step 6 must turn it back to the
        // picture, or the next plot would land on the palette.
        Draw.DrawSurface = &surface();
        const double w = WidthTwips(ParamButton), top = TopTwips(ParamButton), h = HeightTwips(ParamButton);
        const double offset = column == 1 ? 0 : column == 2 ? t.ButtonWidth + 25 : t.ButtonWidth + 975;
        const double ws = Screen.ws;
        auto box = [&](double x1, double x2, long rgb) {
            Lines((offset + x1) * ws, top + 80, (offset + x2) * ws, top + h - 80, -rgb, 2);
        };
        if (boxes == 1) {
            box(w + 30, w + 150, Styles.ProfileColor(t.ParamCode));
        } else {
            box(w + 30, w + 75, Styles.GramColor(1));
            box(w + 105, w + 150, Styles.GramColor(2));
        }
        view_->update();
    }
    // 6.
    if (Modes.CustomViewMode && t.FusionPicture) {
        Draw.DrawSurface = t.FusionPicture;
    } else if (auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName))) {
        Draw.DrawSurface = &gram->surface();
    } else {
        Draw.DrawSurface = before;
    }
}

// --- Save and Refresh -------------------------------------------------------------------------

void ToolGram::cmdGsave_Click() {
    if (Gram.GramSoundings > 1) {
        Ask({kRestrictionText, platform::style::Information + platform::style::HelpButton, kRestrictionTitle, HelpFile(),
             kHelpSave});
        return;
    }
    if (Paths.SettingsWritable == 0) {
        // Nothing can be written: say so rather than claim the options were saved.
        Ask({"The configuration folder cannot be written: VELTauto" + Paths.CFGnum_s +
                 ".SDG was not saved, and Batch & Timer operations keep their earlier analysis options.",
             platform::style::Information, kNotSavedTitle, {}, 0});
        return;
    }
    {
        struct AutoRunScope {
            // The destructor ends the automatic mode even if the save throws, and in that case the
            // confirmation below is not shown.
            AutoRunScope() { Gram.AutoRun = -1; }
            ~AutoRunScope() { Gram.AutoRun = 0; }
        } scope;
        std::string view;
        SaveSoundingG(view);
    }
    Ask({kSavedText, platform::style::Information, kSavedTitle, {}, 0});
}

void ToolGram::cmdGsave_MouseDown(int Button) {
    if (Button != 2) return;
    Ask({kBatchOptionText, platform::style::Information + platform::style::HelpButton, kBatchOptionTitle, HelpFile(),
         kHelpSave});
}

void ToolGram::cmdRefreshed_Click() {
    // The selection is cleared before the layout is rebuilt, and the picture's own refresh comes
    // after both.
    ResetButtons(0);
    LoadToolbar();
    if (auto* gram = dynamic_cast<Soundingram*>(platform::Forms::Find(kGramFormName))) gram->mnuRefreshG_Click();
}

void RegisterToolGram() {
    platform::Forms::Register<ToolGram>(kGramToolbarName);
    RegisterTwoColorSet();
}

}  // namespace velt

namespace velt {

void ToolGram::ParamMouseDown(const ToolParameter& row, int16_t panel, int button) {
    GramToolbarState& t = GramTool;
    // A panel-2 or panel-3 button goes on as its panel-1 button, in its own panel.
    if (panel != 1 && button == 2) t.RightPanel = panel;
    if (button != 2) return;
    // Returns RightPanel to 1 on each way out, which is why a press in panel 1 need not set it.
    struct AtRest {
        ~AtRest() { GramTool.RightPanel = 1; }
    } atRest;
    auto redraw = [] { (GramTool.Plot ? GramTool.Plot : gram::BossGPlot)(0); };
    if (Gram.GramSoundings > 1) {
        // With several soundings the colours belong to the soundings and not to the parameter, so
        // the two-colour window is shown; the picture is redrawn only on the answer 123.
        platform::Forms::Show(kTwoColorSetName, true);
        if (TwoColorAnswer == 123) redraw();
        return;
    }
    const int16_t rp = t.RightPanel;
    // Gives the button code of the panel: row 35 is 35 in panel 1, 36 in panel 2 and 136 in panel
    // 3.
    const int16_t code = rp == 3 ? static_cast<int16_t>(row.code + 101) : static_cast<int16_t>(row.code + rp - 1);
    // MarkParameter draws beside ParamButton, so it must point to the pressed button first.
    ParamButton = Button(row, rp);
    const bool shear = std::string(row.base) == "cmdShear";
    // Kept from before the dialog, which can change the depth.
    const int16_t depth = Gram.ShearDepth;
    const int16_t changed = ParamDialog(row.code, code, rp);
    if (shear && Gram.ShearDepth != depth)
        platform::CurrentPrompts().MsgBox(
            "You must reload the sounding being analyzed in order for the new shear depth to take affect.",
            platform::style::OKOnly, "Shear depth change detected");
    if (changed == 1) {
        MarkParameter(rp);
        // The shear is computed again before the redraw, so that the curve is drawn from the new
        // values.
        if (shear) ShearWind();
        redraw();
    }
}

int16_t ToolGram::ParamDialog(int16_t kind, int16_t code, int16_t panel) {
    IntervalDialogWords w;
    const ToolParameter* row = gram::FindToolParameter(kind);
    w.Name = row ? row->longName : "";
    w.Color = Styles.ProfileColor(code);
    w.Thickness = Styles.ProfileWidth(code);
    w.Style = 1;
    w.Slot = code;
    w.GramSlot = kind;
    // The sign carries the mode: five soundings held while GramSoundings is -1 are passed as -5.
    w.SoundingramCount = Gram.GramSoundings == -1 ? static_cast<int16_t>(-GramNow.GramLoaded) : GramNow.GramLoaded;
    w.ChangeMark = 0;
    // The colour gradients of the section's colour fill are not offered here.
    const bool colorize = XView.ColorizeTF;
    XView.ColorizeTF = false;
    try {
        XIntervalSet(w);
    } catch (...) {
        XView.ColorizeTF = colorize;
        throw;
    }
    Words.MSG.clear();
    // Colour and width are stored even when the change mark is 0; the mark only decides about
    // redrawing.
    Styles.ProfileColor(code) = static_cast<int32_t>(w.Color);
    Styles.ProfileWidth(code) = w.Thickness;
    XView.ColorizeTF = colorize;
    if (w.ChangeMark == 0) return 0;
    // A redraw is asked for only if the parameter is in this panel's list. Otherwise the new style
    // waits until the parameter is chosen.
    for (long p = 1; p <= Gram.GramItemCount(panel); ++p)
        if (Gram.GramItems(panel, p) == code) {
            GramTool.BossRedraw = -1;
            return 1;
        }
    return 0;
}

}  // namespace velt
