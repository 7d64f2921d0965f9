#pragma once
// The fog layer options window Fogs (" Fog Layer:  Detection & Display Options"): the humidity
// threshold of a fog level, the highest fog top and base above ground and the label and fill
// colours of ice, freezing and wet fog. The window edits FogLayers directly (a box when it
// loses the focus, a colour when it is chosen), so the next analysis uses the edits even when
// the close box ends the window; only Save writes the .FOG file and reports the change to the
// opener (FileCmd.OptionsChanged -1). There is no Cancel button.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/Forms.h"
#include "tools/options/FogLayerBoxes.h"

namespace velt {

class Fogs : public platform::Form {
    Q_OBJECT
public:
    Fogs();
    ~Fogs() override;
    void Form_Load() override;

    QLineEdit* Text25 = nullptr;  // FogRHThreshold, % RH
    QLineEdit* Text1 = nullptr;   // FogMaxHeight, m AGL
    QLineEdit* Text2 = nullptr;   // FogMaxBase, m AGL
    std::array<QLabel*, 3> SSPanel1{};  // label colour samples of fog types 1 to 3
    std::array<QLabel*, 3> SSPanel2{};  // layer (fill) colour samples
    std::array<QPushButton*, 3> SSCommand1{};  // "Label Color"
    std::array<QPushButton*, 3> SSCommand2{};  // "Layer Color"
    QPushButton* SSCommand3 = nullptr;  // "Reset Fog Colors"
    QPushButton* SSCommand4 = nullptr;  // "Save"
    QPushButton* SSCommand5 = nullptr;  // "Help"

    // The box events as the window runs them when a box loses the focus.
    void Text25_Validate();
    void Box_LostFocus(QLineEdit* box);
    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void SSCommand3_Click();
    void SSCommand4_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void PaintSamples();
    void ChooseColor(bool label, int index);
};

// The window's place on the screen in twips.
inline constexpr int kFogsLeft = 3000, kFogsTop = 1000;

// Registers Fogs and installs it as the "Fogs" option dialog of the main window (the Options
// menu's "Fog Layer Editor", the alert editor's fog-layer options, the fog index table).
void RegisterFogsWindow();

}  // namespace velt
