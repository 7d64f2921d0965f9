// The create dialog in its merge mode: it opens collecting in a list of its own, every file
// chosen together becomes a merge file, Remove Sounding takes one out with its file, and Save
// makes the composite.
#include <gtest/gtest.h>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/CreateSection.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/SectionComposite.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {
namespace {

class CreateDialogMergeTest : public SectionTest {
protected:
    void SetUp() override {
        SectionTest::SetUp();
        Modes.MergeMode = -1;
    }
    void TearDown() override {
        EXPECT_FALSE(choose.pending()) << "a scripted answer was not asked for";
        Modes.MergeMode = 0;
        SectionTest::TearDown();
    }
    std::vector<std::string> Questions() const {
        std::vector<std::string> m;
        for (const auto& q : choose.asked())
            if (q.kind == "MsgBox") m.push_back(q.text);
        return m;
    }
    ChoosingPrompts choose;
    platform::ScopedPrompts chooseScope{choose};
};

TEST_F(CreateDialogMergeTest, TheMergeModeOpensCollectingInAListWithoutTheSectionsControls) {
    OpenCreateDialog();
    const CrossSectionXModel& d = XDialog;
    EXPECT_EQ(d.Caption, " Merge multiple soundings into a single composite sounding");
    EXPECT_EQ(Section.Method, "DISTANCE");
    // Start has run: Add is the first thing to press, Save waits for two soundings.
    EXPECT_FALSE(d.cmdStart.Visible);
    EXPECT_TRUE(d.cmdADD.Enabled);
    EXPECT_FALSE(d.cmdSAVE.Enabled);
    EXPECT_EQ(d.cmdSAVE.Caption, "Merge Soundings");
    EXPECT_FALSE(d.SSFrame1.Visible);
    EXPECT_FALSE(d.Frame1.Visible);
    EXPECT_FALSE(d.cmdUp.Visible);
    EXPECT_FALSE(d.cmdDown.Visible);
    EXPECT_FALSE(d.cmdDelete.Visible);
    EXPECT_TRUE(d.cmdRemove.Visible);
    EXPECT_EQ(d.Height, 6400);
    EXPECT_EQ(d.FormHeightX, 6400);
    EXPECT_EQ(d.List1Width, kListWidthWithoutHours + 1200);
    EXPECT_TRUE(choose.asked().empty());
}

TEST_F(CreateDialogMergeTest, FilesChosenTogetherEachBecomeAMergeFileAndSaveMakesTheComposite) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    // Three soundings at one place: a section would refuse the second and third, a composite
    // takes them all. The archive file of three soundings is skipped with its message.
    const std::string place = "35.1049,\"N\",97.2621,\"W\"";
    const std::string a = WriteRaw("a.raw", "OUN a", place), b = WriteRaw("b.raw", "OUN b", place),
                      c = WriteRaw("c.raw", "OUN c", place);
    const std::string several = dir.write("vienna.txt", ReadAll(igra));
    OpenCreateDialog();
    choose.answerFiles({a, several, b, c}).answer(1);
    cmdADD_Click();
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(Questions());
    ASSERT_EQ(XDialog.List1.size(), 3u);
    for (long n = 1; n <= 3; ++n) EXPECT_TRUE(vb::FileExists(MergeFileName(n))) << n;
    EXPECT_FALSE(vb::FileExists(SegmentFileName(1)));
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0],
              "vienna.txt > contains multiple soundings.\r\n\r\n"
              "When selecting multiple files, each file can only contain one sounding.  This file will be skipped.");
    EXPECT_EQ(choose.asked().back().title, "Data file problem");
    EXPECT_EQ(Modes.MergeMode, -1);
    EXPECT_TRUE(XDialog.cmdSAVE.Enabled);

    // Remove Sounding on the first row: the merge files move up and the count shows.
    const std::string second = vb::ReadFileBytes(MergeFileName(2));
    List1_MouseUp(1, 0);
    EXPECT_TRUE(XDialog.cmdRemove.Enabled);
    cmdRemove_Click();
    EXPECT_EQ(Section.iSetX, 2);
    EXPECT_EQ(XDialog.List1.size(), 2u);
    EXPECT_EQ(XDialog.List1[0].rfind("b.raw", 0), 0u) << XDialog.List1[0];
    EXPECT_EQ(vb::ReadFileBytes(MergeFileName(1)), second);
    EXPECT_EQ(XDialog.Label4.Caption, "Soundings loaded: 2");

    // Save makes the composite of the two and the dialog goes without asking.
    cmdSAVE_Click();
    EXPECT_EQ(Words.MSG, "PlotNewX");
    EXPECT_TRUE(XDialog.Unloaded);
    vb::ItemReader list = vb::ItemReader::FromFile(dir.file("MergedFiles.txt"));
    EXPECT_EQ(list.readLong(), 2);
    EXPECT_EQ(list.readString(), "b.raw");
    EXPECT_EQ(Questions().size(), 1u);
}


TEST_F(CreateDialogMergeTest, TwoRealSoundingsAddedOneByOneMergeIntoTheComposite) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    VELT_REQUIRE_SAMPLE(oax, "sharp/14061619.OAX");
    const std::string a = dir.write("OUN_2011052212.txt", ReadAll(oun));
    const std::string b = dir.write("14061619.OAX", ReadAll(oax));
    OpenCreateDialog();
    choose.answerFiles({a});
    cmdADD_Click();
    choose.answerFiles({b});
    cmdADD_Click();
    ASSERT_EQ(Section.iSetX, 2) << ::testing::PrintToString(Questions());
    cmdSAVE_Click();
    EXPECT_EQ(Words.MSG, "PlotNewX") << ::testing::PrintToString(Questions());
    EXPECT_TRUE(XDialog.Unloaded);
}

}  // namespace
}  // namespace velt::test
