#pragma once
// The station list VELT.STN of the program folder as the service decoders search it: by the
// station identifier rather than the number. Twelve heading items, then records of nine items
// (number, identifier, name, region, elevation in metres, latitude, N/S, longitude, E/W) up to
// the number 99999.

#include <functional>
#include <optional>
#include <string>

namespace velt {

struct ListedStation {
    std::string number;  // as the list writes it
    std::string id, name, region;
    float elevM = 0;
    double lat = 0, lon = 0;
    std::string latHem, lonHem;
};

// The first record whose identifier `match` accepts; none when the list ends first. A missing
// or damaged list raises its run-time error (53, 13, 62).
std::optional<ListedStation> FindListedStation(const std::function<bool(const std::string& id)>& match);

}  // namespace velt
