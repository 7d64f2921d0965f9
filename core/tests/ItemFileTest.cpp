/*
 * Pins down how items are written to and read back from comma-separated files, by fixed bytes, by
 * round trips and by error numbers. WriteSample goes through ItemWriter to disk and hands back the
 * raw bytes, which the first two tests compare and read again; most others give ItemReader a
 * literal text. A reader moves forward with each call, so the reads in a test must stand in the
 * order of the items. ErrorOf turns a raised error into its number, and tests that touch the disk
 * work in their own TempDir.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>

#include <filesystem>

#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/tests/support/TestSupport.h"

using namespace vb;
using velt::test::TempDir;

using velt::test::ErrorOf;
namespace {

// Returns what the file holds after the save, not the writer's buffer, so the callers check the
// save as well. Its layout is tied to them: one spells out every byte, the other skips four items
// to reach 999.9.
std::string WriteSample(const std::string& path) {
    ItemWriter w;
    w.writeText("This is a VELT system file -- Do Not Alter.").endLine();
    w.writeText("6946").endLine();
    w.writeText("Norman, OK, USA").writeBool(true).writeSingle(999.9f).writeDouble(0.1234567890123).endLine();
    w.writeWhole(-1).writeSingle(-21.37f).writeSingle(0.5f).writeText("").endLine();
    w.save(path);
    return ReadFileBytes(path);
}
}  // namespace

TEST(ItemFile, RoundTripIsExactAndLayoutIsFixed) {
    TempDir dir;
    std::string bytes = WriteSample(dir.file("VELT0.PGM"));
    // The single 999.9f appears as 999.9, not with the further digits its binary value has as a
    // double. Commas stand only between items, and CR LF ends each line, the last included.
    EXPECT_EQ(bytes,
              "\"This is a VELT system file -- Do Not Alter.\"\r\n"
              "\"6946\"\r\n"
              "\"Norman, OK, USA\",#TRUE#,999.9,0.1234567890123\r\n"
              "-1,-21.37,0.5,\"\"\r\n");
    ItemReader r = ItemReader::FromFile(dir.file("VELT0.PGM"));
    EXPECT_EQ(r.readString(), "This is a VELT system file -- Do Not Alter.");
    EXPECT_EQ(r.readString(), "6946");
    EXPECT_EQ(r.readString(), "Norman, OK, USA");
    EXPECT_TRUE(r.readBoolean());
    // The f suffix matters: 999.9 as a double differs from the nearest single, and the comparison
    // would fail.
    EXPECT_EQ(r.readSingle(), 999.9f);
    EXPECT_EQ(r.readDouble(), 0.1234567890123);
    EXPECT_EQ(r.readFlag(), -1);
    EXPECT_EQ(r.readSingle(), -21.37f);
    EXPECT_EQ(r.readSingle(), 0.5f);
    EXPECT_EQ(r.readString(), "");
    EXPECT_TRUE(r.eof());
    // The final line end leaves no empty item behind, so one more read is past the end, Visual
    // Basic's error 62.
    EXPECT_EQ(ErrorOf([&] { r.readString(); }), 62);
}

TEST(ItemFile, GermanLocaleStillWritesAndReadsAPoint) {
    // This locale has a comma for the decimal point. A number written as 999,9 would split into
    // two items and shift every read after it.
    velt::test::ScopedLocale de("de_DE.UTF-8");
    if (!de.ok()) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    TempDir dir;
    std::string bytes = WriteSample(dir.file("x.sys"));
    EXPECT_NE(bytes.find("999.9,0.1234567890123"), std::string::npos);
    EXPECT_EQ(bytes.find("999,9"), std::string::npos);
    EXPECT_EQ(Format(-21.3749, "0.00"), "-21.37");
    EXPECT_EQ(Str(0.5), " .5");
    ItemReader r(bytes);
    // Skips the header, 6946, the place name and the flag; the fifth item is 999.9.
    for (int i = 0; i < 4; ++i) r.skipItem();
    EXPECT_EQ(r.readSingle(), 999.9f);
}

TEST(ItemFile, ItemsAreReadAcrossLineEndsOfAnyKind) {
    // CR, LF and CR LF each part items just as a comma does. Blanks around an unquoted item are
    // dropped while those inside a text stay, and the empty line before 8 yields no item of its
    // own.
    ItemReader r("1,\"two\"\r3\n4.5\r\n#FALSE#, -7 ,  text with blanks  \r\n\r\n8");
    EXPECT_EQ(r.readInteger(), 1);
    EXPECT_EQ(r.readString(), "two");
    EXPECT_EQ(r.readLong(), 3);
    EXPECT_EQ(r.readSingle(), 4.5f);
    EXPECT_EQ(r.readInteger(), 0);  // #FALSE# read into a number
    EXPECT_EQ(r.readInteger(), -7);
    EXPECT_EQ(r.readString(), "text with blanks");
    EXPECT_EQ(r.readInteger(), 8);
    EXPECT_TRUE(r.atEndOfItems());
}

TEST(ItemFile, NumbersEndAtABlankAndRoundHalfToEven) {
    // A blank ends a number, so "12 34" is two items. Halves go to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4.
    ItemReader r("12 34,2.5,3.5");
    EXPECT_EQ(r.readInteger(), 12);
    EXPECT_EQ(r.readInteger(), 34);
    EXPECT_EQ(r.readInteger(), 2);
    EXPECT_EQ(r.readInteger(), 4);
}

TEST(ItemFile, EveryNumberFormReadsAsValReadsIt) {
    // Plain decimals take a shorter road than signs, exponents and hex: both give Val's value.
    for (const char* text : {"-12.5", "1000", ".5", "-.5", "5.", "0.1234567890123", "-0", "007", "999.9", "+3",
                             "1.5E3", "2d-2", "1e-5", "-7.25e+2"}) {
        SCOPED_TRACE(text);
        double want = Val(text);
        double got = ItemReader(text).readDouble();
        EXPECT_EQ(got, want);
        // -0 equals 0 in the comparison above, so only the sign bit shows that "-0" kept its sign.
        EXPECT_EQ(std::signbit(got), std::signbit(want));
    }
    // 400 nines exceed the largest double, about 1.8E308, and raise overflow, error 6, instead of
    // giving infinity.
    EXPECT_EQ(ErrorOf([] { ItemReader(std::string(400, '9')).readDouble(); }), 6);
}

TEST(ItemFile, WrongTypeAndShortFilesRaiseTheirErrors) {
    // A quoted text is no number even for the reader of singles: type mismatch, error 13.
    EXPECT_EQ(ErrorOf([] { ItemReader("\"Meters\"").readSingle(); }), 13);
    EXPECT_EQ(ErrorOf([] { ItemReader("abc").readDouble(); }), 13);
    // An Integer has 16 bits and ends at 32767, so 40000 overflows.
    EXPECT_EQ(ErrorOf([] { ItemReader("40000").readInteger(); }), 6);
    EXPECT_EQ(ErrorOf([] { ItemReader("").lineInput(); }), 62);
    EXPECT_EQ(ErrorOf([] { ItemReader("").readDouble(); }), 62);
    // The line end closes the first line and does not open an empty second one.
    ItemReader line("1\r\n");
    EXPECT_EQ(line.lineInput(), "1");
    EXPECT_EQ(ErrorOf([&] { line.lineInput(); }), 62);
    // A comma with nothing after it does not make a last empty item, neither for a number here nor
    // for a text below.
    ItemReader number("1,");
    EXPECT_EQ(number.readDouble(), 1.0);
    EXPECT_EQ(ErrorOf([&] { number.readDouble(); }), 62);
    ItemReader r("\"a\",");
    r.readString();
    EXPECT_EQ(ErrorOf([&] { r.readString(); }), 62);
    // A missing folder gives 76, path not found; a missing file in a folder that exists gives 53,
    // file not found. Saving does not create folders either, hence 76 again below.
    EXPECT_EQ(ErrorOf([] { ItemReader::FromFile("/nonexistent-velt-folder/VELT0.PGM"); }), 76);
    TempDir dir;
    EXPECT_EQ(ErrorOf([&] { ItemReader::FromFile(dir.file("missing.sys")); }), 53);
    EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(dir.file("nofolder/x.sys"), "x"); }), 76);
}

TEST(ItemFile, LineInputAcceptsEveryLineEnd) {
    // CR LF must count as one end: taken as two, "three" would be followed by one empty line too
    // many. The last line counts although nothing ends it.
    ItemReader r("one\rtwo\nthree\r\n\r\nlast");
    EXPECT_EQ(r.lineInput(), "one");
    EXPECT_EQ(r.lineInput(), "two");
    EXPECT_EQ(r.lineInput(), "three");
    EXPECT_EQ(r.lineInput(), "");
    EXPECT_EQ(r.lineInput(), "last");
    EXPECT_TRUE(r.eof());
}

TEST(ItemFile, NamesMatchWithoutRegardToCaseAndSavesReplaceWhole) {
    TempDir dir;
    dir.write("velt.stn", "x");
    EXPECT_EQ(ResolvePath(dir.file("VELT.STN")), dir.file("velt.stn"));
    EXPECT_EQ(ReadFileBytes(dir.file("VELT.STN")), "x");
    // The save must land in the existing velt.stn. On a file system that tells case apart, a
    // second file under the other spelling would leave the old content to be found by some
    // readers.
    WriteFileAtomic(dir.file("VELT.STN"), "new");
    EXPECT_EQ(ReadFileBytes(dir.file("velt.stn")), "new");
    // Where the file system ignores case, both names exist but mean the same file, which
    // equivalent allows for.
    EXPECT_FALSE(std::filesystem::exists(dir.file("VELT.STN")) && std::filesystem::exists(dir.file("velt.stn")) &&
                 !std::filesystem::equivalent(dir.file("VELT.STN"), dir.file("velt.stn")));
    // No temporary file is left behind.
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) n += e.is_regular_file();
    EXPECT_EQ(n, 1);
}

TEST(ItemFile, QuotesInsideATextAreWrittenDoubledAndReadBackAsOne) {
    struct Case {
        std::string text, written;
    };
    // Each inner quote is doubled and one pair goes round the whole: 12" N, 3" is written "12"" N,
    // 3""". Its comma lies inside the quotes and parts nothing.
    const Case cases[] = {
        {"", "\"\""},
        {"\"", "\"\"\"\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"\"", "\"\"\"\"\"\""},
        {"12\" N, 3\"", "\"12\"\" N, 3\"\"\""},
        {"no quote, one comma", "\"no quote, one comma\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ItemWriter w;
        // The 7 between two copies of the text shows a miscounted quote at once, as the reader
        // would then stop too early or run into the number.
        w.writeText(c.text).writeWhole(7).writeText(c.text).endLine();
        EXPECT_EQ(w.bytes(), c.written + ",7," + c.written + "\r\n");
        ItemReader r(w.bytes());
        EXPECT_EQ(r.readString(), c.text);
        EXPECT_EQ(r.readInteger(), 7);  // the item after the text is where it belongs
        EXPECT_EQ(r.readString(), c.text);
        EXPECT_TRUE(r.atEndOfItems());
    }
}

TEST(ItemFile, ASaveKeepsThePermissionBitsAndWritesThroughASymbolicLink) {
    namespace fs = std::filesystem;
    TempDir dir;
    // A private file stays private, a shared one shared, whatever the process's mask.
    for (auto perms : {fs::perms::owner_read | fs::perms::owner_write,
                       fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read}) {
        dir.write("kept.sys", "old");
        fs::permissions(dir.file("kept.sys"), perms);
        WriteFileAtomic(dir.file("kept.sys"), "new");
        EXPECT_EQ(ReadFileBytes(dir.file("kept.sys")), "new");
        // The two rounds expect 0600 and 0744. A save that puts a new file in place of the old one
        // has to carry these bits over, or the process's mask would decide them.
        EXPECT_EQ(fs::status(dir.file("kept.sys")).permissions(), perms);
    }
    // A settings file linked from elsewhere: the file behind the link changes, the link stays.
    fs::create_directory(dir.file("real"));
    dir.write("real/VELT0.PGM", "old");
    // The target is relative and counts from the link's folder, not from the working directory, so
    // the save has to resolve it that way.
    fs::create_symlink("real/VELT0.PGM", dir.file("VELT0.PGM"));
    WriteFileAtomic(dir.file("VELT0.PGM"), "new");
    // symlink_status looks at the link itself; status would follow it and report a regular file.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.file("VELT0.PGM"))));
    EXPECT_EQ(ReadFileBytes(dir.file("real/VELT0.PGM")), "new");
    // A dangling link names the file to create.
    fs::create_symlink("real/new.sys", dir.file("new.sys"));
    WriteFileAtomic(dir.file("new.sys"), "made");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.file("new.sys"))));
    EXPECT_EQ(ReadFileBytes(dir.file("real/new.sys")), "made");
    int leftovers = 0;
    // Names that begin with a dot are counted as temporary files, in the folder of the real file
    // rather than that of the link.
    for (auto& e : fs::directory_iterator(dir.file("real"))) leftovers += e.path().filename().string()[0] == '.';
    EXPECT_EQ(leftovers, 0);
}

TEST(ItemFile, InASharedStickyFolderOnlyTheWritersOrTheOwnersLinkIsFollowed) {
    namespace fs = std::filesystem;
    // Another user's link cannot be made without the right to give files away.
    constexpr uid_t kOtherUser = 54321;
    TempDir probe;
    fs::create_symlink("x", probe.file("probe"));
    // Group -1 leaves the group as it is. The probe fails for a process without the privilege, and
    // the test is then skipped.
    if (::lchown(probe.file("probe").c_str(), kOtherUser, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "files cannot be given to another user here";

    // In the sticky folder the link's owner must be the writer or the folder's owner; in the
    // writer's ordinary folder another user's link is followed too.
    struct Case {
        const char* what;
        bool sticky;          // the folder is world-writable with the sticky bit
        uid_t folderOwner;    // -1: the writing user
        uid_t linkOwner;      // -1: the writing user
        bool followed;
    } cases[] = {
        {"another user's link in the shared folder", true, static_cast<uid_t>(-1), kOtherUser, false},
        {"the writer's own link in the shared folder", true, static_cast<uid_t>(-1), static_cast<uid_t>(-1), true},
        {"the folder owner's link in the shared folder", true, kOtherUser, kOtherUser, true},
        {"another user's link in a folder of the writer", false, static_cast<uid_t>(-1), kOtherUser, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("victim.txt", "untouched");
        const std::string shared = dir.file("allusers");
        fs::create_directory(shared);
        // Set by chmod because the process's mask would take bits away from a mode given at
        // creation.
        ASSERT_EQ(::chmod(shared.c_str(), c.sticky ? 01777 : 0755), 0);
        const std::string link = shared + "/VELT.SYS";
        fs::create_symlink(dir.file("victim.txt"), link);
        if (c.linkOwner != static_cast<uid_t>(-1)) {
            ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, static_cast<gid_t>(-1)), 0);
        }
        // The folder changes hands only after the link stands in it.
        if (c.folderOwner != static_cast<uid_t>(-1)) {
            ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
        }
        if (c.followed) {
            WriteFileAtomic(link, "written");
            EXPECT_EQ(ReadFileBytes(dir.file("victim.txt")), "written");
        } else {
            // The refusal is error 75, path/file access error, and it must come before a byte
            // reaches the target.
            EXPECT_EQ(ErrorOf([&] { WriteFileAtomic(link, "written"); }), 75);
            EXPECT_EQ(ReadFileBytes(dir.file("victim.txt")), "untouched");
        }
        // Followed or refused, the link itself is neither replaced nor removed.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
        ::chown(shared.c_str(), ::geteuid(), static_cast<gid_t>(-1));  // so the scratch folder goes
    }
}

TEST(ItemFile, TheReportFormDropsTheZeroBeforeThePointAndKeepsEachTextOneField) {
    struct Case {
        double value;
        const char* settings;
        const char* report;
    } cases[] = {{0.5, "0.5", ".5"}, {-0.25, "-0.25", "-.25"}, {0, "0", "0"},
                 {10.5, "10.5", "10.5"}, {-1, "-1", "-1"}, {-999, "-999", "-999"}};
    // Every value here is exact in binary as a single too, so writeDouble and writeSingle must
    // give the same text.
    for (const Case& c : cases) {
        ItemWriter settings, report(ItemWriter::Form::Report);
        settings.writeDouble(c.value).writeSingle(static_cast<float>(c.value));
        report.writeDouble(c.value).writeSingle(static_cast<float>(c.value));
        EXPECT_EQ(settings.bytes(), std::string(c.settings) + "," + c.settings);
        EXPECT_EQ(report.bytes(), std::string(c.report) + "," + c.report);
    }
    ItemWriter report(ItemWriter::Form::Report);
    // The report form turns inner double quotes into single ones instead of doubling them, so the
    // original text cannot be read back from a report.
    report.writeText("12\" N, \"A\"").writeWhole(3);
    EXPECT_EQ(report.bytes(), "\"12' N, 'A'\",3");
}
