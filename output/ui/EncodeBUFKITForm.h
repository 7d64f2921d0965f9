#pragma once
// EncodeBUFKIT, " BUFKIT Encoder": the plotted sounding, all soundings or a range of soundings
// of the open file as the periods of one BUFKIT text, handed to the data editor as
// "nam_" + identifier + ".buf".

#include <QComboBox>

#include "output/ui/EncoderForm.h"

namespace velt {

class EncodeBUFKITForm : public EncoderForm {
    Q_OBJECT
public:
    EncodeBUFKITForm();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    QLineEdit *Text1 = nullptr, *Text2 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* Combo1 = nullptr;

    void Command1_Click() override;
    void SSOption_Click(int option) override;

private:
    bool RunStarted() const override;
};

// Registers the window and installs it behind the main window's BUFKIT item, with the run's
// services.
void RegisterBufkitEncoderWindow();

}  // namespace velt
