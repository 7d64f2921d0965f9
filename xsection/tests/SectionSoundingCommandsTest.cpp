// The section window's commands that make a sounding, offscreen on the real Texas section:
// "&Interpolate" at the cursor line and "&Composite Sounding Map"; and the pair of soundings
// around a cursor position.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QMenuBar>
#include <QTimer>
#include <functional>
#include <string>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/FontPalette.h"
#include "diagram/ReferenceCurves.h"
#include "diagram/tests/DiagramFixture.h"
#include "platform/Forms.h"
#include "sounding/CurrentSounding.h"
#include "xsection/CompositeMap.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionInterpolation.h"
#include "xsection/SectionLayout.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionSoundingCommands.h"
#include "xsection/SectionUpdate.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/tests/TexasSectionWindow.h"
#include "xsection/ui/AreaMapForm.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {
namespace {

TEST(CursorBracketTest, TheSoundingsAroundTheCursorAndTheFractionBetweenThem) {
    vb::Array<float> ascending(3), descending(3);
    ascending(1) = 600, ascending(2) = 2600, ascending(3) = 6000;
    descending(1) = 6000, descending(2) = 2600, descending(3) = 600;
    const struct {
        const vb::Array<float>* posX;
        double cursorX;
        int j;
        double f;
    } cases[] = {
        {&ascending, 1600, 2, 0.5},   // halfway between the first two
        {&ascending, 600, 2, 0.0},    // on the first sounding: it alone counts
        {&ascending, 2600, 2, 1.0},   // on the second: the first pair still holds it
        {&ascending, 4300, 3, 0.5},
        {&ascending, 6000, 3, 1.0},
        {&ascending, 500, 0, 0.0},    // left of the section
        {&ascending, 6001, 0, 0.0},
        {&descending, 3450, 2, 0.75},  // a reversed time section, drawn right to left
    };
    for (const auto& k : cases) {
        const CursorBracket b = BracketCursor(*k.posX, 3, k.cursorX);
        EXPECT_EQ(b.j, k.j) << k.cursorX;
        if (k.j) {
            EXPECT_DOUBLE_EQ(b.f, k.f) << k.cursorX;
        }
    }
    EXPECT_EQ(BracketCursor(vb::Array<float>{}, 3, 1600).j, 0) << "a section not drawn yet";
}

class SectionSoundingCommandsTest : public TexasSectionWindowTest {
protected:
    void TearDown() override {
        TexasSectionWindowTest::TearDown();
        XSounding = {};
        XSoundingCommands = {};
        AreaMap = {};
        // A mini sounding lays out a sounding diagram of its own: the layout the test found
        // comes back.
        Layout = keptLayout;
    }
    DiagramLayout keptLayout = Layout;
    // The section window with texas.crx opened through File > Open.
    CrossSectionForm& OpenWindow(const std::string& gts) {
        const std::string bytes = TexasBytes(gts);
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        dir.write("texas.crx", bytes);
        choose.answerFiles({dir.file("texas.crx")});
        mnuOpenSection_Click();
        return w;
    }
    // `look` runs once the window `name` shows (modally) and closes it.
    void WhenShown(const char* name, std::function<void(platform::Form&)> look) {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this, name, look = std::move(look)] {
            platform::Form* f = platform::Forms::Find(name);
            if (!f || !f->isVisible()) return;
            poll.stop();
            look(*f);
            if (platform::Forms::IsLoaded(name)) f->Unload();
        });
        poll.start();
    }
    QTimer poll;
};

TEST_F(SectionSoundingCommandsTest, InterpolateMakesTheSoundingHalfwayBetweenTheTwoAroundTheCursor) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
    w.endProgram = [] {};
    EXPECT_FALSE(w.mnuInterpolate->isEnabled()) << "no dataset yet";
    OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    ASSERT_TRUE(w.mnuInterpolate->isEnabled());
    ASSERT_TRUE(XDraw.PosX.allocated());
    // The mini sounding draws the new sounding on the diagram's tables and fonts.
    Paths.DriveP = kShareDir;
    Paths.DriveAllUsers = TableFolder();
    SetFonts();
    Curves();
    // The interpolation mode, its cursor line moved halfway between Brownsville and Corpus
    // Christi, then "Interpolate New Sounding".
    // The mini window of the new sounding asks to save it first; No lets it go.
    choose.answer(platform::answer::No);
    w.mnuInterpolate->trigger();
    ASSERT_NE(XSounding.InterpolateMode, 0) << "the window is in its interpolation mode";
    const double halfway = (double(XDraw.PosX(1)) + XDraw.PosX(2)) / 2;
    w.hScroll1->setValue(int(std::lround(halfway - XDraw.GraphLeft)));
    w.cmdInterpolate->click();
    ASSERT_FALSE(choose.asked().empty());
    EXPECT_EQ(choose.asked().back().text, "Save this sounding?");
    EXPECT_EQ(choose.asked().back().title, "Interpolated sounding");
    // The scroll bar moves the line by whole twips: the weights are about a half each.
    EXPECT_NEAR(XSounding.WeightX(1), 0.5f, 0.01f);
    EXPECT_NEAR(XSounding.WeightX(1) + XSounding.WeightX(2), 1.0f, 1e-6f);
    // The rounded mean of 7 and 13 m, the surface between the two stations' 1025 and 1024 mb.
    EXPECT_EQ(Snd.ElevM, 10);
    EXPECT_GE(Snd.PRS(1), 1024);
    EXPECT_LE(Snd.PRS(1), 1025);
    EXPECT_EQ(Snd.VELTNAME, "XinterpolatedX.Dat");
    EXPECT_EQ(XSounding.InterpolateMode, 0) << "the window left its interpolation mode";
}

// The effective-inflow search of the interpolated sounding shows in the section window's update
// panel: its line says what runs while the panel is up, and the panel goes when the search ends.
TEST_F(SectionSoundingCommandsTest, TheInflowSearchOfAnInterpolatedSoundingShowsInTheUpdatePanel) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    Paths.DriveP = kShareDir;
    Paths.DriveAllUsers = TableFolder();
    SetFonts();
    Curves();
    const int16_t keptFlag = Pgm.EffectiveSRHflag;
    Pgm.EffectiveSRHflag = -1;
    // What each repaint of the panel left on the screen.
    std::vector<std::string> shown;
    ASSERT_TRUE(XUpdateLinks.RepaintPanel);
    const auto repaint = XUpdateLinks.RepaintPanel;
    XUpdateLinks.RepaintPanel = [&] {
        repaint();
        auto* panel = w.findChild<QFrame*>("UpdatePanel");
        if (!panel || !panel->isVisibleTo(&w)) return;
        shown.push_back(panel->findChild<QLabel*>("Label1_0")->text().toStdString());
    };
    choose.answer(platform::answer::No);
    w.mnuInterpolate->trigger();
    const double halfway = (double(XDraw.PosX(1)) + XDraw.PosX(2)) / 2;
    w.hScroll1->setValue(int(std::lround(halfway - XDraw.GraphLeft)));
    w.cmdInterpolate->click();
    XUpdateLinks.RepaintPanel = repaint;
    Pgm.EffectiveSRHflag = keptFlag;
    EXPECT_EQ(Snd.VELTNAME, "XinterpolatedX.Dat");
    ASSERT_FALSE(shown.empty()) << "the panel never came up";
    EXPECT_EQ(shown.front(), "Calculating Effective Storm-Relative Helicity (ESRH)");
    EXPECT_FALSE(w.findChild<QFrame*>("UpdatePanel")->isVisibleTo(&w));
}

// Entering the interpolation mode leaves the focus on its scroll bar: the arrow keys then move
// the cursor line a small step, as dragging the bar does.
TEST_F(SectionSoundingCommandsTest, TheArrowKeysMoveTheInterpolationLine) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    w.mnuInterpolate->trigger();
    ASSERT_NE(XSounding.InterpolateMode, 0);
    const int start = w.hScroll1->value();
    auto press = [&w](Qt::Key k) {
        QWidget* to = w.focusWidget() ? w.focusWidget() : static_cast<QWidget*>(&w);
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier), up(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(to, &down);
        QApplication::sendEvent(to, &up);
        QApplication::processEvents();
    };
    press(Qt::Key_Right);
    EXPECT_FLOAT_EQ(XInterp.CursorX, float(start + XInterp.SmallChange) + XDraw.GraphLeft);
    press(Qt::Key_Left);
    press(Qt::Key_Left);
    EXPECT_FLOAT_EQ(XInterp.CursorX, float(start - XInterp.SmallChange) + XDraw.GraphLeft);
    EXPECT_EQ(w.hScroll1->value(), start - XInterp.SmallChange);
    w.mnuResume->trigger();
    EXPECT_EQ(XSounding.InterpolateMode, 0);
}

TEST_F(SectionSoundingCommandsTest, TheCompositeMapOpensOverTheSectionWithTheSoundingsElevations) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenWindow(gts);
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    ASSERT_TRUE(w.mnuMap->isEnabled());
    EXPECT_EQ(w.mnuMap->text().toStdString(), "&Composite Sounding Map");
    EXPECT_EQ(w.mnuMap->shortcut(), QKeySequence(Qt::Key_F7));
    Screen.ws = 1.6f;
    bool modal = false;
    float ratio = 0;
    std::string word;
    WhenShown(kAreaMapFormName, [&](platform::Form& map) {
        modal = map.windowModality() != Qt::NonModal;
        ratio = Screen.ws;
        word = Words.MSG;
    });
    w.mnuMap->trigger();
    EXPECT_TRUE(modal);
    EXPECT_EQ(ratio, 1) << "the map is drawn unwidened";
    EXPECT_FLOAT_EQ(Screen.ws, 1.6f) << "and the section's ratio comes back";
    ASSERT_EQ(XSounding.TextArray.ubound(), 3);
    EXPECT_EQ(XSounding.TextArray(1), " 7");
    EXPECT_EQ(XSounding.TextArray(2), " 13");
    EXPECT_EQ(AreaMap.LowestElev, 7);
    EXPECT_EQ(AreaMap.HighestElev, XData.ElevXM(3));
    EXPECT_EQ(word, "TransferToAreaMapPlot");
    EXPECT_EQ(Draw.DrawSurface, &w.surface());
    Screen.ws = 1;
}

}  // namespace
}  // namespace velt::test
