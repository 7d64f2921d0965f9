#pragma once
// WeatherAlert, " Weather Alert Message  .  .  .": the rules met, the flashing line that names
// the sounding and the alert sound until the user reacts; the skip buttons, the way to the
// alert editor, and the sound panel (sound, play mode, volume). Its own settings are kept in
// VELT<cfg>.ALT (automation/internet/AlertWindowSettings.h).
//
// The flashing runs on a half-second timer: one step shows the line white on dark red and plays
// the sound (as the play mode asks), the next shows it dark red on white; every button of the
// button frame, a click on the list or on either label, and closing the window stop it.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>

#include "platform/Forms.h"

namespace velt {

inline constexpr int kAlertWindowWidth = 11310;      // twips
inline constexpr int kAlertWindowMinHeight = 4000;   // twips
inline constexpr int kSoundPanelHeight = 1095;       // twips
inline constexpr int kFlashStepMs = 500;

class WeatherAlert : public platform::Form {
    Q_OBJECT
public:
    WeatherAlert();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    QLabel* Label1 = nullptr;  // the flashing line
    QLabel* Label3 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;  // Close
    QPushButton* Command2 = nullptr;  // session skip
    QPushButton* Command3 = nullptr;  // Help
    QPushButton* Command4 = nullptr;  // Alert Editor
    QPushButton* Command5 = nullptr;  // Sounds
    QPushButton* Command6 = nullptr;  // Stop Looping
    QPushButton* Command7 = nullptr;  // loop skip
    QGroupBox* SSFrame2 = nullptr;    // sound panel
    QLabel* Label5 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* SSCommand1 = nullptr;  // Test Sound
    QRadioButton* SSOption1 = nullptr;  // No sound
    QRadioButton* SSOption2 = nullptr;  // Sound only once
    QRadioButton* SSOption3 = nullptr;  // Continuous sounds
    QLabel* Label4 = nullptr;
    QSlider* Slider1 = nullptr;
    QTimer* FlashTimer = nullptr;

    void Command5_Click();
    void StopAlert();

    // Window state.
    bool StopFlag = false;
    bool SoundPanel = false;
    bool TestMode = false;
    int HeightTwips = 4935;
    // Steps of the flashing so far in this opening, and whether the sound was played.
    int FlashSteps = 0;
    bool SoundPlayed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FlashStep();
    void PlaceControls();
    void SetHeightTwips(int twips);
    bool activated_ = false;
    bool suspended_ = false;
};

}  // namespace velt
