#include "core/DecimalFormat.h"

#include <string_view>

#include "core/Vb.h"

namespace velt {

namespace {

std::string_view MaskFor(int decimals) {
    switch (decimals) {
        case 0: return "0";
        case 1: return "0.0";
        case 2: return "0.00";
        default: return "General Number";
    }
}

std::string PadTo(std::string text, int width) {
    const long blanks = width - vb::Len(text);
    if (blanks < 0) vb::Raise(vb::err::InvalidCall, "field of " + std::to_string(width) + " for " + text);
    return vb::Space(blanks) + text;
}

}  // namespace

std::string DecimalFormat(double value, int width, int decimals) {
    return PadTo(vb::Format(value, MaskFor(decimals)), width);
}

std::string DecimalFormat(float value, int width, int decimals) {
    return PadTo(vb::Format(value, MaskFor(decimals)), width);
}

}  // namespace velt
