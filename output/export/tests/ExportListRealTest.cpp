// The advanced export on real files, taken the user's road: the file opened with File > Open of
// the real main window (offscreen), " Export Sounding Data" opened from File > "Export Sounding
// Data...", the file read back with csvkit; the batch export step; and the window's Export
// Options tab with its settings files.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QProcess>
#include <QStandardPaths>
#include <QElapsedTimer>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/AlertCheck.h"
#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "automation/internet/ui/DownloadForm.h"
#include "automation/batch/SequencerEntries.h"
#include "automation/ui/BatchWindowsInstall.h"
#include "analysis/LayerHelpers.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/DiagramDisplay.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "output/export/AdvancedExport.h"
#include "output/tests/ModelSoundingSupport.h"
#include "output/ui/DataDumpForm.h"
#include "output/ui/ExportListForm.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/tests/support/QtTestSupport.h"
#include "platform/Services.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"

namespace velt {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::TextLines;

struct FirstSounding : SoundingSelector {
    SelectorAnswer ChooseSounding(const std::string&) override { return {1, false}; }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

// The hand-written selection of the IGRA runs: defaults but for the 850 mb temperature in deg F
// and the signed latitude.
const std::string kSelection =
    "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n8\r\n"
    "\"  \",\" Record #\",\"#\",\"\",\"\",\"\",\"\"\r\n"
    "\"TX\",\" Sounding WMO Number\",\"WMO\",\"\",\"\",\"\",\"\"\r\n"
    "\"TX\",\" Date/Time (UTC)\",\"UTC\",\"\",\"\",\"\",\"\"\r\n"
    "\"TT\",\"850 mb Temperature\",\"850 T\",\"F\",\"\",\".1\",\"\"\r\n"
    "\"TT\",\"850 mb Dewpoint\",\"850 Td\",\"C\",\"\",\".1\",\"\"\r\n"
    "\"PM\",\" Latitude Value\",\"Lat\",\"\",\"+/-\",\".01\",\"\"\r\n"
    "\"NU\",\"Surface Pressure\",\"Sfc Prs\",\"mb\",\"\",\"1\",\"\"\r\n"
    "\"HH\",\" Station Elevation\",\"Elev\",\"m\",\"\",\"1\",\"\"\r\n"
    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

class ExportListRealTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = user() + "/";
        Paths.DriveD = data() + "/";
        Paths.DriveDump = dump() + "/";
        Paths.SettingsWritable = -1;
        // The program folder is the build's own: the export folder a run chooses is not saved
        // into its path file there.
        Paths.ServerPC = 0;
        for (const std::string& d : {user(), data(), dump()}) fs::create_directories(d);
        RegisterSoundingWindow();
        RegisterDataDumpWindow();
        Pgm.ExportMode = "Advanced";
    }
    void TearDown() override {
        for (const char* f : {"ExportList", "DataDump"})
            if (platform::Forms::IsLoaded(f)) platform::Forms::Unload(f);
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
        AlertResults = {};
        EncoderOpen = {};
        xport::XL = {};
        xport::XW = {};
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
    // File > "Export Sounding Data...": once the window shows, `drive` sets it up; with a path
    // "Export Now" is pressed, the save dialog answered with it and the report box with OK.
    void ExportFromMenu(SoundingWindow& w, const std::string& path, const std::function<void(ExportListForm&)>& drive,
                        bool report = true) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<ExportListForm*>(platform::Forms::Find("ExportList"));
            if (!f) return;
            shown = true;
            drive(*f);
            if (path.empty()) return;
            prompts.answerFiles({path});
            if (report) prompts.answer(platform::answer::OK);
            f->SSCommand2->click();
        });
        QAction* item = platform::FindMenuItem(&w, "mnuDataDump");
        ASSERT_NE(item, nullptr);
        item->trigger();
        ASSERT_TRUE(shown);
    }
    // Opens the window by itself (modal) and lets `drive` act on it; `drive` closes it.
    void WithWindow(const std::function<void(ExportListForm&)>& drive) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* f = dynamic_cast<ExportListForm*>(platform::Forms::Find("ExportList"));
            if (!f) return;
            shown = true;
            drive(*f);
            if (platform::Forms::IsLoaded("ExportList")) f->SSCommand1->click();
        });
        ShowAdvancedExport();
        ASSERT_TRUE(shown);
    }
    std::string Report() const {
        for (auto q = prompts.asked().rbegin(); q != prompts.asked().rend(); ++q)
            if (q->title == "VELT Data Export") return q->text;
        return "<no report>";
    }
    QJsonArray ReadBack(const std::string& path, bool tabs) {
        const QString csvjson = QStandardPaths::findExecutable("csvjson");
        EXPECT_FALSE(csvjson.isEmpty()) << "csvjson (Debian package csvkit) is needed to read the export back";
        QProcess p;
        QStringList args{"-I"};
        if (tabs) args << "-t";
        p.start(csvjson, args << QString::fromStdString(path));
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    }
    // Each row's values in the header's order.
    static std::vector<std::vector<std::string>> Values(const QJsonArray& rows, const QStringList& header) {
        std::vector<std::vector<std::string>> out;
        for (const auto& r : rows) {
            std::vector<std::string> values;
            for (const QString& h : header) values.push_back(r.toObject()[h].toString().toStdString());
            out.push_back(values);
        }
        return out;
    }

    const ProgramPreferences kept = Pgm;
    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

const QStringList kHeader{"#", "WMO", "UTC", "850 T", "850 Td", "Lat", "Sfc Prs", "Elev"};
const std::vector<std::vector<std::string>> kVienna = {
    {"1", "11035", " 2015-01-23 12:00:00 ", "29.3", "-1.7", "48.25", "992", "200"},
    {"2", "11035", " 2015-01-24 00:00:00 ", "26.1", "-7.4", "48.25", "994", "200"},
    {"3", "11035", " 2015-01-24 12:00:00 ", "22.8", "-6.3", "48.25", "991", "200"}};

TEST_F(ExportListRealTest, AllIgraSoundingsAsCsvTsvAndText) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL", kSelection);
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    const struct {
        const char* form;
        const char* name;
    } forms[] = {{"CSV", "vienna.csv"}, {"TSV", "vienna.txt"}};
    for (const auto& c : forms) {
        SCOPED_TRACE(c.form);
        const std::string sheet = dump() + "/" + c.name;
        ExportFromMenu(w, sheet, [&](ExportListForm& f) {
            EXPECT_EQ(f.Label18_0->text().toStdString(), "  8  Parameters");
            f.SSOption2->click();
            (std::string(c.form) == "CSV" ? f.SSOption9 : f.SSOption8)->click();
        });
        EXPECT_EQ(Report(), "File " + sheet + " has been created with 3 soundings processed.");
        EXPECT_EQ(Values(ReadBack(sheet, std::string(c.form) == "TSV"), kHeader), kVienna);
        EXPECT_EQ(ReadAll(sheet).find('"') == std::string::npos, std::string(c.form) == "TSV");
    }
    const std::string text = dump() + "/vienna_text.txt";
    ExportFromMenu(w, text, [](ExportListForm& f) {
        f.SSOption2->click();
        f.SSOption6->click();
    });
    const auto lines = TextLines(ReadAll(text));
    ASSERT_EQ(lines.size(), 1u + 3 * 9);
    EXPECT_EQ(lines[0].rfind("\"" + std::string(ProgramTitle) + "  ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "\"*** Export Data ***\"");
    EXPECT_EQ(lines[5], "\"850 mb Temperature\",\"850 T = \",29.3");
    EXPECT_EQ(lines[10], "\"*** Export Data ***\"");
    // The road put the first sounding back on display.
    EXPECT_EQ(Index.SoundingNum, 1);
    EXPECT_EQ(Index.NumVelts, 3);
}

TEST_F(ExportListRealTest, TheRangesOfTheOptionsTab) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL", kSelection);
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    const struct {
        const char* what;
        std::function<void(ExportListForm&)> set;
        std::vector<std::vector<std::string>> rows;
    } cases[] = {
        {"every other from 1", [](ExportListForm& f) {
             f.SSOption4->click();
             f.Text1_1->setText("1");
             f.Text2_1->setText("2");
         }, {{"1", kVienna[0][2]}, {"2", kVienna[2][2]}}},
        {"from 2 to 3", [](ExportListForm& f) {
             f.SSOption3->click();
             f.Text1_0->setText("2");
             f.Text2_0->setText("3");
         }, {{"1", kVienna[1][2]}, {"2", kVienna[2][2]}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string sheet = dump() + "/range.csv";
        ExportFromMenu(w, sheet, c.set);
        EXPECT_EQ(Values(ReadBack(sheet, false), {"#", "UTC"}), c.rows);
    }
    // From 5 to 3: refused, the window stays open.
    bool stayed = false;
    ExportFromMenu(w, "", [&](ExportListForm& f) {
        f.SSOption3->click();
        f.Text1_0->setText("5");
        f.Text2_0->setText("3");
        prompts.answer(platform::answer::OK);
        f.SSCommand2->click();
        stayed = platform::Forms::IsLoaded("ExportList") && f.isVisible();
        f.SSCommand1->click();
    });
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "Selected sounding range is not valid.");
    EXPECT_EQ(prompts.asked().back().title, "AUM00011035_first3.txt");
}

// Esc during a run asks for the stop as "Cancel" does: the loop ends at the next sounding, no
// file is assembled and no report is shown; the window closes once the loop has returned.
TEST_F(ExportListRealTest, EscDuringARunStopsItBeforeTheFileIsWritten) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL", kSelection);
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    const std::string sheet = dump() + "/stopped.csv";
    bool closedDuringRun = true;
    ExportFromMenu(
        w, sheet,
        [&](ExportListForm& f) {
            f.SSOption2->click();
            // Handled in the event-loop turn after the first sounding is opened.
            QTimer::singleShot(0, [&] {
                int esc = 27;
                f.Form_KeyPress(esc);
                closedDuringRun = !platform::Forms::IsLoaded("ExportList");
            });
        },
        false);
    EXPECT_FALSE(closedDuringRun);
    EXPECT_FALSE(fs::exists(sheet));
    EXPECT_EQ(Report(), "<no report>");
    EXPECT_FALSE(platform::Forms::IsLoaded("ExportList"));
    // The road answered the stop request with the main window's stop command.
    EXPECT_EQ(EncoderOpen.StopLoop, 0);
}

// While the soundings are exported the window shows the hourglass.
TEST_F(ExportListRealTest, TheWindowShowsTheHourglassWhileARunGoesOn) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL", kSelection);
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    const std::string sheet = dump() + "/busy.csv";
    bool before = true, during = false;
    ExportFromMenu(w, sheet, [&](ExportListForm& f) {
        f.SSOption2->click();
        before = f.testAttribute(Qt::WA_SetCursor);
        // Seen in the event-loop turn after the first sounding is opened.
        QTimer::singleShot(0, [&] { during = f.testAttribute(Qt::WA_SetCursor) && f.cursor().shape() == Qt::WaitCursor; });
    });
    EXPECT_FALSE(before);
    EXPECT_TRUE(during);
    EXPECT_EQ(Report(), "File " + sheet + " has been created with 3 soundings processed.");
}

TEST_F(ExportListRealTest, TheBatchStepWritesTheLastSoundingUnderItsOwnName) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL", kSelection);
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    dir.write("dump/AUM00011035_first3_data0001.csv", "");
    dir.write("dump/AUM00011035_first3_data0002.csv", "");
    xport::XW.Clock = [] { return vb::DateSerial(2019, 1, 12) + vb::TimeSerial(14, 5, 9); };
    const struct {
        const char *mode, *file;
    } cases[] = {{"same", "AUM00011035_first3_data.csv"},
                 {"increment", "AUM00011035_first3_data0003.csv"},
                 {"appendDTG", "AUM00011035_first3_data_2019-01-12_14-05-09.csv"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Sys.DownloadDumpFileMode_s = c.mode;
        Sys.MultipleSoundingsOption_s = "Last";
        Modes.BatchActive = -1;
        // No box may appear: the scripted prompts fail the test on any question.
        const std::size_t asked = prompts.asked().size();
        ExportAndDump();
        Modes.BatchActive = 0;
        EXPECT_EQ(prompts.asked().size(), asked);
        // The file the batch run uploads afterwards.
        EXPECT_EQ(Net.F_s, dump() + "/" + c.file);
        EXPECT_EQ(Values(ReadBack(dump() + "/" + c.file, false), {"#", "UTC"}),
                  (std::vector<std::vector<std::string>>{{"1", kVienna[2][2]}}));
        EXPECT_EQ(Words.MSG, "");
    }
}

// After the export the sounding that was current comes back, unless the Soundingram is the
// view in front: it keeps the last sounding the export opened.
TEST_F(ExportListRealTest, TheBatchStepPutsTheCurrentSoundingBackExceptUnderTheSoundingram) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL", kSelection);
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    // In this order each case starts on the first sounding.
    const struct {
        const char* view;
        long current;
    } cases[] = {{"sounding", 1}, {"soundingram", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        ASSERT_EQ(Index.SoundingNum, 1);
        Sys.MultipleSoundingsOption_s = "Last";
        Modes.BatchActive = -1;
        Display.SurfaceName_s = c.view;
        ExportAndDump();
        Modes.BatchActive = 0;
        Display.SurfaceName_s = "sounding";
        EXPECT_EQ(Index.SoundingNum, c.current);
        EXPECT_EQ(Index.NumVelts, 3);
        EXPECT_TRUE(fs::exists(dump() + "/AUM00011035_first3_data.csv"));
        fs::remove(dump() + "/AUM00011035_first3_data.csv");
    }
}

// The hidden time-height batch export of the last sounding into its own folder, uploaded by
// the transfer window to a real FTP server on 127.0.0.1 with the "BatchXXdata" logon.
TEST_F(ExportListRealTest, TheTimeHeightBatchExportIsUploadedUnderItsOwnName) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    RegisterInternetWindows();
    RegisterBatchWindows();
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    for (const char* d : {"ftp", "section"}) fs::create_directories(dir.file(d));
    test::LoopbackServer ftp;
    ASSERT_TRUE(ftp.StartFtp(dir.file("ftp"), "tuser", "Tst-ftp-4417"));
    Net.FTPkind = "BatchXXdata";
    Net.FTPhost = "127.0.0.1:" + std::to_string(ftp.port());
    Net.FTPuser = "tuser";
    Net.FTPpassword = "Tst-ftp-4417";
    SaveFTP();
    Net = {};
    // The time-height batch's own selection; the interactive one is not read.
    dir.write("user/VELTX0.EXL", kSelection);
    auto& words = xport::XW;
    words.BatchExport = -1;
    words.BatchExportUpload = -1;
    words.BatchExportWhich = "Last";
    words.BatchExportFolder = dir.file("section") + "/";
    words.ExportFileInfix = "X";
    Modes.BatchActive = -1;
    Sys.MultipleSoundingsOption_s = "All";
    Words.OtherMSG = "hide";
    // Loaded hidden: the run starts by itself and closes the window, asking nobody.
    const std::size_t asked = prompts.asked().size();
    platform::Forms::Load("ExportList");
    QElapsedTimer clock;
    clock.start();
    while (platform::Forms::IsLoaded("ExportList") && clock.elapsed() < 60000) QApplication::processEvents();
    ASSERT_FALSE(platform::Forms::IsLoaded("ExportList"));
    Modes.BatchActive = 0;
    const std::string written = dir.file("section/AUM00011035_first3_data.csv");
    EXPECT_EQ(words.F_s, written);
    EXPECT_EQ(Values(ReadBack(written, false), {"#", "UTC"}), (std::vector<std::vector<std::string>>{{"1", kVienna[2][2]}}));
    EXPECT_EQ(ReadAll(dir.file("ftp/AUM00011035_first3_data.csv")), ReadAll(written));
    for (std::size_t i = asked; i < prompts.asked().size(); ++i) ADD_FAILURE() << prompts.asked()[i].text;
}

// The Norman sounding's record against the values the analysis of the loaded sounding holds.
TEST_F(ExportListRealTest, TheNormanRecordHoldsTheAnalysisValues) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = Open();
    OpenFile(w, sample);
    ASSERT_EQ(Index.NumVelts, 1) << Words.StoredError;
    ASSERT_GT(Analysis.CAPEplus, 0);
    const std::vector<std::string> names = {"CAPE+ only", "LCL Pressure", "Lifted Index", "K-Index", "Precipitable Water",
                                            "500 mb Temperature", "700 mb Dewpoint", "850-500 Thickness",
                                            "Freezing Level Height", "Total Totals", "Helicity - 3km", "Surface Pressure"};
    const auto& a = Analysis;
    const double elev = Snd.ElevF;
    const LayerThickness thick = Thickness(850, 500);
    const std::vector<std::string> want = {
        vb::FileNumber(vb::RoundEven(a.CAPEplus)), vb::FileNumber(vb::RoundEven(a.LCLprs)), std::to_string(a.LIval),
        vb::FileNumber(vb::RoundAsFormatted(double(a.KI), 1)), vb::FileNumber(vb::RoundAsFormatted(double(a.Water(0)), 3)),
        vb::FileNumber(vb::RoundAsFormatted(GetTEMP(500, 1, 0), 1)),
        vb::FileNumber(vb::RoundAsFormatted(GetTEMP(700, 2, 0), 1)),
        vb::FileNumber(vb::RoundEven(thick.metres / 0.3048)), vb::FileNumber(vb::RoundEven(double(a.FrzgHgt))),
        vb::FileNumber(vb::RoundAsFormatted(double(a.TT), 1)), vb::FileNumber(vb::RoundEven(a.SRH3km)),
        vb::FileNumber(vb::RoundEven(Snd.PRS(1)))};
    (void)elev;
    std::string sel = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n" + std::to_string(names.size()) + "\r\n";
    for (const auto& n : names) {
        std::string k, l, u, m, d, r;
        xport::FindData(n, k, l, u, m, d, r);
        sel += "\"" + k + "\",\"" + n + "\",\"" + n + "\",\"" + u + "\",\"" + m + "\",\"" + d + "\",\"" + r + "\"\r\n";
    }
    dir.write("user/VELT0.EXL", sel);
    const std::string sheet = dump() + "/norman.csv";
    ExportFromMenu(w, sheet, [](ExportListForm& f) { EXPECT_TRUE(f.SSOption1->isChecked()); });
    EXPECT_EQ(Report(), "File " + sheet + " has been created with 1 sounding processed.");
    QStringList header;
    for (const auto& n : names) header << QString::fromStdString(n);
    const auto rows = Values(ReadBack(sheet, false), header);
    ASSERT_EQ(rows.size(), 1u);
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(rows[0][i], want[i]) << names[i];
}

// A file of the program's own format holds one sounding and no count of soundings: its plotted
// sounding is exported like that of a one-sounding file.
TEST_F(ExportListRealTest, TheSoundingOfANativeFileIsExportedByExportNow) {
    const std::string raw = data() + "/SAMPLE.RAW";
    fs::copy_file(std::string(VELT_BIN_DIR) + "/SAMPLE.RAW", raw);
    std::string sel = "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n1\r\n";
    {
        std::string k, l, u, m, d, r;
        xport::FindData("Surface Pressure", k, l, u, m, d, r);
        sel += "\"" + k + "\",\"Surface Pressure\",\"Surface Pressure\",\"" + u + "\",\"" + m + "\",\"" + d + "\",\"" +
               r + "\"\r\n";
    }
    dir.write("user/VELT0.EXL", sel);
    SoundingWindow& w = Open();
    OpenFile(w, raw);
    ASSERT_GT(Snd.PresLvl, 0) << Words.StoredError;
    ASSERT_EQ(Index.NumVelts, 0);
    const std::string sheet = dump() + "/sample.csv";
    ExportFromMenu(w, sheet, [](ExportListForm& f) {
        EXPECT_TRUE(f.SSCommand2->isVisibleTo(&f));
        EXPECT_TRUE(f.SSOption1->isEnabled());
        EXPECT_TRUE(f.SSOption1->isChecked());
        for (QRadioButton* o : {f.SSOption2, f.SSOption3, f.SSOption4}) EXPECT_FALSE(o->isEnabled());
    });
    EXPECT_EQ(Report(), "File " + sheet + " has been created with 1 sounding processed.");
    const auto rows = Values(ReadBack(sheet, false), {"Surface Pressure"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], vb::FileNumber(vb::RoundEven(Snd.PRS(1))));
}

// At its opening size every tab is whole (no caption cut, nothing squeezed) and the search list
// is hidden until a search shows it. (Maximised on the test's small screen the window would be
// narrower than its tabs need; that size is looked at on a real screen.)
TEST_F(ExportListRealTest, EveryTabFitsAtTheOpeningSize) {
    Index.NumVelts = 3;
    WithWindow([&](ExportListForm& f) {
        for (int tab = 0; tab < f.SSTab1->count(); ++tab) {
            SCOPED_TRACE(f.SSTab1->tabText(tab).toStdString());
            f.SSTab1->setCurrentIndex(tab);
            QApplication::processEvents();
            EXPECT_FALSE(f.SearchPanel->isVisible());
            EXPECT_EQ(test::ControlsThatDoNotFit(f), std::vector<std::string>{});
        }
    });
}

// The classic window's switch opens this window, and this window's switch the classic one.
TEST_F(ExportListRealTest, TheTwoExportWindowsSwitchToEachOther) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = Open();
    OpenFile(w, sample);
    ASSERT_EQ(Index.NumVelts, 1) << Words.StoredError;
    Pgm.ExportMode = "Standard";
    std::vector<std::string> shown;
    QTimer::singleShot(0, [&] {
        auto* classic = dynamic_cast<DataDumpForm*>(platform::Forms::Find("DataDump"));
        if (!classic) return;
        shown.push_back("DataDump");
        QTimer::singleShot(0, [&] {
            auto* advanced = dynamic_cast<ExportListForm*>(platform::Forms::Find("ExportList"));
            if (!advanced) return;
            shown.push_back("ExportList");
            QTimer::singleShot(0, [&] {
                auto* again = dynamic_cast<DataDumpForm*>(platform::Forms::Find("DataDump"));
                if (!again) return;
                shown.push_back("DataDump");
                again->SSCommand3->click();
            });
            advanced->Command5_0->click();
        });
        classic->SSCommand5->click();
    });
    platform::FindMenuItem(&w, "mnuDataDump")->trigger();
    EXPECT_EQ(shown, (std::vector<std::string>{"DataDump", "ExportList", "DataDump"}));
    EXPECT_FALSE(platform::Forms::IsLoaded("ExportList"));
    EXPECT_FALSE(platform::Forms::IsLoaded("DataDump"));
}

TEST_F(ExportListRealTest, AFirstStartShowsTheDefaultsAndLeavesTheOptionsFile) {
    Index.NumVelts = 12;
    WithWindow([&](ExportListForm& f) {
        EXPECT_EQ(f.windowTitle(), " Export Sounding Data");
        EXPECT_TRUE(f.SSOption1->isChecked());
        EXPECT_TRUE(f.SSOption7->isChecked());
        EXPECT_TRUE(f.SSOption9->isChecked());
        EXPECT_EQ(f.Text4_0->text(), "-999");
        EXPECT_FALSE(f.SSCommand2->isEnabled());
        for (auto* l : {f.Label18_0, f.Label18_1, f.Label18_2}) EXPECT_EQ(l->text().left(3), "  0") << l->text().toStdString();
        f.SSOption3->click();
        EXPECT_EQ(f.Text1_0->text(), "1");
        EXPECT_EQ(f.Text2_0->text(), " 12");
        EXPECT_EQ(f.Label11_3->text(), "There are 12 soundings.");
        // The missing value: whole numbers other than 0 only, written back plainly.
        const struct {
            const char *text, *message;
        } boxes[] = {{"+5", nullptr}, {"-", "Only integers"}, {"5a", "Only integers"}, {"", "Only integers"},
                     {"0", "Missing or Null value can not be zero."}, {"-0012", nullptr}};
        for (const auto& b : boxes) {
            f.Text4_0->setText(b.text);
            if (b.message) prompts.answer(platform::answer::OK);
            const std::size_t asked = prompts.asked().size();
            EXPECT_EQ(f.Text4_Validate(), b.message == nullptr) << b.text;
            if (b.message) {
                ASSERT_EQ(prompts.asked().size(), asked + 1);
                EXPECT_EQ(prompts.asked().back().text.rfind(b.message, 0), 0u) << prompts.asked().back().text;
                EXPECT_EQ(prompts.asked().back().title, "Enter a different value");
            }
        }
        EXPECT_EQ(f.Text4_0->text(), "-12");
        EXPECT_EQ(xport::XL.Set.MissingValue, -12);
    });
    EXPECT_EQ(TextLines(ReadAll(user() + "/VELT0.EXP")).size(), 95u);
    // The video opens through the web-address service, which takes only http and https.
    platform::RecordingServices services;
    {
        platform::ScopedServices scope(services);
        WithWindow([](ExportListForm& f) { f.SSCommand8_1->click(); });
    }
    EXPECT_EQ(services.requests,
              (std::vector<std::string>{"OpenWebAddress https://www.example.com/velt/videos/ExportingAdvancedMethod.mp4"}));
    // Closed without "Save Changes": the file is as the first start left it.
    const std::string before = ReadAll(user() + "/VELT0.EXP");
    EXPECT_NE(before.find("-999"), std::string::npos);
    WithWindow([](ExportListForm& f) { EXPECT_EQ(f.Text4_0->text(), "-999"); });
    EXPECT_EQ(ReadAll(user() + "/VELT0.EXP"), before);
}

// A configuration folder that is gone: each file that cannot be written is named in the
// writer's error, nothing is left behind, and the window stays open with its settings.
TEST_F(ExportListRealTest, SettingsThatCannotBeWrittenAreReportedAndTheWindowStays) {
    Index.NumVelts = 1;
    Paths.DriveConfigs = user() + "/gone/";
    const std::string gone = user() + "/gone/VELT0.";
    prompts.answer(platform::answer::OK);  // the defaults cannot be written at loading
    WithWindow([&](ExportListForm& f) {
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_NE(prompts.asked()[0].text.find(gone + "EXP"), std::string::npos) << prompts.asked()[0].text;
        f.SSOption6->click();
        prompts.answer(platform::answer::OK);
        f.SSCommand9->click();
        ASSERT_EQ(prompts.asked().size(), 2u);
        EXPECT_NE(prompts.asked()[1].text.find(gone + "EXL"), std::string::npos) << prompts.asked()[1].text;
        EXPECT_TRUE(platform::Forms::IsLoaded("ExportList"));
        EXPECT_TRUE(f.SSCommand9->isEnabled());
        EXPECT_TRUE(f.SSOption6->isChecked());
    });
    EXPECT_FALSE(fs::exists(user() + "/gone"));
}

// The layer rows of the options file on the Mean Layers && Levels tab; an active row counts.
TEST_F(ExportListRealTest, LoadingShowsTheLayerRowsOfTheOptionsFile) {
    Index.NumVelts = 1;
    xport::XL.Set.Rows(3).RowOn = -1;
    xport::XL.Set.Rows(3).RowText = "Mean 0-3 km AGL";
    xport::XL.Set.Rows(5).RowText = "Level 850 mb";
    xport::SaveExportOptions();
    WithWindow([](ExportListForm& f) {
        EXPECT_TRUE(f.SSCheck4[3]->isChecked());
        EXPECT_EQ(f.Label26[3]->text(), "Mean 0-3 km AGL");
        EXPECT_FALSE(f.SSCheck4[5]->isChecked());
        EXPECT_EQ(f.Label26[5]->text(), "Level 850 mb");
        EXPECT_EQ(f.Label16_12->text(), "x1000 ");
        EXPECT_EQ(f.Label18_2->text(), "  1  Layers & Levels");
        EXPECT_TRUE(f.SSCommand2->isEnabled());
    });
}

// A row defined in the layer and level editor as a user does: tick, Edit, the choices, Save.
struct RowDefinition {
    int row;
    bool pressure, level;
    int value;  // the level, or the layer's top (pressure) with the base left at its default
    int type;   // Option34 index
    int unit = 0;    // Option33 index
    int format = 1;  // Option31 index (1: D/S)
};

void Define(ExportListForm& f, const RowDefinition& d) {
    f.SSTab1->setCurrentWidget(f.TabMeanLayers);
    if (!f.SSCheck4[d.row]->isChecked()) f.SSCheck4[d.row]->click();
    f.SSCommand16[d.row]->click();
    (d.pressure ? f.Option35_1 : f.Option35_0)->click();
    (d.level ? f.Option32_1 : f.Option32_0)->click();
    if (d.level) f.Text4_1->setText(QString::number(d.value));
    else f.VScroll1->setValue(d.value);
    f.Option34[d.type]->click();
    if (!f.SSFrame12->isHidden()) (d.unit == 0 ? f.Option33_0 : f.Option33_1)->click();
    if (!f.Frame30->isHidden()) (d.format == 0 ? f.Option31_0 : f.Option31_1)->click();
    f.Command10_0->click();
}

// The level rows of the Norman sounding, defined in the editor, saved, exported as text and,
// after a new opening that shows the same rows, as a CSV spreadsheet.
TEST_F(ExportListRealTest, LevelRowsBuiltInTheEditorOnTheNormanSounding) {
    VELT_REQUIRE_SAMPLE(sample, "wyoming/OUN_2011052212.txt");
    SoundingWindow& w = Open();
    OpenFile(w, sample);
    ASSERT_EQ(Index.NumVelts, 1) << Words.StoredError;
    const RowDefinition rows[] = {{0, true, true, 850, 0, 0},  {1, true, true, 700, 0, 1}, {2, true, true, 850, 1, 0},
                                  {3, true, true, 850, 1, 1},  {4, false, true, 0, 0, 0},  {5, true, true, 850, 4, 0, 1}};
    const QStringList texts{"850 mb Temp  C", "700 mb Temp  F", "850 mb DPD  C", "850 mb DPD  F", "0 Feet  AGL Temp  C",
                            "850 mb Wind D/S kts"};
    const std::string text = dump() + "/levels.txt";
    ExportFromMenu(w, text, [&](ExportListForm& f) {
        for (const auto& r : rows) Define(f, r);
        for (int r = 0; r < texts.size(); ++r) EXPECT_EQ(f.Label26[r]->text(), texts[r]);
        EXPECT_EQ(f.Label18_2->text(), "  6  Layers & Levels");
        EXPECT_TRUE(f.SSCommand9->isEnabled());
        f.SSCommand9->click();
        f.SSOption6->click();
    });
    int16_t dir = 0;
    float spd = 0;
    double unused = 0;
    GetWIND(850, 0, dir, spd, unused, "");
    ASSERT_EQ(dir, 210);
    ASSERT_FLOAT_EQ(spd, 37);
    const auto lines = TextLines(ReadAll(text));
    const std::vector<std::string> expected = {
        "\"850 mb Temp  C = \",22",  "\"700 mb Temp  F = \",45.68",      "\"850 mb DPD  C = \",16",
        "\"850 mb DPD  F = \",28.8", "\"0 Feet  AGL Temp  C = \",22.2", "\"850 mb Wind deg = \",210",
        "\"850 mb Wind kts = \",37"};
    for (const auto& e : expected) EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << e;

    const std::string sheet = dump() + "/levels.csv";
    ExportFromMenu(w, sheet, [&](ExportListForm& f) {
        for (int r = 0; r < texts.size(); ++r) {
            EXPECT_TRUE(f.SSCheck4[r]->isChecked());
            EXPECT_EQ(f.Label26[r]->text(), texts[r]);
        }
        f.SSOption7->click();
        f.SSOption9->click();
    });
    const QStringList header{"850 mb Temp  C", "700 mb Temp  F", "850 mb DPD  C", "850 mb DPD  F", "0 Feet  AGL Temp  C",
                             "850 mb Wind deg", "850 mb Wind kts"};
    EXPECT_EQ(Values(ReadBack(sheet, false), header),
              (std::vector<std::vector<std::string>>{{"22", "45.68", "16", "28.8", "22.2", "210", "37"}}));
}

TEST_F(ExportListRealTest, TheDepressionOfTheFirstIgraSoundingInFahrenheit) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    const std::string text = dump() + "/dpd.txt";
    ExportFromMenu(w, text, [&](ExportListForm& f) {
        Define(f, {0, true, true, 850, 1, 1});
        f.SSOption6->click();
    });
    const auto lines = TextLines(ReadAll(text));
    const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("\"850 mb DPD  F", 0) == 0; });
    ASSERT_NE(at, lines.end());
    EXPECT_FLOAT_EQ(float(vb::Val(at->substr(at->find("\",") + 2))), 0.36f);
}

// The editor under the offscreen platform; every box it shows is answered and checked.
TEST_F(ExportListRealTest, TheLayerAndLevelEditor) {
    Index.NumVelts = 1;
    auto notice = [this](const std::string& text, const std::string& title, const std::function<void()>& act) {
        prompts.answer(platform::answer::OK);
        const std::size_t before = prompts.asked().size();
        act();
        ASSERT_EQ(prompts.asked().size(), before + 1) << text;
        EXPECT_EQ(prompts.asked().back().text, text);
        EXPECT_EQ(prompts.asked().back().title, title);
    };
    WithWindow([&](ExportListForm& f) {
        notice("You must first select an Edit button to make changes.", "Editor is not active", [&] {
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(f.Frame28, &press);
        });
        EXPECT_FALSE(f.SSCommand16[3]->isEnabled());
        f.SSCheck4[4]->click();
        f.SSCheck4[3]->click();
        EXPECT_TRUE(f.SSCommand16[3]->isEnabled());
        f.SSCommand16[3]->click();
        EXPECT_EQ(f.SSCommand16[3]->text(), "Editing");
        EXPECT_TRUE(f.Option32_0->isChecked());
        EXPECT_TRUE(f.Option35_0->isChecked());
        EXPECT_EQ(f.SSPanel5_0->text(), "1");
        EXPECT_EQ(f.SSPanel5_1->text(), "0");
        EXPECT_EQ(f.Label16_21->text(), "feet, AGL");
        notice("You must select the 'Save Edits' or the 'Cancel Edits' button before selecting other Edit buttons.",
               "Edit notice", [&] { f.SSCommand16[4]->click(); });
        notice("You must select the 'Save Edits' or the 'Cancel Edits' button before selecting these layer boxes.",
               "Edit notice", [&] { f.SSCheck4[6]->click(); });
        EXPECT_FALSE(f.SSCheck4[6]->isChecked());
        notice("You must select a  'Data Type'  before proceeding.", "Data Type requirement",
               [&] { f.Command10_0->click(); });
        // CAPE over a layer, then " Level": the type becomes Temp, and Ri, Water and CAPE are off.
        f.Option34[7]->click();
        f.Option32_1->click();
        EXPECT_TRUE(f.Option34[0]->isChecked());
        for (int k : {5, 6, 7}) EXPECT_FALSE(f.Option34[k]->isEnabled());
        f.Text4_1->setText("150001");
        notice("150000 is the maximum limit.", "Max height exceeded", [&] { EXPECT_FALSE(f.Text4_1_Validate()); });
        f.Text4_1->setText("150000");
        EXPECT_TRUE(f.Text4_1_Validate());
        // Cancelling the edit of a row without text switches it off.
        f.Command10_1->click();
        EXPECT_FALSE(f.Text4_1->isEnabled());
        EXPECT_FALSE(f.SSCheck4[3]->isChecked());
        EXPECT_FALSE(f.SSCommand16[3]->isEnabled());
        EXPECT_EQ(f.SSCommand16[3]->text(), "Edit");

        // The five definitions of the row texts.
        Define(f, {0, true, true, 850, 0, 0});
        Define(f, {1, false, false, 3, 4, 0, 1});
        Define(f, {5, true, false, 700, 7});
        Define(f, {12, true, true, 500, 4, 1, 1});
        f.SSCheck4[13]->click();
        f.SSCommand16[13]->click();
        f.Option32_1->click();
        f.Command11_0->click();
        f.Command11_1->click();
        EXPECT_EQ(f.Label16_21->text(), "meters, MSL");
        f.Text4_1->setText("5000");
        f.Option34[3]->click();
        f.Command10_0->click();
        const std::vector<std::pair<int, QString>> texts = {{0, "850 mb Temp  C"},
                                                            {1, "0-3 kft  AGL Wind D/S kts"},
                                                            {5, "1000-700 mb  CAPE  J/kg"},
                                                            {12, "500 mb Wind Temp: m/s"},
                                                            {13, "5000 Meters  MSL RH %"}};
        for (const auto& [row, text] : texts) EXPECT_EQ(f.Label26[row]->text(), text);
        // Re-editing a row whose text holds Temp and Wind chooses Wind.
        f.SSCommand16[12]->click();
        EXPECT_TRUE(f.Option34[4]->isChecked());
        EXPECT_TRUE(f.Option32_1->isChecked());
        EXPECT_EQ(f.Text4_1->text(), "500");
        f.Command10_1->click();
        // A pressure layer 1000 to 850 of a station at 0 m switched to height: 0 to 1, feet AGL.
        Define(f, {7, true, false, 850, 0, 0});
        EXPECT_EQ(f.Label26[7]->text(), "1000-850 mb  Temp  C");
        f.SSCommand16[7]->click();
        EXPECT_EQ(f.SSPanel5_0->text(), "850");
        f.Option35_0->click();
        EXPECT_EQ(f.SSPanel5_0->text(), "1");
        EXPECT_EQ(f.SSPanel5_1->text(), "0");
        EXPECT_EQ(f.Label16_21->text(), "feet, AGL");
        f.Command10_1->click();
        EXPECT_EQ(f.Label26[7]->text(), "1000-850 mb  Temp  C");
        EXPECT_TRUE(f.SSCommand9->isEnabled());
        f.SSCommand9->click();
    });
    WithWindow([](ExportListForm& f) {
        const std::vector<std::pair<int, QString>> texts = {{0, "850 mb Temp  C"},
                                                            {1, "0-3 kft  AGL Wind D/S kts"},
                                                            {5, "1000-700 mb  CAPE  J/kg"},
                                                            {7, "1000-850 mb  Temp  C"},
                                                            {12, "500 mb Wind Temp: m/s"},
                                                            {13, "5000 Meters  MSL RH %"}};
        for (const auto& [row, text] : texts) {
            EXPECT_EQ(f.Label26[row]->text(), text);
            EXPECT_TRUE(f.SSCheck4[row]->isChecked());
        }
        EXPECT_EQ(f.Label18_2->text(), "  6  Layers & Levels");
    });
}

TEST_F(ExportListRealTest, TheRangeLimitsOfTheEditorStayInOrder) {
    Index.NumVelts = 1;
    auto refused = [this](const std::string& text, const std::function<void()>& act) {
        prompts.answer(platform::answer::OK);
        const std::size_t before = prompts.asked().size();
        act();
        ASSERT_EQ(prompts.asked().size(), before + 1) << text;
        EXPECT_EQ(prompts.asked().back().text, text);
        EXPECT_EQ(prompts.asked().back().title, "Inconsistent range limits");
    };
    WithWindow([&](ExportListForm& f) {
        // The plotted sounding only: the range captions and boxes are off but for the missing value.
        for (QWidget* off : std::initializer_list<QWidget*>{f.Label11_0, f.Label11_1, f.Text1_0, f.Text2_0})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        EXPECT_TRUE(f.Label11_2->isEnabled());
        const auto& e = xport::XL.Edit;
        f.SSCheck4[0]->click();
        f.SSCommand16[0]->click();
        // Height: the top moved down onto the base.
        f.VScroll1->setValue(4);
        f.VScroll2->setValue(3);
        // The top's lower arrow takes it onto the base.
        refused("The Top limit can not be less than or equal to the Base limit", [&] { test::PressArrow(*f.VScroll1, false); });
        EXPECT_EQ(e.EditTop, 4);
        EXPECT_EQ(f.SSPanel5_0->text(), "4");
        f.VScroll1->setValue(120);
        EXPECT_EQ(e.EditTop, 99);
        f.VScroll1->setValue(5);
        f.VScroll2->setValue(4);
        refused("The Base limit can not equal or exceed the Top limit", [&] { test::PressArrow(*f.VScroll2, true); });
        EXPECT_EQ(e.EditBase, 4);
        // Heights rise towards the top of the bars: the upper arrow raises the top.
        test::PressArrow(*f.VScroll1, true);
        EXPECT_EQ(e.EditTop, 6);
        test::PressArrow(*f.VScroll1, false);
        EXPECT_EQ(e.EditTop, 5);
        // Pressure: the window moves both bars itself without a message.
        f.Option35_1->click();
        EXPECT_EQ(e.EditTop, 900);
        EXPECT_EQ(e.EditBase, 1000);
        f.VScroll1->setValue(0);
        EXPECT_EQ(e.EditTop, 1);
        f.VScroll2->setValue(850);
        f.VScroll1->setValue(849);
        // The top's lower arrow takes it to the base's pressure.
        refused("The Top limit can not equal or exceed the Base limit", [&] { test::PressArrow(*f.VScroll1, false); });
        EXPECT_EQ(e.EditTop, 849);
        f.VScroll1->setValue(500);
        f.VScroll2->setValue(501);
        refused("The Base limit can not be less than or equal to the Top limit", [&] { test::PressArrow(*f.VScroll2, true); });
        EXPECT_EQ(e.EditBase, 501);
        EXPECT_EQ(f.SSPanel5_1->text(), "501");
        // Pressures fall towards the top: the upper arrow takes the base to a smaller pressure.
        test::PressArrow(*f.VScroll2, false);
        EXPECT_EQ(e.EditBase, 502);
        test::PressArrow(*f.VScroll2, true);
        EXPECT_EQ(e.EditBase, 501);
        f.Command10_1->click();

        // The detail columns of the selected elements follow the list by one entry.
        SelectionLists& l = *f.Elems;
        for (int i = 0; i < 26; ++i) {
            l.available->setCurrentRow(0);
            f.SSCommand10->click();
        }
        const auto& sel = xport::XL.Elem;
        auto shows = [&](int row, long entry) {
            const std::string want[] = {sel.ElemLabel(entry), sel.ElemUnits(entry), sel.ElemMode(entry),
                                        sel.ElemDecimals(entry)};
            for (int c = 0; c < 4; ++c) EXPECT_EQ(l.details[c][row]->text().toStdString(), want[c]) << row << "/" << c;
        };
        l.selected->verticalScrollBar()->setValue(0);
        shows(0, 1);
        shows(24, 25);
        l.selected->verticalScrollBar()->setValue(1);
        shows(0, 2);
        shows(23, 25);
        shows(24, 26);
    });
}

// The hazard columns of the IGRA soundings as CSV spreadsheets: the columns per settings, the
// labels on the first row; a text export gets none.
TEST_F(ExportListRealTest, TheHazardColumnsOfTheIgraSoundings) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL", kSelection);
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    auto header = [](const std::string& path) { return TextLines(ReadAll(path)).at(0); };
    auto labels = [](const char* stem, int from, int to, int step, const char* type = nullptr) {
        std::string l;
        for (int h = from; h <= to; h += step) {
            l += std::string(",\"") + stem + "_" + std::to_string(h) + "\"";
            if (type) l += std::string(",\"") + type + "\"";
        }
        return l;
    };
    const std::string params = "\"#\",\"WMO\",\"UTC\",\"850 T\",\"850 Td\",\"Lat\",\"Sfc Prs\",\"Elev\"";
    const std::string cat = dump() + "/cat.csv";
    ExportFromMenu(w, cat, [&](ExportListForm& f) {
        f.SSOption2->click();
        f.SSCheck1[3]->click();
        EXPECT_EQ(f.SSPanel4->text(), "10");
        EXPECT_EQ(f.Label18_2->text(), "  1  Layers & Levels");
    });
    EXPECT_EQ(header(cat), params + labels("CAT", 0, 900, 100));
    const auto rows = ReadBack(cat, false);
    ASSERT_EQ(rows.size(), 3);
    for (const auto& r : rows) {
        EXPECT_EQ(r.toObject().size(), 18);
        EXPECT_TRUE(r.toObject().contains("CAT_900"));
    }

    const std::string ice = dump() + "/ice.csv";
    ExportFromMenu(w, ice, [&](ExportListForm& f) {
        f.SSCheck1[1]->click();
        EXPECT_TRUE(f.SSCheck2->isEnabled());
        f.SSCheck2->click();
        f.SpinButton2_Up->click();
        f.Combo2->setCurrentIndex(0);
        f.Combo2_Click();
        EXPECT_EQ(f.SSPanel4->text(), "4");
    });
    EXPECT_EQ(header(ice), params + labels("ICE", 0, 1000, 1000, "Type"));

    const std::string fine = dump() + "/fine.csv";
    ExportFromMenu(w, fine, [&](ExportListForm& f) {
        f.SSCheck1[3]->click();
        f.SpinButton2_Up->click();
        f.Combo2->setCurrentIndex(4);
        f.Combo2_Click();
        EXPECT_EQ(f.SSPanel4->text(), "40");
    });
    EXPECT_EQ(header(fine), params + labels("CAT", 0, 1950, 50));

    const std::string text = dump() + "/cat.txt";
    ExportFromMenu(w, text, [&](ExportListForm& f) {
        f.SSCheck1[3]->click();
        f.SSOption6->click();
    });
    const std::string all = ReadAll(text);
    EXPECT_EQ(all.find("CAT"), std::string::npos);
    EXPECT_NE(all.find("850 T"), std::string::npos);
}

TEST_F(ExportListRealTest, TheLayerDataSettingsAreSavedLikeEveryOtherChange) {
    Index.NumVelts = 1;
    WithWindow([&](ExportListForm& f) {
        EXPECT_EQ(f.Label16_3->text(), "x1000 feet");
        EXPECT_EQ(f.Label16_6->text(), "feet, AGL");
        EXPECT_FALSE(f.SSCommand9->isEnabled());
        f.Command6_0->click();
        EXPECT_EQ(f.Label16_3->text(), "x1000 meters");
        EXPECT_TRUE(f.SSCommand9->isEnabled());
        f.SSCommand9->click();
        // The spin limits: the base under the top, the top above the base, the top at least 1.
        f.SpinButton2_Down->click();
        EXPECT_EQ(f.SSPanel2->text(), "1");
        f.SpinButton2_Up->click();
        f.SpinButton1_Up->click();
        EXPECT_EQ(f.SSPanel3->text(), "1");
        prompts.answer(platform::answer::OK);
        f.SpinButton2_Down->click();
        EXPECT_EQ(prompts.asked().back().text, "The Top limit can not be less than or equal to the Base limit");
        prompts.answer(platform::answer::OK);
        f.SpinButton1_Up->click();
        EXPECT_EQ(prompts.asked().back().text, "The Base limit can not equal or exceed the Top limit");
        EXPECT_EQ(f.SSPanel2->text(), "2");
        EXPECT_EQ(f.SSPanel3->text(), "1");
        f.SpinButton1_Down->click();
        f.SpinButton1_Down->click();
        EXPECT_EQ(xport::XL.Set.CategoryBase, 0);
        // A comma under CSV is refused when the box is left.
        f.Text8[3]->setText("CAT,1");
        prompts.answer(platform::answer::OK);
        EXPECT_FALSE(f.Text8_Validate(3));
        EXPECT_EQ(prompts.asked().back().title, "CSV format restriction");
        f.Text8[3]->setText("CAT1");
        EXPECT_TRUE(f.Text8_Validate(3));
        EXPECT_EQ(xport::XL.Set.CategoryLabels(3), "CAT1");
    });
    WithWindow([](ExportListForm& f) {
        EXPECT_EQ(f.Label16_3->text(), "x1000 meters");
        EXPECT_EQ(f.Label16_6->text(), "meters, AGL");
    });
}

TEST_F(ExportListRealTest, TheTimeHeightConfigurationKeepsFilesOfItsOwn) {
    Index.NumVelts = -1;
    xport::XW.ExportFileInfix = "X";
    dir.write("user/VELT0.EXL", kSelection);
    WithWindow([](ExportListForm& f) {
        EXPECT_FALSE(f.SSCommand2->isVisible());
        EXPECT_FALSE(f.SSFrame2_0->isVisible());
        EXPECT_FALSE(f.SSPanel1->isVisible());
        EXPECT_EQ(f.SSCommand1->text(), "Exit");
        EXPECT_EQ(Index.NumVelts, 0);
        f.SSOption6->click();
        EXPECT_TRUE(f.SSCommand9->isEnabled());
        f.SSCommand9->click();
        EXPECT_FALSE(f.SSCommand9->isEnabled());
    });
    EXPECT_TRUE(fs::exists(user() + "/VELTX0.EXP"));
    EXPECT_EQ(TextLines(ReadAll(user() + "/VELTX0.EXL")).size(), 13u);
    EXPECT_EQ(ReadAll(user() + "/VELT0.EXL"), kSelection);
    EXPECT_FALSE(fs::exists(user() + "/VELT0.EXP"));
    EXPECT_NE(ReadAll(user() + "/VELTX0.EXP").find("\"Textfile\""), std::string::npos);
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// ---- The Individual Parameters tab ----------------------------------------------------------

int RowOf(QListWidget* list, const std::string& name) {
    const auto found = list->findItems(QString::fromStdString(name), Qt::MatchExactly);
    return found.empty() ? -1 : list->row(found[0]);
}

void SelectParameter(ExportListForm& f, const std::string& name) {
    const int row = RowOf(f.Params->available, name);
    ASSERT_GE(row, 0) << name;
    f.Params->available->setCurrentRow(row);
    f.SSCommand7->click();
}

std::vector<std::string> Sounds(const platform::RecordingServices& s) {
    std::vector<std::string> out;
    for (const std::string& r : s.requests)
        if (r.rfind("PlaySound ", 0) == 0) out.push_back(r.substr(r.rfind('/') + 1));
    return out;
}

std::vector<std::string> Names(QListWidget* list) {
    std::vector<std::string> out;
    for (int r = 0; r < list->count(); ++r) out.push_back(list->item(r)->text().toStdString());
    return out;
}

// A click of the mouse on a row, as the user gives it.
void ClickRow(QListWidget* list, int row) {
    const QPointF at = list->visualItemRect(list->item(row)).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    }
}

void MiddlePress(QWidget* w) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST_F(ExportListRealTest, TheParametersTabListsSearchesSelectsAndMoves) {
    Index.NumVelts = 1;
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    WithWindow([&](ExportListForm& f) {
        SelectionLists& p = *f.Params;
        // Without a selection file: the whole catalogue, in catalogue order.
        ASSERT_EQ(p.available->count(), 265);
        std::vector<std::string> catalogue;
        for (const auto& r : xport::Catalogue()) catalogue.push_back(r.name);
        EXPECT_EQ(Names(p.available), catalogue);
        EXPECT_EQ(p.availableCount->text(), "265");
        EXPECT_EQ(p.selectedCount->text(), "0");
        EXPECT_EQ(p.defaults[0]->text().toStdString(), xport::Catalogue()[0].defaults.label);

        // The search: name or default label, in any case; the window grows for the list.
        const int opening = f.height();
        EXPECT_GE(opening, 9200 / 15);
        EXPECT_FALSE(f.SearchPanel->isVisible());
        f.Text5->setText("cape");
        f.Command2->click();
        ASSERT_EQ(f.List2->count(), 8);
        EXPECT_TRUE(f.List2->item(0)->text().startsWith("CAPE Total")) << f.List2->item(0)->text().toStdString();
        EXPECT_TRUE(f.List2->item(7)->text().startsWith("DCIN (DCAPE CIN)")) << f.List2->item(7)->text().toStdString();
        EXPECT_EQ(f.Label10->text(), "8\n items found");
        EXPECT_GE(f.height(), 12135 / 15);
        EXPECT_TRUE(f.SearchPanel->isVisible());
        // The list and its close button lie inside the window, below the tabs.
        const QRect inside = f.centralWidget()->rect();
        EXPECT_TRUE(inside.contains(QRect(f.Command4->mapTo(f.centralWidget(), QPoint(0, 0)), f.Command4->size())));
        EXPECT_GE(f.SearchPanel->y(), f.SSTab1->geometry().bottom());
        EXPECT_EQ(f.List2->palette().color(QPalette::Base), QColor(236, 253, 255));
        const int searched = f.height();
        f.Command4->click();
        // Back to the height without the list (at least 9200 twips; the wider window may need less
        // than at the opening).
        EXPECT_LT(f.height(), searched);
        EXPECT_GE(f.height(), 9200 / 15);
        EXPECT_FALSE(f.SearchPanel->isVisible());
        f.Text5->setText("   ");
        f.Command2->click();
        EXPECT_EQ(Sounds(services), (std::vector<std::string>{"thump.wav"}));
        EXPECT_EQ(f.List2->count(), 8);

        // 26 selections: the 26th scrolls the selected list by one row; the detail rows follow.
        for (int i = 0; i < 26; ++i) {
            p.available->setCurrentRow(0);
            f.SSCommand7->click();
        }
        EXPECT_EQ(xport::XL.Sel.NumSelected, 26);
        EXPECT_EQ(p.selected->count(), 26);
        EXPECT_EQ(p.SelectedTop(), 1);
        EXPECT_EQ(p.details[0][24]->text().toStdString(), xport::XL.Sel.SelLabel(26));
        EXPECT_EQ(p.details[0][0]->text().toStdString(), xport::XL.Sel.SelLabel(2));
        EXPECT_EQ(xport::XL.Sel.SelName(26), catalogue[25]);
        EXPECT_EQ(p.available->count(), 239);
        EXPECT_EQ(p.available->item(0)->text().toStdString(), catalogue[26]);
        EXPECT_EQ(p.availableCount->text(), "239");
        EXPECT_EQ(f.Label18_0->text(), " 26  Parameters");
        EXPECT_TRUE(f.SSCommand9->isEnabled());

        // The first row cannot move up, the last cannot move down.
        const std::vector<std::string> before = Names(p.selected);
        p.selected->setCurrentRow(0);
        f.SSCommand6->click();
        p.selected->setCurrentRow(25);
        f.SSCommand5->click();
        EXPECT_EQ(Names(p.selected), before);
        EXPECT_EQ(xport::XL.Sel.SelName(1), catalogue[0]);
        EXPECT_EQ(Sounds(services), (std::vector<std::string>{"thump.wav", "click_menu.wav", "click_menu.wav"}));
        // Up from the last row: both lists and the entries exchange places.
        f.SSCommand6->click();
        EXPECT_EQ(p.selected->currentRow(), 24);
        EXPECT_EQ(xport::XL.Sel.SelName(25), catalogue[25]);
        EXPECT_EQ(xport::XL.Sel.SelName(26), catalogue[24]);
        EXPECT_EQ(xport::XL.Sel.SelLabel(26), xport::Catalogue()[24].defaults.label);
        EXPECT_EQ(p.selected->item(25)->text().toStdString(), catalogue[24]);
        EXPECT_EQ(p.details[0][23]->text().toStdString(), xport::XL.Sel.SelLabel(25));

        // The middle button shows the notice.
        prompts.answer(platform::answer::OK);
        MiddlePress(p.selected->viewport());
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked().back().title, "VELT Export");
        EXPECT_EQ(prompts.asked().back().text.rfind("The Export form does not support mouse wheel functions.", 0), 0u);

        // Clear: everything available again, in catalogue order, no question asked.
        const std::size_t asked = prompts.asked().size();
        f.SSCommand3->click();
        EXPECT_EQ(prompts.asked().size(), asked);
        EXPECT_EQ(Names(p.available), catalogue);
        EXPECT_EQ(xport::XL.Sel.NumSelected, 0);
        EXPECT_EQ(p.selectedCount->text(), "0");

        // Removing the only selected row empties the list and hides the panel; the removed
        // parameter goes to the end of the available list.
        SelectParameter(f, "LCL Pressure");
        ClickRow(p.selected, 0);
        EXPECT_TRUE(f.Text3->isEnabled());
        EXPECT_EQ(f.Text3->text(), "LCL Prs");
        f.SSCommand4->click();
        EXPECT_EQ(p.selected->count(), 0);
        EXPECT_EQ(xport::XL.Sel.NumSelected, 0);
        EXPECT_FALSE(f.Text3->isEnabled());
        EXPECT_FALSE(f.Frame8->isVisibleTo(f.ParamPanel));
        EXPECT_EQ(p.available->item(264)->text(), "LCL Pressure");
        EXPECT_TRUE(p.details[0][0]->text().isEmpty());
        // Nothing highlighted: the refusals.
        prompts.answer(platform::answer::OK);
        p.available->clearSelection();
        f.SSCommand7->click();
        EXPECT_EQ(prompts.asked().back().text, "Highlight an item in the Available Export Parameters column.");
        EXPECT_EQ(prompts.asked().back().title, "No parameter selected");
        f.SSCommand4->click();  // an empty selection: only the sound
        f.SSCommand3->click();
        EXPECT_EQ(Sounds(services).size(), 6u);
    });
}

// The configuration panel of a highlighted entry: the groups of its kind, "Apply Changes",
// the label's rules and the options-reference button.
TEST_F(ExportListRealTest, TheParameterPanelShowsTheChoicesOfTheKindAndApplies) {
    Index.NumVelts = 1;
    std::string heightMsl;
    for (const auto& r : xport::Catalogue())
        if (r.defaults.kind == "HT" && r.defaults.mode == "MSL" && heightMsl.empty()) heightMsl = r.name;
    ASSERT_FALSE(heightMsl.empty());
    int tab = -1;
    CommandWindows.Config = [&] { tab = Words.MSG == "Sounding" ? FileCmd.ConfigTab : -2; };
    WithWindow([&](ExportListForm& f) {
        SelectionLists& p = *f.Params;
        for (const std::string& n : {heightMsl, std::string("LCL Pressure"), std::string("Storm Motion - Dir"),
                                     std::string("Storm Motion - Spd"), std::string("CAPE Layer")})
            SelectParameter(f, n);
        auto shown = [&](QGroupBox* g) { return g->isVisibleTo(f.ParamPanel); };
        const std::vector<QGroupBox*> groups{f.Frame6, f.Frame7, f.Frame10, f.Frame9, f.Frame12, f.Frame13, f.Frame32, f.Frame8};
        // Every caption shows as written: an ampersand is doubled, never taken as a shortcut.
        for (QGroupBox* g : groups)
            for (const QAbstractButton* b : g->findChildren<QAbstractButton*>())
                EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->text().toStdString();
        auto visible = [&] {
            std::vector<QGroupBox*> out;
            for (QGroupBox* g : groups)
                if (shown(g)) out.push_back(g);
            return out;
        };

        ClickRow(p.selected, 0);  // HT, MSL
        EXPECT_EQ(visible(), (std::vector<QGroupBox*>{f.Frame6, f.Frame7, f.Frame8}));
        EXPECT_TRUE(f.Option[1]->isChecked());
        EXPECT_TRUE(f.Option[4]->isChecked());
        EXPECT_EQ(f.Combo1->currentText(), "1");
        EXPECT_EQ(f.Frame6->pos(), QPoint(360 / 15, 1320 / 15));
        EXPECT_EQ(f.Frame7->y(), 2760 / 15);
        EXPECT_EQ(f.Frame8->y(), 4200 / 15);
        EXPECT_FALSE(f.Command1->isEnabled());
        EXPECT_FALSE(f.Command3->isVisibleTo(f.ParamPanel));
        // Metres and AGL chosen, two decimals: applied together.
        f.Option[2]->click();
        f.Option[3]->click();
        f.Combo1->setCurrentIndex(2);
        emit f.Combo1->activated(2);
        EXPECT_TRUE(f.Command1->isEnabled());
        f.Command1->click();
        EXPECT_EQ(xport::XL.Sel.SelUnits(1), "m");
        EXPECT_EQ(xport::XL.Sel.SelMode(1), "AGL");
        EXPECT_EQ(xport::XL.Sel.SelDecimals(1), ".01");
        EXPECT_EQ(p.details[1][0]->text(), "m");
        EXPECT_EQ(p.details[2][0]->text(), "AGL");
        EXPECT_FALSE(f.Command1->isEnabled());

        // A fixed unit stays when only the label changes; the label holds at most 20 characters.
        ClickRow(p.selected, 1);
        EXPECT_EQ(visible(), (std::vector<QGroupBox*>{f.Frame8}));
        f.Text3->setText("Lifted Condensation ");
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(f.Text3, &key);
        EXPECT_EQ(f.Text3->text(), "Lifted Condensation ");
        f.Text3->setText("LCL p");
        f.Command1->click();
        EXPECT_EQ(xport::XL.Sel.SelLabel(2), "LCL p");
        EXPECT_EQ(xport::XL.Sel.SelUnits(2), "mb");
        EXPECT_EQ(p.details[0][1]->text(), "LCL p");

        // A text entry: no groups, empty mode and decimals stored.
        ClickRow(p.selected, 2);
        EXPECT_TRUE(visible().empty());
        EXPECT_TRUE(f.Command3->isVisibleTo(f.ParamPanel));
        f.Text3->setText("Dir");
        f.Command1->click();
        EXPECT_EQ(xport::XL.Sel.SelLabel(3), "Dir");
        EXPECT_EQ(xport::XL.Sel.SelMode(3), "");
        EXPECT_EQ(xport::XL.Sel.SelDecimals(3), "");

        // A speed with a topic: the tall button and the units group below it.
        ClickRow(p.selected, 3);
        EXPECT_EQ(f.Command3->height(), 855 / 15);
        EXPECT_TRUE(f.Command3->text().endsWith("See Storm Motion Prediction options")) << f.Command3->text().toStdString();
        EXPECT_EQ(f.Command3->text().count("\r\n"), 2);
        EXPECT_EQ(f.Frame12->y(), 2535 / 15);
        EXPECT_TRUE(f.Option[9]->isChecked());

        // A comma: refused under CSV with the focus kept, applied under TSV; an empty label is
        // never stored.
        f.Text3->setText("Spd,kts");
        prompts.answer(platform::answer::OK);
        f.Command1->click();
        EXPECT_EQ(prompts.asked().back().title, "CSV format restriction");
        EXPECT_EQ(prompts.asked().back().text,
                  "Commas can not be used in the Label's text, however\rcommas can be used with the TSV format option.\r\n\r\n"
                  "See the Export Options tab's 'Spreadsheet Format' options.");
        EXPECT_EQ(xport::XL.Sel.SelLabel(4), "Storm Spd");
        f.SSOption8->click();
        ClickRow(p.selected, 3);
        f.Text3->setText("Spd,kts");
        f.Command1->click();
        EXPECT_EQ(xport::XL.Sel.SelLabel(4), "Spd,kts");
        f.Text3->clear();
        f.Command1->click();
        EXPECT_EQ(xport::XL.Sel.SelLabel(4), "Spd,kts");

        // "F9.3": the Program Options at their third page.
        ClickRow(p.selected, 4);
        f.Command3->click();
        EXPECT_EQ(tab, 2);
        // A target the window does not know opens nothing.
        xport::XL.Sel.SelOptionsRef(5) = "F9.9,Somewhere";
        prompts.answer(platform::answer::OK);
        tab = -1;
        f.Command3->click();
        EXPECT_EQ(prompts.asked().back().text, "Problem value = F9.9");
        EXPECT_EQ(prompts.asked().back().title, "Export/Cmd3a");
        EXPECT_EQ(tab, -1);
        // Highlighting an available row hides the panel.
        ClickRow(p.available, 0);
        EXPECT_TRUE(visible().empty());
        EXPECT_FALSE(f.Text3->isEnabled());
    });
    CommandWindows.Config = nullptr;
}

// "Save Changes" saves what the panels show: an edit left unapplied in either panel is not kept
// waiting behind an enabled "Apply Changes". "Change Export Mode Configuration" opens the Program
// Options at the System Configuration page, whatever page another window asked for before.
TEST_F(ExportListRealTest, SaveChangesEndsThePanelEditsAndTheModeButtonOpensTheSystemPage) {
    Index.NumVelts = 1;
    int tab = -1;
    CommandWindows.Config = [&] { tab = Words.MSG == "Sounding" ? FileCmd.ConfigTab : -2; };
    FileCmd.ToolbarTab = 2;
    WithWindow([&](ExportListForm& f) {
        SelectParameter(f, "LCL Pressure");
        ClickRow(f.Params->selected, 0);
        f.Text3->setText("LCL p");
        ASSERT_TRUE(f.Command1->isEnabled());
        f.Elems->available->setCurrentRow(0);
        f.SSCommand10->click();
        ClickRow(f.Elems->selected, 0);
        f.Text9->setText("Lvl");
        ASSERT_TRUE(f.Command8->isEnabled());
        ASSERT_TRUE(f.SSCommand9->isEnabled());
        f.SSCommand9->click();
        EXPECT_FALSE(f.SSCommand9->isEnabled());
        EXPECT_FALSE(f.Command1->isEnabled());
        EXPECT_FALSE(f.Command8->isEnabled());
        // The unapplied labels were not saved.
        EXPECT_EQ(xport::XL.Sel.SelLabel(1), "LCL Prs");
        EXPECT_EQ(xport::XL.Elem.ElemLabel(1), "#");

        f.Command5_1->click();
        EXPECT_EQ(tab, 3);
    });
    CommandWindows.Config = nullptr;
    FileCmd = {};
}

// The Sounding Elements tab: the catalogue, the search, the refusals, "<<" and the file that
// "Save Changes" writes between the other two.
TEST_F(ExportListRealTest, TheElementsTabSelectsSearchesAndSavesItsFile) {
    Index.NumVelts = 1;
    platform::RecordingServices services;
    platform::ScopedServices scope(services);
    std::vector<std::string> catalogue;
    WithWindow([&](ExportListForm& f) {
        SelectionLists& e = *f.Elems;
        ASSERT_EQ(e.available->count(), 40);
        catalogue = Names(e.available);
        EXPECT_EQ(catalogue.front(), " Level #");
        EXPECT_EQ(e.defaults[0]->text(), "#");
        EXPECT_EQ(f.Label19->text(), "  Default  Labels");
        f.Text10->setText("temp");
        f.Command9->click();
        ASSERT_EQ(f.List2->count(), 9);
        EXPECT_TRUE(f.List2->item(0)->text().startsWith("Equivalent Potential Temperature"));
        EXPECT_TRUE(f.List2->item(8)->text().startsWith("Wet-bulb Potential Temperature"));
        EXPECT_EQ(f.Label10->text(), "9\n items found");
        const auto found = f.List2->findItems("Temperature ", Qt::MatchStartsWith);
        ASSERT_FALSE(found.empty());
        const std::string line = found[0]->text().toStdString();
        EXPECT_EQ(line, "Temperature  . . . . . . . . . . . . TMP");
        EXPECT_EQ(line.find("TMP"), 37u);  // column 38
        f.Command4->click();

        // All 40 selected: ">" only plays the sound.
        for (int i = 0; i < 40; ++i) {
            e.available->setCurrentRow(0);
            f.SSCommand10->click();
        }
        EXPECT_EQ(xport::XL.NumSelElements, 40);
        EXPECT_EQ(e.available->count(), 0);
        const std::size_t asked = prompts.asked().size();
        f.SSCommand10->click();
        EXPECT_EQ(prompts.asked().size(), asked);
        EXPECT_EQ(Sounds(services), (std::vector<std::string>{"thump.wav"}));
        EXPECT_EQ(f.Label18_1->text(), " 40  Elements");
        // "<<": every element available again in catalogue order.
        f.SSCommand12->click();
        EXPECT_EQ(Names(e.available), catalogue);
        EXPECT_EQ(xport::XL.NumSelElements, 0);

        // Three chosen, the second moved up, then saved.
        for (const char* n : {"Pressure", "Temperature", "Dewpoint"}) {
            e.available->setCurrentRow(RowOf(e.available, n));
            f.SSCommand10->click();
        }
        e.selected->setCurrentRow(1);
        f.SSCommand13->click();
        EXPECT_EQ(Names(e.selected), (std::vector<std::string>{"Temperature", "Pressure", "Dewpoint"}));
        EXPECT_EQ(xport::XL.Elem.ElemLabel(1), "TMP");
        EXPECT_EQ(e.details[0][0]->text(), "TMP");
        EXPECT_EQ(e.details[1][1]->text(), "mb");
        // Removing from an empty selected highlight: the message of the elements tab.
        e.selected->clearSelection();
        prompts.answer(platform::answer::OK);
        f.SSCommand11->click();
        EXPECT_EQ(prompts.asked().back().text, "Highlight an item in the Selected Export Parameters column.");
        f.SSCommand9->click();
    });
    const auto lines = TextLines(ReadAll(user() + "/VELT0.EXS"));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3], "\"TT\",\"Temperature\",\"TMP\",\"C\",\"\",\".1\",\"\"");
    EXPECT_EQ(lines[4], "\"NU\",\"Pressure\",\"PRS\",\"mb\",\"\",\"1\",\"\"");
    // The next opening reads the selection back.
    WithWindow([&](ExportListForm& f) {
        EXPECT_EQ(Names(f.Elems->selected), (std::vector<std::string>{"Temperature", "Pressure", "Dewpoint"}));
        EXPECT_EQ(f.Elems->available->count(), 37);
        EXPECT_EQ(f.Elems->selectedCount->text(), "3");
    });
}

// ---- The element rows on the real IGRA soundings ---------------------------------------------

// The rows of a CSV file as Python's csv module reads them (rows differ in length).
std::vector<std::vector<std::string>> CsvRows(const std::string& path) {
    QProcess p;
    p.start("python3", {"-c",
                        "import csv, json, sys\n"
                        "print(json.dumps(list(csv.reader(open(sys.argv[1], newline='', encoding='latin-1')))))",
                        QString::fromStdString(path)});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    std::vector<std::vector<std::string>> rows;
    for (const auto& r : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
        std::vector<std::string> row;
        for (const auto& c : r.toArray()) row.push_back(c.toString().toStdString());
        rows.push_back(row);
    }
    return rows;
}

std::string ElementSet(const std::string& depressionUnits) {
    return "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n5\r\n"
           "\"  \",\" Level #\",\"#\",\"\",\"\",\"\",\"\"\r\n"
           "\"NU\",\"Pressure\",\"PRS\",\"mb\",\"\",\"1\",\"\"\r\n"
           "\"TT\",\"Temperature\",\"TMP\",\"C\",\"\",\".1\",\"\"\r\n"
           "\"TT\",\"Dewpoint\",\"DEW\",\"C\",\"\",\".1\",\"\"\r\n"
           "\"TT\",\"Dewpoint Depression\",\"T-TD\",\"" +
           depressionUnits + "\",\"\",\".1\",\"\"\r\n";
}

TEST_F(ExportListRealTest, TheElementRowsOfTheIgraSoundingsReadBackAsTheirLevels) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL",
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n1\r\n"
              "\"  \",\" Record #\",\"#\",\"\",\"\",\"\",\"\"\r\n");
    dir.write("user/VELT0.EXS", ElementSet("C"));
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    const std::string sheet = dump() + "/levels.csv";
    ExportFromMenu(w, sheet, [](ExportListForm& f) {
        EXPECT_EQ(f.Label18_1->text().toStdString(), "  5  Elements");
        f.SSOption2->click();
        f.SSOption9->click();
    });
    const auto rows = CsvRows(sheet);
    const std::vector<std::string> header{"#", "PRS", "TMP", "DEW", "T-TD"};
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0], std::vector<std::string>{"#"});
    EXPECT_EQ(rows[1], std::vector<std::string>{"1"});
    EXPECT_EQ(rows[2], header);
    EXPECT_EQ(rows[3], (std::vector<std::string>{"1", "992", "3.8", "1.6", "2.2"}));
    // Each sounding: its row, the element header, one row per merged level numbered from 1.
    std::vector<std::size_t> headers;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r] == header) headers.push_back(r);
    ASSERT_EQ(headers.size(), 3u);
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(rows[headers[s] - 1], std::vector<std::string>{std::to_string(s + 1)});
        const std::size_t end = s + 1 < 3 ? headers[s + 1] - 1 : rows.size();
        for (std::size_t r = headers[s] + 1; r < end; ++r) EXPECT_EQ(rows[r][0], std::to_string(r - headers[s]));
    }
    bool found850 = false;
    for (std::size_t r = headers[0] + 1; r + 1 < headers[1]; ++r)
        if (rows[r][1] == "850") {
            found850 = true;
            EXPECT_EQ(rows[r], (std::vector<std::string>{rows[r][0], "850", "-1.5", "-1.7", "0.2"}));
        }
    EXPECT_TRUE(found850);

    // The depression is a difference of temperatures in every unit.
    const struct {
        const char *units, *at850;
    } units[] = {{"F", "0.4"}, {"K", "0.2"}};
    for (const auto& u : units) {
        SCOPED_TRACE(u.units);
        dir.write("user/VELT0.EXS", ElementSet(u.units));
        const std::string one = dump() + "/one_" + u.units + ".csv";
        ExportFromMenu(w, one, [](ExportListForm& f) { f.SSOption1->click(); });
        const auto r = CsvRows(one);
        bool seen = false;
        for (const auto& row : r)
            if (row.size() == 5 && row[1] == "850") {
                seen = true;
                EXPECT_EQ(row[4], u.at850);
            }
        EXPECT_TRUE(seen);
    }

    // As text: two elements give two lines per merged level.
    dir.write("user/VELT0.EXS", "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n2\r\n"
                                "\"TT\",\"Temperature\",\"TMP\",\"C\",\"\",\".1\",\"\"\r\n"
                                "\"NU\",\"Pressure\",\"PRS\",\"mb\",\"\",\"1\",\"\"\r\n");
    const std::string text = dump() + "/levels.txt";
    ExportFromMenu(w, text, [](ExportListForm& f) {
        f.SSOption1->click();
        f.SSOption6->click();
    });
    const auto lines = TextLines(ReadAll(text));
    const std::size_t levels = headers[1] - headers[0] - 2;
    std::size_t elementLines = 0;
    for (const auto& l : lines)
        if (l.rfind("\"Temperature\",\"TMP = \",", 0) == 0 || l.rfind("\"Pressure\",\"PRS = \",", 0) == 0) ++elementLines;
    EXPECT_EQ(elementLines, 2 * levels);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "\"Temperature\",\"TMP = \",3.8"), lines.end());
}


// The "Export Details Editor": the choices of each kind, Apply Changes, the options button and
// the comma rule; the applied label, units and decimals are what the export writes.
TEST_F(ExportListRealTest, TheElementPanelAppliesWhatTheExportWrites) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL",
              "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n1\r\n"
              "\"  \",\" Record #\",\"#\",\"\",\"\",\"\",\"\"\r\n");
    SoundingWindow& w = Open();
    OpenFile(w, igra);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    const std::string sheet = dump() + "/edited.csv";
    ExportFromMenu(w, sheet, [&](ExportListForm& f) {
        f.SSOption2->click();
        f.SSOption9->click();
        SelectionLists& e = *f.Elems;
        for (const char* n : {"Pressure", "Temperature", "Height", "Wind Direction", "Wind Speed"}) {
            e.available->setCurrentRow(RowOf(e.available, n));
            f.SSCommand10->click();
        }
        auto shown = [&](QGroupBox* g) { return g->isVisibleTo(f.ElemPanel); };
        const std::vector<QGroupBox*> groups{f.Frame19, f.Frame20, f.Frame21, f.Frame22,
                                             f.Frame23, f.Frame24, f.Frame25, f.Frame26};
        auto visible = [&] {
            std::vector<QGroupBox*> out;
            for (QGroupBox* g : groups)
                if (shown(g)) out.push_back(g);
            return out;
        };
        EXPECT_EQ(f.ElemPanel->title(), "Export Details Editor");
        EXPECT_FALSE(f.Text9->isEnabled());
        EXPECT_EQ(f.ElemOption[21]->text(), QString::fromUtf8("\u00B0F"));
        EXPECT_EQ(f.ElemOption[27]->text(), QString::fromUtf8("\u00B0K"));
        EXPECT_EQ(f.ElemOption[16]->toolTip(), "miiles per hour");
        EXPECT_EQ(f.ElemOption[29]->toolTip(), "milliPascales");

        // What each kind shows, and what the stored values select.
        const struct {
            int row;
            std::vector<QGroupBox*> groups;
            std::vector<int> checked;
            const char* decimals;
        } kinds[] = {{0, {f.Frame23}, {}, "1"},
                     {1, {f.Frame22, f.Frame23}, {22}, ".1"},
                     {2, {f.Frame23, f.Frame24, f.Frame25}, {23, 25}, "1"},
                     {3, {}, {}, nullptr},
                     {4, {f.Frame20, f.Frame23}, {18}, "1"}};
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.row);
            ClickRow(e.selected, k.row);
            EXPECT_TRUE(f.Text9->isEnabled());
            EXPECT_EQ(f.Text9->text().toStdString(), xport::XL.Elem.ElemLabel(k.row + 1));
            EXPECT_EQ(visible(), k.groups);
            for (int n : k.checked) EXPECT_TRUE(f.ElemOption[n]->isChecked()) << n;
            if (k.decimals) {
                EXPECT_EQ(f.Combo3->currentText(), k.decimals);
            }
            EXPECT_FALSE(f.Command8->isEnabled());
            EXPECT_FALSE(f.Command7->isVisibleTo(f.ElemPanel));
        }

        // Temperature in Fahrenheit with two decimals under a label of its own.
        ClickRow(e.selected, 1);
        f.Text9->setText("T,F");
        prompts.answer(platform::answer::OK);
        f.Command8->click();
        EXPECT_EQ(prompts.asked().back().title, "CSV format restriction");
        EXPECT_EQ(xport::XL.Elem.ElemLabel(2), "TMP");
        f.Text9->setText("TF");
        f.ElemOption[21]->click();
        f.Combo3->setCurrentIndex(2);
        emit f.Combo3->activated(2);
        EXPECT_TRUE(f.Command8->isEnabled());
        f.Command8->click();
        EXPECT_EQ(xport::XL.Elem.ElemUnits(2), "F");
        EXPECT_EQ(xport::XL.Elem.ElemDecimals(2), ".01");
        EXPECT_EQ(e.details[0][1]->text(), "TF");
        EXPECT_EQ(e.details[1][1]->text(), "F");
        EXPECT_EQ(e.details[3][1]->text(), ".01");
        EXPECT_TRUE(f.ElemOption[21]->isChecked());
        EXPECT_FALSE(f.Command8->isEnabled());
        // A new label alone keeps the fixed unit; an empty label is never stored.
        ClickRow(e.selected, 0);
        f.Text9->setText("P");
        f.Command8->click();
        EXPECT_EQ(xport::XL.Elem.ElemLabel(1), "P");
        EXPECT_EQ(xport::XL.Elem.ElemUnits(1), "mb");
        f.Text9->clear();
        f.Command8->click();
        EXPECT_EQ(xport::XL.Elem.ElemLabel(1), "P");
        // Height above sea level in metres; the text element keeps empty mode and decimals.
        ClickRow(e.selected, 2);
        EXPECT_EQ(f.Frame24->pos(), QPoint(360 / 15, 1320 / 15));
        EXPECT_EQ(f.Frame25->pos(), QPoint(360 / 15, 2760 / 15));
        f.ElemOption[24]->click();
        f.ElemOption[26]->click();
        f.Command8->click();
        EXPECT_EQ(xport::XL.Elem.ElemUnits(3), "m");
        EXPECT_EQ(xport::XL.Elem.ElemMode(3), "MSL");
        ClickRow(e.selected, 3);
        f.Text9->setText("WDIR");
        f.Command8->click();
        EXPECT_EQ(xport::XL.Elem.ElemLabel(4), "WDIR");
        EXPECT_EQ(xport::XL.Elem.ElemMode(4), "");
        EXPECT_EQ(xport::XL.Elem.ElemDecimals(4), "");

        // An options reference from the file: the tall button, the speed group below it, and
        // a target the window does not know.
        xport::XL.Elem.ElemOptionsRef(5) = "F9.9,Wind Profile";
        ClickRow(e.selected, 4);
        EXPECT_TRUE(f.Command7->isVisibleTo(f.ElemPanel));
        EXPECT_EQ(f.Command7->height(), 855 / 15);
        EXPECT_TRUE(f.Command7->text().startsWith("Element Configuration Options"));
        EXPECT_TRUE(f.Command7->text().endsWith("See Wind Profile options"));
        EXPECT_EQ(f.Frame20->y(), (1320 + 855 + 360) / 15);
        prompts.answer(platform::answer::OK);
        f.Command7->click();
        EXPECT_EQ(prompts.asked().back().text, "Problem value = F9.9");
        EXPECT_EQ(prompts.asked().back().title, "Export/Cmd7a");
        xport::XL.Elem.ElemOptionsRef(5).clear();
        // An available row hides the panel.
        ClickRow(e.available, 0);
        EXPECT_TRUE(visible().empty());
        EXPECT_FALSE(f.Text9->isEnabled());
        EXPECT_TRUE(f.Text9->text().isEmpty());
    });
    const auto rows = CsvRows(sheet);
    ASSERT_GE(rows.size(), 4u);
    ASSERT_EQ(rows[2], (std::vector<std::string>{"P", "TF", "HGT", "WDIR", "SPD"}));
    ASSERT_EQ(rows[3].size(), 5u);
    EXPECT_EQ(rows[3][0], "992");
    EXPECT_EQ(rows[3][1], "38.84");  // 3.8 C
}

}  // namespace
}  // namespace velt

namespace velt {
namespace {

// ---- The sounding on display after a command that opens other soundings of its file ----------

struct SecondSounding : SoundingSelector {
    SelectorAnswer ChooseSounding(const std::string&) override { return {2, false}; }
    std::string ChooseScanMode(const std::string&, const std::vector<std::string>&) override { return {}; }
};

// The levels of the sounding on display, as read and as merged for the analysis.
struct ShownLevels {
    long number = 0;
    std::string info;
    std::vector<float> prs, tmp, dpt, spd, allPrs, allTmp;
    std::vector<double> hgt;
    std::vector<int16_t> dir;
    long merged = 0;
    bool operator==(const ShownLevels&) const = default;
};

ShownLevels Shown() {
    ShownLevels s;
    s.number = Index.SoundingNum;
    s.info = Snd.VELTINFO;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        s.prs.push_back(Snd.PRS(i));
        s.tmp.push_back(Snd.TMP(i));
        s.dpt.push_back(Snd.DPT(i));
    }
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        s.hgt.push_back(Snd.HGT(i));
        s.dir.push_back(Snd.DIR(i));
        s.spd.push_back(Snd.SPD(i));
    }
    s.merged = Analysis.AllLvl;
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        s.allPrs.push_back(Analysis.AllPRS(i));
        s.allTmp.push_back(Analysis.AllTMP(i));
    }
    return s;
}

// Runs `drive` on the form called `name` once it is shown modally by what `open` does.
void WhenShown(const char* name, const std::function<void(platform::Form&)>& drive, const std::function<void()>& open) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
        platform::Form* f = platform::Forms::Find(name);
        if (!f) return;
        shown = true;
        drive(*f);
    });
    open();
    EXPECT_TRUE(shown) << name << " was not shown";
}

// Every command that opens other soundings of the loaded file and then the one on display again
// gives that sounding back level for level: the export windows closed or run over all soundings,
// and the same sounding chosen again through File > Open. The IGRA file's winds come by
// pressure, most of them at levels without a temperature.
TEST_F(ExportListRealTest, TheSoundingOnDisplayComesBackLevelForLevel) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    dir.write("user/VELT0.EXL", kSelection);
    SoundingWindow& w = Open();
    SecondSounding second;
    ScopedSelector scope(second);
    prompts.answerFiles({igra});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    ASSERT_EQ(Index.NumVelts, 3);
    ASSERT_EQ(Index.SoundingNum, 2);
    const ShownLevels shown = Shown();
    ASSERT_GT(shown.hgt.size(), shown.prs.size()) << "the case needs winds at levels without a temperature";

    auto menu = [&](const char* item) { return [&w, item] { platform::FindMenuItem(&w, item)->trigger(); }; };
    auto advanced = [](const std::function<void(ExportListForm&)>& act) {
        return [act](platform::Form& f) { act(dynamic_cast<ExportListForm&>(f)); };
    };
    auto classic = [](const std::function<void(DataDumpForm&)>& act) {
        return [act](platform::Form& f) { act(dynamic_cast<DataDumpForm&>(f)); };
    };
    const std::string sheet = dump() + "/all.csv", report = dump() + "/all.txt";
    struct Command {
        const char* what;
        const char* mode;  // the export mode of the Program Options
        const char* form;
        std::function<void(platform::Form&)> drive;
        std::function<void()> open;
    };
    const Command commands[] = {
        {"advanced export, Cancel", "Advanced", "ExportList", advanced([](ExportListForm& f) { f.SSCommand1->click(); }),
         menu("mnuDataDump")},
        {"advanced export, Esc", "Advanced", "ExportList",
         advanced([](ExportListForm& f) { test::PressKey(f, Qt::Key_Escape, QString(QChar(27))); }), menu("mnuDataDump")},
        {"advanced export, the close box", "Advanced", "ExportList", advanced([](ExportListForm& f) { f.close(); }),
         menu("mnuDataDump")},
        {"advanced export of all soundings", "Advanced", "ExportList",
         advanced([&](ExportListForm& f) {
             f.SSOption2->click();
             prompts.answerFiles({sheet});
             prompts.answer(platform::answer::OK);
             f.SSCommand2->click();
         }),
         menu("mnuDataDump")},
        {"classic export, Cancel", "Standard", "DataDump", classic([](DataDumpForm& f) { f.SSCommand3->click(); }),
         menu("mnuDataDump")},
        {"classic export of all soundings", "Standard", "DataDump",
         classic([&](DataDumpForm& f) {
             f.SSOption2->click();
             prompts.answerFiles({report});
             prompts.answer(platform::answer::OK);
             f.SSCommand2->click();
         }),
         menu("mnuDataDump")},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        Pgm.ExportMode = c.mode;
        WhenShown(c.form, c.drive, c.open);
        QApplication::processEvents();
        EXPECT_FALSE(platform::Forms::IsLoaded(c.form));
        EXPECT_FALSE(prompts.pending());
        prompts.clear();
        EXPECT_TRUE(Shown() == shown) << "levels " << Snd.PresLvl << "/" << Snd.WindLvl << ", shown "
                                      << shown.prs.size() << "/" << shown.hgt.size();
    }
    EXPECT_TRUE(fs::exists(sheet));
    // Each sounding the run opened was read as a first open reads it: the second one's block
    // holds the merged levels of the sounding on display.
    const std::string text = ReadAll(report);
    const std::string key = "\"DATA LEVELS = \",";
    const std::size_t first = text.find(key), at = first == std::string::npos ? first : text.find(key, first + 1);
    ASSERT_NE(at, std::string::npos) << text.substr(0, 800);
    EXPECT_EQ(std::stol(text.substr(at + key.size())), shown.merged);
    // The same sounding chosen again in the file's list.
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    EXPECT_TRUE(Shown() == shown) << "levels " << Snd.PresLvl << "/" << Snd.WindLvl;
}

// The export window that the main window's command opens reads its selection files at every
// opening: a change removed and cancelled does not come back, and neither does the window's
// own selection when the file changed meanwhile, however the window was closed.
TEST_F(ExportListRealTest, EveryOpeningReadsTheElementSelectionFileAgain) {
    Index.NumVelts = 1;
    SoundingWindow& w = Open();
    auto openAnd = [&](const std::function<void(ExportListForm&)>& act) {
        WhenShown("ExportList", [&](platform::Form& f) { act(dynamic_cast<ExportListForm&>(f)); },
                  [&w] { platform::FindMenuItem(&w, "mnuDataDump")->trigger(); });
        QApplication::processEvents();
        EXPECT_FALSE(platform::Forms::IsLoaded("ExportList"));
    };
    const std::vector<std::string> three{"Pressure", "Temperature", "Dewpoint"};
    const std::pair<const char*, std::function<void(ExportListForm&)>> closings[] = {
        {"Cancel", [](ExportListForm& f) { f.SSCommand1->click(); }},
        {"Esc", [](ExportListForm& f) { test::PressKey(f, Qt::Key_Escape, QString(QChar(27))); }},
        {"the close box", [](ExportListForm& f) { f.close(); }},
    };
    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.first);
        const std::function<void(ExportListForm&)>& close = closing.second;
        fs::remove(user() + "/VELT0.EXS");
        openAnd([&](ExportListForm& f) {
            SelectionLists& e = *f.Elems;
            ASSERT_EQ(e.selected->count(), 0);
            for (const std::string& n : three) {
                e.available->setCurrentRow(RowOf(e.available, n));
                f.SSCommand10->click();
            }
            f.SSCommand9->click();
            e.selected->setCurrentRow(0);
            f.SSCommand11->click();
            ASSERT_EQ(e.selected->count(), 2);
            close(f);
        });
        // The cancelled removal is not kept: the saved three come back.
        openAnd([&](ExportListForm& f) {
            EXPECT_EQ(Names(f.Elems->selected), three);
            close(f);
        });
        // The file edited meanwhile: its one entry, or none when its count is no number.
        std::string saved = ReadAll(user() + "/VELT0.EXS");
        for (const auto& edit : {std::pair<std::string, std::vector<std::string>>{"1", {"Pressure"}}, {"abc", {}}}) {
            const std::string& count = edit.first;
            const std::vector<std::string>& expected = edit.second;
            const std::size_t from = saved.find("\r\n", saved.find("\r\n") + 2) + 2;
            const std::size_t to = saved.find("\r\n", from);
            saved.replace(from, to - from, count);
            dir.write("user/VELT0.EXS", saved);
            openAnd([&](ExportListForm& f) {
                EXPECT_EQ(Names(f.Elems->selected), expected) << "count " << count;
                EXPECT_EQ(xport::XL.NumSelElements, static_cast<long>(expected.size()));
                close(f);
            });
        }
    }
}

}  // namespace
}  // namespace velt
