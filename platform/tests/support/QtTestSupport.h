#pragma once
// Helpers of the window and printer tests.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace velt::test {

// Runs an outside tool (pdftotext, identify, ...) from an argument vector and returns its
// standard output, or a text in angle brackets naming a tool that did not start.
std::string RunTool(const QString& program, const QStringList& args);

// Runs `open`, which shows the form called `formName` modally; once the form is up and `ready`
// says so, takes its caption and unloads it, which lets `open` return. The caption, or empty
// when no such form came up modally while `open` ran.
std::string ModalCaption(const std::string& formName, const std::function<void()>& open,
                         const std::function<bool()>& ready = [] { return true; });

}  // namespace velt::test
