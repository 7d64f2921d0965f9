// Hundreds of threads, each holding a small dynamic TLS block of a dlopen'd module, still alive
// when the program ends: the leak check must run through them and end the program normally. Built
// twice, with the test programs' sanitizer options and without them; the one with them starts the
// other, as a test starts velt or corvel, and fails when either run fails.
//   lsan_tls_probe_tests MODULE [PROGRAM]

#include <dlfcn.h>
#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

void* (*g_block)() = nullptr;
pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
pthread_cond_t g_never = PTHREAD_COND_INITIALIZER;
pthread_cond_t g_started = PTHREAD_COND_INITIALIZER;
int g_count = 0;

void* HoldABlock(void*) {
    g_block();
    pthread_mutex_lock(&g_lock);
    ++g_count;
    pthread_cond_signal(&g_started);
    for (;;) pthread_cond_wait(&g_never, &g_lock);
    return nullptr;
}

int Started(const char* program, const char* module) {
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, module, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return 1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s ended with status %d\n", program, status);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (argc > 2 && Started(argv[2], argv[1]) != 0) return 1;
    void* module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    g_block = reinterpret_cast<void* (*)()>(dlsym(module, "BlockOfThisThread"));
    if (!g_block) return 2;
    constexpr int kThreads = 600;
    pthread_attr_t small;
    pthread_attr_init(&small);
    pthread_attr_setstacksize(&small, 64 * 1024);
    for (int i = 0; i < kThreads; ++i) {
        pthread_t thread;
        if (pthread_create(&thread, &small, HoldABlock, nullptr) != 0) return 2;
    }
    pthread_mutex_lock(&g_lock);
    while (g_count < kThreads) pthread_cond_wait(&g_started, &g_lock);
    pthread_mutex_unlock(&g_lock);
    return 0;
}
