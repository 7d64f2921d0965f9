#include "core/InputPrompt.h"

#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

bool WholeNumber(const std::string& text) {
    const std::string t = vb::Trim(text);
    if (t.empty()) return true;
    std::size_t i = t[0] == '-' || t[0] == '+' ? 1 : 0;
    if (i == t.size()) return false;
    for (; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

}  // namespace

InputWindowHook& InputWindow() {
    static InputWindowHook window;
    return window;
}

std::optional<std::string> AskInputByPrompts(const InputRequest& request) {
    platform::Prompts& prompts = platform::CurrentPrompts();
    if (request.ModeMSG == "Password") return prompts.PasswordBox(request.label, request.caption);
    for (;;) {
        std::optional<std::string> typed = prompts.InputBox(request.label, request.caption, request.initial);
        // Closed without OK: without Cancel that is OK on the text the box started with.
        if (!typed) return request.noCancel ? std::optional<std::string>(request.initial) : std::nullopt;
        if (!request.numeric || WholeNumber(*typed)) return typed;
        prompts.MsgBox("Only integers can be used for this value." + std::string(vb::CrLf2) + "Do not use character values.",
                       platform::style::OKOnly, "Enter a different value");
    }
}

std::optional<std::string> AskInput(const InputRequest& request) {
    const bool noCancel = request.noCancel || request.OtherMSG == "NoCancel";
    // A prompt without Cancel would hold a batch, timer, scan or merge run for ever: nobody is
    // there to answer it, so its preset is the answer, and the log says so.
    if (noCancel && Modes.unattended()) {
        LogCheck("InputForm:" + request.caption + ": unattended, answered " + request.initial);
        return request.initial;
    }
    std::optional<std::string> answer = InputWindow() ? InputWindow()(request) : AskInputByPrompts(request);
    Words.OtherMSG = "Activate";
    if (!answer && noCancel) return request.initial;
    return answer;
}

}  // namespace velt
