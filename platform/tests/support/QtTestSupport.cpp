#include "platform/tests/support/QtTestSupport.h"

#include <QProcess>
#include <QTimer>

#include "platform/Forms.h"
#include "platform/QtText.h"

namespace velt::test {

std::string RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(30000)) return "<" + program.toStdString() + " did not start>";
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

std::string ModalCaption(const std::string& formName, const std::function<void()>& open,
                         const std::function<bool()>& ready) {
    std::string caption;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        platform::Form* f = platform::Forms::Find(formName);
        if (f == nullptr || !f->isVisible() || !ready()) return;
        look.stop();
        if (f->windowModality() == Qt::ApplicationModal) caption = platform::FromQString(f->windowTitle());
        platform::Forms::Unload(formName);
    });
    look.start();
    open();
    return caption;
}

}  // namespace velt::test
