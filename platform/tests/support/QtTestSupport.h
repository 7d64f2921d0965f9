#pragma once
// Helpers of the window and printer tests.

#include <QString>
#include <QStringList>
#include <string>

namespace velt::test {

// Runs an outside tool (pdftotext, identify, ...) from an argument vector and returns its
// standard output, or a text in angle brackets naming a tool that did not start.
std::string RunTool(const QString& program, const QStringList& args);

}  // namespace velt::test
