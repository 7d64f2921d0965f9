#pragma once
// The catalogue of the section parameters a panel can show: for every parameter code its code
// word (what the analysis is asked for), its place and text in the panels' analysis list, its
// display name and its unit, and the names of the level lines the toolbars draw. The units follow
// the section's unit settings at the moment of the call. Beside it the panels' meteogram list:
// 79 fixed items, then the dataset's user-defined items.
//
// Texts are Windows-1252 bytes: the degree sign is 0xB0, superscript two and three 0xB2 and
// 0xB3, the registered sign 0xAE. The code words, checks and smoothing are the gridding's table
// (SectionParameters); the two agree on the code numbers.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xsection/SectionParameters.h"

namespace velt {

// What the names, units and lists depend on: the section's unit settings and the dataset's
// user columns, signal-to-noise name and user-defined items.
struct CatalogueSettings {
    std::string TempUnit = "C";         // "C" or "F"
    std::string ThetaUnit = "K";        // "K" or "C"
    std::string WindUnit = "KNOTS";     // "KNOTS", "M/S", else miles per hour
    std::string WaterUnit = "in";       // "in" or "cm"
    std::string OzoneUnit = "nbar";     // "nbar", "ppb" or "mPa"
    std::string VerticalUnit = "kts";   // "kts" or "m/s"
    std::string GPMunits = "Meters";    // "Meters", else feet
    std::string PressureUnits = "mb";
    int CrossWindDirection = 360;       // whole degrees
    std::array<std::string, 3> ExtraName, ExtraUnit;  // user columns 157, 158, 163
    std::string SNRLabel;                             // empty: listed as "SNR"
    std::array<std::string, 6> UserIdxName, UserIdxUnit;
};

// The settings as the open section and its settings files hold them now.
CatalogueSettings CurrentCatalogueSettings();

struct ParameterNames {
    bool Found = false;  // false: the code is in no table
    std::string Name, Unit, Label;
    std::string CrossWindNote;  // code 14 only: "{wrt 270°}  "
};
ParameterNames NamesOfParameter(int code, const CatalogueSettings& s);

// The label of a name and unit: the name alone when the unit is empty, else "name (unit)".
std::string ParameterLabel(const std::string& name, const std::string& unit);

// The word the analysis is asked for ("null" for 0, the user's name for 157, 158, 162 and 163)
// from the gridding's table; nothing for a code without a panel analysis.
bool ParameterWordOf(int code, const CatalogueSettings& s, std::string& word);
// The user's names as the gridding's table reads them.
SectionParameterNames ParameterNamesOf(const CatalogueSettings& s);

// One entry of a panel's analysis list and the code it stands for. A user column is listed only
// when it has a name and keeps its own code wherever it lands in the list.
struct AnalysisListEntry {
    std::string Text;
    int16_t Code = 0;
};
std::vector<AnalysisListEntry> AnalysisList(const CatalogueSettings& s);
// The code of a list position (0 for a position the list does not hold).
int16_t AnalysisCodeAt(int position, const CatalogueSettings& s);
// The list position of a code, -1 when it is not listed.
int AnalysisPositionOf(int16_t code, const CatalogueSettings& s);

// The meteogram list: 79 fixed items, then every named user-defined item with the part of its
// unit text before the first "@".
inline constexpr int kFixedMeteogramItems = 79;
std::vector<std::string> MeteogramList(const CatalogueSettings& s);

// ---- The window's words -------------------------------------------------------------------
// The texts CrossSection.GetNames leaves for its callers (the toolbars read them right after).
struct SectionNameWords {
    std::string A_s;  // display name
    std::string b_s;  // unit
    std::string C_s;  // label
    std::string e_s;  // the cross-wind note
    int16_t x = 0;    // a code that no table holds
};
inline SectionNameWords XNames;

// CrossSection.GetNames: A_s, b_s and C_s of a code; an unknown code leaves A_s and b_s, puts
// the code into x and builds C_s from the old texts.
void CrossSection_GetNames(int16_t code);

// The code of an analysis-list position. Signal-to-noise or backscatter without such data in the
// section: "Data is not available." and 0.
int16_t GetPanelCode(int position);

// Whether the open section's soundings carry signal-to-noise values / backscatter.
bool SectionHasSNR();
bool SectionHasBackscatter();

}  // namespace velt
