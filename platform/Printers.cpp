/*
 * Answers questions about print queues from one of two places. While a ScopedPrinterList lives,
 * its list answers; otherwise the installed callbacks give the default name and the paper, and
 * CUPS gives queue states, refusals and job numbers. The list and the callbacks are shared by the
 * whole process. QueueOf makes the choice for queue states, so WhyQueueTakesNoJob works alike with
 * both.
 */
#include "platform/Printers.h"

#include <cups/cups.h>

#include <algorithm>
#include <utility>

namespace platform {

namespace {
// A static inside the function is built at first use, so a source can be installed even during
// static initialisation. Until then the function is empty, and the callers test it before calling.
std::function<std::string()>& Source() {
    static std::function<std::string()> source;
    return source;
}
std::function<std::string(const std::string&)>& PaperSource() {
    static std::function<std::string(const std::string&)> source;
    return source;
}
// The stand-in list of a test; none: the installed print system's.
std::optional<ScopedPrinterList::List>& StandIn() {
    // No value and an empty list differ: the first means asking the real system, the second a
    // system without printers.
    static std::optional<ScopedPrinterList::List> list;
    return list;
}

// The print system's own list of queues (Qt's) says which queues there are, but not whether
// they take jobs now: the spooler is asked for that itself.
std::optional<PrinterState> SpoolerQueue(const std::string& name) {
    // A name may carry an instance after a slash: "Office/draft" asks for queue "Office", instance
    // "draft". An empty name becomes null, with which CUPS looks up the default destination.
    const std::size_t slash = name.find('/');
    const std::string queue = name.substr(0, slash);
    const std::string instance = slash == std::string::npos ? std::string() : name.substr(slash + 1);
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.empty() ? nullptr : queue.c_str(),
                                         instance.empty() ? nullptr : instance.c_str());
    if (!dest) return std::nullopt;
    auto option = [&](const char* key) {
        const char* value = cupsGetOption(key, dest->num_options, dest->options);
        return std::string(value ? value : "");
    };
    PrinterState s;
    s.name = dest->name ? dest->name : "";
    if (dest->instance && *dest->instance) s.name += std::string("/") + dest->instance;
    // Only a plain "false" counts as refusing, so a queue that lacks the option is taken as
    // accepting. The state arrives as a number in text, hence the comparison with the constant's
    // digits.
    s.accepting = option("printer-is-accepting-jobs") != "false";
    s.stopped = option("printer-state") == std::to_string(IPP_PSTATE_STOPPED);
    const std::string reasons = option("printer-state-reasons");
    if (reasons != "none") s.reason = reasons;
    // Freed last, since `option` reads from dest; `s` holds its own copies of the strings.
    cupsFreeDests(1, dest);
    return s;
}

// The spooler's answer to the last request of this program that it refused; empty when it
// took it.
std::string SpoolerRefusal() {
    // Below client-error-bad-request the spooler took the request (successful, informational or
    // redirected); client and server errors, and the library's own, lie above.
    const ipp_status_t status = cupsLastError();
    if (status < IPP_STATUS_ERROR_BAD_REQUEST) return {};
    const char* text = cupsLastErrorString();
    return text && *text ? std::string(text) : "the spooler's status " + std::to_string(static_cast<int>(status));
}

std::optional<PrinterState> QueueOf(const std::string& name) {
    if (const auto& list = StandIn()) {
        const auto& printers = list->printers;
        if (name.empty()) return printers.empty() ? std::nullopt : std::optional<PrinterState>(printers.front());
        const auto it =
            std::find_if(printers.begin(), printers.end(), [&](const PrinterState& p) { return p.name == name; });
        return it == printers.end() ? std::nullopt : std::optional<PrinterState>(*it);
    }
    return SpoolerQueue(name);
}
}  // namespace

std::string DefaultPrinterName() {
    if (const auto& list = StandIn()) return list->printers.empty() ? std::string() : list->printers.front().name;
    return Source() ? Source()() : std::string();
}

void SetDefaultPrinterSource(std::function<std::string()> source) { Source() = std::move(source); }

// SpoolerQueue leaves `paper` empty, so the real system's paper comes from the installed source
// and not from QueueOf.
std::string DefaultPaperOf(const std::string& name) {
    if (StandIn()) {
        const std::optional<PrinterState> queue = QueueOf(name);
        return queue ? queue->paper : std::string();
    }
    return PaperSource() ? PaperSource()(name) : std::string();
}

void SetDefaultPaperSource(std::function<std::string(const std::string&)> source) {
    PaperSource() = std::move(source);
}

// Stopped is told before not accepting when both hold. A reason alone, with neither state, gives
// an empty answer, because a spooler may attach reasons to a queue that still takes jobs.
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
    // CUPS keeps only the status of the thread's latest request, whatever it was. Ask straight
    // after the job is sent, before WhyQueueTakesNoJob or NewestOwnJob makes another request.
    return SpoolerRefusal();
}

long NewestOwnJob(const std::string& name) {
    if (StandIn()) return 0;
    // The queue's jobs, not an instance's: the spooler keeps them by queue.
    const std::string queue = name.substr(0, name.find('/'));
    cups_job_t* jobs = nullptr;
    // Finished jobs are asked for too, so that a job printed at once is still found; the 1 limits
    // the list to this user's jobs. On failure the count is negative, the loop does not run and
    // the answer is 0.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.empty() ? nullptr : queue.c_str(), 1,
                                   CUPS_WHICHJOBS_ALL);
    long newest = 0;
    for (int i = 0; i < count; ++i) newest = std::max(newest, static_cast<long>(jobs[i].id));
    cupsFreeJobs(count, jobs);
    return newest;
}

ScopedPrinterList::ScopedPrinterList(std::vector<std::string> names) {
    List list;
    for (std::string& n : names) {
        PrinterState p;
        p.name = std::move(n);
        list.printers.push_back(std::move(p));
    }
    // The list in force before is kept, so that scopes can nest. They must end in the reverse
    // order of their making, or an outer list would be put back too late.
    kept_ = std::exchange(StandIn(), std::move(list));
}

ScopedPrinterList::ScopedPrinterList(std::vector<PrinterState> printers, std::string refusal)
    : kept_(std::exchange(StandIn(), List{std::move(printers), std::move(refusal)})) {}

// Puts back the outer list, or no value for the outermost scope, after which the real system
// answers again.
ScopedPrinterList::~ScopedPrinterList() { StandIn() = std::move(kept_); }

}  // namespace platform
