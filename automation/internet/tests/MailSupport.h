#pragma once
// What the mail tests share: a sink's stored messages read back, and a test certificate
// authority with a server certificate for 127.0.0.1 made with openssl at test time.

#include <string>
#include <vector>

namespace velt::test {

struct StoredMail {
    std::string raw;
    std::vector<std::string> envelope;  // sender, then the recipients
    // The values of every header of that name, in order (unfolded lines).
    std::vector<std::string> headers(const std::string& name) const;
    std::string body() const;  // after the empty line that ends the headers
};

// mail-N.eml and mail-N.env of the sink's folder; empty raw when there is none.
StoredMail ReadStoredMail(const std::string& folder, int n);
// The sink's session log, one entry per line.
std::vector<std::string> SessionLog(const std::string& folder);

struct TestCertificates {
    std::string caFile, certFile, keyFile;
    // A certificate for 127.0.0.1 that no authority signed.
    std::string selfSignedCert, selfSignedKey;
};
// Makes them in folder; false when openssl failed.
bool MakeTestCertificates(const std::string& folder, TestCertificates& out);

}  // namespace velt::test
