// The advanced export's settings files: the options file (".EXP", 95 lines: the options tab,
// the hazard-category settings and the 24 layer rows) and the parameter selection file
// (".EXL"), both with ExportFileInfix after "VELT" so that the time-height batch keeps a
// configuration of its own.
#include <array>
#include <string>

#include "core/ErrorReporter.h"
#include "core/ItemFile.h"
#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsFile.h"
#include "output/export/AdvancedExport.h"
#include "platform/Prompts.h"

namespace velt::xport {

using settings::Bind;
using settings::Kind;

vb::Array<std::string> ExportSettings::DefaultCategoryLabels() {
    vb::Array<std::string> labels(0, 4);
    const char* const names[] = {"CBI", "ICE", "BOLT", "CAT", "WAVE"};
    for (int i = 0; i <= 4; ++i) labels(i) = names[i];
    return labels;
}

std::string ExportConfigFile(std::string_view extension) {
    return Paths.DriveConfigs + "VELT" + XW.ExportFileInfix + Paths.CFGnum_s + std::string(extension);
}

namespace {

constexpr int kReservedLines = 10;

// Lines 3 to 85 of the options file, bound to the settings with their defaults.
settings::Items OptionItems(ExportSettings& s) {
    settings::From<ExportSettings> f{s};
    settings::Items items = {
        f(Kind::Integer, &ExportSettings::WindowTop), f(Kind::Integer, &ExportSettings::WindowLeft), settings::NL(),
        f(Kind::Long, &ExportSettings::ExportCount), f(Kind::Text, &ExportSettings::ExportType),
        f(Kind::Long, &ExportSettings::MissingValue), f(Kind::Text, &ExportSettings::SheetFormat), settings::NL(),
        f(Kind::Integer, &ExportSettings::CatOn), f(Kind::Integer, &ExportSettings::WaveOn),
        f(Kind::Integer, &ExportSettings::IceOn), f(Kind::Integer, &ExportSettings::CbiOn),
        f(Kind::Integer, &ExportSettings::BoltOn), f(Kind::Integer, &ExportSettings::IceTypeOn), settings::NL()};
    for (long i = 0; i <= 4; ++i) {
        items.push_back(f(Kind::Text, &ExportSettings::CategoryLabels, i));
        items.push_back(settings::NL());
    }
    for (auto item : {f(Kind::Text, &ExportSettings::CategoryUnits), f(Kind::Text, &ExportSettings::CategoryRef),
                      f(Kind::Long, &ExportSettings::CategoryBase), f(Kind::Long, &ExportSettings::CategoryTop),
                      f(Kind::Integer, &ExportSettings::CategoryInterval), settings::NL(),
                      f(Kind::Text, &ExportSettings::IceTypeLabel), settings::NL()})
        items.push_back(item);
    const LayerRowSettings d{};
    for (long r = 0; r <= 23; ++r) {
        LayerRowSettings& row = s.Rows(r);
        for (auto item : {Bind(Kind::Logical, row.RowOn, d.RowOn), Bind(Kind::Text, row.RowText, d.RowText),
                          settings::NL(), Bind(Kind::Text, row.RowHeightUnits, d.RowHeightUnits),
                          Bind(Kind::Text, row.RowHeightRef, d.RowHeightRef), Bind(Kind::Integer, row.RowBase, d.RowBase),
                          Bind(Kind::Integer, row.RowTop, d.RowTop), settings::NL(),
                          Bind(Kind::Text, row.RowUnit, d.RowUnit), Bind(Kind::Text, row.RowWindFormat, d.RowWindFormat),
                          Bind(Kind::Text, row.RowType, d.RowType), settings::NL()})
            items.push_back(item);
    }
    items.push_back(f(Kind::Text, &ExportSettings::RangeMode));
    items.push_back(settings::NL());
    items.push_back(settings::Lay(Kind::ReadEnd));
    for (int i = 0; i < kReservedLines; ++i) {
        items.push_back(settings::Lay(Kind::Zero));
        items.push_back(settings::NL());
    }
    return items;
}

}  // namespace

namespace {

// A settings file that cannot be written: the writer's error naming the file. The file written
// before, if any, stays whole (the writer replaces it through a temporary file).
bool SaveOrReport(const std::string& path, const vb::ItemWriter& w) {
    try {
        settings::Save(path, w);
    } catch (const vb::RuntimeError& e) {
        Notice(vb::ErrorDescription(e.number()) + std::string(vb::CrLf2) + path, platform::style::Exclamation,
               "Error " + std::to_string(e.number()));
        return false;
    }
    return true;
}

}  // namespace

bool SaveExportOptions() {
    const settings::Items items = OptionItems(XL.Set);
    return SaveOrReport(ExportConfigFile(".EXP"), settings::Compose(VersionCode, {items}));
}

void ReadExportOptions() {
    const settings::Items items = OptionItems(XL.Set);
    settings::ReadOrRestore(ExportConfigFile(".EXP"), items, [] { SaveExportOptions(); });
    if (XL.Set.RangeMode == "0") XL.Set.RangeMode = "range";
}

namespace {

using EntryLists = std::array<vb::Array<std::string>*, 7>;

// A selection file: the header, the count, one line of seven texts per entry, ten lines of 0.
bool SaveSelectionFile(const std::string& path, long count, const EntryLists& lists) {
    vb::ItemWriter w;
    settings::WriteHeader(w, VersionCode);
    w.writeWhole(count).endLine();
    // The format has no escape: a double quote inside a text would end it, so it is written
    // as a single quote and the entry reads back whole.
    auto text = [](const std::string& t) { return vb::Replace(t, "\"", "'"); };
    for (long e = 1; e <= count; ++e) {
        for (const auto* list : lists) w.writeText(text((*list)(e)));
        w.endLine();
    }
    for (int i = 0; i < kReservedLines; ++i) w.writeWhole(0).endLine();
    return SaveOrReport(path, w);
}

// Reads at most `most` entries; returns the count of entries read whole. A missing file or a
// reading error ends quietly with the entries read so far.
int16_t LoadSelectionFile(const std::string& path, long most, const EntryLists& lists) {
    int16_t loaded = 0;
    if (!vb::FileExists(vb::ResolvePath(path))) return 0;
    try {
        vb::ItemReader r = vb::ItemReader::FromFile(vb::ResolvePath(path));
        settings::ReadHeader(r);
        const long count = r.readInteger();
        for (long e = 1; e <= count && e <= most; ++e) {
            std::string f[7];
            for (auto& t : f) t = r.readString();
            for (int i = 0; i < 7; ++i) (*lists[i])(e) = f[i];
            loaded = static_cast<int16_t>(e);
        }
    } catch (const vb::RuntimeError&) {
        // The entries read whole stay.
    }
    return loaded;
}

EntryLists ParameterLists() {
    auto& s = XL.Sel;
    return {&s.SelKind, &s.SelName, &s.SelLabel, &s.SelUnits, &s.SelMode, &s.SelDecimals, &s.SelOptionsRef};
}

EntryLists ElementLists() {
    auto& e = XL.Elem;
    return {&e.ElemKind, &e.ElemName, &e.ElemLabel, &e.ElemUnits, &e.ElemMode, &e.ElemDecimals, &e.ElemOptionsRef};
}

}  // namespace

bool SaveParameterSet() { return SaveSelectionFile(ExportConfigFile(".EXL"), XL.Sel.NumSelected, ParameterLists()); }

void LoadParameterSet() { XL.Sel.NumLoaded = LoadSelectionFile(ExportConfigFile(".EXL"), kCatalogueSize, ParameterLists()); }

bool SaveElementSet() { return SaveSelectionFile(ExportConfigFile(".EXS"), XL.NumSelElements, ElementLists()); }

void LoadElementSet() { XL.Elem.NumLoadedElements = LoadSelectionFile(ExportConfigFile(".EXS"), kElementSlots, ElementLists()); }

void SetupParameterSelection() {
    XL.Sel.NumSelected = 0;
    LoadParameterList();
    LoadParameterSet();
    XL.Sel.NumSelected = XL.Sel.NumLoaded;
}

void CountExportColumns() {
    XL.ElementsOn = XL.NumSelElements > 0 ? -1 : 0;
    XL.LayerCount = 0;
    XL.CategoriesOn = 0;
    for (int16_t on : {XL.Set.CbiOn, XL.Set.IceOn, XL.Set.BoltOn, XL.Set.CatOn, XL.Set.WaveOn})
        if (on) {
            XL.CategoriesOn = -1;
            ++XL.LayerCount;
        }
    XL.CategoryColumns = CategoryColumnsNeeded();
    XL.LayerRowsOn = 0;
    for (long r = 0; r <= XL.LastRow; ++r)
        if (XL.Set.Rows(r).RowOn && !XL.Set.Rows(r).RowText.empty()) {
            XL.LayerRowsOn = -1;
            ++XL.LayerCount;
        }
}

bool SomethingToExport() { return XL.Sel.NumSelected != 0 || XL.NumSelElements != 0 || XL.LayerCount != 0; }

}  // namespace velt::xport
