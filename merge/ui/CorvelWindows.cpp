#include "merge/ui/CorvelWindows.h"

#include <QApplication>

#include "automation/batch/BatchWindows.h"
#include "automation/internet/ui/FTPform.h"
#include "automation/internet/ui/FTPing.h"
#include "core/PrintHooks.h"
#include "mainwindow/HotSpots.h"
#include "merge/ui/CorvelForm.h"
#include "merge/ui/MessagePix.h"
#include "platform/Events.h"
#include "platform/Forms.h"
#include "tools/options/ui/ConfigWindow.h"

namespace velt {

namespace {

CorvelForm* MergeWindow() { return dynamic_cast<CorvelForm*>(platform::Forms::Find("Corvel")); }

}  // namespace

// The print requests of the code shared with the main program: the merge utility prints
// nothing, its print dialog is an empty window.
class EmptyPrintPlot : public platform::Form {
public:
    EmptyPrintPlot() : platform::Form("PrintPlot") { setWindowTitle("Print"); }
};

void RegisterCorvelWindows() {
    platform::Forms::Register<EmptyPrintPlot>("PrintPlot");
    PrintHooks.ShowDialog = [] { platform::Forms::Show("PrintPlot", true); };
    PrintHooks.ThePrintCommand = [] {};
    platform::Forms::Register<FTPform>("FTPform");
    platform::Forms::Register<FTPing>("FTPing");
    platform::Forms::Register<MessagePix>("MessagePix");
    // Data Options: the Program Options dialog.
    RegisterOptionWindows();
    // The shared diagram code opens the colour-bar dialog from a click on the wind bar.
    Hot.MessagePix = [] { platform::Forms::Show("MessagePix", true); };

    // The batch road decoding the merge inputs: one turn of the event loop before each
    // sounding (Esc reaches the window), the busy pointer, and its information panel in the
    // merge window's status line.
    BatchWindowSet& b = BatchWindows;
    b.DoEvents = [] { platform::DoEvents(); };
    b.MousePointer = [](int pointer) {
        if (pointer == 11)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    };
    b.ShowInfoPanel = [](const std::string& text, double, double) {
        if (CorvelForm* w = MergeWindow()) w->StatusText(text);
    };
    b.HideInfoPanel = [] {};
    b.UploadFile = [] { platform::Forms::Show("FTPing", true); };
}

}  // namespace velt
