// The 3-D hodogram on a small sounding and the recording screen: its titles and labels by tilt
// and azimuth, the rotation words and their ends, the chain of drift vectors, a sounding of calm
// winds, the side view's distance scale and the rotation panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "diagram/DrawColors.h"
#include "diagram/HodoFrame.h"
#include "diagram/Hodogram3D.h"
#include "diagram/tests/HodographFixture.h"
#include "platform/Services.h"

namespace velt {
namespace {

using test::HodographTest;
using test::SmallWinds;

const std::vector<std::vector<double>> kWinds{{0, 180, 10}, {1000, 220, 25}, {3000, 250, 40}, {6000, 270, 35}};

class Hodogram3DTest : public HodographTest {
protected:
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};

    void SetUp() override {
        HodographTest::SetUp();
        StandardLayout();
        Draw.PixPerUnitX = Draw.PixPerUnitY = 0.15;
        Screen.ws = 1;
        Hodo3D = {};
        Hodo3DState = {};
    }
    void TearDown() override {
        Hodo3D = {};
        Hodo3DState = {};
        HodographTest::TearDown();
    }
    // The main window's 3-D view of the sounding, entered afresh.
    void View(const std::vector<std::vector<double>>& winds) {
        SmallWinds(winds);
        VeltCalc(0);
        Words.MSG.clear();
        HodoView.HodoView_s = "Hodogram";
        Layout.HodogramShown = -1;
        Layout.MBbase = 1025;
        Display.HodoView = -1;
        HodoView.HodoDisplay = -1;
        HodoWork.WindFirstShown = 1;
        HodoWork.WindLastShown = Snd.WindLvl;
        Words.MSG = "HODOentry";
        screen.clearCalls();
        HodoRedraw();
    }
    // The rotation word applied and the view drawn again.
    void Keys(const char* word) {
        screen.clearCalls();
        Words.MSG = word;
        Hodo3DKeys();
    }
    bool Printed(const std::string& text) const {
        const std::vector<std::string> t = test::Texts(screen);
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    std::vector<test::LineCall> ChainLines() const {
        std::vector<test::LineCall> out;
        for (const test::LineCall& l : test::LineCalls(screen))
            if (l.colour == ResolveColor(12) && l.shape.empty()) out.push_back(l);
        return out;
    }
};

TEST_F(Hodogram3DTest, ThePlanViewWithNorthUpNamesItsScaleTwice) {
    View(kWinds);
    for (const char* t : {"HODOGRAM", "3-D Trajectory Diagram", "North", "Vertical Tilt: 0   ", "Azimuth View: 360  "})
        EXPECT_TRUE(Printed(t)) << t;
    const std::string interval = vb::Trim(vb::Str(HodoGeo.HodoRingStep)) + " Kilometer Intervals";
    const std::vector<std::string> t = test::Texts(screen);
    EXPECT_EQ(std::count(t.begin(), t.end(), interval), 2) << interval;
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Hodo3DState.HodoFullView, 0);

    // Turned by one degree: the label reads 1 and the plan-view labels go.
    Keys("Left");
    EXPECT_EQ(HodoView.Hodo3DAzimuth, 359);
    EXPECT_TRUE(Printed("Azimuth View: 1  "));
    EXPECT_FALSE(Printed("North"));
    const std::vector<std::string> turned = test::Texts(screen);
    EXPECT_EQ(std::count(turned.begin(), turned.end(), interval), 1);
}

// Each turn writes its tilt and azimuth lines over a cleared place, not over the old values.
TEST_F(Hodogram3DTest, ATurnClearsTheOldTiltAndAzimuthLines) {
    View(kWinds);
    for (const char* word : {"Up", "Left"}) {
        Keys(word);
        const std::vector<test::PrintCall> prints = test::PrintCalls(screen);
        const auto place = [&](const char* start) {
            for (const test::PrintCall& p : prints)
                if (p.text.rfind(start, 0) == 0) return p;
            ADD_FAILURE() << start << " not written after " << word;
            return test::PrintCall{};
        };
        const test::PrintCall tilt = place("Vertical Tilt:"), azimuth = place("Azimuth View:");
        // A box of the background colour over both lines, drawn before them.
        const std::vector<test::LineCall> lines = test::LineCalls(screen);
        std::size_t line = 0;
        bool cleared = false;
        for (const std::string& c : screen.calls()) {
            if (c.rfind("Print \"Vertical Tilt:", 0) == 0) break;
            if (c.rfind("Line ", 0) != 0) continue;
            const test::LineCall& l = lines[line++];
            // The recording writes a colour with six significant digits.
            if (l.shape == "FilledBox" && std::abs(l.colour - ResolveColor(Draw.BackColorNum)) < 100 && l.x1 <= tilt.x &&
                l.y1 <= tilt.y && l.x2 >= tilt.x + 500 && l.y2 >= azimuth.y + 100)
                cleared = true;
        }
        EXPECT_TRUE(cleared) << word;
    }
}

TEST_F(Hodogram3DTest, TheRotationWordsWrapTheAzimuthAndStopTheTiltAtItsEnds) {
    View(kWinds);
    struct Case {
        const char* word;
        int16_t tilt, azimuth;          // before
        int16_t tiltAfter, azimuthAfter;
        bool thump;
    };
    const Case cases[] = {
        {"Right", 0, 359, 0, 0, false}, {"Left", 0, 0, 0, 359, false}, {"Up", 45, 10, 46, 10, false},
        {"Down", 45, 10, 44, 10, false}, {"Up", 90, 0, 90, 0, true},     {"Down", 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        HodoView.Hodo3DTilt = c.tilt;
        HodoView.Hodo3DAzimuth = c.azimuth;
        services.requests.clear();
        Keys(c.word);
        EXPECT_EQ(HodoView.Hodo3DTilt, c.tiltAfter) << c.word;
        EXPECT_EQ(HodoView.Hodo3DAzimuth, c.azimuthAfter) << c.word;
        if (c.thump) {
            // The picture stays as it was and the word waits for the next try.
            EXPECT_TRUE(screen.calls().empty()) << c.word;
            EXPECT_EQ(Words.MSG, c.word);
            ASSERT_EQ(services.requests.size(), 1u);
            EXPECT_EQ(services.requests[0], "PlaySound " + Paths.DriveP + "thump.wav");
        } else {
            EXPECT_FALSE(screen.calls().empty()) << c.word;
            EXPECT_EQ(Words.MSG, "");
            EXPECT_TRUE(services.requests.empty());
        }
    }
}

TEST_F(Hodogram3DTest, TheDriftChainStartsWithTheSecondLevelAtTheBottomCentre) {
    View(kWinds);
    const std::vector<test::LineCall> chain = ChainLines();
    // Four levels: the drift of the three layers above the ground.
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0].x1, HodoGeo.HodoOriginX);
    EXPECT_EQ(chain[0].y1, HodoGeo.HodoOriginY);  // tilt 0: the bottom plane lies at the centre
    for (std::size_t k = 1; k < chain.size(); ++k) {
        EXPECT_EQ(chain[k].x1, chain[k - 1].x2);
        EXPECT_EQ(chain[k].y1, chain[k - 1].y2);
    }
    // The wind-vector scale lays every level's wind head to tail, the first from the centre.
    Hodo3D.Hodo3DScale_s = "kt";
    View(kWinds);
    EXPECT_EQ(ChainLines().size(), 4u);
    // Seen from the side the chain climbs: its last point lies above its first.
    HodoView.Hodo3DTilt = 89;
    Keys("Up");
    const std::vector<test::LineCall> side = ChainLines();
    ASSERT_EQ(side.size(), 4u);
    EXPECT_LT(side.back().y2, side.front().y1);
}

TEST_F(Hodogram3DTest, ASoundingOfCalmWindsDrawsItsFrameAndTitlesAlone) {
    for (const char* scale : {"km", "kt"}) {
        Hodo3D.Hodo3DScale_s = scale;
        View({{0, 360, 0}, {1000, 360, 0}, {3000, 360, 0}});
        EXPECT_TRUE(Printed("HODOGRAM")) << scale;
        EXPECT_TRUE(ChainLines().empty()) << scale;
        EXPECT_EQ(Words.MSG, "");
    }
}

TEST_F(Hodogram3DTest, TheSideViewShowsItsDistanceScaleUnlessTheViewTurnsByItself) {
    View(kWinds);
    HodoView.Hodo3DTilt = 89;
    Keys("Up");
    EXPECT_TRUE(Printed("Kilometers"));
    HodoView.Hodo3DTilt = 89;
    Hodo3DState.Hodo3DAutoOn = -1;
    Keys("Up");
    EXPECT_FALSE(Printed("Kilometers"));
}

TEST_F(Hodogram3DTest, ThePanelDrawsItsButtonsOneButtonOrTheAutoRotationButton) {
    View(kWinds);
    // The view's redraw ends with the whole panel: four arrows and the Auto-Rotation button.
    EXPECT_EQ(test::CallsOf(screen, "Polygon").size(), 4u);
    EXPECT_TRUE(Printed("Auto-Rotation"));

    screen.clearCalls();
    Words.MSG = "Right";
    Words.OtherMSG = "red";
    Hodo3DRotate();
    EXPECT_EQ(test::CallsOf(screen, "Polygon").size(), 1u);
    EXPECT_EQ(Words.OtherMSG, "");
    // The pressed left button is the one drawn.
    const std::vector<test::LineCall> lines = test::LineCalls(screen);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].x1, 400);
    EXPECT_EQ(lines[0].y1, 1500);

    screen.clearCalls();
    Hodo3DState.Hodo3DAutoOn = -1;
    Words.MSG = "rotate";
    Hodo3DRotate();
    EXPECT_TRUE(Printed("STOP-Rotation"));
    EXPECT_TRUE(test::CallsOf(screen, "Polygon").empty());
    EXPECT_EQ(Words.MSG, "");

    // Never on paper.
    test::RecordingPrinter printer;
    StartPrinting(printer);
    Hodo3DRotate();
    EXPECT_TRUE(printer.page.calls().empty());
}

}  // namespace
}  // namespace velt
