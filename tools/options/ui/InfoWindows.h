#pragma once
// The small information windows: the About box AboutVelt (registered as "AboutVELT", the name
// its openers use), the mouse and keyboard shortcuts window Shortcuts, and the main program's
// empty window MessagePix.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "platform/Forms.h"

namespace velt {

class AboutVelt : public platform::Form {
    Q_OBJECT
public:
    AboutVelt();
    void Form_Load() override;

    QLabel* Label1 = nullptr;  // the program's name and version + " for " + the platform's name ("Linux")
    QLabel* Image1 = nullptr;  // velt.ico of the program folder
    QPushButton* Command1 = nullptr;
};

class Shortcuts : public platform::Form {
    Q_OBJECT
public:
    Shortcuts();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    QLabel* Label1 = nullptr;
    QCheckBox* ShortCutCheck = nullptr;
};

// The shortcut text of the window, as its fifteen lines are joined.
std::string ShortcutText();

inline constexpr int kAboutHeight = 8550;  // twips

namespace tools {
// The main program's MessagePix: an empty window (caption "Form1", 4650 by 3090 twips, placed
// by the system) that the start-up creates without showing it. The merge utility's window of
// the same name, its wind-speed colour bar, is another window of its own program.
class MessagePix : public platform::Form {
    Q_OBJECT
public:
    MessagePix();
    // Takes nothing, gives nothing and does nothing: the start-up's call only creates the
    // window.
    void GetSpeedInfo() {}
};
inline constexpr int kMessagePixWidth = 4650, kMessagePixHeight = 3090;  // twips
}  // namespace tools

// The start-up's MessagePix.GetSpeedInfo: the window loaded, not shown.
void MessagePixGetSpeedInfo();

void RegisterInfoWindows();

}  // namespace velt
