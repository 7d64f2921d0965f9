#include "mainwindow/ui/WindowOutput.h"

#include <QPrinter>
#include <memory>
#include <optional>

#include "core/DiagramLayout.h"
#include "mainwindow/CompareCommands.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/StartupState.h"
#include "analysis/Soaring.h"
#include "diagram/Graph.h"
#include "diagram/SoaringDrawing.h"
#include "diagram/WindowCapture.h"
#include "mainwindow/EncodeCommands.h"
#include "mainwindow/FileCommands.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/FileOpen.h"
#include "mainwindow/MainWindowState.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/Readouts.h"
#include "mainwindow/ui/CloudsWindow.h"
#include "mainwindow/ui/MultiLifterWindow.h"
#include "mainwindow/ui/SoaringWindow.h"
#include "mainwindow/ui/SoundingWindow.h"
#include "platform/ImageSurface.h"
#include "platform/PrinterSurface.h"
#include "platform/Prompts.h"
#include "platform/QtServices.h"
#include "platform/QtText.h"
#include "sounding/ImageSave.h"

namespace velt {

namespace {

// The window's picture as the capture and the image files see it: the drawing of its diagram
// surface.
class WindowPicture : public PictureWindow, public CaptureSource {
public:
    explicit WindowPicture(SoundingWindow& w) : window_(w) {}

    const platform::Surface& Client() const override { return window_.diagram()->surface(); }
    std::unique_ptr<platform::Surface> CaptureWindow(int left, int top, int width, int height) override {
        const QImage& drawn = window_.diagram()->surface().image();
        const QImage part = drawn.copy(QRect(left, top, width, height).intersected(drawn.rect()));
        auto picture = std::make_unique<platform::ImageSurface>(std::max(part.width(), 1), std::max(part.height(), 1));
        picture->SetImage(part);
        return picture;
    }
    std::unique_ptr<platform::Surface> CaptureClient(double left, int top) override {
        return velt::CaptureClient(static_cast<CaptureSource&>(*this), left, top);
    }
    double DiagramLeft() const override { return Layout.DiagLeft; }

    QImage WholeClientArea() {
        const int16_t kept = Draw.ImageSaveMode;
        Draw.ImageSaveMode = -1;
        auto picture = velt::CaptureClient(static_cast<CaptureSource&>(*this), 0, 0);
        Draw.ImageSaveMode = kept;
        auto* image = dynamic_cast<platform::ImageSurface*>(picture.get());
        return image ? image->image() : QImage();
    }

private:
    SoundingWindow& window_;
};

std::unique_ptr<WindowPicture> picture;

// The print dialog's least form: the printer (or the print-to-file PDF) and the diagram drawn
// on its page. Displays other than the sounding diagram are printed by their own windows.
void PrintPlot(bool atOnce) {
    const std::string what = Words.MSG;
    platform::PrinterChoice choice;
    choice.printerName = Start.PrinterName;
    choice.landscape = true;
    if (!atOnce) {
        const std::optional<platform::PrinterChoice> chosen = platform::CurrentPrompts().ChoosePrinter(choice);
        if (!chosen) return;
        choice = *chosen;
    }
    if (what != "Sounding") {
        NotInThisVersion("Printing the " + what + " display");
        return;
    }
    std::unique_ptr<QPrinter> printer;
    if (!PrintToFile.empty()) {
        printer = platform::PrinterSurface::PdfPrinter(PrintToFile);
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (!choice.printerName.empty() && choice.printerName != "none") printer->setPrinterName(platform::ToQString(choice.printerName));
        printer->setCopyCount(std::max(choice.copies, 1));
    }
    {
        platform::PrinterSurface page(*printer);
        page.SetOrientation(choice.landscape ? platform::orientation::Landscape : platform::orientation::Portrait);
        SurfacePrinter<platform::PrinterSurface> target(page);
        PrinterTarget* keptPrinter = Draw.Printer;
        const int16_t keptFlag = Draw.PrintFlag;
        Draw.Printer = &target;
        Draw.PrintFlag = -1;
        MainWin.PrintMode = -1;
        try {
            Graph("");
            if (Modes.SoaringActive) {
                // The soaring analysis again on the page, with the marks the window showed.
                if (soaring::SoarCalc(Soar.PrintFcstTemp)) {
                    if (Soar.A_s == "Clouds") soaring::CloudColumn();
                    if (Soar.C_s == "CCL") soaring::CCLmark();
                }
            }
            PrintLockedReadouts();
            page.EndDoc();
        } catch (...) {
            page.KillDoc();
            Draw.Printer = keptPrinter;
            Draw.PrintFlag = keptFlag;
            MainWin.PrintMode = 0;
            throw;
        }
        Draw.Printer = keptPrinter;
        Draw.PrintFlag = keptFlag;
        MainWin.PrintMode = 0;
    }
    // The screen's layout back for the readouts and the mouse.
    Grapher(false);
}

}  // namespace

void InstallWindowOutput(SoundingWindow& window) {
    picture = std::make_unique<WindowPicture>(window);
    CommandWindows.Picture = picture.get();
    CommandWindows.CopyToClipboard = [] {
        if (picture) platform::SetClipboardImage(picture->WholeClientArea());
    };
    CommandWindows.PrintPlot = [](bool atOnce) { PrintPlot(atOnce); };
    InstallFileCommands();
    InstallEncodeCommands();
    InstallToolCommands();
    InstallCompareCommands();
    InstallSoaringWindow();
    InstallCloudsWindow();
    InstallMultiLifter();
}

void RemoveWindowOutput() {
    CommandWindows.Picture = nullptr;
    CommandWindows.CopyToClipboard = nullptr;
    CommandWindows.PrintPlot = nullptr;
    ToolWindows.Soaring = nullptr;
    picture.reset();
}

}  // namespace velt
