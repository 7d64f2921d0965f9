// The Custom Data Display Selector without its window: moving parameters, the saved selection
// and its .THM file, the column switch, and the unit, display and depth options.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/ScreenMetrics.h"
#include "core/Vb.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/PathFile.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/tests/SettingsTestSupport.h"
#include "diagram/AnalysisBox.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/DisplayCommands.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

const std::string kHalf = "\xBD";

class DataDisplaySelectorTest : public test::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ThermoSelector = {};
        ThermoListLinks = {};
        Snd = {};
        Analysis = {};
    }
    void TearDown() override {
        ThermoSelector = {};
        ThermoListLinks = {};
        ReFitData = nullptr;
        Draw = {};
        Layout = {};
        Screen = {};
        Snd = {};
        Analysis = {};
        SettingsTest::TearDown();
    }
    static int Pos(const SelectorList& l, const std::string& text) {
        for (int i = 0; i < l.count(); ++i)
            if (l.items[static_cast<std::size_t>(i)] == text) return i;
        ADD_FAILURE() << "no entry \"" << text << "\"";
        return -1;
    }
    // The user's ">" of a Choices entry into column c.
    static void Choose(const std::string& label, int c = 1) {
        auto& l = ThermoSelector.List1;
        std::fill(l.selected.begin(), l.selected.end(), false);
        l.selected[static_cast<std::size_t>(Pos(l, label))] = true;
        MoveIntoColumn(c);
    }
    // A click on a column entry, as the window hands it over.
    static void Click(int c, const std::string& label) {
        auto& l = c == 1 ? ThermoSelector.List2 : ThermoSelector.List3;
        ListFocus(c);
        const int p = Pos(l, label);
        std::fill(l.selected.begin(), l.selected.end(), false);
        l.selected[static_cast<std::size_t>(p)] = true;
        ListClick(c, p);
    }
    static std::vector<std::string> Items() {
        std::vector<std::string> out;
        for (long i = 1; i <= ThermoBox.ThermoItems.ubound(); ++i) out.push_back(ThermoBox.ThermoItems(i));
        return out;
    }
};

// ">" then OK stores the columns with their break and the window's place; the next opening
// restores the same order.
TEST_F(DataDisplaySelectorTest, OkSavesTheSelectionAndReopeningRestoresIt) {
    ThermoListLoad();
    EXPECT_EQ(ThermoSelector.cat.ChoiceCount, 125);
    Choose("        TT");
    Choose("BlankSpace");
    Choose("   LCL Hgt");
    EXPECT_EQ(ThermoSelector.List1.items[0], "BlankSpace");  // the blank half-space stays
    EXPECT_EQ(ThermoSelector.cat.ChoiceCount, 123);
    ASSERT_TRUE(OkClick());
    ThermoListUnload(1200, 2400);
    EXPECT_EQ(Words.MSG, "saved");
    EXPECT_EQ(Cfg.ThermoDisplayType, 2);
    EXPECT_EQ(Cfg.ThermoColumns, 1);
    EXPECT_EQ(Items(), (std::vector<std::string>{"        TT", "BlankSpace", "   LCL Hgt", "Column2"}));
    EXPECT_EQ(ThermoBox.ThermoItemOption(3), "M");
    EXPECT_EQ(ThermoBox.ThermoItemParam(3), "AGL");
    const std::string file = test::ReadAll(ThermoFileName(""));
    EXPECT_NE(file.find("4,1200,2400"), std::string::npos) << file;
    EXPECT_NE(file.find("\"   LCL Hgt\",\"M\",\"AGL\"\r\n\"Column2\",\"\",\"\""), std::string::npos) << file;

    ThermoBox = {};
    GetThermo("");
    ThermoListLoad();
    EXPECT_EQ(ThermoSelector.List2.items, (std::vector<std::string>{"        TT", "BlankSpace", "   LCL Hgt"}));
    EXPECT_TRUE(ThermoSelector.List3.items.empty());
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(3, 4), "AGL");
    EXPECT_EQ(ThermoSelector.Top, 1200);
    EXPECT_EQ(ThermoSelector.Left, 2400);
}

TEST_F(DataDisplaySelectorTest, EscapeLeavesTheSelectionAndItsFileAsTheyWere) {
    ThermoBox.ThermoItems.redim(2);
    ThermoBox.ThermoItemOption.redim(2);
    ThermoBox.ThermoItemParam.redim(2);
    ThermoBox.ThermoItems(1) = "        KI";
    ThermoBox.ThermoItems(2) = "Column2";
    SaveThermo("");
    const std::string before = test::ReadAll(ThermoFileName(""));
    const AnalysisBoxSelection kept = ThermoBox;
    ThermoListLoad();
    Choose("     SWEAT");
    Choose("   CCL Hgt", 2);
    Click(1, "        KI");
    MoveDown();
    ThermoListUnload(0, 0);  // Escape and the close box unload without "OK"
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(ThermoBox, kept);
    EXPECT_EQ(test::ReadAll(ThermoFileName("")), before);
}

// Saved selections: blank half-spaces, the column break, labels the catalogue lacks.
TEST_F(DataDisplaySelectorTest, RestoringASavedSelection) {
    const std::vector<std::string> saved = {"BlankSpace", "  Old Item", "        LI", "BlankSpace", "Column2", "        KI"};
    const long n = static_cast<long>(saved.size());
    ThermoBox.ThermoItems.redim(n);
    ThermoBox.ThermoItemOption.redim(n);
    ThermoBox.ThermoItemParam.redim(n);
    for (long i = 1; i <= n; ++i) ThermoBox.ThermoItems(i) = saved[static_cast<std::size_t>(i - 1)];
    ThermoListLoad();
    EXPECT_EQ(ThermoSelector.List2.items, (std::vector<std::string>{"BlankSpace", "        LI", "BlankSpace"}));
    EXPECT_EQ(ThermoSelector.List3.items, std::vector<std::string>{"        KI"});
    EXPECT_EQ(std::count(ThermoSelector.List1.items.begin(), ThermoSelector.List1.items.end(), "BlankSpace"), 1);
    EXPECT_EQ(ThermoSelector.cat.ChoiceCount, 123);
    EXPECT_EQ(Words.MSG, "");
    // Returning the first blank keeps the rows in step with the list.
    Click(1, "BlankSpace");
    ReturnFromColumn(1);
    EXPECT_EQ(ThermoSelector.List2.items, (std::vector<std::string>{"        LI", "BlankSpace"}));
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(1, 1), "        LI");
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(2, 1), "BlankSpace");
    EXPECT_EQ(ThermoSelector.cat.Column1Count, 2);
}

// A returned parameter puts the whole Choices list (after "BlankSpace") in order, and the
// Choices rows follow their list entries.
TEST_F(DataDisplaySelectorTest, ReturningSortsTheChoices) {
    ThermoListLoad();
    // The unsorted table order has "CAPE total" before "CAPE 0-xkm".
    EXPECT_LT(Pos(ThermoSelector.List1, "CAPE total"), Pos(ThermoSelector.List1, "CAPE 0-xkm"));
    Choose("     SWEAT");
    Click(1, "     SWEAT");
    ReturnFromColumn(1);
    const auto& items = ThermoSelector.List1.items;
    EXPECT_EQ(items[0], "BlankSpace");
    for (std::size_t i = 2; i < items.size(); ++i)
        EXPECT_LE(vb::UCase(vb::Trim(items[i - 1])), vb::UCase(vb::Trim(items[i]))) << items[i];
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(ThermoSelector.cat.ChoiceRows(static_cast<long>(i + 1), 1), items[i]);
    EXPECT_EQ(ThermoSelector.cat.ChoiceRows(static_cast<long>(Pos(ThermoSelector.List1, "     SWEAT") + 1), 2),
              "Severe WEAther Threat index");
    // ">>" and "<<" take everything across and back.
    MoveAllIntoColumn(2);
    EXPECT_EQ(ThermoSelector.cat.Column2Count, 124);
    EXPECT_EQ(ThermoSelector.List1.items, std::vector<std::string>{"BlankSpace"});
    ReturnAllFromColumn(2);
    EXPECT_EQ(ThermoSelector.cat.Column2Count, 0);
    EXPECT_EQ(ThermoSelector.cat.ChoiceCount, 125);
}

TEST_F(DataDisplaySelectorTest, UpAndDownMoveTheSelectedRowWithinItsColumn) {
    ThermoListLoad();
    MoveUp();  // no column entered yet
    for (const char* label : {"        KI", "        LI", "        TT"}) Choose(label);
    Click(1, "        KI");
    MoveUp();  // the first cannot move up
    MoveDown();
    EXPECT_EQ(ThermoSelector.List2.items, (std::vector<std::string>{"        LI", "        KI", "        TT"}));
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(2, 1), "        KI");
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(2, 2), "K-Index");
    EXPECT_TRUE(ThermoSelector.List2.selected[1]);
    MoveDown();
    MoveDown();  // the last cannot move down
    EXPECT_EQ(ThermoSelector.List2.items, (std::vector<std::string>{"        LI", "        TT", "        KI"}));
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(3, 1), "        KI");
}

TEST_F(DataDisplaySelectorTest, TheColumnsSwitch) {
    struct Case {
        const char* what;
        int16_t columns;
        bool column2Item;
        float measured;  // the screen's width ratio as measured
        int16_t wideBox;
        const char* refusal;  // the message, or empty
        const char* title;
        int16_t after;
        int width;
    } cases[] = {
        {"two columns, Column 2 holds a parameter", 2, true, 1.33f, 0,
         "Data items in Column #2 must be removed before hiding list.", "Column #2 is active", 2, 7305},
        {"two columns, Column 2 empty", 2, false, 1.33f, 0, "", "", 1, 5145},
        {"one column on a 4:3 screen", 1, false, 1, 0,
         "The 2nd data column can only be displayed on a widescreen monitor.", "No widescreen monitor", 1, 5145},
        {"one column, wide analyses box", 1, false, 1.33f, -1,
         "You must first remove the WIDE Analyses Box option from your Diagram settings.",
         "Wide Analyses Box conflict notice", 1, 5145},
        {"one column on a wide screen", 1, false, 1.33f, 0, "", "", 2, 7305},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThermoSelector = {};
        ThermoBox = {};
        prompts.clear();
        Cfg.ThermoColumns = c.columns;
        Cfg.AnalysesBoxWide = c.wideBox;
        // The screen's measured ratio decides; the drawing's own stretch may be 1 on any screen.
        Screen.wsMeasured = c.measured;
        Screen.ws = 1;
        ThermoListLoad();
        if (c.column2Item) Choose("        KI", 2);
        if (*c.refusal) prompts.answer(1);
        ColumnsClick();
        if (*c.refusal) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].text, c.refusal);
            EXPECT_EQ(prompts.asked()[0].title, c.title);
        } else {
            EXPECT_TRUE(prompts.asked().empty());
        }
        EXPECT_EQ(Cfg.ThermoColumns, c.after);
        EXPECT_EQ(ThermoSelector.Layout.Width, c.width);
        EXPECT_EQ(ThermoSelector.Layout.Left.at("List3"), c.after == 1 ? 9000 : 4560);
    }
}

TEST_F(DataDisplaySelectorTest, LoadPlacesAndExporterMode) {
    ThermoBox.ThermoBoxTop = -40;
    ThermoBox.ThermoBoxLeft = 300;
    Words.OtherMSG = "exporter";
    ThermoListLoad();
    EXPECT_EQ(ThermoSelector.Top, 10);
    EXPECT_EQ(ThermoSelector.Left, 300);
    EXPECT_FALSE(ThermoSelector.ColumnsEnabled);
    EXPECT_FALSE(ThermoSelector.SevereEnabled);
    EXPECT_FALSE(ThermoSelector.ClassicEnabled);
    EXPECT_FALSE(ThermoSelector.AlertsEnabled);
    EXPECT_TRUE(ThermoSelector.EditUnits);
    EXPECT_EQ(ThermoSelector.Layout.Width, 7605);
    // The classic-view button switches the box back and stores nothing of the selection.
    EXPECT_TRUE(ClassicClick());
    ThermoListUnload(500, 500);
    EXPECT_EQ(Cfg.ThermoDisplayType, 1);
    EXPECT_EQ(ThermoBox.ThermoBoxTop, -40);
}

TEST_F(DataDisplaySelectorTest, NoticesOfParametersThatNeedMore) {
    ThermoListLoad();
    Pgm.VICAPSmode = 0;
    prompts.answer(1);
    Choose("PrecipType");
    Snd.WMO_s = "72357";
    prompts.answer(1);
    Choose("Froude No.");
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].title, "Precipitation Type");
    EXPECT_EQ(prompts.asked()[1].title, "Froude Number");
    EXPECT_NE(prompts.asked()[1].text.find("WMO No. 72357\r\n\r\nDo this via"), std::string::npos);
    // Both moved all the same; Column 2 never tells.
    EXPECT_EQ(ThermoSelector.List2.items, (std::vector<std::string>{"PrecipType", "Froude No."}));
}

// The Froude number of a sounding without a station number asks for the Local Mountain only
// while the mountain file has not been set up (the path file's mark) and the Program Options'
// automatic Local Mountain is off.
TEST_F(DataDisplaySelectorTest, FroudeNumberWithoutAStationNumberFollowsTheStoredMountainOptions) {
    struct Case {
        int16_t mountainFileEdited, automaticLocalMountain;
        bool told;
    };
    for (const Case& k : {Case{0, 0, true}, Case{0, -1, true}, Case{-1, -1, false}}) {
        SCOPED_TRACE(std::to_string(k.mountainFileEdited) + " " + std::to_string(k.automaticLocalMountain));
        ThermoListLoad();
        Snd.WMO_s.clear();
        PathSys.MountainFileEdited = k.mountainFileEdited;
        Pgm.MountainTurbulence = k.automaticLocalMountain;
        prompts.clear();
        if (k.told) prompts.answer(1);
        Choose("Froude No.");
        ASSERT_EQ(prompts.asked().size(), k.told ? 1u : 0u);
        if (k.told) {
            EXPECT_EQ(prompts.asked()[0].text.rfind("Since this sounding does not have an associated WMO Number, you "
                                                    "must configure VELT",
                                                    0),
                      0u);
        }
    }
    PathSys = {};
    Pgm = {};
}

// The options panel of a row as it is clicked.
TEST_F(DataDisplaySelectorTest, OptionsOfARow) {
    Cfg.ThermoUnits_s = "F";
    ThermoListLoad();
    const auto& p = ThermoSelector.Panel;
    // A station elevation: feet or meters, no millibars and no height reference.
    Choose("  Stn Elev");
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(1, 4), "n/a");
    EXPECT_TRUE(p.Shown("Frame3"));
    EXPECT_FALSE(p.Shown("Frame2"));
    EXPECT_FALSE(p.MillibarsEnabled);
    EXPECT_TRUE(p.Option.at("Option1"));
    EXPECT_EQ(p.Caption, " Stn Elev ");
    // A mandatory-level height: millibars disabled by its description, AGL chosen.
    Choose("   850 Hgt");
    EXPECT_FALSE(p.MillibarsEnabled);
    EXPECT_TRUE(p.Shown("Frame2"));
    EXPECT_TRUE(p.Option.at("Option4"));
    // Millibars hides the reference, Meters shows it again and writes its word.
    OptionClick("Option19");
    EXPECT_FALSE(p.Shown("Frame2"));
    OptionClick("Option2");
    EXPECT_TRUE(p.Shown("Frame2"));
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(2, 3), "M");
    // A temperature row with an empty word and an unusable default: degrees C.
    Cfg.TempUnits_s = "X";
    Choose("  850 Temp");
    EXPECT_TRUE(p.Shown("Frame4"));
    EXPECT_TRUE(p.Option.at("Option7"));
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(3, 3), "C");
    // A parameter without options.
    Choose("        KI");
    EXPECT_TRUE(p.Shown("Label7"));
    EXPECT_FALSE(p.Shown("Frame3"));
    // The ventilation index shows the system's display mode; the row keeps its own word.
    ThermoBox.VentDisplay_s = "Category";
    Choose("Vent Index");
    EXPECT_TRUE(p.Shown("Frame14"));
    EXPECT_TRUE(p.Option.at("Option15"));
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(5, 4), "Numeric");
    OptionClick("Option16");
    EXPECT_EQ(ThermoBox.VentDisplay_s, "Numeric");
    // Transport wind: speed units with the location under them.
    Choose("TransportM");
    EXPECT_TRUE(p.Shown("Frame5"));
    EXPECT_TRUE(p.Shown("Frame10"));
    EXPECT_TRUE(p.Option.at("Option10"));
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(6, 4), "Default");
    // The warm cloud depth's unit is the system's at once.
    Choose("       WCD");
    OptionClick("Option20");
    EXPECT_EQ(Cfg.ThermoHeightUnits_s, "FT");
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(7, 3), "FT");
}

TEST_F(DataDisplaySelectorTest, TheDepthSpin) {
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    const auto beeps = [&services] { return std::count(services.requests.begin(), services.requests.end(), "Beep"); };
    Pgm.CAPEdepth = 3;
    ThermoListLoad();
    // A new CAPE layer row shows the setting in force; raising gives the next kilometre.
    Choose("CAPE 0-xkm");
    EXPECT_EQ(ThermoSelector.Panel.SSPanel2, "3");
    EXPECT_TRUE(ThermoSelector.Panel.Shown("Frame8"));
    SpinUp();
    EXPECT_EQ(ThermoSelector.Panel.SSPanel2, "4");
    EXPECT_EQ(Pgm.CAPEdepth, 4);
    EXPECT_TRUE(ThermoSelector.DepthChanged);
    struct Step {
        const char* label;
        const char* start;  // the row's word before
        int direction;
        const char* shown;
        bool beep;
    } steps[] = {
        {"CAPE 0-xkm", "9", 1, "9", true},
        {"ShearV xkm", "1", -1, "\xBD", false},
        {"ShearV xkm", "\xBD", -1, "\xBD", true},
        {"ShearV xkm", "\xBD", 1, "1", false},
        {" EHI 0-xkm", "1", -1, "\xBD", false},
        {"Shear2 xkm", "", 1, "2", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.label) + " from \"" + s.start + "\"");
        ThermoSelector.cat.Column1Rows(1, 1) = s.label;
        ThermoSelector.cat.Column1Rows(1, 4) = s.start;
        ThermoSelector.CurrentColumn = 1;
        ThermoSelector.CurrentRow = 1;
        const auto before = beeps();
        s.direction > 0 ? SpinUp() : SpinDown();
        EXPECT_EQ(ThermoSelector.Panel.SSPanel2, s.shown);
        EXPECT_EQ(ThermoSelector.cat.Column1Rows(1, 4), s.shown);
        EXPECT_EQ(beeps() - before, s.beep ? 1 : 0);
    }
    EXPECT_EQ(Pgm.CAPEdepth, 9);
    EXPECT_EQ(Pgm.WindShearXLayerTop, 1.0f);
    EXPECT_EQ(Pgm.EHIdepth, 0);  // one half, to the even whole number
    EXPECT_EQ(Pgm.ShearLayer2, 2.0f);
    ThermoSelector.cat.Column1Rows(1, 1) = "ShearV xkm";
    ThermoSelector.cat.Column1Rows(1, 4) = "1";
    SpinDown();
    EXPECT_EQ(Pgm.WindShearXLayerTop, 0.5f);
}

// A row whose depth word is "0" shows the depth in force, one half as the half sign.
TEST_F(DataDisplaySelectorTest, AZeroDepthWordShowsTheSetting) {
    Pgm.WindShearXLayerTop = 0.5f;
    ThermoListLoad();
    Choose("ShearV xkm");
    ThermoSelector.cat.Column1Rows(1, 4) = "0";
    Click(1, "ShearV xkm");
    EXPECT_EQ(ThermoSelector.Panel.SSPanel2, kHalf);
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(1, 4), kHalf);
    EXPECT_TRUE(ThermoSelector.Panel.Shown("Frame5"));  // its speed units under the depth
}

// A changed depth makes "OK" refit and rerun the analysis; the section window's skew-T does
// neither.
TEST_F(DataDisplaySelectorTest, OkAfterADepthChangeReanalyses) {
    int refits = 0;
    ReFitData = [&refits] { ++refits; };
    ThermoListLoad();
    OkClick();
    EXPECT_EQ(refits, 0);
    Choose("CAPE 0-xkm");
    SpinUp();
    Modes.CrossSectionFlag = -1;
    OkClick();
    EXPECT_EQ(refits, 0);
    Modes.CrossSectionFlag = 0;
    OkClick();
    EXPECT_EQ(refits, 1);
}

// The tutorial goes to the browser through the web-address service, never to a shell.
TEST_F(DataDisplaySelectorTest, TheVideoOpensThroughTheWebAddressService) {
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    VideoClick();
    ASSERT_EQ(services.requests.size(), 1u);
    EXPECT_EQ(services.requests[0], "OpenWebAddress https://www.example.com/velt/videos/CustomDataDisplay.mp4");
    EXPECT_TRUE(platform::IsWebAddressAllowed(TutorialVideoAddress()));
}

// The metric entry chosen and accepted draws its row in the custom box.
TEST_F(DataDisplaySelectorTest, TheChosenMetricDrawsItsRow) {
    ThermoListLoad();
    Choose("       VPM");
    OkClick();
    ThermoListUnload(0, 0);
    platform::RecordingSurface screen;
    screen.Scale(0, 0, 6440, 4800);
    screen.SetFont(platform::Font{"Arial", 7.5});
    Draw.DrawSurface = &screen;
    Snd.VELTNAME = "TEST.RAW";
    Snd.PresLvl = 2;
    Snd.WindLvl = 2;
    Analysis.VPM = 42;
    Layout.DiagLeft = 500, Layout.DiagWidth = 4000, Layout.DiagTop = 100;
    ThermoData("");
    Draw.DrawSurface = nullptr;
    bool drawn = false;
    for (const auto& c : screen.calls()) drawn = drawn || c.find("\"      VPM:   42%\"") != std::string::npos;
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace velt
