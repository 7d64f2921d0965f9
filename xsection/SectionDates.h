#pragma once
// The date-time form the section's profiles carry in their information lines and file names:
// "yyyy-mm-dd hh:nn:ss".

#include <optional>
#include <string_view>

#include "core/VbDate.h"

namespace velt {

// The 19 characters read as yyyy-mm-dd hh:nn:ss; nothing when they are not of that form.
std::optional<vb::Date> ReadProfileDTG(std::string_view text);

}  // namespace velt
