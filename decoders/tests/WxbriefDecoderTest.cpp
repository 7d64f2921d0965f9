// The WXBRIEF briefing text and the copier of text blocks, on small files written from the
// column layout: the table's blocks, the station line, the copy of the chosen sounding (also
// during a comparison) and the copy of a network page's block.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/TextSplit.h"
#include "core/Vb.h"
#include "decoders/ServiceDecoders.h"
#include "decoders/TextBlockCopy.h"
#include "decoders/tests/DecoderTestSupport.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt::test {
namespace {

namespace fs = std::filesystem;

const std::string kHeader = "72357      1200Z  VELT DATA";
const std::string kTable = "==== PRES  HGT  TEMP  DEP  WIND ====";

// One table line: the left block (pressure, temperature, depression, wind), the right block
// (pressure, temperature, depression) and the wind by height, each text at its columns.
struct Row {
    std::string p, t, dep, dir, spd, rp, rt, rdep, feet, hdir, hspd;
};
Row Left(std::string p, std::string t, std::string dep, std::string dir, std::string spd) {
    return {std::move(p), std::move(t), std::move(dep), std::move(dir), std::move(spd), "", "", "", "", "", ""};
}
std::string Line(const Row& r) {
    return Columns({{1, r.p}, {14, r.t}, {20, r.dep}, {27, r.dir}, {32, r.spd}, {40, r.rp}, {46, r.rt}, {52, r.rdep},
                    {59, r.feet}, {67, r.hdir}, {72, r.hspd}, {75, " "}});
}

// A sounding of the text: its header, a few lines, the table and the mean-layer winds.
std::vector<std::string> Sounding(const std::string& header, const std::vector<Row>& rows) {
    std::vector<std::string> lines{header, "WEATHER BRIEFING", kTable};
    for (const Row& r : rows) lines.push_back(Line(r));
    lines.push_back("MEAN LAYER WINDS  0-6 KM  250/35");
    lines.push_back("  SFC-3KM 220/20");
    lines.push_back("END OF BRIEFING");
    return lines;
}

class WxbriefDecoderTest : public DecoderTest {
protected:
    void SetUp() override {
        DecoderTest::SetUp();
        InstallServiceDecoders();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";  // the shipped station list
    }
};

TEST_F(WxbriefDecoderTest, TheTableGivesItsLevelsAndTheHeaderItsStation) {
    const std::vector<Row> rows = {
        // A good left block, a right block without depression, a wind at 3000 feet.
        {"1000", " 25.0", " 5.0", "000", " 10", " 500", "-10.5", "    ", " 3000", "270", " 45"},
        // A questionable left temperature: neither the level nor its wind; the right block and
        // the wind by height still count, but 3500 feet is no whole thousand.
        {" 850", "?15.0", " 2.0", "240", " 20", " 400", "-20.5", " 3.0", " 3500", "280", " 50"},
        // No depression; a north wind written " 00"; a calm height direction becomes 360.
        {" 700", " 10.0", "    ", " 00", "  5", "", "", "", " 6000", "  0", " 30"},
    };
    // A second sounding follows closely: its table is not this one's.
    std::vector<std::string> text = Sounding(kHeader, rows);
    const std::vector<std::string> next = Sounding("72451      0000Z  VELT DATA", {Left(" 900", " 18.0", " 4.0", "200", " 15")});
    text.insert(text.end(), next.begin(), next.end());
    Paths.DriveFileName = dir.write("brief.txt", Join(text));
    Paths.DataFileName = "brief.txt";
    Index.NumVelts = 1;
    Index.SoundingNum = 1;
    Index.SoundingList.redim(1);
    Index.SoundingList(1) = kHeader;
    WXBrief();
    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Levels(Snd.PRS, 4), (std::vector<float>{1000, 700, 500, 400}));
    EXPECT_EQ(Levels(Snd.DPT, 4), (std::vector<float>{20, 999.9f, 999.9f, -23.5f}));
    ASSERT_EQ(Snd.PresLvlX, 2);
    EXPECT_EQ(Levels(Snd.PWindPRS, 2), (std::vector<float>{1000, 700}));
    EXPECT_EQ(Levels(Snd.PWindDIR, 2), (std::vector<float>{360, 360}));
    ASSERT_EQ(Snd.WindLvl, 2);
    EXPECT_NEAR(Snd.HGT(1), 914.4, 1e-9);
    EXPECT_EQ(Snd.DIR(1), 270);
    EXPECT_NEAR(Snd.HGT(2), 1828.8, 1e-9);
    EXPECT_EQ(Snd.DIR(2), 360);
    EXPECT_EQ(Snd.WindLvlBase, 2);
    EXPECT_EQ(Snd.VELTINFO, "72357 - OUN - NORMAN/WESTHEIMER, OK - 1200Z");
    EXPECT_EQ(Snd.DataForm_s, "WXBRIEF");
    EXPECT_EQ(Load.FileFormat, "OTHER");
    // A station the list does not hold: the header's beginning.
    Index.SoundingList(1) = "99998      0000Z  VELT DATA";
    dir.write("brief.txt", Join(Sounding(Index.SoundingList(1), rows)));
    WXBrief();
    EXPECT_EQ(Snd.VELTINFO, "99998      0000Z");
}

TEST_F(WxbriefDecoderTest, TheChosenSoundingIsCopiedToTheWorkFilesOrDuringAComparisonToTheUserFolder) {
    const std::string second = "72451      0000Z  VELT DATA";
    std::vector<std::string> lines = Sounding(kHeader, {Left("1000", " 25.0", " 5.0", "180", " 10")});
    const std::vector<std::string> other = Sounding(second, {Left(" 900", " 18.0", " 4.0", "200", " 15")});
    lines.insert(lines.end(), other.begin(), other.end());
    const std::string path = dir.write("brief.txt", Join(lines));
    dir.write("Header.Dat", "the main sounding\r\n");
    const std::string expected = Join({second, "WEATHER BRIEFING", kTable, Line(Left(" 900", " 18.0", " 4.0", "200", " 15")),
                                       "MEAN LAYER WINDS  0-6 KM  250/35", "  SFC-3KM 220/20"});

    // Through File > Open, the second sounding chosen.
    selector.soundings.push_back({2, false});
    prompts.answerFiles({path});
    VeltLoad();
    ASSERT_EQ(Snd.PresLvl, 1);
    EXPECT_FLOAT_EQ(Snd.PRS(1), 900);
    EXPECT_EQ(ReadAll(dir.file("retrieve.dat")), expected);
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), second + "\r\n");

    // A comparison: the block and the line go to the user folder, the main sounding's stay.
    dir.write("Header.Dat", "the main sounding\r\n");
    fs::remove(dir.file("retrieve.dat"));
    const std::string cwd = dir.path() + "/cwd";
    fs::create_directories(cwd);
    const fs::path kept = fs::current_path();
    fs::current_path(cwd);
    Modes.CompareMode = -1;
    Snd.DataForm_s = "WXBRIEF";
    Paths.DriveD = dir.path() + "/";
    Snd.VELTNAME = "brief.txt";
    Index.SelectedHeader = second;
    const std::string copied = RetrieverX();
    fs::current_path(kept);
    EXPECT_EQ(copied, expected);
    EXPECT_EQ(ReadAll(dir.file("Temp2")), expected);
    EXPECT_EQ(ReadAll(dir.file("Temp1")), second + "\r\n");
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), "the main sounding\r\n");
    EXPECT_FALSE(fs::exists(dir.file("retrieve.dat")));
    EXPECT_FALSE(fs::exists(cwd + "/Temp2"));
}

TEST_F(WxbriefDecoderTest, ANetworkPageCopiesTheChosenEntryUpToTheNextOne) {
    dir.write("network.txt", Join({"Data for: KOUN, Norman OK 12Z", "TTAA 55001 72357 99972", "PPBB 55000 72357",
                                   "Data for: KDDC, Dodge City KS 12Z", "TTAA 55001 72451 99915", "PPBB 55000 72451",
                                   "Data for: KTOP, Topeka KS 12Z", "TTAA 55001 72456 99980"}));
    Paths.DriveD = dir.path() + "/";
    Snd.VELTNAME = "network.txt";
    Index.NumVelts = 3;
    Index.SoundingList.redim(3);
    Index.SoundingList(1) = "Data for: KOUN,  Norman OK 12Z";
    Index.SoundingList(2) = "Data for: KDDC,  Dodge City KS 12Z";
    Index.SoundingList(3) = "Data for: KTOP,  Topeka KS 12Z";
    selector.soundings.push_back({2, false});
    EXPECT_EQ(ListDATA(false, 1), 0);
    EXPECT_EQ(Snd.DataForm_s, "Weather Network");
    EXPECT_EQ(ReadAll(dir.file("retrieve.dat")),
              Join({"Data for: KDDC,  Dodge City KS 12Z", "TTAA 55001 72451 99915", "PPBB 55000 72451"}));
    EXPECT_EQ(ReadAll(dir.file("Header.Dat")), "Data for: KDDC,  Dodge City KS 12Z\r\n");
}

}  // namespace
}  // namespace velt::test
