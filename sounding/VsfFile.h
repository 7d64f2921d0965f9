#pragma once
// The VSF file: the program's own binary sounding file. One file holds one or many soundings,
// optionally sorted into several radiometer scan modes, with a directory of record positions so
// that any sounding is read without reading the others. Integers are big-endian; signed values
// carry a sign bit that is 1 for zero or more; scaled values are integers with a fixed decimal
// scale per field. Four check values prove that a file is one of ours and undamaged.
//
// The file comes from outside: every count, position and read is checked against the file,
// and a damaged file is refused with a message, never read past its end.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

inline constexpr std::string_view kVsfMagic = "VELT/READER";
inline constexpr long kVsfMaxCount = 32767;  // most records, levels or scan modes
// Work files of a listing read, in the user folder.
inline constexpr std::string_view kScanModesFileName = "RDXscans.txt";
inline constexpr std::string_view kForecastHodoFolder = "ForecastHodoFilesVELT";
inline constexpr std::string_view kMainListingFileName = "MainListing.txt";

// The rules of the four check values, shared by the reader and whatever writes VSF files.
namespace vsfcheck {
// From the format version and the header value at offset 14.
uint16_t Header(uint16_t version, uint16_t headerValue);
// From a block's level count and the bytes of its columns (everything between the level
// counts, or the previous block, and the check value itself).
uint16_t Block(uint16_t levelCount, std::string_view columnBytes);
// From the other three check values of the sounding (0 for a block the record lacks).
uint16_t File(uint16_t header, uint16_t presBlock, uint16_t windBlock);
}  // namespace vsfcheck

// Reads DriveFileName. Sounding number 0 is a listing read: the header, the scan mode (asked
// for when the file has several and `scanMode` is empty, else RadioScanDataType_s is used) and
// the head of every record of that mode into the index. Number n >= 1 reads the n-th sounding
// of the chosen scan mode whole into the current sounding. MSG is "error" when the file was
// refused or damaged, otherwise empty.
void LoadVSF(int16_t soundingNumber, const std::string& scanMode);

// RDXscans.txt in the user folder, the scan modes of the file listed last for the scan-mode
// selector: their count, then each name quoted. A failed write is only logged.
void WriteScanModes(const std::vector<std::string>& names);

}  // namespace velt
