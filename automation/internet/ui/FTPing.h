#pragma once
// FTPing: the FTP transfer window. It performs one job and closes itself: the upload of one
// file (Net.F_s) or of the list of a "Merges" kind (Net.MetAlerts), with the logon of the kind
// (automation/internet/FtpLogon.h), or the download of one file for the download window
// (Net.FTPhost is then the full address). Net.ModeMSG says which; Net.FTPkind is "complete"
// after a transfer that ended well.
//
// Remote file names are percent-encoded into the address; logons are sent over TLS when the
// server offers it (certificate verified, no fall-back to clear text after a failed check).
// An upload is dropped at the second tick of the window's timer (NetLimits.UploadTickMs),
// whatever its progress.

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <memory>
#include <string>
#include <vector>

#include "platform/Events.h"
#include "platform/Forms.h"
#include "platform/Transfer.h"

namespace velt {

class FTPing : public platform::Form {
    Q_OBJECT
public:
    FTPing();
    ~FTPing() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    QProgressBar* SSPanel1 = nullptr;
    QLabel* Label8 = nullptr;  // the file
    QLabel* Label6 = nullptr;  // the status
    QLineEdit* txtResults = nullptr;
    platform::Timer* Timer1 = nullptr;

    void UploadFiles();
    void DownloadFile(const std::string& folder);
    void DownloadText(const std::string& folder);
    // The whole resource at an address, read without a logon; ErrorMSG "error" when it could
    // not be opened or read.
    std::string FetchURLText(const std::string& address);
    void ShowStatus(const std::string& text);
    void inetFTP_StateChanged(int State);
    void Timer1_Timer();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void RunJob();
    void UploadWarning();
    void DownloadWarning();
    // Runs one transfer on the window's control and waits for its end, the abort mark or the
    // window's closing.
    void RunOnControl(const platform::TransferRequest& request);

    std::vector<std::string> files_;
    int16_t ticks_ = 0;
    std::string transferWord_;
    std::string downloadName_;
    int16_t abort_ = 0;
    bool jobStarted_ = false;
    bool jobRunning_ = false;
    bool closed_ = false;
    std::shared_ptr<platform::Transfer> inetFTP_;
};

// The progress value carries on from one job to the next.
inline int16_t FtpProgressValue = 0;

}  // namespace velt
