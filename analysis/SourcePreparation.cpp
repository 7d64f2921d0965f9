#include "analysis/SourcePreparation.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "analysis/EngineState.h"
#include "analysis/LayerHelpers.h"
#include "analysis/PressureWindPlaces.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLookups.h"
#include "core/DrawState.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SnrValue.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kFoot = 0.3048;  // m

// Winds reported at a pressure level get the height of that level (metres above ground): the
// first pressure level of that pressure, found in a table of the levels made once.
void HeightsOfPressureWinds(long n) {
    if (Snd.VSFLoaded || Modes.XSoundingMode) return;
    if (Snd.WindLvl > 0 && Snd.WindLvl < Snd.PresLvl) Snd.HGT.redimPreserve(Snd.PresLvl);
    if (n < 1) return;
    std::unordered_map<double, long> firstLevel;
    firstLevel.reserve(static_cast<std::size_t>(std::max<long>(Snd.PresLvl, 0)));
    for (long j = 1; j <= Snd.PresLvl; ++j) firstLevel.try_emplace(static_cast<double>(Snd.PRS(j)), j);
    for (long i = 1; i <= n; ++i) {
        const auto at = firstLevel.find(Snd.HT(i));
        if (at == firstLevel.end()) continue;
        Snd.HGT(i) = (Analysis.LvlHgt(at->second) - Snd.ElevF) * kFoot;
    }
}

// Coded data can report one wind both by height and by pressure: the height-based copy goes,
// the pressure-based one is merged later.
void RemovePressureWindDuplicates() {
    for (long i = 1; i <= Snd.PresLvlX; ++i) {
        const double p = vb::RoundEven(Snd.PWindPRS(i));
        for (long j = 1; j <= Snd.WindLvl; ++j) {
            if (vb::RoundEven(GetPRESS(Snd.HGT(j) + Snd.ElevM)) != p) continue;
            for (long k = j; k < Snd.WindLvl; ++k) {
                Snd.DIR(k) = Snd.DIR(k + 1);
                Snd.SPD(k) = Snd.SPD(k + 1);
                Snd.HGT(k) = Snd.HGT(k + 1);
            }
            --Snd.WindLvl;
            Snd.WindLvlBase = Snd.WindLvl;
            break;
        }
    }
}

// The merged-level copies of the optional columns and user columns, sized for k levels.
void SizeMergedColumns(long k) {
    auto& a = Analysis;
    auto column = [k](int16_t flag, vb::Array<float>& copy, vb::Array<float>& source, long count) {
        if (!flag) return;
        copy.redim(k);
        if (!source.allocated() || source.ubound() < count) source.redimPreserve(count);
    };
    column(Snd.OzoneFlag, a.AllOZONE, Snd.OZONE, Snd.PresLvl);
    column(Snd.LiquidWaterFlag, a.AllLIQW, Snd.LIQW, Snd.PresLvl);
    column(Snd.VaporDensityFlag, a.AllVDEN, Snd.VDEN, Snd.PresLvl);
    column(Snd.WindWFlag, a.AllVVEL, Snd.VVEL, Snd.WindLvl);
    column(Snd.OmegaFlag, a.AllOMEGA, Snd.OMEGA, Snd.PresLvl);
    for (long c = 1; c <= 3; ++c) {
        if (Snd.ExtraName(c).empty()) continue;
        a.AllExtra(c).redim(k);
        for (long i = 1; i <= k; ++i) a.AllExtra(c)(i) = -999;
    }
}

// Height (feet above mean sea level) of pressure p within the layer j..j+1, linear in p.
double LayerHeight(long j, double p) {
    const auto& Z = Analysis.LvlHgt;
    return Z(j) + (Snd.PRS(j) - p) / (Snd.PRS(j) - Snd.PRS(j + 1)) * (static_cast<double>(Z(j + 1)) - Z(j));
}

// Metres above ground of a height in feet above mean sea level, whole.
double AboveGround(double heightFt) { return vb::RoundEven((heightFt - Snd.ElevF) * kFoot); }

void AppendWind(double heightFt, long i) {
    ++Snd.WindLvl;
    Snd.HGT(Snd.WindLvl) = AboveGround(heightFt);
    Snd.DIR(Snd.WindLvl) = vb::CInt(Snd.PWindDIR(i));
    Snd.SPD(Snd.WindLvl) = Snd.PWindSPD(i);
    RememberPlace(PlaceStep::ByLayer, Snd.PWindPRS(i), Snd.PWindDIR(i), Snd.PWindSPD(i), Snd.HGT(Snd.WindLvl),
                  Snd.WindLvl);
}

// The height of pressure p on the profile (feet above mean sea level): within the first layer
// that holds it, the top level's at the top pressure; none outside the profile.
std::optional<double> ProfileHeight(double p) {
    for (long j = 1; j <= Snd.PresLvl - 1; ++j)
        if (Snd.PRS(j) >= p && p > Snd.PRS(j + 1)) return LayerHeight(j, p);
    if (Snd.PresLvl >= 2 && p == Snd.PRS(Snd.PresLvl)) return LayerHeight(Snd.PresLvl - 1, p);
    return std::nullopt;
}

// A later analysis of a CSV sounding: each wind placed by its pressure within its layer stands
// again at its pressure's height on the profile as it now is; outside the profile it stays.
void CsvWindsByPressureAgain() {
    for (const FoundPlace& f : TakePlaces(PlaceStep::ByLayer)) {
        const auto& p = f.place;
        if (const std::optional<double> y = ProfileHeight(p.prs)) Snd.HGT(f.level) = AboveGround(*y);
        RememberPlace(PlaceStep::ByLayer, p.prs, p.givenDir, p.givenSpd, p.opened, f.level);
    }
}

// A later analysis: the wind levels whose pressure the reader gave beside them get it in HT
// again, so that they are placed as the first analysis placed them; the first placement's height
// of each, by wind level.
std::vector<double> LevelPressuresAgain() {
    std::vector<double> opened;
    const std::vector<FoundPlace> found = TakePlaces(PlaceStep::ByLevelPressure);
    if (found.empty()) return opened;
    Snd.HT.redim(Snd.WindLvl);
    opened.assign(static_cast<std::size_t>(Snd.WindLvl) + 1, 0.0);
    for (const FoundPlace& f : found) {
        Snd.HT(f.level) = f.place.prs;
        opened[static_cast<std::size_t>(f.level)] = f.place.opened;
    }
    return opened;
}

// The wind levels with their pressure in HT, as placed now; `opened` empty on the first analysis.
void RememberLevelPressures(const std::vector<double>& opened) {
    const long m = std::min<long>(Snd.HT.ubound(), Snd.WindLvl);
    for (long i = 1; i <= m; ++i) {
        if (!(Snd.HT(i) > 0)) continue;
        const double first = opened.empty() ? Snd.HGT(i) : opened[static_cast<std::size_t>(i)];
        RememberPlace(PlaceStep::ByLevelPressure, static_cast<float>(Snd.HT(i)), Snd.DIR(i), Snd.SPD(i), first, i);
    }
}

// CSV files may give their winds by pressure: each becomes a wind level at the height of its
// pressure on the profile.
void CsvWindsByPressure() {
    // Room for the winds already read as well: a file with both kinds keeps all of them.
    const long room = Snd.WindLvl + Snd.PresLvlX;
    Snd.HGT.redimPreserve(room);
    Snd.DIR.redimPreserve(room);
    Snd.SPD.redimPreserve(room);
    for (long i = 1; i <= Snd.PresLvlX; ++i) {
        const double p = Snd.PWindPRS(i);
        for (long j = 1; j <= Snd.PresLvl - 1; ++j) {
            if (Snd.PRS(j) >= p && p > Snd.PRS(j + 1)) {
                AppendWind(LayerHeight(j, p), i);
                break;
            }
        }
    }
    // The top pressure lies in no layer; it takes the top layer's height.
    if (Snd.WindLvl == Snd.PresLvl - 1) {
        const long i = Snd.WindLvl + 1;
        AppendWind(LayerHeight(Snd.PresLvl - 1, Snd.PWindPRS(i)), i);
    }
}

}  // namespace

void LidarQualityFilter() {
    const long n = Snd.LidarLvl;
    if (Snd.SNRData != -1 || n < 2) return;
    Snd.HGT.redim(n);
    Snd.DIR.redim(n);
    Snd.SPD.redim(n);
    Snd.VVEL.redim(n);
    const bool larger = Snd.SNRWord == "SNR";  // signal-to-noise: larger is better
    long k = 0;
    for (long i = 1; i <= n; ++i) {
        const float q = Snd.LidarSNR(i);
        if (i == 1 || (larger ? q >= Snr.SNRvalue : q <= Snr.SNRvalue)) {
            ++k;
            Snd.HGT(k) = Snd.LidarHGT(i);
            Snd.DIR(k) = Snd.LidarDIR(i);
            Snd.SPD(k) = Snd.LidarSPD(i);
            Snd.VVEL(k) = Snd.LidarVVEL(i);
        }
    }
    Snd.WindLvl = static_cast<int16_t>(n);
    if (k < n) {
        Snd.WindLvl = static_cast<int16_t>(k);
        Snd.HGT.redimPreserve(k);
        Snd.DIR.redimPreserve(k);
        Snd.SPD.redimPreserve(k);
        Snd.VVEL.redimPreserve(k);
    }
}

StageEnd PrepareWindLevels() {
    if (Engine.RecalcMode == 15) {
        Engine.RecalcMode = 0;
        return StageEnd::Return;
    }
    SetProgressStep(10);
    const std::string& form = Snd.DataForm_s;
    if (Snd.WindLvl > 0 && form != "Leosphere/FIXED.csv" && form != "HALO/Stare" &&
        vb::Left(form, 19) != "Leosphere/DBS_Winds" && Snd.DIR(1) == 0) {
        Snd.DIR(1) = 360;  // a calm surface wind is written 360 at 0
        Snd.SPD(1) = 0;
    }
    if (Modes.DragEdit || (Modes.CompareMode && Draw.PrintFlag)) {
        Snd.PresLvlX = 0;
        Snd.Europe = 0;
    }
    // HT carries a reader's wind pressures only until the first merge of this sounding writes
    // the merged heights into it; a later run must not read those heights as pressures, and
    // takes them from the places the first run remembered instead. IGRA winds keep theirs
    // without any wind on a temperature level too: they give the heights.
    const bool igra = form == "IGRA";
    const bool fresh = !((Snd.PresLvlX == 0 && Snd.Europe == 0 && !igra) || Modes.MiniSoundingMode ||
                         Modes.SilentRun || Analysis.AllLvl > 0);
    std::vector<double> opened;
    if (fresh) {
        ForgetPlaces(PlaceStep::ByLevelPressure);
    } else {
        Snd.HT.redim(0);
        if (PlacesWindsAgain()) opened = LevelPressuresAgain();
    }
    const bool placing = fresh || !opened.empty();
    SetProgressStep(12);
    HeightsOfPressureWinds(Snd.HT.ubound());

    SetProgressStep(15);
    CalcCheck("250");
    const long m = Snd.HT.ubound();
    CalcCheck([&] { return "251   jj =" + vb::Str(static_cast<int>(m)); });
    const bool alongProfile = (form == "CODED" || igra) && !Modes.SoaringActive && Snd.PresLvl > 1 && m > 0;
    if (alongProfile) {
        // Coded and IGRA heights follow the temperature profile between the pressure levels (an
        // IGRA reader can give a wind between two levels only the standard atmosphere's height,
        // which puts an upper wind a few mb off its own pressure).
        for (long i = 1; i <= Snd.WindLvl && i <= m; ++i)
            if (Snd.HT(i) > 0) Snd.HGT(i) = IntervalCalc(Snd.HT(i)).height * kFoot - Snd.ElevM;
    }
    if (placing) RememberLevelPressures(opened);
    // Winds given by height alone keep theirs: the order by height is made again.
    if (alongProfile && igra) SortWinds();
    CalcCheck([] { return "252   PresLvlX =" + vb::Str(Snd.PresLvlX); });
    CalcCheck([&] { return "253   DataForm$ = " + form; });
    // An IGRA reader gives the wind of a temperature level by pressure only, so there is no
    // height copy to remove; a removal by whole mb would take a neighbour's wind instead (31.1
    // and 30.8 mb are both 31).
    if (form == "CODED") RemovePressureWindDuplicates();
    if (Snd.WindLvl > 0) {
        Snd.HGT.redimPreserve(Snd.WindLvl);
        Snd.DIR.redimPreserve(Snd.WindLvl);
        Snd.SPD.redimPreserve(Snd.WindLvl);
    }

    const long k = vb::CInt(static_cast<double>(Snd.PresLvl) + Snd.WindLvl + Snd.PresLvlX);
    Snd.HT.redim(k);
    SizeMergedColumns(k);
    CalcCheck("260");
    // Once placed, a CSV file's winds by pressure are wind levels of the sounding: a level edit
    // that makes the counts differ does not append them again, it places them again.
    if (form == "CSV" && Snd.PresLvlX > 0) {
        ForgetPlaces(PlaceStep::ByLayer);
        if (Snd.PresLvl != Snd.WindLvl) CsvWindsByPressure();
    } else if (PlacesWindsAgain()) {
        CsvWindsByPressureAgain();
    }
    CalcCheck([] { return "270   Europe =" + vb::Str(Snd.Europe); });
    if (Snd.Europe == 1) SortWinds();
    SetProgressStep(20);
    return StageEnd::Continue;
}

}  // namespace velt
