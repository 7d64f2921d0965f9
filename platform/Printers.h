#pragma once
// The printers of the system as the program sees them: the default print queue's name, from the
// print system the program installs (the Qt one asks its print support), and what the spooler
// says of a queue before a job is sent to it and of the job once sent. A test stands in a
// printer list of its own.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A print queue as the spooler tells it.
struct PrinterState {
    std::string name;
    bool accepting = true;  // it takes new jobs
    bool stopped = false;   // it keeps its jobs instead of printing them
    std::string reason;     // the spooler's word for that state, where it gives one ("paused")
    std::string paper;      // the paper it prints on when a job names none ("Letter", "A4")
};

// The device name of the default printer; empty when there is none, or no print system is
// installed.
std::string DefaultPrinterName();

// Where DefaultPrinterName asks; nullptr: nowhere.
void SetDefaultPrinterSource(std::function<std::string()> source);

// The paper the queue `name` (empty: the default queue) prints on when a job names none, as the
// print system names it ("Letter", "A4"); empty when the queue or its paper is not known. While
// a test stands in a printer list, that list's word; otherwise the print system's the program
// installed (the Qt one asks its print support).
std::string DefaultPaperOf(const std::string& name);
void SetDefaultPaperSource(std::function<std::string(const std::string& name)> source);

// Why the queue `name` (empty: the default queue) takes no job now: "the printer Office does
// not accept jobs", "the printer Office is stopped (paused)". Empty where it takes jobs, and
// where the spooler does not know the queue or cannot be asked: whether the queue is there is
// the print system's to say.
std::string WhyQueueTakesNoJob(const std::string& name);

// The spooler's answer to the last job the print system handed it from this thread, where it
// refused the job ("Destination \"Office\" is not accepting jobs."); empty when it took the
// job, or cannot be asked.
std::string LastJobRefusal();

// The spooler's number of the newest job of this user on the queue `name` (empty: the default
// queue), for telling the job a print handed over: 0 when there is none, or the spooler cannot
// be asked (a stand-in list has no job numbers).
long NewestOwnJob(const std::string& name);

// While it lives, the program sees `names` as the system's printers, the first of them the
// default (none when empty), each taking jobs; or `printers` with their states, and `refusal`
// as the spooler's answer to every job.
class ScopedPrinterList {
public:
    explicit ScopedPrinterList(std::vector<std::string> names);
    ScopedPrinterList(std::vector<PrinterState> printers, std::string refusal);
    ~ScopedPrinterList();
    ScopedPrinterList(const ScopedPrinterList&) = delete;
    ScopedPrinterList& operator=(const ScopedPrinterList&) = delete;

    struct List {
        std::vector<PrinterState> printers;
        std::string refusal;
    };

private:
    std::optional<List> kept_;
};

}  // namespace platform
