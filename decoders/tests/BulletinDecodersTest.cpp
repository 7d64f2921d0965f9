#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Vb.h"
#include "decoders/BulletinDecoders.h"
#include "decoders/CodedInstall.h"
#include "decoders/DecoderFind.h"
#include "decoders/DecoderState.h"
#include "sounding/CodedParts.h"
#include "sounding/tests/LoadTestSupport.h"

namespace velt::test {
namespace {

class BulletinTest : public LoadTest {
protected:
    void SetUp() override {
        LoadTest::SetUp();
        Coded = {};
        ClearCodedParts();
        Helpers = {};
    }
    void TearDown() override {
        LoadTest::TearDown();
        Coded = {};
        Helpers = {};
    }
    // What a case of a table starts from: the program state reset, the scratch folder as the
    // user, data and program folder.
    void Reset() {
        SoundingFileTest::Reset();
        Coded = {};
        ClearCodedParts();
        Helpers = {};
        Paths.DriveUser = Paths.DriveD = Paths.DriveP = dir.path() + "/";
    }
    // The data file `name` of the scratch folder, as the load hands it to a decoder.
    void Hand(const std::string& name, const std::string& text) {
        Paths.DriveFileName = dir.write(name, text);
        Paths.DataFileName = name;
    }
    std::string Work() const { return dir.file(kOgimetWorkFile); }
};

// ---- Ogimet query output -------------------------------------------------------------------

TEST_F(BulletinTest, OgimetMessagesLoseTheirTimeStampsIntoTheWorkFile) {
    Hand("query.txt", Join({"##########################", "# Query made at 2009/01/05 13:00", "",
                            "200901051200 TTAA 55121 72357 99972=", "200901051200 NIL TTBB 55128 72357=",
                            "", "200901051200 PPBB 55120 72357 90012=", "     200901051200 TTCC 55127 72357 70845=",
                            "# comment after the messages", "200901051200 TTDD NIL="}));
    LoadOgimet();
    EXPECT_EQ(Words.MSG, "Ogi");
    EXPECT_EQ(Load.OgimetPage, -1);
    EXPECT_EQ(Load.OgimetSource, "query.txt");
    // Each message followed by an empty line; a line beginning with a blank loses 18
    // characters; after the first message "NIL" lines and empty lines are dropped, "#" lines
    // are cut like messages.
    EXPECT_EQ(ReadAll(Work()), Join({"TTAA 55121 72357 99972=", "", "PPBB 55120 72357 90012=", "", "TTCC 55127 72357 70845=", "",
                                     "er the messages", ""}));
    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.VELTINFO, "");

    // The first message line is copied even when it holds "NIL".
    Hand("query2.txt", Join({"###", "# Query made", "200901051200 PPCC 5600/ 42182 NIL=", "200901051200 PPDD NIL="}));
    LoadOgimet();
    EXPECT_EQ(ReadAll(Work()), Join({"PPCC 5600/ 42182 NIL=", ""}));
}

TEST_F(BulletinTest, OgimetQueriesWithoutMessagesOrWithShortLines) {
    // No message line: a work file of an earlier query is removed and MSG left empty, so the
    // recogniser goes on and never decodes the stale file.
    dir.write(kOgimetWorkFile, "TTAA 55121 72357 99972=\r\n\r\n");
    Hand("empty.txt", Join({"###", "# Query made", "# nothing found"}));
    Words.MSG = "";
    LoadOgimet();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_FALSE(vb::FileExists(Work()));
    EXPECT_EQ(Load.OgimetPage, 0);

    // A line shorter than its time stamp is a fault: MSG empty, what was cut before it stays.
    Hand("short.txt", Join({"###", "# Query made", "200901051200 TTAA 55121 72357 99972=", "20090105"}));
    Words.MSG = "x";
    LoadOgimet();
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(ReadAll(Work()), Join({"TTAA 55121 72357 99972=", ""}));
    EXPECT_EQ(Load.OgimetPage, 0);
}

TEST_F(BulletinTest, AnOgimetQueryLoadsAsCodedTextNamedAfterTheWorkFile) {
    InstallRawFinders();
    InstallCodedDecoding();
    InstallBulletinDecoders();
    WriteStationList(dir);
    const std::string path = dir.write(
        "ogimet.txt",
        Join({"##########################################################",
              "# Query made at 01/06/2009 10:23:11 UTC",
              "##########################################################",
              "",
              "200901060000 TTAA 56001 72357 99972 24421 17010 00117 23419 18011 92793 19017 "
              "20518 85512 16018 22522 70127 02459 26031 50584 17517 27049 40753 29537 27060 "
              "30945 45559 27079 25059 53949 27085 20202 53377 27077 15386 56578 27063 10638 "
              "64572 27045 88200 60000 77999=",
              "200901060000 TTBB 56008 72357 00972 24421 11850 16018 22700 02459 33500 17517 "
              "44300 45559 55200 53377 66100 64572=",
              "200901060000 NIL"}));
    prompts.answerFiles({path});
    VeltLoad();
    EXPECT_EQ(Snd.VELTNAME, kOgimetWorkFile);
    EXPECT_EQ(Snd.DataForm_s, "CODED");
    EXPECT_EQ(Snd.WMO_s, "72357");
    ASSERT_GT(Snd.PresLvl, 10);
    long surface = 0;
    for (long i = 1; i <= Snd.PresLvl; ++i)
        if (Snd.PRS(i) == 972) surface = i;
    ASSERT_GT(surface, 0);
    EXPECT_FLOAT_EQ(Snd.TMP(surface), 24.4f);
}

}  // namespace
}  // namespace velt::test
