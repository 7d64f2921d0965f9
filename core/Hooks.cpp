#include "core/Hooks.h"

#include <algorithm>

namespace velt {

namespace {

// Made on first use and never destroyed: hooks with static storage register before main()
// and unregister after it in any order.
std::vector<HookBase*>& Registry() {
    static auto* hooks = new std::vector<HookBase*>;
    return *hooks;
}

}  // namespace

HookMissing::HookMissing(const std::string& hookName)
    : std::logic_error("the hook " + hookName + " is not installed (app/ installs it at start-up)"), hook(hookName) {}

HookBase::HookBase(const char* name) : name_(name) { Registry().push_back(this); }

HookBase::HookBase(const HookBase& other) : name_(other.name_) { Registry().push_back(this); }

HookBase::~HookBase() {
    auto& hooks = Registry();
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
}

std::vector<HookBase*> Hooks() { return Registry(); }

}  // namespace velt
