#include "platform/ProgramLink.h"

#include <QDir>
#include <QFile>
#include <cctype>
#include <cstdint>
#include <QFileInfo>
#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {
constexpr char kClose[] = "CLOSE\n";
constexpr char kClosed[] = "CLOSED\n";
constexpr char kKept[] = "KEPT\n";

// The other end of a connection runs as this user (the kernel's word for it).
bool PeerIsThisUser(const QLocalSocket& s) {
    struct ucred cred {};
    socklen_t len = sizeof cred;
    int fd = static_cast<int>(s.socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == getuid();
}

// FNV-1a of the title, so titles that differ only in characters dropped from the name
// still get their own socket.
QString TitleHash(const std::string& title) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : title) {
        h ^= c;
        h *= 16777619u;
    }
    return QString::number(h, 16);
}

bool Connect(QLocalSocket& s, const std::string& title, int timeoutMs) {
    s.connectToServer(ProgramLink::SocketName(title));
    return s.waitForConnected(timeoutMs) && PeerIsThisUser(s);
}
}  // namespace

QString ProgramLink::SocketName(const std::string& title) {
    QString safe;
    for (unsigned char c : title) safe += (std::isalnum(c) || c == '-' || c == '.') ? QChar(c) : QChar('_');
    QString base = "velt-link-" + safe + "-" + TitleHash(title);
    QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable())
        return QDir(runtime).filePath(base);
    return base + "-" + QString::number(getuid());
}

ProgramLink::ProgramLink(const std::string& title, std::function<bool()> onClose, QObject* parent)
    : QObject(parent), onClose_(std::move(onClose)) {
    const QString name = SocketName(title);
    // The socket's file: a name without a folder is in the temporary folder.
    const QString file = QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name);
    nameLock_ = std::make_unique<FileLock>(QFile::encodeName(file + ".lock").toStdString(), FileLock::Mode::Exclusive);
    if (nameLock_->heldByAnother()) {
        heldByAnother_ = true;
        return;
    }
    // Listening would quietly take the name over from a running program that holds no lock
    // (where none can be had): ask first.
    if (IsRunning(title)) {
        heldByAnother_ = true;
        return;
    }
    // What is left under the name belongs to a program that ended without cleaning up.
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    connect(&server_, &QLocalServer::newConnection, this, &ProgramLink::answer);
}

void ProgramLink::answer() {
    while (QLocalSocket* s = server_.nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        if (!PeerIsThisUser(*s)) {
            s->abort();
            continue;
        }
        connect(s, &QLocalSocket::readyRead, this, [this, s] {
            if (!s->canReadLine()) {
                if (s->bytesAvailable() > 64) s->abort();  // not one of ours
                return;
            }
            QByteArray line = s->readLine();
            if (line != kClose) {
                s->abort();
                return;
            }
            bool closed = onClose_ && onClose_();
            s->write(closed ? kClosed : kKept);
            s->flush();
            s->waitForBytesWritten(1000);
            s->disconnectFromServer();
        });
    }
}

bool ProgramLink::IsRunning(const std::string& title, int timeoutMs) {
    QLocalSocket s;
    bool ok = Connect(s, title, timeoutMs);
    s.abort();
    return ok;
}

bool ProgramLink::AskToClose(const std::string& title, int timeoutMs) {
    QLocalSocket s;
    if (!Connect(s, title, timeoutMs)) return false;
    s.write(kClose);
    if (!s.waitForBytesWritten(timeoutMs)) return false;
    while (!s.canReadLine())
        if (!s.waitForReadyRead(timeoutMs)) return false;
    return s.readLine() == kClosed;
}

}  // namespace platform
