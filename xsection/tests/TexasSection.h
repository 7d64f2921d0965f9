#pragma once
// The section made from three coded soundings of the GTS collection (72250 Brownsville, 72251
// Corpus Christi, 72249 Fort Worth), as the create dialog saves it; made once per test program,
// then written into each test's folder and opened.

#include <string>

#include "core/ItemFile.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateSection.h"
#include "xsection/SectionOpen.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {

class TexasSectionTest : public SectionTest {
protected:
    void TearDown() override {
        EXPECT_FALSE(choose.pending()) << "a scripted answer was not asked for";
        SectionTest::TearDown();
    }
    // The bytes of texas.crx as the create dialog saved it.
    const std::string& TexasBytes(const std::string& gts) {
        static std::string bytes;
        if (bytes.empty()) {
            OpenCreateDialog();
            SSOption1_Click();
            cmdStart_Click();
            choose.wanted = {"72250", "72251", "72249"};
            choose.answerFiles({gts});
            cmdADD_Click();
            choose.answerFiles({dir.file("texas.crx")});
            cmdSAVE_Click();
            EXPECT_EQ(Words.MSG, "PlotNewX");
            bytes = ReadAll(dir.file("texas.crx"));
            ResetSection();
            Paths.DriveX = dir.path() + "/";
        }
        return bytes;
    }
    // texas.crx in the section folder, opened.
    void OpenTexas(const std::string& gts) {
        dir.write("texas.crx", TexasBytes(gts));
        Open("texas.crx");
    }
    void Open(const std::string& name) {
        Words.DataSet_s = name;
        CrossSection_Initialize();
        ASSERT_EQ(Section.StatusMSG, "") << ::testing::PrintToString(choose.messages());
    }

    ChoosingPrompts choose;
    platform::ScopedPrompts chooseScope{choose};
};

}  // namespace velt::test
