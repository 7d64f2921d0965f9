/*
 * Checks what is typed into the batch and timer options before it is used. The field checks return
 * an empty optional for a good entry and otherwise a refusal holding message, title and icon
 * style; they show nothing themselves. Numeric fields share one strict parser, and CheckStart
 * tests the combined settings before a run.
 */
#include "automation/batch/TimerOptionsChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "automation/batch/BatchState.h"
#include "core/InputChecks.h"
#include "core/Vb.h"
#include "core/settings/SystemConfig.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

namespace st = platform::style;

// A text the old number conversion would take whole: blanks around, digits, one leading sign,
// one decimal point.
std::optional<double> Number(const std::string& text) {
    // The whole text is checked before Val converts it, since Val alone would stop at the first
    // bad character and read "12abc" as 12. So "-.5" passes, while "1e3" and "1,5" do not.
    const std::string t = vb::Trim(text);
    if (t.empty()) return std::nullopt;
    size_t i = (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < t.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(t[i]))) {
            digit = true;
        } else if (t[i] == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or point has no digit and is no number.
    if (!digit) return std::nullopt;
    return vb::Val(t);
}

// Both bounds are inclusive, and text that is no number gets the same message as a value out of
// range. Fractions within the bounds pass.
std::optional<EntryRefusal> Range(const std::string& text, double lo, double hi, const std::string& message) {
    const std::optional<double> v = Number(text);
    if (v && *v >= lo && *v <= hi) return std::nullopt;
    return EntryRefusal{message, "Data range problem", st::Information};
}

}  // namespace

// Turns an HHMM entry into a minute of the day, or fills in the refusal.
StartTimeEntry CheckStartTime(const std::string& text) {
    StartTimeEntry e;
    const std::optional<double> v = Number(text);
    // Longer than four characters cannot be padded to HHMM: refused like a bad time.
    if (!v || *v < 0 || *v > 2359 || text.size() > 4 || *v != std::floor(*v)) {
        e.refused = EntryRefusal{"Example time = 1430", "Start time error ...", st::Exclamation};
        return e;
    }
    // Zero, typed as "0" or "0000", is neither refused nor converted: minutes keeps its initial
    // value. StartUpCode therefore handles midnight itself.
    if (*v == 0) return e;
    // Padding on the left puts the hours in the first two characters: "930" becomes "0930", which
    // gives 9 * 60 + 30 = 570.
    std::string t = text;
    while (t.size() < 4) t = "0" + t;
    e.minutes = static_cast<int16_t>(60 * vb::Val(t.substr(0, 2)) + vb::Val(t.substr(2, 2)));
    return e;
}

std::optional<EntryRefusal> CheckHours(const std::string& text) {
    return Range(text, 0, 99, "Values can only be between 0 and 99");
}

std::optional<EntryRefusal> CheckMinutes(const std::string& text) {
    return Range(text, 1, 59, "Values can only be between 1 and 59");
}

// Takes out the first question mark only, and reports its zero-based position: "a?b" becomes "ab"
// with removedAt 1. Without one, the text comes back unchanged and no notice is set.
TypedPattern CheckTypedPattern(const std::string& text) {
    TypedPattern p;
    p.text = text;
    const size_t at = text.find('?');
    if (at == std::string::npos) return p;
    p.removedAt = static_cast<long>(at);
    p.text.erase(at, 1);
    p.notice = EntryRefusal{"? is not a valid mask character." + std::string(vb::CrLf2) + "Only the asterisk (*) is allowed.",
                            "Wildcard character error", st::Exclamation};
    return p;
}

// One or two asterisks pass. An empty text has none and is refused.
std::optional<EntryRefusal> CheckPatternAsterisks(const std::string& text) {
    const long stars = static_cast<long>(std::count(text.begin(), text.end(), '*'));
    if (stars > 2) return EntryRefusal{"No more than 2 asterisks (*) are allowed.", "Wildcard character error", st::Exclamation};
    if (stars == 0) return EntryRefusal{"You must use at least one asterisk (*)", "Search pattern error", st::Exclamation};
    return std::nullopt;
}

// The range is tested on the rounded value, so 0.5 counts as 1 and passes, while 99998.5 counts as
// 99999 and is refused.
std::optional<EntryRefusal> CheckWmoNumber(const std::string& text) {
    const std::optional<double> v = Number(text);
    if (v && std::round(*v) >= 1 && std::round(*v) <= 99998) return std::nullopt;
    return EntryRefusal{"The WMO number is out of range.", "WMO error ...", st::Exclamation};
}

// Dots are let through before FileCharCheck is asked. The first bad character ends the check and
// is the one named in the message; an empty text passes.
std::optional<EntryRefusal> CheckTokenName(const std::string& text) {
    for (char c : text) {
        if (c == '.' || FileCharCheck(c)) continue;
        return EntryRefusal{"The  " + std::string(1, c) + "  character can not be used in the filename.",
                            "Bad character found", st::Exclamation};
    }
    return std::nullopt;
}

// Cuts at the last dot only: "a.b.csv" gives "a.b", and a name without a dot stays whole.
std::string TokenNameOf(const std::string& text) {
    const size_t dot = text.rfind('.');
    return dot == std::string::npos ? text : text.substr(0, dot);
}

// The tests run in order and the first failure is returned, so the user sees one problem at a
// time.
std::optional<StartRefusal> CheckStart(const std::string& locationText) {
    if (Sys.DownloadDisplayOption_s == "File" && !FileNameCheck(Sys.BatchName_s, -1))
        return StartRefusal{{"Your image filename must be corrected.", Sys.BatchName_s, st::Information}};
    const bool merge = Sys.DownloadTypeMode_s == "AutoMerge";
    // A merge may start with an empty location text.
    if (!merge && locationText.empty())
        return StartRefusal{{"Not all data/timer parameters have been specified." + std::string(vb::CrLf2) +
                                 "Is the path/file location specified?",
                             "Incomplete data ...", st::Information}};
    // Refused only when both the folders and the patterns match, as the two searches would then be
    // the same. A difference in either one is enough.
    if (merge && Sys.DownloadLocation_s == "PCpath" && TimerForm.SearchPattern1 == TimerForm.SearchPattern2 &&
        Sys.AutoMergePath1_s == Sys.AutoMergePath2_s)
        return StartRefusal{{"Source Data Path #1 must be different than Path #2,\n\ror the 'Search Patterns' must be different." +
                                 std::string(vb::CrLf2) + "Make changes to Tab: Merge 2 Soundings",
                             "Duplicate data/search paths", st::Information}};
    // DownloadProcessor tests for URL input before the special option and for the special option
    // before a merge, so either pair would silently drop one of the two choices.
    if (Sys.SpecialOptions) {
        if (Sys.DownloadLocation_s == "URL")
            return StartRefusal{{"You can not use the 'Internet URL' file location option with the Special Batch option",
                                 "File Location error", st::Information},
                                true};
        if (merge && Sys.DownloadLocation_s == "PCpath")
            return StartRefusal{{"You can not use the 'Merge 2 soundings from 2 paths' option with the Special Batch option",
                                 "File Location error", st::Information},
                                true};
    }
    return std::nullopt;
}

}  // namespace velt
