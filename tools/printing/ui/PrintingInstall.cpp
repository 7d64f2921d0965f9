#include "tools/printing/ui/PrintingInstall.h"

#include <QCoreApplication>

#include "core/PrintHooks.h"
#include "platform/Forms.h"
#include "tools/printing/ListingPrinters.h"
#include "tools/printing/PrintCommand.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/printing/PrinterControl.h"
#include "tools/printing/ui/PrintPlotForm.h"
#include "tools/printing/ui/QtPrintDevice.h"

namespace velt::printing {

void InstallPrinting() {
    RegisterPrintPlot();
    SetPrinter(&ProgramPrinter());
    PrintHooks.ShowDialog = [] { ShowPrintPlot(); };
    PrintHooks.ThePrintCommand = [] { ThePrintCommand(); };
    PrintHooks.ResetDefaultPrinter = [] { ResetDefaultPrinter(); };
    PrintHooks.ListingPrinter = [](int tab) { PrintListing(tab); };
    PrintPlot.Yield = [] { QCoreApplication::processEvents(); };
    PrintPlot.ShowProgressFace = [] {
        if (auto* f = dynamic_cast<PrintPlotForm*>(platform::Forms::Find("PrintPlot"))) f->ProgressFace();
    };
    PrintPlot.UnloadDialog = [] { platform::Forms::Unload("PrintPlot"); };
}

}  // namespace velt::printing
