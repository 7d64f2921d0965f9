/*
 * Reduces the results of five hazard analyses to one number per level and answers questions about
 * height intervals from those numbers. The preparations share a single array,
 * HazardExport.ExportCategory, and each one resizes and refills it, so the intervals of one kind
 * must be asked for before the next kind is prepared. IntervalData cannot tell whose numbers the
 * array holds: its kind argument selects the level count and the heights to pair with them. Icing
 * also fills a type text per level, from which IntervalData copies one to
 * HazardExport.IceTypeText.
 */
#include "output/export/HazardIntervals.h"

#include <array>
#include <cmath>

#include "analysis/IcingTexts.h"
#include "analysis/LayerMeans.h"
#include "core/DiagnosticLog.h"
#include "core/Procedure.h"
#include "core/Vb.h"
#include "core/settings/ProgramPreferences.h"
#include "sounding/AnalysisState.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

// Icing and carburettor-icing classes 0..4 spread over the 0..7 scale of the other kinds.
float SpreadClass(int c) {
    // Class 2 becomes 3 and class 4 becomes 7; a class outside 0..4 gives 0 instead of an index
    // outside the table.
    static constexpr std::array<float, 5> spread{0, 1, 3, 5, 7};
    return c >= 0 && c <= 4 ? spread[static_cast<std::size_t>(c)] : 0.0f;
}

// Recreates the category list (and, for icing, the type list) of the pressure levels.
// Returns false when the sounding has no analysis levels.
bool StartPressureLevels() {
    // Only the category list is resized here; ExportICEprep resizes its type list itself before
    // the call. The resize comes before the test, so the list has the new sounding's size even
    // when the caller returns early.
    HazardExport.ExportCategory.redim(Snd.PresLvl);
    return Analysis.AllLvl != 0;
}

}  // namespace

void ExportCATprep() {
    WHATSUB("ExportCATprep");
    const auto& a = Analysis;
    LogCheck("VELT:ExportCATprep:100  Alllvl =" + vb::Str(static_cast<long>(a.AllLvl)));
    auto& cat = HazardExport.ExportCategory;
    cat.redim(a.AllLvl);
    // Runs upward because an unknown text takes the value just stored one level below: "MDT", an
    // unknown text, then "SVR" give 3, 3, 5.
    for (long i = 1; i <= a.AllLvl; ++i) {
        static constexpr std::array<const char*, 8> words{"", "LGT", "L-M", "MDT", "M-S", "SVR", "S-X", "XTR"};
        const std::string& t = a.CATcat_s(i);
        // A text the scale does not know keeps the category of the level below.
        float c = cat(i - 1);
        for (std::size_t k = 0; k < words.size(); ++k)
            if (t == words[k]) c = static_cast<float>(k);
        cat(i) = c;
    }
}

void ExportWAVEprep() {
    WHATSUB("ExportWAVEprep");
    const auto& a = Analysis;
    auto& cat = HazardExport.ExportCategory;
    cat.redim(a.AllLvl);
    for (long i = 1; i <= a.AllLvl; ++i) {
        const std::string& t = a.WAVEcat_s(i);
        // Unlike turbulence, a text outside these four gives 0 and nothing is carried over from
        // the level below.
        cat(i) = t == "LIGHT" ? 1.0f : t == "LT-MD" ? 3.0f : t == "MD-SV" ? 5.0f : t == "SEVERE" ? 7.0f : 0.0f;
    }
}

void ExportICEprep() {
    WHATSUB("ExportICEprep");
    HazardExport.ExportIceType.redim(Snd.PresLvl);
    if (!StartPressureLevels()) return;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        // Two numberings meet here: j addresses the merged levels that the analyses use, i the
        // pressure level the export lists are kept by.
        const long j = Analysis.PTtoAll(i);
        // The AFGWC code gives no icing amount: a base then counts as rime.
        float value = 1;
        int category = 0;
        std::string type;
        if (Pgm.IceType == 2) {
            const IcingTexts r = IceVELT(j);
            category = r.Intensity;
            type = r.IceTypeText;
        } else {
            const IcingTexts r = Ice(j);
            category = r.Category;
            value = r.Value;
            type = r.IceTypeText;
        }
        // Trimmed first, so that a padded "BASE" is still recognised and replaced.
        type = vb::Trim(type);
        if (type == "BASE") type = value >= 0 ? "Rime" : "Clear";
        HazardExport.ExportIceType(i) = type;
        HazardExport.ExportCategory(i) = SpreadClass(category);
    }
}

void ExportCBIprep() {
    WHATSUB("ExportCBIprep");
    if (!StartPressureLevels()) return;
    const auto& a = Analysis;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const long j = a.PTtoAll(i);
        // 999.9 marks a missing dew point; testing it first keeps the marker out of CBIcalc.
        HazardExport.ExportCategory(i) = a.AllDPT(j) != 999.9f ? SpreadClass(CBIcalc(a.AllTMP(j), a.AllDPT(j))) : 0.0f;
    }
}

void ExportBOLTprep() {
    WHATSUB("ExportBOLTprep");
    if (!StartPressureLevels()) return;
    const auto& a = Analysis;
    for (long i = 1; i <= Snd.PresLvl; ++i) {
        const long j = a.PTtoAll(i);
        // Charge separation: convective or layered cloud near freezing, clear of the ground.
        const std::string cloud = a.BOLTcat_s(j).substr(0, 2);
        const bool charged = cloud == "CU" || cloud == "CB" || cloud == "SC" || cloud == "AC";
        const bool mixedPhase = std::fabs(a.AllTMP(j)) <= 8;
        // All or nothing: with the station at 1000 ft, a charged level at 4500 ft passes (3500 ft
        // above ground) and one at 3900 ft gives 0.
        HazardExport.ExportCategory(i) = charged && mixedPhase && Snd.HT(j) - Snd.ElevF >= 3000 ? 7.0f : 0.0f;
    }
}

int IntervalData(const std::string& kind, long base, long step, const std::string& unit,
                 const std::string& reference) {
    WHATSUB("IntervalData");
    LogCheck("VELT:IntervalData:100");
    const bool metres = unit == "M";
    double lower = base, depth = step;
    // The station elevation is added in the caller's own unit, before the conversion to feet. Base
    // 1000 and step 500 in metres AGL over a 200 m station give 1200 m, so 3937 ft, and a depth of
    // 1640 ft: the interval is 3937 to 5577 ft.
    if (reference == "AGL") lower = vb::CLng(lower + (unit == "F" ? Snd.ElevF : Snd.ElevM));
    if (metres) {
        lower = vb::CLng(lower / kFeetToMetres);
        depth = vb::CLng(depth / kFeetToMetres);
    }
    const double upper = lower + depth;

    const auto& a = Analysis;
    const auto& cat = HazardExport.ExportCategory;
    long count = 0;
    bool merged = false;
    if (kind == "WAVE" || kind == "CAT") {
        LogCheck("VELT:IntervalData:202  ij =" + vb::Str(Snd.HT.ubound()));
        count = a.AllLvl;
        merged = true;
    } else {
        LogCheck("VELT:IntervalData:400");
        if (kind != "ICE" && kind != "CBI" && kind != "BOLT") {
            LogCheck("VELT:IntervalData:500");
            return 0;
        }
        count = Snd.PresLvl;
    }
    const bool ice = kind == "ICE";
    auto height = [&](long i) { return merged ? static_cast<double>(vb::CLng(Snd.HT(i))) : a.LvlHgt(i); };
    auto category = [&](long i) { return static_cast<long>(vb::CLng(cat(i))); };

    long worst = 0, decided = 0;
    bool inside = false;
    for (long i = 1; i <= count; ++i) {
        const double h = height(i);
        // Both bounds belong to the interval, so a level exactly on a shared bound counts in both
        // neighbouring columns.
        if (h < lower || h > upper) continue;
        inside = true;
        // Strictly greater, so among equal categories the lowest level decides; if all are 0,
        // decided stays 0 and the icing type is empty.
        if (category(i) > worst) {
            worst = category(i);
            decided = i;
        }
    }
    if (!inside) {
        // No level in the interval: both neighbours must carry the hazard for it to count.
        long above = 0, below = 0;
        for (long i = 1; i <= count && !above; ++i)
            if (height(i) > upper) above = i;
        for (long i = above - 1; above && i >= 1 && !below; --i)
            if (height(i) < lower) below = i;
        // Neighbours of 3 and 5 give 5, but 3 and 0 give 0, as does an interval above the top
        // level or below the lowest.
        worst = above && below && category(above) > 0 && category(below) > 0
                    ? std::max(category(above), category(below))
                    : 0;
        decided = above;
    }
    if (ice) HazardExport.IceTypeText = decided ? HazardExport.ExportIceType(decided) : std::string();
    return static_cast<int>(worst < 0 ? 0 : worst);
}

}  // namespace velt
