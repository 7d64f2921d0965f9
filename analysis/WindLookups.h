#pragma once
// The wind of the loaded sounding at a level, and the forms a wind is carried in. Directions
// are the bearing the wind blows from in whole degrees (north 360, 0 only for calm where
// stated), speeds knots. Missing: 999 for a direction or speed, -999 for a height.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace velt {

inline constexpr int16_t kNoWindDir = 999;
inline constexpr float kNoWindSpd = 999;

// Direction and speed at `pressure` (mb) when it is above 0, otherwise at `height` (metres
// above ground). For a lookup by pressure `heightOut` gets the height of that pressure in feet
// above ground (two decimals), else -999. Mode "hodo" takes the speed on the straight segment
// between the two reported winds of the hodograph instead of interpolating the speed. For a
// "SigmaSpace" sounding the outputs are left as the caller set them.
void GetWIND(double pressure, double height, int16_t& dir, float& spd, double& heightOut, std::string_view mode);

// GetWIND for many lookups while the sounding and its merged levels stay as they are: where the
// pressures of the merged levels fall and the heights of those carrying a wind rise (checked once,
// when made), the levels either side are found by bisection, otherwise by GetWIND's own scans.
// The answers are GetWIND's.
class WindLookup {
public:
    WindLookup();
    ~WindLookup();
    WindLookup(const WindLookup&) = delete;
    WindLookup& operator=(const WindLookup&) = delete;
    void operator()(double pressure, double height, int16_t& dir, float& spd, double& heightOut,
                    std::string_view mode) const;

private:
    struct Levels;
    std::unique_ptr<Levels> levels_;
};

// The wind at height z between a lower wind (z1, d1, s1) and an upper one (z2, d2, s2), with a
// third quantity w interpolated alike unless w1 is -999 (then wOut is not written). Equal
// heights give the lower wind.
void GetWINDY(double z1, double d1, double s1, double z2, double d2, double s2, double z, int16_t& dir, float& spd,
              double w1, double w2, double& wOut);

// Puts the wind levels in height order (a stable sort: equal heights keep their order).
void SortWinds();

struct WindVector {
    int16_t dir = 0;
    double spd = 0;
};
// Direction and speed of components pointing towards where the wind comes from
// (u = speed sin dir, v = speed cos dir). (0, 0) gives 360 at 0.
WindVector UV(double u, double v);

struct MotionComponents {
    double u = -999;
    double v = -999;
};
// Motion components (u towards east, v towards north) of a wind text "direction/speed", or of
// dir and spd when the text is empty. A text without a slash is refused with a warning box (its
// text kept in StoredError in the quiet modes); both components are then -999.
MotionComponents UVextractor(const std::string& text, int16_t dir, float spd);

}  // namespace velt
