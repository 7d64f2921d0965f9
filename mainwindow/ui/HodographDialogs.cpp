#include <QEvent>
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

constexpr int kTwipsPerPixel = 15;
int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel + 0.5); }
QString Q(const std::string& s) { return platform::ToQString(s); }
constexpr int16_t kHodogram3DHelpTopic = 1240;

QRadioButton* Radio(QWidget* parent, const char* name, const char* caption, const char* tip) {
    auto* r = new QRadioButton(caption, parent);
    r->setObjectName(name);
    if (tip) r->setToolTip(tip);
    parent->layout()->addWidget(r);
    return r;
}

QGroupBox* Group(QWidget* parent, const char* name, const char* caption) {
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    new QVBoxLayout(g);
    parent->layout()->addWidget(g);
    return g;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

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
            if (!on) return;
            set();
            if (!loading_ || evenWhileLoading) ApplyHodo3D();
        });
    };
    onClick(HodoDepthOpt1, [] { Cfg.HodoDepthMode_s = "All"; });
    onClick(HodoDepthOpt2, [] { Cfg.HodoDepthMode_s = "Limit"; });
    onClick(ScaleOpt1, [] { Hodo3D.Hodo3DScale_s = "km"; });
    onClick(ScaleOpt2, [] { Hodo3D.Hodo3DScale_s = "mi"; });
    onClick(ScaleOpt3, [] { Hodo3D.Hodo3DScale_s = "kt"; }, true);
    onClick(SSOption32, [] {
        if (Cfg.WindUnits_s == "M/S") Cfg.WindUnits_s = "KNOTS";
    });
    onClick(SSOption33, [] {
        if (Cfg.WindUnits_s == "KNOTS") Cfg.WindUnits_s = "M/S";
    });
    connect(SSCheck9, &QCheckBox::toggled, this, [this](bool on) {
        Hodo3D.Hodo3DDots = on ? -1 : 0;
        if (!loading_) ApplyHodo3D();
    });
    connect(Combo2, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        Hodo3D.Hodo3DLineWidth = vb::CInt(vb::Val(platform::FromQString(Combo2->itemText(index))));
        if (!loading_) SSCommand6->setEnabled(true);
    });
    // Typing only enables Apply: the depth is taken when the box loses the focus.
    connect(Text13, &QLineEdit::textEdited, this, [this] { SSCommand6->setEnabled(true); });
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
        Set3D();
        SaveHodo3D();
        SaveConfig("");
        SSCommand1->setEnabled(false);
        SSCommand4->setEnabled(false);
        SSCommand2->setFocus();
        hide();
    });
    connect(SSCommand4, &QPushButton::clicked, this, [this] {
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

void Hodogram3D::Redraw() {
    try {
        HodographRedraw();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

void Hodogram3D::ApplyHodo3D() {
    const QSignalBlocker text(Text13);
    Text13->setText(Q(ShortNumber(Cfg.HodoDepthTop)));
    (Cfg.HodoDepthMode_s == "All" ? HodoDepthOpt1 : HodoDepthOpt2)->setChecked(true);
    const std::string& s = Hodo3D.Hodo3DScale_s;
    QRadioButton* scale = s == "km" ? ScaleOpt1 : s == "mi" ? ScaleOpt2 : s == "kt" ? ScaleOpt3 : nullptr;
    if (scale) {
        scale->setChecked(true);
    } else {
        for (QRadioButton* r : {ScaleOpt1, ScaleOpt2, ScaleOpt3}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
    (Cfg.WindUnits_s == "KNOTS" ? SSOption32 : SSOption33)->setChecked(true);
    Combo2->clear();
    for (int i = 1; i <= 9; ++i) Combo2->addItem(QString::number(i));
    Combo2->setCurrentIndex(std::max(0, std::min(8, Hodo3D.Hodo3DLineWidth - 1)));
    {
        const QSignalBlocker dots(SSCheck9);
        SSCheck9->setChecked(Hodo3D.Hodo3DDots != 0);
    }
    SSCommand6->setEnabled(true);
}

void Hodogram3D::Set3D() {
    undoDepthTop_ = Cfg.HodoDepthTop;
    undoDepthBase_ = Cfg.HodoDepthBase;
    undoDepthMode_ = Cfg.HodoDepthMode_s;
    undoThickness_ = Hodo3D.Hodo3DLineWidth;
    undoDots_ = Hodo3D.Hodo3DDots;
    undoWindUnits_ = Cfg.WindUnits_s;
    undoScale_ = Hodo3D.Hodo3DScale_s;
}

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
    Set3D();
    loading_ = true;
    ApplyHodo3D();
    loading_ = false;
    SSCommand6->setEnabled(false);
    if (y() < 0) move(x(), Px(10));
}

void Hodogram3D::Form_Activate() { WHATSUB("Hodogram3D"); }

void Hodogram3D::Form_QueryUnload(int& Cancel, int UnloadMode) {
    // Kept loaded once it was used: its close box only hides it.
    if (UnloadMode == platform::unloadmode::FormControlMenu) {
        Cancel = 1;
        hide();
    }
}

void Hodogram3D::DepthLeft() {
    float depth = static_cast<float>(vb::Val(platform::FromQString(Text13->text())));
    if (depth < 1) depth = 1;
    Cfg.HodoDepthTop = depth;
    const QSignalBlocker block(Text13);
    Text13->setText(Q(ShortNumber(depth)));
}

bool Hodogram3D::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Text13 && e->type() == QEvent::FocusOut) DepthLeft();
    return platform::Form::eventFilter(watched, e);
}

void Hodogram3D::changeEvent(QEvent* e) {
    platform::Form::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        Sys.Hodogram3DTop = static_cast<int16_t>(y() * kTwipsPerPixel);
        Sys.Hodogram3DLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
        if (auto* options = platform::Forms::Find("Hodogram")) options->hide();
    }
}

// ---- HodoFrontForm --------------------------------------------------------------------------

HodoFrontForm::HodoFrontForm() : platform::Form("HodoFrontForm") {
    setWindowTitle("Manual Hodo-Front Control");
    auto* area = new QWidget(this);
    setCentralWidget(area);
    auto* grid = new QGridLayout(area);
    picture_ = new platform::SurfaceView(area);
    picture_->setObjectName("Picture1");
    picture_->setMinimumSize(640, 360);
    grid->addWidget(picture_, 0, 0, 1, 4);
    const struct {
        int interval;
        const char* caption;
    } panels[] = {{25, "25 mb"}, {50, "50 mb"}, {75, "75 mb"}, {101, "Composite"}};
    for (int k = 0; k < 4; ++k) {
        auto* panel = new QGroupBox(panels[k].caption, area);
        panel->setObjectName(QString("SSPanel%1").arg(k + 1));
        auto* column = new QVBoxLayout(panel);
        auto* toDiagram = new QPushButton("Return to Sounding diagram", panel);
        toDiagram->setObjectName(QString("ToDiagram%1").arg(panels[k].interval));
        auto* toFront = new QPushButton("Return to Hodo-Front diagram", panel);
        toFront->setObjectName(QString("ToFront%1").arg(panels[k].interval));
        column->addWidget(toDiagram);
        column->addWidget(toFront);
        grid->addWidget(panel, 1, k);
        const int interval = panels[k].interval;
        connect(toDiagram, &QPushButton::clicked, this, [this, interval] { Choose(interval, 1); });
        connect(toFront, &QPushButton::clicked, this, [this, interval] { Choose(interval, 2); });
    }
}

void HodoFrontForm::Form_Load() {
    FrontButtons.ManualFrontResult = 0;
    intervalAtLoad_ = Hodo.ThermalWindInterval;
    chosen_ = false;
}

void HodoFrontForm::Choose(int interval, int result) {
    Hodo.ThermalWindInterval = interval;
    Hodo.ThermalWindMode_s = "Manual";
    FrontButtons.ManualFrontResult = static_cast<int16_t>(result);
    chosen_ = true;
    Unload();
}

void HodoFrontForm::Form_QueryUnload(int& /*Cancel*/, int /*UnloadMode*/) {
    // Closed without a choice: the interval it had at load.
    if (!chosen_) {
        Hodo.ThermalWindInterval = intervalAtLoad_;
        FrontButtons.ManualFrontResult = 0;
    }
}

// ---- Registration ---------------------------------------------------------------------------

void RegisterHodographWindows() {
    platform::Forms::Register<Hodogram>("Hodogram");
    platform::Forms::Register<Hodogram3D>("Hodogram3D");
    platform::Forms::Register<HodoFrontForm>("HodoFrontForm");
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
        form.Picture()->surface().Scale(0, 0, platform::kNominalPageWidth, platform::kNominalPageHeight);
        Draw.DrawSurface = &form.Picture()->surface();
        platform::Forms::Show("HodoFrontForm", true);
        Draw.DrawSurface = kept;
    };
}

}  // namespace velt
