#pragma once
// The time axis of a time section whose soundings carry date-times (a live section, or one
// labelled with its soundings' date-times): minute ticks, hour, day, day-and-month or
// month-and-year labels by the span, the unit word left of the box and a line with the date.
// The plan is plain logic (positions and texts); CrossSection_RealTimeLabels draws it.

#include <functional>
#include <string>
#include <vector>

#include "core/VbDate.h"
#include "xsection/LiveSectionState.h"

namespace velt {

struct TimeAxisInputs {
    vb::Date left = 0, right = 0;  // date-times of the first and the last sounding
    std::string first, last;       // their texts
    bool reverse = false;          // "REVERSE" section
    double diagLeft = 0, diagWidth = 0;
    int diagBottom = 0, strip = 0;
    int edgeLeft = 0, edgeRight = 0;
    // Per sounding 1..n (index 0 unused): drawing x and the text its date-time is read from.
    std::vector<double> soundingX;
    std::vector<std::string> texts;
    LiveSectionState masks;
    std::function<double(const std::string&)> width;  // printed width of a text
    double textHeight = 0;                            // height of one date text
};

struct TimeAxisItem {
    enum Kind { Text, Tick, Centred } kind = Text;
    double x = 0, y = 0;
    std::string text;
};

struct TimeAxisPlan {
    long span = 0;       // minutes from the first to the last sounding
    long step = 0;       // label step
    std::string unit;    // "Minutes", "Hours", "Days" or empty
    float spanHours = 0;
    bool swapped = false;  // the axis runs backwards (newest sounding first)
    std::vector<TimeAxisItem> items;
};

TimeAxisPlan PlanTimeAxis(const TimeAxisInputs& in);

// What the last labelling left: the first and last sounding's date-times, the unit word and
// the span in hours (read by the axis drawing and the Custom View).
struct TimeAxisResult {
    vb::Date LeftDate = 0, RightDate = 0;
    std::string SectionTimeUnit;
    float SpanHours = 0;
    long ijk = 0;
};
inline TimeAxisResult TimeAxis;

// CrossSection.RealTimeLabels: the plan of the open section drawn under its box.
void CrossSection_RealTimeLabels();

}  // namespace velt
