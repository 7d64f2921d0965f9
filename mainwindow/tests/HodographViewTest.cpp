// The main window's Hodograph view on the recording screen: its menu command draws the panel
// around the Norman sounding and publishes the switch's region; a click on the switch shows the
// storm-relative winds and back; the table's INVERT button reverses the rows; the pointer's
// read-out reaches the panel's cursor box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagram/HodoIcons.h"
#include "diagram/tests/HodographFixture.h"
#include "mainwindow/HodoDrags.h"
#include "mainwindow/HodographView.h"
#include "mainwindow/HotSpots.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "core/settings/SystemConfig.h"

namespace velt {
namespace {

class HodographViewTest : public test::HodographTest {
protected:
    void SetUp() override {
        test::HodographTest::SetUp();
        MainView.Menus = MenuModel();
        MainWin = {};
        Hot = {};
    }
    void TearDown() override {
        MainView.Menus = MenuModel();
        MainWin = {};
        Hot = {};
        test::HodographTest::TearDown();
    }
    bool Printed(const std::string& text) const {
        const std::vector<std::string> t = test::Texts(screen);
        return std::find(t.begin(), t.end(), text) != t.end();
    }
};

TEST_F(HodographViewTest, TheMenuCommandDrawsThePanelAndTheSwitchTogglesTheRelativeWinds) {
    if (!LoadOun()) GTEST_SKIP() << ::velt::test::kRealDataSkipped << ": wyoming/OUN_2011052212.txt";
    MainView.Menus.Check("mnuSounding");
    ASSERT_TRUE(MainMenuCommands["mnuHodograph"]);
    MainMenuCommands["mnuHodograph"]();
    EXPECT_TRUE(MainView.Menus.Checked("mnuHodograph"));
    EXPECT_FALSE(MainView.Menus.Checked("mnuSounding"));
    EXPECT_EQ(HodoGeo.HodoBoxLeft, 2200);
    EXPECT_TRUE(Printed("Ground-Relative Winds"));
    EXPECT_EQ(Hot.Layout.GRSRLeft, 1830);
    EXPECT_EQ(Hot.Layout.GRSRTop, 550);

    screen.clearCalls();
    EXPECT_TRUE(HodographClick(1900, 600));
    EXPECT_EQ(HodoView.StormRelativeView, -1);
    EXPECT_TRUE(Printed("Storm-Relative Winds"));
    EXPECT_TRUE(HodographClick(1900, 600));
    EXPECT_EQ(HodoView.StormRelativeView, 0);

    // INVERT reverses the rows: the surface level comes first.
    screen.clearCalls();
    EXPECT_TRUE(HodographClick(1000, 4450));
    EXPECT_EQ(Sys.HodoInvert, -1);
    EXPECT_FALSE(HodographClick(100, 100));

    // The size icon: the expanded hodograph and back, the saved size untouched.
    const int16_t savedSize = Hodo.HodoExpanded;
    for (const double left : {1200.0, 2200.0}) {
        const double cx = HodoGeo.HodoBoxRight - 50, cy = HodoGeo.HodoBoxTop + 50;
        EXPECT_EQ(HodoIcons.HodoIconX, cx);
        // The press on the icon arms no wind drag, which would swallow the click.
        EXPECT_FALSE(WindPointPress(cx + 40, cy - 40));
        EXPECT_TRUE(MainWin.DragState_s.empty());
        EXPECT_TRUE(HodographClick(cx + 40, cy - 40));
        EXPECT_EQ(HodoGeo.HodoBoxLeft, left);
        EXPECT_EQ(HodoView.HodoExpandedNow, left == 1200 ? -1 : 0);
        // The menus follow at once: the expanded hodograph takes the Compare menu's place.
        EXPECT_EQ(MainView.Menus.at("mnuCompares").visible, left != 1200);
    }
    EXPECT_EQ(Hodo.HodoExpanded, savedSize);

    // A press inside the panel beside the icon still takes a wind point.
    EXPECT_TRUE(WindPointPress(HodoGeo.HodoOriginX, HodoGeo.HodoOriginY));
    MainWin.DragState_s.clear();

    // The pointer over the panel: its read-out in the cursor box.
    screen.clearCalls();
    ASSERT_TRUE(Readout.HodoCursorText);
    Readout.HodoCursorText(HodoGeo.HodoOriginX + HodoGeo.HodoRadius, HodoGeo.HodoOriginY);
    EXPECT_TRUE(Printed(" 270/75 kts  "));
}

}  // namespace
}  // namespace velt
