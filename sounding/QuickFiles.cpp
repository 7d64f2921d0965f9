/*
 * Writes the current sounding to a positional item file, reads such a file back over it, and
 * collapses equal neighbouring levels. The items carry no names, so SaveRAWquick and LoadRAWquick
 * have to keep the same order and number of items; the cloud, mountain and user-column parts go
 * through helpers shared with the RAW format. The Dupe functions build a LevelSet from the current
 * level counts, let it shift every registered column together, and store the reduced count in Snd.
 */
#include "sounding/QuickFiles.h"

#include <functional>
#include <vector>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LevelPositions.h"
#include "sounding/RawFile.h"
#include "sounding/SoundingIndex.h"

namespace velt {

namespace {

namespace st = platform::style;

// A snapshot gives back the first 54 characters of the information line.
constexpr long kQuickInfoLength = 54;

}  // namespace

void SaveRAWquick(std::string& name) {
    WHATSUB("SaveRAWquick");
    if (name.empty()) name = Snd.VELTNAME;
    const long n = Snd.PresLvl;
    const long m = Snd.WindLvl;
    // Absent columns are written as 0, so every pressure line has its seven values.
    for (vb::Array<float>* column : OptionalColumns())
        if (static_cast<long>(column->size()) < n + 1) column->redimPreserve(n);
    MinSec(kLatitude, Snd.LatDM);
    MinSec(kLongitude, Snd.LonDM);
    ParseUnLatLon();

    vb::ItemWriter out;
    out.writeText(Snd.VELTNAME).endLine();
    // The version code stands here without the "VELT" prefix and after the name line, unlike the
    // RAW layout, so LoadRAW cannot read a snapshot.
    out.writeText(VersionCode).writeText(Snd.VELTINFO).writeWhole(1).writeWhole(n).writeWhole(m).endLine();
    out.writeSingle(Snd.Latitude).writeText(Snd.LatHem).writeSingle(Snd.Longitude).writeText(Snd.LonHem);
    out.writeWhole(ElevationItem()).writeWhole(Snd.LaunchHeight).endLine();
    out.writeText(Snd.CloudMode).writeWhole(Snd.CloudCount).writeText(Snd.PrecipMode).writeWhole(Snd.MtnFlag(1));
    // The 0 holds a single place where the RAW layout has its column flags; the reader skips it.
    out.writeWhole(0).writeText(Snd.StormMode).writeText(Snd.StormMotion).endLine();
    for (const auto* texts : {&Snd.ExtraName, &Snd.ExtraSet, &Snd.ExtraUnit})
        for (long c = 1; c <= 3; ++c) out.writeText((*texts)(c));
    out.endLine();

    // The optional columns sit on the pressure line itself, three values plus four, while the RAW
    // layout appends them as separate blocks. That is why no column flags are needed here.
    for (long i = 1; i <= n; ++i) {
        out.writeSingle(Snd.PRS(i)).writeSingle(Snd.TMP(i)).writeSingle(Snd.DPT(i));
        for (const vb::Array<float>* column : OptionalColumns()) out.writeSingle((*column)(i));
        out.endLine();
    }
    // Heights keep their full value; WriteRaw rounds them to one decimal.
    for (long i = 1; i <= m; ++i) out.writeDouble(Snd.HGT(i)).writeWhole(Snd.DIR(i)).writeSingle(Snd.SPD(i)).endLine();
    // Cloud heights as exact hundreds of feet: a snapshot gives back what it was given.
    WriteCloudLines(out, false);
    WriteMountainLines(out, Snd.MtnFlag(1), Snd.MtnData);
    WriteUserBlocks(out, n, m);
    out.save(Paths.DriveUser + name);
}

void LoadRAWquick(const std::string& name) {
    WHATSUB("LoadRAWquick");
    // Cleared first because the code below only ever sets it, when the snapshot has a launch
    // height above 0.
    Snd.LaunchHeightFlag = 0;
    Snd.LoadResult.clear();
    int16_t elevation = 0;
    try {
        vb::ItemReader in = vb::ItemReader::FromFile(Paths.DriveUser + name);
        Snd.VELTNAME = in.readString();
        in.skipItem();  // the version code
        Snd.VELTINFO = vb::Left(in.readString(), kQuickInfoLength);
        in.skipItem();  // always 1
        // A negative count raises a VB error here, so it ends in the catch below before any array
        // is resized.
        const int16_t n = ReadLevelCount(in);
        const int16_t m = ReadLevelCount(in);
        Snd.Latitude = in.readSingle();
        Snd.LatHem = in.readString();
        Snd.Longitude = in.readSingle();
        Snd.LonHem = in.readString();
        elevation = in.readInteger();
        Snd.ElevM = elevation;
        Snd.LaunchHeight = in.readInteger();
        if (Snd.LaunchHeight > 0) Snd.LaunchHeightFlag = -1;

        Snd.CloudMode = in.readString();
        const int16_t c = ReadLevelCount(in);
        Snd.PrecipMode = in.readString();
        Snd.MtnFlag(1) = in.readInteger();
        in.skipItem();  // always 0
        Snd.StormMode = in.readString();
        Snd.StormMotion = in.readString();
        for (auto* texts : {&Snd.ExtraName, &Snd.ExtraSet, &Snd.ExtraUnit})
            for (long col = 1; col <= 3; ++col) (*texts)(col) = in.readString();

        // The counts go into Snd only after the whole header has been read, and the arrays are
        // sized from the same numbers before the first level is stored.
        Snd.PresLvl = n;
        Snd.WindLvl = m;
        Snd.CloudCount = c;
        for (auto* column : {&Snd.PRS, &Snd.TMP, &Snd.DPT}) column->redim(n);
        for (vb::Array<float>* column : OptionalColumns()) column->redim(n);
        Snd.HGT.redim(m);
        Snd.DIR.redim(m);
        Snd.SPD.redim(m);
        for (long i = 1; i <= n; ++i) {
            Snd.PRS(i) = in.readSingle();
            Snd.TMP(i) = in.readSingle();
            Snd.DPT(i) = in.readSingle();
            for (vb::Array<float>* column : OptionalColumns()) (*column)(i) = in.readSingle();
        }
        for (long i = 1; i <= m; ++i) {
            Snd.HGT(i) = in.readDouble();
            Snd.DIR(i) = in.readInteger();
            Snd.SPD(i) = in.readSingle();
        }
        ReadCloudLines(in, c, false);
        if (Snd.MtnFlag(1) > 0) {
            Snd.MtnData = ReadMountainLines(in, Snd.MtnFlag(1));
            Snd.MtnFlag(2) = 1;
        }
        // The order must match WriteUserBlocks: columns 1 to 3, with unnamed ones having no block.
        // The names and sets read above decide how many values belong to each block.
        for (long col = 1; col <= 3; ++col)
            if (!Snd.ExtraName(col).empty())
                Snd.ExtraData(col) = ReadColumnBlock(in, PressureLevelSet(Snd.ExtraSet(col)) ? n : m);
    } catch (const vb::RuntimeError&) {
        // Nothing is rolled back: whatever was read before the error stays in Snd, so callers have
        // to look at LoadResult.
        Errors();
        Snd.LoadResult = "ERROR";
        return;
    }

    // Wind data alone is enough: 0 pressure and 5 wind levels pass, while 1 pressure level without
    // wind is refused. The snapshot has already replaced the sounding by then.
    if (Snd.WindLvl == 0 && Snd.PresLvl < 2) {
        Words.MSG = Paths.DataFileName + " has insufficient Pressure/Temperature data levels.";
        platform::CurrentPrompts().MsgBox(Words.MSG, st::Critical, "Insufficient Data");
        Snd.LoadResult = "ERROR";
        return;
    }
    // The flag follows the snapshot's elevation, so a restored sounding never keeps the
    // "unknown" of the one it replaces.
    Snd.ElevUnknown = elevation == kMissingElevation ? 1 : 0;
    // Comes before the conversion to feet, so ElevF never derives from the missing-elevation
    // marker.
    if (Snd.ElevUnknown) Snd.ElevM = 0;
    Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
    Snd.PresLvlX = 0;
    ParseLatLon();
}

void MultipleSave() {
    // Str puts a blank before a non-negative number, which is why "contains" has none after it.
    const std::string text = Snd.VELTNAME + " contains" + vb::Str(Index.NumVelts) + " soundings." +
                             std::string(vb::CrLf2) +
                             "Saving this sounding with the current FileName will result in the loss of all other "
                             "soundings." +
                             std::string(vb::CrLf2) + "Do you still want to continue?";
    int reply = platform::CurrentPrompts().MsgBox(text, st::YesNo | st::Exclamation, "Warning . . .");
    // Only No cancels. Any other answer stores the warning text, which also overwrites a "Cancel"
    // left in MSG by an earlier question.
    Words.MSG = reply == platform::answer::No ? std::string(word::Cancel) : text;
}

// ---- Duplicate levels --------------------------------------------------------------------

namespace {

// The columns of one level set. A column moves with the levels when it holds a value for each
// of them; a shorter column (an absent optional column) is left alone.
class LevelSet {
public:
    explicit LevelSet(long count) : count_(count) {}

    template <typename T>
    LevelSet& add(vb::Array<T>& column) {
        // With 50 levels, a column whose upper bound is 49 or less is not registered. The mover
        // holds a reference to the column, so the column must outlive the set.
        if (column.allocated() && column.ubound() >= count_)
            movers_.push_back([&column](long from, long to) {
                // Runs upwards so that each value is copied down before its own place is
                // overwritten.
                for (long k = from; k <= to; ++k) column(k - 1) = column(k);
            });
        return *this;
    }
    // The user columns whose level set is (or is not) "P".
    LevelSet& addUserColumns(bool pressureSet) {
        for (long c = 1; c <= 3; ++c)
            if (!Snd.ExtraName(c).empty() && PressureLevelSet(Snd.ExtraSet(c)) == pressureSet) add(Snd.ExtraData(c));
        return *this;
    }

    // Removes the later of each pair of equal adjacent keys; returns the new count.
    // `onFirst` runs after each removal that moved a level onto level 1.
    template <typename K>
    long removeDuplicates(const vb::Array<K>& key, const std::function<void()>& onFirst = {}) const {
        // The key column has to be registered with add as well. If it did not move along, the same
        // two keys would stay equal and every later level would be dropped. Example: keys 1000,
        // 1000, 925 with count 3. At j = 2 the keys match, levels 2 and 3 move to 1 and 2, and n
        // becomes 2. Now 1000 and 925 differ, j reaches 3 and the result is 2.
        long n = count_;
        long j = 2;
        while (j <= n) {
            if (key(j - 1) != key(j)) {
                ++j;
                continue;
            }
            // Moves with the old n, so the last level is shifted too. j stays where it is, because
            // the level that moved in may equal the one before it; a run of three equal keys thus
            // shrinks to one. The arrays keep their size, and places above the new count hold
            // leftovers.
            for (const auto& move : movers_) move(j, n);
            --n;
            if (j == 2 && onFirst) onFirst();
        }
        return n;
    }

private:
    long count_;
    std::vector<std::function<void(long, long)>> movers_;
};

// Built anew for each call, because the set remembers PresLvl as it was at construction. A new
// column with one value per pressure level must be added here, or it falls out of step after a
// removal.
LevelSet PressureLevels() {
    LevelSet set(Snd.PresLvl);
    set.add(Snd.PRS).add(Snd.TMP).add(Snd.DPT).add(Snd.OZONE).add(Snd.LIQW).add(Snd.VDEN).add(Snd.OMEGA);
    set.add(Snd.CLOUDFRAC).addUserColumns(true);
    // A level's GPS position and time belong to it.
    set.add(LevelTrack.LevelLat).add(LevelTrack.LevelLon).add(LevelTrack.LevelSeconds);
    return set;
}

// The counterpart for columns with one value per wind level, including the user columns whose set
// is not "P".
LevelSet WindLevels() {
    LevelSet set(Snd.WindLvl);
    set.add(Snd.HGT).add(Snd.DIR).add(Snd.SPD).add(Snd.VVEL).add(Snd.BACKSCAT).add(Snd.SNR).addUserColumns(false);
    return set;
}

void RemoveDuplicatePressures() {
    Snd.PresLvl = static_cast<int16_t>(PressureLevels().removeDuplicates(Snd.PRS));
}

}  // namespace

void DupePressureChecker() { RemoveDuplicatePressures(); }

void DupeDataChecker() {
    RemoveDuplicatePressures();
    if (Snd.CodedWindHeights == 0 || Snd.WindLvl < 2) return;
    // The coded-message merge keeps a height per wind level in HT until the analysis runs.
    Snd.WindLvl = static_cast<int16_t>(WindLevels().add(Snd.HT).removeDuplicates(Snd.HGT));
}

void DupeHeightChecker() {
    if (Modes.CrossSectionFlag) return;
    // The callback logs the height that has just moved onto level 1. Three equal heights at the
    // bottom log twice, once per removal.
    Snd.WindLvl = static_cast<int16_t>(WindLevels().removeDuplicates(Snd.HGT, [] {
        LogCheck("VELTMATH:DupeHeightChecker:100   HGT(k-1) =" + vb::Str(Snd.HGT(1)));
    }));
}

}  // namespace velt
