// The download window against real servers on 127.0.0.1.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>

#include "automation/internet/DownloadSites.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/tests/LoopbackServers.h"
#include "automation/internet/ui/DownloadEditor.h"
#include "automation/internet/ui/DownloadForm.h"
#include "automation/internet/ui/DownloadFormVideos.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "platform/Transfer.h"

namespace velt {
namespace {

namespace fs = std::filesystem;

// The window code works on globals (Paths, Words, Modes, Net, Dwn, Sys), so this fixture resets
// them for each test and points the paths into a temporary folder. Prompts and services go to
// recording objects in place of real boxes.
class DownloadWindow : public ::testing::Test {
protected:
    // The folders are created before any window can use them, and every path set here ends in "/".
    // Windows are registered last because the tests load them by name.
    void SetUp() override {
        Paths = {};
        for (const char* d : {"cfg", "user", "data"}) fs::create_directories(dir.file(d));
        Paths.DriveConfigs = dir.file("cfg") + "/";
        Paths.DriveUser = dir.file("user") + "/";
        Paths.DriveD = dir.file("data") + "/";
        Paths.DriveP = dir.path() + "/";
        Words = {};
        Modes = {};
        Net = {};
        Dwn = {};
        Sys.StartMode_s = "Now";
        DownloadCancelWord.clear();
        RegisterInternetWindows();
    }
    // No event loop runs between tests, so a form released with deleteLater would stay alive.
    // Sending the DeferredDelete events destroys it here, while the prompts, the services and the
    // folder still exist.
    void TearDown() override {
        platform::Forms::UnloadAll(platform::unloadmode::FormCode);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // SetUp sets only one field of Sys, so the whole of it is cleared here, once the windows
        // are gone.
        Sys = {};
    }
    // Writes the sites and loads the window (which reads them).
    DownloadForm& Open(const std::vector<DownloadSite>& sites) {
        // Clearing Dwn first drops any layout or rows left in memory. The sites then travel
        // through the saved file, as in normal use. The returned reference is valid only until the
        // form is unloaded.
        Dwn = {};
        Dwn.sites = sites;
        SaveDownload();
        return platform::Forms::Load<DownloadForm>("DownloadForm");
    }
    // Selects row (from 1), fills the boxes that are enabled, presses Download and waits for
    // the transfer's end.
    void Download(DownloadForm& f, int row, const std::array<std::string, 4>& boxes = {}) {
        // Rows count from 1 here but from 0 in the list. setCurrentRow sends no click, so the
        // handler is called by hand, and before the boxes are filled, because a selection sets
        // their contents itself.
        f.List1->setCurrentRow(row - 1);
        f.List1_Click();
        QLineEdit* b[4] = {f.Text1, f.Text2, f.Text3, f.Text4};
        // An empty entry leaves its box as the selection set it, so the default argument changes
        // none.
        for (int i = 0; i < 4; ++i)
            if (!boxes[i].empty()) b[i]->setText(QString::fromStdString(boxes[i]));
        f.cmdDownload_Click();
        // The form may close and be destroyed during the wait. The QPointer then turns null and
        // ends the wait before busy() could be called on a dead object.
        QPointer<DownloadForm> p = &f;
        platform::WaitFor([&] { return !p || !p->busy(); });
    }
    std::string Data(const std::string& name) { return dir.file("data") + "/" + name; }

    test::TempDir dir;
    platform::ScriptedPrompts prompts;
    // Members are destroyed in reverse order, so each scoped object is declared after the recorder
    // it is given and goes before it. dir comes first and outlives them all.
    platform::ScopedPrompts scopedPrompts{prompts};
    platform::RecordingServices services;
    platform::ScopedServices scopedServices{services};
};

// Qt reads a single "&" in a button text as the mark of an access key and shows "&&" as one "&".
// Only the caption is doubled; Paths.DataFileName keeps the real name.
TEST_F(DownloadWindow, TheLoadButtonShowsTheFilesAmpersandAsItStands) {
    fs::create_directories(dir.file("www"));
    dir.write("www/A&B_upa.wmo", "TTAA 65121 72357\r\n");
    test::LoopbackServer http;
    ASSERT_TRUE(http.StartHttpServer(dir.file("www")));
    DownloadForm& f = Open({{"Ampersand", http.base("http") + "/A&B_upa.wmo", "", "", "File", "Text"}});
    Download(f, 1);
    ASSERT_EQ(Paths.DataFileName, "A&B_upa.wmo");
    // One "&" shown, no letter taken for an access key.
    EXPECT_EQ(f.cmdLoad->text().toStdString(), "Open A&&B_upa.wmo");
}

TEST_F(DownloadWindow, TokensAndBothHttpRoutesAgainstTheStandardServer) {
    // The lines end in CR LF and the first is short, so the text route must not reformat it.
    // Either route adds one more CR LF at the end of the saved file.
    const std::string served = "TTAA 65121 72357\r\nline 2 of the message\r\n";
    fs::create_directories(dir.file("www"));
    dir.write("www/19061512_upa.wmo", served);
    dir.write("www/2019061512_upa.wmo", served + "four-digit year\r\n");
    test::LoopbackServer http;
    ASSERT_TRUE(http.StartHttpServer(dir.file("www")));
    const std::string base = http.base("http");
    DownloadForm& f = Open({{"Text route", base + "/@Y@M@D@H_upa.wmo", "", "", "File", "Text"},
                            {"Binary route", base + "/@Y@M@D@H_upa.wmo", "", "", "File", "Binary"},
                            {"Four digits", base + "/@YYY@M@D@H_upa.wmo", "", "", "File", "Text"}});
    for (int row : {1, 2}) {
        // Both rows save under the same name. Without the removal, row 2 could pass on the file
        // that row 1 left.
        fs::remove(Data("19061512_upa.wmo"));
        Download(f, row, {"19", "06", "15", "12"});
        EXPECT_EQ(test::ReadAll(Data("19061512_upa.wmo")), served + "\r\n") << "row " << row;
        EXPECT_EQ(Paths.DataFileName, "19061512_upa.wmo");
        EXPECT_EQ(f.Label6->text().toStdString(), "Download complete");
        EXPECT_EQ(f.cmdLoad->text().toStdString(), "Open 19061512_upa.wmo");
    }
    // "@YYY": the year box shows four digits after the selection.
    f.List1->setCurrentRow(2);
    f.List1_Click();
    EXPECT_EQ(f.Text1->text().size(), 4);
    Download(f, 3, {"2019", "06", "15", "12"});
    EXPECT_EQ(test::ReadAll(Data("2019061512_upa.wmo")), served + "four-digit year\r\n\r\n");

    // The hour box left at "??" stops with the hour message; nothing is fetched.
    prompts.answer(platform::answer::OK);
    f.List1->setCurrentRow(0);
    f.List1_Click();
    EXPECT_EQ(f.Text4->text().toStdString(), "??");
    f.cmdDownload_Click();
    // The prompts were never cleared in this test, so a count of one also shows that the three
    // downloads above asked nothing.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Hour value must be between 00 and 24");
    EXPECT_EQ(prompts.asked()[0].title, "Invalid hour value");
    EXPECT_EQ(Words.MSG, "");  // interactive: the result stays as it was
}

// Adds a server for answers that a standard file server would not give, such as a body cut short.
// It is stopped being used before the folder goes: TearDown unloads the windows first, then raw is
// destroyed ahead of the base class members.
class RawDownloads : public DownloadWindow {
protected:
    // The base SetUp must come first, since it resets the state the tests build on. A failed
    // ASSERT in SetUp makes gtest skip the test body, so no test runs without its server.
    void SetUp() override {
        DownloadWindow::SetUp();
        ASSERT_TRUE(raw.StartRawHttp(dir.path()));
    }
    std::string Url(const std::string& name) { return raw.base("http") + "/" + name; }
    test::LoopbackServer raw;
};

TEST_F(RawDownloads, ReceptionSavesAndReformats) {
    std::string lf;
    while (lf.size() < 3000) lf += std::string(59, 'a') + "\n";
    // The loop gives 50 lines of 60 characters. Cutting to 2999 and adding the LF again keeps the
    // text at exactly 3000 characters with an LF at the end, even if the line length were changed.
    lf.resize(2999);
    lf += "\n";
    std::string lfReformatted;
    // Each of the 50 LFs grows into a blank and a CR, so 3000 characters become 3050 before the
    // added line end.
    for (char c : lf) lfReformatted += c == '\n' ? std::string(" \r") : std::string(1, c);
    const std::string rest = "\r\nsecond line\r\n";
    struct Case {
        std::string name, file;
    };
    // The first line counts up to the first CR, with LFs included. 499 + 1 + 500 = 1000 characters
    // is still kept, while 499 + 1 + 501 = 1001 is rewritten. With no CR in it, the whole of
    // lf3000 counts as one long line. An empty body still gives a file that holds just the line
    // end.
    const Case cases[] = {
        {"lf3000.txt", lfReformatted + "\r\n"},
        {"first1000.txt", std::string(499, 'x') + "\n" + std::string(500, 'y') + rest + "\r\n"},
        {"first1001.txt", std::string(499, 'x') + " \r" + std::string(501, 'y') + rest + "\r\n"},
        {"zero.txt", "\r\n"},
    };
    std::vector<DownloadSite> sites;
    for (const Case& c : cases) sites.push_back({c.name, Url(c.name), "", "", "File", "Text"});
    DownloadForm& f = Open(sites);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        Download(f, i + 1);
        EXPECT_EQ(test::ReadAll(Data(cases[i].name)), cases[i].file) << cases[i].name;
        EXPECT_EQ(f.Label6->text().toStdString(), "Download complete") << cases[i].name;
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(RawDownloads, FailuresSaveNothing) {
    struct Case {
        std::string name, title, text;
    };
    const Case cases[] = {
        {"nohdr.txt", "File not found", "The above link is not a valid address."},
        // An error page or a cut body is a failed transfer, never the data file.
        {"missing.txt", "Internet problem", "Error 404: Not Found"},
        {"short.txt", "Internet problem", "Error"},
    };
    std::vector<DownloadSite> sites;
    for (const Case& c : cases) sites.push_back({c.name, Url(c.name), "", "", "File", "Text"});
    // Row 4 has the same address as row 2, so the two differ only in the route taken.
    sites.push_back({"binary 404", Url("missing.txt"), "", "", "File", "Binary"});
    DownloadForm& f = Open(sites);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        // Clearing before each row makes the count of one below belong to this row alone. The
        // answer is queued before the download, since the box comes up during it.
        prompts.clear();
        prompts.answer(platform::answer::OK);
        Download(f, i + 1);
        ASSERT_EQ(prompts.asked().size(), 1u) << cases[i].name;
        EXPECT_EQ(prompts.asked()[0].title, cases[i].title);
        EXPECT_NE(prompts.asked()[0].text.find(cases[i].text), std::string::npos) << prompts.asked()[0].text;
        EXPECT_FALSE(vb::FileExists(Data(cases[i].name))) << cases[i].name;
    }
    // The binary route: the error trap with "The URL is bad." and MSG "Error".
    prompts.clear();
    prompts.answer(platform::answer::OK);
    Download(f, 4);
    // This route reports through messages(), not through a titled box as the text route does.
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_EQ(prompts.messages()[0], "The URL is bad.");
    EXPECT_EQ(Words.MSG, "Error");
    // Row 2 has already been checked for this name, so a file found now could only come from the
    // binary run.
    EXPECT_FALSE(vb::FileExists(Data("missing.txt")));
}

// Runs the window as the timer run opens it, with a guard that fails the test instead of
// hanging when the window does not close by itself.
void ShowTimerRun(bool& closedByItself) {
    // The flag starts true and only the guard's callback clears it. If the window closes in time,
    // the guard is destroyed on return and its timer stops, so the captured reference is never
    // used later.
    closedByItself = true;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        closedByItself = false;
        platform::Forms::Unload("DownloadForm");
    });
    // The timer must be started before Show, which returns only when the window has closed. The
    // window's own event loop lets the timer fire after 20 seconds.
    guard.start(20000);
    platform::Forms::Show("DownloadForm", true);
}

TEST_F(RawDownloads, TimerRuns) {
    // A good timer run: saved as received (no reformat), the window closes by itself.
    Dwn.sites = {{"LF", Url("lf3000.txt"), "", "", "File", "Text"}};
    SaveDownload();
    // A run ends with TimerActive at 0, so it is set to -1 again before each of the three runs.
    Modes.TimerActive = -1;
    Net.TimerSource = Url("lf3000.txt");
    bool closed = false;
    ShowTimerRun(closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Words.MSG, "");
    const std::string saved = test::ReadAll(Data("lf3000.txt"));
    // 3000 characters as received plus CR LF make 3002, and the first CR stands at 3000, right
    // after them. A reformatted file would have its first CR at index 60 and a size of 3052.
    EXPECT_EQ(saved.size(), 3002u);
    EXPECT_EQ(saved.find('\r'), 3000u);

    // An address with the hour token: the hour box holds "??", so the run stops; it must end
    // with MSG "Error" and the window closed, its message kept for the run's log.
    Modes.TimerActive = -1;
    Net.TimerSource = Url("@H.txt");
    ShowTimerRun(closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Words.MSG, "Error");
    EXPECT_EQ(Modes.TimerActive, 0);
    EXPECT_NE(Words.StoredError.find("Hour value must be between 00 and 24"), std::string::npos);

    // A failed transfer in a timer run: no box, MSG "Error", the window closed.
    Modes.TimerActive = -1;
    // Clears the "Error" of the run before, which would otherwise satisfy the check below even if
    // this run set nothing.
    Words = {};
    Net.TimerSource = Url("missing.txt");
    ShowTimerRun(closed);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Words.MSG, "Error");
    EXPECT_FALSE(vb::FileExists(Data("missing.txt")));
    // Covers all three runs: even the two failing ones brought up no box.
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(DownloadWindow, SiteTableCommands) {
    DownloadForm& f = Open({{"beta", "http://b/x", "", "", "File", "Text"},
                            {"Alpha", "http://a/x", "", "", "File", "Text"},
                            {"gamma", "http://g/x", "", "", "File", "Text"}});
    f.SSCommand4_Click();
    EXPECT_EQ(Dwn.row(1).name + Dwn.row(2).name + Dwn.row(3).name, "Alphabetagamma");
    // List entries carry a leading blank that the names in Dwn do not have, so texts from the two
    // cannot be compared directly.
    EXPECT_EQ(f.List1->item(0)->text().toStdString(), " Alpha");
    // The first entry cannot move up, the last not down; a move swaps rows and entries.
    f.List1->setCurrentRow(0);
    f.SSCommand1_Click();
    EXPECT_EQ(Dwn.row(1).name, "Alpha");
    // Alpha moves from row 1 to row 2 and the selection moves with it, so a repeated press would
    // go on moving the same site.
    f.SSCommand2_Click();
    EXPECT_EQ(Dwn.row(2).name, "Alpha");
    EXPECT_EQ(f.List1->currentRow(), 1);
    f.List1->setCurrentRow(2);
    f.SSCommand2_Click();
    EXPECT_EQ(Dwn.row(3).name, "gamma");
    // Deletes the selected row, here gamma, which the refused move left selected.
    f.cmdDelete_Click();
    EXPECT_EQ(Dwn.count(), 2);
    f.cmdRestore_Click();
    // The count is 2 before and after, yet row 1 has a new name: the table was replaced, not added
    // to.
    EXPECT_EQ(Dwn.count(), 2);
    EXPECT_EQ(Dwn.row(1).name, "UCAR/NCAR  (global)  (current only)");
    // Box checks on leaving a box.
    f.List1->setCurrentRow(1);
    f.List1_Click();
    f.Text2->setText("13");
    // setText moves no focus, so the handler is called directly.
    f.Text2_LostFocus();
    EXPECT_EQ(f.Text2->text().size(), 2);
    // The month put in place of 13 comes from the clock, so the test can fix only its length and
    // that it is no longer "13".
    EXPECT_NE(f.Text2->text().toStdString(), "13");
    f.Text4->setText("25");
    f.Text4_LostFocus();
    EXPECT_EQ(f.Text4->text().toStdString(), "??");
    // An unknown token letter is named.
    prompts.answer(platform::answer::OK);
    // The site is added to the table and to the list, since row n of one must match entry n of the
    // other. Selecting it is enough to raise the message, without a click, so the answer is queued
    // first.
    Dwn.sites.push_back({"bad", "http://h/@Q", "", "", "File", "Text"});
    f.List1->addItem(" bad");
    f.List1->setCurrentRow(2);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "Time token error");
}

TEST_F(DownloadWindow, ASiteChosenWithTheArrowKeysBringsItsOwnTokens) {
    DownloadForm& f = Open({{"Hourly", "http://h/@Y@M@D@H_upa.wmo", "", "", "File", "Text"},
                            {"Fixed", "http://h/latest_upa.wmo", "", "", "File", "Text"},
                            {"Four digits", "http://h/@YYY@M@D_upa.wmo", "", "", "File", "Text"}});
    // The key event goes straight to the list, so the test needs neither a shown window nor the
    // keyboard focus.
    auto arrow = [&](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(f.List1, &press);
    };
    // One digit per box in the order year, month, day, hour: "1110" means that only the hour box
    // is disabled.
    auto enabled = [&] {
        std::string on;
        for (QLineEdit* b : {f.Text1, f.Text2, f.Text3, f.Text4}) on += b->isEnabled() ? '1' : '0';
        return on;
    };
    ASSERT_EQ(f.List1->currentRow(), 0);
    EXPECT_EQ(enabled(), "1111");
    arrow(Qt::Key_Down);
    ASSERT_EQ(f.List1->currentRow(), 1);
    EXPECT_EQ(enabled(), "0000");
    // The form is never shown, so isVisible() would be false in any case. isVisibleTo tells
    // whether the label would appear along with the form.
    EXPECT_FALSE(f.Label13->isVisibleTo(&f));
    arrow(Qt::Key_Down);
    ASSERT_EQ(f.List1->currentRow(), 2);
    EXPECT_EQ(enabled(), "1110");
    EXPECT_EQ(f.Text1->text().size(), 4);  // "@YYY" asks for the four-digit year
    arrow(Qt::Key_Up);
    EXPECT_EQ(enabled(), "0000");
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(DownloadWindow, EnteringADateBoxSelectsItsWholeText) {
    DownloadForm& f = Open({{"Albany", "http://h/@Y@M@D@H_upa.wmo", "", "", "File", "Text"}});
    QLineEdit* boxes[4] = {f.Text1, f.Text2, f.Text3, f.Text4};
    for (QLineEdit* b : boxes) {
        ASSERT_TRUE(b->isEnabled());
        b->setText("12");
        b->setCursorPosition(1);
        // With a Tab reason QLineEdit selects its text by itself. A mouse reason does not, so the
        // selection found below must come from the window's own handling.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(b, &in);
        // Lets a selection that is posted for after the focus event take place before the check.
        QCoreApplication::processEvents();
        EXPECT_EQ(b->selectedText().toStdString(), "12") << b->objectName().toStdString();
    }
}

TEST_F(DownloadWindow, SelectModeHandsBackTheAddress) {
    // This word makes the window open in its select mode, so it has to be set before the window is
    // loaded.
    Words.MSG = "Exporting";
    DownloadForm& f = Open({{"Albany", "http://h/@Y@M@D_upa.wmo", "", "", "File", "Text"}});
    EXPECT_EQ(f.windowTitle().toStdString(), " Favorite URL Sites");
    EXPECT_EQ(f.cmdDownload->text().toStdString(), "Select");
    EXPECT_TRUE(f.cmdLoad->isHidden());
    f.Text1->setText("19");
    f.Text2->setText("06");
    f.Text3->setText("15");
    f.cmdDownload_Click();
    EXPECT_EQ(Net.C_s, "http://h/190615_upa.wmo");
    // The form closes itself after handing back the address, so f must not be used after the
    // click.
    EXPECT_FALSE(platform::Forms::IsLoaded("DownloadForm"));
}

TEST_F(DownloadWindow, SiteEditorChecksAndHandsBack) {
    Net.A_s = "Old";
    Net.b_s = "http://old/x";
    Net.G_s = "Binary";
    auto& e = platform::Forms::Load<DownloadEditor>("DownloadEditor");
    EXPECT_TRUE(e.Option4->isChecked());
    EXPECT_TRUE(e.Frame1->isHidden());
    // An FTP address under HTTP is refused; "https" passes the HTTP test; blanks are trimmed.
    e.Text2->setText("ftp://h/x");
    prompts.answer(platform::answer::OK);
    // A refused save leaves the editor open, so the same reference serves for the second try.
    e.SSCommand1_Click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, "HTTP error");
    e.Text1->setText("New");
    e.Text2->setText("  https://new/x y  ");
    e.SSCommand1_Click();
    EXPECT_EQ(Net.A_s, "New");
    // Only the outer blanks are trimmed; the one inside the address stays.
    EXPECT_EQ(Net.b_s, "https://new/x y");
    EXPECT_EQ(Net.G_s, "Binary");
    // Closed without Save: the texts given come back with MSG "cancel".
    auto& e2 = platform::Forms::Load<DownloadEditor>("DownloadEditor");
    e2.Text1->setText("Changed");
    e2.Option2->click();
    e2.Unload(platform::unloadmode::FormControlMenu);
    EXPECT_EQ(Words.MSG, "cancel");
    EXPECT_EQ(Net.A_s, "New");
}

// The logon frame comes with FTP and goes with HTTP, and the window's height with it; a label
// stays on its box at any height of the window.
TEST_F(DownloadWindow, SiteEditorFitsItsHeightToTheProtocolAndKeepsLabelsOnTheirBoxes) {
    Net.b_s = "http://old/x";
    auto& e = platform::Forms::Load<DownloadEditor>("DownloadEditor");
    e.show();
    QCoreApplication::processEvents();
    QLabel* urlLabel = nullptr;
    for (QLabel* l : e.findChildren<QLabel*>())
        if (l->text() == "Site URL ...") urlLabel = l;
    ASSERT_NE(urlLabel, nullptr);
    const auto gap = [&] { return e.Text2->y() - (urlLabel->y() + urlLabel->height()); };
    const int http = e.height(), labelGap = gap();
    e.Option2->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(e.Frame1->isHidden());
    EXPECT_GT(e.height(), http) << "taller by the logon frame";
    // The button's own coordinates are relative to its parent, so its lower edge is mapped to the
    // window before it is compared with the window's height.
    EXPECT_LE(e.SSCommand2->mapTo(&e, QPoint(0, e.SSCommand2->height())).y(), e.height()) << "Help inside the window";
    e.Option1->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.Frame1->isHidden());
    EXPECT_EQ(e.height(), http) << "back to its HTTP height";
    EXPECT_EQ(gap(), labelGap);
    e.showMaximized();
    QCoreApplication::processEvents();
    // Needs a screen at least 100 pixels higher than the editor; otherwise the gap check after it
    // would say nothing about a taller window.
    ASSERT_GT(e.height(), http + 100);
    EXPECT_EQ(gap(), labelGap) << "maximised";
    // Switching the protocol fits the height again, which must not take the window out of its
    // maximised state.
    e.Option2->click();
    e.Option1->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(e.isMaximized());
}

TEST_F(DownloadWindow, ListAndLowerFrameFollowTheWindowHeight) {
    // Stored layout: window 7500 twips (500 pixels), list 1800 (120), frame top 1980 (132).
    Dwn = {};
    // Filled by hand because Open resets Dwn and would lose the three layout values.
    Dwn.sites = {{"Albany", "http://h/x", "", "", "File", "Text"}};
    Dwn.FormHeight = 7500;
    Dwn.ListHeight = 1800;
    Dwn.FrameTop = 1980;
    SaveDownload();
    DownloadForm& f = platform::Forms::Load<DownloadForm>("DownloadForm");
    f.show();
    QCoreApplication::processEvents();
    struct Case {
        int askW, askH;         // pixels asked of the window
        int height, list, top;  // pixels the window shows
    };
    // One pixel is 15 twips, so the least height of 6675 is 445 pixels. That is 55 less than the
    // stored 500, which gives 120 - 55 = 65 for the list and 132 - 55 = 77 for the frame. The last
    // case follows the smallest one to show that the places do not drift: 20 above 500 gives 140
    // and 152.
    const Case cases[] = {
        {560, 500, 500, 120, 132},  // the stored height: the stored places
        {900, 600, 600, 220, 232},  // 100 pixels taller: list and frame follow, width held
        {400, 300, 445, 65, 77},    // below 6675 twips: set back to it
        {560, 520, 520, 140, 152},
    };
    for (const Case& c : cases) {
        f.resize(c.askW, c.askH);
        QCoreApplication::processEvents();
        SCOPED_TRACE(c.askH);
        EXPECT_EQ(f.width(), 560);
        EXPECT_EQ(f.height(), c.height);
        EXPECT_EQ(f.List1->height(), c.list);
        EXPECT_EQ(f.Frame2->y(), c.top);
        EXPECT_EQ(f.Frame2->y() + f.Frame2->height(), c.height);
    }
    // Closing stores the last layout; the next opening shows it again.
    ASSERT_TRUE(platform::Forms::Unload("DownloadForm"));
    // Destroys the closed form now, so that the later Load builds a new one from the stored
    // values.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Emptied so that the values checked below can only come from the file.
    Dwn = {};
    GetDownload();
    EXPECT_EQ(Dwn.FormHeight, 520 * 15);
    EXPECT_EQ(Dwn.ListHeight, 140 * 15);
    EXPECT_EQ(Dwn.FrameTop, 152 * 15);
    DownloadForm& g = platform::Forms::Load<DownloadForm>("DownloadForm");
    g.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(g.height(), 520);
    EXPECT_EQ(g.List1->height(), 140);
    EXPECT_EQ(g.Frame2->y(), 152);
}

TEST_F(DownloadWindow, AWindowTopAboveTheScreenComesBackOnIt) {
    auto& v = platform::Forms::Load<DownloadFormVideos>("DownloadFormVideos");
    v.move(30, -200);
    // Loading has already placed the window, so it is moved off the screen and the load step is
    // run again by hand.
    v.Form_Load();
    // 10 twips are two thirds of a pixel and round to 1. Only the top is corrected; the left edge
    // stays at 30.
    EXPECT_EQ(v.frameGeometry().top(), 1);  // 10 twips
    EXPECT_EQ(v.x(), 30);
    v.move(30, 200);
    v.Form_Load();
    EXPECT_EQ(v.y(), 200);
}

}  // namespace
}  // namespace velt
