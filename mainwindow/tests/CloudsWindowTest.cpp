// The cloud layers window through the main window's "&Cloud Layer Table" on the real OUN
// sounding, with the layers each case needs: the rows it shows, the height boxes, the layer
// check, Add and Remove, the switch to the automatic layers, the closings and Save.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/Mixing.h"
#include "core/MakerAddresses.h"
#include "core/settings/SystemConfig.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "diagram/analyze/ui/ToolSkewT.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/CloudsWindow.h"
#include "mainwindow/ui/MixPromptWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/Services.h"
#include "platform/tests/support/QtTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Drives the cloud table, and later the mixing prompt, through the same menu items, buttons and
// text boxes a user would touch, with a real sounding loaded. A test loads the sounding, puts
// Layer rows into the global Snd, and opens the window through a helper that runs the checks from
// a timer while the opening call is still waiting. File choices and message boxes are answered
// from a script, and beeps and web pages are only recorded. What the window leaves in Snd, Pgm,
// Sys and Words after closing is then compared. Layers must be set before the window opens, and
// each callback must end with the window closed.
struct Layer {
    const char* type;
    const char* cover;
    int32_t base, top;  // feet
};

class CloudsWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        // The paths set below would be wiped by Reset, so it comes first.
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const std::string& f : {Paths.DriveP, Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        // The copies give the program folder the files it needs without touching the originals. A
        // missing source makes copy_file throw, which fails the test here instead of at a later,
        // less clear place.
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
    }
    void TearDown() override {
        // The window is closed while the state it works on is still there; only then is that state
        // emptied.
        CloseSoundingWindow();
        Reset();
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Load = {};
        // The shared tables folder is set outside this class, so it is carried over the clearing
        // of Paths.
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
        Pgm = {};
        Pgm.DefaultDiagram_s = "Main";
        // The cloud scheme would put its own layers in place of the entered ones.
        Pgm.VICAPSmode = 0;
    }
    SoundingWindow& OpenSounding() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        // The open command takes its file from this scripted answer, so a test must set `sample`
        // before calling OpenSounding.
        prompts.answerFiles({sample});
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
        // A name in Snd shows that the load went through; otherwise the stored error is printed
        // with the failure.
        EXPECT_FALSE(Snd.VELTNAME.empty()) << Words.StoredError;
        // Forgets what was asked during the load, so that tests can count their own prompts from
        // zero.
        prompts.clear();
        return w;
    }
    // Replaces all layers in Snd directly, without telling a window. The count and the four arrays
    // have to agree, because the readers go from 1 to CloudCount.
    static void SetLayers(const std::string& mode, const std::vector<Layer>& layers) {
        CurrentSounding& s = Snd;
        s.CloudMode = mode;
        s.CloudCount = static_cast<int16_t>(layers.size());
        const long n = static_cast<long>(layers.size());
        s.CloudType.redim(n);
        s.CloudAmount.redim(n);
        s.CloudBase.redim(n);
        s.CloudTop.redim(n);
        // The arrays in Snd start at 1 and the vector at 0, hence the offset. An empty list makes
        // no pass and leaves a count of 0.
        for (long i = 1; i <= n; ++i) {
            s.CloudType(i) = layers[i - 1].type;
            s.CloudAmount(i) = layers[i - 1].cover;
            s.CloudBase(i) = layers[i - 1].base;
            s.CloudTop(i) = layers[i - 1].top;
        }
    }
    // One line of text per layer, such as "ST BKN 500-1500", heights in feet. A layer with neither
    // type nor cover gives "  0-0", because both separating spaces remain.
    static std::vector<std::string> Layers() {
        std::vector<std::string> out;
        for (long i = 1; i <= Snd.CloudCount; ++i)
            out.push_back(Snd.CloudType(i) + " " + Snd.CloudAmount(i) + " " + std::to_string(Snd.CloudBase(i)) + "-" +
                          std::to_string(Snd.CloudTop(i)));
        return out;
    }
    // The main window's "&Cloud Layer Table", or `open`; `inside` runs once the window shows.
    void WhileOpen(SoundingWindow& w, const std::function<void(Clouds&)>& inside,
                   const std::function<void()>& open = {}) {
        // Opening the window blocks until it closes, so the checks cannot simply follow the call.
        // The timer fires inside the window's own event loop, tries again every 10 ms until the
        // window is visible, and then runs `inside` once. `inside` has to close the window, or the
        // call that opened it does not return.
        bool seen = false;
        std::function<void()> look = [&] {
            auto* c = dynamic_cast<Clouds*>(platform::Forms::Find("Clouds"));
            if (!c || !c->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*c);
        };
        QTimer::singleShot(10, look);
        if (open) {
            open();
        } else {
            QAction* item = platform::FindMenuItem(&w, "mnuClouds");
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(item->isEnabled());
            item->trigger();
        }
        // Catches an opening that returned without showing the window, in which case none of the
        // checks in `inside` ran.
        EXPECT_TRUE(seen);
        EXPECT_FALSE(platform::Forms::IsLoaded("Clouds"));
    }
    static void Esc(QWidget& w) {
        // The event carries character 27 as text besides the key code, so a handler reading either
        // one recognises Esc.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
        QApplication::sendEvent(&w, &esc);
    }
    static std::string Text(QLineEdit* box) { return platform::FromQString(box->text()); }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    // Holds a reference to `prompts`, so it must be declared after it: members are destroyed in
    // reverse order, and the redirection has to end before its target goes. The same holds for the
    // services below.
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    std::string sample;
};

// Ordered by height with no layer's top above the next base, so the overlap check on Apply has
// nothing to refuse. The ninth ends at 18000 feet and the twelfth at 35000, which tells a
// shortened list from a full one.
const std::vector<Layer> kTwelve = {
    {"ST", "FEW", 100, 500},     {"SC", "SCT", 500, 900},     {"SC", "BKN", 900, 1500},    {"CU", "SCT", 1500, 3000},
    {"CU", "BKN", 3000, 4500},   {"AC", "SCT", 6500, 9000},   {"AC", "BKN", 9000, 12000},  {"AS", "OVC", 12000, 15000},
    {"AS", "BKN", 15000, 18000}, {"CI", "FEW", 20000, 25000}, {"CI", "SCT", 25000, 30000}, {"CI", "BKN", 30000, 35000},
};

TEST_F(CloudsWindowTest, TheTableShowsAtMostNineLayersAndOnlyApplyKeepsWhatItShows) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    sample = oun;
    SoundingWindow& w = OpenSounding();

    // No layers: no precipitation, no "Yes", only the first row's Add.
    SetLayers("MANUAL", {});
    // Set to the opposite of what is expected, so that the "NO" below can only come from the
    // window.
    Snd.PrecipResult = "YES";
    WhileOpen(w, [&](Clouds& c) {
        EXPECT_EQ(c.windowTitle().toStdString(), " VELT Cloud Layers");
        // The design's width, or more where the controls need it.
        const int narrow = c.width();
        // The design sizes are divided by 15 to get the pixels that width() returns.
        EXPECT_GE(narrow, kCloudsWidth / 15);
        EXPECT_FALSE(c.SSFrame5->isVisible());
        EXPECT_EQ(Snd.PrecipResult, "NO");
        EXPECT_FALSE(c.SSOption3->isEnabled());
        EXPECT_TRUE(c.SSOption2->isChecked());
        EXPECT_FALSE(c.cmdOK->isEnabled());
        EXPECT_TRUE(c.cmdSave->isEnabled());
        for (int k = 0; k < kCloudRows; ++k) {
            // isHidden asks for the control's own flag, so a hidden parent does not count. Row k
            // on screen is layer k + 1 in Snd.
            EXPECT_EQ(c.cmdAdd[k]->isHidden(), k != 0) << k;
            EXPECT_TRUE(c.txtBaseHgt[k]->isHidden()) << k;
        }
        EXPECT_EQ(c.cmdAdd[0]->text().toStdString(), "Add");
        EXPECT_EQ(c.Label6->text().toStdString().substr(0, 15), "Type   Heights\n");
        c.cmdClouds->click();
        EXPECT_GE(c.width(), kCloudsWideWidth / 15);
        EXPECT_GT(c.width(), narrow);
        EXPECT_TRUE(c.SSFrame5->isVisible());
        // The typical clouds stand one a line, inside their place.
        EXPECT_LE(c.Label6->sizeHint().width(), c.Label6->width());
        EXPECT_LE(c.Label6->sizeHint().height(), c.Label6->height());
        EXPECT_EQ(c.cmdClouds->text().toStdString(), "< Close");
        c.cmdClouds->click();
        // The second click must bring back exactly the width measured before, not merely a smaller
        // one.
        EXPECT_EQ(c.width(), narrow);
        EXPECT_FALSE(c.SSFrame5->isVisible());
        // The video only through the web-address service.
        c.SSCommand1->click();
        EXPECT_EQ(services.requests,
                  std::vector<std::string>{"OpenWebAddress " + std::string(MakerVideoPage) + "CloudLayers.mp4"});
        c.close();
    });
    EXPECT_TRUE(Words.MSG.empty());

    // Nine layers: every row removes, none adds.
    SetLayers("MANUAL", std::vector<Layer>(kTwelve.begin(), kTwelve.begin() + 9));
    WhileOpen(w, [&](Clouds& c) {
        for (int k = 0; k < kCloudRows; ++k) {
            EXPECT_FALSE(c.cmdAdd[k]->isHidden()) << k;
            EXPECT_EQ(c.cmdAdd[k]->text().toStdString(), "Remove") << k;
        }
        // Row index 8 is the ninth layer; its base of 15000 feet is shown in hundreds, as 150.
        EXPECT_EQ(Text(c.txtBaseHgt[8]), "150");
        EXPECT_EQ(c.Combo1[8]->currentText().toStdString(), "AS");
        EXPECT_EQ(c.Combo2[8]->currentText().toStdString(), "BKN");
        c.cmdCancel->click();
    });

    // Twelve layers: nine while the window is open; only Apply keeps nine.
    const struct {
        const char* how;
        long kept;
    } closings[] = {{"Apply", 9}, {"Cancel", 12}, {"Esc", 12}, {"close box", 12}};
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.how);
        SetLayers("MANUAL", kTwelve);
        Snd.PrecipMode = "NO";
        // With no stored place the window opens at its default position, and with the preferences
        // file deleted its presence afterwards proves that closing wrote it.
        Pgm.CloudsTop = Pgm.CloudsLeft = 0;
        fs::remove(settings::ConfigFile(".PGM"));
        WhileOpen(w, [&](Clouds& c) {
            EXPECT_EQ(c.pos(), QPoint(3500 / 15, 1500 / 15));
            // The window already cuts the layers in Snd down to what it can show, before anything
            // is clicked. Leaving without Apply therefore has to put back the three that were cut.
            EXPECT_EQ(Snd.CloudCount, 9);
            const std::string how = closing.how;
            // The option writes to Snd at once, so leaving without Apply has to restore this value
            // as well.
            c.SSOption5->click();
            EXPECT_EQ(Snd.PrecipMode, "AUTO");
            if (how == "Apply") {
                c.cmdOK->click();
            } else if (how == "Cancel") {
                c.cmdCancel->click();
            } else if (how == "Esc") {
                Esc(c);
            } else {
                c.close();
            }
        });
        EXPECT_EQ(Snd.CloudCount, closing.kept);
        // Looks at the last kept layer: 18000 feet after Apply, 35000 after the other closings,
        // which shows that the cut layers came back with their contents and not just their count.
        EXPECT_EQ(Snd.CloudTop(closing.kept), kTwelve[closing.kept - 1].top);
        // The precipitation choice made in the window stays only after Apply.
        EXPECT_EQ(Snd.PrecipMode, closing.kept == 9 ? "AUTO" : "NO");
        // Every closing keeps the window's place in the program preferences.
        EXPECT_EQ(Pgm.CloudsTop, 1500 / 15 * 15);
        // Whole pixels lose the remainder: 3500 / 15 is 233, and 233 * 15 is 3495. The stored
        // value is therefore 3495 and not 3500.
        EXPECT_EQ(Pgm.CloudsLeft, 3500 / 15 * 15);
        EXPECT_TRUE(fs::exists(settings::ConfigFile(".PGM")));
        EXPECT_TRUE(Words.MSG.empty());
    }
}

TEST_F(CloudsWindowTest, HeightBoxesAddAndRemoveEditTheLayersInHundredsOfFeet) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    sample = oun;
    SoundingWindow& w = OpenSounding();
    SetLayers("MANUAL", {{"ST", "BKN", 500, 1500}, {"SC", "OVC", 2000, 4000}, {"AC", "SCT", 9000, 12000}});
    WhileOpen(w, [&](Clouds& c) {
        // Characters that are not digits are dropped and leading zeros go: "1a2" becomes 12 and
        // 1200 feet, "007" becomes 7 and 700 feet. "0" leaves an empty box, which counts as 0.
        const struct {
            const char* typed;
            const char* shown;
            int32_t feet;
        } boxes[] = {{"1a2", "12", 1200}, {"0", "", 0}, {"007", "7", 700}};
        for (const auto& b : boxes) {
            SCOPED_TRACE(b.typed);
            // setText makes the box report a change just as typing does, so the clean-up and the
            // write to Snd have happened when it returns.
            c.txtBaseHgt[0]->setText(b.typed);
            EXPECT_EQ(Text(c.txtBaseHgt[0]), b.shown);
            EXPECT_EQ(Snd.CloudBase(1), b.feet);
        }
        c.txtTopHgt[0]->setText("14");
        EXPECT_EQ(Snd.CloudTop(1), 1400);
        EXPECT_TRUE(c.CloudsChanged);
        EXPECT_TRUE(c.cmdOK->isEnabled());

        // Removing layer 2 of three: layer 3 moves up and Add moves to row 2.
        c.cmdAdd[1]->click();
        // Layer 1 shows 700, the last value typed above, and the top of 1400 from "14".
        EXPECT_EQ(Layers(), (std::vector<std::string>{"ST BKN 700-1400", "AC SCT 9000-12000"}));
        EXPECT_EQ(Text(c.txtBaseHgt[1]), "90");
        EXPECT_EQ(c.Combo1[1]->currentText().toStdString(), "AC");
        EXPECT_EQ(c.cmdAdd[2]->text().toStdString(), "Add");
        EXPECT_FALSE(c.cmdAdd[2]->isHidden());
        EXPECT_TRUE(c.txtBaseHgt[2]->isHidden());
        // Adding again gives an empty layer, not the removed one.
        c.cmdAdd[2]->click();
        EXPECT_EQ(Layers(), (std::vector<std::string>{"ST BKN 700-1400", "AC SCT 9000-12000", "  0-0"}));
        // Index -1 means nothing is selected; the new row must not keep the type of the row
        // removed before.
        EXPECT_EQ(c.Combo1[2]->currentIndex(), -1);
        EXPECT_EQ(Text(c.txtBaseHgt[2]), "");
        EXPECT_EQ(c.cmdAdd[2]->text().toStdString(), "Remove");
        EXPECT_EQ(c.cmdAdd[3]->text().toStdString(), "Add");
        c.Combo1[2]->setCurrentIndex(c.Combo1[2]->findText("CI"));
        // Qt emits activated only for a choice by the user, not after setCurrentIndex, so the test
        // sends it itself; the check below relies on it to reach Snd.
        emit c.Combo1[2]->activated(c.Combo1[2]->currentIndex());
        EXPECT_EQ(Snd.CloudType(3), "CI");

        // The new layer lies below the one above it: refused, the window stays.
        prompts.clear();
        // One answer for the single warning expected; the recorded services are emptied next so
        // that only its beep is found.
        prompts.answer(platform::answer::OK);
        services.requests.clear();
        c.cmdOK->click();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "Warning ...");
        EXPECT_EQ(prompts.asked()[0].text,
                  "Cloud layers can not overlap, however\radjacent base/tops can be identical.\r\n\r\nFix cloud levels 2 or "
                  "3 before continuing.");
        EXPECT_EQ(services.requests, std::vector<std::string>{"Beep"});
        // The refusal is also passed on through MSG, which outlives the message box.
        EXPECT_EQ(Words.MSG, "error");
        EXPECT_TRUE(c.isVisible());
        // A base equal to the top below passes.
        c.txtBaseHgt[2]->setText("120");
        c.txtTopHgt[2]->setText("250");
        c.cmdOK->click();
    });
    // The two spaces after "CI" are the sky cover that was never chosen; Apply accepts the layer
    // without it.
    EXPECT_EQ(Layers(), (std::vector<std::string>{"ST BKN 700-1400", "AC SCT 9000-12000", "CI  12000-25000"}));
    EXPECT_EQ(Snd.CloudMode, "MANUAL");
}

TEST_F(CloudsWindowTest, TheAutomaticLayersAskBeforeAnEditIsLostAndCancelBringsTheManualOnesBack) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    sample = oun;
    SoundingWindow& w = OpenSounding();
    const std::vector<Layer> entered = {{"SC", "BKN", 2000, 4000}};
    SetLayers("MANUAL", entered);
    WhileOpen(w, [&](Clouds& c) {
        // The edit is what makes the switch ask: it turns 4000 into 4500 feet and marks the layers
        // as changed.
        c.txtTopHgt[0]->setText("45");
        // No keeps the manual layers and the edit.
        prompts.answer(platform::answer::No);
        c.SSOption1->click();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].text, "If you continue, any cloud layer changes will be lost.\rDo you want to continue?");
        EXPECT_EQ(prompts.asked()[0].title, "Warning");
        EXPECT_EQ(Snd.CloudMode, "MANUAL");
        // The click has already moved the option button to Automatic, so answering No has to move
        // it back.
        EXPECT_TRUE(c.SSOption2->isChecked());
        EXPECT_EQ(Snd.CloudTop(1), 4500);
        EXPECT_TRUE(c.txtTopHgt[0]->isEnabled());
        // Yes: the layers the sounding holds, shown locked.
        prompts.answer(platform::answer::Yes);
        c.SSOption1->click();
        EXPECT_EQ(Snd.CloudMode, "AUTO");
        // How many layers the automatic mode holds depends on the sounding, so only the limit of
        // the table is checked.
        EXPECT_LE(Snd.CloudCount, kCloudRows);
        // Str puts a blank before a number that is not negative, so the text before it ends
        // without one.
        EXPECT_EQ(c.Label3->text().toStdString(), "VELT found" + vb::Str(Snd.CloudCount) + " cloud layers.");
        EXPECT_FALSE(c.Label3->isHidden());
        for (int k = 0; k < kCloudRows; ++k) {
            EXPECT_TRUE(c.cmdAdd[k]->isHidden()) << k;
            EXPECT_FALSE(c.txtBaseHgt[k]->isEnabled()) << k;
        }
        EXPECT_TRUE(c.cmdOK->isEnabled());
        c.cmdCancel->click();
    });
    EXPECT_EQ(Snd.CloudMode, "MANUAL");
    // Cancel goes back to the layers from before the window opened, so the top is 4000 again and
    // not the edited 4500.
    EXPECT_EQ(Layers(), (std::vector<std::string>{"SC BKN 2000-4000"}));
}

// Where a word of a heading is drawn, in the window's pixels: the nearest shown label above
// `under` that carries the word, the text's alignment in its contents and the advance of what
// stands before the word. Empty when no such label carries it.
std::pair<int, int> WordSpan(const QWidget& window, const QString& word, const QRect& under) {
    // Among the labels that qualify, the one with the greatest top wins, which is the heading
    // closest above the column.
    const QLabel* heading = nullptr;
    int headingTop = -1;
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        // The word boundaries keep a heading from matching inside a longer word. The word goes
        // into the pattern unescaped, so it must not hold characters special to regular
        // expressions.
        if (!l->isVisibleTo(&window) || !l->text().contains(QRegularExpression("\\b" + word + "\\b"))) continue;
        const QRect r(l->mapTo(&window, QPoint(0, 0)), l->size());
        // A label may reach up to two pixels into the control and still count as standing above
        // it.
        if (r.bottom() <= under.top() + 2 && r.top() > headingTop) heading = l, headingTop = r.top();
    }
    if (const QLabel* l = heading) {
        const QString text = l->text();
        const qsizetype at = text.indexOf(QRegularExpression("\\b" + word + "\\b"));
        const QFontMetrics m = l->fontMetrics();
        const QRect inside = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        int left = inside.left();
        const int whole = m.horizontalAdvance(text);
        // The free room decides where the text starts: in a width of 100, a text 60 wide begins 20
        // pixels in when centred and 40 when right-aligned. Left-aligned text starts at the edge.
        if (l->alignment() & Qt::AlignHCenter) left += (inside.width() - whole) / 2;
        else if (l->alignment() & Qt::AlignRight) left += inside.width() - whole;
        left += m.horizontalAdvance(text.left(at));
        const int x = l->mapTo(&window, QPoint(left, 0)).x();
        return {x, x + m.horizontalAdvance(word)};
    }
    // An end of 0 is the sign for "not found" that the caller tests.
    return {0, 0};
}

// Each heading of the layer table stands over its column: the middle of the word lies within
// the column's first control.
std::vector<std::string> HeadingsOffTheirColumns(const Clouds& c) {
    // Gathers a description for each misplaced heading, so a failed comparison with the empty list
    // prints the word and both pixel ranges.
    std::vector<std::string> off;
    const std::pair<const char*, const QWidget*> columns[] = {
        {"Type", c.Combo1[0]}, {"Base", c.txtBaseHgt[0]}, {"Sky", c.Combo2[0]}, {"Top", c.txtTopHgt[0]}};
    for (const auto& [word, control] : columns) {
        const QRect under(control->mapTo(&c, QPoint(0, 0)), control->size());
        const auto [from, to] = WordSpan(c, word, under);
        // Only the middle counts, so a word wider than its narrow box still passes: a word at 40
        // to 60 has its middle at 50, which must lie within the control.
        const int middle = (from + to) / 2;
        if (to == 0 || middle < under.left() || middle > under.right())
            off.push_back(std::string(word) + " at " + std::to_string(from) + "-" + std::to_string(to) +
                          ", its column at " + std::to_string(under.left()) + "-" + std::to_string(under.right()));
    }
    return off;
}

// Every control fits at the default font with the automatic layers' count, the typical clouds
// and the icing note shown, and the table takes the room of a larger window.
TEST_F(CloudsWindowTest, EveryControlFitsAndTheTableGrowsWithTheWindow) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    sample = oun;
    SoundingWindow& w = OpenSounding();
    // The two methods show different notes and options, so the layout has to be checked with both.
    for (int16_t ice : {0, 1}) {
        SCOPED_TRACE(ice);
        Pgm.IceType = ice;
        // The automatic mode makes the count label appear, the extra control that must not cover
        // its neighbour.
        SetLayers("AUTO", {{"ST", "FEW", 100, 500}, {"CU", "SCT", 1500, 3000}});
        WhileOpen(w, [&](Clouds& c) {
            ASSERT_TRUE(c.Label3->isVisible());
            QApplication::processEvents();  // the relayout the last texts asked for
            EXPECT_EQ(test::ControlsThatDoNotFit(c), std::vector<std::string>{});
            EXPECT_EQ(HeadingsOffTheirColumns(c), std::vector<std::string>{});
            EXPECT_FALSE(c.SSOption1->geometry().intersects(c.Label3->geometry()))
                << "the count stands beside Automatic";
            c.cmdClouds->click();
            QApplication::processEvents();
            EXPECT_EQ(test::ControlsThatDoNotFit(c), std::vector<std::string>{}) << "with the typical clouds";
            // Measured after the side panel has opened, so the growth checked below comes from the
            // resize alone.
            const QSize table = c.SSFrame1->size();
            c.resize(c.width() + 400, c.height() + 300);
            QApplication::processEvents();
            EXPECT_GT(c.SSFrame1->width(), table.width());
            EXPECT_GT(c.SSFrame1->height(), table.height());
            EXPECT_EQ(test::ControlsThatDoNotFit(c), std::vector<std::string>{}) << "in a larger window";
            EXPECT_EQ(HeadingsOffTheirColumns(c), std::vector<std::string>{}) << "in a larger window";
            // One pixel of difference is allowed, since the centre of an even height is rounded.
            for (int k = 0; k < kCloudRows; ++k)
                EXPECT_LE(std::abs(c.cmdAdd[k]->geometry().center().y() - c.Combo1[k]->geometry().center().y()), 1)
                    << "Add beside its layer " << k;
            c.close();
        });
    }
}

TEST_F(CloudsWindowTest, AnIcingMethodOtherThanSmithFeddesHidesThePrecipitationChoice) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    sample = oun;
    SoundingWindow& w = OpenSounding();
    for (int16_t ice : {0, 1}) {
        SCOPED_TRACE(ice);
        Pgm.IceType = ice;
        SetLayers("MANUAL", {{"NS", "OVC", 2000, 9000}});
        Snd.PrecipMode = "AUTO";
        WhileOpen(w, [&](Clouds& c) {
            // With IceType 0 the three precipitation options stay; with 1 they are hidden and the
            // label explains why.
            for (QRadioButton* o : {c.SSOption3, c.SSOption4, c.SSOption5}) EXPECT_EQ(o->isHidden(), ice != 0);
            EXPECT_EQ(c.Label2->text().toStdString(), std::string("Currently selected icing methodology is: ") +
                                                          (ice == 0 ? "Smith-Feddes" : "USAF") + ".  ");
            if (ice == 0) {
                EXPECT_TRUE(c.Label4->font().bold());
                // Only the start of the text is compared.
                EXPECT_EQ(c.Label4->text().toStdString().rfind("Precipitating ...  ", 0), 0u);
            } else {
                EXPECT_EQ(c.Label4->text().toStdString(),
                          "Precipitation type is only used for Smith-Feddes icing methodology.");
            }
            c.close();
        });
    }
}

// One sounding of a file of GTS bulletins, the station's, picked from the file's listing.
struct StationChooser : SoundingSelector {
    std::string wanted;
    long chosen = 0;
    SelectorAnswer ChooseSounding(const std::string&) override {
        // Takes the first listing line that contains `wanted` and stops there. `chosen` stays 0
        // when no line matches, and it is kept after the call so that the test can check it.
        for (long i = 1; i <= Index.NumVelts && chosen == 0; ++i)
            if (Index.SoundingList(i).find(wanted) != std::string::npos) chosen = i;
        return {chosen, false};
    }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

TEST_F(CloudsWindowTest, SaveOfOneSoundingOfABulletinFileWarnsAsksAndWritesTheLayersIntoTheRawFile) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    // A copy: Save writes the data file itself.
    sample = Paths.DriveD + "gts_TEMP_PILOT_part1.txt";
    fs::copy_file(gts, sample);
    StationChooser chooser;
    chooser.wanted = "74004";
    // Must be in place before the sounding is opened, because loading the file is what asks for
    // the choice.
    const ScopedSelector selector(chooser);
    SoundingWindow& w = OpenSounding();
    ASSERT_GT(chooser.chosen, 0);
    ASSERT_GT(Index.NumVelts, 1);
    // Save writes to this folder under the sounding's name. Asserting the path stops the test
    // before anything could be written outside the temporary directory.
    ASSERT_EQ(Paths.DriveD, dir.path() + "/data/");
    // The question about the format change only has a point when the loaded file is not RAW
    // already.
    ASSERT_NE(Load.FileFormat, "RAW");
    const std::string name = Snd.VELTNAME;
    const std::string file = Paths.DriveD + name;
    const std::string before = test::ReadAll(sample);
    const long soundings = Index.NumVelts;
    // Set by hand so that the clearing of the mark by Save can be seen at the end.
    MainView.Menus.Check("mnuAutoLoad", true);
    SetLayers("MANUAL", {{"ST", "BKN", 500, 1500}, {"CU", "SCT", 3000, 6000}});

    // The warning of the many soundings, then No at the format question: nothing written.
    WhileOpen(w, [&](Clouds& c) {
        // The first answer passes the warning about the many soundings, the second declines the
        // new format.
        prompts.answer(platform::answer::Yes).answer(platform::answer::No);
        c.cmdSave->click();
        ASSERT_EQ(prompts.asked().size(), 2u);
        EXPECT_EQ(prompts.asked()[1].title, "Impending Format Change . . .");
        EXPECT_EQ(prompts.asked()[1].text, name + " is currently in the " + Load.FileFormat + " format.\r\n\r\n" +
                                               "This procedure will save the sounding data in the RAW format.\r\n\r\n" +
                                               "Do you wish to continue?");
        EXPECT_EQ(prompts.asked()[1].style, platform::style::YesNo + platform::style::Exclamation + platform::style::HelpButton);
        // After No the data file, the number of soundings and the open window are all as before,
        // so the same button can be tried again.
        EXPECT_EQ(test::ReadAll(sample), before);
        EXPECT_EQ(Index.NumVelts, soundings);
        EXPECT_TRUE(c.isVisible());
        prompts.clear();
        prompts.answer(platform::answer::Yes).answer(platform::answer::Yes);
        // A completed Save closes the window itself; nothing else in this callback does, and
        // WhileOpen checks that it is gone.
        c.cmdSave->click();
    });
    ASSERT_TRUE(fs::exists(file));
    // The file now holds one sounding in place of the whole bulletin listing, and the index
    // follows.
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_FALSE(MainView.Menus.Checked("mnuAutoLoad"));
    // The file gives the layers back.
    SetLayers("MANUAL", {});
    // LoadRAW reads the file named here. The layers were emptied just before, so those found
    // afterwards come from the file.
    Paths.DriveFileName = file;
    LoadRAW("NO");
    EXPECT_EQ(Layers(), (std::vector<std::string>{"ST BKN 500-1500", "CU SCT 3000-6000"}));
}

TEST_F(CloudsWindowTest, ARightPressOnTheToolbarsCloudButtonOpensTheTableOfEnteredLayers) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    sample = oun;
    // The toolbar's window is installed for this test only.
    const ToolbarWindowHooks keptWindow = ToolbarWindow;
    const auto keptToolbar = AnalyzeToolbar;
    InstallToolSkewT();
    SoundingWindow& w = OpenSounding();
    platform::FindMenuItem(&w, "mnuAnalyze")->trigger();
    QApplication::processEvents();
    platform::Form* bar = platform::Forms::Find(kToolbarForm);
    ASSERT_NE(bar, nullptr);
    auto* cloud = bar->findChild<QPushButton*>("cmdCloud");
    ASSERT_NE(cloud, nullptr);
    SetLayers("MANUAL", {{"SC", "BKN", 2000, 4000}});
    WhileOpen(
        w,
        [&](Clouds& c) {
            // The toolbar steps aside while the table is open and is visible again once it has
            // closed.
            EXPECT_FALSE(ToolbarWindow.Visible());
            EXPECT_EQ(Text(c.txtBaseHgt[0]), "20");
            c.cmdCancel->click();
        },
        [&] {
            QMouseEvent e(QEvent::MouseButtonPress, QPointF(4, 4), cloud->mapToGlobal(QPointF(4, 4)), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
            // sendEvent delivers the press directly and returns only after the table has closed,
            // which is why it is passed as the opening action.
            QApplication::sendEvent(cloud, &e);
        });
    EXPECT_TRUE(ToolbarWindow.Visible());
    // The toolbar window is unloaded while its own hooks are still installed; the former ones come
    // back after that.
    platform::Forms::Unload(kToolbarForm);
    ToolbarWindow = keptWindow;
    AnalyzeToolbar = keptToolbar;
}


// The mixing prompt, as the interactive mixing shows it.
class MixPromptTest : public CloudsWindowTest {
protected:
    void SetUp() override {
        CloudsWindowTest::SetUp();
        // The mixing choice is kept in Sys and would otherwise carry over from one test to the
        // next.
        Sys = {};
        InstallMixPrompt();
    }
    void TearDown() override {
        // Removes the prompt's hook first, so nothing can open it while the main window is being
        // closed.
        Mixing.DALRmixer = nullptr;
        Sys = {};
        CloudsWindowTest::TearDown();
    }
    // `open` shows the prompt; `inside` runs once it shows.
    static void WhilePrompted(const std::function<void()>& open, const std::function<void(DALRmixer&)>& inside) {
        // The same timer scheme as in WhileOpen, for the mixing prompt: `open` blocks while the
        // prompt is up, and `inside` has to close it.
        bool seen = false;
        std::function<void()> look = [&] {
            auto* m = dynamic_cast<DALRmixer*>(platform::Forms::Find("DALRmixer"));
            if (!m || !m->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*m);
        };
        QTimer::singleShot(10, look);
        open();
        EXPECT_TRUE(seen);
        EXPECT_FALSE(platform::Forms::IsLoaded("DALRmixer"));
    }
};

TEST_F(MixPromptTest, OnlyAnEditedSurfaceDewPointOffersToMixTheDewPointsToo) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    sample = oun;
    OpenSounding();
    // The cases below rest on this value: a kept dew point of 21.0 equals the surface value and
    // counts as unedited, while 19.5 differs from it.
    ASSERT_FLOAT_EQ(Snd.DPT(1), 21.0f);
    const struct {
        const char* what;
        float kept;
        bool second;  // the dew-point choice offered and selected
        int16_t after;
    } cases[] = {{"dew point as kept", 21.0f, false, 1}, {"dew point edited", 19.5f, true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from 2 shows both results: without an edit the prompt falls back to 1, with an
        // edit 2 remains.
        Sys.DALRMixOption = 2;
        WhilePrompted([&] { Mixing.DALRmixer(c.kept); }, [&](DALRmixer& m) {
            EXPECT_EQ(m.windowTitle().toStdString(), " Mix DALR Layer");
            // The first use opens where no settings file says otherwise.
            EXPECT_EQ(m.pos(), QPoint(3000 / 15, 2000 / 15));
            EXPECT_EQ(m.MixOpt2->isEnabled(), c.second);
            EXPECT_EQ(m.MixOpt2->isChecked(), c.second);
            EXPECT_EQ(m.MixOpt1->isChecked(), !c.second);
            // The refusal is already in place while the prompt is open, so only the Mix button can
            // turn it into "GoMix".
            EXPECT_EQ(Words.MSG, "NoMix");
            m.MixCmd1->click();
        });
        EXPECT_EQ(Words.MSG, "GoMix");
        EXPECT_EQ(Sys.DALRMixOption, c.after);
    }
    // A choice made in the window stays whatever the answer.
    WhilePrompted([] { Mixing.DALRmixer(19.5f); }, [](DALRmixer& m) {
        m.MixOpt1->click();
        m.MixCmd2->click();
    });
    EXPECT_EQ(Words.MSG, "NoMix");
    EXPECT_EQ(Sys.DALRMixOption, 1);
}

TEST_F(MixPromptTest, TheCloseBoxLeavesTheSoundingAndMixMixesIt) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    sample = oun;
    OpenSounding();
    const float kept = Snd.DPT(1);
    Snd.TMP(1) += 6;
    // Copied after the surface was warmed, so the comparison after the close box expects the
    // warmer value, not the one first loaded.
    const auto before = Snd.TMP;
    const long levels = Snd.PresLvl;
    // The dew point itself is not edited, so the prompt offers the temperature choice only.
    double value = kept;
    WhilePrompted([&] { MixDALR(1, value); }, [](DALRmixer& m) { m.close(); });
    EXPECT_EQ(Snd.PresLvl, levels);
    for (long i = 1; i <= levels; ++i) EXPECT_EQ(Snd.TMP(i), before(i)) << i;

    value = kept;
    WhilePrompted([&] { MixDALR(1, value); }, [](DALRmixer& m) { m.MixCmd1->click(); });
    // The level above the surface now lies on the dry adiabat of the warmer surface.
    const double theta = (Snd.TMP(1) + 273.16) * std::pow(1000.0 / Snd.PRS(1), 0.2856);
    // Potential temperature is carried from the surface to the next level and turned back into a
    // temperature. For 30 degrees at 1000 hPa it is 303.16 K, which gives about 21.0 degrees at
    // 900 hPa.
    EXPECT_NEAR(Snd.TMP(2), theta / std::pow(1000.0 / Snd.PRS(2), 0.2856) - 273.16, 0.05);
    // Makes sure that the level was really moved and did not already lie on that adiabat.
    EXPECT_NE(Snd.TMP(2), before(2));
}

}  // namespace
}  // namespace velt
