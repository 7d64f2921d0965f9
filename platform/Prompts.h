#pragma once
// Every modal question the program asks goes through one Prompts object: message boxes,
// input boxes, file, folder, colour, font and printer pickers. The window program installs
// the Qt implementation; tests, batch and timer runs install a scripted one that answers from
// a queue and records what was asked, so nothing ever waits for a person who is not there.
// Texts are Windows-1252 bytes, as everywhere in the logic; the Qt side converts.

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// Message-box style numbers: buttons + icon + default button (+ help button).
namespace style {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
inline constexpr int HelpButton = 16384;
}  // namespace style

// Answers of a message box.
namespace answer {
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace answer

struct MessageBoxRequest {
    std::string text;
    int style = 0;
    std::string title;
    std::string helpFile;  // for a box with a Help button
    int helpContext = 0;
};

struct FileDialogRequest {
    std::string title;
    // The old filter form "Text files (*.txt)|*.txt|All files (*.*)|*.*".
    std::string filter;
    int filterIndex = 1;
    std::string initialFolder;
    std::string fileName;  // proposed name
    bool multiSelect = false;
    bool overwritePrompt = true;  // save dialogs
    // Where an open dialog leaves the number (1, 2, ...) of the file type that was chosen when
    // the user picked a file, so that the next dialog can start with it. Untouched when null or
    // when the dialog is cancelled.
    int* chosenFilterIndex = nullptr;
};

struct FontChoice {
    std::string name = "Arial";
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct PrinterChoice {
    std::string printerName;
    bool landscape = false;
    int copies = 1;
    // The paper as the print system names it ("Letter", "A4"); empty: the printer's own paper.
    std::string paper;
};

class Prompts {
public:
    virtual ~Prompts() = default;
    // Shows a message box; returns the answer code (1 OK, 2 Cancel, 6 Yes, 7 No, ...).
    virtual int MsgBox(const MessageBoxRequest& r) = 0;
    int MsgBox(const std::string& text, int style = 0, const std::string& title = {}) {
        return MsgBox(MessageBoxRequest{text, style, title, {}, 0});
    }
    // Input box: the typed text, or nothing when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // An input box for a password: its text box shows "*" for each typed character. The typed
    // text, or nothing when cancelled. An implementation that cannot hide the text asks with
    // its ordinary input box.
    virtual std::optional<std::string> PasswordBox(const std::string& prompt, const std::string& title) {
        return InputBox(prompt, title, {});
    }
    // Open dialog: the chosen paths (several when multi-select), empty when cancelled.
    virtual std::vector<std::string> OpenFiles(const FileDialogRequest& r) = 0;
    virtual std::optional<std::string> SaveFile(const FileDialogRequest& r) = 0;
    // Folder picker: the folder, or nothing when cancelled.
    virtual std::optional<std::string> BrowseFolder(const std::string& prompt, const std::string& startFolder) = 0;
    // Colour picker on RGB values as the settings store them (R + 256 G + 65536 B).
    virtual std::optional<long> ChooseColor(long initial) = 0;
    virtual std::optional<FontChoice> ChooseFont(const FontChoice& initial) = 0;
    virtual std::optional<PrinterChoice> ChoosePrinter(const PrinterChoice& initial) = 0;
    // Whether a person sees the questions and chooses the answers. False where nobody can (a run
    // nobody attends, a start without a display): every box then takes its default button,
    // which nobody chose, so a question whose default lets doubtful data through is better not
    // asked there at all.
    virtual bool PersonAnswers() const { return true; }
};

// The prompts now in use: the scripted one (strict) until a window program installs its own.
Prompts& CurrentPrompts();
// Installs p (not owned) and returns the previous one; nullptr goes back to the default.
Prompts* SetPrompts(Prompts* p);

// One question as it was asked, for tests and for the batch log.
struct AskedQuestion {
    std::string kind;   // "MsgBox", "InputBox", "OpenFiles", "SaveFile", "BrowseFolder", ...
    std::string text;   // the message, prompt or dialog title
    std::string title;
    int style = 0;
};

// A question no answer was queued for.
class UnexpectedPrompt : public std::logic_error {
public:
    explicit UnexpectedPrompt(const AskedQuestion& q)
        : std::logic_error("unexpected " + q.kind + ": \"" + q.text + "\" (title \"" + q.title + "\")"), question(q) {}
    AskedQuestion question;
};

// Answers from a queue and records every question. In strict mode a question without a
// queued answer throws UnexpectedPrompt naming its text (a test fails); otherwise it gets the
// default answer (the box's default button, a cancelled dialog), as unattended runs need.
class ScriptedPrompts : public Prompts {
public:
    explicit ScriptedPrompts(bool strict = true) : strict_(strict) {}

    // Queue answers in the order the questions will come.
    ScriptedPrompts& answer(int code);
    ScriptedPrompts& answerText(std::optional<std::string> text);
    // An open dialog's answer; filterIndex (1, 2, ...) is the file type the user leaves chosen,
    // 0 keeps the one the dialog started with.
    ScriptedPrompts& answerFiles(std::vector<std::string> paths, int filterIndex = 0);
    ScriptedPrompts& answerFolder(std::optional<std::string> folder);
    ScriptedPrompts& answerColor(std::optional<long> rgb);
    // The printer dialog's choice (nothing: cancelled).
    ScriptedPrompts& answerPrinter(std::optional<PrinterChoice> choice);

    const std::vector<AskedQuestion>& asked() const { return asked_; }
    // The texts of the message boxes asked, in order.
    std::vector<std::string> messages() const;
    bool pending() const { return !queue_.empty(); }
    void clear() {
        asked_.clear();
        queue_.clear();
    }

    int MsgBox(const MessageBoxRequest& r) override;
    using Prompts::MsgBox;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    // Asked as "PasswordBox"; answered from the queued texts (answerText).
    std::optional<std::string> PasswordBox(const std::string& prompt, const std::string& title) override;
    std::vector<std::string> OpenFiles(const FileDialogRequest& r) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& r) override;
    std::optional<std::string> BrowseFolder(const std::string& prompt, const std::string& startFolder) override;
    std::optional<long> ChooseColor(long initial) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial) override;
    std::optional<PrinterChoice> ChoosePrinter(const PrinterChoice& initial) override;

    // The answer a box gives when nobody is there to press a button: its default button.
    static int DefaultAnswer(int style);

private:
    struct Queued {
        std::string kind;
        int code = 0;
        std::optional<std::string> text;
        std::vector<std::string> files;
        std::optional<long> rgb;
        std::optional<PrinterChoice> printer;
    };
    std::optional<Queued> take(const AskedQuestion& q, const char* kind);

    bool strict_;
    std::deque<Queued> queue_;
    std::vector<AskedQuestion> asked_;
};

// Installs a ScriptedPrompts for the lifetime of a scope (tests, unattended runs).
class ScopedPrompts {
public:
    explicit ScopedPrompts(Prompts& p) : previous_(SetPrompts(&p)) {}
    ~ScopedPrompts() { SetPrompts(previous_); }
    ScopedPrompts(const ScopedPrompts&) = delete;
    ScopedPrompts& operator=(const ScopedPrompts&) = delete;

private:
    Prompts* previous_;
};

}  // namespace platform
