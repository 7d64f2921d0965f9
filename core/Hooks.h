#pragma once
// Calls upward through the layers. Where a lower layer's procedure needs a higher layer (the
// error reporter drops the sounding it reports on; a long analysis search prints its progress
// on the diagram), the lower layer owns a Hook, and app/ installs the higher layer's function
// into it at start-up (app/HookWiring.h). A lower layer never includes a higher one.
//
// A hook that nobody installed throws HookMissing naming it when it is called: missing wiring
// shows at once, in the first test that reaches it, instead of quietly doing nothing. Each
// layer keeps its hooks in one small struct with one instance (CoreHooks, SoundingHooks,
// AnalysisHooks); every hook of the program is listed by Hooks(), so app/ can prove that it
// installed them all.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velt {

// A hook was called before app/ installed it. Not a run-time error of the program: the error
// reporter lets it through, so the test or the start that reached it fails.
class HookMissing : public std::logic_error {
public:
    explicit HookMissing(const std::string& hookName);
    std::string hook;
};

class HookBase {
public:
    const char* name() const { return name_; }
    virtual bool installed() const = 0;
    virtual void uninstall() = 0;

protected:
    explicit HookBase(const char* name);
    HookBase(const HookBase& other);
    HookBase& operator=(const HookBase&) { return *this; }  // the name stays
    virtual ~HookBase();

private:
    const char* name_;
};

// Every hook that exists now, in the order they were made.
std::vector<HookBase*> Hooks();

template <typename Signature>
class Hook;

template <typename R, typename... Args>
class Hook<R(Args...)> : public HookBase {
public:
    explicit Hook(const char* name) : HookBase(name) {}

    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Hook>)
    Hook& operator=(F&& f) {
        fn_ = std::forward<F>(f);
        return *this;
    }

    R operator()(Args... args) const {
        if (!fn_) throw HookMissing(name());
        return fn_(std::forward<Args>(args)...);
    }

    bool installed() const override { return static_cast<bool>(fn_); }
    void uninstall() override { fn_ = nullptr; }

private:
    std::function<R(Args...)> fn_;
};

}  // namespace velt
