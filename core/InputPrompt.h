#pragma once
// The one general input prompt of both programs: a caption, a label beside the box (a unit),
// the initial text, and optionally a whole-number check, no Cancel and the mode words that
// change the window ("2nd line", "Password"; "Interpolated", "Forecasted", "Thermogram").
// The program's input window answers once installed in InputWindow; until then, and where
// nobody can answer, the input and password boxes of platform::Prompts do, so tests answer it
// from their scripted prompts.

#include <functional>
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
    // Empty unless a request names them (a request may stop after its first members).
    std::string ModeMSG{};   // "2nd line" (a second box, answered "first,second") or "Password"
    std::string OtherMSG{};  // "Interpolated", "Forecasted", "Thermogram" or "NoCancel" (as noCancel)
    std::string second{};    // the second box's initial text
};

struct InputFormPlace {
    int InputLeft = 0, InputTop = 0;  // where the window was at its last close (twips)
};
inline InputFormPlace InputPlace;

// The program's input window: the answer, nothing when cancelled. Empty until installed.
using InputWindowHook = std::function<std::optional<std::string>(const InputRequest&)>;
InputWindowHook& InputWindow();

// The prompts' boxes alone, as before the window is installed (also where nobody can answer).
std::optional<std::string> AskInputByPrompts(const InputRequest& request);

// The text typed and confirmed; nothing when the user cancelled (never with noCancel). Every
// answer leaves OtherMSG "Activate", as the window's close does.
std::optional<std::string> AskInput(const InputRequest& request);

}  // namespace velt
