#pragma once
// Printing installed for the program: the print dialog, the program's printer, the print
// command behind the print hooks.

namespace velt::printing {

void InstallPrinting();

}  // namespace velt::printing
