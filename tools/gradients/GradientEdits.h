#pragma once
// What the gradient editor does to the gradient in memory, without its window: adding, erasing
// and recolouring colours, swapping a segment's two colours, even spacing, the pens' places,
// the checks of a manual scale and the ticks of its scale strip, the import check and the
// in-use test of Delete.
//
// Colours and segments: a gradient of c colours (PenCount) has c - 1 segments; colour 0 is the
// left colour of segment 1, colour k > 0 the right colour of segment k (and the left colour of
// segment k + 1). One colour: segment 1 holds it as its left colour, the segment count stays 0.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velt {

// Colour k (0..PenCount - 1) as a Windows colour value.
int32_t GradientPenColor(int k);
// Sets colour k: the left colour of segment k + 1 and, for k > 0, the right colour of segment k.
void SetGradientPenColor(int k, int32_t rgb);
// Appends a colour (the caller checks MaxPens first); re-spaces the boundaries evenly and
// centres the new segment's midpoint. PenCount is counted up.
void AddGradientColor(int16_t& penCount, int32_t rgb);
// Removes colour k; the remaining segments are spaced evenly, their midpoints kept.
void EraseGradientColor(int16_t& penCount, int k);
// Exchanges the two colours of segment s, with the neighbours' shared colours.
void SwapSegmentColors(int s);
void EvenlySpaceColorbands();
void EvenlySpaceMidpoints();
// A segment whose two colours are equal: it has no midpoint pen.
bool UniformSegment(int s);

// The pens' places in their strips (scale width 5000). `offset`: the bar's left edge less the
// colour pen strip's (twips, whole); `half`: half a pen's width.
double ColorPenLeft(int k, int16_t penCount, int offset, double half);
double MidPenLeft(int s, int16_t penCount, double half);
// The scale position a colour pen at `left` stands for.
double ColorPenPosition(double left, double half, int offset);
// Whether colour pen k may move to `left`: at least 40 units from both neighbours.
bool ColorPenMoveAllowed(int k, double left, double half);
// The midpoint of segment s that a midpoint pen at `left` gives; empty outside the segment.
std::optional<float> MidPenRatio(int s, double left, double half);

// The outcome of the scaling Apply.
struct ScaleCheck {
    bool ok = false;
    std::string message;         // the "Input error" text of a refused scale
    bool restoreInterval = false;  // the Interval box gets its kept text back
    long intervals = 0;          // linear: the intervals between Min and Max
};
ScaleCheck CheckManualScale(const std::string& minText, const std::string& maxText, const std::string& intervalText);

// The ticks of the scale strip: x in twips from the strip's left, the label ("" for none).
struct ScaleTick {
    double x = 0;
    std::string label;
};
enum class ScaleFont { Small, Medium, Large };
struct ScaleStripPlan {
    std::vector<ScaleTick> ticks;
    ScaleFont font = ScaleFont::Large;
};
// For a scale CheckManualScale accepted; `stripWidth` and `barWidth` in twips.
ScaleStripPlan PlanScaleStrip(long intervals, double stripWidth, double barWidth);

// What the Interval box shows with logarithmic scaling: "n/a" for a Min below 0.1, else the
// kept text. Empty when the box is not to change.
std::optional<std::string> LogIntervalText(const std::string& minText, const std::string& kept);

// Whether a file may enter the library: its first item begins with "VELT GRD File" and the
// whole gradient reads.
bool GradientFileImportable(const std::string& path);

// The title and text of Delete's refusal when `name` is one of the section parameters'
// gradients (GradientItems 1 up), naming the parameter from CrossSectionItems.txt of the
// program folder. `missingItems` is set when that file is not there.
struct InUseNotice {
    std::string title, text;
    bool missingItems = false;
};
std::optional<InUseNotice> GradientInUse(const std::string& name);

}  // namespace velt
