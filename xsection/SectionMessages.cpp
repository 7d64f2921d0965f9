/*
 * Shows a message box when somebody can answer it; otherwise Quietly keeps and logs the text and
 * picks the reply itself.
 */
#include "xsection/SectionMessages.h"

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "platform/Prompts.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

int Quietly(const std::string& text, int style, const std::string& title) {
    Words.StoredError = text;
    LogCheck("CrossSectionX:quiet  " + title + ": " + text);
    // The low three bits hold the button set. Masking drops the icon and other style bits, which
    // would spoil the comparison with YesNo and YesNoCancel.
    const int buttons = style & 7;
    if (buttons == platform::style::YesNo || buttons == platform::style::YesNoCancel) return platform::answer::No;
    return platform::ScriptedPrompts::DefaultAnswer(style);
}

}  // namespace

int SectionBox(const std::string& text, int style, const std::string& title) {
    if (!Section.Hidden()) return platform::CurrentPrompts().MsgBox(text, style, title);
    return Quietly(text, style, title);
}

bool SectionUnattended() {
    return Section.Hidden() || Modes.quiet() || Modes.BatchActive || Modes.TimerActive;
}

int SectionOpenBox(const std::string& text, int style, const std::string& title) {
    if (!SectionUnattended()) return platform::CurrentPrompts().MsgBox(text, style, title);
    return Quietly(text, style, title);
}

}  // namespace velt
