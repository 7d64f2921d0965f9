#include "platform/QtServices.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/ProgramLink.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"

namespace platform {

namespace {
// A WAV file begins "RIFF", four bytes of length, "WAVE".
bool LooksLikeWav(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// The resident memory of a running process, 0 when it cannot be read.
long long ResidentBytes(long long pid) {
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() >= 2 ? pages[1].toLongLong() * static_cast<long long>(::sysconf(_SC_PAGESIZE)) : 0;
}

// Longest a sound may hold the program up when played to its end.
constexpr int kSoundTimeoutMs = 30000;
}  // namespace

QtServices::QtServices(std::string programFolder)
    : opener([](const QUrl& u) { return QDesktopServices::openUrl(u); }), programFolder_(std::move(programFolder)) {
    if (programFolder_.empty()) programFolder_ = PathFromQString(QCoreApplication::applicationDirPath()) + "/";
}

bool QtServices::OpenWebAddress(const std::string& address) {
    if (!IsWebAddressAllowed(address)) return false;
    QUrl url(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
    QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty()) return false;
    return opener(url);
}

bool QtServices::OpenDocument(const std::string& path) {
    QFileInfo info(PathToQString(path));
    if (!info.exists()) return false;
    return opener(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool QtServices::ShowHelpTopic(int topic) {
    const std::string page = HelpPagePath(programFolder_, topic);
    QFileInfo info(PathToQString(page));
    if (!info.isFile()) {
        CurrentPrompts().MsgBox(MissingHelpPageMessage(page), style::Exclamation, "Help");
        return false;
    }
    return opener(QUrl::fromLocalFile(info.absoluteFilePath()));
}

ProgramRun QtServices::StartProgram(const ProgramStart& start) {
    ProgramRun run;
    QString program = PathToQString(start.program);
    QStringList args;
    for (const auto& a : start.arguments) args << PathToQString(a);
    QString folder = PathToQString(start.workingFolder);
    if (!start.wait) {
        qint64 pid = 0;
        QProcess p;
        p.setProgram(program);
        p.setArguments(args);
        if (!folder.isEmpty()) p.setWorkingDirectory(folder);
        p.setStandardOutputFile(start.outputFile.empty() ? QProcess::nullDevice() : PathToQString(start.outputFile));
        p.setStandardErrorFile(QProcess::nullDevice());
        run.started = p.startDetached(&pid);
        run.pid = pid;
        if (!run.started) run.error = FromQString(p.errorString());
        return run;
    }
    QProcess p;
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.setStandardOutputFile(start.outputFile.empty() ? QProcess::nullDevice() : PathToQString(start.outputFile));
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    if (!p.waitForStarted()) {
        run.error = FromQString(p.errorString());
        return run;
    }
    run.started = true;
    run.pid = p.processId();
    if (start.onStarted) start.onStarted(run.pid);
    // Blocks without running window events, as waiting for the program always did. A program
    // that ends is seen at once: the poll interval only paces the calls made while it runs.
    bool done = false;
    if (start.whileWaiting || start.memoryLimitBytes > 0) {
        const int poll = start.pollMs > 0 ? start.pollMs : 100;
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            const qint64 left = start.timeoutMs >= 0 ? start.timeoutMs - clock.elapsed() : poll;
            done = p.waitForFinished(static_cast<int>(std::clamp<qint64>(left, 0, poll)));
            if (start.whileWaiting) start.whileWaiting();
            if (done || p.state() == QProcess::NotRunning) break;
            if (start.memoryLimitBytes > 0 && ResidentBytes(run.pid) > start.memoryLimitBytes) {
                run.memoryExceeded = true;
                break;
            }
            if (start.timeoutMs >= 0 && clock.elapsed() >= start.timeoutMs) break;
        }
    } else {
        done = p.waitForFinished(start.timeoutMs < 0 ? -1 : start.timeoutMs);
    }
    if (done || p.state() == QProcess::NotRunning) {
        run.ended = true;
        run.finished = p.exitStatus() == QProcess::NormalExit;
        run.exitCode = p.exitCode();
        return run;
    }
    run.timedOut = !run.memoryExceeded;
    p.kill();
    p.waitForFinished(5000);
    return run;
}

bool QtServices::ProgramWindowExists(const std::string& title) { return ProgramLink::IsRunning(title); }

bool QtServices::CloseProgramWindow(const std::string& title, int timeoutMs) {
    return ProgramLink::AskToClose(title, timeoutMs);
}

void QtServices::Beep() { QApplication::beep(); }

bool QtServices::PlaySound(const std::string& wavPath, bool wait) {
    QString path = PathToQString(wavPath);
    if (!LooksLikeWav(path)) return false;
    for (const char* player : {"aplay", "paplay", "pw-play"}) {
        QString exe = QStandardPaths::findExecutable(player);
        if (exe.isEmpty()) continue;
        ProgramStart start{PathFromQString(exe), {}, {}, wait, kSoundTimeoutMs};
        if (QString(player) == "aplay") start.arguments.push_back("-q");
        start.arguments.push_back(wavPath);
        ProgramRun run = StartProgram(start);
        return run.started && (!wait || (run.finished && run.exitCode == 0));
    }
    return false;
}

void SetClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

QImage ClipboardImage() { return QGuiApplication::clipboard()->image(); }

void SetClipboardText(const std::string& bytes1252) {
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    c->setText(ToQString(bytes1252));
}

std::string ClipboardText() { return FromQString(QGuiApplication::clipboard()->text()); }

}  // namespace platform
