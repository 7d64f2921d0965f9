// The fuzz driver of a build without libFuzzer: it runs LLVMFuzzerTestOneInput on the seeds,
// then on random mutations of them (bytes flipped, replaced, inserted or removed, pieces
// repeated, lines crossed between seeds) until the time is up, under the sanitizers the build
// has. It takes the libFuzzer flags the runner passes (-max_total_time, -runs, -seed_inputs,
// -timeout, -artifact_prefix, -seed; others are ignored) and, like libFuzzer, runs the files
// named on its command line once each (a reproduction). An input that ends the process (a
// sanitizer report, a signal, an exception escaping the target, a timeout) is written to
// <artifact_prefix>crash-<n> or timeout-<n> first.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define VELT_HAVE_SANITIZER_CALLBACK 1
#endif
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace {

using Bytes = std::string;

// The input now running, kept where a dying process can still write it.
const Bytes* current = nullptr;
char crashPath[4096] = "crash-input";
char timeoutPath[4096] = "timeout-input";

void WriteCurrent(const char* path) {
    if (!current) return;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const char* p = current->data();
    std::size_t left = current->size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ::close(fd);
    const char note[] = "plain fuzz driver: the input is in ";
    [[maybe_unused]] ssize_t w = ::write(2, note, sizeof note - 1);
    w = ::write(2, path, std::strlen(path));
    w = ::write(2, "\n", 1);
}

void OnDeath() { WriteCurrent(crashPath); }

void OnSignal(int sig) {
    WriteCurrent(sig == SIGALRM ? timeoutPath : crashPath);
    if (sig == SIGALRM) {
        const char note[] = "plain fuzz driver: an input ran past the timeout\n";
        [[maybe_unused]] ssize_t w = ::write(2, note, sizeof note - 1);
        _exit(70);
    }
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

Bytes ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> SplitComma(const std::string& s) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= s.size()) {
        const std::size_t comma = s.find(',', start);
        const std::string item = s.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!item.empty()) out.push_back(item);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// The bytes the formats turn on: digits, signs, separators, line ends, the missing markers'
// nines, and bytes no text holds.
constexpr char kInteresting[] = "0123456789-+. ,#:/=\r\n\t9Z\x00\xff";

class Mutator {
public:
    explicit Mutator(uint64_t seed) : rng_(seed) {}

    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    void Mutate(Bytes& b, const std::vector<Bytes>& seeds) {
        const std::size_t steps = 1 + Below(6);
        for (std::size_t s = 0; s < steps; ++s) Step(b, seeds);
        if (b.size() > kMaxSize) b.resize(kMaxSize);
    }

private:
    static constexpr std::size_t kMaxSize = 1 << 20;

    void Step(Bytes& b, const std::vector<Bytes>& seeds) {
        switch (Below(9)) {
            case 0:  // flip a bit
                if (!b.empty()) b[Below(b.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // one byte becomes a byte the formats turn on
                if (!b.empty()) b[Below(b.size())] = kInteresting[Below(sizeof kInteresting - 1)];
                break;
            case 2:  // a byte inserted
                b.insert(b.begin() + static_cast<long>(Below(b.size() + 1)), kInteresting[Below(sizeof kInteresting - 1)]);
                break;
            case 3: {  // a run removed
                if (b.empty()) break;
                const std::size_t at = Below(b.size());
                b.erase(at, 1 + Below(std::min<std::size_t>(64, b.size() - at)));
                break;
            }
            case 4: {  // a run repeated
                if (b.empty()) break;
                const std::size_t at = Below(b.size());
                const std::size_t n = 1 + Below(std::min<std::size_t>(256, b.size() - at));
                b.insert(Below(b.size() + 1), b.substr(at, n));
                break;
            }
            case 5:  // cut short
                if (!b.empty()) b.resize(Below(b.size()));
                break;
            case 6: {  // a line of a seed put in at a line start
                const Bytes& other = seeds[Below(seeds.size())];
                if (other.empty()) break;
                std::size_t from = other.rfind('\n', Below(other.size()));
                from = from == Bytes::npos ? 0 : from + 1;
                std::size_t to = other.find('\n', from);
                to = to == Bytes::npos ? other.size() : to + 1;
                std::size_t at = 0;
                if (!b.empty()) {
                    at = b.rfind('\n', Below(b.size()));
                    at = at == Bytes::npos ? 0 : at + 1;
                }
                b.insert(at, other.substr(from, to - from));
                break;
            }
            case 7: {  // a number made large, negative or a missing marker
                static const char* const kNumbers[] = {"99999", "-9999", "32767", "2000000000", "-1", "0", "999.9", "1e309"};
                const std::string n = kNumbers[Below(std::size(kNumbers))];
                if (b.empty()) {
                    b = n;
                    break;
                }
                const std::size_t at = Below(b.size());
                b.replace(at, std::min(n.size(), b.size() - at), n);
                break;
            }
            default: {  // a line removed
                if (b.empty()) break;
                std::size_t from = b.rfind('\n', Below(b.size()));
                from = from == Bytes::npos ? 0 : from + 1;
                std::size_t to = b.find('\n', from);
                to = to == Bytes::npos ? b.size() : to + 1;
                b.erase(from, to - from);
                break;
            }
        }
    }

    std::mt19937_64 rng_;
};

void RunOne(const Bytes& b) {
    current = &b;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.data()), b.size());
    current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    long maxTotalTime = 0, runs = -1, timeout = 120;
    uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::string artifactPrefix;
    std::vector<std::filesystem::path> seedFiles, reproduce;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto flag = [&](const char* name, std::string& value) {
            const std::string key = std::string("-") + name + "=";
            if (a.rfind(key, 0) != 0) return false;
            value = a.substr(key.size());
            return true;
        };
        std::string v;
        if (flag("max_total_time", v)) maxTotalTime = std::atol(v.c_str());
        else if (flag("runs", v)) runs = std::atol(v.c_str());
        else if (flag("timeout", v)) timeout = std::atol(v.c_str());
        else if (flag("seed", v)) seed = std::strtoull(v.c_str(), nullptr, 10);
        else if (flag("artifact_prefix", v)) artifactPrefix = v;
        else if (flag("seed_inputs", v)) for (const auto& f : SplitComma(v)) seedFiles.emplace_back(f);
        else if (!a.empty() && a[0] == '-') continue;  // a libFuzzer flag this driver has no use for
        else if (std::filesystem::is_directory(a)) {
            for (const auto& e : std::filesystem::directory_iterator(a))
                if (e.is_regular_file()) seedFiles.push_back(e.path());
        } else {
            reproduce.emplace_back(a);
        }
    }
    std::snprintf(crashPath, sizeof crashPath, "%scrash-%llu", artifactPrefix.c_str(), static_cast<unsigned long long>(seed));
    std::snprintf(timeoutPath, sizeof timeoutPath, "%stimeout-%llu", artifactPrefix.c_str(), static_cast<unsigned long long>(seed));
#ifdef VELT_HAVE_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(OnDeath);
#endif
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGALRM}) ::signal(sig, OnSignal);
    std::set_terminate([] {
        OnDeath();
        std::fputs("plain fuzz driver: an exception escaped the target\n", stderr);
        std::abort();
    });

    if (!reproduce.empty()) {
        for (const auto& p : reproduce) {
            if (!std::filesystem::is_regular_file(p)) {
                std::fprintf(stderr, "plain fuzz driver: no input file %s\n", p.c_str());
                return 1;
            }
            const Bytes b = ReadFile(p);
            std::fprintf(stderr, "Running: %s\n", p.c_str());
            RunOne(b);
        }
        return 0;
    }
    std::vector<Bytes> seeds;
    for (const auto& p : seedFiles) seeds.push_back(ReadFile(p));
    if (seeds.empty()) seeds.emplace_back();

    long done = 0;
    for (const Bytes& b : seeds) {
        ::alarm(static_cast<unsigned>(timeout));
        RunOne(b);
        ++done;
    }
    Mutator mutator(seed);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(maxTotalTime);
    while ((runs < 0 || done < runs) && (maxTotalTime <= 0 ? runs >= 0 : std::chrono::steady_clock::now() < end)) {
        Bytes b = seeds[mutator.Below(seeds.size())];
        mutator.Mutate(b, seeds);
        ::alarm(static_cast<unsigned>(timeout));
        RunOne(b);
        ++done;
    }
    ::alarm(0);
    std::fprintf(stderr, "plain fuzz driver: %ld inputs run (seed %llu), no fault\n", done,
                 static_cast<unsigned long long>(seed));
    return 0;
}
