// Windows of the program opened as the user opens them from the main window, on a 1600x1000
// screen, at their opening size and maximised: every control the window shows lies inside it,
// none over another, a tab's page holds its controls without a scroll bar across, and a
// maximised window lays its controls out over the room it has.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/support/WalkState.h"
#include "app/tests/support/WindowManagerScreen.h"
#include "core/DrawState.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/tests/support/QtTestSupport.h"
#include "xsection/SectionPanels.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/IntervalSetForm.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

void Settle() { test::SettleWindows(); }

// What the user sees of one window: where it is, what does not fit.
struct Look {
    QRect frame;
    std::vector<std::string> faults;
};

// The controls of `window` that a user cannot see whole, and every scrolling page of a tab that
// needs a bar across to show its controls.
std::vector<std::string> Faults(QWidget& window) {
    std::vector<std::string> faults = test::ControlsThatDoNotFit(window);
    for (auto* area : window.findChildren<QScrollArea*>()) {
        if (!area->isVisible() || !area->widget()) continue;
        const int needed = area->widget()->minimumSizeHint().width();
        const int room = area->viewport()->width();
        if (needed > room)
            faults.push_back(area->widget()->objectName().toStdString() + " needs " + std::to_string(needed) +
                             " pixels across, its page shows " + std::to_string(room));
    }
    return faults;
}

// A window row of the table: the form, how the user opens it from the main window, what the user
// does in it before it is looked at (a tab chosen), and what its maximised layout must show.
struct WindowRow {
    const char* name;
    const char* form;
    const char* item;
    std::function<void(QWidget&)> before;
    // The maximised window uses its room: the part of it its controls cover reaches this share
    // of the window's width and height (0: no such demand).
    double usesShare;
};

class WindowsFitTest : public test::ProgramWalkFixture {
protected:
    void TearDown() override {
        test::CloseProgramWindows();
        ProgramWalkFixture::TearDown();
    }
    QWidget& OpenMain(const std::string& sample) {
        test::CloseProgramWindows();
        const std::string copy = dir.path() + "/data/" + fs::path(sample).filename().string();
        if (!fs::exists(copy)) fs::copy_file(sample, copy);
        ResetState();
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        Settle();
        prompts.answerFiles({copy});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        Settle();
        prompts.clear();
        return w;
    }
    platform::ScriptedPrompts prompts{false};
    platform::ScopedPrompts scoped{prompts};
};

// The rectangle the shown controls of the window's client area cover (its menus left out), in
// the window's coordinates: the controls themselves, not the panels that hold them.
QRect Covered(platform::Form& window) {
    QRect covered;
    QWidget* client = window.centralWidget();
    if (!client) return covered;
    for (QWidget* c : client->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->window() != &window) continue;
        if (!qobject_cast<QAbstractButton*>(c) && !qobject_cast<QAbstractScrollArea*>(c) && !qobject_cast<QLabel*>(c) &&
            !qobject_cast<QLineEdit*>(c))
            continue;
        covered |= QRect(c->mapTo(&window, QPoint(0, 0)), c->size());
    }
    return covered;
}

TEST_F(WindowsFitTest, EachWindowShowsItsControlsInsideAtItsOpeningSizeAndMaximised) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const auto tab = [](int index) {
        return [index](QWidget& w) {
            if (auto* t = w.findChild<QTabWidget*>("SSTab1")) t->setCurrentIndex(index);
        };
    };
    const WindowRow rows[] = {
        {"Diagram Options, Height Lines", "Diagram", "mnuDiag", tab(7), 0},
        {"Diagram Options, Temperature Lines", "Diagram", "mnuDiag", tab(8), 0},
        {"Raw data editor, Pres & Temp", "NoteRaw", "mnuEditFile", tab(1), 0.7},
        {"Raw data editor, Hgt & Wind", "NoteRaw", "mnuEditFile", tab(2), 0.7},
        {"Raw data editor, Station Data", "NoteRaw", "mnuEditFile", tab(0), 0},
    };
    for (const WindowRow& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget& main = OpenMain(sample);
        bool looked = false;
        std::vector<std::string> opening, maximised;
        QRect frame, screen;
        double widthShare = 0, heightShare = 0;
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [&, poll, left = 500]() mutable {
            platform::Form* f = platform::Forms::Find(row.form);
            if (--left > 0 && (!f || !f->isVisible())) return;
            poll->stop();
            poll->deleteLater();
            if (!f) return;
            looked = true;
            row.before(*f);
            Settle();
            frame = f->frameGeometry();
            screen = f->screen()->availableGeometry();
            opening = Faults(*f);
            f->showMaximized();
            Settle();
            maximised = Faults(*f);
            const QRect covered = Covered(*f);
            widthShare = static_cast<double>(covered.right()) / f->width();
            heightShare = static_cast<double>(covered.bottom()) / f->height();
            f->showNormal();
            Settle();
            Words.OtherMSG = "unloader";
            f->Unload(platform::unloadmode::FormCode);
            Words.OtherMSG.clear();
        });
        poll->start();
        platform::FindMenuItem(&main, row.item)->trigger();
        Settle();
        ASSERT_TRUE(looked) << row.form << " did not come up";
        EXPECT_TRUE(screen.contains(frame)) << "opens at " << frame.x() << "," << frame.y() << " " << frame.width()
                                            << "x" << frame.height();
        EXPECT_EQ(opening, std::vector<std::string>{}) << "at its opening size";
        EXPECT_EQ(maximised, std::vector<std::string>{}) << "maximised";
        if (row.usesShare > 0) {
            EXPECT_GE(widthShare, row.usesShare) << "maximised, its controls keep to the left part";
            EXPECT_GE(heightShare, row.usesShare) << "maximised, its controls keep to the upper part";
        }
    }
}

// The windows of the form registry on a screen with a window manager, each opened as a user of
// the main window opens it: the window and its frame lie inside the screen at the size and place
// it opens with, down to a 1280x800 screen, and again at the place it stored after the user
// dragged it most of the way off the screen; its controls are reachable (inside the window, or in
// a scrolling area). One X screen per size, the windows shown in turn. VELT_WINDOWFIT_TRACE set
// prints each window as it is looked at.
TEST_F(WindowsFitTest, EveryFormOpensInsideItsScreenAtItsOpeningSizeAndItsStoredPlace) {
    const std::string self = "WindowsFitTest.EveryFormOpensInsideItsScreenAtItsOpeningSizeAndItsStoredPlace";
    const std::string screenSize = test::WindowManagerScreenSize();
    if (screenSize.empty()) {
        if (const std::string missing = test::MissingWindowManagerTools(); !missing.empty())
            GTEST_SKIP() << missing << " is not installed, so the windows are not opened on screens of their own "
                         << "(scripts/install-deps installs it)";
        VELT_REQUIRE_SAMPLE(here, "wyoming/OUN_2011052212.txt");
        for (const QSize size : {QSize(1280, 800), QSize(1600, 1000)}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
            test::WindowManagerScreen screen(size.width(), size.height(), dir.path() + "/screen");
            ASSERT_EQ(screen.failure(), "");
            const test::ScreenRun run = test::RunThisTestOn(screen, self);
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
        }
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const bool trace = std::getenv("VELT_WINDOWFIT_TRACE") != nullptr;
    MainView.EndProgram = [] {};
    // The section window's close ends nothing here: the walk goes on.
    platform::Forms::Register(kSectionFormName, [] {
        auto* f = new CrossSectionForm();
        f->endProgram = [] {};
        return f;
    });
    const auto framed = [](QWidget& w) {
        // Once the window manager has put its frame round the window and the window's size and
        // place have stayed for a while.
        QEventLoop loop;
        QElapsedTimer clock, still;
        clock.start();
        still.start();
        QRect last = w.frameGeometry();
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (!w.isVisible() || clock.elapsed() > 3000) return loop.quit();
            const QRect now = w.frameGeometry();
            if (now != last || now == w.geometry()) {
                last = now;
                still.restart();
            } else if (still.elapsed() > 150) {
                loop.quit();
            }
        });
        look.start();
        loop.exec();
    };
    const auto where = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    // What the user cannot reach of the window as it stands: its frame past the screen's usable
    // part; and, where the screen has made the window smaller than it would be, controls it no
    // longer has room for (outside a scrolling area).
    const auto unreachable = [&](QWidget& w) {
        std::string fault;
        const QRect screen = w.screen()->availableGeometry();
        const QRect frame = w.frameGeometry();
        if (!screen.contains(frame)) fault += " its frame " + where(frame) + " outside the screen's " + where(screen) + ";";
        const auto* f = qobject_cast<platform::Form*>(&w);
        QWidget* client = f ? f->centralWidget() : nullptr;
        const bool bounded = frame.width() >= screen.width() - 16 || frame.height() >= screen.height() - 16;
        if (bounded && client && !qobject_cast<QAbstractScrollArea*>(client)) {
            // Laid-out controls need the least room their layout asks for; controls set in place
            // need the room to their lowest and rightmost shown control.
            QSize least = client->minimumSizeHint();
            if (!client->layout()) least = QSize(client->childrenRect().right() + 1, client->childrenRect().bottom() + 1);
            if (least.width() > client->width() + 2 || least.height() > client->height() + 2)
                fault += " its controls need " + std::to_string(least.width()) + "x" + std::to_string(least.height()) +
                         ", it shows " + std::to_string(client->width()) + "x" + std::to_string(client->height()) +
                         " without scrolling;";
        }
        return fault;
    };
    std::vector<std::string> faults;
    std::vector<std::string> looked;
    QElapsedTimer walk;
    walk.start();
    const QWidget* main = nullptr;
    const auto ready = [&] {
        if (!platform::Forms::IsLoaded("Sounding")) main = &OpenMain(sample);
    };
    for (const std::string& name : platform::Forms::RegisteredNames()) {
        if (name == "Sounding" || name == "VELTWIN") continue;
        for (const char* opening : {"at its opening", "at the place it stored"}) {
            ready();
            const bool first = std::string(opening) == "at its opening";
            bool seen = false;
            std::vector<QPointer<QWidget>> before;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) before.emplace_back(w);
            std::function<void()> lookAtNew;
            lookAtNew = [&] {
                // A window that comes up while one is looked at (opened by its load or its
                // activation) is looked at too: a timer does not fire again while its own
                // handler runs, this one does.
                QTimer nested;
                nested.setInterval(20);
                QObject::connect(&nested, &QTimer::timeout, [&] { lookAtNew(); });
                nested.start();
                std::vector<QPointer<QWidget>> shown;
                for (QWidget* w : QApplication::topLevelWidgets()) shown.emplace_back(w);
                for (const QPointer<QWidget>& now : shown) {
                    QWidget* w = now.data();
                    if (!w || !w->isVisible() || w == main || qobject_cast<QMenu*>(w) || w->windowType() == Qt::ToolTip ||
                        std::any_of(before.begin(), before.end(), [w](const QPointer<QWidget>& b) { return b == w; }))
                        continue;
                    before.emplace_back(w);
                    QPointer<QWidget> p(w);
                    framed(*w);
                    if (!p) continue;
                    const std::string shown = w->objectName().toStdString();
                    if (shown == name) seen = true;
                    if (trace)
                        std::fprintf(stderr, "%s %s: %s\n", shown.c_str(), opening, where(w->frameGeometry()).c_str());
                    if (const std::string fault = unreachable(*w); !fault.empty())
                        faults.push_back(shown + " " + opening + " on " + screenSize + ":" + fault);
                    // The user drags the window most of the way off the screen's lower right corner
                    // and closes it there: the place it stores is the next opening's.
                    if (first) {
                        const QRect screen = w->screen()->availableGeometry();
                        w->move(screen.right() - 80, screen.bottom() - 60);
                        framed(*w);
                    }
                    if (!p) continue;
                    auto* f = qobject_cast<platform::Form*>(w);
                    Words.OtherMSG = "unloader";
                    if (!f || !f->Unload(platform::unloadmode::FormCode)) w->close();
                    Words.OtherMSG.clear();
                    if (p && p->isVisible()) p->hide();
                }
            };
            QTimer look;
            look.setInterval(20);
            QObject::connect(&look, &QTimer::timeout, [&] { lookAtNew(); });
            look.start();
            // A window that draws on a picture of its own leaves the opener's drawing surface to
            // its opener to put back, as the openers do.
            platform::Surface* const surface = Draw.DrawSurface;
            try {
                if (name == "IntervalSet") {
                    // The interval dialog opens on the analysis its opener hands it.
                    IntervalDialogWords words;
                    words.Name = "Temperature";
                    words.Slot = 2;
                    if (!XPanelForm.IntervalSet) InstallIntervalSet();
                    XPanelForm.IntervalSet(words);
                } else {
                    platform::Forms::Show(name, true);
                }
            } catch (const std::exception& e) {
                if (trace) std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
            }
            Draw.DrawSurface = surface;
            Settle();
            look.stop();
            if (seen && first) looked.push_back(name);
            if (!seen && first && trace) std::fprintf(stderr, "%s did not come up\n", name.c_str());
            if (platform::Form* f = platform::Forms::Find(name)) {
                Words.OtherMSG = "unloader";
                if (!f->Unload(platform::unloadmode::FormCode)) f->hide();
                Words.OtherMSG.clear();
            }
            Settle();
        }
    }
    MainView.EndProgram = nullptr;
    platform::Forms::Register<CrossSectionForm>(kSectionFormName);
    std::fprintf(stderr, "%zu windows looked at on %s in %lld s\n", looked.size(), screenSize.c_str(),
                 static_cast<long long>(walk.elapsed() / 1000));
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    EXPECT_EQ(all, "");
    EXPECT_GE(looked.size(), 90u) << "the walk opened too few of the registry's windows";
}

}  // namespace
}  // namespace velt
