#include "xsection/SectionDates.h"

#include "core/Vb.h"

namespace velt {

std::optional<vb::Date> ReadProfileDTG(std::string_view t) {
    // The character between date and time is not looked at: some sources write a "T" there.
    if (vb::Len(t) != 19 || vb::Mid(t, 5, 1) != "-" || vb::Mid(t, 8, 1) != "-" ||
        vb::Mid(t, 14, 1) != ":" || vb::Mid(t, 17, 1) != ":")
        return std::nullopt;
    int part[6];
    const long starts[6] = {1, 6, 9, 12, 15, 18}, lengths[6] = {4, 2, 2, 2, 2, 2};
    for (int k = 0; k < 6; ++k) {
        const std::string digits = vb::Mid(t, starts[k], lengths[k]);
        for (char c : digits)
            if (c < '0' || c > '9') return std::nullopt;
        part[k] = static_cast<int>(vb::Val(digits));
    }
    return vb::DateSerial(part[0], part[1], part[2]) + vb::TimeSerial(part[3], part[4], part[5]);
}

}  // namespace velt
