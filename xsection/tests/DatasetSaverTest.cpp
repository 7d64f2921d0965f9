#include <gtest/gtest.h>

#include <regex>

#include "core/ItemFile.h"
#include "sounding/SoundingIndex.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/DatasetSaver.h"
#include "xsection/tests/SectionTestSupport.h"

namespace velt::test {
namespace {

// Segment files as the builder writes them, without loading anything: one pressure level,
// `merged` merged levels, two per-millibar rows.
class DatasetSaverTest : public SectionTest {
protected:
    void Segments(const std::vector<std::string>& names, int merged = 1, const std::string& secondInfo = "") {
        for (std::size_t k = 0; k < names.size(); ++k) {
            CrxSegment s;
            s.DataForm = "RAW";
            s.Name = names[k];
            s.Info = k == 1 && !secondInfo.empty() ? secondInfo : names[k] + " info";
            s.PresLvl = 1;
            s.AllLvl = merged;
            s.Levels.resize(1);
            s.Merged.resize(static_cast<std::size_t>(merged));
            s.MillibarRows = 2;
            s.Millibars.resize(2);
            s.Meteo[67] = 0;
            vb::ItemWriter out;
            WriteSegment(out, s);
            // A work file moved up by a deletion may end with an empty line.
            if (k == 1) out.printLine("");
            out.save(SegmentFileName(static_cast<long>(k + 1)));
        }
        Section.iSetX = static_cast<int16_t>(names.size());
        XDialog.Text3.assign(10, "");
    }
    void Save(const std::string& path) {
        prompts.answerFiles({path});
        std::string none;
        SaveDataSet(none);
    }
    // The first record of each segment, found by its data-format item.
    std::vector<std::string> RecordsA(const std::string& path) const {
        std::vector<std::string> a;
        for (const auto& l : Lines(path))
            if (l.rfind("\"RAW\",", 0) == 0) a.push_back(l);
        return a;
    }
};

TEST_F(DatasetSaverTest, ADistanceSectionIsJoinedUnderItsHeaderWithoutEmptyLines) {
    Segments({"a.raw", "b.raw", "c.raw"});
    Section.Method = "DISTANCE";
    Section.Description_s = CreatedText();
    Paths.DriveD = "/data/soundings/";
    const std::string path = dir.file("south.crx");
    Save(path);
    EXPECT_EQ(Words.MSG, "PlotNewX");
    EXPECT_EQ(Words.DataSet_s, "south.crx");
    EXPECT_EQ(Paths.DriveX, dir.path() + "/");
    const std::vector<std::string> lines = Lines(path);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "\"VELT 6.9\",\" CROSS-SECTION DATASET FILE\",\"6946/XS01\",\"0\"");
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(R"("","/data/soundings/","Created:  \d{4}-\d\d-\d\d  \d\d:\d\d:\d\d")")))
        << lines[1];
    EXPECT_EQ(lines[2], "\"SM\",\"DISTANCE\",\"\",\"Files included = 0003\",0,\"\"");
    for (const auto& l : lines) EXPECT_FALSE(l.empty());
    std::string joined;
    for (long n = 1; n <= 3; ++n) joined += ReadAll(SegmentFileName(n));
    EXPECT_EQ(lines.size(), 3 + Lines(SegmentFileName(1)).size() * 3);
    EXPECT_EQ(RecordsA(path).size(), 3u);
    EXPECT_EQ(prompts.asked().at(0).kind, "SaveFile");
}

TEST_F(DatasetSaverTest, ATimeSectionTakesEachHourIntoItsFirstRecord) {
    struct Case {
        const char* name;
        int merged;
        bool dated;
        std::vector<std::string> hours, expected;
    } cases[] = {
        {"typed hours", 1, false, {"0", "3", "6"}, {"0", "3", "6"}},
        {"a fraction kept", 1, false, {"0", "1.5", "6"}, {"0", "1.5", "6"}},
        {"segments without merged levels", 0, false, {"0", "12", "24"}, {"0", "12", "24"}},
        {"soundings with their date-times", 1, true, {"0", "3", "6"}, {"0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Segments({"a.raw", "b.raw", "c.raw"}, c.merged);
        Section.Method = "TIME";
        Section.Direction_s = "FORWARD";
        Section.DTGfound = c.dated ? -1 : 0;
        XDialog.TimeUnits = "Hours";
        for (std::size_t k = 0; k < c.hours.size(); ++k) XDialog.Text3[k] = c.hours[k];
        const std::string path = dir.file(std::string(c.name) + ".crx");
        Save(path);
        ASSERT_EQ(Words.MSG, "PlotNewX");
        EXPECT_EQ(Lines(path).at(2), "\"SM\",\"TIME\",\"FORWARD\",\"Files included = 0003\",0,\"Hours\"");
        const std::vector<std::string> a = RecordsA(path);
        ASSERT_EQ(a.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(a[k].substr(a[k].rfind(',') + 1), c.expected[k]);
        // Every record is where the readers look for it.
        vb::ItemReader in = vb::ItemReader::FromFile(path);
        ReadHeader(in);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(ReadSegment(in, kCrxStamp).MeteoCount, 86);
        EXPECT_TRUE(in.atEndOfItems());
    }
}

// An information line that holds line ends (a LF, or two CRs) is saved on one line, its line
// ends made blanks, and every segment reads back where it stands.
TEST_F(DatasetSaverTest, AnInformationLineWithLineEndsIsSavedOnOneLine) {
    struct Case {
        const char *method, *info, *saved;
    } cases[] = {
        {"DISTANCE", "OUN 12Z\nsecond line", "OUN 12Z second line"},
        {"DISTANCE", "OUN 12Z\r\rsecond line", "OUN 12Z  second line"},
        {"TIME", "OUN 12Z\nsecond line", "OUN 12Z second line"},
        {"TIME", "OUN 12Z\r\rsecond line", "OUN 12Z  second line"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.saved);
        Segments({"a.raw", "b.raw", "c.raw"}, 1, c.info);
        Section.Method = c.method;
        Section.Direction_s = "FORWARD";
        XDialog.Text3 = {"0", "3", "6", "", ""};
        const std::string path = dir.file("broken" + std::to_string(++n) + ".crx");
        Save(path);
        ASSERT_EQ(Words.MSG, "PlotNewX") << ::testing::PrintToString(prompts.messages());
        vb::ItemReader in = vb::ItemReader::FromFile(path);
        EXPECT_EQ(ReadHeader(in).Count(), 3);
        std::vector<std::string> infos;
        for (int k = 0; k < 3; ++k) {
            const CrxSegment seg = ReadSegment(in, kCrxStamp);
            infos.push_back(seg.Info);
            EXPECT_EQ(seg.MeteoCount, 86);
        }
        EXPECT_TRUE(in.atEndOfItems());
        EXPECT_EQ(infos, (std::vector<std::string>{"a.raw info", c.saved, "c.raw info"}));
        EXPECT_EQ(RecordsA(path).size(), 3u);
    }
}

TEST_F(DatasetSaverTest, ACorruptMeteogramStopsTheSaveAndKeepsTheEarlierFile) {
    Segments({"a.raw", "b.raw", "c.raw"});
    Section.Method = "TIME";
    XDialog.Text3 = {"0", "3", "6", "", ""};
    const std::string path = dir.file("kept.crx");
    Save(path);
    ASSERT_EQ(Words.MSG, "PlotNewX");
    const std::string before = ReadAll(path);

    std::string damaged = ReadAll(SegmentFileName(2));
    damaged.replace(damaged.find("\"Meteogram\""), 11, "\"Meteogrum\"");
    dir.write("XSectionFile2.txt", damaged);
    prompts.answerFiles({path}).answer(1);
    std::string none;
    SaveDataSet(none);
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_EQ(prompts.messages().back(), "Meteogram data is corrupt");
    EXPECT_EQ(prompts.asked().back().title, "Cross-Section dataset error");
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(DatasetSaverTest, ACancelledSaveAsWritesNothingAndKeepsTheNames) {
    Segments({"a.raw", "b.raw"});
    Section.Method = "DISTANCE";
    Words.DataSet_s = "old.crx";
    Paths.DriveX = "/sections/";
    prompts.answerFiles({});
    std::string none;
    SaveDataSet(none);
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_EQ(Words.DataSet_s, "old.crx");
    EXPECT_EQ(Paths.DriveX, "/sections/");
}

}  // namespace
}  // namespace velt::test
