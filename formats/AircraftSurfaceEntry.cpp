/*
 * Checks, converts and stores a hand-entered surface level that goes beneath an aircraft sounding.
 * Box texts pass one at a time through ValidateAcarsBox, which fills an AcarsEntry still in the
 * units chosen on screen; AcarsMissingMessage then reports a gap, and AddAcarsSurface inserts the
 * level at index 1 of the Snd arrays in Celsius and knots. The unit choice in AcarsUnits is shared
 * by all these steps and is kept in a settings file.
 */
#include "formats/AircraftSurfaceEntry.h"

#include "core/ProgramState.h"
#include "core/Vb.h"
#include "core/settings/SettingsLayouts.h"
#include "diagram/Transforms.h"
#include "mainwindow/MainWindowState.h"
#include "sounding/AircraftSurface.h"
#include "sounding/CurrentSounding.h"

namespace velt {

namespace {

constexpr double kKnot = 0.514444;  // m/s
constexpr double kFoot = 0.3048;    // m

// Reading and saving both use this list, so its order is the order of the values in the file;
// changing it affects files already written.
settings::Items AcarsItems() {
    using settings::Kind;
    settings::From<AcarsUnitChoice> f{AcarsUnits};
    return {f(Kind::Text, &AcarsUnitChoice::Temperature), f(Kind::Text, &AcarsUnitChoice::Speed),
            f(Kind::Text, &AcarsUnitChoice::Elevation), settings::NL()};
}

bool Fahrenheit() { return AcarsUnits.Temperature == "F"; }
bool MetresPerSecond() { return AcarsUnits.Speed == "m/s"; }
bool Feet() { return AcarsUnits.Elevation == "ft"; }

// The entered number in the stored units, for the range checks.
double Celsius(double t) { return Fahrenheit() ? TempFC(t) : t; }
double Knots(double s) { return MetresPerSecond() ? s / kKnot : s; }
double Metres(double e) { return Feet() ? e * kFoot : e; }

// A number put through a display format and read back, as the window shows it.
double Through(double x, std::string_view mask) { return vb::Val(vb::Trim(vb::Format(x, mask))); }

}  // namespace

std::string AcarsFileName() { return Paths.DriveConfigs + "VELT.ACR"; }

void GetACARS() { settings::ReadOrRestore(AcarsFileName(), AcarsItems(), SaveACARS); }

void SaveACARS() { settings::Save(AcarsFileName(), settings::Compose(VersionCode, {AcarsItems()})); }

// Pressure counts as unfilled if a dash occurs anywhere in the text, while the other boxes need an
// exact match. Dew point uses "m" because a missing dew point is acceptable.
bool AcarsPlaceholder(AcarsBox box, const std::string& text) {
    switch (box) {
        case AcarsBox::Pressure: return text.find('-') != std::string::npos;
        case AcarsBox::DewPoint: return text == "m";
        default: return text == "-";
    }
}

std::string ValidateAcarsBox(AcarsBox box, const std::string& text, const std::string& temperatureText,
                             const std::string& dewText, AcarsEntry& e) {
    // A placeholder passes without error and leaves e as it was.
    if (AcarsPlaceholder(box, text)) return {};
    const double v = vb::Val(text);
    // Without a level the reference temperature is 0, but pressure is then rejected outright. With
    // 10 C at the lowest level, -40 to 60 C is accepted, which is -40 to 140 when entering
    // Fahrenheit.
    const double t1 = Snd.PresLvl >= 1 ? Snd.TMP(1) : 0;
    auto within = [](double x, double lo, double hi) { return x >= lo && x <= hi; };
    switch (box) {
        case AcarsBox::Pressure:
            if (!(Snd.PresLvl >= 1 && v > Snd.PRS(1) && v <= 1050)) return "Pressure value is out of range.";
            e.Pressure = vb::CInt(v);
            return {};
        case AcarsBox::Temperature:
            if (!within(Celsius(v), t1 - 50, t1 + 50)) return "Temperature value is out of range.";
            e.Temperature = static_cast<float>(v);
            // Both numbers are in the entered unit, so they compare directly. On a conflict the
            // box being checked goes back to -999, the mark for missing, and the other value
            // stays.
            if (dewText != "m" && e.Temperature < e.DewPoint) {
                e.Temperature = -999;
                return "Temperature is less than dewpoint.";
            }
            return {};
        case AcarsBox::DewPoint:
            if (!within(Celsius(v), t1 - 50, t1 + 50)) return "Dewpoint value is out of range.";
            e.DewPoint = static_cast<float>(v);
            if (temperatureText != "-" && e.DewPoint > e.Temperature) {
                e.DewPoint = -999;
                return "Dewpoint is greater than temperature.";
            }
            return {};
        case AcarsBox::Direction:
            if (!within(v, 0, 360)) return "Wind direction is out of range.";
            e.Direction = vb::CInt(v);
            return {};
        case AcarsBox::Speed:
            if (!within(Knots(v), 0, 200)) return "Wind speed is out of range.";
            e.Speed = static_cast<float>(v);
            return {};
        case AcarsBox::Elevation:
            // The limits are in metres: 9800 ft is 2987 m and passes, 10000 ft is 3048 m and
            // fails.
            if (!within(Metres(v), -500, 3000)) return "Elevation value is out of range.";
            e.Elevation = vb::CInt(v);
            return {};
    }
    return {};
}

void SwitchAcarsUnit(AcarsBox box) {
    switch (box) {
        case AcarsBox::Temperature:
        case AcarsBox::DewPoint: AcarsUnits.Temperature = Fahrenheit() ? "C" : "F"; break;
        case AcarsBox::Speed: AcarsUnits.Speed = MetresPerSecond() ? "kts" : "m/s"; break;
        case AcarsBox::Elevation: AcarsUnits.Elevation = Feet() ? "m" : "ft"; break;
        default: break;
    }
}

// Call this after SwitchAcarsUnit: the unit now set is the target, and the text is still in the
// former one. With knots just chosen, "10" is taken as m/s and becomes "19".
std::string ConvertAcarsText(AcarsBox box, const std::string& text) {
    if (AcarsPlaceholder(box, text)) return text;
    const double v = vb::Val(text);
    switch (box) {
        case AcarsBox::Temperature:
        case AcarsBox::DewPoint: return vb::Trim(vb::Format(Fahrenheit() ? TempCF(v) : TempFC(v), "##0.0"));
        case AcarsBox::Speed:
            return vb::Trim(MetresPerSecond() ? vb::Format(v * kKnot, "##0.0") : vb::Format(v / kKnot, "##0"));
        case AcarsBox::Elevation: return vb::Trim(vb::Format(Feet() ? v / kFoot : v * kFoot, "#####0"));
        default: return text;
    }
}

// Later tests overwrite earlier ones, so with pressure and wind speed both missing only WIND SPEED
// is named. Dew point is not tested, since the level can be stored without it.
std::string AcarsMissingMessage(const AcarsEntry& e) {
    std::string name;
    if (e.Pressure == -999) name = "PRESSURE";
    if (e.Temperature == -999) name = "TEMPERAURE";
    if (e.Direction == -999) name = "WIND DIRECTION";
    if (e.Speed == -999) name = "WIND SPEED";
    if (e.Elevation == -999) name = "ELEVATION";
    return name.empty() ? std::string() : "The Surface " + name + " is missing.";
}

// Does no checking of its own; the caller must have validated the entry and found nothing missing.
void AddAcarsSurface(const AcarsEntry& e, const std::string& dewText) {
    AircraftSurface.SurfaceAdded = -1;
    MainWin.SoundingAltered = -1;
    SaveACARS();

    Snd.PresLvl = static_cast<int16_t>(Snd.PresLvl + 1);
    Snd.WindLvl = static_cast<int16_t>(Snd.WindLvl + 1);
    const long p = Snd.PresLvl, w = Snd.WindLvl;
    Snd.PRS.redimPreserve(p);
    Snd.TMP.redimPreserve(p);
    Snd.DPT.redimPreserve(p);
    Snd.HGT.redimPreserve(w);
    Snd.DIR.redimPreserve(w);
    Snd.SPD.redimPreserve(w);
    // Runs from the top down so that each level is copied before it is overwritten. Pressure and
    // wind levels have separate counts, hence the two loops.
    for (long i = p; i >= 2; --i) {
        Snd.PRS(i) = Snd.PRS(i - 1);
        Snd.TMP(i) = Snd.TMP(i - 1);
        Snd.DPT(i) = Snd.DPT(i - 1);
    }
    for (long i = w; i >= 2; --i) {
        Snd.HGT(i) = Snd.HGT(i - 1);
        Snd.DIR(i) = Snd.DIR(i - 1);
        Snd.SPD(i) = Snd.SPD(i - 1);
    }

    const bool dewMissing = dewText.find_first_of("mM") != std::string::npos;
    Snd.PRS(1) = e.Pressure;
    Snd.TMP(1) = e.Temperature;
    // 999.9 marks a missing dew point and must skip the Fahrenheit conversion below.
    Snd.DPT(1) = dewMissing ? 999.9f : e.DewPoint;
    Snd.SPD(1) = e.Speed;
    // Calm wind is stored with direction 360, whatever was entered.
    Snd.DIR(1) = e.Speed == 0 ? int16_t{360} : e.Direction;
    if (Fahrenheit()) {
        Snd.TMP(1) = static_cast<float>(Through(TempFC(Snd.TMP(1)), "##0.0"));
        if (Snd.DPT(1) != 999.9f) Snd.DPT(1) = static_cast<float>(Through(TempFC(Snd.DPT(1)), "##0.0"));
    }
    if (MetresPerSecond()) Snd.SPD(1) = static_cast<float>(Through(Snd.SPD(1) / kKnot, "##0"));
    Snd.HGT(1) = 0;
    Snd.ElevUnknown = 0;
    Modes.GroundBlockOff = 0;
    // The entered elevation is kept as typed and the other unit is rounded to a whole number: 1000
    // ft gives 305 m.
    if (Feet()) {
        Snd.ElevF = e.Elevation;
        Snd.ElevM = static_cast<float>(Through(e.Elevation * kFoot, "#####0"));
    } else {
        Snd.ElevM = e.Elevation;
        Snd.ElevF = static_cast<float>(Through(e.Elevation / kFoot, "#####0"));
    }
}

}  // namespace velt
