// The Sounding Elements tab of ExportList: the available and selected element lists with their
// label columns (SelectionLists) and the search; the selection is written for every level of
// each exported sounding.
#include "analysis/SmallMath.h"
#include "core/ProgramState.h"
#include "output/export/AdvancedExport.h"
#include "output/ui/ExportListForm.h"
#include "platform/QtText.h"

namespace velt {

using namespace xport;

namespace {

constexpr int px(int twips) { return twips / 15; }

SelectionModel ElementModel() {
    SelectionModel m;
    m.catalogue = [] {
        std::vector<std::string> names;
        for (long i = 1; i <= XL.NumElements; ++i) names.push_back(XL.ElementNames(i));
        return names;
    };
    m.defaultLabel = [](const std::string& name) {
        std::string kind, label, units, mode, decimals, ref;
        FindElementData(name, kind, label, units, mode, decimals, ref);
        return label;
    };
    m.count = []() -> int16_t& { return XL.NumSelElements; };
    m.loaded = []() -> int16_t& { return XL.Elem.NumLoadedElements; };
    m.name = [](long e) { return XL.Elem.ElemName(e); };
    m.details = [](long e) {
        const auto& s = XL.Elem;
        return std::array<std::string, 4>{s.ElemLabel(e), s.ElemUnits(e), s.ElemMode(e), s.ElemDecimals(e)};
    };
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
        for (auto* list : {&s.ElemKind, &s.ElemName, &s.ElemLabel, &s.ElemUnits, &s.ElemMode, &s.ElemDecimals,
                           &s.ElemOptionsRef}) {
            for (long i = e; i < XL.NumSelElements; ++i) (*list)(i) = (*list)(i + 1);
            (*list)(XL.NumSelElements).clear();
        }
    };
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

void ExportListForm::BuildElementsTab() {
    QWidget* page = TabElements;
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

    Elems->settingsChanged = [this] { SettingsChanged(); };
    Elems->enableMoves = [this](bool on) {
        SSCommand13->setEnabled(on);
        SSCommand14->setEnabled(on);
    };
    Elems->countsChanged = [this] { ShowExportCounts(); };
    connect(SSCommand10, &QPushButton::clicked, Elems, &SelectionLists::Select);
    connect(SSCommand11, &QPushButton::clicked, Elems, &SelectionLists::Remove);
    connect(SSCommand12, &QPushButton::clicked, Elems, &SelectionLists::Clear);
    connect(SSCommand13, &QPushButton::clicked, this, [this] { Elems->Move(false); });
    connect(SSCommand14, &QPushButton::clicked, this, [this] { Elems->Move(true); });
    connect(Command9, &QPushButton::clicked, this, [this] { RunSearch(*Elems, platform::FromQString(Text10->text())); });
    connect(Text10, &QLineEdit::returnPressed, this, [this] { RunSearch(*Elems, platform::FromQString(Text10->text())); });
}

void ExportListForm::SetupElementsTab() {
    XL.NumSelElements = 0;
    LoadElementList();
    LoadElementSet();
    Elems->Fill();
}

}  // namespace velt
