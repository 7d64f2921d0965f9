// The shared font palette: every font's face, style and size for a size class and ratio.
#include <gtest/gtest.h>

#include <string>

#include "diagram/FontPalette.h"
#include "diagram/tests/DrawFixture.h"

namespace velt {
namespace {

// Font settings, ratio and palette are globals shared by the tests. They are reset before each
// test so that it does not depend on what ran earlier, and again afterwards so that changed sizes
// do not reach the next one.
class FontPaletteTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetDrawing(); }
    void TearDown() override { test::ResetDrawing(); }
};

// One row per font. The pointer to member lets a single loop read each field from the global
// palette, and the name is there only to identify the font in a failure message.
struct Expected {
    const char* name;
    const platform::Font FontPalette::*member;
    const char* face;
    float size;
    bool bold, italic;
};

// "Medium" (steps 5 5 6 7 8 9 10 11 13 22 60) times 1.2, no adjustments.
const Expected kMedium12[] = {
    {"FontCourier3", &FontPalette::FontCourier3, "Courier New", 7.2f, false, false},
    {"FontCourier4", &FontPalette::FontCourier4, "Courier New", 8.4f, false, false},
    {"FontCourier5", &FontPalette::FontCourier5, "Courier New", 9.6f, false, false},
    {"FontCourier5Bold", &FontPalette::FontCourier5Bold, "Courier New", 9.6f, true, false},
    {"FontCourier6", &FontPalette::FontCourier6, "Courier New", 10.8f, false, false},
    {"FontCourier6Bold", &FontPalette::FontCourier6Bold, "Courier New", 10.8f, true, false},
    {"FontCourier7", &FontPalette::FontCourier7, "Courier New", 12.0f, false, false},
    {"FontCourier8", &FontPalette::FontCourier8, "Courier New", 13.2f, false, false},
    {"FontCourier8Bold", &FontPalette::FontCourier8Bold, "Courier New", 13.2f, true, false},
    {"FontArial1", &FontPalette::FontArial1, "Arial", 6.0f, false, false},
    {"FontArial2", &FontPalette::FontArial2, "Arial", 6.0f, false, false},
    {"FontArial2Bold", &FontPalette::FontArial2Bold, "Arial", 6.0f, true, false},
    {"FontArial2Hodo", &FontPalette::FontArial2Hodo, "Arial", 6.0f, false, false},
    {"FontArial2Italic", &FontPalette::FontArial2Italic, "Arial", 6.0f, false, true},
    {"FontArial5Italic", &FontPalette::FontArial5Italic, "Arial", 9.6f, false, true},
    {"FontArial3Bold", &FontPalette::FontArial3Bold, "Arial", 7.2f, true, false},
    {"FontArial4Bold", &FontPalette::FontArial4Bold, "Arial", 8.4f, true, false},
    {"FontArial5Bold", &FontPalette::FontArial5Bold, "Arial", 9.6f, true, false},
    {"FontArial6Italic", &FontPalette::FontArial6Italic, "Arial", 10.8f, false, true},
    {"FontArial3", &FontPalette::FontArial3, "Arial", 7.2f, false, false},
    {"FontArial3Hodo", &FontPalette::FontArial3Hodo, "Arial", 7.2f, false, false},
    {"FontArial4", &FontPalette::FontArial4, "Arial", 8.4f, false, false},
    {"FontArial4Adj", &FontPalette::FontArial4Adj, "Arial", 8.4f, false, false},
    {"FontArial4Hodo", &FontPalette::FontArial4Hodo, "Arial", 8.4f, false, false},
    {"FontArial5", &FontPalette::FontArial5, "Arial", 9.6f, false, false},
    {"FontArial5Hodo", &FontPalette::FontArial5Hodo, "Arial", 9.6f, false, false},
    {"FontArial6", &FontPalette::FontArial6, "Arial", 10.8f, false, false},
    {"FontArial6Adj", &FontPalette::FontArial6Adj, "Arial", 10.8f, false, false},
    {"FontArial7", &FontPalette::FontArial7, "Arial", 12.0f, false, false},
    {"FontArial4Italic", &FontPalette::FontArial4Italic, "Arial", 8.4f, false, true},
    {"FontArial6Bold", &FontPalette::FontArial6Bold, "Arial", 10.8f, true, false},
    {"FontArial7Bold", &FontPalette::FontArial7Bold, "Arial", 12.0f, true, false},
    {"FontArial8", &FontPalette::FontArial8, "Arial", 13.2f, false, false},
    {"FontArial8Bold", &FontPalette::FontArial8Bold, "Arial", 13.2f, true, false},
    {"FontArial9Bold", &FontPalette::FontArial9Bold, "Arial", 15.6f, true, false},
    {"FontArial10Bold", &FontPalette::FontArial10Bold, "Arial", 26.4f, true, false},
    {"FontArial11Bold", &FontPalette::FontArial11Bold, "Arial", 72.0f, true, false},
    {"FontVerdana3Bold", &FontPalette::FontVerdana3Bold, "Verdana", 7.2f, true, false},
    {"FontVerdana4Bold", &FontPalette::FontVerdana4Bold, "Verdana", 8.4f, true, false},
    {"FontVerdana5Bold", &FontPalette::FontVerdana5Bold, "Verdana", 9.6f, true, false},
    {"ToolTextFont", &FontPalette::ToolTextFont, "Courier New", 8.4f, false, false},
    {"PrinterTextFont", &FontPalette::PrinterTextFont, "Courier New", 8.4f, false, false},
};

// The number in a font's name is its step in the class, counted from 1. Step 4 of Medium is 7, so
// FontArial4 gets 7 * 1.2 = 8.4, and step 10 is 22, which gives 26.4. Steps 1 and 2 are both 5,
// hence the equal sizes of FontArial1 and FontArial2. The tool and printer text fonts have no
// number and use step 4.
TEST_F(FontPaletteTest, MediumAtRatioOnePointTwoGivesEveryFontItsSize) {
    Pgm.FontSize_s = "Medium";
    Screen.FontRatio = 1.2f;
    SetFonts();
    for (const Expected& e : kMedium12) {
        const platform::Font& f = Fonts.*(e.member);
        EXPECT_EQ(f.name, e.face) << e.name;
        // 1.2 has no exact binary form, so the stored double is narrowed to float and compared
        // with a small tolerance.
        EXPECT_FLOAT_EQ(static_cast<float>(f.size), e.size) << e.name;
        EXPECT_EQ(f.bold, e.bold) << e.name;
        EXPECT_EQ(f.italic, e.italic) << e.name;
        EXPECT_FALSE(f.underline || f.strikethrough) << e.name;
    }
    EXPECT_EQ(Pgm.FontSize_s, "Medium");
}

// FontAdjust applies to the Adj fonts and FontAdjustHodo to the Hodo fonts. The order shows in the
// numbers: 7 * 1.2 + 2 = 10.4, whereas adding first would give 9 * 1.2 = 10.8. For the Hodo fonts,
// step 2 gives 5 * 1.2 - 1 = 5.0 and step 5 gives 8 * 1.2 - 1 = 8.6.
TEST_F(FontPaletteTest, TheAdjustmentsAreAddedAfterTheScaling) {
    Pgm.FontSize_s = "Medium";
    Screen.FontRatio = 1.2f;
    Pgm.FontAdjust = 2;
    Pgm.FontAdjustHodo = -1;
    SetFonts();
    EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial4Adj.size), 10.4f);
    EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial6Adj.size), 12.8f);
    EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial2Hodo.size), 5.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial3Hodo.size), 6.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial4Hodo.size), 7.4f);
    EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial5Hodo.size), 8.6f);
    EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial4.size), 8.4f) << "the plain font keeps its size";

    // Small at ratio 1: step 2 is 4 points, less one.
    Pgm.FontSize_s = "Small";
    // FontAdjustHodo is still -1 from above. SetFonts computes each size anew from class, ratio
    // and adjustment, so nothing of the earlier 5.0 remains.
    Screen.FontRatio = 1;
    SetFonts();
    EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial2Hodo.size), 3.0f);
}

TEST_F(FontPaletteTest, ClassWordsRatioAndForce) {
    struct Case {
        const char* word;
        float ratio;
        bool force;
        float arial4, arial10Bold;  // steps 4 and 10
        float ratioAfter;
    };
    // The class word is matched with its case: "medium" is not recognised and gets the Large sizes
    // 8 and 24, where "Medium" would give 7 and 22. Force also selects Large, whatever the word
    // says. A ratio of 0 is treated as 1, which keeps the fonts from shrinking to nothing. Small
    // at 1.5 gives 6 * 1.5 = 9 and 20 * 1.5 = 30.
    for (const Case& c : {Case{"Huge", 1, false, 9, 26, 1}, Case{"Large", 1, false, 8, 24, 1},
                          Case{"Tiny", 1, false, 5, 18, 1}, Case{"medium", 1, false, 8, 24, 1},
                          Case{"Tiny", 1, true, 8, 24, 1}, Case{"Large", 0, false, 8, 24, 1},
                          Case{"Small", 1.5f, false, 9, 30, 1.5f}}) {
        Pgm.FontSize_s = c.word;
        Screen.FontRatio = c.ratio;
        SetFonts(c.force);
        EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial4.size), c.arial4) << c.word;
        EXPECT_FLOAT_EQ(static_cast<float>(Fonts.FontArial10Bold.size), c.arial10Bold) << c.word;
        EXPECT_EQ(Pgm.FontSize_s, c.word) << "the word is kept, also when Large was used instead";
        // SetFonts writes the ratio back: the 0 of the sixth row has become 1 in the global, while
        // usable values such as 1.5 stay as they were.
        EXPECT_EQ(Screen.FontRatio, c.ratioAfter);
    }
}

TEST_F(FontPaletteTest, TheLetterNamesAreFontsOfThePalette) {
    SetFonts();
    // Comparing addresses proves that the letter names are the palette's own fonts and not copies,
    // so they follow when SetFonts fills the palette again. The letter stands for the step: A is
    // 1, C is 3 and F is 6.
    EXPECT_EQ(&FontArialA, &Fonts.FontArial1);
    EXPECT_EQ(&FontArialC, &Fonts.FontArial3);
    EXPECT_EQ(&FontArialF, &Fonts.FontArial6);
    EXPECT_EQ(&FontCourierF, &Fonts.FontCourier6);
    // The two italic names are checked by value only. At ratio 1 the sizes are whole numbers, so
    // an exact comparison works: step 5 of Large is 9 and step 4 is 8.
    EXPECT_EQ(FontArialEItalic.size, 9);  // step 5 of Large, italic
    EXPECT_TRUE(FontArialEItalic.italic);
    EXPECT_EQ(FontArialDItalic.size, 8);
    EXPECT_TRUE(FontArialDItalic.italic);
}

}  // namespace
}  // namespace velt
