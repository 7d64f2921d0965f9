/*
 * Checks and formats the entries of the fog tables and keeps the table window's state in a
 * settings file. FogRangeProblems walks the thresholds in FogTbl and words a message for each pair
 * in the wrong order, taking the direction from FogSmallerIsFoggier. The text functions clamp or
 * refuse a single entry and leave storing it to the caller. Loading and saving share FogTableState
 * and one item list, so both follow the same layout.
 */
#include "tools/options/FogTableRules.h"

#include <cmath>

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/FogTables.h"
#include "core/settings/ProgramPreferences.h"
#include "core/settings/SettingsFile.h"

namespace velt {

namespace {

// A string shorter than the prefix yields a shorter piece and simply does not match.
bool Begins(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// True when the text is a number as a whole (blanks around it allowed).
bool IsNumber(std::string_view text) {
    const std::string t = vb::Trim(text);
    if (t.empty()) return false;
    bool digit = false, point = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if ((c == '-' || c == '+') && i == 0) continue;
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return false;
        digit = true;
    }
    // A lone sign or point has no digit and fails, while ".5" and "-3." pass; "1e3" has already
    // failed at the letter.
    return digit;
}

constexpr const char* kLargerLeft =
    "This parameter must have the larger value in the left-box and the smaller value in the right-box, because "
    "smaller values indicate greater probability of fog.";
constexpr const char* kLargerRight =
    "This parameter must have the larger value in the right-box and the smaller value in the left-box, because "
    "larger values indicate greater probability of fog.";

}  // namespace

std::string FogTypeWord(int16_t type) { return type == kAdvectionFog ? "Advection" : "Radiation"; }

// Names match by their opening characters, case included, so renaming a predictor can flip the
// direction in which its thresholds are checked.
bool FogSmallerIsFoggier(std::string_view name, int16_t type) {
    return Begins(name, "Clou") || Begins(name, "FSI:") || Begins(name, "Fog ") || Begins(name, "T-Td") ||
           (type == kRadiationFog && Begins(name, "Tota"));
}

std::vector<FogRangeProblem> FogRangeProblems() {
    std::vector<FogRangeProblem> out;
    for (int16_t type = kAdvectionFog; type <= kRadiationFog; ++type) {
        for (long row = 1; row <= FogTbl.FogPredictorCount; ++row) {
            const std::string& name = FogTbl.FogPredictorName(type, row);
            const float left = FogTbl.FogThreshold1(type, row), right = FogTbl.FogThreshold2(type, row);
            const bool smaller = FogSmallerIsFoggier(name, type);
            // Equal thresholds are reported in either direction; where smaller values are foggier,
            // left 5 and right 3 pass.
            if (smaller ? right < left : right > left) continue;
            out.push_back({type, row,
                           FogTypeWord(type) + " Fog Parameter:  " + name + "\r\n\r\n" +
                               (smaller ? kLargerLeft : kLargerRight) +
                               "\r\n\r\nEither correct the values, or use the Restore Original Values button to "
                               "return all thresholds to default values."});
        }
    }
    return out;
}

std::string FogWeightText(std::string_view text) {
    const double v = vb::Val(text);
    if (v > 10) return "10";
    if (v < 0) return "0";
    // Text without a number counts as 0 and comes back unchanged; FogWeightValue turns it into 0.
    return std::string(text);
}

int16_t FogWeightValue(std::string_view text) {
    const double v = vb::Val(text);
    // Clamping first keeps the cast within 0 to 10; "2.5" rounds to the even 2.
    return static_cast<int16_t>(vb::RoundEven(v > 10 ? 10 : v < 0 ? 0 : v));
}

std::optional<float> FogRangeNumber(std::string_view text) {
    if (!IsNumber(text)) return std::nullopt;
    return static_cast<float>(vb::Val(text));
}

std::optional<std::string> FogCloudText(float value) {
    if (value < 0) return "0";
    if (value > 4) return "4";
    // An empty result means the value is within 0 to 4 and its text can stay.
    return std::nullopt;
}

std::optional<int16_t> FogSpecialValue(std::string_view text) {
    if (!IsNumber(text)) return std::nullopt;
    const double v = vb::Val(text);
    // The range is tested before rounding, so "10.4" is refused rather than rounded to 10.
    if (v < 0 || v > 10) return std::nullopt;
    return static_cast<int16_t>(vb::RoundEven(v));
}

std::string FogSpecialRefusal(std::string_view text) { return "Value #" + std::string(text) + "  is not permitted."; }

std::string FogShownName(const std::string& name, int16_t type) {
    if (type == kRadiationFog && !name.empty() && name.back() == '*') return name.substr(0, name.size() - 1);
    return name;
}

std::string FogRangeText(const std::string& name, float value) {
    // The pattern forces three decimals but no zero before the point: 0.25 shows as ".250".
    if (Begins(name, "MRi")) return vb::Format(value, "#.000");
    return vb::Trim(vb::Str(value));
}

std::string FogUtcCaption() { return "UTC (Z) Offset:  " + vb::Format(Pgm.UTCoffset, "+0; -0") + " hours"; }

namespace {
settings::Items FogTableStateItems() {
    using settings::Kind;
    using settings::Lay;
    // The bound items refer to the global state, so reading the list fills it and composing the
    // list writes its current values. Their order is the file's layout; the unbound entries hold
    // places that no field here uses.
    FogTableWindowState& s = FogTableState;
    settings::Items it{settings::Bind(Kind::Integer, s.Left, int16_t{1200}),
                       settings::Bind(Kind::Integer, s.Top, int16_t{300}),
                       Lay(Kind::Zero),
                       Lay(Kind::EmptyText),
                       Lay(Kind::EmptyText),
                       Lay(Kind::EmptyText),
                       settings::Bind(Kind::Logical, s.FogSpecialNotice, settings::Keep),
                       Lay(Kind::False),
                       Lay(Kind::False),
                       settings::NL(),
                       Lay(Kind::ReadEnd)};
    settings::Repeat(it, Kind::Zero, 10);
    it.push_back(settings::NL());
    return it;
}
}  // namespace

std::string FogTableStateFile() { return settings::ConfigFile(".FBS"); }

void GetFogTableState() {
    const settings::Items items = FogTableStateItems();
    // Kept because a read that fails partway may already have overwritten the notice; Left and Top
    // fall back to fixed values instead.
    const int16_t notice = FogTableState.FogSpecialNotice;
    const settings::ReadOutcome r = settings::TryRead(FogTableStateFile(), [&](vb::ItemReader& in) {
        settings::ReadHeader(in);
        settings::ReadItems(in, items);
    });
    if (!r.ok) {
        FogTableState.Left = 1200;
        FogTableState.Top = 300;
        FogTableState.FogSpecialNotice = notice;
    }
}

void SaveFogTableState() {
    settings::Save(FogTableStateFile(), settings::Compose(VersionCode, {FogTableStateItems()}));
}

}  // namespace velt
