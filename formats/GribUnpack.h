#pragma once
// The packed data of GRIB fields: the bit reader of simple packing, the two floating-point
// forms of the reference value (IBM System/360 in edition 1, IEEE 754 in edition 2), the
// scaling of a packed value, the edition-1 bit map and the walk over the grid points that
// reads only the target points of a generation run and steps over the others.

#include <cstdint>
#include <functional>
#include <string_view>

namespace velt::grib {

// The unsigned number held in the GRIBnbits bits that start at bit GRIBbitPos of the byte at
// DataPtr; DataPtr and GRIBbitPos move past them. GRIBnbits 0 reads nothing and gives 0.
double NextGRIBvalue();
// Moves DataPtr and GRIBbitPos past one packed value without reading it.
void SkipGRIBvalue();

// A 32-bit IBM System/360 single-precision number (a text of 32 bit characters): sign, a
// base-16 exponent in excess 64 and a 24-bit fraction.
float IBMfloat(std::string_view bits);
// A 32-bit IEEE 754 single-precision number (a text of 32 bit characters); an exponent field
// of 0 (zero and the subnormal numbers) gives 0.
float BitsToSingle(std::string_view bits);

// The value of packed number x: (R + x * 2^E) / 10^D in double precision, then rounded to
// single precision, with RefValue, BinScaleE and DecScaleD of the current field.
float ScaledValue(double x);

// The quantity code of a parameter label (the third index of FieldData3D): 1 pressure,
// 2 geopotential height, 3 temperature, 4 relative humidity, 5 and 6 the wind components,
// 7 mean sea level pressure, 8 dew point, 9 specific humidity, 10 wind direction; 0 for a
// label the sounding does not use.
int QuantityCode(std::string_view label);
// A value of that label as stored: winds with the sign reversed (the generator's convention),
// temperatures in degrees Celsius, a geopotential in m2/s2 as geopotential metres.
double StoredValue(std::string_view label, float value);
// The slot of a level value in LevelList, searched from slot 0; a new value is appended after
// NLevels. More than 500 slots is error 9, a value beyond 16 bits error 6.
int16_t LevelSlot(double value);

// GRIB1BMS: the bit map section of an edition-1 message at SecPtr into BitMap2D, read once
// per run (not in the DTG pass, for a field passed over, once read, nor in a generation run).
void GRIB1BMS();

// The walk over the data of one field from DataPtr: rows j = 1..gLats, within them columns
// i = 1..gLons; a point whose BitMap2D cell is not 1 holds no value. The value of a point
// named in GridPick (rows 1 to 4: column in (k,1), row in (k,2)) is read and handed to
// `take` with k (the first such row); every other value is stepped over unread.
void WalkTargetPoints(const std::function<void(int point, double x)>& take);

}  // namespace velt::grib
