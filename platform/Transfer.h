#pragma once
// Internet transfers on libcurl, on the program's one thread: HTTP and HTTPS GET with status,
// headers and body, FTP get and put with a user name and password. Every transfer runs on one
// shared curl multi handle that is advanced in small steps from the event loop (the window
// program installs a pump that does it from Qt's loop), so modal windows stay live while bytes
// move and a Cancel button can stop a transfer.
//
// A transfer reports the phases the program's status lines name, by number, in rising order:
//   1 resolving the host, 2 host resolved, 3 connecting, 4 connected, 5 requesting,
//   6 request sent, 7 receiving the response, 8 response received, 9 disconnecting,
//   10 disconnected, then 12 (complete) or 11 (error).
// Phases 1-4 follow libcurl's name-lookup and connect times, 5-6 its pre-transfer time, 7 the
// first byte of the response, 8-10 the end of the transfer. A failed transfer reports the phases
// it reached and then 11 alone.
//
// Proxies follow libcurl's environment defaults; TLS certificates are always verified.

#include <functional>
#include <memory>
#include <string>

namespace platform {

namespace transferstate {
inline constexpr int Resolving = 1, Resolved = 2, Connecting = 3, Connected = 4, Requesting = 5, RequestSent = 6,
                     ReceivingResponse = 7, ResponseReceived = 8, Disconnecting = 9, Disconnected = 10, Error = 11,
                     Complete = 12;
}

struct TransferRequest {
    enum class Kind { Get, Put };
    Kind kind = Kind::Get;
    // The full address: http://, https:// or ftp:// (an FTP address ends in the remote file
    // name, already percent-encoded where it must be: see EncodeUrlPart).
    std::string url;
    // FTP logon; empty user: anonymous (no credentials sent).
    std::string user;
    std::string password;
    // Put: the local file whose bytes are sent.
    std::string uploadFile;
    // FTP: ask the server for TLS (AUTH TLS) and take it when offered, certificate verified;
    // a server that does not offer it is used in clear.
    bool tlsWhenOffered = false;
    // Ask the server for a fresh copy (no cache), as downloads always do.
    bool noCache = true;
    std::string userAgent = "VELT";
};

struct TransferResult {
    bool ok = false;          // the transfer ended without a transport error
    bool cancelled = false;   // Cancel stopped it
    int curlCode = 0;         // libcurl's result code (0 = none)
    long responseCode = 0;    // HTTP status or last FTP reply code
    std::string responseInfo; // the status line's reason or libcurl's error text
    std::string headers;      // every response header line as received (HTTP), CR LF ended
    std::string body;         // the bytes received (Get)
    long long contentLength = -1;  // the announced length, -1 when none
};

// The callbacks run on the program's thread, from the pump.
struct TransferEvents {
    std::function<void(int state)> stateChanged;
    // Bytes moved so far and the total announced (0 when unknown): downloads count received
    // bytes, uploads sent bytes.
    std::function<void(long long now, long long total)> progress;
};

int PumpTransfers(int waitMs);

class Transfer {
public:
    ~Transfer();
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // Starts a transfer; its events arrive while the pump runs. Never throws for a bad
    // address: the transfer then ends at once with state 11.
    static std::shared_ptr<Transfer> Start(const TransferRequest& request, TransferEvents events = {});

    // Stops the transfer: result().cancelled is set and no event follows.
    void Cancel();
    bool finished() const { return finished_; }
    const TransferResult& result() const { return result_; }
    // The highest phase reported so far.
    int state() const { return state_; }

    struct Impl;

private:
    Transfer() = default;
    friend struct Impl;
    friend int PumpTransfers(int waitMs);
    std::unique_ptr<Impl> impl_;
    TransferResult result_;
    TransferEvents events_;
    bool finished_ = false;
    int state_ = 0;
    void reach(int state);
    void finish(int curlCode);
};

// Advances every running transfer once, waiting at most waitMs for the network; returns the
// number still running. The pump calls it; WaitFor calls it where no pump is installed.
int PumpTransfers(int waitMs);
int RunningTransfers();

// What keeps the transfers going: the window program's pump runs them from the event loop
// and lets windows work while a caller waits.
class TransferPump {
public:
    virtual ~TransferPump() = default;
    // A transfer started: make sure PumpTransfers is being called.
    virtual void Wake() = 0;
    // Runs the event loop (and so the transfers) until done() is true.
    virtual void WaitUntil(const std::function<bool()>& done) = 0;
};
TransferPump* SetTransferPump(TransferPump* pump);  // returns the previous one
TransferPump* CurrentTransferPump();

// Runs the transfers (through the pump when one is installed, else directly) until done().
void WaitFor(const std::function<bool()>& done);
// Starts a transfer and waits for its end.
TransferResult RunTransfer(const TransferRequest& request, TransferEvents events = {});

// A part of an address with every byte that is not unreserved (letters, digits, "-._~")
// percent-encoded: a file name taken from the disk cannot change the address or the commands
// sent with it ("#", "?", "/", blanks and line ends become %23, %3F, %2F, %20, %0D %0A).
std::string EncodeUrlPart(const std::string& part);

}  // namespace platform
