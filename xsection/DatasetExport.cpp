/*
 * Copies one sounding of the section held in XData into a CrxSegment and hands that to
 * WriteSegment, which puts it into the caller's writer. The counts are filled in first, because
 * the loops over pressure levels, winds, merged levels and user columns run by them. Category
 * codes become words through CategoryWord, and level flags shrink to 0 or 1 through FlagOf. XData
 * is only read, so the open section is the same after the call.
 */
#include "xsection/DatasetExport.h"

#include <algorithm>

#include "core/DiagnosticLog.h"
#include "core/Vb.h"
#include "xsection/CrxFile.h"
#include "xsection/SectionCategories.h"
#include "xsection/SectionDataset.h"

namespace velt {

namespace {

// A level flag kept as 0 or 180, written as 0 or 1.
int16_t FlagOf(int16_t code) { return static_cast<int16_t>(code / kFlagCode); }

}  // namespace

void CrossSection_CreateDataFileX(long i, vb::ItemWriter& out) {
    LogCheck("CrossSection/CreateDataFileX:100");
    const SectionDatasetState& x = XData;
    CrxSegment s;
    // Record A: the axis position in the place of the builder's hour.
    s.DataForm = x.SourceFormX(i);
    s.Name = x.SourceFileX(i);
    s.Info = x.InfoX(i);
    s.Composite = x.NameDTG != 0;
    s.PresLvl = x.PTLvlX(i);
    s.WindLvl = x.WindLvlX(i);
    s.AllLvl = x.AllLvlX(i);
    s.ElevM = x.ElevXM(i);
    s.AxisValue = x.PosX(i);
    s.AxisSingle = true;
    // Record B.
    s.Lat = x.LatX(i);
    s.LatHem = x.LatHemX(i);
    s.Lon = x.LonX(i);
    s.LonHem = x.LonHemX(i);
    s.OzoneUnit = x.OzoneUnitX(i);
    // Element 0 of a sounding's CAPEx row holds the number of millibar rows, and the values start
    // at 1. ShearHgtX and MeteoX keep their counts in element 0 in the same way.
    const long millibars = vb::CLng(x.CAPEx(i, 0));
    s.MillibarRows = millibars;
    s.Ozone = x.OzoneFlagX(i) != 0;
    s.LiquidWater = x.LiquidWaterFlagX(i) != 0;
    s.VaporDensity = x.VaporDensityFlagX(i) != 0;
    s.Omega = x.OmegaFlagX(i) != 0;
    s.VerticalWind = x.WindWFlagX(i) != 0;
    s.SNR = x.SNRFlagX(i) != 0;
    s.Backscatter = x.BackscatterFlagX(i) != 0;
    s.SNRName = x.SNRName;
    // Record C: the section's column and index words, the same in every segment.
    const long shear = vb::CLng(x.ShearHgtX(i, 0));
    s.ShearRows = shear;
    for (int k = 1; k <= 3; ++k) {
        // The segment's arrays are indexed from 1 here like the section's own, so slot 0 stays as
        // it was constructed.
        s.ExtraName[static_cast<std::size_t>(k)] = x.ExtraName(k);
        s.ExtraSet[static_cast<std::size_t>(k)] = x.ExtraSet(k);
        s.ExtraUnit[static_cast<std::size_t>(k)] = x.ExtraUnit(k);
    }
    for (int k = 1; k <= 6; ++k) {
        s.UserIdxName[static_cast<std::size_t>(k)] = x.UserIdxName(k);
        s.UserIdxUnit[static_cast<std::size_t>(k)] = x.UserIdxUnit(k);
    }
    // Record D.
    s.PrecipCode = x.PrecipCodeX(i);
    s.FogCode = x.FogCodeX(i);

    for (long k = 1; k <= s.PresLvl; ++k) {
        CrxLevel l;
        l.PRS = x.PRSx(i, k);
        l.TMP = x.TMPx(i, k);
        l.DPT = x.DPTx(i, k);
        l.RHpct = x.RHx(i, k);
        l.RHice = x.RHix(i, k);
        l.MixRatio = x.MIXx(i, k);
        l.AbsHumidity = x.AbsHumX(i, k);
        l.Theta = x.PTx(i, k);
        l.ThetaE = x.EPTx(i, k);
        l.ThetaEice = static_cast<float>(x.EPTiceX(i, k));
        l.dThetaE = x.dEPTx(i, k);
        l.WetBulbT = x.WETx(i, k);
        l.VirtTemp = x.VIRTx(i, k);
        l.ThetaV = x.VPTx(i, k);
        l.DValue = x.DVALx(i, k);
        l.Cloud = CategoryWord(SectionCategory::Cloud, x.CLDSx(i, k));
        l.Water = x.PWx(i, k);
        l.LWC = x.LWCx(i, k);
        l.Density = x.DENx(i, k);
        l.RefracN = x.REFNx(i, k);
        l.RefracK = x.REFKx(i, k);
        l.OZONE = x.OZONEx(i, k);
        l.LIQW = x.LIQWx(i, k);
        l.VDEN = x.VDENx(i, k);
        l.OMEGA = x.OMEGAx(i, k);
        l.PVU = x.PVUx(i, k);
        l.RiLvl = x.RICHx(i, k);
        l.Turbulence = CategoryWord(SectionCategory::Turbulence, x.HiCATx(i, k));
        l.Icing = CategoryWord(SectionCategory::Icing, x.ICEx(i, k));
        l.CBI = CBIClass(x.CBIx(i, k));
        l.Lightning = FlagOf(x.LIGHTx(i, k));
        l.Contrail = FlagOf(x.TRAILx(i, k));
        l.Duct = FlagOf(x.DUCTx(i, k));
        s.Levels.push_back(l);
    }
    // Winds have their own count and heights: wind k and pressure level k need not lie at the same
    // height, so the two loops must stay apart.
    for (long k = 1; k <= s.WindLvl; ++k) {
        CrxWind w;
        w.HGT = x.HGTx(i, k);
        w.DIR = vb::CInt(x.DIRx(i, k));
        w.SPD = x.SPDx(i, k);
        w.VVEL = x.VVELx(i, k);
        w.SNR = x.SNRx(i, k);
        w.Backscatter = x.BackscatterX(i, k);
        s.Winds.push_back(w);
    }
    for (long k = 1; k <= s.AllLvl; ++k) {
        CrxMerged m;
        m.HT = vb::CLng(x.HTx(i, k));
        m.CAT = CategoryWord(SectionCategory::CAT, x.CATx(i, k));
        m.WAVE = CategoryWord(SectionCategory::Wave, x.WAVEx(i, k));
        m.LLWS = CategoryWord(SectionCategory::LLWS, x.LLWSx(i, k));
        s.Merged.push_back(m);
    }
    // Without merged levels the standard heights and parcel values stay unset. RecordsAfterA in
    // the saver counts by the same condition, so both must change together.
    if (s.AllLvl > 0) {
        // StdHgtX counts its heights from 1 and StandardHeights from 0: height 1 goes to slot 0,
        // height 12 to slot 11.
        for (long k = 1; k <= 12; ++k) s.StandardHeights[static_cast<std::size_t>(k - 1)] = vb::CLng(x.StdHgtX(i, k));
        s.TropoPrs = x.TropoPrsX(i);
        s.CCLPrs = x.CCLprsX(i);
        s.LFCPrs = x.LFCprsX(i);
        s.LCLPrs = x.LCLprsX(i);
        s.Convective = x.ConvFlagX(i);
        s.MixPrs = x.MixPrsX(i);
    }
    // The braces fill each row by position, so the order CAPE, INV, FRNT, FOG must match the
    // members of the row type.
    for (long k = 1; k <= millibars; ++k) s.Millibars.push_back({x.CAPEx(i, k), x.INVx(i, k), x.FRNTx(i, k), x.FOGx(i, k)});
    for (long k = 1; k <= shear; ++k) s.Shear.push_back({vb::CLng(x.ShearHgtX(i, k)), x.ShearX(i, k)});
    // The null in slot 0 lets column number c serve as the index. It is never dereferenced, since
    // c starts at 1.
    const vb::Array2<double>* columns[] = {nullptr, &x.ExtraX1, &x.ExtraX2, &x.ExtraX3};
    for (int c = 1; c <= 3; ++c) {
        // The length is worked out from the segment, so its counts and column words must be set
        // before this call.
        const long n = UserColumnLength(s, c);
        for (long k = 1; k <= n; ++k) s.UserColumns[static_cast<std::size_t>(c)].push_back(static_cast<float>((*columns[c])(i, k)));
    }
    // The meteogram as held: slot 66 is left out by the layout, the reader takes it from the
    // first level again.
    s.MeteoCount = vb::CInt(x.MeteoX(i, 0));
    // The count goes out as held, but the copy stops at kMeteoCount so that it cannot run past the
    // segment's array.
    for (long k = 1; k <= std::min<long>(s.MeteoCount, kMeteoCount); ++k) s.Meteo[static_cast<std::size_t>(k)] = x.MeteoX(i, k);
    WriteSegment(out, s);
}

}  // namespace velt
