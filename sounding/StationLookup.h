#pragma once
// The station of a sounding found by its WMO number in the station list VELT.STN of the
// program folder: heading of 12 items, then records of 9 items (number, identifier, name,
// region, elevation in metres, latitude, N/S, longitude, E/W), ending with the number 99999.
// The list is read on every call; nothing is cached.

#include <optional>
#include <string>

namespace velt {

inline constexpr const char* kStationListName = "VELT.STN";

struct StationRecord {
    long number = 0;
    std::string id, name, region;
    float elevM = 0;
    double lat = 0, lon = 0;  // unsigned decimal degrees
    std::string latHem, lonHem;
};

// The record of station `number`; none when the list does not hold it. A missing or damaged
// list raises its run-time error (53, 13, 62).
std::optional<StationRecord> FindStation(long number);
// The record of the station a file names by the text of its number, read as Val reads it (its
// leading number, any fraction dropped). A damaged field whose number lies beyond the whole
// numbers of the list ("7e293") names no station.
std::optional<StationRecord> FindStationNumbered(const std::string& text);

// The information line of a station: its number padded with zeros to five digits, " - ", the
// identifier, " - ", the name, ", " and the region.
std::string StationInfoLine(const StationRecord& s);

// The station header of the current sounding from a record of the list: identifier, elevation
// (metres and whole feet), position (also in degrees and minutes), StationPlace.
void ApplyStationRecord(const StationRecord& s);

// Looks the station Snd.WMO_s up and fills the station header of the current sounding:
// identifier, elevation (metres and whole feet), position, StationPlace (name " - " region).
// The information line VELTINFO is rebuilt unless coded data already carry one; a station not
// in the list clears it (coded data take `codedHeader`, the header text their decoder made,
// and mark the elevation unknown). Returns whether the line was built here. A list that
// cannot be read leaves MSG "error" and changes nothing.
bool Station(const std::string& codedHeader = {});

}  // namespace velt
