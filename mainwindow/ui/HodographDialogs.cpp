/*
 * Builds two windows for the hodograph views and registers the openers for these and the main
 * options window. In Hodogram3D a control writes its value straight into the shared settings (Cfg,
 * Hodo3D), ApplyHodo3D copies the settings back into the controls, and Apply redraws; Set3D and
 * ReSet3D keep and return the copies behind Undo. HodoFrontForm points Draw.DrawSurface at its own
 * picture while it loads, lets the panel routines draw there and fill FrontPanels, then
 * ApplyPanels moves that state into the widgets. Its result travels through
 * FrontButtons.ManualFrontResult, which must be set before the window unloads.
 */
#include <QEvent>
#include <QPushButton>
#include <QGroupBox>
#include <QPalette>
#include <QStyle>
#include <QRadioButton>
#include <QFrame>
#include <QLabel>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/ErrorReporter.h"
#include "core/HelpAccess.h"
#include "core/RuntimeError.h"
#include "core/MakerAddresses.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/DrawState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/HodoFront.h"
#include "diagram/FrontPanels.h"
#include "analysis/ThermalWindFronts.h"
#include "sounding/CurrentSounding.h"
#include "diagram/HodoPlot.h"
#include "diagram/HodoTable.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FrontButtons.h"
#include "mainwindow/HodoOptions.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/ui/HodographDialogs.h"
#include "platform/QtText.h"

namespace velt {

namespace {

// A twip is 1/1440 inch, so 15 of them make one pixel at 96 dots per inch. Window positions and
// the front window's layout are kept in twips.
constexpr int kTwipsPerPixel = 15;
// Rounds to the nearest pixel by adding a half before the cast cuts the fraction: 250 twips give
// 16.67 + 0.5 = 17.17, so 17 pixels.
int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }
QString Q(const std::string& s) { return platform::ToQString(s); }
constexpr int16_t kHodogram3DHelpTopic = 1240;

// The parent must already have a layout, because the button is added through parent->layout().
// Buttons under the same parent exclude one another, so each set of choices needs a group of its
// own.
QRadioButton* Radio(QWidget* parent, const char* name, const char* caption, const char* tip) {
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    if (tip) r->setToolTip(tip);
    parent->layout()->addWidget(r);
    return r;
}

// The group gets its own column layout here, which is what lets Radio and the callers add to it
// through layout() right away.
QGroupBox* Group(QWidget* parent, const char* name, const char* caption) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    new QVBoxLayout(g);
    parent->layout()->addWidget(g);
    return g;
}

// Unlike Radio and Group this adds the button to no layout: the caller puts it into a row or gives
// it a fixed position with Place.
QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// An installed CommandWindows.HodoRedraw takes precedence; the plain HodoRedraw is called only
// when none is set.
void HodographRedraw() {
    if (CommandWindows.HodoRedraw) CommandWindows.HodoRedraw();
    else HodoRedraw();
}

}  // namespace

// ---- Hodogram3D ---------------------------------------------------------------------------

Hodogram3D::Hodogram3D() : platform::Form("Hodogram3D") {
    setWindowTitle("Hodogram (3-D) Options . . .");
    auto* area = new QWidget(this);
    setCentralWidget(area);
    auto* column = new QVBoxLayout(area);
    SSTab1 = new QTabWidget(area);
    SSTab1->setObjectName("SSTab1");
    column->addWidget(SSTab1);
    // The two pages start without a parent and are owned by the tab widget once addTab takes them.
    // Their layouts have to exist before Group is called on them.
    auto* format = new QWidget;
    new QVBoxLayout(format);
    auto* wind = new QWidget;
    new QVBoxLayout(wind);
    SSTab1->addTab(format, "Format");
    SSTab1->addTab(wind, "Wind Data");

    auto* depth = Group(format, "SSFrame32", "Depth");
    HodoDepthOpt1 = Radio(depth, "HodoDepthOpt1", " Same as Sounding diagram", "Plots winds displayed on diagram");
    HodoDepthOpt2 = Radio(depth, "HodoDepthOpt2", " Limit to lower", "Limits depth of wind vectors");
    Text13 = new QLineEdit("3.0", depth);
    Text13->setObjectName("Text13");
    Text13->setToolTip("kilometers");
    // The filter is what notices the box losing the focus; eventFilter then hands over to
    // DepthLeft.
    Text13->installEventFilter(this);
    depth->layout()->addWidget(Text13);
    depth->layout()->addWidget(new QLabel("km, AGL", depth));
    auto* scale = Group(format, "SSFrame28", "Scale");
    ScaleOpt1 = Radio(scale, "ScaleOpt1", " Kilometers", "Scalue units for Hodogram rings");
    ScaleOpt2 = Radio(scale, "ScaleOpt2", " Statute Miles", "Scale units for Hodogram rings");
    ScaleOpt3 = Radio(scale, "ScaleOpt3", " Wind Vector", "Axes adjust with respect to data");
    auto* speed = Group(wind, "SSFrame26", "Wind Speed");
    SSOption33 = Radio(speed, "SSOption33", " M/S", "Meters-per-second units");
    SSOption32 = Radio(speed, "SSOption32", " Knots", "Knots units");
    SSCheck9 = new QCheckBox(" Dots at data points", wind);
    SSCheck9->setObjectName("SSCheck9");
    SSCheck9->setToolTip("Display dots at each data point");
    wind->layout()->addWidget(SSCheck9);
    auto* lines = Group(wind, "SSFrame11", "Graph Lines");
    lines->layout()->addWidget(new QLabel("Thickness", lines));
    // Stays empty here: ApplyHodo3D fills in the thicknesses 1 to 9 each time it runs.
    Combo2 = new QComboBox(lines);
    Combo2->setObjectName("Combo2");
    lines->layout()->addWidget(Combo2);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    SSCommand6 = Button(area, "SSCommand6", "Apply");
    SSCommand1 = Button(area, "SSCommand1", "Save as Default");
    SSCommand4 = Button(area, "SSCommand4", "Undo");
    SSCommand2 = Button(area, "SSCommand2", "Close");
    SSCommand3 = Button(area, "SSCommand3", "Help");
    SSCommand5 = Button(area, "SSCommand5", "Video");
    for (QPushButton* b : {SSCommand6, SSCommand1, SSCommand4, SSCommand2, SSCommand3, SSCommand5}) row->addWidget(b);

    // A click on an option changes its setting at once; the controls follow unless loading.
    auto onClick = [this](QRadioButton* r, std::function<void()> set, bool evenWhileLoading = false) {
        connect(r, &QRadioButton::toggled, this, [this, set = std::move(set), evenWhileLoading](bool on) {
            // A change of choice raises toggled twice, once for the button going off and once for
            // the one going on. Only the latter may write, or the old choice could overwrite the
            // new one.
            if (!on) return;
            set();
            // Writing the setting can lead back here, since ApplyHodo3D checks buttons itself. It
            // comes to rest because setChecked on a button that is already checked raises no
            // signal.
            if (!loading_ || evenWhileLoading) ApplyHodo3D();
        });
    };
    onClick(HodoDepthOpt1, [] { Cfg.HodoDepthMode_s = "All"; });
    onClick(HodoDepthOpt2, [] { Cfg.HodoDepthMode_s = "Limit"; });
    onClick(ScaleOpt1, [] { Hodo3D.Hodo3DScale_s = "km"; });
    onClick(ScaleOpt2, [] { Hodo3D.Hodo3DScale_s = "mi"; });
    // The one option that refreshes the controls even during loading. The nested ApplyHodo3D finds
    // this button checked already, so it does not call itself again from here.
    onClick(ScaleOpt3, [] { Hodo3D.Hodo3DScale_s = "kt"; }, true);
    // Changes the units only from the opposite value. A setting that is neither KNOTS nor M/S is
    // therefore left alone by both unit buttons, though ApplyHodo3D shows it as M/S.
    onClick(SSOption32, [] {
        if (Cfg.WindUnits_s == "M/S") Cfg.WindUnits_s = "KNOTS";
    });
    onClick(SSOption33, [] {
        if (Cfg.WindUnits_s == "KNOTS") Cfg.WindUnits_s = "M/S";
    });
    connect(SSCheck9, &QCheckBox::toggled, this, [this](bool on) {
        // Flags are stored Visual Basic style, -1 for on and 0 for off; readers here test for not
        // zero.
        Hodo3D.Hodo3DDots = on ? -1 : 0;
        if (!loading_) ApplyHodo3D();
    });
    // The activated signal comes only from a choice by the user, so clearing and refilling the
    // list in ApplyHodo3D cannot overwrite the line width. The choice waits for Apply before it is
    // drawn.
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        Hodo3D.Hodo3DLineWidth = vb::CInt(vb::Val(platform::FromQString(Combo2->itemText(index))));
        if (!loading_) SSCommand6->setEnabled(true);
    });
    // Typing only enables Apply: the depth is taken when the box loses the focus.
    connect(Text13, &QLineEdit::textEdited, this, [this] { SSCommand6->setEnabled(true); });
    // The settings are already written by now; what remains is the pressure limit, which has to be
    // settled before the redraw. In Limit mode HodoTopPressure is called for it, otherwise the
    // limit of the diagram itself is copied.
    connect(SSCommand6, &QPushButton::clicked, this, [this] {
        if (Cfg.HodoDepthMode_s == "Limit") HodoTopPressure();
        else Hodo.HodoMBLimit = vb::CInt(Cfg.MBLimit);
        Redraw();
        SSCommand6->setEnabled(false);
        SSCommand4->setEnabled(true);
        SSCommand1->setEnabled(true);
        SSCommand2->setFocus();
    });
    connect(SSCommand1, &QPushButton::clicked, this, [this] {
        // Makes the current values the new Undo point before they are saved, so a later Undo
        // returns to the saved defaults and not to those before them.
        Set3D();
        SaveHodo3D();
        SaveConfig("");
        SSCommand1->setEnabled(false);
        SSCommand4->setEnabled(false);
        SSCommand2->setFocus();
        hide();
    });
    connect(SSCommand4, &QPushButton::clicked, this, [this] {
        // The settings go back first, then the controls follow, then the plot. The buttons are
        // disabled last because ApplyHodo3D enables Apply again.
        ReSet3D();
        ApplyHodo3D();
        Redraw();
        SSCommand4->setEnabled(false);
        SSCommand1->setEnabled(false);
        SSCommand6->setEnabled(false);
        SSCommand2->setFocus();
    });
    // Hidden, not unloaded, so that the Undo copies survive.
    connect(SSCommand2, &QPushButton::clicked, this, [this] { hide(); });
    connect(SSCommand3, &QPushButton::clicked, this, [] { ShowHelp(kHodogram3DHelpTopic); });
    connect(SSCommand5, &QPushButton::clicked, this,
            [] { OpenVideo(VideoAddress(std::string(MakerHomePage), "3DHodogram.mp4")); });
}

// Keeps a runtime error of the redraw from leaving a Qt slot, where an exception must not escape;
// it goes to Errors instead. Other exception types are not caught.
void Hodogram3D::Redraw() {
    try {
        HodographRedraw();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

// Copies the settings into the controls and may be run at any time, also from the handlers of the
// very controls it sets. It leaves Apply enabled, so callers that want it off must disable it
// afterwards.
void Hodogram3D::ApplyHodo3D() {
    const QSignalBlocker text(Text13);
    Text13->setText(Q(ShortNumber(Cfg.HodoDepthTop)));
    (Cfg.HodoDepthMode_s == "All" ? HodoDepthOpt1 : HodoDepthOpt2)->setChecked(true);
    const std::string& s = Hodo3D.Hodo3DScale_s;
    // An unknown scale word gives no button, and then all three have to be shown unchecked.
    QRadioButton* scale = s == "km" ? ScaleOpt1 : s == "mi" ? ScaleOpt2 : s == "kt" ? ScaleOpt3 : nullptr;
    if (scale) {
        scale->setChecked(true);
    } else {
        for (QRadioButton* r : {ScaleOpt1, ScaleOpt2, ScaleOpt3}) {
            // Qt refuses to uncheck the checked button of an exclusive set, so exclusivity is
            // lifted for the moment of clearing and put back at once. The handlers ignore the
            // resulting off signals.
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
    (Cfg.WindUnits_s == "KNOTS" ? SSOption32 : SSOption33)->setChecked(true);
    Combo2->clear();
    for (int i = 1; i <= 9; ++i) Combo2->addItem(QString::number(i));
    // Width 1 sits at index 0, so width 3 selects index 2. Values outside 1 to 9 are clamped for
    // display only: a width of 12 shows as 9 while the setting keeps 12.
    Combo2->setCurrentIndex(std::max(0, std::min(8, Hodo3D.Hodo3DLineWidth - 1)));
    {
        // Without the blocker a changed check mark would run the toggled handler, which writes the
        // flag and calls ApplyHodo3D again from inside itself.
        const QSignalBlocker dots(SSCheck9);
        SSCheck9->setChecked(Hodo3D.Hodo3DDots != 0);
    }
    SSCommand6->setEnabled(true);
}

// Takes the Undo copies. ReSet3D must cover the same values, so a setting added to one has to be
// added to the other.
void Hodogram3D::Set3D() {
    undoDepthTop_ = Cfg.HodoDepthTop;
    undoDepthBase_ = Cfg.HodoDepthBase;
    undoDepthMode_ = Cfg.HodoDepthMode_s;
    undoThickness_ = Hodo3D.Hodo3DLineWidth;
    undoDots_ = Hodo3D.Hodo3DDots;
    undoWindUnits_ = Cfg.WindUnits_s;
    undoScale_ = Hodo3D.Hodo3DScale_s;
}

// Restores the settings only. The controls and the plot still show the old state until the caller
// runs ApplyHodo3D and Redraw.
void Hodogram3D::ReSet3D() {
    Cfg.HodoDepthTop = undoDepthTop_;
    Cfg.HodoDepthBase = undoDepthBase_;
    Cfg.HodoDepthMode_s = undoDepthMode_;
    Hodo3D.Hodo3DLineWidth = undoThickness_;
    Hodo3D.Hodo3DDots = undoDots_;
    Cfg.WindUnits_s = undoWindUnits_;
    Hodo3D.Hodo3DScale_s = undoScale_;
}

void Hodogram3D::Form_Load() {
    WHATFORM("Hodogram3D");
    move(Px(Sys.Hodogram3DLeft), Px(Sys.Hodogram3DTop));
    // The Undo copies are taken before any control is touched, so they hold the values the window
    // opened with.
    Set3D();
    loading_ = true;
    ApplyHodo3D();
    loading_ = false;
    // Comes after ApplyHodo3D, which enabled the button; nothing has been changed yet.
    SSCommand6->setEnabled(false);
    // A stored position above the screen would hide the title bar. Px(10) is 0.67 + 0.5 cut to 1,
    // so the window then starts one pixel from the top.
    if (y() < 0) move(x(), Px(10));
}

void Hodogram3D::Form_Activate() { WHATSUB("Hodogram3D"); }

// Only the window's own close box is turned into a hide; any other unload goes through and takes
// the Undo copies with it.
void Hodogram3D::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // Kept loaded once it was used: its close box only hides it.
    if (UnloadMode == platform::unloadmode::FormControlMenu) {
        Cancel = 1;
        hide();
    }
}

// Takes the typed depth into the setting, with 1 km as the least: an entry of 0.4 is stored as 1.
// The accepted value is written back so the box shows what is in force.
void Hodogram3D::DepthLeft() {
    float depth = static_cast<float>(vb::Val(platform::FromQString(Text13->text())));
    if (depth < 1) depth = 1;
    Cfg.HodoDepthTop = depth;
    const QSignalBlocker block(Text13);
    Text13->setText(Q(ShortNumber(depth)));
}

bool Hodogram3D::eventFilter(QObject* watched, QEvent* e) {
    // The event is still passed on below, because the text box needs it for its own focus
    // handling.
    if (watched == Text13 && e->type() == QEvent::FocusOut) DepthLeft();
    return platform::Form::eventFilter(watched, e);
}

void Hodogram3D::changeEvent(QEvent* e) {
    platform::Form::changeEvent(e);
    // Runs when the window stops being the active one while still visible. The position is stored
    // in twips, so 40 pixels become 600 and Form_Load gets 40 back through Px. The other options
    // window is hidden at the same moment.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        Sys.Hodogram3DTop = static_cast<int16_t>(y() * kTwipsPerPixel);
        Sys.Hodogram3DLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
        if (auto* options = platform::Forms::Find("Hodogram")) options->hide();
    }
}

// ---- HodoFrontForm --------------------------------------------------------------------------

namespace {

constexpr int16_t kHodoFrontHelpTopic = 2001;
constexpr double kFrontClientWidth = 13905, kFrontClientHeight = 9600;
const QColor kFrontBack(230, 240, 255);

// Positions and sizes are in twips, relative to the parent. The object name matters beyond
// styling: the other methods look the controls up by it with findChild.
template <class W>
W* Place(W* w, const char* name, double left, double top, double width, double height) {
    w->setObjectName(name);
    w->setGeometry(Px(left), Px(top), Px(width), Px(height));
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kFrontBack);
    w->setPalette(p);
    return w;
}

QLabel* FrontLabelControl(QWidget* parent, const char* name, const char* text, double l, double t, double w, double h) {
    auto* label = Place(new QLabel(text, parent), name, l, t, w, h);
    // Undoes the fill that Place switched on, so the label lets its background show through.
    label->setAutoFillBackground(false);
    return label;
}

}  // namespace

HodoFrontForm::HodoFrontForm() : platform::Form("HodoFrontForm") {
    auto* area = new QWidget(this);
    area->setFixedSize(Px(kFrontClientWidth), Px(kFrontClientHeight));
    // The window's controls stand close together: in the 8-point type of their layout their
    // captions fit them.
    QFont small = area->font();
    small.setPointSize(8);
    area->setFont(small);
    setCentralWidget(area);
    // Created before its siblings, so the controls made later lie on top of it. It covers the
    // whole area, 13905 by 9600 twips, which is 927 by 640 pixels.
    picture_ = new platform::SurfaceView(area);
    picture_->setObjectName("Picture1");
    picture_->setGeometry(0, 0, Px(kFrontClientWidth), Px(kFrontClientHeight));
    // The picture has its size before the window first shows: the panels are drawn while it loads.
    picture_->surface().Resize(Px(kFrontClientWidth), Px(kFrontClientHeight));
    auto* title = FrontLabelControl(area, "Label3", "Hodo-Front Manual Screen", 960, 120, 2655, 255);
    title->setFont(QFont("Arial", 10, QFont::Bold));
    FrontLabelControl(area, "Label10",
                      "Select the front with the highest gradient values and best matches the orientation of the "
                      "surface front.",
                      120, 450, 4215, 600)
        ->setWordWrap(true);
    auto* frame1 = Place(new QGroupBox("Frontal Parameters", area), "Frame1", 4680, 30, 1815, 975);
    auto* frame2 = Place(new QGroupBox("Frontal Zones with", area), "Frame2", 6720, 30, 3030, 975);
    auto option = [](QGroupBox* frame, const char* name, const char* text, double top, double width) {
        auto* r = Place(new QRadioButton(text, frame), name, 120, top, width, 240);
        r->setAutoExclusive(true);
        return r;
    };
    auto* o2 = option(frame1, "Option2", "Gradient*", 240, 1500);
    auto* o3 = option(frame1, "Option3", "Advection", 480, 1500);
    auto* o1 = option(frame1, "Option1", "Thermal Wind", 720, 1500);
    // The option numbers do not follow the ranks: Option5 is rank 1, Option4 rank 2 and Option6
    // rank 3.
    auto* o5 = option(frame2, "Option5", "The highest Gradient* values", 240, 2850);
    auto* o4 = option(frame2, "Option4", "2nd highest Gradient* values", 480, 2850);
    auto* o6 = option(frame2, "Option6", "3rd highest Gradient* values", 720, 2850);
    FrontLabelControl(area, "Label11", "Gradient* threshold = ", 9840, 120, 2955, 255);
    auto* c1 = Place(new QCheckBox(" Shade frontal zones", area), "Check1", 9840, 440, 2535, 255);
    auto* c2 = Place(new QCheckBox(" Shade inversion layers", area), "Check2", 9840, 720, 2535, 255);
    auto* help = Place(Button(area, "SSCommand7", "Help"), "SSCommand7", 13080, 120, 735, 255);
    auto* video = Place(Button(area, "SSCommand6", "Video"), "SSCommand6", 13080, 360, 735, 255);
    auto* legend = Place(new QFrame(area), "SSPanel4", 12180, 720, 1620, 1750);
    legend->setFrameShape(QFrame::Panel);
    auto shaded = [](QLabel* l, const QColor& c) {
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, c);
        l->setPalette(p);
    };
    shaded(FrontLabelControl(legend, "Label4", ">= 5 degrees", 120, 120, 1380, 210), QColor(255, 255, 200));
    shaded(FrontLabelControl(legend, "Label5", "< 5 degrees", 120, 360, 1380, 210), QColor(230, 255, 200));
    FrontLabelControl(legend, "Label7", "F = Frontal", 240, 720, 1300, 210);
    FrontLabelControl(legend, "Label8", "S = Subsidence", 240, 960, 1300, 210);
    FrontLabelControl(legend, "Label9", "R = Radiation", 240, 1200, 1300, 210);
    FrontLabelControl(legend, "Label6", "U = Unknown", 240, 1440, 1300, 210);
    for (int n = 0; n < 4; ++n) {
        // The names carry the column in brackets, as in SSPanel1(2), and ApplyPanels builds the
        // same names to find them again. Changing one side alone would make its lookups fail
        // silently.
        const std::string panelName = "SSPanel1(" + std::to_string(n) + ")";
        // The left edge of 0 is provisional: ApplyPanels moves each panel to the place held in
        // FrontPanels.
        auto* panel = Place(new QFrame(area), panelName.c_str(), 0, 1100, 1575, 1455);
        panel->setFrameShape(QFrame::Panel);
        const std::string label1 = "Label1(" + std::to_string(n) + ")";
        FrontLabelControl(panel, label1.c_str(), "", 30, 120, 1530, 255);
        const std::string b2 = "SSCommand2(" + std::to_string(n) + ")", b3 = "SSCommand3(" + std::to_string(n) + ")";
        auto* toDiagram = Place(Button(panel, b2.c_str(), ""), b2.c_str(), 120, 600, 480, 675);
        toDiagram->setToolTip("Return to Sounding diagram");
        toDiagram->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
        auto* toFront = Place(Button(panel, b3.c_str(), ""), b3.c_str(), 720, 600, 660, 675);
        toFront->setToolTip("Return to Hodo-Front diagram");
        toFront->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
        connect(toDiagram, &QPushButton::clicked, this, [this, n] { Choose(n, 1); });
        connect(toFront, &QPushButton::clicked, this, [this, n] { Choose(n, 2); });
        const std::string label2 = "Label2(" + std::to_string(n) + ")";
        // A child of the area and not of the panel, so it stays put when the panel moves. The
        // columns are 3000 twips apart: column 3 starts at 1800 + 9000 = 10800, or 720 pixels.
        FrontLabelControl(area, label2.c_str(), "", 1800 + 3000.0 * n, 1200, 1095, 255);
    }
    // Connected to clicked, which setChecked does not raise, so ParameterClick can check its own
    // option without being called again.
    connect(o1, &QRadioButton::clicked, this, [this] { ParameterClick("Shear"); });
    connect(o2, &QRadioButton::clicked, this, [this] { ParameterClick("Gradient"); });
    connect(o3, &QRadioButton::clicked, this, [this] { ParameterClick("Advection"); });
    connect(o5, &QRadioButton::clicked, this, [this] { RankClick(1); });
    connect(o4, &QRadioButton::clicked, this, [this] { RankClick(2); });
    connect(o6, &QRadioButton::clicked, this, [this] { RankClick(3); });
    connect(c1, &QCheckBox::clicked, this, [this] { ShadeFrontsClick(); });
    connect(c2, &QCheckBox::clicked, this, [this] { ShadeInversionsClick(); });
    connect(help, &QPushButton::clicked, this, [] { ShowHelp(kHodoFrontHelpTopic); });
    connect(video, &QPushButton::clicked, this,
            [] { OpenVideo(VideoAddress(std::string(MakerHomePage), "HodoFront.mp4")); });
    QPalette p = palette();
    p.setColor(QPalette::Window, kFrontBack);
    setPalette(p);
    setAutoFillBackground(true);
    SetKeyPreview(true);
}

// Brings the widgets in line with FrontPanels. It has to follow the drawing calls, since the panel
// places, captions and button visibility are read from that state.
void HodoFrontForm::ApplyPanels() {
    const FrontPanelsState& s = FrontPanels;
    for (int n = 0; n < 4; ++n) {
        const FrontPanelsState::Panel& p = s.Panels[n];
        if (auto* panel = findChild<QFrame*>(QString("SSPanel1(%1)").arg(n))) panel->move(Px(p.Left), Px(p.Top));
        if (auto* l = findChild<QLabel*>(QString("Label1(%1)").arg(n))) l->setText(platform::ToQString(p.Caption));
        if (auto* l = findChild<QLabel*>(QString("Label2(%1)").arg(n))) l->setText(platform::ToQString(s.Label2[n]));
        for (const char* b : {"SSCommand2(%1)", "SSCommand3(%1)"})
            if (auto* button = findChild<QPushButton*>(QString(b).arg(n))) button->setVisible(p.ButtonsVisible);
    }
    picture_->update();
}

void HodoFrontForm::Form_Load() {
    Proc.WhatForm = "HodoFrontForm";
    setWindowTitle(platform::ToQString(" VELT  -  " + Snd.VELTNAME + "   ...   " + Snd.VELTINFO));
    move(Px(600), Px(400));
    // The window is the drawing surface of its panels while it is open.
    keptSurface_ = Draw.DrawSurface;
    // Gives the surface twip coordinates, matching the units of the panel layout.
    picture_->surface().Scale(0, 0, kFrontClientWidth, kFrontClientHeight);
    picture_->surface().Cls();
    Draw.DrawSurface = &picture_->surface();
    loading_ = true;
    auto* c2 = findChild<QCheckBox*>("Check2");
    findChild<QCheckBox*>("Check1")->setChecked(Sys.ShadeFrontalZones == -1);
    c2->setChecked(Sys.ShadeInversionLayers == -1);
    if (Sys.ShadeInversionLayers == -1) c2->setText(" Shade inversion layers ----------");
    findChild<QFrame*>("SSPanel4")->setVisible(Sys.ShadeInversionLayers != 0);
    loading_ = false;
    FrontPanelsState& s = FrontPanels;
    // Wipes the state of an earlier opening, so it must come before the interval is stored in it.
    s = {};
    s.OpenInterval = vb::CInt(Hodo.ThermalWindInterval);
    // Zero means no choice yet; Form_Unload tests for it to tell a cancel from a return button.
    FrontButtons.ManualFrontResult = 0;
    ShowIntervalPanels();
    ApplyPanels();
    const std::string word = Sys.FrontMethod_s;
    if (word == "Shear" || word == "Advection") {
        ParameterClick(word);
    } else {
        // Any word other than the two above, an empty one included, is replaced by Gradient in the
        // setting itself.
        Sys.FrontMethod_s = "Gradient";
        ParameterClick("Gradient");
    }
    loading_ = true;
    const int16_t rank = ThermalWind.ChosenFrontRank;
    // A rank outside 1 to 3 checks none of the options.
    for (const auto& [r, name] : {std::pair<int16_t, const char*>{1, "Option5"}, {2, "Option4"}, {3, "Option6"}})
        if (rank == r) findChild<QRadioButton*>(name)->setChecked(true);
    loading_ = false;
    // The text is split after the degree sign's escape because C is a hex digit and would
    // otherwise be read as part of it. A threshold of 0.05 shows as 0.050.
    findChild<QLabel*>("Label11")->setText(
        platform::ToQString("Gradient* threshold = " + vb::Format(Hodo.FrontGradientMin, "0.000") + " \xB0" "C/nm"));
}

// Starts from a cleared picture and puts the word into the panel state only; Sys.FrontMethod_s is
// not written here. A word other than Shear and Advection checks the Gradient option.
void HodoFrontForm::ParameterClick(const std::string& word) {
    picture_->surface().Cls();
    FrontPanels.PanelParam_s = word;
    RedrawFrontPanels();
    ApplyPanels();
    const char* name = word == "Shear" ? "Option1" : word == "Advection" ? "Option3" : "Option2";
    findChild<QRadioButton*>(name)->setChecked(true);
}

void HodoFrontForm::RankClick(int16_t rank) {
    if (loading_) return;
    ThermalWind.ChosenFrontRank = rank;
    RedrawFrontPanels();
    ApplyPanels();
}

// Flips the stored flag and does not read the check box. Form_Load set the box from the flag, so
// one click changes both together.
void HodoFrontForm::ShadeFrontsClick() {
    if (loading_) return;
    Sys.ShadeFrontalZones = Sys.ShadeFrontalZones != 0 ? 0 : -1;
    DrawFrontPanels();
    ApplyPanels();
}

// Works like ShadeFrontsClick, and also changes the box's caption and shows or hides the legend of
// the inversion colours.
void HodoFrontForm::ShadeInversionsClick() {
    if (loading_) return;
    Sys.ShadeInversionLayers = Sys.ShadeInversionLayers != 0 ? 0 : -1;
    const bool on = Sys.ShadeInversionLayers != 0;
    findChild<QCheckBox*>("Check2")->setText(on ? " Shade inversion layers ----------" : " Shade inversion layers");
    DrawFrontPanels();
    ApplyPanels();
    findChild<QFrame*>("SSPanel4")->setVisible(on);
}

// The column must be 0 to 3, as it indexes the intervals: column 2 gives 75. The result has to be
// stored before Unload, because Form_Unload would take a zero for a cancel and put the old
// interval back.
void HodoFrontForm::Choose(int n, int result) {
    static const int16_t kIntervals[4] = {25, 50, 75, 101};
    Hodo.ThermalWindMode_s = "Manual";
    Hodo.ThermalWindInterval = kIntervals[n];
    FrontButtons.ManualFrontResult = static_cast<int16_t>(result);
    Unload();
}

void HodoFrontForm::Form_KeyUp(int& KeyCode, int /*Shift*/) {
    // Key 27 is Escape. It leaves the result at zero, so the window closes without a choice.
    if (KeyCode == 27) Unload();
}

void HodoFrontForm::Form_Unload(int& /*Cancel*/) {
    // Closed without a choice: the interval it had when it opened.
    if (FrontButtons.ManualFrontResult == 0) Hodo.ThermalWindInterval = FrontPanels.OpenInterval;
    RestoreHodoWinds();
    if (keptSurface_) Draw.DrawSurface = keptSurface_;
}

// ---- Registration ---------------------------------------------------------------------------

void RegisterHodographWindows() {
    // Registration ties each name to its class; the openers below refer to the windows by these
    // names alone.
    platform::Forms::Register<Hodogram>("Hodogram");
    platform::Forms::Register<Hodogram3D>("Hodogram3D");
    platform::Forms::Register<HodoFrontForm>("HodoFrontForm");
    // The tab is chosen before the window is shown. The 3-D opener does it the other way round,
    // because it reaches into the window for its tab widget and needs it to exist; index 1 there
    // is the Wind Data page.
    CommandWindows.Hodogram = [] {
        // A click on the storm-motion box asks for the storm-motion tab.
        if (Words.MSG == "SMtab") Hodo.HodoOptionsTab = 2;
        platform::Forms::Show("Hodogram", true);
    };
    CommandWindows.Hodogram3D = [] {
        platform::Forms::Show("Hodogram3D", false);
        if (Words.MSG == "SMtab")
            if (auto* f = platform::Forms::Find("Hodogram3D")) f->findChild<QTabWidget*>("SSTab1")->setCurrentIndex(1);
    };
    HodoFrontFormWindow = [] {
        auto& form = platform::Forms::Load<HodoFrontForm>("HodoFrontForm");
        platform::Surface* kept = Draw.DrawSurface;
        (void)form;
        platform::Forms::Show("HodoFrontForm", true);
        Draw.DrawSurface = kept;
    };
}

}  // namespace velt
