/*
 * Formats a date as sortable text, with nn meaning minutes.
 */
#include "output/encoders/DateToText.h"

namespace velt {

std::string DateToText(vb::Date d) { return vb::FormatDate(d, "yyyy-mm-dd hh:nn:ss"); }

}  // namespace velt
