#pragma once
// Corvel, the merge utility's only top-level window: every merge setting on screen, Start
// Merge / Stop Timer, the one-second timer Timer1 that runs the merge cycles, the countdown,
// the result line and the hand-over of the result to the main program as a time-section.
// The window is the merge cycle's host (MergeHost): its four progress panels, its controls,
// its status line, the transfer window and the end of the program.

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "merge/CorvelRules.h"
#include "merge/MergeState.h"
#include "platform/Forms.h"
#include "platform/Prompts.h"

namespace velt {

class CorvelForm : public platform::Form, public MergeHost {
    Q_OBJECT
public:
    CorvelForm();

    // ---- Set before Load -----------------------------------------------------------------
    std::string CommandLine;  // the program's arguments joined by blanks
    // Seconds on a steady clock; the schedule reads elapsed time from it.
    std::function<double()> Clock;
    // The program's folders (VELTWIN.Initialize of this program).
    std::function<void()> Initialize;
    // Ends the program with an exit status (the window is already cleared).
    std::function<void(int status)> EndCorvel;

    // ---- Controls --------------------------------------------------------------------------
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr,
              *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr, *Check3 = nullptr, *Check4 = nullptr, *Check5 = nullptr,
              *Check6 = nullptr, *Check7 = nullptr, *Check8 = nullptr, *Check9 = nullptr, *Check10 = nullptr,
              *Check11 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr,
                *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr,
                *Command11 = nullptr, *Command12 = nullptr, *Command13 = nullptr, *Command14 = nullptr,
                *Command15 = nullptr;
    std::vector<QPushButton*> Command5;  // 0 Save Changes .. 4 Video
    QScrollBar *VScroll1 = nullptr, *VScroll2 = nullptr, *VScroll3 = nullptr, *VScroll4 = nullptr, *VScroll5 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    std::vector<QLabel*> Label7;  // 0 .. 14; 12 is the status line
    QGroupBox *FrameInput = nullptr, *FrameOutput = nullptr, *FrameTimer = nullptr, *FrameOptions = nullptr;
    QWidget* Frame4 = nullptr;  // the progress strip
    QProgressBar *SSPanel1 = nullptr, *SSPanel2 = nullptr, *SSPanel3 = nullptr, *SSPanel4 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* HoursAnd = nullptr;
    QLabel* MinutesLabel = nullptr;

    // ---- Run-time state --------------------------------------------------------------------
    bool SettingsChanged = false;
    bool StartedByCommand = false;
    bool MergeRunning = false;
    MergeSchedule Schedule;
    // The start failed (a hand-over problem); the program is ending.
    bool StartFailed() const { return startFailed_; }

    // ---- Events ----------------------------------------------------------------------------
    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_Unload(int& Cancel) override;
    void Check_Click(QCheckBox* box);
    void Check11_Click();
    void PickFolder(int button);  // 1, 2, 3, 7 or 14
    void TestPath(int row);       // 8 temperature, 9 wind
    void FtpSettings(const std::string& kind);
    void Command13_Click();
    void Command4_Click();
    void Command5_MouseDown(int index, int button);
    void Command6_Click();
    void Pattern_Change(QLineEdit* box);
    // Validate: false keeps the focus in the box (the entry was refused).
    bool Pattern_Validate(QLineEdit* box);
    bool Mask_Validate(QLineEdit* box);
    void Scroll_Change(QScrollBar* bar);
    void Timer1_Timer();

    void ShowMergeSettings();
    void ShowMergeResult();
    void TimerControls();
    void EnableChecks5();

    // ---- MergeHost ---------------------------------------------------------------------------
    void SetFlood(int panel, int percent) override;
    void EnableMergeControls(bool enabled) override;
    void StatusText(const std::string& text) override;
    void ShowTransferWindow() override;
    void EndProgram() override { endRequested_ = true; }
    bool PersonWatches() const override { return !Unattended(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // A restored window resizes too: its caption comes back.
    void changeEvent(QEvent* e) override;

private:
    void Build();
    bool Unattended() const;
    // Whether a pattern or mask box loses the focus to another control of this window.
    bool FocusMovesWithin(const QFocusEvent* e) const;
    void Finish(int status);
    void StopAfterSetUpProblem();
    void SetStatusTop(int twips);

    platform::Prompts* personPrompts_ = nullptr;  // the prompts outside a quiet cycle
    bool startFailed_ = false;
    bool endRequested_ = false;
    bool finishing_ = false;
    bool showing_ = false;  // the controls are being filled from the settings
    int lastState_ = platform::windowstate::Normal;
    std::string acceptedTemp_, acceptedWind_;
};

// The caption of the window.
inline constexpr const char* kCorvelCaption = "  Corvel Utility";

}  // namespace velt
