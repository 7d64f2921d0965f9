#include "platform/PrinterSurface.h"

#include <QPageLayout>
#include <QPageSize>

#include "platform/QtText.h"

namespace platform {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {
    SetScaleMode(scale::Twips);
}

PrinterSurface::~PrinterSurface() { EndDoc(); }

std::unique_ptr<QPrinter> PrinterSurface::PdfPrinter(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(PathToQString(path));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return printer;
}

int PrinterSurface::Orientation() const {
    return printer_.pageLayout().orientation() == QPageLayout::Landscape ? orientation::Landscape
                                                                         : orientation::Portrait;
}

bool PrinterSurface::SetOrientation(int o) {
    if (painter_) return false;
    printer_.setPageOrientation(o == orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
}

QPainter& PrinterSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        painter_->begin(&printer_);
    }
    return *painter_;
}

void PrinterSurface::NewPage() {
    if (painter_) printer_.newPage();
    SetCurrentX(0);
    SetCurrentY(0);
}

void PrinterSurface::EndDoc() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void PrinterSurface::KillDoc() {
    if (painter_) {
        printer_.abort();
        painter_->end();
        painter_.reset();
    }
}

// Paper has no background to clear: only the position goes back to the top.
void PrinterSurface::ClearTo(long) {}

void PrinterSurface::Cls() {
    SetCurrentX(0);
    SetCurrentY(0);
}

void PrinterSurface::FloodFill(double, double, long, long, FloodKind) {}

long PrinterSurface::Point(double, double) const { return -1; }

}  // namespace platform
