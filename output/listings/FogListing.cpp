/*
 * Builds the fog table text with two blocks side by side, index 2 of every row pair on the left
 * and index 1 on the right. FogListingFromTables copies weights, scores and bins out of FogTbl and
 * Analysis into a plain data struct. FogTableText turns that struct into fixed-width lines without
 * reading global state. LoadFogTable joins the two steps, writes the file and returns what it
 * reads back. The analysis has to have run before, or the predictors are listed with "n/a".
 */
#include "output/listings/FogListing.h"

#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/FogTables.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"
#include "sounding/TextHelpers.h"

namespace velt {

namespace {

constexpr const char* kDashes =
    "  ---------------------------------------         -------------------------------------        "
    "-------------------------------------";
// Indexed directly by a bin 1 to 12; the empty element 0 keeps the bins unshifted.
constexpr const char* kSectors[13] = {"",    "NNE", "NE", "ENE", "ESE", "SE", "SSE",
                                      "SSW", "SW",  "WSW", "WNW", "NW", "NNW"};

std::string PadRight(const std::string& s, long n) {
    return static_cast<long>(s.size()) < n ? s + vb::Space(n - static_cast<long>(s.size())) : s;
}

// Text of `head`, blanks, then `tail`, `width` characters long (never cut).
std::string Spread(const std::string& head, const std::string& tail, long width) {
    // A 20-character head and a 2-character tail in width 34 get 12 blanks. When both together are
    // too long the gap is 0 and the line grows.
    const long gap = width - static_cast<long>(head.size() + tail.size());
    return head + vb::Space(std::max(gap, 0L)) + tail;
}

// The start of the name picks the number of decimals, so renaming a predictor in the table can
// change how its value is written.
std::string ValueText(const std::string& name, float v) {
    if (name.rfind("Clou", 0) == 0) return vb::Format(v, "0");
    if (name.rfind("MRi:", 0) == 0) return vb::Format(v, ".000");
    return vb::Format(v, "0.0");
}

std::string PredictorBlock(const FogPredictorRow& r, int t) {
    std::string head = PadRight(vb::CStr(r.weight[t]), 2);
    const bool missing = r.value[t] == kFogMissing;
    // The blanks put the value under its range heading: 4 for range 1, 12 for range 2, 20 for
    // range 3.
    if (!missing)
        head += vb::Space(static_cast<long>(8 * r.range[t] - 4)) + ValueText(r.name[t], r.value[t]);
    else
        head += "            n/a";
    // A predictor of weight 0 still shows its value, but its percentage is a dash.
    const std::string pct = (r.weight[t] == 0 || missing) ? "-" : vb::Format(r.percent[t], "0");
    return Spread(head, pct, 34);
}

std::string SpecialCondition(const FogSpecialRow& s, int t, bool& available) {
    int16_t c = s.category[t];
    const bool monthly = s.name.find("Monthly") != std::string::npos;
    // A month of 0 counts as unknown too, besides the general -999.
    available = c != -999 && !(monthly && c == 0);
    if (!available) return "      n/a";
    if (s.name.find("Hours") != std::string::npos)
        return (t == 2 ? " " : "  ") + vb::Format(static_cast<double>(c), "00") + " Hours local";
    if (monthly) return (t == 2 ? "   Month: " : "    Month: ") + MonthTable_s(c, "");
    if (s.name.find("Wind") != std::string::npos) return std::string("Surface wind: ") + (c >= 1 && c <= 12 ? kSectors[c] : "");
    return "";
}

std::string SpecialBlock(const FogSpecialRow& s, int t) {
    const std::string w = vb::CStr(s.weight[t]);
    bool available = false;
    const std::string condition = SpecialCondition(s, t, available);
    const std::string pct = (!available || s.weight[t] == 0) ? "-" : vb::Format(static_cast<double>(s.percent[t]), "0");
    // The weight field (2), 7 blanks and 25 characters make 34, the width of a predictor block, so
    // the percentages line up.
    if (t == 2) return w + vb::Space(std::max(2L - static_cast<long>(w.size()), 0L) + 7) + Spread(condition, pct, 25);
    // The leading 11 blanks are the gap between the blocks, which FogTableText adds itself for the
    // standard predictors.
    return vb::Space(11) + w + vb::Space(7) + Spread(condition, pct, 26);
}

}  // namespace

FogListingData FogListingFromTables() {
    FogListingData d;
    const FogTables& f = FogTbl;
    const auto& s = Analysis.FogScores;
    // The scores of the last analysis; a predictor beyond them (no analysis yet, or the tables
    // grew since) has no value.
    const auto Scored = [](int t, long i) {
        // All three score arrays must reach (t, i). The allocated test comes first so that no
        // bound is asked of an empty array.
        for (const auto& a : s)
            if (!a.allocated() || a.ubound(1) < t || a.ubound(2) < i) return false;
        return true;
    };
    for (long i = 1; i <= f.FogPredictorCount; ++i) {
        FogPredictorRow r;
        for (int t = 1; t <= 2; ++t) {
            r.name[t] = f.FogPredictorName(t, i);
            r.weight[t] = f.FogPredictorWeight(t, i);
            // Name and weight are already stored, and value keeps its kFogMissing default, so the
            // row is still listed.
            if (!Scored(t, i)) continue;
            r.value[t] = s[0](t, i);
            r.range[t] = s[1](t, i);
            r.percent[t] = s[2](t, i);
        }
        d.predictors.push_back(r);
    }
    for (int i = 0; i < 3; ++i) {
        FogSpecialRow& row = d.special[i];
        row.name = f.FogSectionTitle(i + 1);
        // The name chooses the table of the row.
        const vb::Array2<int16_t>* table = nullptr;
        // SpecialCondition looks for the same words, so the two must change together. A title with
        // none of them keeps weight 0 and category -999 and is listed as "n/a".
        if (row.name.find("Hours") != std::string::npos)
            table = &f.FogHourWeight;
        else if (row.name.find("Monthly") != std::string::npos)
            table = &f.FogMonthWeight;
        else if (row.name.find("Wind") != std::string::npos)
            table = &f.FogWindDirWeight;
        if (table)
            for (int t = 1; t <= 2; ++t) {
                row.weight[t] = (*table)(t, 0);
                // The analysis leaves a bin 1..12 or -999; anything else (the tables were read
                // again after it) is no result.
                const int16_t bin = (*table)(t, kFogBinUsed);
                if (bin < 1 || bin > 12) continue;
                row.category[t] = bin;
                row.percent[t] = (*table)(t, kFogBinScore);
            }
    }
    d.radiat = Analysis.FogRadiat;
    d.advect = Analysis.FogAdvect;
    return d;
}

std::string FogTableText(const FogListingData& d, int presLvl) {
    std::string out;
    const auto line = [&out](const std::string& s) { out += s + "\r\n"; };
    line("                                                       Radiation Fog (Fog~Radiat)                   "
         "Advection Fog (Fog~Advect)");
    line("                                                  -------------------------------------        "
         "-------------------------------------");
    line(" ");
    line("  Standard Predictors                             Weight   Low  /  Mid  /  High      %         Weight   "
         "Low  /  Mid  /  High      %");
    line(kDashes);
    if (presLvl < 1) return out;
    // The left type's name labels the row for both blocks, while the right block uses its own name
    // to choose the value format.
    for (const FogPredictorRow& r : d.predictors)
        line(PadRight("  " + vb::Replace(r.name[2], "*", ""), 53) + PredictorBlock(r, 2) + vb::Space(11) +
             PredictorBlock(r, 1));
    line(" ");
    line(" ");
    line("  Special Predictors                              Weight         Condition           %         Weight   "
         "      Condition           %");
    line(kDashes);
    for (const FogSpecialRow& s : d.special)
        line(PadRight("  " + s.name, 53) + SpecialBlock(s, 2) + SpecialBlock(s, 1));
    line(" ");
    // The blocks end at columns 87 (53 + 34) and 132 (11 + 34 further). These rules cover 84 to 88
    // and 129 to 133, and a two-digit index with its percent sign ends at 87 and 132.
    line(vb::Space(83) + "=====" + vb::Space(40) + "=====");
    line(vb::Space(84) + vb::Format(d.radiat, "0") + "%" + vb::Space(42) + vb::Format(d.advect, "0") + "%");
    return out;
}

std::string LoadFogTable() {
    const std::string path = Paths.DriveUser + "FogTable.Dat";
    vb::WriteFileAtomic(path, FogTableText(FogListingFromTables(), Snd.PresLvl));
    return vb::ReadFileBytes(path);
}

}  // namespace velt
