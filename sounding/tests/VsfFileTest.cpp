/*
 * Builds VSF files with WriteVsf, loads them through LoadVSF and checks the decoded values and the
 * errors reported. A call with sounding 0 lists the file and, where there are several scan modes,
 * asks for one. A call with a higher number reads that sounding of the chosen mode. The two are
 * linked by shared globals: Paths names the file, Load keeps the scan mode, and Words.MSG is
 * "error" after a failed check.
 */
#include <gtest/gtest.h>

#include "sounding/VsfFile.h"
#include "sounding/tests/LoadTestSupport.h"
#include "sounding/tests/VsfWriter.h"

using namespace velt;
using namespace velt::test;

namespace {

// Record k (from 1) of a test file: its own values, so the record read can be told apart.
VsfRecord NumberedRecord(long k) {
    // Record 6, for example, has the pressure 85000 + 600 = 85600, read back as 856.0, and the
    // temperature 206, read back as 20.6. Its second level has -56, or -5.6, and its first wind
    // speed is 56, or 5.6.
    VsfRecord r;
    r.info = "RECORD " + std::to_string(k);
    r.listing = "listing " + std::to_string(k);
    // The hour is 10 + k, so k may go up to 13 before the time stops being a valid one. The
    // largest file here uses 12.
    r.dtg = "2020-02-18 " + std::to_string(10 + k) + ":00:00";
    r.levels = {{85000 + 100 * k, 200 + k, 100}, {70000, -(50 + k), -150}};
    r.winds = {{0, 180, 50 + k}, {1500, 270, 200}};
    return r;
}

// Records are stored mode after mode, so sounding i of mode m is record (m - 1) * perMode + i.
// With four per mode, sounding 2 of mode 2 is record 6. Names are added only for two or more
// modes, as the writer leaves a single mode unnamed.
VsfContent ModesContent(long modes, long perMode) {
    VsfContent content;
    for (long m = 1; m <= modes && modes >= 2; ++m) content.modes.push_back("Scan mode " + std::to_string(m));
    for (long k = 1; k <= modes * perMode; ++k) content.records.push_back(NumberedRecord(k));
    return content;
}

class VsfFileTest : public LoadTest {
protected:
    // Puts the file into the test directory and points the Paths globals at it, which is how
    // LoadVSF learns what to read. The overload for raw bytes lets a test load a file that it has
    // cut or altered after writing.
    void Use(const VsfContent& content) { Use(WriteVsf(content)); }
    void Use(const std::string& bytes) {
        Paths.DriveFileName = dir.write("sounding.vsf", bytes);
        Paths.DataFileName = "sounding.vsf";
    }
};

}  // namespace

TEST_F(VsfFileTest, TheSecondOfThreeScanModesListsItsFourRecordsAndSoundingTwoReadsRecordSix) {
    Use(ModesContent(3, 4));
    selector.scanModes.push_back("Scan mode 2");
    LoadVSF(0, "");
    ASSERT_EQ(Words.MSG, "");
    EXPECT_EQ(selector.offeredModes.at(0), (std::vector<std::string>{"Scan mode 1", "Scan mode 2", "Scan mode 3"}));
    EXPECT_EQ(Index.NumVelts, 4);
    // Mode 2 covers records 5 to 8, but the index numbers them from 1 again.
    EXPECT_EQ(Levels(Index.SoundingList, 4),
              (std::vector<std::string>{"listing 5", "listing 6", "listing 7", "listing 8"}));
    EXPECT_EQ(Load.RadioScanDataType_s, "Scan mode 2");
    EXPECT_EQ(Snd.DataForm_s, "Ombrix (Radiometric)");
    EXPECT_EQ(Load.DataFormX, "Radiometric");
    EXPECT_EQ(Load.TextArray(2), "Scan mode 2");
    EXPECT_EQ(ReadAll(dir.file("RDXscans.txt")), "3\r\n\"Scan mode 1\"\r\n\"Scan mode 2\"\r\n\"Scan mode 3\"\r\n");
    EXPECT_EQ(Load.SameTimeSet, 0);  // every record has its own time

    // A later read of sounding 2 takes the same scan mode without asking: record 6.
    LoadVSF(2, "");
    ASSERT_EQ(Words.MSG, "");
    EXPECT_EQ(Snd.VELTINFO, "RECORD 6");
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2020-02-18 16:00:00");
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Levels(Snd.PRS, 2), (std::vector<float>{856.0f, 700.0f}));
    EXPECT_EQ(Levels(Snd.TMP, 2), (std::vector<float>{20.6f, -5.6f}));
    EXPECT_EQ(Levels(Snd.SPD, 2), (std::vector<float>{5.6f, 20.0f}));
    EXPECT_EQ(Snd.VSFLoaded, -1);
    EXPECT_EQ(Snd.LatLonFormat, "dec");
}

TEST_F(VsfFileTest, FieldsDecodeTheirSignsScalesAndStationNumbers) {
    VsfContent content;
    content.scalar1 = true;
    content.ozone = true;
    content.verticalWind = true;
    content.user1 = true;
    content.user2 = true;
    VsfRecord r = NumberedRecord(1);
    // Thousandths of a degree without a sign, as the hemisphere is a flag of its own. 45500
    // becomes 45.5 S, and the half degree becomes 30 minutes in Latitude, hence 45.30.
    r.latitude = 45500;
    r.north = false;
    r.longitude = 105148;
    r.east = false;
    r.elevation = -12;
    // Has four digits on purpose: the station number must come back padded to five, as 01234.
    r.wmo = 1234;
    r.stationId = " DNR ";
    r.elevationZero = true;
    // The exponent sits in bits 22 and 23, the sign flag in bit 21 and the magnitude below it. Two
    // decimal places turn 12345 into 123.45.
    r.scalar1 = (2u << 22) | (1u << 21) | 12345u;  // exponent 2, zero or more, 12345
    r.levels = {{85000, 0x00C8, 0x80C8 - 0x8000}, {70000, -200, 200}};
    // The extra columns need as many values as there are levels or winds, two in this record,
    // because the writer puts out just what these lists hold.
    r.ozone = {150, 375};
    r.user1 = {123, -45};
    r.verticalWind = {-5, 12};
    r.user2 = {250, -1};
    content.records = {r};
    Use(content);
    LoadVSF(1, "");
    ASSERT_EQ(Words.MSG, "");
    EXPECT_DOUBLE_EQ(Snd.LatDM, 45.5);
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_DOUBLE_EQ(Snd.LonDM, 105.148);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_FLOAT_EQ(Snd.Latitude, 45.30f);  // degrees and minutes
    EXPECT_EQ(Snd.ElevM, -12);
    EXPECT_EQ(Snd.WMO_s, "01234");
    EXPECT_EQ(Snd.StationID, "DNR");
    EXPECT_EQ(Snd.ElevZeroFlag, -1);
    EXPECT_EQ(Snd.ScalarName(1), "IWV");
    EXPECT_FLOAT_EQ(Snd.Scalar(1), 123.45f);
    // 0x00C8 is -20.0, 0x80C8 is 20.0: the top bit marks zero or more.
    EXPECT_EQ(Levels(Snd.TMP, 2), (std::vector<float>{20.0f, -20.0f}));
    EXPECT_EQ(Levels(Snd.DPT, 2), (std::vector<float>{20.0f, 20.0f}));
    EXPECT_EQ(Snd.OzoneFlag, -1);
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");
    EXPECT_EQ(Levels(Snd.OZONE, 2), (std::vector<float>{1.5f, 3.75f}));
    EXPECT_EQ(Snd.ExtraName(1), "Refractivity");
    EXPECT_EQ(Snd.ExtraSet(1), "P");
    // User column 1 has exponent 1, so 123 is 12.3. User column 2, checked below, has exponent 2,
    // so 250 is 2.5 and -1 is -0.01.
    EXPECT_EQ(Levels(Snd.ExtraData(1), 2), (std::vector<float>{12.3f, -4.5f}));
    EXPECT_EQ(Levels(Snd.VVEL, 2), (std::vector<float>{-0.5f, 1.2f}));
    EXPECT_EQ(Snd.ExtraSet(2), "W");
    EXPECT_EQ(Levels(Snd.ExtraData(2), 2), (std::vector<float>{2.5f, -0.01f}));

    // Station numbers 0 and 1 mean none.
    content.records[0].wmo = 1;
    Use(content);
    LoadVSF(1, "");
    EXPECT_EQ(Snd.WMO_s, "");
}

TEST_F(VsfFileTest, AScalarWithoutANameIsNotReadFromTheRecords) {
    VsfContent content;
    content.scalar1 = true;
    // The header still announces the scalar, but the writer puts no value into the record. A
    // reader that took three bytes for it would shift the later fields, and the pressure 85100
    // would no longer come out as 851.0.
    content.scalar1Name = "";
    content.records = {NumberedRecord(1)};
    Use(content);
    LoadVSF(1, "");
    ASSERT_EQ(Words.MSG, "");
    EXPECT_EQ(Levels(Snd.PRS, 2), (std::vector<float>{851.0f, 700.0f}));
}

TEST_F(VsfFileTest, OneSoundingIsReadWholeByTheListingReadAndItsFileCheckIsTested) {
    // One record in one mode is the case where the listing read goes on to read the sounding, so
    // the file check behind the record is reached with sounding 0 as well.
    VsfContent content = ModesContent(1, 1);
    Use(content);
    LoadVSF(0, "");
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Snd.VELTINFO, "RECORD 1");
    EXPECT_EQ(Snd.PresLvl, 2);
    EXPECT_EQ(Index.SoundingList(1), "listing 1");

    content.badFileCheck = true;
    Use(content);
    prompts.answer(1);
    LoadVSF(0, "");
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Data file error"}));
}

TEST_F(VsfFileTest, WithOneSoundingPerScanModeOnlyTheSoundingReadTestsTheFileCheck) {
    // Three records in three modes: the writer still adds the file check after each record, but
    // the listing read takes only the index entry and never gets to it.
    VsfContent content = ModesContent(3, 1);
    content.badFileCheck = true;
    Use(content);
    selector.scanModes.push_back("Scan mode 3");
    LoadVSF(0, "");
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Index.SoundingList(1), "listing 3");

    prompts.answer(1);
    // Number 1 is the first sounding within the chosen mode 3, which is record 3. Reading it
    // reaches the damaged check.
    LoadVSF(1, "");
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(Snd.VELTINFO, "RECORD 3");  // what was read stays
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Data file error"}));
}

TEST_F(VsfFileTest, AScanModeReplyOutsideTheNamesTakesTheFirstAndAnEmptyOneSaysSo) {
    Use(ModesContent(2, 2));
    // A name that is not in the file falls back to mode 1 without a message, while the empty reply
    // further down brings up a box and so needs a queued answer.
    selector.scanModes.push_back("no such mode");
    LoadVSF(0, "");
    EXPECT_EQ(Levels(Index.SoundingList, 2), (std::vector<std::string>{"listing 1", "listing 2"}));
    EXPECT_TRUE(prompts.asked().empty());

    selector.scanModes.push_back("");
    prompts.answer(1);
    LoadVSF(0, "");
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{"First found Scan Mode will now be assigned: Scan mode 1"}));
    EXPECT_EQ(Load.RadioScanDataType_s, "Scan mode 1");
}

TEST_F(VsfFileTest, SoundingsOfOneTimeAreASameTimeSetWithTheirPositionsListed) {
    VsfContent content = ModesContent(1, 2);
    // Overwrites the numbered times, which would otherwise differ, so that the file qualifies as a
    // same-time set.
    for (auto& r : content.records) r.dtg = "2020-02-18 22:00:00";
    Use(content);
    LoadVSF(0, "");
    EXPECT_EQ(Load.SameTimeSet, -1);
    EXPECT_EQ(ReadAll(dir.file("ForecastHodoFilesVELT/MainListing.txt")),
              "1,\"RECORD 1\",40.588,\"N\",105.148,\"W\"\r\n2,\"RECORD 2\",40.588,\"N\",105.148,\"W\"\r\n");
    // Two identifiers: a file of several stations, which the multi-station forecast may use.
    EXPECT_EQ(Index.MultiStationFile, -1);
    // With the same identifier in both records the file holds one station, and the flag set by the
    // first load must go back to 0.
    for (auto& r : content.records) r.info = "STATION A at one time";
    Use(content);
    LoadVSF(0, "");
    EXPECT_EQ(Index.MultiStationFile, 0);
}

TEST_F(VsfFileTest, DamagedCheckValuesAreReportedAsDataFileErrors) {
    VsfContent content = ModesContent(1, 2);
    content.badHeaderCheck = true;
    Use(content);
    // The failed header check ends the load at once, so a single answer is enough and NumVelts
    // stays 0.
    prompts.answer(1);
    LoadVSF(0, "");
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(Index.NumVelts, 0);  // no record is read
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Data file error");
    EXPECT_EQ(prompts.asked()[0].text, "The following file contains internal errors.\r\n\r\n" + Paths.DriveFileName +
                                           "\r\n\r\nContact NIV for assistance.");

    // The header is made good again, since its check comes first and would end the load before the
    // pressure block is read.
    content.badHeaderCheck = false;
    content.badPressureCheck = true;
    Use(content);
    prompts.clear();
    prompts.answer(1);
    LoadVSF(2, "");
    EXPECT_EQ(Words.MSG, "error");
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Data file error"}));
    // The winds lie behind the damaged pressure block, so two wind levels show that the load did
    // not stop at the failed check.
    EXPECT_EQ(Snd.WindLvl, 2);  // reading went on
}

// Every shorter piece of a good file, and files whose counts lie: refused with the
// internal-errors message, never read past their end.
TEST_F(VsfFileTest, ATruncatedOrInconsistentFileIsRefusedAsDamaged) {
    // The scoped prompts replace the fixture's for this test, as its many loads each bring up a
    // message that is not scripted one by one.
    platform::ScriptedPrompts lenient(false);
    platform::ScopedPrompts scope(lenient);
    VsfContent content = ModesContent(2, 2);
    content.scalar1 = true;
    content.user1 = true;
    for (auto& r : content.records) r.user1 = {1, 2};
    const std::string good = WriteVsf(content);

    struct Case {
        std::string bytes;
        int16_t sounding;
    };
    std::vector<Case> cases;
    // The second sounding of the second scan mode is the last record: every piece cuts it.
    for (std::size_t cut = kVsfMagic.size(); cut < good.size(); ++cut) cases.push_back({good.substr(0, cut), 2});
    VsfContent liar = content;
    liar.soundingsPerModeOverride = 40000;  // more records than the format holds
    cases.push_back({WriteVsf(liar), 0});
    cases.push_back({WriteVsf(liar), 2});
    // At three bytes an entry, 30000 soundings would need a directory of 90000 bytes, while the
    // file holds only four records.
    liar.soundingsPerModeOverride = 30000;  // a directory far longer than the file
    cases.push_back({WriteVsf(liar), 0});
    std::string noModes = good;
    // The mode name is stored behind its length byte, and the byte before that is the number of
    // modes. Two back from the name therefore sets the count to 0.
    noModes[noModes.find("Scan mode 1") - 2] = '\0';  // no scan mode at all
    cases.push_back({noModes, 0});
    cases.push_back({noModes, 2});

    for (const Case& c : cases) {
        lenient.clear();
        // A read with sounding 2 comes without a listing read before it, so the mode has to be set
        // by hand. The reply on the next line serves the cases with sounding 0, and assign() drops
        // one that an earlier case did not use.
        Load.RadioScanDataType_s = "Scan mode 2";
        selector.scanModes.assign(1, "Scan mode 2");
        Use(c.bytes);
        LoadVSF(c.sounding, "x");
        ASSERT_EQ(Words.MSG, "error") << "file of " << c.bytes.size() << " bytes, sounding " << c.sounding;
        // Exactly one message per file: the reader must give up at the first inconsistency instead
        // of reporting follow-up errors.
        ASSERT_EQ(lenient.asked().size(), 1u) << "file of " << c.bytes.size() << " bytes";
        EXPECT_EQ(lenient.asked()[0].title, "VSF data file error");
        EXPECT_EQ(lenient.asked()[0].text, "This VSF file contains internal errors.\r\n\r\n" + Paths.DriveFileName +
                                               "\r\n\r\nContact NIV for assistance.");
    }
}
