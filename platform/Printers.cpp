#include "platform/Printers.h"

#include <utility>

namespace platform {

namespace {
std::function<std::string()>& Source() {
    static std::function<std::string()> source;
    return source;
}
// The stand-in list of a test; none: the installed print system's.
std::optional<std::vector<std::string>>& StandIn() {
    static std::optional<std::vector<std::string>> names;
    return names;
}
}  // namespace

std::string DefaultPrinterName() {
    if (const auto& names = StandIn()) return names->empty() ? std::string() : names->front();
    return Source() ? Source()() : std::string();
}

void SetDefaultPrinterSource(std::function<std::string()> source) { Source() = std::move(source); }

ScopedPrinterList::ScopedPrinterList(std::vector<std::string> names) : kept_(std::exchange(StandIn(), std::move(names))) {}

ScopedPrinterList::~ScopedPrinterList() { StandIn() = std::move(kept_); }

}  // namespace platform
