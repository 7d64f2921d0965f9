/*
 * Keeps two list boxes and the label columns beside them in step with one selection model, moving
 * names from the available list to the selected list and back. Fill builds both lists from the
 * model; Select, Remove, Clear and Move then change lists and model together and redraw the
 * labels. Label rows stand for visible rows 0 to 24, so the scroll handlers rewrite their texts
 * from the current top row. The shared word Words.MSG, set to "focus" or "scroll", quiets the
 * click handlers while a change is not the user's own click. Model entries count from 1, list rows
 * from 0.
 */
#include "output/ui/SelectionLists.h"

#include <QEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "output/export/AdvancedExport.h"
#include "platform/Colors.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"

namespace velt {

namespace {

constexpr int kTwipsPerPixel = 15;
// Integer division drops the remainder: 675 twips give 45 pixels, 13610 twips give 907 and not
// 907.33.
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

// A row of 239 twips (15.9 pixels) on the screen: the list rows and the label rows beside them share it.
constexpr int kRowPx = 16;
constexpr int kListLeft = 120, kListTop = 720, kListWidth = 3600;
// 25 * 240 + 60 = 6060 twips, or 404 pixels. This sizes the label frames and places the counts;
// the lists take their own height from kRowPx.
constexpr int kListHeight = SelectionLists::VisibleRows * 240 + 60;
constexpr int kSelectedLeft = 7320;
constexpr int kDefaultsWidth = 2280;
// An index from 0 to 3 means the same column here, in kHeaderOverlap, in kHeaderTexts and in the
// model's four detail strings, so a new column order has to be made in all of them.
constexpr std::array<int, 4> kDetailWidths = {2700, 795, 675, 675};
// How far each detail header starts before the end of the one before it.
constexpr std::array<int, 4> kHeaderOverlap = {0, 10, 20, 30};
constexpr const char* kHeaderTexts[4] = {"Data Labels", "Units", "Mode", "Dec."};
constexpr const char* kLeader = " . . . . . . . . . . . . . . . . . . . .";

// The back colour shows only on a label that fills its background, which MakeColumn turns on for
// its rows.
void Colour(QLabel* l, int fore, int back) {
    const platform::RgbParts f = platform::SplitRgb(platform::QBColor(fore));
    const platform::RgbParts b = platform::SplitRgb(platform::QBColor(back));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(f.r, f.g, f.b));
    p.setColor(QPalette::Window, QColor(b.r, b.g, b.b));
    l->setPalette(p);
}
// QBColor 0 is black and 15 is bright white.
void Normal(QLabel* l) { Colour(l, 0, 15); }

// Sets MSG for the span of a change made in code, emptied right after.
struct Guard {
    // The destructor empties the word instead of restoring the former one, so guards must not be
    // nested: an inner one would end the outer one's effect early.
    explicit Guard(const char* word) { Words.MSG = word; }
    ~Guard() { Words.MSG.clear(); }
};

QListWidget* MakeList(QWidget* page, const char* name, int left) {
    auto* l = new QListWidget(page);
    l->setObjectName(name);
    // Exactly 25 rows in view, so the label rows match the list's rows one to one.
    l->setGeometry(px(left), px(kListTop), px(kListWidth), SelectionLists::VisibleRows * kRowPx + 2 * l->frameWidth());
    l->setUniformItemSizes(true);
    // With whole-item scrolling the scroll bar's value is the index of the top row, which
    // AvailableTop and SelectedTop depend on.
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// A frame of 25 label rows, 90 twips above the list's top and 90 twips taller.
QWidget* MakeColumn(QWidget* page, const char* name, int left, int width, std::vector<QLabel*>& rows) {
    auto* frame = new QWidget(page);
    frame->setObjectName(QString(name) + "_frame");
    frame->setGeometry(px(left), px(kListTop - 90), px(width), px(kListHeight + 90));
    for (int r = 0; r < SelectionLists::VisibleRows; ++r) {
        auto* l = new QLabel(frame);
        l->setObjectName(QString("%1_%2").arg(name).arg(r));
        l->setAutoFillBackground(true);
        // The frame starts at pixel 42 and the first label 6 pixels further down, at 48, which is
        // the top of the list (720 / 15).
        l->setGeometry(0, px(90) + r * kRowPx, px(width), kRowPx);
        Normal(l);
        rows.push_back(l);
    }
    return frame;
}

// The item belongs to nobody until addItem hands it to a list, so each result has to be added to
// one.
QListWidgetItem* Row(const std::string& text) {
    auto* item = new QListWidgetItem(platform::ToQString(text));
    item->setSizeHint(QSize(px(kListWidth) - 24, kRowPx));
    return item;
}

}  // namespace

void SelectionLists::Sound(const char* file) { platform::CurrentServices().PlaySound(Paths.DriveP + file, true); }

// The lists stay empty and the headers unplaced until Fill runs. The hooks may be set later or
// left unset, as each is tested before it is called.
SelectionLists::SelectionLists(SelectionModel model, QWidget* page, const char* availableName, const char* selectedName,
                               const char* defaultsName, const std::array<const char*, 4>& detailNames)
    : QObject(page), m_(std::move(model)) {
    available = MakeList(page, availableName, kListLeft);
    selected = MakeList(page, selectedName, kSelectedLeft);
    defaultsFrame = MakeColumn(page, defaultsName, kListLeft + kListWidth, kDefaultsWidth, defaults);
    // The detail frames follow each other, each overlapping the one before by 30 twips.
    int left = kSelectedLeft + kListWidth;
    // Left edges in twips: 10920, then 10920 + 2700 - 30 = 13590, then 14355 and 15000.
    for (int c = 0; c < 4; ++c) {
        detailFrames[c] = MakeColumn(page, detailNames[c], left, kDetailWidths[c], details[c]);
        headers[c] = new QLabel(kHeaderTexts[c], page);
        headers[c]->setObjectName(QString(detailNames[c]) + "_header");
        left += kDetailWidths[c] - 30;
    }
    availableCount = new QLabel(page);
    availableCount->setObjectName(QString(availableName) + "_count");
    availableCount->setGeometry(px(kListLeft), px(kListTop + kListHeight + 60), px(kListWidth), px(255));
    selectedCount = new QLabel(page);
    selectedCount->setObjectName(QString(selectedName) + "_count");
    selectedCount->setGeometry(px(kSelectedLeft), px(kListTop + kListHeight + 60), px(kListWidth), px(255));

    // This signal also comes when code changes the current row, which is why the click handlers
    // look at Words.MSG first. A mouse click on a new row reaches a handler twice, here and
    // through itemClicked, so the handlers must bear repeating.
    connect(available, &QListWidget::currentRowChanged, this, [this] { AvailableClick(); });
    connect(selected, &QListWidget::currentRowChanged, this, [this] { SelectedClick(); });
    // A click on the row already highlighted is a click as well.
    connect(available, &QListWidget::itemClicked, this, [this] { AvailableClick(); });
    connect(selected, &QListWidget::itemClicked, this, [this] { SelectedClick(); });
    connect(available, &QListWidget::itemDoubleClicked, this, [this] { Select(); });
    connect(selected, &QListWidget::itemDoubleClicked, this, [this] { Remove(); });
    connect(available->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { AvailableScroll(); });
    connect(selected->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { SelectedScroll(); });
    // Mouse presses arrive at the viewport and focus changes at the list itself, so both are
    // watched.
    for (QListWidget* l : {available, selected}) {
        l->installEventFilter(this);
        l->viewport()->installEventFilter(this);
    }
}

// The scroll bars follow the rows at once, so that the top rows read right after a change.
void SelectionLists::Relayout() {
    // Without a forced layout Qt may postpone it, and the scroll range would still be that of the
    // old rows.
    available->doItemsLayout();
    selected->doItemsLayout();
}

int SelectionLists::AvailableTop() const { return available->verticalScrollBar()->value(); }
int SelectionLists::SelectedTop() const { return selected->verticalScrollBar()->value(); }

void SelectionLists::ShowCounts() {
    availableCount->setText(platform::ToQString(std::to_string(available->count())));
    selectedCount->setText(platform::ToQString(std::to_string(m_.count())));
    // Called last, so that the hook finds both labels up to date.
    if (countsChanged) countsChanged();
}

// Rebuilds both lists from the entries 1 to loaded. The count is a reference into the tab's own
// storage; it drops to 0 first and grows again with each selected row.
void SelectionLists::Fill() {
    int16_t& count = m_.count();
    const long loaded = m_.loaded();
    count = 0;
    // This holds back the lists' own signals only. Their scroll bars are separate objects and can
    // still call the scroll handlers, which then find a count of 0 and draw no details.
    const QSignalBlocker a(available), s(selected);
    available->clear();
    selected->clear();
    Relayout();
    for (QLabel* l : defaults) {
        l->clear();
        Normal(l);
    }
    for (const std::string& name : m_.catalogue()) {
        bool chosen = false;
        // The search runs to loaded and not to the count, which is 0 at this point.
        for (long e = 1; e <= loaded && !chosen; ++e) chosen = m_.name(e) == name;
        if (chosen) continue;
        available->addItem(Row(name));
        // The count already includes the new row, so the first name goes to label 0 and names
        // after the 25th get none until a scroll brings them into view.
        if (available->count() <= VisibleRows) defaults[available->count() - 1]->setText(platform::ToQString(m_.defaultLabel(name)));
    }
    // The headers: each starts a little before the end of the one before it.
    int left = kSelectedLeft + kListWidth;
    for (int c = 0; c < 4; ++c) {
        // Starts again from the previous header's whole pixels, so rounding carries over: 728 * 15
        // + 2700 - 10 = 13610 gives pixel 907, and then 907 * 15 + 795 - 20 = 14380 gives 958.
        if (c > 0) left = headers[c - 1]->x() * kTwipsPerPixel + kDetailWidths[c - 1] - kHeaderOverlap[c];
        headers[c]->setGeometry(px(left), px(kListTop - 90 - 255), px(kDetailWidths[c]), px(255));
    }
    BlankSelectedDetails();
    for (long n = 1; n <= loaded; ++n) {
        selected->addItem(Row(m_.name(n)));
        // The count must rise before the row is drawn, since ShowDetailRow blanks the row of an
        // entry above the count.
        count = static_cast<int16_t>(n);
        if (n <= VisibleRows) ShowDetailRow(int(n - 1), n);
    }
    Relayout();
    ShowCounts();
}

// Takes a row in view (0 to 24) and a model entry (from 1). A row out of view is ignored; an entry
// outside the selection blanks the row.
void SelectionLists::ShowDetailRow(int row, long entry) {
    if (row < 0 || row >= VisibleRows) return;
    if (entry < 1 || entry > m_.count()) {
        for (auto& column : details) column[row]->clear();
        return;
    }
    const auto texts = m_.details(entry);
    for (int c = 0; c < 4; ++c) details[c][row]->setText(platform::ToQString(texts[c]));
}

// With row 10 at the top, entry 30 is drawn at label 19, while entry 5 gives -6 and is skipped.
void SelectionLists::ShowEntryRow(long entry) { ShowDetailRow(int(entry - 1 - SelectedTop()), entry); }

void SelectionLists::ShowDefaultLabels() {
    for (QLabel* l : defaults) l->clear();
    const int top = AvailableTop();
    for (int r = 0; r < VisibleRows && top + r < available->count(); ++r) {
        // The label is looked up by the row's text, because after a Remove the rows no longer
        // follow the catalogue's order.
        defaults[r]->setText(platform::ToQString(m_.defaultLabel(platform::FromQString(available->item(top + r)->text()))));
        Normal(defaults[r]);
    }
}

void SelectionLists::ShowSelectedDetails() {
    const int top = SelectedTop();
    for (int r = 0; r < VisibleRows; ++r) ShowDetailRow(r, top + r + 1);
}

void SelectionLists::BlankSelectedDetails() {
    for (auto& column : details)
        for (QLabel* l : column) l->clear();
}

void SelectionLists::ClearDetailColours() {
    for (auto& column : details)
        for (QLabel* l : column) Normal(l);
}

void SelectionLists::Select() {
    const int a = available->currentRow();
    // The current row outlives clearSelection, so a row has to be both current and selected to
    // count as chosen.
    if (a < 0 || !available->item(a)->isSelected()) {
        Sound("thump.wav");
        if (available->count() > 0)
            platform::CurrentPrompts().MsgBox(m_.availableMessage, platform::style::OKOnly, m_.availableTitle);
        return;
    }
    const std::string name = platform::FromQString(available->item(a)->text());
    int16_t& count = m_.count();
    // The new entry's number is the raised count; fill and ShowDetailRow both work on that number.
    ++count;
    m_.fill(count, name);
    selected->addItem(Row(name));
    if (count <= VisibleRows) ShowDetailRow(count - 1, count);
    Relayout();
    // From the 26th entry on the list moves down one row, and the scroll handler redraws the
    // details: a top row of 0 becomes 1 and shows entries 2 to 26. The layout before it makes room
    // in the scroll range.
    if (count > VisibleRows) selected->verticalScrollBar()->setValue(SelectedTop() + 1);
    delete available->takeItem(a);
    Relayout();
    if (available->count() > 0) {
        // The row after the taken one now has its index. Taking row 9 of 10 leaves 9 rows, so the
        // highlight falls back to row 8.
        const int next = std::min(a, available->count() - 1);
        available->setCurrentRow(next);
        available->item(next)->setSelected(true);
    }
    ShowDefaultLabels();
    ShowCounts();
    if (enableApply) enableApply(false);
    if (settingsChanged) settingsChanged();
}

// Moves the highlight without the click handler, so no configuration panel opens.
void SelectionLists::Highlight(int row) {
    Guard focus("focus");
    selected->setCurrentRow(row);
    if (row >= 0) selected->item(row)->setSelected(true);
}

void SelectionLists::Remove() {
    const int k = selected->currentRow();
    if (k < 0 || !selected->item(k)->isSelected()) {
        Sound("thump.wav");
        if (m_.count() > 0) platform::CurrentPrompts().MsgBox(m_.selectedMessage, platform::style::OKOnly, m_.selectedTitle);
        return;
    }
    const std::string name = platform::FromQString(selected->item(k)->text());
    // A removed entry goes to the end of the available list until the lists are filled again.
    available->addItem(Row(name));
    {
        // Taking the item changes the current row, and unguarded that would open the panel for an
        // entry the user did not click. The block ends before Highlight sets a guard of its own.
        Guard focus("focus");
        delete selected->takeItem(k);
        Relayout();
    }
    int16_t& count = m_.count();
    // The entry is found by name. It is erased while the count still includes it, and the details
    // are redrawn only after the count has fallen.
    for (long e = 1; e <= count; ++e)
        if (m_.name(e) == name) {
            m_.erase(e);
            --count;
            break;
        }
    BlankSelectedDetails();
    ShowSelectedDetails();
    ClearDetailColours();
    if (selected->count() > 0) Highlight(std::min(k, selected->count() - 1));
    ShowDefaultLabels();
    ShowCounts();
    if (hidePanel) hidePanel();
    if (settingsChanged) settingsChanged();
}

void SelectionLists::Clear() {
    if (m_.count() == 0) {
        Sound("thump.wav");
        return;
    }
    {
        Guard focus("focus");
        available->clear();
        selected->clear();
    }
    ClearDetailColours();
    BlankSelectedDetails();
    // With nothing loaded, Fill counts no name as chosen. The catalogue is rebuilt before Fill
    // reads it, which also returns removed names to catalogue order.
    m_.loaded() = 0;
    m_.rebuild();
    Fill();
    ShowCounts();
    if (hidePanel) hidePanel();
    if (settingsChanged) settingsChanged();
}

void SelectionLists::Move(bool down) {
    if (settingsChanged) settingsChanged();
    const int k = selected->currentRow();
    // Nothing defines a move without a highlighted row.
    if (k < 0 || !selected->item(k)->isSelected()) return;
    const int other = down ? k + 1 : k - 1;
    if (other < 0 || other >= selected->count()) {
        Sound("click_menu.wav");
        return;
    }
    const std::string name = platform::FromQString(selected->item(k)->text());
    {
        // The two rows trade texts and the items stay in place. The guard holds back the click
        // handler until the model has been exchanged as well.
        Guard focus("focus");
        const QString mine = selected->item(k)->text();
        selected->item(k)->setText(selected->item(other)->text());
        selected->item(other)->setText(mine);
        selected->setCurrentRow(other);
        selected->item(other)->setSelected(true);
    }
    for (long e = 1; e <= m_.count(); ++e)
        if (m_.name(e) == name) {
            // Moving list row 2 down exchanges entries 3 and 4.
            const long neighbour = down ? e + 1 : e - 1;
            if (neighbour >= 1 && neighbour <= m_.count()) m_.exchange(e, neighbour);
            break;
        }
    ShowSelectedDetails();
    // Now that rows, entries and details agree, the moved row is coloured and its panel shown as
    // after a real click.
    SelectedClick();
}

// Under "focus" only the detail colours are reset; under "scroll" the default labels are reset
// too, but no row is coloured and the panel stays as it is.
void SelectionLists::AvailableClick() {
    ClearDetailColours();
    if (Words.MSG == "focus") return;
    for (QLabel* l : defaults) Normal(l);
    if (Words.MSG == "scroll") return;
    const int a = available->currentRow();
    const int row = a - AvailableTop();
    if (a >= 0 && row >= 0 && row < VisibleRows) Colour(defaults[row], 15, 3);
    if (hidePanel) hidePanel();
}

void SelectionLists::SelectedClick() {
    if (Words.MSG == "focus") return;
    ClearDetailColours();
    if (Words.MSG == "scroll") return;
    const int k = selected->currentRow();
    const int row = k - SelectedTop();
    if (k < 0 || row < 0 || row >= VisibleRows) return;
    for (auto& column : details) Colour(column[row], 15, 4);
    // The panel gets the entry counted from 1 and the row in view counted from 0: list row 30 with
    // row 10 at the top gives 31 and 20.
    if (showPanel) showPanel(k + 1, row);
}

void SelectionLists::AvailableScroll() {
    // The word serves for one scroll. The selection goes but the current row stays, which is why
    // Select and Remove also test isSelected.
    if (Words.MSG == "scroll") {
        available->clearSelection();
        Words.MSG.clear();
    }
    ShowDefaultLabels();
}

void SelectionLists::SelectedScroll() {
    if (Words.MSG == "scroll") {
        selected->clearSelection();
        Words.MSG.clear();
    }
    // The coloured labels stood beside the old position of the highlighted entry, so the colour
    // goes before new texts come in.
    ClearDetailColours();
    BlankSelectedDetails();
    ShowSelectedDetails();
}

bool SelectionLists::eventFilter(QObject* watched, QEvent* event) {
    const bool isAvailable = watched == available || watched == available->viewport();
    const bool isSelected = watched == selected || watched == selected->viewport();
    if (!isAvailable && !isSelected) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            platform::CurrentPrompts().MsgBox("The Export form does not support mouse wheel functions.  Please use the "
                                              "scrollbar and the keyboard's arrow & page keys.",
                                              platform::style::Information, "VELT Export");
            // Returning true keeps the press from the list; the other events pass on to it.
            return true;
        }
        break;
    case QEvent::FocusIn:
        if (watched != available && watched != selected) break;
        if (isAvailable) {
            // When code moved the focus, the other list's selection is dropped so that one list at
            // most shows a choice. The word is then emptied, or later clicks would be ignored.
            if (Words.MSG == "focus") selected->clearSelection();
            Words.MSG.clear();
            if (enableMoves) enableMoves(false);
            if (enableApply) enableApply(false);
        } else {
            if (Words.MSG == "focus") available->clearSelection();
            Words.MSG.clear();
            if (enableMoves) enableMoves(true);
        }
        break;
    case QEvent::FocusOut:
        if (watched == available)
            for (QLabel* l : defaults) Normal(l);
        break;
    default:
        break;
    }
    return false;
}

// Dots line up because odd names get one more space: "Wind" and "Winds" both have dots in even
// columns. The cut at 34 characters puts each label at column 38 and shortens longer names.
std::string SelectionLists::SearchLine(const std::string& name, const std::string& label) {
    std::string line = name + (name.size() % 2 == 1 ? " " : "") + kLeader;
    return line.substr(0, 34) + " . " + label;
}

// Both sides are upper-cased, so case does not matter. An empty text would be found in every row,
// so the caller has to keep it out.
std::vector<std::string> SelectionLists::Search(const std::string& text) const {
    std::vector<std::string> lines;
    const std::string wanted = vb::UCase(text);
    for (int r = 0; r < available->count(); ++r) {
        const std::string name = platform::FromQString(available->item(r)->text());
        const std::string label = m_.defaultLabel(name);
        if (vb::UCase(name).find(wanted) != std::string::npos || vb::UCase(label).find(wanted) != std::string::npos)
            lines.push_back(SearchLine(name, label));
    }
    return lines;
}

}  // namespace velt
