/*
 * Keeps the grid map window's state between runs by copying fields of the shared GridMap to and
 * from a small item file. Reader and writer depend on the same item order, so a change in one
 * needs the same change in the other. A failed read sets defaults and goes straight on to the
 * writer.
 */
#include "tools/maps/MapSettings.h"

#include <exception>
#include <string>

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/settings/SettingsFile.h"
#include "tools/maps/GridMapState.h"

namespace velt::gridmap {

namespace {

constexpr int16_t kDefaultTop = 1000, kDefaultLeft = 2000, kDefaultPoints = 10;

std::string SettingsPath() { return Paths.DriveConfigs + "VELT" + Paths.CFGnum_s + GridMap.GridFileType; }

}  // namespace

void GetMapSettings() {
    GridMapState& v = GridMap;
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(vb::ResolvePath(SettingsPath()));
        r.readString();
        r.readString();
        v.SavedTop = r.readInteger();
        v.SavedLeft = r.readInteger();
        v.LastLat = r.readSingle();
        v.LastLon = r.readSingle();
        v.TransectPoints = r.readInteger();
        // These seven numbers are not kept, but must be read past so that the location text is the
        // next item.
        for (int k = 0; k < 7; ++k) r.readDouble();
        v.PriorLocationText = r.readString();
        for (int k = 0; k < 4; ++k) r.readString();
        for (int k = 0; k < 4; ++k) r.readBoolean();
        if (v.TransectPoints < 2) v.TransectPoints = kDefaultPoints;
    } catch (const std::exception&) {
        // LastLat, LastLon and PriorLocationText are not reset here, so whatever they hold goes
        // into the new file.
        v.SavedTop = kDefaultTop;
        v.SavedLeft = kDefaultLeft;
        v.TransectPoints = kDefaultPoints;
        try {
            SaveMapSettings();
        } catch (const std::exception&) {
            // A settings folder that takes no file: the window works with the defaults.
        }
    }
}

void SaveMapSettings() {
    // Returns quietly, so a caller need not test the flag first.
    if (!Paths.SettingsWritable) return;
    const GridMapState& v = GridMap;
    vb::ItemWriter w;
    w.writeText(settings::kMarker).endLine();
    w.writeText(VersionCode).endLine();
    w.writeWhole(v.SavedTop).writeWhole(v.SavedLeft).endLine();
    w.writeSingle(v.LastLat).writeSingle(v.LastLon).writeWhole(v.TransectPoints);
    for (int k = 0; k < 7; ++k) w.writeWhole(0);
    w.endLine();
    w.writeText(v.PriorLocationText);
    for (int k = 0; k < 4; ++k) w.writeText("");
    w.endLine();
    w.writeBool(true).writeBool(true).writeBool(false).writeBool(false).endLine();
    w.save(SettingsPath());
}

}  // namespace velt::gridmap
