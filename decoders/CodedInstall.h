#pragma once
// Hands the decoding of coded TEMP and PILOT messages to the load: the finishing steps of a
// coded sounding, the listing of a coded bulletin and the reader of coded files.

namespace velt {

void InstallCodedDecoding();

}  // namespace velt
