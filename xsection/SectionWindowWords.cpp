/*
 * Decides whether a box of the section window is shown or, with nobody watching, logged and given
 * its default answer, so the caller gets a button value either way.
 */
#include "xsection/SectionWindowWords.h"

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "platform/Prompts.h"
#include "xsection/SectionMessages.h"

namespace velt {

bool SectionWindowUnattended() {
    if (XWin.TimeSectionBatch && !XWin.QuickSectionTF) return true;
    // A quick section can still count as unattended here.
    return SectionUnattended();
}

int SectionWindowBox(const std::string& text, int style, const std::string& title) {
    if (!SectionWindowUnattended()) return platform::CurrentPrompts().MsgBox(text, style, title);
    Words.StoredError = text;
    Words.ErrorFlag = -1;
    LogCheck("CrossSection:quiet  " + title + ": " + text);
    return platform::ScriptedPrompts::DefaultAnswer(style);
}

}  // namespace velt
