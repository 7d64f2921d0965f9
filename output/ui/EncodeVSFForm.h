#pragma once
// EncodeVSF, the window of File > Encode > "Ombrix Encoder": a window without controls that
// encodes nothing; the user closes it and the main window carries on.

#include "platform/Forms.h"

namespace velt {

inline constexpr const char* kOmbrixEncoderName = "EncodeVSF";

class EncodeVSFForm : public platform::Form {
    Q_OBJECT
public:
    EncodeVSFForm();
};

// Registers the window and puts it behind the main window's Ombrix Encoder item.
void RegisterVsfEncoderWindow();

}  // namespace velt
