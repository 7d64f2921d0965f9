// The Soundingram's Analyze toolbar offscreen: its family of parameter buttons, the selection
// rules per display mode, the data check, the reset, the layout in twips, the marks as drawn
// pixels, the state file and the Save and Refresh buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/DrawState.h"
#include "core/ScreenMetrics.h"
#include "core/DiagramDisplay.h"
#include "platform/Forms.h"
#include "platform/ImageSurface.h"
#include "platform/PrinterSurface.h"
#include "diagram/FontPalette.h"
#include "sounding/SoundingIndex.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/ToolbarFamily.h"
#include "soundingram/ToolbarState.h"
#include "soundingram/tests/GramTestSupport.h"
#include "soundingram/ui/ToolGram.h"
#include "soundingram/ui/TwoColorSet.h"
#include "xsection/SectionPanels.h"
#include "xsection/SectionViewFiles.h"

namespace velt::test {
namespace {

using gram::FindToolParameter;

// Exercises the toolbar against program-wide state: a click changes the panel sets in Gram, the
// toolbar calls GramTool.Plot, and a recording renderer stands in for the drawing, counting calls
// and raising DrawnMark flags. Because that state outlives a test, SetUp and TearDown put it back
// on both sides, and table tests call the pair again between their cases. Message boxes go to the
// scripted prompts, where a test reads their titles and texts. A test usually calls Hold first,
// sets the display mode in Gram next and only then opens the toolbar, since loading it already
// lays out columns and may redraw.
class ToolGramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGram();
        GramTool = {};
        Screen = {};
        Draw = {};
        Index = {};
        Paths.DriveUser = dir.path() + "/";
        Paths.DriveConfigs = dir.path() + "/";
        // With -1 the loaded count comes from the state file. With 0 ReadToolGDat would take the
        // live sounding as sounding 1, as the state file test shows.
        Modes.SoundingramMode = -1;
        prompts.clear();
        plots = 0;
        Styles.ProfileColor(1) = 255;
        // Colours are stored with red in the low byte: 3395631 is 0x33D02F, so red 0x2F = 47,
        // green 0xD0 = 208 and blue 0x33 = 51, the qRgb(47, 208, 51) that the pixel tests expect.
        // In the same way 255 is pure red and 16711680 pure blue.
        Styles.ProfileColor(17) = 3395631;
        Styles.GramColor(1) = 255;
        Styles.GramColor(2) = 16711680;
        // The recording renderer: counts the redraws and flags what the sets hold, as the
        // renderer flags what it draws.
        GramTool.Plot = [this](int16_t) {
            ++plots;
            // Walks all three panels whatever the mode, so a code in any set gets its flag. Flags
            // are only raised here, never lowered, so a flag found at 0 after a redraw was cleared
            // by the toolbar.
            for (int16_t n = 1; n <= 3; ++n)
                for (long p = 1; p <= Gram.GramItemCount(n); ++p) GramNow.DrawnMark(Gram.GramItems(n, p)) = 1;
        };
        // The form must be registered before Open can load it by name.
        RegisterToolGram();
        Draw.DrawSurface = &display;  // the Soundingram's picture, where the marks hand back to
    }
    void TearDown() override {
        // Forms go first, while the state and the surfaces they may use are still in place.
        // Clearing GramTool next drops the Plot callback, which holds a pointer to this test, and
        // clearing Draw drops the pointer to its display.
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        GramTool = {};
        Screen = {};
        Draw = {};
        Index = {};
        ResetGram();
    }
    // Caches n soundings of 5 levels, `strip` applied to each before its caching.
    void Hold(int16_t n, const std::function<void(int16_t)>& strip = {}) {
        // Each pass rebuilds the live sounding Snd from scratch, so what strip removes from one
        // does not carry over to the next. The strip has to run before LoadSounding, which caches
        // the sounding under its number. Afterwards Snd still holds the last one. With n = 0
        // nothing is cached and the count is 0.
        for (int16_t i = 1; i <= n; ++i) {
            SmallSounding(5);
            Snd.VELTNAME = "SND" + std::to_string(i) + ".RAW";
            if (strip) strip(i);
            LoadSounding(i);
        }
        GramNow.GramLoaded = n;
        // The toolbar reads its counts from this file, so the file must agree with GramLoaded or a
        // later read would replace the count. The fields are the number held, the bottom pressure
        // and six level counts.
        std::ofstream out(dir.path() + "/" + kToolFile, std::ios::binary);
        out << n << ",1000,5,5,5,5,5,5\r\n";
    }
    ToolGram& Open() {
        ToolGram& t = platform::Forms::Load<ToolGram>(kGramToolbarName);
        return t;
    }
    // Copies positions 1 to upTo of a panel's set, or 1 to the panel's item count when upTo is 0.
    // An empty set gives an empty vector.
    static std::vector<int16_t> Items(int16_t panel, long upTo = 0) {
        std::vector<int16_t> v;
        const long n = upTo ? upTo : Gram.GramItemCount(panel);
        for (long p = 1; p <= n; ++p) v.push_back(Gram.GramItems(panel, p));
        return v;
    }
    static void Click(ToolGram& t, const std::string& name) {
        QPushButton* b = t.Button(name);
        // A failed ASSERT leaves only this helper, not the calling test, which is enough to keep
        // the null button from being used.
        ASSERT_NE(b, nullptr) << name;
        // Qt ignores click() on a disabled button, so a parameter that the layout has switched off
        // would leave the set unchanged.
        b->click();
    }

    // The folder lasts for the whole test, even across the TearDown and SetUp calls inside a loop,
    // so files written by one case are still there for the next until overwritten or removed.
    TempDir dir;
    platform::ImageSurface display{200, 200};
    platform::ScriptedPrompts prompts{false};
    // Declared after prompts and therefore destroyed before it, so the scope never outlasts the
    // object it refers to.
    platform::ScopedPrompts scope{prompts};
    int plots = 0;
};

TEST_F(ToolGramTest, TheFamilyHoldsOneButtonPerParameterAndPanelWithTheTableCodesAndCaptions) {
    Snd.ExtraName(2) = "Turb";
    ToolGram& t = Open();
    int found = 0;
    for (const gram::ToolParameter& row : gram::ToolParameters())
        for (int16_t n = 1; n <= 3; ++n) found += t.Button(gram::ToolButtonName(row, n)) != nullptr;
    // 102 is 34 parameters times 3 panels. A name that finds no button adds 0, so one missing
    // button is enough to fail the count.
    EXPECT_EQ(found, 102);
    // A parameter's panel 1 code is odd. Panel 2 adds 1 and panel 3 adds 101: Temp gives 1, 2 and
    // 102, and AbsHum, whose panel 1 code is 67, gives 68 and 168.
    const std::pair<const char*, int> codes[] = {
        {"cmdTemp1", 1}, {"cmdTemp2", 2}, {"cmdTemp3", 102}, {"cmdAbsHum2", 68}, {"cmdAbsHum3", 168}};
    for (const auto& [name, code] : codes) EXPECT_EQ(t.Button(name)->property("toolCode").toInt(), code) << name;
    t.ResetButtons(0);
    EXPECT_EQ(t.Button("cmdRi1")->text(), "Ri.#");
    for (const char* n : {"1", "2", "3"}) {
        // The second user column was named above, so its buttons carry that name. The third has
        // none and falls back to a numbered caption, in all three panels alike.
        EXPECT_EQ(t.Button(std::string("cmdExtraTwo") + n)->text(), "Turb");
        EXPECT_EQ(t.Button(std::string("cmdExtraThree") + n)->text(), "Extra#3");
    }
    EXPECT_EQ(t.windowTitle(), "Analyze");
}

TEST_F(ToolGramTest, ClicksBuildEachPanelsSetByTheModesRules) {
    struct Step {
        const char* button;
        std::vector<int16_t> panel1, panel2;  // items 1..count after the click
        long upTo = 0;                        // compare positions 1..upTo instead of the count
    };
    struct Case {
        const char* what;
        int16_t mode, panels, layout, held;
        std::vector<Step> steps;
    };
    // The mode decides what a click does. One sounding collects parameters, and a second click
    // removes one. A scan holds a single parameter, which a new one replaces and a repeated click
    // keeps. Three compared soundings hold one parameter entered three times, once per sounding,
    // and a repeated click empties the set. For two soundings the layout chooses: 2 puts the code
    // once into both panels, 1 puts it twice into the clicked button's panel, so cmdDew2 gives
    // {18, 18} in panel 2.
    const Case cases[] = {
        {"one sounding", 1, 1, 1, 1,
         {{"cmdTemp1", {1}, {}}, {"cmdPT1", {1, 3}, {}}, {"cmdDew1", {1, 3, 17}, {}}, {"cmdPT1", {1, 17}, {}}}},
        {"scanner", -1, 1, 1, 1, {{"cmdTemp1", {1}, {}}, {"cmdDew1", {17}, {}}, {"cmdDew1", {17}, {}}}},
        {"three compared", 3, 1, 1, 3,
         {{"cmdTemp1", {1, 1, 1}, {}}, {"cmdDew1", {17, 17, 17}, {}}, {"cmdDew1", {}, {}}}},
        {"two on two panels, one sounding a panel", 2, 2, 2, 2,
         {{"cmdTemp1", {1}, {1}}, {"cmdDew1", {1, 17}, {1, 17}}, {"cmdTemp1", {17}, {17}}}},
        {"two on two panels, one item a panel", 2, 2, 1, 2,
         {{"cmdTemp1", {1, 1}, {}}, {"cmdDew2", {1, 1}, {18, 18}}, {"cmdDew2", {1, 1}, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restarts the fixture so that no set, flag or open form from the previous case reaches
        // this one. The mode is set after SetUp, which would otherwise reset it, and before Open,
        // which lays out by it.
        TearDown();
        SetUp();
        Hold(c.held);
        Gram.GramSoundings = c.mode;
        Gram.GramPanels = c.panels;
        Gram.GramCompare = c.layout;
        if (c.mode == -1) Index.NumVelts = 1;
        ToolGram& t = Open();
        for (const Step& s : c.steps) {
            SCOPED_TRACE(s.button);
            Click(t, s.button);
            EXPECT_EQ(Items(1), s.panel1);
            EXPECT_EQ(Items(2), s.panel2);
        }
        // The message after << is evaluated only when the check fails, that is when the list is
        // not empty, so the index 0 is valid there.
        EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].title;
    }
}

TEST_F(ToolGramTest, AFourthParameterShowsTheLimitAndARemovalRestoresCaptionAndWidth) {
    Hold(1);
    ToolGram& t = Open();
    for (const char* b : {"cmdTemp1", "cmdPT1", "cmdDew1"}) Click(t, b);
    // Taken as a baseline after the three accepted clicks, so the later comparison proves that the
    // refused click caused no redraw.
    const int drawn = plots;
    Click(t, "cmdRH1");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Analysis limit reached.");
    EXPECT_EQ(prompts.asked()[0].text,
              "Only 3 parameters can be analyzed at one time.\r\n\r\nRemove one parameter before adding another,\n"
              "by again clicking on an analyzed parameter button.\r\n\r\nFor more options, go to OPTIONS and then "
              "Diagram Options,\nor just right-click the mouse over the diagram.");
    EXPECT_EQ(Items(1), (std::vector<int16_t>{1, 3, 17}));
    EXPECT_EQ(plots, drawn);
    EXPECT_EQ(t.Button("cmdPT1")->text(), "PT");
    // A switched-on button is 745 twips wide instead of 945. The 200 twips it gives up make room
    // for the colour mark beside it. Some captions change with the state too, here "PT" when on
    // and "Theta" when off.
    EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdPT1")), 745);
    Click(t, "cmdPT1");
    EXPECT_EQ(Items(1), (std::vector<int16_t>{1, 17}));
    EXPECT_EQ(t.Button("cmdPT1")->text(), "Theta");
    EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdPT1")), 945);
    // Ri leaves with the caption "Ri #", not the reset's "Ri.#".
    Click(t, "cmdRi2");
    Click(t, "cmdRi2");
    EXPECT_EQ(t.Button("cmdRi2")->text(), "Ri #");
}

TEST_F(ToolGramTest, AReplayMarksAndRecaptionsWithoutAddingOrRedrawing) {
    Hold(1);
    ToolGram& t = Open();
    // While BossRedraw is -1 a click counts as a replay: it narrows and captions the button for a
    // parameter that is already drawn, but neither touches the set nor calls Plot. Without this
    // the replay would toggle the parameters it is meant to show.
    GramTool.BossRedraw = -1;
    Click(t, "cmdDew1");
    GramTool.BossRedraw = 0;
    EXPECT_EQ(Gram.GramItemCount(1), 0);
    EXPECT_EQ(plots, 0);
    // Td has the same caption switched on and off, so it is the width on the next line that proves
    // the mark.
    EXPECT_EQ(t.Button("cmdDew1")->text(), "Td");
    EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdDew1")), 745);
    // The activation replays the flagged buttons of every panel and changes no set.
    Gram.GramPanels = 3;
    Click(t, "cmdTemp1");
    Click(t, "cmdTemp3");
    Click(t, "cmdDew2");
    const int drawn = plots;
    t.ResetButtons(0);
    // These are the panel 1, 3 and 2 codes of the three buttons clicked above. The flags are
    // raised after the reset, so the activation finds narrowed buttons to restore from the flags
    // alone.
    for (int16_t c : {1, 102, 18}) GramNow.DrawnMark(c) = 1;
    // A count of 1 is set by hand so that the last check can tell a replay from an addition, which
    // would raise it.
    Gram.GramItemCount(1) = 1;
    t.Form_Activate();
    EXPECT_EQ(plots, drawn);
    EXPECT_EQ(t.Button("cmdTemp3")->text(), "Temp");
    EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdTemp3")), 745);
    EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdDew2")), 745);
    EXPECT_EQ(Gram.GramItemCount(1), 1);
}

TEST_F(ToolGramTest, EscHidesTheToolbarAndStopsOnlyAScan) {
    for (int16_t mode : {-1, 1}) {
        Gram.GramSoundings = mode;
        ToolGram& t = Open();
        t.show();
        int key = 27;
        t.Form_KeyPress(key);
        EXPECT_FALSE(t.isVisible());
        // Only mode -1 leaves the word that stops a scan. GramTool is not reset between the two
        // passes, so the second one also proves that the word from the first is gone.
        EXPECT_EQ(GramTool.EscapeWord, mode == -1 ? "EscapeKey" : "");
        platform::Forms::Unload(kGramToolbarName);
    }
}

TEST_F(ToolGramTest, ASavedTopAboveTheScreenOpensAtTen) {
    // A top of -200 would put the window above the screen. Opening corrects the saved value
    // itself, not just the window's position.
    Gram.GramToolTop = -200;
    Open();
    EXPECT_EQ(Gram.GramToolTop, 10);
}

TEST_F(ToolGramTest, TheDataCheckListsTheSoundingsWithoutTheDataAndRefusesWhenNoneHasThem) {
    auto noWinds = [](int16_t) { Snd.WindLvl = 0; };
    auto noDew = [](int16_t) {
        // 999.9 is the missing value for a dew point. The levels themselves stay, so this sounding
        // still counts as having pressure data.
        for (long i = 1; i <= Snd.PresLvl; ++i) Snd.DPT(i) = 999.9f;
    };
    struct Case {
        const char* what;
        int16_t held;
        std::function<void(int16_t)> strip;
        const char* button;
        std::string title, text;  // empty title: no box
        bool added;
    };
    // The title depends on how many of the held soundings lack the data. When all lack it the box
    // says "Insufficient" and the parameter is refused; when only some do it says "Limited" and
    // the parameter is still added. With soundings 1 and 3 of 3 stripped, the list is
    // "SND1.RAW\rSND3.RAW\r", each name ended by a lone carriage return. Ri and LSp are added
    // without a box, and with nothing held there is nothing to list.
    const Case cases[] = {
        {"no winds, Speed", 1, noWinds, "cmdSpeed1", "Insufficient Wind data . . .",
         "The following soundings contain no Wind data: \r\n\r\nSND1.RAW\r", false},
        {"second without dew points, Td", 2, [&](int16_t i) { if (i == 2) noDew(i); }, "cmdDew1",
         "Limited Moisture data . . .", "The following soundings contain no Moisture data: \r\n\r\nSND2.RAW\r", true},
        {"first and third without winds", 3, [&](int16_t i) { if (i != 2) noWinds(i); }, "cmdSpeed1",
         "Limited Wind data . . .", "The following soundings contain no Wind data: \r\n\r\nSND1.RAW\rSND3.RAW\r", true},
        {"Ri without anything", 1, [&](int16_t i) { noWinds(i); noDew(i); }, "cmdRi1", "", "", true},
        {"Lyra/S without anything", 1, noWinds, "cmdLSp1", "", "", true},
        {"no liquid water", 1, {}, "cmdLW1", "Insufficient LiqWat (radiometric)  data . . .",
         "The following soundings contain no LiqWat (radiometric)  data: \r\n\r\nSND1.RAW\r", false},
        {"nothing held", 0, {}, "cmdSpeed1", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Hold(c.held, c.strip);
        // More than one held sounding is shown as a comparison, so the mode equals their number.
        // Zero or one uses the single-sounding mode.
        Gram.GramSoundings = c.held > 1 ? c.held : 1;
        ToolGram& t = Open();
        Click(t, c.button);
        if (c.title.empty()) {
            EXPECT_TRUE(prompts.asked().empty());
        } else {
            ASSERT_EQ(prompts.asked().size(), 1u) << prompts.asked().back().title << prompts.asked().back().text;
            EXPECT_EQ(prompts.asked()[0].title, c.title);
            EXPECT_EQ(prompts.asked()[0].text, c.text);
        }
        EXPECT_EQ(Gram.GramItemCount(1) > 0, c.added);
        // The redraw has to follow the set: a refused parameter must not reach the renderer.
        EXPECT_EQ(plots > 0, c.added);
    }
}

TEST_F(ToolGramTest, AScanMarksTheSoundingsWithoutOzone) {
    Hold(5, [](int16_t i) {
        Snd.OzoneFlag = -1;
        // The ozone flag is on for every sounding, so only the values can tell them apart: 2 and 4
        // hold -1, the missing value, at each level, while the others hold 50.
        for (long k = 1; k <= Snd.PresLvl; ++k) Snd.OZONE(k) = (i == 2 || i == 4) ? -1.0f : 50.0f;
    });
    Gram.GramSoundings = -1;
    Index.NumVelts = 5;
    ToolGram& t = Open();
    Click(t, "cmdOz1");
    // Besides the box, a scan leaves a 1 in GramNoData for each sounding without the data and a 0
    // for the rest, which are checked too.
    for (long i = 1; i <= 5; ++i) EXPECT_EQ(GramNow.GramNoData(i), (i == 2 || i == 4) ? 1 : 0) << i;
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Limited Ozone data . . .");
    EXPECT_EQ(prompts.asked()[0].text, "The following soundings contain no Ozone data: \r\n\r\nSND2.RAW\rSND4.RAW\r");
}

TEST_F(ToolGramTest, OmegaIsJudgedByTheRecalledSoundingsOwnColumn) {
    Hold(1, [](int16_t) {
        Snd.OmegaFlag = -1;
        for (long k = 1; k <= Snd.PresLvl; ++k) Snd.OMEGA(k) = 2.5f;
    });
    // The sounding analysed last has no omega.
    Snd.OmegaFlag = 0;
    for (long k = 1; k <= Snd.OMEGA.ubound(); ++k) Snd.OMEGA(k) = -9999.0f;
    ToolGram& t = Open();
    Click(t, "cmdOmeg1");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Items(1), (std::vector<int16_t>{41}));
}

TEST_F(ToolGramTest, TheStateFileGivesTheToolbarItsCounts) {
    {
        // The inner block closes the stream, so the text is on disk before the read below.
        std::ofstream out(dir.path() + "/" + kToolFile, std::ios::binary);
        out << "2,1013,48,35,52,40,96,104\r\n";
    }
    gram::ReadToolGDat();
    // A reference, not a copy, so the checks after each later read see the new values.
    const GramToolbarState& t = GramTool;
    EXPECT_EQ(GramNow.GramLoaded, 2);
    EXPECT_EQ(std::vector<int16_t>({t.BottomPres, t.PresLvl1, t.WindLvl1, t.PresLvl2, t.WindLvl2, t.AllLvl1, t.AllLvl2}),
              std::vector<int16_t>({1013, 48, 35, 52, 40, 96, 104}));
    // A short, damaged file keeps what came before the fault.
    {
        std::ofstream out(dir.path() + "/" + kToolFile, std::ios::binary);
        // Spaces and line ends separate values just as commas do. 1, 900 and 7 are taken in order,
        // the "x" ends the reading, and the 9 after it is not used. WindLvl1, the fourth value,
        // therefore keeps the 35 of the previous read.
        out << "1 900\n7 x 9";
    }
    gram::ReadToolGDat();
    EXPECT_EQ(GramNow.GramLoaded, 1);
    EXPECT_EQ(t.BottomPres, 900);
    EXPECT_EQ(t.PresLvl1, 7);
    EXPECT_EQ(t.WindLvl1, 35);
    // Without the file nothing changes.
    std::filesystem::remove(dir.path() + "/" + kToolFile);
    gram::ReadToolGDat();
    EXPECT_EQ(t.PresLvl1, 7);
    // With the main window in charge the current sounding is sounding 1.
    Modes.SoundingramMode = 0;
    Snd.PresLvl = 12;
    Snd.WindLvl = 4;
    Analysis.AllLvl = 15;
    gram::ReadToolGDat();
    EXPECT_EQ(GramNow.GramLoaded, 1);
    EXPECT_EQ(std::vector<int16_t>({t.BottomPres, t.PresLvl1, t.WindLvl1, t.PresLvl2, t.AllLvl1}),
              std::vector<int16_t>({900, 12, 4, 52, 15}));
}


TEST_F(ToolGramTest, TheLayoutStacksTheColumnsAndSizesTheWindowInTwips) {
    struct Case {
        const char* what;
        int16_t mode, panels, layout, difference, small;
        bool heading;
        double firstTop, saveTop, height;
    };
    // Only one sounding on three panels shows the heading, and it moves everything down by 240
    // twips: Save from 10650 to 10890 and the height from 11400 to 11640. On the small screen the
    // same 240 turns 8900 into 9140 and 9525 into 9765.
    const Case cases[] = {
        {"one panel", 1, 1, 1, 0, 0, false, 0, 10650, 11400},
        {"scanner", -1, 1, 1, 0, 0, false, 0, 10650, 11400},
        {"two on two panels, one sounding a panel", 2, 2, 2, 0, 0, false, 0, 10650, 11400},
        {"difference", 2, 2, 1, -1, 0, false, 0, 10650, 11400},
        {"one panel, small screen", 1, 1, 1, 0, -1, false, 0, 8900, 9525},
        {"three panels", 1, 3, 1, 0, 0, true, 240, 10890, 11640},
        {"three panels, small screen", 1, 3, 1, 0, -1, true, 240, 9140, 9765},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Hold(1);
        Gram.GramSoundings = c.mode;
        Gram.GramPanels = c.panels;
        Gram.GramCompare = c.layout;
        Gram.GramDifference = c.difference;
        Screen.SmallScreen = c.small;
        ToolGram& t = Open();
        // isHidden reports the label's own state. isVisible would also be false merely because the
        // window has not been shown.
        EXPECT_EQ(!t.Label[1]->isHidden(), c.heading);
        EXPECT_EQ(ToolGram::TopTwips(t.Button("cmdTemp1")), c.firstTop);
        EXPECT_EQ(ToolGram::TopTwips(t.cmdGsave), c.saveTop);
        EXPECT_EQ(t.WindowHeightTwips(), c.height);
        // A panel 3 button is measured even when the case has one panel, so the row height must be
        // applied to all columns and not just to those in use.
        EXPECT_EQ(ToolGram::HeightTwips(t.Button("cmdOz3")), c.small ? 250 : 300);
    }
}

TEST_F(ToolGramTest, TheLayoutDisablesWhatTheDataCannotDraw) {
    // Ri and LSp are left out on purpose: with no pressure levels they are disabled in the
    // one-sounding mode, although they also need winds.
    const std::vector<std::string> pureWind = {"cmdSpeed", "cmdDir", "cmdUwind", "cmdVwind", "cmdWwind", "cmdShear"};
    // A wind-only sounding: 0 pressure levels, 10 wind levels, a "W" user column.
    Snd.ExtraName(1) = "Lidar";
    Snd.ExtraSet(1) = "W";
    Gram.GramPanels = 3;
    for (int16_t mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Gram.GramSoundings = mode;
        GramTool.PresLvl1 = 0;
        GramTool.WindLvl1 = 10;
        ToolGram& t = Open();
        GramTool.PresLvl1 = 0;  // the state file of another test may have set them
        GramTool.WindLvl1 = 10;
        t.ToolbarLayout(0);
        for (const gram::ToolParameter& row : gram::ToolParameters())
            for (int16_t n = 1; n <= 3; ++n) {
                const std::string name = gram::ToolButtonName(row, n);
                // With one sounding the level counts decide: 0 pressure levels leave the pure wind
                // parameters and the first user column, whose set is "W". With two soundings the
                // counts disable nothing, and only the unnamed user columns stay off.
                bool enabled = mode == 2 || row.user == 1 ||
                               std::find(pureWind.begin(), pureWind.end(), row.base) != pureWind.end();
                if (row.user > 1) enabled = false;  // unnamed columns, in every mode
                EXPECT_EQ(t.Button(name)->isEnabled(), enabled) << name;
            }
        platform::Forms::Unload(kGramToolbarName);
    }
    // A lidar profile without winds: the 24 wind buttons off after a full layout, column 1's
    // back on after a layout of column 1 alone.
    Gram.GramSoundings = 2;
    // The flag is set before Open so that the full layout made while loading already sees it. It
    // takes Ri and LSp along with the pure wind buttons: 8 parameters times 3 panels make the 24.
    GramTool.HDFProfileFlag = -1;
    ToolGram& t = Open();
    const std::vector<std::string> wind = {"cmdSpeed", "cmdDir", "cmdUwind", "cmdVwind",
                                           "cmdWwind", "cmdShear", "cmdRi",   "cmdLSp"};
    for (const std::string& b : wind)
        for (const char* n : {"1", "2", "3"}) EXPECT_FALSE(t.Button(b + n)->isEnabled()) << b << n;
    // An argument of 0 lays out all columns, and 1 to 3 just that one. Column 2 staying disabled
    // shows that the single layout leaves its neighbours alone.
    t.ToolbarLayout(1);
    for (const std::string& b : wind) {
        EXPECT_TRUE(t.Button(b + "1")->isEnabled()) << b;
        EXPECT_FALSE(t.Button(b + "2")->isEnabled()) << b;
    }
    // A layout of column 2 alone keeps the window height and Save, and resets Refresh's width.
    const double height = t.WindowHeightTwips(), save = ToolGram::TopTwips(t.cmdGsave);
    // An obviously wrong width, so that the check below can tell a recomputed width from one that
    // was left as it was.
    ToolGram::SetWidthTwips(t.cmdRefreshed, 100);
    t.ToolbarLayout(2);
    EXPECT_EQ(t.WindowHeightTwips(), height);
    EXPECT_EQ(ToolGram::TopTwips(t.cmdGsave), save);
    EXPECT_EQ(ToolGram::WidthTwips(t.cmdRefreshed), 2955 - 80);
}

// The colour of the toolbar's drawing at (x, y) twips.
QRgb At(ToolGram& t, double x, double y) {
    // A twip is 1/1440 inch, so at 96 pixels an inch 15 twips make one pixel. The division is cut
    // to whole pixels: (830, 1970) reads pixel (55, 131).
    return t.surface().image().pixel(static_cast<int>(x / 15), static_cast<int>(y / 15));
}

TEST_F(ToolGramTest, ASwitchedOnButtonIsNarrowedAndMarkedInItsCurveColour) {
    Hold(1);
    ToolGram& t = Open();
    Click(t, "cmdDew1");
    QPushButton* dew = t.Button("cmdDew1");
    EXPECT_EQ(ToolGram::TopTwips(dew), 1825);
    EXPECT_EQ(ToolGram::WidthTwips(dew), 745);
    // The button starts at 1825 and is 300 high. Its mark keeps 80 twips clear at the top and
    // bottom, so it runs from 1905 to 2045. The nine points lie near its edges and centre, and the
    // three below lie just outside it on the left, the right and above.
    for (double x : {780.0, 830.0, 890.0})
        for (double y : {1910.0, 1970.0, 2040.0}) EXPECT_EQ(At(t, x, y), qRgb(47, 208, 51)) << x << " " << y;
    EXPECT_NE(At(t, 765, 1970), qRgb(47, 208, 51));
    EXPECT_NE(At(t, 920, 1970), qRgb(47, 208, 51));
    EXPECT_NE(At(t, 830, 1890), qRgb(47, 208, 51));
    EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdTemp1")), 945);
    // Marking draws on the toolbar's own surface. The current surface has to be handed back
    // afterwards, or the next diagram drawing would land on the toolbar.
    EXPECT_EQ(Draw.DrawSurface, &display);
}

TEST_F(ToolGramTest, OneItemForTwoSoundingsGetsTwoBoxesInTheirLineColours) {
    Hold(2);
    Gram.GramSoundings = 2;
    Gram.GramPanels = 2;
    Gram.GramCompare = 1;
    ToolGram& t = Open();
    Click(t, "cmdTemp1");
    Click(t, "cmdDew1");
    const double top = ToolGram::TopTwips(t.Button("cmdDew1"));
    EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdDew1")), 745);
    // In this layout a panel holds one item, so Td replaced Temp and Temp's button is back at full
    // width.
    EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdTemp1")), 945);
    // The mark is split in two side by side, coloured by sounding and not by parameter:
    // GramColor(1), red, on the left and GramColor(2), blue, on the right. Adding 150 twips
    // samples the middle of a 300 twip button.
    EXPECT_EQ(At(t, 800, top + 150), qRgb(255, 0, 0));
    EXPECT_EQ(At(t, 870, top + 150), qRgb(0, 0, 255));
}

TEST_F(ToolGramTest, MarksFollowTheScreenThePrinterAndTheCustomView) {
    Hold(1);
    Screen.SmallScreen = -1;
    {
        ToolGram& t = Open();
        Click(t, "cmdDew1");
        const double top = ToolGram::TopTwips(t.Button("cmdDew1"));
        // 250 twips high: the box from top + 80 to top + 170.
        EXPECT_EQ(At(t, 830, top + 85), qRgb(47, 208, 51));
        EXPECT_EQ(At(t, 830, top + 165), qRgb(47, 208, 51));
        // This point tells the two sizes apart: on a 300 twip button the mark would reach top +
        // 220 and still cover top + 190.
        EXPECT_NE(At(t, 830, top + 190), qRgb(47, 208, 51));
        platform::Forms::Unload(kGramToolbarName);
    }
    Screen.SmallScreen = 0;
    // The flag and the count outlive the unloaded form. If they stayed, the next click would find
    // Td already in the panel and remove it instead of adding it.
    GramNow.DrawnMark(17) = 0;
    Gram.GramItemCount(1) = 0;
    Draw.PrintFlag = -1;
    {
        TempDir pdfDir;
        auto qprinter = platform::PrinterSurface::PdfPrinter(pdfDir.file("page.pdf"));
        platform::PrinterSurface page(*qprinter);
        page.SetOrientation(platform::orientation::Portrait);
        SurfacePrinter<platform::PrinterSurface> printer(page);
        Draw.Printer = &printer;
        SetFonts();
        Fonts.PrinterTextFont.size = 17;  // told apart from the others by its size
        ToolGram& t = Open();
        Click(t, "cmdDew1");
        // While printing, the button keeps its full width and gets no room for a mark, yet the
        // surface still goes back to the display and the page is left with the printer's text
        // font.
        EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdDew1")), 945);
        EXPECT_EQ(Draw.DrawSurface, &display);
        EXPECT_EQ(page.Font().size, 17);
        platform::Forms::Unload(kGramToolbarName);
        // Cleared before the local printer object goes out of scope, so that Draw keeps no pointer
        // to it.
        Draw.Printer = nullptr;
    }
    Draw.PrintFlag = 0;
    GramNow.DrawnMark(17) = 0;
    Gram.GramItemCount(1) = 0;
    platform::ImageSurface panel(50, 50);
    GramTool.FusionPicture = &panel;
    Modes.CustomViewMode = -1;
    ToolGram& t = Open();
    Click(t, "cmdDew1");
    // In a custom view the drawing goes back to the panel's picture and not to the display that
    // was current before the click.
    EXPECT_EQ(Draw.DrawSurface, &panel);
    Modes.CustomViewMode = 0;
}

TEST_F(ToolGramTest, SaveKeepsTheBatchOptionsOnlyForOneSoundingAndSaysWhenNothingWasWritten) {
    const std::string saved = dir.path() + "/VELTauto0.SDG";
    Hold(1);
    // Three soundings compared: refused, the file as it was.
    {
        // The temporary stream closes at the end of the statement, so the content is complete
        // before Save could touch the file.
        std::ofstream(saved, std::ios::binary) << "kept";
    }
    Gram.GramSoundings = 3;
    ToolGram& t = Open();
    t.cmdGsave->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Save restriction");
    EXPECT_EQ(ReadAll(saved), "kept");
    // The right button says what Save is for, in every mode; the left one shows nothing.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(t.cmdGsave, &press);
    ASSERT_EQ(prompts.asked().size(), 2u) << prompts.asked().back().title;
    EXPECT_EQ(prompts.asked()[1].title, "Batch & Timer option");
    // Called directly with button number 1, the left one. The count staying at 2 shows that no
    // help box appeared.
    t.cmdGsave_MouseDown(1);
    EXPECT_EQ(prompts.asked().size(), 2u);
    // A scanner run: written with the chosen codes, AutoRun down again.
    std::filesystem::remove(saved);
    // The mode changes while the same toolbar stays open, so Save must judge by the current mode
    // and not by the one at opening.
    Gram.GramSoundings = -1;
    Index.NumVelts = 1;
    Click(t, "cmdDew1");
    prompts.clear();
    t.cmdGsave->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Analysis options saved");
    EXPECT_EQ(Gram.AutoRun, 0);
    const std::vector<std::string> lines = SplitLines(ReadAll(saved));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "\"6946\"");
    // Read back as a batch run reads it: panel 1 holds Td.
    Gram.GramItemCount(1) = 0;
    // AutoRun at -1 makes GetSoundingG read as a batch run does. It goes back to 0 straight after,
    // so the rest of the test runs as normal use.
    Gram.AutoRun = -1;
    std::string view;
    GetSoundingG(view);
    Gram.AutoRun = 0;
    EXPECT_EQ(Items(1), (std::vector<int16_t>{17}));
    // A configuration folder that cannot be written: nothing appears, and the box says so.
    std::filesystem::remove(saved);
    Paths.SettingsWritable = 0;
    prompts.clear();
    t.cmdGsave->click();
    EXPECT_FALSE(std::filesystem::exists(saved));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].title, "Analysis options saved");
    EXPECT_NE(prompts.asked()[0].text.find("VELTauto0.SDG was not saved"), std::string::npos);
}

TEST_F(ToolGramTest, RefreshEmptiesEveryPanelAndItsButtons) {
    Hold(1);
    Gram.GramPanels = 3;
    ToolGram& t = Open();
    for (const char* b : {"cmdTemp1", "cmdPT2", "cmdDew3"}) Click(t, b);
    ASSERT_EQ(Gram.GramItemCount(1) + Gram.GramItemCount(2) + Gram.GramItemCount(3), 3);
    t.cmdRefreshed->click();
    for (int16_t n = 1; n <= 3; ++n) EXPECT_EQ(Gram.GramItemCount(n), 0);
    EXPECT_EQ(t.Button("cmdPT2")->text(), "Theta");
    EXPECT_EQ(t.Button("cmdDew3")->text(), "Td");
    // One code from each panel: Temp in panel 1 is 1, PT in panel 2 is 3 + 1 = 4, and Dew in panel
    // 3 is 17 + 101 = 118. A flag left up would bring its button back at the next activation.
    for (int16_t c : {1, 4, 118}) EXPECT_EQ(GramNow.DrawnMark(c), 0);
}

TEST_F(ToolGramTest, ShearWithoutDataLeavesThePanelAgainAfterTheRenderersMessage) {
    Hold(1);
    ToolGram& t = Open();
    // Kept as a copy before Plot is replaced, so that the wrapper can still call the fixture's
    // recorder and the redraws go on being counted.
    const auto record = GramTool.Plot;
    GramTool.Plot = [&](int16_t s) {
        record(s);
        // Plays a renderer that finds no shear data: it reports "NoData" whenever code 35, Shear
        // in panel 1, is in the set.
        for (long p = 1; p <= Gram.GramItemCount(1); ++p)
            if (Gram.GramItems(1, p) == 35) Words.AbortMSG = "NoData";
    };
    Click(t, "cmdTemp1");
    Click(t, "cmdShear1");
    EXPECT_EQ(Items(1), (std::vector<int16_t>{1}));
    EXPECT_EQ(t.Button("cmdShear1")->text(), "Shear");
    EXPECT_EQ(ToolGram::WidthTwips(t.Button("cmdShear1")), 945);
    EXPECT_EQ(Words.AbortMSG, "");
    // One redraw for Temp, one for the attempt with Shear, and one to restore the diagram after
    // Shear was taken out again.
    EXPECT_EQ(plots, 3);
}

// Another window of the program.
class OtherForm : public platform::Form {
public:
    OtherForm() : platform::Form("OtherForm") {}
};

TEST_F(ToolGramTest, OnlyAnotherWindowOfTheProgramMakesTheToolbarReplayItsSelection) {
    Hold(1);
    ToolGram& t = Open();
    auto activate = [](QWidget& w) {
        w.show();
        w.activateWindow();
        // Activation reaches a window through the event queue, so a few rounds are run before the
        // result is looked at.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    };
    activate(t);
    // The rest of the test depends on real window activation, so it stops here if the platform did
    // not grant it.
    ASSERT_EQ(QApplication::activeWindow(), &t);
    // Counted by the state file the activation reads.
    auto write = [&](int held) {
        std::ofstream out(dir.path() + "/" + kToolFile, std::ios::binary);
        out << held << ",1000,5,5,5,5,5,5\r\n";
    };
    // The file now says 3 while GramLoaded is still 1. The count thus shows whether the activation
    // has read the file: 1 means it did not run, 3 means it did.
    write(3);
    // One of the toolbar's own boxes closing: no activation.
    {
        QWidget box;
        box.setWindowFlag(Qt::Dialog);
        activate(box);
    }
    activate(t);
    EXPECT_EQ(GramNow.GramLoaded, 1);
    // Another window of the program was active: the toolbar's activation runs.
    platform::Forms::Register<OtherForm>("OtherForm");
    // This window is a platform form, unlike the plain dialog widget above, and that is the
    // difference the toolbar has to notice.
    activate(platform::Forms::Load("OtherForm"));
    activate(t);
    EXPECT_EQ(GramNow.GramLoaded, 3);
}

TEST_F(ToolGramTest, ACustomViewPanelKeepsItsSetAndGetsATallerToolbar) {
    Hold(1);
    Gram.GramItemCount(1) = 1;
    Gram.GramItems(1, 1) = 17;
    GramNow.DrawnMark(3) = 1;  // left from another panel
    Modes.CustomViewMode = -1;
    ToolGram& t = Open();
    Modes.CustomViewMode = 0;
    // The normal 11400 twips plus 325 for a custom view.
    EXPECT_EQ(t.WindowHeightTwips(), 11400 + 300 + 25);
    EXPECT_EQ(Items(1), (std::vector<int16_t>{17}));
    // Flag 3 belongs to no item of this panel. It must be cleared on opening, or a replay would
    // mark a button whose parameter is not in the set. The renderer cannot clear it, since it only
    // raises flags.
    EXPECT_EQ(GramNow.DrawnMark(3), 0);
    EXPECT_EQ(GramNow.DrawnMark(17), 1);  // flagged by the one redraw
    EXPECT_EQ(plots, 1);
}

// A right press on a parameter button, as the mouse gives it.
void RightPress(ToolGram& t, const std::string& name) {
    QPushButton* b = t.Button(name);
    ASSERT_NE(b, nullptr) << name;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // Sent straight to the button and handled before the call returns. click() would not do, as it
    // only imitates a normal left click.
    QApplication::sendEvent(b, &press);
}

// One sounding: the right press hands the button's code, its parameter's panel-1 code and long
// name to the interval dialog, keeps what it answers, and redraws only a change of what the
// pressed panel shows.
TEST_F(ToolGramTest, ARightPressOpensTheParameterOptionsAndRedrawsOnlyAShownChange) {
    Hold(1);
    ToolGram& t = Open();
    Click(t, "cmdDew1");
    const QRgb dewMark = At(t, 830, ToolGram::TopTwips(t.Button("cmdDew1")) + 150);
    struct Case {
        const char* button;
        int16_t slot, kind;
        long colour;       // the colour the dialog answers
        int16_t change;    // its change mark
        bool redrawn;
    };
    // Slot is the pressed button's own code and kind the panel 1 code of the same parameter:
    // cmdTemp3 gives 102 and 1, cmdDew2 gives 18 and 17. A redraw needs both a change mark other
    // than 0 and a parameter shown in the pressed panel, so only the third case has one.
    const Case cases[] = {
        {"cmdTemp3", 102, 1, 255, 0, false},
        {"cmdDew2", 18, 17, 65280, 123, false},  // Td is not analysed in panel 2
        {"cmdDew1", 17, 17, 16711680, 123, true},
        {"cmdDew1", 17, 17, 255, 0, false},      // cancelled right after a redraw
    };
    std::vector<IntervalDialogWords> asked;
    bool colorizeInside = true;
    IntervalDialogWords answer;
    XPanelForm.IntervalSet = [&](IntervalDialogWords& w) {
        asked.push_back(w);
        // Read inside the callback because the flag is lowered only while the dialog is open. The
        // checks below expect it raised again afterwards.
        colorizeInside = XView.ColorizeTF;
        w.Color = answer.Color;
        w.ChangeMark = answer.ChangeMark;
        Words.MSG = w.ChangeMark ? "" : "Cancel";
    };
    XView.ColorizeTF = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        asked.clear();
        answer.Color = c.colour;
        answer.ChangeMark = c.change;
        const int drawn = plots;
        RightPress(t, c.button);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].Slot, c.slot);
        EXPECT_EQ(asked[0].GramSlot, c.kind);
        EXPECT_EQ(asked[0].Style, 1);
        EXPECT_EQ(asked[0].Name, c.kind == 1 ? "Temperature" : gram::FindToolParameter(17)->longName);
        // The answered colour is stored in the button's own slot even with a change mark of 0. The
        // mark governs only the redraw.
        EXPECT_EQ(Styles.ProfileColor(c.slot), c.colour);
        EXPECT_EQ(plots, drawn + (c.redrawn ? 1 : 0));
        // The panel number returns to 1 even after a press in panel 2 or 3.
        EXPECT_EQ(GramTool.RightPanel, 1);
        EXPECT_TRUE(XView.ColorizeTF);
        EXPECT_FALSE(colorizeInside);
        EXPECT_EQ(Words.MSG, "");
    }
    // The redraw re-marked cmdDew1 in its new colour (blue).
    EXPECT_NE(dewMark, qRgb(0, 0, 255));
    // The last case stored red (255) without a redraw, so the mark on screen still shows the blue
    // of the case before.
    EXPECT_EQ(At(t, 830, ToolGram::TopTwips(t.Button("cmdDew1")) + 150), qRgb(0, 0, 255));
    // A left press does nothing here.
    asked.clear();
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(t.Button("cmdTemp2"), &left);
    EXPECT_TRUE(asked.empty());
    XPanelForm.IntervalSet = nullptr;
    XView.ColorizeTF = false;
}

TEST_F(ToolGramTest, AShearDepthChangedInTheOptionsAsksForAReload) {
    Hold(1);
    ToolGram& t = Open();
    Gram.ShearDepth = 1000;
    // The dialog changes the depth itself, from 1000 to 500. The toolbar has to compare the value
    // before and after the call to notice it.
    XPanelForm.IntervalSet = [](IntervalDialogWords& w) {
        Gram.ShearDepth = 500;
        w.ChangeMark = 123;
    };
    RightPress(t, "cmdShear1");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Shear depth change detected");
    EXPECT_EQ(prompts.asked()[0].text,
              "You must reload the sounding being analyzed in order for the new shear depth to take affect.");
    EXPECT_EQ(Gram.ShearDepth, 500);
    XPanelForm.IntervalSet = nullptr;
}

// Three soundings compared: any right press opens the line colours; only "Save Changes" keeps a
// new colour and redraws.
TEST_F(ToolGramTest, ComparedSoundingsGetTheLineColoursWhichOnlySaveChangesKeeps) {
    Hold(3);
    Gram.GramSoundings = 3;
    ToolGram& t = Open();
    Styles.GramColor(3) = 39680;
    // A copy of the whole table, against which all four colours are compared after each pass.
    const auto before = Styles.GramColor;
    // Closing without saving comes first. It must leave colour 3 at 39680, so the second pass
    // starts from the same state and its first colour answer again counts as no change.
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save Changes" : "close box");
        const int drawn = plots;
        bool saveEnabledAtOpen = true, saveEnabledAfter = false;
        // The right press does not return until the dialog is closed, so the steps inside it are
        // queued beforehand and run from the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<TwoColorSet*>(platform::Forms::Find(kTwoColorSetName));
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->Frame[3]->title(), "Sounding # 3");
            saveEnabledAtOpen = d->SSCommand1->isEnabled();
            // The same colour again changes nothing; a new one enables the save.
            prompts.answerColor(39680);
            d->ChangeButton[3]->click();
            EXPECT_FALSE(d->SSCommand1->isEnabled());
            prompts.answerColor(8421504);
            EXPECT_EQ(d->ChangeButton[3]->objectName(), "Command2");
            d->ChangeButton[3]->click();
            saveEnabledAfter = d->SSCommand1->isEnabled();
            // The sample line takes the new colour at once, in both passes. The shared table
            // changes only on saving, which is why closing the box needs nothing undone.
            EXPECT_EQ(d->Picture[3]->property("lineColor").toInt(), 8421504);
            if (save) d->SSCommand1->click();
            else d->Unload(platform::unloadmode::FormControlMenu);
        });
        // The two passes press different parameters in different panels, since in a comparison the
        // dialog belongs to the soundings and not to the button.
        RightPress(t, save ? "cmdDew2" : "cmdTemp1");
        EXPECT_FALSE(saveEnabledAtOpen);
        EXPECT_TRUE(saveEnabledAfter);
        EXPECT_EQ(plots, drawn + (save ? 1 : 0));
        for (long k = 1; k <= 4; ++k)
            EXPECT_EQ(Styles.GramColor(k), k == 3 && save ? 8421504 : before(k)) << k;
        EXPECT_EQ(GramTool.RightPanel, 1);
    }
}

}  // namespace
}  // namespace velt::test
