// The wide Analyses Box (Diagram Options, "Wide (Soundingram)") chosen on the maximised main
// window of a 1600x1000 screen, as a user chooses it, and the Analyze toolbar's profile buttons
// drawing their graphs in the wide area it makes.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/startup/ProgramConstants.h"
#include "app/ui/QtScreens.h"
#include "core/DiagramDisplay.h"
#include "core/DiagramLayout.h"
#include "diagram/AnalysisReplay.h"
#include "core/Monitors.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/Menus.h"
#include "platform/PainterSurface.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"
#include "tools/diagram/ui/DiagramWindow.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// The texts drawn on the main window's picture from the moment it is installed.
class LabelRecorder : public platform::TextWatch {
public:
    // The recorder enters itself in PainterSurface::Watch, a single static slot, so a second
    // recorder alive at the same time would take its place. The destructor empties the slot, so no
    // drawing is reported to a recorder that is gone. The surface is held by reference and must
    // outlive the recorder.
    explicit LabelRecorder(const platform::ImageSurface& s) : surface_(s) { platform::PainterSurface::Watch = this; }
    ~LabelRecorder() override { platform::PainterSurface::Watch = nullptr; }
    void Drawn(const platform::PainterSurface& on, const platform::DrawnText& t) override {
        // Surfaces are told apart by address, so texts drawn on other pictures are passed over.
        // Blank texts are left out because they have no ink that could lie over another label.
        if (&on == &surface_ && !t.text.trimmed().isEmpty()) texts.push_back(t);
    }
    void Cleared(const platform::PainterSurface& on) override {
        // A clear starts a new picture. Dropping the older texts keeps a label from before a
        // resize from being measured against one drawn after it.
        if (&on == &surface_) texts.clear();
    }
    void Gone(const platform::PainterSurface&) override {}
    // The ink of one text: its tight box at its baseline, in pixels.
    static QRectF Ink(const platform::DrawnText& t) {
        // The tight box is measured from a baseline origin, so it is moved to the text's baseline
        // first and mapped second. For turned text mapRect gives the upright box around the turned
        // one.
        return t.transform.mapRect(QFontMetricsF(t.font).tightBoundingRect(t.text).translated(t.baseline));
    }
    std::vector<platform::DrawnText> texts;

private:
    const platform::ImageSurface& surface_;
};

class WideAnalysesTest : public test::SoundingWindowFixture {
protected:
    // Reset comes first because it empties Paths, which the next lines point into the temporary
    // folder. The two toolbar hook tables are copied before InstallToolSkewT, so TearDown can put
    // back what stood there until then. ResolutionFind runs last, once the screen provider is in
    // place.
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const std::string& f : {Paths.DriveP + "help", Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN", "velt.ico"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        InstallDiagramOptions();
        keptWindow = ToolbarWindow;
        keptToolbar = AnalyzeToolbar;
        InstallToolSkewT();
        // The screen as the program's start measures it.
        keptScreens = SetScreenProvider(&screens);
        ResolutionFind();
    }
    // Windows go before the state they use: the toolbar, the options window, the main window, then
    // the hooks and the screen provider, and the globals last. The provider must be put back here,
    // since the one installed is a member and is destroyed with the fixture.
    void TearDown() override {
        if (platform::Forms::IsLoaded(kToolbarForm)) platform::Forms::Unload(kToolbarForm);
        platform::Forms::Unload("Diagram");
        CloseSoundingWindow();
        ToolbarWindow = keptWindow;
        AnalyzeToolbar = keptToolbar;
        SetScreenProvider(keptScreens);
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Words = {};
        Modes = {};
        Display = {};
        Layout = {};
        MainWin = {};
        Screen = {};
        Cfg = {};
        Sys = {};
        Tool = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm = {};
        Pgm.DefaultDiagram_s = "Main";
    }
    static void Settle() {
        // Handling one event may post others, such as layout requests, which a single pass can
        // leave queued. A fixed five passes lets them through and still ends if something keeps
        // posting.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // Options > Diagram Options; `inside` runs once the window shows.
    void WhileShown(SoundingWindow& w, const std::function<void(Diagram&)>& inside) {
        bool seen = false;
        // The trigger below opens the window modally and returns only when it closes, so this
        // check is queued beforehand and runs inside the modal loop, every 10 ms until the window
        // is visible. The callback has to close the window, or the trigger does not return.
        std::function<void()> look = [&] {
            auto* d = dynamic_cast<Diagram*>(platform::Forms::Find("Diagram"));
            if (!d || !d->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*d);
        };
        QTimer::singleShot(10, look);
        platform::FindMenuItem(&w, "mnuDiag")->trigger();
        ASSERT_TRUE(seen);
        Settle();
    }

    QtScreens screens;
    ScreenProvider* keptScreens = nullptr;
    ToolbarWindowHooks keptWindow;
    AnalyzeToolbarHooks keptToolbar;
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

TEST_F(WideAnalysesTest, AProfileButtonDrawsItsGraphAcrossTheWideAreaWithItsLabelsApart) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    Settle();
    w.showMaximized();
    Settle();
    ASSERT_EQ(w.WindowState(), platform::windowstate::Maximized);
    prompts.answerFiles({sample});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    Settle();
    ASSERT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;

    // WideBoxClick reports a refusal in a message box, so an unchanged number of prompts after the
    // options window shows that the wide box was accepted.
    const size_t asked = prompts.asked().size();
    // The wide Analyses Box, clicked on its round mark, applied, the window closed.
    WhileShown(w, [](Diagram& d) {
        d.SSTab1->setCurrentIndex(0);
        auto* wide = d.findChild<QRadioButton*>("Option5(1)");
        ASSERT_NE(wide, nullptr);
        QTest::mouseClick(wide, Qt::LeftButton, Qt::NoModifier, QPoint(8, wide->height() / 2));
        ASSERT_TRUE(wide->isChecked());
        // Apply comes first, then Close. The click on the radio button is what enables Apply; on a
        // disabled button the click would do nothing.
        for (const char* button : {"SSCommand6", "SSCommand2"}) {
            auto* b = d.findChild<QPushButton*>(button);
            ASSERT_NE(b, nullptr) << button;
            QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    ASSERT_EQ(prompts.asked().size(), asked) << prompts.asked().back().text;
    ASSERT_EQ(Cfg.AnalysesBoxWide, -1);

    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    Settle();
    platform::Form* bar = platform::Forms::Find(kToolbarForm);
    ASSERT_NE(bar, nullptr);
    auto* theta = bar->findChild<QPushButton*>("cmd2Theta");
    ASSERT_NE(theta, nullptr);
    ASSERT_TRUE(theta->isVisible());

    const platform::ImageSurface& s = w.diagram()->surface();
    // Installed before the button is clicked and kept through both window changes, so each call of
    // readable judges the texts of the latest picture.
    LabelRecorder recorder(s);
    QTest::mouseClick(theta, Qt::LeftButton);
    Settle();
    ASSERT_EQ(ToolReplay.WideGraphDrawn, -1);

    // The strip as the window shows it: a graph drawn there (its title under the box) stands
    // across at least 100 pixels with its labels under it one beside the other.
    const auto readable = [&](bool graphExpected) {
        const int left = s.ToPixelX(Layout.ToolLeft / Screen.ws), right = s.ToPixelX(Layout.ToolRight / Screen.ws);
        const bool drawn = std::any_of(recorder.texts.begin(), recorder.texts.end(),
                                       [](const platform::DrawnText& t) { return t.text.startsWith("Theta"); });
        if (graphExpected) {
            EXPECT_TRUE(drawn) << "no graph in the wide area";
        }
        if (!drawn) return;
        EXPECT_GE(right - left, 100) << "the graph's frame from " << left << " to " << right;
        EXPECT_LE(right, s.PixelWidth());
        // The axis labels stand under the frame, one beside the other.
        const int bottom = s.ToPixelY(Layout.DiagBottom);
        std::vector<QRectF> labels;
        std::vector<QString> names;
        for (const platform::DrawnText& t : recorder.texts) {
            const QRectF ink = LabelRecorder::Ink(t);
            // Labels at the ends of the axis may stick out of the frame, hence 20 pixels on both
            // sides. With a frame from 900 to 1010, ink from 885 to 905 counts and ink that ends
            // at 870 does not.
            if (ink.top() >= bottom && ink.right() >= left - 20 && ink.left() <= right + 20) {
                labels.push_back(ink);
                names.push_back(t.text);
            }
        }
        // Without a minimum the overlap check would pass on an empty list. Each pair is compared
        // once, so three labels give three comparisons; boxes that only touch at an edge do not
        // intersect.
        EXPECT_GE(labels.size(), 3u);
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                EXPECT_FALSE(labels[i].intersects(labels[j]))
                    << '"' << names[i].toStdString() << "\" and \"" << names[j].toStdString() << "\" over each other";
    };
    {
        SCOPED_TRACE("maximised");
        readable(true);
    }
    // Restored and maximised again, the Theta button still on.
    w.showNormal();
    Settle();
    ASSERT_EQ(w.WindowState(), platform::windowstate::Normal);
    {
        SCOPED_TRACE("restored");
        readable(false);
    }
    w.showMaximized();
    Settle();
    {
        SCOPED_TRACE("maximised again");
        readable(true);
    }
}

}  // namespace
}  // namespace velt
