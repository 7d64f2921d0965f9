#pragma once
// A surface on a printer page (or a PDF file, which is how tests print). The page is begun at
// the first drawing call, so the orientation is chosen before. Pixels cannot be read back
// from a printer: Point answers -1 and FloodFill draws nothing.

#include <QPageSize>
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "platform/PainterSurface.h"

namespace platform {

namespace orientation {
inline constexpr int Portrait = 1;
inline constexpr int Landscape = 2;
}  // namespace orientation

class PrinterSurface : public PainterSurface {
public:
    // Draws on printer (not owned), which must outlive the surface.
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    // A printer that writes a PDF file (A4, high resolution).
    static std::unique_ptr<QPrinter> PdfPrinter(const std::string& path);

    int Orientation() const;
    // 1 portrait, 2 landscape; ignored (false) once the page has begun.
    bool SetOrientation(int o);
    // Ends the page and starts the next one.
    void NewPage();
    // Ends the document: the printer prints it (or the PDF file is complete).
    void EndDoc();
    // Abandons the document; nothing is printed.
    void KillDoc();
    bool started() const { return painter_ != nullptr; }

    // The printer's device name ("PDF" for a printer that writes a file).
    std::string DeviceName() const;
    // The paper as the print dialog names it: 5 legal, 1 letter, 9 A4, 256 any other size.
    int PaperSize() const;
    static int PaperCode(const QPageSize& paper);
    // The paper the print system names `name` ("Letter", "A4"); an invalid size when it names
    // none.
    static QPageSize PaperNamed(const std::string& name);
    int Copies() const;
    void SetCopies(int n);
    // Prints text from (CurrentX, CurrentY) down in the current font, a line for each of its
    // own line ends (CR LF, LF or CR); a line that would pass the bottom of the page goes to
    // the top of a new one. A line wider than the printable width goes on under its own
    // margin (its leading blanks): broken after the last blank that fits, or where it fits
    // when no blank does, so that no letter of it is lost past the paper's right edge.
    void PrintText(const std::string& text);
    // The rows a line is printed in by PrintText, in the current font.
    std::vector<std::string> WrappedRows(const std::string& line) const;

    int PixelWidth() const override { return printer_.width(); }
    int PixelHeight() const override { return printer_.height(); }
    double TwipsPerPixelX() const override { return 1440.0 / printer_.resolution(); }
    double TwipsPerPixelY() const override { return 1440.0 / printer_.resolution(); }

    void Cls() override;
    void FloodFill(double x, double y, long fillColor, long boundaryColor, FloodKind kind) override;
    long Point(double x, double y) const override;

protected:
    QPainter& painter() override;
    const QPaintDevice* metricsDevice() const override { return &printer_; }
    void ClearTo(long rgb) override;

private:
    QPrinter& printer_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace platform
