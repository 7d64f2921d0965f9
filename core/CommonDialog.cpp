/*
 * Runs the save dialog through the platform's prompts and searches folder trees by file name.
 * ShowSave uses its reference arguments both ways: they supply the request, and on return they
 * hold either the choice or the cleared values of a cancel. FindFileRecursive checks one folder
 * completely before it calls itself for the subfolders, and it reports only through found.
 */
#include "core/CommonDialog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/ProgramState.h"
#include "platform/Prompts.h"

namespace velt {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxName = 260;  // the dialog's name buffers
constexpr int32_t kHideReadOnly = 4;
constexpr int32_t kOverwritePrompt = 2;
constexpr int32_t kHookAndTemplate = 0x20 | 0x40;

// The cast to unsigned char matters: toupper is undefined for negative values, which a plain char
// above 127 can have.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool ShowSave(std::string& fileName, std::string& fileTitle, bool overwritePrompt, std::string& filter,
              int32_t& filterIndex, const std::string& /*initialFolder*/, const std::string& title,
              const std::string& defaultExtension, long /*owner*/, int32_t& flags) {
    // The caller's flags are kept except for the two bits of kHookAndTemplate. The result is not
    // part of the request; it is only handed back when a file was chosen.
    const int32_t dialogFlags = kHideReadOnly | (overwritePrompt ? kOverwritePrompt : 0) | (flags & ~kHookAndTemplate);
    // Both separators split the list; the pieces pair up as description and pattern.
    std::string list = filter;
    std::replace(list.begin(), list.end(), ':', '|');
    std::vector<std::string> pieces;
    // The piece after the last bar is stored before the loop ends, so an empty filter still gives
    // one empty piece.
    for (std::size_t start = 0;;) {
        const std::size_t bar = list.find('|', start);
        pieces.push_back(list.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    // Without a title of the caller's the dialog and its overwrite question say "Save As".
    const std::string caption = title.empty() ? "Save As" : title;
    platform::FileDialogRequest request;
    request.title = caption;
    request.filter = list;
    request.filterIndex = filterIndex;
    request.initialFolder = Paths.DrivePix == "start" ? std::string() : Paths.DrivePix;
    request.fileName = fileName.substr(0, kMaxName);
    request.overwritePrompt = overwritePrompt;
    const std::optional<std::string> chosen = platform::CurrentPrompts().SaveFile(request);
    // A cancelled dialog leaves nothing of the request behind.
    const auto cancelled = [&] {
        fileName.clear();
        fileTitle.clear();
        filter.clear();
        filterIndex = 0;
        flags = 0;
        return false;
    };
    // An empty name or one longer than kMaxName counts as a cancel, too.
    if (!chosen || chosen->empty() || chosen->size() > kMaxName) return cancelled();
    fileName = *chosen;
    // Only the last path part is searched for a dot, so a dot in a folder name does not stop the
    // extension: /a.b/plot with png becomes /a.b/plot.png.
    if (!defaultExtension.empty() && NameOf(fileName).find('.') == std::string::npos) {
        fileName += "." + defaultExtension;
        // The dialog asked about the name as typed; the file that will be written is this one.
        std::error_code ec;
        if (overwritePrompt && fs::exists(fileName, ec) &&
            platform::CurrentPrompts().MsgBox(fileName + " already exists.\r\nDo you want to replace it?",
                                              platform::style::YesNo + platform::style::Exclamation +
                                                  platform::style::DefaultButton2,
                                              caption) != platform::answer::Yes)
            return cancelled();
    }
    fileTitle = NameOf(fileName);
    flags = dialogFlags;
    // Index 2 of "A|*.a|B|*.b" gives pair 2, thus B and *.b; an index below 1 takes the first
    // pair. An index past the list, or a description without a pattern, leaves the filter empty.
    const std::size_t pair = filterIndex >= 1 ? 2 * static_cast<std::size_t>(filterIndex - 1) : 0;
    filter = pair + 1 < pieces.size() ? pieces[pair] + '\0' + pieces[pair + 1] : std::string();
    return true;
}

void FindFileRecursive(const std::string& folder, bool subfolders, const std::string& name, std::string& found,
                       const void* passOn) {
    std::string here = folder.empty() ? "/" : folder;
    if (here.back() != '/') here += '/';
    const std::string sought = Upper(name);
    std::error_code ec;
    std::vector<fs::directory_entry> listing;
    // The listing is read once and serves both passes below. A folder that cannot be read ends the
    // loop without an error to the caller, with whatever was listed so far.
    for (fs::directory_iterator it(here, ec), end; !ec && it != end; it.increment(ec)) listing.push_back(*it);
    for (const fs::directory_entry& e : listing) {
        std::error_code dirEc;
        if (e.is_directory(dirEc)) continue;
        const std::string listed = e.path().filename().string();
        if (Upper(listed) == sought) {
            found = here + listed;
            return;
        }
    }
    if (!subfolders) return;
    for (const fs::directory_entry& e : listing) {
        std::error_code linkEc, dirEc;
        // The link test comes first because is_directory follows links and would accept a link to
        // a folder.
        if (e.is_symlink(linkEc) || !e.is_directory(dirEc)) continue;
        FindFileRecursive(here + e.path().filename().string(), true, name, found, passOn);
    }
}

}  // namespace velt
