#include "xsection/LiveSectionState.h"

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "platform/Prompts.h"
#include "xsection/SectionWindowWords.h"

namespace velt {

int LiveBox(const std::string& text, int style, const std::string& title) {
    namespace st = platform::style;
    // The live section's own mode counts as quiet for the rest of the program; its boxes are
    // shown unless the countdown started the cycle or another unattended run holds the window.
    const int16_t realTime = Modes.RealTimeMode;
    Modes.RealTimeMode = 0;
    const bool otherUnattended = SectionWindowUnattended();
    Modes.RealTimeMode = realTime;
    if (!Live.RTtimerCall && !otherUnattended) return platform::CurrentPrompts().MsgBox(text, style, title);
    Words.StoredError = text;
    Words.ErrorFlag = -1;
    LogCheck("CrossSection:quiet  " + title + ": " + text);
    const int buttons = style & 7;
    if (buttons == st::YesNo || buttons == st::YesNoCancel) return platform::answer::No;
    return platform::answer::OK;
}

}  // namespace velt
