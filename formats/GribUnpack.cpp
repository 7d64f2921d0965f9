#include "formats/GribUnpack.h"

#include <cmath>
#include <string>

#include "core/BitStrings.h"
#include "formats/GridArrays.h"
#include "formats/GribState.h"

namespace velt::grib {

namespace {

// 2 to the power -24: the place of the last bit of an IBM fraction.
constexpr double kTwo24 = 1.0 / 16777216.0;

}  // namespace

double NextGRIBvalue() {
    ReaderState& g = Grib;
    const long s = g.GRIBnbits + g.GRIBbitPos;
    if (g.GRIBnbits <= 0) return 0;
    std::string bytes;
    const long n = (s + 7) / 8;
    for (long k = 0; k < n; ++k) bytes += static_cast<char>(Octet(g.DataPtr + k));
    const double value = BitsToNumber(BytesToBits(bytes), g.GRIBbitPos + 1, g.GRIBnbits);
    g.GRIBbitPos = static_cast<int16_t>(s % 8);
    g.DataPtr += static_cast<int32_t>(s / 8);
    return value;
}

void SkipGRIBvalue() {
    ReaderState& g = Grib;
    const long s = g.GRIBbitPos + g.GRIBnbits;
    g.DataPtr += static_cast<int32_t>(s / 8);
    g.GRIBbitPos = static_cast<int16_t>(s % 8);
}

float IBMfloat(std::string_view bits) {
    const double sign = !bits.empty() && bits[0] == '0' ? 1.0 : -1.0;
    const double exponent = BitsToNumber(bits, 2, 7) - 64;
    const double mantissa = BitsToNumber(bits, 9, 24);
    return static_cast<float>(std::pow(16.0, exponent) * mantissa * kTwo24 * sign);
}

float BitsToSingle(std::string_view bits) {
    const double sign = !bits.empty() && bits[0] == '0' ? 1.0 : -1.0;
    const double e = BitsToNumber(bits, 2, 8) - 127;
    if (e == -127) return 0;
    const double f = BitsToNumber(bits, 10, 23) / 8388608.0;  // 23 fraction bits
    return static_cast<float>((1 + f) * std::pow(2.0, e) * sign);
}

float ScaledValue(double x) {
    const ReaderState& g = Grib;
    return static_cast<float>((g.RefValue + x * std::pow(2.0, g.BinScaleE)) / std::pow(10.0, g.DecScaleD));
}

void GRIB1BMS() {
    ReaderState& g = Grib;
    if (g.DTGscan == -1 || g.SkipField == -1 || g.BitMapDone == -1 || g.Gen == -1) return;
    const long s = g.SecPtr;
    if (Octets(s + 5, 2) != 0) {
        RefuseContact("Grid contains an unknown Bit Map definition.");
        return;
    }
    const long points = static_cast<long>(g.gLons) * g.gLats;
    Grids.BitMap2D.redim(g.gLons, g.gLats);
    // Octet 4 counts the padding bits at the end of the section; a well-formed section holds
    // whole bytes. Every byte that holds a bit of the map is read.
    const long bytes = (points + 7) / 8;
    long i = 1, j = 1, c = 0;
    for (long b = 0; b < bytes && c < points; ++b) {
        const unsigned octet = Octet(s + 7 + b);
        for (int bit = 7; bit >= 0 && c < points; --bit) {
            ++c;
            Grids.BitMap2D(i, j) = static_cast<int16_t>((octet >> bit) & 1);
            if (i == g.gLons) {
                i = 1;
                ++j;
            } else {
                ++i;
            }
        }
    }
    g.BitMapDone = -1;
    g.SecPtr = static_cast<int32_t>(s + Octets(s + 1, 3));
}

void WalkTargetPoints(const std::function<void(int point, double x)>& take) {
    const ReaderState& g = Grib;
    for (long j = 1; j <= g.gLats; ++j) {
        for (long i = 1; i <= g.gLons; ++i) {
            if (Grids.BitMap2D(i, j) != 1) continue;
            int point = 0;
            for (int k = 1; k <= 4 && point == 0; ++k)
                if (Grids.GridPick(k, 1) == i && Grids.GridPick(k, 2) == j) point = k;
            if (point == 0) {
                SkipGRIBvalue();
            } else {
                take(point, NextGRIBvalue());
            }
        }
    }
}

}  // namespace velt::grib
