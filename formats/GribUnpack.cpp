/*
 * Reads packed grid values as a stream of bits whose position, DataPtr and GRIBbitPos, is shared
 * through Grib. NextGRIBvalue and SkipGRIBvalue advance it by the same amount, so WalkTargetPoints
 * can mix them freely. The walk depends on BitMap2D being filled beforehand, and what it hands
 * over is still the packed number, which ScaledValue turns into a physical one.
 */
#include "formats/GribUnpack.h"

#include <cmath>
#include <string>

#include "core/BitStrings.h"
#include "core/RuntimeError.h"
#include "formats/GridArrays.h"
#include "formats/GribState.h"

namespace velt::grib {

namespace {

// 2 to the power -24: the place of the last bit of an IBM fraction.
constexpr double kTwo24 = 1.0 / 16777216.0;

}  // namespace

double NextGRIBvalue() {
    ReaderState& g = Grib;
    // Counts bits from the start of the byte at DataPtr. With GRIBbitPos 6 and GRIBnbits 12, s is
    // 18: three bytes are fetched, the number starts at bit 7 counted from 1, and the position
    // ends two bytes on at bit 2.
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
    // Must stay the same arithmetic as in NextGRIBvalue, or every value after a skipped one would
    // be read from the wrong bits.
    const long s = g.GRIBbitPos + g.GRIBnbits;
    g.DataPtr += static_cast<int32_t>(s / 8);
    g.GRIBbitPos = static_cast<int16_t>(s % 8);
}

float IBMfloat(std::string_view bits) {
    const double sign = !bits.empty() && bits[0] == '0' ? 1.0 : -1.0;
    const double exponent = BitsToNumber(bits, 2, 7) - 64;
    // The fraction has no implied leading 1. Hex 42640000 has exponent 66 - 64 = 2 and fraction
    // 0.390625, so the result is 256 * 0.390625 = 100.
    const double mantissa = BitsToNumber(bits, 9, 24);
    return static_cast<float>(std::pow(16.0, exponent) * mantissa * kTwo24 * sign);
}

float BitsToSingle(std::string_view bits) {
    const double sign = !bits.empty() && bits[0] == '0' ? 1.0 : -1.0;
    const double e = BitsToNumber(bits, 2, 8) - 127;
    if (e == -127) return 0;
    // Here a leading 1 is implied: hex 42C80000 has e = 6 and f = 0.5625, giving 1.5625 * 64 =
    // 100.
    const double f = BitsToNumber(bits, 10, 23) / 8388608.0;  // 23 fraction bits
    return static_cast<float>((1 + f) * std::pow(2.0, e) * sign);
}

float ScaledValue(double x) {
    const ReaderState& g = Grib;
    return static_cast<float>((g.RefValue + x * std::pow(2.0, g.BinScaleE)) / std::pow(10.0, g.DecScaleD));
}

int QuantityCode(std::string_view label) {
    struct Row {
        std::string_view label;
        int code;
    };
    static constexpr Row rows[] = {
        {"Pressure Pa", 1},        {"Geopotential height Gpm", 2}, {"Geopotential m2/s2", 2},
        {"Temperature K", 3},      {"RH %", 4},                    {"Uwnd m/s", 5},
        {"Vwnd m/s", 6},           {"Pressure Pa MSL", 7},         {"Pressure MSL Pa", 7},
        {"DewPoint K", 8},         {"SH kg/kg", 9},                {"Wind Direction deg", 10},
    };
    for (const Row& r : rows)
        if (r.label == label) return r.code;
    return 0;
}

double StoredValue(std::string_view label, float value) {
    const int code = QuantityCode(label);
    double y = value;
    if (code == 5 || code == 6) y = -y;
    if (code == 3 || code == 8) y -= 273.15;
    // Both geopotential labels share code 2, so only the unit in the label tells which one needs
    // dividing: 9806 m2/s2 becomes 1000.
    if (code == 2 && label.find("m2/s2") != std::string_view::npos) y /= 9.806;
    return y;
}

int16_t LevelSlot(double value) {
    ReaderState& g = Grib;
    // Checked before the cast, which drops any fraction: 850.7 is looked up and stored as 850.
    if (value < -32768 || value > 32767) vb::Raise(vb::err::Overflow, "level " + std::to_string(value));
    const auto v = static_cast<int16_t>(value);
    for (long k = 0; k <= g.NLevels; ++k)
        if (g.LevelList(k) == v) return static_cast<int16_t>(k);
    // Stored before NLevels is raised, so a failing index leaves the count unchanged.
    g.LevelList(g.NLevels + 1) = v;  // beyond slot 500: error 9
    ++g.NLevels;
    return g.NLevels;
}

void GRIB1BMS() {
    ReaderState& g = Grib;
    const long s = g.SecPtr;
    // A bit map not read is still stepped over, so that the data section is found after it.
    if (g.DTGscan == -1 || g.SkipField == -1 || g.BitMapDone == -1 || g.Gen == -1) {
        g.SecPtr = static_cast<int32_t>(s + Octets(s + 1, 3));
        return;
    }
    if (Octets(s + 5, 2) != 0) {
        RefuseContact("Grid contains an unknown Bit Map definition.");
        return;
    }
    const long points = static_cast<long>(g.gLons) * g.gLats;
    Grids.BitMap2D.redim(g.gLons, g.gLats);
    // Octet 4 counts the padding bits at the end of the section; a well-formed section holds
    // whole bytes. Every byte that holds a bit of the map is read.
    const long bytes = (points + 7) / 8;
    // Column i runs fastest and the top bit of each octet comes first. A 10 by 3 grid needs 30
    // bits, so four bytes are read and c stops the loop before the last two bits.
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
            // The read position stays put here, because a masked point takes up no bits in the
            // data.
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
