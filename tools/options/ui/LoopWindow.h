#pragma once
// The sounding loop options MovieLoop (" Sounding Loop Options"): the hold time of each
// image, skipping bad soundings, keeping the first sounding's scale and looping continuously.
// Every change is in force at once; there is no OK or Cancel. The loop flag LoopContinuous is
// the sequencer's Sequencing.LoopForward, held in memory and on at every start.

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "platform/Forms.h"

namespace velt {

class MovieLoop : public platform::Form {
    Q_OBJECT
public:
    MovieLoop();
    void Form_Load() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    QCheckBox* SSCheck1 = nullptr;  // Skiploop
    QCheckBox* SSCheck2 = nullptr;  // LoopNoReScaling
    QCheckBox* SSCheck3 = nullptr;  // LoopContinuous
    QPushButton* SSCommand1 = nullptr;  // hold time up
    QPushButton* SSCommand2 = nullptr;  // hold time down
    QLabel* Label4 = nullptr;  // the hold time
    QLabel* Label5 = nullptr;  // loop requirements, or the scroll bar's keys in scan mode
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;  // the scale note
    QLabel* KeyPicture[3] = {};  // the keys of Label1..Label3, each on its legend's row

    void ShowHoldTime();
};

// The line the loop window shows for a hold time, and the whole tenths it stores.
std::string HoldTimeText(float seconds);

void RegisterLoopWindow();

}  // namespace velt
