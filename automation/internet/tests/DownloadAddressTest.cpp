#include <gtest/gtest.h>

#include "automation/internet/DownloadAddress.h"
#include "core/tests/support/TestSupport.h"

namespace velt {
namespace {

TEST(DownloadTokens, ReplacedInPlaceAtMostTwiceKeepingTheLength) {
    struct Case {
        std::string address;
        std::array<std::string, 4> boxes;
        std::string expected;
    };
    const Case cases[] = {
        {"http://h/@Y@M@D@H_upa.wmo", {"19", "06", "15", "12"}, "http://h/19061512_upa.wmo"},
        {"http://h/@YYY@M@D@H_upa.wmo", {"2019", "06", "15", "12"}, "http://h/2019061512_upa.wmo"},
        // The hour twice in lower case: both replaced; a third occurrence stays.
        {"http://h/@h-@h-@h", {"", "", "", "24"}, "http://h/24-24-@h"},
        // Upper case is found first; the second search starts after it, so an earlier lower-case
        // token stays.
        {"http://h/@m/@M/@m", {"", "07", "", ""}, "http://h/@m/07/07"},
    };
    for (const Case& c : cases) {
        std::string a = c.address;
        EXPECT_EQ(ReplaceTokens(a, TokensIn(c.address), c.boxes), std::nullopt) << c.address;
        EXPECT_EQ(a, c.expected);
        EXPECT_EQ(a.size(), c.address.size());
    }
}

TEST(DownloadTokens, AFlaggedTokenMissingIsNamedInUpperCase) {
    std::string a = "http://h/@Y_upa.wmo";
    TokenFlags f = TokensIn(a);
    f.hour = true;  // the flags of another site's selection
    auto missing = ReplaceTokens(a, f, {"19", "", "", "12"});
    ASSERT_TRUE(missing);
    EXPECT_EQ(*missing, "@H");
    EXPECT_NE(MissingTokenMessage(a, *missing).find("Your URL does not contain the required @H time token."),
              std::string::npos);
}

TEST(DownloadTokens, TimeTokenCheck) {
    EXPECT_EQ(TimeTokenError("http://h/@Y@m@d@H"), std::nullopt);
    EXPECT_EQ(TimeTokenError("http://h/file@"), std::nullopt);  // the last character is not checked
    EXPECT_EQ(TimeTokenError("http://h/@x@Q"), "The  '@X'  time token is not recognized by VELT.");
}

TEST(DownloadTokens, BoxChecks) {
    EXPECT_EQ(CheckYearBox("-1", 2026, true), "2026");
    EXPECT_EQ(CheckYearBox("-1", 2026, false), "26");
    EXPECT_EQ(CheckYearBox("19", 2026, false), "19");
    EXPECT_EQ(CheckMonthBox("13", 12), "12");
    EXPECT_EQ(CheckMonthBox("06", 12), "06");
    EXPECT_EQ(CheckDayBox("0", 5), "05");
    EXPECT_EQ(CheckHourBox("25"), "??");
    EXPECT_EQ(CheckHourBox("-1"), "??");
    EXPECT_EQ(CheckHourBox("24"), "24");
    EXPECT_EQ(CheckHourBox("??"), "??");
    EXPECT_EQ(HourValue("??"), -1);
}

TEST(DownloadFileName, TakenFromTheAddress) {
    const std::string wyo = "weather.uwyo.edu";
    struct Case {
        std::string address, name;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8000/19061512_upa.wmo", "19061512_upa.wmo"},
        {"ftp://host/pub/data.txt", "data.txt"},
        // A last part with "?" or "=" or an empty one is passed over for an earlier one.
        // earlier parts hold "/" themselves, so such an address ends with the fixed name.
        {"http://host/a/b.cgi?x=1", "VELTdownload.txt"},
        {"http://host/data/", "VELTdownload.txt"},
        {"http://host/data/?q", "VELTdownload.txt"},
        // Long names: the sounding service's become the last 10 characters, others the eight
        // characters after the scheme, cut at a ".".
        {"http://weather.uwyo.edu/cgi-bin/sounding?TYPE=LIST&id=OUN_2019061512", "2019061512"},
        {"http://abcdefgh.example.com/cgi?aaaaaaaaaaaaaaaaaaaaaaaa=1", "abcdefgh"},
        {"http://weather.uwyo.edu/cgi-bin/sounding?region=naconf&YEAR=2019", "VELTdownload.txt"},
        {"noslashes", "VELTdownload.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileNameFromAddress(c.address, wyo), c.name) << c.address;
}

TEST(DownloadCommandString, FieldsAndErrors) {
    DownloadCommand c = ParseDownloadCommand("ftp://127.0.0.1:2121/Pub/Data.TXT|user|pa|ss|text|/tmp/out");
    // A password with "|" cannot be told apart: the fields are cut at the first four "|".
    EXPECT_EQ(c.password, "pa");
    c = ParseDownloadCommand("ftp://127.0.0.1:2121/Pub/Data.TXT|user|secret|TeXt|/tmp/out");
    EXPECT_EQ(c.address, "ftp://127.0.0.1:2121/Pub/Data.TXT");
    EXPECT_EQ(c.ftpHost, "ftp://127.0.0.1:2121/pub/data.txt");
    EXPECT_EQ(c.user, "user");
    EXPECT_EQ(c.password, "secret");
    EXPECT_EQ(c.downloadType, "Text");
    EXPECT_EQ(c.folder, "/tmp/out/");
    EXPECT_EQ(ParseDownloadCommand("ftp://h/x|u|p|binary|/o/").downloadType, "File");
    EXPECT_EQ(test::ErrorOf([] { ParseDownloadCommand("ftp://h/x|u|p"); }), 5);
}

TEST(DownloadReformat, LineFeedsBecomeBlankAndCarriageReturn) {
    // A 3,000-character text of LF lines, saved with its line end.
    std::string body;
    while (body.size() < 3000) body += std::string(59, 'a') + "\n";
    body.resize(3000);
    body.back() = '\n';
    const std::string saved = body + "\r\n";
    ASSERT_TRUE(NeedsReformat(saved, static_cast<long long>(body.size())));
    const std::string out = ReformatText(saved);
    EXPECT_EQ(out.find('\n'), out.size() - 1);  // the only LF left is the final line end's
    std::string expected;
    for (char c : body) expected += c == '\n' ? std::string(" \r") : std::string(1, c);
    EXPECT_EQ(out, expected + "\r\n");
}

TEST(DownloadReformat, TheThousandCharacterRule) {
    // First line of 1000 characters (shorter than the file): kept; of 1001: reformatted.
    const std::string rest = "\r\nsecond line\r\n";
    const std::string k1000 = std::string(1000, 'x') + rest;
    const std::string k1001 = std::string(1001, 'x') + rest;
    EXPECT_FALSE(NeedsReformat(k1000, static_cast<long long>(k1000.size()) - 2));
    EXPECT_TRUE(NeedsReformat(k1001, static_cast<long long>(k1001.size()) - 2));
    // CR LF text with a short first line stays.
    const std::string crlf = "line 1\r\nline 2\r\n\r\n";
    EXPECT_FALSE(NeedsReformat(crlf, static_cast<long long>(crlf.size()) - 2));
    // A long first line with LFs is rewritten; the lines after it are all kept.
    const std::string mixed = std::string(600, 'a') + "\n" + std::string(600, 'b') + "\r\nnext\r\n";
    EXPECT_EQ(ReformatText(mixed), std::string(600, 'a') + " \r" + std::string(600, 'b') + "\r\nnext\r\n");
    // Stopped after the first thousand characters: that part and the unfinished line are kept.
    const std::string stopped = ReformatText(mixed, [](long long) { return false; });
    EXPECT_EQ(stopped, std::string(600, 'a') + " \r" + std::string(399, 'b') + "\r\n");
}

}  // namespace
}  // namespace velt
