#pragma once
// InputForm, the general one-value prompt: a caption, a prompt label, one text field (a second
// one in "2nd line" mode), OK and Cancel, and a spin button for the thermogram height. The
// request's mode words size it and decide what it accepts; the answer is left for the caller.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>
#include <string>

#include "core/InputPrompt.h"
#include "platform/Forms.h"

namespace velt {

class InputForm : public platform::Form {
    Q_OBJECT
public:
    InputForm();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    QLabel *Label1, *Label2;
    QLineEdit *Text1, *Text2;
    QPushButton *Command1, *Command2;
    QToolButton *UpDown1Up, *UpDown1Down;  // the spin button's halves

    // The request the next load shows.
    static InputRequest Pending;
    // A$ after the close: nothing when cancelled.
    std::optional<std::string> answer;

    void Command1_Click();
    void Text1_Enter();
    void Cancel();
    void Spin(int step);

private:
    void Close(std::optional<std::string> a);
    InputRequest r_;
};

// Registers the window and installs it as the program's input prompt.
void RegisterInputForm();

}  // namespace velt
