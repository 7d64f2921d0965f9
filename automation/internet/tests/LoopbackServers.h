#pragma once
// Real servers on 127.0.0.1 for the transfer tests: python3 -m http.server over a folder, a
// small HTTP handler with canned answers, pyftpdlib, and a stand-in print spooler. Each runs
// while its object lives.

#include <QProcess>
#include <QStringList>
#include <string>

namespace velt::test {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    // python3 -m http.server serving folder.
    bool StartHttpServer(const std::string& folder);
    // servers/raw_http.py
    bool StartRawHttp(const std::string& scratch);
    // servers/ftp_server.py over root (user and password of the one account; bytesPerSecond 0:
    // no throttle).
    // cutAfter > 0: each file received is cut off after that many bytes (the data connection
    // closed, the upload answered as aborted), and the part is left in root.
    bool StartFtp(const std::string& root, const std::string& user, const std::string& password, int bytesPerSecond = 0,
                  int cutAfter = 0);
    // The same server offering TLS with a certificate and key (PEM files).
    bool StartFtpWithTls(const std::string& root, const std::string& user, const std::string& password,
                         const std::string& certFile, const std::string& keyFile);
    // servers/smtp_sink.py storing what it receives in folder; options as the script takes them
    // ("--auth", user, password; "--starttls", cert, key; "--tls", cert, key).
    bool StartSmtpSink(const std::string& folder, const QStringList& options = {});
    // servers/spooler.py: a print spooler of one queue, the default, standing as `state` says
    // ("rejecting", "stopped", "refuses-jobs", "accepting": jobs numbered from 41, each document
    // received noted as a line "<job> <bytes>" in scratch/spooler.port.jobs); its address for
    // the spooler's client library (CUPS_SERVER) is address().
    // With `ppd`, the queue has that PPD file (its papers and its default paper).
    bool StartSpooler(const std::string& scratch, const std::string& queue, const std::string& state,
                      const std::string& ppd = {});
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    std::string base(const char* scheme) const { return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_); }

private:
    bool StartScript(const QStringList& args, const std::string& portFile);
    bool WaitConnectable();
    QProcess process_;
    int port_ = 0;
};

}  // namespace velt::test
