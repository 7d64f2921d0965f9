#include "automation/internet/ui/Messages.h"

#include <QVBoxLayout>
#include <cmath>

#include "automation/internet/InternetState.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/QtText.h"

namespace velt {

Messages::Messages() : platform::Form("Messages") {
    setWindowTitle(" VELT Message");
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    Label1 = new QLabel(area);
    Label1->setObjectName("Label1");
    Label1->setWordWrap(true);
    Label2 = new QLabel(area);
    Label2->setObjectName("Label2");
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    setCentralWidget(area);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { Unload(platform::unloadmode::FormCode); });
}

void Messages::Form_Load() {
    WHATFORM("Messages");
    // A window that would open above the screen comes down to 10 twips.
    if (y() < 0) move(x(), 1);
    double seconds = Net.x;
    QFont f = Label1->font();
    f.setFamily("Arial");
    f.setPointSize(seconds < 0 ? 16 : 20);
    Label1->setFont(f);
    seconds = std::fabs(seconds);
    Net.x = seconds;
    if (seconds > 0) {
        Label2->setText(platform::ToQString("Message will disappear after" + vb::Str(seconds) + " seconds."));
        Timer1.start(static_cast<int>(seconds * 1000));
    } else {
        Label2->hide();
    }
}

void ShowMessages(const std::string& caption, const std::string& text, double seconds) {
    // A timer run has nobody to close a message that does not close itself: its text goes to
    // the quiet-mode record instead, and the run goes on.
    if (Modes.TimerMode && seconds == 0) {
        Words.StoredError = vb::Trim(caption).empty() ? text : vb::Trim(caption) + ": " + text;
        LogWrite("Messages: " + Words.StoredError);
        return;
    }
    Net.x = seconds;
    auto& m = platform::Forms::Load<Messages>("Messages");
    m.setWindowTitle(platform::ToQString(caption));
    m.Label1->setText(platform::ToQString(text));
    platform::Forms::Show("Messages", true);
}

}  // namespace velt
