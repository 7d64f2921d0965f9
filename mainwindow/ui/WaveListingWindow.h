#pragma once
// The downrange listing "WaveListing": the shown wave's station, mountain and wave lines and
// its vertical velocity at regular distances downrange, written to WaveListing.dat and shown
// as the file holds it; printed and saved as a whole.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "analysis/DownrangeListing.h"
#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kWaveListingForm = "WaveListing";

class WaveListing : public platform::Form {
    Q_OBJECT
public:
    WaveListing();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_Resize() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

    // Writes the listing file from the start and shows it.
    void WriteWaveListing();
    // False, with the message, when a box holds a bad value.
    bool CheckListingRange();

    void SSCommand1_Click();  // Update Listing
    void mnuPrint_Click();
    void mnuSave_Click();

    // The shown text as the file holds it (CR LF line ends).
    std::string TextBytes() const;

    QWidget* SSPanel1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QLineEdit *RTB1 = nullptr, *RTB2 = nullptr, *RTB3 = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label6 = nullptr;
    QPlainTextEdit* RichTextBox1 = nullptr;
    QAction *mnuPrint = nullptr, *mnuSave = nullptr, *mnuClose = nullptr;

private:
    bool InRangeBox() const;
    WaveListingHandOver handOver_;
    float ListStart = 0, ListEnd = 25, ListInterval = 1;
    bool loading_ = false;
    // Enter was pressed in one of the three boxes: its release checks them. The release of the
    // Enter that closed a message box reaches the window without the press, and checks nothing.
    bool enterPressed_ = false;
};

void RegisterWaveListing();

}  // namespace velt
