#pragma once
// The Qt implementation of Prompts: real message boxes and dialogs for the window program.
// The boxes and dialogs are built by factory functions, so tests inspect them without
// showing them. Texts arrive as Windows-1252 bytes; paths are the file system's bytes.

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QStringList>
#include <memory>

#include "platform/Prompts.h"

class QWidget;

namespace platform {

class QtPrompts : public Prompts {
public:
    // parent: the window the dialogs belong to (nullptr: the active window).
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}

    // Shows the box; a Help button opens the box's help topic and leaves the box up.
    int MsgBox(const MessageBoxRequest& r) override;
    using Prompts::MsgBox;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> PasswordBox(const std::string& prompt, const std::string& title) override;
    std::vector<std::string> OpenFiles(const FileDialogRequest& r) override;
    std::optional<std::string> SaveFile(const FileDialogRequest& r) override;
    std::optional<std::string> BrowseFolder(const std::string& prompt, const std::string& startFolder) override;
    std::optional<long> ChooseColor(long initial) override;
    std::optional<FontChoice> ChooseFont(const FontChoice& initial) override;
    std::optional<PrinterChoice> ChoosePrinter(const PrinterChoice& initial) override;

    // The box of a request: buttons, icon and default button of its style number, title
    // (the program's name when empty), text, and a Help button when the style asks for one.
    static std::unique_ptr<QMessageBox> BuildMessageBox(const MessageBoxRequest& r, QWidget* parent = nullptr);
    // The answer code of a box's button: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
    static int AnswerOf(QMessageBox::StandardButton b);
    static std::unique_ptr<QInputDialog> BuildInputBox(const std::string& prompt, const std::string& title,
                                                       const std::string& defaultText, QWidget* parent = nullptr);
    // The input box of PasswordBox: "*" for each typed character.
    static std::unique_ptr<QInputDialog> BuildPasswordBox(const std::string& prompt, const std::string& title,
                                                          QWidget* parent = nullptr);
    // An open (single or multi-select) or save dialog for a request.
    static std::unique_ptr<QFileDialog> BuildFileDialog(const FileDialogRequest& r, bool save,
                                                        QWidget* parent = nullptr);
    // The printer the print set-up dialog opens on for a choice, and the choice the dialog
    // leaves on it: printer, orientation, copies and paper.
    static std::unique_ptr<QPrinter> BuildPrinterChoice(const PrinterChoice& initial);
    static PrinterChoice ChosenPrinter(const QPrinter& printer);

private:
    QWidget* parent() const;
    QWidget* parent_;
};

// The old filter string "Text files (*.txt)|*.txt|All files (*.*)|*.*" as Qt's filters
// ("Text files (*.txt)", "All files (*)"); several patterns "*.a;*.b" become "*.a *.b".
QStringList QtFileFilters(const std::string& oldFilter);

}  // namespace platform
