/*
 * Loads, resets and saves the fog index tables, one file per table number, all held in the global
 * FogTbl. Calling GetTableFog with -1 sizes the arrays that the other calls index. When a file
 * cannot be read or holds another predictor count, InstallDefaults fills the table and
 * SaveTableFog writes it back. FogBinItems and FogPredictorItems describe the layout for both
 * directions, with the predictor count on a line between them.
 */
#include "core/settings/FogTables.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsLayouts.h"
#include "platform/Prompts.h"

namespace velt {

namespace {

// Bins are numbered 1 to 12. The arrays are sized to 14, but only elements 0 to 12 are filled,
// read and saved.
constexpr int kBins = 12;

// The two values become FogThreshold1 and FogThreshold2. Either may be the larger: humidity goes
// from 75 up to 90, T-Td from 4 down to 2.
struct DefaultPredictor {
    const char* label;
    float first, second;
};
// \xB0 is the degree sign in Windows-1252.
constexpr DefaultPredictor kPredictors[kFogPredictors] = {
    {"Theta-E (\xB0" "C at 4000 ft)", 25, 35},
    {"RH% (Mean: Sfc to 3000 ft)", 75, 90},
    {"Lapse-rate (\xB0" "C/km) (Sfc to 3000 ft)", -0.5f, 0.5f},
    {"Cloud Cover (4ths)", 2, 1},
    {"MRi: Modified Richardson Index (UPS) *", 0.025f, 0.04f},
    {"FSI: Fog Stability Index *", 55, 31},
    {"Fog Threat *", 3, 0},
    {"T-Td (\xB0" "C at surface)", 4, 2},
    {"Total Precipitable Water (cm)", 0, 0},
    {"Surface Wind Speed (kt)", 5, 8},
};
// Elements 0..12; element 0 is the weight, so every binned predictor starts switched off.
constexpr int16_t kHours[kBins + 1] = {0, 9, 10, 7, 2, 0, 0, 0, 0, 1, 3, 5, 7};
constexpr int16_t kMonths[kBins + 1] = {0, 7, 6, 4, 3, 2, 1, 0, 1, 7, 10, 9, 8};
constexpr int16_t kWindDirs[kBins + 1] = {0, 1, 3, 5, 7, 9, 10, 8, 6, 3, 1, 0, 0};

void SetTitles() {
    FogTbl.FogSectionTitle(1) = "Hours: Local Time";
    FogTbl.FogSectionTitle(2) = "Monthly Seasonal Affects";
    FogTbl.FogSectionTitle(3) = "Surface Wind Direction";
}

bool Contains(const std::string& s, const char* word) { return vb::InStr(s, word) > 0; }

// Exchanges every per-predictor column, so a label keeps its own weight and thresholds. A new
// column has to be swapped here as well.
void SwapRows(int16_t n, int i, int j) {
    FogTables& t = FogTbl;
    std::swap(t.FogPredictorName(n, i), t.FogPredictorName(n, j));
    std::swap(t.FogPredictorWeight(n, i), t.FogPredictorWeight(n, j));
    std::swap(t.FogThreshold1(n, i), t.FogThreshold1(n, j));
    std::swap(t.FogThreshold2(n, i), t.FogThreshold2(n, j));
}

// Builds table n in memory; FogPredictorCount must be set beforehand. Values set by row number
// come before the sort and those set by label after it, because sorting moves rows: "Surface Wind
// Speed (kt)" starts in row 10 and ends in row 7.
void InstallDefaults(int16_t n) {
    FogTables& t = FogTbl;
    for (int i = 1; i <= kFogPredictors; ++i) {
        t.FogPredictorName(n, i) = kPredictors[i - 1].label;
        t.FogThreshold1(n, i) = kPredictors[i - 1].first;
        t.FogThreshold2(n, i) = kPredictors[i - 1].second;
    }
    t.FogThreshold1(n, 0) = 2;
    t.FogThreshold2(n, 0) = 10;
    if (n == 1) {  // advection fog needs more wind
        // Row 10 is still the wind speed row here; its 5 and 8 become 6 and 9.
        t.FogThreshold1(n, 10) = 6;
        t.FogThreshold2(n, 10) = 9;
    }
    for (int i = 1; i <= t.FogPredictorCount; ++i) t.FogPredictorWeight(n, i) = 1;
    for (int k = 0; k <= kBins; ++k) {
        t.FogHourWeight(n, k) = kHours[k];
        t.FogMonthWeight(n, k) = kMonths[k];
        t.FogWindDirWeight(n, k) = kWindDirs[k];
    }
    // Sorted by label, comparing character codes.
    for (int i = 1; i <= t.FogPredictorCount - 1; ++i)
        for (int j = i; j <= t.FogPredictorCount; ++j)
            if (t.FogPredictorName(n, j) < t.FogPredictorName(n, i)) SwapRows(n, i, j);
    // Rows are now found by a word in their label. Table 1 switches off five of the ten
    // predictors, table 2 only two. The precipitable water row, 0 and 0 so far, gets 1 and 2 in
    // table 1 but 2 and 1 in table 2.
    for (int i = 1; i <= t.FogPredictorCount; ++i) {
        const std::string& label = t.FogPredictorName(n, i);
        if (n == 1) {
            for (const char* w : {"FSI", "Threat", "MRi", "Theta", "Lapse"})
                if (Contains(label, w)) t.FogPredictorWeight(n, i) = 0;
            if (Contains(label, "Total")) {
                t.FogThreshold1(n, i) = 1;
                t.FogThreshold2(n, i) = 2;
            }
        } else if (n == 2) {
            for (const char* w : {"Theta", "Lapse"})
                if (Contains(label, w)) t.FogPredictorWeight(n, i) = 0;
            if (Contains(label, "Total")) {
                t.FogThreshold1(n, i) = 2;
                t.FogThreshold2(n, i) = 1;
            }
        }
    }
}

}  // namespace

namespace settings {

// Lines 3 to 92: the reserved line, the three binned predictors, fifty reserved lines.
Items FogBinItems(int16_t n) {
    Items it;
    for (Kind k : {Kind::Zero, Kind::EmptyText, Kind::False}) Repeat(it, k, 3);
    it.push_back(NL());
    for (vb::Array2<int16_t>* a : {&FogTbl.FogHourWeight, &FogTbl.FogMonthWeight, &FogTbl.FogWindDirWeight})
        for (int k = 0; k <= kBins; ++k) it.insert(it.end(), {Bind(Kind::Integer, (*a)(n, k), Keep), NL()});
    for (int k = 0; k < 50; ++k) it.insert(it.end(), {Lay(Kind::Zero), NL()});
    return it;
}

// Lines 94 to 115, after the predictor count.
Items FogPredictorItems(int16_t n) {
    Items it;
    Repeat(it, Kind::Zero, 10);
    it.insert(it.end(), {NL(), Bind(Kind::Single, FogTbl.FogThreshold1(n, 0), Keep),
                         Bind(Kind::Single, FogTbl.FogThreshold2(n, 0), Keep), NL()});
    for (int i = 1; i <= FogTbl.FogPredictorCount; ++i)
        it.insert(it.end(), {Bind(Kind::Text, FogTbl.FogPredictorName(n, i), Keep),
                             Bind(Kind::Integer, FogTbl.FogPredictorWeight(n, i), Keep),
                             Bind(Kind::Single, FogTbl.FogThreshold1(n, i), Keep),
                             Bind(Kind::Single, FogTbl.FogThreshold2(n, i), Keep), NL()});
    it.push_back(Lay(Kind::ReadEnd));
    for (int i = 0; i < kFogPredictors; ++i)
        it.insert(it.end(), {Lay(Kind::EmptyText), Lay(Kind::EmptyText), Lay(Kind::Zero), Lay(Kind::Zero),
                             Lay(Kind::Zero), NL()});
    return it;
}

}  // namespace settings

std::string FogTableFileName(int16_t table) { return settings::ConfigFile("fog" + vb::CStr(table) + ".FBL"); }

void GetTableFog(int16_t n) {
    using namespace settings;
    FogTables& t = FogTbl;
    t.FogPredictorCount = kFogPredictors;
    if (n == -1) {
        t.FogSectionTitle.redim(3);
        t.FogPredictorName.redim(2, kFogPredictors);
        t.FogPredictorWeight.redim(2, kFogPredictors);
        t.FogThreshold1.redim(2, kFogPredictors);
        t.FogThreshold2.redim(2, kFogPredictors);
        t.FogHourWeight.redim(2, 14);
        t.FogMonthWeight.redim(2, 14);
        t.FogWindDirWeight.redim(2, 14);
        // The sizing call goes on to load table 1, so table 2 needs a call of its own.
        n = 1;
    }
    if (n == 0)
        platform::CurrentPrompts().MsgBox("GetTableFog sub error", platform::style::OKOnly, "VELTWIN problem");

    // A restore skips the file altogether: the defaults go into memory, MSG is emptied and nothing
    // is saved, so the file keeps its values until SaveTableFog is called.
    const bool restore = Words.MSG == "RestoreTable";
    ReadOutcome res;
    bool countChanged = false;
    if (!restore) {
        // The titles name the binned predictors for the fog index; a table read from defaults
        // needs them as much as one read from its file.
        SetTitles();
        res = TryRead(FogTableFileName(n), [&](vb::ItemReader& r) {
            ReadHeader(r);
            ReadItems(r, FogBinItems(n));
            // The predictor rows are laid out for exactly this count, so with another one they
            // stay unread and the whole table goes back to defaults.
            if (r.readInteger() != t.FogPredictorCount) {
                countChanged = true;
                return;
            }
            ReadItems(r, FogPredictorItems(n));
        });
        if (res.ok && !countChanged) return;
        if (countChanged) {
            if (n == 1)
                platform::CurrentPrompts().MsgBox(
                    "Your table of Fog predictor values were reset due to the addition of a new Fog parameter.  You "
                    "should update your local Radiation and Advection Fog threshold values for best results." +
                        std::string(vb::CrLf2) + "Reset your fog values via the Options menu's, 'Fog Index Table'.",
                    platform::style::Information, "Fog Predictor Reset");
            // The read itself went through, so its outcome is turned into a failure before
            // KeepDamaged receives it.
            res.ok = false;
        }
    }

    try {
        InstallDefaults(n);
    } catch (const vb::RuntimeError&) {
        platform::CurrentPrompts().MsgBox(
            "Fog Weather Table index error." + std::string(vb::CrLf2) + "Contact NIV for assistance.",
            platform::style::OKOnly);
        // Leaves before the save, so a failure while filling the table does not touch its file.
        return;
    }
    if (restore) {
        Words.MSG.clear();
        return;
    }
    KeepDamaged(FogTableFileName(n), res, Folder::Config);
    SaveTableFog(n);
}

// Writes in the order GetTableFog reads: header, bins, count, predictors. The count is written
// separately because the reader has to check it before it goes on.
void SaveTableFog(int16_t n) {
    using namespace settings;
    WHATSUB("SaveTableFog");
    if (!MayWrite(Folder::Config)) return;
    vb::ItemWriter w;
    WriteHeader(w, VersionCode);
    WriteItems(w, FogBinItems(n));
    w.writeWhole(FogTbl.FogPredictorCount).endLine();
    WriteItems(w, FogPredictorItems(n));
    Save(FogTableFileName(n), w);
}

}  // namespace velt
