/*
 * Brings up an X server and a window manager as child processes, runs the test program again on
 * that display, and acts on its windows through xdotool and wmctrl. The server must take
 * connections before openbox starts, and openbox must answer before the screen counts as up.
 * RunThisTestOn passes the display and its size to the second run in the environment, and the size
 * variable is what WindowManagerScreenSize reads back there. The functions that act on a window
 * send a command from outside, then run this process's event loop until the window shows the
 * result.
 */
#include "app/tests/support/WindowManagerScreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QEventLoop>
#include <QWidget>

#include <fcntl.h>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velt::test {

namespace {

constexpr const char* kScreenVariable = "VELT_WINDOW_MANAGER_SCREEN";

// Starts `args` with `env` (the whole environment of the new program) and its output to
// /dev/null; it inherits the open descriptors. The process id, or 0.
long Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    // Both arrays point into the strings of args and env, so those must outlive the spawn call;
    // each ends with the null pointer that exec-style calls need.
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The call returns an error number instead of setting errno, so any nonzero result means there
    // is no child and the caller gets 0.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : pid;
}

std::vector<std::string> Environment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    return env;
}

void Set(std::vector<std::string>& env, const std::string& name, const std::string& value) {
    // The "=" belongs to the prefix, so setting DISPLAY leaves a variable such as DISPLAY_X alone.
    // Old entries go first, which leaves one value per name.
    const std::string prefix = name + "=";
    std::erase_if(env, [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
    env.push_back(prefix + value);
}

void End(long& pid) {
    // Besides a spawn that failed, this keeps 0 and negative numbers from kill, which would signal
    // whole process groups.
    if (pid <= 0) return;
    kill(static_cast<pid_t>(pid), SIGTERM);
    // A server that does not end on its own within two seconds is ended.
    for (int i = 0; i < 200; ++i) {
        // With WNOHANG the result is 0 while the child still runs. The child's id means it has
        // been reaped, and -1 that there is nothing to wait for; both end the loop.
        if (waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) != 0) {
            pid = 0;
            return;
        }
        usleep(10000);
    }
    kill(static_cast<pid_t>(pid), SIGKILL);
    waitpid(static_cast<pid_t>(pid), nullptr, 0);
    pid = 0;
}

// Gives the program's exit code, or -1 when it did not start, overran 20 seconds or crashed.
int Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000)) return -1;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// A place on the window's title bar (the window manager's frame above its client area).
QPoint TitleBar(const QWidget& w) {
    const QRect frame = w.frameGeometry(), inner = w.geometry();
    // A frame top at 100 and a client top at 124 give a bar of 24 and a point at y 112. Without a
    // frame the bar counts as 1 and the point lies on the window's top edge.
    const int bar = std::max(1, inner.top() - frame.top());
    return {frame.left() + frame.width() / 3, frame.top() + bar / 2};
}

// The pointer rests on the title bar, where it reaches none of the window's own handlers.
void ParkPointer(const QWidget& w) {
    const QPoint at = TitleBar(w);
    Run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y())});
}

}  // namespace

std::string MissingWindowManagerTools() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "wmctrl"})
        if (QStandardPaths::findExecutable(tool).isEmpty()) return tool;
    return {};
}

std::string WindowManagerScreenSize() {
    const char* v = std::getenv(kScreenVariable);
    return v ? v : "";
}

WindowManagerScreen::WindowManagerScreen(int width, int height, const std::string& scratch)
    : width_(width), height_(height) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        failure_ = "no pipe for the X server's display number";
        return;
    }
    // The server picks a free display itself and writes its number once it takes connections.
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", size, "-nolisten", "tcp"},
                    Environment());
    // With this copy of the write end closed, a server that dies makes read return 0 and ends the
    // loop below at once, not after 20 seconds.
    close(pipeEnds[1]);
    std::string number;
    pollfd wait{pipeEnds[0], POLLIN, 0};
    QElapsedTimer clock;
    clock.start();
    // The number can arrive in pieces, so only the newline marks it complete; "99" and a newline
    // become display ":99".
    while (server_ && clock.elapsed() < 20000 && number.find('\n') == std::string::npos) {
        if (poll(&wait, 1, 200) > 0) {
            char c[16];
            const ssize_t n = read(pipeEnds[0], c, sizeof c);
            if (n <= 0) break;
            number.append(c, static_cast<std::size_t>(n));
        }
    }
    close(pipeEnds[0]);
    if (number.find('\n') == std::string::npos) {
        failure_ = "Xvfb did not start";
        return;
    }
    number.resize(number.find('\n'));
    display_ = ":" + number;
    std::vector<std::string> env = Environment();
    Set(env, "DISPLAY", display_);
    for (const char* v : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        Set(env, v, scratch);
    manager_ = Spawn({"openbox"}, env);
    // The window manager is up once it answers for the screen.
    const QString wmctrl = QStandardPaths::findExecutable("wmctrl");
    bool managed = false;
    for (int i = 0; i < 100 && manager_ && !managed; ++i) {
        QProcess p;
        QProcessEnvironment pe = QProcessEnvironment::systemEnvironment();
        pe.insert("DISPLAY", QString::fromStdString(display_));
        p.setProcessEnvironment(pe);
        p.start(wmctrl, {"-m"});
        managed = p.waitForFinished(5000) && p.exitCode() == 0;
        if (!managed) QThread::msleep(100);
    }
    if (!managed) failure_ = "openbox did not start managing " + display_;
}

WindowManagerScreen::~WindowManagerScreen() {
    // The manager goes first, while the server it is connected to still runs.
    End(manager_);
    End(server_);
}

ScreenRun RunThisTestOn(const WindowManagerScreen& screen, const std::string& test) {
    ScreenRun run;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", QString::fromStdString(screen.display()));
    env.remove("WAYLAND_DISPLAY");
    env.insert(kScreenVariable, QString("%1x%2").arg(screen.width()).arg(screen.height()));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationFilePath(), {QString::fromStdString("--gtest_filter=" + test)});
    if (!p.waitForStarted(20000)) {
        run.output = "the test program did not start again";
        return run;
    }
    if (!p.waitForFinished(400000)) {
        p.kill();
        p.waitForFinished();
        run.output = p.readAll().toStdString() + "\n(the run on the screen was ended after 400 s)";
        return run;
    }
    run.output = p.readAll().toStdString();
    run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return run;
}

bool WaitForWindowState(QWidget& window, bool maximised) {
    // The events are taken as the program's own event loop takes them, each as it comes: a
    // window manager's state and geometry of one change reach the window one after the other.
    QEventLoop loop;
    QElapsedTimer clock, still;
    clock.start();
    still.start();
    QSize last = window.size();
    bool settled = false;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        // The quiet time starts again at each look that finds a new size or the wrong state. If
        // the state comes at 120 ms and a last resize at 300 ms, the wait settles shortly after
        // 700 ms. A window already in the wanted state settles after about 400 ms.
        if (window.size() != last || window.isMaximized() != maximised) {
            last = window.size();
            still.restart();
        } else if (still.elapsed() > 400) {
            settled = true;
            loop.quit();
        }
        if (clock.elapsed() > 5000) loop.quit();
    });
    look.start();
    loop.exec();
    return settled;
}

bool MaximiseByWindowManager(QWidget& window) {
    ParkPointer(window);
    // The -i makes wmctrl take the -r argument as a numeric window id instead of a title. The exit
    // code is not looked at: the window's own state decides the result.
    Run("wmctrl", {"-i", "-r", QString::number(window.winId()), "-b", "add,maximized_vert,maximized_horz"});
    const bool done = WaitForWindowState(window, true);
    // Maximising moves the title bar, so the pointer is parked again at its new place.
    ParkPointer(window);
    return done;
}

bool DoubleClickTitleBar(QWidget& window, bool maximisedAfter) {
    const QPoint at = TitleBar(window);
    Run("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", "2",
                    "--delay", "80", "1"});
    const bool done = WaitForWindowState(window, maximisedAfter);
    ParkPointer(window);
    return done;
}

}  // namespace velt::test
