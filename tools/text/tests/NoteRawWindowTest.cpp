// The raw data editor on the real main window (offscreen), over a RAW file made of the first
// levels of the real Norman 2011-05-22 12Z sounding: what the grids show in every unit, what the
// entry checks refuse, the level commands, the station page, and what the saves write.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/RawEditorDefaults.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "diagram/ReferenceCurves.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MergeCommands.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/tests/support/QtTestSupport.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "core/settings/DiagramConfig.h"
#include "platform/Colors.h"
#include "xsection/SectionComposite.h"
#include "xsection/SectionState.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"
#include "tools/text/ui/NotePadWindow.h"
#include "tools/text/ui/NoteRawWindow.h"
#include "tools/text/ui/SupplementalWindow.h"
#include "tools/text/MergeStdDev.h"
#include "tools/text/ui/ReportWindows.h"
#include "platform/RecordingSurface.h"
#include "core/DiagramLayout.h"
#include "core/DrawState.h"
#include "sounding/DropsondeMarks.h"
#include "tools/printing/tests/PrintDialogDriver.h"
#include "core/PrintHooks.h"
#include <QProcess>

namespace velt {
namespace {

namespace fs = std::filesystem;
namespace answer = platform::answer;
using test::ReadAll;

std::string Text(const QWidget* w) {
    if (auto* e = dynamic_cast<const QLineEdit*>(w)) return platform::FromQString(e->text());
    if (auto* l = dynamic_cast<const QLabel*>(w)) return platform::FromQString(l->text());
    return platform::FromQString(w->windowTitle());
}

// The Wyoming rows that carry every column: pressure, height, temperature, dew point, direction, speed.
struct WyomingRow {
    float p, z, t, td;
    int dir;
    float spd;
};
std::vector<WyomingRow> WyomingRows(const std::string& path) {
    std::ifstream in(path);
    std::vector<WyomingRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::vector<double> v;
        double x;
        while (s >> x) v.push_back(x);
        if (v.size() == 11) rows.push_back({float(v[0]), float(v[1]), float(v[2]), float(v[3]), int(v[6]), float(v[7])});
    }
    return rows;
}

class NoteRawTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        // The tests edit the first levels of the real Norman sounding; a fixture below that types
        // its own says so.
        if (readsRealFiles) {
            VELT_SKIP_WITHOUT_REAL_DATA();
        }
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const std::string& f : {Paths.DriveP + "help", Paths.DriveUser, Paths.DriveD}) fs::create_directories(f);
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        Start.PrinterName = "Printer";
        RegisterNoteRaw();
    }
    void TearDown() override {
        Words.MSG = "Erasing";
        platform::Forms::Unload("NoteRaw");
        CloseSoundingWindow();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Reset();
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
        FileCmd = {};
        Sys = {};
        RawEd = {};
        NotePadState = {};
        NoteRawState = {};
        NotePadLinks = {};
        CommandWindows.NoteRaw = CommandWindows.UnloadNoteRaw = nullptr;
        ToolWindows.PrintNoteRaw = nullptr;
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }

    bool readsRealFiles = true;

    // The first n levels of the real sounding as a RAW file in the data folder, heights above
    // the station (the first level), winds at every level.
    std::string OunFixture(int n, float without = 0) {
        const std::string sample = test::RealSample("wyoming/OUN_2011052212.txt");
        std::vector<WyomingRow> rows = WyomingRows(sample);
        std::erase_if(rows, [without](const WyomingRow& r) { return r.p == without; });
        EXPECT_GE(static_cast<int>(rows.size()), n) << sample;
        ClearData();
        Snd.PresLvl = Snd.WindLvl = static_cast<int16_t>(n);
        for (auto* a : {&Snd.PRS, &Snd.TMP, &Snd.DPT, &Snd.SPD}) a->redim(n);
        Snd.HGT.redim(n);
        Snd.DIR.redim(n);
        for (int i = 1; i <= n; ++i) {
            const WyomingRow& r = rows[static_cast<std::size_t>(i - 1)];
            Snd.PRS(i) = r.p, Snd.TMP(i) = r.t, Snd.DPT(i) = r.td;
            Snd.HGT(i) = r.z - rows[0].z, Snd.DIR(i) = static_cast<int16_t>(r.dir), Snd.SPD(i) = r.spd;
        }
        Snd.ElevM = rows[0].z;
        Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
        Snd.LatDM = 35.18, Snd.LonDM = 97.44;
        Snd.LatHem = "N", Snd.LonHem = "W";
        const std::string path = Paths.DriveD + "OUN_2011052212.raw";
        EXPECT_TRUE(SaveRAW(path, 0, 0, 0, 0, 0));
        ClearData();
        Snd = {};
        return path;
    }
    // The fixture loaded as the current sounding, as File > Open leaves it.
    void LoadFixture(int n) {
        Paths.DriveFileName = OunFixture(n);
        LoadRAW("");
        Snd.VELTNAME = "OUN_2011052212.raw";
        Paths.DataFileName = Snd.VELTNAME;
        Load.FileFormat = "RAW";
    }

    // Shows the editor (modal) by `open`; `inside` runs once it is visible and active.
    bool WhileShown(const std::function<void()>& open, const std::function<void(NoteRaw&)>& inside) {
        bool seen = false;
        int waits = 0;
        std::function<void()> look = [&] {
            auto* f = dynamic_cast<NoteRaw*>(platform::Forms::Find("NoteRaw"));
            if (!f || !f->isVisible() || (!f->isActiveWindow() && ++waits < 50)) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*f);
            if (platform::Forms::Find("NoteRaw") == f && f->isVisible()) {
                Words.MSG = "Erasing";
                platform::Forms::Unload("NoteRaw");
            }
        };
        QTimer::singleShot(10, look);
        open();
        return seen;
    }
    bool Editor(const std::function<void(NoteRaw&)>& inside) {
        return WhileShown([] { CommandWindows.NoteRaw(); }, inside);
    }

    static std::string Row(NoteRaw& w, QTableWidget* g, int r) {
        return w.Cell(g, r, 1) + " " + w.Cell(g, r, 2) + " " + w.Cell(g, r, 3);
    }
    static std::string Column(NoteRaw& w, QTableWidget* g, int c, int rows) {
        std::string s;
        for (int r = 0; r < rows; ++r) s += (r ? " " : "") + w.Cell(g, r, c);
        return s;
    }
    // One entry as the user makes it: the editor opened on the cell, the text typed, Enter.
    static void Enter(NoteRaw& w, QTableWidget* g, int row, int col, const std::string& text) {
        g->setCurrentCell(row, col);
        w.ActiveGrid = g;
        QLineEdit* editor = g == w.Grid1 ? w.PText : w.HText;
        w.GrdKeyPress(0, editor);
        editor->setText(platform::ToQString(text));
        w.ChangeData();
        w.Text_KeyPress(editor, platform::key::Return);
    }
    // Keys as typed on the widget that has them.
    static void Keys(QWidget* target, const std::string& text) {
        for (char c : text) {
            const int key = c == '\r' ? Qt::Key_Return : 0;
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, c == '\r' ? QString("\r") : QString(QChar(c)));
            QApplication::sendEvent(target, &down);
        }
    }
    static void Choose(NoteRaw& w, int option) { w.Option[static_cast<std::size_t>(option)]->click(); }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
};

TEST_F(NoteRawTest, TheRealSoundingOpensFromTheMainWindowAndShowsEveryUnit) {
    const std::string fixture = OunFixture(3);
    RegisterSoundingWindow();
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({fixture});
    platform::FindMenuItem(&main, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.PresLvl, 3) << Words.StoredError;
    prompts.clear();

    const auto edit = [&] { platform::FindMenuItem(&main, "mnuEditFile")->trigger(); };
    EXPECT_TRUE(WhileShown(edit, [&](NoteRaw& w) {
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_TRUE(w.Option[6]->isChecked());  // 936.9 mb: "Decimal" without a question
        EXPECT_EQ(Row(w, w.Grid1, 0), "966.0 22.2 21.0");
        EXPECT_EQ(Row(w, w.Grid1, 1), "953.0 21.4 20.7");
        EXPECT_EQ(Row(w, w.Grid1, 2), "936.9 20.8 20.5");
        EXPECT_EQ(Row(w, w.Grid2, 0), "0 180 7.0");
        EXPECT_EQ(Row(w, w.Grid2, 1), "117 184 16.0");
        EXPECT_EQ(Row(w, w.Grid2, 2), "265 190 28.0");
        EXPECT_EQ(w.Grid1->rowCount(), 4);
        EXPECT_EQ(w.Cell(w.Grid1, 3, 0), "4");
        EXPECT_EQ(Text(w.Label3), "Levels: 3");
        EXPECT_EQ(Text(w.Label4), "Levels: 3");
        EXPECT_EQ(Text(&w), " VELT Raw Format  -  OUN_2011052212.raw");

        Choose(w, 2);  // deg F
        EXPECT_EQ(Row(w, w.Grid1, 0), "966.0 72.0 69.8");
        EXPECT_EQ(Text(w.PTPanel[1]), "T (\xB0" "F)");
        Choose(w, 4);  // T-Td
        EXPECT_EQ(w.Cell(w.Grid1, 0, 3), "2.2");
        EXPECT_EQ(Text(w.PTPanel[2]), "T-Td (\xB0" "F)");
        Choose(w, 7);  // MSL
        EXPECT_EQ(Column(w, w.Grid2, 1, 3), "345 462 610");
        Choose(w, 10);  // feet
        EXPECT_EQ(Column(w, w.Grid2, 1, 3), "1132 1516 2001");
        EXPECT_EQ(Text(w.HTPanel[0]), "MSL (ft)");
        Choose(w, 12);  // m/s
        EXPECT_EQ(Column(w, w.Grid2, 3, 3), "3.6 8.2 14.4");
        Choose(w, 11);
        EXPECT_EQ(Column(w, w.Grid2, 3, 3), "7.0 16.0 28.0");
        EXPECT_EQ(NotePadState.DataAltered, 0);
        w.mnuExit->trigger();
    }));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_FALSE(platform::Forms::IsLoaded("NoteRaw"));
    // The choices stay for the next start.
    EXPECT_EQ(RawEd.EditorTempUnits_s, "\xB0" "F");
    EXPECT_EQ(RawEd.EditorHeightUnits_s, "(ft)");
}


TEST_F(NoteRawTest, TheSavesWriteTheLayoutsAndTheConsistencyCheckKeepsAppendedLevels) {
    LoadFixture(3);
    const std::string fiveX = Paths.DriveD + "oun5x.dat";
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        prompts.answerFiles({fiveX});
        w.mnuSave50->trigger();
    }));
    EXPECT_FALSE(platform::Forms::IsLoaded("NoteRaw"));
    const std::string text = ReadAll(fiveX);
    EXPECT_EQ(text.rfind("\"VELT 6.9\",\"72357 OUN Norman Observations at 12Z 22 May 2011\",1,3,3\r\n"
                         "35.1048,\"N\",97.2624,\"W\",345\r\n",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find(",0,\"\",\"\"\r\n966,22.2,21\r\n"), std::string::npos) << text;
    // Nothing was changed: the opener is not asked to reload.
    EXPECT_EQ(FileCmd.ReplotNeeded, 0);
    Paths.DriveFileName = fiveX;
    LoadRAW("");
    ASSERT_EQ(Snd.PresLvl, 3);
    ASSERT_EQ(Snd.WindLvl, 3);
    EXPECT_EQ(Snd.PRS(3), 936.9f);
    EXPECT_EQ(Snd.DPT(2), 20.7f);
    EXPECT_DOUBLE_EQ(Snd.HGT(3), 265);
    EXPECT_EQ(Snd.SPD(2), 16.0f);

    // Appended 900 mb, then 953 made 930: refused; 930 made 950: four levels written.
    LoadFixture(3);
    prompts.clear();
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        Enter(w, w.Grid1, 3, 1, "900");
        Enter(w, w.Grid1, 3, 2, "19");
        Enter(w, w.Grid1, 3, 3, "18");
        EXPECT_EQ(Snd.PresLvl, 4);
        Enter(w, w.Grid1, 1, 1, "930");
        EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
        prompts.answer(answer::OK);
        w.mnuSave->trigger();
        ASSERT_EQ(prompts.messages().size(), 1u);
        EXPECT_EQ(prompts.messages()[0],
                  "PRESSURE/Temperature data is vertically inconsistent.\r\n\r\nCorrect problem before continuing.");
        EXPECT_EQ(prompts.asked()[0].title, "OUN_2011052212.raw");
        EXPECT_EQ(Words.MSG, "Cancel");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Snd.PresLvl, 4);
        Enter(w, w.Grid1, 1, 1, "950");
        w.mnuSave->trigger();
    }));
    EXPECT_EQ(FileCmd.ReplotNeeded, -1);
    Paths.DriveFileName = Paths.DriveD + "OUN_2011052212.raw";
    LoadRAW("");
    ASSERT_EQ(Snd.PresLvl, 4);
    EXPECT_EQ(Snd.PRS(2), 950.0f);
    EXPECT_EQ(Snd.PRS(4), 900.0f);
    EXPECT_EQ(Snd.DPT(4), 18.0f);

    // An unknown elevation is -999 in the 5x layout.
    LoadFixture(3);
    Snd.ElevUnknown = 1;
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        prompts.answerFiles({fiveX});
        w.mnuSave50->trigger();
    }));
    EXPECT_NE(ReadAll(fiveX).find("\"W\",-999\r\n"), std::string::npos);
}

// A sounding typed in from nothing.
class NoteRawNewSoundingTest : public NoteRawTest {
protected:
    NoteRawNewSoundingTest() { readsRealFiles = false; }
};

TEST_F(NoteRawNewSoundingTest, ANewSoundingIsTypedAndSavedThroughTheDialog) {
    std::vector<std::string> recent;
    NotePadLinks.MakeRecentFiles = [&](const std::string& path) { recent.push_back(path); };
    prompts.clear();
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        EXPECT_EQ(w.Grid1->rowCount(), 24);
        EXPECT_EQ(w.Grid2->rowCount(), 24);
        EXPECT_EQ(Text(w.NSBox), "N");
        EXPECT_EQ(Text(w.EWBox), "W");
        EXPECT_FALSE(w.mnuSave->isEnabled());
        EXPECT_EQ(Text(&w), " VELT Raw Format - New Sounding  -  ");
        // Typed on the grid: 850, Enter, 15, Enter, 10, Enter.
        w.Grid1->setFocus();
        w.Grid1->setCurrentCell(0, 1);
        // Opening the editor with the cell's text is no edit; the first typed key is, and
        // the File menu waits for the commit.
        w.Grid_DblClick(w.Grid1);
        EXPECT_FALSE(w.PText->isHidden());
        EXPECT_EQ(NotePadState.DataAltered, 0);
        EXPECT_TRUE(w.mnuFile->isEnabled());
        w.PText->hide();
        Keys(w.Grid1, "8");
        EXPECT_EQ(NotePadState.DataAltered, -1);
        EXPECT_FALSE(w.mnuFile->isEnabled());
        Keys(w.PText, "50\r");
        EXPECT_TRUE(w.mnuFile->isEnabled());
        Keys(w.Grid1, "1");
        Keys(w.PText, "5\r");
        Keys(w.Grid1, "1");
        Keys(w.PText, "0\r");
        EXPECT_EQ(Row(w, w.Grid1, 0), "850 15.0 10.0");
        EXPECT_EQ(w.Grid1->currentRow(), 1);
        EXPECT_EQ(w.Grid1->currentColumn(), 1);
        EXPECT_EQ(Snd.PresLvl, 1);
        EXPECT_TRUE(w.mnuSave->isEnabled());
        // Enter in the last cell: an empty entry stays there, a value adds a numbered row.
        w.Grid1->setCurrentCell(23, 3);
        Keys(w.Grid1, "\r");
        EXPECT_EQ(w.Grid1->currentRow(), 23);
        EXPECT_EQ(w.Grid1->currentColumn(), 3);
        Enter(w, w.Grid1, 23, 3, "5");
        EXPECT_EQ(w.Grid1->rowCount(), 25);
        EXPECT_EQ(w.PTRows, 25);
        EXPECT_EQ(w.Cell(w.Grid1, 24, 0), "25");
        EXPECT_EQ(w.Grid1->currentRow(), 24);
        EXPECT_EQ(w.Grid1->currentColumn(), 1);
        EXPECT_EQ(Snd.PresLvl, 1);  // a value further down makes no level
        w.SetCell(w.Grid1, 23, 3, "");
        // 1000, 960, 950, then 960 made 925: the save stops before the dialog.
        Enter(w, w.Grid1, 0, 1, "1000");
        Enter(w, w.Grid1, 1, 1, "960");
        Enter(w, w.Grid1, 2, 1, "950");
        Enter(w, w.Grid1, 1, 1, "925");
        EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
        prompts.answer(answer::OK);
        w.mnuSave->trigger();
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.messages()[0],
                  "PRESSURE/Temperature data is vertically inconsistent.\r\n\r\nCorrect problem before continuing.");
        Enter(w, w.Grid1, 1, 1, "975");
        Enter(w, w.Grid2, 0, 1, "0");
        Enter(w, w.Grid2, 0, 2, "270");
        Enter(w, w.Grid2, 0, 3, "10");
        prompts.clear();
        prompts.answerFiles({Paths.DriveD + "typed.dat"});
        w.mnuSave->trigger();
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
    }));
    EXPECT_EQ(Snd.VELTNAME, "typed.dat");
    EXPECT_EQ(recent, std::vector<std::string>{Paths.DriveD + "typed.dat"});
    Paths.DriveFileName = Paths.DriveD + "typed.dat";
    LoadRAW("");
    ASSERT_EQ(Snd.PresLvl, 3);
    EXPECT_EQ(Snd.PRS(2), 975.0f);
    EXPECT_EQ(Snd.TMP(1), 15.0f);
    ASSERT_EQ(Snd.WindLvl, 1);
    EXPECT_EQ(Snd.DIR(1), 270);
}


TEST_F(NoteRawTest, TheEntryChecks) {
    LoadFixture(3);
    const std::string invalid = "Data contains invalid characters.";
    const std::string range = "Data exceeds range limits.\r\nDo you want to modify your entry?";
    const std::string null = "NULL data can cause unpredictable results.";
    struct Case {
        int grid, row, col;
        std::string typed;
        std::vector<int> answers;
        std::string message;  // the one box asked, or none
        std::string shown;    // the cell afterwards; "refused": the editor stays open
    };
    const std::vector<Case> cases = {
        {1, 0, 1, " 850 ", {}, "", "850.0"},
        {1, 0, 1, "8 50", {answer::OK}, invalid, "refused"},
        {1, 0, 3, "-5", {}, "", "-5.0"},
        {1, 0, 3, "5-", {answer::OK}, invalid, "refused"},
        {1, 0, 3, "5.0.1", {answer::OK}, invalid, "refused"},
        {1, 0, 3, "-", {answer::OK}, invalid, "refused"},
        {1, 0, 3, ".", {answer::OK}, invalid, "refused"},
        {1, 0, 3, "m", {}, "", "m"},
        {1, 0, 3, "M", {answer::OK}, invalid, "refused"},
        {1, 0, 2, "m", {answer::OK}, invalid, "refused"},
        {1, 0, 1, "0.1", {}, "", "0.1"},
        {1, 0, 1, "1100", {}, "", "1100.0"},
        {1, 0, 1, "0.09", {answer::No}, range, "0.1"},
        {1, 0, 1, "1100.5", {answer::No}, range, "1100.5"},
        {1, 0, 1, "1100.5", {answer::Yes}, range, "refused"},
        {1, 0, 2, "20", {answer::OK}, "T/Td relationship is inconsistent.", "refused"},
        {1, 0, 3, "23", {answer::OK}, "T/Td relationship is inconsistent.", "refused"},
        {1, 1, 1, "966", {answer::OK}, "Data is vertically inconsistent.", "refused"},
        {1, 0, 1, "", {answer::OK}, null, ""},
        {1, 3, 2, "", {}, "", ""},
        {2, 0, 2, "361", {answer::Yes}, range, "refused"},
        {2, 1, 1, "0", {answer::OK}, "Data is vertically inconsistent.", "refused"},
    };
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        for (const Case& c : cases) {
            SCOPED_TRACE("\"" + c.typed + "\" in grid " + std::to_string(c.grid) + " column " + std::to_string(c.col));
            QTableWidget* g = c.grid == 1 ? w.Grid1 : w.Grid2;
            QLineEdit* editor = c.grid == 1 ? w.PText : w.HText;
            const std::string before = w.Cell(g, c.row, c.col);
            prompts.clear();
            for (int a : c.answers) prompts.answer(a);
            Enter(w, g, c.row, c.col, c.typed);
            const std::vector<std::string> asked = prompts.messages();
            EXPECT_EQ(asked.empty() ? std::string() : asked.front(), c.message);
            EXPECT_LE(asked.size(), 1u);
            if (!c.message.empty()) {
                EXPECT_EQ(prompts.asked()[0].title, "Data Entry Error");
            }
            if (c.shown == "refused") {
                EXPECT_FALSE(editor->isHidden());
                EXPECT_EQ(editor->palette().color(QPalette::Text), QColor(255, 0, 0));
                EXPECT_EQ(w.Cell(g, c.row, c.col), before);
                // The refused entry loses its last character once the message is answered.
                QApplication::sendPostedEvents(editor, 0);
                EXPECT_EQ(Text(editor), c.typed.substr(0, c.typed.size() - 1));
                editor->hide();
            } else {
                EXPECT_TRUE(editor->isHidden());
                EXPECT_EQ(w.Cell(g, c.row, c.col), c.shown);
            }
            w.SetCell(g, c.row, c.col, before);
        }
        EXPECT_EQ(Snd.PresLvl, 3);

        // Typed on the keyboard and left for the grid: the refused entry stays in its editor,
        // less its last character, and the cell keeps its value.
        const std::string kept = w.Cell(w.Grid1, 0, 2);
        w.Grid1->setCurrentCell(0, 2);
        w.Grid1->setFocus();
        prompts.clear();
        prompts.answer(answer::OK);
        Keys(w.Grid1, "1");
        ASSERT_TRUE(w.PText->hasFocus());
        Keys(w.PText, "2x");
        EXPECT_EQ(Text(w.PText), "12x");
        w.Grid1->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{invalid});
        EXPECT_FALSE(w.PText->isHidden());
        EXPECT_EQ(Text(w.PText), "12");
        EXPECT_EQ(w.Cell(w.Grid1, 0, 2), kept);
        w.PText->hide();

        // In deg F 150 (65.6 deg C) passes, 160 (71.1 deg C) is asked; in m/s 180 passes, 181 is asked.
        Choose(w, 2);
        prompts.clear();
        Enter(w, w.Grid1, 0, 2, "150");
        EXPECT_TRUE(prompts.asked().empty());
        prompts.answer(answer::Yes);
        Enter(w, w.Grid1, 1, 2, "160");
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{range});
        w.PText->hide();
        Choose(w, 12);
        prompts.clear();
        Enter(w, w.Grid2, 0, 3, "180");
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(w.Cell(w.Grid2, 0, 3), "180.0");
        prompts.answer(answer::Yes);
        Enter(w, w.Grid2, 1, 3, "181");
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{range});
        w.HText->hide();

        // A height in the first blank row is a new wind level, kept to a tenth of a metre.
        prompts.clear();
        Enter(w, w.Grid2, 3, 1, "1234.56");
        EXPECT_TRUE(prompts.asked().empty());
        EXPECT_EQ(w.Cell(w.Grid2, 3, 1), "1235");
        EXPECT_EQ(Snd.WindLvl, 4);
        EXPECT_EQ(Text(w.Label4), "Levels: 4");
        ASSERT_EQ(w.HgtList.ubound(), 4);
        EXPECT_DOUBLE_EQ(w.HgtList(4), 1235.0);
    }));
}


TEST_F(NoteRawTest, UnitChoicesAndLevelCommands) {
    LoadFixture(3);
    RawEd.WindGridOrder = -1;
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        // Row 0 as 10.0 / 5.0 deg C, dew point shown.
        w.SetCell(w.Grid1, 0, 2, "10.0");
        w.SetCell(w.Grid1, 0, 3, "5.0");
        w.SetCell(w.Grid1, 1, 3, "m");
        Choose(w, 2);
        EXPECT_EQ(Row(w, w.Grid1, 0), "966.0 50.0 41.0");
        EXPECT_EQ(w.Cell(w.Grid1, 1, 3), "m");
        Choose(w, 4);
        EXPECT_EQ(w.Cell(w.Grid1, 0, 3), "9.0");
        EXPECT_EQ(w.Cell(w.Grid1, 1, 3), "m");
        // Saved back in deg C from the deg F depression (the sounding put back afterwards, as
        // the print does).
        const CurrentSounding kept = Snd;
        w.PrepSave();
        EXPECT_EQ(Snd.TMP(1), 10.0f);
        EXPECT_EQ(Snd.DPT(1), 5.0f);
        EXPECT_EQ(Snd.DPT(2), 999.9f);
        Snd = kept;

        // Dropping the tenths asks first; Cancel keeps "Decimal".
        w.SetCell(w.Grid1, 0, 1, "850.6");
        prompts.answer(answer::Cancel);
        Choose(w, 5);
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, "WARNING:  Impending Data Loss");
        EXPECT_EQ(prompts.asked()[0].style, 305);
        EXPECT_TRUE(w.Option[6]->isChecked());
        EXPECT_EQ(RawEd.EditorPrecision_s, "Tenths");
        EXPECT_EQ(w.Cell(w.Grid1, 0, 1), "850.6");
        prompts.answer(answer::OK);
        Choose(w, 5);
        EXPECT_TRUE(w.Option[5]->isChecked());
        EXPECT_EQ(w.Cell(w.Grid1, 0, 1), "851");
        EXPECT_EQ(w.Cell(w.Grid1, 2, 1), "937");

        // Top-first winds: row 0 is level 3, numbers stay 1, 2, 3.
        EXPECT_EQ(Row(w, w.Grid2, 0), "265 190 28.0");
        EXPECT_EQ(Column(w, w.Grid2, 0, 3), "1 2 3");
        EXPECT_TRUE(w.Command[10]->isEnabled());
        w.Grid2->setCurrentCell(0, 1);
        w.Grid_GotFocus(w.Grid2);
        w.Command[6]->click();
        EXPECT_EQ(Snd.WindLvl, 2);
        EXPECT_EQ(Text(w.Label4), "Levels: 2");
        EXPECT_EQ(w.Grid2->rowCount(), 4);
        EXPECT_EQ(Row(w, w.Grid2, 0), "117 184 16.0");
        EXPECT_EQ(w.Cell(w.Grid2, 3, 1), "");
        EXPECT_EQ(NotePadState.DataAltered, -1);
        const CurrentSounding beforeSave = Snd;
        w.PrepSave();
        EXPECT_DOUBLE_EQ(Snd.HGT(1), 0);
        EXPECT_DOUBLE_EQ(Snd.HGT(2), 117);
        EXPECT_EQ(Snd.SPD(2), 16.0f);
        Snd = beforeSave;
        // Delete on a blank row does nothing.
        w.Grid2->setCurrentCell(2, 1);
        w.Grid_GotFocus(w.Grid2);
        w.Command[6]->click();
        EXPECT_EQ(Snd.WindLvl, 2);
        w.Grid2->setCurrentCell(0, 1);
        w.Grid_GotFocus(w.Grid2);
        w.Command[6]->click();
        EXPECT_EQ(Snd.WindLvl, 1);
        EXPECT_FALSE(w.Command[10]->isEnabled());
        w.Grid2->setCurrentCell(0, 1);
        w.Grid_GotFocus(w.Grid2);
        w.Command[5]->click();
        EXPECT_EQ(Snd.WindLvl, 2);
        EXPECT_TRUE(w.Command[10]->isEnabled());
        EXPECT_EQ(w.Grid2->rowCount(), 4);

        // Inverting twice restores the grid and the order.
        const std::string before = Row(w, w.Grid1, 0) + "|" + Row(w, w.Grid1, 2);
        w.Command[11]->click();
        EXPECT_EQ(RawEd.PTGridOrder, -1);
        EXPECT_EQ(Row(w, w.Grid1, 0).substr(0, 3), "937");
        EXPECT_EQ(Column(w, w.Grid1, 0, 3), "1 2 3");
        w.Command[11]->click();
        EXPECT_EQ(RawEd.PTGridOrder, 1);
        EXPECT_EQ(Row(w, w.Grid1, 0) + "|" + Row(w, w.Grid1, 2), before);
        const std::string winds = Row(w, w.Grid2, 0) + "|" + Row(w, w.Grid2, 1);
        w.Command[10]->click();
        EXPECT_EQ(RawEd.WindGridOrder, 1);
        EXPECT_NE(Row(w, w.Grid2, 0) + "|" + Row(w, w.Grid2, 1), winds);
        w.Command[10]->click();
        EXPECT_EQ(RawEd.WindGridOrder, -1);
        EXPECT_EQ(Row(w, w.Grid2, 0) + "|" + Row(w, w.Grid2, 1), winds);

        // Speeds typed in m/s are saved in knots; a calm level gets direction 360.
        Choose(w, 12);
        Enter(w, w.Grid2, 0, 3, "10");
        Enter(w, w.Grid2, 1, 3, "0");
        const CurrentSounding beforeWinds = Snd;
        w.PrepSave();
        EXPECT_EQ(Snd.SPD(2), 19.4f);
        EXPECT_EQ(Snd.SPD(1), 0.0f);
        EXPECT_EQ(Snd.DIR(1), 360);
        Snd = beforeWinds;
        prompts.answer(answer::No);
        w.mnuExit->trigger();
        ASSERT_FALSE(prompts.pending());
    }));
}

TEST_F(NoteRawTest, InsertAndDeleteKeepTheFirstVisibleRow) {
    LoadFixture(40);
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        w.SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
        QScrollBar* bar = w.Grid1->verticalScrollBar();
        // Exactly 25 rows in view, the last one whole.
        const int last = w.Grid1->rowAt(w.Grid1->viewport()->height() - 1);
        EXPECT_EQ(last, 24);
        EXPECT_LE(w.Grid1->rowViewportPosition(24) + w.Grid1->rowHeight(24), w.Grid1->viewport()->height());
        bar->setValue(10);
        ASSERT_EQ(bar->value(), 10);
        w.Grid1->setCurrentCell(12, 1);
        w.Grid_GotFocus(w.Grid1);
        const std::string row12 = Row(w, w.Grid1, 12);
        w.Command[2]->click();
        EXPECT_EQ(Snd.PresLvl, 41);
        EXPECT_EQ(w.Grid1->rowCount(), 41);  // the blank row made room
        EXPECT_EQ(w.PTRows, 41);
        EXPECT_EQ(Row(w, w.Grid1, 12), "  ");
        EXPECT_EQ(Row(w, w.Grid1, 13), row12);
        EXPECT_EQ(w.Cell(w.Grid1, 40, 0), "41");
        EXPECT_EQ(bar->value(), 10);
        w.Grid1->setCurrentCell(12, 1);
        w.Grid_GotFocus(w.Grid1);  // the buttons wait for a fresh click on the grid
        w.Command[3]->click();
        EXPECT_EQ(Snd.PresLvl, 40);
        EXPECT_EQ(Row(w, w.Grid1, 12), row12);
        EXPECT_EQ(w.Grid1->rowCount(), 41);
        EXPECT_EQ(Row(w, w.Grid1, 40), "  ");
        EXPECT_EQ(bar->value(), 10);
        // Insert and Delete stay usable while a press on them takes the focus from the grid;
        // any other way out of the grid disables them.
        w.Grid1->setFocus();
        EXPECT_TRUE(w.Command[2]->isEnabled());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(w.Command[2], &press);
        w.Command[2]->setFocus();
        EXPECT_TRUE(w.Command[2]->isEnabled());
        EXPECT_TRUE(w.Command[3]->isEnabled());
        w.Grid1->setFocus();
        w.Command[11]->setFocus();
        EXPECT_FALSE(w.Command[2]->isEnabled());
        EXPECT_FALSE(w.Command[3]->isEnabled());
        // Enter on the grid walks on; from row 24 to row 25 the grid scrolls by one row.
        bar->setValue(0);
        w.Grid1->setCurrentCell(10, 3);
        Keys(w.Grid1, "\r");
        EXPECT_EQ(w.Grid1->currentRow(), 11);
        EXPECT_EQ(w.Grid1->currentColumn(), 1);
        EXPECT_EQ(bar->value(), 0);
        w.Grid1->setCurrentCell(24, 3);
        Keys(w.Grid1, "\r");
        EXPECT_EQ(w.Grid1->currentRow(), 25);
        EXPECT_EQ(bar->value(), 1);
        // The editor opened on the scrolled grid lies over its cell.
        w.ActiveGrid = w.Grid1;
        w.GrdKeyPress(0, w.PText);
        const QRect cell = w.Grid1->visualRect(w.Grid1->model()->index(25, 1));
        EXPECT_TRUE(w.PText->geometry().contains(w.Grid1->viewport()->mapTo(w.PText->parentWidget(), cell.center())));
        EXPECT_EQ(w.PText->height(), w.Grid1->rowHeight(25) - 1);
        w.Text_KeyPress(w.PText, platform::key::Escape);
        EXPECT_TRUE(w.PText->isHidden());
        // Altered by the commands: the close asks, and No throws the edits away.
        prompts.answer(answer::No);
        w.mnuExit->trigger();
        EXPECT_EQ(prompts.asked().back().title, "VELT:  OUN_2011052212.raw");
        EXPECT_EQ(Snd.PresLvl, 40);
    }));
    EXPECT_FALSE(platform::Forms::IsLoaded("NoteRaw"));
    EXPECT_EQ(FileCmd.ReplotNeeded, 0);
}


// As the user works them: a click on a row's number gives the grid the focus and makes that row
// current, and a click on Insert or Delete then acts on it (the press on the button arrives after
// the grid has lost the focus to it).
TEST_F(NoteRawTest, InsertAndDeleteActOnTheRowClickedBefore) {
    LoadFixture(10);
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        w.SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
        // The grid's first column numbers the rows.
        const auto clickRowNumber = [&w](int row) {
            QTest::mouseClick(w.Grid1->viewport(), Qt::LeftButton, Qt::NoModifier,
                              w.Grid1->visualRect(w.Grid1->model()->index(row, 0)).center());
        };
        const std::string third = Row(w, w.Grid1, 2);
        clickRowNumber(2);
        EXPECT_TRUE(w.Command[2]->isEnabled());
        QTest::mouseClick(w.Command[2], Qt::LeftButton);
        EXPECT_EQ(Snd.PresLvl, 11);
        EXPECT_EQ(Text(w.Label3), "Levels: 11");
        EXPECT_EQ(Row(w, w.Grid1, 2), "  ");
        EXPECT_EQ(Row(w, w.Grid1, 3), third);
        EXPECT_FALSE(w.Command[2]->isEnabled());
        clickRowNumber(2);
        QTest::mouseClick(w.Command[3], Qt::LeftButton);
        EXPECT_EQ(Snd.PresLvl, 10);
        EXPECT_EQ(Text(w.Label3), "Levels: 10");
        EXPECT_EQ(Row(w, w.Grid1, 2), third);
        prompts.answer(answer::No);
        w.mnuExit->trigger();
    }));
}

TEST_F(NoteRawTest, TheStationPageAndTheDefaultData) {
    LoadFixture(3);
    const auto set = [](QLineEdit* box, const std::string& text) { box->setText(platform::ToQString(text)); };
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        EXPECT_EQ(Text(w.ElevBox), "345");
        EXPECT_EQ(Text(w.Label11), "1132");
        EXPECT_FALSE(w.SSCheck1->isEnabled());
        EXPECT_EQ(Text(w.Label13).rfind("Original data format:  ", 0), 0u);
        prompts.answer(answer::OK);
        set(w.ElevBox, "9001");
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{"The value 9001 is too high."});
        EXPECT_EQ(prompts.asked()[0].title, "Elevation error");
        EXPECT_EQ(Text(w.ElevBox), "345");
        set(w.ElevBox, "9000");
        EXPECT_EQ(Text(w.Label11), "29528");
        EXPECT_EQ(Snd.ElevM, 9000.0f);
        set(w.ElevBox, "90-");
        EXPECT_EQ(Text(w.ElevBox), "9000");
        // Minus 600 is taken; the next key in the box finds it out of range.
        set(w.ElevBox, "-600");
        EXPECT_EQ(Snd.ElevM, -600.0f);
        prompts.clear();
        prompts.answer(answer::OK);
        Keys(w.ElevBox, "\b");
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Data exceeds range limits."});
        EXPECT_EQ(w.ElevBox->palette().color(QPalette::Text), QColor(255, 0, 0));
        Keys(w.ElevBox, "x");  // swallowed
        EXPECT_EQ(prompts.messages().size(), 1u);
        set(w.ElevBox, "");
        EXPECT_EQ(Text(w.Label11), "");
        EXPECT_TRUE(w.SSCheck1->isEnabled());
        w.ElevBox_LostFocus();
        EXPECT_EQ(Snd.ElevUnknown, 1);
        set(w.ElevBox, "1200");
        w.ElevBox_LostFocus();
        EXPECT_EQ(Snd.ElevUnknown, 0);

        // Each box left is tested with its two neighbours (the box in work has the focus, so
        // that only the leaving written here is a leaving).
        struct Coordinate {
            bool latitude;
            int box;
            std::string text;
            bool fails;
        };
        for (const Coordinate& c : {Coordinate{true, 0, "91", true}, Coordinate{true, 1, "60", true},
                                    Coordinate{false, 0, "180", false}, Coordinate{false, 0, "181", true}}) {
            SCOPED_TRACE(c.text);
            auto& boxes = c.latitude ? w.LatBox : w.LngBox;
            QLineEdit* b = boxes[static_cast<std::size_t>(c.box)];
            const std::string before = Text(b);
            prompts.clear();
            Words.MSG.clear();
            if (c.fails) prompts.answer(answer::OK);
            b->setFocus();
            set(b, c.text);
            w.CoordBox_LostFocus(c.latitude, c.box);
            EXPECT_EQ(prompts.messages().size(), c.fails ? 1u : 0u);
            if (c.fails) {
                EXPECT_EQ(prompts.messages()[0], "Data exceeds range limits.");
                EXPECT_EQ(b->palette().color(QPalette::Text), QColor(255, 0, 0));
                // The focus coming back tests again once, quietly.
                w.CoordBox_LostFocus(c.latitude, c.box);
                EXPECT_EQ(prompts.messages().size(), 1u);
            }
            set(b, before);
        }
        Words.MSG.clear();
        set(w.LatBox[1], "5");
        w.CoordBox_LostFocus(true, 1);
        EXPECT_EQ(Text(w.LatBox[1]), "05");
        set(w.LatBox[0], "5");
        w.CoordBox_LostFocus(true, 0);
        EXPECT_EQ(Text(w.LatBox[0]), " 5");
        set(w.LatBox[0], "41");
        set(w.LatBox[1], "13");
        set(w.LatBox[2], "58");
        w.Option[14]->click();
        EXPECT_EQ(Text(w.LatBox[0]), "41.2328");
        EXPECT_TRUE(w.LatBox[1]->isHidden());
        EXPECT_NEAR(Snd.LatDM, 41.2328, 1e-9);
        w.Option[13]->click();
        EXPECT_EQ(Text(w.LatBox[0]) + " " + Text(w.LatBox[1]) + " " + Text(w.LatBox[2]), "41 13 58");
        Keys(w.NSBox, "x");
        EXPECT_EQ(Text(w.NSBox), "N");
        Keys(w.NSBox, "s");
        EXPECT_EQ(Text(w.NSBox), "S");
        EXPECT_EQ(Snd.LatHem, "S");
        set(w.InfoBox, "My own station");
        EXPECT_EQ(Snd.VELTINFO, "My own station");
        w.Command[8]->click();
        EXPECT_EQ(RawEd.DefaultStationLat, 41.1358f);
        prompts.clear();
        prompts.answer(answer::No);
        w.mnuExit->trigger();
    }));
    // The settings file carries the default data to the next start.
    SaveRAWE();
    RawEd = {};
    GetRawE();
    EXPECT_EQ(RawEd.DefaultStationText, "My own station");

    for (const char* form : {"dms", "dec"}) {
        SCOPED_TRACE(form);
        ClearData();
        Snd = {};
        Paths.DataFileName.clear();
        RawEd.LatLonFormat = form;
        EXPECT_TRUE(Editor([&](NoteRaw& w) {
            EXPECT_EQ(Text(w.ElevBox), "");
            w.Command[9]->click();
            EXPECT_EQ(Text(w.InfoBox), "My own station");
            EXPECT_EQ(Text(w.ElevBox), "1200");
            EXPECT_EQ(Text(w.NSBox), "S");
            EXPECT_EQ(Text(w.EWBox), "W");
            if (std::string(form) == "dms") {
                EXPECT_EQ(Text(w.LatBox[0]) + " " + Text(w.LatBox[1]) + " " + Text(w.LatBox[2]), "41 13 58");
                EXPECT_EQ(Text(w.LngBox[0]) + " " + Text(w.LngBox[1]) + " " + Text(w.LngBox[2]), " 97 26 24");
            } else {
                EXPECT_EQ(Text(w.LatBox[0]), "41.2328");
                EXPECT_EQ(Text(w.LngBox[0]), "97.44");
            }
            EXPECT_EQ(Snd.VELTINFO, "My own station");
            EXPECT_EQ(NotePadState.DataAltered, -1);
            prompts.answer(answer::No);
            w.mnuExit->trigger();
        }));
    }
}


// On the station page, in either entry form the user picks, every control shown can be seen whole
// and clear of its neighbours (the hemisphere letters behind the seconds boxes).
TEST_F(NoteRawTest, TheStationPageControlsLieClearOfEachOtherInEitherEntryForm) {
    LoadFixture(3);
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        ASSERT_EQ(w.SSTab1->currentIndex(), 0);
        for (int option : {14, 13}) {
            SCOPED_TRACE(option);
            QRadioButton* b = w.Option[static_cast<std::size_t>(option)];
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const QPointF at = QRectF(b->rect()).center();
                QMouseEvent e(type, at, b->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(b, &e);
            }
            ASSERT_TRUE(b->isChecked());
            EXPECT_EQ(test::ControlsThatDoNotFit(w), std::vector<std::string>{});
            // The letters sit behind the last box of their coordinate.
            const int last = option == 13 ? 2 : 0;
            EXPECT_GT(w.NSBox->x(), w.LatBox[static_cast<std::size_t>(last)]->geometry().right());
            EXPECT_GT(w.EWBox->x(), w.LngBox[static_cast<std::size_t>(last)]->geometry().right());
        }
        prompts.answer(answer::No);
        w.mnuExit->trigger();
    }));
}

TEST_F(NoteRawTest, TheMainWindowPrintsTheDataAndClearsTheScreenOverTheEditor) {
    const std::string fixture = OunFixture(3);
    RegisterSoundingWindow();
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({fixture});
    platform::FindMenuItem(&main, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.PresLvl, 3) << Words.StoredError;
    prompts.clear();

    const std::string pdf = dir.path() + "/print.pdf";
    test::InstallPdfPrinting(pdf);
    CommandWindows.PrintPlot = [](bool atOnce) { atOnce ? RunPrintCommand() : ShowPrintDialog(); };
    test::AnswerPrintDialog("Command1");
    platform::FindMenuItem(&main, "PrintDeCodedData")->trigger();
    EXPECT_FALSE(platform::Forms::IsLoaded("NoteRaw"));
    EXPECT_EQ(NotePadState.DataAltered, 0);
    ASSERT_TRUE(fs::exists(pdf));
    QProcess p;
    p.start("pdftotext", {QString::fromStdString(pdf), "-"});
    const std::string text = p.waitForFinished(60000) ? p.readAllStandardOutput().toStdString() : "<missing>";
    EXPECT_NE(text.find("936.9"), std::string::npos) << text;
    EXPECT_NE(text.find("265"), std::string::npos) << text;
    PrintToFile.clear();
    CommandWindows.PrintPlot = nullptr;
    // The print leaves the sounding as it was.
    EXPECT_EQ(Snd.PresLvl, 3);

    // Clear Screen unloads an altered editor without asking.
    EXPECT_TRUE(WhileShown([&] { platform::FindMenuItem(&main, "mnuEditFile")->trigger(); }, [&](NoteRaw& w) {
        w.InfoBox->setText("altered");
        EXPECT_EQ(NotePadState.DataAltered, -1);
        platform::FindMenuItem(&main, "mnuClearScreen")->trigger();
        EXPECT_FALSE(platform::Forms::IsLoaded("NoteRaw"));
    }));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_TRUE(Snd.VELTNAME.empty());
}

TEST_F(NoteRawTest, TheModesAndTheWaysOut) {
    LoadFixture(3);
    // A position saved above the screen comes back 10 twips from the top.
    RawEd.EditorTop = -300;
    Words.OtherMSG = "Xsection";
    // The last save found no wind at the ground: the elevation is not to be typed.
    NoteRawState.NoSurface = -1;
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        EXPECT_FALSE(w.ElevBox->isEnabled());
        EXPECT_EQ(RawEd.EditorTop, 10);
        EXPECT_TRUE(w.mnuContinue->isVisible());
        for (QAction* a : {w.mnuSave, w.mnuSaveAs, w.mnuSave50}) EXPECT_FALSE(a->isVisible());
        // Esc closes the window; nothing was altered, so nothing is asked.
        Keys(w.Grid1, "\x1b");
    }));
    EXPECT_FALSE(platform::Forms::IsLoaded("NoteRaw"));
    EXPECT_EQ(NotePadState.ActiveEditor, "");
    Words.OtherMSG.clear();
    NoteRawState.NoSurface = 0;

    // "No" to the save-changes question puts the station data back and asks for no reload.
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        w.InfoBox->setText("another line");
        w.ElevBox->setText("400");
        prompts.answer(answer::No);
        w.mnuExit->trigger();
        EXPECT_EQ(prompts.asked().at(0).text, "The current sounding has been altered.\r\n\r\nDo you want to save changes ?");
    }));
    EXPECT_EQ(Snd.VELTINFO, "72357 OUN Norman Observations at 12Z 22 May 2011");
    EXPECT_EQ(Snd.ElevM, 345.0f);
    EXPECT_EQ(FileCmd.ReplotNeeded, 0);

    // Cancelling the Save As dialog closes the editor through the question.
    prompts.clear();
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        w.InfoBox->setText("another line");
        prompts.answerFiles({});
        prompts.answer(answer::No);
        w.mnuSaveAs->trigger();
    }));
    EXPECT_FALSE(platform::Forms::IsLoaded("NoteRaw"));
    EXPECT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.raw");

    // One sounding of a file of three under the file's own name asks first; No writes nothing.
    const std::string path = Paths.DriveD + "OUN_2011052212.raw";
    const std::string before = ReadAll(path);
    Index.NumVelts = 3;
    prompts.clear();
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        prompts.answer(answer::No);
        w.mnuSave->trigger();
    }));
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Warning . . .");
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(Index.NumVelts, 3);

    // Yes: in the mountain-wave mode the file's other soundings and the recent list stay as
    // they are; otherwise the file holds one sounding and heads the recent list.
    std::vector<std::string> recent;
    int autoLoadCleared = 0;
    NotePadLinks.MakeRecentFiles = [&](const std::string& p) { recent.push_back(p); };
    NotePadLinks.ClearAutoLoad = [&] { ++autoLoadCleared; };
    for (const char* mode : {"Mountains", ""}) {
        SCOPED_TRACE(mode);
        Words.OtherMSG = mode;
        Index.NumVelts = 3;
        recent.clear();
        EXPECT_TRUE(Editor([&](NoteRaw& w) {
            w.InfoBox->setText(std::string(mode) == "" ? "normal" : "waves");
            prompts.answer(answer::Yes);
            w.mnuSave->trigger();
        }));
        EXPECT_EQ(FileCmd.ReplotNeeded, -1);
        EXPECT_EQ(Index.NumVelts, std::string(mode) == "" ? 1 : 3);
        EXPECT_EQ(recent.size(), std::string(mode) == "" ? 1u : 0u);
    }
    EXPECT_EQ(autoLoadCleared, 1);
    EXPECT_NE(ReadAll(path).find("\"normal\""), std::string::npos);
    Words.OtherMSG.clear();

    // A file of another format is asked about before it becomes a RAW file.
    for (int reply : {answer::No, answer::Yes}) {
        SCOPED_TRACE(reply);
        LoadFixture(3);
        velt::Load.FileFormat = "CODED";
        Snd.DataForm_s = "CODED";
        prompts.clear();
        const std::string coded = Paths.DriveD + "coded" + std::to_string(reply) + ".dat";
        EXPECT_TRUE(Editor([&](NoteRaw& w) {
            w.InfoBox->setText("coded");
            prompts.answerFiles({coded}).answer(reply);
            if (reply == answer::No) prompts.answer(answer::No);  // the close asks about the edit
            w.mnuSaveAs->trigger();
        }));
        ASSERT_GE(prompts.asked().size(), 2u);
        EXPECT_EQ(prompts.asked()[1].title, "Impending Format Change . . .");
        EXPECT_EQ(prompts.asked()[1].text, "OUN_2011052212.raw is currently in the CODED format.\r\n\r\nThis procedure "
                                           "will save the sounding data in the RAW format.\r\n\r\nDo you wish to continue?");
        EXPECT_NE(prompts.asked()[1].style & platform::style::HelpButton, 0);
        EXPECT_EQ(fs::exists(coded), reply == answer::Yes);
        EXPECT_EQ(Snd.DataForm_s, reply == answer::Yes ? "RAW" : "CODED");
    }
    velt::Load.FileFormat = "RAW";

    // Saved as reference.dat, the reference curves are read again from its folder.
    Index.NumVelts = 1;
    prompts.clear();
    const float programReference = [] {
        Curves();
        return Refs.RefElev;
    }();
    LoadFixture(3);
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        w.ElevBox->setText("1234");
        prompts.answerFiles({Paths.DriveD + "reference.dat"});
        w.mnuSaveAs->trigger();
    }));
    EXPECT_NE(programReference, 1234.0f);
    EXPECT_EQ(Refs.DriveRef, Paths.DriveD);
    EXPECT_EQ(Refs.RefElev, 1234.0f);
    EXPECT_EQ(FileCmd.ReplotNeeded, -1);
    Refs.DriveRef.clear();
}


// "No" to the save-changes question gives the elevation back as it was loaded, fractions and
// all, not rounded to whole metres.
TEST_F(NoteRawTest, DiscardedEditsLeaveAFractionalElevationAsItWas) {
    LoadFixture(3);
    Snd.ElevM = 345.6f;
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        w.InfoBox->setText("another line");
        prompts.answer(answer::No);
        w.mnuExit->trigger();
    }));
    EXPECT_EQ(Snd.ElevM, 345.6f);
    EXPECT_EQ(Snd.VELTINFO, "72357 OUN Norman Observations at 12Z 22 May 2011");
}

// A save that could not write the file is no save: the editor stays open with the edit, the
// names and the multi-sounding state stay, nothing is reloaded or put on the recent list, and
// closing still offers the edit, whose save then writes it.
TEST_F(NoteRawTest, AFailedSaveKeepsTheEditorAndTheEdits) {
    LoadFixture(3);
    Index.NumVelts = 3;
    std::vector<std::string> recent;
    int autoLoadCleared = 0;
    NotePadLinks.MakeRecentFiles = [&](const std::string& p) { recent.push_back(p); };
    NotePadLinks.ClearAutoLoad = [&] { ++autoLoadCleared; };
    const std::string path = Paths.DriveD + "OUN_2011052212.raw", before = ReadAll(path);
    const std::string folder = Paths.DriveD, missing = dir.path() + "/gone/";
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        Enter(w, w.Grid1, 0, 2, "25.5");
        prompts.answerFiles({missing + "OUN.raw"}).answer(answer::OK);
        w.mnuSaveAs->trigger();
        EXPECT_EQ(prompts.messages(), std::vector<std::string>{"Error saving raw data"});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(Row(w, w.Grid1, 0), "966.0 25.5 21.0");
        EXPECT_EQ(NotePadState.DataAltered, -1);
        EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.raw");
        EXPECT_EQ(Paths.DriveD, folder);
        EXPECT_EQ(Paths.DriveFileName, path);
        EXPECT_EQ(Index.NumVelts, 3);
        EXPECT_EQ(FileCmd.ReplotNeeded, 0);
        EXPECT_TRUE(recent.empty());
        EXPECT_EQ(autoLoadCleared, 0);
        // Closing asks; Yes saves under the file's own name, the other soundings' warning first.
        prompts.clear();
        prompts.answer(answer::Yes).answer(answer::Yes);
        w.mnuExit->trigger();
    }));
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_FALSE(platform::Forms::IsLoaded("NoteRaw"));
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, "The current sounding has been altered.\r\n\r\nDo you want to save changes ?");
    EXPECT_EQ(FileCmd.ReplotNeeded, -1);
    EXPECT_EQ(recent, std::vector<std::string>{path});
    EXPECT_NE(ReadAll(path), before);
    Paths.DriveFileName = path;
    LoadRAW("");
    EXPECT_EQ(Snd.TMP(1), 25.5f);

    // The close's question answered Yes while the file's folder is gone: the close is given up.
    LoadFixture(3);
    FileCmd.ReplotNeeded = 0;
    prompts.clear();
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        Enter(w, w.Grid1, 0, 2, "26");
        fs::remove_all(folder);
        prompts.answer(answer::Yes).answer(answer::OK);
        w.mnuExit->trigger();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(NotePadState.DataAltered, -1);
    }));
    EXPECT_EQ(prompts.messages(), (std::vector<std::string>{
                                      "The current sounding has been altered.\r\n\r\nDo you want to save changes ?",
                                      "Error saving raw data"}));
    EXPECT_EQ(FileCmd.ReplotNeeded, 0);
}

// Either save into a folder that does not exist: the one box of the failed write, the editor
// still open with the edits, and the sounding still named, sourced and marked as before, so that
// the main window asks about the edits when it should.
TEST_F(NoteRawTest, ASaveAsThatCannotWriteLeavesTheSoundingAsItWas) {
    const std::string missing = dir.path() + "/gone/";
    for (const char* command : {"mnuSaveAs", "mnuSave50"}) {
        SCOPED_TRACE(command);
        LoadFixture(3);
        const std::string path = Paths.DriveFileName, folder = Paths.DriveD;
        // A sounding opened from another format, with its binary source behind it.
        Load.FileFormat = "CSV";
        Snd.DataForm_s = "CSV";
        Load.SourceKind = "BUFR";
        Load.SourceFileName = "OUN_2011052212.bufr";
        Load.SourceDrive = folder;
        NotePadState.SoundingChanged = -1;
        prompts.clear();
        EXPECT_TRUE(Editor([&](NoteRaw& w) {
            Enter(w, w.Grid1, 0, 2, "25.5");
            prompts.answerFiles({missing + "OUN.raw"}).answer(answer::Yes).answer(answer::OK);
            w.findChild<QAction*>(command)->trigger();
            ASSERT_EQ(prompts.asked().size(), 3u);
            EXPECT_EQ(prompts.asked()[0].kind, "SaveFile");
            EXPECT_EQ(prompts.asked()[1].title, "Impending Format Change . . .");
            EXPECT_EQ(prompts.asked()[2].text, "Error saving raw data");
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(Row(w, w.Grid1, 0), "966.0 25.5 21.0");
            EXPECT_EQ(NotePadState.DataAltered, -1);
            EXPECT_EQ(NotePadState.SoundingChanged, -1);
            EXPECT_EQ(Snd.VELTNAME, "OUN_2011052212.raw");
            EXPECT_EQ(Paths.DriveD, folder);
            EXPECT_EQ(Paths.DriveFileName, path);
            EXPECT_EQ(Load.SourceKind, "BUFR");
            EXPECT_EQ(Load.SourceFileName, "OUN_2011052212.bufr");
            EXPECT_EQ(Load.SourceDrive, folder);
            EXPECT_EQ(Load.FileFormat, "CSV");
            EXPECT_EQ(Snd.DataForm_s, "CSV");
            EXPECT_EQ(Words.MSG, "Cancel");
        }));
        EXPECT_FALSE(fs::exists(missing));
    }
}

TEST_F(NoteRawTest, ThePressurePatternFollowsTheMostDecimals) {
    struct Case {
        std::vector<float> pressures;
        int option;  // the format button selected at the opening
        std::string shown;
    };
    for (const Case& c : {Case{{1000, 70, 50}, 5, "1000 070 050"}, Case{{850.25f, 700, 500}, 6, "850.25 700.00 500.00"},
                          Case{{850.5f, 700, 500}, 6, "850.5 700.0 500.0"}}) {
        SCOPED_TRACE(c.shown);
        LoadFixture(3);
        for (long i = 1; i <= 3; ++i) Snd.PRS(i) = c.pressures[static_cast<std::size_t>(i - 1)];
        RawEd.EditorPrecision_s = "Integer";
        EXPECT_TRUE(Editor([&](NoteRaw& w) {
            EXPECT_TRUE(w.Option[static_cast<std::size_t>(c.option)]->isChecked());
            EXPECT_EQ(Column(w, w.Grid1, 1, 3), c.shown);
        }));
        EXPECT_TRUE(prompts.asked().empty());
    }
}


TEST_F(NoteRawTest, ANewLowestWindLevelInTopFirstOrderTakesLevelOne) {
    LoadFixture(3);
    for (long i = 1; i <= 3; ++i) Snd.HGT(i) += 10;  // the lowest wind above the ground
    RawEd.WindGridOrder = -1;
    EXPECT_TRUE(Editor([&](NoteRaw& w) {
        Enter(w, w.Grid2, 3, 1, "5");
        Enter(w, w.Grid2, 3, 2, "170");
        Enter(w, w.Grid2, 3, 3, "4");
        EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
        ASSERT_EQ(Snd.WindLvl, 4);
        const CurrentSounding kept = Snd;
        w.PrepSave();
        EXPECT_DOUBLE_EQ(Snd.HGT(1), 5);
        EXPECT_EQ(Snd.DIR(1), 170);
        EXPECT_EQ(Snd.SPD(1), 4.0f);
        EXPECT_DOUBLE_EQ(Snd.HGT(2), 10);
        EXPECT_EQ(Snd.SPD(2), 7.0f);
        EXPECT_DOUBLE_EQ(Snd.HGT(4), 275);
        EXPECT_EQ(Snd.SPD(4), 28.0f);
        Snd = kept;
        prompts.answer(answer::No);
        w.mnuExit->trigger();
    }));
}


// The supplemental data editor over the same real sounding, opened as the main window opens it.
class SupplementalTest : public NoteRawTest {
protected:
    void SetUp() override {
        NoteRawTest::SetUp();
        if (IsSkipped()) return;
        RegisterSupplementalWindow();
        LoadFixture(3);
        prompts.clear();
    }
    void TearDown() override {
        platform::Forms::Unload("Supplemental");
        ToolWindows.Supplemental = nullptr;
        SupplementalOut = {};
        ToolCmd = {};
        Draw.ScreenTitle_s.clear();
        NoteRawTest::TearDown();
    }
    // Opens the editor (modal); `inside` runs once it shows and leaves it closed or open.
    bool Shown(const std::function<void(Supplemental&)>& inside) {
        bool seen = false;
        std::function<void()> look = [&] {
            auto* f = dynamic_cast<Supplemental*>(platform::Forms::Find("Supplemental"));
            if (!f || !f->isVisible()) {
                QTimer::singleShot(10, look);
                return;
            }
            seen = true;
            inside(*f);
            if (platform::Forms::Find("Supplemental") == f && f->isVisible()) f->close();
        };
        QTimer::singleShot(10, look);
        ToolWindows.Supplemental();
        return seen;
    }
    static void Type(QLineEdit* box, const std::string& text) { box->setText(platform::ToQString(text)); }
    // The main window shown and the fixture opened in it through File > Open.
    SoundingWindow& OpenOnMainWindow(int levels = 3, float without = 0) {
        // As the program starts: no sounding yet. The set-up's fixture is loaded but not
        // analysed, and the window draws the current sounding when it loads; only the first
        // window of a process hid that, because reading the reference curves (once, while their
        // tables are empty) leaves no current sounding.
        ClearData();
        Snd = {};
        RegisterSoundingWindow();
        auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        QApplication::processEvents();
        prompts.answerFiles({OunFixture(levels, without)});
        platform::FindMenuItem(&main, "mnuOpen")->trigger();
        // The redraws the open queued run before the test goes on.
        for (int i = 0; i < 20; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        prompts.clear();
        return main;
    }
};

TEST_F(SupplementalTest, PlainAndMergeLayouts) {
    EXPECT_TRUE(Shown([&](Supplemental& w) {
        EXPECT_EQ(w.windowTitle(), " Supplemental Sounding Data");
        EXPECT_EQ(w.height() * 15, 4290);
        EXPECT_EQ(w.pos(), QPoint(1000 / 15, 1000 / 15));
        EXPECT_FALSE(w.Command3->isVisible());
        EXPECT_FALSE(w.Label1->isVisible());
        EXPECT_EQ(Text(w.Text12), "35.18");
        EXPECT_EQ(Text(w.Text11), "97.44");
        EXPECT_EQ(Text(w.Text1), "345");
        EXPECT_TRUE(w.Option12->isChecked());
        EXPECT_TRUE(w.Option14->isChecked());
        EXPECT_TRUE(w.Label2->isVisible());
        EXPECT_FALSE(w.Label3->isVisible());
        EXPECT_FALSE(w.Label5->isVisible());
    }));
    Modes.MergeMode = -1;
    Dropsonde.EOLDropsonde = -1;
    Snd.ElevUnknown = 1;
    EXPECT_TRUE(Shown([&](Supplemental& w) {
        EXPECT_EQ(w.height() * 15, 7530);
        EXPECT_TRUE(w.Command3->isVisible());
        EXPECT_TRUE(w.Label1->isVisible());
        EXPECT_TRUE(w.Label3->isVisible());
        EXPECT_FALSE(w.Label2->isVisible());
        EXPECT_TRUE(w.Label5->isVisible());
    }));
}

TEST_F(SupplementalTest, AcceptChecksTheEntries) {
    struct Case {
        const char *lat, *lon, *elev, *refusal;
        double wantLat, wantLon;
        float wantElev;
    };
    const Case cases[] = {
        {"90", "180", "345", nullptr, 90, 180, 345},
        {"0", "0", "345", nullptr, 0, 0, 345},
        {"35.18", "97.44", "-12", nullptr, 35.18, 97.44, -12},
        {"35.18", "97.44", "+12", nullptr, 35.18, 97.44, 12},
        {"90.01", "97.44", "1000", "Latitude value is out or range.", 0, 0, 0},
        {"-0.01", "97.44", "345", "Latitude value is out or range.", 0, 0, 0},
        {"35.18", "180.5", "345", "Longitude value is out or range.", 0, 0, 0},
        {"91", "181", "345", "Longitude value is out or range.", 0, 0, 0},
        {"north", "97.44", "345", "Latitude value is out or range.", 0, 0, 0},
        {"35.18", "", "345", "Longitude value is out or range.", 0, 0, 0},
        {"35.18", "97.44", "1a", "Elevation value contains errors.", 0, 0, 0},
        {"35.18", "97.44", "1 2", "Elevation value contains errors.", 0, 0, 0},
        {"35.18", "97.44", "", "Elevation value contains errors.", 0, 0, 0},
        {"35.18", "97.44", "-", "Elevation value contains errors.", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lat) + " " + c.lon + " " + c.elev);
        prompts.clear();
        if (c.refusal) prompts.answer(answer::OK);
        EXPECT_TRUE(Shown([&](Supplemental& w) {
            Type(w.Text12, c.lat);
            Type(w.Text11, c.lon);
            Type(w.Text1, c.elev);
            w.Command1->click();
            EXPECT_EQ(w.isVisible(), c.refusal != nullptr);
        }));
        if (c.refusal) {
            ASSERT_EQ(prompts.asked().size(), 1u);
            EXPECT_EQ(prompts.asked()[0].text, c.refusal);
            EXPECT_EQ(prompts.asked()[0].title, "Data error");
            // The close after the refusal put back what the window showed.
            EXPECT_DOUBLE_EQ(Snd.LatDM, 35.18);
            EXPECT_DOUBLE_EQ(Snd.LonDM, 97.44);
            EXPECT_FLOAT_EQ(Snd.ElevM, 345);
        } else {
            EXPECT_TRUE(prompts.asked().empty());
            EXPECT_DOUBLE_EQ(Snd.LatDM, c.wantLat);
            EXPECT_DOUBLE_EQ(Snd.LonDM, c.wantLon);
            EXPECT_FLOAT_EQ(Snd.ElevM, c.wantElev);
        }
        Snd.LatDM = 35.18, Snd.LonDM = 97.44, Snd.ElevM = 345;
    }
}

TEST_F(SupplementalTest, WhatAnAcceptMarksAndACloseRestores) {
    struct Case {
        const char* what;
        std::function<void(Supplemental&)> edit;
        int16_t altered, recalc;
    };
    const Case cases[] = {
        {"coordinates only", [](Supplemental& w) { Type(w.Text12, "36.00"); }, -1, 0},
        {"hemisphere only", [](Supplemental& w) { w.Option11->setChecked(true); }, -1, 0},
        {"elevation", [](Supplemental& w) { Type(w.Text1, "350"); }, -1, -1},
        {"information line", [](Supplemental& w) { Type(w.Text2, "Corrected"); }, -1, -1},
        {"nothing", [](Supplemental&) {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWin.SoundingAltered = 0;
        SupplementalOut.RecalcFlag = 5;
        Draw.ScreenTitle_s.clear();
        EXPECT_TRUE(Shown([&](Supplemental& w) {
            c.edit(w);
            w.Command1->click();
        }));
        EXPECT_EQ(MainWin.SoundingAltered, c.altered);
        EXPECT_EQ(SupplementalOut.RecalcFlag, c.recalc);
        if (std::string(c.what) == "information line")
            EXPECT_EQ(Draw.ScreenTitle_s, "OUN_2011052212.raw / Corrected");
        else
            EXPECT_EQ(Draw.ScreenTitle_s, "");
        Snd.LatDM = 35.18, Snd.ElevM = 345, Snd.LatHem = "N";
        Snd.VELTINFO = "72357 OUN Norman Observations at 12Z 22 May 2011";
    }
    // "S" and "E" accepted stay; closed without an accept the hemispheres come back.
    EXPECT_TRUE(Shown([&](Supplemental& w) {
        w.Option11->setChecked(true);
        w.Option13->setChecked(true);
        w.Command1->click();
    }));
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_EQ(Snd.LonHem, "E");
    EXPECT_TRUE(Shown([&](Supplemental& w) {
        w.Option12->setChecked(true);
        w.Option14->setChecked(true);
        Type(w.Text2, "not kept");
    }));
    EXPECT_EQ(Snd.LatHem, "S");
    EXPECT_EQ(Snd.LonHem, "E");
    EXPECT_EQ(Snd.VELTINFO, "72357 OUN Norman Observations at 12Z 22 May 2011");
}

TEST_F(SupplementalTest, ThePrintListIsAskedOnceInMergeMode) {
    Modes.MergeMode = -1;
    for (int16_t shown : {int16_t(0), int16_t(-1)}) {
        FileCmd.CompositeShown = shown;
        Words.MSG.clear();
        EXPECT_TRUE(Shown([&](Supplemental& w) {
            w.SSCheck1->setChecked(true);
            w.Command1->click();
        }));
        EXPECT_EQ(Words.MSG, shown == 0 ? "printlist" : "") << shown;
    }
}

TEST_F(SupplementalTest, TheMainWindowCommandOpensTheEditorAndReanalyses) {
    SoundingWindow& main = OpenOnMainWindow();
    ASSERT_EQ(Snd.PresLvl, 3);
    bool seen = false;
    std::function<void()> look = [&] {
        auto* f = dynamic_cast<Supplemental*>(platform::Forms::Find("Supplemental"));
        if (!f || !f->isVisible()) {
            QTimer::singleShot(10, look);
            return;
        }
        seen = true;
        Type(f->Text1, "400");
        f->Command1->click();
    };
    QTimer::singleShot(10, look);
    platform::FindMenuItem(&main, "mnuSupplemental")->trigger();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_FLOAT_EQ(Snd.ElevM, 400);
    // The command took the word and ran the analysis again.
    EXPECT_EQ(FileCmd.ReplotNeeded, 0);
    EXPECT_EQ(MainWin.SoundingAltered, -1);
}

TEST_F(SupplementalTest, TheCompositeCommandOpensTheEditorInMergeModeAndPrintsTheList) {
    SoundingWindow& main = OpenOnMainWindow();
    ASSERT_EQ(Snd.PresLvl, 3);
    MainWin.SoundingAltered = 0;
    // The dataset builder stands in: its merge leaves the current sounding as the composite and
    // the list of the two soundings it merged.
    MergeWindows.CrossSectionX = [] {
        std::ofstream(Paths.DriveUser + kMergedFilesList, std::ios::binary)
            << "2\r\n\"A.RAW\",\"first\"\r\n\"B.RAW\",\"second\"\r\n";
        Words.MSG = "PlotNewX";
    };
    int shownHeight = 0;
    bool merging = false;
    std::function<void()> look = [&] {
        auto* f = dynamic_cast<Supplemental*>(platform::Forms::Find("Supplemental"));
        if (!f || !f->isVisible()) {
            QTimer::singleShot(10, look);
            return;
        }
        merging = f->mergeMode() && f->Command3->isVisible();
        shownHeight = f->height() * 15;
        f->SSCheck1->setChecked(true);
        f->Command1->click();
    };
    QTimer::singleShot(10, look);
    platform::RecordingSurface rec;
    platform::Surface* keptDraw = Draw.DrawSurface;
    platform::Surface* keptMain = Draw.MainWindowSurface;
    Draw.DrawSurface = Draw.MainWindowSurface = &rec;
    platform::FindMenuItem(&main, "mnuMergeOne")->trigger();
    Draw.DrawSurface = keptDraw;
    Draw.MainWindowSurface = keptMain;
    MergeWindows = {};
    EXPECT_TRUE(merging);
    EXPECT_EQ(shownHeight, 7530);
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_EQ(Modes.MergeMode, 0);
    // The accepted print list: each merged sounding's name and information line on the diagram.
    int listed = 0;
    for (const std::string& call : rec.calls())
        listed += call.find("A.RAW / first") != std::string::npos || call.find("B.RAW / second") != std::string::npos;
    EXPECT_EQ(listed, 2);
}

TEST_F(SupplementalTest, TheCompositeIsRedrawnFromItsWorkFileOrTheMissingFileNamed) {
    OpenOnMainWindow();
    ASSERT_EQ(Snd.PresLvl, 3);
    // The open road left its own retrieve.dat: without the composite's there is none to show.
    fs::remove(Paths.DriveUser + "retrieve.dat");
    Modes.MergeMode = -1;
    prompts.answer(answer::OK);
    EXPECT_TRUE(Shown([&](Supplemental& w) {
        w.SSOption1->click();
        EXPECT_TRUE(w.isVisible());
    }));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("retrieve.dat"), std::string::npos);
    EXPECT_EQ(Snd.PresLvl, 3);

    std::string composite = "Retrieve.dat";  // as the composite command spells it
    SaveRAWquick(composite);
    Snd.TMP(1) = 30;
    prompts.clear();
    EXPECT_TRUE(Shown([&](Supplemental& w) { w.SSOption1->click(); }));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_FLOAT_EQ(Snd.TMP(1), 22.2f);
}


TEST_F(SupplementalTest, SpaghettiColoursFromThePureTraceColours) {
    struct Case {
        long base;
        double factor;
        long want;
    };
    const Case cases[] = {
        {255, 1.7, platform::RGB(255, 102, 102)},   // red on a white screen: 0 parts as 60, times 1.7
        {32768, 1.7, platform::RGB(102, 218, 102)},  // green 128 times 1.7, rounded
        {255, 0.6, platform::RGB(153, 36, 36)},
        {32768, 0.6, platform::RGB(36, 77, 36)},
    };
    for (const Case& c : cases) EXPECT_EQ(SpaghettiColor(c.base, c.factor), c.want) << c.base << " " << c.factor;
}

TEST_F(SupplementalTest, TheSpaghettiPlotDrawsTheMergeFilesAndKeepsTheSessionsTraceSettings) {
    OpenOnMainWindow();
    ASSERT_EQ(Snd.PresLvl, 3);
    // Two sources and their composite, as the composite command leaves them.
    Section.iSetX = 0;
    WriteMergeFile();
    WriteMergeFile();
    std::string composite = "Retrieve.dat";
    SaveRAWquick(composite);
    Section.iSetX = 2;
    // Applied in this session, not saved: the configuration file says 2.
    Cfg.TTdThickLines = 3;
    Cfg.TempTraceColor = 12345;
    Cfg.TdLines = 1;
    Modes.MergeMode = -1;
    Pgm.ScreenColor = 15;  // white screen: the sources' colours lighter
    platform::RecordingSurface rec;
    // The spaghetti option drawn on the recording instead of the main window.
    const auto spaghetti = [&](Supplemental& w) {
        platform::Surface* keptDraw = Draw.DrawSurface;
        platform::Surface* keptMain = Draw.MainWindowSurface;
        Draw.DrawSurface = Draw.MainWindowSurface = &rec;
        w.SSOption2->click();
        Draw.DrawSurface = keptDraw;
        Draw.MainWindowSurface = keptMain;
    };
    std::vector<std::string> drawn;
    EXPECT_TRUE(Shown([&](Supplemental& w) {
        spaghetti(w);
        drawn = rec.calls();
        w.SSOption1->click();
    }));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    // The sources' temperature and dew-point traces (solid, width 1) and the composite's in
    // pure red and green at thickness 3.
    const auto traces = [&](long colour, int width) {
        std::ostringstream number;  // as the recording writes its numbers
        number << static_cast<double>(colour);
        const std::string c = " c=" + number.str() + " ";
        return std::count_if(drawn.begin(), drawn.end(), [&](const std::string& l) {
            return l.rfind("Line ", 0) == 0 && l.find(c) != std::string::npos &&
                   l.find(" w=" + std::to_string(width + Pgm.ThickLines) + " ") != std::string::npos;
        });
    };
    EXPECT_EQ(traces(platform::RGB(255, 102, 102), 1), 2 * traces(255, 3));
    EXPECT_EQ(traces(platform::RGB(102, 218, 102), 1), 2 * traces(32768, 3));
    EXPECT_GT(traces(255, 3), 0);
    EXPECT_GT(traces(32768, 3), 0);
    EXPECT_EQ(Cfg.TTdThickLines, 3);
    EXPECT_EQ(Cfg.TempTraceColor, 12345);
    EXPECT_EQ(Cfg.TdLines, 1);
    EXPECT_EQ(Cfg.TTdDots, DiagramConfig{}.TTdDots);
    // The composite is the current sounding again.
    EXPECT_FLOAT_EQ(Snd.TMP(1), 22.2f);

    // A missing source is named before anything is drawn: the composite stays the current
    // sounding and the diagram is not drawn again.
    fs::remove(MergeFileName(2));
    Snd.TMP(1) = 30;
    Snd.VELTINFO = "the composite as shown";
    rec.clearCalls();
    prompts.answer(answer::OK);
    EXPECT_TRUE(Shown(spaghetti));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "The merge file " + MergeFileName(2) + " could not be read.");
    EXPECT_TRUE(rec.calls().empty()) << rec.calls().front();
    EXPECT_EQ(Snd.VELTINFO, "the composite as shown");
    EXPECT_FLOAT_EQ(Snd.TMP(1), 30);
    EXPECT_EQ(Cfg.TTdThickLines, 3);
    Cfg = {};
    Pgm = {};
}

// Merge file n made from the current (composite) sounding: its levels with `dT500` added to the
// 500 mb temperature and `dSpd` to every wind speed, and a 925 mb level added when asked.
void WriteSource(long n, float dT500, float dSpd, bool add925) {
    const CurrentSounding& s = Snd;
    vb::ItemWriter out;
    const long pres = s.PresLvl + (add925 ? 1 : 0);
    out.writeText("source" + std::to_string(n)).writeText("info").writeWhole(pres).writeWhole(s.WindLvl).endLine();
    out.writeSingle(s.Latitude).writeText(s.LatHem).writeSingle(s.Longitude).writeText(s.LonHem);
    out.writeSingle(s.ElevM).writeWhole(0).writeBool(false).writeText("").endLine();
    for (long j = 1; j <= s.PresLvl; ++j)
        out.writeSingle(s.PRS(j)).writeSingle(s.TMP(j) + (s.PRS(j) == 500 ? dT500 : 0)).writeSingle(s.DPT(j)).endLine();
    if (add925) out.writeSingle(925).writeSingle(20).writeSingle(18).endLine();
    for (long k = 1; k <= s.WindLvl; ++k)
        out.writeWhole(static_cast<long long>(s.HGT(k))).writeWhole(s.DIR(k)).writeSingle(s.SPD(k) + dSpd).endLine();
    out.save(MergeFileName(n));
}

const StdDevLevel& At(const std::vector<StdDevLevel>& t, float p) {
    for (const StdDevLevel& l : t)
        if (l.pressure == p) return l;
    static const StdDevLevel none{};
    ADD_FAILURE() << "no row " << p;
    return none;
}

TEST_F(SupplementalTest, TheMergeStatisticsOfTheSources) {
    struct Source {
        float dT500, dSpd;
        bool add925;
    };
    struct Case {
        const char* what;
        float without;  // a pressure the composite lacks
        std::vector<Source> sources;
        std::function<void(const std::vector<StdDevLevel>&)> check;
    };
    const Case cases[] = {
        {"one source identical to the composite", 0, {{0, 0, false}},
         [](const std::vector<StdDevLevel>& t) {
             int present = 0;
             for (const StdDevLevel& l : t)
                 for (int q = 0; q < 3; ++q) {
                     if (l.sd[q] == kNoStdDev) continue;
                     ++present;
                     // The source's wind is taken at the analysed height of the pressure, which
                     // differs from the reported height by a few metres.
                     if (q == 2) EXPECT_LE(l.sd[q], 0.1f) << l.pressure;
                     else EXPECT_FLOAT_EQ(l.sd[q], 0) << l.pressure << " " << q;
                 }
             // three quantities at 925, 850, 700, 500, 400 and the surface
             EXPECT_EQ(present, 18);
         }},
        {"500 mb temperatures one above and one below", 0, {{1, 0, false}, {-1, 0, false}},
         [](const std::vector<StdDevLevel>& t) {
             EXPECT_FLOAT_EQ(At(t, 500).sd[0], 1.0f);
             EXPECT_FLOAT_EQ(At(t, 500).mean[0], -11.1f);
             EXPECT_FLOAT_EQ(At(t, 700).sd[0], 0);
         }},
        {"wind speeds two above and two below", 0, {{0, 2, false}, {0, -2, false}},
         [](const std::vector<StdDevLevel>& t) {
             EXPECT_FLOAT_EQ(At(t, 700).sd[2], 2.0f);
             EXPECT_FLOAT_EQ(At(t, 500).sd[2], 2.0f);
         }},
        {"a composite without 925 mb", 925, {{0, 0, true}, {0, 0, true}},
         [](const std::vector<StdDevLevel>& t) {
             for (int q = 0; q < 3; ++q) {
                 EXPECT_EQ(At(t, 925).mean[q], kNoStdDev) << q;
                 EXPECT_EQ(At(t, 925).sd[q], kNoStdDev) << q;
             }
             EXPECT_NE(At(t, 850).sd[0], kNoStdDev);
         }},
        {"no level above the composite's top", 0, {{0, 0, false}},
         [](const std::vector<StdDevLevel>& t) {
             ASSERT_EQ(t.size(), 22u);
             EXPECT_EQ(t[0].pressure, 1);
             EXPECT_EQ(At(t, 300).mean[0], kNoStdDev);
             EXPECT_FLOAT_EQ(t.back().pressure, 966);
             EXPECT_FLOAT_EQ(t.back().mean[0], 22.2f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenOnMainWindow(38, c.without);
        ASSERT_EQ(Snd.PresLvl, 38);
        EXPECT_EQ(c.without == 925, Snd.PRS(4) != 925);
        for (std::size_t n = 0; n < c.sources.size(); ++n)
            WriteSource(static_cast<long>(n + 1), c.sources[n].dT500, c.sources[n].dSpd, c.sources[n].add925);
        std::vector<MergeSource> sources;
        for (long n = 1; n <= static_cast<long>(c.sources.size()); ++n) sources.push_back(ReadMergeSource(n));
        c.check(MergeStdDevTable(sources));
        CloseSoundingWindow();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(SupplementalTest, TheStandardDeviationReportLayout) {
    const float none = kNoStdDev;
    std::vector<StdDevLevel> t;
    for (float p : {1.f, 2.f, 3.f, 5.f, 7.f, 10.f, 20.f, 30.f, 50.f, 70.f, 100.f, 150.f, 200.f, 250.f, 300.f, 400.f,
                    500.f, 700.f, 850.f, 925.f, 1000.f})
        t.push_back({p, {none, none, none}, {none, none, none}});
    t[16] = {500, {-11.1f, -29.1f, 48}, {1, 0.45f, 12.34f}};
    t.push_back({1013.5f, {22.2f, 21, none}, {0, 0, none}});
    struct Case {
        const char* unit;
        const char* line4;
    };
    const Case cases[] = {
        {"mb", "   (mb)        Mean   (C)    S.D.          Mean   (C)    S.D.          Mean  (kts)   S.D."},
        {"hPa", "   (hPa)       Mean   (C)    S.D.          Mean   (C)    S.D.          Mean  (kts)   S.D."},
    };
    for (const Case& c : cases) {
        Pgm.PressureUnits_s = c.unit;
        std::istringstream in(StdDevReportText(t));
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.size() - (l.ends_with('\r') ? 1 : 0)));
        ASSERT_EQ(lines.size(), 29u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], " Pressure          Temperature                  Dewpoint                   Wind Speed");
        EXPECT_EQ(lines[3], c.line4);
        EXPECT_EQ(lines[4], " " + std::string(88, '-'));
        EXPECT_EQ(lines[5], "     1            -             -             -             -             -             -");
        // 0.45 and 12.34 as the one-decimal mask rounds them
        EXPECT_EQ(lines[21], "   500        -11.1           1.0         -29.1           0.5          48.0          12.3");
        EXPECT_EQ(lines[26], lines[4]);
        EXPECT_EQ(lines[27], " Surface");
        EXPECT_EQ(lines[28], " 1013.5        22.2           0.0          21.0           0.0             -             -");
    }
    Pgm = {};
}

TEST_F(SupplementalTest, TheReportAndTheBarsFromTheEditor) {
    RegisterReportWindows();
    OpenOnMainWindow(38);
    WriteSource(1, 1, 0, false);
    WriteSource(2, -1, 0, false);
    Section.iSetX = 2;
    std::string composite = "Retrieve.dat";
    SaveRAWquick(composite);
    Modes.MergeMode = -1;
    // The report: StdDev.Doc in the report window.
    std::string caption;
    std::function<void()> look = [&] {
        auto* n = platform::Forms::Find("Notes");
        if (!n || !n->isVisible()) {
            QTimer::singleShot(10, look);
            return;
        }
        caption = platform::FromQString(n->windowTitle());
        n->close();
    };
    EXPECT_TRUE(Shown([&](Supplemental& w) {
        QTimer::singleShot(10, look);
        w.Command3->click();
    }));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_EQ(caption, " Corvel:  Standard Deviations");
    EXPECT_EQ(Words.MSG, "S.D.");
    const std::string doc = ReadAll(Paths.DriveUser + "StdDev.Doc");
    EXPECT_NE(doc.find("\r\n   500        -11.1           1.0 "), std::string::npos) << doc;

    // The bars: horizontal on the skew-T, between two heights on the tephigram.
    std::vector<MergeSource> sources{ReadMergeSource(1), ReadMergeSource(2)};
    const std::vector<StdDevLevel> table = MergeStdDevTable(sources);
    platform::RecordingSurface rec;
    platform::Surface* kept = Draw.DrawSurface;
    Draw.DrawSurface = &rec;
    for (int16_t type : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(type);
        Cfg.DiagramType = type;
        rec.clearCalls();
        DrawStdDevBars(table);
        std::vector<std::array<double, 4>> bars;
        for (std::size_t i = 0; i < rec.calls().size(); ++i) {
            std::istringstream l(rec.calls()[i]);
            std::string word;
            std::array<double, 4> v{};
            l >> word >> v[0] >> v[1] >> v[2] >> v[3];
            // every third line of a pass is the bar itself
            if (i % 3 == 2) bars.push_back(v);
        }
        ASSERT_FALSE(bars.empty());
        EXPECT_EQ(rec.calls().size() % 6, 0u);
        // Only the 500 mb temperature spreads (1.0); the other bars have no length.
        int spread = 0;
        for (const auto& b : bars) {
            if (b[0] == b[2]) continue;
            ++spread;
            if (type == 1) EXPECT_EQ(b[1], b[3]);
            else EXPECT_NE(b[1], b[3]);
        }
        EXPECT_EQ(spread, 2);  // both passes
        // Pass 1 in the trace colour at width 3, pass 2 in colour 15 at the line width + 1.
        const auto colour = [&](std::size_t i) { return rec.calls()[i].substr(rec.calls()[i].find(" c=")); };
        EXPECT_NE(colour(0).find("w=3"), std::string::npos) << rec.calls()[0];
        EXPECT_NE(colour(3).find("w=" + std::to_string(Pgm.ThickLines + 1)), std::string::npos) << rec.calls()[3];
        EXPECT_NE(colour(0).substr(0, colour(0).find(' ', 1)), colour(3).substr(0, colour(3).find(' ', 1)));
    }
    Draw.DrawSurface = kept;
    Cfg.DiagramType = DiagramConfig{}.DiagramType;

    // Option 3 draws on the diagram and puts the session's trace colours back; a missing merge
    // file is named and nothing is drawn.
    Cfg.TempTraceColor = 12345;
    EXPECT_TRUE(Shown([&](Supplemental& w) {
        w.SSOption3->click();
        EXPECT_EQ(Words.MSG, "bars only");
    }));
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked()[0].text;
    EXPECT_EQ(Cfg.TempTraceColor, 12345);
    fs::remove(MergeFileName(2));
    prompts.answer(answer::OK);
    EXPECT_TRUE(Shown([&](Supplemental& w) { w.SSOption3->click(); }));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "The merge file " + MergeFileName(2) + " could not be read.");
    EXPECT_EQ(Cfg.TempTraceColor, 12345);
    Cfg = {};
}

}  // namespace

// A text typed into a text window prints as the window shows it, letters Windows-1252 lacks
// ("\u03A9") included, with those it has: the raw data editor's information line (the page's
// title line), the data editor's text and the report window's text. The sounding's own
// information line, which the RAW file stores in single bytes, holds the line as that code page
// can: the letter it lacks stands as "?", as before the print, and no other byte is added.
TEST_F(NoteRawTest, TheTextWindowsPrintTheirTextAsShownLettersOutsideTheCodePageIncluded) {
    const std::string typed = "F\u00F6hn \u03A9mega \u00B15 \u00B0C \u00E9t\u00E9";
    // The two windows and the printer go again with the test, whatever stops it.
    struct Registered {
        ~Registered() {
            for (const char* f : {"NotePad", "Notes", "FileInfo"}) platform::Forms::Unload(f);
            CommandWindows.NotePad = CommandWindows.NotePadSaveAs = CommandWindows.NotePadPrint = nullptr;
            CommandWindows.Notes = CommandWindows.FileInfo = nullptr;
            CommandWindows.PrintPlot = nullptr;
            PrintToFile.clear();
        }
    } registered;
    const std::string fixture = OunFixture(3);
    RegisterSoundingWindow();
    auto& main = platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    prompts.answerFiles({fixture});
    platform::FindMenuItem(&main, "mnuOpen")->trigger();
    ASSERT_EQ(Snd.PresLvl, 3) << Words.StoredError;
    prompts.clear();
    RegisterNotePad();
    RegisterReportWindows();
    CommandWindows.PrintPlot = [](bool atOnce) { atOnce ? RunPrintCommand() : ShowPrintDialog(); };
    const auto printed = [](const std::string& pdf) {
        QProcess p;
        p.start("pdftotext", {QString::fromStdString(pdf), "-"});
        return p.waitForFinished(60000) ? p.readAllStandardOutput().toStdString() : std::string("<missing>");
    };
    struct Case {
        const char* window;
        std::function<void()> typeAndPrint;
    };
    const Case cases[] = {
        {"raw data editor",
         [&] {
             ASSERT_TRUE(Editor([&](NoteRaw& w) {
                 w.InfoBox->setText(QString::fromStdString(typed));
                 test::AnswerPrintDialog("Command1");
                 w.mnuPrint->trigger();
                 EXPECT_EQ(Snd.VELTINFO, "F\xF6hn ?mega \xB1" "5 \xB0" "C \xE9t\xE9");
                 prompts.answer(answer::No);
                 w.mnuExit->trigger();
             }));
         }},
        {"data editor",
         [&] {
             platform::Forms::Register<NotePad>("NotePad");
             auto& n = platform::Forms::Load<NotePad>("NotePad");
             n.Text2->setPlainText(QString::fromStdString(typed));
             test::AnswerPrintDialog("Command1");
             n.mnuPrint->trigger();
             NotePadState.DataAltered = 0;  // closed without the question whether to save it
             platform::Forms::Unload("NotePad");
         }},
        {"report window",
         [&] {
             auto& n = platform::Forms::Load<Notes>("Notes");
             n.Text1->setPlainText(QString::fromStdString(typed));
             test::AnswerPrintDialog("Command1");
             n.mnuPrint->trigger();
             platform::Forms::Unload("Notes");
         }},
    };
    int job = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const std::string pdf = dir.path() + "/print" + std::to_string(++job) + ".pdf";
        test::InstallPdfPrinting(pdf);
        c.typeAndPrint();
        PrintToFile.clear();
        ASSERT_TRUE(fs::exists(pdf)) << Words.StoredError;
        const std::string text = printed(pdf);
        EXPECT_NE(text.find(typed), std::string::npos) << text;
    }
}

}  // namespace velt
