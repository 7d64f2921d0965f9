// Every test program, and every program a test starts, sees a print spooler that cannot be
// reached, however it is run (by CTest, by scripts/run-whole or by hand) and whatever the
// machine's print system or the developer's shell names: no test prints on a printer of the
// machine or asks its queues. A test that needs a spooler starts one of its own on 127.0.0.1 and
// names it to the program it starts (CUPS_SERVER in that program's environment), or stands in a
// printer list of its own (platform::ScopedPrinterList).
#include <cstdlib>

namespace {

// A local socket in a folder that is never there: the spooler's client library fails at once
// and finds no queue. The default queue the environment may name (PRINTER, LPDEST) is not the
// program's to take either.
[[gnu::constructor]] void ReachNoPrintSpooler() {
    setenv("CUPS_SERVER", "/nonexistent/velt-tests-reach-no-print-spooler", 1);
    unsetenv("PRINTER");
    unsetenv("LPDEST");
}

}  // namespace
