// The parameter report's last blocks: the fog indices, the thickness layers, the inversion
// list, the spreadsheet's hazard interval columns and the tropopauses.
#include <string>

#include "analysis/LayerHelpers.h"
#include "analysis/WindLookups.h"
#include "core/DiagnosticLog.h"
#include "core/Vb.h"
#include "output/export/DumpOptions.h"
#include "output/export/HazardIntervals.h"
#include "output/export/ReportItems.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

using namespace report;

namespace {

const char* InversionKind(float code) {
    // The inversion analysis writes 4 for the tropopause, which the report has no word for.
    if (code == 1) return "Radiation";
    if (code == 2) return "Frontal";
    if (code == 3) return "Subsidence";
    return "Unknown";
}

// The values of tropopause level L, -999 (and the wind "-999") for level 0.
struct TropopauseValues {
    ReportCell height = kCellMissing, pressure = kCellMissing, temp = kCellMissing;
    std::string wind = "-999";
};

TropopauseValues Tropopause(long L) {
    TropopauseValues v;
    if (L <= 0) return v;
    v.height = ReportedHeight(Analysis.LvlHgt(L), false);
    v.pressure = static_cast<double>(Snd.PRS(L));
    v.temp = ReportedTemp(Snd.TMP(L));
    // Direction and speed start at 999, the value tested below for no wind, so the text stays
    // "-999" if the lookup leaves either one at that value.
    int16_t dir = 999;
    float spd = 999;
    double unused = 0;
    // The lookup takes the pressure as a whole number, so the level's pressure is rounded first.
    GetWIND(vb::CLng(Snd.PRS(L)), 0, dir, spd, unused, "");
    if (dir != 999 && spd != 999) v.wind = vb::Str(static_cast<long>(dir)) + "/" + vb::CStr(ReportedSpeedTenths(spd));
    return v;
}

}  // namespace

void FogItems() {
    LogCheck("DataDump:DataLister:600");
    const auto& a = Analysis;
    Item("Fog FSI = ").value(Rounded(a.FogFSI, 1, a.FogFSI <= -999), "Fog FSI").end();
    Item("Fog Threat = ").value(Rounded(a.FogThreat, 1, a.FogThreat <= -999), "Fog Threat").end();
    // The test must come before the conversion: in a Fahrenheit report -999 would turn into
    // -1766.2 and no longer be recognised as missing.
    const bool noPoint = a.FogPoint <= -999;
    Item("Fog Point = ")
        .value(noPoint ? ReportCell(kCellMissing) : ReportCell(ReportedTemp(a.FogPoint)),
               "Fog Point" + DumpList.Units.tempHeader)
        .unit(noPoint ? "" : DumpList.Units.temp)
        .end();
}

void ThicknessItems() {
    LogCheck("DataDump:DataLister:700");
    // Each pair gives the lower and the upper pressure surface and also the names: {1000, 500}
    // becomes the label "Thickness 1000-500 mb = " and the columns "1000-500 (m)", "1000-500 (ft)"
    // and the lapse rate. Seven layers of three values make 21 cells.
    static constexpr int layers[][2] = {{1000, 500}, {1000, 700}, {1000, 850}, {850, 500},
                                        {850, 700},  {700, 500},  {600, 400}};
    // The literal is split because a hex escape takes in every hex digit that follows, and the C
    // of "C/km" is one.
    const std::string lapseUnit = " \xb0" "C/km";
    for (const auto& l : layers) {
        const std::string name = std::to_string(l[0]) + "-" + std::to_string(l[1]);
        const LayerThickness t = Thickness(l[0], l[1]);
        // A thickness of 0 m means that the layer could not be computed, and its three values then
        // become -999. The lapse rate has further conditions, tested in an order that reads PRS(1)
        // only when the sounding has a pressure level.
        const bool none = t.metres == 0;
        // Below the ground the 1000 mb surface has a height but no temperatures.
        const bool noLapse = none || Snd.PresLvl == 0 || (l[0] == 1000 && Snd.PRS(1) < 1000);
        Item("Thickness " + name + " mb = ")
            .value(none ? ReportCell(kCellMissing) : ReportCell(ReportDouble{t.metres}), name + " (m)")
            .unit(" m ")
            .value(none ? ReportCell(kCellMissing) : ReportCell(long{vb::CLng(t.metres / kFeetToMetres)}),
                   name + " (ft)")
            .unit(" ft ")
            .value(Rounded(t.lapseRate, 1, noLapse), name + lapseUnit)
            .unit(lapseUnit)
            .end();
    }
}

void InversionItems() {
    const auto& inv = Analysis.XInversions;
    // Element (0, 0) holds the number of inversions, and rows 1 to count hold the layers. An array
    // that was not allocated is not read and counts as 0.
    const long count = inv.allocated() ? vb::CLng(inv(0, 0)) : 0;
    LogCheck("DataDump:DataLister:800  XInversions =" + vb::Str(count));
    // This line is written for a count of 0 too, so a report without inversions says so.
    Item().value(static_cast<double>(count), "").unit("Inversion layers follow . . .").end();
    for (long i = 1; i <= count; ++i)
        Item("Inversion: ")
            .value(long{vb::CLng(inv(i, 1))}, "")
            .unit(" to ")
            .value(long{vb::CLng(inv(i, 5))}, "")
            .unit(DumpList.Units.pressure)
            .unit(InversionKind(inv(i, 3)))
            .end();
}

void HazardItems() {
    // The order of this table is the order of the column groups. A kind's prepare function runs
    // before the first IntervalData call for that kind.
    const struct {
        int16_t on;
        const char* kind;
        void (*prepare)();
    } hazards[] = {{Dump.DumpCAT, "CAT", ExportCATprep}, {Dump.DumpIce, "ICE", ExportICEprep},
                   {Dump.DumpBolt, "BOLT", ExportBOLTprep}};
    const long step = Dump.DumpInterval;
    // DumpBase and DumpTop count thousands, and the last interval must end at or below the top.
    // Base 0, top 10 and step 2000 give a limit of 8000, hence the five columns CAT_0, CAT_2000
    // and so on to CAT_8000.
    const long top = Dump.DumpTop * 1000L - step;
    for (const auto& h : hazards) {
        if (!h.on) continue;
        LogCheck(std::string("DataDump:DataLister:850  ") + h.kind);
        h.prepare();
        // The test of step prevents an endless loop: with a step of 0, z would not advance.
        for (long z = Dump.DumpBase * 1000L; step > 0 && z <= top; z += step) {
            // A sounding without levels stores 0 for its intervals instead of skipping them, so
            // its row keeps the same hazard columns.
            const long worst = Analysis.AllLvl == 0
                                   ? 0
                                   : IntervalData(h.kind, z, step, Dump.DumpHeight_s, Dump.DumpHeightMode_s);
            StoreCell(worst, std::string(h.kind) + "_" + std::to_string(z));
        }
    }
}

void TropopauseItems() {
    const auto& a = Analysis;
    long k = 0;
    // The later tests override the earlier ones, so k is the number of the highest tropopause
    // present. A lower one that is absent is still listed, with -999 values.
    if (a.TropoLvl > 0) k = 1;
    if (a.TropoLvl2 > 0) k = 2;
    if (a.TropoLvl3 > 0) k = 3;
    LogCheck("DataDump:DataLister:900  k =" + vb::Str(k));
    const ReportUnits& u = DumpList.Units;
    // A row has room for the first tropopause only, without its wind. Three cells are stored even
    // when there is none, because Tropopause(0) returns -999 values.
    if (Sheet()) {
        const TropopauseValues v = Tropopause(a.TropoLvl);
        StoreCell(v.height, "Trop" + u.heightHeader);
        StoreCell(v.pressure, "Trop" + u.pressureHeader);
        StoreCell(v.temp, "Trop (" + Dump.DumpTemp_s + ")");
        return;
    }
    Item().value(static_cast<double>(k), "").unit("Tropopause levels follow . . .").end();
    const long levels[] = {a.TropoLvl, a.TropoLvl2, a.TropoLvl3};
    for (long n = 1; n <= k; ++n) {
        // Levels are numbered from 1 in the report, but the array starts at 0.
        const TropopauseValues v = Tropopause(levels[n - 1]);
        Item("Tropopause #" + std::to_string(n) + " = ")
            .value(v.height, "")
            .unit(u.height)
            .value(v.pressure, "")
            .unit(u.pressure)
            .value(v.temp, "")
            .unit("\xb0" + Dump.DumpTemp_s)
            .value(v.wind, "")
            .unit(Dump.DumpWind_s == "M/S" ? "m/s" : "kts")
            .end();
    }
}

}  // namespace velt
