/*
 * Builds the legend lines that name the columns and units of the two classic reports from the dump
 * options alone.
 */
#include "output/export/ReportLegends.h"

namespace velt {

namespace {

std::string HeightUnit(const DumpOptions& o) { return o.DumpHeight_s == "M" ? "m" : "ft"; }
// The temperature unit brings its own parentheses, while the height unit is bare because it shares
// a pair with the height mode, as in "HT(ft,MSL)".
std::string TempUnit(const DumpOptions& o) { return o.DumpTemp_s == "C" ? "(C)" : "(F)"; }
std::string SpeedUnit(const DumpOptions& o) { return o.DumpWind_s == "M/S" ? "m/s" : "kts"; }

}  // namespace

std::string DefaultReportLegend(const DumpOptions& o) {
    const std::string t = TempUnit(o);
    return "DATA:  PR(mb),HT(" + HeightUnit(o) + "," + o.DumpHeightMode_s + ")," + "T" + t + ",Td" + t +
           ",DD(deg),FF(" + SpeedUnit(o) + "),PT(K),ePT(K),VT(K),vPT(K),RH(%),RefrN,RefrK";
}

DosLegend DosReportLegend(const DumpOptions& o) {
    const std::string t = TempUnit(o);
    const std::string water = o.DumpHeight_s == "M" ? "cm" : "in";
    // The second and third records start with seven blanks, the width of "DATA:  ", so their
    // columns line up under PR.
    return {"DATA:  PR(mb), HT(" + HeightUnit(o) + "," + o.DumpHeightMode_s + "), T" + t + ", Td" + t +
                ", DD(deg), FF(" + SpeedUnit(o) + "), PT(K), ePT(K),",
            "       RH(%), MixR(g/Kg), Water(" + water + "), Den(Kg/m3), VirT" + t + ", WetBulb" + t + ",",
            "       Shr/kFT(kts/1000ft), Ri"};
}

}  // namespace velt
