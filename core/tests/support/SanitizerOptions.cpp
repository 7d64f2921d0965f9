// The sanitizer options of every test program of the sanitizer build, built into the program so
// that a run by CTest, by scripts/run-whole or by hand behaves alike: a leak fails the run (with
// the system libraries' own leaks of cmake/lsan.supp left out), and an undefined behaviour report
// shows its stack. A variable ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS of the run still adds to
// them and wins where it names the same option.
//
// intercept_tls_get_addr=0: the runtime of this compiler (GCC up to 13) takes a thread's dynamic
// TLS block for one with the header of a glibc older than 2.25 whenever the block happens to
// start sizeof(that header) bytes past a page boundary, and reads the two words before it as an
// address and a length. The leak check's tracer then follows that address and dies ("Tracer
// caught signal 11") after every test has passed; the layout decides it, so a second run of the
// same program dies the same way. Leaving __tls_get_addr alone keeps the dynamic TLS blocks what
// glibc makes them, ordinary heap blocks reached from the thread's own TLS, and the check sees
// them as such.

#include <cstdlib>
#include <string>

#define VELT_SANITIZER_DEFAULT extern "C" __attribute__((visibility("default"), used)) const char*

VELT_SANITIZER_DEFAULT __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0";
}

VELT_SANITIZER_DEFAULT __lsan_default_options() {
    return "suppressions=" VELT_SOURCE_DIR "/cmake/lsan.supp:print_suppressions=0";
}

VELT_SANITIZER_DEFAULT __ubsan_default_options() { return "print_stacktrace=1"; }

namespace {

// The programs a test starts (velt, corvel, the tools, all of the sanitizer build too) carry no
// default options of their own: they inherit the TLS flag through the environment, after what a
// variable of the run already says, so that the run's own choices still hold.
[[gnu::constructor]] void PassTheTlsFlagToStartedPrograms() {
    const char* given = std::getenv("ASAN_OPTIONS");
    std::string options = given && *given ? std::string(given) + ":" : std::string();
    if (options.find("intercept_tls_get_addr=") == std::string::npos)
        setenv("ASAN_OPTIONS", (options + "intercept_tls_get_addr=0").c_str(), 1);
}

}  // namespace
