// The section window analysing the real Texas section: the chosen analysis is stored from the
// dataset, gridded, contoured and drawn into the window's picture.
#include <gtest/gtest.h>

#include <QApplication>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "platform/Forms.h"
#include "xsection/SectionAnalysis.h"
#include "xsection/SectionContours.h"
#include "xsection/SectionDrawing.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/tests/TexasSectionWindow.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {
namespace {

class SectionWindowAnalysisTest : public TexasSectionWindowTest {};

TEST_F(SectionWindowAnalysisTest, TheWindowContoursTheTemperaturesOfTheOpenSection) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string bytes = TexasBytes(gts);
    auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
    w.endProgram = [] {};
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(XForm.GridX) << "the window runs the analyses";
    dir.write("texas.crx", bytes);
    choose.answerFiles({dir.file("texas.crx")});
    mnuOpenSection_Click();
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    const QImage before = w.surface().image().copy();

    // The soundings end below the section's top: the check warns once, OK goes on.
    choose.answer(1);
    XForm.GridX(1);  // "TMP"
    ASSERT_FALSE(choose.messages().empty());
    EXPECT_EQ(choose.messages().back().rfind("Not all soundings have temperature data to ", 0), 0u);
    EXPECT_EQ(XAnal.GX_s, "TMP");
    ASSERT_TRUE(XAnal.DataFound) << ::testing::PrintToString(choose.messages());
    // The stored extremes are the section's real temperatures (surface to the top).
    EXPECT_GT(XAnal.MaxX, 15.0f);
    EXPECT_LT(XAnal.MinX, -40.0f);
    EXPECT_GT(XAnal.LineCount, 3);
    EXPECT_EQ(vb::ItemReader::FromFile(Quick1Path("TMP")).readLong(), XAnal.LineCount);
    EXPECT_NE(w.surface().image(), before) << "the isolines are drawn into the picture";

    // The winds coloured by speed get the fill's colour bar.
    ASSERT_TRUE(XDrawHooks.Colorize);
    const QImage plain = w.surface().image().copy();
    XDrawHooks.Colorize("WindOnly", 13, 26, 0);
    EXPECT_NE(w.surface().image(), plain) << "the wind colour bar is drawn";
    platform::Forms::Unload(kSectionFormName);
    EXPECT_FALSE(XForm.GridX);
    EXPECT_FALSE(XDrawHooks.Colorize);
}

}  // namespace
}  // namespace velt::test
