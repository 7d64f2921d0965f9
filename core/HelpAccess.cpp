#include "core/HelpAccess.h"

#include <string>

#include "core/ItemFile.h"
#include "core/MakerAddresses.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "platform/Prompts.h"
#include "platform/Services.h"

namespace velt {

namespace {

// What the notes window says when the help cannot be shown. The pages are plain HTML, so
// the user can still open them by hand.
void HelpFilesNotice(const std::string& page) {
    const std::string crlf2(vb::CrLf2);
    platform::CurrentServices().Beep();
    platform::CurrentPrompts().MsgBox("System is unable to read HTML Help files." + crlf2 +
                                          "This help page could not be opened:" + crlf2 + "   " + page + crlf2 +
                                          "The help pages are kept in the folder 'help' of the program folder "
                                          "and can be opened with any web browser.",
                                      platform::style::Information, " Help file problem");
}

// The page is there, but the desktop started no web browser to show it.
void NoBrowserNotice(const std::string& page) {
    platform::CurrentServices().Beep();
    platform::CurrentPrompts().MsgBox(platform::NoBrowserHelpMessage(page), platform::style::Information,
                                      " Help file problem");
}

}  // namespace

void ShowHelp(int16_t topic) {
    if (Pgm.HelpType != "CHM") return;
    const std::string page = platform::HelpPagePath(Paths.DriveP, topic);
    // A missing page goes straight to the notice, which names it.
    const bool there = vb::FileExists(page);
    if (there && platform::CurrentServices().ShowHelpTopic(topic)) return;
    Words.MSG = "Help Files";
    if (there) NoBrowserNotice(page);
    else HelpFilesNotice(page);
}

void WebLogon() {
    std::string page;
    if (Words.MSG == "Main") page = MakerHomePage;
    else if (Words.MSG == "Videos") page = MakerVideoPage;
    else page = std::string(MakerUpdatePage) + std::string(VersionCode);
    Words.MSG.clear();
    if (!platform::CurrentServices().OpenWebAddress(page))
        platform::CurrentPrompts().MsgBox("Your Internet/Web brower could not be accessed.", platform::style::Information,
                                          "Web access problem");
}

}  // namespace velt
