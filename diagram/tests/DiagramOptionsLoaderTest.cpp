// The diagram options loader against a recording of the options window's controls.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "diagram/DiagramOptionsLoader.h"

namespace velt {
namespace {

// Every property set, by "name" or "name(index)".
class RecordedControls : public DiagramOptionControls {
public:
    // Reads in the tests go through at(), which throws for a key never written, so each such check
    // also proves that the loader set that property. A second write to the same key replaces the
    // first: only the final state is kept, not the order of calls.
    std::map<std::string, bool> value, enabled, visible;
    std::map<std::string, std::string> caption, text;
    std::vector<std::string> items;
    // Starts at a value no test expects, so an expected 0 can only come from a SetListIndex call.
    int listIndex = -99;

    // An array control gets its index in the key, so SSOption1 with index 2 is stored as
    // "SSOption1(2)"; with kNoIndex the bare name is the key.
    static std::string Key(std::string_view name, int index) {
        std::string k(name);
        if (index != kNoIndex) k += "(" + std::to_string(index) + ")";
        return k;
    }
    void SetValue(std::string_view n, int i, bool on) override { value[Key(n, i)] = on; }
    void SetEnabled(std::string_view n, int i, bool on) override { enabled[Key(n, i)] = on; }
    void SetVisible(std::string_view n, int i, bool on) override { visible[Key(n, i)] = on; }
    void SetCaption(std::string_view n, int i, const std::string& c) override { caption[Key(n, i)] = c; }
    void SetText(std::string_view n, int i, const std::string& t) override { text[Key(n, i)] = t; }
    // The list's name is ignored, so items and listIndex hold the state of whichever list was
    // filled last. Clearing drops the items but leaves listIndex alone.
    void ClearList(std::string_view) override { items.clear(); }
    void AddItem(std::string_view, const std::string& item) override { items.push_back(item); }
    void SetListIndex(std::string_view, int index) override { listIndex = index; }
};

class DiagramOptionsLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The loader reads and also writes these globals, so they are emptied on both sides of a test.
    // This also takes out the Instance hook.
    void Reset() {
        Cfg = {};
        Pgm = {};
        Sys = {};
        Layout = {};
        Modes = {};
        Words = {};
        DiagramOptions = {};
    }
    RecordedControls Load() {
        RecordedControls w;
        // The hook hands out the address of a local object, so it must be removed before this
        // function returns. The caller gets the recording as a value and no longer needs the hook.
        DiagramOptions.Instance = [&w] { return &w; };
        LoadDiagram();
        DiagramOptions = {};
        return w;
    }
};

TEST_F(DiagramOptionsLoaderTest, TheWindowShowsTheSettingsInForce) {
    Cfg.DiagramType = 2;
    Cfg.YGridUnits_s = "FT";
    Cfg.YGridInterval = 100;
    Cfg.TempUnits_s = "F";
    Cfg.TTdThickLines = 0;
    Cfg.DryAdiabats = 0;
    Cfg.DryRefVal = 0.5f;
    Cfg.TdLines = 1;
    Cfg.HodoLocation_s = "Elsewhere";
    Layout.MBbase = 1050;
    Cfg.MBLimit = 100;
    const RecordedControls w = Load();
    EXPECT_TRUE(w.value.at("SSOption36"));  // tephigram
    EXPECT_TRUE(w.value.at("SSOption1(2)"));
    EXPECT_EQ(w.caption.at("SSOption3(0)"), " 5,000 ft");
    EXPECT_EQ(w.caption.at("SSOption3(1)"), " 1,000 ft");
    EXPECT_TRUE(w.value.at("SSOption3(0)"));
    EXPECT_TRUE(w.value.at("SSOption9(1)"));
    // The literal is split because F is a hex digit: "\xB0F" would be read as one escape. In the
    // next caption the space ends the escape.
    EXPECT_EQ(w.caption.at("SSOption9(1)"), " \xB0" "F");
    EXPECT_EQ(w.caption.at("SSOption8(0)"), " 10\xB0 F");
    EXPECT_EQ(w.caption.at("SSPanel1"), "100");
    EXPECT_EQ(w.caption.at("SSPanel5"), "1050");
    EXPECT_EQ(w.items, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_EQ(w.listIndex, 0);  // a thickness of 0 selects the first item
    EXPECT_TRUE(w.value.at("SSOption20"));
    EXPECT_FALSE(w.enabled.at("SSCheck1"));
    // The number is shown without its leading zero: 0.5 becomes ".5".
    EXPECT_EQ(w.text.at("Text1"), ".5");
    EXPECT_TRUE(w.value.at("SSOption17"));  // dashed dew point
    EXPECT_TRUE(w.value.at("HodoLoc(2)"));
    EXPECT_FALSE(w.visible.at("SSFrame21"));  // automatic temperature range
}

TEST_F(DiagramOptionsLoaderTest, TheDerivedSettingsAreKeptWithOrWithoutAWindow) {
    Cfg.ShadeGroundBlock = 0;
    Cfg.AutoMBSelect2 = 0;
    Cfg.AnalysesBox = -1;
    Cfg.AnalysesBoxWide = -1;
    // No Instance hook is installed at this point, so the two derived settings have to be worked
    // out without any controls to fill.
    LoadDiagram();
    EXPECT_EQ(Cfg.AutoMBSelect2, -1);
    EXPECT_EQ(Cfg.AnalysesBoxBoth, -1);

    // The settings carry over from the first load, so AnalysesBoxBoth enters this one as -1. It
    // has to be recomputed to 0, not merely left as it was.
    Cfg.AnalysesBoxWide = 0;
    const RecordedControls w = Load();
    EXPECT_EQ(Cfg.AnalysesBoxBoth, 0);
    EXPECT_FALSE(w.enabled.at("SSPanel5"));
    EXPECT_TRUE(w.value.at("SSCheck35"));
}

TEST_F(DiagramOptionsLoaderTest, ThePartialLoadFillsOnlyThePressureTemperatureAndReferenceControls) {
    // This message word is what turns the load into the partial one.
    Words.MSG = "SkewT2";
    Cfg.AnalysesBox = -1;
    Cfg.AnalysesBoxWide = -1;
    // Both box settings are -1, from which a full load derives -1 here, as the test above shows. A
    // 0 that survives proves the partial load skips that step.
    Cfg.AnalysesBoxBoth = 0;
    const RecordedControls w = Load();
    EXPECT_EQ(Cfg.AnalysesBoxBoth, 0);
    // A count of 0 means that SetValue was not called at all, neither with true nor with false.
    // Extend this list when a control is added that the partial load must leave alone.
    for (const char* untouched : {"SSOption14", "SSCheck27(2)", "SSCheck12", "SSCursorData(0)", "SSCheck9", "SSOption41",
                                  "SSCheck37"})
        EXPECT_EQ(w.value.count(untouched), 0u) << untouched;
    EXPECT_TRUE(w.items.empty());
    // Only the presence of a value is checked here, not whether it is on or off.
    for (const char* filled : {"SSCheck7", "SSOption2(0)", "SSOption3(0)", "SSOption12(0)", "SSCheck4", "SSCheck29"})
        EXPECT_EQ(w.value.count(filled), 1u) << filled;
}

TEST_F(DiagramOptionsLoaderTest, AnalysesDisplayChoicesFollowTheSoaringDisplayAndTheMainIndices) {
    Modes.SoaringActive = -1;
    Cfg.ThermoMain = 0;
    Cfg.ThermoEurope = -1;
    const RecordedControls w = Load();
    for (const char* name : {"SSOption45", "SSOption46", "SSCommand12", "SSCheck13", "SSCheck16", "SSCheck17", "SSCheck18"})
        EXPECT_FALSE(w.enabled.at(name)) << name;
    EXPECT_FALSE(w.visible.at("SSCheck16"));
    // Hiding and disabling a check box does not stop its value from being loaded: this one is
    // invisible and greyed but still ticked.
    EXPECT_TRUE(w.value.at("SSCheck16"));
}

}  // namespace
}  // namespace velt
