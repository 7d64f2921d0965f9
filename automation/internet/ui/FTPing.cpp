/*
 * Runs one upload or download job inside a window and unloads the window when the job ends.
 * Form_Load gathers the files, showing or activating the window leads to RunJob, and RunJob
 * branches on Net.ModeMSG. FTP transfers go through RunOnControl, which waits while
 * inetFTP_StateChanged records progress; a text download uses FetchURLText instead. Waits end
 * through transferWord_ ("done"), abort_ (failure) or closed_ (window closing), so code after a
 * wait has to test these before it uses the result. The outcome is left in the Net fields, and an
 * unattended upload also reports each file to RunOutputs.
 */
#include "automation/internet/ui/FTPing.h"

#include <QTimer>
#include <cstdio>
#include <QVBoxLayout>

#include "automation/internet/FtpLogon.h"
#include "automation/internet/InternetState.h"
#include "automation/internet/ui/FTPform.h"
#include "automation/internet/ui/Pointer.h"
#include "automation/internet/ui/WindowTop.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "core/RuntimeError.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "diagram/LayerUtilities.h"
#include "platform/Prompts.h"
#include "platform/QtText.h"
#include "platform/QtTransferPump.h"
#include "platform/Services.h"

namespace velt {

namespace {

const std::string kCrLf2(vb::CrLf2);

// The part of a path after its last folder sign (the whole path when there is none).
std::string BaseName(const std::string& path) {
    // Both kinds of slash count, so "out/maps\a.gif" gives "a.gif". A path that ends in a slash
    // gives an empty name.
    const std::size_t p = path.find_last_of("/\\");
    return p == std::string::npos ? path : path.substr(p + 1);
}

// An FTP address for a stored host ("host", "host:port/folder" or a full ftp:// address) and
// a remote file name; libcurl needs the scheme that the old control took for granted.
std::string FtpAddress(std::string host, const std::string& remoteName) {
    // The scheme test ignores case and keeps an existing ftp or ftps scheme. Trailing slashes are
    // dropped so that exactly one separates folder and name: "host/in/" with "a.gif" ends in
    // "host/in/a.gif". Only the file name is encoded; the host's folder part is used as stored.
    host = vb::Trim(host);
    if (vb::LCase(vb::Left(host, 6)) != "ftp://" && vb::LCase(vb::Left(host, 7)) != "ftps://") host = "ftp://" + host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/" + platform::EncodeUrlPart(remoteName);
}

// The host an upload goes to, as its logon names it.
std::string ShownHost() { return vb::Trim(Net.FTPhost); }

// A run nobody watches names each upload it made and each that failed, with why, in its report:
// a failed upload ends the run with the status of an output not made.
void NoteUploaded(const std::string& local) {
    if (Start.Unattended) RunOutputs.Handed("the run uploaded " + local + " to " + ShownHost());
}

void NoteNotUploaded(const std::string& local, const std::string& why) {
    if (!Start.Unattended) return;
    // The host can be blank here, because a logon without a host is itself one of the reported
    // failures; the " to " part is then left out.
    const std::string host = ShownHost();
    RunOutputs.DidNotWrite("The upload of " + local + (host.empty() ? std::string() : " to " + host) +
                           " failed: " + why);
}

}  // namespace

FTPing::FTPing() : platform::Form("FTPing") {
    auto* area = new QWidget(this);
    auto* v = new QVBoxLayout(area);
    SSPanel1 = new QProgressBar(area);
    SSPanel1->setObjectName("SSPanel1");
    SSPanel1->setRange(0, 100);
    SSPanel1->setTextVisible(false);
    v->addWidget(SSPanel1);
    v->addWidget(new QLabel("File:", area));
    Label8 = new QLabel("Idle", area);
    Label8->setObjectName("Label8");
    v->addWidget(Label8);
    v->addWidget(new QLabel("Status:", area));
    Label6 = new QLabel("Idle", area);
    Label6->setObjectName("Label6");
    v->addWidget(Label6);
    txtResults = new QLineEdit(area);
    txtResults->setObjectName("txtResults");
    txtResults->setReadOnly(true);
    v->addWidget(txtResults);
    setCentralWidget(area);
    Timer1 = new platform::Timer(this, "Timer1", NetLimits.UploadTickMs, [this] { Timer1_Timer(); });
    platform::EnsureQtTransferPump();
}

FTPing::~FTPing() {
    // The transfer's event handlers hold a pointer to this window, so a transfer still under way
    // is cancelled before the window goes.
    if (inetFTP_) inetFTP_->Cancel();
}

void FTPing::Form_Load() {
    WHATFORM("FTPing");
    Timer1->SetInterval(NetLimits.UploadTickMs);
    // The timer stays off until UploadFiles starts it, so a download has no time limit from it.
    Timer1->SetEnabled(false);
    if (Net.ModeMSG == "Upload") {
        if (vb::Left(Net.FTPkind, 6) == "Merges") {
            // The first entry of the list is not a file and is skipped: three entries give two
            // uploads. With one entry or none, files_ is empty and the upload loop does nothing.
            // The list is cleared once copied, so a later job cannot pick it up again.
            files_.assign(Net.MetAlerts.size() > 1 ? Net.MetAlerts.begin() + 1 : Net.MetAlerts.end(), Net.MetAlerts.end());
            Net.F_s = files_.empty() ? std::string() : files_.front();
            Net.MetAlerts.clear();
        } else {
            files_ = {Net.F_s};
        }
    }
    KeepTopOnScreen(*this);
}

void FTPing::showEvent(QShowEvent* e) {
    platform::Form::showEvent(e);
    // The job starts once the window is up, whether or not the window system activates it; a
    // posted call, not a timer, so that the timers of the job's own waits keep running.
    QMetaObject::invokeMethod(this, [this] { RunJob(); }, Qt::QueuedConnection);
}

void FTPing::Form_Activate() { RunJob(); }

void FTPing::RunJob() {
    // Both showEvent and Form_Activate lead here, and the window can be activated again while the
    // job waits; this mark lets the job run once per window.
    if (jobStarted_) return;
    jobStarted_ = true;
    jobRunning_ = true;
    abort_ = 0;
    Label8->setText(platform::ToQString(Net.F_s));
    downloadName_ = Paths.DataFileName;
    setWindowTitle(platform::ToQString("FTP " + Net.ModeMSG + " in Progress . . ."));
    if (Net.ModeMSG == "Upload") {
        UploadFiles();
    } else if (Net.ModeMSG == "Download") {
        // For a download, Net.F_s holds the target folder on entry and the saved file's path after
        // success. It is passed by reference, so the download code must build its local path
        // before it assigns Net.F_s.
        DownloadFile(Net.F_s);
    }
    // This must be cleared before Unload, because Form_QueryUnload refuses to close the window
    // while the mark is set.
    jobRunning_ = false;
    Unload(platform::unloadmode::FormCode);
}

void FTPing::UploadWarning() {
    abort_ = -1;
    // A run nobody watches names the failure in its report instead (UploadFiles).
    if (!Modes.TimerActive && !Net.ListedRun && !Start.Unattended)
        platform::CurrentPrompts().MsgBox(
            "File upload aborted.  The following logon parameters may be in error and should be verified:" + kCrLf2 +
                "Host = " + Net.FTPhost + kCrLf2 + "User Name = " + Net.FTPuser,
            platform::style::Exclamation, "FTP Logon Problem");
    NormalPointer();
}

void FTPing::DownloadWarning() {
    abort_ = -1;
    if (!Modes.TimerActive && !Net.ListedRun)
        platform::CurrentPrompts().MsgBox(
            "File download aborted.  The following logon parameters may be in error and should be verified:" + kCrLf2 +
                "Host = " + Net.FTPhost + kCrLf2 + "User Name = " + Net.FTPuser + kCrLf2 +
                "Also be sure to check that you specified the correct Filename to be downloaded.  It is case sensitive.",
            platform::style::Exclamation, "FTP Logon Problem");
    NormalPointer();
}

void FTPing::RunOnControl(const platform::TransferRequest& request) {
    platform::TransferEvents events;
    events.stateChanged = [this](int s) { inetFTP_StateChanged(s); };
    inetFTP_ = platform::Transfer::Start(request, events);
    // Events can arrive while Start is still running, before inetFTP_ is assigned. A failure
    // reported that early has already set abort_, so there is nothing to wait for.
    if (abort_) return;
    std::shared_ptr<platform::Transfer> t = inetFTP_;
    // The finished() test ends the wait even when neither state 11 nor state 12 was reported. The
    // local pointer t keeps the transfer alive for as long as the wait examines it.
    platform::WaitFor([&] { return transferWord_ == "done" || abort_ || closed_ || t->finished(); });
}

void FTPing::UploadFiles() {
    WHATSUB("UploadFiles");
    ticks_ = 0;
    // Started once for the whole job and not restarted for each file, so the two ticks cover the
    // logon questions and all the files together.
    Timer1->SetEnabled(true);
    Hourglass();
    platform::DoEvents();
    for (;;) {
        if (closed_) return;
        // The logon is read afresh on each round, so what FTPform has just saved is seen. If that
        // window was cancelled and a field is still blank, the question comes again. A blank
        // password is accepted.
        GetFTP();
        if (!vb::Trim(Net.FTPhost).empty() && !vb::Trim(Net.FTPuser).empty()) break;
        const std::string text =
            "Host and/or User Name must be non-blank." + kCrLf2 + "Do you want to specify FTP Logon information?";
        const std::string title = "Incomplete FTP data";
        // Nobody is there to fill in the logon in a timer, batch or merge run: the upload is
        // abandoned as if the question had been cancelled, and its text kept for the run.
        if (UnattendedRun() || Start.Unattended) {
            Words.StoredError = title + ": " + text;
            LogCheck("FTPing:UploadFiles  " + Words.StoredError + "  FTPkind = " + Net.FTPkind);
            for (const std::string& local : files_)
                NoteNotUploaded(local, "its FTP logon names no host or no user name (" + Net.FTPkind + ")");
            abort_ = -1;
            NormalPointer();
            return;
        }
        platform::CurrentServices().Beep();
        const int answer = platform::CurrentPrompts().MsgBox(text, platform::style::OKCancel, title);
        if (answer != platform::answer::OK) {
            abort_ = -1;
            NormalPointer();
            return;
        }
        platform::Forms::Show("FTPform", true);
    }
    txtResults->setText("Working");
    txtResults->end(false);
    // The file in transfer when the upload stopped, and the files not begun after it.
    std::size_t at = 0;
    std::string why;
    try {
        for (; at < files_.size(); ++at) {
            const std::string& local = files_[at];
            // Reset for each file: the "done" left by the previous one would otherwise end the
            // wait in RunOnControl at once.
            transferWord_ = "start";
            const std::string remote = BaseName(local);
            const std::string quotedLocal = "\"" + local + "\"";
            const std::string quotedRemote = "\"" + remote + "\"";
            Label8->setText(platform::ToQString(quotedLocal));
            txtResults->setText(platform::ToQString("Put " + quotedLocal + " " + quotedRemote));
            platform::TransferRequest r;
            r.kind = platform::TransferRequest::Kind::Put;
            r.url = FtpAddress(Net.FTPhost, remote);
            r.user = Net.FTPuser;
            r.password = Net.FTPpassword;
            r.uploadFile = local;
            r.tlsWhenOffered = true;
            RunOnControl(r);
            const platform::TransferResult* result = inetFTP_ ? &inetFTP_->result() : nullptr;
            // Tested before the general failure check, since a cancelled transfer would otherwise
            // be taken for a logon problem and bring up the warning.
            if (closed_) {
                // The time-out (or a close from outside) closed the window and cancelled the
                // transfer.
                const double seconds = 2.0 * NetLimits.UploadTickMs / 1000.0;
                NoteNotUploaded(local, ticks_ >= 2 ? "it had not ended " + vb::Format(seconds, "0.#") +
                                                         " seconds after it began, and was cancelled"
                                                   : "its window was closed before it ended");
                for (std::size_t left = at + 1; left < files_.size(); ++left)
                    NoteNotUploaded(files_[left], "the upload of " + local + " before it did not end");
                return;
            }
            if (abort_ || !result || !result->ok) {
                why = result && !result->responseInfo.empty() ? result->responseInfo : "the transfer failed";
                abort_ = -1;
                // The first failure ends the list. Files already sent stay sent, and at keeps the
                // index of the failed one for the report below.
                break;
            }
            NoteUploaded(local);
        }
    } catch (const std::exception& e) {
        why = e.what();
        abort_ = -1;
    }
    if (abort_) {
        // With files a, b and c and a failure at b, at is 1: a was noted as uploaded, b is noted
        // with its reason, and c is noted as not begun because of b.
        if (at < files_.size()) {
            NoteNotUploaded(files_[at], why);
            for (std::size_t left = at + 1; left < files_.size(); ++left)
                NoteNotUploaded(files_[left], "the upload of " + files_[at] + " before it failed");
        }
        UploadWarning();
    }
    NormalPointer();
}

void FTPing::DownloadFile(const std::string& folder) {
    WHATSUB("DownloadFile");
    if (Net.DownloadType == "Text") {
        DownloadText(folder);
        if (Words.ErrorMSG == "error") DownloadWarning();
        NormalPointer();
        return;
    }
    Hourglass();
    txtResults->setText("Working");
    platform::DoEvents();
    const std::string& address = Net.FTPhost;
    const std::size_t slash = address.rfind('/');
    // The address must have a file name after its last slash: "host/data/run.dat" splits into
    // "host/data" and "run.dat", while "host/data/" or an address with no slash is refused before
    // any transfer starts.
    if (slash == std::string::npos || slash + 1 >= address.size()) {
        DownloadWarning();
        return;
    }
    const std::string remote = address.substr(slash + 1);
    std::string dir = address.substr(0, slash);
    if (vb::LCase(vb::Left(dir, 6)) != "ftp://") dir = "ftp://" + dir;
    const std::string local = folder + remote;
    Label8->setText(platform::ToQString(local));
    txtResults->setText(platform::ToQString("Get " + remote + " " + local));
    platform::TransferRequest r;
    r.kind = platform::TransferRequest::Kind::Get;
    r.url = dir + "/" + platform::EncodeUrlPart(remote);
    r.user = Net.FTPuser;
    r.password = Net.FTPpassword;
    r.tlsWhenOffered = true;
    transferWord_ = "start";
    RunOnControl(r);
    if (closed_ || !inetFTP_ || !inetFTP_->result().ok || abort_) {
        // A transfer error ends the job through the abort mark, without a message of its own.
        abort_ = -1;
        NormalPointer();
        return;
    }
    try {
        // The result fields are set only after the file is written. If writing fails, the handler
        // below clears the path, length and kind, so "complete" is not left standing without a
        // file.
        vb::WriteFileAtomic(local, inetFTP_->result().body);
        Net.F_s = local;
        Net.A_s = inetFTP_->result().body;
        Net.iL1 = static_cast<long>(Net.A_s.size());
        Net.FTPkind = "complete";
    } catch (const std::exception&) {
        Net.F_s.clear();
        Net.iL1 = 0;
        Net.FTPkind.clear();
        DownloadWarning();
    }
    NormalPointer();
}

void FTPing::DownloadText(const std::string& folder) {
    WHATSUB("DownloadText");
    // Cleared first because FetchURLText reports failure through this field, and both this
    // function and DownloadFile test it afterwards.
    Words.ErrorMSG.clear();
    Hourglass();
    txtResults->setText("Working");
    platform::DoEvents();
    try {
        const std::string& address = Net.FTPhost;
        const std::size_t slash = address.rfind('/');
        if (slash == std::string::npos) throw vb::RuntimeError(vb::err::InvalidCall);
        // The data file name noted when the job began takes precedence; the name in the address is
        // used only when that is empty.
        const std::string localName = !downloadName_.empty() ? downloadName_ : address.substr(slash + 1);
        ShowStatus("Receiving data . . .");
        const std::string text = FetchURLText(address);
        if (Words.ErrorMSG == "error") return;  // nothing is written over an earlier file
        ShowStatus("Saving data . . .");
        const std::string path = folder + localName;
        // The file gets a closing line break that the Net fields leave out: a text of 100 bytes
        // makes a file of 102 bytes, while Net.iL1 is 100.
        vb::WriteFileAtomic(path, text + std::string(vb::CrLf));
        Net.F_s = path;
        Net.iL1 = static_cast<long>(text.size());
        Net.A_s = text;
        Net.FTPkind = "complete";
        transferWord_ = "done";
        NormalPointer();
    } catch (const std::exception&) {
        Words.ErrorMSG = "error";
    }
}

std::string FTPing::FetchURLText(const std::string& address) {
    platform::TransferRequest r;
    r.url = address;
    r.userAgent = "VELT OpenUrl";
    platform::TransferEvents events;
    events.progress = [this](long long, long long) {
        // The byte counts are ignored; the bar only shows that data is arriving, moving up by one
        // per event and going from 100 back to 1.
        if (++FtpProgressValue > 100) FtpProgressValue = 1;
        SSPanel1->setValue(FtpProgressValue);
    };
    inetFTP_ = platform::Transfer::Start(r, events);
    std::shared_ptr<platform::Transfer> t = inetFTP_;
    platform::WaitFor([&] { return t->finished() || closed_; });
    // The wait also ends when the window closes, and the transfer is then still running and has to
    // be cancelled.
    if (!t->finished()) t->Cancel();
    const platform::TransferResult& res = t->result();
    const bool http = vb::LCase(vb::Left(address, 4)) == "http";
    // Three things count as failure: the transfer's own error, an HTTP status of 400 or more, and
    // a body shorter than announced, such as 4200 bytes of 5000. A negative content length skips
    // the last test.
    if (!res.ok || (http && res.responseCode >= 400) ||
        (res.contentLength >= 0 && static_cast<long long>(res.body.size()) < res.contentLength)) {
        Words.ErrorMSG = "error";
        return {};
    }
    return res.body;
}

void FTPing::ShowStatus(const std::string& text) {
    // Each status moves the bar by 10 and starts over at 10 once past 100, so 95 becomes 105 and
    // then 10.
    FtpProgressValue = static_cast<int16_t>(FtpProgressValue + 10);
    if (FtpProgressValue > 100) FtpProgressValue = 10;
    SSPanel1->setValue(FtpProgressValue);
    Label6->setText(platform::ToQString(text));
}

void FTPing::inetFTP_StateChanged(int State) {
    // After an abort, later events only keep the window disabled; they can no longer change the
    // status or mark the transfer as done.
    if (abort_) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    static const char* kTexts[] = {"None",          "Resolving Host",     "Host Resolved",      "Connecting",
                                   "Connected",     "Requesting",         "Request Sent",       "Receiving Response",
                                   "Response Received", "Disconnecting", "Disconnected"};
    // State 11 is the failure end: setting abort_ releases the wait in RunOnControl.
    if (State == 11) {
        setEnabled(false);
        NormalPointer();
        abort_ = -1;
        return;
    }
    if (State == 12) {
        // inetFTP_ may still be empty if this state arrives before Start has returned, hence the
        // test.
        ShowStatus(inetFTP_ ? inetFTP_->result().responseInfo : std::string());
        setEnabled(false);
        // This replaces the upload kind that GetFTP needs to find the logon, so UploadFiles reads
        // the logon before its first transfer. A download becomes "complete" only once its file is
        // saved.
        if (Net.ModeMSG == "Upload") Net.FTPkind = "complete";
        transferWord_ = "done";
        NormalPointer();
        return;
    }
    // The table covers states 0 to 10, so 7 shows "Receiving Response"; a number outside it, such
    // as 13, is shown as "State = 13".
    ShowStatus(State >= 0 && State <= 10 ? kTexts[State] : "State = " + vb::CStr(State));
    NormalPointer();
}

void FTPing::Timer1_Timer() {
    ++ticks_;
    // The first tick is let pass, so the limit is two full intervals from the start of the timer.
    if (ticks_ == 1) return;
    Timer1->SetEnabled(false);
    // The window closes: the transfer is cancelled and the job, wherever it waits, ends; the
    // job's end unloads the window.
    closed_ = true;
    if (inetFTP_) inetFTP_->Cancel();
    hide();
}

void FTPing::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    // While RunJob is active its functions still use this object, so the close is refused and
    // turned into a stop request. RunJob then unloads the window itself.
    if (!jobRunning_) return;
    // Closed while the job runs: the job stops and closes the window itself.
    Cancel = 1;
    closed_ = true;
    if (inetFTP_) inetFTP_->Cancel();
}

void FTPing::Form_Unload(int& /*Cancel*/) {
    closed_ = true;
    Timer1->SetEnabled(false);
    if (inetFTP_) inetFTP_->Cancel();
    // With the mode empty, RunJob would neither upload nor download, so the next job has to set
    // its own mode. Net.F_s and Net.FTPkind are left for the caller to read.
    Net.ModeMSG.clear();
    NormalPointer();
}

}  // namespace velt
