// The coded TEMP encoder window, the STANAG window and the data editor they hand their texts
// to, on the bundled sample: what each window shows, refuses and writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/VbDate.h"
#include "core/settings/SystemConfig.h"
#include "diagram/tests/DiagramFixture.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/ToolCommands.h"
#include "output/encoders/CsvExport.h"
#include "output/encoders/EncodeSTANAG.h"
#include "output/encoders/EncodeWmoRun.h"
#include "output/tests/ModelSoundingSupport.h"
#include "output/ui/EncodeCSVForm.h"
#include "output/ui/EncodeSTANAGForm.h"
#include "output/ui/NotePadForm.h"
#include "output/ui/WMOformatterForm.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "sounding/CodedParts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/EncoderFlags.h"
#include "sounding/QuickFiles.h"

namespace velt {
namespace {

class CodedEncoderWindowTest : public test::DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        StandardLayout();
        Reset();
        RegisterEncoderWindows();
        LoadSample();
        Snd.WMO_s.clear();
        Snd.StationID.clear();
        // The save dialog at once: no window waits for a person.
        Sys.PreviewBeforeSave = 0;
        Words.MSG.clear();
    }
    void TearDown() override {
        for (const char* w : {"WMOformatter", "EncodeSTANAG", "NotePad"}) platform::Forms::Unload(w);
        EXPECT_FALSE(prompts.pending());
        Reset();
        DiagramTest::TearDown();
    }
    static void Reset() {
        Encoders = {};
        WmoEncoderHooks = {};
        Stanag = {};
        Sys = {};
        MainWin = {};
        CommandWindows = {};
        ToolWindows = {};
        Export.A_s.clear();
        Modes = {};
    }
    // The level filter stood in for: the run's mark is up while it runs.
    void StubFilter() {
        WmoEncoderHooks.Filter = [this] {
            EXPECT_EQ(Encoders.WMOPending, -1);
            ++filtered;
        };
        WmoEncoderHooks.FilterWinds = [] { return static_cast<const vb::Array2<float>*>(nullptr); };
    }
    WMOformatterForm& OpenWmo() { return platform::Forms::Load<WMOformatterForm>("WMOformatter"); }
    static std::string Status(const WMOformatterForm& f) { return f.Label2->text().toStdString(); }
    long Requests(const std::string& what) const {
        long n = 0;
        for (const std::string& r : services.requests) n += r == what;
        return n;
    }

    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
    long filtered = 0;
};

// ---- The coded TEMP encoder window -----------------------------------------------------------------

TEST_F(CodedEncoderWindowTest, TheDayAndHourProposedAreTheSoundingsOwn) {
    struct Case {
        const char *what, *dtg, *form;
        int16_t obsDay, obsHour;
        const char* proposed;  // empty: the computer's day and hour
    };
    const Case cases[] = {
        {"a dated sounding", "DTG: 2011-05-22 12:00:00", "RAW", -1, -1, "2212"},
        {"a coded message: its date group", "", "CODED", 5, 0, "0500"},
        {"no date at all", "", "RAW", -1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snd.SoundingDTG2 = c.dtg;
        Snd.DataForm_s = c.form;
        Coded.ObsDay = c.obsDay;
        Coded.ObsHour = c.obsHour;
        const std::string before = vb::FormatDate(vb::Now(), "ddhh");
        auto& f = OpenWmo();
        const std::string shown = f.Text1->text().toStdString();
        const std::string after = vb::FormatDate(vb::Now(), "ddhh");
        if (*c.proposed) {
            EXPECT_EQ(shown, c.proposed);
        } else {
            EXPECT_TRUE(shown == before || shown == after) << shown;
        }
        f.Command2->click();
        ASSERT_FALSE(platform::Forms::IsLoaded("WMOformatter"));
    }
    Coded = {};
}

TEST_F(CodedEncoderWindowTest, TheWmoWindowShowsTheSoundingOnItsStationPages) {
    Snd.SoundingDTG2 = "DTG: 2026-04-15 21:00:00";  // the sample's own date
    auto& f = OpenWmo();
    EXPECT_EQ(f.windowTitle().toStdString(), " WMO Encoder");
    ASSERT_EQ(f.SSTab1->count(), 4);
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(f.SSTab1->tabText(page).toStdString(), (std::vector<std::string>{"Land", "Mobile", "Ship", "Batch"})[page]);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(f.SSCommand1->isEnabled());
    EXPECT_TRUE(f.Command1->isEnabled());
    // No number of its own: the stored one; the day and hour of the sounding; its position.
    EXPECT_EQ(f.Text2->text().toStdString(), "00000");
    EXPECT_EQ(f.Text1->text().toStdString(), "1521");
    // The sample's position is 36 deg 18 min N, 97 deg 12 min W.
    EXPECT_EQ(f.Text6->text().toStdString(), "36.3");
    EXPECT_EQ(f.Text11->text().toStdString(), "97.2");
    EXPECT_EQ(f.Text9->text().toStdString(), "350");
    EXPECT_TRUE(f.Option7->isChecked());
    EXPECT_TRUE(f.Option3->isChecked() && f.Option12->isChecked());
    EXPECT_TRUE(f.Option5->isChecked() && f.Option14->isChecked());
    // The ship page's hemisphere buttons set the hemispheres the station is coded with.
    f.Option11->click();
    f.Option13->click();
    EXPECT_EQ(f.encoder().LatHem, "S");
    EXPECT_EQ(f.encoder().LonHem, "E");
    EXPECT_TRUE(f.Option4->isChecked() && f.Option6->isChecked());
    // Entering the day/hour, WMO number or file-name box selects its text from the caret on.
    for (QLineEdit* b : {f.Text1, f.Text2, f.Text4}) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->setText("12345");
        b->setCursorPosition(2);
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(b, &in);
        QApplication::processEvents();
        EXPECT_EQ(b->selectedText().toStdString(), "345");
    }
    // Esc closes the window like Cancel.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    QApplication::sendEvent(&f, &esc);
    EXPECT_FALSE(platform::Forms::IsLoaded("WMOformatter"));
}

TEST_F(CodedEncoderWindowTest, TheWmoWindowRefusesBadEntriesWithItsTextsAndTheBlip) {
    StubFilter();
    auto& f = OpenWmo();
    struct DayHour {
        const char* text;
        bool good;
    };
    for (const DayHour d : {DayHour{"3212", false}, DayHour{"0525", false}, DayHour{"0012", false},
                            DayHour{"0522", true}}) {
        SCOPED_TRACE(d.text);
        f.Text1->setText(d.text);
        const long beeps = Requests("Beep");
        EXPECT_EQ(f.Text1_Validate(), d.good);
        EXPECT_EQ(f.Label6->isHidden(), d.good);
        EXPECT_EQ(Requests("Beep"), beeps + (d.good ? 0 : 1));
    }

    const std::string blip = "PlaySound " + Paths.DriveP + "blip.wav";
    struct Entry {
        int page;
        std::vector<std::pair<QLineEdit*, const char*>> boxes;
        const char* status;
    };
    const std::vector<Entry> entries = {
        {0, {{f.Text2, "1234"}}, "Warning: The WMO number is not in the Locator file.\rSurface elevation"},
        {0, {{f.Text2, ""}}, "Warning ... Without a valid WMO number,\rSurface elevation"},
        {1, {{f.Text5, "ABCD"}, {f.Text6, "91"}, {f.Text7, "100"}, {f.Text9, "10"}}, "Latitude value is out or range."},
        {1, {{f.Text6, "91"}, {f.Text7, "181"}}, "Longitude value is out or range."},
        {1, {{f.Text5, "AB1D"}, {f.Text6, "12.3"}, {f.Text7, "45.6"}}, "Site ID must be 4 alpha-characters long.\r"},
        {1, {{f.Text5, "ABCD"}, {f.Text9, "1e3"}}, "Elevation data can only be numeric values.\r"},
        {2, {{f.Text13, "AB1"}, {f.Text12, "12.3"}, {f.Text11, "45.6"}},
         "Site ID must be 4-5 alpha-numeric characters long.\r"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.status);
        f.SSTab1->setCurrentIndex(e.page);
        for (const auto& [box, text] : e.boxes) box->setText(text);
        const long blips = Requests(blip);
        f.Command1_Click();
        EXPECT_EQ(Status(f).rfind(e.status, 0), 0u) << Status(f);
        EXPECT_TRUE(f.Label2->isVisibleTo(&f));
        EXPECT_GE(Requests(blip), blips + 1);
        EXPECT_EQ(filtered, 0);
        ASSERT_TRUE(platform::Forms::IsLoaded("WMOformatter"));
    }
    // A mobile identifier typed in lower case becomes upper case when the box is left.
    f.Text5->setText("wxyz");
    emit f.Text5->editingFinished();
    EXPECT_EQ(f.Text5->text().toStdString(), "WXYZ");
    // A bad character in the batch file-name mask is named.
    prompts.answer(1);
    f.Text4->setText("WMO*.TXT");
    EXPECT_FALSE(f.Text4_Validate());
    EXPECT_EQ(prompts.asked().at(0).title, "Bad character found");
    EXPECT_EQ(prompts.asked().at(0).text, "The  *  character can not be used in the filename.");
}

TEST_F(CodedEncoderWindowTest, AnEncodeRunWritesTheTypedLandNumberAsFiveCharactersAndRestoresOnlyAfterIt) {
    StubFilter();
    // The sounding as loaded, then edited and not saved.
    std::string interactive = kInteractiveFile;
    SaveRAWquick(interactive);
    const std::string loaded = Snd.VELTINFO;
    Snd.VELTINFO = "edited";
    MainWin.SoundingAltered = -1;

    // Closed without encoding: the edits stay.
    auto& first = OpenWmo();
    first.Command2->click();
    ASSERT_FALSE(platform::Forms::IsLoaded("WMOformatter"));
    EXPECT_EQ(Snd.VELTINFO, "edited");
    EXPECT_EQ(MainWin.SoundingAltered, -1);

    // Encoded: land station 01001 of the shipped list typed as 1001, knots, day 05 hour 22; the
    // sonde section's launch time is the sounding's.
    Snd.SondeGroup_s = "00400";
    Snd.SoundingDTG2 = "DTG: 2026-04-15 21:07:00";
    auto& f = OpenWmo();
    f.Text2->setText("1001");
    f.Text1->setText("0522");
    f.Option1->click();
    EXPECT_FALSE(f.Check1->isChecked());  // no preview: the save dialog at once
    const std::string saved = scratch.path() + "/wmo.txt";
    prompts.answerFiles({saved});
    f.Command1_Click();
    EXPECT_EQ(filtered, 1);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
    EXPECT_EQ(prompts.asked()[0].title, "*.txt|*.txt|*.*|*.*");
    const std::string text = test::ReadAll(saved);
    ASSERT_GE(text.size(), 18u);
    EXPECT_EQ(text.substr(0, 10), "TTAA  5522");
    EXPECT_EQ(text.substr(11, 7), " 01001 ");
    EXPECT_NE(text.find("\r\nTTBB  5522/ 01001 "), std::string::npos);
    EXPECT_NE(text.find("31313 00400 82107="), std::string::npos);
    EXPECT_EQ(Snd.WMO_s, "1001");
    EXPECT_EQ(Encoders.WMOPending, 0);
    EXPECT_FALSE(platform::Forms::IsLoaded("WMOformatter"));
    // After its run the window put the sounding back as it was loaded.
    EXPECT_EQ(Snd.VELTINFO, loaded);
    EXPECT_EQ(MainWin.SoundingAltered, 0);
}

TEST_F(CodedEncoderWindowTest, ASoundingWithASingleTemperatureLevelIsRefusedWithItsReason) {
    StubFilter();
    // A surface observation and pilot winds above it: part A has nothing to carry below ground.
    test::SetAnalysedSounding({{972, 24.4f, 21.2f, 1171, 170, 12}, {0, 0, 0, 3000, 185, 25}, {0, 0, 0, 5000, 210, 40}});
    auto& f = OpenWmo();
    f.Option1->click();
    f.Text2->setText("72357");
    f.Text1->setText("0512");
    f.Command1->click();
    EXPECT_EQ(Status(f), "The sounding has too few temperature levels (1; a coded TEMP needs at least 2).");
    EXPECT_EQ(Requests("PlaySound " + Paths.DriveP + "blip.wav"), 1);
    // Nothing was filtered, asked or written, and the window stays with its buttons.
    EXPECT_EQ(filtered, 0);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Encoders.WMOPending, 0);
    ASSERT_TRUE(platform::Forms::IsLoaded("WMOformatter"));
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_TRUE(f.Command2->isEnabled());
}

// A sounding of winds only whose winds reach no height the PILOT parts report: no message goes
// to the editor, the window says why and stays.
TEST_F(CodedEncoderWindowTest, ASoundingOfWindsOnlyWithNothingToCodeIsToldAndNotSaved) {
    StubFilter();
    ClearData();
    Snd = {};
    Snd.VELTNAME = "SODAR.TXT";
    Snd.WindLvl = 2;
    Snd.HGT.redim(2);
    Snd.DIR.redim(2);
    Snd.SPD.redim(2);
    Snd.HGT(1) = 100;
    Snd.HGT(2) = 200;
    Snd.DIR(1) = 270;
    Snd.DIR(2) = 280;
    Snd.SPD(1) = 10;
    Snd.SPD(2) = 12;
    auto& f = OpenWmo();
    f.Option1->click();
    f.Text2->setText("72357");
    f.Text1->setText("0512");
    f.Command1->click();
    EXPECT_EQ(filtered, 1);
    EXPECT_EQ(Status(f),
              "The sounding has no temperature levels, and none of its winds stands at the surface or at a height the "
              "PILOT parts report, up to its top.");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(Export.A_s.empty());
    EXPECT_EQ(Encoders.WMOPending, 0);
    EXPECT_TRUE(platform::Forms::IsLoaded("WMOformatter"));
}

TEST_F(CodedEncoderWindowTest, TheBatchPageTestsAndKeepsTheSettingsTheBatchExportUses) {
    StubFilter();
    Words.MSG = "from DownloadTimerForm";
    auto& f = OpenWmo();
    EXPECT_TRUE(f.batchMode());
    EXPECT_EQ(Words.MSG, "");
    EXPECT_EQ(f.SSTab1->currentIndex(), 3);
    EXPECT_TRUE(f.SSCommand1->isEnabled());
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Check1->isEnabled());
    EXPECT_EQ(f.Text5->text().toStdString(), "----");

    // A mobile station with the placeholder identifier: the error, and the batch reminder.
    f.SSOption2->click();
    prompts.answer(1);
    f.SSCommand1_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Parameter error . . .");
    EXPECT_EQ(prompts.asked()[0].text,
              "Fix error before returning to the <Batch> tab.\r\n\r\nError is stated at bottom of Encoder form.");
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_EQ(Status(f), "Site ID must be 4 alpha-characters long.\r");

    f.Text5->setText("WXYZ");
    f.Text6->setText("12.3");
    f.Text7->setText("45.6");
    f.Text9->setText("1609");
    prompts.clear();
    prompts.answer(1);
    f.SSCommand1_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Test successful");
    EXPECT_EQ(prompts.asked()[0].text, "All <Mobile> parameters meet system requirements.");
    EXPECT_EQ(f.SSTab1->currentIndex(), 3);
    EXPECT_EQ(filtered, 0);
    f.Command5->click();
    ASSERT_FALSE(platform::Forms::IsLoaded("WMOformatter"));

    // The batch export codes the mobile station the Batch page set up.
    Snd.SoundingDTG2 = "DTG: 2026-04-15 21:00:00";
    Sys.WMOEncodeFolder = scratch.path();
    Sys.WMOFileMask_s = "OUT_@D@H.TXT";
    ExportAndEncodeWMO();
    EXPECT_EQ(filtered, 1);
    EXPECT_EQ(Words.MSG, "OUT_1521.TXT");
    const std::string text = test::ReadAll(scratch.path() + "/OUT_1521.TXT");
    ASSERT_GE(text.size(), 42u);
    EXPECT_EQ(text.substr(0, 16), "IIAA  WXYZ  6521");
    EXPECT_EQ(text.substr(18, 24), "99123 70456 04125 16091 ");
}

TEST_F(CodedEncoderWindowTest, TheBatchRouteRunsTheMainWindowsLevelFilterWithoutAQuestion) {
    // The program's own filter and wind table; the strict prompts fail the test on any box.
    Snd.SoundingDTG2 = "DTG: 2026-04-15 21:00:00";
    Snd.SondeGroup_s = "00400";
    Snd.WMO_s = "72357";
    Sys.WMOEncodeFolder = scratch.path();
    Sys.WMOFileMask_s = "WMO_@ICAO_@Y@M@D_@H@N.TXT";
    const long levels = Snd.PresLvl, winds = Snd.WindLvl;
    const float top = Snd.PRS(Snd.PresLvl), cape = Analysis.CAPEplus;
    ExportAndEncodeWMO();
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(Words.MSG, "WMO_20260415_2100.TXT");
    // The batch run's later exports get the sounding as it was, not the filtered copy.
    EXPECT_EQ(Snd.PresLvl, levels);
    EXPECT_EQ(Snd.WindLvl, winds);
    EXPECT_EQ(Snd.PRS(Snd.PresLvl), top);
    EXPECT_EQ(Snd.SoundingDTG2, "DTG: 2026-04-15 21:00:00");
    EXPECT_EQ(Analysis.CAPEplus, cape);
    // The restored sounding is drawn whole again: the diagram's filter word comes back too.
    EXPECT_EQ(Display.FilteredFlag, 0);
    EXPECT_EQ(MainWin.SoundingAltered, 0);
    EXPECT_EQ(Modes.EncodingWMO, 0);
    const std::string text = test::ReadAll(scratch.path() + "/WMO_20260415_2100.TXT");
    // The sonde group survives the filter; the PILOT part has the filter's fixed-height winds.
    std::string groups = text;
    for (std::size_t at = groups.find("\r\n"); at != std::string::npos; at = groups.find("\r\n", at))
        groups.erase(at, 2);  // a line ends with the blank after its last group
    EXPECT_TRUE(groups.ends_with(" 31313 00400 82100=")) << text.substr(text.size() - 30);
    EXPECT_TRUE(text.ends_with("=\r\n"));
    EXPECT_NE(text.find("\r\nPPBB  6521/ 72357 9"), std::string::npos);
}

// ---- The STANAG window ---------------------------------------------------------------------------

TEST_F(CodedEncoderWindowTest, TheStanagWindowStartsUntickedAndFollowsItsBoxes) {
    auto& f = platform::Forms::Load<EncodeSTANAGForm>("EncodeSTANAG");
    EXPECT_EQ(f.windowTitle().toStdString(), " STANAG / NATO Encoders");
    for (QCheckBox* b : f.SSCheck) EXPECT_FALSE(b->isChecked());
    EXPECT_FALSE(f.Check2->isChecked());
    EXPECT_FALSE(f.Command1->isEnabled());
    EXPECT_FALSE(f.Combo1->isEnabled());
    ASSERT_EQ(f.Combo1->count(), 10);
    EXPECT_EQ(f.Combo1->itemText(9).toStdString(), "12");
    EXPECT_TRUE(f.SSCheck[6]->isEnabled() && f.SSCheck[7]->isEnabled());
    EXPECT_EQ(Stanag.TableSize, 15);

    // The duration list serves the four coded messages alone.
    f.SSCheck[2]->click();
    EXPECT_TRUE(f.Combo1->isEnabled() && f.Label1_0->isEnabled() && f.Label1_1->isEnabled());
    EXPECT_TRUE(f.Command1->isEnabled());
    f.SSCheck[0]->click();
    f.SSCheck[2]->click();
    EXPECT_FALSE(f.Combo1->isEnabled());
    for (const auto& [index, digit] : std::vector<std::pair<int, std::string>>{{9, "9"}, {5, "5"}, {0, "0"}}) {
        f.Combo1_Click(index);
        EXPECT_EQ(Stanag.DurationCode, digit);
    }

    // Encode with nothing ticked: the thump, and the window stays.
    f.SSCheck[0]->click();
    f.Command1_Click();
    EXPECT_EQ(Requests("PlaySound " + Paths.DriveP + "thump.wav"), 1);
    EXPECT_TRUE(platform::Forms::IsLoaded("EncodeSTANAG"));
    EXPECT_TRUE(prompts.asked().empty());
    f.Command2->click();
    EXPECT_FALSE(platform::Forms::IsLoaded("EncodeSTANAG"));
    EXPECT_EQ(Stanag.TableSize, 0);

    // Without a complete tables file the window says so and offers no ballistic messages.
    Paths.DriveP = scratch.path() + "/";
    prompts.answer(1);
    auto& g = platform::Forms::Load<EncodeSTANAGForm>("EncodeSTANAG");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "STANAG weighting tables");
    EXPECT_FALSE(g.SSCheck[6]->isEnabled());
    EXPECT_FALSE(g.SSCheck[7]->isEnabled());
    EXPECT_TRUE(g.SSCheck[2]->isEnabled());
}

TEST_F(CodedEncoderWindowTest, StanagMessagesGoToTheEditorOneByOneOrConsolidatedInTheTablesOrder) {
    Snd.SoundingDTG2 = "DTG: 2026-04-15 21:00:00";
    const auto run = [&](bool consolidate, const std::vector<std::string>& files) {
        auto& f = platform::Forms::Load<EncodeSTANAGForm>("EncodeSTANAG");
        for (int box : {1, 3, 4}) f.SSCheck[box - 1]->click();
        if (consolidate) f.Check2->click();
        prompts.clear();
        prompts.answerFiles(files.empty() ? std::vector<std::string>{} : std::vector<std::string>{files[0]});
        for (std::size_t i = 1; i < files.size(); ++i) prompts.answerFiles({files[i]});
        f.Command1_Click();
    };
    const std::string dir = scratch.path() + "/";
    run(false, {dir + "1.txt", dir + "2.txt", dir + "3.txt"});
    EXPECT_FALSE(platform::Forms::IsLoaded("EncodeSTANAG"));
    EXPECT_EQ(Encoders.STANAGPending, 0);
    ASSERT_EQ(prompts.asked().size(), 3u);
    const std::string cm = test::ReadAll(dir + "1.txt"), table = test::ReadAll(dir + "2.txt"),
                      fm = test::ReadAll(dir + "3.txt");
    // The fixed order: the coded METCM first, then the table, then METFM.
    EXPECT_EQ(cm.rfind("METCM", 0), 0u);
    EXPECT_EQ(table.rfind("METCM output", 0), 0u);
    EXPECT_EQ(fm.rfind("METFM", 0), 0u);

    run(true, {dir + "all.txt"});
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(test::ReadAll(dir + "all.txt"), cm + "\r\n\r\n" + table + "\r\n\r\n" + fm + "\r\n\r\n");

    // A save that is not made keeps the window open for another try.
    run(true, {});
    EXPECT_TRUE(platform::Forms::IsLoaded("EncodeSTANAG"));
    EXPECT_EQ(Encoders.STANAGPending, -1);
}

TEST_F(CodedEncoderWindowTest, AStanagRunOnASoundingWithoutDateKeepsItWithoutOne) {
    Snd.SoundingDTG2.clear();
    auto& f = platform::Forms::Load<EncodeSTANAGForm>("EncodeSTANAG");
    for (int box : {3, 1}) f.SSCheck[box - 1]->click();
    f.Check2->click();
    const std::string saved = scratch.path() + "/both.txt";
    prompts.answerFiles({saved});
    f.Command1_Click();
    EXPECT_EQ(Snd.SoundingDTG2, "");
    // Both messages carry the one clock time of the run: the day of the computer's date.
    const std::string text = test::ReadAll(saved);
    const std::vector<std::string> lines = test::TextLines(text);
    ASSERT_GE(lines.size(), 2u);
    const std::size_t table = text.find("Date: ");
    ASSERT_NE(table, std::string::npos);
    EXPECT_EQ(lines[1].substr(0, 2), text.substr(table + 6, 2));
}

// ---- The data editor -------------------------------------------------------------------------------

TEST_F(CodedEncoderWindowTest, TheDataEditorShowsAnEncodedTextUnderItsEncodersHeading) {
    struct Case {
        int16_t EncoderRunFlags::*flag;
        const char *heading, *status, *filter;
    };
    for (const Case c : {Case{&EncoderRunFlags::WMOPending, "WMO Encoded Sounding", "", "*.txt|*.txt|*.*|*.*"},
                         Case{&EncoderRunFlags::STANAGPending, "", "STANAG Encoded Sounding", "*.txt|*.txt|*.*|*.*"},
                         Case{&EncoderRunFlags::BUFKITPending, "", "", "*.buf|*.buf|*.*|*.*"}}) {
        SCOPED_TRACE(c.filter);
        Encoders = {};
        Encoders.*c.flag = -1;
        Export.A_s = "TTAA  55221 74004=";
        auto& f = platform::Forms::Load<NotePadForm>("NotePad");
        EXPECT_EQ(f.Text1->toPlainText().toStdString(), "TTAA  55221 74004=");
        EXPECT_EQ(f.Heading->text().toStdString(), c.heading);
        EXPECT_EQ(f.Heading->isHidden(), c.heading[0] == 0);
        EXPECT_EQ(f.StatusLine->text().toStdString(), c.status);
        EXPECT_EQ(Encoders.EditorCancelled, 0);
        // Closed without saving: the hand-over is cancelled.
        f.mnuExit->click();
        EXPECT_EQ(Encoders.EditorCancelled, -1);
        EXPECT_EQ(Words.MSG, "CancelNotePad");
        // Saved: the pending encoder's filter, the text as shown.
        auto& g = platform::Forms::Load<NotePadForm>("NotePad");
        const std::string saved = scratch.path() + "/edited.txt";
        prompts.clear();
        prompts.answerFiles({saved});
        g.Text1->setPlainText("TTAA  55221 74004=\nchanged");
        g.Text1->document()->setModified(true);
        g.mnuSaveAs_Click();
        EXPECT_EQ(prompts.asked().at(0).title, c.filter);
        EXPECT_EQ(test::ReadAll(saved), "TTAA  55221 74004=\r\nchanged");
        EXPECT_EQ(Encoders.EditorCancelled, 0);
        EXPECT_FALSE(platform::Forms::IsLoaded("NotePad"));
    }
}

}  // namespace
}  // namespace velt
