// The common layout: how items are written and read, and what a reader does with a missing,
// damaged or unwritable file.

#include <stdexcept>

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsFile.h"
#include "core/settings/tests/SettingsTestSupport.h"

using namespace velt;
using namespace velt::settings;
using namespace velt::test;

namespace {

struct Sample {
    int16_t whole = 5;
    int16_t logical = -1;
    int16_t flag = -1;
    int32_t colour = 16711680;
    float real = 0.1f;
    double value = 2400.5;
    std::string text = "a \xB0" "C";
    std::string path = "C:\\VELT\\veltdata\\";
};

Items SampleItems(Sample& s) {
    return Items{Bind(Kind::Integer, s.whole, 5),      Bind(Kind::Logical, s.logical, 0),
                 Bind(Kind::Flag, s.flag, 0),          Bind(Kind::Long, s.colour, 255),
                 Bind(Kind::Single, s.real, 0.5),      Lay(Kind::Zero),
                 Lay(Kind::EmptyText),                 Lay(Kind::False),
                 Lay(Kind::True),                      NL(),
                 Bind(Kind::Double, s.value, 25),      Bind(Kind::Text, s.text, "x"),
                 NL(),                                 Bind(Kind::Path, s.path, Keep),
                 Lay(Kind::ReadEnd),                   Lay(Kind::Empty),
                 Lay(Kind::Empty),                     NL()};
}

TEST(SettingsItems, WrittenInTheFileFormAndReadBack) {
    Sample s;
    vb::ItemWriter w;
    WriteItems(w, SampleItems(s));
    EXPECT_EQ(w.bytes(),
              "5,#TRUE#,-1,16711680,0.1,0,\"\",#FALSE#,#TRUE#\r\n"
              "2400.5,\"a \xB0" "C\"\r\n"
              "\"C:\\VELT\\veltdata\\\",,\r\n");

    // Reading stops at the end marker, so the written-only item may be missing; a logical
    // item reads the flag form and the reverse; old Windows folders get forward slashes.
    Sample r{0, 0, 0, 0, 0, 0, "", ""};
    vb::ItemReader in("5,-1,#TRUE#,16711680,0.1,7,\"skip\",#TRUE#,#FALSE#\r\n2400.5,\"a \xB0" "C\"\r\n\"C:\\VELT\\veltdata\\\"");
    ReadItems(in, SampleItems(r));
    EXPECT_EQ(r.whole, 5);
    EXPECT_EQ(r.logical, -1);
    EXPECT_EQ(r.flag, -1);
    EXPECT_EQ(r.colour, 16711680);
    EXPECT_EQ(r.real, 0.1f);
    EXPECT_EQ(r.value, 2400.5);
    EXPECT_EQ(r.text, "a \xB0" "C");
    EXPECT_EQ(r.path, "C:/VELT/veltdata/");
}

TEST(SettingsItems, DefaultsSkipKeptFieldsAndConvertToTheFieldsType) {
    Sample s{9, 0, 0, 1, 9, 9, "t", "p"};
    SetDefaults(SampleItems(s));
    EXPECT_EQ(s.whole, 5);
    EXPECT_EQ(s.logical, 0);
    EXPECT_EQ(s.colour, 255);
    EXPECT_EQ(s.real, 0.5f);
    EXPECT_EQ(s.value, 25.0);
    EXPECT_EQ(s.text, "x");
    EXPECT_EQ(s.path, "p");  // kept
}

TEST(SettingsItems, AKindThatDoesNotFitItsFieldIsRefused) {
    int16_t i = 0;
    std::string t;
    EXPECT_THROW(Bind(Kind::Single, i, Keep), std::logic_error);
    EXPECT_THROW(Bind(Kind::Integer, t, Keep), std::logic_error);
    EXPECT_THROW(Bind(Kind::Integer, i, "text"), std::logic_error);
    EXPECT_THROW(Lay(Kind::Text), std::logic_error);
}

class SettingsReader : public SettingsTest {
protected:
    Sample s{1, 0, 0, 1, 1, 1, "kept", "kept"};
    int saves = 0;
    bool read(const std::string& path) {
        return ReadOrRestore(path, SampleItems(s), [&] { ++saves; });
    }
};

TEST_F(SettingsReader, AMissingFileGivesDefaultsAndIsWrittenWithoutABadCopy) {
    EXPECT_FALSE(read(cfg("VELT0.XYZ")));
    EXPECT_EQ(s.whole, 5);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.XYZ.bad")));
}

TEST_F(SettingsReader, ADamagedFileIsKeptAsBadAndLoggedBeforeTheDefaults) {
    Log.LogFlag = -1;
    Log.DriveLog = Paths.DriveUser;
    Log.LogLine = 32000;
    // The first two fields are read, the third is text where a number belongs.
    const std::string bytes = "\"m\"\r\n\"6946\"\r\n7,0,\"x\"\r\n";
    dir.write("cfg/VELT0.XYZ", bytes);
    EXPECT_FALSE(read(cfg("VELT0.XYZ")));
    EXPECT_EQ(s.whole, 5);  // read as 7 before the failure, then the default
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(ReadAll(cfg("VELT0.XYZ.bad")), bytes);
    EXPECT_NE(ReadAll(Paths.DriveUser + "veltlog.txt").find("VELT0.XYZ.bad"), std::string::npos);
}

TEST_F(SettingsReader, TextsHoldingQuotesReadBackWhole) {
    // A quote inside a text must not end it early: the next item would then be read from
    // the rest of the text and the whole file taken for damaged.
    Sample w;
    w.text = "say \"hi\", twice\"";
    w.path = "\"";
    Compose("6946", {SampleItems(w)}).save(cfg("VELT0.XYZ"));
    EXPECT_TRUE(read(cfg("VELT0.XYZ")));
    EXPECT_EQ(s.text, w.text);
    EXPECT_EQ(s.path, w.path);
    EXPECT_EQ(s.value, w.value);
    EXPECT_EQ(saves, 0);
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.XYZ.bad")));
}

TEST_F(SettingsReader, WithoutTheRightToWriteNoBadCopyIsMade) {
    Paths.SettingsWritable = 0;
    dir.write("cfg/VELT0.XYZ", "\"m\"\r\n\"6946\"\r\n7\r\n");
    EXPECT_FALSE(read(cfg("VELT0.XYZ")));
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.XYZ.bad")));
    // A writer asks the same right.
    vb::ItemWriter w;
    w.writeWhole(1);
    EXPECT_FALSE(Save(cfg("VELT0.NEW"), w));
    EXPECT_FALSE(vb::FileExists(cfg("VELT0.NEW")));
    EXPECT_TRUE(Save(prog("VELT.NEW"), w, Folder::Program));
}

}  // namespace
