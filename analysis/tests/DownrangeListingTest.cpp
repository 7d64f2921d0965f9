/*
 * Checks the downrange wave listing as finished text. Each test fills a DownrangeInput, has
 * WriteDownrangeTable return the lines, and compares whole rows built by Row or cuts single
 * columns out by position. CheckListingRange is tested apart from the table, by the word it
 * returns for a bad range.
 */
#include "analysis/DownrangeListing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/Vb.h"

namespace velt {
namespace {

constexpr std::size_t kHeading = 7;

std::string Row(const char* distance, const char* velocity, const char* change) {
    // The text must not be longer than its column: w - s.size() is unsigned and would wrap to a
    // huge count.
    auto pad = [](const std::string& s, std::size_t w) { return std::string(w - s.size(), ' ') + s; };
    return std::string(23, ' ') + pad(distance, 8) + "   " + pad(velocity, 11) + "    " +
           (*change ? pad(change, 8) : std::string());
}

// One mountain, 600 fpm at wavelength 8.5 nm: -600 sin(0.7394958 d) by hand.
TEST(DownrangeListing, TheDefaultRangeListsTheWaveEveryUnit) {
    DownrangeInput in;
    in.Vv1 = 600;
    in.WaveK = 2 * (22.0 / 7.0) / 8.5;
    const auto lines = WriteDownrangeTable(in);
    // Both ends are listed, so 0 to 25 by 1 makes 26 rows.
    ASSERT_EQ(lines.size(), kHeading + 26);
    EXPECT_EQ(lines[1], std::string(70, '='));
    EXPECT_EQ(lines[5], std::string(27, ' ') + "(nm)" + std::string(10, ' ') + "(fpm)" + std::string(7, ' ') + "(fpm)");
    EXPECT_EQ(lines[kHeading], Row("0.00", "0", ""));
    EXPECT_EQ(lines[kHeading + 1], Row("1.00", "-404", "-404"));
    // The last column is the change from the row above: -597 less -404 is -193.
    EXPECT_EQ(lines[kHeading + 2], Row("2.00", "-597", "-193"));
    EXPECT_EQ(lines[kHeading + 3], Row("3.00", "-478", "+119"));
    EXPECT_EQ(lines.back().substr(23, 8), "   25.00");
}

// Start is judged before the others: -1, -5, 0 is wrong throughout and still answers "Start". An
// interval equal to the whole range passes, and an empty word means the range is accepted.
TEST(DownrangeListing, TheRangeRulesNameTheFirstBadValue) {
    struct Case {
        float start, end, interval;
        const char* word;
    } cases[] = {
        {0, 25, 1, ""},
        {25, 25, 1, "Start or End"},
        {-1, 25, 1, "Start"},
        {-1, -5, 0, "Start"},
        {0, 25, 0, "Interval"},
        {0, 25, 26, "Interval"},
        {0, 25, 25, ""},
        {0, 25, 0.0000001f, "Interval"},  // 250 million rows
        {0, 900, 0.01f, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckListingRange(c.start, c.end, c.interval), c.word) << c.start << " " << c.end << " " << c.interval;
}

// The finest listing the boxes allow is written whole, row by row from its number.
TEST(DownrangeListing, TheFinestAllowedStepListsEveryRow) {
    DownrangeInput in;
    in.Vv1 = 600;
    in.WaveK = 2 * (22.0 / 7.0) / 8.5;
    in.ListEnd = 900;
    in.ListInterval = 0.01f;
    const auto lines = WriteDownrangeTable(in);
    ASSERT_EQ(lines.size(), kHeading + 90001);
    EXPECT_EQ(lines[kHeading + 12345].substr(23, 8), "  123.45");
    EXPECT_EQ(lines.back().substr(23, 8), "  900.00");
}

// With kilometres the decay counts the wavelength in kilometres: set to 50 % at one
// wavelength, the wave one wavelength on has half the speed.
TEST(DownrangeListing, TheDecayIsCountedInTheListingsUnit) {
    const double L = 8.5 * 1.852;  // km
    DownrangeInput in;
    in.WaveDistUnit_s = "km";
    in.Vv1 = 600;
    in.WaveK = 2 * (22.0 / 7.0) / L;
    in.WaveDecay = true;
    in.WaveDecayPct = 50;
    in.WaveDecayAt = 1;
    // Quarter-wavelength steps put row 1 on the sine's first peak and row 5 on the next, one
    // wavelength further on.
    in.ListInterval = static_cast<float>(L / 4);
    in.ListEnd = static_cast<float>(2 * L);
    const auto lines = WriteDownrangeTable(in);
    ASSERT_GE(lines.size(), kHeading + 6);
    // The velocity column starts at 34, after 23 blanks, 8 for the distance and 3 more.
    const double quarter = vb::Val(lines[kHeading + 1].substr(34, 11));
    const double next = vb::Val(lines[kHeading + 5].substr(34, 11));
    // A quarter wavelength leaves 0.5 to the power 0.25, or 0.841, of 600: about -504 fpm.
    EXPECT_NEAR(quarter, -600 * std::exp(std::log(0.5) / 4), 2);
    EXPECT_NEAR(next / quarter, 0.5, 0.01);
}

}  // namespace
}  // namespace velt
