// Linked into the test programs of the lower layers whose behaviour crosses a layer (the
// error reporter drops the sounding, the analysis draws its progress on the diagram): their
// hooks are wired as app/ wires them at start-up, before the first test runs.
#include <gtest/gtest.h>

#include "app/HookWiring.h"

namespace {

class WiredHooks : public ::testing::Environment {
public:
    void SetUp() override { velt::InstallHooks(); }
};

[[maybe_unused]] const ::testing::Environment* const kWiredHooks = ::testing::AddGlobalTestEnvironment(new WiredHooks);

}  // namespace
