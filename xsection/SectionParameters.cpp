/*
 * Holds the section parameters in one constant table and answers look-ups both ways: from a number
 * to its row, word and flags, and from a code word back to its number. FindSectionParameter
 * carries the forward road; SectionParameterWord builds on it, swaps in the user's own names
 * through SettingText and sets its flags from two fixed number ranges. The reverse look-up scans
 * the table itself and passes over user-named and meteogram rows. SectionParameterCheck works on a
 * row the caller already holds and settles the one check that depends on user data. Nothing here
 * changes state, so the calls may come in any order.
 */
#include "xsection/SectionParameters.h"

#include <array>

namespace velt {
namespace {

// Number, code word (or the setting that holds it), check, extra Smoother runs per pass, range.
// "CAT" and "WAVE" get more runs in the first pass and under a high top (SmootherRuns).
constexpr std::array kParameters = std::to_array<SectionParameter>({
    {1, "TMP", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {2, "PT", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {3, "EPT", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {4, "WET", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {5, "DPD", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {6, "RHw", false, ParamCheck::Temp, 1, ParamRange::Restore},
    {7, "MIX", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {8, "LWC", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {9, "REFN", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {10, "REFK", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {11, "DEN", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {12, "DVAL", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {13, "WND", false, ParamCheck::Wind, 1, ParamRange::Restore},
    {14, "XWND", false, ParamCheck::Wind, 1, ParamRange::Restore},
    {15, "UWND", false, ParamCheck::Wind, 1, ParamRange::Restore},
    {16, "VWND", false, ParamCheck::Wind, 1, ParamRange::Restore},
    {17, "PW", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {18, "CLDS", false, ParamCheck::Temp, 0, ParamRange::Categories},
    {19, "CAT", false, ParamCheck::Wind, 2, ParamRange::Categories},
    {20, "HiCAT", false, ParamCheck::Temp, 1, ParamRange::Categories},
    {21, "WAVE", false, ParamCheck::Both, 2, ParamRange::Categories},
    {22, "LLWS", false, ParamCheck::Wind, 0, ParamRange::Categories},
    {23, "ICE", false, ParamCheck::Temp, 2, ParamRange::Categories},
    {24, "CBI", false, ParamCheck::Temp, 1, ParamRange::Categories},
    {25, "LIGHT", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {26, "TRAIL", false, ParamCheck::Temp, 1, ParamRange::Restore},
    {27, "DUCT", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {28, "100mb", false, ParamCheck::Level, 0, ParamRange::None},
    {29, "150mb", false, ParamCheck::Level, 0, ParamRange::None},
    {30, "200mb", false, ParamCheck::Level, 0, ParamRange::None},
    {31, "250mb", false, ParamCheck::Level, 0, ParamRange::None},
    {32, "300mb", false, ParamCheck::Level, 0, ParamRange::None},
    {33, "400mb", false, ParamCheck::Level, 0, ParamRange::None},
    {34, "500mb", false, ParamCheck::Level, 0, ParamRange::None},
    {35, "600mb", false, ParamCheck::Level, 0, ParamRange::None},
    {36, "700mb", false, ParamCheck::Level, 0, ParamRange::None},
    {37, "850mb", false, ParamCheck::Level, 0, ParamRange::None},
    {38, "925mb", false, ParamCheck::Level, 0, ParamRange::None},
    {39, "1000mb", false, ParamCheck::Level, 0, ParamRange::None},
    {40, "Tropopause", false, ParamCheck::Level, 0, ParamRange::None},
    {41, "CCL", false, ParamCheck::Level, 0, ParamRange::None},
    {42, "LFC", false, ParamCheck::Level, 0, ParamRange::None},
    {43, "LCL", false, ParamCheck::Level, 0, ParamRange::None},
    {44, "Ozone", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {45, "CAPE", false, ParamCheck::Temp, 1, ParamRange::Restore},
    {46, "CAPE-", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {47, "Virt", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {48, "DEW", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {49, "Liquid Water", false, ParamCheck::LiqWat, 0, ParamRange::Restore},
    {50, "Vapor Density", false, ParamCheck::VapDen, 0, ParamRange::Restore},
    {51, "SHR", false, ParamCheck::Wind, 0, ParamRange::Restore},
    {52, "INV", false, ParamCheck::Temp, 0, ParamRange::PlusMinus180},
    {53, "FRNT", false, ParamCheck::Temp, 0, ParamRange::PlusMinus180},
    {54, "FOG", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {55, "Omega", false, ParamCheck::Omega, 0, ParamRange::Restore},
    {56, "700-500 LR", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {57, "Boyden", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {58, "BRN", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {59, "BRN Shear", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {60, "CAP", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {61, "CAPE", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {62, "Craven", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {63, "CT", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {64, "DCAPE", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {65, "EHI", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {66, "Hail", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {67, "HI", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {68, "HMI", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {69, "JI", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {70, "KI", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {71, "KO", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {72, "LI", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {73, "MDPI", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {74, "NCAPE", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {75, "S Index", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {76, "SCP", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {77, "Severity", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {78, "SHIP", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {79, "Showalter", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {80, "Helicity", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {81, "STP", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {82, "SWEAT", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {83, "T2 Gust", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {84, "Thompson", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {85, "TQ", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {86, "TT", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {87, "VGP", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {88, "VT", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {89, "Windex", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {90, "WMSI", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {91, "Surface Temp", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {92, "850/1000 Thickness", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {93, "700/1000 Thickness", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {94, "500/1000 Thickness", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {95, "Convective Temp", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {96, "Downrush Temp", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {97, "Fog Point", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {98, "MVV", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {99, "Sfc-700 mb RH", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {100, "Surface Humidity", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {101, "Haines", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {102, "Mixing Hgt", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {103, "Vent Index", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {104, "Waterspout1", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {105, "Ceiling (ft,AGL)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {106, "T1 Gust (kt)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {107, "Sfc Wnd Spd (kt)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {108, "LLWS (%)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {109, "Fog DisTmp", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {110, "Fog FSI", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {111, "Fog Threat", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {112, "Inv DisTmp (C)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {113, "850 Temp (C)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {114, "RPM (%)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {115, "Water", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {116, "Sfc Wnd Dir (deg)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {117, "1 Km Wnd Spd (kt)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {118, "1 Km Wnd Dir (deg)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {119, "Fog~Advect", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {120, "Fog~Radiat", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {121, "Surface Pres", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {122, "Surface Pres", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {123, "CIN (-J/kg)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {124, "CeilingTemp (C)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {125, "Sfc Dewpoint (C)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {126, "Surface DPD (C)", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {127, "IWV", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {128, "LWP", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {129, "UserIdxName1", true, ParamCheck::Meteogram, 0, ParamRange::None},
    {130, "UserIdxName2", true, ParamCheck::Meteogram, 0, ParamRange::None},
    {131, "Heat Burst", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {132, "UserIdxName3", true, ParamCheck::Meteogram, 0, ParamRange::None},
    {133, "UserIdxName4", true, ParamCheck::Meteogram, 0, ParamRange::None},
    {134, "UserIdxName5", true, ParamCheck::Meteogram, 0, ParamRange::None},
    {135, "UserIdxName6", true, ParamCheck::Meteogram, 0, ParamRange::None},
    {136, "Waterspout2", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {137, "VTP", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {138, "Froude No.", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {139, "Flooding", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {140, "Tornado~TC", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {141, "Waterspout3", false, ParamCheck::Meteogram, 0, ParamRange::None},
    {150, "VPT", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {151, "WWND", false, ParamCheck::Wind, 0, ParamRange::Restore},
    {152, "RHi", false, ParamCheck::Temp, 1, ParamRange::Restore},
    {153, "dEPT", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {154, "EPTice", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {155, "MixHgt", false, ParamCheck::Level, 0, ParamRange::None},
    {156, "PVU", false, ParamCheck::Temp, 2, ParamRange::Restore},
    {157, "ExtraName1", true, ParamCheck::UserColumn, 0, ParamRange::Restore},
    {158, "ExtraName2", true, ParamCheck::UserColumn, 0, ParamRange::Restore},
    {159, "Richardson", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {160, "Thermal Index", false, ParamCheck::Temp, 0, ParamRange::Restore},
    {161, "Back", false, ParamCheck::Wind, 0, ParamRange::Restore},
    {162, "SNRName", true, ParamCheck::Wind, 0, ParamRange::Restore},
    {163, "ExtraName3", true, ParamCheck::UserColumn, 0, ParamRange::Restore},
    {164, "Abs. Humidity", false, ParamCheck::Temp, 0, ParamRange::Restore},
});

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it. Callers have to test for null before they read the row, as
// SectionParameterWord does.
const SectionParameter* FindSectionParameter(int number) {
    // The search compares numbers instead of indexing because the numbering has a gap: rows 1 to
    // 141 stand at indices 0 to 140, but number 150 stands at index 141 and 164 at index 155.
    // Numbers do not repeat in the table, so the first match is the only one.
    for (const SectionParameter& p : kParameters)
        if (p.Number == number) return &p;
    // Reached for the gap as well as for zero, negative and too large numbers, for example 0, 145
    // or 165.
    return nullptr;
}

// The range is written out here and not read from the table, so it has to agree with the rows
// whose check is ParamCheck::Level. A level line added under another number needs this test
// widened too, or SectionParameterWord leaves its OneLiner at 0.
bool IsLevelLineNumber(int number) { return (number >= 28 && number <= 43) || number == 155; }
// Agrees with the rows checked as ParamCheck::Meteogram and must be kept in step with them.
// SectionParameterNumber tests the row's check instead of this range, so a meteogram row added
// outside 56..141 would be skipped there and still get no MeteoTF in the forward look-up.
bool IsMeteogramNumber(int number) { return number >= 56 && number <= 141; }

// Turns the setting's name stored in a row into the user's text for it. The strings compared here
// must be spelled exactly as in the table's Word column. The result is a reference into `n`, so it
// lives only as long as the caller's names do; SectionParameterWord copies it at once.
static const std::string& SettingText(std::string_view setting, const SectionParameterNames& n) {
    if (setting == "ExtraName1") return n.ExtraName1;
    if (setting == "ExtraName2") return n.ExtraName2;
    if (setting == "ExtraName3") return n.ExtraName3;
    // This name belongs to number 162, which has a fixed Wind check. It is user-named like the
    // data columns but does not depend on a level set.
    if (setting == "SNRName") return n.SNRName;
    if (setting == "UserIdxName1") return n.UserIdxName1;
    if (setting == "UserIdxName2") return n.UserIdxName2;
    if (setting == "UserIdxName3") return n.UserIdxName3;
    if (setting == "UserIdxName4") return n.UserIdxName4;
    if (setting == "UserIdxName5") return n.UserIdxName5;
    // Only "UserIdxName6" (number 135) is meant to arrive here, since the table's other nine
    // settings are tested above. A new row with WordIsSetting needs its own test before this line,
    // otherwise it would take the sixth index's name.
    return n.UserIdxName6;
}

// Finds the row first, then chooses the word, then sets the flags from the number alone. Number 30
// gives "200mb" with OneLiner -1 and MeteoTF 0; number 1 gives "TMP" with both flags 0.
ParameterLookup SectionParameterWord(int number, const SectionParameterNames& names) {
    ParameterLookup out;
    const SectionParameter* p = FindSectionParameter(number);
    // The untouched result carries an empty word and both flags 0, so an unlisted number looks
    // like neither a level line nor a meteogram item.
    if (p == nullptr) return out;
    // The two branches meet in a std::string by value, so the result owns its text and does not
    // depend on `names` afterwards. With ExtraName1 set to "SO2", number 157 gives "SO2", not
    // "ExtraName1". A name the user left blank gives an empty word for a listed number, so an
    // empty word alone does not prove that the number is unlisted.
    out.GX_s = p->WordIsSetting ? SettingText(p->Word, names) : std::string(p->Word);
    // The flags are 16-bit integers in which -1 stands for true and 0 for false. Code that
    // compares them with 1 would miss a set flag.
    if (IsLevelLineNumber(number)) out.OneLiner = -1;
    // The two ranges do not overlap, so at most one flag is set. MeteoTF is also what tells equal
    // words apart: 45 and 61 both give "CAPE", but only 61 comes with MeteoTF -1.
    if (IsMeteogramNumber(number)) out.MeteoTF = -1;
    return out;
}

// Not a full inverse of SectionParameterWord: the user's names are not passed in, so 157, 158, 162
// and 163 cannot be found by the words shown for them. Level lines are found, for example
// "Tropopause" gives 40. The comparison is exact, including case and blanks, so "tmp" finds
// nothing.
std::optional<int16_t> SectionParameterNumber(std::string_view word) {
    // On a setting row Word is the name of a setting and not a code word; without the first test
    // the text "SNRName" would be taken for number 162. The second test keeps meteogram words out,
    // so "CAPE" can only mean 45 and never 61, and "Surface Pres", which stands on both 121 and
    // 122, gives no number.
    for (const SectionParameter& p : kParameters)
        if (!p.WordIsSetting && p.Check != ParamCheck::Meteogram && p.Word == word) return p.Number;
    // An empty word ends here too, since no row has an empty Word. The caller must test the
    // optional before using the number.
    return std::nullopt;
}

// Replaces ParamCheck::UserColumn by a check that can be run, so the result is never UserColumn.
// The three level sets belong to numbers 157, 158 and 163 in that order and are only read during
// the call.
ParamCheck SectionParameterCheck(const SectionParameter& p, std::string_view extraSet1,
                                 std::string_view extraSet2, std::string_view extraSet3) {
    // For rows with a fixed check the level sets have no influence: 13 stays Wind and 21 stays
    // Both, whatever the sets hold.
    if (p.Check != ParamCheck::UserColumn) return p.Check;
    // The last branch takes every number other than 157 and 158. That is right because 163 is the
    // only other row marked UserColumn; a fourth user column would need its own set and its own
    // branch here.
    std::string_view set = p.Number == 157 ? extraSet1 : p.Number == 158 ? extraSet2 : extraSet3;
    // Only the exact text "W" chooses Wind. A lower-case "w", an empty set or any other text falls
    // to Temp, so for number 158 with extraSet2 "W" the check is Wind, and with extraSet2 "T" it
    // is Temp.
    return set == "W" ? ParamCheck::Wind : ParamCheck::Temp;
}

}  // namespace velt
