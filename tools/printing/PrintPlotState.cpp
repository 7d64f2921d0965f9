/*
 * Matches caller words to listing tabs or diagram displays, and holds the one current printer that
 * SetPrinter swaps and Printer hands out.
 */
#include "tools/printing/PrintPlotState.h"

#include "core/Hooks.h"
#include "output/listings/ListingFiles.h"
#include "tools/printing/PrintDevice.h"

namespace velt::printing {

namespace {
PrintDevice* current = nullptr;
}

int ListingTab(const std::string& word) {
    // The index in kPrinterNames is the tab PrintListing receives, so reordering the names changes
    // which listing a word prints.
    for (int tab = 0; tab < 9; ++tab)
        if (word == kPrinterNames[tab]) return tab;
    return -1;
}

bool DiagramWord(const std::string& word) {
    return word == "Sounding" || word == "Hodofront" || word == "Hodograph" || word == "Overlay" || word == "Compare";
}

PrintDevice& Printer() {
    if (!current) throw HookMissing("the program's printer");
    return *current;
}

PrintDevice* SetPrinter(PrintDevice* p) {
    // Kept before the overwrite so a caller can reinstall it later.
    PrintDevice* previous = current;
    current = p;
    return previous;
}

}  // namespace velt::printing
