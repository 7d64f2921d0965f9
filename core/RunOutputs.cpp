#include <algorithm>

#include "core/CoreHooks.h"
#include "core/ProgramState.h"

namespace velt {

namespace {

// The sounding the run is at, where the file holds several; 0 otherwise (and where no sounding
// layer is there to ask).
long SoundingOfSeveral() {
    if (!CoreHooks.SoundingCount.installed() || !CoreHooks.SoundingNumber.installed()) return 0;
    return CoreHooks.SoundingCount() > 1 ? CoreHooks.SoundingNumber() : 0;
}

// "soundings 11 to 40", "soundings 2, 5 and 7 to 9".
std::string SoundingsNamed(std::vector<long> n) {
    std::sort(n.begin(), n.end());
    std::vector<std::string> runs;
    for (std::size_t i = 0; i < n.size();) {
        std::size_t j = i;
        while (j + 1 < n.size() && n[j + 1] == n[j] + 1) ++j;
        runs.push_back(j > i ? std::to_string(n[i]) + " to " + std::to_string(n[j]) : std::to_string(n[i]));
        i = j + 1;
    }
    std::string text = "soundings ";
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (k > 0) text += k + 1 == runs.size() ? " and " : ", ";
        text += runs[k];
    }
    return text;
}

}  // namespace

void RunOutputRecord::DidNotWrite(const std::string& why) {
    Repeats& r = repeats_[why];
    // A line taken off the list since (a new run of the record) starts again.
    const auto at = r.times > 0 ? std::find(NotWritten.begin(), NotWritten.end(), r.shown) : NotWritten.end();
    if (at == NotWritten.end()) r = Repeats{};
    ++r.times;
    const long sounding = SoundingOfSeveral();
    if (sounding > 0 && std::find(r.soundings.begin(), r.soundings.end(), sounding) == r.soundings.end())
        r.soundings.push_back(sounding);
    r.shown = why;
    if (r.soundings.size() > 1) r.shown += " (" + SoundingsNamed(r.soundings) + ")";
    else if (r.soundings.empty() && r.times > 1) r.shown += " (" + std::to_string(r.times) + " times)";
    if (at != NotWritten.end()) *at = r.shown;
    else Once(NotWritten, r.shown);
}

}  // namespace velt
