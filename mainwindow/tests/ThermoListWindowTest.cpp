// The Custom Data Display Selector window driven as a user drives it, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/ScreenMetrics.h"
#include "core/settings/AnalysisBoxFiles.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/tests/SettingsTestSupport.h"
#include "mainwindow/DataDisplaySelector.h"
#include "mainwindow/ui/ThermoList.h"
#include "mainwindow/ui/VentCategoriesWindow.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/tests/support/QtTestSupport.h"
#include "sounding/CurrentSounding.h"

namespace velt {
namespace {

// Fixture that drives the real selector window against process-wide globals such as
// ThermoSelector, ThermoListLinks and Snd. They outlive a single test, so they are put back to
// default values around each one; a test that changes another global needs the same care. Open,
// Row, Texts and Escape are the steps the tests share.
class ThermoListWindowTest : public test::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        ThermoSelector = {};
        ThermoListLinks = {};
        Snd = {};
        // Open loads the window by name, so the registration is done here, before a test body
        // runs.
        RegisterThermoList();
    }
    void TearDown() override {
        // The windows go first and pending events are run while the globals still hold the test's
        // values; only then are the globals reset.
        platform::Forms::Unload("VentCategories");
        platform::Forms::Unload("ThermoList");
        QApplication::processEvents();
        ThermoSelector = {};
        ThermoListLinks = {};
        // SetUp does not reset Screen, so this line alone keeps one test's screen ratios from
        // reaching the next.
        Screen = {};
        SettingsTest::TearDown();
    }
    static ThermoList& Open() { return platform::Forms::Load<ThermoList>("ThermoList"); }
    // The match is exact, leading spaces included: "        TT" is found, "TT" is not. A missing
    // entry records a non-fatal failure and gives -1, so the caller carries on with that row.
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
    // sendEvent delivers the key at once and straight to the window, whatever has the focus. It
    // does not take ownership, so the event can live on the stack.
    static void Escape(ThermoList& w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QApplication::sendEvent(&w, &press);
    }
};

TEST_F(ThermoListWindowTest, ChoosingAndOkWritesTheSelectionThatTheNextOpeningShows) {
    ThermoList& w = Open();
    EXPECT_EQ(w.windowTitle().toStdString(), " Custom Data Display Selector");
    EXPECT_EQ(w.List1->count(), 125);
    // The first argument picks the list: 0 is List1, 1 is List2. The second is a row counted from
    // 0.
    w.ClickEntry(0, Row(w.List1, "        TT"));
    EXPECT_EQ(w.Label1->text().toStdString(), "Total Totals index");
    // This button moves the selected entry from List1 to the end of List2.
    w.SSCommand[2]->click();
    w.SSCommand[2]->click();  // the entry after it is selected for the next press
    EXPECT_EQ(Texts(w.List2), (std::vector<std::string>{"        TT", "Vent Index"}));
    // Moved entries leave List1: 125 - 2 = 123.
    EXPECT_EQ(w.List1->count(), 123);
    w.move(40, 60);
    w.SSCommand[7]->click();
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("ThermoList"));
    const std::string file = test::ReadAll(ThermoFileName(""));
    // The Vent Index line is followed directly by the Column2 header, which proves that it is the
    // last row of column 1 and that nothing was written after it.
    EXPECT_NE(file.find("\"Vent Index\",\"\",\"Numeric\"\r\n\"Column2\",\"\",\"\""), std::string::npos) << file;
    EXPECT_EQ(Cfg.ThermoDisplayType, 2);

    ThermoList& again = Open();
    EXPECT_EQ(Texts(again.List2), (std::vector<std::string>{"        TT", "Vent Index"}));
    EXPECT_EQ(again.List1->count(), 123);
}

TEST_F(ThermoListWindowTest, EscapeClosesWithoutSaving) {
    // Saving first gives the file known contents, so the comparison at the end has something real
    // to compare with.
    SaveThermo("");
    const std::string before = test::ReadAll(ThermoFileName(""));
    const AnalysisBoxSelection kept = ThermoBox;
    ThermoList& w = Open();
    w.ClickEntry(0, Row(w.List1, "        KI"));
    w.SSCommand[2]->click();
    Escape(w);
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("ThermoList"));
    // Both copies are checked, the selection in memory and the one on disk, since the entry was
    // already moved in the window before Esc.
    EXPECT_EQ(ThermoBox, kept);
    EXPECT_EQ(test::ReadAll(ThermoFileName("")), before);
}

TEST_F(ThermoListWindowTest, ColumnsOnANarrowScreenAndOnAWideOne) {
    // The drawing's own stretch is 1 on either screen (a maximised window of one data column).
    Screen.ws = 1;
    Screen.wsMeasured = 1;
    ThermoList& w = Open();
    // The answer is queued before the click because the message is raised while the click is being
    // handled.
    prompts.answer(1);
    w.SSCommand[12]->click();
    ASSERT_EQ(prompts.messages(), std::vector<std::string>{"The 2nd data column can only be displayed on a widescreen monitor."});
    // The refused press leaves the width at 5145 / 15 = 343 pixels. Once the second column is
    // accepted below, it is 7305 / 15 = 487, which is 144 more.
    EXPECT_EQ(w.width(), 5145 / 15);
    // Only wsMeasured changes and ws stays at 1, so the second press shows that the check goes by
    // the measured ratio.
    Screen.wsMeasured = 1.33f;
    w.SSCommand[12]->click();
    EXPECT_EQ(Cfg.ThermoColumns, 2);
    EXPECT_EQ(w.width(), 7305 / 15);
    EXPECT_EQ(w.Label4->text().toStdString(), "Column 1");
    EXPECT_FALSE(w.Label5->isHidden());
}

// The bottom row's captions whole inside the window, the column numbers clear of Column 1's
// caption, and nothing parked outside the window shown, with one column and with two, at the
// opening size and maximised.
TEST_F(ThermoListWindowTest, TheBottomCaptionsAndTheColumnLabelsFit) {
    Screen.ws = Screen.wsMeasured = 1.33f;
    ThermoList& w = Open();
    // isVisible is true only for a control whose window is shown, so the checks below need a
    // window on screen.
    w.show();
    QApplication::processEvents();
    for (const bool two : {false, true}) {
        // The one-column pass ends maximised, so the second column is switched on in a maximised
        // window and showNormal then has to restore a fitting layout.
        if (two) w.SSCommand[12]->click();
        ASSERT_EQ(Cfg.ThermoColumns, two ? 2 : 1);
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(std::string(two ? "two columns" : "one column") + (maximised ? ", maximised" : ""));
            if (maximised) w.showMaximized();
            else w.showNormal();
            // Lets the resize and its layout take effect before positions are checked.
            QApplication::processEvents();
            std::vector<std::string> faults;
            // The helper reports on the whole window, and only these four controls matter here.
            // The space after each name keeps "Label4 " from matching a longer name that starts
            // the same way.
            for (const std::string& f : test::ControlsThatDoNotFit(w))
                for (const char* name : {"SSCommand9 ", "SSCommand10 ", "Label4 ", "Label5 "})
                    if (f.find(name) != std::string::npos) faults.push_back(f);
            // Comparing with an empty vector, not calling empty(), makes a failure print the
            // offending controls.
            EXPECT_EQ(faults, std::vector<std::string>{});
            // Column 2 and its arrows, parked beyond the right edge with one column, stay unseen
            // also when the window is maximised.
            EXPECT_EQ(w.List3->isVisible(), two);
            EXPECT_EQ(w.SSCommand[13]->isVisible(), two);
        }
    }
    EXPECT_FALSE(w.Label5->isHidden());
}

TEST_F(ThermoListWindowTest, TheOptionsPanelFollowsTheClickedRow) {
    platform::RecordingServices services;
    // Declared after services, so it is destroyed first and never outlives the object it refers
    // to.
    platform::ScopedServices scope(services);
    // Set before the window opens, so the "3" expected in the panel comes from here.
    Pgm.CAPEdepth = 3;
    ThermoList& w = Open();
    w.SSCheck1->click();  // "Edit Units" uncovers the panel
    EXPECT_EQ(w.width(), 7605 / 15);
    w.ClickEntry(0, Row(w.List1, "CAPE 0-xkm"));
    w.SSCommand[2]->click();
    EXPECT_EQ(w.SSPanel2->text().toStdString(), "3");
    EXPECT_FALSE(w.Frames.at("Frame8")->isHidden());
    w.SpinButton2Up->click();
    // One press takes 3 to 4, both in the panel and in the program's setting.
    EXPECT_EQ(w.SSPanel2->text().toStdString(), "4");
    EXPECT_EQ(Pgm.CAPEdepth, 4);
    w.ClickEntry(0, Row(w.List1, "  850 Temp"));
    w.SSCommand[2]->click();
    // The panel shows one set of options at a time: the depth frame gives way to the unit frame of
    // the new entry.
    EXPECT_TRUE(w.Frames.at("Frame8")->isHidden());
    EXPECT_FALSE(w.Frames.at("Frame4")->isHidden());
    EXPECT_TRUE(w.Options.at("Option7")->isChecked());
    w.Options.at("Option8")->click();
    // The temperature was moved second, so it is row 2 here, where rows count from 1; the list
    // widgets count from 0.
    EXPECT_EQ(ThermoSelector.cat.Column1Rows(2, 3), "F");
    // Back to the first row: its own words come back into the panel.
    w.ClickEntry(1, 0);
    // It must be the changed depth, 4, and not the 3 the window opened with.
    EXPECT_EQ(w.SSPanel2->text().toStdString(), "4");
    EXPECT_EQ(w.SSFrame1->title().toStdString(), " CAPE 0-xkm ");
}

// Runs `act` on the window `name` once it is shown (inside its modal loop).
void WhenShown(const char* name, std::function<void(platform::Form&)> act) {
    auto* poll = new QTimer();
    // Captured by value because the function returns long before the timer fires. The name is kept
    // as a bare pointer, so pass a string literal.
    QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
        platform::Form* f = platform::Forms::Find(name);
        if (!f || !f->isVisible()) return;
        // Stopped before act runs, since act may process events and a further tick would run it
        // twice. deleteLater is used because the timer is still emitting its own signal.
        poll->stop();
        poll->deleteLater();
        act(*f);
    });
    poll->start(10);
}

// "Configure" of the Vent Index's display mode opens the categories window modally; its "OK"
// keeps the categories in the selector's .VAR file, and the selector's "OK" then runs the
// analysis again, which names the index by them.
TEST_F(ThermoListWindowTest, ConfigureOpensTheCategoriesWindowWhoseOkKeepsThemInTheVarFile) {
    SaveVAR("");
    ThermoList& w = Open();
    w.SSCheck1->click();
    w.ClickEntry(0, Row(w.List1, "Vent Index"));
    w.SSCommand[2]->click();
    ASSERT_FALSE(w.Frames.at("Frame14")->isHidden());
    EXPECT_EQ(w.SSCommand[18]->toolTip().toStdString(), "Configure VAR categories");
    // The window is gone once its OK is pressed, so its contents are copied here and checked
    // afterwards.
    struct {
        std::string title;
        std::vector<std::string> words, limits;
        std::vector<bool> used;
        bool squareMetres = false, modal = false;
    } seen;
    WhenShown("VentCategories", [&seen](platform::Form& f) {
        auto& v = dynamic_cast<VentCategories&>(f);
        seen.title = v.windowTitle().toStdString();
        seen.modal = v.isModal() || QApplication::activeModalWidget() == &v;
        // The category controls are numbered from 1 to 6.
        for (int k = 1; k <= 6; ++k) {
            seen.words.push_back(v.chkCategory[k]->text().toStdString());
            seen.used.push_back(v.chkCategory[k]->isChecked());
            seen.limits.push_back(v.txtLower[k]->text().toStdString());
        }
        seen.squareMetres = v.optUnits1->isChecked();
        v.chkCategory[5]->click();               // Marginal no longer named
        v.txtLower[3]->setText("10000");         // Good from 10000 m2/s
        v.optUnits2->click();
        v.cmdOK->click();
    });
    // Does not return until the callback above has pressed OK.
    w.SSCommand[18]->click();
    QApplication::processEvents();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_FALSE(platform::Forms::IsLoaded("VentCategories"));
    EXPECT_EQ(seen.title, " Ventilation Index Categories");
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.words, (std::vector<std::string>{"Excellent", "Very Good", "Good", "Fair", "Marginal", "Poor"}));
    EXPECT_EQ(seen.limits, (std::vector<std::string>{"20000", "14000", "9000", "5000", "2000", "0"}));
    EXPECT_EQ(seen.used, std::vector<bool>(6, true));
    EXPECT_TRUE(seen.squareMetres);

    // One digit per category in order: clearing the fifth box turns 111111 into 111101.
    EXPECT_EQ(Vent.VentCategoryFlags, "111101");
    // Changing the units does not convert the limits: 10000 typed under m2/s is still 10000 under
    // kt-ft.
    EXPECT_EQ(Vent.VentCategoryLimits(3), "10000");
    EXPECT_EQ(Vent.VentIndexUnits_s, "kt-ft");
    const std::string file = test::ReadAll(VarFileName(""));
    EXPECT_NE(file.find("\"111101\",\"kt-ft\""), std::string::npos) << file;
    // The neighbours 14000 and 5000 are unchanged, so only the third limit moved.
    EXPECT_NE(file.find("\"14000\"\r\n\"10000\"\r\n\"5000\""), std::string::npos) << file;
    EXPECT_TRUE(ThermoSelector.DepthChanged) << "the selector's OK runs the analysis again";

    // Read back as the program reads it at the next start.
    Vent = {};
    GetVAR("");
    EXPECT_EQ(Vent.VentCategoryFlags, "111101");
    EXPECT_EQ(Vent.VentCategoryLimits(3), "10000");
}

// Cancel, Esc and a limit the index could not use change nothing; the problem is said and the
// window stays until it is put right.
TEST_F(ThermoListWindowTest, TheCategoriesWindowChecksItsLimitsAndCancelChangesNothing) {
    SaveVAR("");
    const std::string before = test::ReadAll(VarFileName(""));
    const VentIndexSettings kept = Vent;
    // The selector is never opened in this test, so the categories window is installed directly.
    InstallVentCategories();
    // The last case types 14000 for "Good", equal to the limit of "Very Good": limits must fall
    // strictly, so an equal one is refused too.
    struct Case {
        const char* what;
        int row;
        const char* typed;
        const char* said;  // nullptr: closed without a word
        bool cancel;
    } cases[] = {
        {"cancelled", 2, "15000", nullptr, true},
        {"escape", 2, "15000", nullptr, false},
        {"not a number", 4, "5k", "The lower limit of \"Fair\" must be a whole number from 0 to 32000 m\xB2/s.", false},
        {"negative", 6, "-1", "The lower limit of \"Poor\" must be a whole number from 0 to 32000 m\xB2/s.", false},
        {"above the index", 1, "40000", "The lower limit of \"Excellent\" must be a whole number from 0 to 32000 m\xB2/s.", false},
        {"not falling", 3, "14000",
         "The lower limit of \"Good\" must be below that of \"Very Good\": otherwise the index never reaches \"Very Good\".",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the previous case's messages, so that the count of 1 below belongs to this case
        // alone.
        prompts.clear();
        auto& v = platform::Forms::Load<VentCategories>("VentCategories");
        v.txtLower[static_cast<std::size_t>(c.row)]->setText(c.typed);
        if (c.said) {
            prompts.answer(platform::answer::OK);
            v.cmdOK->click();
            ASSERT_EQ(prompts.messages().size(), 1u);
            EXPECT_EQ(prompts.messages()[0], c.said);
            EXPECT_TRUE(platform::Forms::IsLoaded("VentCategories"));
        }
        // A refused OK leaves the window open, so those cases are closed with Cancel; only the
        // "escape" case reaches the key press.
        if (c.cancel || c.said) {
            v.cmdCancel->click();
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
            QApplication::sendEvent(&v, &press);
        }
        QApplication::processEvents();
        EXPECT_FALSE(platform::Forms::IsLoaded("VentCategories"));
        EXPECT_EQ(Vent, kept);
        EXPECT_EQ(test::ReadAll(VarFileName("")), before);
        EXPECT_FALSE(ThermoSelector.DepthChanged);
    }
}

}  // namespace
}  // namespace velt
