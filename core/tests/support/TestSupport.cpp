/*
 * Makes scratch folders, switches locales and finds the files that tests read. Each request for
 * real data goes through SkippingRealDataUnder, which records the ask, then settles skip or run
 * from two environment variables and the folder's presence. RealSampleUnder looks for the file
 * only after that, so its empty path means either a skip or a failure already reported.
 */
#include "core/tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "core/RuntimeError.h"

namespace fs = std::filesystem;

namespace velt::test {

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "velt-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs a writable buffer, and path_ is taken only
    // afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a scratch folder");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failed removal without a filesystem exception, which
    // would end the program if it left a destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
    std::string p = file(name);
    // A name may hold folders: "a/b.txt" needs "a" made first, since ofstream creates none.
    fs::create_directories(fs::path(p).parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

ScopedLocale::ScopedLocale(const char* name) {
    const char* cur = std::setlocale(LC_ALL, nullptr);
    // Copied, because a later setlocale may overwrite the string it returned.
    old_ = cur ? cur : "C";
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
    if (ok_) {
        try {
            std::locale::global(std::locale(name));
        } catch (...) {
        }
    }
}

ScopedLocale::~ScopedLocale() {
    std::setlocale(LC_ALL, old_.c_str());
    std::locale::global(std::locale::classic());
}

namespace {

// Unset, empty and "0" mean off; any other text, even "false", means on.
bool Set(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v && std::string(v) != "0";
}

void NoteTheAsk() {
    static bool noted = false;
    if (noted) return;
    noted = true;
    // Append mode creates the file yet keeps what an existing one holds.
    if (const char* file = std::getenv(kRealDataAskedVariable); file && *file) std::ofstream(file, std::ios::app);
}

}  // namespace

std::string RealSample(const std::string& relative) { return RealSampleUnder(VELT_TESTDATA_DIR, relative); }

std::string RealSampleUnder(const std::string& folder, const std::string& relative) {
    // Skipping is decided before the file is looked for, so that the skip switch makes a clone
    // with the folder run as one without it.
    if (SkippingRealDataUnder(folder)) return {};
    fs::path p = fs::path(folder) / relative;
    if (fs::exists(p)) return p.string();
    // The real-data checks must not vanish unnoticed where the data belong: a missing sample
    // fails the test.
    if (Set(kRequireRealDataVariable))
        ADD_FAILURE() << "real sample " << p.string() << " is missing, and " << kRequireRealDataVariable
                      << " asks for every real sample";
    else
        ADD_FAILURE() << "real sample " << p.string() << " is missing; set " << kSkipRealDataVariable
                      << "=1 to skip the tests that read real data";
    return {};
}

bool SkippingRealData() { return SkippingRealDataUnder(VELT_TESTDATA_DIR); }

bool SkippingRealDataUnder(const std::string& folder) {
    NoteTheAsk();
    // Tested first, so requiring wins when both variables are set.
    if (Set(kRequireRealDataVariable)) return false;
    if (Set(kSkipRealDataVariable)) return true;
    std::error_code ec;
    return !fs::is_directory(folder, ec);
}

std::string Fixture(const std::string& relative) { return (fs::path(VELT_FIXTURES_DIR) / relative).string(); }

// A file that cannot be opened reads as empty text, which ExpectGolden reports as a missing golden
// file.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Exceptions of other types pass through to the caller.
int ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const vb::RuntimeError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace velt::test
