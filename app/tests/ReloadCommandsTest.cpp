// The commands that open other soundings of the loaded multi-sounding file and then give the one
// on display back, on the program as `velt` sets itself up: the file opened with File > Open and
// its sounding chosen in the sounding list, each command run from its menu with its window's
// buttons clicked, and the sounding compared level for level afterwards.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup/SupportFiles.h"
#include "app/ui/ProgramWindows.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SystemConfig.h"
#include "formats/ui/BufrForm.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "output/ui/DataDumpForm.h"
#include "output/ui/EncodeGSDForm.h"
#include "output/ui/EncoderForm.h"
#include "output/ui/ExportListForm.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "platform/tests/support/QtTestSupport.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/SoundingIndex.h"
#include "tools/selector/ui/FileListWindow.h"
#include "xsection/ui/CrossSectionForm.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// The levels of the sounding on display: as read (pressure levels, wind levels) and as merged
// by the analysis.
struct ShownLevels {
    long number = 0;
    std::string info, caption;
    std::vector<float> prs, tmp, dpt, spd;
    std::vector<double> hgt;
    std::vector<int16_t> dir;
    long merged = 0;
    std::vector<float> allPrs, allTmp, allDpt, lvlSpd, lvlDir;
    std::vector<int16_t> allToPT, allToWind;
    bool operator==(const ShownLevels&) const = default;
};

template <class T, class A>
std::vector<T> Levels(const A& a, long n) {
    std::vector<T> v;
    for (long i = 1; i <= n; ++i) v.push_back(a(i));
    return v;
}

ShownLevels Shown() {
    ShownLevels s;
    s.number = Index.SoundingNum;
    s.info = Snd.VELTINFO;
    s.caption = MainView.Caption;
    s.prs = Levels<float>(Snd.PRS, Snd.PresLvl);
    s.tmp = Levels<float>(Snd.TMP, Snd.PresLvl);
    s.dpt = Levels<float>(Snd.DPT, Snd.PresLvl);
    s.hgt = Levels<double>(Snd.HGT, Snd.WindLvl);
    s.dir = Levels<int16_t>(Snd.DIR, Snd.WindLvl);
    s.spd = Levels<float>(Snd.SPD, Snd.WindLvl);
    const AnalysisResults& a = Analysis;
    s.merged = a.AllLvl;
    s.allPrs = Levels<float>(a.AllPRS, a.AllLvl);
    s.allTmp = Levels<float>(a.AllTMP, a.AllLvl);
    s.allDpt = Levels<float>(a.AllDPT, a.AllLvl);
    s.allToPT = Levels<int16_t>(a.AllToPT, a.AllLvl);
    s.allToWind = Levels<int16_t>(a.AllToWind, a.AllLvl);
    for (long i = 1; i <= a.AllLvl; ++i) {
        // A merged level without a wind leaves its wind unwritten.
        const bool wind = a.AllToWind(i) > 0;
        s.lvlSpd.push_back(wind ? a.LvlSpd(i) : 0);
        s.lvlDir.push_back(wind ? a.LvlDir(i) : 0);
    }
    return s;
}

// Which parts of `now` differ from `before`, in words.
std::string Differences(const ShownLevels& before, const ShownLevels& now) {
    std::ostringstream out;
    if (now.number != before.number) out << " sounding " << now.number << " instead of " << before.number << ";";
    if (now.info != before.info) out << " information line \"" << now.info << "\";";
    if (now.caption != before.caption) out << " caption \"" << now.caption << "\";";
    if (now.prs.size() != before.prs.size() || now.hgt.size() != before.hgt.size())
        out << " levels " << now.prs.size() << "/" << now.hgt.size() << " instead of " << before.prs.size() << "/"
            << before.hgt.size() << ";";
    const std::pair<const char*, bool> arrays[] = {
        {"PRS", now.prs != before.prs},          {"TMP", now.tmp != before.tmp},
        {"DPT", now.dpt != before.dpt},          {"HGT", now.hgt != before.hgt},
        {"DIR", now.dir != before.dir},          {"SPD", now.spd != before.spd},
        {"AllPRS", now.allPrs != before.allPrs}, {"AllTMP", now.allTmp != before.allTmp},
        {"AllDPT", now.allDpt != before.allDpt}, {"LvlSpd", now.lvlSpd != before.lvlSpd},
        {"LvlDir", now.lvlDir != before.lvlDir}, {"AllToPT", now.allToPT != before.allToPT},
        {"AllToWind", now.allToWind != before.allToWind}};
    for (const auto& [name, differs] : arrays)
        if (differs) out << " " << name;
    if (now.merged != before.merged) out << "; " << now.merged << " merged levels instead of " << before.merged;
    return out.str();
}

// The sounding list answered as the user answers it: a click on the row of the sounding wanted,
// then PLOT. It counts how often the list was shown, so that a command that asks it where it
// should not is seen. It acts inside every event loop, the modal ones' too.
class SoundingList {
public:
    SoundingList() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }
    long row = 0;  // the sounding to choose (1 = the first row); none: the list is closed
    int shown = 0;

private:
    void Answer() {
        auto* list = dynamic_cast<FileListForm*>(platform::Forms::Find("FileList"));
        if (!list || !list->isVisible() || list == answered_) return;
        answered_ = list;
        ++shown;
        QListWidgetItem* item = row > 0 ? list->List1->item(static_cast<int>(row) - 1) : nullptr;
        if (!item) {
            list->close();
            return;
        }
        list->List1->scrollToItem(item);
        test::LeftClickAt(*list->List1->viewport(), list->List1->visualItemRect(item).center());
        list->SSCommand1->click();
        QTimer::singleShot(0, [this] { answered_ = nullptr; });
    }
    QTimer timer_;
    const FileListForm* answered_ = nullptr;
};

// Runs `drive` on the form called `name` once what `open` does shows it modally.
void WhenShown(const char* name, const std::function<void(platform::Form&)>& drive, const std::function<void()>& open) {
    bool shown = false;
    QTimer wait;
    wait.setInterval(5);
    QObject::connect(&wait, &QTimer::timeout, [&] {
        platform::Form* f = platform::Forms::Find(name);
        if (!f || !f->isVisible()) return;
        wait.stop();
        shown = true;
        drive(*f);
        // A window left open by its command would wait for a user that never comes.
        if (f->isVisible()) {
            ADD_FAILURE() << name << " stayed open";
            f->hide();
        }
    });
    wait.start();
    open();
    EXPECT_TRUE(shown) << name << " was not shown";
}

// The advanced export's element selection: the station and time of each sounding and two of its
// values.
const char* const kSelection =
    "\"This is a VELT system file -- Do Not Alter.\"\r\n\"6946\"\r\n4\r\n"
    "\"  \",\" Record #\",\"#\",\"\",\"\",\"\",\"\"\r\n"
    "\"TX\",\" Date/Time (UTC)\",\"UTC\",\"\",\"\",\"\",\"\"\r\n"
    "\"TT\",\"850 mb Temperature\",\"850 T\",\"C\",\"\",\".1\",\"\"\r\n"
    "\"NU\",\"Surface Pressure\",\"Sfc Prs\",\"mb\",\"\",\"1\",\"\"\r\n"
    "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

class ReloadCommandsTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = std::string(VELT_BIN_DIR) + "/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        Paths.DriveDump = dir.path() + "/out/";
        Paths.SettingsWritable = -1;
        Paths.ServerPC = 0;
        for (const char* d : {"user", "data", "out"}) fs::create_directories(dir.path() + "/" + d);
        dir.write("user/VELT0.EXL", kSelection);
        keptPgm_ = Pgm;
        keptQuit_ = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(false);
        InstallProgramWindows(false, [] { return false; });
        RegisterSoundingWindow();
        // The BUFR tables of the program folder, as the start-up reads them.
        BufrTableCheck();
        // The encoders hand their text to the save dialog at once.
        Sys.PreviewBeforeSave = 0;
    }
    void TearDown() override {
        CloseSoundingWindow();
        Words.OtherMSG = "unloader";
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Reset();
        Pgm = keptPgm_;
        QApplication::setQuitOnLastWindowClosed(keptQuit_);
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
        Sys = {};
        const std::string tables = Paths.DriveAllUsers;
        Paths = {};
        Paths.DriveAllUsers = tables;
    }
    std::string out(const std::string& name) const { return dir.path() + "/out/" + name; }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scoped{prompts};
    ProgramPreferences keptPgm_;
    bool keptQuit_ = true;
};

// Every command that opens other soundings of the file and then the one on display gives that
// sounding back level for level, with its caption: the export windows closed or run over all
// soundings, the encoders run over all soundings or stopped during the run, Refresh after a
// comparison or an overlay with another sounding of the file (on the diagram and on the
// hodograph), the sequencer left for the sounding display, the way back from the section
// window, the time-height plot, the Soundingram and the Custom View, the composite merge left
// without a merge, and the same sounding chosen again through File > Open. The IGRA file's winds come by pressure, most of them at levels without a
// temperature.
TEST_F(ReloadCommandsTest, TheSoundingOnDisplayComesBackLevelForLevel) {
    VELT_REQUIRE_SAMPLE(sample, "igra2/AUM00011035_first3.txt");
    // A copy in the test's own data folder: the time-height plot writes its dataset beside it.
    const std::string igra = dir.path() + "/data/AUM00011035_first3.txt";
    fs::copy_file(sample, igra);
    platform::Forms::Load<SoundingWindow>("Sounding");
    platform::Forms::Show("Sounding");
    QApplication::processEvents();
    // The main window is looked up at each command: the section window's way back loads it anew.
    auto menu = [](const char* item, const char* form = "Sounding") {
        platform::Form* f = platform::Forms::Find(form);
        ASSERT_NE(f, nullptr) << form;
        QAction* a = platform::FindMenuItem(f, item);
        ASSERT_NE(a, nullptr) << item;
        a->trigger();
    };
    SoundingList list;
    list.row = 2;
    prompts.answerFiles({igra});
    menu("mnuOpen");
    ASSERT_EQ(list.shown, 1);
    ASSERT_EQ(Index.NumVelts, 3) << Words.StoredError;
    ASSERT_EQ(Index.SoundingNum, 2);
    const ShownLevels shown = Shown();
    ASSERT_GT(shown.hgt.size(), shown.prs.size()) << "the case needs winds at levels without a temperature";
    prompts.clear();

    auto advanced = [](const std::function<void(ExportListForm&)>& act) {
        return [act](platform::Form& f) { act(dynamic_cast<ExportListForm&>(f)); };
    };
    auto classic = [](const std::function<void(DataDumpForm&)>& act) {
        return [act](platform::Form& f) { act(dynamic_cast<DataDumpForm&>(f)); };
    };
    // An encoder window run over all soundings, its text saved as `file`.
    auto encodeAll = [&](const std::string& file, const std::function<void(platform::Form&)>& fill = nullptr) {
        return [&, file, fill](platform::Form& f) {
            auto& e = dynamic_cast<EncoderForm&>(f);
            if (fill) fill(f);
            e.SSOption2->click();
            prompts.answerFiles({out(file)});
            e.Command1->click();
        };
    };
    struct Command {
        const char* what;
        const char* form;  // the window the command shows, driven by `drive`; none: `open` only
        std::function<void(platform::Form&)> drive;
        std::function<void()> open;
        const char* mode = "Advanced";  // the export mode of the Program Options
        const char* writes = nullptr;   // the file the command writes
        long choose = 0;  // the row the user chooses in the sounding list; -1: the list closed unchosen
        const char* notice = nullptr;  // the title of a notice the command shows, answered OK
    };
    const Command commands[] = {
        {"advanced export, Cancel", "ExportList", advanced([](ExportListForm& f) { f.SSCommand1->click(); }),
         [&] { menu("mnuDataDump"); }},
        {"advanced export, Esc", "ExportList",
         advanced([](ExportListForm& f) { test::PressKey(f, Qt::Key_Escape, QString(QChar(27))); }),
         [&] { menu("mnuDataDump"); }},
        {"advanced export, the close box", "ExportList", advanced([](ExportListForm& f) { f.close(); }),
         [&] { menu("mnuDataDump"); }},
        {"advanced export of all soundings", "ExportList",
         advanced([&](ExportListForm& f) {
             f.SSOption2->click();
             prompts.answerFiles({out("all.csv")});
             prompts.answer(platform::answer::OK);
             f.SSCommand2->click();
         }),
         [&] { menu("mnuDataDump"); }, "Advanced", "all.csv"},
        {"classic export, Cancel", "DataDump", classic([](DataDumpForm& f) { f.SSCommand3->click(); }),
         [&] { menu("mnuDataDump"); }, "Standard"},
        {"classic export of all soundings", "DataDump",
         classic([&](DataDumpForm& f) {
             f.SSOption2->click();
             prompts.answerFiles({out("all.txt")});
             prompts.answer(platform::answer::OK);
             f.SSCommand2->click();
         }),
         [&] { menu("mnuDataDump"); }, "Standard", "all.txt"},
        {"CSV encoder over all soundings", "EncodeCSV", encodeAll("all_csv.csv"), [&] { menu("mnuCSV"); }, "Advanced",
         "all_csv.csv"},
        {"BUFKIT encoder over all soundings", "EncodeBUFKIT", encodeAll("all.buf"), [&] { menu("mnuBUFKIT"); }, "Advanced",
         "all.buf"},
        {"GSD encoder over all soundings", "EncodeGSD",
         encodeAll("all.gsd",
                   // The station the GSD header names.
                   [](platform::Form& f) { dynamic_cast<EncodeGSDForm&>(f).Text1->setText("LOWW"); }),
         [&] { menu("mnuGSD"); }, "Advanced", "all.gsd"},
        {"BUFR encoder over all soundings", "BUFRform",
         [&](platform::Form& f) {
             auto& b = dynamic_cast<BUFRform&>(f);
             b.SSOption4->click();
             prompts.answerFiles({out("all.bufr")});
             b.SSCommand1->click();
         },
         [&] { menu("mnuBUFR"); }, "Advanced", "all.bufr"},
        {"CSV encoder over all soundings, Esc during the run", "EncodeCSV",
         [&](platform::Form& f) {
             auto& e = dynamic_cast<EncoderForm&>(f);
             e.SSOption2->click();
             // Handled in the event-loop turn after the first sounding is opened.
             QTimer::singleShot(0, [&e] { test::PressKey(e, Qt::Key_Escape, QString(QChar(27))); });
             e.Command1->click();
         },
         [&] { menu("mnuCSV"); }},
        {"BUFR encoder over all soundings, Cancel during the run", "BUFRform",
         [&](platform::Form& f) {
             auto& b = dynamic_cast<BUFRform&>(f);
             b.SSOption4->click();
             prompts.answerFiles({out("stopped.bufr")});
             QTimer::singleShot(0, [&b] { b.SSCommand3->click(); });
             b.SSCommand1->click();
         },
         [&] { menu("mnuBUFR"); }},
        {"Compare Another Sounding (the third), then Refresh", nullptr, nullptr,
         [&] {
             menu("mnuCompare");
             menu("mnuRefreshed");
         },
         "Advanced", nullptr, 3},
        {"Overlay Multiple Soundings (the first), then Refresh", nullptr, nullptr,
         [&] {
             menu("mnuOverlay");
             menu("mnuRefreshed");
         },
         "Advanced", nullptr, 1},
        {"Hodograph, Compare Another Sounding (the first), then Refresh and Sounding", nullptr, nullptr,
         [&] {
             menu("mnuHodograph");
             // The hodograph's comparison asks for the file first.
             prompts.answerFiles({igra});
             menu("mnuCompare");
             menu("mnuRefreshed");
             menu("mnuSounding");
         },
         "Advanced", nullptr, 1},
        {"Sounding Sequencer, then Sounding", nullptr, nullptr,
         [&] {
             menu("mnuSequencer");
             menu("mnuSounding");
         }},
        {"Cross-Sections, then back by Sounding Main Diagram", nullptr, nullptr,
         [&] {
             menu("mnuCross");
             QApplication::processEvents();
             menu("mnuXSounding", kSectionFormName);
         }},
        {"Time-Height Quick Plot, then back by Sounding Main Diagram", nullptr, nullptr,
         [&] {
             menu("mnuQuick");
             QApplication::processEvents();
             menu("mnuXSounding", kSectionFormName);
         }},
        {"Soundingram, then back by Main Sounding Diagram", nullptr, nullptr,
         [&] {
             menu("mnuGram");
             QApplication::processEvents();
             menu("mnuMain", "Soundingram");
         }},
        {"Custom View, then its Sounding Diagram in the main window", nullptr, nullptr,
         [&] {
             menu("mnuCustom");
             QApplication::processEvents();
             menu("mnuSoundingMain", "Fusion");
             QApplication::processEvents();
         },
         "Advanced", nullptr, 0, "Custom View initialization message"},
        {"Merge > Create a single composite sounding, its dataset window closed", "CrossSectionX",
         [](platform::Form& f) { f.close(); }, [&] { menu("mnuMergeOne"); }},
        {"File > Open, the same sounding chosen again", nullptr, nullptr, [&] { menu("mnuOpen"); }, "Advanced", nullptr,
         2},
        {"File > Open, the list closed and the open dialog cancelled", nullptr, nullptr,
         [&] {
             prompts.answerFiles({});
             menu("mnuOpen");
         },
         "Advanced", nullptr, -1},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.what);
        Pgm.ExportMode = c.mode;
        list.row = c.choose;
        list.shown = 0;
        if (c.notice) prompts.answer(platform::answer::OK);
        if (c.form) WhenShown(c.form, c.drive, c.open);
        else c.open();
        QApplication::processEvents();
        if (c.form) {
            EXPECT_FALSE(platform::Forms::IsLoaded(c.form));
        }
        EXPECT_FALSE(prompts.pending());
        // No question but the export's report and the command's own notice.
        for (const platform::AskedQuestion& q : prompts.asked())
            if (q.kind == "MsgBox" && q.title != "VELT Data Export" && (!c.notice || q.title != c.notice))
                ADD_FAILURE() << q.title << ": " << q.text;
        if (c.writes) {
            EXPECT_GT(fs::file_size(out(c.writes)), 0u);
        }
        prompts.clear();
        // Only the commands that choose a sounding show the list.
        EXPECT_EQ(list.shown, c.choose != 0 ? 1 : 0);
        if (Shown() == shown) continue;
        ADD_FAILURE() << "the sounding on display changed:" << Differences(shown, Shown());
        // The next command starts from the sounding the user chose, the file listed afresh.
        menu("mnuClearScreen");
        list.row = 2;
        prompts.clear();
        prompts.answerFiles({igra});
        menu("mnuOpen");
        ASSERT_TRUE(Shown() == shown) << Differences(shown, Shown());
    }
    // Each sounding the classic run opened was read as a first open reads it: the second one's
    // block holds the merged levels of the sounding on display.
    const std::string text = test::ReadAll(out("all.txt"));
    const std::string key = "\"DATA LEVELS = \",";
    const std::size_t first = text.find(key), at = first == std::string::npos ? first : text.find(key, first + 1);
    ASSERT_NE(at, std::string::npos) << text.substr(0, 800);
    EXPECT_EQ(std::stol(text.substr(at + key.size())), shown.merged);
}

}  // namespace
}  // namespace velt
