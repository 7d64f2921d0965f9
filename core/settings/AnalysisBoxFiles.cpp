/*
 * Moves the analysis box's items and the ventilation categories between their two files and the
 * shared ThermoBox and Vent. The layouts are lists of items bound to those globals, and the same
 * lists serve reading and writing. GetThermo leads: it reads its own file, has GetVAR read the
 * other, then calls SaveThermo, which ends in SaveVAR. The view only selects the file names; there
 * is one set of values in memory.
 */
#include "core/settings/AnalysisBoxFiles.h"

#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

namespace {

// Index 0 is a filler, so that the index is the category number 1 to 6.
constexpr const char* kLimits[7] = {"", "20000", "14000", "9000", "5000", "2000", "0"};

// The order of the tests matters: "Yes" wins even in the section window, and the section window
// wins over a panel number. Otherwise view "2" gives VELTview2_ with the suffix, and an empty or
// longer view the configuration's file.
std::string FileName(const std::string& view, const char* ext) {
    const std::string& dir = Paths.DriveConfigs;
    if (view == "Yes") return dir + "VELTwindy" + Paths.CFGnum_s + ext;
    if (Modes.CrossSectionFlag) return dir + "WideSkewT" + Paths.CFGnum_s + ext;
    if (view.size() == 1 || view.size() == 2) return dir + "VELTview" + view + "_" + Modes.CustomViewSuffix + ext;
    return dir + "VELT" + Paths.CFGnum_s + ext;
}

// The view handed on from the .THM reader to the .VAR reader and the writers.
std::string Reduced(const std::string& view) {
    // FileName treats the dropped views like the empty one, so the file stays the same, and
    // reducing a view twice does no harm.
    if (view == "Yes" || view.size() == 1 || view.size() == 2) return view;
    return {};
}

// The three arrays run in parallel by item number and must be resized together.
void EmptyItems() {
    ThermoBox.ThermoItems.redim(0);
    ThermoBox.ThermoItemOption.redim(0);
    ThermoBox.ThermoItemParam.redim(0);
}

}  // namespace

VentIndexSettings::VentIndexSettings() {
    for (int k = 1; k <= 6; ++k) VentCategoryLimits(k) = kLimits[k];
}

namespace settings {

// The count is bound to the caller's n, which must outlive the list. The older layout has the
// count alone, so reading it leaves the window's place unchanged.
Items ThermoHeaderItems(int16_t& n, bool olderLayout) {
    Items it{Bind(Kind::Integer, n, Keep)};
    if (!olderLayout) {
        it.insert(it.end(), {Bind(Kind::Integer, ThermoBox.ThermoBoxTop, Keep),
                             Bind(Kind::Integer, ThermoBox.ThermoBoxLeft, Keep)});
        Repeat(it, Kind::Zero, 5);
    }
    it.push_back(NL());
    return it;
}

// Binds to elements of the arrays, so they must already reach i.
Items ThermoItemRecord(long i) {
    return Items{Bind(Kind::Text, ThermoBox.ThermoItems(i), Keep), Bind(Kind::Text, ThermoBox.ThermoItemOption(i), Keep),
                 Bind(Kind::Text, ThermoBox.ThermoItemParam(i), Keep), NL()};
}

Items VarItems() {
    using V = VentIndexSettings;
    From<V> f{Vent};
    Items it{f(Kind::Text, &V::VentCategoryFlags), f(Kind::Text, &V::VentIndexUnits_s)};
    Repeat(it, Kind::Zero, 5);
    it.push_back(NL());
    for (long k = 1; k <= 6; ++k) it.insert(it.end(), {f(Kind::Text, &V::VentCategoryLimits, k), NL()});
    return it;
}

}  // namespace settings

std::string ThermoFileName(const std::string& view) { return FileName(view, ".THM"); }
std::string VarFileName(const std::string& view) { return FileName(view, ".VAR"); }

void GetThermo(const std::string& view) {
    using namespace settings;
    WHATSUB("GetThermo");
    const std::string path = ThermoFileName(view);
    ReadOutcome res = TryRead(path, [&](vb::ItemReader& r) {
        const std::string version = ReadHeader(r);
        int16_t n = 0;
        ReadItems(r, ThermoHeaderItems(n, version.size() == 4));
        if (n <= 0) return;  // no items: the box keeps what it shows
        // Sized before the loop, because each record is read straight into its elements.
        ThermoBox.ThermoItems.redim(n);
        ThermoBox.ThermoItemOption.redim(n);
        ThermoBox.ThermoItemParam.redim(n);
        for (long i = 1; i <= n; ++i) {
            ReadItems(r, ThermoItemRecord(i));
            const std::string& item = ThermoBox.ThermoItems(i);
            std::string& param = ThermoBox.ThermoItemParam(i);
            if (item == "Vent Index") ThermoBox.VentDisplay_s = param.empty() ? "Numeric" : param;
            // The layer depths follow the program preferences, whatever the file says.
            if (item == "CAPE 0-xkm") param = vb::CStr(Pgm.CAPEdepth);
            // The leading blank is part of the item's name; the comparison is exact.
            if (item == " EHI 0-xkm") param = vb::CStr(Pgm.EHIdepth);
        }
    });
    // The read may fail halfway through the records, so the selection is emptied rather than left
    // partly filled.
    if (!res.ok) {
        Cfg.ThermoDisplayType = 1;  // the classic box
        EmptyItems();
        KeepDamaged(path, res, Folder::Config);
    }
    // Must come before SaveThermo, which also writes the .VAR file from Vent and would otherwise
    // replace the stored categories with those in memory.
    GetVAR(Reduced(view));
    // Runs after a good read as well, so an older file gets the present layout and the depths
    // taken from Pgm. If the file listed no items, those still in the box are written.
    SaveThermo(Reduced(view));
}

void SaveThermo(const std::string& view) {
    using namespace settings;
    WHATSUB("SaveThermo");
    if (!MayWrite(Folder::Config)) return;
    try {
        int16_t n = static_cast<int16_t>(ThermoBox.ThermoItems.ubound());
        vb::ItemWriter w = Compose(VersionCodeX(), {ThermoHeaderItems(n, false)});
        for (long i = 1; i <= n; ++i) WriteItems(w, ThermoItemRecord(i));
        Save(ThermoFileName(view), w);
    } catch (const vb::RuntimeError&) {
        // The box settings are written again at the next change; nothing to tell the user.
    }
    // Stands outside the try block, so a failed .THM save does not hold back the .VAR file. The
    // early return above skips both.
    SaveVAR(view);
}

void GetVAR(const std::string& view) {
    using namespace settings;
    WHATSUB("GetVAR");
    // VarItems binds to elements 1 to 6, so they must exist before the list is built.
    Vent.VentCategoryLimits.redim(6);
    ReadOrRestore(VarFileName(view), VarItems(), [&] { SaveVAR(Reduced(view)); });
}

// A run-time error while saving is swallowed: the caller gets no sign of it, and Vent keeps its
// values.
void SaveVAR(const std::string& view) {
    using namespace settings;
    WHATSUB("SaveVAR");
    try {
        Save(VarFileName(view), Compose(VersionCodeX(), {VarItems()}));
    } catch (const vb::RuntimeError&) {
    }
}

}  // namespace velt
