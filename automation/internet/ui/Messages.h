#pragma once
// Messages: the self-closing message window. The caller sets the caption and the text of
// Label1 and the display time in Net.x before it shows the window: a positive x closes the
// window after that many seconds and says so, a negative one does the same in a smaller font,
// 0 leaves it open until it is closed. In a timer run a message without seconds opens no
// window: its caption and text are kept in StoredError and the diagnostic log.

#include <QLabel>
#include <QTimer>

#include "platform/Forms.h"

namespace velt {

class Messages : public platform::Form {
    Q_OBJECT
public:
    Messages();
    void Form_Load() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;  // "Message will disappear after ..."
    QTimer Timer1;             // closes the window after the seconds
};

// Shows the window modally with a caption, a text and a display time (Net.x).
void ShowMessages(const std::string& caption, const std::string& text, double seconds);

}  // namespace velt
