#pragma once
// The mountain-wave diagram options "DiagramM": scales, limits, downrange axis, units, the
// interface line, the standard or expanded display and the wave decay. Apply redraws, Save as
// Default writes the settings file (the panel's own in the Custom View), Undo and a Close
// without Apply put back the settings the dialog found when it was loaded.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "analysis/WaveOptions.h"
#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kWaveOptionsForm = "DiagramM";

// The options dialog's last tab, kept for the run.
struct WaveOptionsDialogState {
    int16_t WaveOptionsTab = 0;
};
inline WaveOptionsDialogState WaveOptionsWin;

class DiagramM : public platform::Form {
    Q_OBJECT
public:
    DiagramM();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_KeyPress(int& KeyAscii) override;

    void ShowWaveOptions();
    void ShowDecayState();
    void MarkWaveOptionsChanged();
    // The arrows of the upper limit (SpinButton1) and of the downrange length (SpinButton2).
    void SpinButton1_SpinDown();
    void SpinButton1_SpinUp();
    void SpinButton2_SpinDown();
    void SpinButton2_SpinUp();
    void SSCommand6_Click();  // Apply
    void SSCommand1_Click();  // Save as Default
    void SSCommand4_Click();  // Undo
    void SSCommand2_Click();  // Close
    void SSCommand3_Click();  // Help

    QTabWidget* SSTab1 = nullptr;
    QRadioButton *SSOption1 = nullptr, *SSOption2 = nullptr, *SSOption3 = nullptr, *SSOption4 = nullptr,
                 *SSOption5 = nullptr, *SSOption6 = nullptr, *SSOption7 = nullptr, *SSOption8 = nullptr,
                 *SSOption9 = nullptr, *SSOption10 = nullptr, *SSOption11 = nullptr, *SSOption12 = nullptr,
                 *SSOption13 = nullptr, *SSOption14 = nullptr, *SSOption15 = nullptr, *SSOption16 = nullptr,
                 *SSOption17 = nullptr, *SSOption18 = nullptr, *SSOption19 = nullptr, *SSOption20 = nullptr,
                 *SSOption21 = nullptr, *SSOption22 = nullptr;
    QCheckBox *SSCheck1 = nullptr, *SSCheck2 = nullptr, *SSCheck3 = nullptr, *SSCheck4 = nullptr,
              *SSCheck5 = nullptr, *SSCheck6 = nullptr, *SSCheck7 = nullptr;
    QLabel *SSPanel1 = nullptr, *SSPanel2 = nullptr, *Label1 = nullptr, *Label2 = nullptr, *Label6 = nullptr;
    QLabel *DecayToLabel = nullptr, *DecayOfLabel = nullptr, *DecayAtLabel = nullptr;
    QWidget *SpinButton1 = nullptr, *SpinButton2 = nullptr;
    QComboBox *Combo1 = nullptr, *Combo2 = nullptr;
    QPushButton *SSCommand1 = nullptr, *SSCommand2 = nullptr, *SSCommand3 = nullptr, *SSCommand4 = nullptr,
                *SSCommand6 = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Activate();
    void ManualTopLimit();
    void ManualRange();
    void DistanceUnit(const char* unit);
    void WideDisplay();
    void RecordPosition();
    WaveOptionsSnapshot snapshot_;
    bool changed_ = false;
    bool activating_ = false;
    std::string tag_;
};

void RegisterWaveOptions();

}  // namespace velt
