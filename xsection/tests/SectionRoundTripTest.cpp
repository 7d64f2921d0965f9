/*
 * Takes section datasets through the whole circle: a .crx text is opened into the section's
 * arrays, written again by the zoom cut-out or by the editor, and read back to be compared. The
 * flow works on shared globals: Section and XData hold the open section, XDialog the editor, XWin
 * the zoom, and Words the dataset name and the last message word. Dialogs are answered from the
 * choose script, so the answers must be queued before the command that asks. Some tests read the
 * written file directly, to check what is stored as well as what the section makes of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/ItemFile.h"
#include "core/settings/SystemConfig.h"
#include "xsection/AddSoundings.h"
#include "xsection/CreateSection.h"
#include "xsection/DatasetBuilder.h"
#include "xsection/SectionCategories.h"
#include "xsection/SectionOpen.h"
#include "xsection/SectionWindowFlow.h"
#include "xsection/SectionWindowWords.h"
#include "xsection/tests/SectionDatasetFixtures.h"
#include "xsection/tests/SectionTestSupport.h"
#include "xsection/tests/TexasSection.h"

namespace velt::test {
namespace {

// The section made from three coded soundings of the GTS collection (TexasSection.h).
class SectionRoundTripTest : public TexasSectionTest {
protected:
    // The zoom and the autoload word are globals that outlive a test, so they are emptied before
    // the base class takes down the rest.
    void TearDown() override {
        XWin = {};
        Sys.Autoload.clear();
        TexasSectionTest::TearDown();
    }
    // "Save to New File" over a zoom that holds every sounding: the menu's cut-out, which writes
    // the section from memory and opens what it wrote.
    void SaveWholeCutOut() {
        // The flag is set as -1. The count equals the number of soundings held, so the cut-out
        // leaves none behind.
        XWin.ZoomedTF = -1;
        XWin.ZoomCount = Section.iSetX;
        mnuSaveDataset_Click();
    }
    // Reads the file without going through the section, so a test sees the stored words and
    // numbers themselves. The header comes first because it gives the number of segments and the
    // stamp each segment is read with. Items left over after the last segment mean the reader and
    // the file disagree about the layout. That check is an EXPECT because a fatal ASSERT cannot be
    // used in a function that returns a value.
    std::vector<CrxSegment> Segments(const std::string& path, CrxHeader* header = nullptr) {
        vb::ItemReader in = vb::ItemReader::FromFile(path);
        const CrxHeader h = ReadHeader(in);
        if (header) *header = h;
        std::vector<CrxSegment> s;
        for (long k = 0; k < h.Count(); ++k) s.push_back(ReadSegment(in, h.Stamp));
        EXPECT_TRUE(in.atEndOfItems());
        return s;
    }
};

TEST_F(SectionRoundTripTest, TheTexasSectionOpensWithItsDistancesAlongTheAxis) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    // Starts from the other height mode, so that the MSL found below can only have been set by
    // opening the section.
    Cfg.HeightMode_s = "AGL";
    OpenTexas(gts);
    ASSERT_EQ(Section.iSetX, 3);
    EXPECT_EQ(Section.Method, "DISTANCE");
    EXPECT_EQ(Cfg.HeightMode_s, "MSL");
    EXPECT_EQ(SectionView.HeightModeX, "MSL");
    // By hand from the station positions: 1.852 degrees at 110,804 m per degree are 110.8 nm,
    // 5.073 degrees at 110,861 m per degree a further 303.7 nm.
    EXPECT_EQ(XData.PosX(1), 0);
    // Positions are whole nautical miles: 110.8 becomes 111, and 111 plus the further 303.7 is
    // 414.7, which becomes 415.
    EXPECT_EQ(XData.PosX(2), 111);
    EXPECT_EQ(XData.PosX(3), 415);
    for (long i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(XData.StnLatX(i), 25);  // north
        EXPECT_GT(XData.StnLonX(i), 97);  // west
        EXPECT_GT(XData.PTLvlX(i), 5);
        // Slot 0 of a sounding's meteogram row holds the number of its items; the items themselves
        // start at slot 1.
        EXPECT_EQ(XData.MeteoX(i, 0), 86);
        EXPECT_EQ(XData.MeteoX(i, 66), XData.PRSx(i, 1));
        EXPECT_GT(XData.PRSx(i, 1), 900);
    }
    EXPECT_NE(XData.SourceFileX(1).find("gts_TEMP_PILOT_part1"), std::string::npos) << XData.SourceFileX(1);
}

// Every array of the section, compared between two openings.
void ExpectSameSection(const SectionDatasetState& a, const SectionDatasetState& b) {
// Compares with == inside EXPECT_TRUE, so a failure prints the member's name instead of dumping
// whole arrays, and the remaining members are still compared. A member added to the dataset state
// is covered only once it is listed here.
#define SAME(m) EXPECT_TRUE(a.m == b.m) << #m
    SAME(SourceFormX); SAME(SourceFileX); SAME(InfoX); SAME(PTLvlX); SAME(WindLvlX); SAME(AllLvlX); SAME(ElevXM);
    SAME(PosX); SAME(LatX); SAME(LonX); SAME(StnLatX); SAME(StnLonX); SAME(LatHemX); SAME(LonHemX); SAME(OzoneUnitX);
    SAME(OzoneFlagX); SAME(LiquidWaterFlagX); SAME(VaporDensityFlagX); SAME(OmegaFlagX); SAME(WindWFlagX);
    SAME(SNRFlagX); SAME(BackscatterFlagX); SAME(PrecipCodeX); SAME(FogCodeX); SAME(TropoPrsX); SAME(CCLprsX);
    SAME(LFCprsX); SAME(LCLprsX); SAME(ConvFlagX); SAME(MixPrsX);
    SAME(PRSx); SAME(TMPx); SAME(DPTx); SAME(RHx); SAME(RHix); SAME(MIXx); SAME(AbsHumX); SAME(PTx); SAME(EPTx);
    SAME(EPTiceX); SAME(dEPTx); SAME(WETx); SAME(VIRTx); SAME(VPTx); SAME(DVALx); SAME(CLDSx); SAME(PWx); SAME(LWCx);
    SAME(DENx); SAME(REFNx); SAME(REFKx); SAME(OZONEx); SAME(LIQWx); SAME(VDENx); SAME(OMEGAx); SAME(PVUx); SAME(RICHx);
    SAME(HiCATx); SAME(ICEx); SAME(CBIx); SAME(LIGHTx); SAME(TRAILx); SAME(DUCTx);
    SAME(HGTx); SAME(HGTxOrig); SAME(DIRx); SAME(SPDx); SAME(VVELx); SAME(SNRx); SAME(BackscatterX);
    SAME(HTx); SAME(CATx); SAME(WAVEx); SAME(LLWSx); SAME(StdHgtX); SAME(CAPEx); SAME(INVx); SAME(FRNTx); SAME(FOGx);
    SAME(ShearHgtX); SAME(ShearX); SAME(ExtraX1); SAME(ExtraX2); SAME(ExtraX3); SAME(MeteoX);
    SAME(ExtraName); SAME(ExtraSet); SAME(ExtraUnit); SAME(UserIdxName); SAME(UserIdxUnit);
    SAME(INVFlag); SAME(FRNTFlag); SAME(FOGFlag); SAME(MaxSPDx); SAME(MeanSfcPrsX); SAME(SNRName); SAME(NameDTG);
#undef SAME
}

TEST_F(SectionRoundTripTest, SaveToNewFileWritesTheSectionAsItIsHeld) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenTexas(gts);
    // A copy by value, needed because the save opens the new file and so fills XData again.
    const SectionDatasetState first = XData;
    // The open dataset's own name is refused; the dialog comes back.
    choose.answerFiles({dir.file("texas.crx")}).answer(1).answerFiles({dir.file("copy.crx")});
    SaveWholeCutOut();
    EXPECT_EQ(choose.messages(), std::vector<std::string>{"New file must have a different name."});
    EXPECT_EQ(Words.DataSet_s, "copy.crx");
    ASSERT_EQ(Section.iSetX, 3);
    ExpectSameSection(first, XData);
    const std::vector<std::string> lines = Lines(dir.file("copy.crx"));
    ASSERT_GE(lines.size(), 3u);
    // The header line carries the method and the number of soundings, padded to four digits.
    EXPECT_EQ(lines[2], "\"SM\",\"DISTANCE\",\"\",\"Files included = 0003\",0,\"\"");
    EXPECT_EQ(lines[0], Lines(dir.file("texas.crx"))[0]);

    // Emptied first, so that a match after this second opening can come only from the file and not
    // from values still in memory.
    XData = {};
    Open("copy.crx");
    ASSERT_EQ(Section.iSetX, 3);
    ExpectSameSection(first, XData);
}

TEST_F(SectionRoundTripTest, EveryCategoryComesBackAsItsWord) {
    MadeDataset d;
    CrxSegment s = MadeSegment("words.csv", "all the words", 35, 97, 7, 1);
    // The level words and the merged CAT words differ in one place: the third is "MOD" here and
    // "MDT" there. Each must come back in its own spelling.
    const char* turbulence[] = {"LGT", "L-M", "MOD", "M-S", "SVR", "S-X", "XTR"};
    const char* cat[] = {"LGT", "L-M", "MDT", "M-S", "SVR", "S-X", "XTR"};
    const char* four[][4] = {{"FEW", "SCT", "BKN", "OVC"},
                             {"TRC", "LGT", "MDT", "SVR"},
                             {"LIGHT", "LT-MD", "MD-SV", "SEVERE"},
                             {"LIGHT", "MODRT", "STRNG", "SEVER"}};
    // The rows made by the fixture are dropped, so that the seven pushed below are the only ones,
    // and AllLvl has to state that same number.
    s.Merged.clear();
    s.AllLvl = 7;
    for (int k = 0; k < 7; ++k) {
        CrxLevel& l = s.Levels[static_cast<std::size_t>(k)];
        l.Turbulence = turbulence[k];
        // The fifth of each four-word family is a word no family has: it reads as 0, writes empty.
        l.Cloud = k < 4 ? four[0][k] : "XYZ";
        l.Icing = k < 4 ? four[1][k] : "";
        // CBI is stored as a number from 0 to 4, so the sixth level (k = 5) is back at 0. The
        // three flags below alternate between 0 and 1.
        l.CBI = static_cast<int16_t>(k % 5);
        l.Lightning = l.Contrail = l.Duct = static_cast<int16_t>(k % 2);
        // "MOD" is not in the last family, which has "MODRT", so from the fifth row on it plays
        // the part that "XYZ" plays for the clouds.
        s.Merged.push_back({1000 * k, cat[k], k < 4 ? four[2][k] : "", k < 4 ? four[3][k] : "MOD"});
    }
    d.segments = {s, MadeSegment("other.csv", "second", 36, 97)};
    dir.write("words.crx", DatasetText(d));
    Open("words.crx");
    ASSERT_EQ(Section.iSetX, 2);
    for (long k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        // The nth word of a family is held as 80 + 100 * n: "LGT" is 180, "MOD" 380 and "XTR" 780.
        // Zero stands for no category.
        EXPECT_EQ(XData.HiCATx(1, k), 80 + 100 * k);
        EXPECT_EQ(XData.CATx(1, k), 80 + 100 * k);
        EXPECT_EQ(XData.CLDSx(1, k), k <= 4 ? 80 + 100 * k : 0);
        EXPECT_EQ(XData.WAVEx(1, k), k <= 4 ? 80 + 100 * k : 0);
        // CBI follows the same rule from its stored number: level 4 stores 3 and reads 380, while
        // levels 1 and 6 store 0 and stay 0.
        EXPECT_EQ(XData.CBIx(1, k), (k - 1) % 5 == 0 ? 0 : 80 + 100 * ((k - 1) % 5));
        // A set flag counts as the first category, 80 + 100 = 180. Even levels have it, odd levels
        // read 0.
        EXPECT_EQ(XData.LIGHTx(1, k), (k - 1) % 2 * 180);
    }
    choose.answerFiles({dir.file("again.crx")});
    SaveWholeCutOut();
    // Read straight from the file, because the codes in XData would not show which word was
    // written for them.
    const std::vector<CrxSegment> back = Segments(dir.file("again.crx"));
    ASSERT_EQ(back.size(), 2u);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        const CrxLevel& l = back[0].Levels[static_cast<std::size_t>(k)];
        EXPECT_EQ(l.Turbulence, turbulence[k]);
        EXPECT_EQ(l.Cloud, k < 4 ? four[0][k] : "");
        EXPECT_EQ(l.Icing, k < 4 ? four[1][k] : "");
        EXPECT_EQ(l.CBI, k % 5);
        EXPECT_EQ(l.Duct, k % 2);
        EXPECT_EQ(back[0].Merged[static_cast<std::size_t>(k)].CAT, cat[k]);
        EXPECT_EQ(back[0].Merged[static_cast<std::size_t>(k)].LLWS, k < 4 ? four[3][k] : "");
    }
    // Slot 66 is not stored, slot 67 stays 0, the user column keeps its values.
    EXPECT_EQ(back[1].Meteo[65], 65.5f);
    EXPECT_EQ(back[1].Meteo[68], 68.5f);
    EXPECT_EQ(back[1].UserColumns[1], (std::vector<float>{40.5f, 41.5f, 42.5f}));
    // The position held in memory is what gets stored as the axis value.
    EXPECT_EQ(back[1].AxisValue, XData.PosX(2));
}

TEST_F(SectionRoundTripTest, TheEditorListsTheSoundingsAndSavesThemAgainUnchanged) {
    VELT_REQUIRE_SAMPLE(gts, "temp/gts_TEMP_PILOT_part1.txt");
    OpenTexas(gts);
    // Work files from earlier runs are removed, so that finding them below proves the editor wrote
    // them. Removing a file that does not exist is no error.
    for (long n = 1; n <= 3; ++n) std::filesystem::remove(SegmentFileName(n));
    OpenCreateDialog();
    EXPECT_EQ(XDialog.Caption, " Cross-Section Editor");
    EXPECT_FALSE(XDialog.Unloaded);
    EXPECT_TRUE(XDialog.SSFrame1Locked);
    // Option 1 is the distance section; a time section chooses option 2, as the hours test below
    // shows.
    EXPECT_EQ(XDialog.ChosenOption, 1);
    ASSERT_EQ(XDialog.List1.size(), 3u);
    for (long n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(XDialog.List1[static_cast<std::size_t>(n - 1)], XData.SourceFileX(n) + "  //  " + XData.InfoX(n));
        EXPECT_TRUE(vb::FileExists(SegmentFileName(n)));
    }
    EXPECT_EQ(XDialog.Label3.Caption, "Soundings loaded: 3");
    EXPECT_TRUE(XDialog.cmdSAVE.Enabled);
    EXPECT_FALSE(XDialog.SSFrame2.Visible);

    choose.answerFiles({dir.file("edited.crx")});
    cmdSAVE_Click();
    EXPECT_EQ(Words.MSG, "PlotNewX");
    CrxHeader was, now;
    // Both files are read only after the save, so this also compares against texas.crx as it
    // stands on disk once the editor is done.
    const std::vector<CrxSegment> before = Segments(dir.file("texas.crx"), &was), after = Segments(dir.file("edited.crx"), &now);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(now.Method, was.Method);
    EXPECT_EQ(now.Description, was.Description);
    EXPECT_EQ(now.Folder, was.Folder);
    for (std::size_t k = 0; k < before.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(after[k].Name, before[k].Name);
        EXPECT_EQ(after[k].Info, before[k].Info);
        // Fatal on purpose: the last levels are compared next, which means little unless both
        // lists have the same length.
        ASSERT_EQ(after[k].Levels.size(), before[k].Levels.size());
        EXPECT_EQ(after[k].Levels.back().PRS, before[k].Levels.back().PRS);
        EXPECT_EQ(after[k].Meteo, before[k].Meteo);
    }
}

TEST_F(SectionRoundTripTest, TheEditorRefusesADatasetItCannotTake) {
    const std::string tail = "You are trying to Update or Edit a diagram dataset file that was created by an older "
                             "version of VELT.\r\n\r\nYou must re-create the diagram using the File:New option.";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {{"an older program", tail}, {"no meteogram word", "Meteogram data is corrupt, or\r\n\r\n" + tail}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the messages of the previous case; the check below expects exactly one.
        choose.clear();
        MadeDataset d;
        d.segments = {MadeSegment("a.csv", "a", 35, 97), MadeSegment("b.csv", "b", 36, 97)};
        // Each case spoils one thing only. The meteogram word is spoiled in the second segment, so
        // the editor has to read past a good first sounding to find it.
        if (std::string(c.what) == "an older program") d.creator = "VELT 6.8";
        else d.segments[1].MeteoWord = "Meteor";
        dir.write("old.crx", DatasetText(d));
        // The dataset is only named here and never opened as a section: the editor reads the file
        // itself from this name.
        Words.DataSet_s = "old.crx";
        choose.answer(1);
        OpenCreateDialog();
        EXPECT_EQ(choose.messages(), std::vector<std::string>{c.text});
        EXPECT_EQ(choose.asked().back().title, "Cross-Section dataset error");
        // A refusal leaves two traces, the error word and a dialog marked as unloaded.
        EXPECT_EQ(Words.ErrorMSG, "error");
        EXPECT_TRUE(XDialog.Unloaded);
    }
}

TEST_F(SectionRoundTripTest, TypedHoursShowTheHourColumnOfTheEditor) {
    struct Case {
        std::vector<double> hours;
        // Whether the hour column is expected. Hours 0, 6 and 12 show it; hours that are all zero
        // count as not typed, and the column stays hidden.
        bool column;
    } cases[] = {{{0, 6, 12}, true}, {{0, 0, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        MadeDataset d;
        d.method = "TIME";
        d.direction = "FORWARD";
        for (std::size_t k = 0; k < c.hours.size(); ++k) {
            d.segments.push_back(MadeSegment("t" + std::to_string(k) + ".csv", "OUN", 35.2, 97.4));
            d.segments.back().AxisValue = c.hours[k];
        }
        dir.write("hours.crx", DatasetText(d));
        Words.DataSet_s = "hours.crx";
        OpenCreateDialog();
        ASSERT_FALSE(XDialog.Unloaded);
        EXPECT_EQ(XDialog.ChosenOption, 2);
        // The flag runs opposite to the column: 0 when typed hours are shown, -1 when they are
        // not.
        EXPECT_EQ(Section.DTGfound, c.column ? 0 : -1);
        EXPECT_EQ(XDialog.SSFrame2.Visible, c.column);
        EXPECT_EQ(XDialog.SSFrame2.Caption, "Hours");
        if (c.column) {
            EXPECT_EQ(std::vector<std::string>(XDialog.Text3.begin(), XDialog.Text3.begin() + 3),
                      (std::vector<std::string>{"0", "6", "12"}));
        }
        // The dialog state is global, so it is unloaded before the next case opens the editor
        // again.
        UnloadDialog(true);
    }
}

TEST_F(SectionRoundTripTest, AMeteogramOfAnyStoredCountIsReadExactlyByTheSectionAndTheEditor) {
    // The counts lie around slot 66, which is never stored: 60 ends before it, 66 ends on it, 67
    // just passes it, and 86 is the count the Texas section has.
    for (const int16_t count : {int16_t{60}, int16_t{66}, int16_t{67}, int16_t{86}}) {
        SCOPED_TRACE(count);
        choose.clear();
        MadeDataset d;
        d.segments = {MadeSegment("a.csv", "a", 35, 97), MadeSegment("b.csv", "b", 36, 97)};
        // Only the first segment gets the odd count. If its meteogram were read one item too long
        // or too short, the second segment would start at the wrong item.
        d.segments[0].MeteoCount = count;
        dir.write("meteo.crx", DatasetText(d));
        // Emptied on each pass, so values left by the previous count cannot satisfy the checks.
        XData = {};
        Open("meteo.crx");
        ASSERT_EQ(Section.iSetX, 2);
        EXPECT_EQ(XData.MeteoX(1, 0), count);
        // Slot 66 is never stored: it is the first level's pressure again.
        EXPECT_EQ(XData.MeteoX(1, count), count == 66 ? 1000.0f : d.segments[0].Meteo[static_cast<std::size_t>(count)]);
        EXPECT_EQ(XData.MeteoX(1, 60), 60.5f);
        // Holds for the count of 60 too: the slot is filled from the first level even when the
        // stored meteogram ends before it.
        EXPECT_EQ(XData.MeteoX(1, 66), 1000);
        // The segment after it is read from its own first item.
        EXPECT_EQ(XData.SourceFileX(2), "b.csv");
        EXPECT_EQ(XData.MeteoX(2, 86), 86.5f);

        OpenCreateDialog();
        ASSERT_FALSE(XDialog.Unloaded) << ::testing::PrintToString(choose.messages());
        EXPECT_EQ(XDialog.List1, (std::vector<std::string>{"a.csv  //  a", "b.csv  //  b"}));
        // The work file of the first sounding ends with the meteogram as stored.
        const std::vector<std::string> first = Lines(SegmentFileName(1));
        // Looking for the word at position 0 only is a "starts with" test.
        const auto head = std::find_if(first.begin(), first.end(), [](const std::string& l) { return l.rfind("\"Meteogram\"", 0) == 0; });
        ASSERT_NE(head, first.end());
        EXPECT_EQ(*head, "\"Meteogram\"," + std::to_string(count));
        // One value stands on each line, so the lines that are not empty after the heading give
        // the number of stored values.
        const long values = std::count_if(head + 1, first.end(), [](const std::string& l) { return !l.empty(); });
        // One fewer once the count reaches slot 66: 66 gives 65 lines, 67 gives 66 and 86 gives
        // 85, while 60 keeps all 60.
        EXPECT_EQ(values, count >= 66 ? count - 1 : count);
        UnloadDialog(true);
    }
}

TEST_F(SectionRoundTripTest, ThePropertiesTableAndItsGrid) {
    MadeDataset d;
    // The last two arguments are the levels and the wind levels: three and two here, four and none
    // in the second sounding.
    d.segments = {MadeSegment("a_file_name_longer_than_the_column.csv", "first sounding", 35, 97, 3, 2),
                  MadeSegment("b.csv", "second", 36, 97, 4, 0)};
    dir.write("props.crx", DatasetText(d));
    Open("props.crx");
    Pgm.PressureUnits_s = "hPa";
    // The table is filled from the open section before the window loads, and the pressure unit is
    // set before both because it appears in a column heading.
    FillPropertiesTable();
    Index.NumVelts = Section.iSetX;
    FileXInfo_Load();
    const FileXInfoState& f = FileXInfo;
    EXPECT_EQ(f.NameValue, "PROPS.CRX");
    EXPECT_EQ(f.ContentsValue, "2 soundings");
    EXPECT_EQ(f.TypeValue, "DISTANCE mode Cross-Section");
    EXPECT_EQ(f.SizeValue, std::to_string(std::filesystem::file_size(dir.file("props.crx"))) + " bytes");
    // One heading row and one row for each of the two soundings.
    ASSERT_EQ(f.Cells.size(), 3u);
    EXPECT_EQ(f.Cells[0][4], "  Top     hPa");
    // Levels, levels with a dew point, top pressure, wind levels, top wind height.
    EXPECT_EQ(f.Cells[1], (std::array<std::string, 7>{" a_file_name_longer_th", " first sounding", " 3", " 2", " 900", " 2",
                                                      " 1500"}));
    // A sounding without winds shows 0 for both the number of wind levels and the top wind height.
    EXPECT_EQ(f.Cells[2][5], " 0");
    EXPECT_EQ(f.Cells[2][6], " 0");
    // A column 500 twips wider shows five more characters.
    FileXInfo_FileColumnWidth(2500);
    // After the leading space the name is cut at 26 characters; at the first width it was cut at
    // 21.
    EXPECT_EQ(f.Cells[1][0], " a_file_name_longer_than_th");
    // The number shown comes from this index and not from the section, which still holds two
    // soundings; 1 also brings the singular word.
    Index.NumVelts = 1;
    FileXInfo_Load();
    EXPECT_EQ(f.ContentsValue, "1 sounding");
}

}  // namespace
}  // namespace velt::test
