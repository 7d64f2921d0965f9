#pragma once
// Date-time positions of a live section's sounding texts and the dates read at them. A
// sounding's date-time stands either in its file name, where the file mask of the live
// section ("YYYYMMDD#HHNN####": Y year, M month, D day, H hour, N minute, any other character
// one character of the name) says where, or in its information line, after "DTG:" or "Time:"
// or in the month-first form "mm-dd-yy hh:nn:ss" two characters after the first colon.
// Plain logic: the inputs are handed in, the positions land in a LiveSectionState.

#include <cstdint>
#include <optional>
#include <string>

#include "core/VbDate.h"
#include "xsection/LiveSectionState.h"

namespace velt::livemask {

struct MaskInputs {
    bool maskTest = false;     // the options window tests a mask before any dataset exists
    bool haveDataSet = false;  // a section dataset is open
    std::string firstSource;   // source word of sounding 1
    std::string firstInfo;     // information line of sounding 1
    std::string indexInfo;     // information line of the sounding asked for
    std::string RTmask;        // the live section's file mask
    std::string DTGsource;     // "name" or "info"
    int16_t DTGseries = 0, DTGlabels = 0;
    std::string DTGformat;  // "YYYY-MM-DD HH:NN:SS" unless the user configured another
    int16_t RTstopShown = 0, AppendContent = 0;
    std::string InfoPrefix;  // the text before "Date/" in sounding 1's information line
};

enum class MaskRule {
    NotApplied,  // no dataset and no mask test: nothing to do
    Label,       // after "DTG:" or "Time:" of the information line
    FileName,    // the file mask over the file name
    InfoLine,    // month-first date-time after the first colon of the information line
    NoMask,      // the file-name rule with no mask: the positions keep their values
};

// The composite section's own file mask, which overrides the user's.
inline constexpr const char* kCompositeMask = "YYYYMMDD#HHNN####";

// Sets Mask1..Mask6, YR2000_s, DTGmarker and DTGmarkerPos of `s` by the first rule that
// applies. `rtmask` is the live section's mask; a composite first sounding replaces it.
MaskRule Apply(const MaskInputs& in, LiveSectionState& s, std::string& rtmask);

struct DateInputs {
    int16_t DTGlabels = 0, DTGseries = 0;
    std::string DTGsource;
    int16_t RTstopShown = 0, AppendContent = 0;
};

// The date and time texts cut out of `text` at the positions of `s` (shifted by where the
// marker stands in this text), "yyyy-mm-dd" and "hh:nn:ss" or "hh:nn".
struct DateTexts {
    std::string date, time;
};
DateTexts Cut(const std::string& text, const LiveSectionState& s, const DateInputs& in);
// The date-time of "yyyy-mm-dd" and "hh:nn[:ss]"; nothing when either does not convert.
std::optional<vb::Date> Convert(const DateTexts& t);

// The "DTG data problem" text for a text that did not convert; `number` 0 when the caller
// names no sounding.
std::string ProblemText(const std::string& text, long number, const std::string& DTGformat,
                        const std::string& lastGood);

}  // namespace velt::livemask
