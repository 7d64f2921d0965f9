/*
 * Assembles a VSF file in memory from plain structs. WriteVsf puts out the header, the scan mode
 * names, a directory of record positions and then the records, using VsfBytes for the fixed-width
 * and length-prefixed fields. Check values come from the vsfcheck functions declared with the
 * reader, so both sides follow the same rules. The damage switches alter only the stored check or
 * count, which lets a test spoil one thing at a time.
 */
#pragma once
// A writer of VSF files for the tests: the binary layout field by field, with the check values
// of the reader's rules, and switches that damage a file on purpose.

#include <cstdint>
#include <string>
#include <vector>

#include "sounding/VsfFile.h"

namespace velt::test {

struct VsfLevel {
    long pressure;     // hundredths of a millibar
    long temperature;  // tenths of a degree, signed
    long dewPoint;
};

// The three values are written as unsigned two-byte numbers, so they must lie between 0 and 65535.
struct VsfWind {
    long height, direction, speed;  // metres, degrees, tenths of a knot
};

// The defaults make a complete record without levels or winds, and a test overrides only what it
// checks.
struct VsfRecord {
    std::string info = "TEST STATION";
    std::string dtg = "2020-02-18 22:00:00";  // 19 characters
    // Keep the magnitude below 0x800000, as the top bit of the three bytes carries the hemisphere.
    long latitude = 40588;                     // thousandths of a degree
    bool north = true;
    long longitude = 105148;
    bool east = false;
    long elevation = 1608;
    long elevationUnknown = 0;
    uint32_t wmo = 72469;
    std::string stationId = "DNR";
    std::string listing = "listing line";
    bool elevationZero = false;
    uint32_t scalar1 = 0;  // E24 as stored
    std::vector<VsfLevel> levels;
    std::vector<VsfWind> winds;
    // This and the next three lists are written in full without a length check. Each must have one
    // value per level, or per wind for verticalWind and user2, or the fields behind it shift.
    std::vector<long> ozone;      // hundredths, when the ozone column is present
    std::vector<long> verticalWind;  // tenths, signed, when that column is present
    std::vector<long> user1;      // S16 values of user column 1 (pressure levels)
    std::vector<long> user2;      // of user column 2 (wind levels)
};

struct VsfContent {
    uint16_t version = 3;
    uint16_t headerValue = 4711;
    std::string dataType = "Radiometric";
    std::vector<std::string> modes;  // names when there are two or more
    bool scalar1 = false;
    std::string scalar1Name = "IWV", scalar1Unit = "cm";
    bool ozone = false;
    std::string ozoneUnit = "mPa";
    bool verticalWind = false;
    bool user1 = false, user2 = false;  // user column 1 on pressure levels, 2 on wind levels
    // The number of decimal places of the stored values: 123 with exponent 1 stands for 12.3.
    uint8_t user1Exponent = 1, user2Exponent = 2;
    std::vector<VsfRecord> records;
    // Damage on purpose.
    bool badHeaderCheck = false, badPressureCheck = false, badFileCheck = false;
    // Changes only the number in the header. The directory and the records still follow the real
    // list, so the count and the content disagree.
    long soundingsPerModeOverride = -1;  // the count of records written into the header, when >= 0
};

// Signed fields: the top bit is 1 for zero or more.
inline uint32_t SignMagnitude16(long v) { return v >= 0 ? 0x8000u | static_cast<uint32_t>(v) : static_cast<uint32_t>(-v); }

class VsfBytes {
public:
    std::string bytes;
    // Writes the high byte first and drops whatever does not fit the width: 85600 in three bytes
    // is 01 4E 60.
    void u(uint32_t v, int width) {
        for (int i = width - 1; i >= 0; --i) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    void s16(long v) { u(SignMagnitude16(v), 2); }
    void zeros(std::size_t n) { bytes.append(n, '\0'); }
    // Cuts longer text and fills shorter text with blanks, so that the field keeps its width and
    // the following offsets hold.
    void text(const std::string& s, std::size_t width) {
        std::string t = s.substr(0, width);
        t.resize(width, ' ');
        bytes += t;
    }
    // The length goes into one byte, so the text may have at most 255 characters; the count would
    // no longer match a longer one.
    void ptext(const std::string& s) {
        u(static_cast<uint32_t>(s.size()), 1);
        bytes += s;
    }
};

inline std::string WriteVsf(const VsfContent& content) {
    VsfBytes out;
    out.bytes = std::string(kVsfMagic);
    out.u(content.version, 2);
    out.u(0, 1);
    out.u(content.headerValue, 2);
    // The undamaged value is kept in a variable because the file check is computed from it as
    // well.
    const uint16_t headerCheck = vsfcheck::Header(content.version, content.headerValue);
    // XOR with a constant that is not zero is sure to change the value, whatever the correct check
    // is. The other damage switches work the same way.
    out.u(content.badHeaderCheck ? headerCheck ^ 0x5555u : headerCheck, 2);
    out.zeros(6);
    out.ptext(content.dataType);
    out.zeros(6);
    out.u(content.scalar1 ? 0x80u : 0u, 1);
    out.u((content.user1 ? 0xC0u : 0u) | (content.user2 ? 0x20u : 0u), 1);
    out.u((content.ozone ? 0x80u : 0u) | (content.verticalWind ? 0x04u : 0u), 1);
    if (content.scalar1) {
        out.text(content.scalar1Name, 10);
        out.text(content.scalar1Unit, 7);
    }
    if (content.user1) {
        out.text("Refractivity", 15);
        out.text("N", 7);
    }
    if (content.user2) {
        out.text("Turbulence", 15);
        out.text("m2/s3", 7);
    }
    // A file has at least one mode. A single one is written as the count 1 without a name, even if
    // the list holds one.
    const std::size_t modes = content.modes.size() >= 2 ? content.modes.size() : 1;
    out.u(static_cast<uint32_t>(modes), 1);
    if (modes >= 2)
        for (const auto& m : content.modes) out.ptext(m);
    const long total = content.soundingsPerModeOverride >= 0 ? content.soundingsPerModeOverride
                                                          : static_cast<long>(content.records.size());
    out.u(static_cast<uint32_t>(total), 2);
    // Record positions are not known yet, so three bytes per record are reserved here and filled
    // in by the loop below.
    const std::size_t directory = out.bytes.size();
    out.bytes.append(3 * content.records.size(), '\0');
    // The file check is written only when there is no more than one record per mode. Three records
    // in three modes have it, four records in two modes do not.
    const bool fileCheck = content.records.size() <= modes;

    for (std::size_t j = 0; j < content.records.size(); ++j) {
        const VsfRecord& r = content.records[j];
        // Positions in the directory count from 1, so a record that starts at offset 0x120 is
        // entered as 0x121.
        const uint32_t position = static_cast<uint32_t>(out.bytes.size() + 1);
        for (int i = 0; i < 3; ++i)
            out.bytes[directory + 3 * j + static_cast<std::size_t>(i)] = static_cast<char>((position >> (8 * (2 - i))) & 0xFF);
        out.ptext(r.info);
        out.text(r.dtg, 19);
        out.u((r.north ? 0x800000u : 0u) | static_cast<uint32_t>(r.latitude), 3);
        out.u((r.east ? 0x800000u : 0u) | static_cast<uint32_t>(r.longitude), 3);
        out.s16(r.elevation);
        out.s16(r.elevationUnknown);
        out.u(r.wmo, 3);
        out.text(r.stationId, 8);
        out.ptext(r.listing);
        out.u(r.elevationZero ? 0x80u : 0u, 1);
        if (content.scalar1 && !content.scalar1Name.empty()) out.u(r.scalar1, 3);
        out.u(static_cast<uint32_t>(r.levels.size()), 2);
        out.u(static_cast<uint32_t>(r.winds.size()), 2);
        // A block that is left out keeps the check value 0, and that 0 goes into the file check.
        uint16_t presCheck = 0, windCheck = 0;
        if (!r.levels.empty()) {
            const std::size_t start = out.bytes.size();
            // The block is stored column by column: all pressures, then all temperatures, then all
            // dew points.
            for (const auto& l : r.levels) out.u(static_cast<uint32_t>(l.pressure), 3);
            for (const auto& l : r.levels) out.s16(l.temperature);
            for (const auto& l : r.levels) out.s16(l.dewPoint);
            if (content.ozone) {
                out.text(content.ozoneUnit, 4);
                for (long v : r.ozone) out.u(static_cast<uint32_t>(v), 2);
            }
            if (content.user1) {
                out.u(content.user1Exponent, 1);
                for (long v : r.user1) out.s16(v);
            }
            // Covers the bytes from start up to here, including the ozone and user columns, so it
            // must be computed before the check itself is appended. The view is used up within the
            // call, because a later append may move the buffer.
            presCheck = vsfcheck::Block(static_cast<uint16_t>(r.levels.size()),
                                        std::string_view(out.bytes).substr(start));
            // Only the stored copy is damaged. presCheck stays correct for the file check, so this
            // switch spoils one check and not two.
            out.u(content.badPressureCheck ? presCheck ^ 0x0F0Fu : presCheck, 2);
        }
        if (!r.winds.empty()) {
            const std::size_t start = out.bytes.size();
            for (const auto& w : r.winds) out.u(static_cast<uint32_t>(w.height), 2);
            for (const auto& w : r.winds) out.u(static_cast<uint32_t>(w.direction), 2);
            for (const auto& w : r.winds) out.u(static_cast<uint32_t>(w.speed), 2);
            if (content.verticalWind)
                for (long v : r.verticalWind) out.s16(v);
            if (content.user2) {
                out.u(content.user2Exponent, 1);
                for (long v : r.user2) out.s16(v);
            }
            windCheck = vsfcheck::Block(static_cast<uint16_t>(r.winds.size()), std::string_view(out.bytes).substr(start));
            out.u(windCheck, 2);
        }
        if (fileCheck) {
            // Combines the header check with the two block checks of this record, so the value is
            // a different one for each record.
            const uint16_t check = vsfcheck::File(headerCheck, presCheck, windCheck);
            out.u(content.badFileCheck ? check ^ 0x1234u : check, 2);
        }
    }
    return out.bytes;
}

}  // namespace velt::test
