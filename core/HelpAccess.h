#pragma once
// The program's help pages and the maker's web pages, opened by the desktop's browser.

#include <cstdint>

namespace velt {

// Opens the help page of a topic number, or the contents for topic 0, when the help type is
// "CHM" (the pages of the program folder's help/ folder); any other help type does nothing.
// When the page cannot be shown, MSG becomes "Help Files" and the help-files notice says
// where the pages are.
void ShowHelp(int16_t topic);

// Opens a page of the maker in the browser: MSG "Main" the home page, "Videos" the
// instruction videos, any other word the update page of this version. A browser that
// cannot be started gives the "Web access problem" notice. MSG is emptied.
void WebLogon();

}  // namespace velt
