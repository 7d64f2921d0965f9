#pragma once
// A text box whose whole text is selected when it gets the focus, by the keys or by the mouse,
// so that what is typed replaces it.

class QLineEdit;

namespace platform {

void SelectWholeTextOnEntry(QLineEdit* box);

}  // namespace platform
