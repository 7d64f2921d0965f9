#pragma once
// The program's printer as the print dialog and the print command see it: its name, paper and
// orientation, the page of the open document, text output, and the end or abandoning of a
// document. A document begins with the first thing drawn or printed after the last EndDoc or
// KillDoc. The window side installs the real printer (or a PDF file, which is how tests
// print); logic code never touches Qt.

#include <memory>
#include <string>
#include <vector>

#include "core/DrawState.h"

namespace velt::printing {

inline constexpr int kLegalPaper = 5;

class PrintDevice : public PrinterTarget {
public:
    virtual std::string DeviceName() const = 0;
    int Orientation() const override = 0;  // 1 portrait, 2 landscape
    // false when the printer refuses the orientation (a document is open).
    virtual bool SetOrientation(int o) = 0;
    virtual int PaperSize() const = 0;  // 5 legal
    // The paper the open page is on, or the next page will take, as the print system names it
    // ("A4", "Letter", "Legal"); empty where that is not known.
    virtual std::string PaperName() const {
        switch (PaperSize()) {
            case kLegalPaper: return "Legal";
            case 1: return "Letter";
            case 9: return "A4";
            default: return {};
        }
    }
    // The paper chosen in the printer's set-up, as the print system names it ("Letter", "A4");
    // empty: a document takes the printer's own paper. false when a document is open.
    virtual std::string Paper() const { return {}; }
    virtual bool SetPaper(const std::string&) { return true; }
    virtual int Copies() const = 0;
    virtual void SetCopies(int n) = 0;
    // The page of the open document, begun when none is open.
    platform::Surface& Page() override = 0;
    // Text from the current position down, a line for each of its line ends; a full page
    // continues on the next. Windows-1252, where a character the code page lacks may stand as
    // its UTF-8 bytes (a window's text, ShownFromUtf8): it prints as the window shows it.
    virtual void PrintText(const std::string& text) = 0;
    // The rows PrintText prints one line in, in the current font: more than one for a line
    // wider than the page.
    virtual int PrintedRows(const std::string&) { return 1; }
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void KillDoc() = 0;
    // A document was begun and neither ended nor abandoned.
    virtual bool DocOpen() const = 0;
    // The installed printers' device names, and choosing one as the program's printer.
    virtual std::vector<std::string> Installed() const = 0;
    virtual void Select(const std::string& deviceName) = 0;
    // Why a document cannot begin on this printer ("no printer is set up"); empty when it can.
    virtual std::string WhyNotReady() const { return {}; }
    // Why the spooler refused a document ended since the last call, if it refused one; empty
    // when it took them all.
    virtual std::string TakeJobRefusal() { return {}; }
    // The printer the last document ended since the last call was handed to, and the spooler's
    // number of that job (0 when it could not be told); an empty printer when none was handed
    // to a printer. What becomes of the job after that is the printer's.
    struct HandedJob {
        std::string printer;
        long number = 0;
    };
    virtual HandedJob TakeHandedJob() { return {}; }
};

// The program's printer; throws HookMissing while none is installed.
PrintDevice& Printer();
// Installs p (not owned; nullptr removes it) and returns the previous one.
PrintDevice* SetPrinter(PrintDevice* p);

}  // namespace velt::printing
