/*
 * Shows and edits the choice of data for the diagram's listing, in a window of three lists, move
 * buttons and an options panel. The choice itself lives in the shared ThermoSelector state, and
 * the widgets are a picture of it. Most clicks go through Act, which runs a selector function and
 * then calls Refresh to rebuild the widgets from that state. Clicks and focus in a list take a
 * similar path, first telling the selector which list is current. Form_Load has to fill the state
 * before the first Refresh, and Form_Unload hands the window's position back to the selector.
 */
#include "mainwindow/ui/ThermoList.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <algorithm>

#include "core/ScreenMetrics.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/ui/VentCategoriesWindow.h"
#include "platform/QtText.h"

namespace velt {

namespace {

constexpr int kTwips = 15;  // twips per pixel of the layout
// Integer division drops the remainder: 2175 twips give 145 pixels, 500 give 33.
int Px(int twips) { return twips / kTwips; }

// Returns a reference, so the flags ClickEntry writes are the ones Refresh reads back.
ThermoListState& S() { return ThermoSelector; }

// Top, width and height (twips) of the controls whose Left the layout moves.
struct Place {
    // There is no Left here because it changes with the number of columns; Refresh takes it from
    // the state's Layout.Left and joins the two by control name.
    int top, width, height;
};
// Keys are the widgets' object names. Refresh skips a name that Layout.Left holds and this table
// lacks, so a control that is to move needs an entry in both.
const std::map<std::string, Place>& Places() {
    static const std::map<std::string, Place> p = {
        {"List1", {600, 2040, 3700}},     {"Label3", {360, 1500, 240}},     {"List2", {600, 1560, 3700}},
        {"Label4", {360, 1400, 240}},     {"List3", {600, 1560, 3700}},     {"Label10", {360, 1400, 240}},
        {"SSCommand1", {1440, 360, 360}}, {"SSCommand2", {1000, 360, 360}}, {"SSCommand3", {2320, 360, 360}},
        {"SSCommand4", {1880, 360, 360}}, {"SSCommand13", {2880, 360, 360}}, {"SSCommand14", {3320, 360, 360}},
        {"SSCommand15", {3760, 360, 360}}, {"SSCommand16", {4200, 360, 360}}, {"SSCommand5", {1200, 780, 360}},
        {"SSCommand6", {720, 780, 360}},  {"SSCommand7", {3600, 900, 480}}, {"SSCommand12", {1800, 900, 360}},
        {"SSCheck1", {2700, 240, 240}},   {"Label6", {2960, 900, 240}},     {"SSFrame1", {960, 2175, 3000}},
        {"Label8", {4440, 2175, 1400}},   {"SSCommand11", {5920, 900, 360}}, {"SSCommand8", {2280, 900, 360}},
        {"SSCommand17", {3160, 900, 360}}, {"Label5", {360, 900, 240}}};
    return p;
}
// Column-fixed controls: Left, top, width, height.
struct Box {
    // Matched against the object name when the constructor places the control. List1, Label3,
    // Label5 and the first four buttons also stand in Places, so Refresh places them again
    // whenever Layout.Left names them.
    const char* name;
    int left, top, width, height;
};
// The Classic button ends at the one-column window's right edge (5145).
constexpr Box kFixed[] = {{"List1", 120, 600, 2040, 3700}, {"Label3", 240, 360, 1500, 240},
                          {"SSCommand1", 2280, 1440, 360, 360}, {"SSCommand2", 2280, 1000, 360, 360},
                          {"SSCommand3", 2280, 2320, 360, 360}, {"SSCommand4", 2280, 1880, 360, 360},
                          {"Label1", 240, 4440, 4000, 480}, {"Label2", 240, 5000, 4400, 480},
                          {"SSCommand9", 240, 5600, 2400, 480}, {"SSCommand10", 2760, 5600, 2385, 480},
                          // Left of Column 1's caption, which stands at 3000 with two columns.
                          {"Label5", 2100, 360, 900, 240}};

// A caption longer than its button is broken at blanks into as many lines as its width needs,
// and the button grows to hold them: the two long captions of the bottom row would otherwise lose
// their ends at the window's font.
int WrapCaption(QPushButton* b) {
    // The button must already have its final width, since the line breaks are worked out from it.
    // The height is returned, not applied, so that the caller can give two buttons the same one.
    const QStyle* style = b->style();
    // The space the style takes on both sides: the inner margin plus the frame, twice. The same
    // sum serves for the width here and for the height in the result.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                             style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
    const QFontMetrics m = b->fontMetrics();
    const int room = b->width() - margins;
    QStringList lines;
    for (const QString& word : b->text().split(' ', Qt::SkipEmptyParts)) {
        // Greedy filling: a word joins the last line if the line, a blank and the word still fit.
        // A word wider than the room gets a line to itself and is not split.
        if (!lines.isEmpty() && m.horizontalAdvance(lines.last() + ' ' + word) <= room) lines.last() += ' ' + word;
        else lines << word;
    }
    b->setText(lines.join('\n'));
    // One line spacing for each line plus the margins: three lines at a spacing of 15 with margins
    // of 8 make 53 pixels.
    return static_cast<int>(lines.size()) * m.lineSpacing() + margins;
}

// The object name built from the number is what the placing loops search for, so the number must
// agree with the tables above and with the button's index in SSCommand.
QPushButton* Button(QWidget* parent, int number, const char* caption, const char* tip = nullptr) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QStringLiteral("SSCommand%1").arg(number));
    if (tip) b->setToolTip(QString::fromUtf8(tip));
    return b;
}

}  // namespace

// Builds the widgets once, places the fixed ones and connects the signals. It does not read the
// selector state; the contents arrive with the Refresh in Form_Load.
ThermoList::ThermoList() : platform::Form("ThermoList") {
    setWindowTitle(QStringLiteral(" Custom Data Display Selector"));
    SetKeyPreview(true);  // Escape closes the window from any control
    auto* area = new QWidget(this);
    // Refresh looks controls up by name beneath this central widget, so a control placed by the
    // layout has to descend from it.
    setCentralWidget(area);
    const QFont courier(QStringLiteral("Courier New"), 9);
    auto list = [&](const char* name) {
        auto* l = new QListWidget(area);
        l->setObjectName(name);
        l->setFont(courier);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        return l;
    };
    List1 = list("List1");
    List2 = list("List2");
    List3 = list("List3");
    auto label = [&](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), area);
        l->setObjectName(name);
        return l;
    };
    Label1 = label("Label1", "");
    Label1->setWordWrap(true);
    Label2 = label("Label2", "");
    Label2->setWordWrap(true);
    Label3 = label("Label3", "Choices");
    Label4 = label("Label4", "Selections");
    Label4->setToolTip(QStringLiteral("Data will be listed in the diagram's upper-right corner."));
    Label5 = label("Label5", "1    2");
    Label6 = label("Label6", "Edit Units");
    Label8 = label("Label8",
                   "Moving a parameter to the \"Choices\" column and then back to the \"Selections\" column resets the "
                   "units options to system default values.  Set the default values in the Diagram Options menu.");
    Label8->setWordWrap(true);
    Label10 = label("Label10", "Column 2");
    Label10->setToolTip(QStringLiteral("Data will be listed to the right of the diagram."));
    SSCommand[1] = Button(area, 1, ">>");
    SSCommand[2] = Button(area, 2, ">");
    SSCommand[3] = Button(area, 3, "<<");
    SSCommand[4] = Button(area, 4, "<");
    SSCommand[13] = Button(area, 13, ">");
    SSCommand[14] = Button(area, 14, ">>");
    SSCommand[15] = Button(area, 15, "<");
    SSCommand[16] = Button(area, 16, "<<");
    SSCommand[5] = Button(area, 5, "Down");
    SSCommand[6] = Button(area, 6, "Up");
    SSCommand[7] = Button(area, 7, "OK");
    SSCommand[8] = Button(area, 8, "Alerts", "Weather Alert Editor");
    SSCommand[9] = Button(area, 9, "Severe Weather Parameter Configuration Table",
                          "Define parameter threshold values and color code options");
    SSCommand[10] = Button(area, 10, "Return to the Classic Display parameter view", "Press the Back-Space key to re-open");
    SSCommand[11] = Button(area, 11, "Options");
    SSCommand[12] = Button(area, 12, "Columns", "Toggles 1 or 2 data columns");
    SSCommand[17] = Button(area, 17, "Video", "Tutorial");
    SSCheck1 = new QCheckBox(area);
    SSCheck1->setObjectName("SSCheck1");

    // The options panel and its frames (positions in twips inside the panel).
    SSFrame1 = new QGroupBox(area);
    SSFrame1->setObjectName("SSFrame1");
    auto frame = [&](const char* name, QWidget* parent, const char* caption) {
        auto* f = new QGroupBox(QString::fromUtf8(caption), parent);
        f->setObjectName(name);
        f->setFlat(true);  // the option frames have no border
        // Refresh fetches frames with at(), which throws for a name not entered here.
        Frames[name] = f;
        return f;
    };
    auto option = [&](const char* name, QWidget* parent, const char* caption, int x, int y, const char* tip = nullptr) {
        auto* o = new QRadioButton(platform::ToQString(caption), parent);
        o->setObjectName(name);
        o->setGeometry(Px(x), Px(y), Px(1700), Px(260));
        if (tip) o->setToolTip(QString::fromUtf8(tip));
        Options[name] = o;
        return o;
    };
    // Takes twips, like the tables, and positions are relative to the widget's parent.
    auto sized = [](QWidget* w, int x, int y, int width, int height) { w->setGeometry(Px(x), Px(y), Px(width), Px(height)); };
    // An outer frame moves and shows as a whole, with the captioned frames inside it. Its start at
    // 3000 twips is pixel 200, beyond the 145 pixels Places gives SSFrame1, so it would be cut off
    // there; Refresh moves it to the panel's Left value.
    QGroupBox* f3 = frame("Frame3", SSFrame1, "");
    sized(f3, 3000, 300, 1900, 1900);
    QGroupBox* f1 = frame("Frame1", f3, "Units");
    sized(f1, 0, 0, 1900, 1000);
    option("Option1", f1, " Feet", 60, 240);
    option("Option2", f1, " Meters", 60, 480);
    option("Option19", f1, " Millibars", 60, 720, "Hectopascals");
    // Height has a frame of its own because Qt makes radio buttons exclusive among those with the
    // same parent. In one frame with the units, choosing MSL would clear Feet.
    QGroupBox* f2 = frame("Frame2", f3, "Height");
    sized(f2, 0, 1050, 1900, 800);
    option("Option3", f2, " MSL", 60, 240);
    option("Option4", f2, " AGL", 60, 480);
    QGroupBox* f4 = frame("Frame4", SSFrame1, "");
    sized(f4, 3000, 300, 1900, 1000);
    QGroupBox* f6 = frame("Frame6", f4, "Units");
    sized(f6, 0, 0, 1900, 1000);
    // The literal is split after the degree sign because C and F are hexadecimal digits: written
    // together, they would be read as part of the escape.
    option("Option7", f6, " \xB0" "C", 60, 240);
    option("Option8", f6, " \xB0" "F", 60, 480);
    option("Option22", f6, " \xB0" "K", 60, 720);
    QGroupBox* f5 = frame("Frame5", SSFrame1, "");
    sized(f5, 3000, 300, 1900, 1000);
    QGroupBox* f7 = frame("Frame7", f5, "Units");
    sized(f7, 0, 0, 1900, 1000);
    option("Option5", f7, " knots", 60, 240);
    option("Option6", f7, " m/s", 60, 480);
    option("Option9", f7, " mph", 60, 720);
    QGroupBox* f8 = frame("Frame8", SSFrame1, "");
    sized(f8, 3000, 300, 1900, 700);
    QGroupBox* f9 = frame("Frame9", f8, "Depth");
    sized(f9, 0, 0, 1900, 700);
    SSPanel2 = new QLabel(f9);
    SSPanel2->setObjectName("SSPanel2");
    SSPanel2->setFrameShape(QFrame::Panel);
    sized(SSPanel2, 120, 280, 500, 300);
    SpinButton2Down = new QToolButton(f9);
    SpinButton2Down->setObjectName("SpinButton2Down");
    SpinButton2Down->setArrowType(Qt::DownArrow);
    sized(SpinButton2Down, 680, 430, 300, 150);
    SpinButton2Up = new QToolButton(f9);
    SpinButton2Up->setObjectName("SpinButton2Up");
    SpinButton2Up->setArrowType(Qt::UpArrow);
    sized(SpinButton2Up, 680, 280, 300, 150);
    Label9 = new QLabel(QStringLiteral("Km"), f9);
    Label9->setObjectName("Label9");
    sized(Label9, 1050, 300, 400, 240);
    QGroupBox* f10 = frame("Frame10", SSFrame1, "");
    sized(f10, 3000, 300, 1900, 800);
    QGroupBox* f11 = frame("Frame11", f10, "Location");
    sized(f11, 0, 0, 1900, 800);
    option("Option10", f11, " Listing ", 60, 240, "Default style");
    option("Option11", f11, " Diagram", 60, 480, "BUFKIT style");
    QGroupBox* f14 = frame("Frame14", SSFrame1, "");
    sized(f14, 120, 300, 1900, 1100);
    QGroupBox* f15 = frame("Frame15", f14, "Display Mode");
    sized(f15, 0, 0, 1900, 1100);
    option("Option15", f15, " Category", 60, 240, "Text output");
    option("Option16", f15, " Numeric", 60, 480, "Used for all exports (default mode)");
    SSCommand[18] = Button(f15, 18, "Configure", "Configure VAR categories");
    sized(SSCommand[18], 60, 760, 1200, 300);
    QGroupBox* f16 = frame("Frame16", SSFrame1, "");
    sized(f16, 3000, 300, 1900, 800);
    QGroupBox* f17 = frame("Frame17", f16, "Units");
    sized(f17, 0, 0, 1900, 800);
    option("Option17", f17, " Inches", 60, 240, "Used for all exports (default mode)");
    option("Option18", f17, " Centimeters", 60, 480, "Text output");
    QGroupBox* f18 = frame("Frame18", SSFrame1, "");
    sized(f18, 3000, 300, 1900, 800);
    QGroupBox* f19 = frame("Frame19", f18, "Units");
    sized(f19, 0, 0, 1900, 800);
    option("Option20", f19, " Feet", 60, 240, "Text output");
    option("Option21", f19, " Kilometers", 60, 480, "Used for all exports (default mode)");
    Label7 = new QLabel(QStringLiteral("No options"), SSFrame1);
    Label7->setObjectName("Label7");
    sized(Label7, 3000, 600, 1200, 240);
    // Runs after the controls exist, since it finds them by name, and before the captions are
    // wrapped, since wrapping needs the widths set here.
    for (const Box& b : kFixed)
        if (auto* w = area->findChild<QWidget*>(b.name)) sized(w, b.left, b.top, b.width, b.height);
    // The tallest of the laid-out height (480 twips, 32 pixels) and both wrapped captions goes to
    // both buttons, so the row stays even. Neither button is in Places, so Refresh leaves this
    // size alone.
    const int tall = std::max({SSCommand[9]->height(), WrapCaption(SSCommand[9]), WrapCaption(SSCommand[10])});
    for (int n : {9, 10}) SSCommand[n]->resize(SSCommand[n]->width(), tall);

    // Each button runs its logic and the window shows the result.
    auto on = [this](int n, std::function<void()> f) {
        connect(SSCommand[n], &QPushButton::clicked, this, [this, f] { Act(f); });
    };
    // The two groups are numbered differently: for column 1, button 2 moves the selection and
    // button 1 moves all, while for column 2 it is 13 and 14 in that order.
    on(2, [] { MoveIntoColumn(1); });
    on(1, [] { MoveAllIntoColumn(1); });
    on(4, [] { ReturnFromColumn(1); });
    on(3, [] { ReturnAllFromColumn(1); });
    on(13, [] { MoveIntoColumn(2); });
    on(14, [] { MoveAllIntoColumn(2); });
    on(15, [] { ReturnFromColumn(2); });
    on(16, [] { ReturnAllFromColumn(2); });
    on(5, [] { MoveDown(); });
    on(6, [] { MoveUp(); });
    on(12, [] { ColumnsClick(); });
    on(11, [] { OptionsClick(); });
    on(8, [] { AlertsClick(); });
    on(17, [] { VideoClick(); });
    on(18, [] { ConfigureClick(); });
    // OK and Classic bypass Act because the window closes after them. A false result keeps it
    // open.
    connect(SSCommand[7], &QPushButton::clicked, this, [this] {
        if (OkClick()) Close();
    });
    connect(SSCommand[10], &QPushButton::clicked, this, [this] {
        if (ClassicClick()) Close();
    });
    // The selector is closed before the next window is asked for. ShowSevere is an optional hook,
    // called only when it is set, and it is reached through ThermoListLinks rather than through
    // this window.
    connect(SSCommand[9], &QPushButton::clicked, this, [this] {
        if (!SevereClick()) return;
        Close();
        if (ThermoListLinks.ShowSevere) ThermoListLinks.ShowSevere();
    });
    // Listens to clicked, which Qt emits for the user's action but not for setChecked, so the
    // ticks Refresh sets do not come back here as commands.
    connect(SSCheck1, &QCheckBox::clicked, this, [this](bool ticked) { Act([ticked] { EditUnitsClick(ticked); }); });
    for (auto& [name, button] : Options) {
        // Each closure keeps its own copy of the name, which OptionClick uses to tell the buttons
        // apart.
        const std::string n = name;
        connect(button, &QRadioButton::clicked, this, [this, n] { Act([n] { OptionClick(n); }); });
    }
    connect(SpinButton2Down, &QToolButton::clicked, this, [this] { Act(SpinDown); });
    connect(SpinButton2Up, &QToolButton::clicked, this, [this] { Act(SpinUp); });
    // Only the row number is passed on, because the Refresh at the end of ClickEntry clears the
    // lists and destroys the clicked item.
    for (int l = 0; l <= 2; ++l)
        connect(ListWidget(l), &QListWidget::itemClicked, this, [this, l](QListWidgetItem* item) {
            ClickEntry(l, ListWidget(l)->row(item));
        });
}

// List numbers are one below the widget names: 0 is List1, 1 is List2 and 2 is List3. Any other
// number also gives List1.
QListWidget* ThermoList::ListWidget(int list) const { return list == 1 ? List2 : list == 2 ? List3 : List1; }

// The action changes the state and the redraw follows. While a Refresh is already running no
// second one starts, since it would rebuild the lists under the first.
void ThermoList::Act(const std::function<void()>& action) {
    action();
    if (!refreshing_) Refresh();
}

// The common way out for OK, Classic, the severe-weather button and Escape.
void ThermoList::Close() { Unload(platform::unloadmode::FormCode); }

void ThermoList::ClickEntry(int list, int pos) {
    // Called here as well as from eventFilter, because a click in a list that already has the
    // focus raises no FocusIn.
    ListFocus(list);
    SelectorList& l = list == 1 ? S().List2 : list == 2 ? S().List3 : S().List1;
    // The clicked row becomes the list's only selected one: position 2 of four entries leaves the
    // flags 0, 0, 1, 0. A position of -1 clears them all, and ListClick is then skipped.
    for (std::size_t i = 0; i < l.selected.size(); ++i) l.selected[i] = static_cast<int>(i) == pos;
    if (pos >= 0 && pos < l.count()) ListClick(list, pos);
    Refresh();
}

void ThermoList::Form_Load() {
    // Must come first: Refresh and the move below both read what the state holds after loading.
    ThermoListLoad();
    Refresh();
    move(static_cast<int>(S().Left / Screen.TwipsX), static_cast<int>(S().Top / Screen.TwipsY));
}

void ThermoList::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) {
        // Handing back 0 is the form convention for a key that has been dealt with.
        KeyAscii = 0;
        Close();
    }
}

void ThermoList::Form_Unload(int&) {
    // Top goes first, then left. The added half rounds to the nearest twip, so that the division
    // in Form_Load finds the same pixel again. At y 101 and 12.5 twips per pixel, 1262.5 is kept
    // as 1263 and gives 101; cut to 1262 it would give 100, and the window would creep at each
    // opening.
    ThermoListUnload(static_cast<int>(y() * Screen.TwipsY + 0.5), static_cast<int>(x() * Screen.TwipsX + 0.5));
}

void ThermoList::Refresh() {
    // Rebuilding lists and hiding controls can shift the focus. The flag makes eventFilter ignore
    // that, as it would otherwise change the current list and enter Refresh again.
    refreshing_ = true;
    auto& s = S();
    for (int l = 0; l <= 2; ++l) {
        QListWidget* w = ListWidget(l);
        const SelectorList& state = l == 1 ? s.List2 : l == 2 ? s.List3 : s.List1;
        // Silences the list's own signals during the rebuild. Focus events are not signals, which
        // is why the flag above is needed too.
        const QSignalBlocker block(w);
        w->clear();
        for (std::size_t i = 0; i < state.items.size(); ++i) {
            w->addItem(platform::ToQString(state.items[i]));
            // Relies on the state keeping one selected flag for each item, in the same order.
            w->item(static_cast<int>(i))->setSelected(state.selected[i]);
        }
        // Clearing the list loses its scroll position, so the state's first visible row is
        // restored. Zero needs no scrolling, and an index past the end is ignored.
        if (state.topIndex > 0 && state.topIndex < w->count())
            w->scrollToItem(w->item(state.topIndex), QAbstractItemView::PositionAtTop);
    }
    Label1->setText(platform::ToQString(s.Label1));
    Label1->setAlignment(s.Label1RightAligned ? Qt::AlignRight : Qt::AlignLeft);
    Label1->move(Px(s.Label1Left), Label1->y());
    Label2->setText(platform::ToQString(s.Label2));
    Label4->setText(QString::fromStdString(s.Layout.Label4Caption));
    // Label5 follows this flag alone; the loop below may move it but leaves its visibility
    // untouched.
    Label5->setVisible(s.Layout.Label5Visible);
    for (const auto& [name, left] : s.Layout.Left) {
        QWidget* w = centralWidget()->findChild<QWidget*>(QString::fromStdString(name));
        auto p = Places().find(name);
        if (!w || p == Places().end()) continue;
        // Only left varies: List2 stays at 40 pixels from the top, 104 wide and 246 high, wherever
        // its column stands.
        w->setGeometry(Px(left), Px(p->second.top), Px(p->second.width), Px(p->second.height));
        // The layout parks what the present columns do not use beyond the window's right edge;
        // a maximised window would show it there, so it is hidden.
        if (name != "Label5") w->setVisible(left < s.Layout.Width);
    }
    // The width follows the columns, with 5145 twips giving 343 pixels, while the height is 440
    // pixels for either layout.
    resize(Px(s.Layout.Width), Px(6600));
    SSCheck1->setChecked(s.EditUnits);
    SSCommand[5]->setEnabled(s.UpDownEnabled);
    SSCommand[6]->setEnabled(s.UpDownEnabled);
    SSCommand[12]->setEnabled(s.ColumnsEnabled);
    SSCommand[9]->setEnabled(s.SevereEnabled);
    SSCommand[10]->setEnabled(s.ClassicEnabled);
    SSCommand[8]->setEnabled(s.AlertsEnabled);
    // The options panel.
    const auto& p = s.Panel;
    SSFrame1->setTitle(platform::ToQString(p.Caption));
    // Only the outer frames are listed, since the inner ones move and hide with them. Frame2 is
    // the exception and gets its own visibility below, so the height choice can be hidden while
    // the units stay.
    for (const char* f : {"Frame3", "Frame4", "Frame5", "Frame8", "Frame10", "Frame14", "Frame16", "Frame18"}) {
        QWidget* w = Frames.at(f);
        const auto left = p.Left.find(f);
        const auto top = p.Top.find(f);
        // A frame without a Left entry stays where it is, even if it has a Top; one without a Top
        // keeps its present height in the panel.
        if (left != p.Left.end()) w->move(Px(left->second), top != p.Top.end() ? Px(top->second) : w->y());
        w->setVisible(p.Shown(f));
    }
    Frames.at("Frame2")->setVisible(p.Shown("Frame2"));
    if (auto l7 = p.Left.find("Label7"); l7 != p.Left.end()) Label7->move(Px(l7->second), Label7->y());
    Label7->setVisible(p.Shown("Label7"));
    Options.at("Option19")->setEnabled(p.MillibarsEnabled);
    for (auto& [name, button] : Options) {
        const QSignalBlocker block(button);
        // An option the panel does not mention counts as off.
        auto on = p.Option.find(name);
        // Qt refuses to uncheck the checked button of an exclusive group. With exclusivity left
        // on, a group that now has no choice would go on showing its old one.
        button->setAutoExclusive(false);
        button->setChecked(on != p.Option.end() && on->second);
        button->setAutoExclusive(true);
    }
    SSPanel2->setText(platform::ToQString(p.SSPanel2));
    // Cleared last, so that focus changes and actions are heard again only once the widgets match
    // the state.
    refreshing_ = false;
}

bool ThermoList::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn && !refreshing_) {
        for (int l = 0; l <= 2; ++l)
            if (watched == ListWidget(l)) {
                // The selector learns of the new current list before the redraw, so what depends
                // on it, such as the enabled buttons, can be shown at once. The event is still
                // passed on to the base form afterwards.
                ListFocus(l);
                Refresh();
            }
    }
    return platform::Form::eventFilter(watched, e);
}

// Runs at each ShowThermoList, so both calls in it have to bear being repeated.
void RegisterThermoList() {
    platform::Forms::Register<ThermoList>("ThermoList");
    InstallVentCategories();
}

void ShowThermoList() {
    // Registration comes before Show, which finds the form by its name; the two strings must
    // agree.
    RegisterThermoList();
    platform::Forms::Show("ThermoList", true);
}

}  // namespace velt
