/*
 * Builds the severe-weather checklist as text, together with a file of records and the weighted
 * totals. Each weighted row of the parameter table gets its lead from WeatherRowLead and its value
 * and category from ScoreSevereRow, and the category picks the column. The totals then give
 * Analysis.VPM, and both files are written in either mode. Only after that does the word in MSG
 * decide whether the totals are stored for the analysis or the text is read back for the window.
 */
#include "output/listings/SevereListing.h"

#include <algorithm>

#include "analysis/ClassicIndices.h"
#include "core/DiagnosticLog.h"
#include "core/ItemFile.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/SevereTable.h"
#include "output/listings/SevereRules.h"
#include "sounding/AnalysisState.h"

namespace velt {

namespace {

constexpr long kLabelWidth = 45;
constexpr const char* kMetricHailLabel = "Hail (cm)    ";

// Where a value starts after the label: the Weak, Moderate and Strong columns.
std::string CategoryOffset(int16_t category) {
    // A score of None falls in with Weak here, which does no harm to the columns because such a
    // row carries no text.
    switch (category) {
        case severe::Moderate: return vb::Space(9);
        case severe::Strong: return vb::Space(18);
        default: return {};
    }
}

}  // namespace

std::string WeatherRowLead(long i) {
    const int16_t weight = Svr.SvrWxWeight(i);
    std::string s = vb::Space(4) + (weight < 10 ? " " : "") + vb::Format(weight, "#0") + vb::Space(4);
    s += vb::Space(2);
    const std::string& name = Svr.SvrWxName(i);
    // The label is padded on the length of the name; both hail labels are 13 characters.
    s += Cfg.ThermoUnits_s == "M" && vb::InStr(name, "Hail (") > 0 ? std::string(kMetricHailLabel) : name;
    // A 13-character name gets 32 blanks. A name longer than 45 gets none, and its value moves
    // right by the excess.
    return s + vb::Space(std::max(0L, kLabelWidth - vb::Len(name)));
}

WeatherListing LoadWeather() {
    WHATSUB("LoadWeather");
    LogCheck("ListVelt:LoadWeather:100");
    long weak = 0, moderate = 0, strong = 0;
    std::string out;
    const auto line = [&out](const std::string& s) { out += s + "\r\n"; };
    vb::ItemWriter records;
    line("  Weight    Parameter" + vb::Space(35) + "Weak   Moderate   Strong");
    line("  ------    " + vb::String(35, '-') + vb::Space(9) + "----    ------    ------");
    LogCheck("ListVelt:LoadWeather:200   SvrWxNum = " + vb::Str(Svr.SvrWxNum));
    for (long i = 1; i <= Svr.SvrWxNum; ++i) {
        if (Log.LogFlag == -1) LogWrite("ListVelt:LoadWeather:301   i = " + vb::Str(i));
        if (Svr.SvrWxWeight(i) == 0) continue;
        std::string row = WeatherRowLead(i);
        LogCheck("ListVelt:LoadWeather:314");
        const SevereScore s = ScoreSevereRow(i);
        // The test on shown is needed because a score starts out as Moderate: a row without a
        // value would otherwise add its weight to that total.
        if (s.shown) {
            if (s.category == severe::Weak) weak += Svr.SvrWxWeight(i);
            if (s.category == severe::Moderate) moderate += Svr.SvrWxWeight(i);
            if (s.category == severe::Strong) strong += Svr.SvrWxWeight(i);
        }
        std::string shortLabel = Svr.SvrWxLabel(i);
        if (s.windRow) {
            // The window and the direction take the place of the label's last characters, so
            // that the value stays in its column.
            const long cut = vb::Len(s.window) + 16;
            // The 16 counts the fixed characters added below: 3 before the window, 6 after it, 3
            // digits and 4 blanks. For "0+360" 21 characters are cut and 21 added, so a
            // 57-character lead keeps its length.
            row = vb::Left(row, std::max(0L, vb::Len(row) - cut));
            row += "  (" + s.window + ") Dir:" + vb::Format(s.direction, "000") + vb::Space(4);
            shortLabel += "  (" + s.window + ")";
        }
        line(row + CategoryOffset(s.category) + s.text);
        // A weighted row gets a record even when no value is shown; the number is then what its
        // rule left, such as -999.
        records.writeWhole(i).writeText(shortLabel).writeSingle(s.value).endLine();
        LogCheck("ListVelt:LoadWeather:352");
    }
    LogCheck("ListVelt:LoadWeather:800");
    line(vb::Space(57) + "====    ======    ======");
    line(vb::Space(28) + "Weighted Category Totals:     " + vb::Format(weak, "##0") + vb::Space(8) +
         vb::Format(moderate, "##0") + vb::Space(8) + vb::Format(strong, "##0"));
    const long total = weak + moderate + strong;
    // The share is divided first and then scaled, in double precision: 23 of 40 gives
    // 57.49999999999999 and so 57. Without a listed value there is no share.
    Analysis.VPM = total == 0 ? int16_t{-999} : vb::CInt(static_cast<double>(strong) / total * 100);
    line(" ");
    line(vb::Space(74) + (total == 0 ? std::string("VPM = n/a") : "VPM = " + vb::Format(Analysis.VPM, "0") + "%"));
    line(" ");
    line(" ");
    line(vb::Space(28) + "VPM = VELT Parameter Metric");
    const std::string listing = Paths.DriveUser + kWeatherFile;
    vb::WriteFileAtomic(listing, out);
    records.save(Paths.DriveUser + kWeatherRecordsFile);
    LogCheck("ListVelt:LoadWeather:850");
    LogCheck("ListVelt:LoadWeather:900");
    // MSG is emptied so that the next call is not taken for another compute-only run.
    if (Words.MSG == kComputeOnlyWord) {
        Analysis.SvrWeakTotal = static_cast<float>(weak);
        Analysis.SvrModerateTotal = static_cast<float>(moderate);
        Analysis.SvrStrongTotal = static_cast<float>(strong);
        Words.MSG.clear();
        return {};
    }
    WeatherListing shown{true, vb::ReadFileBytes(listing)};
    LogCheck("ListVelt:LoadWeather:999");
    return shown;
}

void InstallSevereChecklist() {
    // The returned listing is dropped, so callers of this hook get the three totals only if they
    // put the compute-only word in MSG beforehand.
    SevereChecklist.LoadWeather = [] { LoadWeather(); };
}

}  // namespace velt
