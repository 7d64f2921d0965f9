/*
 * Runs two dialogs that change a Custom View: one picks its panels, the other picks which of nine
 * views is current or default. The panel dialog reads the view's file into rows by column, keeps
 * the rows in step with the ticks and lists, and on OK checks them and writes the file again. It
 * reports back through FusionWin.ChangeFlag, which is cleared on loading. The view chooser writes
 * into the shared Views while the user clicks, and on closing puts the two numbers back unless Ok
 * was pressed. Both forms must be registered under their names before they are shown.
 */
#include "tools/customview/ui/FusionDialogs.h"

#include <algorithm>

#include <QGroupBox>
#include <QWidget>

#include "core/DiagnosticLog.h"
#include "core/HelpAccess.h"
#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/SystemConfig.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/customview/ui/FusionWindow.h"

namespace velt {

namespace {

// Positions are given in twips, 15 to a pixel at 96 dots per inch. The division drops the
// remainder: Px(3600) is 240 and Px(100) is 6, so a sum of converted parts can fall short of the
// converted sum.
constexpr int kTwips = 15;
int Px(int twips) { return twips / kTwips; }
constexpr int kRows = 10;
// Three columns of ten rows would allow 30 panels, so the total needs its own limit, checked when
// OK is pressed.
constexpr int kPanelsAllowed = 20;

const char* const kColumnCaption[3] = {"Diagrams", "Nomograms", "Displays (Text && Images)"};

}  // namespace

// c must be 1 to 3; it is not checked. The first entry "-" means no kind chosen, which OK refuses.
// The other texts are stored in the view's file and matched against it on loading, so a text
// changed here would no longer fit files already written.
const std::vector<std::string>& PanelKindsOfColumn(int c) {
    static const std::vector<std::string> kinds[3] = {
        {"-", "Cross-Section", "Hodograph", "Meteogram", "Mountain-Wave", "Sounding", "Soundingram"},
        {"-", "Air Comfort", "Dry Microburst Potential", "Dust Storm Threat", "Fire Danger", "Fog Probability",
         "Hail / No-Hail", "Ozone Concentration", "Pollution Potential", "Precip Type", "Storm Category",
         "Storm Character", "Thermogram"},
        {"-", "Cross-Section Title", "Image Box", "Parameter List", "Sounding Title", "Text Box", "Thickness Table",
         "Time Display"},
    };
    return kinds[c - 1];
}

// ---- Panel Selector -----------------------------------------------------------------------------

FusionOptions::FusionOptions() : platform::Form(kFusionOptionsName) {
    setWindowTitle("  Panel Selector");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    QGroupBox* frames[3] = {};
    QLabel* notes[3] = {};
    for (int c = 1; c <= 3; ++c) {
        // The title keeps its doubled ampersand: a group box shows it as one "&".
        auto* frame = new QGroupBox(kColumnCaption[c - 1], area);
        frame->setObjectName(QString("Frame%1").arg(c));
        frames[c - 1] = frame;
        for (int r = 0; r < kRows; ++r) {
            auto* box = new QCheckBox(QString("Panel %1").arg(r + 1), frame);
            box->setObjectName(QString("SSCheck%1(%2)").arg(c).arg(r));
            auto* list = new QComboBox(frame);
            list->setObjectName(QString("Combo%1(%2)").arg(c).arg(r));
            // Only a chosen entry sets a row's kind: no list takes typing.
            list->setEditable(false);
            checks_[c - 1][r] = box;
            combos_[c - 1][r] = list;
            // clicked, and activated below, come from the user alone; setChecked() and
            // setCurrentIndex() do not raise them. c and r are captured by value, so each control
            // reports its own row.
            connect(box, &QCheckBox::clicked, this, [this, c, r] { SSCheck_Click(c, r); });
            connect(list, qOverload<int>(&QComboBox::activated), this, [this, c, r] { Combo_Click(c, r); });
        }
        const char* note = c == 1 ? "Diagrams are individually configurable." : c == 2 ? "Nomograms are group configurable." : nullptr;
        if (note) notes[c - 1] = new QLabel(note, frame);
        if (c == 3) {
            Check1 = new QCheckBox(" Image Box contents can be stretched.", frame);
            Check1->setObjectName("Check1");
            Check1->setToolTip("Applies to all Image Boxes");
            Check2 = new QCheckBox(" Text Box contents will be centered.", frame);
            Check2->setObjectName("Check2");
            Check2->setToolTip("Applies to all Text Boxes");
            connect(Check1, &QCheckBox::clicked, this, [this] {
                // The two options count as a change just as a panel does, so OK writes the file
                // for them as well.
                ImageStretch = Check1->isChecked();
                PanelsChanged = true;
            });
            connect(Check2, &QCheckBox::clicked, this, [this] {
                TextCentered = Check2->isChecked();
                PanelsChanged = true;
            });
        }
    }
    // The columns are as wide as their longest caption needs at the window's font, and never
    // narrower than the designed 3600 twips.
    int boxWidth = Px(1100), noteWidth = Px(3400);
    for (const auto& column : checks_)
        for (const QCheckBox* box : column) boxWidth = std::max(boxWidth, box->sizeHint().width());
    for (const QLabel* n : notes)
        if (n) noteWidth = std::max(noteWidth, n->sizeHint().width());
    for (const QCheckBox* b : {Check1, Check2}) noteWidth = std::max(noteWidth, b->sizeHint().width());
    const int left = Px(120), listLeft = left + boxWidth + Px(30);
    // With the smallest sizes the lists start at 8 + 73 + 2 = 83 and need 83 + 150 + 6 = 239
    // pixels, the notes need 8 + 226 + 6 = 240, and the designed width is 240. A larger font
    // raises one of the first two, and the largest of the three is used for all columns.
    const int frameWidth = std::max({Px(3600), listLeft + Px(2250) + Px(100), left + noteWidth + Px(100)});
    for (int c = 1; c <= 3; ++c) {
        QGroupBox* frame = frames[c - 1];
        frame->setGeometry(Px(120) + (c - 1) * (frameWidth + Px(100)), Px(120), frameWidth, Px(5400));
        for (int r = 0; r < kRows; ++r) {
            checks_[c - 1][r]->setGeometry(left, Px(300 + r * 420), boxWidth, Px(330));
            combos_[c - 1][r]->setGeometry(listLeft, Px(300 + r * 420), Px(2250), Px(330));
        }
        // The third column has no note; its two option boxes stand there instead.
        if (QLabel* n = notes[c - 1]) n->setGeometry(left, Px(4600), noteWidth, Px(300));
    }
    Check1->setGeometry(left, Px(4550), noteWidth, Px(300));
    Check2->setGeometry(left, Px(4900), noteWidth, Px(300));
    const int width = Px(120) + 3 * frameWidth + 2 * Px(100) + Px(180);

    auto* max = new QLabel("A maximum of 20 panels can be selected.", area);
    max->setGeometry(Px(120), Px(5600), std::max(Px(4000), max->sizeHint().width()), Px(300));
    auto* multiple = new QLabel("Multiple panels of any display can be used.", area);
    multiple->setGeometry(Px(120), Px(5900), std::max(Px(4000), multiple->sizeHint().width()), Px(300));
    Command1 = new QPushButton("OK", area);
    Command1->setObjectName("Command1");
    Command2 = new QPushButton("Cancel", area);
    Command2->setObjectName("Command2");
    Command3 = new QPushButton("Help", area);
    Command3->setObjectName("Command3");
    // The three buttons end at the right edge of the last column.
    int buttonLeft = frames[2]->x() + frameWidth - 3 * Px(1500) - 2 * Px(200);
    for (QPushButton* b : {Command1, Command2, Command3}) {
        b->setGeometry(buttonLeft, Px(5650), Px(1500), Px(450));
        buttonLeft += Px(1700);
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Unload(); });
    connect(Command3, &QPushButton::clicked, this, [] { ShowHelp(2116); });
    resize(width, Px(6400));
}

void FusionOptions::Form_Load() {
    FusionWin.BusyFlag = 0;
    // 1.
    WHATFORM("FusionOptions");
    // This clears ChangeFlag too, so leaving by Cancel or Escape reports no change.
    ClearDialogChange();
    // 2.
    for (int k = 1; k <= 19; ++k) PanelText(k).clear(), PanelImage(k).clear();
    // 3. and 4.
    for (auto& column : RowKind) column.fill(std::string());
    for (auto& column : RowPlace) column.fill({0, 0});
    for (auto& column : RowSize) column.fill({0, 0});
    Count.fill(0);
    // The row handlers return early while this flag is set, so filling the controls does not count
    // as a choice by the user. It is lowered once the rows stand.
    FusionWin.BusyFlag = -1;
    for (int c = 1; c <= 3; ++c)
        for (int r = 0; r < kRows; ++r) {
            QComboBox* list = Combo(c, r);
            list->clear();
            for (const std::string& k : PanelKindsOfColumn(c)) list->addItem(platform::ToQString(k));
            list->setEnabled(false);
            list->setCurrentIndex(0);
        }
    // 5.
    GetFusionX();
    // 6.
    for (int c = 1; c <= 3; ++c) {
        for (int r = 0; r < kRows; ++r) {
            SSCheck(c, r)->setEnabled(false);
            SSCheck(c, r)->setChecked(false);
        }
        const std::vector<std::string>& kinds = PanelKindsOfColumn(c);
        // The used rows of a column stand together from the top, so the count alone says which
        // rows are ticked.
        for (int r = 0; r < Count[c - 1] && r < kRows; ++r) {
            SSCheck(c, r)->setChecked(true);
            SSCheck(c, r)->setEnabled(true);
            Combo(c, r)->setEnabled(true);
            // A stored kind that the list does not hold is shown as "-", and OK then refuses the
            // row until another is chosen.
            const auto it = std::find(kinds.begin(), kinds.end(), RowKind[c - 1][r]);
            Combo(c, r)->setCurrentIndex(it == kinds.end() ? 0 : static_cast<int>(it - kinds.begin()));
        }
        // One row beyond the used ones can be ticked next: with three panels rows 0 to 2 are
        // ticked and row 3 is open. With ten there is no further row.
        if (Count[c - 1] <= 9) SSCheck(c, Count[c - 1])->setEnabled(true);
    }
    // 7.
    Check1->setChecked(ImageStretch);
    Check2->setChecked(TextCentered);
    // 8.
    FusionWin.BusyFlag = 0;
    PanelsChanged = false;
    // 9.
    if (y() < 0) move(x(), Px(10));
}

void FusionOptions::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    // Escape works as Cancel: the form closes without writing.
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Unload();
    }
}

void FusionOptions::GetFusionX() {
    if (Log.LogFlag) LogWrite("FusionOptions/GetFusionX:100");
    const std::string path = FusionFileName(Views.CurrentView, true);
    try {
        // The items are taken by position, so these calls must follow the order in the file
        // exactly; one read too many or too few would shift all that come after it.
        vb::ItemReader r = vb::ItemReader::FromFile(vb::ResolvePath(path));
        r.readString();
        r.readString();
        Autoload = r.readString();
        AutoDrive = r.readString();
        AutoType = r.readString();
        AutoXSection = r.readString();
        ImageStretch = r.readBoolean();
        TextCentered = r.readBoolean();
        for (int k = 0; k < 8; ++k) r.skipItem();
        for (int k = 1; k <= 19; ++k) PanelText(k) = r.readString();
        for (int k = 1; k <= 19; ++k) PanelImage(k) = r.readString();
        r.readInteger();
        // The three counts stand before the rows, so they are all known, and checked for being
        // negative, before the first row is read.
        for (int c = 1; c <= 3; ++c) {
            Count[c - 1] = r.readInteger();
            // A count below zero has no rows either: a damaged file, read no further.
            if (Count[c - 1] < 0) vb::Raise(vb::err::SubscriptOutOfRange);
        }
        for (int c = 1; c <= 3; ++c) {
            for (int row = 0; row < Count[c - 1]; ++row) {
                // An eleventh record of a column has no row: the reading stops there.
                if (row >= kRows) vb::Raise(vb::err::SubscriptOutOfRange);
                RowKind[c - 1][row] = r.readString();
                // Braces evaluate their parts from left to right, so the first number read becomes
                // element 0, which SaveFusionX() writes as index 1.
                RowPlace[c - 1][row] = {r.readSingle(), r.readSingle()};
                RowSize[c - 1][row] = {r.readSingle(), r.readSingle()};
            }
        }
    } catch (const vb::RuntimeError&) {
        // What was read stays; one Diagrams row and nothing else.
        Count = {1, 0, 0};
    }
}

void FusionOptions::SaveFusionX() {
    if (Log.LogFlag) LogWrite("FusionOptions/SaveFusionX:100");
    // The Custom View's own writer, on the rows in their order: diagrams, nomograms, displays.
    CustomViewLayout l;
    // These four items cannot be edited here. They were read by GetFusionX() and are handed back,
    // or writing the file would lose them.
    l.Autoload = Autoload;
    l.AutoDrive = AutoDrive;
    l.AutoType = AutoType;
    l.AutoXSection = AutoXSection;
    // The layout keeps its flags as -1 and 0, the dialog as bool.
    l.ImageStretch = ImageStretch ? -1 : 0;
    l.TextCentered = TextCentered ? -1 : 0;
    for (int k = 1; k <= 19; ++k) l.PanelText(k) = PanelText(k), l.PanelImage(k) = PanelImage(k);
    l.DiagramCount = Count[0];
    l.NomogramCount = Count[1];
    l.DisplayCount = Count[2];
    // PanelMax is the last index, not the number of panels: 2 diagrams, 1 nomogram and 3 displays
    // give 5. There must be at least one panel, which OK makes sure of before it calls this.
    l.PanelMax = static_cast<int16_t>(Count[0] + Count[1] + Count[2] - 1);
    l.PanelDisplay.redim(l.PanelMax);
    l.PanelPlace.redim(l.PanelMax, 2);
    l.PanelSize.redim(l.PanelMax, 2);
    // i runs on across the columns: with counts 2, 1 and 3 the diagrams take 0 and 1, the nomogram
    // 2 and the displays 3 to 5. A panel added to an early column therefore moves the numbers of
    // all that follow.
    int16_t i = 0;
    for (int c = 1; c <= 3; ++c)
        for (int r = 0; r < Count[c - 1]; ++r, ++i) {
            l.PanelDisplay(i) = RowKind[c - 1][r];
            l.PanelPlace(i, 1) = RowPlace[c - 1][r][0];
            l.PanelPlace(i, 2) = RowPlace[c - 1][r][1];
            l.PanelSize(i, 1) = RowSize[c - 1][r][0];
            l.PanelSize(i, 2) = RowSize[c - 1][r][1];
        }
    // A failure here is thrown to Command1_Click(), which keeps the dialog open.
    vb::WriteFileAtomic(FusionFileName(Views.CurrentView, true), FusionFileBytes(l));
}

void FusionOptions::SSCheck_Click(int c, int r) {
    const bool ticked = SSCheck(c, r)->isChecked();
    // 1.
    Combo(c, r)->setEnabled(ticked);
    // 2.
    if (FusionWin.BusyFlag) return;
    // Ticked rows are kept without gaps from row 0 to count - 1, and just the row after them can
    // be newly ticked. Loading and saving rely on this, since both go by the count alone.
    int16_t& count = Count[c - 1];
    auto& kind = RowKind[c - 1];
    auto& place = RowPlace[c - 1];
    auto& size = RowSize[c - 1];
    if (ticked) {
        // 3.
        for (int k = 0; k < kRows; ++k) SSCheck(c, k)->setEnabled(k <= r + 1);
        // The new row is the one after the last, so raising the count takes it in. A last row
        // unticked and ticked again comes back with its kind, place and size, because unticking
        // leaves them stored.
        ++count;
        Combo(c, r)->setFocus();
    } else {
        // 4.
        --count;
        const int n = count;
        if (r < n) {
            FusionWin.BusyFlag = -1;
            // The rows below the removed one move up to close the gap. With four rows and row 1
            // unticked, n is 3: rows 2 and 3 go to 1 and 2, and row 3 ends unticked. Place and
            // size move with the kind, so the panels that remain keep their spot in the view.
            for (int i = r; i <= n - 1; ++i) {
                SSCheck(c, i)->setChecked(true);
                Combo(c, i)->setEnabled(true);
                SSCheck(c, i + 1)->setChecked(false);
                Combo(c, i + 1)->setEnabled(false);
                Combo(c, i)->setCurrentIndex(Combo(c, i + 1)->currentIndex());
                kind[static_cast<std::size_t>(i)] = kind[static_cast<std::size_t>(i) + 1];
                place[static_cast<std::size_t>(i)] = place[static_cast<std::size_t>(i) + 1];
                size[static_cast<std::size_t>(i)] = size[static_cast<std::size_t>(i) + 1];
            }
            // Row n stays open as the next to tick; those after it are closed and shown as "-".
            for (int k = n + 1; k < kRows; ++k) {
                Combo(c, k)->setCurrentIndex(0);
                SSCheck(c, k)->setEnabled(false);
            }
            FusionWin.BusyFlag = 0;
        } else if (n + 1 < kRows) {
            // The last row was unticked: nothing moves up, and the row after it, open until now,
            // is closed so that ticking it cannot leave a gap.
            SSCheck(c, n + 1)->setEnabled(false);
        }
    }
    // 5.
    PanelsChanged = true;
}

void FusionOptions::Combo_Click(int c, int r) {
    if (FusionWin.BusyFlag) return;
    Sys.AutoAnalysisLoad = 0;
    // The row's place and size stay, so the new kind takes over the spot of the old one.
    RowKind[c - 1][r] = platform::FromQString(Combo(c, r)->currentText());
    PanelsChanged = true;
}

void FusionOptions::Command1_Click() {
    const auto refuse = [](const char* title, const char* text) {
        platform::CurrentPrompts().MsgBox(text, platform::style::Information, title);
    };
    // The checks stop at the first that fails, and the dialog then stays open with its rows as
    // they are.
    if (Count[0] == 0) return refuse("No Diagram panels selected", "At least one Diagram panel must be selected.");
    // Each column can be within its ten rows and the sum still too large: 10 + 8 + 3 makes 21 and
    // is refused.
    if (Count[0] + Count[1] + Count[2] > kPanelsAllowed)
        return refuse("Maximum panels exceeded", "The maximum number of panels allowed is 20.");
    const char* titles[3] = {"Diagram panel error", "Nomogram panel error", "Display panel error"};
    const char* texts[3] = {"A selected Diagram panel has not been assigned.",
                            "A selected Nomogram panel has not been assigned.",
                            "A selected Display panel has not been assigned."};
    // The text shown is tested, not the stored kind, so a row whose stored kind was not found in
    // the list is refused as well.
    for (int c = 1; c <= 3; ++c)
        for (int r = 0; r < Count[c - 1]; ++r)
            if (Combo(c, r)->currentText() == "-") return refuse(titles[c - 1], texts[c - 1]);
    // The file is written before ChangeFlag is set, because the caller reads the layout in again
    // as soon as it sees the flag. Without a change the file is left alone.
    if (PanelsChanged) {
        try {
            SaveFusionX();
        } catch (const vb::RuntimeError&) {
            // The dialog stays open and reports no change.
            platform::CurrentPrompts().MsgBox("The panel selection could not be written to the file:" +
                                                  std::string(vb::CrLf2) + FusionFileName(Views.CurrentView, true),
                                              platform::style::Exclamation, "Panel Selector");
            return;
        }
    }
    // Set before the form closes: mnuPanels_Click() asks DialogChanged() as soon as the dialog is
    // gone.
    FusionWin.ChangeFlag = PanelsChanged ? -1 : 0;
    Unload();
}

// ---- Custom Views chooser -----------------------------------------------------------------------

FusionViewer::FusionViewer() : platform::Form(kFusionViewerName) {
    setWindowTitle(" Custom Views");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);
    auto* defaults = new QGroupBox("Default", area);
    defaults->setObjectName("SSFrame29");
    defaults->setGeometry(Px(120), Px(120), Px(1100), Px(4200));
    auto* current = new QGroupBox(" Current ", area);
    current->setObjectName("SSFrame30");
    current->setGeometry(Px(1320), Px(120), Px(5200), Px(4200));
    auto* description = new QLabel("Description", current);
    description->setObjectName("Label32(0)");
    description->setGeometry(Px(600), Px(180), Px(3000), Px(250));
    // Views are counted from 0 in the code and from 1 on the screen: index 8 is shown as "#9".
    for (int k = 0; k < 9; ++k) {
        SSOption5[k] = new QRadioButton(QString("#%1").arg(k + 1), defaults);
        SSOption5[k]->setObjectName(QString("SSOption5(%1)").arg(k));
        SSOption5[k]->setGeometry(Px(150), Px(450 + k * 400), Px(800), Px(330));
        SSOption5[k]->setFocusPolicy(Qt::NoFocus);
        // Radio buttons exclude one another within the same parent. The two sets sit in separate
        // group boxes, so one default and one current view can be marked at the same time.
        SSOption6[k] = new QRadioButton(current);
        SSOption6[k]->setObjectName(QString("SSOption6(%1)").arg(k));
        SSOption6[k]->setGeometry(Px(150), Px(450 + k * 400), Px(330), Px(330));
        SSOption6[k]->setFocusPolicy(Qt::NoFocus);
        Text16[k] = new QLineEdit(current);
        Text16[k]->setObjectName(QString("Text16(%1)").arg(k));
        Text16[k]->setGeometry(Px(600), Px(450 + k * 400), Px(4400), Px(330));
        Text16[k]->setFocusPolicy(Qt::ClickFocus);
        // The choice goes into the shared Views at once, not on Ok; ViewsUnsaved marks it as one
        // that Form_Unload() has to take back.
        connect(SSOption5[k], &QRadioButton::clicked, this, [this, k] {
            Views.DefaultView = static_cast<int16_t>(k);
            Command1->setEnabled(true);
            ViewsUnsaved = true;
        });
        connect(SSOption6[k], &QRadioButton::clicked, this, [this, k] {
            Views.CurrentView = static_cast<int16_t>(k);
            Command1->setEnabled(true);
            ViewsUnsaved = true;
        });
        // textEdited is raised by typing and not by setText(), so filling the fields in
        // Form_Load() does not enable Ok.
        connect(Text16[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
            Views.ViewDescriptions(k) = platform::FromQString(text);
            Command1->setEnabled(true);
            ViewsUnsaved = true;
        });
    }
    auto* current2 = new QLabel("Current = Custom View displayed during current VELT session.", area);
    current2->setObjectName("Label32(2)");
    current2->setGeometry(Px(120), Px(4400), Px(6400), Px(250));
    auto* default1 = new QLabel("Default = Custom View displayed during VELT activation.", area);
    default1->setObjectName("Label32(1)");
    default1->setGeometry(Px(120), Px(4700), Px(6400), Px(250));
    Command1 = new QPushButton("Ok", area);
    Command1->setObjectName("Command1");
    Command1->setToolTip("Save changes and Exit");
    Command1->setGeometry(Px(2700), Px(5050), Px(1200), Px(420));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    resize(Px(6700), Px(5600));
}

void FusionViewer::Form_Load() {
    // 1.
    WHATFORM("FusionViewer");
    // Noted before the user can click, as the values to return to when the form is closed without
    // Ok.
    notedDefault_ = Views.DefaultView;
    notedCurrent_ = Views.CurrentView;
    ViewsUnsaved = false;
    // 2.
    if (y() < 0) move(x(), Px(10));
    // 4. and 5.
    if (Views.DefaultView >= 0 && Views.DefaultView < 9) SSOption5[Views.DefaultView]->setChecked(true);
    // A number outside 0 to 8 has no button, so none is marked for it. setChecked() does not raise
    // clicked, and Views stays as it is.
    if (Views.CurrentView >= 0 && Views.CurrentView < 9) SSOption6[Views.CurrentView]->setChecked(true);
    for (int k = 0; k < 9; ++k) Text16[k]->setText(platform::ToQString(Views.ViewDescriptions(k)));
    // 6.
    Command1->setEnabled(false);
}

void FusionViewer::Form_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode == platform::key::Escape) {
        KeyCode = 0;
        Unload();
    }
}

void FusionViewer::Command1_Click() {
    SaveViewers();
    // Lowered after the save and before Unload(). Were it still set, Form_Unload() would put the
    // old numbers back in memory although the new ones had been saved.
    ViewsUnsaved = false;
    Unload();
}

// Runs on closing by Escape as well as after Ok, and the flag tells the two apart: set, it means
// that the clicked numbers were not saved and the noted ones return.
void FusionViewer::Form_Unload(int& /*Cancel*/) {
    if (ViewsUnsaved) {
        Views.DefaultView = notedDefault_;
        Views.CurrentView = notedCurrent_;
    }
}

void RegisterFusionDialogs() {
    // The name links the class to Forms::Show(), so it has to be the one the form's constructor
    // passes on and the menu commands ask for.
    platform::Forms::Register<FusionOptions>(kFusionOptionsName);
    platform::Forms::Register<FusionViewer>(kFusionViewerName);
}

}  // namespace velt
