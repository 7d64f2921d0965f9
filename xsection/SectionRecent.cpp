/*
 * Keeps the list of recently opened sections in a file and mirrors it into XRecent for the menu.
 * MakeRecentFilesx rewrites the list from the shared Words, Paths and XRecent.RemovePath, so these
 * must be set before it runs. A menu click sets them, then either opens the file or has the
 * missing entry removed.
 */
#include "xsection/SectionRecent.h"

#include <utility>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/settings/ProgramPreferences.h"

namespace velt {

namespace {

constexpr int kReadLimit = 10;
constexpr int kMissingFile = 53;

bool Kept() { return Pgm.RecentFilesSection != 0; }

// Entries read before a failure are kept, so a damaged file still gives its first part.
std::vector<std::string> ReadList(int limit) {
    std::vector<std::string> list;
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(RecentSectionsFile());
        while (static_cast<int>(list.size()) < limit && !r.atEndOfItems()) list.push_back(r.readString());
    } catch (const vb::RuntimeError&) {
        // A missing or damaged list is an empty one from where it failed.
    }
    return list;
}

// Only switches entries on; a caller whose list may have shrunk must clear XRecent first, as
// MakeRecentFilesx does.
void ShowList(const std::vector<std::string>& list) {
    for (int n = 1; n <= static_cast<int>(list.size()) && n <= kRecentSections; ++n) {
        XRecent.Visible[0] = true;
        XRecent.Caption[n] = RecentCaption(n, list[n - 1]);
        XRecent.Visible[n] = true;
    }
    if (XRecent.Changed) XRecent.Changed();
}

}  // namespace

std::string RecentSectionsFile() { return Paths.DriveUser + "VELTFILEX.LST"; }

std::string RecentCaption(int n, const std::string& path) { return " " + std::to_string(n) + ".  " + path; }

void GetRecentFilesx() {
    if (!Kept()) return;
    ShowList(ReadList(kRecentSections));
}

void MakeRecentFilesx() {
    LogCheck("CrossSection/MakeRecentFilesx:100");
    if (!Kept()) return;
    std::vector<std::string> list = ReadList(kReadLimit);
    // Taking out the old place first keeps a reopened section from standing in the list twice.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it == XRecent.RemovePath) {
            list.erase(it);
            break;
        }
    }
    // "DeleteFile" asks for removal only, so the current dataset is not put on top.
    if (Words.MSG != "DeleteFile" && !Words.DataSet_s.empty()) {
        list.insert(list.begin(), Paths.DriveX + Words.DataSet_s);
        if (list.size() > static_cast<std::size_t>(kRecentSections)) list.resize(kRecentSections);
    }
    if (list.size() > static_cast<std::size_t>(kRecentSections)) list.resize(kRecentSections);
    Words.MSG.clear();
    XRecent.Visible.fill(false);
    XRecent.Caption.fill(std::string());
    vb::ItemWriter w;
    for (const std::string& path : list) w.writeText(path).endLine();
    try {
        w.save(RecentSectionsFile());
    } catch (const vb::RuntimeError&) {
        // The list is a convenience: a user folder that cannot be written keeps the old one.
        LogCheck("CrossSection/MakeRecentFilesx: " + RecentSectionsFile() + " could not be written");
    }
    ShowList(list);
    LogCheck("CrossSection/MakeRecentFilesx:999");
}

void mnuRecentFile_Click(int n, const std::function<void()>& open) {
    if (n < 1 || n > kRecentSections) return;
    const std::string& caption = XRecent.Caption[n];
    const std::size_t slash = caption.rfind('/');
    constexpr std::size_t kPrefix = 5;  // blank, the number, the point and two blanks
    if (caption.size() <= kPrefix) return;
    // The path is cut back out of the caption: " 1.  /a/b.x" has its last slash at 7, giving
    // folder "/a/" and name "b.x". The prefix length holds for one-digit numbers only.
    const std::string folder = slash == std::string::npos || slash < kPrefix ? std::string() : caption.substr(kPrefix, slash - kPrefix + 1);
    const std::string name = slash == std::string::npos || slash < kPrefix ? caption.substr(kPrefix) : caption.substr(slash + 1);
    Paths.DriveX = folder;
    XRecent.RemovePath = folder + name;
    bool opens = false;
    try {
        vb::ReadFileBytes(vb::ResolvePath(folder + name));
        opens = true;
    } catch (const vb::RuntimeError&) {
    }
    if (opens) {
        Words.MSG = "recentfile";
        Words.DataSet_s = name;
        if (open) open();
        return;
    }
    // The reporter's message names DriveD + DataFileName.
    const std::string keptFolder = std::exchange(Paths.DriveD, folder);
    const std::string keptName = std::exchange(Paths.DataFileName, name);
    Errors(kMissingFile);
    Paths.DriveD = keptFolder;
    Paths.DataFileName = keptName;
    XRecent.RemovePath = folder + name;
    // Must be set before the call, which tests this word and then clears it.
    Words.MSG = "DeleteFile";
    MakeRecentFilesx();
}

}  // namespace velt
