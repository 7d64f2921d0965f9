#include "platform/tests/support/QtTestSupport.h"

#include <QProcess>

namespace velt::test {

std::string RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(30000)) return "<" + program.toStdString() + " did not start>";
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

}  // namespace velt::test
