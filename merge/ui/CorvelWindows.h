#pragma once
// The windows the merge utility carries: its own window Corvel, the FTP logon and transfer
// windows, the Program Options dialog and the wind-speed colour-bar dialog; and what the batch
// road needs of windows while it decodes the merge inputs. None of the main program's
// windows is among them.

namespace velt {

void RegisterCorvelWindows();

}  // namespace velt
