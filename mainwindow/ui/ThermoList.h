#pragma once
// ThermoList, " Custom Data Display Selector": the window of the selection logic in
// mainwindow/DataDisplaySelector.h. It shows the logic's lists, options panel and layout, and
// hands every user action to it; what the logic changes (selections, option buttons) is put
// back with the widgets' signals blocked, so that only the logic decides which click actions
// run. Always shown modally.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>
#include <map>
#include <string>

#include "platform/Forms.h"

namespace velt {

class ThermoList : public platform::Form {
    Q_OBJECT
public:
    ThermoList();
    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;

    QListWidget *List1 = nullptr, *List2 = nullptr, *List3 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *SSPanel2 = nullptr;
    // SSCommand1 ">>", 2 ">", 3 "<<", 4 "<" (Column 1); 13 ">", 14 ">>", 15 "<", 16 "<<"
    // (Column 2); 5 "Down", 6 "Up", 7 "OK", 8 "Alerts", 9 severe table, 10 classic view,
    // 11 "Options", 12 "Columns", 17 "Video", 18 "Configure".
    std::map<int, QPushButton*> SSCommand;
    QCheckBox* SSCheck1 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    std::map<std::string, QWidget*> Frames;          // Frame1 .. Frame19
    std::map<std::string, QRadioButton*> Options;   // Option1 .. Option22
    QToolButton *SpinButton2Down = nullptr, *SpinButton2Up = nullptr;

    // A user's click on entry pos of a list (0 Choices, 1 Column 1, 2 Column 2): the list takes
    // the focus, the entry becomes the only one selected, the click action runs.
    void ClickEntry(int list, int pos);
    // Puts the logic's state into the widgets.
    void Refresh();

protected:
    // A list that takes the focus runs its focus action.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QListWidget* ListWidget(int list) const;
    void Act(const std::function<void()>& action);
    void Close();
    bool refreshing_ = false;
};

// Registers the window and installs it where the program opens it.
void RegisterThermoList();
// Shows the window modally.
void ShowThermoList();

}  // namespace velt
