/*
 * Checks the state that ClearData leaves in Snd, Analysis and Index, and that the fixed-size user
 * arrays reject indexes outside their range. The first test fills fields of many kinds, clears
 * once and compares. There is no fixture, so the tests reset the globals themselves.
 */
#include <gtest/gtest.h>

#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/SoundingIndex.h"

using namespace velt;

TEST(CurrentSounding, ClearDataLeavesTheEmptyState) {
    Snd.PresLvl = 2;
    Snd.PRS.redim(2);
    Snd.PRS(1) = 1000;
    Snd.WindLvl = 1;
    Snd.DIR.redim(1);
    Snd.LatDM = 45.5;
    Snd.LatHem = "N";
    Snd.StormMode = "MANUAL";
    Snd.PrecipResult = "YES";
    Snd.SndYear = 2011;
    Snd.ExtraName[2] = "O3";
    Snd.MtnFlag[1] = 2;
    Snd.VELTNAME = "OUN.RAW";
    Snd.OzoneUnitName = "mPa";
    Analysis.AllLvl = 40;
    Analysis.WCD = 3;
    Index.NumVelts = 3;
    // The list has one entry while NumVelts says three, so the checks can tell a resized list from
    // one left alone.
    Index.SoundingList.redim(1);
    Index.SoundingList(1) = "first";

    ClearData();

    EXPECT_EQ(Snd.PresLvl, 0);
    EXPECT_EQ(Snd.WindLvl, 0);
    EXPECT_FALSE(Snd.PRS.allocated());
    EXPECT_FALSE(Snd.DIR.allocated());
    EXPECT_EQ(Snd.HT.ubound(), 0);
    EXPECT_EQ(Snd.LatDM, 0);
    EXPECT_EQ(Snd.LatHem, "");
    // The empty state is not all zeros: modes return to "AUTO", the year to -1 and WCD to 9999.
    EXPECT_EQ(Snd.CloudMode, "AUTO");
    EXPECT_EQ(Snd.StormMode, "AUTO");
    EXPECT_EQ(Snd.PrecipMode, "AUTO");
    EXPECT_EQ(Snd.PrecipResult, "NO");
    EXPECT_EQ(Snd.LatLonFormat, "dms");
    EXPECT_EQ(Snd.SndYear, -1);
    EXPECT_EQ(Snd.DropsondeFlag, -1);
    EXPECT_EQ(Snd.ExtraName[2], "");
    EXPECT_EQ(Snd.MtnFlag[1], 0);
    // These two names survive the clearing; a caller that wants them empty must do it itself.
    EXPECT_EQ(Snd.VELTNAME, "OUN.RAW");
    EXPECT_EQ(Snd.OzoneUnitName, "mPa");
    EXPECT_EQ(Analysis.AllLvl, 0);
    EXPECT_EQ(Analysis.WCD, 9999);
    EXPECT_EQ(Analysis.Hgt1000mb, -9999);
    EXPECT_EQ(Analysis.Water.ubound(), 0);
    // The listing follows the sounding count and keeps its entries.
    EXPECT_EQ(Index.SoundingList.ubound(), 3);
    EXPECT_EQ(Index.SoundingList(1), "first");
    Index = {};
    Snd = {};
}

TEST(CurrentSounding, UserColumnsAndScalarsKeepTheirNumbers) {
    Snd = {};
    // Columns 1..3, scalars 1..6, mountain flags 1..2: a number read from a file outside them
    // is a subscript error, never a write beside the array.
    Snd.ExtraName(3) = "O3";
    Snd.ScalarName(6) = "CAPE";
    Snd.MtnFlag(2) = 1;
    // 0 and 4 lie just outside the valid 1 to 3, one on each side.
    for (long bad : {0L, 4L}) {
        // Caught by hand because the error number matters here; EXPECT_THROW below checks the type
        // only.
        try {
            Snd.ExtraName(bad) = "x";
            ADD_FAILURE() << bad;
        } catch (const vb::RuntimeError& e) {
            EXPECT_EQ(e.number(), vb::err::SubscriptOutOfRange);
        }
    }
    EXPECT_THROW(Snd.Scalar(7) = 1, vb::RuntimeError);
    EXPECT_THROW(Snd.MtnFlag(3) = 1, vb::RuntimeError);
    // The entries filled above are the last valid ones, so clearing that stopped one short would
    // show.
    ClearData();
    EXPECT_EQ(Snd.ExtraName(3), "");
    EXPECT_EQ(Snd.ScalarName(6), "");
    EXPECT_EQ(Snd.Scalar(6), 0.0f);
    EXPECT_EQ(Snd.MtnFlag(2), 0);
    Snd = {};
}
