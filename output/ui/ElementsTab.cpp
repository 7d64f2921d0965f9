// The Sounding Elements tab of ExportList: the available and selected element lists with their
// label columns (SelectionLists), the search and the "Export Details Editor" panel that edits
// one selected element's label, units, mode and decimals; the selection is written for every
// level of each exported sounding.
#include "analysis/SmallMath.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "output/export/AdvancedExport.h"
#include "output/ui/ExportListForm.h"
#include "platform/QtText.h"

#include <span>

namespace velt {

using namespace xport;

namespace {

// Positions in this tab are given in twips, 15 to a pixel, and the division drops any remainder:
// px(375) is 25.
constexpr int px(int twips) { return twips / 15; }
// Twips again. kHiddenLeft parks a group outside the editor panel, which is only 3400 wide, and
// kGroupLeft is where ShowElementOptions moves the groups that an element needs.
constexpr int kPanelLeft = 15800, kGroupLeft = 360, kHiddenLeft = 5000;
constexpr int kUnitsTop = 1320, kModeTop = 2760, kDecimalsTop = 4200;
constexpr int kGroupWidth = 2800, kGroupHeight = 1200;
// The texts double as the stored values: ShowElementOptions looks up an element's decimals among
// them by exact match, and the picked text is stored unchanged.
const char* const kDecimals[] = {"1", ".1", ".01", ".001", ".0001"};

// The choice buttons of one group of the panel: the button's number, caption and tool tip,
// the value it sets and whether that is the units (else the mode). A doubled "&&" shows as one
// "&" (a single one would mark a shortcut).
struct Choice {
    // The number is both the index into ElemOption and the end of the button's object name, so it
    // must be unique across all the groups and stay below the size given to ElemOption.
    int n;
    const char *caption, *tip, *value;
    bool units;
};
// Until the tab is set up the temperature captions read with an apostrophe for the degree.
const Choice kTemperature[] = {{21, " 'F", "Fahrenheit", "F", true},
                               {22, " 'C", "Celsius", "C", true},
                               {27, " 'K", "Kelvin", "K", true}};
const Choice kSpeed[] = {{18, " kts", "knots", "kts", true},
                         {17, " m/s", "meters per second", "m/s", true},
                         {16, " mph", "miiles per hour", "mph", true}};
const Choice kHeight[] = {{23, " Feet  (ft)", "", "ft", true}, {24, " Meters  (m)", "", "m", true}};
const Choice kHeightMode[] = {{25, " AGL", "", "AGL", false}, {26, " MSL", "", "MSL", false}};
const Choice kLength[] = {{15, " in", "inches", "in", true}, {14, " cm", "centimeters", "cm", true}};
const Choice kOzone[] = {{28, " nbar", "nanobar", "nbar", true},
                         {29, " mPa", "milliPascales", "mPa", true},
                         {30, " ppb", "parts per billion", "ppb", true}};
const Choice kSign[] = {{20, " Absolute values  |x|", "", "|x|", false}, {19, " + && - signs  (+/-) ", "", "+/-", false}};

// Connects the general SelectionLists to the element data in the global XL. The lambdas capture
// nothing and read XL when called, so the model holds no copy that could go stale. Entries count
// from 1.
SelectionModel ElementModel() {
    SelectionModel m;
    m.catalogue = [] {
        std::vector<std::string> names;
        for (long i = 1; i <= XL.NumElements; ++i) names.push_back(XL.ElementNames(i));
        return names;
    };
    // FindElementData hands back all the defaults of an element at once; the label alone is wanted
    // here, and the rest go into locals that are dropped.
    m.defaultLabel = [](const std::string& name) {
        std::string kind, label, units, mode, decimals, ref;
        FindElementData(name, kind, label, units, mode, decimals, ref);
        return label;
    };
    // Returned by reference, so that the user of the model can change the count in XL and not just
    // read it.
    m.count = []() -> int16_t& { return XL.NumSelElements; };
    m.loaded = []() -> int16_t& { return XL.Elem.NumLoadedElements; };
    m.name = [](long e) { return XL.Elem.ElemName(e); };
    m.details = [](long e) {
        const auto& s = XL.Elem;
        return std::array<std::string, 4>{s.ElemLabel(e), s.ElemUnits(e), s.ElemMode(e), s.ElemDecimals(e)};
    };
    // Fills entry e of every parallel list from the catalogue, which overwrites any label, units,
    // mode or decimals edited there before.
    m.fill = [](long e, const std::string& name) {
        auto& s = XL.Elem;
        s.ElemName(e) = name;
        FindElementData(name, s.ElemKind(e), s.ElemLabel(e), s.ElemUnits(e), s.ElemMode(e), s.ElemDecimals(e),
                        s.ElemOptionsRef(e));
    };
    m.erase = [](long e) {
        auto& s = XL.Elem;
        // The lookup only reports a name the catalogue lacks.
        std::string k, l, u, mo, d, r;
        FindElementData(s.ElemName(e), k, l, u, mo, d, r);
        // The seven lists are parallel, so each must be shifted alike or the details would end up
        // beside the wrong name. With four elements and e = 2, entries 3 and 4 move to 2 and 3,
        // and entry 4 is cleared. The count is not lowered here and must still include the erased
        // entry: with 3 already stored, old entry 4 would not move down.
        for (auto* list : {&s.ElemKind, &s.ElemName, &s.ElemLabel, &s.ElemUnits, &s.ElemMode, &s.ElemDecimals,
                           &s.ElemOptionsRef}) {
            for (long i = e; i < XL.NumSelElements; ++i) (*list)(i) = (*list)(i + 1);
            (*list)(XL.NumSelElements).clear();
        }
    };
    // Swaps the two entries in all seven lists, so edited details travel with their element when
    // it is moved.
    m.exchange = [](long a, long b) {
        auto& s = XL.Elem;
        for (auto* list : {&s.ElemKind, &s.ElemName, &s.ElemLabel, &s.ElemUnits, &s.ElemMode, &s.ElemDecimals,
                           &s.ElemOptionsRef})
            Swap((*list)(a), (*list)(b));
    };
    m.rebuild = [] { LoadElementList(); };
    m.availableMessage = "Highlight an item in the Available Export Data column.";
    m.availableTitle = "No data selected";
    m.selectedMessage = "Highlight an item in the Selected Export Parameters column.";
    m.selectedTitle = "No parameter selected";
    return m;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent, int left, int top) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(px(left), px(top), px(1200), px(375));
    return b;
}

}  // namespace

// Creates the widgets of the tab and connects them, but loads no data; SetupElementsTab does that
// and needs Elems and ElemOption from here. Signals are connected after the widgets have their
// initial texts, so building the tab triggers none of the handlers.
void ExportListForm::BuildElementsTab() {
    QWidget* page = TabElements;
    // Wide enough for the editor panel at the right: it starts at 15800 and is 3400 wide, so it
    // ends at 19200 of the 19400 twips.
    page->setMinimumSize(px(19400), px(7000));
    Elems = new SelectionLists(ElementModel(), page, "List4", "List5", "Label19", {"Label20", "Label21", "Label22", "Label23"});
    QFont courier("Courier New");
    courier.setStyleHint(QFont::Monospace);
    Elems->available->setFont(courier);
    Elems->selected->setFont(courier);
    Elems->available->setToolTip("Available Sounding Elements");
    Elems->selected->setToolTip("Selected Sounding Elements");
    Label19 = new QLabel("  Default  Labels", page);
    Label19->setObjectName("Label19_header");
    Label19->setGeometry(Elems->defaultsFrame->x(), Elems->defaultsFrame->y() - px(255), Elems->defaultsFrame->width(), px(255));
    SSCommand10 = Button(">", "SSCommand10", page, 6060, 1800);
    SSCommand11 = Button("<", "SSCommand11", page, 6060, 2300);
    SSCommand12 = Button("<<", "SSCommand12", page, 6060, 2800);
    SSCommand13 = Button("Up", "SSCommand13", page, 6060, 3800);
    SSCommand14 = Button("Down", "SSCommand14", page, 6060, 4300);
    Command9 = new QPushButton("Search:", page);
    Command9->setObjectName("Command9");
    Command9->setGeometry(px(120), px(120), px(900), px(330));
    Text10 = new QLineEdit(page);
    Text10->setObjectName("Text10");
    Text10->setGeometry(px(1080), px(120), px(2640), px(330));
    Text10->setToolTip("Searches Parameters && Labels");

    ElemHint = new QLabel("Click the \"Seleced\" column to enable data editing.", page);
    ElemHint->setObjectName("ElemHint");
    // Beside the count of the selected elements, which takes at most five digits' room.
    Elems->selectedCount->resize(px(600), Elems->selectedCount->height());
    // The count label was just narrowed to 600 twips, so starting 660 to the right of it leaves a
    // gap of 4 pixels.
    ElemHint->setGeometry(Elems->selectedCount->x() + px(660), px(6900), px(6000), px(255));
    ElemDetailsHeader = new QLabel("Export Details", page);
    ElemDetailsHeader->setObjectName("ElemDetailsHeader");
    ElemDetailsHeader->setGeometry(Elems->detailFrames[0]->x(), Elems->detailFrames[0]->y() - px(510), px(3000), px(255));

    ElemPanel = new QGroupBox("Export Details Editor", page);
    ElemPanel->setObjectName("ElemPanel");
    ElemPanel->setGeometry(px(kPanelLeft), px(240), px(3400), px(6600));
    Label25 = new QLabel("Label", ElemPanel);
    Label25->setObjectName("Label25");
    Label25->setGeometry(px(120), px(240), px(600), px(300));
    Text9 = new QLineEdit("123456789012345678901", ElemPanel);
    Text9->setObjectName("Text9");
    Text9->setMaxLength(20);
    Text9->setGeometry(px(720), px(240), px(2520), px(300));
    Command8 = new QPushButton("Apply Changes", ElemPanel);
    Command8->setObjectName("Command8");
    Command8->setGeometry(px(360), px(5600), px(2600), px(420));
    Command7 = new QPushButton("Element Configuration Options", ElemPanel);
    Command7->setObjectName("Command7");
    Command7->setGeometry(px(120), px(1560), px(3120), px(375));

    // Sized so that a button's number can be its index. The numbers run from 14 to 30, and the
    // slots below 14 stay null.
    ElemOption.assign(31, nullptr);
    auto group = [this](const char* caption, const char* name, const auto& choices) {
        auto* g = new QGroupBox(caption, ElemPanel);
        g->setObjectName(name);
        g->setGeometry(px(kHiddenLeft), px(kUnitsTop), px(kGroupWidth), px(kGroupHeight));
        // Buttons are stacked 300 twips apart. Three of them start at 240, 540 and 840, and the
        // last ends at 1120, inside the group height of 1200; a fourth would not fit.
        int top = 240;
        for (const Choice& c : choices) {
            auto* o = new QRadioButton(platform::ToQString(c.caption), g);
            o->setObjectName(QString("Option%1").arg(c.n));
            if (*c.tip) o->setToolTip(c.tip);
            o->setGeometry(px(120), px(top), px(kGroupWidth - 240), px(280));
            top += 300;
            ElemOption[c.n] = o;
            // Uses clicked and not toggled, because clicked does not fire when ShowElementOptions
            // sets the buttons from stored values. A click changes only the pending value and
            // enables Command8; the element itself changes when Command8_Click runs. The value is
            // captured as a string of its own.
            connect(o, &QRadioButton::clicked, this, [this, value = std::string(c.value), units = c.units] {
                (units ? PendingUnits : PendingMode) = value;
                Command8->setEnabled(true);
            });
        }
        return g;
    };
    Frame22 = group("Units", "Frame22", kTemperature);
    Frame20 = group("Units", "Frame20", kSpeed);
    Frame24 = group("Units", "Frame24", kHeight);
    Frame25 = group("Mode", "Frame25", kHeightMode);
    Frame19 = group("Units", "Frame19", kLength);
    Frame26 = group("Units", "Frame26", kOzone);
    Frame21 = group("Mode", "Frame21", kSign);
    Frame23 = new QGroupBox("Decimal precision", ElemPanel);
    Frame23->setObjectName("Frame23");
    Frame23->setGeometry(px(kHiddenLeft), px(kDecimalsTop), px(kGroupWidth), px(kGroupHeight));
    Combo3 = new QComboBox(Frame23);
    Combo3->setObjectName("Combo3");
    Combo3->setGeometry(px(120), px(300), px(1200), px(330));
    for (const char* d : kDecimals) Combo3->addItem(d);
    // activated reports a choice by the user and not setCurrentIndex, so filling the panel does
    // not count as an edit.
    connect(Combo3, &QComboBox::activated, this, [this] {
        PendingDecimals = platform::FromQString(Combo3->currentText());
        Command8->setEnabled(true);
    });
    // textChanged also fires when code sets the text, which is why ShowElementOptions blocks the
    // signals of Text9 while it fills the box.
    connect(Text9, &QLineEdit::textChanged, this, [this] {
        refusedLabel_.clear();
        Command8->setEnabled(true);
    });
    // Fires on Enter and when the box loses focus; a refused label sends the focus back to the
    // box.
    connect(Text9, &QLineEdit::editingFinished, this, [this] {
        if (!Text9_Validate()) Text9->setFocus();
    });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });

    // These callbacks are the other half of the link to SelectionLists: the model gives it the
    // data, and these let it drive the editor panel, the move buttons and the form's counts
    // without knowing the form.
    Elems->showPanel = [this](long entry, int row) { ShowElementOptions(true, entry, row); };
    Elems->hidePanel = [this] { ShowElementOptions(false); };
    Elems->enableApply = [this](bool on) { Command8->setEnabled(on); };
    Elems->settingsChanged = [this] { SettingsChanged(); };
    Elems->enableMoves = [this](bool on) {
        SSCommand13->setEnabled(on);
        SSCommand14->setEnabled(on);
    };
    Elems->countsChanged = [this] { ShowExportCounts(); };
    connect(SSCommand10, &QPushButton::clicked, Elems, &SelectionLists::Select);
    connect(SSCommand11, &QPushButton::clicked, Elems, &SelectionLists::Remove);
    connect(SSCommand12, &QPushButton::clicked, Elems, &SelectionLists::Clear);
    // The argument gives the direction: false moves the entry up, true moves it down.
    connect(SSCommand13, &QPushButton::clicked, this, [this] { Elems->Move(false); });
    connect(SSCommand14, &QPushButton::clicked, this, [this] { Elems->Move(true); });
    connect(Command9, &QPushButton::clicked, this, [this] { RunSearch(*Elems, platform::FromQString(Text10->text())); });
    connect(Text10, &QLineEdit::returnPressed, this, [this] { RunSearch(*Elems, platform::FromQString(Text10->text())); });
}

// Resets the selection and loads it again, then fills the lists from the result, so Fill has to
// come after both loads. While settingUp_ is true, ShowElementOptions does not take units from
// EditEntry, which may still hold a number from an earlier selection.
void ExportListForm::SetupElementsTab() {
    settingUp_ = true;
    XL.NumSelElements = 0;
    LoadElementList();
    LoadElementSet();
    Elems->Fill();
    ShowElementOptions(false);
    const std::string degree = "\xB0";
    ElemOption[21]->setText(platform::ToQString(degree + "F"));
    ElemOption[22]->setText(platform::ToQString(degree + "C"));
    ElemOption[27]->setText(platform::ToQString(degree + "K"));
    settingUp_ = false;
}

// Starts by bringing the panel to its empty state, with every group hidden, and then shows only
// what the element's kind needs. Hiding the panel leaves EditEntry as it was, so the click
// handlers check it against the current count before using it.
void ExportListForm::ShowElementOptions(bool show, long entry, int row) {
    Text9->setEnabled(show);
    {
        const QSignalBlocker b(Text9);
        Text9->clear();
    }
    for (QGroupBox* g : {Frame19, Frame20, Frame21, Frame22, Frame23, Frame24, Frame25, Frame26}) {
        g->setVisible(false);
        g->move(px(kHiddenLeft), g->y());
    }
    Command7->setGeometry(px(120), px(1560), Command7->width(), px(375));
    Command7->setVisible(false);
    if (show) {
        const auto& s = XL.Elem;
        EditEntry = entry;
        EditRow = row;
        // The pending values are emptied first, so a choice made for the previous element but not
        // applied cannot be written to this one.
        PendingUnits.clear();
        PendingMode.clear();
        PendingDecimals.clear();
        int offset = 0;
        const std::string& ref = s.ElemOptionsRef(entry);
        if (!ref.empty()) {
            std::string caption = "Element Configuration Options";
            int height = 375;
            // A comma in the reference adds a second caption line built from the text after it, so
            // \"A,B\" gives \"See B options\" and a taller button. The button then ends at 1560 +
            // 855 = 2415.
            if (const std::size_t comma = ref.find(','); comma != std::string::npos) {
                caption += std::string(vb::CrLf2) + "See " + ref.substr(comma + 1) + " options";
                height = 855;
            }
            Command7->setText(platform::ToQString(caption));
            Command7->setGeometry(px(120), px(1560), Command7->width(), px(height));
            Command7->setVisible(true);
            // Pushes the speed and ozone groups below the button. With the tall button the offset
            // is 1215 and the group starts at 1320 + 1215 = 2535; it ends at 3735, still above the
            // decimals at 4200.
            offset = height + 360;
        }
        {
            const QSignalBlocker b(Text9);
            Text9->setText(platform::ToQString(s.ElemLabel(entry)));
        }
        auto place = [](QGroupBox* g, int top) {
            g->move(px(kGroupLeft), px(top));
            g->setVisible(true);
        };
        // The stored value picks its button; a value no button holds picks none.
        auto choose = [this](std::span<const Choice> choices, const std::string& value) {
            for (const Choice& c : choices) {
                QRadioButton* o = ElemOption[c.n];
                // Qt ignores setChecked(false) on the checked button of an exclusive group.
                // Exclusivity is lifted for the moment of the change, so that the previous
                // element's choice is cleared even when no button matches the new value.
                o->setAutoExclusive(false);
                o->setChecked(value == c.value);
                o->setAutoExclusive(true);
            }
        };
        const std::string& kind = s.ElemKind(entry);
        struct Units {
            const char* kind;
            QGroupBox* group;
            const Choice* first;
            std::size_t count;
            int top;
        };
        // Ties an element kind to its unit group and buttons. \"HT\" and \"HH\" share the height
        // group, but only \"HT\" also gets the height mode below. A kind that is not listed shows
        // no unit choice.
        const Units units[] = {{"TT", Frame22, kTemperature, std::size(kTemperature), kUnitsTop},
                               {"FF", Frame20, kSpeed, std::size(kSpeed), kUnitsTop + offset},
                               {"HT", Frame24, kHeight, std::size(kHeight), kUnitsTop},
                               {"HH", Frame24, kHeight, std::size(kHeight), kUnitsTop},
                               {"LN", Frame19, kLength, std::size(kLength), kUnitsTop},
                               {"OZ", Frame26, kOzone, std::size(kOzone), kUnitsTop + offset}};
        for (const Units& u : units)
            if (kind == u.kind) {
                // The pending units start as the stored ones, so applying a new label alone writes
                // the same units back.
                PendingUnits = s.ElemUnits(entry);
                choose(std::span(u.first, u.count), PendingUnits);
                place(u.group, u.top);
            }
        // Of all the kinds only these two offer a mode: heights choose between AGL and MSL, and
        // \"PM\" chooses how signs are written.
        if (kind == "HT" || kind == "PM") {
            PendingMode = s.ElemMode(entry);
            QGroupBox* g = kind == "HT" ? Frame25 : Frame21;
            choose(kind == "HT" ? std::span<const Choice>(kHeightMode) : std::span<const Choice>(kSign), PendingMode);
            place(g, kModeTop);
        }
        if (kind != "TX" && kind != "  ") {
            PendingDecimals = s.ElemDecimals(entry);
            // If the stored text is not in the list, the box keeps its previous entry, while
            // PendingDecimals still holds the stored text and applies it unless the user picks
            // another.
            if (const int i = Combo3->findText(platform::ToQString(PendingDecimals), Qt::MatchExactly); i >= 0)
                Combo3->setCurrentIndex(i);
            place(Frame23, kDecimalsTop);
        }
    }
    // A kind without a unit choice keeps its fixed unit when only the label is applied.
    if (!settingUp_ && PendingUnits.empty() && EditEntry >= 1 && EditEntry <= XL.NumSelElements)
        PendingUnits = XL.Elem.ElemUnits(EditEntry);
    // Comes last, since the panel now shows just what is stored and there is nothing to apply
    // until the user makes an edit.
    Command8->setEnabled(false);
}

bool ExportListForm::Text9_Validate() { return LabelAccepted(Text9); }

// Writes the pending values to the edited element in a fixed order: check the entry, check the
// label, store, then refresh the row and the panel. An empty label, or an entry beyond the current
// count, only disables the button and stores nothing.
void ExportListForm::Command8_Click() {
    const std::string label = platform::FromQString(Text9->text());
    if (label.empty() || XL.NumSelElements == 0 || EditEntry < 1 || EditEntry > XL.NumSelElements) {
        Command8->setEnabled(false);
        return;
    }
    // The label's check on leaving the box comes first, as a click on the button would leave it.
    if (!Text9_Validate()) {
        refusedLabel_.clear();
        Text9->setFocus();
        return;
    }
    auto& s = XL.Elem;
    // Only these four details can be edited. The kind, the name and the options reference stay as
    // the catalogue gave them.
    s.ElemLabel(EditEntry) = label;
    s.ElemUnits(EditEntry) = PendingUnits;
    s.ElemMode(EditEntry) = PendingMode;
    s.ElemDecimals(EditEntry) = PendingDecimals;
    Elems->ShowEntryRow(EditEntry);
    SettingsChanged();
    Command8->setEnabled(false);
    // Filling the panel again from the stored values sets the pending ones afresh, so a further
    // edit starts from what was just applied.
    ShowElementOptions(true, EditEntry, EditRow);
    SSTab1->setFocus();
}

// EditEntry can outlive its element, because removing entries or hiding the panel does not reset
// it here; the range check keeps a stale number from being looked up.
void ExportListForm::Command7_Click() {
    if (EditEntry < 1 || EditEntry > XL.NumSelElements) return;
    OpenOptionsTarget(XL.Elem.ElemOptionsRef(EditEntry), "Export/Cmd7a");
}

}  // namespace velt
