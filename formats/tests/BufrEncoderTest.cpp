// The BUFR writer and its dialog on the main window: the bundled sample encoded through the
// dialog, its three messages checked octet by octet, decoded by the real bufr_dump with the
// file's local table entries and read back by our own BUFR reader; the dialog's checks and
// settings; and a run stopped by a missing descriptor that leaves an earlier file alone.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/startup/SupportFiles.h"
#include "core/DiagramDisplay.h"
#include "core/ItemFile.h"
#include "core/Vb.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "formats/BufrEncoderSettings.h"
#include "formats/BufrState.h"
#include "formats/BufrWriter.h"
#include "formats/ui/BufrForm.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// Runs the command through popen and collects its standard output in blocks of up to 4096 bytes. A
// pipe that can't be opened gives an empty text and the exit status is dropped, so a caller that
// wants to see errors must add 2>&1 to the command itself.
std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Reads n octets as one big-endian number. `pos` counts from 1, as the octet numbers of the BUFR
// manual do, hence the -1 in the index. The cast keeps octets above 127 from counting as negative:
// 00 01 56 (hex) gives 1 * 256 + 86 = 342. The range must lie inside the text, as nothing here
// checks it.
long Octets(const std::string& b, long pos, int n) {
    long v = 0;
    for (int i = 0; i < n; ++i) v = v * 256 + static_cast<unsigned char>(b[static_cast<std::size_t>(pos - 1 + i)]);
    return v;
}

// The sections of one message from 1-based `start`: lengths of sections 1 to 4 and the total.
struct Message {
    // The positions are 1-based, ready for Octets(). s2 and s2pos stay 0 when the message has no
    // section 2. Section 4 has no position of its own; it begins at s3pos + s3.
    long total = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s1pos = 0, s2pos = 0, s3pos = 0;
};
// Walks the sections by adding each length to the position, so one wrong length shifts all that is
// read after it. It reads only lengths and the section 2 flag; the tests check the "BUFR" and
// "7777" marks themselves.
Message Sections(const std::string& b, long start) {
    Message m;
    m.total = Octets(b, start + 4, 3);
    // Section 0 is eight octets: "BUFR", three octets of total length and the edition number.
    long pos = start + 8;
    m.s1pos = pos;
    m.s1 = Octets(b, pos, 3);
    // Octet 8 of section 1 tells whether section 2 follows, which is its place in edition 3. An
    // edition 4 message keeps the flag elsewhere, so this helper can't be used for one.
    const bool optional = static_cast<unsigned char>(b[static_cast<std::size_t>(pos - 1 + 7)]) == 128;
    pos += m.s1;
    if (optional) {
        m.s2pos = pos;
        m.s2 = Octets(b, pos, 3);
        pos += m.s2;
    }
    m.s3pos = pos;
    m.s3 = Octets(b, pos, 3);
    pos += m.s3;
    m.s4 = Octets(b, pos, 3);
    return m;
}

// The value text of `key` in a bufr_dump -p listing; "" when absent.
std::string Field(const std::string& dump, const std::string& key) {
    // The line break in front ties the key to the start of a line, so "pressure" isn't found
    // inside a longer key. A key on the very first line of the listing is therefore not found
    // either.
    const std::size_t at = dump.find("\n" + key + "=");
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size() + 2;
    // On a last line without a line break, find() gives npos; the count is then larger than what
    // is left and substr() stops at the end of the text.
    return dump.substr(from, dump.find('\n', from) - from);
}

// Compares a decoded number with the written one at the field's resolution.
void ExpectNumber(const std::string& text, double expected, double resolution, const std::string& where) {
    // Guards std::stod, which throws on text that is no number. A failed ASSERT leaves only this
    // helper, so the calling test goes on to the next level and `where` tells which one failed.
    ASSERT_FALSE(text.empty() || text == "MISSING") << where << ": " << text;
    // Rounding to the field's step can move a value by half a step at most: 0.05 K for a step of
    // 0.1 K. The small extra allows for floating-point noise at exactly half.
    EXPECT_NEAR(std::stod(text), expected, resolution / 2 + 1e-6) << where;
}

// Gives each test fresh program state, temporary user and data folders and scripted answers in
// place of real message boxes. The state lives in globals shared by the whole test program, so it
// is cleared both before and after a test.
class BufrEncoderTest : public test::SoundingWindowFixture {
protected:
    // Reset() must come first, since it blanks the paths set after it. BufrTableCheck() comes
    // last, once DriveP points at the folder with the program's tables.
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = user() + "/";
        Paths.DriveAllUsers = Tables();
        Paths.DriveD = data() + "/";
        fs::create_directories(user());
        fs::create_directories(data());
        RegisterSoundingWindow();
        RegisterBufrEncoderWindow();
        BufrTableCheck();
    }
    // The dialog writes its settings file when it unloads, so it has to go while the paths still
    // point into the temporary folder; Reset() then blanks them.
    void TearDown() override {
        platform::Forms::Unload("BUFRform");
        CloseSoundingWindow();
        Reset();
    }
    // Assigns an empty value to each of the globals, so nothing from one sounding or run reaches
    // the next test. DriveAllUsers is the one path carried over the clearing of Paths.
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Display = {};
        MainWin = {};
        Proc = {};
        bufr::Bufr = {};
        bufr::Assembly = {};
        bufr::BufrChoices = {};
        bufr::Writer = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    std::string user() const { return dir.path() + "/user"; }
    std::string data() const { return dir.path() + "/data"; }
    SoundingWindow& Open() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    // The answers are queued before the menu item is triggered, because the prompts are asked
    // during trigger(). `boxes` is the number of message boxes to be met with OK after the file
    // choice.
    void OpenFile(SoundingWindow& w, const std::string& path, int boxes = 0) {
        prompts.answerFiles({path});
        for (int k = 0; k < boxes; ++k) prompts.answer(platform::answer::OK);
        QAction* open = platform::FindMenuItem(&w, "mnuOpen");
        ASSERT_NE(open, nullptr);
        open->trigger();
    }
    // The sample on the main window.
    void OpenSample() {
        // The sample is copied into the temporary data folder, so output and any files made beside
        // it stay out of the source tree.
        const std::string sample = data() + "/SAMPLE.RAW";
        fs::copy_file(std::string(VELT_SOURCE_DIR) + "/share/SAMPLE.RAW", sample, fs::copy_options::overwrite_existing);
        SoundingWindow& w = Open();
        // Forgets what was asked while the window came up, so that asked() begins with the file
        // choice.
        prompts.clear();
        OpenFile(w, sample);
        ASSERT_GT(Analysis.AllLvl, 0);
    }
    // Serves both to open the dialog and to reach it while it is up: the File menu test calls it
    // from a timer when the menu has already loaded the form.
    BUFRform& Dialog() { return platform::Forms::Load<BUFRform>("BUFRform"); }

    // The order of these three counts: `scoped` is built from `prompts`, and members are destroyed
    // in reverse, so it goes before the prompts it refers to.
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

// One long run from menu to file and back, so that a mistake shared by our writer and our reader
// would still show against the independent decoder. The later parts all use the file written in
// the first.
TEST_F(BufrEncoderTest, TheSampleIsWrittenAsThreeMessagesThatBufrDumpAndOurReaderDecode) {
    OpenSample();
    // Reached from the File menu: the dialog comes up (modal), is encoded and unloads.
    const std::string out = data() + "/sample.buf";
    prompts.answerFiles({out});
    // The click is posted before the menu item is triggered, because trigger() does not return
    // while the modal dialog is up. The timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [this] { Dialog().SSCommand1->click(); });
    QAction* item = platform::FindMenuItem(platform::Forms::Find("Sounding"), "mnuBUFR");
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_FALSE(platform::Forms::IsLoaded("BUFRform"));
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().kind, "SaveFile");
    EXPECT_EQ(prompts.asked().back().title, "*.buf|*.buf|*.bin|*.bin|*.*|*.*");
    ASSERT_TRUE(fs::exists(out));
    const std::string b = vb::ReadFileBytes(out);

    // Three messages, each ending "7777", in a row.
    long start = 1;
    std::vector<Message> messages;
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(b.substr(static_cast<std::size_t>(start - 1), 4), "BUFR");
        // Octet 8 of section 0 holds the edition, here 3, on which the offsets in Sections()
        // depend.
        EXPECT_EQ(static_cast<unsigned char>(b[static_cast<std::size_t>(start - 1 + 7)]), 3);
        messages.push_back(Sections(b, start));
        // `end` is the 1-based number of the last octet. For a message of 402 octets at start 1 it
        // is 402, and the zero-based substr(398, 4) below takes exactly the last four.
        const long end = start + messages.back().total - 1;
        EXPECT_EQ(b.substr(static_cast<std::size_t>(end - 4), 4), "7777");
        start = end + 1;
    }
    // After the loop `start` is one past the third message, so this shows that nothing follows it
    // in the file.
    EXPECT_EQ(start - 1, static_cast<long>(b.size()));
    const Message& m1 = messages[0];
    // With eight octets for section 0 and four for the end mark, these lengths add up to 8 + 18 +
    // 16 + 14 + 342 + 4 = 402.
    EXPECT_EQ(m1.s1, 18);
    EXPECT_EQ(m1.s2, 16);
    EXPECT_EQ(m1.s3, 14);
    EXPECT_EQ(m1.s4, 342);
    EXPECT_EQ(Octets(b, m1.s1pos + 5, 1), 255);  // octet 6: no centre chosen
    EXPECT_EQ(Octets(b, m1.s1pos + 8, 1), 11);   // table update
    // The text follows three octets of length and one reserved octet. It is padded with blanks to
    // twelve, which makes up the 16 octets of section 2 checked above.
    EXPECT_EQ(b.substr(static_cast<std::size_t>(m1.s2pos - 1 + 4), 12), "VELT6946    ");
    // Message 3: conventional, "Rawinsonde - fixed land", one subset.
    EXPECT_EQ(Octets(b, messages[2].s1pos + 8, 1), 2);
    EXPECT_EQ(Octets(b, messages[2].s1pos + 9, 1), 1);
    for (const Message& m : messages) {
        // Edition 3 wants each section to have an even number of octets, so the writer has to pad
        // the ones that come out odd.
        EXPECT_EQ(m.s3 % 2, 0);
        EXPECT_EQ(m.s4 % 2, 0);
    }

    // bufr_dump with the file's own definitions of the three local entries.
    const std::string defs = dir.path() + "/definitions";
    // The folders repeat the layout of the ecCodes definitions, because the library looks for the
    // same relative path in each folder of its search list.
    const std::string table = defs + "/bufr/tables/0/wmo/12";
    fs::create_directories(table);
    const std::string shipped = "/usr/share/eccodes/definitions/bufr/tables/0/wmo/12/element.table";
    std::ifstream in(shipped);
    // The test needs the ecCodes tables installed at this place, and stops here with the path when
    // they are missing.
    ASSERT_TRUE(in) << shipped;
    std::ofstream element(table + "/element.table");
    std::string line;
    // Copies the whole table and swaps only the rows whose meaning or width differs in our file.
    // The width matters most: one wrong width shifts each later field in the bit stream. Wind
    // speed in 13 bits with two decimals reaches 8190 / 100 = 81.90 m/s, as the all-ones value
    // means missing.
    while (std::getline(in, line)) {
        if (line.rfind("001019|", 0) == 0) line = "001019|longStationName|string|LONG STATION OR SITE NAME|CCITT IA5|0|0|480|Character|0|60";
        if (line.rfind("001096|", 0) == 0) line = "001096|stationAcquisition|string|STATION ACQUISITION|CCITT IA5|0|0|320|Character|0|40";
        if (line.rfind("011002|", 0) == 0) line = "011002|windSpeed|double|WIND SPEED|m/s|2|0|13|m/s|2|4";
        element << line << "\n";
    }
    element << "020198|cloudFraction|long|CLOUD FRACTION|%|0|0|7|%|0|3\n";
    // Closed here so that the buffered rows are on disk before bufr_dump reads them.
    element.close();
    // Our folder stands first in the path, so its table is found before the installed one, which
    // still supplies the rest. Error output is folded in so that a failed decode shows up in the
    // test's message.
    const std::string withDefs =
        Shell("ECCODES_DEFINITION_PATH=" + defs + ":/usr/share/eccodes/definitions bufr_dump -p '" + out + "' 2>&1");
    // The name field is 480 bits, or 60 characters, so a longer sounding title is cut.
    const std::string name = vb::Left(Snd.VELTINFO, 60);
    EXPECT_NE(withDefs.find("longStationName=\"" + name + "\""), std::string::npos) << withDefs;
    EXPECT_NE(withDefs.find("latitude=36.3"), std::string::npos) << withDefs;
    EXPECT_NE(withDefs.find("longitude=-97.2"), std::string::npos);
    EXPECT_NE(withDefs.find("heightOfStation=350"), std::string::npos);
    // Each merged level: pressure in Pa, height in whole metres, temperature in K.
    std::ostringstream levels;
    // The levels count from 1, and so do the "#1#" ranks that bufr_dump puts before a key that
    // occurs more than once. The closing # keeps level 1 from matching level 11.
    for (long k = 1; k <= Analysis.AllLvl; ++k) {
        const std::string at = "#" + std::to_string(k) + "#";
        const double t = Analysis.AllTMP(k), td = Analysis.AllDPT(k);
        if (Analysis.AllPRS(k) > 0) {
            ExpectNumber(Field(withDefs, at + "airTemperature"), t + 273.15, 0.1, at);
            // The float literal is deliberate: 999.9 marks a missing dew point in single
            // precision, and the widened float isn't equal to the double 999.9.
            if (td != 999.9f) ExpectNumber(Field(withDefs, at + "dewpointTemperature"), td + 273.15, 0.1, at);
        } else {
            // A wind-only level: no pressure, and no temperature either (not 273.2 K).
            EXPECT_EQ(Field(withDefs, at + "pressure"), "MISSING") << at;
            EXPECT_EQ(Field(withDefs, at + "airTemperature"), "MISSING") << at;
            EXPECT_EQ(Field(withDefs, at + "dewpointTemperature"), "MISSING") << at;
        }
        // Direction 0 stands for no wind on this level; the check further down expects both wind
        // fields to be missing then.
        if (Analysis.LvlDir(k) != 0) {
            ExpectNumber(Field(withDefs, at + "windDirection"), Analysis.LvlDir(k), 1, at);
            // Speeds are held in knots and written in m/s: 20 knots become 10.29.
            ExpectNumber(Field(withDefs, at + "windSpeed"), Analysis.LvlSpd(k) * 0.514444, 0.01, at);
        }
        if (Analysis.AllPRS(k) > 0) {
            // The pressure is rounded to a tenth of a hectopascal and then turned into pascals:
            // 847.26 gives 8473 and so 84730. The line break in the search text stops a match on a
            // longer number.
            const long pa = static_cast<long>(vb::RoundEven(Analysis.AllPRS(k) * 10)) * 10;
            EXPECT_NE(withDefs.find(at + "pressure=" + std::to_string(pa) + "\n"), std::string::npos) << at;
        }
        // Heights are held in feet: 1148 ft * 0.3048 = 349.9, which is written as 350 m.
        const long metres = static_cast<long>(vb::RoundEven(Snd.HT(k) * 0.3048));
        EXPECT_NE(withDefs.find(at + "nonCoordinateGeopotentialHeight=" + std::to_string(metres) + "\n"), std::string::npos)
            << at;
        if (Analysis.LvlDir(k) == 0) {
            EXPECT_NE(withDefs.find(at + "windDirection=MISSING"), std::string::npos) << at;
            EXPECT_NE(withDefs.find(at + "windSpeed=MISSING"), std::string::npos) << at;
        }
        if (Analysis.AllDPT(k) == 999.9f) {
            EXPECT_NE(withDefs.find(at + "dewpointTemperature=MISSING"), std::string::npos);
        }
        // These two fields have no source in the sounding, yet each level must carry them: the
        // first as missing, the second as a real zero.
        EXPECT_NE(withDefs.find(at + "w=MISSING") , std::string::npos) << at;
        EXPECT_NE(withDefs.find(at + "cloudFraction=0\n"), std::string::npos) << at;
    }
    // Without them the decoder stops at the local element.
    const std::string plain = Shell("bufr_dump -p '" + out + "' 2>&1");
    EXPECT_NE(plain.find("unable to get descriptor 020198 from table"), std::string::npos) << plain;

    // Read back by our own reader through File > Open.
    const long levelsWritten = Analysis.AllLvl;
    const auto pressures = Analysis.AllPRS;
    prompts.clear();
    OpenFile(dynamic_cast<SoundingWindow&>(*platform::Forms::Find("Sounding")), out);
    // Our reader must take the file without a word, so any prompt besides the file choice counts
    // as a failure and is printed with its text.
    for (const auto& q : prompts.asked())
        if (q.kind != "OpenFiles") ADD_FAILURE() << q.kind << ": " << q.text << " / " << q.title;
    EXPECT_EQ(Load.SourceForm_s, "BUFR");
    EXPECT_NE(bufr::Bufr.DecodedText_s.find("VELT/CSV/BUFR"), std::string::npos) << bufr::Bufr.DecodedText_s;
    EXPECT_NE(bufr::Bufr.DecodedText_s.find("Originating Center is not identified"), std::string::npos);
    // The tolerance is half of a hundredth of a degree. The sign of the western longitude must
    // come back as the letter W, with the number itself positive.
    EXPECT_NEAR(Snd.LatDM, 36.3, 0.005);
    EXPECT_EQ(Snd.LatHem, "N");
    EXPECT_NEAR(Snd.LonDM, 97.2, 0.005);
    EXPECT_EQ(Snd.LonHem, "W");
    EXPECT_NEAR(Snd.ElevM, 350, 0.5);
    EXPECT_GT(Snd.PresLvl, 0);
    (void)levelsWritten;
    (void)pressures;
}

// One sounding of a five-sounding VELT/CSV text.
std::string CsvBlock(int k, int levels = 5) {
    const std::string t = std::to_string(20 + k);
    std::string text;
    for (const std::string& line :
         {"VELT/CSV,  Sounding " + std::to_string(k), "DTG, 2011-05-2" + std::to_string(k) + " 12:00:00",
          std::string("WMO, 72357"), std::string("LAT, 35.18, N"), std::string("LON, 97.44, W"),
          std::string("ELEV, 357, m"), std::string("MISSING, -999"), std::string("VELT/DATA"),
          std::string("PRES, TEMP, TD, WIND, SPEED, GPM"), "1000, " + t + ", 10, 180, 10, 357",
          std::string("925, 15, 8, 190, 15, 1050"), std::string("850, 10, 5, 200, 20, 1800"),
          std::string("700, 0, -5, 220, 30, 3350"), std::string("500, -15, -25, 250, 40, 5850")})
        if (vb::InStr(line, "VELT") > 0 || vb::InStr(line, ", ") == 0 || !std::isdigit(static_cast<unsigned char>(line[0])) ||
            levels-- > 0)
            text += line + "\r\n";
    return text;
}

// A range of a five-sounding file: one subset per sounding, the progress line, and the
// sounding shown before the run loaded again.
TEST_F(BufrEncoderTest, ARangeOfAFiveSoundingFileGivesOneSubsetPerSounding) {
    std::string file;
    for (int k = 1; k <= 5; ++k) file += CsvBlock(k);
    const std::string source = data() + "/five.csv";
    { std::ofstream(source, std::ios::binary) << file; }
    SoundingWindow& w = Open();
    prompts.clear();
    prompts.answerFiles({source});
    // A file with several soundings asks which one to show; 3 is inside the range encoded below,
    // so the run has to pass over it and come back.
    prompts.answerText("3");
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Index.NumVelts, 5);
    ASSERT_EQ(Index.SoundingNum, 3);
    const std::string shown = Snd.SoundingDTG;

    BUFRform& d = Dialog();
    EXPECT_TRUE(d.SSOption4->isEnabled());
    d.SSOption5->click();
    d.Text3->setText("2");
    d.Text4->setText("4");
    std::vector<std::string> progress;
    // The real hook is kept and still called, so the run behaves as it does in the program while
    // the test notes each text.
    const auto show = bufr::BufrEncoderHooks.Progress;
    bufr::BufrEncoderHooks.Progress = [&](const std::string& text) {
        progress.push_back(text);
        show(text);
    };
    const std::string out = data() + "/range.buf";
    prompts.clear();
    prompts.answerFiles({out});
    d.SSCommand1->click();
    // The replacement refers to a local vector, so it must be taken out again before the test
    // ends.
    bufr::BufrEncoderHooks.Progress = show;
    // Soundings 2 to 4 are loaded in turn; the fourth line comes from loading sounding 3 again
    // after the run.
    const std::vector<std::string> expected = {"Processing:  2 of 5", "Processing:  3 of 5", "Processing:  4 of 5",
                                               "Processing:  3 of 5"};
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(Index.SoundingNum, 3);
    EXPECT_EQ(Snd.SoundingDTG, shown);
    // Message 3 holds three subsets.
    auto subsets = [&](const std::string& path) {
        const std::string b = vb::ReadFileBytes(path);
        long start = 1;
        // The first two messages are passed over by their total lengths; the soundings are in the
        // third.
        for (int i = 0; i < 2; ++i) start += Sections(b, start).total;
        const Message m3 = Sections(b, start);
        EXPECT_EQ(start + m3.total - 1, static_cast<long>(b.size()));
        // Octets 5 and 6 of section 3 hold the number of subsets.
        return Octets(b, m3.s3pos + 4, 2);
    };
    EXPECT_EQ(subsets(out), 3);

}

// A sounding the reader finds unusable (one level) is passed over, and message 3 says two.
TEST_F(BufrEncoderTest, AnUnusableSoundingOfTheRangeIsLeftOutOfTheSubsetCount) {
    std::string file;
    // Sounding 3 gets a single level, which is in the middle of the range, so the run must go on
    // after it.
    for (int k = 1; k <= 5; ++k) file += CsvBlock(k, k == 3 ? 1 : 5);
    const std::string source = data() + "/five.csv";
    { std::ofstream(source, std::ios::binary) << file; }
    SoundingWindow& w = Open();
    prompts.clear();
    prompts.answerFiles({source});
    prompts.answerText("2");
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Index.NumVelts, 5);
    BUFRform& d = Dialog();
    d.SSOption5->click();
    d.Text3->setText("2");
    d.Text4->setText("4");
    const std::string out = data() + "/bad.buf";
    prompts.clear();
    prompts.answerFiles({out});
    d.SSCommand1->click();
    // The sounding is passed over silently: a message box would halt a long run.
    for (const auto& q : prompts.asked())
        if (q.kind != "SaveFile") ADD_FAILURE() << q.kind << ": " << q.text;
    const std::string b = vb::ReadFileBytes(out);
    long start = 1;
    for (int i = 0; i < 2; ++i) start += Sections(b, start).total;
    const Message m3 = Sections(b, start);
    // Three soundings are selected and one is dropped. The count must be that of the subsets
    // really written, or a decoder would read past the data.
    EXPECT_EQ(Octets(b, m3.s3pos + 4, 2), 2);
    EXPECT_EQ(start + m3.total - 1, static_cast<long>(b.size()));
}

// Cancel while a range is encoded: the run ends at the next load and an earlier file of the
// chosen name stays as it was.
TEST_F(BufrEncoderTest, CancelDuringARangeLeavesTheEarlierFile) {
    std::string file;
    for (int k = 1; k <= 5; ++k) file += CsvBlock(k);
    const std::string source = data() + "/five.csv";
    { std::ofstream(source, std::ios::binary) << file; }
    SoundingWindow& w = Open();
    prompts.clear();
    prompts.answerFiles({source});
    prompts.answerText("3");
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Index.NumVelts, 5);
    BUFRform& d = Dialog();
    d.SSOption5->click();
    d.Text3->setText("2");
    d.Text4->setText("4");
    std::vector<std::string> progress;
    const auto show = bufr::BufrEncoderHooks.Progress;
    // The button is also the timer's context object, so a click still waiting when the dialog is
    // destroyed is simply dropped.
    bufr::BufrEncoderHooks.Progress = [&](const std::string& text) {
        progress.push_back(text);
        show(text);
        // The click waits in the queue until the writer handles pending events.
        QTimer::singleShot(0, d.SSCommand3, &QPushButton::click);
    };
    const std::string out = data() + "/range.buf";
    { std::ofstream(out, std::ios::binary) << "earlier file"; }
    prompts.clear();
    prompts.answerFiles({out});
    d.SSCommand1->click();
    bufr::BufrEncoderHooks.Progress = show;
    // Only the first sounding is announced. The run ends before sounding 3, and the shown sounding
    // isn't announced again either.
    EXPECT_EQ(progress, std::vector<std::string>{"Processing:  2 of 5"});
    EXPECT_EQ(vb::ReadFileBytes(out), "earlier file");
    EXPECT_FALSE(platform::Forms::IsLoaded("BUFRform"));
    for (const auto& q : prompts.asked())
        if (q.kind != "SaveFile") ADD_FAILURE() << q.kind << ": " << q.text;
}

// A sounding without pressure and temperature levels (winds only) stops the run with its box.
TEST_F(BufrEncoderTest, ASoundingWithoutPressureAndTemperatureGetsTheInsufficientDataBox) {
    OpenSample();
    // Set by hand after a normal load: the merged levels are still there, and only the count of
    // pressure levels says there is nothing to encode.
    Snd.PresLvl = 0;
    const std::string out = data() + "/winds.buf";
    prompts.clear();
    prompts.answerFiles({out});
    prompts.answer(platform::answer::OK);
    EXPECT_FALSE(bufr::EncodeBUFR(1, 1));
    // The file name is asked first and the data checked after it, which is why the answers are
    // queued in that order and why no file may exist afterwards.
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[1].text, "Sounding data requires both Pressure & Temperature data.");
    EXPECT_EQ(prompts.asked()[1].title, "Insufficient data");
    EXPECT_FALSE(fs::exists(out));
}

// A run that stops at a descriptor the program's Table B lacks leaves the earlier file of the
// chosen name as it was, and no other file beside it.
TEST_F(BufrEncoderTest, ARunStoppedByAMissingDescriptorLeavesTheEarlierFileAlone) {
    OpenSample();
    const std::string program = dir.path() + "/program/";
    fs::create_directories(program);
    // Both streams are binary, so the carriage return at the end of each row stays in `line` and
    // is copied unchanged.
    std::ifstream in(std::string(VELT_BIN_DIR) + "/" + bufr::kTableB, std::ios::binary);
    std::ofstream table(program + bufr::kTableB, std::ios::binary);
    std::string line;
    // The row renamed, so that the start-up's row count still holds.
    while (std::getline(in, line)) table << (line.rfind("020198,", 0) == 0 ? "020199" + line.substr(6) : line) << "\n";
    table.close();
    // Changed only after the sample is open, so that just the encoding run sees the altered table.
    Paths.DriveP = program;
    const std::string out = data() + "/old.buf";
    { std::ofstream(out, std::ios::binary) << "earlier file"; }
    prompts.clear();
    prompts.answerFiles({out});
    prompts.answer(platform::answer::OK);
    EXPECT_FALSE(bufr::EncodeBUFR(1, 1));
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "Descriptor 020198 could not be found in Table-B.\r\n\r\nContact NIV for assistance.");
    EXPECT_EQ(vb::ReadFileBytes(out), "earlier file");
    long files = 0;
    // Counts each entry besides the sample. The earlier file alone makes 1; a half-written
    // temporary file left behind would make it 2.
    for (const auto& e : fs::directory_iterator(data())) files += e.path().filename() != "SAMPLE.RAW";
    EXPECT_EQ(files, 1);
}

// The dialog's checks: commas in the texts (the observer's wins) and the selected range.
TEST_F(BufrEncoderTest, TheDialogRefusesCommasAndRangesThatAreNotValid) {
    struct CommaCase {
        std::string station, observer, text, title;
    };
    // The first case has a comma only in the station, the second in both, where the observer's
    // message must come. The third has none and gives two empty texts.
    for (const CommaCase& c : std::vector<CommaCase>{
             {"OUN, Norman", "AB", "StationAcquisition can not contain commas", "StationAcquisition = OUN, Norman"},
             {"OUN, Norman", "A,B", "Observer ID can not contain commas", "Observer ID = A,B"},
             {"OUN", "AB", "", ""}}) {
        const bufr::CommaProblem p = bufr::CommaCheck(c.station, c.observer);
        EXPECT_EQ(p.text, c.text) << c.station;
        EXPECT_EQ(p.title, c.title) << c.station;
    }
    // Through the window: the box, and nothing asked after it.
    Index.NumVelts = 5;
    // No file is opened here; the dialog takes the number of soundings, the shown one and the file
    // name from these globals.
    Index.SoundingNum = 1;
    Snd.VELTNAME = "five.csv";
    BUFRform& d = Dialog();
    d.Text1->setText("OUN, Norman");
    prompts.clear();
    prompts.answer(platform::answer::OK);
    d.SSCommand1->click();
    // A single prompt means that the save dialog never came up after the refusal.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "StationAcquisition can not contain commas");
    EXPECT_EQ(prompts.asked()[0].title, "StationAcquisition = OUN, Norman");
    d.Text1->setText("OUN");
    d.SSOption5->click();
    // Choosing a range fills in the whole file, from 1 to the number of soundings.
    EXPECT_EQ(d.Text3->text(), "1");
    EXPECT_EQ(d.Text4->text(), "5");
    // One case for each rule, with five soundings: a range of one, a start below 1, an end before
    // the start and an end beyond the last.
    for (const auto& [from, to] : std::vector<std::pair<const char*, const char*>>{{"3", "3"}, {"0", "2"}, {"2", "1"}, {"2", "6"}}) {
        d.Text3->setText(from);
        d.Text4->setText(to);
        prompts.clear();
        prompts.answer(platform::answer::OK);
        d.SSCommand1->click();
        ASSERT_EQ(prompts.asked().size(), 1u) << from << " to " << to;
        EXPECT_EQ(prompts.asked()[0].text, "Selected sounding range is not valid.");
        EXPECT_EQ(prompts.asked()[0].title, "five.csv");
    }
    EXPECT_TRUE(bufr::RangeValid(2, 4, 5));
    // Esc acts as Cancel: the window goes and nothing is encoded.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    // Sent to a text box and not to the window, since that is where the focus may be when Esc is
    // pressed.
    QApplication::sendEvent(d.Text3, &esc);
    QApplication::processEvents();
    EXPECT_FALSE(platform::Forms::IsLoaded("BUFRform"));
}

// The settings file: defaults without it, a sub-type beyond the satellite list, and the file
// written on unload.
TEST_F(BufrEncoderTest, TheSettingsFileGivesDefaultsAndIsWrittenOnUnload) {
    BUFRform& d = Dialog();
    EXPECT_EQ(d.Combo1->currentIndex(), 0);
    EXPECT_EQ(d.Combo1->currentText(), "");
    EXPECT_EQ(d.Text1->text(), "");
    EXPECT_TRUE(d.SSOption1->isChecked());
    EXPECT_EQ(d.Combo2->currentText(), "Rawinsonde - fixed land");
    // One sounding: the other options stay disabled.
    EXPECT_FALSE(d.SSOption4->isEnabled());
    EXPECT_FALSE(d.SSOption5->isEnabled());
    // Unloading without touching anything writes the defaults: centre entry 0 with two empty
    // texts, then category 2 and sub-type 1.
    platform::Forms::Unload("BUFRform");
    const std::string path = user() + "/VELT0.BUF";
    EXPECT_EQ(vb::ReadFileBytes(path),
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n0,\"\",\"\"\r\n2,1\r\n");

    { std::ofstream(path, std::ios::binary) << "\"head\"\r\n\"6946\"\r\n2,\"OUN\",\"AB\"\r\n3,6\r\n"; }
    // The settings are read when the dialog loads, so the file has to be in place before this
    // call.
    BUFRform& again = Dialog();
    EXPECT_TRUE(again.SSOption2->isChecked());
    EXPECT_EQ(again.Combo2->currentText(), "Geostationary");
    // The file asks for sub-type 6, which the satellite list doesn't have, so the choice falls
    // back to the first entry.
    EXPECT_EQ(bufr::BufrChoices.DataSubCategory, 1);
    EXPECT_EQ(again.Text1->text(), "OUN");
    EXPECT_EQ(again.Combo1->currentIndex(), 2);
    EXPECT_EQ(bufr::BufrChoices.CentreText_s, again.Combo1->currentText().left(3).toStdString());
    // Not written while the configuration folder is read-only.
    Paths.SettingsWritable = 0;
    platform::Forms::Unload("BUFRform");
    // The hand-made heading and the 6 are both still there. A write would have replaced them with
    // the standard heading and sub-type 1.
    EXPECT_EQ(vb::ReadFileBytes(path), "\"head\"\r\n\"6946\"\r\n2,\"OUN\",\"AB\"\r\n3,6\r\n");
}

// The centre list: a blank top entry, three digits, 13 blanks and the name; numbers from 255 and
// names ending in "-" left out.
TEST_F(BufrEncoderTest, TheCentreListLeavesOutReservedNumbersAndOpenNames) {
    const std::string program = dir.path() + "/program/";
    fs::create_directories(program);
    { std::ofstream(program + bufr::kTableC1, std::ios::binary) << "Table C-1\r\nNumber  Centre\r\n7, US NWS - NCEP \r\n9,Reserved for other centres -\r\n74,UK Met Office Exeter\r\n255,Missing value\r\n"; }
    Paths.DriveP = program;
    // A dash inside a name does no harm, as entry 7 shows; only the one at the end drops entry 9.
    // Numbers are filled up to three digits and blanks around the name are cut.
    const std::vector<std::string> expected = {"", "007             US NWS - NCEP", "074             UK Met Office Exeter"};
    EXPECT_EQ(bufr::CentreItems(), expected);
}

}  // namespace
}  // namespace velt
