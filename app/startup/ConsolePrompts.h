#pragma once
// The prompts of a run that nobody watches (no display, or an unattended batch or timer run):
// every question gets the answer nobody's pressing a button gives (the box's default button,
// a cancelled dialog), and every message box and question is printed to the error stream so
// that the text is not lost. A box given again and again in a row (a reader's notice for each
// line of a file that has it) is printed once, followed by how many times it came, so that a
// long file does not bury the rest of the run's output.

#include <cstdio>

#include "core/StartupState.h"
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
    // The boxes are printed and answered with their default buttons: nobody answers them.
    bool PersonAnswers() const override { return false; }

    // Says how many times the last box came when it came more than once; before the run's own
    // report, so that the count stands next to its box.
    void Flush();
    ~ConsolePrompts() override { Flush(); }

    // A box's title and text as a box of this run prints them.
    void Print(const std::string& title, const std::string& text);

private:
    std::FILE* out_;
    std::string last_;   // the last box printed (style, title and text), empty after a question
    long repeats_ = 0;   // the times it came again, not printed
};

// Boxes and questions for a person, each box's text printed too as the console prints it: the
// command line's errors, which whoever started the program from a terminal or a script reads
// there, while a person at the screen answers the box. An FTP list run is nobody's from the
// moment its command line names it: its box (a list that cannot be read) would wait for nobody,
// and is printed only, as without a display.
class EchoedPrompts : public platform::Prompts {
public:
    EchoedPrompts(platform::Prompts& shown, ConsolePrompts& console) : shown_(shown), console_(console) {}
    bool PersonAnswers() const override { return shown_.PersonAnswers(); }

    int MsgBox(const platform::MessageBoxRequest& r) override {
        if (Start.FtpRun) return console_.MsgBox(r);
        console_.Print(r.title, r.text);
        return shown_.MsgBox(r);
    }
    using platform::Prompts::MsgBox;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        return shown_.InputBox(prompt, title, defaultText);
    }
    std::optional<std::string> PasswordBox(const std::string& prompt, const std::string& title) override {
        return shown_.PasswordBox(prompt, title);
    }
    std::vector<std::string> OpenFiles(const platform::FileDialogRequest& r) override { return shown_.OpenFiles(r); }
    std::optional<std::string> SaveFile(const platform::FileDialogRequest& r) override { return shown_.SaveFile(r); }
    std::optional<std::string> BrowseFolder(const std::string& prompt, const std::string& startFolder) override {
        return shown_.BrowseFolder(prompt, startFolder);
    }
    std::optional<long> ChooseColor(long initial) override { return shown_.ChooseColor(initial); }
    std::optional<platform::FontChoice> ChooseFont(const platform::FontChoice& initial) override {
        return shown_.ChooseFont(initial);
    }
    std::optional<platform::PrinterChoice> ChoosePrinter(const platform::PrinterChoice& initial) override {
        return shown_.ChoosePrinter(initial);
    }

private:
    platform::Prompts& shown_;
    ConsolePrompts& console_;
};

}  // namespace velt
