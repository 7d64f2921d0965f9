/*
 * Prints on a QPrinter through a painter that is made at the first need. Whether painter_ is set
 * is the state that the page and document calls turn on: it marks a document as begun, and EndDoc
 * and KillDoc clear it. PrintText splits its text into lines, has WrappedRows break each to the
 * printable width, and starts a new page when a row would not fit.
 */
#include "platform/PrinterSurface.h"

#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <vector>

#include "platform/QtText.h"

namespace platform {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {
    SetScaleMode(scale::Twips);
}

// A document still open is finished here, not dropped; to abandon it, KillDoc must come first.
PrinterSurface::~PrinterSurface() { EndDoc(); }

std::unique_ptr<QPrinter> PrinterSurface::PdfPrinter(const std::string& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(PathToQString(path));
    printer->setPageSize(QPageSize(QPageSize::A4));
    // The whole sheet: a file has no unprintable border.
    printer->setFullPage(true);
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

// Once EndDoc or KillDoc has dropped the painter, the next call begins another document on the
// same printer.
QPainter& PrinterSurface::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        painter_->begin(&printer_);
    }
    return *painter_;
}

// Before anything is drawn there is no page to end, so only the position is reset and no blank
// page comes out.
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
        // The abort comes before end(), because ending the painter would complete the document.
        printer_.abort();
        painter_->end();
        painter_.reset();
    }
}

std::string PrinterSurface::DeviceName() const {
    if (printer_.outputFormat() == QPrinter::PdfFormat) return "PDF";
    return FromQString(printer_.printerName());
}

int PrinterSurface::PaperSize() const { return PaperCode(printer_.pageLayout().pageSize()); }

int PrinterSurface::PaperCode(const QPageSize& paper) {
    switch (paper.id()) {
        case QPageSize::Legal: return 5;
        case QPageSize::Letter: return 1;
        case QPageSize::A4: return 9;
        default: return 256;
    }
}

// Names are compared with Qt's own keys without regard to case, so "a4" finds A4. Custom is passed
// over, as it stands for no one size.
QPageSize PrinterSurface::PaperNamed(const std::string& name) {
    if (name.empty()) return {};
    const QString key = ToQString(name);
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (size != QPageSize::Custom && QPageSize::key(size).compare(key, Qt::CaseInsensitive) == 0)
            return QPageSize(size);
    }
    return {};
}

int PrinterSurface::Copies() const { return printer_.copyCount(); }

void PrinterSurface::SetCopies(int n) { printer_.setCopyCount(std::max(n, 1)); }

namespace {
// Sets a flag for its lifetime.
class FlagOn {
public:
    // The earlier value is kept because these nest: WrappedRows sets the flag again inside
    // PrintText, and leaving it must not switch the flag off for the rows still to be printed.
    explicit FlagOn(bool& flag) : flag_(flag), kept_(flag) { flag_ = true; }
    ~FlagOn() { flag_ = kept_; }
    FlagOn(const FlagOn&) = delete;
    FlagOn& operator=(const FlagOn&) = delete;

private:
    bool& flag_;
    bool kept_;
};
}  // namespace

void PrinterSurface::PrintText(const std::string& text) {
    const FlagOn shown(shownText_);
    // Starting with one line means that empty text still gives one row, and "a\n" gives two, "a"
    // and an empty one.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    const double bottom = ScaleTop() + ScaleHeight();
    for (const std::string& line : lines) {
        for (const std::string& row : WrappedRows(line)) {
            // An empty row is measured as a blank, so that the page test has a text height to work
            // with.
            const double height = TextHeight(row.empty() ? std::string(" ") : row);
            // The first row of a document stays where it is, there being no page to leave yet. The
            // tolerance absorbs rounding: a row of 200 at 800 still fits a bottom of 1000.
            if (started() && CurrentY() + height > bottom + 1e-6) {
                printer_.newPage();
                SetCurrentY(ScaleTop());
            }
            SetCurrentX(ScaleLeft());
            Print(row);
        }
    }
}

// Each pass cuts one row off the front of `rest`. The cut lies past the indent, so `rest` shrinks
// every time and the loop ends, even when a single letter is wider than the page.
std::vector<std::string> PrinterSurface::WrappedRows(const std::string& line) const {
    const FlagOn shown(shownText_);
    const double width = ScaleWidth();
    if (TextWidth(line) <= width) return {line};
    std::size_t margin = line.find_first_not_of(' ');
    // A line of blanks alone has no letter to lose, so it stays one row however wide.
    if (margin == std::string::npos) return {line};
    std::vector<std::string> rows;
    std::string rest = line;
    std::string indent;
    while (true) {
        std::string row = indent + rest;
        if (TextWidth(row) <= width) {
            rows.push_back(row);
            break;
        }
        // The longest head of the row that fits, at least one letter past the indent: found by
        // halving, a head being no wider than a longer one (a long listing line is measured a
        // few times, not once for each of its letters).
        std::size_t fits = indent.size() + 1, over = row.size();
        // The head of length `over` is too wide and that of `fits` fits, or is the least allowed.
        // With 10 letters of which 6 fit, the pair goes 1/10, 5/10, 5/7, 6/7 and stops.
        while (over - fits > 1) {
            const std::size_t mid = fits + (over - fits) / 2;
            (TextWidth(row.substr(0, mid)) <= width ? fits : over) = mid;
        }
        // A cut never splits a letter the code page lacks (kept as its UTF-8 bytes).
        fits = std::max(indent.size() + 1, CharacterStart(row, fits));
        std::size_t cut = fits;
        // The search includes the character just after the head, so a word ending exactly at the
        // edge stays whole: "hello world" with 5 fitting is cut at the blank, not inside "hello".
        // A blank with no letter between the indent and itself is refused below, as it would leave
        // an empty row.
        const std::size_t blank = row.rfind(' ', fits);
        if (blank != std::string::npos && blank > indent.size() && row.find_first_not_of(' ', indent.size()) < blank)
            cut = blank;
        std::string head = row.substr(0, cut);
        while (head.size() > indent.size() && head.back() == ' ') head.pop_back();
        rows.push_back(head);
        // Blanks at the break are dropped, and when nothing else is left no further row is made.
        const std::size_t next = row.find_first_not_of(' ', cut);
        if (next == std::string::npos) break;
        rest = row.substr(next);
        // The continuation stands under the line's margin, unless the margin leaves no room.
        indent = TextWidth(std::string(margin, ' ') + rest.substr(0, 1)) <= width ? std::string(margin, ' ')
                                                                                   : std::string();
    }
    return rows;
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
