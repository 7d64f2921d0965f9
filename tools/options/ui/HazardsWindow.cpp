/*
 * Builds a form of twelve numbered lists, each tied by its number through Bound to one field of
 * the shared Haz settings. A pick in a list is parsed and written straight to that field, while
 * SelectSettings goes the other way and moves each list to the value Haz holds. Form_Load has to
 * fill list 4 before it calls SelectSettings, since the constructor leaves that list empty. The
 * save button therefore only has to write Haz out, redraw and unload, and the reset button changes
 * Haz first and then brings the lists back in line with it.
 */
#include "tools/options/ui/HazardsWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <functional>

#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/HazardSettings.h"
#include "diagram/AnalysisReplay.h"
#include "mainwindow/FileCommands.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"

namespace velt {

namespace {

// Both ends are included when the step divides the range: Steps(25, 75, 5) gives the 11 texts "25"
// to "75". The step must be above zero, or the loop would not advance.
QStringList Steps(int from, int to, int step) {
    QStringList l;
    for (int v = from; v <= to; v += step) l << QString::number(v);
    return l;
}

// Where each list keeps its choice: a text, a whole number or (Combo4) a 32-bit number.
struct Binding {
    // Exactly one of the three pointers is set in a Binding that Bound returns, and its type
    // decides how a choice is parsed and compared.
    std::string* text = nullptr;
    int16_t* whole = nullptr;
    float* single = nullptr;
};

// The pointers lead into the global Haz itself, so writing through one changes the live setting.
// List 12 has no case of its own and comes out of the default, so a new list needs its own case or
// it would share HazWindEx.
Binding Bound(int combo) {
    switch (combo) {
        case 1: return {&Haz.HazLightningSky_s};
        case 2: return {nullptr, &Haz.HazLightningDepth};
        case 3: return {nullptr, &Haz.HazGust};
        case 4: return {nullptr, nullptr, &Haz.HazHailSize};
        case 5: return {nullptr, &Haz.HazHailCAPE};
        case 6: return {&Haz.HazLLWS_s};
        case 7: return {nullptr, &Haz.HazFogRadiat};
        case 8: return {nullptr, &Haz.HazFogAdvect};
        case 9: return {nullptr, &Haz.HazDMPI};
        case 10: return {nullptr, &Haz.HazWMSI};
        case 11: return {nullptr, &Haz.HazHBI};
        default: return {nullptr, &Haz.HazWindEx};
    }
}

}  // namespace

HazardsOptions::HazardsOptions() : platform::Form("HazardsOptions") {
    setWindowTitle(" Hazards Display Options");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    auto* intro = new QLabel(
        "VELT's Hazards display has two purposes. First, it provides a more user-friendly pictoral view of the "
        "Toolbar's columnar box diagrams.  Second, it allows the user to specify minimum threshold criteria for each "
        "hazard to better support local operational requirements.   ",
        area);
    intro->setWordWrap(true);
    column->addWidget(intro);
    auto* heads = new QGridLayout();
    heads->addWidget(new QLabel("HAZARDS", area), 0, 0);
    heads->addWidget(new QLabel("Minimum threshold criteria", area), 0, 1);
    column->addLayout(heads);

    // The lists exist before the rows that show them, because the table below refers to them by
    // number. Element 0 stays null, so loops over Combo start at 1.
    for (int c = 1; c <= 12; ++c) {
        Combo[c] = new QComboBox(area);
        Combo[c]->setObjectName(QString("Combo%1").arg(c));
    }
    Combo[7]->addItems(Steps(25, 75, 5));
    Combo[8]->addItems(Steps(25, 75, 5));
    Combo[3]->addItems(Steps(25, 45, 1));
    // These entries are matched to the setting as numbers, not as texts, unlike the words of lists
    // 1 and 6, which must equal the stored string exactly.
    Combo[5]->addItems({"  500", "  750", "1000", "1250", "1500", "1750", "2000"});
    Combo[1]->addItems({"FEW", "SCT", "BKN", "OVC"});
    Combo[2]->addItems({"1", "10", "25", "50", "75", "100"});
    Combo[6]->addItems({"Light", "Moderate", "Strong", "Severe"});
    Combo[6]->setToolTip("Low Level Wind Shear");
    Combo[10]->addItems(Steps(20, 90, 10));
    Combo[10]->setToolTip("Wet  Microburst Severity Index");
    Combo[9]->addItems(Steps(10, 50, 5));
    Combo[9]->setToolTip("Dry Microburst Potential Index");
    Combo[12]->addItems(Steps(30, 60, 5));
    Combo[12]->setToolTip("WindEx");
    Combo[11]->addItems(Steps(500, 950, 50));
    Combo[11]->setToolTip("Heat Burst Index");

    struct Part {
        int combo;
        const char* label;
        const char* unit;
        const char* joint;  // "OR" / "AND" before the row's list
    };
    struct Row {
        const char* name;
        int topic;
        std::vector<Part> parts;
        const char* note;
    };
    // The rows appear on screen in this order, and each list number from 1 to 12 occurs once among
    // the parts. A list left out would get no place in any layout.
    const Row rows[] = {
        {"CLOUDS", 1002, {}, "All cloud conditions are always displayed:  SKC, FEW, SCT, BKN, and OVC.  "},
        {"FOG", 911, {{7, "Radiation fog probability:", "%", ""}, {8, "Advection fog probability:", "%", "OR"}}, nullptr},
        {"GUST", 2375, {{3, "Wind gust:", "kts", ""}}, "Gust value is taken from the TransportM (or Mean Transport) wind speed."},
        {"HAIL", 2630, {{4, "Hail diameter:", "inches", ""}, {5, "CAPE:", "J/kg", "AND"}}, "AND  OVC sky"},
        {"LIGHTNING  ", 2430, {{1, "Sky cover:", "", ""}, {2, "Depth of the lightning layer:", "mb", "AND"}}, nullptr},
        {"LLWS", 2420, {{6, "Shear category:", "", ""}}, nullptr},
        {"MICROBURST ", 29,
         {{10, "WMSI:", "", ""}, {9, "DMPI:", "", "OR"}, {12, "WindEx:", "kts", "OR"}, {11, "HBI:", "", "OR"}},
         "AND  BKN/OVC sky"},
    };
    // Counts the rows to index kOrder, which has one entry for each of the seven rows. A further
    // row needs a further entry there. The first row, CLOUDS, gets SSCommand2 and the last,
    // MICROBURST, gets SSCommand1.
    int info = 0;
    for (const Row& r : rows) {
        auto* frame = new QGroupBox(area);
        auto* g = new QGridLayout(frame);
        g->addWidget(new QLabel(r.name, frame), 0, 0);
        int line = 0;
        for (const Part& p : r.parts) {
            g->addWidget(new QLabel(p.joint, frame), line, 1);
            g->addWidget(new QLabel(p.label, frame), line, 2);
            Combo[p.combo]->setParent(frame);
            g->addWidget(Combo[p.combo], line, 3);
            g->addWidget(new QLabel(p.unit, frame), line, 4);
            ++line;
        }
        if (r.note) g->addWidget(new QLabel(r.note, frame), line, 1, 1, 4);
        auto* button = new QPushButton("Info", frame);
        // Info buttons SSCommand1 .. SSCommand7, microburst first.
        static const int kOrder[7] = {2, 3, 4, 5, 6, 7, 1};
        button->setObjectName(QString("SSCommand%1").arg(kOrder[info++]));
        // The lambda needs its own copy of the number, because the rows table is gone when the
        // constructor returns and the button is clicked later.
        const int topic = r.topic;
        connect(button, &QPushButton::clicked, this, [topic] { ShowHelp(static_cast<int16_t>(topic)); });
        g->addWidget(button, 0, 5);
        column->addWidget(frame);
    }
    auto* buttons = new QHBoxLayout();
    Command1 = new QPushButton("Save && Exit", area);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Reset Defaults", area);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton("Help", area);
    Command3->setObjectName("Command3");
    for (QPushButton* b : {Command1, Command2, Command3}) buttons->addWidget(b);
    column->addLayout(buttons);
    setCentralWidget(area);

    for (int c = 1; c <= 12; ++c) {
        // The activated signal comes from a user's pick, not from setCurrentIndex. For example,
        // "30" picked in list 3 puts 30 in HazGust, and "0.75" style decimals are kept as a float
        // only for list 4.
        connect(Combo[c], &QComboBox::activated, this, [this, c] {
            if (selecting_) return;
            const std::string text = platform::FromQString(Combo[c]->currentText());
            const Binding b = Bound(c);
            if (b.text) *b.text = text;
            if (b.whole) *b.whole = static_cast<int16_t>(vb::RoundEven(vb::Val(text)));
            if (b.single) *b.single = static_cast<float>(vb::Val(text));
        });
    }
    // Nothing is gathered from the lists here, since each pick is already in Haz. The window is
    // unloaded last, after the file and the plot are done.
    connect(Command1, &QPushButton::clicked, this, [this] {
        SaveHazards("");
        BossPlot();
        Unload(platform::unloadmode::FormCode);
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(19); });
}

void HazardsOptions::Form_Load() {
    WHATFORM("HazardsOptions");
    Combo[4]->clear();
    // Gives nine choices, from 0.10 (k = 0) to 0.50 (k = 8). The clear before it keeps a repeated
    // load from adding them twice.
    for (int k = 0; k <= 8; ++k) Combo[4]->addItem(platform::ToQString(vb::Format(0.1 + 0.05 * k, "0.00")));
    SelectSettings();
    if (y() < 0) move(x(), 1);
}

// Each list on the choice equal to its setting, or on none.
void HazardsOptions::SelectSettings() {
    selecting_ = true;
    for (int c = 1; c <= 12; ++c) {
        const Binding b = Bound(c);
        int found = -1;
        for (int i = 0; i < Combo[c]->count() && found < 0; ++i) {
            const std::string choice = platform::FromQString(Combo[c]->itemText(i));
            // The choice is narrowed to float before the comparison because the setting is a
            // float: 0.15 as a double does not equal 0.15f, and the list would show no selection.
            if (b.text ? choice == *b.text
                       : b.whole ? vb::Val(choice) == *b.whole
                                 : static_cast<float>(vb::Val(choice)) == *b.single)
                found = i;
        }
        // An index of -1 leaves the list blank when the setting is not among its choices. The
        // setting itself is not changed by that.
        Combo[c]->setCurrentIndex(found);
    }
    selecting_ = false;
}

void HazardsOptions::Command2_Click() {
    // The request for defaults travels in the shared Words.MSG, so it must be set before
    // GetHazards is called. The lists are refreshed only afterwards, when Haz has its new values.
    Words.MSG = "defaults";
    GetHazards("");
    SelectSettings();
    platform::CurrentPrompts().MsgBox("All hazard threshold criteria have been reset.", platform::style::Information,
                                      "Reset complete");
}

// The name is the link between the registration, the opener and the form's own constructor, so all
// three must use the same text.
void RegisterHazardsWindow() {
    platform::Forms::Register<HazardsOptions>("HazardsOptions");
    CommandWindows.Dialogs["HazardsOptions"] = [] { platform::Forms::Show("HazardsOptions", true); };
}

}  // namespace velt
