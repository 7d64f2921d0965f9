/*
 * Loads a section's dataset file into the shared XData arrays, one slot per sounding, and derives
 * from it the axis positions, the surface pressures and the dataset-wide flags.
 * CrossSection_LoadDataSet drives the work: it reads the header, then passes each segment through
 * StoreHead, StoreLevels and StoreTail, and lets TimeAxis place the profiles of a time section.
 * The arrays must already be sized, which SizeSectionArrays does from the sounding count and level
 * maxima. The file is one run of items, so the reads must keep their order. Results and failures
 * are left in the global states, not returned.
 */
#include "xsection/SectionDataset.h"

#include <algorithm>
#include <cmath>

#include "analysis/StandardAtmosphere.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "diagram/LayerUtilities.h"
#include "platform/Prompts.h"
#include "sounding/CurrentSounding.h"
#include "xsection/CrxFile.h"
#include "xsection/LiveSectionDates.h"
#include "xsection/SectionCategories.h"
#include "xsection/SectionMessages.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

namespace st = platform::style;

constexpr float kNoSurfacePressure = 1050;  // mb, the bottom of a section without soundings

// Every method other than Distance counts as a time section here.
bool TimeSection() { return Section.Method != section::Distance; }
bool Reversed() { return TimeSection() && Section.Direction_s == section::Reverse; }

// Ladjust of the section: its upper limit lowered by 50 mb while it lies below the ground of
// the highest station (a pressure greater than MaxSfcPrs), eight times at most.
void LowerSectionTop() {
    // With a top of 1000 mb and a highest surface pressure of 840 mb the loop gives 950, 900, 850
    // and 800 and stops there. The limit of eight steps keeps the total shift within 400 mb.
    float& top = SectionView.TopPressure;
    for (int k = 0; k < 8 && top > XData.MaxSfcPrs; ++k) top -= 50;
}

// Records A to D of segment `slot`, as the segment head holds them.
void StoreHead(long slot, const CrxSegment& s, std::string_view v) {
    SectionDatasetState& x = XData;
    x.SourceFormX(slot) = s.DataForm;
    x.SourceFileX(slot) = s.Name;
    x.InfoX(slot) = s.Info;
    // Truth values are kept as -1 and 0 throughout these arrays. An older stamp leaves NameDTG as
    // it was.
    if (StampAfter(v, "6335")) x.NameDTG = s.Composite ? -1 : 0;
    x.PTLvlX(slot) = s.PresLvl;
    x.WindLvlX(slot) = s.WindLvl;
    x.AllLvlX(slot) = s.AllLvl;
    x.ElevXM(slot) = vb::CInt(s.ElevM);
    // The axis value from the file is provisional: a distance section replaces it with the running
    // distance, and TimeAxis replaces it when it finds date-times or when no value above zero was
    // given.
    x.PosX(slot) = static_cast<float>(s.AxisValue);

    x.LatHemX(slot) = s.LatHem;
    x.LonHemX(slot) = s.LonHem;
    x.OzoneUnitX(slot) = s.OzoneUnit;
    // Row 0 holds the number of rows that follow, so the data proper start at row 1; ShearHgtX and
    // MeteoX are laid out the same way.
    x.CAPEx(slot, 0) = static_cast<float>(s.MillibarRows);
    auto flag = [](bool b) -> int16_t { return b ? -1 : 0; };
    x.OzoneFlagX(slot) = flag(s.Ozone);
    x.LiquidWaterFlagX(slot) = flag(s.LiquidWater);
    x.VaporDensityFlagX(slot) = flag(s.VaporDensity);
    x.OmegaFlagX(slot) = flag(s.Omega);
    x.WindWFlagX(slot) = flag(s.VerticalWind);
    x.SNRFlagX(slot) = flag(s.SNR);
    x.BackscatterFlagX(slot) = flag(s.Backscatter);
    if (StampFrom(v, "6741")) x.SNRName = s.SNRName;

    x.ShearHgtX(slot, 0) = static_cast<float>(s.ShearRows);
    // The column and index words keep their values where a stamp has none.
    if (StampAfter(v, "6408"))
        for (int k = 1; k <= 2; ++k) {
            // These names have no slot: they belong to the whole dataset, and each segment read
            // overwrites what the one before it left.
            x.ExtraName(k) = s.ExtraName[static_cast<std::size_t>(k)];
            x.ExtraSet(k) = s.ExtraSet[static_cast<std::size_t>(k)];
            x.ExtraUnit(k) = s.ExtraUnit[static_cast<std::size_t>(k)];
        }
    if (StampAfter(v, "6600")) {
        // Later stamps carry six index names, earlier ones two; the entries beyond the second are
        // then left alone.
        const int last = StampAfter(v, "6705") ? 6 : 2;
        for (int k = 1; k <= last; ++k) {
            x.UserIdxName(k) = s.UserIdxName[static_cast<std::size_t>(k)];
            x.UserIdxUnit(k) = s.UserIdxUnit[static_cast<std::size_t>(k)];
        }
        if (StampAfter(v, "6711")) {
            x.ExtraName(3) = s.ExtraName[3];
            x.ExtraSet(3) = s.ExtraSet[3];
            x.ExtraUnit(3) = s.ExtraUnit[3];
        }
    }
    x.PrecipCodeX(slot) = s.PrecipCode;
    x.FogCodeX(slot) = s.FogCode;
}

// The segment's vectors count from 0 and the section arrays from 1, hence the shift by one in each
// loop. Pressure levels, winds and merged levels have separate counts, so the same index in two
// groups does not mean the same height.
void StoreLevels(long slot, const CrxSegment& s) {
    SectionDatasetState& x = XData;
    for (long j = 1; j <= s.PresLvl; ++j) {
        const CrxLevel& l = s.Levels[static_cast<std::size_t>(j - 1)];
        x.PRSx(slot, j) = l.PRS;
        x.TMPx(slot, j) = l.TMP;
        x.DPTx(slot, j) = l.DPT;
        x.RHx(slot, j) = l.RHpct;
        x.RHix(slot, j) = l.RHice;
        x.MIXx(slot, j) = l.MixRatio;
        x.AbsHumX(slot, j) = l.AbsHumidity;
        x.PTx(slot, j) = l.Theta;
        x.EPTx(slot, j) = l.ThetaE;
        x.EPTiceX(slot, j) = l.ThetaEice;
        x.dEPTx(slot, j) = l.dThetaE;
        x.WETx(slot, j) = l.WetBulbT;
        x.VIRTx(slot, j) = l.VirtTemp;
        x.VPTx(slot, j) = l.ThetaV;
        x.DVALx(slot, j) = l.DValue;
        // Category words are stored as number codes, here and for turbulence, icing, CAT, wave and
        // low-level shear.
        x.CLDSx(slot, j) = CategoryCode(SectionCategory::Cloud, l.Cloud);
        x.PWx(slot, j) = l.Water;
        x.LWCx(slot, j) = l.LWC;
        x.DENx(slot, j) = l.Density;
        x.REFNx(slot, j) = l.RefracN;
        x.REFKx(slot, j) = l.RefracK;
        x.OZONEx(slot, j) = l.OZONE;
        x.LIQWx(slot, j) = l.LIQW;
        x.VDENx(slot, j) = l.VDEN;
        x.OMEGAx(slot, j) = l.OMEGA;
        x.PVUx(slot, j) = l.PVU;
        x.RICHx(slot, j) = l.RiLvl;
        x.HiCATx(slot, j) = CategoryCode(SectionCategory::Turbulence, l.Turbulence);
        x.ICEx(slot, j) = CategoryCode(SectionCategory::Icing, l.Icing);
        x.CBIx(slot, j) = CBICode(l.CBI);
        x.LIGHTx(slot, j) = static_cast<int16_t>(l.Lightning * kFlagCode);
        x.TRAILx(slot, j) = static_cast<int16_t>(l.Contrail * kFlagCode);
        x.DUCTx(slot, j) = static_cast<int16_t>(l.Duct * kFlagCode);
    }
    for (long k = 1; k <= s.WindLvl; ++k) {
        const CrxWind& w = s.Winds[static_cast<std::size_t>(k - 1)];
        // The height is stored twice, so HGTxOrig still has the value read if HGTx is changed
        // later.
        x.HGTx(slot, k) = x.HGTxOrig(slot, k) = w.HGT;
        x.DIRx(slot, k) = w.DIR;
        x.SPDx(slot, k) = w.SPD;
        x.VVELx(slot, k) = w.VVEL;
        x.SNRx(slot, k) = w.SNR;
        x.BackscatterX(slot, k) = w.Backscatter;
        // A running maximum over the segments; it depends on the reset to 0 at the start of the
        // load.
        x.MaxSPDx = std::max(x.MaxSPDx, w.SPD);
    }
    for (long m = 1; m <= s.AllLvl; ++m) {
        const CrxMerged& r = s.Merged[static_cast<std::size_t>(m - 1)];
        x.HTx(slot, m) = r.HT;
        x.CATx(slot, m) = CategoryCode(SectionCategory::CAT, r.CAT);
        x.WAVEx(slot, m) = CategoryCode(SectionCategory::Wave, r.WAVE);
        x.LLWSx(slot, m) = CategoryCode(SectionCategory::LLWS, r.LLWS);
    }
}

// Each stamp test guards records that older files do not have. Where a test fails, the arrays keep
// the values they had before the call.
void StoreTail(long slot, const CrxSegment& s, std::string_view v) {
    SectionDatasetState& x = XData;
    if (!StampAfter(v, "5800")) return;
    if (s.AllLvl > 0) {
        for (long k = 1; k <= 12; ++k) x.StdHgtX(slot, k) = s.StandardHeights[static_cast<std::size_t>(k - 1)];
        x.TropoPrsX(slot) = static_cast<int16_t>(s.TropoPrs);
        x.CCLprsX(slot) = static_cast<int16_t>(s.CCLPrs);
        x.LFCprsX(slot) = static_cast<int16_t>(s.LFCPrs);
        x.LCLprsX(slot) = static_cast<int16_t>(s.LCLPrs);
        x.ConvFlagX(slot) = static_cast<int16_t>(s.Convective);
        if (StampAfter(v, "6316")) x.MixPrsX(slot) = static_cast<int16_t>(s.MixPrs);
    }
    // The three flags speak for the whole dataset: one positive row in one sounding raises them,
    // and nothing here lowers them again.
    const bool markers = StampAfter(v, "5913");
    for (long r = 1; r <= static_cast<long>(s.Millibars.size()); ++r) {
        const CrxMillibarRow& row = s.Millibars[static_cast<std::size_t>(r - 1)];
        x.CAPEx(slot, r) = row.CAPE;
        x.INVx(slot, r) = row.Inversion;
        x.FRNTx(slot, r) = row.Front;
        x.FOGx(slot, r) = row.Fog;
        if (markers) {
            if (row.Inversion > 0) x.INVFlag = -1;
            if (row.Front > 0) x.FRNTFlag = -1;
            if (row.Fog > 0) x.FOGFlag = -1;
        }
    }
    for (long r = 1; r <= static_cast<long>(s.Shear.size()); ++r) {
        x.ShearHgtX(slot, r) = static_cast<float>(s.Shear[static_cast<std::size_t>(r - 1)].Height);
        x.ShearX(slot, r) = s.Shear[static_cast<std::size_t>(r - 1)].Shear;
    }
    // The empty first entry lets the column number 1 to 3 serve as the index, matching
    // UserColumns.
    vb::Array2<double>* columns[] = {nullptr, &x.ExtraX1, &x.ExtraX2, &x.ExtraX3};
    for (int c = 1; c <= 3; ++c) {
        const auto& values = s.UserColumns[static_cast<std::size_t>(c)];
        for (long k = 1; k <= static_cast<long>(values.size()); ++k) (*columns[c])(slot, k) = values[static_cast<std::size_t>(k - 1)];
    }
    if (!StampAfter(v, "6010")) return;
    const long count = s.MeteoCount;
    x.MeteoX(slot, 0) = static_cast<float>(count);
    // Taken from the first pressure level already in the section arrays, so StoreHead and
    // StoreLevels must have run for this slot.
    const float surface = x.PTLvlX(slot) != 0 ? x.PRSx(slot, 1) : 0.0f;
    // The file's own value in the surface pressure place is passed over in favour of the
    // sounding's first level, or 0 without pressure levels.
    for (long k = 1; k <= count; ++k) x.MeteoX(slot, k) = k == kSurfacePressureSlot ? surface : s.Meteo[static_cast<std::size_t>(k)];
    // A list too short to reach the surface pressure place still gets that value, while row 0
    // keeps the count from the file.
    if (count < kSurfacePressureSlot && x.PTLvlX(slot) != 0) x.MeteoX(slot, kSurfacePressureSlot) = surface;
}

// The time-sequence message: profile `i` lies on the wrong side of profile i - 1.
void TimeSequenceProblem(long i, vb::Date before, vb::Date at) {
    const std::string mask = "yyyy-mm-dd hh:nn:ss";
    const std::string text = "Profile #" + vb::Str(i - 1) + "  has this DTG:  " + vb::FormatDate(before, mask) +
                             std::string(vb::CrLf2) + "Profile #" + vb::Str(i) + "  has this DTG:  " +
                             vb::FormatDate(at, mask) + std::string(vb::CrLf2) + vb::String(50, '-') +
                             std::string(vb::CrLf2) + "Profile DTG data must incease with each profile.";
    SectionOpenBox(text, st::Exclamation, "Time sequence problem");
}

// Done also covers a section that needs no date-times. Skipped means the mask or the first
// date-time could not be used, and the load still goes on; Abandoned ends the load at once.
enum class AxisOutcome { Done, Skipped, Abandoned };

// Step 8 of the reading: the positions of a time section from its profiles' date-times.
AxisOutcome TimeAxis() {
    SectionDatasetState& x = XData;
    const long n = Section.iSetX;
    if (!Section.DTGfound) {
        bool typed = false;
        // One position above zero is enough to keep all of them as given. Otherwise four profiles
        // get 1, 2 and 3 for the second to the fourth, and the first keeps its own value.
        for (long i = 1; i <= n; ++i) typed = typed || x.PosX(i) > 0;
        // Profiles counted from 0 when no hour was typed.
        if (!typed)
            for (long i = 2; i <= n; ++i) x.PosX(i) = static_cast<float>(i - 1);
    }
    std::string kind;
    if (!Modes.RealTimeMode && Section.DTGfound) {
        if (LiveDates.YearPos == 0) {
            GetMask(0);
            if (Words.OtherMSG == "error") return AxisOutcome::Skipped;
        }
        // A source other than these two leaves kind empty, and outside real-time mode the axis
        // then stays as it is.
        if (x.DTGsource == "info" || x.DTGsource == "name") kind = x.DTGsource;
        // The text in front of "Date/" in the first profile becomes the prefix, unless one is
        // already set. If "Date/" starts at character 8, the prefix is the first seven characters,
        // trimmed.
        const long k = n >= 1 ? vb::InStr(x.InfoX(1), "Date/") : 0;
        if (x.InfoPrefix.empty() && k > 0 && k < 25) x.InfoPrefix = vb::Trim(vb::Left(x.InfoX(1), k - 1));
    }
    if ((kind.empty() && !Modes.RealTimeMode) || n < 1) return AxisOutcome::Done;

    // In real-time mode AppendDTGKind chooses between the info line and the file name; otherwise
    // the dataset's own source does.
    const bool info = Modes.RealTimeMode ? LiveDates.AppendDTGKind != 0 : kind == "info";
    Words.MSG = info ? "RDX" : "WDT";
    auto text = [&](long i) -> const std::string& { return info ? x.InfoX(i) : x.SourceFileX(i); };
    x.FirstDTGX = GetAppenddate(text(1), 1);
    if (info && Words.ErrorMSG == "error") return AxisOutcome::Skipped;
    x.LastDTGX = GetAppenddate(text(n), static_cast<int>(n));
    // Slot 0 takes over the first profile's former position before that profile becomes the
    // origin, so these two lines cannot change places.
    x.PosX(0) = x.PosX(1);
    x.PosX(1) = 0;
    // The check runs the way the slots run: a reversed section holds the newest profile first.
    const bool reverse = Reversed();
    // The date-times give minutes; the positions are kept in the unit of the dataset's time
    // word, which the axis title shows and the projections turn into hours.
    const double perUnit = MinutesPerTimeUnit(x.TimeMode);
    vb::Date before = x.FirstDTGX;
    for (long i = 2; i <= n; ++i) {
        const vb::Date t = GetAppenddate(text(i), static_cast<int>(i));
        if (info && Words.ErrorMSG == "cancel section") return AxisOutcome::Abandoned;
        // Date differences are in days. Rounding to whole seconds removes the fraction left by the
        // floating-point day: 1 h 30 min is 0.0625 day, 5400 seconds, 90 minutes, and position 1.5
        // when the unit is Hours. In a reversed section the later slots are older, so their
        // positions are negative.
        const double seconds = std::round((t - x.FirstDTGX) * 86400.0);
        x.PosX(i) = static_cast<float>(seconds / 60.0 / perUnit);
        // Two profiles with the same date-time pass in either direction.
        const bool wrong = reverse ? t > before : t < before;
        if (wrong) {
            TimeSequenceProblem(i, before, t);
            // The count and the dataset name are both cleared, so no half-placed section stays
            // open under its old name.
            Section.iSetX = 0;
            Words.DataSet_s.clear();
            return AxisOutcome::Abandoned;
        }
        before = t;
    }
    return AxisOutcome::Done;
}

}  // namespace

// Any other word, an empty one included, is taken as minutes.
double MinutesPerTimeUnit(const std::string& word) {
    if (word == "Hours") return 60;
    if (word == "Days") return 1440;
    return 1;
}

std::string BlankLinesAsItems(std::string bytes) {
    std::string out;
    out.reserve(bytes.size() + 16);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        // The last line of the file has no line end: blanks there are the end of the items.
        if (end == bytes.size()) {
            out.append(bytes, start, end - start);
            break;
        }
        bool blank = true;
        for (std::size_t k = start; k < end && blank; ++k) blank = bytes[k] == ' ' || bytes[k] == '\t';
        if (blank) out += ',';  // one empty item, unquoted: "" as a text, 0 as a number
        else out.append(bytes, start, end - start);
        std::size_t next = end + 1;
        // A carriage return and line feed pair is one line end. Taken separately, the line feed
        // would look like a further blank line and add an item that is not in the file.
        if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
        out.append(bytes, end, next - end);
        start = next;
    }
    return out;
}

vb::ItemReader DatasetReader() {
    // A blank line is an item here: a line added by hand shifts what follows and shows.
    return vb::ItemReader(BlankLinesAsItems(vb::ReadFileBytes(vb::ResolvePath(Paths.DriveX + Words.DataSet_s))));
}

std::string SoundingListLine(long i) { return XData.SourceFileX(i) + "  //  " + XData.InfoX(i); }

void SectionOrder() {
    // The three values are the first slot, the last slot and the step: five soundings give 1, 5,
    // 1, or 5, 1, -1 when a time section is reversed.
    const int16_t n = Section.iSetX;
    if (Section.Direction_s == section::Reverse && Section.Method == section::Time) XOrder = {n, 1, -1};
    else XOrder = {1, n, 1};
}

// Drops the user columns and the full copy of the winds. SizeSectionArrays makes the columns
// again, but the wind copy comes back only when a dataset with quality data is loaded.
void EraseSectionExtras() {
    SectionDatasetState& x = XData;
    for (auto* a : {&x.HGTxAll, &x.ExtraX1, &x.ExtraX2, &x.ExtraX3}) a->erase();
    x.DIRxAll.erase();
    x.SPDxAll.erase();
    x.VVELxAll.erase();
}

// Needs Section.iSetX and the level and row maxima in XData to be set beforehand. The sizes passed
// are highest indexes, since the loader uses slots 0 to n, with slot 0 as the spare one.
void SizeSectionArrays() {
    SectionDatasetState& x = XData;
    const long n = Section.iSetX;
    for (auto* a : {&x.SourceFormX, &x.SourceFileX, &x.InfoX, &x.LatHemX, &x.LonHemX, &x.OzoneUnitX, &x.PrecipCodeX, &x.FogCodeX})
        a->redim(n);
    for (auto* a : {&x.PTLvlX, &x.WindLvlX, &x.ElevXM, &x.OzoneFlagX, &x.LiquidWaterFlagX, &x.VaporDensityFlagX, &x.OmegaFlagX,
                    &x.WindWFlagX, &x.SNRFlagX, &x.BackscatterFlagX, &x.TropoPrsX, &x.CCLprsX, &x.LFCprsX, &x.LCLprsX,
                    &x.ConvFlagX, &x.MixPrsX})
        a->redim(n);
    x.AllLvlX.redim(n);
    for (auto* a : {&x.PosX, &x.LatX, &x.LonX, &x.StnLatX, &x.StnLonX}) a->redim(n);

    const long pt = x.MaxPTLvlX, wind = x.MaxWindLvlX, merged = x.MaxAllLvlX;
    for (auto* a : {&x.PRSx, &x.TMPx, &x.DPTx, &x.RHx, &x.RHix, &x.MIXx, &x.AbsHumX, &x.PTx, &x.EPTx, &x.dEPTx, &x.WETx,
                    &x.VIRTx, &x.VPTx, &x.DVALx, &x.PWx, &x.LWCx, &x.DENx, &x.REFNx, &x.OZONEx, &x.LIQWx, &x.VDENx,
                    &x.OMEGAx, &x.PVUx, &x.RICHx})
        a->redim(n, pt);
    x.EPTiceX.redim(n, pt);
    for (auto* a : {&x.CLDSx, &x.REFKx, &x.HiCATx, &x.ICEx, &x.CBIx, &x.LIGHTx, &x.TRAILx, &x.DUCTx}) a->redim(n, pt);
    x.HGTx.redim(n, wind);
    x.HGTxOrig.redim(n, wind);
    for (auto* a : {&x.DIRx, &x.SPDx, &x.VVELx, &x.SNRx, &x.BackscatterX}) a->redim(n, wind);
    x.HTx.redim(n, merged);
    for (auto* a : {&x.CATx, &x.WAVEx, &x.LLWSx}) a->redim(n, merged);
    x.StdHgtX.redim(n, 12);
    x.MeteoX.redim(n, kMeteoCount);
    x.CAPEx.redim(n, x.MaxCapeRowsX);
    for (auto* a : {&x.INVx, &x.FRNTx, &x.FOGx}) a->redim(n, x.MaxCapeRowsX);
    x.ShearHgtX.redim(n, x.MaxShearRowsX);
    x.ShearX.redim(n, x.MaxShearRowsX);
    // A user column gets room for the longer of the two level lists: with 80 pressure levels and
    // 120 winds it has 120 rows.
    const long columns = std::max(pt, wind);
    for (auto* a : {&x.ExtraX1, &x.ExtraX2, &x.ExtraX3}) a->redim(n, columns);
}

void CrossSection_LoadDataSet() {
    WHATSUB("LoadDataSet");
    LogCheck("CrossSection:LoadDataSet:100");
    SectionDatasetState& x = XData;

    // 1. Reset.
    x.XKind.clear();
    // The values reset here are built up or merely raised while segments are stored, so anything
    // left from an earlier dataset would show in this one.
    x.MaxSfcPrs = kNoSurfacePressure;
    x.MaxSfcPrsX = static_cast<int16_t>(kNoSurfacePressure);
    x.FOGFlag = x.INVFlag = x.FRNTFlag = 0;
    x.MaxSPDx = 0;

    // 2. The header.
    vb::ItemReader in = DatasetReader();
    const CrxHeader h = ReadHeader(in);
    const std::string v = h.Stamp;
    x.SectionDataDir = h.Folder;
    x.XKind = h.Kind;

    // 3. A real-time section names its profiles by the file-name mask.
    if (Modes.RealTimeMode) x.XKind = "RT";
    // The file's own kind can also be RT. OtherMSG is emptied first, so that an "error" left by
    // earlier work is not taken for a failed mask.
    if (x.XKind == "RT") {
        Words.OtherMSG.clear();
        if (Modes.RealTimeMode) GetMask(0);
        if (Words.OtherMSG == "error") {
            Section.StatusMSG = "error";
            return;
        }
    }
    LogCheck("CrossSection:LoadDataSet:110");

    // 4. The segments, in file order; the slots run backwards in a reversed time section.
    const bool time = TimeSection();
    const int step = Reversed() ? -1 : 1;
    // Starts one place outside the range, because the counter moves before each segment is read.
    // Three profiles in reverse start at 4 and fill slots 3, 2 and 1.
    long i = step > 0 ? 0 : Section.iSetX + 1;
    long windowKept = 0;
    long sum = 0;
    double prevLat = 0, prevLon = 0;
    CrxSegment s;
    for (long f = 1; f <= x.SegmentsX; ++f) {
        // A window count of 0 means no hours window, so every segment belongs to the section.
        const bool inWindow = x.WinCountX == 0 || (x.WinFirstX <= f && f <= x.WinLastX);
        if (inWindow) i += step;
        // A sounding without levels after the last one kept has no slot of its own: it is read
        // into the spare slot 0, as a segment outside the hours window is.
        const long slot = inWindow && i >= 1 && i <= Section.iSetX ? i : 0;
        // A fresh segment each time, so that fields a record does not supply cannot carry over
        // from the sounding before.
        s = CrxSegment{};
        ReadSegmentNames(in, s);
        ReadSegmentRecords(in, v, s);
        StoreHead(slot, s, v);
        // The body is read even for a segment bound for the spare slot or about to be dropped;
        // otherwise the reader would not stand at the start of the next segment.
        ReadSegmentBody(in, v, s);
        // A sounding without any level takes no place unless every segment is to be kept.
        if (!x.KeepEmptyX && s.PresLvl == 0 && s.WindLvl == 0) {
            // Gives the place back, so the next sounding overwrites the head already stored in
            // this slot.
            if (inWindow) i -= step;
            continue;
        }
        // Position.
        x.LatX(slot) = static_cast<float>(s.Lat);
        x.LonX(slot) = static_cast<float>(s.Lon);
        // Station coordinates carry a sign: south is negative and so is east, which makes 30
        // degrees east -30. LatX and LonX keep the file's unsigned use with the hemisphere letters
        // beside them.
        x.StnLatX(slot) = x.LatHemX(slot) == "S" ? -x.LatX(slot) : x.LatX(slot);
        x.StnLonX(slot) = x.LonHemX(slot) == "E" ? -x.LonX(slot) : x.LonX(slot);
        if (time) {
            // A time section has one place for all its profiles; the last segment stored here sets
            // it.
            x.TimeLatX = static_cast<float>(s.Lat);
            x.TimeLonX = static_cast<float>(s.Lon);
        } else {
            const double lat = x.LatHemX(slot) == "S" ? -s.Lat : s.Lat;
            const double lon = x.LonHemX(slot) == "E" ? -s.Lon : s.Lon;
            // A segment outside a zoomed view (slot 0) only passes its place on to the next.
            if (slot <= 1) {
                x.PosX(slot) = 0;
            } else {
                const float d = CoordinateCheck(static_cast<float>(lat), static_cast<float>(lon), static_cast<float>(prevLat),
                                                static_cast<float>(prevLon));
                if (d == kNoDistance) {
                    // Two soundings at one place: the section ends with the soundings before.
                    Section.iSetX = static_cast<int16_t>(slot - 1);
                    return;
                }
                // Positions add up along the section: legs of 120 and 80 put three soundings at 0,
                // 120 and 200.
                x.PosX(slot) = x.PosX(slot - 1) + d;
            }
            prevLat = lat;
            prevLon = lon;
        }
        StoreLevels(slot, s);
        if (s.PresLvl > 0) sum = vb::CLng(static_cast<double>(sum) + x.PRSx(slot, 1));
        StoreTail(slot, s, v);
        // The counter moves just for segments inside the window, and the rest of the file is left
        // unread once the window is full.
        if (x.WinCountX > 0 && inWindow && ++windowKept == x.WinCountX) break;
    }
    // A distance section takes the number of slots really filled: six segments of which one was
    // dropped give 5. A time section keeps the count it was opened with.
    const long n = time ? static_cast<long>(Section.iSetX) : i;
    // 5. A distance section holds the soundings stored.
    if (!time) Section.iSetX = static_cast<int16_t>(n);
    if (n >= 1) x.SNRFlag = x.SNRFlagX(1);

    // 6. The bottom of a time section: the highest surface pressure of its soundings.
    if (time) {
        // The sum is started afresh, because a time section gives a sounding without pressure
        // levels the standard-atmosphere pressure at its station's elevation.
        sum = 0;
        float highest = 0;
        for (long k = 1; k <= n; ++k) {
            const float p = x.PTLvlX(k) > 0 ? x.PRSx(k, 1) : static_cast<float>(StandardPressure(x.ElevXM(k), "METER"));
            highest = std::max(highest, p);
            sum = vb::CLng(static_cast<double>(sum) + p);
        }
        // Without any surface pressure the bottom falls back to 1050 mb.
        x.MaxSfcPrs = highest == 0 ? kNoSurfacePressure : highest;
        if (SectionView.TopPressure >= x.MaxSfcPrs) LowerSectionTop();
        x.MaxSfcPrsX = vb::CInt(x.MaxSfcPrs);
        // Copied back from the whole number, so the two forms of the bottom pressure agree
        // exactly.
        x.MaxSfcPrs = x.MaxSfcPrsX;
    }
    // 7.
    if (n > 0) x.MeanSfcPrsX = vb::CInt(static_cast<double>(sum) / static_cast<double>(n));
    LogCheck("CrossSection:LoadDataSet:600");

    // 8. The time axis.
    if (time && TimeAxis() == AxisOutcome::Abandoned) return;

    // 9. The wide skew-T shows any column some sounding has.
    const long kept = Section.iSetX;
    // These flags are raised and never lowered here, so one sounding with the data is enough for
    // the column to show.
    if (SectionView.WideSkewTOn)
        for (long k = 1; k <= kept; ++k) {
            if (x.OzoneFlagX(k)) Snd.OzoneFlag = -1;
            if (x.LiquidWaterFlagX(k)) Snd.LiquidWaterFlag = -1;
            if (x.VaporDensityFlagX(k)) Snd.VaporDensityFlag = -1;
            if (x.OmegaFlagX(k)) Snd.OmegaFlag = -1;
            if (x.WindWFlagX(k)) Snd.WindWFlag = -1;
        }
    // 10. A profile of vertical winds only.
    if (kept >= 1 && x.WindWFlagX(1)) {
        // Judged on the first sounding alone: a single level with a direction or speed other than
        // zero rules it out.
        bool still = true;
        for (long k = 1; k <= x.WindLvlX(1); ++k) still = still && x.DIRx(1, k) == 0 && x.SPDx(1, k) == 0;
        if (still) x.WindWOnly = -1;
    }
    // 11. The winds as read, before a quality threshold removes some.
    if (x.SNRFlag && x.MaxWindLvlX > 0) {
        x.snrWindLvl = x.MaxWindLvlX;
        x.HGTxAll.redim(kept, x.snrWindLvl);
        x.DIRxAll.redim(kept, x.snrWindLvl);
        x.SPDxAll.redim(kept, x.snrWindLvl);
        x.VVELxAll.redim(kept, x.snrWindLvl);
        for (long k = 1; k <= kept; ++k)
            for (long w = 1; w <= x.WindLvlX(k); ++w) {
                x.HGTxAll(k, w) = x.HGTx(k, w);
                x.DIRxAll(k, w) = vb::CInt(x.DIRx(k, w));
                x.SPDxAll(k, w) = x.SPDx(k, w);
                x.VVELxAll(k, w) = x.VVELx(k, w);
            }
    }
    LogCheck("CrossSection:LoadDataSet:999");
}

}  // namespace velt
