#pragma once
// The coded TEMP and PILOT encoder: the current, analysed and filtered sounding as the text of
// up to six parts (TEMP A and B, PILOT B; on request TEMP C and D and PILOT D) for a land,
// mobile or ship station. The window and the batch export own one WMOEncoder each and read the
// message from A_s after Encode.
//
// Lines hold at most ten items (identifier and site ID count as items), groups are separated by
// one blank, lines by CR LF, and every part ends with its last group followed by "=".

#include <cstdint>
#include <string>
#include <vector>

#include "core/VbArray.h"

namespace velt {

// Text of a land station number as the station list is searched for it, and as the message
// carries it: empty becomes "00000", a longer text keeps its first five characters, a shorter
// one is padded with leading zeros ("1001" gives "01001").
std::string WMOLookupNumber(const std::string& typed);

// The groups of one level, from plain values. Temperatures deg C (dew point 999.9 missing),
// directions degrees, speeds knots (999 missing); `metresPerSecond` converts the speed.
std::string CodeTemp(double T, double Td);
std::string CodeWind(double dir, double spd, bool metresPerSecond);

struct WMOEncoder {
    // ---- The window's fields, kept in VELT<cfg>.ENC ------------------------------------------
    std::string StationType = "Land";  // "Land", "Mobile" or "Ship"
    int16_t StationTypeNumber = 1;     // 1 Land, 2 Mobile, 3 Ship: the type of batch runs
    std::string MobileID = "----";
    std::string ShipID = "-----";
    std::string StoredWMO = "00000";
    std::string BatchWMO = "00000", BatchMobileID = "----", BatchShipID = "-----";
    double Latitude = 0, Longitude = 0;  // degrees, unsigned
    std::string LatHem = "N", LonHem = "W";
    int16_t Elevation = 0;
    std::string ElevUnit = "M";  // "M" metres, "F" feet
    int16_t WindUnits = 0;       // 0 knots, 1 metres per second
    int16_t UpperAtmosphere = 0; // 1: also TEMP C, TEMP D and PILOT D
    int16_t Preview = 0;         // WMOPreview as the settings file keeps it

    // ---- Inputs of a run besides the sounding --------------------------------------------------
    // The fixed-height winds of the level filter (rows 1..31: height ft, direction, speed kt).
    const vb::Array2<float>* FilterWinds = nullptr;
    std::string SondeGroup_s;  // the sounding's sonde group; empty: no 31313 section
    int16_t DTGhour = -1, DTGminute = -1;

    // ---- Working state ---------------------------------------------------------------------
    int16_t GroupCount = 0;
    double LowestWindPressure = 2000;  // hPa: no wind is reported below it
    int16_t WindAboveSurface = 0;      // -1 when the first wind lies above the surface
    std::string A_s;                   // the message
    // Why the last Encode left A_s empty: a sounding of winds only with no wind the PILOT parts
    // can code (empty otherwise).
    std::string NothingCoded_s;

    // The whole message of the current sounding into A_s; dayHour is the DDHH text.
    void Encode(const std::string& dayHour);

    void EncodePartA(const std::string& dayHour);
    void EncodePartB(const std::string& dayHour);
    void EncodePartC(const std::string& dayHour);
    void EncodePartD(const std::string& dayHour);
    void EncodePilotB(const std::string& dayHour);
    void EncodePilotD(const std::string& dayHour);

    // Level coders on merged level n (n 1 the surface).
    std::string CodeHeight(long n) const;
    // The height group of merged level n as the standard surface it stands on (the surface too).
    std::string StandardHeight(long n) const;
    std::string CodeTemp(long n) const;
    std::string CodeWind(long n) const;

    void AddGroup(const std::string& b_s);
    void EndPart();
    void Group31313();
    void StationGroups();
    std::string PositionGroups() const;  // "99LaLaLa QcLoLoLoLo"
    std::string MarsdenGroup() const;
    std::string ElevationGroup() const;

    // VELT<cfg>.ENC: read (defaults written when missing or damaged) and written.
    void GetEncodeSettings();
    void SaveEncodeSettings();

private:
    // Line break rule, identifier, site ID, date group with its fifth character, station groups.
    void BeginPart(const std::string& partCode, const std::string& dayHour, char fifth, bool alwaysBreak);
    std::string Wind(double dir, double spd) const;
    struct PilotEntry {
        long height;
        double dir, spd;
    };
    void WriteHeightGroups(const std::vector<PilotEntry>& entries);
    long CodedWinds = 0;  // wind groups of the PILOT parts that report a wind
};

// Id of part A for a sounding whose top is at `topPressure`, and the highest surface coded
// (0 with Id '/' when the top lies below 1000 hPa).
struct PartAReach {
    char Id = '/';
    int highest = 0;
};
PartAReach PartAIndicator(double topPressure);

// Id of part C whose highest coded surface is `highest` hPa (0: none coded, Id '/').
char PartCIndicator(int highest);

// Name of the settings file: DriveConfigs + "VELT" + CFGnum$ + ".ENC".
std::string EncodeSettingsFile();

}  // namespace velt
