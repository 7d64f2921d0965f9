#pragma once
// The raw-data editor's own settings (VELT<cfg>.RAW, a settings file despite its extension):
// its window place, the units and precision it shows, the order of its two grids, and the
// default station that its "Apply Default Data" button copies into a sounding.

#include <cstdint>
#include <string>

namespace velt {

struct RawEditorDefaults {
    double EditorTop = 25;  // twips
    double EditorLeft = 2400;
    std::string EditorTempUnits_s = "\xB0" "C";  // \xB0: degree sign in Windows-1252; or "\xB0" "F"
    std::string EditorDewMode_s = "Td";          // or "T-Td"
    std::string EditorPrecision_s = "Integer";   // or "Tenths"
    std::string EditorHeightRef_s = "AGL";       // or "MSL"
    std::string EditorHeightUnits_s = "(m)";     // or "(ft)"
    std::string EditorWindUnits_s = "(kts)";     // or "(m/s)"
    std::string LatLonFormat = "dms";            // exactly three characters
    // A sample station; the user replaces it with "Save as Default Data".
    std::string DefaultStationText = "Sample default station - replace it with Save as Default Data";
    float DefaultStationElev = 142;  // m, -999 unknown
    // Packed degrees.minutes-seconds (41.1358 is 41 13 58), unsigned: the editor's "Save as
    // Default Data" and "Apply Default Data" are its only writer and reader.
    double DefaultStationLat = 45.0;
    std::string DefaultStationLatHem_s = "N";
    double DefaultStationLon = 75.0;
    std::string DefaultStationLonHem_s = "W";
    double PTGridOrder = 1;    // 1 or -1 ("Invert Levels")
    double WindGridOrder = 1;  // 1 or -1
    bool operator==(const RawEditorDefaults&) const = default;
};
inline RawEditorDefaults RawEd;

void GetRawE();
void SaveRAWE();

}  // namespace velt
