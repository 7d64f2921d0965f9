#pragma once
// The printers of the system as the program sees them: the default print queue's name, from the
// print system the program installs (the Qt one asks its print support). A test stands in a
// printer list of its own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The device name of the default printer; empty when there is none, or no print system is
// installed.
std::string DefaultPrinterName();

// Where DefaultPrinterName asks; nullptr: nowhere.
void SetDefaultPrinterSource(std::function<std::string()> source);

// While it lives, the program sees `names` as the system's printers, the first of them the
// default (none when empty).
class ScopedPrinterList {
public:
    explicit ScopedPrinterList(std::vector<std::string> names);
    ~ScopedPrinterList();
    ScopedPrinterList(const ScopedPrinterList&) = delete;
    ScopedPrinterList& operator=(const ScopedPrinterList&) = delete;

private:
    std::optional<std::vector<std::string>> kept_;
};

}  // namespace platform
