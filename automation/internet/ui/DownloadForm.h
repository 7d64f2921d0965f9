#pragma once
// DownloadForm, " Download Rawinsonde Data via Internet": the user picks a favourite site,
// checks the date values that replace the address's date tokens and downloads the file into
// the data folder, by HTTP (text or binary route) or by FTP (through FTPing). Opened with
// "Exporting" in MSG it is the site picker " Favorite URL Sites" and hands the expanded
// address back in C$; opened with TimerActive set it downloads by itself and closes.
//
// In a timer run every download that saves nothing ends with MSG "Error" (the window closes
// and clears TimerActive), and its message goes to the quiet-mode reporter instead of a box.
// An HTTP status of 400 or more, or a body shorter than its announced length, is a failed
// transfer: nothing is written.

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <array>
#include <memory>
#include <string>

#include "automation/internet/DownloadAddress.h"
#include "platform/Forms.h"
#include "platform/Transfer.h"

namespace velt {

class DownloadForm : public platform::Form {
    Q_OBJECT
public:
    DownloadForm();
    ~DownloadForm() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;

    // ---- Controls --------------------------------------------------------------------------
    QListWidget* List1 = nullptr;
    QLineEdit* Text1 = nullptr;  // year
    QLineEdit* Text2 = nullptr;  // month
    QLineEdit* Text3 = nullptr;  // day
    QLineEdit* Text4 = nullptr;  // hour
    QLabel* Label9 = nullptr;    // "@Y"
    QLabel* Label10 = nullptr;   // "@M"
    QLabel* Label11 = nullptr;   // "@D"
    QLabel* Label12 = nullptr;   // "@H"
    QGroupBox* SSFrame1 = nullptr;
    QLabel* Label13 = nullptr;   // "UTC hour = "
    QLabel* Label14 = nullptr;   // "Current UTC values:"
    QLabel* Label15 = nullptr;   // the data folder
    QFrame* Frame1 = nullptr;    // the status area
    QProgressBar* SSPanel1 = nullptr;
    QLabel* Label5 = nullptr;    // progress line
    QLabel* Label6 = nullptr;    // status line
    QLabel* Label7 = nullptr;    // address line
    QLabel* Label8 = nullptr;    // file line
    QFrame* Frame2 = nullptr;
    QPushButton* cmdDownload = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* SSCommand3 = nullptr;  // Videos
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdRestore = nullptr;
    QPushButton* SSCommand1 = nullptr;  // Move item Up
    QPushButton* SSCommand2 = nullptr;  // Move item Down
    QPushButton* SSCommand4 = nullptr;  // Sort items
    QCheckBox* SSCheck1 = nullptr;

    // ---- Public procedures and events --------------------------------------------------------
    void DownloadCode(const std::string& command);
    std::string GetURL(const std::string& address);
    void cmdDownload_Click();
    void cmdCancel_Click();
    void cmdLoad_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdDelete_Click();
    void cmdRestore_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand4_Click();
    void SSCheck1_Click();
    void List1_Click();
    // Makes `row` (from 0) the current site and runs the site selection once.
    void SelectSite(int row);
    void Text1_LostFocus();
    void Text2_LostFocus();
    void Text3_LostFocus();
    void Text4_LostFocus();
    void Inet1_StateChanged(int State);

    // A text-route transfer is still running.
    bool busy() const;
    bool selectMode() const { return selectMode_; }
    // Why the last entry of the FTP list was not transferred; empty after a transfer.
    const std::string& listedFailure() const { return listedFailure_; }
    // The last entry saved its file.
    bool listedSaved() const { return listedSaved_; }

protected:
    void showEvent(QShowEvent* e) override;
    // Entering a date box selects its whole text, so that a value typed replaces it.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FillSiteList();
    void ShowDataFolder();
    void EnableSiteButtons();
    void DisableSiteButtons();
    void ResetStatus();
    void AskSaveName();
    void DownloadData();
    void ReceptionProgress(long long received, long long announced);
    // A refusal or failure message: a box in interactive use; in a timer run and for an entry of
    // the FTP list the quiet-mode reporter keeps it and MSG becomes "Error".
    void Report(const std::string& text, int style, const std::string& title);
    void ErrorTrap();
    void Ding();
    void ActivateOnce();
    // Places the list and the lower frame for a window height (pixels).
    void LayOut(int heightPx);

    std::string address_;  // the working address
    TokenFlags flags_;
    bool selectMode_ = false;
    bool reordering_ = false;
    bool activated_ = false;
    bool savedNothing_ = false;
    bool waiting_ = false;  // a blocking read runs: the window stays until it ends
    long long announced_ = 0;
    std::string listedFailure_;
    bool listedSaved_ = false;
    std::shared_ptr<platform::Transfer> Inet1;
    std::string RichTextBox1;  // the received text while it is saved
};

// Registers the Internet windows with the form registry.
void RegisterInternetWindows();
// Opens the download window modally (the main window's Download Data command).
void ShowDownloadForm();
// One entry of the start-up FTP list: loads the download window, runs the entry and waits for
// its transfer to end. Nothing is shown or asked: the result is why the entry was not
// transferred, empty when it was.
std::string RunListedDownload(const std::string& entry);

// The cancel word of the window: "stop" after Cancel skips the next file-name dialog once. It
// lasts from one opening of the window to the next.
inline std::string DownloadCancelWord;
// The four date box texts and the UTC values; they stay from one opening to the next.
struct DownloadBoxes {
    std::array<std::string, 4> text;
};
inline DownloadBoxes DownloadBoxValues;

}  // namespace velt
