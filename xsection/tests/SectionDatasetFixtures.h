/*
 * Builds section datasets in memory and turns them into the text of a dataset file, in the layout
 * that goes with a chosen stamp. A test fills a MadeDataset with segments, and DatasetText writes
 * the header records and then passes the segments one by one to WriteSegment when the stamp is
 * 6946 or later, or to WriteSegmentAs when it is older. The items carry no names in the text, so
 * their order, the stamp and the counts written ahead of them are all that tells them apart. The
 * counts in a segment therefore have to agree with the rows pushed into its vectors.
 */
#pragma once
// Small section datasets for the tests of opening, saving and editing them: segments made up
// here, written either by the program's own writer (the layout of today's stamp) or in the
// layout an older stamp has, item by item as the dataset file lays them out for that stamp.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemFile.h"
#include "xsection/CrxFile.h"

namespace velt::test {

// A segment of `levels` pressure levels (1000 mb down in 50 mb steps) and `winds` wind levels
// at a place; every quantity distinct enough to be told apart when read back.
inline CrxSegment MadeSegment(const std::string& name, const std::string& info, double lat, double lon, int levels = 3,
                              int winds = 2) {
    CrxSegment s;
    s.DataForm = "CSV";
    s.Name = name;
    s.Info = info;
    s.PresLvl = static_cast<int16_t>(levels);
    s.WindLvl = static_cast<int16_t>(winds);
    // With levels at 0 this count and MillibarRows are both 0, so no merged or millibar rows are
    // made and WriteSegmentAs leaves out the standard heights. The one shear row stays, as it does
    // not depend on the levels.
    s.AllLvl = levels > 0 ? 2 : 0;
    s.ElevM = 357.4f;
    s.Lat = lat;
    s.LatHem = "N";
    s.Lon = lon;
    s.LonHem = "W";
    s.OzoneUnit = "ppb";
    s.MillibarRows = levels > 0 ? 3 : 0;
    s.ShearRows = 1;
    // The extra quantities count from slot 1. Slots 2 and 3 keep their defaults, and their user
    // columns stay empty and add no lines.
    s.ExtraName[1] = "TURB";
    s.ExtraSet[1] = "P";
    s.ExtraUnit[1] = "m2/s3";
    s.UserIdxName[1] = "Index one";
    s.UserIdxUnit[1] = "u1";
    s.PrecipCode = "RA";
    for (int j = 0; j < levels; ++j) {
        CrxLevel l;
        l.PRS = 1000.0f - 50.0f * static_cast<float>(j);
        l.TMP = 20.5f - 3 * static_cast<float>(j);
        // The second level leaves the series: three levels give 10.25, 999.9 and 4.25.
        l.DPT = j == 1 ? 999.9f : 10.25f - 3 * static_cast<float>(j);
        l.RHpct = 0.5f;
        l.RHice = 0.6f;
        l.MixRatio = 8.125f;
        l.AbsHumidity = 9.5f;
        l.Theta = 293.1f + static_cast<float>(j);
        l.ThetaE = 320.2f;
        l.ThetaEice = 321.3f;
        l.dThetaE = -1.5f;
        l.WetBulbT = 14.5f;
        l.VirtTemp = 21.5f;
        l.ThetaV = 295.5f;
        l.DValue = 12.5f;
        l.Cloud = "BKN";
        l.Water = 0.125f;
        l.LWC = 0.25f;
        l.Density = 1.25f;
        l.RefracN = 320.5f;
        l.RefracK = 350;
        l.PVU = 0.75f;
        l.RiLvl = 2.5f;
        l.Turbulence = "MOD";
        l.Icing = "TRC";
        l.CBI = 3;
        l.Lightning = 1;
        s.Levels.push_back(l);
    }
    // Two winds give 500, 270, 15.5 and 1500, 260, 16.5. The direction drops by 10 a level and
    // would turn negative from the 29th wind on.
    for (int k = 0; k < winds; ++k) s.Winds.push_back({500.0 + 1000 * k, static_cast<int16_t>(270 - 10 * k), 15.5f + k, 0, 0, 0});
    for (int m = 0; m < s.AllLvl; ++m) s.Merged.push_back({1200 + 3000 * m, m == 0 ? "LGT" : "SVR", "LT-MD", "STRNG"});
    for (std::size_t k = 0; k < s.StandardHeights.size(); ++k) s.StandardHeights[k] = static_cast<int32_t>(300 + 2000 * k);
    s.TropoPrs = 210;
    s.CCLPrs = 850;
    s.LFCPrs = 800;
    s.LCLPrs = 900;
    s.Convective = -1;
    s.MixPrs = 870;
    // Counting from 1 gives CAPE values of 0.5, 1.0 and 1.5, none of them zero. The 180 in the
    // last field of the second row alone shows up rows that are read in the wrong order.
    for (long p = 1; p <= s.MillibarRows; ++p) s.Millibars.push_back({0.5f * static_cast<float>(p), 180, 0, p == 2 ? int16_t{180} : int16_t{0}});
    s.Shear.push_back({1500, 0.75f});
    for (int j = 0; j < levels; ++j) s.UserColumns[1].push_back(40.5f + static_cast<float>(j));
    // Slot k holds k + 0.5, so slot 3 reads 3.5 and a shift by one slot is seen at once. The
    // surface pressure slot is zeroed below because WriteSegmentAs skips it, and a value there
    // could not come back from the file.
    for (int k = 1; k <= kMeteoCount; ++k) s.Meteo[static_cast<std::size_t>(k)] = static_cast<float>(k) + 0.5f;
    s.Meteo[kSurfacePressureSlot] = 0;
    s.Meteo[67] = 0;
    return s;
}

// The segment in the layout of `stamp`: only the items a file of that stamp holds.
inline void WriteSegmentAs(vb::ItemWriter& out, const CrxSegment& s, std::string_view v) {
    // The two tests differ at the boundary stamp itself: from() takes it in, after() leaves it
    // out. Swapping one for the other moves an item into or out of files of exactly that stamp,
    // and the items behind it then shift by one.
    auto from = [&](std::string_view t) { return StampFrom(v, t); };
    auto after = [&](std::string_view t) { return StampAfter(v, t); };
    out.writeText(s.DataForm).writeText(s.Name).writeText(s.Info);
    if (after("6335")) out.writeBool(s.Composite);
    out.writeWhole(s.PresLvl).writeWhole(s.WindLvl).writeWhole(s.AllLvl).writeSingle(s.ElevM).writeDouble(s.AxisValue).endLine();
    out.writeDouble(s.Lat).writeText(s.LatHem).writeDouble(s.Lon).writeText(s.LonHem);
    if (after("5800")) out.writeText(s.OzoneUnit).writeWhole(s.MillibarRows);
    if (after("5805")) out.writeBool(s.Ozone).writeBool(s.LiquidWater).writeBool(s.VaporDensity);
    if (from("6003")) out.writeBool(s.Omega);
    if (from("6250")) out.writeBool(s.VerticalWind);
    if (from("6606")) out.writeBool(s.SNR).writeBool(s.Backscatter);
    if (from("6741")) out.writeText(s.SNRName);
    out.endLine();
    // Record C: a file of a stamp up to 5900 has none, not even its line (a blank line would be
    // an item).
    if (after("5900")) {
        // This is the number of shear rows announced, while the rows themselves come from the
        // Shear vector much further down; a segment changed by hand needs both to match.
        out.writeWhole(s.ShearRows);
        if (after("6408"))
            out.writeText(s.ExtraName[1]).writeText(s.ExtraName[2]).writeText(s.ExtraSet[1]).writeText(s.ExtraSet[2])
                .writeText(s.ExtraUnit[1]).writeText(s.ExtraUnit[2]);
        if (after("6600")) {
            // Stamps after 6705 have six pairs of name and unit, those after 6600 up to 6705 have
            // two. The pairs are written even when empty, since a missing one would shift what
            // follows.
            for (int k = 1; k <= (after("6705") ? 6 : 2); ++k)
                out.writeText(s.UserIdxName[static_cast<std::size_t>(k)]).writeText(s.UserIdxUnit[static_cast<std::size_t>(k)]);
            if (after("6711")) out.writeText(s.ExtraName[3]).writeText(s.ExtraSet[3]).writeText(s.ExtraUnit[3]);
        }
        out.endLine();
    }
    if (after("6600") && after("6614")) out.writeText(s.PrecipCode).writeText(s.FogCode).endLine();
    for (const CrxLevel& l : s.Levels) {
        // A level takes four lines in each stamp's layout; the stamp changes just the number of
        // items on the first three.
        out.writeSingle(l.PRS).writeSingle(l.TMP).writeSingle(l.DPT).writeSingle(l.RHpct);
        if (from("6304")) out.writeSingle(l.RHice);
        out.writeSingle(l.MixRatio);
        if (from("6805")) out.writeSingle(l.AbsHumidity);
        out.endLine();
        out.writeSingle(l.Theta).writeSingle(l.ThetaE);
        if (from("6305")) out.writeSingle(l.ThetaEice);
        if (from("6304")) out.writeSingle(l.dThetaE);
        out.writeSingle(l.WetBulbT);
        if (after("5800")) out.writeSingle(l.VirtTemp);
        if (from("6200")) out.writeSingle(l.ThetaV);
        out.writeSingle(l.DValue).writeText(l.Cloud).endLine();
        out.writeSingle(l.Water).writeSingle(l.LWC).writeSingle(l.Density).writeSingle(l.RefracN).writeWhole(l.RefracK);
        if (after("5800")) out.writeSingle(l.OZONE);
        if (after("5805")) out.writeSingle(l.LIQW).writeSingle(l.VDEN);
        if (after("6002")) out.writeSingle(l.OMEGA);
        if (after("6338")) out.writeSingle(l.PVU);
        if (after("6417")) out.writeSingle(l.RiLvl);
        out.endLine();
        out.writeText(l.Turbulence).writeText(l.Icing).writeWhole(l.CBI).writeWhole(l.Lightning).writeWhole(l.Contrail);
        out.writeWhole(l.Duct).endLine();
    }
    for (const CrxWind& w : s.Winds) {
        out.writeDouble(w.HGT).writeWhole(w.DIR).writeSingle(w.SPD);
        if (from("6250")) out.writeSingle(w.VVEL);
        if (from("6606")) out.writeSingle(w.SNR).writeSingle(w.Backscatter);
        out.endLine();
    }
    for (const CrxMerged& m : s.Merged) out.writeWhole(m.HT).writeText(m.CAT).writeText(m.WAVE).writeText(m.LLWS).endLine();
    // The older layout ends here. It matches the head of the segment, which announces MillibarRows
    // under the same condition.
    if (!after("5800")) return;
    if (s.AllLvl > 0) {
        for (std::size_t k = 0; k < kDatasetPressures.size(); ++k)
            out.writeWhole(kDatasetPressures[k]).writeWhole(s.StandardHeights[k]).endLine();
        out.writeWhole(s.TropoPrs).writeWhole(s.CCLPrs).writeWhole(s.LFCPrs).writeWhole(s.LCLPrs).writeWhole(s.Convective);
        if (after("6316")) out.writeWhole(s.MixPrs);
        out.endLine();
    }
    for (const CrxMillibarRow& r : s.Millibars) {
        out.writeSingle(r.CAPE);
        if (after("5902")) out.writeWhole(r.Inversion).writeWhole(r.Front);
        if (after("5913")) out.writeWhole(r.Fog);
        out.endLine();
    }
    if (after("5900"))
        for (const CrxShearRow& r : s.Shear) out.writeWhole(r.Height).writeSingle(r.Shear).endLine();
    // Columns follow one another, one value to a line, rather than side by side. The limit of 3 or
    // 2 has to agree with the condition that writes the third name, set and unit above.
    if (after("6408"))
        for (int k = 1; k <= (after("6711") ? 3 : 2); ++k)
            for (float value : s.UserColumns[static_cast<std::size_t>(k)]) out.writeSingle(value).endLine();
    if (!after("6010")) return;
    out.writeText(s.MeteoWord).writeWhole(s.MeteoCount).endLine();
    // The surface pressure slot is passed over, so when it lies within the count there is one
    // value fewer than MeteoCount says. Slots above 86 repeat the value of slot 86.
    for (int slot = 1; slot <= s.MeteoCount; ++slot)
        if (slot != kSurfacePressureSlot) out.writeSingle(s.Meteo[static_cast<std::size_t>(std::min(slot, 86))]).endLine();
}

struct MadeDataset {
    std::string creator = "VELT 6.9";
    std::string stamp = "6946/XS01";
    std::string method = "DISTANCE";
    std::string direction;
    std::string timeUnits = "Hours";
    long announced = -1;  // the count in the header; -1: the segments written
    std::vector<CrxSegment> segments;
};

// The dataset's text: the header records, then the segments (today's stamp through the
// program's writer, an older one in its own layout).
inline std::string DatasetText(const MadeDataset& d) {
    CrxHeader h;
    h.Creator = d.creator;
    h.Stamp = d.stamp;
    h.Folder = "/data/";
    h.Description = "made for the test";
    h.Method = d.method;
    h.Direction = d.direction;
    // An announced count of 0 is used as given; negative values fall back to the real number. A
    // test can thus announce 5 files and write 2.
    h.FilesIncluded = FilesIncludedText(d.announced >= 0 ? d.announced : static_cast<long>(d.segments.size()));
    h.TimeUnits = d.timeUnits;
    vb::ItemWriter out;
    out.writeText(h.Creator).writeText(h.Title).writeText(h.Stamp);
    if (StampFrom(h.Stamp, "6618")) out.writeText(h.Reserved);
    out.endLine();
    out.writeText("").writeText(h.Folder).writeText(h.Description).endLine();
    out.writeText(h.Kind).writeText(h.Method).writeText(h.Direction).writeText(h.FilesIncluded).writeWhole(h.CoordWaiver);
    out.writeText(h.TimeUnits).endLine();
    // This compares the whole stamp text, such as 6946/XS01, and decides once for all segments, so
    // one dataset does not mix the two writers.
    const bool today = StampFrom(d.stamp, "6946");
    for (const CrxSegment& s : d.segments) {
        if (today) WriteSegment(out, s);
        else WriteSegmentAs(out, s, d.stamp);
    }
    return out.bytes();
}

}  // namespace velt::test
