#pragma once
// A decoder's warning after which the reading goes on (a box a person would have seen, such as
// a BUFR message's local section of another originator): shown as a notice is in a run
// somebody attends. An unattended run keeps it for its report instead, and neither stores it
// as the run's error nor flags the sounding, which loads as it would after the box.

#include <string>
#include <vector>

namespace velt {

void DecoderWarning(const std::string& text, int style, const std::string& title);

// The warnings an unattended run kept, each once (title and text), for its report.
struct KeptWarnings {
    std::vector<std::string> Texts;
    void Keep(const std::string& text) {
        for (const std::string& known : Texts)
            if (known == text) return;
        Texts.push_back(text);
    }
};
inline KeptWarnings DecoderWarnings;

}  // namespace velt
