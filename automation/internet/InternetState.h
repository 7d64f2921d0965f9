#pragma once
// The words the Internet windows hand to each other and to their callers: the FTP hand-over
// (kind, logon, direction, file), the site editor's scratch texts, the timer-run words that
// the download window reads, and the few addresses of outside services the downloads know.

#include <cstdint>
#include <string>
#include <vector>

namespace velt {

struct InternetWords {
    // FTP hand-over: the upload kind (names the logon file) or "complete" after a good
    // transfer; the logon; "Upload" or "Download"; the FTP mode word ("File" or "Text") and the
    // HTTP mode word ("Text" or "Binary").
    std::string FTPkind;
    std::string FTPhost;
    std::string FTPuser;
    std::string FTPpassword;
    std::string ModeMSG;
    std::string DownloadType;
    std::string HTTPmode;
    // F$: the file to send, or the folder to receive into and then the file received.
    std::string F_s;
    // The text received by an FTP download and its length.
    std::string A_s;
    long iL1 = 0;
    // Scratch texts of the site editor (name, address, user, password, FTP mode, HTTP mode);
    // C$ also carries the address the site picker hands back.
    std::string b_s, C_s, D_s, E_s, G_s;
    // The files of a "Merges" upload, from index 1 (index 0 unused); emptied by the upload.
    std::vector<std::string> MetAlerts;

    // Set by the sounding selector when it keeps a coded file's selection.
    int16_t SelectorKept = 0;
    // The address (or file) a timer run asks for, and its download folder.
    std::string TimerSource;
    std::string TimerFolder;
    // Display time of the self-closing message window, in seconds (negative: smaller text).
    double x = 0;
    // An entry of the start-up FTP list runs: nobody can answer a box or close a window, so the
    // transfer windows keep what failed for the list's report instead of showing it.
    bool ListedRun = false;
};
inline InternetWords Net;

// Addresses of outside services, kept in one place so that an installation can change them.
struct InternetAddresses {
    std::string UcarHost = "http://weather.rap.ucar.edu";
    std::string AlbanyHost = "http://www.atmos.albany.edu";
    // The sounding service whose long addresses are named from their last 10 characters.
    std::string WyomingHost = "weather.uwyo.edu";
    // The help videos of the download window.
    std::string VideoGeneral = "https://www.example.com/velt/videos/DownloadingData.mp4";
    std::string VideoProblems = "https://www.example.com/velt/videos/DataDownloadProblems.mp4";
    // The product's web site, the last line of every alert mail, and the alert editor's video.
    std::string ProductSite = "https://www.example.com/velt/";
    std::string VideoAlerts = "https://www.example.com/velt/videos/SevereWeatherAlerts.mp4";
    // The folder of the Batch & Timer window's videos (the tab's video name is appended).
    std::string VideoFolder = "https://www.example.com/velt/videos/";
};
inline InternetAddresses NetAddresses;

// Time limits of the transfers, in milliseconds.
struct TransferLimits {
    // The transfer window's timer: an upload is dropped at its second tick.
    int UploadTickMs = 60000;
};
inline TransferLimits NetLimits;

// The folder of the copy of a file that an FTP download may replace: the user's working
// folder, or the per-user folder while none is chosen.
std::string WorkingFolder();
inline std::string WorkingFolderChoice;

// The file of this user's password key.
std::string PasswordKeyFile();

}  // namespace velt
