// The per-sounding cache on small analysed soundings: what a slot's file holds, what the
// write rounds in place, and what a recall brings back.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/ProfileLookups.h"
#include "core/RuntimeError.h"
#include "soundingram/ProfileCache.h"
#include "soundingram/tests/GramTestSupport.h"

namespace velt::test {
namespace {

// Checks the text file kept for each slot: despite its name LoadSounding writes the sounding held
// in the globals, and RecallSounding reads a slot back into them. The tests fill Snd and Analysis
// with SmallSounding, adjust a few values, write, then change or wipe the globals and recall.
// Since both calls work on the same globals, a value left in memory could pass for one that was
// read, which is why RoundTrip and other tests wipe or alter the data in between. Records gives
// the raw lines, for checks of the stored text.
class ProfileCacheTest : public GramTest {
protected:
    // The records of slot n as written.
    std::vector<std::string> Records(int16_t n) const { return lines("SoundingramFile_" + std::to_string(n) + ".txt"); }
    // Writes slot 1, wipes the sounding and the results, and recalls it.
    void RoundTrip() {
        LoadSounding(1);
        Snd = {};
        Analysis = {};
        RecallSounding(1);
    }
};

TEST_F(ProfileCacheTest, ARoundTripBringsBackTheCachedProfiles) {
    SmallSounding(3);
    // A user column belongs to the pressure levels when its set is "P" and to the wind levels when
    // it is "W".
    Snd.ExtraName(1) = "Turb";
    Snd.ExtraSet(1) = "P";
    Snd.ExtraData(1).redim(3);
    Snd.ExtraName(2) = "Lidar";
    Snd.ExtraSet(2) = "W";
    Snd.ExtraData(2).redim(3);
    Snd.ExtraSet(3) = "P";  // no name: no column
    Snd.ExtraData(3).redim(3);
    for (long i = 1; i <= 3; ++i) {
        Snd.ExtraData(1)(i) = 0.5f * i;
        Snd.ExtraData(2)(i) = 7.0f + i;
        Snd.ExtraData(3)(i) = 99;
    }
    Analysis.VirtTemp(2) = 300.12345f;
    Analysis.CAPEplus = 55;  // not cached
    LoadSounding(12);
    EXPECT_TRUE(vb::FileExists(at("SoundingramFile_12.txt")));
    // 3 header records, 5 per pressure level (one user column), 2 per wind level, 3 merged
    // levels, no CAPE profile, the shear count.
    EXPECT_EQ(Records(12).size(), 3u + 3 * 5 + 3 * 2 + 3 + 1);
    // The station text holds a comma and quotes, so it is stored in quotes with the inner ones
    // doubled; the recall must give back single quotes.
    EXPECT_EQ(Records(12)[0], "\"RAW\",\"SMALL.RAW\",\"a \"\"quoted\"\" station, 2024\",3,3,3,0,0");

    Snd = {};
    Analysis = {};
    // Set again after the wipe, so that the last check can show the recall leaves it alone.
    Analysis.CAPEplus = 55;
    RecallSounding(12);
    EXPECT_EQ(Snd.VELTINFO, "a \"quoted\" station, 2024");
    // The level counts are asserted first because the checks below index the arrays by them.
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Analysis.AllLvl, 3);
    EXPECT_EQ(Snd.PRS(3), 800);
    EXPECT_EQ(Snd.TMP(2), 4);
    // Exact equality: the virtual temperature is stored with enough digits to give back the same
    // 32-bit value.
    EXPECT_EQ(Analysis.VirtTemp(2), 300.12345f);
    EXPECT_EQ(Analysis.RefracK(3), 323);
    EXPECT_EQ(Snd.ExtraData(1)(3), 1.5f);
    EXPECT_EQ(Snd.ExtraData(2)(2), 9.0f);
    // The wipe removed the array, and with no name there is no column to bring it back.
    EXPECT_FALSE(Snd.ExtraData(3).allocated());  // neither written nor read
    EXPECT_EQ(Snd.HGT(3), 600);
    EXPECT_EQ(Snd.DIR(2), 202);
    // 300 m is 984.25 ft.
    EXPECT_EQ(Snd.HT(2), 984);  // 300 m in whole feet
    EXPECT_EQ(Analysis.RiLvl(1), 2.5f);
    EXPECT_EQ(Analysis.CAPEmb.ubound(), 0);
    EXPECT_EQ(Analysis.CAPEplus, 55);  // still the last analysis's
    // u = -SPD sin(DIR), v = -SPD cos(DIR): 11 kt from 201 degrees.
    EXPECT_NEAR(GramNow.Ucomp(1), 3.942f, 1e-3);
    EXPECT_NEAR(GramNow.Vcomp(1), 10.270f, 1e-3);
}

TEST_F(ProfileCacheTest, TheWriteRoundsSomeResultsInPlace) {
    SmallSounding(1);
    Analysis.RHpct(1) = 0.4567891f;
    Analysis.RHicePct(1) = 0.0005f;  // a half: away from zero
    Analysis.MixRatio(1) = 0.0123456789f;
    // Halfway at one decimal: rounding away from zero gives 293.3, where rounding to even would
    // give 293.2.
    Analysis.Theta(1) = 293.25f;
    Analysis.WaterCM(1) = 1.235f;   // in the record only
    Analysis.Density(1) = 1.125f;   // in the record only, halves to even
    LoadSounding(1);
    // These are read before the recall, so they show that the write changed the values in memory.
    EXPECT_EQ(Analysis.RHpct(1), 0.457f);
    EXPECT_EQ(Analysis.RHicePct(1), 0.001f);
    EXPECT_EQ(Analysis.MixRatio(1), 0.012346f);
    EXPECT_EQ(Analysis.Theta(1), 293.3f);
    EXPECT_EQ(Analysis.WaterCM(1), 1.235f);
    EXPECT_EQ(Analysis.Density(1), 1.125f);
    const std::vector<std::string> r = Records(1);
    EXPECT_EQ(r[3], "1000,12,10,0.457,0.001,0.012346,9.5");
    // 1.125 is exact in binary, a true half, and goes to the even 1.12. These two fields are
    // rounded in the text while memory keeps the full value.
    EXPECT_EQ(r[5].substr(0, 10), "1.24,1.12,");
    RecallSounding(1);
    EXPECT_EQ(Analysis.RHpct(1), 0.457f);
    // The recall returns what the text holds, so the third decimal of 1.125 is gone after one
    // round trip.
    EXPECT_EQ(Analysis.Density(1), 1.12f);
}

TEST_F(ProfileCacheTest, TheCapeProfileBelowAndAboveTheTop) {
    struct Case {
        const char* what;
        float capePlus;
        long presLvl, mb;
        float topPressure;
        long records, firstValue;
    };
    // A surface of 1013.4 mb gives one record for each whole millibar, 1013 in all. Indexes 1 to
    // 99 lie above the top at 100 mb and come back as -999, although the array held 0.25 there
    // too.
    const Case cases[] = {
        {"a surface of 1013.4 mb, a top at 100 mb", 10, 2, 1013, 100, 1013, 100},
        {"no CAPE", 0, 2, 1013, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallSounding(c.presLvl);
        Snd.PRS(1) = 1013.4f;
        Analysis.AllPRS(c.presLvl) = c.topPressure;
        Analysis.CAPEplus = c.capePlus;
        Analysis.CAPEmb.redim(c.mb);
        for (long i = 1; i <= c.mb; ++i) Analysis.CAPEmb(i) = 0.25f;
        LoadSounding(1);
        const std::vector<std::string> r = Records(1);
        // The last field of the second header record is the number of CAPE records.
        EXPECT_EQ(r[1].substr(r[1].rfind(',') + 1), std::to_string(c.records));
        RoundTrip();
        // With no CAPE the count is 0, the loop below doesn't run and firstValue plays no part.
        ASSERT_EQ(Analysis.CAPEmb.ubound(), c.records);
        for (long i = 1; i <= c.records; ++i)
            ASSERT_EQ(Analysis.CAPEmb(i), i < c.firstValue ? -999.0f : 0.25f) << i;
    }
    // Without pressure levels no CAPE records.
    SmallSounding(0);
    Analysis.CAPEplus = 10;
    Analysis.CAPEmb.redim(500);
    LoadSounding(1);
    const std::vector<std::string> r = Records(1);
    // Three header records and the shear count, although CAPEplus is positive and the profile has
    // 500 entries.
    EXPECT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].substr(r[1].rfind(',') + 1), "0");
}

TEST_F(ProfileCacheTest, AWindOnlyMergedLevelIsWrittenWithThePressureOfItsHeight) {
    SmallSounding(3);
    // A zero pressure marks a merged level that came from the winds alone.
    Analysis.AllPRS(2) = 0;
    const float expected = static_cast<float>(GetPRESS(Snd.HT(2) * kFeetToMetres));
    LoadSounding(1);
    // The pressure found from the height goes to the file; the level in memory keeps its zero mark
    // until a recall replaces it.
    EXPECT_EQ(Analysis.AllPRS(2), 0);
    RecallSounding(1);
    EXPECT_EQ(Analysis.AllPRS(2), expected);
    // Rules out a zero result, with which the equality above would prove nothing.
    EXPECT_GT(expected, 800);
}

TEST_F(ProfileCacheTest, OptionalColumnsOfTheSlot) {
    SmallSounding(2);
    // The slot's sounding has omega and no ozone.
    Snd.OmegaFlag = -1;
    Snd.OMEGA.redim(2);
    Snd.OMEGA(1) = -3.5f;
    Snd.OMEGA(2) = 1.25f;
    Snd.OzoneFlag = 0;
    Snd.OZONE.redim(2);
    Snd.OZONE(1) = 50;
    LoadSounding(2);
    // The current sounding is another, without omega.
    SmallSounding(2);
    // The flag in memory now contradicts the file, so the checks below show that the recall takes
    // the columns from the slot.
    Snd.OmegaFlag = 0;
    Snd.OMEGA.redim(2);
    RecallSounding(2);
    EXPECT_EQ(Snd.OmegaFlag, -1);
    EXPECT_EQ(Snd.OMEGA(1), -3.5f);
    EXPECT_EQ(Snd.OMEGA(2), 1.25f);
    EXPECT_EQ(Snd.OzoneFlag, 0);
    for (long i = 1; i <= 2; ++i) {
        // An absent column is filled with -1 on each level. The 50 set for ozone above was not
        // stored, because its flag was 0.
        EXPECT_EQ(Snd.OZONE(i), -1) << i;
        EXPECT_EQ(Snd.LIQW(i), -1) << i;
        EXPECT_EQ(Snd.VDEN(i), -1) << i;
    }
}

TEST_F(ProfileCacheTest, TheShearProfileWritten) {
    struct Case {
        const char* what;
        int16_t gramActive, customView;
        long windLvl;
        int16_t shearCount;  // in the file
    };
    // Four levels at 0, 300, 600 and 900 m reach 2953 ft, enough for two full layers of 1000 ft;
    // one level gives none. With neither display active the held profile of one layer is written
    // as it stands.
    const Case cases[] = {
        {"the Soundingram: its own profile", -1, 0, 4, 2},
        {"one wind level", -1, 0, 1, 0},
        {"neither display: the profile held", 0, 0, 4, 1},
        {"a Custom View panel", 0, -1, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallSounding(c.windLvl);  // winds every 300 m: two 1000-ft layers below 900 m
        Modes.SoundingramMode = c.gramActive;
        Modes.CustomViewMode = c.customView;
        // The engine's per-level shear, and a held Soundingram profile of one layer.
        Analysis.ShearLvl.redim(c.windLvl);
        // The shear array has an element 0, so the values are 5, 6, 7 and so on, with 6 at index
        // 1.
        for (long i = 0; i <= c.windLvl; ++i) Analysis.ShearLvl(i) = 5.0f + i;
        const vb::Array<float> before = Analysis.ShearLvl;
        Shear.ShearCount = 1;
        Shear.ShearHgt.redim(1);
        Shear.ShearHgt(1) = 77;
        LoadSounding(1);
        const std::vector<std::string> r = Records(1);
        // The shear count comes just before the layer records that end the file: with two layers
        // it is the third record from the end.
        const std::size_t s0 = r.size() - 1 - static_cast<std::size_t>(c.shearCount);
        EXPECT_EQ(r[s0], std::to_string(c.shearCount));
        // Writing the layered profile must not disturb the per-level shear of the engine, neither
        // its bounds nor its values.
        if (c.customView) {
            ASSERT_EQ(Analysis.ShearLvl.ubound(), before.ubound());
            for (long i = 0; i <= before.ubound(); ++i) EXPECT_EQ(Analysis.ShearLvl(i), before(i)) << i;
        }
        if (c.gramActive == 0 && c.customView == 0) {
            // Index 1 of the held profile: shear 6 from ShearLvl and height 77 from ShearHgt.
            EXPECT_EQ(r.back(), "6,77");
        }
        Modes = {};
        RecallSounding(1);
        EXPECT_EQ(Shear.ShearCount, c.shearCount);
    }
}

TEST_F(ProfileCacheTest, MergedLevelRecordsOfEitherLayoutAreRead) {
    // A lidar profile (4 fields) in slot 1 and an ordinary sounding (6 fields) in slot 2, read
    // whatever the flag says now.
    SmallSounding(2);
    Snd.HDFProfileFlag = -1;
    LoadSounding(1);
    // Index 13 is the first merged level: 3 header records, 2 pressure levels of 4 records without
    // user columns, and 2 wind levels of 1.
    EXPECT_EQ(Records(1)[3 + 2 * 4 + 2 * 1], "0,1000,201,11");
    Snd.HDFProfileFlag = 0;
    LoadSounding(2);
    for (int16_t flag : {0, -1}) {
        Snd.HDFProfileFlag = flag;
        RecallSounding(1);
        // The short record has no such field, so the recall must set 0; otherwise the 2.5 of the
        // sounding held before would stay.
        EXPECT_EQ(Analysis.RiLvl(2), 0);
        RecallSounding(2);
        EXPECT_EQ(Analysis.RiLvl(2), 2.5f);
        EXPECT_EQ(Analysis.LvlLSP(2), 0.5f);
    }
}

TEST_F(ProfileCacheTest, RealsReadBackAsTheSame32BitValues) {
    const long n = 2000;
    SmallSounding(n);
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(11035);
    std::uniform_real_distribution<float> any(-1e4f, 1e4f);
    std::uniform_int_distribution<int> scale(-30, 30);
    std::vector<float> values;
    for (long i = 1; i <= n; ++i) {
        // The size stays within about 1e34, below the 32-bit limit of about 3.4e38, so no value
        // overflows to infinity.
        values.push_back(any(random) * std::pow(10.0f, static_cast<float>(scale(random))));
        Analysis.VirtTemp(i) = values.back();
    }
    RoundTrip();
    for (long i = 1; i <= n; ++i) ASSERT_EQ(Analysis.VirtTemp(i), values[static_cast<std::size_t>(i - 1)]) << i;
}

TEST_F(ProfileCacheTest, ASlotNeverWrittenOrDamagedRaises) {
    try {
        RecallSounding(3);
        // Reached when nothing was raised. By default FAIL records the failure and returns from
        // the test; it doesn't throw, so the catch below doesn't take it.
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        // 53 is Visual Basic's "File not found".
        EXPECT_EQ(e.number(), 53);
    }
    SmallSounding(2);
    LoadSounding(3);
    std::vector<std::string> r = Records(3);
    // Index 4 is the second record of the first pressure level. Text in a numeric field must raise
    // 13, "Type mismatch", and not be read as zero.
    r[4] = "\"text\",1,2";
    std::string text;
    for (const std::string& l : r) text += l + "\r\n";
    dir.write("SoundingramFile_3.txt", text);
    try {
        RecallSounding(3);
        FAIL() << "no error";
    } catch (const vb::RuntimeError& e) {
        EXPECT_EQ(e.number(), 13);
    }
}

}  // namespace
}  // namespace velt::test
