// The composition root installs every hook of the lower layers during the start-up: none is
// left to throw HookMissing once the program runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup/StartupSequence.h"
#include "app/startup/tests/StartupTestSupport.h"
#include "core/Hooks.h"
#include "core/StartupState.h"

namespace velt {
namespace {

std::vector<std::string> Uninstalled() {
    std::vector<std::string> names;
    for (const HookBase* hook : Hooks())
        if (!hook->installed()) names.emplace_back(hook->name());
    return names;
}

class HookWiringTest : public test::StartupTest {};

TEST_F(HookWiringTest, EveryHookIsInstalledAfterTheStartUp) {
    for (HookBase* hook : Hooks()) hook->uninstall();
    const std::size_t count = Hooks().size();
    ASSERT_EQ(Uninstalled().size(), count);

    StartHost host;
    Start.CommandLine.clear();
    const StartOutcome out = RunStartup(host);
    EXPECT_EQ(out.window, FirstWindow::Sounding);
    EXPECT_EQ(Uninstalled(), std::vector<std::string>{});

    // The hooks of every layer that calls upward are among them.
    for (const std::string layer : {"CoreHooks.", "SoundingHooks.", "AnalysisHooks."}) {
        bool found = false;
        for (const HookBase* hook : Hooks()) found = found || std::string(hook->name()).rfind(layer, 0) == 0;
        EXPECT_TRUE(found) << "no hook of " << layer;
    }
}

}  // namespace
}  // namespace velt
