#pragma once
// The mixing prompt DALRmixer (" Mix DALR Layer"): asked by the interactive dry-adiabatic
// mixing before it changes the sounding, whether to mix the temperature profile alone or the
// temperature and dew-point profiles. It leaves "GoMix" or "NoMix" in MSG (the close box
// answers "NoMix") and the choice in Sys.DALRMixOption, which the other mixing modes read too.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Forms.h"

namespace velt {

class DALRmixer : public platform::Form {
    Q_OBJECT
public:
    DALRmixer();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QRadioButton *MixOpt1 = nullptr, *MixOpt2 = nullptr;
    QPushButton *MixCmd1 = nullptr, *MixCmd2 = nullptr, *MixCmd3 = nullptr;
};

// Registers DALRmixer and installs it as the mixing's prompt.
void InstallMixPrompt();

}  // namespace velt
