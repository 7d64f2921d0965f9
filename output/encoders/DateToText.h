#pragma once
// A date and time as the encoders and the batch runs write it.

#include <string>

#include "core/VbDate.h"

namespace velt {

// "yyyy-mm-dd hh:nn:ss".
std::string DateToText(vb::Date d);

}  // namespace velt
