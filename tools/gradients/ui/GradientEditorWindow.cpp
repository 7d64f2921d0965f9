/*
 * Builds the gradient editor form and turns clicks, typing and pen drags into changes of the
 * global Gradient, shared with the drawing, file and edit functions. A caller fills GradientCall;
 * Form_Load and Form_Activate pick the gradient, ImageCombo1_Click loads it, and Form_Unload
 * leaves the resulting name in GradientCall.F_s. Handlers change the table first, then call
 * DrawBar for the bar and RefreshPens for the pens; the latter also ends a naming. ColorsChanged,
 * PensMoved and MidsMoved decide whether Apply can close at once, while Words.MSG and
 * Words.AbortMSG carry signals between handlers.
 */
#include "tools/gradients/ui/GradientEditorWindow.h"

#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>

#include "core/DiagnosticLog.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/HelpAccess.h"
#include "core/InputChecks.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "diagram/DrawText.h"
#include "diagram/FontPalette.h"
#include "diagram/Gradients.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "tools/gradients/GradientEdits.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

constexpr int kPenPx = 16, kPenHeightPx = 28;  // a pen picture
// The pen strips are 5000 units wide, so a pixel is 10 units and a 16 pixel pen covers 160.
constexpr int kStripPx = 500;                  // the bar and the pen strips
// Measured from the top of a colour pen, at 15 twips to the pixel: a press in the top 8 pixels
// erases.
constexpr double kEraserTwips = 120;
const std::string kStepTitle = "Gradient Type = Step Mode";

// The parent owns the button and deletes it with the window. The object name lets findChild reach
// it.
QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

// Widget and drawing surface get the same pixel size, so a drawing scaled to the surface fills the
// view.
platform::SurfaceView* View(const char* name, int w, int h, QWidget* parent) {
    auto* v = new platform::SurfaceView(parent);
    v->setObjectName(name);
    v->setFixedSize(w, h);
    v->surface().Resize(w, h);
    return v;
}

int Msg(const std::string& text, int style, const std::string& title) {
    return platform::CurrentPrompts().MsgBox(text, style, title);
}

// The file name is appended to Paths.DriveP as it is, so that path has to end in a slash.
void Sound(const char* wav, bool wait) { platform::CurrentServices().PlaySound(Paths.DriveP + wav, wait); }

std::string Q(const QLineEdit* e) { return platform::FromQString(e->text()); }

// With position 0 rfind can match at the very start alone: "P_ Default" is a preset, "My P_x" is
// not.
bool IsPreset(const std::string& name) { return name.rfind("P_", 0) == 0; }

// The gradient name: the file name without its four-character extension.
std::string NameOf(const std::string& file) { return file.size() > 4 ? file.substr(0, file.size() - 4) : file; }

// Starts again from 0 at midnight, so a later time can be the smaller number; the drag handlers
// allow for that.
double SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

}  // namespace

// Creates the controls and connects their signals, but loads no gradient; Form_Load does that.
// Controls get object names for lookups with findChild, and Qt's parent links own them.
GradientEditor::GradientEditor() : platform::Form("GradientEditor") {
    setWindowTitle(" VELT Gradient Editor");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);

    auto* library = new QGroupBox("Gradient Library", area);
    auto* lib = new QGridLayout(library);
    Check1 = new QCheckBox(" List Preset (P_) gradients", library);
    Check1->setObjectName("Check1");
    Text1 = new QLineEdit(library);
    Text1->setObjectName("Text1");
    // The name box shows the chosen gradient and accepts typing only while Naming has it open.
    Text1->setReadOnly(true);
    ImageCombo1 = new QComboBox(library);
    ImageCombo1->setObjectName("ImageCombo1");
    ImageCombo1->setIconSize(QSize(100, 12));
    SSCommand4 = Button("SSCommand4", "New", library);
    SSCommand5 = Button("SSCommand5", "Save As", library);
    SSCommand6 = Button("SSCommand6", "Apply", library);
    SSCommand3 = Button("SSCommand3", "Delete", library);
    SSCommand7 = Button("SSCommand7", "Help", library);
    SSCommand10 = Button("SSCommand10", "Export", library);
    SSCommand10->setToolTip("Export a gradient file from your Gradient Library");
    SSCommand11 = Button("SSCommand11", "Import", library);
    SSCommand11->setToolTip("Import a gradient file into your Gradient Library");
    SSCommand12 = Button("SSCommand12", "Video", library);
    lib->addWidget(Check1, 0, 0, 1, 2);
    lib->addWidget(ImageCombo1, 1, 0, 1, 4);
    lib->addWidget(Text1, 2, 0, 1, 4);
    int c = 0;
    for (QPushButton* b : {SSCommand4, SSCommand5, SSCommand6, SSCommand3}) lib->addWidget(b, 3, c++);
    c = 0;
    for (QPushButton* b : {SSCommand7, SSCommand10, SSCommand11, SSCommand12}) lib->addWidget(b, 4, c++);
    column->addWidget(library);

    auto* colours = new QGroupBox("Gradient Colors", area);
    colours->setObjectName("SSFrame1");
    auto* col = new QVBoxLayout(colours);
    Picture3 = View("Picture3", kStripPx, kPenHeightPx, colours);
    Picture1 = View("Picture1", kStripPx, 24, colours);
    Picture7 = View("Picture7", kStripPx, 24, colours);
    Picture4 = View("Picture4", kStripPx, kPenHeightPx, colours);
    // Fifteen colour pens, counted from 0 as in GradientPenColor. They are children of the strip,
    // so their x is a position along it, and the event filter sends their mouse events to this
    // form.
    for (int k = 0; k < 15; ++k) {
        Picture6[size_t(k)] = View(("Picture6_" + std::to_string(k)).c_str(), kPenPx, kPenHeightPx, Picture3);
        Picture6[size_t(k)]->hide();
        Picture6[size_t(k)]->installEventFilter(this);
    }
    // Fifteen colours have at most 14 segments. Segments count from 1, so segment s has its pen at
    // index s - 1.
    for (int s = 0; s < 14; ++s) {
        Picture5[size_t(s)] = View(("Picture5_" + std::to_string(s)).c_str(), kPenPx, kPenHeightPx, Picture4);
        Picture5[size_t(s)]->hide();
        Picture5[size_t(s)]->installEventFilter(this);
    }
    Label5 = new QLabel("Must add at least 2 colors to display a gradient", colours);
    Label5->setObjectName("Label5");
    Label6 = new QLabel("You must now assign \"Gradient Scaling\" values for Min, Max, and Interval.", colours);
    Label6->setObjectName("Label6");
    Label6->hide();
    SSCommand8 = Button("SSCommand8", "Add a Color", colours);
    SSCommand1 = Button("SSCommand1", "Evenly space colorbands", colours);
    SSCommand2 = Button("SSCommand2", "Evenly space mid-points", colours);
    for (QWidget* w : std::initializer_list<QWidget*>{Picture3, Picture1, Picture7, Picture4, Label5, Label6})
        col->addWidget(w);
    auto* spacing = new QHBoxLayout();
    for (QPushButton* b : {SSCommand8, SSCommand1, SSCommand2}) spacing->addWidget(b);
    col->addLayout(spacing);
    column->addWidget(colours);

    auto* options = new QGroupBox("Gradient Options", area);
    options->setObjectName("SSFrame2");
    auto* opt = new QHBoxLayout(options);
    auto* scaling = new QGroupBox("Gradient Scaling", options);
    auto* sc = new QVBoxLayout(scaling);
    Option1 = new QRadioButton("Automatic", scaling);
    Option1->setObjectName("Option1");
    Option2 = new QRadioButton("Manual", scaling);
    Option2->setObjectName("Option2");
    SSCheck2 = new QCheckBox(" Logarithmic scale", scaling);
    SSCheck2->setObjectName("SSCheck2");
    Frame2 = new QWidget(scaling);
    Frame2->setObjectName("Frame2");
    auto* boxes = new QGridLayout(Frame2);
    Text2 = new QLineEdit(Frame2);
    Text2->setObjectName("Text2");
    Text3 = new QLineEdit(Frame2);
    Text3->setObjectName("Text3");
    Text4 = new QLineEdit(Frame2);
    Text4->setObjectName("Text4");
    Label4 = new QLabel("Interval:", Frame2);
    boxes->addWidget(new QLabel("Min:", Frame2), 0, 0);
    boxes->addWidget(Text2, 0, 1);
    boxes->addWidget(new QLabel("Max:", Frame2), 1, 0);
    boxes->addWidget(Text3, 1, 1);
    boxes->addWidget(Label4, 2, 0);
    boxes->addWidget(Text4, 2, 1);
    SSCommand9 = Button("SSCommand9", "Apply", Frame2);
    boxes->addWidget(SSCommand9, 3, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{Option1, Option2, SSCheck2, Frame2}) sc->addWidget(w);
    auto* type = new QGroupBox("Gradient Type", options);
    auto* ty = new QVBoxLayout(type);
    Option3 = new QRadioButton("Step", type);
    Option3->setObjectName("Option3");
    Option4 = new QRadioButton("Smooth", type);
    Option4->setObjectName("Option4");
    auto* spin = new QHBoxLayout();
    SpinDown = Button("SpinDown", "-", type);
    SpinUp = Button("SpinUp", "+", type);
    SSPanel1 = new QLabel(type);
    SSPanel1->setObjectName("SSPanel1");
    SSPanel1->setToolTip("Steps per colorband");
    spin->addWidget(SpinDown);
    spin->addWidget(SSPanel1);
    spin->addWidget(SpinUp);
    SSCheck1 = new QCheckBox(" Auto-balance Max/Min limits", type);
    SSCheck1->setObjectName("SSCheck1");
    for (QCheckBox* b : {SSCheck1, SSCheck2}) b->setToolTip("Option can not be changed for Preset (P) gradients");
    ty->addWidget(Option3);
    ty->addWidget(Option4);
    ty->addLayout(spin);
    ty->addWidget(SSCheck1);
    opt->addWidget(scaling);
    opt->addWidget(type);
    column->addWidget(options);
    // Its 100 by 12 pixels match the icon size of the combo box, for which GradientPreview draws
    // here.
    Picture2 = View("Picture2", 1000 / 10, 12, area);  // the hidden preview picture
    Picture2->hide();
    SetClientArea(area);

    // clicked comes from a press, not from setChecked. Code that switches an option itself
    // therefore has to call the handler as well, as ImageCombo1_Click does.
    auto on = [this](QAbstractButton* b, void (GradientEditor::*f)()) {
        connect(b, &QAbstractButton::clicked, this, [this, f] { (this->*f)(); });
    };
    on(SSCommand4, &GradientEditor::SSCommand4_Click);
    on(SSCommand5, &GradientEditor::SSCommand5_Click);
    on(SSCommand6, &GradientEditor::SSCommand6_Click);
    on(SSCommand3, &GradientEditor::SSCommand3_Click);
    on(SSCommand7, &GradientEditor::SSCommand7_Click);
    on(SSCommand10, &GradientEditor::SSCommand10_Click);
    on(SSCommand11, &GradientEditor::SSCommand11_Click);
    on(SSCommand12, &GradientEditor::SSCommand12_Click);
    on(SSCommand8, &GradientEditor::SSCommand8_Click);
    on(SSCommand1, &GradientEditor::SSCommand1_Click);
    on(SSCommand2, &GradientEditor::SSCommand2_Click);
    on(SSCommand9, &GradientEditor::SSCommand9_Click);
    on(Check1, &GradientEditor::Check1_Click);
    on(SSCheck1, &GradientEditor::SSCheck1_Click);
    on(SSCheck2, &GradientEditor::SSCheck2_Click);
    on(Option1, &GradientEditor::Option1_Click);
    on(Option2, &GradientEditor::Option2_Click);
    on(Option3, &GradientEditor::Option3_Click);
    on(Option4, &GradientEditor::Option4_Click);
    on(SpinDown, &GradientEditor::SpinButton1_SpinDown);
    on(SpinUp, &GradientEditor::SpinButton1_SpinUp);
    // activated fires when the user picks an entry, not on setCurrentIndex, so refilling the list
    // does not load a gradient.
    connect(ImageCombo1, qOverload<int>(&QComboBox::activated), this, [this](int) { ImageCombo1_Click(); });
    // textEdited fires for typing but not for setText or clear, so filling the box by code does
    // not count as naming.
    connect(Text1, &QLineEdit::textEdited, this, [this] { Text1_Change(); });
    connect(Text2, &QLineEdit::editingFinished, this, [this] {
        Gradient.ScaleMin = static_cast<float>(vb::Val(Q(Text2)));
        if (auto t = LogIntervalText(Q(Text2), KeptInterval)) {
            // The typed interval is kept before "n/a" replaces it. The second test stops "n/a"
            // itself from being kept when the box already shows it.
            if (*t == "n/a" && Text4->text() != "n/a") KeptInterval = Q(Text4);
            Text4->setText(platform::ToQString(*t == "n/a" ? *t : KeptInterval));
        }
    });
    // Enter moves on to the next control, as Tab does.
    for (QLineEdit* box : {Text2, Text3, Text4})
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(Text3, &QLineEdit::editingFinished, this,
            [this] { Gradient.ScaleMax = static_cast<float>(vb::Val(Q(Text3))); });
    connect(Text4, &QLineEdit::editingFinished, this,
            [this] { Gradient.ScaleInterval = static_cast<float>(vb::Val(Q(Text4))); });
}

// How far the bar starts to the right of the pen strip, at 15 twips to the pixel; 0 when they are
// aligned. The pen functions use it to convert between a pen's place and a position on the bar.
int GradientEditor::Offset() const { return vb::CLng(Picture1->x() * 15.0 - Picture3->x() * 15.0); }

// Half a pen in strip units: 8 pixels * 5000 / 500 = 80. Added to a pen's left edge it gives the
// centre, which marks the position.
double GradientEditor::Half() const { return kPenPx / 2.0 * 5000.0 / kStripPx; }

void GradientEditor::ClickSound() { Sound("click_menu.wav", true); }

// Takes the request from GradientCall, installs the preview hook and runs the first activation
// itself. The hook has to be in place before Form_Activate, because building the list makes the
// preview pictures.
void GradientEditor::Form_Load() {
    WHATFORM("GradientEditor");
    LogCheck("GradientEditor:Form_Load:100");
    // The caller's drawing scale is kept here and given back in Form_Unload.
    keptDrawScale_ = Draw.DrawScale;
    Draw.DrawScale = 1;
    std::string suffix;
    auto& call = GradientCall;
    // An empty name means no parameter is waiting for a gradient: the default preset is shown and
    // Apply is hidden.
    if (!call.F_s.empty()) {
        LibraryOnly = false;
        suffix = "(for " + call.A_s + ")";
    } else {
        LibraryOnly = true;
        call.F_s = std::string(kDefaultGradientFile);
        SSCommand6->hide();
    }
    // GradientName follows later saves, while OpeningName stays as it is here, to be returned if
    // the window closes without Apply.
    GradientName = OpeningName = call.F_s;
    setWindowTitle(platform::ToQString("VELT Gradient Editor " + suffix));
    ParameterName = call.A_s;
    // A preset turns manual scaling off whatever the caller passed. The option is then emptied so
    // that the next opening does not inherit it.
    ManualWord = IsPreset(GradientName) ? "no" : call.OptionMSG;
    call.OptionMSG.clear();
    if (ManualWord == "no") {
        Gradient.ManualScale = 0;
        Option2->setText("Manual is not available");
    }
    LogCheck("GradientEditor:Form_Load:200");
    GetGradientSettings();
    // Positions are stored in twips, 15 to the pixel. A top below 10 is raised to 10, which
    // divides to pixel 0, so the window does not start above the screen.
    move(static_cast<int>(Gradient.EditorLeft / 15), static_cast<int>(std::max<long>(Gradient.EditorTop, 10) / 15));
    resize(8300 / 15, height());
    LogCheck("GradientEditor:Form_Load:300");
    // Draws the gradient now in memory into the hidden picture and saves it in the user folder
    // under its list number, so number 3 becomes Gradient03.bmp. LoadGradientListing reads the
    // same names as icons. The function holds this window, so Form_Unload has to clear it.
    GradientPreview = [this](int16_t number) {
        platform::Surface& s = Picture2->surface();
        s.Cls();
        s.Scale(0, 0, 1000, 10);
        // ColorIt paints on the global drawing surface, so the previous one is kept and put back
        // around the call.
        platform::Surface* kept = Draw.DrawSurface;
        Draw.DrawSurface = &s;
        Gradient.RedrawSegment = 0;
        ColorIt();
        Draw.DrawSurface = kept;
        Picture2->surface().image().save(
            platform::PathToQString(Paths.DriveUser + "Gradient" + vb::Format(number, "00") + ".bmp"), "BMP");
    };
    ArrangeLayout();
    LogCheck("GradientEditor:Form_Load:400");
    Form_Activate();
    // The window's own activation when it is shown follows at once: it finds all done.
    justLoaded_ = true;
}

void GradientEditor::Form_Activate() {
    // The flag swallows one activation, the one that follows Form_Load; without it the list and
    // its pictures would be built twice on opening.
    if (justLoaded_) {
        justLoaded_ = false;
        return;
    }
    LogCheck("GradientEditor:Form_Activate:100");
    GetGradients();
    ColorsChanged = PensMoved = MidsMoved = false;
    // While FormBusy is set, Text1_Change returns at once and Check1_Click does not rebuild the
    // list, so filling the controls by code is not taken for user input.
    FormBusy = true;
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Text4->clear();
    const char last = GradientName.empty() ? ' ' : GradientName.back();
    // A name ending in d is a preset's .grd file. Presets must then be listed, and the box is
    // locked so that the gradient in use cannot be hidden.
    if (last == 'd' || last == 'D') {
        Gradient.ListPresets = 1;
        Check1->setEnabled(false);
    }
    Check1->setChecked(Gradient.ListPresets == 1);
    FormBusy = false;
    LogCheck("GradientEditor:Form_Activate:200");
    ImageCombo1->setToolTip(platform::ToQString("Gradient files stored in: " + GradientFolderPath()));
    // Comes before the search below, because it drops files that fail to load and so changes the
    // numbers.
    ResetGradientList();
    LogCheck("GradientEditor:Form_Activate:300");
    // Number 1 stands if the wanted name is no longer in the list.
    GradientNumber = 1;
    for (int16_t i = 1; i <= Gradient.GradientCount; ++i)
        if (Gradient.GradientList(i) == GradientName) GradientNumber = i;
    // Numbers count the presets first. With 5 presets hidden, gradient 7 is the second entry, at
    // index 1.
    const int entry = Gradient.ListPresets == 1 ? GradientNumber : GradientNumber - Gradient.PresetCount;
    ImageCombo1->setCurrentIndex(entry - 1);
    ImageCombo1_Click();
    LogCheck("GradientEditor:Form_Activate:400");
}

// Hands the results back: window position, state file, gradient name and the caller's drawing
// scale.
void GradientEditor::Form_Unload(int&) {
    Gradient.EditorTop = std::lround(y() * 15.0);
    Gradient.EditorLeft = std::lround(x() * 15.0);
    // A failed save is reported and the closing goes on, so the lines below still restore the
    // caller's state.
    try {
        SaveGradientSettings();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
    // Apply sets this word just before it unloads. Any other way out returns the opening name,
    // even if another gradient was saved meanwhile.
    if (Words.MSG != "applied button") GradientCall.F_s = OpeningName;
    Draw.DrawScale = keptDrawScale_;
    // The hook refers to this window and must not outlive it.
    GradientPreview = nullptr;
}

// Loads the chosen gradient and sets the whole window to match. It first empties the editor
// through SSCommand4_Click, then loads the file, and then runs the type and scaling handlers,
// which read what was loaded.
void GradientEditor::ImageCombo1_Click() {
    LogCheck("GradientEditor:ImageCombo1_Click:100");
    // This word tells SSCommand4_Click to leave the selection and ManualWord alone. Without it the
    // handler would set the index to -1 and the load would end at the test below.
    Words.MSG = "gradient";
    SSCommand4_Click();
    Words.MSG.clear();
    const int index = ImageCombo1->currentIndex();
    if (index < 0) return;
    // The reverse of the step in Form_Activate: with 5 presets hidden, index 1 is 1 + 1 + 5 =
    // gradient 7.
    GradientNumber = static_cast<int16_t>(index + 1 + (Gradient.ListPresets == 1 ? 0 : Gradient.PresetCount));
    FormBusy = true;
    Text1->setText(ImageCombo1->itemText(index));
    FormBusy = false;
    LogCheck("GradientEditor:ImageCombo1_Click:200");
    Gradient.RedrawSegment = 0;
    LoadGradientFile(GradientNumber, 0);
    // Element (0, 0) is the number of segments, and n segments have n + 1 colours: 4 give 5 pens.
    PenCount = static_cast<int16_t>(vb::CLng(Gradient.GradientTable(0, 0)) + 1);
    DrawBar();
    LogCheck("GradientEditor:ImageCombo1_Click:300");
    const std::string& name = Gradient.GradientList(GradientNumber);
    if (IsPreset(name)) {
        ManualWord = "no";
        Gradient.ManualScale = 0;
        Option2->setText("Manual is not available");
    } else {
        ManualWord.clear();
        Option2->setText("Manual");
    }
    LogCheck("GradientEditor:ImageCombo1_Click:400");
    SSCheck1->setChecked(Gradient.AutoBalance == 1);
    // A preset cannot be altered or exported, so its balance option and the Export button are off.
    SSCheck1->setEnabled(!IsPreset(name));
    SSCommand10->setEnabled(!IsPreset(name));
    LogCheck("GradientEditor:ImageCombo1_Click:500");
    // setChecked runs no handler, so the one that fits the loaded type is called as well.
    if (Gradient.StepMode == 1) {
        Option3->setChecked(true);
        Option3_Click();
    } else {
        Option4->setChecked(true);
        Option4_Click();
    }
    LogCheck("GradientEditor:ImageCombo1_Click:600");
    if (ManualWord != "no" && Gradient.ManualScale != 0) {
        LogCheck("GradientEditor:ImageCombo1_Click:502");
        Option2->setChecked(true);
        Option2_Click();
        // The boxes are filled again from the loaded scale before Apply, which checks their text.
        // By now "autostart" is gone, so a bad stored scale is reported here.
        Text2->setText(platform::ToQString(vb::Trim(vb::Str(Gradient.ScaleMin))));
        Text3->setText(platform::ToQString(vb::Trim(vb::Str(Gradient.ScaleMax))));
        Text4->setText(platform::ToQString(vb::Trim(vb::Str(Gradient.ScaleInterval))));
        KeptInterval = Q(Text4);
        SSCommand9_Click();
    } else {
        LogCheck("GradientEditor:ImageCombo1_Click:501");
        Option1->setChecked(true);
        Option1_Click();
        Text2->clear();
        Text3->clear();
        Text4->clear();
    }
    LogCheck("GradientEditor:ImageCombo1_Click:700");
    // The type handlers above set ColorsChanged. Clearing the flags after them keeps a freshly
    // loaded gradient unchanged; otherwise Apply would demand a new name for it.
    ColorsChanged = PensMoved = MidsMoved = false;
    RefreshPens();
    LogCheck("GradientEditor:ImageCombo1_Click:800");
    // With the library alone Apply is hidden and needs neither enabling nor focus.
    if (!LibraryOnly) {
        SSCommand6->setEnabled(true);
        SSCommand6->setFocus();
    }
    Option3->setEnabled(true);
    Option2->setEnabled(true);
    Label5->hide();
    LogCheck("GradientEditor:ImageCombo1_Click:900");
}

// Repaints the bar on a scale of 1000 by 10. Unlike the preview hook it leaves Draw.DrawSurface on
// the bar; the opener in RegisterGradientEditor puts the caller's surface back.
void GradientEditor::DrawBar() {
    platform::Surface& s = Picture1->surface();
    s.Cls();
    s.Scale(0, 0, 1000, 10);
    Draw.DrawSurface = &s;
    Screen.ws = 1;
    ColorIt();
    Picture1->update();
}

void GradientEditor::Check1_Click() {
    // Set before the list is refilled, because the listing and the step from index to gradient
    // number both depend on it.
    Gradient.ListPresets = Check1->isChecked() ? 1 : 0;
    if (FormBusy) return;
    LoadGradientListing();
    // The refilled list has no selection, so the editor is emptied to match.
    SSCommand4_Click();
}

void GradientEditor::Option1_Click() {
    // Set first, since ArrangeLayout reads it to decide whether the scale strip is shown.
    Gradient.ManualScale = 0;
    ArrangeLayout();
    Frame2->hide();
    Label6->hide();
    SSCheck1->setEnabled(true);
    SSCheck2->hide();
}

// Switches to manual scaling, or explains why it cannot and goes back to Automatic. RefreshPens
// calls it again while the manual scale is on, so it refills the boxes from Gradient.
void GradientEditor::Option2_Click() {
    if (ManualWord == "no") {
        Msg("This option is not available to most pre-defined gradients, or this specific parameter, while others "
            "only use predefined gradient labels.",
            platform::style::Information, "Not available for " + ParameterName);
        Option1->setChecked(true);
        Option1_Click();
        return;
    }
    Gradient.ManualScale = 1;
    ArrangeLayout();
    Frame2->show();
    Text2->setText(platform::ToQString(vb::Trim(vb::Str(Gradient.ScaleMin))));
    Text3->setText(platform::ToQString(vb::Trim(vb::Str(Gradient.ScaleMax))));
    Text4->setText(platform::ToQString(vb::Trim(vb::Str(Gradient.ScaleInterval))));
    KeptInterval = Q(Text4);
    // Mutes the check that follows: a new scale of 0, 0, 0 cannot pass, and the user has had no
    // chance to type yet. It is cleared afterwards because a check that passes leaves it set.
    Words.AbortMSG = "autostart";
    SSCommand9_Click();
    Words.AbortMSG.clear();
    if (Text4->text() == "0") {
        Picture7->hide();  // no strip until the values are given
        Label6->show();
    }
    // Balanced limits belong to automatic scaling, so the option is switched off and locked until
    // Option1_Click frees it.
    Gradient.AutoBalance = 0;
    SSCheck1->setChecked(false);
    SSCheck1->setEnabled(false);
    SSCheck2->show();
    SSCheck2->setChecked(Gradient.LogScale == 1);
    // On a logarithmic scale the box may have to show "n/a". KeptInterval already holds the
    // number, so nothing is lost.
    if (auto t = LogIntervalText(Q(Text2), KeptInterval)) Text4->setText(platform::ToQString(*t));
}

void GradientEditor::Option4_Click() {
    // Set before the redraw and RefreshPens: pens stand at their table positions in Smooth mode,
    // but evenly spread in Step mode.
    Gradient.StepMode = 0;
    ColorsChanged = true;
    SpinDown->setEnabled(false);
    SpinUp->setEnabled(false);
    SSPanel1->setEnabled(false);
    Picture3->show();
    Picture4->show();
    SSCommand1->show();
    SSCommand2->show();
    Gradient.RedrawSegment = 0;
    DrawBar();
    RefreshPens();
}

void GradientEditor::Option3_Click() {
    Gradient.StepMode = 1;
    ColorsChanged = true;
    SpinDown->setEnabled(true);
    SpinUp->setEnabled(true);
    SSPanel1->setEnabled(true);
    // Spacing has no use while Step mode spreads the pens evenly and refuses to move them.
    SSCommand1->hide();
    SSCommand2->hide();
    // One down and one up again leaves the count as it was, 10 to 9 to 10, while
    // SpinButton1_SpinUp refreshes the number shown. At 25 it also avoids the thump of the limit.
    --Gradient.StepCount;
    SpinButton1_SpinUp();
    Gradient.RedrawSegment = 0;
    DrawBar();
    RefreshPens();
}

void GradientEditor::SpinButton1_SpinDown() {
    if (Gradient.StepCount > 2)
        --Gradient.StepCount;
    else {
        // Sets the count to 2 as well as sounding, which also repairs a value that came in below
        // the limit.
        Gradient.StepCount = 2;
        Sound("thump.wav", false);
    }
    SSPanel1->setText(QString::number(Gradient.StepCount));
    ColorsChanged = true;
    Gradient.RedrawSegment = 0;
    DrawBar();
}

void GradientEditor::SpinButton1_SpinUp() {
    if (Gradient.StepCount < 25) {
        ++Gradient.StepCount;
        // Lifts a count that is still too small after the step, so 0 goes to 1 and then to 2.
        if (Gradient.StepCount < 2) Gradient.StepCount = 2;
    } else {
        Gradient.StepCount = 25;
        Sound("thump.wav", false);
    }
    SSPanel1->setText(QString::number(Gradient.StepCount));
    ColorsChanged = true;
    Gradient.RedrawSegment = 0;
    DrawBar();
}

void GradientEditor::SSCheck1_Click() { Gradient.AutoBalance = SSCheck1->isChecked() ? 1 : 0; }

void GradientEditor::SSCheck2_Click() {
    if (SSCheck2->isChecked()) {
        Gradient.LogScale = 1;
        Text4->setEnabled(false);
        Label4->setEnabled(false);
    } else {
        Gradient.LogScale = 0;
        // Leaving the logarithmic scale brings the number back that "n/a" had replaced.
        if (Text4->text() == "n/a") Text4->setText(platform::ToQString(KeptInterval));
        Text4->setEnabled(true);
        Label4->setEnabled(true);
    }
    if (auto t = LogIntervalText(Q(Text2), KeptInterval)) {
        // Keeps the number in the box before it is overwritten, but not when the box already shows
        // "n/a", which would lose the number for good.
        if (*t == "n/a" && Text4->text() != "n/a") KeptInterval = Q(Text4);
        Text4->setText(platform::ToQString(*t));
    }
}

// Val reads a leading number, so a box without one, such as "n/a", stores 0.
void GradientEditor::StoreScaleBoxes() {
    // The boxes give up the focus to the button before it is pressed: their values are stored.
    Gradient.ScaleMin = static_cast<float>(vb::Val(Q(Text2)));
    Gradient.ScaleMax = static_cast<float>(vb::Val(Q(Text3)));
    Gradient.ScaleInterval = static_cast<float>(vb::Val(Q(Text4)));
}

// Checks the three boxes and draws the strip of ticks and labels. A failed check returns early and
// leaves the strip as it was. The values are stored first, so Gradient keeps what was typed even
// if it is refused.
void GradientEditor::SSCommand9_Click() {
    StoreScaleBoxes();
    const ScaleCheck r = CheckManualScale(Q(Text2), Q(Text3), Q(Text4));
    if (!r.ok) {
        // The mute word is used up by the first failure, so the next press reports its error.
        if (Words.AbortMSG == "autostart")
            Words.AbortMSG.clear();
        else
            Msg(r.message, platform::style::Information, "Input error");
        // Set when the interval does not divide the range: with 0 to 1, a typed 0.3 gives way to
        // the last kept value.
        if (r.restoreInterval) Text4->setText(platform::ToQString(KeptInterval));
        return;
    }
    Label6->hide();
    Picture7->show();
    platform::Surface& s = Picture7->surface();
    s.Cls();
    // The plan is laid out in twips, 15 to the pixel, so the 500 pixel strip is 7500 wide.
    s.ScaleReset();
    const double width = Picture7->width() * 15.0, bar = Picture1->width() * 15.0;
    const ScaleStripPlan plan = PlanScaleStrip(r.intervals, width, bar);
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &s;
    Fontz(plan.font == ScaleFont::Large ? Fonts.FontArial5 : plan.font == ScaleFont::Medium ? Fonts.FontArial4
                                                                                             : Fonts.FontArial3);
    // Each tick gets its line, 100 long, while a label is printed below it at 120 where the plan
    // has one.
    for (const ScaleTick& t : plan.ticks) {
        s.Line(t.x, 0, t.x, 100, 0);
        if (!t.label.empty()) CenterText(t.label, static_cast<int16_t>(vb::CLng(t.x)), 120, 0);
    }
    Draw.DrawSurface = kept;
    Picture7->update();
}

void GradientEditor::ArrangeLayout() {
    // The bar is 1000 units wide, the pen strips 5000; a manual scale puts its strip between
    // the bar and the midpoint pens, which moves them and everything below down.
    const int k = Gradient.ManualScale == 1 ? 1 : 0;
    Picture3->surface().Scale(0, 0, 5000, kPenHeightPx * 15);
    Picture4->surface().Scale(0, 0, 5000, kPenHeightPx * 15);
    Picture7->setVisible(k == 1);
    resize(8300 / 15, (6675 + 350 * k) / 15);
}

// ---- Library ------------------------------------------------------------------------------

void GradientEditor::ResetGradientList() {
    LogCheck("GradientEditor:ResetGradientList:100");
    auto& g = Gradient;
    std::vector<std::string> kept;
    // Loads each file once, which also makes its preview, and closes the gaps of those that fail.
    // With three files and a bad second one, the third moves to place 2 and the count becomes 2.
    for (int16_t i = 1; i <= g.GradientCount; ++i) {
        const int16_t at = static_cast<int16_t>(kept.size() + 1);
        // Entry i moves up to `at` when an earlier one failed: its picture is made under the
        // number it keeps in the list.
        const std::string name = g.GradientList(i);
        // The target is never beyond i, so no entry that is still to be read gets overwritten.
        g.GradientList(at) = name;
        if (LoadGradientFile(at, 1)) kept.push_back(name);
    }
    g.GradientCount = static_cast<int16_t>(kept.size());
    // Cut to the new count so that no stale names stay behind the last entry, and before the
    // listing that walks the array.
    g.GradientList.redimPreserve(g.GradientCount);
    LoadGradientListing();
    LogCheck("GradientEditor:ResetGradientList:200");
}

void GradientEditor::LoadGradientListing() {
    LogCheck("GradientEditor:LoadGradientListing:100");
    // The caller may have set the flag already, so the old value is put back rather than false.
    const bool before = FormBusy;
    FormBusy = true;
    ImageCombo1->clear();
    for (int16_t i = 1; i <= Gradient.GradientCount; ++i) {
        const std::string& file = Gradient.GradientList(i);
        // Hidden presets are skipped but i still counts them, so the icon number below matches the
        // picture made for that gradient.
        if (Gradient.ListPresets != 1 && vb::UCase(vb::Right(file, 3)) != "GRX") continue;
        const QIcon icon(platform::PathToQString(Paths.DriveUser + "Gradient" + vb::Format(i, "00") + ".bmp"));
        ImageCombo1->addItem(icon, platform::ToQString(file.substr(0, file.rfind('.'))));
    }
    // A combo box selects the first item added to it while empty; this leaves the choice to the
    // caller.
    ImageCombo1->setCurrentIndex(-1);
    FormBusy = before;
    LogCheck("GradientEditor:LoadGradientListing:200");
}

// Empties the editor. It serves the New button and, with Words.MSG set to "gradient", the start of
// loading a gradient, which needs the selection kept.
void GradientEditor::SSCommand4_Click() {
    auto& g = Gradient;
    if (Words.MSG != "gradient") {
        ImageCombo1->setCurrentIndex(-1);
        ManualWord = "yes";
        Option2->setText("Manual");
    }
    // No segments and no pens: the two counts have to be reset together.
    g.GradientTable(0, 0) = 0;
    PenCount = 0;
    g.StepCount = 2;
    g.ManualScale = 0;
    g.ScaleMin = g.ScaleMax = g.ScaleInterval = 0;
    g.StepMode = 0;
    Option1->setChecked(true);
    Option4->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Option3, Option2, SSPanel1, SpinDown, SpinUp, SSCommand1,
                                                     SSCommand2})
        w->setEnabled(false);
    SSCheck1->setEnabled(true);
    Picture1->surface().Cls();
    Picture1->update();
    FormBusy = true;
    Text1->clear();
    FormBusy = false;
    // Enables the New button and sets the others by pen count, so the lines that switch buttons
    // off have to come after it.
    RefreshPens();
    SSCommand5->setEnabled(false);
    SSCommand4->setEnabled(false);
    if (!LibraryOnly) SSCommand6->setEnabled(false);
    SSCommand8->setFocus();
    // An empty gradient holds no unsaved change. The flags are cleared last, after the calls that
    // could set them.
    ColorsChanged = PensMoved = MidsMoved = false;
    Label5->show();
}

void GradientEditor::Naming(bool on) {
    Text1->setReadOnly(!on);
    if (on) {
        // The shown name is selected, so typing replaces it.
        Text1->selectAll();
        Text1->setFocus();
    }
}

// One button with two steps, told apart by its caption: "Save As" opens the naming and "Ok" saves.
// RefreshPens sets the caption back, so each finished or cancelled naming ends there. A refused
// name returns early and leaves the naming open.
void GradientEditor::SSCommand5_Click() {
    if (SSCommand5->text() == "Save As") {
        Naming(true);
        // While a name is typed the gradient stands still: neither its colours nor its
        // scaling and type can change under the name it is about to be saved as.
        for (QWidget* w : std::initializer_list<QWidget*>{findChild<QWidget*>("SSFrame1"), findChild<QWidget*>("SSFrame2"),
                                                          ImageCombo1, SSCommand4})
            if (w) w->setEnabled(false);
        if (!LibraryOnly) SSCommand6->setEnabled(false);
        SSCommand5->setText("Ok");
        SSCommand3->setEnabled(true);
        SSCommand3->setText("Cancel");
        return;
    }
    const std::string name = Q(Text1);
    // A result of 0 means the name cannot be used for a file.
    if (FileNameCheck(name, 0) == 0) {
        Text1->setFocus();
        platform::CurrentServices().Beep();
        return;
    }
    if (IsPreset(name)) {
        Msg("You must remove the filename P_  prefix." + std::string(vb::CrLf2) + "A Preset Gradient (P_) can not be altered.",
            platform::style::OKOnly, "Gradient name can not begin with P_   ");
        Text1->setFocus();
        return;
    }
    const std::string file = name + ".grx";
    for (int16_t i = 1; i <= Gradient.GradientCount; ++i) {
        // Compared without the extension, so "Mine" meets "Mine.grx", while "Default" does not
        // meet "P_ Default.grd".
        if (NameOf(Gradient.GradientList(i)) != name) continue;
        const int answer = Msg("Do you want to continue with this save?",
                               platform::style::YesNo + platform::style::Question, "Gradient name already exists");
        Text1->setFocus();
        // The naming stays open for another name. On Yes the save goes on and replaces the file.
        if (answer == platform::answer::No) return;
        break;
    }
    try {
        SaveGradientFile(GradientFolderPath() + file);
    } catch (const vb::RuntimeError&) {
        Errors();  // a name the file system refuses
        return;
    }
    // The saved file becomes the current one. Reading the folder again can shift the numbers, so
    // its number is looked up by name below.
    GradientName = file;
    GetGradients();
    ResetGradientList();
    GradientNumber = 1;
    for (int16_t i = 1; i <= Gradient.GradientCount; ++i)
        if (Gradient.GradientList(i) == GradientName) {
            GradientNumber = i;
            break;
        }
    FormBusy = true;
    // Numbers include the presets, combo entries may not: 7 with 5 hidden presets is index 7 - 5 -
    // 1 = 1.
    ImageCombo1->setCurrentIndex((Gradient.ListPresets == 1 ? GradientNumber : GradientNumber - Gradient.PresetCount) - 1);
    Text1->setText(platform::ToQString(name));
    FormBusy = false;
    // The save was asked for by Apply, which now finishes and unloads the window, so nothing more
    // may follow here.
    if (ApplyPending) {
        SSCommand6_Click();
        return;
    }
    // Rebuilding the list loaded the other gradients in turn to make their previews, so the saved
    // one is loaded again.
    LoadGradientFile(GradientNumber, 0);
    ColorsChanged = PensMoved = MidsMoved = false;
    SSCommand10->setEnabled(true);
    // Ends the naming: it unlocks the frames and turns "Ok" back into "Save As".
    RefreshPens();
}

// Closes the window with the chosen gradient if it is stored as shown; otherwise asks for a name
// first and lets the save finish the job through ApplyPending.
void GradientEditor::SSCommand6_Click() {
    // A gradient that cannot be saved, for instance with fewer than two colours, cannot be applied
    // either.
    if (!SSCommand5->isEnabled()) return;
    if ((!Text1->text().isEmpty() && !ColorsChanged && !PensMoved && !MidsMoved) || ApplyPending) {
        GradientName = Gradient.GradientList(GradientNumber);
        GradientCall.F_s = GradientName;
        // Set before Unload, because Form_Unload reads it to decide which name to return.
        Words.MSG = "applied button";
        Unload();
        return;
    }
    std::string text = "Enter a new gradient name before continuing";
    // The extra sentence appears when the change started from a preset, which explains why the old
    // name cannot be used.
    if (GradientNumber > 0 && IsPreset(Gradient.GradientList(GradientNumber)))
        text += std::string(vb::CrLf2) + "A Preset Gradient (P_) can not be altered.";
    if (Msg(text, platform::style::OKCancel, "Gradient name") != platform::answer::OK) return;
    // Opens the naming with "Ok" disabled, unlike the Save As button; Text1_Change enables it when
    // a usable character is typed.
    SSCommand5->setText("Ok");
    SSCommand5->setEnabled(false);
    SSCommand3->setText("Cancel");
    SSCommand3->setEnabled(true);
    SSCommand4->setEnabled(false);
    SSCommand6->setEnabled(false);
    Naming(true);
    ApplyPending = true;
}

void GradientEditor::Text1_Change() {
    if (FormBusy || Text1->text().isEmpty()) return;
    // Looks at the first character that is not a blank and stops there: " a" is judged by the a.
    // The full name is checked when it is saved.
    for (char c : Q(Text1)) {
        if (c == ' ') continue;
        if (FileCharCheck(c)) SSCommand5->setEnabled(true);
        break;
    }
}

// The caption decides: "Cancel" during a naming, "Delete" otherwise.
void GradientEditor::SSCommand3_Click() {
    if (SSCommand3->text() == "Cancel") {
        Text1->clear();
        // Restores the captions and locks of normal editing and also drops a pending Apply.
        RefreshPens();
        return;
    }
    // 0 means that no stored gradient is chosen, as after a deletion.
    if (GradientNumber <= 0) return;
    // A copy, because the list is rebuilt further down.
    const std::string file = Gradient.GradientList(GradientNumber);
    const std::string name = NameOf(file);
    // A gradient still assigned to a parameter is not removed. If the item list could not be read,
    // that is reported before the notice.
    if (const auto notice = GradientInUse(name)) {
        if (notice->missingItems)
            Msg("VELT's 'CrossSectionItems' system file is bad", platform::style::Exclamation, "Contact NIV for assistance.");
        Msg(notice->text, platform::style::Exclamation, notice->title);
        return;
    }
    std::error_code ec;
    // With an error code a failed removal does not throw. The folder is read again below, so the
    // list shows what is really there.
    fs::remove(GradientFolderPath() + file, ec);
    Text1->clear();
    ImageCombo1->setCurrentIndex(-1);
    // Must be 0 before RefreshPens runs, since that enables Delete by this number.
    GradientNumber = 0;
    SSCommand10->setEnabled(false);
    GetGradients();
    ResetGradientList();
    SSCommand4_Click();
    SSCommand3->setEnabled(false);
    // SSCommand4_Click leaves New disabled; after a deletion it has to be available.
    SSCommand4->setEnabled(true);
}

void GradientEditor::SSCommand7_Click() { ShowHelp(1511); }

void GradientEditor::SSCommand10_Click() {
    // The extension is fixed to .grx, which holds because Export is disabled for presets.
    const std::string file = Q(Text1) + ".grx";
    const auto folder = platform::CurrentPrompts().BrowseFolder("Identify where to save the Gradient file: " + file, "");
    if (!folder || folder->empty()) return;
    std::string to = *folder;
    if (to.back() != '/') to += '/';
    std::error_code ec;
    // A file of the same name in the chosen folder is replaced without a question.
    fs::copy_file(GradientFolderPath() + file, to + file, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        Errors(75);
        return;
    }
    Msg(file + "  has been saved to  " + to, platform::style::Information, "Gradient File Exported");
}

void GradientEditor::SSCommand11_Click() {
    platform::FileDialogRequest r;
    r.filter = "*.grx|*.grx";
    const auto chosen = platform::CurrentPrompts().OpenFiles(r);
    if (chosen.empty()) return;
    // One file is imported at a time: of several chosen ones, the first is taken. It keeps its own
    // name in the library.
    const std::string& path = chosen.front();
    const std::string file = fs::path(path).filename().string();
    // The file is checked before it replaces anything: a bad file named like one of the
    // library's gradients leaves that gradient as it was.
    const bool importable = GradientFileImportable(path);
    // Stays false both for a file that fails the check and for one that cannot be copied;
    // importable then picks the right wording.
    bool copied = false;
    if (importable) {
        std::error_code ec;
        fs::copy_file(path, GradientFolderPath() + file, fs::copy_options::overwrite_existing, ec);
        copied = !ec;
    }
    // The list is read again even after a failure, so it matches the folder either way.
    GetGradients();
    ResetGradientList();
    if (!copied) {
        // A good file that could not be copied is not blamed for its content.
        Msg(importable ? file + "   was not imported because it could not be copied into your Gradient Library."
                       : file + "   was not imported because the gradient file contained errors or was improperly coded.",
            platform::style::Exclamation, "Gradient Import Problem");
        return;
    }
    Msg(file + "   has been imported to your Gradient Library.", platform::style::Information, "Gradient File Imported");
}

void GradientEditor::SSCommand12_Click() {
    // The address is a setting: only an http or https address is opened, and only by the
    // web-address service, never by a shell.
    if (!platform::IsWebAddressAllowed(GradientVideoAddress)) return;
    platform::CurrentServices().OpenWebAddress(GradientVideoAddress);
}

// ---- Colours and pens -----------------------------------------------------------------------

void GradientEditor::SSCommand8_Click() {
    // Tested before the colour dialog opens, so nobody picks a colour that would then be refused.
    if (PenCount >= MaxPens) {
        // vb::Str puts a blank in front of a positive number, which is why "of" has no space after
        // it.
        Msg("Gradients can only have a maximum of" + vb::Str(MaxPens) + " colors.", platform::style::OKOnly,
            "Maximum limit reached");
        return;
    }
    const auto colour = platform::CurrentPrompts().ChooseColor(0);
    // A cancelled dialog changes nothing; the hint stays visible as long as there are fewer than
    // two colours.
    if (!colour) {
        Label5->setVisible(PenCount < 2);
        return;
    }
    // Raises PenCount by reference and spaces the boundaries evenly again, so moved pens lose
    // their places.
    AddGradientColor(PenCount, static_cast<int32_t>(*colour));
    ColorsChanged = true;
    RefreshPens();
    // One colour makes no segment, so there is nothing to draw on the bar yet.
    if (PenCount >= 2) {
        Gradient.RedrawSegment = 0;
        DrawBar();
    }
    CheckChanged();
    Label5->setVisible(PenCount < 2);
}

void GradientEditor::SSCommand1_Click() {
    EvenlySpaceColorbands();
    // Stays off until a pen is dragged again, when Picture6_DragDrop enables it.
    SSCommand1->setEnabled(false);
    RefreshPens();
    DrawBar();
    CheckChanged();
}

void GradientEditor::SSCommand2_Click() {
    EvenlySpaceMidpoints();
    // Picture5_DragDrop enables it again after the next move of a midpoint.
    SSCommand2->setEnabled(false);
    RefreshPens();
    DrawBar();
    CheckChanged();
}

void GradientEditor::CheckChanged() {
    if (!ColorsChanged && !PensMoved && !MidsMoved) return;
    SSCheck1->setEnabled(true);
    // Export copies the stored file, which would lack the unsaved change, so it is off until the
    // gradient is saved.
    SSCommand10->setEnabled(false);
}

// Paints a pen on a scale of 100 by 300: the eraser from 0 to 110, the colour from 110 to 240 and
// a narrowing point below.
void GradientEditor::DrawPen(int k) {
    platform::Surface& s = Picture6[size_t(k)]->surface();
    s.Cls();
    s.Scale(0, 0, 100, 300);
    s.Line(0, 0, 99, 110, 236 + 256 * 185 + 65536 * 89, platform::Shape::FilledBox);  // the eraser
    s.Line(0, 0, 99, 110, 0, platform::Shape::Box);
    s.Line(0, 110, 99, 240, GradientPenColor(k), platform::Shape::FilledBox);
    s.Line(0, 110, 99, 240, 0, platform::Shape::Box);
    // Two lines form the point, 20 units to each side of the middle at 240 and about 3 at 290.
    for (int y = 240; y < 300; y += 50) s.Line(50 - (300 - y) / 3.0, y, 50 + (300 - y) / 3.0, y, 0);
    Picture6[size_t(k)]->update();
}

void GradientEditor::DrawMidPen(int s) {
    platform::Surface& p = Picture5[size_t(s - 1)]->surface();
    p.Cls();
    p.Scale(0, 0, 100, 300);
    const auto& t = Gradient.GradientTable;
    // Packs three table columns into one colour. Channels are stored from 0 to 1, so 1, 0, 0
    // becomes 255, which is red. Columns 4 to 6 hold the segment's left colour and 7 to 9 its
    // right one.
    auto colour = [s](int column) {
        return vb::CLng(t(column, s) * 255.0f) + 256 * vb::CLng(t(column + 1, s) * 255.0f) +
               65536 * vb::CLng(t(column + 2, s) * 255.0f);
    };
    p.Line(0, 60, 49, 299, colour(4), platform::Shape::FilledBox);
    p.Line(50, 60, 99, 299, colour(7), platform::Shape::FilledBox);
    p.Line(0, 60, 99, 299, 0, platform::Shape::Box);
    Picture5[size_t(s - 1)]->update();
}

// Brings pens, buttons and options in line with Gradient and PenCount, and ends a naming that is
// under way. Nearly each edit finishes here, so a caller that needs another button state has to
// set it afterwards.
void GradientEditor::RefreshPens() {
    // Hidden first, so that pens of a longer gradient do not stay behind.
    for (auto* p : Picture6) p->hide();
    const double half = Half();
    const double pxPerUnit = static_cast<double>(kStripPx) / 5000.0;
    for (int k = 0; k < PenCount && k < 15; ++k) {
        DrawPen(k);
        // Positions come in strip units at a tenth of a pixel each: a left edge of 2420 is pixel
        // 242.
        Picture6[size_t(k)]->move(static_cast<int>(std::lround(ColorPenLeft(k, PenCount, Offset(), half) * pxPerUnit)), 0);
        Picture6[size_t(k)]->show();
    }
    for (auto* p : Picture5) p->hide();
    for (int s = 1; s <= PenCount - 1 && s <= 14; ++s) {
        DrawMidPen(s);
        Picture5[size_t(s - 1)]->move(static_cast<int>(std::lround(MidPenLeft(s, PenCount, half) * pxPerUnit)), 0);
        // Between two equal colours a midpoint has no visible effect, so its pen is not offered.
        Picture5[size_t(s - 1)]->setVisible(!UniformSegment(s));
    }
    Text1->setReadOnly(true);
    for (const char* frame : {"SSFrame1", "SSFrame2"})
        if (auto* w = findChild<QWidget*>(frame)) w->setEnabled(true);
    ImageCombo1->setEnabled(true);
    SSCommand4->setEnabled(true);
    SSCommand3->setText("Delete");
    // Presets come first in the list, so a number above their count is a user gradient, which may
    // be deleted.
    SSCommand3->setEnabled(GradientNumber > Gradient.PresetCount);
    // Fewer than two colours cannot be displayed, saved or applied, and neither scaling nor Step
    // mode makes sense for them.
    if (PenCount < 2) {
        SSCommand5->setEnabled(false);
        SSCommand6->setEnabled(false);
        Option1->setChecked(true);
        Option2->setEnabled(false);
        Option3->setEnabled(false);
        FormBusy = true;
        Text1->clear();
        FormBusy = false;
    } else {
        SSCommand5->setEnabled(true);
        SSCommand6->setEnabled(!GradientName.empty() && !OpeningName.empty());
        Option3->setEnabled(true);
        Option2->setEnabled(true);
    }
    SSCommand5->setText("Save As");
    // Runs the handler of the current scaling again, so that the strip, the boxes and the window
    // height fit.
    if (ManualWord != "no" && Gradient.ManualScale != 0)
        Option2_Click();
    else
        Option1_Click();
    // Drops a waiting Apply. A save made for Apply therefore has to reach SSCommand6_Click before
    // this method runs.
    ApplyPending = false;
}

void GradientEditor::EraseColor(int k) {
    ClickSound();
    Gradient.RedrawSegment = 0;
    // Lowers PenCount by reference, spaces the remaining boundaries evenly and keeps the
    // midpoints.
    EraseGradientColor(PenCount, k);
    ColorsChanged = true;
    RefreshPens();
    // With one colour or none there is no segment for DrawBar, so the bar is painted over in a
    // plain tone.
    if (PenCount > 1) {
        DrawBar();
    } else {
        platform::Surface& bar = Picture1->surface();
        bar.Cls();
        bar.Line(0, 0, bar.ScaleWidth(), bar.ScaleHeight(), 0xF0F0F0, platform::Shape::FilledBox);  // button face
        Picture1->update();
    }
    CheckChanged();
}

void GradientEditor::Recolor(int k) {
    const int32_t start = GradientPenColor(k);
    const auto chosen = platform::CurrentPrompts().ChooseColor(start);
    // If the dialog is cancelled the colour it started from is written back, so the pen looks the
    // same.
    SetGradientPenColor(k, chosen ? static_cast<int32_t>(*chosen) : start);
    ColorsChanged = true;
    RefreshPens();
    // Needs at least one segment; a single colour changes its pen but has no bar.
    if (vb::CLng(Gradient.GradientTable(0, 0)) >= 1) {
        Gradient.RedrawSegment = 0;
        DrawBar();
    }
}

// The eraser is tested first, so it works in Step mode and with either button. After that a right
// press recolours and a left press starts a drag where one is allowed.
void GradientEditor::Picture6_MouseDown(int k, int button, double y) {
    if (y < kEraserTwips) {
        EraseColor(k);
        return;
    }
    // Applies to the left button alone; a right press passes on to the colour change below.
    if (Gradient.StepMode == 1 && button == 1) {
        const std::string br(vb::CrLf2);
        Msg("In the Step mode, the pens can not be moved." + br + "However, you can still do the following:" + br +
                "-  'Click' the pen Eraser to remove a color." + br + "-  'Right-click' the pen to change a color.",
            platform::style::Information, kStepTitle);
        return;
    }
    if (button == 2) {
        Recolor(k);
        return;
    }
    if (button != 1) return;
    if (PenCount > 2) {
        // The first and the last pen mark the ends of the bar and stay there. With three colours
        // that leaves pen 1.
        if (k > 0 && k < PenCount - 1)
            Dragging = true;
        else
            Msg("The Left and Right pens can not be moved.", platform::style::Information, "Border color rule");
    } else {
        Msg("You must have at least 3 colors present before these gradient pens can be moved.",
            platform::style::Information, "Add another color");
    }
}

void GradientEditor::Picture6_DragOver(int k, double newLeft) {
    if (!Dragging) return;
    const double half = Half();
    // Too close to a neighbour: the drag ends here, and the pen goes back to the last position
    // stored in the table.
    if (!ColorPenMoveAllowed(k, newLeft, half)) {
        ClickSound();
        Picture6_DragDrop(k);
        return;
    }
    Picture6[size_t(k)]->move(static_cast<int>(std::lround(newLeft * kStripPx / 5000.0)), 0);
    const double now = SecondsSinceMidnight();
    // The pen follows each move, but table and bar are updated at most once in 0.03 seconds. The
    // last test lets an update through when the clock has restarted at midnight.
    if (lastMove_ >= 0 && now - lastMove_ < 0.03 && now >= lastMove_) return;
    lastMove_ = now;
    if (newLeft / 5000 < 0 || newLeft / 5000 > 1) return;
    const auto p = static_cast<float>(ColorPenPosition(newLeft, half, Offset()));
    // A boundary is stored twice, as the end of segment k and the start of segment k + 1. Both
    // must change together, or the segments would overlap or leave a gap.
    Gradient.GradientTable(3, k) = p;
    Gradient.GradientTable(1, k + 1) = p;
    // Keeps the boundary between 0.01 and 0.99 of the bar; beyond that the drag ends with a click.
    if (p * 5000 >= 50 && p * 5000 <= 4950) {
        Gradient.RedrawSegment = 0;
        DrawBar();
    } else {
        ClickSound();
        Picture6_DragDrop(k);
    }
}

void GradientEditor::Picture6_DragDrop(int) {
    Dragging = false;
    // Places the pen from the table, not from where the mouse let go. CheckChanged comes last
    // because it reads the PensMoved flag set just before.
    RefreshPens();
    SSCommand1->setEnabled(true);
    SSCommand5->setEnabled(true);
    PensMoved = true;
    CheckChanged();
}

void GradientEditor::Picture5_MouseDown(int s, int button) {
    if (button == 1) {
        // Accepted in Step mode too; the first move then shows the notice and ends the drag.
        Dragging = true;
        return;
    }
    if (button != 2) return;
    // A right press trades the colours at both ends of the segment. Pens and bar are drawn
    // afterwards from the changed table.
    SwapSegmentColors(s);
    ClickSound();
    RefreshPens();
    Gradient.RedrawSegment = 0;
    DrawBar();
}

void GradientEditor::Picture5_DragOver(int s, double newLeft) {
    if (!Dragging) return;
    if (Gradient.StepMode == 1) {
        // Cleared before the message, so that further moves do not bring it up again.
        Dragging = false;
        const std::string br(vb::CrLf2);
        Msg("In the Step mode, the pens can not be moved." + br + "However, you can still do the following:" + br +
                "-  'Right-click' the pen to flip the pen's 2 colors.",
            platform::style::Information, kStepTitle);
        return;
    }
    const double half = Half();
    const auto ratio = MidPenRatio(s, newLeft, half);
    // No ratio means that the pen's centre has left its segment, so the drag ends at the last
    // stored midpoint.
    if (!ratio) {
        ClickSound();
        Picture5_DragDrop(s);
        return;
    }
    Picture5[size_t(s - 1)]->move(static_cast<int>(std::lround(newLeft * kStripPx / 5000.0)), 0);
    const double now = SecondsSinceMidnight();
    // Shares lastMove_ with the colour pens, which works because one pen is dragged at a time.
    if (lastMove_ >= 0 && now - lastMove_ < 0.03 && now >= lastMove_) return;
    lastMove_ = now;
    // A fraction of the segment, not of the bar: in a segment from 0 to 2500, a centre at 625 is
    // stored as 0.25.
    Gradient.GradientTable(2, s) = *ratio;
    Gradient.RedrawSegment = static_cast<int16_t>(s);
    DrawBar();
    // Back to 0, the value the other handlers set before they draw.
    Gradient.RedrawSegment = 0;
}

void GradientEditor::Picture5_DragDrop(int) {
    Dragging = false;
    SSCommand2->setEnabled(true);
    SSCommand5->setEnabled(true);
    MidsMoved = true;
    CheckChanged();
}

// Turns the mouse events of the pens into calls of the press, move and drop handlers, with pixels
// converted to the units those expect. Events of a pen end here; others go on to the form.
bool GradientEditor::eventFilter(QObject* watched, QEvent* e) {
    // Gives null for events that are not mouse events, which then skip both loops.
    auto* me = dynamic_cast<QMouseEvent*>(e);
    if (me) {
        for (int k = 0; k < 15; ++k) {
            if (watched != Picture6[size_t(k)]) continue;
            const double unitsPerPx = 5000.0 / kStripPx;
            // Left is 1 and right is 2, as the handlers expect. Other buttons become 4, and on a
            // move the value is not used.
            const int button = me->button() == Qt::RightButton ? 2 : me->button() == Qt::LeftButton ? 1 : 4;
            // The height goes over in twips: pixel 7 is 105 and hits the eraser, pixel 8 is 120
            // and does not.
            if (e->type() == QEvent::MouseButtonPress) Picture6_MouseDown(k, button, me->position().y() * 15.0);
            // The new left edge is chosen so that the pen's centre lies under the mouse: a pen at
            // pixel 200 with the mouse 12 pixels in gives 2120 - 80 = 2040.
            if (e->type() == QEvent::MouseMove && Dragging)
                Picture6_DragOver(k, (Picture6[size_t(k)]->x() + me->position().x()) * unitsPerPx - Half());
            // A drag that was stopped during a move has already cleared Dragging, so the release
            // does not drop the pen twice.
            if (e->type() == QEvent::MouseButtonRelease && Dragging) Picture6_DragDrop(k);
            return true;
        }
        for (int s = 0; s < 14; ++s) {
            if (watched != Picture5[size_t(s)]) continue;
            const double unitsPerPx = 5000.0 / kStripPx;
            const int button = me->button() == Qt::RightButton ? 2 : me->button() == Qt::LeftButton ? 1 : 4;
            // Segments count from 1, array entries from 0.
            if (e->type() == QEvent::MouseButtonPress) Picture5_MouseDown(s + 1, button);
            if (e->type() == QEvent::MouseMove && Dragging)
                Picture5_DragOver(s + 1, (Picture5[size_t(s)]->x() + me->position().x()) * unitsPerPx - Half());
            if (e->type() == QEvent::MouseButtonRelease && Dragging) Picture5_DragDrop(s + 1);
            return true;
        }
    }
    return platform::Form::eventFilter(watched, e);
}

// Makes the form known by name and installs the function that opens it for other parts of the
// program. It has to run before the editor is first loaded.
void RegisterGradientEditor() {
    platform::Forms::Register<GradientEditor>("GradientEditor");
    ShowGradientEditor = [] {
        // DrawBar leaves the global drawing surface on the editor's own bar, so the caller's
        // surface is put back once Show returns.
        const auto kept = Draw.DrawSurface;
        platform::Forms::Show("GradientEditor", true);
        Draw.DrawSurface = kept;
    };
}

}  // namespace velt
