// The Individual Parameters tab of ExportList: the available and selected parameter lists with
// their label columns (SelectionLists), the search, and the configuration panel that edits one
// selected entry's label, units, mode and decimals.
#include <QBoxLayout>
#include <QScrollBar>

#include "analysis/SmallMath.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ui/ThermoList.h"
#include "output/export/AdvancedExport.h"
#include "output/ui/ExportListForm.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"

namespace velt {

using namespace xport;

namespace {

// A twip is 1/1440 inch, so 15 twips make a pixel at 96 dpi. px truncates: px(375) is 25, and
// px(7000) is 466.
constexpr int kTwipsPerPixel = 15;
constexpr int px(int twips) { return twips / kTwipsPerPixel; }
constexpr int kWindowHeight = 9200, kSearchHeight = 12135;  // twips
// kPanelLeft is a place on the page, the other lefts are within ParamPanel. kHiddenLeft (5000)
// lies beyond the panel's width of 3400, so a group parked there is out of sight.
constexpr int kPanelLeft = 15800, kGroupLeft = 360, kHiddenLeft = 5000;
constexpr int kUnitsTop = 1320, kModeTop = 2760, kDecimalsTop = 4200;
constexpr int kGroupWidth = 2800, kGroupHeight = 1200;
const char* const kDecimals[] = {"1", ".1", ".01", ".001", ".0001"};
// A single Latin-1 byte, like the \xB2 in the units below. Such text has to pass through
// platform::ToQString, since a QString built straight from it would read the byte as UTF-8.
const std::string kDegree = "\xB0";

// Ties SelectionLists to the arrays in XL.Sel through functions, with entries counted from 1. One
// entry is spread over seven parallel arrays, so whatever moves an entry has to move all seven, or
// a name ends up with another entry's settings.
SelectionModel ParameterModel() {
    SelectionModel m;
    m.catalogue = [] {
        std::vector<std::string> names;
        for (long i = 1; i <= XL.NumParams; ++i) names.push_back(XL.ParamNames(i));
        return names;
    };
    m.defaultLabel = [](const std::string& name) {
        std::string kind, label, units, mode, decimals, ref;
        FindData(name, kind, label, units, mode, decimals, ref);
        return label;
    };
    // The int16_t& return type is needed: without it the lambda would return a copy, and the
    // counter could not be changed in place.
    m.count = []() -> int16_t& { return XL.Sel.NumSelected; };
    m.loaded = []() -> int16_t& { return XL.Sel.NumLoaded; };
    m.name = [](long e) { return XL.Sel.SelName(e); };
    m.details = [](long e) {
        const auto& s = XL.Sel;
        return std::array<std::string, 4>{s.SelLabel(e), s.SelUnits(e), s.SelMode(e), s.SelDecimals(e)};
    };
    m.fill = [](long e, const std::string& name) {
        auto& s = XL.Sel;
        s.SelName(e) = name;
        // FindData gets the entry's own slots to write into. The arguments are all strings, so two
        // of them exchanged would still compile and would file the mode under units, say.
        FindData(name, s.SelKind(e), s.SelLabel(e), s.SelUnits(e), s.SelMode(e), s.SelDecimals(e), s.SelOptionsRef(e));
    };
    m.erase = [](long e) {
        auto& s = XL.Sel;
        for (auto* list : {&s.SelKind, &s.SelName, &s.SelLabel, &s.SelUnits, &s.SelMode, &s.SelDecimals, &s.SelOptionsRef}) {
            // Closes the gap by moving the later entries down one, then blanks the last slot. With
            // four selected, erasing 2 moves 3 to 2 and 4 to 3 and clears 4. NumSelected is read
            // but not lowered here, so it must still hold the old count.
            for (long i = e; i < s.NumSelected; ++i) (*list)(i) = (*list)(i + 1);
            (*list)(s.NumSelected).clear();
        }
    };
    m.exchange = [](long a, long b) {
        auto& s = XL.Sel;
        for (auto* list : {&s.SelKind, &s.SelName, &s.SelLabel, &s.SelUnits, &s.SelMode, &s.SelDecimals, &s.SelOptionsRef})
            Swap((*list)(a), (*list)(b));
    };
    m.rebuild = [] { LoadParameterList(); };
    m.availableMessage = "Highlight an item in the Available Export Parameters column.";
    m.availableTitle = "No parameter selected";
    m.selectedMessage = "Highlight an item in the Selected Export Parameters column.";
    m.selectedTitle = "No parameter selected";
    return m;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent, int left, int top, int width, int height) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(px(left), px(top), px(width), px(height));
    return b;
}

void Place(QWidget* w, int left, int top) { w->move(px(left), px(top)); }

// Unsets every button of a group (a stored value that fits none sets none).
void Uncheck(QGroupBox* group) {
    for (auto* o : group->findChildren<QRadioButton*>()) {
        // Qt does not let the checked button of an exclusive set be unchecked, so exclusivity is
        // lifted while the buttons are cleared.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

}  // namespace

// Creates and connects the widgets; SetupParametersTab must run after it, as it uses Params,
// Option and the frames. Changes to units, mode and decimals collect in the Pending fields and
// reach XL.Sel when Command1 is clicked.
void ExportListForm::BuildParametersTab() {
    QWidget* page = TabParameters;
    page->setMinimumSize(px(kPanelLeft + 3600), px(7000));
    Params = new SelectionLists(ParameterModel(), page, "List1", "List3", "Label2", {"Label4", "Label5", "Label6", "Label7"});
    SSCommand7 = Button(">", "SSCommand7", page, 6060, 1800, 1200, 375);
    SSCommand4 = Button("<", "SSCommand4", page, 6060, 2300, 1200, 375);
    SSCommand3 = Button("<<", "SSCommand3", page, 6060, 2800, 1200, 375);
    SSCommand6 = Button("Up", "SSCommand6", page, 6060, 3800, 1200, 375);
    SSCommand5 = Button("Down", "SSCommand5", page, 6060, 4300, 1200, 375);
    Command2 = Button("Search:", "Command2", page, 120, 120, 900, 330);
    Text5 = new QLineEdit(page);
    Text5->setObjectName("Text5");
    Text5->setGeometry(px(1080), px(120), px(2640), px(330));

    ParamPanel = new QGroupBox(page);
    ParamPanel->setObjectName("ParamPanel");
    ParamPanel->setGeometry(px(kPanelLeft), px(240), px(3400), px(6600));
    Label9 = new QLabel("Label", ParamPanel);
    Label9->setObjectName("Label9");
    Label9->setGeometry(px(120), px(240), px(600), px(300));
    Text3 = new QLineEdit(ParamPanel);
    Text3->setObjectName("Text3");
    Text3->setMaxLength(20);
    Text3->setGeometry(px(720), px(240), px(2520), px(300));
    Command1 = Button("Apply Changes", "Command1", ParamPanel, 360, 5600, 2600, 420);
    Command3 = Button("Parameter Configuration Options", "Command3", ParamPanel, 120, 1560, 3120, 375);

    // Indexed by the number in the button's name, so 38 slots reach Option37. Slots 0 and 14 to 35
    // get no button here and stay null.
    Option.assign(38, nullptr);
    // Builds one radio group, parked and hidden. The flag in each tuple is true for units and
    // false for mode. Buttons stand 300 twips apart, so the three of Frame12 are at 240, 540 and
    // 840.
    auto group = [this](const char* caption, const char* name,
                        std::initializer_list<std::tuple<int, std::string, std::string, bool>> buttons) {
        auto* g = new QGroupBox(caption, ParamPanel);
        g->setObjectName(name);
        g->setGeometry(px(kHiddenLeft), px(kUnitsTop), px(kGroupWidth), px(kGroupHeight));
        int top = 240;
        for (const auto& [n, text, value, units] : buttons) {
            auto* o = new QRadioButton(platform::ToQString(text), g);
            o->setObjectName(QString("Option%1").arg(n));
            o->setGeometry(px(120), px(top), px(kGroupWidth - 240), px(280));
            top += 300;
            Option[n] = o;
            // value and units are copied into the handler, because the loop's references are gone
            // by the time of a click. clicked is not sent for setChecked, so showing a stored
            // choice does not enable Command1.
            connect(o, &QRadioButton::clicked, this, [this, value = value, units = units] {
                (units ? PendingUnits : PendingMode) = value;
                Command1->setEnabled(true);
            });
        }
        g->setVisible(false);
        return g;
    };
    Frame6 = group("Units", "Frame6", {{1, " Feet  (ft)", "ft", true}, {2, " Meters  (m)", "m", true}});
    Frame7 = group("Mode", "Frame7", {{3, " AGL", "AGL", false}, {4, " MSL", "MSL", false}});
    Frame10 = group("Mode", "Frame10", {{5, " Absolute values  |x|", "|x|", false}, {6, " + && - signs  (+/-) ", "+/-", false}});
    Frame9 = group("Units", "Frame9", {{7, "F", "F", true}, {8, "C", "C", true}});
    Frame12 = group("Units", "Frame12", {{9, " kts", "kts", true}, {10, " m/s", "m/s", true}, {11, " mph", "mph", true}});
    Frame13 = group("Units", "Frame13", {{12, " in", "in", true}, {13, " cm", "cm", true}});
    Frame32 = group("Units", "Frame32", {{36, "m\xB2/s", "m\xB2/s", true}, {37, "Kt-Ft", "Kt-Ft", true}});
    Frame8 = new QGroupBox("Decimal precision", ParamPanel);
    Frame8->setObjectName("Frame8");
    Frame8->setGeometry(px(kHiddenLeft), px(kDecimalsTop), px(kGroupWidth), px(kGroupHeight));
    Combo1 = new QComboBox(Frame8);
    Combo1->setObjectName("Combo1");
    Combo1->setGeometry(px(120), px(300), px(1200), px(330));
    for (const char* d : kDecimals) Combo1->addItem(d);
    Frame8->setVisible(false);
    connect(Combo1, &QComboBox::activated, this, [this] {
        PendingDecimals = platform::FromQString(Combo1->currentText());
        Command1->setEnabled(true);
    });
    // textChanged also fires for setText and clear, so code that loads the box blocks its signals.
    // A changed label forgets the last refusal, which lets the comma notice appear again.
    connect(Text3, &QLineEdit::textChanged, this, [this] {
        refusedLabel_.clear();
        Command1->setEnabled(true);
    });
    connect(Text3, &QLineEdit::editingFinished, this, [this] {
        if (!Text3_Validate()) Text3->setFocus();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // The search list below the tabs, shown while the window is grown for a search.
    SearchPanel = new QWidget(ClientArea());
    SearchPanel->setObjectName("SearchPanel");
    SearchPanel->setFixedHeight(px(kSearchHeight - kWindowHeight));
    SearchPanel->setMinimumWidth(px(11000));
    SearchPanel->setVisible(false);
    if (auto* column = qobject_cast<QBoxLayout*>(ClientArea()->layout())) column->insertWidget(1, SearchPanel);
    List2 = new QListWidget(SearchPanel);
    List2->setObjectName("List2");
    List2->setGeometry(0, 0, px(9000), px(kSearchHeight - kWindowHeight - 120));
    QFont courier("Courier New");
    courier.setStyleHint(QFont::Monospace);
    List2->setFont(courier);
    Label10 = new QLabel(SearchPanel);
    Label10->setObjectName("Label10");
    Label10->setGeometry(px(9200), 0, px(1800), px(600));
    Command4 = Button("Close Search List", "Command4", SearchPanel, 9200, 900, 1800, 375);

    // SelectionLists drives the panel and the buttons through these functions, so they are set
    // before SetupParametersTab fills the lists.
    Params->showPanel = [this](long entry, int row) { ShowParameterOptions(true, entry, row); };
    Params->hidePanel = [this] { ShowParameterOptions(false); };
    Params->settingsChanged = [this] { SettingsChanged(); };
    Params->enableApply = [this](bool on) { Command1->setEnabled(on); };
    Params->enableMoves = [this](bool on) {
        SSCommand5->setEnabled(on);
        SSCommand6->setEnabled(on);
    };
    Params->countsChanged = [this] { ShowExportCounts(); };
    connect(SSCommand7, &QPushButton::clicked, Params, &SelectionLists::Select);
    connect(SSCommand4, &QPushButton::clicked, Params, &SelectionLists::Remove);
    connect(SSCommand3, &QPushButton::clicked, Params, &SelectionLists::Clear);
    connect(SSCommand5, &QPushButton::clicked, this, [this] { Params->Move(true); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { Params->Move(false); });
    connect(Command2, &QPushButton::clicked, this, [this] { RunSearch(*Params, platform::FromQString(Text5->text())); });
    connect(Text5, &QLineEdit::returnPressed, this, [this] { RunSearch(*Params, platform::FromQString(Text5->text())); });
    connect(Command4, &QPushButton::clicked, this, [this] { CloseSearchList(); });
}

void ExportListForm::SetupParametersTab() {
    // While settingUp_ is true, ShowParameterOptions does not take units over from EditEntry,
    // which may be left from an earlier selection.
    settingUp_ = true;
    Params->ShowCounts();
    ShowParameterOptions(false);
    Option[7]->setText(platform::ToQString(kDegree + "F"));
    Option[8]->setText(platform::ToQString(kDegree + "C"));
    SetupParameterSelection();
    Params->Fill();
    settingUp_ = false;
}

// Empties the panel first, then with show set lays out the controls that fit the entry's kind and
// loads its stored values. entry counts from 1 and must be a selected one; row is kept so that
// Command1_Click can reload the same panel.
void ExportListForm::ShowParameterOptions(bool show, long entry, int row) {
    Text3->setEnabled(show);
    {
        const QSignalBlocker b(Text3);
        Text3->clear();
    }
    for (QGroupBox* g : {Frame6, Frame7, Frame10, Frame9, Frame12, Frame13, Frame32, Frame8}) {
        g->setVisible(false);
        // y() is in pixels while Place takes twips: a top of 1320 reads as 88, and 88 * 15 gives
        // 1320 again.
        Place(g, kHiddenLeft, g->y() * kTwipsPerPixel);
    }
    Command3->setGeometry(px(120), px(1560), Command3->width(), px(375));
    Command3->setVisible(false);
    if (show) {
        const auto& s = XL.Sel;
        EditEntry = entry;
        EditRow = row;
        PendingUnits.clear();
        PendingMode.clear();
        PendingDecimals.clear();
        int offset = 0;
        const std::string& ref = s.SelOptionsRef(entry);
        if (!ref.empty()) {
            // The ref is a target for OpenOptionsTarget, with an optional comma and words for the
            // caption. "F9.2,Wind" would add "See Wind options" and make the button 855 twips high
            // instead of 375.
            const std::size_t comma = ref.find(',');
            std::string caption = "Parameter Configuration Options";
            int height = 375;
            if (comma != std::string::npos) {
                caption += std::string(vb::CrLf2) + "See " + ref.substr(comma + 1) + " options";
                height = 855;
            }
            Command3->setText(platform::ToQString(caption));
            Command3->setGeometry(px(120), px(1560), Command3->width(), px(height));
            Command3->setVisible(true);
            // Moves the FF group clear of the button: 375 + 360 = 735 puts Frame12 at 2055, and
            // 855 + 360 = 1215 puts it at 2535.
            offset = height + 360;
        }
        {
            const QSignalBlocker b(Text3);
            Text3->setText(platform::ToQString(s.SelLabel(entry)));
        }
        auto showGroup = [](QGroupBox* g, int top) {
            Place(g, kGroupLeft, top);
            g->setVisible(true);
        };
        // The stored units go into PendingUnits before a button is matched, so a value that fits
        // no button is still written back by Apply unless the user picks another.
        auto units = [&](QGroupBox* g, int top) {
            showGroup(g, top);
            PendingUnits = s.SelUnits(entry);
            Uncheck(g);
        };
        auto mode = [&](QGroupBox* g) {
            showGroup(g, kModeTop);
            PendingMode = s.SelMode(entry);
            Uncheck(g);
        };
        const std::string& kind = s.SelKind(entry);
        // The kind decides the groups: HT gets units and mode, HH units alone, PM mode alone, and
        // NU neither. The units groups share one place, so a kind may show one of them at most.
        if (kind == "TT") units(Frame9, kUnitsTop);
        if (kind == "FF") units(Frame12, kUnitsTop + offset);
        if (kind == "HH" || kind == "HT") units(Frame6, kUnitsTop);
        if (kind == "LN") units(Frame13, kUnitsTop);
        if (kind == "VI") units(Frame32, kUnitsTop);
        if (kind == "HT") mode(Frame7);
        if (kind == "PM") mode(Frame10);
        // The buttons whose value is the stored units or mode.
        const struct {
            int n;
            const char* value;
            bool units;
        } values[] = {{1, "ft", true},   {2, "m", true},    {3, "AGL", false},  {4, "MSL", false}, {5, "|x|", false},
                      {6, "+/-", false}, {7, "F", true},    {8, "C", true},     {9, "kts", true},  {10, "m/s", true},
                      {11, "mph", true}, {12, "in", true},  {13, "cm", true},   {36, "m\xB2/s", true}, {37, "Kt-Ft", true}};
        for (const auto& v : values) {
            QRadioButton* o = Option[v.n];
            // isVisibleTo asks whether the group would show if the panel did, so the match also
            // works while the tab is hidden, when isVisible would be false.
            if (!o->parentWidget()->isVisibleTo(ParamPanel)) continue;
            if ((v.units ? PendingUnits : PendingMode) == v.value) o->setChecked(true);
        }
        if (kind == "NU" || kind == "PM" || kind == "TT" || kind == "FF" || kind == "HH" || kind == "HT" || kind == "LN") {
            showGroup(Frame8, kDecimalsTop);
            PendingDecimals = s.SelDecimals(entry);
            // A stored text outside the list makes findText return -1, which leaves the box
            // without a choice, while PendingDecimals still holds the stored text.
            Combo1->setCurrentIndex(Combo1->findText(platform::ToQString(PendingDecimals), Qt::MatchExactly));
        }
    }
    Command1->setEnabled(false);
    // A kind without a units group arrives here with PendingUnits empty. Taking the stored units
    // over keeps Command1_Click from writing an empty string over them.
    if (!settingUp_ && PendingUnits.empty() && EditEntry >= 1 && EditEntry <= XL.Sel.NumSelected)
        PendingUnits = XL.Sel.SelUnits(EditEntry);
}

bool ExportListForm::Text3_Validate() { return LabelAccepted(Text3); }

bool ExportListForm::LabelAccepted(const QLineEdit* box) {
    const std::string label = platform::FromQString(box->text());
    if (XL.Set.SheetFormat != "CSV" || label.find(',') == std::string::npos) return true;
    // The refused text is remembered before the notice is shown, so another editingFinished for
    // the same label, as when a message box takes the focus, returns false without a second
    // notice.
    if (refusedLabel_ != label) {
        refusedLabel_ = label;
        Notice("Commas can not be used in the Label's text, however" + std::string("\r") +
                   "commas can be used with the TSV format option." + std::string(vb::CrLf2) +
                   "See the Export Options tab's 'Spreadsheet Format' options.",
               platform::style::Information, "CSV format restriction");
    }
    return false;
}

void ExportListForm::Command1_Click() {
    const std::string label = platform::FromQString(Text3->text());
    // An empty label, a Words.MSG of "call" or an empty selection ends the click with nothing
    // stored. The "call" message is used up here, so it stops one click.
    if (label.empty() || Words.MSG == "call" || XL.Sel.NumSelected == 0) {
        if (Words.MSG == "call") Words.MSG.clear();
        Command1->setEnabled(false);
        return;
    }
    // The label's check on leaving the box comes first, as a click on the button would leave it.
    if (!Text3_Validate()) {
        // Forgotten again so that the next click with the same label shows the notice once more.
        refusedLabel_.clear();
        Text3->setFocus();
        return;
    }
    auto& s = XL.Sel;
    s.SelLabel(EditEntry) = label;
    s.SelUnits(EditEntry) = PendingUnits;
    s.SelMode(EditEntry) = PendingMode;
    s.SelDecimals(EditEntry) = PendingDecimals;
    Params->ShowEntryRow(EditEntry);
    SettingsChanged();
    Command1->setEnabled(false);
    // Reloads the panel from what was just stored, so that the pending values and the buttons
    // agree with the entry.
    ShowParameterOptions(true, EditEntry, EditRow);
    SSTab1->setFocus();
}

void ExportListForm::Command3_Click() {
    // EditEntry keeps its value when entries are removed and may then lie past NumSelected, so the
    // range is checked before it is used as an index.
    if (EditEntry < 1 || EditEntry > XL.Sel.NumSelected) return;
    OpenOptionsTarget(XL.Sel.SelOptionsRef(EditEntry), "Export/Cmd3a");
}

void ExportListForm::OpenOptionsTarget(const std::string& ref, const char* problemTitle) {
    if (ref.empty()) return;
    // Without a comma find gives npos, and substr keeps the whole ref. The tab number must be set
    // before ProgramOptionsCommand runs: F9.2 gives 1, F9.3 gives 2.
    const std::string target = ref.substr(0, ref.find(','));
    if (target == "F9.2" || target == "F9.3") {
        Words.MSG = "Tool";
        FileCmd.ToolbarTab = target == "F9.2" ? 1 : 2;
        ProgramOptionsCommand();
    } else if (target == "ThermoList") {
        Words.OtherMSG = "exporter";
        ShowThermoList();
        Words.OtherMSG.clear();
    } else {
        Notice("Problem value = " + target, platform::style::Exclamation, problemTitle);
    }
}

// Serves whichever SelectionLists it is given and puts the hits in the shared List2. Blank text
// returns before List2 is cleared, so earlier results stay; a search without hits clears them and
// does not open the panel.
void ExportListForm::RunSearch(SelectionLists& lists, const std::string& text) {
    if (vb::Trim(text).empty()) {
        SelectionLists::Sound("thump.wav");
        return;
    }
    List2->clear();
    const std::vector<std::string> lines = lists.Search(text);
    for (const std::string& l : lines) List2->addItem(platform::ToQString(l));
    if (lines.empty()) {
        SelectionLists::Sound("thump.wav");
        return;
    }
    ShowSearchList(true);
    Label10->setText(platform::ToQString(std::to_string(lines.size()) + "\n" + (lines.size() == 1 ? " item" : " items") +
                                         " found"));
    QPalette p = List2->palette();
    p.setColor(QPalette::Base, QColor(236, 253, 255));
    List2->setPalette(p);
}

void ExportListForm::CloseSearchList() { ShowSearchList(false); }

// The window is the height it is given (9200 twips, 12135 with the search list) or, where its
// controls need more at the present font, as tall as they need, so that none is cut; it is as
// wide as its controls need.
void ExportListForm::ShowSearchList(bool on) {
    SearchPanel->setVisible(on);
    QLayout* column = ClientArea()->layout();
    // Showing or hiding the panel marks the layout as out of date; activate recomputes it now, so
    // the minimum sizes read below take the change into account.
    column->activate();
    // The inside is as wide as the window (the form has no bars or docks around it), and at least
    // as wide as the widest tab and the search list need.
    const int wide = std::max(width(), column->minimumSize().width());
    const int needed = std::max(column->minimumSize().height(), column->minimumHeightForWidth(wide));
    if (isMaximized() || isFullScreen()) return;
    // px(9200) is 613 and px(12135) is 809, so with needed at 700 the window is 700 high without
    // the search list and 809 with it.
    resize(wide, std::max(px(on ? kSearchHeight : kWindowHeight), needed));
}

}  // namespace velt
