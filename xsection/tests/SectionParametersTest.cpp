/*
 * Checks the parameter table behind the section's numbered parameters from both directions: number
 * to word and flags, number to table row, and word back to number. The first test runs picked
 * numbers through the lookup, the second walks 1 to 164 and holds the table against the two number
 * classifiers, and the last pins checks and ranges. The lookups take what they need as arguments,
 * so the tests need no set-up or order.
 */
#include <gtest/gtest.h>

#include <string>

#include "xsection/SectionParameters.h"

namespace velt {
namespace {

// ---- The parameter table --------------------------------------------------------------

TEST(SectionParameterTableTest, RedrawLookUp) {
    // Only two of the user's names are filled: 157 then answers "Ceil" and 130 "MyIdx", while 129
    // answers an empty word yet keeps its meteogram flag. Flags are -1 when set. Numbers in the
    // gap or outside the table, such as 145's neighbours 142 and 149, 0, 165 and -3, give an empty
    // word and no flags.
    SectionParameterNames names;
    names.ExtraName1 = "Ceil";
    names.UserIdxName2 = "MyIdx";
    struct Case {
        int number;
        const char* word;
        int oneLiner, meteo;
    } cases[] = {
        {1, "TMP", 0, 0},          {13, "WND", 0, 0},       {28, "100mb", -1, 0},
        {43, "LCL", -1, 0},        {155, "MixHgt", -1, 0},  {45, "CAPE", 0, 0},
        {61, "CAPE", 0, -1},       {56, "700-500 LR", 0, -1}, {141, "Waterspout3", 0, -1},
        {130, "MyIdx", 0, -1},     {129, "", 0, -1},        {157, "Ceil", 0, 0},
        {164, "Abs. Humidity", 0, 0}, {142, "", 0, 0},      {149, "", 0, 0},
        {0, "", 0, 0},             {165, "", 0, 0},         {-3, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const ParameterLookup l = SectionParameterWord(c.number, names);
        EXPECT_EQ(l.GX_s, c.word);
        EXPECT_EQ(l.OneLiner, c.oneLiner);
        EXPECT_EQ(l.MeteoTF, c.meteo);
    }
}

TEST(SectionParameterTableTest, EveryUsedNumberHasOneRow) {
    for (int n = 1; n <= 164; ++n) {
        SCOPED_TRACE(n);
        const SectionParameter* p = FindSectionParameter(n);
        if (n >= 142 && n <= 149) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Number, n);
        // Comparing two bools tests both directions: a meteogram number must have the meteogram
        // check, and no other number may have it.
        EXPECT_EQ(p->Check == ParamCheck::Meteogram, IsMeteogramNumber(n));
        EXPECT_EQ(p->Check == ParamCheck::Level, IsLevelLineNumber(n));
        EXPECT_EQ(p->Range == ParamRange::None, IsMeteogramNumber(n) || IsLevelLineNumber(n));
    }
    // The gridded code word of "CAPE" is number 45, not the meteogram item 61.
    EXPECT_EQ(SectionParameterNumber("CAPE"), 45);
    EXPECT_EQ(SectionParameterNumber("WAVE"), 21);
    // An unknown word gives an empty optional, not a number such as 0.
    EXPECT_FALSE(SectionParameterNumber("Boyden").has_value());
}

TEST(SectionParameterTableTest, ChecksAndRanges) {
    struct Case {
        int number;
        ParamCheck check;
        ParamRange range;
    } cases[] = {
        {1, ParamCheck::Temp, ParamRange::Restore},      {13, ParamCheck::Wind, ParamRange::Restore},
        {19, ParamCheck::Wind, ParamRange::Categories},  {21, ParamCheck::Both, ParamRange::Categories},
        {49, ParamCheck::LiqWat, ParamRange::Restore},   {50, ParamCheck::VapDen, ParamRange::Restore},
        {55, ParamCheck::Omega, ParamRange::Restore},    {52, ParamCheck::Temp, ParamRange::PlusMinus180},
        {53, ParamCheck::Temp, ParamRange::PlusMinus180}, {161, ParamCheck::Wind, ParamRange::Restore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const SectionParameter* p = FindSectionParameter(c.number);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Check, c.check);
        EXPECT_EQ(p->Range, c.range);
    }
    // A user column takes the wind check only when its own level set is "W".
    const SectionParameter* c1 = FindSectionParameter(157);
    const SectionParameter* c3 = FindSectionParameter(163);
    // The three words are the level sets of the user columns in order. Number 157 looks at the
    // first and 163 at the third, so a "W" in another column's place leaves the check at Temp.
    EXPECT_EQ(SectionParameterCheck(*c1, "W", "T", "T"), ParamCheck::Wind);
    EXPECT_EQ(SectionParameterCheck(*c1, "P", "W", "W"), ParamCheck::Temp);
    EXPECT_EQ(SectionParameterCheck(*c3, "W", "W", "P"), ParamCheck::Temp);
    EXPECT_EQ(SectionParameterCheck(*c3, "T", "T", "W"), ParamCheck::Wind);
}

}  // namespace
}  // namespace velt
