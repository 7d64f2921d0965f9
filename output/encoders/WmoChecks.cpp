/*
 * Tests the typed entries one by one and hands the outcome back to the caller instead of showing a
 * box. No check calls another, so they need no particular order.
 */
#include "output/encoders/WmoChecks.h"

#include <cctype>

#include "core/InputChecks.h"
#include "core/Vb.h"
#include "output/encoders/EncodeWMO.h"
#include "sounding/StationLookup.h"

namespace velt {

namespace {
const std::string kCr(1, '\r');
const std::string kNoElevation =
    "Surface elevation (and coordinates) are not available and could cause data analysis problems.";
}  // namespace

WmoNumberCheck CheckWMOnumber(const std::string& typed) {
    const std::string number = WMOLookupNumber(typed);
    if (number == "00000") return {2, "Warning ... Without a valid WMO number," + kCr + kNoElevation};
    bool found = false;
    // "99999" skips the station search and ends as result 1, as does a text that is not numeric.
    if (number != "99999" && vb::IsNumeric(number)) {
        try {
            found = FindStation(static_cast<long>(vb::Val(number))).has_value();
        } catch (const vb::RuntimeError&) {
            found = false;  // an unreadable list holds no station
        }
    }
    if (!found) return {1, "Warning: The WMO number is not in the Locator file." + kCr + kNoElevation};
    return {};
}

std::string CheckSiteID(const std::string& id, const std::string& stationType) {
    // Small letters fail in both branches, and an empty ID fails by its length. Every type other
    // than "Mobile" takes the second rule.
    if (stationType == "Mobile") {
        bool ok = id.size() == 4;
        for (char c : id) ok = ok && c >= 'A' && c <= 'Z';
        return ok ? std::string() : "Site ID must be 4 alpha-characters long." + kCr;
    }
    bool ok = id.size() == 4 || id.size() == 5;
    for (char c : id) ok = ok && ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
    return ok ? std::string() : "Site ID must be 4-5 alpha-numeric characters long." + kCr;
}

std::string CheckLatLon(double lat, double lon) {
    std::string word;
    if (lat < 0 || lat > 90) word = "Latitude";
    // Tested last, so it overwrites the latitude's word: 95 and 200 report "Longitude". Negative
    // values are refused, so both numbers must come without a sign.
    if (lon < 0 || lon > 180) word = "Longitude";
    return word.empty() ? word : word + " value is out or range.";
}

std::string CheckElevation(const std::string& text) {
    // A `test` of 0 from IntegerCheck is the pass.
    return IntegerCheck(text).test == 0 ? std::string() : "Elevation data can only be numeric values." + kCr;
}

bool DayHourValid(const std::string& text) {
    // "0512" gives day 5 and hour 12 and passes; "3124" fails on hour 24. An empty text reads as
    // day 0 and fails.
    const double day = vb::Val(vb::Left(text, 2));
    const double hour = vb::Val(vb::Right(text, 2));
    return day >= 1 && day <= 31 && hour >= 0 && hour <= 23;
}

// Same rule as FileMaskAccepted, but silent: the caller gets the character and decides what to
// show.
char FileMaskBadChar(const std::string& mask) {
    for (char c : mask)
        if (c != '.' && !FileCharCheck(c)) return c;
    return 0;
}

}  // namespace velt
