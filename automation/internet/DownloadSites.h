#pragma once
// The favourite download sites and the download window's layout, kept in VELT.DWN in the
// configuration folder. GetDownload reads them (or builds the two built-in sites when the
// file is missing, damaged or the user restores them); SaveDownload writes them.
//
// VELT.DWN: the marker line, the version code, the three layout values, five reserved
// numbers, texts and flags, the ask-for-the-file-name flag, the site count, then six lines per
// site (name, address, FTP user, FTP password, FTP mode word, HTTP mode word). Files older
// than "6617" lack the layout and reserved lines, those up to "6608" the FTP mode line and
// those up to "6639" the HTTP mode line. The password is written protected
// (platform/PasswordStore.h); a clear one of an older file is read as it stands.

#include <cstdint>
#include <string>
#include <vector>

namespace velt {

struct DownloadSite {
    std::string name;
    std::string address;   // with the date tokens
    std::string user;      // FTP only
    std::string password;  // FTP only, in clear in memory
    std::string ftpMode;   // "File" or "Text"
    std::string httpMode;  // "Text" or "Binary"
};

inline constexpr int32_t kDownloadFormHeight = 6675, kDownloadListHeight = 1500, kDownloadFrameTop = 1680;

struct DownloadSettings {
    std::vector<DownloadSite> sites;  // row i of the table is sites[i - 1]
    int32_t FormHeight = kDownloadFormHeight;
    int32_t ListHeight = kDownloadListHeight;
    int32_t FrameTop = kDownloadFrameTop;
    int16_t AskFileName = 0;  // "Always prompt to save the download file ..."
    long count() const { return static_cast<long>(sites.size()); }
    // Row i (1 to count); another row is the subscript error 9.
    DownloadSite& row(long i);
};
inline DownloadSettings Dwn;

std::string DownloadFile();  // DriveConfigs + "VELT.DWN"
// The two built-in sites.
std::vector<DownloadSite> BuiltInSites();
// Fills Dwn from the file, or from the built-in sites (and writes the file) when it is
// missing or damaged; a damaged file is kept as ".bad". MSG "restore original" on entry: MSG
// is cleared and the built-in sites are set up and written without reading the file.
void GetDownload();
// Writes Dwn, except in a timer run or while settings may not be written; a failed write is
// dropped silently.
void SaveDownload();

}  // namespace velt
