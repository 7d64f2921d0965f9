// The Scale item and its "Manually scale the X-Axis" dialog, offscreen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/SoundingramSettings.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "soundingram/GramState.h"
#include "soundingram/ScaleItem.h"
#include "soundingram/ui/ScaleGram.h"

namespace velt {
namespace {

// GramNow and Gram are globals that the dialog and ScaleItemClick read and write, so each test
// starts and ends with both at their defaults; a range left by one test would otherwise show up in
// the next one's boxes.
class ScaleGramTest : public ::testing::Test {
protected:
    void SetUp() override {
        GramNow = {};
        Gram = {};
        RegisterScaleGram();
    }
    void TearDown() override {
        // Unloading comes before the resets, so whatever a closing dialog writes to GramNow is
        // wiped as well.
        platform::Forms::Unload(kScaleGramName);
        GramNow = {};
        Gram = {};
    }
    // The dialog loaded with the range now plotted, the two boxes typed and the button pressed.
    ScaleGram& Enter(const std::string& min, const std::string& max) {
        // An accepted range has already unloaded the dialog when click() returns, so the callers
        // ignore the returned reference and go through platform::Forms by name.
        auto& d = platform::Forms::Load<ScaleGram>(kScaleGramName);
        d.Text1_0->setText(QString::fromStdString(min));
        d.Text1_1->setText(QString::fromStdString(max));
        d.Command1->click();
        return d;
    }
    platform::ScriptedPrompts prompts;
    // Declared after prompts, because members are destroyed in reverse order and the scope must
    // end before the object it refers to.
    platform::ScopedPrompts scope{prompts};
};

TEST_F(ScaleGramTest, TheDialogShowsTheRangeNowPlotted) {
    GramNow.ScaleMin = -40;
    GramNow.ScaleMax = 12.5f;
    auto& d = platform::Forms::Load<ScaleGram>(kScaleGramName);
    EXPECT_EQ(d.windowTitle().toStdString(), " Manually scale the X-Axis");
    EXPECT_EQ(d.Text1_0->text().toStdString(), "-40");
    EXPECT_EQ(d.Text1_1->text().toStdString(), "12.5");
    EXPECT_EQ(d.Label1_0->text().toStdString(), "MIN:");
    EXPECT_EQ(d.Command1->text().toStdString(), "Adjust X-Axis Scale");
}

TEST_F(ScaleGramTest, RangesAcceptedAndRefused) {
    struct Case {
        std::string min, max;
        bool accepted;
    };
    // Equal and reversed limits are both refused, so MIN must be strictly below MAX. The pair
    // "abc" and "5" shows that text is not simply read as zero, since 0 to 5 would be a valid
    // range.
    const Case cases[] = {{"5", "5", false}, {"6", "5", false}, {"abc", "5", false},
                          {"4", "", false},  {"4", "5", true},  {"-10.5", "30", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min + " / " + c.max);
        prompts.clear();
        // An answer is queued just for the refused pairs, the ones that raise a message box.
        if (!c.accepted) prompts.answer(1);
        Enter(c.min, c.max);
        EXPECT_EQ(platform::Forms::IsLoaded(kScaleGramName), !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(prompts.messages().empty());
            EXPECT_EQ(GramNow.ScaleMin, std::stof(c.min));
            EXPECT_EQ(GramNow.ScaleMax, std::stof(c.max));
        } else {
            ASSERT_EQ(prompts.messages().size(), 1u);
            EXPECT_EQ(prompts.messages()[0], "Min/Max values are not valid.");
            EXPECT_EQ(prompts.asked().back().title, "Data problem");
        }
        // A refused range leaves the dialog open, so it is removed here and the next pair starts
        // from a newly loaded one.
        platform::Forms::Unload(kScaleGramName);
    }
}

TEST_F(ScaleGramTest, TheCloseBoxLeavesNoRange) {
    // Starting from a real limit proves that closing the box writes the marker, rather than the
    // marker having been there all along.
    GramNow.ScaleMax = 30;
    auto& d = platform::Forms::Load<ScaleGram>(kScaleGramName);
    d.close();
    EXPECT_FALSE(platform::Forms::IsLoaded(kScaleGramName));
    EXPECT_EQ(GramNow.ScaleMax, kNoManualScale);
}

TEST_F(ScaleGramTest, AnAcceptedRangeServesOnePlotOnly) {
    struct Case {
        std::string min, max;
        int refreshes;
        std::vector<float> plottedWith;  // ManualXMin, ManualXMax during the renderer's run
    };
    // For 4 to 5 one refresh runs and the plot sees 4 and 5. For 5 to 5 neither callback may run,
    // so the count stays 0 and the vector empty.
    const Case cases[] = {{"4", "5", 1, {4, 5}}, {"5", "5", 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.min + " / " + c.max);
        // The first test shows the boxes being filled from ScaleMin and ScaleMax, so the "-20"
        // expected in the dialog means the click has passed the plotted range on before opening
        // it.
        GramNow.GramXMin = -20;
        GramNow.GramXMax = 40;
        // Refresh sets this count to 0, yet the plot expects 2 again: ScaleItemClick has to keep
        // the panel's items across the refresh and put them back before plotting.
        Gram.GramItemCount(1) = 2;
        int refreshes = 0;
        std::vector<float> plotted;
        ScaleItemCalls calls;
        calls.showScaleDialog = [&] {
            auto& d = platform::Forms::Load<ScaleGram>(kScaleGramName);
            EXPECT_EQ(d.Text1_0->text().toStdString(), "-20");
            if (c.refreshes == 0) prompts.answer(1);
            Enter(c.min, c.max);
            platform::Forms::Unload(kScaleGramName);  // a refused range: the user closes the box
        };
        calls.refresh = [&] {
            ++refreshes;
            Gram.GramItemCount(1) = 0;  // Refresh empties the panels
        };
        calls.plot = [&](int arg) {
            EXPECT_EQ(arg, 0);
            EXPECT_EQ(Gram.GramItemCount(1), 2);
            // Copied during the callback, because the manual range is already cleared once
            // ScaleItemClick returns.
            plotted = {GramNow.ManualXMin, GramNow.ManualXMax};
        };
        ScaleItemClick(calls);
        EXPECT_EQ(refreshes, c.refreshes);
        EXPECT_EQ(plotted, c.plottedWith);
        EXPECT_EQ(GramNow.ManualXMax, kNoManualScale);
    }
}

}  // namespace
}  // namespace velt
