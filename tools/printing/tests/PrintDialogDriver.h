#pragma once
// For tests of windows that print: the program's printing with a PDF file as the printer, and
// a click on a button of the modal print dialog once it shows.

#include <QPushButton>
#include <QTimer>
#include <string>

#include "core/PrintHooks.h"
#include "platform/Forms.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/printing/ui/PrintingInstall.h"
#include "tools/printing/ui/QtPrintDevice.h"

namespace velt::test {

inline void InstallPdfPrinting(const std::string& pdf) {
    printing::InstallPrinting();
    printing::ProgramPrinter().Select("PDF");
    PrintToFile = pdf;
}

// Clicks button ("Command1" OK, "Command2" Cancel) of the print dialog as soon as it is shown.
inline void AnswerPrintDialog(const char* button) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, button] {
        platform::Form* f = platform::Forms::Find("PrintPlot");
        if (!f || !f->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        if (auto* b = f->findChild<QPushButton*>(button)) b->click();
    });
    timer->start(10);
}

}  // namespace velt::test
