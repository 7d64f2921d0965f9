// The hazard-category columns of the advanced export's spreadsheet records: for each category
// switched on (CBI, ICE, BOLT, CAT, WAVE in this order) one column per height step from the
// base to the top, the worst category 0..7 inside each step, and after each ICE column the
// icing type when asked for.
#include <array>
#include <string>

#include "core/Procedure.h"
#include "core/Vb.h"
#include "output/export/AdvancedExport.h"
#include "output/export/HazardIntervals.h"

namespace velt::xport {

namespace {

struct Category {
    const char* word;
    int16_t ExportSettings::*on;
    void (*prepare)();
};

const std::array<Category, 5> kCategories = {{{"CBI", &ExportSettings::CbiOn, ExportCBIprep},
                                              {"ICE", &ExportSettings::IceOn, ExportICEprep},
                                              {"BOLT", &ExportSettings::BoltOn, ExportBOLTprep},
                                              {"CAT", &ExportSettings::CatOn, ExportCATprep},
                                              {"WAVE", &ExportSettings::WaveOn, ExportWAVEprep}}};

}  // namespace

long CategoryColumnsNeeded() {
    const ExportSettings& s = XL.Set;
    const long steps =
        s.CategoryInterval == 0 ? 0 : (long(s.CategoryTop) - s.CategoryBase) * 1000 / s.CategoryInterval;
    long perStep = 0;
    for (const Category& c : kCategories)
        if (s.*c.on) ++perStep;
    if (s.IceOn && s.IceTypeOn) ++perStep;
    return steps * perStep;
}

void AddCategoryValues() {
    WHATSUB("AddCategoryValues");
    const ExportSettings& s = XL.Set;
    if (s.ExportType != "Spreadsheet" || s.CategoryInterval <= 0) return;
    const std::string unit = s.CategoryUnits == "feet" ? "F" : "M";
    const bool first = XL.SoundingCounter == 1;
    for (std::size_t k = 0; k < kCategories.size(); ++k) {
        const Category& c = kCategories[k];
        if (!(s.*c.on)) continue;
        c.prepare();
        const bool withType = std::string(c.word) == "ICE" && s.IceTypeOn;
        for (long h = long(s.CategoryBase) * 1000; h <= long(s.CategoryTop) * 1000 - s.CategoryInterval;
             h += s.CategoryInterval) {
            const int v = IntervalData(c.word, h, s.CategoryInterval, unit, s.CategoryRef);
            ++XL.ColumnCount;
            if (first) XL.HeaderLabels.push_back(s.CategoryLabels(long(k)) + "_" + vb::FileNumber(h));
            XL.RecordValues.push_back({false, {}, double(v), false});
            if (!withType) continue;
            ++XL.ColumnCount;
            if (first) XL.HeaderLabels.push_back(s.IceTypeLabel);
            XL.RecordValues.push_back({true, v == 0 ? std::string() : HazardExport.IceTypeText, 0, false});
        }
    }
}

}  // namespace velt::xport
