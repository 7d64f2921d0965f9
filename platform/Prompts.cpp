/*
 * Routes questions to the installed object, or to one shared strict instance when none is
 * installed, and answers them from a queue. The answer methods append entries tagged with a kind.
 * The question methods build a record and pass it to take(), which logs it and hands out the front
 * entry if the kinds agree. With no matching entry take() throws in strict mode; otherwise the
 * caller falls back to the default button or to a cancel.
 */
#include "platform/Prompts.h"

namespace platform {

namespace {
ScriptedPrompts& DefaultPrompts() {
    static ScriptedPrompts strict(true);
    return strict;
}
Prompts* g_current = nullptr;
}  // namespace

Prompts& CurrentPrompts() { return g_current ? *g_current : DefaultPrompts(); }

Prompts* SetPrompts(Prompts* p) {
    Prompts* old = g_current;
    g_current = p;
    return old;
}

ScriptedPrompts& ScriptedPrompts::answer(int code) {
    queue_.push_back(Queued{"MsgBox", code, {}, {}, {}, {}});
    return *this;
}

// An empty optional scripts a cancelled box, while an empty string scripts an OK with nothing
// typed.
ScriptedPrompts& ScriptedPrompts::answerText(std::optional<std::string> text) {
    queue_.push_back(Queued{"InputBox", 0, std::move(text), {}, {}, {}});
    return *this;
}

// The kind "Files" serves both OpenFiles and SaveFile, and the filter index travels in the code
// field. An empty list scripts a cancel.
ScriptedPrompts& ScriptedPrompts::answerFiles(std::vector<std::string> paths, int filterIndex) {
    queue_.push_back(Queued{"Files", filterIndex, {}, std::move(paths), {}, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerFolder(std::optional<std::string> folder) {
    queue_.push_back(Queued{"BrowseFolder", 0, std::move(folder), {}, {}, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerColor(std::optional<long> rgb) {
    queue_.push_back(Queued{"ChooseColor", 0, {}, {}, rgb, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerPrinter(std::optional<PrinterChoice> choice) {
    Queued q{"ChoosePrinter", 0, {}, {}, std::nullopt, std::move(choice)};
    queue_.push_back(std::move(q));
    return *this;
}

std::vector<std::string> ScriptedPrompts::messages() const {
    std::vector<std::string> out;
    for (const auto& q : asked_)
        if (q.kind == "MsgBox") out.push_back(q.text);
    return out;
}

// The question is recorded before the queue is looked at, so asked() also holds one that goes on
// to throw. Only the front entry is tried: an entry of another kind stays there, and the ones
// behind it are not searched.
std::optional<ScriptedPrompts::Queued> ScriptedPrompts::take(const AskedQuestion& q, const char* kind) {
    asked_.push_back(q);
    if (!queue_.empty() && queue_.front().kind == kind) {
        Queued a = queue_.front();
        queue_.pop_front();
        return a;
    }
    if (strict_) {
        // A copy takes the hint about the next queued kind, so the record in asked_ keeps its
        // plain kind.
        AskedQuestion shown = q;
        if (!queue_.empty()) shown.kind += " (the next queued answer is for " + queue_.front().kind + ")";
        throw UnexpectedPrompt(shown);
    }
    return std::nullopt;
}

int ScriptedPrompts::DefaultAnswer(int style) {
    int buttons = style & 7;
    int def = (style & 768) / 256;  // 0, 1 or 2: which button is the default
    // Shorter sets repeat their last button, so a third-button default on Yes/No still gives No.
    // Example: style 292 (4 + 32 + 256) has set 4 and default 1, which gives No, 7.
    static const int kButtons[6][3] = {
        {answer::OK, answer::OK, answer::OK},
        {answer::OK, answer::Cancel, answer::Cancel},
        {answer::Abort, answer::Retry, answer::Ignore},
        {answer::Yes, answer::No, answer::Cancel},
        {answer::Yes, answer::No, answer::No},
        {answer::Retry, answer::Cancel, answer::Cancel},
    };
    if (buttons > 5) buttons = 0;
    return kButtons[buttons][def];
}

int ScriptedPrompts::MsgBox(const MessageBoxRequest& r) {
    auto a = take(AskedQuestion{"MsgBox", r.text, r.title, r.style}, "MsgBox");
    return a ? a->code : DefaultAnswer(r.style);
}

std::optional<std::string> ScriptedPrompts::InputBox(const std::string& prompt, const std::string& title,
                                                     const std::string&) {
    auto a = take(AskedQuestion{"InputBox", prompt, title, 0}, "InputBox");
    return a ? a->text : std::nullopt;
}

std::optional<std::string> ScriptedPrompts::PasswordBox(const std::string& prompt, const std::string& title) {
    // Logged as a password question but matched against "InputBox", the kind answerText queues.
    auto a = take(AskedQuestion{"PasswordBox", prompt, title, 0}, "InputBox");
    return a ? a->text : std::nullopt;
}

std::vector<std::string> ScriptedPrompts::OpenFiles(const FileDialogRequest& r) {
    auto a = take(AskedQuestion{"OpenFiles", r.title, r.filter, 0}, "Files");
    if (!a) return {};
    // A scripted index of 0 reports the index the request came with; a cancel leaves the caller's
    // number alone.
    if (r.chosenFilterIndex && !a->files.empty()) *r.chosenFilterIndex = a->code > 0 ? a->code : r.filterIndex;
    return a->files;
}

std::optional<std::string> ScriptedPrompts::SaveFile(const FileDialogRequest& r) {
    auto a = take(AskedQuestion{"SaveFile", r.title, r.filter, 0}, "Files");
    if (!a || a->files.empty()) return std::nullopt;
    return a->files.front();
}

std::optional<std::string> ScriptedPrompts::BrowseFolder(const std::string& prompt, const std::string&) {
    auto a = take(AskedQuestion{"BrowseFolder", prompt, {}, 0}, "BrowseFolder");
    return a ? a->text : std::nullopt;
}

std::optional<long> ScriptedPrompts::ChooseColor(long) {
    auto a = take(AskedQuestion{"ChooseColor", {}, {}, 0}, "ChooseColor");
    return a ? a->rgb : std::nullopt;
}

// No answer method queues this kind, so a strict object throws here and a lenient one reports a
// cancel.
std::optional<FontChoice> ScriptedPrompts::ChooseFont(const FontChoice&) {
    take(AskedQuestion{"ChooseFont", {}, {}, 0}, "ChooseFont");
    return std::nullopt;
}

std::optional<PrinterChoice> ScriptedPrompts::ChoosePrinter(const PrinterChoice&) {
    auto a = take(AskedQuestion{"ChoosePrinter", {}, {}, 0}, "ChoosePrinter");
    return a ? a->printer : std::nullopt;
}

}  // namespace platform
