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

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/support/WalkState.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "mainwindow/MainWindowView.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/tests/support/QtTestSupport.h"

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

}  // namespace
}  // namespace velt
