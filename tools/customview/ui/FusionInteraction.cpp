// The Custom View's panel clicks and the events of its panels, its sequencer bar and its
// background: a click opens the panel's pop-up menu trimmed to its kind, a right click the
// option window of the part clicked, text, image and clock panels their editors; a click on a
// section panel can make the sounding under the pointer the current one.
#include "tools/customview/ui/FusionInteraction.h"
#include "tools/customview/ui/FusionWindow.h"
#include "tools/customview/ui/FusionTimeDialog.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <cmath>

#include "core/DrawState.h"
#include "core/ErrorReporter.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "diagram/AnalysisBox.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/ScreenPointer.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FilePickers.h"
#include "sounding/SoundingIndex.h"
#include "tools/customview/CustomViewFiles.h"
#include "tools/customview/CustomViewLayout.h"
#include "tools/options/ui/TitleEditorWindow.h"
#include "xsection/SectionInput.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

// Runs a handler and turns a vb::RuntimeError into a call of Errors(), so that error does not
// unwind into Qt's event dispatch, which does not support exceptions leaving a handler. Other
// exception types still pass through. The slots and filter branches here wrap their calls in it.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const vb::RuntimeError&) {
        Errors();
    }
}

// Visual Basic's button numbers: 1 left, 2 right, 4 middle; a further button counts as 1. It reads
// button(), the one that caused the event, so it fits presses and releases. On a move Qt reports
// no button there and this would answer 1.
int ButtonOf(const QMouseEvent* m) {
    return m->button() == Qt::RightButton ? 2 : m->button() == Qt::MiddleButton ? 4 : 1;
}
// Visual Basic's shift mask: 1 Shift, 2 Ctrl, 4 Alt, added together, so Ctrl+Alt gives 2 + 4 = 6.
int ShiftOf(const QInputEvent* m) {
    return (m->modifiers() & Qt::ShiftModifier ? 1 : 0) | (m->modifiers() & Qt::ControlModifier ? 2 : 0) |
           (m->modifiers() & Qt::AltModifier ? 4 : 0);
}

// The events of the panels, the sequencer bar's buttons and the window background.
class FusionEvents : public QObject {
public:
    // The window is also the QObject parent, so Qt deletes the filter with it and w_ needs no
    // release of its own.
    explicit FusionEvents(Fusion* w) : QObject(w), w_(w) {}

protected:
    // Returning true ends the event here; returning false lets the watched widget handle it as
    // well. Arrow keys, panel presses and moves and bar button presses are consumed, while
    // background events are reported and then passed on.
    bool eventFilter(QObject* watched, QEvent* e) override {
        Fusion* w = w_;
        if (e->type() == QEvent::KeyPress && (watched == w || qobject_cast<FusionPicture*>(watched))) {
            auto* k = static_cast<QKeyEvent*>(e);
            // 37 and 39 are Visual Basic's codes for the Left and Right keys; 0 marks a key that
            // is not ours and goes on to the widget.
            const int code = k->key() == Qt::Key_Left ? 37 : k->key() == Qt::Key_Right ? 39 : 0;
            if (code) {
                Guarded([w, code] { w->Picture1_KeyDown(code); });
                return true;
            }
            return false;
        }
        if (auto* p = qobject_cast<FusionPicture*>(watched)) {
            if (e->type() == QEvent::MouseButtonPress) {
                auto* m = static_cast<QMouseEvent*>(e);
                // Positions arrive in pixels and are converted to the units of the panel's own
                // surface, because PanelClick compares them with places in the drawing.
                const double x = p->surface().FromPixelX(m->position().x());
                const double y = p->surface().FromPixelY(m->position().y());
                const int i = p->Index(), b = ButtonOf(m), s = ShiftOf(m);
                Guarded([w, i, b, s, x, y] { w->PanelClick(i, b, s, x, y); });
                return true;
            }
            if (e->type() == QEvent::MouseMove) {
                auto* m = static_cast<QMouseEvent*>(e);
                const double x = p->surface().FromPixelX(m->position().x());
                const double y = p->surface().FromPixelY(m->position().y());
                const int i = p->Index(), s = ShiftOf(m);
                // A move has no causing button, so the held ones are read instead. Left wins when
                // both are down, and 0 means neither left nor right is held.
                const int b = m->buttons() & Qt::LeftButton ? 1 : m->buttons() & Qt::RightButton ? 2 : 0;
                Guarded([w, i, b, s, x, y] { w->Picture1_MouseMove(i, b, s, x, y); });
                // Handled here: the window background sees the pointer only off the panels.
                return true;
            }
            return false;
        }
        if (watched == w->Client || watched == w->Backdrop) {
            // Background positions are in twips, relative to the widget that got the event: with
            // 15 twips per pixel, pixel 100 becomes 1500.
            const auto twips = [](const QMouseEvent* m, double& x, double& y) {
                x = m->position().x() * Screen.TwipsX;
                y = m->position().y() * Screen.TwipsY;
            };
            double x = 0, y = 0;
            if (e->type() == QEvent::MouseButtonPress) {
                auto* m = static_cast<QMouseEvent*>(e);
                twips(m, x, y);
                const int b = ButtonOf(m), s = ShiftOf(m);
                Guarded([w, b, s, x, y] { w->Client_MouseDown(b, s, x, y); });
            } else if (e->type() == QEvent::MouseMove) {
                auto* m = static_cast<QMouseEvent*>(e);
                twips(m, x, y);
                // The background distinguishes just a left drag from the rest: moving with the
                // right button held reports 0.
                const int b = m->buttons() & Qt::LeftButton ? 1 : 0, s = ShiftOf(m);
                Guarded([w, b, s, x, y] { w->Client_MouseMove(b, s, x, y); });
            } else if (e->type() == QEvent::MouseButtonRelease) {
                auto* m = static_cast<QMouseEvent*>(e);
                twips(m, x, y);
                const int b = ButtonOf(m), s = ShiftOf(m);
                Guarded([w, b, s, x, y] { w->Client_MouseUp(b, s, x, y); });
            }
            return false;
        }
        if (e->type() == QEvent::MouseButtonPress) {
            QPushButton* buttons[] = {w->Command1, w->Command2, w->Command3, w->Command4,
                                      w->Command5, w->Command6, w->Command7};
            for (int n = 1; n <= 7; ++n) {
                // The array starts at 0 but the handler takes the number in the button's name, so
                // buttons[0] is reported as 1.
                if (watched != buttons[n - 1]) continue;
                const int b = ButtonOf(static_cast<QMouseEvent*>(e));
                Guarded([w, n, b] { w->SequencerButton_MouseDown(n, b); });
                // The press is swallowed, so the QPushButton never goes down and emits no clicked
                // signal. SequencerButton_MouseDown therefore acts on the press itself and can
                // tell the mouse buttons apart.
                return true;
            }
        }
        return false;
    }

private:
    Fusion* w_;
};

QAction* PopupItem(QMenu* m, const char* name, const char* caption) { return platform::AddItem(m, name, caption); }

}  // namespace

// ---- Wiring ------------------------------------------------------------------------------------

void Fusion::WireInteraction() {
    // Expects the window's widgets, timers and File menu to exist already, since they are
    // dereferenced without a check. It must run once per window: a second run would add another
    // filter and connect the slots again, so that one click acted twice.
    auto* events = new FusionEvents(this);
    // The filter also answers for Backdrop, which is not given it in this method; the member keeps
    // the filter reachable. It is set before BackdropSurface() is called further down.
    BackdropEvents = events;
    installEventFilter(events);
    Client->installEventFilter(events);
    // Without tracking, Qt sends moves only while a button is held, and the pointer could not be
    // followed when merely hovering.
    Client->setMouseTracking(true);
    for (FusionPicture* p : Picture1) {
        p->installEventFilter(events);
        p->setMouseTracking(true);
        // A press on the picture of an image panel is a press on the panel.
        p->onImageDown = [this](int i, int b, int s, double x, double y) {
            Guarded([this, i, b, s, x, y] { PanelClick(i, b, s, x, y); });
        };
        // The index is captured by value because the slot runs long after this loop has ended. The
        // scroll bar's new value is not passed on; Scroll_Scroll gets just the panel.
        const int index = p->Index();
        connect(p->Scroll, &QScrollBar::valueChanged, this,
                [this, index] { Guarded([this, index] { Scroll_Scroll(index); }); });
    }
    // The keys stay with the window: the bar's buttons never take the focus.
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7}) {
        b->installEventFilter(events);
        b->setFocusPolicy(Qt::NoFocus);
    }
    Command2->setText("<<");
    Command3->setText("<");
    Command5->setText(">");
    Command6->setText(">>");
    for (int k = 0; k < 3; ++k) {
        SSCommand1[k]->setFocusPolicy(Qt::NoFocus);
        connect(SSCommand1[k], &QPushButton::clicked, this, [this, k] { Guarded([this, k] { SSCommand1_Click(k); }); });
    }
    BackdropSurface();
    cmdStop->setFocusPolicy(Qt::NoFocus);
    cmdStop->setText(kStartUpdates);
    connect(cmdStop, &QPushButton::clicked, this, [this] { Guarded([this] { cmdStop_Click(); }); });
    // The live section's append progress.
    SSPanel3 = new QFrame(Client);
    SSPanel3->setObjectName("SSPanel3");
    SSPanel3->setFrameShape(QFrame::Panel);
    ProgressBar2 = new QProgressBar(SSPanel3);
    ProgressBar2->setObjectName("ProgressBar2");
    // The bar is a child of the frame and has the same size, so showing, hiding or moving SSPanel3
    // is enough to do the same for both.
    SSPanel3->setGeometry(Px(400), Px(600), Px(4000), Px(300));
    ProgressBar2->setGeometry(0, 0, Px(4000), Px(300));
    SSPanel3->hide();
    // The timers: the loop's holds are one-shots and their end is waited for.
    Timer2->setTimerType(Qt::PreciseTimer);
    // Qt's default coarse timers may be off by about 5 percent, so a 1000 ms hold could last
    // anywhere from 950 to 1050 ms.
    Timer4->setTimerType(Qt::PreciseTimer);
    connect(Timer3, &QTimer::timeout, this, [this] { Guarded([this] { Timer3_Timer(); }); });
    // The menus.
    mnuRealTime = platform::AddItem(mnuFile, "mnuRealTime", "Cross-Section Real-Time Display");
    mnuRealTime->setShortcut(QKeySequence("Ctrl+R"));
    // Places the item directly before mnuBatchX. Qt moves an action that the menu already holds
    // instead of listing it twice.
    mnuFile->insertAction(mnuBatchX, mnuRealTime);
    connect(mnuRealTime, &QAction::triggered, this, [this] { Guarded([this] { mnuRealTime_Click(); }); });
    connect(mnuStopLoop, &QAction::triggered, this, [this] { Guarded([this] { StopSequence(); }); });
    connect(mnuTimerOff, &QAction::triggered, this, [this] { Guarded([this] { mnuTimerOff_Click(); }); });
    connect(mnuArrange, &QAction::triggered, this, [this] { Guarded([this] { mnuArrange_Click(); }); });
    // The pop-up menus of the panels.
    mnuPopupFusion = new QMenu("Panel Options", this);
    mnuPopupFusion->setObjectName("mnuPopupFusion");
    mnuPopupFusion_Full = PopupItem(mnuPopupFusion, "mnuPopupFusion_Full", "Full Screen");
    // The two separators around the middle group are kept in members because PanelClick hides them
    // along with the items they divide.
    mnuPopDash1 = mnuPopupFusion->addSeparator();
    mnuPopDash1->setObjectName("mnuPopDash1");
    mnuPopupFusion_Diag = PopupItem(mnuPopupFusion, "mnuPopupFusion_Diag", "Diagram Options");
    mnuPopupFusion_Tool = PopupItem(mnuPopupFusion, "mnuPopupFusion_Tool", "Analyses Toolbar");
    mnuPopupFusion_Param = PopupItem(mnuPopupFusion, "mnuPopupFusion_Param", "Parameter Selector");
    mnuPopDash2 = mnuPopupFusion->addSeparator();
    mnuPopDash2->setObjectName("mnuPopDash2");
    mnuPopupFusion_List = PopupItem(mnuPopupFusion, "mnuPopupFusion_List", "Data Listings");
    mnuPopupFusion->addSeparator();
    // Close gets no command: a QMenu closes on whatever item is chosen.
    PopupItem(mnuPopupFusion, "mnuPopupFusion_Close", "Close");
    mnuPopupFusionParam = new QMenu("ParamList", this);
    mnuPopupFusionParam->setObjectName("mnuPopupFusionParam");
    mnuPopupFusionParam_Classic = PopupItem(mnuPopupFusionParam, "mnuPopupFusionParam_Classic", "Classic List");
    mnuPopupFusionParam_Custom = PopupItem(mnuPopupFusionParam, "mnuPopupFusionParam_Custom", "Custom List");
    mnuPopupFusionParam->addSeparator();
    mnuPopupFusionParam_EditCustom =
        PopupItem(mnuPopupFusionParam, "mnuPopupFusionParam_EditCustom", "Edit Custom List");
    mnuPopupFusionParam->addSeparator();
    mnuPopupFusionParam_Close = PopupItem(mnuPopupFusionParam, "mnuPopupFusionParam_Close", "Close");
    // Takes a pointer to a member of FusionPopups and reads that member when the item is
    // triggered, so a command installed or replaced after the wiring still takes effect. The
    // caption is read equally late, because PanelClick renames some items by panel kind.
    const auto bind = [this](QAction* a, std::function<void()> FusionPopupCommands::*member) {
        connect(a, &QAction::triggered, this, [this, a, member] {
            const std::string caption = platform::FromQString(a->text());
            Guarded([this, member, caption] { PopupCommand(FusionPopups.*member, caption.c_str()); });
        });
    };
    bind(mnuPopupFusion_Full, &FusionPopupCommands::Full);
    bind(mnuPopupFusion_Diag, &FusionPopupCommands::Diag);
    bind(mnuPopupFusion_Tool, &FusionPopupCommands::Tool);
    bind(mnuPopupFusion_Param, &FusionPopupCommands::Param);
    bind(mnuPopupFusion_List, &FusionPopupCommands::List);
    bind(mnuPopupFusionParam_Classic, &FusionPopupCommands::Classic);
    bind(mnuPopupFusionParam_Custom, &FusionPopupCommands::Custom);
    bind(mnuPopupFusionParam_EditCustom, &FusionPopupCommands::EditCustom);
}

// Returns the pointer and sequencer bar state to its defaults, so nothing is carried over from
// earlier use.
void Fusion::InteractionLoad() { FusionMotion = {}; }

// A pop-up command runs what the window's panel commands installed in FusionPopups; one left
// empty answers with the program's notice.
void Fusion::PopupCommand(const std::function<void()>& command, const char* caption) {
    // The test is needed: calling an empty std::function throws std::bad_function_call, which
    // Guarded does not catch.
    if (command) {
        command();
        return;
    }
    NotInThisVersion(caption);
}

// ---- Panel clicks ------------------------------------------------------------------------------

bool FusionClickOnAnalysisBox(long xs, long ys, int k, bool hodoOnRight, int16_t displayType,
                              const FusionBoxTables& tables, double column1, double column2, int16_t boxLayout) {
    // 1.
    if (hodoOnRight) return false;
    // A hit needs a score of exactly 3. For display type 1 that is one point each for a table
    // being shown, for x and for y; otherwise y gives 1 and x gives 2.
    int score = 0;
    if (displayType == 1) {
        // 2.
        score = tables.main || tables.cape || tables.fog ? 1 : 0;
        if (k + 4100 < xs && xs < k + 5200) ++score;
        // The height is the sum of the tables shown. With main and cape it is 1500 + 1200 = 2700,
        // so y = 2650 is inside and y = 2750 is not. The limits themselves do not count as inside.
        const double h = (tables.main ? 1500 : 0) + (tables.cape ? 1200 : 0) + (tables.fog ? 400 : 0);
        if (10 < ys && ys < h) ++score;
    } else {
        // 3.
        score = 0 < ys && ys < column1 ? 1 : 0;
        // k shifts the column to the right: with k = 600 it spans 4700 to 5800. The weight of 2
        // keeps a match in x alone from reaching 3.
        if (k + 4100 < xs && xs < k + 5200) score += 2;
        // The second column is tried when the first one missed, with box layout 2 and no shift.
        // With column1 = 3000 and column2 = 2000, a click at x 7000, y 1500 scores 1 on the first
        // column, then 1 + 2 = 3 here.
        if (score < 3 && column2 > 0 && boxLayout == 2 && k == 0) {
            if (0 < ys && ys < column2) score = 1;
            if (6500 < xs && xs < 8000) score += 2;
        }
    }
    // 4.
    return score == 3;
}

// Both the event filter and onImageDown lead here. The early checks can use up the click; after
// them the panel is noted, the shared menu is reset and the panel's kind decides. For most kinds a
// left click opens the trimmed menu and another button triggers one of its items directly. The
// panel index starts at 0, and x and y are in surface units.
void Fusion::PanelClick(int panel, int button, int /*shift*/, double x, double y) {
    FusionWindowState& f = FusionWin;
    CustomViewLayout& l = CVLayout;
    if (panel < 0 || panel > kPanelLast) return;
    // 1.
    if (f.ArrangeMode) return;
    // 2.
    if (!f.LoopKey.empty()) {
        // While LoopKey is set, a click gives just this sound: no menu or dialog opens over the
        // running sequence.
        platform::CurrentServices().PlaySound(Paths.DriveP + "click_menu.wav", true);
        return;
    }
    // 3. The section jump.
    if (f.SectionView && button == 1 && XInput.PointedSounding > 0) {
        // The jump needs a panel to show the sounding in. Without one the user is told how to add
        // it, and PointedSounding stays set because the current sounding has not changed.
        if (!f.HasSoundingPanel) {
            platform::CurrentPrompts().MsgBox(
                "Before more information can be displayed, you must use the PANEL menu to add the desired Sounding "
                "display image." +
                    std::string(vb::CrLf2) + "You should then use the ARRANGE menu to position & size the new panel image.",
                platform::style::Information, "Panel Requirement");
            return;
        }
        const auto k = static_cast<int16_t>(XInput.PointedSounding);
        HighlightSectionLine(k, "");
        // The new number must be stored before the label, which is built from it, and before the
        // panels and titles are refreshed.
        Index.SoundingNum = k;
        Label3->setText(platform::ToQString(vb::Str(Index.SoundingNum) + "  of " + vb::Str(long(Section.iSetX))));
        SectionSoundingOffPanels(k);
        f.SequenceRedraw = -1;
        ViewPanels(-1);
        Titles();
        // Cleared once the jump is done; otherwise the next left click would jump to the same
        // sounding again instead of opening a menu.
        XInput.PointedSounding = 0;
        return;
    }
    // 4.
    const double width = l.PanelSize(panel, 1);
    // Scales x from a surface 6440 units wide to the panel's width. For a width of 3220, x = 1000
    // gives 500, which is below 0.2 * 3220 = 644 and so lies in the left fifth.
    const long xt = vb::CLng(x * width / 6440.0);
    const long xs = vb::CLng(x), ys = vb::CLng(y);
    // The pop-up commands take no arguments, so the clicked panel is left in the window state
    // before one can run. PanelTag is the number counted from 1, as text: panel 0 gives "1". Str
    // puts a blank before a positive number, hence the Trim.
    f.FusionPanel = static_cast<int16_t>(panel);
    f.PanelTag = vb::Trim(vb::Str(panel + 1));
    const std::string kind = l.PanelDisplay(panel);
    // 5.
    if (kind == "-") {
        platform::CurrentPrompts().MsgBox("   Use the Panels menu to select the type of panel display." +
                                              std::string(vb::CrLf2) +
                                              "   Use the Arrange menu to position & resize panels.",
                                          0, "Custom display options ...");
        return;
    }
    // An empty kind ignores the click silently, unlike "-", which explains how to fill the panel.
    if (kind.empty()) return;
    // 6. The menu reset.
    for (QAction* a : {mnuPopupFusion_Full, mnuPopDash1, mnuPopupFusion_Diag, mnuPopupFusion_Tool, mnuPopupFusion_Param,
                       mnuPopupFusion_List, mnuPopDash2})
        a->setVisible(true);
    // All panels share these actions, so what an earlier click hid or disabled would otherwise
    // stick. It matters for right clicks too, because Qt does not trigger a disabled action.
    for (QAction* a : {mnuPopupFusion_Full, mnuPopupFusion_Diag, mnuPopupFusion_Tool, mnuPopupFusion_Param,
                       mnuPopupFusion_List, mnuPopupFusionParam_Classic, mnuPopupFusionParam_Custom,
                       mnuPopupFusionParam_EditCustom})
        a->setEnabled(true);
    // The captions are set on each click, in both directions, so a visit to a Mountain-Wave panel
    // leaves no wave wording on the next one.
    const bool wave = kind == "Mountain-Wave";
    mnuPopupFusion_List->setText(wave ? "Wave Listing" : "Data Listings");
    mnuPopupFusion_Tool->setText(wave ? "Wave Selector" : "Analyses Toolbar");
    mnuPopupFusion_Param->setText(wave ? "Mountains" : "Parameter Selector");
    Picture2->hide();
    FusionMotion.SequencerBarShown = 0;
    // An empty name stands for no sounding loaded, and likewise for the dataset. The branches
    // below disable items that need the one or the other.
    const bool noSounding = Snd.VELTNAME.empty();
    const bool noDataset = Words.DataSet_s.empty();
    const bool leftFifth = xt < 0.2 * width;
    // Any button but the left takes the direct route below, the middle one included.
    const bool left = button == 1;
    const auto hide = [](std::initializer_list<QAction*> items) {
        for (QAction* a : items) a->setVisible(false);
    };
    const auto disable = [](std::initializer_list<QAction*> items) {
        for (QAction* a : items) a->setEnabled(false);
    };
    // An installed onPopup receives the prepared menu in place of showing it. Otherwise exec runs
    // its own event loop and returns when the menu has closed.
    const auto popup = [this](QMenu* m) {
        if (onPopup) {
            onPopup(m);
            return;
        }
        m->exec(QCursor::pos());
    };
    // Triggers the item as if it had been chosen, so a right click goes through the same slot and
    // PopupCommand as the menu.
    const auto run = [](QAction* a) { a->trigger(); };
    static const char* const kFirstNomograms[] = {"Hail / No-Hail", "Precip Type", "Storm Category",
                                                  "Storm Character", "Dry Microburst Potential"};
    static const char* const kSecondNomograms[] = {"Fire Danger",          "Thermogram",      "Dust Storm Threat",
                                                   "Pollution Potential", "Fog Probability", "Ozone Concentration",
                                                   "Air Comfort"};
    const auto inList = [&kind](const auto& list) {
        for (const char* k : list)
            if (kind == k) return true;
        return false;
    };
    if (kind == "Sounding") {
        if (left) {
            if (noSounding) disable({mnuPopupFusion_Tool, mnuPopupFusion_Param, mnuPopupFusion_List});
            return popup(mnuPopupFusion);
        }
        // A right click in the left fifth opens the toolbar; elsewhere the analysis box leads to
        // the parameters and the rest of the diagram to its options.
        if (leftFifth) return run(mnuPopupFusion_Tool);
        // Loads this panel's settings first, since the box test below reads Cfg and would
        // otherwise judge the click by whatever settings were there before.
        GetConfig(f.PanelTag);
        const FusionBoxTables tables{Cfg.ThermoMain != 0, Cfg.ThermoCAPE != 0, Cfg.ThermoFog != 0};
        const bool onBox = FusionClickOnAnalysisBox(
            xs, ys, Cfg.UVWmode != 0 ? 600 : 0, Cfg.HodoLocation_s == "Right" && Cfg.PlotHodo != 0,
            Cfg.ThermoDisplayType, tables, BoxResults.BoxBottom1, BoxResults.BoxBottom2, Cfg.ThermoColumns);
        return run(onBox ? mnuPopupFusion_Param : mnuPopupFusion_Diag);
    }
    if (kind == "Hodograph" || wave) {
        if (!left) return run(mnuPopupFusion_Diag);
        // A hodograph has no toolbar or parameters; a wave panel keeps both items under their wave
        // captions.
        if (!wave) hide({mnuPopupFusion_Tool, mnuPopupFusion_Param});
        if (noSounding)
            disable({mnuPopupFusion_Tool, mnuPopupFusion_Param, mnuPopupFusion_List});
        else if (Snd.WindLvl == 0)
            disable({mnuPopupFusion_Full});
        return popup(mnuPopupFusion);
    }
    if (kind == "Soundingram") {
        if (!left) return run(leftFifth ? mnuPopupFusion_Tool : mnuPopupFusion_Diag);
        hide({mnuPopupFusion_Param, mnuPopupFusion_List, mnuPopDash2});
        if (noSounding) disable({mnuPopupFusion_Tool, mnuPopupFusion_Param, mnuPopupFusion_List});
        return popup(mnuPopupFusion);
    }
    if (kind == "Meteogram") {
        mnuPopupFusion_Tool->setText("Analyses Options");
        // The middle three fifths open the diagram options and both outer fifths the analyses
        // options. At a width of 3220 the middle runs from 644 to 2576, ends included.
        if (!left) return run(xt >= 0.2 * width && xt <= 0.8 * width ? mnuPopupFusion_Diag : mnuPopupFusion_Tool);
        hide({mnuPopupFusion_Full, mnuPopDash1, mnuPopDash2, mnuPopupFusion_Param, mnuPopupFusion_List});
        // A meteogram depends on the dataset, not on the current sounding, so that is what enables
        // its analyses.
        mnuPopupFusion_Tool->setEnabled(!noDataset);
        return popup(mnuPopupFusion);
    }
    if (kind == "Cross-Section") {
        if (!left) return run(leftFifth ? mnuPopupFusion_Tool : mnuPopupFusion_Diag);
        hide({mnuPopupFusion_Param, mnuPopupFusion_List, mnuPopDash2});
        if (noDataset) disable({mnuPopupFusion_Tool});
        return popup(mnuPopupFusion);
    }
    // This group ignores which button was pressed: both open a menu of Full Screen, Data Listings
    // and Close.
    if (inList(kFirstNomograms)) {
        hide({mnuPopDash2, mnuPopupFusion_Diag, mnuPopupFusion_Tool, mnuPopupFusion_Param});
        if (noSounding) disable({mnuPopupFusion_List});
        return popup(mnuPopupFusion);
    }
    if (inList(kSecondNomograms)) {
        if (!left) {
            // Without a sounding a right click does nothing, matching the disabled item in the
            // left-click menu.
            if (!noSounding) run(mnuPopupFusion_Diag);
            return;
        }
        hide({mnuPopupFusion_Tool, mnuPopupFusion_Param, mnuPopupFusion_List, mnuPopDash2});
        if (noSounding) disable({mnuPopupFusion_Diag});
        return popup(mnuPopupFusion);
    }
    if (kind == "Text Box") {
        // entry refers to the text inside the layout, so assigning to it changes the working
        // layout at once; before is a copy for the comparison at the end.
        std::string& entry = l.PanelText(f.TextIndex(panel));
        const std::string before = entry;
        TitleText.A_s = entry;
        // The editor exchanges its text through TitleText. b_s is filled beforehand so that an
        // editor that leaves it alone hands back the old text.
        TitleText.b_s = entry;
        OptionDialog("ScreenTitleEditor", "Text editor", false);
        entry = TitleText.b_s;
        TextBoxPanel(panel);
        // Points drawing back at the first panel's surface after this panel has been redrawn.
        Draw.DrawSurface = &Picture1[0]->surface();
        // -1 is Visual Basic's True. The layout is marked as changed only if the text really
        // differs.
        if (entry != before) l.LayoutChanged = -1;
        return;
    }
    if (kind == "Image Box") {
        platform::SetProgramPointer(platform::kBusyPointer);
        std::string& entry = l.PanelImage(f.ImageIndex(panel));
        const std::string old = entry;
        std::string chosen = FindImageFile();
        // A cancelled choice keeps the picture.
        if (chosen.empty() && !old.empty()) chosen = old;
        entry = chosen;
        ImageBoxPanel(panel);
        Draw.DrawSurface = &Picture1[0]->surface();
        // Choosing the same file again, or cancelling, leaves the layout unmarked although the
        // panel is redrawn.
        if (entry != old) l.LayoutChanged = -1;
        platform::SetProgramPointer(platform::kDefaultPointer);
        return;
    }
    if (kind == "Time Display") {
        ShowFusionTime(*this);
        SaveDTG();
        return;
    }
    if (kind == "Parameter List") {
        if (left) {
            // Display type 1 leaves just Custom List to choose; any other type leaves the classic
            // list and its editor entry.
            if (Cfg.ThermoDisplayType == 1)
                disable({mnuPopupFusionParam_Classic, mnuPopupFusionParam_EditCustom});
            else
                disable({mnuPopupFusionParam_Custom});
            return popup(mnuPopupFusionParam);
        }
        GetConfig(f.PanelTag);
        // A right click opens the list editor for display type 2 and otherwise does nothing, so
        // the panel's own settings must be loaded first.
        if (Cfg.ThermoDisplayType == 2) run(mnuPopupFusionParam_EditCustom);
        return;
    }
    // Reached by kinds that no branch above handles: a label across the top of the panel says so,
    // and no menu opens.
    FusionPicture* p = Picture1[panel];
    p->Label1->setText(platform::ToQString(kind + " panel has no configuration options"));
    p->Label1->setGeometry(0, 0, p->width(), 20);
    p->Label1->show();
}

}  // namespace velt
