#pragma once
// Printing installed for the program: the print dialog, the program's printer, the print
// command behind the print hooks. The merge utility installs the empty form instead: its
// dialog is an empty window and its print command prints nothing.

namespace velt::printing {

void InstallPrinting();
void InstallEmptyPrinting();

}  // namespace velt::printing
