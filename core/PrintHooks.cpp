/*
 * Passes each print request to the function installed in PrintHooks, testing it first so that an
 * empty one throws HookMissing with its name.
 */
#include "core/PrintHooks.h"

#include "core/Hooks.h"

namespace velt {

void ShowPrintDialog() {
    if (!PrintHooks.ShowDialog) throw HookMissing("PrintHooks.ShowDialog");
    PrintHooks.ShowDialog();
}

void RunPrintCommand() {
    if (!PrintHooks.ThePrintCommand) throw HookMissing("PrintHooks.ThePrintCommand");
    PrintHooks.ThePrintCommand();
}

void RunListingPrinter(int tab) {
    if (!PrintHooks.ListingPrinter) throw HookMissing("PrintHooks.ListingPrinter");
    PrintHooks.ListingPrinter(tab);
}

}  // namespace velt
