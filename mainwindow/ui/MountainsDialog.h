#pragma once
// The mountain parameters dialog "Mountains": the default mountain, one or two given mountains
// or the local mountain of the mountain file, shown in the display units and stored in feet
// and nautical miles, with the save of the sounding and its mountain block to a RAW file and
// the restore of that block. Its companion "MountainUnits" chooses the display units.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "platform/Forms.h"
#include "sounding/CurrentSounding.h"

namespace velt {

class Mountains : public platform::Form {
    Q_OBJECT
public:
    Mountains();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

    void ResetMountainDialog();
    void FillMountainBoxes();
    void ArrangeMountainDialog();
    void ShowRestoreButton();
    // Reads and checks the boxes; false (MSG "error") when a value is out of range.
    bool ReadMountainBoxes();

    void Mopt1_Click();
    void Mopt2_Click();
    void Mopt3_Click();
    void SSCheck1_Click();
    void SSCommand1_Click();  // OK
    void SSCommand2_Click();  // Help
    void SSCommand3_Click();  // Save Mountain Data to File
    void SSCommand4_Click();  // Units
    void SSCommand5_Click();  // Restore
    void SSCommand6_Click();  // Video

    QRadioButton *Mopt1 = nullptr, *Mopt2 = nullptr, *Mopt3 = nullptr;
    QCheckBox* SSCheck1 = nullptr;
    QWidget* SSFrame2 = nullptr;
    QWidget* DistanceRow = nullptr;
    std::array<QLineEdit*, 8> Text{};  // Text(1) .. Text(7)
    QLabel *Label3 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr,
                *SSCommand5 = nullptr, *SSCommand6 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ShowHint(const std::string& text);
    void Paint(QLineEdit* box, bool outOfRange);
    // What closing without OK puts back: the mode flags and the seven values, as they were when
    // the dialog opened, after Restore and after a good read of the boxes.
    int16_t fallbackCount_ = 0, fallbackInUse_ = 0;
    MountainData fallbackValues_;
    int16_t LocalChosen = 0;
};

class MountainUnits : public platform::Form {
    Q_OBJECT
public:
    MountainUnits();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    QRadioButton *Feet = nullptr, *Meters = nullptr, *NauticalMiles = nullptr, *StatuteMiles = nullptr,
                 *Kilometers = nullptr;
    QPushButton* cmdOK = nullptr;
};

inline constexpr const char* kMountainsForm = "Mountains";
inline constexpr const char* kMountainUnitsForm = "MountainUnits";
inline constexpr const char* kMountainHint =
    "For wave analysis details use the Listings option on the Mountain-Wave dispaly.";
inline constexpr const char* kDefaultMountainText =
    "Use of the DEFAULT Mountain results in the maximum potential wave amplitude by using a default 1 km high "
    "mountain and a half-width automatically adjusted to the natural wavelength of the airstream.  Note: the most "
    "representative results are obtained by using specific mountain parameters associated with this sounding.";
inline constexpr const char* kLocalMountainText =
    "Loads the Local Mountain(s) parameters, which are user-defined and stored in the VELT.MTN file.  The Local "
    "Mountain parameters are associated with WMO number 00000.";

// The two forms known to the form registry, and the wave window's Mountains call.
void RegisterMountains();

}  // namespace velt
