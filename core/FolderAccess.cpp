/*
 * Finds out whether a folder can be written by really creating and deleting a small file in it,
 * and supports the folder picker and the export of VELT.SET. Paths are built by plain
 * concatenation, so a folder must end in "/" before a file name is added; BrowseDirectory ensures
 * this for picked folders. FolderWriteTest runs the file test and, on failure, builds its warning
 * in the shared Words.MSG, which it empties afterwards. ExportSetFile stops quietly when the
 * picker yields no folder.
 */
#include "core/FolderAccess.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

constexpr int kFolderAccessHelpTopic = 1881;

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

bool CreateAndDeleteTestFile(const std::string& path) {
    // Programs started together test the same folder at the same moment: each writes a file of
    // its own ("test.sys" becomes "test.<process>-<n>.sys"), created only when no file of that
    // name exists, so no run truncates or deletes another's test file.
    static unsigned count = 0;
    // Only a dot in the last path component starts an extension. For "/data.d/test" the dot
    // precedes the last slash, so the suffix goes at the end of the name instead of into the
    // folder's name.
    const std::size_t slash = path.find_last_of('/');
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The count rises on every attempt, not just every call, so a retry gets a new name. In
        // process 412 the first try for "/w/test.sys" is "/w/test.412-1.sys", the next
        // "/w/test.412-2.sys".
        const std::string own = path.substr(0, dot) + "." + std::to_string(::getpid()) + "-" + std::to_string(++count) +
                                path.substr(dot);
        std::FILE* f = std::fopen(own.c_str(), "wbx");
        if (!f) {
            if (errno == EEXIST) continue;  // a leftover of an earlier run of the same process id
            return false;
        }
        static constexpr char kItem[] = "\"test\"\r\n";
        // The size less one leaves out the terminating zero: 8 bytes are written, six for the
        // quoted word and two for the line end.
        bool ok = std::fwrite(kItem, 1, sizeof kItem - 1, f) == sizeof kItem - 1;
        // Closing flushes the buffer, so a full disk may show only here. fclose stands before ok
        // so that it runs even after a short write.
        ok = std::fclose(f) == 0 && ok;
        // The removal comes first in the condition, so the file is deleted even when writing
        // failed.
        return std::remove(own.c_str()) == 0 && ok;
    }
    return false;
}

std::string BrowseDirectory(std::string_view prompt) {
    auto chosen = platform::CurrentPrompts().BrowseFolder(std::string(prompt), {});
    if (!chosen || chosen->empty()) return {};
    return WithSeparator(*chosen);
}

int16_t FolderWriteTest(const std::string& folder, const std::string& title) {
    // Without the closing "/", "/a/b" would give "/a/btest.sys" and test the parent folder.
    if (CreateAndDeleteTestFile(folder + "test.sys")) return -1;
    const std::string crlf2(vb::CrLf2);
    Words.MSG = "You do not have full Administrative Authority for the following computer folder:" + crlf2 + folder +
                crlf2 + "Either give this folder full user access, or use a different folder.";
    platform::MessageBoxRequest box{{}, platform::style::Exclamation, title, {}, 0};
    if (vb::InStr(vb::UCase(folder), "ROAMING") > 0) {
        Words.MSG += crlf2 + "It also appears that this problem folder is a Windows default working folder." + crlf2 +
                     "You should always have full access to this Windows folder.  If you are not able to give yourself "
                     "full administrative access, then you must configure VELT to use different Configuration and "
                     "Working folders." +
                     crlf2 + "Use the Help button for guidance, or press F9 and then select the 'System Configuration' tab.";
        box.style |= platform::style::HelpButton;
        box.helpFile = Paths.DriveP + "VELT." + Pgm.HelpType;
        box.helpContext = kFolderAccessHelpTopic;
    }
    // Copied only now because the branch above may have lengthened the message.
    box.text = Words.MSG;
    platform::CurrentPrompts().MsgBox(box);
    Words.MSG.clear();
    return 0;
}

void ExportSetFile() {
    std::string folder = BrowseDirectory("Identify where to export the  VELT.SET  diagnostic file . . .");
    if (folder.empty()) return;
    const std::string source = vb::ResolvePath(Paths.DriveAllUsers + "VELT.SET");
    const std::string target = folder + "VELT.SET";
    if (!vb::FileExists(source)) {
        platform::CurrentPrompts().MsgBox(source + " does not exist.", platform::style::Exclamation,
                                          std::string(ProgramTitle));
        return;
    }
    // A full copy or none: the old file at the target stays until the new one is complete.
    vb::WriteFileAtomic(target, vb::ReadFileBytes(source));
    platform::CurrentPrompts().MsgBox("Your file has been copied to  " + target + std::string(vb::CrLf2) +
                                          "Please send a copy of this file to NIV at " + std::string(MakerEmail) + ".",
                                      platform::style::Information, "File exported");
}

}  // namespace velt
