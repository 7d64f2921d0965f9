/*
 * Loads and saves the hodograph options through one item list that binds each stored value to the
 * variable it fills. Some of its slots point into Cfg, Pgm and the storm mode instead of Hodo, so
 * reading a .HOD file changes state shared with the diagram. The Cfg slots are told apart by
 * address; HodoHeldDiagramSettings copies them and can put them back, and
 * GetHodoHeldDiagramSettings rereads them alone from disk. The 3-D options use a short list of
 * their own in the same way.
 */
#include "core/settings/HodographSettings.h"

#include <deque>
#include <functional>
#include <type_traits>
#include <variant>

#include "core/CoreHooks.h"
#include "core/Procedure.h"
#include "core/ProgramState.h"
#include "core/settings/DiagramConfig.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsLayouts.h"

namespace velt {

namespace settings {

// The order is the file format: each NL() closes a record and the first group is Record 3 of the
// struct's numbering, so an item moved, added or dropped shifts the place of those after it.
Items HodoItems() {
    using H = HodographSettings;
    From<H> f{Hodo};
    constexpr Kind I = Kind::Integer, S = Kind::Single, D = Kind::Double, B = Kind::Logical, T = Kind::Text;
    Items it{
        f(B, &H::HodoExpanded), f(I, &H::HodoMBLimit), f(I, &H::HodoGridType), f(B, &H::HodoWindScale), NL(),
        // Diagram settings with the hodograph's own defaults.
        Bind(T, Cfg.HodoDepthMode_s, "All"), Bind(S, Cfg.HodoDepthTop, 3), Bind(S, Cfg.HodoDepthBase, 0),
        Bind(I, Cfg.HodoGridOrigin, 1), Bind(T, Cfg.HeightMode_s, "AGL"), NL(),
        Bind(B, Cfg.HodoManualScale, 0), Bind(I, Cfg.HodoMaxWind, 50), Bind(T, Cfg.WindUnits_s, "KNOTS"),
        Bind(T, Cfg.ThermoUnits_s, "M"), NL(),
        Bind(B, Cfg.PlotStormMotion, 0), Bind(I, Pgm.StormMethod, 2), NL(),
        Bind(T, CoreHooks.StormMode(), "AUTO"), f(I, &H::HodoDataLabels), f(T, &H::HodoType_s), NL(),
        f(B, &H::PlotGroundRelVectors), f(B, &H::PlotStormRelVectors), f(B, &H::PlotCorfidiUpshear),
        f(B, &H::PlotCorfidiDownshear), NL(),
        f(I, &H::HelicityInterval), f(I, &H::HelicityDepth), NL(),
        f(D, &H::ThermalWindInterval), f(D, &H::ThermalWindAngle), f(D, &H::FrontMinHeight),
        f(I, &H::ForecastBottomLimit), NL(),
        f(B, &H::FrontLabels), f(B, &H::DrawFronts), f(S, &H::FrontGradientMin), NL(),
        f(T, &H::ThermalWindMode_s), f(I, &H::AdvectionPercent), NL(),
        f(B, &H::PlotLeftMover), f(I, &H::FrontSlope), f(T, &H::FrontSlopeMode_s), NL(),
        f(I, &H::ForecastSmoothing), f(B, &H::RetainDewpointSpread), f(B, &H::ShowShear), NL(),
        f(I, &H::HodoLineWidth), Bind(B, Cfg.PlotMeanWind, 0), f(B, &H::PlotLayerVectors), f(B, &H::PlotHodoDots), NL(),
        f(B, &H::PlotAnvilCircles), f(B, &H::PrintCriticalAngle), Lay(Kind::ReadEnd),
    };
    Repeat(it, Kind::Empty, 3);
    it.push_back(NL());
    Repeat(it, Kind::Empty, 4);
    it.push_back(NL());
    return it;
}

Items Hodo3DItems() {
    using H = Hodograph3DSettings;
    From<H> f{Hodo3D};
    return Items{f(Kind::Integer, &H::Hodo3DLineWidth), f(Kind::Logical, &H::Hodo3DDots),
                 f(Kind::Text, &H::Hodo3DScale_s), NL()};
}

}  // namespace settings

std::string HodoFileName(const std::string& panel) {
    // A panel name counts only in Custom View mode, where it goes before the section window's
    // file; otherwise it is ignored. Panel "2" with suffix "A" gives VELTview2A.HOD.
    if (!panel.empty() && Modes.CustomViewMode)
        return Paths.DriveConfigs + "VELTview" + panel + Modes.CustomViewSuffix + ".HOD";
    if (Modes.CrossSectionFlag) return Paths.DriveConfigs + "VELT WideSkewT" + Paths.CFGnum_s + ".HOD";
    return settings::ConfigFile(".HOD");
}

void GetHodo(const std::string& panel) {
    WHATSUB("GetHodo");
    if (settings::ReadOrRestore(HodoFileName(panel), settings::HodoItems(), [&] { SaveHodo(panel); })) {
        // Depth 9, the effective layer, needs EffectiveSRHflag; without it the stored choice falls
        // back to 0, none.
        if (!Pgm.EffectiveSRHflag && Hodo.HelicityDepth == 9) Hodo.HelicityDepth = 0;
        Cfg.PrevDiagramType = Cfg.DiagramType;
        Hodo.HodoOptionsTab = 0;
        // Overrules the mode just read from the file.
        CoreHooks.StormMode() = "AUTO";
        // An invalid width takes the default and not the nearest limit: 0 and 12 both become 2.
        if (Hodo.HodoLineWidth < 1 || Hodo.HodoLineWidth > 9) Hodo.HodoLineWidth = 2;
        if (Cfg.HeightMode_s != "AGL" && Cfg.HeightMode_s != "MSL") Cfg.HeightMode_s = "MSL";
    }
    // Outside the block above, so these three are switched on whatever ReadOrRestore returned and
    // whatever the file held.
    Hodo.FrontLabels = Hodo.DrawFronts = Cfg.WindShafts = -1;
}

void SaveHodo(const std::string& panel) {
    using namespace settings;
    WHATSUB("SaveHodo");
    Save(HodoFileName(panel), Compose(VersionCode, {HodoItems()}));
}

namespace {
// The .HOD items that fill a field of the diagram configuration.
bool InDiagramConfig(const settings::Slot& slot) {
    // A slot belongs to Cfg when its address lies from the first byte of Cfg up to, but not
    // including, the byte after its end. std::less and std::less_equal order pointers to unrelated
    // objects too, which the built-in operators do not promise.
    const auto* first = reinterpret_cast<const char*>(&Cfg);
    return std::visit(
        [&](auto field) {
            if constexpr (std::is_same_v<decltype(field), std::monostate>) {
                return false;
            } else {
                const auto* at = reinterpret_cast<const char*>(field);
                return std::less_equal<>()(first, at) && std::less<>()(at, first + sizeof(Cfg));
            }
        },
        slot);
}
}  // namespace

// Keeps each Cfg slot's pointer beside a copy of its present value. Because it walks HodoItems, a
// Cfg setting added to the .HOD layout is kept without a change here. Pgm.StormMethod lies outside
// Cfg and is not kept.
HodoHeldDiagramSettings::HodoHeldDiagramSettings() {
    for (const settings::Item& item : settings::HodoItems()) {
        if (!InDiagramConfig(item.slot)) continue;
        settings::Value now = std::visit(
            [](auto field) -> settings::Value {
                if constexpr (std::is_same_v<decltype(field), std::monostate>) return {};
                else return *field;
            },
            item.slot);
        kept_.emplace_back(item.slot, std::move(now));
    }
}

// std::get always finds the right type, since each value was copied through the very pointer it is
// written back to. Nothing is used up, so the values can be put back more than once.
void HodoHeldDiagramSettings::PutBack() const {
    for (const auto& held : kept_) {
        const settings::Value& value = held.second;
        std::visit(
            [&value](auto field) {
                if constexpr (!std::is_same_v<decltype(field), std::monostate>)
                    *field = std::get<std::remove_pointer_t<decltype(field)>>(value);
            },
            held.first);
    }
}

void GetHodoHeldDiagramSettings() {
    WHATSUB("GetHodoHeldDiagramSettings");
    // Must be taken before the read: one that fails partway may already have filled some Cfg
    // fields, and PutBack undoes that.
    const HodoHeldDiagramSettings kept;
    // The file's other items are read into scratch fields, so only the diagram's copies change.
    std::deque<int16_t> i16;
    // Deques, because emplace_back leaves references to earlier elements valid; a vector could
    // move them and leave the slots dangling. They must outlive the read below.
    std::deque<int32_t> i32;
    std::deque<float> f32;
    std::deque<double> f64;
    std::deque<std::string> text;
    settings::Items items = settings::HodoItems();
    for (settings::Item& item : items) {
        // A Cfg item keeps its real target. The others are only redirected, not removed, so their
        // values are still consumed and the following ones stay in step with the file.
        if (InDiagramConfig(item.slot)) continue;
        std::visit(
            [&](auto field) {
                using T = decltype(field);
                if constexpr (std::is_same_v<T, int16_t*>) item.slot = &i16.emplace_back();
                else if constexpr (std::is_same_v<T, int32_t*>) item.slot = &i32.emplace_back();
                else if constexpr (std::is_same_v<T, float*>) item.slot = &f32.emplace_back();
                else if constexpr (std::is_same_v<T, double*>) item.slot = &f64.emplace_back();
                else if constexpr (std::is_same_v<T, std::string*>) item.slot = &text.emplace_back();
            },
            item.slot);
    }
    const settings::ReadOutcome read = settings::TryRead(HodoFileName(""), [&](vb::ItemReader& r) {
        settings::ReadHeader(r);
        settings::ReadItems(r, items);
    });
    if (!read.ok) kept.PutBack();
    // Also runs after a failed read, so a kept text that is neither mode becomes "MSL" as well.
    if (Cfg.HeightMode_s != "AGL" && Cfg.HeightMode_s != "MSL") Cfg.HeightMode_s = "MSL";
}

void GetHodo3D() {
    WHATSUB("GetHodo3D");
    if (settings::ReadOrRestore(settings::ConfigFile(".H3D"), settings::Hodo3DItems(), [] { SaveHodo3D(); }))
        if (Hodo3D.Hodo3DLineWidth < 1 || Hodo3D.Hodo3DLineWidth > 9) Hodo3D.Hodo3DLineWidth = 2;
}

void SaveHodo3D() {
    using namespace settings;
    WHATSUB("SaveHodo3D");
    Save(ConfigFile(".H3D"), Compose(VersionCode, {Hodo3DItems()}));
}

}  // namespace velt
