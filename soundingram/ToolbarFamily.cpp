/*
 * Holds the table of toolbar parameters and answers questions about a row: its captions, the word
 * for the data it needs and whether the current sounding can supply them. FindToolParameter turns
 * a code into a row, and the caption and data functions take that row and read Snd for the
 * user-defined ones. Two further functions change shared state: RemoveParameter edits a panel's
 * selection in Gram, and ReadToolGDat fills the sounding counts from memory or from the tool file.
 */
#include "soundingram/ToolbarFamily.h"

#include "core/settings/SoundingramSettings.h"
#include <fstream>
#include <sstream>

#include "sounding/AnalysisState.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "soundingram/GramState.h"
#include "soundingram/GramWindow.h"
#include "soundingram/ToolbarState.h"
#include "sounding/CurrentSounding.h"

namespace velt::gram {

namespace {
using K = ToolDataKind;
// The last column is 0 for built-in rows and 1 to 3 for user rows, whose blank texts are filled
// from Snd.ExtraName. A lookup returns the first match, so a new row needs a code of its own.
const std::vector<ToolParameter> kRows = {
    {1, "cmdTemp", "Temp", "Temp", "Temperature", "Temperature", 'P', K::Temperature, 0},
    {3, "cmdPT", "Theta", "PT", "Potential Temperature", "Potential Temperature", 'P', K::Temperature, 0},
    {5, "cmdePT", "eTheta", "ePT", "Equivalent Potential Temperature", "Equivalent Potential Temperature", 'P', K::Moisture, 0},
    {7, "cmdVirt", "T-Virt", "Virt", "Virtual Temperature", "Virtual Temperature", 'P', K::Moisture, 0},
    {9, "cmdSpeed", "Speed", "Speed", "", "Wind Speed", 'W', K::Wind, 0},
    {11, "cmdOz", "Ozone", "Ozone", "", "Ozone", 'P', K::Ozone, 0},
    {13, "cmdDir", "Dir", "Dir", "", "Wind Direction", 'W', K::Wind, 0},
    {15, "cmdWet", "T-Wet", "T-Wet", "WetBulb Temperature", "WetBulb Temperature", 'P', K::Moisture, 0},
    {17, "cmdDew", "Td", "Td", "Dewpoint Temperature", "Dewpoint Temperature", 'P', K::Moisture, 0},
    {19, "cmdDPD", "T-Td", "DPD", "Dewpoint Depression Temperature", "Dewpoint Depression Temperature", 'P', K::Moisture, 0},
    {21, "cmdRH", "RH(w)", "RH/w", "Relative Humidity wrt Water", "Relative Humidity (water)", 'P', K::Moisture, 0},
    {23, "cmdDen", "Density", "Density", "", "Density", 'P', K::Moisture, 0},
    {25, "cmdUwind", "U-Comp", "U-wind", "U-Component wind speed", "U-Component wind speed", 'W', K::Wind, 0},
    {27, "cmdVwind", "V-Comp", "V-wind", "V-Component wind speed", "V-Component wind speed", 'W', K::Wind, 0},
    {29, "cmdRefrN", "Refr/N", "Refr/N", "Refractivity", "Refractivity N-units", 'P', K::Moisture, 0},
    {31, "cmdRefrK", "Refr/K", "Refr/K", "Refractivity", "Refractivity K-units", 'P', K::Moisture, 0},
    {33, "cmdMix", "Mix-Rat", "MR", "Mixing Ratio", "Mixing Ratio", 'P', K::Moisture, 0},
    {35, "cmdShear", "Shear", "Shear", "Vertical Wind Shear", "Vertical Wind Shear", 'W', K::Wind, 0},
    {37, "cmdLW", "LiqWat", "LiqWat", "Microwave radiometer data", "Liquid Water {radiometer}", 'P', K::LiquidWater, 0},
    {39, "cmdVD", "VapDen", "VapDen", "Microwave radiometer data", "Vapor Density {radiometer}", 'P', K::VaporDensity, 0},
    {41, "cmdOmeg", "Omega", "Omega", "Vertical Motion", "Omega", 'P', K::Omega, 0},
    {43, "cmdCAPE", "CAPE", "CAPE", "Convective Available Potential Energy", "CAPE", 'P', K::Temperature, 0},
    {45, "cmdRi", "Ri.#", "Ri", "Richardson Index", "Richardson", 'B', K::Always, 0},
    {47, "cmdLSp", "Lyra/S", "Lyra", "Mountain wave parameter", "Lyra-Scorer", 'B', K::Always, 0},
    {49, "cmdVPT", "PT-Virt", "VirtPT", "Virtual Potential Temperature", "Virtual Potential Temperature", 'P', K::Moisture, 0},
    {51, "cmdWwind", "W-Comp", "W-wind", "W-Component wind speed", "W-Component wind speed", 'W', K::VerticalWind, 0},
    {53, "cmdPW", "Water", "Water", "Precipitable Water", "Precipitable Water", 'P', K::Moisture, 0},
    {55, "cmdRHi", "RH(i)", "RH/i", "Relative Humidity wrt Ice", "Relative Humidity (ice)", 'P', K::Moisture, 0},
    {57, "cmdLWC", "LWC", "LWC", "Liquid Water Content {adiabatic}", "Cloud Water", 'P', K::Moisture, 0},
    {59, "cmdPVU", "PVU", "PVU", "Potential Vorticity Units", "PVU", 'P', K::Moisture, 0},
    {61, "cmdExtraOne", "", "", "", "", 'U', K::User, 1},
    {63, "cmdExtraTwo", "", "", "", "", 'U', K::User, 2},
    {65, "cmdExtraThree", "", "", "", "", 'U', K::User, 3},
    {67, "cmdAbsHum", "Abs-Hum", "Abs-Hum", "Absolute Humidity", "Absolute Humidity", 'P', K::Moisture, 0},
};

// The loop ends at the shorter of the level count and the array, so a short array is not read past
// its end. The test is strict: with limit -1, a value of -1 does not count and 0 does.
bool AnyAbove(const vb::Array<float>& a, float limit) {
    for (long i = 1; i <= Snd.PresLvl && i <= a.ubound(); ++i)
        if (a(i) > limit) return true;
    return false;
}
}  // namespace

const std::vector<ToolParameter>& ToolParameters() { return kRows; }

// The pointer leads into the constant table, so it stays valid and must not be deleted. A code
// without a row, such as 2, gives null, which the caller has to test.
const ToolParameter* FindToolParameter(int16_t code) {
    for (const ToolParameter& p : kRows)
        if (p.code == code) return &p;
    return nullptr;
}

// A user row takes the sounding's name for it. With an empty name, user row 2 becomes "Extra#2".
std::string ToolResetCaption(const ToolParameter& p) {
    if (p.user == 0) return p.caption;
    const std::string& name = Snd.ExtraName(p.user);
    return name.empty() ? "Extra#" + std::to_string(p.user) : name;
}

std::string ToolRemovalCaption(const ToolParameter& p) {
    // Code 45 is the one row whose caption after removal is a fixed text; the others share the
    // reset caption.
    if (p.code == 45) return "Ri #";
    return ToolResetCaption(p);
}

// Rows that rest on the same data share one word, so dewpoint and precipitable water both give
// "Moisture". An Always row gives an empty word, in step with ToolSoundingHasData, which does not
// refuse it.
std::string ToolKindWord(const ToolParameter& p, const std::string& caption) {
    switch (p.kind) {
    case K::Temperature: return "Temperature";
    case K::Wind: return "Wind";
    case K::Moisture: return "Moisture";
    case K::LiquidWater:
    case K::VaporDensity: return caption + " (radiometric) ";
    case K::Always: return {};
    default: return caption;
    }
}

bool ToolSoundingHasData(const ToolParameter& p) {
    switch (p.kind) {
    case K::Temperature: return Snd.PresLvl > 0;
    case K::Wind: return Snd.WindLvl > 0;
    case K::Moisture:
        // One good dewpoint is enough. The f suffix matters: a float holding 999.9 is not equal to
        // the double 999.9, so without it each missing value would pass as data.
        for (long i = 1; i <= Snd.PresLvl && i <= Snd.DPT.ubound(); ++i)
            if (Snd.DPT(i) != 999.9f) return true;
        return false;
    case K::Ozone: return AnyAbove(Snd.OZONE, -1.0f);
    case K::LiquidWater: return AnyAbove(Snd.LIQW, -1.0f);
    case K::VaporDensity: return AnyAbove(Snd.VDEN, -1.0f);
    case K::Omega:
        // Both are needed: the flag at -1 and at least one level that does not hold the missing
        // value -9999.
        if (Snd.OmegaFlag != -1) return false;
        for (long i = 1; i <= Snd.PresLvl && i <= Snd.OMEGA.ubound(); ++i)
            if (Snd.OMEGA(i) != -9999.0f) return true;
        return false;
    case K::Always: return true;
    case K::VerticalWind: return Snd.WindWFlag == -1;
    case K::User: {
        // A user row needs a name and levels of its own set: "P" asks for pressure levels, "W" for
        // wind levels, and another set word counts as no data.
        if (Snd.ExtraName(p.user).empty()) return false;
        const std::string& set = Snd.ExtraSet(p.user);
        return (set == "P" && Snd.PresLvl > 0) || (set == "W" && Snd.WindLvl > 0);
    }
    }
    return false;
}

// Takes the first entry with this code out of the panel's list. An empty list or a code that is
// not in it changes nothing.
void RemoveParameter(int code, int16_t panel) {
    const long count = Gram.GramItemCount(panel);
    if (count == 0) return;
    long p = 1;
    while (p <= count && Gram.GramItems(panel, p) != code) ++p;
    if (p > count) return;
    // The later items move down one place, which keeps their order and leaves no gap: 9, 17, 21
    // without 17 becomes 9, 21 with a count of 2. The old last slot keeps its value, so readers
    // must go by the count.
    for (long q = p; q < count; ++q) Gram.GramItems(panel, q) = Gram.GramItems(panel, q + 1);
    Gram.GramItemCount(panel) = static_cast<int16_t>(count - 1);
}

void ReadToolGDat() {
    GramToolbarState& t = GramTool;
    // For a sounding shown outside the Soundingram the counts come from memory and the file is not
    // opened. The fields of the second sounding and BottomPres stay as they were.
    if (Display.SurfaceName_s == "sounding" && Modes.SoundingramMode == 0) {
        GramNow.GramLoaded = 1;
        t.PresLvl1 = Snd.PresLvl;
        t.WindLvl1 = Snd.WindLvl;
        t.AllLvl1 = static_cast<int16_t>(Analysis.AllLvl);
        return;
    }
    std::ifstream in(Paths.DriveUser + kToolFile, std::ios::binary);
    // Without the file each field keeps its earlier value.
    if (!in) return;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With separators turned into blanks the stream can split the text by itself: "2,1000,40" is
    // read as 2, 1000 and 40.
    for (char& c : text)
        if (c == ',' || c == '\r' || c == '\n' || c == '\t') c = ' ';
    std::istringstream items(text);
    // The order of these pointers is the order of the numbers in the file. Reading stops at the
    // first missing or malformed word, so the fields before it hold new values and those after it
    // their old ones.
    int16_t* fields[] = {&GramNow.GramLoaded, &t.BottomPres, &t.PresLvl1, &t.WindLvl1,
                         &t.PresLvl2,         &t.WindLvl2,   &t.AllLvl1,  &t.AllLvl2};
    for (int16_t* f : fields) {
        std::string word;
        if (!(items >> word)) return;
        std::size_t used = 0;
        long v = 0;
        try {
            v = std::stol(word, &used);
        } catch (const std::exception&) {
            return;
        }
        // std::stol accepts a number with other text behind it. For "12.5" it returns 12 with used
        // at 2, and the word's length of 4 shows that it is not a whole number.
        if (used != word.size()) return;
        *f = static_cast<int16_t>(v);
    }
}

std::string LimitText(int16_t limit) {
    return "Only " + std::to_string(limit) + " parameters can be analyzed at one time.\r\n\r\n" +
           "Remove one parameter before adding another,\n" + "by again clicking on an analyzed parameter button.\r\n\r\n" +
           "For more options, go to OPTIONS and then Diagram Options,\n" + "or just right-click the mouse over the diagram.";
}

}  // namespace velt::gram
