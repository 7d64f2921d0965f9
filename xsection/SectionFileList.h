#pragma once
// The sounding selector FileList as the create dialog needs it while it adds soundings where
// the program shows no windows: the soundings of a multi-sounding file are offered through
// platform::Prompts (or taken by the kept selection rule in an automatic time section), and
// the chosen ones are written to MultiCross.Dat for Add to read again one by one. It leaves MSG "NOFILE", OtherMSG
// "MultiSelect", the number chosen in Section.ChosenCount and Section.SelectCount.
//
// MultiCross.Dat: record 1 the data folder and the file name; then per chosen sounding, in the
// order chosen, its listing line and, for a raw-data or VSF file, its number in the file.

#include <functional>
#include <string>
#include <vector>

#include "sounding/SoundingListing.h"

namespace velt {

// The soundings a rule picks among 1..count, at most `room` of them: "every" takes every
// v1-th from v2 on, "range" v1 to v2 (v2 capped at count).
std::vector<long> SelectByRule(const std::string& mode, long v1, long v2, long count, long room);

// The numbers typed into the selector's box ("3, 1, 2", "5-9"), each 1..count; nothing for a
// text that holds anything else.
std::vector<long> ParseChoice(const std::string& typed, long count);

// What the selector asks of the selection-options window (installed by the window): shows it
// modally with NumVelts and leaves the answer in SelectionRule. TransferSelector is the
// selector window that Add asks for the soundings of a multi-sounding file (installed with the
// window; without it Add asks through the prompts with SectionFileList).
struct FileListLinks {
    std::function<void()> InputCrossData;
    SoundingSelector* TransferSelector = nullptr;
};
inline FileListLinks FileListWindows;

class SectionFileList : public SoundingSelector {
public:
    SelectorAnswer ChooseSounding(const std::string& fileName) override;
    std::string ChooseScanMode(const std::string& fileName, const std::vector<std::string>& names) override {
        return PromptSelector().ChooseScanMode(fileName, names);
    }
};

}  // namespace velt
