// Hooks: an upward call that nobody installed fails loudly, naming itself; an installed one
// passes its arguments and its answer through; every hook that exists is listed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/ErrorReporter.h"
#include "core/Hooks.h"

namespace velt {
namespace {

bool Listed(const HookBase* hook) {
    const auto all = Hooks();
    return std::find(all.begin(), all.end(), hook) != all.end();
}

TEST(Hooks, AHookNobodyInstalledThrowsNamingItself) {
    Hook<int(int)> twice{"TestHooks.Twice"};
    EXPECT_FALSE(twice.installed());
    try {
        twice(2);
        FAIL() << "an uninstalled hook returned";
    } catch (const HookMissing& e) {
        EXPECT_EQ(e.hook, "TestHooks.Twice");
        EXPECT_NE(std::string(e.what()).find("TestHooks.Twice"), std::string::npos) << e.what();
    }
}

TEST(Hooks, AnInstalledHookPassesArgumentsAndAnswersThrough) {
    Hook<int(int)> twice{"TestHooks.Twice"};
    twice = [](int n) { return 2 * n; };
    EXPECT_TRUE(twice.installed());
    EXPECT_EQ(twice(21), 42);

    // A hook may hand out a cell of the layer above to be read and written.
    std::string cell = "AUTO";
    Hook<std::string&()> mode{"TestHooks.Mode"};
    mode = [&cell]() -> std::string& { return cell; };
    mode() = "MANUAL";
    EXPECT_EQ(cell, "MANUAL");

    twice.uninstall();
    EXPECT_FALSE(twice.installed());
    EXPECT_THROW(twice(1), HookMissing);
}

TEST(Hooks, EveryHookThatExistsIsListedUnderItsName) {
    const std::size_t before = Hooks().size();
    {
        Hook<void()> a{"TestHooks.A"};
        a = [] {};
        Hook<void()> copy = a;  // a struct of hooks copied or reset: each member stays named
        EXPECT_TRUE(Listed(&a));
        EXPECT_TRUE(Listed(&copy));
        EXPECT_STREQ(copy.name(), "TestHooks.A");
        EXPECT_TRUE(copy.installed());
        copy = Hook<void()>{"TestHooks.Other"};
        EXPECT_STREQ(copy.name(), "TestHooks.A");
        EXPECT_FALSE(copy.installed());
        EXPECT_EQ(Hooks().size(), before + 2);
    }
    EXPECT_EQ(Hooks().size(), before);
}

TEST(Hooks, TheErrorReporterLetsAMissingHookThrough) {
    try {
        throw HookMissing("TestHooks.Missing");
    } catch (...) {
        EXPECT_THROW(PendingErrorNumber(), HookMissing);
    }
}

}  // namespace
}  // namespace velt
