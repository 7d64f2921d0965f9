/*
 * Scans the station list from its top on each call, item by item, taking or skipping each record
 * whole so that the next read starts on a station number.
 */
#include "decoders/ServiceStations.h"

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "sounding/StationLookup.h"

namespace velt {

std::optional<ListedStation> FindListedStation(const std::function<bool(const std::string& id)>& match) {
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveP + kStationListName));
    for (int k = 0; k < 12; ++k) in.skipItem();
    for (;;) {
        ListedStation s;
        s.number = in.readString();
        // Tested before the identifier is read, so the end mark needs no items after it.
        if (vb::Val(s.number) == 99999) return std::nullopt;
        s.id = in.readString();
        if (!match(s.id)) {
            // Two of the nine items are already read; skipping the other seven (k = 2 to 8) lands
            // on the next number.
            for (int k = 2; k < 9; ++k) in.skipItem();
            continue;
        }
        s.name = in.readString();
        s.region = in.readString();
        s.elevM = in.readSingle();
        s.lat = in.readDouble();
        s.latHem = in.readString();
        s.lon = in.readDouble();
        s.lonHem = in.readString();
        return s;
    }
}

}  // namespace velt
