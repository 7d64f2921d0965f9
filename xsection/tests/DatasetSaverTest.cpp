/*
 * Writes numbered segment files into a test folder, lets SaveDataSet join them into one section
 * file under a header, and reads the result back both as lines and through ReadHeader and
 * ReadSegment. The save takes its input from the shared Section, XDialog and Paths objects, so a
 * test fills these before it saves. File choices and message answers are queued in prompts
 * beforehand. The outcome is read from Words.MSG, "PlotNewX" after a save and "Cancel" after a
 * stop.
 */
#include <gtest/gtest.h>

#include <functional>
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
    // `second` changes the second segment before it is written.
    void Segments(const std::vector<std::string>& names, int merged = 1,
                  const std::function<void(CrxSegment&)>& second = {}) {
        // File numbers start at 1 while k starts at 0, so k == 1 is the middle one of three
        // segments, with a neighbour on either side to show any shift.
        for (std::size_t k = 0; k < names.size(); ++k) {
            CrxSegment s;
            s.DataForm = "RAW";
            s.Name = names[k];
            s.Info = names[k] + " info";
            s.PresLvl = 1;
            s.AllLvl = merged;
            s.Levels.resize(1);
            s.Merged.resize(static_cast<std::size_t>(merged));
            s.MillibarRows = 2;
            s.Millibars.resize(2);
            s.Meteo[67] = 0;
            // The change comes before WriteSegment, so the altered text reaches the file through
            // the normal writer.
            if (k == 1 && second) second(s);
            vb::ItemWriter out;
            WriteSegment(out, s);
            // A work file moved up by a deletion may end with an empty line.
            if (k == 1) out.printLine("");
            out.save(SegmentFileName(static_cast<long>(k + 1)));
        }
        // The number of segments the save has to join.
        Section.iSetX = static_cast<int16_t>(names.size());
        // Clears the hours of an earlier case, so a test must type its own hours after calling
        // this.
        XDialog.Text3.assign(10, "");
    }
    void Save(const std::string& path) {
        // Queued first, because SaveDataSet asks for the file name while it runs.
        prompts.answerFiles({path});
        std::string none;
        SaveDataSet(none);
    }
    // The first record of each segment, found by its data-format item.
    std::vector<std::string> RecordsA(const std::string& path) const {
        // Relies on Segments giving each segment the data form "RAW"; rfind from position 0
        // matches only at the start of a line, so the same text further along does not count.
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
    // The chosen path is split: the file name goes to DataSet_s and the folder, with its closing
    // slash, to DriveX. DriveD is the folder written into the header.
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
    // Three header lines plus three segments of equal length. The empty line that ends the second
    // segment file must be gone, or the sum would be one too high.
    EXPECT_EQ(lines.size(), 3 + Lines(SegmentFileName(1)).size() * 3);
    EXPECT_EQ(RecordsA(path).size(), 3u);
    EXPECT_EQ(prompts.asked().at(0).kind, "SaveFile");
}

// The hour replaces the last item of a segment's first record, the axis value. With DTGfound set,
// the typed 3 and 6 are not taken and the records end in 0.
TEST_F(DatasetSaverTest, ATimeSectionTakesEachHourIntoItsFirstRecord) {
    struct Case {
        const char* name;
        // With 0 the segment has no merged records, and its first record must still be found.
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
        // Must follow Segments, which empties these fields.
        for (std::size_t k = 0; k < c.hours.size(); ++k) XDialog.Text3[k] = c.hours[k];
        const std::string path = dir.file(std::string(c.name) + ".crx");
        Save(path);
        ASSERT_EQ(Words.MSG, "PlotNewX");
        EXPECT_EQ(Lines(path).at(2), "\"SM\",\"TIME\",\"FORWARD\",\"Files included = 0003\",0,\"Hours\"");
        const std::vector<std::string> a = RecordsA(path);
        ASSERT_EQ(a.size(), 3u);
        // The text after the last comma is the axis value: a record ending in "357,6" gives "6".
        // Commas inside the information text come earlier and do no harm.
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(a[k].substr(a[k].rfind(',') + 1), c.expected[k]);
        // Every record is where the readers look for it.
        vb::ItemReader in = vb::ItemReader::FromFile(path);
        // Items are read in file order, so the header has to be consumed before the first segment.
        ReadHeader(in);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(ReadSegment(in, kCrxStamp).MeteoCount, 86);
        EXPECT_TRUE(in.atEndOfItems());
    }
}

// A text of a segment or of the header that holds line ends (a LF, or two CRs) is saved on one
// line, its line ends made blanks, and every segment reads back where it stands.
TEST_F(DatasetSaverTest, ATextWithLineEndsIsSavedOnOneLine) {
    using Text = std::function<std::string&(CrxSegment&)>;
    // These return a reference, so one function serves to set the text before the save and to
    // fetch it afterwards. Without the written return type the lambda would return a copy.
    const Text info = [](CrxSegment& s) -> std::string& { return s.Info; };
    const Text ozoneUnit = [](CrxSegment& s) -> std::string& { return s.OzoneUnit; };
    const Text columnSet = [](CrxSegment& s) -> std::string& { return s.ExtraSet[1]; };
    const Text precip = [](CrxSegment& s) -> std::string& { return s.PrecipCode; };
    const Text fog = [](CrxSegment& s) -> std::string& { return s.FogCode; };
    struct Case {
        // Each line-end character becomes one blank, so "RA\nSN" is saved with one blank and
        // "RA\r\rSN" with two.
        const char *what, *method, *text, *saved;
        Text field;  // none: the header's time units
    } cases[] = {
        {"information line", "DISTANCE", "OUN 12Z\nsecond line", "OUN 12Z second line", info},
        {"information line", "DISTANCE", "OUN 12Z\r\rsecond line", "OUN 12Z  second line", info},
        {"information line", "TIME", "OUN 12Z\nsecond line", "OUN 12Z second line", info},
        {"information line", "TIME", "OUN 12Z\r\rsecond line", "OUN 12Z  second line", info},
        // Texts a sounding file brings along: an ozone unit, a user column's level set, the
        // weather and fog words of its surface report.
        {"ozone unit", "DISTANCE", "mPa\n", "mPa ", ozoneUnit},
        {"ozone unit", "TIME", "m\r\rPa", "m  Pa", ozoneUnit},
        {"user column set", "DISTANCE", "W\r\r", "W  ", columnSet},
        {"user column set", "TIME", "W\n", "W ", columnSet},
        {"weather word", "DISTANCE", "RA\nSN", "RA SN", precip},
        {"weather word", "TIME", "RA\r\rSN", "RA  SN", precip},
        {"fog word", "DISTANCE", "FG\r\r", "FG  ", fog},
        {"fog word", "TIME", "FG\n", "FG ", fog},
        {"time units", "TIME", "Hours\n", "Hours ", nullptr},
        {"time units", "DISTANCE", "Hou\r\rrs", "Hou  rs", nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + c.method + ": " + c.saved);
        Segments({"a.raw", "b.raw", "c.raw"}, 1, [&c](CrxSegment& s) {
            // Empty for the time units cases, which leave all the segments as they are.
            if (c.field) c.field(s) = c.text;
        });
        // The header carries the units for a DISTANCE section too, so both methods are checked.
        XDialog.TimeUnits = c.field ? "Hours" : c.text;
        Section.Method = c.method;
        Section.Direction_s = "FORWARD";
        XDialog.Text3 = {"0", "3", "6", "", ""};
        // Numbered because the case names repeat; each case gets a file of its own.
        const std::string path = dir.file("broken" + std::to_string(++n) + ".crx");
        std::vector<std::string> infos, texts;
        // A segment that is out of place can make the reader throw. Catching it here reports the
        // case and lets the remaining ones run.
        try {
            Save(path);
            ASSERT_EQ(Words.MSG, "PlotNewX") << ::testing::PrintToString(prompts.messages());
            vb::ItemReader in = vb::ItemReader::FromFile(path);
            const CrxHeader header = ReadHeader(in);
            EXPECT_EQ(header.Count(), 3);
            EXPECT_EQ(header.TimeUnits, c.field ? "Hours" : c.saved);
            for (int k = 0; k < 3; ++k) {
                CrxSegment seg = ReadSegment(in, kCrxStamp);
                infos.push_back(seg.Info);
                if (c.field) texts.push_back(c.field(seg));
                EXPECT_EQ(seg.MeteoCount, 86);
            }
            EXPECT_TRUE(in.atEndOfItems());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the section is not saved or does not read back: " << e.what();
            // infos and texts may be shorter than three here, and the checks below index them.
            continue;
        }
        if (c.field) {
            EXPECT_EQ(texts[1], c.saved);
        }
        // The information line cases change Info itself; in the others the second segment's Info
        // must come through untouched.
        if (std::string(c.what) != "information line") {
            EXPECT_EQ(infos[1], "b.raw info");
        }
        // The neighbours show that the broken text moved nothing before or after it.
        EXPECT_EQ(infos[0], "a.raw info");
        EXPECT_EQ(infos[2], "c.raw info");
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
    // Both words are 11 characters long with their quotes, so only the marker changes and the rest
    // of the segment stays in place.
    damaged.replace(damaged.find("\"Meteogram\""), 11, "\"Meteogrum\"");
    dir.write("XSectionFile2.txt", damaged);
    // Two answers are needed, the file and then the button of the error message, so the Save
    // helper does not fit here.
    prompts.answerFiles({path}).answer(1);
    std::string none;
    SaveDataSet(none);
    EXPECT_EQ(Words.MSG, "Cancel");
    // Words.MSG is "Cancel" for a dismissed file dialog as well; the message text tells the two
    // apart.
    EXPECT_EQ(prompts.messages().back(), "Meteogram data is corrupt");
    EXPECT_EQ(prompts.asked().back().title, "Cross-Section dataset error");
    // The same path was chosen again, so the damage must be noticed before the existing file is
    // replaced.
    EXPECT_EQ(ReadAll(path), before);
}

TEST_F(DatasetSaverTest, ACancelledSaveAsWritesNothingAndKeepsTheNames) {
    Segments({"a.raw", "b.raw"});
    Section.Method = "DISTANCE";
    // Values set beforehand, so that a save which stored its names before the user had chosen a
    // file would show.
    Words.DataSet_s = "old.crx";
    Paths.DriveX = "/sections/";
    // An empty list stands for a dialog closed without a choice.
    prompts.answerFiles({});
    std::string none;
    SaveDataSet(none);
    EXPECT_EQ(Words.MSG, "Cancel");
    EXPECT_EQ(Words.DataSet_s, "old.crx");
    EXPECT_EQ(Paths.DriveX, "/sections/");
}

}  // namespace
}  // namespace velt::test
