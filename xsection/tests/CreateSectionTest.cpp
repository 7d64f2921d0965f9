/*
 * Builds section datasets through the create dialog's own click handlers with scripted answers,
 * and checks what is collected, asked and written. A test usually opens the dialog, picks distance
 * or time and presses Start; an accepted Add then raises Section.iSetX and lengthens the list, and
 * Save writes a .crx file that is read back segment by segment. The dialog, the section and the
 * words are globals shared by these steps, so an answer must be queued before the click that asks
 * for it, and the outcome is read from Words.MSG and XDialog.Unloaded. Some tests step in midway
 * instead: they make the rows and work files by hand, reopen a saved dataset, or replay one line
 * of MultiCross.Dat.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "decoders/LoadCsv.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadDriver.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateSection.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/SectionChecks.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionOpen.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {
namespace {

class CreateSectionTest : public SectionTest {
protected:
    // A queued answer left over means that a box the test counted on never came up, so it fails
    // the test even when the results agree.
    void TearDown() override {
        EXPECT_FALSE(choose.pending()) << "a scripted answer was not asked for";
        SectionTest::TearDown();
    }
    // A new section of the kind chosen, collecting.
    void NewSection(bool time) {
        OpenCreateDialog();
        // The kind comes before Start, because Start stays disabled until an option is clicked.
        // The second option is the time section, the first the distance section.
        if (time) SSOption2_Click();
        else SSOption1_Click();
        cmdStart_Click();
    }
    // Add with the open dialog answered with `path`, and the boxes that follow with `answers`.
    void AddFile(const std::string& path, std::initializer_list<int> answers = {}) {
        // The file dialog is asked first and the message boxes after it, so the answers are queued
        // in that order. The click runs to its end inside the call and leaves no chance to answer
        // later.
        choose.answerFiles({path});
        for (int a : answers) choose.answer(a);
        cmdADD_Click();
    }
    void AddStations(const std::string& path, std::vector<std::string> stations) {
        // For a file holding many stations: the choice has to be in place before AddFile, as it is
        // made during the click.
        choose.wanted = std::move(stations);
        AddFile(path);
    }
    // Header of the dataset last read by Dataset; its stamp goes to ReadSegment with every
    // segment.
    CrxHeader header;
    std::vector<CrxSegment> Dataset(const std::string& path) {
        // The header has to be read first: it gives both the number of segments to read and the
        // stamp they are read by.
        vb::ItemReader in = vb::ItemReader::FromFile(path);
        header = ReadHeader(in);
        std::vector<CrxSegment> s;
        for (long k = 0; k < header.Count(); ++k) s.push_back(ReadSegment(in, header.Stamp));
        // Catches a header count that is too small: a count of 2 over three written segments would
        // leave items behind here.
        EXPECT_TRUE(in.atEndOfItems());
        return s;
    }
    // Texts of the message boxes alone, in the order shown. File dialogs are recorded in asked()
    // too, so its size is not the number of boxes.
    std::vector<std::string> Questions() const {
        std::vector<std::string> m;
        for (const auto& q : choose.asked())
            if (q.kind == "MsgBox") m.push_back(q.text);
        return m;
    }
    bool Asked(const std::string& piece) const {
        for (const auto& m : Questions())
            if (m.find(piece) != std::string::npos) return true;
        return false;
    }
    // Three RAW soundings of one place.
    std::vector<std::string> OnePlace() const {
        // With equal coordinates a time section takes all three without asking about the place.
        // They carry no date-times, which is what makes the hour column appear.
        return {WriteRaw("a.raw", "OUN a", "35.1049,\"N\",97.2621,\"W\""), WriteRaw("b.raw", "OUN b", "35.1049,\"N\",97.2621,\"W\""),
                WriteRaw("c.raw", "OUN c", "35.1049,\"N\",97.2621,\"W\"")};
    }

    // Must be declared before chooseScope, which is built from it and has to be gone before it is
    // destroyed.
    ChoosingPrompts choose;
    platform::ScopedPrompts chooseScope{choose};
};

// The saved file is checked twice: as text lines for the exact form of the header, then as parsed
// segments for the values.
TEST_F(CreateSectionTest, ADistanceSectionOfThreeCodedSoundingsIsSavedWithItsHeaderAndSegments) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    NewSection(false);
    AddStations(gts, {"72250", "72251", "72249"});
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(Questions());
    ASSERT_EQ(XDialog.List1.size(), 3u);
    EXPECT_TRUE(XDialog.cmdSAVE.Enabled);
    // The chosen soundings, in the order chosen, read again one by one.
    const std::vector<std::string> chosen = Lines(dir.file("MultiCross.Dat"));
    // The first line names the folder and file and one line follows for each sounding, so sounding
    // n stands at index n.
    ASSERT_EQ(chosen.size(), 4u);
    EXPECT_NE(chosen[1].find("72250"), std::string::npos);
    EXPECT_NE(chosen[3].find("72249"), std::string::npos);

    const std::string path = dir.file("texas.crx");
    choose.answerFiles({path});
    cmdSAVE_Click();
    EXPECT_EQ(Words.MSG, "PlotNewX");
    EXPECT_TRUE(XDialog.Unloaded);
    EXPECT_EQ(Words.DataSet_s, "texas.crx");

    const std::vector<std::string> lines = Lines(path);
    ASSERT_GE(lines.size(), 3u);
    // Only the four characters after the slash are left open; the rest of the line must match
    // exactly.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"("VELT 6\.9"," CROSS-SECTION DATASET FILE","6946/.{4}","0")"))) << lines[0];
    // The folder becomes part of a pattern, so its dots and plus signs are escaped: the
    // replacement writes a backslash and then the matched character. An unescaped dot would match
    // any character.
    const std::string folder = std::filesystem::path(gts).parent_path().string() + "/";
    EXPECT_TRUE(std::regex_match(lines[1], std::regex("\"\",\"" + std::regex_replace(folder, std::regex(R"([.+])"), R"(\$&)") +
                                                      R"(","Created:  \d{4}-\d\d-\d\d  \d\d:\d\d:\d\d")")))
        << lines[1];
    // The count is padded to four digits, 3 becoming 0003. Direction and time unit stay empty in a
    // distance section; a time section with typed hours fills both.
    EXPECT_EQ(lines[2], "\"SM\",\"DISTANCE\",\"\",\"Files included = 0003\",0,\"\"");
    for (const auto& l : lines) EXPECT_FALSE(l.empty());

    const std::vector<CrxSegment> s = Dataset(path);
    ASSERT_EQ(s.size(), 3u);
    // Expected places in the order the stations were chosen: 72250, 72251, 72249. Longitudes are
    // positive, with the hemisphere kept beside them as W.
    const double lat[] = {25.91, 27.76, 32.83}, lon[] = {97.41, 97.50, 97.30};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(s[k].Lat, lat[k], 1e-9);
        EXPECT_EQ(s[k].LatHem, "N");
        EXPECT_NEAR(s[k].Lon, lon[k], 1e-9);
        EXPECT_EQ(s[k].LonHem, "W");
        EXPECT_EQ(s[k].AxisValue, 0);
        EXPECT_GT(s[k].PresLvl, 0);
        // The stored level count must agree with the number of levels really read back.
        EXPECT_EQ(static_cast<long>(s[k].Levels.size()), s[k].PresLvl);
        EXPECT_EQ(s[k].MeteoCount, 86);
        EXPECT_EQ(s[k].Meteo[67], 0);
    }
    long meteogramRecords = 0;
    // A match of rfind at position 0 is a starts-with test. One such record is expected for each
    // of the three soundings.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("\"Meteogram\",86", 0) == 0) ++meteogramRecords;
    EXPECT_EQ(meteogramRecords, 3);
}

TEST_F(CreateSectionTest, ASecondSoundingOfAListedStationIsRefusedWhateverIsPressed) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    NewSection(false);
    AddStations(gts, {"72250", "72251"});
    ASSERT_EQ(Section.iSetX, 2);
    // The box is answered once with 1 and once with 2, and neither button may let the sounding in.
    for (int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        // Also empties the record of questions, so that the count of one below holds in the second
        // round as well.
        choose.clear();
        choose.wanted = {"72250"};
        AddFile(gts, {answer});
        EXPECT_EQ(Section.iSetX, 2);
        EXPECT_EQ(XDialog.List1.size(), 2u);
        ASSERT_EQ(Questions().size(), 1u);
        EXPECT_NE(Questions()[0].find("  does not have unique coordinates."), std::string::npos);
    }
}

TEST_F(CreateSectionTest, ASoundingWithoutAPositionServesATimeSectionOnly) {
    // Zero latitude and longitude with empty hemispheres stand for no position. The same file is
    // refused with a box in the distance section and taken silently in the time section.
    const std::string zero = WriteRaw("zero.raw", "ZERO", "0,\"\",0,\"\"");
    NewSection(false);
    AddFile(zero, {1});
    EXPECT_EQ(Section.iSetX, 0);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0], "zero.raw has no coordinates and can not be used.");

    choose.clear();
    NewSection(true);
    AddFile(zero);
    EXPECT_EQ(Section.iSetX, 1);
    EXPECT_TRUE(Questions().empty());
}

// A University of Wyoming listing without its station block names its station in the title
// only; the station list gives the place.
TEST_F(CreateSectionTest, AListingWithoutAPositionStandsWhereTheStationListPutsItsStation) {
    VELT_REQUIRE_SAMPLE(oun, "wyoming/OUN_2011052212.txt");
    NewSection(false);
    AddFile(oun);
    EXPECT_TRUE(Questions().empty()) << ::testing::PrintToString(Questions());
    ASSERT_EQ(Section.iSetX, 1);
    EXPECT_FLOAT_EQ(Section.LatX(1), 35.21f);
    EXPECT_FLOAT_EQ(Section.LonX(1), 97.45f);
    EXPECT_EQ(Section.LatHemX(1), "N");
    EXPECT_EQ(Section.LonHemX(1), "W");
    EXPECT_EQ(vb::Left(Snd.VELTINFO, 9), "72357 OUN") << "the sounding keeps its own title";
}

TEST_F(CreateSectionTest, ATimeSectionAsksOnceAboutAnotherPlaceAndATimeHeightPlotRefusesIt) {
    const std::string a = WriteRaw("a.raw", "OUN", "35.1049,\"N\",97.2621,\"W\"");
    const std::string b = WriteRaw("b.raw", "TOP", "39.0400,\"N\",95.3700,\"W\"");
    const std::string c = WriteRaw("c.raw", "DDC", "37.4600,\"N\",99.5800,\"W\"");
    NewSection(true);
    AddFile(a);
    // The 6 is Yes to the question about another place. No answer is queued for c, which lies
    // elsewhere too, so the Yes must hold for the rest of the section.
    AddFile(b, {6});
    AddFile(c);  // after Yes: no further question
    EXPECT_EQ(Section.iSetX, 3);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_NE(Questions()[0].find("b.raw  //  TOP  has different coordinates."), std::string::npos);

    choose.clear();
    NewSection(true);
    // With this flag the other place is no longer a question but a refusal: the 1 merely closes
    // the box, and the count stays at 1.
    Section.QuickTimeHeight = -1;
    AddFile(a);
    AddFile(b, {1});
    EXPECT_EQ(Section.iSetX, 1);
    EXPECT_NE(Questions().at(0).find("This data can not be used for time-height diagrams."), std::string::npos);
}

TEST_F(CreateSectionTest, TypedHoursAreSavedAsTheSegmentsTimesAndMustRise) {
    const std::vector<std::string> files = OnePlace();
    NewSection(true);
    for (const auto& f : files) AddFile(f);
    ASSERT_EQ(Section.iSetX, 3);
    EXPECT_TRUE(XDialog.SSFrame2.Visible);  // RAW soundings carry no date-times: the hours are typed
    // The first row repeats 6 and the second starts below zero, so both are refused; 0, 3, 6 rises
    // and is saved. The good row has to come last, because a completed save ends the dialog.
    struct Case {
        std::vector<std::string> hours;
        bool saved;
    } cases[] = {{{"0", "6", "6"}, false}, {{"-1", "5", "10"}, false}, {{"0", "3", "6"}, true}};
    // A Save As that is cancelled leaves the dialog with its list.
    for (int k = 0; k < 3; ++k) Text3_Change(k, std::to_string(k));
    // The hours 0, 1, 2 typed above pass the check, so Save gets as far as the file dialog, where
    // the empty answer is the cancel.
    choose.answerFiles({});
    cmdSAVE_Click();
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_FALSE(XDialog.Unloaded);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours[1]);
        for (int k = 0; k < 3; ++k) Text3_Change(k, c.hours[static_cast<std::size_t>(k)]);
        // The hours are checked before the file dialog opens. A refused row therefore needs only
        // the answer to its message box, and a queued file name would be left over.
        if (c.saved) choose.answerFiles({dir.file("hours.crx")});
        else choose.answer(1);
        cmdSAVE_Click();
        if (!c.saved) {
            EXPECT_EQ(Words.MSG, "NoExit");
            EXPECT_FALSE(XDialog.Unloaded);
            EXPECT_EQ(Questions().back().rfind("Hours values must consecutively increase using positive numbers.", 0), 0u);
            continue;
        }
        EXPECT_EQ(Words.MSG, "PlotNewX");
        EXPECT_EQ(Lines(dir.file("hours.crx")).at(2), "\"SM\",\"TIME\",\"FORWARD\",\"Files included = 0003\",0,\"Hours\"");
        const std::vector<CrxSegment> s = Dataset(dir.file("hours.crx"));
        ASSERT_EQ(s.size(), 3u);
        // The typed hours themselves become the axis values of the segments, in row order.
        EXPECT_EQ(s[0].AxisValue, 0);
        EXPECT_EQ(s[1].AxisValue, 3);
        EXPECT_EQ(s[2].AxisValue, 6);
    }
}

TEST_F(CreateSectionTest, AddStaysOffOnceTheSectionIsFull) {
    NewSection(false);
    // Puts the count one below the limit by hand, so that a single Add fills the section.
    Section.iSetX = kSectionLimit - 1;
    AddFile(OnePlace()[0]);
    EXPECT_EQ(Section.iSetX, kSectionLimit);
    EXPECT_FALSE(XDialog.cmdADD.Enabled);
    EXPECT_TRUE(XDialog.cmdHELP.Enabled);
}

TEST_F(CreateSectionTest, DeletingAndMovingRowsTakeTheWorkFilesAlongAndKeepTheHoursInStep) {
    NewSection(true);
    // Sets up five rows without loading anything. Row n has work file n, list line n and the hour
    // (n - 1) * 6, giving 0, 6, 12, 18, 24.
    for (int n = 1; n <= 5; ++n) {
        dir.write("XSectionFile" + std::to_string(n) + ".txt", "segment " + std::to_string(n) + "\r\n");
        XDialog.List1.push_back("s" + std::to_string(n) + ".raw  //  " + std::to_string(n));
        XDialog.Text3[static_cast<std::size_t>(n - 1)] = std::to_string((n - 1) * 6);
    }
    Section.iSetX = 5;
    // ListIndex counts from 0 and the work files from 1, so index 1 is s2 with its
    // XSectionFile2.txt.
    XDialog.ListIndex = 1;
    cmdDelete_Click();
    EXPECT_EQ(Section.iSetX, 4);
    EXPECT_EQ(XDialog.List1[1], "s3.raw  //  3");
    // The later files each move down one number to close the gap: file 2 now holds segment 3, and
    // file 4 holds segment 5.
    for (int n = 2; n <= 4; ++n) EXPECT_EQ(ReadAll(SegmentFileName(n)), "segment " + std::to_string(n + 1) + "\r\n");
    // The hour 6 goes with its row, the later hours move up, and the fifth box is emptied so that
    // no old hour stays behind the list.
    EXPECT_EQ((std::vector<std::string>(XDialog.Text3.begin(), XDialog.Text3.begin() + 5)),
              (std::vector<std::string>{"0", "12", "18", "24", ""}));
    EXPECT_EQ(XDialog.ListIndex, 1);
    EXPECT_EQ(XDialog.Label3.Caption, "Soundings loaded: 4");

    XDialog.ListIndex = 0;
    // The row changes places with the one below it, in the list and in the work files, and the
    // selection follows it. The hours stay where they are, 0 before 12, so they still rise.
    cmdDown_Click();
    EXPECT_EQ(XDialog.ListIndex, 1);
    EXPECT_EQ(XDialog.List1[0], "s3.raw  //  3");
    EXPECT_EQ(ReadAll(SegmentFileName(1)), "segment 3\r\n");
    EXPECT_EQ(ReadAll(SegmentFileName(2)), "segment 1\r\n");
    EXPECT_EQ(XDialog.Text3[0], "0");
    EXPECT_EQ(XDialog.Text3[1], "12");

    // The last row deleted: the new last row is selected; the only row deleted: nothing is.
    XDialog.ListIndex = 3;
    cmdDelete_Click();
    EXPECT_EQ(XDialog.ListIndex, 2);
    while (!XDialog.List1.empty()) {
        XDialog.ListIndex = 0;
        cmdDelete_Click();
    }
    EXPECT_EQ(XDialog.ListIndex, -1);
    EXPECT_FALSE(XDialog.cmdSAVE.Enabled);
    EXPECT_FALSE(XDialog.cmdDelete.Enabled);
}

// VELT/CSV soundings of one place with their date-times.
std::string CsvAt(const TempDir& dir, const std::string& name, const std::string& dtg) {
    // Copies one fixture line by line, skipping empty lines, and puts a DTG line right after the
    // WMO line. Soundings made this way differ in their date-time alone and share one place.
    std::vector<std::string> lines = SplitLines(ReadAll(Fixture("csv/missing_dew_ms.csv")));
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        text += lines[i] + "\r\n";
        if (lines[i].rfind("\"WMO\"", 0) == 0) text += "\"DTG\",\"" + dtg + "\"\r\n";
    }
    return dir.write(name, text);
}

TEST_F(CreateSectionTest, FilesChosenTogetherForATimeSectionAreTakenInTimeOrder) {
    // Chosen in the order 12, 00, 06, which is unsorted both forwards and backwards, so only real
    // sorting gives the list expected below.
    const std::string f12 = CsvAt(dir, "oun12.csv", "2011-05-22 12:00:00");
    const std::string f00 = CsvAt(dir, "oun00.csv", "2011-05-22 00:00:00");
    const std::string f06 = CsvAt(dir, "oun06.csv", "2011-05-22 06:00:00");
    // The reader sees that a section dataset is being built, and of what type its first file is.
    std::vector<std::string> seen;
    // Puts the regular CSV reader back even when an ASSERT leaves the test early. Declared after
    // seen, it runs before seen is destroyed, which the reader registered below holds by
    // reference.
    struct ReaderBack {
        ~ReaderBack() { InstallCsvReader(); }
    } back;
    // Notes the build flag and the first file's type at each read, then reads as usual so that the
    // load goes on unchanged.
    RegisterReader("CSV", [&seen] {
        seen.push_back(vb::CStr(static_cast<long>(Modes.SectionBuild)) + " " + Load.SectionTypes(1));
        ReadCsvSounding();
    });
    NewSection(true);
    choose.answerFiles({f12, f00, f06});
    cmdADD_Click();
    ASSERT_EQ(XDialog.List1.size(), 3u) << ::testing::PrintToString(Questions());
    EXPECT_EQ(XDialog.List1[0].rfind("oun00.csv", 0), 0u);
    EXPECT_EQ(XDialog.List1[1].rfind("oun06.csv", 0), 0u);
    EXPECT_EQ(XDialog.List1[2].rfind("oun12.csv", 0), 0u);
    EXPECT_EQ(Section.iSetX, 3);
    ASSERT_EQ(seen.size(), 6u);  // the time-order pass and the load
    // At the very first read no type is known yet, so nothing follows the blank. From the second
    // read on, the type of the first file is there.
    EXPECT_EQ(seen[0], "-1 ");
    for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_EQ(seen[k], "-1 CSV");
    // The flag and the type list belong to the build alone and must be gone when Add returns, or a
    // later ordinary load would still see them.
    EXPECT_EQ(Modes.SectionBuild, 0);
    EXPECT_FALSE(Load.SectionTypes.allocated());
}

TEST_F(CreateSectionTest, AFileOfSeveralSoundingsAmongFilesChosenTogetherRefusesTheTimeSection) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const std::string copy = dir.write("vienna.txt", ReadAll(igra));
    const std::string f00 = CsvAt(dir, "oun00.csv", "2011-05-22 00:00:00");
    NewSection(true);
    AddFile(OnePlace()[0]);
    ASSERT_EQ(Section.iSetX, 1);
    // One file of several soundings refuses the whole group, and even the good oun00.csv is not
    // added. The merge mode differs: it skips such a file and takes the others.
    choose.answerFiles({f00, copy}).answer(1);
    cmdADD_Click();
    EXPECT_EQ(XDialog.List1.size(), 1u);
    // The soundings listed before stay the section's.
    EXPECT_EQ(Section.iSetX, 1);
    ASSERT_EQ(Questions().size(), 1u);
    EXPECT_EQ(Questions()[0].rfind("vienna.txt > contains multiple soundings.", 0), 0u);
    EXPECT_EQ(choose.asked().back().title, "Data file problem");
}

TEST_F(CreateSectionTest, TheSoundingsOfAnArchiveFileMakeATimeSectionByTheirOwnDateTimes) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    NewSection(true);
    choose.answerFiles({igra});
    // Answers the question of which soundings to take from the file, by their numbers.
    choose.answerText("1, 2, 3");
    cmdADD_Click();
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(Questions());
    EXPECT_TRUE(Questions().empty());  // one station: no question about the place
    // Read again by their numbers in the file.
    const std::vector<std::string> chosen = Lines(dir.file("MultiCross.Dat"));
    ASSERT_EQ(chosen.size(), 4u);
    // The text after the last comma is the sounding's number within its file, so line n must end
    // in n.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(chosen[static_cast<std::size_t>(n)].substr(chosen[static_cast<std::size_t>(n)].rfind(',') + 1), std::to_string(n));
    EXPECT_NE(XDialog.List1[0].find("2015-01-23 12:00:00"), std::string::npos);
    EXPECT_NE(XDialog.List1[1].find("2015-01-24 00:00:00"), std::string::npos);
    EXPECT_NE(XDialog.List1[2].find("2015-01-24 12:00:00"), std::string::npos);
    // The soundings carry their date-times: no hour column, every time value 0.
    EXPECT_FALSE(XDialog.SSFrame2.Visible);
    choose.answerFiles({dir.file("vienna.crx")});
    cmdSAVE_Click();
    ASSERT_EQ(Words.MSG, "PlotNewX");
    const std::vector<CrxSegment> s = Dataset(dir.file("vienna.crx"));
    ASSERT_EQ(s.size(), 3u);
    for (const CrxSegment& seg : s) {
        EXPECT_EQ(seg.AxisValue, 0);
        EXPECT_EQ(seg.Lat, s[0].Lat);
        EXPECT_EQ(seg.Lon, s[0].Lon);
    }
    // Without this check the equal positions above would also hold if every segment had been saved
    // with latitude 0.
    EXPECT_NE(s[0].Lat, 0);
}

TEST_F(CreateSectionTest, ASavedTimeSectionOfDatedSoundingsReopensAtTheirHoursAfterANewStart) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    NewSection(true);
    choose.answerFiles({igra});
    choose.answerText("1, 2, 3");
    cmdADD_Click();
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(Questions());
    choose.answerFiles({dir.file("vienna.crx")});
    cmdSAVE_Click();
    ASSERT_EQ(Words.MSG, "PlotNewX");

    // The section state as at a new start of the program: no create dialog has run.
    ResetSection();
    // The start finds the dataset by this folder and the name set next, so both must be in place
    // before CrossSection_Initialize.
    Paths.DriveX = dir.path() + "/";
    Words.DataSet_s = "vienna.crx";
    CrossSection_Initialize();
    EXPECT_TRUE(Questions().empty()) << ::testing::PrintToString(Questions());
    ASSERT_EQ(Section.iSetX, 3);
    // Such a section is saved with every time value 0, so the positions below can come only from
    // the date-times of the soundings.
    EXPECT_EQ(Section.DTGfound, -1);
    EXPECT_EQ(XData.DTGsource, "info");
    // Turns hours into axis units. With a unit of 60 minutes the factor is 1 and the soundings, 12
    // hours apart, stand at 0, 12 and 24; with a unit of one minute it is 60 and they stand at 0,
    // 720 and 1440.
    const double perHour = 60 / MinutesPerTimeUnit(XData.TimeMode);
    for (long i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(XData.PosX(i), static_cast<float>(12 * (i - 1) * perHour)) << i;
}

TEST_F(CreateSectionTest, AHiddenTimeHeightRunGivesUpAtTheFirstSoundingOfAnotherStation) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    // These settings have to precede OpenCreateDialog, because the hidden run does all its work
    // inside that call and no button is clicked.
    Section.AutoTimeSection = -1;
    Section.QuickTimeHeight = -1;
    Paths.DriveFileName = gts;
    OpenCreateDialog();
    EXPECT_FALSE(XDialog.Visible);
    EXPECT_EQ(Section.iSetX, 0);
    // With nobody to answer a box, the reason for giving up goes to StoredError. Soundings already
    // taken are dropped too, so the count above is 0 and not 1.
    EXPECT_NE(Words.StoredError.find("  has different coordinates."), std::string::npos) << Words.StoredError;
    // The message after the check is evaluated only on failure, when the list has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(choose.asked().empty()) << choose.asked().front().text;
    EXPECT_FALSE(SectionWindow.InfoBoxVisible);
    EXPECT_EQ(SectionWindow.InfoBoxCaption, "Creating new time-section diagram . . .");
    EXPECT_EQ(Words.DataSet_s, "");
}

TEST_F(CreateSectionTest, TheKindChooserLeadsToCollectingOrToABlankSection) {
    OpenCreateDialog();
    EXPECT_EQ(XDialog.Caption, " Create a New Cross-Section");
    EXPECT_TRUE(std::regex_match(Section.Description_s, std::regex(R"(Created:  \d{4}-\d\d-\d\d  \d\d:\d\d:\d\d)")));
    EXPECT_FALSE(XDialog.cmdStart.Enabled);
    EXPECT_FALSE(XDialog.Frame1.Visible);
    SSOption2_Click();
    EXPECT_TRUE(XDialog.cmdStart.Enabled);
    EXPECT_EQ(XDialog.cmdStart.Caption, "Click here for standard file loading.");
    EXPECT_EQ(Section.Direction_s, "FORWARD");
    cmdStart_Click();
    EXPECT_TRUE(XDialog.Frame1.Visible);
    EXPECT_TRUE(XDialog.cmdADD.Enabled);
    EXPECT_FALSE(XDialog.cmdStart.Visible);
    EXPECT_EQ(XDialog.SSFrame1.Caption, "Diagram Type");
    // Each click moves one unit on. The dialog begins at Hours, so the first click gives Days and
    // the seventh comes round to Hours again.
    for (const char* unit : {"Days", "Weeks", "Months", "Years", "Second", "Minutes", "Hours"}) {
        cmdToggle_Click();
        EXPECT_EQ(XDialog.TimeUnits, unit);
    }

    OpenCreateDialog();
    // This option needs no Start: the click itself closes the dialog and clears the dataset name
    // and the description set at opening.
    SSOption4_Click();
    EXPECT_EQ(Words.MSG, "blank screen");
    EXPECT_TRUE(XDialog.Unloaded);
    EXPECT_EQ(Words.DataSet_s, "");
    EXPECT_EQ(Section.Description_s, "");
}

TEST_F(CreateSectionTest, TheDcapeWarningMakesStartOpenTheProgramOptions) {
    Pgm.DCAPEmode_s = "slow";
    Section.Method.clear();
    int opened = 0;
    // Plays the user's part in the options: it counts the call and changes the mode, so that the
    // warning has no cause left when control returns.
    XDialogLinks.ProgramOptions = [&] {
        ++opened;
        Pgm.DCAPEmode_s = "fast";
    };
    OpenCreateDialog();
    // Start is enabled before any kind is chosen, unlike at a plain opening, because here it leads
    // to the options.
    EXPECT_TRUE(XDialog.cmdStart.Enabled);
    EXPECT_EQ(XDialog.cmdStart.Caption, "Click to reconfigure DCAPE");
    EXPECT_EQ(XDialog.Label4Color, kNoteRed);
    cmdStart_Click();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(XDialog.Label4.Visible);
    EXPECT_FALSE(XDialog.Frame1.Visible);  // still choosing
    // The link refers to the local counter, so it must be removed before the test returns.
    XDialogLinks = {};
}

TEST_F(CreateSectionTest, ClosingAChangedListAsksWhetherToSave) {
    const std::vector<std::string> files = OnePlace();
    NewSection(true);
    AddFile(files[0]);
    // The return value tells whether the close is stopped: false lets the dialog go, true keeps it
    // open.
    EXPECT_FALSE(CrossSectionX_QueryUnload());  // one sounding: no question
    EXPECT_TRUE(Questions().empty());
    AddFile(files[1]);
    AddFile(files[2]);
    // The repeated 3 would make Save refuse the list. Closing renumbers the hours to 0, 1, 2
    // instead and goes on to its question.
    for (int k = 0; k < 3; ++k) Text3_Change(k, k == 2 ? "3" : std::to_string(k * 3));  // 0, 3, 3
    Words.DataSet_s = "three.crx";
    choose.answer(2);
    EXPECT_TRUE(CrossSectionX_QueryUnload());  // Cancel keeps the dialog
    EXPECT_EQ(choose.asked().back().text, "Do you wish to save changes?");
    EXPECT_EQ(choose.asked().back().title, "three.crx has changed.");
    // The hours were renumbered before the question.
    EXPECT_EQ((std::vector<std::string>(XDialog.Text3.begin(), XDialog.Text3.begin() + 3)),
              (std::vector<std::string>{"0", "1", "2"}));
    choose.answer(7);
    EXPECT_FALSE(CrossSectionX_QueryUnload());
}


// The sounding selector hands over the lines it shows, with their display suffix after " || "
// (the weekday and local time of a dated listing). Each chosen sounding is read again by its
// listing line alone, without the selector being asked again.
TEST_F(CreateSectionTest, AChosenSoundingIsReadAgainByItsListingLineWithoutTheDisplaySuffix) {
    VELT_REQUIRE_SAMPLE(buf, "bufkit/rap_oun.buf");
    NewSection(true);
    choose.answerFiles({buf});
    choose.answerText("1");
    cmdADD_Click();
    ASSERT_EQ(Section.iSetX, 1) << ::testing::PrintToString(Questions());
    // Questions asked so far. Loading the chosen sounding again must not add to them.
    const std::size_t asked = choose.asked().size();
    const std::filesystem::path file(buf);
    // Replaces the choice file left by Add with one of the same form: a line for the folder and
    // file name, then a listing line that still has its display suffix.
    vb::ItemWriter out;
    out.writeText(file.parent_path().string() + "/").writeText(file.filename().string()).endLine();
    out.writeText("723570 - OUN  -  04       DTG: 2018-12-19 08:00:00 || (Wed) 19 Dec 8:00 AM").endLine();
    out.save(dir.file("MultiCross.Dat"));

    // Choice 1 is the line after the folder line. Its header must end before the bars, with no
    // blank left behind.
    const ChosenSounding c = ReadChoice(1, false);
    EXPECT_EQ(c.header, "723570 - OUN  -  04       DTG: 2018-12-19 08:00:00");
    // Leaves the bare listing line in HeaderX.Dat, so it has to run before VeltLoad, which then
    // finds the sounding without a prompt.
    PrepareChosenLoad(c);
    EXPECT_EQ(ReadAll(dir.file("HeaderX.Dat")), "723570 - OUN  -  04       DTG: 2018-12-19 08:00:00\r\n");
    Index.NumVelts = 0;
    VeltLoad();
    EXPECT_EQ(choose.asked().size(), asked) << choose.asked().back().text;
    // Add above was answered with 1, so a 5 here shows that the listing line, and not the earlier
    // choice, picked the sounding.
    EXPECT_EQ(Index.SoundingNum, 5);
    EXPECT_NE(Snd.VELTINFO.find("DTG: 2018-12-19 08:00:00"), std::string::npos) << Snd.VELTINFO;
}

}  // namespace
}  // namespace velt::test
