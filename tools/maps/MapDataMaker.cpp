/*
 * Packs coastline text files into an index of bounding boxes and a binary point file, and reads
 * the binary file back. Both writers list a folder, take each file's segments from the readers in
 * gridmap and build their output in memory, so a damaged input raises an error before anything is
 * saved. WalkBinary mirrors MakeBinary's layout, so a change to positions, value width or markers
 * has to be made in both.
 */
#include "tools/maps/MapDataMaker.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "core/BitWriter.h"
#include "core/ItemFile.h"
#include "core/RuntimeError.h"
#include "core/Vb.h"
#include "tools/maps/MapGeometry.h"

namespace velt::stationmap {

namespace {

// Points and markers share one byte stream, and WalkBinary looks for the marker where a value
// could start. Read as a value, "XxY" is 0x587859 = 5797977, or about 379.8 degrees, so no
// coordinate within 360 degrees is mistaken for it.
constexpr std::string_view kMarker = "XxYyZz";

// The extension must match exactly, case included, and the names come unsorted. A folder that
// cannot be opened yields no names, and the error follows after the loop.
std::vector<std::string> Listed(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(vb::ResolvePath(folder), ec))
        if (e.path().extension() == extension) names.push_back(e.path().filename().string());
    if (ec) vb::Raise(vb::err::PathNotFound, folder);
    return names;
}

// The offset of 200 lets negative degrees be stored without a sign: -75.5 becomes 1245000. A
// result below 0 or beyond 24 bits raises Overflow.
long Stored(double degrees) {
    const double v = std::nearbyint((degrees + 200) * 10000);  // half to even
    if (v < 0 || v >= 16777216) vb::Raise(vb::err::Overflow, std::to_string(degrees));
    return static_cast<long>(v);
}

}  // namespace

void MakeMapList(const std::string& folder) {
    vb::ItemWriter out;
    for (const std::string& name : Listed(folder + "MapData/", ".dat")) {
        // The box starts inside out so that the first point sets its four sides. A file with no
        // segment of two points keeps these values, and GetMapList's tests then fail for it.
        float lonMin = 999, lonMax = -999, latMax = -999, latMin = 999;
        const bool whole = gridmap::ReadMapData(folder + "MapData/" + name, [&](const gridmap::MapSegment& seg) {
            if (seg.size() < 2) return;
            for (const auto& [lon, lat] : seg) {
                lonMin = std::min(lonMin, static_cast<float>(lon)), lonMax = std::max(lonMax, static_cast<float>(lon));
                latMin = std::min(latMin, static_cast<float>(lat)), latMax = std::max(latMax, static_cast<float>(lat));
            }
        });
        // A damaged coastline file stops the command before the index is replaced: an index
        // that silently lost the files behind it would leave their regions without coastlines.
        if (!whole) vb::Raise(vb::err::InputPastEnd, folder + "MapData/" + name);
        out.writeText(name).writeSingle(lonMin).writeSingle(lonMax).writeSingle(latMax).writeSingle(latMin).endLine();
    }
    out.writeText("END").writeWhole(0).writeWhole(0).writeWhole(0).writeWhole(0).endLine();
    out.save(folder + "MapList.txt");
}

void MakeBinary(const std::string& sourceFolder, const std::string& output) {
    const std::vector<std::string> names = Listed(sourceFolder, ".txt");
    const long n = static_cast<long>(names.size());
    if (n > 255) vb::Raise(vb::err::Overflow, "more than 255 source files");
    BitWriter w;
    // The index is reserved before any data: with n = 2 it takes 9 bytes, file 2 has its number at
    // 6 and its start at 7 to 9, and the data begins at position 10.
    for (long k = 0; k < 4 * n + 1; ++k) w.PutByte(0);
    w.PutNumberAt(1, n, 1);
    for (long a = 1; a <= n; ++a) {
        w.PutNumberAt(4 * a - 2, a, 1);
        w.PutNumberAt(4 * a - 1, w.FilePos() + 1, 3);
        const bool whole = gridmap::ReadMapSource(sourceFolder + names[a - 1], [&](const gridmap::MapSegment& seg) {
            if (seg.size() >= 2)
                for (const auto& [lon, lat] : seg) {
                    w.PutBits(static_cast<double>(Stored(lon)), 24, "I");
                    w.PutBits(static_cast<double>(Stored(lat)), 24, "I");
                }
            w.PutChars(kMarker);
        });
        // As for the index: a damaged source file leaves the old binary file as it was.
        if (!whole) vb::Raise(vb::err::InputPastEnd, sourceFolder + names[a - 1]);
        w.PutChars(kMarker);
    }
    std::string bytes = w.Bytes();
    // This takes effect only when there are no source files: the lone count byte is padded to two.
    if (bytes.size() < static_cast<std::size_t>(4 * n + 2)) bytes.resize(4 * n + 2, '\0');
    // Written over the old file from its start: what lies beyond the new data stays.
    std::string old;
    try {
        old = vb::ReadFileBytes(output);
    } catch (const vb::RuntimeError&) {
    }
    if (old.size() > bytes.size()) bytes += old.substr(bytes.size());
    vb::WriteFileAtomic(output, bytes);
}

void WalkBinary(const std::string& bytes, const std::function<void(const DegreeSegment&)>& segment) {
    auto byte = [&](std::size_t pos) -> long {  // 1-based
        if (pos < 1 || pos > bytes.size()) vb::Raise(vb::err::InputPastEnd, "VELTgeo2.dat");
        return static_cast<unsigned char>(bytes[pos - 1]);
    };
    auto marker = [&](std::size_t p) { return p >= 1 && p + 5 <= bytes.size() && bytes.compare(p - 1, 6, kMarker) == 0; };
    auto value = [&](std::size_t p) {
        const long raw = byte(p) << 16 | byte(p + 1) << 8 | byte(p + 2);
        // Rounding comes before the 200 is taken off: 1245000 gives 124.5, then 124, then -76.
        return static_cast<long>(std::nearbyint(raw / 10000.0)) - 200;
    };
    const long n = byte(1);
    for (long a = 1; a <= n; ++a) {
        std::size_t p = static_cast<std::size_t>(byte(4 * a - 1) << 16 | byte(4 * a) << 8 | byte(4 * a + 1));
        for (bool more = true; more;) {
            while (marker(p)) p += 6;
            long v[4] = {};
            bool started = true;
            for (int k = 0; k < 4; ++k) {
                v[k] = value(p);
                p += 3;
                // A marker behind the second latitude closes a two-point segment, which is
                // drawn; the test below takes it (and the end of the file's data).
                if (k < 3 && marker(p)) {
                    p += 6;
                    started = false;
                    break;
                }
            }
            if (!started) continue;
            DegreeSegment seg{{v[0], v[1]}, {v[2], v[3]}};
            for (;;) {
                if (marker(p)) {
                    if (marker(p + 6)) more = false;
                    else p += 6;
                    break;
                }
                const long lon = value(p);
                p += 3;
                // A longitude with no latitude behind it is dropped, while the points before it
                // are still handed on.
                if (marker(p)) {
                    p += 6;
                    break;
                }
                seg.emplace_back(lon, value(p));
                p += 3;
            }
            segment(seg);
        }
    }
}

float MapPixel(double value, const std::string& axis, int16_t origin, long scale) {
    // With scale 4 and origin -125, longitude -75 lands at 200. On the other axis a degree takes
    // twice as many units and the position grows as the value falls.
    if (axis == "EW") return static_cast<float>(scale * (value - origin));
    return static_cast<float>(2.0 * scale * (origin - value - 90));
}

}  // namespace velt::stationmap
