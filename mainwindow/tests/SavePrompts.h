#pragma once
// Scripted prompts that also keep what each save dialog proposed (folder and name), for the
// tests of the roads that choose the name a Save As offers.

#include <optional>
#include <string>
#include <vector>

#include "platform/Prompts.h"

namespace velt::test {

class SavePrompts : public platform::ScriptedPrompts {
public:
    std::vector<platform::FileDialogRequest> saves;
    std::optional<std::string> SaveFile(const platform::FileDialogRequest& r) override {
        saves.push_back(r);
        return ScriptedPrompts::SaveFile(r);
    }
};

}  // namespace velt::test
