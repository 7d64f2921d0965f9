#include "analysis/LevelMerge.h"

#include <cmath>
#include <limits>
#include <unordered_set>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/LevelArrays.h"
#include "analysis/PressureWindPlaces.h"
#include "core/DiagnosticLog.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "platform/Prompts.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/LoadState.h"
#include "sounding/ProgressPanel.h"
#include "sounding/QuickFiles.h"

namespace velt {

namespace {

namespace st = platform::style;
namespace ans = platform::answer;

constexpr double kFoot = 0.3048;  // m
constexpr float kMaxWindSpeed = 500;  // knots

// Formats whose readers hand over some winds by pressure, by the names their readers give them:
// the two CARDS archives keep the winds of their temperature records so, and the CLASS and TASK
// readers the winds of lines without a GPS altitude.
bool ReportsWindsByPressure(const std::string& form) {
    static const char* const kForms[] = {"CARDS", "CARDS 6300", "CARDS 6200", "CODED",        "BOM",
                                         "MAPS",  "FSL",        "RUC",        "SHARP",        "WSI",
                                         "WXBRIEF", "Tephis",   "GSD",        "IGRA",         "CLASS",
                                         "Vaisala HiRes", "TASK"};
    for (const char* f : kForms)
        if (form == f) return true;
    return false;
}

bool PressureColumn(long c) { return Snd.ExtraSet(c) == "P"; }

void CopyPressureLevel(long k, long i) {
    auto& a = Analysis;
    a.AllPRS(k) = Snd.PRS(i);
    a.AllTMP(k) = Snd.TMP(i);
    a.AllDPT(k) = Snd.DPT(i);
    a.AllSatVapPrs(k) = a.SatVapPrs(i);
    a.AllVapPrs(k) = a.VapPrs(i);
    a.AllRH(k) = a.RHpct(i);
    a.AllMixRatio(k) = a.MixRatio(i);
    a.AllVirtTemp(k) = a.VirtTemp(i);
    a.AllDensity(k) = a.Density(i);
    a.AllDensityAlt(k) = a.DensityAlt(i);
    a.AllTheta(k) = a.Theta(i);
    a.AllThetaE(k) = a.ThetaE(i);
    a.AllThetaES(k) = a.ThetaES(i);
    a.AllLayerThick(k) = a.LayerThick(i);
    a.AllThetaV(k) = a.ThetaV(i);
    a.AllRefracN(k) = a.RefracN(i);
    a.AllRefracK(k) = a.RefracK(i);
    if (Snd.OzoneFlag) a.AllOZONE(k) = Snd.OZONE(i);
    if (Snd.LiquidWaterFlag) a.AllLIQW(k) = Snd.LIQW(i);
    if (Snd.VaporDensityFlag) a.AllVDEN(k) = Snd.VDEN(i);
    if (Snd.OmegaFlag) a.AllOMEGA(k) = Snd.OMEGA(i);
    for (long c = 1; c <= 3; ++c)
        if (!Snd.ExtraName(c).empty() && PressureColumn(c)) a.AllExtra(c)(k) = Snd.ExtraData(c)(i);
}

void CopyWindLevel(long k, long j, float wh) {
    auto& a = Analysis;
    a.LvlSpd(k) = Snd.SPD(j);
    a.LvlDir(k) = Snd.DIR(j);
    a.WindHgtFt(k) = wh;
    if (Snd.WindWFlag) a.AllVVEL(k) = Snd.VVEL(j);
    for (long c = 1; c <= 3; ++c)
        if (!Snd.ExtraName(c).empty() && !PressureColumn(c)) a.AllExtra(c)(k) = Snd.ExtraData(c)(j);
}

void ClearWindLevel(long k) {
    auto& a = Analysis;
    a.LvlSpd(k) = a.LvlDir(k) = a.WindHgtFt(k) = 0;
    if (Snd.WindWFlag) a.AllVVEL(k) = 0;
    for (long c = 1; c <= 3; ++c)
        if (!Snd.ExtraName(c).empty() && !PressureColumn(c)) a.AllExtra(c)(k) = -999;
}

// Walks both lists upward by height. A wind within the tolerance of a pressure level joins
// it (the pressure level's height wins); a wind lower than the merged level before it is
// dropped.
void Merge() {
    Progress.ProgressText = "Merging pressure && wind data levels . . .";
    StatusUpdate();
    const std::string& form = Snd.DataForm_s;
    const float tolerance = form == "FCST" || form == "RAW" || Load.FileFormat == "CODED" ? 100.0f : 10.0f;
    auto& HT = Snd.HT;
    const long np = Snd.PresLvl, nw = Snd.WindLvl;
    long i = 1, j = 1, k = 0;
    for (;;) {
        ++k;
        if (i > np && j > nw) {
            --k;
            break;
        }
        enum { PressureOnly, WindOnly, Combined } kind;
        float wh = 0;
        if (j > nw) {
            kind = PressureOnly;
        } else {
            wh = static_cast<float>((Snd.HGT(j) + Snd.ElevM) / kFoot);
            if (i <= np) {
                const float h = static_cast<float>(Analysis.LvlHgt(i));
                kind = std::fabs(h - wh) < tolerance ? Combined : (wh > h ? PressureOnly : WindOnly);
            } else {
                kind = WindOnly;
            }
        }
        if (kind == PressureOnly) {
            HT(k) = Analysis.LvlHgt(i);
            CopyPressureLevel(k, i);
            ++i;
        } else if (kind == WindOnly) {
            HT(k) = wh;
            CopyWindLevel(k, j, wh);
            ++j;
            if (HT(k) < HT(k - 1)) {
                // Dropped: the slot is taken again, and the wind must not linger in it.
                ClearWindLevel(k);
                --k;
            }
        } else {
            HT(k) = Analysis.LvlHgt(i);
            CopyPressureLevel(k, i);
            CopyWindLevel(k, j, wh);
            if (i == np && j == nw) break;
            ++i;
            ++j;
        }
    }
    Analysis.AllLvl = k;
}

// A wind a reader delivered by pressure, to be placed at its merged level; `opened` is the height
// of its first placement, NaN when this is that placement.
struct PressureWind {
    float prs, dir, spd;
    double opened;
};

// The reader's winds by pressure, as it delivered them.
std::vector<PressureWind> ReadersPressureWinds() {
    std::vector<PressureWind> w;
    for (long i = 1; i <= Snd.PresLvlX; ++i)
        w.push_back({Snd.PWindPRS(i), Snd.PWindDIR(i), Snd.PWindSPD(i), std::numeric_limits<double>::quiet_NaN()});
    return w;
}

// A later analysis: the wind levels an earlier one placed at the merged level of their pressure
// are taken out, to be placed again after this merge at that pressure's height as the profile now
// gives it; one whose pressure has no level now stays where it stood.
std::vector<PressureWind> LiftPlacedWinds() {
    std::vector<PressureWind> again;
    const std::vector<FoundPlace> found = TakePlaces(PlaceStep::AfterMerge);
    if (found.empty()) return again;
    std::unordered_set<float> levels;
    for (long i = 1; i <= Snd.PresLvl; ++i) levels.insert(Snd.PRS(i));
    std::vector<char> lifted(static_cast<std::size_t>(Snd.WindLvl) + 1, 0);
    for (const FoundPlace& f : found) {
        const auto& p = f.place;
        if (p.prs <= 0 || !levels.contains(p.prs)) {
            RememberPlace(PlaceStep::AfterMerge, p.prs, p.givenDir, p.givenSpd, p.opened, f.level);
            continue;
        }
        lifted[static_cast<std::size_t>(f.level)] = 1;
        again.push_back({p.prs, p.givenDir, p.givenSpd, p.opened});
    }
    if (again.empty()) return again;
    long kept = 0;
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        if (lifted[static_cast<std::size_t>(i)]) continue;
        ++kept;
        Snd.HGT(kept) = Snd.HGT(i);
        Snd.DIR(kept) = Snd.DIR(i);
        Snd.SPD(kept) = Snd.SPD(i);
    }
    Snd.WindLvl = static_cast<int16_t>(kept);
    return again;
}

// Winds a reader delivered by pressure become wind levels at the heights of their merged
// pressure levels.
void AddPressureReportedWinds(const std::vector<PressureWind>& winds) {
    auto& a = Analysis;
    const long cap = static_cast<long>(Snd.WindLvl) + Snd.PresLvl;
    Snd.HGT.redimPreserve(cap);
    Snd.DIR.redimPreserve(cap);
    Snd.SPD.redimPreserve(cap);
    for (const PressureWind& w : winds) {
        const float p = w.prs;
        long j = 0;
        for (long m = 1; m <= a.AllLvl && j == 0; ++m)
            if (p > 0 && a.AllPRS(m) > 0 && p == a.AllPRS(m)) j = m;
        if (j == 0) continue;
        a.LvlDir(j) = w.dir;
        a.LvlSpd(j) = w.spd;
        a.WindHgtFt(j) = static_cast<float>(Snd.HT(j));
        const double h = vb::RoundEven((Snd.HT(j) - Snd.ElevF) * kFoot);
        const int16_t d = vb::CInt(w.dir);
        const float s = w.spd;
        if (s == 0 && d == 0) continue;  // calm: no wind level
        if (Snd.WindLvl + 1 > cap) continue;
        ++Snd.WindLvl;
        Snd.HGT(Snd.WindLvl) = h;
        Snd.DIR(Snd.WindLvl) = d;
        Snd.SPD(Snd.WindLvl) = s;
        RememberPlace(PlaceStep::AfterMerge, p, w.dir, w.spd, std::isnan(w.opened) ? h : w.opened, Snd.WindLvl);
        if (Snd.WindLvl == 1) {
            LogCheck("VELTMATH:VeltCalc:410   HGT(WindLvl) =" + vb::Str(h));
            LogCheck("VELTMATH:VeltCalc:411   HT(j) =" + vb::Str(Snd.HT(j)));
            LogCheck("VELTMATH:VeltCalc:412   ElevF =" + vb::Str(Snd.ElevF));
        }
    }
    Snd.HGT.redimPreserve(Snd.WindLvl);
    Snd.DIR.redimPreserve(Snd.WindLvl);
    Snd.SPD.redimPreserve(Snd.WindLvl);
    SetProgressStep(26);
    // By rising height; equal heights keep their order. (The vertical wind stays where it is:
    // these formats carry none.)
    const long n = Snd.WindLvl;
    for (long p = 2; p <= n; ++p) {
        const double h = Snd.HGT(p);
        const int16_t d = Snd.DIR(p);
        const float s = Snd.SPD(p);
        long q = p - 1;
        for (; q >= 1 && Snd.HGT(q) > h; --q) {
            Snd.HGT(q + 1) = Snd.HGT(q);
            Snd.DIR(q + 1) = Snd.DIR(q);
            Snd.SPD(q + 1) = Snd.SPD(q);
        }
        Snd.HGT(q + 1) = h;
        Snd.DIR(q + 1) = d;
        Snd.SPD(q + 1) = s;
    }
}

// Adjacent wind levels with the same height, direction and speed keep the first.
void RemoveRepeatedWinds() {
    long kept = Snd.WindLvl >= 1 ? 1 : 0;
    for (long i = 2; i <= Snd.WindLvl; ++i) {
        if (Snd.HGT(i) == Snd.HGT(kept) && Snd.DIR(i) == Snd.DIR(kept) && Snd.SPD(i) == Snd.SPD(kept)) continue;
        ++kept;
        Snd.HGT(kept) = Snd.HGT(i);
        Snd.DIR(kept) = Snd.DIR(i);
        Snd.SPD(kept) = Snd.SPD(i);
    }
    Snd.WindLvl = static_cast<int16_t>(kept);
    if (Snd.WindLvl >= 1) {
        Snd.HGT.redimPreserve(Snd.WindLvl);
        Snd.DIR.redimPreserve(Snd.WindLvl);
        Snd.SPD.redimPreserve(Snd.WindLvl);
    }
}

// Each wind level finds the first merged level from where the last one matched that carries
// its direction and speed.
void LinkWindsToMergedLevels() {
    auto& a = Analysis;
    a.WindToAll.redim(Snd.WindLvl);
    a.WindHgtMSL.redim(Snd.WindLvl);
    a.AllToWind.redim(a.AllLvl);
    long s = 1;
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        bool found = false;
        for (long j = s; j <= a.AllLvl; ++j) {
            if (a.LvlDir(j) == Snd.DIR(i) && a.LvlSpd(j) == Snd.SPD(i)) {
                a.WindHgtMSL(i) = vb::CLng(Snd.HT(j));
                s = j + 1;
                a.WindToAll(i) = static_cast<int16_t>(j);
                a.AllToWind(j) = static_cast<int16_t>(i);
                found = true;
                break;
            }
        }
        if (s > a.AllLvl) break;
        // A match is a match even at 0 ft (a station at sea level): only an unmatched wind
        // takes the next merged level.
        if (!found) {
            a.WindHgtMSL(i) = vb::CLng(Snd.HT(s));
            a.WindToAll(i) = static_cast<int16_t>(s);
            a.AllToWind(s) = static_cast<int16_t>(i);
        }
    }
}

StageEnd CheckWindSpeeds() {
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        if (!(Snd.SPD(i) > kMaxWindSpeed)) continue;
        if (ChecksKeepTheirReasons()) {
            Words.StoredError = "Extremely high or bad wind data.";
        } else {
            const std::string para(vb::CrLf2);
            Words.MSG = "Warning . . .  " + Snd.VELTINFO + para + "Some wind speeds are greater than 500 knots." +
                        "\n" + "Unpredictable results may occur." + para + "   YES - Try processing data anyway." +
                        "\n" + "    NO - Use data editors to fix problem." + "\n" + "CANCEL - End processing this data.";
            const int answer = AnalysisBox(Words.MSG, st::Exclamation | st::YesNoCancel);
            if (answer == ans::Yes) return StageEnd::Continue;
            if (answer != ans::No) {
                Engine.RecalcMode = 0;
                Paths.DataFileName.clear();
                return StageEnd::CommonExit;
            }
            Words.ErrorMSG = std::string(word::Error);
            Words.MSG = std::string(word::QcProblem);
        }
        Engine.RecalcMode = 0;
        if (Modes.MultiFileRun) Words.ErrorFlag = -1;
        else Paths.DataFileName.clear();
        return StageEnd::CommonExit;
    }
    return StageEnd::Continue;
}

}  // namespace

StageEnd LevelMerge() {
    CalcCheck("300");
    const bool fresh = ReportsWindsByPressure(Snd.DataForm_s) && !Modes.DragEdit && Snd.PresLvlX >= 1;
    std::vector<PressureWind> again;
    if (fresh) ForgetPlaces(PlaceStep::AfterMerge);
    else if (PlacesWindsAgain()) again = LiftPlacedWinds();
    Merge();
    SetProgressStep(23);
    CalcCheck("400");
    SetCalcArrays(Analysis.AllLvl);
    Snd.HT.redimPreserve(Analysis.AllLvl);

    if (fresh) AddPressureReportedWinds(ReadersPressureWinds());
    else if (!again.empty()) AddPressureReportedWinds(again);
    // From here on the winds given by pressure are wind levels of the sounding: placed just now,
    // by the CSV preparation, or by the reader itself. Every later run on this sounding (a level
    // added or deleted, a wind edited, a refresh, an option changed) starts from the wind levels
    // as they stand, the user's changes included, and places each of them again where its
    // remembered place finds it, never a second time. A reader that fills them again (a reload,
    // a refit from the source) counts them anew.
    Snd.PresLvlX = 0;
    SetProgressStep(27);

    CalcCheck("450");
    DupeHeightChecker();
    RemoveRepeatedWinds();
    SetProgressStep(28);
    LinkWindsToMergedLevels();
    SetProgressStep(30);
    if (Modes.EncoderRun) return StageEnd::Return;
    const StageEnd end = CheckWindSpeeds();
    SetProgressStep(32);
    return end;
}

}  // namespace velt
