// The 31 buttons of the Soundingram column: each collects one quantity per level of the
// sounding and draws it as the profile graph of the Analyses box. At most one profile stands
// in the box: switching a button on replaces the profile shown.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "analysis/Ozone.h"
#include "analysis/ProfileLookups.h"
#include "analysis/WindLayers.h"
#include "core/DiagnosticLog.h"
#include "core/DiagramDisplay.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/HodographSettings.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SoundingramSettings.h"
#include "diagram/AnalysisReplay.h"
#include "diagram/DiagramLayers.h"
#include "diagram/DrawColors.h"
#include "diagram/HodoFront.h"
#include "diagram/Transforms.h"
#include "diagram/analyze/AnalyzeToolbar.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Stands for "no value" in a profile. gap() stores it without a pressure, while PassL and the CAPE
// profile store it with one.
constexpr float kMissing = -999.0f;
// These signs are single bytes, not UTF-8, and are joined to the titles as separate strings
// because a hex escape takes in any hex digit after it: in "\xB0C)" the C would become part of the
// escape.
constexpr const char* kDeg = "\xB0";
constexpr const char* kSup2 = "\xB2";
constexpr const char* kSup3 = "\xB3";

bool On(int16_t v) { return v != 0; }
bool Dragging() { return On(Modes.DragEdit); }

// The work lists of one Click: values (-999 missing) and pressures (mb; 0 ends the curve).
struct Profile {
    vb::Array<float> values;
    vb::Array<double> pressures;
    // Index of the last entry filled. The lists are filled from 1, so this is also the number of
    // entries taken, and 0 means none.
    long j = 0;
    // Must run before take or gap, which write at j without growing the lists. The callers pass
    // the highest number of entries their pass can produce; levels the pass skips leave unused
    // entries at the end.
    void size(long n) {
        values.redim(n < 0 ? 0 : n);
        pressures.redim(n < 0 ? 0 : n);
        j = 0;
    }
    void take(double v, double p) {
        ++j;
        values(j) = static_cast<float>(v);
        pressures(j) = p;
    }
    // A level that counts but has no value (its pressure entry stays empty).
    void gap() {
        // A gap moves j on just as a value does, so it also counts towards the two entries
        // ProfileEnd asks for.
        ++j;
        values(j) = kMissing;
    }
};

// Steps 2 to 8 of every profile Click: the guard, the switch-off, the replacement of the
// profile shown, the swatch and the active list. False when the Click ends there.
bool ProfileBegin(const std::string& button, int code, int16_t presence = -1, bool logged = false) {
    // The labels can name cmd2Theta outright because that Click is the one caller that passes
    // logged as true.
    const auto log = [logged](const std::string& text) {
        if (logged) LogCheck("ToolSkewT:" + text);
    };
    ProfileGuard();
    log("cmd2Theta:100");
    // The default of -1 lets the Click through. The radiometer columns pass their presence flag
    // here, and a 0 ends the Click before the profile code, the button or the analysis list is
    // touched.
    if (!On(presence)) return false;
    log("cmd2Theta:101");
    Tool.ProfileCode = static_cast<int16_t>(code);
    Tool.igTool = ProfileParameter(button);
    // A reference to the stored flag, so the assignments below change the state that the next
    // Click will read.
    int16_t& on = OnFlag(code);
    // Pressing a lit button switches its profile off, and the false result keeps the caller from
    // drawing. During a replay the flag is left alone, since the same handler is then redrawing
    // and not toggling.
    if (on == 1 && ToolReplay.Replay == 0) {
        on = 0;
        Tool.ProfileClicked = 0;
        RemoveData(code, "");
        return false;
    }
    log("cmd2Theta:105");
    // Skipped in a replay, so redrawing one profile does not remove the one recorded as shown.
    // Outside a replay the old graph has to go before ShownProfile is overwritten below, as its
    // code is needed to remove it.
    if (Tool.ShownProfile > 0 && ToolReplay.Replay == 0) {
        EraseBoxes(-1);
        RemoveData(Tool.ShownProfile, "");
    }
    log("cmd2Theta:108   igTool=" + vb::CStr(Tool.igTool));
    // The colour belongs to the parameter number that ProfileParameter found for the button, not
    // to the analysis code, so igTool must be set first.
    const long rgb = Styles.ProfileColor(Tool.igTool);
    log("cmd2Theta:109   kolor=" + vb::CStr(rgb));
    ToolControl& b = ToolForm(button);
    // The button is narrowed by 300 units and the swatch is drawn near the right edge of the form,
    // from 270 to 150 units in, which makes it 120 units wide. Without a surface the swatch is
    // left out and the Click goes on.
    b.Width = Tool.ButtonWidthBase - 300;
    if (platform::Surface* s = ToolSurface())
        s->Line(ToolForm.Width - 270, b.Top + 50, ToolForm.Width - 150, b.Top + b.Height - 80, ResolveColor(-rgb),
                platform::Shape::FilledBox);
    if (ToolbarWindow.Apply) ToolbarWindow.Apply();
    log("cmd2Theta:110   BosX=" + vb::CStr(Display.BosX));
    // Outside a replay a lit button has already returned above, so a flag of 1 here belongs to a
    // replay: the swatch is renewed but no graph follows unless Words.MSG is Boss. With Boss the
    // append is skipped as well, so the redraw does not list the analysis a second time.
    if (Words.MSG != word::Boss) {
        if (on == 1) return false;
        AppendAnalysis(code);
    }
    log("cmd2Theta:111   BosX=" + vb::CStr(Display.BosX));
    // Recorded after the last early return, so a Click that ends sooner does not claim the box.
    Tool.ShownProfile = static_cast<int16_t>(code);
    on = 1;
    return true;
}

// Steps 11 and 12: the graph, when at least two points were taken.
void ProfileEnd(const Profile& g, const std::string& title, const char* otherMsg = nullptr,
                const std::string& mode = "") {
    // With fewer than two entries there is no line to draw. This also covers counts the Clicks do
    // not test beforehand, such as a sounding with a single lidar level.
    if (g.j <= 1) return;
    Words.MSG = title;
    // A null pointer leaves Words.OtherMSG as it was; any other text replaces it.
    if (otherMsg) Words.OtherMSG = otherMsg;
    DISPLAYwide(mode, g.values, g.pressures);
}

using LevelValue = std::function<double(long)>;

// Pass P (pressure levels up to the top pressure); with the dew-point test a level without a
// dew point is a gap.
void PassP(Profile& g, const LevelValue& value, bool dewTest) {
    const long n = Snd.PresLvl;
    for (long i = 1; i <= n; ++i) {
        // Levels above the diagram top are passed over without using an entry, so j can fall
        // behind i. With a limit of 100 mb, a level at 70 mb leaves no trace in the lists.
        if (Snd.PRS(i) < Cfg.MBLimit) continue;
        // A dew point of 999.9 or more marks a missing one. Quantities derived from moisture mean
        // nothing there, so the level becomes a gap and its value is not computed.
        if (dewTest && Snd.DPT(i) >= 999.9f) {
            g.gap();
            continue;
        }
        g.take(value(i), Snd.PRS(i));
    }
}

// Wind and lidar heights count from the ground, so the station elevation is added before the
// lookup: 500 m above a station at 300 m is looked up as 800 m.
double WindPressure(double metresAgl) { return GetPRESS(metresAgl + Snd.ElevM); }

// Pass W: every wind level, above the top pressure too; a calm or missing direction is a gap.
void PassW(Profile& g, const LevelValue& value) {
    // Each level gives either a value or a gap, so here j stays equal to i. A direction of 0 is a
    // gap, while north given as 360 is kept.
    for (long i = 1; i <= Snd.WindLvl; ++i) {
        if (Snd.DIR(i) < 1) {
            g.gap();
            continue;
        }
        g.take(value(i), WindPressure(Snd.HGT(i)));
    }
}

// Pass M: the merged levels up to the top pressure, a wind level at the pressure of its height.
void PassM(Profile& g, const LevelValue& value) {
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        // Merged heights are in feet and already include the elevation, unlike those given to
        // WindPressure, so they are just converted: 10000 ft is looked up as 3048 m.
        const double p = Analysis.AllPRS(i) > 0 ? Analysis.AllPRS(i) : GetPRESS(Snd.HT(i) * 0.3048);
        if (p < Cfg.MBLimit) continue;
        g.take(value(i), p);
    }
}

// Pass L: the lidar levels, every one.
void PassL(Profile& g, const vb::Array<float>& value) {
    // If the data column is shorter than the level list, the remaining levels get -999 but keep
    // their pressure. With 50 levels and 40 values, levels 41 to 50 are filled this way.
    for (long i = 1; i <= Snd.LidarLvl; ++i)
        g.take(i <= value.ubound() ? value(i) : kMissing, WindPressure(Snd.LidarHGT(i)));
}

// The members whose pass is one of the shared ones.
struct Simple {
    const char* button;
    char pass;  // 'P', 'D' (P with the dew-point test), 'W', 'M'
    // A function and not a string, because the table of members is built once while some titles
    // depend on units that can change between Clicks.
    std::function<std::string()> title;
    const char* otherMsg;
};

double RefracValue(long i) { return Analysis.RefracN(i); }

void RunSimple(int code, const Simple& m, const LevelValue& value) {
    const bool winds = m.pass == 'W';
    // Tested before ProfileBegin, so a sounding with too few levels leaves the buttons and the
    // shown profile as they are. Pass M is judged by its pressure levels too, although it runs
    // over the merged ones.
    if ((winds ? Snd.WindLvl : Snd.PresLvl) < 2) return;
    if (!ProfileBegin(m.button, code)) return;
    Profile g;
    if (m.pass == 'W') {
        g.size(Snd.WindLvl);
        PassW(g, value);
    } else if (m.pass == 'M') {
        g.size(Analysis.AllLvl);
        PassM(g, value);
    } else {
        g.size(Snd.PresLvl);
        // Passes P and D both arrive here and differ just in the dew-point test.
        PassP(g, value, m.pass == 'D');
    }
    ProfileEnd(g, m.title(), m.otherMsg);
}

std::string Fixed(const char* s) { return s; }

void cmd2Theta_Click() {
    if (Snd.PresLvl < 2) return;
    if (!ProfileBegin("cmd2Theta", 30, -1, true)) return;
    Profile g;
    g.size(Snd.PresLvl);
    LogCheck("ToolSkewT:cmd2Theta:400   PresLvl=" + vb::CStr(Snd.PresLvl));
    PassP(g, [](long i) { return Analysis.Theta(i); }, false);
    LogCheck("ToolSkewT:cmd2Theta:500");
    ProfileEnd(g, std::string("Theta (") + kDeg + "K)");
}

void cmd2Shear_Click() {
    if (Snd.WindLvl < 2) return;
    if (!ProfileBegin("cmd2Shear", 41)) return;
    Profile g;
    g.size(Analysis.AllLvl);
    for (long i = 1; i <= Analysis.AllLvl; ++i) {
        // Levels without a positive shear are dropped, not kept as gaps, so the curve joins the
        // levels on either side.
        if (!(Analysis.ShearLvl(i) > 0)) continue;
        const double p = GetPRESS(Snd.HT(i) * 0.3048);
        // A negative pressure from the lookup ends the whole pass, not just this level.
        if (p < 0) break;
        g.take(Analysis.ShearLvl(i), p);
    }
    // Cuts off the entries left over from the dropped levels, so the lists end at the last point
    // taken.
    g.values.redimPreserve(g.j);
    g.pressures.redimPreserve(g.j);
    ProfileEnd(g, "Wind Shear (kt/1000ft)");
}

void cmd2Cape_Click() {
    if (Snd.PresLvl < 2) return;
    if (!ProfileBegin("cmd2Cape", 46)) return;
    // The index of this table is itself the pressure in millibars, so the loop runs from low
    // pressure to high and the index serves as the pressure of the point.
    const long n = Analysis.CAPEmb.ubound();
    const long top = Analysis.AllLvl >= 1 ? vb::CLng(Analysis.AllPRS(Analysis.AllLvl)) : 0;
    Profile g;
    g.size(n);
    for (long i = 1; i <= n; ++i) {
        if (i < Cfg.MBLimit) continue;
        // Pressures lower than that of the last merged level have no data and are marked missing.
        // With a limit of 100 mb, a last level at 150 mb and a table up to 1000, entries 100 to
        // 149 are -999 and 150 to 1000 carry CAPE, 901 points in all.
        g.take(i < top ? kMissing : Analysis.CAPEmb(i), static_cast<double>(i));
    }
    ProfileEnd(g, "CAPE (J/kg)");
}

void cmd2RefrN_Click() {
    if (Snd.PresLvl < 2) return;
    if (!ProfileBegin("cmd2RefrN", 49)) return;
    // The duct layers outlive the Click, so those of the last run are dropped before new ones are
    // collected.
    Tool.DuctLayers.clear();
    ColorSet(63);
    Profile g;
    g.size(Snd.PresLvl);
    // The last level that had a value; 0 until there is one. A gap does not reset it, so if level
    // 4 lacks a dew point, level 5 is tested for a duct against level 3.
    long previous = 0;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        if (Snd.PRS(i) < Cfg.MBLimit) continue;
        if (Snd.DPT(i) >= 999.9f) {
            g.gap();
            continue;
        }
        g.take(RefracValue(i), Snd.PRS(i));
        if (previous > 0 && ToolbarHosts.Duct(i, previous, "PRS"))
            Tool.DuctLayers.push_back({Skew(Snd.PRS(i), "PRS"), Skew(Snd.PRS(previous), "PRS")});
        previous = i;
    }
    ProfileEnd(g, Tool.RefracCaption, nullptr, "duct");
}

void cmd2Advect_Click() {
    if (Snd.WindLvl < 2) return;
    if (!ProfileBegin("cmd2Advect", 60)) return;
    FrontLayerTableState& t = FrontLayers;
    // During a drag the front analysis is not run again. The values kept from the last full Click
    // are put back into column 10 of the layer rows, with slot 0 of the kept list giving their
    // number.
    if (Dragging()) {
        // A drag before any advection was kept has no layers to show.
        const long n = Tool.AdvectSaved.allocated() ? vb::CLng(Tool.AdvectSaved(0)) : 0;
        t.FrontLayerCount = static_cast<int16_t>(n);
        // The rows are used from 1, hence n + 1 of them. Rows added here are all zero, including
        // the pressure in column 5, so they fall below any positive top pressure and are not
        // drawn.
        if (static_cast<long>(t.Rows.size()) < n + 1) t.Rows.resize(static_cast<std::size_t>(n + 1), std::vector<double>(12, 0.0));
        for (long k = 1; k <= n; ++k) t.Rows[static_cast<std::size_t>(k)][10] = Tool.AdvectSaved(k);
    } else {
        Words.MSG = "Manual Hodo-Front Control";
        // The hodograph settings are shared, so the base height and interval are kept here,
        // replaced for this one analysis and put back once the winds are restored.
        const double keptBase = Hodo.FrontMinHeight, keptInterval = Hodo.ThermalWindInterval;
        Hodo.FrontMinHeight = Hodo.ForecastBottomLimit;
        Hodo.ThermalWindInterval = 25;
        if (FrontAnalysis.ManualHodoFront) FrontAnalysis.ManualHodoFront();
        if (DiagramLayers.RestoreHodoWinds) DiagramLayers.RestoreHodoWinds();
        Hodo.FrontMinHeight = keptBase;
        Hodo.ThermalWindInterval = vb::CInt(keptInterval);
    }
    const long n = t.FrontLayerCount;
    // Row 0 is unused, so a table of 6 rows has layers 1 to 5. The smaller number is taken so that
    // a larger layer count cannot read past the table.
    const long rows = std::min<long>(n, static_cast<long>(t.Rows.size()) - 1);
    // Advection is a rate of temperature change, so the conversion to Fahrenheit scales without
    // adding 32: 2 degrees C per hour becomes 3.6 degrees F per hour.
    const double factor = Cfg.TempUnits_s == "C" ? 1.0 : 9.0 / 5.0;
    Profile g;
    g.size(n);
    for (long i = 1; i <= rows; ++i) {
        const std::vector<double>& row = t.Rows[static_cast<std::size_t>(i)];
        if (row[5] < Cfg.MBLimit) continue;
        g.take(row[10] * factor, row[5]);
    }
    ProfileEnd(g, std::string("Thermal Wind Advection (") + kDeg + Cfg.TempUnits_s + "/hr)");
    // Kept as they stand in the rows, before the unit factor. A later drag applies the factor
    // again, so storing converted values would convert them twice.
    if (!Dragging()) {
        Tool.AdvectSaved.redim(n);
        Tool.AdvectSaved(0) = static_cast<float>(n);
        for (long k = 1; k <= rows; ++k) Tool.AdvectSaved(k) = static_cast<float>(t.Rows[static_cast<std::size_t>(k)][10]);
    }
}

// A user data column (1..3): by pressure level with the level set "P", else by wind level.
void ExtraClick(int column) {
    const std::string button = "cmd2Extra" + std::to_string(column);
    // The codes are not consecutive: the third column has 58, since 56 and 57 belong to the lidar
    // profiles.
    const int code = column == 1 ? 54 : column == 2 ? 55 : 58;
    const std::string& set = Snd.ExtraSet(column);
    if (set.empty()) return;
    const bool byPressure = set == "P";
    const long n = byPressure ? Snd.PresLvl : Snd.WindLvl;
    if (n < 2) return;
    if (!ProfileBegin(button, code)) return;
    const vb::Array<float>& data = Snd.ExtraData(column);
    Profile g;
    g.size(n);
    if (byPressure) {
        PassP(g, [&](long i) { return data(i); }, false);
    } else {
        // PassW is not used here, because user data stay valid in calm wind and levels above the
        // diagram top are to be left out.
        for (long i = 1; i <= n; ++i) {
            const double p = WindPressure(Snd.HGT(i));
            if (p < Cfg.MBLimit) continue;
            g.take(data(i), p);
        }
    }
    ProfileEnd(g, Snd.ExtraName(column) + " (" + Snd.ExtraUnit(column) + ")");
}

void LidarClick(const char* button, int code, const vb::Array<float>& value, const std::string& title) {
    if (Snd.WindLvl < 2) return;
    if (!ProfileBegin(button, code)) return;
    Profile g;
    g.size(Snd.LidarLvl);
    PassL(g, value);
    ProfileEnd(g, title);
}

// The members with a shared pass, by analysis code.
const std::map<int, std::pair<Simple, LevelValue>>& SimpleMembers() {
    // The lambdas below can use this local reference without capturing it because it is bound to a
    // global object. A local copy or an ordinary pointer would need a capture, and capturing it by
    // reference would dangle, since the static table outlives this call.
    const auto& a = Analysis;
    static const std::map<int, std::pair<Simple, LevelValue>> table = {
        {31, {{"cmd2ThetaE", 'D', [] { return std::string("Theta-E (") + kDeg + "K)"; }, nullptr},
              [](long i) { return a.ThetaE(i); }}},
        {32, {{"cmd2Virt", 'D', [] { return std::string("Virt Temp (") + kDeg + "K)"; }, nullptr},
              [](long i) { return a.VirtTemp(i); }}},
        {33, {{"cmd2VirtPot", 'D', [] { return std::string("Virt Pot Temp (") + kDeg + "K)"; }, nullptr},
              [](long i) { return a.ThetaV(i); }}},
        {34, {{"cmd2Wetbulb", 'D', [] { return std::string("WetBulb Temp (") + kDeg + "C)"; }, nullptr},
              [](long i) { return a.WetBulbT(i); }}},
        {35, {{"cmd2DewDep", 'D', [] { return std::string("Dewpt. Dep. (") + kDeg + "C)"; }, nullptr},
              [](long i) { return static_cast<double>(Snd.TMP(i)) - Snd.DPT(i); }}},
        {36, {{"cmd2RH", 'D', [] { return Fixed("RHw(%)"); }, nullptr}, [](long i) { return a.RHpct(i) * 100.0; }}},
        {37, {{"cmd2MixRat", 'D', [] { return Fixed("Mixing Ratio (g/Kg)"); }, nullptr},
              [](long i) { return a.MixRatio(i) * 1000.0; }}},
        {38, {{"cmd2Den", 'D', [] { return std::string("Density (Kg/m") + kSup3 + ")"; }, nullptr},
              [](long i) { return a.Density(i); }}},
        {39, {{"cmd2FF", 'W', [] { return "Wind Speed (" + Tool.SpeedUnitText + ")"; }, nullptr},
              [](long i) { return Snd.SPD(i) * Tool.SpeedFactor; }}},
        {40, {{"cmd2DD", 'W', [] { return std::string("Wind Direction (") + kDeg + ")"; }, nullptr},
              [](long i) { return Snd.DIR(i); }}},
        {47, {{"cmd2Ri", 'M', [] { return Fixed("Richardson Index"); }, nullptr}, [](long i) { return a.RiLvl(i); }}},
        {48, {{"cmd2LSp", 'M', [] { return std::string("Lyra-Scorer (1/km") + kSup2 + ")"; }, nullptr},
              [](long i) { return a.LvlLSP(i); }}},
        {50, {{"cmd2LWC", 'P', [] { return std::string("Cloud Water (g/m") + kSup3 + ")"; }, "LW"},
              [](long i) { return a.LWC(i); }}},
        {51, {{"cmd2RHi", 'D', [] { return Fixed("RHi(%)"); }, nullptr}, [](long i) { return a.RHicePct(i) * 100.0; }}},
        {52, {{"cmd2PW", 'D', [] { return Fixed(Cfg.ThermoUnits_s != "F" ? "Precip. Water (cm)" : "Precip. Water (in)"); },
               ""},
              [](long i) { return Cfg.ThermoUnits_s != "F" ? a.WaterCM(i) : a.WaterCM(i) / 2.54; }}},
        {53, {{"cmd2PVU", 'P', [] { return Fixed("PVU"); }, nullptr}, [](long i) { return a.PVU(i); }}},
        {59, {{"cmd2AbsHum", 'D', [] { return std::string("Absolute Humidity (g/m") + kSup3 + ")"; }, nullptr},
              [](long i) { return a.AbsHum(i); }}},
    };
    return table;
}

// The three radiometer columns and ozone: nothing at all while the column is absent.
void ColumnMember(const char* button, int code, int16_t presence, const vb::Array<float>& column,
                  const std::string& title, const char* otherMsg) {
    if (Snd.PresLvl < 2) return;
    // An absent column ends the Click inside ProfileBegin, through its presence flag.
    if (!ProfileBegin(button, code, presence)) return;
    Profile g;
    g.size(Snd.PresLvl);
    PassP(g, [&](long i) { return column(i); }, false);
    ProfileEnd(g, title, otherMsg);
}

}  // namespace

void ProfileClick(int code) {
    // Members with a shared pass are found in the table; the switch below handles those with their
    // own collecting code, and an unknown code does nothing.
    if (const auto it = SimpleMembers().find(code); it != SimpleMembers().end()) {
        // Must come before RunSimple, because the value and title functions of this member read
        // both fields. For m/s, 20 kt becomes about 10.3.
        if (code == 39) {
            const bool mps = Cfg.WindUnits_s == "M/S";
            Tool.SpeedFactor = mps ? 0.514444f : 1.0f;
            Tool.SpeedUnitText = mps ? "m/s" : "kts";
        }
        RunSimple(code, it->second.first, it->second.second);
        return;
    }
    switch (code) {
        case 30: cmd2Theta_Click(); break;
        case 41: cmd2Shear_Click(); break;
        case 42:
            // Ozone tests its flag here and not through ProfileBegin, so without ozone data even
            // ProfileGuard is not called.
            if (Snd.PresLvl < 2 || !On(Snd.OzoneFlag)) return;
            if (!ProfileBegin("cmd2Ozone", 42)) return;
            {
                Profile g;
                g.size(Snd.PresLvl);
                // The conversion gets the pressure of the level along with the unit name from the
                // sounding, so it has to be done level by level.
                PassP(g, [](long i) { return OzoneUnits(Snd.OZONE(i), Snd.PRS(i), Snd.OzoneUnitName); }, false);
                ProfileEnd(g, "Ozone (" + Cfg.OzoneUnits_s + ")");
            }
            break;
        case 43:
            ColumnMember("cmd2LW", 43, Snd.LiquidWaterFlag, Snd.LIQW, std::string("Liquid Water (g/m") + kSup3 + ")",
                         "LW");
            break;
        case 44:
            ColumnMember("cmd2VD", 44, Snd.VaporDensityFlag, Snd.VDEN,
                         std::string("Vapor Density (g/m") + kSup3 + ")", "VD");
            break;
        case 45: ColumnMember("cmd2Omega", 45, Snd.OmegaFlag, Snd.OMEGA, "Omega (microbar/sec)", "Omega"); break;
        case 46: cmd2Cape_Click(); break;
        case 49: cmd2RefrN_Click(); break;
        case 54: ExtraClick(1); break;
        case 55: ExtraClick(2); break;
        case 58: ExtraClick(3); break;
        case 56: LidarClick("cmd2SNR", 56, Snd.LidarSNR, "SNR"); break;
        case 57: LidarClick("cmd2Back", 57, Snd.BACKSCAT, "Backscatter (Log10{/m/sr})"); break;
        case 60: cmd2Advect_Click(); break;
        default: break;
    }
}

}  // namespace velt
