/*
 * Checks the cross-section file format by writing records with ItemWriter and reading the same
 * bytes back with ItemReader, all in memory. One sample segment serves both the round trip and a
 * line-by-line look at the layout, so a change to the sample shifts the expected line numbers too.
 * Items carry no names in the file, so reader and writer must agree on their order. The stamp
 * tells which items are there, hence the tests of stamp comparison and of a header with an older
 * stamp.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ItemFile.h"
#include "xsection/CrxFile.h"

namespace velt {
namespace {

// StampFrom is "at or above" and StampAfter "strictly above", both by characters: "6617/ABCD" is
// below "6618" because 7 is less than 8 in the fourth place, and the longer text does not help it.
TEST(CrxStampTest, StampsCompareAsText) {
    struct Case {
        const char* stamp;
        const char* threshold;
        bool from, after;
    } cases[] = {
        {"6946/XS01", "6946", true, true},  // a field that goes on after the digits is above them
        {"6946", "6946", true, false},      {"6946", "6618", true, true},
        {"6617/ABCD", "6618", false, false}, {"6618", "6618", true, false},
        {"5801", "5800", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stamp) + " vs " + c.threshold);
        EXPECT_EQ(StampFrom(c.stamp, c.threshold), c.from);
        EXPECT_EQ(StampAfter(c.stamp, c.threshold), c.after);
    }
}

// The counts must match the vectors: PresLvl 1 with one level, AllLvl 1 with one merged level,
// MillibarRows 2 with two rows. User column 1 has the level set "P", so it holds one value for the
// one pressure level.
CrxSegment OneLevelSegment() {
    CrxSegment s;
    s.DataForm = "RAW";
    s.Name = "one.raw";
    s.Info = "72357 OUN  DTG: 2011-05-22 12:00:00, after the date";  // a comma inside a text
    s.PresLvl = 1;
    s.AllLvl = 1;
    s.ElevM = 357;
    s.AxisValue = 6;
    s.Lat = 35.1802777777778;
    s.LatHem = "N";
    s.Lon = 97.4391666666667;
    s.LonHem = "W";
    s.MillibarRows = 2;
    s.ExtraName[1] = "TURB";
    s.ExtraSet[1] = "P";
    s.UserIdxName[6] = "Six";
    CrxLevel l;
    l.PRS = 972;
    l.TMP = 24.4f;
    l.DPT = 999.9f;
    l.RHpct = 0.853f;
    l.Cloud = "SCT";
    l.RefracK = 312;
    l.Icing = "LGT";
    l.CBI = 2;
    s.Levels.push_back(l);
    s.Merged.push_back({1171, "MDT", "", "LIGHT"});
    s.StandardHeights.fill(-999);
    s.StandardHeights[1] = 2500;
    s.TropoPrs = 210;
    s.Convective = -1;
    s.Millibars = {{0.5f, 180, 0, 0}, {-1.25f, 0, -180, 180}};
    s.UserColumns[1] = {40};
    // Each slot gets its own value, 65.5 in slot 65 and 68.5 in slot 68, so a block read one place
    // off cannot pass.
    for (int k = 1; k <= kMeteoCount; ++k) s.Meteo[static_cast<std::size_t>(k)] = static_cast<float>(k) + 0.5f;
    s.Meteo[kSurfacePressureSlot] = 0;
    s.Meteo[67] = 0;
    return s;
}

TEST(CrxFileTest, ASegmentReadsBackAsItWasWritten) {
    const CrxSegment s = OneLevelSegment();
    vb::ItemWriter out;
    WriteSegment(out, s);
    vb::ItemReader in(out.bytes());
    const CrxSegment r = ReadSegment(in, "6946/XS01");
    EXPECT_EQ(r.Info, s.Info);
    EXPECT_EQ(r.AxisValue, 6);
    EXPECT_EQ(r.Lat, s.Lat);
    EXPECT_EQ(r.MillibarRows, 2);
    ASSERT_EQ(r.Levels.size(), 1u);
    EXPECT_EQ(r.Levels[0].DPT, 999.9f);
    EXPECT_EQ(r.Levels[0].RHpct, 0.853f);
    EXPECT_EQ(r.Levels[0].Cloud, "SCT");
    EXPECT_EQ(r.Levels[0].OZONE, -1);  // no ozone: -1
    EXPECT_EQ(r.Levels[0].RefracK, 312);
    EXPECT_EQ(r.Levels[0].Icing, "LGT");
    ASSERT_EQ(r.Merged.size(), 1u);
    EXPECT_EQ(r.Merged[0].LLWS, "LIGHT");
    EXPECT_EQ(r.StandardHeights[1], 2500);
    EXPECT_EQ(r.TropoPrs, 210);
    ASSERT_EQ(r.Millibars.size(), 2u);
    EXPECT_EQ(r.Millibars[1].Front, -180);
    EXPECT_EQ(r.Millibars[1].Fog, 180);
    EXPECT_EQ(r.UserColumns[1], std::vector<float>{40});
    EXPECT_EQ(r.UserIdxName[6], "Six");
    EXPECT_EQ(r.Meteo[65], 65.5f);
    EXPECT_EQ(r.Meteo[68], 68.5f);  // slot 66 is not stored: 68 follows 67 directly
    EXPECT_EQ(r.Meteo[86], 86.5f);
    // Nothing may be left over, or a segment following in the same file would be read from the
    // wrong item.
    EXPECT_TRUE(in.atEndOfItems());
}

TEST(CrxFileTest, TheLayoutHasOneRecordPerLineAndTheMeteogramBlockAtTheEnd) {
    vb::ItemWriter out;
    WriteSegment(out, OneLevelSegment());
    std::vector<std::string> lines;
    std::string rest = out.bytes();
    // Cuts the text at each CRLF; a last line without one would not be counted.
    for (std::size_t at; (at = rest.find("\r\n")) != std::string::npos; rest.erase(0, at + 2)) lines.push_back(rest.substr(0, at));
    // A, B, C, D, four level records, one merged, 12 standard heights, the parcel, 2 rows, one
    // user value, the meteogram record and 85 values.
    ASSERT_EQ(lines.size(), 4u + 4 + 1 + 12 + 1 + 2 + 1 + 1 + 85);
    EXPECT_EQ(lines[0], "\"RAW\",\"one.raw\",\"72357 OUN  DTG: 2011-05-22 12:00:00, after the date\",#FALSE#,1,0,1,357,6");
    EXPECT_EQ(lines[8], "1171,\"MDT\",\"\",\"LIGHT\"");
    EXPECT_EQ(lines[9], "1000,-999");
    EXPECT_EQ(lines[22], "0.5,180,0,0");
    EXPECT_EQ(lines[25], "\"Meteogram\",86");
    EXPECT_EQ(lines[26 + 65], "0");  // slot 67, the 66th stored value
}

TEST(CrxFileTest, TheHeaderOfAnOlderStampHasNoReservedItem) {
    // The first record has three items here. A reader expecting a fourth would take the empty text
    // of the second record for it, and Folder would come out as "old".
    vb::ItemReader old("\"VELT 6.6\",\" CROSS-SECTION DATASET FILE\",\"6617/ABCD\"\r\n\"\",\"C:\\data\\\",\"old\"\r\n"
                       "\"SM\",\"TIME\",\"FORWARD\",\"Files included = 0012\",0,\"Days\"\r\n");
    const CrxHeader h = ReadHeader(old);
    EXPECT_EQ(h.Reserved, std::string(kCrxReservedItem));
    EXPECT_EQ(h.Folder, "C:\\data\\");
    // The padded number is decimal: 0012 is 12, not the 10 it would be in octal.
    EXPECT_EQ(h.Count(), 12);
    EXPECT_EQ(h.TimeUnits, "Days");

    CrxHeader now;
    now.Creator = "VELT 6.9";
    now.Stamp = "6946";
    now.Reserved = "-123";
    now.Method = "TIME";
    now.FilesIncluded = FilesIncludedText(7);
    now.TimeUnits = "Second";
    vb::ItemWriter out;
    WriteHeader(out, now);
    vb::ItemReader in(out.bytes());
    const CrxHeader back = ReadHeader(in);
    EXPECT_EQ(back.Reserved, "-123");
    EXPECT_EQ(back.FilesIncluded, "Files included = 0007");
    EXPECT_EQ(back.TimeUnits, "Second");
}

}  // namespace
}  // namespace velt
