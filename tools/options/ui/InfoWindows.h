#pragma once
// The small information windows: the About box AboutVelt (registered as "AboutVELT", the name
// its openers use) and the mouse and keyboard shortcuts window Shortcuts.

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

    QLabel* Label1 = nullptr;  // the program's name and version + " for Windows"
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

void RegisterInfoWindows();

}  // namespace velt
