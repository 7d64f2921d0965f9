#pragma once
// The print command of the print dialog: prints what the caller word in MSG names. Text words
// go to the text printers, listing words to the listing printers (all nine with "Print all 9
// listings"), every other word is a display, drawn again on the printer by the drawing job its
// window registered for the word (core/PrintHooks.h). A drawing job that leaves "error" in MSG
// has its page discarded and MSG emptied; a run-time error of a printer is reported and its
// job discarded. A document a printer left unfinished is discarded before the command ends,
// so it never goes out with the next print's pages.

#include <string>

namespace velt::printing {

class PrintDevice;

void ThePrintCommand();

// Whether a document can begin on the printer. When it cannot, nothing is drawn, and `what`
// ("The diagram") is said not to have been printed, with why: in the record of what a run
// nobody attends did not make, or in a box.
bool PrintableOn(const PrintDevice& printer, const std::string& what);
// Whether the spooler took the documents ended on the printer since the refusals were last
// taken; a refused one is said not to have been printed, as above.
bool PrintedOn(PrintDevice& printer, const std::string& what);

}  // namespace velt::printing
