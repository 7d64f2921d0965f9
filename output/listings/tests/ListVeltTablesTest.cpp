// The listings window's Configure button on the severe-weather and fog tabs opens the program's
// table windows, modally, over the window.
#include <gtest/gtest.h>

#include <QApplication>

#include <string>

#include "core/settings/FogTables.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ToolCommands.h"
#include "output/listings/ListingState.h"
#include "output/listings/tests/ListingTestSupport.h"
#include "output/listings/ui/ListVelt.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"
#include "platform/tests/support/QtTestSupport.h"
#include "tools/diagram/ui/SevereWindow.h"
#include "tools/options/FogTableRules.h"
#include "tools/options/ui/FogTableWindow.h"

namespace velt::test {
namespace {

class ListVeltTablesTest : public ListingTest {
protected:
    void SetUp() override {
        ListingTest::SetUp();
        RegisterListingWindows();
        RegisterFogTableWindow();
        InstallSevereTable();
        LoadNorman();
    }
    void TearDown() override {
        platform::Forms::Unload("ListVelt");
        QApplication::processEvents();
        CommandWindows = {};
        ToolWindows = {};
        // The fog table the window read, and its window's notice mark.
        FogTbl = {};
        FogTableState = {};
        ListingTest::TearDown();
    }
};

TEST_F(ListVeltTablesTest, ConfigureOpensTheTableOfItsTab) {
    struct Case {
        int tab;
        const char* form;
        const char* caption;
        const char* notice;  // the title of the notice the table gives on its first opening
    };
    const Case cases[] = {
        {4, "Severe", "Severe Weather Parameter Configuration Table", nullptr},
        {8, "FogTable", "Fog Index & Predictor Configuration Table", "Special Fog Predictors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        prompts.clear();
        if (c.notice) prompts.answer(platform::answer::OK);
        auto& f = platform::Forms::Load<ListVelt>("ListVelt");
        f.Form_Activate();
        f.SSTab1->setCurrentIndex(c.tab);
        ASSERT_FALSE(f.Command8->isHidden());
        EXPECT_EQ(ModalCaption(c.form, [&] { f.Command8->click(); }), c.caption);
        EXPECT_FALSE(platform::Forms::IsLoaded(c.form));
        ASSERT_EQ(prompts.asked().size(), c.notice ? 1u : 0u);
        if (c.notice) {
            EXPECT_EQ(prompts.asked()[0].title, c.notice);
        }
    }
}

}  // namespace
}  // namespace velt::test
