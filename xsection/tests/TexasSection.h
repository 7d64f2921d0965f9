#pragma once
// The section made from three coded soundings of the GTS collection (72250 Brownsville, 72251
// Corpus Christi, 72249 Fort Worth), as the create dialog saves it; made once per test program,
// then written into each test's folder and opened.

#include <string>

#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {

class TexasSectionTest : public SectionTest {
protected:
    void TearDown() override {
        EXPECT_FALSE(choose.pending()) << "a scripted answer was not asked for";
        SectionTest::TearDown();
    }
    // The bytes of texas.crx as the create dialog saved it.
    const std::string& TexasBytes(const std::string& gts) { return TexasSectionBytes(choose, gts); }
    // texas.crx in the section folder, opened.
    void OpenTexas(const std::string& gts) { OpenTexasSection(choose, gts); }
    void Open(const std::string& name) {
        Words.DataSet_s = name;
        CrossSection_Initialize();
        ASSERT_EQ(Section.StatusMSG, "") << ::testing::PrintToString(choose.messages());
    }

    ChoosingPrompts choose;
    platform::ScopedPrompts chooseScope{choose};
};

}  // namespace velt::test
