/*
 * Fills one grid column per sounding with the chosen parameter and prepares the inputs the gridder
 * draws from. The constructor picks one of six roads from the parameter code; StoreData then runs
 * that road for one sounding, turning each level's height or pressure into a row, with rows
 * counted downwards from the top. The extremes, the data-found flag and the carried value belong
 * to the store and run on from one sounding to the next, so the order of the calls matters.
 * SectionGriddingInputs supplies positions and terrain, and Attach adds the callbacks through
 * which the gridder reaches StoreData and the running minimum.
 */
#include "xsection/SectionStore.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/Ozone.h"
#include "analysis/Adiabats.h"
#include "core/Vb.h"

namespace velt {
namespace {

constexpr double kKnotsToMps = 0.514444;
constexpr double kKnotsToMph = 1.15155;
constexpr double kInchesToCm = 2.54;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double WindSpeedIn(double knots, std::string_view windUnit) {
    if (windUnit == "M/S") return knots * kKnotsToMps;
    if (windUnit == "MPH") return knots * kKnotsToMph;
    return knots;
}

// The standard level (1..12) of a pressure line's code word, or 0.
int StandardLevel(std::string_view gx) {
    // The order is the level index of StdHgtX, so "850mb" gives 3; moving an entry would read
    // another level's height.
    static constexpr std::string_view kLevels[] = {"1000mb", "925mb", "850mb", "700mb", "600mb", "500mb",
                                                   "400mb",  "300mb", "250mb", "200mb", "150mb", "100mb"};
    for (int k = 0; k < 12; ++k)
        if (gx == kLevels[k]) return k + 1;
    return 0;
}

}  // namespace

SectionStore::SectionStore(const SectionDatasetState& data, StoreRequest request, SectionAxis axis,
                           StoreOptions options)
    : x_(data), req_(std::move(request)), axis_(axis), opt_(std::move(options)) {
    road_ = PickRoad();
}

// Codes in no test below end on the pressure-level road. The user columns 157, 158 and 163 also
// depend on the level kind in ExtraSet.
SectionStore::Road SectionStore::PickRoad() const {
    const int n = req_.ParamCode;
    // An unallocated or too short ExtraSet reads as empty text. Codes 157 and 158 then take the
    // pressure-level road, while 163 takes the wind road, because it asks for anything but "P".
    auto extraSet = [&](long k) {
        return x_.ExtraSet.allocated() && k <= x_.ExtraSet.ubound() ? std::string_view(x_.ExtraSet(k))
                                                                    : std::string_view();
    };
    if (n == 19 || n == 21 || n == 22) return Road::Merged;
    if ((n >= 28 && n <= 43) || n == 155) return Road::LevelLine;
    if (n == 45 || n == 46 || (n >= 52 && n <= 54)) return Road::Millibar;
    if (n == 51) return Road::Shear;
    // A third user column of pressure levels takes the pressure-level road as the first two do.
    if ((n >= 13 && n <= 16) || n == 151 || n == 161 || n == 162 || (n == 163 && extraSet(3) != "P") ||
        (n == 157 && extraSet(1) == "W") || (n == 158 && extraSet(2) == "W"))
        return Road::Wind;
    return Road::PressureLevel;
}

// A number outside the table gives 0, so a threshold test against it becomes "greater than zero".
float SectionStore::Interval(int number) const {
    return number >= 0 && size_t(number) < req_.XInterval.size() ? req_.XInterval[size_t(number)] : 0.0f;
}

// Writes one value and widens the running extremes. Two levels that fall in the same row leave the
// later one in the column, though both count in the extremes. topRow can only fall here, so it has
// to come in at a high row.
void SectionStore::Store(std::vector<float>& column, int r, double x, int& topRow) {
    // A level below the column's last row lands in the last row.
    r = std::min(r, int(column.size()) - 1);
    // The extremes are compared after narrowing to float, so they equal the values the column
    // holds.
    const float v = static_cast<float>(x);
    column[size_t(r)] = v;
    if (r < topRow) topRow = r;
    if (v > extremes_.MaxX) extremes_.MaxX = v;
    if (v < extremes_.MinX) extremes_.MinX = v;
}

// Returns whether this sounding has data; dataFound_ remembers whether one had any. The millibar
// and pressure-level roads leave msg as it came in.
bool SectionStore::StoreData(int s, std::vector<float>& column, std::string& msg, int& topRow) {
    bool found = false;
    switch (road_) {
    case Road::Merged:
        msg.clear();
        found = MergedLevels(s, column, topRow);
        break;
    case Road::LevelLine:
        // Set before the call, because LevelLine replaces it with "Above top" when the level lies
        // off the plot.
        msg = "OneLiner";
        found = LevelLine(s, column, msg, topRow);
        break;
    case Road::Millibar:
        found = Millibars(s, column, topRow);
        break;
    case Road::Shear:
        msg.clear();
        found = ShearLevels(s, column, topRow);
        if (found) dataFound_ = true;
        return found;  // without the final step
    case Road::Wind:
        msg.clear();
        if (x_.WindLvlX(s) == 0) return false;  // without the final step
        found = WindLevels(s, column, topRow);
        break;
    case Road::PressureLevel:
        found = PressureLevels(s, column, topRow);
        break;
    }
    const std::string_view gx = req_.GX_s;
    // These words keep the interval as their minimum. It is put back after each sounding, with or
    // without data, so low values in a column cannot pull it down.
    if (gx == "RHi" || gx == "RHw" || gx == "PW" || gx == "DEN") extremes_.MinX = req_.IntervalX;
    if (found) dataFound_ = true;
    return found;
}

// Zeros are stored too, but only a positive value makes the sounding count as having data. A word
// other than CAT or WAVE reads the LLWS table.
bool SectionStore::MergedLevels(int s, std::vector<float>& column, int& topRow) {
    const std::string_view gx = req_.GX_s;
    const vb::Array2<int16_t>& values = gx == "CAT" ? x_.CATx : gx == "WAVE" ? x_.WAVEx : x_.LLWSx;
    bool found = false;
    for (long k = 1; k <= x_.AllLvlX(s); ++k) {
        const int r = Row(SectionScaler(x_.HTx(s, k), "FEET", axis_));
        // Levels are taken from the ground up, so the first one above row 1 ends the sounding.
        if (r < 1) break;
        const double v = values(s, k);
        if (v > 0) found = true;
        Store(column, r, v, topRow);
    }
    return found;
}

// Puts a single mark in the column instead of a profile: standard levels are placed by height in
// feet, the others by pressure. On false the column, topRow and extremes are untouched.
bool SectionStore::LevelLine(int s, std::vector<float>& column, std::string& msg, int& topRow) {
    const std::string_view gx = req_.GX_s;
    const int last = int(column.size()) - 1;
    if (const int level = StandardLevel(gx); level != 0) {
        // Heights of 999 ft or less are how a sounding says it has no such level.
        const double h = vb::RoundEven(x_.StdHgtX(s, level));
        if (h <= 999) return false;
        const int r = Row(SectionScaler(h, "FEET", axis_));
        if (r < 0) {
            // The mark is still written and the sounding still counts; msg alone tells the caller
            // that the level is off the plot.
            msg = "Above top";
            column[0] = kLevelMark;
        } else {
            column[size_t(std::min(r, last))] = kLevelMark;
        }
    } else {
        const vb::Array<int16_t>& pressures = gx == "Tropopause" ? x_.TropoPrsX
                                              : gx == "CCL"      ? x_.CCLprsX
                                              : gx == "LFC"      ? x_.LFCprsX
                                              : gx == "LCL"      ? x_.LCLprsX
                                                                 : x_.MixPrsX;
        const double p = pressures(s);
        // A pressure of zero or less means the sounding has no such level.
        if (p <= 0) return false;
        const int r = Row(SectionSkew(p, axis_));
        if (r <= 0) {
            msg = "Above top";
            column[1] = kLevelMark;
        } else {
            column[size_t(std::min(r, last))] = kLevelMark;
        }
    }
    topRow = 1;
    // Both extremes become the mark itself, since the column holds no measured value to scale by.
    extremes_.MaxX = kLevelMark;
    extremes_.MinX = kLevelMark;
    return true;
}

bool SectionStore::Millibars(int s, std::vector<float>& column, int& topRow) {
    const std::string_view gx = req_.GX_s;
    // Element 0 of CAPEx holds the number of millibar rows, and it serves the other words of this
    // road as well.
    const double rows = x_.CAPEx(s, 0);
    // Starts at the first whole millibar within the plot: a top of 100.5 gives 101. It is at least
    // 1, because element 0 is the count and not a value.
    const long first = std::max(1L, long(std::ceil(double(axis_.TopPressure))));
    for (long p = first; p <= rows; ++p) {
        double v = 0;
        if (gx == "CAPE")
            v = x_.CAPEx(s, p);
        else if (gx == "CAPE-")
            v = std::min(0.0, double(x_.CAPEx(s, p)));  // the inhibition: the negative part only
        else if (gx == "INV")
            v = x_.INVx(s, p);
        else if (gx == "FRNT")
            v = x_.FRNTx(s, p);
        else if (gx == "FOG")
            v = x_.FOGx(s, p);
        Store(column, Row(SectionSkew(double(p), axis_)), v, topRow);
    }
    // Judged by the store's running extremes, not by this column alone.
    return extremes_.MaxX > 0 || extremes_.MinX < 0;
}

// Element 0 of ShearHgtX is the number of levels. The heights are relative to the station, so its
// elevation is added: 500 m over a station at 300 m is plotted at 800 m.
bool SectionStore::ShearLevels(int s, std::vector<float>& column, int& topRow) {
    if (x_.WindLvlX(s) == 0 || x_.ShearHgtX(s, 0) == 0) return false;
    for (long k = 1; k <= long(x_.ShearHgtX(s, 0)); ++k) {
        const double v = WindSpeedIn(x_.ShearX(s, k), opt_.WindUnit_s);
        const int r = Row(SectionScaler(double(x_.ElevXM(s)) + x_.ShearHgtX(s, k), "METER", axis_));
        if (r < 1) break;
        Store(column, r, v, topRow);
    }
    return true;
}

bool SectionStore::WindLevels(int s, std::vector<float>& column, int& topRow) {
    const std::string_view gx = req_.GX_s;
    // The component words belong here so that each level starts from a freshly read speed;
    // otherwise the sine or cosine would be applied to the previous level's result.
    const bool speedRead = gx == "WND" || gx == "XWND" || gx == "UWND" || gx == "VWND" || gx == "WWND" ||
                           gx == "Back" || (!x_.SNRName.empty() && gx == x_.SNRName);
    // The first user column whose name matches is used, and an empty name never matches.
    const vb::Array2<double>* extra = nullptr;
    const vb::Array2<double>* extras[] = {&x_.ExtraX1, &x_.ExtraX2, &x_.ExtraX3};
    for (long c = 1; c <= 3; ++c)
        if (x_.ExtraName.allocated() && !x_.ExtraName(c).empty() && gx == x_.ExtraName(c)) {
            extra = extras[c - 1];
            break;
        }
    const int bottomRow = axis_.Geometry.GraphHeight + 100;
    int shift = 0;
    // Starts from the last value of the sounding before; it shows only where the word reads no
    // value of its own.
    double v = carried_;
    for (long k = 1; k <= x_.WindLvlX(s); ++k) {
        if (speedRead) {
            if (gx == "Back")
                v = x_.BackscatterX(s, k);
            else if (!x_.SNRName.empty() && gx == x_.SNRName)
                v = x_.SNRx(s, k);
            else if (gx == "WWND")
                v = opt_.WUnit_s == "m/s" ? x_.VVELx(s, k) * kKnotsToMps : double(x_.VVELx(s, k));
            else
                v = WindSpeedIn(x_.SPDx(s, k), opt_.WindUnit_s);
        }
        const int r = Row(SectionScaler(x_.HGTx(s, k) + x_.ElevXM(s), "METER", axis_));
        if (r < 1) break;
        const double dir = x_.DIRx(s, k);
        // DIRx is the direction the wind blows from, hence the minus signs: 10 from 270 degrees
        // gives U = +10, and 10 from 180 gives V = +10. The crosswind is full along CrossWindDir
        // and zero at right angles to it.
        if (gx == "XWND")
            v = v * std::cos(Radians(dir - opt_.CrossWindDir));
        else if (gx == "UWND")
            v = -v * std::sin(Radians(dir));
        else if (gx == "VWND")
            v = -v * std::cos(Radians(dir));
        if (extra != nullptr) v = (*extra)(s, k);
        // A sounding whose lowest wind lies far below the plot is lifted until that level sits
        // in the last row of the column.
        if (k == 1) shift = std::max(0, r - bottomRow);
        // The lift found at the first level applies to the whole sounding. With a GraphHeight of
        // 400 the bottom row is 500: a first level at row 620 gives a shift of 120, a level at row
        // 300 goes to 180, and one at row 100 is dropped.
        if (r - shift >= 0) Store(column, r - shift, v, topRow);
    }
    carried_ = v;
    return true;
}

// Each level goes through four steps: read the value, replace a missing mark, convert the unit,
// write the row. It does not use Store, because the extremes here need both the raw and the
// converted value.
bool SectionStore::PressureLevels(int s, std::vector<float>& column, int& topRow) {
    const std::string_view gx = req_.GX_s;
    const SectionDatasetState& d = x_;
    bool found = false;
    const int bottomRow = axis_.Geometry.GraphHeight + 100;
    double v = carried_;
    for (long k = 1; k <= d.PTLvlX(s); ++k) {
        const float dew = d.DPTx(s, k);
        // The value and whether it is present or missing; a threshold only decides whether the
        // sounding counts as having data, the value is kept.
        bool present = false, missing = false;
        if (gx == "TMP" || gx == "Thermal Idx" || gx == "Thermal Index") {
            v = d.TMPx(s, k);
            present = true;
            // The no-value mark has to skip the subtraction, or it would turn into an ordinary
            // number.
            if (req_.ParamCode == 160 && v != kNoValue) {
                // The environment less a parcel lifted dry-adiabatically from the lowest level.
                v = v - LiftDry(d.PTx(s, 1), d.PRSx(s, k));
                // Only levels where the lifted parcel is warmer are strengthened: -3 becomes -3.3,
                // while +3 stays.
                if (opt_.ThermalBoost && v < 0) v *= 1.1;
            }
        } else if (gx == "PT") {
            v = d.PTx(s, k);
            // The mark for a missing value differs by table: 0 for the potential temperatures, 999
            // for dEPT and PVU, -1 for ozone, liquid water and vapor density.
            missing = v == 0;
            present = !missing;
        } else if (gx == "EPT") {
            v = d.EPTx(s, k);
            missing = v == 0;
            present = !missing;
        } else if (gx == "EPTice") {
            v = d.EPTiceX(s, k);
            missing = v == 0;
            present = !missing;
        } else if (gx == "dEPT") {
            v = d.dEPTx(s, k);
            missing = v == 999;
            present = !missing;
        } else if (gx == "PVU") {
            v = d.PVUx(s, k);
            missing = v == 999;
            present = !missing;
        } else if (gx == "Richardson") {
            v = d.RICHx(s, k);
            present = true;
        } else if (gx == "WET" || gx == "Virt" || gx == "VPT") {
            v = gx == "WET" ? d.WETx(s, k) : gx == "Virt" ? d.VIRTx(s, k) : d.VPTx(s, k);
            // These values depend on moisture, so a missing dew point decides, not the value
            // itself.
            missing = dew == kMissingDew;
            present = !missing;
        } else if (gx == "DEW") {
            v = dew;
            missing = dew == kMissingDew;
            present = !missing;
        } else if (gx == "DPD") {
            v = double(d.TMPx(s, k)) - dew;
            missing = dew == kMissingDew;
            present = !missing;
        } else if (gx == "RHw") {
            v = double(d.RHx(s, k)) * 100;
            // With a threshold of 50, an RHx of 0.45 is stored as 45 but does not make the
            // sounding count.
            present = v > Interval(6);
        } else if (gx == "RHi") {
            v = double(d.RHix(s, k)) * 100;
            present = v > Interval(152);
        } else if (gx == "Absolute Humidity" || gx == "Abs. Humidity") {
            v = d.AbsHumX(s, k);
            present = true;
        } else if (gx == "CLDS") {
            v = d.CLDSx(s, k);
            present = v > 0;
        } else if (gx == "MIX") {
            v = double(d.MIXx(s, k)) * 1000;
            present = v > Interval(7);
        } else if (gx == "PW") {
            v = d.PWx(s, k);
            // Converted before the threshold test, so Interval(17) is compared in the displayed
            // unit: 0.5 inch is tested as 1.27 cm.
            if (opt_.PWUnit_s == "cm") v *= kInchesToCm;
            present = v > Interval(17);
        } else if (gx == "LWC") {
            v = d.LWCx(s, k);
            present = v > 0;
        } else if (gx == "REFN" || gx == "REFK" || gx == "DEN" || gx == "DVAL") {
            v = gx == "REFN" ? double(d.REFNx(s, k)) : gx == "REFK" ? double(d.REFKx(s, k))
                : gx == "DEN" ? double(d.DENx(s, k)) : double(d.DVALx(s, k));
            present = true;
        } else if (gx == "HiCAT" || gx == "ICE" || gx == "CBI" || gx == "LIGHT" || gx == "TRAIL" || gx == "DUCT") {
            const vb::Array2<int16_t>& a = gx == "HiCAT" ? d.HiCATx : gx == "ICE" ? d.ICEx : gx == "CBI" ? d.CBIx
                                           : gx == "LIGHT" ? d.LIGHTx : gx == "TRAIL" ? d.TRAILx : d.DUCTx;
            v = a(s, k);
            present = v > 0;
        } else if (gx == "Ozone") {
            v = d.OZONEx(s, k);
            missing = v == -1;
            present = !missing;
            // Skipped for a missing value, since converting the -1 would hide the mark.
            if (!missing) v = OzoneUnits(float(v), d.PRSx(s, k), d.OzoneUnitX(s), opt_.XOzoneUnit_s);
        } else if (gx == "Omega") {
            v = d.OMEGAx(s, k);
            present = true;
        } else if (gx == "Liquid Water") {
            v = d.LIQWx(s, k);
            missing = v == -1;
            present = !missing;
        } else if (gx == "Vapor Density") {
            v = d.VDENx(s, k);
            missing = v == -1;
            present = !missing;
        } else {
            // A word that matches no user column either keeps the value of the level before and
            // does not count as data.
            const vb::Array2<double>* extras[] = {&d.ExtraX1, &d.ExtraX2, &d.ExtraX3};
            for (long c = 1; c <= 3; ++c)
                if (d.ExtraName.allocated() && !d.ExtraName(c).empty() && gx == d.ExtraName(c)) {
                    v = (*extras[c - 1])(s, k);
                    present = true;
                    break;
                }
        }
        // From here on one mark stands for every kind of missing value.
        if (missing) v = kNoValue;
        if (present) found = true;
        const float raw = static_cast<float>(v);
        // With a top of 100, a level at 100 mb is drawn and one at 99 ends the loop. Its value has
        // already counted towards found and carried_.
        if (d.PRSx(s, k) < axis_.TopPressure) break;  // this level and all above it are above the top
        const float shown = ConvertPressureLevelValue(gx, raw, opt_.Units, d.PRSx(s, 1), d.PRSx(s, k));
        // Levels far below the plot gather in one row, 100 below the graph; the next line also
        // keeps the row inside a shorter column.
        const int r = std::min(Row(SectionSkew(d.PRSx(s, k), axis_)), bottomRow);
        const int row = std::min(r, int(column.size()) - 1);
        column[size_t(row)] = shown;
        if (row < topRow) topRow = row;
        TakePressureLevelExtremes(gx, raw, shown, extremes_);
    }
    carried_ = v;
    return found;
}

// Both callbacks hold a pointer to this store, so it must outlive the inputs and stay at the same
// address. MinX is read at the time of the call and so follows the soundings stored up to then.
void SectionStore::Attach(GriddingInputs& in) {
    in.LoadColumn = [this](int s, std::vector<float>& column, std::string& msg, int& topRow) {
        return StoreData(s, column, msg, topRow);
    };
    in.MinX = [this] { return extremes_.MinX; };
}

// Leaves LoadColumn and MinX to Attach.
GriddingInputs SectionGriddingInputs(const SectionDatasetState& data, int iSetX, bool timeSection, bool reverse,
                                     const SectionAxis& axis, std::string gx, bool oneLiner) {
    GriddingInputs in;
    in.Geometry = axis.Geometry;
    in.GX_s = std::move(gx);
    in.OneLiner = oneLiner;
    // Soundings count from 1, so slot 0 stays unused at zero; a negative iSetX still gives one
    // slot.
    std::vector<float> position(size_t(std::max(iSetX, 0)) + 1, 0.0f), elevation(position);
    for (int s = 1; s <= iSetX; ++s) {
        position[size_t(s)] = data.PosX(s);
        elevation[size_t(s)] = data.ElevXM(s);
    }
    SoundingPositions placed = PlaceSoundings(position, iSetX, timeSection, reverse, axis.Geometry);
    // When the soundings cannot be placed, the result carries only the geometry, the word and the
    // one-line flag, without positions or terrain.
    if (placed.Outcome != PositionsOutcome::Ok) return in;
    // Works on the placed positions, not the dataset's, and must come before they are moved into
    // the result below.
    TerrainTables land = LandGrid(placed.PosX, elevation, iSetX, timeSection, axis);
    in.iSetX = iSetX;
    in.PosX = std::move(placed.PosX);
    in.ColX = std::move(land.ColX);
    in.TerrainRow = std::move(land.TerrainRow);
    return in;
}

}  // namespace velt
