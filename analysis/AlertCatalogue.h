#pragma once
// The catalogue of the 33 sounding parameters an alert rule may name. One table serves the
// alert editor (what it offers: the threshold's form, the sign, the default, how many
// characters may be typed, the unit label, whether a layer may be chosen) and the alert check
// (which analysis result is compared, in which sense, what counts as missing, and how the
// value is written into a batch run's met list). The user cannot extend it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velt {

// How a rule's threshold field is written: sign, value and unit label; a category word from a
// fixed list; or an amount with the unit word "inches" or "centimeters" (precipitable water).
enum class AlertForm { Comparison, Category, Amount };

// One rule as the check reads it from its line.
struct AlertRule {
    double threshold = 0;
    std::string category;  // the threshold field's text before its first blank ("Moderate", ">")
    std::string field;     // columns 53-67 trimmed: the whole category of a category rule
    bool anyLayer = true;
    int32_t bottomFt = 0, topFt = 0;  // feet above mean sea level
    bool inches = false;              // the threshold field names inches
};

struct AlertOutcome {
    bool met = false;
    std::string text;  // the value as a batch run's met list writes it
};

struct AlertParameter {
    const char* entry;     // the catalogue entry exactly as stored: key in columns 1-10, " - ", description
    AlertForm form;
    const char* sign;      // ">=" or "<=" shown before the threshold box; empty for categories
    const char* deflt;     // the default threshold or category
    int chars;             // most characters the threshold box takes (0: no box)
    const char* unit;      // the unit label after the box (single-byte text)
    bool layer;            // "Any or layer": the rule may be limited to a layer
    std::vector<std::string> categories;
    AlertOutcome (*test)(const AlertRule&);

    std::string key() const;  // columns 1-10, trimmed
};

// The 33 entries in the editor's order.
const std::vector<AlertParameter>& AlertCatalogue();
// The entry of a trimmed key; nullptr for a key the catalogue does not hold.
const AlertParameter* FindAlertParameter(std::string_view key);

}  // namespace velt
