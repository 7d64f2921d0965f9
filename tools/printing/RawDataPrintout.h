#pragma once
// The text printers of the two data editors: the raw data editor's sounding as two tables side
// by side (pressure levels left, wind levels right) in the editor's units, and the data text
// editor's text line by line through PRINTER.DAT. Both head every page with a short title
// block and yield to the windows once per line, so that the progress panel's Cancel is served.

namespace velt::printing {

void PrintRawData();
void PrintNotePad();

// The counted lines of a page for the printer's orientation and paper: 90 portrait legal,
// 70 other portrait paper, 52 landscape.
int NotesPageLength();

}  // namespace velt::printing
