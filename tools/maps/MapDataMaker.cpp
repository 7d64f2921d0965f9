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

constexpr std::string_view kMarker = "XxYyZz";

std::vector<std::string> Listed(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(vb::ResolvePath(folder), ec))
        if (e.path().extension() == extension) names.push_back(e.path().filename().string());
    if (ec) vb::Raise(vb::err::PathNotFound, folder);
    return names;
}

long Stored(double degrees) {
    const double v = std::nearbyint((degrees + 200) * 10000);  // half to even
    if (v < 0 || v >= 16777216) vb::Raise(vb::err::Overflow, std::to_string(degrees));
    return static_cast<long>(v);
}

}  // namespace

void MakeMapList(const std::string& folder) {
    vb::ItemWriter out;
    for (const std::string& name : Listed(folder + "MapData/", ".dat")) {
        float lonMin = 999, lonMax = -999, latMax = -999, latMin = 999;
        const bool whole = gridmap::ReadMapData(folder + "MapData/" + name, [&](const gridmap::MapSegment& seg) {
            if (seg.size() < 2) return;
            for (const auto& [lon, lat] : seg) {
                lonMin = std::min(lonMin, static_cast<float>(lon)), lonMax = std::max(lonMax, static_cast<float>(lon));
                latMin = std::min(latMin, static_cast<float>(lat)), latMax = std::max(latMax, static_cast<float>(lat));
            }
        });
        if (!whole) break;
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
    for (long k = 0; k < 4 * n + 1; ++k) w.PutByte(0);
    w.PutNumberAt(1, n, 1);
    for (long a = 1; a <= n; ++a) {
        w.PutNumberAt(4 * a - 2, a, 1);
        w.PutNumberAt(4 * a - 1, w.FilePos() + 1, 3);
        gridmap::ReadMapSource(sourceFolder + names[a - 1], [&](const gridmap::MapSegment& seg) {
            if (seg.size() >= 2)
                for (const auto& [lon, lat] : seg) {
                    w.PutBits(static_cast<double>(Stored(lon)), 24, "I");
                    w.PutBits(static_cast<double>(Stored(lat)), 24, "I");
                }
            w.PutChars(kMarker);
        });
        w.PutChars(kMarker);
    }
    std::string bytes = w.Bytes();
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

}  // namespace velt::stationmap
