#pragma once
// What the BUFR encoder dialog keeps and checks: its settings file VELT<cfg>.BUF of the
// configuration folder, the originating-centre list from BUFR_C_1.tbl, the two sounding
// sub-type lists, and the checks of the texts and of a selected range.

#include <string>
#include <vector>

namespace velt::bufr {

// The settings file's name in the configuration folder.
std::string BufrSettingsPath();
// Reads CentreIndex, StationAcq_s, ObserverID_s, DataCategory and DataSubCategory into
// BufrChoices; a missing or unreadable file gives the defaults (blank centre, empty texts,
// conventional, "Rawinsonde - fixed land").
void ReadBufrSettings();
// Replaces the file with its four lines while the configuration folder is writable.
void WriteBufrSettings();

// The centre list: a blank top entry, then "NNN" + 13 blanks + name for every centre below 255
// whose name does not end in "-".
std::vector<std::string> CentreItems();
// The sub-type list of data category 2 (conventional) or 3 (satellite).
const std::vector<std::string>& SubTypeItems(int category);

// The box a text with a comma gives: empty when neither text has one, else the text and the
// title of the warning (the observer's comma wins when both have one).
struct CommaProblem {
    std::string text, title;
};
CommaProblem CommaCheck(const std::string& stationAcq, const std::string& observerID);

// A selected range is valid when 1 <= first < last <= soundings.
bool RangeValid(long first, long last, long soundings);

}  // namespace velt::bufr
