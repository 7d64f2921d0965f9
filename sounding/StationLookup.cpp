/*
 * Resolves a station number against a list read from its start and copies the match into the
 * shared sounding state Snd. Station drives the path: it takes the number text from Snd, has
 * FindStationNumbered check its range and FindStation scan for it, then passes the record to
 * ApplyStationRecord and StationInfoLine. Read errors pass up through both finders, and Station
 * turns them into MSG and false.
 */
#include "sounding/StationLookup.h"

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"

namespace velt {

namespace {

constexpr long kEndOfList = 99999;
constexpr int kHeadingItems = 12;
constexpr int kRecordItems = 9;

}  // namespace

// The end mark is tested before the number, so asking for 99999 finds nothing. The records need no
// order; of two with the same number the first is taken.
std::optional<StationRecord> FindStation(long number) {
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(Paths.DriveP + kStationListName));
    for (int k = 0; k < kHeadingItems; ++k) in.skipItem();
    for (;;) {
        const long n = in.readLong();
        if (n == kEndOfList) return std::nullopt;
        if (n != number) {
            // The number is already consumed, so eight items remain; any other count would start
            // the next readLong inside a record.
            for (int k = 1; k < kRecordItems; ++k) in.skipItem();
            continue;
        }
        StationRecord s;
        s.number = n;
        s.id = in.readString();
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

std::optional<StationRecord> FindStationNumbered(const std::string& text) {
    const double v = vb::Val(text);
    // The list's numbers are 32-bit whole numbers; a NaN fails both tests.
    if (!(v > -2147483648.0 && v < 2147483648.0)) return std::nullopt;
    // The range test must precede this cast, since converting a double that the target type cannot
    // hold is undefined.
    return FindStation(static_cast<long>(v));
}

std::string StationInfoLine(const StationRecord& s) {
    std::string number = vb::CStr(s.number);
    if (number.size() < 5) number = std::string(5 - number.size(), '0') + number;
    return number + " - " + s.id + " - " + s.name + ", " + s.region;
}

void ApplyStationRecord(const StationRecord& s) {
    Snd.StationID = s.id;
    Snd.ElevM = s.elevM;
    Snd.ElevF = static_cast<float>(vb::CLng(s.elevM / kFeetToMetres));
    Snd.ElevUnknown = 0;
    Snd.LatDM = s.lat;
    Snd.LatHem = s.latHem;
    Snd.LonDM = s.lon;
    Snd.LonHem = s.lonHem;
    // Takes no arguments, so the new position must be in Snd before the call.
    ConvertCoord2();
    Snd.StationPlace = s.name + " - " + s.region;
}

bool Station(const std::string& codedHeader) {
    WHATSUB("Station");
    const bool coded = Snd.DataForm_s == form::Coded;
    std::optional<StationRecord> found;
    try {
        const std::string wmo = vb::Trim(Snd.WMO_s);
        // Text that is not numeric never opens the list and counts as a station not found.
        if (vb::IsNumeric(wmo)) found = FindStationNumbered(wmo);
    } catch (const vb::RuntimeError&) {
        // No usable station list: the start-up check has told the user why.
        Words.MSG = "error";
        return false;
    }
    bool built = false;
    if (found) {
        ApplyStationRecord(*found);
        // Coded data keep an information line their decoder already made.
        if (!coded || !codedHeader.empty() || Snd.VELTINFO.empty()) {
            Snd.VELTINFO = StationInfoLine(*found);
            built = true;
        }
    } else {
        Snd.VELTINFO.clear();
        if (coded) {
            if (!codedHeader.empty()) Snd.VELTINFO = codedHeader;
            Snd.ElevUnknown = 1;
        }
    }
    return built;
}

}  // namespace velt
