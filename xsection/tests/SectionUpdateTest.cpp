// Auto-Update This Cross-Section, offscreen through the section window's File menu: a distance
// section of coded soundings from a copy of the real GTS collection rebuilt from the copy as
// it is now, its refusals and failures, and the confirmation window's answers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "core/DiagramLayout.h"
#include "core/ProgramState.h"
#include "platform/Forms.h"
#include "platform/ScreenPointer.h"
#include "xsection/LiveSectionState.h"
#include "xsection/SectionCommands.h"
#include "xsection/SectionUpdate.h"
#include "xsection/SectionViewFiles.h"
#include "xsection/tests/TexasSectionWindow.h"
#include "xsection/ui/CrossSectionForm.h"
#include "xsection/ui/CrossSectionUpdateForm.h"
#include "xsection/ui/CrossSectionXForm.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;
constexpr int kOK = platform::answer::OK;

class SectionUpdateTest : public TexasSectionWindowTest {
protected:
    void SetUp() override {
        TexasSectionWindowTest::SetUp();
        XUpdate = {};
        XView = {};
    }
    void TearDown() override {
        TexasSectionWindowTest::TearDown();
        XUpdate = {};
        XView = {};
    }
    // The coded collection copied into its own data folder.
    std::string CopyCollection(const std::string& gts) {
        fs::create_directories(dir.file("data"));
        const std::string copy = dir.file("data/gts.txt");
        fs::copy_file(gts, copy, fs::copy_options::overwrite_existing);
        return copy;
    }
    // A distance section (or a time section) of the wanted stations (or listing lines) of
    // `source`, saved by the create dialog as `name` in the section folder.
    void BuildSection(const std::string& source, std::vector<std::string> stations, const std::string& name,
                      bool time = false) {
        OpenCreateDialog();
        if (time) SSOption2_Click();
        else SSOption1_Click();
        cmdStart_Click();
        choose.wanted = std::move(stations);
        choose.answerFiles({source});
        cmdADD_Click();
        choose.answerFiles({dir.file(name)});
        cmdSAVE_Click();
        ASSERT_EQ(Words.MSG, "PlotNewX") << ::testing::PrintToString(choose.messages());
        ResetSection();
        RegisterSectionWindows();  // the window links again, as the program has them
        Paths.DriveX = dir.path() + "/";
        choose.clear();
    }
    CrossSectionForm& OpenWindow(const std::string& name) {
        auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
        w.endProgram = [] {};
        choose.answerFiles({dir.file(name)});
        mnuOpenSection_Click();
        EXPECT_EQ(Words.DataSet_s, name);
        choose.clear();
        return w;
    }
    // Ctrl+A through the menu; `inDialog` runs on the confirmation window when it opens (it
    // must close it), and the dialog's opening is recorded.
    void Update(CrossSectionForm& w, std::function<void(CrossSectionUpdateForm&)> inDialog) {
        dialogShown = false;
        QTimer::singleShot(0, [&] {
            auto* d = dynamic_cast<CrossSectionUpdateForm*>(platform::Forms::Find(kUpdateDialogName));
            if (!d) return;
            dialogShown = true;
            if (inDialog) inDialog(*d);
            else d->CancelButton->click();
        });
        const auto a = w.menus().Actions.find("mnuUpdateSection");
        ASSERT_NE(a, w.menus().Actions.end());
        EXPECT_EQ(a->second->shortcut(), QKeySequence("Ctrl+A"));
        a->second->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(platform::Forms::IsLoaded(kUpdateDialogName));
    }
    static void Go(CrossSectionUpdateForm& d) { d.OKButton->click(); }
    // Update with one box answered; whether the create window opened at the end (it is closed
    // as soon as it shows), and the colour the section window showed then in the middle of its
    // plotting area (plotCentre).
    bool UpdateSeeingTheCreateWindow(CrossSectionForm& w) {
        bool shown = false;
        const auto show = XWindowLinks.ShowCreateDialog;
        XWindowLinks.ShowCreateDialog = [&] {
            QTimer::singleShot(0, [&] {
                shown = platform::Forms::IsLoaded(kCreateDialogName);
                const platform::ImageSurface& s = w.surface();
                plotCentre = s.shown().pixel(static_cast<int>((Layout.DiagLeft + Layout.DiagWidth / 2) / s.TwipsPerPixelX()),
                                             static_cast<int>((Layout.DiagTop + Layout.DiagBottom) / 2 / s.TwipsPerPixelY()));
                platform::Forms::Unload(kCreateDialogName);
            });
            show();
        };
        choose.answer(kOK);
        Update(w, Go);
        XWindowLinks.ShowCreateDialog = show;
        return shown;
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> t;
        for (const auto& q : choose.asked()) t.push_back(q.title);
        return t;
    }
    std::vector<std::string> Infos() const {
        std::vector<std::string> out;
        for (long i = 1; i <= Section.iSetX; ++i) out.push_back(XData.InfoX(i));
        return out;
    }
    bool dialogShown = false;
    QRgb plotCentre = 0;
};

void Replace(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = ReadAll(path);
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(SectionUpdateTest, AStationGoneFromTheBulletinKeepsItsPlaceAndTheOthersAreRenewed) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string copy = CopyCollection(gts);
    BuildSection(copy, {"72250", "72251", "72249", "72261", "72265"}, "five.crx");
    auto& w = OpenWindow("five.crx");
    ASSERT_EQ(Section.iSetX, 5);
    const std::vector<std::string> before = Infos();
    const std::string oldBytes = ReadAll(dir.file("five.crx"));
    // The third station's bulletins are no longer in the file.
    Replace(copy, "72249", "72299");
    Live.Mask1 = 5;  // a live file mask left from an earlier section

    choose.answer(kOK).answer(kOK);
    Update(w, Go);
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Missing sounding ...", "Update complete ..."}));
    ASSERT_EQ(choose.asked().size(), 2u);
    EXPECT_EQ(choose.asked()[0].text, "The sounding listed below could not be found in " + copy + "\r\n\r\n" +
                                          PlaceholderInfo(before[2]));
    EXPECT_EQ(choose.asked()[1].text, "five.crx has been successfully updated with 4 new soundings.");
    // The rewritten file: five soundings in the old order, the third empty (the window, reloaded,
    // shows the four that have levels).
    const std::string now = ReadAll(dir.file("five.crx"));
    EXPECT_TRUE(now != oldBytes);
    EXPECT_NE(now.find("\"Files included = 0005\""), std::string::npos);
    std::vector<std::size_t> at;
    for (const std::string& info : {before[0], before[1], PlaceholderInfo(before[2]), before[3], before[4]})
        at.push_back(now.find("\"" + info + "\""));
    for (std::size_t k = 0; k < at.size(); ++k) {
        EXPECT_NE(at[k], std::string::npos) << k;
        if (k > 0) {
            EXPECT_LT(at[k - 1], at[k]) << k;
        }
    }
    EXPECT_EQ(Infos(), (std::vector<std::string>{before[0], before[1], before[3], before[4]}));
    EXPECT_EQ(XUpdate.UpdateRunning, 0);
    EXPECT_EQ(XUpdate.AutoUpdateFlag, 0);
    EXPECT_EQ(Live.Mask1, 0);
    EXPECT_FALSE(XUpdate.PanelVisible);
    EXPECT_EQ(Paths.DriveD.find(dir.file("data")), std::string::npos) << "the data folder is put back";
}

// The last station gone from the bulletin: its empty place ends the rewritten dataset, which
// opens again with the two soundings that have levels.
TEST_F(SectionUpdateTest, AStationGoneAtTheEndKeepsItsPlaceAndTheSectionOpensAgain) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string copy = CopyCollection(gts);
    BuildSection(copy, {"72250", "72251", "72249"}, "three.crx");
    auto& w = OpenWindow("three.crx");
    ASSERT_EQ(Section.iSetX, 3);
    const std::vector<std::string> before = Infos();
    Replace(copy, "72249", "72299");
    choose.answer(kOK).answer(kOK);
    Update(w, Go);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Missing sounding ...", "Update complete ..."}));
    EXPECT_NE(ReadAll(dir.file("three.crx")).find("\"Files included = 0003\""), std::string::npos);
    EXPECT_EQ(Infos(), (std::vector<std::string>{before[0], before[1]}));
    EXPECT_EQ(Words.DataSet_s, "three.crx") << "the rewritten dataset is open";
}

// The update rewrites the dataset from its work files without a progress bar: while the
// joined text is copied into the dataset file the pointer is the hourglass.
TEST_F(SectionUpdateTest, TheDatasetIsRewrittenUnderTheHourglass) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string copy = CopyCollection(gts);
    BuildSection(copy, {"72250", "72251", "72249", "72261"}, "four.crx");
    auto& w = OpenWindow("four.crx");
    ASSERT_EQ(Section.iSetX, 4);
    const std::string dataset = dir.file("four.crx");
    const std::string oldBytes = ReadAll(dataset);
    const std::string joined = Paths.DriveUser + "TempFile";
    fs::remove(joined);
    Replace(copy, "72249", "72299");
    // The pointers asked for once the segments are joined and before the dataset file changes.
    std::vector<int> whileCopied;
    platform::ScopedPointerDisplay shown([&](int p) {
        if (fs::exists(joined) && ReadAll(dataset) == oldBytes) whileCopied.push_back(p);
    });
    choose.answer(kOK).answer(kOK);
    Update(w, Go);
    ASSERT_EQ(Titles(), (std::vector<std::string>{"Missing sounding ...", "Update complete ..."}));
    EXPECT_NE(ReadAll(dataset), oldBytes);
    EXPECT_EQ(whileCopied, std::vector<int>{platform::kBusyPointer});
    EXPECT_EQ(platform::ProgramPointer(), platform::kDefaultPointer);
}

// What leaves the dataset file as it was, each with its one message.
TEST_F(SectionUpdateTest, RefusalsAndFailuresLeaveTheDatasetAsItWas) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string copy = CopyCollection(gts);
    BuildSection(copy, {"72250", "72251"}, "two.crx");
    const std::string two = ReadAll(dir.file("two.crx"));
    const struct {
        const char* what;
        std::function<std::string()> dataset;  // the bytes of the section to update
        const char* title;
        std::string text;
    } cases[] = {
        {"an information line that does not begin with a station number",
         [&] {
             std::string b = two;
             b.replace(b.find("\"72251"), 6, "\"  at ");
             return b;
         },
         "Update error ...", "VELT error No. 1945"},
        {"the first source file no longer there",
         [&] {
             std::string b = two;
             for (std::size_t at = b.find("gts.txt"); at != std::string::npos; at = b.find("gts.txt", at))
                 b.replace(at, 7, "gone.txt");
             return b;
         },
         "Missing datafile ...",
         "The new 'gone.txt' file of sounding data could not be found.\r\n\r\nBe sure it is located in your "
         "sounding data directory ... " +
             dir.file("data") + "/"},
        {"a section of another kind than coded",
         [&] {
             std::string b = two;
             for (std::size_t at = b.find("\"CODED\""); at != std::string::npos; at = b.find("\"CODED\"", at))
                 b.replace(at, 7, "\"RAW\"");
             return b;
         },
         "Mixed dataset ...",
         "Automatic cross-section updating can only be accomplished if a\nDistance-Base Cross-Section's soundings "
         "are from a single WMO-CODED file,\nor Time-Base Cross-Section's soundings are from BUFKIT or MAPS files."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.dataset();
        dir.write("case.crx", bytes);
        auto& w = OpenWindow("case.crx");
        choose.answer(kOK);
        Update(w, Go);
        ASSERT_EQ(choose.asked().size(), 1u) << ::testing::PrintToString(choose.messages());
        EXPECT_EQ(choose.asked()[0].title, c.title);
        EXPECT_EQ(choose.asked()[0].text, c.text);
        EXPECT_TRUE(ReadAll(dir.file("case.crx")) == bytes);
        choose.clear();
    }

    // One station (the two-station section cut after its first sounding): the window does not
    // open it, so there is nothing to update: the command is off and the file stays as it was.
    std::string one = two.substr(0, two.find("\r\n\"CODED\",\"gts.txt\"", two.find("\"CODED\"")) + 2);
    one.replace(one.find("Files included = 0002"), 21, "Files included = 0001");
    dir.write("one.crx", one);
    auto& w = platform::Forms::Load<CrossSectionForm>(kSectionFormName);
    choose.answerFiles({dir.file("one.crx")}).answer(kOK);
    mnuOpenSection_Click();
    ASSERT_EQ(choose.messages(), std::vector<std::string>{"Insufficient data found."});
    choose.clear();
    EXPECT_FALSE(w.menus().Actions.at("mnuUpdateSection")->isEnabled());
    EXPECT_TRUE(ReadAll(dir.file("one.crx")) == one);
}

// The confirmation: Cancel and the close box change nothing; a click of the box, even undone,
// with Update stops the question, also after the window's settings were saved and read again.
TEST_F(SectionUpdateTest, TheConfirmationAndItsDoNotAskAgainBox) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string copy = CopyCollection(gts);
    BuildSection(copy, {"72250", "72251"}, "two.crx");
    const std::string two = ReadAll(dir.file("two.crx"));
    auto& w = OpenWindow("two.crx");
    std::string caption, help;
    Update(w, [&](CrossSectionUpdateForm& d) {
        caption = d.windowTitle().toStdString();
        d.Check1->click();
        d.CancelButton->click();
    });
    EXPECT_EQ(caption, " Cross-Section Auto-Update . . .");
    EXPECT_EQ(XView.UpdateNoticeOff, 0);
    EXPECT_TRUE(choose.asked().empty());
    EXPECT_TRUE(ReadAll(dir.file("two.crx")) == two);

    Update(w, [](CrossSectionUpdateForm& d) { d.close(); });
    EXPECT_TRUE(dialogShown);
    EXPECT_EQ(XView.UpdateNoticeOff, 0);
    EXPECT_TRUE(choose.asked().empty());
    EXPECT_TRUE(ReadAll(dir.file("two.crx")) == two);

    const auto written = fs::last_write_time(dir.file("two.crx"));
    choose.answer(kOK);
    Update(w, [](CrossSectionUpdateForm& d) {
        d.Check1->click();
        d.Check1->click();
        d.OKButton->click();
    });
    EXPECT_EQ(XView.UpdateNoticeOff, -1);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Update complete ..."});
    EXPECT_NE(fs::last_write_time(dir.file("two.crx")), written) << "the dataset is written again";

    // The choice survives the window's settings file; the next update asks nothing.
    SaveCrossSection("");
    XView = {};
    GetCrossSection("");
    EXPECT_EQ(XView.UpdateNoticeOff, -1);
    choose.clear();
    choose.answer(kOK);
    Update(w, nullptr);
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Update complete ..."});
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

// A coded file that now holds fewer than two of the section's stations: a section made only of
// empty places could not be opened again, so the file is left as it was.
TEST_F(SectionUpdateTest, ABulletinWithoutTwoOfTheStationsLeavesTheSectionAsItWas) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const struct {
        const char* what;
        std::vector<std::string> gone;
    } cases[] = {
        {"none of the three", {"72250", "72251", "72249"}},
        {"only the first", {"72251", "72249"}},
    };
    BuildSection(CopyCollection(gts), {"72250", "72251", "72249"}, "three.crx");
    const std::string bytes = ReadAll(dir.file("three.crx"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string copy = CopyCollection(gts);
        dir.write("three.crx", bytes);
        auto& w = OpenWindow("three.crx");
        ASSERT_EQ(Section.iSetX, 3);
        // Numbers that no station of the file has.
        for (std::size_t k = 0; k < c.gone.size(); ++k) Replace(copy, c.gone[k], "7299" + std::to_string(k + 1));
        for (std::size_t k = 0; k <= c.gone.size(); ++k) choose.answer(kOK);
        Update(w, Go);
        std::vector<std::string> titles(c.gone.size(), "Missing sounding ...");
        titles.push_back("Update error ...");
        EXPECT_EQ(Titles(), titles) << ::testing::PrintToString(choose.messages());
        EXPECT_EQ(choose.messages().back(),
                  "Less than 2 soundings could be found.\r\n\r\nThis cross-section was not updated.");
        EXPECT_TRUE(ReadAll(dir.file("three.crx")) == bytes);
        choose.clear();
        // The section still opens with its three soundings.
        OpenWindow("three.crx");
        EXPECT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
        choose.clear();
    }
}

// A time section of model soundings whose file, caught while a download rewrites it, now lists
// none: the section is not rewritten without its soundings.
TEST_F(SectionUpdateTest, ATimeSectionWhoseFileNowListsNoSoundingIsKept) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    const std::string copy = CopyCollection(gts);
    BuildSection(copy, {"72250", "72251"}, "two.crx");
    std::string b = ReadAll(dir.file("two.crx"));
    // Made a time section of hours: the base, the unit, and 12 hours for the second sounding.
    b.replace(b.find("\"DISTANCE\""), 10, "\"TIME\"");
    const std::size_t unit = b.find(",0,\"\"\r\n", b.find("Files included"));
    b.replace(unit, 7, ",0,\"Hours\"\r\n");
    for (std::size_t at = b.find("\"CODED\",\"gts.txt\""); at != std::string::npos;
         at = b.find("\"CODED\",\"gts.txt\"", at))
        b.replace(at, 17, "\"GSD\",\"nkx.txt\"");
    const std::size_t second = b.find("\r\n", b.find("\"GSD\",\"nkx.txt\"", b.find("\"GSD\",\"nkx.txt\"") + 1));
    b.replace(second - 2, 2, ",12");
    dir.write("time.crx", b);
    auto& w = OpenWindow("time.crx");
    ASSERT_EQ(Section.iSetX, 2) << ::testing::PrintToString(choose.messages());
    // The file as a download leaves it for a moment: emptied before it is written again.
    dir.write("data/nkx.txt", "");
    choose.answer(kOK).answer(kOK);
    Update(w, Go);
    ASSERT_EQ(choose.messages().size(), 2u);
    EXPECT_EQ(choose.messages()[0].rfind("nkx.txt  has one of the following problems ...", 0), 0u) << "the load's own";
    EXPECT_EQ(choose.messages()[1], "Less than 2 soundings could be found.\r\n\r\nThis cross-section was not updated.");
    EXPECT_EQ(choose.asked()[1].title, "Update error ...");
    EXPECT_TRUE(ReadAll(dir.file("time.crx")) == b);
}

}  // namespace
}  // namespace velt::test

namespace velt::test {
namespace {

// The real San Diego archive sounding with two more soundings after it, 12 hours apart.
std::string ThreeArchiveSoundings(const std::string& nkx) {
    const std::string one = ReadAll(nkx);
    const std::string valid = "   RAOB     12     30    JUN   2023";
    std::string text = one;
    for (const char* later : {"   RAOB      0      1    JUL   2023", "   RAOB     12      1    JUL   2023"}) {
        std::string next = one;
        const std::size_t at = next.find(valid);
        if (at == std::string::npos) return {};
        next.replace(at, valid.size(), later);
        text += next;
    }
    return text;
}

// A time section of the three archive soundings, saved by the create dialog as time.crx.
class ArchiveTimeSectionTest : public SectionUpdateTest {
protected:
    void Build(const std::string& nkx) {
        const std::string three = ThreeArchiveSoundings(nkx);
        ASSERT_FALSE(three.empty());
        fs::create_directories(dir.file("data"));
        dir.write("data/nkx.txt", three);
        BuildSection(dir.file("data/nkx.txt"),
                     {"RAOB sounding valid at: 12Z, 30", "RAOB sounding valid at: 0Z, 1 ",
                      "RAOB sounding valid at: 12Z, 1 "},
                     "time.crx", true);
    }
    // The section updated from its file cut to its first `now` soundings.
    void Run(const std::string& nkx, long now);
    // The file now holds its first `n` soundings.
    void Keep(long n) {
        const std::string three = ReadAll(dir.file("data/nkx.txt"));
        std::size_t end = 0;
        for (long k = 0; k < n; ++k) end = three.find("RAOB sounding valid at:", end + 1);
        dir.write("data/nkx.txt", end == std::string::npos ? three : three.substr(0, end));
    }
};

TEST_F(ArchiveTimeSectionTest, AFileThatNowHoldsFewerSoundingsGivesASectionOfThoseAndTheCreateWindow) {
    VELT_REQUIRE_SAMPLE(nkx, "gsd/NKX_obs_2023063012.txt");
    Run(nkx, 2);
}

TEST_F(ArchiveTimeSectionTest, AFileThatNowHoldsOneSoundingGivesThatOneWithoutTheCompletionMessage) {
    VELT_REQUIRE_SAMPLE(nkx, "gsd/NKX_obs_2023063012.txt");
    Run(nkx, 1);
}

void ArchiveTimeSectionTest::Run(const std::string& nkx, long now) {
    Build(nkx);
    auto& w = OpenWindow("time.crx");
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    Keep(now);
    // One sounding left: no completion message, but the window for the intervals still opens.
    const bool createShown = UpdateSeeingTheCreateWindow(w);
    if (now > 1) {
        ASSERT_EQ(choose.asked().size(), 1u) << ::testing::PrintToString(choose.messages());
        EXPECT_EQ(choose.asked()[0].title, "Update complete ...");
        EXPECT_EQ(choose.asked()[0].text, "time.crx has been successfully updated with 2 new soundings,\n"
                                          "but you must first manually set the soundings' time intervals ...\r\n\r\n"
                                          "Press OK to continue.");
        // The plotting area covered in grey while the intervals are set.
        EXPECT_EQ(plotCentre & 0xFFFFFF, 0x808080u);
    } else {
        // The window then redraws the one sounding it has, which a time axis cannot span.
        ASSERT_EQ(choose.asked().size(), 1u) << ::testing::PrintToString(choose.messages());
        EXPECT_EQ(choose.asked()[0].title, "Cross-Section creation error ...");
    }
    EXPECT_TRUE(createShown);
    EXPECT_NE(ReadAll(dir.file("time.crx")).find("\"Files included = 000" + std::to_string(now) + "\""),
              std::string::npos);
}

// A kind that has no decoder here: refused after its listing, the file untouched.
TEST_F(ArchiveTimeSectionTest, ANoaaSectionIsRefusedAndKeptAsItWas) {
    VELT_REQUIRE_SAMPLE(nkx, "gsd/NKX_obs_2023063012.txt");
    Build(nkx);
    std::string b = ReadAll(dir.file("time.crx"));
    for (std::size_t at = b.find("\"GSD\",\"nkx.txt\""); at != std::string::npos; at = b.find("\"GSD\",\"nkx.txt\"", at))
        b.replace(at, 5, "\"NOAA\"");
    dir.write("time.crx", b);
    auto& w = OpenWindow("time.crx");
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    // The listing comes first: the loader, which has no reader of that kind, says so itself.
    choose.answer(kOK).answer(kOK);
    Update(w, Go);
    ASSERT_EQ(choose.asked().size(), 2u) << ::testing::PrintToString(choose.messages());
    EXPECT_NE(choose.asked()[0].text.find("nkx.txt  has insufficient"), std::string::npos);
    EXPECT_EQ(choose.asked()[1].title, "Program limitation");
    EXPECT_EQ(choose.asked()[1].text, "NOAA data can not be updated.  Contact NIV for assistance.");
    EXPECT_TRUE(ReadAll(dir.file("time.crx")) == b);
}

// A time section of three forecast hours of the real BUFKIT file: the update takes the file's
// first three soundings, decoded by the model decoder, and asks for the time intervals.
TEST_F(SectionUpdateTest, AModelTimeSectionIsRebuiltFromTheFirstSoundingsOfItsFile) {
    VELT_REQUIRE_SAMPLE(buf, "bufkit/rap_oun.buf");
    fs::create_directories(dir.file("data"));
    fs::copy_file(buf, dir.file("data/rap_oun.buf"));
    BuildSection(dir.file("data/rap_oun.buf"), {"723570 - OUN  -  03", "723570 - OUN  -  04", "723570 - OUN  -  05"},
                 "model.crx", true);
    const std::string before = ReadAll(dir.file("model.crx"));
    ASSERT_NE(before.find("DTG: 2018-12-19 07:00:00"), std::string::npos);

    auto& w = OpenWindow("model.crx");
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(choose.messages());
    const bool createShown = UpdateSeeingTheCreateWindow(w);
    ASSERT_EQ(choose.asked().size(), 1u) << ::testing::PrintToString(choose.messages());
    EXPECT_EQ(choose.asked()[0].title, "Update complete ...");
    EXPECT_EQ(choose.asked()[0].text.rfind("model.crx has been successfully updated with 3 new soundings,\n", 0), 0u);
    EXPECT_TRUE(createShown);
    const std::string now = ReadAll(dir.file("model.crx"));
    EXPECT_NE(now.find("\"Files included = 0003\""), std::string::npos);
    // The file's first three hours now, in its order.
    const std::size_t h0 = now.find("DTG: 2018-12-19 04:00:00"), h1 = now.find("DTG: 2018-12-19 05:00:00"),
                      h2 = now.find("DTG: 2018-12-19 06:00:00");
    ASSERT_NE(h0, std::string::npos) << now.substr(0, 600);
    ASSERT_NE(h1, std::string::npos);
    ASSERT_NE(h2, std::string::npos);
    EXPECT_LT(h0, h1);
    EXPECT_LT(h1, h2);
    EXPECT_EQ(now.find("DTG: 2018-12-19 07:00:00"), std::string::npos);
}

}  // namespace
}  // namespace velt::test
