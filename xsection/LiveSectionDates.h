#pragma once
// The date-times of a section's profiles as live updating reads them, as far as opening a
// dataset needs them: a profile's text (its information line, or its file name) carries its
// date-time after "DTG: " or "Date/Time: " as yyyy-mm-dd hh:nn:ss. The live updating of
// sections builds its own masks on these positions.

#include <cstdint>
#include <string>

#include "core/VbDate.h"

namespace velt {

struct LiveSectionDatesState {
    // 1-based position of the year in the first profile's text (0: not known yet) and the
    // word before the date-time.
    int16_t YearPos = 0;
    std::string DTGMarker;
    // 0 when the profiles' date-times stand in their file names (the live-append window).
    int16_t AppendDTGKind = 0;
};
inline LiveSectionDatesState LiveDates;

// Whether the section is live (updating runs or its stop button is shown): its soundings are
// then dated at the positions of the live masks (Live.Mask1..Mask6, LiveMasks.h).
bool LiveMasksInUse();

// The date-time mask of the section. A live section, or a mask the options window tests
// (OtherMSG "masktest"), takes the positions of Live.Mask1..Mask6 from its file mask or its
// first information line; OtherMSG "error" and the "Real-time DTG mask is not available"
// notice when it has no mask. Otherwise, from the first profile's text (the information line
// when XData.DTGsource is "info", else the file name): YearPos and DTGMarker, and the six masks
// at the fields of its date-time for the time labels; OtherMSG "error" and the masks 0 when the
// text carries no date-time. The argument is the sounding (0: the first).
void GetMask(int sounding);
// The date-time of a profile's text; ErrorMSG "error" (and 0) when it holds none. A live
// section's text that does not convert gets the "DTG data problem" question: Cancel leaves
// ErrorMSG "cancel section". `profile` names the sounding in that message (0: none).
vb::Date GetAppenddate(const std::string& text, int profile = 0);

// 1-based position of the date-time in a profile text ("DTG: " or "Date/Time: " before it),
// 0 when neither stands in it.
long ProfileDTGPosition(const std::string& text);

}  // namespace velt
