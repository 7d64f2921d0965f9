#include "tools/printing/ui/QtPrintDevice.h"

#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "analysis/AlertCheck.h"
#include "core/PrintHooks.h"
#include "core/StartupState.h"
#include "platform/ImageSurface.h"
#include "platform/Printers.h"
#include "platform/QtText.h"
#include "tools/printing/PrintCommand.h"
#include "tools/printing/PrintDevice.h"
#include "tools/printing/PrintPlotState.h"
#include "tools/printing/PrinterControl.h"

namespace velt::printing {

QtPrintDevice::QtPrintDevice(std::string deviceName) : name_(std::move(deviceName)) {}

QtPrintDevice::~QtPrintDevice() { KillDoc(); }

bool QtPrintDevice::SetOrientation(int o) {
    if (DocOpen()) return false;
    orientation_ = o == 2 ? 2 : 1;
    return true;
}

bool QtPrintDevice::SetPaper(const std::string& paper) {
    if (DocOpen()) return false;
    paper_ = paper;
    return true;
}

QPageSize QtPrintDevice::PaperOfNextDocument() const {
    const QPageSize chosen = platform::PrinterSurface::PaperNamed(paper_);
    if (chosen.isValid()) return chosen;
    return platform::PrinterSurface::PaperNamed(platform::DefaultPaperOf(DeviceName() == "none" ? std::string() : DeviceName()));
}

int QtPrintDevice::PaperSize() const {
    if (page_) return page_->PaperSize();
    const QPageSize paper = PaperOfNextDocument();
    if (paper.isValid()) return platform::PrinterSurface::PaperCode(paper);
    if (!PrintToFile.empty()) return 9;  // the PDF printer's A4
    QPrinter probe(QPrinter::HighResolution);
    if (DeviceName() != "none") probe.setPrinterName(platform::ToQString(DeviceName()));
    return platform::PrinterSurface(probe).PaperSize();
}

std::string QtPrintDevice::PaperName() const {
    QPageSize paper = page_ ? printer_->pageLayout().pageSize() : PaperOfNextDocument();
    if (!paper.isValid() && !PrintToFile.empty()) paper = QPageSize(QPageSize::A4);  // the PDF printer's own
    if (!paper.isValid()) {
        QPrinter probe(QPrinter::HighResolution);
        if (DeviceName() != "none") probe.setPrinterName(platform::ToQString(DeviceName()));
        paper = probe.pageLayout().pageSize();
    }
    if (!paper.isValid()) return {};
    if (paper.id() == QPageSize::Custom) return platform::FromQString(paper.name());
    return platform::FromQString(QPageSize::key(paper.id()));
}

std::string QtPrintDevice::PdfJobFile(const std::string& path, int n) {
    if (n <= 1) return path;
    const std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + "-" + std::to_string(n) + p.extension().string())).string();
}

void QtPrintDevice::Begin() {
    if (page_) return;
    if (!PrintToFile.empty()) {
        if (pdfPath_ != PrintToFile) {
            pdfPath_ = PrintToFile;
            pdfJobs_ = 0;
        }
        pdfFile_ = PdfJobFile(PrintToFile, pdfJobs_ + 1);
        printer_ = platform::PrinterSurface::PdfPrinter(pdfFile_);
    } else {
        pdfFile_.clear();
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (DeviceName() != "none") printer_->setPrinterName(platform::ToQString(DeviceName()));
        // The spooler numbers the job when the document ends; the newest job before it tells
        // which is this document's.
        jobsBefore_ = platform::NewestOwnJob(platform::FromQString(printer_->printerName()));
    }
    // Qt begins a printer on its own default page whatever the queue holds: the queue's own
    // paper, or the set-up's choice, is named to it.
    if (const QPageSize paper = PaperOfNextDocument(); paper.isValid()) printer_->setPageSize(paper);
    page_ = std::make_unique<platform::PrinterSurface>(*printer_);
    page_->SetOrientation(orientation_);
    page_->SetCopies(copies_);
    if (fontSet_) page_->SetFont(font_);
}

platform::Surface& QtPrintDevice::Page() {
    Begin();
    return *page_;
}

void QtPrintDevice::PrintText(const std::string& text) {
    Begin();
    page_->PrintText(text);
}

int QtPrintDevice::PrintedRows(const std::string& line) {
    Begin();
    return std::max<int>(1, static_cast<int>(page_->WrappedRows(line).size()));
}

void QtPrintDevice::NewPage() {
    Begin();
    page_->NewPage();
}

bool QtPrintDevice::DocOpen() const { return page_ && page_->started(); }

void QtPrintDevice::EndDoc() {
    if (!page_) return;
    const bool drawn = page_->started();
    font_ = page_->Font();
    fontSet_ = true;
    page_->EndDoc();
    // The end of a drawn document hands the job to the spooler, which may still refuse it.
    if (drawn && pdfFile_.empty() && jobRefusal_.empty()) {
        std::string refusal = platform::LastJobRefusal();
        while (!refusal.empty() && (refusal.back() == '.' || refusal.back() == ' ')) refusal.pop_back();
        const std::string name = platform::FromQString(printer_->printerName());
        if (!refusal.empty()) {
            jobRefusal_ = "the printer " + name + " refused the job (" + refusal + ")";
        } else {
            const long newest = platform::NewestOwnJob(name);
            handed_ = {name, newest > jobsBefore_ ? newest : 0};
        }
    }
    page_.reset();
    printer_.reset();
    if (drawn && !pdfFile_.empty()) ++pdfJobs_;
}

void QtPrintDevice::KillDoc() {
    if (!page_) return;
    font_ = page_->Font();
    fontSet_ = true;
    page_->KillDoc();
    page_.reset();
    printer_.reset();
    if (!pdfFile_.empty()) {
        std::error_code ec;
        std::filesystem::remove(pdfFile_, ec);
    }
}

std::string QtPrintDevice::TakeJobRefusal() { return std::exchange(jobRefusal_, std::string()); }

PrintDevice::HandedJob QtPrintDevice::TakeHandedJob() { return std::exchange(handed_, HandedJob{}); }

std::string QtPrintDevice::WhyNotReady() const {
    if (page_ || !PrintToFile.empty()) return {};
    const std::string chosen = DeviceName() == "none" ? std::string() : DeviceName();
    // A queue the spooler still lists may take no job: it is set to refuse them, or stopped.
    if (std::string why = platform::WhyQueueTakesNoJob(chosen); !why.empty()) return why;
    // A machine without a printer (or one that names a printer it no longer has) gives a
    // painter that never begins, though the printer reports itself valid.
    const QString name = chosen.empty() ? QPrinterInfo::defaultPrinterName() : platform::ToQString(chosen);
    if (!name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull()) return {};
    if (chosen.empty()) return "no printer is set up";
    return "the printer " + chosen + " is not set up";
}

std::vector<std::string> QtPrintDevice::Installed() const {
    std::vector<std::string> names;
    for (const QString& n : QPrinterInfo::availablePrinterNames()) names.push_back(platform::FromQString(n));
    // The printer of the start is the program's own until the user chose another.
    if (!Start.PrinterName.empty()) names.push_back(Start.PrinterName);
    return names;
}

QtPrintDevice& ProgramPrinter() {
    static QtPrintDevice printer({});
    return printer;
}

QImage CaptureWindowArea(QWidget& window, bool client, int left, int top, int width, int height) {
    QWidget* source = &window;
    if (!client && window.window()) source = window.window();
    return source->grab(QRect(left, top, width, height)).toImage();
}

QImage CaptureForm(QWidget& window) {
    // The window manager's frame and caption are not the program's to draw: the picture is the
    // whole of the window inside them, menus included.
    QWidget& top = *window.window();
    return CaptureWindowArea(top, false, 0, 0, top.width(), top.height());
}

void PrintPictureToFit(PrintDevice& printer, const QImage& picture) {
    printer.SetOrientation(PictureOrientation(picture.width(), picture.height()));
    platform::Surface& page = printer.Page();
    const FittedSize size = FitToPage(picture.width(), picture.height(), page.ScaleWidth(), page.ScaleHeight());
    platform::ImageSurface source(std::max(picture.width(), 1), std::max(picture.height(), 1));
    source.SetImage(picture);
    page.PaintPicture(source, page.ScaleLeft(), page.ScaleTop(), size.width, size.height);
}

bool PrintWindowPicture(QWidget& window) {
    if (AlertResults.BatchRun == 0) {
        // The dialog only chooses the printer while it serves such a window.
        struct SetupOnly {
            int16_t kept = PrintPlot.PrintSetupOnly;
            SetupOnly() { PrintPlot.PrintSetupOnly = -1; }
            ~SetupOnly() { PrintPlot.PrintSetupOnly = kept; }
        } setupOnly;
        PrintPlot.SetupChosen = 0;
        ShowPrintDialog();
        if (PrintPlot.SetupChosen == 0) return false;
    }
    PrintDevice& printer = Printer();
    if (!PrintableOn(printer, "The picture of the window")) return false;
    printer.TakeJobRefusal();
    printer.TakeHandedJob();
    PrintPictureToFit(printer, CaptureForm(window));
    printer.EndDoc();
    return PrintedOn(printer, "The picture of the window");
}

}  // namespace velt::printing
