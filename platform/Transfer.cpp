/*
 * Runs libcurl transfers in small steps on one shared multi handle. Transfer::Start sets up an
 * easy handle and puts the transfer in the registry's running list; PumpTransfers then advances
 * libcurl, turns what the callbacks recorded into events, and ends the transfers libcurl reports
 * as done. The callbacks just store data, so an event handler can cancel or start transfers
 * without being inside libcurl. Success, failure and Cancel all end in finish, which takes the
 * transfer off the list. WaitFor drives the steps through the installed pump, or by itself when
 * there is none.
 */
#include "platform/Transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace platform {

struct Transfer::Impl {
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::FILE* upload = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    // Filled inside libcurl's callbacks; the events are raised after each step, outside them.
    bool firstByte = false;
    int failCode = 0;  // a transfer that could not start: it fails at the first step
    long long now = 0, total = 0;
    // Starting at -1 makes the first step differ from now and total, so progress is reported once
    // even before a byte has moved.
    long long reportedNow = -1, reportedTotal = -1;
    // A plain pointer, because the Transfer owns this Impl; a shared_ptr here would be a cycle
    // that keeps both alive.
    Transfer* owner = nullptr;

    static size_t onBody(char* data, size_t size, size_t n, void* self);
    static size_t onHeader(char* data, size_t size, size_t n, void* self);
    static size_t onRead(char* data, size_t size, size_t n, void* self);
    static int onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);
};

namespace {

struct Registry {
    CURLM* multi = nullptr;
    // These references keep a transfer alive until finish, even when the caller drops the pointer
    // Start returned.
    std::vector<std::shared_ptr<Transfer>> running;
    TransferPump* pump = nullptr;
    Registry() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
};

Registry& Reg() {
    static Registry r;
    return r;
}

// The prefix must be in lower case, since lowering is applied to s alone.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

size_t Transfer::Impl::onBody(char* data, size_t size, size_t n, void* self) {
    auto* impl = static_cast<Impl*>(self);
    impl->firstByte = true;
    impl->owner->result_.body.append(data, size * n);
    // libcurl takes any other count than the one it handed over as a write error and aborts the
    // transfer.
    return size * n;
}

size_t Transfer::Impl::onHeader(char* data, size_t size, size_t n, void* self) {
    auto* impl = static_cast<Impl*>(self);
    impl->firstByte = true;
    std::string line(data, size * n);
    TransferResult& r = impl->owner->result_;
    // A new status line (after a redirect or a "100 Continue") starts the headers afresh.
    if (StartsWithNoCase(line, "http/")) {
        r.headers.clear();
        r.contentLength = -1;
        std::size_t sp1 = line.find(' ');
        // In "HTTP/1.1 404 Not Found" the blanks are at 8 and 12, so the reason is "Not Found"; a
        // status line without a second blank gives an empty reason.
        std::size_t sp2 = sp1 == std::string::npos ? sp1 : line.find(' ', sp1 + 1);
        std::string reason = sp2 == std::string::npos ? std::string() : line.substr(sp2 + 1);
        while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.pop_back();
        r.responseInfo = reason;
    } else if (StartsWithNoCase(line, "content-length:")) {
        try {
            // 15 is the length of "content-length:", and stoll skips the blank after it. It throws
            // on text without a number, and an exception must not travel through libcurl's C code.
            r.contentLength = std::stoll(line.substr(15));
        } catch (...) {
            r.contentLength = -1;
        }
    }
    r.headers += line;
    return size * n;
}

size_t Transfer::Impl::onRead(char* data, size_t size, size_t n, void* self) {
    auto* impl = static_cast<Impl*>(self);
    return impl->upload ? std::fread(data, size, n, impl->upload) : 0;
}

int Transfer::Impl::onProgress(void* self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* impl = static_cast<Impl*>(self);
    if (impl->upload) {
        impl->now = ulNow;
        impl->total = ulTotal;
    } else {
        impl->now = dlNow;
        impl->total = dlTotal;
    }
    // Any other value than 0 could make libcurl abort the transfer.
    return 0;
}

Transfer::~Transfer() {
    if (!impl_) return;
    if (impl_->easy) {
        // The easy handle must leave the multi handle before it is cleaned up, and the header list
        // is freed last because libcurl uses it without copying it.
        curl_multi_remove_handle(Reg().multi, impl_->easy);
        curl_easy_cleanup(impl_->easy);
    }
    if (impl_->headerList) curl_slist_free_all(impl_->headerList);
    if (impl_->upload) std::fclose(impl_->upload);
}

std::shared_ptr<Transfer> Transfer::Start(const TransferRequest& request, TransferEvents events) {
    std::shared_ptr<Transfer> t(new Transfer());
    t->events_ = std::move(events);
    t->impl_ = std::make_unique<Impl>();
    Impl& impl = *t->impl_;
    impl.owner = t.get();
    impl.easy = curl_easy_init();
    CURL* e = impl.easy;
    // Start raises no event itself: a failed start is queued like a running transfer, and the next
    // PumpTransfers ends it with this code. The caller thus holds the pointer before the error
    // event arrives.
    auto failLater = [&](int code) {
        impl.failCode = code;
        Reg().running.push_back(t);
        if (Reg().pump) Reg().pump->Wake();
        return t;
    };
    if (!e) return failLater(CURLE_FAILED_INIT);
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    // libcurl copies the option strings, so the request may go away after Start, but it writes
    // into this buffer later; that is why it lives in Impl.
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, impl.errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_USERAGENT, request.userAgent.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, 60L);
    // Only the protocols the program speaks, also after a redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    // HTTP/1.1 keeps the header names as the server writes them ("Content-Length:").
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &impl);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &impl);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &impl);
    if (!request.user.empty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(e, CURLOPT_PASSWORD, request.password.c_str());
    }
    if (request.tlsWhenOffered) curl_easy_setopt(e, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    if (request.noCache && (StartsWithNoCase(request.url, "http://") || StartsWithNoCase(request.url, "https://"))) {
        impl.headerList = curl_slist_append(impl.headerList, "Cache-Control: no-cache");
        impl.headerList = curl_slist_append(impl.headerList, "Pragma: no-cache");
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, impl.headerList);
    }
    if (request.kind == TransferRequest::Kind::Put) {
        impl.upload = std::fopen(request.uploadFile.c_str(), "rb");
        if (!impl.upload) {
            std::snprintf(impl.errorText, sizeof impl.errorText, "The file to send cannot be read.");
            return failLater(CURLE_READ_ERROR);
        }
        // The size is found by going to the end; without the way back to the start the first read
        // would find no bytes.
        std::fseek(impl.upload, 0, SEEK_END);
        long size = std::ftell(impl.upload);
        std::fseek(impl.upload, 0, SEEK_SET);
        curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(e, CURLOPT_READFUNCTION, &Impl::onRead);
        curl_easy_setopt(e, CURLOPT_READDATA, &impl);
        curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    }
    // The transfer joins the running list after libcurl has accepted the handle; failLater queues
    // it instead when that fails, so it is listed once either way.
    if (curl_multi_add_handle(Reg().multi, e) != CURLM_OK) return failLater(CURLE_FAILED_INIT);
    Reg().running.push_back(t);
    if (Reg().pump) Reg().pump->Wake();
    return t;
}

// Reports the phases in between too: from state 3, reach(6) raises 4, 5 and 6. finished_ is tested
// again on each turn because a handler may call Cancel.
void Transfer::reach(int state) {
    while (state_ < state && !finished_) {
        ++state_;
        if (events_.stateChanged) events_.stateChanged(state_);
    }
}

void Transfer::finish(int curlCode) {
    if (finished_) return;
    result_.curlCode = curlCode;
    if (impl_ && impl_->easy) {
        long code = 0;
        curl_easy_getinfo(impl_->easy, CURLINFO_RESPONSE_CODE, &code);
        result_.responseCode = code;
    }
    result_.ok = curlCode == CURLE_OK && !result_.cancelled;
    // An FTP server's last reply ("226 Transfer complete") is the information of a good end.
    if (result_.ok && result_.responseInfo.empty() && !result_.headers.empty()) {
        // Keeps the last line alone: "150 Opening", "226 Done" gives "226 Done".
        std::string h = result_.headers;
        while (!h.empty() && (h.back() == '\r' || h.back() == '\n')) h.pop_back();
        std::size_t nl = h.find_last_of("\r\n");
        result_.responseInfo = nl == std::string::npos ? h : h.substr(nl + 1);
    }
    if (!result_.ok && !result_.cancelled) {
        // The error buffer has the more exact text when libcurl or Start filled it; otherwise the
        // general text for the code is used.
        const char* text = impl_ && impl_->errorText[0] ? impl_->errorText : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        result_.responseInfo = text;
    }
    auto& running = Reg().running;
    // The running list may hold the last reference, so erasing the entry could destroy this object
    // in the middle of finish. keep delays that until the method returns.
    std::shared_ptr<Transfer> keep;
    for (auto it = running.begin(); it != running.end(); ++it) {
        if (it->get() == this) {
            keep = *it;
            running.erase(it);
            break;
        }
    }
    // A transfer with a failCode never joined the multi handle, so there is nothing to remove.
    if (impl_ && impl_->easy && !impl_->failCode) curl_multi_remove_handle(Reg().multi, impl_->easy);
    if (impl_ && impl_->upload) {
        std::fclose(impl_->upload);
        impl_->upload = nullptr;
    }
    // A cancelled transfer leaves here without an event, and state_ stays at the last phase
    // reported.
    if (result_.cancelled) {
        finished_ = true;
        return;
    }
    if (result_.ok) {
        // This comes before finished_ is set, since reach does nothing on a finished transfer.
        // Complete is then assigned directly, because counting up from 10 would report 11, the
        // error state, on the way to 12.
        reach(transferstate::Disconnected);
        finished_ = true;
        state_ = transferstate::Complete;
    } else {
        finished_ = true;
        state_ = transferstate::Error;
    }
    if (events_.stateChanged) events_.stateChanged(state_);
}

void Transfer::Cancel() {
    if (finished_) return;
    // The flag has to be set before finish, which reads it to skip the error text and the events.
    result_.cancelled = true;
    result_.responseInfo = "Cancelled";
    finish(CURLE_ABORTED_BY_CALLBACK);
}

int PumpTransfers(int waitMs) {
    Registry& reg = Reg();
    if (reg.running.empty()) return 0;
    int active = 0;
    curl_multi_perform(reg.multi, &active);
    // Raise the events of every transfer, outside libcurl's callbacks.
    std::vector<std::shared_ptr<Transfer>> now = reg.running;
    // The loop walks a copy because handlers may start or cancel transfers and so change
    // reg.running. The copy also keeps the transfers alive through both loops, and finished()
    // skips those an earlier handler ended.
    for (const auto& t : now) {
        if (t->finished()) continue;
        Transfer::Impl& impl = *t->impl_;
        if (impl.failCode) {
            t->finish(impl.failCode);
            continue;
        }
        if (t->state() == 0) t->reach(transferstate::Resolving);
        // These times stay 0 until libcurl has passed the step. With only lookup above 0, a
        // transfer in state 1 reports 2 and 3; once connect is above 0 as well, it goes on to 4.
        curl_off_t lookup = 0, connect = 0, pre = 0;
        curl_easy_getinfo(impl.easy, CURLINFO_NAMELOOKUP_TIME_T, &lookup);
        curl_easy_getinfo(impl.easy, CURLINFO_CONNECT_TIME_T, &connect);
        curl_easy_getinfo(impl.easy, CURLINFO_PRETRANSFER_TIME_T, &pre);
        if (lookup > 0 || connect > 0) t->reach(transferstate::Connecting);
        if (connect > 0) t->reach(transferstate::Connected);
        if (pre > 0) t->reach(transferstate::RequestSent);
        if (impl.firstByte) t->reach(transferstate::ReceivingResponse);
        if (!t->finished() && (impl.now != impl.reportedNow || impl.total != impl.reportedTotal)) {
            impl.reportedNow = impl.now;
            impl.reportedTotal = impl.total;
            if (t->events_.progress) t->events_.progress(impl.now, impl.total);
        }
    }
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(reg.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Handle and code are copied out first, because finish removes the handle from the multi
        // handle and msg is not valid after that.
        CURL* easy = msg->easy_handle;
        CURLcode code = msg->data.result;
        for (const auto& t : now) {
            if (t->impl_->easy == easy && !t->finished() && !t->impl_->failCode) {
                // Fills in the phases up to 8, for instance when a short transfer ended within one
                // step; finish then adds 9, 10 and 12.
                if (code == CURLE_OK) t->reach(transferstate::ResponseReceived);
                t->finish(code);
            }
        }
    }
    // The wait comes last, so events already known are not held up by it, and it is skipped when
    // nothing is running.
    if (!reg.running.empty() && waitMs > 0) curl_multi_poll(reg.multi, nullptr, 0, waitMs, nullptr);
    return static_cast<int>(reg.running.size());
}

int RunningTransfers() { return static_cast<int>(Reg().running.size()); }

TransferPump* SetTransferPump(TransferPump* pump) {
    TransferPump* previous = Reg().pump;
    Reg().pump = pump;
    return previous;
}

TransferPump* CurrentTransferPump() { return Reg().pump; }

void WaitFor(const std::function<bool()>& done) {
    if (Reg().pump) {
        Reg().pump->WaitUntil(done);
        return;
    }
    while (!done()) {
        // With no transfer left, further steps would change nothing, so the wait ends even though
        // done() is still false.
        if (PumpTransfers(50) == 0 && !done()) break;
    }
}

TransferResult RunTransfer(const TransferRequest& request, TransferEvents events) {
    std::shared_ptr<Transfer> t = Transfer::Start(request, std::move(events));
    WaitFor([&] { return t->finished(); });
    // The wait can return with the transfer still going; Cancel then ends it, and the result
    // returned has cancelled set.
    if (!t->finished()) t->Cancel();
    return t->result();
}

std::string EncodeUrlPart(const std::string& part) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep c >> 4 within 0 to 15 for values from 0x80 up: 0xE9 takes digits 14 and
    // 9 and becomes %E9.
    for (unsigned char c : part) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace platform
