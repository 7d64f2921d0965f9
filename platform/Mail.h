#pragma once
// Sending one e-mail over SMTP on libcurl, synchronously on the program's thread.
//
// The message is plain text in single-byte (Windows-1252) text, with an optional file
// attached as a MIME part. Every header value and every address has its CR and LF characters
// removed, so that a sounding name or a typed address cannot add headers or SMTP commands.
//
// Security of the connection: with `implicitTls` the connection is TLS from the start
// (smtps); otherwise, when a user name is given, the client takes STARTTLS whenever the server
// offers it, before authenticating. In both cases the server's certificate and host name are
// verified, and a certificate that does not verify fails the mail: there is no fall-back to
// clear text. A server that offers no STARTTLS is used in clear. Without a user name no
// authentication is made. No protocol trace is ever written.

#include <string>
#include <vector>

namespace platform {

struct MailMessage {
    std::string server;
    int port = 25;
    std::string user;      // empty: no authentication
    std::string password;
    bool implicitTls = false;
    std::string from;
    std::vector<std::string> to;
    std::vector<std::string> cc;
    std::string subject;
    std::string body;        // CR LF line ends
    std::string attachment;  // a file path; empty: none
    // Further header lines, "Name: value".
    std::vector<std::string> headers;
    long connectTimeoutSeconds = 20;
    // A file of trusted certificate authorities (PEM) in place of the system's; empty: the
    // system's.
    std::string caFile;
};

struct MailResult {
    int code = 0;             // 0 when the server took the mail, else libcurl's result code
    std::string description;  // what went wrong, in words
};

MailResult SendMail(const MailMessage& message);

// The text without its CR and LF characters.
std::string WithoutLineBreaks(const std::string& text);

}  // namespace platform
