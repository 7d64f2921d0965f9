/*
 * Stores soundings as numbered text files and blends files 1 to count into one sounding.
 * WriteMergeFile numbers its file from the shared counter Section.iSetX, so that counter must hold
 * the number of files already written. CrossSection_MakeMergedSounding goes through the files
 * twice, once to size the section arrays and once to fill them, then calls CrossSection_MakeVELT
 * and sets launch height and position on the result. The files carry no field names, so the writer
 * and both readers must keep the same order of items.
 */
#include "xsection/SectionComposite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "mainwindow/MergeCommands.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "xsection/SectionDataset.h"
#include "xsection/SectionSounding.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

// Halves away from zero, as the heights of a merge file are rounded.
double RoundAway(double v) { return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5); }

// Decimal degrees of a packed D.MMSS position, converted as the RAW reader converts it.
void UnpackPosition(float packedLat, float packedLon, double& lat, double& lon) {
    // ParseLatLon takes its input from the current sounding and leaves its result there, so each
    // call overwrites the position fields of Snd.
    Snd.Latitude = packedLat;
    Snd.Longitude = packedLon;
    ParseLatLon();
    lat = Snd.LatDM;
    lon = Snd.LonDM;
}

}  // namespace

std::string MergeFileName(long n) { return Paths.DriveUser + "MergeFile" + std::to_string(n) + ".txt"; }

void WriteMergeFile() {
    WHATSUB("WriteMergeFile");
    CurrentSounding& s = Snd;
    // Repeated heights go first, because the wind level count is written ahead of the levels and
    // must match the number of wind records.
    DupeHeightChecker();
    Section.iSetX += 1;
    const long n = Section.iSetX;
    // The packed position from the decimal one.
    MinSec(kLatitude, s.LatDM);
    MinSec(kLongitude, s.LonDM);
    // The hemisphere letters and packed values written below are taken from the sounding after
    // this conversion, not from LatDM and LonDM.
    ParseUnLatLon();

    vb::ItemWriter out;
    // The source file name identifies the sounding; VELTNAME stands in when that name is empty.
    out.writeText(Load.SourceFileName.empty() ? s.VELTNAME : Load.SourceFileName)
        .writeText(s.VELTINFO)
        .writeWhole(s.PresLvl)
        .writeWhole(s.WindLvl)
        .endLine();
    out.writeSingle(s.Latitude)
        .writeText(s.LatHem)
        .writeSingle(s.Longitude)
        .writeText(s.LonHem)
        .writeSingle(s.ElevM)
        .writeWhole(s.LaunchHeight)
        .writeBool(s.OzoneFlag != 0)
        .writeText(s.OzoneUnitName)
        .endLine();
    for (long j = 1; j <= s.PresLvl; ++j) {
        out.writeSingle(s.PRS(j)).writeSingle(s.TMP(j)).writeSingle(s.DPT(j));
        // The ozone column exists only when the flag in the header record is set. The readers
        // decide by that flag whether to take a fourth item, so the two must agree.
        if (s.OzoneFlag) out.writeSingle(s.OZONE(j));
        out.endLine();
    }
    for (long k = 1; k <= s.WindLvl; ++k) {
        // The rounded height is stored back, so the sounding and its file agree. The cast below
        // only cuts off decimals and relies on this step: 1234.5 becomes 1235 and -0.5 becomes -1.
        s.HGT(k) = RoundAway(s.HGT(k));
        out.writeWhole(static_cast<long long>(s.HGT(k))).writeWhole(s.DIR(k)).writeSingle(s.SPD(k)).endLine();
    }
    out.save(MergeFileName(n));
}

void ReadMergeFile(long n) {
    WHATSUB("ReadMergeFile");
    CurrentSounding& s = Snd;
    vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(MergeFileName(n)));
    s.VELTNAME = in.readString();
    s.VELTINFO = in.readString();
    const long pres = in.readInteger();
    const long wind = in.readInteger();
    s.Latitude = in.readSingle();
    s.LatHem = in.readString();
    s.Longitude = in.readSingle();
    s.LonHem = in.readString();
    s.ElevM = in.readSingle();
    s.LaunchHeight = static_cast<int16_t>(in.readInteger());
    const bool ozone = in.readBoolean();
    s.OzoneUnitName = in.readString();
    s.OzoneFlag = ozone ? -1 : 0;
    s.PresLvl = static_cast<int16_t>(pres);
    s.WindLvl = static_cast<int16_t>(wind);
    // All four arrays get the pressure level count, so OZONE has an entry for each level even when
    // the file brings no ozone.
    for (auto* a : {&s.PRS, &s.TMP, &s.DPT, &s.OZONE}) a->redim(pres);
    s.HGT.redim(wind);
    s.DIR.redim(wind);
    s.SPD.redim(wind);
    for (long j = 1; j <= pres; ++j) {
        s.PRS(j) = in.readSingle();
        s.TMP(j) = in.readSingle();
        s.DPT(j) = in.readSingle();
        if (ozone) s.OZONE(j) = in.readSingle();
    }
    for (long k = 1; k <= wind; ++k) {
        s.HGT(k) = static_cast<double>(in.readInteger());
        s.DIR(k) = static_cast<int16_t>(in.readInteger());
        s.SPD(k) = in.readSingle();
    }
    // The decimal position is derived only now, when the packed values and hemisphere letters of
    // this file are in the sounding.
    ParseLatLon();
}

void CrossSection_MakeMergedSounding(int16_t count) {
    WHATSUB("MakeMergedSounding");
    SectionDatasetState& x = XData;
    CurrentSounding& snd = Snd;
    Section.iSetX = count;
    snd.DataForm_s = "RAW";
    snd.PresLvlX = 0;
    snd.LvlCount3 = 0;

    // First pass: the list of merged soundings and the largest level counts.
    long maxPres = 0, maxWind = 0;
    vb::ItemWriter list;
    list.writeWhole(count).endLine();
    // The section arrays are two-dimensional with one level extent for all soundings, so the
    // largest counts must be known before sizing. Files with 40 and 70 pressure levels give rows
    // of 70, and PTLvlX tells how many entries of a row are filled.
    for (long i = 1; i <= count; ++i) {
        vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(MergeFileName(i)));
        snd.VELTNAME = in.readString();
        snd.VELTINFO = in.readString();
        maxPres = std::max<long>(maxPres, in.readInteger());
        maxWind = std::max<long>(maxWind, in.readInteger());
        list.writeText(snd.VELTNAME).writeText(snd.VELTINFO).endLine();
    }
    list.save(Paths.DriveUser + kMergedFilesList);

    // The section arrays of the merged soundings, entry 0 empty.
    for (auto* a : {&x.PTLvlX, &x.WindLvlX, &x.ElevXM}) a->redim(count);
    for (auto* a : {&x.LatX, &x.LonX, &x.StnLatX, &x.StnLonX}) a->redim(count);
    x.LatHemX.redim(count);
    x.LonHemX.redim(count);
    for (auto* a : {&x.PRSx, &x.TMPx, &x.DPTx, &x.OZONEx}) a->redim(count, maxPres);
    for (auto* a : {&x.HGTx, &x.HGTxOrig}) a->redim(count, maxWind);
    for (auto* a : {&x.DIRx, &x.SPDx}) a->redim(count, maxWind);
    bool allOzone = true;
    // The signed positions as read, for the mean (the 32-bit section arrays would round it).
    std::vector<double> signedLat(size_t(count) + 1, 0.0), signedLon(size_t(count) + 1, 0.0);

    // Second pass: the soundings.
    long launchSum = 0, launchCount = 0;
    for (int16_t i = 1; i <= count; ++i) {
        vb::ItemReader in = vb::ItemReader::FromFile(vb::ResolvePath(MergeFileName(i)));
        snd.VELTNAME = in.readString();
        snd.VELTINFO = in.readString();
        x.PTLvlX(i) = in.readInteger();
        x.WindLvlX(i) = in.readInteger();
        const float packedLat = in.readSingle();
        x.LatHemX(i) = in.readString();
        const float packedLon = in.readSingle();
        x.LonHemX(i) = in.readString();
        x.ElevXM(i) = vb::CInt(in.readSingle());
        snd.LaunchHeight = in.readInteger();
        const bool ozone = in.readBoolean();
        snd.OzoneUnitName = in.readString();
        double lat = 0, lon = 0;
        UnpackPosition(packedLat, packedLon, lat, lon);
        x.LatX(i) = static_cast<float>(lat);
        x.LonX(i) = static_cast<float>(lon);
        // South and west become negative here. A sounding without hemisphere letters keeps its
        // value unsigned and is left out of the mean further down.
        signedLat[size_t(i)] = x.LatHemX(i) == "S" ? -lat : lat;
        signedLon[size_t(i)] = x.LonHemX(i) == "W" ? -lon : lon;
        x.StnLatX(i) = static_cast<float>(signedLat[size_t(i)]);
        x.StnLonX(i) = static_cast<float>(signedLon[size_t(i)]);
        launchSum += snd.LaunchHeight;
        if (x.PTLvlX(i) > 0 && snd.LaunchHeight > 0) ++launchCount;
        // The first file without ozone drops the whole ozone array, including values stored from
        // earlier files. It is not allocated again in this pass.
        if (!ozone && allOzone) {
            allOzone = false;
            x.OZONEx.erase();
        }
        for (long j = 1; j <= x.PTLvlX(i); ++j) {
            x.PRSx(i, j) = in.readSingle();
            x.TMPx(i, j) = in.readSingle();
            x.DPTx(i, j) = in.readSingle();
            if (ozone) {
                // The ozone item is read even when the array is gone, because skipping it would
                // shift every later item of the file.
                const float oz = in.readSingle();
                if (x.OZONEx.allocated()) x.OZONEx(i, j) = oz;
            }
        }
        for (long j = 1; j <= x.WindLvlX(i); ++j) {
            x.HGTx(i, j) = x.HGTxOrig(i, j) = in.readDouble();
            x.DIRx(i, j) = in.readSingle();
            x.SPDx(i, j) = in.readSingle();
        }
    }
    // With pressure levels in every file, launch heights of 0, 10 and 20 give 30 over 2, so 15.
    // Without any height above 0 the result is 0 and the division is avoided.
    const int16_t launch = launchCount > 0 ? vb::CInt(double(launchSum) / double(launchCount)) : 0;

    SectionSoundingState& s = XSounding;
    s.WeightX.redim(count);
    for (long i = 1; i <= count; ++i) s.WeightX(i) = 1;
    // The elevation mode reaches the sounding builder through the message word, so nothing may
    // change MSG between here and the call.
    Words.MSG = elevmode::Distance;
    const int16_t keptMode = s.InterpolateMode;
    s.InterpolateMode = -1;
    const int16_t ozoneRule = allOzone ? -1 : 0;
    // InterpolateMode is -1 only during the build. A failure puts the earlier mode back and passes
    // the error on, while a completed build leaves the mode at 0.
    try {
        CrossSection_MakeVELT(1, Section.iSetX, ozoneRule);
    } catch (...) {
        s.InterpolateMode = keptMode;
        throw;
    }
    s.InterpolateMode = 0;

    // Launch height and position are set after the build, because the builder leaves its result in
    // the current sounding. The flag is -1 only for a height above 0.
    snd.LaunchHeight = launch;
    snd.LaunchHeightFlag = launch > 0 ? -1 : 0;
    Section.iSetX = count;

    // The mean signed position of the soundings that have one: a sounding read without a position
    // (no hemisphere, as a listing without its station block leaves it) would pull the mean towards
    // 0 N 0 E. Summed in extended precision, so that equal positions give that position exactly.
    long double latSum = 0, lonSum = 0;
    long placed = 0;
    for (long i = 1; i <= count; ++i) {
        if (x.LatHemX(i).empty() && x.LonHemX(i).empty()) continue;
        latSum += signedLat[size_t(i)];
        lonSum += signedLon[size_t(i)];
        ++placed;
    }
    // Positions at 10 N and 20 S average to -5, which the lines below split into 5 and "S". When
    // no sounding has a position the result is 0 N 0 E.
    const double lat = placed > 0 ? static_cast<double>(latSum / placed) : 0;
    const double lon = placed > 0 ? static_cast<double>(lonSum / placed) : 0;
    snd.LatHem = lat >= 0 ? "N" : "S";
    snd.LonHem = lon >= 0 ? "E" : "W";
    snd.LatDM = std::fabs(lat);
    snd.LonDM = std::fabs(lon);
}

}  // namespace velt
