/*
 * Turns the files a mail sink leaves in its folder into values a test can compare, and has openssl
 * make the certificates for TLS tests. ReadStoredMail loads one message with its envelope, and
 * StoredMail then splits the raw text at the first empty line into headers and body. SessionLog
 * gives the lines of the server's log. The certificate part is separate and works through a chain
 * of openssl runs that stops at the first failure.
 */
#include "automation/internet/tests/MailSupport.h"

#include <QProcess>
#include <QStringList>
#include <fstream>
#include <sstream>

#include "core/tests/support/TestSupport.h"

namespace velt::test {

namespace {

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char above 127 can have.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// True only for a normal exit with code 0 within 60 seconds; an openssl that cannot be started
// counts as a failure too. Its output is discarded.
bool Run(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start("openssl", args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

std::vector<std::string> StoredMail::headers(const std::string& name) const {
    std::vector<std::string> out;
    const std::size_t end = raw.find("\r\n\r\n");
    // Without an empty line end is npos, and the whole text is taken as headers.
    std::istringstream in(raw.substr(0, end));
    std::string line;
    // A header line is split at any line end, bare LF included, as a mail reader would.
    std::vector<std::string> lines;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A line that begins with a space or tab continues the one before: "Subject: a" and " b"
        // become "Subject: a b".
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !lines.empty())
            lines.back() += line;
        else
            lines.push_back(line);
    }
    for (const auto& l : lines) {
        const auto colon = l.find(':');
        // Names match whatever their case, and lines without a colon are passed over.
        if (colon == std::string::npos || Lower(l.substr(0, colon)) != Lower(name)) continue;
        std::string v = l.substr(colon + 1);
        // One space after the colon is dropped; further ones belong to the value.
        if (!v.empty() && v[0] == ' ') v.erase(0, 1);
        out.push_back(v);
    }
    return out;
}

std::string StoredMail::body() const {
    const std::size_t end = raw.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : raw.substr(end + 4);
}

StoredMail ReadStoredMail(const std::string& folder, int n) {
    StoredMail m;
    const std::string base = folder + "/mail-" + std::to_string(n);
    // Binary mode keeps the CR LF pairs, on which the split between headers and body depends.
    std::ifstream eml(base + ".eml", std::ios::binary);
    if (!eml) return m;
    std::ostringstream s;
    s << eml.rdbuf();
    m.raw = s.str();
    std::ifstream env(base + ".env");
    std::string line;
    while (std::getline(env, line)) m.envelope.push_back(line);
    return m;
}

std::vector<std::string> SessionLog(const std::string& folder) {
    std::vector<std::string> out;
    std::ifstream in(folder + "/session.log");
    std::string line;
    while (std::getline(in, line)) out.push_back(line);
    return out;
}

// The paths in out are set before openssl runs, so after a false result they may name files that
// do not exist.
bool MakeTestCertificates(const std::string& folder, TestCertificates& out) {
    const QString f = QString::fromStdString(folder) + "/";
    out.caFile = folder + "/ca.pem";
    out.certFile = folder + "/server.pem";
    out.keyFile = folder + "/server.key";
    out.selfSignedCert = folder + "/self.pem";
    out.selfSignedKey = folder + "/self.key";
    {
        // The block closes the stream, so the extensions are on disk before openssl reads them.
        std::ofstream ext(folder + "/server.ext");
        ext << "subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n";
    }
    // With -nodes the keys are stored without a passphrase, so openssl has nothing to prompt for.
    const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    return Run(QStringList{"req", "-x509"} + ec +
               QStringList{"-days", "1", "-subj", "/CN=VELT test authority", "-addext",
                           "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign",
                           "-keyout", f + "ca.key", "-out", f + "ca.pem"}) &&
           Run(QStringList{"req"} + ec +
               QStringList{"-subj", "/CN=127.0.0.1", "-keyout", f + "server.key", "-out", f + "server.csr"}) &&
           Run({"x509", "-req", "-in", f + "server.csr", "-CA", f + "ca.pem", "-CAkey", f + "ca.key",
                "-CAcreateserial", "-days", "1", "-extfile", f + "server.ext", "-out", f + "server.pem"}) &&
           Run(QStringList{"req", "-x509"} + ec +
               QStringList{"-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1",
                           "-keyout", f + "self.key", "-out", f + "self.pem"});
}

}  // namespace velt::test
