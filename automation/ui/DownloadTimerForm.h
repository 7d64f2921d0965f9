#pragma once
// DownloadTimerForm, the Batch & Timer window ("  Batch & Timer Processing Options"): edits the
// batch and timer settings on four tabs and starts a run; in timer mode it stays open,
// minimised, and its one-second Timer1 drives the minute timer.
//
// The text boxes' validate events are the Leave* methods: false keeps the focus in the box
// (a message has been shown). Change events are the *_Change methods.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <string>

#include "platform/Events.h"
#include "platform/Forms.h"

namespace velt {

struct TimerDisplayTexts;

class DownloadTimerForm : public platform::Form {
    Q_OBJECT
public:
    DownloadTimerForm();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

    void SetControls();
    void AutoMergeSet(bool enabled);
    void SoundingramSet(bool soundingram);
    void ActivateDisplays();
    void ShowDataOptions();
    void CloseFilename();
    void OpenFileNameR();
    void DumpOptions();
    void ShowTimerTexts(const TimerDisplayTexts& t);

    // Buttons.
    void SSCommand1_Click();   // start
    void SSCommand23_Click();  // Save
    void SSCommand3_Click();   // Help
    void SSCommand20_Click();  // Video
    void SSCommand19_Click(int index);  // Test path ...
    void SSCommand14_Click();  // Advanced Merge Module

    // Text boxes.
    bool LeaveText3();
    void EnterStartTime(const std::string& hhnn);  // typed into Text3, then left
    bool LeaveText4();
    bool LeaveText5();
    void Text9_Change();
    bool LeaveText9();
    bool LeaveText2();
    void Text7_Change();
    bool LeaveText7();
    void Text1_Change();
    void MergePattern_Change(int path);
    bool LeaveMergePattern(int path);

    // Options and check boxes whose Click does more than store a flag.
    void LocationKind(const std::string& kind);  // SSOption4 / SSOption14 / SSOption3
    void TypeMode(const std::string& mode);      // Option3 / Option4 / Option5
    void StartMode(const std::string& mode);     // SSOption10 / SSOption9
    void Display(const std::string& display);    // the diagram options
    void BatchMode(const std::string& mode);     // Option1 / Option2 / Option6
    void EmailAlert_Click();                     // SSCheck21
    void Special_Click();                        // SSCheck20
    void EncodeMode(const std::string& mode);    // SSOption19 / SSOption18 / SSOption23
    bool LeaveText1();                           // kind "PC": the file must open
    void SSCommand2_Click();                     // the picker of the current kind
    void SSCommand4_Click();                     // an address from the URL listing
    void SSCommand7_Click();                     // the export configuration window
    void SSCommand22_Click();                    // the special options' information
    void DumpFileMode(int index);                // SSOption22(index)
    void EncodedFtpEnabling();                   // SSCheck16 / SSCommand16 by the encoded kinds

    QTabWidget* SSTab1 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand3 = nullptr, *SSCommand20 = nullptr, *SSCommand23 = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;
    // Timer Options.
    QRadioButton *SSOption10 = nullptr, *SSOption9 = nullptr;
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QCheckBox* SSCheck9 = nullptr;
    QRadioButton *SSOption4 = nullptr, *SSOption14 = nullptr, *SSOption3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QRadioButton *Option3 = nullptr, *Option4 = nullptr, *Option5 = nullptr;
    QCheckBox *SSCheck2 = nullptr, *SSCheck1 = nullptr, *SSCheck13 = nullptr, *SSCheck14 = nullptr;
    // Processing Options.
    QCheckBox* SScheck4 = nullptr;
    QRadioButton *SSOption7 = nullptr, *SSOption8 = nullptr, *SSOption16 = nullptr;
    QCheckBox* SSCheck3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QCheckBox *SSCheck5 = nullptr, *SSCheck6 = nullptr;
    QRadioButton *SSOption15 = nullptr, *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption5 = nullptr,
                 *SSOption6 = nullptr, *SSOption17 = nullptr, *SSOption24 = nullptr, *SSOption20 = nullptr,
                 *SSOption21 = nullptr;
    QRadioButton *SSOption11 = nullptr, *SSOption12 = nullptr, *SSOption13 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* SSCommand5 = nullptr;  // "Path:", the image folder
    QLineEdit* Text6 = nullptr;
    QLabel* Label9 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QCheckBox *SSCheck12 = nullptr, *SSCheck15 = nullptr, *SSCheck20 = nullptr;
    QWidget *SSFrame3 = nullptr, *SSFrame7 = nullptr;
    // Export / Encode / Email Options.
    QCheckBox* SSCheck7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QCheckBox *SSCheck18 = nullptr, *SSCheck10 = nullptr, *SSCheck11 = nullptr, *SSCheck8 = nullptr,
              *SSCheck16 = nullptr, *SSCheck21 = nullptr;
    QRadioButton *Option7_0 = nullptr, *Option7_1 = nullptr;
    QCheckBox* SSCheck19 = nullptr;
    QRadioButton* SSOption22[4] = {};
    QPushButton *SSCommand4 = nullptr, *SSCommand7 = nullptr, *SSCommand21 = nullptr, *SSCommand22 = nullptr,
                *SSCommand25 = nullptr;
    QLabel *Label18 = nullptr, *Label19 = nullptr;
    // Merge 2 Soundings.
    QLineEdit *Text10 = nullptr, *Text11 = nullptr, *Text12 = nullptr, *Text13 = nullptr;
    QPushButton *SSCommand19_0 = nullptr, *SSCommand19_1 = nullptr, *SSCommand14 = nullptr;
    QRadioButton *SSOption19 = nullptr, *SSOption18 = nullptr, *SSOption23 = nullptr;
    QLabel *Label13 = nullptr, *Label14 = nullptr;
    QCheckBox* SSCheck17 = nullptr;

    platform::Timer* Timer1 = nullptr;
    bool SettingControls = false;
    bool FromSoundingram = false;
    bool TimerStarted = false;

private:
    bool refuse(const struct EntryRefusal& r);
    void Build();
    void Label14Text();
    QWidget* Control(const char* name) const;  // a control made without a member of its own
    void FileNameGroup(bool enabled);
};

// Registers the window and the minute timer's windows with the batch road.
void RegisterTimerWindows();

// The "START-TIMER" start: refused like the window when the options are protected; otherwise
// the window opens, timer mode begins and the window is minimised under its timer caption.
void StartTimerFromCommandLine();

}  // namespace velt
