#pragma once
// The prompts of a run that nobody watches (no display, or an unattended batch or timer run):
// every question gets the answer nobody's pressing a button gives (the box's default button,
// a cancelled dialog), and every message box and question is printed to the error stream so
// that the text is not lost.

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

private:
    void Print(const std::string& title, const std::string& text);
    std::FILE* out_;
};

}  // namespace velt
