#include "automation/internet/ui/Messages.h"

#include <QVBoxLayout>
#include <cmath>

#include "automation/internet/InternetState.h"
#include "core/Vb.h"
#include "platform/QtText.h"

namespace velt {

Messages::Messages() : platform::Form("Messages") {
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
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Unload(platform::unloadmode::FormCode); });
}

void Messages::Form_Load() {
    double seconds = Net.x;
    QFont f = Label1->font();
    f.setPointSize(seconds < 0 ? 16 : 20);
    Label1->setFont(f);
    seconds = std::fabs(seconds);
    Net.x = seconds;
    if (seconds > 0) {
        Label2->setText(platform::ToQString("Message will disappear after" + vb::Str(seconds) + " seconds."));
        timer_.start(static_cast<int>(seconds * 1000));
    } else {
        Label2->hide();
    }
}

void ShowMessages(const std::string& caption, const std::string& text, double seconds) {
    Net.x = seconds;
    auto& m = platform::Forms::Load<Messages>("Messages");
    m.setWindowTitle(platform::ToQString(caption));
    m.Label1->setText(platform::ToQString(text));
    platform::Forms::Show("Messages", true);
}

}  // namespace velt
