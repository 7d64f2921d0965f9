#include "app/startup/ConsolePrompts.h"

#include "platform/Text1252.h"

#include <string>

namespace velt {

namespace {

// The text with its CR LF, CR and LF line ends as the terminal's.
std::string Lines(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

void ConsolePrompts::Flush() {
    if (repeats_ > 0) {
        std::fprintf(out_, "velt: the message above came %ld times in all; it is printed once.\n", repeats_ + 1);
        std::fflush(out_);
    }
    repeats_ = 0;
}

void ConsolePrompts::Print(const std::string& title, const std::string& text) {
    Flush();
    last_.clear();
    const std::string head = title.empty() ? std::string("velt") : "velt: " + platform::ShownUtf8(title);
    std::fprintf(out_, "%s\n%s\n", head.c_str(), Lines(platform::ShownUtf8(text)).c_str());
    std::fflush(out_);
}

int ConsolePrompts::MsgBox(const platform::MessageBoxRequest& r) {
    const std::string box = std::to_string(r.style) + '\n' + r.title + '\n' + r.text;
    if (!last_.empty() && box == last_) {
        ++repeats_;
    } else {
        Print(r.title, r.text);
        last_ = box;
    }
    return ScriptedPrompts::MsgBox(r);
}

std::optional<std::string> ConsolePrompts::InputBox(const std::string& prompt, const std::string& title,
                                                    const std::string& defaultText) {
    Print(title, prompt + "\n(not answered: nobody can answer in this run)");
    return ScriptedPrompts::InputBox(prompt, title, defaultText);
}

std::optional<std::string> ConsolePrompts::PasswordBox(const std::string& prompt, const std::string& title) {
    Print(title, prompt + "\n(not answered: nobody can answer in this run)");
    return ScriptedPrompts::PasswordBox(prompt, title);
}

}  // namespace velt
