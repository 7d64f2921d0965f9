// The sanitizer options of every test program of the sanitizer build, built into the program so
// that a run by CTest, by scripts/run-whole or by hand behaves alike: a leak fails the run (with
// the system libraries' own leaks of cmake/lsan.supp left out), and an undefined behaviour report
// shows its stack. A variable ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS of the run still adds to
// them and wins where it names the same option.

#define VELT_SANITIZER_DEFAULT extern "C" __attribute__((visibility("default"), used)) const char*

VELT_SANITIZER_DEFAULT __asan_default_options() { return "detect_leaks=1:abort_on_error=0"; }

VELT_SANITIZER_DEFAULT __lsan_default_options() {
    return "suppressions=" VELT_SOURCE_DIR "/cmake/lsan.supp:print_suppressions=0";
}

VELT_SANITIZER_DEFAULT __ubsan_default_options() { return "print_stacktrace=1"; }
