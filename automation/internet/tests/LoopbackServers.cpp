/*
 * Runs helper servers as child processes and learns the port on which to reach them. For
 * http.server a free port is picked beforehand, while the scripts write theirs to a port file that
 * StartScript polls. Both ways end in WaitConnectable, so a true result means that the server
 * accepted a connection. The methods share one process and one port, so an object serves for one
 * start, and its destructor ends the server.
 */
#include "automation/internet/tests/LoopbackServers.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>
#include <fstream>
#include <sstream>

namespace velt::test {

namespace {
QString Script(const char* name) { return QString(VELT_SOURCE_DIR) + "/automation/internet/tests/servers/" + name; }

// The system's Python, where the Debian packages (pyftpdlib) are installed; a Python of the
// user's own on PATH may lack them.
QString Python() { return QFile::exists("/usr/bin/python3") ? QString("/usr/bin/python3") : QString("python3"); }

// Listening on port 0 lets the system choose a free one. The listener closes on return, which
// leaves the number for the server to bind; 0 means that listening failed.
int FreePort() {
    QTcpServer s;
    if (!s.listen(QHostAddress::LocalHost, 0)) return 0;
    return s.serverPort();
}
}  // namespace

// The modifier runs in the child between fork and exec, and the setting outlasts the exec. Linux
// sends the signal when the thread that started the child ends, so that thread must live as long
// as the server is needed.
LoopbackServer::LoopbackServer() {
    // A server goes with the test program, even when a test is stopped from outside.
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

LoopbackServer::~LoopbackServer() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool LoopbackServer::WaitConnectable() {
    // A refused connection returns at once, so 200 rounds with 50 ms pauses come to about 10
    // seconds; tries that use their full 100 ms stretch that to 30.
    for (int i = 0; i < 200; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port_));
        if (s.waitForConnected(100)) return true;
        if (process_.state() == QProcess::NotRunning) return false;
        QThread::msleep(50);
    }
    return false;
}

bool LoopbackServer::StartHttpServer(const std::string& folder) {
    port_ = FreePort();
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(Python(), {"-m", "http.server", QString::number(port_), "--bind", "127.0.0.1", "--directory",
                               QString::fromStdString(folder)});
    return process_.waitForStarted(5000) && WaitConnectable();
}

bool LoopbackServer::StartScript(const QStringList& args, const std::string& portFile) {
    // A file left by an earlier server would be read as this one's port.
    std::remove(portFile.c_str());
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(Python(), args);
    if (!process_.waitForStarted(5000)) return false;
    // Entered only while port_ is 0, its value in a new object. A file that is missing or still
    // empty yields no number and is opened afresh after the pause.
    for (int i = 0; i < 200 && port_ == 0; ++i) {
        std::ifstream in(portFile);
        int p = 0;
        if (in >> p) port_ = p;
        else QThread::msleep(50);
        if (process_.state() == QProcess::NotRunning) return false;
    }
    return port_ != 0 && WaitConnectable();
}

bool LoopbackServer::StartRawHttp(const std::string& scratch) {
    const std::string portFile = scratch + "/raw_http.port";
    return StartScript({Script("raw_http.py"), QString::fromStdString(portFile)}, portFile);
}

bool LoopbackServer::StartFtp(const std::string& root, const std::string& user, const std::string& password,
                              int bytesPerSecond, int cutAfter) {
    const std::string portFile = root + "/../ftp.port";
    QStringList args = {Script("ftp_server.py"), QString::fromStdString(portFile), QString::fromStdString(root),
                        QString::fromStdString(user), QString::fromStdString(password)};
    // With cutAfter 100 and bytesPerSecond 50 the script gets "--cut-after 100 50" after the
    // password.
    if (cutAfter > 0) args << "--cut-after" << QString::number(cutAfter);
    if (bytesPerSecond > 0) args << QString::number(bytesPerSecond);
    return StartScript(args, portFile);
}

bool LoopbackServer::StartFtpWithTls(const std::string& root, const std::string& user, const std::string& password,
                                     const std::string& certFile, const std::string& keyFile) {
    const std::string portFile = root + "/../ftp.port";
    // The "0" fills the throttle's place, so that the certificate and key follow as the next
    // arguments.
    return StartScript({Script("ftp_server.py"), QString::fromStdString(portFile), QString::fromStdString(root),
                        QString::fromStdString(user), QString::fromStdString(password), "0",
                        QString::fromStdString(certFile), QString::fromStdString(keyFile)},
                       portFile);
}

bool LoopbackServer::StartSpooler(const std::string& scratch, const std::string& queue, const std::string& state,
                                  const std::string& ppd) {
    const std::string portFile = scratch + "/spooler.port";
    QStringList args{Script("spooler.py"), QString::fromStdString(portFile), QString::fromStdString(queue),
                     QString::fromStdString(state)};
    if (!ppd.empty()) args << QString::fromStdString(ppd);
    return StartScript(args, portFile);
}

bool LoopbackServer::StartSmtpSink(const std::string& folder, const QStringList& options) {
    const std::string portFile = folder + "/../smtp.port";
    return StartScript(QStringList{Script("smtp_sink.py"), QString::fromStdString(portFile), QString::fromStdString(folder)} +
                           options,
                       portFile);
}

}  // namespace velt::test
