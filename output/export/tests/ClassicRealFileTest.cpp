// The classic export on real files, taken the user's road: the file opened with File > Open of
// the real main window (offscreen), the export window opened from File > "Export Sounding
// Data...", the report read back by the program's own reader and by csvkit; and the batch
// processor's export step over the same files.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "automation/batch/SequencerEntries.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/TextSplit.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "output/export/ClassicReports.h"
#include "output/export/ClassicRun.h"
#include "output/export/DumpOptions.h"
#include "output/tests/ModelSoundingSupport.h"
#include "output/ui/DataDumpForm.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::TextLines;

// File > Open of a multi-sounding file takes its first sounding.
struct FirstSounding : SoundingSelector {
    SelectorAnswer ChooseSounding(const std::string&) override { return {1, false}; }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

std::vector<std::string> Fields(const std::string& record) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t comma; (comma = record.find(',', start)) != std::string::npos; start = comma + 1)
        f.push_back(record.substr(start, comma - start));
    f.push_back(record.substr(start));
    return f;
}

// The records of the old DOS report that begin with `pressure`, one per block.
std::vector<std::vector<std::string>> RecordsAt(const std::string& text, const std::string& pressure) {
    std::vector<std::vector<std::string>> found;
    for (const std::string& line : TextLines(text))
        if (line.rfind(pressure + ",", 0) == 0) found.push_back(Fields(line));
    return found;
}

std::string Today() {
    const std::time_t now = std::time(nullptr);
    char text[16];
    std::strftime(text, sizeof text, "%m-%d-%Y", std::localtime(&now));
    return text;
}

class ClassicRealFileTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";  // the shipped station list and tables
        Paths.DriveUser = Paths.DriveConfigs = user() + "/";
        Paths.DriveD = data() + "/";
        Paths.DriveDump = dump() + "/";
        for (const std::string& d : {user(), data(), dump()}) fs::create_directories(d);
        RegisterSoundingWindow();
        RegisterDataDumpWindow();
        Pgm.ExportMode = "Standard";
    }
    void TearDown() override {
        if (platform::Forms::IsLoaded("DataDump")) platform::Forms::Unload("DataDump");
        CloseSoundingWindow();
        EXPECT_FALSE(prompts.pending());
        Reset();
        Pgm = kept;
    }
    static void Reset() {
        ClearData();
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        MainWin = {};
        Proc = {};
        Sys = {};
        Log = {};
        AlertResults = {};
        Dump = {};
        DumpRun = {};
        DumpLog = {};
        EncoderOpen = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    std::string user() const { return dir.path() + "/user"; }
    std::string data() const { return dir.path() + "/data"; }
    std::string dump() const { return dir.path() + "/dump"; }

    SoundingWindow& Open() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        return w;
    }
    void OpenFile(SoundingWindow& w, const std::string& path) {
        FirstSounding first;
        ScopedSelector scope(first);
        prompts.answerFiles({path});
        QAction* open = platform::FindMenuItem(&w, "mnuOpen");
        ASSERT_NE(open, nullptr);
        open->trigger();
    }
    // File > "Export Sounding Data...": once the export window shows, `drive` sets it up and
    // presses "Export", the save dialog answered with `path` and the closing box with OK.
    void ExportFromMenu(SoundingWindow& w, const std::string& path, const std::function<void(DataDumpForm&)>& drive,
                        bool closingBox = true) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<DataDumpForm*>(platform::Forms::Find("DataDump"));
            if (!f) return;
            shown = true;
            drive(*f);
            prompts.answerFiles({path});
            if (closingBox) prompts.answer(platform::answer::OK);
            f->SSCommand2->click();
            if (platform::Forms::IsLoaded("DataDump")) platform::Forms::Unload("DataDump");
        });
        QAction* item = platform::FindMenuItem(&w, "mnuDataDump");
        ASSERT_NE(item, nullptr);
        item->trigger();
        ASSERT_TRUE(shown);
    }
    // The closing box of the last run.
    std::string Closing() const {
        for (auto q = prompts.asked().rbegin(); q != prompts.asked().rend(); ++q)
            if (q->title == "VELT Data Export") return q->text;
        return "<no closing box>";
    }
    // The numbers of the run's checkpoints in the diagnostic log, in their order.
    std::vector<std::string> RunCheckpoints() const {
        std::vector<std::string> numbers;
        const std::string tag = "DataDump:SSCommand2:";
        for (const std::string& line : TextLines(ReadAll(user() + "/" + std::string(kLogFileName)))) {
            const std::size_t p = line.find(tag);
            if (p != std::string::npos) numbers.push_back(line.substr(p + tag.size(), 3));
        }
        return numbers;
    }

    const ProgramPreferences kept = Pgm;
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

// The Norman sounding of 2011-05-22 12Z in metres above sea level, read back by File > Open:
// every level of the listing with its pressure, temperature and dew point.
TEST_F(ClassicRealFileTest, TheNormanTextReportReadsBackThroughFileOpen) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = Open();
    OpenFile(w, sample);
    ASSERT_EQ(Snd.DataForm_s, "University of Wyoming") << Words.StoredError;
    ASSERT_EQ(Index.NumVelts, 1);
    Log.LogFlag = -1;
    Log.DriveLog = user() + "/";

    const std::string report = dump() + "/OUN_2011052212_data.txt";
    ExportFromMenu(w, report, [](DataDumpForm& f) {
        EXPECT_TRUE(f.SSOption1->isChecked());
        EXPECT_FALSE(f.SSOption2->isEnabled());
        f.SSOption3->click();
        Dump.DumpTemp_s = "C";
        Dump.DumpWind_s = "KNOTS";
        Dump.DumpHeight_s = "M";
        Dump.DumpHeightMode_s = "MSL";
        Dump.DumpData1 = -1;
    });
    EXPECT_EQ(Closing(), "File " + report + " has been created with 1 sounding processed.");
    EXPECT_EQ(RunCheckpoints(),
              (std::vector<std::string>{"100", "200", "300", "400", "500", "600", "700", "800", "900", "999"}));
    const std::string log = ReadAll(user() + "/" + std::string(kLogFileName));
    EXPECT_NE(log.find("DataDump:DataLister:100"), std::string::npos);
    EXPECT_NE(log.find("DataDump:DataLister:110  VELTINFO="), std::string::npos);
    Log.LogFlag = 0;

    const std::string text = ReadAll(report);
    const auto lines = TextLines(text);
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(lines[0], "\"" + std::string(ProgramTitle) + "  " + Today() + "\"");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 9),
              (std::vector<std::string>{
                  "\"\"", "\"Data Format Information/Header ...\"",
                  "\"NOTE:  No data is represented by the -999 value.\"",
                  "\"DATA:  PR(mb),HT(m,MSL),T(C),Td(C),DD(deg),FF(kts),PT(K),ePT(K),VT(K),vPT(K),RH(%),RefrN,RefrK\"",
                  "\"\"", "\"FILENAME = OUN_2011052212.txt\"", "\"DATA TYPE = University of Wyoming Format\"",
                  "\"NUMBER OF SOUNDINGS LISTED = \",1"}));
    EXPECT_EQ(lines[11], "\"ELEVATION (M) = \",345");
    EXPECT_EQ(lines[12], "\"LAT/LONG = \",-999,\"?\",-999,\"?\"");
    EXPECT_EQ(EncoderOpen.StopLoop, 0);

    // Without data group 1: neither the legend nor level records; the marker line stays.
    const std::string bare = dump() + "/bare.txt";
    ExportFromMenu(w, bare, [](DataDumpForm&) { Dump.DumpData1 = 0; });
    const std::string bareText = ReadAll(bare);
    EXPECT_EQ(bareText.find("DATA:  PR(mb)"), std::string::npos);
    EXPECT_EQ(bareText.find("DATA LEVELS"), std::string::npos);
    EXPECT_NE(bareText.find("\"*** Significant Data ***\""), std::string::npos);

    OpenFile(w, report);
    ASSERT_EQ(Snd.VELTNAME, "OUN_2011052212_data.txt") << Words.StoredError;
    ASSERT_EQ(Index.NumVelts, 1);
    EXPECT_EQ(Snd.PresLvl, 70);
    struct Level {
        float p, t, td;
    } levels[] = {{966, 22.2f, 21.0f}, {850, 22.0f, 6.0f}, {700, 7.6f, -9.4f}, {500, -11.1f, -29.1f}, {100, -64.3f, -74.3f}};
    for (const auto& l : levels) {
        long k = 1;
        while (k <= Snd.PresLvl && Snd.PRS(k) != l.p) ++k;
        ASSERT_LE(k, Snd.PresLvl) << "no level at " << l.p;
        EXPECT_FLOAT_EQ(Snd.TMP(k), l.t) << l.p;
        EXPECT_FLOAT_EQ(Snd.DPT(k), l.td) << l.p;
    }
}

// The Norman listing saved from its rule line on, without its title (with the 1000 hPa line,
// which is below ground and holds no temperature, and without it, so that 966 hPa is its first
// data line): one sounding from 966 hPa at 345 m, which the export writes; no row of dashes in
// the caption or a picture's name.
TEST_F(ClassicRealFileTest, TheNormanListingBegunAtItsRuleLineIsOneSoundingAndIsExported) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    const std::string whole = ReadAll(sample);
    const std::string fromRule = whole.substr(whole.find("-----"));
    const std::size_t below = fromRule.find(" 1000.0");
    ASSERT_NE(below, std::string::npos);
    const std::string from966 = fromRule.substr(0, below) + fromRule.substr(fromRule.find('\n', below) + 1);
    ASSERT_EQ(SplitLines(from966).at(4).substr(0, 7), "  966.0");
    SoundingWindow& w = Open();
    for (const auto& [what, text] : {std::pair{"from its rule line", fromRule}, std::pair{"966 hPa first", from966}}) {
        SCOPED_TRACE(what);
        const std::string path = data() + "/OUN_rule.txt";
        std::ofstream(path, std::ios::binary) << text;
        prompts.clear();
        OpenFile(w, path);
        ASSERT_EQ(Snd.DataForm_s, "University of Wyoming") << Words.StoredError;
        EXPECT_EQ(Index.NumVelts, 1);
        ASSERT_GT(Snd.PresLvl, 60);
        EXPECT_FLOAT_EQ(Snd.PRS(1), 966);
        EXPECT_FLOAT_EQ(Snd.TMP(1), 22.2f);
        EXPECT_FLOAT_EQ(Snd.ElevM, 345);
        EXPECT_EQ(Snd.VELTINFO.find("---"), std::string::npos) << Snd.VELTINFO;
        EXPECT_EQ(MainView.Caption.find("---"), std::string::npos) << MainView.Caption;
        AlertResults.BatchRun = -1;
        const std::string picture = ProposedImageName();
        AlertResults.BatchRun = 0;
        EXPECT_EQ(picture.find("---"), std::string::npos) << picture;

        const std::string report = dump() + "/OUN_rule_data.txt";
        fs::remove(report);
        ExportFromMenu(w, report, [](DataDumpForm& f) {
            EXPECT_TRUE(f.SSOption1->isChecked());
            EXPECT_TRUE(f.SSOption1->isEnabled());
            f.SSOption3->click();
            Dump.DumpHeight_s = "M";
            Dump.DumpHeightMode_s = "MSL";
            Dump.DumpData1 = -1;
        });
        EXPECT_EQ(Closing(), "File " + report + " has been created with 1 sounding processed.");
        const std::string written = ReadAll(report);
        EXPECT_NE(written.find("\"NUMBER OF SOUNDINGS LISTED = \",1\r\n"), std::string::npos);
        EXPECT_NE(written.find("\"ELEVATION (M) = \",345\r\n"), std::string::npos);
        EXPECT_NE(written.find("\r\n966,345,22.2,21,"), std::string::npos);
    }

    // A file of the program's own format leaves no count of soundings either: its sounding on
    // display is one sounding, which the export writes.
    const std::string raw = data() + "/SAMPLE.RAW";
    fs::copy_file(std::string(VELT_BIN_DIR) + "/SAMPLE.RAW", raw, fs::copy_options::overwrite_existing);
    prompts.clear();
    OpenFile(w, raw);
    ASSERT_GT(Snd.PresLvl, 0) << Words.StoredError;
    ASSERT_EQ(Index.NumVelts, 0);
    const std::string report = dump() + "/SAMPLE_data.RAW";
    ExportFromMenu(w, report, [](DataDumpForm& f) {
        EXPECT_TRUE(f.SSOption1->isEnabled());
        EXPECT_TRUE(f.SSOption1->isChecked());
        EXPECT_EQ(f.SSCommand2->text().toStdString(), "Export");
    });
    EXPECT_EQ(Closing(), "File " + report + " has been created with 1 sounding processed.");
    EXPECT_NE(ReadAll(report).find("\"NUMBER OF SOUNDINGS LISTED = \",1\r\n"), std::string::npos);
    EXPECT_EQ(Index.NumVelts, 0);  // the file's count, given back when the window closed
}

// The three Vienna soundings of the IGRA file as a spreadsheet, read back with csvkit: the
// seven sounding columns hold the shipped station list's position of 11035.
TEST_F(ClassicRealFileTest, AllSoundingsOfTheIgraFileMakeOneSpreadsheetRowEach) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    const QString csvjson = QStandardPaths::findExecutable("csvjson");
    ASSERT_FALSE(csvjson.isEmpty()) << "csvjson (Debian package csvkit) is needed to read the spreadsheet back";
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;

    const std::string sheet = dump() + "/vienna.csv";
    ExportFromMenu(w, sheet, [](DataDumpForm& f) {
        EXPECT_TRUE(f.SSOption1->isChecked());  // the options file's default: the plotted sounding
        f.SSOption2->click();
        Dump.DumpFormat_s = "Spreadsheet";
        Dump.DumpData2 = Dump.DumpData3 = Dump.DumpData4 = Dump.DumpData5 = Dump.DumpData6 = Dump.DumpData7 =
            Dump.DumpData8 = 0;
    });
    EXPECT_EQ(Closing(), "File " + sheet + " has been created with 3 soundings processed.");
    // The road put the sounding that was current before back on display.
    EXPECT_EQ(Index.SoundingNum, 1);
    EXPECT_EQ(Index.NumVelts, 3);

    QProcess p;
    p.start(csvjson, {"-I", QString::fromStdString(sheet)});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    ASSERT_EQ(rows.size(), 3);
    for (int k = 0; k < rows.size(); ++k) {
        const QJsonObject row = rows[k].toObject();
        EXPECT_EQ(row.keys(), (QStringList{"#", "E/W", "Elev (m)", "Lat", "Lon", "N/S", "Sounding Information"}));
        EXPECT_EQ(row["#"].toString(), QString::number(k + 1));
        EXPECT_EQ(row["Elev (m)"].toString(), "200");
        EXPECT_EQ(row["Lat"].toString(), "48.25");
        EXPECT_EQ(row["N/S"].toString(), "N");
        EXPECT_EQ(row["Lon"].toString(), "16.36");
        EXPECT_EQ(row["E/W"].toString(), "E");
        EXPECT_TRUE(row["Sounding Information"].toString().startsWith("11035")) << k;
    }
}

// All soundings of the IGRA file exported from its first sounding, the third refused (its
// surface at 1101.5 hPa): from the closing box on, the main window shows the sounding the user
// had, its caption naming it; the notes name the file of refused soundings where it was written,
// beside the data, also when the save of the settings in between put the data folder of the
// start back (a fresh start's is the program folder).
TEST_F(ClassicRealFileTest, AnExportWithARefusedSoundingGivesBackTheShownOneAndNamesTheBadFileWhereItIs) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    std::string text = ReadAll(igra);
    // The third sounding's first level, 991 hPa (columns 10-15, Pa): 1101.5 hPa.
    const std::string third = "\n21 -9999  99100B-9999    28B";
    ASSERT_EQ(text.find(third), text.rfind(third));
    ASSERT_NE(text.find(third), std::string::npos);
    text.replace(text.find(third) + 10, 7, "110150B");
    // Each sounding's time as the information line writes it (header columns 14-26).
    std::vector<std::string> times;
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find("\n#", at + 1)) {
        const std::string line = text.substr(text[at] == '#' ? at : at + 1, 27);
        times.push_back(line.substr(13, 4) + "-" + line.substr(18, 2) + "-" + line.substr(21, 2) + " " +
                            line.substr(24, 2) + ":00:00");
    }
    ASSERT_EQ(times.size(), 3u);
    const std::string file = data() + "/vie3.txt";
    std::ofstream(file, std::ios::binary) << text;
    Paths.SavedDriveD = Paths.DriveP;

    // What the main window shows when each box of the run's end is asked.
    struct Shown {
        std::string title, caption, info;
        long number;
    };
    struct Watching : platform::ScriptedPrompts {
        std::vector<Shown> seen;
        int MsgBox(const platform::MessageBoxRequest& r) override {
            seen.push_back({r.title, MainView.Caption, Snd.VELTINFO, Index.SoundingNum});
            return ScriptedPrompts::MsgBox(r);
        }
    } watching;
    platform::ScopedPrompts scope(watching);

    SoundingWindow& w = Open();
    {
        FirstSounding first;
        ScopedSelector chosen(first);
        watching.answerFiles({file});
        QAction* open = platform::FindMenuItem(&w, "mnuOpen");
        ASSERT_NE(open, nullptr);
        open->trigger();
    }
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    ASSERT_EQ(Index.SoundingNum, 1);
    ASSERT_NE(MainView.Caption.find(times[0]), std::string::npos) << MainView.Caption;

    const std::string report = dump() + "/vie3_data.txt";
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<DataDumpForm*>(platform::Forms::Find("DataDump"));
        if (!f) return;
        shown = true;
        f->SSOption2->click();
        watching.answerFiles({report});
        watching.answer(platform::answer::OK);  // the closing box
        watching.answer(platform::answer::OK);  // the notes
        f->SSCommand2->click();
        if (platform::Forms::IsLoaded("DataDump")) platform::Forms::Unload("DataDump");
    });
    QAction* item = platform::FindMenuItem(&w, "mnuDataDump");
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_TRUE(shown);

    ASSERT_TRUE(fs::exists(data() + "/BAD_vie3.txt"));
    EXPECT_FALSE(fs::exists(Paths.DriveP + "BAD_vie3.txt"));
    EXPECT_NE(ReadAll(data() + "/BAD_vie3.txt").find(times[2].substr(0, 4)), std::string::npos);
    const std::string report_text = ReadAll(report);
    EXPECT_NE(report_text.find(times[0]), std::string::npos);
    EXPECT_NE(report_text.find(times[1]), std::string::npos);
    ASSERT_EQ(watching.seen.size(), 2u);
    EXPECT_EQ(watching.seen[0].title, "VELT Data Export");
    EXPECT_EQ(watching.seen[1].title, "Notes");
    const std::string notes = watching.asked().back().text;
    EXPECT_NE(notes.find(" " + data() + "/BAD_vie3.txt contains rejected soundings."), std::string::npos) << notes;
    EXPECT_NE(notes.find(times[2] + "    Error = Surface pressure or elevation is too high."), std::string::npos)
        << notes;
    // At each box and afterwards: sounding 1, and the caption says so.
    watching.seen.push_back({"afterwards", MainView.Caption, Snd.VELTINFO, Index.SoundingNum});
    for (const Shown& s : watching.seen) {
        SCOPED_TRACE(s.title);
        EXPECT_EQ(s.number, 1);
        EXPECT_NE(s.info.find(times[0]), std::string::npos) << s.info;
        EXPECT_NE(s.caption.find(times[0]), std::string::npos) << s.caption;
    }
}

// The old DOS report of the IGRA file, range 1 to 3: the 850 mb record of each block carries
// the temperature and the dew point (temperature less depression) of the file's 85000 lines.
TEST_F(ClassicRealFileTest, TheOldDosReportOfARangeCarriesTheFilesTemperatures) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    struct Case {
        const char* unit;
        std::vector<std::pair<std::string, std::string>> at850;
    } cases[] = {{"C", {{"-1.5", "-1.7"}, {"-3.3", "-7.4"}, {"-5.1", "-6.3"}}},
                 {"F", {{"29.3", "28.9"}, {"26.1", "18.7"}, {"22.8", "20.7"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const std::string report = dump() + "/dos_" + c.unit + ".txt";
        ExportFromMenu(w, report, [&](DataDumpForm& f) {
            f.SSOption5->click();
            f.Text1->setText("1");
            f.Text2->setText("3");
            f.SSOption4->click();
            Dump.DumpTemp_s = c.unit;
        });
        EXPECT_EQ(Closing(), "File " + report + " has been created with 3 soundings processed.");
        const std::string text = ReadAll(report);
        const auto lines = TextLines(text);
        ASSERT_GE(lines.size(), 13u);
        EXPECT_EQ(lines[2], "\"Data Format Information/Header ...\"");
        EXPECT_EQ(lines[3], "\"NOTE 1:  All data levels have PR(pressure) and HT(height) values.\"");
        EXPECT_EQ(lines[5], std::string("\"DATA:  PR(mb), HT(ft,MSL), T(") + c.unit + "), Td(" + c.unit +
                                "), DD(deg), FF(kts), PT(K), ePT(K),\"");
        EXPECT_EQ(lines[9], "\"FILENAME = AUM00011035_first3.txt\"");
        EXPECT_EQ(lines[11], "\"NUMBER OF SOUNDINGS LISTED = \",3");
        const auto records = RecordsAt(text, "850");
        ASSERT_EQ(records.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_EQ(records[k].size(), 16u);
            EXPECT_EQ(std::make_pair(records[k][2], records[k][3]), c.at850[k]) << "sounding " << k + 1;
        }
        EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
    }
}

// While the Download Timer runs, the File menu's export covers the current sounding only.
TEST_F(ClassicRealFileTest, WithTheTimerActiveTheMenuExportsTheCurrentSoundingOnly) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    const long current = Index.SoundingNum;
    const float bottom = Snd.PRS(1);
    Modes.TimerActive = -1;
    prompts.clear();
    prompts.answer(platform::answer::OK);
    const std::string report = dump() + "/current.txt";
    ExportFromMenu(w, report, [](DataDumpForm& f) {
        EXPECT_TRUE(f.SSOption1->isChecked());
        EXPECT_FALSE(f.SSOption2->isEnabled());
        EXPECT_FALSE(f.SSOption5->isEnabled());
    });
    Modes.TimerActive = 0;
    ASSERT_GE(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Processing limitation ...");
    EXPECT_EQ(prompts.asked()[0].text, "Only the current sounding can be exported when the Download Timer is active.");
    EXPECT_EQ(Closing(), "File " + report + " has been created with 1 sounding processed.");
    EXPECT_NE(ReadAll(report).find("\"NUMBER OF SOUNDINGS LISTED = \",1\r\n"), std::string::npos);
    EXPECT_EQ(Index.NumVelts, 3);
    // The sounding shown before the export is the one shown after it.
    EXPECT_EQ(Index.SoundingNum, current);
    EXPECT_FLOAT_EQ(Snd.PRS(1), bottom);
}

// "Cancel" while the run opens its first sounding: the run ends before the next one, no report
// is assembled, and the window closes without its closing text.
TEST_F(ClassicRealFileTest, CancelDuringARunEndsItWithoutAReport) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    prompts.clear();
    const std::string report = dump() + "/cancelled.txt";
    ExportFromMenu(
        w, report,
        [](DataDumpForm& f) {
            f.SSOption2->click();
            // Seen at the run's first turn of the event loop.
            QMetaObject::invokeMethod(f.SSCommand3, "click", Qt::QueuedConnection);
        },
        false);
    EXPECT_FALSE(platform::Forms::IsLoaded("DataDump"));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
    EXPECT_FALSE(fs::exists(report));
    EXPECT_EQ(EncoderOpen.StopLoop, 0);
    EXPECT_EQ(Index.SoundingNum, 1);
}

// The batch processor's export step with "Last" and numbered names: the third sounding alone
// in the first free number, and no box.
TEST_F(ClassicRealFileTest, ABatchRunExportsTheLastSoundingUnderTheNextFreeNumber) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    for (const char* n : {"0001", "0002"}) dir.write(std::string("dump/AUM00011035_first3_data") + n + ".txt", "older\r\n");
    AlertResults.BatchRun = -1;
    Sys.MultipleSoundingsOption_s = "Last";
    Sys.DownloadDumpFileMode_s = "increment";
    prompts.clear();
    ExportAndDump();
    EXPECT_TRUE(prompts.asked().empty());
    const std::string text = ReadAll(dump() + "/AUM00011035_first3_data0003.txt");
    EXPECT_NE(text.find("\"NUMBER OF SOUNDINGS LISTED = \",1\r\n"), std::string::npos);
    const auto lines = TextLines(text);
    std::vector<std::string> soundings;
    for (const std::string& l : lines)
        if (l.rfind("\"SOUNDING = \"", 0) == 0) soundings.push_back(l);
    ASSERT_EQ(soundings.size(), 1u);
    EXPECT_NE(soundings[0].find("2015-01-24 12"), std::string::npos) << soundings[0];
    EXPECT_EQ(ReadAll(dump() + "/AUM00011035_first3_data0002.txt"), "older\r\n");
}

// A batch run starts as soon as the export window has loaded: at the event loop's first turn
// after the load the run is due, with no clock to wait on.
TEST_F(ClassicRealFileTest, ABatchRunIsDueAsSoonAsItsWindowHasLoaded) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = Open();
    OpenFile(w, sample);
    ASSERT_EQ(Index.NumVelts, 1) << Words.StoredError;
    AlertResults.BatchRun = -1;
    prompts.clear();
    bool loaded = false;
    int dueInMs = -1;
    QTimer::singleShot(0, [&] {
        auto* f = dynamic_cast<DataDumpForm*>(platform::Forms::Find("DataDump"));
        if (!f) return;
        loaded = true;
        dueInMs = f->Timer1->isActive() ? f->Timer1->remainingTime() : -1;
    });
    ExportAndDump();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(dueInMs, 0);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_NE(ReadAll(dump() + "/OUN_2011052212_data.txt").find("\"NUMBER OF SOUNDINGS LISTED = \",1\r\n"),
              std::string::npos);
}

// A run that ends on a stop request (here the export folder is gone) leaves it to the export
// road, which answers it with the main window's stop command: the request does not outlive the
// run, and the next run of the batch exports its file.
TEST_F(ClassicRealFileTest, AStoppedRunDoesNotStopTheNextOne) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    AlertResults.BatchRun = -1;
    Sys.MultipleSoundingsOption_s = "All";
    Log.LogFlag = -1;
    Log.DriveLog = user() + "/";
    Paths.DriveDump = dir.path() + "/gone/";
    prompts.clear();
    ExportAndDump();
    EXPECT_TRUE(prompts.asked().empty());
    // The warning went to the log, not to a box.
    EXPECT_NE(ReadAll(user() + "/" + std::string(kLogFileName)).find("DataDump:Export drive/path problem"),
              std::string::npos);
    // Closed after the writer, without the closing text.
    EXPECT_EQ(RunCheckpoints(), (std::vector<std::string>{"100", "200", "300", "400", "500", "600", "700", "800", "999"}));
    EXPECT_EQ(EncoderOpen.StopLoop, 0);

    Log.LogFlag = 0;
    Paths.DriveDump = dump() + "/";
    ExportAndDump();
    EXPECT_TRUE(prompts.asked().empty());
    const std::string text = ReadAll(dump() + "/AUM00011035_first3_data.txt");
    EXPECT_NE(text.find("\"NUMBER OF SOUNDINGS LISTED = \",3\r\n"), std::string::npos) << text.substr(0, 400);
}

}  // namespace
}  // namespace velt
