#pragma once
// How the severe-weather checklist scores one row of the severe-weather parameter table
// (core/settings/SevereTable.h): the row is recognised by a key text its long name contains
// (case-sensitive); the key names the analysis result it shows, the test for whether a value is
// there at all, the side on which the parameter is more severe and the mask of its text. The
// row's two thresholds decide Weak, Moderate or Strong; a value equal to a threshold stays
// Moderate. Nothing is computed here beyond the roundings and conversions of the rows.

#include <cstdint>
#include <string>

namespace velt {

namespace severe {
inline constexpr int16_t None = 0, Weak = 1, Moderate = 2, Strong = 3;
}

struct SevereScore {
    float value = -999;                  // the row's value as its rule left it (-999: none)
    int16_t category = severe::Moderate;
    std::string text;                    // the value as listed; empty when not shown
    bool shown = false;                  // the row has a value and counts in the totals
    // Wind-speed rows with a valid direction: the direction window and the direction in whole
    // degrees, which the listing adds to the row's line.
    bool windRow = false;
    std::string window;
    int32_t direction = 0;
};

// Row i (1..SvrWxNum) of the table against the results of the last analysis.
SevereScore ScoreSevereRow(long i);

// A wind-speed row: the level's direction (degrees; valid above 0 and below 999) and speed
// (knots), the row's direction window and thresholds.
SevereScore ScoreWindRow(double direction, float speed, const std::string& window, float low, float high);

// Whether a whole-degree direction lies in a window "start+count" (clockwise, both ends
// inclusive, wrapping past 360). "0+360", and a text without "+", admit every direction.
bool InDirectionWindow(const std::string& window, int32_t direction);

}  // namespace velt
