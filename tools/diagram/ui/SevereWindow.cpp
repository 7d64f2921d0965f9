/*
 * Builds the table of severe weather parameters and edits the shared Svr in place. The constructor
 * makes two tabs of rows whose slots write to Svr as the user types; Form_Load then reads the
 * table, and SetupTable puts it into the boxes. With metric units the hail row is kept in
 * centimetres while the window is open, and HailToInches turns it back on the way out. Ok checks,
 * saves and reports through SevereWin.OptionsChanged. Ok, Cancel, Escape and the custom display
 * button leave through Close, which Form_QueryUnload can refuse.
 */
#include "tools/diagram/ui/SevereWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/DiagramDisplay.h"
#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SevereTable.h"
#include "diagram/AnalysisBox.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ToolCommands.h"
#include "diagram/AnalysisReplay.h"
#include "mainwindow/ui/ThermoList.h"
#include "mainwindow/DisplayCommands.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "tools/diagram/SevereRules.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr int kTwipsPerPixel = 15;
// Table rows count from 1. The first 27 stand on the first tab and the rest on the second, where
// the numbering starts again at 1.
constexpr int kFirstTabRows = 27;
// The message in Form_QueryUnload has this 30 written into its text, so the two must change
// together.
constexpr int kScannerRows = 30;

std::string Key(const std::string& name, int index) {
    return index < 0 ? name : name + "(" + std::to_string(index) + ")";
}

// The tab, and the row's number on it, of table row n.
int TabOf(int n) { return n <= kFirstTabRows ? 0 : 1; }
// Row 27 stays 27 on the first tab; row 28 becomes row 1 of the second and row 30 becomes row 3.
int OnTab(int n) { return n <= kFirstTabRows ? n : n - kFirstTabRows; }

bool Metric() { return Cfg.ThermoUnits_s == "M"; }

// Ties a wind direction box to the table row it stands beside, to the text setting it edits and to
// the pressure level named in its error message.
struct Direction {
    const char* box;
    int row;
    std::string SevereTable::*setting;
    const char* level;
};
}  // namespace

// The order strong, moderate, weak is shared with SSCheck1 to SSCheck3, the switches in the
// constructor and keptPrint_, which are matched by position. The last two names are the Color and
// the Reset button; they do not follow one numbering, so take them from here.
const Severe::ClassColor Severe::kClassColors[3] = {
    {&SevereTable::SvrColorStrong, "Picture1", "Command1", "Command2"},
    {&SevereTable::SvrColorMod, "Picture2", "Command3", "Command5"},
    {&SevereTable::SvrColorWeak, "Picture3", "Command4", "Command6"}};

namespace {

// These rows are fixed numbers in the table, so a parameter inserted above them would move the
// boxes to the wrong lines. All four lie within the first 27, hence on the first tab.
const Direction kDirections[] = {{"txt200", 1, &SevereTable::DirRange200_s, "200"},
                                 {"txt500", 2, &SevereTable::DirRange500_s, "500"},
                                 {"txt700", 3, &SevereTable::DirRange700_s, "700"},
                                 {"txt850", 5, &SevereTable::DirRange850_s, "850"}};

}  // namespace

Severe::Severe() : platform::Form("Severe") {
    setWindowTitle("Severe Weather Parameter Configuration Table");
    // Form_KeyDown moves the focus between the boxes, so the form has to see the keys that are
    // typed in them.
    SetKeyPreview(true);
    // Read once, before BuildRows, which uses it to choose between the scanner ticks and the
    // weights. A change of scan mode does not alter a window that is already built.
    scanner_ = Modes.ScanMode != 0;
    auto* client = new QWidget(this);
    auto* v = new QVBoxLayout(client);
    SSTab1 = new QTabWidget(client);
    SSTab1->setObjectName("SSTab1");
    v->addWidget(SSTab1);
    BuildRows();

    auto* prints = new QHBoxLayout;
    constexpr const char* kPrint[] = {" Print using Strong threshold color.", " Print using Moderate threshold color.",
                                      " Print using Weak threshold color."};
    int16_t SevereTable::*switches[] = {&SevereTable::SvrColorStrongOn, &SevereTable::SvrColorModOn,
                                        &SevereTable::SvrColorWeakOn};
    // A freshly made table supplies the colors that the Reset buttons go back to.
    const SevereTable defaults;
    for (int i = 0; i < 3; ++i) {
        const ClassColor& cc = kClassColors[i];
        auto* column = new QVBoxLayout;
        auto* c = new QCheckBox(kPrint[i], client);
        c->setObjectName(QString("SSCheck%1").arg(i + 1));
        c->setToolTip("Prints only if parameter weight is greater than zero.");
        controls_[Key("SSCheck" + std::to_string(i + 1), -1)] = c;
        auto setting = switches[i];
        // Runs on a tick set by the program too, and keeps the switch as -1 or 0. The color
        // buttons are usable only with the switch on and outside the classic display; Form_Load
        // sets them again, since classic_ may not be up to date when SetupTable raises this
        // signal.
        connect(c, &QCheckBox::toggled, this, [this, setting, cc](bool on) {
            Svr.*setting = on ? -1 : 0;
            for (const char* b : {cc.color, cc.reset}) Box(b)->setEnabled(on && !classic_);
            if (!filling_) edited_ = true;
        });
        column->addWidget(c);
        auto* row = new QHBoxLayout;
        auto* swatch = new QLabel(client);
        swatch->setObjectName(cc.swatch);
        swatch->setFixedSize(24, 16);
        swatch->setAutoFillBackground(true);
        controls_[cc.swatch] = swatch;
        auto* color = new QPushButton("Color", client);
        color->setObjectName(cc.color);
        controls_[cc.color] = color;
        connect(color, &QPushButton::clicked, this, [this, cc] {
            // No color comes back when the user cancels the choice, and then neither the setting
            // nor edited_ changes.
            if (const auto chosen = platform::CurrentPrompts().ChooseColor(Svr.*cc.setting)) {
                Svr.*cc.setting = static_cast<int32_t>(*chosen);
                ShowSwatch(cc);
                edited_ = true;
            }
        });
        auto* reset = new QPushButton("Reset", client);
        reset->setObjectName(cc.reset);
        controls_[cc.reset] = reset;
        // Copied out because defaults ends with the constructor, while the slot lives as long as
        // the button.
        const int32_t original = defaults.*cc.setting;
        connect(reset, &QPushButton::clicked, this, [this, cc, original] {
            Svr.*cc.setting = original;
            ShowSwatch(cc);
            edited_ = true;
        });
        row->addWidget(swatch);
        row->addWidget(color);
        row->addWidget(reset);
        column->addLayout(row);
        prints->addLayout(column);
    }
    v->addLayout(prints);
    auto* note = new QLabel(
        "The optional threshold colors only work with the Custom Data Displays mode, which is found within the "
        "Diagram Options screen on the Analyses Data tab.",
        client);
    note->setObjectName("lblClassic");
    note->setWordWrap(true);
    controls_["lblClassic"] = note;
    v->addWidget(note);
    v->addWidget(new QLabel("Parameter Weights range from 0 to 10.", client));

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* caption, auto onClick) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(name);
        controls_[name] = b;
        connect(b, &QPushButton::clicked, this, onClick);
        buttons->addWidget(b);
    };
    button("SSCommand1", "OK", [this] { Ok(); });
    button("SSCommand2", "Cancel", [this] { Cancel(); });
    button("SSCommand3", "Restore Original Values", [this] { Restore(); });
    button("SSCommand9", "Click here to enable Custom Data Display of selected severe weather parameters from above list.  ",
           [this] { CustomDataDisplay(); });
    Box("SSCommand9")->setToolTip("Selected parameters will be displayed on the sounding diagram");
    button("SSCommand4", "Help", [] { ShowHelp(760); });

    button("SSCommand5", "Video", [] {
        platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + "SevereWeatherTable.mp4");
    });
    v->addLayout(buttons);
    SetClientArea(client);
}

// Gives null for an unknown name. Many callers cast and use the result at once, so the names given
// in the constructor and in BuildRows must match the ones used in the lookups.
QWidget* Severe::Box(const std::string& name, int index) const {
    auto it = controls_.find(Key(name, index));
    return it == controls_.end() ? nullptr : it->second;
}

// Makes both tabs with one loop; the tab decides the control names, such as Text2 and Text3 for
// the thresholds on the first and Text7 and Text8 on the second. SetupTable, HailToInches and
// Form_KeyDown repeat this choice of names and must follow any change here.
void Severe::BuildRows() {
    for (int tab = 0; tab < 2; ++tab) {
        auto* scroll = new QScrollArea(SSTab1);
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        g->addWidget(new QLabel(scanner_ ? "Scanner" : "Weight", page), 0, 0);
        g->addWidget(new QLabel("Parameter          ", page), 0, 1);
        g->addWidget(new QLabel("Moderate Threshold Range", page), 0, 2, 1, 3);
        const int rows = tab == 0 ? kFirstTabRows : kSevereParameters - kFirstTabRows;
        const std::string check = tab == 0 ? "Check1" : "Check2", weight = tab == 0 ? "Text1" : "Text6",
                          left = tab == 0 ? "Text2" : "Text7", right = tab == 0 ? "Text3" : "Text8",
                          label = tab == 0 ? "Label1" : "Label2";
        for (int k = 1; k <= rows; ++k) {
            // k numbers the controls and the grid lines of this tab, n is the row in the table.
            // The slots keep n, because Svr is indexed by table row: on the second tab k = 3
            // writes to row 30.
            const int n = tab == 0 ? k : k + kFirstTabRows;
            auto* c = new QCheckBox(page);
            c->setObjectName(platform::ToQString(Key(check, k)));
            c->setToolTip("Selected items appear on the Sounding Scanner screen");
            c->setVisible(scanner_);
            controls_[Key(check, k)] = c;
            connect(c, &QCheckBox::toggled, this, [this, n](bool on) {
                if (filling_) return;
                Svr.SvrWxScan[n] = on ? 1 : 0;
                edited_ = true;
            });
            auto* w = new QLineEdit(page);
            w->setObjectName(platform::ToQString(Key(weight, k)));
            w->setToolTip("Select a weight from 0 to 10");
            w->setVisible(!scanner_);
            controls_[Key(weight, k)] = w;
            const bool second = tab == 1;
            // Text above 10 is replaced at once: typing 12 calls setText, which runs this slot
            // again with 10, and the outer call then stores the same 10. A fraction is cut for
            // storage, so 7.9 counts as 7. The value is stored during a fill too; filling_ holds
            // back just the edit mark.
            connect(w, &QLineEdit::textChanged, this, [this, w, n, second](const QString& text) {
                int value = static_cast<int>(vb::Val(text.toStdString()));
                if (value > 10) {
                    value = 10;
                    w->setText("10");
                } else if (second && value < 0) {
                    value = 0;
                    w->setText("0");
                }
                Svr.SvrWxWeight[n] = static_cast<int16_t>(value);
                if (!filling_) edited_ = true;
            });
            // The tick and the weight box both exist in either mode, so SetupTable can fill them
            // without asking, but only the one in use gets a place in the grid.
            g->addWidget(scanner_ ? static_cast<QWidget*>(c) : w, k, 0);
            auto* name = new QLabel(page);
            name->setObjectName(platform::ToQString(Key(label, k)));
            controls_[Key(label, k)] = name;
            g->addWidget(name, k, 1);
            for (const auto& [boxName, col, low] : {std::tuple{left, 3, true}, std::tuple{right, 4, false}}) {
                auto* b = new QLineEdit(page);
                b->setObjectName(platform::ToQString(Key(boxName, k)));
                controls_[Key(boxName, k)] = b;
                // Copied to a plain variable because a C++17 lambda cannot capture a structured
                // binding.
                const bool isLow = low;
                // Unlike the weights, nothing is stored while filling_ is on: SetupTable empties
                // the boxes before it reads the row, and that would otherwise write 0 over the
                // thresholds.
                connect(b, &QLineEdit::textChanged, this, [this, n, isLow](const QString& text) {
                    if (filling_) return;
                    (isLow ? Svr.SvrWxLow : Svr.SvrWxHigh)[n] = static_cast<float>(vb::Val(text.toStdString()));
                    edited_ = true;
                });
                g->addWidget(b, k, col);
            }
            for (const Direction& d : kDirections) {
                if (d.row != n) continue;
                auto* b = new QLineEdit(page);
                b->setObjectName(d.box);
                b->setToolTip("Enter valid wind direction range.  The FIRST number represents the start angle.  "
                              "The SECOND number represents how many clockwise degrees desired.");
                controls_[d.box] = b;
                auto setting = d.setting;
                // The text is stored as it is typed, valid or not. The check waits for
                // editingFinished, since a half-typed range would fail on nearly every key.
                connect(b, &QLineEdit::textChanged, this, [this, setting](const QString& text) {
                    Svr.*setting = text.toStdString();
                    if (!filling_) edited_ = true;
                });
                const char* level = d.level;
                connect(b, &QLineEdit::editingFinished, this, [this, b, level] { ValidateDirection(b, level); });
                g->addWidget(b, k, 5);
            }
        }
        // The four-value row's outer boxes.
        const std::string outerLeft = tab == 0 ? "Text4" : "Text9", outerRight = tab == 0 ? "Text5" : "Text10";
        // A row with four values keeps its inner pair in its own place and its outer pair in
        // element 0, which no table row uses because rows count from 1. There is just one such
        // element, so the table has room for one row of this kind. The boxes stay hidden until
        // SetupTable meets the name.
        for (const auto& [boxName, low] : {std::pair{outerLeft, true}, std::pair{outerRight, false}}) {
            auto* b = new QLineEdit(page);
            b->setObjectName(platform::ToQString(boxName));
            b->setVisible(false);
            controls_[boxName] = b;
            const bool isLow = low;
            connect(b, &QLineEdit::textChanged, this, [this, isLow](const QString& text) {
                (isLow ? Svr.SvrWxLow : Svr.SvrWxHigh)[0] = static_cast<float>(vb::Val(text.toStdString()));
                if (!filling_) edited_ = true;
            });
            // Columns 2 and 5 lie on either side of the inner boxes in 3 and 4, one grid line
            // below the last row of the tab.
            g->addWidget(b, rows + 1, low ? 2 : 5);
        }
        if (tab == 1)
            g->addWidget(new QLabel("* These parameters require 4 values to define threshold ranges, where the 2nd & "
                                    "3rd values identify the Strong range and the left & right ranges define the "
                                    "Moderate categories.",
                                    page),
                         rows + 2, 0, 1, 6);
        scroll->setWidget(page);
        SSTab1->addTab(scroll, tab == 0 ? "A - L" : "L - Z");
    }
}

// Writes the table into the boxes, for the first fill and again after Restore. The loop stops at
// the smaller of the row count in Svr and kSevereParameters, because boxes exist only up to the
// latter.
void Severe::SetupTable() {
    // 0 means that the table has no hail row; the loop starts at 1, so the comparison then never
    // holds.
    const int hail = severe::HailRow();
    for (int n = 1; n <= Svr.SvrWxNum && n <= kSevereParameters; ++n) {
        const int tab = TabOf(n), k = OnTab(n);
        const std::string left = tab == 0 ? "Text2" : "Text7", right = tab == 0 ? "Text3" : "Text8";
        auto* l = static_cast<QLineEdit*>(Box(left, k));
        auto* r = static_cast<QLineEdit*>(Box(right, k));
        // The boxes are emptied with filling_ on, which leaves the table untouched. The setText
        // below then counts as a change even if the text is the same as before, and the slot
        // stores what is shown. With metric units that puts centimetres into the hail row of Svr:
        // 0.75 inches is multiplied to 1.905, and the shown text is what gets stored.
        filling_ = true;
        l->clear();
        r->clear();
        filling_ = false;
        static_cast<QCheckBox*>(Box(tab == 0 ? "Check1" : "Check2", k))->setChecked(Svr.SvrWxScan[n] == 1);
        static_cast<QLineEdit*>(Box(tab == 0 ? "Text1" : "Text6", k))
            ->setText(platform::ToQString(vb::CStr(static_cast<double>(Svr.SvrWxWeight[n]))));
        const bool metricHail = n == hail && Metric();
        static_cast<QLabel*>(Box(tab == 0 ? "Label1" : "Label2", k))
            ->setText(platform::ToQString(metricHail ? std::string("Hail (cm)    ") : Svr.SvrWxName[n]));
        // The products in double precision: 0.75 x 2.54 taken in single precision shows 1.90.
        // Every other value is shown as the 32-bit number it is: widened first, 0.1 would show
        // the digits of its binary approximation.
        auto shown = [&](float v) {
            if (n != hail) return vb::CStr(v);
            return severe::HailText(metricHail ? static_cast<double>(v) * 2.54 : static_cast<double>(v));
        };
        l->setText(platform::ToQString(shown(Svr.SvrWxLow[n])));
        r->setText(platform::ToQString(shown(Svr.SvrWxHigh[n])));
        // The row with four values is known by its name alone, so renaming it in the table would
        // leave the outer boxes hidden.
        if (Svr.SvrWxName[n].find("WBZ") != std::string::npos) {
            auto* ol = static_cast<QLineEdit*>(Box(tab == 0 ? "Text4" : "Text9"));
            auto* orr = static_cast<QLineEdit*>(Box(tab == 0 ? "Text5" : "Text10"));
            ol->setVisible(true);
            orr->setVisible(true);
            ol->setText(platform::ToQString(vb::CStr(Svr.SvrWxLow[0])));
            orr->setText(platform::ToQString(vb::CStr(Svr.SvrWxHigh[0])));
        }
    }
    for (const Direction& d : kDirections)
        static_cast<QLineEdit*>(Box(d.box))->setText(platform::ToQString(Svr.*d.setting));
    const int16_t prints[] = {Svr.SvrColorStrongOn, Svr.SvrColorModOn, Svr.SvrColorWeakOn};
    for (int i = 0; i < 3; ++i) static_cast<QCheckBox*>(Box("SSCheck" + std::to_string(i + 1)))->setChecked(prints[i]);
    for (const ClassColor& cc : kClassColors) ShowSwatch(cc);
}

// The color is one number with red in the lowest byte, then green, then blue. 33023 gives 33023 &
// 255 = 255, then 33023 >> 8 = 128, then 0: rgb(255,128,0), an orange.
void Severe::ShowSwatch(const ClassColor& cc) {
    const int32_t c = Svr.*cc.setting;
    Box(cc.swatch)->setStyleSheet(
        QString("background-color: rgb(%1,%2,%3)").arg(c & 255).arg((c >> 8) & 255).arg((c >> 16) & 255));
}

void Severe::Form_Load() {
    Proc.WhatForm = "Severe";
    // A negative top is replaced by 10 twips, which the whole-number division by 15 makes pixel 0.
    move(Svr.SevereLeft / kTwipsPerPixel, (Svr.SevereTop < 0 ? 10 : Svr.SevereTop) / kTwipsPerPixel);
    filling_ = saved_ = false;
    GetTable();
    SetupTable();
    // Type 1 is the classic display, in which the threshold colors have no effect: the print boxes
    // and color buttons are greyed and the note explaining it appears.
    classic_ = Cfg.ThermoDisplayType == 1;
    for (int i = 1; i <= 3; ++i) Box("SSCheck" + std::to_string(i))->setEnabled(!classic_);
    const int16_t prints[] = {Svr.SvrColorStrongOn, Svr.SvrColorModOn, Svr.SvrColorWeakOn};
    // Set here once more, because a tick that did not change raised no signal, and one that did
    // may have been judged with the old classic_.
    for (int i = 0; i < 3; ++i)
        for (const char* b : {kClassColors[i].color, kClassColors[i].reset}) Box(b)->setEnabled(prints[i] && !classic_);
    Box("lblClassic")->setVisible(classic_);
    Box("SSCommand9")->setVisible(!scanner_);
    // Cancel puts these three back, so they are taken after the table has been read.
    keptPrint_[0] = Svr.SvrColorStrongOn;
    keptPrint_[1] = Svr.SvrColorModOn;
    keptPrint_[2] = Svr.SvrColorWeakOn;
    SSTab1->setCurrentIndex(0);
    // The opening fill is not an edit.
    edited_ = false;
}

// Brings the height back to 663 pixels (9950 / 15) at every activation and keeps the width.
void Severe::Form_Activate() { resize(width(), 9950 / kTwipsPerPixel); }

// ValidateDIR answers "good" or the text of the complaint, which is shown as it comes. The focus
// then returns to the box; the faulty text stays in the setting until it is corrected or the
// window closes.
void Severe::ValidateDirection(QLineEdit* box, const char* level) {
    const std::string answer = severe::ValidateDIR(box->text().toStdString());
    if (answer == "good") return;
    platform::CurrentPrompts().MsgBox(answer, st::Information,
                                      std::string(level) + " mb Wind Direction range problem");
    box->setFocus();
}

// Ends the stay of the hail row in centimetres. It must run on the way out whenever the units are
// metric, or centimetres would be left in a table that holds inches. Without a hail row there is
// nothing to do.
void Severe::HailToInches() {
    const int hail = severe::HailRow();
    if (hail == 0) return;
    // From what the boxes show, so that a second OK (after the scanner limit kept the window
    // open) does not divide the stored inches again.
    const int tab = TabOf(hail), k = OnTab(hail);
    auto read = [&](const char* name) {
        return vb::Val(static_cast<QLineEdit*>(Box(name, k))->text().toStdString());
    };
    Svr.SvrWxLow[hail] = static_cast<float>(severe::HailToInches(read(tab == 0 ? "Text2" : "Text7")));
    Svr.SvrWxHigh[hail] = static_cast<float>(severe::HailToInches(read(tab == 0 ? "Text3" : "Text8")));
}

// Shows every complaint about the order of the thresholds, one box after another, and keeps the
// window open if there was one. The hail row is converted after this check and before SaveTable,
// so that the saved table holds inches.
void Severe::Ok() {
    const std::vector<std::string> problems = severe::OrderProblems();
    for (const std::string& p : problems)
        platform::CurrentPrompts().MsgBox(p, st::Information, "Threshold value problem");
    if (!problems.empty()) return;
    if (Metric()) HailToInches();
    // Tells Form_QueryUnload that the hail row is already converted and the direction texts are to
    // be left as they were saved; it must be set before Close.
    saved_ = true;
    Svr.SevereTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    Svr.SevereLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
    SaveTable();
    // The opener reads this -1 after the window has closed. Pressing OK without an edit saves the
    // table but reports no change.
    if (edited_) SevereWin.OptionsChanged = -1;
    // The values are listed anew only if the diagram is not shown elsewhere, scan mode is off or
    // has at most one sounding, the display is type 2 and a sounding is loaded.
    if (!Display.DiagramElsewhere && (!Modes.ScanMode || Index.NumVelts <= 1) && Cfg.ThermoDisplayType == 2 &&
        !Snd.VELTNAME.empty())
        ThermoDatam("");
    Close();
}

// Puts back the three print switches as Form_Load found them. The close can still be refused: in
// scanner mode more than 30 ticks keep the window open here as they do after OK.
void Severe::Cancel() {
    Svr.SvrColorStrongOn = keptPrint_[0];
    Svr.SvrColorModOn = keptPrint_[1];
    Svr.SvrColorWeakOn = keptPrint_[2];
    Close();
}

void Severe::Restore() {
    const int16_t kept[] = {Svr.SvrColorStrongOn, Svr.SvrColorModOn, Svr.SvrColorWeakOn};
    // This word, set just before the call, is what tells this GetTable from the plain read in
    // Form_Load.
    Words.MSG = "RestoreTable";
    GetTable();
    SetupTable();
    // Set by hand, so that a restore counts as an edit even if no box ends up with a different
    // value.
    edited_ = true;
    // The print choices are the user's and survive the restore. They are written back after
    // SetupTable, whose ticks have just set the switches from the restored table, and the boxes
    // are then brought into line.
    Svr.SvrColorStrongOn = kept[0];
    Svr.SvrColorModOn = kept[1];
    Svr.SvrColorWeakOn = kept[2];
    for (int i = 0; i < 3; ++i) static_cast<QCheckBox*>(Box("SSCheck" + std::to_string(i + 1)))->setChecked(kept[i]);
}

// False means that the close was refused and the window is still open; CustomDataDisplay depends
// on that answer.
bool Severe::Close() { return Unload(platform::unloadmode::FormCode); }

// Can refuse the close, and otherwise leaves Svr usable when the window was not left through OK.
// The scanner test comes first: with 33 ticks the message asks for 3 to be removed, and the return
// skips the conversion, since the boxes stay in use. A direction text that fails becomes "0+360",
// a start at 0 and a full turn clockwise.
void Severe::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (scanner_) {
        int selected = 0;
        for (int n = 1; n <= Svr.SvrWxNum; ++n) selected += Svr.SvrWxScan[n] == 1;
        if (selected > kScannerRows) {
            platform::CurrentPrompts().MsgBox(
                "The Scanner screen can only display up to 30 parameters.\r\n\r\nYou have selected " +
                    std::to_string(selected) + " parameters.\r\n\r\nPlease remove " +
                    std::to_string(selected - kScannerRows) + ".",
                st::Exclamation, "Parameter maximum exceeded");
            Cancel = 1;
            return;
        }
    }
    if (!saved_ && Metric()) HailToInches();
    // A window left with text that fails the check admits every direction until the table is
    // read again, rather than a text nobody can read as a window.
    if (!saved_)
        for (const Direction& d : kDirections)
            if (severe::ValidateDIR(Svr.*d.setting) != "good") Svr.*d.setting = "0+360";
}

void Severe::CustomDataDisplay() {
    if (!Close()) return;
    // The window is gone (released once this handler returns): nothing of it is used below.
    ShowThermoList();
    // The value is kept across RefreshCommand and put back, so that the replay depends on what was
    // drawn before the refresh and not on what the refresh leaves there.
    const int16_t panels = ToolReplay.WideGraphDrawn;
    RefreshCommand();
    ToolReplay.WideGraphDrawn = panels;
    if (panels != 0) ReplayAnalyses();
}

void Severe::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // Escape closes without Cancel, so the print switches are not put back on this path. KeyCode 0
    // marks the key as used.
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Close();
        return;
    }
    const bool enter = KeyCode == platform::key::Return, down = KeyCode == platform::key::Down,
               up = KeyCode == platform::key::Up;
    if (!enter && !down && !up) return;
    // Enter and Down go to the same box of the next row (from the tab's last row to its first),
    // Up to the previous one.
    QWidget* focus = QApplication::focusWidget();
    // The map is searched by pointer to get from the focused widget back to its name and row. A
    // control without a row number, such as txt500 or Text4, ends the search with the key left for
    // normal handling.
    for (const auto& [key, w] : controls_) {
        if (w != focus) continue;
        const std::size_t open = key.find('(');
        if (open == std::string::npos) return;
        const std::string name = key.substr(0, open);
        if (name.rfind("Text", 0) != 0 && name.rfind("Check", 0) != 0) return;
        const int k = std::stoi(key.substr(open + 1));
        // These four names belong to the first tab; the other numbered ones that reach this line,
        // such as Text6 or Check2, belong to the second and wrap at its own row count.
        const bool first = name == "Text1" || name == "Text2" || name == "Text3" || name == "Check1";
        const int rows = first ? kFirstTabRows : kSevereParameters - kFirstTabRows;
        // On the first tab, Down in Text2(27) goes to Text2(1) and Up in Text2(1) goes to
        // Text2(27); elsewhere the row changes by one.
        const int next = up ? (k == 1 ? rows : k - 1) : (k == rows ? 1 : k + 1);
        if (QWidget* to = Box(name, next)) to->setFocus();
        KeyCode = 0;
        return;
    }
}

namespace {

// Clears the report first, so that a -1 found afterwards comes from this visit.
void ShowSevere() {
    SevereWin.OptionsChanged = 0;
    platform::Forms::Show("Severe", true);
}

}  // namespace

void InstallSevereTable() {
    platform::Forms::Register<Severe>("Severe");
    // Every opener reads the table's change in the option dialogs' one change report.
    const auto show = [] {
        ShowSevere();
        if (SevereWin.OptionsChanged == -1) FileCmd.OptionsChanged = -1;
    };
    ToolWindows.Severe = show;
    CommandWindows.Dialogs["Severe"] = show;
    // The list's opener does not pass the change on to FileCmd; SevereWin.OptionsChanged is the
    // only report it leaves.
    ThermoListLinks.ShowSevere = [] { ShowSevere(); };
}

}  // namespace velt
