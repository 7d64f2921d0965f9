#pragma once
// The prompts of a run that nobody watches (no display, or an unattended batch or timer run):
// every question gets the answer nobody's pressing a button gives (the box's default button,
// a cancelled dialog), and every message box and question is printed to the error stream so
// that the text is not lost. A box given again and again in a row (a reader's notice for each
// line of a file that has it) is printed once, followed by how many times it came, so that a
// long file does not bury the rest of the run's output.

#include <cstdio>

#include "platform/Prompts.h"

namespace velt {

class ConsolePrompts : public platform::ScriptedPrompts {
public:
    explicit ConsolePrompts(std::FILE* out = stderr) : platform::ScriptedPrompts(false), out_(out) {}

    int MsgBox(const platform::MessageBoxRequest& r) override;
    using platform::ScriptedPrompts::MsgBox;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> PasswordBox(const std::string& prompt, const std::string& title) override;

    // Says how many times the last box came when it came more than once; before the run's own
    // report, so that the count stands next to its box.
    void Flush();
    ~ConsolePrompts() override { Flush(); }

private:
    void Print(const std::string& title, const std::string& text);
    std::FILE* out_;
    std::string last_;   // the last box printed (style, title and text), empty after a question
    long repeats_ = 0;   // the times it came again, not printed
};

}  // namespace velt
