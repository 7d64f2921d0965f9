#pragma once
// The one-value prompt the decoders ask the user through: a caption, a label beside the box (a
// unit), the initial text, and optionally a whole-number check and no Cancel. Shown through the
// input box of platform::Prompts, so the program's own input window serves it once installed
// there and tests answer it from their scripted prompts.

#include <optional>
#include <string>

namespace velt {

struct InputRequest {
    std::string caption;  // the window caption
    std::string label;    // the text beside the box
    std::string initial;  // the text the box starts with
    // Only whole numbers (an optional sign and digits; an empty box passes): any other text is
    // refused with "Only integers can be used for this value." and asked again.
    bool numeric = false;
    // The prompt cannot be cancelled: a box closed any other way than with OK counts as OK on
    // the text it started with.
    bool noCancel = false;
};

// The text typed and confirmed; nothing when the user cancelled (never with noCancel).
std::optional<std::string> AskInput(const InputRequest& request);

}  // namespace velt
