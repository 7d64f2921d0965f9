/*
 * Asks how a dry adiabatic layer is to be mixed and hands the answer back through shared state.
 * InstallMixPrompt registers the form and gives the mixing a function that stores the earlier
 * surface dew point and then shows the form. Form_Load picks the starting choice from that value,
 * the radio buttons write Sys.DALRMixOption, and the Mix and Cancel buttons leave their answer in
 * Words.MSG before they unload the form.
 */
#include "mainwindow/ui/MixPromptWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "analysis/Mixing.h"
#include "core/HelpAccess.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/SystemConfig.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr const char* kFormName = "DALRmixer";
constexpr const char* kGoMix = "GoMix";
constexpr const char* kNoMix = "NoMix";
// The surface dew point the main window kept before the edit, handed over by the mixing.
float keptDewPoint = 0;
}  // namespace

DALRmixer::DALRmixer() : platform::Form(kFormName) {
    setWindowTitle(" Mix DALR Layer");
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    Label1 = new QLabel("DALR  =  Dry Adiabatic Lapse Rate", area);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("This feature is only desgined to simulate increasing surface temperatures and maximum heating "
                        "events.",
                        area);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    MixOpt1 = new QRadioButton(" Mix Temperature profile only.", area);
    MixOpt1->setObjectName("MixOpt1");
    MixOpt2 = new QRadioButton(" Mix Temperature and Dewpoint profiles.", area);
    MixOpt2->setObjectName("MixOpt2");
    auto* buttons = new QHBoxLayout();
    MixCmd1 = new QPushButton("Mix", area);
    MixCmd1->setObjectName("MixCmd1");
    MixCmd2 = new QPushButton("Cancel", area);
    MixCmd2->setObjectName("MixCmd2");
    MixCmd3 = new QPushButton("Help", area);
    MixCmd3->setObjectName("MixCmd3");
    for (QPushButton* b : {MixCmd1, MixCmd2, MixCmd3}) buttons->addWidget(b);
    for (QWidget* wdg : std::initializer_list<QWidget*>{Label1, Label2, MixOpt1, MixOpt2}) column->addWidget(wdg);
    column->addLayout(buttons);
    setCentralWidget(area);

    // The option is stored at the click itself, so a choice made before Cancel stays in
    // Sys.DALRMixOption.
    connect(MixOpt1, &QRadioButton::clicked, this, [] { Sys.DALRMixOption = 1; });
    connect(MixOpt2, &QRadioButton::clicked, this, [] { Sys.DALRMixOption = 2; });
    // The answer has to be in MSG before Unload, since the caller reads it once the form has gone.
    connect(MixCmd1, &QPushButton::clicked, this, [this] {
        Words.MSG = kGoMix;
        Unload(platform::unloadmode::FormCode);
    });
    connect(MixCmd2, &QPushButton::clicked, this, [this] {
        Words.MSG = kNoMix;
        Unload(platform::unloadmode::FormCode);
    });
    connect(MixCmd3, &QPushButton::clicked, this, [] { ShowHelp(1320); });
}

void DALRmixer::Form_Load() {
    WHATFORM(kFormName);
    // Positions are kept in twips, 15 to a pixel: a form left at x = 100 is saved as 1500 and
    // comes back at 1500 / 15 = 100.
    move(Sys.DALRmixerLeft / kTwipsPerPixel, Sys.DALRmixerTop / kTwipsPerPixel);
    if (y() < 0) move(x(), 1);
    // An unchanged surface dew point leaves nothing to mix in the dew-point profile.
    const bool dewPointKept = keptDewPoint == Snd.DPT(1);
    // The option is set before the buttons are checked below, so a stored 2 cannot select the
    // disabled button.
    if (dewPointKept) Sys.DALRMixOption = 1;
    MixOpt2->setEnabled(!dewPointKept);
    (Sys.DALRMixOption == 1 ? MixOpt1 : MixOpt2)->setChecked(true);
    // Preset for a close without a button; a click on Mix replaces it.
    Words.MSG = kNoMix;
}

void DALRmixer::Form_Unload(int& /*Cancel*/) {
    Sys.DALRmixerTop = static_cast<int16_t>(y() * kTwipsPerPixel);
    Sys.DALRmixerLeft = static_cast<int16_t>(x() * kTwipsPerPixel);
}

void InstallMixPrompt() {
    platform::Forms::Register<DALRmixer>(kFormName);
    Mixing.DALRmixer = [](float kept) {
        // Stored before the form is shown, because Form_Load compares it with Snd.DPT(1).
        keptDewPoint = kept;
        platform::Forms::Show(kFormName, true);
    };
}

}  // namespace velt
