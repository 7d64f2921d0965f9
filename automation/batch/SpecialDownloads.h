#pragma once
// The special time-series downloads: one multi-sounding file of one station (newest sounding
// last); its last six soundings get fixed time slots (current, 1, 3, 6, 12 and 24 hours
// before) saved as RAW work files in the all-users work folder, and a fixed image set is made:
// a skew-T and a tephigram of the current sounding, and for every earlier slot present the
// current sounding compared with that one, plus an optional data export; each optionally
// uploaded.

#include <string>

namespace velt {

struct SpecialSlot {
    const char* stem;   // work file stem ("Current" ... "24hr_prior"), plus ".txt"
    const char* name;   // the sounding name given ("wdt.csv" ...)
    const char* label;  // the image label ("00hr" ...)
};
inline constexpr SpecialSlot kSpecialSlots[6] = {
    {"Current", "wdt.csv", "00hr"},      {"1hr_prior", "wdt1.csv", "01hr"},
    {"3hr_prior", "wdt3.csv", "03hr"},   {"6hr_prior", "wdt6.csv", "06hr"},
    {"12hr_prior", "wdt12.csv", "12hr"}, {"24hr_prior", "wdt24.csv", "24hr"},
};

// The date stem of the image names from the last 19 characters of an information line read
// as "yyyy-mm-dd hh:nn:ss": "2018-12-01 12:00:00" gives "20181201_1200-".
std::string SpecialDateStem(const std::string& info);

// The state of the last special run.
struct SpecialRunState {
    std::string Error;         // "error" when a slot's sounding failed its analysis
};
inline SpecialRunState SpecialRun;

// One special run over the input of the current settings ("PC" file or newest file of the
// "PCpath" folder). In a run nobody watches its notices go to the quiet-mode store.
void SpecialProcessor();

}  // namespace velt
