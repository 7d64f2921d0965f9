#pragma once
// The program's mail: alert mails (the rules a batch run or a live section found met), the
// notes window's report and the configuration window's test mail. EmailSending fills the send
// block from the settings file (alerts and notes) or from the configuration window's boxes
// (the test, filled by the window beforehand) and SendMail hands it to the SMTP server.

#include <cstdint>
#include <string>

namespace velt {

struct SendBlock {
    std::string Server;
    int32_t Port = 25;  // 1 to 65535; a 16-bit number could not hold the upper half of the range
    std::string UserName, Password;  // empty unless Login is on
    std::string From, To, Cc;        // To and Cc: addresses separated by ";"
    std::string Subject;
    std::string Body;
    std::string Attachment;  // a file path; empty: none
    int16_t SSL = 0;
};

struct MailState {
    SendBlock Block;
    // Set while the configuration window's test mail is sent: only then does SendMail report
    // its outcome in A$ (Net.A_s) and by sound.
    int16_t TestMark = 0;
    // The configuration window's status line: "Mail Error: " and the reason after a failure.
    std::string Status;
    // Why the last send failed (the mail client's or server's words); empty after a good one.
    std::string Failure;
    // The text and title the caller gave (a notes mail); empty for an alert mail.
    std::string Text, Title;
};
inline MailState Mail;

// Time limit and trust of the connection: the connection time-out in seconds, and a file of
// trusted certificate authorities in place of the system's (empty: the system's).
struct MailLimits {
    long ConnectTimeoutSeconds = 20;
    std::string CaFile;
};
inline MailLimits MailLimit;

inline constexpr const char* kMailTestOk = "Test successful.";
inline constexpr const char* kMailTestFailed = "Email test failed.";

// The body of an alert or notes mail, CR LF line ends: the given text as it stands, or the
// alert list with the sounding's name and information line. A notes mail's title replaces the
// subject setting.
std::string AlertMailBody();

// alert true: read VELT<cfg>.EML, build the body (also left in MSG) and send it to the stored
// recipients with the subject + " for " + VELTNAME. alert false: the test mail, whose send block
// the configuration window has filled. Nothing is returned: callers cannot learn the outcome; a
// run nobody watches names an alert mail sent or not sent in its report (RunOutputs).
void EmailSending(bool alert, const std::string& text, const std::string& title, const std::string& attachment);

// Sends the send block; returns 0 when the server took the mail, else the error number.
int SendMail();

}  // namespace velt
