/*
 * Runs the composite map's real window in Qt over section data written straight into the shared
 * globals. Opening the map blocks in a modal loop, so WithMap hands each test's steps to a timer
 * that fires inside that loop and closes the window afterwards. Message boxes, file choices and
 * text entries are answered from a script, which has to be filled before the step that asks. The
 * globals outlive a test, so they are reset before and after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QTimer>

#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "diagram/FontPalette.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/tests/DiagramFixture.h"
#include "xsection/CompositeMap.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionState.h"
#include "xsection/tests/SectionSoundingFixtures.h"
#include "xsection/ui/AreaMapForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt {
namespace {

class AreaMapFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        RegisterSectionWindows();
    }
    // The windows are unloaded and the queued events run before the state is reset, so no window
    // of one test is still open when the next begins. A scripted answer that nobody asked for
    // fails the test here.
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        EXPECT_FALSE(prompts.pending());
        Reset();
    }
    static void Reset() {
        Words = {};
        Section = {};
        XData = {};
        XSounding = {};
        AreaMap = {};
        Pgm = {};
        Paths = {};
        Snd = {};
        Draw.DrawSurface = nullptr;
    }
    // Soundings at (lat, lon) in a section of the kind given.
    static void Soundings(const std::vector<std::pair<float, float>>& at, const std::string& method) {
        // The section arrays count from 1 and the vector from 0, so sounding i takes at[i - 1].
        // All three arrays must hold iSetX elements.
        const long n = static_cast<long>(at.size());
        Section.iSetX = static_cast<int16_t>(n);
        Section.Method = method;
        XData.StnLatX.redim(n);
        XData.StnLonX.redim(n);
        XData.ElevXM.redim(n);
        for (long i = 1; i <= n; ++i) {
            XData.StnLatX(i) = at[size_t(i - 1)].first;
            XData.StnLonX(i) = at[size_t(i - 1)].second;
            // Sounding 1 lies at 100 m and sounding 2 at 200 m; the tests' highest, lowest and
            // mean elevations (200, 100, 150) rest on this. The int16_t holds it up to 327
            // soundings.
            XData.ElevXM(i) = static_cast<int16_t>(100 * i);
        }
    }
    // The composite map shown modally from the section's command; `look` runs once it shows.
    void WithMap(const std::function<void(AreaMapForm&)>& look) {
        // The timer must be running before ShowCompositeMap, which returns only once the window
        // has closed; nothing after that call could still act on an open map.
        QTimer poll;
        poll.setInterval(10);
        bool seen = false;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* map = dynamic_cast<AreaMapForm*>(platform::Forms::Find(kAreaMapFormName));
            if (!map || !map->isVisible() || seen) return;
            // Set, and the timer stopped, before `look` runs: `look` may process events itself,
            // and another tick would then start it a second time.
            seen = true;
            poll.stop();
            look(*map);
            // `look` may have closed the map already, by Tab for example, and then the pointer
            // must not be used. If it is still open it has to be unloaded here, or the modal loop
            // would not end.
            if (platform::Forms::IsLoaded(kAreaMapFormName)) map->Unload();
        });
        poll.start();
        // A value other than 1 shows that the map puts the caller's scale back on closing; while
        // it is open the scale is 1. Reset leaves Screen.ws alone, so it is set to 1 again by hand
        // below.
        Screen.ws = 1.6f;
        ShowCompositeMap();
        EXPECT_TRUE(seen);
        EXPECT_FLOAT_EQ(Screen.ws, 1.6f);
        Screen.ws = 1;
    }
    // Sends the press alone, without a release, and carries the text a keyboard would give for Tab
    // and Return. The key may close the window, so `w` is not touched after the event is sent.
    static void Key(QWidget* w, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Tab ? "\t" : key == Qt::Key_Return ? "\r" : "");
        QApplication::sendEvent(w, &down);
        QApplication::processEvents();
    }
    platform::ScriptedPrompts prompts;
    // Declared after `prompts` because members are destroyed in reverse order: the scope ends
    // while the object it refers to still exists.
    platform::ScopedPrompts scope{prompts};
};

TEST_F(AreaMapFormTest, TheMapOpensWithItsMenusAndTabReturnsToTheSection) {
    Soundings({{30.1f, 80.2f}, {36.4f, 110.3f}}, "DISTANCE");
    bool closedByTab = false;
    WithMap([&](AreaMapForm& map) {
        EXPECT_EQ(map.windowTitle().toStdString(), kAreaMapCaption);
        EXPECT_TRUE(map.windowModality() != Qt::NonModal);
        EXPECT_EQ(Screen.ws, 1);
        EXPECT_EQ(map.mnuProperties->shortcut(), QKeySequence(Qt::Key_F2));
        EXPECT_EQ(map.mnuCross->shortcut(), QKeySequence(Qt::Key_F7));
        EXPECT_EQ(map.mnuClipboard->text().toStdString(), "C&opy Image to Clipboard");
        EXPECT_TRUE(map.mnuDistance->isEnabled());
        EXPECT_EQ(map.Label1->text().left(4).toStdString(), "Lat:");
        EXPECT_EQ(map.Label2->text().left(4).toStdString(), "Lon:");
        EXPECT_TRUE(map.Timer1->isActive());
        EXPECT_FALSE(map.Label5->isVisible());
        EXPECT_FALSE(map.Command1->isEnabled());
        // The elevation texts of the soundings came from the section.
        EXPECT_EQ(AreaMap.HighestElev, 200);
        EXPECT_EQ(AreaMap.LowestElev, 100);
        Key(&map, Qt::Key_Tab);
        // Read inside the callback, since WithMap unloads a map that is still open and would hide
        // a Tab that did nothing.
        closedByTab = !platform::Forms::IsLoaded(kAreaMapFormName);
    });
    EXPECT_TRUE(closedByTab);
    EXPECT_EQ(Words.MSG, "TransferToAreaMapPlot");
}

TEST_F(AreaMapFormTest, InATimeSectionEnterOpensTheEntryWithTheFocusAndEscCancelsIt) {
    Soundings({{35.2f, 97.4f}, {35.2f, 97.4f}}, "TIME");
    WithMap([&](AreaMapForm& map) {
        EXPECT_FALSE(map.mnuDistance->isEnabled());
        Key(&map, Qt::Key_Return);
        EXPECT_TRUE(AreaMap.EntryOpen);
        EXPECT_FALSE(map.Timer1->isActive());
        EXPECT_TRUE(map.Text1->isEnabled());
        EXPECT_TRUE(map.Command1->isEnabled());
        // The model's frame height is 3615 with the entry open; the widget has a fifteenth of
        // that, 241 pixels.
        EXPECT_EQ(map.Frame1->height(), 3615 / 15);
        EXPECT_EQ(map.Text1->text().toStdString(), "150");  // equal weights of 100 and 200 m
        EXPECT_NE(map.Label6->text().toStdString().find("DISTANCE WEIGHTED MODE"), std::string::npos);
        // Keys only, as the user presses them: Esc reaches the widget that holds the window's
        // focus, which is the box without a click.
        ASSERT_EQ(map.focusWidget(), map.Text1);
        Key(map.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(AreaMap.EntryOpen);
        EXPECT_FALSE(map.Text1->isEnabled());
        EXPECT_TRUE(map.Timer1->isActive());
    });
}

TEST_F(AreaMapFormTest, CopyImageToClipboardSaysSo) {
    Soundings({{30.1f, 80.2f}, {36.4f, 110.3f}}, "DISTANCE");
    // Scripted before the map opens, because the menu command asks its message while the modal
    // loop is running.
    prompts.answer(platform::answer::OK);
    WithMap([&](AreaMapForm& map) { map.mnuClipboard->trigger(); });
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, kClipboardText);
    EXPECT_EQ(prompts.asked()[0].title, "VELT");
}

TEST_F(AreaMapFormTest, AnExpandedMiniSoundingClosesTheMapForTheMainWindow) {
    test::TempDir dir;
    Paths.DriveUser = Paths.DriveConfigs = Paths.DriveD = dir.path() + "/";
    Paths.DriveP = test::kShareDir;
    Paths.DriveAllUsers = test::TableFolder();
    SetFonts();
    Curves();
    Soundings({{30.1f, 80.2f}, {36.4f, 110.3f}}, "DISTANCE");
    // Two plain soundings of the section to build from.
    const auto levels = test::Standard(1000);
    // The first index is the sounding, the second the level. Pressure, temperature and dew point
    // have one column per standard level; heights and winds have just two, at 0 and 3000.
    for (auto* a : {&XData.PTLvlX, &XData.WindLvlX}) a->redim(2);
    for (auto* a : {&XData.PRSx, &XData.TMPx, &XData.DPTx, &XData.OZONEx}) a->redim(2, long(levels.size()));
    for (auto* a : {&XData.HGTx, &XData.HGTxOrig}) a->redim(2, 2);
    for (auto* a : {&XData.DIRx, &XData.SPDx}) a->redim(2, 2);
    XData.LatHemX.redim(2);
    XData.LonHemX.redim(2);
    for (long i = 1; i <= 2; ++i) {
        XData.PTLvlX(i) = static_cast<int16_t>(levels.size());
        XData.WindLvlX(i) = 2;
        for (long j = 1; j <= XData.PTLvlX(i); ++j) {
            XData.PRSx(i, j) = levels[size_t(j - 1)].p;
            XData.TMPx(i, j) = levels[size_t(j - 1)].t;
            XData.DPTx(i, j) = levels[size_t(j - 1)].td;
        }
        for (long k = 1; k <= 2; ++k) {
            XData.HGTx(i, k) = XData.HGTxOrig(i, k) = 3000.0 * double(k - 1);
            XData.DIRx(i, k) = 270;
            XData.SPDx(i, k) = 20;
        }
    }
    std::string miniCaption;
    // A second timer is needed because the click on Command1 does not return while the mini
    // sounding is open; this one presses its button from within.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Three prompts are expected first: the Yes, the file and the text scripted below. The
        // count holds because the prompts are cleared just before they are scripted.
        platform::Form* mini = platform::Forms::Find(kSoundingMiniName);
        // The save question of the interpolated sounding answered first.
        if (!mini || !mini->isVisible() || prompts.asked().size() < 3) return;
        poll.stop();
        miniCaption = mini->windowTitle().toStdString();
        mini->findChild<QPushButton*>("SSCommand1")->click();
    });
    bool closed = false;
    WithMap([&](AreaMapForm& map) {
        map.mnuEqual->trigger();
        prompts.clear();
        prompts.answer(platform::answer::Yes).answerFiles({Paths.DriveD + "map.raw"}).answerText("test");
        poll.start();
        map.Command1->click();
        closed = !platform::Forms::IsLoaded(kAreaMapFormName);
    });
    EXPECT_EQ(miniCaption, " map.raw ... test");
    EXPECT_TRUE(closed);
    EXPECT_EQ(Words.MSG, "ExpandMiniSounding");
    EXPECT_EQ(Snd.ElevM, 150);  // the equal mean of 100 and 200 m
    EXPECT_GT(Snd.PresLvl, 5);
}

}  // namespace
}  // namespace velt
