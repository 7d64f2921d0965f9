/*
 * Lets the user edit the cloud layers and precipitation choice of the current sounding, writing
 * each change straight into Snd while the window is open. Form_Load first keeps a copy of the
 * layers and modes, and Form_Unload puts it back unless Words.MSG is "OKCLOUDS", in which case it
 * recalculates and redraws. Words.MSG therefore carries the outcome between methods, and its
 * values "Setup" and "Again" also keep handlers from treating the window's own updates as edits.
 * Layers in Snd count from 1, table rows from 0.
 */
#include "mainwindow/ui/CloudsWindow.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/CloudLayers.h"
#include "analysis/CloudTable.h"
#include "analysis/Precipitation.h"
#include "analysis/VeltCalc.h"
#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/Graph.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Colors.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

namespace st = platform::style;
constexpr int kTwipsPerPixel = 15;
constexpr const char* kFormName = "Clouds";
constexpr int kDefaultTop = 1500, kDefaultLeft = 3500;  // twips, for a place never stored
const char* const kTypes[] = {"AC", "AS", "CB", "CI", "CU", "NS", "SC", "ST"};
const char* const kCovers[] = {"FEW", "SCT", "BKN", "OVC"};

// Whole-number division drops the rest: the default place of 3500, 1500 twips becomes pixel 233,
// 100.
int Px(int twips) { return twips / kTwipsPerPixel; }

template <class T>
T* Named(T* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// The button as wide as the wider of its caption and the other it takes in turn.
void FitBoth(QPushButton& b, const char* other) {
    const QString caption = b.text();
    b.setText(other);
    platform::FitCaption(b);
    const int needed = b.minimumWidth();
    b.setText(caption);
    platform::FitCaption(b);
    b.setMinimumWidth(std::max(needed, b.minimumWidth()));
}

// True while the window fills its own controls. Handlers that can be reached then return early or
// skip their changes to Snd; the height boxes need this most, since QLineEdit emits textChanged
// for text set by code as well.
bool Setup() { return Words.MSG == "Setup"; }

// The list entry equal to the text (exact, case-sensitive), or no selection.
void Select(QComboBox* box, const std::string& text) {
    box->setCurrentIndex(box->findText(platform::ToQString(text), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Red is in the lowest byte, the reverse of the usual 0xRRGGBB: 0x102030 gives red 48, green 32
// and blue 16.
QColor FromRgb(long rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

}  // namespace

// The columns are lined up with spaces, so they hold only in a fixed-width font, which the
// constructor gives to Label6.
std::string TypicalCloudsText() {
    std::string t;
    for (const char* line : {"Type   Heights", "----   -------", "  ST    1 - 035", "  SC   15 - 065", "  NS    1 - 100",
                             "  CU   15 - 065", "  CB    1 - 400", "  AC   65 - 230", "  AS   65 - 230", "  CI  165 - 450"})
        t += std::string(line) + "\n";  // a label breaks its lines at line feeds only
    return t;
}

// Builds and connects the controls but shows no sounding data; Form_Load fills them in. Object
// names such as "Combo1(0)" carry the row index, counted from 0.
Clouds::Clouds() : platform::Form(kFormName) {
    setWindowTitle(" VELT Cloud Layers");
    SetKeyPreview(true);
    auto* area = new QWidget(this);
    setCentralWidget(area);

    // The table: the layers' frame and the Add buttons' frame lie under the rows, which share
    // one grid so that each Add stays beside its layer at any size of the window.
    SSFrame1 = new QGroupBox("( Heights:  Feet x100, AGL )", area);
    SSFrame1->setObjectName("SSFrame1");
    SSFrame3 = new QGroupBox(area);
    SSFrame3->setObjectName("SSFrame3");
    // The headings "Layer   Type     Base     Sky        Top", one word over each column, so
    // that each stays over its column however wide the window makes them.
    Label1 = new QLabel("Layer", area);
    Label1->setObjectName("Label1");
    const char* const headings[] = {"Type", "Base", "Sky", "Top"};
    QLabel* columnHeadings[4] = {};
    for (int k = 0; k < 4; ++k) {
        columnHeadings[k] = new QLabel(headings[k], area);
        columnHeadings[k]->setObjectName(QString("Label1(%1)").arg(k + 1));
        columnHeadings[k]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    }
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(6);
    table->setVerticalSpacing(4);
    // Columns 0 and 6 are the layer frame's borders, 7 and 9 the Add frame's.
    constexpr int kFrameTitleRow = 0, kHeaderRow = 1, kFirstRow = 2, kBottomRow = kFirstRow + kCloudRows;
    // Each frame covers the rows from the title to the bottom one, in the same cells as the
    // controls. Both frames are created before the row controls under the same parent, and Qt
    // stacks later siblings higher; created afterwards, they would lie over the boxes.
    table->addWidget(SSFrame1, kFrameTitleRow, 0, kBottomRow + 1, 7);
    table->addWidget(SSFrame3, kFrameTitleRow, 7, kBottomRow + 1, 3);
    table->setRowMinimumHeight(kFrameTitleRow, SSFrame1->fontMetrics().height());
    table->setRowMinimumHeight(kBottomRow, 4);
    // The bottom row takes the spare height, so the layer rows stay together under the headings.
    table->setRowStretch(kBottomRow, 1);
    for (int column : {0, 6, 7, 9}) table->setColumnMinimumWidth(column, 2);
    table->addWidget(Label1, kHeaderRow, 1);
    for (int k = 0; k < 4; ++k) table->addWidget(columnHeadings[k], kHeaderRow, 2 + k);
    for (int k = 0; k < kCloudRows; ++k) {
        lblLayerNum[k] = new QLabel(QString::number(k + 1), area);
        lblLayerNum[k]->setObjectName(QString("lblLayerNum(%1)").arg(k));
        lblLayerNum[k]->setAlignment(Qt::AlignCenter);
        Combo1[k] = new QComboBox(area);
        Combo1[k]->setObjectName(QString("Combo1(%1)").arg(k));
        for (const char* t : kTypes) Combo1[k]->addItem(t);
        Combo1[k]->setToolTip("Select from list of cloud types");
        txtBaseHgt[k] = new QLineEdit(area);
        txtBaseHgt[k]->setObjectName(QString("txtBaseHgt(%1)").arg(k));
        // Heights are typed in hundreds of feet, so three digits reach 999, which HeightChange
        // stores as 99900 feet.
        txtBaseHgt[k]->setMaxLength(3);
        Combo2[k] = new QComboBox(area);
        Combo2[k]->setObjectName(QString("Combo2(%1)").arg(k));
        Combo2[k]->setToolTip(k == 0 ? "FEW (few) SCT (scattered)  BKN (broken)  OVC (overcast)"
                                     : "SCT (scattered)  BKN (broken)  OVC (overcast)");
        txtTopHgt[k] = new QLineEdit(area);
        txtTopHgt[k]->setObjectName(QString("txtTopHgt(%1)").arg(k));
        txtTopHgt[k]->setMaxLength(3);
        cmdAdd[k] = new QPushButton("Add", area);
        cmdAdd[k]->setObjectName(QString("cmdAdd(%1)").arg(k));
        for (QLineEdit* box : {txtBaseHgt[k], txtTopHgt[k]})
            box->setMinimumWidth(box->fontMetrics().horizontalAdvance("0000") + 12);
        const int row = kFirstRow + k;
        table->addWidget(lblLayerNum[k], row, 1);
        table->addWidget(Combo1[k], row, 2);
        table->addWidget(txtBaseHgt[k], row, 3);
        table->addWidget(Combo2[k], row, 4);
        table->addWidget(txtTopHgt[k], row, 5);
        table->addWidget(cmdAdd[k], row, 8);
        // A hidden row keeps its place.
        for (QWidget* w : std::initializer_list<QWidget*>{Combo1[k], txtBaseHgt[k], Combo2[k], txtTopHgt[k], cmdAdd[k]}) {
            // sizePolicy() returns a copy, so the changed policy has to be set again to take
            // effect.
            QSizePolicy p = w->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            w->setSizePolicy(p);
        }
        // Measured for both captions now, so a change between "Add" and "Remove" does not shift
        // the column.
        FitBoth(*cmdAdd[k], "Remove");
    }
    // The table's columns share what the window gives beyond their needs.
    for (int column = 2; column <= 5; ++column) table->setColumnStretch(column, 1);

    SSFrame2 = new QGroupBox("Cloud Determination Method", area);
    SSFrame2->setObjectName("SSFrame2");
    SSOption1 = Named(new QRadioButton(" Automatic", SSFrame2), "SSOption1");
    SSOption1->setToolTip("Only finds CU and ST cloud layers");
    SSOption2 = Named(new QRadioButton(" Manual", SSFrame2), "SSOption2");
    Label3 = Named(new QLabel("VELT found 99 cloud layers.", SSFrame2), "Label3");
    SSCheck1 = Named(new QCheckBox(" Use cloud data from source sounding when available.", SSFrame2), "SSCheck1");
    auto* method = new QGridLayout(SSFrame2);
    method->addWidget(SSOption1, 0, 0);
    method->addWidget(Label3, 0, 1);
    method->addWidget(SSOption2, 1, 0);
    method->addWidget(SSCheck1, 2, 0, 1, 2);
    method->setColumnStretch(1, 1);

    SSFrame4 = new QGroupBox("Precipitation Determination", area);
    SSFrame4->setObjectName("SSFrame4");
    SSOption3 = Named(new QRadioButton("Yes", SSFrame4), "SSOption3");
    SSOption4 = Named(new QRadioButton("No", SSFrame4), "SSOption4");
    SSOption5 = Named(new QRadioButton("Automatic", SSFrame4), "SSOption5");
    SSOption5->setToolTip("Looks for CB and NS cloud layers");
    Label4 = Named(new QLabel("Precipitating  ...", SSFrame4), "Label4");
    precipitationGrid_ = new QGridLayout(SSFrame4);
    precipitationGrid_->addWidget(SSOption3, 0, 0);
    precipitationGrid_->addWidget(SSOption4, 1, 0);
    precipitationGrid_->addWidget(SSOption5, 2, 0);
    precipitationGrid_->addWidget(Label4, 2, 1);
    precipitationGrid_->setColumnStretch(1, 1);

    Label2 = Named(new QLabel("Cloud layer data is required .....", area), "Label2");

    auto* commands = new QVBoxLayout;
    // Each call appends to the same column, so the order of the calls below is the order of the
    // buttons on the window.
    const auto button = [area, commands](const char* name, const char* caption, const char* tip) {
        auto* b = new QPushButton(caption, area);
        b->setObjectName(name);
        if (tip) b->setToolTip(tip);
        platform::FitCaption(*b);
        commands->addWidget(b);
        return b;
    };
    cmdOK = button("cmdOK", "Apply", "Only applies changes");
    cmdSave = button("cmdSave", "Save", "Saves all changes");
    cmdCancel = button("cmdCancel", "Cancel", "Ignore all changes");
    cmdHelp = button("cmdHelp", "Help", nullptr);
    cmdClouds = button("cmdClouds", "Clouds >", "Typical cloud types and heights");
    SSCommand1 = button("SSCommand1", "Video", nullptr);
    FitBoth(*cmdClouds, "< Close");
    commands->addStretch(1);

    // The typical clouds show beside the rest only on request.
    SSFrame5 = new QGroupBox("Typical Clouds", area);
    SSFrame5->setObjectName("SSFrame5");
    Label6 = new QLabel(SSFrame5);
    Label6->setObjectName("Label6");
    QFont fixed("Courier New");
    fixed.setStyleHint(QFont::Monospace);
    Label6->setFont(fixed);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (new QVBoxLayout(SSFrame5))->addWidget(Label6);
    SSFrame5->hide();

    auto* top = new QHBoxLayout;
    top->addLayout(table, 1);
    top->addLayout(commands);
    auto* choices = new QHBoxLayout;
    choices->addWidget(SSFrame2, 1);
    choices->addWidget(SSFrame4, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(top, 1);
    left->addLayout(choices);
    left->addWidget(Label2);
    auto* whole = new QHBoxLayout(area);
    whole->setContentsMargins(4, 4, 4, 4);
    whole->addLayout(left, 1);
    whole->addWidget(SSFrame5, 0, Qt::AlignTop);

    resize(Px(kCloudsWidth), Px(5760));

    // The lambdas take k by value because they run long after the loop has ended. The activated
    // signal comes only from a choice by the user, so selecting an entry in code stores nothing in
    // Snd.
    for (int k = 0; k < kCloudRows; ++k) {
        connect(Combo1[k], &QComboBox::activated, this, [this, k] {
            if (Setup()) return;
            Snd.CloudType(k + 1) = platform::FromQString(Combo1[k]->currentText());
            MarkCloudsChanged();
        });
        connect(Combo2[k], &QComboBox::activated, this, [this, k] {
            if (Setup()) return;
            Snd.CloudAmount(k + 1) = platform::FromQString(Combo2[k]->currentText());
            MarkCloudsChanged();
        });
        connect(txtBaseHgt[k], &QLineEdit::textChanged, this, [this, k] { HeightChange(k, true); });
        connect(txtTopHgt[k], &QLineEdit::textChanged, this, [this, k] { HeightChange(k, false); });
        connect(cmdAdd[k], &QPushButton::clicked, this, [this, k] {
            // The caption is the button's state: it alone decides between adding and removing, so
            // code that changes the text also changes what the click does.
            if (cmdAdd[k]->text() == "Add") Add(k);
            else Remove(k);
        });
    }
    // The clicked signal is not emitted by setChecked, so code that switches a radio button itself
    // also has to call the handler when it wants the effect.
    connect(SSOption1, &QRadioButton::clicked, this, [this] { SSOption1_Click(); });
    connect(SSOption2, &QRadioButton::clicked, this, [this] { SSOption2_Click(); });
    connect(SSOption3, &QRadioButton::clicked, this, [this] { Precipitation("YES"); });
    connect(SSOption4, &QRadioButton::clicked, this, [this] { Precipitation("NO"); });
    connect(SSOption5, &QRadioButton::clicked, this, [this] { Precipitation("AUTO"); });
    connect(SSCheck1, &QCheckBox::clicked, this, [this] {
        Pgm.CFRLmode = SSCheck1->isChecked() ? -1 : 0;
        cmdOK->setEnabled(true);
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // ErrorCheck reports through Words.MSG, so it is read at once. "OKCLOUDS" has to be set
        // before Unload, because Form_Unload decides by it whether to keep the edits.
        ErrorCheck();
        if (Words.MSG == "error") return;
        Words.MSG = "OKCLOUDS";
        Unload(platform::unloadmode::FormCode);
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // Any text other than "OKCLOUDS" makes Form_Unload bring back the kept layers.
        Words.MSG = "CANCELCLOUDS";
        Unload(platform::unloadmode::FormCode);
    });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelp(1030); });
    connect(cmdClouds, &QPushButton::clicked, this, [this] { cmdClouds_Click(); });
    // The video's address is a constant: only the web-address service opens it.
    connect(SSCommand1, &QPushButton::clicked, this,
            [] { platform::CurrentServices().OpenWebAddress(std::string(MakerVideoPage) + "CloudLayers.mp4"); });
}

// The order matters: the layers and modes are copied before anything can change them, then "Setup"
// stays in Words.MSG until the controls are filled. Clearing it earlier would let the filling
// count as edits.
void Clouds::Form_Load() {
    WHATFORM(kFormName);
    CloudsChanged = false;
    TypicalShown = "Off";
    SSFrame5->hide();
    resize(NarrowWidth(), height());
    // A zero in either stored coordinate counts as no stored place, and then both defaults are
    // used.
    const bool stored = Pgm.CloudsTop != 0 && Pgm.CloudsLeft != 0;
    move(Px(stored ? Pgm.CloudsLeft : kDefaultLeft), Px(stored ? Pgm.CloudsTop : kDefaultTop));
    KeepCloudLayers();
    SavedCloudMode = Snd.CloudMode;
    SavedPrecipMode = Snd.PrecipMode;
    Words.MSG = "Setup";
    if (Pgm.IceType > 0) {
        // The note takes the frame in place of the choices.
        precipitationGrid_->removeWidget(Label4);
        // The label moves from cell (2, 1) to span three rows and two columns, the room of the
        // radio buttons hidden below. ShowCloudStatus writes to this label only when IceType is 0,
        // so the note stays.
        precipitationGrid_->addWidget(Label4, 0, 0, 3, 2);
        QPalette p = Label4->palette();
        p.setColor(QPalette::WindowText, FromRgb(platform::QBColor(5)));
        Label4->setPalette(p);
        Label4->setWordWrap(true);
        Label4->setText("Precipitation type is only used for Smith-Feddes icing methodology.");
        for (QRadioButton* o : {SSOption3, SSOption4, SSOption5}) o->hide();
    }
    if (Snd.CloudCount == 0) Snd.PrecipResult = "NO";
    FillCloudTable();
    if (Snd.CloudMode == "AUTO") {
        SSOption1->setChecked(true);
        // During "Setup" this skips the new cloud search and only locks the rows, so the layers
        // already in Snd stay as they are.
        SSOption1_Click();
        cmdSave->setEnabled(false);
    } else {
        SSOption2->setChecked(true);
        // Returns at once during "Setup"; FillCloudTable has already shown the rows and buttons
        // for manual editing.
        SSOption2_Click();
        cmdSave->setEnabled(true);
    }
    if (Snd.PrecipMode == "AUTO") SSOption5->setChecked(true);
    else if (Snd.PrecipMode == "YES") SSOption3->setChecked(true);
    else SSOption4->setChecked(true);
    SSCheck1->setChecked(Pgm.CFRLmode != 0);
    ShowCloudStatus();
    Label6->setText(platform::ToQString(TypicalCloudsText()));
    Label2->setText(platform::ToQString("Currently selected icing methodology is: " +
                                        std::string(Pgm.IceType == 0 ? "Smith-Feddes" : "USAF") + ".  "));
    // Has to follow the option handlers, since SSOption1_Click ends by enabling Apply. Nothing has
    // been changed yet, so there is nothing to apply.
    cmdOK->setEnabled(false);
    Words.MSG.clear();
    if (y() < 0) move(x(), 1);
}

// The count is kept before it is cut to the rows of the table. With more layers than rows the copy
// holds them all, so a cancel brings back the ones that were never shown.
void Clouds::KeepCloudLayers() {
    CurrentSounding& s = Snd;
    SavedCloudCount = s.CloudCount;
    if (s.CloudCount > kCloudRows) s.CloudCount = kCloudRows;
    SavedCloudBase.redim(SavedCloudCount);
    SavedCloudTop.redim(SavedCloudCount);
    SavedCloudAmount.redim(SavedCloudCount);
    SavedCloudType.redim(SavedCloudCount);
    for (long i = 1; i <= SavedCloudCount; ++i) {
        SavedCloudBase(i) = s.CloudBase(i);
        SavedCloudTop(i) = s.CloudTop(i);
        SavedCloudAmount(i) = s.CloudAmount(i);
        SavedCloudType(i) = s.CloudType(i);
    }
    // The covers must be in the lists before FillCloudTable runs, because it selects entries by
    // their text and an entry not found leaves the box without a selection.
    for (QComboBox* c : Combo2) {
        c->clear();
        for (const char* cover : kCovers) c->addItem(cover);
    }
}

void Clouds::HideCloudRows() {
    for (int k = 0; k < kCloudRows; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{cmdAdd[k], Combo1[k], Combo2[k], txtBaseHgt[k], txtTopHgt[k]})
            w->hide();
}

// Filling the rows changes no layer and is no edit: the height boxes' Change events see "Setup".
void Clouds::FillCloudTable() {
    // The former text is put back at the end instead of being cleared: Form_Load calls this in the
    // middle of its own "Setup", which must go on afterwards.
    const std::string kept = Words.MSG;
    Words.MSG = "Setup";
    HideCloudRows();
    cmdAdd[0]->setText("Add");
    cmdAdd[0]->show();
    const CurrentSounding& s = Snd;
    for (long i = 1; i <= s.CloudCount; ++i) {
        const int k = static_cast<int>(i - 1);
        cmdAdd[k]->setText("Remove");
        cmdAdd[k]->show();
        // Each pass offers "Add" on the next row and the following pass turns it into "Remove".
        // With two layers, buttons 0 and 1 end as "Remove" and button 2 as "Add". Layer 8 still
        // sets button index 8; layer 9 sets none after it.
        if (i + 1 < 10) {
            cmdAdd[i]->setText("Add");
            cmdAdd[i]->show();
        }
        Select(Combo1[k], s.CloudType(i));
        Combo1[k]->show();
        Select(Combo2[k], s.CloudAmount(i));
        Combo2[k]->show();
        txtBaseHgt[k]->setText(platform::ToQString(CloudHeightShown(s.CloudBase(i))));
        txtTopHgt[k]->setText(platform::ToQString(CloudHeightShown(s.CloudTop(i))));
        txtBaseHgt[k]->show();
        txtTopHgt[k]->show();
    }
    Words.MSG = kept;
}

// Brings the labels and the enabled choices in line with Snd, so it is called after a change of
// mode or precipitation. "Yes" can be chosen only when there is at least one layer.
void Clouds::ShowCloudStatus() {
    const CurrentSounding& s = Snd;
    if (s.CloudMode == "AUTO") {
        Label3->setText(platform::ToQString("VELT found" + vb::Str(s.CloudCount) + " cloud layers."));
        Label3->show();
        SSCheck1->setEnabled(true);
    } else {
        Label3->hide();
        SSCheck1->setEnabled(false);
    }
    SSOption3->setEnabled(s.CloudCount > 0);
    if (Pgm.IceType == 0) {
        QFont f = Label4->font();
        f.setBold(s.PrecipMode == "AUTO");
        Label4->setFont(f);
        Label4->setText(platform::ToQString("Precipitating ...  " + s.PrecipResult));
    }
}

// Besides enabling Apply and Save, this sets the flag that makes SSOption1_Click ask before it
// replaces the layers.
void Clouds::MarkCloudsChanged() {
    CloudsChanged = true;
    cmdOK->setEnabled(true);
    cmdSave->setEnabled(true);
}

// Runs on each text change of a height box, rewrites the box in its normal form and stores the
// height in feet: a value of 65 in row 0 becomes 6500 for layer 1.
void Clouds::HeightChange(int k, bool base) {
    if (Setup() || Words.MSG == "Again") return;
    QLineEdit* box = base ? txtBaseHgt[k] : txtTopHgt[k];
    const long value = CloudBoxDigits(platform::FromQString(box->text()));
    // setText emits textChanged before it returns and so enters this method again; "Again" makes
    // that inner call return at once instead of handling the same text a second time.
    Words.MSG = "Again";
    box->setText(platform::ToQString(CloudBoxText(value)));
    if (Words.MSG == "Again") Words.MSG.clear();
    (base ? Snd.CloudBase : Snd.CloudTop)(k + 1) = static_cast<int32_t>(value * 100);
    MarkCloudsChanged();
}

// The new layer goes after the last one whichever button was pressed, so the row is not needed.
// With two layers n becomes 3: the row at index 2 is opened and the button at index 3 offers the
// next "Add".
void Clouds::Add(int /*k*/) {
    CurrentSounding& s = Snd;
    // Clearing the height boxes below emits textChanged. Without "Setup", HeightChange would write
    // to layer n before the arrays have been sized for it.
    Words.MSG = "Setup";
    s.CloudCount = static_cast<int16_t>(s.CloudCount + 1);
    const int n = s.CloudCount;
    Combo1[n - 1]->setCurrentIndex(-1);
    Combo2[n - 1]->setCurrentIndex(-1);
    txtBaseHgt[n - 1]->clear();
    txtTopHgt[n - 1]->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{Combo1[n - 1], Combo2[n - 1], txtBaseHgt[n - 1], txtTopHgt[n - 1]})
        w->show();
    cmdAdd[n - 1]->setText("Remove");
    // When the table is full there is no further button to offer, and index n would lie past the
    // last one.
    if (n < kCloudRows) {
        cmdAdd[n]->setText("Add");
        cmdAdd[n]->show();
    }
    s.CloudType.redimPreserve(n);
    s.CloudAmount.redimPreserve(n);
    s.CloudBase.redimPreserve(n);
    s.CloudTop.redimPreserve(n);
    // The new layer is emptied explicitly because Remove only lowers the count: the slot can still
    // hold the values of a layer taken out earlier.
    s.CloudType(n).clear();
    s.CloudAmount(n).clear();
    s.CloudBase(n) = 0;
    s.CloudTop(n) = 0;
    Words.MSG.clear();
    MarkCloudsChanged();
}

// Closes the gap by moving later layers down by one. With four layers and k = 1 the count becomes
// 3, layer 2 takes the values of 3 and layer 3 those of 4; the old fourth slot stays in the arrays
// beyond the count.
void Clouds::Remove(int k) {
    CurrentSounding& s = Snd;
    s.CloudCount = static_cast<int16_t>(s.CloudCount - 1);
    for (long j = k + 1; j <= s.CloudCount; ++j) {
        s.CloudType(j) = s.CloudType(j + 1);
        s.CloudAmount(j) = s.CloudAmount(j + 1);
        s.CloudBase(j) = s.CloudBase(j + 1);
        s.CloudTop(j) = s.CloudTop(j + 1);
    }
    // Redrawing the whole table from Snd also moves the "Add" caption up to the row after the new
    // last layer.
    FillCloudTable();
    MarkCloudsChanged();
}

// Switches to automatic layers. Outside "Setup" it searches again and replaces the layers in Snd,
// asking first if there were edits; in either case it then locks the rows.
void Clouds::SSOption1_Click() {
    if (!Setup()) {
        if (CloudsChanged) {
            platform::CurrentServices().Beep();
            const int answer = platform::CurrentPrompts().MsgBox(
                "If you continue, any cloud layer changes will be lost.\rDo you want to continue?",
                st::YesNo + st::Question, "Warning");
            if (answer == platform::answer::No) {
                // The click has already moved the selection to automatic, so a "No" has to move it
                // back, and the manual handler is called because setChecked does not trigger it.
                SSOption2->setChecked(true);
                SSOption2_Click();
                return;
            }
        }
        CurrentSounding& s = Snd;
        s.CloudMode = "AUTO";
        // The arrays are sized for 100 layers ahead of the search, whatever size editing left
        // them. The count is cut to the rows of the table only after Precipitating has run, so
        // that step still has the full count.
        for (auto* a : {&s.CloudType, &s.CloudAmount}) a->redim(100);
        for (auto* a : {&s.CloudBase, &s.CloudTop}) a->redim(100);
        CloudFind();
        Precipitating();
        if (s.CloudCount > kCloudRows) s.CloudCount = kCloudRows;
        FillCloudTable();
        ShowCloudStatus();
    }
    for (int k = 0; k < kCloudRows; ++k) {
        // Comes after FillCloudTable, which shows these buttons again for the layers found.
        cmdAdd[k]->hide();
        for (QWidget* w : std::initializer_list<QWidget*>{Combo1[k], Combo2[k], txtBaseHgt[k], txtTopHgt[k]})
            w->setEnabled(false);
    }
    cmdOK->setEnabled(true);
}

void Clouds::SSOption2_Click() {
    if (Setup()) return;
    Snd.CloudMode = "MANUAL";
    ShowCloudStatus();
    for (int k = 0; k < kCloudRows; ++k) {
        // The caption stays the one the last table fill gave the button.
        cmdAdd[k]->setVisible(k < Snd.CloudCount + 1);
        for (QWidget* w : std::initializer_list<QWidget*>{Combo1[k], Combo2[k], txtBaseHgt[k], txtTopHgt[k]})
            w->setEnabled(true);
    }
    MarkCloudsChanged();
}

// "YES" and "NO" are themselves the result, while "AUTO" leaves it to Precipitating. The result
// has to be set before ShowCloudStatus, which prints it.
void Clouds::Precipitation(const char* mode) {
    if (Setup()) return;
    CurrentSounding& s = Snd;
    s.PrecipMode = mode;
    if (s.PrecipMode == "AUTO") Precipitating();
    else s.PrecipResult = mode;
    ShowCloudStatus();
    MarkCloudsChanged();
}

// Leaves Words.MSG empty when the layers pass and "error" when they do not, after telling the
// user. Automatic layers are not checked, as their rows are locked against editing.
void Clouds::ErrorCheck() {
    Words.MSG.clear();
    const CurrentSounding& s = Snd;
    if (s.CloudMode == "AUTO") return;
    const std::string problem = CloudLayerProblem(s.CloudBase, s.CloudTop, s.CloudCount);
    if (problem.empty()) return;
    platform::CurrentServices().Beep();
    platform::CurrentPrompts().MsgBox(problem, st::OKOnly + st::Exclamation, "Warning ...");
    Words.MSG = "error";
}

// Each step can end the save with the window still open: a layer problem, a refusal in
// MultipleSave, a refused change of format, or a failed write. Only after the write does the
// window close as accepted.
void Clouds::cmdSave_Click() {
    ErrorCheck();
    if (Words.MSG == "error") return;
    CurrentSounding& s = Snd;
    if (Index.NumVelts > 1) {
        MultipleSave();
        if (Words.MSG == "Cancel" || Words.MSG == "No") return;
    }
    if (velt::Load.FileFormat != "RAW") {
        platform::MessageBoxRequest warning;
        warning.text = s.VELTNAME + " is currently in the " + velt::Load.FileFormat + " format." + std::string(vb::CrLf2) +
                       "This procedure will save the sounding data in the RAW format." + std::string(vb::CrLf2) +
                       "Do you wish to continue?";
        warning.style = st::YesNo + st::Exclamation + st::HelpButton;
        warning.title = "Impending Format Change . . .";
        warning.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
        warning.helpContext = 500;
        // Any answer other than "Yes" stops here, before SaveRAW is called.
        if (platform::CurrentPrompts().MsgBox(warning) != platform::answer::Yes) return;
    }
    // A file that could not be written keeps its soundings: nothing is applied then, and the
    // window stays open after the writer's own message.
    if (!SaveRAW("", s.OzoneFlag, s.LiquidWaterFlag, s.VaporDensityFlag, s.OmegaFlag, s.WindWFlag)) return;
    if (Index.NumVelts > 1) {
        MainView.Menus.Check("mnuAutoLoad", false);
        if (MainView.Apply) MainView.Apply();
        Index.NumVelts = 1;
    }
    // Set last, because ErrorCheck and MultipleSave use the same string for their own outcomes.
    Words.MSG = "OKCLOUDS";
    Unload(platform::unloadmode::FormCode);
}

void Clouds::cmdClouds_Click() {
    const bool wide = TypicalShown == "Off";
    TypicalShown = wide ? "On" : "Off";
    cmdClouds->setText(wide ? "< Close" : "Clouds >");
    // Showing the frame lays the window out at once: the width of before is taken first.
    if (wide) widthWithout_ = width();
    SSFrame5->setVisible(wide);
    // A maximised window keeps its size; the frame takes its room from the table.
    if (isMaximized() || isFullScreen()) return;
    if (wide) {
        const int beside = SSFrame5->sizeHint().width() + ClientArea()->layout()->spacing();
        // The widest of three wins: the set wide width, the former width plus the frame and its
        // gap, and what the controls need. A window already made wide by the user therefore grows
        // by the frame instead of squeezing the table.
        resize(std::max({Px(kCloudsWideWidth), widthWithout_ + beside, minimumSizeHint().width()}), height());
    } else {
        // Back to the width of before, or what the controls need now. The window's least width
        // is taken afresh without the frame first: until then it would hold the wide one.
        ClientArea()->layout()->invalidate();
        ClientArea()->layout()->activate();
        ClientArea()->updateGeometry();
        layout()->invalidate();
        layout()->activate();
        resize(std::max(widthWithout_, NarrowWidth()), height());
    }
}

// The set width is only a lower limit: where the font makes the controls need more, their minimum
// is used.
int Clouds::NarrowWidth() const {
    return std::max(Px(kCloudsWidth), minimumSizeHint().width());
}

// Escape (27) closes the window without setting an outcome, so Form_Unload restores the layers as
// for Cancel. The key is zeroed to mark it as used.
void Clouds::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) {
        KeyAscii = 0;
        Unload(platform::unloadmode::FormCode);
    }
}

// The window's own ways of closing end here, and Words.MSG tells them apart. The kept copy is
// restored or dropped first, so the calculation that follows an accepted close works on the final
// layers.
void Clouds::Form_Unload(int& /*Cancel*/) {
    CurrentSounding& s = Snd;
    if (Words.MSG != "OKCLOUDS") {
        s.CloudMode = SavedCloudMode;
        s.PrecipMode = SavedPrecipMode;
        s.CloudCount = SavedCloudCount;
        // The arrays may have another size by now, 100 after an automatic search or one more per
        // added layer, so they are sized to the kept count before the copy goes back.
        s.CloudBase.redim(SavedCloudCount);
        s.CloudTop.redim(SavedCloudCount);
        s.CloudAmount.redim(SavedCloudCount);
        s.CloudType.redim(SavedCloudCount);
        for (long i = 1; i <= SavedCloudCount; ++i) {
            s.CloudBase(i) = SavedCloudBase(i);
            s.CloudTop(i) = SavedCloudTop(i);
            s.CloudAmount(i) = SavedCloudAmount(i);
            s.CloudType(i) = SavedCloudType(i);
        }
    }
    for (auto* a : {&SavedCloudAmount, &SavedCloudType}) a->erase();
    for (auto* a : {&SavedCloudBase, &SavedCloudTop}) a->erase();
    if (Words.MSG == "OKCLOUDS") {
        // The hook may be empty, so it is tested before the call. It runs ahead of VeltCalc, and
        // the drawing comes after the calculation.
        if (velt::Load.FileFormat == "CODED" && CodedHooks.MergeCode) CodedHooks.MergeCode();
        platform::SetProgramPointer(platform::pointer::Hourglass);
        VeltCalc(0);
        Graph("");
        // Replay is -1 only while BossPlot runs and is set back to 0 directly afterwards.
        ToolReplay.Replay = -1;
        BossPlot();
        ToolReplay.Replay = 0;
        platform::SetProgramPointer(platform::pointer::Default);
    }
    // Stored in twips, the unit Form_Load converts back: pixel 100 is kept as 1500. This happens
    // on cancel too, so the window's place is remembered either way.
    Pgm.CloudsTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    Pgm.CloudsLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
    SaveProgram();
    // Cleared last, since the tests above still need the outcome; left in place, "OKCLOUDS" would
    // be seen by later code that reads the shared string.
    Words.MSG.clear();
}

// Has to run before the window can be opened by name: it registers the form and adds the command
// that shows it, both under the same name.
void InstallCloudsWindow() {
    platform::Forms::Register<Clouds>(kFormName);
    CommandWindows.Dialogs[kFormName] = [] { platform::Forms::Show(kFormName, true); };
}

}  // namespace velt
