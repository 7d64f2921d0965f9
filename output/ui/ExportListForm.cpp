/*
 * Builds the export window, fills it from the saved options, and runs the export when the button,
 * the batch timer or a direct call asks for it. The option buttons write each choice straight into
 * XL.Set, and the start handler turns that choice into first sounding, last sounding and step
 * before it hands control to RunExport. The run reports back through callbacks that update this
 * window, and a stop request travels the other way through EncoderOpen.StopLoop. Results are left
 * in globals such as XW.F_s and Words for the caller. The window is shown and loaded by the name
 * "ExportList", so it has to be registered before either is tried.
 */
#include "output/ui/ExportListForm.h"

#include <QGridLayout>
#include <QPointer>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <climits>

#include "core/DiagnosticLog.h"
#include "core/HelpAccess.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/Readouts.h"
#include "output/export/AdvancedExport.h"
#include "platform/Events.h"
#include "platform/KeyMouse.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

namespace velt {

using namespace xport;

namespace {

// Saved window positions are in twips while Qt works in pixels: loading divides by this and saving
// multiplies by it. A left edge of 200 pixels is stored as 3000 and comes back as 200.
constexpr int kTwipsPerPixel = 15;
constexpr int16_t kHelpTopic = 1145;
constexpr int16_t kSystemConfigurationTab = 3;  // the Program Options page that holds the export mode

// Trailing slashes are stripped from the home page first, so that exactly one slash stands before
// "videos" whether or not the configured address ends in one.
std::string VideoAddress() {
    std::string server(MakerHomePage);
    while (!server.empty() && server.back() == '/') server.pop_back();
    return server + "/videos/ExportingAdvancedMethod.mp4";
}

// Either flag makes the run unattended: no range boxes are read, no file dialog opens and no
// report box is shown. Any nonzero BatchActive counts here, whereas Form_Load starts the timer for
// exactly -1.
bool BatchRun() { return Modes.BatchActive != 0 || XW.BatchExport != 0; }

QLabel* NamedLabel(const char* text, const char* name, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// The callbacks hold the bare form pointer, so the form has to stay alive until RunExport returns.
// DoEvents is what lets a click on Cancel or the Esc key be handled while the run occupies the
// call stack.
RunServices Services(ExportListForm* form) {
    RunServices s;
    s.OpenSounding = [] { OpenSounding(); };
    s.DoEvents = [] { platform::DoEvents(); };
    s.ShowProgressFrame = [form] { form->Frame11->setVisible(true); };
    s.Progress = [form](const std::string& text) {
        form->Label14_0->setText(platform::ToQString(text));
        // Painted at once, because a plain setText would wait for the event loop, which the run is
        // holding up.
        form->Label14_0->repaint();
    };
    s.RejectedCount = [form](long n) { form->Label14_1->setText(platform::ToQString(vb::Str(n))); };
    return s;
}

}  // namespace

ExportListForm::ExportListForm() : platform::Form("ExportList") {
    setWindowTitle(" Export Sounding Data");
    SetKeyPreview(true);  // Esc reaches the window from any control
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    auto page = [this](const char* caption, const char* name) {
        auto* w = new QWidget(SSTab1);
        w->setObjectName(name);
        SSTab1->addTab(w, caption);
        return w;
    };
    // The order of these calls fixes the tab numbers 0 to 4. XW.ExportTabIndex stores such a
    // number between openings, so moving a page changes which tab reopens.
    TabOptions = page("Export Options", "TabOptions");
    TabParameters = page("Individual Parameters", "TabParameters");
    TabElements = page("Sounding Elements", "TabElements");
    TabLayerData = page("Layer Data", "TabLayerData");
    TabMeanLayers = page("Mean Layers && Levels", "TabMeanLayers");
    // A doubled ampersand shows as one.
    SSTab1->setTabText(4, "Mean Layers && Levels");
    column->addWidget(SSTab1);

    auto* options = new QVBoxLayout(TabOptions);
    auto option = [](const char* caption, const char* name, QWidget* parent) {
        auto* o = new QRadioButton(caption, parent);
        o->setObjectName(name);
        return o;
    };
    auto box = [](const char* name, QWidget* parent) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        return e;
    };
    SSFrame2_0 = new QGroupBox("Processing Options", TabOptions);
    SSFrame2_0->setObjectName("SSFrame2_0");
    auto* range = new QGridLayout(SSFrame2_0);
    // Radio buttons exclude each other within one parent. The range choices, the file type and the
    // separator therefore sit in three separate group boxes; sharing one would let a choice of
    // separator clear the range.
    SSOption1 = option(" Plotted sounding only", "SSOption1", SSFrame2_0);
    SSOption2 = option(" Export all soundings", "SSOption2", SSFrame2_0);
    SSOption3 = option(" Selected range of soundings:", "SSOption3", SSFrame2_0);
    SSOption4 = option(" Select every i'th sounding:", "SSOption4", SSFrame2_0);
    Label11_0 = NamedLabel("From: ", "Label11_0", SSFrame2_0);
    Text1_0 = box("Text1_0", SSFrame2_0);
    Label11_1 = NamedLabel("To: ", "Label11_1", SSFrame2_0);
    Text2_0 = box("Text2_0", SSFrame2_0);
    Label11_5 = NamedLabel("Start with sounding #", "Label11_5", SSFrame2_0);
    Text1_1 = box("Text1_1", SSFrame2_0);
    Label11_4 = NamedLabel("Select every other ", "Label11_4", SSFrame2_0);
    Text2_1 = box("Text2_1", SSFrame2_0);
    Text2_1->setToolTip("Enter 2 for every other sounding");
    Label11_6 = NamedLabel("soundings.", "Label11_6", SSFrame2_0);
    Label11_3 = NamedLabel("There are xxx soundings", "Label11_3", SSFrame2_0);
    range->addWidget(SSOption1, 0, 0, 1, 4);
    range->addWidget(SSOption2, 1, 0, 1, 4);
    range->addWidget(SSOption3, 2, 0, 1, 4);
    range->addWidget(Label11_0, 3, 0);
    range->addWidget(Text1_0, 3, 1);
    range->addWidget(Label11_1, 3, 2);
    range->addWidget(Text2_0, 3, 3);
    range->addWidget(SSOption4, 4, 0, 1, 4);
    range->addWidget(Label11_5, 5, 0);
    range->addWidget(Text1_1, 5, 1);
    range->addWidget(Label11_4, 6, 0);
    range->addWidget(Text2_1, 6, 1);
    range->addWidget(Label11_6, 6, 2);
    range->addWidget(Label11_3, 7, 0, 1, 4);
    options->addWidget(SSFrame2_0);

    SSFrame4 = new QGroupBox("Export Format", TabOptions);
    SSFrame4->setObjectName("SSFrame4");
    auto* format = new QGridLayout(SSFrame4);
    SSOption6 = option(" Text File", "SSOption6", SSFrame4);
    SSOption7 = option(" Spreadsheet File", "SSOption7", SSFrame4);
    Label11_2 = NamedLabel("Missing or Null data value:", "Label11_2", SSFrame4);
    Text4_0 = box("Text4_0", SSFrame4);
    Text4_0->setText("-999");
    format->addWidget(SSOption6, 0, 0);
    format->addWidget(SSOption7, 1, 0);
    format->addWidget(Label11_2, 2, 0);
    format->addWidget(Text4_0, 2, 1);
    options->addWidget(SSFrame4);

    SSFrame5 = new QGroupBox("Spreasheet Format", TabOptions);
    SSFrame5->setObjectName("SSFrame5");
    auto* separator = new QVBoxLayout(SSFrame5);
    SSOption8 = option(" TSV - Tab separated values", "SSOption8", SSFrame5);
    SSOption9 = option(" CSV - Comma separated values", "SSOption9", SSFrame5);
    separator->addWidget(SSOption8);
    separator->addWidget(SSOption9);
    options->addWidget(SSFrame5);

    SSPanel1 = new QWidget(TabOptions);
    SSPanel1->setObjectName("SSPanel1");
    auto* panel = new QVBoxLayout(SSPanel1);
    Label15_0 = NamedLabel("This is the Advanced Export mode.  You can switch to the Classic Export mode with the below "
                           "button.",
                           "Label15_0", SSPanel1);
    Label15_1 = NamedLabel("VELT can be configured to start automatically with the Classic or this Advanced Export mode "
                           "by using the System Configuration options tab of the Program Configurations screen.",
                           "Label15_1", SSPanel1);
    for (auto* l : {Label15_0, Label15_1}) l->setWordWrap(true);
    auto button = [](const char* caption, const char* name, QWidget* parent) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(name);
        return b;
    };
    Command5_0 = button("Switch to Classic Export Mode", "Command5_0", SSPanel1);
    Command5_1 = button("Change Export Mode Configuration", "Command5_1", SSPanel1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label15_0, Command5_0, Label15_1, Command5_1}) panel->addWidget(w);
    options->addWidget(SSPanel1);
    options->addStretch();

    auto* counts = new QHBoxLayout();
    Label18_0 = NamedLabel("  0  Parameters", "Label18_0", area);
    Label18_1 = NamedLabel("  0  Elements", "Label18_1", area);
    Label18_2 = NamedLabel("  0  Layers & Levels", "Label18_2", area);
    for (auto* l : {Label18_0, Label18_1, Label18_2}) counts->addWidget(l);
    column->addLayout(counts);

    Frame11 = new QGroupBox(area);
    Frame11->setObjectName("Frame11");
    auto* progress = new QVBoxLayout(Frame11);
    Label14_0 = NamedLabel("", "Label14_0", Frame11);
    Label13 = NamedLabel("Number of soundings not processed due to insufficient or bad data.", "Label13", Frame11);
    Label14_1 = NamedLabel(" 0", "Label14_1", Frame11);
    for (auto* l : {Label14_0, Label13, Label14_1}) progress->addWidget(l);
    // Stays hidden until the run calls ShowProgressFrame.
    Frame11->setVisible(false);
    column->addWidget(Frame11);

    auto* buttons = new QHBoxLayout();
    SSCommand2 = button("Export Now", "SSCommand2", area);
    SSCommand1 = button("Cancel", "SSCommand1", area);
    SSCommand9 = button("Save Changes", "SSCommand9", area);
    SSCommand8_0 = button("Help", "SSCommand8_0", area);
    SSCommand8_1 = button("Video", "SSCommand8_1", area);
    for (auto* b : {SSCommand2, SSCommand1, SSCommand9, SSCommand8_0, SSCommand8_1}) buttons->addWidget(b);
    column->addLayout(buttons);
    SetClientArea(area);
    // The window keeps the heights it is given (9200 twips, 12135 with the search list).
    area->setMinimumSize(1, 1);
    BuildParametersTab();
    BuildElementsTab();
    BuildMeanLayersTab();
    BuildLayerDataTab();

    // Used for the unattended start: Form_Load arms it for a batch, and it fires once, 100 ms
    // later, into the same handler as Export Now.
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);

    // Moving from one option to another emits toggled twice, off for the old button and on for the
    // new, and just the "on" side is acted on. The body is copied into the connection because the
    // connection outlives this constructor. It runs before SettingsChanged so that the counts and
    // enabled states follow the new choice. Since setChecked in code emits toggled too, Form_Load
    // goes through these same handlers.
    auto choice = [this](QRadioButton* o, auto&& body) {
        connect(o, &QRadioButton::toggled, this, [this, body](bool on) {
            if (!on) return;
            body();
            SettingsChanged();
        });
    };
    choice(SSOption1, [this] {
        // ExportCount doubles as the record of the choice: 1 is the plotted sounding, -1 a range
        // or step told apart by RangeMode, and other values the whole file. Form_Load and
        // SSCommand2_Click both decode it this way.
        XL.Set.ExportCount = 1;
        XL.FirstSounding = XL.LastSounding = 1;
        ResetRangeControls();
        Label11_3->setEnabled(true);
    });
    choice(SSOption2, [this] {
        XL.Set.ExportCount = Index.NumVelts;
        XL.FirstSounding = 1;
        XL.LastSounding = Index.NumVelts;
        ResetRangeControls();
        Label11_3->setEnabled(true);
    });
    choice(SSOption3, [this] {
        XL.Set.ExportCount = -1;
        XL.Set.RangeMode = "range";
        ResetRangeControls();
        for (QWidget* w : std::initializer_list<QWidget*>{Label11_0, Label11_1, Text1_0, Text2_0}) w->setEnabled(true);
        // Choosing the range proposes the whole file, 1 to NumVelts. The boxes are not read here;
        // ReadRange gets their text when the export starts.
        Text1_0->setText("1");
        Text2_0->setText(platform::ToQString(vb::Str(long(Index.NumVelts))));
        Label11_3->setEnabled(true);
    });
    choice(SSOption4, [this] {
        XL.Set.ExportCount = -1;
        XL.Set.RangeMode = "everyother";
        ResetRangeControls();
        for (QWidget* w : std::initializer_list<QWidget*>{Label11_4, Label11_5, Label11_6, Text1_1, Text2_1})
            w->setEnabled(true);
        Text1_1->setText("1");
        Text2_1->setText("2");
        Label11_3->setEnabled(true);
    });
    choice(SSOption6, [this] {
        XL.Set.ExportType = "Textfile";
        SSFrame5->setVisible(false);
    });
    choice(SSOption7, [this] {
        XL.Set.ExportType = "Spreadsheet";
        SSFrame5->setVisible(true);
    });
    choice(SSOption8, [] { XL.Set.SheetFormat = "TSV"; });
    choice(SSOption9, [] { XL.Set.SheetFormat = "CSV"; });
    // textEdited reports typing but not setText, so the defaults filled in by the handlers and by
    // Form_Load do not count as edits of these boxes.
    for (auto* e : {Text1_0, Text2_0, Text1_1, Text2_1, Text4_0})
        connect(e, &QLineEdit::textEdited, this, [this] { SettingsChanged(); });
    connect(Text4_0, &QLineEdit::editingFinished, this, [this] {
        if (!Text4_Validate()) Text4_0->setFocus();
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, [](int index) { XW.ExportTabIndex = static_cast<int16_t>(index); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
    connect(SSCommand9, &QPushButton::clicked, this, [this] { SSCommand9_Click(); });
    connect(SSCommand8_0, &QPushButton::clicked, this, [] { ShowHelp(kHelpTopic); });
    // Only an http or https address reaches the browser; the service refuses any other.
    connect(SSCommand8_1, &QPushButton::clicked, this, [] { platform::CurrentServices().OpenWebAddress(VideoAddress()); });
    connect(Command5_0, &QPushButton::clicked, this, [this] { Command5_Click(0); });
    connect(Command5_1, &QPushButton::clicked, this, [this] { Command5_Click(1); });
    connect(Timer1, &QTimer::timeout, this, [this] { SSCommand2_Click(); });
}

// Loads the options, then sets the controls from them. While loading_ is true the handlers still
// update XL and the counts, but SettingsChanged does not enable Save Changes.
void ExportListForm::Form_Load() {
    Proc.WhatForm = "ExportList";
    loading_ = true;
    // The reset has to come before ReadExportOptions, or it would wipe what was just read. LastRow
    // is an inclusive index: 23 means 24 layer rows, 0 to 23.
    XL = {};
    XL.LastRow = 23;
    XL.EditLayerRow = -1;
    ReadExportOptions();
    SetupParametersTab();
    SetupElementsTab();
    // Marks that the row boxes are being checked from the settings, so that code reading the flag
    // can tell this from a user's click.
    XL.Edit.RowsLoading = -1;
    ShowLayerRows();
    XL.Edit.RowsLoading = 0;
    ShowCategorySettings();
    ShowExportCounts();
    if (Words.OtherMSG == "hide") {
        setVisible(false);
        // The word works once: it is cleared here so that the next load is not hidden as well. The
        // position, -10000 twips or -666 pixels, also keeps the window off the usual screen area.
        Words.OtherMSG.clear();
        move(-10000 / kTwipsPerPixel, -10000 / kTwipsPerPixel);
    } else {
        // The top edge is held to at least 10 twips, which divides to pixel 0, so a saved top of
        // -300 opens at the top of the screen. The left edge is used as saved.
        move(XL.Set.WindowLeft / kTwipsPerPixel, std::max<int>(XL.Set.WindowTop, 10) / kTwipsPerPixel);
    }
    ShowSearchList(false);
    XL.LoadedCount = static_cast<int16_t>(Index.NumVelts);
    (XL.Set.ExportType == "Spreadsheet" ? SSOption7 : SSOption6)->setChecked(true);
    // Set here as well as in the option handlers, because setChecked emits nothing when the button
    // is already checked.
    SSFrame5->setVisible(XL.Set.ExportType == "Spreadsheet");
    // A file of the program's own format holds one sounding and leaves no count of soundings:
    // its plotted sounding is exported as that of a one-sounding file.
    plottedOnly_ = Index.NumVelts == 0 && (Snd.PresLvl > 0 || Snd.WindLvl > 0);
    const bool plotted = plottedOnly_;
    // The file's size overrides the saved choice: a lone sounding always selects the first option.
    // For a file of 40 soundings, a saved count of 12 means "all", and checking that option then
    // sets the count to 40 for the present file.
    QRadioButton* chosen = Index.NumVelts == 1 || plotted || XL.Set.ExportCount == 1 ? SSOption1
                           : XL.Set.ExportCount != -1                   ? SSOption2
                           : XL.Set.RangeMode == "range"                ? SSOption3
                                                                        : SSOption4;
    chosen->setChecked(true);
    const bool several = Index.NumVelts > 1;
    for (auto* o : {SSOption2, SSOption3, SSOption4}) o->setEnabled(several);
    Label11_3->setVisible(several);
    if (several) Label11_3->setText(platform::ToQString("There are" + vb::Str(long(Index.NumVelts)) + " soundings."));
    Text4_0->setText(platform::ToQString(std::to_string(XL.Set.MissingValue)));
    (XL.Set.SheetFormat == "CSV" ? SSOption9 : SSOption8)->setChecked(true);
    // With nothing to export the start button is hidden. The range controls are reset after the
    // option was checked above, because its handler may just have enabled some of them.
    if (Index.NumVelts < 1 && !plotted) {
        SSOption1->setEnabled(false);
        SSCommand2->setVisible(false);
        ResetRangeControls();
    }
    // The value -1 asks for configuration only. It is turned into 0 this late on purpose of order:
    // plottedOnly_ was settled while it was still -1, so it stays false even when a sounding is
    // plotted, and a start would simply close the window.
    if (Index.NumVelts == -1) {
        Index.NumVelts = 0;
        SSFrame2_0->setVisible(false);
        SSCommand1->setText("Exit");
    }
    // Clears what an earlier run left behind. A StopLoop still at -1 would make a completed export
    // count as stopped, and XW.F_s stays empty until a file has been written.
    Modes.TimerMode = 0;
    XL.ExportRunning = 0;
    XL.RejectCount = 0;
    XL.RejectText.clear();
    Words.StoredError.clear();
    EncoderOpen.StopLoop = 0;
    XW.F_s.clear();
    // The range is set now because a batch run never reads the range boxes. The timer lets loading
    // finish before the export begins.
    if (Modes.BatchActive == -1) {
        SetBatchRange(Index.NumVelts);
        Timer1->start();
    }
    // A stored index outside the five tabs is brought to the nearest one, for example 7 to 4.
    SSTab1->setCurrentIndex(std::clamp<int>(XW.ExportTabIndex, 0, SSTab1->count() - 1));
    SSPanel1->setVisible(XW.ExportFileInfix != "X");
    // Apply Changes left disabled.
    Words.MSG = "call";
    Command1_Click();
    // Comes after everything above that sets controls, so the window opens with no changes to
    // save.
    SSCommand9->setEnabled(false);
    loading_ = false;
}

// Puts the range controls in their common disabled state; each option handler then enables the
// ones it needs. The caption of the missing value, Label11_2, ends up enabled because that value
// applies whichever range is chosen.
void ExportListForm::ResetRangeControls() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label11_0, Label11_1, Label11_2, Label11_3, Label11_4, Label11_5, Label11_6})
        w->setEnabled(false);
    Label11_2->setEnabled(true);
    for (auto* e : {Text1_0, Text1_1, Text2_0, Text2_1}) e->setEnabled(false);
}

void ExportListForm::ShowLayerRows() {
    SSPanel5_0->clear();
    SSPanel5_1->clear();
    Label16_12->setText("x1000 ");
    Label16_18->setText("x1000 ");
    Label16_21->setText("");
    // The bound is inclusive, so the check boxes, labels and Edit buttons must each have LastRow +
    // 1 entries.
    for (long r = 0; r <= XL.LastRow; ++r) {
        const LayerRowSettings& row = XL.Set.Rows(r);
        SSCheck4[r]->setChecked(row.RowOn != 0);
        Label26[r]->setText(platform::ToQString(row.RowText));
        // A row must be checked before it can be edited.
        Label26[r]->setEnabled(row.RowOn != 0);
        SSCommand16[r]->setEnabled(row.RowOn != 0);
    }
}

// Runs after each option change, also during loading and in the hidden window, where the controls
// and counts are refreshed but Save Changes is left alone.
void ExportListForm::SettingsChanged() {
    if (isVisible() && !loading_) SSCommand9->setEnabled(true);
    const ExportSettings& s = XL.Set;
    // The order has to match Text8, whose entries 0 to 4 are CBI, ICE, BOLT, CAT and WAVE; a swap
    // would enable the wrong label box.
    const int16_t on[] = {s.CbiOn, s.IceOn, s.BoltOn, s.CatOn, s.WaveOn};
    for (int i = 0; i <= 4; ++i) Text8[i]->setEnabled(on[i] != 0);
    SSCheck2->setEnabled(s.IceOn != 0);
    Text7->setEnabled(s.IceOn != 0 && s.IceTypeOn != 0);
    ShowExportCounts();
}

// Recounts first, so that the labels and Export Now follow the current selection. A disabled
// button does not stop the timer or a direct call, which is why SSCommand2_Click tests
// SomethingToExport again.
void ExportListForm::ShowExportCounts() {
    CountExportColumns();
    Label18_0->setText(platform::ToQString(Spacex(double(XL.Sel.NumSelected), 3) + "  Parameters"));
    Label18_1->setText(platform::ToQString(Spacex(double(XL.NumSelElements), 3) + "  Elements"));
    Label18_2->setText(platform::ToQString(Spacex(double(XL.LayerCount), 3) + "  Layers & Levels"));
    SSCommand2->setEnabled(SomethingToExport());
}

// On refusal XL.Set.MissingValue keeps its last accepted number, whatever the box shows. On
// success the box is rewritten from the stored number, so it displays exactly what will be
// exported.
bool ExportListForm::Text4_Validate() {
    const std::string text = platform::FromQString(Text4_0->text());
    const IntegerCheckResult check = IntegerCheck(text);
    const double value = text.empty() ? 0 : vb::Val(text);
    // The limits are tested on the double, before the cast, because converting a value such as
    // 3000000000 to int32_t would be undefined. An empty box is refused here as not an integer and
    // does not reach the zero test.
    const bool integer = !text.empty() && check.test == 0 && value <= INT32_MAX && value >= INT32_MIN;
    if (!integer) {
        Notice("Only integers can be used for this value." + std::string(vb::CrLf2) + "Do not use character values.",
               platform::style::Information, "Enter a different value");
        return false;
    }
    if (value == 0) {
        Notice("Missing or Null value can not be zero." + std::string(vb::CrLf2) + "Enter any other integer value.",
               platform::style::Information, "Enter a different value");
        return false;
    }
    XL.Set.MissingValue = static_cast<int32_t>(value);
    Text4_0->setText(platform::ToQString(std::to_string(XL.Set.MissingValue)));
    return true;
}

// An open layer row edit blocks saving, since its values are not settled yet. The window position
// is put into XL.Set first so that it belongs to the options being saved.
void ExportListForm::SSCommand9_Click() {
    if (XL.RowEditing == -1) {
        Notice("You must first complete the Mean Layer editing by selecting the Save or Cancel buttons before continuing.",
               platform::style::Information, "Edit notice");
        return;
    }
    XL.Set.WindowTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    XL.Set.WindowLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
    // Nothing half done: the options stay unsaved when the selection could not be written.
    if (!SaveParameterSet() || !SaveElementSet() || !SaveExportOptions()) return;
    // What is saved is what the panels show: an edit left unapplied in either panel is dropped.
    SSCommand9->setEnabled(false);
    Command1->setEnabled(false);
    Command8->setEnabled(false);
}

void ExportListForm::Command5_Click(int index) {
    if (index == 0) {
        // This window is unloaded before the other opens. Nothing after this call may use a
        // member, since the form can be gone by then.
        Close();
        platform::Forms::Show("DataDump", true);
        return;
    }
    // The export mode is chosen on the System Configuration page of the Program Options.
    Words.MSG = "Tool";
    FileCmd.ToolbarTab = kSystemConfigurationTab;
    ProgramOptionsCommand();
}

void ExportListForm::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii != 27) return;
    // During a run Esc asks for the stop as "Cancel" does; the run closes the window.
    SSCommand1_Click();
}

// During a run this just raises the stop flag. Closing here would take the window away from under
// the callbacks RunExport still uses, so SSCommand2_Click closes it once the run has returned.
void ExportListForm::SSCommand1_Click() {
    if (running_) {
        EncoderOpen.StopLoop = -1;
        return;
    }
    // With soundings loaded, leaving also ends a multi-file or timed run. After a
    // configuration-only opening NumVelts is 0, and those flags are left as they were.
    if (Index.NumVelts > 0) {
        Words.MSG.clear();
        Modes.MultiFileRun = 0;
        Modes.TimerMode = 0;
    }
    Close();
}

void ExportListForm::Form_Unload(int& /*Cancel*/) { XW.ExportTabIndex = static_cast<int16_t>(SSTab1->currentIndex()); }

void ExportListForm::Close() { Unload(); }

// Cancel is left out of the list so that a run can still be stopped. Export Now is left out too,
// but a second click on it returns at once because running_ is set. The range and step options are
// disabled through their frame, SSFrame2_0.
void ExportListForm::SetRunControls(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{SSCommand9, SSCommand8_0, SSCommand8_1, Command5_0, Command5_1,
                                                      SSOption6, SSOption7, SSOption8, SSOption9, SSFrame2_0, SSFrame4,
                                                      SSFrame5, SSOption1, SSOption2, TabParameters, TabElements,
                                                      TabLayerData, TabMeanLayers})
        w->setEnabled(on);
    if (!on) ResetRangeControls();
}

// Returns the chosen path, or an empty string when the dialog is cancelled, which the caller takes
// as giving up the export. Paths.DriveFileName is put back afterwards, so the dialog cannot change
// it.
std::string ExportListForm::ChooseExportFile() {
    platform::FileDialogRequest r;
    r.filter = ExportFilter();
    r.filterIndex = 1;
    r.initialFolder = Paths.DriveDump;
    r.fileName = ProposedExportName();
    r.overwritePrompt = true;
    const std::string kept = Paths.DriveFileName;
    const auto chosen = platform::CurrentPrompts().SaveFile(r);
    Paths.DriveFileName = kept;
    return chosen ? *chosen : std::string();
}

// The single road for the button, the timer and the hidden export. It checks the state, fixes the
// range, finds the path, runs, reports and closes. Returns that show a notice leave the window
// open for a correction; the other ends of an attempt close it.
void ExportListForm::SSCommand2_Click() {
    WHATSUB("SSCommand2_Click");
    // Stopped first, so that a click or a direct call made before the 100 ms are over is not
    // followed by a second start.
    Timer1->stop();
    // A second start while the run is on is ignored.
    if (XL.ExportRunning == -1 || running_) return;
    if (XL.RowEditing == -1) {
        Notice("You must first complete the Mean Layer editing by selecting the 'Save Changes' or 'Cancel' buttons "
               "before exporting.",
               platform::style::Information, "Edit notice");
        return;
    }
    Pgm.AutoDirUpdate = -1;
    SaveSystem();
    Pgm.AutoDirUpdate = 0;
    if (Index.NumVelts == 0 && !plottedOnly_) return Close();
    // Back to 1 before the range is read, so that a step from an earlier attempt does not carry
    // over into a plotted-only or whole-file export.
    XL.SoundingStep = 1;
    // The order of the tests matters: ReadRange is called just for an attended run with a range or
    // step chosen. A batch has its range from SetBatchRange instead.
    if (!BatchRun() && XL.Set.ExportCount == -1 &&
        !ReadRange(platform::FromQString(Text1_0->text()), platform::FromQString(Text2_0->text()),
                   platform::FromQString(Text1_1->text()), platform::FromQString(Text2_1->text()), Index.NumVelts)) {
        Notice("Selected sounding range is not valid.", platform::style::Information, Snd.VELTNAME);
        return;
    }
    // The bounds of a whole-file export are taken afresh from the index. A count of 1 is skipped
    // because its handler has already set both bounds to 1.
    if (!BatchRun() && XL.Set.ExportCount != -1 && XL.Set.ExportCount != 1) {
        XL.FirstSounding = 1;
        XL.LastSounding = Index.NumVelts;
    }
    // A file of empty records is no export: the run says what to choose, and writes nothing;
    // the window stays for the choice.
    if (!SomethingToExport()) {
        XW.F_s.clear();
        if (!BatchRun()) {
            Notice(kNothingSelected, platform::style::Exclamation, "VELT Data Export");
            return;
        }
        // A run nobody attends says it once, in the record of what it did not write.
        RunOutputs.DidNotWrite(std::string("No data export: ") + kNothingSelected);
        return Close();
    }
    if (BatchRun()) {
        XL.ExportPath = BatchExportPath();
    } else {
        XL.ExportPath = ChooseExportFile();
        if (!XL.ExportPath.empty()) {
            // Keeps the folder with its slash: "/data/out/a.csv" gives "/data/out/". Without a
            // slash, rfind returns npos, adding 1 wraps to 0, and the folder becomes empty. A
            // batch path does not pass here, so it leaves the user's folder alone.
            Paths.DriveDump = XL.ExportPath.substr(0, XL.ExportPath.rfind('/') + 1);
            SaveSys();
        }
    }
    if (XL.ExportPath.empty()) {
        XW.F_s.clear();
        return Close();
    }
    // Controls and running_ are switched before RunExport because events can be handled during it;
    // from here on Cancel and Esc mean stop.
    SetRunControls(false);
    running_ = true;
    // The hourglass over the window while the soundings are exported.
    platform::SetMousePointer(this, platform::pointer::Hourglass);
    try {
        RunExport(Services(this));
    } catch (const vb::RuntimeError& e) {
        // The normal pointer returns before the notice, so the user does not answer it under an
        // hourglass.
        platform::SetMousePointer(this, platform::pointer::Default);
        Notice(e.what(), platform::style::Exclamation, "VELT Data Export");
        // A failed run is treated like a stopped one from here on: no upload, no report, and an
        // empty XW.F_s.
        EncoderOpen.StopLoop = -1;
    }
    running_ = false;
    platform::SetMousePointer(this, platform::pointer::Default);
    if (EncoderOpen.StopLoop != -1) {
        if (XW.BatchExport && XW.BatchExportUpload) ExportUpload.UploadExport(XL.ExportPath);
        hide();
        // The report text is left in Words for a batch as well, although the box itself appears
        // just in an attended run.
        Words.MSG = ReportText();
        Words.MsgTitle = "VELT Data Export";
        if (!BatchRun()) {
            InfoBoxx();
            // The rejected soundings come as a second message after the report. Their text is
            // handed over in Words.OtherMSG, and a message box serves when no Notes handler is
            // installed.
            if (XL.RejectCount > 0) {
                Words.MSG = "DataDump";
                Words.OtherMSG = XL.RejectText;
                XL.RejectText.clear();
                if (CommandWindows.Notes) CommandWindows.Notes();
                else platform::CurrentPrompts().MsgBox(Words.OtherMSG, platform::style::Information, " VELT");
            }
        }
    }
    // The file is named for the upload and the run's report only when it was written.
    if (EncoderOpen.StopLoop != -1) XW.F_s = XL.ExportPath;
    else XW.F_s.clear();
    Close();
}

void ShowAdvancedExport() { platform::Forms::Show("ExportList", true); }

void WriteHiddenExport() {
    // Has to be set before the load, because Form_Load reads the word and clears it.
    Words.OtherMSG = "hide";
    auto& f = platform::Forms::Load<ExportListForm>("ExportList");
    // The load armed the window's start timer; the run is taken at once instead, so that it
    // ends inside the batch step that asked for it and no later event finds the batch gone.
    QPointer<ExportListForm> window = &f;
    window->SSCommand2_Click();
    // The export normally closes the window itself, and the QPointer then turns null if the form
    // was destroyed. This unload covers the returns that leave the window loaded.
    if (window && platform::Forms::IsLoaded("ExportList")) platform::Forms::Unload("ExportList");
}

void RegisterExportListWindow() { platform::Forms::Register<ExportListForm>("ExportList"); }

}  // namespace velt
