#include "mainwindow/ui/SoundingWindow.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStyle>
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QProgressBar>
#include <QGridLayout>
#include <QVBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <utility>

#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/PrintHooks.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/DisplayOptions.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SystemConfig.h"
#include "diagram/WindSymbol.h"
#include "diagram/AnalysisLayout.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/LayerUtilities.h"
#include "diagram/PlotLayers.h"
#include "diagram/DiagramOptionsLoader.h"
#include "diagram/DrawColors.h"
#include "diagram/FontPalette.h"
#include "diagram/Graph.h"
#include "diagram/HodoPlot.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/DiagramZoom.h"
#include "mainwindow/CompareCommands.h"
#include "mainwindow/DisplayCommands.h"
#include "mainwindow/DisplayModes.h"
#include "mainwindow/GoogleEarthView.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/Scanner.h"
#include "mainwindow/Sequencer.h"
#include "sounding/FloodBars.h"
#include "sounding/ProgressPanel.h"
#include "sounding/LoadRequest.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/WeatherDisplays.h"
#include "mainwindow/WindowSwitch.h"
#include "mainwindow/LevelEdits.h"
#include "mainwindow/EditTraces.h"
#include "mainwindow/KeyCommands.h"
#include "mainwindow/PressDispatch.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/TitleArea.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/ProcessPanelHost.h"
#include "mainwindow/HotSpots.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "mainwindow/LayerAnalyzer.h"
#include "mainwindow/FilterRun.h"
#include "mainwindow/FrontButtons.h"
#include "mainwindow/HodogramTurns.h"
#include "diagram/HodoFront.h"
#include "platform/KeyMouse.h"
#include "platform/ScreenPointer.h"
#include "platform/ScreenFit.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/RecentFiles.h"
#include "mainwindow/ui/LoopTimers.h"
#include "mainwindow/ui/ThermoList.h"
#include "mainwindow/WindowGeometry.h"
#include "mainwindow/ui/WindowOutput.h"
#include "platform/Events.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {

namespace {

constexpr const char* kWindowName = "Sounding";
// How long a new window state waits for the size that comes with it before the diagram's layout
// is checked against the state.
constexpr int kStateSettleMs = 250;

const char* UnloadReason(int mode) {
    switch (mode) {
        case 0: return "Close command from Control menu or X button.";
        case 1: return "Unload statement from code.";
        case 2: return "Windows session ending.";
        case 3: return "Task Manager close.";
        case 4: return "MDI parent is closing.";
        case 5: return "Owner is closing.";
        default: return "";
    }
}

// A handler's run-time error goes to the error reporter, as the procedures it calls report theirs.
void Guarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

double Twips(int pixels, float perPixel) { return pixels * static_cast<double>(perPixel); }
int Pixels(double twips, float perPixel) { return static_cast<int>(twips / perPixel + 0.5); }

// The window whose procedures the shared hooks call: the one built last. A window that is
// deleted after the next one was built (its deletion waits for the event loop) leaves that
// window's hooks in place.
const SoundingWindow* g_hookOwner = nullptr;

}  // namespace

SoundingWindow::SoundingWindow() : platform::Form(kWindowName) {
    g_hookOwner = this;
    MainView.Menus = MenuModel();
    BuildMenus();
    BuildControls();
    InstallReadouts();
    MainView.Apply = [this] { ApplyMenus(); };
    MainView.ShowAndFocus = [this] {
        show();
        raise();
        activateWindow();
        if (view_) view_->update();
    };
    MainView.Minimised = [this] { return isMinimized(); };
    MainView.RunCommand = [this](const std::string& n) { RunCommand(n); };
    MainView.FitToWindowSize = [this] { FitToWindowSize(); };
    DiagramLayers.SoundingTitle = [] { SoundingTitle(); };
    DiagramLayers.WindowMaximised = [this] { return isMaximized(); };  // the hazard column's condition
    InstallWindowOutput(*this);
    InstallFilterPanel();
    MainPointer.Show = [this](int p) { platform::SetMousePointer(this, p); };
    InstallDiagramZoom();
    DiagramLayers.PlotOldSounding = PlotOldSounding;
    InstallLogo();
    PressWindow.Minimised = [this] { return isMinimized(); };
    PressWindow.MousePointer = [] { return Hot.Pointer; };
    PressWindow.OpenFromTitle = [this] { RunCommand("mnuOpen"); };
    PressWindow.ThermoList = [this] { OpenDataDisplaySelector(); };
    KeyWindow.Minimised = [this] { return isMinimized(); };
    KeyWindow.DiagramOptions = [this] {
        if (CommandWindows.DiagramModeless)
            CommandWindows.DiagramModeless();
        else
            RunCommand("mnuDiag");
    };
    LevelEditWindow.StartNoticeTimer = [this] {
        if (auto* t = findChild<QTimer*>("Timer5")) t->start();
    };
    CompareWindows.GotFocus = [this] { Form_GotFocus(); };
    InstallDisplayCommands();
    InstallHodographControls();
    // The long reads' bar of this window is drawn in the program's progress panel, and so is the
    // progress of the long analysis searches.
    Flood.Bars[&view_->surface()].Shown = [](const FloodBar& b) { ShowProgressFlood(b.FloodType, b.FloodPercent); };
    SearchProgress.ProcessPanel = &MainProcessPanel();
}

// The user's logo (Image2) is placed by every build of the diagram, in the diagram's units.
void SoundingWindow::InstallLogo() {
    auto* logo = findChild<QLabel*>("Image2");
    // A picture that cannot be read leaves the logo empty rather than the one read before.
    MainView.LoadLogo = [logo] {
        QPixmap picture;
        if (!Cfg.LogoFile_s.empty()) picture.load(platform::PathToQString(vb::ResolvePath(Cfg.LogoFile_s)));
        logo->setPixmap(picture);
        logo->adjustSize();
    };
    DiagramLayers.PlaceLogo = [this, logo](bool shown, double left, double top) {
        if (!shown) {
            logo->hide();
            return;
        }
        const platform::Surface& s = view_->surface();
        logo->adjustSize();
        logo->move(s.ToPixelX(left), s.ToPixelY(top));
        logo->show();
        logo->raise();
    };
    DiagramLayers.LogoWidth = [this, logo] {
        const platform::Surface& s = view_->surface();
        return s.FromPixelX(logo->sizeHint().width()) - s.FromPixelX(0);
    };
    DiagramLayers.LogoHeight = [this, logo] {
        const platform::Surface& s = view_->surface();
        return s.FromPixelY(logo->sizeHint().height()) - s.FromPixelY(0);
    };
}

void SoundingWindow::InstallDisplayCommands() {
    InstallDisplayModes();
    InstallSequencer();
    InstallWindowSwitches();
    InstallMergeCommands();
    InstallGoogleEarthView();
    InstallWeatherDisplays();
    ToolWindows.ScannerScreenRefresh = ScannerScreenRefresh;
    CommandWindows.METARdisplayer = METARdisplayer;
    DiagramLayers.YieldToEvents = [] { platform::DoEvents(); };
    SequencerWindow.Owner = this;
    SequencerWindow.DoEvents = [] { platform::DoEvents(); };
    // A long listing gives the windows their turn; Esc there asks it to stop.
    LoadHooks.DoEvents = [] { platform::DoEvents(); };
    // A load that left no sounding shows the empty diagram here. The scanner draws its own
    // screen, and a hidden window or one that another display uses keeps its picture.
    LoadHooks.EmptyDiagram = [this](bool onlyIfNothingPlotted) {
        if (onlyIfNothingPlotted && PlotState.PlotCount != 0) return;
        if (!isVisible() || Modes.ScanMode || Modes.SoundingramMode || Modes.CustomViewMode) return;
        Draw.DrawSurface = &view_->surface();
        Graph("");
        view_->update();
    };
    SequencerWindow.StartTimer = [this](int n, int ms) {
        StartLoopTimer(findChild<QTimer*>(QString("Timer%1").arg(n)), ms);
    };
    SequencerWindow.WaitTimer = [this](int n) { WaitOnLoopTimer(findChild<QTimer*>(QString("Timer%1").arg(n))); };
    // A close asked for while a loop ran is done once the loop has returned.
    SequencerWindow.LoopEnded = [this] {
        if (!closeAfterLoop_) return;
        closeAfterLoop_ = false;
        QTimer::singleShot(0, this, [this] {
            Words.MSG = closeWord_;
            Unload(closeMode_);
        });
    };
    SequencerWindow.Refresh = [this] { view_->repaint(); };
    SequencerWindow.Focus = [this] {
        activateWindow();
        setFocus();
    };
    SequencerWindow.Progress = [this](bool shown, double left, double top, double width, long maximum) {
        auto* bar = findChild<QProgressBar*>("ProgressBar2");
        if (!bar) return;
        if (!shown) {
            bar->hide();
            return;
        }
        const platform::Surface& s = view_->surface();
        bar->setRange(0, static_cast<int>(std::max(maximum, 1L)));
        bar->setValue(0);
        bar->setGeometry(s.ToPixelX(left), s.ToPixelY(top), std::max(1, s.ToPixelX(width) - s.ToPixelX(0)), 14);
        bar->show();
        bar->raise();
    };
    SequencerWindow.ProgressValue = [this](long value) {
        if (auto* bar = findChild<QProgressBar*>("ProgressBar2")) bar->setValue(static_cast<int>(value));
    };
    ScannerWindow.AutoRedraw = [this](bool on) {
        platform::ImageSurface& s = view_->surface();
        s.SetPersistent(on);
        if (!on) s.Refresh();
    };
    SwitchWindows.Show = [](const std::string& name) {
        try {
            platform::Forms::Show(name);
        } catch (const std::out_of_range&) {
            NotInThisVersion("The " + name + " window");
        }
    };
    SwitchWindows.MaximiseIfNormal = [this] {
        // The window as the user had it, for the window that comes back after the hand-over.
        const QRect normal = NormalGeometry();
        const MainWindowState& w = MainWin;
        MainWin.LeftPlacement = {true,
                                 isMaximized(),
                                 Twips(normal.top(), Screen.TwipsY),
                                 Twips(normal.left(), Screen.TwipsX),
                                 Twips(normal.width(), Screen.TwipsX),
                                 Twips(normal.height(), Screen.TwipsY),
                                 Screen.FontRatio,
                                 Screen.ws,
                                 w.NormalWidth,
                                 w.NormalHeight,
                                 w.NormalFontRatio,
                                 w.NormalXStretch,
                                 w.NormalSized};
        if (!isMinimized() && !isMaximized()) showMaximized();
    };
    InstallLayerAnalyzer();
    InstallLayerAnalyzerControls();
}

namespace {

// The keys and the focus of a Layer Analyzer scroll bar: CTRL held locks the layer, its
// release unlocks it; the first bar losing the focus redraws the sequence plot.
class LayerBarFilter : public QObject {
public:
    LayerBarFilter(QObject* parent, int bar) : QObject(parent), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const int bar = bar_;
        if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Control && !k->isAutoRepeat()) {
                if (e->type() == QEvent::KeyPress)
                    Guarded([bar] { VScroll1_KeyDown(bar, 2); });
                else
                    Guarded([bar] { VScroll1_KeyUp(bar); });
            }
        } else if (e->type() == QEvent::FocusOut) {
            Guarded([bar] { VScroll1_LostFocus(bar); });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    int bar_;
};

// The room a push button's caption leaves at its sides.
int CaptionPadding(const QPushButton* b) {
    const QStyle* st = b->style();
    return 2 * (st->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                st->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
}

}  // namespace

void SoundingWindow::InstallLayerAnalyzerControls() {
    // The buttons: the nine unit switches show no caption (the table beside them shows the
    // words), the others their own.
    struct Button {
        const char* name;
        const char* caption;
        const char* tip;
    };
    const Button buttons[] = {
        {"SSCommand1", "", "AGL  |  MSL"},
        {"SSCommand2", "", "m  |  ft"},
        {"SSCommand3", "", "kts  |  m/s"},
        {"SSCommand4", "", "C/km  |  F/kft"},
        {"SSCommand5", "", "CAPE total  |  CAPE+ only  |  CIN"},
        {"SSCommand6", "", "C  |  F"},
        {"SSCommand7", "", "cm  |  in (total precipital water)"},
        {"SSCommand11", "", "kts  |  m/s"},
        {"SSCommand12", "", "C  |  F"},
        {"SSCommand8", "Capture Layer Data", ""},
        {"SSCommand9", "Reset Layer Data", ""},
        {"SSCommand13", "Plot Significant Levels  (Resets Screen)", ""},
        {"SSCommand10", "Help", ""},
        {"SSCommand21", "Video", ""},
    };
    for (const Button& b : buttons) {
        auto* button = findChild<QPushButton*>(b.name);
        if (!button) continue;
        button->setText(QString::fromLatin1(b.caption));
        button->setToolTip(QString::fromLatin1(b.tip));
        const std::string name = b.name;
        connect(button, &QPushButton::clicked, this, [name] { Guarded([&] { LayerAnalyzerButton(name); }); });
    }
    for (int i = 0; i < 2; ++i) {
        auto* bar = findChild<QScrollBar*>(QString("VScroll1(%1)").arg(i));
        if (!bar) continue;
        connect(bar, &QScrollBar::valueChanged, this, [i](int) { Guarded([i] { VScroll1_Change(i); }); });
        bar->installEventFilter(new LayerBarFilter(bar, i));
    }
    auto pixelsX = [this](double x) { return view_->surface().ToPixelX(x); };
    auto pixelsY = [this](double y) { return view_->surface().ToPixelY(y); };
    LayerWindow.Visible = [this](bool shown) {
        for (const char* n : {"SSCommand1", "SSCommand2", "SSCommand3", "SSCommand4", "SSCommand5", "SSCommand6",
                              "SSCommand7", "SSCommand8", "SSCommand9", "SSCommand10", "SSCommand21", "SSCommand11",
                              "SSCommand12", "SSCommand13"})
            if (auto* b = findChild<QPushButton*>(n)) b->setVisible(shown);
        for (int i = 0; i < 2; ++i)
            if (auto* bar = findChild<QScrollBar*>(QString("VScroll1(%1)").arg(i))) bar->setVisible(shown);
    };
    LayerWindow.PlaceBar = [this, pixelsX, pixelsY](int i, double left, double top, double height, double minimum,
                                                    double maximum) {
        auto* bar = findChild<QScrollBar*>(QString("VScroll1(%1)").arg(i));
        if (!bar) return;
        constexpr double kWidth = 57;
        barRight_[i] = left + kWidth;
        const QSignalBlocker quiet(bar);
        bar->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
        bar->setSingleStep(1);
        bar->setPageStep(25);
        bar->setGeometry(pixelsX(left), pixelsY(top), std::max(1, pixelsX(left + kWidth) - pixelsX(left)),
                         std::max(1, pixelsY(top + height) - pixelsY(top)));
    };
    LayerWindow.BarValue = [this](int i) {
        auto* bar = findChild<QScrollBar*>(QString("VScroll1(%1)").arg(i));
        return bar ? static_cast<double>(bar->value()) : 0.0;
    };
    LayerWindow.SetBarValue = [this](int i, double value) {
        if (auto* bar = findChild<QScrollBar*>(QString("VScroll1(%1)").arg(i))) {
            const QSignalBlocker quiet(bar);
            bar->setValue(static_cast<int>(std::lround(value)));
        }
    };
    LayerWindow.Bar1Right = [this] { return barRight_[1]; };
    LayerWindow.PlaceButton = [this, pixelsX, pixelsY](const std::string& name, double left, double top,
                                                       double width) {
        auto* b = findChild<QPushButton*>(QString::fromStdString(name));
        if (!b) return left;
        b->move(pixelsX(left), pixelsY(top));
        if (b->text().isEmpty()) {
            b->resize(std::max(8, pixelsX(left + 75) - pixelsX(left)), std::max(8, pixelsY(top + 75) - pixelsY(top)));
        } else {
            b->setFont(font());
            b->adjustSize();
            // Below zero: no wider than the caption needs.
            if (width < 0) b->resize(b->fontMetrics().horizontalAdvance(b->text()) + CaptionPadding(b), b->height());
            if (width > 0) {
                // A caption wider than its narrowed button takes a smaller font, down to one
                // still readable, rather than losing its ends.
                const int room = std::max(8, pixelsX(left + width) - pixelsX(left));
                const int padding = CaptionPadding(b);
                QFont smaller = b->font();
                smaller.setPointSizeF(QFontInfo(smaller).pointSizeF());
                while (smaller.pointSizeF() > 5.5 &&
                       QFontMetrics(smaller).horizontalAdvance(b->text()) + padding > room)
                    smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
                b->setFont(smaller);
                b->resize(room, b->height());
            }
        }
        return view_->surface().FromPixelX(b->geometry().right() + 1);
    };
    LayerWindow.EnableButton = [this](const std::string& name, bool enabled) {
        if (auto* b = findChild<QPushButton*>(QString::fromStdString(name))) b->setEnabled(enabled);
    };
    LayerWindow.FocusBar0 = [this] {
        if (auto* bar = findChild<QScrollBar*>("VScroll1(0)")) bar->setFocus();
    };
    // The analyzer's highlight and live values go to the screen only.
    LayerWindow.AutoRedraw = [this](bool on) { view_->surface().SetPersistent(on); };
}

SoundingWindow::~SoundingWindow() {
    Flood.Bars.erase(&view_->surface());
    if (SearchProgress.ProcessPanel == &MainProcessPanel()) SearchProgress.ProcessPanel = nullptr;
    if (Draw.MainWindowSurface == &view_->surface()) {
        if (Draw.DrawSurface == Draw.MainWindowSurface) Draw.DrawSurface = nullptr;
        Draw.MainWindowSurface = nullptr;
    }
    if (g_hookOwner != this) return;
    g_hookOwner = nullptr;
    MainView.Apply = nullptr;
    MainView.ShowAndFocus = nullptr;
    MainView.Minimised = nullptr;
    MainView.RunCommand = nullptr;
    MainView.FitToWindowSize = nullptr;
    MainView.LoadLogo = nullptr;
    DiagramLayers.SoundingTitle = nullptr;
    DiagramLayers.WindowMaximised = nullptr;
    FilterWindows.StandbyPanel = nullptr;
    FilterWindows.ProgressBar = nullptr;
    FilterWindows.ProgressValue = nullptr;
    FilterWindows.RefreshSurface = nullptr;
    FilterWindows.ClearSurface = nullptr;
    MainPointer.Show = nullptr;
    LevelEditWindow.StartNoticeTimer = nullptr;
    CompareWindows.GotFocus = nullptr;
    DiagramLayers.PlotOldSounding = nullptr;
    DiagramLayers.PlaceLogo = nullptr;
    DiagramLayers.LogoWidth = DiagramLayers.LogoHeight = nullptr;
    PressWindow = {};
    KeyWindow = {};
    if (SequencerWindow.Owner == this) SequencerWindow = {};
    ScannerWindow = {};
    LayerWindow = {};
    SwitchWindows = {};
    DiagramLayers.YieldToEvents = nullptr;
    LoadHooks.DoEvents = nullptr;
    LoadHooks.EmptyDiagram = nullptr;
    ToolWindows.ScannerScreenRefresh = nullptr;
    Timer3 = {};
    FrontPanel.Apply = nullptr;
    FrontPanel.FocusRow = nullptr;
    RemoveReadouts();
    RemoveWindowOutput();
}

void SoundingWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    const auto& tree = MainMenuTree();
    std::vector<QMenu*> parents(4, nullptr);
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuEntry& e = tree[i];
        QAction* a = nullptr;
        if (e.depth == 0) {
            if (HasChildren(i)) {
                parents[1] = platform::AddMenu(bar, e.name, e.caption);
                a = parents[1]->menuAction();
            } else {
                a = platform::AddBarCommand(bar, e.name, e.caption);
            }
        } else if (HasChildren(i)) {
            parents[static_cast<std::size_t>(e.depth) + 1] =
                platform::AddSubMenu(parents[static_cast<std::size_t>(e.depth)], e.name, e.caption);
            a = parents[static_cast<std::size_t>(e.depth) + 1]->menuAction();
        } else {
            a = platform::AddItem(parents[static_cast<std::size_t>(e.depth)], e.name, e.caption);
        }
        a->setObjectName(e.name);
        actions_[e.name] = a;
        if (!HasChildren(i) && std::string(e.caption) != "-") {
            const std::string name = e.name;
            connect(a, &QAction::triggered, this, [this, name] { RunCommand(name); });
        }
    }
    // Filter Sounding Data using WMO Coded rules.
    actions_["mnuFilter"]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Y));
    // The Layer Analyzer.
    actions_["mnuScale"]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // The recent files at the foot of the File menu.
    QMenu* file = platform::FindMenuItem(this, "mnuFile")->menu();
    recent_ = std::make_unique<platform::MenuArray>(file, "mnuRecentFile", "-");
    for (int n = 1; n <= kRecentFileCount; ++n) {
        QAction* a = recent_->Load(n, "RecentFile" + std::to_string(n));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, n] { OpenRecentFile(n); });
    }
    recent_->item(0)->setVisible(false);

    commands_ = {
        {"mnuOpen", [] { OpenSounding(); }},
        {"mnuRefreshed", [] { RefreshCommand(); }},
        {"mnuRestore", [] { RestoreCommand(); }},
        {"mnuReset", [] { ScreenResetCommand(); }},
        {"mnuAnalyze", [] { AnalyzeCommand(); }},
        {"mnuExit", [this] { Unload(platform::unloadmode::FormCode); }},
        {"mnuAutoLoad", [] { AutoLoadThisSounding(); }},
    };
}

void SoundingWindow::BuildControls() {
    view_ = new platform::SurfaceView(this);
    view_->setObjectName("SoundingDiagram");
    SetClientArea(view_, &view_->surface());
    connect(view_, &platform::SurfaceView::resized, this, [this] { QueueResize(); });
    auto label = [this](const char* name, const char* caption) {
        auto* l = new QLabel(QString::fromLatin1(caption), view_);
        l->setObjectName(name);
        l->hide();
        return l;
    };
    label("InfoBox", "InfoBox");
    label("infoINTER", "InfoINTER");
    label("Image1", "");
    label("Image2", "");
    label("Picture1", "");
    label("Label1", "Label1");
    // The batch runs' progress notice over the diagram ("Printing Source Data . . .").
    auto* panel3 = label("SSPanel3", "");
    panel3->setFrameShape(QFrame::Panel);
    panel3->setAutoFillBackground(true);
    auto* scroll = new QScrollBar(Qt::Vertical, view_);
    scroll->setObjectName("VScrollMain");
    scroll->setRange(0, 2000);
    scroll->hide();
    // ScrollForm: the window moves up by the growth of the bar's value.
    connect(scroll, &QScrollBar::valueChanged, this, [this](int value) {
        move(x(), y() + scrollValue_ - value);
        scrollValue_ = value;
    });
    for (int i = 0; i < 2; ++i) {
        auto* s = new QScrollBar(Qt::Vertical, view_);
        s->setObjectName(QString("VScroll1(%1)").arg(i));
        s->hide();
    }
    auto button = [this](const QString& name) {
        auto* b = new QPushButton(view_);
        b->setObjectName(name);
        b->hide();
    };
    for (int i = 1; i <= 21; ++i)
        if (i != 14) button(QString("SSCommand%1").arg(i));
    for (int i = 0; i < 4; ++i) button(QString("SSCommand14(%1)").arg(i));
    auto* progress = new QProgressBar(view_);
    progress->setObjectName("ProgressBar2");
    progress->setTextVisible(false);
    progress->hide();
    auto* sounds = new QPushButton("Sounds", view_);
    sounds->setObjectName("Command1");
    sounds->hide();
    // "Sounds": the speaker volume of the sound mixer to the full.
    connect(sounds, &QPushButton::clicked, this, [] { SetVolume(100); });
    for (const char* name : {"Timer2", "Timer3", "Timer4"}) {
        auto* t = new QTimer(this);
        t->setObjectName(name);
        t->setInterval(500);
    }
    // The loop's hold and end-of-file pause: each fires once and disables itself.
    for (const char* name : {"Timer2", "Timer4"}) {
        auto* t = findChild<QTimer*>(name);
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, t, &QTimer::stop);
    }
    auto* t5 = new QTimer(this);
    t5->setObjectName("Timer5");
    t5->setInterval(1500);
    connect(t5, &QTimer::timeout, this, [this, t5] {
        if (auto* l = findChild<QLabel*>("infoINTER")) {
            l->clear();
            l->hide();
        }
        Readout.InfoInter.Visible = false;
        Readout.InfoInter.Caption.clear();
        t5->stop();
    });
    // The custom-data button opens the analysis box's parameter selector.
    if (auto* b = findChild<QPushButton*>("SSCommand19")) {
        b->setText("Custom Data Displays");
        b->setToolTip("or press BackSpace key");
        connect(b, &QPushButton::clicked, this, [this] { OpenDataDisplaySelector(); });
    }
}

namespace {

// The right button on a row button of the frontal analysis (a click reports only the left).
class RightPressFilter : public QObject {
public:
    RightPressFilter(QObject* parent, std::function<void()> onRight) : QObject(parent), onRight_(std::move(onRight)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            onRight_();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> onRight_;
};

}  // namespace

void SoundingWindow::InstallHodographControls() {
    // Timer3: every switch-on is a one-shot wait of its interval.
    auto* t3 = findChild<QTimer*>("Timer3");
    t3->setSingleShot(true);
    Timer3.Start = [t3](int ms) {
        t3->setInterval(ms);
        t3->start();
    };
    Timer3.Stop = [t3] { t3->stop(); };
    Timer3.Enabled = [t3] { return t3->isActive(); };
    // The turning loops run inside the window's own handlers: events are let through nested.
    Timer3.DoEvents = [] { QApplication::processEvents(QEventLoop::AllEvents, 10); };
    Timer3.Refresh = [this] {
        if (view_) view_->repaint();
    };

    auto* panel = new QFrame(view_);
    panel->setObjectName("SSPanel4");
    panel->setFrameShape(QFrame::Panel);
    // The caption over one row of the three buttons: the panel stays in the strip above the
    // wind table instead of covering its headings.
    auto* column = new QGridLayout(panel);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto* caption = new QLabel("Thermal wind interval", panel);
    caption->setObjectName("Label13");
    column->addWidget(caption, 0, 0, 1, 3);
    int slot = 0;
    const struct {
        const char *name, *caption, *tip;
        std::function<void()> click;
    } buttons[] = {
        {"SSCommand15", "Invert data tables", nullptr, SSCommand15_Click},
        {"SSCommand16", "", "Thermal / Normal wind toggle", SSCommand16_Click},
        {"SSCommand17", "Automatic", "Automatically determine optimum wind interval", SSCommand17_Click},
        {"SSCommand18", "Default", "Use 'system default configuration' wind interval", SSCommand18_Click},
        {"SSCommand20", "Manual", "Manually select wind interval", SSCommand20_Click},
    };
    for (const auto& b : buttons) {
        auto* w = findChild<QPushButton*>(b.name);
        w->setText(b.caption);
        if (b.tip) w->setToolTip(b.tip);
        const std::string name = b.name;
        if (name == "SSCommand17" || name == "SSCommand18" || name == "SSCommand20") {
            w->setParent(panel);
            column->addWidget(w, 1, slot++);
            w->show();
        }
        connect(w, &QPushButton::clicked, this, [this, click = b.click] {
            Guarded(click);
            view_->update();
        });
    }
    panel->hide();
    for (int i = 0; i < 4; ++i) {
        auto* w = findChild<QPushButton*>(QString("SSCommand14(%1)").arg(i));
        connect(w, &QPushButton::clicked, this, [this, i] {
            Guarded([i] { SSCommand14_Click(i); });
            view_->update();
        });
        w->installEventFilter(new RightPressFilter(w, [] { Guarded([] { SSCommand14_MouseDown(2); }); }));
    }
    FrontPanel.Apply = [this] { ApplyFrontPanel(); };
    FrontPanel.FocusRow = [this](int i) {
        if (auto* w = findChild<QPushButton*>(QString("SSCommand14(%1)").arg(i))) w->setFocus();
    };
}

namespace {

// The smallest text a fitted control is given: below it a caption no longer reads.
constexpr double kSmallestControlFont = 5;
// What a button's caption keeps clear of its bevel on each side (pixels).
constexpr int kCaptionClearance = 3;

// Whether the control's caption and those of the controls on it show whole in their boxes.
bool CaptionsShowWhole(QWidget* control) {
    const auto whole = [](const QWidget* c) {
        QString text;
        int clearance = 0;
        if (const auto* b = qobject_cast<const QAbstractButton*>(c)) {
            text = b->text();
            clearance = kCaptionClearance;
        } else if (const auto* l = qobject_cast<const QLabel*>(c)) {
            text = l->text();
        }
        if (text.isEmpty()) return true;
        const QSize need = c->fontMetrics().size(Qt::TextShowMnemonic, text);
        return need.width() + 2 * clearance <= c->width() && need.height() <= c->height();
    };
    if (!whole(control)) return false;
    for (const QWidget* c : control->findChildren<QWidget*>())
        if (!whole(c)) return false;
    return true;
}

// Gives a control on the diagram its natural size where that fits the room the drawing leaves
// it; where it does not, the control takes the room and the largest smaller text whose captions
// show whole there: the drawing's layout shrinks with the window, a control's text would not.
// A room of 0 across or down bounds nothing that way. The control keeps its top left corner.
void FitIntoRoom(QWidget* w, const QFont& natural, QSize room) {
    // A panel's own layout would hold it at the least its buttons ask for.
    QLayout* layout = w->layout();
    if (layout) layout->setSizeConstraint(QLayout::SetNoConstraint);
    w->setMinimumSize(0, 0);
    QFont font = natural;
    for (double points = natural.pointSizeF();; points -= 0.5) {
        if (natural.pointSizeF() > 0) font.setPointSizeF(points);
        w->setFont(font);
        if (layout) layout->invalidate();
        QSize size = w->sizeHint();
        const bool fits = (room.width() <= 0 || size.width() <= room.width()) &&
                          (room.height() <= 0 || size.height() <= room.height());
        if (room.width() > 0) size.setWidth(std::min(size.width(), room.width()));
        if (room.height() > 0) size.setHeight(std::min(size.height(), room.height()));
        w->resize(size);
        if (layout) layout->activate();
        if (fits || natural.pointSizeF() <= 0 || points - 0.5 < kSmallestControlFont || CaptionsShowWhole(w)) return;
    }
}

}  // namespace

void SoundingWindow::ApplyFrontPanel() {
    const FrontPanelModel& m = FrontPanel;
    platform::Surface& s = view_->surface();
    const QFont natural = view_->font();
    // A room's right and bottom stay one pixel clear of the line the drawing puts there.
    const auto room = [&](double left, double top, double right, double bottom) {
        return QSize(right > left ? std::max(1, s.ToPixelX(right) - s.ToPixelX(left) - 1) : 0,
                     bottom > top ? std::max(1, s.ToPixelY(bottom) - s.ToPixelY(top) - 1) : 0);
    };
    auto place = [&](QWidget* w, const FrontButton& b) {
        if (!w) return;
        w->setEnabled(b.Enabled);
        if (b.Left != 0 || b.Top != 0) {
            w->move(s.ToPixelX(b.Left), s.ToPixelY(b.Top));
            FitIntoRoom(w, natural, room(b.Left, b.Top, b.Right, b.Bottom));
        } else {
            w->adjustSize();
        }
        w->setVisible(b.Visible);
    };
    for (int i = 0; i < 4; ++i) {
        auto* w = findChild<QPushButton*>(QString("SSCommand14(%1)").arg(i));
        if (!w) continue;
        w->setText(platform::ToQString(m.Rows[i].Caption));
        place(w, m.Rows[i]);
    }
    place(findChild<QPushButton*>("SSCommand15"), m.Invert);
    place(findChild<QPushButton*>("SSCommand16"), m.Wind);
    if (auto* w = findChild<QPushButton*>("SSCommand17")) w->setEnabled(m.Automatic.Enabled);
    if (auto* w = findChild<QPushButton*>("SSCommand18")) w->setEnabled(m.Default.Enabled);
    if (auto* w = findChild<QPushButton*>("SSCommand20")) w->setEnabled(m.Manual.Enabled);
    // The thermal wind mode line of the settings summary.
    if (auto* l = findChild<QLabel*>("Label1"); l && !m.ModeCaption.empty()) l->setText(platform::ToQString(m.ModeCaption));
    if (auto* panel = findChild<QFrame*>("SSPanel4")) {
        panel->move(s.ToPixelX(m.PanelLeft), s.ToPixelY(m.PanelTop));
        FitIntoRoom(panel, natural, room(m.PanelLeft, m.PanelTop, m.PanelRight, m.PanelBottom));
        panel->setVisible(m.PanelVisible);
    }
}

void SoundingWindow::OpenDataDisplaySelector() {
    Guarded(ShowThermoList);
    Hot.Flags.HotAnalysisBox = 0;
    Hot.InfoBox.Visible = false;
    Hot.SSCommand19Visible = 0;
    ApplyReadoutLabels();
    // The diagram is drawn again with the box the selector chose.
    Guarded(RefreshCommand);
}

void SoundingWindow::ApplyMenus() {
    for (const auto& [name, state] : MainView.Menus.items()) {
        auto it = actions_.find(name);
        if (it == actions_.end()) continue;
        QAction* a = it->second;
        platform::SetCaption(a, state.caption);
        a->setVisible(state.visible);
        a->setEnabled(state.enabled);
        if (state.checked != a->isChecked()) platform::SetChecked(a, state.checked);
    }
    const std::vector<std::string> files = GetRecentFiles();
    recent_->item(0)->setVisible(!files.empty());
    for (int n = 1; n <= kRecentFileCount; ++n) {
        QAction* a = recent_->item(n);
        const bool shown = n <= static_cast<int>(files.size());
        // A path's "&" is shown as itself, not as the mark of an access key.
        const std::string caption =
            shown ? platform::LiteralCaption(RecentFileCaption(n, files[static_cast<std::size_t>(n) - 1])) : std::string();
        platform::SetCaption(a, caption);
        a->setVisible(shown);
    }
    // The caption names the file as the file system spells it.
    setWindowTitle(QString::fromStdString(platform::ShownUtf8(MainView.Caption)));
}

void SoundingWindow::RunCommand(const std::string& name) {
    auto it = commands_.find(name);
    ++commandDepth_;
    Guarded([&] {
        if (it != commands_.end()) {
            it->second();
        } else if (auto installed = MainMenuCommands.find(name); installed != MainMenuCommands.end() && installed->second) {
            installed->second();
        } else if (MainView.Menus.has(name)) {
            NotInThisVersion(MainView.Menus.at(name).caption);
        }
    });
    --commandDepth_;
    LayOutAfterLeaving();
}

void SoundingWindow::LayOutAfterLeaving() {
    if (commandDepth_ != 0) return;
    // The scanner's start draws at the screen's own stretch, not the window's: whatever ends
    // the scanner leaves the display that follows it for its layout at the window's size.
    if (Modes.ScanMode) scanSized_ = true;
    const bool leftFront = frontSized_ && !MainView.Menus.Checked("mnuHodoFront");
    const bool leftScan = scanSized_ && !Modes.ScanMode;
    if (!leftFront && !leftScan) return;
    if (leftFront) frontSized_ = false;
    if (leftScan) scanSized_ = false;
    // A command that left such a display: the display now shown gets the layout a resize gives
    // it at the window's size. The picture was last fitted for the display that was left, so a
    // maximised window may not keep its drawing as fitted already.
    fittedWidth_ = fittedHeight_ = 0;
    if (isVisible() && !isMinimized()) ResizeHandler();
}

void SoundingWindow::OpenRecentFile(int index) {
    // The Layer Analyzer keeps its sounding.
    if (MainWin.LayerAnalyzerOn) return;
    const std::vector<std::string> files = GetRecentFiles();
    if (index < 1 || index > static_cast<int>(files.size())) return;
    const std::string path = files[static_cast<std::size_t>(index) - 1];
    const std::size_t slash = path.find_last_of('/');
    // The open is one command: a display it leaves is laid out anew once it is over.
    ++commandDepth_;
    Guarded([&] {
        if (!vb::FileExists(vb::ResolvePath(path))) {
            // The message names the missing file; then the entry goes.
            Paths.DriveD = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
            Paths.DataFileName = slash == std::string::npos ? path : path.substr(slash + 1);
            Errors(53);
            Paths.DataFileName = path;
            MakeRecentFiles(path, true);
            Paths.DriveD = Paths.DriveP;
            Start.LoadQueue.clear();
            return;
        }
        Paths.DriveD = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        Start.LoadQueue = slash == std::string::npos ? path : path.substr(slash + 1);
        MainWin.FromRecentFile = -1;
        MainWin.PresetFile = -1;
        // The file opens in the sounding display, not in the sequencer.
        const bool leftSequencer = Display.SequencerOn != 0;
        if (leftSequencer) {
            Display.SequencerOn = 0;
            MainWin.SequenceLoaded = 0;
            MainView.Menus.Check("mnuSequencer", false);
            MainView.Menus.Check("mnuSounding");
        }
        OpenSounding();
        MainWin.FromRecentFile = 0;
        // Nothing opened: the sounding shown goes on in the sounding display the sequencer was
        // left for.
        if (leftSequencer && Paths.DataFileName.empty() && !Snd.VELTNAME.empty()) RunCommand("mnuSounding");
    });
    --commandDepth_;
    LayOutAfterLeaving();
}

double SoundingWindow::TopTwips() const { return Twips(geometry().top(), Screen.TwipsY); }
double SoundingWindow::LeftTwips() const { return Twips(geometry().left(), Screen.TwipsX); }
double SoundingWindow::WidthTwips() const { return Twips(width(), Screen.TwipsX); }
double SoundingWindow::HeightTwips() const { return Twips(height(), Screen.TwipsY); }

void SoundingWindow::SetGeometryTwips(double top, double left, double width, double height) {
    Words.MSG = "sizing";
    setGeometry(Pixels(left, Screen.TwipsX), Pixels(top, Screen.TwipsY), Pixels(width, Screen.TwipsX),
                Pixels(height, Screen.TwipsY));
}

void SoundingWindow::ApplyDisplayModeMarks() {
    MenuModel& m = MainView.Menus;
    std::string& mode = Display.DisplayMode_s;
    if (mode != "Sounding") {
        m.Check("mnuSounding", false);
        MainWin.WxModeOn = -1;
        if (mode == "Severe") m.Check("mnuSevereWx");
        if (mode == "Winter") m.Check("mnuWinter");
        if (mode == "Fire") m.Check("mnuFire");
        if (mode == "Tropical") m.Check("mnuTropical");
    } else {
        m.Check("mnuSounding");
        MainWin.WxModeOn = 0;
    }
    if (mode.empty()) {
        mode = "Sounding";
        m.Check("mnuSounding");
        MainWin.WxModeOn = 0;
    }
    Display.ReturnMode_s = mode;
}

bool SoundingWindow::ApplyWindowStateFile() {
    double values[WsFieldCount] = {0, TopTwips(), LeftTwips(), WidthTwips(), HeightTwips(), Screen.FontRatio};
    bool ratio = false;
    LogCheck("Sounding/Load:154");
    const int applied = ReadWindowStateFile(Paths.DriveUser, [&](int field, double v) {
        values[field] = v;
        switch (field) {
            case WsState:
                if (v == 2) showMaximized();
                break;
            case WsTop:
            case WsLeft:
            case WsWidth:
            case WsHeight:
                SetGeometryTwips(values[WsTop], values[WsLeft], values[WsWidth], values[WsHeight]);
                break;
            case WsFontRatio:
                Screen.FontRatio = static_cast<float>(v);
                ratio = true;
                LogCheck("Sounding/Load:156");
                SetFonts();
                break;
        }
    });
    if (applied >= 0) LogCheck("Sounding/Load:157");
    return ratio;
}

// The resize that follows the showing of a fresh start changes nothing but the stretch, and
// draws nothing: a diagram the load draws before it at the screen's stretch and text scale
// would get its title and readout boxes drawn over it at another stretch, and texts too large
// for a small window. So the normal geometry is recorded here, with the screen's values for the
// maximised window, and the first size is drawn as a resize to it draws (a text scale the
// window-state file gave stays).
void SoundingWindow::ScaleFirstNormalSize(bool keepFontRatio) {
    MainWindowState& w = MainWin;
    w.NormalWidth = static_cast<float>(WidthTwips());
    w.NormalHeight = static_cast<float>(HeightTwips());
    w.NormalFontRatio = Screen.FontRatio;
    w.NormalXStretch = Screen.ws;
    w.NormalSized = -1;
    if (!keepFontRatio)
        Screen.FontRatio = NormalResizeFontRatio(WidthTwips(), HeightTwips(), w.NormalWidth, w.NormalHeight,
                                                 Cfg.HodoLocation_s, Cfg.ThermoColumns, Screen.ws);
    else if (Cfg.ThermoColumns == 1 && Cfg.HodoLocation_s != "Wide")
        Screen.ws = 1;
    Guarded([] { SetFonts(); });
}

void SoundingWindow::ReturnToListedSounding() {
    MainWindowState& w = MainWin;
    // A sounding of a multi-sounding file comes back as its file's name with ".multiple." and
    // its listing line; the Soundingram cuts the name itself and leaves the line beside it.
    const std::size_t multiple = Start.LoadQueue.find(".multiple.");
    bool listed = false;
    if (multiple != std::string::npos) {
        Start.AutoloadSounding = Start.LoadQueue.substr(multiple + 10);
        Start.LoadQueue.resize(multiple);
        listed = true;
    } else {
        listed = w.SoundingramVisited && !Start.LoadQueue.empty() && !Start.AutoloadSounding.empty();
    }
    if (listed && Snd.DataForm_s == "CODED") {
        // Coded bulletins are not listed again: the index kept in the user folder comes back and
        // the load steps onto the sounding that was shown.
        long shown = 0;
        std::ifstream in(Paths.DriveUser + "DATMreturn.Dat", std::ios::binary);
        if (in >> shown && ReadIndexFile() && shown >= 1 && shown <= Index.NumVelts) {
            Start.LoadQueue.clear();
            Start.AutoloadSounding.clear();
            Index.SoundingNum = shown - 1;
            w.StepAtEnd = 39;
        }
    }
    PlotState.PlotCount = 0;
}

void SoundingWindow::Form_Load() {
    LogCheck("Sounding/Load-F:100  from " + Proc.WhatForm);
    LogCheck("Sounding/Load-S:100  from " + Proc.WhatSub);
    WHATFORM(kWindowName);
    WHATSUB("Sounding:Load");
    MainWindowState& w = MainWin;
    MenuModel& m = MainView.Menus;
    // 1-2.
    m.Hide("mnuSpecialOption");
    // The beeper item is shown only by a batch run's alert, which it then silences.
    m.Hide("mnuBeep");
    // The options of the special displays (Layer Analyzer, sequencers, weather displays).
    Guarded(GetSounding);
    w.NormalWidth = 0;
    w.DiagramDrawn = 0;
    bool drawAtEnd = false, fromTimer = false;
    if (Words.MSG == "Auto Timer") {
        w.StartTimerOnActivate = -1;
        Words.MSG.clear();
    }
    if (Words.MSG == "from Timer") fromTimer = true;
    // 3-4.
    const std::string icon = vb::ResolvePath(Paths.DriveP + "velt.ico");
    if (vb::FileExists(icon)) setWindowIcon(QIcon(platform::PathToQString(icon)));
    LogCheck("Sounding/Load:105");
    w.WindowSwitched = 0;
    // The main diagram's wind symbols are the big ones, whatever size the window that had the
    // screen left them at (the Soundingram draws its panels' winds smaller).
    WindColumn.BarbSize_s = "big";
    LogCheck("Sounding/Load:110");
    // 5. A sounding handed over by the cross-section window.
    bool fromSection = false;
    if (Modes.NoDataChecks) {
        fromSection = true;
        Modes.NoDataChecks = 0;
        w.ReadoutsOn = -1;
        Words.MSG = "TransferToSounding";
        w.WindowSwitched = -1;
        platform::Forms::Unload("CrossSection");
    }
    // 6-8.
    LogCheck("Sounding/Load:120");
    LogCheck("Sounding/Load:130");
    if (w.ReturnToMain) ApplyDisplayModeMarks();
    // 8. The return from a Custom View: the window starts afresh in the mode the view asked
    // for, with the main settings in place of the panel's, and the view goes.
    const bool fromView = w.FusionMode != 0;
    if (fromView) {
        w.FreshStart = -1;
        ApplyDisplayModeMarks();
    }
    w.WaveWindow = 0;
    Modes.MountainWaveMode = 0;
    w.FusionMode = 0;
    if (fromView) {
        w.WindowSwitched = -1;
        if (platform::Forms::IsLoaded("Fusion")) platform::Forms::Unload("Fusion");
        GetConfig("");
        GetThermo("");
        // The hodograph settings hold the height reference the diagram is drawn with, as at
        // start-up: read after the configuration, whatever the display.
        GetHodo("");
        // The view kept the text scale of this window's last size; the window scales its sizes
        // from the screen's, as at its first opening.
        if (w.NormalFontRatio > 0) Screen.FontRatio = w.NormalFontRatio;
    }
    // 9. The diagram is drawn on this window's picture.
    Draw.MainWindowSurface = &view_->surface();
    Draw.DrawSurface = Draw.MainWindowSurface;
    Display.SurfaceName_s = "sounding";
    w.ReadoutsOn = -1;
    // 10. The user's logo picture.
    if (Cfg.LogoImage && !Cfg.LogoFile_s.empty()) {
        if (auto* logo = findChild<QLabel*>("Image2"); logo && vb::FileExists(vb::ResolvePath(Cfg.LogoFile_s))) {
            logo->setPixmap(QPixmap(platform::PathToQString(vb::ResolvePath(Cfg.LogoFile_s))));
            logo->adjustSize();
        } else {
            Cfg.LogoImage = 0;
            Cfg.LogoFile_s.clear();
        }
        LogCheck("Sounding/Load:140");
    }
    // 11. The default placement of a normal window.
    if (WindowState() == platform::windowstate::Normal)
        SetGeometryTwips(kDefaultTop, kDefaultLeft, kDefaultWidth, kDefaultHeight);
    LogCheck("Sounding/Load:150");
    // 12. The placement the last run left.
    auto setWideBox = [] { Cfg.AnalysesBoxBoth = Cfg.AnalysesBox && Cfg.AnalysesBoxWide ? -1 : 0; };
    bool fileRatio = false;
    if (w.FreshStart) {
        LogCheck("Sounding/Load:152");
        fileRatio = ApplyWindowStateFile();
        // A placement stored for another screen, or one that came off the screen, opens the
        // window where its frame and close box can be reached: inside the screen's usable part.
        if (WindowState() == platform::windowstate::Normal) {
            const QRect inside = platform::ClientInsideScreen(*this, geometry());
            if (inside != geometry()) {
                Words.MSG = "sizing";
                setGeometry(inside);
            }
        }
        setWideBox();
    }
    // Back from the cross-section window: the window stands where, and as large as, the user
    // left it, with its font ratio.
    if (fromSection && w.LeftPlacement.kept) {
        const MainWindowState::Placement left = std::exchange(w.LeftPlacement, {});
        Screen.FontRatio = left.fontRatio;
        Screen.ws = left.stretch;
        // Its resizes scale against the normal size of the window the user left.
        w.NormalWidth = left.normalWidth;
        w.NormalHeight = left.normalHeight;
        w.NormalFontRatio = left.normalFontRatio;
        w.NormalXStretch = left.normalStretch;
        w.NormalSized = left.normalSized;
        SetGeometryTwips(left.top, left.left, left.width, left.height);
        if (left.maximised) showMaximized();
        Guarded([] { SetFonts(); });
    } else if (w.FreshStart && WindowState() == platform::windowstate::Normal) {
        ScaleFirstNormalSize(fileRatio);
    }
    // The picture takes the client area's size at once, so the first drawing fills it.
    view_->surface().Resize(width(), std::max(1, height() - menuBar()->sizeHint().height()));
    fittedWidth_ = view_->surface().PixelWidth();
    fittedHeight_ = view_->surface().PixelHeight();
    laidOutState_ = WindowState();
    // 13.
    LogCheck("Sounding/Load:160");
    if (auto* info = findChild<QLabel*>("InfoBox")) info->hide();
    Modes.CompareMode = 0;
    // A comparison left half drawn would keep every later diagram without its own traces.
    PlotState.CompareFirst = PlotState.CompareSecond = 0;
    // The windows this one handed over to are gone: the readouts draw here again.
    Readout.SoundingramSwitch = 0;
    Readout.XSectionHandover = 0;
    // 14. Back from the cross-section or the Soundingram window.
    LogCheck("Sounding/Load:170");
    if (w.CrossSectionVisited || w.SoundingramVisited) ReturnToListedSounding();
    // 15. The display mode.
    LogCheck("Sounding/Load:180");
    std::string& def = Pgm.DefaultDiagram_s;
    if (def != "Main" && def != "XSection" && def != "Soundingram" && def != "Fusion" && def != "VADRHI") {
        // The display mode the run starts in is the configured first display; a mode left by a
        // window of this run wins over it.
        if (!Display.DisplayMode_s.empty() && (w.LoadedBefore || Display.DisplayMode_s != "Sounding"))
            def = Display.DisplayMode_s;
        if (!def.empty() && def != "Sounding") {
            m.Check("mnuSounding", false);
            w.WxModeOn = -1;
            const std::pair<const char*, const char*> modes[] = {
                {"Severe", "mnuSevereWx"}, {"Winter", "mnuWinter"}, {"Fire", "mnuFire"}, {"Tropical", "mnuTropical"}};
            // The display is entered with the words its own Displays command sets, so that the
            // first picture is the one that command draws.
            for (const auto& [word, item] : modes)
                if (def == word) {
                    SetWeatherDisplayWords(word);
                    m.Check(item);
                }
        }
        if (def.empty()) {
            def = "Main";
            w.WxModeOn = 0;
            m.Check("mnuSounding");
        }
    }
    if (!w.WxModeOn) {
        m.Check("mnuSounding");
        Display.ReturnMode_s = "Sounding";
    }
    // 16.
    LogCheck("Sounding/Load:190");
    if (Start.LoadQueue.empty() && !w.StepAtEnd) {
        LogCheck("Sounding/Load:200");
        setWideBox();
        if (!Layout.HodoShown) drawAtEnd = true;
    }
    // 17-18.
    m.Enable("mnuPrintData");
    m.Show("mnuZoom");
    m.Hide("mnuUnZoom");
    m.Disable("mnuUnZoom");
    m.Hide("mnuPrintLayer");
    LogCheck("Sounding/Load:210");
    LogCheck("Sounding/Load:220");
    platform::Forms::Unload("VELTWIN");
    // 19-20.
    LogCheck("Sounding/Load:230");
    // Back from another window: the diagram options and the Analyze toolbar that were up for
    // that window's drawing go out of sight; this window's menus bring them back.
    if (!Modes.MiniSoundingMode && !w.FreshStart)
        for (const char* form : {"Diagram", kToolbarForm})
            if (platform::Form* f = platform::Forms::Find(form)) f->hide();
    // The tephigram notice of the Analyze toolbar is shown once for each time the window opens.
    Tool.TephiWarnPending = -1;
    Words.MSG = "Starter";
    ApplyMenus();
    LogCheck("Sounding/Load:240");
    // 21.
    // The analyses switched on in the last session come back when their file says so (a file
    // whose switch is off lists nothing).
    if (Start.CommandLine.empty()) ResetBosX("");
    LogCheck("Sounding/Load:250");
    // 22. A batch command line: one run of the batch road, then the program ends or shows the
    // result as the settings say.
    // A START-TIMER start keeps only its log switch "/LOG" there: that is no batch line.
    if (!Start.CommandLine.empty() && vb::UCase(vb::Trim(Start.CommandLine)) != "/LOG") {
        if (BatchEntry.CommandLineBatch) {
            // The run draws from its start: fonts, colours and reference curves first.
            Guarded([] {
                SetFonts();
                ReverseColors();
                if (!Refs.ISATable.allocated()) Curves();
            });
            Guarded(BatchEntry.CommandLineBatch);
            // A Custom View run hands the screen over to the view: this window is unloaded and
            // its load ends here.
            if (HandedOver()) {
                w.LoadedBefore = -1;
                return;
            }
            if (!Sys.ExitAfterBatch && !w.DiagramDrawn) Guarded([] { Grapher(false); });
        } else {
            NotInThisVersion("The batch command \"" + Start.CommandLine + "\"");
        }
    }
    // 23. The first drawing, or the queued file through File > Open.
    LogCheck("Sounding/Load:260");
    Guarded([&] {
        SetFonts();
        ReverseColors();
        if (!Refs.ISATable.allocated()) Curves();
        if (fromTimer) {
            LogCheck("Sounding/Load:261");
            Grapher(false);
        } else if (!Start.LoadQueue.empty()) {
            LogCheck("Sounding/Load:262");
            if (Snd.VELTNAME.empty()) Grapher(false);
            // The folder of a file named on the command line serves that first load only; a
            // window coming back later loads from the folder it handed over.
            if (!Start.CommandLineFolder.empty()) Paths.DriveD = std::exchange(Start.CommandLineFolder, {});
            OpenSounding();
        } else if (drawAtEnd) {
            LogCheck("Sounding/Load:263");
            if (!w.DiagramDrawn) Grapher(false);
            if (!Snd.VELTNAME.empty() && Display.BosX > 0) ReplayAnalyses();
            LogCheck("Sounding/Load:266");
        }
    });
    if (HandedOver()) {
        w.LoadedBefore = -1;
        return;
    }
    // 24. Back from the Soundingram: the readouts follow the diagram drawn again.
    if (w.SoundingramVisited) {
        w.SoundingramVisited = 0;
        if (!Snd.VELTNAME.empty()) w.ReadoutReady = -1;
        LogCheck("Sounding/Load:270");
    }
    // 25. The custom-data button sits just above the diagram.
    PlaceCustomDataButton();
    LogCheck("Sounding/Load:280");
    // 26. The sounding step a returning window asked for.
    if (w.StepAtEnd) {
        const int key = w.StepAtEnd;
        w.StepAtEnd = 0;
        Guarded([key] {
            if (DiagramLayers.SequenceSounding) DiagramLayers.SequenceSounding(key);
        });
    }
    // 27. The hodograph view comes back.
    if (Layout.HodoShown) RunCommand("mnuHodograph");
    LogCheck("Sounding/Load:999");
    SoundingTitle();
    Guarded(CursorSetup);
    // 28. The image save a timer run asked for.
    if (w.BatchSaveOnLoad) BatchSaveAfterLoad();
    w.LoadedBefore = -1;
}

void SoundingWindow::SaveWindowState() {
    // The normal placement: a window given back its normal state an instant ago (a batch run
    // that maximised it for its pictures, ending) may not have its normal size back yet.
    const QRect normal = NormalGeometry();
    WriteWindowStateFile(Paths.DriveUser, WindowState(), Twips(normal.top(), Screen.TwipsY),
                         Twips(normal.left(), Screen.TwipsX), Twips(normal.width(), Screen.TwipsX),
                         Twips(normal.height(), Screen.TwipsY), Screen.FontRatio);
}

bool SoundingWindow::HandedOver() const { return platform::Forms::Find(kWindowName) != this; }

void SoundingWindow::PlaceCustomDataButton() {
    auto* b = findChild<QPushButton*>("SSCommand19");
    if (!b) return;
    const platform::Surface& s = view_->surface();
    MainWin.SSCommand19Left = s.ToPixelX(4000 / Screen.ws);
    MainWin.SSCommand19Top = s.ToPixelY(Layout.DiagTop - 80);
    b->move(MainWin.SSCommand19Left, MainWin.SSCommand19Top);
}

void SoundingWindow::BatchSaveAfterLoad() {
    MainWindowState& w = MainWin;
    const std::string keptFolder = Sys.DownloadPixDrive_s, keptType = Sys.DownloadFileType_s;
    Modes.DownloadMode = -1;
    auto batchSettings = [] {
        if (!GetSoundingramBatch) return;
        const SoundingramBatchSettings b = GetSoundingramBatch();
        Sys.DownloadPixDrive_s = b.OutputFolder;
        Sys.DownloadFileType_s = b.ImageType;
    };
    if (w.BatchSaveWhich == "last") {
        batchSettings();
        RunCommand("mnuSave");
    } else if (w.BatchSaveWhich == "compare") {
        RunCommand("mnuCompare");
        platform::DoEvents();
        batchSettings();
        RunCommand("mnuSave");
    }
    Sys.DownloadPixDrive_s = keptFolder;
    Sys.DownloadFileType_s = keptType;
    Modes.DownloadMode = 0;
    w.BatchSaveOnLoad = 0;
    w.CompareFirst = 0;
}

void SoundingWindow::Form_Activate() {
    WHATSUB("Sounding:Activate");
    MainWindowState& w = MainWin;
    MainView.Menus.Show("mnuZoom");
    if (Words.MSG == "ToolBar") {
        // A function key pressed in the Analyze toolbar acts as the menu item it is the key of.
        Words.MSG.clear();
        const char* item = ToolKeyItem(Tool.ToolKeys);
        Tool.ToolKeys.clear();
        if (item) {
            QTimer::singleShot(0, this, [this, name = std::string(item)] { RunCommand(name); });
        }
    }
    Guarded([&] {
        if (w.LayerAnalyzerOn && (w.ReturnedFrom == "Config" || w.ReturnedFrom == "Diagram")) {
            w.ReturnedFrom.clear();
            w.LayerAnalyzerOn = 0;
            RunCommand("mnuScale");
        } else {
            // A drawing that gives the window system its turns may be a new file's first one,
            // made before the open takes the file's title: the title waits for the drawing's end.
            if (!PlotState.PlottingBusy) SoundingTitle();
            if (w.FreshStart) LoadDiagram();
            w.FreshStart = 0;
            // A stepping button pressed before another window took over would act on the next
            // release anywhere in the window.
            std::fill(std::begin(Sequencing.Pressed), std::end(Sequencing.Pressed), false);
            SetMainWindowPointer(platform::pointer::Arrow);
            CursorSetup();
        }
    });
    SetKeyPreview(true);
    if (w.StartTimerOnActivate) {
        w.StartTimerOnActivate = 0;
        if (BatchEntry.StartTimer)
            Guarded(BatchEntry.StartTimer);
        else
            NotInThisVersion("The Batch && Timer Processing");
    }
    w.LastWindowState = WindowState();
}

bool SoundingWindow::event(QEvent* e) {
    const bool handled = platform::Form::event(e);
    if (e->type() == QEvent::WindowActivate) Form_GotFocus();
    if (e->type() == QEvent::WindowDeactivate) Form_LostFocus();
    if (e->type() == QEvent::WindowStateChange && !isMinimized()) {
        // A window manager may tell the new size before the new state: the resize then laid the
        // diagram out for the state the window was leaving (a normal window as large as the
        // screen, in the type a normal window of that size takes). Once both have come, a
        // diagram laid out for another state than the window's is laid out again.
        // Only the last change is checked.
        if (!stateCheck_) {
            stateCheck_ = new QTimer(this);
            stateCheck_->setSingleShot(true);
            stateCheck_->setInterval(kStateSettleMs);
            connect(stateCheck_, &QTimer::timeout, this, [this] {
                if (isVisible() && !isMinimized() && laidOutState_ != WindowState()) QueueResize();
            });
        }
        stateCheck_->start();
    }
    return handled;
}

void SoundingWindow::Form_GotFocus() {
    LogCheck("Sounding:GotFocus:100  from-F " + Proc.WhatForm);
    LogCheck("Sounding:GotFocus:100  from-S " + Proc.WhatSub);
    WHATSUB("Sounding:GotFocus");
    MainWindowState& w = MainWin;
    if (w.WorldLoadOpen || PlotState.PlottingBusy) return;
    if (w.SkipFocusToolbar) {
        w.SkipFocusToolbar = 0;
        return;
    }
    if (w.SkipFocusLister) {
        w.SkipFocusLister = 0;
        return;
    }
    if (Modes.ScanMode) {
        // The scanner draws its current sounding on the screen only: the window shows it
        // again, from the scan files, as long as they were made from the file as it is now.
        const std::string key = FileKey(Paths.DriveFileName);
        if (!key.empty() && key == Scanning.ScannedFileKey) {
            Guarded([] {
                HodoSideBoxes();
                --Index.SoundingNum;
                ScannerSequence(kStepForward);
            });
        }
        return;
    }
    if (Words.MSG == "gribing") {
        Words.MSG.clear();
        return;
    }
    if (w.DragState_s == "Asounding") Guarded(SoundingTitle);
    if (!Snd.VELTNAME.empty()) w.ReadoutReady = -1;
    Guarded(CursorSetup);
    MenuItemState& overlay = MainView.Menus["mnuOverlay"];
    overlay.caption = "Overlay &Multiple Soundings  ";
    if (w.OverlaysLeft < 2)
        overlay.enabled = false;
    else
        overlay.caption += "(" + vb::Str(w.OverlaysLeft - 1) + " more )";
    if (w.OverlaysLeft < 5) MainView.Menus.Disable("mnuAnalyze");
    ApplyMenus();
    // An hourglass a command left up while another window had the focus goes now.
    platform::SetProgramPointer(platform::kDefaultPointer);
    w.HasFocus = -1;
    LogCheck("Sounding:GotFocus:900");
}

void SoundingWindow::Form_LostFocus() {
    LogCheck("Sounding:LostFocus:100  from-F " + Proc.WhatForm);
    LogCheck("Sounding:LostFocus:100  from-S " + Proc.WhatSub);
    MainWin.HasFocus = 0;
    Readout.CursorActive = 0;
    LogCheck("Sounding:LostFocus:999");
}

void SoundingWindow::FitToWindowSize() {
    const MainWindowState& w = MainWin;
    if (w.NormalWidth == 0) return;
    const int state = WindowState();
    // A new measure of the screen leaves the screen's own stretch behind; the maximised window
    // draws at the stretch its maximising gave it, or its diagram comes out narrower than the
    // window.
    if (state == platform::windowstate::Maximized) {
        Screen.ws = MaximisedXStretchNow();
        return;
    }
    if (state != platform::windowstate::Normal) return;
    Screen.FontRatio = NormalResizeFontRatio(WidthTwips(), HeightTwips(), w.NormalWidth, w.NormalHeight,
                                             Cfg.HodoLocation_s, Cfg.ThermoColumns, Screen.ws);
}

void SoundingWindow::Form_Resize() {
    // A change of the client area follows every change of the window's size and redraws
    // there; minimising changes no size and comes here alone.
    if (isMinimized()) QueueResize();
}

void SoundingWindow::QueueResize() {
    if (resizeQueued_) return;
    resizeQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        resizeQueued_ = false;
        ResizeHandler();
    });
}

void SoundingWindow::ResizeHandler() {
    WHATSUB("Sounding:Resize");
    MainWindowState& w = MainWin;
    // 1-2. A resize while the display draws is done once the drawing is over.
    if (w.FusionMode || Words.MSG == "lock") return;
    if (PlotState.PlottingBusy) {
        QueueResize();
        return;
    }
    if (MainView.Menus.Checked("mnuHodoFront")) {
        w.FrontResizePending = -1;
        // The display is laid out again at the new size now, not only at the pointer's next
        // move over the window.
        laidOutState_ = WindowState();
        Guarded([this] { FinishFrontResize(); });
        return;
    }
    // 3-4.
    const int state = WindowState();
    w.LastWindowState = state;
    if (w.NormalWidth == 0) {
        w.NormalWidth = static_cast<float>(WidthTwips());
        w.NormalHeight = static_cast<float>(HeightTwips());
        w.NormalFontRatio = Screen.FontRatio;
        w.NormalXStretch = Screen.ws;
        w.NormalSized = -1;
    }
    if (Words.MSG == "sizing") {
        Words.MSG.clear();
        return;
    }
    // 6.
    if (w.Timer && state == platform::windowstate::Minimized) {
        w.MinimizedInTimer = -1;
        return;
    }
    if (w.MinimizedInTimer && state != platform::windowstate::Minimized) {
        w.MinimizedInTimer = 0;
        Guarded(RefreshCommand);
        return;
    }
    // 7.
    const int16_t keptBosX = Display.BosX;
    if (w.FreshStart) {
        if (state == platform::windowstate::Normal && Cfg.ThermoColumns == 1 && Cfg.HodoLocation_s != "Wide") Screen.ws = 1;
        return;
    }
    // 8-9.
    if (state == platform::windowstate::Minimized) return;
    if (state == platform::windowstate::Maximized) {
        // A maximised window that was not normal before keeps its drawing, unless the drawing
        // was made at another size: a window that comes back maximised is drawn at load, before
        // the desktop has maximised it.
        const platform::Surface& picture = view_->surface();
        if (!w.NormalSized && picture.PixelWidth() == fittedWidth_ && picture.PixelHeight() == fittedHeight_) {
            laidOutState_ = state;
            SoundingTitle();
            return;
        }
        Screen.FontRatio = w.NormalFontRatio;
        Screen.ws = MaximisedXStretchNow();
    } else {
        FitToWindowSize();
    }
    // 10.
    Guarded([&] {
        const PlottingMark drawing;
        SetFonts();
        platform::Surface& s = view_->surface();
        s.ScaleReset();
        const DrawRatios r = DrawingRatios(s.ScaleWidth(), s.ScaleHeight(), s.TwipsPerPixelX(), s.TwipsPerPixelY());
        w.XRatio = r.x;
        w.YRatio = r.y;
        w.Resizing = -1;
        ++resizeRedraws_;
        fittedWidth_ = s.PixelWidth();
        fittedHeight_ = s.PixelHeight();
        laidOutState_ = state;
        // The scanner's screen is its underlay of every sounding with the current one over
        // it, not the current sounding's diagram.
        const bool scanning = Modes.ScanMode;
        if (scanning) {
            ScannerResized();
            scanSized_ = true;
        } else {
            RefreshCommand();
        }
        w.Resizing = 0;
        if (!scanning && Display.SoundingView && DiagramLayers.BossPlot) {
            Display.BosX = keptBosX;
            ToolReplay.Replay = -1;
            DiagramLayers.BossPlot();
            ToolReplay.Replay = 0;
        }
        // 11. The scanner titled its window before it drew the current sounding, which a
        // title drawn now would take off the screen.
        if (!scanning) SoundingTitle();
    });
    w.NormalSized = state == platform::windowstate::Normal ? -1 : 0;
}

void SoundingWindow::Form_QueryUnload(int& Cancel, int UnloadMode) {
    LogCheck("Sounding:Form_QueryUnload:100  WhatSub = " + Proc.WhatSub);
    MainWindowState& w = MainWin;
    // The window a loop steps on stays until the loop has returned: the loop is stopped and
    // the close done afterwards, with the hand-over word it was asked with.
    if (!w.LoopKey.empty()) {
        Sequencing.LoopStop = 1;
        closeAfterLoop_ = true;
        closeWord_ = Words.MSG;
        closeMode_ = UnloadMode;
        Cancel = 1;
        return;
    }
    if (w.GridMapMode) return;
    LogCheck(std::string("Sounding:Form_QueryUnload:200  Mode = ") + UnloadReason(UnloadMode));
    if (Words.OtherMSG == "Don't Unload") {
        Cancel = 1;
        return;
    }
    w.HandOver = Words.MSG;
    const std::string& hand = w.HandOver;
    const bool toWindow =
        hand == "Soundingram" || hand == "Mountain-Wave" || hand == "Cross-Section" || hand == "Fusion" || hand == "VADRHI";
    if (!toWindow) {
        if (w.SoundingAltered && Start.Unattended) {
            // Nobody can answer at the end of a run nobody attends, and its outputs are written
            // already: the question is answered No, and the run ends.
            LogCheck("Sounding:Form_QueryUnload:300  the changed sounding was not saved: nobody attends this run");
            w.SoundingAltered = 0;
            w.WindsEdited = 0;
        } else if (w.SoundingAltered) {
            Words.MSG.clear();
            SaveAlteredSounding();
            if (Words.MSG == "Cancel") {
                Cancel = 1;
                return;
            }
        }
        // The banner and the hourglass while the settings are saved.
        platform::SetProgramPointer(platform::kBusyPointer);
        view_->surface().SetBackColor(0xC0C0C0);
        const std::string banner = vb::ResolvePath(Paths.DriveP + Start.BannerFile);
        if (auto* image = findChild<QLabel*>("Image1"); image && vb::FileExists(banner)) {
            image->setPixmap(QPixmap(platform::PathToQString(banner)));
            image->move(Pixels(1700, Screen.TwipsX), Pixels(1100, Screen.TwipsY));
            image->adjustSize();
            image->show();
        }
    }
    // Saving the system settings writes back the data folder found at start-up; the work files
    // of this run are still those of its own data folder.
    const std::string runFolder = Paths.DriveD;
    Guarded([&] {
        // The diagram configuration is not saved here: each choice of the user's that changes it
        // saves it where it is made (Save as Default of the options windows, the analysis-box
        // selector, the switch to the pressure scale), while the ranges the soundings of this
        // run gave the diagram are no choice of anybody's, and the next run's picture of another
        // file would start from them.
        SaveProgram();
        SaveSystem();
        SaveRAWE();
        SaveSounding();
    });
    if (hand == "Soundingram" || hand == "Mountain-Wave" || hand == "Fusion" || hand == "VADRHI") return;
    ClearData();
    // The window that takes over gets the normal pointer.
    if (!hand.empty()) platform::SetProgramPointer(platform::kDefaultPointer);
    if (!hand.empty() && (hand == "Timer" || hand == "Cross-Section" || hand == "TransferToSounding")) return;
    // Shutdown: the placement for the next start, the work files removed, the program ended.
    if (PrintHooks.ResetDefaultPrinter) PrintHooks.ResetDefaultPrinter();
    SaveWindowState();
    Paths.DriveD = runFolder;
    if (MainView.SecurityChecker) MainView.SecurityChecker();
    if (MainView.EndProgram) MainView.EndProgram();
}

// The level filter's standby panel over the diagram: its caption and progress bar, each
// repainted at once (the run does not yield to the event loop).
void SoundingWindow::InstallFilterPanel() {
    auto* panel = new QFrame(view_);
    panel->setObjectName("SSPanel1");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    auto* caption = new QLabel(panel);
    caption->setObjectName("Process1");
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    auto* bar = new QProgressBar(panel);
    bar->setObjectName("ProgressBar1");
    bar->setRange(0, 30000);
    bar->setTextVisible(false);
    bar->hide();
    layout->addWidget(bar);
    panel->hide();
    FilterWindows.StandbyPanel = [panel, caption](bool shown, const std::string& text) {
        if (shown) {
            caption->setText(platform::ToQString(text));
            panel->adjustSize();
            panel->move((panel->parentWidget()->width() - panel->width()) / 2, 60);
            panel->show();
            panel->raise();
            panel->repaint();
        } else {
            panel->hide();
        }
    };
    FilterWindows.ProgressBar = [panel, bar](bool shown) {
        bar->setValue(0);
        bar->setVisible(shown);
        if (shown) {
            panel->adjustSize();
            panel->repaint();
        }
    };
    FilterWindows.ProgressValue = [bar](int value) { bar->setValue(value); };
    FilterWindows.RefreshSurface = [this] { view_->repaint(); };
    FilterWindows.ClearSurface = [this] {
        view_->surface().Cls();
        view_->update();
    };
}

void RegisterSoundingWindow() { platform::Forms::Register<SoundingWindow>(kWindowName); }

}  // namespace velt
