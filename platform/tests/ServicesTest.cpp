// Outside services: only web addresses are opened, help topics map to shipped pages, other
// programs start from an argument vector with or without waiting; system facts and file
// times; the clipboard picture.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <unistd.h>

#include "core/tests/support/TestSupport.h"
#include "platform/FileLock.h"
#include "platform/ProgramLink.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/SystemInfo.h"

using namespace platform;

namespace {
// Sets an environment variable for a scope.
class ScopedEnv {
public:
    // Keeps the bare pointer to the name, not a copy, so the name must outlive the object; the
    // tests pass string literals. Objects for the same variable may nest, since each one puts back
    // what it found.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // The old value is copied into a string at once, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
        // The C library caches the zone rules; without this call a new TZ might not reach the
        // local time functions. For other variables it changes nothing.
        tzset();
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
        tzset();
    }

private:
    const char* name_;
    // Empty means the variable did not exist, which differs from existing with an empty value: the
    // destructor then unsets it instead of setting it to "".
    std::optional<std::string> old_;
};

// Qt services whose desktop opener only records.
struct RecordingOpener : QtServices {
    std::vector<QUrl> opened;
    // The lambda holds this, so the object has to stay where it was built; a copy's opener would
    // still record into the original. Returning true plays a desktop that accepts every address.
    explicit RecordingOpener(std::string programFolder = {}) : QtServices(std::move(programFolder)) {
        opener = [this](const QUrl& u) {
            opened.push_back(u);
            return true;
        };
    }
};
}  // namespace

TEST(Services, OnlyHttpAndHttpsAddressesAreOpened) {
    RecordingOpener s;
    const char* refused[] = {
        "file:///etc/passwd", "javascript:alert(1)", "JavaScript:alert(1)", "ftp://ftp.example.org/",
        "mailto:someone@example.org", "http://", "https:///path", "http://exa mple.org/",
        "data:text/html,<script>x</script>", "", "www.example.org",
    };
    // Each address goes through the bare check and through the service, so the two can't drift
    // apart. The empty list after the loop shows that a refusal also keeps the address from the
    // opener.
    for (const char* a : refused) {
        EXPECT_FALSE(IsWebAddressAllowed(a)) << a;
        EXPECT_FALSE(s.OpenWebAddress(a)) << a;
    }
    EXPECT_TRUE(s.opened.empty());

    EXPECT_TRUE(s.OpenWebAddress("https://example.org/velt/updates"));
    // Blanks around the address and an upper-case scheme are accepted. QUrl lower-cases the host,
    // hence "example.org" below for "Example.org".
    EXPECT_TRUE(s.OpenWebAddress("  HTTP://Example.org/videos?x=1 "));
    ASSERT_EQ(s.opened.size(), 2u);
    EXPECT_EQ(s.opened[0].toString(), "https://example.org/velt/updates");
    EXPECT_EQ(s.opened[1].host(), "example.org");
}

TEST(Services, DocumentsAndHelpPagesOpenFromTheProgramFolder) {
    velt::test::TempDir dir;
    dir.write("help/1080.html", "<html>Technical Support</html>");
    dir.write("help/index.html", "<html>Contents</html>");
    std::string doc = dir.write("report.txt", "x");
    ScriptedPrompts prompts;
    ScopedPrompts installed(prompts);
    RecordingOpener s(dir.path() + "/");

    EXPECT_TRUE(s.ShowHelpTopic(1080));
    // Topic 0 stands for the contents page, index.html; any other number used here names its own
    // page, as 1080 gives help/1080.html.
    EXPECT_TRUE(s.ShowHelpTopic(0));
    EXPECT_TRUE(s.OpenDocument(doc));
    EXPECT_FALSE(s.OpenDocument(dir.file("missing.txt")));
    // Four calls but three entries: the missing document was turned down before the opener was
    // reached.
    ASSERT_EQ(s.opened.size(), 3u);
    EXPECT_EQ(s.opened[0], QUrl::fromLocalFile(QString::fromStdString(dir.file("help/1080.html"))));
    EXPECT_EQ(s.opened[1], QUrl::fromLocalFile(QString::fromStdString(dir.file("help/index.html"))));

    // A topic without a page says which page is missing.
    prompts.answer(answer::OK);
    // The answer has to be queued before this call, because the call itself raises the message.
    // The message must hold the full path of the page, and the opener still has its three entries
    // afterwards.
    EXPECT_FALSE(s.ShowHelpTopic(1071));
    ASSERT_EQ(prompts.messages().size(), 1u);
    EXPECT_NE(prompts.messages()[0].find(dir.file("help/1071.html")), std::string::npos) << prompts.messages()[0];
    EXPECT_EQ(s.opened.size(), 3u);
}

TEST(Services, ProgramsStartFromAnArgumentVectorWithOrWithoutWaiting) {
    velt::test::TempDir dir;
    QtServices s;
    // Shell characters in an argument stay part of the one argument: no shell is involved.
    const std::string odd = dir.file("a; touch injected $(id) `x`");
    // The values are program, arguments, working folder, whether to wait, and the time limit in
    // milliseconds. The file exists afterwards under its whole odd name, so the argument arrived
    // in one piece; a shell would have cut it at the semicolon.
    ProgramRun run = s.StartProgram({"touch", {odd}, {}, true, 30000});
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::ifstream(odd).good());
    EXPECT_FALSE(std::ifstream(dir.file("injected")).good());

    run = s.StartProgram({"sh", {"-c", "exit 3"}, {}, true, 30000});
    EXPECT_EQ(run.exitCode, 3);

    // The working folder is the one asked for.
    run = s.StartProgram({"touch", {"here.txt"}, dir.path(), true, 30000});
    EXPECT_TRUE(std::ifstream(dir.file("here.txt")).good());

    // A 30 second sleep against a limit of 200 ms: the program counts as started and timed out,
    // but not as finished, so callers must look at finished before they use the exit code.
    run = s.StartProgram({"sleep", {"30"}, {}, true, 200});
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.timedOut);
    EXPECT_FALSE(run.finished);

    run = s.StartProgram({dir.file("no-such-program"), {}, {}, true, 1000});
    EXPECT_FALSE(run.started);
    EXPECT_FALSE(run.error.empty());

    // Without waiting, the caller gets a process id instead of a result. A program that can't be
    // started is still reported at once, as the last check shows.
    run = s.StartProgram({"true", {}, {}, false, -1});
    EXPECT_TRUE(run.started);
    EXPECT_GT(run.pid, 0);
    EXPECT_FALSE(s.StartProgram({dir.file("no-such-program"), {}, {}, false, -1}).started);
}

TEST(Services, TheDefaultServicesRecordAndPerformNothing) {
    Services& d = CurrentServices();
    auto* rec = dynamic_cast<RecordingServices*>(&d);
    ASSERT_NE(rec, nullptr);
    // The recorder is reached through a global accessor and outlives this test, so its list is
    // emptied before the first request and again at the end; the index checks below rely on that.
    rec->requests.clear();
    EXPECT_FALSE(d.OpenWebAddress("https://example.org/"));
    EXPECT_FALSE(d.StartProgram({"corvel", {"START-TIMER"}, {}, false, -1}).started);
    // The titles listed here play the open windows. Closing one takes it off the list, so the same
    // question gives true before and false after.
    rec->runningTitles = {"Corvel"};
    EXPECT_TRUE(d.ProgramWindowExists("Corvel"));
    EXPECT_TRUE(d.CloseProgramWindow("Corvel"));
    EXPECT_FALSE(d.ProgramWindowExists("Corvel"));
    EXPECT_EQ(rec->requests.front(), "OpenWebAddress https://example.org/");
    EXPECT_EQ(rec->requests[1], "StartProgram corvel START-TIMER");
    rec->requests.clear();
}

TEST(Services, SoundsNeverFailWhenThereIsNothingToPlayThemWith) {
    velt::test::TempDir dir;
    QtServices s;
    EXPECT_FALSE(s.PlaySound(dir.file("thump.wav"), true));  // missing
    EXPECT_FALSE(s.PlaySound(dir.write("click_menu.wav", "not a sound"), true));
    // The explicit length 16 keeps the three zero bytes; built from the plain literal, the string
    // would end after five characters.
    std::string header("RIFF\x24\0\0\0WAVEfmt ", 16);
    std::string wav = dir.write("beep.wav", header + std::string(40, '\0'));
    // PATH now names a folder that holds only the two sound files, so no player can be found
    // through it. The file must be written and the service built as usual; only the lookup fails,
    // and the result is a plain false.
    ScopedEnv noPlayers("PATH", dir.path());
    EXPECT_FALSE(s.PlaySound(wav, true));
}

TEST(SystemInfo, ClockTimeZoneNamesAndFileTimes) {
    auto t0 = TickCount();
    EXPECT_GE(TickCount(), t0);
    {
        // In a POSIX zone rule the sign runs the other way: CET-1 lies one hour east of UTC,
        // giving +60, and the summer rule adds an hour for July. EST5 below lies five hours west,
        // giving -300.
        ScopedEnv tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        EXPECT_EQ(UtcOffsetMinutes(std::time_t{1705312800}), 60);   // 2024-01-15 10:00 UTC
        EXPECT_EQ(UtcOffsetMinutes(std::time_t{1721037600}), 120);  // 2024-07-15 10:00 UTC
    }
    {
        ScopedEnv tz("TZ", "EST5EDT,M3.2.0,M11.1.0");
        EXPECT_EQ(UtcOffsetMinutes(std::time_t{1705312800}), -300);
    }
    EXPECT_FALSE(UserName().empty());
    // The buffer starts as zeros and its last byte is held back, so the name ends in a zero even
    // if gethostname cuts it short without one.
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    EXPECT_EQ(ComputerName(), host);

    velt::test::TempDir dir;
    std::string f = dir.write("VELT.SYS", "x");
    EXPECT_TRUE(SetFileModifiedTime(f, 1700000000));
    EXPECT_EQ(FileModifiedTime(f), std::optional<std::time_t>(1700000000));
    EXPECT_EQ(FileModifiedTime(dir.file("missing")), std::nullopt);
    EXPECT_FALSE(SetFileModifiedTime(dir.file("missing"), 1700000000));
}

TEST(Clipboard, APictureGoesToTheClipboardAndComesBack) {
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 128));
    SetClipboardImage(img);
    QImage back = ClipboardImage();
    // A missing clipboard skips the test rather than failing it. The comparison below masks the
    // top byte, since alpha may differ after the round trip.
    if (back.isNull()) GTEST_SKIP() << "this display has no clipboard";
    EXPECT_EQ(back.size(), img.size());
    EXPECT_EQ(back.pixel(5, 5) & 0xFFFFFF, img.pixel(5, 5) & 0xFFFFFF);
}

// Who gets the lock beside whom: shared beside shared, nobody beside the exclusive one.
TEST(FileLock, SharedHoldersMeetAndTheExclusiveOneIsAlone) {
    velt::test::TempDir dir;
    const std::string file = dir.file("run.lock");
    using M = FileLock::Mode;
    using O = FileLock::Outcome;
    const struct {
        M first, second;
        O outcome;
    } cases[] = {
        {M::Shared, M::Shared, O::Held},
        {M::Shared, M::Exclusive, O::HeldByAnother},
        {M::Exclusive, M::Shared, O::HeldByAnother},
        {M::Exclusive, M::Exclusive, O::HeldByAnother},
    };
    for (const auto& c : cases) {
        // Names the failing pair in two digits, the first mode in the tens and the second in the
        // units.
        SCOPED_TRACE(static_cast<int>(c.first) * 10 + static_cast<int>(c.second));
        // Both locks end with each pass, the second before the first, so the next pair starts with
        // the same file unlocked.
        FileLock first(file, c.first);
        ASSERT_TRUE(first.held()) << first.why();
        FileLock second(file, c.second);
        EXPECT_EQ(second.outcome(), c.outcome);
    }
    // Once the holder has let go, the lock is free again.
    FileLock again(file, M::Exclusive);
    EXPECT_TRUE(again.held());
}

// The file goes with the last holder, not before; one left behind by a program that crashed
// is taken; a folder that is not there gives no lock at all, and says why.
TEST(FileLock, TheLastHolderRemovesTheFile) {
    velt::test::TempDir dir;
    const std::string file = dir.file("run.lock");
    {
        FileLock one(file, FileLock::Mode::Shared);
        {
            FileLock two(file, FileLock::Mode::Shared);
            ASSERT_TRUE(two.held());
        }
        EXPECT_TRUE(std::ifstream(file).good()) << "removed while another holds it";
        // Still held: the second holder let go without taking the first one's lock from it.
        EXPECT_TRUE(FileLock(file, FileLock::Mode::Exclusive).heldByAnother());
    }
    EXPECT_FALSE(std::ifstream(file).good());
    // The temporary stream creates an empty file and closes it at the end of the statement: a file
    // with no holder behind it.
    std::ofstream(file) << "";
    {
        FileLock taken(file, FileLock::Mode::Exclusive);
        EXPECT_TRUE(taken.held());
    }
    EXPECT_FALSE(std::ifstream(file).good());
    FileLock nowhere(dir.file("no such folder/run.lock"), FileLock::Mode::Exclusive);
    EXPECT_EQ(nowhere.outcome(), FileLock::Outcome::Unavailable);
    EXPECT_FALSE(nowhere.why().empty());
}

TEST(ProgramLink, ASocketLeftBehindIsTakenOverAndTitlesAreFound) {
    velt::test::TempDir runtime;
    // Set before the first socket name is asked for, and declared before the links, so the
    // variable is restored only after both links are gone.
    ScopedEnv xdg("XDG_RUNTIME_DIR", runtime.path());
    const std::string title = "VELT link test";
    EXPECT_FALSE(ProgramLink::IsRunning(title, 500));
    // A program that ended without cleaning up left its socket file.
    std::ofstream(ProgramLink::SocketName(title).toStdString()) << "";
    // An ordinary file lies at the socket's path and nobody answers there, so the link must
    // replace it and register instead of reporting another holder.
    ProgramLink link(title, [] { return true; });
    EXPECT_TRUE(link.registered());
    EXPECT_FALSE(link.heldByAnother());
    EXPECT_TRUE(ProgramLink::IsRunning(title, 2000));
    EXPECT_TRUE(QtServices().ProgramWindowExists(title));
    EXPECT_FALSE(ProgramLink::IsRunning("Corvel", 500));
    // A second program with the same title finds the first.
    ProgramLink second(title, [] { return true; });
    EXPECT_TRUE(second.heldByAnother());
    EXPECT_FALSE(second.registered());
    // Titles that differ only in punctuation must not share a socket, or one program would be
    // taken for the other.
    EXPECT_NE(ProgramLink::SocketName("VELT"), ProgramLink::SocketName("VELT?"));
}
