/*
 * Reads and writes RAW sounding files, a positional layout in which the tag at the start decides
 * which items follow. LoadRAW reads the station part into a RawHeader, copies it to Snd, then
 * reads modes, levels, clouds, mountains and column blocks in file order. WriteRaw produces the
 * newest layout for SaveRAW and SaveRecoveryRAW, while SaveRAW5x writes a shorter one. The cloud,
 * mountain and column helpers also serve the quick snapshots. A change to the items has to be made
 * in reader and writer alike, with a new tag threshold if older files are to stay readable.
 */
#include "sounding/RawFile.h"

#include <algorithm>

#include "core/DiagnosticLog.h"
#include "core/ErrorReporter.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/Coordinates.h"
#include "sounding/ProgressPanel.h"

namespace velt {

namespace {

namespace st = platform::style;

// Tags are compared as text, character by character: "VELT6309" is newer than "VELT6115",
// and the oldest programs wrote "VELT " with a blank, which sorts before every digit.
constexpr std::string_view kOldestTagMark = "VELT ";
// From this tag on, the station line has a launch height after the elevation.
constexpr std::string_view kLaunchHeightTag = "VELT6115";
// From this tag on, two items, storm mode and storm motion, stand where earlier tags have one item
// that is skipped.
constexpr std::string_view kStormMotionTag = "VELT6309";
// From this tag on there are two user columns, and three from the next threshold.
constexpr std::string_view kUserColumnsTag = "VELT6409";
constexpr std::string_view kThreeUserColumnsTag = "VELT6723";
constexpr std::string_view kOzoneUnitCode = "6901";  // compared with the last four characters

bool OldestLayout(const std::string& tag) { return vb::InStr(tag, kOldestTagMark) > 0; }

// A column flag is set by 1 or true (#TRUE#, -1); anything else leaves it clear.
int16_t ReadColumnFlag(vb::ItemReader& in) {
    std::string s = vb::UCase(vb::Trim(in.readString()));
    if (s == "#TRUE#" || s == "TRUE") return -1;
    if (!vb::IsNumeric(s)) return 0;
    // Val also accepts a number followed by other text, such as "1abc", so the IsNumeric test has
    // to come first. "1" and "-1" both give -1, "2" gives 0.
    double v = vb::Val(s);
    return (v == 1 || v == -1) ? -1 : 0;
}

// Wind lines into HGT, DIR, SPD (and VVEL). A level below the ground is dropped with a
// warning and the next line takes its place; the file positions of dropped levels are
// returned so that the wind-level user columns drop the same levels.
std::vector<long> ReadWindLines(vb::ItemReader& in, const RawHeader& h) {
    const long m = h.WindCount;
    Snd.HGT.redim(m);
    Snd.DIR.redim(m);
    Snd.SPD.redim(m);
    if (h.verticalWind()) Snd.VVEL.redim(m);
    std::vector<long> dropped;
    long j = 0;
    for (long k = 1; k <= m; ++k) {
        ++j;
        Snd.HGT(j) = in.readDouble();
        Snd.DIR(j) = in.readInteger();
        Snd.SPD(j) = in.readSingle();
        if (h.verticalWind()) Snd.VVEL(j) = in.readSingle();
        // A direction of 0 is stored as 360, so after loading north has a single value.
        if (Snd.DIR(j) == 0) Snd.DIR(j) = 360;
        if (Snd.HGT(j) < 0) {
            platform::CurrentPrompts().MsgBox("Level #" + vb::Str(k) + " = " + vb::CStr(Snd.HGT(j)) + " meters." +
                                                  std::string(vb::CrLf2) +
                                                  "This wind level will not be used for this sounding.",
                                              st::Exclamation, "Wind height error");
            dropped.push_back(k);
            --j;
        }
    }
    // Replaces the count from the header that ApplyStation stored.
    Snd.WindLvl = static_cast<int16_t>(j);
    return dropped;
}

void ApplyStation(const RawHeader& h) {
    Snd.VELTINFO = h.Info;
    Snd.PresLvl = h.PresCount;
    Snd.WindLvl = h.WindCount;
    Snd.Latitude = h.Latitude;
    Snd.LatHem = h.LatHem;
    Snd.Longitude = h.Longitude;
    Snd.LonHem = h.LonHem;
    // May still be the missing-elevation marker; LoadRAW resolves it after the body has been read.
    Snd.ElevM = h.Elevation;
    // Files with an older tag carry no launch height, so the value already in Snd stays.
    if (h.Tag >= kLaunchHeightTag) Snd.LaunchHeight = h.LaunchHeight;
    if (Snd.LaunchHeight > 0) Snd.LaunchHeightFlag = -1;
}

void ApplyModes(const RawHeader& h) {
    Snd.CloudMode = h.CloudMode;
    Snd.CloudCount = h.CloudCount;
    Snd.PrecipMode = h.PrecipMode;
    Snd.MtnFlag(1) = h.MountainCount;
    // The flags follow the file's order. The first four belong to the columns of OptionalColumns
    // at the same index; the fifth marks the vertical wind, which is part of the wind lines.
    Snd.OzoneFlag = h.ColumnFlags[0];
    Snd.LiquidWaterFlag = h.ColumnFlags[1];
    Snd.VaporDensityFlag = h.ColumnFlags[2];
    Snd.OmegaFlag = h.ColumnFlags[3];
    Snd.WindWFlag = h.ColumnFlags[4];
    if (h.HasStorm) {
        // Any mode other than the two known words becomes "AUTO".
        Snd.StormMode = (h.StormMode == "MANUAL" || h.StormMode == "AUTO") ? h.StormMode : "AUTO";
        Snd.StormMotion = h.StormMotion;
    }
    for (int c = 0; c < h.UserColumns; ++c) {
        // The header arrays count from 0, those in Snd from 1.
        Snd.ExtraName(c + 1) = h.ExtraName[c];
        Snd.ExtraSet(c + 1) = h.ExtraSet[c];
        Snd.ExtraUnit(c + 1) = h.ExtraUnit[c];
    }
    if (h.HasOzoneUnit) Snd.OzoneUnitName = h.OzoneUnitName;
}

// Everything after line 2: modes, levels, clouds, mountains, columns.
void ReadRawBody(vb::ItemReader& in, RawHeader& h, bool& inMountain) {
    // The modes come first because their counts and flags tell how many items each later part has.
    // ApplyModes must run before the user blocks, which are steered by ExtraName and ExtraSet in
    // Snd.
    ReadRawModes(in, h);
    ApplyModes(h);

    const long n = h.PresCount;
    Snd.PRS.redim(n);
    Snd.TMP.redim(n);
    Snd.DPT.redim(n);
    for (long i = 1; i <= n; ++i) {
        Snd.PRS(i) = in.readSingle();
        Snd.TMP(i) = in.readSingle();
        Snd.DPT(i) = in.readSingle();
    }
    const std::vector<long> dropped = ReadWindLines(in, h);
    // The 5x-series files hold the cloud heights in feet; the later layouts in hundreds of feet.
    ReadCloudLines(in, h.CloudCount, true, !OldestLayout(h.Tag));

    if (h.MountainCount > 0) {
        // Stays true when the mountain read throws, which is how LoadRAW knows to show the
        // mountain message.
        inMountain = true;
        Snd.MtnData = ReadMountainLines(in, h.MountainCount);
        inMountain = false;
        Snd.MtnFlag(2) = 1;
    }
    // Stops at 4 because the vertical wind has no block of its own.
    for (int which = 0; which < 4; ++which)
        if (h.ColumnFlags[which]) *OptionalColumns()[which] = ReadColumnBlock(in, n);
    for (int c = 1; c <= h.UserColumns; ++c) {
        if (Snd.ExtraName(c).empty()) continue;
        // A wind-level block is read with the file's WindCount, not the reduced WindLvl, because
        // the file still holds values for the dropped levels. They have to be consumed, or the
        // next block would start too early.
        Snd.ExtraData(c) = PressureLevelSet(Snd.ExtraSet(c)) ? ReadColumnBlock(in, n)
                                                             : ReadColumnBlock(in, h.WindCount, dropped);
    }
}

// A copy of the file read last, for the windows that re-read it.
void CopyToRetrieve(const std::string& bytes) {
    const std::string path = Paths.DriveUser + std::string(kRetrieveFileName);
    try {
        vb::WriteFileAtomic(path, bytes);
    } catch (const vb::RuntimeError&) {
        // A failed copy only brings a warning; the loaded sounding remains valid and LoadResult is
        // not touched.
        LogCheck("LoadSave:LoadRAW:998");
        platform::CurrentPrompts().MsgBox("VELT was not able to create a temporary file to this path ... " +
                                              std::string(vb::CrLf2) + "    " + path + std::string(vb::CrLf2) +
                                              "Contact NIV if problem continues.",
                                          st::Exclamation, "File management problem");
    }
}

// The whole file in the newest layout. `n` and `m` are the pressure and wind levels written;
// the file is built in memory and only then put in place, so a failure leaves any previous
// file as it was.
void WriteRaw(const std::string& path, const std::array<int16_t, 5>& flags, long n, long m) {
    MinSec(kLatitude, Snd.LatDM);
    MinSec(kLongitude, Snd.LonDM);
    ParseUnLatLon();

    vb::ItemWriter out;
    // This tag is what the readers compare with their thresholds, so the items below must be
    // exactly those that ReadRawStation and ReadRawModes expect for the current VersionCode.
    out.writeText("VELT" + std::string(VersionCode)).writeText(Snd.VELTINFO).writeWhole(1).writeWhole(n).writeWhole(m);
    out.endLine();
    out.writeSingle(Snd.Latitude).writeText(Snd.LatHem).writeSingle(Snd.Longitude).writeText(Snd.LonHem);
    out.writeWhole(ElevationItem()).writeWhole(Snd.LaunchHeight).endLine();
    out.writeText(Snd.CloudMode).writeWhole(Snd.CloudCount).writeText(Snd.PrecipMode).writeWhole(Snd.MtnFlag(1));
    for (int16_t f : flags) out.writeBool(f != 0);
    out.writeText(Snd.StormMode).writeText(Snd.StormMotion).endLine();
    for (const auto* texts : {&Snd.ExtraName, &Snd.ExtraSet, &Snd.ExtraUnit})
        for (long c = 1; c <= 3; ++c) out.writeText((*texts)(c));
    out.writeText(Snd.OzoneUnitName).endLine();

    for (long i = 1; i <= n; ++i) out.writeSingle(Snd.PRS(i)).writeSingle(Snd.TMP(i)).writeSingle(Snd.DPT(i)).endLine();
    const bool verticalWind = flags[4] != 0;
    // The size includes place 0, so 40 wind levels need 41 places. A shorter column is extended
    // before its values are written.
    if (verticalWind && static_cast<long>(Snd.VVEL.size()) < m + 1) Snd.VVEL.redimPreserve(m);
    for (long i = 1; i <= m; ++i) {
        // Heights are kept to one decimal: 1234.56 is written as 1234.6.
        out.writeDouble(vb::Round(Snd.HGT(i), 1)).writeWhole(Snd.DIR(i)).writeSingle(Snd.SPD(i));
        if (verticalWind) out.writeSingle(Snd.VVEL(i));
        out.endLine();
    }
    WriteCloudLines(out, true);
    WriteMountainLines(out, Snd.MtnFlag(1), Snd.MtnData);
    for (int which = 0; which < 4; ++which) {
        // An unflagged column leaves no trace in the body; the reader relies on the same flag to
        // know that. A flagged one must hold n values.
        if (!flags[which]) continue;
        const vb::Array<float>& column = *OptionalColumns()[which];
        for (long i = 1; i <= n; ++i) out.writeSingle(column(i)).endLine();
    }
    WriteUserBlocks(out, n, m);
    out.save(path);
}

}  // namespace

// ---- Shared parts of the layout ----------------------------------------------------------

int16_t ElevationItem() { return Snd.ElevUnknown == 1 ? kMissingElevation : vb::CInt(Snd.ElevM); }

// Zero is a valid count. A negative one raises a VB error, which LoadRAW and LoadRAWquick treat
// like any other read error.
int16_t ReadLevelCount(vb::ItemReader& in) {
    int16_t n = in.readInteger();
    if (n < 0) vb::Raise(vb::err::SubscriptOutOfRange, "level count " + vb::CStr(n));
    return n;
}

// Fills only the header and leaves Snd alone. It must run before ReadRawModes, which depends on
// the tag read here.
void ReadRawStation(vb::ItemReader& in, RawHeader& h) {
    h.Tag = in.readString();
    h.Info = in.readString();
    in.skipItem();  // always 1
    h.PresCount = ReadLevelCount(in);
    h.WindCount = ReadLevelCount(in);
    h.Latitude = in.readSingle();
    h.LatHem = in.readString();
    h.Longitude = in.readSingle();
    h.LonHem = in.readString();
    h.Elevation = in.readInteger();
    if (h.Tag >= kLaunchHeightTag) h.LaunchHeight = in.readInteger();
}

void ReadRawModes(vb::ItemReader& in, RawHeader& h) {
    h.CloudMode = in.readString();
    h.CloudCount = ReadLevelCount(in);
    h.PrecipMode = vb::LTrim(in.readString());
    h.MountainCount = in.readInteger();
    // Reset first, since the oldest layout supplies only three flags and the other two must then
    // be clear.
    h.ColumnFlags = {};
    // The number of items depends on the tag: 7 for the oldest layout, 10 for "VELT6115", 11 for
    // "VELT6309", 17 for "VELT6409", 20 for "VELT6723" and 21 once the ozone unit is added.
    if (OldestLayout(h.Tag)) {
        for (int i = 0; i < 3; ++i) h.ColumnFlags[i] = ReadColumnFlag(in);
    } else {
        for (auto& f : h.ColumnFlags) f = ReadColumnFlag(in);
        if (h.Tag < kStormMotionTag) {
            in.skipItem();
        } else {
            h.HasStorm = true;
            h.StormMode = in.readString();
            h.StormMotion = in.readString();
        }
    }
    if (h.Tag < kUserColumnsTag) return;
    h.UserColumns = h.Tag >= kThreeUserColumnsTag ? 3 : 2;
    // The file lists the names of all columns, then all sets, then all units, not column by
    // column.
    for (auto* texts : {&h.ExtraName, &h.ExtraSet, &h.ExtraUnit})
        for (int c = 0; c < h.UserColumns; ++c) (*texts)[c] = in.readString();
    if (vb::Right(h.Tag, 4) >= kOzoneUnitCode) {
        h.HasOzoneUnit = true;
        h.OzoneUnitName = in.readString();
    }
}

// Moves the reader past pressure, wind and cloud lines without storing them; both header parts
// must have been read before. 10 pressure levels skip 30 items, and 10 wind levels 30, or 40 with
// vertical wind. The reader then stands before any mountain lines.
void SkipRawLevels(vb::ItemReader& in, const RawHeader& h) {
    auto skip = [&in](long lines, int items) {
        for (long i = 0; i < lines * items; ++i) in.skipItem();
    };
    skip(h.PresCount, 3);
    skip(h.WindCount, h.verticalWind() ? 4 : 3);
    skip(h.CloudCount, 4);
}

// The order is part of the file format: it matches the first four column flags and the order of
// values on a snapshot's pressure line.
std::array<vb::Array<float>*, 4> OptionalColumns() { return {&Snd.OZONE, &Snd.LIQW, &Snd.VDEN, &Snd.OMEGA}; }

void ReadCloudLines(vb::ItemReader& in, long count, bool wholeHundreds, bool inHundreds) {
    Snd.CloudType.redim(count);
    Snd.CloudBase.redim(count);
    Snd.CloudAmount.redim(count);
    Snd.CloudTop.redim(count);
    // Each call consumes one item, so base and top must be read in file order around the amount.
    // With inHundreds an item of 25 becomes 2500 feet; without it 2500 stays 2500.
    auto feet = [&in, wholeHundreds, inHundreds] {
        const double value = wholeHundreds ? static_cast<double>(in.readLong()) : in.readDouble();
        return vb::CLng(inHundreds ? value * 100.0 : value);
    };
    for (long i = 1; i <= count; ++i) {
        Snd.CloudType(i) = in.readString();
        Snd.CloudBase(i) = feet();
        Snd.CloudAmount(i) = in.readString();
        Snd.CloudTop(i) = feet();
    }
}

void WriteCloudLines(vb::ItemWriter& out, bool wholeHundreds) {
    // 2530 feet goes out as 25 when whole hundreds are asked for and is read back as 2500;
    // otherwise it goes out as 25.3 and comes back as 2530.
    auto hundreds = [&out, wholeHundreds](int32_t feet) {
        if (wholeHundreds) out.writeWhole(vb::CLng(feet / 100.0));
        else out.writeDouble(feet / 100.0);
    };
    for (long i = 1; i <= Snd.CloudCount; ++i) {
        out.writeText(Snd.CloudType(i));
        hundreds(Snd.CloudBase(i));
        out.writeText(Snd.CloudAmount(i));
        hundreds(Snd.CloudTop(i));
        out.endLine();
    }
}

// A positive count brings the first mountain, and exactly 2 also the distance and the second one.
// Without mountains no item is consumed and the default values are returned.
MountainData ReadMountainLines(vb::ItemReader& in, int16_t count) {
    MountainData d;
    if (count > 0) {
        d.Height1 = in.readInteger();
        d.HalfWidth1 = in.readSingle();
        d.Axis1 = in.readInteger();
    }
    if (count == 2) {
        d.Distance = in.readSingle();
        d.Height2 = in.readInteger();
        d.HalfWidth2 = in.readSingle();
        d.Axis2 = in.readInteger();
    }
    return d;
}

// Uses the same tests on count as ReadMountainLines, so that both agree on the number of items.
void WriteMountainLines(vb::ItemWriter& out, int16_t count, const MountainData& m) {
    if (count > 0) out.writeWhole(m.Height1).writeSingle(m.HalfWidth1).writeWhole(m.Axis1).endLine();
    if (count == 2)
        out.writeSingle(m.Distance).writeWhole(m.Height2).writeSingle(m.HalfWidth2).writeWhole(m.Axis2).endLine();
}

// An exact comparison: any other text, a lower-case "p" included, makes the column a wind-level
// one.
bool PressureLevelSet(const std::string& set) { return set == "P"; }

void WriteUserBlocks(vb::ItemWriter& out, long presCount, long windCount) {
    for (long c = 1; c <= 3; ++c) {
        if (Snd.ExtraName(c).empty()) continue;
        // These are the counts actually written, which can be below the sounding's own when
        // SaveRAW limits the levels.
        const long k = PressureLevelSet(Snd.ExtraSet(c)) ? presCount : windCount;
        for (long i = 1; i <= k; ++i) out.writeSingle(Snd.ExtraData(c)(i)).endLine();
    }
}

vb::Array<float> ReadColumnBlock(vb::ItemReader& in, long fileCount, const std::vector<long>& dropped) {
    vb::Array<float> values(fileCount - static_cast<long>(dropped.size()));
    auto next = dropped.begin();
    long j = 0;
    for (long k = 1; k <= fileCount; ++k) {
        // Read even for a dropped level, to keep the reader in step with the file.
        float v = in.readSingle();
        if (next != dropped.end() && *next == k) {
            ++next;
            continue;
        }
        values(++j) = v;
    }
    return values;
}

// ---- The two procedures ------------------------------------------------------------------

void LoadRAW(const std::string& option) {
    WHATSUB("LoadRAW");
    Snd.LoadResult.clear();
    // "NO" reads over the current sounding without clearing it and without updating the progress
    // panel.
    const bool fresh = option != "NO";
    if (fresh) ClearData();

    // Declared outside the try block because the bytes are needed again for the copy after a
    // successful load.
    vb::ItemReader in;
    RawHeader h;
    bool inMountain = false;
    bool failed = false;
    try {
        in = vb::ItemReader::FromFile(Paths.DriveFileName);
        ReadRawStation(in, h);
        // Comes before StatusUpdate so that the panel already shows the new information line.
        ApplyStation(h);
        if (fresh) StatusUpdate();
        ReadRawBody(in, h, inMountain);
    } catch (const vb::RuntimeError&) {
        failed = true;
    }
    if (failed) {
        // The read error itself is dropped: the user is told the file has a RAW format problem.
        LogCheck("LoadSave:LoadRAW:999");
        if (inMountain)
            platform::CurrentPrompts().MsgBox("Data file has missing or corrupt Mountain data." +
                                                  std::string(vb::CrLf2) + "Use a Text editor to correct problem.",
                                              st::Information, Snd.VELTNAME);
        Errors(progerr::RawFormatProblem);
        Snd.LoadResult = "ERROR";
        return;
    }

    if (h.Elevation == kMissingElevation) {
        Snd.ElevUnknown = 1;
        // The marker is replaced before ElevF is computed from ElevM.
        Snd.ElevM = 0;
    } else {
        Snd.ElevUnknown = 0;
    }
    Snd.ElevF = static_cast<float>(Snd.ElevM / kFeetToMetres);
    ParseLatLon();
    Snd.DataForm_s = "RAW";

    LogCheck("LoadSave:LoadRAW:801   DriveFileName = " + Paths.DriveFileName);
    LogCheck("LoadSave:LoadRAW:802   DriveUser = " + Paths.DriveUser);
    // Writes the bytes already in memory. A failed load returns earlier, so the retrieve file
    // keeps the last sounding that was read successfully.
    CopyToRetrieve(in.bytes());
    LogCheck("LoadSave:LoadRAW:900");
}

bool SaveRAW(const std::string& path, int16_t ozone, int16_t liquidWater, int16_t vaporDensity, int16_t omega,
             int16_t verticalWind) {
    WHATSUB("SaveRAW");
    long n = Snd.PresLvl;
    long m = Snd.WindLvl;
    if (RawSave.SaveFormat == "DOS") {
        n = std::min<long>(n, kDosLevelLimit);
        m = std::min<long>(m, kDosLevelLimit);
    }
    // Reset after every use, so the DOS limit holds for one save only.
    RawSave.SaveFormat = "Windows";

    std::string target = path;
    if (target.empty()) {
        std::string folder = Paths.DriveD;
        if (!folder.empty() && folder.back() != '/') folder += '/';
        target = folder + Snd.VELTNAME;
    }
    try {
        // The columns written follow the caller's arguments, not the flags in Snd.
        WriteRaw(target, {ozone, liquidWater, vaporDensity, omega, verticalWind}, n, m);
    } catch (const vb::RuntimeError&) {
        platform::CurrentPrompts().MsgBox("Error saving raw data", st::Exclamation, "Data save problem");
        return false;
    }
    return true;
}

void SaveRAW5x() {
    WHATSUB("SaveRAW5x");
    const int16_t elevation = ElevationItem();
    std::string folder = Paths.DriveD;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    // The folder with its slash is stored back into DriveD; SaveRAW changes only a local copy.
    Paths.DriveD = folder;
    MinSec(kLatitude, Snd.LatDM);
    MinSec(kLongitude, Snd.LonDM);
    ParseUnLatLon();

    vb::ItemWriter out;
    out.writeText(ProgramTitle).writeText(Snd.VELTINFO).writeWhole(1).writeWhole(Snd.PresLvl).writeWhole(Snd.WindLvl);
    out.endLine();
    out.writeSingle(Snd.Latitude).writeText(Snd.LatHem).writeSingle(Snd.Longitude).writeText(Snd.LonHem);
    out.writeWhole(elevation).endLine();
    out.writeText(Snd.CloudMode).writeWhole(Snd.CloudCount).writeText(Snd.PrecipMode).writeWhole(Snd.MtnFlag(1));
    // Three items in the places where ReadRawModes reads the three column flags of the oldest
    // layout.
    out.writeWhole(0).writeText("").writeText("").endLine();
    for (long i = 1; i <= Snd.PresLvl; ++i)
        out.writeSingle(Snd.PRS(i)).writeSingle(Snd.TMP(i)).writeSingle(Snd.DPT(i)).endLine();
    // Heights are not rounded here, and vertical wind, optional columns and user columns are not
    // written at all.
    for (long i = 1; i <= Snd.WindLvl; ++i) out.writeDouble(Snd.HGT(i)).writeWhole(Snd.DIR(i)).writeSingle(Snd.SPD(i)).endLine();
    // The 5x readers took the cloud heights in feet, not in hundreds of feet.
    for (long i = 1; i <= Snd.CloudCount; ++i) {
        out.writeText(Snd.CloudType(i)).writeWhole(Snd.CloudBase(i)).writeText(Snd.CloudAmount(i));
        out.writeWhole(Snd.CloudTop(i)).endLine();
    }
    WriteMountainLines(out, Snd.MtnFlag(1), Snd.MtnData);
    // There is no try block here, so a write error reaches the caller, whereas SaveRAW reports it
    // and returns false.
    out.save(folder + Snd.VELTNAME);
}

void SaveRecoveryRAW() {
    // One kind of level is enough to be worth saving. Without any level the previous recovery file
    // is left alone.
    if (Paths.DriveUser.empty() || (Snd.PresLvl <= 0 && Snd.WindLvl <= 0)) return;
    const std::string path = Paths.DriveUser + std::string(kRecoveryFileName);
    try {
        // Takes the flags from Snd, as no caller chooses the columns. Success and failure are only
        // logged, without a dialog.
        WriteRaw(path, {Snd.OzoneFlag, Snd.LiquidWaterFlag, Snd.VaporDensityFlag, Snd.OmegaFlag, Snd.WindWFlag},
                 Snd.PresLvl, Snd.WindLvl);
        LogCheck("ErrorCode:Errors:200  recover.raw = " + path);
    } catch (...) {
        // The sounding was inconsistent or the folder is gone; the reset goes ahead regardless.
        LogCheck("ErrorCode:Errors:201  recover.raw not written = " + path);
    }
}

}  // namespace velt
