/*
 * Asks the installed provider anew at each call, caching nothing, and answers with a default
 * ScreenFacts while the pointer is null.
 */
#include "core/Monitors.h"

namespace velt {

namespace {
ScreenProvider* g_provider = nullptr;
}

ScreenProvider* SetScreenProvider(ScreenProvider* p) {
    ScreenProvider* previous = g_provider;
    g_provider = p;
    return previous;
}

ScreenFacts CurrentScreen() { return g_provider ? g_provider->Facts() : ScreenFacts{}; }

long MonitorCount() { return CurrentScreen().monitors; }

}  // namespace velt
