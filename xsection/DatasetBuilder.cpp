#include "xsection/DatasetBuilder.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "analysis/IcingTexts.h"
#include "analysis/LayerHelpers.h"
#include "analysis/LayerMeans.h"
#include "analysis/ProfileLookups.h"
#include "analysis/ShearWind.h"
#include "analysis/StandardAtmosphere.h"
#include "analysis/ThermalWindFronts.h"
#include "analysis/WindLookups.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "diagram/HodoFront.h"
#include "output/listings/LevelFinder.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/QuickFiles.h"
#include "xsection/CreateDialogModel.h"
#include "xsection/SectionState.h"

namespace velt {

namespace {

constexpr int16_t kMarked = 180;

// The thermal-wind front of the hodograph's quiet pass: the analysis the hodograph runs up to
// its frontal top, with the layer of the first interval class picked as the hodograph picks it
// automatically. Nothing is drawn (the hodograph's layout and table steps are left out for the
// run) and the hodograph's own pick, list and limits are given back, so that building a segment
// changes nothing the window shows. No front layer: top and base 0.
struct QuietFront {
    std::string type;
    long top = 0, base = 0;
};
QuietFront QuietFrontAnalysis() {
    const HodoFrontState keptFront = HodoFront;
    const FrontViewHooks keptView = FrontView;
    const float keptLimit = Cfg.MBLimit;
    const std::string keptMsg = Words.MSG;
    FrontView = {};
    QuietFront out;
    try {
        HodoFrontState& f = HodoFront;
        f.ThermalInterval = 1;
        f.FrontLayerPick = 0;
        HodoModeSet();
        HodoLimitLevel();
        Cfg.MBLimit = f.FrontTopMB;
        ThermalWind.HodoTopLevel = f.FrontTopMB;
        Words.MSG.clear();  // an automatic run
        ManualHodoFront();
        RestoreHodoWinds();
        ListFrontLayers(true);
        TakePickedFrontLayer();
        if (f.FrontPres1 != 0 || f.FrontPres2 != 0) out = {f.FrontKind_s, f.FrontPres1, f.FrontPres2};
    } catch (...) {
        RestoreHodoWinds();
        HodoFront = keptFront;
        FrontView = keptView;
        Cfg.MBLimit = keptLimit;
        Words.MSG = keptMsg;
        throw;
    }
    HodoFront = keptFront;
    FrontView = keptView;
    Cfg.MBLimit = keptLimit;
    Words.MSG = keptMsg;
    return out;
}

// The Soundingram's wind-shear profile of the sounding, in 1000-ft layers (MSG "x-Section"),
// as the dataset's shear rows.
std::vector<CrxShearRow> SectionShearRows() {
    Words.MSG = "x-Section";
    ShearWind();
    std::vector<CrxShearRow> rows;
    for (long i = 1; i <= Shear.ShearCount; ++i) rows.push_back({Shear.ShearHgt(i), Analysis.ShearLvl(i)});
    return rows;
}

// Marks p = from..to with `value`, both bounds clipped to the rows 0..n that exist.
void Mark(std::vector<int16_t>& marker, long from, long to, int16_t value) {
    const long n = static_cast<long>(marker.size()) - 1;
    from = std::clamp(from, 0L, n);
    to = std::clamp(to, 0L, n);
    for (long p = from; p <= to; ++p) marker[static_cast<std::size_t>(p)] = value;
}

long TableCount(const vb::Array2<float>& t, long column) {
    if (!t.allocated() || t.ubound(2) < column) return 0;
    return std::clamp(static_cast<long>(vb::CInt(t(0, 0))), 0L, t.ubound(1));
}

// Sets `value` to -32000 when it is the analysis's missing marker.
float Missing(float value, float marker) { return value == marker ? static_cast<float>(kMeteoMissing) : value; }
float ZeroWhenMissing(float value) { return value == -999.0f ? 0.0f : value; }

template <class T>
T At(const vb::Array<T>& a, long i, T otherwise) {
    return a.allocated() && i >= a.lbound() && i <= a.ubound() ? a(i) : otherwise;
}

std::string MergedText(const vb::Array<std::string>& a, long j) { return At(a, j, std::string()); }

// The first merged level of each pressure, found once for every pressure level of a segment.
class MergedLevels {
public:
    MergedLevels() {
        for (long j = 1; j <= Analysis.AllLvl; ++j) {
            const float p = At(Analysis.AllPRS, j, 0.0f);
            if (p == p) first_.try_emplace(p + 0.0f, j);  // 0 and -0 are one pressure
        }
    }
    // The first merged level whose pressure is p; 0 when none is (a pressure that is no number
    // equals none).
    long of(float p) const {
        if (p != p) return 0;
        const auto at = first_.find(p + 0.0f);
        return at == first_.end() ? 0 : at->second;
    }

private:
    std::unordered_map<float, long> first_;
};

float RoundIn(vb::Array<float>& a, long i, int decimals) {
    if (!a.allocated() || i > a.ubound()) return 0;
    a(i) = static_cast<float>(vb::RoundAsFormatted(a(i), decimals));
    return a(i);
}

CrxLevel Level(long i, const MergedLevels& merged) {
    AnalysisResults& a = velt::Analysis;
    CrxLevel l;
    // Rounded in place as they are written.
    l.PRS = Snd.PRS(i);
    l.TMP = Snd.TMP(i);
    l.DPT = Snd.DPT(i);
    l.RHpct = RoundIn(a.RHpct, i, 3);
    l.RHice = RoundIn(a.RHicePct, i, 3);
    l.MixRatio = RoundIn(a.MixRatio, i, 6);
    l.AbsHumidity = RoundIn(a.AbsHum, i, 3);
    l.Theta = RoundIn(a.Theta, i, 1);
    l.ThetaE = RoundIn(a.ThetaE, i, 1);
    l.ThetaEice = RoundIn(a.ThetaEice, i, 1);
    // The theta-e difference of the level: its theta-e lapse to the level above.
    l.dThetaE = RoundIn(a.ThetaELapse, i, 1);
    l.WetBulbT = RoundIn(a.WetBulbT, i, 1);
    l.VirtTemp = RoundIn(a.VirtTemp, i, 1);
    l.ThetaV = RoundIn(a.ThetaV, i, 1);
    l.RefracN = RoundIn(a.RefracN, i, 1);
    l.RefracK = At(a.RefracK, i, int16_t{0});
    l.PVU = RoundIn(a.PVU, i, 2);
    // LvlHgt holds feet, the standard atmosphere metres.
    l.DValue = static_cast<float>(vb::RoundAsFormatted(At(a.LvlHgt, i, 0) * kFeetToMetres - GPM(l.PRS, 0), 1));
    l.Density = static_cast<float>(vb::CInt(At(a.Density, i, 0.0f) * 100.0) / 100.0);
    l.LWC = At(a.LWC, i, 0.0f);
    l.OZONE = Snd.OzoneFlag ? At(Snd.OZONE, i, 0.0f) : -1.0f;
    l.LIQW = Snd.LiquidWaterFlag ? At(Snd.LIQW, i, 0.0f) : -1.0f;
    l.VDEN = Snd.VaporDensityFlag ? At(Snd.VDEN, i, 0.0f) : -1.0f;
    l.OMEGA = Snd.OmegaFlag ? At(Snd.OMEGA, i, 0.0f) : 0.0f;
    l.CBI = l.DPT != kMissingDewPoint ? CBIcalc(l.TMP, l.DPT) : 0;
    // The high-level turbulence layer the level lies in (top and bottom pressures included):
    // the first of the analysis' layers that holds it.
    for (long r = 1; r <= (a.HiTurbCat_s.allocated() ? a.HiTurbCat_s.ubound() : 0); ++r)
        if (At(a.HiTurbTop, r, 0.0f) <= l.PRS && l.PRS <= At(a.HiTurbBot, r, 0.0f)) {
            l.Turbulence = a.HiTurbCat_s(r);
            break;
        }

    const long j = merged.of(l.PRS);
    if (j == 0) {
        // No merged level carries this pressure: the fields taken there say "no value".
        l.Water = -999;
        l.RiLvl = -999;
        return l;
    }
    l.Water = static_cast<float>(vb::RoundAsFormatted(At(a.Water, j, 0.0f), 4));
    l.RiLvl = static_cast<float>(vb::RoundAsFormatted(At(a.RiLvl, j, 0.0f), 1));
    const std::string bolt = MergedText(a.BOLTcat_s, j);
    l.Cloud = bolt.empty() ? std::string() : vb::Right(bolt, 3);

    std::string ice = Ice(j).IceIntensityText;
    if (Pgm.IceType == 2) ice = IceVELT(j).IceIntensityText;
    l.Icing = vb::Trim(ice);

    const float t = At(a.AllTMP, j, 0.0f);
    const double ht = At(Snd.HT, j, 0.0);
    const std::string c = vb::Left(bolt, 2);
    const bool cloud = c == "CB" || c == "CU" || c == "SC" || c == "AC";
    l.Lightning = cloud && std::fabs(t) <= 8 && ht - Snd.ElevF >= 3000 ? 1 : 0;
    const float contrail = At(a.ContrailLvl, j, kMissingDewPoint);
    l.Contrail = contrail != kMissingDewPoint && t <= contrail ? 1 : 0;

    if (j > 1 && At(a.AllDPT, j, kMissingDewPoint) < kMissingDewPoint) {
        for (long k = j - 1; k >= 1; --k) {
            if (At(a.AllPRS, k, 0.0f) > 0 && At(a.AllDPT, k, kMissingDewPoint) != kMissingDewPoint) {
                Words.MSG.clear();
                Duct(j, k, "");
                l.Duct = Words.MSG == "yes" ? 1 : 0;
                break;
            }
        }
    }
    return l;
}

// The 85 meteogram values, slot 66 left out.
void Meteogram(CrxSegment& s) {
    const AnalysisResults& a = velt::Analysis;
    auto& m = s.Meteo;
    m.fill(0);
    m[1] = Missing(a.LR700500, 9999);
    m[2] = Missing(a.BoydenIdx, -999);
    m[3] = a.BRN;
    m[4] = a.BRNshear;
    m[5] = Missing(a.CAPval, -999);
    m[6] = a.CAPEplus;
    m[7] = a.CravenIdx;
    m[8] = Missing(a.CT, 9999);
    m[9] = a.DCAPE;
    m[10] = a.EHI;
    m[11] = a.HailVal;
    m[12] = Missing(a.HumIdx, -999);
    m[13] = Missing(a.HMIval, -999);
    m[14] = Missing(a.JI, 9999);
    m[15] = Missing(a.KI, 9999);
    m[16] = Missing(a.KOval, 9999);
    m[17] = Missing(static_cast<float>(a.LIval), 99999);
    m[18] = Missing(a.MDPI, -999);
    m[19] = a.NCAPE;
    m[20] = Missing(a.SumTT, -999);
    m[21] = a.SCP;
    m[22] = Missing(a.TSTMseverity, 9999);
    m[23] = Missing(a.SHIP, -999);
    m[24] = Missing(a.SI, 9999);
    m[25] = Missing(a.SRH3km, 99999);
    m[26] = Missing(a.STP, -999);
    m[27] = Missing(a.SWEATval, -999);
    m[28] = a.T2Gust;
    m[29] = Missing(a.TI, -999);
    m[30] = Missing(a.TQ, 9999);
    m[31] = Missing(a.TT, -999);
    m[32] = a.VGP;
    m[33] = Missing(a.VT, 9999);
    m[34] = a.WindEXval;
    m[35] = Missing(static_cast<float>(a.WMSI), -999);
    const bool levels = Snd.PresLvl > 0;
    m[36] = levels ? Snd.TMP(1) : kMeteoMissing;
    const int16_t tops[3] = {850, 700, 500};
    for (int k = 0; k < 3; ++k) {
        const double metres = Thickness(1000, tops[k]).metres;
        m[static_cast<std::size_t>(37 + k)] = metres == 0 ? kMeteoMissing : static_cast<float>(metres);
    }
    m[40] = a.CCLprs == 0 ? kMeteoMissing : a.ConvTemp;
    m[41] = Missing(a.DownRushT, 9999);
    m[42] = Missing(a.FogPoint, -999);
    m[43] = static_cast<float>(vb::Sqr(2.0 * a.CAPEplus) / kKnotsToMetresPerSecond);
    m[44] = Missing(a.MeanRH, -999);
    m[45] = levels ? At(a.RHpct, 1, 0.0f) * 100 : kMeteoMissing;
    m[46] = levels ? a.HainesIndex : kMeteoMissing;
    m[47] = a.MixHgt == -999 ? 0.0f : static_cast<float>((a.MixHgt - Snd.ElevF) * kFeetToMetres);
    m[48] = ZeroWhenMissing(a.VentIndexVal);
    m[49] = ZeroWhenMissing(a.WSpout1);
    m[50] = Missing(static_cast<float>(a.Ceiling), -999);
    m[51] = a.T1Gust;
    m[52] = Snd.WindLvl > 0 ? Snd.SPD(1) : 0.0f;
    // No analysis gives the low-level wind shear as a percentage: the slot stays 0.
    m[53] = 0;
    m[54] = Missing(a.FogDisTmp, -999);
    m[55] = Missing(a.FogFSI, -999);
    m[56] = Missing(a.FogThreat, -999);
    m[57] = Missing(a.InvDisTmp, -999);
    m[58] = Missing(a.T850, 9999);
    m[59] = Missing(a.VPM, -999);
    m[60] = At(a.Water, 0, 0.0f);
    m[61] = Snd.WindLvl > 0 ? Snd.DIR(1) : -999.0f;
    m[62] = m[63] = -999;
    if (Snd.WindLvl > 0) {
        int16_t dir = 0;
        float spd = 0;
        double height = 0;
        GetWIND(0, 1000, dir, spd, height, "");
        if (spd != kNoWindSpd && dir != kNoWindDir) {
            m[62] = spd;
            m[63] = dir;
        }
    }
    m[64] = a.FogAdvect;
    m[65] = a.FogRadiat;
    m[67] = 0;
    m[68] = std::fabs(a.CINval);
    m[69] = a.CeilingTmp;
    // A sounding without a surface dew point has no surface dew point nor depression to show:
    // the missing dew point (999.9) would otherwise be drawn as data.
    const bool dewPoint = levels && Snd.DPT(1) != kMissingDewPoint;
    m[70] = dewPoint ? Snd.DPT(1) : -999.0f;
    m[71] = dewPoint && Snd.DPT(1) != -999.0f ? Snd.TMP(1) - Snd.DPT(1) : -999.0f;
    m[72] = a.IWV;
    m[73] = a.LWP;
    m[74] = Snd.Scalar(1);
    m[75] = Snd.Scalar(2);
    m[76] = a.HeatBurst;
    for (int k = 3; k <= 6; ++k) m[static_cast<std::size_t>(74 + k)] = Snd.Scalar(k);
    m[81] = ZeroWhenMissing(a.WSpout2);
    m[82] = Missing(a.VTP, -999);
    m[83] = Missing(a.FroudeNo, -999);
    m[84] = a.FloodIdx;
    m[85] = a.TornadoTC;
    m[86] = a.WSpout3;
}

// A radiometer composite file names its profiles' date-times in its file name.
bool RadiometerComposite() { return Snd.DataForm_s == "Radiometric/Composite"; }

}  // namespace

std::string SegmentFileName(long n) { return Paths.DriveUser + "XSectionFile" + std::to_string(n) + ".txt"; }

CrxSegment BuildSegment(double timeValue) {
    CrxSegment s;
    DupeHeightChecker();

    // Steps 4 to 6: the per-millibar markers of inversions, the front and fog layers.
    long n = 0;
    std::vector<int16_t> inversion, front, fog;
    if (Snd.PresLvl > 0) {
        n = Analysis.CAPEmb.allocated() ? Analysis.CAPEmb.ubound() : 0;
        inversion.assign(static_cast<std::size_t>(n + 1), 0);
        front = fog = inversion;
        const auto& inv = Analysis.XInversions;
        for (long r = 1, count = TableCount(inv, 5); r <= count; ++r) {
            const int16_t kind = vb::CInt(inv(r, 3));
            if (kind != 2 && kind != 3) continue;
            Mark(inversion, vb::CInt(inv(r, 1)), vb::CInt(inv(r, 5)), kind == 2 ? kMarked : -kMarked);
        }
        const QuietFront f = QuietFrontAnalysis();
        if (f.top != 0 || f.base != 0) Mark(front, f.top, f.base, f.type == "Warm" ? kMarked : -kMarked);
        const auto& fogs = Analysis.FogLayerTable;
        for (long r = 1, count = TableCount(fogs, 4); r <= count; ++r)
            Mark(fog, vb::CInt(fogs(r, 1)), vb::CInt(fogs(r, 4)), kMarked);
    }

    // Steps 7 to 9: the name, the shear profile, the date-time of the information line.
    s.Name = Load.SourceFileName.empty() ? Snd.VELTNAME : Load.SourceFileName;
    const std::vector<CrxShearRow> shear = SectionShearRows();
    std::string& info = Snd.VELTINFO;
    const std::string& dtg = Snd.SoundingDTG2;
    if (Snd.DataForm_s == "GSD" && !dtg.empty()) {
        const long p = vb::InStrRev(info, ":");
        if (p > 10) info = vb::Left(info, p - 1) + " " + dtg;
    } else if ((Snd.DataForm_s == "CSV" || Snd.DataForm_s == "HALO/Wind") && !dtg.empty() &&
               vb::InStr(info, "DTG: ") == 0 && vb::InStr(info, "Date/Time: ") == 0) {
        info += " // " + dtg;
    }

    // Records A to D.
    s.DataForm = Snd.DataForm_s;
    s.Info = info;
    s.Composite = RadiometerComposite();
    s.PresLvl = Snd.PresLvl;
    s.WindLvl = Snd.WindLvl;
    s.AllLvl = Analysis.AllLvl;
    s.ElevM = Snd.ElevM;
    s.AxisValue = timeValue;
    s.Lat = Snd.LatDM;
    s.LatHem = Snd.LatHem;
    s.Lon = Snd.LonDM;
    s.LonHem = Snd.LonHem;
    s.OzoneUnit = Snd.OzoneUnitName;
    s.MillibarRows = n;
    s.Ozone = Snd.OzoneFlag != 0;
    s.LiquidWater = Snd.LiquidWaterFlag != 0;
    s.VaporDensity = Snd.VaporDensityFlag != 0;
    s.Omega = Snd.OmegaFlag != 0;
    s.VerticalWind = Snd.WindWFlag != 0;
    s.SNR = Snd.SNRFlag != 0;
    s.Backscatter = Snd.BackscatterFlag != 0;
    s.SNRName = Snd.SNRWord;
    s.ShearRows = static_cast<long>(shear.size());
    for (int k = 1; k <= 3; ++k) {
        s.ExtraName[static_cast<std::size_t>(k)] = Snd.ExtraName(k);
        s.ExtraSet[static_cast<std::size_t>(k)] = Snd.ExtraSet(k);
        s.ExtraUnit[static_cast<std::size_t>(k)] = Snd.ExtraUnit(k);
    }
    for (int k = 1; k <= 6; ++k) {
        s.UserIdxName[static_cast<std::size_t>(k)] = Snd.ScalarName(k);
        s.UserIdxUnit[static_cast<std::size_t>(k)] = Snd.ScalarUnit(k);
    }
    // The weather and fog groups of the sounding's METAR-style line (empty while the cloud and
    // precipitation scheme is off or found none).
    s.PrecipCode = Analysis.MetarWxText;
    s.FogCode = Analysis.MetarFogText;

    // The levels.
    const MergedLevels merged;
    for (long i = 1; i <= Snd.PresLvl; ++i) s.Levels.push_back(Level(i, merged));
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        // The height is rounded in place. A height that is no number (an empty item of its
        // source) is written as the ground, 0, so that the item stays readable.
        double& h = Snd.HGT(i);
        h = std::isfinite(h) ? vb::RoundAsFormatted(h, 0) : 0.0;
        CrxWind w;
        w.HGT = h;
        w.DIR = Snd.DIR(i);
        w.SPD = Snd.SPD(i);
        w.VVEL = Snd.WindWFlag ? At(Snd.VVEL, i, 0.0f) : 0.0f;
        w.SNR = Snd.SNRFlag ? At(Snd.SNR, i, 0.0f) : 0.0f;
        w.Backscatter = Snd.BackscatterFlag ? At(Snd.BACKSCAT, i, 0.0f) : 0.0f;
        s.Winds.push_back(w);
    }
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        CrxMerged m;
        m.HT = vb::CLng(At(Snd.HT, i, 0.0));
        m.CAT = MergedText(Analysis.CATcat_s, i);
        m.WAVE = MergedText(Analysis.WAVEcat_s, i);
        m.LLWS = MergedText(Analysis.LLWScat_s, i);
        s.Merged.push_back(m);
    }

    // The tail.
    if (Analysis.AllLvl > 0) {
        for (std::size_t k = 0; k < kDatasetPressures.size(); ++k) s.StandardHeights[k] = GetHeight(kDatasetPressures[k]);
        const AnalysisResults& a = velt::Analysis;
        s.TropoPrs = a.TropoLvl == 0 ? 0 : vb::CInt(Snd.PRS(a.TropoLvl));
        s.CCLPrs = vb::CInt(a.CCLprs);
        s.LFCPrs = vb::CInt(a.LFCprs);
        s.LCLPrs = vb::CInt(a.LCLprs);
        s.Convective = Snd.PresLvl > 0 && Snd.TMP(1) >= a.ConvTemp ? 1 : -1;
        s.MixPrs = vb::CInt(a.MixPrs);
    }
    for (long p = 1; p <= n; ++p)
        s.Millibars.push_back({Analysis.CAPEmb(p), inversion[static_cast<std::size_t>(p)],
                               front[static_cast<std::size_t>(p)], fog[static_cast<std::size_t>(p)]});
    s.Shear = shear;
    for (int k = 1; k <= 3; ++k) {
        const long count = UserColumnLength(s, k);
        for (long i = 1; i <= count; ++i) s.UserColumns[static_cast<std::size_t>(k)].push_back(Snd.ExtraData(k)(i));
    }
    Meteogram(s);
    return s;
}

void CreateDataFile(int16_t inSetX, int32_t inputTime) {
    WHATSUB("CreateDataFile");
    SectionWords& x = Section;
    // Step 1: which segment this is.
    const bool counted = inSetX == -999;
    if (x.AppendFile) {
        x.iSetX = inSetX;
    } else if (counted) {
    } else if (x.AppendMode) {
        if (x.MaxSoundings == 0) SizeCoordArrays();
        x.iSetX = x.ij;
        if (x.ij == 1) SizeCoordArrays();
    } else {
        if (Modes.MergeMode) SizeCoordArrays();
        if (x.iSetX >= x.MaxSoundings) {
            Words.MSG = "ERROR";
            if (x.iSetX == x.MaxSoundings) XDialog.cmdADD.Enabled = false;
            return;
        }
        x.iSetX += 1;
    }

    const CrxSegment s = BuildSegment(x.AppendFile ? static_cast<double>(inputTime) : 0.0);
    if (!x.AppendFile && !counted) {
        const long n = x.iSetX;
        x.LatX(n) = static_cast<float>(Snd.LatDM);
        x.LonX(n) = static_cast<float>(Snd.LonDM);
        x.LatHemX(n) = Snd.LatHem;
        x.LonHemX(n) = Snd.LonHem;
    }
    vb::ItemWriter out;
    WriteSegment(out, s);
    out.save(SegmentFileName(x.iSetX));

    if (x.AppendFile || x.AppendMode) return;
    if (x.iSetX == x.MaxSoundings) XDialog.cmdADD.Enabled = false;
}

}  // namespace velt
