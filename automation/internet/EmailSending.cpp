#include "automation/internet/EmailSending.h"

#include <algorithm>
#include <vector>

#include "analysis/AlertCheck.h"
#include "automation/internet/EmailSettings.h"
#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/Vb.h"
#include "platform/Mail.h"
#include "platform/Services.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

const std::string kRuler(75, '-');

std::vector<std::string> Addresses(const std::string& list) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string t = vb::Trim(list.substr(start, end - start));
        if (!t.empty()) out.push_back(t);
        start = end + 1;
    }
    return out;
}

// The recipients of a send block as a report names them: the To and Cc addresses.
std::string Recipients(const SendBlock& s) {
    std::string shown;
    for (const std::string& list : {s.To, s.Cc})
        for (const std::string& address : Addresses(list)) shown += (shown.empty() ? "" : ", ") + address;
    return shown;
}

}  // namespace

std::string AlertMailBody() {
    if (!Mail.Text.empty()) {
        Eml.Subject = Mail.Title;
        return Mail.Text;
    }
    const std::string nl = "\r\n";
    std::string b = Snd.VELTNAME + "   ::   " + Snd.VELTINFO + nl;
    b += kRuler + nl;
    b += "The following alerts met or exceeded threshold criteria . . ." + nl;
    b += kRuler + nl;
    b += nl;
    const auto& met = AlertResults.MetAlerts;
    if (met.allocated())
        for (long i = 1; i <= met.ubound(); ++i) b += met(i) + nl + nl;
    b += kRuler + nl;
    b += "Sent from the VELT Program's automated weather alert system." + nl;
    b += NetAddresses.ProductSite;
    return b;
}

void EmailSending(bool alert, const std::string& text, const std::string& title, const std::string& attachment) {
    WHATSUB("EmailSending");
    Mail.Text = text;
    Mail.Title = title;
    if (alert) {
        GetEmails();
        Words.MSG = AlertMailBody();
        SendBlock& s = Mail.Block;
        s = {};
        s.Server = Eml.Server;
        s.Port = vb::CLng(Eml.Port);
        if (Eml.Login) {
            s.UserName = Eml.UserName;
            s.Password = Eml.Password;
        }
        s.From = Eml.From;
        s.To = Eml.To;
        s.Cc = Eml.Cc;
        s.Subject = Eml.Subject + " for " + Snd.VELTNAME;
        s.Body = Words.MSG;
        s.Attachment = attachment;
        s.SSL = Eml.SSL;
    }
    const int failed = SendMail();
    // A run nobody watches names each alert mail it sent and each that failed, with why: a mail
    // that did not leave ends the run with the status of an output not made. The run goes on.
    if (alert && text.empty() && Start.Unattended) {
        const std::string to = Recipients(Mail.Block);
        if (!failed)
            RunOutputs.Handed("the run mailed its alert to " + to);
        else
            RunOutputs.DidNotWrite("The alert mail" + (to.empty() ? std::string() : " to " + to) +
                                   " was not sent: " + Mail.Failure);
    }
}

int SendMail() {
    WHATSUB("SendMail");
    const SendBlock& s = Mail.Block;
    platform::MailMessage m;
    m.server = s.Server;
    m.port = s.Port;
    m.user = s.UserName;
    m.password = s.Password;
    m.implicitTls = s.SSL != 0;
    m.from = s.From;
    m.to = Addresses(s.To);
    m.cc = Addresses(s.Cc);
    m.subject = s.Subject;
    m.body = s.Body;
    m.attachment = s.Attachment;
    m.headers = {"Importance: high", "Priority: urgent"};
    m.connectTimeoutSeconds = MailLimit.ConnectTimeoutSeconds;
    m.caFile = MailLimit.CaFile;
    // The log names the server and the kind of connection, never the user name or the password.
    LogCheck("EmailSender:SendMail:100  Server = " + s.Server + "  Port =" + vb::Str(s.Port) +
             "  SSL = " + (s.SSL ? "True" : "False") + "  Login = " + (s.UserName.empty() ? "False" : "True"));
    platform::MailResult r;
    if (s.Port < 1 || s.Port > 65535) {
        r.code = 380;  // not a port: nothing is sent
        r.description = "Invalid SMTP port";
    } else {
        r = platform::SendMail(m);
    }
    LogCheck("EmailSender:SendMail:200  Result =" + vb::Str(r.code) + (r.code ? "  " + r.description : ""));
    Mail.Failure = r.code != 0 ? r.description : std::string();
    if (r.code != 0) {
        Mail.Status = "Mail Error: " + r.description;
        if (Mail.TestMark) {
            Net.A_s = kMailTestFailed;
            platform::CurrentServices().Beep();
        }
    } else if (Mail.TestMark) {
        Net.A_s = kMailTestOk;
        platform::CurrentServices().PlaySound(Paths.DriveP + "ding.wav", true);
    }
    return r.code;
}

}  // namespace velt
