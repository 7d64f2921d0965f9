/*
 * Gives an empty window its title and size, and installs it behind its main window command under
 * one shared name.
 */
#include "output/ui/EncodeVSFForm.h"

#include "mainwindow/EncodeCommands.h"

namespace velt {

EncodeVSFForm::EncodeVSFForm() : platform::Form(kOmbrixEncoderName) {
    setWindowTitle("Ombrix Encoder");
    resize(360, 160);
}

void RegisterVsfEncoderWindow() {
    platform::Forms::Register<EncodeVSFForm>(kOmbrixEncoderName);
    EncoderWindows.EncodeVSF = [] { platform::Forms::Show(kOmbrixEncoderName, true); };
}

}  // namespace velt
