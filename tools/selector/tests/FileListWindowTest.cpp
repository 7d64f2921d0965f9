// The sounding selector as File > Open shows it for the real multi-sounding files, its column
// sorts, the hand-over to the reader, the listing filter, the transfer mode of a section
// dataset, and the scan-mode selector.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/HookWiring.h"
#include "app/ui/TextWindowLinks.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/tests/SoundingWindowFixture.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/Forms.h"
#include "platform/Menus.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "sounding/FormatRecognition.h"
#include "sounding/LoadRequest.h"
#include "sounding/LoadState.h"
#include "sounding/SelectorListing.h"
#include "sounding/SoundingIndex.h"
#include "sounding/SoundingListing.h"
#include "tools/selector/ui/FileListWindow.h"
#include "tools/text/ui/NotePadWindow.h"
#include "xsection/SectionFileList.h"
#include "xsection/SectionState.h"
#include "xsection/SelectionOptions.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/ui/CrossSectionXForm.h"
#include "xsection/ui/SectionWindows.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

std::string Text(const QString& s) { return s.toStdString(); }

// Runs `act` once the window `name` is shown (inside its modal loop).
void WhenShown(const std::string& name, std::function<void(platform::Form&)> act) {
    // Must be armed before the call that opens the window, since a modal call returns only once
    // the window has closed; the timeouts are delivered by the modal loop itself. The timer has no
    // parent, so it outlives this function and frees itself after its one run. While the window is
    // missing or hidden it goes on polling every 5 ms.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, act] {
        platform::Form* f = platform::Forms::Find(name);
        if (!f || !f->isVisible()) return;
        // Stopped before act runs, because act may open a further modal window whose event loop
        // would deliver the next timeout and run act a second time. The deletion is deferred, as
        // the timer is still in the middle of sending this signal.
        timer->stop();
        timer->deleteLater();
        act(*f);
    });
    timer->start();
}

// The event is sent, not posted, so the widget has handled the press when this returns and a test
// can read the result on its next line. No release event follows.
void Key(QWidget* w, int key) {
    w->setFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// The listing lines of DATM.LST after its header line.
std::vector<std::string> IndexFileLines() {
    // The header is seven items, and the third, header[2], is the count of listing lines behind
    // it. The loop trusts that count instead of reading to the end of the file; std::stol throws
    // if the item is not a number, which fails the test.
    vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveUser + "DATM.LST");
    std::vector<std::string> header;
    for (int k = 0; k < 7; ++k) header.push_back(in.readString());
    std::vector<std::string> lines;
    for (long i = 0; i < std::stol(header[2]); ++i) lines.push_back(in.readString());
    return lines;
}

// The rows come in display order and keep their leading blanks, so a caller that compares them
// with stored lines has to strip the indent first.
std::vector<std::string> Items(QListWidget* list) {
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(Text(list->item(i)->text()));
    return items;
}

// Gives each test its own program, user and data folders in a temporary directory, freshly reset
// global state and scripted answers for the message boxes and file dialogs. Tests reach the
// selector in two ways: through File > Open with a real file (OpenMain, then FileOpen), or by
// filling the index with Listed and calling ChooseSounding directly. In both, the window is worked
// by a WhenShown action armed beforehand.
class FileListWindowTest : public test::SoundingWindowFixture {
protected:
    void SetUp() override {
        Reset();
        Paths.DriveP = dir.path() + "/program/";
        Paths.DriveUser = Paths.DriveConfigs = dir.path() + "/user/";
        Paths.DriveD = dir.path() + "/data/";
        for (const char* d : {"program", "user", "data"}) fs::create_directories(dir.file(d));
        // copy_file makes no folders and throws when a source is missing, so the folders are
        // created first and an absent program file ends the set-up here.
        for (const char* f : {"VELT.IKO", "REFERENCE.DAT", "VELT.STN"})
            fs::copy_file(std::string(VELT_BIN_DIR) + "/" + f, Paths.DriveP + f);
        RegisterSoundingWindow();
        InstallFileList();
    }
    // The forms are unloaded before the callbacks they were given are cleared. Reset comes last,
    // so that whatever an unloading form writes into the global state does not reach the next
    // test.
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        CloseSoundingWindow();
        SetSelector(nullptr);
        FileListWindows.InputCrossData = nullptr;
        FileListWindows.TransferSelector = nullptr;
        CommandWindows.Config = nullptr;
        InstallHooks();  // the readers a test replaced
        Reset();
    }
    // The state lives in globals, so a value left by one test would be seen by the next. Of Pgm
    // only these three fields are set back, and Gram, Log and LoadHooks are not touched here: a
    // test that changes those, or another Pgm field such as FileListMode_s, has to keep the old
    // value and restore it itself.
    static void Reset() {
        Snd = {};
        Index = {};
        Words = {};
        Modes = {};
        Start = {};
        Load = {};
        Sys = {};
        Selector = {};
        Section = {};
        XDialog = {};
        FileListResult = {};
        SelectionRule = {};
        Pgm.DefaultDiagram_s = "Main";
        Pgm.TimeSeriesRule_s = "all";
        Pgm.RDXPreselectScanFlag = 0;
    }
    SoundingWindow& OpenMain() {
        auto& w = platform::Forms::Load<SoundingWindow>("Sounding");
        platform::Forms::Show("Sounding");
        // Lets the pending show events be handled before a test triggers a menu command of the
        // window.
        QApplication::processEvents();
        return w;
    }
    // File > Open of `path`; `answers` for the message boxes that follow.
    void FileOpen(SoundingWindow& w, const std::string& path, int answers = 0) {
        // The answers are queued before the trigger because the dialogs run inside it. For the
        // same reason the action for the selector must be armed before FileOpen is called; when it
        // returns, the selector has been closed. The count in answers is the number of message
        // boxes the test expects.
        prompts.answerFiles({path});
        for (int k = 0; k < answers; ++k) prompts.answer(1);
        platform::FindMenuItem(&w, "mnuOpen")->trigger();
    }
    // A listing of `n` IGRA soundings offered to the selector directly.
    static void Listed(long n, const std::string& form = "IGRA") {
        Snd.DataForm_s = form;
        Snd.VELTNAME = "listed.txt";
        Index.NumVelts = n;
        Index.SoundingList.redim(n);
        for (long i = 1; i <= n; ++i) Index.SoundingList(i) = "#AUM" + vb::Format(i, "00000") + " sounding";
    }
    // The records of MultiCross.Dat: line 1, then each chosen line's number.
    static std::vector<long> TransferredNumbers(std::string& line1) {
        // The first line holds two items, the data folder and the file name, returned joined by a
        // bar as in DriveD + "|listed.txt". Each record after it is a text followed by the
        // sounding's number; the text is read to get past it and only the number is kept.
        vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveUser + "MultiCross.Dat");
        line1 = in.readString();
        line1 += "|" + in.readString();
        std::vector<long> numbers;
        while (!in.atEndOfItems()) {
            in.readString();
            numbers.push_back(in.readLong());
        }
        return numbers;
    }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    // Built from prompts, so it has to stay declared after it: members are constructed in the
    // order of their declaration and destroyed in the reverse order.
    platform::ScopedPrompts scoped{prompts};
};

// Puts a recording reader in place of the real BUFKIT one, so that the test sees exactly which
// sounding number and header line the selector hands over. The sample is hourly from 2018-12-19
// 04:00, so the 22nd profile is 21 hours later, 2018-12-20 01:00, and its own label counts from
// zero, hence "21" beside sounding number 22.
TEST_F(FileListWindowTest, ABufkitFileIsSortedByDateAndTheChosenLineNamesItsOwnProfile) {
    VELT_REQUIRE_SAMPLE(path, "bufkit/rap_oun.buf");
    long read = 0;
    std::string line;
    RegisterReader("BUFKIT", [&] {
        read = Index.SoundingNum;
        line = Index.SelectedHeader;
        Load.c_s = "NODATA";  // no profile is decoded: the open dialog comes back
    });
    auto& w = OpenMain();
    std::string caption, hour, data, first;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        caption = Text(list.windowTitle());
        hour = Text(list.cmdStation->text());
        data = Text(list.cmdData->text());
        // The first click sorts by date and the second turns the order round, which brings the
        // latest profile to the top row.
        list.cmdData->click();
        list.cmdData->click();
        first = Text(list.List1->item(0)->text());
        list.List1->setCurrentRow(0);
        // The signal is emitted by hand, since setting the current row does not make the list
        // report a double click.
        emit list.List1->itemDoubleClicked(list.List1->item(0));
    });
    // Two file dialogs are expected: the first takes the sample, and the empty answer ends the one
    // that comes back after the reader reported no data.
    prompts.answerFiles({path}).answerFiles({});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    EXPECT_EQ(caption, "  rap_oun.buf contains 22 BUFKIT soundings.");
    EXPECT_EQ(hour, "Hour");
    EXPECT_EQ(data, "Date/Time");
    // Finding the text at position 0 is a test for a prefix. The shown line has a leading blank
    // and goes on after the bars, while the header kept in the index has neither, so the two are
    // compared with different texts.
    EXPECT_EQ(first.rfind(" 723570 - OUN  -  21       DTG: 2018-12-20 01:00:00 ||", 0), 0u) << first;
    EXPECT_EQ(read, 22);
    EXPECT_EQ(line, "723570 - OUN  -  21       DTG: 2018-12-20 01:00:00");
    // The index keeps the file order; the sort is kept for the next run.
    EXPECT_EQ(IndexFileLines().at(0), "723570 - OUN  -  00       DTG: 2018-12-19 04:00:00");
    EXPECT_EQ(Sys.SortMode, 4);
    EXPECT_EQ(Sys.SoftFlip, -1);
}

// Leaves the selector without a choice in two ways: by Esc after a real File > Open, where the
// replaced reader counts that nothing is read, and by the close box after a direct call, where the
// answer itself can be examined.
TEST_F(FileListWindowTest, AnIgraFileIsShownInLineOrderAndEscLoadsNothing) {
    VELT_REQUIRE_SAMPLE(path, "igra2/AUM00011035_first3.txt");
    long reads = 0;
    RegisterReader("IGRA", [&] { ++reads; });
    auto& w = OpenMain();
    std::string caption, panel;
    // Starts as true so that the test fails if the window never opened and the action never ran.
    bool buttons = true;
    std::vector<std::string> items;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        caption = Text(list.windowTitle());
        panel = Text(list.SSPanel1->text());
        buttons = list.cmdWMO->isVisible() || list.cmdData->isVisible();
        items = Items(list.List1);
        Key(list.List1, Qt::Key_Escape);
    });
    FileOpen(w, path);
    EXPECT_EQ(caption, "  AUM00011035_first3.txt contains 3 IGRA soundings.");
    EXPECT_EQ(panel, "IGRA sounding data.");
    EXPECT_FALSE(buttons);
    ASSERT_EQ(items.size(), 3u);
    std::vector<std::string> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(items, sorted);
    // The window indents each line by five blanks, while DATM.LST holds it without them. The check
    // fixes that width, and substr(5) below then makes the two comparable.
    for (const std::string& item : items) EXPECT_EQ(item.find_first_not_of(' '), 5u) << item;
    std::vector<std::string> stored;
    for (const std::string& item : items) stored.push_back(item.substr(5));
    EXPECT_EQ(IndexFileLines(), stored);
    EXPECT_TRUE(FileListResult.escaped);
    EXPECT_EQ(reads, 0);

    // Closing the window chooses nothing either.
    Listed(3);
    WhenShown("FileList", [](platform::Form& f) { f.close(); });
    const SelectorAnswer none = FileListSelector().ChooseSounding("listed.txt");
    // Number zero is the answer for no choice, and it comes together with NOFILE in MSG and an
    // empty OtherMSG; the three are checked together because the caller may look at either the
    // answer or the words.
    EXPECT_EQ(none.soundingNum, 0);
    EXPECT_FALSE(none.multiSelect);
    EXPECT_EQ(Words.MSG, "NOFILE");
    EXPECT_EQ(Words.OtherMSG, "");
}

// The window opens with nothing chosen and says so; a sounding chosen with the arrow keys is
// named and PLOT takes it, as a click would.
TEST_F(FileListWindowTest, TheWindowOpensWithNothingChosenAndAChoiceByTheKeysEnablesPlot) {
    VELT_REQUIRE_SAMPLE(path, "igra2/AUM00011035_first3.txt");
    auto& w = OpenMain();
    struct Seen {
        std::string panel;
        // The default is true, so an action that never ran fails the check that PLOT is disabled
        // at the start.
        bool plot = true;
    };
    Seen opened, chosen;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        // The list gets the focus before the first reading, to show that focus alone chooses
        // nothing.
        list.List1->setFocus();
        QApplication::processEvents();
        opened = {Text(list.SSPanel2->text()), list.SSCommand1->isEnabled()};
        // Whether Down lands on the first or the second row of a list without a choice, Up then
        // ends on the first one, so the panel must name sounding 1.
        Key(list.List1, Qt::Key_Down);
        Key(list.List1, Qt::Key_Up);
        chosen = {Text(list.SSPanel2->text()), list.SSCommand1->isEnabled()};
        list.SSCommand1->click();
        if (list.isVisible()) list.close();  // a greyed PLOT took nothing
    });
    FileOpen(w, path);
    EXPECT_EQ(opened.panel, "Select sounding to plot   -or-   Press ESC to exit.");
    EXPECT_FALSE(opened.plot);
    EXPECT_EQ(chosen.panel, "Sounding  # 1  is selected.");
    EXPECT_TRUE(chosen.plot);
    EXPECT_EQ(Index.SoundingNum, 1);
    EXPECT_NE(Snd.VELTINFO.find("DTG: 2015-01-23 12:00:00"), std::string::npos) << Snd.VELTINFO;
}

// Separates a line's position in the window from its place in the file. The same rule is checked
// for a single load and for a transfer of several lines: the number handed on is the place in the
// file, as the reader finds the profile by it.
TEST_F(FileListWindowTest, AnIgraFileOutOfLineOrderLoadsAndTransfersThePlaceOfTheChosenLine) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    // The sample's three soundings written third, first, second.
    const std::string text = test::ReadAll(igra);
    std::vector<std::string> blocks;
    for (std::size_t at = 0; at < text.size();) {
        // A block starts at its # and ends just after the line break before the next one, which is
        // why the end is next + 1. The last block finds no further header and runs to the end of
        // the text, so the pieces can be joined in any order without losing a line break.
        const std::size_t next = text.find("\n#", at);
        const std::size_t end = next == std::string::npos ? text.size() : next + 1;
        blocks.push_back(text.substr(at, end - at));
        at = end;
    }
    ASSERT_EQ(blocks.size(), 3u);
    const std::string path = dir.write("data/shuffled.txt", blocks[2] + blocks[0] + blocks[1]);
    auto& w = OpenMain();
    std::string first;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        first = vb::LTrim(Text(list.List1->item(0)->text()));
        list.List1->setCurrentRow(0);
        emit list.List1->itemDoubleClicked(list.List1->item(0));
    });
    FileOpen(w, path);
    // The first line shown is the earliest sounding, the file's second one, and its own
    // profile is read.
    EXPECT_NE(first.find("DTG: 2015-01-23 12:00:00"), std::string::npos) << first;
    EXPECT_EQ(Index.SoundingNum, 2);
    EXPECT_EQ(Index.SelectedHeader, first);
    EXPECT_EQ(Snd.VELTINFO, first);
    // The index keeps the file's order for a second choice.
    ASSERT_EQ(IndexFileLines().size(), 3u);
    EXPECT_NE(IndexFileLines()[0].find("DTG: 2015-01-24 12:00:00"), std::string::npos);

    // Handed over to a section dataset, each line carries its own place in the file.
    Words.LoadType_s = "VELTCROS";
    Listed(3);
    // Swaps the first and third lines, so the file order is 00003, 00002, 00001. Sorted for
    // display, 00001 comes first but sits at place 3, which gives the transferred numbers 3, 2, 1.
    Index.SoundingList(1) = "#AUM00003 sounding";
    Index.SoundingList(3) = "#AUM00001 sounding";
    WhenShown("FileList", [](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        // Selects the whole list, then hands it over; in this mode SSCommand1 transfers instead of
        // plotting.
        list.SSCommand3->click();
        list.SSCommand1->click();
    });
    EXPECT_TRUE(FileListSelector().ChooseSounding("listed.txt").multiSelect);
    std::string line1;
    EXPECT_EQ(TransferredNumbers(line1), (std::vector<long>{3, 2, 1}));
}

TEST_F(FileListWindowTest, TheFilterNarrowsACodedListingInTheWindowsOrder) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenMain();
    struct Step {
        std::vector<int> regions;          // the regions checked (filter by regions)
        std::vector<std::string> blocks;   // else the blocks included
        std::vector<std::string> kept;     // the blocks of the kept lines; empty: none kept
    };
    // With the nine regions checked nothing is dropped, and with region 1 alone nothing in this
    // sample is left. The third step enters 74 before 72 and expects 72 first, so the result must
    // follow the window's sort and not the order in which the blocks were typed.
    const std::vector<Step> steps = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {"70", "72", "74", "91"}},
        {{1}, {}, {}},
        {{}, {"74", "72"}, {"72", "74"}},
    };
    std::vector<std::vector<std::string>> shown, stored;
    std::vector<std::string> captions;
    long all = 0;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        all = list.List1->count();
        for (const Step& s : steps) {
            // The filter dialog is modal above the selector, so its action is armed inside the
            // selector's own action, just before the click on SSCommand2 that opens it. That click
            // returns when the filter dialog has closed, and the narrowed list can then be read.
            WhenShown("FilterListing", [&](platform::Form& g) {
                auto& filter = dynamic_cast<FilterListingForm&>(g);
                (s.regions.empty() ? filter.Option4 : filter.Option3)->click();
                // The choices of the step before may still be in the dialog, so the nine boxes are
                // cleared first. Regions are numbered from 1 and the boxes from 0, so region 1 is
                // SSCheck[0].
                for (int r = 0; r < 9; ++r) filter.SSCheck[r]->setChecked(false);
                for (int r : s.regions) filter.SSCheck[r - 1]->setChecked(true);
                // The fields beyond the step's own blocks are emptied, so that no block of an
                // earlier step stays in the filter.
                for (int k = 0; k < 16; ++k)
                    filter.Text1[k]->setText(k < static_cast<int>(s.blocks.size()) ? QString::fromStdString(s.blocks[k]) : "");
                filter.Option1->click();
                filter.SSCommand3->click();
            });
            list.SSCommand2->click();
            shown.push_back(Items(list.List1));
            stored.push_back(IndexFileLines());
            captions.push_back(Text(list.windowTitle()));
        }
        f.close();
    });
    FileOpen(w, path, 1);  // the empty result's message
    // A sample of a few lines would let the filter steps pass without having anything to narrow.
    ASSERT_GT(all, 20);
    ASSERT_EQ(shown.size(), steps.size());
    for (std::size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE(k);
        std::vector<std::string> blocks, lines;
        for (const std::string& item : shown[k]) {
            lines.push_back(vb::LTrim(item));
            // Only neighbouring repeats are folded together. A block whose lines were split into
            // two runs would appear twice and fail the comparison, so this checks the grouping as
            // well as the order.
            if (blocks.empty() || blocks.back() != vb::Left(vb::LTrim(item), 2)) blocks.push_back(vb::Left(vb::LTrim(item), 2));
        }
        // The kept lines in WMO order (the ascending column sort), as the index stores them.
        EXPECT_EQ(blocks, steps[k].kept);
        EXPECT_EQ(stored[k], lines);
        // As in Visual Basic, Str puts a blank before a number that is not negative, so the
        // expected text has none after "contains". The total stays that of the unfiltered list,
        // and only the figure in brackets follows the filter.
        EXPECT_EQ(captions[k], "  gts_TEMP_PILOT_part1.txt contains" + vb::Str(all) + " CODED soundings.  (" +
                                   std::to_string(lines.size()) + " filtered soundings)");
    }
    EXPECT_EQ(static_cast<long>(shown[0].size()), all);
    // The empty filter said so.
    bool told = false;
    // The box may not be the last one asked, so the whole record of prompts is searched for it.
    for (const auto& q : prompts.asked())
        told |= q.title == "The Listing Filter is ON" &&
                q.text == "The Listing Filter may be too restrictive ... no soundings were found.";
    EXPECT_TRUE(told);
}

// Loads the dialog without showing it, so that the check of a single field can be called directly.
// It also shows what the close box means: the filter stays off, but the choices already stored are
// kept.
TEST_F(FileListWindowTest, TheFilterDialogChecksItsBlocksAndItsCloseBoxKeepsTheFilter) {
    Sys.FilterListingOn = 0;
    platform::Forms::Register<FilterListingForm>("FilterListing");
    auto& f = platform::Forms::Load<FilterListingForm>("FilterListing");
    f.Option4->click();
    f.Text1[0]->setText("7");
    EXPECT_TRUE(f.ValidateBlock(0));
    // A single digit is filled up to two, so 7 becomes 07 both in the setting and in the field the
    // user sees.
    EXPECT_EQ(Sys.FilterBlock(0), "07");
    EXPECT_EQ(Text(f.Text1[0]->text()), "07");
    f.Text1[1]->setText("7a");
    // Queued before the call, because the message box is answered inside ValidateBlock.
    prompts.answer(1);
    EXPECT_FALSE(f.ValidateBlock(1));
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "Values must be numbers only, or use a blank space for no data.");
    EXPECT_EQ(prompts.asked().back().title, "Data error ...");
    f.close();
    // From here on the form is unloaded and f must not be used any more; the remaining checks read
    // the settings alone.
    EXPECT_FALSE(platform::Forms::IsLoaded("FilterListing"));
    EXPECT_EQ(Sys.FilterListingOn, 0);
    EXPECT_EQ(Sys.FilterGroupMode_s, "Blocks");  // the choices made in it stay
}

// The dialog opens where it was closed, every time: its inside at the kept place, and closing it
// unmoved keeps the same place.
TEST_F(FileListWindowTest, TheFilterDialogOpensWhereItWasClosed) {
    platform::Forms::Register<FilterListingForm>("FilterListing");
    // The place is stored in units of a fifteenth of a pixel, so 300 pixels are kept as 4500 and
    // 200 as 3000. Both numbers are exact multiples, so no rounding can hide a shift.
    Sys.FilterListingLeft = 300 * 15;
    Sys.FilterListingTop = 200 * 15;
    // Opened and closed three times, because a place saved with the window frame and restored
    // without it would move a little further at each opening.
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        QPoint inside;
        WhenShown("FilterListing", [&](platform::Form& g) {
            QApplication::processEvents();
            // In Qt, geometry leaves out the window frame, while pos would include it; the kept
            // place is that of the inside.
            inside = g.geometry().topLeft();
            dynamic_cast<FilterListingForm&>(g).SSCommand1->click();
        });
        platform::Forms::Show("FilterListing", true);
        EXPECT_EQ(inside, QPoint(300, 200));
        EXPECT_EQ(Sys.FilterListingLeft, 300 * 15);
        EXPECT_EQ(Sys.FilterListingTop, 200 * 15);
    }
}

TEST_F(FileListWindowTest, TransferModeHandsOverTheSelectedSoundingsWithTheirNumbers) {
    Words.LoadType_s = "VELTCROS";
    struct Case {
        SelectionAnswer rule;
        std::vector<long> numbers;
    };
    // Every third sounding from 5 gives 5, 8, 11, 14, 17 and 20, which ends exactly on the last of
    // the 20 lines. The range asks for 5 to 50 and is cut at the end of the list, leaving the 16
    // numbers from 5 to 20.
    const std::vector<Case> cases = {
        {{"every", 5, 3}, {5, 8, 11, 14, 17, 20}},
        {{"range", 5, 50}, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule.A_s);
        Listed(20);
        // Stands in for the input dialog that the click on SSCommand5 would open, and leaves its
        // answer in SelectionRule, where the selector picks it up.
        FileListWindows.InputCrossData = [&] { SelectionRule = c.rule; };
        WhenShown("FileList", [](platform::Form& f) {
            auto& list = dynamic_cast<FileListForm&>(f);
            list.SSCommand5->click();
            list.SSCommand1->click();
        });
        const SelectorAnswer a = FileListSelector().ChooseSounding("listed.txt");
        EXPECT_TRUE(a.multiSelect);
        EXPECT_EQ(Words.OtherMSG, "MultiSelect");
        EXPECT_EQ(FileListResult.MultiSelectCount, static_cast<long>(c.numbers.size()));
        std::string line1;
        EXPECT_EQ(TransferredNumbers(line1), c.numbers);
        EXPECT_EQ(line1, Paths.DriveD + "|listed.txt");
    }

    // One sounding selected: the single road, and MultiCross.Dat holds its one record.
    Listed(20);
    WhenShown("FileList", [](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        // Rows count from 0, so row 6 is sounding 7. Selecting an item in code does not send
        // itemClicked, so the signal is emitted by hand to run what a user's click would run.
        list.List2->setCurrentRow(6);
        list.List2->item(6)->setSelected(true);
        emit list.List2->itemClicked(list.List2->item(6));
        list.SSCommand1->click();
    });
    const SelectorAnswer one = FileListSelector().ChooseSounding("listed.txt");
    // A transfer of one line is answered like an ordinary choice, with its number and text and
    // without multiSelect, although the transfer file is written all the same.
    EXPECT_FALSE(one.multiSelect);
    EXPECT_EQ(one.soundingNum, 7);
    EXPECT_EQ(one.line, "#AUM00007 sounding");
    std::string line1;
    EXPECT_EQ(TransferredNumbers(line1), std::vector<long>{7});
}

// The Soundingram's scanner lists a file to step through many of its soundings: the window
// offers them for transfer, and the chosen ones reach the scanner in MultiCross.Dat.
TEST_F(FileListWindowTest, TheSoundingramScannerTakesSeveralSoundingsFromTheWindow) {
    // Gram is not among the state the fixture resets, so the old mode is kept here and put back
    // right after the call, before any check can fail.
    const int16_t keptMode = Gram.GramSoundings;
    // The flags are 16-bit numbers in the manner of Visual Basic, where true is -1 and false is 0.
    Gram.GramSoundings = -1;
    Modes.SoundingramMode = -1;
    Modes.ScanMode = -1;
    Words.LoadType_s = "Soundingram";
    Listed(3);
    bool transfer = false;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        transfer = list.TransferMode() && Text(list.SSCommand1->text()) == "TRANSFER" && list.SSCommand3->isVisible();
        list.SSCommand3->click();
        list.SSCommand1->click();
        // If the transfer did not close the window, the modal call would never return and the test
        // would hang; closing it turns that into a failed check.
        if (list.isVisible()) list.close();
    });
    const SelectorAnswer a = FileListSelector().ChooseSounding("listed.txt");
    Gram.GramSoundings = keptMode;
    EXPECT_TRUE(transfer);
    EXPECT_TRUE(a.multiSelect);
    EXPECT_EQ(Section.ChosenCount, 3);
    std::string line1;
    EXPECT_EQ(TransferredNumbers(line1), (std::vector<long>{1, 2, 3}));
}

// MAP hands the choice to the station map; a map closed without a choice brings the list
// back, where the sounding can still be chosen.
TEST_F(FileListWindowTest, AMapClosedWithoutAChoiceBringsTheListBack) {
    Listed(3, "CODED");
    const auto keptMap = LoadHooks.WorldLoad;
    int maps = 0;
    bool mapShown = false;
    // Used for the list that comes back after the map. Row 1 is the second line, so the final
    // answer must be sounding 2, which tells it apart from an empty answer and from a default
    // first row.
    auto choose = [](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        list.List1->setCurrentRow(1);
        list.SSCommand1->click();
        if (list.isVisible()) list.close();
    };
    LoadHooks.WorldLoad = [&](const std::string&) {
        ++maps;
        // The action for the returning list is armed inside the hook, after MAP was clicked. The
        // empty answer returned next is how a map closed without a choice reports itself.
        WhenShown("FileList", choose);
        return SelectorAnswer{};
    };
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        mapShown = list.SSCommand7->isVisible();
        list.SSCommand7->click();
        if (list.isVisible()) list.close();
    });
    const SelectorAnswer a = FileListSelector().ChooseSounding("listed.txt");
    LoadHooks.WorldLoad = keptMap;
    EXPECT_TRUE(mapShown);
    EXPECT_EQ(maps, 1);
    EXPECT_EQ(a.soundingNum, 2);
}

// Opens the same file twice with the map as the remembered way of choosing. The first open goes
// through the map hook, which passes on to the list; a choice made there must change the
// remembered way to LIST, so the second open no longer calls the hook. Two lists and one map are
// therefore expected.
TEST_F(FileListWindowTest, AChoiceFromTheListOfACodedFileBringsTheListBackAtTheNextOpen) {
    VELT_REQUIRE_SAMPLE(path, "temp/gts_TEMP_PILOT_part1.txt");
    auto& w = OpenMain();
    const auto keptMap = LoadHooks.WorldLoad;
    // This field is not restored by the fixture's Reset, so the test keeps it and puts it back
    // after reading the new value.
    const std::string keptMode = Pgm.FileListMode_s;
    Pgm.FileListMode_s = "MAP";  // the station map was the user's last way of choosing
    int maps = 0, lists = 0;
    bool armed = false;
    // The user takes the second line of the list.
    auto arm = [&] {
        // Tells whether an action is already waiting. Without the flag, a map appearing at the
        // second open would arm a second one beside the one armed by the test.
        armed = true;
        WhenShown("FileList", [&](platform::Form& f) {
            armed = false;
            ++lists;
            auto& list = dynamic_cast<FileListForm&>(f);
            list.List1->setCurrentRow(1);
            list.SSCommand1->click();
        });
    };
    // The map, left by its Listing menu for the list, whose choice stands.
    LoadHooks.WorldLoad = [&](const std::string& name) {
        ++maps;
        if (!armed) arm();
        const std::string kept = Index.SelectorWindow;
        // Tells the selector that it is being asked from the map. The old name is put back
        // afterwards, so that the second open starts as an ordinary one.
        Index.SelectorWindow = "WorldLoad";
        const SelectorAnswer a = CurrentSelector().ChooseSounding(name);
        Index.SelectorWindow = kept;
        return a;
    };
    FileOpen(w, path);
    const bool firstLoaded = !Snd.VELTNAME.empty();
    arm();
    FileOpen(w, path);
    LoadHooks.WorldLoad = keptMap;
    // Read before the old value is restored in the next line, since the check at the end is on
    // what the selector stored.
    const std::string mode = Pgm.FileListMode_s;
    Pgm.FileListMode_s = keptMode;
    EXPECT_TRUE(firstLoaded);
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(maps, 1);  // the second open showed the list at once
    EXPECT_EQ(mode, "LIST");
}

TEST_F(FileListWindowTest, SelectAllAndResizingWriteTheirCheckpointsWhileTheLogIsOn) {
    Words.LoadType_s = "VELTCROS";
    Listed(5);
    const DiagnosticLogState keptLog = Log;
    Log = {};
    Log.LogFlag = -1;
    // The folder needs its closing slash, as the log file is found below at this path with
    // veltlog.txt added.
    Log.DriveLog = dir.path() + "/";
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        list.SSCommand3->click();
        // The size is changed by different amounts in the two directions, and the events are run
        // so that the resize is delivered and logged before the window closes.
        list.resize(list.width() + 40, list.height() + 30);
        QApplication::processEvents();
        f.close();
    });
    FileListSelector().ChooseSounding("listed.txt");
    // The old log state is put back before the file is read, so nothing more is written to it by
    // this test. Log is not covered by the fixture's Reset.
    Log = keptLog;
    std::ifstream in(dir.path() + "/veltlog.txt", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The checkpoints with values show how Select All works: it runs as the rule "every" starting
    // from sounding 1.
    for (const char* line : {"FileList:SSCommand3:100", "FileList:SSCommand3:201  A$ = every", "FileList:SSCommand3:301  ri1 = 1",
                             "FileList:SSCommand3:400", "FileList:SSCommand3:500  test = 0", "FileList:SSCommand3:600",
                             "FileList:SSCommand3:700", "FileList:Form_Resize:100  ListForm$ = IGRA",
                             "FileList:Form_Resize:999"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    // In the order the command runs them.
    EXPECT_LT(log.find("FileList:SSCommand3:400"), log.find("FileList:SSCommand3:500"));
    // A missing later checkpoint would be found at npos, the largest position, and pass this
    // comparison; the loop above has already established that each one is there.
    EXPECT_LT(log.find("FileList:SSCommand3:600"), log.find("FileList:SSCommand3:700"));
}

// Follows the whole road from Add in the create dialog through the file dialog and the selector to
// the finished section, with the rule "every 3rd from 5" on twenty generated soundings. The
// generated dates differ, so each entry of the section shows which sounding was really read.
TEST_F(FileListWindowTest, TheCreateDialogsAddBuildsTheSectionOfTheSoundingsTransferredFromTheWindow) {
    VELT_REQUIRE_SAMPLE(igra, "igra2/AUM00011035_first3.txt");
    // Twenty soundings of the sample's first one, twelve hours apart from 2015-01-01 00 UTC.
    const std::string text = test::ReadAll(igra);
    const std::size_t headerEnd = text.find('\n') + 1;
    // The first header has no line break before it, so the first match of a line break and # is
    // the second header. The data therefore end with the line break of the first sounding and the
    // copies can be put one after the other.
    const std::string header = text.substr(0, headerEnd), data = text.substr(headerEnd, text.find("\n#") + 1 - headerEnd);
    std::string twenty;
    std::vector<std::string> dates;
    for (int k = 0; k < 20; ++k) {
        // Two soundings fall on each day: k = 0 is day 01 at 00, k = 4 is day 03 at 00, and k = 19
        // is day 10 at 12.
        const std::string day = vb::Format(1 + k / 2, "00"), hour = k % 2 ? "12" : "00";
        // Replaces the five characters from position 21, the day, a blank and the hour, with a
        // text of the same length. The other columns of the header must not move, because the
        // format is read by position.
        twenty += header.substr(0, 21) + day + " " + hour + header.substr(26) + data;
        dates.push_back("2015-01-" + day + " " + hour + ":00:00");
    }
    const std::string path = dir.write("data/vienna20.txt", twenty);
    Paths.DriveX = dir.path() + "/data/";
    RegisterSectionWindows();
    FileListWindows.InputCrossData = [] { SelectionRule = {"every", 5, 3}; };
    auto& dialog = platform::Forms::Load<CrossSectionXForm>(kCreateDialogName);
    dialog.SSOption2->click();  // a time section
    dialog.cmdStart->click();
    bool transfer = false;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        transfer = list.TransferMode() && list.List2->count() == 20;
        list.SSCommand5->click();
        list.SSCommand1->click();
    });
    // The file answer and the selector's action are both in place before the click on Add, which
    // runs both dialogs and returns only when the section has been filled.
    prompts.answerFiles({path});
    dialog.cmdADD->click();
    EXPECT_TRUE(transfer);
    std::string line1;
    EXPECT_EQ(TransferredNumbers(line1), (std::vector<long>{5, 8, 11, 14, 17, 20}));
    // Each transferred sounding read again by its number, in the order chosen.
    ASSERT_EQ(Section.iSetX, 6);
    ASSERT_EQ(XDialog.List1.size(), 6u);
    // Sounding number 5 + 3k sits at index 4 + 3k of the dates, which count from 0. The last one,
    // k = 5, is index 19: 2015-01-10 12:00.
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_NE(XDialog.List1[k].find(dates[4 + 3 * k]), std::string::npos) << XDialog.List1[k];
    EXPECT_TRUE(XDialog.cmdSAVE.Enabled);
    // Unloading asks about the unsaved section, so the answer has to be queued before it.
    prompts.answer(platform::answer::No);  // the unsaved section is given up
    platform::Forms::Unload(kCreateDialogName);
}

TEST_F(FileListWindowTest, AddReadsEachTransferredRecordOnItsOwnLineAlsoWhereTheFileIsListedAgain) {
    // Three FSL soundings of one station on 1, 2 and 3 June: the window hands them over with
    // their numbers, while Add takes them again by their listing lines alone.
    auto line = [](std::initializer_list<int> v) {
        // Writes each value right-aligned in seven columns. The width is only a minimum, but an
        // int takes at most 11 characters, so 16 bytes hold any value with its end mark.
        std::string l;
        char piece[16];
        for (int x : v) {
            std::snprintf(piece, sizeof piece, "%7d", x);
            l += piece;
        }
        return l + "\r\n";
    };
    std::string fsl;
    for (int day = 1; day <= 3; ++day) {
        char l254[64];
        // Only the day in this line and one value of the first level (150 + day, so 151, 152 and
        // 153) differ between the three soundings. Two soundings read from the same place would
        // thus show the same date and fail the check below.
        std::snprintf(l254, sizeof l254, "%7s%7d%7d%9s%8d\r\n", "254", 12, day, "JUN", 2023);
        fsl += l254;
        fsl += "      1  99999  72293  32.85N117.12W    137      0\r\n";
        fsl += "      2  99999  99999  99999     35  99999 99999\r\n";
        fsl += "      3           NKX                99999     kt\r\n";
        fsl += line({9, 9730, 300, 150 + day, 100, 180, 10}) + line({4, 8500, 1500, 80, 20, 250, 20}) +
               line({4, 7000, 3000, -20, -80, 260, 25}) + line({4, 5000, 5700, -180, -250, 270, 30}) +
               line({4, 3000, 9300, -420, -500, 280, 40});
    }
    const std::string path = dir.write("data/nkx.fsl", fsl);
    Paths.DriveX = dir.path() + "/data/";
    RegisterSectionWindows();
    auto& dialog = platform::Forms::Load<CrossSectionXForm>(kCreateDialogName);
    dialog.SSOption2->click();
    dialog.cmdStart->click();
    WhenShown("FileList", [](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        list.SSCommand3->click();
        list.SSCommand1->click();
    });
    prompts.answerFiles({path});
    dialog.cmdADD->click();
    std::string line1;
    EXPECT_EQ(TransferredNumbers(line1), (std::vector<long>{1, 2, 3}));
    // On a failure the messages shown so far are printed, as the reason why Add took no sounding
    // would be found there.
    ASSERT_EQ(Section.iSetX, 3) << ::testing::PrintToString(prompts.messages());
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_NE(XDialog.List1[k].find("2023-06-0" + std::to_string(k + 1)), std::string::npos) << XDialog.List1[k];
    prompts.answer(platform::answer::No);
    platform::Forms::Unload(kCreateDialogName);
}

TEST_F(FileListWindowTest, SelectAllStopsAtTheLimitOnARedPanel) {
    Words.LoadType_s = "VELTCROS";
    // One sounding more than the limit of 3000, the smallest list on which Select All has to stop
    // early.
    Listed(3001);
    std::string status;
    QColor back;
    long selected = 0;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        list.SSCommand3->click();
        status = Text(list.SSPanel2->text());
        back = list.SSPanel2->palette().color(QPalette::Window);
        selected = static_cast<long>(list.List2->selectedItems().size());
        // Clearing the selection must also take the red away, or the panel would go on warning
        // about a selection that no longer exists.
        list.SSCommand4->click();
        EXPECT_TRUE(list.List2->selectedItems().empty());
        EXPECT_EQ(list.SSPanel2->palette().color(QPalette::Window), QColor(192, 192, 192));
        f.close();
    });
    FileListSelector().ChooseSounding("listed.txt");
    EXPECT_EQ(selected, 3000);
    EXPECT_EQ(status, "Only 3000 soundings have been selected.");
    EXPECT_EQ(back, QColor(255, 0, 0));
}

TEST_F(FileListWindowTest, AnAutomaticSectionTransfersWithoutTheWindowAndAMergeKeepsItOpen) {
    Words.LoadType_s = "VELTCROS";
    Listed(4);
    // No action is armed for this call. With the flag set, the transfer must be made without the
    // modal window, which would otherwise wait here for good.
    Section.AutoTimeSection = -1;
    Sys.FileListTop = 1000;
    Sys.FileListLeft = 1500;
    Sys.FileListWidth = 8800;
    Sys.FileListHeight = 7500;
    const SelectorAnswer a = FileListSelector().ChooseSounding("listed.txt");
    EXPECT_TRUE(a.multiSelect);
    std::string line1;
    EXPECT_EQ(TransferredNumbers(line1), (std::vector<long>{1, 2, 3, 4}));
    // A window never shown keeps the place the user gave it.
    EXPECT_EQ(std::vector<double>({Sys.FileListTop, Sys.FileListLeft, Sys.FileListWidth, double(Sys.FileListHeight)}),
              std::vector<double>({1000, 1500, 8800, 7500}));
    // Clears the automatic flag, because the second half needs the window to open.
    Section = {};

    // While an ensemble merge runs, Esc leaves the window open.
    FileListResult.BatchLoadRun = -1;
    bool open = false;
    WhenShown("FileList", [&](platform::Form& f) {
        Key(&f, Qt::Key_Escape);
        open = f.isVisible();
        // The same key closes the window once the flag is cleared, which shows that the flag alone
        // had held it open. It also lets the modal call below return.
        FileListResult.BatchLoadRun = 0;
        Key(&f, Qt::Key_Escape);
    });
    FileListSelector().ChooseSounding("listed.txt");
    EXPECT_TRUE(open);
}

// Runs the scan-mode dialog in three situations: a choice that is kept, a second file that takes
// the kept choice, and a change of the program options that leaves without a mode.
TEST_F(FileListWindowTest, TheDataSelectorOffersTheScanModesAndKeepsTheChoiceWhenAsked) {
    const std::vector<std::string> modes = {"Zenith", "Angle 15", "Azimuth"};
    std::string caption;
    std::vector<std::string> items;
    WhenShown("DataSelector", [&](platform::Form& f) {
        auto& d = dynamic_cast<DataSelectorForm&>(f);
        caption = Text(d.windowTitle());
        items = Items(d.List1);
        // The item is selected and its click signal sent by hand, as selecting in code does not
        // send one. The list shows the modes indented by two blanks, while the answer must be the
        // plain name.
        d.List1->item(1)->setSelected(true);
        emit d.List1->itemClicked(d.List1->item(1));
        d.SSCheck1->setChecked(true);
        d.Command1->click();
    });
    EXPECT_EQ(FileListSelector().ChooseScanMode("scan.csv", modes), "Angle 15");
    EXPECT_EQ(caption, "scan.csv");
    EXPECT_EQ(items, (std::vector<std::string>{"  Zenith", "  Angle 15", "  Azimuth"}));
    EXPECT_EQ(Load.AutoScanMode_s, "Angle 15");

    // A second file of the same modes takes it without asking.
    std::vector<std::string> head;
    // The mode is the fourth field of each line. The lines carry the same three modes as before,
    // which is the condition for the kept choice to apply.
    for (const std::string& m : modes) head.push_back("1,01/02/20 10:00:00,401," + m + ",x");
    // No action is armed here, so a dialog opened by this call would block the test; the mode must
    // come from the kept choice.
    RadioScanTypes(head);
    EXPECT_EQ(Load.RadioScanDataType_s, "Angle 15");

    // The program options with a preselected mode configured: a restart, and no mode.
    CommandWindows.Config = [] {
        EXPECT_EQ(FileCmd.ConfigTab, 5);
        // The options window is replaced by this function, which makes the change a user would
        // make there. The fixture sets the flag back to 0 for the next test.
        Pgm.RDXPreselectScanFlag = -1;
    };
    WhenShown("DataSelector", [](platform::Form& f) { dynamic_cast<DataSelectorForm&>(f).SSCommand1->click(); });
    prompts.answer(1);
    EXPECT_EQ(FileListSelector().ChooseScanMode("scan.csv", modes), "");
    EXPECT_EQ(prompts.asked().back().text, "Please restart your VELT process.");
    EXPECT_EQ(prompts.asked().back().title, "New configuration detected");
}

TEST_F(FileListWindowTest, AFileOfOneScanModeOnlyTellsItsMode) {
    Listed(2, "Radiometric");
    Load.RadioScanDataType_s = "Zenith";
    vb::ItemWriter out;
    // The file holds the count of the modes and then one mode on each line; the count is what the
    // button shows in brackets.
    out.writeWhole(1).endLine().writeText("Zenith").endLine();
    out.save(Paths.DriveUser + "RDXscans.txt");
    std::string caption;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        caption = Text(list.SSCommand6->text());
        // The answer must be queued before the click, as the box is shown and answered inside it.
        prompts.answer(1);
        list.SSCommand6->click();
        f.close();
    });
    FileListSelector().ChooseSounding("listed.txt");
    EXPECT_EQ(caption, "Available Scan Modes (1)");
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "This file has only one scan mode: Zenith");
    EXPECT_EQ(prompts.asked().back().title, "Scan Mode Options");
}

// The first case picks row 0, Zenith, which is already the current mode, and expects the selector
// to stay as it was. The second picks row 1, Angle 15, and expects the selector to close and the
// file to be opened anew. The order matters, because the second case changes the current mode.
TEST_F(FileListWindowTest, AnotherScanModeOpensTheFileAgainInThatModeAndTheSameModeChangesNothing) {
    OpenMain();
    Listed(2, "Radiometric");
    Snd.VELTNAME = "scan.csv";
    Paths.DataFileName = "scan.csv";
    Load.RadioScanDataType_s = "Zenith";
    vb::ItemWriter out;
    out.writeWhole(3).endLine();
    for (const char* m : {"Zenith", "Angle 15", "Azimuth"}) out.writeText(m).endLine();
    out.save(Paths.DriveUser + "RDXscans.txt");
    struct Case {
        int row;
        bool reloaded;
    };
    for (const Case c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.row);
        // Both the recorded prompts and OtherMSG are emptied for each case, so that what the first
        // case left cannot satisfy the checks of the second.
        prompts.clear();
        Words.OtherMSG.clear();
        bool stillShown = false;
        WhenShown("FileList", [&](platform::Form& f) {
            WhenShown("DataSelector", [&](platform::Form& g) {
                auto& d = dynamic_cast<DataSelectorForm&>(g);
                d.List1->item(c.row)->setSelected(true);
                emit d.List1->itemClicked(d.List1->item(c.row));
                d.Command1->click();
            });
            dynamic_cast<FileListForm&>(f).SSCommand6->click();
            stillShown = f.isVisible();
            // When nothing was reloaded the window is still open, and closing it is what lets
            // ChooseSounding return. In both cases the answer is therefore number 0.
            if (stillShown) f.close();
        });
        const SelectorAnswer a = FileListSelector().ChooseSounding("scan.csv");
        EXPECT_EQ(a.soundingNum, 0);
        EXPECT_EQ(stillShown, !c.reloaded);
        EXPECT_EQ(Words.OtherMSG, c.reloaded ? "RadioScanChange" : "");
        EXPECT_EQ(Load.RadioScanDataType_s, c.reloaded ? "Angle 15" : "Zenith");
        if (!c.reloaded) continue;
        // The file is opened again in that mode (here it is gone, which the open road reports).
        EXPECT_EQ(Load.KeptScanMode_s, "Angle 15");
        prompts.answer(1);
        // The file is opened again from the event loop after the selector has returned, so events
        // are run until the kept mode has been used up. The limit of 20 rounds makes a missing
        // reload fail the next check instead of looping without end.
        for (int k = 0; k < 20 && Load.KeptScanMode_s == "Angle 15"; ++k) QApplication::processEvents();
        EXPECT_EQ(Load.KeptScanMode_s, "");
        bool reported = false;
        for (const auto& q : prompts.asked()) reported |= q.text.ends_with(" does not exist.");
        EXPECT_TRUE(reported);
    }
}


// ---- The ensemble merge -----------------------------------------------------------------------

// A "BUFKIT SREF" file made from the real BUFKIT file: two members, each the file's first three
// profiles (04, 05 and 06Z) after its own label line.
std::string WriteSrefFile(const std::string& real, const std::string& path) {
    std::ifstream in(real, std::ios::binary);
    std::vector<std::string> lines;
    // getline removes the line feed, which is added again, while the binary mode leaves a carriage
    // return in place, so the copied lines keep their original endings.
    for (std::string line; std::getline(in, line);) lines.push_back(line + "\n");
    std::string block;
    for (std::size_t i = 1; i < 340; ++i) block += lines.at(i);  // lines 2 to 340
    std::ofstream(path, std::ios::binary) << "\r\nSREF member one\r\n" << block << "SREF member two\r\n" << block;
    return path;
}

// Records the name each save dialog proposes.
class ProposingPrompts : public platform::ScriptedPrompts {
public:
    // The proposed name is noted first and the request then goes on to the script, so the test can
    // save under a name of its own and still check what was offered.
    std::optional<std::string> SaveFile(const platform::FileDialogRequest& r) override {
        proposed.push_back(r.fileName);
        return ScriptedPrompts::SaveFile(r);
    }
    std::vector<std::string> proposed;
};

class SrefMergeTest : public FileListWindowTest {
protected:
    std::string sref;
    void SetUp() override {
        // The base comes first, as it sets the data folder and creates it before the merged sample
        // is written there.
        FileListWindowTest::SetUp();
        const std::string real = test::RealSample("bufkit/rap_oun.buf");
        VELT_SKIP_WITHOUT_SAMPLE(!real.empty(), "bufkit/rap_oun.buf");
        sref = WriteSrefFile(real, Paths.DriveD + "sref_oun.buf");
        InstallTextWindowLinks(nullptr);  // the source text editor saves the merged text
    }
    void TearDown() override {
        // The forms are unloaded by the base while the text window's links still exist; only then
        // are the links cleared.
        FileListWindowTest::TearDown();
        CommandWindows.NotePad = CommandWindows.NotePadSaveAs = CommandWindows.NotePadPrint = nullptr;
        NotePadLinks = {};
    }
};

// Clicks the merge button three times in one showing of the selector: cancelled at its question,
// stopped while the first time is processed, and ended by a member file that cannot be written.
// After the first two the window must look as it did before, with PLOT on the button that reads
// STOP during a merge.
TEST_F(SrefMergeTest, CancelChangesNothingAndStopOrAProblemLeavesTheSelectorOpen) {
    auto& w = OpenMain();
    std::string captionBefore, captionAfter, stopCaption, problemCaption;
    std::vector<std::string> shownBefore, shownAfter;
    int16_t sortBefore = 0;
    bool mergeEnabled = false, openAfterStop = false, stopped = false;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        ASSERT_TRUE(list.cmdSREFmerge->isVisible());
        captionBefore = Text(list.windowTitle());
        shownBefore = Items(list.List1);
        sortBefore = Sys.SortMode;
        list.cmdSREFmerge->click();
        shownAfter = Items(list.List1);
        EXPECT_EQ(Sys.SortMode, sortBefore);
        EXPECT_TRUE(list.cmdSREFmerge->isEnabled());
        EXPECT_EQ(Text(list.SSCommand1->text()), "PLOT");
        // STOP as soon as the first member is being loaded.
        QObject::connect(&list, &QWidget::windowTitleChanged, &list, [&](const QString& t) {
            // The merge runs inside the click below, so a change of the caption is the moment at
            // which the test can press STOP in the middle of it. The flag limits this to one
            // press, although the caption may change again.
            if (!stopped && t.startsWith("  Processing:")) {
                stopped = true;
                stopCaption = Text(t);
                list.SSCommand1->click();
            }
        });
        list.cmdSREFmerge->click();
        openAfterStop = list.isVisible();
        captionAfter = Text(list.windowTitle());
        mergeEnabled = list.cmdSREFmerge->isEnabled();
        EXPECT_EQ(Text(list.SSCommand1->text()), "PLOT");
        EXPECT_EQ(FileListResult.BatchLoadRun, 0);
        // A member file that cannot be written ends the merge with its message; the window
        // keeps STOP until it is clicked.
        fs::create_directories(Paths.DriveUser + "MergeFile1.txt");
        // A directory now bears the name of the first member file, so it cannot be opened for
        // writing. The flag keeps the caption handler from pressing STOP, so that this run reaches
        // the failure.
        stopped = true;
        list.cmdSREFmerge->click();
        problemCaption = Text(list.SSCommand1->text());
        list.SSCommand1->click();
        Key(list.List1, Qt::Key_Escape);
    });
    // Answers are taken in the order queued, so the Cancel belongs to the first click on the merge
    // button and the OKs to the boxes of the two later runs.
    prompts.answerFiles({sref}).answer(platform::answer::Cancel).answer(platform::answer::OK);
    prompts.answer(platform::answer::OK).answer(platform::answer::OK).answerFiles({});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    EXPECT_EQ(captionBefore, "  sref_oun.buf contains 6 BUFKIT SREF soundings.");
    EXPECT_EQ(shownAfter, shownBefore);
    EXPECT_EQ(stopCaption, "  Processing:  0 of 2 hours.           (use the STOP button to cancel)");
    EXPECT_TRUE(openAfterStop);
    EXPECT_EQ(captionAfter, captionBefore);
    EXPECT_TRUE(mergeEnabled);
    // Stopped before the first member file was written: no composite was saved.
    EXPECT_FALSE(fs::exists(Paths.DriveUser + "MergedFiles.txt"));
    EXPECT_EQ(prompts.messages().back(),
              "There is a problem with the SREF merge process.\r\n\r\nContact NIV for assistance.");
    EXPECT_EQ(problemCaption, "STOP");
    EXPECT_EQ(FileListResult.BatchLoadRun, 0);
}

// Takes the merge from the source file to the saved text and back: two members at three times
// become three composites, these are written to one CSV text, and that text is loaded again
// through the selector. The captions, the list of merged members, the saved lines and the second
// listing are each checked.
TEST_F(SrefMergeTest, EachDateTimeBecomesOneCompositeOfAllItsMembersSavedAsOneCsvText) {
    ProposingPrompts asked;
    // Puts the recording prompts in place of the fixture's for the length of this test, so answers
    // must be queued on asked and not on prompts.
    platform::ScopedPrompts scope{asked};
    auto& w = OpenMain();
    // The save does not draw the last composite: the saved text is loaded next.
    int hodographs = 0;
    // The hodograph command is replaced by a counter and its menu item checked, so a drawing of
    // the last composite after the save would be counted.
    MainMenuCommands["mnuHodograph"] = [&] { ++hodographs; };
    MainView.Menus.Check("mnuHodograph");
    const std::string saved = Paths.DriveD + "merged.csv";
    std::vector<std::string> captions, mergedLists, secondListing;
    WhenShown("FileList", [&](platform::Form& f) {
        auto& list = dynamic_cast<FileListForm&>(f);
        QObject::connect(&list, &QWidget::windowTitleChanged, &list, [&](const QString& t) {
            // Repeats of the same caption are dropped, so the list holds one entry for each
            // change.
            if (captions.empty() || captions.back() != Text(t)) captions.push_back(Text(t));
        });
        // The saved file is then loaded: its three soundings are offered in the selector again.
        list.cmdSREFmerge->click();
        // Armed after the merge has returned. Armed earlier, it could find this first selector,
        // which has the same name and is visible during the merge, and send Esc to it.
        WhenShown("FileList", [&](platform::Form& again) {
            secondListing = Items(dynamic_cast<FileListForm&>(again).List1);
            Key(dynamic_cast<FileListForm&>(again).List1, Qt::Key_Escape);
        });
    });
    asked.answerFiles({sref}).answer(platform::answer::OK).answerFiles({saved}).answerFiles({});
    platform::FindMenuItem(&w, "mnuOpen")->trigger();
    // The saved file is loaded from the event loop after the menu command, so events are run until
    // its listing has been seen, for 50 rounds at most.
    for (int k = 0; k < 50 && secondListing.empty(); ++k) QApplication::processEvents();

    const std::string tail = " hours.           (use the STOP button to cancel)";
    std::vector<std::string> processing;
    for (const std::string& c : captions)
        if (c.rfind("  Processing:", 0) == 0) processing.push_back(c);
    // The count starts at 0 and ends at 2 for the three times, so "2 of 2" is the caption of the
    // third composite.
    EXPECT_EQ(processing, (std::vector<std::string>{"  Processing:  0 of 2" + tail, "  Processing:  1 of 2" + tail,
                                                    "  Processing:  2 of 2" + tail}));
    EXPECT_EQ(asked.proposed, (std::vector<std::string>{"Merged_SREF_sref_oun.csv"}));
    // The last composite (06Z) merged both members.
    vb::ItemReader list = vb::ItemReader::FromFile(Paths.DriveUser + "MergedFiles.txt");
    // The file begins with the number of merged members, followed by two texts for each: the first
    // is passed over and the second describes the sounding. It holds the last composite alone, so
    // both entries must be of 06:00.
    EXPECT_EQ(list.readLong(), 2);
    std::vector<std::string> infos;
    while (!list.atEndOfItems()) {
        list.readString();
        infos.push_back(list.readString());
    }
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_NE(infos[0], infos[1]);
    for (const std::string& info : infos) EXPECT_NE(info.find("2018-12-19 06:00:00"), std::string::npos) << info;

    // Three composites in date-time order, each after one empty line, which open again as a
    // VELT/CSV file of three soundings.
    std::vector<std::string> lines;
    {
        std::ifstream in(saved, std::ios::binary);
        // Cuts the line at its carriage return; where there is none, find gives npos and substr
        // keeps the whole line.
        for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\r')));
    }
    std::vector<std::string> tags;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind("VELT/CSV", 0) != 0) continue;
        tags.push_back(lines[i]);
        // The first composite opens the file and has no line before it to examine.
        if (i == 0) continue;
        EXPECT_EQ(lines[i - 1], "") << lines[i];
        // The line before a heading is empty and the one before that is not, which together allow
        // exactly one empty line between two composites.
        EXPECT_NE(lines.at(i - 2), "") << lines[i];
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"VELT/CSV,  DTG: 2018-12-19 04:00:00", "VELT/CSV,  DTG: 2018-12-19 05:00:00",
                                              "VELT/CSV,  DTG: 2018-12-19 06:00:00"}));
    EXPECT_EQ(secondListing, (std::vector<std::string>{"     VELT/CSV,  DTG: 2018-12-19 04:00:00",
                                                       "     VELT/CSV,  DTG: 2018-12-19 05:00:00",
                                                       "     VELT/CSV,  DTG: 2018-12-19 06:00:00"}));
    EXPECT_EQ(FileListResult.BatchLoadRun, 0);
    EXPECT_EQ(hodographs, 0);
    // The command refers to the local counter and the fixture does not reset this map, so left in
    // place it would point to a variable that is gone.
    MainMenuCommands.erase("mnuHodograph");
    MainView.Menus.Check("mnuHodograph", false);
}

}  // namespace
}  // namespace velt
