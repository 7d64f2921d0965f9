#pragma once
// The program's printer on Qt: the chosen printer (or, while PrintToFile names a file, a PDF
// printer), one platform printer surface per document. A document is on the paper chosen in the
// set-up, else on the chosen printer's own paper; the PDF file stands in for that printer and
// takes its paper too, A4 where no printer of that name tells its paper. The first document of a run of PDF
// printing goes to the file PrintToFile names, each further one beside it with "-2", "-3" ...
// before the extension; an abandoned document leaves no file.

#include <QImage>
#include <QPrinter>
#include <memory>
#include <string>

#include "core/StartupState.h"
#include "platform/PrinterSurface.h"
#include "tools/printing/PrintDevice.h"

namespace velt::printing {

class QtPrintDevice : public PrintDevice {
public:
    explicit QtPrintDevice(std::string deviceName);
    ~QtPrintDevice() override;

    // The printer of the start until the user chose another.
    std::string DeviceName() const override { return name_.empty() ? Start.PrinterName : name_; }
    int Orientation() const override { return orientation_; }
    bool SetOrientation(int o) override;
    int PaperSize() const override;
    std::string PaperName() const override;
    std::string Paper() const override { return paper_; }
    bool SetPaper(const std::string& paper) override;
    int Copies() const override { return copies_; }
    void SetCopies(int n) override { copies_ = n < 1 ? 1 : n; }
    platform::Surface& Page() override;
    void PrintText(const std::string& text) override;
    int PrintedRows(const std::string& line) override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;
    bool DocOpen() const override;
    std::vector<std::string> Installed() const override;
    void Select(const std::string& deviceName) override { name_ = deviceName; }
    std::string WhyNotReady() const override;
    std::string TakeJobRefusal() override;
    HandedJob TakeHandedJob() override;

    // The PDF files of the documents ended since the PDF printing began.
    int PdfJobs() const { return pdfJobs_; }
    // The file of the document numbered n (1 the first) of PDF printing to path.
    static std::string PdfJobFile(const std::string& path, int n);

private:
    void Begin();
    // The paper a document begins on: the set-up's choice, else the chosen printer's own (its
    // queue's default); invalid where neither is known.
    QPageSize PaperOfNextDocument() const;
    std::string name_;
    std::string paper_;
    int orientation_ = 1;
    int copies_ = 1;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<platform::PrinterSurface> page_;
    std::string pdfPath_;   // the PDF printing run the job count belongs to
    std::string pdfFile_;   // the file of the open document
    int pdfJobs_ = 0;
    std::string jobRefusal_;  // the spooler's first refusal since it was last taken
    long jobsBefore_ = 0;     // the newest job of this user on the printer before the document
    HandedJob handed_;        // the last document handed over since it was last taken
    platform::Font font_;
    bool fontSet_ = false;
};

// The printer the program installs, made on first use with the start's printer.
QtPrintDevice& ProgramPrinter();

// A picture of the whole window, frame and caption as the window system draws them, and a
// rectangle of it (client: the client area's rectangle) in pixels.
QImage CaptureForm(QWidget& window);
QImage CaptureWindowArea(QWidget& window, bool client, int left, int top, int width, int height);
// Turns the page to the picture's orientation and draws it as large as the page allows,
// keeping its proportions. The document is not ended.
void PrintPictureToFit(PrintDevice& printer, const QImage& picture);
// The Print Image of a window that prints a picture of itself: the print dialog chooses the
// printer (not in a batch run), then the window goes to the program's printer fitted to the
// page and the document ends. False when the dialog was cancelled (nothing is printed) or the
// print was not made (said as the print command says it).
bool PrintWindowPicture(QWidget& window);

}  // namespace velt::printing
