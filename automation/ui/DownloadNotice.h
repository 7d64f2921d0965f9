#pragma once
// DownloadNotice: the 60-second notice the minute timer shows before it disturbs a sounding
// with unsaved changes. It counts down by its own one-second timer and continues by itself at
// the end; "Cancel Download" leaves "cancel timer" in MSG. Its close box only beeps.

#include <QLabel>
#include <QPushButton>

#include "platform/Events.h"
#include "platform/Forms.h"

namespace velt {

class DownloadNotice : public platform::Form {
    Q_OBJECT
public:
    DownloadNotice();
    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void Timer1_Timer();
    void Continue_Click();  // "Continue Download"
    void Cancel_Click();    // "Cancel Download"

    QLabel* Label1 = nullptr;  // the file that is ready
    QLabel* Label2 = nullptr;  // the countdown
    QLabel* Label3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    platform::Timer* Timer1 = nullptr;
    int counter = 0;

private:
    bool closing_ = false;
};

// Shows the notice modally and answers its word ("cancel timer" or empty).
std::string ShowDownloadNotice();

}  // namespace velt
