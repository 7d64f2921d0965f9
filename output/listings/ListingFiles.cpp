/*
 * Collects listing texts into one file the user picks. For each tab wanted, the window's print
 * callback writes a filing file, which is read back and appended to one string, and that string is
 * written out once at the end. A run over all tabs loads each tab first, while a single tab is
 * filed as it stands. AllListings in the shared List state marks the longer run and goes back to 0
 * afterwards.
 */
#include "output/listings/ListingFiles.h"

#include <filesystem>
#include <fstream>

#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "output/listings/ListingState.h"
#include "platform/Prompts.h"

namespace velt {

namespace st = platform::style;

std::string FilingFile(int tab) { return Paths.DriveUser + kFilingFiles[tab]; }

std::string ReadListingBack(const std::string& path) {
    try {
        return vb::ReadFileBytes(path);
    } catch (const vb::RuntimeError&) {
        std::ifstream in(vb::ResolvePath(path), std::ios::binary);
        if (!in) vb::Raise(vb::err::FileNotFound, path);
        std::string text, line;
        while (std::getline(in, line)) {
            // getline leaves the carriage return of a CR LF ending in the line, so it is dropped
            // here. A last line without an ending gains a line feed.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            text += line + "\n";
        }
        return text;
    }
}

std::string ListingWorkFile(int tab) {
    static const char* const files[9] = {"", "Complete.Dat", "", "Analyses.Dat", "Weather.Dat",
                                         "Indices.Dat", "", "Stormy.Dat", "FogTable.Dat"};
    return tab >= 0 && tab < 9 && *files[tab] ? Paths.DriveUser + files[tab] : std::string();
}

namespace {

std::string Filed(const ListingActions& a, int tab) {
    Words.MSG = kToBeFiled;
    a.print(tab);
    return vb::ReadFileBytes(FilingFile(tab));
}

}  // namespace

bool SaveListingsToFile(const ListingActions& a) {
    WHATSUB("SaveListingsToFile");
    const int answer = platform::CurrentPrompts().MsgBox(
        "Do you want to save all of the listings to the file?" + std::string(vb::CrLf2) +
            "Click NO to only save the listing currently displayed.",
        st::YesNoCancel + st::Question, "VELT Listing Option");
    if (answer == platform::answer::Cancel) return false;
    List.AllListings = answer == platform::answer::Yes ? -1 : 0;

    platform::FileDialogRequest r;
    r.filter = "*.*|*.*|*.dat|*.dat|*.doc|*.doc|*.txt|*.txt";
    r.filterIndex = 1;
    std::error_code ec;
    // With the error_code argument a failed lookup gives an empty folder instead of an exception,
    // which the try block further down would not catch.
    r.initialFolder = std::filesystem::current_path(ec).string();
    r.overwritePrompt = true;
    const auto chosen = platform::CurrentPrompts().SaveFile(r);
    if (!chosen || chosen->empty()) {
        // The flag was set before the file dialog, so this exit has to clear it too.
        List.AllListings = 0;
        return false;
    }
    const bool all = List.AllListings == -1;
    Paths.DriveFileName = *chosen;
    Paths.DataFileName = *chosen;
    try {
        std::string text;
        if (List.AllListings == -1) {
            for (int tab = 0; tab < kListTabs; ++tab) {
                // The interval and CAPE tabs share IntervalMode and IntervalStep, so each puts its
                // own kept choice there before its load. With steps of 50 and 100 kept, tab 2
                // loads with 50 and tab 6 with 100.
                if (tab == 2) {
                    List.IntervalMode = List.IntervalTabMode;
                    List.IntervalStep = List.IntervalTabStep;
                    List.IntervalRebuild = -1;
                    List.IntervalForCape = 0;
                } else if (tab == 6) {
                    List.IntervalMode = List.CapeTabMode;
                    List.IntervalStep = List.CapeTabStep;
                    List.CapeRebuild = -1;
                    List.IntervalForCape = -1;
                }
                a.load(tab);
                text += Filed(a, tab);
            }
        } else {
            text = Filed(a, a.activeTab);
        }
        vb::WriteFileAtomic(*chosen, text + std::string(vb::CrLf));
    } catch (...) {
        // A listing that cannot be built, read or written ends the operation; nothing is half
        // written, and the user is told.
        List.AllListings = 0;
        Errors();
    }
    List.AllListings = 0;
    return all;
}

}  // namespace velt
