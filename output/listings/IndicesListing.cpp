#include "output/listings/IndicesListing.h"

#include <cmath>
#include <vector>

#include "analysis/EngineState.h"
#include "analysis/ParcelSelection.h"
#include "analysis/VeltCalc.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SevereTable.h"
#include "sounding/AnalysisState.h"
#include "sounding/Coordinates.h"
#include "sounding/CurrentSounding.h"
#include "sounding/ProgressPanel.h"

namespace velt {

namespace {

constexpr long kLines = 34;
constexpr double kMetresPerFoot = 0.3048;
const std::string P5 = vb::Space(5), P27 = vb::Space(27);

// The first row of the table whose name holds the key (case-sensitive), 0 when none.
long TableRow(const char* key) {
    for (long i = 1; i <= Svr.SvrWxNum; ++i)
        if (Svr.SvrWxName(i).find(key) != std::string::npos) return i;
    return 0;
}

// "*" when the key's row exists and the comparison with its high threshold holds.
std::string Marker(const char* key, bool (*holds)(float threshold)) {
    const long row = TableRow(key);
    return row > 0 && holds(Svr.SvrWxHigh(row)) ? "*" : " ";
}

// A height in feet above ground in the listing's unit and reference.
double Height(double agl) {
    const double h = Cfg.ThermoRef_s == "MSL" ? agl + Snd.ElevF : agl;
    return Cfg.ThermoUnits_s == "M" ? h * kMetresPerFoot : h;
}

std::string HeightUnit() { return (Cfg.ThermoUnits_s == "M" ? "m," : "ft,") + Cfg.ThermoRef_s; }

bool NoEquilibriumLevel(int32_t h) { return h == 0 || h == 99999 || h == -999; }

}  // namespace

std::vector<std::string> IndicesTemplate() {
    std::vector<std::string> t(kLines + 1);
    t[2] = P27 + "Significant Indice & Parameter Comparisons";
    t[3] = P27 + "-------------------------------------------";
    t[4] = P27 + "Lift type = " + Pgm.CAPEBaseLevel_s + "    Virtual correction = " +
           (Pgm.CAPETempBase == 1 ? "no" : "yes");
    t[5] = P27 + "===========================================";
    t[7] = P27 + "   SB              MU               ML";
    t[8] = P27 + "SFC-Based     Most-Unstable     Mean-Layer";
    t[9] = P5 + vb::Space(14);
    t[10] = P27 + "===========================================";
    const std::string cape = vb::CStr(Pgm.CAPEdepth), ehi = vb::CStr(Pgm.EHIdepth), vgp = vb::CStr(Pgm.VGPdepth);
    const char* const labels[] = {"CAPE Plus(+) ", nullptr, "CIN Total   ", "NCAPE        ", nullptr,
                                  "LI           ", "TI           ", "DCI         ", "BRN         ",
                                  "MVV         ",   nullptr,          nullptr,          nullptr,
                                  "Craven 0-6km ", nullptr,          "EL(lfc) Hgt ",   "LFC Hgt      ",
                                  "LCL Hgt     ",   "LFC-LCL      "};
    for (long row = 12; row <= 30; ++row)
        if (const char* l = labels[row - 12]) t[row] = P5 + l;
    t[13] = P5 + "CAPE 0-" + cape + "km" + vb::Space(3);
    t[23] = P5 + "EHI 0-" + ehi + "km " + vb::Space(3);
    t[24] = P5 + "VGP 0-" + vgp + "km" + vb::Space(3);
    t[33] = P27 + "* indicates that data meets 'high' threshold values,";
    t[34] = P27 + "  if they exist in the Severe Weather Parameter Table (F12).";
    return t;
}

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (long i = 1; i <= kLines; ++i) s += lines[static_cast<std::size_t>(i)] + "\r\n";
    return s;
}

}  // namespace

void AddIndicesColumn(std::vector<std::string>& t, int pass) {
    const auto& a = Analysis;
    const bool last = pass == 3;
    const auto add = [&t](long row, const std::string& piece) { t[static_cast<std::size_t>(row)] += piece; };
    const auto value = [](double v, const char* mask, long width) { return Spacex(IndexValueText(v, mask), width); };

    const long start = vb::CInt(Snd.PRS(vb::CInt(Engine.LPLindex)));
    add(9, Spacex(vb::CStr(start), pass == 1 ? 13 : 12) + " " + (Pgm.PressureUnits_s == "mb" ? "mb " : "hPa"));

    const std::string jkg = last ? vb::Space(9) + "J/kg" : std::string();
    add(12, value(a.CAPEplus, "", 15) +
                (a.CAPEplus == 0 ? " " : Marker("CAPE Plus(+)", [](float h) { return Analysis.CAPEplus > h; })) + jkg);
    add(13, value(a.CAPExkm, "", 15) +
                (a.CAPExkm == 0 ? " " : Marker("CAPE 0-x", [](float h) { return Analysis.CAPExkm > h; })) + jkg);
    add(14, value(a.CINval, "", 16) + (last ? vb::Space(9) + " J/kg" : std::string()));
    // The NCAPE value is marked by the table's own NCAPE row.
    add(15, value(a.NCAPE, "###0.00", 15) + Marker("NCAPE", [](float h) { return Analysis.NCAPE > h; }));
    add(16, " ");
    add(17, value(a.LIval == 99999 ? 0.0 : a.LIval, "###0.0", 15) +
                Marker("LI - Lifted", [](float h) { return Analysis.LIval != 99999 && Analysis.LIval <= h; }));
    // TI and DCI are not computed again by the parcel step: the three columns agree.
    add(18, value(a.TI == -999 ? 0.0f : a.TI, "0.0", 15) + Marker("Thompson", [](float h) { return Analysis.TI >= h; }));
    add(19, value(a.DCI == 9999 ? 0.0f : a.DCI, "0.0", 16));
    add(20, value(a.BRN, "0", 16));
    // The maximum vertical velocity of the parcel's CAPE, m/s.
    add(21, value(std::sqrt(2.0 * a.CAPEplus), "0", 16) + (last ? vb::Space(9) + "m/s" : std::string()));
    add(22, " ");
    add(23, value(a.EHI, "0.0", 15) + Marker("EHI", [](float h) { return Analysis.EHI >= h; }));
    add(24, value(a.VGP, "0.000", 16));
    if (last)
        add(25, value(a.CravenIdx, "0", 15) + Marker("Craven", [](float h) { return Analysis.CravenIdx > h; }));
    else
        add(25, vb::Space(14) + "-");
    add(26, " ");
    const std::string unit = last ? HeightUnit() : std::string();
    add(27, value(NoEquilibriumLevel(a.ELhgt) ? 0.0 : Height(a.ELhgt), "0", 16) + (last ? vb::Space(9) + unit : ""));
    add(28, value(a.LFCprs != 0 ? Height(a.LFChgt) : 0.0, "0", 15) +
                Marker("LFC - Level", [](float h) { return Analysis.LFCprs >= h; }) + (last ? vb::Space(8) + unit : ""));
    add(29, value(a.LCLprs != 0 ? Height(a.LCLhgt - static_cast<double>(Snd.ElevF)) : 0.0, "0", 16) +
                (last ? vb::Space(9) + unit : ""));
    add(30, value(a.LFCxLCL == 9999 ? 0 : a.LFCxLCL, "0", 15) +
                Marker("LFC-LCL", [](float h) { return Analysis.LFCxLCL != 9999 && Analysis.LFCxLCL <= h; }) +
                (last ? vb::Space(8) + "m" : ""));
    add(31, " ");
    add(32, " ");
}

namespace {

// The passes run the parcel step with another parcel method, so the user's choice and the
// progress panel's quiet word must come back however the passes end.
class PassGuard {
public:
    PassGuard() : method_(Pgm.LPLmode) { Progress.ListingIndexLoading = -1; }
    ~PassGuard() {
        Pgm.LPLmode = method_;
        Progress.ListingIndexLoading = 0;
    }
    PassGuard(const PassGuard&) = delete;
    PassGuard& operator=(const PassGuard&) = delete;
    int16_t Method() const { return method_; }

private:
    int16_t method_;
};

// The full analysis again, with the user's parcel method.
void FullAnalysis(int16_t method) {
    Pgm.LPLmode = method;
    Engine.RecalcMode = 10;
    VeltCalc(0);
}

}  // namespace

std::string IndexValueText(double value, const char* mask) {
    const std::string m = mask;
    if (m.empty()) return vb::FileNumber(static_cast<double>(vb::CLng(value)));
    // Adding zero turns a rounded -0 into 0.
    const std::size_t point = m.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(m.size() - point - 1);
    return vb::FileNumber(vb::RoundAsFormatted(value, decimals) + 0.0);
}

std::string LoadIndices(const std::function<void(const std::string& text)>& shown) {
    WHATSUB("LoadIndices");
    const std::string path = Paths.DriveUser + kIndicesFile;
    const auto show = [&](const std::string& text) {
        if (shown) shown(text);
    };
    if (Engine.DCAPEhold == -1) {
        std::string text = vb::ReadFileBytes(path);
        show(text);
        return text;
    }
    const PassGuard guard;
    const int32_t dcape = vb::CLng(Analysis.DCAPE);
    std::vector<std::string> lines = IndicesTemplate();
    vb::WriteFileAtomic(path, "");
    show("");
    // The downdraft results of the full analysis stay while the parcels are lifted again.
    Engine.DCAPEhold = -1;
    bool stopped = false;
    try {
        static const int16_t methods[] = {1, 2, 0};
        for (int pass = 1; pass <= 3 && !stopped; ++pass) {
            Pgm.LPLmode = methods[pass - 1];
            if (pass == 3) Lower100();
            Engine.RecalcMode = 13;
            Words.MSG.clear();
            VeltCalc(0);
            // A pass that failed was reported by the run itself; the listing stops there.
            stopped = Words.MSG == word::QcError;
            if (stopped) break;
            AddIndicesColumn(lines, pass);
            const std::string text = Joined(lines);
            vb::WriteFileAtomic(path, text);
            show(text);
        }
    } catch (...) {
        // No other parcel's results may stay in the analysis: the full analysis runs again
        // before the failure is passed on.
        FullAnalysis(guard.Method());
        throw;
    }
    FullAnalysis(guard.Method());
    if (!stopped) {
        Analysis.DCAPE = static_cast<float>(dcape);
        Engine.DCAPEhold = -1;
    }
    return vb::ReadFileBytes(path);
}

}  // namespace velt
