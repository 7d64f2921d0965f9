// The Custom Data Display Selector window driven as a user drives it, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <string>
#include <vector>

#include "core/ScreenMetrics.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/tests/SettingsTestSupport.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/ui/ThermoList.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

class ThermoListWindowTest : public test::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ThermoSelector = {};
        ThermoListLinks = {};
        Snd = {};
        RegisterThermoList();
    }
    void TearDown() override {
        platform::Forms::Unload("ThermoList");
        QApplication::processEvents();
        ThermoSelector = {};
        ThermoListLinks = {};
        Screen = {};
        SettingsTest::TearDown();
    }
    static ThermoList& Open() { return platform::Forms::Load<ThermoList>("ThermoList"); }
    static int Row(QListWidget* l, const std::string& text) {
        const auto found = l->findItems(QString::fromStdString(text), Qt::MatchExactly);
        if (found.isEmpty()) {
            ADD_FAILURE() << "no entry \"" << text << "\"";
            return -1;
        }
        return l->row(found.first());
    }
    static std::vector<std::string> Texts(QListWidget* l) {
        std::vector<std::string> out;
        for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
        return out;
    }
    static void Escape(ThermoList& w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QApplication::sendEvent(&w, &press);
    }
};

TEST_F(ThermoListWindowTest, ChoosingAndOkWritesTheSelectionThatTheNextOpeningShows) {
    ThermoList& w = Open();
    EXPECT_EQ(w.windowTitle().toStdString(), " Custom Data Display Selector");
    EXPECT_EQ(w.List1->count(), 125);
    w.ClickEntry(0, Row(w.List1, "        TT"));
    EXPECT_EQ(w.Label1->text().toStdString(), "Total Totals index");
    w.SSCommand[2]->click();
    w.SSCommand[2]->click();  // the entry after it is selected for the next press
    EXPECT_EQ(Texts(w.List2), (std::vector<std::string>{"        TT", "Vent Index"}));
    EXPECT_EQ(w.List1->count(), 123);
    w.move(40, 60);
    w.SSCommand[7]->click();
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("ThermoList"));
    const std::string file = test::ReadAll(ThermoFileName(""));
    EXPECT_NE(file.find("\"Vent Index\",\"\",\"Numeric\"\r\n\"Column2\",\"\",\"\""), std::string::npos) << file;
    EXPECT_EQ(Cfg.ThermoDisplayType, 2);

    ThermoList& again = Open();
    EXPECT_EQ(Texts(again.List2), (std::vector<std::string>{"        TT", "Vent Index"}));
    EXPECT_EQ(again.List1->count(), 123);
}

TEST_F(ThermoListWindowTest, EscapeClosesWithoutSaving) {
    SaveThermo("");
    const std::string before = test::ReadAll(ThermoFileName(""));
    const AnalysisBoxSelection kept = ThermoBox;
    ThermoList& w = Open();
    w.ClickEntry(0, Row(w.List1, "        KI"));
    w.SSCommand[2]->click();
    Escape(w);
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("ThermoList"));
    EXPECT_EQ(ThermoBox, kept);
    EXPECT_EQ(test::ReadAll(ThermoFileName("")), before);
}

TEST_F(ThermoListWindowTest, ColumnsOnANarrowScreenAndOnAWideOne) {
    Screen.ws = 1;
    ThermoList& w = Open();
    prompts.answer(1);
    w.SSCommand[12]->click();
    ASSERT_EQ(prompts.messages(), std::vector<std::string>{"The 2nd data column can only be displayed on a widescreen monitor."});
    EXPECT_EQ(w.width(), 5145 / 15);
    Screen.ws = 1.33f;
    w.SSCommand[12]->click();
    EXPECT_EQ(Cfg.ThermoColumns, 2);
    EXPECT_EQ(w.width(), 7305 / 15);
    EXPECT_EQ(w.Label4->text().toStdString(), "Column 1");
    EXPECT_FALSE(w.Label5->isHidden());
}

TEST_F(ThermoListWindowTest, TheOptionsPanelFollowsTheClickedRow) {
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    Pgm.CAPEdepth = 3;
    ThermoList& w = Open();
    w.SSCheck1->click();  // "Edit Units" uncovers the panel
    EXPECT_EQ(w.width(), 7605 / 15);
    w.ClickEntry(0, Row(w.List1, "CAPE 0-xkm"));
    w.SSCommand[2]->click();
    EXPECT_EQ(w.SSPanel2->text().toStdString(), "3");
    EXPECT_FALSE(w.Frames.at("Frame8")->isHidden());
    w.SpinButton2Up->click();
    EXPECT_EQ(w.SSPanel2->text().toStdString(), "4");
    EXPECT_EQ(Pgm.CAPEdepth, 4);
    w.ClickEntry(0, Row(w.List1, "  850 Temp"));
    w.SSCommand[2]->click();
    EXPECT_TRUE(w.Frames.at("Frame8")->isHidden());
    EXPECT_FALSE(w.Frames.at("Frame4")->isHidden());
    EXPECT_TRUE(w.Options.at("Option7")->isChecked());
    w.Options.at("Option8")->click();
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(2, 3), "F");
    // Back to the first row: its own words come back into the panel.
    w.ClickEntry(1, 0);
    EXPECT_EQ(w.SSPanel2->text().toStdString(), "4");
    EXPECT_EQ(w.SSFrame1->title().toStdString(), " CAPE 0-xkm ");
}

TEST_F(ThermoListWindowTest, ConfigureOfTheVentilationIndexSaysItsWindowIsNotThereYet) {
    ThermoList& w = Open();
    w.SSCheck1->click();
    w.ClickEntry(0, Row(w.List1, "Vent Index"));
    w.SSCommand[2]->click();
    ASSERT_FALSE(w.Frames.at("Frame14")->isHidden());
    prompts.answer(platform::answer::OK);
    w.SSCommand[18]->click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Configure VAR categories is not part of this version of VELT yet.");

    // The window a later build installs is opened instead.
    int opened = 0;
    ThermoListLinks.ConfigureCategories = [&] { ++opened; };
    w.SSCommand[18]->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(prompts.asked().size(), 1u);
}

}  // namespace
}  // namespace velt
