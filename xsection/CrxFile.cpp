/*
 * Writes a cross-section dataset as a sequence of items and reads it back: a header, then
 * segments, each made of names, records with counts, and a body whose loops run on those counts.
 * The items carry no labels, so writer and reader have to agree on their order exactly. The writer
 * puts out one full layout, while the reader compares the dataset's stamp with thresholds to learn
 * which items are present. Names, records and body must therefore be read in that order, with the
 * same stamp and the same segment.
 */
#include "xsection/CrxFile.h"

#include <algorithm>

#include "core/Vb.h"
#include "sounding/CsvWriter.h"

namespace velt {

// Stamps are compared as text, character by character, which matches numeric order while they have
// the same length: "6304" comes after "6250", but "10000" would come before both. An empty stamp
// lies below every threshold and selects the shortest layout.
bool StampFrom(std::string_view stamp, std::string_view threshold) { return stamp >= threshold; }
bool StampAfter(std::string_view stamp, std::string_view threshold) { return stamp > threshold; }

// The count is taken from the last four characters, the part FilesIncludedText writes with leading
// zeros: a text ending in "0012" gives 12.
long CrxHeader::Count() const { return static_cast<long>(vb::Val(vb::Right(FilesIncluded, 4))); }

// Four digits are what Count reads back, so the count must stay at 9999 or below.
std::string FilesIncludedText(long count) { return std::string(kCrxFilesIncluded) + vb::Format(count, "0000"); }

// Gives the number of values in user column k, from 1 to 3. A column without a name has none; one
// in set "P" has a value for each pressure level, any other a value for each wind level. Names,
// sets and level counts must be filled in before the call.
long UserColumnLength(const CrxSegment& s, int k) {
    if (s.ExtraName[static_cast<std::size_t>(k)].empty()) return 0;
    return s.ExtraSet[static_cast<std::size_t>(k)] == "P" ? s.PresLvl : s.WindLvl;
}

// ---- Writing ----------------------------------------------------------------------------------

void WriteHeader(vb::ItemWriter& out, const CrxHeader& h) {
    // The items written here and in WriteSegment include those that depend on the stamp, so the
    // stamp used for reading them back must be "6805" or later, the highest threshold asked for.
    out.writeText(h.Creator).writeText(h.Title).writeText(h.Stamp).writeText(h.Reserved).endLine();
    // The empty first text holds a place that ReadHeader skips; dropping it would shift Folder and
    // the items after it.
    out.writeText("").writeText(OneLineText(h.Folder)).writeText(OneLineText(h.Description)).endLine();
    out.writeText(h.Kind)
        .writeText(h.Method)
        .writeText(h.Direction)
        .writeText(h.FilesIncluded)
        .writeWhole(h.CoordWaiver)
        .writeText(OneLineText(h.TimeUnits))
        .endLine();
}

namespace {

// Puts out one pressure level on four lines, in the item order of ReadLevel. A new or moved item
// has to change in both, and another line end would alter the line count the saver relies on.
void WriteLevel(vb::ItemWriter& out, const CrxLevel& l) {
    out.writeSingle(l.PRS).writeSingle(l.TMP).writeSingle(l.DPT).writeSingle(l.RHpct).writeSingle(l.RHice);
    out.writeSingle(l.MixRatio).writeSingle(l.AbsHumidity).endLine();
    out.writeSingle(l.Theta).writeSingle(l.ThetaE).writeSingle(l.ThetaEice).writeSingle(l.dThetaE);
    out.writeSingle(l.WetBulbT).writeSingle(l.VirtTemp).writeSingle(l.ThetaV).writeSingle(l.DValue);
    out.writeText(l.Cloud).endLine();
    out.writeSingle(l.Water).writeSingle(l.LWC).writeSingle(l.Density).writeSingle(l.RefracN).writeWhole(l.RefracK);
    out.writeSingle(l.OZONE).writeSingle(l.LIQW).writeSingle(l.VDEN).writeSingle(l.OMEGA).writeSingle(l.PVU);
    out.writeSingle(l.RiLvl).endLine();
    out.writeText(l.Turbulence).writeText(l.Icing).writeWhole(l.CBI).writeWhole(l.Lightning);
    out.writeWhole(l.Contrail).writeWhole(l.Duct).endLine();
}

}  // namespace

// Every text a segment holds from its sounding (names, units, the level set of a user column,
// the surface report's words) is written on one line: the saver finds the records by counting
// lines, and a line end inside a quoted text would shift them.
void WriteSegment(vb::ItemWriter& out, const CrxSegment& s) {
    out.writeText(OneLineText(s.DataForm)).writeText(OneLineText(s.Name)).writeText(OneLineText(s.Info)).writeBool(s.Composite);
    // These counts are written from their own fields, while the loops below go by the vectors.
    // PresLvl, WindLvl and AllLvl must equal the sizes of Levels, Winds and Merged, or the reader
    // loses its place; the same holds for MillibarRows and ShearRows.
    out.writeWhole(s.PresLvl).writeWhole(s.WindLvl).writeWhole(s.AllLvl).writeSingle(s.ElevM);
    // With AxisSingle set, the value is narrowed first and written with single precision. Reading
    // uses a double in both cases, so the choice affects the digits, not the layout.
    if (s.AxisSingle) out.writeSingle(static_cast<float>(s.AxisValue)).endLine();
    else out.writeDouble(s.AxisValue).endLine();

    out.writeDouble(s.Lat).writeText(s.LatHem).writeDouble(s.Lon).writeText(s.LonHem);
    out.writeText(OneLineText(s.OzoneUnit)).writeWhole(s.MillibarRows);
    // The order of the flags is the order in which ReadSegmentRecords takes them.
    for (bool flag : {s.Ozone, s.LiquidWater, s.VaporDensity, s.Omega, s.VerticalWind, s.SNR, s.Backscatter})
        out.writeBool(flag);
    out.writeText(OneLineText(s.SNRName)).endLine();

    out.writeWhole(s.ShearRows);
    // The first two user columns are grouped by field, both names, both sets and both units, not
    // column by column.
    out.writeText(OneLineText(s.ExtraName[1])).writeText(OneLineText(s.ExtraName[2])).writeText(OneLineText(s.ExtraSet[1]))
        .writeText(OneLineText(s.ExtraSet[2]));
    out.writeText(OneLineText(s.ExtraUnit[1])).writeText(OneLineText(s.ExtraUnit[2]));
    for (int k = 1; k <= 6; ++k) out.writeText(OneLineText(s.UserIdxName[static_cast<std::size_t>(k)])).writeText(OneLineText(s.UserIdxUnit[static_cast<std::size_t>(k)]));
    // The third user column stands apart from the first two, after the six index pairs, and its
    // name, set and unit follow one another.
    out.writeText(OneLineText(s.ExtraName[3])).writeText(OneLineText(s.ExtraSet[3])).writeText(OneLineText(s.ExtraUnit[3])).endLine();

    out.writeText(OneLineText(s.PrecipCode)).writeText(OneLineText(s.FogCode)).endLine();

    for (const CrxLevel& l : s.Levels) WriteLevel(out, l);
    for (const CrxWind& w : s.Winds) {
        out.writeDouble(w.HGT).writeWhole(w.DIR).writeSingle(w.SPD).writeSingle(w.VVEL).writeSingle(w.SNR);
        out.writeSingle(w.Backscatter).endLine();
    }
    for (const CrxMerged& m : s.Merged) out.writeWhole(m.HT).writeText(m.CAT).writeText(m.WAVE).writeText(m.LLWS).endLine();

    // A segment without merged levels leaves out the standard heights and the derived pressures
    // altogether. The reader makes the same test on AllLvl.
    if (s.AllLvl > 0) {
        for (std::size_t k = 0; k < kDatasetPressures.size(); ++k)
            out.writeWhole(kDatasetPressures[k]).writeWhole(s.StandardHeights[k]).endLine();
        out.writeWhole(s.TropoPrs).writeWhole(s.CCLPrs).writeWhole(s.LFCPrs).writeWhole(s.LCLPrs);
        out.writeWhole(s.Convective).writeWhole(s.MixPrs).endLine();
    }
    for (const CrxMillibarRow& r : s.Millibars)
        out.writeSingle(r.CAPE).writeWhole(r.Inversion).writeWhole(r.Front).writeWhole(r.Fog).endLine();
    for (const CrxShearRow& r : s.Shear) out.writeWhole(r.Height).writeSingle(r.Shear).endLine();
    // The length of a column is not written. Its size must equal what UserColumnLength gives for
    // it, because the reader works the length out that way.
    for (int k = 1; k <= 3; ++k)
        for (float v : s.UserColumns[static_cast<std::size_t>(k)]) out.writeSingle(v).endLine();

    out.writeText(s.MeteoWord).writeWhole(s.MeteoCount).endLine();
    for (int slot = 1; slot <= std::min<int>(s.MeteoCount, kMeteoCount); ++slot) {
        // The surface pressure slot is counted in MeteoCount but has no line, so a count that
        // covers it is followed by one value fewer. The reader leaves out the same slot.
        if (slot == kSurfacePressureSlot) continue;
        out.writeSingle(s.Meteo[static_cast<std::size_t>(slot)]).endLine();
    }
}

// ---- Reading ----------------------------------------------------------------------------------

CrxHeader ReadHeader(vb::ItemReader& in) {
    CrxHeader h;
    h.Creator = in.readString();
    h.Title = in.readString();
    h.Stamp = in.readString();
    // The stamp has to be read before this test, as it decides whether the next item is Reserved
    // or already the placeholder.
    if (StampFrom(h.Stamp, "6618")) h.Reserved = in.readString();
    in.skipItem();
    h.Folder = in.readString();
    h.Description = in.readString();
    h.Kind = in.readString();
    h.Method = in.readString();
    h.Direction = in.readString();
    h.FilesIncluded = in.readString();
    h.CoordWaiver = in.readInteger();
    // With a count of 0 the time unit is not read and keeps its initial value.
    if (h.Count() != 0) h.TimeUnits = in.readString();
    return h;
}

namespace {

// Reads one level, taking an item just when the stamp says it is there. A field left out keeps its
// initial value; reading an item that is absent would shift everything after it.
CrxLevel ReadLevel(vb::ItemReader& in, std::string_view v) {
    CrxLevel l;
    l.PRS = in.readSingle();
    l.TMP = in.readSingle();
    l.DPT = in.readSingle();
    l.RHpct = in.readSingle();
    if (StampFrom(v, "6304")) l.RHice = in.readSingle();
    l.MixRatio = in.readSingle();
    if (StampFrom(v, "6805")) l.AbsHumidity = in.readSingle();
    l.Theta = in.readSingle();
    l.ThetaE = in.readSingle();
    // Neighbouring items can have different thresholds: at stamp "6304" RHice and dThetaE are
    // read, but ThetaEice, which stands between them and needs "6305", is not.
    if (StampFrom(v, "6305")) l.ThetaEice = in.readSingle();
    if (StampFrom(v, "6304")) l.dThetaE = in.readSingle();
    l.WetBulbT = in.readSingle();
    // StampAfter excludes the threshold itself: a dataset stamped "5800" has no VirtTemp item, one
    // stamped "5801" has.
    if (StampAfter(v, "5800")) l.VirtTemp = in.readSingle();
    if (StampFrom(v, "6200")) l.ThetaV = in.readSingle();
    l.DValue = in.readSingle();
    l.Cloud = in.readString();
    l.Water = in.readSingle();
    l.LWC = in.readSingle();
    l.Density = in.readSingle();
    l.RefracN = in.readSingle();
    l.RefracK = in.readInteger();
    if (StampAfter(v, "5800")) l.OZONE = in.readSingle();
    if (StampAfter(v, "5805")) {
        l.LIQW = in.readSingle();
        l.VDEN = in.readSingle();
    }
    if (StampAfter(v, "6002")) l.OMEGA = in.readSingle();
    if (StampAfter(v, "6338")) l.PVU = in.readSingle();
    if (StampAfter(v, "6417")) l.RiLvl = in.readSingle();
    l.Turbulence = in.readString();
    l.Icing = in.readString();
    l.CBI = in.readInteger();
    l.Lightning = in.readInteger();
    l.Contrail = in.readInteger();
    l.Duct = in.readInteger();
    return l;
}

}  // namespace

// Takes the three texts that open a segment under any stamp and leaves the reader at the first
// record item, where ReadSegmentRecords continues.
void ReadSegmentNames(vb::ItemReader& in, CrxSegment& s) {
    s.DataForm = in.readString();
    s.Name = in.readString();
    s.Info = in.readString();
}

// Reads the counts, position, flags and column descriptions that ReadSegmentBody depends on.
// Fields beyond the stamp's layout keep the values s had on entry.
void ReadSegmentRecords(vb::ItemReader& in, std::string_view v, CrxSegment& s) {
    if (StampAfter(v, "6335")) s.Composite = in.readBoolean();
    s.PresLvl = in.readInteger();
    s.WindLvl = in.readInteger();
    s.AllLvl = in.readLong();
    s.ElevM = in.readSingle();
    s.AxisValue = in.readDouble();

    s.Lat = in.readDouble();
    s.LatHem = in.readString();
    s.Lon = in.readDouble();
    s.LonHem = in.readString();
    if (StampAfter(v, "5800")) {
        s.OzoneUnit = in.readString();
        s.MillibarRows = in.readLong();
    }
    if (StampAfter(v, "5805")) {
        s.Ozone = in.readFlag() != 0;
        s.LiquidWater = in.readFlag() != 0;
        s.VaporDensity = in.readFlag() != 0;
    }
    if (StampFrom(v, "6003")) s.Omega = in.readFlag() != 0;
    if (StampFrom(v, "6250")) s.VerticalWind = in.readFlag() != 0;
    if (StampFrom(v, "6606")) {
        s.SNR = in.readFlag() != 0;
        s.Backscatter = in.readFlag() != 0;
    }
    if (StampFrom(v, "6741")) s.SNRName = in.readString();

    // The row count is read as a double and converted with CLng, so a number written with a
    // decimal part is rounded to a whole count.
    if (StampAfter(v, "5900")) s.ShearRows = static_cast<long>(vb::CLng(in.readDouble()));
    if (StampAfter(v, "6408")) {
        s.ExtraName[1] = in.readString();
        s.ExtraName[2] = in.readString();
        s.ExtraSet[1] = in.readString();
        s.ExtraSet[2] = in.readString();
        s.ExtraUnit[1] = in.readString();
        s.ExtraUnit[2] = in.readString();
    }
    if (StampAfter(v, "6600")) {
        // Up to stamp "6705" there are two index pairs, after it six. The inner thresholds apply
        // separately: "6710" has six pairs and the two weather codes but no third user column.
        const int last = StampAfter(v, "6705") ? 6 : 2;
        for (int k = 1; k <= last; ++k) {
            s.UserIdxName[static_cast<std::size_t>(k)] = in.readString();
            s.UserIdxUnit[static_cast<std::size_t>(k)] = in.readString();
        }
        if (StampAfter(v, "6711")) {
            s.ExtraName[3] = in.readString();
            s.ExtraSet[3] = in.readString();
            s.ExtraUnit[3] = in.readString();
        }
        if (StampAfter(v, "6614")) {
            s.PrecipCode = in.readString();
            s.FogCode = in.readString();
        }
    }
}

// Stops before the body. The reader then stands at the first level, so ReadSegmentBody can go on
// from there with the same segment and stamp.
CrxSegment ReadSegmentHead(vb::ItemReader& in, std::string_view v) {
    CrxSegment s;
    ReadSegmentNames(in, s);
    ReadSegmentRecords(in, v, s);
    return s;
}

CrxSegment ReadSegment(vb::ItemReader& in, std::string_view v) {
    CrxSegment s = ReadSegmentHead(in, v);
    ReadSegmentBody(in, v, s);
    return s;
}

void ReadSegmentBody(vb::ItemReader& in, std::string_view v, CrxSegment& s, bool meteogramWordChecked) {
    // The lists are emptied first because rows are appended below; a segment used again would
    // otherwise keep its old rows in front of the new ones.
    s.Levels.clear();
    s.Winds.clear();
    s.Merged.clear();
    s.Millibars.clear();
    s.Shear.clear();
    for (auto& column : s.UserColumns) column.clear();
    for (long j = 1; j <= s.PresLvl; ++j) s.Levels.push_back(ReadLevel(in, v));
    for (long k = 1; k <= s.WindLvl; ++k) {
        CrxWind w;
        w.HGT = in.readDouble();
        w.DIR = in.readInteger();
        w.SPD = in.readSingle();
        if (StampFrom(v, "6250")) w.VVEL = in.readSingle();
        if (StampFrom(v, "6606")) {
            w.SNR = in.readSingle();
            w.Backscatter = in.readSingle();
        }
        s.Winds.push_back(w);
    }
    for (long m = 1; m <= s.AllLvl; ++m) {
        CrxMerged r;
        r.HT = in.readLong();
        r.CAT = in.readString();
        r.WAVE = in.readString();
        r.LLWS = in.readString();
        s.Merged.push_back(r);
    }
    // The layout up to stamp "5800" ends with the merged levels, and the remaining fields stay as
    // they were.
    if (!StampAfter(v, "5800")) return;

    if (s.AllLvl > 0) {
        for (std::size_t k = 0; k < kDatasetPressures.size(); ++k) {
            // The pressure is skipped and the height stored by position, so kDatasetPressures must
            // keep the length and order it had when the dataset was written.
            in.skipItem();
            s.StandardHeights[k] = in.readLong();
        }
        s.TropoPrs = in.readLong();
        s.CCLPrs = in.readLong();
        s.LFCPrs = in.readLong();
        s.LCLPrs = in.readLong();
        s.Convective = in.readLong();
        if (StampAfter(v, "6316")) s.MixPrs = in.readLong();
    }
    for (long p = 1; p <= s.MillibarRows; ++p) {
        CrxMillibarRow r;
        r.CAPE = in.readSingle();
        if (StampAfter(v, "5902")) {
            r.Inversion = in.readInteger();
            r.Front = in.readInteger();
        }
        if (StampAfter(v, "5913")) r.Fog = in.readInteger();
        s.Millibars.push_back(r);
    }
    // The threshold is the one under which ReadSegmentRecords reads ShearRows, so count and rows
    // are present or absent together.
    if (StampAfter(v, "5900"))
        for (long k = 1; k <= s.ShearRows; ++k) {
            CrxShearRow r;
            r.Height = in.readLong();
            r.Shear = in.readSingle();
            s.Shear.push_back(r);
        }
    if (StampAfter(v, "6408")) {
        const int last = StampAfter(v, "6711") ? 3 : 2;
        for (int k = 1; k <= last; ++k) {
            // A column without a name gives length 0 and takes no items, just as an empty column
            // is written.
            const long n = UserColumnLength(s, k);
            for (long i = 1; i <= n; ++i) s.UserColumns[static_cast<std::size_t>(k)].push_back(in.readSingle());
        }
    }
    if (StampAfter(v, "6010")) {
        s.MeteoWord = in.readString();
        // The word is tested before the count is read: if it differs, the reader is not at a
        // meteogram and the next item could not be trusted as a count.
        if (meteogramWordChecked && s.MeteoWord != kMeteogramWord) throw CrxMeteogramMissing();
        s.MeteoCount = in.readInteger();
        // The section keeps 86 slots: a longer meteogram does not fit the dataset in memory.
        if (s.MeteoCount > kMeteoCount) vb::Raise(vb::err::SubscriptOutOfRange, "meteogram of " + std::to_string(s.MeteoCount) + " slots");
        for (int slot = 1; slot <= s.MeteoCount; ++slot) {
            // The slot must be passed over without reading, since no item was written for it; its
            // entry in Meteo is left unchanged.
            if (slot == kSurfacePressureSlot) continue;
            s.Meteo[static_cast<std::size_t>(slot)] = in.readSingle();
        }
    }
}

}  // namespace velt
