#pragma once
// The severe-weather parameter table VELT<cfg>.TBL: for each of 52 parameters a short label,
// a long name (users find a parameter by a text its long name contains, so the names are part
// of the contract), a Scanner flag, a weight and two thresholds; the WBZ outer range, four
// wind-direction windows, three category colours and the editor window's place.

#include <cstdint>
#include <functional>
#include <string>

#include "core/VbArray.h"

namespace velt {

inline constexpr int16_t kSevereParameters = 52;

struct SevereTable {
    int16_t SvrWxNum = kSevereParameters;
    // Elements 1..SvrWxNum; element 0 of the thresholds holds the WBZ outer range.
    vb::Array<std::string> SvrWxLabel{kSevereParameters};
    vb::Array<int16_t> SvrWxScan{kSevereParameters};  // 1 = shown on the Scanner
    vb::Array<std::string> SvrWxName{kSevereParameters};
    vb::Array<int16_t> SvrWxWeight{kSevereParameters};  // 0..10, 0 leaves the parameter out
    vb::Array<float> SvrWxLow{kSevereParameters};
    vb::Array<float> SvrWxHigh{kSevereParameters};
    int16_t SevereTop = 0;  // twips; no default, keeps its value
    int16_t SevereLeft = 0;
    // Direction windows of the 200/500/700/850 mb wind-speed rows: start angle, "+", degrees
    // clockwise ("0+360" = all directions).
    std::string DirRange200_s = "0+360";
    std::string DirRange500_s = "0+360";
    std::string DirRange700_s = "0+360";
    std::string DirRange850_s = "0+360";
    int16_t SvrColorStrongOn = 0;
    int16_t SvrColorModOn = 0;
    int16_t SvrColorWeakOn = 0;
    int32_t SvrColorStrong = 255;       // red
    int32_t SvrColorMod = 12452030;     // &HBE00BE, purple
    int32_t SvrColorWeak = 16711680;    // &HFF0000, blue

    bool operator==(const SevereTable&) const = default;
};
inline SevereTable Svr;

// The long names that carry a layer depth from the program preferences.
std::string SevereCapeLabel();
std::string SevereDcapeLabel();
std::string SevereEhiLabel();

// Loads the table (or, with MSG "RestoreTable", installs the built-in defaults in memory).
void GetTable();
void SaveTable();
// The old table's listing, shown after a program update replaced the user's table and the
// user asked to see the old one (MSG "SevereWx"). Installed by the text editor; until then
// nothing is shown.
inline std::function<void()> ShowOldSevereListing;

}  // namespace velt
