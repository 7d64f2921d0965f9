#include "sounding/FilePickers.h"

#include <algorithm>

#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/TextSplit.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"
#include "platform/ScreenPointer.h"

namespace velt {

namespace {

std::vector<std::string> Pieces(const std::vector<std::string>& chosen) {
    if (chosen.size() == 1) return chosen;
    // Several names: the folder they were chosen in, then each name.
    SplitPathResult first = SplitPath(chosen.front());
    std::string folder = first.folder;
    if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
    std::vector<std::string> pieces{folder};
    for (const auto& path : chosen) pieces.push_back(SplitPath(path).name);
    return pieces;
}

std::string JoinFolder(const std::string& folder, const std::string& name) {
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) return folder + name;
    return folder + "/" + name;
}

platform::FileDialogRequest OpenRequest(const char* filter, int filterIndex, const std::string& folder) {
    platform::FileDialogRequest request;
    request.title = "Open";
    request.filter = filter;
    request.filterIndex = filterIndex;
    request.initialFolder = folder;
    return request;
}

// One existing file, or "" on cancel and on any failure of the dialog.
std::string AskOneFile(const char* filter, int filterIndex, const std::string& folder) {
    try {
        std::vector<std::string> chosen = platform::CurrentPrompts().OpenFiles(OpenRequest(filter, filterIndex, folder));
        return chosen.empty() ? std::string() : chosen.front();
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (...) {
        return {};
    }
}

}  // namespace

void MultiGetter(const std::string& fileName) {
    WHATSUB("MultiGetter");
    Pickers.e_s.clear();
    Pickers.SelectCount = 0;
    LogCheck("Multiload:MultiGetter:100");
    try {
        platform::FileDialogRequest request = OpenRequest(
            kDataFileFilter, Sys.FilterIndexNum, Modes.LidarWindowOpen ? Sys.LidarDataFolder : Paths.DriveD);
        request.fileName = fileName;
        request.multiSelect = true;
        LogCheck("Multiload:MultiGetter:200");
        std::vector<std::string> chosen = platform::CurrentPrompts().OpenFiles(request);
        LogCheck("Multiload:MultiGetter:300");
        if (chosen.empty()) {
            Pickers.e_s = "error";
            LogCheck("Multiload:MultiGetter:800");
            LogCheck("Multiload:MultiGetter:999");
            return;
        }
        std::vector<std::string> pieces = Pieces(chosen);
        // More names than the list holds: the first ones are kept, and the load uses the
        // first name anyway.
        long room = Pickers.FileSelections.ubound();
        if (static_cast<long>(pieces.size()) > room) pieces.resize(static_cast<std::size_t>(std::max(room, 1L)));
        for (const auto& piece : pieces) {
            Pickers.SelectCount += 1;
            Pickers.FileSelections(Pickers.SelectCount) = piece;
        }
        LogCheck("Multiload:MultiGetter:400   img =" + vb::Str(Pickers.SelectCount));
        if (Pickers.SelectCount == 1) {
            Pickers.FileSelections(0) = Pickers.FileSelections(1);
        } else {
            bool builderTakesAll = Words.LoadType_s == "VELTCROS" && !Modes.XSAutoBuild;
            if (!builderTakesAll && !Modes.MergeMode)
                platform::CurrentPrompts().MsgBox("Only the first selection will be used.", platform::style::Information,
                                                  "Too many files selected");
            Pickers.FileSelections(0) = JoinFolder(Pickers.FileSelections(1), Pickers.FileSelections(2));
        }
        Pickers.FileSelections.redimPreserve(Pickers.SelectCount);
    } catch (const platform::UnexpectedPrompt&) {
        throw;
    } catch (...) {
        Pickers.e_s = "error";
        LogCheck("Multiload:MultiGetter:999");
    }
}

std::string FindDataFile() {
    WHATSUB("FindDataFile");
    // The user answers this dialog: an hourglass left over the program would stand over it.
    platform::SetProgramPointer(platform::kDefaultPointer);
    return AskOneFile(kDataFileFilter, Sys.FilterIndexNum, Paths.DriveD);
}

std::string FindImageFile() {
    WHATSUB("FindImageFile");
    // Filter entry 2 holds the five picture types; the dialog opens at the root of the file
    // system, where it opened at the root of the current drive.
    Pickers.F_s = AskOneFile(kImageFileFilter, 2, "/");
    return Pickers.F_s;
}

}  // namespace velt
