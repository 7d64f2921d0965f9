#include "platform/Printers.h"

#include <dlfcn.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {
std::function<std::string()>& Source() {
    static std::function<std::string()> source;
    return source;
}
// The stand-in list of a test; none: the installed print system's.
std::optional<ScopedPrinterList::List>& StandIn() {
    static std::optional<ScopedPrinterList::List> list;
    return list;
}

// The spooler's client library where the machine has one, loaded when first asked, so that the
// program needs it neither to build nor to run: the print system's own list of queues (Qt's)
// says which queues there are, but not whether they take jobs now. Its destination records,
// as the library lays them out.
struct CupsOption {
    char* name;
    char* value;
};
struct CupsDest {
    char* name;
    char* instance;
    int is_default;
    int num_options;
    CupsOption* options;
};

class Cups {
public:
    Cups() {
        void* lib = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!lib) return;
        getNamedDest_ = reinterpret_cast<GetNamedDest>(dlsym(lib, "cupsGetNamedDest"));
        freeDests_ = reinterpret_cast<FreeDests>(dlsym(lib, "cupsFreeDests"));
        getOption_ = reinterpret_cast<GetOption>(dlsym(lib, "cupsGetOption"));
        lastError_ = reinterpret_cast<LastError>(dlsym(lib, "cupsLastError"));
        lastErrorString_ = reinterpret_cast<LastErrorString>(dlsym(lib, "cupsLastErrorString"));
    }

    // The queue as the spooler tells it; none where it does not know the queue or cannot be
    // asked. `name` may carry an instance after a "/".
    std::optional<PrinterState> Queue(const std::string& name) const {
        if (!getNamedDest_ || !freeDests_ || !getOption_) return std::nullopt;
        const std::size_t slash = name.find('/');
        const std::string queue = name.substr(0, slash);
        const std::string instance = slash == std::string::npos ? std::string() : name.substr(slash + 1);
        // The default server connection of the library (its CUPS_HTTP_DEFAULT).
        CupsDest* dest = getNamedDest_(nullptr, name.empty() ? nullptr : queue.c_str(),
                                       instance.empty() ? nullptr : instance.c_str());
        if (!dest) return std::nullopt;
        auto option = [&](const char* key) {
            const char* value = getOption_(key, dest->num_options, dest->options);
            return std::string(value ? value : "");
        };
        PrinterState s;
        s.name = dest->name ? dest->name : "";
        if (dest->instance && *dest->instance) s.name += std::string("/") + dest->instance;
        s.accepting = option("printer-is-accepting-jobs") != "false";
        // The queue's state: 3 idle, 4 printing, 5 stopped.
        s.stopped = option("printer-state") == "5";
        const std::string reasons = option("printer-state-reasons");
        if (reasons != "none") s.reason = reasons;
        freeDests_(1, dest);
        return s;
    }

    std::string LastRefusal() const {
        if (!lastError_) return {};
        // The request's status: below 0x0400 the spooler took it (successful, informational or
        // redirected); client and server errors, and the library's own, lie above.
        const int status = lastError_();
        if (status < 0x0400) return {};
        const char* text = lastErrorString_ ? lastErrorString_() : nullptr;
        return text && *text ? std::string(text) : "the spooler's status " + std::to_string(status);
    }

private:
    using GetNamedDest = CupsDest* (*)(void*, const char*, const char*);
    using FreeDests = void (*)(int, CupsDest*);
    using GetOption = const char* (*)(const char*, int, CupsOption*);
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    GetNamedDest getNamedDest_ = nullptr;
    FreeDests freeDests_ = nullptr;
    GetOption getOption_ = nullptr;
    LastError lastError_ = nullptr;
    LastErrorString lastErrorString_ = nullptr;
};

const Cups& Spooler() {
    static const Cups cups;
    return cups;
}

std::optional<PrinterState> QueueOf(const std::string& name) {
    if (const auto& list = StandIn()) {
        const auto& printers = list->printers;
        if (name.empty()) return printers.empty() ? std::nullopt : std::optional<PrinterState>(printers.front());
        const auto it =
            std::find_if(printers.begin(), printers.end(), [&](const PrinterState& p) { return p.name == name; });
        return it == printers.end() ? std::nullopt : std::optional<PrinterState>(*it);
    }
    return Spooler().Queue(name);
}
}  // namespace

std::string DefaultPrinterName() {
    if (const auto& list = StandIn()) return list->printers.empty() ? std::string() : list->printers.front().name;
    return Source() ? Source()() : std::string();
}

void SetDefaultPrinterSource(std::function<std::string()> source) { Source() = std::move(source); }

std::string WhyQueueTakesNoJob(const std::string& name) {
    const std::optional<PrinterState> queue = QueueOf(name);
    if (!queue) return {};
    const std::string why = queue->reason.empty() ? std::string() : " (" + queue->reason + ")";
    if (queue->stopped) return "the printer " + queue->name + " is stopped" + why;
    if (!queue->accepting) return "the printer " + queue->name + " does not accept jobs" + why;
    return {};
}

std::string LastJobRefusal() {
    if (const auto& list = StandIn()) return list->refusal;
    return Spooler().LastRefusal();
}

ScopedPrinterList::ScopedPrinterList(std::vector<std::string> names) {
    List list;
    for (std::string& n : names) {
        PrinterState p;
        p.name = std::move(n);
        list.printers.push_back(std::move(p));
    }
    kept_ = std::exchange(StandIn(), std::move(list));
}

ScopedPrinterList::ScopedPrinterList(std::vector<PrinterState> printers, std::string refusal)
    : kept_(std::exchange(StandIn(), List{std::move(printers), std::move(refusal)})) {}

ScopedPrinterList::~ScopedPrinterList() { StandIn() = std::move(kept_); }

}  // namespace platform
