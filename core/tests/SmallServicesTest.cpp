#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "core/FolderAccess.h"
#include "core/GoogleEarth.h"
#include "core/HelpAccess.h"
#include "core/MakerAddresses.h"
#include "core/Monitors.h"
#include "core/InputChecks.h"
#include "core/ProgramState.h"
#include "core/PadText.h"
#include "core/TextSplit.h"
#include "core/settings/SystemConfig.h"
#include "core/tests/support/TestSupport.h"
#include "platform/Prompts.h"
#include "platform/Services.h"
#include "core/settings/ProgramPreferences.h"

using namespace velt;
namespace fs = std::filesystem;

// The check looks at which characters occur, not at whether they form a number: "-+1.2.3--" and
// the empty text both pass, while the exponent in "1e5" fails. DecimalComma is 0 for a point and
// -1 for a comma, and the sign not chosen is refused.
TEST(InputChecks, NumberCheckWithEitherDecimalSign) {
    struct Case {
        const char* text;
        int16_t comma;
        bool good;
    } cases[] = {
        {"", 0, true},        {"12.5", 0, true},   {"-+1.2.3--", 0, true}, {"1e5", 0, false},
        {"1 000", 0, false},  {"12,5", 0, false},  {"12,5", -1, true},     {"12.5", -1, false},
    };
    for (const auto& c : cases) {
        System.DecimalComma = c.comma;
        EXPECT_EQ(NumberCheck(c.text), c.good) << c.text << " comma " << c.comma;
        // The form without an argument reads Words.MSG and puts its verdict in the same place. The
        // text must therefore be set on each pass, or the next check would read the word "Good" or
        // "Bad" left by the last one.
        Words.MSG = c.text;
        NumberCheck();
        EXPECT_EQ(Words.MSG, c.good ? "Good" : "Bad") << c.text;
    }
    System = {};
    Words = {};
}

// FileNameCheck gives -1 for a usable name and 0 for a refused one. With 0 as the second argument
// a bad character is reported in a prompt; with -1 the result is the only sign. An empty name is
// refused without a prompt in either case shown here.
TEST(InputChecks, FileNames) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    EXPECT_EQ(FileNameCheck("OUN 2011.05.22 (12Z)~{a}_#1.raw", 0), -1);
    EXPECT_EQ(FileNameCheck(".hidden", 0), -1);
    EXPECT_EQ(FileNameCheck("", 0), 0);
    EXPECT_TRUE(prompts.asked().empty());

    prompts.answer(platform::answer::OK);
    EXPECT_EQ(FileNameCheck("C:data.raw", 0), 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    // The refused character stands at the very end after two blanks, so the last colon is the one
    // from "C:data.raw" and not punctuation.
    EXPECT_EQ(prompts.asked()[0].text, "Filename contains one or more non-standard characters.\r\n\r\nRemove this character:  :");
    EXPECT_EQ(prompts.asked()[0].title, "Please use another name");
    EXPECT_EQ(prompts.asked()[0].style, 48);
    // Quietly, and for the characters a folder or another system would misread.
    for (const char* bad : {"a/b", "a\\b", "a*b", "a?b", "a\"b", "caf\xE9", "a\tb"}) EXPECT_EQ(FileNameCheck(bad, -1), 0) << bad;
    // Still one prompt, the one for "C:data.raw": the seven quiet refusals added none.
    EXPECT_EQ(prompts.asked().size(), 1u);
    // The check of a single character refuses the dot, although whole names with dots pass above.
    // The two functions cannot be exchanged for one another.
    EXPECT_FALSE(FileCharCheck('.'));
    EXPECT_TRUE(FileCharCheck('~'));
    EXPECT_FALSE(FileCharCheck('\x7F'));
    // A letter written in UTF-8 is named whole; a lone byte of another code page by itself.
    for (const auto& [typed, named] : {std::pair{"M\xC3\xBCller.raw", "\xC3\xBC"}, std::pair{"caf\xE9.raw", "\xE9"}}) {
        prompts.answer(platform::answer::OK);
        EXPECT_EQ(FileNameCheck(typed, 0), 0);
        const std::string text = prompts.asked().back().text;
        // Everything after the last pair of blanks is the named character. For the first name that
        // must be both bytes, C3 BC, since half of a UTF-8 letter would be unreadable in the
        // notice.
        EXPECT_EQ(text.substr(text.rfind("  ") + 2), named) << typed;
    }
}

// In the result, test is 1 when the text is not a whole number, and test1 is 1 when it begins with
// a sign. They are independent: "-12" gives 0 and 1, a lone "-" gives 1 and 1. Empty text counts
// as good, so a caller that needs a number has to look for it separately.
TEST(InputChecks, WholeNumbers) {
    struct Case {
        const char* text;
        int16_t test, test1;
    } cases[] = {
        {"", 0, 0}, {"123", 0, 0}, {"-12", 0, 1}, {"+7", 0, 1}, {"1-", 1, 0},
        {"-", 1, 1}, {"+", 1, 1},  {"1.5", 1, 0}, {"--1", 1, 1}, {" 1", 1, 0},
    };
    for (const auto& c : cases) {
        IntegerCheckResult r = IntegerCheck(c.text);
        EXPECT_EQ(r.test, c.test) << c.text;
        EXPECT_EQ(r.test1, c.test1) << c.text;
    }
}

// TextBeforeAt gives the same empty text for a missing "@" and for nothing before it. DotToComma
// changes the first dot only. SplitPath cuts after the last separator of either kind and leaves it
// on the folder, so folder and name joined give the path again.
TEST(TextSplit, AtDotAndPath) {
    EXPECT_EQ(TextBeforeAt("user@example.com"), "user");
    EXPECT_EQ(TextBeforeAt("@example.com"), "");
    EXPECT_EQ(TextBeforeAt("no address"), "");
    EXPECT_EQ(DotToComma("1.5.2"), "1,5.2");
    EXPECT_EQ(DotToComma("15"), "15");
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"file.txt", "", "file.txt"},
        {"/data/soundings/OUN.RAW", "/data/soundings/", "OUN.RAW"},
        {"C:\\VELT\\Data\\OUN.RAW", "C:\\VELT\\Data\\", "OUN.RAW"},
        {"/data/old\\OUN.RAW", "/data/old\\", "OUN.RAW"},
        {"/data/", "/data/", ""},
    };
    for (const auto& c : cases) {
        SplitPathResult r = SplitPath(c.path);
        EXPECT_EQ(r.folder, c.folder) << c.path;
        EXPECT_EQ(r.name, c.name) << c.path;
    }
}

TEST(FolderAccess, BrowseDirectoryEndsWithOneSeparator) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    // The answers are used up in this order, one per call. The root must not become "//", and no
    // choice at all comes back as empty text.
    prompts.answerFolder("/data/logs").answerFolder("/").answerFolder(std::nullopt);
    EXPECT_EQ(BrowseDirectory("Where?"), "/data/logs/");
    EXPECT_EQ(BrowseDirectory("Where?"), "/");
    EXPECT_EQ(BrowseDirectory("Where?"), "");
    EXPECT_EQ(prompts.asked()[0].text, "Where?");
}

TEST(FolderAccess, WriteTest) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    test::TempDir dir;
    // Success is -1 and failure 0. The test really writes to the folder, so the next check makes
    // sure that nothing is left behind.
    EXPECT_EQ(FolderWriteTest(dir.path() + "/", "Working folder"), -1);
    EXPECT_TRUE(fs::is_empty(dir.path()));

    const std::string missing = dir.path() + "/gone/";
    prompts.answer(platform::answer::OK);
    EXPECT_EQ(FolderWriteTest(missing, "Working folder"), 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "You do not have full Administrative Authority for the following computer folder:\r\n\r\n" +
                                           missing + "\r\n\r\nEither give this folder full user access, or use a different folder.");
    EXPECT_EQ(prompts.asked()[0].title, "Working folder");
    EXPECT_EQ(prompts.asked()[0].style, 48);
    EXPECT_EQ(Words.MSG, "");

    // A folder of the Windows profile gets the longer advice and a Help button.
    prompts.answer(platform::answer::OK);
    // This folder was never created, so the write fails on any system. The longer advice follows
    // from the AppData part of the path, which lets the case be tested without Windows.
    EXPECT_EQ(FolderWriteTest(dir.path() + "/AppData/Roaming/VELT/", "Working folder"), 0);
    EXPECT_NE(prompts.asked()[1].text.find("It also appears that this problem folder is a Windows default working folder."),
              std::string::npos);
    EXPECT_EQ(prompts.asked()[1].style, 48 + platform::style::HelpButton);
}

// The first part shows that a file already standing at the given path is neither overwritten nor
// deleted. The second part uses real processes, because the collision to be ruled out is between
// separate programs sharing a folder.
TEST(FolderAccess, ProgramsTestingOneFolderAtOnceNeverMeetEachOthersFile) {
    test::TempDir dir;
    const std::string path = dir.path() + "/test.sys";
    // Another program's test file of the fixed name stays as it is.
    dir.write("test.sys", "\"theirs\"\r\n");
    EXPECT_TRUE(CreateAndDeleteTestFile(path));
    EXPECT_EQ(test::ReadAll(path), "\"theirs\"\r\n");
    fs::remove(path);

    // Six programs testing the folder over and over at the same time: every test succeeds.
    constexpr int kPrograms = 6, kTests = 300;
    // The pipe is a starting gate: each child blocks on reading one byte until the parent has
    // forked them all. Without it the first child could finish before the last one begins, and the
    // tests would hardly overlap.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int k = 0; k < kPrograms; ++k) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // A child leaves through _exit, so it never returns into the test runner or runs the exit
        // work inherited from the parent.
        if (pid == 0) {
            ::close(go[1]);
            char start;
            // Exit code 3 means that no start byte came, 1 that at least one folder test failed,
            // and 0 that all 300 succeeded.
            if (::read(go[0], &start, 1) != 1) ::_exit(3);
            int failed = 0;
            for (int i = 0; i < kTests; ++i) failed += CreateAndDeleteTestFile(path) ? 0 : 1;
            ::_exit(failed == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    ::close(go[0]);
    // One byte per child: six letters for six programs. If kPrograms is raised, this text must
    // grow with it.
    ASSERT_EQ(::write(go[1], "gogogo", kPrograms), kPrograms);  // all start together
    ::close(go[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // WIFEXITED comes first because the exit code has a meaning only for a normal end; a child
        // killed by a signal counts as failed too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a program's folder test failed";
    }
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(FolderAccess, ExportSetFile) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    test::TempDir allUsers, target;
    Paths.DriveAllUsers = allUsers.path() + "/";
    allUsers.write("VELT.SET", "Pressure Units = mb\r\n");
    target.write("VELT.SET", "old");

    // Choosing no folder ends the export before anything is written, so the old file in the target
    // stays.
    prompts.answerFolder(std::nullopt);
    ExportSetFile();
    EXPECT_EQ(test::ReadAll(target.file("VELT.SET")), "old");

    prompts.answerFolder(target.path()).answer(platform::answer::OK);
    ExportSetFile();
    EXPECT_EQ(test::ReadAll(target.file("VELT.SET")), "Pressure Units = mb\r\n");
    EXPECT_EQ(prompts.asked().back().title, "File exported");
    // rfind with position 0 asks whether the text begins with this; what follows the blank line is
    // left open.
    EXPECT_EQ(prompts.asked().back().text.rfind("Your file has been copied to  " + target.path() + "/VELT.SET\r\n\r\n", 0), 0u);

    // With the source gone, the notice names the missing file and the copy exported before keeps
    // its contents.
    fs::remove(allUsers.file("VELT.SET"));
    prompts.answerFolder(target.path()).answer(platform::answer::OK);
    ExportSetFile();
    EXPECT_EQ(prompts.asked().back().text, allUsers.path() + "/VELT.SET does not exist.");
    EXPECT_EQ(test::ReadAll(target.file("VELT.SET")), "Pressure Units = mb\r\n");
    Paths = {};
}

TEST(GoogleEarth, TheProgramIsLookedUpInTheSearchPathOnly) {
    test::TempDir dir;
    Sys = {};
    Google = {};
    // A file of that name that cannot run is not the program; nor is one in a folder below a
    // folder of the search path, and a relative entry is passed over.
    dir.write("first/google-earth-pro", "not a program");
    const std::string below = dir.write("second/google/google-earth-pro", "#!/bin/sh\n");
    ::chmod(below.c_str(), 0755);
    // Each entry fails for its own reason: no such folder, a file without the right to run, a
    // program one folder too deep, and a relative path.
    GoogleCheck(dir.path() + "/nowhere:" + dir.path() + "/first:" + dir.path() + "/second:second/google");
    EXPECT_EQ(Google.GoogleEarthFound, 0);
    EXPECT_EQ(Sys.GoogleEarthPath, "");

    const std::string program = dir.write("third/google-earth-pro", "#!/bin/sh\n");
    ::chmod(program.c_str(), 0755);
    // The two leading colons make empty entries. They must be passed over like the unusable file
    // in "first", so that the search still reaches "third".
    GoogleCheck("::" + dir.path() + "/first:" + dir.path() + "/third");
    EXPECT_EQ(Google.GoogleEarthFound, -1);
    EXPECT_EQ(Sys.GoogleEarthPath, program);

    // A known path that still names the program is kept without looking.
    GoogleCheck(std::string());
    EXPECT_EQ(Sys.GoogleEarthPath, program);
    EXPECT_EQ(Google.GoogleEarthFound, -1);
    // A setting that names a folder or a plain file is not the program.
    for (const std::string& setting : {dir.path() + "/third", dir.path() + "/first/google-earth-pro"}) {
        // The search path is empty here, so no other program can replace the refused setting and
        // the stored path ends up cleared.
        Sys.GoogleEarthPath = setting;
        GoogleCheck(std::string());
        EXPECT_EQ(Google.GoogleEarthFound, 0) << setting;
        EXPECT_EQ(Sys.GoogleEarthPath, "");
    }
    Sys = {};
    Google = {};
}

namespace {
// Services whose desktop opens every page it is given.
struct OpeningServices : platform::RecordingServices {
    // The base call is kept for its entry in requests; only the result becomes true. The plain
    // RecordingServices serves below as the desktop that opens nothing.
    bool OpenWebAddress(const std::string& address) override {
        RecordingServices::OpenWebAddress(address);
        return true;
    }
    bool ShowHelpTopic(int topic) override {
        RecordingServices::ShowHelpTopic(topic);
        return true;
    }
};
}  // namespace

// Topic 0 stands for help/index.html below Paths.DriveP, and another topic for a page named by its
// number. The prompts are declared outside the inner block, so their count runs on over both
// desktops.
TEST(HelpAccess, TopicPagesAndTheNoticeWhenAPageCannotBeShown) {
    test::TempDir dir;
    Paths.DriveP = dir.path() + "/";
    Pgm = {};
    Words = {};
    dir.write("help/index.html", "<html></html>");
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    OpeningServices desktop;
    {
        platform::ScopedServices services(desktop);
        ShowHelp(0);  // the contents
        EXPECT_EQ(desktop.requests, (std::vector<std::string>{"ShowHelpTopic 0"}));
        EXPECT_TRUE(prompts.asked().empty());

        // A topic without its page: the notice names it, and nothing is opened.
        prompts.answer(platform::answer::OK);
        ShowHelp(1780);
        EXPECT_EQ(Words.MSG, "Help Files");
        ASSERT_EQ(prompts.asked().size(), 1u);
        EXPECT_EQ(prompts.asked()[0].title, " Help file problem");
        EXPECT_NE(prompts.asked()[0].text.find(dir.path() + "/help/1780.html"), std::string::npos);
        EXPECT_EQ(desktop.requests.back(), "Beep");
    }
    // A desktop that starts no browser for a page that is there: the notice says so, not that
    // the page is missing.
    platform::RecordingServices refusing;
    platform::ScopedServices services(refusing);
    prompts.answer(platform::answer::OK);
    ShowHelp(0);
    EXPECT_EQ(refusing.requests, (std::vector<std::string>{"ShowHelpTopic 0", "Beep"}));
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[1].title, " Help file problem");
    EXPECT_NE(prompts.asked()[1].text.find("No web browser could be started"), std::string::npos) << prompts.asked()[1].text;
    EXPECT_EQ(prompts.asked()[1].text.find("could not be opened"), std::string::npos) << prompts.asked()[1].text;
    EXPECT_NE(prompts.asked()[1].text.find(dir.path() + "/help/index.html"), std::string::npos);

    // Another help type: no help at all.
    Pgm.HelpType = "HLP";
    ShowHelp(0);
    // The two requests are those of the failed call before; the other help type adds neither a
    // page request nor a beep.
    EXPECT_EQ(refusing.requests.size(), 2u);
    Pgm = {};
    Words = {};
    Paths = {};
}

TEST(HelpAccess, TheMakersPages) {
    platform::ScriptedPrompts prompts;
    platform::ScopedPrompts scope(prompts);
    OpeningServices desktop;
    {
        platform::ScopedServices services(desktop);
        for (const char* word : {"Main", "Videos", "Update"}) {
            // WebLogon takes the wanted page from Words.MSG and empties it, so the word has to be
            // set before each call.
            Words.MSG = word;
            WebLogon();
            EXPECT_EQ(Words.MSG, "");
        }
        EXPECT_EQ(desktop.requests, (std::vector<std::string>{"OpenWebAddress " + std::string(MakerHomePage),
                                                             "OpenWebAddress " + std::string(MakerVideoPage),
                                                             "OpenWebAddress " + std::string(MakerUpdatePage) + "6946"}));
        EXPECT_TRUE(prompts.asked().empty());
    }
    platform::RecordingServices noBrowser;
    platform::ScopedServices services(noBrowser);
    prompts.answer(platform::answer::OK);
    Words.MSG = "Main";
    WebLogon();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Your Internet/Web brower could not be accessed.");
    EXPECT_EQ(prompts.asked()[0].title, "Web access problem");
    EXPECT_EQ(prompts.asked()[0].style, platform::style::Information);
    Words = {};
}

TEST(Monitors, CountedByTheInstalledScreens) {
    EXPECT_EQ(MonitorCount(), 0);  // no windowing system: no monitors
    struct TwoScreens : ScreenProvider {
        ScreenFacts Facts() const override {
            ScreenFacts f;
            f.monitors = 2;
            return f;
        }
    } two;
    // SetScreenProvider hands back the provider it replaces. It must be restored before the test
    // ends, because "two" is a local object.
    ScreenProvider* previous = SetScreenProvider(&two);
    EXPECT_EQ(MonitorCount(), 2);
    SetScreenProvider(previous);
}

// The sign of n picks the side and its size the least width: "22.1" with 6 gets two blanks in
// front, "Good" with -9 five behind.
TEST(PadText, RightAlignsLeftAlignsAndKeepsLongerTexts) {
    struct Case {
        const char* s;
        long n;
        const char* out;
    } cases[] = {
        {"22.1", 6, "  22.1"}, {"Good", -9, "Good     "}, {"270/23.1", 8, "270/23.1"},
        {" 270/23.1", 8, " 270/23.1"}, {"Excellent!", -9, "Excellent!"}, {"", 3, "   "}, {"x", 0, "x"},
    };
    for (const Case& c : cases) EXPECT_EQ(velt::PadText(c.s, c.n), c.out) << c.s << " " << c.n;
}
