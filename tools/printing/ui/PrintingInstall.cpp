/*
 * Joins the printing code to the hooks the rest of the program prints through. One call registers
 * the dialog, names the program's printer and fills PrintHooks and the PrintPlot callbacks. The
 * callbacks look the dialog up by its form name when they run, so none of them holds a pointer
 * that an unloading could leave stale.
 */
#include "tools/printing/ui/PrintingInstall.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrinterInfo>

#include "core/PrintHooks.h"
#include "platform/Forms.h"
#include "platform/Printers.h"
#include "platform/QtText.h"
#include "tools/printing/ListingPrinters.h"
#include "tools/printing/PrintCommand.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/printing/PrinterControl.h"
#include "tools/printing/ui/PrintPlotForm.h"
#include "tools/printing/ui/QtPrintDevice.h"

namespace velt::printing {

void InstallPrinting() {
    // The paper a queue prints on, from Qt's print support.
    platform::SetDefaultPaperSource([](const std::string& name) {
        const QPrinterInfo info =
            name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(platform::ToQString(name));
        if (info.isNull()) return std::string();
        const QPageSize paper = info.defaultPageSize();
        // A custom size has no standard key to name it by, so it gives the same empty answer as an
        // unknown queue.
        if (!paper.isValid() || paper.id() == QPageSize::Custom) return std::string();
        return platform::FromQString(QPageSize::key(paper.id()));
    });
    RegisterPrintPlot();
    SetPrinter(&ProgramPrinter());
    PrintHooks.ShowDialog = [] { ShowPrintPlot(); };
    PrintHooks.ThePrintCommand = [] { ThePrintCommand(); };
    PrintHooks.ResetDefaultPrinter = [] { ResetDefaultPrinter(); };
    PrintHooks.ListingPrinter = [](int tab) { PrintListing(tab); };
    PrintPlot.Yield = [] { QCoreApplication::processEvents(); };
    PrintPlot.ShowProgressFace = [] {
        // A null from Find stays null through the cast, and the call then does nothing.
        if (auto* f = dynamic_cast<PrintPlotForm*>(platform::Forms::Find("PrintPlot"))) f->ProgressFace();
    };
    PrintPlot.UnloadDialog = [] { platform::Forms::Unload("PrintPlot"); };
}

}  // namespace velt::printing
