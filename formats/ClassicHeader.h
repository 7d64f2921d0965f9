#pragma once
// The binary header of a classic netCDF file (the formats whose first bytes are "CDF" and a
// version byte 1, 2 or 5) read for one question before any dump utility sees the file: does
// it promise more records than the file's length can hold? A record count damaged into a huge
// number makes ncdump fill its memory with made-up records for minutes; such a file is refused
// as damaged instead.
//
// The header is outside input: every count and length is checked against the bytes that are
// there, and a header that cannot be followed to its end gives no verdict (the dump utility
// then reports it on its own, within the bounds it runs under).

#include <string>

namespace velt {

// True when `path` is a classic netCDF file whose record count promises more records than its
// length holds.
bool PromisesMoreRecordsThanItHolds(const std::string& path);

}  // namespace velt
