// A module loaded with dlopen whose thread-local block is small: every thread that touches it gets
// its own block from malloc, one in sixty-four of them at the page offset that misleads the
// sanitizer runtime's TLS bookkeeping (see core/tests/support/SanitizerOptions.cpp).

extern "C" __attribute__((visibility("default"))) void* BlockOfThisThread() {
    static thread_local char block[48];
    return block;
}
